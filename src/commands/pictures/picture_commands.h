#pragma once
// The placed pictures as the user handles them: adding an image file,
// removing every picture, picking the picture under a point, and the five
// picture modes (move by a base point, resize by the second corner, delete,
// bring to the front, send to the back). None of it enters the undo
// journal: the panel's confirmation of "全消去" tells the user so.

#include "canvas/shift_state.h"

#include <QString>

#include <cstdint>

class TcadBox;

// Adds the image file as a new picture at the world origin on the write
// group and layer, `SunPo.FmP_x` wide (its proportions kept when
// `SunPo.TateyokoHi` is 1), and leaves it picked for moving, announced to
// the panel. A file that is refused or cannot be read is reported and
// changes nothing else: no other picture is picked.
void pictureAdd(TcadBox& box, const QString& fname);

// Removes every picture, marking each one's rectangle for repainting.
void picture_cls(TcadBox& box);

// The topmost picture on an editable layer whose rectangle (border
// included, corners in either order) holds (x, y): it becomes the picked
// picture `DelsenNo2`, with its first corner in `Dold` and its width and
// height in `SunPo.b_x`, `SunPo.b_y`. False, changing nothing, for none.
bool Picture_Hit(TcadBox& box, double x, double y);

// The picked picture moved to the placing point plus `SunPo.H_D1` and
// `SunPo.H_D2`; the canvas is redrawn.
void Picture_Ido(TcadBox& box, double x, double y);
// The picked picture gets the corners `Dold` and (x, y).
void Picture_Kakudai(TcadBox& box, double x, double y);
// With the aspect kept, py follows px by the picked image's own ratio.
void Picture_Hiritu(const TcadBox& box, double& px, double& py, double ax, double ay);
void Picture_Sakuzyo(TcadBox& box);
// typ 0: the picked picture to the front; otherwise to the back.
void Picture_ZenHan(TcadBox& box, uint8_t typ);

// dtpictureMove
void pictureMove_Down(TcadBox& box, ShiftState Shift, double x, double y);
void pictureMove_Move(TcadBox& box, ShiftState Shift, double x, double y);
void pictureMove_Up(TcadBox& box, ShiftState Shift, double x, double y);
// dtpictureKakudai
void pictureKakudai_Down(TcadBox& box, ShiftState Shift, double x, double y);
void pictureKakudai_Move(TcadBox& box, ShiftState Shift, double x, double y);
void pictureKakudai_Up(TcadBox& box, ShiftState Shift, double x, double y);
// The cancel of the move and the resize: the frame on the screen and the
// markers of read points go before the pick is dropped.
void Picture_Esc(TcadBox& box);
// The frame of the move or the resize drawn once more while it is on the
// screen.
void Picture_Band(TcadBox& box);
// dtpictureDel, dtpicturezen, dtpicturehai
void pictureDel_Down(TcadBox& box, ShiftState Shift, double x, double y);
void pictureDel_Move(TcadBox& box, ShiftState Shift, double x, double y);
void pictureDel_Up(TcadBox& box, ShiftState Shift, double x, double y);

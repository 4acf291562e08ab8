#pragma once
// The rectangle modes of the canvas: dtBox (one rectangle figure between two
// corners, sides along the paper), dtBoxSen (four lines between two corners,
// sides along the panel angle plus the axis angle) and dtBoxsunpo (four lines
// of the panel's fixed size, placed by one of nine anchors with one click).

#include "canvas/shift_state.h"

class TcadBox;

void Box_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Box_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Box_Up(TcadBox& box, ShiftState Shift, double X, double Y);

void BoxSen_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void BoxSen_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void BoxSen_Up(TcadBox& box, ShiftState Shift, double X, double Y);

void Boxsunpo_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Boxsunpo_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Boxsunpo_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The band or preview of dtBox, dtBoxSen or dtBoxsunpo drawn once more when
// it is on the screen (in XOR: drawn again, it goes); any other mode is left
// alone.
void Box_Band(TcadBox& box);
// Erases that band or preview; the fixed-size preview counts as gone.
void Box_Esc(TcadBox& box);

// Draws (and, drawn again, erases) the fixed-size preview kept in Hb_x,
// Hb_y, su_x, su_y and HHkakudo.
void Box_Saisakuga(TcadBox& box);

// The fixed-size rectangle relative to its base point, in real size:
// SunPo.H_D1 the first corner, SunPo.H_D2 the first corner plus the
// unturned diagonal, from Box_bd, the anchor BoxKiten_ichi, the shift
// bzure_x, bzure_y and the rectangle angle. An anchor outside 0-8 leaves
// H_D1 and H_D2 as they are.
void Boxsunpo_Keisan(TcadBox& box);

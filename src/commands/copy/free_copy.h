#pragma once
// Free copy and free move of the marked figures: a base point, then any
// number of targets, with the copy data following the cursor in between;
// the panel's typed and repeated offsets; the change of base point; and the
// rescaling of the drawing and the copy data after a group's scale changed.

#include "canvas/shift_state.h"

class TcadBox;

// The mouse handlers of dtCopyFree and dtIdoFree.
void CopyFree_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void CopyFree_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void CopyFree_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The cancel of the free copy and move and of the figure-placing modes: the
// preview and the markers of read points go, and the free modes are back at
// their base-point step.
void CopyFree_Esc(TcadBox& box);

// One more placement by the panel's typed offset (Fm_x, Fm_y, real size,
// turned with the axis angle); nothing before a placement offset exists.
void CopyFree_suchi(TcadBox& box);
// One more copy one offset step further on; nothing before a placement
// offset exists. The offset switch of the placement is left as it was.
void CopyFree_Renzoku(TcadBox& box);
// Back to the base-point step with no figures taken: the next base-point
// click takes the still-marked figures again.
void CopyKitenHenko(TcadBox& box);
// The write group's scale changed by _bai (old over new): the group's
// figures and the copy data keep their real size, a pending base point
// follows them.
void CopyData_Kiten_henkou(TcadBox& box, double _bai);

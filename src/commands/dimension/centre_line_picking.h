#pragma once
// The construction mode of the chain (dtRenSunpoCyusin): one set of mouse
// handlers for the commands that take two or three picks and build between
// or on them through the pending chain. The sub-function
// (SunPo.Ebunkatu_Typ) chooses the clicks:
// - 0: two references (a line or arc with the left button, a point with
//   the right), then where the lines start and where they end; Shift+right
//   at those two steps names a boundary line instead;
// - 1: a circle or arc, then the start, a pass point choosing the way round
//   and the end of its division;
// - 2: the two ends of a triangle's base, then the side of its apex;
// - 3: two references as for the centre lines, then where the leader lines
//   start (the arrow level) and where they end (the text level).
// The chain sub-type (KomandSet1.RenSunpoKinou) chooses what the chain
// builds from the picks. The last click stores the result as one undo step
// and the mode stays, ready for the next one. Cancel, back and the redraw
// after a repaint are the pending chain's own routines.

#include "canvas/shift_state.h"

#include <cstdint>

class TcadBox;

// The button of a press, into S_button: the left button alone, with Shift
// or with Ctrl is L; the right alone or with Ctrl R; Shift+right SR; both
// buttons none. Any other state keeps the button of the previous press.
// Shared with the leader line (dtRenSunpoCyusin2).
void RenSunpoCyusin_Button(TcadBox& box, ShiftState Shift);

void RenSunpoCyusin_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void RenSunpoCyusin_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void RenSunpoCyusin_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Stores the pending chain in the modes that build through it (82 to 84):
// trimmed, stored as one undo step and released; the step is back at its
// start. With flag 0 the result on the screen (band or copy) is erased and
// the stored figures drawn in the current pen; with flag 1 nothing is drawn
// (the caller repaints). Nothing without a chain or in another mode.
void RenSunpoCyusin_Zikou(TcadBox& box, uint8_t flag);

// The figure pick of the mode: the nearest line, circle or arc of a shown
// layer at (x, y). With `arcsOnly` a line found nearest is no pick. True
// with its index in `index`, marked and shown in the selection colour when
// `highlight`; false with `index` -1, or untouched for an empty drawing.
bool RenSunpoCyusin_Hit(TcadBox& box, double x, double y, int32_t& index, bool arcsOnly,
                        bool highlight);

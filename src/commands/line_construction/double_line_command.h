#pragma once
// The double line: two lines parallel to a centre line given by two points,
// one at the first distance on its right-hand side and one at the second
// distance on its left-hand side (real lengths of the write group). The
// pair is previewed in XOR while the end point moves and appended as two
// lines of the current pen, one undo step.

#include "canvas/shift_state.h"
#include "kernel/geometry/points.h"

class TcadBox;

// The pair for the centre line p1-p2 at the paper distances w1 (right of
// p1->p2, into `left`) and w2 (left of it, into `right`), each line running
// from the p1 end to the p2 end. Points closer than 1e-4 along both axes
// give both lines on the centre line; p2 equal to p1 changes nothing.
void WsenPair(Tpointdbl p1, Tpointdbl p2, double w1, double w2, TpointDblDbl& left,
              TpointDblDbl& right);

// Mode dtwsen: a start point and an end point, each a free left click or a
// point read by a right click (both moved by the placement offset), the end
// point under the panel's 15-degree rule. An end point on the start point
// is refused ("1点目と同一です") and the step stays.
void Wsen_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Wsen_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Wsen_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The cancel of dtwsen (the preview wiped) and of the sine line mode
// dtsinko, whose preview lives in the same fields (its lines drawn once
// more in XOR with the current pen and line type).
void Wsen_esc(TcadBox& box);
// The preview of dtwsen drawn once more while it is on the screen.
void Wsen_Band(TcadBox& box);

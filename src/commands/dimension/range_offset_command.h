#pragma once
// The offsets of a range selection (mode dtFukusenHaniSen): the parallel-line
// panel's 確定 takes the selected lines and arcs into a pending chain of
// sub-type 7, the parallels of the lines follow the cursor as a preview, and
// a click stores them as one undo step and tells the panel, which starts the
// next range. The cancel and the repaint of the preview are the pending
// chain's (chain_dimension_commands).

#include "canvas/shift_state.h"

class TcadBox;

// The start: the marked lines and arcs of editable layers become the picks
// of a new chain and lose their mark and highlight. A second start while a
// chain is pending erases its preview and releases it instead.
void FukusenHaniKakutei(TcadBox& box);

void FukusenHaniSen_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void FukusenHaniSen_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void FukusenHaniSen_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Stores the pending offsets (drawn at the click in the plain selection
// colour) as one undo step and releases the chain; only in this mode.
void FukusenHani_Zikou(TcadBox& box, bool _Tan_ren);

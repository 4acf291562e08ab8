#pragma once
// The offset circle: a concentric copy of a picked circle, arc or ellipse at
// the offset spacing, inside it when the cursor is inside, outside
// otherwise, previewed in XOR and appended as one undo step; afterwards the
// canvas is back in the offset-line mode. A pick with the left button takes
// the spacing from the next click first.

#include "canvas/shift_state.h"

class TcadBox;
struct Rdata;

// The offset-line mode found a circle, arc or ellipse where it looked for a
// line: the canvas takes it here at the direction step, the offset computed
// at the pick point (Dstart); `left` makes the next click measure the
// spacing.
void Fukuen_FromFukusen(TcadBox& box, const Rdata& en, bool left);

// Mode dtFukuen: step 0 picks the figure (any shown layer), step 1 gives
// the side (or, after a left pick, the spacing), step 2 the side after a
// measured spacing. An inward offset whose spacing reaches the radius is
// neither previewed nor appended: the status text says so and the step
// stays.
void Fukuen_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Fukuen_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Fukuen_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Takes the preview off the screen while one is shown.
void Fukuen_WipePreview(TcadBox& box);
// The preview drawn once more while it is on the screen.
void Fukuen_Band(TcadBox& box);

// The cancel of dtFukuen: the preview wiped, the offset object freed.
void Fukuen_esc(TcadBox& box);

#pragma once
// Offset lines: copies of a line parallel to it at a spacing, and the
// corner that joins successive right-click offsets into a chain.

#include "canvas/shift_state.h"
#include "canvas/tcadbox.h"

#include <cstdint>

// Joins the figures I1 and I2 of the figure list at their corner by the
// offset-line rules: I1 is picked at the point the previous corner kept
// (Kiri_sen1's first point, or (X1, Y1) while none is kept), I2 at
// (X2, Y2); the newer one's pick is kept for the next call. Two lines
// meeting make both results replace them in the journal of the running
// operation, the older line's first, so the newest stays last. Parallel
// lines, or lines on one straight line, lose their chain markers and stay.
// Equal indices, two negative ones or an index outside the list do nothing.
void FukuSen_Treming(TcadBox& box, int32_t I1, int32_t I2, double X1, double Y1, double X2,
                     double Y2);

// The offset-line mode (dtFukusen). Step 0 takes the base: a line under a
// left or right click (a left click asks for the spacing by the next
// click), or a snapped point under Shift+right that starts the two-point
// base. Step 1 shows the copy on the cursor's side and commits the panel's
// count of copies at the spacing; a right-click commit also joins the new
// line to the one drawn before it.
void Fukusen_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Fukusen_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Fukusen_Up(TcadBox& box, ShiftState Shift, double X, double Y);
// The panel's "連続": one more copy at the next multiple of the spacing, on
// the side of the last commit, as its own undo step.
void FukuSenRenzoku(TcadBox& box);
// Takes the offset mode's band off the screen.
void Fukusen_esc(TcadBox& box);

// The most copies one commit may draw.
inline constexpr int32_t kFukusenMaxCount = 10000;

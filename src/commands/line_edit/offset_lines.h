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

// The copy of the base at distance e on the side of (px, py) (a tie goes to
// the left of the base's direction); a base shorter than 1e-4 along both
// axes gives the base itself.
TpointDblDbl FukusenCopy(const TpointDblDbl& base, double px, double py, double e);

// Paints a new line in the current pen and line type, solid, width 1, in
// copy mode on the canvas's back end: how the offset commands show what
// they append.
void PaintFukusenCopy(TcadBox& box, const TpointDblDbl& c);

// The number of copies a commit toward (px, py) draws: the panel's count,
// or with a count of 0 as many spacings as fit up to the point (at least
// one), `derived` then set. False, with the reason on the canvas, when the
// spacing has no paper length or the count passes kFukusenMaxCount.
bool FukusenCount(TcadBox& box, const TpointDblDbl& base, double px, double py, int32_t& n,
                  bool& derived);
// Paints and appends the copies 1..n of the base at multiples of the paper
// spacing d on the side of (px, py), one undo step, and puts them on the
// draw list. False (nothing added) for n below 1 or a back end that cannot
// draw.
bool FukusenAppendCopies(TcadBox& box, const TpointDblDbl& base, double px, double py, double d,
                         int32_t n);

// The offset-line mode (dtFukusen). Step 0 takes the base: a line under a
// left or right click (a left click asks for the spacing by the next
// click), or a snapped point under Shift+right that starts the two-point
// base; a circle, arc or ellipse there hands over to the offset circle. Step 1 shows the copy on the cursor's side and commits the panel's
// count of copies at the spacing; a right-click commit of one copy also
// joins it to the copy the previous commit made, while that one is still
// there as it was made (the cancel ends the chain).
void Fukusen_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Fukusen_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Fukusen_Up(TcadBox& box, ShiftState Shift, double X, double Y);
// The panel's "連続": one more copy at the next multiple of the spacing, on
// the side of the last commit, as its own undo step.
void FukuSenRenzoku(TcadBox& box);
// Takes the band of the offset mode, or of the offset between given end
// points, off the screen.
void Fukusen_esc(TcadBox& box);
// The band of the offset mode drawn once more while it follows the cursor.
void Fukusen_Band(TcadBox& box);

// The most copies one commit may draw.
inline constexpr int32_t kFukusenMaxCount = 10000;

// A spacing read off the drawing as the canvas tells it ("[980.333]"): to
// the thousandth, halves away from zero. The spacing shown is the spacing
// the copies take, wherever it is shown.
double ShownSpacing(double spacing);

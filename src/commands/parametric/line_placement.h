#pragma once
// Placing a parametric figure against lines of the drawing.
//
// Along one line (dtCopyHenkeiZukei): a click picks the line; the figure
// panel computes the figure for it (parametric_notice::FirstLinePicked),
// which then slides along the infinite line under the cursor, turned or
// mirrored to the cursor's side by the rule of its script's declaration
// (the variant in SunPo.Henzu_sendel), until a click places it at the
// click's foot on the line.
//
// Between two lines (dtCopyHenkeiZukei2): a click picks the first line, the
// figure slides along it mirrored to the cursor's side; the press on a
// second line has the panel compute the figure for both
// (parametric_notice::SecondLinePicked) and its release places it at the
// crossing of the two infinite lines. Parallel lines are refused with
// "平行線です".
//
// The placement is one operation: the picked lines the variant replaces go
// with it, and the back-erase, the range hatch or the pitch copies of
// FSenUrakesi and RenzokucopyHan apply as to any placed copy. After it the
// mode waits for the next line, with the same script. A pick that finds no
// line leaves the step silently; a right click that reads no point offers
// the panel's pop-up.

#include "canvas/shift_state.h"

class TcadBox;

void CopyHenkeiZukei_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void CopyHenkeiZukei_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void CopyHenkeiZukei_Up(TcadBox& box, ShiftState Shift, double X, double Y);

void CopyHenkeiZukei2_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void CopyHenkeiZukei2_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void CopyHenkeiZukei2_Up(TcadBox& box, ShiftState Shift, double X, double Y);

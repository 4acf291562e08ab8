#pragma once
// The tangent line modes: from a point to a circle, and common to two
// circles. Two clicks each; the second computes the line, draws it and adds
// it as one undo step, and the mode starts again. Nothing is previewed.

#include "canvas/sbuttontype.h"

class TcadBox;

void SeSenTenEn_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void SeSenTenEn_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void SeSenTenEn_Up(TcadBox& box, ShiftState Shift, double X, double Y);

void SeSenEnEn_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void SeSenEnEn_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void SeSenEnEn_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The tangent at an indicated position (123) and at the given angle (124):
// pick the circle, indicate the position, give the start and the end; the
// line runs between their feet on the tangent, with a rubber line while the
// end is sought.
void SesentenSitei_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void SesentenSitei_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void SesentenSitei_Up(TcadBox& box, ShiftState Shift, double X, double Y);

void SesenKakuSitei_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void SesenKakuSitei_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void SesenKakuSitei_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Takes the rubber tangent of modes 123 and 124 off the screen.
void Sesen_Esc(TcadBox& box);
// The rubber tangent of the given-point and given-angle modes drawn once
// more while it is on the screen.
void Sesen_Band(TcadBox& box);

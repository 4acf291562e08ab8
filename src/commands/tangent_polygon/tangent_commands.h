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

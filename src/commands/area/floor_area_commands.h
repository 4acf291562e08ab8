#pragma once
// The floor-area command dtYuka: a floor measured shape by shape. By the
// kind the area panel sets (SunPo.YukaMenType) the user reads the four
// corners of a rectangle, trapezoid or general quadrilateral (0) or the
// three corners of a triangle (1) from the drawing, or picks a circle or an
// arc (2); both buttons read a point of the drawing, the mode takes no free
// point. Every shape becomes an item that stays on screen after every
// redraw; the panel's "結果出力" writes the items into the drawing and hands
// the floor-area table to the placement, "BACK" drops the last item.

#include "canvas/shift_state.h"

class TcadBox;
class TYukaMenobj;

// The canvas's pending floor area, or null.
TYukaMenobj* YukaMenOf(TcadBox& box);

void Yuka_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Yuka_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Yuka_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The items drawn in copy mode over the drawing (after every full redraw).
void YukaMen_View(TcadBox& box);
// Drops the pending floor area; the next paint shows the drawing alone.
void YukaMen_esc(TcadBox& box);
// The result output: every item's sign, mark, texts and lines into the
// drawing as one operation, the table with the current pen into the copy
// data for the placement, the floor area freed and a shape begun dropped.
void YukaMen_Hozon(TcadBox& box);
// Drops the last item and shows what is left; a shape begun goes on.
void YukaMen_Back(TcadBox& box);

#pragma once
// The site-area commands: a site area entered point by point in four modes,
// dtSikichi (a triangle by base and height: base start, base end, apex),
// dtSikichi2 (a triangle by Heron's formula), dtSikichi3 (section
// properties of triangles) and dtSikichi4 (the corners of a boundary for the
// coordinate method). Both buttons read a point of the drawing; these modes
// take no free point. The entries stay on screen after every redraw; the
// area panel's "結果出力" writes the calculation into the drawing and hands
// its table to the placement, "BACK" drops the last entry.

#include "canvas/shift_state.h"

#include <cstdint>

class TcadBox;
class TSikichiMenobj;

// The canvas's pending site area, or null.
TSikichiMenobj* SikichiMenOf(TcadBox& box);
// A new site area of `kind` in MySikichiMen, for the write group and layer,
// at the write group's scale, with the drawing's text styles.
TSikichiMenobj& NewSikichiMen(TcadBox& box, uint8_t kind);

void Sikichi_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Sikichi_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Sikichi_Up(TcadBox& box, ShiftState Shift, double X, double Y);
void Sikichi4_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Sikichi4_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Sikichi4_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The entries of dtSikichi - dtSikichi3 and the point labels of dtSikichi4,
// drawn in copy mode over the drawing (after every full redraw).
void SikichiMen_View(TcadBox& box);
void SikichiZa_View(TcadBox& box);
// Drops the pending site area; the next paint shows the drawing alone.
void SikichiMen_esc(TcadBox& box);
// The result output: the calculation's lines, texts and sign ellipses into
// the drawing (the labels in dtSikichi4, nothing in dtSikichi3), the table
// to the placement, the site area freed.
void SikichiMen_Hozon(TcadBox& box);
// Drops the last entry and shows what is left; a triangle begun goes on.
void SikichiMen_Back(TcadBox& box);

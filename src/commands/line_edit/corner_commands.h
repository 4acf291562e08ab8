#pragma once
// The corner of two picked figures on the canvas: two lines, a line and a
// circle or arc, or two circles or arcs are cut or extended to where they
// meet, as one undoable operation.

#include "canvas/tcadbox.h"

// Joins the figures DelsenNo (picked at (X1, Y1)) and DelsenNo2 (picked at
// (X2, Y2)) at their corner, paints the change and leaves both indices at
// -100. When the result equals the figures nothing is replaced, so the
// previous operation stays undoable; the pick highlight is ended either way.
void Treming_Zikou(TcadBox& box, double X1, double Y1, double X2, double Y2);

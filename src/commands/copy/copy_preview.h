#pragma once
// The copy data following the cursor: an XOR image of every item at the
// place the placement would put it, drawn item by item and given up as soon
// as the cursor moves on (or the middle button or Scroll Lock is down), so a
// large copy follows the mouse. Sakuga_Kazu keeps the index of the last
// item drawn; the erase draws exactly those items again with the same
// arguments, which takes the image away pixel for pixel.
//
// Both take the constraint (0 free, 1 along the axis SunPo.Zikukaku, 2
// across it, 3 along the larger component of the move, others free), the
// displacement (dx, dy), the target point (kx, ky) where the base point
// lands, the turn a (degrees) and the factors (bx, by); a copy mirrored by
// exactly one negative factor turns by 2 z + a. The shift that keeps a
// point in place is taken about the command's base point Dstart. Nothing
// happens without a position (both displacement components below -8900)
// or with a zero factor. Always drawn on the canvas's GDI surface, whatever
// the back end; the pen is left in copy mode.

class TcadBox;

void CopyData_Sakuga(TcadBox& box, int heiko, double dx, double dy, double kx, double ky,
                     double a, double bx, double by);
// An empty copy data sets Sakuga_Kazu to 0; an index beyond the copy data
// (it changed since the image was drawn) stops at its last item.
void CopyData_Kesi(TcadBox& box, int heiko, double dx, double dy, double kx, double ky,
                   double a, double bx, double by);

#pragma once
// The copy data drawn where a placement is about to add it, in copy mode
// and its final colours, straight onto the canvas, so the new figures show
// without a full redraw. A command calls it with exactly the values it then
// adds with (Copy_Mainadd or Copy_Mainadd2), so what is drawn is what is
// added: the same placement rule, the same axis angle, the same turn.
//
// Lines, arcs and points take their pen colour, or the selection colour for
// a move (idohan 1), or the current pen when SunPo.Pen_colsyu is set (that
// wins over the selection colour); texts are drawn by the text renderer,
// in the selection colour for a move. With hozyonasi, lines, circles and
// arcs of line type 9 are left out. Items too small to see at the zoom are
// skipped; every other item is drawn (the drawing never stops part way),
// on GDI or, with FDi2D_han, Direct2D.

#include <cstdint>

class TcadBox;

// heiko: the constraint of the add (1 along the axis, 2 across it, 3 along
// the larger component, others free); (x0, y0): the displacement; (kx, ky):
// the target point; kakudo: the placement angle; (b_x, b_y): the factors;
// zikukaku: the axis angle the add is given; mirrorTurn: the add turns a
// mirrored copy by 2 zikukaku + kakudo (Copy_Mainadd2 does, Copy_Mainadd
// does not). Nothing without a position (both displacement components below
// -8900) or with a zero factor.
void CopyData_Hyozi(TcadBox& box, int heiko, uint8_t idohan, double x0, double y0, double kx,
                    double ky, double kakudo, double b_x, double b_y, bool hozyonasi,
                    double zikukaku, bool mirrorTurn);

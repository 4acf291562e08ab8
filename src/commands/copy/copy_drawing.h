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

#include "model/rdata.h"

#include <cstdint>
#include <functional>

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

// How CopyData_DrawImages takes each item. `place` moves the item (a copy)
// to where the caller adds it and answers false for an item the add leaves
// out; `ownPen` lets SunPo.Pen_colsyu colour the images, for an add that
// then takes the current pen; `moveTextsHighlighted` draws a move's texts
// in the selection colour.
struct CopyImageRule {
    std::function<bool(Rdata&)> place;
    bool ownPen = true;
    bool moveTextsHighlighted = true;
};

// Every item of the copy data drawn as `rule` places it, with the looks
// above (idohan 1: a move's selection colour); for an add by another rule
// than CopyData_Hyozi's, such as the mirror.
void CopyData_DrawImages(TcadBox& box, uint8_t idohan, bool hozyonasi, const CopyImageRule& rule);

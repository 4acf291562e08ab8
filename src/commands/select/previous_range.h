#pragma once
// Taking up the previous selection again, and the redraw of one figure whose
// mark has just changed, which the unmarking and toggling of the range modes
// share.

#include "model/rdata.h"

#include <cstddef>
#include <span>

class TcadBox;
namespace platform {
class GdiCanvas;
class Direct2DCanvas;
} // namespace platform

// Marks again every remembered figure (mark 10) of an editable layer, in or
// out of view, and shows those in view in the selection colour; sets
// FHaniAka_Cyu. Lines, texts, circles and points only; other kinds stay
// remembered. Nothing is counted, prompted or posted.
void Zen_HaniGet(TcadBox& box);

// Draws one figure whose mark the caller has just set: in the selection
// colour (`selected`) or its own colour, on the GDI canvas or, when `d2` is
// given, on that Direct2D canvas. With `smallRules` figures too small to be
// seen at this zoom are left undrawn (short thin lines, circles under 0.4
// screen millimetres, points below zoom 0.2); without, a line, a point or a
// Direct2D circle is drawn whatever its size.
void Zukei_MarkRedraw(TcadBox& box, std::span<const Rdata> figures, std::size_t index,
                      bool selected, bool smallRules, platform::GdiCanvas* gdi,
                      platform::Direct2DCanvas* d2);

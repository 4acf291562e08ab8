/*
 * Draws the image of single copy-data items at their placed position on the GDI canvas.
 * CopyData_ItemImage picks the routine by kind; each one first drops items too small for the zoom,
 * then sets the pen colour and places a local copy. Texts appear only as a frame, drawn by
 * CopyMoziWaku. The colours are made for XOR drawing, but the pen mode is not set here, so the
 * caller has to set it. An erase must repeat the same item, placement and zoom to cover the same
 * pixels.
 */
#include "commands/copy/copy_item_image.h"

#include "canvas/redraw/redraw.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_frame.h"
#include "canvas/text/text_preprocessor.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "model/passes/view_window.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace {

// A style size of the per-text suffix (tenths of a millimetre), cut to a
// whole number; one that is no number counts as none.
double SuffixSize(double v)
{
    // The fraction is dropped and the result held within 0 to 65535: 35.7 gives 35, -2 gives 0 and
    // 70000 gives 65535.
    int64_t t = 0;
    if (!TryTrunc(v, t))
        return 0;
    return static_cast<double>(std::clamp<int64_t>(t, 0, 65535));
}

// A solid one-pixel pen in the item's colour through XorPenColor.
void ItemPen(TcadBox& box, uint8_t col)
{
    platform::TPen& pen = box.FCanvas.Pen;
    pen.Style = platform::psSolid;
    pen.Width = 1;
    pen.Color = box.XorPenColor(box.Pen_color[col]);
}

void LineImage(TcadBox& box, std::span<const Rdata> items, std::size_t index,
               const model::CopyPlacement& placement)
{
    if (model::LineTooShortToSee(items, index, box.Fbairitu))
        return;
    const Rdata& item = items[index];
    uint8_t code;
    // An unstretched line takes its type plus 100, so type 1 gives 101. Any Pflg above 3 shows no
    // image, as in the final drawing.
    if (item.Pflg == 0 || item.Pflg == 3)
        code = static_cast<uint8_t>(item.typ + 100);
    else if (item.Pflg == 1 || item.Pflg == 2)
        code = 3; // a line the stretch moves: its fixed end stays where it is
    else
        return;
    ItemPen(box, item.col);
    Rdata w = item;
    model::PlaceCopyItem(w, placement);
    CopyData_SenDraw(box, code, w.x1, w.y1, w.x2, w.y2);
}

void PointImage(TcadBox& box, const Rdata& item, const model::CopyPlacement& placement)
{
    if (box.Fbairitu < 0.2)
        return;
    platform::TPen& pen = box.FCanvas.Pen;
    pen.Style = platform::psSolid;
    // Set before the marker, which fills a disc in the pen's colour.
    pen.Color = box.XorPenColor(box.Pen_color[item.col]);
    Rdata w = item;
    model::PlaceCopyItem(w, placement);
    box.Tend(w.tx1, w.ty1, item.col, box.FCanvas);
}

void CircleImage(TcadBox& box, const Rdata& item, const model::CopyPlacement& placement)
{
    if (item.r * box.Fbairitu < 0.4)
        return;
    ItemPen(box, item.col);
    Rdata w = item;
    model::PlaceCopyItem(w, placement);
    // The drawer that never stops part way: an image and its erase must
    // cover the same pixels.
    box.Arcd(w.ex1, w.ey1, w.r, w.henpei, w.kaisikaku, w.syurokaku, w.katamuki, item.typ,
             box.FCanvas);
}

void TextImage(TcadBox& box, const Rdata& item, const model::CopyPlacement& placement)
{
    // The length is that of the stored text, before the placement's factors act on it.
    if (PointDistance(item.mx1, item.my1, item.mx2, item.my2) * box.Fbairitu < 0.4)
        return;
    Rdata w = item;
    model::PlaceCopyItem(w, placement);
    CopyMoziWaku(box, item.no, item.s, item.y_t, w.mx1, w.my1, w.mx2, w.my2, w.kakudo);
}

} // namespace

void CopyData_SenDraw(TcadBox& box, uint8_t code, double x1, double y1, double x2, double y2)
{
    // ClipToView cuts the ends in drawing coordinates, before they become pixels; the parameters
    // are copies, so the caller's values stay whole.
    if (!canvas::redraw::ClipToView(box, x1, y1, x2, y2))
        return;
    box.SenTypeDraw(box.WorldToPixelX(x1), box.WorldToPixelY(y1), box.WorldToPixelX(x2),
                    box.WorldToPixelY(y2), code, box.FCanvas);
}

void CopyData_ItemImage(TcadBox& box, std::span<const Rdata> items, std::size_t index,
                        const model::CopyPlacement& placement)
{
    if (index >= items.size())
        return;
    const Rdata& item = items[index];
    switch (item.ztyp) {
    case DrSen: LineImage(box, items, index, placement); break;
    case DrTen: PointImage(box, item, placement); break;
    case Dren: CircleImage(box, item, placement); break;
    case DrMozi: TextImage(box, item, placement); break;
    default: break; // rectangles, kind 5 and solid triangles show nothing
    }
}

void CopyMoziWaku(TcadBox& box, int32_t no, int32_t s, int32_t y_t, double q1x, double q1y,
                  double q2x, double q2y, double a)
{
    if (box.Fbairitu > 90)
        return;
    // The style number is used as an index below, so one outside the table shows no frame.
    if (no < 0 || no >= TextStyleCount)
        return;
    const double xLo = std::min(box.left_x, box.Right_x), xHi = std::max(box.left_x, box.Right_x);
    const double yEdge = box.left_y - 0.1 * box.Fbairitu;
    const double yLo = std::min(yEdge, box.Right_y), yHi = std::max(yEdge, box.Right_y);
    // A text is dropped only when both ends lie beyond the same edge. With a window from 0 to 100
    // in x, ends at -5 and -1 are dropped, while -5 and 120 are kept because the text crosses the
    // window.
    if ((q1x < xLo && q2x < xLo) || (q1x > xHi && q2x > xHi) || (q1y < yLo && q2y < yLo) ||
        (q1y > yHi && q2y > yHi))
        return;

    const Rmoziretu2& style = box.FMyMoziRetu[static_cast<size_t>(no)];
    double haba = style.Haba, takasa = style.takasa;
    const QStringList& strings = box.MyDraw1->FDDStrList;
    if (s >= 0 && s < strings.size()) {
        TMoziViewobj& view = canvas::MoziView(box);
        // Sizes found in the string replace both style sizes together; without them, or with s
        // outside the list, the style's own sizes stay.
        if (view.wh_check(strings.at(s), style)) {
            haba = SuffixSize(view.FMoziw);
            takasa = SuffixSize(view.FMozih);
        }
    }
    // Sizes are in tenths, so 35 gives 3.5; a vertical text uses the width in place of the height.
    const double h = (y_t == YtVertical ? haba : takasa) * 0.1;
    // In XOR mode a pixel of box.Color turns into style.col, as (col ^ Color) ^ Color is col, and
    // drawing again restores it.
    box.FCanvas.Pen.Color = style.col ^ box.Color;
    canvas::TextFrameGdi(box, q1x, q1y, q2x, q2y, h, a, y_t, box.FCanvas);
}

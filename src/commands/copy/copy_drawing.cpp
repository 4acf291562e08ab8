/*
 * Draws the copy data as placed figures in two stages: LookOf decides for one item whether it
 * shows, in which colour and codes, and where it lands, and a GDI or a Direct2D loop then draws
 * that result. CopyData_Hyozi builds the placement of an ordinary add and passes it on as a rule;
 * CopyData_DrawImages accepts another rule and picks the back end by FDi2D_han. The rule moves a
 * copy of the item, so the copy data itself stays ready for the add that follows.
 */
#include "commands/copy/copy_drawing.h"

#include "canvas/redraw/full_redraw.h"
#include "canvas/redraw/redraw.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "commands/copy/copy_item_image.h"
#include "kernel/geometry/points.h"
#include "model/passes/view_window.h"
#include "model/tdrawinp.h"

#include <cstddef>
#include <span>

namespace {

// How one item is drawn: whether at all, its colour, its line-type codes on
// the two back ends, the colour code of a point, the text's highlight, and
// the item at its placed position.
struct PlacedLook {
    // Stays false on each early return of LookOf, which is how an item is skipped; the other
    // fields count only when it is true.
    bool drawn = false;
    TColor colour = 0;
    uint8_t gdiCode = 0;
    uint8_t direct2dCode = 0;
    uint8_t pointCode = 0;
    uint8_t textHighlight = 0;
    Rdata placed;
};

// Tests and colours use the item as it stands in the copy data, before placing, so the factors of
// the placement do not change which items are too small to see.
PlacedLook LookOf(const TcadBox& box, std::span<const Rdata> items, std::size_t index,
                  const CopyImageRule& rule, uint8_t idohan, bool hozyonasi, bool direct2d)
{
    PlacedLook look;
    const Rdata& item = items[index];
    const double Fb = box.Fbairitu;
    const bool ownPen = rule.ownPen && box.SunPo.Pen_colsyu;
    const auto strokeColour = [&] {
        TColor c = idohan == 1 ? box.FSentakucol : box.Pen_color[item.col];
        return ownPen ? box.Pen_color[box.FPencol] : c;
    };
    switch (item.ztyp) {
    case DrSen: {
        if (model::LineTooShortToSee(items, index, Fb))
            return look;
        // The item's own line type is tested, not the pen's: with ownPen a line of type 1 still
        // shows when the pen has type 9.
        if (hozyonasi && item.typ == 9)
            return look;
        if (item.Pflg > 3)
            return look;
        look.colour = strokeColour();
        const uint8_t typ = ownPen ? box.FPentyp : item.typ;
        const bool stretched = item.Pflg == 1 || item.Pflg == 2;
        // The two back ends number line types differently: a line of type 2 gets 102 on GDI and 2
        // on Direct2D. A line with Pflg 1 or 2 gets 3 on both, whatever its type or the pen's.
        look.gdiCode = stretched ? 3 : static_cast<uint8_t>(typ + 100);
        look.direct2dCode = stretched ? 3 : typ;
        break;
    }
    case Dren:
        // The radius is measured at the zoom: 0.01 at zoom 30 gives 0.3 and is skipped, at zoom 50
        // it gives 0.5 and is drawn.
        if (item.r * Fb < 0.4 || (hozyonasi && item.typ == 9))
            return look;
        look.colour = strokeColour();
        look.gdiCode = look.direct2dCode = ownPen ? box.FPentyp : item.typ;
        break;
    case DrTen:
        if (Fb < 0.2)
            return look;
        // For a move the point keeps code 100 even with ownPen, unlike lines and circles, where
        // the current pen wins.
        if (idohan == 1)
            look.pointCode = 100;
        else
            look.pointCode = ownPen ? box.FPencol : item.col;
        break;
    case DrMozi:
        // Only the GDI pass filters texts here; the Direct2D pass hands all of them to MoziCopy2d.
        if (!direct2d && (PointDistance(item.mx1, item.my1, item.mx2, item.my2) * Fb < 0.4 ||
                          Fb > 90))
            return look;
        // A move (idohan 1) becomes highlight 2 and any other idohan is passed through unchanged;
        // a rule without highlighting gives 0.
        look.textHighlight = !rule.moveTextsHighlighted ? 0 : idohan == 1 ? 2 : idohan;
        break;
    default:
        return look; // rectangles, kind 5 and solid triangles are not drawn
    }
    look.placed = item;
    // The rule runs last, only for items that passed the tests above, and its false leaves the
    // item out.
    look.drawn = rule.place(look.placed);
    return look;
}

// The colour of a point's colour code, as the point marker takes it.
TColor PointCodeColour(const TcadBox& box, uint8_t code)
{
    // The special codes are taken before the pen table, so they never serve as an index into
    // Pen_color; 100 is the code LookOf gives a move's points.
    switch (code) {
    case 100: return box.FSentakucol;
    case 200: return box.Color;
    case 20:
    case 220: return box.FSentakucol3;
    default: return box.Pen_color[code];
    }
}

// One point at (x, y) in the colour of `code`; the pen takes that colour
// first, so the disc of a high zoom is filled in it too.
void CopyData_TenDraw(TcadBox& box, uint8_t code, double x, double y)
{
    box.FCanvas.Pen.Style = platform::psSolid;
    box.FCanvas.Pen.Color = PointCodeColour(box, code);
    box.Tend(x, y, code, box.FCanvas);
}

void CopyData_ArcDraw(TcadBox& box, uint8_t code, double X1, double Y1, double r, double henpei,
                      double s_kaku, double e_kaku, double katamuki)
{
    box.Arcdd(X1, Y1, r, henpei, s_kaku, e_kaku, katamuki, code);
}

void DrawGdi(TcadBox& box, const CopyImageRule& rule, uint8_t idohan, bool hozyonasi)
{
    platform::GdiCanvas& g = box.FCanvas;
    // Copy mode makes the figures cover what is under them; a pen left in XOR mode would mix the
    // colours instead.
    g.Pen.Mode = platform::pmCopy;
    g.Brush.Style = platform::bsClear;
    const FigureList& items = box.MyDraw1->FCopydata;
    for (int32_t i = 0; i < items.Count(); ++i) {
        box.Sakuga_Kazu = i;
        const Rdata& item = items[static_cast<size_t>(i)];
        const PlacedLook look =
            LookOf(box, items, static_cast<size_t>(i), rule, idohan, hozyonasi, false);
        if (!look.drawn)
            continue;
        const Rdata& w = look.placed;
        g.Pen.Style = platform::psSolid;
        switch (item.ztyp) {
        case DrSen:
            g.Pen.Width = 1;
            g.Pen.Color = look.colour;
            CopyData_SenDraw(box, look.gdiCode, w.x1, w.y1, w.x2, w.y2);
            break;
        case Dren:
            g.Pen.Width = 1;
            g.Pen.Color = look.colour;
            CopyData_ArcDraw(box, look.gdiCode, w.ex1, w.ey1, w.r, w.henpei, w.kaisikaku,
                             w.syurokaku, w.katamuki);
            break;
        case DrTen:
            CopyData_TenDraw(box, look.pointCode, w.tx1, w.ty1);
            break;
        case DrMozi:
            g.Pen.Width = 1;
            box.MoziCopy(w.mx1, w.my1, w.mx2, w.my2, w.kakudo, w.no, w.s, w.y_t,
                         look.textHighlight, canvas::TextSlantOf(box, item));
            break;
        default:
            break;
        }
    }
    g.Pen.Width = 1;
}

void DrawDirect2D(TcadBox& box, platform::Direct2DCanvas& d2, const CopyImageRule& rule,
                  uint8_t idohan, bool hozyonasi)
{
    const FigureList& items = box.MyDraw1->FCopydata;
    for (int32_t i = 0; i < items.Count(); ++i) {
        box.Sakuga_Kazu = i;
        const Rdata& item = items[static_cast<size_t>(i)];
        const PlacedLook look =
            LookOf(box, items, static_cast<size_t>(i), rule, idohan, hozyonasi, true);
        if (!look.drawn)
            continue;
        const Rdata& w = look.placed;
        d2.Pen.Style = platform::psSolid;
        switch (item.ztyp) {
        case DrSen: {
            double x1 = w.x1, y1 = w.y1, x2 = w.x2, y2 = w.y2;
            // This leaves only the switch: a line outside the view is passed over and the loop
            // goes on with the next item.
            if (!canvas::redraw::ClipToView(box, x1, y1, x2, y2))
                break;
            d2.Pen.Width = 1;
            d2.Pen.Color = look.colour;
            box.SenTypeDraw2d(box.WorldToPixelX(x1), box.WorldToPixelY(y1),
                              box.WorldToPixelX(x2), box.WorldToPixelY(y2), look.direct2dCode, d2);
            break;
        }
        case Dren:
            d2.Pen.Width = 1;
            d2.Pen.Color = look.colour;
            box.Arcd2d(w.ex1, w.ey1, w.r, w.henpei, w.kaisikaku, w.syurokaku, w.katamuki,
                       look.direct2dCode, d2);
            break;
        case DrTen:
            canvas::redraw::PointMark2d(box, d2, w.tx1, w.ty1, look.pointCode, true);
            break;
        case DrMozi:
            box.MoziCopy2d(w.mx1, w.my1, w.mx2, w.my2, w.kakudo, w.no, w.s, w.y_t,
                           look.textHighlight, d2, canvas::TextSlantOf(box, item));
            break;
        default:
            break;
        }
    }
}

} // namespace

void CopyData_Hyozi(TcadBox& box, int heiko, uint8_t idohan, double x0, double y0, double kx,
                    double ky, double kakudo, double b_x, double b_y, bool hozyonasi,
                    double zikukaku, bool mirrorTurn)
{
    // Both components must be below -8900 to mean no position: a displacement of (-9000, 0) is
    // still drawn. The return comes before HH_zikukaku is set, so that value then stays as it was.
    if ((x0 < -8900 && y0 < -8900) || b_x == 0 || b_y == 0)
        return;
    box.HH_zikukaku = zikukaku;
    const double theta = model::CopyTurnAngle(kakudo, zikukaku, b_x, b_y, mirrorTurn);
    const model::CopyPlacement placement =
        model::MakeCopyPlacement(x0, y0, heiko, kx, ky, theta, zikukaku, b_x, b_y);

    // The rule holds the placement by reference, which works because the drawing ends before this
    // function returns; it must not be stored for later use.
    CopyData_DrawImages(box, idohan, hozyonasi,
                        {[&placement](Rdata& item) {
                             model::PlaceCopyItem(item, placement);
                             return true;
                         },
                         true, true});
}

void CopyData_DrawImages(TcadBox& box, uint8_t idohan, bool hozyonasi, const CopyImageRule& rule)
{
    if (!box.FDi2D_han) {
        DrawGdi(box, rule, idohan, hozyonasi);
        return;
    }
    box.FCanvas.Pen.Mode = platform::pmCopy;
    // With nothing to draw, no Direct2D pass is opened.
    if (box.MyDraw1->FCopydata.empty())
        return;
    box.Direct2DPass([&](platform::Direct2DCanvas& d2) {
        DrawDirect2D(box, d2, rule, idohan, hozyonasi);
    });
}

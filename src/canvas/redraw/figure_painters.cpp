// The redraw's painters of lines and points and the entry of its curves:
// lines are clipped to the view in world coordinates before they become
// pixels, then drawn with their line types; points are rings or discs of a
// fixed size on the screen.

#include "canvas/redraw/full_redraw.h"
#include "canvas/redraw/redraw.h"

#include "canvas/tcadbox.h"
#include "kernel/geometry/segments.h"

#include <algorithm>
#include <cmath>

namespace canvas::redraw {

namespace {

constexpr double kRay = RectRayLength;

} // namespace

bool ClipToView(const TcadBox& box, double& x1, double& y1, double& x2, double& y2)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    const double lx = box.left_x, ly = box.left_y, rx = box.Right_x, ry = box.Right_y;
    // Most lines lie wholly inside the view or wholly beside it; for those the
    // side-by-side test below has a known answer, reached without it.
    if (lx < rx && ly < ry && ry - ly > 1e-6) {
        const bool in1 = lx < x1 && x1 < rx && ly < y1 && y1 < ry && rx - x1 < kRay - 1;
        const bool in2 = lx < x2 && x2 < rx && ly < y2 && y2 < ry && rx - x2 < kRay - 1;
        if (in1 && in2)
            return true;
        const double minX = std::min(x1, x2), maxX = std::max(x1, x2);
        const double minY = std::min(y1, y2), maxY = std::max(y1, y2);
        if (minX > rx || maxY < ly || minY > ry || (maxX < lx && rx - minX < kRay - 1))
            return false;
    }
    // The top side runs left to right here, and the crossings are those of
    // the strict rule.
    const SideCrossings c = CrossSides(MakeRectSides(lx, ly, rx, ry, TopSide::LeftToRight), x1,
                                       y1, x2, y2, CrossingRule::Strict, kRay);
    const int found = c.count;
    const Tpointdbl A = c.at[0], B = c.at[1];
    const bool in1 = c.firstInside(), in2 = c.secondInside();
    if (in1 && in2)
        return true;
    if (in1 || in2) {
        if (found == 0) {
            // The crossing was lost to rounding: the plain clip decides.
            double ox1, oy1, ox2, oy2;
            if (!SegClipRect(x1, y1, x2, y2, lx, ly, rx, ry, ox1, oy1, ox2, oy2))
                return false;
            x1 = ox1, y1 = oy1, x2 = ox2, y2 = oy2;
            return true;
        }
        if (in1) {
            x2 = A.x;
            y2 = A.y;
        } else {
            x1 = A.x;
            y1 = A.y;
        }
        return true;
    }
    // Both ends outside: a segment that only touches the window (one
    // crossing) shows nothing.
    if (found < 2)
        return false;
    if (c.ray1 > 0) {
        x1 = B.x, y1 = B.y, x2 = A.x, y2 = A.y;
    } else {
        x1 = A.x, y1 = A.y, x2 = B.x, y2 = B.y;
    }
    return true;
}

bool FullRedraw::ClipSen()
{
    clip[0] = cur.x1;
    clip[1] = cur.y1;
    clip[2] = cur.x2;
    clip[3] = cur.y2;
    return ClipToView(box, clip[0], clip[1], clip[2], clip[3]);
}

void FullRedraw::Sen()
{
    if (!ClipSen())
        return;
    platform::GdiCanvas& g = box.FCanvas;
    g.Pen.Style = platform::psSolid;
    const int X1 = PixelX(clip[0]), Y1 = PixelY(clip[1]);
    const int X2 = PixelX(clip[2]), Y2 = PixelY(clip[3]);
    // The canvas's line-type drawing has exactly the redraw's GDI table:
    // patterns for 2-9 and 104-109, the dotted pen for 102 and 103.
    box.SenTypeDraw(X1, Y1, X2, Y2, lineType, g);
}

void FullRedraw::Sen2d()
{
    if (!ClipSen())
        return;
    d2->Pen.Style = platform::psSolid;
    SenType2d(PixelX(clip[0]), PixelY(clip[1]), PixelX(clip[2]), PixelY(clip[3]), lineType);
}

void FullRedraw::SenType2d(int x1, int y1, int x2, int y2, uint8_t t)
{
    if (t >= 2 && t <= 9) {
        box.SenTypeDraw2d(x1, y1, x2, y2, t, *d2);
        return;
    }
    d2->MoveTo(x1, y1);
    d2->LineTo(x2, y2);
}

void FullRedraw::En()
{
    if (!(cur.r >= 1e-5))
        return;
    box.FCanvas.Pen.Style = platform::psSolid;
    box.Arcd(cur.ex1, cur.ey1, cur.r, cur.henpei, cur.kaisikaku, cur.syurokaku, cur.katamuki,
             cur.typ, box.FCanvas);
}

void FullRedraw::En2d()
{
    if (!(cur.r >= 1e-5))
        return;
    d2->Pen.Style = platform::psSolid;
    Arc2d(cur.kaisikaku, cur.syurokaku);
}

void FullRedraw::Ten()
{
    // The canvas's point mark: in copy mode its colours are the redraw's.
    box.Tend(cur.tx1, cur.ty1, static_cast<uint8_t>(colourCode), box.FCanvas);
}

void FullRedraw::Ten2d() { PointMark2d(box, *d2, cur.tx1, cur.ty1, colourCode, false); }

void FullRedraw::Solids(bool direct2d)
{
    const Tdrawinp& store = *box.MyDraw1;
    const double lx = std::min(box.left_x, box.Right_x), hx = std::max(box.left_x, box.Right_x);
    const double ly = std::min(box.left_y, box.Right_y), hy = std::max(box.left_y, box.Right_y);
    QPolygon pixels(3);
    for (const Rdata& r : store.Fdata) {
        if (r.ztyp != Drsankaku || r.glp > 15 || r.lay > 15)
            continue;
        const uint8_t state = store.FRead_Check[r.glp][r.lay];
        if (state != LayerDisplayOnly && state != LayerEditable)
            continue;
        if (std::max({r.px1, r.px2, r.px3}) < lx || std::min({r.px1, r.px2, r.px3}) > hx ||
            std::max({r.py1, r.py2, r.py3}) < ly || std::min({r.py1, r.py2, r.py3}) > hy)
            continue; // beside the view (or no number)
        const TColor colour = state == LayerDisplayOnly ? box.FSentakucol3 : r.psolid == SolidOwnColour ? SolidRgb(r) : box.Pen_color[r.col];
        pixels.setPoint(0, PixelX(r.px1), PixelY(r.py1));
        pixels.setPoint(1, PixelX(r.px2), PixelY(r.py2));
        pixels.setPoint(2, PixelX(r.px3), PixelY(r.py3));
        if (direct2d) {
            d2->Brush.Style = platform::bsSolid;
            d2->Brush.Color = colour;
            d2->FillGeometry(QPolygonF(pixels));
            d2->Brush.Style = platform::bsClear;
        } else {
            // Outlined in its own colour as well, so that two halves of a
            // quadrilateral leave no seam between them.
            platform::GdiCanvas& g = box.FCanvas;
            g.Pen.Color = colour;
            g.Pen.Width = 1;
            g.Pen.Style = platform::psSolid;
            g.Brush.Style = platform::bsSolid;
            g.Brush.Color = colour;
            g.Polygon(pixels);
            g.Brush.Style = platform::bsClear;
        }
    }
}


void PointMark2d(TcadBox& box, platform::Direct2DCanvas& d2, double x, double y, int code,
                 bool viewTest)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    if (viewTest && !(std::min(box.left_x, box.Right_x) <= x &&
                      x <= std::max(box.left_x, box.Right_x) &&
                      std::min(box.left_y, box.Right_y) <= y &&
                      y <= std::max(box.left_y, box.Right_y)))
        return;
    const double F = box.Fbairitu;
    if (!box.FDothyouzi && !(F > 0.6))
        return;
    double rho;
    d2.Brush.Style = platform::bsClear;
    if (F > 30) {
        d2.Pen.Width = 1;
        rho = 1.2 / F;
        d2.Brush.Style = platform::bsSolid;
        d2.Brush.Color = d2.Pen.Color;
    } else if (F > 8) {
        d2.Pen.Width = 4;
        rho = 0.9 / F;
    } else if (F > 2) {
        d2.Pen.Width = 3;
        rho = 0.7 / F;
    } else if (F > 0.6) {
        d2.Pen.Width = 2;
        rho = 0.6 / F;
    } else {
        d2.Pen.Width = 1;
        rho = 0.4 / F;
    }
    switch (code) {
    case 100: d2.Pen.Color = box.FSentakucol; break;
    case 200: d2.Pen.Color = box.Color; break;
    case 20:
    case 220: d2.Pen.Color = box.FSentakucol3; break;
    default: d2.Pen.Color = box.Pen_color[static_cast<size_t>(std::clamp(code, 0, PenCount - 1))]; break;
    }
    d2.Pen.Style = platform::psSolid;
    d2.Ellipse(box.WorldToPixelX(x - rho), box.WorldToPixelY(y + rho), box.WorldToPixelX(x + rho),
               box.WorldToPixelY(y - rho));
    d2.Pen.Width = 1;
}

} // namespace canvas::redraw

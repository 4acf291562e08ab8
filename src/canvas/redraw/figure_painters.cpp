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

// Segments A-B and C-D cross (ends included) when their determinant is
// not too small; the crossing point is returned.
bool Crossing(double ax, double ay, double bx, double by, double cx, double cy, double dx,
              double dy, double& px, double& py)
{
    const double rx = bx - ax, ry = by - ay, qx = dx - cx, qy = dy - cy;
    const double d = rx * qy - ry * qx;
    if (!(std::fabs(d) > 1e-7))
        return false;
    const double wx = cx - ax, wy = cy - ay;
    const double s = (wx * qy - wy * qx) / d;
    const double u = (wx * ry - wy * rx) / d;
    if (!(s >= 0 && s <= 1 && u >= 0 && u <= 1))
        return false;
    px = ax + s * rx;
    py = ay + s * ry;
    return true;
}

constexpr double kRay = 500000;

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
    const double sides[4][4] = {{lx, ly, rx, ly}, {rx, ly, rx, ry}, {lx, ry, rx, ry}, {lx, ry, lx, ly}};
    int ray1 = 0, ray2 = 0, found = 0;
    double A[2] = {0, 0}, B[2] = {0, 0};
    double px = 0, py = 0;
    for (const auto& s : sides) {
        if (Crossing(x1, y1, x1 + kRay, y1, s[0], s[1], s[2], s[3], px, py))
            ++ray1;
        if (Crossing(x2, y2, x2 + kRay, y2, s[0], s[1], s[2], s[3], px, py))
            ++ray2;
        if (Crossing(x1, y1, x2, y2, s[0], s[1], s[2], s[3], px, py)) {
            if (found == 0) {
                A[0] = px;
                A[1] = py;
            } else if (found == 1) {
                B[0] = px;
                B[1] = py;
            }
            ++found;
        }
    }
    const bool in1 = ray1 & 1, in2 = ray2 & 1;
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
            x2 = A[0];
            y2 = A[1];
        } else {
            x1 = A[0];
            y1 = A[1];
        }
        return true;
    }
    // Both ends outside: a segment that only touches the window (one
    // crossing) shows nothing.
    if (found < 2)
        return false;
    if (ray1 > 0) {
        x1 = B[0], y1 = B[1], x2 = A[0], y2 = A[1];
    } else {
        x1 = A[0], y1 = A[1], x2 = B[0], y2 = B[1];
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

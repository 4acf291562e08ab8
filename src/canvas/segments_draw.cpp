// Straight segments given in world coordinates: clipped to the view window
// in world coordinates first, then converted to pixels and drawn with their
// line types on the GDI or the Direct2D flavour of the canvas.

#include "canvas/segments_draw.h"

#include "canvas/tcadbox.h"
#include "kernel/numbers.h"
#include "kernel/geometry/segments.h"
#include "platform/shape_clipping.h"

#include <cmath>

namespace canvas {

bool SegmentWithinSquare(double x1, double y1, double dx, double dy, double lim, double& u0,
                         double& u1)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(dx) || !std::isfinite(dy))
        return false;
    double lo = 0, hi = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + lim, lim - x1, y1 + lim, lim - y1};
    if (!platform::ClipParameters(p, q, lo, hi))
        return false;
    u0 = lo;
    u1 = hi;
    return true;
}

} // namespace canvas

namespace {

// A point that is no number is drawn nowhere (the clipping would keep it and
// the pixel conversion turn it into 0).
// Where the segment's ends lie so far out that their pixels would not fit
// (the unclipped forms, the lines across the view), keeps the part within
// reach of the screen, in world coordinates so that its direction stays.
// False when no part is within reach, or the segment is no number.
bool KeepWithinPixelReach(const TcadBox& box, double& x1, double& y1, double& x2, double& y2)
{
    const double s = box.mm * box.Fbairitu;
    const double X1 = s * (x1 - box.left_x), Y1 = box.Height - s * (y1 - box.left_y);
    const double X2 = s * (x2 - box.left_x), Y2 = box.Height - s * (y2 - box.left_y);
    const double lim = canvas::kPixelReach;
    if (std::fabs(X1) <= lim && std::fabs(Y1) <= lim && std::fabs(X2) <= lim &&
        std::fabs(Y2) <= lim)
        return true; // (NaN fails these tests and is refused below)
    double u0 = 0, u1 = 0;
    if (!canvas::SegmentWithinSquare(X1, Y1, X2 - X1, Y2 - Y1, lim, u0, u1))
        return false;
    const double dx = x2 - x1, dy = y2 - y1;
    const double ox = x1, oy = y1;
    x1 = ox + u0 * dx;
    y1 = oy + u0 * dy;
    x2 = ox + u1 * dx;
    y2 = oy + u1 * dy;
    return true;
}

} // namespace

void TcadBox::SenTod(double x1, double y1, double x2, double y2, platform::GdiCanvas& _canvas)
{
    if (!KeepWithinPixelReach(*this, x1, y1, x2, y2))
        return;
    _canvas.MoveTo(WorldToPixelX(x1), WorldToPixelY(y1));
    _canvas.LineTo(WorldToPixelX(x2), WorldToPixelY(y2));
}

void TcadBox::SenTod2d(double x1, double y1, double x2, double y2,
                       platform::Direct2DCanvas& _canvas)
{
    if (!KeepWithinPixelReach(*this, x1, y1, x2, y2))
        return;
    _canvas.MoveTo(WorldToPixelX(x1), WorldToPixelY(y1));
    _canvas.LineTo(WorldToPixelX(x2), WorldToPixelY(y2));
}

void TcadBox::SenTos(double x1, double y1, double x2, double y2, uint8_t _typ,
                     platform::GdiCanvas& DrawCanvas)
{
    if (!AllFinite({x1, y1, x2, y2}))
        return;
    double ox1, oy1, ox2, oy2;
    if (!SegClipRect(x1, y1, x2, y2, left_x, left_y, Right_x, Right_y, ox1, oy1, ox2, oy2))
        return;
    SenTypeDraw(WorldToPixelX(ox1), WorldToPixelY(oy1), WorldToPixelX(ox2), WorldToPixelY(oy2),
                _typ, DrawCanvas);
}

void TcadBox::SenTos2(double x1, double y1, double x2, double y2, uint8_t _typ,
                      platform::GdiCanvas& DrawCanvas)
{
    // The visibility pre-test of the drawing: an end inside the view window
    // or a crossing of the segment with one of its edges.
    if (!SegCrossesRect(x1, y1, x2, y2, left_x, left_y, Right_x, Right_y))
        return;
    SenTos(x1, y1, x2, y2, _typ, DrawCanvas);
}

void TcadBox::SenTos2a(double x1, double y1, double x2, double y2, uint8_t typ)
{
    SenTos2(x1, y1, x2, y2, typ, FCanvas);
}

void TcadBox::SenTos2d(double x1, double y1, double x2, double y2, uint8_t typ,
                       platform::Direct2DCanvas& canvas)
{
    if (!AllFinite({x1, y1, x2, y2}))
        return;
    double ox1, oy1, ox2, oy2;
    if (!SegClipRect(x1, y1, x2, y2, left_x, left_y, Right_x, Right_y, ox1, oy1, ox2, oy2))
        return;
    SenTypeDraw2d(WorldToPixelX(ox1), WorldToPixelY(oy1), WorldToPixelX(ox2),
                  WorldToPixelY(oy2), typ, canvas);
}

void TcadBox::SenToss2dd(double x1, double y1, double x2, double y2, uint8_t _typ,
                         int32_t _width, TColor _color)
{
    if (!AllFinite({x1, y1, x2, y2}))
        return;
    const double dx = x2 - x1, dy = y2 - y1;
    const double w = Right_x - left_x, h = Right_y - left_y;
    struct EdgeLine {
        double px, py, ex, ey;
    };
    const EdgeLine lines[4] = {
        {left_x, left_y, w, 0}, {left_x, Right_y, w, 0}, {left_x, left_y, 0, h}, {Right_x, left_y, 0, h}};
    double ends[2][2];
    int found = 0;
    for (const EdgeLine& e : lines) {
        const double den = dx * e.ey - dy * e.ex;
        if (std::fabs(den) <= 1e-8)
            continue;
        const double t = ((e.px - x1) * e.ey - (e.py - y1) * e.ex) / den;
        ends[found][0] = x1 + dx * t;
        ends[found][1] = y1 + dy * t;
        if (++found == 2)
            break;
    }
    if (found == 2) {
        x1 = ends[0][0];
        y1 = ends[0][1];
        x2 = ends[1][0];
        y2 = ends[1][1];
    }
    // Nearly horizontal lines meet the bottom and top edge lines far away.
    if (!KeepWithinPixelReach(*this, x1, y1, x2, y2))
        return;

    if (!FDi2D_han) {
        FCanvas.Pen.Style = platform::psSolid;
        FCanvas.Pen.Color = _color;
        FCanvas.Pen.Width = _width;
        SenTypeDraw(WorldToPixelX(x1), WorldToPixelY(y1), WorldToPixelX(x2), WorldToPixelY(y2),
                    _typ, FCanvas);
        return;
    }
    Direct2DPass([&](platform::Direct2DCanvas& d2) {
        d2.Pen.Style = platform::psSolid;
        d2.Pen.Color = _color;
        d2.Pen.Width = _width;
        SenTypeDraw2d(WorldToPixelX(x1), WorldToPixelY(y1), WorldToPixelX(x2), WorldToPixelY(y2),
                      _typ, d2);
    });
}

bool TcadBox::Direct2DPass(const std::function<void(platform::Direct2DCanvas&)>& draw)
{
    if (!platform::Direct2DCanvas::Supported())
        return false;
    // Ended and freed however the drawing leaves (the destructor ends an
    // open pass).
    platform::Direct2DCanvas d2(FCanvas);
    d2.AntialiasMode = FDi2Dsai_han ? platform::amPerPrimitive : platform::amAliased;
    d2.BeginDraw();
    draw(d2);
    d2.EndDraw();
    return true;
}

void TcadBox::MoveTod(double x, double y)
{
    if (!AllFinite({x, y}))
        return;
    FCanvas.MoveTo(WorldToPixelX(x), WorldToPixelY(y));
}

void TcadBox::LineTod(double x, double y)
{
    if (!AllFinite({x, y}))
        return;
    FCanvas.LineTo(WorldToPixelX(x), WorldToPixelY(y));
}

void TcadBox::Textoutd(double X, double Y, const QString& text)
{
    if (!AllFinite({X, Y}))
        return;
    FCanvas.TextOut(WorldToPixelX(X), WorldToPixelY(Y), text);
}

#include "platform/gdi_canvas.h"

#include "platform/canvas_figure.h"
#include "platform/canvas_paint.h"
#include "platform/shape_clipping.h"
#include "platform/stroke_runs.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

double degrees(double rad)
{
    return rad * 180.0 / std::numbers::pi;
}

// The parameter of the ellipse point on the ray from the centre through
// (x, y), counter-clockwise on the screen.
double rayParameter(double cx, double cy, double rx, double ry, double x, double y)
{
    return std::atan2(-(y - cy) / ry, (x - cx) / rx);
}

struct Box {
    i64 l, t, r, b;
};

Box normalized(int x1, int y1, int x2, int y2)
{
    return Box{std::min<i64>(x1, x2), std::min<i64>(y1, y2), std::max<i64>(x1, x2),
               std::max<i64>(y1, y2)};
}

} // namespace

void GdiCanvas::ArcCurve(QPointF c, QPointF u, QPointF v, double t0, double t1,
                         const std::vector<double>& dashes)
{
    if (!painter_ || Pen.Style == psClear || !isFinite(c) || !isFinite(u) || !isFinite(v) ||
        !std::isfinite(t0) || !std::isfinite(t1))
        return;
    const Ctx* ctx = &gdiCtx(false);
    Ctx dashed;
    if (!dashes.empty()) {
        // The pattern counts in pen widths, a one-pixel pen's in pixels.
        dashed = *ctx;
        const double unit = std::max(1.0, dashed.pen.widthF());
        QList<qreal> pattern;
        for (const double d : dashes)
            pattern << std::max(d / unit, 1e-6);
        if (pattern.size() % 2)
            pattern << pattern.back();
        dashed.pen.setDashPattern(pattern);
        // The gaps show what lies beneath, as between marks.
        dashed.opaqueBg = false;
        ctx = &dashed;
    }
    if (!TakesCurves()) {
        CanvasFigure f;
        f.arc(c, u, v, t0, t1);
        paintOutline(*ctx, flatten(f, QRectF(0, 0, width_, height_)), false);
        return;
    }
    QPainterPath path;
    if (ArcCurvePath(path, c, u, v, t0, t1, safeRect(ctx->penWidth), dashes.empty()) == 0)
        return;
    if (joinsRun(*ctx, !dashes.empty())) {
        StrokeRun& r = runFor(ctx, 0);
        r.polylines.addPath(path);
        r.polylinePoints += path.elementCount();
        return;
    }
    paint(*ctx, path.controlPointRect(), [&](QPainter& p) { p.drawPath(path); });
}
void GdiCanvas::Polygon(const QPolygon& points)
{
    if (!painter_ || points.isEmpty())
        return;
    paintOutline(gdiCtx(true), QPolygonF(points), true);
}

void GdiCanvas::PolyPolygon(const std::vector<QPolygon>& polygons, bool winding)
{
    if (!painter_)
        return;
    const Ctx c = gdiCtx(true);
    const QRectF safe = safeRect(c.penWidth);
    // One path, so the fill rule sees every polygon at once; a polygon
    // reaching far off the surface is cut to it first, which keeps the
    // winding of every point on the surface.
    QPainterPath area;
    area.setFillRule(winding ? Qt::WindingFill : Qt::OddEvenFill);
    QRectF bounds;
    for (const QPolygon& poly : polygons) {
        if (poly.size() < 2)
            continue;
        QPolygonF figure(poly);
        if (!within(safe, figure.boundingRect()))
            figure = ClipPolygonToRect(figure, safe);
        if (figure.size() < 2)
            continue;
        area.addPolygon(figure);
        area.closeSubpath();
        bounds |= figure.boundingRect();
    }
    if (area.isEmpty())
        return;
    paint(c, bounds, [&](QPainter& p) { p.drawPath(area); });
}

void GdiCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (!painter_)
        return;
    const Box bx = normalized(x1, y1, x2, y2);
    if (bx.r - bx.l < 1 || bx.b - bx.t < 1)
        return;
    const bool pen = Pen.Style != psClear;
    // Inside: the pixels within the outline, or one pixel less than the
    // rectangle without a pen.
    if (Brush.Style == bsSolid) {
        i64 l = pen ? bx.l + 1 : bx.l, t = pen ? bx.t + 1 : bx.t;
        i64 r = bx.r - 1, b = bx.b - 1; // exclusive
        l = std::max<i64>(l, -1);
        t = std::max<i64>(t, -1);
        r = std::min<i64>(r, i64(width_) + 1);
        b = std::min<i64>(b, i64(height_) + 1);
        if (l < r && t < b) {
            Ctx c = gdiCtx(true);
            c.hasPen = false;
            const QRect inside(int(l), int(t), int(r - l), int(b - t));
            paint(c, QRectF(inside), [&](QPainter& p) { p.drawRect(inside); });
        }
    }
    if (!pen)
        return;
    const i64 r = bx.r - 1, b = bx.b - 1; // the outline's last column and row
    if (canRasterize(Pen)) {
        i64 pattern = 0;
        if (r == bx.l || b == bx.t) {
            // One pixel wide or high: a single run over the whole side.
            if (r == bx.l)
                rasterLine(Pen, bx.l, bx.t, bx.l, bx.b, pattern);
            else
                rasterLine(Pen, bx.l, bx.t, bx.r, bx.t, pattern);
            return;
        }
        rasterLine(Pen, bx.l, bx.t, r, bx.t, pattern);
        rasterLine(Pen, r, bx.t, r, b, pattern);
        rasterLine(Pen, r, b, bx.l, b, pattern);
        rasterLine(Pen, bx.l, b, bx.l, bx.t, pattern);
        return;
    }
    QPolygonF outline;
    outline << QPointF(bx.l, bx.t) << QPointF(r, bx.t) << QPointF(r, b) << QPointF(bx.l, b);
    paintOutline(gdiCtx(false), outline, true);
}

void GdiCanvas::FillRect(int x1, int y1, int x2, int y2)
{
    if (!painter_ || Brush.Style != bsSolid)
        return;
    const Box bx = normalized(x1, y1, x2, y2);
    const i64 l = std::max<i64>(bx.l, 0), t = std::max<i64>(bx.t, 0);
    const i64 r = std::min<i64>(bx.r, width_), b = std::min<i64>(bx.b, height_);
    if (l >= r || t >= b)
        return;
    Ctx c = gdiCtx(true);
    c.op = Ctx::Over;
    c.hasPen = false;
    const QRect area(int(l), int(t), int(r - l), int(b - t));
    paint(c, QRectF(area), [&](QPainter& p) { p.fillRect(area, c.brush); });
}

namespace {

// The ellipse of a GDI box, as Qt's rectangle (x1 .. x2 - 1).
QRectF ellipseRect(const Box& bx)
{
    return QRectF(double(bx.l), double(bx.t), double(bx.r - 1 - bx.l), double(bx.b - 1 - bx.t));
}

} // namespace

void GdiCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!painter_)
        return;
    const Box bx = normalized(x1, y1, x2, y2);
    if (bx.r - bx.l < 1 || bx.b - bx.t < 1)
        return;
    // (A box on the surface has its corner and size in the int range.)
    const bool onSurface = bx.l >= 0 && bx.t >= 0 && bx.r <= width_ && bx.b <= height_;
    const int w = int(bx.r - bx.l), h = int(bx.b - bx.t);
    const QPoint first(int(bx.l), int(bx.t));
    if (onSurface && layAgain(1, w, h, first))
        return;
    const Ctx& c = gdiCtx(true);
    const QRectF er = ellipseRect(bx);
    if (within(safeRect(c.penWidth), er)) {
        // The toolkit's own call for an ellipse of whole pixels keeps a
        // circle's box (sides a pixel apart at most: every circle of the
        // drawing) and is quick; a flatter one it walks several pixels past
        // its box on both ends, and past the clip with it. That one is a
        // path, as arcs and pies are, through the centres of the box's outer
        // pixels, made at the origin and moved by whole pixels, so that the
        // same box gives the same pixels wherever it lies (a kept XOR figure
        // is laid by that).
        const bool round = std::abs(w - h) <= 1;
        QPainterPath outline;
        if (!round)
            outline.addEllipse(QRectF(0.5, 0.5, w - 1, h - 1));
        const StampShape shape{1, 2, {int(bx.l), int(bx.t), int(bx.r), int(bx.b)}};
        if (stamps_)
            stamps_->laid = nullptr;
        paint(c, er, [&](QPainter& p) {
            if (round) {
                p.drawEllipse(QRect(first.x(), first.y(), w - 1, h - 1));
                return;
            }
            const QTransform before = p.transform();
            p.setTransform(QTransform::fromTranslate(first.x(), first.y()), true);
            p.drawPath(outline);
            p.setTransform(before);
        }, &shape);
        if (stamps_)
            stamps_->keepLaid(1, w, h, first, Pen, Brush);
        return;
    }
    CanvasFigure f;
    f.closed = true;
    f.arc(er.center(), QPointF(er.width() / 2, 0), QPointF(0, -er.height() / 2), 0,
          2 * std::numbers::pi);
    paintOutline(c, flatten(f, safeRect(c.penWidth)), true);
}

namespace {

struct ArcSpec {
    QRectF rect;
    double t0 = 0, span = 0; // radians, counter-clockwise on the screen
};

bool arcSpec(const Box& bx, int x3, int y3, int x4, int y4, ArcSpec& out)
{
    out.rect = ellipseRect(bx);
    const double rx = out.rect.width() / 2, ry = out.rect.height() / 2;
    if (!(rx > 0) || !(ry > 0))
        return false;
    const QPointF c = out.rect.center();
    out.t0 = rayParameter(c.x(), c.y(), rx, ry, x3, y3);
    const double t1 = rayParameter(c.x(), c.y(), rx, ry, x4, y4);
    out.span = t1 - out.t0;
    while (out.span <= 0)
        out.span += 2 * std::numbers::pi;
    return true;
}

} // namespace

void GdiCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (!painter_ || Pen.Style == psClear)
        return;
    ArcSpec a;
    if (!arcSpec(normalized(x1, y1, x2, y2), x3, y3, x4, y4, a))
        return;
    const Ctx c = gdiCtx(false);
    if (within(safeRect(c.penWidth), a.rect)) {
        QPainterPath path;
        path.arcMoveTo(a.rect, degrees(a.t0));
        path.arcTo(a.rect, degrees(a.t0), degrees(a.span));
        paint(c, a.rect, [&](QPainter& p) { p.drawPath(path); });
        return;
    }
    const QPointF ctr = a.rect.center();
    CanvasFigure f;
    f.arc(ctr, QPointF(a.rect.width() / 2, 0), QPointF(0, -a.rect.height() / 2), a.t0,
          a.t0 + a.span);
    paintOutline(c, flatten(f, safeRect(c.penWidth)), false);
}

void GdiCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (!painter_)
        return;
    ArcSpec a;
    if (!arcSpec(normalized(x1, y1, x2, y2), x3, y3, x4, y4, a))
        return;
    const Ctx c = gdiCtx(true);
    const QPointF ctr = a.rect.center();
    if (within(safeRect(c.penWidth), a.rect)) {
        QPainterPath path;
        path.moveTo(ctr);
        path.arcTo(a.rect, degrees(a.t0), degrees(a.span));
        path.closeSubpath();
        path.setFillRule(Qt::OddEvenFill);
        paint(c, a.rect, [&](QPainter& p) { p.drawPath(path); });
        return;
    }
    CanvasFigure f;
    f.closed = true;
    f.point(ctr);
    f.arc(ctr, QPointF(a.rect.width() / 2, 0), QPointF(0, -a.rect.height() / 2), a.t0,
          a.t0 + a.span);
    paintOutline(c, flatten(f, safeRect(c.penWidth)), true);
}

void GdiCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    if (!painter_)
        return;
    const Box bx = normalized(x1, y1, x2, y2);
    if (bx.r - bx.l < 1 || bx.b - bx.t < 1)
        return;
    const Ctx c = gdiCtx(true);
    const QRectF rr = ellipseRect(bx);
    const double ax = std::min(std::abs(double(x3)) / 2, rr.width() / 2);
    const double ay = std::min(std::abs(double(y3)) / 2, rr.height() / 2);
    if (within(safeRect(c.penWidth), rr)) {
        paint(c, rr, [&](QPainter& p) { p.drawRoundedRect(rr, ax, ay, Qt::AbsoluteSize); });
        return;
    }
    constexpr double q = std::numbers::pi / 2;
    const double L = rr.left(), T = rr.top(), R = rr.right(), B = rr.bottom();
    CanvasFigure f;
    f.closed = true;
    f.arc(QPointF(R - ax, T + ay), QPointF(ax, 0), QPointF(0, -ay), 0, q);
    f.arc(QPointF(L + ax, T + ay), QPointF(ax, 0), QPointF(0, -ay), q, 2 * q);
    f.arc(QPointF(L + ax, B - ay), QPointF(ax, 0), QPointF(0, -ay), 2 * q, 3 * q);
    f.arc(QPointF(R - ax, B - ay), QPointF(ax, 0), QPointF(0, -ay), 3 * q, 4 * q);
    paintOutline(c, flatten(f, safeRect(c.penWidth)), true);
}

} // namespace platform

#include "platform/gdi_canvas.h"

#include "platform/canvas_figure.h"
#include "platform/canvas_paint.h"
#include "platform/stroke_runs.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace platform {

// ---------------------------------------------------------------------------
// Direct2D pass

Direct2DCanvas::Direct2DCanvas(GdiCanvas& canvas)
    : Pen(canvas.Pen), Brush(canvas.Brush), Font(canvas.Font), canvas_(canvas)
{
}

Direct2DCanvas::~Direct2DCanvas()
{
    // (kept_ is destroyed here, where KeptCtx is complete.)
    if (drawing_)
        EndDraw();
}

void Direct2DCanvas::BeginDraw()
{
    if (drawing_)
        return;
    canvas_.Flush();
    drawing_ = true;
}

void Direct2DCanvas::EndDraw()
{
    if (!drawing_)
        return;
    drawing_ = false;
    // Leave the painter as the GDI calls expect it.
    canvas_.applied_.reset();
    if (canvas_.painter_) {
        canvas_.painter_->setTransform(QTransform());
        canvas_.painter_->setRenderHint(QPainter::Antialiasing, false);
        canvas_.painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

void Direct2DCanvas::SetTransform(const QTransform& transform)
{
    transform_ = transform;
    ++transformSet_;
}

namespace {
std::atomic<std::uint64_t> lastCtxStamp{0};
} // namespace

struct Direct2DCanvas::KeptCtx {
    bool valid = false;
    TPen pen;
    TBrush brush;
    TAntialiasMode antialias = amPerPrimitive;
    std::uint64_t transformSet = 0;
    GdiCanvas::Ctx ctx;
};

// The redraw draws figure after figure with the same tools: the set-up is
// built again only when a tool, the antialias mode or the transform changed.
const GdiCanvas::Ctx& Direct2DCanvas::ctx(bool withPen, bool withBrush)
{
    if (!kept_)
        kept_ = std::make_unique<std::array<KeptCtx, 4>>();
    KeptCtx& k = (*kept_)[(withPen ? 2 : 0) + (withBrush ? 1 : 0)];
    if (!k.valid || !(k.pen == Pen) || !(k.brush == Brush) || k.antialias != AntialiasMode ||
        k.transformSet != transformSet_) {
        k.ctx = buildCtx(withPen, withBrush);
        k.ctx.stamp.value = ++lastCtxStamp;
        k.pen = Pen;
        k.brush = Brush;
        k.antialias = AntialiasMode;
        k.transformSet = transformSet_;
        k.valid = true;
    }
    return k.ctx;
}

GdiCanvas::Ctx Direct2DCanvas::buildCtx(bool withPen, bool withBrush) const
{
    GdiCanvas::Ctx c;
    const bool gdiPlus = withBrush && IsGdiPlusBrush(Brush);
    const bool notXor = Pen.Mode == pmNotXor;
    const bool xorMode = (Pen.Mode == pmXor || notXor) && !gdiPlus;
    c.op = xorMode ? GdiCanvas::Ctx::Xor : GdiCanvas::Ctx::Over;
    c.antialias = !xorMode && AntialiasMode == amPerPrimitive;
    c.hasPen = withPen && Pen.Style != psClear;
    c.pen = notXor ? canvas_.qtPen(Inverted(Pen), true) : canvas_.qtPen(Pen, true);
    c.hasBrush = withBrush && Brush.Style != bsClear;
    c.brush = gdiPlus ? canvas_.qtFillBrush(Brush)
                      : canvas_.qtBrush(notXor ? Brush.Color ^ 0xFFFFFF : Brush.Color);
    c.opaqueBg = false;
    c.bg = QColor::fromRgb(TColorToRgb(Brush.Color));
    c.xf = transform_;
    const double det = std::abs(transform_.determinant());
    c.penWidth = std::clamp(Pen.Width, 1, kMaxPenWidth) * (std::isfinite(det) ? std::sqrt(det) : 1.0);
    if (!std::isfinite(c.penWidth))
        c.penWidth = kMaxPenWidth;
    c.penWidth = std::min(c.penWidth, double(kMaxPenWidth));
    return c;
}


template <class F>
void Direct2DCanvas::figure(const CanvasFigure& userFigure, bool withPen, bool withBrush,
                            F&& native)
{
    if (!drawing_ || !canvas_.painter_)
        return;
    const GdiCanvas::Ctx& c = ctx(withPen, withBrush);
    if (!c.hasPen && !c.hasBrush)
        return;
    // Mapped into a copy only when there is a transform: the redraw draws
    // every circle and point through here, untransformed.
    CanvasFigure mappedFigure;
    const bool untransformed = transform_.isIdentity();
    if (!untransformed)
        mappedFigure = userFigure.mapped(transform_);
    const CanvasFigure& dev = untransformed ? userFigure : mappedFigure;
    const QRectF b = dev.bounds();
    if (b.isNull() && dev.pieces.empty())
        return;
    if (!isFinite(b))
        return;
    const QRectF safe = canvas_.safeRect(c.penWidth);
    if (within(safe, b)) {
        canvas_.paint(c, b, native);
        return;
    }
    GdiCanvas::Ctx d = c;
    d.xf = QTransform();
    d.pen.setWidthF(c.penWidth);
    canvas_.paintOutline(d, flatten(dev, safe), dev.closed);
}

// Most figures of a redraw lie near the surface, untransformed: their bounds
// are known without building the figure, which is needed only to cut one
// reaching far beyond. Answers false where the figure must be built.
template <class F>
bool Direct2DCanvas::nearFigure(const QRectF& bounds, bool withPen, bool withBrush, F&& native)
{
    if (!transform_.isIdentity() || !isFinite(bounds))
        return false;
    if (!drawing_ || !canvas_.painter_)
        return true;
    const GdiCanvas::Ctx& c = ctx(withPen, withBrush);
    if (!c.hasPen && !c.hasBrush)
        return true;
    if (!within(canvas_.safeRect(c.penWidth), bounds))
        return false;
    canvas_.paint(c, bounds, native);
    return true;
}

namespace {

// The bounds CanvasFigure gives the polygon's vertices; false where one of
// them is not finite.
bool finiteBounds(const QPolygonF& points, QRectF& out)
{
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const QPointF& p : points) {
        if (!isFinite(p))
            return false;
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    }
    if (x0 > x1)
        return false;
    out = QRectF(QPointF(x0, y0), QPointF(x1, y1));
    return true;
}

// The bounds CanvasFigure gives the ellipse.
QRectF ellipseBounds(QPointF c, double rx, double ry)
{
    const double ex = std::abs(rx), ey = std::abs(ry);
    return QRectF(QPointF(c.x() - ex, c.y() - ey), QPointF(c.x() + ex, c.y() + ey));
}

CanvasFigure polyFigure(const QPolygonF& points, bool closed)
{
    CanvasFigure f;
    f.closed = closed;
    for (const QPointF& p : points)
        f.point(p);
    return f;
}

CanvasFigure rectFigure(const QRectF& r)
{
    return polyFigure(QPolygonF() << r.topLeft() << r.topRight() << r.bottomRight()
                                  << r.bottomLeft(),
                      true);
}

CanvasFigure ellipseFigure(QPointF c, double rx, double ry)
{
    CanvasFigure f;
    f.closed = true;
    f.arc(c, QPointF(rx, 0), QPointF(0, -ry), 0, 2 * std::numbers::pi);
    return f;
}

} // namespace

void Direct2DCanvas::MoveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
}

void Direct2DCanvas::LineTo(int x, int y)
{
    DrawLine(QPointF(penPos_), QPointF(x, y));
    penPos_ = QPoint(x, y);
}

void Direct2DCanvas::DrawLine(QPointF p0, QPointF p1)
{
    // A line from a point to itself shows nothing, as LineTo on the GDI
    // flavour (a flat-capped stroke of no length has no area).
    if (!drawing_ || Pen.Style == psClear || (p0.x() == p1.x() && p0.y() == p1.y()))
        return;
    const QPointF ends[2] = {p0, p1};
    if (directPieces(ends, 2))
        return;
    canvas_.strokeLineF(ctx(true, false), p0, p1);
}

namespace {

// Whether p is a whole pixel of a w x h surface; its coordinates in x, y.
bool wholePixelWithin(QPointF p, int w, int h, int& x, int& y)
{
    if (!(p.x() >= 0 && p.x() < w && p.y() >= 0 && p.y() < h))
        return false;
    x = int(p.x());
    y = int(p.y());
    return x == p.x() && y == p.y();
}

// The quotient in 16.16 fixed point, truncated toward zero.
int fixedQuotient(int a, int b)
{
    return int((std::int64_t(a) * 65536) / b);
}

// Where the painter's one-pixel stroker left off along a polyline: the last
// pixel it drew and the direction of that piece, by which it drops a pixel
// drawn twice at a joint or adds one where two pieces would not touch.
struct CosmeticJoint {
    enum { Down = 1, Up = 2, Right = 4, Left = 8 };
    int lastX = INT_MIN, lastY = INT_MIN;
    int lastDir = 0;
    bool lastAxisAligned = false;
};

int majorDirection(int x1, int y1, int x2, int y2)
{
    if (std::abs(x2 - x1) < std::abs(y2 - y1))
        return y1 > y2 ? CosmeticJoint::Up : CosmeticJoint::Down;
    return x1 > x2 ? CosmeticJoint::Left : CosmeticJoint::Right;
}

// The pixels the painter's one-pixel stroker gives an aliased, flat-capped
// piece between two whole pixels: the ends in 26.6 fixed point, a 16.16
// step along the major axis from the smaller end, the row or column of the
// larger end left out, and half a step of lead where the minor axis grows;
// then the joint with the piece before. A piece turning straight back on
// the one before is not handled (the stroker caps it).
template <class Plot>
void cosmeticPiecePixels(int X1, int Y1, int X2, int Y2, CosmeticJoint& joint, Plot&& plot)
{
    // a runs along the major axis, b across it.
    const bool steep = std::abs(X2 - X1) < std::abs(Y2 - Y1);
    const int dir = majorDirection(X1, Y1, X2, Y2);
    int a1 = (steep ? Y1 : X1) * 64, b1 = (steep ? X1 : Y1) * 64;
    int a2 = (steep ? Y2 : X2) * 64, b2 = (steep ? X2 : Y2) * 64;
    const bool swapped = a1 > a2;
    if (swapped) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    if (a1 == a2)
        return;
    const int inc = fixedQuotient(b2 - b1, a2 - a1);
    int a = (a1 + 32) >> 6;
    int end = (a2 + 32) >> 6;
    if (a == end)
        return;
    int b = b1 * 1024 + (((a * 64) + (inc > 0 ? 32 : 0) - a1) * inc >> 6);
    auto xy = [&](int major, int minor) {
        return steep ? QPoint(minor, major) : QPoint(major, minor);
    };
    QPoint first = xy(a, b >> 16);
    QPoint last = xy(end - 1, (b + (end - a - 1) * inc) >> 16);
    if (swapped)
        std::swap(first, last);
    const bool axisAligned = std::abs(inc) < (1 << 14);
    if (joint.lastX > INT_MIN) {
        const int dx = std::abs(joint.lastX - first.x()), dy = std::abs(joint.lastY - first.y());
        const int dMajor = steep ? dy : dx, dMinor = steep ? dx : dy;
        if (dx == 0 && dy == 0) {
            // The joint's pixel was drawn already.
            if (swapped) {
                --end;
            } else {
                ++a;
                b += inc;
            }
        } else if (joint.lastDir != dir &&
                   ((axisAligned && joint.lastAxisAligned && dx != 0 && dy != 0) || dx > 1 ||
                    dy > 1)) {
            // A corner the two pieces would leave open.
            if (swapped) {
                ++end;
            } else {
                --a;
                b -= inc;
            }
        } else if (joint.lastDir == dir && dMinor <= 1 && dMajor > 1) {
            // (A gap along the way on: not met where the joints are whole
            // pixels, kept as the stroker has it.)
            b += inc >> 1;
            const int lastMinor = swapped ? (b >> 16) : ((b + (end - a - 1) * inc) >> 16);
            last = steep ? QPoint(lastMinor, last.y()) : QPoint(last.x(), lastMinor);
        }
    }
    joint.lastDir = dir;
    joint.lastAxisAligned = axisAligned;
    do {
        const QPoint p = xy(a, b >> 16);
        plot(p.x(), p.y());
        b += inc;
    } while (++a < end);
    joint.lastX = last.x();
    joint.lastY = last.y();
}

} // namespace

// The redraw's lines and curves at this setting are most of what it draws:
// written as pixels they skip the painter's set-up and span blending for
// each one. Only where the painter's own pixels are known exactly: copy
// mode, no transform, no antialiasing, solid one-pixel pen, open pieces
// between whole pixels inside the surface (so the painter does not cut them
// first, which moves their steps), none of no length or turning straight
// back.
bool Direct2DCanvas::directPieces(const QPointF* points, qsizetype count)
{
    GdiCanvas& g = canvas_;
    if (!drawing_ || !g.directLines_ || !g.bits_ || !g.painter_ || AntialiasMode != amAliased ||
        Pen.Mode != pmCopy || Pen.Style != psSolid || Pen.Width > 1 || !transform_.isIdentity() ||
        g.image()->format() != QImage::Format_RGB32 || count < 2 ||
        points[0] == points[count - 1])
        return false;
    thread_local std::vector<QPoint> pixels;
    pixels.resize(std::size_t(count));
    int lastDir = 0;
    for (qsizetype i = 0; i < count; ++i) {
        int x, y;
        if (!wholePixelWithin(points[i], g.width_, g.height_, x, y))
            return false;
        pixels[std::size_t(i)] = QPoint(x, y);
        if (i == 0)
            continue;
        const QPoint from = pixels[std::size_t(i - 1)];
        if (from == QPoint(x, y))
            return false;
        const int dir = majorDirection(from.x(), from.y(), x, y);
        if ((dir | lastDir) == (CosmeticJoint::Up | CosmeticJoint::Down) ||
            (dir | lastDir) == (CosmeticJoint::Left | CosmeticJoint::Right))
            return false;
        lastDir = dir;
    }
    g.drawn();
    const std::uint32_t colour = (TColorToRgb(Pen.Color) & 0xFFFFFF) | 0xFF000000u;
    uchar* const bits = g.bits_;
    const qsizetype stride = g.bytesPerLine_;
    // The clip's band of a pixel's row, found again only when the row changes.
    int bandRow = INT_MIN;
    std::pair<const QRect*, const QRect*> band{};
    CosmeticJoint joint;
    for (qsizetype i = 0; i + 1 < count; ++i) {
        const QPoint p = pixels[std::size_t(i)], q = pixels[std::size_t(i + 1)];
        cosmeticPiecePixels(p.x(), p.y(), q.x(), q.y(), joint, [&](int x, int y) {
            if (y != bandRow) {
                bandRow = y;
                band = g.clipBands(y, y);
            }
            for (const QRect* r = band.first; r != band.second; ++r)
                if (r->left() <= x && x <= r->right()) {
                    reinterpret_cast<std::uint32_t*>(bits + y * stride)[x] = colour;
                    return;
                }
        });
    }
    return true;
}

void Direct2DCanvas::DrawGeometry(const QPolygonF& points, bool closed)
{
    if (points.size() < 2 || (!closed && directPieces(points.constData(), points.size())))
        return;
    auto native = [&](QPainter& p) {
        if (closed)
            p.drawPolygon(points);
        else
            p.drawPolyline(points);
    };
    QRectF b;
    if (finiteBounds(points, b) && nearFigure(b, true, false, native))
        return;
    figure(polyFigure(points, closed), true, false, native);
}

void Direct2DCanvas::FillGeometry(const QPolygonF& points)
{
    if (points.size() < 3)
        return;
    figure(polyFigure(points, true), false, true,
           [&](QPainter& p) { p.drawPolygon(points, Qt::OddEvenFill); });
}

void Direct2DCanvas::Polyline(const QPolygon& points)
{
    DrawGeometry(QPolygonF(points), false);
}

void Direct2DCanvas::Polygon(const QPolygon& points)
{
    if (points.size() < 2)
        return;
    const QPolygonF pts(points);
    figure(polyFigure(pts, true), true, true,
           [&](QPainter& p) { p.drawPolygon(pts, Qt::OddEvenFill); });
}

void Direct2DCanvas::DrawRectangle(const QRectF& rect)
{
    const QRectF r = rect.normalized();
    figure(rectFigure(r), true, false, [&](QPainter& p) { p.drawRect(r); });
}

void Direct2DCanvas::FillRectangle(const QRectF& rect)
{
    const QRectF r = rect.normalized();
    figure(rectFigure(r), false, true, [&](QPainter& p) { p.drawRect(r); });
}

void Direct2DCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const QRectF r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    figure(rectFigure(r), true, true, [&](QPainter& p) { p.drawRect(r); });
}

void Direct2DCanvas::ellipse(QPointF c, double rx, double ry, bool withPen, bool withBrush)
{
    auto native = [&](QPainter& p) { p.drawEllipse(c, rx, ry); };
    if (nearFigure(ellipseBounds(c, rx, ry), withPen, withBrush, native))
        return;
    figure(ellipseFigure(c, rx, ry), withPen, withBrush, native);
}

void Direct2DCanvas::DrawEllipse(QPointF center, double radiusX, double radiusY)
{
    ellipse(center, radiusX, radiusY, true, false);
}

void Direct2DCanvas::FillEllipse(QPointF center, double radiusX, double radiusY)
{
    ellipse(center, radiusX, radiusY, false, true);
}

void Direct2DCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const QRectF r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    ellipse(r.center(), r.width() / 2, r.height() / 2, true, true);
}

void Direct2DCanvas::TextOut(int x, int y, const QString& text)
{
    if (!drawing_)
        return;
    GdiCanvas::Ctx c = ctx(false, false);
    c.opaqueBg = Brush.Style == bsSolid;
    c.antialias = true;
    canvas_.drawTextAt(c, Font, x, y, text, transform_, false);
}

void Direct2DCanvas::StretchDraw(int x1, int y1, int x2, int y2, const QImage& image)
{
    if (!drawing_)
        return;
    canvas_.stretch(ctx(false, false),
                    QRectF(double(x1), double(y1), double(x2) - x1, double(y2) - y1), image,
                    transform_, true, false);
}

} // namespace platform

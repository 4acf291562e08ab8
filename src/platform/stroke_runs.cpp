#include "platform/stroke_runs.h"

#include "platform/truncation.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {

namespace {

// The standard cubic of a quarter of a unit circle (its inner control points
// 4/3 tan(θ/4) along the tangents from its ends) departs from the circle by
// at most this much; the cubic of an arc of θ below a quarter, by at most
// this times (θ / 90°)^6.
constexpr double kQuarterCubicError = 2.7253e-4;
// How far a printed curve may lie from the true one, in device pixels.
constexpr double kCurveTolerance = 0.02;
// A piece reaching out of the safe area is halved at most this often: what
// still reaches out then is far below a pixel long and beyond the page.
constexpr int kMaxHalvings = 48;

struct EllipticArc {
    QPointF c, u, v;
    QPointF at(double t) const { return c + u * std::cos(t) + v * std::sin(t); }
    QPointF tangent(double t) const { return v * std::cos(t) - u * std::sin(t); }
};

// The longest vector the ellipse's [u v] makes of a unit one: its greater
// semi-axis, what the departure of a cubic scales with.
double GreaterSemiAxis(QPointF u, QPointF v)
{
    const double s = u.x() * u.x() + u.y() * u.y() + v.x() * v.x() + v.y() * v.y();
    const double d = u.x() * v.y() - u.y() * v.x();
    return std::sqrt((s + std::sqrt(std::max(0.0, s * s - 4 * d * d))) / 2);
}

// The points the cut to whole pixels holds.
constexpr QRectF kWithinCut(QPointF(-2147483648.0, -2147483648.0),
                            QPointF(2147483647.0, 2147483647.0));

// A point of the curve on the page's grid: cut toward zero to its whole
// pixel by the cut the printer mapping cuts every other point of a printed
// figure by, so that an arc ends on the pixel a line ending there ends on.
// False where the cut holds no pixel. (A whole pixel also writes to a page
// as a short number, where a fraction takes nine digits.)
bool whole(QPointF p, QPointF& out)
{
    std::int32_t x = 0, y = 0;
    if (!TryTrunc32(p.x(), x) || !TryTrunc32(p.y(), y))
        return false;
    out = QPointF(x, y);
    return true;
}

struct CurveBuilder {
    const EllipticArc& arc;
    const QRectF& safe;
    QPainterPath& path;
    bool open = false; // the path's last piece ends where the next begins
    int subpaths = 0;
    qsizetype pieces = 0;

    void add(double t0, double t1, int halvings)
    {
        const double k = 4.0 / 3.0 * std::tan((t1 - t0) / 4);
        const QPointF p0 = arc.at(t0), p3 = arc.at(t1);
        const QPointF p1 = p0 + arc.tangent(t0) * k, p2 = p3 - arc.tangent(t1) * k;
        QPointF q0, q1, q2, q3;
        if (safe.contains(p0) && safe.contains(p1) && safe.contains(p2) && safe.contains(p3) &&
            whole(p0, q0) && whole(p1, q1) && whole(p2, q2) && whole(p3, q3)) {
            if (!open) {
                path.moveTo(q0);
                ++subpaths;
                open = true;
            } else if (q0 == q1 && q1 == q2 && q2 == q3) {
                return; // within the pixel the curve stands at
            }
            path.cubicTo(q1, q2, q3);
            ++pieces;
            return;
        }
        // The curve lies within its control points' hull.
        const double x0 = std::min({p0.x(), p1.x(), p2.x(), p3.x()});
        const double x1 = std::max({p0.x(), p1.x(), p2.x(), p3.x()});
        const double y0 = std::min({p0.y(), p1.y(), p2.y(), p3.y()});
        const double y1 = std::max({p0.y(), p1.y(), p2.y(), p3.y()});
        if (x1 < safe.left() || x0 > safe.right() || y1 < safe.top() || y0 > safe.bottom() ||
            halvings >= kMaxHalvings) {
            open = false;
            return;
        }
        const double tm = (t0 + t1) / 2;
        add(t0, tm, halvings + 1);
        add(tm, t1, halvings + 1);
    }
};

} // namespace

qsizetype ArcCurvePath(QPainterPath& path, QPointF c, QPointF u, QPointF v, double t0,
                       double t1, const QRectF& safe, bool closeWhole)
{
    double span = t1 - t0;
    const double turn = 2 * std::numbers::pi;
    const bool whole = std::abs(span) >= turn;
    if (whole)
        span = std::copysign(turn, span);
    if (!(span != 0) || !std::isfinite(span))
        return 0;
    const EllipticArc arc{c, u, v};
    const double R = GreaterSemiAxis(u, v);
    const double quarter = std::numbers::pi / 2;
    const double most = R * kQuarterCubicError > kCurveTolerance
                            ? quarter * std::pow(kCurveTolerance / (R * kQuarterCubicError), 1.0 / 6)
                            : quarter;
    if (!(most > 0))
        return 0;
    const int n = int(std::ceil(std::abs(span) / most));
    // What lies beyond the cut's range is beyond any page: left out as what
    // lies beyond the safe area is.
    const QRectF held = safe & kWithinCut;
    CurveBuilder b{arc, held, path};
    for (int i = 0; i < n; ++i) {
        const double a = t0 + span * i / n;
        const double e = i + 1 == n ? t0 + span : t0 + span * (i + 1) / n;
        b.add(a, e, 0);
    }
    if (closeWhole && whole && b.subpaths == 1 && b.open)
        path.closeSubpath();
    return b.pieces;
}

void GdiCanvas::SetStrokeRunsEnabled(bool on)
{
    if (!on)
        flushRun();
    strokeRuns_ = on;
}

void GdiCanvas::Flush() { flushRun(); }

bool GdiCanvas::TakesCurves() const
{
    // A printer, or a PDF document written on its own.
    return device_ && painter_ &&
           (device_->devType() == QInternal::Printer ||
            (painter_->paintEngine() && painter_->paintEngine()->type() == QPaintEngine::Pdf));
}

bool GdiCanvas::joinsRun(const Ctx& ctx, bool dashedCurve) const
{
    // A page starts a pen's dash pattern again at every subpath: curves of
    // one pattern go together, where lines of the one-pixel dashed pens
    // would not dash as they do one by one.
    return runsOn() && ctx.op == Ctx::Over && ctx.hasPen && !ctx.hasBrush &&
           (ctx.pen.style() == Qt::SolidLine || dashedCurve);
}

GdiCanvas::StrokeRun& GdiCanvas::runFor(const Ctx* ctx, QRgb color)
{
    if (!run_)
        run_ = std::make_unique<StrokeRun>();
    StrokeRun& r = *run_;
    const bool fits = ctx ? (!r.strokes || r.ctx.sameSetup(*ctx)) &&
                                (!r.pixels || r.color == ctx->pen.color().rgb())
                          : (!r.pixels || r.color == color) &&
                                (!r.strokes || r.ctx.pen.color().rgb() == color);
    if (!fits || r.pieces() >= StrokeRun::kMaxPieces)
        flushRun();
    if (ctx && !r.strokes) {
        r.strokes = true;
        r.ctx = *ctx;
    }
    if (!ctx && !r.pixels) {
        r.pixels = true;
        r.color = color;
    }
    drawn();
    return r;
}

void GdiCanvas::flushRun()
{
    if (!run_ || (!run_->strokes && !run_->pixels))
        return;
    StrokeRun& r = *run_;
    if (painter_) {
        QPainter& p = *painter_;
        // Pixels and strokes of a run share their colour: which lies over
        // which makes no difference.
        if (r.pixels && !r.cells.empty()) {
            Ctx fill;
            fill.hasBrush = true;
            fill.brush = QBrush(QColor::fromRgb(r.color));
            applyQt(p, fill, QPoint());
            p.drawRects(r.cells.data(), int(r.cells.size()));
        }
        if (r.strokes) {
            applyQt(p, r.ctx, QPoint());
            if (!r.lines.empty())
                p.drawLines(r.lines.data(), int(r.lines.size()));
            if (!r.dots.empty())
                p.drawPoints(r.dots.data(), int(r.dots.size()));
            if (r.polylinePoints > 0)
                p.drawPath(r.polylines);
        }
    }
    r.strokes = r.pixels = false;
    r.lines.clear();
    r.dots.clear();
    r.cells.clear();
    r.polylines.clear();
    r.polylinePoints = 0;
}

void GdiCanvas::StrokeRun::addPolyline(const QPolygon& points)
{
    // A corner that lies on the straight way from the point before it to
    // the next one, and a point repeated, change nothing of the stroke: a
    // fine curve across few pixels has many of them.
    QPoint last = points[0], before = last;
    bool turned = false; // `before` is a corner the stroke came from
    polylines.moveTo(last);
    qsizetype kept = 1;
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPoint q = points[i];
        if (q == last)
            continue;
        const std::int64_t ax = std::int64_t(last.x()) - before.x();
        const std::int64_t ay = std::int64_t(last.y()) - before.y();
        const std::int64_t bx = std::int64_t(q.x()) - last.x(), by = std::int64_t(q.y()) - last.y();
        if (turned && ax * by == ay * bx && ax * bx + ay * by > 0) {
            // `last` lies on the way from `before` to q: it moves on.
            polylines.setElementPositionAt(polylines.elementCount() - 1, q.x(), q.y());
        } else {
            polylines.lineTo(q);
            ++kept;
            before = last;
            turned = true;
        }
        last = q;
    }
    if (kept == 1)
        polylines.lineTo(last); // every point the same: the stroke of no length
    polylinePoints += kept;
}

void GdiCanvas::StrokeRun::addPixel(int x, int y)
{
    // A curve marked pixel by pixel meets its pixels several times over and
    // steps to the next one beside, above or below it: such pixels join the
    // cell before them, which covers the same pixels.
    if (!cells.empty()) {
        QRectF& last = cells.back();
        const QRectF here(x, y, 1, 1);
        if (last.contains(here))
            return;
        if (last.height() == 1 && last.top() == y) {
            if (last.right() == x) {
                last.setRight(x + 1);
                return;
            }
            if (last.left() == x + 1) {
                last.setLeft(x);
                return;
            }
        }
        if (last.width() == 1 && last.left() == x) {
            if (last.bottom() == y) {
                last.setBottom(y + 1);
                return;
            }
            if (last.top() == y + 1) {
                last.setTop(y);
                return;
            }
        }
    }
    cells.emplace_back(x, y, 1, 1);
}

} // namespace platform

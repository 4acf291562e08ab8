#include "platform/gdi_canvas.h"

#include "platform/canvas_figure.h"
#include "platform/canvas_paint.h"
#include "platform/stroke_runs.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

// ---------------------------------------------------------------------------
// One-pixel lines on an image, pixel by pixel, as the GDI draws them: the
// end pixel is left out in whichever direction the line runs, the pixels are
// the same however far away the ends lie, and only the visible ones are
// visited.

namespace {

i128 ceilDiv(i128 a, i128 b) // b > 0
{
    i128 q = a / b;
    if (a % b != 0 && a > 0)
        ++q;
    return q;
}

// The surface bits a one-pixel stroke of colour `c` writes in pen mode
// `mode` (NOT-XOR is XOR with the inverted colour), and whether they combine
// with the surface or replace it.
std::uint32_t RasterBits(TColor c, TPenMode mode)
{
    return (TColorToRgb(c) & 0xFFFFFF) ^ (mode == pmNotXor ? 0xFFFFFFu : 0u);
}
bool RasterCombines(TPenMode mode) { return mode == pmXor || mode == pmNotXor; }

} // namespace

// A solid line whose ends lie in the one clip rectangle has every pixel in it
// (they lie between the ends on both axes): the same steps as rasterLine's
// without cutting the run to the rectangle. Previews are thousands of these.
bool GdiCanvas::solidLineInside(i64 x1, i64 y1, i64 x2, i64 y2) const
{
    if (clipRects_.size() != 1)
        return false;
    const QRect& r = clipRects_.front();
    return std::min(x1, x2) >= r.left() && std::max(x1, x2) <= r.right() &&
           std::min(y1, y2) >= r.top() && std::max(y1, y2) <= r.bottom();
}

std::pair<const QRect*, const QRect*> GdiCanvas::clipBands(i64 top, i64 bottom) const
{
    const QRect* const begin = clipRects_.data();
    const QRect* const end = begin + clipRects_.size();
    const QRect* first =
        std::partition_point(begin, end, [&](const QRect& r) { return r.bottom() < top; });
    const QRect* last =
        std::partition_point(first, end, [&](const QRect& r) { return r.top() <= bottom; });
    return {first, last};
}

// (The caller counts the drawing.)
void GdiCanvas::stepSolidLine(i64 x1, i64 y1, i64 x2, i64 y2, std::uint32_t color, bool xorMode)
{
    const i64 dx = x2 - x1, dy = y2 - y1;
    const i64 adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const i64 n = xMajor ? adx : ady; // pixels, the end one left out
    const qsizetype sa = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const qsizetype sb = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const qsizetype stepA = xMajor ? sa : sa * bytesPerLine_ / 4;
    const qsizetype stepB = xMajor ? sb * bytesPerLine_ / 4 : sb;
    const i64 da = n, db = xMajor ? ady : adx;
    auto* px = reinterpret_cast<std::uint32_t*>(bits_ + y1 * bytesPerLine_) + x1;
    i64 rem = da;
    for (i64 i = 0; i < n; ++i) {
        *px = xorMode ? ((*px ^ color) | 0xFF000000u) : (color | 0xFF000000u);
        px += stepA;
        rem += 2 * db;
        if (rem >= 2 * da) {
            rem -= 2 * da;
            px += stepB;
        }
    }
}

bool GdiCanvas::canRasterize(const TPen& pen) const
{
    return bits_ && pen.Style != psClear && pen.Width <= 1;
}

bool GdiCanvas::rasterLine(const TPen& pen, i64 x1, i64 y1, i64 x2, i64 y2, i64& patternPos)
{
    const i64 dx = x2 - x1, dy = y2 - y1;
    const i64 adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const i64 n = xMajor ? adx : ady; // pixels, the end one left out
    const i64 start = patternPos;
    patternPos += n;
    if (n == 0)
        return true;
    drawn();
    // Along the major axis: a = a1 + sa * i; across: b = b1 + sb * q(i),
    // q(i) = floor((2 i db + da) / (2 da)).
    const i64 a1 = xMajor ? x1 : y1, b1 = xMajor ? y1 : x1;
    const i64 sa = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const i64 sb = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const i64 da = n, db = xMajor ? ady : adx;

    const std::uint32_t color = RasterBits(pen.Color, pen.Mode);
    const std::uint32_t bg = RasterBits(Brush.Color, pen.Mode);
    const bool opaque = Brush.Style == bsSolid;
    const bool xorMode = RasterCombines(pen.Mode);
    int on = 0, period = 0;
    if (pen.Style == psDash) {
        on = kDashOn;
        period = kDashOn + kDashOff;
    } else if (pen.Style == psDot) {
        on = kDotOn;
        period = kDotOn + kDotOff;
    }

    if (!period && solidLineInside(x1, y1, x2, y2)) {
        stepSolidLine(x1, y1, x2, y2, color, xorMode);
        return true;
    }

    // Only the bands between the line's top and bottom rows, and a rectangle
    // the line's box misses passed over before any arithmetic: a repaint
    // clipped to a region of many pieces costs about what one of few does.
    const i64 left = std::min(x1, x2), right = std::max(x1, x2);
    const auto [first, last] = clipBands(std::min(y1, y2), std::max(y1, y2));
    for (const QRect* it = first; it != last; ++it) {
        const QRect& r = *it;
        if (r.right() < left || r.left() > right)
            continue;
        const i64 aLo = xMajor ? r.left() : r.top(), aHi = xMajor ? r.right() : r.bottom();
        const i64 bLo = xMajor ? r.top() : r.left(), bHi = xMajor ? r.bottom() : r.right();
        i128 lo = 0, hi = n - 1;
        if (sa > 0) {
            lo = std::max<i128>(lo, i128(aLo) - a1);
            hi = std::min<i128>(hi, i128(aHi) - a1);
        } else {
            lo = std::max<i128>(lo, i128(a1) - aHi);
            hi = std::min<i128>(hi, i128(a1) - aLo);
        }
        const i128 kLo = sb > 0 ? i128(bLo) - b1 : i128(b1) - bHi;
        const i128 kHi = sb > 0 ? i128(bHi) - b1 : i128(b1) - bLo;
        if (db == 0) {
            if (kLo > 0 || kHi < 0)
                continue;
        } else {
            lo = std::max<i128>(lo, ceilDiv((2 * kLo - 1) * da, 2 * i128(db)));
            hi = std::min<i128>(hi, ceilDiv((2 * kHi + 1) * da, 2 * i128(db)) - 1);
        }
        if (lo > hi)
            continue;
        const i128 num = 2 * lo * db + da;
        i64 q = i64(num / (2 * i128(da)));
        i64 rem = i64(num % (2 * i128(da)));
        for (i64 i = i64(lo); i <= i64(hi); ++i) {
            const i64 a = a1 + sa * i, b = b1 + sb * q;
            const int x = int(xMajor ? a : b), y = int(xMajor ? b : a);
            bool draw = true, useBg = false;
            if (period) {
                const i64 pos = ((start + i) % period + period) % period;
                if (pos >= on) {
                    draw = opaque;
                    useBg = true;
                }
            }
            if (draw) {
                auto* px = reinterpret_cast<std::uint32_t*>(bits_ + y * bytesPerLine_) + x;
                const std::uint32_t c = useBg ? bg : color;
                *px = xorMode ? ((*px ^ c) | 0xFF000000u) : (c | 0xFF000000u);
            }
            rem += 2 * db;
            if (rem >= 2 * da) {
                rem -= 2 * da;
                ++q;
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------------------

void GdiCanvas::strokeLineF(const Ctx& ctx, QPointF a, QPointF b)
{
    const bool identity = ctx.xf.isIdentity();
    const QPointF da = identity ? a : ctx.xf.map(a), db = identity ? b : ctx.xf.map(b);
    if (!isFinite(da) || !isFinite(db))
        return;
    const QRectF safe = safeRect(ctx.penWidth);
    if (containsFinite(safe, da) && containsFinite(safe, db)) {
        if (joinsRun(ctx)) {
            runFor(&ctx, 0).lines.emplace_back(a, b);
            return;
        }
        const bool whole = identity && a.x() == std::floor(a.x()) && a.y() == std::floor(a.y()) &&
                           b.x() == std::floor(b.x()) && b.y() == std::floor(b.y());
        const auto draw = [&](QPainter& p) { p.drawLine(QLineF(a, b)); };
        if (whole) {
            // Whole pixels: the normalised box of the two ends, exactly.
            const QRectF bounds(std::min(a.x(), b.x()), std::min(a.y(), b.y()),
                                std::fabs(b.x() - a.x()), std::fabs(b.y() - a.y()));
            const StampShape line{2, 2, {int(a.x()), int(a.y()), int(b.x()), int(b.y())}};
            paint(ctx, bounds, draw, &line);
        } else {
            paint(ctx, QRectF(da, db).normalized(), draw);
        }
        return;
    }
    // Far away: clipped in device space, where the pen keeps its width as
    // the transform would have scaled it.
    Ctx d = ctx;
    if (!ctx.xf.isIdentity() && !d.pen.isCosmetic())
        d.pen.setWidthF(ctx.penWidth);
    paintOutline(d, QPolygonF() << da << db, false);
}

void GdiCanvas::LineTo(int x, int y)
{
    // The solid one-pixel line inside the one clip rectangle, a preview's
    // tick, with its colour worked out once while the pen's colour and mode
    // stay: what rasterLine would draw.
    if (bits_ && painter_ && Pen.Style == psSolid && Pen.Width <= 1 &&
        solidLineInside(penPos_.x(), penPos_.y(), x, y)) {
        if (!solidPen_.valid || solidPen_.color != Pen.Color || solidPen_.mode != Pen.Mode)
            solidPen_ = {true, Pen.Color, Pen.Mode, RasterBits(Pen.Color, Pen.Mode),
                         RasterCombines(Pen.Mode)};
        if (penPos_ != QPoint(x, y)) {
            drawn();
            stepSolidLine(penPos_.x(), penPos_.y(), x, y, solidPen_.bits, solidPen_.combine);
        }
        penPos_ = QPoint(x, y);
        return;
    }
    if (painter_ && Pen.Style != psClear && Pen.Width > 1 && penPos_ == QPoint(x, y)) {
        // A stroke of no length with a wide pen leaves one round dot of the
        // pen, as the GDI's round ends do. (A point of the round-capped pen
        // is that dot, and keeps a printer's page small where dashes are
        // made of thousands of them.)
        const double r = std::min(Pen.Width, kMaxPenWidth) / 2.0;
        const Ctx& c = gdiCtx(false);
        const QPointF centre(x, y);
        const QRectF bounds(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        const StampShape dot{3, 1, {x, y}};
        if (!safeRect(c.penWidth).contains(bounds))
            return;
        if (joinsRun(c)) {
            runFor(&c, 0).dots.push_back(centre);
            return;
        }
        paint(c, bounds, [&](QPainter& p) { p.drawPoint(centre); }, &dot);
        return;
    }
    if (painter_ && Pen.Style != psClear) {
        if (canRasterize(Pen)) {
            i64 pattern = 0;
            rasterLine(Pen, penPos_.x(), penPos_.y(), x, y, pattern);
        } else {
            // (A run a kept figure can have is well inside the int range.)
            const i64 dx = i64(x) - penPos_.x(), dy = i64(y) - penPos_.y();
            const bool shortRun = std::abs(dx) <= 1 << 16 && std::abs(dy) <= 1 << 16;
            if (!(shortRun && layAgain(2, int(dx), int(dy), penPos_))) {
                if (stamps_)
                    stamps_->laid = nullptr;
                strokeLineF(gdiCtx(false), QPointF(penPos_), QPointF(x, y));
                if (stamps_ && shortRun)
                    stamps_->keepLaid(2, int(dx), int(dy), penPos_, Pen, Brush);
            }
        }
    }
    penPos_ = QPoint(x, y);
}

bool GdiCanvas::layAgain(std::uint8_t kind, int dx, int dy, QPoint first)
{
    if (!stamps_ || !xorStamps_ || !bits_ || clipOn_)
        return false;
    const XorStamps::Laid* l = stamps_->again(kind, dx, dy, Pen, Brush);
    if (!l)
        return false;
    // Laid only where the figure's drawing would lay it: whole on the
    // surface.
    const i64 left = i64(first.x()) + l->area.left(), top = i64(first.y()) + l->area.top();
    if (left < 0 || top < 0 || left + l->area.width() > width_ ||
        top + l->area.height() > height_)
        return false;
    drawn();
    l->stamp->lay(bits_ + top * bytesPerLine_ + qsizetype(left) * 4, bytesPerLine_);
    return true;
}

void GdiCanvas::Polyline(const QPolygon& points)
{
    if (!painter_ || points.size() < 2 || Pen.Style == psClear)
        return;
    if (canRasterize(Pen)) {
        i64 pattern = 0;
        for (qsizetype i = 0; i + 1 < points.size(); ++i)
            rasterLine(Pen, points[i].x(), points[i].y(), points[i + 1].x(), points[i + 1].y(),
                       pattern);
        return;
    }
    const Ctx& c = gdiCtx(false);
    if (joinsRun(c) && c.xf.isIdentity() && within(safeRect(c.penWidth), BoundsOf(points))) {
        runFor(&c, 0).addPolyline(points);
        return;
    }
    paintOutline(c, QPolygonF(points), false);
}

QRectF GdiCanvas::BoundsOf(const QPolygon& points)
{
    // In doubles: the polygon's own rectangle overflows its width for
    // points far apart.
    if (points.isEmpty())
        return {};
    int x0 = points[0].x(), x1 = x0, y0 = points[0].y(), y1 = y0;
    for (const QPoint& p : points) {
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

} // namespace platform

/*
 * Pictures go through stretch(), which StretchDraw feeds directly and PlgDraw with a turn and
 * shear; it cuts them to the part that can reach the surface and leaves the drawing to paint().
 * Pixel reads and flood fills work on the 32-bit rows at bits_ and test bounds and clip
 * themselves. Without bits_, GetPixel answers CLR_INVALID, FloodFill does nothing, and SetPixel
 * falls back to a pixel run or the painter.
 */
#include "platform/gdi_canvas.h"

#include "platform/canvas_figure.h"
#include "platform/canvas_paint.h"
#include "platform/stroke_runs.h"

#include <QPainter>

#include <cmath>
#include <cstddef>
#include <vector>

namespace platform {

// ---------------------------------------------------------------------------
// Pictures

void GdiCanvas::stretch(const Ctx& ctx0, QRectF target, const QImage& image0,
                        const QTransform& xf, bool smooth, bool andMode)
{
    // Zero sides would divide by zero in the scale below; negative ones pass, since they ask for a
    // mirrored picture.
    if (!painter_ || image0.isNull() || !isFinite(target) || target.width() == 0 ||
        target.height() == 0)
        return;
    // Read before normalized() makes both sides positive and the signs are lost.
    const bool mirrorX = target.width() < 0, mirrorY = target.height() < 0;
    target = target.normalized();
    bool invertible = false;
    const QTransform inv = xf.inverted(&invertible);
    if (!invertible)
        return;
    const QRectF safe = safeRect(0);
    // The part of the target that can reach the surface, in user space.
    const QRectF visible = inv.mapRect(safe) & target;
    if (visible.isEmpty() || !isFinite(visible))
        return;
    // Picture pixels per user unit: a picture 100 wide on a target 200 wide gives kx 0.5, so a
    // visible part starting 40 units in reads from picture column 20.
    const double kx = image0.width() / target.width(), ky = image0.height() / target.height();
    QRectF src((visible.left() - target.left()) * kx, (visible.top() - target.top()) * ky,
               visible.width() * kx, visible.height() * ky);
    // src is measured from the normalized target's top left, so the picture itself must be flipped
    // to match.
    const QImage image = (mirrorX || mirrorY) ? image0.mirrored(mirrorX, mirrorY) : image0;
    Ctx ctx = ctx0;
    ctx.op = andMode ? Ctx::And : Ctx::Over;
    ctx.smooth = smooth;
    ctx.hasPen = false;
    ctx.hasBrush = false;
    ctx.xf = xf;
    // The bounds are given after xf, but the lambda draws in user space.
    paint(ctx, xf.mapRect(visible), [&](QPainter& p) { p.drawImage(visible, image, src); });
}

void GdiCanvas::StretchDraw(int x1, int y1, int x2, int y2, const QImage& image)
{
    Ctx c = gdiCtx(false);
    // Widened to double before subtracting, so corners far apart can't overflow an int.
    stretch(c, QRectF(double(x1), double(y1), double(x2) - x1, double(y2) - y1), image,
            QTransform(), false, CopyMode == cmSrcAnd);
}

void GdiCanvas::PlgDraw(QPoint a, QPoint b, QPoint c, const QImage& image)
{
    // Upright case: b right or left of a, c below or above it; a negative side mirrors.
    if (b.y() == a.y() && c.x() == a.x()) {
        StretchDraw(a.x(), a.y(), b.x(), c.y(), image);
        return;
    }
    // The picture upright on its side lengths, carried onto the page by a
    // turn and shear from a: whole pixels stay whole at the quarter turns.
    const double ux = double(b.x()) - a.x(), uy = double(b.y()) - a.y();
    const double vx = double(c.x()) - a.x(), vy = double(c.y()) - a.y();
    const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    if (lu == 0 || lv == 0)
        return;
    // Maps (lu, 0) to b and (0, lv) to c. With a (10,10), b (10,30), c (0,10) the sides are 20 and
    // 10, and (20, 0) lands on (10, 30). If a, b and c lie on one line the matrix has no inverse
    // and stretch() draws nothing.
    const QTransform xf(ux / lu, uy / lu, vx / lv, vy / lv, a.x(), a.y());
    stretch(gdiCtx(false), QRectF(0, 0, lu, lv), image, xf, false, CopyMode == cmSrcAnd);
}

// ---------------------------------------------------------------------------
// Pixels

TColor GdiCanvas::GetPixel(int x, int y) const
{
    if (!bits_ || x < 0 || y < 0 || x >= width_ || y >= height_)
        return CLR_INVALID;
    if (clipOn_ && !clip_.contains(QPoint(x, y)))
        return CLR_INVALID;
    // The row offset is in bytes, so it is added before the cast; x then counts whole pixels.
    const auto* px = reinterpret_cast<const std::uint32_t*>(bits_ + y * bytesPerLine_) + x;
    return RgbToTColor(*px);
}

void GdiCanvas::SetPixel(int x, int y, TColor color)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    if (!bits_) {
        if (!painter_)
            return;
        if (runsOn()) {
            runFor(nullptr, QColor::fromRgb(TColorToRgb(color)).rgb()).addPixel(x, y);
            return;
        }
        Ctx c = gdiCtx(false);
        c.op = Ctx::Over;
        c.hasPen = false;
        c.hasBrush = false;
        const QRectF px(x, y, 1, 1);
        paint(c, px, [&](QPainter& p) { p.fillRect(px, QColor::fromRgb(TColorToRgb(color))); });
        return;
    }
    if (clipOn_ && !clip_.contains(QPoint(x, y)))
        return;
    drawn();
    auto* px = reinterpret_cast<std::uint32_t*>(bits_ + y * bytesPerLine_) + x;
    *px = TColorToRgb(color) | 0xFF000000u;
}

void GdiCanvas::FloodFill(int x, int y, TColor color, TFillStyle style)
{
    if (!bits_ || Brush.Style != bsSolid || x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    const std::vector<QRect>& rects = clipRects_;
    auto inClip = [&](int px, int py) {
        for (const QRect& r : rects)
            if (r.contains(px, py))
                return true;
        return false;
    };
    // Colours are compared without their top byte, while filled pixels are written with it set.
    const std::uint32_t ref = TColorToRgb(color) & 0xFFFFFF;
    const std::uint32_t fill = TColorToRgb(Brush.Color) | 0xFF000000u;
    auto at = [&](int px, int py) -> std::uint32_t& {
        return reinterpret_cast<std::uint32_t*>(bits_ + py * bytesPerLine_)[px];
    };
    // Filled pixels can still pass the colour test, as when the brush has the colour being
    // replaced; without these marks the fill would never end.
    std::vector<std::uint8_t> seen(std::size_t(width_) * std::size_t(height_), 0);
    auto fillable = [&](int px, int py) {
        if (seen[std::size_t(py) * width_ + px] || !inClip(px, py))
            return false;
        const std::uint32_t c = at(px, py) & 0xFFFFFF;
        // fsSurface spreads over pixels of the given colour; otherwise the fill spreads until it
        // meets that colour.
        return style == fsSurface ? c == ref : c != ref;
    };
    if (!fillable(x, y))
        return;
    drawn();
    std::vector<QPoint> stack{QPoint(x, y)};
    while (!stack.empty()) {
        const QPoint s = stack.back();
        stack.pop_back();
        // A seed may have been filled since it was pushed, by a span reached another way.
        if (!fillable(s.x(), s.y()))
            continue;
        int l = s.x(), r = s.x();
        while (l > 0 && fillable(l - 1, s.y()))
            --l;
        while (r + 1 < width_ && fillable(r + 1, s.y()))
            ++r;
        for (int i = l; i <= r; ++i) {
            seen[std::size_t(s.y()) * width_ + i] = 1;
            at(i, s.y()) = fill;
        }
        // Only pixels straight above and below the span are tried, so the fill doesn't leak
        // through diagonal gaps.
        for (int ny : {s.y() - 1, s.y() + 1}) {
            if (ny < 0 || ny >= height_)
                continue;
            // One seed per run is enough, as it widens both ways when popped: over a span 2..9
            // with 5 and 6 blocked, only 2 and 7 are pushed.
            bool inRun = false;
            for (int i = l; i <= r; ++i) {
                const bool f = fillable(i, ny);
                if (f && !inRun)
                    stack.push_back(QPoint(i, ny));
                inRun = f;
            }
        }
    }
}

} // namespace platform

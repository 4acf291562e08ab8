#include "platform/gdi_canvas.h"

#include "platform/canvas_figure.h"
#include "platform/canvas_paint.h"
#include "platform/shape_clipping.h"
#include "platform/stroke_runs.h"

#include <QBrush>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

// ---------------------------------------------------------------------------
// The brushes of the GDI+ library.

namespace {

QColor ArgbColor(QRgb argb, double opacity = 1)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(std::clamp(c.alphaF() * opacity, 0.0, 1.0));
    return c;
}

// The picture and its mirrors in the 2 x 2 (or 2 x 1) block that repeats
// when every second copy is mirrored.
QImage WrapMosaic(const QImage& picture, TWrapMode wrap)
{
    if (wrap == wmTile || picture.isNull())
        return picture;
    const bool across = wrap == wmTileFlipX || wrap == wmTileFlipXY;
    const bool down = wrap == wmTileFlipY || wrap == wmTileFlipXY;
    const int w = picture.width(), h = picture.height();
    QImage mosaic(across ? 2 * w : w, down ? 2 * h : h, QImage::Format_ARGB32_Premultiplied);
    if (mosaic.isNull())
        return picture; // too large to mirror: tiled plainly
    mosaic.fill(Qt::transparent);
    QPainter p(&mosaic);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, picture);
    if (across)
        p.drawImage(w, 0, picture.mirrored(true, false));
    if (down)
        p.drawImage(0, h, picture.mirrored(false, true));
    if (across && down)
        p.drawImage(w, h, picture.mirrored(true, true));
    return mosaic;
}

// The brush of a picture repeated from the brush's origin at its scale, the
// picture drawn `kx`, `ky` pixels a pixel already.
QBrush Laid(const QImage& picture, const TBrush& b, int kx = 1, int ky = 1)
{
    QBrush brush(picture);
    if (b.ScaleX != kx || b.ScaleY != ky || !b.Origin.isNull())
        brush.setTransform(QTransform::fromScale(b.ScaleX / kx, b.ScaleY / ky) *
                           QTransform::fromTranslate(b.Origin.x(), b.Origin.y()));
    return brush;
}

// Whole pixels a pattern bit covers at a scale: a page that enlarges the
// cell by a little more or less keeps its bits sharp.
int WholePixels(double scale)
{
    return std::isfinite(scale) ? int(std::clamp(std::lround(scale), 1L, 64L)) : 1;
}

QBrush GdiPlusQBrush(const TBrush& b)
{
    switch (b.Style) {
    case bsLinearGradient: {
        QLinearGradient g(b.GradientStart, b.GradientEnd);
        g.setSpread(QGradient::PadSpread);
        QGradientStops stops;
        for (const TGradientStop& s : b.Stops)
            stops.append({std::clamp(s.Position, 0.0, 1.0), ArgbColor(s.Argb, b.Opacity)});
        g.setStops(stops);
        return QBrush(g);
    }
    case bsPattern: {
        const int kx = WholePixels(b.ScaleX), ky = WholePixels(b.ScaleY);
        QImage cell(8 * kx, 8 * ky, QImage::Format_ARGB32);
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x)
                cell.setPixel(x, y,
                              (b.Pattern[size_t(y / ky)] >> (7 - x / kx)) & 1 ? b.Fore : b.Back);
        return Laid(cell, b, kx, ky);
    }
    case bsTexture:
        if (!b.Texture || b.Texture->isNull())
            return QBrush(Qt::NoBrush);
        return Laid(WrapMosaic(*b.Texture, b.Wrap), b);
    default:
        return QBrush(Qt::NoBrush);
    }
}

} // namespace

namespace {

QPen gdiQPen(const TPen& pen)
{
    QPen q(QColor::fromRgb(TColorToRgb(pen.Color)));
    if (pen.Width <= 1) {
        q.setWidth(0);
        q.setCosmetic(true);
        q.setCapStyle(Qt::FlatCap);
        q.setJoinStyle(Qt::MiterJoin);
        if (pen.Style == psDash)
            q.setDashPattern({double(kDashOn), double(kDashOff)});
        else if (pen.Style == psDot)
            q.setDashPattern({double(kDotOn), double(kDotOff)});
    } else {
        q.setWidth(std::min(pen.Width, kMaxPenWidth));
        q.setCapStyle(Qt::RoundCap);
        q.setJoinStyle(Qt::RoundJoin);
    }
    return q;
}

QPen d2dQPen(const TPen& pen)
{
    QPen q(QColor::fromRgb(TColorToRgb(pen.Color)));
    q.setWidth(std::clamp(pen.Width, 1, kMaxPenWidth));
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    if (pen.Style == psDash)
        q.setDashPattern({2.0, 2.0});
    else if (pen.Style == psDot)
        q.setDashPattern({1.0, 1.0});
    return q;
}

} // namespace

// ---------------------------------------------------------------------------
// The device, its clip and the set-up of a call

GdiCanvas::GdiCanvas() = default;

GdiCanvas::GdiCanvas(QPaintDevice* device)
{
    begin(device);
}

GdiCanvas::~GdiCanvas()
{
    end();
}

bool GdiCanvas::begin(QPaintDevice* device)
{
    end();
    if (!device)
        return false;
    auto p = std::make_unique<QPainter>();
    if (!p->begin(device))
        return false;
    device_ = device;
    painter_ = std::move(p);
    width_ = device->width();
    height_ = device->height();
    if (device->devType() == QInternal::Image) {
        auto* img = static_cast<QImage*>(device);
        const auto f = img->format();
        if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
            f == QImage::Format_ARGB32_Premultiplied) {
            bits_ = img->bits(); // the painter has detached the image already
            bytesPerLine_ = img->bytesPerLine();
        }
    }
    clipOn_ = false;
    clip_ = QRegion();
    updateClipRects();
    applied_.reset();
    return true;
}

void GdiCanvas::end()
{
    flushRun();
    if (painter_ && painter_->isActive())
        painter_->end();
    painter_.reset();
    device_ = nullptr;
    bits_ = nullptr;
    bytesPerLine_ = 0;
    width_ = height_ = 0;
    clipOn_ = false;
    clip_ = QRegion();
    clipRects_.clear();
    applied_.reset();
}

bool GdiCanvas::isActive() const
{
    return painter_ && painter_->isActive();
}

QImage* GdiCanvas::image() const
{
    return bits_ ? static_cast<QImage*>(device_) : nullptr;
}

void GdiCanvas::SetOnDrawn(std::function<void()> onDrawn)
{
    onDrawn_ = std::move(onDrawn);
    drawnTold_ = false;
}

void GdiCanvas::SetClipRegion(const QRegion& region)
{
    flushRun();
    if (!painter_)
        return;
    clip_ = region & QRegion(0, 0, width_, height_);
    clipOn_ = true;
    updateClipRects();
    applied_.reset();
    painter_->setTransform(QTransform());
    painter_->setClipRegion(clip_);
}

void GdiCanvas::ResetClip()
{
    flushRun();
    clipOn_ = false;
    clip_ = QRegion();
    updateClipRects();
    if (!painter_)
        return;
    // The clip becomes the whole surface rather than none. Qt's raster
    // engine frees a clip dropped with NoClip but leaves its fill data
    // pointing at it until the pen or the brush changes, so the next stroke
    // in the same pen would fill through freed spans. A clip replaced is
    // taken up by the fill data at once; and a clip only switched off would
    // stay off when a region is set again later. The surface's rectangle is
    // set in device pixels, so the painter's matrix and with it everything
    // kept of its last set-up are given up, as a region set does.
    applied_.reset();
    painter_->setTransform(QTransform());
    painter_->setClipRect(QRect(0, 0, width_, height_), Qt::ReplaceClip);
}

void GdiCanvas::updateClipRects()
{
    clipRects_.clear();
    if (!clipOn_) {
        if (width_ > 0 && height_ > 0)
            clipRects_.push_back(QRect(0, 0, width_, height_));
        return;
    }
    for (const QRect& r : clip_)
        clipRects_.push_back(r);
}

QRectF GdiCanvas::safeRect(double penWidth) const
{
    const double m = 16 + std::min(std::abs(penWidth), double(kMaxPenWidth));
    return QRectF(-m, -m, width_ + 2 * m, height_ + 2 * m);
}

const GdiCanvas::Ctx& GdiCanvas::gdiCtx(bool withBrush) const
{
    if (!keptGdi_)
        keptGdi_ = std::make_unique<KeptGdiCtx>();
    const bool gdiPlus = withBrush && IsGdiPlusBrush(Brush);
    const int kind = withBrush ? 1 : 0;
    if (!gdiPlus)
        for (KeptGdiCtx::Slot& sl : keptGdi_->slot[kind])
            if (sl.valid && sl.pen == Pen && sl.brushStyle == Brush.Style &&
                sl.brushColor == Brush.Color)
                return sl.ctx;
    KeptGdiCtx::Slot& slot = keptGdi_->slot[kind][keptGdi_->next[kind]];
    if (!gdiPlus)
        keptGdi_->next[kind] = (keptGdi_->next[kind] + 1) % KeptGdiCtx::kSlots;
    Ctx& c = gdiPlus ? keptGdi_->gdiPlus : slot.ctx;
    c = Ctx();
    // NOT-XOR is XOR with the inverted colour: ~(s ^ d) == ~s ^ d.
    const bool notXor = Pen.Mode == pmNotXor;
    c.op = (Pen.Mode == pmXor || notXor) && !gdiPlus ? Ctx::Xor : Ctx::Over;
    c.hasPen = Pen.Style != psClear;
    c.pen = notXor ? qtPen(Inverted(Pen), false) : qtPen(Pen, false);
    c.hasBrush = withBrush && Brush.Style != bsClear;
    c.brush = gdiPlus ? qtFillBrush(Brush) : qtBrush(notXor ? Brush.Color ^ 0xFFFFFF : Brush.Color);
    c.opaqueBg = Brush.Style == bsSolid;
    c.bg = QColor::fromRgb(TColorToRgb(Brush.Color));
    c.penWidth = std::clamp(Pen.Width, 1, kMaxPenWidth);
    if (!gdiPlus) {
        slot.valid = true;
        slot.pen = Pen;
        slot.brushStyle = Brush.Style;
        slot.brushColor = Brush.Color;
        slot.generation = ++keptGdi_->generations;
    }
    return c;
}

const QPen& GdiCanvas::qtPen(const TPen& pen, bool d2d) const
{
    PenCache& cache = d2d ? d2dPen_ : gdiPen_;
    if (!cache.valid || !(cache.key == pen)) {
        cache.pen = d2d ? d2dQPen(pen) : gdiQPen(pen);
        cache.key = pen;
        cache.valid = true;
    }
    return cache.pen;
}

const QBrush& GdiCanvas::qtFillBrush(const TBrush& brush) const
{
    if (!fillBrushValid_ || !(fillBrushKey_ == brush)) {
        fillBrush_ = GdiPlusQBrush(brush);
        fillBrushKey_ = brush;
        fillBrushValid_ = true;
    }
    return fillBrush_;
}

const QBrush& GdiCanvas::qtBrush(TColor color) const
{
    if (!brushValid_ || brushKey_ != color) {
        brush_ = QBrush(QColor::fromRgb(TColorToRgb(color)));
        brushKey_ = color;
        brushValid_ = true;
    }
    return brush_;
}

void GdiCanvas::applyQt(QPainter& p, const Ctx& ctx, QPoint offset)
{
    const bool main = &p == painter_.get() && offset.isNull();
    // On the main painter only what differs from its last setup is set
    // again (a run of texts changes little more than the matrix).
    const Ctx* a = main ? applied_.get() : nullptr;
    // A kept set-up that the painter has already: nothing to compare.
    if (a && ctx.stamp.value != 0 && ctx.stamp.value == appliedStamp_)
        return;
    if (a && a->sameSetup(ctx)) {
        appliedStamp_ = ctx.stamp.value;
        return;
    }
    const bool antialias = ctx.antialias && ctx.op == Ctx::Over;
    if (!a || (a->antialias && a->op == Ctx::Over) != antialias)
        p.setRenderHint(QPainter::Antialiasing, antialias);
    if (!a || a->smooth != ctx.smooth)
        p.setRenderHint(QPainter::SmoothPixmapTransform, ctx.smooth);
    if (!a)
        p.setRenderHint(QPainter::TextAntialiasing, true);
    if (!a || a->op != ctx.op) {
        switch (ctx.op) {
        case Ctx::Over: p.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
        case Ctx::Xor: p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
        case Ctx::And: p.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
        }
    }
    if (!a || a->hasPen != ctx.hasPen || (ctx.hasPen && !(a->pen == ctx.pen)))
        p.setPen(ctx.hasPen ? ctx.pen : QPen(Qt::NoPen));
    if (!a || a->hasBrush != ctx.hasBrush || (ctx.hasBrush && !(a->brush == ctx.brush)))
        p.setBrush(ctx.hasBrush ? ctx.brush : QBrush(Qt::NoBrush));
    if (!a || a->opaqueBg != ctx.opaqueBg)
        p.setBackgroundMode(ctx.opaqueBg ? Qt::OpaqueMode : Qt::TransparentMode);
    if (!a || a->bg != ctx.bg)
        p.setBackground(ctx.bg);
    if (offset.isNull()) {
        if (!a || a->xf != ctx.xf)
            p.setTransform(ctx.xf);
    } else {
        p.setTransform(ctx.xf * QTransform::fromTranslate(-offset.x(), -offset.y()));
    }
    if (main) {
        if (applied_)
            *applied_ = ctx;
        else
            applied_ = std::make_unique<Ctx>(ctx);
        appliedStamp_ = ctx.stamp.value;
    }
}

void GdiCanvas::xorScratch(const QRect& area)
{
    QPainter& p = *painter_;
    p.setTransform(QTransform());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.drawImage(area.topLeft(), scratch_, QRect(0, 0, area.width(), area.height()));
}
// Draws a flattened figure in device coordinates (ctx.xf is ignored): the
// part near the surface, clipped in double arithmetic.
void GdiCanvas::paintOutline(const Ctx& ctx0, QPolygonF figure, bool closed)
{
    if (figure.isEmpty())
        return;
    for (const QPointF& p : figure)
        if (!isFinite(p))
            return;
    Ctx ctx = ctx0;
    ctx.xf = QTransform();
    const QRectF safe = safeRect(ctx.penWidth);
    const QRectF bounds = figure.boundingRect();
    if (within(safe, bounds)) {
        paint(ctx, bounds, [&](QPainter& p) {
            if (closed)
                p.drawPolygon(figure, Qt::OddEvenFill);
            else
                p.drawPolyline(figure);
        });
        return;
    }
    if (closed) {
        const QPolygonF clipped = ClipPolygonToRect(figure, safe);
        if (clipped.size() < 2)
            return;
        paint(ctx, clipped.boundingRect(),
              [&](QPainter& p) { p.drawPolygon(clipped, Qt::OddEvenFill); });
        return;
    }
    std::vector<QPolygonF> runs;
    QRectF all;
    for (qsizetype i = 0; i + 1 < figure.size(); ++i) {
        QPointF a = figure[i], b = figure[i + 1];
        if (!ClipSegmentToRect(a, b, safe))
            continue;
        if (runs.empty() || runs.back().last() != a || a != figure[i])
            runs.push_back(QPolygonF() << a);
        runs.back() << b;
        all |= QRectF(a, b).normalized().adjusted(-1, -1, 1, 1);
    }
    if (runs.empty())
        return;
    Ctx lines = ctx;
    lines.hasBrush = false;
    paint(lines, all, [&](QPainter& p) {
        for (const QPolygonF& r : runs)
            p.drawPolyline(r);
    });
}

} // namespace platform

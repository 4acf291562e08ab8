#include "platform/gdi_canvas.h"

#include "platform/canvas_figure.h"
#include "platform/canvas_paint.h"
#include "platform/shape_clipping.h"
#include "platform/stroke_runs.h"
#include "platform/text_layout_cache.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Fonts above this size are drawn from outlines measured at kTextBase pixels.
constexpr i64 kMaxNativeFontPx = 4096;
constexpr int kTextBase = 256;
constexpr i64 kMaxFontPx = i64(1) << 30;

// Whether v is a whole number of 64ths, the unit glyph positions are kept in.
bool onGlyphGrid(double v)
{
    return std::isfinite(v) && std::fabs(v) < 1e7 && v * 64 == std::floor(v * 64);
}

bool OnPdfPage(const QPainter& p)
{
    return p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Pdf;
}

// Draws a string's shaped glyphs (positioned from the start of the base
// line) so that every glyph lands where drawText(QPointF(0, ascent)) puts
// it. A PDF page (a printer's) keeps a string's places in 64ths of the
// painter's units: drawText writes the glyphs under the painter's matrix
// from the string's start cut to 64ths, and so does the run from there. On
// an image drawText moves the painter's matrix to the base line and maps
// each glyph's position through it, or, with no turn or scale, adds the
// positions to the matrix's offset in 64ths. Answers false, drawing
// nothing, where that cannot be matched exactly: another device, a
// projective matrix, an offset between 64ths, or glyphs too large for the
// rendered-glyph cache (those are filled from outlines).
bool drawGlyphsAsText(QPainter& p, const QGlyphRun& run, double ascent, int pixelSize)
{
    if (OnPdfPage(p)) {
        if (!p.deviceTransform().isAffine())
            return false;
        p.drawGlyphRun(QPointF(0, std::trunc(ascent * 64) / 64), run);
        return true;
    }
    static const bool glyphSizeSet = qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE");
    if (glyphSizeSet || !p.device() || p.device()->devType() != QInternal::Image ||
        !p.paintEngine() || p.paintEngine()->type() != QPaintEngine::Raster)
        return false;
    if (p.deviceTransform() != p.worldTransform())
        return false;
    QTransform m = p.deviceTransform();
    if (m.type() >= QTransform::TxProject)
        return false;
    m.translate(0, ascent);
    const bool turned = m.m11() != 1. || m.m12() != 0. || m.m21() != 0. || m.m22() != 1.;
    if (!turned && !(onGlyphGrid(m.dx()) && onGlyphGrid(m.dy())))
        return false;
    const double px = pixelSize;
    if (!(px * px * std::fabs(m.determinant()) < 0.8 * 64 * 64))
        return false;
    p.setWorldTransform(m);
    p.drawGlyphRun(QPointF(0, 0), run);
    return true;
}

// The em size in pixels that the logical font's height asks for.
i64 fontPixelSize(const TFont& f)
{
    if (f.Height < 0)
        return std::min<i64>(-i64(f.Height), kMaxFontPx);
    if (f.Height == 0)
        return 12;
    QFontMetricsF fm(QtFontOf(f, 100));
    const double cell = fm.ascent() + fm.descent();
    const double em = cell > 0 ? f.Height * 100.0 / cell : f.Height;
    return std::clamp<i64>(i64(std::llround(std::min(em, double(kMaxFontPx)))), 1, kMaxFontPx);
}

} // namespace
// ---------------------------------------------------------------------------
// Text

void GdiCanvas::drawTextAt(const Ctx& ctx0, const TFont& font, double x, double y,
                           const QString& text, const QTransform& userTransform, bool gdi,
                           const QTransform& shear)
{
    if (!painter_ || text.isEmpty() || !std::isfinite(x) || !std::isfinite(y))
        return;
    const i64 px = fontPixelSize(font);
    const bool native = px <= kMaxNativeFontPx;
    const int measurePx = native ? int(px) : kTextBase;
    const double scale = native ? 1.0 : double(px) / kTextBase;
    QFont qf;
    double fmAscent = 0, fmDescent = 0, fmAverage = 0, fmAdvance = 0;
    const QGlyphRun* shaped = nullptr;
    if (textCacheOn_) {
        if (!textCache_)
            textCache_ = std::make_shared<TextLayoutCache>();
        textCache_->UseResolution(device_->logicalDpiX(), device_->logicalDpiY(),
                                  device_->devType());
        CachedTextFace& face = textCache_->Face(font, measurePx);
        // A printer's page is written a letter at a time: a letter shaped
        // once is not laid out by the toolkit again at every call.
        const CachedTextLayout& layout =
            textCache_->Layout(face, text, device_, OnPdfPage(*painter_));
        qf = face.font;
        fmAscent = face.ascent;
        fmDescent = face.descent;
        fmAverage = face.averageCharWidth;
        fmAdvance = layout.advance;
        if (layout.usable && native)
            shaped = &layout.glyphs;
    } else {
        qf = QtFontOf(font, measurePx);
        const QFontMetricsF fm(qf);
        fmAscent = fm.ascent();
        fmDescent = fm.descent();
        fmAverage = fm.averageCharWidth();
        fmAdvance = fm.horizontalAdvance(text);
    }
    const double ascent = fmAscent * scale;
    const double cellH = (fmAscent + fmDescent) * scale;
    const double advance = fmAdvance * scale;
    double sx = 1;
    if (font.Width > 0) {
        const double avg = fmAverage * scale;
        if (avg > 0)
            sx = font.Width / avg;
    }
    const double angle = gdi ? font.Escapement / 10.0 : 0.0;
    QTransform local;
    local.translate(x, y);
    local.rotate(-angle);
    local.scale(sx, 1);
    // A slant's shear goes over the placed letters; an upright text's
    // matrix is left exactly as it was.
    const QTransform total =
        shear.isIdentity() ? local * userTransform : local * userTransform * shear;
    const QRectF cell(0, 0, advance, cellH);
    const QRectF devBounds = total.mapRect(cell.adjusted(-cellH, -cellH, cellH, cellH));
    if (!isFinite(devBounds) || !meets(devBounds, QRectF(0, 0, width_, height_)))
        return;

    Ctx ctx = ctx0;
    ctx.op = Ctx::Over; // the pen mode does not apply to text
    ctx.hasPen = false;
    ctx.hasBrush = false;
    const QColor textColor = QColor::fromRgb(TColorToRgb(font.Color));
    const bool opaque = ctx0.opaqueBg;
    const QColor bg = ctx0.bg;
    const QRectF safe = safeRect(0);

    // A page that is no image (a printer's) cuts letters at its edge
    // itself: a text across the edge still goes as letters, the same as its
    // neighbours. Only one lying far beyond is cut as outlines.
    const QRectF letters =
        bits_ ? safe : QRectF(-width_, -height_, 3.0 * width_, 3.0 * height_);
    if (native && within(letters, devBounds)) {
        // The letters in the font colour on a transparent background (an
        // opaque cell is filled first, by itself).
        ctx.xf = total;
        ctx.hasPen = true;
        ctx.pen = QPen(textColor);
        ctx.opaqueBg = false;
        paint(ctx, devBounds, [&](QPainter& p) {
            if (opaque)
                p.fillRect(cell, bg);
            if (shaped && drawGlyphsAsText(p, *shaped, ascent, measurePx))
                return;
            p.setFont(qf);
            p.drawText(QPointF(0, ascent), text);
        });
        // The glyphs may have been placed under a matrix of their own.
        if (applied_ && painter_) {
            applied_->xf = painter_->worldTransform();
            appliedStamp_ = 0;
        }
        return;
    }
    // Huge or far-reaching text: outlines in double arithmetic, clipped.
    QPainterPath glyphs;
    glyphs.addText(0, fmAscent, qf, text);
    const QTransform toDevice = QTransform::fromScale(scale, scale) * total;
    QPainterPath clipped;
    clipped.setFillRule(Qt::WindingFill);
    for (const QPolygonF& sub : glyphs.toSubpathPolygons(toDevice)) {
        const QPolygonF c = ClipPolygonToRect(sub, safe);
        if (c.size() >= 3)
            clipped.addPolygon(c);
    }
    QPainterPath box;
    if (opaque) {
        const QPolygonF c = ClipPolygonToRect(total.map(QPolygonF(cell)), safe);
        if (c.size() >= 3)
            box.addPolygon(c);
    }
    ctx.xf = QTransform();
    paint(ctx, devBounds & safe, [&](QPainter& p) {
        if (!box.isEmpty())
            p.fillPath(box, bg);
        p.fillPath(clipped, textColor);
    });
}

void GdiCanvas::SetTextCacheEnabled(bool on)
{
    textCacheOn_ = on;
    if (!on)
        textCache_.reset();
}

void GdiCanvas::ShareTextCacheWith(GdiCanvas& owner)
{
    textCacheOn_ = owner.textCacheOn_;
    if (!textCacheOn_)
        return;
    if (!owner.textCache_)
        owner.textCache_ = std::make_shared<TextLayoutCache>();
    textCache_ = owner.textCache_;
}

void GdiCanvas::TextMetrics(const QString& text, double& ascent, double& descent,
                             double& advance)
{
    // Measured as drawTextAt lays the string out.
    const i64 px = fontPixelSize(Font);
    const bool native = px <= kMaxNativeFontPx;
    const int measurePx = native ? int(px) : kTextBase;
    const double scale = native ? 1.0 : double(px) / kTextBase;
    const QFontMetricsF fm(QtFontOf(Font, measurePx));
    double sx = 1;
    if (Font.Width > 0 && fm.averageCharWidth() > 0)
        sx = Font.Width / (fm.averageCharWidth() * scale);
    ascent = fm.ascent() * scale;
    descent = fm.descent() * scale;
    advance = fm.horizontalAdvance(text) * scale * sx;
}

void GdiCanvas::TextOut(int x, int y, const QString& text)
{
    Ctx c = gdiCtx(true);
    drawTextAt(c, Font, x, y, text, QTransform(), true);
}

void GdiCanvas::TextOut(int x, int y, const QString& text, const QTransform& shear)
{
    Ctx c = gdiCtx(true);
    drawTextAt(c, Font, x, y, text, QTransform(), true, shear);
}

QPainterPath GdiCanvas::TextOutPath(int x, int y, const QString& text) const
{
    if (text.isEmpty())
        return {};
    // Measured as TextOut measures: a size beyond the native fonts is drawn
    // at a base size and scaled.
    const i64 px = fontPixelSize(Font);
    const bool native = px <= kMaxNativeFontPx;
    const int measurePx = native ? int(px) : kTextBase;
    const double scale = native ? 1.0 : double(px) / kTextBase;
    const QFont qf = QtFontOf(Font, measurePx);
    const QFontMetricsF fm(qf);
    double sx = 1;
    if (Font.Width > 0 && fm.averageCharWidth() > 0)
        sx = Font.Width / (fm.averageCharWidth() * scale);
    QPainterPath glyphs;
    glyphs.addText(QPointF(0, fm.ascent()), qf, text);
    QTransform local;
    local.translate(x, y);
    local.rotate(-Font.Escapement / 10.0);
    local.scale(sx * scale, scale);
    return local.map(glyphs);
}

} // namespace platform

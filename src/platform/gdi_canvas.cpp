#include "platform/gdi_canvas.h"

#include "platform/shape_clipping.h"
#include "platform/stroke_runs.h"
#include "platform/text_layout_cache.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_map>

namespace platform {

// A figure of straight pieces and elliptic arcs, p(t) = c + u cos t + v sin t,
// which keeps its form under an affine map.
struct CanvasFigure {
    struct Piece {
        bool arc = false;
        QPointF p;             // a vertex
        QPointF c, u, v;       // an arc
        double t0 = 0, t1 = 0; // radians
    };
    std::vector<Piece> pieces;
    bool closed = false;

    void point(QPointF p) { pieces.push_back(Piece{false, p, {}, {}, {}, 0, 0}); }
    void arc(QPointF c, QPointF u, QPointF v, double t0, double t1)
    {
        pieces.push_back(Piece{true, {}, c, u, v, t0, t1});
    }

    CanvasFigure mapped(const QTransform& m) const
    {
        if (m.isIdentity())
            return *this;
        CanvasFigure f;
        f.closed = closed;
        const QPointF o = m.map(QPointF(0, 0));
        for (const Piece& pc : pieces) {
            Piece q = pc;
            if (pc.arc) {
                q.c = m.map(pc.c);
                q.u = m.map(pc.u) - o;
                q.v = m.map(pc.v) - o;
            } else {
                q.p = m.map(pc.p);
            }
            f.pieces.push_back(q);
        }
        return f;
    }

    QRectF bounds() const
    {
        double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
        auto add = [&](double x, double y, double ex, double ey) {
            x0 = std::min(x0, x - ex);
            x1 = std::max(x1, x + ex);
            y0 = std::min(y0, y - ey);
            y1 = std::max(y1, y + ey);
        };
        for (const Piece& pc : pieces) {
            if (pc.arc)
                add(pc.c.x(), pc.c.y(), std::abs(pc.u.x()) + std::abs(pc.v.x()),
                    std::abs(pc.u.y()) + std::abs(pc.v.y()));
            else
                add(pc.p.x(), pc.p.y(), 0, 0);
        }
        if (x0 > x1)
            return QRectF();
        return QRectF(QPointF(x0, y0), QPointF(x1, y1));
    }
};


namespace {

using i64 = std::int64_t;
using i128 = __int128;

// Wider pens change nothing that can be seen on a surface of a few thousand
// pixels; the cap keeps every coordinate handed to Qt small.
constexpr int kMaxPenWidth = 4096;
// Fonts above this size are drawn from outlines measured at kTextBase pixels.
constexpr i64 kMaxNativeFontPx = 4096;
constexpr int kTextBase = 256;
constexpr i64 kMaxFontPx = i64(1) << 30;

// Dash patterns of the one-pixel pens, in pixels: on, off.
constexpr int kDashOn = 18, kDashOff = 6;
constexpr int kDotOn = 3, kDotOff = 3;

bool isFinite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool isFinite(const QRectF& r)
{
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) &&
           std::isfinite(r.bottom());
}

struct Edges {
    double left, top, right, bottom;
};

// The edges of r.normalized(), by the same arithmetic, without the call:
// every figure drawn asks for them.
Edges normalizedEdges(const QRectF& r)
{
    double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    return {x, y, x + w, y + h};
}

// Containment and overlap by coordinates; QRectF treats a rectangle of zero
// width or height (a level line's bounds) as null and answers false.
bool within(const QRectF& outer, const QRectF& r)
{
    const Edges a = normalizedEdges(outer), b = normalizedEdges(r);
    return b.left >= a.left && b.right <= a.right && b.top >= a.top && b.bottom <= a.bottom;
}

// QRectF::contains for a rectangle of some width and height and a finite point.
bool containsFinite(const QRectF& r, QPointF p)
{
    const Edges e = normalizedEdges(r);
    return p.x() >= e.left && p.x() <= e.right && p.y() >= e.top && p.y() <= e.bottom;
}

bool meets(const QRectF& r1, const QRectF& r2)
{
    const QRectF a = r1.normalized(), b = r2.normalized();
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

i128 ceilDiv(i128 a, i128 b) // b > 0
{
    i128 q = a / b;
    if (a % b != 0 && a > 0)
        ++q;
    return q;
}

QPointF arcPoint(const CanvasFigure::Piece& a, double t)
{
    return a.c + a.u * std::cos(t) + a.v * std::sin(t);
}

// Straight pieces fine enough to be exact on the surface where they can be
// seen (within `view`), and coarse elsewhere.
void flattenArc(QPolygonF& out, const CanvasFigure::Piece& a, const QRectF& view)
{
    const double R = std::hypot(a.u.x(), a.u.y()) + std::hypot(a.v.x(), a.v.y());
    const double span = a.t1 - a.t0;
    const int first = std::max(1, int(std::ceil(std::abs(span) / (std::numbers::pi / 4))));
    std::size_t budget = 1u << 20; // points; the recursion needs a few hundred near the view
    struct Rec {
        const CanvasFigure::Piece& a;
        double R;
        const QRectF& view;
        QPolygonF& out;
        std::size_t& budget;
        void run(double t0, QPointF p0, double t1, QPointF p1, int depth)
        {
            const double sag = R * (1 - std::cos((t1 - t0) / 2));
            const QRectF box =
                QRectF(p0, p1).normalized().adjusted(-sag - 1, -sag - 1, sag + 1, sag + 1);
            if (depth >= 64 || sag <= 0.1 || budget == 0 || !meets(box, view)) {
                out << p1;
                if (budget)
                    --budget;
                return;
            }
            const double tm = (t0 + t1) / 2;
            const QPointF pm = arcPoint(a, tm);
            run(t0, p0, tm, pm, depth + 1);
            run(tm, pm, t1, p1, depth + 1);
        }
    } rec{a, R, view, out, budget};
    QPointF p0 = arcPoint(a, a.t0);
    out << p0;
    for (int i = 0; i < first; ++i) {
        const double s0 = a.t0 + span * i / first;
        const double s1 = (i + 1 == first) ? a.t1 : a.t0 + span * (i + 1) / first;
        const QPointF p1 = arcPoint(a, s1);
        rec.run(s0, p0, s1, p1, 0);
        p0 = p1;
    }
}

QPolygonF flatten(const CanvasFigure& f, const QRectF& view)
{
    QPolygonF out;
    for (const CanvasFigure::Piece& pc : f.pieces) {
        if (pc.arc)
            flattenArc(out, pc, view);
        else
            out << pc.p;
    }
    return out;
}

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
// The brushes of the GDI+ library.

namespace {

bool IsGdiPlusBrush(const TBrush& b)
{
    return b.Style == bsLinearGradient || b.Style == bsPattern || b.Style == bsTexture;
}

TPen Inverted(TPen pen)
{
    pen.Color ^= 0xFFFFFF;
    return pen;
}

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

// The set-ups of the last few tools, without and with the brush: a preview
// takes turns between a few pens (a text's bar drawn at width 2, the sign's
// lines at 1), and making a set-up again costs more than the drawing.
struct GdiCanvas::KeptGdiCtx {
    static constexpr int kSlots = 4;
    struct Slot {
        bool valid = false;
        TPen pen;
        TBrushStyle brushStyle = bsSolid;
        TColor brushColor = 0;
        std::uint64_t generation = 0; // new whenever the slot is made again
        Ctx ctx;
    };
    Slot slot[2][kSlots];
    int next[2]{};
    std::uint64_t generations = 0;
    Ctx gdiPlus; // a GDI+ brush: made again every time

    // The generation of a set-up kept here, or 0 for any other.
    std::uint64_t generationOf(const Ctx& ctx) const
    {
        for (const auto& kind : slot)
            for (const Slot& sl : kind)
                if (&sl.ctx == &ctx)
                    return sl.generation;
        return 0;
    }
};

// XOR drawings of small figures met before. A figure of whole device pixels
// drawn by Qt on the black scratch image gives the same pixels wherever it
// lies, as long as nothing of it is cut by the surface's edge or a clip, so
// the pixels its first drawing left are kept (those that are not black) and
// combined with the surface again for every later drawing of the figure with
// the same tools. A preview of thousands of equal signs then costs one Qt
// drawing for each kind of figure in it.
struct GdiCanvas::XorStamps {
    static constexpr int kMaxArea = 1 << 16;         // pixels of the scratch area
    static constexpr std::size_t kMaxKept = 1 << 19; // pixels kept in all (4 MB)
    static constexpr std::size_t kMaxFigures = 4096;
    struct Stamp {
        StampShape shape; // relative to the area's corner
        int w = 0, h = 0;
        Ctx ctx;
        // The pixels the figure left, as runs of neighbouring pixels of a
        // row (an ellipse's top and bottom, a bar's length), each with its
        // colour from `colour[first]` on, or all in `uniform` when every one
        // has the same: a run is combined with the surface in one stretch,
        // not a column looked up for every pixel.
        struct Run {
            std::uint32_t y;     // row in the area
            std::uint16_t x, n;  // first column and length
            std::uint32_t first; // its first pixel's index in `colour`
        };
        std::vector<Run> runs;
        std::vector<std::uint32_t> colour; // empty when uniform
        std::uint32_t uniform = 0;
        std::size_t pixels = 0;
        // The kept set-up (KeptGdiCtx) the figure was last met with, or 0.
        std::uint64_t generation = 0;

        std::size_t size() const { return pixels; }
        // Takes the figure's pixels from the scratch image (black: none).
        void take(const QImage& scratch)
        {
            runs.clear();
            colour.clear();
            pixels = 0;
            bool same = true;
            for (int y = 0; y < h; ++y) {
                const auto* line = reinterpret_cast<const std::uint32_t*>(scratch.constScanLine(y));
                for (int x = 0; x < w;) {
                    if (!(line[x] & 0xFFFFFFu)) {
                        ++x;
                        continue;
                    }
                    const int x0 = x;
                    // (A row of kMaxArea pixels is split into runs that
                    // fit their field.)
                    for (; x < w && (line[x] & 0xFFFFFFu) && x - x0 < 0xFFFF; ++x) {
                        if (colour.empty())
                            uniform = line[x];
                        same = same && line[x] == uniform;
                        colour.push_back(line[x]);
                    }
                    runs.push_back({std::uint32_t(y), std::uint16_t(x0), std::uint16_t(x - x0),
                                    std::uint32_t(pixels)});
                    pixels += std::size_t(x - x0);
                }
            }
            if (same)
                colour.clear();
        }
        // XORs the kept pixels onto the surface with the area's corner at
        // `origin`.
        void lay(uchar* origin, qsizetype bytesPerLine) const
        {
            if (colour.empty()) {
                const std::uint32_t c = uniform;
                for (const Run& r : runs) {
                    auto* px = reinterpret_cast<std::uint32_t*>(origin + r.y * bytesPerLine) + r.x;
                    for (std::uint32_t i = 0; i < r.n; ++i)
                        px[i] = (px[i] ^ c) | 0xFF000000u;
                }
                return;
            }
            const std::uint32_t* const colours = colour.data();
            for (const Run& r : runs) {
                auto* px = reinterpret_cast<std::uint32_t*>(origin + r.y * bytesPerLine) + r.x;
                const std::uint32_t* cs = colours + r.first;
                for (std::uint32_t i = 0; i < r.n; ++i)
                    px[i] = (px[i] ^ cs[i]) | 0xFF000000u;
            }
        }
    };
    std::unordered_map<std::uint64_t, Stamp> kept;
    std::size_t pixels = 0;
    // The figures laid last, looked at before the hash: a preview of equal
    // signs takes turns between a few figures (the ellipse and the text's
    // bar, each in the few sizes the rounding to whole pixels gives),
    // and hashing the tools for every one of them costs more than laying it.
    // Elements of the map stay where they are until it is cleared.
    std::array<Stamp*, 16> recent{};
    std::size_t nextRecent = 0;

    // The last one found of the figure's kind is looked at first: a
    // preview of equal signs meets the same few figures again and again. A
    // kept set-up of the generation the figure was met with is that set-up,
    // unchanged: its tools need no comparing.
    Stamp* recentHit(const StampShape& rel, int w, int h, const Ctx& ctx,
                     std::uint64_t generation)
    {
        auto fits = [&](Stamp* st) {
            return st && st->w == w && st->h == h && sameShape(st->shape, rel) &&
                   ((generation != 0 && st->generation == generation) || st->ctx.sameSetup(ctx));
        };
        std::size_t& last = lastHit[rel.kind % lastHit.size()];
        if (fits(recent[last])) {
            recent[last]->generation = generation;
            return recent[last];
        }
        for (std::size_t i = 0; i < recent.size(); ++i)
            if (fits(recent[i])) {
                recent[i]->generation = generation;
                last = i;
                return recent[i];
            }
        return nullptr;
    }
    std::array<std::size_t, 4> lastHit{}; // by the figure's kind

    // The figure the last drawing laid, and its area on the surface; a
    // drawing that lays none leaves it null.
    const Stamp* laid = nullptr;
    QRect laidArea;
    // The last figures laid: the same figure (a wide line of the same run
    // from the current position, an ellipse of the same box's size) with
    // the same tools, nothing of it cut, is laid again without its set-up
    // or a look-up (a preview of equal signs is thousands of these, in the
    // few sizes the rounding to whole pixels gives). Forgotten whenever a
    // kept figure is made or dropped, since that may reuse the place they
    // point to.
    struct Laid {
        const Stamp* stamp = nullptr;
        std::uint8_t kind = 0; // of the StampShape
        TPen pen;
        TBrushStyle brushStyle = bsSolid;
        TColor brushColor = 0;
        int dx = 0, dy = 0; // the line's run, the ellipse box's size
        QRect area;         // from the figure's first point
    };
    std::array<Laid, 4> lastLaid{};
    std::size_t nextLaid = 0;
    void forgetLaid()
    {
        for (Laid& l : lastLaid)
            l.stamp = nullptr;
    }
    // The figure met again, or null.
    const Laid* again(std::uint8_t kind, int dx, int dy, const TPen& pen,
                      const TBrush& brush) const
    {
        for (const Laid& l : lastLaid)
            if (l.stamp && l.kind == kind && l.dx == dx && l.dy == dy && l.pen == pen &&
                l.brushStyle == brush.Style && l.brushColor == brush.Color)
                return &l;
        return nullptr;
    }
    // Keeps the figure the drawing just laid, if it laid one, as met from
    // `first` with the tools as they stand.
    void keepLaid(std::uint8_t kind, int dx, int dy, QPoint first, const TPen& pen,
                  const TBrush& brush)
    {
        if (!laid)
            return;
        Laid& l = lastLaid[nextLaid];
        nextLaid = (nextLaid + 1) % lastLaid.size();
        l = {laid, kind, pen, brush.Style, brush.Color, dx, dy, laidArea.translated(-first)};
    }
    void remember(Stamp* st)
    {
        for (const Stamp* r : recent)
            if (r == st)
                return;
        recent[nextRecent] = st;
        nextRecent = (nextRecent + 1) % recent.size();
    }
    void clear()
    {
        kept.clear();
        pixels = 0;
        recent.fill(nullptr);
        laid = nullptr;
        forgetLaid();
    }

    static bool sameShape(const StampShape& a, const StampShape& b)
    {
        if (a.kind != b.kind || a.points != b.points)
            return false;
        for (int i = 0; i < 2 * a.points; ++i)
            if (a.xy[i] != b.xy[i])
                return false;
        return true;
    }
    static std::uint64_t hash(const StampShape& s, int w, int h, const Ctx& ctx)
    {
        std::uint64_t v = 0xcbf29ce484222325ull;
        auto mix = [&](std::uint64_t x) {
            v ^= x;
            v *= 0x100000001b3ull;
        };
        mix(s.kind);
        mix(s.points);
        for (int i = 0; i < 2 * s.points; ++i)
            mix(std::uint32_t(s.xy[i]));
        mix(std::uint32_t(w));
        mix(std::uint32_t(h));
        mix(ctx.pen.color().rgb());
        mix(std::uint64_t(ctx.pen.widthF() * 64));
        mix(ctx.hasBrush ? ctx.brush.color().rgb() : 1u);
        return v;
    }
};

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

template <class F>
void GdiCanvas::paintScratch(const Ctx& ctx, const QRect& area, F&& draw)
{
    if (scratch_.width() < area.width() || scratch_.height() < area.height())
        scratch_ = QImage(std::max(area.width(), scratch_.width()),
                          std::max(area.height(), scratch_.height()), QImage::Format_RGB32);
    // Painted through an image of exactly the area over the scratch's
    // pixels: Qt cuts a dotted or dashed stroke by the device's edges and
    // starts its pattern there, so on the whole scratch (grown by the
    // largest figure met) the same figure could come out with its dots
    // elsewhere, and an XOR drawing repeated would not take itself off.
    QImage exact(scratch_.bits(), area.width(), area.height(), scratch_.bytesPerLine(),
                 QImage::Format_RGB32);
    QPainter sp(&exact);
    sp.setCompositionMode(QPainter::CompositionMode_Source);
    sp.fillRect(QRect(0, 0, area.width(), area.height()), Qt::black);
    sp.setClipRect(QRect(0, 0, area.width(), area.height()));
    Ctx copy = ctx;
    copy.op = Ctx::Over;
    copy.antialias = false;
    applyQt(sp, copy, area.topLeft());
    draw(sp);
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

template <class F>
void GdiCanvas::paint(const Ctx& ctx, QRectF deviceBounds, F&& draw, const StampShape* shape)
{
    if (!painter_ || !isFinite(deviceBounds))
        return;
    flushRun();
    drawn();
    QPainter& p = *painter_;
    if (ctx.op != Ctx::Xor || !bits_) {
        applyQt(p, ctx, QPoint());
        draw(p);
        return;
    }
    // XOR: the figure is drawn in copy mode on black, then combined once;
    // black leaves the surface as it is.
    const double m = ctx.penWidth + 2;
    const QRectF whole = deviceBounds.adjusted(-m, -m, m, m);
    // A figure that may be laid from kept pixels lies near the surface (its
    // callers make sure), so its aligned box is taken once: cutting the
    // whole pixels of the box by the surface gives the pixels of the box cut
    // by the surface, since the surface's edges are whole.
    const QRect wholeAligned =
        shape ? QRect(QPoint(int(std::floor(whole.left())), int(std::floor(whole.top()))),
                      QPoint(int(std::ceil(whole.right())) - 1, int(std::ceil(whole.bottom())) - 1))
              : QRect();
    QRect area;
    if (shape) {
        // wholeAligned & the surface, in line.
        const int l = std::max(wholeAligned.left(), 0), t = std::max(wholeAligned.top(), 0);
        const int r = std::min(wholeAligned.right(), width_ - 1);
        const int b = std::min(wholeAligned.bottom(), height_ - 1);
        if (l <= r && t <= b)
            area = QRect(QPoint(l, t), QPoint(r, b));
    } else {
        area = (whole & QRectF(0, 0, width_, height_)).toAlignedRect() &
               QRect(0, 0, width_, height_);
    }
    if (clipOn_)
        area &= clip_.boundingRect();
    if (area.isEmpty()) {
        applied_.reset();
        return;
    }
    if (shape && xorStamps_ && !clipOn_ && ctx.xf.isIdentity() && area == wholeAligned &&
        area.width() * area.height() <= XorStamps::kMaxArea) {
        if (!stamps_)
            stamps_ = std::make_unique<XorStamps>();
        StampShape rel = *shape;
        for (int i = 0; i < rel.points; ++i) {
            rel.xy[2 * i] -= area.x();
            rel.xy[2 * i + 1] -= area.y();
        }
        const std::uint64_t generation = keptGdi_ ? keptGdi_->generationOf(ctx) : 0;
        XorStamps::Stamp* found =
            stamps_->recentHit(rel, area.width(), area.height(), ctx, generation);
        const bool recent = found != nullptr;
        std::uint64_t key = 0;
        if (!found) {
            key = XorStamps::hash(rel, area.width(), area.height(), ctx);
            auto it = stamps_->kept.find(key);
            if (it != stamps_->kept.end() && it->second.w == area.width() &&
                it->second.h == area.height() && XorStamps::sameShape(it->second.shape, rel) &&
                it->second.ctx.sameSetup(ctx)) {
                found = &it->second;
                found->generation = generation;
            }
        }
        if (!found) {
            paintScratch(ctx, area, draw);
            if (stamps_->pixels > XorStamps::kMaxKept ||
                stamps_->kept.size() >= XorStamps::kMaxFigures)
                stamps_->clear();
            XorStamps::Stamp& st = stamps_->kept[key];
            stamps_->forgetLaid();
            stamps_->pixels -= st.size();
            st.shape = rel;
            st.w = area.width();
            st.h = area.height();
            st.ctx = ctx;
            st.take(scratch_);
            st.generation = generation;
            stamps_->pixels += st.size();
            found = &st;
        }
        if (!recent)
            stamps_->remember(found);
        found->lay(bits_ + area.y() * bytesPerLine_ + qsizetype(area.x()) * 4, bytesPerLine_);
        stamps_->laid = found;
        stamps_->laidArea = area;
        return;
    }
    applied_.reset();
    paintScratch(ctx, area, draw);
    xorScratch(area);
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

// ---------------------------------------------------------------------------
// One-pixel lines on an image, pixel by pixel, as the GDI draws them: the
// end pixel is left out in whichever direction the line runs, the pixels are
// the same however far away the ends lie, and only the visible ones are
// visited.

namespace {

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

// ---------------------------------------------------------------------------
// Pictures

void GdiCanvas::stretch(const Ctx& ctx0, QRectF target, const QImage& image0,
                        const QTransform& xf, bool smooth, bool andMode)
{
    if (!painter_ || image0.isNull() || !isFinite(target) || target.width() == 0 ||
        target.height() == 0)
        return;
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
    const double kx = image0.width() / target.width(), ky = image0.height() / target.height();
    QRectF src((visible.left() - target.left()) * kx, (visible.top() - target.top()) * ky,
               visible.width() * kx, visible.height() * ky);
    const QImage image = (mirrorX || mirrorY) ? image0.mirrored(mirrorX, mirrorY) : image0;
    Ctx ctx = ctx0;
    ctx.op = andMode ? Ctx::And : Ctx::Over;
    ctx.smooth = smooth;
    ctx.hasPen = false;
    ctx.hasBrush = false;
    ctx.xf = xf;
    paint(ctx, xf.mapRect(visible), [&](QPainter& p) { p.drawImage(visible, image, src); });
}

void GdiCanvas::StretchDraw(int x1, int y1, int x2, int y2, const QImage& image)
{
    Ctx c = gdiCtx(false);
    stretch(c, QRectF(double(x1), double(y1), double(x2) - x1, double(y2) - y1), image,
            QTransform(), false, CopyMode == cmSrcAnd);
}

void GdiCanvas::PlgDraw(QPoint a, QPoint b, QPoint c, const QImage& image)
{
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
    const std::uint32_t ref = TColorToRgb(color) & 0xFFFFFF;
    const std::uint32_t fill = TColorToRgb(Brush.Color) | 0xFF000000u;
    auto at = [&](int px, int py) -> std::uint32_t& {
        return reinterpret_cast<std::uint32_t*>(bits_ + py * bytesPerLine_)[px];
    };
    std::vector<std::uint8_t> seen(std::size_t(width_) * std::size_t(height_), 0);
    auto fillable = [&](int px, int py) {
        if (seen[std::size_t(py) * width_ + px] || !inClip(px, py))
            return false;
        const std::uint32_t c = at(px, py) & 0xFFFFFF;
        return style == fsSurface ? c == ref : c != ref;
    };
    if (!fillable(x, y))
        return;
    drawn();
    std::vector<QPoint> stack{QPoint(x, y)};
    while (!stack.empty()) {
        const QPoint s = stack.back();
        stack.pop_back();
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
        for (int ny : {s.y() - 1, s.y() + 1}) {
            if (ny < 0 || ny >= height_)
                continue;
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

#pragma once
// The canvas's own parts (the sources of GdiCanvas and Direct2DCanvas,
// nothing else includes this): how one drawing call reaches the surface,
// GdiCanvas::paint (straight through the painter, or XOR through the scratch
// image, a small figure met before laid again from the pixels its first
// drawing left), the tool set-ups kept for it, and the limits of the pens.

#include "platform/canvas_figure.h"
#include "platform/gdi_canvas.h"
#include "platform/stroke_runs.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

using i64 = std::int64_t;
using i128 = __int128;

// Wider pens change nothing that can be seen on a surface of a few thousand
// pixels; the cap keeps every coordinate handed to Qt small.
constexpr int kMaxPenWidth = 4096;

// Dash patterns of the one-pixel pens, in pixels: on, off.
constexpr int kDashOn = 18, kDashOff = 6;
constexpr int kDotOn = 3, kDotOff = 3;

inline bool IsGdiPlusBrush(const TBrush& b)
{
    return b.Style == bsLinearGradient || b.Style == bsPattern || b.Style == bsTexture;
}

inline TPen Inverted(TPen pen)
{
    pen.Color ^= 0xFFFFFF;
    return pen;
}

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

} // namespace platform

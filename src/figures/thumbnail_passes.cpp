// The drawing passes: walk the renderer's elements in order, drop what cannot
// appear in the cell or would be too small to see, set the pen and hand each
// remaining element to the primitive of its kind. Four passes of one design
// (figure and group/layer thumbnails, each on GDI and Direct2D) differ only
// in their size thresholds and primitives; a fifth, the group/layer cell on
// Direct2D, looks only at one group's elements and at most at the first
// 500001 of them. A pass fits nothing: the caller has fitted the view window.

#include "figures/thumbnail_renderer.h"

#include "kernel/geometry/points.h"
#include "model/passes/view_window.h"

#include <cmath>
#include <limits>

namespace {

constexpr TColor kAuxiliaryRed = 0x0000FF;
constexpr int64_t kLastElementLooked = 500000;

} // namespace

// Named, not anonymous: the pass rules of the (exported) renderer hold it.
namespace thumbnail_passes {
enum class PassKind { Figure, FigureD2D, GroupLayer, GroupLayerD2D, GroupCell };
}
using thumbnail_passes::PassKind;

struct TZukeiDraw::PassRules {
    PassKind kind;
    int glp = -1;            // GroupCell: the one group drawn
    int64_t last = -1;       // the last index looked at (-1: every element)
};

void TZukeiDraw::Drawit(platform::GdiCanvas& DrawCanvas, const QRect& Rect, uint8_t HenkeiHozyo)
{
    figures::GdiThumbnailSurface s(DrawCanvas);
    Drawit(s, Rect, HenkeiHozyo);
}

void TZukeiDraw::Drawitd(platform::Direct2DCanvas& DrawCanvas, const QRect& Rect,
                         uint8_t HenkeiHozyo)
{
    figures::Direct2DThumbnailSurface s(DrawCanvas);
    Drawitd(s, Rect, HenkeiHozyo);
}

void TZukeiDraw::Drawit2(platform::GdiCanvas& DrawCanvas, const QRect& Rect, uint8_t GL)
{
    figures::GdiThumbnailSurface s(DrawCanvas);
    Drawit2(s, Rect, GL);
}

void TZukeiDraw::Drawit1d(platform::Direct2DCanvas& DrawCanvas, const QRect& Rect, uint8_t GL)
{
    figures::Direct2DThumbnailSurface s(DrawCanvas);
    Drawit1d(s, Rect, GL);
}

void TZukeiDraw::Drawit2d(platform::Direct2DCanvas& DrawCanvas, int index, int glp, int lay,
                          const QRect& Rect, uint8_t GL)
{
    figures::Direct2DThumbnailSurface s(DrawCanvas);
    Drawit2d(s, index, glp, lay, Rect, GL);
}

void TZukeiDraw::Drawit(figures::ThumbnailSurface& s, const QRect& Rect, uint8_t HenkeiHozyo)
{
    RunPass(s, Rect, {PassKind::Figure}, HenkeiHozyo);
}

void TZukeiDraw::Drawitd(figures::ThumbnailSurface& s, const QRect& Rect, uint8_t HenkeiHozyo)
{
    RunPass(s, Rect, {PassKind::FigureD2D}, HenkeiHozyo);
}

void TZukeiDraw::Drawit2(figures::ThumbnailSurface& s, const QRect& Rect, uint8_t GL)
{
    RunPass(s, Rect, {PassKind::GroupLayer}, GL);
}

void TZukeiDraw::Drawit1d(figures::ThumbnailSurface& s, const QRect& Rect, uint8_t GL)
{
    RunPass(s, Rect, {PassKind::GroupLayerD2D}, GL);
}

void TZukeiDraw::Drawit2d(figures::ThumbnailSurface& s, int index, int glp, int /*lay*/,
                          const QRect& Rect, uint8_t GL)
{
    // An empty group or layer: nothing, and the cell rectangle stays.
    if (index == 0)
        return;
    // The loop runs here, on the caller's thread: the surface's painter
    // belongs to it.
    RunPass(s, Rect, {PassKind::GroupCell, glp, kLastElementLooked}, GL);
}

bool TZukeiDraw::ApplyOwnTextSizes(const Rdata& rec)
{
    if (!(rec.m_w > 0 && rec.m_h > 0))
        return true;
    // Sizes that do not fit the style's fields skip the text; nothing is
    // stored out of range.
    if (rec.no >= TextStyleCount || rec.m_w > 65535 || rec.m_h > 65535 ||
        rec.m_pt < std::numeric_limits<int16_t>::min() ||
        rec.m_pt > std::numeric_limits<int16_t>::max())
        return false;
    Rmoziretu2& st = MyMoziRetu2[rec.no];
    st.Haba = static_cast<uint16_t>(rec.m_w);
    st.takasa = static_cast<uint16_t>(rec.m_h);
    st.Pitch = static_cast<int16_t>(rec.m_pt);
    return true;
}

void TZukeiDraw::RunPass(figures::ThumbnailSurface& s, const QRect& Rect, const PassRules& rules,
                         uint8_t flag)
{
    const PassKind kind = rules.kind;
    const bool figure = kind == PassKind::Figure || kind == PassKind::FigureD2D;
    const bool gdi = kind == PassKind::Figure || kind == PassKind::GroupLayer;
    const bool auxiliaryRed = figure && flag == 1;
    const bool ownTextSizes = !figure && flag == 0;
    // The pen of a line or arc; the auxiliary lines of deformable figures
    // (type 9, pen 10) show solid red. The line type to draw with.
    const auto linePen = [&](const Rdata& e) -> uint8_t {
        if (auxiliaryRed && e.typ == 9 && e.col == 10) {
            s.SetPenColor(kAuxiliaryRed);
            return 1;
        }
        s.SetPenColor(Pen_color[e.col]);
        return e.typ;
    };

    Zu_Rect = Rect;
    if (gdi)
        s.SetPenModeCopy();

    int64_t last = static_cast<int64_t>(Zukei_Data.size()) - 1;
    if (rules.last >= 0 && last > rules.last)
        last = rules.last;

    for (int64_t i = 0; i <= last; ++i) {
        const Rdata e = Zukei_Data[static_cast<size_t>(i)];
        if (kind == PassKind::GroupCell && e.glp != rules.glp)
            continue;
        switch (e.ztyp) {
        case DrSen: {
            const double len = PointDistance(e.x1, e.y1, e.x2, e.y2) * bairitu;
            bool tooSmall = false;
            switch (kind) {
            case PassKind::Figure:
            case PassKind::FigureD2D:
                tooSmall = bairitu <= 0.45 && len <= 0.5;
                break;
            case PassKind::GroupLayer:
            case PassKind::GroupLayerD2D: {
                // Three bands of zoom; from 2.5 up no line is too small.
                const bool d2 = kind == PassKind::GroupLayerD2D;
                double limit = -1;
                if (bairitu < 0.75)
                    limit = d2 ? 0.2 : 0.9;
                else if (bairitu < 1.5)
                    limit = d2 ? 0.2 : 0.6;
                else if (bairitu < 2.5)
                    limit = d2 ? 0.2 : 0.3;
                tooSmall = limit >= 0 && len <= limit;
                break;
            }
            case PassKind::GroupCell:
                tooSmall = bairitu < 0.75 && model::TooShortOnScreen(len);
                break;
            }
            if (tooSmall || !SegmentShows(e.x1, e.y1, e.x2, e.y2))
                continue;
            s.SetPenSolid();
            s.SetPenWidth(1);
            const uint8_t typ = linePen(e);
            SenTos(typ, s, e.x1, e.y1, e.x2, e.y2);
            break;
        }
        case Dren: {
            const double rb = e.r * bairitu;
            if (!figure && kind != PassKind::GroupCell && bairitu < 0.76 && rb < 0.2)
                continue;
            if (kind == PassKind::GroupCell && rb < 0.5)
                continue;
            if (!EnHyozi_Hantei(e))
                continue;
            s.SetPenSolid();
            s.SetPenWidth(1);
            const uint8_t typ = linePen(e);
            if (gdi)
                Arcd(typ, s, e.ex1, e.ey1, e.r, e.henpei, e.kaisikaku, e.syurokaku, e.katamuki);
            else
                Arcd2d(typ, s, e.ex1, e.ey1, e.r, e.henpei, e.kaisikaku, e.syurokaku,
                       e.katamuki);
            break;
        }
        case DrMozi: {
            if (kind == PassKind::GroupCell &&
                model::SegmentTooShortToSee(e.mx1, e.my1, e.mx2, e.my2, bairitu))
                continue;
            if (!SegmentShows(e.mx1, e.my1, e.mx2, e.my2))
                continue;
            if (e.no >= TextStyleCount)
                continue;
            s.SetPenSolid();
            s.SetPenWidth(1);
            const uint8_t kept = FMozi_No;
            FMozi_No = e.no;
            if (!ownTextSizes || ApplyOwnTextSizes(e)) {
                switch (kind) {
                case PassKind::Figure:
                    Mozi(s, e.s, e.y_t, e.mx1, e.my1, e.mx2, e.my2, e.kakudo, e.no, 0);
                    break;
                case PassKind::GroupLayer:
                    Mozi2(s, e.s, e.y_t, e.mx1, e.my1, e.mx2, e.my2, e.kakudo, e.no, 0);
                    break;
                default:
                    Mozi2d(s, e.s, e.y_t, e.mx1, e.my1, e.mx2, e.my2, e.kakudo, e.no, 0);
                    break;
                }
            }
            FMozi_No = kept;
            break;
        }
        case DrTen: {
            if (kind == PassKind::GroupCell)
                continue;
            if (!figure && bairitu < 0.2)
                continue;
            if (!PointShows(e.tx1, e.ty1))
                continue;
            s.SetPenSolid();
            s.SetPenColor(Pen_color[e.col]);
            Tend(e.col, s, e.tx1, e.ty1);
            break;
        }
        default:
            break;
        }
    }
}

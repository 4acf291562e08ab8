// Marking the figures a rectangle range takes: the range may be turned by
// the axis angle; the candidates come from the store's window pass and are
// decided by an exact test of their segments and by the selection filter.

#include "canvas/selection/selection.h"
#include "canvas/shapes.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "kernel/numbers.h"
#include "kernel/geometry/arcs.h"
#include "kernel/geometry/segments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace canvas {

SelectionRange SelectionRange::Make(double X1, double Y1, double X2, double Y2, double zikukaku)
{
    SelectionRange r;
    r.A = {X1, Y1};
    r.C = {X2, Y2};
    r.angle = zikukaku;
    if (!AllFinite({X1, Y1, X2, Y2, zikukaku}))
        return r;
    // The corner construction finds no corners for a flat range: such a
    // range takes nothing.
    r.valid = RectangleCorners(X1, Y1, X2, Y2, zikukaku, r.B, r.D) &&
              AllFinite({r.B.x, r.B.y, r.D.x, r.D.y});
    return r;
}

void SelectionRange::Window(double& x1, double& y1, double& x2, double& y2) const
{
    x1 = std::min({A.x, B.x, C.x, D.x});
    y1 = std::min({A.y, B.y, C.y, D.y});
    x2 = std::max({A.x, B.x, C.x, D.x});
    y2 = std::max({A.y, B.y, C.y, D.y});
}

bool SelectionRange::Takes(const TpointDblDbl& seg, bool partial) const
{
    if (!valid || !AllFinite({seg.x1, seg.y1, seg.x2, seg.y2}))
        return false;
    if (std::fabs(angle) <= 0.001)
        return SegInRectMode(seg.x1, seg.y1, seg.x2, seg.y2, A.x, A.y, C.x, C.y, partial ? 1 : 0);
    // The turned range's edges, each end inside by the parity of its ray of
    // 50000, as the range commands test it.
    const RectSides edges{{{D.x, D.y, C.x, C.y},
                           {C.x, C.y, B.x, B.y},
                           {B.x, B.y, A.x, A.y},
                           {A.x, A.y, D.x, D.y}}};
    const SideCrossings c =
        CrossSides(edges, seg.x1, seg.y1, seg.x2, seg.y2, CrossingRule::Tol, 50000);
    const bool inside = c.firstInside() && c.secondInside();
    return inside || (partial && c.count > 0);
}

bool IsDiagonalLine(const Rdata& line)
{
    double a = std::atan2(line.y2 - line.y1, line.x2 - line.x1) * 180 / std::numbers::pi;
    if (a < 0)
        a += 360;
    const bool nearAxis = a < 10 || (80 < a && a < 100) || (170 < a && a < 190) ||
                          (260 < a && a < 280) || a > 350;
    return !nearAxis;
}

void SelectionTestSegments(const Rdata& f, bool partial, TpointDblDbl& S1, TpointDblDbl& S2)
{
    switch (f.ztyp) {
    case DrSen:
        S1 = {f.x1, f.y1, f.x2, f.y2};
        break;
    case DrMozi:
        S1 = {f.mx1, f.my1, f.mx2, f.my2};
        break;
    case DrTen:
        S1 = {f.tx1, f.ty1, f.tx1, f.ty1};
        break;
    case Dren: {
        const bool whole = std::fabs(f.kaisikaku - f.syurokaku) <= 1e-5;
        if (whole || !partial) {
            if (f.henpei == 1) {
                S1 = {f.ex1 - f.r, f.ey1 - f.r, f.ex1 + f.r, f.ey1 + f.r};
            } else {
                const double k = f.henpei < 1 ? f.henpei : 1 / f.henpei;
                const double h = std::hypot(f.r, f.r * k);
                const double t = AngleNormalize(f.katamuki);
                double dx = h, dy = 0;
                if (!(std::fabs(t) <= 1e-6)) {
                    const double a = t * std::numbers::pi / 180;
                    dx = h * std::cos(a);
                    dy = h * std::sin(a);
                }
                // The diagonal runs through the centre, as the circle's does.
                S1 = {f.ex1 + dx, f.ey1 + dy, f.ex1 - dx, f.ey1 - dy};
            }
        } else {
            // No practical range holds this point: an arc in the partial
            // mode is judged by its chord alone.
            S1 = {-10000, -10000, -10000, -10000};
        }
        // One tolerance for both back ends, so that the marks never depend
        // on how they are drawn.
        if (std::fabs(f.kaisikaku - f.syurokaku) <= 0.0001)
            S2 = S1;
        else
            S2 = ArcEndPoints(f.ex1, f.ey1, f.r, f.kaisikaku, f.syurokaku, f.katamuki, f.henpei);
        return;
    }
    default:
        S1 = {-10000, -10000, -10000, -10000};
        break;
    }
    S2 = S1;
}

} // namespace canvas

void TcadBox::Hani_Sentaku(double X1, double Y1, double X2, double Y2, double zikukaku,
                           bool Bubun)
{
    Tdrawinp& store = *MyDraw1;
    if (store.Fdata.empty())
        return;
    const canvas::SelectionRange range =
        canvas::SelectionRange::Make(X1, Y1, X2, Y2, zikukaku);
    if (!range.valid) {
        Hani_kiokuAru = false; // a range that takes nothing
        return;
    }

    double wx1, wy1, wx2, wy2;
    range.Window(wx1, wy1, wx2, wy2);
    store.sakugaahan_hani(wx1, wy1, wx2, wy2, Fbairitu, false);

    const TSyoukyoTyp& filter = SunPo.SyoukyoTyp;
    const auto admits = [&](const Rdata& f) {
        switch (f.ztyp) {
        case DrSen:
            if (filter.test(SakNanameSen))
                return SyoukyoCol_Check(f.col, f.typ) && canvas::IsDiagonalLine(f);
            return filter.test(SakSen) && SyoukyoCol_Check(f.col, f.typ);
        case DrMozi: {
            if (!filter.test(SakMozi) || !SyoukyoStyle_Check(f.no))
                return false;
            const QString text =
                f.s >= 0 && f.s < store.FStrList.size() ? store.FStrList[f.s] : QString();
            return SyoukyoMozi_Check(text);
        }
        case Dren:
            return filter.test(SakEn) && SyoukyoCol_Check(f.col, f.typ);
        case DrTen:
            return filter.test(SakTen) && SyoukyoTen_Check(f.col);
        default:
            return false;
        }
    };

    bool found = false;
    const auto walk = [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        for (const Rsakuga entry : store.FSakugaDatah) {
            const int32_t i = entry.DataBan;
            if (i < 0 || i >= static_cast<int32_t>(store.Fdata.size()))
                continue;
            Rdata& f = store.Fdata[static_cast<size_t>(i)];
            f.Pflg = 0;
            if (f.flg == FlgWasMarked)
                f.flg = 0;
            if (f.glp > 15 || f.lay > 15 || !store.editable(f.glp, f.lay))
                continue;
            if (f.ztyp == DrSen) {
                f.sflg10 = 0;
                f.sflg11 = 0;
            }
            TpointDblDbl S1{}, S2{};
            canvas::SelectionTestSegments(f, Bubun, S1, S2);
            if (!range.Takes(S1, Bubun) && !range.Takes(S2, Bubun))
                continue;
            found = true;
            if (!admits(f))
                continue;
            f.flg = FlgMarked;
            services.redraw().Zukei_Look(*this, store.Fdata, static_cast<size_t>(i), true, gdi, d2);
        }
    };

    FCanvas.Pen.Mode = platform::pmCopy;
    // Where Direct2D is chosen but missing, the figures are drawn on GDI:
    // the marks never depend on the back end.
    if (!FDi2D_han ||
        !Direct2DPass([&](platform::Direct2DCanvas& d2) { walk(nullptr, &d2); }))
        walk(&FCanvas, nullptr);

    if (!FHaniAka_Cyu)
        FHaniAka_Cyu = found;
    Hani_kiokuAru = found;
}

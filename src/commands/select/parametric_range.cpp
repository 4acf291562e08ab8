// The parametric range: the selection step of the parametric stretch. A
// figure wholly inside the box moves whole; a line with one end inside gets
// only that end marked, so the stretch moves it and keeps the other.

#include "canvas/selection/range_marking.h"
#include "canvas/selection/selection.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "commands/select/parametric_and_outside_ranges.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/range_clip.h"
#include "model/passes/view_window.h"

#include <cmath>
#include <cstddef>
#include <span>

namespace {

using range_select::FilterAdmits;

// The points a figure is judged by: the pair A-B, and for arcs also the end
// points E. A line's A is the end nearer the box centre (the first on a tie).
struct TestPoints {
    Tpointdbl A{}, B{};
    TpointDblDbl E{};
};

// A point of the arc's circle at `angle` degrees; flattening is not applied.
Tpointdbl ArcPoint(const Rdata& f, double angle)
{
    const double a = AngleNormalize(angle);
    if (std::fabs(a) <= 1e-6)
        return {f.ex1 + f.r, f.ey1};
    return {f.ex1 + f.r * std::cos(a * kDegToRad), f.ey1 + f.r * std::sin(a * kDegToRad)};
}

bool MakeTestPoints(const Rdata& f, Tpointdbl centre, TestPoints& t)
{
    switch (f.ztyp) {
    case DrSen:
    case DrBox: {
        const Tpointdbl p1{f.x1, f.y1}, p2{f.x2, f.y2};
        const bool firstNearer = PointDistance(p1.x, p1.y, centre.x, centre.y) <=
                                 PointDistance(p2.x, p2.y, centre.x, centre.y);
        t.A = firstNearer ? p1 : p2;
        t.B = firstNearer ? p2 : p1;
        break;
    }
    case DrMozi:
        t.A = {f.mx1, f.my1};
        t.B = {f.mx2, f.my2};
        break;
    case Dren: {
        t.A = {f.ex1 - f.r, f.ey1 - f.r};
        t.B = {f.ex1 + f.r, f.ey1 + f.r};
        // A circle closed by angles a full turn apart has no ends to go by.
        const double d = std::fabs(f.kaisikaku - f.syurokaku);
        if (d > 0.001 && std::fabs(d - 360) > 0.001) {
            const Tpointdbl s = ArcPoint(f, f.kaisikaku + f.katamuki);
            const Tpointdbl e = ArcPoint(f, f.syurokaku + f.katamuki);
            t.E = {s.x, s.y, e.x, e.y};
            return true;
        }
        break;
    }
    case DrTen:
        t.A = t.B = {f.tx1, f.ty1};
        break;
    default:
        return false;
    }
    t.E = {t.A.x, t.A.y, t.B.x, t.B.y};
    return true;
}

// A marked line: a wide pass in the background colour first, then the line
// in the selection colour, dotted when only one end is marked.
void ParametLineLook(TcadBox& box, std::span<const Rdata> figures, std::size_t index,
                     platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2)
{
    if (model::LineTooShortToSee(figures, index, box.Fbairitu))
        return;
    const Rdata& f = figures[index];
    const auto pass = [&](TColor colour, int width, uint8_t typ) {
        if (d2) {
            d2->Pen.Mode = platform::pmCopy;
            d2->Pen.Style = platform::psSolid;
            d2->Pen.Color = colour;
            d2->Pen.Width = width;
            box.SenTos2d(f.x1, f.y1, f.x2, f.y2, typ, *d2);
        } else {
            gdi->Pen.Mode = platform::pmCopy;
            gdi->Pen.Style = platform::psSolid;
            gdi->Pen.Color = colour;
            gdi->Pen.Width = width;
            box.SenTos2(f.x1, f.y1, f.x2, f.y2, typ, *gdi);
        }
    };
    pass(box.Color, d2 ? 3 : 2, 1);
    pass(box.FSentakucol, 1, f.Pflg == 1 || f.Pflg == 2 ? 3 : f.typ);
}

} // namespace

void Hani_Paramet(TcadBox& box, double X1, double Y1, double X2, double Y2, double zikukaku)
{
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.empty())
        return;
    const canvas::SelectionRange range =
        canvas::SelectionRange::Make(X1, Y1, X2, Y2, zikukaku);
    if (!range.valid)
        return;
    double wx1, wy1, wx2, wy2;
    range.Window(wx1, wy1, wx2, wy2);
    // Edges from the corner across from the first one, round the box.
    const TpointDblDbl edges[4] = {{range.D.x, range.D.y, range.C.x, range.C.y},
                                   {range.C.x, range.C.y, range.B.x, range.B.y},
                                   {range.B.x, range.B.y, range.A.x, range.A.y},
                                   {range.A.x, range.A.y, range.D.x, range.D.y}};
    const Tpointdbl centre{(range.B.x + range.D.x) / 2, (range.B.y + range.D.y) / 2};

    store.sakugaahan_hani(wx1, wy1, wx2, wy2, box.Fbairitu, false);

    bool taken = false, marked = false;
    range_select::OnDrawingBackEnd(box, [&](platform::GdiCanvas* gdi,
                                            platform::Direct2DCanvas* d2) {
        for (const Rsakuga entry : store.FSakugaDatah) {
            const int32_t i = entry.DataBan;
            if (i < 0 || i >= static_cast<int32_t>(store.Fdata.size()))
                continue;
            Rdata& f = store.Fdata[static_cast<size_t>(i)];
            if (f.glp > 15 || f.lay > 15 || !store.editable(f.glp, f.lay))
                continue;
            TestPoints t;
            if (!MakeTestPoints(f, centre, t))
                continue;
            uint8_t kind = 0;
            double ox = 0, oy = 0, ix = 0, iy = 0;
            const bool oneEnd = SegRangeRelation(edges, kind, t.A.x, t.A.y, t.B.x, t.B.y, wx1,
                                                 wy1, wx2, wy2, zikukaku, ox, oy, ix, iy);
            if (!(oneEnd && f.ztyp == DrSen) && !range.Takes({t.A.x, t.A.y, t.B.x, t.B.y}, false) &&
                !range.Takes(t.E, false))
                continue;
            taken = true;
            if (!FilterAdmits(box, f, true))
                continue;
            f.flg = FlgMarked;
            marked = true;
            if (f.ztyp != DrSen) {
                box.services.redraw().Zukei_Look(box, store.Fdata, static_cast<size_t>(i), true, gdi,
                                                 d2);
                continue;
            }
            if (oneEnd && f.Pflg == 0) {
                f.Pflg = kind;
                f.x1 = ox;
                f.y1 = oy;
                f.x2 = ix;
                f.y2 = iy;
            } else {
                f.Pflg = 0;
            }
            ParametLineLook(box, store.Fdata, static_cast<size_t>(i), gdi, d2);
        }
    });

    // A box that marks nothing leaves the earlier marks shown, so that they
    // can still be cancelled.
    if (marked)
        box.FHaniAka_Cyu = true;
    if (taken)
        box.Hani_kiokuAru = marked;
}

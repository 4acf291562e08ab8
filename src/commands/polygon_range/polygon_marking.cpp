#include "commands/polygon_range/polygon_marking.h"

#include "canvas/selection/range_marking.h"
#include "canvas/selection/selection.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "commands/curves/free_curve_builder.h"
#include "commands/polygon_range/polygon_inside.h"

#include <span>

namespace {

enum class MarkVerdict {
    Mark,
    Refused,  // its kind is selected but the figure is not: no further word on the flag
    NotTaken, // its kind is not selected (or the layer is not editable)
};

// The marking pass's filter. A selected kind refused by the pen, line type,
// obliqueness or point colour is passed over silently; a text refused by its
// style or content counts as an inside figure that was not taken.
MarkVerdict MarkingVerdict(const TcadBox& box, const Rdata& f)
{
    const TSyoukyoTyp& filter = box.SunPo.SyoukyoTyp;
    const auto decide = [](bool ok) { return ok ? MarkVerdict::Mark : MarkVerdict::Refused; };
    switch (f.ztyp) {
    case DrSen:
        if (filter.test(SakNanameSen))
            return decide(box.SyoukyoCol_Check(f.col, f.typ) && canvas::IsDiagonalLine(f));
        if (filter.test(SakSen))
            return decide(box.SyoukyoCol_Check(f.col, f.typ));
        return MarkVerdict::NotTaken;
    case DrTen:
        return filter.test(SakTen) ? decide(box.SyoukyoTen_Check(f.col)) : MarkVerdict::NotTaken;
    case Dren:
        return filter.test(SakEn) ? decide(box.SyoukyoCol_Check(f.col, f.typ))
                                  : MarkVerdict::NotTaken;
    case DrMozi:
        return range_select::FilterAdmits(box, f, true) ? MarkVerdict::Mark : MarkVerdict::NotTaken;
    default:
        return MarkVerdict::NotTaken;
    }
}

bool EditableLayer(const Tdrawinp& store, const Rdata& f)
{
    return f.glp <= 15 && f.lay <= 15 && store.editable(f.glp, f.lay);
}

// The closed polygon's edges and the candidates in its bounding box; false
// when there is nothing to judge.
bool CollectCandidates(TcadBox& box, std::span<const Rdata>& edges)
{
    const TSupuLineobj* polygon = SupuLine(box);
    Tdrawinp& store = *box.MyDraw1;
    if (!polygon || store.Fdata.empty())
        return false;
    edges = polygon->SenHozonData;
    double minX, minY, maxX, maxY;
    if (!Hanipg_MinMax(edges, minX, minY, maxX, maxY))
        return false;
    store.sakugaahan_hani(minX, minY, maxX, maxY, box.Fbairitu, false);
    return true;
}

// Runs `judge` on the index of every candidate record, on the canvas's back end.
template <class Judge>
void ForEachCandidate(TcadBox& box, Judge judge)
{
    Tdrawinp& store = *box.MyDraw1;
    range_select::OnDrawingBackEnd(box, [&](platform::GdiCanvas* gdi,
                                            platform::Direct2DCanvas* d2) {
        for (const Rsakuga entry : store.FSakugaDatah) {
            const int32_t i = entry.DataBan;
            if (i < 0 || i >= static_cast<int32_t>(store.Fdata.size()))
                continue;
            judge(static_cast<size_t>(i), gdi, d2);
        }
    });
}

bool Inside(std::span<const Rdata> edges, const Rdata& f, bool unmarking, bool partial)
{
    TpointDblDbl a{}, b{};
    if (!PolygonProbes(f, unmarking, partial, a, b))
        return false;
    const int count = static_cast<int>(edges.size()) - 1;
    return Hanipg_SenNaiHantei(edges, count, partial, a.x1, a.y1, a.x2, a.y2) ||
           Hanipg_SenNaiHantei(edges, count, partial, b.x1, b.y1, b.x2, b.y2);
}

} // namespace

void Hanipg_Sentaku(TcadBox& box, bool partial)
{
    std::span<const Rdata> edges;
    if (!CollectCandidates(box, edges))
        return;
    Tdrawinp& store = *box.MyDraw1;
    ForEachCandidate(box, [&](size_t i, platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        Rdata& f = store.Fdata[i];
        if (f.ztyp == DrSen) {
            f.sflg10 = 0;
            f.sflg11 = 0;
        }
        if (!Inside(edges, f, false, partial))
            return;
        if (EditableLayer(store, f)) {
            switch (MarkingVerdict(box, f)) {
            case MarkVerdict::Mark:
                f.flg = FlgMarked;
                // Marks shown from an earlier range stay shown whatever this
                // one finds: only the cancel may clear the flag, or the next
                // erase would take them without the user seeing them.
                box.FHaniAka_Cyu = true;
                box.services.redraw().Zukei_Look(box, store.Fdata, i, true, gdi, d2);
                break;
            case MarkVerdict::Refused:
                return;
            case MarkVerdict::NotTaken:
                break;
            }
        }
    });
}

void Hanipg_Kaijo(TcadBox& box, bool partial)
{
    std::span<const Rdata> edges;
    if (!CollectCandidates(box, edges))
        return;
    Tdrawinp& store = *box.MyDraw1;
    ForEachCandidate(box, [&](size_t i, platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        Rdata& f = store.Fdata[i];
        if (f.flg == 0 || !EditableLayer(store, f) || !Inside(edges, f, true, partial))
            return;
        if (!range_select::FilterAdmits(box, f, true))
            return;
        f.flg = 0;
        if (f.ztyp == DrSen)
            f.Pflg = 0;
        box.services.redraw().Zukei_Look(box, store.Fdata, i, false, gdi, d2);
    });
}

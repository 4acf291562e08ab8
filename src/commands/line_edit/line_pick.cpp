#include "commands/line_edit/line_pick.h"

#include "canvas/tcadbox.h"
#include "kernel/geometry/arc_hit.h"
#include "model/layer_tables.h"
#include "snap/figure_picker.h"
#include "snap/snap_point.h"

#include <optional>

namespace {

// Offers `offer` every figure of the draw list, in its order (which decides
// ties), that lies on a layer whose state `layerOk` accepts, and returns the
// copy of the one the picker chose among those offered.
template <class LayerOk, class Offer>
std::optional<Rdata> PickNearest(TcadBox& box, double x, double y, LayerOk&& layerOk,
                                 Offer&& offer)
{
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.empty())
        return std::nullopt;
    const double a = 4 / box.Fbairitu;
    THitSen picker(x, y, a);
    const int32_t count = store.Fdata.Count();
    for (const Rsakuga& entry : store.FSakugaData) {
        const int32_t i = entry.DataBan;
        if (i < 0 || i >= count)
            continue;
        const Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (f.glp > 15 || f.lay > 15 || !layerOk(store.FRead_Check[f.glp][f.lay]))
            continue;
        offer(picker, a, f, i);
    }
    picker.Senkeisancalc();
    if (!picker.Hitaru())
        return std::nullopt;
    return picker.HitKeka();
}

} // namespace

bool Sen_HitZahyo(TcadBox& box, TpointDblDbl& Zahyo, bool Filter, double x, double y)
{
    const auto hit = PickNearest(
        box, x, y, [](uint8_t state) { return state != LayerHidden; },
        [&](THitSen& picker, double a, const Rdata& f, int32_t i) {
            if (f.ztyp == DrSen) {
                if (Filter && !box.SyoukyoCol_Check(f.col, f.typ))
                    return;
                if (SegNearSquare(f.x1, f.y1, f.x2, f.y2, x, y, a))
                    picker.Add(f, i);
            } else if (f.ztyp == DrMozi) {
                // A text takes part by its base line, as a line of its own.
                if (!SegNearSquare(f.mx1, f.my1, f.mx2, f.my2, x, y, a, false))
                    return;
                // The base line lies where a line keeps its two ends.
                Rdata base = f;
                base.ztyp = DrSen;
                picker.Add(base, i);
            }
        });
    if (!hit)
        return false;
    Zahyo = {hit->x1, hit->y1, hit->x2, hit->y2};
    return true;
}

bool En_HitData(TcadBox& box, Rdata& Data, double x, double y)
{
    const auto hit = PickNearest(
        box, x, y, [](uint8_t state) { return state == LayerEditable; },
        [&](THitSen& picker, double a, const Rdata& f, int32_t i) {
            if (f.ztyp == Dren &&
                ArcHitTest(f.ex1, f.ey1, f.r, f.kaisikaku, f.syurokaku, f.katamuki, f.henpei, x,
                           y, a))
                picker.Add(f, i);
        });
    if (!hit)
        return false;
    Data = *hit;
    return true;
}

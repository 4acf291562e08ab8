#include "commands/select/figure_pick.h"

#include "canvas/tcadbox.h"
#include "kernel/geometry/arc_hit.h"
#include "model/layer_tables.h"
#include "snap/figure_picker.h"
#include "snap/snap_candidates.h"
#include "snap/snap_point.h"

namespace {

// What the picker sees of a text: a plain line along its base line, so that
// it competes by the line rules (distance, then the shorter one).
Rdata BaseLineOfText(const Rdata& t)
{
    Rdata r{};
    r.ztyp = DrSen;
    r.typ = 1;
    r.col = 1;
    r.glp = 1;
    r.lay = 1;
    r.flg = 50;
    r.Pflg = 0;
    r.x1 = t.mx1;
    r.y1 = t.my1;
    r.x2 = t.mx2;
    r.y2 = t.my2;
    return r;
}

bool LayerShown(uint8_t state) { return state == LayerDisplayOnly || state == LayerEditable; }

} // namespace

bool Zukei_Hit(TcadBox& box, int32_t& Index, bool filter, double x, double y)
{
    Index = -1;
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.empty() || !(box.Fbairitu > 0))
        return false;
    const double a = 4 / box.Fbairitu;
    THitSen picker(x, y, a);
    const int32_t count = store.Fdata.Count();
    // Only the figures near the square can be offered.
    for (const Rsakuga entry : snap::NearSquareEntries(store, x, y, a)) {
        const int32_t i = entry.DataBan;
        if (i < 0 || i >= count)
            continue;
        const Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (f.glp > 15 || f.lay > 15 || !LayerShown(store.FRead_Check[f.glp][f.lay]))
            continue;
        switch (f.ztyp) {
        case DrSen:
            if (filter && !box.SyoukyoCol_Check(f.col, f.typ))
                break;
            if (SegNearSquare(f.x1, f.y1, f.x2, f.y2, x, y, a))
                picker.Add(f, i);
            break;
        case Dren:
            if (ArcHitTest(f.ex1, f.ey1, f.r, f.kaisikaku, f.syurokaku, f.katamuki, f.henpei, x,
                           y, a))
                picker.Add(f, i);
            break;
        case DrMozi:
            // The tiny-square fallback is for lines: a text is near only
            // where its base line touches the square.
            if (SegNearSquare(f.mx1, f.my1, f.mx2, f.my2, x, y, a, false))
                picker.Add(BaseLineOfText(f), i);
            break;
        default:
            break;
        }
    }
    picker.Senkeisancalc();
    if (!picker.Hitaru() || picker.HitpointKeka() < 0 || picker.HitpointKeka() >= count)
        return false;
    Index = picker.HitpointKeka();
    return true;
}

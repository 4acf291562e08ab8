#include "commands/select/range_cancel.h"

#include "canvas/selection/range_marking.h"
#include "canvas/selection/selection.h"
#include "canvas/tcadbox.h"
#include "commands/select/previous_range.h"
#include "kernel/geometry/arcs.h"

#include <cmath>

namespace {

// The segments a figure is tested by when its mark is taken off: S2 is tried
// when S1 fails. A circle or ellipse goes by the diagonal of the square of
// its radius, whatever its flattening and tilt; an arc also by its chord.
// False for kinds that are never unmarked by a range.
bool CancelTestSegments(const Rdata& f, TpointDblDbl& S1, TpointDblDbl& S2)
{
    switch (f.ztyp) {
    case DrSen:
    case DrMozi:
    case DrTen:
        canvas::SelectionTestSegments(f, false, S1, S2);
        return true;
    case Dren:
        S1 = {f.ex1 - f.r, f.ey1 - f.r, f.ex1 + f.r, f.ey1 + f.r};
        if (std::fabs(f.kaisikaku - f.syurokaku) <= 0.001) {
            S2 = S1;
        } else {
            // A nearly round arc takes its ends on the circle.
            const double henpei = std::fabs(f.henpei - 1) < 1e-4 ? 1.0 : f.henpei;
            S2 = ArcEndPoints(f.ex1, f.ey1, f.r, f.kaisikaku, f.syurokaku, f.katamuki, henpei);
        }
        return true;
    default:
        return false;
    }
}

} // namespace

void Hani_Sentaku2(TcadBox& box, double X1, double Y1, double X2, double Y2, double zikukaku,
                   bool Bubun)
{
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.empty())
        return;
    const canvas::SelectionRange range = canvas::SelectionRange::Make(X1, Y1, X2, Y2, zikukaku);
    if (!range.valid)
        return; // a range without width or height takes nothing
    double wx1, wy1, wx2, wy2;
    range.Window(wx1, wy1, wx2, wy2);
    store.sakugaahan_hani(wx1, wy1, wx2, wy2, box.Fbairitu, false);

    range_select::OnDrawingBackEnd(box, [&](platform::GdiCanvas* gdi,
                                            platform::Direct2DCanvas* d2) {
        const int32_t count = store.Fdata.Count();
        for (const Rsakuga entry : store.FSakugaDatah) {
            const int32_t i = entry.DataBan;
            if (i < 0 || i >= count)
                continue;
            Rdata& f = store.Fdata[static_cast<size_t>(i)];
            if (f.flg == FlgNone || f.glp > 15 || f.lay > 15 || !store.editable(f.glp, f.lay))
                continue;
            TpointDblDbl S1{}, S2{};
            if (!CancelTestSegments(f, S1, S2))
                continue;
            if (!range.Takes(S1, Bubun) && !range.Takes(S2, Bubun))
                continue;
            if (!range_select::FilterAdmits(box, f, true))
                continue;
            // The mark goes whether or not the figure can be seen.
            f.flg = FlgNone;
            if (f.ztyp == DrSen)
                f.Pflg = 0;
            Zukei_MarkRedraw(box, store.Fdata, static_cast<size_t>(i), false, true, gdi, d2);
        }
    });
}

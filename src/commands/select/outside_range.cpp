// The outside range: every figure that does not lie wholly inside a
// rectangle. The select-all buttons pass the empty rectangle, which holds
// nothing, so that every figure is taken.

#include "canvas/selection/range_marking.h"
#include "canvas/selection/selection.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "commands/select/parametric_and_outside_ranges.h"
#include "kernel/geometry/arcs.h"
#include "kernel/geometry/segments.h"

namespace {

// The segment a figure is judged by; false for kinds that take no part.
bool OutsideTestSegment(const Rdata& f, TpointDblDbl& seg)
{
    switch (f.ztyp) {
    case DrSen:
    case DrBox:
        seg = {f.x1, f.y1, f.x2, f.y2};
        return true;
    case DrMozi:
        seg = {f.mx1, f.my1, f.mx2, f.my2};
        return true;
    case Dren: {
        double sweep = 0;
        if (f.syurokaku > f.kaisikaku)
            sweep = f.syurokaku - f.kaisikaku;
        else if (f.syurokaku < f.kaisikaku)
            sweep = 360 - f.kaisikaku + f.syurokaku;
        // A small arc goes by its ends, not by its bulge.
        if (sweep > 0 && sweep <= 120)
            seg = ArcEndPoints(f.ex1, f.ey1, f.r, f.kaisikaku, f.syurokaku, f.katamuki, f.henpei);
        else
            seg = {f.ex1 - f.r, f.ey1 - f.r, f.ex1 + f.r, f.ey1 + f.r};
        return true;
    }
    case DrTen:
        seg = {f.tx1, f.ty1, f.tx1, f.ty1};
        return true;
    default:
        return false;
    }
}

} // namespace

void HaniGai(TcadBox& box, double X1, double Y1, double X2, double Y2, double zikukaku)
{
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.empty())
        return;
    // On a turned axis the user sees the turned box: what lies inside it
    // must stay unmarked, so the test takes the frame of the box shown.
    const bool turned = zikukaku != 0;
    const canvas::SelectionRange frame = canvas::SelectionRange::Make(X1, Y1, X2, Y2, zikukaku);
    const auto inside = [&](const TpointDblDbl& seg) {
        if (turned)
            return frame.Takes(seg, false);
        return SegInRectMode(seg.x1, seg.y1, seg.x2, seg.y2, X1, Y1, X2, Y2, 0);
    };
    int count = 0;
    bool found = false;
    range_select::OnDrawingBackEnd(box, [&](platform::GdiCanvas* gdi,
                                            platform::Direct2DCanvas* d2) {
        for (size_t i = 0; i < store.Fdata.size(); ++i) {
            Rdata& f = store.Fdata[i];
            if (f.glp > 15 || f.lay > 15 || !store.editable(f.glp, f.lay))
                continue;
            TpointDblDbl seg{};
            if (!OutsideTestSegment(f, seg))
                continue;
            if (inside(seg))
                continue;
            found = true;
            if (!range_select::FilterAdmits(box, f, false))
                continue;
            f.flg = FlgMarked;
            box.services.redraw().Zukei_Look(box, store.Fdata, i, true, gdi, d2);
            // Points are not shown below the zoom 0.2, and not counted.
            if (f.ztyp != DrTen || box.Fbairitu >= 0.2)
                ++count;
        }
    });
    // Finding nothing outside leaves an earlier selection shown, so that it
    // can still be cancelled.
    if (found)
        box.FHaniAka_Cyu = true;
    box.services.prompt().Gamen_Msg(box, QStringLiteral(u"データ数 %1").arg(count), false);
}

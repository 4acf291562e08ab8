#include "commands/cut_range/cut_out_range.h"

#include "canvas/notifications.h"
#include "canvas/selection/range_band.h"
#include "canvas/selection/range_marking.h"
#include "canvas/selection/selection.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "commands/cut_range/range_rework.h"
#include "kernel/geometry/range_clip.h"
#include "kernel/geometry/segments.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

bool InCutRangeMode(const TcadBox& box)
{
    return box.FButonType == dtKiritoriHani || box.FButonType == dtKiritorisakuzyo;
}

// The input offset of a clicked corner: a real length over the write group's
// scale, turned with the axis.
Tpointdbl InputOffset(const TcadBox& box)
{
    double s = box.FGrupe_Scale[box.FWriteGrupe_No & 15];
    if (std::fabs(s) <= 1e-7)
        s = 1;
    return box.Ofset_Kaiten(box.SunPo.Zikukaku, box.SunPo.ofs_x / s, box.SunPo.ofs_y / s);
}

// The point at radius r in the direction a (degrees) from the centre; the
// flattening plays no part in the arc's end-point test.
Tpointdbl OnRadius(const Rdata& f, double a)
{
    const double rad = a * std::numbers::pi / 180;
    return {f.ex1 + f.r * std::cos(rad), f.ey1 + f.r * std::sin(rad)};
}

bool IsWholeCircle(const Rdata& f) { return std::fabs(f.kaisikaku - f.syurokaku) <= 0.0001; }

} // namespace

void KiritoriHani_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    switch (Shift.bits) {
    case ssLeft:
    case ssLeft | ssShift:
    case ssLeft | ssCtrl: box.S_button = _M_button::L; break;
    case ssRight:
    case ssRight | ssShift:
    case ssRight | ssCtrl: box.S_button = _M_button::R; break;
    default: return;
    }
    const Tpointdbl off = InputOffset(box);
    if (box.S_button == _M_button::L) {
        const Tpointdbl p{X + off.x, Y + off.y};
        if (!box.S_Switch)
            box.Dstart = box.Dold = box.Kold = p;
        else
            box.Kold = p;
        return;
    }
    double x = X, y = Y;
    if (!box.services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0, box.services.prompt().GridData(box),
                               box.FMyMoziRetu, false)) {
        box.S_button = _M_button::none;
        return;
    }
    const Tpointdbl p{x + off.x, y + off.y};
    if (!box.S_Switch)
        box.Dstart = box.Dold = p;
    else
        box.Kold = p;
    box.HitTen_Mark(x, y, 0);
}

void KiritoriHani_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    // The band, its prompts and the drag menu's abandon are those of the
    // selection ranges.
    Hani_Move(box, Shift, X, Y);
}

void KiritoriHani_Up(TcadBox& box, ShiftState, double, double)
{
    // A press this mode does not take must not act on the button of an
    // earlier one.
    const _M_button pressed = box.S_button;
    box.S_button = _M_button::none;
    if (pressed == _M_button::none)
        return;
    if (!box.S_Switch) {
        box.S_Switch = true;
        return;
    }

    // The band followed the pointer, the range ends at the corner taken
    // (snapped or offset): the screen keeps the range itself, so that the
    // erase of Kiri_sen1 takes exactly it away again.
    EraseRangeBand(box);
    if (box.FButonType == dtKiritoriHani)
        KiritoriHani_Zikou(box, box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y,
                           box.SunPo.Zikukaku);
    else if (box.FButonType == dtKiritorisakuzyo)
        KiritoriHani_esc(box);
    XorRangeRectangle(box, box.Dstart, box.Kold);
    box.PostNotification(canvas_notice::RangeChosen);
    box.Kiri_sen1 = {box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y};
    box.S_Switch = false;
    box.T_button = _M_button::none;
}

void KiritoriHani_View(TcadBox& box)
{
    if (!InCutRangeMode(box))
        return;
    canvas::SetLookPen(box, &box.FCanvas, nullptr, box.FSentakucol);
    const TpointDblDbl& k = box.Kiri_sen1;
    box.BoxSenTod4a(k.x1, k.y1, k.x2, k.y2, box.SunPo.Zikukaku);
}

void KiritoriHani_esc(TcadBox& box)
{
    if (!InCutRangeMode(box))
        return;
    const TpointDblDbl& k = box.Kiri_sen1;
    XorRangeRectangle(box, {k.x1, k.y1}, {k.x2, k.y2});
}

void KiritoriHani_Zikou(TcadBox& box, double x1, double y1, double x2, double y2, double kakudo)
{
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.empty())
        return;
    if (box.FDi2D_han && !platform::Direct2DCanvas::Supported())
        return;
    const canvas::SelectionRange range = canvas::SelectionRange::Make(x1, y1, x2, y2, kakudo);
    // A range without width or height holds nothing.
    if (!range.valid)
        return;
    const std::array<TpointDblDbl, 4> edges = RangeEdges(range);
    double wx1, wy1, wx2, wy2;
    range.Window(wx1, wy1, wx2, wy2);
    store.sakugaahan_hani(wx1, wy1, wx2, wy2, box.Fbairitu, false);

    const TSyoukyoTyp& filter = box.SunPo.SyoukyoTyp;
    const auto inside = [&](double ax, double ay, double bx, double by) {
        return range.Takes({ax, ay, bx, by}, false);
    };
    for (const Rsakuga entry : store.FSakugaDatah) {
        const int32_t i = entry.DataBan;
        if (i < 0 || i >= store.Fdata.Count())
            continue;
        Rdata R = store.Fdata[static_cast<size_t>(i)];
        if (R.glp > 15 || R.lay > 15 || !store.editable(R.glp, R.lay))
            continue;
        switch (R.ztyp) {
        case DrSen: {
            if (!range_select::FilterAdmits(box, R, true))
                break;
            double ox1, oy1, ox2, oy2;
            const bool piece =
                kakudo == 0 ? SegClipRect(R.x1, R.y1, R.x2, R.y2, x1, y1, x2, y2, ox1, oy1, ox2, oy2)
                            : SegClipRange(edges, R.x1, R.y1, R.x2, R.y2, ox1, oy1, ox2, oy2);
            if (!piece)
                break;
            R.x1 = ox1;
            R.y1 = oy1;
            R.x2 = ox2;
            R.y2 = oy2;
            R.flg = FlgMarked;
            store.Copydata_add(R, 200);
            break;
        }
        case DrMozi: {
            if (!range_select::FilterAdmits(box, R, true))
                break;
            if (R.s < 0 || R.s >= store.FStrList.size())
                break;
            if (!inside(R.mx1, R.my1, R.mx2, R.my2))
                break;
            store.FDDStrList.append(store.FStrList[R.s]);
            R.s = static_cast<int32_t>(store.FDDStrList.size() - 1);
            store.Copydata_add(R, 200);
            break;
        }
        case Dren: {
            if (!filter.test(SakEn))
                break;
            // A whole circle is judged by its square alone: it has no ends.
            bool taken = inside(R.ex1 - R.r, R.ey1 - R.r, R.ex1 + R.r, R.ey1 + R.r);
            if (!taken && !IsWholeCircle(R)) {
                const Tpointdbl s = OnRadius(R, R.kaisikaku + R.katamuki);
                const Tpointdbl e = OnRadius(R, R.syurokaku + R.katamuki);
                taken = inside(s.x, s.y, e.x, e.y);
            }
            if (taken)
                store.Copydata_add(R, 200);
            break;
        }
        case DrTen:
            if (filter.test(SakTen) && inside(R.tx1, R.ty1, R.tx1, R.ty1))
                store.Copydata_add(R, 200);
            break;
        default:
            break;
        }
    }
}

/*
 * Runs the free-curve mode from the first click to the stored figures. A button press puts the
 * point into a canvas field chosen by the step FB_Switch, and the release appends it to the point
 * object and moves the step on. A refused press clears S_button, which makes the release do
 * nothing, so the same step is tried again. The commit computes the curve from the collected
 * points, draws it, stores it and returns to the first step.
 */
#include "commands/curves/free_curve_command.h"

#include "canvas/notifications.h"
#include "canvas/selection/selection.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "commands/curves/free_curve_builder.h"
#include "commands/curves/pending_outline.h"
#include "model/tdrawinp.h"

#include <cmath>

namespace {

Tpointdbl FreeCurveOffset(const TcadBox& box)
{
    return box.PlacementOffset();
}

bool FreeCurveSnap(TcadBox& box, double& x, double& y)
{
    return box.services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0,
                                        box.services.prompt().GridData(box), box.FMyMoziRetu, false);
}

// Needs at least one point: with kazu 0 both arrays are empty and the index would be out of range.
Tpointdbl LastPoint(const TSupuLineobj& p) { return {p.Sp_X[p.kazu], p.Sp_Y[p.kazu]}; }

bool SamePoint(Tpointdbl a, Tpointdbl b)
{
    return std::fabs(a.x - b.x) < 1e-4 && std::fabs(a.y - b.y) < 1e-4;
}

// A right click reads a point; a point on top of `guard` is refused.
bool FreeCurveRead(TcadBox& box, double X, double Y, const Tpointdbl* guard, Tpointdbl& out)
{
    double x = X, y = Y;
    if (!FreeCurveSnap(box, x, y)) {
        box.S_button = _M_button::none;
        return false;
    }
    if (guard && SamePoint(*guard, {x, y})) {
        box.S_button = _M_button::none;
        box.services.prompt().Gamen_Msg(box, QStringLiteral(u"同一点"), false);
        return false;
    }
    const Tpointdbl o = FreeCurveOffset(box);
    out = {x + o.x, y + o.y};
    box.HitTen_Mark(x, y, 0);
    return true;
}

} // namespace

void SupuLine_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    CurveButton(box, Shift);
    // A left click uses the cursor position as it is plus the placement offset; a right click goes
    // through the snap in FreeCurveRead.
    const Tpointdbl o = FreeCurveOffset(box);
    const Tpointdbl p{X + o.x, Y + o.y};
    const bool left = box.S_button == _M_button::L;
    if (box.S_button != _M_button::L && box.S_button != _M_button::R)
        return;
    Tpointdbl s{};
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        if (left) {
            box.Dstart = box.Dold = box.Kold = box.Sold = p;
            box.Hit_Switch = true;
            return;
        }
        box.en_han1 = true;
        if (!FreeCurveRead(box, X, Y, nullptr, s))
            return;
        box.Dstart = box.Dold = box.Kold = s;
        return;
    case _Bswitch::on1:
        if (left) {
            box.Kold = p;
        } else {
            const Tpointdbl first = box.Dstart;
            if (!FreeCurveRead(box, X, Y, &first, s))
                return;
            box.Kold = s;
        }
        box.Hit_Switch = true;
        return;
    case _Bswitch::on2:
        if (left) {
            box.Dold = p;
        } else {
            const Tpointdbl second = box.Kold;
            if (!FreeCurveRead(box, X, Y, &second, s))
                return;
            box.Dold = s;
        }
        box.Hit_Switch = true;
        return;
    default:
        return;
    }
}

void SupuLine_Band(TcadBox& box) { OutlineBand(box); }

void SupuLine_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (OutlineChainMove(box, Shift, X, Y))
        box.Hit_Switch = false;
}

void SupuLine_Up(TcadBox& box, ShiftState, double, double)
{
    TSupuLineobj* p = SupuLine(box);
    if (box.S_button == _M_button::none || !p)
        return;
    Tpointdbl q{};
    bool second = false;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        box.FB_Switch = _Bswitch::on1;
        // The polygon range uses the same object, so whatever it still holds is dropped before the
        // new chain starts.
        p->Cls();
        p->Add(box.Dstart.x, box.Dstart.y);
        return;
    case _Bswitch::on1:
        box.FB_Switch = _Bswitch::on2;
        q = box.Kold;
        second = true;
        break;
    case _Bswitch::on2:
        q = box.Dold;
        break;
    default:
        return;
    }
    if (p->kazu == 0)
        return;
    OutlineAddPoint(box, *p, q);
    box.Hit_Switch = false;
    if (second)
        box.PostNotification(canvas_notice::StepDone);
}

namespace {

// The figures a commit stores, with the run marks of their lines: 64 opens
// the run, 128 continues it, 192 closes it. They are set here, before any
// figure is stored, so that a redo restores the same records.
std::vector<Rdata> CurveFigures(const TcadBox& box, const std::vector<Rdata>& computed)
{
    std::vector<Rdata> out;
    // `computed` must not be empty, or this would wrap; the caller passes on only results that
    // hold records.
    const size_t last = computed.size() - 1;
    bool lastSkipped = false;
    for (size_t j = 1; j < computed.size(); ++j) {
        const Rdata& r = computed[j];
        // Some curve kinds produce pieces without length, such as the first one of each span in
        // MidpointCurve, and these must not become figures.
        if (r.ztyp == DrSen && PointDistance(r.x1, r.y1, r.x2, r.y2) < 1e-5) {
            lastSkipped = j == last;
            continue;
        }
        Rdata f = CurveCommitFigure(box, r);
        // Tests `out`, not j, because the first records may have been skipped: kind 3 starts with
        // an empty piece. Three stored lines whose last is not skipped get 64, 128 and 192.
        if (r.ztyp == DrSen)
            f.sflg2 = out.empty() ? 64 : j == last ? 192 : 128;
        out.push_back(f);
    }
    // A degenerate last line closes the run on the line stored before it.
    if (lastSkipped && !out.empty() && out.back().ztyp == DrSen)
        out.back().sflg2 = 192;
    return out;
}

} // namespace

void SupuLine_Zikou(TcadBox& box, bool _Han)
{
    TSupuLineobj* p = SupuLine(box);
    if (box.FButonType != dtSupuLine || !p)
        return;
    // The ratio argument 0.0 makes Keisan take the cloud-mark number from the program setting.
    p->Keisan(box.SunPo.RenzokuSen, box.SunPo.SpBeze_type, 0.0);

    canvas::SetLookPen(box, &box.FCanvas, nullptr, box.Color);
    for (int32_t i = 1; i < p->kazu; ++i)
        OutlineSegment(box, {p->Sp_X[i], p->Sp_Y[i]}, {p->Sp_X[i + 1], p->Sp_Y[i + 1]});
    // Only a band that is on screen is painted away: after a repaint or a
    // wheel zoom the background pen would cut through the figures.
    if (!_Han && !box.P_Switch && p->kazu >= 1)
        OutlineSegment(box, LastPoint(*p), box.Sold);
    box.P_Switch = true;
    if (box.FDi2D_han) {
        box.FCanvas.Pen.Mode = platform::pmCopy;
        // Leaves before the store is touched: the points and the current step stay as they were.
        if (!platform::Direct2DCanvas::Supported())
            return;
    }

    // A copy, so the figures outlive the p->Cls() at the end. With no result the list is empty,
    // nothing is stored, and the mode is still reset below.
    const std::vector<Rdata> figures =
        p->SenHozonData.empty() ? std::vector<Rdata>{} : CurveFigures(box, p->SenHozonData);
    Tdrawinp& store = *box.MyDraw1;
    // The journal opens at the first figure stored: a commit that stores
    // nothing leaves the previous operation undoable.
    store.BeginOperation();
    const TColor colour = box.Pen_color[box.FPencol];
    // Gets exactly one canvas, the other pointer being null, so both output paths draw the same
    // figures in the same order.
    const auto draw = [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        for (const Rdata& f : figures) {
            if (f.ztyp == DrSen)
                canvas::DrawLineInLook(box, f, gdi, d2, colour);
            else
                canvas::DrawArcInLook(box, f, gdi, d2, colour);
        }
    };
    if (box.FDi2D_han)
        box.Direct2DPass([&](platform::Direct2DCanvas& d2) { draw(nullptr, &d2); });
    else
        draw(&box.FCanvas, nullptr);
    for (const Rdata& f : figures)
        store.cdata_add(f, 0);
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
    // Back to the first step together with the emptied object; the next press then starts a new
    // curve, not a further point of this one.
    box.FB_Switch = _Bswitch::_off;
    p->Cls();
    box.PostNotification(canvas_notice::Committed);
}

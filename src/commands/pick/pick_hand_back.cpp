/*
 * Gives a picked point back to the command it interrupted. TenSitei_Modosu reads the command from
 * FlgButonType and the point from DNold, and prefers a hand-back registered for that command.
 * Otherwise HandBackByTable writes the fields that the command's current step expects, judged by
 * S_Switch or FB_Switch, and where needed runs its registered handlers. The order of field writes,
 * switch changes and handler calls matters, since the handlers work on the same box.
 */
#include "commands/pick/pick_hand_back.h"

#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"

namespace {

// A mode without a release handler is passed over quietly; the fields already written keep the
// point.
void RunHandlerUp(TcadBox& box, Sbuttontype mode, ShiftState Shift, const Tpointdbl& p)
{
    if (ModeHandler up = box.registry.handlers(mode).Up)
        up(box, Shift, p.x, p.y);
}

void RunHandlerDown(TcadBox& box, Sbuttontype mode, ShiftState Shift, const Tpointdbl& p)
{
    if (ModeHandler down = box.registry.handlers(mode).Down)
        down(box, Shift, p.x, p.y);
}

void RunCancel(TcadBox& box, CancelSlot slot)
{
    if (const CanvasRoutine& fn = box.registry.cancel(slot))
        fn(box);
}

bool HasClick(const TcadBox& box, Sbuttontype mode)
{
    const ModeHandlers& h = box.registry.handlers(mode);
    return h.Down && h.Up;
}

// The commands that keep more than a point between their clicks (the
// continuous line keeps its figure, the curves their points): the point
// goes through their own press and release, so their previews are wiped
// and their figures grow as after a click of their own.
void OwnLeftClick(TcadBox& box, Sbuttontype mode, const Tpointdbl& P)
{
    // The handlers get a plain left-button state, not the caller's Shift, so the click counts as a
    // left one whichever button ended the pick.
    const ShiftState left{ssLeft};
    RunHandlerDown(box, mode, left, P);
    RunHandlerUp(box, mode, left, P);
}

// Two-point commands that only read their fields until the second point.
void TwoPointFields(TcadBox& box, const Tpointdbl& P)
{
    // The first point goes to Dstart and Dold, the second to Kold and Dold. S_Switch is true
    // afterwards in both cases, so a caller that must tell the steps apart has to test it before
    // this call.
    if (!box.S_Switch) {
        box.Dstart = box.Dold = P;
    } else {
        box.Kold = box.Dold = P;
        box.S_button = _M_button::L;
    }
    box.S_Switch = true;
}

void ArcSecondPoint(TcadBox& box, const Tpointdbl& P, bool radius)
{
    box.Dold = P;
    // Only dtEnko takes its radius from this point: Dstart (0, 0) and P (3, 4) give 5. For
    // dtEnkoKotei En_r stays as it was.
    if (radius)
        box.SunPo.En_r = PointDistance(box.Dstart.x, box.Dstart.y, P.x, P.y);
    const double a = VectorAngleDeg(box.Dstart.x, box.Dstart.y, P.x, P.y);
    // Start and end angle begin equal, so the arc has no sweep until the third point gives the end
    // direction.
    box.SunPo.En_f_kaku = a;
    box.SunPo.En_e_kaku = a;
    box.en_han2 = true;
    box.en_han1 = true;
    box.S_button = _M_button::L;
    box.FB_Switch = _Bswitch::on2;
}

void ArcThirdPoint(TcadBox& box, Sbuttontype mode, ShiftState Shift, const Tpointdbl& P)
{
    box.Kold = P;
    const double e = VectorAngleDeg(box.Dstart.x, box.Dstart.y, P.x, P.y);
    uint8_t side = 0;
    // en_han1 changes only when AngleNear7 reports a result; otherwise it keeps its earlier value.
    // The release below is run at Dold, the second point, while the third is in Kold.
    if (AngleNear7(box.SunPo.En_f_kaku, e, side))
        box.en_han1 = side != 0;
    RunHandlerUp(box, mode, Shift, box.Dold);
}

// The commands whose family registers no hand-back of its own.
void HandBackByTable(TcadBox& box, Sbuttontype saved, ShiftState Shift, const Tpointdbl& P,
                     const Tpointdbl& release)
{
    switch (saved) {
    case dtDraf:
    case dtDrafRen:
    case dtsinko:
    case dtkyokusen3ten:
    case dtEnSeSen3ten:
        // dtDraf does not take this path even with both handlers registered. dtDrafRen and dtsinko
        // come past it only when a handler is missing, and then share the dtDraf steps and its
        // release handler.
        if (saved != dtDraf && HasClick(box, saved)) {
            OwnLeftClick(box, saved, P);
            return;
        }
        if (saved == dtkyokusen3ten || saved == dtEnSeSen3ten)
            return; // a curve without its handlers has no field to take the point
        if (box.S_Switch) {
            TwoPointFields(box, P);
            RunHandlerUp(box, dtDraf, Shift, box.Dold);
        } else {
            TwoPointFields(box, P);
        }
        return;
    case dtSen:
        if (box.S_Switch) {
            // The cancel routine must run before TwoPointFields overwrites Dold, while the fields
            // still hold the values from before this point.
            if (!box.P_Switch)
                RunCancel(box, CancelSlot::Sen_Esc);
            TwoPointFields(box, P);
            RunHandlerUp(box, dtSen, Shift, box.Dold);
        } else {
            TwoPointFields(box, P);
        }
        return;
    case dtBoxSen:
        if (!box.S_Switch) {
            box.Dstart = box.Dold = P;
            box.S_Switch = true;
        } else {
            box.Kold = P;
            box.S_button = _M_button::L;
            box.S_Switch = true;
            RunHandlerUp(box, dtBoxSen, Shift, box.Dold);
            // Cleared after the release handler, so the handler still sees the earlier P_Switch
            // and whatever it sets there is overridden.
            box.P_Switch = false;
        }
        return;
    case dtCopyFree:
    case dtIdoFree:
        if (box.FB_Switch == _Bswitch::_off) {
            box.Dstart = box.Kold = box.Dold = P;
            box.S_button = _M_button::L;
            // The handler runs while FB_Switch is still _off and so sees the first step; on1 is
            // set only afterwards. It gets the place of the release, while the picked point
            // reaches it through the fields.
            RunHandlerUp(box, saved, Shift, release);
            box.FB_Switch = _Bswitch::on1;
        } else if (box.FB_Switch == _Bswitch::on1) {
            box.Kold = box.Dold = P;
            box.S_button = _M_button::L;
            RunHandlerUp(box, saved, Shift, release);
        }
        return;
    case dtBoxsunpo:
        // The cancel comes first, on the old fields; after it all three points are set to P, and
        // the release then acts as a single click.
        RunCancel(box, CancelSlot::Box_Esc);
        box.Dstart = box.Dold = box.Kold = P;
        box.S_button = _M_button::L;
        box.S_Switch = true;
        RunHandlerUp(box, dtBoxsunpo, Shift, box.Dstart);
        box.P_Switch = true;
        return;
    case dtprintsen:
        // The frame is placed at the point by the print command's own
        // click, which draws it with its angle and sheets. A frame already
        // placed moves there: the command's own right click on it takes it
        // off the screen first.
        if (!HasClick(box, saved))
            return;
        if (box.FB_Switch == _Bswitch::on1) {
            box.S_button = _M_button::R;
            RunHandlerUp(box, saved, ShiftState{ssRight}, P);
        }
        // FB_Switch is read again here, not in an else: the right click above may have changed it,
        // and the frame is placed only if the step is now _off.
        if (box.FB_Switch == _Bswitch::_off)
            OwnLeftClick(box, saved, P);
        return;
    case dtMozi:
        box.Dstart = P;
        box.S_button = _M_button::L;
        RunHandlerDown(box, dtMozi, Shift, box.Dstart);
        return;
    case dtSenSinsyuku:
        // Only step on1 takes a point; in any other step it is dropped and the command's fields
        // stay as they were.
        if (box.FB_Switch == _Bswitch::on1) {
            box.Dold = P;
            box.S_button = _M_button::L;
            RunHandlerUp(box, dtSenSinsyuku, Shift, release);
        }
        return;
    case dtSencyusin2:
        box.S_button = _M_button::L;
        if (!box.S_Switch) {
            box.Dstart = box.Dold = P;
            // The press runs before S_Switch is set, so it sees the first step. For the second
            // point S_Switch is already true, and both press and release run.
            RunHandlerDown(box, dtSencyusin2, Shift, box.Dstart);
            box.S_Switch = true;
        } else {
            box.Kold = P;
            RunHandlerDown(box, dtSencyusin2, Shift, box.Kold);
            RunHandlerUp(box, dtSencyusin2, Shift, box.Kold);
        }
        return;
    case dtEnKotei:
        box.Dstart = box.Dold = box.Kold = P;
        box.S_button = _M_button::L;
        RunHandlerUp(box, dtEnKotei, Shift, box.Dstart);
        return;
    case dtEnFree:
        // The first point only fills the fields. The second runs En_Saisakuga before they change
        // and then finishes through the release handler.
        if (box.S_Switch) {
            RunCancel(box, CancelSlot::En_Saisakuga);
            TwoPointFields(box, P);
            RunHandlerUp(box, dtEnFree, Shift, box.Dold);
        } else {
            TwoPointFields(box, P);
        }
        return;
    case dtEnko:
    case dtEnkoKotei:
        if (box.FB_Switch == _Bswitch::_off) {
            box.Dstart = P;
            box.FB_Switch = _Bswitch::on1;
        } else if (box.FB_Switch == _Bswitch::on1) {
            ArcSecondPoint(box, P, saved == dtEnko);
        } else if (box.FB_Switch == _Bswitch::on2) {
            ArcThirdPoint(box, saved, Shift, P);
        }
        return;
    // Three points are gathered in Dstart, Kold and Dold, one for each step. Only the third runs
    // the release handler; the second has already set the left button for it.
    case dtEn3ten:
        if (box.FB_Switch == _Bswitch::_off) {
            box.Dstart = box.Dold = P;
            box.FB_Switch = _Bswitch::on1;
        } else if (box.FB_Switch == _Bswitch::on1) {
            box.Kold = P;
            box.S_button = _M_button::L;
            box.FB_Switch = _Bswitch::on2;
        } else if (box.FB_Switch == _Bswitch::on2) {
            box.Dold = P;
            RunHandlerUp(box, dtEn3ten, Shift, box.Dold);
        }
        return;
    case dthanEn:
        if (box.FB_Switch == _Bswitch::_off) {
            box.Dstart = box.Dold = P;
            box.FB_Switch = _Bswitch::on1;
        } else if (box.FB_Switch == _Bswitch::on1) {
            // The two points are the ends of the diameter: (0, 0) and (10, 0) give radius 5 and
            // centre (5, 0). The start angle points from the centre to the first end, the end
            // angle to the second. The third point then goes to Dold and finishes the figure.
            box.Kold = P;
            RkoteiSun& sp = box.SunPo;
            sp.En_r = PointDistance(box.Dstart.x, box.Dstart.y, P.x, P.y) / 2;
            sp.Enc_za = {(box.Dstart.x + P.x) / 2, (box.Dstart.y + P.y) / 2};
            sp.En_f_kaku = VectorAngleDeg(sp.Enc_za.x, sp.Enc_za.y, box.Dstart.x, box.Dstart.y);
            sp.En_e_kaku = VectorAngleDeg(sp.Enc_za.x, sp.Enc_za.y, P.x, P.y);
            box.S_button = _M_button::L;
            box.FB_Switch = _Bswitch::on2;
        } else if (box.FB_Switch == _Bswitch::on2) {
            box.Dold = P;
            RunHandlerUp(box, dthanEn, Shift, box.Dold);
        }
        return;
    case dtsunposen:
        // Each step other than _off counts as the second point. Here on2 is set before the release
        // handler runs, unlike the free copy, so the handler sees the finished step.
        if (box.FB_Switch == _Bswitch::_off) {
            box.Dstart = P;
            box.FB_Switch = _Bswitch::on1;
        } else {
            box.Kold = box.Dold = P;
            box.FB_Switch = _Bswitch::on2;
            RunHandlerUp(box, dtsunposen, Shift, box.Dstart);
        }
        return;
    default:
        return; // no way to take a point: dropped
    }
}

} // namespace

void TenSitei_Modosu(TcadBox& box, ShiftState Shift, double X, double Y)
{
    const Sbuttontype saved = box.FlgButonType;
    // Copied before any handler runs, so a handler that changes DNold does not change the point
    // being handed back.
    const Tpointdbl P = box.DNold;
    // A registered hand-back replaces the table entirely and gets only the point, neither Shift
    // nor the place of the release.
    if (const CommandRegistry::PickHandBack& own = box.registry.pickHandBack(saved)) {
        own(box, P.x, P.y);
        return;
    }
    HandBackByTable(box, saved, Shift, P, {X, Y});
}

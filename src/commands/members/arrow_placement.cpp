/*
 * Places arrows with the mouse, showing a preview on the way. Down stores the point and the
 * button, Move redraws the preview, and Up acts on what Down stored. S_Switch false means the base
 * point is still wanted, true that it is fixed in Dstart and the direction is wanted. A left click
 * in the first step takes both place and angle from a line or arc and stores at once; a right
 * click reads a base point and goes on to the second step. Clearing S_button makes the coming
 * release do nothing.
 */
#include "commands/members/arrow_placement.h"

#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/draw/point_input.h"
#include "commands/line_edit/line_edit_helpers.h"
#include "commands/line_edit/line_pick.h"
#include "commands/members/figures/member_figure_object.h"
#include "commands/members/member_placement.h"
#include "kernel/geometry/points.h"
#include "model/tdrawinp.h"
#include "snap/snap_point.h"

#include <QString>

#include <cmath>

using namespace member_steps;

namespace {

// Clearing the button keeps the following Up from acting, so the step stays as it was and the user
// can click again.
void NoPointThere(TcadBox& box)
{
    box.services.prompt().Gamen_Msg(box, QStringLiteral(u"点が有りません"), false);
    box.S_button = _M_button::none;
}

// The arrow of the panel's kind and sizes at (x, y), pointing along
// SunPo.H_kakudo (turned by the panel's flip). Arrow sizes are paper mm.
void ComputeArrow(TcadBox& box, TBuzaidanmenobj& m, double x, double y)
{
    // The angle comes from SunPo.H_kakudo, so callers set it before this call.
    const RkoteiSun& S = box.SunPo;
    m.syokika(box.FMyMoziRetu, GroupScale(box));
    m.Keisan(S.Buzaityp, 0, x, y, S.SH, S.SB, S.Stw, S.Stf, S.sr, S.sr2, S.H_kakudo);
}

void CommitArrow(TcadBox& box, TBuzaidanmenobj& m)
{
    // Erased first, while `m` still holds the outline that was previewed; computing the final
    // arrow replaces it.
    ErasePreview(box, m);
    ComputeArrow(box, m, box.Dstart.x, box.Dstart.y);
    Store(box, m, false);
    // The stored arrow is on the screen; no preview is.
    box.P_Switch = true;
    box.S_Switch = false;
    // Reset only after storing, because ComputeArrow reads it; the next first-step preview starts
    // from angle 0.
    box.SunPo.H_kakudo = 0;
}

} // namespace

void YazirusiKakudo(TcadBox& box, double x, double y)
{
    // A point within 1e-4 of the base in both x and y gives no usable direction, so 0 is kept and
    // the result is 180.
    double v = 0;
    if (!(std::fabs(x - box.Dstart.x) <= 1e-4 && std::fabs(y - box.Dstart.y) <= 1e-4)) {
        v = VectorAngleDeg(box.Dstart.x, box.Dstart.y, x, y);
        if (v >= 360)
            v -= 360;
        if (box.Fyakakugoto == 1) {
            // 15k takes the directions in (15k - 8, 15k + 7].
            v = 15 * std::ceil((v - 7) / 15);
            if (v >= 360)
                v -= 360;
        }
    }
    // The half turn makes the angle run from (x, y) back to the base point. The sum is not
    // wrapped: 270 becomes 450.
    box.SunPo.H_kakudo = v + 180;
}

void Yazirusikotei_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    // Left or right, alone or with Shift or Ctrl; any other press is none,
    // so that its release does nothing.
    box.S_button = _M_button::none;
    line_edit::DecodeButton(box, Shift);
    if (box.S_button == _M_button::none)
        return;
    const Tpointdbl off = box.PlacementOffset();
    const bool left = box.S_button == _M_button::L;
    if (!box.S_Switch) {
        if (left) {
            box.Dstart = box.Dold = Plus({X, Y}, off);
            return;
        }
        double x = X, y = Y;
        bool centre = false;
        Rdata circle{};
        // Results 1 and 2 are accepted as a base point, and 2 gets the other kind of mark. The
        // mark goes to the point read, while Dstart also includes the placement offset.
        const uint8_t hit = SenTanZaSenzyo(*box.MyDraw1, 0, 0, x, y, box.Fbairitu, 0,
                                           box.services.prompt().GridData(box), true, centre, circle,
                                           box.FMyMoziRetu);
        if (hit != 1 && hit != 2) {
            NoPointThere(box);
            return;
        }
        box.Dstart = box.Dold = Plus({x, y}, off);
        box.HitTen_Mark(x, y, hit == 2 ? 1 : 0);
        return;
    }
    if (left) {
        box.Dold = Plus({X, Y}, off);
        return;
    }
    double x = X, y = Y;
    if (!ReadPoint(box, x, y)) {
        NoPointThere(box);
        return;
    }
    box.Dold = Plus({x, y}, off);
    box.HitTen_Mark(x, y, 0);
}

void Yazirusikotei_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        // Member is used here and not EnsureMember: without a member object there is no preview to
        // erase.
        if (TBuzaidanmenobj* m = Member(box))
            ErasePreview(box, *m);
        box.P_Switch = true;
        box.S_button = _M_button::none;
        return;
    }
    // While a button is held the preview stays as it is.
    if (!(Shift.empty() || Shift.is(ssShift) || Shift.is(ssCtrl)))
        return;
    TBuzaidanmenobj* m = EnsureMember(box);
    if (!m)
        return;
    if (!box.S_Switch) {
        box.Msg(QStringLiteral(u"左ｸﾘｯｸ=線または円弧指示(ｸﾘｯｸ位置が端点に近い方に配置)/"
                               u"右ｸﾘｯｸ=①点目-矢印基準点指示(点読取り)"));
        ErasePreview(box, *m);
        ComputeArrow(box, *m, X, Y);
    } else {
        box.Msg(QStringLiteral(u"②点目-角度決定点指示[左ｸﾘｯｸ:(自由)右ｸﾘｯｸ:(点読取り)]"));
        // The old preview must go before ComputeArrow changes the outline in `m`.
        ErasePreview(box, *m);
        YazirusiKakudo(box, X, Y);
        ComputeArrow(box, *m, box.Dstart.x, box.Dstart.y);
    }
    DrawPreview(box, *m, box.FPencol, box.FPentyp);
    box.Kold = {X, Y};
    box.BFPencol = box.FPencol;
    box.BFpentyp = box.FPentyp;
    box.P_Switch = false;
}

void Yazirusikotei_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    const _M_button b = box.S_button;
    // Consumed before any work, so a further release without a new press returns at the top.
    box.S_button = _M_button::none;
    // A click before any move finds the member object made here, as the
    // move would have made it.
    TBuzaidanmenobj* m = EnsureMember(box);
    if (!m)
        return;
    // Either button ends the second step; they differ only in how Down obtained Dold.
    if (box.S_Switch) {
        YazirusiKakudo(box, box.Dold.x, box.Dold.y);
        CommitArrow(box, *m);
        return;
    }
    // Down has already put the base point into Dstart, so only the step changes.
    if (b == _M_button::R) {
        box.S_Switch = true;
        return;
    }
    double x = box.Dstart.x, y = box.Dstart.y, kakudo = 0;
    // The click goes in through x and y, and the place on the figure is read back from them. On
    // failure nothing is stored and the first step goes on.
    if (!SenZyouTen_Kakudo(box, x, y, kakudo, false)) {
        box.services.prompt().Gamen_Msg(box, QStringLiteral(u"線・円弧が有りません"), false);
        return;
    }
    box.Dstart = {x, y};
    // This angle is used as returned, without the half turn of YazirusiKakudo.
    box.SunPo.H_kakudo = kakudo;
    CommitArrow(box, *m);
}

/*
 * Places the pending result text with one click, in three steps that share state on the canvas
 * box. Down fixes the target in Dstart, either the cursor itself or a snapped drawing point; Move
 * drags the text's frame along; Up writes the text at Dstart and ignores its own coordinates.
 * S_button links them: once it is none, Up does nothing.
 */
#include "commands/area/measurement_result_text.h"

#include "canvas/notifications.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "canvas/text_appenders.h"
#include "commands/curves/pending_outline.h"
#include "commands/text/text_frame.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"

namespace {

bool TextPending(const TcadBox& box) { return !box.SunPo.MoziRetu.isEmpty(); }

} // namespace

void SokuteiKeka_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    // Shift or Ctrl with a button places as the plain button does.
    CurveButton(box, Shift);
    if (box.FB_Switch != _Bswitch::_off && box.FB_Switch != _Bswitch::on1)
        return;
    if (box.S_button == _M_button::L) {
        box.Dstart = {X, Y};
        return;
    }
    if (box.S_button != _M_button::R)
        return;
    double x = X, y = Y;
    if (!box.services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0,
                                      box.services.prompt().GridData(box), box.FMyMoziRetu,
                                      false)) {
        // With no point to snap to, the click is cancelled here, so Up cannot write at a Dstart
        // left from an earlier click.
        box.S_button = _M_button::none;
        return;
    }
    box.Dstart = {x, y};
}

void SokuteiKeka_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.Msg(QStringLiteral(u"計算結果出力位置指示    [左クリック：（自由）  右クリック：（点読取り）]"));
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        MoziWaku_Erase(box);
        box.S_button = _M_button::none;
        return;
    }
    const uint32_t held = Shift.bits;
    // Shift and Ctrl held together, or any other bit in Shift, leave the frame undrawn.
    if (!(held == 0 || held == ssShift || held == ssCtrl) || box.S_Switch || !TextPending(box))
        return;
    MoziXorPen(box);
    // P_Switch is true while no earlier frame needs handling, so the first move skips this step.
    if (!box.P_Switch)
        MoziWaku_Again(box);
    MoziWaku_Sakuga(box, X, Y);
    box.Kold = {X, Y};
    box.P_Switch = false;
    MoziCopyPen(box);
}

void SokuteiKeka_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none || box.FB_Switch != _Bswitch::_off)
        return;
    if (!TextPending(box)) {
        box.S_Switch = false;
        box.P_Switch = true;
        return;
    }
    RkoteiSun& sp = box.SunPo;
    sp.M_HD.x1 = box.Dstart.x;
    sp.M_HD.y1 = box.Dstart.y;
    sp.MHeikoEncyoku = 0;
    MoziWaku_Keisan(box, 0, true, sp.M_HD.x1, sp.M_HD.y1);
    Tdrawinp& store = *box.MyDraw1;
    const qsizetype stringsBefore = store.FStrList.size();
    bool written = false;
    try {
        MoziWaku_Touroku(box, store);
        // A grown string list is the proof of a write; its last index then names the new text for
        // drawing below.
        written = store.FStrList.size() > stringsBefore;
    } catch (const RangeError&) {
        // A write group, layer or style the drawing cannot hold: nothing
        // written.
    }
    MoziWaku_Erase(box);
    if (written) {
        // Seen at once, on the GDI canvas whatever the back end.
        box.Mozi(sp.M_HD.x1, sp.M_HD.y1, sp.M_HD.x2, sp.M_HD.y2,
                 AngleNormalize(sp.H_kakudo + sp.Zikukaku), box.FMozi_No,
                 static_cast<int32_t>(store.FStrList.size() - 1), sp.y_t, 0, box.FCanvas);
    }
    MoziCopyPen(box);
    box.S_button = _M_button::none;
    box.FB_Switch = _Bswitch::_off;
    // Posted even when nothing was written, but not when no text was pending.
    box.PostNotification(canvas_notice::BoundaryCompleted);
}

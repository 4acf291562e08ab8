/*
 * Turns clicks into a mirror axis and then puts the mirror images of the copy data into the
 * drawing. A press records its point in DDold, Dold or Kold and the release reads it back, with
 * FB_Switch telling whether the axis is still open (on1) or has its first point (on2). S_button
 * carries the press over to the release, and a press that leaves it at none makes the release do
 * nothing. Both ways of giving an axis end in CommitMirror, which needs FButonType to still hold
 * the mirror mode when it starts.
 */
#include "commands/mirror/mirror_move_copy.h"

#include "canvas/canvas_host.h"
#include "canvas/command_registry.h"
#include "canvas/notifications.h"
#include "canvas/slots/copy_slots.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "commands/copy/copy_drawing.h"
#include "kernel/geometry/points.h"
#include "model/tdrawinp.h"
#include "snap/snap_point.h"

#include <QString>

#include <cmath>

namespace {

// DeleteMirroredSources deletes by this list, so it has to agree with the kinds Copy_Hantenadd
// gives an image: a kind listed here without an image would vanish from the drawing in a move.
bool HasMirrorImage(uint8_t ztyp)
{
    return ztyp == DrSen || ztyp == DrMozi || ztyp == Dren || ztyp == DrTen;
}

// The right click's point read: true with (x, y) moved onto the point found.
bool ReadAxisPoint(TcadBox& box, double& x, double& y)
{
    return box.services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0,
                                        box.services.prompt().GridData(box), box.FMyMoziRetu,
                                        false);
}

void CommitMirror(TcadBox& box, double x1, double y1, double x2, double y2)
{
    // Read before the next line overwrites FButonType; after that the two mirror modes can no
    // longer be told apart, so everything below uses this copy.
    const bool move = box.FButonType == dtIdoHanten;
    box.FButonType = move ? dtIdoFree : dtCopyFree;
    const uint8_t flag = move ? 1 : 0;
    // The free mode's cancel takes the copy preview away when it is still
    // shown (after a left-click axis; the first axis point already erased it).
    if (const CanvasRoutine& esc = box.registry.cancel(CancelSlot::CopyFree_Esc))
        esc(box);

    Tdrawinp& store = *box.MyDraw1;
    if (move) {
        if (!store.Fdata.empty()) {
            // Opened here because DeleteMirroredSources starts no operation of its own.
            store.BeginOperation();
            box.Ring_Draw();
            box.Ring_Switch = true;
            DeleteMirroredSources(store);
            box.Paint_original(false);
        }
        box.Grid_Draw();
    }
    // Takes the same axis and flag as the add that follows, so what is drawn matches what is
    // stored.
    CopyData_HantenHyozi(box, flag, x1, y1, x2, y2);
    // A move's images join the deletions' operation: one undo gives the
    // sources back and takes the images away.
    store.Copy_Hantenadd(x1, y1, x2, y2, flag);

    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
    box.PostNotification(canvas_notice::MirrorOrChainDone);
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
}

} // namespace

void IdoHanten_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = DrawButton(Shift);
    const bool first = box.FB_Switch == _Bswitch::on1;
    if (!first && box.FB_Switch != _Bswitch::on2)
        return;
    if (box.S_button == _M_button::L) {
        if (first)
            box.DDold = {X, Y};
        return;
    }
    if (box.S_button != _M_button::R)
        return;
    double x = X, y = Y;
    // When no point is read, S_button goes back to none, so the release leaves FB_Switch where it
    // is and the same axis point can be given again.
    if (!ReadAxisPoint(box, x, y)) {
        box.S_button = _M_button::none;
        return;
    }
    if (first) {
        // Nothing follows the cursor while the axis is given: the copy
        // preview goes with the first axis point.
        if (!box.P_Switch)
            box.services.copy().CopyData_Kesi(box, box.HHeikoEncyoku, 10, box.su_x, box.su_y,
                                              box.Dold.x, box.Dold.y, box.HHkakudo, box.Hb_x,
                                              box.Hb_y);
        // True means that no preview is on the screen; the erase above runs only while it is
        // false.
        box.P_Switch = true;
        box.Dold = {x, y};
    } else {
        box.Kold = {x, y};
    }
    box.HitTen_Mark(x, y, 0);
}

void IdoHanten_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        box.S_button = _M_button::none;
        return;
    }
    if (box.FB_Switch == _Bswitch::on1)
        box.Msg(QStringLiteral(u"基準線指示[左クリック]　1点目指示「右クリック]"));
    else if (box.FB_Switch == _Bswitch::on2)
        box.Msg(QStringLiteral(u"2点目指示[右クリック]"));
}

void IdoHanten_Up(TcadBox& box, ShiftState, double, double)
{
    const _M_button pressed = box.S_button;
    if (pressed == _M_button::none)
        return;
    if (box.FB_Switch == _Bswitch::on1) {
        // The first right click only moves the step on; its point already waits in Dold. The
        // second one fills Kold, and its release commits with both.
        if (pressed == _M_button::R) {
            box.FB_Switch = _Bswitch::on2;
            return;
        }
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // A miss returns without touching FB_Switch, so the axis can be picked again or given by
        // two points instead.
        if (!HantenSen_Hit(box, box.DDold.x, box.DDold.y, x1, y1, x2, y2)) {
            box.Msg(QStringLiteral(u"線がありません！"));
            return;
        }
        CommitMirror(box, x1, y1, x2, y2);
        return;
    }
    if (box.FB_Switch == _Bswitch::on2 && pressed == _M_button::R)
        CommitMirror(box, box.Dold.x, box.Dold.y, box.Kold.x, box.Kold.y);
}

bool HantenSen_Hit(const TcadBox& box, double px, double py, double& x1, double& y1, double& x2,
                   double& y2)
{
    const Tdrawinp& store = *box.MyDraw1;
    // Dividing by the display scale keeps the catch area the same size on the screen: at Fbairitu
    // 2 the half side is 2 in drawing units, at 0.5 it is 8.
    const double l = 4 / box.Fbairitu;
    // The first line in the square ends the search, not the nearest.
    for (const Rsakuga& e : store.FSakugaData) {
        // The draw list refers to figures by index; an entry whose index lies outside Fdata is
        // passed over before it is used as a subscript.
        if (e.DataBan < 0 || e.DataBan >= store.Fdata.Count())
            continue;
        const Rdata& f = store.Fdata[static_cast<size_t>(e.DataBan)];
        if (f.ztyp != DrSen || f.glp > 15 || f.lay > 15 || !store.editable(f.glp, f.lay))
            continue;
        if (SegNearSquare(f.x1, f.y1, f.x2, f.y2, px, py, l)) {
            x1 = f.x1;
            y1 = f.y1;
            x2 = f.x2;
            y2 = f.y2;
            return true;
        }
    }
    return false;
}

void CopyData_HantenHyozi(TcadBox& box, uint8_t _flg, double x1, double y1, double x2, double y2)
{
    if (box.MyDraw1->FCopydata.empty())
        return;
    // The images keep their items' pens (the add does too) and texts their
    // own colours, also for a move.
    CopyData_DrawImages(box, _flg == 1 ? 1 : 0, false,
                        {[=](Rdata& item) { return model::MirrorCopyItem(item, x1, y1, x2, y2); },
                         false, false});
}

void DeleteMirroredSources(Tdrawinp& store)
{
    // Indices are gathered first and deleted in one call after the loop, so that no deletion
    // shifts the figures still to be visited. They come out in rising order.
    TRsakuga collected;
    for (int32_t i = 0; i < store.Fdata.Count(); ++i) {
        Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (f.flg != FlgMarked || !HasMirrorImage(f.ztyp) || f.glp > 15 || f.lay > 15 ||
            !store.editable(f.glp, f.lay))
            continue;
        f.flg = FlgNone;
        collected.push_back({i});
    }
    store.data_sakuzyo3_delete(collected);
}

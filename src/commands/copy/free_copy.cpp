/*
 * Runs the free copy and move as a cycle of press, move and release whose step is kept in
 * FB_Switch. Down only records points, in Dstart while the switch is _off and in Kold afterwards.
 * Up acts on them: the first release fills the copy data, a later one turns Kold minus Dstart into
 * su_x and su_y and places. S_button links the two, and none makes the release do nothing. Each
 * placement also leaves its step in Fm_x, Fm_y, su_x2 and su_y2, which the typed and repeated
 * placements start from.
 */
#include "commands/copy/free_copy.h"

#include "canvas/notifications.h"
#include "canvas/slots/copy_slots.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "commands/copy/copy_click_steps.h"
#include "commands/copy/copy_drawing.h"
#include "commands/copy/copy_preview.h"
#include "commands/undo/undo_delete.h"
#include "kernel/geometry/points.h"
#include "model/tdrawinp.h"
#include "snap/snap_point.h"

#include <QString>

#include <cmath>

namespace {

bool IsFreeMode(Sbuttontype m) { return m == dtCopyFree || m == dtIdoFree; }

// Draws the copy data where it is about to be added, then adds it at offset
// (dx, dy) with the target Kold.
void DrawAndPlace(TcadBox& box, double dx, double dy, bool copy, bool move, bool sakugaKesu,
                  bool draw = true)
{
    const auto& S = box.SunPo;
    // Drawing and adding take the same shift, target, turn and factors, so the image lies where
    // the figures land. A caller that has already drawn the copy passes draw as false.
    if (draw)
        CopyData_Hyozi(box, S.HeikoEncyoku, move ? 1 : 0, dx, dy, box.Kold.x, box.Kold.y,
                       S.H_kakudo, S.b_x, S.b_y, false, S.Zikukaku, true);
    box.MyDraw1->Copy_Mainadd2(dx, dy, S.HeikoEncyoku, box.Kold.x, box.Kold.y, S.H_kakudo,
                               S.Zikukaku, S.b_x, S.b_y, S.KakikomiLay, box.FWriteGrupe_No,
                               box.FWriteReiya_No, copy, move ? 1 : 0, sakugaKesu, S.Pen_colsyu,
                               box.FPencol, box.FPentyp, false);
}

// The placement at a target click, by the back-erase setting and the mode.
// A placement routine that does not take the click (the default of a canvas
// no family filled) leaves the plain copy.
void PlaceAtTarget(TcadBox& box, bool move)
{
    const auto& S = box.SunPo;
    auto& copySlots = box.services.copy();
    const bool pitch = box.RenzokucopyHan;
    // An armed pitch is not drawn here because CopyPitch_Add draws each copy at its own place.
    if (!pitch)
        CopyData_Hyozi(box, S.HeikoEncyoku, move ? 1 : 0, box.su_x, box.su_y, box.Kold.x,
                       box.Kold.y, S.H_kakudo, S.b_x, S.b_y, false, S.Zikukaku, true);
    // The order of these tests is the precedence: back-erase, hatch, pitch, plain copy. A move
    // skips the first two.
    if (!move && box.FSenUrakesi == 1 &&
        copySlots.SenUrakesi_Zikou(box, S.HeikoEncyoku, box.su_x, box.su_y, box.Kold.x,
                                   box.Kold.y, S.H_kakudo, S.b_x, S.b_y)) {
        // The copy joins the cut's operation.
        DrawAndPlace(box, box.su_x, box.su_y, true, false, false, false);
        return;
    }
    if (!move && box.FSenUrakesi == 2) {
        auto& hatch = box.FhatchHozi ? copySlots.UrakesiHachi_Zikou2 : copySlots.UrakesiHachi_Zikou;
        if (hatch(box, S.HeikoEncyoku, box.su_x, box.su_y, box.Kold.x, box.Kold.y, S.H_kakudo,
                  S.b_x, S.b_y))
            return; // the hatch takes the place of the copy
    }
    // The copies run from the point read when the pitch was armed (where the
    // preview stood) to the point just given, as with the held copy data.
    if (pitch && copySlots.CopyPitch_Add(box, box.Eold.x, box.Eold.y, box.Kold.x, box.Kold.y)) {
        box.RenzokucopyHan = false;
        return;
    }
    box.RenzokucopyHan = false;
    // Here pitch is true only when a pitch was armed but CopyPitch_Add declined the click. The
    // drawing skipped at the top is then made up for; a copy drawn there is not drawn twice.
    DrawAndPlace(box, box.su_x, box.su_y, !move, move, true, pitch);
}

} // namespace

void CopyFree_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = CopyClickButton(Shift);
    const Tpointdbl o = box.PlacementOffset();
    const bool target = box.FB_Switch != _Bswitch::_off;
    switch (box.S_button) {
    case _M_button::L:
        if (!target)
            box.Dstart = box.Dold = {X + o.x, Y + o.y};
        else
            box.Dold = box.Kold = {X + o.x, Y + o.y};
        return;
    case _M_button::R:
    case _M_button::SR: {
        double x = X, y = Y;
        uint8_t hit = 0;
        if (box.S_button == _M_button::R)
            hit = CopySnapPoint(box, x, y) ? 1 : 0;
        else
            hit = CopyPointOnLine(box, x, y);
        // With S_button cleared, CopyFree_Up returns at once, so a right click that read no point
        // neither takes figures nor places them.
        if (hit == 0) {
            if (target) {
                box.FMhan1 = 1;
                EraseCopyPreview(box);
            }
            box.S_button = _M_button::none;
            return;
        }
        // CopyPointOnLine answers 2 for a point on a line, which takes mark type 1; other hits,
        // such as the 1 of a plain right click, take 0.
        const int markType = box.S_button == _M_button::SR && hit == 2 ? 1 : 0;
        if (!target) {
            box.Dstart = {x + o.x, y + o.y};
        } else {
            box.Kold = box.Eold = {x + o.x, y + o.y};
            box.FMhan1 = 0;
        }
        // The mark goes on the point as read, while Dstart or Kold holds it with the placement
        // offset added.
        box.HitTen_Mark(x, y, markType);
        return;
    }
    default: return;
    }
}

void CopyFree_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    // When DragMenu_Check takes the gesture the click in progress is dropped: S_button none keeps
    // the release from placing anything.
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        EraseCopyPreview(box);
        box.FMhan1 = 0;
        box.S_button = _M_button::none;
        return;
    }
    if (Shift.bits & (ssLeft | ssRight | ssMiddle))
        return;
    if (box.FB_Switch == _Bswitch::_off) {
        box.Msg(QStringLiteral(u"基準点指示    [左クリック（自由）：右クリック（点読取り）]"));
        return;
    }
    box.Msg(QStringLiteral(u"作図位置指示    [左クリック（自由）：右クリック（点読取り）]"));
    // Must come before su_x and su_y change: an XOR image goes away only when it is drawn again
    // with the arguments it was drawn with.
    EraseCopyPreview(box);
    const Tpointdbl z = CopyExtraShift(box);
    // With the base point at (100, 50), the cursor at (130, 90) and no extra shift, the preview is
    // moved by (30, 40).
    box.su_x = X - box.Dstart.x + z.x;
    box.su_y = Y - box.Dstart.y + z.y;
    ShowCopyPreview(box, X, Y, box.SunPo.H_kakudo);
}

void CopyFree_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    Tdrawinp& store = *box.MyDraw1;
    // The base-point release. FB_Switch goes to on1 and placing leaves it there, so every further
    // target reuses the same copy data and base point.
    if (box.FB_Switch == _Bswitch::_off) {
        box.PostNotification(canvas_notice::SourceTaken);
        // A shift of (0, 0) tells CopyFree_suchi and CopyFree_Renzoku that there is no placement
        // offset yet.
        box.su_x = box.su_y = 0;
        box.FB_Switch = _Bswitch::on1;
        // A cancel keeps the copy data; taken again on top of it, every
        // figure would be placed twice.
        store.CopyData_cls();
        store.Copy_add(0, 0);
        box.P_Switch = true;
        return;
    }
    EraseCopyPreview(box);
    const bool move = box.FButonType == dtIdoFree;
    // The figures to place are already in the copy data, taken at the base-point release, so
    // deleting the originals first loses nothing.
    if (move)
        Sakuzyo(box, false, true, true);
    // The shift is worked out again from Kold, not kept from the last mouse move: a right click
    // may have read a point away from the cursor.
    const Tpointdbl z = CopyExtraShift(box);
    box.su_x = box.Kold.x - box.Dstart.x + z.x;
    box.su_y = box.Kold.y - box.Dstart.y + z.y;
    PlaceAtTarget(box, move);

    box.S_button = _M_button::none;
    box.P_Switch = true;
    // The step is kept in real size for the panel and in drawing size for the next repeat, without
    // the extra shift. A move of 30 at a write scale of 50 gives Fm_x 1500 and su_x2 30.
    const double s = CopyWriteScale(box);
    box.SunPo.Fm_x = (box.Kold.x - box.Dstart.x) * s;
    box.SunPo.Fm_y = (box.Kold.y - box.Dstart.y) * s;
    box.su_x2 = box.SunPo.Fm_x / s;
    box.su_y2 = box.SunPo.Fm_y / s;
    box.RenzokucopyHan = false;
    if (!move)
        box.PostNotification(canvas_notice::StepDone);
    RebuildCopyDrawList(box);
}

void CopyFree_Esc(TcadBox& box)
{
    // The base point and the targets read by right clicks are marked.
    box.EraseSnapMarkers();
    auto erase = [&box] {
        box.S_button = _M_button::none;
        EraseCopyPreview(box);
    };
    switch (box.FButonType) {
    case dtCopyFree:
    case dtIdoFree:
    case dtZukeiHozon:
        // P_Switch is true after a base-point or target release, when the preview has already been
        // erased; an XOR erase would then paint it back. In that state FB_Switch is left alone
        // too.
        if (!box.P_Switch && box.FB_Switch == _Bswitch::on1) {
            box.FB_Switch = _Bswitch::_off;
            erase();
        }
        if (box.FButonType == dtIdoFree && box.Paramet_Han)
            box.Paint_original(false);
        return;
    case dtcopyMenseki:
    case dtCopyTazuMen:
    case dtCopyZukei:
        box.RingSakuYameSwitch = false;
        // These modes have no base-point step: they follow the cursor while FB_Switch is _off, so
        // the test is the reverse of the free modes'.
        if (!box.P_Switch && box.FB_Switch == _Bswitch::_off)
            erase();
        return;
    case dtCopyHenkeiZukei:
    case dtCopyHenkeiZukei2:
        box.RingSakuYameSwitch = false;
        if (!box.P_Switch && box.FB_Switch != _Bswitch::_off)
            erase();
        return;
    default: return;
    }
}

void CopyFree_suchi(TcadBox& box)
{
    if (!IsFreeMode(box.FButonType))
        return;
    box.S_button = _M_button::none;
    const double s = CopyWriteScale(box);
    double x = box.SunPo.Fm_x / s, y = box.SunPo.Fm_y / s;
    const double a = box.SunPo.Zikukaku;
    // The offset is turned by the axis angle: Fm_x 1000 at scale 50 is (20, 0), and an axis of 90
    // degrees makes it (0, 20). The new x waits in tx because y still needs the old one.
    if (std::fabs(a) >= 0.0001) {
        const double r = a * kDegToRad;
        const double c = std::cos(r), sn = std::sin(r);
        const double tx = x * c - y * sn;
        y = x * sn + y * c;
        x = tx;
    }
    box.su_x2 = x;
    box.su_y2 = y;
    // Only both being 0 counts as no offset; a purely horizontal or vertical shift goes on.
    if (box.su_x == 0 && box.su_y == 0)
        return;
    const bool move = box.FButonType == dtIdoFree;
    if (move)
        Sakuzyo(box, false, true, true);
    DrawAndPlace(box, box.su_x2, box.su_y2, !move, move, true);
    if (move) {
        box.S_button = _M_button::none;
        box.Paint_original(false);
    } else {
        RebuildCopyDrawList(box);
    }
}

void CopyFree_Renzoku(TcadBox& box)
{
    if (box.FButonType != dtCopyFree)
        return;
    box.S_button = _M_button::none;
    const double s = CopyWriteScale(box);
    const Tpointdbl f{box.SunPo.Fm_x / s, box.SunPo.Fm_y / s};
    const Tpointdbl z = CopyExtraShift(box);
    Tpointdbl step = f;
    if (box.SunPo.Zikukaku != 0) {
        // Ofset_Kaiten turns only while the offset switch is on: turn on it
        // for the step and give the user's setting back.
        const bool was = box.FOfsetRen;
        box.FOfsetRen = true;
        step = box.Ofset_Kaiten(box.SunPo.Zikukaku, f.x, f.y);
        box.FOfsetRen = was;
    }
    // su_x2 and su_y2 add up from call to call, which is what moves each repeat on: with a step of
    // 30 after a placement at 30, the copies land at 60, 90 and so on.
    box.su_x2 += step.x + z.x;
    box.su_y2 += step.y + z.y;
    if (box.su_x == 0 && box.su_y == 0)
        return;
    DrawAndPlace(box, box.su_x2, box.su_y2, true, false, true);
    RebuildCopyDrawList(box);
}

void CopyKitenHenko(TcadBox& box)
{
    // Erased only while shown: a preview a full redraw wiped would be drawn
    // once more by the erase.
    CopyFree_Esc(box);
    // Set here as well because CopyFree_Esc leaves FB_Switch at on1 when P_Switch is true.
    if (IsFreeMode(box.FButonType) || box.FButonType == dtZukeiHozon) {
        box.FB_Switch = _Bswitch::_off;
        box.S_button = _M_button::none;
    }
    box.P_Switch = true;
    box.MyDraw1->CopyData_cls();
}

void CopyData_Kiten_henkou(TcadBox& box, double _bai)
{
    Tdrawinp& store = *box.MyDraw1;
    const int g = box.FWriteGrupe_No & 15;
    switch (box.FButonType) {
    case dtCopyTazuMen:
        store.Scale_Hen(g, false, _bai);
        box.services.copy().Clip_Scale_hen(box);
        break;
    case dtcopyMenseki:
    case dtCopyZukei:
    case dtCopyHenkeiZukei:
        // Every group's entry gets the write group's scale, so ScaleCopydata_Hen starts from one
        // common value whatever group a held figure belongs to.
        box.MaeGrupe_Scale.fill(box.FGrupe_Scale[g]);
        store.Scale_Hen(g, true, _bai);
        store.ScaleCopydata_Hen(g, box.SunPo.KakikomiLay, box.MaeGrupe_Scale, box.FGrupe_Scale);
        break;
    default:
        store.Scale_Hen(g, false, _bai);
        break;
    }
    // Comes after the rescaling, since the texts' end points are worked out from the copy data as
    // it now stands.
    box.Moziokosahen_copydata();
    // The base point is scaled like the figures, or the next shift would be measured from the
    // wrong place. From scale 100 to 50, _bai is 2 and a base point at 40 goes to 80.
    box.Dstart.x *= _bai;
    box.Dstart.y *= _bai;
}

/*
 * Builds a chain of three-point arcs that stay pending until they are committed. Presses store the
 * start, pass and end points in Dstart, Kold and Dold, and releases step FB_Switch from _off to
 * on1 and on2; the third release adds an arc to the TRenzokuKoobj held in MyKakuSokutei and
 * returns to on1 with the end point as the new start. Moves at on2 show a rubber arc whose values
 * sit in SunPo, with P_Switch true while none is on screen. Commit copies the pending arcs into
 * the drawing, cancel drops them, and BACK removes the last one.
 */
#include "commands/curves/continuous_arc_command.h"

#include "canvas/notifications.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "commands/curves/continuous_arc_object.h"
#include "commands/curves/pending_outline.h"
#include "model/tdrawinp.h"

#include <cmath>
#include <memory>

namespace {

const QString kArcChainStart =
    QStringLiteral(u"開始点指示    [左クリック（自由）：右クリック（点読取り）]");
const QString kArcChainPass =
    QStringLiteral(u"通過点指示    [左クリック（自由）：右クリック（点読取り）]");
const QString kArcChainEnd =
    QStringLiteral(u"終点指示（開始点）    [左クリック：（自由）  右クリック：（点読取り）]");

// A pending or rubber arc: a true circle arc, solid, with the pen as it is.
void ArcChainDraw(TcadBox& box, double cx, double cy, double r, double s, double e)
{
    box.Arcd2(cx, cy, r, 1, s, e, 0, 1, box.FCanvas);
}

void DrawContinuousSunPoArc(TcadBox& box)
{
    // Draws whatever arc SunPo holds with the pen already set, so the same call serves to show the
    // rubber arc, to erase it in XOR and to paint a fixed arc.
    const RkoteiSun& sp = box.SunPo;
    ArcChainDraw(box, sp.Enc_za.x, sp.Enc_za.y, sp.En_r, sp.En_f_kaku, sp.En_e_kaku);
}

void DrawEntry(TcadBox& box, const Rdata& e) { ArcChainDraw(box, e.ex1, e.ey1, e.r, e.kaisikaku, e.syurokaku); }

void PendingPen(TcadBox& box)
{
    // Copy mode makes a pending arc safe to paint repeatedly: a redraw over itself changes
    // nothing, unlike the XOR rubber arc.
    auto& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmCopy;
    pen.Style = platform::psSolid;
    pen.Width = 1;
    pen.Color = box.FSentakucol2;
}

void EnDataToSunPo(TcadBox& box, const TRenzokuKoobj& obj)
{
    box.SunPo.Enc_za = {obj.EnData.ex1, obj.EnData.ey1};
    box.SunPo.En_r = obj.EnData.r;
    box.SunPo.En_f_kaku = obj.EnData.kaisikaku;
    box.SunPo.En_e_kaku = obj.EnData.syurokaku;
}

// The rubber arc goes while one is on screen.
void EraseRubberArc(TcadBox& box)
{
    // The rubber pen is set even when there is nothing to erase, because the move handler draws
    // its new arc with it straight afterwards. P_Switch is not changed here, so the caller must
    // set it if the arc stays away.
    OutlineRubberPen(box);
    if (!box.P_Switch)
        DrawContinuousSunPoArc(box);
}

// A right click: the snapped point plus the offset, or false with the
// click made void.
bool ArcChainRead(TcadBox& box, double X, double Y, Tpointdbl& out, Tpointdbl& snapped)
{
    double x = X, y = Y;
    // A failed snap sets S_button to none, so the release returns at its first test and the chain
    // stays at the same step.
    if (!box.services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0, box.services.prompt().GridData(box),
                                      box.FMyMoziRetu, false)) {
        box.S_button = _M_button::none;
        box.services.prompt().Gamen_Msg(box, QStringLiteral(u"点無"), false);
        return false;
    }
    // The two results differ by the placement offset: the arc is built through out, while the hit
    // mark is put at snapped, on the point that was really read.
    snapped = {x, y};
    const Tpointdbl o = box.PlacementOffset();
    out = {x + o.x, y + o.y};
    return true;
}

} // namespace

void kyokusen3ten_Band(TcadBox& box)
{
    if (box.FB_Switch != _Bswitch::on2 || box.P_Switch)
        return;
    // One more XOR drawing with the SunPo values; the arc still counts as shown, so P_Switch keeps
    // its value.
    EraseRubberArc(box);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void kyokusen3ten_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    CurveButton(box, Shift);
    const bool left = box.S_button == _M_button::L;
    if (!left && box.S_button != _M_button::R)
        return;
    // A left click uses the cursor plus the offset at once; for a right click ArcChainRead
    // replaces p with the snapped point plus the same offset.
    const Tpointdbl o = box.PlacementOffset();
    Tpointdbl p{X + o.x, Y + o.y}, snapped{};
    if (!left && !ArcChainRead(box, X, Y, p, snapped))
        return;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        // Kold and Dold get the start point too, so no point of an earlier chain is left in them.
        box.Dstart = box.Dold = box.Kold = p;
        break;
    case _Bswitch::on1:
        if (!left && CurvePointSame(snapped, box.Dstart)) {
            box.S_button = _M_button::none;
            box.services.prompt().Gamen_Msg(box, QStringLiteral(u"同一点"), false);
            return;
        }
        box.Kold = p;
        break;
    case _Bswitch::on2:
        if (!left && (CurvePointSame(snapped, box.Dstart) || CurvePointSame(snapped, box.Kold))) {
            box.S_button = _M_button::none;
            box.services.prompt().Hint_Msg(box, QStringLiteral(u"同一点"), 0);
            return;
        }
        box.Dold = p;
        break;
    default:
        return;
    }
    if (!left)
        box.HitTen_Mark(snapped.x, snapped.y, 0);
}

void kyokusen3ten_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        // The erase needs the rubber pen, and pmCopy is restored only after it. P_Switch = true
        // then keeps the next move from drawing the removed arc again.
        if (box.FB_Switch == _Bswitch::on2)
            EraseRubberArc(box);
        box.FCanvas.Pen.Mode = platform::pmCopy;
        box.S_button = _M_button::none;
        box.P_Switch = true;
        return;
    }
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        box.Msg(kArcChainStart);
        return;
    case _Bswitch::on1:
        box.Msg(kArcChainPass);
        return;
    case _Bswitch::on2: {
        // The object is created by the release after the first point; without it there is nothing
        // to compute with.
        TRenzokuKoobj* obj = RenzokuKo(box);
        if (!obj)
            return;
        // This must come before EnDataToSunPo, which overwrites the values the erase depends on.
        EraseRubberArc(box);
        // Where the cursor admits no circle the rubber arc stays as it was.
        obj->Keisan(box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y, X, Y);
        // The radius is tested instead of Keisan's return value: a failed Keisan leaves EnData
        // untouched, so the last good arc is simply drawn again.
        if (obj->EnData.r > 0) {
            EnDataToSunPo(box, *obj);
            DrawContinuousSunPoArc(box);
            box.P_Switch = false;
        } else {
            box.P_Switch = true; // no arc computed yet: nothing on screen
        }
        box.FCanvas.Pen.Mode = platform::pmCopy;
        box.Msg(kArcChainEnd);
        return;
    }
    default:
        return;
    }
}

void kyokusen3ten_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        box.FB_Switch = _Bswitch::on1;
        // An existing chain object is kept and used again, as after a commit, which empties it
        // without destroying it. When MyKakuSokutei is empty or holds another kind of object, a
        // new one takes its place.
        if (!RenzokuKo(box))
            box.MyKakuSokutei = std::make_unique<TRenzokuKoobj>();
        return;
    case _Bswitch::on1:
        box.FB_Switch = _Bswitch::on2;
        // The step starts with no rubber arc on screen, so the first move must not try to erase
        // one.
        box.P_Switch = true;
        return;
    case _Bswitch::on2: {
        TRenzokuKoobj* obj = RenzokuKo(box);
        if (!obj)
            return;
        // An end point that admits no circle (on the start or pass point,
        // or on their line) adds nothing: the click is void.
        TRenzokuKoobj probe;
        // The trial runs on a separate object and before the erase, so a void click leaves the
        // rubber arc, the chain and the step as they were, and another end point can be clicked.
        if (!probe.Keisan(box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y, box.Dold.x, box.Dold.y)) {
            box.S_button = _M_button::none;
            return;
        }
        // The rubber arc follows the last cursor position, while the fixed arc ends at Dold, which
        // a snap may have moved; so the first is erased, and SunPo takes the values of the second
        // before it is painted.
        EraseRubberArc(box);
        obj->Add(box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y, box.Dold.x, box.Dold.y);
        EnDataToSunPo(box, *obj);
        PendingPen(box);
        DrawContinuousSunPoArc(box);
        box.PostNotification(canvas_notice::StepDone);
        // False is harmless at on1, since entering on2 sets P_Switch to true again.
        box.P_Switch = false;
        box.FB_Switch = _Bswitch::on1;
        box.S_button = _M_button::none;
        // The chaining step: for points A, B, C the arc A to C through B is done, and C is now the
        // start, so two more clicks give the next arc.
        box.Dstart = box.Dold;
        return;
    }
    default:
        return;
    }
}

void kyokusen3ten_Esc(TcadBox& box)
{
    TRenzokuKoobj* obj = RenzokuKo(box);
    if (box.FButonType != dtkyokusen3ten || !obj)
        return;
    // Painted in the background rather than drawn again in XOR: the circle
    // eraser that runs before this may have painted over a pending arc's
    // end already, and XOR would bring those pixels back.
    auto& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmCopy;
    pen.Style = platform::psSolid;
    pen.Width = 1;
    pen.Color = box.Color;
    for (const Rdata& e : obj->EnHozonData)
        DrawEntry(box, e);
    // The rubber arc is painted over with the same background pen, but only if it is on screen.
    if (box.FB_Switch == _Bswitch::on2 && !box.P_Switch)
        DrawContinuousSunPoArc(box);
    // Dropping the object discards the pending arcs; they were never in the drawing, so there is
    // nothing to undo.
    box.MyKakuSokutei.reset();
}

void kyokusen3ten_Zikou(TcadBox& box)
{
    TRenzokuKoobj* obj = RenzokuKo(box);
    // The dynamic type and the mode are both checked, as another mode may hold its own object in
    // MyKakuSokutei.
    if (box.FButonType != dtkyokusen3ten || !obj)
        return;
    // A rubber arc on screen while the panel commits goes first, or it
    // would stay behind as a stray arc.
    if (box.FB_Switch == _Bswitch::on2) {
        EraseRubberArc(box);
        box.FCanvas.Pen.Mode = platform::pmCopy;
        box.P_Switch = true;
    }
    Tdrawinp& store = *box.MyDraw1;
    // The journal opens at the first figure stored: a commit that stores
    // nothing leaves the previous operation undoable.
    store.BeginOperation();
    for (const Rdata& e : obj->EnHozonData) {
        if (std::fabs(e.r) < 0.0001)
            continue;
        OutlineRubberPen(box);
        DrawEntry(box, e);
        box.FCanvas.Pen.Mode = platform::pmCopy;
        // Pen colour and line type are read at commit, not when the arc was clicked, so a change
        // of pen during the chain applies to the whole chain. The same goes for the write group
        // and layer below.
        box.FCanvas.Pen.Color = box.XorPenColor(box.Pen_color[box.FPencol]);
        box.Arcd2(e.ex1, e.ey1, e.r, 1, e.kaisikaku, e.syurokaku, 0, box.FPentyp, box.FCanvas);
        // The pending record has only placeholder attributes, so a fresh one is filled. Value
        // initialisation zeroes the fields not set here, the tilt katamuki among them.
        Rdata f{};
        f.ztyp = Dren;
        f.typ = box.FPentyp;
        f.col = box.FPencol;
        f.glp = box.FWriteGrupe_No;
        f.lay = box.FWriteReiya_No;
        f.ex1 = e.ex1;
        f.ey1 = e.ey1;
        f.r = e.r;
        f.kaisikaku = e.kaisikaku;
        f.syurokaku = e.syurokaku;
        f.henpei = 1.0;
        store.cdata_add(f, 0);
    }
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
    // The chain is emptied but the object stays for the next one, which begins at _off with a new
    // start point. This also happens when no arc was pending.
    obj->Cls();
    box.FB_Switch = _Bswitch::_off;
    box.PostNotification(canvas_notice::Committed);
}

void kyokusen3ten_Redraw(TcadBox& box)
{
    TRenzokuKoobj* obj = RenzokuKo(box);
    if (!obj || box.FButonType != dtkyokusen3ten)
        return;
    // Only fixed arcs are repainted here; the rubber arc has its own redraw in kyokusen3ten_Band.
    PendingPen(box);
    for (const Rdata& e : obj->EnHozonData)
        DrawEntry(box, e);
}

void kyokusen3ten_Back(TcadBox& box)
{
    TRenzokuKoobj* obj = RenzokuKo(box);
    if (box.FButonType != dtkyokusen3ten || !obj || obj->kazu <= 0)
        return;
    const size_t last = static_cast<size_t>(obj->kazu - 1);
    // Taking back the only arc leaves nothing pending, so the same notice goes out as after a
    // commit, although nothing is stored.
    if (last == 0)
        box.PostNotification(canvas_notice::Committed);
    OutlineRubberPen(box);
    DrawEntry(box, obj->EnHozonData[last]);
    box.FCanvas.Pen.Mode = platform::pmCopy;
    // The next arc starts again where the removed one did: with A to B and B to C pending, BACK
    // sets Dstart to B. It must be read before obj->Back() pops the entry.
    box.Dstart = obj->PointData[last].RDstart;
    obj->Back();
}

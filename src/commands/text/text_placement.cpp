#include "commands/text/text_placement.h"

#include "canvas/notifications.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "canvas/text/text_preprocessor.h"
#include "canvas/text_appenders.h"
#include "commands/text/text_frame.h"
#include "commands/text/text_read.h"
#include "kernel/numbers.h"

#include <QString>

#include <cmath>

namespace {

// The pending text changed (a pick, a prepend, an append).
constexpr int kPendingChanged = canvas_notice::StepDone;
// A text was written, moved, copied or changed.
constexpr int kTextWritten = canvas_notice::TextWritten;

bool Pending(const TcadBox& b) { return !b.SunPo.MoziRetu.isEmpty(); }

// The press's button; none for the middle button, and the previous one for
// any other word (a double click, Alt held).
bool TakeTextButton(TcadBox& b, ShiftState Shift)
{
    switch (Shift.bits) {
    case ssLeft: b.S_button = _M_button::L; break;
    case ssRight: b.S_button = _M_button::R; break;
    case ssLeft | ssShift: b.S_button = _M_button::SL; break;
    case ssRight | ssShift: b.S_button = _M_button::SR; break;
    case ssLeft | ssCtrl: b.S_button = _M_button::CL; break;
    case ssRight | ssCtrl: b.S_button = _M_button::CR; break;
    case ssMiddle: b.S_button = _M_button::none; return false;
    default: break;
    }
    switch (b.S_button) {
    case _M_button::L:
    case _M_button::R:
    case _M_button::SL:
    case _M_button::SR:
    case _M_button::CL:
    case _M_button::CR: return true;
    default: return false;
    }
}

Tpointdbl PlusOffset(const TcadBox& b, double X, double Y)
{
    const Tpointdbl o = b.PlacementOffset();
    return {X + o.x, Y + o.y};
}

// The point snapped to a figure near (X, Y); false when none is near.
bool Snap(TcadBox& b, double& X, double& Y)
{
    return b.services.snap().SenTanZa(*b.MyDraw1, X, Y, b.Fbairitu, 0,
                                      b.services.prompt().GridData(b), b.FMyMoziRetu, false);
}

double PendingAngle(const TcadBox& b)
{
    return AngleNormalize(b.SunPo.H_kakudo + b.SunPo.Zikukaku);
}

// Ends the highlight of the picked text, when it is still the one picked.
void EndPickedHighlight(TcadBox& b)
{
    if (PickedTextStillThere(b))
        b.services.redraw().Zukei_Redraw(b, b.DelMoziNo);
}

void BackToWriting(TcadBox& b)
{
    b.S_Switch = false;
    b.P_Switch = true;
    b.FB_Switch = _Bswitch::_off;
}

// The text just appended (the last string of the drawing) drawn at once.
void DrawNewText(TcadBox& b)
{
    const TpointDblDbl& hd = b.SunPo.M_HD;
    b.Mozito_2d(hd.x1, hd.y1, hd.x2, hd.y2, PendingAngle(b), b.FMozi_No,
                static_cast<int32_t>(b.MyDraw1->FStrList.size() - 1), b.SunPo.y_t, 0);
}

// Writes the pending text at Dstart, with its frame figure when the frame
// button is down: text and frame are one undo step.
void WritePending(TcadBox& b)
{
    RkoteiSun& sp = b.SunPo;
    sp.M_HD.x1 = b.Dstart.x;
    sp.M_HD.y1 = b.Dstart.y;
    MoziWaku_Keisan(b, sp.MHeikoEncyoku, true, sp.M_HD.x1, sp.M_HD.y1);
    try {
        if (sp.Mozi_Waku == 1) {
            MoziWaku_Kakutei(b, sp.Mozi_Waku_syu, *b.MyDraw1, sp.M_HD.x1, sp.M_HD.y1, sp.M_HD.x2,
                             sp.M_HD.y2, b.Mozid, PendingAngle(b));
            MoziWaku_Touroku2(b, *b.MyDraw1, false);
        } else {
            MoziWaku_Touroku2(b, *b.MyDraw1, true);
        }
        DrawNewText(b);
    } catch (const RangeError&) {
        // A write group or layer the drawing cannot hold: nothing written.
    }
    b.PostNotification(kTextWritten);
    sp.MoziRetu.clear();
    BackToWriting(b);
}

// Shift and Ctrl clicks on a text: its string before (SL), after (SR) or
// instead of (CL) the pending one. False when no text lies under the press.
bool JoinTextUnderPress(TcadBox& b)
{
    QString s;
    if (!Mozi_yomu(b, b.Msold.x, b.Msold.y, s, true))
        return false;
    RkoteiSun& sp = b.SunPo;
    switch (b.S_button) {
    case _M_button::SL:
        sp.MoziRetu = s + sp.MoziRetu;
        b.Msg(QStringLiteral(u"文字前追加"));
        break;
    case _M_button::SR:
        sp.MoziRetu = sp.MoziRetu + s;
        b.Msg(QStringLiteral(u"文字後追加"));
        break;
    default:
        sp.MoziRetu = s;
        b.Msg(QStringLiteral(u"文字前追加"));
        break;
    }
    Mozi_Saisakuga(b);
    b.PostNotification(kPendingChanged);
    return true;
}

// A click with nothing pending on a text: it becomes the picked text, its
// string and attributes the pending ones.
bool PickTextUnderPress(TcadBox& b)
{
    QString s;
    if (!Mozi_yomu(b, b.Msold.x, b.Msold.y, s, false))
        return false;
    RkoteiSun& sp = b.SunPo;
    const Rdata& t = sp.ZokuSeiData;
    sp.MoziRetu = s;
    b.FMozi_No = t.no;
    b.MoziWriteGrupe_No = t.glp;
    b.MoziWriteReiya_No = t.lay;
    sp.H_kakudo = AngleNormalize(t.kakudo - sp.Zikukaku);
    sp.y_t = t.y_t;
    b.PostNotification(kPendingChanged);
    switch (b.S_button) {
    case _M_button::L:
    case _M_button::SL:
        b.S_Switch = false;
        b.P_Switch = true;
        b.Msg(QStringLiteral(u"文字移動"));
        b.Mido_copy = false;
        break;
    case _M_button::R:
    case _M_button::SR:
        b.S_Switch = false;
        b.P_Switch = true;
        b.Msg(QStringLiteral(u"文字複写"));
        b.Mido_copy = true;
        sp.Mozi_kazu = 0;
        break;
    default: break;
    }
    b.FB_Switch = _Bswitch::on1;
    return true;
}

void UpWriting(TcadBox& b)
{
    RkoteiSun& sp = b.SunPo;
    if (b.FButonType == dtMozi_caption) {
        QString s;
        if (Mozi_yomu(b, b.Msold.x, b.Msold.y, s, true)) {
            b.Text = s;
            sp.MoziRetu.clear();
            return;
        }
    }
    if (!Pending(b) && PickTextUnderPress(b))
        return;
    sp.Mozi_kazu = 0;
    if (!Pending(b) && b.S_button == _M_button::L)
        b.FMhan1 = 10;
    if (!Pending(b) && b.S_button == _M_button::R)
        b.FMhan1 = 11;
    if (!b.Mo_Switch)
        return;
    b.Msg(QStringLiteral(u"文字記入"));
    b.Mido_copy = false;
    if (!Pending(b)) {
        b.S_Switch = false;
        b.P_Switch = true;
        return;
    }
    switch (b.S_button) {
    case _M_button::SL:
    case _M_button::SR:
        JoinTextUnderPress(b);
        return;
    case _M_button::CL: {
        QString s;
        if (Mozi_yomu(b, b.Msold.x, b.Msold.y, s, true))
            b.Dold = b.Msold;
        return;
    }
    default: break;
    }
    MoziWaku_Erase(b);
    EndPickedHighlight(b);
    WritePending(b);
}

// The picked text is moved or copied to Dstart, on its own group and layer.
void CommitPicked(TcadBox& b)
{
    const uint8_t glp = b.FWriteGrupe_No, lay = b.FWriteReiya_No;
    b.FWriteGrupe_No = b.MoziWriteGrupe_No;
    b.FWriteReiya_No = b.MoziWriteReiya_No;
    RkoteiSun& sp = b.SunPo;
    const bool there = PickedTextStillThere(b);
    if (!b.Mido_copy) {
        MoziWaku_Erase(b);
        if (there) {
            b.services.redraw().Zukei_Redraw(b, b.DelMoziNo);
            sp.M_HD.x1 = b.Dstart.x;
            sp.M_HD.y1 = b.Dstart.y;
            Mozi_Okikae(b, true, 0);
            if (Pending(b)) {
                DrawNewText(b);
                sp.MoziRetu.clear();
            }
            sp.M_HD.x2 = sp.M_HD.x1;
            sp.M_HD.y2 = sp.M_HD.y1;
            b.PostNotification(kTextWritten);
        } else {
            // The picked text went while it was picked: nothing is deleted,
            // and the string stays pending to be written.
            b.DelMoziNo = -1;
        }
    } else {
        if (there) {
            const Rdata& t = b.MyDraw1->Fdata[static_cast<size_t>(b.DelMoziNo)];
            b.Mozito_2d(t.mx1, t.my1, t.mx2, t.my2, t.kakudo, t.no, t.s, t.y_t, 0,
                        canvas::TextSlantOf(b, t));
        }
        MoziWaku_Erase(b);
        if (!Pending(b)) {
            sp.MoziRetu.clear();
            EndPickedHighlight(b);
        } else {
            EndPickedHighlight(b);
            MoziCopyPen(b);
            WritePending(b);
        }
    }
    BackToWriting(b);
    b.FWriteGrupe_No = glp;
    b.FWriteReiya_No = lay;
}

void UpPicked(TcadBox& b)
{
    b.SunPo.Mozi_kazu = 0;
    switch (b.S_button) {
    case _M_button::SL:
    case _M_button::SR:
    case _M_button::CL:
        JoinTextUnderPress(b);
        return;
    default:
        CommitPicked(b);
        return;
    }
}

} // namespace

bool PickedTextStillThere(const TcadBox& b)
{
    const Tdrawinp& store = *b.MyDraw1;
    return b.DelMoziNo >= 0 && b.DelMoziNo < store.Fdata.Count() &&
           store.Fdata.serial(static_cast<size_t>(b.DelMoziNo)) == b.DelMoziSerial &&
           store.Fdata[static_cast<size_t>(b.DelMoziNo)].ztyp == DrMozi;
}

void Mozi_Down(TcadBox& b, ShiftState Shift, double X, double Y)
{
    if (!TakeTextButton(b, Shift))
        return;
    const _M_button btn = b.S_button;
    if (b.FB_Switch == _Bswitch::_off) {
        b.Msold = {X, Y};
        b.FMhan1 = 0;
        if (btn == _M_button::L || !Pending(b)) {
            b.Dstart = b.Dold = PlusOffset(b, X, Y);
            b.Kold = {X, Y};
            b.Mo_Switch = true;
        } else if (btn == _M_button::R) {
            double x = X, y = Y;
            if (Snap(b, x, y)) {
                b.Msold = {x, y};
                b.Dstart = b.Dold = PlusOffset(b, x, y);
                b.Mo_Switch = true;
            } else {
                b.Mo_Switch = false;
                b.FMhan1 = 1;
            }
        } else if (btn != _M_button::CR) {
            // Shift and Ctrl clicks act on the text under the press, not on
            // an earlier placement: they go ahead even when no placement
            // point was taken yet (the first click after entering the
            // command) or the last right click found none.
            b.Mo_Switch = true;
            if (btn == _M_button::SR)
                b.FMhan1 = 2;
        }
        return;
    }
    if (b.FB_Switch != _Bswitch::on1)
        return;
    if (btn != _M_button::R) {
        b.Mo_Switch = false;
        b.Msold = {X, Y};
        b.Dstart = b.Dold = PlusOffset(b, X, Y);
        if (btn == _M_button::SR)
            b.FMhan1 = 2;
        return;
    }
    b.Mo_Switch = false;
    b.FMhan1 = 0;
    double x = X, y = Y;
    if (!Snap(b, x, y)) {
        b.S_button = _M_button::none;
        b.FMhan1 = 1;
        return;
    }
    b.Msold = {x, y};
    b.Dstart = PlusOffset(b, x, y);
    b.HitTen_Mark(x, y, 0);
}

void Mozi_Move(TcadBox& b, ShiftState Shift, double X, double Y)
{
    if (b.DragMenu_Check(Shift, b.FButonType, X, Y)) {
        MoziWaku_Erase(b);
        b.Mo_Switch = true;
        b.S_button = _M_button::none;
        b.FMhan1 = 0;
        return;
    }
    b.Msg(QStringLiteral(
        u"文字入力   [表示文字左クリック（文字変更:移動）：表示文字右クリック（文字複写）]"));
    const uint32_t held = Shift.bits;
    if (!Pending(b) || !(held == 0 || held == ssShift || held == ssCtrl))
        return;
    MoziXorPen(b);
    if (!b.P_Switch)
        MoziWaku_Again(b);
    MoziWaku_Sakuga(b, X, Y);
    MoziCopyPen(b);
    b.Kold = {X, Y};
    b.P_Switch = false;
}

void MoziWaku_Band(TcadBox& b)
{
    if (!Pending(b) || b.P_Switch)
        return;
    MoziXorPen(b);
    MoziWaku_Again(b);
    MoziCopyPen(b);
}

void Mozi_Up(TcadBox& b, ShiftState, double, double)
{
    if (b.FMhan1 == 1 || b.FMhan1 == 2) {
        // The host opens a pop-up at the cursor: the ring and the frame go.
        b.Ring_NaiGai = false;
        b.Rubber_Kesi();
    }
    if (b.S_button == _M_button::none)
        return;
    if (b.FB_Switch == _Bswitch::_off)
        UpWriting(b);
    else if (b.FB_Switch == _Bswitch::on1)
        UpPicked(b);
}

void MoziWaku_Kesi(TcadBox& b)
{
    if (b.M_button != _M_button::none) {
        b.S_button = _M_button::none;
        b.FMhan1 = 0;
        return;
    }
    MoziWaku_Erase(b);
    b.Mo_Switch = true;
    b.S_button = _M_button::none;
    b.FMhan1 = 0;
}

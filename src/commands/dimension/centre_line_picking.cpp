#include "commands/dimension/centre_line_picking.h"

#include "canvas/selection/selection.h"
#include "canvas/slots/pick_slots.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/dimension/chain_dimension_commands.h"
#include "commands/dimension/chain_dimension_object.h"
#include "commands/draw/point_input.h"
#include "commands/line_edit/line_pick.h"
#include "kernel/format.h"
#include "snap/snap_point.h"

#include <QString>

namespace {

enum SubFunction : uint8_t {
    CentreLines = 0,
    CircleDivision = 1,
    TwoSides = 2,
    TwoPointLeader = 3,
};

// The snapped point of a right click into Kold; the click is dropped when
// nothing is near.
void SnapKoldDown(TcadBox& box, double X, double Y)
{
    Tpointdbl p{};
    if (rensunpo::ReadPointDown(box, X, Y, p))
        box.Kold = p;
}

// The right click at the start and end steps of the centre lines: the point
// where a line near the cursor crosses the line through (sx, sy) and
// (ex, ey) (the dividing line the chain found, or its last line), else a
// snapped point. MM_Switch asks the Up to erase the band first.
void ReferenceSnapDown(TcadBox& box, double sx, double sy, double ex, double ey, double X,
                       double Y)
{
    box.MM_Switch = true;
    box.Kold = {X, Y};
    double x = ex, y = ey;
    const uint8_t hit = SenTanZaSenzyo2(*box.MyDraw1, sx, sy, x, y, X, Y, box.Fbairitu, 0,
                                        box.services.prompt().GridData(box), box.FMyMoziRetu,
                                        false);
    if (hit == 1 || hit == 2) {
        box.Kold = rensunpo::WithOffset(box, x, y);
        box.HitTen_Mark(x, y, hit == 2 ? 1 : 0);
        return;
    }
    SnapKoldDown(box, X, Y);
}

// The presses of the centre lines (sub-function 0) and the two-point leader
// (3), and of the two sides (2), which differ in the right click that reads
// nothing at the first step and in Shift+right.
void PairDown(TcadBox& box, double X, double Y, bool twoSides)
{
    const _Bswitch step = box.FB_Switch;
    const _M_button button = box.S_button;
    if (button == _M_button::L) {
        if (step == _Bswitch::_off)
            box.Dstart = box.Dold = rensunpo::WithOffset(box, X, Y);
        else if (step == _Bswitch::on1 || step == _Bswitch::on2 || step == _Bswitch::on3)
            box.Kold = rensunpo::WithOffset(box, X, Y);
        return;
    }
    if (button == _M_button::R) {
        TRenSunpoSenobj* obj = RenSunpoSenOf(box);
        switch (step) {
        case _Bswitch::_off: {
            Tpointdbl p{};
            if (rensunpo::ReadPointDown(box, X, Y, p))
                box.Dstart = box.Dold = p;
            else if (!twoSides)
                box.FMhan1 = 1; // the panel's command list takes the click
            return;
        }
        case _Bswitch::on1: SnapKoldDown(box, X, Y); return;
        case _Bswitch::on2:
            if (obj)
                ReferenceSnapDown(box, obj->Center_x1, obj->Center_y1, obj->Center_x2,
                                  obj->Center_y2, X, Y);
            else
                SnapKoldDown(box, X, Y);
            return;
        case _Bswitch::on3:
            if (!obj || obj->SenData.empty()) {
                box.S_button = _M_button::none;
                return;
            }
            ReferenceSnapDown(box, obj->SenData.back().x1, obj->SenData.back().y1,
                              obj->SenData.back().x2, obj->SenData.back().y2, X, Y);
            return;
        default: return;
        }
    }
    if (button != _M_button::SR)
        return;
    if (twoSides) {
        // The two sides take no boundary line: the press is no click.
        box.S_button = _M_button::none;
        return;
    }
    if (step != _Bswitch::on2 && step != _Bswitch::on3)
        return;
    // The boundary line is picked at the release; the point kept is where
    // the snap leaves the cursor, whether it found anything or not.
    double x = X, y = Y;
    ReadPoint(box, x, y);
    box.Kold = rensunpo::WithOffset(box, x, y);
    box.services.prompt().Hint_Msg(box, QStringLiteral(u"線ﾋｯﾄ"), 0);
    box.Hint_Hantei = true;
}

void DivisionDown(TcadBox& box, double X, double Y)
{
    const _Bswitch step = box.FB_Switch;
    switch (box.S_button) {
    case _M_button::L:
        if (step == _Bswitch::_off)
            box.Dstart = box.Dold = rensunpo::WithOffset(box, X, Y);
        else if (step == _Bswitch::on1 || step == _Bswitch::on2 || step == _Bswitch::on3)
            box.Kold = rensunpo::WithOffset(box, X, Y);
        return;
    case _M_button::R:
        if (step == _Bswitch::_off) // the Up picks the circle there
            box.Dstart = box.Dold = rensunpo::WithOffset(box, X, Y);
        else if (step == _Bswitch::on2)
            box.Kold = rensunpo::WithOffset(box, X, Y);
        else if (step == _Bswitch::on1 || step == _Bswitch::on3)
            SnapKoldDown(box, X, Y);
        return;
    case _M_button::SR:
        // No step of the division takes Shift+right: without a point of its
        // own the release would act on an earlier one.
        box.S_button = _M_button::none;
        return;
    default: return;
    }
}

// ---- Move ----

QString FirstPrompt(uint8_t sub)
{
    switch (sub) {
    case CentreLines:
    case TwoPointLeader: return QStringLiteral(u"1点目: 線指示[左クリック]  点指示[右クリック]");
    case CircleDivision: return QStringLiteral(u"円・円弧指示");
    case TwoSides: return QStringLiteral(u"1点目指示");
    default: return {};
    }
}

// The prompts of the steps (_off to on3) with a chain pending, by
// sub-function; "%2.3f" takes W, the spacing of the previous computation.
// The two-point leader keeps the last prompt once its first reference is
// held.
constexpr const char16_t* kStepPrompts[4][4] = {
    {u"1点目: 線指示(左クリック)  点指示(右クリック)",
     u"2点目: 線指示(左クリック)  点指示(右クリック) 間隔寸法W=%2.3f",
     u"線開始点位置指示    左クリック：（自由）  右クリック：（点読取り） 間隔寸法W=%2.3f",
     u"線終了点位置指示    左クリック：（自由）  右クリック：（点読取り 間隔寸法W=%2.3f"},
    {u"円・円弧指示:左クリック",
     u"分割開始点指示:    左クリック：（自由）  右クリック：（点読取り） 間隔寸法W=%2.3f",
     u"通過点指示(分割方向指示）:    左クリック 右クリック：（自由） 間隔寸法W=%2.3f",
     u"分割終了点指示:    左クリック：（自由）  右クリック：（点読取り） 間隔寸法W=%2.3f"},
    {u"1点目指示", u"2点目指示", u"2点目指示または、方向指示", nullptr},
    {u"1点目: 線指示(左クリック)  点指示(右クリック)", nullptr, nullptr, nullptr},
};

QString StepPrompt(uint8_t sub, _Bswitch step, double W)
{
    const int s = static_cast<int>(step);
    if (sub > TwoPointLeader || s < 0 || s > 3 || !kStepPrompts[sub][s])
        return {};
    const QString text = QString::fromUtf16(kStepPrompts[sub][s]);
    return text.contains(QLatin1String("%2.3f")) ? Format(text, W) : text;
}

// A computation that built nothing for a reason the user must see (too many
// divisions) says so in the status line.
void ShowWhyNothing(TcadBox& box, const TRenSunpoSenobj& obj)
{
    if (!obj.FKeisanMsg.isEmpty())
        box.Msg(obj.FKeisanMsg);
}

// ---- Up ----

// A new chain with its first pick; the step moves on.
void StartChain(TcadBox& box, bool figure, const Rdata& record)
{
    NewRenSunpoSen(box).Add(box.Dstart.x, box.Dstart.y, figure, figure, record);
    box.FB_Switch = _Bswitch::on1;
}

FigureSerial SerialOf(const TcadBox& box, int32_t index)
{
    return index >= 0 ? box.MyDraw1->Fdata.serial(static_cast<size_t>(index)) : NoFigureSerial;
}

// The figure pick into a kept pick slot (index and serial): a copy of the
// figure when one is found.
bool PickInto(TcadBox& box, const Tpointdbl& at, int32_t& index, FigureSerial& serial,
              bool arcsOnly, bool highlight, Rdata& copy)
{
    const bool found = RenSunpoCyusin_Hit(box, at.x, at.y, index, arcsOnly, highlight);
    serial = found ? SerialOf(box, index) : NoFigureSerial;
    if (found)
        copy = box.MyDraw1->Fdata[static_cast<size_t>(index)];
    return found;
}

// The highlights of the two references end.
void EndReferenceHighlights(TcadBox& box)
{
    EndPickHighlight(box, box.DelsenNo, box.DelsenSerial);
    EndPickHighlight(box, box.DelsenNo2, box.DelsenSerial2);
}

void RingOff(TcadBox& box)
{
    box.Ring_Draw();
    box.Ring_Switch = true;
}

// The click that fixes the start (on2) or the end (on3) of the centre
// lines: with Shift+right a line under it is the boundary the lines start
// or end on. The result is shown in copy mode; the end click stores it.
void CentreResultUp(TcadBox& box, TRenSunpoSenobj& obj)
{
    const bool start = box.FB_Switch == _Bswitch::on2;
    RingOff(box);
    Rdata boundary;
    int32_t NO = 0;
    if (box.S_button == _M_button::SR) {
        int32_t index = -1;
        if (box.services.pick().Zukei_Hit(box, index, false, box.Kold.x, box.Kold.y) &&
            index >= 0) {
            boundary = box.MyDraw1->Fdata[static_cast<size_t>(index)];
            if (boundary.ztyp == DrSen)
                NO = start ? 1 : 2;
        }
    }
    rensunpo::PreviewPen(box);
    rensunpo::ErasePreview(box, obj);
    Rdata record;
    if (NO == 0) {
        record = rensunpo::PointRecordAt(box.Dold);
        rensunpo::KeisanAt(box, obj, box.Kold.x, box.Kold.y);
    } else {
        record = boundary;
        rensunpo::KeisanAt(box, obj, box.Kold.x, box.Kold.y, &boundary, NO);
    }
    CopyPen(box, box.FSentakucol2);
    rensunpo::DrawChain(box, obj);
    obj.Add(box.Kold.x, box.Kold.y, false, false, record);
    box.P_Switch = false;
    box.MM_Switch = false;
    box.sen_kankaku = obj.sen_pitch;
    ShowWhyNothing(box, obj);
    if (start) {
        box.FB_Switch = _Bswitch::on3;
        return;
    }
    RenSunpoCyusin_Zikou(box, 0);
    box.FB_Switch = _Bswitch::_off;
    EndReferenceHighlights(box);
}

// The first two clicks of the centre lines and of the two-point leader: a
// line or arc picked and highlighted with the left button, a point with the
// right. A point reference carries a point record at its click, or the
// empty record (`emptyPoints`). False at the later steps.
bool ReferencesUp(TcadBox& box, TRenSunpoSenobj* obj, bool emptyPoints)
{
    const bool left = box.S_button == _M_button::L;
    const bool right = box.S_button == _M_button::R;
    auto pointRecord = [&](const Tpointdbl& p) {
        return emptyPoints ? Rdata{} : rensunpo::PointRecordAt(p);
    };
    switch (box.FB_Switch) {
    case _Bswitch::_off: {
        Rdata figure;
        if (left) {
            if (PickInto(box, box.Dstart, box.DelsenNo, box.DelsenSerial, false, true, figure) &&
                !obj)
                StartChain(box, true, figure);
        } else if (right && !obj) {
            // A point names no figure: nothing earlier is compared with
            // the second pick or redrawn at the end.
            box.DelsenNo = -1;
            box.DelsenSerial = NoFigureSerial;
            StartChain(box, false, pointRecord(box.Dold));
        }
        return true;
    }
    case _Bswitch::on1: {
        if (!obj)
            return true;
        Rdata figure;
        if (left) {
            if (!PickInto(box, box.Kold, box.DelsenNo2, box.DelsenSerial2, false, true, figure))
                return true;
            // The first reference again is no second one.
            if (box.DelsenSerial != NoFigureSerial && box.DelsenSerial2 == box.DelsenSerial)
                return true;
            obj->Add(box.Kold.x, box.Kold.y, true, true, figure);
        } else if (right) {
            box.DelsenNo2 = -1;
            box.DelsenSerial2 = NoFigureSerial;
            obj->Add(box.Kold.x, box.Kold.y, false, false, pointRecord(box.Kold));
        } else {
            return true;
        }
        box.FB_Switch = _Bswitch::on2;
        return true;
    }
    default: return false;
    }
}

void CentreLinesUp(TcadBox& box, TRenSunpoSenobj* obj)
{
    if (ReferencesUp(box, obj, false))
        return;
    if ((box.FB_Switch == _Bswitch::on2 || box.FB_Switch == _Bswitch::on3) && obj &&
        obj->kazu >= 2)
        CentreResultUp(box, *obj);
}

// The arrow level (on2) and the text level (on3) of the two-point leader:
// the leader computed for the click and shown in copy mode; the text level
// stores it, leaving it on the screen as shown, and ends both highlights.
void TwoPointLeaderUp(TcadBox& box, TRenSunpoSenobj* obj)
{
    if (ReferencesUp(box, obj, true))
        return;
    const bool arrowLevel = box.FB_Switch == _Bswitch::on2;
    if ((!arrowLevel && box.FB_Switch != _Bswitch::on3) || !obj || obj->kazu < 2)
        return;
    // A right click the press moved onto a line has left the band where the
    // cursor was: it goes first.
    rensunpo::DrawChainAtKold(box, *obj);
    obj->Add(box.Kold.x, box.Kold.y, false, false, Rdata{});
    box.P_Switch = false;
    box.MM_Switch = false;
    if (arrowLevel) {
        box.FB_Switch = _Bswitch::on3;
        return;
    }
    RenSunpoCyusin_Zikou(box, 1);
    box.FB_Switch = _Bswitch::_off;
    EndReferenceHighlights(box);
}

// The second click of the division (its start) and of the two sides (the
// base's end): a bare point, nothing computed yet.
void SecondPointUp(TcadBox& box, TRenSunpoSenobj* obj)
{
    if (!obj)
        return;
    obj->Add(box.Kold.x, box.Kold.y, false, false, Rdata{});
    box.FB_Switch = _Bswitch::on2;
}

// The pass point (on2) and the end (on3) of a circle division: the band
// erased and the chain computed for the click; the end stores the result
// and repaints the canvas.
void DivisionResultUp(TcadBox& box, TRenSunpoSenobj& obj)
{
    RingOff(box);
    rensunpo::PreviewPen(box);
    rensunpo::ErasePreview(box, obj);
    box.FCanvas.Pen.Mode = platform::pmCopy;
    rensunpo::KeisanAt(box, obj, box.Kold.x, box.Kold.y);
    Rdata circle;
    bool onCircle = false;
    if (box.S_button == _M_button::L)
        onCircle = PickInto(box, box.Kold, box.DelsenNo3, box.DelsenSerial3, true, false, circle);
    obj.Add(box.Kold.x, box.Kold.y, onCircle, onCircle, onCircle ? circle : Rdata{});
    // Nothing is drawn until the next move: no band is on the screen.
    box.P_Switch = true;
    box.MM_Switch = false;
    ShowWhyNothing(box, obj);
    if (box.FB_Switch == _Bswitch::on2) {
        box.FB_Switch = _Bswitch::on3;
        return;
    }
    RenSunpoCyusin_Zikou(box, 1);
    box.FB_Switch = _Bswitch::_off;
    EndReferenceHighlights(box);
    box.Paint_original(false);
}

void CircleDivisionUp(TcadBox& box, TRenSunpoSenobj* obj)
{
    switch (box.FB_Switch) {
    case _Bswitch::_off: {
        Rdata circle;
        if (PickInto(box, box.Dstart, box.DelsenNo, box.DelsenSerial, true, true, circle) && !obj)
            StartChain(box, true, circle);
        return;
    }
    case _Bswitch::on1: SecondPointUp(box, obj); return;
    case _Bswitch::on2:
    case _Bswitch::on3:
        if (obj && obj->kazu >= 2)
            DivisionResultUp(box, *obj);
        return;
    default: return;
    }
}

void TwoSidesUp(TcadBox& box, TRenSunpoSenobj* obj)
{
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        if (!obj)
            StartChain(box, false, Rdata{});
        return;
    case _Bswitch::on1: SecondPointUp(box, obj); return;
    case _Bswitch::on2:
        if (!obj || obj->kazu < 2)
            return;
        RingOff(box);
        rensunpo::PreviewPen(box);
        rensunpo::ErasePreview(box, *obj);
        rensunpo::KeisanAt(box, *obj, box.Kold.x, box.Kold.y);
        CopyPen(box, box.FSentakucol2);
        rensunpo::DrawChain(box, *obj);
        obj->Add(box.Kold.x, box.Kold.y, false, false, Rdata{});
        box.P_Switch = false;
        box.MM_Switch = false;
        RenSunpoCyusin_Zikou(box, 0);
        box.FB_Switch = _Bswitch::_off;
        EndReferenceHighlights(box);
        return;
    default: return;
    }
}

} // namespace

void RenSunpoCyusin_Button(TcadBox& box, ShiftState Shift)
{
    switch (Shift.bits) {
    case ssLeft:
    case ssLeft | ssShift:
    case ssLeft | ssCtrl: box.S_button = _M_button::L; break;
    case ssRight:
    case ssRight | ssCtrl: box.S_button = _M_button::R; break;
    case ssRight | ssShift: box.S_button = _M_button::SR; break;
    case ssLeft | ssRight: box.S_button = _M_button::none; break;
    default: break;
    }
}

void RenSunpoCyusin_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    RenSunpoCyusin_Button(box, Shift);
    box.FMhan1 = 0;
    switch (box.SunPo.Ebunkatu_Typ) {
    case CentreLines:
    case TwoPointLeader: PairDown(box, X, Y, false); return;
    case CircleDivision: DivisionDown(box, X, Y); return;
    case TwoSides: PairDown(box, X, Y, true); return;
    default: return;
    }
}

void RenSunpoCyusin_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        box.FMhan1 = 0;
        box.S_button = _M_button::none;
        return;
    }
    const uint8_t sub = box.SunPo.Ebunkatu_Typ;
    if (sub > TwoPointLeader)
        return;
    TRenSunpoSenobj* obj = RenSunpoSenOf(box);
    if (!obj) {
        box.Msg(FirstPrompt(sub));
        return;
    }
    if (!rensunpo::BandFollows(Shift))
        return;
    const _Bswitch step = box.FB_Switch;
    const QString prompt = StepPrompt(sub, step, box.sen_kankaku);
    if (!prompt.isEmpty())
        box.Msg(prompt);
    // The two sides show theirs from the second point on (built once both
    // points are held); the others from the start or pass point on.
    const bool band = sub == TwoSides ? (step == _Bswitch::on1 || step == _Bswitch::on2)
                                      : (step == _Bswitch::on2 || step == _Bswitch::on3);
    if (!band)
        return;
    rensunpo::MoveBand(box, *obj, X, Y);
    box.sen_kankaku = obj->sen_pitch;
    ShowWhyNothing(box, *obj);
}

void RenSunpoCyusin_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    TRenSunpoSenobj* obj = RenSunpoSenOf(box);
    switch (box.SunPo.Ebunkatu_Typ) {
    case CentreLines: CentreLinesUp(box, obj); return;
    case CircleDivision: CircleDivisionUp(box, obj); return;
    case TwoSides: TwoSidesUp(box, obj); return;
    case TwoPointLeader: TwoPointLeaderUp(box, obj); return;
    default: return;
    }
}

void RenSunpoCyusin_Zikou(TcadBox& box, uint8_t flag)
{
    const Sbuttontype mode = box.FButonType;
    if (mode != dtRenSunpoCyusin && mode != dtRenSunpoCyusin2 && mode != dtRenKetuMozi)
        return;
    TRenSunpoSenobj* obj = RenSunpoSenOf(box);
    if (!obj)
        return;
    const bool draw = flag == 0;
    if (draw) {
        rensunpo::PreviewPen(box);
        rensunpo::ErasePreview(box, *obj);
    }
    rensunpo::StoreChain(box, *obj, obj->Tan_Ren, draw);
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.FB_Switch = _Bswitch::_off;
    box.P_Switch = false;
    box.MyRenSunpoSen.reset();
}

bool RenSunpoCyusin_Hit(TcadBox& box, double x, double y, int32_t& index, bool arcsOnly,
                        bool highlight)
{
    if (highlight)
        return arcsOnly ? ShownArc_Hit(box, index, x, y) : ShownLineOrArc_Hit(box, index, x, y);
    if (box.MyDraw1->Fdata.empty())
        return false;
    const int32_t found = SenEn_Hit(box, x, y);
    if (found < 0 || (arcsOnly && box.MyDraw1->Fdata[static_cast<size_t>(found)].ztyp != Dren)) {
        index = -1;
        return false;
    }
    index = found;
    return true;
}

#include "commands/dimension/chain_dimension_commands.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/dimension/chain_dimension_helpers.h"
#include "commands/dimension/chain_dimension_object.h"
#include "commands/dimension/linear_dimension_command.h"
#include "commands/draw/point_input.h"
#include "commands/text/text_click_common.h"
#include "snap/aperture_pick.h"
#include "snap/snap_point.h"

#include <QString>

#include <initializer_list>
#include <vector>

namespace {

// The chain as the canvas holds it.
class RenSunpoSenHolder : public CommandObject {
public:
    explicit RenSunpoSenHolder(const TRRmoziretu2& styles) : obj(styles) {}
    TRenSunpoSenobj obj;
};

bool ModeIn(const TcadBox& box, std::initializer_list<Sbuttontype> modes)
{
    for (Sbuttontype m : modes)
        if (box.FButonType == m)
            return true;
    return false;
}

// The modes each routine acts in.
bool CommitModes(const TcadBox& box)
{
    return ModeIn(box, {dtRenSunpo, dtRenSunpokaku, dtRenSunpoKei});
}
bool DragCommitModes(const TcadBox& box)
{
    return ModeIn(box, {dtRenSunpo, dtRenSunpokaku, dtRenSunpoKei, dtRenSunpoCyusin,
                        dtRenSunpoCyusin2, dtRenKetuMozi});
}
bool ChainModes(const TcadBox& box)
{
    return DragCommitModes(box) || box.FButonType == dtFukusenHaniSen;
}

// The canvas's chain when the running mode is among `modes`; else null.
TRenSunpoSenobj* ChainIn(TcadBox& box, bool (*modes)(const TcadBox&))
{
    return modes(box) ? RenSunpoSenOf(box) : nullptr;
}

} // namespace

namespace rensunpo {

void PreviewPen(TcadBox& box) { XorPen(box, box.FSentakucol2, 1); }

void DrawChain(TcadBox& box, const TRenSunpoSenobj& obj) { box.Rdata_Draw(obj.SenData, 1, 0); }

// Erases the preview when it is on the screen (with the preview pen set).
void ErasePreview(TcadBox& box, const TRenSunpoSenobj& obj)
{
    if (!box.P_Switch)
        rensunpo::DrawChain(box, obj);
}

double ChainScale(const TcadBox& box) { return box.FGrupe_Scale[box.FWriteGrupe_No & 15]; }

// The chain computed for the end point (x, y) with the commands' common
// arguments.
void KeisanAt(TcadBox& box, TRenSunpoSenobj& obj, double x, double y, const Rdata* line,
              int32_t NO)
{
    const double kakudo = SunpoKakudo(box);
    const double senL = box.Grupe_Scalewari(box.SunPo.b_x);
    const double scale = ChainScale(box);
    if (line)
        obj.Keisan2(x, y, kakudo, box.SunPo.EnSets_r, senL, scale, *line, NO);
    else
        obj.Keisan(x, y, kakudo, box.SunPo.EnSets_r, senL, scale);
}

// Trims the chain to what is stored, stores it as one undo step and draws
// the figures stored as a redraw shows them. The slots a builder leaves free
// (an end mark, arrow or balloon not asked for, the slots prepared before
// the first real computation) are no figures: stored, each would be a line
// of no length (at the drawing's origin) or a circle of radius 0.
//
// The stored figures are drawn from the draw list, not as the pending array:
// the array's painter colours whatever follows a point in the preview
// colour, and shows texts as their boxes, so a chain drawn that way would
// keep the look of its preview until the next redraw. Their places are
// painted again as well: the preview drawn there in copy mode at each click
// and erased in XOR took the pixels of the figures under it, and a text's
// box leaves its corner where its outline passes twice.
void StoreChain(TcadBox& box, TRenSunpoSenobj& obj, bool _Tan_ren, bool draw)
{
    obj.Tan_Ren = _Tan_ren;
    obj.Hozon_Kakutei();
    std::erase_if(obj.SenData, RenSunpoDrawsNothing);
    const size_t listedBefore = box.MyDraw1->FSakugaData.size();
    box.Rdata_Touroku(obj.SenData, obj.StrData);
    CopyPen(box, box.Pen_color[box.FPencol]);
    if (draw)
        box.ShowEntriesFrom(listedBefore);
}

// The Up of a click that fixes a point: the band erased, the chain computed
// for Kold and drawn in copy mode (the next move's XOR drawing removes it).
void DrawChainAtKold(TcadBox& box, TRenSunpoSenobj& obj)
{
    box.Ring_Draw();
    box.Ring_Switch = true;
    rensunpo::PreviewPen(box);
    if (box.MM_Switch)
        rensunpo::ErasePreview(box, obj);
    rensunpo::KeisanAt(box, obj, box.Kold.x, box.Kold.y);
    CopyPen(box, box.FSentakucol2);
    rensunpo::DrawChain(box, obj);
}

} // namespace rensunpo

namespace {

void ReleaseChain(TcadBox& box)
{
    // The points read for the chain are marked; the chain is done with them.
    box.EraseSnapMarkers();
    box.FB_Switch = _Bswitch::_off;
    box.P_Switch = false;
    box.MyRenSunpoSen.reset();
    box.PostNotification(canvas_notice::Committed);
}

// The step the picks of a chain fit: the first pick fixes the figure or the
// origin, the next two the extension lines.
_Bswitch StepOfPicks(int32_t kazu)
{
    if (kazu <= 1)
        return _Bswitch::on1;
    if (kazu == 2)
        return _Bswitch::on2;
    return _Bswitch::on3;
}

} // namespace

namespace rensunpo {

// The rubber band follows the cursor only with no button held: no key,
// Shift alone or Ctrl alone.
bool BandFollows(ShiftState Shift)
{
    return Shift.bits == 0 || Shift.bits == ssShift || Shift.bits == ssCtrl;
}

} // namespace rensunpo

namespace {

// The drag menu takes the move: the press is forgotten.
bool DragMenuTakes(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (!box.DragMenu_Check(Shift, box.FButonType, X, Y))
        return false;
    box.S_button = _M_button::none;
    return true;
}

} // namespace

namespace rensunpo {

// The band at the cursor: the old one erased, the chain computed for the
// cursor and drawn. A chain without picks computes nothing.
void MoveBand(TcadBox& box, TRenSunpoSenobj& obj, double X, double Y)
{
    if (obj.kazu <= 0)
        return;
    rensunpo::PreviewPen(box);
    rensunpo::ErasePreview(box, obj);
    rensunpo::KeisanAt(box, obj, X, Y);
    rensunpo::DrawChain(box, obj);
    box.P_Switch = false;
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

} // namespace rensunpo

namespace {

} // namespace

namespace rensunpo {

Rdata PointRecordAt(const Tpointdbl& p)
{
    Rdata r;
    r.ztyp = DrTen;
    r.tx1 = p.x;
    r.ty1 = p.y;
    r.tz1 = 0;
    return r;
}

} // namespace rensunpo

namespace {

// A click's pick after the first, recorded at the clicked point Kold: the
// figure at `pickAt` when given and found, else a point record at Kold.
void AddClick(TcadBox& box, TRenSunpoSenobj& obj, const Tpointdbl* pickAt)
{
    std::optional<ChainPick> hit;
    if (pickAt)
        hit = RenSunpo_ZukeiHit(box, pickAt->x, pickAt->y);
    obj.Add(box.Kold.x, box.Kold.y, box.S_button == _M_button::L, hit.has_value(),
            hit ? hit->record : rensunpo::PointRecordAt(box.Kold));
    box.P_Switch = false;
    box.MM_Switch = false;
    box.Dold = box.Kold;
}

} // namespace

namespace rensunpo {

Tpointdbl WithOffset(const TcadBox& box, double x, double y)
{
    return Plus({x, y}, box.PlacementOffset());
}

// A snapped point of the right button: false (the click dropped) when
// nothing is near; else `p` is the point with the offset, the marker on the
// point itself.
bool ReadPointDown(TcadBox& box, double X, double Y, Tpointdbl& p)
{
    double x = X, y = Y;
    if (!ReadPoint(box, x, y)) {
        box.S_button = _M_button::none;
        return false;
    }
    p = rensunpo::WithOffset(box, x, y);
    box.HitTen_Mark(x, y, 0);
    return true;
}

} // namespace rensunpo

namespace {

// The measured points' snap, which also takes the crossings with the two
// guide circles (the first two records) while both exist.
bool GuideCircleSnapDown(TcadBox& box, const TRenSunpoSenobj* obj, double X, double Y)
{
    double x = X, y = Y;
    bool read;
    if (obj && obj->SenData.size() >= 2 && obj->SenData[0].ztyp == Dren &&
        obj->SenData[1].ztyp == Dren) {
        const Rdata& a = obj->SenData[0];
        const Rdata& b = obj->SenData[1];
        read = SenTanZa_Kaku(*box.MyDraw1, x, y, box.Fbairitu, 0, a.ex1, a.ey1, a.r, b.ex1, b.ey1,
                             b.r, box.GridLines());
    } else {
        read = ReadPoint(box, x, y);
    }
    if (!read) {
        box.S_button = _M_button::none;
        return false;
    }
    box.Kold = rensunpo::WithOffset(box, x, y);
    box.HitTen_Mark(x, y, 0);
    return true;
}

// The press of a point step: a free point with the left button, a snapped
// one with the right; into Dstart and Kold.
void FreeOrSnappedDown(TcadBox& box, double X, double Y)
{
    Tpointdbl p{};
    if (box.S_button == _M_button::L)
        p = rensunpo::WithOffset(box, X, Y);
    else if (!rensunpo::ReadPointDown(box, X, Y, p))
        return;
    box.Dstart = box.Kold = p;
}

const QString kCirclePrompt = QStringLiteral(u"測定対象円指示");
const QString kExtensionStartPrompt =
    QStringLiteral(u"引出線開始位置指示    [左クリック：（自由）  右クリック：（点読取り）]");
const QString kExtensionEndPrompt =
    QStringLiteral(u"引出線終了位置指示    [左クリック：（自由）  右クリック：（点読取り）]");

} // namespace

TRenSunpoSenobj* RenSunpoSenOf(TcadBox& box)
{
    auto* holder = dynamic_cast<RenSunpoSenHolder*>(box.MyRenSunpoSen.get());
    return holder ? &holder->obj : nullptr;
}

TRenSunpoSenobj& NewRenSunpoSen(TcadBox& box)
{
    auto holder = std::make_unique<RenSunpoSenHolder>(box.FMyMoziRetu);
    TRenSunpoSenobj& obj = holder->obj;
    box.MyRenSunpoSen = std::move(holder);
    return obj;
}

std::optional<ChainPick> RenSunpo_ZukeiHit(TcadBox& box, double x, double y)
{
    snap::PickRules rules;
    rules.lines = true;
    rules.circles = true;
    rules.layers = snap::PickLayers::Shown;
    const auto hit = snap::PickFigure(*box.MyDraw1, x, y, 4 / box.Fbairitu, rules);
    if (!hit) {
        box.DelsenNo = -1;
        box.DelsenSerial = NoFigureSerial;
        return std::nullopt;
    }
    box.DelsenNo = hit->index;
    box.DelsenSerial = box.MyDraw1->Fdata.serial(static_cast<size_t>(hit->index));
    return ChainPick{hit->copy, hit->index};
}

// ---- The pending chain's routines ----

void RenSunpo_Zikou(TcadBox& box, bool _Tan_ren)
{
    TRenSunpoSenobj* obj = ChainIn(box, CommitModes);
    if (!obj)
        return;
    rensunpo::PreviewPen(box);
    rensunpo::ErasePreview(box, *obj);
    // A pending diameter or radius is only dropped: it is stored by its own
    // second click.
    if (box.FButonType != dtRenSunpoKei)
        rensunpo::StoreChain(box, *obj, _Tan_ren);
    box.FCanvas.Pen.Mode = platform::pmCopy;
    ReleaseChain(box);
    box.RingSakuYameSwitch = true;
}

void RenSunpo_ZikouDraggu(TcadBox& box, bool _Tan_ren)
{
    TRenSunpoSenobj* obj = ChainIn(box, DragCommitModes);
    if (!obj)
        return;
    rensunpo::StoreChain(box, *obj, _Tan_ren);
    box.FCanvas.Pen.Mode = platform::pmCopy;
    ReleaseChain(box);
    box.Paint_original(false);
}

void RenSunpo_Esc(TcadBox& box)
{
    TRenSunpoSenobj* obj = ChainIn(box, ChainModes);
    if (!obj)
        return;
    rensunpo::PreviewPen(box);
    rensunpo::ErasePreview(box, *obj);
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.EraseSnapMarkers();
    box.MyRenSunpoSen.reset();
}

void RenSunpo_Back(TcadBox& box)
{
    TRenSunpoSenobj* obj = ChainIn(box, ChainModes);
    if (!obj)
        return;
    if (obj->Sp_X.size() == 3) // two picks become one
        box.PostNotification(canvas_notice::Committed);
    // A preview of one record is all the chain shows: nothing is removed.
    if (obj->SenData.size() == 1)
        return;
    rensunpo::PreviewPen(box);
    rensunpo::ErasePreview(box, *obj);
    obj->Back();
    const bool ownModes = CommitModes(box);
    if (ownModes && obj->kazu <= 0) {
        // Nothing left to compute from: the command starts again.
        box.FCanvas.Pen.Mode = platform::pmCopy;
        ReleaseChain(box);
        return;
    }
    rensunpo::DrawChain(box, *obj);
    box.P_Switch = false;
    box.FCanvas.Pen.Mode = platform::pmCopy;
    if (ownModes)
        box.FB_Switch = StepOfPicks(obj->kazu);
}

void RenSunpo_Redraw(TcadBox& box)
{
    TRenSunpoSenobj* obj = ChainIn(box, ChainModes);
    if (!obj)
        return;
    rensunpo::PreviewPen(box);
    rensunpo::DrawChain(box, *obj);
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.P_Switch = false;
}

// ---- Circumference and angle dimensions ----

namespace {

// The first step, then the start and end of the extension lines, then the
// measured points; the two commands differ in their first step.

// The circumference's first press is free (its Up picks the circle); the
// angle's origin is snapped with either button.
void ThreeStepDown(TcadBox& box, ShiftState Shift, double X, double Y, bool originSnaps)
{
    TakeLeftOrRightButton(box.S_button, Shift);
    box.MM_Switch = true;
    if (box.S_button != _M_button::L && box.S_button != _M_button::R)
        return;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        if (!originSnaps) {
            box.Dstart = box.Dold = box.Kold = rensunpo::WithOffset(box, X, Y);
        } else {
            Tpointdbl p{};
            if (rensunpo::ReadPointDown(box, X, Y, p))
                box.Dstart = box.Dold = p;
        }
        return;
    case _Bswitch::on1:
    case _Bswitch::on2:
        FreeOrSnappedDown(box, X, Y);
        return;
    case _Bswitch::on3:
        GuideCircleSnapDown(box, RenSunpoSenOf(box), X, Y);
        return;
    default:
        return;
    }
}

void ThreeStepMove(TcadBox& box, ShiftState Shift, double X, double Y, const QString& first,
                   const QString& measured)
{
    if (DragMenuTakes(box, Shift, X, Y))
        return;
    TRenSunpoSenobj* obj = RenSunpoSenOf(box);
    if (!obj) {
        box.Msg(first);
        return;
    }
    if (!rensunpo::BandFollows(Shift))
        return;
    switch (box.FB_Switch) {
    case _Bswitch::_off: box.Msg(first); return;
    case _Bswitch::on1: box.Msg(kExtensionStartPrompt); break;
    case _Bswitch::on2: box.Msg(kExtensionEndPrompt); break;
    case _Bswitch::on3: box.Msg(measured); break;
    default: return;
    }
    rensunpo::MoveBand(box, *obj, X, Y);
}

// The Up of the steps after the first: the step advances, the chain is
// drawn for the clicked point and takes the click as a pick (with the
// figure at `pickAt` when given), and the panel hears that a result is
// pending.
void ThreeStepPointUp(TcadBox& box, TRenSunpoSenobj* obj, const Tpointdbl* pickAt)
{
    if (!obj || obj->kazu <= 0)
        return;
    if (box.FB_Switch == _Bswitch::on1)
        box.FB_Switch = _Bswitch::on2;
    else if (box.FB_Switch == _Bswitch::on2)
        box.FB_Switch = _Bswitch::on3;
    else if (box.FB_Switch != _Bswitch::on3)
        return;
    rensunpo::DrawChainAtKold(box, *obj);
    AddClick(box, *obj, pickAt);
    box.PostNotification(canvas_notice::StepDone);
}

// The first click of the circumference and of the diameter: a circle, arc
// or ellipse at `at` starts the chain with it; a line, nothing or a chain
// still pending leave the command where it is.
void StartOnCircle(TcadBox& box, const TRenSunpoSenobj* obj, const Tpointdbl& at)
{
    const std::optional<ChainPick> hit = RenSunpo_ZukeiHit(box, at.x, at.y);
    if (!hit || hit->record.ztyp != Dren || obj)
        return;
    NewRenSunpoSen(box).Add(box.Dstart.x, box.Dstart.y, box.S_button == _M_button::L, true,
                            hit->record);
    box.FB_Switch = _Bswitch::on1;
}

} // namespace

void RenSunpo_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    ThreeStepDown(box, Shift, X, Y, false);
}

void RenSunpo_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    ThreeStepMove(box, Shift, X, Y, kCirclePrompt,
                  QStringLiteral(
                      u"寸法測定点指示  　　  [左クリック：（自由）  右クリック：（点読取り）]"));
}

void RenSunpo_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    TRenSunpoSenobj* obj = RenSunpoSenOf(box);
    if (box.FB_Switch != _Bswitch::_off) {
        ThreeStepPointUp(box, obj, &box.DNstart);
        return;
    }
    StartOnCircle(box, obj, box.DNstart);
}

void RenSunpokaku_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    ThreeStepDown(box, Shift, X, Y, true);
}

void RenSunpokaku_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    ThreeStepMove(
        box, Shift, X, Y,
        QStringLiteral(u"角度測定原点指示    [左クリック：（自由）  右クリック：（点読取り）]"),
        QStringLiteral(u"角度測定点指示  　　  [左クリック：（自由）  右クリック：（点読取り）]"));
}

void RenSunpokaku_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    TRenSunpoSenobj* obj = RenSunpoSenOf(box);
    if (box.FB_Switch != _Bswitch::_off) {
        ThreeStepPointUp(box, obj, nullptr);
        return;
    }
    if (!obj)
        NewRenSunpoSen(box).Add(box.Dstart.x, box.Dstart.y, box.S_button == _M_button::L, false,
                                rensunpo::PointRecordAt(box.Dstart));
    box.FB_Switch = _Bswitch::on1;
}

// ---- Diameter and radius dimension ----

void RenSunpoKei_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    TakeLeftOrRightButton(box.S_button, Shift);
    box.MM_Switch = true;
    if (box.S_button != _M_button::L && box.S_button != _M_button::R)
        return;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        box.Dstart = box.Kold = box.Dold = rensunpo::WithOffset(box, X, Y);
        return;
    case _Bswitch::on1:
        FreeOrSnappedDown(box, X, Y);
        return;
    default:
        return;
    }
}

void RenSunpoKei_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    TRenSunpoSenobj* obj = RenSunpoSenOf(box);
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        if (!obj)
            box.Msg(kCirclePrompt);
        box.S_button = _M_button::none;
        return;
    }
    if (!obj) {
        box.Msg(kCirclePrompt);
        return;
    }
    if (!rensunpo::BandFollows(Shift))
        return;
    switch (box.FB_Switch) {
    case _Bswitch::_off: box.Msg(kCirclePrompt); return;
    case _Bswitch::on1:
        box.Msg(QStringLiteral(
            u"寸法位置指示    [左クリック：（自由）  右クリック：（点読取り）]"));
        break;
    default: return;
    }
    rensunpo::MoveBand(box, *obj, X, Y);
}

void RenSunpoKei_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    TRenSunpoSenobj* obj = RenSunpoSenOf(box);
    if (box.FB_Switch == _Bswitch::_off) {
        StartOnCircle(box, obj, box.Dstart);
        return;
    }
    if (box.FB_Switch != _Bswitch::on1 || !obj || obj->kazu <= 0)
        return;
    rensunpo::DrawChainAtKold(box, *obj);
    // The position's pick is taken where the press was fixed.
    AddClick(box, *obj, &box.Dstart);
    RenSunpo_ZikouDraggu(box, true);
    box.PostNotification(canvas_notice::StepDone);
}

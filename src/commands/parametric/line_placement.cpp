#include "commands/parametric/line_placement.h"

#include "canvas/sbuttontype.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/copy/copy_click_steps.h"
#include "commands/copy/held_copy_placing.h"
#include "commands/copy/pitch_copies.h"
#include "commands/draw/point_input.h"
#include "commands/erase/erase_at_point.h"
#include "commands/line_edit/line_pick.h"
#include "commands/parametric/computed_figure_placing.h"
#include "commands/parametric/placement_notices.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "model/tdrawinp.h"

#include <QString>

#include <array>
#include <cmath>
#include <vector>

namespace {

// How the figure follows the cursor along the line.
enum class PreviewRule : uint8_t {
    None,
    TurnToSide, // turned half round to the cursor's side of the line
    FlipBothAtReference, // both scales flip where the foot passes the reference point
    MirrorToSide, // x flips at the reference point, y across the line
};

// The rule of each variant of the placement along one line; variants above
// 15 have none.
constexpr std::array<PreviewRule, 16> kRuleOfVariant = {
    PreviewRule::TurnToSide,          PreviewRule::None, PreviewRule::FlipBothAtReference,
    PreviewRule::None,                PreviewRule::MirrorToSide, PreviewRule::None,
    PreviewRule::None,                PreviewRule::None, PreviewRule::None,
    PreviewRule::None,                PreviewRule::TurnToSide, PreviewRule::None,
    PreviewRule::FlipBothAtReference, PreviewRule::None, PreviewRule::None,
    PreviewRule::MirrorToSide,
};

PreviewRule RuleOf(const TcadBox& box, bool twoLines)
{
    if (twoLines)
        return PreviewRule::MirrorToSide;
    const uint8_t v = box.SunPo.Henzu_sendel;
    return v < kRuleOfVariant.size() ? kRuleOfVariant[v] : PreviewRule::None;
}

// The picked lines the variant's figure replaces.
struct Replaced {
    bool first = false, second = false;
};

Replaced ReplacedLines(const TcadBox& box, bool twoLines)
{
    const uint8_t v = box.SunPo.Henzu_sendel;
    if (!twoLines)
        return {v == 10 || v == 11 || v == 12 || v == 15, false};
    return {v == 10 || v == 12, v == 11 || v == 12};
}

// The foot of p on the infinite line through the record's ends; a slanted
// line too short to have a direction gives its first end.
Tpointdbl FootOnLine(const Rdata& line, Tpointdbl p)
{
    Tpointdbl f{line.x1, line.y1};
    PerpFoot(f.x, f.y, line.x1, line.y1, line.x2, line.y2, p.x, p.y);
    return f;
}

double Direction(Tpointdbl from, Tpointdbl to) { return VectorAngleDeg(from.x, from.y, to.x, to.y); }

// The line's direction folded into [0, 180): a line drawn either way round
// lies at the same angle.
double LineAngle(const Rdata& line)
{
    double a = std::atan2(line.y2 - line.y1, line.x2 - line.x1) * kRadToDeg;
    if (a < 0)
        a += 180;
    if (a == 180)
        a = 0;
    return a;
}

double PlacementAngle(const TcadBox& box) { return HeldCopyAngle(box); }

void HideRing(TcadBox& box)
{
    if (box.Ring_NaiGai)
        return;
    box.Ring_Draw();
    box.Ring_Switch = true;
}

// The right click: the point read at the cursor, plus the offset, in Kold
// and Eold, the point itself marked. Nothing read voids the click and
// offers the panel's pop-up.
void ReadPlacementPoint(TcadBox& box, double X, double Y)
{
    double x = X, y = Y;
    if (!ReadPoint(box, x, y)) {
        box.S_button = _M_button::none;
        box.FMhan1 = 1;
        return;
    }
    box.Kold = box.Eold = Plus({x, y}, box.PlacementOffset());
    box.HitTen_Mark(x, y, 0);
}

// The index of the picked line `line` now (it may have moved since the
// pick), or -1 when the drawing no longer holds it.
int32_t PlacementStillPicked(const TcadBox& box, int32_t index, FigureSerial serial,
                             const Rdata& line)
{
    if (line.ztyp != DrSen)
        return -1;
    const FigureList& figures = box.MyDraw1->Fdata;
    const int64_t now = figures.indexOfSerial(serial, index);
    if (now < 0)
        return -1;
    const Rdata& f = figures[static_cast<size_t>(now)];
    const bool same = f.ztyp == DrSen &&
                      ((f.x1 == line.x1 && f.y1 == line.y1 && f.x2 == line.x2 && f.y2 == line.y2) ||
                       (f.x1 == line.x2 && f.y1 == line.y2 && f.x2 == line.x1 && f.y2 == line.y1));
    return same ? static_cast<int32_t>(now) : -1;
}

// The picks as the drawing holds them now, for the routines that cut as
// picked; a line no longer there is no pick.
void RefreshPicks(TcadBox& box)
{
    box.DelsenNo = PlacementStillPicked(box, box.DelsenNo, box.DelsenSerial, box.SunPo.hzuData1);
    box.DelsenNo2 = PlacementStillPicked(box, box.DelsenNo2, box.DelsenSerial2, box.SunPo.hzuData2);
}

// Deletes the picked lines the figure replaces, as the operation the figure
// then joins. Nothing goes while there is no figure to put in their place.
// True when a line went.
bool DeleteReplacedLines(TcadBox& box, bool twoLines)
{
    if (box.MyDraw1->FCopydata.empty())
        return false;
    const Replaced r = ReplacedLines(box, twoLines);
    std::vector<int32_t> gone;
    if (r.first && box.DelsenNo >= 0)
        gone.push_back(box.DelsenNo);
    if (r.second && box.DelsenNo2 >= 0)
        gone.push_back(box.DelsenNo2);
    if (gone.empty())
        return false;
    const FigureMoves moves = Sen_Kesi2(box, gone);
    box.DelsenNo = moves.indexAfter(box.DelsenNo);
    box.DelsenNo2 = moves.indexAfter(box.DelsenNo2);
    if (box.DelsenNo < 0)
        box.DelsenSerial = NoFigureSerial;
    if (box.DelsenNo2 < 0)
        box.DelsenSerial2 = NoFigureSerial;
    return true;
}

void ErasePlacementPreview(TcadBox& box)
{
    if (box.P_Switch)
        return;
    box.su_x = box.Dold.x - box.Dstart.x;
    box.su_y = box.Dold.y - box.Dstart.y;
    EraseCopyPreview(box);
}

void ApplyPreviewRule(TcadBox& box, PreviewRule rule, Tpointdbl foot, Tpointdbl cursor)
{
    RkoteiSun& S = box.SunPo;
    switch (rule) {
    case PreviewRule::None: return;
    case PreviewRule::TurnToSide: {
        const double L = LineAngle(S.hzuData1);
        const double side = AngleNormalize(Direction(foot, cursor) - L);
        S.H_kakudo = side < 180 ? L : L + 180;
        return;
    }
    case PreviewRule::FlipBothAtReference:
    case PreviewRule::MirrorToSide: {
        const double along = Direction(box.Msold, foot);
        const double back = Direction(foot, box.Msold);
        S.b_x = along - back < 0 ? std::fabs(S.b_x) : -std::fabs(S.b_x);
        const bool sameSign =
            rule == PreviewRule::FlipBothAtReference || AngleNormalize(Direction(foot, cursor) - along) < 180;
        S.b_y = (S.b_x > 0) == sameSign ? std::fabs(S.b_y) : -std::fabs(S.b_y);
        return;
    }
    }
}

void LinePlacementMove(TcadBox& box, ShiftState Shift, double X, double Y, bool twoLines)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        ErasePlacementPreview(box);
        box.P_Switch = true;
        box.S_button = _M_button::none;
        box.FMhan1 = 0;
        return;
    }
    if (!Shift.is(0) && !Shift.is(ssShift) && !Shift.is(ssCtrl))
        return;
    const bool lineStep = box.FB_Switch == _Bswitch::_off;
    const QString prompt = twoLines ? (lineStep ? QStringLiteral(u"線1指示") : QStringLiteral(u"線2指示"))
                                    : (lineStep ? QStringLiteral(u"線指示") : QStringLiteral(u"配置位置指示"));
    box.Msg(prompt);
    box.services.prompt().Gamen_Msg(box, prompt, false);
    if (lineStep)
        return;
    ErasePlacementPreview(box);
    const Tpointdbl foot = FootOnLine(box.SunPo.hzuData1, {X, Y});
    box.su_x = foot.x - box.Dstart.x;
    box.su_y = foot.y - box.Dstart.y;
    ApplyPreviewRule(box, RuleOf(box, twoLines), foot, {X, Y});
    ShowCopyPreview(box, foot.x, foot.y, PlacementAngle(box));
}

// The release of step 0: the line nearest the click becomes line 1, the
// reference point its foot, the figure's angle its angle, and the panel
// computes the figure for it.
void PickFirstLine(TcadBox& box, bool twoLines)
{
    HideRing(box);
    RkoteiSun& S = box.SunPo;
    if (twoLines)
        S.sr = S.sr2 = 0;
    S.hzuData1.ztyp = Drno;
    S.hzuData2.ztyp = Drno;
    if (!Sen_HitData(box, false, box.DelsenNo, S.hzuData1, box.Kold.x, box.Kold.y)) {
        box.DelsenNo = -100;
        box.DelsenSerial = NoFigureSerial;
        box.FB_Switch = _Bswitch::_off;
        box.S_button = _M_button::none;
        return;
    }
    box.DelsenSerial = box.MyDraw1->Fdata.serial(static_cast<size_t>(box.DelsenNo));
    box.MyDraw1->CopyData_cls();
    box.Msold = FootOnLine(S.hzuData1, box.Kold);
    S.H_kakudo = LineAngle(S.hzuData1);
    box.PostNotification(parametric_notice::FirstLinePicked);
    box.FB_Switch = _Bswitch::on1;
}

// The press on line 2: the crossing with line 1 becomes the placement point,
// the angles the script reads are set, and the panel computes the figure
// for both lines before the release places it.
void PickSecondLine(TcadBox& box, double X, double Y)
{
    RkoteiSun& S = box.SunPo;
    box.Eold = Plus({X, Y}, box.PlacementOffset());
    box.Msg(QStringLiteral(u"複写または移動位置を指示"));
    int32_t no = -1;
    Rdata line{};
    Tpointdbl crossing{};
    const Rdata& l1 = S.hzuData1;
    const bool found = Sen_HitData(box, false, no, line, box.Eold.x, box.Eold.y);
    const bool crosses = found && LineIntersect(crossing.x, crossing.y, l1.x1, l1.y1, l1.x2, l1.y2,
                                                line.x1, line.y1, line.x2, line.y2);
    if (!crosses) {
        // A line parallel to line 1 has no place for the figure: refused as
        // a pick that found nothing, the preview and the step kept.
        box.DelsenNo2 = -1;
        box.DelsenSerial2 = NoFigureSerial;
        S.hzuData2.ztyp = Drno;
        box.S_button = _M_button::none;
        if (found)
            box.services.prompt().Gamen_Msg(box, QStringLiteral(u"平行線です"), false);
        return;
    }
    box.DelsenNo2 = no;
    box.DelsenSerial2 = box.MyDraw1->Fdata.serial(static_cast<size_t>(no));
    S.hzuData2 = line;
    ErasePlacementPreview(box);
    box.Kold = crossing;
    const Tpointdbl g = FootOnLine(line, {X, Y});
    const double toReference = Direction(box.Kold, box.Msold);
    double d = std::fabs(toReference - Direction(box.Kold, g));
    if (d >= 180)
        d = 360 - d;
    S.sr = toReference;
    S.sr2 = 90 - d;
    box.MyDraw1->CopyData_cls();
    box.PostNotification(parametric_notice::SecondLinePicked);
}

// The release of step 1: the figure the panel computed for the picks goes
// into the drawing at the foot of the click (one line) or at the crossing
// (two lines), as one operation with the lines it replaces.
void PlaceOnLines(TcadBox& box, bool twoLines)
{
    Tdrawinp& store = *box.MyDraw1;
    RkoteiSun& S = box.SunPo;
    const bool pitch = box.RenzokucopyHan;
    // Taken off before any line is painted over: erased afterwards, the
    // image would come back where it crossed the line.
    if (!twoLines && !pitch)
        ErasePlacementPreview(box);
    RefreshPicks(box);
    if (!DeleteReplacedLines(box, twoLines))
        store.BeginOperation();
    if (!twoLines)
        box.Kold = FootOnLine(S.hzuData1, box.Kold);
    box.su_x = box.Kold.x - box.Dstart.x;
    box.su_y = box.Kold.y - box.Dstart.y;
    const double angle = PlacementAngle(box);
    if (box.FSenUrakesi == 1) {
        PlaceComputedFigure(box, angle, UnderPlacedFigure::BackErase, true);
    } else if (box.FSenUrakesi == 2) {
        PlaceComputedFigure(box, angle, UnderPlacedFigure::RangeHatch, true);
    } else if (pitch) {
        CopyPitch_Add(box, box.Eold.x, box.Eold.y, box.Kold.x, box.Kold.y, true);
        box.RenzokucopyHan = false;
    } else {
        PlaceComputedFigure(box, angle, UnderPlacedFigure::Nothing, true);
    }
    RebuildCopyDrawList(box);
    box.S_button = _M_button::none;
    box.P_Switch = true;
    box.FB_Switch = _Bswitch::_off;
    // The offset of this placement, as every placement records it; a
    // division by a group scale within 1e-7 of 0 gives 1.
    S.Fm_x = (box.Kold.x - box.Dstart.x) / box.Grupe_Scalewari(1);
    S.Fm_y = (box.Kold.y - box.Dstart.y) / box.Grupe_Scalewari(1);
    box.su_x2 = box.Grupe_Scalewari(S.Fm_x);
    box.su_y2 = box.Grupe_Scalewari(S.Fm_y);
}

void LinePlacementUp(TcadBox& box, bool twoLines)
{
    if (box.S_button == _M_button::none)
        return;
    if (box.FB_Switch == _Bswitch::_off) {
        PickFirstLine(box, twoLines);
        return;
    }
    // Between two lines a right click only reads a point.
    if (twoLines && box.S_button != _M_button::L) {
        HideRing(box);
        return;
    }
    PlaceOnLines(box, twoLines);
}

} // namespace

void CopyHenkeiZukei_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    // Any other press is no click: a middle-button pan must not place the
    // figure the last click left armed.
    box.S_button = DrawButton(Shift);
    if (box.S_button == _M_button::L) {
        box.Kold = Plus({X, Y}, box.PlacementOffset());
        if (box.FB_Switch == _Bswitch::_off)
            box.FMhan1 = 0;
        else
            box.Msg(QStringLiteral(u"複写または移動位置を指示"));
    } else if (box.S_button == _M_button::R) {
        ReadPlacementPoint(box, X, Y);
    }
}

void CopyHenkeiZukei_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    LinePlacementMove(box, Shift, X, Y, false);
}

void CopyHenkeiZukei_Up(TcadBox& box, ShiftState, double, double) { LinePlacementUp(box, false); }

void CopyHenkeiZukei2_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = DrawButton(Shift);
    const bool lineStep = box.FB_Switch == _Bswitch::_off;
    if (box.S_button == _M_button::L) {
        if (lineStep) {
            box.Kold = Plus({X, Y}, box.PlacementOffset());
            box.FMhan1 = 0;
        } else {
            PickSecondLine(box, X, Y);
        }
    } else if (box.S_button == _M_button::R) {
        if (lineStep) {
            // Line 1 is picked by the left button only.
            box.S_button = _M_button::none;
            box.FMhan1 = 1;
        } else {
            ReadPlacementPoint(box, X, Y);
        }
    }
}

void CopyHenkeiZukei2_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    LinePlacementMove(box, Shift, X, Y, true);
}

void CopyHenkeiZukei2_Up(TcadBox& box, ShiftState, double, double) { LinePlacementUp(box, true); }

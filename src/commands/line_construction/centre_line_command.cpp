/*
 * Builds a centre line from two references in mode dtSencyusin, then cuts a segment from it in
 * mode dtSencyusin2. The Down handlers decode the button and store the point, and the Up handlers
 * advance the step, so a press refused in Down sets S_button to none and the release does nothing.
 * FB_Switch holds the step of the first mode, S_Switch that of the second. Sencyusin_Keisan leaves
 * the line in Hit_sen, onto which the second mode projects its points. Dstart and Dold hold first
 * the two picks, then the segment's ends; P_Switch is true while no rubber segment is shown.
 */
#include "commands/line_construction/centre_line_command.h"

#include "canvas/tcadbox.h"
#include "commands/line_construction/centre_line_construction.h"
#include "canvas/shift_state.h"
#include "commands/draw/point_input.h"
#include "commands/line_edit/line_edit_helpers.h"
#include "commands/line_edit/line_pick.h"
#include "kernel/geometry/segments.h"
#include "platform/message_box.h"

#include <QStringLiteral>

#include <cmath>

void Sencyusin_Kaijo(TcadBox& box)
{
    const struct {
        int32_t index;
        FigureSerial serial;
    } refs[] = {{box.DelsenNo, box.DelsenSerial}, {box.DelsenNo2, box.DelsenSerial2}};
    for (const auto& r : refs) {
        Rdata* f = StillPicked(box, r.index, r.serial);
        // When both references name one line, the first round has already cleared flg and the
        // second stops here.
        if (!f || f->flg == 0)
            continue;
        // Cleared before the redraw, so that the line is no longer marked when its range is drawn.
        f->flg = 0;
        box.SenHani_Saisakuga(f->x1, f->y1, f->x2, f->y2);
    }
}

bool Sencyusin_Keisan(TcadBox& box, int32_t Cyusen_ban, double x1, double y1, double x2,
                      double y2)
{
    const bool firstLine = Cyusen_ban == 1 || Cyusen_ban == 3;
    const bool secondLine = Cyusen_ban == 1 || Cyusen_ban == 2;
    const Rdata* f1 = firstLine ? StillPicked(box, box.DelsenNo, box.DelsenSerial)
                                : nullptr;
    const Rdata* f2 = secondLine ? StillPicked(box, box.DelsenNo2, box.DelsenSerial2)
                                 : nullptr;
    // Each reference that the code makes a line must still resolve; code 4 looks up neither. A
    // code outside 1 to 4 also ends here, before the construction sees it.
    if ((firstLine && !f1) || (secondLine && !f2) || Cyusen_ban < 1 || Cyusen_ban > 4) {
        Sencyusin_Kaijo(box);
        return false;
    }
    // A point reference leaves its line at the default value, and the construction uses x1, y1 or
    // x2, y2 in its place.
    const TpointDblDbl L1 = f1 ? TpointDblDbl{f1->x1, f1->y1, f1->x2, f1->y2} : TpointDblDbl{};
    const TpointDblDbl L2 = f2 ? TpointDblDbl{f2->x1, f2->y1, f2->x2, f2->y2} : TpointDblDbl{};
    if (CentreLineKeisan(Cyusen_ban, L1, L2, x1, y1, x2, y2, box.Hit_sen) ==
        CentreLineOutcome::Stored)
        return true;
    platform::ShowMessage(QStringLiteral("同一線上は計算できません！"));
    Sencyusin_Kaijo(box);
    return false;
}

namespace {

Tpointdbl CentreLineProject(const TcadBox& box, double x, double y)
{
    // With Hit_sen running from (0, 0) to (100, 0), a click at (30, 7) becomes (30, 0).
    Tpointdbl p{x, y};
    const TpointDblDbl& h = box.Hit_sen;
    PerpFoot(p.x, p.y, h.x1, h.y1, h.x2, h.y2, x, y);
    return p;
}

void CentreLineRubber(TcadBox& box)
{
    box.SenTos(box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y, box.FPentyp, box.FCanvas);
}

// The rubber segment drawn again while it is on the screen.
void CentreLineShownRubber(TcadBox& box)
{
    // A second XOR drawing of the same segment removes it, so wiping and redrawing share this
    // routine. It needs Dstart and Dold exactly as they were at the first drawing, and it leaves
    // P_Switch to the caller.
    if (box.P_Switch)
        return;
    XorPen(box, box.FSentakucol, box.FPenwidth);
    CentreLineRubber(box);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

// Wipes the rubber segment while one is on the screen.
void CentreLineWipeRubber(TcadBox& box)
{
    CentreLineShownRubber(box);
    box.P_Switch = true;
}

// The first reference again: marks gone, indices cleared.
void CentreLineRestart(TcadBox& box)
{
    Sencyusin_Kaijo(box);
    box.DelsenNo = box.DelsenNo2 = -1;
    box.DelsenSerial = box.DelsenSerial2 = NoFigureSerial;
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
}

} // namespace

void Sencyusin_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    line_edit::DecodeButton(box, Shift);
    const bool first = box.FB_Switch == _Bswitch::_off;
    // A left press only notes the position; whether a line lies there is tested on release.
    if (box.S_button == _M_button::L) {
        (first ? box.Dstart : box.Dold) = {X, Y};
        return;
    }
    if (box.S_button != _M_button::R)
        return;
    double x = X, y = Y;
    if (!ReadPoint(box, x, y)) {
        box.S_button = _M_button::none;
        box.Msg(QStringLiteral(u"ﾋｯﾄできません"));
        return;
    }
    if (first) {
        box.Dstart = box.Dold = {x, y};
        box.Msg(QStringLiteral(u"ﾋｯﾄ_1"));
    } else {
        // Dstart is compared even when the first reference is a line, where it holds the click
        // that picked it.
        if (std::fabs(x - box.Dstart.x) < 1e-4 && std::fabs(y - box.Dstart.y) < 1e-4) {
            box.S_button = _M_button::none;
            box.Msg(QStringLiteral(u"1点目と同一です"));
            return;
        }
        box.Dold = {x, y};
        box.Msg(QStringLiteral(u"ﾋｯﾄ_2"));
    }
    box.HitTen_Mark(x, y, 0);
}

void Sencyusin_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dtSencyusin, X, Y)) {
        box.S_button = _M_button::none;
        return;
    }
    box.Msg(box.FB_Switch == _Bswitch::_off ? QStringLiteral(u"1線目指示")
                                            : QStringLiteral(u"2線目指示"));
}

void Sencyusin_Up(TcadBox& box, ShiftState, double, double)
{
    const bool left = box.S_button == _M_button::L;
    if (!left && box.S_button != _M_button::R)
        return;
    Tdrawinp& store = *box.MyDraw1;
    if (box.FB_Switch == _Bswitch::_off) {
        if (left) {
            if (!ShownLine_Hit(box, box.DelsenNo, box.Dstart.x, box.Dstart.y)) {
                box.Msg(QStringLiteral(u"図形がありません"));
                box.S_button = _M_button::none;
                return;
            }
            // The serial is taken together with the index, so that StillPicked can later tell
            // whether the index still names this line.
            box.DelsenSerial = store.Fdata.serial(static_cast<size_t>(box.DelsenNo));
            box.Cyusen_ban = 0;
        } else {
            // A point reference names no figure.
            box.DelsenNo = -1;
            box.DelsenSerial = NoFigureSerial;
            box.Cyusen_ban = 1;
        }
        box.FB_Switch = _Bswitch::on1;
        return;
    }
    // The first pick must still be there: a deletion in between (the drag
    // rectangle returns to this command) starts the pair again.
    if (box.Cyusen_ban == 0 && !StillPicked(box, box.DelsenNo, box.DelsenSerial)) {
        CentreLineRestart(box);
        return;
    }
    if (left) {
        // The hit test works on a copy, so a miss leaves DelsenNo2 as it was and the second
        // reference can be clicked again.
        int32_t no = box.DelsenNo2;
        if (!ShownLine_Hit(box, no, box.Dold.x, box.Dold.y)) {
            box.Msg(QStringLiteral(u"図形がありません"));
            box.S_button = _M_button::none;
            return;
        }
        box.DelsenNo2 = no;
        box.DelsenSerial2 = store.Fdata.serial(static_cast<size_t>(no));
        box.Cyusen_ban += 1;
    } else {
        box.DelsenNo2 = -1;
        box.DelsenSerial2 = NoFigureSerial;
        box.Cyusen_ban += 3;
    }
    const bool stored =
        Sencyusin_Keisan(box, box.Cyusen_ban, box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y);
    // Reset after success and refusal alike, so the next pair, or the retry of a refused one,
    // begins at the first reference.
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
    if (stored) {
        // The indices and serials stay set through the second mode, because Sencyusin2_Up needs
        // them to remove the highlights.
        box.FButonType = dtSencyusin2;
        box.S_Switch = false;
    }
}

void Sencyusin2_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    line_edit::DecodeButton(box, Shift);
    double x = X, y = Y;
    if (box.S_button == _M_button::R) {
        if (!ReadPoint(box, x, y)) {
            box.S_button = _M_button::none;
            box.Msg(QStringLiteral(u"ﾋｯﾄできません"));
            return;
        }
    } else if (box.S_button != _M_button::L) {
        return;
    }
    const Tpointdbl p = CentreLineProject(box, x, y);
    // The press ends the rubber: it is wiped where it was drawn, before the
    // end point moves to the press.
    if (box.S_Switch)
        CentreLineWipeRubber(box);
    if (!box.S_Switch)
        box.Dstart = box.Dold = p;
    else
        box.Dold = p;
    if (box.S_button == _M_button::R) {
        box.Msg(box.S_Switch ? QStringLiteral(u"ﾋｯﾄ_2") : QStringLiteral(u"ﾋｯﾄ_1"));
        // The mark goes on the point that was read, not on its projection p.
        box.HitTen_Mark(x, y, 0);
    }
}

void Sencyusin2_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dtSencyusin2, X, Y)) {
        box.S_button = _M_button::none;
        return;
    }
    if (!box.S_Switch) {
        box.Msg(QStringLiteral(u"始点指示    [左クリック：右クリック（点読取り）]"));
        return;
    }
    box.Msg(QStringLiteral(u"終点指示    [左クリック：右クリック（点読取り）]"));
    XorPen(box, box.FSentakucol, box.FPenwidth);
    // The old segment must be drawn over before Dold changes, or the XOR would miss it and leave a
    // trace. While P_Switch is true there is no old segment to remove.
    if (!box.P_Switch)
        CentreLineRubber(box);
    box.Dold = CentreLineProject(box, X, Y);
    CentreLineRubber(box);
    box.P_Switch = false;
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void Sencyusin2_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button != _M_button::L && box.S_button != _M_button::R)
        return;
    if (!box.S_Switch) {
        box.S_Switch = true;
        return;
    }
    // The rubber went from the screen with the press (Down).
    CopyPen(box, box.Pen_color[box.FPencol]);
    box.SenTos(box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y, box.FPentyp, box.FCanvas);
    box.SenData_Add(*box.MyDraw1, box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y);
    box.S_Switch = false;
    box.S_button = _M_button::none;
    box.FButonType = dtSencyusin;
    // Reads the indices and serials, so it has to run before they are cleared below.
    Sencyusin_Kaijo(box);
    box.DelsenNo = box.DelsenNo2 = -1;
    box.DelsenSerial = box.DelsenSerial2 = NoFigureSerial;
}

void Sencyusin_Esc(TcadBox& box)
{
    // S_Switch is also used by other commands, such as the double line, so the mode is tested as
    // well before a rubber segment is assumed.
    if (box.FButonType == dtSencyusin2 && box.S_Switch)
        CentreLineWipeRubber(box);
    ReleaseKeptPicks(box);
}

void Sencyusin2_Band(TcadBox& box)
{
    // Each XOR drawing toggles the segment while P_Switch keeps its value.
    if (box.S_Switch)
        CentreLineShownRubber(box);
}

void Sencyusin2_PickHandBack(TcadBox& box, double x, double y)
{
    box.FButonType = dtSencyusin2;
    box.S_button = _M_button::L;
    if (!box.S_Switch) {
        box.Dstart = box.Dold = {x, y};
        Sencyusin2_Down(box, ssLeft, x, y);
        // Takes the place of the release, which in the start step does nothing beyond setting this
        // flag.
        box.S_Switch = true;
        return;
    }
    // Down wipes the rubber and projects the point, then Up stores the segment and returns to
    // dtSencyusin.
    Sencyusin2_Down(box, ssLeft, x, y);
    Sencyusin2_Up(box, ssLeft, x, y);
}

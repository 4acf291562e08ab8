/*
 * Adds tangent lines to the drawing: from a point to a circle, common to two circles, or on one
 * picked circle at a given position or angle. The first two take two clicks, share TangentLineDown
 * and TangentLineMove, and show no rubber line. The other two take four clicks through SiteiDown,
 * SiteiMove and SiteiUp, with FButonType telling them apart. Their rubber line is drawn in the XOR
 * pen from the ends kept in Msold and Msold2, and P_Switch is true while none is on the screen.
 * Presses store points, releases move FB_Switch on, and picked figures are remembered by index and
 * serial.
 */
#include "commands/tangent_polygon/tangent_commands.h"

#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/draw/point_input.h"
#include "commands/line_edit/line_pick.h"
#include "commands/tangent_polygon/tangent_lines.h"
#include "commands/tangent_polygon/tangent_point_input.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"

#include <QString>

namespace {

// Both modes take their first point alike: left the cursor, right a point
// read from the drawing. The second press only records where it was.
void TangentLineDown(TcadBox& box, ShiftState Shift, double X, double Y)
{
    DecodeTangentButton(box, Shift);
    if (box.FB_Switch == _Bswitch::_off && box.S_button == _M_button::L) {
        box.Dstart = box.Dold = {X, Y};
    } else if (box.FB_Switch == _Bswitch::on1 &&
               (box.S_button == _M_button::L || box.S_button == _M_button::R)) {
        // Either button gives the bare cursor position here, because the second click picks a
        // circle and not a point.
        box.Dold = {X, Y};
    } else if (box.FB_Switch == _Bswitch::_off && box.S_button == _M_button::R) {
        double x = X, y = Y;
        if (ReadPoint(box, x, y)) {
            box.Dstart = {x, y};
            box.HitTen_Mark(x, y, 0);
            box.services.prompt().Gamen_Msg(box, QStringLiteral(u"点ﾋｯﾄ"), false);
        } else {
            // No point was found: with the button cleared the release is ignored and the first
            // step stays open.
            box.S_button = _M_button::none;
            box.services.prompt().Gamen_Msg(box, QStringLiteral(u"点無し"), false);
        }
    }
}

void TangentLineMove(TcadBox& box, ShiftState Shift, double X, double Y, Sbuttontype mode,
                     const QString& first, const QString& second)
{
    if (box.DragMenu_Check(Shift, mode, X, Y)) {
        box.S_button = _M_button::none;
        return;
    }
    box.Msg(box.FB_Switch == _Bswitch::_off ? first : second);
}

// Draws the tangent in the current pen where it is in view.
void DrawTangentSegment(TcadBox& box, Tpointdbl a, Tpointdbl b);

void CommitTangentLine(TcadBox& box, double x1, double y1, double x2, double y2)
{
    // DrawTangentSegment uses the pen as it finds it, so the pen has to be set first. Clipping
    // affects the drawing only; the stored line keeps its full ends.
    CopyPen(box, box.Pen_color[box.FPencol]);
    DrawTangentSegment(box, {x1, y1}, {x2, y2});
    box.SenData_Add(*box.MyDraw1, x1, y1, x2, y2);
}

// The tangent added when the construction accepts the picks.
template <class Tangent>
void CommitIfTangent(TcadBox& box, Tangent& tangent)
{
    // Hantei has to accept the picks before Keisan runs, and the ends are read only after Keisan.
    // A refusal draws and adds nothing.
    if (!tangent.Hantei())
        return;
    tangent.Keisan();
    CommitTangentLine(box, tangent.Se_x1(), tangent.Se_y1(), tangent.Se_x2(), tangent.Se_y2());
}

// The figure under a pick, with its serial so that a later click can tell
// whether the index still names it.
bool PickTangentFigure(TcadBox& box, Tpointdbl at, int32_t& No, FigureSerial& serial)
{
    // On a miss No holds the negative result and serial keeps its old value, so neither may be
    // used for a lookup.
    No = SenEn_Hit(box, at.x, at.y);
    if (No < 0)
        return false;
    serial = box.MyDraw1->Fdata.serial(static_cast<size_t>(No));
    return true;
}

// The segment with the pen already set, clipped to the view.
void DrawTangentSegment(TcadBox& box, Tpointdbl a, Tpointdbl b)
{
    double x1, y1, x2, y2;
    // A segment wholly outside the view draws nothing. The clipping is done in drawing
    // coordinates, before the conversion to pixels.
    if (SegClipRect(a.x, a.y, b.x, b.y, box.left_x, box.left_y, box.Right_x, box.Right_y, x1, y1,
                    x2, y2))
        box.SenTypeDraw(box.WorldToPixelX(x1), box.WorldToPixelY(y1), box.WorldToPixelX(x2),
                        box.WorldToPixelY(y2), box.FPentyp, box.FCanvas);
}

bool TangentSiteiMode(const TcadBox& box)
{
    // FB_Switch and P_Switch serve other modes too, so the band and cancel handlers ask this
    // first.
    return box.FButonType == dtSesentenSitei || box.FButonType == dtSesenKakuSitei;
}

// Draws the rubber tangent on the screen once more, which erases it.
void EraseRubberTangent(TcadBox& box)
{
    // P_Switch is not changed here: the caller sets it to match what it does next. Msold and
    // Msold2 must still hold the ends last drawn, or the XOR pen would leave a second line instead
    // of removing the first.
    if (box.P_Switch)
        return;
    XorPen(box, box.Pen_color[box.FPencol], 1);
    DrawTangentSegment(box, box.Msold, box.Msold2);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

// The picked circle while its index still names it; null otherwise.
const Rdata* SiteiCircle(TcadBox& box)
{
    // A matching serial is not enough: the figure must also be a circle.
    const Rdata* d = StillPicked(box, box.DelsenNo, box.DelsenSerial);
    return d && d->ztyp == Dren ? d : nullptr;
}

// The tangent segment from the start's foot to the foot of `end`; false
// when the picked circle is gone.
bool SiteiSegment(TcadBox& box, Tpointdbl end, Tpointdbl& a, Tpointdbl& b)
{
    // The circle is looked up again on every call, as it may be deleted between the clicks.
    const Rdata* circle = SiteiCircle(box);
    if (!circle)
        return false;
    TSesSenEnSiteiobj obj(box.Rold.x, box.Rold.y, *circle);
    const bool atAngle = box.FButonType == dtSesenKakuSitei;
    // The angle setting counts from the axis angle: 30 with the axis at 15 gives 45. The position
    // mode passes 0 and atAngle false.
    const double angle = atAngle ? AngleNormalize(box.SunPo.H_kakudo + box.SunPo.Zikukaku) : 0;
    obj.Keisan(box.Mold.x, box.Mold.y, end.x, end.y, angle, atAngle);
    a = {obj.Se_x1(), obj.Se_y1()};
    b = {obj.Se_x2(), obj.Se_y2()};
    return true;
}

// Leaves the screen alone, so the rubber line has to be erased before P_Switch is set to true
// here.
void SiteiRestart(TcadBox& box)
{
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
    box.P_Switch = true;
}

void SiteiDown(TcadBox& box, ShiftState Shift, double X, double Y)
{
    DecodeTangentButton(box, Shift);
    if (box.S_button != _M_button::L && box.S_button != _M_button::R)
        return;
    // After the circle, the clicks fill Rold with the tangent position, Mold with the start of the
    // line and Sold with its end.
    Tpointdbl* field = nullptr;
    switch (box.FB_Switch) {
    // Both buttons store the cursor itself: this click picks the circle, so no point is read from
    // the drawing.
    case _Bswitch::_off: box.Dstart = {X, Y}; return;
    case _Bswitch::on1: field = &box.Rold; break;
    case _Bswitch::on2: field = &box.Mold; break;
    case _Bswitch::on3: field = &box.Sold; break;
    default: return;
    }
    if (box.S_button == _M_button::L) {
        *field = {X, Y};
        return;
    }
    double x = X, y = Y;
    if (!ReadTangentPoint(box, x, y))
        return;
    *field = {x, y};
    box.services.prompt().Gamen_Msg(box, QStringLiteral(u"点ﾋｯﾄ"), false);
    box.HitTen_Mark(x, y, 0);
}

void SiteiMove(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        // Only the last step has a rubber line. It is erased before P_Switch becomes true, since
        // after that the erase would do nothing.
        if (box.FB_Switch == _Bswitch::on3)
            EraseRubberTangent(box);
        box.S_button = _M_button::none;
        box.P_Switch = true;
        return;
    }
    switch (box.FB_Switch) {
    case _Bswitch::_off: box.Msg(QStringLiteral(u"(1) 円指示　[左クリック]")); return;
    case _Bswitch::on1:
        box.Msg(QStringLiteral(u"(2) 接線位置指示    [左クリック（自由）：右クリック（点読取り）]"));
        return;
    case _Bswitch::on2:
        box.Msg(QStringLiteral(u"(3) 線開始点指示    [左クリック（自由）：右クリック（点読取り）]"));
        return;
    case _Bswitch::on3: break;
    default: return;
    }
    box.Msg(QStringLiteral(u"(4) 線終点指示    [左クリック（自由）：右クリック（点読取り）]"));
    Tpointdbl a, b;
    // The new ends go into locals first, because the erase below still needs the old ones in Msold
    // and Msold2. If the circle is gone, the move changes nothing on the screen.
    if (!SiteiSegment(box, {X, Y}, a, b))
        return;
    EraseRubberTangent(box);
    XorPen(box, box.Pen_color[box.FPencol], 1);
    DrawTangentSegment(box, a, b);
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.P_Switch = false;
    // Kept so that the next erase repeats exactly this segment.
    box.Msold = a;
    box.Msold2 = b;
}

void SiteiUp(TcadBox& box)
{
    if (box.S_button == _M_button::none)
        return;
    auto& prompt = box.services.prompt();
    switch (box.FB_Switch) {
    case _Bswitch::_off: {
        const int32_t no = SenEn_Hit(box, box.Dstart.x, box.Dstart.y);
        // A line under the cursor counts as a miss: this step accepts circles only, and stays open
        // until one is picked.
        if (no >= 0 && box.MyDraw1->Fdata[static_cast<size_t>(no)].ztyp == Dren) {
            box.DelsenNo = no;
            box.DelsenSerial = box.MyDraw1->Fdata.serial(static_cast<size_t>(no));
            prompt.Gamen_Msg(box, QStringLiteral(u"円ﾋｯﾄ"), false);
            box.FB_Switch = _Bswitch::on1;
        } else {
            prompt.Gamen_Msg(box, QStringLiteral(u"円無"), false);
            box.S_button = _M_button::none;
            box.DelsenNo = -100;
        }
        return;
    }
    case _Bswitch::on1:
        prompt.Gamen_Msg(box, QStringLiteral(u"1点目"), false);
        box.FB_Switch = _Bswitch::on2;
        return;
    case _Bswitch::on2:
        prompt.Gamen_Msg(box, QStringLiteral(u"2点目"), false);
        box.FB_Switch = _Bswitch::on3;
        // No rubber line exists yet, so the first move of the last step must not try to erase one.
        box.P_Switch = true;
        return;
    case _Bswitch::on3: break;
    default: return;
    }
    EraseRubberTangent(box);
    Tpointdbl a, b;
    // The circle gone since it was picked: start again with a new pick.
    if (SiteiSegment(box, box.Sold, a, b)) {
        CopyPen(box, box.Pen_color[box.FPencol]);
        DrawTangentSegment(box, a, b);
        box.SenData_Add(*box.MyDraw1, a.x, a.y, b.x, b.y);
    }
    // The command starts over whether or not a line was added.
    SiteiRestart(box);
}

} // namespace

// ---- From a point to a circle ----

void SeSenTenEn_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    TangentLineDown(box, Shift, X, Y);
}

void SeSenTenEn_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    TangentLineMove(box, Shift, X, Y, dtSeSenTenEn,
                    QStringLiteral(u"点指示    [左クリック（自由）：右クリック（指定）]"),
                    QStringLiteral(u"円指示    [左クリック]"));
}

void SeSenTenEn_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    // The press has already stored the point in Dstart. If a right click found none, the button
    // was cleared and this is not reached.
    if (box.FB_Switch == _Bswitch::_off) {
        box.FB_Switch = _Bswitch::on1;
        return;
    }
    // A miss keeps the first point and the step, so only the circle has to be clicked again.
    if (!PickTangentFigure(box, box.Dold, box.DelsenNo2, box.DelsenSerial2)) {
        box.S_button = _M_button::none;
        return;
    }
    // The record is copied out because committing the tangent adds a line to the same store.
    const Rdata d = box.MyDraw1->Fdata[static_cast<size_t>(box.DelsenNo2)];
    TSesenTenenobj tangent(box.Dold.x, box.Dold.y, box.Dstart.x, box.Dstart.y, d);
    CommitIfTangent(box, tangent);
    // Also reached when the construction refused the picks: the user then gives both again.
    box.FB_Switch = _Bswitch::_off;
    box.Msg(QStringLiteral(u"2線目ヒット"));
}

// ---- Common to two circles ----

void SeSenEnEn_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    TangentLineDown(box, Shift, X, Y);
}

void SeSenEnEn_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    TangentLineMove(box, Shift, X, Y, dtSeSenEnEn, QStringLiteral(u"円1指示    [左クリック]"),
                    QStringLiteral(u"円2指示    [左クリック]"));
}

void SeSenEnEn_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    auto& prompt = box.services.prompt();
    if (box.FB_Switch == _Bswitch::_off) {
        // Unlike the point mode, the first click must hit a figure before the step moves on.
        if (PickTangentFigure(box, box.Dstart, box.DelsenNo, box.DelsenSerial)) {
            box.FB_Switch = _Bswitch::on1;
            prompt.Gamen_Msg(box, QStringLiteral(u"円ﾋｯﾄ1"), false);
        } else {
            prompt.Gamen_Msg(box, QStringLiteral(u"円無し"), false);
            box.FB_Switch = _Bswitch::_off;
            box.S_button = _M_button::none;
        }
        return;
    }
    // The first circle may have gone since it was picked (an undo, an
    // erase from a menu): then the command starts again.
    const Rdata* first = StillPicked(box, box.DelsenNo, box.DelsenSerial);
    if (!first) {
        box.FB_Switch = _Bswitch::_off;
        box.S_button = _M_button::none;
        return;
    }
    // Copied now, so the first circle no longer depends on the store during the second pick and
    // the commit.
    const Rdata d1 = *first;
    // A miss here keeps the first circle: the step stays, and the next click looks for the second
    // one again.
    if (!PickTangentFigure(box, box.Dold, box.DelsenNo2, box.DelsenSerial2)) {
        box.Msg(QStringLiteral(u"線がありません"));
        box.S_button = _M_button::none;
        return;
    }
    const Rdata d2 = box.MyDraw1->Fdata[static_cast<size_t>(box.DelsenNo2)];
    TSesEnEnenobj tangent(box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y, d1, d2);
    CommitIfTangent(box, tangent);
    box.FB_Switch = _Bswitch::_off;
    box.Msg(QStringLiteral(u"2線目ヒット"));
}

// ---- At a position or an angle ----

void SesentenSitei_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    SiteiDown(box, Shift, X, Y);
}
void SesentenSitei_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    SiteiMove(box, Shift, X, Y);
}
void SesentenSitei_Up(TcadBox& box, ShiftState, double, double) { SiteiUp(box); }

// Same handlers as the position mode; SiteiSegment reads FButonType to decide whether the angle
// applies.
void SesenKakuSitei_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    SiteiDown(box, Shift, X, Y);
}
void SesenKakuSitei_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    SiteiMove(box, Shift, X, Y);
}
void SesenKakuSitei_Up(TcadBox& box, ShiftState, double, double) { SiteiUp(box); }

// The XOR pen makes this remove the line from a screen that shows it and restore it on a repainted
// one. P_Switch stays false, so the next move still expects a line to erase.
void Sesen_Band(TcadBox& box)
{
    if (TangentSiteiMode(box) && box.FB_Switch == _Bswitch::on3)
        EraseRubberTangent(box);
}

// Takes the rubber line off the screen in the last step, the only one that draws it; FB_Switch and
// P_Switch keep their values.
void Sesen_Esc(TcadBox& box)
{
    if (TangentSiteiMode(box) && box.FB_Switch == _Bswitch::on3)
        EraseRubberTangent(box);
}

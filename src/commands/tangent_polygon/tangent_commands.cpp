#include "commands/tangent_polygon/tangent_commands.h"

#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/draw/point_input.h"
#include "commands/line_edit/line_pick.h"
#include "commands/tangent_polygon/tangent_lines.h"
#include "kernel/geometry/segments.h"

#include <QString>

namespace {

// Both modes take their first point alike: left the cursor, right a point
// read from the drawing. The second press only records where it was.
void TangentLineDown(TcadBox& box, ShiftState Shift, double X, double Y)
{
    const _M_button b = DrawButton(Shift);
    if (b != _M_button::none)
        box.S_button = b;
    if (box.FB_Switch == _Bswitch::_off && box.S_button == _M_button::L) {
        box.Dstart = box.Dold = {X, Y};
    } else if (box.FB_Switch == _Bswitch::on1 &&
               (box.S_button == _M_button::L || box.S_button == _M_button::R)) {
        box.Dold = {X, Y};
    } else if (box.FB_Switch == _Bswitch::_off && box.S_button == _M_button::R) {
        double x = X, y = Y;
        if (ReadPoint(box, x, y)) {
            box.Dstart = {x, y};
            box.HitTen_Mark(x, y, 0);
            box.services.prompt().Gamen_Msg(box, QStringLiteral(u"点ﾋｯﾄ"), false);
        } else {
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

// Draws the tangent in the current pen where it is in view and adds it to
// the drawing as an operation of its own.
void CommitTangentLine(TcadBox& box, double x1, double y1, double x2, double y2)
{
    CopyPen(box, box.Pen_color[box.FPencol]);
    double cx1, cy1, cx2, cy2;
    if (SegClipRect(x1, y1, x2, y2, box.left_x, box.left_y, box.Right_x, box.Right_y, cx1, cy1,
                    cx2, cy2))
        box.SenTypeDraw(box.WorldToPixelX(cx1), box.WorldToPixelY(cy1), box.WorldToPixelX(cx2),
                        box.WorldToPixelY(cy2), box.FPentyp, box.FCanvas);
    box.SenData_Add(*box.MyDraw1, x1, y1, x2, y2);
}

// The tangent added when the construction accepts the picks.
template <class Tangent>
void CommitIfTangent(TcadBox& box, Tangent& tangent)
{
    if (!tangent.Hantei())
        return;
    tangent.Keisan();
    CommitTangentLine(box, tangent.Se_x1(), tangent.Se_y1(), tangent.Se_x2(), tangent.Se_y2());
}

// The figure under a pick, with its serial so that a later click can tell
// whether the index still names it.
bool PickTangentFigure(TcadBox& box, Tpointdbl at, int32_t& No, FigureSerial& serial)
{
    No = SenEn_Hit(box, at.x, at.y);
    if (No < 0)
        return false;
    serial = box.MyDraw1->Fdata.serial(static_cast<size_t>(No));
    return true;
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
    if (box.FB_Switch == _Bswitch::_off) {
        box.FB_Switch = _Bswitch::on1;
        return;
    }
    if (!PickTangentFigure(box, box.Dold, box.DelsenNo2, box.DelsenSerial2)) {
        box.S_button = _M_button::none;
        return;
    }
    const Rdata d = box.MyDraw1->Fdata[static_cast<size_t>(box.DelsenNo2)];
    TSesenTenenobj tangent(box.Dold.x, box.Dold.y, box.Dstart.x, box.Dstart.y, d);
    CommitIfTangent(box, tangent);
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
    const Rdata d1 = *first;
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

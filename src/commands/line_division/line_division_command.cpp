#include "commands/line_division/line_division_command.h"

#include "canvas/shift_state.h"
#include "canvas/tcadbox.h"
#include "commands/draw/point_input.h"
#include "commands/line_division/division_by_count.h"
#include "commands/line_division/division_by_pitch.h"
#include "commands/line_edit/line_edit_helpers.h"
#include "commands/line_edit/line_pick.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"

#include <QStringLiteral>

#include <cmath>
#include <optional>
#include <vector>

namespace {

struct DivisionReferences {
    TpointDblDbl a, b;
};

// The two picked lines as the division reads them, both unmarked; none when
// either pick no longer names its figure. With `project` the second line
// becomes the feet of the first line's ends on it; a second line with no
// foot (no length) gives none as well.
std::optional<DivisionReferences> TakeDivisionReferences(TcadBox& box, bool project)
{
    Rdata* first = StillPicked(box, box.DelsenNo, box.DelsenSerial);
    Rdata* second = StillPicked(box, box.DelsenNo2, box.DelsenSerial2);
    if (first)
        first->flg = 0;
    if (second)
        second->flg = 0;
    if (!first || !second)
        return std::nullopt;
    DivisionReferences r{{first->x1, first->y1, first->x2, first->y2},
                         {second->x1, second->y1, second->x2, second->y2}};
    if (project) {
        const TpointDblDbl onto = r.b;
        if (!PerpFoot(r.b.x1, r.b.y1, onto.x1, onto.y1, onto.x2, onto.y2, r.a.x1, r.a.y1) ||
            !PerpFoot(r.b.x2, r.b.y2, onto.x1, onto.y1, onto.x2, onto.y2, r.a.x2, r.a.y2))
            return std::nullopt;
    }
    return r;
}

// Appends the dividing lines with the current pen on the write group and
// layer, one undo step for all of them (an empty list leaves the journal of
// the previous operation alone), and draws each at once.
void AppendDivisionLines(TcadBox& box, const std::vector<TpointDblDbl>& lines)
{
    Tdrawinp& store = *box.MyDraw1;
    bool first = true;
    for (const TpointDblDbl& l : lines) {
        box.SenData_cAdd(store, first ? 1 : 0, l.x1, l.y1, l.x2, l.y2);
        first = false;
        CopyPen(box, box.Pen_color[box.FPencol]);
        if (box.FDi2D_han)
            box.Direct2DPass([&](platform::Direct2DCanvas& d2) {
                d2.Pen.Mode = platform::pmCopy;
                d2.Pen.Style = platform::psSolid;
                d2.Pen.Width = 1;
                d2.Pen.Color = box.Pen_color[box.FPencol];
                box.SenTos2d(l.x1, l.y1, l.x2, l.y2, box.FPentyp, d2);
            });
        else
            box.SenTos(l.x1, l.y1, l.x2, l.y2, box.FPentyp, box.FCanvas);
    }
}

// What every division ends with, whether it added anything or not.
void FinishDivision(TcadBox& box)
{
    box.RingSakuYameSwitch = true;
    box.MyDraw1->sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu,
                                false);
}

double WriteGroupScale(const TcadBox& box)
{
    return box.FGrupe_Scale[box.FWriteGrupe_No & 15];
}

QString TooManyDivisionsText()
{
    return QStringLiteral("分割数は%1以下にしてください。").arg(kMaxDivisions);
}

// The first line again: the marks of figures still picked removed, the
// indices cleared.
void RestartDivision(TcadBox& box)
{
    ReleaseKeptPicks(box);
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
}

} // namespace

void Senbunkatu_Zikou(TcadBox& box, bool flag, double st_x, double st_y, double Do_x,
                      double Do_y)
{
    if (const auto refs = TakeDivisionReferences(box, flag)) {
        const TKansuobj division(refs->a.x1, refs->a.y1, refs->a.x2, refs->a.y2, refs->b.x1,
                                 refs->b.y1, refs->b.x2, refs->b.y2, box.SunPo.Bunkatu,
                                 box.SunPo.SyusokuHiritu, st_x, st_y, Do_x, Do_y,
                                 WriteGroupScale(box), false, 0);
        if (division.TooManyDivisions())
            box.Msg(TooManyDivisionsText());
        AppendDivisionLines(box, division.Zahyo());
    }
    FinishDivision(box);
}

void Senbunkatupitch_Add(TcadBox& box, bool projection, double st_x, double st_y, double Do_x,
                         double Do_y)
{
    if (const auto refs = TakeDivisionReferences(box, projection)) {
        const double g = WriteGroupScale(box);
        const double pitch = std::fabs(g) <= 1e-7 ? 1.0 : box.SunPo.BunPitch / g;
        const TKansupitchobj division(refs->a.x1, refs->a.y1, refs->a.x2, refs->a.y2,
                                      refs->b.x1, refs->b.y1, refs->b.x2, refs->b.y2, pitch,
                                      box.SunPo.Bunika_izyo, st_x, st_y, Do_x, Do_y, g, false,
                                      0);
        if (division.TooManyDivisions())
            box.Msg(TooManyDivisionsText());
        AppendDivisionLines(box, division.Zahyo());
    }
    FinishDivision(box);
}

void Senbunkatu_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    line_edit::DecodeButton(box, Shift);
    if (box.S_button != _M_button::L && box.S_button != _M_button::R)
        return;
    if (box.FB_Switch == _Bswitch::_off)
        box.Dstart = box.Dold = {X, Y};
    else if (box.FB_Switch == _Bswitch::on1)
        box.Dold = {X, Y};
}

void TwoLinePrompt_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        box.S_button = _M_button::none;
        return;
    }
    if (box.FB_Switch == _Bswitch::_off)
        box.Msg(QStringLiteral(u"1線目指示"));
    else if (box.FB_Switch == _Bswitch::on1)
        box.Msg(QStringLiteral(u"2線目指示"));
}

void Senbunkatu_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    TwoLinePrompt_Move(box, Shift, X, Y);
}

void Senbunkatu_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button != _M_button::L && box.S_button != _M_button::R)
        return;
    Tdrawinp& store = *box.MyDraw1;
    if (box.FB_Switch == _Bswitch::_off) {
        if (!ShownLine_Hit(box, box.DelsenNo, box.Dstart.x, box.Dstart.y)) {
            box.Msg(QStringLiteral(u"図形がありません"));
            box.S_button = _M_button::none;
            return;
        }
        box.DelsenSerial = store.Fdata.serial(static_cast<size_t>(box.DelsenNo));
        box.FB_Switch = _Bswitch::on1;
        return;
    }
    if (box.FB_Switch != _Bswitch::on1)
        return;
    // The first pick must still be there: a deletion in between (the drag
    // rectangle returns to this command) starts the pair again.
    if (!StillPicked(box, box.DelsenNo, box.DelsenSerial)) {
        RestartDivision(box);
        return;
    }
    if (!ShownLine_Hit(box, box.DelsenNo2, box.Dold.x, box.Dold.y)) {
        box.Msg(QStringLiteral(u"図形がありません"));
        box.S_button = _M_button::none;
        return;
    }
    box.DelsenSerial2 = store.Fdata.serial(static_cast<size_t>(box.DelsenNo2));
    const bool projection = box.S_button == _M_button::R;
    if (box.FButonType == dtsenbunkatupitch)
        Senbunkatupitch_Add(box, projection, box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y);
    else
        Senbunkatu_Zikou(box, projection, box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y);
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
    RedrawKeptPicks(box);
}

void Senbunkatu_Esc(TcadBox& box) { ReleaseKeptPicks(box); }

/*
 * Turns clicks into written dimension values, either as a new text or in place of a picked one.
 * Each command is a small state machine: FB_Switch holds the step, Down stores the button in
 * S_button and the points in Dstart and Dold, and Up acts on them. A Down that sets S_button to
 * none therefore makes Up ignore the click, and the step stays as it was. Both commands end in
 * Sunpochi_Atai, directly or through ReplacePickedText, and a finished value puts FB_Switch back
 * to _off.
 */
#include "commands/dimension/dimension_value_commands.h"

#include "canvas/slots/pick_slots.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "commands/dimension/linear_dimension_command.h"
#include "commands/text/text_click_common.h"
#include "commands/text/text_placement.h"
#include "commands/text/text_read.h"
#include "snap/snap_point.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// Reads the point near (x, y) by the snap of the measuring commands and
// marks it; false, with the point untouched, when none can be read.
bool ReadValuePoint(TcadBox& box, double x, double y, Tpointdbl& p)
{
    if (!SenTanZaSokutei(*box.MyDraw1, x, y, box.Fbairitu, 0, box.GridLines()))
        return false;
    box.HitTen_Mark(x, y, 0);
    p = {x, y};
    return true;
}

// The smaller angle between two directions, in degrees.
double AngleBetween(double a, double b)
{
    // Expects angles that differ by no more than 360, since the second term would otherwise turn
    // negative. 350 and 10 differ by 340, which gives 20.
    const double d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

// The picked text at DelMoziNo replaced by the value from (x1, y1) to
// (x2, y2): the deletion and the new value are one undo step, the value in
// the old text's group and layer at that group's scale.
void ReplacePickedText(TcadBox& box, double x1, double y1, double x2, double y2)
{
    // The text may have gone between its pick and this click. Then nothing is written, but the
    // reset below still runs and the command starts over.
    if (PickedTextStillThere(box)) {
        Tdrawinp& store = *box.MyDraw1;
        Rdata& picked = store.Fdata[static_cast<size_t>(box.DelMoziNo)];
        // Cleared before the copy, so that old carries no flag. The copy is needed because
        // data_del removes the record picked refers to, while its extent, group and layer are
        // still used afterwards.
        picked.flg = FlgNone;
        const Rdata old = picked;
        const double H =
            box.FMyMoziRetu[std::min<size_t>(old.no, box.FMyMoziRetu.size() - 1)].takasa * 0.1;
        store.BeginOperation();
        store.data_del(box.DelMoziNo);
        // The index means nothing once the record is deleted, so it is dropped together with its
        // serial before the redraw calls run.
        box.DelMoziNo = -1;
        box.DelMoziSerial = NoFigureSerial;
        RecullAfterTextEdit(box);
        box.MoziHani_Saisakuga(old.mx1, old.my1, old.mx2, old.my2, H, old.y_t,
                               canvas::TextSlantOf(box, old));
        Sunpochi_Atai(box, x1, y1, x2, y2, box.FGrupe_Scale[old.glp & 15], old.glp, old.lay);
    }
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
    box.DelMoziNo = -1;
    box.DelMoziSerial = NoFigureSerial;
    if (box.Ataini_iko) {
        box.FButonType = dtsunposen;
        box.FB_Switch = _Bswitch::_off;
        box.S_button = _M_button::none;
        box.Ataini_iko = false;
    }
}

} // namespace

void Sunpochi_Atai(TcadBox& box, double x1, double y1, double x2, double y2, double scale,
                   uint8_t grp, uint8_t lay)
{
    // An object already in Sunpoview belongs to a dimension under way. Going on would replace it,
    // and Freed would then destroy it.
    if (box.Sunpoview)
        return;
    // The object lives for this one value, however the commit ends.
    struct Freed {
        TcadBox& box;
        ~Freed() { box.Sunpoview.reset(); }
    } freed{box};
    TSunpoobj& view = NewSunpoview(box, SunpoKakudo(box), scale);
    // Sunpouchi has to compute the value first, because Sunpo_Kakutei commits what the object
    // holds.
    view.Sunpouchi(x1, y1, x2, y2);
    Sunpo_Kakutei(box, grp, lay);
}

// ---- dtSunpochi ----

void Sunpochi_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    _M_button button = _M_button::none;
    TakeLeftOrRightButton(button, Shift);
    box.S_button = button;
    if (button == _M_button::none)
        return;
    if (box.FB_Switch == _Bswitch::_off) {
        if (button == _M_button::L) {
            // A left click is kept unread for the line search in Sunpochi_Up; a right click must
            // find its point here.
            box.Dstart = {X, Y};
            return;
        }
        if (!ReadValuePoint(box, X, Y, box.Dstart))
            box.S_button = _M_button::none;
        return;
    }
    // Either button reads a point in this step. A failed read drops just this click: Dstart and
    // the step stay, so the end point can be tried again.
    if (box.FB_Switch == _Bswitch::on1 && !ReadValuePoint(box, X, Y, box.Dold))
        box.S_button = _M_button::none;
}

void Sunpochi_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    TextClickMove(box, Shift, box.FButonType, X, Y,
                  box.FB_Switch == _Bswitch::_off
                      ? QStringLiteral(u"始点指示    [左クリック：右クリック（点読取り）]")
                      : QStringLiteral(u"終点指示    [左クリック：右クリック（点読取り）]"));
}

void Sunpochi_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    if (box.FB_Switch == _Bswitch::_off) {
        // The right click's point was already read into Dstart on the way down, so only the step
        // moves on.
        if (box.S_button != _M_button::L) {
            box.FB_Switch = _Bswitch::on1;
            return;
        }
        TpointDblDbl line{};
        if (!box.services.pick().Sen_HitZahyo2(box, line, box.Dstart.x, box.Dstart.y))
            return;
        // The value reads from the end nearer the click.
        if (PointDistance(box.Dstart.x, box.Dstart.y, line.x1, line.y1) >
            PointDistance(box.Dstart.x, box.Dstart.y, line.x2, line.y2))
            line = {line.x2, line.y2, line.x1, line.y1};
        // On a line from (0, 0) to (10, 0), a click at x = 8 lies 8 from the first end and 2 from
        // the second, so the ends were swapped and the value runs from (10, 0). At equal distances
        // the stored order stays. The zeros for group and layer matter only when a text is
        // replaced.
        Sunpochi_Atai(box, line.x1, line.y1, line.x2, line.y2,
                      box.FGrupe_Scale[box.FWriteGrupe_No & 15], 0, 0);
        box.S_button = _M_button::none;
        box.FB_Switch = _Bswitch::_off;
        return;
    }
    if (box.FB_Switch != _Bswitch::on1)
        return;
    Sunpochi_Atai(box, box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y,
                  box.FGrupe_Scale[box.FWriteGrupe_No & 15], 0, 0);
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
}

// ---- dtSunpochiHen ----

void SunpochiHen_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    _M_button button = _M_button::none;
    TakeTextClickButton(button, Shift);
    box.S_button = button;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        if (button == _M_button::CR || button == _M_button::none)
            box.S_button = _M_button::none;
        else
            box.Dstart = {X, Y};
        return;
    case _Bswitch::on1:
        if (button == _M_button::L || button == _M_button::SL || button == _M_button::CL) {
            box.Dstart = {X, Y};
        } else if (button == _M_button::R || button == _M_button::SR) {
            // No point to read: the click picks the line under it, turned
            // as a Ctrl+left pick.
            if (!ReadValuePoint(box, X, Y, box.Dstart)) {
                box.Dstart = {X, Y};
                // As CL the click goes to the line branch in Up instead of advancing to on2, which
                // needs a read point in Dstart.
                box.S_button = _M_button::CL;
            }
        } else {
            box.S_button = _M_button::none;
        }
        return;
    case _Bswitch::on2:
        // CL and CR are refused here; a line can be picked only in the step before.
        if (button == _M_button::L || button == _M_button::R || button == _M_button::SL ||
            button == _M_button::SR) {
            if (!ReadValuePoint(box, X, Y, box.Dold))
                box.S_button = _M_button::none;
        } else {
            box.S_button = _M_button::none;
        }
        return;
    default:
        box.S_button = _M_button::none;
        return;
    }
}

void SunpochiHen_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    QString prompt;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        prompt = QStringLiteral(u"変更寸法値(文字)指示　[左ｸﾘｯｸ：右ｸﾘｯｸ(自由)]");
        break;
    case _Bswitch::on1:
        prompt = QStringLiteral(
            u"左ｸﾘｯｸ:寸法変更線指示　右ｸﾘｯｸ:寸法変更線開始点指示   [右ｸﾘｯｸ(点読取り)]");
        break;
    default:
        prompt = QStringLiteral(u"寸法変更線終了点指示    [左ｸﾘｯｸ:右ｸﾘｯｸ(点読取り)]");
        break;
    }
    TextClickMove(box, Shift, box.FButonType, X, Y, prompt);
}

void SunpochiHen_Up(TcadBox& box, ShiftState, double, double)
{
    const _M_button button = box.S_button;
    if (button == _M_button::none)
        return;
    switch (box.FB_Switch) {
    case _Bswitch::_off: {
        QString text;
        if (Mozi_yomu(box, box.Dstart.x, box.Dstart.y, text, false)) {
            box.SunPo.MoziRetu = text;
            box.FB_Switch = _Bswitch::on1;
        }
        return;
    }
    case _Bswitch::on1: {
        if (button == _M_button::R || button == _M_button::SR) {
            box.FB_Switch = _Bswitch::on2;
            return;
        }
        // Tested before DelMoziNo is used as an index into Fdata below.
        if (box.DelMoziNo < 0 || !PickedTextStillThere(box))
            return;
        TpointDblDbl line{};
        if (!box.services.pick().Sen_HitZahyo2(box, line, box.Dstart.x, box.Dstart.y))
            return;
        const Rdata& t = box.MyDraw1->Fdata[static_cast<size_t>(box.DelMoziNo)];
        const double d = VectorAngleDeg(line.x1, line.y1, line.x2, line.y2);
        const double textDir = VectorAngleDeg(t.mx1, t.my1, t.mx2, t.my2);
        // With the old text at 0 and a line stored at 180, a plain click gives a = 180, so the
        // ends are swapped and the value reads at 0. CL gives a = 0, nothing is swapped and it
        // reads at 180. A line at 90 is more than 10 degrees off either way, so it is swapped with
        // both buttons.
        const double a = button == _M_button::CL ? AngleNormalize(d + 180) : d;
        // The new value reads the old text's way where the line allows.
        if (AngleBetween(a, textDir) > 10)
            line = {line.x2, line.y2, line.x1, line.y1};
        ReplacePickedText(box, line.x1, line.y1, line.x2, line.y2);
        return;
    }
    case _Bswitch::on2:
        // Two read points are taken in click order; the old text's direction does not turn them.
        ReplacePickedText(box, box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y);
        return;
    default:
        return;
    }
}

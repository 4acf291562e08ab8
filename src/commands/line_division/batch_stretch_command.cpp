/*
 * Collects one reference, a line or an arc, and a set of marked lines, then has new lines computed
 * for them. Step _off takes the reference, on1 the start of a range line or a first single click,
 * on2 the range end, and on3 further marking. A left press in on3 returns to on1, so its release
 * opens another range line. Dstart and Dold belong to the range line, while clicks made after it
 * has started go to Kold.
 */
#include "commands/line_division/batch_stretch_command.h"

#include "canvas/tcadbox.h"
#include "commands/line_construction/batch_line_geometry.h"
#include "commands/line_division/batch_line_picks.h"
#include "commands/line_edit/line_edit_helpers.h"
#include "commands/line_edit/line_pick.h"

#include <QStringLiteral>

void Iikatusin_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    line_edit::DecodeButton(box, Shift);
    const bool left = box.S_button == _M_button::L;
    const bool right = box.S_button == _M_button::R;
    switch (box.FB_Switch) {
    case _Bswitch::_off: box.Dstart = {X, Y}; break;
    case _Bswitch::on1:
        if (left || right)
            box.Dstart = box.Dold = {X, Y};
        break;
    case _Bswitch::on2:
        // Dstart and Dold are the ends of the band now on the screen. Changing them here would
        // make the XOR wipe at the release miss it, so the press goes to Kold.
        if (left || right)
            box.Kold = {X, Y};
        break;
    case _Bswitch::on3:
        if (right) {
            box.Kold = {X, Y};
        } else if (left) {
            // A new range line; the marks made so far stay.
            box.FB_Switch = _Bswitch::on1;
            box.Dstart = box.Dold = {X, Y};
        }
        break;
    default: break;
    }
}

void Iikatusin_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    static const QString prompts[] = {
        QStringLiteral(u"基準線、または基準円指示"), QStringLiteral(u"範囲始点指示"),
        QStringLiteral(u"範囲終点指示"), QStringLiteral(u"右クリック（個別）")};
    batch_edit::MoveWithPrompts(box, Shift, X, Y, prompts, _Bswitch::on2);
}

void Iikatusin_Up(TcadBox& box, ShiftState, double X, double Y)
{
    const _M_button b = box.S_button;
    if (b != _M_button::L && b != _M_button::R)
        return;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        if (!batch_edit::PickFirstReference(box, ShownLineOrArc_Hit))
            box.S_button = _M_button::none;
        break;
    case _Bswitch::on1:
        if (b == _M_button::L) {
            box.FB_Switch = _Bswitch::on2;
            // Records that a range line is open; the left release in on2 ends the range only while
            // this is set.
            box.Hit_Hantei2 = true;
            box.P_Switch = true; // no band on screen yet
        } else {
            // A click as the first marking: the side clicked is kept.
            box.FB_Switch = _Bswitch::on3;
            // Later right clicks in on3 do not set the range again, so this point stays in force
            // until a new range line is finished.
            batch_edit::SetRange(box, box.Dold, box.Dold);
            box.Hit_Hantei2 = false;
            if (KizyunSen_Hit(box, box.Dstart.x, box.Dstart.y))
                box.Kold = {X, Y};
        }
        break;
    case _Bswitch::on2:
        // A right release while the range line is open does nothing, so the band keeps following
        // the cursor until a left click ends it.
        if (b == _M_button::L && box.Hit_Hantei2) {
            // The range ends where the cursor was last seen.
            batch_edit::EndRangeLine(box, _Bswitch::on3);
        } else if (b == _M_button::R && !box.Hit_Hantei2) {
            if (KizyunSen_Hit(box, box.Kold.x, box.Kold.y))
                box.Kold = {X, Y};
        }
        break;
    case _Bswitch::on3:
        // The test order matters: KizyunSen_Hit toggles a mark, so it must run only for a right
        // release. A second click on the same line takes its mark away again.
        if (b == _M_button::R && KizyunSen_Hit(box, box.Kold.x, box.Kold.y))
            box.Kold = {X, Y};
        break;
    default: break;
    }
}

void iikatusinexe(TcadBox& box)
{
    if (box.FButonType != dtiikatusin || box.DelsenNo < 0)
        return;
    const Rdata* reference = StillPicked(box, box.DelsenNo, box.DelsenSerial);
    // The reference was deleted or its place taken by another figure since the pick, so the
    // command starts over instead of stretching to the wrong figure.
    if (!reference) {
        batch_edit::RestartBatch(box);
        return;
    }
    // The whole figure is handed over, not four coordinates as in the partial erase, because the
    // reference may be an arc.
    Tcommand_a geometry(*reference, box.SunP1.x, box.SunP1.y, box.SunP2.x, box.SunP2.y);
    batch_edit::RunBatchEdit(
        box, {box.DelsenSerial},
        [&](const Rdata& f) { batch_edit::AddMarkedLine(geometry, f); },
        [&] {
            geometry.keisan();
            return geometry.SinsikuatoLine();
        });
}

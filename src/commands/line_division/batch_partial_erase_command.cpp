/*
 * Collects two reference lines and a set of marked lines, then has the marked lines cut at the
 * references. The steps run from _off and on1 for the references through on2 and on3 for the two
 * ends of a range line to on4 for further marking. Presses store positions and releases act on
 * them. The one press that changes the step is a left press in on4: it goes back to on2, so its
 * own release starts the next range line.
 */
#include "commands/line_division/batch_partial_erase_command.h"

#include "canvas/tcadbox.h"
#include "commands/line_construction/batch_line_geometry.h"
#include "commands/line_division/batch_line_picks.h"
#include "commands/line_edit/line_edit_helpers.h"
#include "commands/line_edit/line_pick.h"

#include <QStringLiteral>

void IikatuBubun_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    line_edit::DecodeButton(box, Shift);
    const bool left = box.S_button == _M_button::L;
    const bool right = box.S_button == _M_button::R;
    if (!left && !right)
        return;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
    case _Bswitch::on1:
    case _Bswitch::on2: box.Dstart = box.Dold = {X, Y}; break;
    case _Bswitch::on3: box.Dold = {X, Y}; break;
    case _Bswitch::on4:
        if (left) {
            // Another range line; the marks made so far stay.
            box.FB_Switch = _Bswitch::on2;
            box.Dstart = box.Dold = {X, Y};
        } else {
            // Kept apart from Dstart and Dold, which still hold the previous range line.
            box.Kold = {X, Y};
        }
        break;
    default: break;
    }
}

void IikatuBubun_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    static const QString prompts[] = {
        QStringLiteral(u"基準線1本目指示"), QStringLiteral(u"基準線2本目指示"),
        QStringLiteral(u"範囲始点指示"), QStringLiteral(u"範囲終点指示"),
        QStringLiteral(u"右クリック（個別）")};
    batch_edit::MoveWithPrompts(box, Shift, X, Y, prompts, _Bswitch::on3);
}

void IikatuBubun_Up(TcadBox& box, ShiftState, double X, double Y)
{
    const _M_button b = box.S_button;
    if (b != _M_button::L && b != _M_button::R)
        return;
    switch (box.FB_Switch) {
    case _Bswitch::_off: batch_edit::PickFirstReference(box, ShownLine_Hit); break;
    case _Bswitch::on1:
        // A deletion since the first pick starts the pair again.
        if (!StillPicked(box, box.DelsenNo, box.DelsenSerial)) {
            batch_edit::RestartBatch(box);
            break;
        }
        if (ShownLine_Hit(box, box.DelsenNo2, box.Dstart.x, box.Dstart.y)) {
            batch_edit::KeepSecondPick(box);
            box.FB_Switch = _Bswitch::on2;
        } else {
            // The step stays on1, so the next click tries the second reference again, and the
            // negative index makes iikatuBubunexe refuse to run meanwhile.
            box.DelsenNo2 = -1;
        }
        break;
    case _Bswitch::on2:
        if (b == _M_button::L) {
            box.FB_Switch = _Bswitch::on3;
            box.P_Switch = true; // no band on screen yet
        } else {
            box.FB_Switch = _Bswitch::on4;
            // The press set Dold to the click, so the range becomes that single point. The step
            // moves to on4 even when no line is hit.
            batch_edit::SetRange(box, box.Dold, box.Dold);
            if (KizyunSen_Hit(box, box.Dstart.x, box.Dstart.y))
                box.Kold = {X, Y};
        }
        break;
    case _Bswitch::on3:
        if (b == _M_button::L)
            batch_edit::EndRangeLine(box, _Bswitch::on4);
        break;
    case _Bswitch::on4:
        if (b == _M_button::R) {
            // Each right click replaces the range, so the execution works with the position of the
            // last marking, not with an earlier range line.
            batch_edit::SetRange(box, box.Kold, box.Kold);
            KizyunSen_Hit(box, box.Kold.x, box.Kold.y);
        }
        break;
    default: break;
    }
}

void iikatuBubunexe(TcadBox& box)
{
    // An incomplete pair returns without a restart, so the pick made so far and the marks are
    // kept.
    if (box.FButonType != dtiikatuBubun || box.DelsenNo < 0 || box.DelsenNo2 < 0)
        return;
    const Rdata* a = StillPicked(box, box.DelsenNo, box.DelsenSerial);
    const Rdata* b = StillPicked(box, box.DelsenNo2, box.DelsenSerial2);
    if (!a || !b) {
        batch_edit::RestartBatch(box);
        return;
    }
    // Built before RunBatchEdit, because its deletions can put other figures at the places a and b
    // point to.
    Tcommand_b geometry(a->x1, a->y1, a->x2, a->y2, b->x1, b->y1, b->x2, b->y2, box.SunP1.x,
                        box.SunP1.y, box.SunP2.x, box.SunP2.y);
    batch_edit::RunBatchEdit(
        box, {box.DelsenSerial, box.DelsenSerial2},
        [&](const Rdata& f) { batch_edit::AddMarkedLine(geometry, f); },
        [&] {
            // The calculation needs all marked lines added first, and its result is read only
            // afterwards.
            geometry.keisan();
            return geometry.SinsikuatoLine();
        });
}

/*
 * Measures the perpendicular distance from a picked line to a read point and stores it in
 * SunPo.FukuSun. Each click is split in two: the press records a position and the release acts on
 * it. FB_Switch tells which click is awaited, _off for the line and on1 for the point. S_button
 * set to none calls off the release that would follow.
 */
#include "commands/line_construction/spacing_pick.h"

#include "canvas/notifications.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/draw/point_input.h"
#include "commands/line_construction/offset_circle_command.h"
#include "commands/line_edit/line_edit_helpers.h"
#include "commands/line_edit/line_pick.h"
#include "commands/line_edit/offset_lines.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"

#include <QStringLiteral>

#include <cmath>

// The band to wipe is chosen by the mode still in FButonType, so this comes before the pick is
// entered.
void Senkankaku_Start(TcadBox& box)
{
    // The interrupted command comes back at its first step: a band it
    // shows now would be left on the screen.
    if (box.FButonType == dtFukuen)
        Fukuen_WipePreview(box);
    else if (box.FButonType == dtFukusen || box.FButonType == dtFukuSenTanbu)
        Fukusen_esc(box);
    box.dtcommand_Stock(dtSenkankaku);
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
}

void Senkankaku_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    line_edit::DecodeButton(box, Shift);
    if (box.FB_Switch == _Bswitch::_off) {
        box.Dstart = box.Dold = {X, Y};
        return;
    }
    double x = X, y = Y;
    // x and y start as the raw click and end as the point that was read; Dold carries it to the
    // release.
    if (ReadPoint(box, x, y)) {
        box.Dold = {x, y};
        box.HitTen_Mark(x, y, 0);
        box.services.prompt().Gamen_Msg(box, QStringLiteral(u" ﾋｯﾄ "), false);
    } else {
        box.services.prompt().Gamen_Msg(box, QStringLiteral(u"点無"), false);
        // Without a point the release returns at once and the step stays on1, so the picked line
        // is kept and the user can click again.
        box.S_button = _M_button::none;
    }
}

void Senkankaku_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dtSenkankaku, X, Y)) {
        box.S_button = _M_button::none;
        return;
    }
    box.Msg(box.FB_Switch == _Bswitch::_off ? QStringLiteral(u"線または点指示")
                                            : QStringLiteral(u"点指示"));
}

void Senkankaku_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    Tdrawinp& store = *box.MyDraw1;
    if (box.FB_Switch == _Bswitch::_off) {
        box.DelsenNo = ShownLineOnly_Find(box, box.Dstart.x, box.Dstart.y);
        if (box.DelsenNo >= 0) {
            // The index alone could name another figure after a deletion; the serial lets the
            // second release notice that.
            box.DelsenSerial = store.Fdata.serial(static_cast<size_t>(box.DelsenNo));
            box.FB_Switch = _Bswitch::on1;
        }
        return;
    }
    const Rdata* line = StillPicked(box, box.DelsenNo, box.DelsenSerial);
    if (!line) {
        // The line went while the point was read: pick it again.
        box.DelsenNo = -1;
        box.FB_Switch = _Bswitch::_off;
        box.S_button = _M_button::none;
        return;
    }
    const Tpointdbl p = box.Dold;
    // A slanted line too short for a direction counts as its first end.
    Tpointdbl foot{line->x1, line->y1};
    PerpFoot(foot.x, foot.y, line->x1, line->y1, line->x2, line->y2, p.x, p.y);
    // The drawing distance is divided by what one real unit measures in the drawing. For a line
    // (0,0)-(10,0) and a point (3,4) the foot is (3,0) and the distance 4; with a scale result of
    // 0.5 the spacing becomes 8.
    box.SunPo.FukuSun = std::hypot(p.x - foot.x, p.y - foot.y) / box.Grupe_Scalewari(1.0);
    box.services.prompt().Gamen_Msg(box, Format(QStringLiteral("[%2.3f]"), box.SunPo.FukuSun), false);
    box.PostNotification(canvas_notice::ValueTaken);
    box.DelsenNo = -1;
    box.DelsenSerial = NoFigureSerial;
    box.FButonType = box.FlgButonType;
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
}

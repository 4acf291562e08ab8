/*
 * Computes two parallels beside the line through two points, previews them in XOR and stores them
 * on the second release. S_Switch separates the start step from the end step. Dold follows the
 * mouse, while Kold keeps the pressed end point, which is the one stored. Wsen_left and Wsen_right
 * hold the pair last computed and P_Switch is false while it is on the screen, so a shown pair has
 * to be wiped before it is computed again.
 */
#include "commands/line_construction/double_line_command.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/draw/point_input.h"
#include "commands/line_edit/line_edit_helpers.h"
#include "commands/line_edit/offset_lines.h"
#include "commands/pick/midpoint_table.h"

#include <QStringLiteral>

#include <cmath>

void WsenPair(Tpointdbl p1, Tpointdbl p2, double w1, double w2, TpointDblDbl& left,
              TpointDblDbl& right)
{
    if (p1.x == p2.x && p1.y == p2.y)
        return;
    // Catches nearly equal points before the division by their distance D, which would make the
    // normal depend on rounding.
    if (std::fabs(p2.x - p1.x) < 1e-4 && std::fabs(p2.y - p1.y) < 1e-4) {
        left = right = {p1.x, p1.y, p2.x, p2.y};
        return;
    }
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    const double D = std::sqrt(dx * dx + dy * dy);
    const double nx = dy / D, ny = -dx / D; // the unit normal to the right
    // For (0, 0) to (10, 0) the normal is (0, -1), so w1 = 2 puts `left` at y = -2 and w2 = 3 puts
    // `right` at y = 3.
    left = {p1.x + w1 * nx, p1.y + w1 * ny, p2.x + w1 * nx, p2.y + w1 * ny};
    right = {p1.x - w2 * nx, p1.y - w2 * ny, p2.x - w2 * nx, p2.y - w2 * ny};
}

namespace {

// The end point under the panel's direction rule.
Tpointdbl WsenEnd(const TcadBox& box, Tpointdbl q)
{
    return pick::WsenDirectionLock(box.Dstart, q, box.SunPo.kaku15_han,
                             box.SunPo.H_kakudo + box.SunPo.Zikukaku);
}

void WsenCompute(TcadBox& box, Tpointdbl p2)
{
    // The panel's two distances go through Grupe_Scalewari first, because WsenPair expects paper
    // distances.
    WsenPair(box.Dstart, p2, box.Grupe_Scalewari(box.SunPo.Wsen_Kan1),
             box.Grupe_Scalewari(box.SunPo.Wsen_kan2), box.Wsen_left, box.Wsen_right);
}

void WsenDrawPair(TcadBox& box, uint8_t typ)
{
    for (const TpointDblDbl* s : {&box.Wsen_left, &box.Wsen_right})
        box.SenTos(s->x1, s->y1, s->x2, s->y2, typ, box.FCanvas);
}

// Draws the preview pair in the selection colour; drawing it again wipes it.
void WsenPreview(TcadBox& box)
{
    XorPen(box, box.FSentakucol, 1);
    WsenDrawPair(box, 1);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void WsenWipePreview(TcadBox& box)
{
    // Draws only while a pair is shown, so a repeated call does not bring it back.
    if (!box.P_Switch)
        WsenPreview(box);
    box.P_Switch = true;
}

bool WsenSameAsStart(const TcadBox& box, Tpointdbl p)
{
    return std::fabs(p.x - box.Dstart.x) < 1e-4 && std::fabs(p.y - box.Dstart.y) < 1e-4;
}

} // namespace

void Wsen_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = _M_button::none;
    line_edit::DecodeButton(box, Shift);
    if (box.S_button == _M_button::none)
        return;
    const bool right = box.S_button == _M_button::R;
    Tpointdbl read{X, Y};
    if (right && !ReadPoint(box, read.x, read.y)) {
        box.S_button = _M_button::none;
        return;
    }
    const Tpointdbl p = Plus(read, box.PlacementOffset());
    if (!box.S_Switch) {
        box.Dstart = box.Dold = box.Kold = p;
    } else {
        // A pair of no length would be stored where an earlier preview was.
        const Tpointdbl end = WsenEnd(box, p);
        if (WsenSameAsStart(box, end)) {
            box.S_button = _M_button::none;
            box.Msg(QStringLiteral(u"1点目と同一です"));
            return;
        }
        // Move can still change Dold before the release; Kold keeps the pressed point for Wsen_Up.
        box.Dold = box.Kold = end;
    }
    if (right) {
        box.Msg(QStringLiteral(u"点ヒット"));
        // The mark shows the point that was read, without the placement offset contained in p.
        box.HitTen_Mark(read.x, read.y, 0);
    }
}

void Wsen_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dtwsen, X, Y)) {
        WsenWipePreview(box);
        box.S_button = _M_button::none;
        return;
    }
    if (!Shift.is(0) && !Shift.is(ssShift) && !Shift.is(ssCtrl))
        return;
    if (!box.S_Switch) {
        box.Msg(QStringLiteral(u"開始点指示    [左クリック（自由）：右クリック（点読取り）]"));
        return;
    }
    box.Msg(QStringLiteral(u"終点点指示    [左クリック（自由）：右クリック（点読取り）]"));
    // Has to come before WsenCompute, which overwrites the coordinates needed to erase the old
    // pair.
    WsenWipePreview(box);
    box.Dold = WsenEnd(box, {X, Y});
    WsenCompute(box, box.Dold);
    WsenPreview(box);
    box.P_Switch = false;
}

void Wsen_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    if (!box.S_Switch) {
        box.S_Switch = true;
        box.PostNotification(canvas_notice::DoubleLineStarted);
        return;
    }
    // An end point handed back on the start (a pick mode gives it without
    // a press here) would store a pair of no length, or a stale one.
    if (WsenSameAsStart(box, box.Kold)) {
        box.S_button = _M_button::none;
        box.Msg(QStringLiteral(u"1点目と同一です"));
        return;
    }
    WsenWipePreview(box);
    WsenCompute(box, box.Kold);
    box.S_Switch = false;
    box.S_button = _M_button::none;
    // The preview is gone and the step reset by now, so a false result drops the pair with nothing
    // stored.
    if (!line_edit::BeginDirectEdit(box))
        return;
    // Stored as two lines of the current pen, so that a redraw keeps them.
    Tdrawinp& store = *box.MyDraw1;
    // Set for the first line of the pair and cleared for the second, which joins the same undo
    // step.
    uint8_t first = 1;
    for (const TpointDblDbl* s : {&box.Wsen_left, &box.Wsen_right}) {
        PaintFukusenCopy(box, *s);
        box.SenData_cAdd(store, first, s->x1, s->y1, s->x2, s->y2);
        first = 0;
    }
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
}

void Wsen_Band(TcadBox& box)
{
    // P_Switch is not changed, although each XOR drawing toggles the pair.
    if (box.S_Switch && !box.P_Switch)
        WsenPreview(box);
}

void Wsen_esc(TcadBox& box)
{
    if (!box.S_Switch)
        return;
    if (box.FButonType == dtwsen) {
        box.S_Switch = false;
        box.S_button = _M_button::none;
        WsenWipePreview(box);
        box.FCanvas.Pen.Mode = platform::pmCopy;
    } else if (box.FButonType == dtsinko) {
        // XOR erases only what is drawn again with the same pen and line type, so this mode cannot
        // use WsenWipePreview, which draws in the selection colour with type 1.
        box.S_Switch = false;
        box.S_button = _M_button::none;
        if (!box.P_Switch) {
            XorPen(box, box.Pen_color[box.FPencol], 1);
            WsenDrawPair(box, box.FPentyp);
        }
        box.FCanvas.Pen.Mode = platform::pmCopy;
    }
}

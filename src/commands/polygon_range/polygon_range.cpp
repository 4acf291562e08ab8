/*
 * Runs the polygon entry as a small state machine on FB_Switch: _off waits for the first vertex,
 * on1 for the second, on2 for the rest. A press only stores its point and button; the release that
 * follows commits the vertex. Between clicks the move handler keeps XOR rubber edges that end at
 * Sold, and P_Switch is true while none are on the screen. Closing builds the edge records, runs
 * one marking pass over them, then paints the outline away and returns to _off.
 */
#include "commands/polygon_range/polygon_range.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/notifications.h"
#include "canvas/selection/selection.h"
#include "canvas/slots/curve_slots.h"
#include "canvas/slots/selection_slots.h"
#include "canvas/tcadbox.h"
#include "commands/curves/free_curve_builder.h"
#include "commands/polygon_range/polygon_marking.h"

#include <QString>

#include <memory>

namespace {

const QString kPrompt = QStringLiteral(
    u"範囲左ｸﾘｯｸ指示　範囲確定は3点目以降で右ｸﾘｯｸ[2点目指示の時に右ｸﾘｯｸで範囲ｷｬﾝｾﾙ　/個別選択 右ｸﾘｯｸで選択・解除]");

// Must list the same modes as RegisterPolygonRangeFamily: in a mode missing here Hanipg_Kesi
// returns early, so the outline would stay on the screen after closing.
bool IsPolygonMode(Sbuttontype mode)
{
    return mode == dtHanipg || mode == dtHanipgc || mode == dthanipgm;
}

// Matches the whole state exactly, so two buttons together, or one button with both Shift and
// Ctrl, give none. Hanipg_Up then ignores the click and no vertex is added.
_M_button ButtonOf(ShiftState Shift)
{
    switch (Shift.bits) {
    case ssLeft: return _M_button::L;
    case ssLeft | ssShift: return _M_button::SL;
    case ssLeft | ssCtrl: return _M_button::CL;
    case ssRight: return _M_button::R;
    case ssRight | ssShift: return _M_button::SR;
    case ssRight | ssCtrl: return _M_button::CR;
    default: return _M_button::none;
    }
}

// Rubber edges are drawn, and drawn again erased, in XOR on the GDI canvas
// whatever the back end: the picture on screen is kept by drawing alone.
void RubberPen(TcadBox& box)
{
    // The mode stays XOR after this call; callers set it back to pmCopy once their edges are
    // drawn.
    auto& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmXor;
    pen.Style = platform::psSolid;
    pen.Width = 1;
    pen.Color = box.XorPenColor(box.FSentakucol2);
}

// The pen that paints an outline away in the background colour.
void BackgroundPen(TcadBox& box) { canvas::SetLookPen(box, &box.FCanvas, nullptr, box.Color); }

Tpointdbl PolygonVertex(const TSupuLineobj& p, int32_t i) { return {p.Sp_X[i], p.Sp_Y[i]}; }

// One edge, clipped to the view, solid, with the pen as it is.
void Edge(TcadBox& box, Tpointdbl a, Tpointdbl b)
{
    box.SenTos(a.x, a.y, b.x, b.y, 1, box.FCanvas);
}

// The fixed edges vertex 1 -> 2 -> ... -> kazu.
void FixedEdges(TcadBox& box, const TSupuLineobj& p)
{
    for (int32_t i = 1; i < p.kazu; ++i)
        Edge(box, PolygonVertex(p, i), PolygonVertex(p, i + 1));
}

// The rubber edges to `to`: from the last vertex and, from two vertices on,
// the closing one from the first.
void RubberEdges(TcadBox& box, const TSupuLineobj& p, Tpointdbl to)
{
    if (p.kazu < 1)
        return;
    Edge(box, PolygonVertex(p, p.kazu), to);
    if (p.kazu > 1)
        Edge(box, PolygonVertex(p, 1), to);
}

bool EnteringPolygon(const TcadBox& box)
{
    return box.FB_Switch == _Bswitch::on1 || box.FB_Switch == _Bswitch::on2;
}

// Called from on2, where two vertices already exist, so the point added here makes at least three,
// and TakakuKeisan then yields at least four records. It has to run before the marking pass, which
// reads those records and not the vertices.
void ClosePolygon(TcadBox& box, TSupuLineobj& polygon)
{
    polygon.Add(box.Dold.x, box.Dold.y);
    if (!box.Ring_NaiGai) {
        box.Ring_Draw();
        box.Ring_Switch = true;
    }
    polygon.TakakuKeisan();
    // T_button is still the button of the first vertex, since only a press in _off sets it. Shift
    // with the left button there asks for partial inclusion, whatever buttons the later vertices
    // used.
    const bool partial = box.T_button == _M_button::SL || box.Fbubunhan;
    if (box.FpgHani_Han)
        Hanipg_Kaijo(box, partial);
    else
        Hanipg_Sentaku(box, partial);
    // Comes after the marking pass because it empties the polygon, edge records included.
    Hanipg_Kesi(box);
    box.FB_Switch = _Bswitch::_off;
    box.PostNotification(canvas_notice::RangeChosen);
}

} // namespace

// Each phase stores its press in its own field, Dstart, then Kold, then Dold, and Hanipg_Up reads
// the same field back. The vertex is therefore where the button went down, even if the pointer has
// moved by the release.
void Hanipg_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = ButtonOf(Shift);
    const Tpointdbl p{X, Y};
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        box.Dstart = box.Dold = box.Kold = box.Sold = p;
        box.T_button = box.S_button;
        box.Hit_Switch = true;
        return;
    case _Bswitch::on1:
        box.Kold = p;
        box.Hit_Switch = true;
        return;
    case _Bswitch::on2:
        box.Dold = p;
        box.Hit_Switch = true;
        return;
    default:
        return;
    }
}

void Hanipg_Band(TcadBox& box)
{
    TSupuLineobj* polygon = SupuLine(box);
    if (!EnteringPolygon(box) || box.P_Switch || !polygon)
        return;
    RubberPen(box);
    RubberEdges(box, *polygon, box.Sold);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void Hanipg_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    TSupuLineobj* polygon = SupuLine(box);
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        // Takes the rubber edges off by drawing them a second time. P_Switch may only be set
        // afterwards, because Hanipg_Band draws nothing while it is true.
        Hanipg_Band(box);
        box.S_button = _M_button::none;
        box.P_Switch = true;
        box.Hit_Switch = false;
        return;
    }
    // The rubber edges follow the pointer only with no button held; Shift or Ctrl alone does not
    // stop them.
    if (Shift.bits != 0 && Shift.bits != ssShift && Shift.bits != ssCtrl)
        return;
    if (box.FB_Switch == _Bswitch::_off) {
        box.Msg(kPrompt);
        return;
    }
    if (!EnteringPolygon(box) || !polygon)
        return;
    RubberPen(box);
    // Erases the old edges by repeating them to the same Sold. With P_Switch true there are none,
    // and XOR would draw stray ones instead.
    if (!box.P_Switch)
        RubberEdges(box, *polygon, box.Sold);
    RubberEdges(box, *polygon, {X, Y});
    box.FCanvas.Pen.Mode = platform::pmCopy;
    // Remembered as the end of the edges now on the screen; the next erase must use exactly this
    // point.
    box.Sold = {X, Y};
    box.P_Switch = false;
    box.Msg(kPrompt);
}

void Hanipg_Up(TcadBox& box, ShiftState, double, double)
{
    const _M_button pressed = box.S_button;
    TSupuLineobj* polygon = SupuLine(box);
    if (pressed == _M_button::none || !polygon)
        return;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        // Only a plain right click picks a single figure. With Shift or Ctrl the right button
        // starts a polygon like the left one.
        if (pressed == _M_button::R) {
            if (box.services.selection().HaniSentaku_Hit(box, box.DelsenNo, true, box.Dstart.x,
                                             box.Dstart.y)) {
                box.FB_Switch = _Bswitch::_off;
                box.PostNotification(canvas_notice::SwitchOrMemberOrPolygonStep);
            }
            return;
        }
        box.FB_Switch = _Bswitch::on1;
        polygon->Cls();
        polygon->Add(box.Dstart.x, box.Dstart.y);
        return;
    case _Bswitch::on1:
        // The second vertex decides the rule: a plain left click marks, any
        // other button clears marks.
        box.FpgHani_Han = pressed != _M_button::L;
        box.FB_Switch = _Bswitch::on2;
        polygon->Add(box.Kold.x, box.Kold.y);
        // Takes the rubber edge off; the next move's erase of the closing
        // edge leaves this segment as the first fixed edge.
        RubberPen(box);
        Edge(box, PolygonVertex(*polygon, 1), box.Kold);
        box.FCanvas.Pen.Mode = platform::pmCopy;
        box.PostNotification(canvas_notice::SwitchOrMemberOrPolygonStep);
        return;
    case _Bswitch::on2:
        // Only a plain right click closes; any other recognised button adds a vertex. After vertex
        // 3 is added, the next move's erase redraws 3 to Sold and 1 to Sold, so the old rubber
        // edge from 2 to Sold stays as the fixed edge 2-3.
        if (pressed == _M_button::R)
            ClosePolygon(box, *polygon);
        else
            polygon->Add(box.Dold.x, box.Dold.y);
        return;
    default:
        return;
    }
}

void Hanipg_Kesi(TcadBox& box)
{
    TSupuLineobj* polygon = SupuLine(box);
    if (!IsPolygonMode(box.FButonType) || !polygon)
        return;
    polygon->TakakuKeisan();
    BackgroundPen(box);
    if (polygon->kazu >= 1) {
        FixedEdges(box, *polygon);
        Edge(box, PolygonVertex(*polygon, 1), box.Sold);
    }
    box.FB_Switch = _Bswitch::_off;
    // Last, since the edges above are drawn from these vertices.
    polygon->Cls();
}

void RegisterPolygonRangeFamily(CommandRegistry& registry, CanvasServices& /*services*/)
{
    for (Sbuttontype mode : {dtHanipg, dtHanipgc, dthanipgm}) {
        registry.setHandlers(mode, {Hanipg_Down, Hanipg_Move, Hanipg_Up});
        registry.setModeBand(mode, Hanipg_Band);
    }
}

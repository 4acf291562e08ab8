/*
 * Makes a circle from three clicks, either through the points, inscribed in their triangle, or
 * touching picked figures. A press stores its point in Dstart, Kold or Dold according to
 * FB_Switch; the release moves FB_Switch on, and the third one adds the circle. While the third
 * point is sought, each move erases and redraws a rubber circle in the XOR pen, with its shape
 * held in SunPo and P_Switch true while none is on the screen. The first two modes share one set
 * of handlers driven by a ThreePointCircleMode, while the touching mode finds its picked figures
 * again by index and serial before each computation.
 */
#include "commands/tangent_polygon/tangent_circle_commands.h"

#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/circle/circle_geometry.h"
#include "commands/draw/point_input.h"
#include "commands/line_edit/line_pick.h"
#include "commands/tangent_polygon/inscribed_circle.h"
#include "commands/tangent_polygon/tangent_circle.h"
#include "commands/tangent_polygon/tangent_point_input.h"

#include <QString>

#include <cmath>

namespace {

// What sets the three-point circle modes apart.
struct ThreePointCircleMode {
    Sbuttontype mode;
    // Whether a read point counts as one given before: the first point, and
    // in the third step the second too.
    bool (*same)(Tpointdbl p, Tpointdbl ref, bool second);
    // The circle of the three points; false when they give none.
    bool (*circle)(Tpointdbl p1, Tpointdbl p2, Tpointdbl p3, Tpointdbl& centre, double& r);
    // Whether a move taken by the drag-direction menu erases the rubber circle.
    bool eraseOnDragMenu;
};

// The circle through the points: the first point is the same within 1e-5
// across and 1e-4 up and down, the second within 1e-5 both ways.
bool ThroughSamePoint(Tpointdbl p, Tpointdbl ref, bool second)
{
    // A read point 5e-5 above the first point counts as the same one, but 5e-5 above the second it
    // does not, because the limit there is 1e-5.
    return std::fabs(p.x - ref.x) < 1e-5 && std::fabs(p.y - ref.y) < (second ? 1e-5 : 1e-4);
}

// The inscribed circle: the same point within 1e-4 both ways.
bool InscribedSamePoint(Tpointdbl p, Tpointdbl ref, bool)
{
    return std::fabs(p.x - ref.x) < 1e-4 && std::fabs(p.y - ref.y) < 1e-4;
}

// A circle of radius 0 (three points on a line, the second between) would
// be an invisible figure: it counts as none.
bool InscribedCircleOf(Tpointdbl p1, Tpointdbl p2, Tpointdbl p3, Tpointdbl& centre, double& r)
{
    TEnSeSantenobj obj(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    obj.Keisan();
    if (!obj.EnHan || obj.EnData().r == 0)
        return false;
    centre = {obj.EnData().ex1, obj.EnData().ey1};
    r = obj.EnData().r;
    return true;
}

constexpr ThreePointCircleMode kThroughThree{dtEnSeSen3ten, ThroughSamePoint, En3ten_Keisan, false};
constexpr ThreePointCircleMode kInscribed{dtEnSeSen3tenN, InscribedSamePoint, InscribedCircleOf,
                                          true};

// The circle held in SunPo, full, in the current line type with the pen set.
void DrawHeldCircle(TcadBox& box)
{
    box.Arcd2(box.SunPo.Enc_za.x, box.SunPo.Enc_za.y, box.SunPo.En_r, 1, 0, 0, 0, box.FPentyp,
              box.FCanvas);
}

// Erases by drawing the circle in SunPo a second time, so it has to run before SunPo gets a new
// circle. The XOR pen stays set: the caller either draws the next rubber circle with it or puts
// pmCopy back.
void EraseRubberCircle(TcadBox& box)
{
    XorPen(box, box.Pen_color[box.FPencol], 1);
    if (!box.P_Switch)
        DrawHeldCircle(box);
    box.P_Switch = true;
}

bool HoldCircle(TcadBox& box, const ThreePointCircleMode& m, Tpointdbl p3)
{
    Tpointdbl c{};
    double r = 0;
    // On failure SunPo keeps the circle it had, and the caller must neither draw nor add anything.
    if (!m.circle(box.Dstart, box.Kold, p3, c, r))
        return false;
    box.SunPo.Enc_za = c;
    box.SunPo.En_r = r;
    return true;
}

void ThreePointDown(TcadBox& box, const ThreePointCircleMode& m, ShiftState Shift, double X,
                    double Y)
{
    DecodeTangentButton(box, Shift);
    Tpointdbl p{X, Y};
    if (box.S_button == _M_button::R) {
        double x = X, y = Y;
        if (!ReadTangentPoint(box, x, y))
            return;
        p = {x, y};
        // At the first step there is nothing to compare with; at the second the point is held
        // against Dstart, at the third against Dstart and Kold.
        const bool same =
            (box.FB_Switch != _Bswitch::_off && m.same(p, box.Dstart, false)) ||
            (box.FB_Switch == _Bswitch::on2 && m.same(p, box.Kold, true));
        if (same) {
            // With the button cleared, ThreePointUp ignores the release, so the step stays and the
            // same point can be given again.
            box.S_button = _M_button::none;
            box.services.prompt().Gamen_Msg(box, QStringLiteral(u"同一点"), false);
            return;
        }
    } else if (box.S_button != _M_button::L) {
        return;
    }
    switch (box.FB_Switch) {
    // The first press fills all three points, so nothing from an earlier circle is left in Kold or
    // Dold.
    case _Bswitch::_off: box.Dstart = box.Kold = box.Dold = p; break;
    case _Bswitch::on1: box.Kold = p; break;
    case _Bswitch::on2: box.Dold = p; break;
    default: return;
    }
    if (box.S_button == _M_button::R)
        box.HitTen_Mark(p.x, p.y, 0);
}

void ThreePointMove(TcadBox& box, const ThreePointCircleMode& m, ShiftState Shift, double X,
                    double Y)
{
    if (box.DragMenu_Check(Shift, m.mode, X, Y)) {
        if (m.eraseOnDragMenu && box.FB_Switch == _Bswitch::on2) {
            EraseRubberCircle(box);
            box.FCanvas.Pen.Mode = platform::pmCopy;
        }
        // The menu took this move, so the release that follows must not count as a click.
        box.S_button = _M_button::none;
        return;
    }
    if (box.FB_Switch == _Bswitch::_off) {
        box.Msg(QStringLiteral(u"1点目指示    [左クリック（自由）：右クリック（点読取り）]"));
        return;
    }
    if (box.FB_Switch == _Bswitch::on1) {
        box.Msg(QStringLiteral(u"2点目指示    [左クリック（自由）：右クリック（点読取り）]"));
        return;
    }
    if (box.FB_Switch != _Bswitch::on2)
        return;
    // The erase comes first because HoldCircle overwrites the circle that the erase has to repeat.
    EraseRubberCircle(box);
    // Points that give no circle, three in a line for instance, leave P_Switch true, so the next
    // move has nothing to erase.
    if (HoldCircle(box, m, {X, Y})) {
        DrawHeldCircle(box);
        box.P_Switch = false;
    }
    box.Dold = {X, Y};
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.Msg(QStringLiteral(u"3点目指示    [左クリック：（自由）  右クリック：（点読取り）]"));
}

void ThreePointUp(TcadBox& box, const ThreePointCircleMode& m)
{
    if (box.S_button == _M_button::none)
        return;
    if (box.FB_Switch == _Bswitch::_off) {
        box.FB_Switch = _Bswitch::on1;
        return;
    }
    if (box.FB_Switch == _Bswitch::on1) {
        box.FB_Switch = _Bswitch::on2;
        // No rubber circle has been drawn yet; without this the first move would draw an old one
        // while trying to erase it.
        box.P_Switch = true;
        return;
    }
    if (box.FB_Switch != _Bswitch::on2)
        return;
    EraseRubberCircle(box);
    box.FCanvas.Pen.Mode = platform::pmCopy;
    // The final circle is computed anew from Dold instead of reusing the last rubber circle. If
    // there is none, nothing is added, but the command still goes back to its first step.
    if (HoldCircle(box, m, box.Dold)) {
        CopyPen(box, box.Pen_color[box.FPencol]);
        DrawHeldCircle(box);
        box.EnData_Add(*box.MyDraw1, box.SunPo.Enc_za.x, box.SunPo.Enc_za.y, box.SunPo.En_r, 1,
                       0, 0, 0);
    }
    // The rubber circle went before the commit: nothing is left to erase.
    box.P_Switch = true;
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
}

// ---- Touching three figures ----

// The radius setting on paper; a write group of no scale gives 1.
double TouchingRadius(const TcadBox& box)
{
    // A setting of 500 at scale 50 gives 10. A setting of 0 gives 0, which TEnSeSanSenobj takes as
    // no fixed radius.
    const double scale = box.FGrupe_Scale[box.FWriteGrupe_No];
    return std::fabs(scale) <= 1e-7 ? 1.0 : box.SunPo.EnSets_r / scale;
}

// The figure an element names: null for a point (index below 0). False when
// a picked figure has gone since (its index names another one now).
bool TouchingFigure(TcadBox& box, int32_t index, FigureSerial serial, const Rdata*& figure)
{
    figure = nullptr;
    // Points read with the right button are stored as -100. They succeed with a null figure, which
    // the solver treats as a plain point at the pick position.
    if (index < 0)
        return true;
    figure = StillPicked(box, index, serial);
    return figure != nullptr;
}

// Does not touch the screen or P_Switch: the rubber circle must be erased before this is called.
void TouchingRestart(TcadBox& box)
{
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
}

// Picks the figure of an element at `at`; -100 and "図形がありません" when
// there is none.
bool PickTouchingFigure(TcadBox& box, Tpointdbl at, int32_t& No, FigureSerial& serial)
{
    No = SenEn_Hit(box, at.x, at.y);
    if (No >= 0) {
        // The serial is taken together with the index, so that StillPicked can later tell this
        // figure from another that has come to the same index.
        serial = box.MyDraw1->Fdata.serial(static_cast<size_t>(No));
        return true;
    }
    No = -100;
    box.Msg(QStringLiteral(u"図形がありません"));
    box.S_button = _M_button::none;
    return false;
}

// Finishes the touching mode with the third figure, or with null when Dold itself is the third
// point. Whether or not a circle results, the rubber circle is gone and the command is back at its
// first step afterwards.
void TouchingCommit(TcadBox& box, const Rdata* third)
{
    EraseRubberCircle(box);
    box.FCanvas.Pen.Mode = platform::pmCopy;
    const Rdata *f1, *f2;
    // Both figures are looked up again here, since either may have been deleted since its click;
    // then nothing is computed or added.
    if (TouchingFigure(box, box.DelsenNo, box.DelsenSerial, f1) &&
        TouchingFigure(box, box.DelsenNo2, box.DelsenSerial2, f2)) {
        TEnSeSanSenobj obj(f1, f2, third, box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y,
                           box.Dold.x, box.Dold.y, TouchingRadius(box));
        obj.Keisan_up();
        // An iteration that settles on nothing leaves radius 0: no figure.
        if (obj.EnData().r > 0) {
            box.SunPo.Enc_za = {obj.EnData().ex1, obj.EnData().ey1};
            box.SunPo.En_r = obj.EnData().r;
            CopyPen(box, box.Pen_color[box.FPencol]);
            DrawHeldCircle(box);
            box.EnData_Add(*box.MyDraw1, box.SunPo.Enc_za.x, box.SunPo.Enc_za.y,
                           box.SunPo.En_r, 1, 0, 0, 0);
        }
    }
    box.P_Switch = true;
    box.SunPo.En_r = 0;
    TouchingRestart(box);
}

} // namespace

// Because of the XOR pen, this removes the circle from a screen that shows it and brings it back
// on one just repainted. P_Switch is not changed, so the caller has to see that the circle is
// visible again in the end.
void RubberCircle_Band(TcadBox& box)
{
    if (box.FB_Switch != _Bswitch::on2 || box.P_Switch)
        return;
    XorPen(box, box.Pen_color[box.FPencol], 1);
    DrawHeldCircle(box);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void EnSeSen3sen_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    DecodeTangentButton(box, Shift);
    // The current step decides which point this press fills; in a step outside these three the
    // press is ignored.
    Tpointdbl* field = box.FB_Switch == _Bswitch::_off ? &box.Dstart
                       : box.FB_Switch == _Bswitch::on1 ? &box.Kold
                       : box.FB_Switch == _Bswitch::on2 ? &box.Dold
                                                        : nullptr;
    if (!field)
        return;
    // A left press keeps the bare cursor position, because the figure under it is only looked for
    // on release.
    if (box.S_button == _M_button::L) {
        *field = {X, Y};
        return;
    }
    if (box.S_button != _M_button::R)
        return;
    double x = X, y = Y;
    if (!ReadTangentPoint(box, x, y))
        return;
    const Tpointdbl p{x, y};
    if ((box.FB_Switch != _Bswitch::_off && InscribedSamePoint(p, box.Dstart, false)) ||
        (box.FB_Switch == _Bswitch::on2 && InscribedSamePoint(p, box.Kold, true))) {
        // Clearing the button makes the release do nothing, so the step waits for another point.
        box.S_button = _M_button::none;
        box.services.prompt().Gamen_Msg(box, QStringLiteral(u"同一点"), false);
        return;
    }
    *field = p;
    box.services.prompt().Gamen_Msg(box, QStringLiteral(u"点ﾋｯﾄ"), false);
    box.HitTen_Mark(x, y, 0);
}

void EnSeSen3sen_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dtEnSeSen3sen, X, Y)) {
        if (box.FB_Switch == _Bswitch::on2) {
            EraseRubberCircle(box);
            box.FCanvas.Pen.Mode = platform::pmCopy;
        }
        box.S_button = _M_button::none;
        box.P_Switch = true;
        return;
    }
    if (box.FB_Switch == _Bswitch::_off) {
        box.Msg(QStringLiteral(u"[1]　線、円、点指示  [左クリック（線、円読取り）：右クリック（点読取り）]"));
        return;
    }
    if (box.FB_Switch == _Bswitch::on1) {
        box.Msg(QStringLiteral(u"[2]　線、円、点指示  [左クリック（線、円読取り）：右クリック（点読取り）]"));
        return;
    }
    if (box.FB_Switch != _Bswitch::on2)
        return;
    EraseRubberCircle(box);
    const Rdata *f1, *f2;
    // The figures are fetched by index and serial on every move, so no record pointer is kept from
    // one event to the next.
    if (!TouchingFigure(box, box.DelsenNo, box.DelsenSerial, f1) ||
        !TouchingFigure(box, box.DelsenNo2, box.DelsenSerial2, f2)) {
        // A picked figure went away: the command starts again.
        box.FCanvas.Pen.Mode = platform::pmCopy;
        TouchingRestart(box);
        return;
    }
    // The null third record makes the cursor a plain point, so the preview passes through it, or
    // with a fixed radius uses it to choose among the candidates.
    TEnSeSanSenobj obj(f1, f2, nullptr, box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y, X, Y,
                       TouchingRadius(box));
    obj.Keisan();
    // If the iteration does not settle, this is centre (0, 0) with radius 0. It is held and
    // flagged like any other circle, so that the next erase repeats exactly what was drawn.
    box.SunPo.Enc_za = {obj.EnData().ex1, obj.EnData().ey1};
    box.SunPo.En_r = obj.EnData().r;
    DrawHeldCircle(box);
    box.P_Switch = false;
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.Msg(QStringLiteral(u"[3]　線、円、点指示  [左クリック（線、円読取り）：右クリック（点読取り）]"));
}

void EnSeSen3sen_Up(TcadBox& box, ShiftState, double, double)
{
    // Copied because PickTouchingFigure may clear S_button along the way.
    const _M_button b = box.S_button;
    if (b == _M_button::none)
        return;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        if (b == _M_button::R) {
            // A right click gave a point, not a figure; the negative index is what TouchingFigure
            // reads as a point.
            box.DelsenNo = -100;
            box.FB_Switch = _Bswitch::on1;
            box.S_button = _M_button::none;
        } else if (PickTouchingFigure(box, box.Dstart, box.DelsenNo, box.DelsenSerial)) {
            box.FB_Switch = _Bswitch::on1;
        }
        return;
    case _Bswitch::on1:
        if (b == _M_button::R) {
            box.DelsenNo2 = -100;
            box.S_button = _M_button::none;
        } else if (!PickTouchingFigure(box, box.Kold, box.DelsenNo2, box.DelsenSerial2)) {
            // A miss on the second figure drops the first as well: the user starts over from step
            // one.
            box.FB_Switch = _Bswitch::_off;
            return;
        }
        box.FB_Switch = _Bswitch::on2;
        box.P_Switch = true;
        return;
    case _Bswitch::on2: {
        box.DelsenNo3 = -100;
        // With a fixed radius the third click only chooses between candidates, and a right click
        // gives a point, so in both cases no figure is looked for.
        if (box.SunPo.EnSets_r > 0 || b == _M_button::R) {
            TouchingCommit(box, nullptr);
            return;
        }
        const int32_t no = SenEn_Hit(box, box.Dold.x, box.Dold.y);
        if (no < 0) {
            // The rubber circle stays; the user clicks the third figure again.
            box.Msg(QStringLiteral(u"図形がありません"));
            return;
        }
        box.DelsenNo3 = no;
        // A copy of the record, so the pointer handed to TouchingCommit does not reach into the
        // figure store, which grows when the circle is added.
        const Rdata third = box.MyDraw1->Fdata[static_cast<size_t>(no)];
        TouchingCommit(box, &third);
        return;
    }
    default: return;
    }
}

void EnSeSen3ten_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    ThreePointDown(box, kThroughThree, Shift, X, Y);
}
void EnSeSen3ten_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    ThreePointMove(box, kThroughThree, Shift, X, Y);
}
// The release position is not used: the points come from the fields of the box.
void EnSeSen3ten_Up(TcadBox& box, ShiftState, double, double) { ThreePointUp(box, kThroughThree); }

void EnSeSen3tenN_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    ThreePointDown(box, kInscribed, Shift, X, Y);
}
void EnSeSen3tenN_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    ThreePointMove(box, kInscribed, Shift, X, Y);
}
void EnSeSen3tenN_Up(TcadBox& box, ShiftState, double, double) { ThreePointUp(box, kInscribed); }

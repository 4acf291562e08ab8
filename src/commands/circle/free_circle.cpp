/*
 * Places a circle or tilted ellipse from two clicks. Down stores the point of the running step and
 * Up moves the step on: S_Switch is false while the centre is awaited, true while the radius point
 * is. In between, Move keeps an XOR rubber circle, P_Switch true standing for none on the screen.
 * The HHEn_ fields remember how the rubber was drawn, since only an identical second drawing takes
 * it away.
 */
#include "commands/circle/free_circle.h"

#include "canvas/slots/prompt_slots.h"
#include "commands/circle/circle_cancel.h"
#include "commands/circle/circle_geometry.h"
#include "commands/circle/circle_point_input.h"
#include "commands/draw/point_input.h"

#include <QString>

double FreeCircleRadius(const TcadBox& box, double d, Tpointdbl towards, double henpei, double katamuki)
{
    // The factor depends on the direction to `towards`, so a distance must stay paired with its
    // point. HHEn_r holds the plain distance, 5 for centre (0, 0) and cursor (3, 4), and is
    // converted again at each drawing.
    return d * EllipseRadiusFactor(box.Dstart.x, box.Dstart.y, towards.x, towards.y, henpei, katamuki);
}

namespace {

void FreeCircleArc(TcadBox& box, double r, double henpei, double katamuki, uint8_t typ)
{
    box.Arcd2(box.Dstart.x, box.Dstart.y, r, henpei, box.SunPo.En_f_kaku, box.SunPo.En_e_kaku, katamuki, typ,
              box.FCanvas);
}

// The rubber circle now on the screen, drawn once more.
void FreeCircleEraseShown(TcadBox& box)
{
    // Shape and line type come from the HHEn_ copies, not the panel: a flattening changed since
    // the last move would otherwise leave the old rubber behind.
    FreeCircleArc(box, FreeCircleRadius(box, box.HHEn_r, box.Dold, box.HHEn_henpei, box.HHEn_katamuki),
                  box.HHEn_henpei, box.HHEn_katamuki, box.HHEn_typ);
}

bool FreeCircleNoButton(ShiftState Shift)
{
    return Shift.empty() || Shift.is(ssShift) || Shift.is(ssCtrl);
}

} // namespace

void EnFree_Band(TcadBox& box)
{
    if (!box.S_Switch || box.P_Switch)
        return;
    CircleXorPen(box, box.HHEn_col);
    FreeCircleEraseShown(box);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void EnFree_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    const _M_button b = DrawButton(Shift);
    box.S_button = b;
    if (b == _M_button::none)
        return;
    const Tpointdbl o = box.PlacementOffset();
    if (b == _M_button::L) {
        if (!box.S_Switch) {
            box.Dstart = box.Dold = box.Kold = Plus({X, Y}, o);
            return;
        }
        // A radius point on the centre would add an invisible figure.
        if (OnStoredPoint(Plus({X, Y}, o), box.Dstart)) {
            // With no button recorded the coming Up returns at once, so the radius step stays open
            // for another click.
            box.S_button = _M_button::none;
            box.Gamen_Msg(QStringLiteral("1点目と同一です"), false);
            return;
        }
        box.Dold = box.Kold = Plus({X, Y}, o);
        return;
    }
    double x = X, y = Y;
    // Up erases the rubber towards Kold, so Kold keeps the cursor position here while Dold takes
    // the point read.
    if (box.S_Switch)
        box.Kold = {X, Y};
    if (!ReadPoint(box, x, y)) {
        box.S_button = _M_button::none;
        return;
    }
    if (!box.S_Switch) {
        box.Dstart = box.Dold = box.Kold = Plus({x, y}, o);
    } else {
        if (OnStoredPoint(Plus({x, y}, o), box.Dstart)) {
            box.S_button = _M_button::none;
            box.Gamen_Msg(QStringLiteral("1点目と同一です"), false);
            return;
        }
        box.Dold = Plus({x, y}, o);
    }
    box.HitTen_Mark(x, y, 0);
}

void EnFree_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dtEnFree, X, Y)) {
        CircleXorPen(box, box.FPencol);
        if (!box.P_Switch && box.S_Switch)
            FreeCircleEraseShown(box);
        box.FCanvas.Pen.Mode = platform::pmCopy;
        // Makes Up ignore the release that follows.
        box.S_button = _M_button::none;
        box.P_Switch = true;
        return;
    }
    if (!FreeCircleNoButton(Shift))
        return;
    if (!box.S_Switch) {
        box.Msg(QStringLiteral("円中心点指示    [左クリック：（自由）  右クリック：（点読取り）]"));
        return;
    }
    // The old rubber goes first, in its own colour, before the HHEn_ fields are overwritten below.
    // Dold is still the last cursor position, or the centre right after the first click.
    CircleXorPen(box, box.HHEn_col);
    box.HHEn_r = PointDistance(box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y);
    if (!box.P_Switch)
        FreeCircleEraseShown(box);
    CircleXorPen(box, box.FPencol);
    const double d = PointDistance(box.Dstart.x, box.Dstart.y, X, Y);
    box.HHEn_r = d;
    FreeCircleArc(box, FreeCircleRadius(box, d, {X, Y}, box.SunPo.En_henpei, box.SunPo.En_katamuki),
                  box.SunPo.En_henpei, box.SunPo.En_katamuki, box.FPentyp);
    box.Dold = {X, Y};
    box.HHEn_henpei = box.SunPo.En_henpei;
    box.HHEn_katamuki = box.SunPo.En_katamuki;
    box.HHEn_typ = box.FPentyp;
    box.HHEn_col = box.FPencol;
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.P_Switch = false;
    box.Msg(QStringLiteral("円半径点指示    [左クリック：（自由）  右クリック：（点読取り）]"));
}

void EnFree_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    // The first release only opens the radius step; were S_Switch set in Down, this same release
    // would commit a figure of distance 0.
    if (!box.S_Switch) {
        box.S_Switch = true;
        return;
    }
    // Only a rubber circle still on the screen is erased: after a repaint
    // the erase would draw a stray circle that stays.
    if (!box.P_Switch) {
        CircleXorPen(box, box.FPencol);
        FreeCircleArc(box,
                      FreeCircleRadius(box, box.HHEn_r, box.Kold, box.SunPo.En_henpei, box.SunPo.En_katamuki),
                      box.SunPo.En_henpei, box.SunPo.En_katamuki, box.FPentyp);
    }
    CircleCopyPen(box);
    // Measured afresh from Dold, which may be a read point away from the cursor position that
    // HHEn_r belongs to.
    const double R = FreeCircleRadius(box, PointDistance(box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y),
                                      box.Dold, box.SunPo.En_henpei, box.SunPo.En_katamuki);
    FreeCircleArc(box, R, box.SunPo.En_henpei, box.SunPo.En_katamuki, box.FPentyp);
    box.EnData_Add(*box.MyDraw1, box.Dstart.x, box.Dstart.y, R, box.SunPo.En_henpei, box.SunPo.En_f_kaku,
                   box.SunPo.En_e_kaku, box.SunPo.En_katamuki);
    box.S_Switch = false;
    box.S_button = _M_button::none;
    // The rubber circle went with the commit.
    box.P_Switch = true;
}

void EnFree_PickHandBack(TcadBox& box, double x, double y)
{
    if (!box.S_Switch) {
        box.Dstart = box.Dold = {x, y};
        box.S_Switch = true;
        return;
    }
    // The rubber circle goes here, so the commit must not erase it again.
    En_Saisakuga(box);
    box.P_Switch = true;
    box.Kold = box.Dold = {x, y};
    // Up does nothing without a recorded button, so a left press is set to reach its commit.
    box.S_button = _M_button::L;
    box.S_Switch = true;
    EnFree_Up(box, 0, x, y);
}

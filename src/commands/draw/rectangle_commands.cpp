/*
 * Turns presses, moves and releases into rectangles for three modes. A press stores points in
 * Dstart, Dold and Kold, a move shows an XOR band, and a release draws with the copy pen and adds
 * the figure to the drawing. The two-corner modes need two clicks, S_Switch telling that the first
 * corner is fixed; the fixed-size mode needs one. An XOR band goes only when drawn again with the
 * same points, pen and angle, so it is erased before the values it was drawn from are overwritten.
 */
#include "commands/draw/rectangle_commands.h"

#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/selection_slots.h"
#include "canvas/tcadbox.h"
#include "commands/draw/point_input.h"
#include "kernel/geometry/points.h"
#include "snap/snap_point.h"

#include <QString>

#include <cmath>

namespace {

// The fixed-size rectangle reads a point on a figure with Shift+right.
_M_button PlaceButton(ShiftState Shift)
{
    // Tested before DrawButton so that Shift+right keeps its own button value and reaches the
    // figure read in Boxsunpo_Down.
    if (Shift.is(ssRight | ssShift))
        return _M_button::SR;
    return DrawButton(Shift);
}

bool NoButtonHeld(ShiftState Shift) { return Shift.empty() || Shift.is(ssShift) || Shift.is(ssCtrl); }

// Bands, commits and Boxsunpo_Keisan take their angle from here, so a rectangle lands turned as
// its band showed it unless the panel changed in between.
double RectangleAngle(const TcadBox& box) { return AngleNormalize(box.SunPo.H_kakudo + box.SunPo.Zikukaku); }

void BackToCopy(TcadBox& box) { box.FCanvas.Pen.Mode = platform::pmCopy; }

// ---- dtBox ----

void BoxXorPen(TcadBox& box) { XorPen(box, box.FSentakucol, box.FPenwidth); }

// Calling this twice with the same corner leaves the screen as it was; Dstart, FSentakucol and
// FPenwidth must not change between the two calls.
void BoxBand(TcadBox& box, Tpointdbl corner)
{
    BoxXorPen(box);
    box.Rectangled(box.Dstart.x, box.Dstart.y, corner.x, corner.y);
}

// ---- dtBoxSen ----

void BoxSenBand(TcadBox& box, Tpointdbl corner)
{
    XorPen(box, box.Pen_color[box.FPencol], 1);
    box.BoxSenTod2(box.Dstart.x, box.Dstart.y, corner.x, corner.y, RectangleAngle(box), box.FCanvas);
}

// ---- dtBoxsunpo ----

// The corners of Boxsunpo_Keisan at paper size.
void FixedCorners(TcadBox& box, Tpointdbl& c1, Tpointdbl& c2)
{
    // The panel works in real size, so the corners are recomputed and then scaled for the group.
    // H_D1 and H_D2 themselves stay unscaled, and repeated calls do not scale twice.
    Boxsunpo_Keisan(box);
    c1 = {box.Grupe_Scalewari(box.SunPo.H_D1.x), box.Grupe_Scalewari(box.SunPo.H_D1.y)};
    c2 = {box.Grupe_Scalewari(box.SunPo.H_D2.x), box.Grupe_Scalewari(box.SunPo.H_D2.y)};
}

} // namespace

// ---- dtBox ----

void Box_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = DrawButton(Shift);
    if (box.S_button == _M_button::L) {
        // The first press sets all three points. The second leaves Dstart alone, since it is the
        // corner already fixed.
        if (!box.S_Switch)
            box.Dstart = box.Dold = box.Kold = {X, Y};
        else
            box.Dold = box.Kold = {X, Y};
        return;
    }
    if (box.S_button != _M_button::R)
        return;
    double x = X, y = Y;
    // Kept before the read changes x and y: the band stands at the cursor, not at the point read.
    // With the band at (10, 5) and a read of (12, 6), Kold (10, 5) erases and Dold (12, 6) is
    // committed.
    if (box.S_Switch)
        box.Kold = {X, Y};
    // Clearing the button makes Box_Up ignore the release, so a missed read keeps the current step
    // and any first corner.
    if (!ReadPoint(box, x, y)) {
        box.S_button = _M_button::none;
        return;
    }
    if (!box.S_Switch)
        box.Dstart = box.Dold = box.Kold = {x, y};
    else
        box.Dold = {x, y};
    box.HitTen_Mark(x, y, 0);
}

void Box_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dtBox, X, Y)) {
        box.S_button = _M_button::none;
        return;
    }
    if (!NoButtonHeld(Shift) || !box.S_Switch)
        return;
    // The old band has to go before Dold takes the new cursor position, or its corner would be
    // lost.
    if (!box.P_Switch)
        BoxBand(box, box.Dold);
    box.P_Switch = false;
    box.Dold = {X, Y};
    BoxBand(box, box.Dold);
    BackToCopy(box);
}

void Box_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    // The release of the first click only fixes the first corner; the release of the second passes
    // on to the commit.
    if (!box.S_Switch) {
        box.S_Switch = true;
        return;
    }
    // Erased at Kold, the cursor of the press, because Dold may by now hold a point read
    // elsewhere.
    if (!box.P_Switch)
        BoxBand(box, box.Kold);
    CopyPen(box, box.Pen_color[box.FPencol], box.FPenwidth);
    box.Rectangled(box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y);
    box.FCanvas.Pen.Width = 1;
    box.Box_Add(*box.MyDraw1, box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y);
    box.S_Switch = false;
    // The band went with the commit; the next move draws afresh.
    box.P_Switch = true;
}

// ---- dtBoxSen ----

void BoxSen_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = DrawButton(Shift);
    double x = X, y = Y;
    if (box.S_button == _M_button::R) {
        if (!ReadPoint(box, x, y)) {
            box.S_button = _M_button::none;
            return;
        }
        box.HitTen_Mark(x, y, 0);
    } else if (box.S_button != _M_button::L) {
        return;
    }
    const Tpointdbl p = Plus({x, y}, box.PlacementOffset());
    // The roles differ from dtBox: the second corner goes to Kold, while Dold keeps the corner of
    // the band for BoxSen_Up to erase.
    if (!box.S_Switch) {
        box.Dstart = box.Dold = p;
        if (box.S_button == _M_button::L)
            box.Kold = p;
    } else {
        box.Kold = p;
    }
}

void BoxSen_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dtBoxSen, X, Y)) {
        // P_Switch alone does not prove a band here, because BoxSen_Up leaves it false after a
        // commit; S_Switch must be set too.
        if (!box.P_Switch && box.S_Switch) {
            BoxSenBand(box, box.Dold);
            BackToCopy(box);
        }
        box.P_Switch = true;
        box.S_button = _M_button::none;
        return;
    }
    if (!NoButtonHeld(Shift))
        return;
    if (!box.S_Switch) {
        box.Msg(QStringLiteral(u"1点目指示    [左クリック（自由）：右クリック（点読取り）]"));
        return;
    }
    if (!box.P_Switch)
        BoxSenBand(box, box.Dold);
    box.Dold = {X, Y};
    BoxSenBand(box, box.Dold);
    BackToCopy(box);
    box.P_Switch = false;
    box.Msg(QStringLiteral(u"2点目指示    [左クリック：（自由）  右クリック：（点読取り）]"));
}

void BoxSen_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    if (!box.S_Switch) {
        box.S_Switch = true;
        return;
    }
    box.Ring_Draw();
    box.Ring_Switch = true;
    if (!box.P_Switch)
        BoxSenBand(box, box.Dold);
    // Read once, so the lines on the screen and the lines added to the drawing share one angle.
    const double a = RectangleAngle(box);
    CopyPen(box, box.Pen_color[box.FPencol]);
    box.BoxSenTod2(box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y, a, box.FCanvas);
    box.BoxSen_Add(*box.MyDraw1, 0, box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y, a);
    box.S_Switch = false;
    box.P_Switch = false;
}

// ---- dtBoxsunpo ----

void Box_Saisakuga(TcadBox& box)
{
    XorPen(box, box.Pen_color[box.FPencol], 1);
    // Uses the kept corners and angle, not the panel, so a second call covers the first even after
    // the panel's size or angle changed.
    box.BoxSenTod(box.Hb_x, box.Hb_y, box.su_x, box.su_y, box.HHkakudo,
                  static_cast<uint8_t>(box.FPentyp + 100), box.FCanvas);
    BackToCopy(box);
}

void Boxsunpo_Keisan(TcadBox& box)
{
    RkoteiSun& s = box.SunPo;
    const int k = s.BoxKiten_ichi;
    if (k < 0 || k > 8)
        return;
    const double w = s.Box_bd.x, h = s.Box_bd.y;
    // Column k / 3 (left, middle, right) and row k % 3 (top, middle,
    // bottom) of the anchor on the unturned rectangle: the lower-left corner
    // lies that many half sides left of and below it, and the shift moves
    // the rectangle away from the anchor; the centre takes no shift.
    const int col = k / 3, row = k % 3;
    // For a 100 x 40 box, anchor 0 (top left) gives (0, -40), anchor 4 (centre) gives (-50, -20)
    // and anchor 8 (bottom right) gives (-100, 0).
    const Tpointdbl p1{-w * col / 2.0, -h * (2 - row) / 2.0};
    const double sx[] = {s.bzure_x, 0, -s.bzure_x};
    const double sy[] = {-s.bzure_y, 0, s.bzure_y};
    const Tpointdbl shift = k == 4 ? Tpointdbl{0, 0} : Tpointdbl{sx[col], sy[row]};
    const double a = RectangleAngle(box);
    // Only the first corner and the shift are turned; the diagonal stays unturned because the
    // drawing and adding calls receive the angle separately. For a 100 x 40 box on anchor 4 at a
    // half turn, H_D1 is (50, 20) and H_D2 is (150, 60).
    s.H_D1 = Plus(QuarterExactTurn(p1.x, p1.y, a), QuarterExactTurn(shift.x, shift.y, a));
    s.H_D2 = {s.H_D1.x + w, s.H_D1.y + h};
}

void Boxsunpo_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = PlaceButton(Shift);
    switch (box.S_button) {
    case _M_button::L:
        box.Dstart = Plus({X, Y}, box.PlacementOffset());
        box.Dold = box.Kold = {X, Y};
        // Set at the press, since one click is enough: Boxsunpo_Up tests S_Switch, not the button.
        box.S_Switch = true;
        return;
    case _M_button::R:
    case _M_button::SR: {
        box.Dold = box.Kold = {X, Y};
        box.FMhan1 = 0;
        double x = X, y = Y;
        int markType = 0;
        bool found = false;
        if (box.S_button == _M_button::R) {
            found = ReadPoint(box, x, y);
        } else {
            const uint8_t hit = SenTanZaSenzyo2(*box.MyDraw1, 0, 0, x, y, X, Y, box.Fbairitu, 0,
                                                box.services.prompt().GridData(box), box.FMyMoziRetu, true);
            // Results 1 and 2 both count as a point found; 2 only changes the mark type. Any other
            // result places nothing.
            found = hit == 1 || hit == 2;
            markType = hit == 2 ? 1 : 0;
        }
        if (!found) {
            box.S_Switch = false;
            box.FMhan1 = 1;
            return;
        }
        box.Dstart = Plus({x, y}, box.PlacementOffset());
        box.S_Switch = true;
        box.HitTen_Mark(x, y, markType);
        return;
    }
    default: return;
    }
}

void Boxsunpo_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dtBoxsunpo, X, Y)) {
        // S_Switch is not asked, because this preview follows the cursor before any click.
        if (!box.P_Switch)
            Box_Saisakuga(box);
        box.S_Switch = false;
        box.P_Switch = true;
        box.S_button = _M_button::none;
        box.FMhan1 = 0;
        return;
    }
    if (!NoButtonHeld(Shift))
        return;
    // Must precede the assignments below, which overwrite the corners and angle the old preview
    // was drawn with.
    if (!box.P_Switch)
        Box_Saisakuga(box);
    Tpointdbl c1, c2;
    FixedCorners(box, c1, c2);
    box.HHkakudo = RectangleAngle(box);
    box.Hb_x = X + c1.x;
    box.Hb_y = Y + c1.y;
    box.su_x = X + c2.x;
    box.su_y = Y + c2.y;
    Box_Saisakuga(box);
    box.P_Switch = false;
    box.Msg(QStringLiteral(u"点指示    [左クリック：（自由）  右クリック：（点読取り）]"));
}

void Boxsunpo_Up(TcadBox& box, ShiftState, double, double)
{
    if (!box.S_Switch)
        return;
    if (!box.Ring_NaiGai) {
        box.Ring_Draw();
        box.Ring_Switch = true;
    }
    Tpointdbl c1, c2;
    // Computed again at the release, so a panel change made since the last move enters the
    // committed rectangle, while the preview is still erased from its kept values.
    FixedCorners(box, c1, c2);
    if (!box.P_Switch)
        Box_Saisakuga(box);
    const double a = RectangleAngle(box);
    const Tpointdbl p1 = Plus(box.Dstart, c1), p2 = Plus(box.Dstart, c2);
    CopyPen(box, box.Pen_color[box.FPencol]);
    box.BoxSenTod(p1.x, p1.y, p2.x, p2.y, a, box.FPentyp, box.FCanvas);
    box.Boxsunpo_Add(*box.MyDraw1, p1.x, p1.y, p2.x, p2.y, a);
    if (box.FBoxHouraku != 0)
        box.services.selection().Houraku_Box(box, p1.x, p1.y, p2.x, p2.y, a);
    box.S_Switch = false;
    box.P_Switch = true;
    box.S_button = _M_button::none;
}

// P_Switch is left unchanged, so a second call brings the band back; a caller that wants it gone
// for good has to record that itself.
void Box_Band(TcadBox& box)
{
    switch (box.FButonType) {
    case dtBox:
        if (box.S_Switch && !box.P_Switch) {
            BoxBand(box, box.Dold);
            BackToCopy(box);
        }
        return;
    case dtBoxSen:
        if (box.S_Switch && !box.P_Switch) {
            BoxSenBand(box, box.Dold);
            BackToCopy(box);
        }
        return;
    case dtBoxsunpo:
        // As it was drawn: the panel's angle may have changed since.
        if (!box.P_Switch)
            Box_Saisakuga(box);
        return;
    default: return;
    }
}

void Box_Esc(TcadBox& box)
{
    // Comes before P_Switch is set, since Box_Band would otherwise take the fixed-size preview for
    // already erased and leave it on the screen.
    Box_Band(box);
    if (box.FButonType == dtBoxsunpo) {
        box.P_Switch = true;
        // Collapses the kept preview to zero width and height.
        box.su_x = box.Hb_x;
        box.su_y = box.Hb_y;
    }
}

/*
 * Places a circle or ellipse of the size set in SunPo with one click. Moves draw an XOR preview
 * and record its centre in Dold and its shape in the HHEn fields; a press stores the point in
 * Dstart, and the release erases the preview, draws the figure and adds it to the store. S_Switch
 * says that a usable point is waiting, and P_Switch is true while no preview is on the screen.
 */
#include "commands/circle/fixed_circle.h"

#include "canvas/drag_menu.h"
#include "commands/circle/circle_point_input.h"
#include "commands/circle/circle_reference_points.h"
#include "commands/draw/point_input.h"
#include "snap/snap_point.h"

#include <QString>

namespace {

// Shift+right reads a point on a figure.
_M_button FixedCircleButton(ShiftState Shift)
{
    if (Shift.is(ssRight | ssShift))
        return _M_button::SR;
    return DrawButton(Shift);
}

// The centre of the figure whose reference point is `p`, at paper size.
Tpointdbl FixedCircleCentre(TcadBox& box, Tpointdbl p)
{
    TEnKitenobj local;
    // The canvas's resident object is used when there is one; a missing or different object gives
    // null, and a local one steps in.
    auto* kiten = dynamic_cast<TEnKitenobj*>(box.MyEnKiten1.get());
    if (!kiten)
        kiten = &local;
    const RkoteiSun& sp = box.SunPo;
    // The click goes in as the centre and the reference point comes out as the figure's centre.
    // With reference point 3, radius 10 and no tilt, a click at (100, 50) gives the centre (110,
    // 50), so the click lies on the opposite side of the figure.
    kiten->KitenHen(p.x, p.y, box.Grupe_Scalewari(sp.En_r), sp.En_henpei, sp.En_katamuki, sp.E_kiten);
    return {kiten->x1, kiten->y1};
}

void FixedCircleErasePreview(TcadBox& box)
{
    // Uses the recorded shape, not SunPo, which may have changed since the preview was drawn.
    // HHEn_r is kept unscaled, so it is scaled here as it was for the drawing.
    box.Arcd2(box.Dold.x, box.Dold.y, box.Grupe_Scalewari(box.HHEn_r), box.HHEn_henpei, box.HHEn_f_kaku,
              box.HHEn_e_kaku, box.HHEn_katamuki, box.FPentyp, box.FCanvas);
}

void FixedCircleDraw(TcadBox& box, Tpointdbl c)
{
    const RkoteiSun& sp = box.SunPo;
    box.Arcd2(c.x, c.y, box.Grupe_Scalewari(sp.En_r), sp.En_henpei, sp.En_f_kaku, sp.En_e_kaku, sp.En_katamuki,
              box.FPentyp, box.FCanvas);
}

} // namespace

void EnKotei_Band(TcadBox& box)
{
    if (box.P_Switch)
        return;
    CircleXorPen(box, box.FPencol);
    FixedCircleErasePreview(box);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void EnKotei_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = FixedCircleButton(Shift);
    switch (box.S_button) {
    case _M_button::L:
        box.Dstart = Plus({X, Y}, box.PlacementOffset());
        box.S_Switch = true;
        return;
    case _M_button::R:
    case _M_button::SR: {
        box.FMhan1 = 0;
        double x = X, y = Y;
        int markType = 0;
        bool found = false;
        if (box.S_button == _M_button::R) {
            found = ReadPoint(box, x, y);
        } else {
            const uint8_t hit = SenTanZaSenzyo2(*box.MyDraw1, 0, 0, x, y, X, Y, box.Fbairitu, 0,
                                                box.services.prompt().GridData(box), box.FMyMoziRetu, true);
            found = hit == 1 || hit == 2;
            markType = box.S_button == _M_button::SR ? 1 : 0;
        }
        if (!found) {
            // Without S_Switch the release does nothing, so a failed read places no figure.
            box.S_Switch = false;
            box.FMhan1 = 1;
            return;
        }
        box.Dstart = Plus({x, y}, box.PlacementOffset());
        box.S_Switch = true;
        // The mark goes on the point as read, without the placement offset that Dstart carries.
        box.HitTen_Mark(x, y, markType);
        return;
    }
    default: return;
    }
}

void EnKotei_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dtEnKotei, X, Y)) {
        // The preview has to go before P_Switch is set, since EnKotei_Band draws nothing once it
        // is true. Clearing S_Switch also voids a press in progress.
        EnKotei_Band(box);
        box.P_Switch = true;
        box.S_Switch = false;
        box.S_button = _M_button::none;
        box.FMhan1 = 0;
        return;
    }
    if (!(Shift.empty() || Shift.is(ssShift) || Shift.is(ssCtrl)))
        return;
    CircleXorPen(box, box.FPencol);
    if (!box.P_Switch)
        FixedCircleErasePreview(box);
    const Tpointdbl c = FixedCircleCentre(box, {X, Y});
    FixedCircleDraw(box, c);
    const RkoteiSun& sp = box.SunPo;
    // Recorded after the drawing, for the next erase. Dold holds the computed centre here, not the
    // cursor.
    box.Dold = c;
    box.HHEn_r = sp.En_r;
    box.HHEn_henpei = sp.En_henpei;
    box.HHEn_f_kaku = sp.En_f_kaku;
    box.HHEn_e_kaku = sp.En_e_kaku;
    box.HHEn_katamuki = sp.En_katamuki;
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.P_Switch = false;
    box.Msg(QStringLiteral("点指示    [左クリック：（自由）  右クリック：（点読取り）]"));
}

void EnKotei_Up(TcadBox& box, ShiftState, double, double)
{
    if (!box.S_Switch)
        return;
    CircleXorPen(box, box.FPencol);
    if (!box.P_Switch)
        FixedCircleErasePreview(box);
    // The centre is worked out from the stored point, so the release position plays no part.
    const Tpointdbl c = FixedCircleCentre(box, box.Dstart);
    CircleCopyPen(box);
    FixedCircleDraw(box, c);
    const RkoteiSun& sp = box.SunPo;
    // The radius is stored already scaled, the same value the figure was drawn with.
    box.EnData_Add(*box.MyDraw1, c.x, c.y, box.Grupe_Scalewari(sp.En_r), sp.En_henpei, sp.En_f_kaku, sp.En_e_kaku,
                   sp.En_katamuki);
    box.P_Switch = true;
    box.S_Switch = false;
    box.S_button = _M_button::none;
    canvas::PostToPanel(box, 100);
}

void EnKotei_PickHandBack(TcadBox& box, double x, double y)
{
    // The erase happens here, and P_Switch then keeps EnKotei_Up from drawing the preview a second
    // time, which would bring it back. S_Switch must be set or the release would return at once.
    EnKotei_Band(box);
    box.Dstart = {x, y};
    box.S_Switch = true;
    box.P_Switch = true;
    box.S_button = _M_button::L;
    EnKotei_Up(box, 0, x, y);
}

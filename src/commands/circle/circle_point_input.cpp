/*
 * Runs the steps that the three-click circle commands have in common, while each command passes in
 * callbacks for its own drawing and storing. FB_Switch holds the step (_off, on1, on2), S_button
 * the press in progress, and P_Switch is true while no rubber figure is on the screen. A press
 * handler stores its point, the release moves the step on, and at on2 the moves redraw the rubber
 * figure until the third release commits. Rubber figures are drawn in XOR, so erasing means
 * drawing exactly the same figure again.
 */
#include "commands/circle/circle_point_input.h"

#include <cmath>

bool OnStoredPoint(Tpointdbl p, Tpointdbl stored)
{
    return std::fabs(p.x - stored.x) < 0.0001 && std::fabs(p.y - stored.y) < 0.0001;
}

void CircleXorPen(TcadBox& box, uint8_t pen)
{
    auto& p = box.FCanvas.Pen;
    p.Mode = platform::pmXor;
    p.Style = platform::psSolid;
    p.Width = 1;
    p.Color = box.XorPenColor(box.Pen_color[pen]);
}

void CircleCopyPen(TcadBox& box)
{
    auto& p = box.FCanvas.Pen;
    p.Mode = platform::pmCopy;
    p.Style = platform::psSolid;
    p.Width = 1;
    p.Color = box.Pen_color[box.FPencol];
}

namespace {

// The release before the commit; true when it is the third step's.
bool ThreeClickStepUp(TcadBox& box)
{
    // A press handler that refuses its point sets S_button to none; the release then leaves the
    // step as it is and the user can click again.
    if (box.S_button == _M_button::none)
        return false;
    if (box.FB_Switch == _Bswitch::_off) {
        box.FB_Switch = _Bswitch::on1;
        return false;
    }
    if (box.FB_Switch == _Bswitch::on1) {
        box.FB_Switch = _Bswitch::on2;
        // The first move of the third step must find nothing to erase, since an XOR erase of a
        // figure never drawn would paint it.
        box.P_Switch = true;
        return false;
    }
    return box.FB_Switch == _Bswitch::on2;
}

} // namespace

void ThreeClickUp(TcadBox& box, const std::function<void()>& rubber,
                  const std::function<void()>& commit)
{
    if (!ThreeClickStepUp(box))
        return;
    // Only a rubber figure still on the screen is erased: after a repaint
    // the erase would leave a stray one.
    if (!box.P_Switch) {
        // The erase comes before the commit, because the commit draws in the copy pen and may
        // change the fields the rubber figure is computed from.
        CircleXorPen(box, box.FPencol);
        rubber();
    }
    CircleCopyPen(box);
    commit();
    // The rubber figure went with the commit; the next one is drawn afresh.
    box.P_Switch = true;
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
}

void ThreeClickPickHandBack(TcadBox& box, Tpointdbl p, const std::array<Tpointdbl TcadBox::*, 3>& into,
                            const std::function<void(_Bswitch)>& taken,
                            void (*up)(TcadBox&, ShiftState, double, double))
{
    const _Bswitch step = box.FB_Switch;
    // The step doubles as the index into `into`; any other value of FB_Switch gives -1 and the
    // point is dropped.
    const int k = step == _Bswitch::_off ? 0 : step == _Bswitch::on1 ? 1 : step == _Bswitch::on2 ? 2 : -1;
    if (k < 0)
        return;
    box.*into[static_cast<size_t>(k)] = p;
    // The point is already in its field here, and FB_Switch still has the old step.
    taken(step);
    if (step == _Bswitch::_off) {
        box.FB_Switch = _Bswitch::on1;
        return;
    }
    // No mouse press came with this point, and a release with S_button at none would be ignored,
    // so a left press is put in its place.
    box.S_button = _M_button::L;
    if (step == _Bswitch::on1) {
        box.FB_Switch = _Bswitch::on2;
        box.P_Switch = true;
        return;
    }
    // FB_Switch is still on2 here, which is what makes the release handler commit.
    up(box, 0, p.x, p.y);
}

bool ThreeClickMoveGoesOn(TcadBox& box, ShiftState Shift, double X, double Y, bool dropsRubber)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        if (dropsRubber)
            box.P_Switch = true;
        box.S_button = _M_button::none;
        return false;
    }
    // Shift or Ctrl alone lets the move go on; both together do not.
    return Shift.empty() || Shift.is(ssShift) || Shift.is(ssCtrl);
}

bool ThreeClickRubberStep(TcadBox& box, const QString& first, const QString& second)
{
    if (box.FB_Switch == _Bswitch::_off) {
        box.Msg(first);
        return false;
    }
    if (box.FB_Switch == _Bswitch::on1) {
        box.Msg(second);
        return false;
    }
    return box.FB_Switch == _Bswitch::on2;
}

bool ThreeClickRubberStep(TcadBox& box)
{
    return ThreeClickRubberStep(box, QStringLiteral("1点目指示    [左クリック：（自由）  右クリック：（点読取り）]"),
                                QStringLiteral("2点目指示    [左クリック：（自由）  右クリック：（点読取り）]"));
}

void ThreeClickRubber(TcadBox& box, double X, double Y, const std::function<void()>& erase,
                      const std::function<bool()>& draw)
{
    // The current pen may have changed since the last move, so the erase takes the recorded colour
    // and the drawing the current one.
    CircleXorPen(box, box.HHEn_col);
    erase();
    CircleXorPen(box, box.FPencol);
    if (draw()) {
        box.HHEn_typ = box.FPentyp;
        box.HHEn_col = box.FPencol;
        box.P_Switch = false;
    }
    // Set only after both callbacks: an erase such as the free arc's still needs the previous
    // cursor position from Dold.
    box.Dold = {X, Y};
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.Msg(QStringLiteral("3点目指示    [左クリック：（自由）  右クリック：（点読取り）]"));
}

void ThreeClickMove(TcadBox& box, ShiftState Shift, double X, double Y, bool dropsRubber,
                    const std::function<void()>& erase, const std::function<bool()>& draw)
{
    // The order matters: the drag menu is asked first, and the rubber figure is reached only at
    // the third step.
    if (ThreeClickMoveGoesOn(box, Shift, X, Y, dropsRubber) && ThreeClickRubberStep(box))
        ThreeClickRubber(box, X, Y, erase, draw);
}

void SunPoArc_Band(TcadBox& box)
{
    if (box.FB_Switch != _Bswitch::on2 || box.P_Switch)
        return;
    // Colour and line type come from the record made when the arc was drawn, so the second drawing
    // covers the same pixels.
    CircleXorPen(box, box.HHEn_col);
    DrawSunPoArc(box, box.HHEn_typ);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void DrawSunPoArc(TcadBox& box, uint8_t typ)
{
    const RkoteiSun& sp = box.SunPo;
    box.Arcd2(sp.Enc_za.x, sp.Enc_za.y, sp.En_r, sp.En_henpei, sp.En_f_kaku, sp.En_e_kaku, sp.En_katamuki, typ,
              box.FCanvas);
}

void AddSunPoArc(TcadBox& box)
{
    const RkoteiSun& sp = box.SunPo;
    // The radius goes in as SunPo holds it, without Grupe_Scalewari.
    box.EnData_Add(*box.MyDraw1, sp.Enc_za.x, sp.Enc_za.y, sp.En_r, sp.En_henpei, sp.En_f_kaku, sp.En_e_kaku,
                   sp.En_katamuki);
}

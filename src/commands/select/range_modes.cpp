/*
 * Runs the two-click rectangle of the range modes as a small state machine kept in the box.
 * S_Switch tells whether the first corner is set, S_button holds a press until its release, and
 * T_button says which button gave the second corner. Hani_Down only stores points and buttons, and
 * Hani_Up does the work with them, so a release without a stored press does nothing. Hani_Esc
 * drops an open rectangle and serves more modes than the two mouse handlers do.
 */
#include "commands/select/range_modes.h"

#include "canvas/notifications.h"
#include "canvas/selection/range_band.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/selection_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "commands/select/parametric_and_outside_ranges.h"

#include <QString>

namespace {

// Hani_Esc acts in these modes alone. The list is wider than the modes run by Hani_Down and
// Hani_Up: dtHaniGai, for one, has its own mouse handlers but is cancelled here.
bool IsRangeLikeMode(Sbuttontype mode)
{
    switch (mode) {
    case dtHani: case dtHanipg: case dtHanipgc: case dthanipgm: case dtHaniDel:
    case dtHaniCopy: case dtHaniMove: case dtCopyFree: case dtIdoFree: case dtHaniGai:
    case dtHaniParamet: case dtKiritoriHani: case dtHaniCopyGai: case dtKiritorisakuzyo:
    case dtkakutei: case dtCopyTazuMen: case dtZukeiHozon: case dtHaniGaibu:
    case dtHachiHani:
        return true;
    default:
        return false;
    }
}

} // namespace

void Hani_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    // Ctrl with a button counts as that button alone: a Ctrl click takes its
    // corner where it is pressed.
    const _M_button b = PickButton(Shift);
    if (b == _M_button::none) {
        // Both buttons drop the step's button; any other press is ignored.
        if (Shift.is(ssLeft | ssRight))
            box.S_button = _M_button::none;
        return;
    }
    box.S_button = b;
    const bool left = box.S_button == _M_button::L || box.S_button == _M_button::SL;
    const Tpointdbl p{X, Y};
    if (!box.S_Switch) {
        if (left)
            box.Dstart = box.Dold = p;
        else
            box.Rold = p;
        return;
    }
    // Kold is the corner the release works with; only a right press that reads a point moves it
    // away from the pointer.
    box.Kold = box.Dold = p;
    if (left) {
        box.T_button = _M_button::L;
        return;
    }
    box.Rold = p;
    box.T_button = _M_button::R;
    // The corner handed to the selection snaps; the band keeps the pointer.
    double x = X, y = Y;
    if (box.services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0, box.services.prompt().GridData(box),
                              box.FMyMoziRetu, false)) {
        const Tpointdbl off =
            box.Ofset_Kaiten(box.SunPo.Zikukaku, box.Grupe_Scalewari(box.SunPo.ofs_x),
                             box.Grupe_Scalewari(box.SunPo.ofs_y));
        // The corner gets the offset on top of the point read, while the mark shows the point
        // itself. With (50, 20) read and a turned offset of (5, 0), Kold is (55, 20) and the mark
        // sits at (50, 20).
        box.Kold = {x + off.x, y + off.y};
        box.HitTen_Mark(x, y, 0);
    }
}

void Hani_Up(TcadBox& box, ShiftState, double, double)
{
    const _M_button pressed = box.S_button;
    if (pressed == _M_button::none)
        return;
    box.S_button = _M_button::none;
    if (!box.S_Switch) {
        if (pressed == _M_button::R || pressed == _M_button::SR) {
            // Only the plain right button may toggle a text; an SR press passes false and looks at
            // lines, circles and points alone.
            if (box.services.selection().HaniSentaku_Hit(box, box.DelsenNo, pressed == _M_button::R,
                                             box.Rold.x, box.Rold.y))
                box.PostNotification(canvas_notice::RangeChosen);
        } else {
            box.S_Switch = true;
        }
        return;
    }

    EraseRangeBand(box);
    const bool parametric = box.FButonType == dtHaniParamet;
    const double angle = box.SunPo.Zikukaku;
    if (box.T_button == _M_button::L) {
        if (parametric)
            Hani_Paramet(box, box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y, angle);
        else
            box.Hani_Sentaku(box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y, angle,
                             pressed == _M_button::SL || box.Fbubunhan);
    } else if (box.T_button == _M_button::R) {
        box.services.selection().Hani_Sentaku2(box, box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y, angle,
                                   pressed == _M_button::SR || box.Fbubunhan);
    }
    box.Paramet_Han = parametric;
    // Hani_Sentaku2 does not set FHaniAka_Cyu, so an unmarking is announced only when the flag was
    // already set.
    if (box.FHaniAka_Cyu)
        box.PostNotification(canvas_notice::RangeChosen);
    box.S_Switch = false;
    box.T_button = _M_button::none;
}

void Hani_Esc(TcadBox& box, bool _kyousei)
{
    if (!IsRangeLikeMode(box.FButonType))
        return;
    if (box.S_Switch) {
        EraseRangeBand(box);
        box.S_Switch = false;
        box.S_button = _M_button::none;
    }
    if (box.FHaniAka_Cyu || _kyousei)
        box.ALLCancel();
}

// The three mouse dispatchers, the view keys and sub-commands: the fixed
// order in which the hooks, the mode's handlers and the owner's events see
// every press, move and release.

#include "canvas/slots/copy_slots.h"
#include "canvas/slots/gesture_slots.h"
#include "canvas/slots/pick_slots.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/slots/ring_slots.h"
#include "canvas/tcadbox.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The sub-commands a command runs through dtcommand_Stock, each of which
// hands its input back to the mode waiting in FlgButonType.
constexpr std::array kStockedSubCommands{
    dtzokusei,  dtMoziyomu,  dtMoziyomu2,     dtSenkankaku, dtkakudo,        dtNitenkan,
    dtSenZyouTen, dtEnZyouTen, dtKakudoSokutei, dtzikukaku2,  dtGridkizyunTen, dtGridKakudo,
};

} // namespace

bool IsTemporaryPick(int mode)
{
    switch (mode) {
    case dtNitenkan:
    case dtSenZyouTen:
    case dtEnZyouTen:
    case dthitsuru:
    case dtsencyuten:
    case dtSenzyouten2: return true;
    default: return false;
    }
}

bool RunsInPlaceOfACommand(int mode)
{
    return IsTemporaryPick(mode) ||
           std::find(kStockedSubCommands.begin(), kStockedSubCommands.end(), mode) !=
               kStockedSubCommands.end();
}

void TcadBox::MouseDown(MouseButton Button, ShiftState Shift, int X, int Y)
{
    const Tpointdbl p = PixelToWorld(X, Y);
    const double x = p.x, y = p.y;
    DNstart = p;

    services.gesture().Gesture_Down(*this, Shift, x, y);
    if (FMclick_Han) {
        S_button = _M_button::none;
        return;
    }
    Shift_Han = Shift.is(ssCtrl | ssLeft) || Shift.is(ssCtrl | ssRight);
    if (host)
        HintPt = host->cursorScreenPos();

    if (ModeHandler down = registry.handlers(FButonType).Down)
        down(*this, Shift, x, y);
    for (PickHookSlot s : {PickHookSlot::SenZyouTen2, PickHookSlot::Hitsuru})
        if (ModeHandler hook = registry.pickHook(s).Down)
            hook(*this, Shift, x, y);

    if (FMouse_dwn)
        FMouse_dwn(*this, Button, Shift, x, y);
}

void TcadBox::MouseMove(ShiftState Shift, int X, int Y)
{
    const Tpointdbl p = PixelToWorld(X, Y);
    const double x = p.x, y = p.y;
    Mouseichi_x = x;
    Mouseichi_y = y;

    services.ring().Ring_Move(*this, Shift, x, y);
    services.gesture().Gesture_Move(*this, Shift, x, y);
    if (M_button != _M_button::none) {
        S_button = _M_button::none;
        return;
    }
    if (ModeHandler move = registry.handlers(FButonType).Move)
        move(*this, Shift, x, y);
    services.ring().Cursor_Set(*this, Shift, x, y);
    if (FMouse_move)
        FMouse_move(*this, Shift, x, y);
}

void TcadBox::MouseUp(MouseButton Button, ShiftState Shift, int X, int Y)
{
    const Tpointdbl p = PixelToWorld(X, Y);
    const double x = p.x, y = p.y;

    services.ring().Ring_Up(*this, Shift, x, y);
    if (FMclick_Han) {
        services.gesture().Gesture_Up(*this, Shift, x, y);
        if (FUpsensentaku && FBanGo_Click)
            FBanGo_Click(*this, FButonType, FKomand_ichi, X, Y);
    } else {
        FKomand_ichi = 0;
        for (PickHookSlot s : {PickHookSlot::Hitsuru, PickHookSlot::SenZyouTen2})
            if (ModeHandler hook = registry.pickHook(s).Up)
                hook(*this, Shift, x, y);
        services.gesture().HitCommand_Up(*this, Button, Shift, x, y);
        // Read after the hooks: a mode they set receives this release.
        if (ModeHandler up = registry.handlers(FButonType).Up)
            up(*this, Shift, x, y);

        if (Button == MouseButton::Middle && Wheel_UD_LR <= 2)
            Wheel_UD_LR = static_cast<uint8_t>((Wheel_UD_LR + 1) % 3);
        if (FWheel_typ == 1)
            Wheel_UD_LR = 0;

        if (FBanGo_Click)
            FBanGo_Click(*this, FButonType, FKomand_ichi, X, Y);
        if (FMouse_up)
            FMouse_up(*this, Button, Shift, x, y);
        FMhan1 = 0;
    }
    if (Hint_Hantei) {
        if (host)
            host->hideHint();
        Hint_Hantei = false;
    }
}

bool TcadBox::ChildKey(int key)
{
    if (key < 33 || key > 40)
        return false;
    double f = 1.0;
    switch (Fkey_kasoku) {
    case 1: f = 1.15; break;
    case 2: f = 1.3; break;
    case 3: f = 1.45; break;
    case 4: f = 1.5; break;
    case 5: f = 1.65; break;
    case 6: f = 1.8; break;
    default: break;
    }
    const double d = 25 / Fbairitu * f;
    switch (key) {
    case 37: View_Pan(-d, 0); break; // Left
    case 38: View_Pan(0, d); break;  // Up
    case 39: View_Pan(d, 0); break;  // Right
    case 40: View_Pan(0, -d); break; // Down
    case 33: // Page Up: zoom in by 1.2 about the centre
        Hani_Zoom(center_x - std::fabs(center_x - left_x) / 1.2,
                  center_y + std::fabs(center_y - left_y) / 1.2,
                  center_x + std::fabs(Right_x - center_x) / 1.2,
                  center_y - std::fabs(Right_y - center_y) / 1.2);
        break;
    case 34: // Page Down: zoom out by 1.2
        Hani_Zoom(center_x - std::fabs(center_x - left_x) * 1.2,
                  center_y + std::fabs(center_y - left_y) * 1.2,
                  center_x + std::fabs(Right_x - center_x) * 1.2,
                  center_y - std::fabs(Right_y - center_y) * 1.2);
        break;
    case 36: bai_kei(0.98, false); break; // Home
    case 35: bai_kei(0.44, false); break; // End
    default: break;
    }
    Paint_original(true);
    return true;
}

void TcadBox::dtcommand_Stock(Sbuttontype Mycom)
{
    // A sub-command chosen while another waits for its input takes its
    // place: the command both interrupted keeps waiting. Kept as the one
    // waiting, a sub-command would hand its input to itself, and its cancel
    // would run itself without end.
    if (!RunsInPlaceOfACommand(FButonType))
        FlgButonType = FButonType;
    // A pick replaced ends: the new one starts at its first step, the old
    // one's figure no longer highlighted.
    if (IsTemporaryPick(FButonType))
        services.pick().PointPick_GiveWay(*this);
    if (Mycom == dtkakudo || Mycom == dtKakudoSokutei) {
        auto erase = [&] {
            services.copy().CopyData_Kesi(*this, HHeikoEncyoku, 10, su_x, su_y, Dold.x, Dold.y, HHkakudo,
                                   Hb_x, Hb_y);
        };
        bool preview = true;
        switch (FButonType) {
        case dtCopyFree:
        case dtIdoFree:
            if (!P_Switch && FB_Switch == _Bswitch::on1) {
                FB_Switch = _Bswitch::_off;
                S_button = _M_button::none;
                erase();
                if (FButonType == dtIdoFree && Paramet_Han)
                    services.redraw().Drawit(*this, false, false);
            }
            break;
        case dtCopyTazuMen:
        case dtCopyZukei:
            RingSakuYameSwitch = false;
            if (!P_Switch && FB_Switch == _Bswitch::_off) {
                S_button = _M_button::none;
                erase();
            }
            break;
        case dtCopyHenkeiZukei:
            RingSakuYameSwitch = false;
            if (!P_Switch && FB_Switch != _Bswitch::_off) {
                FB_Switch = _Bswitch::_off;
                S_button = _M_button::none;
                erase();
            }
            break;
        default:
            preview = false;
            break;
        }
        if (preview) {
            FB_Switch = _Bswitch::_off;
            if (FButonType == dtCopyTazuMen)
                P_Switch = true;
        }
    }
    if (Mycom == dtzikukaku2) {
        services.ring().Ring_Draw(*this);
        Ring_Switch = true;
    }
    // The point picks hand their point to the command's current step, which
    // S_Switch tells.
    if (Mycom != dtNitenkan && Mycom != dtSenZyouTen && Mycom != dtEnZyouTen)
        S_Switch = false;
    FButonType = Mycom;
}

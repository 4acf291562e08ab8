// The view moves that work in every command mode: the mouse wheel (zoom about
// the cursor or scroll), and gestures drawn with the left and the right
// button held together, chosen by the direction of the drag.

#include "canvas/drag_menu.h"
#include "canvas/slots/gesture_slots.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "platform/notification_bus.h"

#include <cmath>
#include <numbers>

namespace {

// The view window, to tell whether a fit moved it.
struct ViewWindow {
    double left_x, left_y, Right_x, Right_y, bairitu;
    explicit ViewWindow(const TcadBox& b)
        : left_x(b.left_x), left_y(b.left_y), Right_x(b.Right_x), Right_y(b.Right_y),
          bairitu(b.Fbairitu)
    {
    }
    // Exact comparison is enough here: values a fit leaves alone are copied bit for bit, so any
    // difference means the view moved.
    bool operator==(const ViewWindow&) const = default;
};

bool IsBothButtons(ShiftState s)
{
    return s.is(ssLeft | ssRight) || s.is(ssShift | ssLeft | ssRight) ||
           s.is(ssCtrl | ssLeft | ssRight);
}

// The direction class of a both-button drag by its angle in [0, 360).
int32_t GestureClass(double a)
{
    // The angle runs counterclockwise from rightward in world axes, where y grows upward. A drag
    // of (100, 100) is 45 degrees, class 1; (100, -100) is 315, class 6. Only the two degrees
    // around level rightward fall through to 0, and Gesture_Up treats 0, 1 and a short 2 alike, as
    // the whole view.
    if (a >= 1 && a < 80)
        return 1;
    if (a >= 80 && a < 100)
        return 2;
    if (a >= 100 && a < 157.5)
        return 3;
    if (a >= 157.5 && a < 202.5)
        return 4;
    if (a >= 202.5 && a < 270)
        return 5;
    if (a >= 270 && a < 359)
        return 6;
    return 0;
}

constexpr TColor kGestureBandColor = 0xC0C0C0;

} // namespace

namespace canvas {

double DragAngle(double x0, double y0, double x, double y)
{
    // atan2 yields -180 to 180, so the lower half is lifted by a full turn: -45 becomes 315.
    double a = std::atan2(y - y0, x - x0) * (180.0 / std::numbers::pi);
    if (a < 0)
        a += 360;
    return a;
}

void PostToPanel(TcadBox& box, int n)
{
    if (box.Fmessage_name == QStringLiteral("FNO"))
        return;
    // A bus set on the box takes precedence over the shared instance.
    platform::NotificationBus& bus = box.bus ? *box.bus : platform::NotificationBus::instance();
    bus.post(box.Fmessage_name, platform::WM_USER + n);
}

} // namespace canvas

void TcadBox::Gesture_Down(ShiftState Shift, double x, double y)
{
    if (IsBothButtons(Shift)) {
        // M_button carries the gesture's state: Move while the drag is still short, Dbl once it
        // has a direction, none when no gesture runs.
        M_button = _M_button::Move;
        // Mc_Switch is set when one of the two buttons was let go and the other stayed down.
        // Pressing the second again then continues the same drag, so its starting point must
        // survive.
        if (!Mc_Switch)
            start = {x, y};
        // Both band ends begin at the press point, because Gesture_Move draws to them before it
        // has stored a position of its own.
        old = {x, y};
        old2 = {x, y};
        FMclick_Han = true;
    } else {
        FMclick_Han = false;
        M_button = _M_button::none;
        Mc_Switch = false;
    }
}

void TcadBox::Gesture_Move(ShiftState Shift, double x, double y)
{
    // No button is down any more although no release ended the gesture, so it is dropped without
    // running a command.
    if (Shift.empty()) {
        M_button = _M_button::none;
        Mc_Switch = false;
        FMclick_Han = false;
        return;
    }
    if (M_button == _M_button::none)
        return;
    // The drag counts as a move while both pixel distances stay under 16; 20 across and 0 up
    // already gives a direction. Widening to 64 bits before subtracting keeps distant pixel
    // positions from overflowing.
    if (std::abs(static_cast<int64_t>(WorldToPixelX(start.x)) - WorldToPixelX(x)) < 16 &&
        std::abs(static_cast<int64_t>(WorldToPixelY(start.y)) - WorldToPixelY(y)) < 16) {
        services.prompt().Gamen_Msg(*this, QStringLiteral(u" 移　動 "), false);
        M_button = _M_button::Move;
        return;
    }
    M_button = _M_button::Dbl;
    FMDra_ichi = GestureClass(canvas::DragAngle(start.x, start.y, x, y));

    FCanvas.Pen.Mode = platform::pmXor;
    FCanvas.Pen.Style = platform::psSolid;
    FCanvas.Pen.Width = 2;
    // XOR over pixels of the colour Color then shows the band grey: with white, the pen is
    // 0x3F3F3F, and 0xFFFFFF ^ 0x3F3F3F = 0xC0C0C0.
    FCanvas.Pen.Color = kGestureBandColor ^ Color;
    FCanvas.Brush.Style = platform::bsClear;

    // Drawing the previous band a second time in XOR mode removes it, so this must come before old
    // is changed.
    services.prompt().BoxSenTos3(*this, start.x, start.y, old.x, old.y, 1);
    old = start;

    const int64_t dy = static_cast<int64_t>(WorldToPixelY(start.y)) - WorldToPixelY(y);
    // Vertical length in pixels, capped to fit the field. Gesture_Up tests it again with the same
    // limit of 120, so the two conditions must stay in step.
    ido_k = static_cast<int32_t>(std::min<int64_t>(std::abs(dy), INT32_MAX));

    if (FUpsensentaku && FMDra_ichi == 2 && ido_k > 120) {
        services.prompt().Gamen_Msg(*this, QStringLiteral(u"線色線種"), true);
    } else {
        const char16_t* label = u" 全　体 ";
        switch (FMDra_ichi) {
        case 6:
            label = u" 拡　大 ";
            // Only this class keeps a corner at the cursor, which gives a visible band and leaves
            // in old the corner that Gesture_Up zooms to. In the others old stays at start.
            old = {x, y};
            old2 = {x, y};
            break;
        case 5: label = u" 前表示 "; break;
        case 3: label = u" 縮　小 "; break;
        case 4: label = u"段階縮小"; break;
        default: break;
        }
        services.prompt().Gamen_Msg(*this, QString::fromUtf16(label), false);
    }

    services.prompt().BoxSenTos3(*this, start.x, start.y, old2.x, old2.y, 1);
    FCanvas.Pen.Mode = platform::pmCopy;
    old2 = start;
}

void TcadBox::Gesture_Up(ShiftState Shift, double, double)
{
    // Shift holds what is still pressed. With one button left the gesture stays open, and its
    // command waits for the last release.
    if (Shift.is(ssLeft) || Shift.is(ssRight) || Shift.is(ssAlt | ssRight)) {
        Mc_Switch = true;
        return;
    }
    if (M_button == _M_button::none)
        return;
    Mc_Switch = false;
    FMclick_Han = false;

    // The release position is ignored: the command follows the class, length and corner stored by
    // the last Gesture_Move, and so agrees with the label on show.
    if (M_button == _M_button::Dbl) {
        if (FUpsensentaku && FMDra_ichi == 2 && ido_k > 120) {
            ido_k = 0;
            bai_kaisu = dai_kaisu = sai_kaisu = 0;
            FKomand_ichi = 38;
        } else if (FMDra_ichi == 6) {
            bai_kaisu = dai_kaisu = sai_kaisu = 0;
            Hani_Zoom(start.x, start.y, old.x, old.y);
            Paint_original(true);
        } else if (FMDra_ichi == 5) {
            bai_kaisu = dai_kaisu = sai_kaisu = 0;
            // Me_han chooses between two remembered windows; it flips at the end of each completed
            // gesture, below.
            if (Me_han)
                Hani_Zoom(Me_Left_x, Me_Right_y, Me_Right_x, Me_Left_y);
            else
                Hani_Zoom(Me2_Left_x, Me2_Right_y, Me2_Right_x, Me2_Left_y);
            Paint_original(true);
        } else if (FMDra_ichi == 3) {
            // The mark spares the redraw of a view already shown; any other
            // way of moving the view (keys, a zoom, a search) leaves the mark
            // standing, so a view the fit moved is always drawn.
            bai_kaisu = dai_kaisu = 0;
            // Must be taken before bai_kei, which may change the window it is compared with.
            const ViewWindow before(*this);
            bai_kei(0.44, false);
            if (sai_kaisu == 0 || !(ViewWindow(*this) == before))
                sai_kaisu = Paint_original(true) ? 0 : 1;
        } else if (FMDra_ichi == 4) {
            dai_kaisu = sai_kaisu = 0;
            ++bai_kaisu;
            // The margin grows with repetition: 10 world units a side, then 20, then 30, or 60 in
            // total after three. A plain move or a wheel step in between does not restart the
            // count.
            const double d = 10.0 * bai_kaisu;
            Hani_Zoom(left_x - d, Right_y + d, Right_x + d, left_y - d);
            Paint_original(true);
        } else {
            bai_kaisu = sai_kaisu = 0;
            const ViewWindow before(*this);
            bai_kei(0.98, false);
            // Works like the mark of class 3 but with its own counter; each of the two branches
            // clears the other's, so switching between them repaints.
            if (dai_kaisu == 0 || !(ViewWindow(*this) == before))
                dai_kaisu = Paint_original(true) ? 0 : 1;
        }
    } else if (M_button == _M_button::Move) {
        dai_kaisu = sai_kaisu = 0;
        // The point first pressed, not the point of release, becomes the centre.
        View_Center(start.x, start.y);
        Paint_original(true);
        services.prompt().Gamen_Msg(*this, QStringLiteral(u" 移　動 "), false);
    }
    Me_han = !Me_han;
}

bool TcadBox::DoMouseWheel(ShiftState Shift, int WheelDelta, QPoint)
{
    // A wheel event without a vertical step (a sideways tilt, the end of a
    // touchpad scroll) is no notch: it neither zooms nor tells the panel.
    if (WheelDelta == 0)
        return true;
    // The one case that returns false: the notch is passed to the panel and the view stays as it
    // is.
    if (Shift.is(ssShift)) {
        canvas::PostToPanel(*this, 107);
        return false;
    }
    double a = 1.2;
    switch (FWheel_kasoku) {
    case 1: a = 1.25; break;
    case 2: a = 1.3; break;
    case 3: a = 1.35; break;
    case 4: a = 1.4; break;
    case 5: a = 1.45; break;
    case 6: a = 1.5; break;
    default: break;
    }
    // Half the excess of the zoom factor: 0.1 for 1.2, 0.25 for 1.5. It sets how far the vertical
    // centre shifts.
    const double f = (a - 1) / 2;
    // A larger scale scrolls a shorter world distance: 25 units at Fbairitu 2.
    const double step = 50 / Fbairitu;
    dai_kaisu = 0;
    sai_kaisu = 0;

    if (Wheel_UD_LR == 1) {
        const double d = WheelDelta > 0 ? step : -step;
        services.prompt().Msg(*this, QString::fromUtf16(WheelDelta > 0 ? u"↑上移動" : u"↓下移動"));
        // Edges and centre shift by the same amount, so the window keeps its size and the centre
        // stays true.
        left_y += d;
        Right_y += d;
        center_y += d;
        Paint_original(true);
        return true;
    }
    if (Wheel_UD_LR == 2) {
        const double d = WheelDelta > 2 ? -step : step;
        services.prompt().Msg(*this, QString::fromUtf16(WheelDelta > 2 ? u"←左移動" : u"→右移動"));
        left_x += d;
        Right_x += d;
        center_x += d;
        Paint_original(true);
        return true;
    }

    bool zoomOut = false;
    // Fscl_han swaps the rolling direction: a delta of -120 zooms out with it, +120 without it.
    if (Fscl_han) {
        zoomOut = WheelDelta < -2;
    } else {
        if (WheelDelta >= -2 && WheelDelta <= 2)
            return true;
        zoomOut = WheelDelta > 2;
    }
    // The moved centre is only a proposal: Hani_Zoom sets the centre of the
    // window it accepts, and one it refuses leaves centre and window as they
    // were, so the two never disagree.
    const double cx = Mouseichi_x;
    double cy;
    if (zoomOut) {
        services.prompt().Msg(*this, QStringLiteral(u"縮小表示"));
        cy = center_y + (center_y - Mouseichi_y) * f;
        // Horizontally the cursor keeps its place: edges 0 and 100, cursor 20 and factor 1.2 give
        // -4 and 116, still a fifth of the way. Vertically this is approximate, since cy shifts
        // and the distances to left_y and Right_y are used crosswise: edges -50 and 50 with the
        // cursor at 40 give cy -4 and a window from -68.8 to 51.2.
        Hani_Zoom(cx - std::fabs(cx - left_x) * a, cy + std::fabs(cy - left_y) * a,
                  cx + std::fabs(Right_x - cx) * a, cy - std::fabs(Right_y - cy) * a);
    } else {
        services.prompt().Msg(*this, QStringLiteral(u"拡大表示"));
        cy = center_y + (Mouseichi_y - center_y) * f;
        // The same construction divided by the factor; cy now shifts towards the cursor instead of
        // away from it.
        Hani_Zoom(cx - std::fabs(cx - left_x) / a, cy + std::fabs(cy - left_y) / a,
                  cx + std::fabs(Right_x - cx) / a, cy - std::fabs(Right_y - cy) / a);
    }
    Paint_original(true);
    return true;
}

void InstallGestureServices(CanvasServices& s)
{
    // The lambdas capture nothing and act on the box handed in with each call.
    s.gesture().Gesture_Down = [](TcadBox& b, ShiftState sh, double x, double y) { b.Gesture_Down(sh, x, y); };
    s.gesture().Gesture_Move = [](TcadBox& b, ShiftState sh, double x, double y) { b.Gesture_Move(sh, x, y); };
    s.gesture().Gesture_Up = [](TcadBox& b, ShiftState sh, double x, double y) { b.Gesture_Up(sh, x, y); };
}

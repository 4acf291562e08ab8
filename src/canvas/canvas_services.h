#pragma once
// The routines the canvas core calls that live elsewhere: in the command
// families, in the redraw, and in the canvas parts that build on the core
// (cursor ring, gestures, hit commands). Each is a slot with a harmless
// default, filled by whoever implements it, so the core never includes them
// and can be tested with fakes.

#include "canvas/shift_state.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <functional>
#include <span>

class TcadBox;
class Tdrawinp;

struct CanvasServices {
    using Point = std::function<void(TcadBox&, ShiftState, double x, double y)>;

    // Cursor ring.
    std::function<void(TcadBox&)> Ring_Esc = [](TcadBox&) {};
    std::function<void(TcadBox&)> Ring_Draw = [](TcadBox&) {};
    Point Ring_Move = [](TcadBox&, ShiftState, double, double) {};
    Point Ring_Up = [](TcadBox&, ShiftState, double, double) {};
    Point Cursor_Set = [](TcadBox&, ShiftState, double, double) {};

    // Both-button gestures.
    Point Gesture_Down = [](TcadBox&, ShiftState, double, double) {};
    Point Gesture_Move = [](TcadBox&, ShiftState, double, double) {};
    Point Gesture_Up = [](TcadBox&, ShiftState, double, double) {};

    // The command chosen in the drag-direction menu, run on the release.
    std::function<void(TcadBox&, MouseButton, ShiftState, double x, double y)> HitCommand_Up =
        [](TcadBox&, MouseButton, ShiftState, double, double) {};

    // The full redraw; true when the user interrupted it.
    std::function<bool(TcadBox&, bool _phan, bool waku_han2)> Drawit =
        [](TcadBox&, bool, bool) { return false; };

    // Ends the highlight of a picked figure (nothing for -1).
    std::function<void(TcadBox&, int index)> Zukei_Redraw = [](TcadBox&, int) {};

    // Erases the copy-data preview at the given placement state.
    std::function<void(TcadBox&, int heikoEncyoku, int flag, double su_x, double su_y, double x,
                       double y, double kakudo, double b_x, double b_y)>
        CopyData_Kesi = [](TcadBox&, int, int, double, double, double, double, double, double,
                           double) {};

    // The right-click snap of the store (snap/): moves (x, y) to the nearest
    // characteristic point near it; false, with (x, y) unchanged, when there
    // is none. Nothing snaps until it is filled.
    std::function<bool(Tdrawinp&, double& x, double& y, double bairitu, int hit_typ,
                       std::span<const Rdata> gridData, std::span<const Rmoziretu2> styles,
                       bool mozihit)>
        SenTanZa = [](Tdrawinp&, double&, double&, double, int, std::span<const Rdata>,
                      std::span<const Rmoziretu2>, bool) { return false; };

    // True when a placed picture lies in the view window.
    std::function<bool(TcadBox&)> Picture_ViewCheck = [](TcadBox&) { return false; };
};

#pragma once
// The drag-direction command menu: while a button is held, the direction and
// length of the drag offer a command, run when the button is released. The
// rows are one table; the check walks the rows of the button group and
// sector of the drag and takes the first whose condition holds.

#include "canvas/command_registry.h"
#include "canvas/sbuttontype.h"
#include "canvas/shift_state.h"

#include <array>
#include <cstdint>
#include <span>

class TcadBox;
struct CanvasServices;

namespace canvas {

enum class DragGroup : uint8_t { Left, Right };

// Which ring the drag must be in (Fcoman_kirikae 0 inner, 1 outer).
enum class DragRing : uint8_t { Any, Inner, Outer, NotInner };

enum class Tri : uint8_t { Any, Yes, No };

// How the label is shown: the hint box of kind 0 or 1, or the prompt.
enum class DragShow : uint8_t { None, Hint0, Hint1, Prompt };

enum class DragAct : uint8_t {
    Offer,        // label, FlgButonType := Mode, HitButonType := hit, pending, true
    OfferKeepFlg, // as Offer, but FlgButonType stays
    PendFalse,    // as Offer, but the move goes on to the mode's own band (false)
    NoCommand,    // label, nothing pending, true
    Off,          // nothing pending, false
    Nothing,      // false, nothing changed
};

// What a row changes besides the offer.
enum class DragSide : uint8_t { None, CButtonL, CButtonR, Kirikae2, Kirikae3, FukusenIkou };

struct DragModes {
    std::array<Sbuttontype, 10> v{};
    uint8_t n = 0;
    constexpr bool contains(int m) const
    {
        for (uint8_t i = 0; i < n; ++i)
            if (v[i] == m)
                return true;
        return false;
    }
};

template <class... M>
constexpr DragModes Modes(M... m)
{
    static_assert(sizeof...(M) <= 10);
    return DragModes{{m...}, static_cast<uint8_t>(sizeof...(M))};
}

struct DragMenuRow {
    DragGroup group;
    uint8_t sector;
    DragModes modes{};          // none: any mode
    bool notIn = false;         // the mode must not be one of `modes`
    Sbuttontype modeLo = dtNo;  // with modeHi: the mode lies in modeLo .. modeHi
    Sbuttontype modeHi = dtNo;
    bool byFButonType = false;  // the mode tested is FButonType, not the one passed in
    DragRing ring = DragRing::Any;
    Tri highlighted = Tri::Any; // FHaniAka_Cyu
    bool busy = false;          // needs a step in progress or a highlighted range
    Tri sSwitch = Tri::Any;     // S_Switch
    bool fbTest = false;        // FB_Switch lies in fbLo .. fbHi
    _Bswitch fbLo = _Bswitch::_off;
    _Bswitch fbHi = _Bswitch::_off;
    bool moziRetu = false;      // a text to place is set
    bool copyData = false;      // the copy data holds a record
    bool beyondT2 = false;      // D > T2
    uint8_t shift = 0;          // exact shift state needed (0: any of the group)
    Tri rightHalf = Tri::Any;
    const char16_t* label = nullptr;
    DragShow show = DragShow::None;
    DragAct act = DragAct::Nothing;
    Sbuttontype hit = dtNo;
    DragSide side = DragSide::None;
};

std::span<const DragMenuRow> DragMenuTable();

// The sector 0-7 of a drag angle in degrees.
uint8_t DragSector(double a);
// The angle of the drag from (x0, y0) to (x, y), degrees in [0, 360).
double DragAngle(double x0, double y0, double x, double y);

// Posts WM_USER + n to the canvas's panel (nothing while it is "FNO").
void PostToPanel(TcadBox& box, int n);

// The Move handler of the modes without a command.
void No_Move(TcadBox& box, ShiftState Shift, double X, double Y);

} // namespace canvas

// Fill the slots of the gestures and of the hit commands, and register the
// Move handler of the modes without a command.
void InstallGestureServices(CanvasServices& s);
void InstallHitCommandServices(CanvasServices& s);
void RegisterDragMenu(CommandRegistry& r);

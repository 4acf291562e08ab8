#pragma once
// The table through which command families plug into the canvas. The canvas
// core names every slot and fixes every order (the cancel routines per mode,
// the overlays after a redraw, the pick hooks); a family's register() only
// fills slots. So the order in which families register can never change what
// the canvas does.

#include "canvas/command_object.h"
#include "canvas/sbuttontype.h"
#include "canvas/shift_state.h"

#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

class TcadBox;

// A mouse handler of a command mode: world coordinates.
using ModeHandler = void (*)(TcadBox&, ShiftState, double x, double y);

struct ModeHandlers {
    ModeHandler Down = nullptr;
    ModeHandler Move = nullptr;
    ModeHandler Up = nullptr;
};

using CanvasRoutine = std::function<void(TcadBox&)>;

// The cancel routines of the families, each called by All_Esc for the modes
// of its row of the cancel table.
enum class CancelSlot : uint8_t {
    Sen_Esc,
    Draf_Esc,
    SenDel_Esc,
    Draggu_Esc,
    Box_Esc,
    DrafRen_Esc,
    CopyFree_Esc,
    Hani_Esc,          // called as Hani_Esc(False)
    KiritoriHani_esc,
    SupuLine_Esc,
    En_Saisakuga,
    kyokusen3ten_Esc,
    Senkotensetu_Esc,
    Fukusen_esc,
    Fukuen_esc,
    Wsen_esc,
    iikatu_esc,
    Sesen_Esc,
    TakakuBuzai_Esc,
    MoziWaku_Kesi,
    Sunposen_esc,
    RenSunpo_Zikou,    // called as RenSunpo_Zikou(False): commits the pending chain
    RenSunpo_Esc,
    Hachiten_esc,      // called as Hachiten_esc(False), only without FhatchHozi
    SokuteiMen_esc,
    SikichiMen_esc,
    YukaMen_esc,
    PrintSen_Esc,
    tenGaibu_esc,
    Sencyusin_Esc,     // wipes the centre line's rubber segment, unmarks its picks
    Senbunkatu_Esc,    // unmarks the picks of the divisions
    PointPick_Esc,     // ends a point pick's highlight and the interrupted command
    RenKetuMozi_Esc,   // the text join's source shown unmarked in its own colour
    Picture_Esc,       // erases the picture move's or resize's frame
    TateguHani_Esc,    // erases the figure library range's open rectangle
    Count
};

// The overlays redrawn after a full redraw that ran to its end, in this
// order; P_Switch is set between SupuLine_Redraw and DrafRen_Trace. After
// them comes the band of the running mode (CommandRegistry::setModeBand).
enum class OverlaySlot : uint8_t {
    Hachiten_View,
    SokuteiMen_View,
    SikichiMen_View,
    SikichiZa_View,
    YukaMen_View,
    kyokusen3ten_Redraw,
    SupuLine_Redraw,
    DrafRen_Trace, // called as DrafRen_Trace(False)
    RenSunpo_Redraw,
    KiritoriHani_View,
    Count
};

// The temporary pick sub-modes served by hooks of the dispatchers: their
// press hooks run after the mode's Down handler in this order, their release
// hooks before HitCommand_Up in the reverse order.
enum class PickHookSlot : uint8_t {
    SenZyouTen2,
    Hitsuru,
    Count
};

// The resident command objects, created with the canvas in this order.
enum class ResidentSlot : uint8_t {
    MyGridobj,
    MyMoziView,
    MyMoziView2,
    MyRenZokuSen,
    MyRing1,
    MyTakakukei1,
    MySpline,
    MyEnKiten1,
    Count
};

struct PickHook {
    ModeHandler Down = nullptr;
    ModeHandler Up = nullptr;
};

using ResidentFactory = std::function<std::unique_ptr<CommandObject>(TcadBox&)>;

// One row of the cancel table: the modes and the routines they run, in order.
struct CancelRow {
    std::span<const Sbuttontype> modes;
    std::span<const CancelSlot> routines;
};

// The cancel table of the canvas: which cancel routines run for which mode.
std::span<const CancelRow> CancelTable();
// The routines of one mode, in order (empty for modes without a row).
std::span<const CancelSlot> CancelRoutinesOf(Sbuttontype mode);
std::string_view CancelSlotName(CancelSlot s);

class CommandRegistry {
public:
    CommandRegistry() = default;

    // Mode handlers. A family sets the handlers of each mode it serves
    // (shared handlers are set for every mode that shares them).
    void setHandlers(Sbuttontype mode, ModeHandlers h) { handlers_[mode] = h; }
    const ModeHandlers& handlers(int mode) const;

    void setCancel(CancelSlot slot, CanvasRoutine fn) { cancel_[index(slot)] = std::move(fn); }
    const CanvasRoutine& cancel(CancelSlot slot) const { return cancel_[index(slot)]; }

    void setOverlay(OverlaySlot slot, CanvasRoutine fn) { overlay_[index(slot)] = std::move(fn); }
    const CanvasRoutine& overlay(OverlaySlot slot) const { return overlay_[index(slot)]; }

    void setPickHook(PickHookSlot slot, PickHook h) { pick_[index(slot)] = h; }
    const PickHook& pickHook(PickHookSlot slot) const { return pick_[index(slot)]; }

    void setResident(ResidentSlot slot, ResidentFactory f) { resident_[index(slot)] = std::move(f); }
    const ResidentFactory& resident(ResidentSlot slot) const { return resident_[index(slot)]; }

    // What a mode takes off the screen when the pointer leaves the canvas:
    // the text frame of the text modes (drawn again in the XOR pen the
    // canvas sets); for any other mode, what goes besides its band (the
    // band erased first).
    void setLeaveErase(Sbuttontype mode, CanvasRoutine fn) { leave_[mode] = std::move(fn); }
    const CanvasRoutine& leaveErase(int mode) const;

    // The rubber band a mode's Move handler keeps on the screen in XOR,
    // drawn once more while it is there (P_Switch clear) as the last of the
    // overlays: over a repainted part of the window that puts back the piece
    // the repaint wiped, so the next move erases all of it. After a repaint
    // of the whole window P_Switch is set and the band is not drawn: the
    // next move draws it afresh.
    void setModeBand(Sbuttontype mode, CanvasRoutine fn) { band_[mode] = std::move(fn); }
    const CanvasRoutine& modeBand(int mode) const;

    // Hand-back of a temporary pick to the command kept in FlgButonType, by
    // the kept mode: the picked point becomes that command's next input.
    using PickHandBack = std::function<void(TcadBox&, double x, double y)>;
    void setPickHandBack(Sbuttontype savedMode, PickHandBack fn) { handBack_[savedMode] = std::move(fn); }
    const PickHandBack& pickHandBack(int savedMode) const;

    // The modes in which a picked figure is drawn highlighted.
    void setHighlights(Sbuttontype mode) { highlight_.set(mode); }
    bool highlights(int mode) const { return mode >= 0 && mode < SbuttontypeCount && highlight_.test(mode); }

private:
    template <class E>
    static constexpr size_t index(E e) { return static_cast<size_t>(e); }

    std::array<ModeHandlers, SbuttontypeCount> handlers_{};
    std::array<CanvasRoutine, static_cast<size_t>(CancelSlot::Count)> cancel_{};
    std::array<CanvasRoutine, static_cast<size_t>(OverlaySlot::Count)> overlay_{};
    std::array<PickHook, static_cast<size_t>(PickHookSlot::Count)> pick_{};
    std::array<ResidentFactory, static_cast<size_t>(ResidentSlot::Count)> resident_{};
    std::array<CanvasRoutine, SbuttontypeCount> leave_{};
    std::array<CanvasRoutine, SbuttontypeCount> band_{};
    std::array<PickHandBack, SbuttontypeCount> handBack_{};
    std::bitset<SbuttontypeCount> highlight_;
};

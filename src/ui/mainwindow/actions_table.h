#pragma once
// The command vocabulary of the main window as tables: the 94 actions with
// their captions, command numbers and first keys, the list order, the
// command buttons on the left, the main menu, and for every action that
// opens a command panel the steps it adds to the common switch.

#include "ui/panels/command_panel.h"

#include <cstdint>
#include <span>

namespace ui {

inline constexpr int ActionCount = 94;
// Panel slots 1 .. 33: slot K holds a panel of class TFrame(K+1).
inline constexpr int PanelSlotCount = 33;

// Who runs an action.
enum class ActionKind : uint8_t {
    Panel,     // opens a command panel (its row in PanelActionTable)
    Window,    // a handler of the main window bound by whoever owns it
    PointPick, // a point sub-command of the running command
    Unreached, // nothing runs it
};

struct ActionDef {
    uint8_t n;               // ActionN
    const char16_t* caption; // null: the action's name
    uint8_t tag;             // command number, 0 none
    const char* key;         // the first secondary shortcut, null none
    ActionKind kind;
    bool startDisabled;
};

// Action1 .. Action94, by number (entry n - 1).
std::span<const ActionDef> ActionTable();
// The order of the action list (Esc runs the first ticked action in it).
std::span<const uint8_t> ActionListOrder();

struct ToolButtonDef {
    uint8_t action;
    const char16_t* caption; // null: the action's caption
};
// The 34 buttons of ToolBar4, two per row, in order.
std::span<const ToolButtonDef> ToolBar4Layout();

// Menu items that run no action: the handlers of other parts of the window.
enum class MenuCommand : uint8_t {
    None,
    RegroupLayers,       // "グループレイヤ再整理"
    TextSearch,          // "文字列位置検索"
    ClearSelection,      // "選択状態を解除"
    ForgetRange,         // "前範囲保持データを削除"
    BoxListSettings,     // "数値入力ﾎﾞｯｸｽ設定"
    ShowCommandPanel,    // "ﾒｲﾝ作画編集ｺﾏﾝﾄﾞ" (tick)
    ShowLayerBar,        // "ｸﾞﾙ-ﾌﾟﾚｲﾔ表示ｺﾏﾝﾄﾞ" (tick)
    Help,                // "ヘルプ"
    About,               // "バージョン情報"
    SubmenuFigures,      // the submenu "図形" of " 作画 " (its items follow, marked `inSubmenu`)
};

struct MenuItemDef {
    uint8_t action;          // 0: a MenuCommand item
    const char16_t* caption; // the item's own caption; null: the action's
    MenuCommand command = MenuCommand::None;
    bool inSubmenu = false;
};

enum class MenuId : uint8_t { File, Edit, Draw, Settings, View, External, Bar, Help };

struct MenuDef {
    MenuId id;
    const char16_t* title; // null for the items on the menu bar itself
    std::span<const MenuItemDef> items;
};
// The main menu in bar order.
std::span<const MenuDef> MainMenuLayout();

// ---- Panel actions ----

// Where the action cancels the running command (All_Esc(False)).
enum class EscAt : uint8_t { AfterWriteLayer, BeforeClose, AfterFocus, Never };
// When the canvas takes the keyboard focus.
enum class FocusRule : uint8_t { Always, Never, NoCommandLineFile, WhenActive };
enum class MarkRule : uint8_t { Self, Action, Button };
enum class VariantByte : uint8_t {
    None, zokukara_copy, zokukara_syokyo, Mozikara_hiki, zokusei_seiriiko, zogen_iko, fugo_iko,
    buntoku_iko, moku_iko, dot_iko, takaku_iko, torifugo_iko
};
enum class PanelExtra : uint8_t {
    None,
    DrawTypeRule,     // the line command's draw type (before frame_close)
    KeepOpenPanel,    // does nothing while its own panel is open
    HatchKeepRelease, // drops a kept hatch range
    ClearHenkeiText,  // empties the deformed-figure text after marking
    Kioku26Reset,     // Frame_Kioku[26] := 0 when it is 3, after All_Esc
    LeaderPlaceA,     // the leader-text window beside the command buttons
    LeaderPlaceB,     // the leader-text window at its stored place, with the handed text
};

struct PanelActionDef {
    uint8_t action;
    uint8_t slot;
    int8_t kiokuCell = -1; // Frame_Kioku cell set before frame_close
    uint8_t kiokuValue = 0;
    EscAt esc = EscAt::AfterWriteLayer;
    bool writeLayer = true;
    FocusRule focus = FocusRule::Always;
    bool kiokuCls = false; // kioku_Cls after the focus
    VariantByte byte = VariantByte::None;
    uint8_t byteValue = 0;
    VariantByte byte2 = VariantByte::None; // set to 0
    bool hasStepBefore = false; // a panel step before the panel is placed
    bool hasStepAfter = false;  // a panel step after it is placed
    PanelStep step = PanelStep::CopyTicked;
    MarkRule mark = MarkRule::Self;
    uint8_t markAction = 0;
    int16_t cursorHint = -1; // FcursorHan, -1 unchanged
    PanelExtra extra = PanelExtra::None;
    PanelExtra extra2 = PanelExtra::None;
};

std::span<const PanelActionDef> PanelActionTable();
// The row of action n, null when it opens no panel.
const PanelActionDef* PanelActionOf(int n);

} // namespace ui

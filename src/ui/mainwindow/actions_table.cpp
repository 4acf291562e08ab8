/*
 * Describes the main window's commands as constant tables: the actions with their captions and
 * keys, the toolbar and menus that refer to them by number, and how each panel command opens its
 * panel. The action number ties the tables together: it gives the row in kActions directly, while
 * kPanelIndex turns it into a row of kPanelActions. Compile-time checks hold numbering, counts and
 * panel rows in step, so a mismatch they cover stops the build. Other code reads the tables
 * through spans and looks up a single panel row with PanelActionOf.
 */
#include "ui/mainwindow/actions_table.h"

#include <array>

namespace ui {
namespace {

constexpr ActionKind P = ActionKind::Panel;
constexpr ActionKind W = ActionKind::Window;

// Row n - 1 holds action n, so kActions[16] is action 17. An action without a caption still needs
// its row, with nullptr in the text column. Each key string occurs once, and the 26 plain letters
// and F1 to F12 are all taken, so a further shortcut needs a modifier.
constexpr ActionDef kActions[] = {
    {1, u" Back  ", 63, "F4", W, false},
    {2, u"ﾍﾟｲﾝﾄ", 60, "F1", W, false},
    {3, u"属性取得", 64, "F5", W, false},
    {4, u"消去", 20, "D", P, false},
    {5, u"基本設定", 61, "F2", W, false},
    {6, u"測定", 25, "N", P, false},
    {7, u"寸法", 5, "S", P, false},
    {8, u"／", 1, "L", P, false},
    {9, u"□", 2, "B", P, false},
    {10, u"複写", 21, "C", P, false},
    {11, u"中分", 18, "I", P, false},
    {12, u"文字", 4, "A", P, false},
    {13, u"○", 3, "E", P, false},
    {14, u"線×", 19, "Ctrl+D", P, false},
    {15, u"表示範囲固定", 62, "F3", W, false},
    {16, u"|→|", 6, "W", P, false},
    {17, u"Ｔ伸", 17, "T", P, false},
    {18, u"印刷", 16, "O", P, false},
    {19, u"移動", 22, "M", P, false},
    {20, u"2点間", 0, nullptr, ActionKind::PointPick, false},
    {21, u"線上点", 0, nullptr, ActionKind::PointPick, false},
    {22, u"円上点", 0, nullptr, ActionKind::PointPick, false},
    {23, u"画像", 8, "Y", P, false},
    {24, u"ﾌｧｲﾙ", 23, "F", P, false},
    {25, u"点 ↓", 7, "U", P, false},
    {26, u"属変", 24, "Z", P, false},
    {27, u"JW図", 10, "J", P, false},
    {28, u"ﾊｯﾁ", 9, "Ctrl+H", P, false},
    {29, u"線ﾋﾟｯﾁ設定", 0, nullptr, W, false},
    {30, u"ﾊﾞｯｸｱｯﾌﾟ", 0, nullptr, W, false},
    {31, u"面取", 11, "R", P, false},
    {32, u"求積", 26, "K", P, false},
    {33, u"図形", 14, "G", P, false},
    {34, u"接線", 27, "Q", P, false},
    {35, u"△", 12, "Ctrl+T", P, false},
    {36, u"整理", 13, "Ctrl+S", P, false},
    {37, u"曲線", 28, "Ctrl+R", P, false},
    {38, u"H", 29, "Ctrl+B", P, false},
    {39, u"文特", 30, "Ctrl+A", P, false},
    {40, u"引出", 15, "H", P, false},
    {41, u"ｺ-ﾅ-", 31, "V", P, false},
    {42, u"文字消", 0, nullptr, ActionKind::Unreached, false},
    {43, u"新規", 0, nullptr, W, false},
    {44, nullptr, 65, "F6", W, false},
    {45, u"編集設定", 71, "F12", W, false},
    {46, u"ﾊﾟﾗﾒ", 0, nullptr, P, false},
    {47, u"ｺﾏﾝﾄﾞ", 0, nullptr, W, false},
    {48, u"上書保存", 66, "F7", W, false},
    {49, u"ｽﾄｯｸﾃﾞ-ﾀ-", 33, "X", P, false},
    {50, u"線選択", 70, "F11", W, false},
    {51, u"複線のみ", 6, nullptr, P, false},
    {52, nullptr, 0, nullptr, W, false},
    {53, u"ﾊﾟﾗﾒﾄ", 32, "P", P, false},
    {54, u"ﾚｲﾔｸﾞﾙ-ﾌﾟ表示", 67, "F8", W, false},
    {55, u"軸角設定", 68, "F9", W, false},
    {56, u"ｵﾌｾｯﾄ設定", 69, "F10", W, false},
    {57, u"外変", 35, nullptr, P, false},
    {58, u"建具", 34, nullptr, P, false},
    {59, u"建電", 37, nullptr, P, false},
    {60, u"記変", 38, nullptr, P, false},
    {61, nullptr, 0, nullptr, W, false},
    {62, u"ｸﾘｯﾌﾟﾎﾞ-ﾄﾞへｺﾋﾟ-", 0, nullptr, W, false},
    {63, u"寸法設定", 0, nullptr, W, false},
    {64, u"文字基点枠線設定", 0, nullptr, W, false},
    {65, u"ﾍﾟｲﾝﾄ色変更", 0, nullptr, W, false},
    {66, nullptr, 0, nullptr, P, false},
    {67, nullptr, 36, nullptr, P, false},
    {68, u"移1", 72, nullptr, W, true},
    {69, u"移2", 73, nullptr, W, true},
    {70, u"移3", 74, nullptr, W, true},
    {71, u"移4", 75, nullptr, W, true},
    {72, u"移5", 76, nullptr, W, true},
    {73, u"ﾚｲﾔ表示", 0, nullptr, W, false},
    {74, u"ﾌﾟﾛｸﾞﾗﾑ", 0, nullptr, W, false},
    {75, u"外部ﾌﾟﾛｸﾞﾗﾑ再実行", 0, nullptr, W, true},
    {76, u"変形", 39, nullptr, P, false},
    {77, u"Ry図", 40, nullptr, P, false},
    {78, u"JW図", 41, nullptr, P, false},
    {79, nullptr, 0, nullptr, P, false},
    {80, nullptr, 0, nullptr, P, false},
    {81, nullptr, 42, nullptr, P, false},
    {82, nullptr, 0, nullptr, P, false},
    {83, nullptr, 44, nullptr, P, false},
    {84, nullptr, 45, nullptr, P, false},
    {85, nullptr, 0, nullptr, P, false},
    {86, nullptr, 43, nullptr, P, false},
    {87, nullptr, 0, nullptr, P, false},
    {88, nullptr, 46, nullptr, P, false},
    {89, nullptr, 0, nullptr, P, false},
    {90, nullptr, 0, nullptr, P, false},
    {91, nullptr, 0, nullptr, P, false},
    {92, nullptr, 0, nullptr, P, false},
    {93, nullptr, 0, nullptr, P, false},
    {94, nullptr, 0, nullptr, P, false},
};
// Ties the table to ActionCount, which also sizes the list order and the panel index.
static_assert(std::size(kActions) == ActionCount);

// Checks that the numbers run 1, 2, 3 without gap or repeat, which is what allows a row to be
// found by n - 1 with no search.
constexpr bool NumberedInOrder()
{
    for (int i = 0; i < ActionCount; ++i)
        if (kActions[i].n != i + 1)
            return false;
    return true;
}
// The toolbar, menu and panel tables name actions by these numbers, so a new action belongs at the
// end. It then also needs a higher ActionCount, a longer last run in MakeListOrder and, if its
// kind is Panel, a row in kPanelActions.
static_assert(NumberedInOrder());

// Action2, Action5, Action7 .. Action18, Action1, Action3, Action4, Action6,
// Action19 .. Action51, Action53 .. Action65, Action52, Action66 .. Action94.
constexpr std::array<uint8_t, ActionCount> MakeListOrder()
{
    // The runs add up to 2 + 12 + 4 + 33 + 13 + 1 + 29 = 94 entries, which fills the array
    // exactly. Writing past the end would stop the compile, because the function is evaluated for
    // a constexpr variable; an entry left out would leave a 0 in the last place, and 0 is no
    // action number.
    std::array<uint8_t, ActionCount> o{};
    int i = 0;
    o[i++] = 2;
    o[i++] = 5;
    for (int n = 7; n <= 18; ++n)
        o[i++] = static_cast<uint8_t>(n);
    o[i++] = 1;
    o[i++] = 3;
    o[i++] = 4;
    o[i++] = 6;
    for (int n = 19; n <= 51; ++n)
        o[i++] = static_cast<uint8_t>(n);
    // Starts at 53 because 52 is listed out of number order, after 65.
    for (int n = 53; n <= 65; ++n)
        o[i++] = static_cast<uint8_t>(n);
    o[i++] = 52;
    for (int n = 66; n <= 94; ++n)
        o[i++] = static_cast<uint8_t>(n);
    return o;
}
constexpr std::array<uint8_t, ActionCount> kListOrder = MakeListOrder();

// Order here is the order of the buttons. A text is given where the button differs from the
// action's caption: action 17 is "Ｔ伸" in kActions and "ＬＴ" here. The rows with nullptr all belong
// to actions that have a caption there.
constexpr ToolButtonDef kToolBar4[] = {
    {18, nullptr}, {8, nullptr},  {17, u"ＬＴ"}, {9, nullptr},   {11, nullptr}, {13, nullptr},
    {14, nullptr}, {12, nullptr}, {4, nullptr},  {7, nullptr},   {10, nullptr}, {16, u"/→/"},
    {19, nullptr}, {25, u" 点 ↓"}, {24, nullptr}, {23, nullptr}, {26, nullptr}, {28, nullptr},
    {6, nullptr},  {27, nullptr}, {32, nullptr}, {31, nullptr},  {34, nullptr}, {35, u" △ "},
    {37, nullptr}, {36, nullptr}, {38, u"Ｈ"},  {33, nullptr},  {39, nullptr}, {40, nullptr},
    {57, nullptr}, {58, nullptr}, {60, nullptr}, {59, nullptr},
};
// Five lines of six and one of four; the figure has to be changed by hand together with the
// layout.
static_assert(std::size(kToolBar4) == 34);

// Menu rows follow the same pattern as the toolbar: a text where the wording differs from
// kActions, nullptr where the action has a caption of its own. The menus word several actions more
// fully, such as "新規作成" for action 43, which is "新規" in kActions.
constexpr MenuItemDef kFileMenu[] = {
    {43, u"新規作成"}, {49, u"ｽﾄｯｸﾃﾞ-ﾀ-を開く"}, {48, nullptr}, {2, nullptr},
    {65, nullptr},     {18, nullptr},             {57, u"外部変形"},
};
// Rows with action 0 stand for no entry of kActions; they carry a MenuCommand instead. A row thus
// needs either a valid action number or a command, and a row with 0 must also bring its own text,
// since there is no action to supply one.
constexpr MenuItemDef kEditMenu[] = {
    {10, nullptr},
    {19, nullptr},
    {53, u"ﾊﾟﾗﾒﾄﾘｯｸ変形"},
    {62, nullptr},
    {4, nullptr},
    {14, u"線消・文字消"},
    {17, u"線伸縮"},
    {41, nullptr},
    {31, nullptr},
    {3, u"個別属性取得・変更"},
    {26, u"一括属性変更"},
    {36, u"デ－タ－整理"},
    {0, u"グループレイヤ再整理", MenuCommand::RegroupLayers},
    {0, u"文字列位置検索", MenuCommand::TextSearch},
    {0, u"選択状態を解除", MenuCommand::ClearSelection},
    {0, u"前範囲保持データを削除", MenuCommand::ForgetRange},
    {20, nullptr},
    {21, nullptr},
    {22, nullptr},
};
// The "図形" row has SubmenuFigures in place of an action, and the two figure rows, actions 27 and
// 33, come straight after it with their last field set. Keep the three together and in this order.
constexpr MenuItemDef kDrawMenu[] = {
    {8, u"／　線"},
    {9, u"□　四角"},
    {13, u"○　円"},
    {35, u"△　多角形"},
    {37, nullptr},
    {34, nullptr},
    {12, nullptr},
    {39, u"文字特殊"},
    {11, u"中心線・分割線"},
    {16, u"|→|　複線"},
    {7, nullptr},
    {23, nullptr},
    {25, nullptr},
    {28, nullptr},
    {0, u"図形", MenuCommand::SubmenuFigures},
    {27, u"JW図形", MenuCommand::None, true},
    {33, u"Ry・変形図形", MenuCommand::None, true},
    {6, nullptr},
    {32, nullptr},
    {40, u"引出線"},
    {38, nullptr},
    {58, nullptr},
};
// Actions 44, 52 and 61 have nullptr as caption in kActions, so the texts given here are the ones
// these tables hold for them and must not be replaced by nullptr.
constexpr MenuItemDef kSettingsMenu[] = {
    {5, nullptr},
    {64, nullptr},
    {29, u"線種ﾋﾟｯﾁ設定"},
    {30, u"システム設定"},
    {63, nullptr},
    {45, u"包絡・裏線消設定"},
    {52, u"ｼｮ-ﾄｶｯﾄｷ-設定"},
    {61, u"ｸﾞﾙ-ﾌﾟﾚｲﾔ設定"},
    {55, nullptr},
    {44, u"ｸﾞﾘｯﾄﾞ設定"},
    {0, u"数値入力ﾎﾞｯｸｽ設定", MenuCommand::BoxListSettings},
};
// Mixes the two sorts of row: the first two switch parts of the window by MenuCommand, the others
// run numbered actions.
constexpr MenuItemDef kViewMenu[] = {
    {0, u"ﾒｲﾝ作画編集ｺﾏﾝﾄﾞ", MenuCommand::ShowCommandPanel},
    {0, u"ｸﾞﾙ-ﾌﾟﾚｲﾔ表示ｺﾏﾝﾄﾞ", MenuCommand::ShowLayerBar},
    {47, u"ｻﾌﾞ作画編集ｺﾏﾝﾄﾞ"},
    {54, u"ｸﾞﾙ-ﾌﾟ表示"},
    {73, nullptr},
    {56, u"ｵﾌｾｯﾄ表示･解除"},
    {15, nullptr},
    {59, nullptr},
};
constexpr MenuItemDef kExternalMenu[] = {{74, u"外部ﾌﾟﾛｸﾞﾗﾑを選択"}, {75, nullptr}};
// An action may stand in more than one menu: 48 is also in kFileMenu and 3 in kEditMenu. Code that
// looks up menu entries by action number has to expect several hits.
constexpr MenuItemDef kBarItems[] = {
    {1, u"元に戻す"}, {3, u"属性"}, {48, nullptr}, {76, u"変形図"}, {77, nullptr},
    {78, nullptr},    {68, nullptr}, {69, nullptr}, {70, nullptr},   {71, nullptr},
    {72, nullptr},
};
constexpr MenuItemDef kHelpMenu[] = {
    {0, u"ヘルプ", MenuCommand::Help},
    {0, u"バージョン情報", MenuCommand::About},
};

// Order here is the order of the menus. Bar is the one entry without a title; its rows belong to
// no named menu.
constexpr MenuDef kMenus[] = {
    {MenuId::File, u" ﾌｧｲﾙ ", kFileMenu},
    {MenuId::Edit, u" 編集 ", kEditMenu},
    {MenuId::Draw, u" 作画 ", kDrawMenu},
    {MenuId::Settings, u" 設定 ", kSettingsMenu},
    {MenuId::View, u" 表示 ", kViewMenu},
    {MenuId::External, u"外部", kExternalMenu},
    {MenuId::Bar, nullptr, kBarItems},
    {MenuId::Help, u" ヘルプ ", kHelpMenu},
};

using E = EscAt;
using F = FocusRule;
using M = MarkRule;
using V = VariantByte;
using X = PanelExtra;
using S = PanelStep;

// The slot of TFrame(K+1) is K.
constexpr PanelActionDef kPanelActions[] = {
    // Commands 1-38.
    {.action = 8, .slot = 2, .kiokuCls = true, .cursorHint = 5, .extra = X::DrawTypeRule},
    {.action = 9, .slot = 1, .kiokuCls = true, .cursorHint = 10},
    {.action = 13, .slot = 11},
    {.action = 12, .slot = 4, .focus = F::Never},
    {.action = 7, .slot = 13},
    {.action = 16, .slot = 3, .hasStepAfter = true, .step = S::FirstLineKind},
    {.action = 25, .slot = 16, .focus = F::NoCommandLineFile, .byte = V::dot_iko, .cursorHint = 0},
    {.action = 23, .slot = 14},
    {.action = 28, .slot = 19, .cursorHint = 0, .extra = X::HatchKeepRelease},
    {.action = 27, .slot = 18},
    {.action = 31, .slot = 20, .esc = E::AfterFocus},
    {.action = 35, .slot = 24, .byte = V::takaku_iko},
    {.action = 36, .slot = 25, .byte = V::zokusei_seiriiko, .cursorHint = 0},
    {.action = 33, .slot = 22, .extra = X::ClearHenkeiText},
    {.action = 40, .slot = 29, .byte = V::Mozikara_hiki, .extra = X::KeepOpenPanel,
     .extra2 = X::LeaderPlaceA},
    {.action = 18, .slot = 7},
    {.action = 17, .slot = 6, .kiokuCell = 11, .kiokuValue = 0},
    {.action = 11, .slot = 8},
    {.action = 14, .slot = 5, .byte = V::zogen_iko},
    {.action = 4, .slot = 10, .byte = V::zokukara_syokyo, .cursorHint = 3},
    {.action = 10, .slot = 9, .byte = V::zokukara_copy, .hasStepBefore = true,
     .step = S::CopyTicked, .cursorHint = 1},
    {.action = 19, .slot = 9, .byte = V::zokukara_copy, .hasStepBefore = true,
     .step = S::CopyCleared, .cursorHint = 2},
    {.action = 24, .slot = 15, .kiokuCell = 23, .kiokuValue = 0, .focus = F::WhenActive},
    {.action = 26, .slot = 17, .esc = E::AfterFocus, .cursorHint = 100, .extra = X::Kioku26Reset},
    {.action = 6, .slot = 12, .cursorHint = 0},
    {.action = 32, .slot = 21, .cursorHint = 0},
    {.action = 34, .slot = 23},
    {.action = 37, .slot = 26},
    {.action = 38, .slot = 27, .byte = V::moku_iko},
    {.action = 39, .slot = 28, .byte = V::buntoku_iko},
    {.action = 41, .slot = 6, .kiokuCell = 11, .kiokuValue = 1, .esc = E::BeforeClose,
     .focus = F::Never, .mark = M::Button, .markAction = 17},
    // No menu, key or button runs 46; it opens the move panel as 53 does.
    {.action = 46, .slot = 9, .kiokuCell = 14, .kiokuValue = 1, .esc = E::BeforeClose,
     .hasStepBefore = true, .step = S::CopyCleared, .cursorHint = 2},
    {.action = 53, .slot = 9, .kiokuCell = 14, .kiokuValue = 1, .esc = E::BeforeClose,
     .hasStepBefore = true, .step = S::CopyCleared, .mark = M::Button, .markAction = 19,
     .cursorHint = 2},
    {.action = 49, .slot = 15, .kiokuCell = 23, .kiokuValue = 1, .focus = F::Never,
     .mark = M::Button, .markAction = 24},
    {.action = 58, .slot = 31, .byte = V::fugo_iko, .byte2 = V::torifugo_iko},
    {.action = 57, .slot = 30},
    {.action = 67, .slot = 18, .kiokuCell = 6, .kiokuValue = 1, .mark = M::Action, .markAction = 27},
    {.action = 59, .slot = 32},
    {.action = 60, .slot = 33, .esc = E::BeforeClose},
    // Variants.
    {.action = 76, .slot = 22, .writeLayer = false, .hasStepAfter = true,
     .step = S::DeformedFigures, .mark = M::Action, .markAction = 33, .extra = X::ClearHenkeiText},
    {.action = 77, .slot = 22, .writeLayer = false, .hasStepAfter = true, .step = S::OwnFigures,
     .mark = M::Action, .markAction = 33, .extra = X::ClearHenkeiText},
    {.action = 78, .slot = 18, .writeLayer = false, .hasStepAfter = true, .step = S::JwFigures,
     .mark = M::Action, .markAction = 27},
    {.action = 81, .slot = 17, .esc = E::AfterFocus, .writeLayer = false, .hasStepAfter = true,
     .step = S::WritePenAndType, .mark = M::Action, .markAction = 26, .cursorHint = 100},
    {.action = 86, .slot = 5, .writeLayer = false, .byte = V::zogen_iko, .byteValue = 1,
     .mark = M::Action, .markAction = 14},
    {.action = 83, .slot = 25, .esc = E::Never, .byte = V::zokusei_seiriiko, .byteValue = 1,
     .mark = M::Action, .markAction = 36, .cursorHint = 0},
    {.action = 84, .slot = 25, .esc = E::Never, .byte = V::zokusei_seiriiko, .byteValue = 2,
     .mark = M::Action, .markAction = 36, .cursorHint = 0},
    {.action = 88, .slot = 28, .writeLayer = false, .byte = V::buntoku_iko, .byteValue = 1,
     .mark = M::Action, .markAction = 39},
    {.action = 51, .slot = 3, .kiokuCell = 4, .kiokuValue = 0, .hasStepAfter = true,
     .step = S::FirstLineKind, .mark = M::Button, .markAction = 16},
    {.action = 79, .slot = 9, .kiokuCell = 13, .kiokuValue = 0, .esc = E::Never,
     .byte = V::zokukara_copy, .byteValue = 1, .hasStepBefore = true, .step = S::CopyTicked,
     .mark = M::Action, .markAction = 10, .cursorHint = 1},
    {.action = 80, .slot = 9, .kiokuCell = 14, .kiokuValue = 0, .esc = E::Never,
     .byte = V::zokukara_copy, .byteValue = 1, .hasStepBefore = true, .step = S::CopyCleared,
     .mark = M::Action, .markAction = 19, .cursorHint = 2},
    {.action = 82, .slot = 10, .esc = E::Never, .byte = V::zokukara_syokyo, .byteValue = 1,
     .mark = M::Action, .markAction = 4, .cursorHint = 3},
    {.action = 85, .slot = 29, .byte = V::Mozikara_hiki, .byteValue = 1, .mark = M::Action,
     .markAction = 40, .extra = X::LeaderPlaceB},
    {.action = 87, .slot = 31, .byte = V::fugo_iko, .byteValue = 1, .mark = M::Action,
     .markAction = 58},
    {.action = 89, .slot = 27, .writeLayer = false, .byte = V::moku_iko, .byteValue = 1,
     .mark = M::Action, .markAction = 38},
    {.action = 90, .slot = 27, .writeLayer = false, .byte = V::moku_iko, .byteValue = 2,
     .mark = M::Action, .markAction = 38},
    {.action = 91, .slot = 16, .writeLayer = false, .focus = F::NoCommandLineFile,
     .byte = V::dot_iko, .byteValue = 1, .mark = M::Action, .markAction = 25, .cursorHint = 0},
    {.action = 92, .slot = 16, .writeLayer = false, .focus = F::NoCommandLineFile,
     .byte = V::dot_iko, .byteValue = 2, .mark = M::Action, .markAction = 25, .cursorHint = 0},
    {.action = 93, .slot = 24, .writeLayer = false, .byte = V::takaku_iko, .byteValue = 1,
     .mark = M::Action, .markAction = 35},
    {.action = 94, .slot = 31, .writeLayer = false, .byte = V::torifugo_iko, .byteValue = 1,
     .mark = M::Action, .markAction = 58},
};

// Inverts kPanelActions, whose rows are grouped by use and not sorted by number: action 8 is row
// 0, action 9 row 1, action 13 row 2. The slot could not serve as key, because actions share
// slots: 36, 83 and 84 all name slot 25 and the byte zokusei_seiriiko, with 83 setting 1 and 84
// setting 2. The extra element lets an action number be the index without subtracting 1; element 0
// stays -1.
constexpr std::array<int8_t, ActionCount + 1> MakePanelIndex()
{
    // The braces fill the array with 0, which would read as "row 0" for every action, so each
    // element is set to -1 before the rows are entered.
    std::array<int8_t, ActionCount + 1> idx{};
    for (auto& i : idx)
        i = -1;
    // The table has 59 rows, well within int8_t, which reaches row 127. Give an action one row
    // only: with two, the later one would take the place of the earlier in the index.
    for (size_t k = 0; k < std::size(kPanelActions); ++k)
        idx[kPanelActions[k].action] = static_cast<int8_t>(k);
    return idx;
}
// Computed at compile time, so a row whose action number lies outside the array stops the build.
constexpr std::array<int8_t, ActionCount + 1> kPanelIndex = MakePanelIndex();

// Every panel action has its row and no other action has one; Action66
// opens its panel through the line-text command.
constexpr bool PanelRowsMatchKinds()
{
    // Tests both directions at once. Action 46 is a Panel action with a row and passes; action 2
    // is a Window action without one and passes too. Action 66 is the exception, a Panel action
    // that must not have a row. Changing a kind in kActions therefore means adding or removing the
    // row here as well.
    for (const ActionDef& a : kActions) {
        const bool row = kPanelIndex[a.n] >= 0;
        if (row != (a.kind == ActionKind::Panel && a.n != 66))
            return false;
    }
    // Slots count from 1, so a row whose slot was left at 0 is refused.
    for (const PanelActionDef& p : kPanelActions)
        if (p.slot < 1 || p.slot > PanelSlotCount)
            return false;
    return true;
}
static_assert(PanelRowsMatchKinds());

} // namespace

// The spans refer to constant arrays that last for the whole run; nothing is copied and callers
// may keep them. Rows come in number order.
std::span<const ActionDef> ActionTable() { return kActions; }
// Yields action numbers, not row indexes: the first entry is 2, which is row 1 of ActionTable.
// Subtract 1 before indexing.
std::span<const uint8_t> ActionListOrder() { return kListOrder; }
std::span<const ToolButtonDef> ToolBar4Layout() { return kToolBar4; }
std::span<const MenuDef> MainMenuLayout() { return kMenus; }
// Rows come in the table's own grouping. To find the row of a known action, use PanelActionOf.
std::span<const PanelActionDef> PanelActionTable() { return kPanelActions; }

// Gives the row that tells how action n opens its panel, or nullptr when n is out of range, is no
// Panel action, or is 66. Callers have to test for nullptr. For example, 13 leads to row 2 and so
// to slot 11, while 2 gives nullptr.
const PanelActionDef* PanelActionOf(int n)
{
    // The range tests must stay in front: kPanelIndex is read only once n is known to lie in 1 to
    // ActionCount. The upper end itself is valid because the index has ActionCount + 1 elements.
    if (n < 1 || n > ActionCount || kPanelIndex[n] < 0)
        return nullptr;
    // Points into the constant table, so the caller must not delete it and may hold it for as long
    // as the program runs.
    return &kPanelActions[kPanelIndex[n]];
}

} // namespace ui

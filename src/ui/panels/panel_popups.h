#pragma once
// The pop-ups the command panels open at the cursor: the numeric keypad,
// the right-click command list and the dialogs of the panels' buttons. Each
// is shown modally and gone afterwards; tests install a factory that answers
// from a script.

#include <QPoint>
#include <QString>
#include <QStringView>

#include <array>
#include <span>

class QWidget;
class TcadBox;

namespace ui {

// The three rows of each right-click command list (1-5); the middle row is
// the cancel row.
inline constexpr std::array<std::array<QStringView, 3>, 5> CommandListRows = {{
    {u"  文　特 ", u"  取　消 ", u"  整　理 "},
    {u"   線数分割", u"   取　消", u"   数値分割"},
    {u"   範　囲", u"   取　消", u"   ２線化"},
    {u"   増　減", u"   取　消", u"   線文消"},
    {u"   文字消", u"   取　消", u"   文字連結"},
}};

// One item of a panel's pop-up menu. An item with tag SubmenuTag opens a
// submenu of the items marked `inSubmenu` that follow it.
struct PopupItem {
    QStringView caption;
    int tag;
    bool inSubmenu = false;
};
inline constexpr int SubmenuTag = -1;

class PanelPopups {
public:
    virtual ~PanelPopups() = default;
    // The keypad at the cursor; true with the text composed in it when it
    // was confirmed (`text` is left alone otherwise).
    virtual bool Keypad(QPoint cursor, QString& text) = 0;
    // Command list `mno` (1-5) at the cursor: the row chosen, -1 for none.
    virtual int CommandList(QPoint cursor, int mno) = 0;
    // A menu at `at`, the item of `checkedTag` (if any) checked as the
    // current choice: the tag chosen, -1 for none.
    virtual int Menu(QPoint at, std::span<const PopupItem> items, int checkedTag);
    // The line panel's drawing-values dialog, modal, placed from the cursor
    // and the main window of `owner`.
    virtual void DrawValues(QWidget* owner, TcadBox& canvas, QPoint cursor);
    // The pen colour and line-type filter "色種個別選択", modal, placed from
    // the cursor: true when it wrote the canvas's filter set.
    virtual bool PenTypeFilter(QWidget* owner, TcadBox& canvas, QPoint cursor);
    // The text-style filter "文字Ｎoの詳細設定", modal, placed from the
    // cursor: true when it wrote the filter set and the content pattern.
    virtual bool TextStyleFilter(QWidget* owner, TcadBox& canvas, QPoint cursor);
};

// The program's own pop-ups.
PanelPopups& DefaultPanelPopups();

// What a command list's choice asks of the panel: the first or the last
// row's button; the cancel row and no choice ask nothing.
enum class ListChoice { None, First, Last };
ListChoice CommandListChoice(int row);

} // namespace ui

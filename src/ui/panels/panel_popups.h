#pragma once
// The pop-ups the command panels open at the cursor: the numeric keypad and
// the right-click command list. Each is shown modally and gone afterwards;
// tests install a factory that answers from a script.

#include <QPoint>
#include <QString>
#include <QStringView>

#include <array>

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

inline constexpr QStringView KeypadCaption = u"数値入力 （マウス及びキー入力可　計算式も可）";

class PanelPopups {
public:
    virtual ~PanelPopups() = default;
    // The keypad at the cursor, starting from `text`; true with the new
    // text when it was confirmed.
    virtual bool Keypad(QPoint cursor, QString& text) = 0;
    // Command list `mno` (1-5) at the cursor: the row chosen, -1 for none.
    virtual int CommandList(QPoint cursor, int mno) = 0;
};

// The program's own pop-ups.
PanelPopups& DefaultPanelPopups();

// What a command list's choice asks of the panel: the first or the last
// row's button; the cancel row and no choice ask nothing.
enum class ListChoice { None, First, Last };
ListChoice CommandListChoice(int row);

} // namespace ui

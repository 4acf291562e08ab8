#pragma once
// TForm_migi1: the three-line command list a panel shows at the cursor on a
// right click. It opens centred on the cursor, over the middle line (always a
// cancel word); the user moves the mouse over a command line and out of the
// window, and the line under the mouse when it left is the answer. It has no
// border and closes only by the mouse leaving it.
//
//     ui::TForm_migi1 m(panel);
//     m.Fcomando_mno = 2;
//     m.PlaceAt(QCursor::pos());
//     m.exec();
//     const int row = m.ListBox1->currentRow(); // 0 first, 2 last, 1 or -1 none

#include "ui/dialogs/popup_dialog.h"

#include <QStringView>

#include <array>

class QListWidget;

namespace ui {

// The three lines of each command set 1-5; the middle line is the cancel
// line.
inline constexpr std::array<std::array<QStringView, 3>, 5> CommandListRows = {{
    {u"  文　特 ", u"  取　消 ", u"  整　理 "},
    {u"   線数分割", u"   取　消", u"   数値分割"},
    {u"   範　囲", u"   取　消", u"   ２線化"},
    {u"   増　減", u"   取　消", u"   線文消"},
    {u"   文字消", u"   取　消", u"   文字連結"},
}};
// The list's own lines, shown for any other set.
inline constexpr std::array<QStringView, 3> CommandListOwnRows = {u"  一括線伸縮", u"    取り消し",
                                                                  u" 一括線部分消"};

class TForm_migi1 : public LeaveClosingDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 115, ClientHeight = 77, RowHeight = 25;

    explicit TForm_migi1(QWidget* owner = nullptr);

    // Centred on the cursor, moved 6 pixels right and down.
    void PlaceAt(QPoint cursor);

    // The lines of Fcomando_mno (done when it is shown).
    void FormActivate();
    // The mouse over the list at `y` (list pixels): the line under it is
    // selected; below the three lines the selection stays.
    void ListMouseMove(int y);
    // The line a y of the list falls on: 0 for 0-25, 1 above 25 up to 50,
    // 2 above 50 up to 75; -1 elsewhere.
    static int RowAt(int y);
    // MouseLeft(cursor): unless the cursor lies 10 pixels inside every edge,
    // the list closes.

    int Fcomando_mno = 0;   // 1-5; any other keeps the list's own lines
    QListWidget* ListBox1;  // fills the window; its current row is the answer

    // Esc does nothing: only leaving closes the list.
    void reject() override {}

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void LeftOutside() override { done(QDialog::Accepted); }
};

} // namespace ui

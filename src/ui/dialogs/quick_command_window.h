#pragma once
// Tmquick2: the floating quick-command window. Its top row is a pen button
// that shows the write pen and line type (a click opens the pen choice, a
// right click switches between line types 1 and 2); below it eighteen
// command buttons of the main window, two per row. It has no border, stays
// above the main window and is dragged by any free spot of its surface; with
// the mouse outside it shrinks to the pen button's row and grows back when
// the mouse comes in.
//
// The main window makes it (with itself as owner) and keeps it while it
// exists; it frees itself when closed.

#include "platform/tcolor.h"

#include <QStringView>
#include <QWidget>

#include <array>
#include <span>

class QAction;
class QToolButton;
class TMSpeedButton;
class TcadBox;

namespace ui {

// The commands of the window, as the main window's action numbers, in the
// window's order (two per row).
inline constexpr std::array<int, 18> QuickCommandActions = {18, 25, 27, 35, 32, 23, 24, 36, 6,
                                                            33, 34, 58, 39, 38, 57, 37, 40, 59};

class Tmquick2 : public QWidget {
    Q_OBJECT
public:
    static constexpr int ShrunkHeight = 32;

    // `actions`: the main window's actions in the order of
    // QuickCommandActions; `mainPen`: the main window's write-pen button.
    Tmquick2(QWidget* mainWindow, TcadBox& canvas, TMSpeedButton* mainPen,
             std::span<QAction* const> actions);

    // The pen button shows the canvas's write pen and line type.
    void ShowPen();
    // The mouse came in: full height. It left with the cursor at
    // `globalCursor`: unless the cursor lies 15 pixels inside the left,
    // right and bottom edges and no more than 15 pixels above the top, the
    // window shrinks to ShrunkHeight.
    void MouseEntered();
    void MouseLeft(QPoint globalCursor);
    // The pen button clicked: shrunk, then the pen choice beside the window;
    // afterwards both pen buttons show the canvas's pen.
    void MSpeedButton2Click();
    // The right button released on the pen button: line type 2 for 1, else 1.
    void MSpeedButton2RightUp();

    int _height = 0;                 // the full height, taken at creation
    TMSpeedButton* MSpeedButton2;    // the pen button
    std::array<QToolButton*, QuickCommandActions.size()> ToolButtons{};

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void SetHeight(int h);
    TcadBox& canvas_;
    TMSpeedButton* mainPen_;
};

} // namespace ui

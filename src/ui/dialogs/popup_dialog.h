#pragma once
// The small dialogs the panels open at the cursor: where they go, and, for
// those that close themselves when the mouse leaves them, when a leave
// counts and whether the cursor still lies inside.

#include <QDialog>
#include <QPoint>
#include <QRect>

#include <functional>

class QEvent;
class QHBoxLayout;
class QPushButton;
class TMSpeedButton;

namespace ui {

// The "OK" and "ｷｬﾝｾﾙ" buttons of a dialog, standing at the right of their
// row. With `okOnEnter` Enter presses OK; otherwise neither button takes
// Enter, which then belongs to the dialog's boxes.
struct ClosingButtons {
    QPushButton* ok;
    QPushButton* cancel;
    QHBoxLayout* row;
};
ClosingButtons MakeClosingButtons(QDialog& dialog, bool okOnEnter);

// The same buttons kept in the dialog's `ok` and `cancel`, their clicks
// running `onOk` and `onCancel`.
ClosingButtons MakeClosingButtons(QDialog& dialog, bool okOnEnter, QPushButton*& ok,
                                  QPushButton*& cancel, std::function<void()> onOk,
                                  std::function<void()> onCancel);

// The pen button that the right mouse button was released over, when `e`
// is that release on one (null otherwise): the filter dialogs choose that
// pen alone with it.
TMSpeedButton* RightReleasedPenButton(QObject* watched, const QEvent* e);

// Places the dialog with its left edge at the cursor's x minus half its
// (outer) width and its top `dy` pixels below the cursor (above when
// negative).
void PlaceAcrossCursor(QWidget& dialog, QPoint cursor, int dy);

// Places the dialog with its left edge a quarter of the main window's
// width right of the window's left and its top `dy` pixels below the
// window's top (the window's frame counted); nothing without a window.
void PlaceByMainWindow(QWidget& dialog, const QWidget* mainWindow, int dy);

// A leave that the user made: not one caused by a list dropped down, a
// context menu or a message box of the dialog taking the mouse, nor one of a
// dialog that is no longer shown.
bool LeaveCounts(const QWidget& dialog);

// How far inside each edge of the window rectangle (frame and caption
// included) the cursor must lie to count as inside.
struct InsideMargins {
    int left;
    int top;
    int right;
    int bottom;
};

// Whether `cursor` lies inside the window `frame` by the margins, the right
// and bottom edges taken as the first pixel beyond the window.
bool CursorInside(const QRect& frame, QPoint cursor, InsideMargins m);

// A window without a border that stays above the others: a frameless tool
// window with the stay-on-top flag.
void MakeBorderless(QWidget& window);

// A dialog that does something (usually what its OK does) when the mouse
// leaves it with the cursor outside its inside margins.
class LeaveClosingDialog : public QDialog {
    Q_OBJECT
public:
    // The mouse left with the cursor at `globalCursor`.
    void MouseLeft(QPoint globalCursor);

protected:
    LeaveClosingDialog(QWidget* owner, InsideMargins stay);
    // The cursor was found outside.
    virtual void LeftOutside() = 0;
    // A leave reported by the dialog itself or one of its controls.
    void LeaveReported();
    void leaveEvent(QEvent* e) override;

private:
    InsideMargins stay_;
    bool leaving_ = false; // LeftOutside is running
};

} // namespace ui

/*
 * Gives the small dialogs their closing buttons, their place and the rules for closing when the
 * mouse leaves. A leave passes through LeaveReported, which asks LeaveCounts whether it was the
 * user's, then through MouseLeft, which tests the cursor against the margins and at last runs the
 * derived class's LeftOutside.
 */
#include "ui/dialogs/popup_dialog.h"

#include "ui/controls/pen_button.h"
#include "ui/dialogs/screen_placement.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>

namespace ui {

// The row is returned without a parent, so the caller must add it to a layout of the dialog. In a
// QDialog push buttons take Enter by default, hence the explicit setAutoDefault(false).
ClosingButtons MakeClosingButtons(QDialog& dialog, bool okOnEnter)
{
    ClosingButtons b{new QPushButton(QStringLiteral("OK"), &dialog),
                     new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), &dialog), new QHBoxLayout};
    if (okOnEnter)
        b.ok->setDefault(true);
    else
        b.ok->setAutoDefault(false);
    b.cancel->setAutoDefault(false);
    b.row->addStretch(1);
    b.row->addWidget(b.ok);
    b.row->addWidget(b.cancel);
    return b;
}

ClosingButtons MakeClosingButtons(QDialog& dialog, bool okOnEnter, QPushButton*& ok,
                                  QPushButton*& cancel, std::function<void()> onOk,
                                  std::function<void()> onCancel)
{
    const ClosingButtons b = MakeClosingButtons(dialog, okOnEnter);
    ok = b.ok;
    cancel = b.cancel;
    QObject::connect(b.ok, &QPushButton::clicked, &dialog, std::move(onOk));
    QObject::connect(b.cancel, &QPushButton::clicked, &dialog, std::move(onCancel));
    return b;
}

TMSpeedButton* RightReleasedPenButton(QObject* watched, const QEvent* e)
{
    // The type is tested first, as the cast to QMouseEvent holds only for a mouse event.
    if (e->type() != QEvent::MouseButtonRelease
        || static_cast<const QMouseEvent*>(e)->button() != Qt::RightButton)
        return nullptr;
    return dynamic_cast<TMSpeedButton*>(watched);
}

void PlaceAcrossCursor(QWidget& dialog, QPoint cursor, int dy)
{
    // With a width of 200 and the cursor at x 500 the left edge goes to 400.
    PlaceOnScreen(dialog, QPoint(cursor.x() - dialog.frameGeometry().width() / 2, cursor.y() + dy));
}

void PlaceByMainWindow(QWidget& dialog, const QWidget* mainWindow, int dy)
{
    if (!mainWindow)
        return;
    const QRect m = mainWindow->frameGeometry();
    PlaceOnScreen(dialog, QPoint(m.left() + m.width() / 4, m.top() + dy), mainWindow);
}

bool LeaveCounts(const QWidget& dialog)
{
    if (!dialog.isVisible() || QApplication::activePopupWidget())
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == &dialog;
}

bool CursorInside(const QRect& frame, QPoint cursor, InsideMargins m)
{
    // Left plus width, not QRect::right(), which is one pixel less: left 100, width 200 and a
    // margin of 5 accept x up to 295.
    const int right = frame.left() + frame.width();
    const int bottom = frame.top() + frame.height();
    return cursor.x() >= frame.left() + m.left && cursor.x() <= right - m.right
           && cursor.y() >= frame.top() + m.top && cursor.y() <= bottom - m.bottom;
}

void MakeBorderless(QWidget& window)
{
    // Changing the flags hides a window already shown, so call this before showing it.
    window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

LeaveClosingDialog::LeaveClosingDialog(QWidget* owner, InsideMargins stay)
    : QDialog(owner), stay_(stay)
{
}

void LeaveClosingDialog::MouseLeft(QPoint globalCursor)
{
    // What the leave runs may tell a refusal; its message box takes the
    // mouse, which comes back here as one more leave: that one is the
    // message's, not the user's.
    if (leaving_ || CursorInside(frameGeometry(), globalCursor, stay_))
        return;
    // The flag is reset after LeftOutside returns, so LeftOutside may close the dialog but must
    // not delete it.
    const QScopedValueRollback<bool> leaving(leaving_, true);
    LeftOutside();
}

void LeaveClosingDialog::LeaveReported()
{
    if (LeaveCounts(*this))
        MouseLeft(QCursor::pos());
}

void LeaveClosingDialog::leaveEvent(QEvent* e)
{
    QDialog::leaveEvent(e);
    LeaveReported();
}

} // namespace ui

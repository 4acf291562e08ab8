#pragma once
// Plays the user on widgets: a mouse button pressed and released on a
// control, and a modal dialog that the code under test opens with exec(),
// scripted once its modal loop is running. A dialog the script leaves open
// is cancelled after a while, so that a wrong script fails the test instead
// of hanging it.

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace uitest {

// `button` goes down and up again at `at` (the middle when left out).
inline void PressAndRelease(QWidget* w, Qt::MouseButton button, QPointF at = QPointF(-1, -1))
{
    if (at.x() < 0)
        at = QPointF(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button,
                     Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(w, &down);
    QCoreApplication::sendEvent(w, &up);
}

// The screen point `dx`, `dy` from the window's top-left corner (frame
// included); a negative value counts from the first pixel beyond its right
// or bottom edge: where a test puts the cursor as the mouse leaves.
inline QPoint FramePoint(const QWidget& w, int dx, int dy)
{
    const QRect f = w.frameGeometry();
    return {dx >= 0 ? f.left() + dx : f.left() + f.width() + dx,
            dy >= 0 ? f.top() + dy : f.top() + f.height() + dy};
}

template <class Dialog>
Dialog* ShownDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// While it lives, closes every message box that is shown with Enter, as a
// user does, and keeps the texts it closed. With `pressOnly` Enter only
// goes down on the box, and the test lets it up where it wants.
class MessageBoxCloser {
public:
    explicit MessageBoxCloser(bool pressOnly = false)
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this, pressOnly] {
            auto* m = ShownDialog<QMessageBox>();
            if (!m)
                return;
            shown << m->text();
            if (pressOnly)
                QTest::keyPress(m->windowHandle(), Qt::Key_Return);
            else
                QTest::keyClick(m->windowHandle(), Qt::Key_Return);
        });
        timer_.start();
    }
    void stop() { timer_.stop(); }

    QStringList shown;

private:
    QTimer timer_;
};

// Cancels the modal dialog that the step about to run shows at once (a
// panel that opens its dialog as it comes up), so that a test walking many
// steps is not held in its loop. A step that shows none leaves the next
// pass of the event loop with nothing to close.
inline void CancelDialogShownNext()
{
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->done(QDialog::Rejected);
    });
}

template <class Dialog>
void WhenShown(std::function<void(Dialog&)> script)
{
    QTimer::singleShot(0, [script] {
        Dialog* d = ShownDialog<Dialog>();
        if (!d) {
            ADD_FAILURE() << "the dialog was not shown";
            return;
        }
        QPointer<Dialog> guard(d);
        script(*d);
        if (guard && guard->isVisible())
            QTimer::singleShot(2000, [guard] {
                if (guard && guard->isVisible()) {
                    ADD_FAILURE() << "the script left the dialog open";
                    static_cast<QDialog*>(guard.data())->done(QDialog::Rejected);
                }
            });
    });
}

} // namespace uitest

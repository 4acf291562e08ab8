#pragma once
// The main window on the smallest screen the program is made for, 800 by
// 600 pixels, as a first start there shows it (maximised). The test program
// takes that screen (tests/data/small_screen.json) when the cases it runs
// are these alone, as their CTest entry runs them; on any other screen they
// are skipped.

#include "ui/mainwindow_file_fixture.h"

#include "ui/canvas_widget.h"
#include "ui/mainwindow/main_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace smallscreen {

inline constexpr QSize kSmallScreen(800, 600);

// What the screen offers windows, or an empty rectangle without a screen.
inline QRect ScreenRoom()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

// The rectangle of `w` in screen pixels.
inline QRect OnScreen(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

// Whether `w` shows whole inside `outer` (screen pixels).
inline bool WhollyIn(const QWidget& w, const QRect& outer) { return outer.contains(OnScreen(w)); }

struct SmallScreenWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        const QScreen* s = QGuiApplication::primaryScreen();
        if (!s || s->geometry().size() != kSmallScreen)
            GTEST_SKIP() << "runs on the 800 x 600 screen, which the program takes when it "
                            "runs these cases alone: --gtest_filter='SmallScreen*'";
        // The first start: no settings were stored, so the window opens as
        // the program places it on this screen.
        w->ShowAsStored();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        settle();
    }

    TcadBox& box() const { return *w->cadBox1; }
    QWidget* canvas() const { return w->canvasWidget; }
    QWindow* window() const { return w->windowHandle(); }

    // A move of the mouse over the canvas to the pixel, and what it queued.
    void moveTo(QPoint at)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(at), canvas()->mapToGlobal(QPointF(at)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &e);
        settle();
    }
    void leftClick(QPoint at)
    {
        clickCanvas(at);
        settle();
    }
};

} // namespace smallscreen

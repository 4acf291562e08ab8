// Redraws that take longer than a moment, as the user meets them in the
// main window: a wheel turn, a both-button click and the both-button drag
// to 全体 redraw the whole view with the busy cursor once the redraw has
// run a moment, and give the arrow back at its end; Back of an erase over
// half the drawing repaints the canvas once.
//
// A long redraw is played by the canvas's key and button polls: each of
// the first polls of a redraw takes 25 ms, as a drawing of a million
// figures takes its time between two polls.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "platform/input_probe.h"
#include "ui/canvas_widget.h"
#include "ui/panels/range_erase_panel.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>
#include <utility>
#include <vector>

namespace long_redraws_window_test {

namespace {

// The button polls of a redraw: whether the busy cursor was on at each,
// the first `slowPolls` of them taking 25 ms each.
class SlowPolls : public platform::InputProbe {
public:
    std::vector<bool> busyAt;
    int slowPolls = 16;

    bool isDown(int vk) override
    {
        if (vk != platform::VK_LBUTTON)
            return false;
        const QCursor* c = QGuiApplication::overrideCursor();
        busyAt.push_back(c && c->shape() == Qt::WaitCursor);
        if (int(busyAt.size()) <= slowPolls)
            QThread::msleep(25);
        return false;
    }
    QPoint cursorPos() override { return {}; }
};

struct LongRedraws : filetest::FileWindowTest {
    SlowPolls probe;

    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        QApplication::setActiveWindow(w.get());
        w->cadBox1->FRing_han = 0;
        // 15000 lines of 7 pixels in 150 rows of 100 over the view, long
        // enough to be drawn zoomed out a step: a redraw polls the buttons
        // every 40 figures on GDI and every 700 on Direct2D, 16 times at
        // least.
        TcadBox& b = box();
        b.MyDraw1->BeginOperation();
        for (int i = 0; i < 15000; ++i) {
            const int x = 10 + (i % 100) * 9, y = 60 + (i / 100) * 3;
            const Tpointdbl p = b.PixelToWorld(x, y), q = b.PixelToWorld(x + 7, y);
            b.SenData_Add(*b.MyDraw1, p.x, p.y, q.x, q.y);
        }
        b.MyDraw1->BeginOperation();
        w->FullRepaint();
        settle();
    }
    TcadBox& box() const { return *w->cadBox1; }
    QWidget* canvas() const { return w->canvasWidget; }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        filetest::SendMouse(canvas(), type, at, button, held);
    }
    void bothButtons(QPoint from, QPoint to)
    {
        const Qt::MouseButtons both = Qt::LeftButton | Qt::RightButton;
        mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonPress, from, Qt::RightButton, both);
        if (to != from) {
            mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, both);
            mouse(QEvent::MouseMove, to, Qt::NoButton, both);
        }
        mouse(QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        settle();
    }
    void wheel(QPoint at, int delta)
    {
        QWheelEvent e(QPointF(at), canvas()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas(), &e);
        settle();
    }
};

} // namespace

// Each way, on both back ends: the first polls show the arrow, the polls
// after 300 ms of redraw the busy cursor, and the arrow is back at the end.
TEST_F(LongRedraws, AViewChangeThatTakesAMomentShowsTheBusyCursorWhileItRedraws)
{
    const QPoint centre(350, 250);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a wheel turn", [&] { wheel(centre, 120); }},
        {"a both-button click", [&] { bothButtons(centre, centre); }},
        // Up and to the right: " 全　体 ".
        {"both buttons dragged to 全体", [&] { bothButtons(centre, centre + QPoint(60, -60)); }},
    };
    for (bool direct2d : {false, true})
        for (const auto& [way, change] : ways) {
            SCOPED_TRACE(way);
            SCOPED_TRACE(direct2d ? "Direct2D" : "GDI");
            box().FDi2D_han = direct2d;
            w->FullRepaint();
            settle();
            probe.busyAt.clear();
            static_cast<ui::CanvasWidget*>(canvas())->setInputProbe(&probe);
            change();
            static_cast<ui::CanvasWidget*>(canvas())->setInputProbe(nullptr);
            ASSERT_GE(probe.busyAt.size(), 16u) << "a redraw of the whole view ran";
            EXPECT_FALSE(probe.busyAt.front()) << "the arrow while the redraw is quick";
            // The 13th poll comes after twelve of 25 ms: 300 ms of redraw.
            EXPECT_TRUE(probe.busyAt[15]) << "the busy cursor once it has run a moment";
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the arrow back at the end";
        }
}

// 消去 over the left half of the lines, then 元に戻す: the lines come back
// with one redraw of the canvas, as the redraw of the erase showed them.
TEST_F(LongRedraws, BackOfAnEraseOverHalfTheDrawingRepaintsTheCanvasOnce)
{
    const int all = figures();
    w->Action[4]->trigger(); // "消去"
    settle();
    auto* erase = dynamic_cast<ui::TFrame11*>(w->MyFrame[10]);
    ASSERT_NE(erase, nullptr);
    // The 50 lines of each row from pixel 10 to 458; the next begins at 460.
    clickCanvas(QPoint(5, 40));
    mouse(QEvent::MouseMove, QPoint(459, 530), Qt::NoButton, Qt::NoButton);
    clickCanvas(QPoint(459, 530));
    settle();
    ASSERT_TRUE(erase->SpeedButton4->isEnabled());
    QTest::mouseClick(erase->SpeedButton4, Qt::LeftButton);
    settle();
    ASSERT_EQ(figures(), all / 2) << "the lines of the left half erased";

    int redraws = 0;
    auto& drawit = box().services.redraw().Drawit;
    const auto real = drawit;
    drawit = [&](TcadBox& b, bool phan, bool waku) {
        ++redraws;
        return real(b, phan, waku);
    };
    w->Action[1]->trigger(); // "元に戻す"
    settle();
    drawit = real;
    EXPECT_EQ(figures(), all);
    EXPECT_EQ(redraws, 1);
}

} // namespace long_redraws_window_test

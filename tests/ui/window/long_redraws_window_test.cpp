// Redraws and other steps that take longer than a moment, as the user
// meets them in the main window: a wheel turn, a both-button click and the
// both-button drag to 全体 redraw the whole view with the busy cursor once
// the redraw has run a moment, and give the arrow back at its end; Back of
// an erase over half the drawing repaints the canvas once. 属変 → a range
// round the sheet → 範囲確定 → 変更実行, 移動 → 全選択, 一括線伸縮's 実行
// over marked lines, and Back of a 整理 of repeated lines show the busy
// cursor within half a second of their click and give the arrow back at
// their end; a message box shown in the middle of a step waits with the
// arrow.
//
// A drawing of a million figures is played by the canvas's drawing: each
// of the first button polls of a step (and, where said, of its full
// redraws and figures drawn one by one) takes 25 ms, as such a drawing
// takes its time between two polls.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "platform/input_probe.h"
#include "platform/long_steps.h"
#include "model/command_settings.h"
#include "platform/message_box.h"
#include "ui/canvas_widget.h"
#include "ui/message_dialogs.h"
#include "ui/panels/attribute_change_panel.h"
#include "ui/panels/copy_move_panel.h"
#include "ui/panels/extend_corner_panel.h"
#include "ui/panels/range_erase_panel.h"
#include "ui/panels/tidy_panel.h"

#include <QAction>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstddef>
#include <span>
#include <chrono>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace long_redraws_window_test {

namespace {

using Clock = std::chrono::steady_clock;

// The button polls of a step: whether the busy cursor was on at each, the
// first `slowPolls` of them taking 25 ms each; at poll `askAt` the step
// asks the user something and waits for the answer.
class SlowPolls : public platform::InputProbe {
public:
    std::vector<bool> busyAt;
    int slowPolls = 16;
    int askAt = -1;
    std::function<void()> ask;

    void poll()
    {
        busyAt.push_back(platform::BusyCursorShown());
        if (int(busyAt.size()) == askAt && ask)
            ask();
        if (int(busyAt.size()) <= slowPolls)
            QThread::msleep(25);
    }
    bool isDown(int vk) override
    {
        if (vk == platform::VK_LBUTTON)
            poll();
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

// The same window for steps other than redraws: their figures drawn one
// by one and their full redraws take their time as the polls do.
struct LongStepsWindow : LongRedraws {
    int slowPolls = 24;

    void TearDown() override
    {
        slowDrawing(false);
        LongRedraws::TearDown();
    }
    ui::CanvasWidget* canvasWidget() const { return static_cast<ui::CanvasWidget*>(canvas()); }
    void slowDrawing(bool on)
    {
        RedrawSlots& r = box().services.redraw();
        if (on) {
            drawit_ = r.Drawit;
            look_ = r.Zukei_Look;
            r.Drawit = [this](TcadBox& b, bool phan, bool waku) {
                probe.poll();
                return drawit_(b, phan, waku);
            };
            r.Zukei_Look = [this](TcadBox& b, std::span<const Rdata> list, std::size_t i, bool selected,
                                  platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
                probe.poll();
                look_(b, list, i, selected, gdi, d2);
            };
            canvasWidget()->setInputProbe(&probe);
        } else if (drawit_) {
            r.Drawit = std::exchange(drawit_, nullptr);
            r.Zukei_Look = std::exchange(look_, nullptr);
            canvasWidget()->setInputProbe(nullptr);
        }
    }
    void line(QPoint from, int length)
    {
        TcadBox& b = box();
        const Tpointdbl p = b.PixelToWorld(from.x(), from.y());
        const Tpointdbl q = b.PixelToWorld(from.x() + length, from.y());
        b.SenData_Add(*b.MyDraw1, p.x, p.y, q.x, q.y);
    }
    void clickCanvas(QPoint at)
    {
        filetest::LeftClickAt(canvas(), at);
        settle();
    }
    void rangeRoundTheWindow()
    {
        clickCanvas(QPoint(2, 2));
        filetest::MoveOver(canvas(), QPoint(canvas()->width() - 3, canvas()->height() - 3));
        clickCanvas(QPoint(canvas()->width() - 3, canvas()->height() - 3));
    }
    template <class Panel>
    Panel* open(int action, int slot)
    {
        w->Action[action]->trigger();
        settle();
        return dynamic_cast<Panel*>(w->MyFrame[slot]);
    }

    // Runs the step the user's `input` gives, with what it queued, on the
    // slow drawing: the busy cursor asked for within half a second of the
    // input, the arrow back once the window waits for the user again.
    void expectBusyWhileItRuns(const std::function<void()>& input) { expectBusyIfItTakesAMoment(input, false); }

    // The same, where a fast build may be through the step in less than the
    // moment it needs: false, and nothing expected, when `mayBeQuick` and it
    // was.
    bool expectBusyIfItTakesAMoment(const std::function<void()>& input, bool mayBeQuick)
    {
        probe.busyAt.clear();
        probe.slowPolls = slowPolls;
        waitForTheUser();
        slowDrawing(true);
        platform::ForgetBusyCursorAsks();
        const Clock::time_point start = Clock::now();
        input();
        settle();
        const Clock::time_point end = Clock::now();
        slowDrawing(false);
        waitForTheUser();
        const std::vector<platform::BusyCursorAsk> asks = platform::BusyCursorAsks();
        if (mayBeQuick && end - start <= std::chrono::milliseconds(500))
            return false;
        EXPECT_GT(end - start, std::chrono::milliseconds(500))
            << "the step polled " << probe.busyAt.size() << " times: too quick to tell";
        EXPECT_FALSE(asks.empty()) << "the busy cursor never came";
        if (asks.empty())
            return true;
        EXPECT_TRUE(asks.front().busy);
        EXPECT_LE(asks.front().at - start, std::chrono::milliseconds(500));
        EXPECT_FALSE(asks.back().busy);
        EXPECT_GE(asks.back().at, end) << "the arrow back after the step, not before";
        EXPECT_FALSE(platform::BusyCursorShown());
        return true;
    }

private:
    decltype(RedrawSlots::Drawit) drawit_;
    decltype(RedrawSlots::Zukei_Look) look_;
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
            // The user turns the wheel a moment after the window is drawn.
            waitForTheUser();
            probe.busyAt.clear();
            static_cast<ui::CanvasWidget*>(canvas())->setInputProbe(&probe);
            change();
            static_cast<ui::CanvasWidget*>(canvas())->setInputProbe(nullptr);
            ASSERT_GE(probe.busyAt.size(), 16u) << "a redraw of the whole view ran";
            EXPECT_FALSE(probe.busyAt.front()) << "the arrow while the redraw is quick";
            // The 13th poll comes after twelve of 25 ms: 300 ms of redraw.
            EXPECT_TRUE(probe.busyAt[15]) << "the busy cursor once it has run a moment";
            waitForTheUser();
            EXPECT_FALSE(platform::BusyCursorShown()) << "the arrow back at the end";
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

TEST_F(LongStepsWindow, AttributeChangeOverTheSheet)
{
    auto* change = open<ui::TFrame18>(26, 17); // "属変"
    ASSERT_NE(change, nullptr);
    rangeRoundTheWindow();
    QTest::mouseClick(change->SpeedButton2, Qt::LeftButton); // 範囲確定
    settle();
    ASSERT_TRUE(change->SpeedButton8->isEnabled());
    expectBusyWhileItRuns([&] { QTest::mouseClick(change->SpeedButton8, Qt::LeftButton); }); // 変更実行
}

TEST_F(LongStepsWindow, SelectAllOfMove)
{
    auto* move = open<ui::TFrame10>(19, 9); // "移動"
    ASSERT_NE(move, nullptr);
    expectBusyWhileItRuns([&] { QTest::mouseClick(move->SpeedButton2, Qt::LeftButton); }); // 全選択
}

// 200000 short lines more, one above the other, all crossed by a range line
// down the sheet, stretched to a reference on the right: 一括線伸縮 paints
// each line it takes away and each it makes, no slower drawing needed. A
// fast build stretches them within the moment, and then 1 600 000.
TEST_F(LongStepsWindow, BatchStretchOverMarkedLines)
{
    for (const int stretched : {200000, 1600000}) {
        if (stretched != 200000) {
            slowDrawing(false);
            makeWindow();
            exposeWindow();
            QApplication::setActiveWindow(w.get());
            w->cadBox1->FRing_han = 0;
        }
        ButonKioku[11] = 1;
        auto* panel = open<ui::TFrame7>(17, 6);
        ASSERT_NE(panel, nullptr);
        QTest::mouseClick(panel->SpeedButton3, Qt::LeftButton); // 一括線伸縮
        settle();
        ASSERT_EQ(box().FButonType, dtiikatusin);
        TcadBox& b = box();
        const Tpointdbl from = b.PixelToWorld(20, 40), to = b.PixelToWorld(30, 540);
        b.MyDraw1->BeginOperation();
        for (int i = 0; i < stretched; ++i) {
            const double y = from.y + (to.y - from.y) * i / stretched;
            b.SenData_Add(*b.MyDraw1, from.x, y, to.x, y);
        }
        const Tpointdbl p = b.PixelToWorld(990, 20), q = b.PixelToWorld(990, 580);
        b.SenData_Add(*b.MyDraw1, p.x, p.y, q.x, q.y);
        w->FullRepaint();
        settle();
        clickCanvas({990, 300}); // the reference
        clickCanvas({25, 30});   // the range line
        clickCanvas({25, 560});
        const int before = figures();
        const bool tookAMoment = expectBusyIfItTakesAMoment(
            [&] { QTest::mouseClick(panel->SpeedButton5, Qt::LeftButton); }, stretched == 200000); // 実行
        EXPECT_EQ(figures(), before) << "each marked line in its stretched place";
        // The range line at x 25 crosses them, and on the first window the
        // 150 lines of the sheet's second column (x 19 to 26): each now ends
        // on the reference.
        const int onReference = int(std::count_if(b.MyDraw1->Fdata.begin(), b.MyDraw1->Fdata.end(),
                                                   [&](const Rdata& f) {
                                                       return f.ztyp == DrSen && f.x1 != f.x2 &&
                                                              std::abs(std::max(f.x1, f.x2) - p.x) < 1e-6;
                                                   }));
        EXPECT_EQ(onReference, stretched + (stretched == 200000 ? 150 : 0));
        if (tookAMoment)
            break;
    }
}

// Every line twice: 整理 over the sheet keeps one of each, and Back brings
// the other 15000 again.
TEST_F(LongStepsWindow, BackOfATidy)
{
    TcadBox& b = box();
    b.MyDraw1->BeginOperation();
    for (int i = 0; i < 15000; ++i)
        line(QPoint(10 + (i % 100) * 9, 60 + (i / 100) * 3), 7);
    w->FullRepaint();
    settle();
    auto* tidy = open<ui::TFrame26>(36, 25); // "整理"
    ASSERT_NE(tidy, nullptr);
    rangeRoundTheWindow();
    QTest::mouseClick(tidy->SpeedButton3, Qt::LeftButton);
    settle();
    ASSERT_EQ(figures(), 15000);
    expectBusyWhileItRuns([&] { QTest::keyClick(w.get(), Qt::Key_F4); });
    EXPECT_EQ(figures(), 30000);
}

// A message box shown by a step that has worked 400 ms: the arrow while it
// waits for its answer, the busy cursor again within half a second once
// the step goes on, and the arrow at the end.
TEST_F(LongStepsWindow, AMessageBoxInTheMiddleOfAStepWaitsWithTheArrow)
{
    const platform::MessageHandlerToken windows = platform::InstallMessageHandler(ui::ShowMessageBoxWindow);
    auto* move = open<ui::TFrame10>(19, 9); // "移動"
    ASSERT_NE(move, nullptr);
    bool busyBeforeBox = false, busyWhileBoxWaits = true;
    Clock::time_point answered;
    slowPolls = 40;
    probe.askAt = 16;
    probe.ask = [&] {
        busyBeforeBox = platform::BusyCursorShown();
        QTimer::singleShot(300, [&] {
            busyWhileBoxWaits = platform::BusyCursorShown();
            if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                answered = Clock::now();
                shown->done(QMessageBox::Ok);
            }
        });
        platform::MessageDlg(QStringLiteral("続けます。"), platform::MsgKind::Information,
                             platform::MbOK);
    };
    expectBusyWhileItRuns([&] { QTest::mouseClick(move->SpeedButton2, Qt::LeftButton); }); // 全選択
    probe.ask = nullptr;
    EXPECT_TRUE(busyBeforeBox) << "the step had worked 400 ms";
    EXPECT_FALSE(busyWhileBoxWaits) << "the arrow while the box waits";
    const std::vector<platform::BusyCursorAsk> asks = platform::BusyCursorAsks();
    ASSERT_EQ(asks.size(), 4u) << "shown, taken away for the box, shown again, taken away";
    EXPECT_TRUE(asks[2].busy);
    EXPECT_GE(asks[2].at, answered);
    EXPECT_LE(asks[2].at - answered, std::chrono::milliseconds(500));
}

} // namespace long_redraws_window_test

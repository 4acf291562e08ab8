/*
 * Sends hand-made Qt events to a canvas widget and checks what reaches the canvas behind it, and
 * which pixels its back buffer holds afterwards. The fixture joins widget and canvas in both
 * directions, records presses, releases and moves through the canvas's handlers, and counts full
 * redraws through a replaced draw routine. Events go straight to the widget and are handled before
 * the call returns, so a case can check its records on the next line. The painting cases show the
 * window first and let pending areas drain, so that later redraw counts and regions come from
 * their own steps alone.
 */
#include "canvas/slots/redraw_slots.h"
#include "ui/canvas_widget.h"

#include "canvas/tcadbox.h"
#include "platform/input_probe.h"
#include "platform/notification_bus.h"
#include "widget_app.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <vector>

namespace canvas_widget_test {

namespace {

// The button that caused an event and the state the handler received with it; the position is
// dropped, as no case checks it.
struct Press {
    MouseButton button;
    ShiftState shift;
};

struct CanvasWidgetTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<ui::CanvasWidget> widget;
    std::unique_ptr<TcadBox> box;
    std::vector<Press> downs, ups;
    std::vector<ShiftState> moves;
    int redraws = 0;

    void SetUp() override
    {
        // A widget cannot be built without a QApplication, so this comes first. If it fails, the
        // case body is skipped, but TearDown still runs and resets two null pointers, which does
        // nothing.
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        widget = std::make_unique<ui::CanvasWidget>();
        // The cases draw and invalidate by this size: a line at y 50 is inside the window, a
        // region at 200,200 is outside.
        widget->resize(100, 60);
        // The canvas takes the widget as its host here, and the next line gives the widget its
        // canvas; input and redraws need both links.
        box = std::make_unique<TcadBox>(registry, services, widget.get());
        widget->setCanvas(box.get());
        box->FMouse_dwn = [this](TcadBox&, MouseButton b, ShiftState s, double, double) {
            downs.push_back({b, s});
        };
        box->FMouse_up = [this](TcadBox&, MouseButton b, ShiftState s, double, double) {
            ups.push_back({b, s});
        };
        box->FMouse_move = [this](TcadBox&, ShiftState s, double, double) { moves.push_back(s); };
        // The full redraw: the background over the whole (clipped) buffer.
        services.redraw().Drawit = [this](TcadBox& b, bool, bool) {
            ++redraws;
            b.FCanvas.Brush.Style = platform::bsSolid;
            b.FCanvas.Brush.Color = b.Color;
            // Fills everything on purpose, so whatever survives a redraw was spared by the clip
            // and not by this routine.
            b.FCanvas.FillRect(0, 0, b.Width, b.Height);
            return false;
        };
    }

    void TearDown() override
    {
        box.reset(); // the canvas goes before its window
        widget.reset();
    }

    // `button` is the one that caused the event and `buttons` those held after it, as Qt reports
    // them: a release of the right button with the left still down is RightButton with LeftButton.
    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers mods = Qt::NoModifier, QPoint at = QPoint(30, 20))
    {
        QMouseEvent e(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons, mods);
        QApplication::sendEvent(widget.get(), &e);
    }

    // Shows the window and lets the first paint happen.
    void showAndPaint()
    {
        widget->show();
        // Bounded, so that a platform that does not paint ends the wait after 50 rounds instead of
        // hanging the program.
        for (int i = 0; i < 50 && !widget->pendingRegion().isEmpty(); ++i)
            QCoreApplication::processEvents();
        widget->repaint();
    }

    // Sends the press only, straight to the widget, so the case needs no keyboard focus.
    void key(int qtKey)
    {
        QKeyEvent e(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QApplication::sendEvent(widget.get(), &e);
    }
};

} // namespace

TEST(CanvasWidgetShiftState, BuiltFromButtonsAndModifiers)
{
    struct Case {
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers mods;
        bool dbl;
        uint8_t expected;
    };
    // Each row gives the held buttons, the modifiers, the double-click flag and the exact bits
    // expected. Keys and buttons the state has no bit for must add nothing: Meta with Keypad gives
    // 0, and so does the back button.
    const Case cases[] = {
        {Qt::LeftButton, Qt::NoModifier, false, ssLeft},
        {Qt::LeftButton | Qt::RightButton, Qt::NoModifier, false, ssLeft | ssRight},
        {Qt::MiddleButton, Qt::ShiftModifier, false, ssMiddle | ssShift},
        {Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, false, ssRight | ssCtrl | ssAlt},
        {Qt::LeftButton, Qt::NoModifier, true, ssLeft | ssDouble},
        {Qt::NoButton, Qt::MetaModifier | Qt::KeypadModifier, false, 0},
        {Qt::BackButton, Qt::NoModifier, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::CanvasWidget::shiftStateOf(c.buttons, c.mods, c.dbl).bits, c.expected);
}

TEST_F(CanvasWidgetTest, ALeftAndRightPressIsExactlyLeftAndRight)
{
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    // The left button is still held, so the state of this press must name both buttons while its
    // own button is the right one.
    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].button, MouseButton::Left);
    EXPECT_TRUE(downs[0].shift.is(ssLeft));
    EXPECT_EQ(downs[1].button, MouseButton::Right);
    EXPECT_TRUE(downs[1].shift.is(ssLeft | ssRight)) << int(downs[1].shift.bits);

    // The release of the right button leaves the left one in the state.
    send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].button, MouseButton::Right);
    EXPECT_TRUE(ups[0].shift.is(ssLeft));
}

TEST_F(CanvasWidgetTest, TheSecondPressOfADoubleClickCarriesDouble)
{
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    // Qt sends this type in place of a second press, so the canvas must get it as a press: two
    // entries in downs, though only one plain press was sent.
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_TRUE(downs[0].shift.is(ssLeft));
    EXPECT_TRUE(downs[1].shift.is(ssLeft | ssDouble | ssShift));
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_TRUE(ups[0].shift.empty());
}

TEST_F(CanvasWidgetTest, MovesAndOtherButtons)
{
    // A move has no button of its own; the state comes from the buttons held.
    send(QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, Qt::ControlModifier);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_TRUE(moves[0].is(ssMiddle | ssCtrl));
    send(QEvent::MouseButtonPress, Qt::BackButton, Qt::BackButton);
    EXPECT_TRUE(downs.empty()) << "the canvas knows three buttons";
    send(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton);
    // The count of one also shows that the back button's press was not recorded late.
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].button, MouseButton::Middle);
}

TEST_F(CanvasWidgetTest, PostedNotificationsAreDeliveredBeforeTheNextInput)
{
    platform::NotificationBus bus;
    box->bus = &bus;
    std::vector<int> delivered;
    auto token = bus.installHook([&](const QString&, int n) { delivered.push_back(n); });
    bus.post(QStringLiteral("TFrame2"), platform::WM_USER + 100);
    // Notes how many notifications had arrived at the moment of the press. Looking at `delivered`
    // after the event would not tell which of the two came first.
    std::vector<size_t> seenAtPress;
    box->FMouse_dwn = [&](TcadBox&, MouseButton, ShiftState, double, double) {
        seenAtPress.push_back(delivered.size());
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(seenAtPress.size(), 1u);
    EXPECT_EQ(seenAtPress[0], 1u);

    bus.post(QStringLiteral("TFrame2"), platform::WM_USER + 101);
    // Not a view key, yet the notification must still be delivered: any key press counts as input
    // here.
    key(Qt::Key_A);
    EXPECT_EQ(delivered, (std::vector<int>{platform::WM_USER + 100, platform::WM_USER + 101}));
}

TEST_F(CanvasWidgetTest, ViewKeysGoToTheCanvas)
{
    // The view keys map to the codes 33 to 40 without a gap; 0 means the key is not one of them.
    EXPECT_EQ(ui::CanvasWidget::viewKeyCode(Qt::Key_PageUp), 33);
    EXPECT_EQ(ui::CanvasWidget::viewKeyCode(Qt::Key_PageDown), 34);
    EXPECT_EQ(ui::CanvasWidget::viewKeyCode(Qt::Key_End), 35);
    EXPECT_EQ(ui::CanvasWidget::viewKeyCode(Qt::Key_Home), 36);
    EXPECT_EQ(ui::CanvasWidget::viewKeyCode(Qt::Key_Left), 37);
    EXPECT_EQ(ui::CanvasWidget::viewKeyCode(Qt::Key_Up), 38);
    EXPECT_EQ(ui::CanvasWidget::viewKeyCode(Qt::Key_Right), 39);
    EXPECT_EQ(ui::CanvasWidget::viewKeyCode(Qt::Key_Down), 40);
    EXPECT_EQ(ui::CanvasWidget::viewKeyCode(Qt::Key_Escape), 0);

    const double left = box->left_x;
    key(Qt::Key_Right);
    EXPECT_GT(box->left_x, left) << "panned right";
    // The window was never shown, so no paint adds to the count and the one redraw is the key's
    // own.
    EXPECT_EQ(redraws, 1) << "the view key redraws";
    key(Qt::Key_A);
    EXPECT_EQ(redraws, 1);
}

TEST_F(CanvasWidgetTest, ResizeGivesTheCanvasANewBuffer)
{
    showAndPaint();
    // With nothing pending before the resize, the region checked at the end can only come from it.
    ASSERT_TRUE(widget->pendingRegion().isEmpty());
    widget->resize(120, 70);
    EXPECT_EQ(box->Width, 120);
    EXPECT_EQ(box->Height, 70);
    EXPECT_EQ(box->backBuffer.size(), QSize(120, 70));
    EXPECT_TRUE(box->FCanvas.isActive());
    // The canvas must paint on the new buffer; one still bound to the old size would draw where
    // nothing is shown.
    EXPECT_EQ(box->FCanvas.device(), &box->backBuffer);
    EXPECT_EQ(widget->pendingRegion(), QRegion(0, 0, 120, 70)) << "all of it is repainted";
}

TEST_F(CanvasWidgetTest, AnXorBandOutsideTheDirtyRegionSurvivesAPaint)
{
    box->Color = 0x000000;
    showAndPaint();
    ASSERT_EQ(redraws, 1);
    ASSERT_TRUE(widget->pendingRegion().isEmpty());

    // A rubber band in XOR near the bottom, and stale pixels at the top left.
    platform::GdiCanvas& c = box->FCanvas;
    c.Pen.Mode = platform::pmXor;
    // The pen colour is worked out so that the XOR over the background shows 0x0000FF, which the
    // pixel checks below expect.
    c.Pen.Color = box->XorPenColor(0x0000FF);
    c.MoveTo(10, 50);
    c.LineTo(90, 50);
    c.Pen.Mode = platform::pmCopy;
    c.Brush.Color = 0x00FF00;
    c.FillRect(0, 0, 20, 20);

    // Covers x 0 to 49 and y 0 to 29. Pixel (5,5) lies inside; (40,50) is in the same columns but
    // below it, so only the clip keeps the band from the full-buffer fill.
    widget->invalidate(QRegion(0, 0, 50, 30));
    widget->repaint();
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(box->backBuffer.pixel(5, 5), platform::TColorToRgb(0x000000)) << "redrawn";
    EXPECT_EQ(box->backBuffer.pixel(40, 50), platform::TColorToRgb(0x0000FF)) << "band kept";
    const QImage shown = widget->grab().toImage();
    EXPECT_EQ(shown.pixel(40, 50), platform::TColorToRgb(0x0000FF)) << "and copied";

    // A paint from exposure alone only copies the buffer.
    widget->update();
    widget->repaint();
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(box->backBuffer.pixel(40, 50), platform::TColorToRgb(0x0000FF));

    // Drawing the band again erases it.
    c.Pen.Mode = platform::pmXor;
    // The pen colour is unchanged since the band was drawn, and the same XOR twice over the same
    // path gives back the background.
    c.MoveTo(10, 50);
    c.LineTo(90, 50);
    EXPECT_EQ(box->backBuffer.pixel(40, 50), platform::TColorToRgb(0x000000));
}

TEST_F(CanvasWidgetTest, AnInvalidatedAreaIsErasedAndRedrawnWithoutWaitingForAPaint)
{
    box->Color = 0x000000;
    showAndPaint();
    // The redraw of an invalidated area paints figures only, never the
    // background.
    services.redraw().Drawit = [this](TcadBox&, bool, bool) {
        ++redraws;
        return false;
    };
    platform::GdiCanvas& c = box->FCanvas;
    c.Brush.Style = platform::bsSolid;
    c.Brush.Color = 0x00FF00; // a figure that was deleted, in and out of the area
    c.FillRect(0, 0, 100, 20);
    // Showing the window has already redrawn, so the checks count from here.
    const int before = redraws;

    // Of the green strip, (10,10) falls inside this area and must turn black, while (70,10) lies
    // to its right and must stay green.
    widget->invalidate(QRegion(0, 0, 50, 30));
    EXPECT_EQ(redraws, before) << "nothing is drawn inside the routine that invalidated";
    QCoreApplication::processEvents();
    EXPECT_EQ(redraws, before + 1);
    EXPECT_TRUE(widget->pendingRegion().isEmpty());
    EXPECT_EQ(box->backBuffer.pixel(10, 10), platform::TColorToRgb(0x000000)) << "erased";
    EXPECT_EQ(box->backBuffer.pixel(70, 10), platform::TColorToRgb(0x00FF00)) << "outside kept";
    // Erasing uses the background colour; the brush set before must be back, or the next figure
    // would be filled wrongly.
    EXPECT_EQ(c.Brush.Color, 0x00FF00u) << "the canvas keeps its brush";

    // Several invalidations before the event loop runs make one redraw.
    widget->invalidate(QRegion(60, 0, 10, 10));
    widget->invalidate(QRegion(80, 0, 10, 10));
    QCoreApplication::processEvents();
    EXPECT_EQ(redraws, before + 2);
    EXPECT_EQ(box->backBuffer.pixel(85, 5), platform::TColorToRgb(0x000000));
    // x 75 lies in the gap between the two areas, 60 to 69 and 80 to 89, so the erasing follows
    // the region itself and not the rectangle around it.
    EXPECT_EQ(box->backBuffer.pixel(75, 5), platform::TColorToRgb(0x00FF00));
}

TEST_F(CanvasWidgetTest, HostServices)
{
    widget->setCursorShape(0);
    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);
    widget->setCursorShape(7);
    EXPECT_EQ(widget->cursor().shape(), Qt::CrossCursor);

    // The window has not been shown and may already have an area pending, so the check compares
    // with that instead of expecting an empty region.
    const QRegion before = widget->pendingRegion();
    widget->invalidate(QRegion(200, 200, 10, 10));
    EXPECT_EQ(widget->pendingRegion(), before) << "outside the window: nothing";

    EXPECT_EQ(widget->inputProbe(), nullptr);
    platform::ScriptedInputProbe probe;
    widget->setInputProbe(&probe);
    // Read through the canvas's host, which shows that the canvas sees the probe that was set on
    // the widget.
    EXPECT_EQ(box->host->inputProbe(), &probe);
    EXPECT_GT(widget->logicalDpiX(), 0);

    // Nothing is checked about the hint; the two calls have only to run through, with text beyond
    // ASCII.
    widget->showHint(QString::fromUtf8("確定"), QPoint(10, 10));
    widget->hideHint();

    // Detaching the canvas clears its window.
    widget->setCanvas(nullptr);
    EXPECT_EQ(box->host, nullptr);
}

TEST_F(CanvasWidgetTest, LeavingAndEnteringReachTheCanvas)
{
    int entered = 0;
    box->FSakuga_Click = [&](TcadBox&) { ++entered; };
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget.get(), &leave);
    EXPECT_TRUE(box->Ring_NaiGai);
    EXPECT_TRUE(box->Ring_Switch);
    // Entering must clear the flag that leaving set, and call the canvas's handler exactly once;
    // the leave before it must not have called it.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(widget.get(), &enter);
    EXPECT_FALSE(box->Ring_NaiGai);
    EXPECT_EQ(entered, 1);
}

} // namespace canvas_widget_test

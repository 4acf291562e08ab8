// The main window with a temporary point pick running and with the stock
// being placed: drags of every button and direction after 円上点 leave the
// program answering to Esc and F4, and F4 after a placed stock leaves the
// stock at the cursor for the next click.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/main_window_fields.h"

#include <QAction>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <numbers>
#include <vector>

namespace pick_drag_and_stock_window_test {

namespace {

struct PickWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        w->cadBox1->FRing_han = 0;
        settle();
    }

    QWindow* window() const { return w->windowHandle(); }
    TcadBox& box() const { return *w->cadBox1; }
    QWidget* canvas() const { return w->canvasWidget; }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        filetest::SendMouse(canvas(), type, at, button, held);
    }

    // A drag with the buttons `held` (pressed in their order, released in
    // the other) from `from` by `by`, in four moves.
    void drag(QPoint from, QPoint by, Qt::MouseButtons held)
    {
        mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Qt::MouseButtons down;
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (held & b) {
                down |= b;
                mouse(QEvent::MouseButtonPress, from, b, down);
            }
        for (int k = 1; k <= 4; ++k)
            mouse(QEvent::MouseMove, from + by * k / 4, Qt::NoButton, down);
        for (Qt::MouseButton b : {Qt::MiddleButton, Qt::RightButton, Qt::LeftButton})
            if (held & b) {
                down &= ~Qt::MouseButtons(b);
                mouse(QEvent::MouseButtonRelease, from + by, b, down);
            }
        settle();
    }

    // A circle about a pixel, added to the drawing as one operation.
    void addCircle(QPoint centre, int radiusPixels)
    {
        TcadBox& b = box();
        const Tpointdbl c = b.PixelToWorld(centre.x(), centre.y());
        const Tpointdbl e = b.PixelToWorld(centre.x() + radiusPixels, centre.y());
        Rdata r{};
        r.ztyp = Dren;
        r.ex1 = c.x;
        r.ey1 = c.y;
        r.r = std::fabs(e.x - c.x);
        r.henpei = 1;
        r.col = 1;
        r.typ = 1;
        b.MyDraw1->BeginOperation();
        b.MyDraw1->data_add(r);
        b.MyDraw1->sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
    }

    // A key to the window, made active again first (a drag-menu command
    // may have shown a window of its own).
    void key(Qt::Key k)
    {
        if (!w->isActiveWindow()) {
            w->activateWindow();
            settle();
        }
        QTest::keyClick(window(), k);
        settle();
    }
};

// 編集 -> 円上点 and drags from the pick on a circle, short and long, in
// eight directions with the left button and into the drag menu's picks
// with the right and both: the program keeps running, and Esc and F4 still
// answer.
TEST_F(PickWindow, DragsAfterThePointOnACircleLeaveEscAndBackAnswering)
{
    addCircle(QPoint(300, 250), 60);
    addCircle(QPoint(520, 250), 40);
    const QPoint onCircle(360, 250);
    // The left drags (the menu's commands of the tool bar among them) and
    // the right drags into the drag menu's own picks; the right drags to
    // the tool bar's commands open their panels and dialogs.
    struct Drag {
        Qt::MouseButtons held;
        int sector;
    };
    std::vector<Drag> drags;
    for (int sector = 0; sector < 8; ++sector)
        drags.push_back({Qt::LeftButton, sector});
    drags.push_back({Qt::RightButton, 0});
    drags.push_back({Qt::RightButton, 4});
    drags.push_back({Qt::LeftButton | Qt::RightButton, 0});
    for (const auto& [held, sector] : drags)
            for (int length : {90, 150}) {
                SCOPED_TRACE(::testing::Message() << "buttons " << int(held) << ", "
                                                  << 45 * sector << " degrees, " << length);
                w->Action[22]->trigger(); // 円上点
                settle();
                ASSERT_EQ(box().FButonType, dtEnZyouTen);
                const double a = sector * 45.0 * std::numbers::pi / 180.0;
                drag(onCircle,
                     QPoint(int(std::lround(length * std::cos(a))),
                            -int(std::lround(length * std::sin(a)))),
                     held);
                EXPECT_NE(box().FlgButonType, dtEnZyouTen) << "the pick never returns to itself";
                key(Qt::Key_Escape);
                EXPECT_NE(box().FButonType, dtEnZyouTen);
                EXPECT_NE(box().FlgButonType, dtEnZyouTen);
                if (HasFailure())
                    return;
            }
    // F4 takes the last operation back, whatever the drags did before it.
    key(Qt::Key_Escape);
    const int before = figures();
    addCircle(QPoint(200, 400), 30);
    ASSERT_EQ(figures(), before + 1);
    key(Qt::Key_F4);
    EXPECT_EQ(figures(), before) << "F4 answers";
    EXPECT_TRUE(w->isVisible());
}

// ｽﾄｯｸﾃﾞ-ﾀ読込, a click places the stock, F4 takes it back: the stock still
// follows the cursor and the next click places it again.
TEST_F(PickWindow, TheStockIsPlacedAgainAfterBack)
{
    TcadBox& b = box();
    filetest::PutStock(b, {storetest::Line(0, 0, 10, 0)});
    w->Action[49]->trigger(); // ｽﾄｯｸﾃﾞ-ﾀ読込
    settle();
    ASSERT_EQ(b.FButonType, dtCopyTazuMen);
    ASSERT_EQ(b.MyDraw1->FCopydata.Count(), 1);

    const int before = figures();
    clickCanvas(QPoint(300, 250));
    settle();
    ASSERT_EQ(figures(), before + 1) << "the click places the stock";
    key(Qt::Key_F4);
    ASSERT_EQ(figures(), before) << "F4 takes it back";
    EXPECT_EQ(b.FButonType, dtCopyTazuMen);
    EXPECT_EQ(b.MyDraw1->FCopydata.Count(), 1) << "the stock stays at the cursor";

    const QImage still = b.backBuffer.copy();
    mouse(QEvent::MouseMove, QPoint(420, 300), Qt::NoButton, Qt::NoButton);
    settle();
    EXPECT_NE(b.backBuffer, still) << "the stock follows the cursor";
    clickCanvas(QPoint(420, 300));
    settle();
    EXPECT_EQ(figures(), before + 1) << "the next click places it again";
}

} // namespace

} // namespace pick_drag_and_stock_window_test

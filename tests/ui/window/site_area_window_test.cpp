// From the user's side, through the main window's canvas: a site area by
// base and height clicked on two drawn triangles shows at once and after a
// repaint of the window, its result output is drawn, the table follows the
// cursor and is placed by a click, and the window's Back takes both back.
// (The area panel that enters the mode and calls the output comes later;
// the test does what its buttons will.)

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "commands/area/site_area_commands.h"
#include "commands/area/site_area_object.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "ui/canvas_widget.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>

namespace site_area_window_test {

namespace {

void Send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

struct SiteAreaWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        b = w->cadBox1.get();
    }

    QPointF pixel(double x, double y) const
    {
        return {b->WorldToPixelX(x) + 0.5, b->WorldToPixelY(y) + 0.5};
    }
    void clickAt(double x, double y, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget* canvas = w->canvasWidget;
        const QPointF at = pixel(x, y);
        Send(canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Send(canvas, QEvent::MouseButtonPress, at, button, button);
        Send(canvas, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
        settle();
    }
    void moveTo(double x, double y)
    {
        Send(w->canvasWidget, QEvent::MouseMove, pixel(x, y), Qt::NoButton, Qt::NoButton);
        settle();
    }
    double cx() const { return (b->left_x + b->Right_x) / 2; }
    double cy() const { return (b->left_y + b->Right_y) / 2; }
    double unit() const { return (b->Right_y - b->left_y) / 20; }
    Tpointdbl p(double i, double j) const { return {cx() + i * unit(), cy() + j * unit()}; }

    // Two triangles side by side, drawn as lines of one operation.
    void triangles()
    {
        Tdrawinp& s = *b->MyDraw1;
        s.BeginOperation();
        for (auto [a, c] : {std::pair{p(-8, -2), p(-2, -2)}, {p(-2, -2), p(-5, 4)},
                            {p(-5, 4), p(-8, -2)}, {p(2, -2), p(8, -2)}, {p(8, -2), p(5, 3)},
                            {p(5, 3), p(2, -2)}})
            s.data_add(storetest::Line(a.x, a.y, c.x, c.y));
        s.sakugaahan_kei(b->left_x, b->left_y, b->Right_x, b->Right_y, b->Fbairitu, false);
        b->Paint_original(false);
        settle();
    }
    // How many pixels of the window's canvas differ from `before`.
    int changed(const QImage& before) const
    {
        const QImage now = w->canvasWidget->grab().toImage();
        int n = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                n += now.pixel(x, y) != before.pixel(x, y);
        return n;
    }

    TcadBox* b = nullptr;
};

TEST_F(SiteAreaWindow, ClickedTrianglesShowAreWrittenAndTheirTablePlacedAsOneStep)
{
    triangles();
    const int drawn = figures();
    const QImage plain = w->canvasWidget->grab().toImage();
    b->FButonType = dtSikichi; // "三斜" of the area panel

    moveTo(cx(), cy() + 8 * unit());
    EXPECT_TRUE(b->Hint.contains(QStringLiteral(u"弦始点指示（1点目）"))) << b->Hint.toStdString();
    for (const Tpointdbl& q : {p(-8, -2), p(-2, -2), p(-5, 4)})
        clickAt(q.x, q.y, Qt::RightButton);
    ASSERT_NE(SikichiMenOf(*b), nullptr);
    ASSERT_EQ(SikichiMenOf(*b)->Fichi, 1);
    EXPECT_GT(changed(plain), 50) << "the height, the texts and the sign are on the screen";
    // Every repaint of the whole window brings them back (the snap marker
    // of the last click goes with the first).
    b->Paint_original(false);
    settle();
    const int shown = changed(plain);
    EXPECT_GT(shown, 50);
    b->Paint_original(false);
    settle();
    EXPECT_EQ(changed(plain), shown);

    for (const Tpointdbl& q : {p(2, -2), p(8, -2), p(5, 3)})
        clickAt(q.x, q.y);
    ASSERT_EQ(SikichiMenOf(*b)->Fichi, 2);

    SikichiMen_Hozon(*b); // "結果出力"
    settle();
    EXPECT_EQ(figures(), drawn + 12);
    EXPECT_EQ(b->FButonType, dtcopyMenseki);
    const QImage written = w->canvasWidget->grab().toImage();
    EXPECT_GT(changed(plain), shown) << "both calculations drawn";

    // The table follows the cursor before it is placed.
    moveTo(cx() - 6 * unit(), cy() - 5 * unit());
    EXPECT_GT(changed(written), 50);
    clickAt(cx() - 6 * unit(), cy() - 5 * unit());
    const int placed = figures();
    EXPECT_GT(placed, drawn + 12 + 20) << "rulings and texts of two rows and the totals";

    w->Action[1]->trigger(); // Back
    settle();
    EXPECT_EQ(figures(), drawn) << "the calculation and its table go together";
}

} // namespace

} // namespace site_area_window_test

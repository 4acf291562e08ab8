// From the user's side, through the main window's canvas: a rectangle and a
// triangle measured on drawn lines show at once and after a repaint of the
// window, their result output is drawn, the floor-area table follows the
// cursor and is placed by a click, and the window's Back takes both back.
// (The area panel that enters the mode and calls the output comes later;
// the test does what its buttons will.)

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "commands/area/floor_area_commands.h"
#include "commands/area/floor_area_object.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "ui/canvas_widget.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>

namespace floor_area_window_test {

namespace {

void Send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

struct FloorAreaWindow : filetest::FileWindowTest {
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
    void clickAt(Tpointdbl q, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget* canvas = w->canvasWidget;
        const QPointF at = pixel(q.x, q.y);
        Send(canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Send(canvas, QEvent::MouseButtonPress, at, button, button);
        Send(canvas, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
        settle();
    }
    void moveTo(Tpointdbl q)
    {
        Send(w->canvasWidget, QEvent::MouseMove, pixel(q.x, q.y), Qt::NoButton, Qt::NoButton);
        settle();
    }
    double unit() const { return (b->Right_y - b->left_y) / 20; }
    Tpointdbl p(double i, double j) const
    {
        return {(b->left_x + b->Right_x) / 2 + i * unit(), (b->left_y + b->Right_y) / 2 + j * unit()};
    }

    // A rectangle and a triangle side by side, drawn as lines of one
    // operation.
    void shapes()
    {
        Tdrawinp& s = *b->MyDraw1;
        s.BeginOperation();
        for (auto [a, c] : {std::pair{p(-8, -2), p(-2, -2)}, {p(-2, -2), p(-2, 4)},
                            {p(-2, 4), p(-8, 4)}, {p(-8, 4), p(-8, -2)}, {p(2, -2), p(8, -2)},
                            {p(8, -2), p(5, 3)}, {p(5, 3), p(2, -2)}})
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

TEST_F(FloorAreaWindow, MeasuredShapesShowAreWrittenAndTheirTablePlacedAsOneStep)
{
    shapes();
    const int drawn = figures();
    const QImage plain = w->canvasWidget->grab().toImage();
    // "□△面積", then "四角形".
    b->FButonType = dtYuka;
    b->SunPo.YukaMenType = 0;

    moveTo(p(0, 8));
    EXPECT_TRUE(b->Hint.contains(QStringLiteral(u"四角形　1点目指示"))) << b->Hint.toStdString();
    for (const Tpointdbl& q : {p(-8, -2), p(-2, -2), p(-2, 4), p(-8, 4)})
        clickAt(q, Qt::RightButton);
    ASSERT_NE(YukaMenOf(*b), nullptr);
    ASSERT_EQ(YukaMenOf(*b)->Fichi, 1);
    EXPECT_EQ(YukaMenOf(*b)->YukaData()[0].Box_Type, YukaRectangle);
    EXPECT_GT(changed(plain), 50) << "the sides' texts, the sign and its mark are on the screen";
    // Every repaint of the whole window brings them back (the snap marker
    // of the last click goes with the first).
    b->Paint_original(false);
    settle();
    const int shown = changed(plain);
    EXPECT_GT(shown, 50);
    b->Paint_original(false);
    settle();
    EXPECT_EQ(changed(plain), shown);

    b->SunPo.YukaMenType = 1; // "三角形"
    moveTo(p(0, 8));
    EXPECT_TRUE(b->Hint.contains(QStringLiteral(u"三角形　1点目指示"))) << b->Hint.toStdString();
    for (const Tpointdbl& q : {p(2, -2), p(8, -2), p(5, 3)})
        clickAt(q);
    ASSERT_EQ(YukaMenOf(*b)->Fichi, 2);
    EXPECT_GT(changed(plain), shown) << "the triangle with its height joins";

    YukaMen_Hozon(*b); // "結果出力"
    b->FButonType = dtcopyMenseki; // as the panel sets it
    settle();
    // The rectangle's sign, mark and two sides; the triangle's sign, mark,
    // height line, base and height.
    EXPECT_EQ(figures(), drawn + 9);
    const QImage written = w->canvasWidget->grab().toImage();

    // The table follows the cursor before it is placed.
    moveTo(p(-6, -5));
    EXPECT_GT(changed(written), 50);
    clickAt(p(-6, -5));
    EXPECT_EQ(figures(), drawn + 9 + 4 * 2 + 8) << "two rows and the total";

    w->Action[1]->trigger(); // Back
    settle();
    EXPECT_EQ(figures(), drawn) << "the items and their table go together";
}

} // namespace

} // namespace floor_area_window_test

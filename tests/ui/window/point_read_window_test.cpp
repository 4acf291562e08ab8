// From the user's side: a right click that reads a point beside a place
// where a hundred thousand lines meet, as the leaders of one note meet at
// its landing, answers at once, with that point, in the steps that read a
// point there (the line's first point in 連続線, the base point of 複写).

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "ui/canvas_widget.h"
#include "ui/panels/copy_move_panel.h"
#include "ui/panels/line_panel.h"

#include <QAction>
#include <QElapsedTimer>
#include <QTest>

#include <cmath>
#include <numbers>

namespace point_read_window_test {

namespace {

struct PointReadWindow : filetest::FileWindowTest {
    // The landing, and the pixel 5 right and 4 up of it where the user
    // clicks: about 1.7 mm of the screen away, well inside the 4 mm the
    // point read looks at, and farther from every other end and crossing.
    static constexpr QPoint Landing{400, 300};
    static constexpr QPoint Beside{405, 296};

    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        box().FRing_han = 0;
        settle();
    }

    TcadBox& box() const { return *w->cadBox1; }
    Tpointdbl world(QPoint p) const { return box().PixelToWorld(p.x(), p.y()); }

    // 10^5 lines meeting at the landing, 40 to 290 pixels long, all round
    // it: every other one ends there (a leader), the others pass through it.
    // The landing is an end of the first kind exactly.
    void drawLinesMeetingAtTheLanding()
    {
        TcadBox& b = box();
        const Tpointdbl c = world(Landing);
        const double unit = world(QPoint(Landing.x() + 1, Landing.y())).x - c.x; // one pixel
        b.MyDraw1->BeginOperation();
        constexpr int n = 100000;
        for (int k = 0; k < n; ++k) {
            const double t = 2 * std::numbers::pi * (k + 0.25) / n;
            const double r = (40 + k % 250) * unit;
            const double dx = r * std::cos(t), dy = r * std::sin(t);
            Rdata l{};
            l.ztyp = DrSen;
            l.typ = 1;
            l.col = 1;
            l.x1 = c.x + dx;
            l.y1 = c.y + dy;
            l.x2 = (k % 2 == 0) ? c.x : c.x - dx;
            l.y2 = (k % 2 == 0) ? c.y : c.y - dy;
            b.MyDraw1->data_add(l);
        }
        w->FullRepaint();
        settle();
    }

    void leftClick(QPoint at)
    {
        clickCanvas(at);
        settle();
    }
    // A right click at the pixel; the seconds from the move there until
    // the window has done what it queued.
    double timedRightClick(QPoint at)
    {
        QElapsedTimer clock;
        clock.start();
        clickCanvas(at, Qt::RightButton);
        settle();
        return clock.elapsed() / 1000.0;
    }
};

// The time is bounded generously for the sanitized build on a loaded
// machine of two cores; the read took minutes before.
TEST_F(PointReadWindow, TheFirstPointOfAContinuousLineIsReadAtOnceBesideALanding)
{
    drawLinesMeetingAtTheLanding();
    w->Action[8]->trigger(); // the line command
    settle();
    auto* panel = dynamic_cast<ui::TFrame3*>(w->MyFrame[2]);
    ASSERT_NE(panel, nullptr);
    panel->Ways().Press(ui::TFrame3::Renzoku); // 連続
    settle();
    ASSERT_TRUE(panel->SpeedButton6->isChecked());
    const int before = figures();

    EXPECT_LT(timedRightClick(Beside), 1.0);
    // The landing, as a line end or as the crossing of two lines, which the
    // rounding may put a last bit nearer.
    const Tpointdbl c = world(Landing);
    EXPECT_NEAR(box().Dstart.x, c.x, 1e-9) << "the first point is the landing";
    EXPECT_NEAR(box().Dstart.y, c.y, 1e-9);
    EXPECT_EQ(figures(), before);

    // The line then runs from the landing.
    leftClick(QPoint(600, 150));
    QTest::mouseClick(panel->SpeedButton4, Qt::LeftButton); // 確定
    settle();
    ASSERT_EQ(figures(), before + 1);
    const Rdata& drawn = box().MyDraw1->Fdata[figures() - 1];
    EXPECT_NEAR(drawn.x1, c.x, 1e-9);
    EXPECT_NEAR(drawn.y1, c.y, 1e-9);
}

// 複写 of a small line away from the lines: its base point read beside the
// landing at once, the copy placed by a click 150 pixels right and 100
// down of the landing lies shifted by that much from its source.
TEST_F(PointReadWindow, TheBasePointOfACopyIsReadAtOnceBesideALanding)
{
    drawLinesMeetingAtTheLanding();
    TcadBox& b = box();
    const Tpointdbl s1 = world(QPoint(60, 440)), s2 = world(QPoint(100, 440));
    b.MyDraw1->BeginOperation();
    b.SenData_Add(*b.MyDraw1, s1.x, s1.y, s2.x, s2.y);
    settle();
    const int before = figures();

    w->Action[10]->trigger(); // 複写
    settle();
    auto* panel = dynamic_cast<ui::TFrame10*>(w->MyFrame[9]);
    ASSERT_NE(panel, nullptr);
    leftClick(QPoint(50, 430)); // a range round the small line alone
    leftClick(QPoint(110, 450));
    ASSERT_TRUE(panel->SpeedButton4->isEnabled());
    QTest::mouseClick(panel->SpeedButton4, Qt::LeftButton); // 範囲確定
    settle();

    EXPECT_LT(timedRightClick(Beside), 1.0);
    const QPoint to(Landing.x() + 150, Landing.y() + 100);
    leftClick(to);
    ASSERT_EQ(figures(), before + 1);
    const Rdata& copy = b.MyDraw1->Fdata[figures() - 1];
    const Tpointdbl c = world(Landing), q = world(to);
    EXPECT_NEAR(copy.x1, s1.x + (q.x - c.x), 1e-9) << "the base point was the landing";
    EXPECT_NEAR(copy.y1, s1.y + (q.y - c.y), 1e-9);
    EXPECT_NEAR(copy.x2, s2.x + (q.x - c.x), 1e-9);
    EXPECT_NEAR(copy.y2, s2.y + (q.y - c.y), 1e-9);
}

} // namespace

} // namespace point_read_window_test

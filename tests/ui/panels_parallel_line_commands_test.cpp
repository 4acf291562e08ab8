// The parallel-line panel's tools that build on the copies of a line,
// through the main window: a double line from ２線, an offset circle from
// 復円, the spacing taken by 線間隔取得 and copies between given end points
// from 端指定, each result taken back by F4.

#include "mainwindow_file_fixture.h"
#include "user_script.h"

#include "canvas/tcadbox.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "ui/controls/combo_calc.h"
#include "ui/panels/parallel_line_panel.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <vector>

namespace panels_parallel_line_commands_test {

// Runs four panel tools one after another in a single window, laying out figures and clicks in
// canvas pixels and converting them to drawing coordinates for the checks. Three set-up figures
// form the starting state. Each tool that draws adds to them, is measured, and is undone before
// the next begins, so the tools must leave that state intact. The spacing measured by one tool
// stays in SunPo.FukuSun and is what the last tool copies with, so their order matters.
struct ParallelCommandsFromTheWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        w->resize(1000, 700);
        w->show();
        QApplication::setActiveWindow(w.get());
    }
    TcadBox& b() { return *w->cadBox1; }
    Tpointdbl world(QPoint p) { return b().PixelToWorld(p.x(), p.y()); }
    // Panel distances are divided by this scale when drawn: at scale 50, a distance of 100 lands 2
    // drawing units away. The mask keeps the index within 0 to 15.
    double scale() { return b().FGrupe_Scale[b().FWriteGrupe_No & 15]; }
    // The drawing height of one pixel. fabs is needed because drawing y grows upward while pixel y
    // grows downward.
    double perPixel() { return std::fabs(world({0, 0}).y - world({0, 1}).y); }
    ui::TFrame4* panel() { return dynamic_cast<ui::TFrame4*>(w->MyFrame[3]); }
    void add(const Rdata& r)
    {
        b().MyDraw1->data_add(r);
        b().MyDraw1->sakugaahan_kei(b().left_x, b().left_y, b().Right_x, b().Right_y,
                                    b().Fbairitu, false);
    }
    void lineBetween(QPoint a, QPoint z)
    {
        const Tpointdbl wa = world(a), wz = world(z);
        add(storetest::Line(wa.x, wa.y, wz.x, wz.y));
    }
    // The pointer is first moved to the spot with no button held, then pressed and released there.
    // Posted events are delivered before returning, so the caller can check the result at once.
    void rightClickCanvas(QPoint spot)
    {
        QWidget* canvas = w->canvasWidget;
        QMouseEvent move(QEvent::MouseMove, QPointF(spot), canvas->mapToGlobal(QPointF(spot)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        uitest::PressAndRelease(canvas, Qt::RightButton, QPointF(spot));
        QCoreApplication::sendPostedEvents();
    }
    // Returns a copy, so a snapshot taken earlier stays unchanged while commands add or remove
    // figures.
    std::vector<Rdata> drawing() const
    {
        const FigureList& f = w->cadBox1->MyDraw1->Fdata;
        return {f.begin(), f.end()};
    }
    // Presses F4 once, so the command before it must have been one undo step. The sizes are
    // compared first because the loop indexes both lists.
    void expectBackToStart(const std::vector<Rdata>& start, const char* what)
    {
        QTest::keyClick(w.get(), Qt::Key_F4);
        const std::vector<Rdata> now = drawing();
        ASSERT_EQ(start.size(), now.size()) << what;
        for (size_t i = 0; i < start.size(); ++i) {
            EXPECT_EQ(start[i].ztyp, now[i].ztyp) << what;
            EXPECT_EQ(start[i].x1, now[i].x1) << what;
            EXPECT_EQ(start[i].y1, now[i].y1) << what;
            EXPECT_EQ(start[i].x2, now[i].x2) << what;
            EXPECT_EQ(start[i].y2, now[i].y2) << what;
        }
    }
};

void ExpectLine(const Rdata& r, Tpointdbl a, Tpointdbl z, double tol, const char* what)
{
    EXPECT_EQ(DrSen, r.ztyp) << what;
    EXPECT_NEAR(a.x, r.x1, tol) << what;
    EXPECT_NEAR(a.y, r.y1, tol) << what;
    EXPECT_NEAR(z.x, r.x2, tol) << what;
    EXPECT_NEAR(z.y, r.y2, tol) << what;
}

TEST_F(ParallelCommandsFromTheWindow, DoubleLineOffsetCircleSpacingAndEndPointCopiesEachUndone)
{
    w->Action[16]->trigger();
    ui::TFrame4* p = panel();
    ASSERT_NE(p, nullptr);
    // A click on a disabled button does nothing, so this is checked before the tools are used.
    for (QToolButton* tool : {p->SpeedButton3, p->SpeedButton5, p->SpeedButton6, p->SpeedButton4})
        ASSERT_TRUE(tool->isEnabled()) << tool->text().toStdString();

    b().MyDraw1->BeginOperation();
    lineBetween({200, 400}, {600, 400}); // the base of the copies
    lineBetween({200, 150}, {300, 150}); // its end is the point of the spacing
    const Tpointdbl centre = world({800, 300});
    add(storetest::Circle(centre.x, centre.y, 50 * perPixel()));
    const std::vector<Rdata> start = drawing();
    const double px = perPixel();

    // ２線: two clicks, the pair at the box's distances either side.
    p->SpeedButton3->click();
    ASSERT_EQ(dtwsen, b().FButonType);
    // Multiplying by the scale cancels the division made when drawing, so the pair lies exactly 10
    // and 20 pixels from the clicked line.
    b().SunPo.Wsen_Kan1 = 10 * px * scale();
    b().SunPo.Wsen_kan2 = 20 * px * scale();
    clickCanvas({250, 250});
    clickCanvas({550, 250});
    ASSERT_EQ(static_cast<int>(start.size()) + 2, figures());
    const Tpointdbl a = world({250, 250}), z = world({550, 250});
    // The set-up figures hold indexes 0 to 2, so the new pair is at 3 and 4.
    ExpectLine(drawing()[3], {a.x, a.y - 10 * px}, {z.x, z.y - 10 * px}, 1e-6, "right of it");
    ExpectLine(drawing()[4], {a.x, a.y + 20 * px}, {z.x, z.y + 20 * px}, 1e-6, "left of it");
    expectBackToStart(start, "the double line taken back");

    // 復円: a right click on the circle, a click outside it.
    p->SpeedButton5->click();
    ASSERT_EQ(dtFukuen, b().FButonType);
    const double spacing = b().SunPo.FukuSun;
    rightClickCanvas({850, 300});
    ASSERT_EQ(_Bswitch::on1, b().FB_Switch) << "the circle is picked";
    // This click is 120 pixels from the centre but only chooses the outside: the radius grows from
    // 50 pixels by one spacing, not out to the click.
    clickCanvas({920, 300});
    ASSERT_EQ(static_cast<int>(start.size()) + 1, figures());
    const Rdata offset = drawing().back();
    EXPECT_EQ(Dren, offset.ztyp);
    EXPECT_NEAR(50 * px + spacing / scale(), offset.r, 1e-6);
    EXPECT_EQ(dtFukusen, b().FButonType) << "back to the copies";
    expectBackToStart(start, "the offset circle taken back");

    // 線間隔取得: the base line, then the other line's end.
    p->SpeedButton4->click();
    ASSERT_EQ(dtSenkankaku, b().FButonType);
    clickCanvas({400, 400});
    // Two pixels off the line's end at (200, 150) in both directions. The end itself must be
    // taken: 400 - 150 gives 250 pixels, where the raw click would give 248.
    clickCanvas({202, 152});
    const double picked = 250 * px * scale();
    EXPECT_NEAR(picked, b().SunPo.FukuSun, 1e-6);
    EXPECT_NEAR(picked, p->ComboCalc5->currentText().toDouble(), 1e-3) << "the box shows it";
    EXPECT_EQ(dtFukusen, b().FButonType) << "back in the interrupted command";

    // 端指定 at the picked spacing: the line, two end points, the side.
    p->SpeedButton6->click();
    ASSERT_EQ(dtFukuSenTanbu, b().FButonType);
    EXPECT_NEAR(picked, b().SunPo.FukuSun, 1e-6);
    b().SunPo.RenzokuSen = 1;
    clickCanvas({400, 400});
    // Both end points lie 20 pixels below the base line, so the copy's ends come from their
    // perpendicular feet on it, at x 300 and 500.
    clickCanvas({300, 420});
    clickCanvas({500, 420});
    // Only the side is taken from this click: it is 100 pixels above the line, yet the copy lies
    // at the picked 250.
    clickCanvas({400, 300});
    ASSERT_EQ(static_cast<int>(start.size()) + 1, figures());
    const Tpointdbl f1 = world({300, 400}), f2 = world({500, 400});
    ExpectLine(drawing().back(), {f1.x, f1.y + 250 * px}, {f2.x, f2.y + 250 * px}, 1e-6,
               "between the feet, at the spacing");
    expectBackToStart(start, "the copies taken back");
}

} // namespace panels_parallel_line_commands_test

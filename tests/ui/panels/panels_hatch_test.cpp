// The hatch panel: its start from the kept values, the kind labels, the
// writing once per change, the angle's right click, Space and the wheel, the
// canvas's notices; and, through the main window, a rectangle hatched,
// taken back, hatched again at another angle, and a kept boundary.

#include "ui/mainwindow_file_fixture.h"
#include "ui/panel_canvas_fixture.h"
#include "ui/user_script.h"

#include "canvas/slots/fill_slots.h"
#include "canvas/tcadbox.h"
#include "commands/hatch/hatch_commands.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/picker_boxes.h"
#include "ui/panels/hatch_panel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QTest>
#include <QToolButton>

#include <array>
#include <memory>

namespace panels_hatch_test {

namespace {

using ui::TFrame20;

// The tests share one canvas from the base fixture and one set of kept values, and build the panel
// themselves as a local. The panel is given plain pointers to these members, so it has to be gone
// before the fixture is; the unique_ptr in each test body sees to that.
class HatchPanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        uitest::PanelCanvasTest::SetUp();
        barWidget = std::make_unique<QWidget>();
        barWidget->resize(900, 30);
        // A scale of 1 throughout keeps the scale out of the sums by which the tests work out
        // their figure counts.
        box().FGrupe_Scale.fill(1);
    }
    // FirstLayout runs in here, so whatever a test wants the panel to start from (set1, set2,
    // kioku, the canvas's SunPo) has to be set before this call. The pointers work in both
    // directions: a changed angle is read back from set1 later.
    std::unique_ptr<TFrame20> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.set1 = &set1;
        c.set2 = &set2;
        c.host.toolBarArea = barWidget.get();
        auto p = std::make_unique<TFrame20>(c);
        p->FirstLayout(store);
        return p;
    }
    // A rectangle by two clicks in 2点間, its notice handed to the panel.
    void rectangle(int x1, int y1, int x2, int y2)
    {
        click(x1, y1);
        click(x2, y2);
    }

    std::unique_ptr<QWidget> barWidget;
    // The empty braces give every field its default or zero, so a test that sets nothing starts
    // from the same values on each run.
    RKomandSet1 set1{};
    RKomandSet2 set2{};
};

TEST_F(HatchPanel, StartsFromTheKeptValuesInPointMode)
{
    // A mode foreign to the panel, so that dtHachiTen afterwards can only come from the opening.
    box().FButonType = dtDraf;
    auto p = open();
    EXPECT_EQ(box().FButonType, dtHachiTen);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("45"));
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("1000"));
    EXPECT_EQ(p->ComboCalc3->currentText(), QStringLiteral("1000"));
    EXPECT_EQ(box().SunPo.H_kakudo, 45);
    EXPECT_EQ(box().SunPo.H_D1.x, 1000);
    EXPECT_EQ(box().SunPo.H_D1.y, 1000);
    EXPECT_EQ(box().SunPo.Bunkatu, 0);
    EXPECT_EQ(p->ComboBox1->currentIndex(), 0);
    EXPECT_FALSE(ui::InStrip(p->ComboCalc3)); // kind 0 has no second spacing
    EXPECT_EQ(p->Label2->text(), QStringLiteral("間隔"));
    EXPECT_FALSE(p->SpeedButton4->isChecked());
    EXPECT_EQ(p->SpeedButton4->text(), QStringLiteral("実寸"));
    // Flag and caption go together: false reads 実寸 here, true reads 図寸 in the test that sets it
    // before opening.
    EXPECT_FALSE(box().SunPo.Hatch_sun);
    EXPECT_TRUE(p->Methods().Button(TFrame20::Tenyomi)->isChecked());
    const TSyoukyoTyp& f = box().SunPo.SyoukyoTyp;
    // One colour and one line style are sampled. The four flags are joined in one expectation, so
    // a failure does not tell which of them was missing.
    EXPECT_TRUE(f.test(SakSen) && f.test(SakEn) && f.test(SakLcol(10)) && f.test(SakLStyle(1)));
    EXPECT_FALSE(f.test(SakMozi));
    // Nothing has been clicked yet, so there is no boundary to hatch and 実行 stays grey.
    EXPECT_FALSE(p->SpeedButton6->isEnabled());
}

TEST_F(HatchPanel, CrossAndBrickKindsNameTheirSpacingsByAxis)
{
    auto p = open();
    p->ComboBox1->setCurrentIndex(3);
    // The handler is called outright, so the test does not depend on a signal from setting the
    // index in code.
    p->ComboBox1->Change();
    EXPECT_EQ(box().SunPo.Bunkatu, 3);
    EXPECT_EQ(set2.Hatch_syu, 3);
    EXPECT_TRUE(ui::InStrip(p->ComboCalc3));
    EXPECT_EQ(p->Label2->text(), QStringLiteral("Ｙ間隔"));
    EXPECT_EQ(p->Label3->text(), QStringLiteral("Ｘ間隔"));
    // The event is sent straight to the panel and handled before sendEvent returns; the window
    // need not be shown and the widget keeps its real size. What changes is the caption's letter,
    // from the full-width Ｙ to the half-width Y.
    QResizeEvent resized(QSize(p->width() + 10, p->height()), p->size());
    QApplication::sendEvent(p.get(), &resized);
    EXPECT_EQ(p->Label2->text(), QStringLiteral("Y間隔"));
    EXPECT_EQ(p->Label3->text(), QStringLiteral("X間隔"));
    p->ComboBox1->setCurrentIndex(1);
    p->ComboBox1->Change();
    EXPECT_EQ(p->Label3->text(), QStringLiteral("厚み"));
}

// Angle 0 and spacing 10 are chosen so that the lines can be counted by hand. The count then shows
// whether a press of 実行 wrote anything, since a repeated hatch would lie exactly on the first one
// and could not be told apart by position.
TEST_F(HatchPanel, WritesOnceUntilSomethingChanges)
{
    set1.Hatch_kakudo = 0;
    set1.Hatch_pitch1 = 10;
    box().SunPo.Hatch_sun = true;
    // Entry 5 holds the method this panel was last used with; it makes the panel open in 2点間
    // instead of 点読取.
    kioku[5] = TFrame20::Nitenkan;
    auto p = open();
    EXPECT_EQ(box().FButonType, dtHachi2ten);
    EXPECT_EQ(p->SpeedButton4->text(), QStringLiteral("図寸"));
    rectangle(20, 80, 60, 50); // world (20, 20) to (60, 50)
    EXPECT_TRUE(p->SpeedButton6->isEnabled());
    EXPECT_TRUE(p->SpeedButton9->isEnabled());
    p->SpeedButton6->click();
    const int once = figures();
    // The height is 50 - 20 = 30, and 30 / 10 + 1 = 4: both the lower and the upper edge carry a
    // line.
    EXPECT_EQ(once, 4); // y = 20, 30, 40, 50
    EXPECT_EQ(box().FButonType, dtHachi2ten);
    EXPECT_FALSE(p->SpeedButton9->isEnabled());
    // The boundary and the settings are unchanged, so this press must add nothing.
    p->SpeedButton6->click();
    EXPECT_EQ(figures(), once);
    // An undo notice re-arms it: the same boundary is hatched again.
    notice(117);
    p->SpeedButton6->click();
    EXPECT_EQ(figures(), 2 * once);
    // So does a change of the angle.
    p->ComboCalc1->setEditText(QStringLiteral("90"));
    p->ComboCalc1->Change();
    EXPECT_EQ(box().SunPo.H_kakudo, 90);
    EXPECT_EQ(set1.Hatch_kakudo, 90);
    p->SpeedButton6->click();
    // The lines now stand upright. Only growth beyond the 8 figures already there is asked for,
    // not an exact number.
    EXPECT_GT(figures(), 2 * once);
}

// The notices go to the panel without clicks on the canvas, which isolates its own counting: one
// point allows 再選択 and 基点, the second one 実行 as well.
TEST_F(HatchPanel, PointModeEnablesItsButtonsByTheCountOfPoints)
{
    auto p = open();
    notice(112);
    EXPECT_TRUE(p->SpeedButton1->isEnabled());
    EXPECT_TRUE(p->SpeedButton11->isEnabled());
    EXPECT_FALSE(p->SpeedButton6->isEnabled());
    notice(112);
    EXPECT_TRUE(p->SpeedButton6->isEnabled());
    EXPECT_TRUE(p->SpeedButton9->isEnabled());
    EXPECT_EQ(p->Kaisu(), 2);
    // 再選択 drops the boundary and counts again.
    box().MyHachiTen = std::make_unique<THachiTenobj>();
    // The boundary was planted by hand just above, so finding null afterwards is the work of this
    // button.
    p->SpeedButton1->click();
    EXPECT_EQ(box().MyHachiTen, nullptr);
    EXPECT_EQ(p->Kaisu(), 0);
    EXPECT_FALSE(p->SpeedButton6->isEnabled());
    // 基点 waits for the base point without a cancel.
    box().MyHachiTen = std::make_unique<THachiTenobj>();
    // QToolButton::click() does nothing on a disabled button, and 再選択 has just reset the panel;
    // enabling it here makes sure the handler runs.
    p->SpeedButton11->setEnabled(true);
    p->SpeedButton11->click();
    EXPECT_EQ(box().FButonType, dtHachitenHen);
    EXPECT_NE(box().MyHachiTen, nullptr);
    // 実行 while the base point is pending writes nothing and goes back.
    p->SpeedButton6->setEnabled(true);
    // The mode is still dtHachitenHen from the press of 基点. The button is forced on for the same
    // reason as before, so it is the handler that has to refuse, not the grey button.
    p->SpeedButton6->click();
    EXPECT_EQ(figures(), 0);
    EXPECT_FALSE(p->HatchOk());
    EXPECT_EQ(box().FButonType, dtHachiTen);
}

TEST_F(HatchPanel, TheAngleBoxNegatesOnARightClick)
{
    auto p = open();
    p->ComboCalc1->setEditText(QStringLiteral("30"));
    p->ComboCalc1->Change();
    // Without this check a failure to take the typed 30 would look like a failure of the right
    // click.
    ASSERT_EQ(box().SunPo.H_kakudo, 30);
    rightClick(p->ComboCalc1);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("-30"));
    // The sign has to change in three places: the text, the canvas's value used for drawing, and
    // the kept value for the next opening.
    EXPECT_EQ(box().SunPo.H_kakudo, -30);
    EXPECT_EQ(set1.Hatch_kakudo, -30);
}

// The methods form a ring for Space: from 範囲 it goes round to 点読取, then on to 2点間. The wheel uses
// the same order but does not pass from one end to the other.
TEST_F(HatchPanel, SpaceStepsRoundAndTheWheelStopsAtTheEnds)
{
    auto p = open();
    p->Methods().Press(TFrame20::Hani);
    EXPECT_EQ(box().FButonType, dtHachiHani);
    // 範囲 is finished by 確定 and not by 実行, so the two buttons change places in the strip.
    EXPECT_FALSE(ui::InStrip(p->SpeedButton6));
    EXPECT_TRUE(ui::InStrip(p->SpeedButton2));
    // The key goes to the edit line of a spacing box, where the user is likely to be typing; it
    // must step the method there too.
    QTest::keyClick(p->ComboCalc2->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Methods().Current(), TFrame20::Tenyomi);
    EXPECT_EQ(box().FButonType, dtHachiTen);
    QTest::keyClick(p->ComboCalc2->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Methods().Current(), TFrame20::Nitenkan);

    // Away from the user at 点読取: 点読取 again, dropping a boundary begun.
    p->Methods().Press(TFrame20::Tenyomi);
    click(20, 20);
    ASSERT_NE(box().MyHachiTen, nullptr);
    // 120 is one notch in Qt's wheel units, and a positive value turns away from the user. At the
    // first method this stays put, yet still restarts it, which is why the boundary is gone below.
    wheelOver(*p, *barWidget, 120);
    EXPECT_EQ(p->Methods().Current(), TFrame20::Tenyomi);
    EXPECT_EQ(box().MyHachiTen, nullptr);
}

TEST_F(HatchPanel, ARangeIsWrittenByTheConfirmationAndAChosenRangeReArmsIt)
{
    set1.Hatch_kakudo = 0;
    set1.Hatch_pitch1 = 10;
    box().SunPo.Hatch_sun = true;
    auto p = open();
    p->Methods().Press(TFrame20::Hani);
    Tdrawinp& s = *box().MyDraw1;
    s.BeginOperation();
    // The four sides join end to end into the closed rectangle (20, 20) to (60, 50). They are
    // added already marked, the state a range selection would leave them in, since no range is
    // dragged here.
    for (const Rdata& l : {storetest::Line(20, 20, 60, 20), storetest::Line(60, 20, 60, 50),
                           storetest::Line(60, 50, 20, 50), storetest::Line(20, 50, 20, 20)}) {
        Rdata m = l;
        m.flg = FlgMarked;
        s.data_add(m);
    }
    notice(106);
    EXPECT_TRUE(p->SpeedButton2->isEnabled());
    notice(111);
    // Four sides plus four hatch lines at y = 20, 30, 40 and 50, the sides being counted because
    // they are figures of the same drawing.
    EXPECT_EQ(figures(), 8);
    EXPECT_TRUE(p->SpeedButton1->isEnabled());
    EXPECT_EQ(box().FButonType, dtHachiHani);
}

// ---- Through the main window ----

using filetest::FileWindowTest;

// The point is in the widget's pixels. Posted events are delivered before returning, so that a
// test may look at the panel's buttons directly after a click.
void ClickAt(QWidget* w, QPoint at)
{
    uitest::PressAndRelease(w, Qt::LeftButton, QPointF(at));
    QCoreApplication::sendPostedEvents();
}

struct HatchFromTheWindow : FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        // A fixed size keeps the pixel positions clicked below, up to (550, 400), inside the
        // canvas.
        w->resize(1000, 700);
        w->show();
        QApplication::setActiveWindow(w.get());
        // The command reads these when it starts, so they are set here: point reading, angle 0 and
        // the first kind, whatever was kept before.
        ButonKioku[5] = 0;
        KomandSet1.Hatch_kakudo = 0;
        KomandSet2.Hatch_syu = 0;
    }
    // Null until the slot holds a hatch panel, hence the check after each start of the command.
    TFrame20* panel() { return dynamic_cast<TFrame20*>(w->MyFrame[19]); }
    // Returns a copy, so a list taken before Back stays as it was when the drawing is emptied.
    std::vector<Rdata> drawing() const
    {
        const FigureList& f = w->cadBox1->MyDraw1->Fdata;
        return {f.begin(), f.end()};
    }
};

TEST_F(HatchFromTheWindow, ARectangleIsHatchedTakenBackAndHatchedAgain)
{
    QAction* hatch = w->Action[28];
    ASSERT_TRUE(hatch->isEnabled());
    hatch->trigger();
    TFrame20* p = panel();
    ASSERT_NE(p, nullptr);
    TcadBox& b = *w->cadBox1;
    EXPECT_EQ(b.FButonType, dtHachiTen);
    p->SpeedButton10->click();
    ASSERT_EQ(b.FButonType, dtHachi2ten);
    // Set on the canvas directly, after the panel has opened, because opening puts the panel's own
    // values there.
    b.SunPo.Hatch_sun = true;
    b.SunPo.H_D1 = {5, 5};
    ClickAt(w->canvasWidget, {200, 150});
    ClickAt(w->canvasWidget, {500, 400});
    ASSERT_NE(HachiTen(b), nullptr);
    ASSERT_TRUE(p->SpeedButton6->isEnabled());
    p->SpeedButton6->click();
    const std::vector<Rdata> lines = drawing();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(lines.empty());
    // Pixel y runs downward and world y upward, so the low corner comes from the larger pixel y,
    // 400, and the high one from 150.
    const Tpointdbl lo = b.PixelToWorld(200, 400), hi = b.PixelToWorld(500, 150);
    for (const Rdata& l : lines) {
        EXPECT_EQ(l.glp, b.FWriteGrupe_No);
        EXPECT_EQ(l.lay, b.FWriteReiya_No);
        for (double x : {l.x1, l.x2})
            EXPECT_TRUE(x >= lo.x - 1e-9 && x <= hi.x + 1e-9);
        for (double y : {l.y1, l.y2})
            EXPECT_TRUE(y >= lo.y - 1e-9 && y <= hi.y + 1e-9);
    }

    // " Back  " takes them away; the boundary stays to be hatched again.
    w->Action[1]->trigger();
    // Lets the notices of the undo arrive first; the panel has to hear of it before 実行 will write
    // the same boundary again.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(drawing().empty());
    ASSERT_NE(HachiTen(b), nullptr);
    p->ComboCalc1->setEditText(QStringLiteral("90"));
    p->ComboCalc1->Change();
    p->SpeedButton6->click();
    const std::vector<Rdata> again = drawing();
    ASSERT_FALSE(again.empty());
    // At 90 degrees a line has one x for both its ends, which also shows that the old horizontal
    // lines did not come back.
    for (const Rdata& l : again)
        EXPECT_NEAR(l.x1, l.x2, 1e-9);
}

// ﾊｯﾁ → 範囲, a range round a rectangle, 確定: once the hatch is written the
// rectangle shows in its own pen, the canvas pixel for pixel what a redraw
// of the drawing shows, through Esc too.
TEST_F(HatchFromTheWindow, ARangeHatchShowsItsBoundaryInItsOwnPenOnceWritten)
{
    TcadBox& b = *w->cadBox1;
    // The test compares pixels, so the window must be on the screen in its final size before
    // positions are converted and images taken.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const Tpointdbl lo = b.PixelToWorld(300, 350), hi = b.PixelToWorld(500, 200);
    // Lower, right, upper and left side in turn, each starting where the one before ended, so that
    // the boundary closes.
    for (const auto& [x1, y1, x2, y2] : {std::array{lo.x, lo.y, hi.x, lo.y}, std::array{hi.x, lo.y, hi.x, hi.y},
                                          std::array{hi.x, hi.y, lo.x, hi.y}, std::array{lo.x, hi.y, lo.x, lo.y}})
        b.SenData_Add(*b.MyDraw1, x1, y1, x2, y2);
    b.Paint_original(false);
    // Kept as the reference for the rectangle in its own pen, before anything is selected.
    const QImage unselected = b.backBuffer.copy();
    w->Action[28]->trigger(); // "ﾊｯﾁ"
    TFrame20* p = panel();
    ASSERT_NE(p, nullptr);
    p->SpeedButton5->click(); // "範囲"
    ASSERT_EQ(b.FButonType, dtHachiHani);
    b.SunPo.Hatch_sun = true;
    b.SunPo.H_D1 = {5, 5};
    ClickAt(w->canvasWidget, {250, 150});
    // The band follows the pointer to the second corner.
    for (const QPoint at : {QPoint(400, 300), QPoint(550, 400)})
        filetest::MoveOver(w->canvasWidget, at);
    // The corners (250, 150) and (550, 400) leave 50 pixels round the rectangle, which spans 300
    // to 500 by 200 to 350, so it lies wholly inside the range.
    ClickAt(w->canvasWidget, {550, 400});
    ASSERT_TRUE(p->SpeedButton2->isEnabled()) << "the rectangle is selected";
    p->SpeedButton2->click(); // "確定"
    QCoreApplication::sendPostedEvents();
    const size_t figures = drawing().size();
    // Four figures are the rectangle's own sides; anything above that is hatch.
    ASSERT_GT(figures, 4u) << "the hatch is written";
    for (const Rdata& f : drawing())
        EXPECT_NE(f.flg, FlgMarked);

    // Must be taken before Paint_original, which would wipe out leftovers of the selection and
    // leave two redraws to be compared with each other.
    const QImage shown = b.backBuffer.copy();
    b.Paint_original(false);
    const QImage redrawn = b.backBuffer.copy();
    // The corner band holds the step's prompt: the drawing is compared.
    const QRect drawingArea(0, 40, shown.width(), shown.height() - 40);
    EXPECT_TRUE(shown.copy(drawingArea) == redrawn.copy(drawingArea))
        << "the boundary still shows in the selection colour";
    // (400, 350) is the middle of the lower side: x halfway between 300 and 500, y on the side
    // itself.
    EXPECT_EQ(shown.pixel(400, 350), unselected.pixel(400, 350)) << "the rectangle's lower side in its pen";

    QTest::keyClick(w->canvasWidget, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(b.backBuffer.copy(drawingArea) == redrawn.copy(drawingArea)) << "and after Esc";
}

TEST_F(HatchFromTheWindow, AKeptBoundaryOutlivesTheCommandUntilTheKeepIsReleased)
{
    w->Action[28]->trigger();
    TFrame20* p = panel();
    ASSERT_NE(p, nullptr);
    TcadBox& b = *w->cadBox1;
    p->SpeedButton10->click();
    // The keep is switched on before the boundary is clicked; the same button releases it at the
    // end.
    w->Speedhatchbtn1->click();
    ASSERT_TRUE(b.FhatchHozi);
    ClickAt(w->canvasWidget, {200, 150});
    ClickAt(w->canvasWidget, {500, 400});
    ASSERT_NE(HachiTen(b), nullptr);
    b.All_Esc(false);
    // Leaves hatching for another command's mode, where a boundary that is not kept would have no
    // reason to survive.
    b.FButonType = dtSenDel;
    EXPECT_NE(HachiTen(b), nullptr);
    w->Speedhatchbtn1->click();
    EXPECT_FALSE(b.FhatchHozi);
    EXPECT_EQ(HachiTen(b), nullptr);
}

} // namespace

} // namespace panels_hatch_test

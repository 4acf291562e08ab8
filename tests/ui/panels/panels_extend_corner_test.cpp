// The extend and corner panel: the tool it opens with, the stretch's start
// click and angle step, the batch tools with their command list and 実行,
// the wheel and Space; and,
// through the main window, a corner and a stretch made with clicks on the
// canvas that " Back  " takes back.

#include "ui/mainwindow_file_fixture.h"
#include "ui/panel_canvas_fixture.h"
#include "scripted_list_popups.h"

#include "canvas/canvas_services.h"
#include "canvas/slots/line_build_slots.h"
#include "canvas/tcadbox.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "ui/controls/combo_calc.h"
#include "ui/panels/extend_corner_panel.h"
#include "ui/panels/panel_popups.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace panels_extend_corner_test {

namespace {

using ui::TFrame7;

using ScriptedExtendPopups = uitest::ScriptedListPopups;

// Takes a canvas event and does nothing with it. SetUp registers it for both batch modes, so
// clicks handled through the registry edit no line and the tests see the panel's side alone.
void NoBatchHandler(TcadBox&, ShiftState, double, double) {}

// Tests the panel on a bare canvas. The canvas, the memory cells and the pop-ups belong to the
// fixture and outlive a panel, so a test can close one, open another and see which choices were
// kept outside it.
class ExtendCornerPanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        // An overriding SetUp replaces the base one, and gtest does not run the base by itself, so
        // it is called here before the registry is used.
        uitest::PanelCanvasTest::SetUp();
        canvas.registry.setHandlers(dtiikatusin, {NoBatchHandler});
        canvas.registry.setHandlers(dtiikatuBubun, {NoBatchHandler});
        barWidget = std::make_unique<QWidget>();
        // turnOverBar places the wheel at (5, 5) of this widget, so the size has to contain that
        // point.
        barWidget->resize(600, 30);
    }
    // Builds a panel over the fixture's objects and lays it out from the store. Whatever the
    // opening depends on, such as cell 11 of kioku, must be set before this call. The caller owns
    // the panel; the context holds plain addresses, so the fixture's objects must outlive it.
    std::unique_ptr<TFrame7> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        c.host.toolBarArea = barWidget.get();
        auto p = std::make_unique<TFrame7>(c);
        p->FirstLayout(store);
        return p;
    }
    // Turns the wheel with the cursor over the tool bar. A positive delta is away from the user,
    // and 120 is one notch of an ordinary wheel.
    void turnOverBar(TFrame7& panel, int delta)
    {
        // The event is sent to the panel, but its global position lies on the bar. That is what
        // tells the panel that the cursor is over the bar and not over the panel itself.
        const QPointF g = barWidget->mapToGlobal(QPointF(5, 5));
        QWheelEvent e(QPointF(5, 5), g, QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&panel, &e);
    }
    // True when all five option controls are in the strip. A false result still allows some of
    // them to be there, so a test for "all hidden" needs anyOptionShown.
    static bool optionsShown(const TFrame7& p)
    {
        return ui::InStrip(p.Label1) && ui::InStrip(p.ComboBox1) && ui::InStrip(p.SpeedButton7) &&
               ui::InStrip(p.SpeedButton8) && ui::InStrip(p.ComboBox2);
    }
    // Also counts SpeedButton5, which optionsShown leaves out, so a false result means that
    // neither an option nor the 実行 button is in the strip.
    static bool anyOptionShown(const TFrame7& p)
    {
        return ui::InStrip(p.Label1) || ui::InStrip(p.ComboBox1) || ui::InStrip(p.SpeedButton7) ||
               ui::InStrip(p.SpeedButton8) || ui::InStrip(p.ComboBox2) ||
               ui::InStrip(p.SpeedButton5);
    }

    std::unique_ptr<QWidget> barWidget; // the tool bar the wheel turns over
    // Holds the scripted answers and counts what the panel asks for. Panels are locals of the test
    // bodies, so they are gone before this is destroyed.
    ScriptedExtendPopups popups;
};

TEST_F(ExtendCornerPanel, OpensWithTheRememberedToolAndItsControls)
{
    // One opening: remembered goes into cell 11 beforehand, and the rest is what the panel must
    // then show. Cell value 0 leads to the stretch with its options, 1 to the corner without them.
    struct Case {
        const char* name;
        uint8_t remembered;
        int tool;
        Sbuttontype mode;
        bool options;
    } const cases[] = {
        {"stretch", 0, TFrame7::Sinsyuku, dtSenSinsyuku, true},
        {"corner", 1, TFrame7::Corner, dttreming, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kioku[11] = c.remembered;
        // A mode that neither case expects, so the check on FButonType passes only if opening the
        // panel set it.
        box().FButonType = dtDraf;
        auto panel = open();
        EXPECT_EQ(panel->Tools().Current(), c.tool);
        EXPECT_EQ(box().FButonType, c.mode);
        EXPECT_EQ(optionsShown(*panel), c.options);
        // Within the panel, so that none is cut off.
        const QRect r = panel->ComboBox2->geometry().translated(panel->ScrollBox2->pos());
        // geometry() is relative to the parent widget, which is why the scroll box's position was
        // added before comparing with the panel's own rectangle.
        if (c.options) {
            EXPECT_TRUE(panel->rect().contains(r)) << "the angle list lies inside the panel";
        }
        // optionsShown being false would be satisfied by a single missing control, so the corner
        // case also checks that none is left over.
        if (!c.options) {
            EXPECT_FALSE(anyOptionShown(*panel));
        }
        EXPECT_TRUE(ui::InStrip(panel->SpeedButton6)) << "the filter button stays";
        EXPECT_FALSE(ui::InStrip(panel->SpeedButton5)) << "実行 only with a batch tool";
        // Opening reads the cell and must leave it as it was, or merely looking at the panel would
        // change the next opening.
        EXPECT_EQ(kioku[11], c.remembered);
        EXPECT_TRUE(panel->SpeedButton3->isEnabled()) << "the batch tools can be chosen";
        EXPECT_TRUE(panel->SpeedButton4->isEnabled());
        EXPECT_TRUE(panel->SpeedButton1->statusTip().startsWith(u"線伸縮処理"));
    }
}

TEST_F(ExtendCornerPanel, TheCutChoiceGreysTheAngleStepAlsoWhenOpenedAgain)
{
    auto panel = open();
    panel->ComboBox1->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // signal is sent by hand.
    emit panel->ComboBox1->activated(1);
    EXPECT_EQ(box().FSinsikuTyp, 1);
    // The casts give the list one element type; without them the braces would mix two pointer
    // types and the loop would not compile.
    for (QWidget* w : {static_cast<QWidget*>(panel->SpeedButton7),
                       static_cast<QWidget*>(panel->SpeedButton8),
                       static_cast<QWidget*>(panel->ComboBox2)})
        EXPECT_FALSE(w->isEnabled());

    // The old panel is destroyed before the new one is built, so what the new one shows must come
    // from state kept outside it, such as FSinsikuTyp on the canvas.
    panel.reset();
    panel = open();
    EXPECT_EQ(panel->ComboBox1->currentText(), QStringLiteral("線切断"));
    EXPECT_FALSE(panel->SpeedButton7->isEnabled());
    EXPECT_FALSE(panel->ComboBox2->isEnabled());

    // The list itself still stands on 線切断; the signal alone carries row 0, so the handler has to
    // act on its argument.
    emit panel->ComboBox1->activated(0);
    EXPECT_EQ(box().FSinsikuTyp, 0);
    EXPECT_TRUE(panel->SpeedButton8->isEnabled());
    EXPECT_TRUE(panel->ComboBox2->isEnabled());
}

TEST_F(ExtendCornerPanel, PlusAndFreeAndTheListSetTheAngleStep)
{
    auto panel = open();
    // The button sets the angle, its row in the list and the list's display together: 90 degrees
    // is row 1.
    panel->SpeedButton8->click();
    EXPECT_EQ(box().SunPo.tanido_kaku, 90);
    EXPECT_EQ(box().SunPo.tanido_index, 1);
    EXPECT_EQ(panel->ComboBox2->currentText(), QStringLiteral("90"));
    // Row 5 is 30 degrees. The angle and the row are stored side by side in SunPo, and both must
    // follow the choice.
    emit panel->ComboBox2->activated(5);
    EXPECT_EQ(box().SunPo.tanido_kaku, 30);
    EXPECT_EQ(box().SunPo.tanido_index, 5);

    // The list shows the step again when the panel opens.
    panel.reset();
    panel = open();
    EXPECT_EQ(panel->ComboBox2->currentText(), QStringLiteral("30"));
    // The free setting is stored as angle 0 with row 0, so both values fall back together.
    panel->SpeedButton7->click();
    EXPECT_EQ(box().SunPo.tanido_kaku, 0);
    EXPECT_EQ(box().SunPo.tanido_index, 0);
    EXPECT_EQ(panel->ComboBox2->currentIndex(), 0);
}

TEST_F(ExtendCornerPanel, TheCommandListAndRunPressTheBatchTools)
{
    auto panel = open();
    // Starts from a tool outside the list, so a batch tool pressed by mistake would show as a
    // change.
    panel->Tools().Press(TFrame7::Corner);
    // -1 is the script's answer for a list closed without a choice.
    popups.listRow = -1;
    panel->AfterCanvasClick(1);
    EXPECT_EQ(popups.listsAsked, std::vector<int>{0}) << "the panel's own list";
    EXPECT_EQ(panel->Tools().Current(), TFrame7::Corner) << "no choice: nothing pressed";
    panel->AfterCanvasClick(0);
    EXPECT_EQ(popups.listsAsked.size(), 1u) << "only a right click that read no point";
    int runs = 0;
    // The two run slots add 1 and 10, so the sum tells which one was called: 1, 10, or 11 if both
    // were.
    box().services.lineBuild().iikatusinexe = [&runs](TcadBox&) { ++runs; };
    box().services.lineBuild().iikatuBubunexe = [&runs](TcadBox&) { runs += 10; };
    panel->SpeedButton5->click();
    EXPECT_EQ(runs, 0) << "実行 outside the batch modes";

    struct Case {
        int row, tool;
        Sbuttontype mode;
        int runs;
    } const cases[] = {
        {0, TFrame7::IkkatuSin, dtiikatusin, 1},
        {2, TFrame7::IkkatuBubun, dtiikatuBubun, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Returns to the corner so that the second case is not already standing in a batch tool
        // left by the first.
        panel->Tools().Press(TFrame7::Corner);
        popups.listRow = c.row;
        panel->AfterCanvasClick(1);
        EXPECT_EQ(panel->Tools().Current(), c.tool);
        EXPECT_EQ(box().FButonType, c.mode);
        EXPECT_TRUE(ui::InStrip(panel->SpeedButton5));
        EXPECT_FALSE(ui::InStrip(panel->ComboBox1));
        runs = 0;
        panel->SpeedButton5->click();
        EXPECT_EQ(runs, c.runs);
    }
    // The cancel row and no choice press nothing.
    for (int row : {1, -1}) {
        // The loop above ended in IkkatuBubun, which these rows must leave pressed. Row 1 is the
        // cancel row between the two tools at rows 0 and 2.
        popups.listRow = row;
        panel->AfterCanvasClick(1);
        EXPECT_EQ(panel->Tools().Current(), TFrame7::IkkatuBubun);
    }
    panel->SpeedButton6->click();
    EXPECT_EQ(popups.filterCalls, 1);
}

TEST_F(ExtendCornerPanel, WheelOverTheBarAndSpaceStepTheTools)
{
    auto panel = open();
    ASSERT_EQ(panel->Tools().Current(), TFrame7::Sinsyuku);
    // The wheel stops at both ends: a turn back at the first tool and a turn on at the last leave
    // the tool as it is.
    turnOverBar(*panel, 120); // away from the user at the first tool
    EXPECT_EQ(panel->Tools().Current(), TFrame7::Sinsyuku);
    turnOverBar(*panel, -120);
    EXPECT_EQ(panel->Tools().Current(), TFrame7::Corner);
    EXPECT_EQ(box().FButonType, dttreming);
    turnOverBar(*panel, -120);
    EXPECT_EQ(panel->Tools().Current(), TFrame7::IkkatuSin);
    turnOverBar(*panel, -120);
    EXPECT_EQ(panel->Tools().Current(), TFrame7::IkkatuBubun);
    turnOverBar(*panel, -120); // the last tool: nothing
    EXPECT_EQ(panel->Tools().Current(), TFrame7::IkkatuBubun);
    turnOverBar(*panel, 120);
    EXPECT_EQ(panel->Tools().Current(), TFrame7::IkkatuSin);

    // Space goes round where the wheel stops. Four presses from IkkatuSin pass the last tool,
    // start again at the stretch and end where they began.
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        int key = Qt::Key_Space;
        panel->ComboCalc1->KeyDown(key, Qt::NoModifier);
        seen.push_back(panel->Tools().Current());
    }
    EXPECT_EQ(seen, (std::vector<int>{TFrame7::IkkatuBubun, TFrame7::Sinsyuku, TFrame7::Corner,
                                      TFrame7::IkkatuSin}));
}

// ---- Through the main window ----

using filetest::FileWindowTest;

// Sends a full left click at a point of the widget: a move first, so the canvas knows the cursor's
// place, then press and release. Following Qt's convention, the held buttons include the left one
// at the press and are empty at the release.
void PressAndRelease(QWidget* w, QPoint at)
{
    auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    // Delivers what the click posted, so that the next click or check sees its effect.
    QCoreApplication::sendPostedEvents();
}

// Runs the tools in the real main window, with lines laid out in canvas pixels so that the clicks
// can be aimed at them.
struct CornerAndStretchFromTheWindow : FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        w->resize(1000, 700);
        w->show();
        // Qt matches window shortcuts against the active window, and the tests send F4 as a key to
        // the window.
        QApplication::setActiveWindow(w.get());
    }
    // A line between two pixels of the canvas.
    void lineBetween(QPoint a, QPoint z)
    {
        // Ends are given in pixels and stored in world units, so a later click on the same pixel
        // falls on the line. The line is added without starting an operation or drawing; callers
        // use BeginOperation before and drawn() after.
        TcadBox& b = *w->cadBox1;
        const Tpointdbl wa = b.PixelToWorld(a.x(), a.y()), wz = b.PixelToWorld(z.x(), z.y());
        b.MyDraw1->data_add(storetest::Line(wa.x, wa.y, wz.x, wz.y));
    }
    void drawn()
    {
        TcadBox& b = *w->cadBox1;
        b.MyDraw1->sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
    }
    double longestLine() const
    {
        // Gives 0 for an empty drawing. Every record is measured as a line, so it suits drawings
        // made of lines alone.
        double longest = 0;
        for (const Rdata& r : w->cadBox1->MyDraw1->Fdata)
            longest = std::max(longest, PointDistance(r.x1, r.y1, r.x2, r.y2));
        return longest;
    }
};

TEST_F(CornerAndStretchFromTheWindow, CornerOpensInItsToolAndTwoClicksJoinACrossingPair)
{
    ButonKioku[11] = 3;
    QAction* corner = w->Action[41];
    ASSERT_TRUE(corner->isEnabled());
    corner->trigger();
    auto* panel = dynamic_cast<TFrame7*>(w->MyFrame[6]);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Tools().Current(), TFrame7::Corner);
    EXPECT_FALSE(ui::InStrip(panel->ComboBox1)) << "the option controls hidden";
    TcadBox& b = *w->cadBox1;
    ASSERT_EQ(b.FButonType, dttreming);

    // The lines get an operation of their own, so that F4 takes back the tool's edit and leaves
    // them in the drawing.
    b.MyDraw1->BeginOperation();
    lineBetween({200, 200}, {500, 500});
    lineBetween({200, 500}, {500, 200});
    drawn();
    const double before = longestLine();
    // The diagonals cross at (350, 350). This click is on the lower right arm of the first, the
    // next on the lower left arm of the second (250 + 450 = 700, as at its ends), and these are
    // the arms to keep.
    PressAndRelease(w->canvasWidget, {450, 450});
    PressAndRelease(w->canvasWidget, {250, 450});
    ASSERT_EQ(figures(), 2);
    // Both lines start equally long, so the longest can only drop to half if both were cut at the
    // crossing.
    EXPECT_NEAR(longestLine(), before / 2, before * 1e-6) << "both arms end at the crossing";
    EXPECT_EQ(b.FB_Switch, _Bswitch::_off);

    QTest::keyClick(w.get(), Qt::Key_F4);
    ASSERT_EQ(figures(), 2);
    EXPECT_NEAR(longestLine(), before, before * 1e-6);
}

TEST_F(CornerAndStretchFromTheWindow, StretchOpensInItsToolAndLengthensALineToAClick)
{
    ButonKioku[11] = 1;
    w->Action[17]->trigger();
    auto* panel = dynamic_cast<TFrame7*>(w->MyFrame[6]);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Tools().Current(), TFrame7::Sinsyuku);
    TcadBox& b = *w->cadBox1;
    ASSERT_EQ(b.FButonType, dtSenSinsyuku);

    b.MyDraw1->BeginOperation();
    lineBetween({200, 300}, {400, 300});
    drawn();
    const double before = longestLine();
    PressAndRelease(w->canvasWidget, {300, 300});
    PressAndRelease(w->canvasWidget, {600, 310});
    ASSERT_EQ(figures(), 1);
    EXPECT_NEAR(longestLine(), before * 2, before * 1e-6) << "to the foot of the click";

    QTest::keyClick(w.get(), Qt::Key_F4);
    ASSERT_EQ(figures(), 1);
    EXPECT_NEAR(longestLine(), before, before * 1e-6);
}


// The lines of the drawing in pixels of the canvas, rounded, each from its
// smaller end, sorted: drawings compare as sets.
std::vector<std::array<int, 4>> PixelLines(TcadBox& b)
{
    std::vector<std::array<int, 4>> out;
    for (const Rdata& r : b.MyDraw1->Fdata) {
        std::array<int, 4> l{b.WorldToPixelX(r.x1), b.WorldToPixelY(r.y1), b.WorldToPixelX(r.x2),
                             b.WorldToPixelY(r.y2)};
        // A line may come back with its ends swapped. Comparing x first and then y, {500, 200,
        // 200, 200} becomes {200, 200, 500, 200}.
        if (std::make_pair(l[2], l[3]) < std::make_pair(l[0], l[1]))
            l = {l[2], l[3], l[0], l[1]};
        out.push_back(l);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Within a pixel: a pixel's world point comes back to a neighbour at times.
void ExpectPixelLines(TcadBox& b, const std::vector<std::array<int, 4>>& want)
{
    // PixelLines returns sorted lines, so want must be written in the same order.
    const auto got = PixelLines(b);
    // Stops the helper before the loop could index past the shorter list; the test that called it
    // goes on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        for (size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(got[i][k], want[i][k], 1) << "line " << i << ", value " << k;
}

TEST_F(CornerAndStretchFromTheWindow, TheBatchToolsEditEveryMarkedLineAndF4TakesTheRunBack)
{
    ButonKioku[11] = 1;
    w->Action[17]->trigger();
    auto* panel = dynamic_cast<TFrame7*>(w->MyFrame[6]);
    ASSERT_NE(panel, nullptr);
    TcadBox& b = *w->cadBox1;
    ASSERT_TRUE(panel->SpeedButton3->isEnabled());
    panel->SpeedButton3->click();
    ASSERT_EQ(b.FButonType, dtiikatusin);
    EXPECT_TRUE(ui::InStrip(panel->SpeedButton5)) << "実行 shown";

    b.MyDraw1->BeginOperation();
    lineBetween({500, 100}, {500, 600});
    for (int y : {200, 300, 400})
        lineBetween({200, y}, {300, y});
    drawn();
    const auto before = PixelLines(b);
    // The reference is the vertical line at x 500. The range line at x 250 then crosses the three
    // short lines at y 200, 300 and 400, whose right ends should move from 300 to 500.
    PressAndRelease(w->canvasWidget, {500, 350}); // the reference
    PressAndRelease(w->canvasWidget, {250, 150}); // the range line
    PressAndRelease(w->canvasWidget, {250, 450});
    panel->SpeedButton5->click();
    ExpectPixelLines(b, {{200, 200, 500, 200},
                         {200, 300, 500, 300},
                         {200, 400, 500, 400},
                         {500, 100, 500, 600}});
    QTest::keyClick(w.get(), Qt::Key_F4);
    // Compared exactly, since both lists come from the same conversion of what should be the same
    // stored values.
    EXPECT_EQ(PixelLines(b), before) << "the drawing as it was";

    // Between two references, a range line between them keeps the middles.
    panel->SpeedButton4->click();
    ASSERT_EQ(b.FButonType, dtiikatuBubun);
    // The new references at x 220 and 280 cross the three lines, which run from 200 to 300 again
    // after the undo. They get their own operation, apart from the run.
    b.MyDraw1->BeginOperation();
    lineBetween({220, 100}, {220, 600});
    lineBetween({280, 100}, {280, 600});
    drawn();
    // At y 500 the click is clear of the three lines, which end at y 400, so it can only mean the
    // reference.
    PressAndRelease(w->canvasWidget, {220, 500});
    PressAndRelease(w->canvasWidget, {280, 500});
    PressAndRelease(w->canvasWidget, {250, 150});
    PressAndRelease(w->canvasWidget, {250, 450});
    panel->SpeedButton5->click();
    // The outer 20 pixels at each end are gone, leaving 220 to 280, and the earlier reference at x
    // 500 is untouched.
    ExpectPixelLines(b, {{220, 100, 220, 600},
                         {220, 200, 280, 200},
                         {220, 300, 280, 300},
                         {220, 400, 280, 400},
                         {280, 100, 280, 600},
                         {500, 100, 500, 600}});
}

} // namespace

} // namespace panels_extend_corner_test

// The erase and cut panel: which tool it opens with, the option row and
// check boxes of the cut-out, its erase filter, the wheel, Space and the
// command lists, and, through the main window, erasing a line with a right
// click that " Back  " brings back and the Shift+wheel over the canvas.

#include "ui/mainwindow_file_fixture.h"
#include "ui/panel_canvas_fixture.h"
#include "scripted_list_popups.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/panels/erase_cut_panel.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/range_erase_panel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <vector>

namespace panels_erase_cut_test {

namespace {

using ui::TFrame6;

using ScriptedEraseCutPopups = uitest::ScriptedListPopups;

class EraseCutPanel : public uitest::PanelCanvasTest {
protected:
    // Opens the panel the way the window would: a zogen other than 0 asks for that tool, and 0
    // leaves the choice to kioku[21], which must be set beforehand. The caller owns the panel.
    std::unique_ptr<TFrame6> open(int zogen = 0)
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.set1 = &set1;
        c.popups = &popups;
        auto p = std::make_unique<TFrame6>(c, zogen);
        p->FirstLayout(store);
        return p;
    }

    // Sends a wheel turn straight to the panel. The position is the same for every call, so only
    // the amount and the modifier keys decide what happens.
    void turn(TFrame6& panel, int delta, Qt::KeyboardModifiers mods)
    {
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton,
                      mods, Qt::NoScrollPhase, false);
        // sendEvent returns after the event has been handled, so the caller can check the tool at
        // once and the event may live on the stack.
        QApplication::sendEvent(&panel, &e);
    }

    RKomandSet1 set1{};
    ScriptedEraseCutPopups popups;
};

// Being asked for 増減 wins over a remembered 3 and is itself remembered, as 5. The unknown 9 stays
// in the memory and leaves the canvas with dtNo, though the panel still names its first tool.
TEST_F(EraseCutPanel, OpensWithTheRememberedToolOr増減WhenAsked)
{
    struct Case {
        const char* name;
        int zogen;
        uint8_t remembered;
        int tool;
        Sbuttontype mode;
        uint8_t rememberedAfter;
    };
    const Case cases[] = {
        {"増減 asked", 1, 3, TFrame6::Zogen, dtnanbering, 5},
        {"remembered cut-out", 0, 3, TFrame6::Nakanuki, dtSennakanuki, 3},
        {"remembered intersection cut", 0, 4, TFrame6::Kotensetu, dtSenkotensetu, 4},
        {"remembered text erase", 0, 1, TFrame6::MoziKesi, dtMoziDel, 1},
        {"an unknown number presses nothing", 0, 9, TFrame6::SenMoziKesi, dtNo, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kioku[21] = c.remembered;
        // A mode that no case expects, so each case shows that opening the panel replaced it, even
        // where no tool is pressed.
        box().FButonType = dtDraf;
        auto panel = open(c.zogen);
        EXPECT_EQ(panel->Tools().Current(), c.tool);
        EXPECT_EQ(box().FButonType, c.mode);
        EXPECT_EQ(kioku[21], c.rememberedAfter);
    }
}

// Goes through three tools on one panel and back to the first, because the tools share the option
// row and each press has to set it up anew.
TEST_F(EraseCutPanel, EachToolSetsItsModeOptionRowAndSubFunction)
{
    auto panel = open();
    const bool inStrip[] = {ui::InStrip(panel->SpeedButton4), ui::InStrip(panel->CheckBox1)};
    EXPECT_TRUE(inStrip[0]) << "線文字消 shows its filter button";
    // Passes if the box is hidden or lies outside the strip, as either keeps it from the user.
    EXPECT_FALSE(panel->CheckBox1->isVisible() && inStrip[1]);

    panel->PressTool(TFrame6::Nakanuki);
    EXPECT_EQ(box().FButonType, dtSennakanuki);
    // 線文字消 and the cut-out share this button. Its text is what tells the user which filter it
    // opens.
    EXPECT_EQ(panel->SpeedButton4->text(), QStringLiteral("切断対象線円指定"));
    EXPECT_TRUE(ui::InStrip(panel->CheckBox1));
    EXPECT_TRUE(ui::InStrip(panel->CheckBox2));
    EXPECT_FALSE(panel->CheckBox1->isHidden());
    EXPECT_FALSE(panel->CheckBox2->isHidden());
    EXPECT_TRUE(panel->CheckBox3->isHidden()) << "同一属性のみ対象 is never shown";

    // Set to 0 first, so the 8 can only come from the press.
    set1.RenSunpoKinou = 0;
    panel->PressTool(TFrame6::Kotensetu);
    EXPECT_EQ(box().FButonType, dtSenkotensetu);
    EXPECT_EQ(set1.RenSunpoKinou, 8);
    EXPECT_FALSE(ui::InStrip(panel->SpeedButton4));
    EXPECT_FALSE(ui::InStrip(panel->CheckBox1));

    panel->PressTool(TFrame6::SenMoziKesi);
    EXPECT_EQ(box().FButonType, dtSenDel);
    EXPECT_EQ(panel->SpeedButton4->text(), QStringLiteral("消去線指定"));
    EXPECT_TRUE(ui::InStrip(panel->SpeedButton4));
    EXPECT_TRUE(panel->CheckBox1->isHidden());
    EXPECT_EQ(kioku[21], TFrame6::SenMoziKesi);
    EXPECT_TRUE(panel->SpeedButton1->toolTip().isEmpty()) << "a bar hint has no short hint";
    EXPECT_FALSE(panel->SpeedButton1->statusTip().isEmpty());
}

// CheckBox1 counts 1 and CheckBox2 counts 2 in FNakaZokuMusi, so both together make 3. The filter
// button takes the 2 away and keeps the 1.
TEST_F(EraseCutPanel, TheCheckBoxesAndTheFilterDialogSetTheCutOutOptions)
{
    box().FNakaZokuMusi = 0;
    auto panel = open();
    panel->PressTool(TFrame6::Nakanuki);
    panel->CheckBox1->click();
    EXPECT_EQ(box().FNakaZokuMusi, 1);
    panel->CheckBox2->click();
    EXPECT_EQ(box().FNakaZokuMusi, 3);
    // From 3 the filter leaves 1 here; further down, from 2 alone, it leaves 0.
    panel->SpeedButton4->click();
    EXPECT_EQ(popups.filterCalls, 1);
    EXPECT_FALSE(panel->CheckBox2->isChecked());
    EXPECT_EQ(box().FNakaZokuMusi, 1);
    panel->CheckBox1->click();
    EXPECT_EQ(box().FNakaZokuMusi, 0);
    panel->CheckBox2->click();
    EXPECT_EQ(box().FNakaZokuMusi, 2);
    panel->SpeedButton4->click();
    EXPECT_EQ(box().FNakaZokuMusi, 0);

    // A stored 4 (same attributes only) has no visible box of its own.
    panel.reset();
    box().FNakaZokuMusi = 4;
    kioku[21] = TFrame6::Nakanuki;
    panel = open();
    EXPECT_FALSE(panel->CheckBox1->isChecked());
    EXPECT_FALSE(panel->CheckBox2->isChecked());
    EXPECT_TRUE(panel->CheckBox3->isChecked());
    // Opening must not rewrite the stored number, although neither box in view stands for it.
    EXPECT_EQ(box().FNakaZokuMusi, 4);
    // The click replaces the 4 rather than adding to it: the result is 1, not 5, and the hidden
    // third box loses its mark.
    panel->CheckBox1->click();
    EXPECT_EQ(box().FNakaZokuMusi, 1);
    EXPECT_FALSE(panel->CheckBox3->isChecked());
}

TEST_F(EraseCutPanel, ItsFilterLeavesOutTextStyles51To60WhichTheRangeErasePanelAdmits)
{
    // A pattern is in place before the panel opens, so the missing SakMoziMei cannot be put down
    // to an empty one.
    box().SunPo.MoziRetu3 = QStringLiteral("A*");
    auto panel = open();
    // A reference to the canvas's own filter, not a copy. After the second panel has opened, the
    // same name shows what that panel set.
    const TSyoukyoTyp& f = box().SunPo.SyoukyoTyp;
    EXPECT_TRUE(f.test(SakLMozi(1)));
    EXPECT_TRUE(f.test(SakLMozi(50)));
    for (int style = 51; style <= 60; ++style)
        EXPECT_FALSE(f.test(SakLMozi(style))) << style;
    EXPECT_FALSE(f.test(SakNanameSen));
    EXPECT_FALSE(f.test(SakMoziMei)) << "the content pattern is not consulted";
    EXPECT_TRUE(f.test(SakSen));
    // The first panel goes before the other one is opened on the same canvas, so the filter seen
    // last belongs to the second.
    panel.reset();

    ui::PanelContext c;
    c.canvas = &box();
    c.kioku = &kioku;
    ui::TFrame11 range(c, false);
    range.FirstLayout(store);
    for (int style = 51; style <= 60; ++style)
        EXPECT_TRUE(f.test(SakLMozi(style))) << style;
}

// The wheel stops at the first tool, while Space goes round and comes back to it after six
// presses. Both go through the tools in the same order.
TEST_F(EraseCutPanel, WheelAndSpaceStepTheTools)
{
    auto panel = open();
    // Shift alone steps wherever the cursor is; towards the user one on.
    turn(*panel, -120, Qt::ShiftModifier);
    EXPECT_EQ(panel->Tools().Current(), TFrame6::Nakanuki);
    turn(*panel, -120, Qt::ShiftModifier);
    EXPECT_EQ(panel->Tools().Current(), TFrame6::Kotensetu);
    EXPECT_EQ(kioku[21], TFrame6::Kotensetu);
    turn(*panel, -120, Qt::ShiftModifier);
    EXPECT_EQ(panel->Tools().Current(), TFrame6::MoziKesi);
    EXPECT_EQ(box().FButonType, dtMoziDel);
    EXPECT_EQ(kioku[21], TFrame6::MoziKesi);
    // Three turns back undo the three turns forward.
    for (int i = 0; i < 3; ++i)
        turn(*panel, 120, Qt::ShiftModifier);
    EXPECT_EQ(panel->Tools().Current(), TFrame6::SenMoziKesi);
    // At the first tool a turn away from the user changes nothing.
    turn(*panel, 120, Qt::ShiftModifier);
    EXPECT_EQ(panel->Tools().Current(), TFrame6::SenMoziKesi);
    // Without Shift, away from the tool bar, the turn steps nothing.
    turn(*panel, -120, Qt::NoModifier);
    EXPECT_EQ(panel->Tools().Current(), TFrame6::SenMoziKesi);

    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        // Filled anew for each press, so a change made to it by one call cannot reach the next.
        int key = Qt::Key_Space;
        panel->ComboCalc1->KeyDown(key, Qt::NoModifier);
        seen.push_back(panel->Tools().Current());
    }
    EXPECT_EQ(seen, (std::vector<int>{TFrame6::Nakanuki, TFrame6::Kotensetu, TFrame6::MoziKesi,
                                      TFrame6::MoziRenketu, TFrame6::Zogen,
                                      TFrame6::SenMoziKesi}));
}

// The other end of the row: opened on the last tool, the panel must stay there for a forward turn
// and still answer a turn back.
TEST_F(EraseCutPanel, AtTheLastToolATurnTowardsTheUserChangesNothing)
{
    auto panel = open(1);
    ASSERT_EQ(panel->Tools().Current(), TFrame6::Zogen);
    turn(*panel, -120, Qt::ShiftModifier);
    EXPECT_EQ(panel->Tools().Current(), TFrame6::Zogen);
    EXPECT_EQ(box().FButonType, dtnanbering);
    turn(*panel, 120, Qt::ShiftModifier);
    EXPECT_EQ(panel->Tools().Current(), TFrame6::MoziRenketu);
    EXPECT_EQ(kioku[21], TFrame6::MoziRenketu);
}

// Kind 1 asks for list 4 and kind 2 for list 5. Rows 0 and 2 press a tool; row -1, nothing chosen,
// leaves the tool as it was, and so does the middle row of the first list.
TEST_F(EraseCutPanel, TheCanvasClickKindsOpenTheCommandLists)
{
    auto panel = open();
    struct Case {
        int kind;
        int row;
        std::vector<int> asked;
        int tool;
    };
    const Case cases[] = {
        {1, 0, {4}, TFrame6::Zogen},
        {1, 2, {4}, TFrame6::SenMoziKesi},
        {1, 1, {4}, TFrame6::Kotensetu}, // the middle row does nothing
        {2, -1, {5}, TFrame6::Kotensetu},
        {2, 0, {5}, TFrame6::MoziKesi},
        {2, 2, {5}, TFrame6::MoziRenketu},
        {3, 0, {}, TFrame6::Kotensetu},    // an erase that found nothing: no list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " row " << c.row);
        // Every case starts from a tool that no row selects, so an unchanged tool is a sure sign
        // that nothing was pressed.
        panel->PressTool(TFrame6::Kotensetu);
        // Emptied after the press, so only lists opened by the canvas click are counted.
        popups.listsAsked.clear();
        popups.listRow = c.row;
        panel->AfterCanvasClick(c.kind);
        EXPECT_EQ(popups.listsAsked, c.asked);
        EXPECT_EQ(panel->Tools().Current(), c.tool);
    }
}

// ---- Through the main window ----

using filetest::FileWindowTest;

// Builds the event with matching local and global positions. held names the buttons down after the
// event, so a release passes none although button names the one let go.
void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A Shift turn with the cursor at a point of the given widget. Events posted during the turn are
// delivered before it returns, so focus and tool can be checked right away.
void ShiftTurn(QWidget* w, QPoint at, int delta)
{
    QWheelEvent e(QPointF(at), w->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta),
                  Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
    QCoreApplication::sendPostedEvents();
}

// Adds nothing to the window fixture; it gives these tests a suite name of their own.
struct EraseFromTheWindow : FileWindowTest {};

TEST_F(EraseFromTheWindow, ARightClickErasesALineAndBackBringsItBack)
{
    w->resize(1000, 700);
    w->show();
    QApplication::setActiveWindow(w.get());
    QAction* erase = w->Action[14];
    // A disabled action ignores trigger(), and the panel looked for below would not open.
    ASSERT_TRUE(erase->isEnabled());
    ButonKioku[21] = TFrame6::Nakanuki;
    erase->trigger();
    // The cast gives null if the slot holds another kind of panel, and the check after it ends the
    // test before the pointer is used.
    auto* panel = dynamic_cast<TFrame6*>(w->MyFrame[5]);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Tools().Current(), TFrame6::Nakanuki) << "the remembered tool";
    panel->PressTool(TFrame6::SenMoziKesi);
    ASSERT_EQ(w->cadBox1->FButonType, dtSenDel);

    TcadBox& b = *w->cadBox1;
    QWidget* canvas = w->canvasWidget;
    const QPoint a(200, 200), z(500, 200);
    // The line is planned in pixels and turned into world units, so the test holds at any scale.
    // The click at (350, 201) then falls in the middle of the line, one pixel below it.
    const Tpointdbl wa = b.PixelToWorld(a.x(), a.y()), wz = b.PixelToWorld(z.x(), z.y());
    b.MyDraw1->BeginOperation();
    b.MyDraw1->data_add(storetest::Line(wa.x, wa.y, wz.x, wz.y));
    b.MyDraw1->sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);

    const QPoint on(350, 201);
    // Move, press and release are sent in the order a real mouse gives them. The release carries
    // no held button.
    SendMouse(canvas, QEvent::MouseMove, on, Qt::NoButton, Qt::NoButton);
    SendMouse(canvas, QEvent::MouseButtonPress, on, Qt::RightButton, Qt::RightButton);
    SendMouse(canvas, QEvent::MouseButtonRelease, on, Qt::RightButton, Qt::NoButton);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(figures(), 0);
    EXPECT_EQ(b.FButonType, dtSenDel) << "the command stays";

    // Back undoes the erase alone: the line was added before it and has to be there again, hence
    // one figure.
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(figures(), 1);
}

TEST_F(EraseFromTheWindow, ShiftWheelOverTheCanvasFocusesThePanelThenStepsTheTools)
{
    w->resize(1000, 700);
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    ButonKioku[21] = TFrame6::SenMoziKesi;
    w->Action[14]->trigger();
    auto* panel = dynamic_cast<TFrame6*>(w->MyFrame[5]);
    ASSERT_NE(panel, nullptr);
    QWidget* canvas = w->canvasWidget;
    // The focus starts on the canvas, outside the panel, as the first turn is expected to move it.
    // Of the four turns only the last three step the tools.
    canvas->setFocus();
    ASSERT_EQ(panel->Tools().Current(), TFrame6::SenMoziKesi);

    ShiftTurn(canvas, QPoint(300, 300), -120);
    EXPECT_TRUE(panel->Button1->hasFocus()) << "the first turn moves the focus into the panel";
    EXPECT_EQ(panel->Tools().Current(), TFrame6::SenMoziKesi);
    ShiftTurn(canvas, QPoint(300, 300), -120);
    EXPECT_EQ(panel->Tools().Current(), TFrame6::Nakanuki);
    ShiftTurn(canvas, QPoint(300, 300), -120);
    EXPECT_EQ(panel->Tools().Current(), TFrame6::Kotensetu);
    ShiftTurn(canvas, QPoint(300, 300), 120);
    EXPECT_EQ(panel->Tools().Current(), TFrame6::Nakanuki);
}

} // namespace

} // namespace panels_erase_cut_test

// The line panel on a canvas: single and continuous drawing with the canvas's
// notices, the angle tools, the slope menu, the draw types and the controls
// each shows, and the option boxes that store the drawing values.

#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "model/command_settings.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/layer_bar.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/line_panel.h"
#include "ui/panels/panel_popups.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <memory>
#include <set>
#include <vector>

namespace panels_line_test {

namespace {

using ui::TFrame3;

// Answers the menus and the drawing-values dialog from a script.
class ScriptedPopups : public ui::PanelPopups {
public:
    // What Menu returns; a test sets it to the tag of the item to be chosen.
    int menuChoice = -1;
    // Starts at -2 because -1 is a value a caller really passes, as the slope menu does; -2
    // therefore still means that no menu was shown.
    int checkedSeen = -2;
    std::vector<int> menuTags; // the tags of the last menu shown
    int drawValuesCalls = 0;
    // A negative number leaves the draw type as it is; from 0 up, DrawValues stores it as if the
    // user had picked it in the dialog.
    int drawTypeSetByDialog = -1;

    bool Keypad(QPoint, QString&) override { return false; }
    int CommandList(QPoint, int) override { return -1; }
    int Menu(QPoint, std::span<const ui::PopupItem> items, int checkedTag) override
    {
        // Emptied first, so the list holds the last menu only and not the tags of several menus in
        // a row.
        menuTags.clear();
        for (const ui::PopupItem& it : items)
            menuTags.push_back(it.tag);
        checkedSeen = checkedTag;
        return menuChoice;
    }
    // Writes to KomandSet1 only and tells the panel nothing, so the panel itself has to read the
    // type again after the call returns.
    void DrawValues(QWidget*, TcadBox&, QPoint) override
    {
        ++drawValuesCalls;
        if (drawTypeSetByDialog >= 0)
            KomandSet1.DrafRenTyp = static_cast<uint8_t>(drawTypeSetByDialog);
    }
};

// The panel keeps its working values in several places: the canvas box, the global command
// settings KomandSet1 and KomandSet2, and kioku. The tests therefore often check one value in two
// of them, besides the control that shows it.
class LinePanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        // The command settings are globals, so they are reset here and again in TearDown; a draw
        // type or angle left by one test would change how the next panel opens.
        model::ResetCommandSettings();
        back = std::make_unique<QAction>(QStringLiteral(" Back  "));
        bar = std::make_unique<TLeiya>(nullptr);
        // Fills the store with the default lists; FirstLayout reads the box histories from it, so
        // this has to come before open().
        store.combo_data_default();
        barArea = std::make_unique<QWidget>();
        barArea->resize(600, 40);
    }
    void TearDown() override { model::ResetCommandSettings(); }

    // The panel gets plain pointers to objects the fixture owns. The panel itself belongs to the
    // test body and is gone before those objects are. Set kioku, the stored settings and the
    // canvas layer before calling this, since FirstLayout reads the remembered state.
    std::unique_ptr<TFrame3> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        c.host.back = back.get();
        c.host.layerBar = bar.get();
        c.host.toolBarArea = barArea.get();
        // Collects the messages the panel does not take itself, so a test can tell a handled
        // notice from one handed to the host.
        c.host.passOn = [this](int m) { passedOn.push_back(m); };
        auto p = std::make_unique<TFrame3>(c);
        p->FirstLayout(store);
        return p;
    }

    // The mouse wheel turned over the tool bar.
    void wheel(TFrame3& p, int delta)
    {
        // The event goes to the panel, but its global position lies inside the tool bar area,
        // which is what makes it count as a turn over the bar. The delta is the vertical one: -120
        // is one notch towards the user, 120 one notch away.
        QWheelEvent e(QPointF(5, 5), barArea->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&p, &e);
    }

    static void enter(QComboBox* b) { QTest::keyClick(b->lineEdit(), Qt::Key_Return); }
    static void type(QComboBox* b, const QString& text)
    {
        // Selecting the old text first makes the typed keys replace it instead of being added to
        // it.
        b->lineEdit()->selectAll();
        QTest::keyClicks(b->lineEdit(), text);
    }

    ScriptedPopups popups;
    std::unique_ptr<QAction> back;
    std::unique_ptr<TLeiya> bar;
    std::vector<int> passedOn;
    std::unique_ptr<QWidget> barArea;
};

TEST_F(LinePanel, OpensInTheRememberedWayWithItsLists)
{
    {
        // This panel lives in a block of its own, so it is gone before the second one opens on the
        // same canvas and store.
        auto p = open();
        EXPECT_EQ(box().FButonType, dtDrafRen);
        EXPECT_TRUE(p->SpeedButton8->isChecked());
        EXPECT_FALSE(box().Ftanren_Han);
        EXPECT_EQ(KomandSet2.Tandoku_han, 1);
        EXPECT_TRUE(p->SpeedButton7->isEnabled());
        EXPECT_FALSE(p->SpeedButton4->isEnabled());
        EXPECT_EQ(p->ComboBox1->currentText(), QStringLiteral("15")) << "the angle-step item kept";
        EXPECT_EQ(box().SunPo.EnSets_r, 15);
        EXPECT_EQ(p->ComboCalc2->itemText(1), QStringLiteral("1000")) << "lists from \"sen_com\"";
        // The added item reaches the second panel only through the store: StoreHistories writes
        // the list there, and the next FirstLayout reads it back.
        p->ComboCalc3->insertItem(0, QStringLiteral("777"));
        p->StoreHistories(store);
    }
    // Entry 0 of kioku remembers the way of drawing: 1 is continuous, 0 single.
    kioku[0] = 1;
    auto p = open();
    EXPECT_TRUE(p->SpeedButton6->isChecked());
    EXPECT_TRUE(box().Ftanren_Han);
    EXPECT_EQ(KomandSet2.Tandoku_han, 0);
    // Continuous drawing starts at the step of 90 degrees it shows.
    EXPECT_EQ(p->ComboBox1->currentText(), QStringLiteral("90"));
    EXPECT_EQ(box().SunPo.EnSets_r, 90);
    // Item 0 is taken by the offset now in the box, so the stored 777 moves to item 1.
    EXPECT_EQ(p->ComboCalc3->itemText(1), QStringLiteral("777")) << "after the offset it shows";
    EXPECT_TRUE(ui::InStrip(p->ComboCalc5)) << "continuous single lines offer the corner radius";
}

TEST_F(LinePanel, SingleDrawingCommitsEachLineAndShowsTheLayerOccupied)
{
    // Group 2 and layer 5 are chosen before drawing, so the marks must turn up in row 2 of the
    // layer bar.
    box().FWriteGrupe_No = 2;
    box().FWriteReiya_No = 5;
    auto p = open();
    click(20, 50);
    box().MouseMove(ShiftState(), 120, 50);
    click(120, 50);
    EXPECT_EQ(figures(), 1);
    EXPECT_NE(bar->leyson[2][5], 0);
    // One committed line marks two cells of the row: that of its own layer, 5, and the one at
    // index 16.
    EXPECT_NE(bar->leyson[2][16], 0);
    EXPECT_FALSE(p->SpeedButton4->isEnabled());
}

TEST_F(LinePanel, ContinuousDrawingEnablesCommitUntilTheLineIsCommitted)
{
    kioku[0] = 1;
    auto p = open();
    // Enabled by hand, so that finding it disabled below shows the pending line took the undo
    // away.
    back->setEnabled(true);
    click(20, 50);
    box().MouseMove(ShiftState(), 120, 50);
    click(120, 50);
    box().MouseMove(ShiftState(), 150, 70);
    EXPECT_EQ(figures(), 0) << "continuous points wait for 確定";
    // While points are pending, commit and its neighbour are offered and SpeedButton5 is not;
    // after the commit all of these turn round, and the undo comes back.
    EXPECT_TRUE(p->SpeedButton4->isEnabled());
    EXPECT_TRUE(p->SpeedButton3->isEnabled());
    EXPECT_FALSE(p->SpeedButton5->isEnabled());
    EXPECT_FALSE(back->isEnabled());
    p->SpeedButton4->click();
    // The notice waits on the bus until it is flushed; without this the button checks below would
    // still see the state before the commit.
    canvas.bus->flush(); // the commit's notice
    EXPECT_EQ(figures(), 1);
    EXPECT_FALSE(p->SpeedButton4->isEnabled());
    EXPECT_FALSE(p->SpeedButton3->isEnabled());
    EXPECT_TRUE(p->SpeedButton5->isEnabled());
    EXPECT_TRUE(back->isEnabled());
}

TEST_F(LinePanel, ClearDropsThePendingLineAndGivesBackTheUndo)
{
    kioku[0] = 1;
    auto p = open();
    click(20, 50);
    box().MouseMove(ShiftState(), 120, 50);
    click(120, 50);
    // Makes sure the pending line really took the undo away; otherwise its return after the clear
    // would prove nothing.
    ASSERT_FALSE(back->isEnabled());
    p->SpeedButton12->click();
    EXPECT_EQ(box().FButonType, dtDrafRen);
    EXPECT_FALSE(p->SpeedButton4->isEnabled());
    EXPECT_TRUE(back->isEnabled());
    // Qt ignores click() on a disabled button, so commit is enabled by force; the click then shows
    // that no pending points were left behind to be written.
    p->SpeedButton4->setEnabled(true);
    p->SpeedButton4->click();
    EXPECT_EQ(figures(), 0);
}

TEST_F(LinePanel, EnterCommitsOnlyWhenTheValueIsUnchanged)
{
    kioku[0] = 1;
    auto p = open();
    // Leaves a continuous line with two fixed points and a moving end, ready to be committed. It
    // is called again after a commit, because a commit uses the line up.
    auto pending = [&] {
        click(20, 50);
        box().MouseMove(ShiftState(), 120, 50);
        click(120, 50);
        box().MouseMove(ShiftState(), 150, 70);
    };
    pending();
    type(p->ComboCalc1, QStringLiteral("30"));
    enter(p->ComboCalc1);
    EXPECT_EQ(box().SunPo.H_kakudo, 30);
    EXPECT_EQ(KomandSet2.Sen_kakudo, 30);
    EXPECT_EQ(figures(), 0) << "a new angle is only taken";
    // The box already holds 30, so this Enter brings no new value and counts as the commit.
    enter(p->ComboCalc1);
    EXPECT_EQ(figures(), 1) << "the same angle again commits";

    // The length and the offset box do the same; the offset is stored as
    // well.
    pending();
    type(p->ComboCalc3, QStringLiteral("50"));
    enter(p->ComboCalc3);
    EXPECT_EQ(KomandSet1.Kiten_zure, 50);
    // Still the one figure from before: the first Enter stored the offset of 50 and left the new
    // line pending.
    EXPECT_EQ(figures(), 1);
    enter(p->ComboCalc3);
    EXPECT_EQ(figures(), 2);

    // In single drawing Enter never commits.
    p->SpeedButton8->click();
    // The value is unchanged here too, which would commit in continuous drawing; the count staying
    // at 2 shows that the way of drawing decides.
    enter(p->ComboCalc1);
    EXPECT_EQ(figures(), 2);
}

TEST_F(LinePanel, AngleTools)
{
    auto p = open();
    // 毎 from 90 steps 15, 45, 60, 15.
    p->SpeedButton10->click();
    // A known start: the stepping below goes on from 90.
    EXPECT_EQ(box().SunPo.EnSets_r, 90);
    std::vector<QString> seen;
    // Four clicks for three steps, so the last one shows the return from 60 to 15.
    for (int i = 0; i < 4; ++i) {
        p->SpeedButton14->click();
        seen.push_back(p->ComboBox1->currentText());
    }
    EXPECT_EQ(seen, (std::vector<QString>{"15", "45", "60", "15"}));
    EXPECT_EQ(box().SunPo.EnSets_r, 15);
    // After the fourth click the step is 15 again, which is item 1 of the list; the index is
    // stored, not the angle.
    EXPECT_EQ(KomandSet2.Kakudo_goto_index, 1);
    // ／ frees the angle.
    p->SpeedButton9->click();
    EXPECT_EQ(p->ComboBox1->currentText(), QStringLiteral("0"));
    // A step of 0 leaves the angle free.
    EXPECT_EQ(box().SunPo.EnSets_r, 0);
    // 度 adds 90 folded once: 300 gives 30.
    box().SunPo.H_kakudo = 300;
    // 300 plus 90 is 390, less 360 is 30. The new angle has to reach the canvas, the stored
    // settings and the box alike.
    p->SpeedButton16->click();
    EXPECT_EQ(box().SunPo.H_kakudo, 30);
    EXPECT_EQ(KomandSet2.Sen_kakudo, 30);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("30"));
    // The step was 0 after the button before, so this one also puts back steps of 90.
    EXPECT_EQ(box().SunPo.EnSets_r, 90);
    // 傾き, left: the angle back to 0.
    QTest::mouseClick(p->SpeedButton13, Qt::LeftButton);
    EXPECT_EQ(box().SunPo.H_kakudo, 0);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("0"));
    // A right click on the angle box negates the angle.
    box().SunPo.H_kakudo = 30;
    // The box reacts to the context menu event of its line edit, so that event is sent directly in
    // place of a mouse press.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(2, 2));
    QApplication::sendEvent(p->ComboCalc1->lineEdit(), &menu);
    EXPECT_EQ(box().SunPo.H_kakudo, -30);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("-30"));
    // The negated angle also goes to the head of the list, not just into the edit line.
    EXPECT_EQ(p->ComboCalc1->itemText(0), QStringLiteral("-30"));
}

TEST_F(LinePanel, SlopeMenuSetsTheAngleOfTheSlope)
{
    auto p = open();
    // Tag 31 stands for a slope of 0.3, and the arc tangent of 0.3 is about 16.699 degrees.
    popups.menuChoice = 31; // ＋３寸
    QTest::mousePress(p->SpeedButton13, Qt::RightButton);
    QTest::mouseRelease(p->SpeedButton13, Qt::RightButton);
    // The box shows 15 significant digits, while the canvas and the stored setting keep the full
    // value; that is why the next check allows a small tolerance instead of comparing texts.
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("16.6992442339936"));
    EXPECT_NEAR(box().SunPo.H_kakudo, 16.69924423399362, 1e-12);
    EXPECT_EQ(KomandSet2.Sen_kakudo, box().SunPo.H_kakudo);
    // The slope menu opens with no item checked, unlike the draw type menu, which checks the
    // current type.
    EXPECT_EQ(popups.checkedSeen, -1);
    struct Case {
        int tag;
        double slope;
    };
    // The tags do not rise with the slope: 65 is 0.03, 70 is 2.5 and 71 is 0.02, and 44 is a
    // falling slope of -0.45. The angle follows from the slope, so 2.5 gives about 68.2 degrees
    // and -0.45 about -24.2.
    for (const Case& c : {Case{44, -0.45}, Case{71, 0.02}, Case{65, 0.03}, Case{70, 2.5}}) {
        p->PopupMenu2Choose(c.tag);
        EXPECT_NEAR(box().SunPo.H_kakudo, std::atan(c.slope) * 180 / M_PI, 1e-12) << c.tag;
    }
}

TEST_F(LinePanel, AnAngleTakenFromALineShowsItAgainstTheAxis)
{
    auto p = open();
    // A line at 40 degrees picked with the axis at 10: the pick keeps 30.
    box().SunPo.Zikukaku = 10;
    box().SunPo.H_kakudo = 30;
    // Moves the list off its first item, so the return to index 0 below is a real change.
    p->ComboBox1->setCurrentIndex(3);
    notice(canvas_notice::ValueTaken);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("30"));
    EXPECT_EQ(p->ComboCalc1->itemText(0), QStringLiteral("30"));
    EXPECT_EQ(p->ComboCalc1->Anser, 30);
    // The axis was already taken off when the line was picked, 40 less 10; taking it off again
    // here would give 20.
    EXPECT_EQ(box().SunPo.H_kakudo, 30);
    EXPECT_EQ(p->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(box().SunPo.EnSets_r, 90);
}

TEST_F(LinePanel, NoticesItTakesStayWithThePanel)
{
    auto p = open();
    // The panel takes each of these, so none may show up in passedOn.
    for (int n : {100, 101, 103, 110, 118, 119})
        notice(n);
    notice(canvas_notice::RangeChosen);
    // Just one entry is expected, the notice the panel does not take, and it arrives with WM_USER
    // added to its number.
    EXPECT_EQ(passedOn, (std::vector<int>{platform::WM_USER + canvas_notice::RangeChosen}));
}

TEST_F(LinePanel, SpaceWheelAndNoticeToggleTheWay)
{
    auto p = open();
    // The panel opened in single drawing, so this first toggle leads to continuous, and kioku
    // follows at once.
    notice(canvas_notice::SwitchOrMemberOrPolygonStep);
    EXPECT_TRUE(p->SpeedButton6->isChecked());
    EXPECT_EQ(kioku[0], 1);
    // Space typed into a value box is taken as the toggle.
    QTest::keyClick(p->ComboCalc2->lineEdit(), Qt::Key_Space);
    EXPECT_TRUE(p->SpeedButton8->isChecked());
    EXPECT_EQ(kioku[0], 0);

    // Over the tool bar the wheel turned towards the user gives continuous
    // drawing, away single drawing.
    wheel(*p, -120);
    // The wheel sets a way by its direction and does not toggle: towards the user is continuous
    // whatever came before.
    EXPECT_TRUE(p->SpeedButton6->isChecked());
    EXPECT_TRUE(box().Ftanren_Han);
    wheel(*p, 120);
    EXPECT_TRUE(p->SpeedButton8->isChecked());
    EXPECT_FALSE(box().Ftanren_Han);
}

TEST_F(LinePanel, DrawTypeButtonAndMenu)
{
    auto p = open();
    // Writing the setting changes nothing on the panel; Wsen_type reads it and lays the controls
    // out anew. Code that sets the type directly has to call it as well.
    KomandSet1.DrafRenTyp = 8;
    p->Wsen_type();
    EXPECT_EQ(p->SpeedButton7->text(), QStringLiteral("四角2点間"));
    QTest::mousePress(p->SpeedButton7, Qt::RightButton);
    QTest::mouseRelease(p->SpeedButton7, Qt::RightButton);
    // The right button goes straight back to type 0, from 8 here, without a choice from the menu.
    EXPECT_EQ(KomandSet1.DrafRenTyp, 0);
    EXPECT_EQ(p->SpeedButton7->text(), QStringLiteral("単線"));

    popups.menuChoice = 20;
    QTest::mouseClick(p->SpeedButton7, Qt::LeftButton);
    EXPECT_EQ(popups.checkedSeen, 0) << "the current type is checked";
    // The order is that of the menu, not of the numbers, and the tags 16, 17 and 18 do not occur
    // in it.
    EXPECT_EQ(popups.menuTags,
              (std::vector<int>{0, 1, 8, 10, 9, 5, 7, 20, 19, 6, 11, 12, 13, 14, 15, 2, 4, 3}));
    EXPECT_EQ(KomandSet1.DrafRenTyp, 20);
    EXPECT_EQ(p->SpeedButton7->text(), QStringLiteral(" タイル"));
    EXPECT_EQ(p->Label4->text(), QStringLiteral("X,Y"));

    // ▼: the dialog, then the type it chose is laid out.
    popups.drawTypeSetByDialog = 7;
    // The scripted dialog stores type 7 while the call runs, so the text below shows that the
    // panel read the type again afterwards.
    p->SpeedButton11->click();
    EXPECT_EQ(popups.drawValuesCalls, 1);
    EXPECT_EQ(p->SpeedButton7->text(), QStringLiteral("表"));
}

TEST_F(LinePanel, EachDrawTypeShowsItsControls)
{
    auto p = open();
    // The full set of angle controls, shown in the plain line types; the shorter set below is what
    // the types with less use for an angle keep.
    QWidget* const angleGroup[] = {p->SpeedButton10, p->SpeedButton9, p->ComboBox1, p->SpeedButton14,
                                   p->SpeedButton5, p->SpeedButton13, p->ComboCalc1, p->SpeedButton16};
    QWidget* const angleOnly[] = {p->ComboCalc1, p->SpeedButton5, p->SpeedButton13};
    // Only controls in this list are looked at, so a new control of the strip must be added here
    // or its showing in the wrong type goes unnoticed.
    const std::vector<QWidget*> all{
        p->SpeedButton10, p->SpeedButton9, p->ComboBox1, p->SpeedButton14, p->SpeedButton5,
        p->SpeedButton13, p->ComboCalc1, p->SpeedButton16, p->Label3, p->ComboCalc2, p->Label5,
        p->ComboCalc3, p->SpeedButton15, p->Label9, p->ComboBCalc2, p->CheckBox1, p->Label4,
        p->ComboBCalc1, p->Label6, p->ComboBox2, p->Label8, p->ComboBox3, p->Label1, p->ComboCalc4,
        p->Label2, p->ComboBox4, p->Label7, p->ComboCalc5, p->SpeedButton17, p->ComboBox5,
        p->Label11, p->ComboCalc6, p->Label12, p->ComboBCalc3};
    using W = std::vector<QWidget*>;
    // Builds the union of the groups as a set, so neither the order nor a control named twice
    // matters; the comparison below is exact and fails on a missing control as well as on an extra
    // one.
    auto with = [](std::initializer_list<W> parts) {
        std::set<QWidget*> s;
        for (const W& w : parts)
            s.insert(w.begin(), w.end());
        return s;
    };
    const W group(std::begin(angleGroup), std::end(angleGroup));
    const W only(std::begin(angleOnly), std::end(angleOnly));
    const W length{p->Label3, p->ComboCalc2}, offset{p->Label5, p->ComboCalc3};
    const W gap{p->Label9, p->ComboBCalc2}, pair{p->Label4, p->ComboBCalc1};
    // renzoku is the way pressed before the type is set, not the one expected after it;
    // renzokuEnabled tells whether the continuous button may still be used then.
    struct Case {
        int type;
        bool renzoku;
        std::set<QWidget*> shown;
        bool waysShown;
        bool renzokuEnabled;
    };
    // Types 0 and 1 are listed in both ways because their controls differ: type 0 offers the gaps
    // and the circle start in single drawing, and the corner radius in continuous drawing.
    const std::vector<Case> cases{
        {0, false, with({group, length, offset, gap, {p->SpeedButton15}}), true, true},
        {0, true, with({group, length, offset, {p->Label7, p->ComboCalc5}}), true, true},
        {1, false, with({group, length, pair, gap, {p->CheckBox1}}), true, true},
        {1, true, with({group, length, pair}), true, true},
        {2, false, with({group, length, offset}), true, true},
        {5, true, with({group, length, offset}), true, true},
        {6, false, with({{p->Label12, p->ComboBCalc3}}), false, true},
        {7, true, with({only, {p->Label11, p->ComboCalc6}}), true, false},
        {8, false, with({only, pair, {p->Label6, p->ComboBox2}}), true, false},
        {9, false, with({only, gap}), true, false},
        {10, false, with({{p->Label1, p->ComboCalc4, p->Label2, p->ComboBox4}}), true, true},
        {11, true, with({only, {p->ComboBox1, p->SpeedButton14, p->SpeedButton17, p->ComboBox5}}),
         true, true},
        {12, false, with({only, {p->SpeedButton17, p->ComboBox5}}), true, true},
        {13, false, {}, false, true},
        {15, false, {}, false, true},
        {19, false, with({only, {p->Label8, p->ComboBox3}}), true, false},
        {20, true, with({only, pair}), true, false},
    };
    for (const Case& c : cases) {
        // Start from an offered type in the way of the case.
        KomandSet1.DrafRenTyp = 0;
        p->Wsen_type();
        // The case before may have ended in a type that disables continuous drawing, such as 7, so
        // the way is pressed while type 0 is laid out and the type of the case is set afterwards.
        p->Ways().Press(c.renzoku ? TFrame3::Renzoku : TFrame3::Tandoku);
        KomandSet1.DrafRenTyp = static_cast<uint8_t>(c.type);
        p->Wsen_type();
        std::set<QWidget*> inStrip;
        for (QWidget* w : all)
            if (ui::InStrip(w))
                inStrip.insert(w);
        EXPECT_EQ(inStrip, c.shown) << "type " << c.type << (c.renzoku ? " continuous" : " single");
        EXPECT_EQ(ui::InStrip(p->SpeedButton8), c.waysShown) << c.type;
        EXPECT_EQ(p->SpeedButton6->isEnabled(), c.renzokuEnabled) << c.type;
        // Types 7 and 20 come in with continuous pressed, so this shows that such a type moves the
        // choice to single and does not merely grey the button out.
        if (!c.renzokuEnabled) {
            EXPECT_TRUE(p->SpeedButton8->isChecked()) << c.type;
        }
        // The canvas draws singly in these types even where the button stays usable: type 11
        // starts in the continuous way with the button enabled, and the canvas flag is off all the
        // same. Type 10 is left out of the check.
        if (c.type >= 6 && c.type != 10) {
            EXPECT_FALSE(box().Ftanren_Han) << c.type;
        }
        // A control not in use has to be parked at ParkedTop; one that is neither in the strip nor
        // parked would be left lying somewhere on the panel.
        for (QWidget* w : all)
            EXPECT_TRUE(ui::InStrip(w) || w->y() == ui::ParkedTop) << c.type;
    }
}

TEST_F(LinePanel, ChoosingTheTableForcesSingleDrawingUntilTheSingleLineAgain)
{
    kioku[0] = 1;
    auto p = open();
    ASSERT_TRUE(box().Ftanren_Han);
    // Type 7 cannot be drawn continuously, so choosing it overrides the remembered way.
    p->PopupMenu1Choose(7);
    EXPECT_TRUE(p->SpeedButton8->isChecked());
    EXPECT_FALSE(p->SpeedButton6->isEnabled());
    EXPECT_FALSE(box().Ftanren_Han);
    p->PopupMenu1Choose(0);
    EXPECT_TRUE(p->SpeedButton6->isEnabled());
    // A turn of the wheel towards continuous drawing while the table is
    // chosen changes nothing.
    p->PopupMenu1Choose(7);
    // The same turn switches to continuous drawing in type 0, so here the chosen type is what
    // stops it.
    wheel(*p, -120);
    EXPECT_TRUE(p->SpeedButton8->isChecked());
    EXPECT_FALSE(box().Ftanren_Han);
}

TEST_F(LinePanel, CanvasClickKindsStepTheDrawType)
{
    auto p = open();
    struct Case {
        int kind;
        int from, to;
    };
    // Kind 1 swaps 0 and 1 and leads to 0 from elsewhere. Kind 2 runs round 9, 8, 10, 11 and back
    // to 9, and enters at 9 from a type outside the ring, such as 3. Kind 3 does the same with 7,
    // 19 and 20, entering at 7. Kind 4 leaves the type alone.
    const Case cases[] = {
        {1, 0, 1}, {1, 1, 0}, {1, 7, 0},                          // right click that read nothing
        {2, 9, 8}, {2, 8, 10}, {2, 10, 11}, {2, 11, 9}, {2, 3, 9}, // the second click kind
        {3, 7, 19}, {3, 19, 20}, {3, 20, 7}, {3, 0, 7},
        {4, 5, 5},
    };
    for (const Case& c : cases) {
        KomandSet1.DrafRenTyp = static_cast<uint8_t>(c.from);
        p->AfterCanvasClick(c.kind);
        EXPECT_EQ(KomandSet1.DrafRenTyp, c.to) << c.kind << ": " << c.from;
    }
    // In continuous drawing kinds 2 and 3 change nothing.
    KomandSet1.DrafRenTyp = 0;
    p->Wsen_type();
    // The table above ran in single drawing; now the way is switched with type 0 laid out, so only
    // the way can hold the step back.
    p->Ways().Press(TFrame3::Renzoku);
    p->AfterCanvasClick(2);
    EXPECT_EQ(KomandSet1.DrafRenTyp, 0);
    notice(canvas_notice::DragMenuReselect);
    // The reselect notice steps from 0 to 1 as click kind 1 does, and continuous drawing does not
    // hold it back.
    EXPECT_EQ(KomandSet1.DrafRenTyp, 1);
}

TEST_F(LinePanel, OptionBoxesStoreTheirValues)
{
    auto p = open();
    // Stairs: an entry with a 0 becomes 200,200.
    p->PopupMenu1Choose(6);
    type(p->ComboBCalc3, QStringLiteral("250,0"));
    enter(p->ComboBCalc3);
    // Both values are replaced, also the usable 250: a 0 in either place discards the whole pair.
    EXPECT_EQ(KomandSet1.Fumizura, 200);
    EXPECT_EQ(KomandSet1.Keage, 200);
    EXPECT_EQ(p->ComboBCalc3->currentText(), QStringLiteral("200,200"));
    type(p->ComboBCalc3, QStringLiteral("260,180"));
    enter(p->ComboBCalc3);
    EXPECT_EQ(KomandSet1.Fumizura, 260);
    EXPECT_EQ(KomandSet1.Keage, 180);

    // The pair goes to the rectangle sides in type 8, to the spacings else.
    p->PopupMenu1Choose(8);
    // One box serves two pairs of settings, and the draw type at the moment of Enter decides which
    // pair is written.
    type(p->ComboBCalc1, QStringLiteral("300,400"));
    enter(p->ComboBCalc1);
    EXPECT_EQ(KomandSet1.Sikaku_B, 300);
    EXPECT_EQ(KomandSet1.Sikaku_D, 400);
    p->PopupMenu1Choose(1);
    type(p->ComboBCalc1, QStringLiteral("30,40"));
    enter(p->ComboBCalc1);
    EXPECT_EQ(KomandSet1.Wsen_kankaku1, 30);
    EXPECT_EQ(KomandSet1.Wsen_kankaku2, 40);
    // The sides entered in type 8 must survive an entry made in type 1.
    EXPECT_EQ(KomandSet1.Sikaku_B, 300);

    // The gaps, and 空き back to 0,0.
    type(p->ComboBCalc2, QStringLiteral("10,20"));
    enter(p->ComboBCalc2);
    EXPECT_EQ(KomandSet2.Aki_kaisi, 10);
    EXPECT_EQ(KomandSet2.Aki_syuryo, 20);
    // The label works as a button that clears the gaps, both in the settings and in the box.
    QTest::mouseClick(p->Label9, Qt::LeftButton);
    EXPECT_EQ(KomandSet2.Aki_kaisi, 0);
    EXPECT_EQ(p->ComboBCalc2->currentText(), QStringLiteral("0,0"));
    p->CheckBox1->click();
    EXPECT_TRUE(KomandSet2.Tansen_han);

    // Type 10 with a radius of 0 takes the count of the multiple list.
    p->PopupMenu1Choose(10);
    // Index 3 is the fourth item, so the count taken below is 4; it is stored by the Enter in the
    // radius box.
    p->ComboBox4->setCurrentIndex(3);
    type(p->ComboCalc4, QStringLiteral("0"));
    enter(p->ComboCalc4);
    EXPECT_EQ(KomandSet1.En_hankei, 0);
    EXPECT_EQ(KomandSet1.Tazyu_su, 4);

    // The table's spacing on Enter.
    p->PopupMenu1Choose(7);
    type(p->ComboCalc6, QStringLiteral("6.5"));
    enter(p->ComboCalc6);
    EXPECT_EQ(KomandSet1.Hyou_pitch, 6.5);
}

TEST_F(LinePanel, DivisionModeStoresCountOrPitch)
{
    auto p = open();
    p->PopupMenu1Choose(11);
    // A count unlike the 12 in the box, so it can be seen that switching to pitch leaves the count
    // alone.
    KomandSet1.Bunkatu_su = 5;
    p->ComboBox5->setEditText(QStringLiteral("12"));
    // The same text, 12, is read as a pitch while the button is down and as a count once it is up;
    // going back to the count also sets the pitch to 0.
    p->SpeedButton17->click(); // down: pitch
    EXPECT_EQ(p->SpeedButton17->text(), QStringLiteral("ピッチ"));
    EXPECT_EQ(KomandSet1.Bunkatu_pitch, 12);
    EXPECT_EQ(KomandSet1.Bunkatu_su, 5);
    p->SpeedButton17->click(); // up: count
    EXPECT_EQ(p->SpeedButton17->text(), QStringLiteral("分割数"));
    EXPECT_EQ(KomandSet1.Bunkatu_su, 12);
    EXPECT_EQ(KomandSet1.Bunkatu_pitch, 0);

    // A count beyond what can be drawn is capped, with a message.
    platform::MessageBoxRecorder messages;
    type(p->ComboBox5, QStringLiteral("50000"));
    enter(p->ComboBox5);
    EXPECT_EQ(KomandSet1.Bunkatu_su, 10000);
    EXPECT_EQ(p->ComboBox5->currentText(), QStringLiteral("10000"));
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_TRUE(messages.boxes()[0].text.contains(QStringLiteral("10000")));
}

TEST_F(LinePanel, AStoredMultipleBeyondTheListsBecomesOne)
{
    // 20 is more than the lists offer. The panel does not only show 1 instead, it also writes 1
    // back to the setting.
    KomandSet1.Tazyu_su = 20;
    auto p = open();
    EXPECT_EQ(p->ComboBox2->currentText(), QStringLiteral("1"));
    EXPECT_EQ(p->ComboBox4->currentText(), QStringLiteral("1"));
    EXPECT_EQ(KomandSet1.Tazyu_su, 1);
}

TEST_F(LinePanel, CircleStartFollowsTheButtonInSingleLines)
{
    KomandSet2.Ensyu_kiten = true;
    auto p = open();
    EXPECT_TRUE(p->SpeedButton15->isChecked());
    EXPECT_TRUE(box().FEnsyukiten);
    p->SpeedButton15->click();
    EXPECT_FALSE(KomandSet2.Ensyu_kiten);
    EXPECT_FALSE(box().FEnsyukiten);
    // The start option is switched on again first; with it off, the canvas flag would be false
    // anyway and the last check would prove nothing.
    p->SpeedButton15->click();
    p->Ways().Press(TFrame3::Renzoku);
    // Single drawing passes the option on to the canvas, while continuous drawing holds the canvas
    // flag off even with the option on.
    EXPECT_FALSE(box().FEnsyukiten) << "continuous lines start at the centre";
}

} // namespace

} // namespace panels_line_test

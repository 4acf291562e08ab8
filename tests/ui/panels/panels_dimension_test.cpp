// The dimension panel on a canvas with every command family: what each
// mode button sets, the angle box and the angle picks, the two style
// lists, the canvas notices, the settings dialog, Space and the wheel, the
// remembered mode and the modes whose commands are not in the program.

#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "commands/dimension/chain_dimension_commands.h"
#include "commands/dimension/linear_dimension_command.h"
#include "commands/dimension/linear_dimension_object.h"
#include "model/dimension_settings.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"
#include "ui/controls/combo_calc.h"
#include "ui/panels/dimension_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QResizeEvent>

#include <memory>

namespace panels_dimension_test {

namespace {

using ui::TFrame14;

// Pop-ups that record the settings dialog's openings and change the end
// marks as a user would in it.
class DimensionPopups : public uitest::ScriptedBasePointPopups {
public:
    int settingsCalls = 0;
    // Starts true, the opposite of what the test expects, so a false seen afterwards can only come
    // from a call.
    bool forLeadersSeen = true;
    int arrowsChosen = -1; // the end marks the "user" sets in the dialog
    int filterCalls = 0;

    // With arrowsChosen below 0 the dialog is only counted and the settings stay as they are. From
    // 0 up it writes the record back as if the user had pressed OK.
    void DimensionSettings(QWidget*, TcadBox&, bool, bool forLeaders) override
    {
        ++settingsCalls;
        forLeadersSeen = forLeaders;
        if (arrowsChosen >= 0) {
            // The whole record is read, changed and written back, so the fields not named here,
            // such as the two spacings, keep their values.
            RSunpoSettei s = model::SunpoSettei();
            s.Tanbustori = static_cast<uint8_t>(arrowsChosen);
            s.Kanma = 0;
            s.SyosuTen = 1;
            s.strNo = 9;
            model::SetSunpoSettei(s);
        }
    }
    bool PenTypeFilter(QWidget*, TcadBox&, QPoint) override
    {
        ++filterCalls;
        return true;
    }
};

// Each test starts from reset settings and a panel built by open(). The settings records are
// reached through model functions and outlive the fixture, so they are cleared both before and
// after a test.
class DimensionPanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        // The base goes first, because box() and store, used further down, are inherited from it.
        uitest::PanelCanvasTest::SetUp();
        model::ResetCommandSettings();
        model::ResetMainSettingsRecords();
        model::ProgramWideRecords() = model::ProgramRecords{};
        // The numbers all differ, so a value that turns up in the panel or on the canvas can be
        // traced to one field. They are written after the resets, which would otherwise wipe them.
        RSunpoSettei s = model::SunpoSettei();
        s.strNo = 3;
        s.PenNo = 2;
        s.TenNo = 4;
        s.Kanma = 1;
        s.senkankaku = 7;
        s.senkankaku1 = 14;
        model::SetSunpoSettei(s);
        // Style n gets a width of n * 10 and a height of n * 10 + 5, so each row of the style
        // lists reads differently. Style 2 has 20 and 25. Slot 0 is left alone, as styles count
        // from 1.
        for (int n = 1; n < TextStyleCount; ++n) {
            Rmoziretu2& st = box().FMyMoziRetu[static_cast<size_t>(n)];
            st.Haba = static_cast<uint16_t>(n * 10);
            st.takasa = static_cast<uint16_t>(n * 10 + 5);
            st.Pitch = 0;
        }
        // Must exist before open(), which hands its bare pointer to the panel as the tool bar
        // area. The fixture keeps the ownership.
        bar = std::make_unique<QWidget>();
        bar->resize(900, 30);
        store.combo_data_default();
    }
    void TearDown() override
    {
        model::ResetCommandSettings();
        model::ResetMainSettingsRecords();
        model::ProgramWideRecords() = model::ProgramRecords{};
    }

    // Builds the panel on the fixture's canvas and lays it out once. Whatever the opening is to
    // read, such as kioku[3] or the settings, must be set before this call. The caller owns the
    // panel, which must not outlive the fixture, since the context holds pointers to its members.
    std::unique_ptr<TFrame14> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        c.host.toolBarArea = bar.get();
        // Notes the action's number instead of running anything, so a test can compare the list.
        c.host.runAction = [this](int n) { actionsRun.push_back(n); };
        // Action 5 is the one action that can be offered. The flag is read at each call, so a test
        // may switch it between two panels.
        c.host.actionEnabled = [this](int n) { return n == 5 && basicSettingsOffered; };
        auto p = std::make_unique<TFrame14>(c);
        p->FirstLayout(store);
        return p;
    }
    // isVisible() would not do here: Qt answers false for it as long as a parent window has not
    // been shown.
    static bool shown(const QWidget* w) { return ui::InStrip(w); }

    DimensionPopups popups;
    std::unique_ptr<QWidget> bar;
    std::vector<int> actionsRun;
    bool basicSettingsOffered = true;
};

TEST_F(DimensionPanel, TheFirstLayoutTakesTheSettingsAndStartsParallel)
{
    auto p = open();
    EXPECT_EQ(p->Modes().Current(), TFrame14::Parallel);
    EXPECT_EQ(box().FButonType, dtsunposen);
    EXPECT_EQ(box().SunPo.Spo_strNo, 3);
    EXPECT_EQ(box().SunPo.Spo_SenNo, 2);
    EXPECT_EQ(box().SunPo.Spo_TenNo, 4);
    EXPECT_EQ(box().SunPo.Su_kankaku, 7);
    EXPECT_EQ(box().SunPo.Su_kankaku1, 14);
    EXPECT_EQ(p->ComboCalc2->currentText(), "7");
    EXPECT_EQ(p->ComboCalc3->currentText(), "14");
    EXPECT_EQ(box().SunPo.Ebunkatu_Typ, 0);
    // The lists from the store; the angle box's first item.
    EXPECT_EQ(p->ComboCalc1->itemText(0), "0");
    EXPECT_EQ(p->ComboCalc3->count(), 6);
    // The expected filter is made by the same function on a fresh set, so the test holds whichever
    // members the function chooses.
    TSyoukyoTyp filter;
    ui::SetLineToolFilter(filter);
    EXPECT_EQ(box().SunPo.SyoukyoTyp, filter);
    ASSERT_EQ(p->ComboBox3->count(), 50);
    // Row 1 is style 2: its width 20 and height 25 are listed in tenths, as 2.0 and 2.5, and its
    // pitch 0 as 0.0.
    EXPECT_EQ(p->ComboBox3->itemText(1), "2   W=2.0  H=2.5  間隔=0.0 mm");
    // Rows count from 0 and styles from 1, so style 3 stands in row 2. The other tests use the
    // same shift.
    EXPECT_EQ(p->ComboBox3->currentIndex(), 2);
    EXPECT_EQ(p->ComboBox1->currentIndex(), 2);
    EXPECT_TRUE(p->SpeedButton19->isChecked()) << ",";
    EXPECT_FALSE(p->SpeedButton20->isChecked()) << ".0";
    EXPECT_TRUE(p->HookInstalled());
    // The linear group is in view, the others are not.
    EXPECT_TRUE(shown(p->ComboCalc1));
    EXPECT_TRUE(shown(p->CheckBox1));
    EXPECT_FALSE(shown(p->ComboBox1));
    EXPECT_FALSE(shown(p->SpeedButton23));
}

// Runs the whole table twice, once for each kind of end mark, on one open panel. Before each
// press, values that no mode sets are planted, which tells a mode that leaves a field alone from
// one that writes it.
TEST_F(DimensionPanel, EachModeButtonSetsItsCellModeAngleAndChainSubType)
{
    struct Case {
        int mode;
        Sbuttontype type;
        int subDots;   // the chain sub-type with points as end marks, -1 none
        int subArrows; // with arrows
    };
    // The angle goes from 2 to 3 and the arc length from 0 to 1 when arrows are chosen. Diameter
    // and radius carry one number in both columns, as their sub-type does not depend on the end
    // marks.
    const Case cases[] = {
        {TFrame14::Parallel, dtsunposen, -1, -1},  {TFrame14::Vertical, dtsunposen, -1, -1},
        {TFrame14::AngleGiven, dtsunposen, -1, -1}, {TFrame14::Value, dtSunpochi, -1, -1},
        {TFrame14::Angle, dtRenSunpokaku, 2, 3},   {TFrame14::ArcLength, dtRenSunpo, 0, 1},
        {TFrame14::Diameter, dtRenSunpoKei, 4, 4}, {TFrame14::Radius, dtRenSunpoKei, 5, 5},
        {TFrame14::ValueChange, dtSunpochiHen, -1, -1},
    };
    auto p = open();
    for (int arrows = 0; arrows <= 1; ++arrows) {
        // Changed while the panel is already open, so the press itself has to read the end marks
        // and the given angle.
        RSunpoSettei s = model::SunpoSettei();
        s.Tanbustori = static_cast<uint8_t>(arrows);
        s.SiteiKakudo = 33;
        model::SetSunpoSettei(s);
        for (const Case& c : cases) {
            // 99 is no sub-type of the table. A mode marked -1 must leave it standing.
            KomandSet1.RenSunpoKinou = 99;
            box().SunPo.damy = true;
            box().SunPo.H_kakudo = 77;
            p->PressMode(c.mode);
            EXPECT_EQ(kioku[3], c.mode);
            EXPECT_EQ(box().FButonType, c.type) << c.mode;
            // For the arc length this gives 0 in the first round and 1 in the second. For Parallel
            // it is -1 in both, and 99 is expected.
            const int sub = arrows ? c.subArrows : c.subDots;
            EXPECT_EQ(KomandSet1.RenSunpoKinou, sub < 0 ? 99 : sub) << c.mode << " " << arrows;
            // Only the three linear modes set the angle: 0, 90 and the 33 stored as SiteiKakudo.
            // The others must keep the planted 77.
            const double angle = c.mode == TFrame14::Parallel   ? 0
                                 : c.mode == TFrame14::Vertical  ? 90
                                 : c.mode == TFrame14::AngleGiven ? 33
                                                                 : 77;
            EXPECT_EQ(box().SunPo.H_kakudo, angle) << c.mode;
            // The comparison relies on the numbers of the mode constants: Parallel, Vertical and
            // AngleGiven must not lie above AngleGiven, and the other modes must.
            if (c.mode <= TFrame14::AngleGiven) {
                EXPECT_EQ(p->ComboCalc1->currentText(), QString::number(angle));
            }
            // Of the modes in the table, only Angle and ArcLength switch the trial flag off; the
            // rest keep the planted true.
            const bool clearsTrial = c.mode == TFrame14::Angle || c.mode == TFrame14::ArcLength;
            EXPECT_EQ(box().SunPo.damy, !clearsTrial) << c.mode;
            // Which group shows.
            EXPECT_EQ(shown(p->ComboCalc1), c.mode <= TFrame14::AngleGiven) << c.mode;
            EXPECT_EQ(shown(p->ComboBox1), c.mode > TFrame14::AngleGiven) << c.mode;
            EXPECT_EQ(shown(p->ComboBox2), c.mode == TFrame14::Value) << c.mode;
        }
    }
}

TEST_F(DimensionPanel, RemembersAndReopensTheMode)
{
    // Written before open(), because the mode is taken from here while the panel opens. The inner
    // blocks destroy the first panel before the second one is built.
    kioku[3] = TFrame14::ValueChange;
    {
        auto p = open();
        EXPECT_EQ(box().FButonType, dtSunpochiHen);
        EXPECT_EQ(p->Modes().Current(), TFrame14::ValueChange);
    }
    kioku[3] = TFrame14::Batch;
    {
        auto p = open();
        EXPECT_EQ(p->Modes().Current(), TFrame14::Batch);
        EXPECT_EQ(box().FButonType, dtiikatufugo);
        EXPECT_EQ(kioku[3], TFrame14::Batch);
    }
}

TEST_F(DimensionPanel, TheAngleBoxRightClickTurnsTheAngleAndChoosesTheGivenAngle)
{
    auto p = open();
    // 30 is neither the 0 of Parallel nor the 90 of Vertical, so the angle can only come from the
    // typed text.
    type(p->ComboCalc1, "30");
    enter(p->ComboCalc1);
    EXPECT_EQ(box().SunPo.H_kakudo, 30);
    EXPECT_EQ(model::SunpoSettei().SiteiKakudo, 30);
    EXPECT_EQ(p->Modes().Current(), TFrame14::Parallel) << "a key release only takes the angle";
    // Each right click changes the sign, 30 to -30 and back to 30, and stores the result as the
    // given angle too. The mode button goes down without PressMode, which is why kioku[3] does not
    // follow.
    rightClick(p->ComboCalc1);
    EXPECT_EQ(p->ComboCalc1->currentText(), "-30");
    EXPECT_EQ(box().SunPo.H_kakudo, -30);
    EXPECT_EQ(model::SunpoSettei().SiteiKakudo, -30);
    EXPECT_EQ(p->Modes().Current(), TFrame14::AngleGiven);
    EXPECT_EQ(kioku[3], TFrame14::Parallel) << "set down, not pressed";
    rightClick(p->ComboCalc1);
    EXPECT_EQ(p->ComboCalc1->currentText(), "30");
    EXPECT_EQ(box().SunPo.H_kakudo, 30);
    // A pick from the list (the list closes, then the pick) selects the
    // angle-given dimension too.
    p->PressMode(TFrame14::Vertical);
    // The row is looked up by its text, so the order of the list does not matter. The check that
    // follows stops the test before a -1 could be used as a row.
    const int at = p->ComboCalc1->findText("45");
    ASSERT_GE(at, 0);
    // Qt sends activated only for a choice made by the user, so setting the row is not enough and
    // both signals are sent by hand. closedUp has to come first: activated without it is taken for
    // the loss of focus tried below.
    p->ComboCalc1->setCurrentIndex(at);
    emit p->ComboCalc1->closedUp();
    emit p->ComboCalc1->activated(at);
    EXPECT_EQ(box().SunPo.H_kakudo, 45);
    EXPECT_EQ(p->Modes().Current(), TFrame14::AngleGiven);
    // The box losing the focus (a dialog opening over it) counts as a
    // click of the box: the angle is its own, the direction stays.
    p->PressMode(TFrame14::Vertical);
    emit p->ComboCalc1->activated(0);
    EXPECT_EQ(p->Modes().Current(), TFrame14::Vertical);
    EXPECT_EQ(box().SunPo.H_kakudo, 90);
}

// The parallel pick takes the angle as it is. The other one adds 90 and stays below 360: 300 gives
// 390, hence 30, and 45 gives 135.
TEST_F(DimensionPanel, AnglePicksOfALineTakeItsAngleOrTheQuarterTurn)
{
    auto p = open();
    const struct {
        bool parallel;
        double picked;
        double shown;
    } cases[] = {{true, 300, 300}, {false, 300, 30}, {false, 45, 135}};
    for (const auto& c : cases) {
        // Starts from a mode outside the linear group, so the linear command and the angle-given
        // button seen at the end are the work of the notice.
        p->PressMode(TFrame14::Value);
        (c.parallel ? p->SpeedButton3 : p->SpeedButton8)->click();
        EXPECT_EQ(box().FButonType, dtkakudo);
        // The button pressed is kept in Hei_Encyoku, since the angle arrives later, with the
        // notice, and the quarter turn depends on it.
        EXPECT_EQ(p->Hei_Encyoku, c.parallel);
        // The pick's answer.
        box().SunPo.H_kakudo = c.picked;
        // The notice carries no angle. The panel reads it from H_kakudo, so the picked value has
        // to be there first.
        notice(canvas_notice::ValueTaken);
        EXPECT_EQ(box().FButonType, dtsunposen);
        EXPECT_EQ(box().SunPo.H_kakudo, c.shown);
        EXPECT_EQ(p->ComboCalc1->currentText(), QString::number(c.shown));
        EXPECT_EQ(p->ComboCalc1->Anser, c.shown);
        EXPECT_EQ(p->Modes().Current(), TFrame14::AngleGiven);
        EXPECT_EQ(model::SunpoSettei().SiteiKakudo, c.shown);
    }
}

// The same quarter turn as above, but with a real click on a real line in place of the planted
// angle and the notice.
TEST_F(DimensionPanel, VerticalPickOnALineDrawnAt300DegreesGives30)
{
    // The click further down is 1.5 to the right of (50, 70) and 2.6 below it. That is about 3
    // units out in the direction of 300 degrees, as 2.6 / 1.5 is close to the tangent of 60.
    lineAt(50, 70, 20, 300);
    auto p = open();
    p->SpeedButton8->click();
    // Near the first end, so the line is read away from it.
    click(box().WorldToPixelX(51.5), box().WorldToPixelY(70 - 2.6));
    // The angle is computed from the line's geometry, so a tiny rounding error is allowed. The box
    // must still show a plain 30.
    EXPECT_NEAR(box().SunPo.H_kakudo, 30, 1e-9);
    EXPECT_EQ(p->ComboCalc1->currentText(), "30");
    EXPECT_EQ(box().FButonType, dtsunposen);
}

// ComboBox3 also restyles the pending dimension, while ComboBox1 changes only the style for later
// ones. Both write the settings and the canvas, and each takes the other list along.
TEST_F(DimensionPanel, TheStyleListsChangeTheValueStyleOnlyNoRestylesAPendingChain)
{
    auto p = open();
    TSunpoobj& pending = NewSunpoview(box(), 0, 1);
    // Starts with another style than the 7 picked next, so the change can be seen.
    pending.MozisyuHen(3);
    p->ComboBox3->setCurrentIndex(6);
    emit p->ComboBox3->activated(6);
    EXPECT_EQ(model::SunpoSettei().strNo, 7);
    EXPECT_EQ(box().SunPo.Spo_strNo, 7);
    EXPECT_EQ(p->ComboBox1->currentIndex(), 6);
    EXPECT_EQ(pending.Str_No, 7);
    p->PressMode(TFrame14::Value);
    TSunpoobj& second = NewSunpoview(box(), 0, 1);
    // Begins with the style now in force. After the pick of row 11, style 12, it must still have
    // 7.
    second.MozisyuHen(7);
    p->ComboBox1->setCurrentIndex(11);
    emit p->ComboBox1->activated(11);
    EXPECT_EQ(model::SunpoSettei().strNo, 12);
    EXPECT_EQ(box().SunPo.Spo_strNo, 12);
    EXPECT_EQ(p->ComboBox3->currentIndex(), 11);
    EXPECT_EQ(second.Str_No, 7) << "字NO leaves the pending chain's style";
}

TEST_F(DimensionPanel, AReadTextSetsBothListsAndPressesParallel)
{
    auto p = open();
    // Radius is neither the mode nor the command expected at the end, so both must be set by the
    // notice.
    p->PressMode(TFrame14::Radius);
    p->SpeedButton27->click();
    EXPECT_EQ(box().FButonType, dtMoziyomu2);
    // Plays the canvas's answer: style 18 was read, which is row 17 in both lists.
    box().SunPo.MozizokuHenNo = 18;
    notice(canvas_notice::TextRead);
    EXPECT_EQ(p->ComboBox3->currentIndex(), 17);
    EXPECT_EQ(p->ComboBox1->currentIndex(), 17);
    EXPECT_EQ(model::SunpoSettei().strNo, 18);
    EXPECT_EQ(box().SunPo.Spo_strNo, 18);
    EXPECT_EQ(p->Modes().Current(), TFrame14::Parallel);
    EXPECT_EQ(box().FButonType, dtsunposen);
    // Parallel is really pressed here, so it is remembered, unlike the mode put down by a right
    // click in the angle box.
    EXPECT_EQ(kioku[3], TFrame14::Parallel);
    // A text of no style keeps the list's style.
    box().SunPo.MozizokuHenNo = 0;
    notice(canvas_notice::TextRead);
    EXPECT_EQ(model::SunpoSettei().strNo, 18);
}

TEST_F(DimensionPanel, TogglesAndSpacingsWriteTheSettingsAtOnce)
{
    auto p = open();
    // SetUp left the comma on and the decimal switch off, so one click each turns the first to 0
    // and the second to 1.
    p->SpeedButton19->click();
    p->SpeedButton20->click();
    p->SpeedButton17->click();
    p->SpeedButton18->click();
    // setChecked() sends toggled but not clicked, so the trial flag has to follow the change of
    // state.
    p->CheckBox1->setChecked(true);
    type(p->ComboCalc2, "5.5");
    enter(p->ComboCalc2);
    type(p->ComboCalc3, "21");
    enter(p->ComboCalc3);
    p->PressMode(TFrame14::Value);
    p->ComboBox2->setCurrentIndex(1);
    emit p->ComboBox2->activated(1);
    // Read while the panel is still open, which shows that nothing waits for it to close.
    const RSunpoSettei s = model::SunpoSettei();
    EXPECT_EQ(s.Kanma, 0);
    EXPECT_EQ(s.SyosuTen, 1);
    EXPECT_TRUE(s.RuisunHan);
    EXPECT_TRUE(s.HikinobiHan);
    EXPECT_EQ(s.senkankaku, 5.5);
    EXPECT_EQ(s.senkankaku1, 21);
    EXPECT_EQ(s.AtaiSen, 1);
    EXPECT_EQ(box().SunPo.Su_kankaku, 5.5);
    EXPECT_EQ(box().SunPo.Su_kankaku1, 21);
    EXPECT_TRUE(box().SunPo.damy);
    // A later layout shows the trial switch as the canvas holds it.
    box().SunPo.damy = false;
    // Only the event is sent; the panel keeps its real size. That is enough to make it lay itself
    // out again and read the flag back.
    QResizeEvent later(QSize(p->width() + 1, p->height()), p->size());
    QApplication::sendEvent(p.get(), &later);
    EXPECT_FALSE(p->CheckBox1->isChecked());
}

TEST_F(DimensionPanel, TheSettingsDialogIsFollowedByTheModeDown)
{
    auto p = open();
    p->PressMode(TFrame14::ArcLength);
    EXPECT_EQ(KomandSet1.RenSunpoKinou, 0);
    // The next opening of the dialog will choose arrows. The sub-type was 0 for points and has to
    // become 1 with no further press from the test.
    popups.arrowsChosen = 1;
    p->SpeedButton12->click();
    EXPECT_EQ(popups.settingsCalls, 1);
    EXPECT_FALSE(popups.forLeadersSeen);
    EXPECT_EQ(KomandSet1.RenSunpoKinou, 1) << "the arc length now ends in arrows";
    EXPECT_FALSE(p->SpeedButton19->isChecked());
    EXPECT_TRUE(p->SpeedButton20->isChecked());
    // The dialog chose style 9, which is row 8.
    EXPECT_EQ(p->ComboBox1->currentIndex(), 8);

    p->PressMode(TFrame14::Vertical);
    // A wrong angle is planted behind the panel's back. The click must put the vertical mode down
    // again and so bring back 90.
    box().SunPo.H_kakudo = 12;
    p->SpeedButton7->click();
    EXPECT_EQ(box().SunPo.H_kakudo, 90);
    EXPECT_EQ(p->ComboCalc1->currentText(), "90");
    // The angle-given dimension keeps its angle.
    p->PressMode(TFrame14::AngleGiven);
    box().SunPo.H_kakudo = 12;
    p->SpeedButton7->click();
    EXPECT_EQ(box().SunPo.H_kakudo, 12);
}

TEST_F(DimensionPanel, SpaceSwitchesParallelAndVerticalAndSpacingOneStartsThePick)
{
    auto p = open();
    // The key goes to the line edit inside the box, where a user's typing in an editable combo box
    // arrives.
    QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Modes().Current(), TFrame14::Vertical);
    QTest::keyClick(p->ComboCalc2->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Modes().Current(), TFrame14::Parallel);
    QTest::keyClick(p->ComboCalc3->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(box().FButonType, dtkakudo) << "平行取得";
    EXPECT_TRUE(p->Hei_Encyoku);
    // In the last box Space starts the pick only from Parallel. From Vertical it first goes to
    // Parallel.
    p->PressMode(TFrame14::Vertical);
    QTest::keyClick(p->ComboCalc3->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Modes().Current(), TFrame14::Parallel);
}

TEST_F(DimensionPanel, TheWheelStepsTheModesInItsOrderAndStaysAtTheEnds)
{
    auto p = open();
    p->PressMode(TFrame14::Angle);
    // One notch of the wheel is 120, and a negative turn goes forward. This is the wheel's own
    // order: Value follows Radius, and Parallel follows Value.
    const int down[] = {TFrame14::ArcLength, TFrame14::Diameter,   TFrame14::Radius,
                        TFrame14::Value,     TFrame14::Parallel,   TFrame14::Vertical,
                        TFrame14::AngleGiven, TFrame14::ValueChange, TFrame14::Batch,
                        TFrame14::Batch}; // the last one stays
    for (int m : down) {
        wheelOver(*p, *bar, -120);
        EXPECT_EQ(p->Modes().Current(), m);
    }
    wheelOver(*p, *bar, 2); // too small a turn
    EXPECT_EQ(p->Modes().Current(), TFrame14::Batch);
    // Ten modes have nine steps between them, so this leads from Batch exactly back to Angle.
    for (int i = 0; i < 9; ++i)
        wheelOver(*p, *bar, 120);
    EXPECT_EQ(p->Modes().Current(), TFrame14::Angle);
    // Cleared to show that a turn beyond the first mode still presses it: the mode does not
    // change, but the number is written again.
    kioku[3] = 0;
    wheelOver(*p, *bar, 120);
    EXPECT_EQ(p->Modes().Current(), TFrame14::Angle) << "pressed again";
    EXPECT_EQ(kioku[3], TFrame14::Angle);
}

TEST_F(DimensionPanel, TheStyleLabelsOpenTheBasicSettingsWhenOffered)
{
    {
        auto p = open();
        EXPECT_TRUE(p->Label2->isEnabled());
        QTest::mouseClick(p->Label2, Qt::LeftButton);
        EXPECT_EQ(actionsRun, std::vector<int>{5});
    }
    // Changed between two panels, so the second one finds the action not offered when it opens.
    // Its disabled label then gets no click from Qt.
    basicSettingsOffered = false;
    actionsRun.clear();
    auto p = open();
    EXPECT_FALSE(p->Label3->isEnabled());
    QTest::mouseClick(p->Label3, Qt::LeftButton);
    EXPECT_TRUE(actionsRun.empty());
}

TEST_F(DimensionPanel, ConfirmEndsThePendingChain)
{
    auto p = open();
    p->PressMode(TFrame14::ArcLength);
    NewRenSunpoSen(box());
    // Makes sure there is a chain first; otherwise the null after the click would prove nothing.
    ASSERT_NE(RenSunpoSenOf(box()), nullptr);
    p->SpeedButton10->click();
    EXPECT_EQ(RenSunpoSenOf(box()), nullptr);
    EXPECT_EQ(box().FButonType, dtRenSunpo) << "the command stays";
}

} // namespace

} // namespace panels_dimension_test

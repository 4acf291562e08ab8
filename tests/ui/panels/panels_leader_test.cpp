// The leader panel on a canvas with every command family: what each kind
// sets, the boxes and lists that write the leader settings, the canvas notices
// that reach it and its text window, the settings dialogs, Space and the
// wheel.

#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "ui/controls/combo_calc.h"
#include "ui/dialogs/leader_text_window.h"
#include "ui/panels/leader_panel.h"

#include <QLabel>

#include <memory>

namespace panels_leader_test {

namespace {

using ui::TFrame30;

// Opens the leader panel with its text window and checks what each kind, box, list and canvas
// notice does to RFirstData11, KomandSet1, KomandSet2 and the canvas's SunPo. The two settings
// dialogs are replaced by counters, so a press on their buttons returns at once. The records are
// global: SetUp resets them and then gives the leader settings known values, and TearDown resets
// them again for the tests that follow. Values meant for the opening are written before open(),
// since the panel picks its first kind and fills its boxes there.
class LeaderPopups : public uitest::ScriptedBasePointPopups {
public:
    int dimensionCalls = 0;
    bool forLeadersSeen = false;
    int leaderCalls = 0;

    void DimensionSettings(QWidget*, TcadBox&, bool, bool forLeaders) override
    {
        ++dimensionCalls;
        forLeadersSeen = forLeaders;
    }
    void LeaderSettings(QWidget*) override { ++leaderCalls; }
};

class LeaderPanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        uitest::PanelCanvasTest::SetUp();
        // The resets come before the values below, which they would otherwise wipe out. Tests
        // count on these values, for instance on the angle 15 that the leader box shows after the
        // opening.
        model::ResetCommandSettings();
        model::ResetMainSettingsRecords();
        RFirstData11.Hikidasi_kakudo = 15;
        RFirstData11.Hikidasi_Type = 1;
        RFirstData11.Hikidasi_Type2 = 1;
        RFirstData11.Hikidasi_L2 = 2;
        RFirstData11.Hikidasi_r = 0.5;
        RFirstData11.Hikidasi_L1 = 0;
        bar = std::make_unique<QWidget>();
        bar->resize(900, 30);
        // The lists have to be in the store before FirstLayout hands them to the boxes in open().
        store.combo_data_default();
        ui::LeaderTextLinks l;
        l.canvas = &box();
        l.memo = &memo;
        l.history = &history;
        window = std::make_unique<ui::TFhikid1>(nullptr, l);
    }
    void TearDown() override
    {
        model::ResetCommandSettings();
        model::ResetMainSettingsRecords();
    }

    // The panel is handed the window as a plain pointer and the fixture keeps it, so one window
    // serves for several panels in turn. A fromTextPanel other than 0 makes the leader line the
    // first kind, whatever kind was chosen last.
    std::unique_ptr<TFrame30> open(uint8_t fromTextPanel = 0)
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        c.host.toolBarArea = bar.get();
        auto p = std::make_unique<TFrame30>(c, fromTextPanel, window.get());
        p->FirstLayout(store);
        return p;
    }
    // Asks whether the widget is placed in the strip. QWidget::isVisible() would not do, as it
    // also depends on the window around it being on screen.
    static bool shown(const QWidget* w) { return ui::InStrip(w); }

    LeaderPopups popups;
    std::unique_ptr<QWidget> bar;
    QStringList memo, history;
    // Declared after the lists its links point to, so it is destroyed before them.
    std::unique_ptr<ui::TFhikid1> window;
};

TEST_F(LeaderPanel, TheFirstOpeningGivesTheLeaderLine)
{
    // A value other than 0, so that the 0 expected below is seen to come from the opening. A later
    // press on the leader line does not touch the sub-function, as the next test shows with 5.
    box().SunPo.Ebunkatu_Typ = 2;
    KomandSet2.Bunkatu = 7;
    KomandSet2.BunPitch = 250;
    auto p = open();
    // The three kinds are offered: their modes and sub-types are built.
    EXPECT_TRUE(p->SpeedButton1->isEnabled());
    EXPECT_TRUE(p->SpeedButton2->isEnabled());
    EXPECT_TRUE(p->SpeedButton4->isEnabled());
    EXPECT_EQ(p->Kinds().Current(), TFrame30::LeaderLine);
    EXPECT_EQ(box().FButonType, dtRenSunpoCyusin2);
    EXPECT_EQ(KomandSet1.RenSunpoKinou, 9);
    EXPECT_EQ(p->Sentakubtn, dtRenSunpoCyusin2);
    EXPECT_TRUE(shown(p->ComboCalc1));
    EXPECT_TRUE(shown(p->ComboCalc8));
    EXPECT_FALSE(shown(p->ComboCalc4));
    EXPECT_FALSE(shown(p->ComboCalc7));
    EXPECT_EQ(p->ComboCalc1->currentText(), "15");
    // The division count and pitch live in KomandSet2 between commands, and the opening copies
    // them into the canvas's SunPo.
    EXPECT_EQ(box().SunPo.Bunkatu, 7);
    EXPECT_EQ(box().SunPo.BunPitch, 250);
    EXPECT_EQ(box().SunPo.Ebunkatu_Typ, 0) << "the leader line leaves the sub-function";
    EXPECT_TRUE(p->HookInstalled());
    EXPECT_EQ(KomandSet2.HikidasiMenuNo, 1);
    EXPECT_EQ(p->ComboCalc7->count(), 9) << "the lists from the store";
}

// Two points and on-circle share the mode dtRenSunpoCyusin and differ in the sub-type, 8 against
// 12, and in the sub-function, 3 against 1, so the mode alone does not tell which kind is active.
TEST_F(LeaderPanel, EachKindSetsItsModeSubTypeSubFunctionAndReturnMode)
{
    struct Case {
        int kind;
        Sbuttontype mode;
        uint8_t subType;
        int subFunction; // -1: left as it was
    };
    const Case cases[] = {
        {TFrame30::TwoPoints, dtRenSunpoCyusin, 8, 3},
        {TFrame30::LeaderLine, dtRenSunpoCyusin2, 9, -1},
        {TFrame30::OnCircle, dtRenSunpoCyusin, 12, 1},
    };
    auto p = open();
    for (const Case& c : cases) {
        // None of the kinds sets 5, so finding it afterwards means the sub-function was left
        // alone. Writing it anew in each round keeps the kind before from leaking in.
        box().SunPo.Ebunkatu_Typ = 5;
        p->PressKind(c.kind);
        EXPECT_EQ(box().FButonType, c.mode) << c.kind;
        EXPECT_EQ(KomandSet1.RenSunpoKinou, c.subType) << c.kind;
        EXPECT_EQ(box().SunPo.Ebunkatu_Typ, c.subFunction < 0 ? 5 : c.subFunction) << c.kind;
        EXPECT_EQ(p->Sentakubtn, c.mode) << c.kind;
        EXPECT_EQ(KomandSet2.HikidasiMenuNo, c.kind);
        // One box stands for the row of each kind, and exactly one of the three rows may be in the
        // strip at a time.
        EXPECT_EQ(shown(p->ComboCalc4), c.kind == TFrame30::TwoPoints);
        EXPECT_EQ(shown(p->ComboCalc1), c.kind == TFrame30::LeaderLine);
        EXPECT_EQ(shown(p->ComboCalc7), c.kind == TFrame30::OnCircle);
    }
}

TEST_F(LeaderPanel, EachKindShowsItsSettings)
{
    // A reference and not a copy: the check of Enmozi_Type further down reads what the panel has
    // written.
    RFirstData11Record& f = RFirstData11;
    // There is one leader angle in the record, and both the two-point box and the leader-line box
    // show it, so 20 is expected twice.
    f.Hikidasi_kakudo = 20;
    f.Hikidasi_Type2 = 3;
    f.Hikidasi_sunType = 1;
    f.Hikidasi_L2 = 6;
    f.Hikidasi_r = 1.5;
    f.Hikidasi_Brunr = 4.5;
    // Mark 3 is the circle, and that brings the radius box into the strip; with the 1 from SetUp
    // it would stay away.
    f.Hikidasi_Type = 3;
    f.Hikidasi_Muki = 2;
    f.Hikidasi_L1 = 8;
    f.Enmozi_Aki = 3;
    f.Enmozi_Type = 2;
    auto p = open();
    p->PressKind(TFrame30::TwoPoints);
    EXPECT_EQ(p->ComboCalc4->currentText(), "20");
    EXPECT_EQ(p->ComboCalc4->Anser, 20);
    EXPECT_EQ(p->ComboBox3->currentText(), "←内面");
    EXPECT_EQ(p->ComboBox2->currentText(), "寸法値");
    p->PressKind(TFrame30::LeaderLine);
    EXPECT_EQ(p->ComboCalc1->currentText(), "20");
    EXPECT_EQ(p->ComboCalc2->currentText(), "6");
    EXPECT_EQ(p->ComboCalc3->currentText(), "1.5");
    EXPECT_EQ(p->ComboCalc5->currentText(), "4.5");
    EXPECT_EQ(p->ComboBox4->currentText(), "○円");
    EXPECT_EQ(p->ComboBox5->currentText(), "左");
    EXPECT_EQ(p->ComboCalc6->currentText(), "8");
    EXPECT_TRUE(shown(p->ComboCalc3)) << "円半径 with the circle mark";
    p->PressKind(TFrame30::OnCircle);
    EXPECT_EQ(p->ComboCalc7->currentText(), "3");
    EXPECT_TRUE(p->SpeedButton7->isChecked());
    EXPECT_FALSE(p->SpeedButton5->isChecked());
    p->SpeedButton6->click();
    EXPECT_EQ(f.Enmozi_Type, 1);
    EXPECT_TRUE(p->SpeedButton6->isChecked());
    EXPECT_FALSE(p->SpeedButton7->isChecked());
}

TEST_F(LeaderPanel, OnlyTheCircleMarkShowsTheCircleRadius)
{
    auto p = open();
    p->PressKind(TFrame30::LeaderLine);
    for (int mark = 0; mark < 5; ++mark) {
        p->ComboBox4->setCurrentIndex(mark);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the test sends it itself. Without it the panel would not hear of the new mark.
        emit p->ComboBox4->activated(mark);
        EXPECT_EQ(RFirstData11.Hikidasi_Type, mark);
        EXPECT_EQ(shown(p->ComboCalc3), mark == 3) << mark;
        EXPECT_EQ(shown(p->Label6), mark == 3) << mark;
        // The balloon's radius does not depend on the mark and stays in the strip through all
        // five.
        EXPECT_TRUE(shown(p->ComboCalc5));
    }
}

TEST_F(LeaderPanel, BoxesAndListsWriteTheLeaderSettings)
{
    auto p = open();
    p->PressKind(TFrame30::LeaderLine);
    // The table pairs a box with the field it writes, as a pointer to member. ComboCalc1 and
    // ComboCalc4 name the same field on purpose.
    const struct {
        TComboCalc* box;
        double RFirstData11Record::*field;
    } boxes[] = {
        {p->ComboCalc1, &RFirstData11Record::Hikidasi_kakudo},
        {p->ComboCalc4, &RFirstData11Record::Hikidasi_kakudo},
        {p->ComboCalc6, &RFirstData11Record::Hikidasi_L1},
        {p->ComboCalc2, &RFirstData11Record::Hikidasi_L2},
        {p->ComboCalc3, &RFirstData11Record::Hikidasi_r},
        {p->ComboCalc5, &RFirstData11Record::Hikidasi_Brunr},
        {p->ComboCalc7, &RFirstData11Record::Enmozi_Aki},
    };
    // The values run from 4 to 10 and none comes twice. The second box on the shared angle
    // therefore has to write 5 over the 4 of the first, and a box that writes nothing is found
    // out.
    double v = 3;
    for (const auto& b : boxes) {
        v += 1;
        type(b.box, QString::number(v));
        enter(b.box);
        EXPECT_EQ(RFirstData11.*b.field, v) << b.box->toolTip().toStdString();
    }
    // This angle goes to the canvas's SunPo and not to the leader record. A right click turns its
    // sign, -30 to 30 and back, in the box and in the canvas together.
    type(p->ComboCalc8, "-30");
    enter(p->ComboCalc8);
    EXPECT_EQ(box().SunPo.H_kakudo, -30);
    rightClick(p->ComboCalc8);
    EXPECT_EQ(p->ComboCalc8->currentText(), "30");
    EXPECT_EQ(box().SunPo.H_kakudo, 30);
    rightClick(p->ComboCalc8);
    EXPECT_EQ(box().SunPo.H_kakudo, -30);

    const struct {
        QComboBox* list;
        uint8_t RFirstData11Record::*field;
        int index;
    } lists[] = {
        {p->ComboBox3, &RFirstData11Record::Hikidasi_Type2, 2},
        {p->ComboBox2, &RFirstData11Record::Hikidasi_sunType, 0},
        {p->ComboBox5, &RFirstData11Record::Hikidasi_Muki, 4},
    };
    for (const auto& l : lists) {
        l.list->setCurrentIndex(l.index);
        emit l.list->activated(l.index);
        EXPECT_EQ(RFirstData11.*l.field, l.index);
    }
    // A click on the balloon's label takes the balloon away.
    QTest::mouseClick(p->Label9, Qt::LeftButton);
    EXPECT_EQ(RFirstData11.Hikidasi_Brunr, 0);
    EXPECT_EQ(p->ComboCalc5->currentText(), "0");
}

TEST_F(LeaderPanel, TheDragMenuSwitchesTheLeaderStepOffAndBack)
{
    auto p = open();
    p->PressKind(TFrame30::LeaderLine);
    // Off means an angle of 0 in the record, with the 15 put aside in DHikidasi_kakudo; the second
    // notice brings it back from there. The text is then selected, so that typing replaces it.
    notice(canvas_notice::DragMenuSwitch);
    EXPECT_EQ(RFirstData11.Hikidasi_kakudo, 0);
    EXPECT_EQ(p->DHikidasi_kakudo, 15);
    EXPECT_EQ(p->ComboCalc1->currentText(), "0");
    notice(canvas_notice::DragMenuSwitch);
    EXPECT_EQ(RFirstData11.Hikidasi_kakudo, 15);
    EXPECT_EQ(p->ComboCalc1->currentText(), "15");
    EXPECT_EQ(p->ComboCalc1->lineEdit()->selectedText(), "15");
    // Another kind ignores it.
    p->PressKind(TFrame30::TwoPoints);
    notice(canvas_notice::DragMenuSwitch);
    EXPECT_EQ(RFirstData11.Hikidasi_kakudo, 15);
}

TEST_F(LeaderPanel, NoticesReachTheAngleBoxAndTheTextWindow)
{
    auto p = open();
    // A full turn is shown as 0, while 125.5 is shown as it is.
    box().SunPo.H_kakudo = 360;
    notice(canvas_notice::ValueTaken);
    EXPECT_EQ(p->ComboCalc8->currentText(), "0");
    box().SunPo.H_kakudo = 125.5;
    notice(canvas_notice::ValueTaken);
    EXPECT_EQ(p->ComboCalc8->currentText(), "125.5");
    EXPECT_EQ(p->ComboCalc8->itemText(0), "125.5") << "committed";

    box().SunPo.MoziRetu2 = "A..B";
    // Text kinds count from 1 and the list from 0, so 12 selects index 11, while the record keeps
    // 12.
    box().SunPo.MozizokuHenNo = 12;
    notice(canvas_notice::TextRead);
    EXPECT_EQ(window->HikiBox1->currentText(), "A..B");
    EXPECT_EQ(RFirstData11.HikiMozi, "A..B");
    EXPECT_EQ(window->HikiBox2->currentIndex(), 11);
    EXPECT_EQ(RFirstData11.HikiMoziNo, 12);

    p->PressKind(TFrame30::TwoPoints);
    // The window's button starts the reading of a text on the canvas and stays down meanwhile; the
    // panel passes the end of the reading on to the window, which lets the button up.
    window->SpeedButton3->click();
    EXPECT_EQ(box().FButonType, dtMoziyomu2);
    notice(canvas_notice::ReadingFinished);
    EXPECT_FALSE(window->SpeedButton3->isChecked());
}

TEST_F(LeaderPanel, TheSettingsButtonsOpenTheirDialogs)
{
    auto p = open();
    p->PressKind(TFrame30::TwoPoints);
    p->SpeedButton10->click();
    EXPECT_EQ(popups.dimensionCalls, 1);
    EXPECT_TRUE(popups.forLeadersSeen) << "only what leaders use";
    p->PressKind(TFrame30::LeaderLine);
    p->SpeedButton3->click();
    EXPECT_EQ(popups.leaderCalls, 1);
    // This button opens no dialog: it changes the canvas command to the angle pick.
    p->ToolButton7->click();
    EXPECT_EQ(box().FButonType, dtkakudo);
}

TEST_F(LeaderPanel, SpaceAndTheWheelStepTheKindsTheyCanChoose)
{
    auto p = open();
    ASSERT_EQ(p->Kinds().Current(), TFrame30::LeaderLine);
    // Space goes round: after the on-circle kind it starts again at the leader line. The wheel
    // below steps through the same order but stops at both ends.
    const int space[] = {TFrame30::TwoPoints, TFrame30::OnCircle, TFrame30::LeaderLine};
    for (int k : space) {
        QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
        EXPECT_EQ(p->Kinds().Current(), k);
    }
    QTest::keyClick(p->ComboBox5, Qt::Key_Space);
    EXPECT_EQ(p->Kinds().Current(), TFrame30::TwoPoints) << "from a list as well";
    wheelOver(*p, *bar, 120);
    EXPECT_EQ(p->Kinds().Current(), TFrame30::LeaderLine);
    wheelOver(*p, *bar, 120);
    EXPECT_EQ(p->Kinds().Current(), TFrame30::LeaderLine) << "stays";
    wheelOver(*p, *bar, -120);
    wheelOver(*p, *bar, -120);
    // Two steps already reach the last kind; the third shows that the wheel does not go round.
    wheelOver(*p, *bar, -120);
    EXPECT_EQ(p->Kinds().Current(), TFrame30::OnCircle);
    // A greyed kind is passed over.
    p->SpeedButton1->setEnabled(false);
    // From the on-circle kind one step forward would be the two-point kind; with that one disabled
    // the same step lands on the leader line.
    wheelOver(*p, *bar, 120);
    EXPECT_EQ(p->Kinds().Current(), TFrame30::LeaderLine);
}

TEST_F(LeaderPanel, TheOpeningPressesTheKindChosenLastOrTheLeaderLineFromTheTextPanel)
{
    KomandSet2.HikidasiMenuNo = TFrame30::OnCircle;
    {
        // The braces end this panel before the next one is opened, so there are not two of them on
        // the one canvas.
        auto p = open(1);
        EXPECT_EQ(p->Kinds().Current(), TFrame30::LeaderLine);
        EXPECT_EQ(box().FButonType, dtRenSunpoCyusin2);
    }
    // Written again because opening a panel stores the kind it pressed, here the leader line, over
    // the value set at the start.
    KomandSet2.HikidasiMenuNo = TFrame30::OnCircle;
    auto p = open(0);
    EXPECT_EQ(p->Kinds().Current(), TFrame30::OnCircle);
    EXPECT_EQ(box().FButonType, dtRenSunpoCyusin);
    EXPECT_EQ(box().SunPo.Ebunkatu_Typ, 1);
    EXPECT_EQ(KomandSet1.RenSunpoKinou, 12);
}

} // namespace

} // namespace panels_leader_test

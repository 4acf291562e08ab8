// The member panel on a canvas: the kind it opens in and what outlives it,
// the kinds that wait for their dialogs, "作成" and the placement, the angle
// picked from a line, stepped and typed, the base point and its pop-up, the
// offsets, the mirror and the stock; Space and the wheel.

#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/members/figures/member_figure_object.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/picker_boxes.h"
#include "ui/panels/member_panel.h"
#include "ui/panels/panel_tools.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <initializer_list>
#include <memory>
#include <vector>

namespace panels_member_test {

namespace {

using ui::TFrame28;

// Pop-ups that answer the steel and stair dialogs from a script, writing
// the member they "chose" into the canvas.
class MemberPopups : public uitest::ScriptedBasePointPopups {
public:
    // The answers and counters are public so that a test can change an answer between two clicks
    // and read the count after each. True stands for a dialog closed with a choice, false for a
    // cancel.
    bool steelAnswer = true;
    bool stairAnswer = true;
    int steelCalls = 0;
    int stairCalls = 0;
    bool rcAnswer = true;
    // Written to Buzaityp when the RC dialog is accepted. The RC test uses 30 for a section list,
    // whose angle is fixed, and 33 for a single bar, which can be turned.
    uint8_t rcKind = 30;
    int rcCalls = 0;
    int copyCalls = 0;

    // The call is counted before the answer is looked at, so a cancelled dialog counts too. On a
    // cancel SunPo stays as it was, which lets a test tell "asked and declined" from "never
    // asked".
    bool SteelMember(QWidget*, TcadBox& canvas, bool) override
    {
        ++steelCalls;
        if (steelAnswer) {
            canvas.SunPo.Buzaityp = 0;
            canvas.SunPo.SH = 300;
            canvas.SunPo.SB = 150;
            canvas.SunPo.Stw = 6.5;
            canvas.SunPo.Stf = 9;
            canvas.SunPo.sr = 13;
        }
        return steelAnswer;
    }
    bool RcMember(QWidget*, TcadBox& canvas, bool) override
    {
        ++rcCalls;
        if (rcAnswer)
            canvas.SunPo.Buzaityp = rcKind;
        return rcAnswer;
    }
    bool StairPlan(QWidget*, TcadBox& canvas) override
    {
        ++stairCalls;
        if (stairAnswer)
            canvas.SunPo.Buzaityp = 20;
        return stairAnswer;
    }
    bool TimberSection(QWidget*, TcadBox& canvas, bool) override
    {
        ++timberCalls;
        if (timberAnswer) {
            canvas.SunPo.Buzaityp = 50;
            canvas.SunPo.SB = 105;
            canvas.SunPo.SH = 240;
        }
        return timberAnswer;
    }
    // Returns nothing, so the panel learns the outcome from the canvas alone: FButonType is left
    // at dtCopyZukei. A null prefill means the dialog was opened without a measurement; measured
    // then keeps the values of an earlier call, so check framePrefilled before reading it.
    void RigidFrame(QWidget*, TcadBox& canvas, bool, const SpanDepth* prefill) override
    {
        ++frameCalls;
        framePrefilled = prefill != nullptr;
        if (prefill)
            measured = *prefill;
        canvas.FButonType = dtCopyZukei;
    }
    // Leaves KakikomiLay at 2 on purpose of the layer checks: with 書込ﾚｲﾔ down the tests expect 1
    // afterwards, which can hold only if the panel sets the layer after this call has returned.
    void Splice(QWidget*, TcadBox& canvas, bool) override
    {
        ++spliceCalls;
        canvas.FButonType = dtCopyZukei;
        canvas.SunPo.KakikomiLay = 2;
    }
    void ContinuousCopy(QWidget*, TcadBox&, QPoint, const QWidget*) override { ++copyCalls; }
    void BeamColumnConnection(QWidget*, TcadBox& canvas, bool, int) override
    {
        ++connectionCalls;
        canvas.FButonType = dtCopyZukei;
        canvas.SunPo.KakikomiLay = 2;
    }
    int connectionCalls = 0;

    // The hook dialog: the kind and sizes it "chose", or a cancel.
    bool hookAnswer = true;
    // The page of every SignHook call in order, cancelled ones included, because the page is
    // stored before hookAnswer is read.
    std::vector<SignPage> signPages;
    SignChoice SignHook(QWidget*, TcadBox& canvas, SignPage page, bool, int) override
    {
        signPages.push_back(page);
        if (hookAnswer) {
            canvas.SunPo.Buzaityp = 92;
            canvas.SunPo.SB = 88;
            canvas.SunPo.SH = 330;
        }
        return {hookAnswer, false};
    }

    bool timberAnswer = true;
    int timberCalls = 0;
    int frameCalls = 0;
    int spliceCalls = 0;
    bool framePrefilled = false;
    SpanDepth measured{0, 0};
};

// Fixture for the tests below. The kept kind lives in kioku and the base point, offsets and mirror
// in BuzaiSettei, both outside the panel, so a test can close one panel, open another and see what
// was carried over.
class MemberPanel : public uitest::PanelCanvasTest {
protected:
    // The base class is set up first, since the store and the canvas used here come from it. The
    // scale of 50 turns paper sizes into real ones in the measuring tests: 3 mm on paper becomes
    // 150 mm.
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        Reset();
        store.combo_data_default();
        barArea = std::make_unique<QWidget>();
        barArea->resize(600, 40);
        box().FGrupe_Scale[0] = 50;
    }
    void TearDown() override { Reset(); }
    // The command and main settings are global, so they are put back both before and after a test.
    // Without this an offset or a base point chosen in one test would show up in the next.
    static void Reset()
    {
        model::ResetCommandSettings();
        model::ResetMainSettingsRecords();
    }

    // Builds a panel on the shared canvas and lays it out, as FirstLayout is a separate step after
    // construction. With moku_iko 0 no dialog opens, 1 goes straight to the timber dialog and 2 to
    // the steel one. The caller owns the panel; being local to the test body, it is gone before
    // the fixture members it points to.
    std::unique_ptr<TFrame28> open(uint8_t moku_iko = 0)
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        c.host.toolBarArea = barArea.get();
        c.host.refreshLayerBar = [] {};
        c.host.settingsWritable = [] { return false; };
        auto p = std::make_unique<TFrame28>(c, moku_iko, &clipboard);
        p->FirstLayout(store);
        return p;
    }
    // A left click on a pixel of the canvas through its dispatchers.
    void clickAt(double x, double y)
    {
        // Takes world coordinates and converts them at the moment of the click, so a test can name
        // a point on the drawing whatever the current view is.
        click(box().WorldToPixelX(x), box().WorldToPixelY(y));
    }

    MemberPopups popups;
    std::unique_ptr<QWidget> barArea;
    // Must stay above clipboard, which is built from it: members are initialised in the order of
    // their declaration and destroyed in reverse.
    platform::MemoryClipboardBackend backend;
    platform::Clipboard clipboard{backend};
    platform::MessageBoxRecorder messages;
};

TEST_F(MemberPanel, OpensInTheKeptKindWithEveryKindToChoose)
{
    auto p = open();
    EXPECT_EQ(p->Kinds().Current(), TFrame28::Steel);
    EXPECT_EQ(box().FButonType, dtNo);
    EXPECT_EQ(box().SunPo.KakikomiLay, 2);
    for (QToolButton* b : {p->SpeedButton1, p->SpeedButton7, p->SpeedButton2, p->SpeedButton9,
                           p->SpeedButton11, p->SpeedButton18, p->SpeedButton19,
                           p->SpeedButton20})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();

    // Choosing a kind writes it to kioku[19] at once, not when the panel closes, so the slot can
    // be read while the panel is still open.
    p->SpeedButton2->click();
    EXPECT_EQ(kioku[19], TFrame28::StairPlan);
    // Closes the old panel before the next one is built. A plain p = open() does it the other way
    // round: the new panel is constructed while the old one still exists, and the old one is
    // destroyed by the assignment.
    p.reset();
    p = open();
    EXPECT_EQ(p->Kinds().Current(), TFrame28::StairPlan) << "the kind outlives the panel";
    EXPECT_TRUE(ui::InStrip(p->SpeedButton24)) << "the stair plan's layout shows 反転";

    kioku[19] = TFrame28::Connection;
    p = open();
    EXPECT_EQ(p->Kinds().Current(), TFrame28::Connection);

    // A kept value that stands for no kind opens the steel kind.
    kioku[19] = TFrame28::Splice + 1;
    p = open();
    EXPECT_EQ(p->Kinds().Current(), TFrame28::Steel);
}

TEST_F(MemberPanel, OpenedForTheSteelDialogItOpensAtOnceAndLeavesTheKindKept)
{
    kioku[19] = TFrame28::StairPlan;
    // Set before the panel opens, so the pressed 反転 button below shows that the panel reads the
    // kept mirror when it is built.
    BuzaiSettei.BuzaiHanten = 1;
    auto p = open(2);
    EXPECT_EQ(popups.steelCalls, 1);
    EXPECT_EQ(p->Kinds().Current(), TFrame28::Steel);
    EXPECT_TRUE(p->SpeedButton24->isChecked());
    // The steel kind is shown for this opening but not written to the slot, so the next ordinary
    // opening would still start in the stair plan.
    EXPECT_EQ(kioku[19], TFrame28::StairPlan);
    EXPECT_EQ(box().FButonType, dtBuzaikotei2);

    // Straight to the timber dialog, the kind kept as it was.
    popups.steelCalls = 0;
    p = open(1);
    EXPECT_EQ(popups.steelCalls, 0);
    EXPECT_EQ(popups.timberCalls, 1);
    EXPECT_EQ(p->Kinds().Current(), TFrame28::Timber);
    EXPECT_EQ(kioku[19], TFrame28::StairPlan);
    EXPECT_EQ(box().FButonType, dtBuzaikotei2);
    EXPECT_EQ(box().SunPo.Buzaityp, 50);
}

TEST_F(MemberPanel, CreateOpensTheKindsDialogAndPlacesWhatItChose)
{
    auto p = open();
    popups.steelAnswer = false;
    p->SpeedButton3->click();
    EXPECT_EQ(popups.steelCalls, 1);
    EXPECT_EQ(box().FButonType, dtNo) << "nothing chosen, nothing placed";
    // Already true after a cancelled dialog, although the tool is still dtNo. This state therefore
    // says that 作成 was used, not that there is a member to place.
    EXPECT_TRUE(p->zusentakugo_han());

    popups.steelAnswer = true;
    p->SpeedButton3->click();
    EXPECT_EQ(box().FButonType, dtBuzaikotei2);
    clickAt(100, 50);
    EXPECT_EQ(figures(), 16) << "the member is placed";

    p->SpeedButton2->click();
    // A change of kind drops the placement in progress, so the steel section chosen before cannot
    // be placed under the stair kind; 作成 has to be pressed again.
    EXPECT_EQ(box().FButonType, dtNo);
    p->SpeedButton3->click();
    EXPECT_EQ(popups.stairCalls, 1);
    EXPECT_EQ(box().FButonType, dtBuzaikotei2);
    EXPECT_EQ(box().SunPo.Buzaityp, 20);
}

TEST_F(MemberPanel, TheReinforcedConcreteKindFixesItsListsAngleAndMeasuresItsCell)
{
    auto p = open();
    // A value other than 0, so that the 0 expected after the click shows that entering the RC kind
    // resets the angle.
    box().SunPo.H_kakudo = 30;
    p->SpeedButton7->click();
    EXPECT_EQ(kioku[19], TFrame28::RC);
    EXPECT_EQ(box().SunPo.H_kakudo, 0);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("0"));
    EXPECT_TRUE(ui::InStrip(p->SpeedButton8)) << "枠測定 in the RC layout";
    EXPECT_FALSE(ui::InStrip(p->SpeedButton24));

    popups.rcAnswer = false;
    p->SpeedButton3->click();
    EXPECT_EQ(popups.rcCalls, 1);
    EXPECT_EQ(box().FButonType, dtNo) << "declined: nothing to place";

    // A section list: its angle is fixed and its cell can be measured.
    popups.rcAnswer = true;
    p->SpeedButton3->click();
    EXPECT_EQ(box().FButonType, dtBuzaikotei2);
    for (QWidget* w : std::initializer_list<QWidget*>{p->SpeedButton4, p->SpeedButton5, p->SpeedButton6,
                                                      p->ComboCalc1, p->SpeedButton10})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(p->SpeedButton8->isHidden());

    // Measuring swaps the placement tool for dtDrafRen with type 16. No points are clicked here:
    // the StepDone notice stands in for the end of the measurement, and the panel answers it by
    // restoring dtBuzaikotei2.
    p->SpeedButton8->click();
    EXPECT_EQ(box().FButonType, dtDrafRen);
    EXPECT_EQ(KomandSet1.DrafRenTyp, 16);
    notice(canvas_notice::StepDone);
    EXPECT_EQ(box().FButonType, dtBuzaikotei2) << "the placement resumes with the measured cell";

    // An angle taken while RC is down is put back to 0.
    box().SunPo.H_kakudo = 300;
    notice(canvas_notice::ValueTaken);
    EXPECT_EQ(box().SunPo.H_kakudo, 0);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("0"));

    // A single bar takes the angle and has no cell.
    popups.rcKind = 33;
    // The RC kind is still down, so what changes the controls is the member kind the dialog
    // returned: 33 instead of 30 frees the angle box and hides 枠測定.
    p->SpeedButton3->click();
    EXPECT_TRUE(p->ComboCalc1->isEnabled());
    EXPECT_TRUE(p->SpeedButton8->isHidden());
    clickAt(100, 50);
    EXPECT_GT(figures(), 0) << "the bar mark is placed";

    // A measurement ending in another kind changes nothing.
    p->SpeedButton2->click();
    // With the stair kind down and no tool active, the same StepDone notice must not start a
    // placement; otherwise the end of an unrelated step would bring one back.
    box().FButonType = dtNo;
    notice(canvas_notice::StepDone);
    EXPECT_EQ(box().FButonType, dtNo);
}

// One line at 300 degrees serves both buttons. SpeedButton4 adds a quarter turn, 300 + 90 = 390,
// folded to 30; SpeedButton5 takes the 300 as it is.
TEST_F(MemberPanel, TheAngleFromALineAsItRunsOrTurnedBy90)
{
    lineAt(20, 20, 40, 300);
    auto p = open();
    struct Case {
        QToolButton* button;
        double angle;
    } const cases[] = {{p->SpeedButton4, 30}, {p->SpeedButton5, 300}};
    for (const Case& c : cases) {
        c.button->click();
        ASSERT_EQ(box().FButonType, dtkakudo);
        // FlgButonType holds the tool to return to while the angle is being picked. It is
        // dtBuzaikotei2 even in the first round, where no placement had been started.
        EXPECT_EQ(box().FlgButonType, dtBuzaikotei2);
        // A point 10 along the line from (20, 20): x = 20 + 10 * cos 300° = 25, y = 20 - 8.66 =
        // 11.34. It lies on the line, away from its start.
        clickAt(20 + 10 * 0.5, 20 - 10 * std::sqrt(3.0) / 2);
        // The angle is worked out from coordinates, so it is compared with a tolerance, while the
        // text in the box must be the plain rounded number.
        EXPECT_NEAR(box().SunPo.H_kakudo, c.angle, 1e-9);
        EXPECT_EQ(p->ComboCalc1->currentText(), QString::number(c.angle));
        EXPECT_EQ(box().FButonType, dtBuzaikotei2) << "back to the placement";
    }
}

TEST_F(MemberPanel, TheAngleBoxesSteps)
{
    auto p = open();
    box().SunPo.H_kakudo = 300;
    // 300 + 90 = 390, and one full turn less gives 30.
    p->SpeedButton10->click();
    EXPECT_EQ(box().SunPo.H_kakudo, 30) << "度: 90 more, folded once";
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("30"));

    // 角度毎 adds the box's angle with the left button, takes it with the right.
    p->ComboCalc1->setEditText(QStringLiteral("15"));
    // The press and release are sent for a given mouse button because the two do opposite things:
    // left makes 30 + 15 = 45, right makes 45 - 15 = 30. The box holds the step here, not the
    // resulting angle, so its text must not follow.
    QTest::mousePress(p->SpeedButton6, Qt::LeftButton);
    QTest::mouseRelease(p->SpeedButton6, Qt::LeftButton);
    EXPECT_EQ(box().SunPo.H_kakudo, 45);
    QTest::mousePress(p->SpeedButton6, Qt::RightButton);
    QTest::mouseRelease(p->SpeedButton6, Qt::RightButton);
    EXPECT_EQ(box().SunPo.H_kakudo, 30);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("15")) << "the box stays";
    p->ComboCalc1->setEditText(QStringLiteral("30@@20@10"));
    QTest::mousePress(p->SpeedButton6, Qt::LeftButton);
    QTest::mouseRelease(p->SpeedButton6, Qt::LeftButton);
    // The text is refused with one message and the angle stays at 30, so a bad entry neither
    // counts as 0 nor changes the member.
    EXPECT_EQ(messages.boxes().size(), 1u) << "no plain number: told";
    EXPECT_EQ(box().SunPo.H_kakudo, 30);

    // The right click turns the angle round.
    p->ComboCalc1->setEditText(QStringLiteral("30"));
    rightClick(p->ComboCalc1);
    // The sign is changed and the result is not folded into 0 to 360: 30 becomes -30, not 330.
    EXPECT_EQ(box().SunPo.H_kakudo, -30);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("-30"));
}

// Space has two meanings, and zusentakugo_han() marks the switch: before 作成 it steps the kind,
// afterwards the angle. Anything that sets this state earlier or later changes what the key does.
TEST_F(MemberPanel, SpaceWalksTheKindsUntilAMemberIsChosenThenTheAngle)
{
    auto p = open();
    p->ComboCalc1->setFocus();
    // Starts after Steel, the kind the panel opens in, and ends on it, so the last key press
    // checks the wrap from the stair plan back to the first kind.
    const TFrame28::Kind order[] = {TFrame28::RC,         TFrame28::Timber, TFrame28::Rahmen,
                                    TFrame28::Hook,       TFrame28::Connection,
                                    TFrame28::Splice,     TFrame28::StairPlan,
                                    TFrame28::Steel};
    for (TFrame28::Kind k : order) {
        // The key goes to the line edit inside the combo box, the widget that receives typing, so
        // the panel has to catch Space there before it is entered as text.
        QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
        EXPECT_EQ(p->Kinds().Current(), k) << "and round";
    }

    p->SpeedButton3->click();
    ASSERT_TRUE(p->zusentakugo_han());
    p->ComboCalc1->setEditText(QStringLiteral("45"));
    p->ComboCalc1->Atai_Set();
    // From 45, which is not a quarter turn, the first step goes to 0 rather than to 90 or 135.
    // After that each step adds 90, and 270 leads back to 0.
    const double want[] = {0, 90, 180, 270, 0};
    for (double v : want) {
        p->ComboCalc1->setFocus();
        QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
        EXPECT_EQ(box().SunPo.H_kakudo, v);
        EXPECT_EQ(p->ComboCalc1->currentText(), QString::number(v));
    }
    // Space in the offset box steps the first angle box too.
    p->ComboBCalc1->setFocus();
    QTest::keyClick(p->ComboBCalc1->lineEdit(), Qt::Key_Space);
    // The loop left the angle at 0, so one more step gives 90. The offsets have no part in this,
    // although their box had the focus.
    EXPECT_EQ(box().SunPo.H_kakudo, 90);
}

// Unlike Space, the wheel stops at the last kind. A turn of -3 moves one kind on, not three, and 3
// moves one back.
TEST_F(MemberPanel, TheWheelOverTheBarStepsTheBuiltKindsWithoutWrapping)
{
    auto p = open();
    wheelOver(*p, *barArea, -3);
    EXPECT_EQ(p->Kinds().Current(), TFrame28::RC);
    wheelOver(*p, *barArea, -3);
    EXPECT_EQ(p->Kinds().Current(), TFrame28::Timber);
    wheelOver(*p, *barArea, -3);
    EXPECT_EQ(p->Kinds().Current(), TFrame28::Rahmen);
    wheelOver(*p, *barArea, -3);
    EXPECT_EQ(p->Kinds().Current(), TFrame28::Hook);
    wheelOver(*p, *barArea, -3);
    EXPECT_EQ(p->Kinds().Current(), TFrame28::Connection);
    wheelOver(*p, *barArea, -3);
    EXPECT_EQ(p->Kinds().Current(), TFrame28::Splice);
    wheelOver(*p, *barArea, -3);
    EXPECT_EQ(p->Kinds().Current(), TFrame28::StairPlan);
    wheelOver(*p, *barArea, -3);
    EXPECT_EQ(p->Kinds().Current(), TFrame28::StairPlan) << "the last kind again";
    wheelOver(*p, *barArea, -2);
    EXPECT_EQ(p->Kinds().Current(), TFrame28::StairPlan);
    // One turn back leaves the stair plan at once, so the turns made at the end of the row were
    // dropped and not saved up.
    wheelOver(*p, *barArea, 3);
    EXPECT_EQ(p->Kinds().Current(), TFrame28::Splice);
}

TEST_F(MemberPanel, TheBasePointFromItsBoxAndFromTheCanvas)
{
    auto p = open();
    p->CombopiBox1->setCurrentIndex(6);
    // Called by hand because the index was set from code; this is the step that carries the box's
    // choice into BuzaiSettei and starts the placement.
    p->CombopiBox1->Change();
    EXPECT_EQ(BuzaiSettei.BuzaiKiten, 6);
    EXPECT_EQ(box().FButonType, dtBuzaikotei2);

    // A right click that read no point: the pop-up with the angles.
    popups.kitenAnswer = 2;
    popups.angleAnswer = 90;
    // The argument 1 leads to the pop-up and 0, further down, does not. The script answers with
    // base point 2 and angle 90, and kitenSeen shows that the pop-up was given the current point,
    // 6, to start from.
    p->AfterCanvasClick(1);
    EXPECT_EQ(popups.basePointCalls, 1);
    EXPECT_EQ(popups.kitenSeen, 6);
    EXPECT_TRUE(popups.withAngleSeen);
    EXPECT_EQ(BuzaiSettei.BuzaiKiten, 2);
    EXPECT_EQ(p->CombopiBox1->currentIndex(), 2);
    EXPECT_EQ(box().SunPo.H_kakudo, 90);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("90"));
    EXPECT_EQ(box().FButonType, dtBuzaikotei2);
    p->AfterCanvasClick(0);
    EXPECT_EQ(popups.basePointCalls, 1);

    // The right press on the box opens it too; no angle keeps the angle.
    popups.angleAnswer = ui::NoAngleChosen;
    popups.kitenAnswer = 8;
    QTest::mousePress(p->CombopiBox1, Qt::RightButton);
    // The press alone is enough; no release is sent. The new base point 8 is taken while the angle
    // stays at the 90 from the first pop-up, since NoAngleChosen is not an angle to be stored.
    EXPECT_EQ(popups.basePointCalls, 2);
    EXPECT_EQ(BuzaiSettei.BuzaiKiten, 8);
    EXPECT_EQ(box().SunPo.H_kakudo, 90);

    // "基点": the centre.
    QTest::mouseClick(p->Label2, Qt::LeftButton);
    EXPECT_EQ(BuzaiSettei.BuzaiKiten, 4);
    p.reset();
    p = open();
    EXPECT_EQ(p->CombopiBox1->currentIndex(), 4) << "it outlives the panel";
}

TEST_F(MemberPanel, OffsetsAreTypedSwappedAndCleared)
{
    auto p = open();
    EXPECT_EQ(p->ComboBCalc1->currentText(), QStringLiteral("0,0"));
    type(p->ComboBCalc1, QStringLiteral("50,20"));
    // Typing is followed by Return, which hands the text over: the part before the comma goes to
    // BuzaiZureX, the part after it to BuzaiZureY.
    QTest::keyClick(p->ComboBCalc1->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(BuzaiSettei.BuzaiZureX, 50);
    EXPECT_EQ(BuzaiSettei.BuzaiZureY, 20);
    // Swaps the two values in the box and in the settings together: 50,20 becomes 20,50. The
    // unequal numbers are needed, as a swap of equal ones would not show.
    rightClick(p->ComboBCalc1);
    EXPECT_EQ(p->ComboBCalc1->currentText(), QStringLiteral("20,50"));
    EXPECT_EQ(BuzaiSettei.BuzaiZureX, 20);
    EXPECT_EQ(BuzaiSettei.BuzaiZureY, 50);
    p.reset();
    p = open();
    EXPECT_EQ(p->ComboBCalc1->currentText(), QStringLiteral("20,50")) << "kept for the next panel";
    // Clears the kept offsets as well as the text; if the text alone were cleared, the next panel
    // would open with 20,50 again.
    p->SpeedButton22->click();
    EXPECT_EQ(p->ComboBCalc1->currentText(), QStringLiteral("0,0"));
    EXPECT_EQ(BuzaiSettei.BuzaiZureX, 0);
    EXPECT_EQ(BuzaiSettei.BuzaiZureY, 0);
}

TEST_F(MemberPanel, TheMirrorOfSteelAndTheStockOfTheMember)
{
    auto p = open();
    p->SpeedButton24->click();
    EXPECT_EQ(BuzaiSettei.BuzaiHanten, 1);
    p->SpeedButton24->click();
    EXPECT_EQ(BuzaiSettei.BuzaiHanten, 0);
    p->SpeedButton2->click(); // not the steel kind: the mirror stays
    p->SpeedButton24->click();
    EXPECT_EQ(BuzaiSettei.BuzaiHanten, 0);

    p->SpeedButton1->click();
    p->SpeedButton3->click();
    // The pointer has to move over the canvas first: the member figure that goes to the stock is
    // MyBuzai, checked for null before the button is pressed.
    canvas.Move(100, 50);
    ASSERT_NE(box().MyBuzai, nullptr);
    p->SpeedButton25->click();
    EXPECT_TRUE(backend.contents()) << "the member figure in the stock";

    p->SpeedButton26->click();
    EXPECT_EQ(popups.copyCalls, 1);
}

TEST_F(MemberPanel, TheHookFromItsDialogIsPlacedAndTurnedOverByTheMirror)
{
    auto p = open();
    p->SpeedButton18->click();
    EXPECT_EQ(kioku[19], TFrame28::Hook);
    // A hook has no choice of base point, so the box and its label are both off, while the angle
    // can still be set.
    EXPECT_FALSE(p->CombopiBox1->isEnabled());
    EXPECT_FALSE(p->Label2->isEnabled());
    EXPECT_TRUE(p->ComboCalc1->isEnabled());
    EXPECT_TRUE(ui::InStrip(p->SpeedButton24));

    popups.hookAnswer = false;
    p->SpeedButton3->click();
    EXPECT_EQ(box().FButonType, dtNo) << "cancelled: nothing to place";
    popups.hookAnswer = true;
    p->SpeedButton3->click();
    // Two entries, the cancelled call and the accepted one. The assertion stops the test here if
    // one is lacking, because the next line reads index 1.
    ASSERT_EQ(popups.signPages.size(), 2u);
    EXPECT_EQ(popups.signPages[1], ui::PanelPopups::SignPage::Hook);
    EXPECT_EQ(box().FButonType, dtBuzaikotei2);
    EXPECT_EQ(box().SunPo.Buzaityp, 92);

    // "反転" turns the hook over and back.
    p->SpeedButton24->click();
    // For a hook the mirror changes the member kind itself, 92 to 94 and back, where for steel it
    // sets BuzaiHanten.
    EXPECT_EQ(box().SunPo.Buzaityp, 94);
    p->SpeedButton24->click();
    EXPECT_EQ(box().SunPo.Buzaityp, 92);

    const int32_t before = figures();
    clickAt(100, 50);
    EXPECT_GT(figures(), before) << "the hook is placed";
}

TEST_F(MemberPanel, TheTimberSectionFromItsDialogOrFromAMeasure)
{
    auto p = open();
    p->SpeedButton9->click();
    EXPECT_EQ(kioku[19], TFrame28::Timber);
    EXPECT_TRUE(ui::InStrip(p->SpeedButton3));
    EXPECT_FALSE(ui::InStrip(p->SpeedButton12));
    EXPECT_FALSE(ui::InStrip(p->SpeedButton22)) << "no offsets for timber";
    EXPECT_TRUE(ui::InStrip(p->SpeedButton23));
    EXPECT_FALSE(p->SpeedButton23->isEnabled()) << "測定 waits for the dialog";
    popups.timberAnswer = false;
    p->SpeedButton3->click();
    EXPECT_EQ(popups.timberCalls, 1);
    EXPECT_EQ(box().FButonType, dtNo);
    // Having opened the dialog is enough to enable 測定, even though it was cancelled and there is
    // nothing to place yet.
    EXPECT_TRUE(p->SpeedButton23->isEnabled());
    popups.timberAnswer = true;
    p->SpeedButton3->click();
    ASSERT_EQ(box().FButonType, dtBuzaikotei2);
    EXPECT_TRUE(p->SpeedButton5->isEnabled()) << "a timber section takes the angle";
    clickAt(100, 50);
    EXPECT_EQ(figures(), 5) << "the outline and its diagonal";

    // A width and a height measured on paper become the section in real mm.
    p->SpeedButton23->click();
    EXPECT_EQ(box().FButonType, dtDrafRen);
    EXPECT_EQ(KomandSet1.DrafRenTyp, 16);
    // Stands in for the canvas writing the measured frame in paper mm. At the scale of 50 the
    // section becomes 3 * 50 = 150 wide and 4.8 * 50 = 240 high.
    RFirstData3.HWaku_B = 3;
    RFirstData3.HWaku_H = 4.8;
    // Cleared so that the 50 checked below must come from the panel and not from the dialog run
    // earlier.
    box().SunPo.Buzaityp = 0;
    notice(canvas_notice::StepDone);
    EXPECT_EQ(box().FButonType, dtBuzaikotei2);
    EXPECT_DOUBLE_EQ(MokuSetData.Moku_B, 150);
    EXPECT_DOUBLE_EQ(MokuSetData.Moku_H, 240);
    EXPECT_DOUBLE_EQ(box().SunPo.SB, 150);
    EXPECT_DOUBLE_EQ(box().SunPo.SH, 240);
    EXPECT_EQ(box().SunPo.Buzaityp, 50);
    // The rigid frame measures with the same tool and type 16, so the end of a measurement has to
    // be handled by the kind that is down. Here it must not open the frame dialog.
    EXPECT_EQ(popups.frameCalls, 0);
}

TEST_F(MemberPanel, TheSpliceDialogFromItsOwnCreateThenTheLayerRuleOfThePlacement)
{
    auto p = open();
    // Goes through the rigid frame first, where SpeedButton13 is enabled, so that finding it
    // disabled under the splice shows a real change.
    p->SpeedButton11->click();
    ASSERT_TRUE(p->SpeedButton13->isEnabled());
    p->SpeedButton20->click();
    EXPECT_EQ(kioku[19], TFrame28::Splice);
    EXPECT_EQ(box().FButonType, dtNo);
    EXPECT_TRUE(ui::InStrip(p->SpeedButton21));
    for (QWidget* w : std::initializer_list<QWidget*>{p->SpeedButton3, p->SpeedButton12, p->ComboCalc1})
        EXPECT_FALSE(ui::InStrip(w));
    for (QWidget* w : std::initializer_list<QWidget*>{p->SpeedButton14, p->ComboCalc2, p->SpeedButton16,
                                                      p->SpeedButton17})
        EXPECT_TRUE(ui::InStrip(w));
    EXPECT_FALSE(p->SpeedButton13->isEnabled()) << "nothing to measure for a splice";

    p->SpeedButton21->click();
    EXPECT_EQ(popups.spliceCalls, 1);
    EXPECT_EQ(popups.frameCalls, 0);
    EXPECT_EQ(box().FButonType, dtCopyZukei);
    // Without 書込ﾚｲﾔ the layer value set by the dialog is left alone.
    EXPECT_EQ(box().SunPo.KakikomiLay, 2);
    EXPECT_TRUE(p->zusentakugo_han());
    p->SpeedButton16->click();
    // The scripted dialog writes 2 again, so the 1 below shows that the panel applies its own
    // layer choice after the dialog returns. Applied before, it would be overwritten.
    p->SpeedButton21->click();
    EXPECT_EQ(box().SunPo.KakikomiLay, 1) << "書込ﾚｲﾔ: the write layer after the dialog";

    // The base points belong to the dialog: a right click on empty paper
    // opens no pop-up.
    p->AfterCanvasClick(1);
    EXPECT_EQ(popups.basePointCalls, 0);
    p.reset();
    p = open();
    EXPECT_EQ(p->Kinds().Current(), TFrame28::Splice) << "the kind outlives the panel";
}

TEST_F(MemberPanel, TheRigidFrameDialogFromCreateOrFromTheSpanAndDepthMeasure)
{
    auto p = open();
    p->SpeedButton11->click();
    EXPECT_EQ(kioku[19], TFrame28::Rahmen);
    for (QWidget* w : std::initializer_list<QWidget*>{p->SpeedButton12, p->SpeedButton14, p->ComboCalc2,
                                                      p->SpeedButton15, p->SpeedButton13,
                                                      p->SpeedButton16, p->SpeedButton17})
        EXPECT_TRUE(ui::InStrip(w));
    EXPECT_FALSE(ui::InStrip(p->SpeedButton3));
    EXPECT_TRUE(p->SpeedButton13->isEnabled());
    EXPECT_TRUE(p->SpeedButton17->isChecked()) << "設定ﾚｲﾔ down at first";

    p->SpeedButton12->click();
    EXPECT_EQ(popups.frameCalls, 1);
    EXPECT_FALSE(popups.framePrefilled);
    EXPECT_EQ(box().FButonType, dtCopyZukei);
    EXPECT_EQ(box().SunPo.KakikomiLay, 2);
    p->SpeedButton16->click();
    // The layer button acts at once on the copy already being placed, without another run of the
    // dialog.
    EXPECT_EQ(box().SunPo.KakikomiLay, 1);
    p->SpeedButton12->click();
    EXPECT_EQ(box().SunPo.KakikomiLay, 1) << "書込ﾚｲﾔ: the write layer after the dialog";

    // "ｽﾊﾟﾝ・成測定" reads a width and a height; the dialog opens with them
    // in real mm.
    p->SpeedButton13->click();
    EXPECT_EQ(box().FButonType, dtDrafRen);
    EXPECT_EQ(KomandSet1.DrafRenTyp, 16);
    // Paper sizes again: 120 * 50 = 6000 for the span and 14 * 50 = 700 for the depth, which reach
    // the dialog through prefill.
    RFirstData3.HWaku_B = 120;
    RFirstData3.HWaku_H = 14;
    notice(canvas_notice::StepDone);
    // Two runs from SpeedButton12 and a third opened by the StepDone notice itself, with no
    // further click.
    EXPECT_EQ(popups.frameCalls, 3);
    ASSERT_TRUE(popups.framePrefilled);
    EXPECT_DOUBLE_EQ(popups.measured.width, 6000);
    EXPECT_DOUBLE_EQ(popups.measured.height, 700);

    // The second angle: "度" a quarter turn, the angle pick into its box.
    box().SunPo.H_kakudo = 0;
    p->SpeedButton15->click();
    EXPECT_EQ(box().SunPo.H_kakudo, 90);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("90"));
    // Sets the angle and sends the notice as a finished pick would. The box must follow with 30; a
    // quarter turn added on the way, as SpeedButton4 does, would give 120.
    box().SunPo.H_kakudo = 30;
    notice(canvas_notice::ValueTaken);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("30"));
    EXPECT_EQ(box().SunPo.H_kakudo, 30) << "not turned by 90";
}

TEST_F(MemberPanel, TheConnectionDialogFromCreateAndTheLayerChoiceAfterIt)
{
    auto p = open();
    p->SpeedButton19->click();
    EXPECT_EQ(kioku[19], TFrame28::Connection);
    EXPECT_TRUE(ui::InStrip(p->SpeedButton12));
    EXPECT_FALSE(ui::InStrip(p->SpeedButton3));
    EXPECT_FALSE(p->SpeedButton13->isEnabled()) << "nothing to measure for a connection";

    // The rigid frame and the connection share this button, so the kind that is down decides which
    // dialog opens; the two counters check that the right one was called.
    p->SpeedButton12->click();
    EXPECT_EQ(popups.connectionCalls, 1);
    EXPECT_EQ(popups.frameCalls, 0);
    EXPECT_EQ(box().FButonType, dtCopyZukei);
    EXPECT_EQ(box().SunPo.KakikomiLay, 2);
    p->SpeedButton16->click();
    p->SpeedButton12->click();
    EXPECT_EQ(box().SunPo.KakikomiLay, 1) << "書込ﾚｲﾔ overrides what the dialog set";

    p->SpeedButton11->click();
    EXPECT_TRUE(p->SpeedButton13->isEnabled()) << "back at the rigid frame it measures again";
    p.reset();
    p = open();
    EXPECT_EQ(p->Kinds().Current(), TFrame28::Rahmen);
    // Written while a panel in the rigid frame kind is still open. The next panel reads the slot
    // when it is built, before the old one is destroyed.
    kioku[19] = TFrame28::Connection;
    p = open();
    EXPECT_EQ(p->Kinds().Current(), TFrame28::Connection) << "the kind outlives the panel";
}

} // namespace

} // namespace panels_member_test

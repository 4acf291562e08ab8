// The door and window dialogs and the sign and hook dialog, without exec():
// the entries, tabs and groups they open with, the record they write and
// what Cancel and the close box put back, the boxes that store on the
// release of Enter, the OKs that take every box as it is shown or refuse
// one that holds no number, leaving with the mouse, and the sign settings
// in the main settings file.

#include "ui/panel_canvas_fixture.h"

#include "canvas/sbuttontype.h"
#include "canvas/tcadbox.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "platform/ini_file.h"
#include "platform/input_probe.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/elevation_fitting_dialog.h"
#include "ui/dialogs/plan_fitting_dialog.h"
#include "ui/dialogs/sign_hook_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace dialogs_fittings_test {

namespace {

// The dialogs write straight into global records (RFirstData15, RFirstData5, BuzaiSettei), so this
// base resets them before and after a test; otherwise one test's sizes would be the next one's
// starting values. The derived fixtures build on its canvas, its scripted mouse position and its
// record comparison.
class FittingDialogs : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        model::ResetCommandSettings();
        model::ResetMainSettingsRecords();
        // HookSecond is static and outlives the dialog. A test that ended on the second hook would
        // otherwise open the next sign dialog on it, and kind 91 would come out as 92.
        ui::TFmtategu3::HookSecond = false;
        canvas.host.probe = &probe;
    }
    void TearDown() override
    {
        // The host keeps a bare pointer to a member of this fixture, so it is cleared here, before
        // that member is destroyed.
        canvas.host.probe = nullptr;
        model::ResetCommandSettings();
        model::ResetMainSettingsRecords();
    }
    // The fitting's records on the preview.
    static int previewFigures(ui::FittingPreviewDialog& d) { return d.Preview().MyDraw1->Fdata.Count(); }
    // The comparison is exact, doubles included, and covers just the fields listed. A field that a
    // dialog newly writes has to be added here, or a Cancel that fails to restore it goes
    // unnoticed.
    static bool sameRecord(const RFirstData15Record& a, const RFirstData15Record& b)
    {
        // Field by field through the members the dialogs write.
        return a.W == b.W && a.H == b.H && a.Gakuw == b.Gakuw && a.Maisu == b.Maisu
               && a.Waku_uw == b.Waku_uw && a.Waku_dw == b.Waku_dw && a.Waku_Lw == b.Waku_Lw
               && a.Mizukiri == b.Mizukiri && a.Gakukazu == b.Gakukazu && a.HHoudatew == b.HHoudatew
               && a.chiriHan == b.chiriHan && a.ZenW == b.ZenW && a.Hiraki == b.Hiraki
               && a.KamachiHan == b.KamachiHan && a.Kaiichi == b.Kaiichi && a.GHatch == b.GHatch
               && a.Kankikomado == b.Kankikomado && a.NakaSanHan == b.NakaSanHan
               && a.NakaSanH == b.NakaSanH && a.NakaSanW == b.NakaSanW && a.Mikomi == b.Mikomi
               && a.Waku_Hw == b.Waku_Hw && a.HG_w == b.HG_w && a.HG_H == b.HG_H
               && a.HG_Han == b.HG_Han && a.Hsen_typ == b.Hsen_typ && a.H_Hanten == b.H_Hanten
               && a.H_Oyako == b.H_Oyako && a.H_color1 == b.H_color1 && a.H_color2 == b.H_color2
               && a.WsunSoNa == b.WsunSoNa && a.H_Ley == b.H_Ley;
    }
    // Typing alone changes no record; it is the Enter that makes the box evaluate its text and the
    // dialog store the result.
    static void typeAndEnter(QComboBox* b, const QString& text)
    {
        type(b, text);
        enter(b);
    }

    platform::ScriptedInputProbe probe;
};

} // namespace

// The entry is the kind less the first kind of the dialog's own range. Kind 77 is entry 16 of the
// plan list (61 + 16) but lies outside the elevation range, so there entry 0 opens and the preview
// gets kind 51.
TEST_F(FittingDialogs, EachDialogOpensOnTheEntryOfTheCanvasKind)
{
    struct Case {
        uint8_t kind;
        int elevationEntry;
        // The first three are the visibility of tabs 0, 1 and 2 of PageControl1, the last that of
        // GroupBox4.
        bool opening, hatch, smallWindow, middleRail;
        int planEntry;
    };
    const Case cases[] = {
        {53, 2, true, false, false, true, 0},
        {0, 0, false, false, true, true, 0},
        {61, 0, false, false, true, true, 0},
        {52, 1, false, true, false, true, 0},
        {54, 3, false, false, false, false, 0},
        {77, 0, false, false, true, true, 16},
        {51, 0, false, false, true, true, 0},
        {90, 0, false, false, true, true, 0},
        {66, 0, false, false, true, true, 5},
        // Kinds of the ranges that have no entry open the first one.
        {57, 0, false, false, true, true, 0},
        {78, 0, false, false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // The kind has to be on the main canvas before the constructor runs, since the dialog
        // picks its entry while it is being built.
        box().SunPo.Buzaityp = c.kind;
        {
            // The block destroys the elevation dialog before the plan dialog opens, because both
            // work on the same global record and base point.
            ui::TFmtategu4 d(nullptr, box());
            EXPECT_EQ(d.ComboBox1->currentIndex(), c.elevationEntry);
            EXPECT_EQ(d.PageControl1->isTabVisible(0), c.opening);
            EXPECT_EQ(d.PageControl1->isTabVisible(1), c.hatch);
            EXPECT_EQ(d.PageControl1->isTabVisible(2), c.smallWindow);
            // The dialog is not shown here, so isVisible() would be false for all its children;
            // isHidden() tells whether the group itself was hidden.
            EXPECT_EQ(!d.GroupBox4->isHidden(), c.middleRail);
            EXPECT_EQ(d.Preview().SunPo.Buzaityp, 51 + c.elevationEntry);
            EXPECT_GT(previewFigures(d), 0) << "the preview is drawn at once";
            EXPECT_EQ(BuzaiSettei.BuzaiKiten, 4) << "the centre while the dialog is open";
        }
        ui::TFmtategu5 d(nullptr, box());
        EXPECT_EQ(d.ComboBox1->currentIndex(), c.planEntry);
        EXPECT_EQ(d.Preview().SunPo.Buzaityp, 61 + c.planEntry);
    }
}

TEST_F(FittingDialogs, TheElevationKindListShowsItsTabsAndTheMiddleRail)
{
    box().SunPo.Buzaityp = 51;
    ui::TFmtategu4 d(nullptr, box());
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // signal is sent by hand.
    auto choose = [&](int i) {
        d.ComboBox1->setCurrentIndex(i);
        emit d.ComboBox1->activated(i);
    };
    choose(3); // "上下窓"
    EXPECT_TRUE(d.GroupBox4->isHidden());
    EXPECT_TRUE(d.PageControl1->isHidden()) << "no tab for the sash window";
    // Entry 4 does not touch the group, so the result depends on the entry chosen before it. After
    // entry 3 the group is hidden and stays so; after entry 2 it would still be shown.
    choose(4); // "引き違い（３枚）"
    EXPECT_TRUE(d.GroupBox4->isHidden()) << "left as it was";
    choose(2);
    EXPECT_FALSE(d.GroupBox4->isHidden());
    EXPECT_TRUE(d.PageControl1->isTabVisible(0));
    EXPECT_EQ(d.Preview().SunPo.Buzaityp, 53);
    EXPECT_EQ(box().SunPo.Buzaityp, 51) << "the main canvas learns the kind at OK";
    // Entry 2 becomes kind 51 + 2 = 53 on the main canvas, together with the elevation dialog's
    // placement mode.
    d.OkClick();
    EXPECT_EQ(box().SunPo.Buzaityp, 53);
    EXPECT_EQ(box().FButonType, dtBuzaikotei2);
}

// Opening the dialog already writes to the record: with KamachiHan 0 or 1 the stored 70 is
// replaced by 40 and the boxes are disabled, while with 2 the 70 stays and the boxes can be
// edited.
TEST_F(FittingDialogs, TheRailsAreResetForTheStandardAndNone)
{
    struct Case {
        uint8_t kamachi;
        double rail;
        bool boxesEnabled;
    };
    for (const Case& c : {Case{0, 40, false}, Case{1, 40, false}, Case{2, 70, true}}) {
        SCOPED_TRACE(int(c.kamachi));
        model::ResetMainSettingsRecords();
        RFirstData15.KamachiHan = c.kamachi;
        // 70 differs from the standard 40, so a reset that did not happen shows up.
        RFirstData15.Waku_uw = RFirstData15.Waku_dw = RFirstData15.Waku_Lw = 70;
        ui::TFmtategu4 d(nullptr, box());
        EXPECT_EQ(RFirstData15.Waku_uw, c.rail);
        EXPECT_EQ(RFirstData15.Waku_Lw, c.rail);
        EXPECT_EQ(d.ComboCalc3->currentText(), QString::number(c.rail));
        EXPECT_EQ(d.ComboCalc4->isEnabled(), c.boxesEnabled);
    }
    // "下数値": Enter in one rail box stores all three boxes.
    ui::TFmtategu4 d(nullptr, box());
    // KamachiHan is still 2 from the last case, so the boxes are enabled. No Enter passes through
    // these two boxes, so text and Anser are set as a pair; the Enter in ComboCalc3 must then
    // carry 55 and 30 into the record along with its own 20.
    d.ComboCalc4->setEditText(QStringLiteral("55"));
    d.ComboCalc4->Anser = 55;
    d.ComboCalc5->setEditText(QStringLiteral("30"));
    d.ComboCalc5->Anser = 30;
    typeAndEnter(d.ComboCalc3, QStringLiteral("20"));
    EXPECT_EQ(RFirstData15.Waku_uw, 20);
    EXPECT_EQ(RFirstData15.Waku_dw, 55);
    EXPECT_EQ(RFirstData15.Waku_Lw, 30);
    // "基準値" gives 40 to all three again.
    d.RadioGroup3->button(1)->click();
    EXPECT_EQ(RFirstData15.Waku_dw, 40);
    EXPECT_EQ(RFirstData15.KamachiHan, 1);
}

// Both ways out must undo what was stored while the dialog was open, since the boxes and buttons
// write to the global record at once and not at OK.
TEST_F(FittingDialogs, CancelAndTheCloseBoxPutTheRecordAndTheBasePointBack)
{
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "ｷｬﾝｾﾙ");
        // 7 differs from the 4 that holds while a dialog is open, so a base point left behind is
        // noticed.
        BuzaiSettei.BuzaiKiten = 7;
        // Starting from a placement mode makes the change to dtNo on Cancel visible.
        box().FButonType = dtBuzaikotei;
        // Set again in each pass, because the plan dialog further down leaves 65 on the canvas.
        box().SunPo.Buzaityp = 61;
        // Copied before the constructor runs, as opening the dialog can itself change the rail
        // widths in the record.
        const RFirstData15Record before = RFirstData15;
        {
            ui::TFmtategu4 d(nullptr, box());
            typeAndEnter(d.ComboBCalc1, QStringLiteral("1200,900"));
            // Makes sure that the record really changed; without that, finding it unchanged after
            // Cancel would prove nothing.
            ASSERT_EQ(RFirstData15.W, 1200);
            d.CheckBox1->click();
            // The button's position is not the stored code: HirakiButtons[3] stores 6.
            d.HirakiButtons[3]->click();
            EXPECT_EQ(RFirstData15.Hiraki, 6);
            if (closeBox)
                d.close();
            else
                d.Button2->click();
            // Ok_Han is true after Cancel too, so it says that the dialog has ended, not that it
            // was accepted. The record and FButonType tell the two apart.
            EXPECT_TRUE(d.Ok_Han);
        }
        // Checked after the dialog is gone, so a change made while it is destroyed would be seen
        // as well.
        EXPECT_TRUE(sameRecord(RFirstData15, before));
        EXPECT_EQ(BuzaiSettei.BuzaiKiten, 7);
        EXPECT_EQ(box().FButonType, dtNo);

        // The first Cancel left dtNo, so a mode is set again for the plan dialog to clear.
        box().FButonType = dtBuzaikotei;
        {
            ui::TFmtategu5 d(nullptr, box());
            d.ComboBox1->setCurrentIndex(4);
            d.ComboBox1Change();
            typeAndEnter(d.ComboCalc2, QStringLiteral("120"));
            ASSERT_EQ(RFirstData15.Mikomi, 120);
            d.HsenGroup->button(3)->click();
            if (closeBox)
                d.close();
            else
                d.Button2->click();
        }
        EXPECT_TRUE(sameRecord(RFirstData15, before));
        EXPECT_EQ(BuzaiSettei.BuzaiKiten, 7);
        EXPECT_EQ(box().FButonType, dtNo);
        // Entry 4 is kind 61 + 4 = 65. The plan dialog writes the kind to the main canvas at the
        // moment of choice, where the elevation dialog waits for OK, and Cancel does not take it
        // back.
        EXPECT_EQ(box().SunPo.Buzaityp, 65) << "the plan kind chosen stays on the main canvas";
    }
}

TEST_F(FittingDialogs, ThePlanKindsSetTheirDepthCasingAndPaneCount)
{
    box().SunPo.Buzaityp = 61;
    ui::TFmtategu5 d(nullptr, box());
    auto choose = [&](int i) {
        d.ComboBox1->setCurrentIndex(i);
        d.ComboBox1Change();
    };
    // This entry brings a depth and a casing of its own: depth 20, casing 25 by 60 and the casing
    // switched on, in the record and in the controls alike.
    choose(16); // "1枚引き<木製>"
    EXPECT_EQ(RFirstData15.Mikomi, 20);
    EXPECT_EQ(d.ComboCalc2->currentText(), QStringLiteral("20"));
    EXPECT_EQ(RFirstData15.HG_w, 25);
    EXPECT_EQ(RFirstData15.HG_H, 60);
    EXPECT_EQ(d.ComboBCalc1->currentText(), QStringLiteral("25,60"));
    EXPECT_TRUE(d.CheckBox2->isChecked());
    EXPECT_TRUE(RFirstData15.HG_Han);
    EXPECT_EQ(box().SunPo.Buzaityp, 77);
    EXPECT_EQ(d.Preview().SunPo.Buzaityp, 77);

    // This entry sets just the depth. The casing that entry 16 switched on therefore remains, and
    // the figure count at the end of the test relies on it.
    choose(0); // "引違い<ｱﾙﾐｻｯｼｭ>"
    EXPECT_EQ(RFirstData15.Mikomi, 70);
    EXPECT_EQ(RFirstData15.HG_H, 60) << "the casing is left";

    choose(1); // "引違い<木製>": one unit only
    // Button 2 stands for three units, yet with this entry the choice is turned back at once:
    // Maisu becomes 1 and button 0 is pressed again.
    d.RadioGroup1->button(2)->click();
    EXPECT_EQ(RFirstData15.Maisu, 1);
    EXPECT_EQ(d.RadioGroup1->checkedId(), 0);
    choose(0);
    d.RadioGroup1->button(2)->click();
    EXPECT_EQ(RFirstData15.Maisu, 3);
    // One unit draws 22 figures, as the preview test below shows. Here the sum is 66 - 2 + 6 = 70.
    EXPECT_EQ(previewFigures(d), 22 * 3 - 2 + 6) << "three units and their casing";
}

TEST_F(FittingDialogs, ATypedValueIsStoredOnTheReleaseOfEnterAfterItWasEvaluated)
{
    {
        // With Gakukazu 3 the casing is drawn and its box is enabled, so going from 30 to 25 must
        // move lines in the preview.
        RFirstData15.Gakukazu = 3;
        RFirstData15.Gakuw = 30;
        ui::TFmtategu4 d(nullptr, box());
        // A copy is needed because the preview's own list is drawn anew when the value is stored.
        const std::vector<Rdata> before(d.Preview().MyDraw1->Fdata.begin(),
                                        d.Preview().MyDraw1->Fdata.end());
        type(d.ComboCalc1, QStringLiteral("20+5"));
        EXPECT_EQ(RFirstData15.Gakuw, 30) << "typing alone stores nothing";
        enter(d.ComboCalc1);
        EXPECT_EQ(d.ComboCalc1->currentText(), QStringLiteral("25"));
        EXPECT_EQ(RFirstData15.Gakuw, 25);
        // The number of figures must not change, and the loop below indexes both lists by it; a
        // mismatch has to stop the test here.
        ASSERT_EQ(d.Preview().MyDraw1->Fdata.Count(), static_cast<int32_t>(before.size()));
        // Lines away from the casing may stay where they were, so one moved start point is enough.
        bool moved = false;
        for (size_t i = 0; i < before.size(); ++i)
            moved = moved || d.Preview().MyDraw1->Fdata[i].x1 != before[i].x1
                    || d.Preview().MyDraw1->Fdata[i].y1 != before[i].y1;
        EXPECT_TRUE(moved) << "the preview was drawn again with the thinner casing";
        // "2.5" in the middle-rail height, then "900" typed over it and OK
        // without Enter: the height shown is the height taken.
        typeAndEnter(d.ComboCalc8, QStringLiteral("2.5"));
        EXPECT_EQ(RFirstData15.NakaSanH, 2.5);
        type(d.ComboCalc8, QStringLiteral("900"));
        EXPECT_EQ(RFirstData15.NakaSanH, 2.5) << "typing alone stores nothing";
        d.OkClick();
        EXPECT_EQ(RFirstData15.NakaSanH, 900);
    }
    ui::TFmtategu5 d(nullptr, box());
    // The formula is evaluated before it is stored: 30+5 gives 35, and 900*2 in the width box
    // gives 1800.
    typeAndEnter(d.ComboCalc3, QStringLiteral("30+5"));
    EXPECT_EQ(RFirstData15.Waku_Hw, 35);
    typeAndEnter(d.ComboCalc1, QStringLiteral("900*2"));
    EXPECT_EQ(RFirstData15.W, 1800);
    // The width box's repeated Enter switches it by 1000.
    enter(d.ComboCalc1);
    EXPECT_EQ(RFirstData15.W, 1800000);
    // OK takes it as shown, not switched once more.
    ASSERT_EQ(d.ComboCalc1->currentText(), QStringLiteral("1800000"));
    d.OkClick();
    EXPECT_EQ(RFirstData15.W, 1800000);
    EXPECT_EQ(box().FButonType, dtBuzaikotei);
}

// The kind 61 preview has 22 figures, and HsenGroup button 3 adds 6, which makes 28. These counts
// are how the test tells whether a control redrew the preview.
TEST_F(FittingDialogs, ThePreviewFollowsTheControlsButNotTheLayer)
{
    box().SunPo.Buzaityp = 61;
    ui::TFmtategu5 d(nullptr, box());
    EXPECT_EQ(previewFigures(d), 22);
    d.HsenGroup->button(3)->click();
    EXPECT_EQ(RFirstData15.Hsen_typ, 3);
    EXPECT_EQ(previewFigures(d), 22 + 6);
    // Emptying the preview makes a redraw visible: if the layer list drew anything, the count
    // would no longer be 0.
    d.Preview().DataAllclear();
    d.ComboBox4->setCurrentIndex(5);
    emit d.ComboBox4->activated(5);
    EXPECT_EQ(RFirstData15.H_Ley, 5);
    EXPECT_EQ(previewFigures(d), 0) << "the layer list draws no preview";
    // List index 6 is stored as colour 7, one more than the index. The change also draws the
    // preview again, so the 28 figures are back.
    d.MColorBox1->setCurrentIndex(6);
    d.MColorBox1->Change();
    EXPECT_EQ(RFirstData15.H_color1, 7);
    EXPECT_EQ(previewFigures(d), 28);
    d.OkClick();
    EXPECT_EQ(box().FButonType, dtBuzaikotei);
    EXPECT_EQ(box().SunPo.Buzaityp, 61);
}

// The last four pixels inside the right and bottom edges count as outside. With a frame from 100
// and 400 wide, the first pixel beyond is 500: dx -5 gives 495, which keeps the dialog open, and
// dx -4 gives 496, which acts as OK.
TEST_F(FittingDialogs, LeavingWithTheMouseActsAsOkOutsideTheInnerFrame)
{
    struct Case {
        const char* where;
        int dx, dy; // from the frame's right and bottom edges (first pixel beyond)
        bool ok;
    };
    const Case cases[] = {
        {"well inside", -40, -40, false},
        {"5 pixels from the right", -5, -40, false},
        {"4 pixels from the right", -4, -40, true},
        {"4 pixels from the bottom", -40, -4, true},
        {"outside", 20, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        BuzaiSettei.BuzaiKiten = 2;
        box().FButonType = dtNo;
        ui::TFmtategu4 d(nullptr, box());
        d.show();
        // The frame's geometry is dependable only once the window system has put the window up.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        const QRect f = d.frameGeometry();
        // left + width is used because QRect::right() is one pixel less, and the offsets in the
        // table count from the first pixel beyond the frame.
        probe.setCursorPos({f.left() + f.width() + c.dx, f.top() + f.height() + c.dy});
        // A leave event carries no position, so the dialog has to ask for the cursor, and the
        // probe answers with the point set above.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&d, &leave);
        EXPECT_EQ(d.Ok_Han, c.ok);
        EXPECT_EQ(box().FButonType, c.ok ? dtBuzaikotei2 : dtNo);
        // OK gives back the base point as Cancel does, so the 4 used while the dialog is open does
        // not stay behind.
        if (c.ok) {
            EXPECT_EQ(BuzaiSettei.BuzaiKiten, 2);
        }
        // Cancel comes after the checks because it sets Ok_Han and dtNo itself and would hide what
        // leaving did.
        d.Button2->click();
    }
}

namespace {

// A value box of a fitting dialog, the text typed into it without Enter and
// the field or fields of the fitting record OK takes from it.
template <class Dialog>
struct BoxRow {
    // A blank in the caption is significant: oneRowEach() skips such rows. A caption with a blank
    // on a box's main row would take that box out of the refusal tests.
    const char* caption;
    // A function and not a pointer to a box, because each pass builds a new dialog and the box
    // must be found in that one.
    QComboBox* (*box)(Dialog&);
    const char* typed;
    // A pointer to member, so that the same row can read the field from the global record and
    // write it into an expected copy.
    double RFirstData15Record::*field;
    double value;
    // Null for a box with one value; secondValue is read just when this is set.
    double RFirstData15Record::*second = nullptr; // a pair box's height
    double secondValue = 0;
};

using PlanRow = BoxRow<ui::TFmtategu5>;
using ElevationRow = BoxRow<ui::TFmtategu4>;
using R = RFirstData15Record;

// Every value box of the plan dialog, a formula and the zero rules among them.
const PlanRow kPlanRows[] = {
    {"建具巾", [](ui::TFmtategu5& d) -> QComboBox* { return d.ComboCalc1; }, "900+300", &R::W, 1200},
    {"見込", [](ui::TFmtategu5& d) -> QComboBox* { return d.ComboCalc2; }, "100", &R::Mikomi, 100},
    {"枠巾", [](ui::TFmtategu5& d) -> QComboBox* { return d.ComboCalc3; }, "30*2", &R::Waku_Hw, 60},
    {"額WH", [](ui::TFmtategu5& d) -> QComboBox* { return d.ComboBCalc1; }, "30,2*40", &R::HG_w, 30,
     &R::HG_H, 80},
    {"方立巾", [](ui::TFmtategu5& d) -> QComboBox* { return d.ComboCalc4; }, "125", &R::HHoudatew, 125},
    {"両開き", [](ui::TFmtategu5& d) -> QComboBox* { return d.ComboCalc6; }, "450", &R::Kaiichi, 450},
    // The boxes' own rules: 0 refused where the box refuses it, kept where
    // it is allowed; one value for both halves of a pair.
    {"見込 0", [](ui::TFmtategu5& d) -> QComboBox* { return d.ComboCalc2; }, "0", &R::Mikomi, 1},
    {"枠巾 0", [](ui::TFmtategu5& d) -> QComboBox* { return d.ComboCalc3; }, "0", &R::Waku_Hw, 0},
    {"額WH 35", [](ui::TFmtategu5& d) -> QComboBox* { return d.ComboBCalc1; }, "35", &R::HG_w, 35,
     &R::HG_H, 35},
};

// Every value box of the elevation dialog, opened on "両開き" with a casing,
// two units and rails of their own, so that every box is in use.
const ElevationRow kElevationRows[] = {
    {"WXH", [](ui::TFmtategu4& d) -> QComboBox* { return d.ComboBCalc1; }, "1200,900", &R::W, 1200,
     &R::H, 900},
    {"額縁厚", [](ui::TFmtategu4& d) -> QComboBox* { return d.ComboCalc1; }, "30", &R::Gakuw, 30},
    {"方立W", [](ui::TFmtategu4& d) -> QComboBox* { return d.ComboCalc2; }, "100", &R::HHoudatew, 100},
    {"上", [](ui::TFmtategu4& d) -> QComboBox* { return d.ComboCalc3; }, "20", &R::Waku_uw, 20},
    {"下", [](ui::TFmtategu4& d) -> QComboBox* { return d.ComboCalc4; }, "50+50", &R::Waku_dw, 100},
    {"左右", [](ui::TFmtategu4& d) -> QComboBox* { return d.ComboCalc5; }, "30", &R::Waku_Lw, 30},
    {"左からの距離", [](ui::TFmtategu4& d) -> QComboBox* { return d.ComboCalc7; }, "300", &R::Kaiichi,
     300},
    {"下端からの距離", [](ui::TFmtategu4& d) -> QComboBox* { return d.ComboCalc8; }, "900",
     &R::NakaSanH, 900},
    {"中桟巾", [](ui::TFmtategu4& d) -> QComboBox* { return d.ComboCalc9; }, "100", &R::NakaSanW, 100},
    {"WXH 0", [](ui::TFmtategu4& d) -> QComboBox* { return d.ComboBCalc1; }, "0,900", &R::W, 1, &R::H,
     900},
};

} // namespace

// Opens the dialogs in a state where every box in the tables is enabled, and holds the two checks
// that both dialogs share: a good text without Enter is taken at OK, and a bad one stops OK before
// anything is stored.
class FittingBoxesAtOk : public FittingDialogs {
protected:
    void SetUp() override
    {
        FittingDialogs::SetUp();
        box().SunPo.Buzaityp = 53; // "両開き": the opening position and the middle rail
        // These values enable the boxes and have to be in the record before a dialog opens: a
        // casing, a second unit for the mullion box, and rails of their own.
        RFirstData15.Gakukazu = 3;
        RFirstData15.Maisu = 2;
        // With 0 or 1 here, opening would write 40 into the three rail widths and disable their
        // boxes, and the comparisons with the earlier record would fail.
        RFirstData15.KamachiHan = 2;
    }
    // The record `before` with the values of `rows` in their fields.
    template <class Row>
    static RFirstData15Record withRows(RFirstData15Record record, const std::vector<const Row*>& rows)
    {
        for (const Row* r : rows) {
            record.*(r->field) = r->value;
            if (r->second)
                record.*(r->second) = r->secondValue;
        }
        return record;
    }
    // A text put into a box as a paste puts it, past the box's key filter.
    static void paste(QComboBox* b, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        // Selecting the whole text first makes the paste replace it instead of adding to it.
        b->lineEdit()->selectAll();
        b->lineEdit()->paste();
    }
    // Focus may be reported on the combo box or on the line edit inside it, so both count.
    static bool hasFocus(QWidget& d, QComboBox* b) { return d.focusWidget() == b || d.focusWidget() == b->lineEdit(); }

    // One row per box, in the dialog's order: the rows of the boxes' own
    // rules, captioned with their case after a blank, left out.
    template <class Row, size_t N>
    static std::vector<const Row*> oneRowEach(const Row (&rows)[N])
    {
        // The pointers refer to the constant tables above, which outlive the returned vector.
        std::vector<const Row*> each;
        for (const Row& r : rows)
            if (std::strchr(r.caption, ' ') == nullptr)
                each.push_back(&r);
        return each;
    }

    // A text typed into one box and OK, with no Enter: the dialog takes it,
    // as shown, into its field and closes into the placement mode.
    template <class Dialog, class Row, size_t N>
    void typedAndOk(const Row (&rows)[N], QPushButton* Dialog::*ok, Sbuttontype mode)
    {
        // Each row gets a new dialog and the original record, so a value from one row cannot make
        // the next one pass.
        for (const Row& r : rows) {
            SCOPED_TRACE(r.caption);
            const RFirstData15Record before = RFirstData15;
            box().FButonType = dtNo;
            {
                Dialog d(nullptr, box());
                d.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
                type(r.box(d), QString::fromUtf8(r.typed));
                // For the text "30*2", Waku_Hw still has its old value here and becomes 60 at the
                // click.
                EXPECT_EQ(RFirstData15.*(r.field), before.*(r.field)) << "typing alone stores nothing";
                (d.*ok)->click();
                EXPECT_TRUE(d.Ok_Han);
                EXPECT_FALSE(d.isVisible());
                EXPECT_EQ(box().FButonType, mode);
            }
            // OK reads the other boxes too, so the whole record is compared: they must give back
            // the values they were filled with, and just this row's fields may differ. A typed
            // depth of 0 is expected as 1, while a frame width of 0 stays 0.
            EXPECT_TRUE(sameRecord(RFirstData15, withRows(before, std::vector<const Row*>{&r})));
            EXPECT_EQ(RFirstData15.*(r.field), r.value);
            if (r.second) {
                EXPECT_EQ(RFirstData15.*(r.second), r.secondValue);
            }
            // Puts the record back for the next row, as OK has stored into the global one.
            RFirstData15 = before;
        }
    }

    // Good values typed into every box and a bad text into one: OK tells
    // the box's message, puts the focus on the box and stores nothing; the
    // text corrected, OK takes every box.
    template <class Dialog, class Row, size_t N>
    void badTextRefused(const Row (&rows)[N], QPushButton* Dialog::*ok)
    {
        // The two texts fail in different ways: "5+" consists of keys the box accepts but is an
        // unfinished formula, while the letters of "abc" are stopped by the key filter and can
        // arrive just by pasting.
        struct Bad {
            const char* text;
            bool pasted;
            QString message;
        };
        const Bad bads[] = {
            {"5+", false, QStringLiteral("計算式が正しくありません")},
            {"abc", true, QStringLiteral("'abc' は数値ではありません。")},
        };
        const std::vector<const Row*> each = oneRowEach(rows);
        // Each box takes its turn as the bad one, with both texts, so a box that OK forgets to
        // check is found by its caption.
        for (const Row* wrong : each)
            for (const Bad& bad : bads) {
                SCOPED_TRACE(std::string(wrong->caption) + " \"" + bad.text + "\"");
                const RFirstData15Record before = RFirstData15;
                box().FButonType = dtNo;
                // Collects the message boxes, so their number and text can be checked after the
                // click.
                platform::MessageBoxRecorder boxes;
                Dialog d(nullptr, box());
                d.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
                // The other boxes get good new values first. If OK stored box by box while
                // checking, those ahead of the bad one would already be in the record.
                for (const Row* r : each)
                    type(r->box(d), QString::fromUtf8(r->typed));
                QComboBox* b = wrong->box(d);
                if (bad.pasted)
                    paste(b, QString::fromUtf8(bad.text));
                else
                    type(b, QString::fromUtf8(bad.text));
                // Confirms that the bad text really reached the box; if the key filter had changed
                // it, the refusal below would be testing something else.
                ASSERT_EQ(b->currentText(), QString::fromUtf8(bad.text));
                (d.*ok)->click();
                // Must hold before the first entry is read on the next line.
                ASSERT_EQ(boxes.boxes().size(), 1u);
                EXPECT_EQ(boxes.boxes()[0].text, bad.message);
                EXPECT_TRUE(d.isVisible()) << "the dialog stays";
                EXPECT_FALSE(d.Ok_Han);
                EXPECT_EQ(box().FButonType, dtNo);
                EXPECT_TRUE(sameRecord(RFirstData15, before)) << "nothing stored";
                EXPECT_TRUE(hasFocus(d, b)) << "the focus on the box to correct";
                EXPECT_EQ(b->currentText(), QString::fromUtf8(bad.text)) << "the text kept to correct";

                // Just the refused box is typed again. The others must still show their typed
                // values, so that this OK stores all of them at once.
                type(b, QString::fromUtf8(wrong->typed));
                (d.*ok)->click();
                // Still the one message from the first click, so the corrected text raised no
                // other.
                EXPECT_EQ(boxes.boxes().size(), 1u);
                EXPECT_TRUE(d.Ok_Han);
                EXPECT_FALSE(d.isVisible());
                EXPECT_TRUE(sameRecord(RFirstData15, withRows(before, each))) << "every box taken";
                RFirstData15 = before;
            }
    }
};

TEST_F(FittingBoxesAtOk, ThePlanDialogTakesEveryBoxAsShown)
{
    typedAndOk(kPlanRows, &ui::TFmtategu5::Button1, dtBuzaikotei);
}

TEST_F(FittingBoxesAtOk, TheElevationDialogTakesEveryBoxAsShown)
{
    // The elevation dialog has its OK on Button3 and goes into dtBuzaikotei2, where the plan
    // dialog uses Button1 and dtBuzaikotei.
    typedAndOk(kElevationRows, &ui::TFmtategu4::Button3, dtBuzaikotei2);
}

TEST_F(FittingBoxesAtOk, ThePlanDialogRefusesABadBoxAndStoresNothing)
{
    badTextRefused(kPlanRows, &ui::TFmtategu5::Button1);
}

TEST_F(FittingBoxesAtOk, TheElevationDialogRefusesABadBoxAndStoresNothing)
{
    badTextRefused(kElevationRows, &ui::TFmtategu4::Button3);
}

// Leaving goes through the same checks as the OK button, so a bad text keeps the dialog open even
// when the mouse has left it.
TEST_F(FittingBoxesAtOk, LeavingWithTheMouseTakesTheBoxesAsOkDoes)
{
    platform::MessageBoxRecorder boxes;
    ui::TFmtategu5 d(nullptr, box());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    type(d.ComboCalc2, QStringLiteral("5+"));
    // MouseLeft() is given the position directly, so no leave event and no probe are needed. Ten
    // pixels past the corner is clear of the frame on both sides.
    d.MouseLeft(d.frameGeometry().bottomRight() + QPoint(10, 10));
    EXPECT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(d.isVisible());
    type(d.ComboCalc2, QStringLiteral("120"));
    // The second leave finds a text that can be read, which shows that a refusal does not switch
    // the leaving off.
    d.MouseLeft(d.frameGeometry().bottomRight() + QPoint(10, 10));
    EXPECT_TRUE(d.Ok_Han);
    EXPECT_EQ(RFirstData15.Mikomi, 120);
}

TEST_F(FittingBoxesAtOk, ABoxTheUserCannotReachIsNotRead)
{
    // No casing (its box disabled), one unit (the mullion box disabled),
    // the standard rails (their boxes disabled) and the sash window (no
    // opening position, no middle rail): what those boxes hold is left.
    RFirstData15.Gakukazu = 0;
    RFirstData15.Maisu = 1;
    RFirstData15.KamachiHan = 1;
    box().SunPo.Buzaityp = 54;
    platform::MessageBoxRecorder boxes;
    ui::TFmtategu4 d(nullptr, box());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // "5+" would be refused with a message if OK read the box, so the absence of a message proves
    // that it was passed over. The text is set directly because a disabled box takes no keys.
    for (QComboBox* b : {static_cast<QComboBox*>(d.ComboCalc1), static_cast<QComboBox*>(d.ComboCalc2),
                         static_cast<QComboBox*>(d.ComboCalc3), static_cast<QComboBox*>(d.ComboCalc7),
                         static_cast<QComboBox*>(d.ComboCalc8), static_cast<QComboBox*>(d.ComboCalc9)})
        b->setEditText(QStringLiteral("5+"));
    type(d.ComboBCalc1, QStringLiteral("800,1800"));
    // Copied after the dialog has opened, since opening with the standard rails has already
    // written their widths.
    const RFirstData15Record before = RFirstData15;
    d.Button3->click();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_TRUE(d.Ok_Han);
    // Just the size box could be reached, so W 800 and H 1800 are the sole differences expected.
    RFirstData15Record want = before;
    want.W = 800;
    want.H = 1800;
    EXPECT_TRUE(sameRecord(RFirstData15, want));
}

// Moves the program folder to a temporary directory, so the settings file these tests read and
// write is their own. The dialog's third argument says whether that folder may be written, and
// with false the file is not read either.
class SignDialog : public FittingDialogs {
protected:
    void SetUp() override
    {
        FittingDialogs::SetUp();
        folder = std::make_unique<platform::ProgramFolderOverride>(dir.path());
    }
    void TearDown() override
    {
        // The override ends before the base is taken down, in the reverse order of SetUp().
        folder.reset();
        FittingDialogs::TearDown();
    }
    // Follows the override, so it names the test's own file just while `folder` is held.
    QString iniPath() const { return platform::ProgramFileWithExtension(QStringLiteral(".ini")); }

    // Declared before `folder` so that it is destroyed after it: the directory must exist as long
    // as the override points to it.
    QTemporaryDir dir;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
};

TEST_F(SignDialog, TheStoredTypeAndCornersPressTheirButtons)
{
    struct Case {
        uint8_t type;
        const char16_t* pressed;
    };
    // The stored code is not the button's position: 3 presses "⑤" and 4 presses "④". An unknown
    // code such as 9 falls back to the first button.
    for (const Case& c : {Case{5, u"Ａ"}, Case{4, u"④"}, Case{3, u"⑤"}, Case{0, u"①"}, Case{9, u"①"}}) {
        RFirstData5.Fugo_Type = c.type;
        ui::TFmtategu3 d(nullptr, box(), false);
        // With no button pressed, the next line would go through a null pointer.
        ASSERT_NE(d.TypeGroup->checkedButton(), nullptr);
        EXPECT_EQ(d.TypeGroup->checkedButton()->text(), QString::fromUtf16(c.pressed)) << int(c.type);
    }
    RFirstData5.Fugo_Type = 0;
    struct Corners {
        uint8_t stored;
        int entry;
    };
    // Stored 3 gives entry 1 and stored 9 gives entry 7, two less in both cases. The values 1, 2
    // and 10 open the first entry.
    for (const Corners& c : {Corners{1, 0}, Corners{2, 0}, Corners{10, 0}, Corners{3, 1}, Corners{9, 7}}) {
        RFirstData5.Fugo_Takaku = c.stored;
        ui::TFmtategu3 d(nullptr, box(), false);
        EXPECT_EQ(d.ComboBox3->currentIndex(), c.entry) << int(c.stored);
    }
    ui::TFmtategu3 d(nullptr, box(), false);
    // The way back: entry 7 is stored as 9, and the fifth type button as 3.
    d.ComboBox3->setCurrentIndex(7); // "4(45°)"
    d.TypeButtons[4]->click();        // "⑤"
    d.SignOkClick();
    EXPECT_EQ(RFirstData5.Fugo_Takaku, 9);
    EXPECT_EQ(RFirstData5.Fugo_Type, 3);
    EXPECT_EQ(box().SunPo.Buzaityp, 90);
    EXPECT_TRUE(d.OK_Han);
}

TEST_F(SignDialog, GridLineModeLeavesTypesTwoThreeAndSixAndTextA)
{
    // Type 0 is "①", which grid line mode does not offer, so the dialog has to move the choice to
    // "③" by itself.
    RFirstData5.Fugo_Type = 0;
    ui::TFmtategu3 d(nullptr, box(), false);
    // The flag and the hidden tab are set after the constructor and before the window is shown.
    d.renfu_Han = true;
    d.PageControl1->setTabVisible(1, false);
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    // Waits until the window is active, so that what the dialog does on showing and activation has
    // been done before the checks.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(d.TypeGroup->checkedButton(), d.TypeButtons[2]) << "③";
    for (size_t i : {size_t(0), size_t(3), size_t(4)})
        EXPECT_FALSE(d.TypeButtons[i]->isEnabled()) << i;
    for (size_t i : {size_t(1), size_t(2), size_t(5)})
        EXPECT_TRUE(d.TypeButtons[i]->isEnabled()) << i;
    EXPECT_FALSE(d.LabelB->isEnabled());
    EXPECT_FALSE(d.ComboBox2->isEnabled());
    EXPECT_FALSE(d.LabelC->isEnabled());
    EXPECT_FALSE(d.ComboBox5->isEnabled());
    EXPECT_TRUE(d.ComboBox1->isEnabled());
    d.reject();
}

// Writing and reading are not mirror images. Writing drops empty lines and ends each entry with a
// semicolon. Reading trims the entries, keeps an empty one in the middle, ignores the blank rest
// after the last semicolon and accepts a last entry without one.
TEST_F(SignDialog, RegisteredListsAreSavedAndReadInTheSemicolonFormat)
{
    struct Case {
        QStringList lines;
        const char* value;
    };
    const Case cases[] = {
        {{"AW", "", "SD"}, "AW;SD;"},
        {{"AW", "AD", "SD"}, "AW;AD;SD;"},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::SignListValue(c.lines), QString::fromUtf8(c.value));
    EXPECT_EQ(ui::SignListLines(QStringLiteral(" AW ; AD;;SD; ")),
              (QStringList{"AW", "AD", "", "SD"}));
    EXPECT_EQ(ui::SignListLines(QStringLiteral("AW;SD")), (QStringList{"AW", "SD"}));

    {
        platform::IniFile ini(iniPath());
        ini.writeString(QStringLiteral("TateFugo"), QStringLiteral("A_mei"), QStringLiteral(" AW ; AD;;SD; "));
        ini.writeString(QStringLiteral("TateFugo"), QStringLiteral("BD_mei"), QStringLiteral("10,8;12,12;"));
        // A key of another section, to show that registering leaves the rest of the file alone.
        ini.writeString(QStringLiteral("Other"), QStringLiteral("Key"), QStringLiteral("kept"));
        ASSERT_TRUE(ini.updateFile());
    }
    ui::TFmtategu3 d(nullptr, box(), true);
    // The memo keeps the empty line of the file, while the drop-down list leaves it out: four
    // lines here, three entries below.
    EXPECT_EQ(d.Memos[0]->toPlainText(), QStringLiteral("AW\nAD\n\nSD"));
    ASSERT_EQ(d.ComboBox1->count(), 3);
    EXPECT_EQ(d.ComboBox1->itemText(2), QStringLiteral("SD"));
    EXPECT_EQ(d.ComboBox1->currentText(), QStringLiteral("AW")) << "no text stored: the first entry";
    EXPECT_EQ(d.ComboBCalc1->count(), 2) << "only the registered sizes";
    // This list keeps its five sizes and adds the two registered ones, 5 + 2 = 7, so index 5 is
    // the first registered size.
    ASSERT_EQ(d.ComboBCalc2->count(), 7);
    EXPECT_EQ(d.ComboBCalc2->itemText(0), QStringLiteral("2,2"));
    EXPECT_EQ(d.ComboBCalc2->itemText(5), QStringLiteral("10,8"));
    // With the file in use a missing key gives 1. A dialog opened without it leaves the record's
    // 2, as the last OK test shows.
    EXPECT_EQ(RFirstData5.Fugo_L1, 1) << "missing key: its default";

    // Turning to the registration page is what sets Toroku_Han.
    d.PageControl1->setCurrentWidget(d.TabSheet3);
    EXPECT_TRUE(d.Toroku_Han);
    d.Memos[1]->setPlainText(QStringLiteral("AW\n\nSD"));
    d.show();
    d.Button5->click();
    EXPECT_TRUE(d.isVisible()) << "registering does not close";
    EXPECT_FALSE(d.OK_Han);
    // Opened after the click, so it reads what was really written to the disk.
    const platform::IniFile ini(iniPath());
    EXPECT_EQ(ini.readString(QStringLiteral("TateFugo"), QStringLiteral("B_mei")), QStringLiteral("AW;SD;"));
    // The A list was not edited, yet it is written again, trimmed and without its empty entry.
    EXPECT_EQ(ini.readString(QStringLiteral("TateFugo"), QStringLiteral("A_mei")), QStringLiteral("AW;AD;SD;"));
    EXPECT_EQ(ini.readString(QStringLiteral("TateFugo"), QStringLiteral("T_type")), QStringLiteral("0"));
    EXPECT_EQ(ini.readString(QStringLiteral("Other"), QStringLiteral("Key")), QStringLiteral("kept"));
}

TEST_F(SignDialog, TheSettingsFileIsUsedOnlyWhenTheFolderMayBeWritten)
{
    {
        platform::IniFile ini(iniPath());
        ini.writeString(QStringLiteral("TateFugo"), QStringLiteral("T_type"), QStringLiteral("4"));
        ini.writeString(QStringLiteral("TateFugo"), QStringLiteral("A_mei"), QStringLiteral("X;"));
        ASSERT_TRUE(ini.updateFile());
    }
    {
        ui::TFmtategu3 d(nullptr, box(), false);
        // The file holds an entry for this list and type 4. An empty list and type 0 show that it
        // was not read.
        EXPECT_EQ(d.ComboBox1->count(), 0);
        EXPECT_EQ(RFirstData5.Fugo_Type, 0);
        // Type 1 differs from the 4 in the file, so an OK that wrote would be noticed.
        d.TypeButtons[1]->click();
        d.SignOkClick();
    }
    const platform::IniFile kept(iniPath());
    EXPECT_EQ(kept.readString(QStringLiteral("TateFugo"), QStringLiteral("T_type")), QStringLiteral("4"))
        << "not written without a writable folder";
    {
        ui::TFmtategu3 d(nullptr, box(), true);
        // The record holds 1 from the dialog before, so the 4 shows that the file takes precedence
        // on opening.
        EXPECT_EQ(RFirstData5.Fugo_Type, 4);
        d.TypeButtons[1]->click();
        typeAndEnter(d.ComboBCalc1, QStringLiteral("10,6"));
        d.SignOkClick();
    }
    const platform::IniFile written(iniPath());
    EXPECT_EQ(written.readString(QStringLiteral("TateFugo"), QStringLiteral("T_type")), QStringLiteral("1"));
    EXPECT_EQ(written.readString(QStringLiteral("TateFugo"), QStringLiteral("T_haba")), QStringLiteral("10"));
    EXPECT_EQ(written.readString(QStringLiteral("TateFugo"), QStringLiteral("T_Takasa")), QStringLiteral("6"));
    // OK writes the chosen type and size; the registered list keeps its content.
    EXPECT_EQ(written.readString(QStringLiteral("TateFugo"), QStringLiteral("A_mei")), QStringLiteral("X;"));
}

TEST_F(SignDialog, EnterEvaluatesTheBoxThenMovesTheFocus)
{
    ui::TFmtategu3 d(nullptr, box(), false);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.ComboBCalc1->setFocus();
    // Remembers the widget that really has the focus, combo box or line edit, for the comparison
    // after Enter.
    QWidget* const focused = d.focusWidget();
    ASSERT_TRUE(focused == d.ComboBCalc1 || focused == d.ComboBCalc1->lineEdit());
    // The two halves are evaluated separately: 10+2 gives 12, and 8 stays as it is.
    type(d.ComboBCalc1, QStringLiteral("10+2,8"));
    enter(d.ComboBCalc1);
    EXPECT_EQ(d.ComboBCalc1->currentText(), QStringLiteral("12,8"));
    EXPECT_EQ(RFirstData5.Fugo_Haba, 12) << "the size box stores at once";
    EXPECT_NE(d.focusWidget(), focused) << "the focus went on";
    d.reject();
    // Unlike the door and window dialogs, this one does not put its record back on Cancel.
    EXPECT_EQ(RFirstData5.Fugo_Haba, 12) << "Cancel keeps the size";
}

// The kind is 91, plus 1 for the second hook and plus 2 for the reversed one, so both together
// give 94.
TEST_F(SignDialog, TheHookOkTakesItsSizesAndKind)
{
    struct Case {
        const char* radius;
        const char* length;
        bool second, reversed;
        double sb, sh;
        uint8_t kind;
    };
    const Case cases[] = {
        {"100", "400", false, false, 100, 400, 91},
        {"2*45", "300+40", true, false, 90, 340, 92},
        {"60", "200", false, true, 60, 200, 93},
        {"60", "200", true, true, 60, 200, 94},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        ui::TFmtategu3 d(nullptr, box(), false);
        (c.second ? d.SpeedButton6 : d.SpeedButton5)->click();
        // The texts are set without Enter, so HookOkClick() has to evaluate them itself: "2*45"
        // becomes 90 and "300+40" becomes 340.
        d.ComboCalc1->setEditText(QString::fromUtf8(c.radius));
        d.ComboCalc2->setEditText(QString::fromUtf8(c.length));
        d.CheckBox1->setChecked(c.reversed);
        d.HookOkClick();
        EXPECT_TRUE(d.OK_Han);
        EXPECT_EQ(box().SunPo.SB, c.sb);
        EXPECT_EQ(box().SunPo.SH, c.sh);
        EXPECT_EQ(box().SunPo.Buzaityp, c.kind);
    }
    // Before any size is set the boxes keep their own sizes.
    box().SunPo.SB = box().SunPo.SH = 0;
    {
        ui::TFmtategu3 fresh(nullptr, box(), false);
        EXPECT_EQ(fresh.ComboCalc1->currentText(), QStringLiteral("88"));
        EXPECT_EQ(fresh.ComboCalc2->currentText(), QStringLiteral("330"));
    }
    // The sizes were cleared for the check above, so those of the last case are put back by hand.
    box().SunPo.SB = 60;
    box().SunPo.SH = 200;
    // The next opening remembers the second hook, the sizes and the turn.
    ui::TFmtategu3 d(nullptr, box(), false);
    // These values come from the last row of the table, with both flags set and radius 60. A row
    // added after it would change what is expected here.
    EXPECT_TRUE(d.SpeedButton6->isChecked());
    EXPECT_EQ(d.ComboCalc1->currentText(), QStringLiteral("60"));
    EXPECT_TRUE(d.CheckBox1->isChecked());
}

TEST_F(SignDialog, EachOkTakesItsBoxesAsShownOrRefusesABadOne)
{
    platform::MessageBoxRecorder boxes;
    // Neither 88 nor 330, so a refused OK that fell back to the boxes' own sizes would show.
    box().SunPo.SB = 60;
    box().SunPo.SH = 200;
    {
        // The sign: a size and line lengths typed without Enter.
        ui::TFmtategu3 d(nullptr, box(), false);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        type(d.ComboBCalc1, QStringLiteral("10,6"));
        // The good size comes first and the bad line lengths second, so the test sees whether the
        // size is stored before the second box has been checked.
        type(d.ComboBCalc2, QStringLiteral("5+"));
        d.Button1->click();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("計算式が正しくありません"));
        EXPECT_FALSE(d.OK_Han);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(RFirstData5.Fugo_Haba, 8) << "nothing stored, the size neither";
        EXPECT_EQ(RFirstData5.Fugo_L1, 2);
        EXPECT_TRUE(d.focusWidget() == d.ComboBCalc2 || d.focusWidget() == d.ComboBCalc2->lineEdit());
        type(d.ComboBCalc2, QStringLiteral("3,1.5"));
        d.Button1->click();
        EXPECT_TRUE(d.OK_Han);
        EXPECT_EQ(RFirstData5.Fugo_Haba, 10);
        EXPECT_EQ(RFirstData5.Fugo_Takasa, 6);
        EXPECT_EQ(RFirstData5.Fugo_L1, 3);
        EXPECT_EQ(RFirstData5.Fugo_L2, 1.5);
        EXPECT_EQ(box().SunPo.Buzaityp, 90);
    }
    // Starts the count again, so that the hook part can expect exactly one message of its own.
    boxes.clear();
    {
        // The hook: a text that is no number is refused, not taken as 88.
        ui::TFmtategu3 d(nullptr, box(), false);
        // Brings the hook's page to the front, so that its boxes are visible when text is typed
        // into them.
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        type(d.ComboCalc1, QStringLiteral("2*50"));
        // Letters do not pass the box's key filter, so the text goes in through the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
        d.ComboCalc2->lineEdit()->selectAll();
        d.ComboCalc2->lineEdit()->paste();
        d.Button3->click();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("'abc' は数値ではありません。"));
        EXPECT_FALSE(d.OK_Han);
        // The radius "2*50" was good, yet it is not stored either: both sizes wait until both
        // boxes can be read.
        EXPECT_EQ(box().SunPo.SB, 60);
        EXPECT_EQ(box().SunPo.SH, 200);
        type(d.ComboCalc2, QStringLiteral("400"));
        d.Button3->click();
        EXPECT_TRUE(d.OK_Han);
        EXPECT_EQ(box().SunPo.SB, 100);
        EXPECT_EQ(box().SunPo.SH, 400);
    }
}

TEST_F(SignDialog, LeavingRunsTheOkOfTheFirstPageThatIsShown)
{
    for (bool hookOnly : {false, true}) {
        SCOPED_TRACE(hookOnly ? "hook" : "sign");
        // Cleared in each pass, so that the 90 or 91 at the end can come just from this dialog.
        box().SunPo.Buzaityp = 0;
        ui::TFmtategu3 d(nullptr, box(), false);
        if (hookOnly) {
            // The hook page is made current before the others are hidden, so hiding them does not
            // move the selection.
            d.PageControl1->setCurrentIndex(1);
            d.PageControl1->setTabVisible(0, false);
            d.PageControl1->setTabVisible(2, false);
        } else {
            d.PageControl1->setTabVisible(1, false);
            // The registration page is current here, and leaving still runs the sign's OK: what
            // counts is which pages are visible, not which one is in front.
            d.PageControl1->setCurrentWidget(d.TabSheet3);
        }
        d.MouseLeft(d.frameGeometry().bottomRight() + QPoint(10, 10));
        EXPECT_TRUE(d.OK_Han);
        // The hook gives 91 because neither the second hook nor the reversal was chosen.
        EXPECT_EQ(box().SunPo.Buzaityp, hookOnly ? 91 : 90);
    }
}

} // namespace dialogs_fittings_test

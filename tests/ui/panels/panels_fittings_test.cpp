// The fittings panel on a canvas: the mode it opens in (the greyed finish
// mode gives the next one, the remembered cell kept), the openings of the
// sign actions, Space and the wheel past the greyed mode, "度", the text
// buttons and "ｵｰﾄ", the registered texts from the settings file, the
// grid-line row's notices, the plan and elevation rows with their dialogs
// and measurements, the sign dialog's openers; and from the main window:
// signs numbered by "ｵｰﾄ", numbered grid-line signs across a range, an
// arrow from the point panel, and a plan and an elevation fitting set up
// in their dialogs and placed.

#include "ui/mainwindow_file_fixture.h"
#include "ui/panel_canvas_fixture.h"
#include "ui/user_script.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/undo/undo_delete.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/picker_boxes.h"
#include "ui/panels/panel_tools.h"
#include "ui/dialogs/direct_input_dialog.h"
#include "ui/dialogs/elevation_fitting_dialog.h"
#include "ui/dialogs/plan_fitting_dialog.h"
#include "ui/panels/fittings_panel.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/point_panel.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace panels_fittings_test {

namespace {

using ui::TFrame32;

// Pop-ups that answer the direct input and the fitting and sign dialogs
// from a script.
class ScriptedTextPopups : public uitest::ScriptedBasePointPopups {
public:
    int planCalls = 0, elevationCalls = 0;
    // What the fitting dialogs do to the record and the canvas.
    std::function<void(TcadBox&)> fittingAnswer;
    // Counts the call, then lets the test's function act on the canvas and the settings as the
    // dialog would. The check is needed because calling an empty std::function throws.
    void PlanFitting(QWidget*, TcadBox& canvas, int) override
    {
        ++planCalls;
        if (fittingAnswer)
            fittingAnswer(canvas);
    }
    // Shares fittingAnswer with the plan dialog, so a test that goes from one to the other has to
    // replace the answer in between.
    void ElevationFitting(QWidget*, TcadBox& canvas, int) override
    {
        ++elevationCalls;
        if (fittingAnswer)
            fittingAnswer(canvas);
    }
    // The pages in the order they were asked for, so one comparison checks both which page a
    // button opens and how often.
    std::vector<SignPage> signPages;
    // The first flag is whether the dialog was accepted, the second whether its registration page
    // was visited, which makes the panel read its lists again.
    SignChoice signAnswer;
    SignChoice SignHook(QWidget*, TcadBox&, SignPage page, bool, int) override
    {
        signPages.push_back(page);
        return signAnswer;
    }
    // What the direct input gives back. Empty means cancelled: the hook returns false and leaves
    // the caller's text alone.
    QString answer;
    int directCalls = 0;
    QString preset;
    bool DirectInput(QWidget*, QPoint, QString& text) override
    {
        ++directCalls;
        // Kept before the text is overwritten, so a test can see what the panel offered for
        // editing.
        preset = text;
        if (answer.isEmpty())
            return false;
        text = answer;
        return true;
    }
    int finishCalls = 0;
    bool finishWritable = false;
    // Starts as something other than dtNo, so a check for dtNo can pass only if the hook has run
    // and copied the canvas's command.
    Sbuttontype finishCommand = dtSen;
    TcadBox* finishCanvas = nullptr;
    void FinishSchedule(QWidget*, TcadBox& canvas, bool writable, int) override
    {
        ++finishCalls;
        finishWritable = writable;
        // The command is copied at the moment the schedule opens. Reading it after the click could
        // not show that the panel had cancelled it beforehand.
        finishCommand = canvas.FButonType;
        finishCanvas = &canvas;
    }
};

// The panel on a bare canvas with scripted dialogs. Besides the fixture's own objects the tests
// write to global settings such as RFirstData5, RFirstData15 and BuzaiSettei.
class FittingsPanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        // The settings are global, so they are reset before a test and again after it; otherwise
        // the texts or sizes of one test would appear in the next panel opened.
        model::ResetCommandSettings();
        model::ResetMainSettingsRecords();
        store.combo_data_default();
        barArea = std::make_unique<QWidget>();
        barArea->resize(600, 40);
    }
    void TearDown() override
    {
        model::ResetCommandSettings();
        model::ResetMainSettingsRecords();
    }
    // Opens a panel with the flags of the action that called it. fugo_iko asks for the grid-line
    // signs and torifugo_iko for the sign mode; with neither, cell 25 of kioku decides, so it must
    // be set before the call.
    std::unique_ptr<TFrame32> open(uint8_t fugo_iko = 0, uint8_t torifugo_iko = 0, bool writable = false)
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        c.host.toolBarArea = barArea.get();
        c.host.refreshLayerBar = [] {};
        // Captured by value, because the panel may ask long after this call's parameter is gone.
        c.host.settingsWritable = [writable] { return writable; };
        auto p = std::make_unique<TFrame32>(c, fugo_iko, torifugo_iko);
        p->FirstLayout(store);
        // Delivers the notices posted while opening, so they cannot arrive in the middle of the
        // test's first step.
        canvas.bus->flush();
        return p;
    }
    static void typeAndEnter(QComboBox* b, const QString& text)
    {
        type(b, text);
        enter(b);
    }
    // Presses and releases with a chosen button. The text buttons step forward on the left button
    // and back on the right, and click() can only stand for a plain activation.
    static void release(QWidget* w, Qt::MouseButton b)
    {
        QTest::mousePress(w, b);
        QTest::mouseRelease(w, b);
    }

    std::unique_ptr<QWidget> barArea;
    ScriptedTextPopups popups;
};

} // namespace

TEST_F(FittingsPanel, OpensInTheRememberedModeOrTheNextForTheGreyedFinish)
{
    // One opening: the remembered cell and the two flags go in, the mode and the canvas command
    // come out. With both flags set, fugo_iko wins.
    struct Case {
        const char* what;
        uint8_t remembered, fugo_iko, torifugo_iko;
        int mode;
        Sbuttontype command;
    };
    const Case cases[] = {
        {"first opening: plan", TFrame32::Plan, 0, 0, TFrame32::Plan, dtBuzaikotei},
        {"elevation", TFrame32::Elevation, 0, 0, TFrame32::Elevation, dtBuzaikotei2},
        {"remembered finish schedule", TFrame32::Finish, 0, 0, TFrame32::Finish, dtNo},
        {"remembered grid-line signs", TFrame32::GridSigns, 0, 0, TFrame32::GridSigns, dtiikatufugo},
        {"the grid-line action", TFrame32::Sign, 1, 0, TFrame32::GridSigns, dtiikatufugo},
        {"the grid-line action from the plan", TFrame32::Plan, 1, 0, TFrame32::GridSigns, dtiikatufugo},
        {"the sign action", TFrame32::GridSigns, 0, 1, TFrame32::Sign, dtBuzaikotei},
        {"both flags: grid-line signs", TFrame32::Sign, 1, 1, TFrame32::GridSigns, dtiikatufugo},
    };
    for (const Case& c : cases) {
        kioku[25] = c.remembered;
        auto p = open(c.fugo_iko, c.torifugo_iko);
        EXPECT_EQ(p->Modes().Current(), c.mode) << c.what;
        EXPECT_EQ(box().FButonType, c.command) << c.what;
        // The sign action alone writes its mode into the cell, so GridSigns becomes Sign. The
        // grid-line action leaves the cell alone: opened from Plan, it shows GridSigns and the
        // cell still says Plan.
        const uint8_t after = c.torifugo_iko && !c.fugo_iko ? uint8_t(TFrame32::Sign) : c.remembered;
        EXPECT_EQ(kioku[25], after) << c.what;
        EXPECT_TRUE(p->SpeedButton1->isEnabled());
        EXPECT_TRUE(p->SpeedButton3->isEnabled());
        EXPECT_TRUE(p->SpeedButton15->isEnabled());
        EXPECT_FALSE(p->SpeedButton2->isVisible());
        EXPECT_TRUE(p->SpeedButton14->isEnabled());
        EXPECT_TRUE(p->SpeedButton24->isEnabled());
        EXPECT_FALSE(p->SpeedButton22->isEnabled()) << "no range to confirm";
    }
    kioku[25] = TFrame32::Sign;
    // The returned panel is destroyed at the end of this statement. The checks below read what
    // opening left on the canvas and in the global settings.
    open();
    EXPECT_EQ(box().SunPo.Buzaityp, 90);
    EXPECT_EQ(BuzaiSettei.BuzaiKiten, 4);
    EXPECT_EQ(box().SunPo.H_kakudo, 0);
    EXPECT_FALSE(box().SunPo.SyoukyoTyp.test(SakNanameSen));
    EXPECT_TRUE(box().SunPo.SyoukyoTyp.test(SakSen));
}

TEST_F(FittingsPanel, SpaceAndTheWheelWalkTheModes)
{
    auto p = open();
    ASSERT_EQ(p->Modes().Current(), TFrame32::Plan);
    // Space in the width box, then in the boxes of the rows that follow.
    QTest::keyClick(p->ComboCalc2->lineEdit(), Qt::Key_Space);
    // The mode changes which boxes are in use, so the next key goes to a box of the new row.
    EXPECT_EQ(p->Modes().Current(), TFrame32::Elevation);
    QTest::keyClick(p->ComboBCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Modes().Current(), TFrame32::Sign);
    QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Modes().Current(), TFrame32::GridSigns);
    // Walking with Space also writes the cell, so the next opening would start in the mode
    // reached.
    EXPECT_EQ(kioku[25], TFrame32::GridSigns);
    QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Modes().Current(), TFrame32::Finish);
    EXPECT_EQ(kioku[25], TFrame32::Finish);
    QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Modes().Current(), TFrame32::Plan) << "round to the first";
    // Unlike Space, the wheel does not go round: at the first mode a turn back stays there.
    wheelOver(*p, *barArea, 120);
    EXPECT_EQ(p->Modes().Current(), TFrame32::Plan) << "the end pressed again";
    wheelOver(*p, *barArea, -120);
    EXPECT_EQ(p->Modes().Current(), TFrame32::Elevation);
    wheelOver(*p, *barArea, -2);
    EXPECT_EQ(p->Modes().Current(), TFrame32::Elevation) << "too small a turn";
    // From Elevation the four turns reach Sign, GridSigns and Finish, and the last has nowhere to
    // go.
    for (int i = 0; i < 4; ++i)
        wheelOver(*p, *barArea, -120);
    EXPECT_EQ(p->Modes().Current(), TFrame32::Finish) << "the last, pressed again";
}

TEST_F(FittingsPanel, ThePlanAndElevationRowsPlaceTheKindOfTheirDialog)
{
    RFirstData15.W = 1600;
    // 90 is a kind of the sign mode. Opening in the plan mode has to replace it, or the command
    // would place a sign from the plan row.
    box().SunPo.Buzaityp = 90;
    kioku[25] = TFrame32::Plan;
    auto p = open();
    EXPECT_EQ(box().SunPo.Buzaityp, 61) << "a sign kind gives the first plan kind";
    EXPECT_EQ(box().FButonType, dtBuzaikotei);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("1600"));
    EXPECT_TRUE(ui::InStrip(p->SpeedButton10));
    EXPECT_FALSE(ui::InStrip(p->SpeedButton4));
    EXPECT_TRUE(ui::InStrip(p->SpeedButton9));
    EXPECT_FALSE(ui::InStrip(p->ComboBCalc1));
    EXPECT_FALSE(ui::InStrip(p->SpeedButton17)) << "kind 61 is not mirrored";

    // The dialog chose a swing door, mirrored, and OK.
    popups.fittingAnswer = [](TcadBox& c) {
        // Acts as the dialog's OK: kind, width, mirroring and command are already changed when the
        // call returns, and the panel must bring its row into line with them.
        c.SunPo.Buzaityp = 64;
        RFirstData15.W = 900;
        RFirstData15.H_Hanten = 1;
        c.FButonType = dtBuzaikotei;
    };
    QTest::mouseClick(p->SpeedButton10, Qt::LeftButton);
    EXPECT_EQ(popups.planCalls, 1);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("900"));
    EXPECT_TRUE(ui::InStrip(p->SpeedButton17));
    EXPECT_TRUE(p->SpeedButton17->isChecked());
    EXPECT_FALSE(p->SpeedButton9->isChecked()) << "one of the group down";
    // The buttons form a group, so pressing this one lifts the mirror button. The mirroring stays
    // in the record, since the group shows a look and does not own that value.
    QTest::mouseClick(p->SpeedButton11, Qt::LeftButton);
    EXPECT_EQ(RFirstData15.WakuSoNa, 1);
    EXPECT_FALSE(p->SpeedButton17->isChecked());
    EXPECT_EQ(RFirstData15.H_Hanten, 1) << "the button's look only";
    // The box works out an expression before storing it: 800+5 gives a width of 805.
    typeAndEnter(p->ComboCalc2, QStringLiteral("800+5"));
    EXPECT_EQ(RFirstData15.W, 805);

    // Elevation: the kind becomes 51 from a plan kind; Cancel leaves no command.
    QTest::mouseClick(p->SpeedButton3, Qt::LeftButton);
    // The plan's kind 64 means nothing in the elevation row, so the switch falls back to that
    // row's first kind.
    EXPECT_EQ(box().SunPo.Buzaityp, 51);
    EXPECT_EQ(box().FButonType, dtBuzaikotei2);
    EXPECT_TRUE(ui::InStrip(p->ComboBCalc1));
    EXPECT_FALSE(ui::InStrip(p->ComboCalc2));
    EXPECT_FALSE(ui::InStrip(p->SpeedButton9));
    // This answer stands for Cancel: the command is left at dtNo, and the panel must not start one
    // again, though it still shows the sizes in the record.
    popups.fittingAnswer = [](TcadBox& c) {
        RFirstData15.H = 2000;
        c.FButonType = dtNo;
    };
    QTest::mouseClick(p->SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(popups.elevationCalls, 1);
    // The width is the 805 typed in the plan row, the height comes from the dialog. Both rows work
    // on the same record.
    EXPECT_EQ(p->ComboBCalc1->currentText(), QStringLiteral("805,2000"));
    EXPECT_EQ(box().FButonType, dtNo);

    // The base point box and "基点".
    p->CombopiBox1->setCurrentIndex(2);
    // A choice of base point starts the placing command again, after the cancelled dialog had left
    // none.
    p->CombopiBox1->Change();
    EXPECT_EQ(BuzaiSettei.BuzaiKiten, 2);
    EXPECT_EQ(box().FButonType, dtBuzaikotei);
    // Puts the base point back to 4, the value that opening in the sign mode also sets.
    QTest::mouseClick(p->SpeedButton8, Qt::LeftButton);
    EXPECT_EQ(BuzaiSettei.BuzaiKiten, 4);
}

TEST_F(FittingsPanel, AMeasurementFillsTheWidthOrTheWidthAndHeight)
{
    // The measured sizes below are on paper and are multiplied by the scale of the group being
    // written: 36 x 50 = 1800 and 38 x 50 = 1900. The mask keeps the group number within 0 to 15.
    box().FGrupe_Scale[box().FWriteGrupe_No & 15] = 50;
    kioku[25] = TFrame32::Elevation;
    auto p = open();
    QTest::mouseClick(p->SpeedButton12, Qt::LeftButton);
    EXPECT_EQ(box().FButonType, dtDrafRen);
    // Tells the measuring command whom it works for: 16 for the elevation's width and height, 18
    // for the plan's width. The panel clears it to 0 once the elevation's result has been taken.
    EXPECT_EQ(KomandSet1.DrafRenTyp, 16);
    RFirstData3.HWaku_B = 36;
    RFirstData3.HWaku_H = 38;
    // Posting only queues the notice; the flush after it delivers it, and the checks would fail
    // without it.
    box().PostNotification(canvas_notice::StepDone);
    canvas.bus->flush();
    EXPECT_EQ(p->ComboBCalc1->currentText(), QStringLiteral("1800,1900"));
    EXPECT_EQ(RFirstData15.W, 1800);
    EXPECT_EQ(RFirstData15.H, 1900);
    EXPECT_EQ(KomandSet1.DrafRenTyp, 0);
    // Measuring borrowed the canvas command, so the panel has to put its own placing command back.
    EXPECT_EQ(box().FButonType, dtBuzaikotei2);

    QTest::mouseClick(p->SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(p->SpeedButton12, Qt::LeftButton);
    EXPECT_EQ(KomandSet1.DrafRenTyp, 18);
    RFirstData15.W = 2450; // the plan's measure goes into the record itself
    box().PostNotification(canvas_notice::StepDone);
    canvas.bus->flush();
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("2450"));
    EXPECT_EQ(box().FButonType, dtBuzaikotei);

    // In the sign mode a measurement's notice changes nothing.
    QTest::mouseClick(p->SpeedButton13, Qt::LeftButton);
    // A value unlike the one shown, so a width box that wrongly followed the notice would be seen.
    RFirstData15.W = 10;
    box().PostNotification(canvas_notice::StepDone);
    canvas.bus->flush();
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("2450"));
}

TEST_F(FittingsPanel, TheSignDialogOpensForSignsAndGridLinesAndReloadsTheLists)
{
    QTemporaryDir dir;
    // Declared after the temporary folder and so destroyed before it: the program folder is
    // switched back while the folder still exists.
    platform::ProgramFolderOverride folder(dir.path());
    kioku[25] = TFrame32::Sign;
    // Opened with writable settings, so the lists may be read, but before the file is written, so
    // they start empty.
    auto p = open(0, 0, true);
    EXPECT_EQ(p->ComboBox1->count(), 0);
    {
        // The block ends the writer's life before the panel reads the file, and updateFile has to
        // succeed for there to be anything to read.
        platform::IniFile ini(platform::ProgramFileWithExtension(QStringLiteral(".ini")));
        // The last semicolon closes W2 and adds no empty entry, so the list has two rows.
        ini.writeString(QStringLiteral("TateFugo"), QStringLiteral("A_mei"), QStringLiteral("W1;W2;"));
        ASSERT_TRUE(ini.updateFile());
    }
    // The file already holds two texts here. That the list stays empty shows that the panel reads
    // again only when told the registration page was visited.
    popups.signAnswer = {false, false};
    QTest::mouseClick(p->SpeedButton14, Qt::LeftButton);
    EXPECT_EQ(box().FButonType, dtNo) << "cancelled: no command";
    EXPECT_EQ(p->ComboBox1->count(), 0) << "the registration page was not visited";
    popups.signAnswer = {true, true};
    // Changed directly, as the dialog would do it, so the button must take its new caption from
    // the record after the dialog returns.
    RFirstData5.Fugo_a_str = QStringLiteral("D1");
    QTest::mouseClick(p->SpeedButton14, Qt::LeftButton);
    EXPECT_EQ(box().FButonType, dtBuzaikotei);
    EXPECT_EQ(p->ComboBox1->count(), 2);
    // Both lists show the texts of A_mei; a reload that did not clear them first would leave rows
    // twice.
    EXPECT_EQ(p->ComboBox4->count(), 2) << "once each";
    EXPECT_EQ(p->SpeedButton18->text(), QStringLiteral("D1"));

    QTest::mouseClick(p->SpeedButton21, Qt::LeftButton);
    // Accepted without a visit to the registration page. In the grid-line mode the command must
    // remain the range selection and not turn into placing.
    popups.signAnswer = {true, false};
    QTest::mouseClick(p->SpeedButton24, Qt::LeftButton);
    EXPECT_EQ(box().SunPo.Buzaityp, 95);
    EXPECT_EQ(box().FButonType, dtiikatufugo) << "the range selection goes on";
    EXPECT_EQ(popups.signPages, (std::vector<ui::PanelPopups::SignPage>{
                                    ui::PanelPopups::SignPage::Sign, ui::PanelPopups::SignPage::Sign,
                                    ui::PanelPopups::SignPage::GridSigns}));
}

TEST_F(FittingsPanel, TheQuarterTurnAndTheAngleBox)
{
    kioku[25] = TFrame32::Sign;
    auto p = open();
    struct Case {
        double from, want;
    };
    // The quarter turn is brought back into a full circle from either side: 300 + 90 = 390 gives
    // 30, and -100 + 90 = -10 gives 350.
    for (const Case c : {Case{300, 30}, Case{-100, 350}, Case{0, 90}}) {
        box().SunPo.H_kakudo = c.from;
        p->SpeedButton7->click();
        EXPECT_EQ(box().SunPo.H_kakudo, c.want) << c.from;
        EXPECT_EQ(p->ComboCalc1->currentText(), QString::number(c.want));
    }
    type(p->ComboCalc1, QStringLiteral("45"));
    enter(p->ComboCalc1);
    EXPECT_EQ(box().SunPo.H_kakudo, 45);
    // "角度毎" adds the box's angle with the left button, takes it with the right.
    QTest::mousePress(p->SpeedButton6, Qt::LeftButton);
    EXPECT_EQ(box().SunPo.H_kakudo, 90);
    // The step stays at the 45 in the box while the sign's angle moves: 45 + 45 = 90, then two
    // right presses take it down to 0.
    QTest::mousePress(p->SpeedButton6, Qt::RightButton);
    QTest::mousePress(p->SpeedButton6, Qt::RightButton);
    EXPECT_EQ(box().SunPo.H_kakudo, 0);
    // The angle picked from a line comes back into the box.
    box().SunPo.H_kakudo = 12.5;
    // This notice goes the other way from typing: the canvas has set the angle and the box must
    // show it.
    notice(canvas_notice::ValueTaken);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("12.5"));

    // A right click on empty paper: the base points and angles at the cursor.
    popups.kitenAnswer = 2;
    popups.angleAnswer = 30;
    p->AfterCanvasClick(1);
    EXPECT_EQ(popups.kitenSeen, 4) << "from the sign's base point";
    EXPECT_TRUE(popups.withAngleSeen);
    EXPECT_EQ(BuzaiSettei.BuzaiKiten, 2);
    EXPECT_EQ(box().SunPo.H_kakudo, 30);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("30"));
    EXPECT_EQ(box().FButonType, dtBuzaikotei);
    // A value that stands for "no choice", needed because 0 is itself an angle one can choose. The
    // base point may then change while the angle is kept.
    popups.angleAnswer = ui::NoAngleChosen;
    p->AfterCanvasClick(1);
    EXPECT_EQ(box().SunPo.H_kakudo, 30) << "no angle chosen: the angle kept";
    // A click reported as 0 opens no list, so the count stays at the two calls made above.
    p->AfterCanvasClick(0);
    EXPECT_EQ(popups.basePointCalls, 2);
}

TEST_F(FittingsPanel, TextButtonsStepAndAutoNumberingAdvancesOnlyWhenDown)
{
    RFirstData5.Fugo_a_str = QStringLiteral("A1");
    RFirstData5.Fugo_b_str = QStringLiteral("3");
    auto p = open();
    EXPECT_EQ(p->SpeedButton18->text(), QStringLiteral("A1"));
    EXPECT_EQ(p->SpeedButton25->text(), QStringLiteral("A1"));
    // Stepping changes the text in the record, and both buttons that show it, 18 in the sign row
    // and 25 in the grid-line row, must follow.
    release(p->SpeedButton18, Qt::LeftButton);
    EXPECT_EQ(RFirstData5.Fugo_a_str, QStringLiteral("A2"));
    EXPECT_EQ(p->SpeedButton25->text(), QStringLiteral("A2"));
    // The right button steps down, here from 3 to 2, and leaves the A text alone.
    release(p->SpeedButton19, Qt::RightButton);
    EXPECT_EQ(RFirstData5.Fugo_b_str, QStringLiteral("2"));
    release(p->SpeedButton25, Qt::RightButton);
    EXPECT_EQ(RFirstData5.Fugo_a_str, QStringLiteral("A1"));
    EXPECT_EQ(p->SpeedButton18->text(), QStringLiteral("A1"));

    // The same notice is sent before and after the automatic numbering is switched on. Off, it
    // must not touch the text; on, two notices take A1 to A3.
    notice(canvas_notice::SwitchOrMemberOrPolygonStep);
    EXPECT_EQ(RFirstData5.Fugo_a_str, QStringLiteral("A1")) << "ｵｰﾄ up";
    p->SpeedButton30->click();
    EXPECT_TRUE(RFirstData5.auto_nanba);
    notice(canvas_notice::SwitchOrMemberOrPolygonStep);
    notice(canvas_notice::SwitchOrMemberOrPolygonStep);
    EXPECT_EQ(RFirstData5.Fugo_a_str, QStringLiteral("A3"));
    EXPECT_EQ(p->SpeedButton18->text(), QStringLiteral("A3"));
}

TEST_F(FittingsPanel, TheRegisteredTextsComeFromTheSettingsFileWhenItMayBeWritten)
{
    QTemporaryDir dir;
    platform::ProgramFolderOverride folder(dir.path());
    {
        platform::IniFile ini(platform::ProgramFileWithExtension(QStringLiteral(".ini")));
        // The empty entry between the two semicolons is kept as a row and the outer blanks are
        // dropped, so the list has four rows: A, B, an empty one and C.
        ini.writeString(QStringLiteral("TateFugo"), QStringLiteral("A_mei"), QStringLiteral(" A;B;;C "));
        ini.writeString(QStringLiteral("TateFugo"), QStringLiteral("B_mei"), QStringLiteral("1"));
        ini.writeString(QStringLiteral("TateFugo"), QStringLiteral("T_type"), QStringLiteral("4"));
        ini.writeString(QStringLiteral("TateFugo"), QStringLiteral("T_haba"), QStringLiteral("12"));
        ASSERT_TRUE(ini.updateFile());
    }
    {
        // The first panel lives in its own block, so it is gone before the one that may read the
        // file is opened.
        auto p = open();
        EXPECT_EQ(p->ComboBox1->count(), 0) << "not read without a writable folder";
        EXPECT_EQ(RFirstData5.Fugo_Type, 0);
    }
    auto p = open(0, 0, true);
    ASSERT_EQ(p->ComboBox1->count(), 4);
    EXPECT_EQ(p->ComboBox1->itemText(2), QString());
    EXPECT_EQ(p->ComboBox1->itemText(3), QStringLiteral("C"));
    EXPECT_EQ(p->ComboBox4->count(), 4);
    EXPECT_EQ(p->ComboBox2->count(), 1);
    // No key for this list was written to the file, and a missing key gives an empty list.
    EXPECT_EQ(p->ComboBox3->count(), 0);
    EXPECT_EQ(RFirstData5.Fugo_Type, 4);
    EXPECT_EQ(RFirstData5.Fugo_Haba, 12);
    // The height and the first length are not in the file either, so they keep their defaults
    // while the type and the width next to them are read.
    EXPECT_EQ(RFirstData5.Fugo_Takasa, 8);
    EXPECT_EQ(RFirstData5.Fugo_L1, 1);

    // A registered text chosen becomes the sign's text.
    p->ComboBox4->setCurrentIndex(1);
    // Setting the row in code does not emit activated, so the signal that a user's choice would
    // send is given by hand.
    emit p->ComboBox4->activated(1);
    EXPECT_EQ(RFirstData5.Fugo_a_str, QStringLiteral("B"));
    EXPECT_EQ(p->SpeedButton18->text(), QStringLiteral("B"));

    // A right click on a list opens the direct input on the button's text.
    popups.answer = QStringLiteral("X9");
    // The signal is emitted directly, without a mouse event. This list belongs to the B text, so
    // the input must start from that text and write back to it.
    emit p->ComboBox2->customContextMenuRequested({});
    EXPECT_EQ(RFirstData5.Fugo_b_str, QStringLiteral("X9"));
    EXPECT_TRUE(popups.preset.isEmpty()) << "B's own text, empty before";
    // An empty answer makes the scripted input report a cancel, and the text given before must
    // survive it.
    popups.answer.clear();
    emit p->ComboBox2->customContextMenuRequested({});
    EXPECT_EQ(RFirstData5.Fugo_b_str, QStringLiteral("X9")) << "nothing given, nothing changed";
}

TEST_F(FittingsPanel, TheFinishRowOpensTheScheduleFromItsButtonOrARightPress)
{
    kioku[25] = TFrame32::Finish;
    auto p = open(0, 0, true);
    ASSERT_EQ(p->Modes().Current(), TFrame32::Finish);
    EXPECT_TRUE(ui::InStrip(p->SpeedButton16));
    EXPECT_FALSE(ui::InStrip(p->SpeedButton5)) << "the sign row put away";
    EXPECT_EQ(popups.finishCalls, 0) << "choosing the mode opens nothing";
    // The command and HeikoEncyoku are set to values other than idle, so the checks can see that
    // opening the schedule cancelled them.
    box().FButonType = dtBuzaikotei;
    box().SunPo.HeikoEncyoku = 2;
    p->SpeedButton16->click();
    EXPECT_EQ(popups.finishCalls, 1);
    EXPECT_EQ(popups.finishCanvas, &box());
    EXPECT_TRUE(popups.finishWritable);
    EXPECT_EQ(popups.finishCommand, dtNo) << "the running command cancelled first";
    EXPECT_EQ(box().SunPo.HeikoEncyoku, 0);

    p->SpeedButton13->click();
    ASSERT_EQ(p->Modes().Current(), TFrame32::Sign);
    // The right press does in one go what otherwise takes two clicks: it changes to the finish
    // mode and opens the schedule. The press alone is enough, no release is sent.
    QTest::mousePress(p->SpeedButton15, Qt::RightButton);
    EXPECT_EQ(p->Modes().Current(), TFrame32::Finish);
    EXPECT_EQ(popups.finishCalls, 2);
}

TEST_F(FittingsPanel, TheGridLineRowConfirmsOnceARangeIsSet)
{
    kioku[25] = TFrame32::GridSigns;
    auto p = open();
    EXPECT_FALSE(p->SpeedButton22->isEnabled());
    // The confirm button follows the canvas's notices: a set range enables it, and the notice
    // after that takes it away again and changes the command from choosing the range to placing
    // the signs.
    notice(canvas_notice::AreaConfirmed);
    EXPECT_TRUE(p->SpeedButton22->isEnabled());
    notice(canvas_notice::DragMenuSwitch);
    EXPECT_FALSE(p->SpeedButton22->isEnabled());
    EXPECT_EQ(box().FButonType, dtBuzaikotei);
    EXPECT_EQ(box().SunPo.Buzaityp, 95);
    p->SpeedButton26->click(); // "ｸﾘｱ": a new range
    EXPECT_EQ(box().FButonType, dtiikatufugo);

    // Three switches, each kept as 0 or 1 in the record. The direction switch also changes its own
    // caption, so both directions are checked.
    p->SpeedButton27->click();
    p->SpeedButton28->click();
    p->SpeedButton32->click();
    EXPECT_EQ(RFirstData5.Fugo_ichi, 1);
    EXPECT_EQ(RFirstData5.Fugo_senkakudo, 1);
    EXPECT_EQ(RFirstData5.Fugo_muki, 1);
    EXPECT_EQ(p->SpeedButton32->text(), QStringLiteral("←↓"));
    p->SpeedButton32->click();
    EXPECT_EQ(RFirstData5.Fugo_muki, 0);
    EXPECT_EQ(p->SpeedButton32->text(), QStringLiteral("→↑"));

    // Reopened, the switches show the settings.
    RFirstData5.Fugo_muki = 1;
    // The new panel is built before the assignment destroys the old one, so for a moment two
    // panels share the canvas. The new one must take its switches from the record.
    p = open();
    EXPECT_TRUE(p->SpeedButton27->isChecked());
    EXPECT_TRUE(p->SpeedButton32->isChecked());
    EXPECT_EQ(p->SpeedButton32->text(), QStringLiteral("←↓"));
}

// ---- From the main window ----

namespace {

// Runs the panel inside the real main window, where the dialogs are the real ones and clicks go
// through the canvas. Positions are given in world units and turned into pixels for the clicks.
struct SignsFromTheWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        w->cadBox1->FRing_han = 0;
        settle();
    }
    TcadBox& box() const { return *w->cadBox1; }
    QPoint pixel(double x, double y) const { return {box().WorldToPixelX(x), box().WorldToPixelY(y)}; }
    // Null when the slot is empty or holds a panel of another class, so callers assert on it
    // before use.
    TFrame32* fittings() const { return dynamic_cast<TFrame32*>(w->MyFrame[31]); }
    TFrame32* openFittings(int action)
    {
        QAction* a = w->Action[action];
        // An EXPECT, since gtest's ASSERT can only be used in a function that returns nothing.
        EXPECT_TRUE(a->isEnabled()) << action;
        a->trigger();
        settle();
        return fittings();
    }
    // The texts in the order they are stored, so the list also checks the order of numbering. A
    // text record holds an index into the string list, not the string itself.
    QStringList texts() const
    {
        QStringList t;
        for (const Rdata& r : box().MyDraw1->Fdata)
            if (r.ztyp == DrMozi)
                t.append(box().MyDraw1->FStrList[static_cast<size_t>(r.s)]);
        return t;
    }
    // A world point well inside the view.
    Tpointdbl middle() const { return {(box().left_x + box().Right_x) / 2, (box().left_y + box().Right_y) / 2}; }
};

} // namespace

TEST_F(SignsFromTheWindow, SignsNumberedByAutoEachOneUndoStep)
{
    TFrame32* p = openFittings(58);
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->SpeedButton13, Qt::LeftButton);
    ASSERT_EQ(box().FButonType, dtBuzaikotei);
    // Set up before the event that opens the dialog, so the answer is already waiting when it
    // appears.
    uitest::WhenShown<ui::TFinput1>([](ui::TFinput1& d) {
        d.ComboBox1->setEditText(QStringLiteral("1"));
        d.Button1->click();
    });
    // A real context-menu event on the list, so the whole way from the mouse to the dialog is
    // covered, where the panel test above emits the signal.
    QContextMenuEvent e(QContextMenuEvent::Mouse, {3, 3}, p->ComboBox1->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(p->ComboBox1, &e);
    settle();
    EXPECT_EQ(p->SpeedButton18->text(), QStringLiteral("1"));
    QTest::mouseClick(p->SpeedButton30, Qt::LeftButton);
    ASSERT_TRUE(RFirstData5.auto_nanba);

    const Tpointdbl m = middle();
    clickCanvas(pixel(m.x, m.y));
    settle();
    // Moved aside by 20 units, so the second sign does not land on the first.
    clickCanvas(pixel(m.x + 20, m.y));
    settle();
    EXPECT_EQ(texts(), (QStringList{"1", "2"}));
    EXPECT_EQ(p->SpeedButton18->text(), QStringLiteral("3")) << "the next sign's number";
    const int both = figures();
    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    EXPECT_EQ(texts(), QStringList{"1"}) << "one undo takes one sign";
    // Two signs of the same kind have equally many figures, so taking one back must leave exactly
    // half.
    EXPECT_EQ(figures(), both / 2);
}

TEST_F(SignsFromTheWindow, GridLineSignsOnTheLinesOfARange)
{
    const Tpointdbl m = middle();
    // Three upright lines at 20 units left of the middle, in the middle and 20 right of it, from
    // 30 below to 30 above.
    for (int i = 0; i < 3; ++i)
        box().SenData_Add(*box().MyDraw1, m.x - 20 + 20 * i, m.y - 30, m.x - 20 + 20 * i, m.y + 30);
    box().MyDraw1->sakugaahan_kei(box().left_x, box().left_y, box().Right_x, box().Right_y,
                                  box().Fbairitu, false);
    // The first number. It is set before the panel opens, so the signs start from it.
    RFirstData5.Fugo_a_str = QStringLiteral("1");
    TFrame32* p = openFittings(87);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(box().FButonType, dtiikatufugo);
    EXPECT_FALSE(p->SpeedButton22->isEnabled());
    // The range line runs from 30 left to 30 right of the middle and so crosses all three lines,
    // which stand within 20.
    clickCanvas(pixel(m.x - 30, m.y));
    settle();
    clickCanvas(pixel(m.x + 30, m.y));
    settle();
    ASSERT_TRUE(p->SpeedButton22->isEnabled()) << "a range is set";
    QTest::mouseClick(p->SpeedButton22, Qt::LeftButton);
    ASSERT_EQ(box().FButonType, dtBuzaikotei);
    // The signs are placed at 40, which is 10 beyond the lines' ends at 30. One click serves all
    // three lines, and the numbers run 1, 2, 3 in stored order.
    clickCanvas(pixel(m.x, m.y + 40));
    settle();
    EXPECT_EQ(texts(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Frame_Kioku[25], 0) << "the grid-line action keeps the remembered mode";
}

TEST_F(SignsFromTheWindow, APlanAndAnElevationFittingFromTheirDialogsArePlaced)
{
    TFrame32* p = openFittings(58);
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->SpeedButton1, Qt::LeftButton);
    ASSERT_EQ(box().FButonType, dtBuzaikotei);
    uitest::WhenShown<ui::TFmtategu5>([](ui::TFmtategu5& d) {
        d.ComboBox1->setCurrentIndex(0);
        // The dialog's change handler is called by hand after the row is set, so that the kind
        // follows the row before OK. Row 0 gives kind 61.
        d.ComboBox1Change();
        d.Button1->click();
    });
    QTest::mouseClick(p->SpeedButton10, Qt::LeftButton);
    settle();
    ASSERT_EQ(box().FButonType, dtBuzaikotei);
    EXPECT_EQ(box().SunPo.Buzaityp, 61);
    const Tpointdbl m = middle();
    clickCanvas(pixel(m.x, m.y));
    settle();
    // The drawing was empty before, so all 22 figures belong to the one fitting, and the loop may
    // check every record.
    ASSERT_EQ(figures(), 22);
    int marked = 0, pen3 = 0;
    for (const Rdata& r : box().MyDraw1->Fdata) {
        // Adds 1 for each record whose comparison is true. All must carry the mark, while for the
        // pen a single one is enough.
        marked += r.sflg2 == 0x9000;
        pen3 += r.col == 3;
    }
    EXPECT_EQ(marked, 22) << "every line of the fitting is left alone by the envelope";
    EXPECT_GT(pen3, 0) << "the fitting lines in the fitting pen";
    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 0) << "one undo takes the whole fitting";

    QTest::mouseClick(p->SpeedButton3, Qt::LeftButton);
    // The elevation dialog is confirmed with Button3, and its list reacts to the activated signal.
    // Row 0 gives kind 51.
    uitest::WhenShown<ui::TFmtategu4>([](ui::TFmtategu4& d) {
        d.ComboBox1->setCurrentIndex(0);
        emit d.ComboBox1->activated(0);
        d.Button3->click();
    });
    QTest::mouseClick(p->SpeedButton4, Qt::LeftButton);
    settle();
    ASSERT_EQ(box().FButonType, dtBuzaikotei2);
    EXPECT_EQ(box().SunPo.Buzaityp, 51);
    clickCanvas(pixel(m.x, m.y));
    settle();
    // The undo above emptied the drawing, so this counts the elevation fitting alone.
    EXPECT_EQ(figures(), 16);
}

TEST_F(SignsFromTheWindow, ASwingDoorFromThePlanDialogIsPlacedWithItsArc)
{
    TFrame32* p = openFittings(58);
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->SpeedButton1, Qt::LeftButton);
    uitest::WhenShown<ui::TFmtategu5>([](ui::TFmtategu5& d) {
        // Row 4 gives kind 65, the fifth of the kinds that begin at 61 with row 0.
        d.ComboBox1->setCurrentIndex(4);
        d.ComboBox1Change();
        d.Button1->click();
    });
    QTest::mouseClick(p->SpeedButton10, Qt::LeftButton);
    settle();
    ASSERT_EQ(box().FButonType, dtBuzaikotei);
    EXPECT_EQ(box().SunPo.Buzaityp, 65) << "開きﾄﾞｱ<木製>";
    const Tpointdbl m = middle();
    clickCanvas(pixel(m.x, m.y));
    settle();
    int arcs = 0, arcsInFittingPen = 0, marked = 0;
    for (const Rdata& r : box().MyDraw1->Fdata) {
        // Arcs are counted apart from the other figures, because the swing of the leaf must be
        // there once and in the fitting pen.
        if (r.ztyp == Dren) {
            ++arcs;
            arcsInFittingPen += r.col == 3;
        }
        marked += r.sflg2 == 0x9000;
    }
    EXPECT_EQ(arcs, 1) << "one leaf swings";
    EXPECT_EQ(arcsInFittingPen, 1);
    EXPECT_GE(marked, 2) << "the leaf and its mark are left alone by the envelope";
    // The door needs more than its arc: at least one further figure must have been placed before
    // the undo is tested.
    ASSERT_GT(figures(), arcs);
    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 0) << "one undo takes the whole door";
}

TEST_F(SignsFromTheWindow, AnArrowAtALinesEndFromThePointPanel)
{
    const Tpointdbl m = middle();
    box().SenData_Add(*box().MyDraw1, m.x, m.y, m.x + 40, m.y);
    box().MyDraw1->sakugaahan_kei(box().left_x, box().left_y, box().Right_x, box().Right_y,
                                  box().Fbairitu, false);
    QAction* points = w->Action[25];
    ASSERT_TRUE(points->isEnabled());
    points->trigger();
    settle();
    auto* p = dynamic_cast<ui::TFrame17*>(w->MyFrame[16]);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SpeedButton2->isEnabled());
    QTest::mouseClick(p->SpeedButton2, Qt::LeftButton);
    ASSERT_EQ(box().FButonType, dtYazirusikotei);
    // One unit short of the right end and half a unit off the line: near enough to mean that end,
    // but not on it.
    clickCanvas(pixel(m.x + 39, m.y + 0.5));
    settle();
    ASSERT_EQ(figures(), 3) << "the line and the arrow's two sides";
    // Record 0 is the line, 1 and 2 are the arrow's sides. The reference points into the store, so
    // nothing may be added while it is in use.
    const Rdata& side = box().MyDraw1->Fdata[1];
    // The side starts at the line's true end, m.x + 40, and not at the clicked m.x + 39, so the
    // tip was taken from the line.
    EXPECT_NEAR(side.x1, m.x + 40, 1e-9);
    EXPECT_NEAR(side.y1, m.y, 1e-9);
    EXPECT_LT(side.x2, m.x + 40) << "pointing outwards, along the line";
}

} // namespace panels_fittings_test

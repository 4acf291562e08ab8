// The file panel on a canvas: its first layout, the stock read into the
// held-copy placing, the angle and scale controls with their mirror cycle
// and presets, the pop-ups it opens, the wheel; and from the main window:
// the start-up, the file and stock commands, open and save-as through the
// window's chooser, the box histories across a switch of panels.

#include "ui/mainwindow_file_fixture.h"
#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/copy/clip_stock.h"
#include "commands/text/text_tidy_commands.h"
#include "kernel/format.h"
#include "model/command_settings.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/clipboard.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/dialogs/file_list_dialog.h"
#include "ui/dialogs/stock_reading_dialog.h"
#include "ui/mainwindow/main_window_fields.h"
#include "ui/mainwindow/main_window.h"
#include "ui/panels/file_panel.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace file_panel_test {

namespace {

using ui::TFrame16;

// Pop-ups that also count the dialogs, with the panel each was placed
// beside.
class FilePopups : public uitest::ScriptedPlacementPopups {
public:
    int continuousCalls = 0;
    int offsetCalls = 0;
    int editOptionsCalls = 0;
    // Written by both the copies and the offset pop-up, so it holds the panel of the latest call.
    // It is compared as an address and owns nothing.
    const QWidget* placedBeside = nullptr;

    void ContinuousCopy(QWidget*, TcadBox&, QPoint, const QWidget* beside) override
    {
        ++continuousCalls;
        placedBeside = beside;
    }
    // Writes its result into the canvas and then answers true, as an accepted dialog. The two
    // values differ in size and sign, so a swap of x and y would show up in the test.
    bool OffsetValue(QWidget*, TcadBox& canvas, QPoint, const QWidget* beside) override
    {
        ++offsetCalls;
        placedBeside = beside;
        canvas.SunPo.zuzure_x = 3;
        canvas.SunPo.zuzure_y = -4;
        return true;
    }
    void EditOptions(QWidget*, TcadBox&, QPoint) override { ++editOptionsCalls; }
    // The stock reading settings: the mode and the fields they were given,
    // and a choice made in them.
    int stockReadingCalls = 0;
    // These two start as the opposite of what the first stock reading test expects, so a call that
    // failed to pass the mode or the write permission on could not pass by accident.
    bool stockReadingOwn = true;
    bool stockReadingWritable = false;
    ui::StockReadingFields stockReadingFields;
    // Keeps the pointers it was given, so that a test can check they lead to its own variables,
    // then changes the setting through Stock_set. That pointer must therefore be set by whoever
    // opens the panel with this pop-up in use.
    bool StockReading(QWidget*, const TcadBox&, const ui::StockReadingFields& fields,
                      bool ownFigures, bool writable) override
    {
        ++stockReadingCalls;
        stockReadingFields = fields;
        stockReadingOwn = ownFigures;
        stockReadingWritable = writable;
        *fields.Stock_set = 432101;
        return true;
    }
    BatchChoice batchAnswer;
    int batchCalls = 0;
    // Adds one file to the caller's list whatever the scripted answer is. A cancelled dialog thus
    // leaves one entry behind, which lets the test tell a list that was kept from one that was
    // emptied.
    BatchChoice BatchConversion(QWidget*, const ui::BatchLists& lists) override
    {
        ++batchCalls;
        lists.FRenf->push_back({true, QStringLiteral("a.ryj"), QStringLiteral("a.jwc")});
        return batchAnswer;
    }
};

// The bench for one panel without a main window. A test sets up the canvas, the remembered tools
// or the global command settings first and then calls open(), because the panel takes its start
// state from them during its first layout.
class FilePanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        model::ResetCommandSettings();
        store.combo_data_default();
        // A plain widget in the place of the window's tool bar area. It is never shown; only its
        // position and its size of 1200 by 29 matter, for telling whether the wheel was turned
        // over it.
        bar_ = std::make_unique<QWidget>();
        bar_->resize(1200, 29);
    }
    // The tests change KomandSet2 and KomandSet3, which are global, so they are reset after the
    // test as well as before it to keep them from reaching tests of other classes.
    void TearDown() override { model::ResetCommandSettings(); }

    // Builds a panel and runs its first layout. The context holds plain pointers to members of
    // this fixture, so the panel must not outlive the test body; the hooks are moved in, but what
    // they point to stays with the caller.
    std::unique_ptr<TFrame16> open(ui::FilePanelHooks hooks = {})
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        c.host.toolBarArea = bar_.get();
        // The flag is read when the panel asks and not when it is built, so a test can withdraw
        // the permission while the panel is open.
        c.host.settingsWritable = [this] { return settingsWritable; };
        auto p = std::make_unique<TFrame16>(c, std::move(hooks));
        // Has to precede FirstLayout: when the remembered tool is the stock command, the layout
        // itself reads the stock, and it must find the test's clipboard by then.
        p->StockClipboard = &clip;
        p->FirstLayout(store);
        return p;
    }

    // A stock of one line from (10, 10) to (20, 10) relative to (10, 10),
    // turned 30 and scaled (2, 0.5); the canvas then as before it.
    void writeStock()
    {
        Tdrawinp& d = *box().MyDraw1;
        // Whatever the canvas still holds as copy data would go into the stock too, so it is
        // emptied first; the tests count on exactly one figure.
        d.CopyData_cls();
        d.FCopydata.push_back(storetest::Line(10, 10, 20, 10));
        box().Dstart = {10, 10};
        box().SunPo.H_kakudo = 30;
        box().SunPo.b_x = 2;
        box().SunPo.b_y = 0.5;
        Clip_Copy(box(), clip);
        // Emptying the copy data and setting angle and factors back to neutral makes the later
        // checks meaningful: 30 degrees and 2,0.5 can then only have come from the clipboard.
        d.CopyData_cls();
        box().SunPo.H_kakudo = 0;
        box().SunPo.b_x = box().SunPo.b_y = 1;
    }
    QString scaleShown(TFrame16& p) const { return p.ComboBCalc1->currentText(); }
    // Writes the canvas's factors in the form the scale box uses, for example 2 and 0.5 as
    // "2,0.5", so that one expected text serves for both the box and the canvas.
    QString factors() { return Format("%g,%g", box().SunPo.b_x, box().SunPo.b_y); }

    platform::MemoryClipboardBackend backend;
    // Built on the backend above, so it must stay declared after it; members are constructed in
    // the order of their declaration. The stock stays in memory and does not touch the desktop's
    // clipboard.
    platform::Clipboard clip{backend};
    FilePopups popups;
    bool settingsWritable = true;
    std::unique_ptr<QWidget> bar_;
};

// ---- First layout and the stock ----

TEST_F(FilePanel, TheFirstLayoutSetsThePlacementUpAndTheFileCommandWaits)
{
    // The canvas is left in a used state on purpose: a command running, an odd angle, a mirrored
    // and a zero factor, an offset. A layout that forgot to reset one of them would be caught
    // below.
    box().FButonType = dtSen;
    box().SunPo.H_kakudo = 75;
    box().SunPo.b_x = -2; // left by another command
    box().SunPo.b_y = 0;
    box().SunPo.zuzure_x = 5;
    box().SunPo.zuzure_y = 6;
    box().SunPo.HeikoEncyoku = 2;
    box().FhatchHozi = true; // the hatch survives the cancel
    box().FSenUrakesi = 2;
    // The division settings go the other way from the values above: the layout has to carry 4 and
    // 250 over from the command settings into the canvas, while it switches the text turn off.
    KomandSet2.Bunkatu = 4;
    KomandSet2.BunPitch = 250;
    KomandSet2.MoziKaitenSeiri = true;
    auto p = open();
    EXPECT_EQ(box().FButonType, dtNo);
    EXPECT_EQ(box().SunPo.H_kakudo, 0);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("0"));
    EXPECT_EQ(scaleShown(*p), QStringLiteral("1,1"));
    EXPECT_EQ(factors(), QStringLiteral("1,1")) << "the factors are the ones shown";
    EXPECT_EQ(box().SunPo.zuzure_x, 0);
    EXPECT_EQ(box().SunPo.zuzure_y, 0);
    EXPECT_EQ(box().SunPo.HeikoEncyoku, 0);
    EXPECT_EQ(box().SunPo.Bunkatu, 4);
    EXPECT_EQ(box().SunPo.BunPitch, 250);
    EXPECT_FALSE(KomandSet2.MoziKaitenSeiri);
    EXPECT_EQ(p->ComboBox1->currentIndex(), 2) << "the list shows the hatch in force";
    // The list works in both directions: it opened at index 2 from the canvas's value, and
    // choosing index 1 writes 1 back.
    p->ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(box().FSenUrakesi, 1);
    EXPECT_TRUE(p->HookInstalled());
    EXPECT_TRUE(p->ComboBCalc1->hasFocus() || !p->isVisible());
    // The controls whose dialogs and routines come later are offered then.
    for (QToolButton* b : {p->SpeedButton16, p->SpeedButton12, p->SpeedButton10, p->SpeedButton11})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(p->SpeedButton15->isEnabled()) << "the text turn";
    // The panel itself is not shown here, so isVisible() would be false for any child.
    // isVisibleTo() asks whether the button would appear if its panel did.
    EXPECT_FALSE(p->SpeedButton7->isVisibleTo(p.get()));
    EXPECT_EQ(p->SpeedButton1->text(), QStringLiteral("開く"));
    EXPECT_EQ(p->SpeedButton3->toolTip(),
              QStringLiteral("ｽﾄｯｸﾃﾞ-ﾀ-読込  (複写・移動ｺﾏﾝﾄﾞのｽﾄｯｸﾃﾞ-ﾀ-で確保したﾃﾞ-ﾀ-を読込む）"));
    EXPECT_TRUE(p->SpeedButton1->toolTip().isEmpty()) << "開く's hint is for the status bar";
}

TEST_F(FilePanel, TheStockCommandPlacesTheStockWithItsAngleAndFactorsInTheBoxes)
{
    writeStock();
    // This slot decides how the panel opens: with 1 the first layout reads the stock and starts
    // placing it, with 0 the panel waits with no command running.
    kioku[23] = 1;
    auto p = open();
    EXPECT_EQ(box().FButonType, dtCopyTazuMen);
    EXPECT_EQ(box().MyDraw1->FCopydata.Count(), 1);
    EXPECT_EQ(box().SunPo.H_kakudo, 30);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("30"));
    // Anser is the number behind the text. Checking both shows that the box was really evaluated
    // and not merely given a new text.
    EXPECT_EQ(p->ComboCalc1->Anser, 30);
    EXPECT_EQ(scaleShown(*p), QStringLiteral("2,0.5"));
    EXPECT_EQ(p->ComboBCalc1->Anser_B, 2);
    EXPECT_EQ(p->ComboBCalc1->Anser_H, 0.5);

    // The file command opens it waiting; the button reads the stock then.
    kioku[23] = 0;
    // The first read left one figure in the copy data. It is removed so that the count of 1 after
    // the button is pressed proves a second read.
    box().MyDraw1->CopyData_cls();
    auto q = open();
    EXPECT_EQ(box().FButonType, dtNo);
    EXPECT_EQ(box().MyDraw1->FCopydata.Count(), 0);
    // Set to a non-zero value so that the check after the click can see the stock read put it back
    // to 0.
    box().SunPo.HeikoEncyoku = 1;
    q->SpeedButton3->click();
    EXPECT_EQ(box().FButonType, dtCopyTazuMen);
    EXPECT_EQ(box().MyDraw1->FCopydata.Count(), 1);
    EXPECT_EQ(box().SunPo.HeikoEncyoku, 0);
    EXPECT_EQ(scaleShown(*q), QStringLiteral("2,0.5"));
}

TEST_F(FilePanel, TheLayerItStartsWithFollowsTheStoredFileLayer)
{
    // Layer setting 2 goes with SpeedButton6 down and 1 with SpeedButton5 down; the two buttons
    // exclude one another, which is why the second is checked as the inverse of the first.
    struct Case {
        uint8_t fileLayer;
        bool originalDown;
    } const cases[] = {{2, true}, {1, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.fileLayer));
        KomandSet3.File_Layer = k.fileLayer;
        auto p = open();
        EXPECT_EQ(box().SunPo.KakikomiLay, k.fileLayer);
        EXPECT_EQ(p->SpeedButton6->isChecked(), k.originalDown);
        EXPECT_EQ(p->SpeedButton5->isChecked(), !k.originalDown);
    }
    // The loop ended with the stored value 1, so this panel opens with SpeedButton5 down and the
    // click on SpeedButton6 is a real change.
    auto p = open();
    p->SpeedButton6->click();
    EXPECT_EQ(box().SunPo.KakikomiLay, 2);
    EXPECT_FALSE(p->SpeedButton5->isChecked());
    p->SpeedButton5->click();
    EXPECT_EQ(box().SunPo.KakikomiLay, 1);
}

// ---- Angle ----

TEST_F(FilePanel, SpaceTurnsTheAngleByQuarterTurnsInEitherBox)
{
    auto p = open();
    // Starting from 0, four presses go once round: 90, 180, 270, and then 0 in place of 360. The
    // text is checked as well, because the space must not end up in the box.
    for (double expected : {90.0, 180.0, 270.0, 0.0}) {
        QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
        EXPECT_EQ(box().SunPo.H_kakudo, expected);
        EXPECT_EQ(p->ComboCalc1->currentText(), FloatToStr(expected));
    }
    type(p->ComboCalc1, QStringLiteral("45"));
    enter(p->ComboCalc1);
    ASSERT_EQ(box().SunPo.H_kakudo, 45);
    // 45 is not a quarter turn, so the key goes to 0 and not to 135; only the next press moves on
    // to 90. The key is pressed in the scale box, yet it acts on the angle.
    QTest::keyClick(p->ComboBCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(box().SunPo.H_kakudo, 0);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("0"));
    QTest::keyClick(p->ComboBCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(box().SunPo.H_kakudo, 90);
}

TEST_F(FilePanel, TheDegreeButtonAddsNinetyAndFoldsOnce)
{
    auto p = open();
    struct Case {
        const char* typed;
        const char* shown;
    } const cases[] = {{"300", "30"}, {"270", "0"}, {"-30", "60"}};
    // 300 + 90 = 390 is shown as 30, and 270 + 90 = 360 as 0, so 360 itself is folded too. -30 +
    // 90 = 60 is already in range and stays.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        type(p->ComboCalc1, QString::fromLatin1(k.typed));
        enter(p->ComboCalc1);
        p->SpeedButton9->click();
        EXPECT_EQ(p->ComboCalc1->currentText(), QString::fromLatin1(k.shown));
        EXPECT_EQ(box().SunPo.H_kakudo, p->ComboCalc1->Anser);
        EXPECT_EQ(FloatToStr(box().SunPo.H_kakudo), QString::fromLatin1(k.shown));
    }
}

TEST_F(FilePanel, TheAngleStepButtonAddsWithTheLeftAndSubtractsWithTheRightUnfolded)
{
    auto p = open();
    // The text is set without Enter, so it serves as the step only, and the canvas keeps its own
    // angle of 350. The left button gives 350 + 15 = 365, which is not folded; the right one gives
    // 350 - 15 = 335.
    p->ComboCalc1->setEditText(QStringLiteral("15"));
    box().SunPo.H_kakudo = 350;
    QTest::mouseClick(p->SpeedButton8, Qt::LeftButton);
    EXPECT_EQ(box().SunPo.H_kakudo, 365);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("15")) << "the box keeps the step";
    EXPECT_EQ(popups.continuousCalls, 0);

    box().SunPo.H_kakudo = 350;
    QTest::mouseClick(p->SpeedButton8, Qt::RightButton);
    EXPECT_EQ(box().SunPo.H_kakudo, 335);
    EXPECT_EQ(popups.continuousCalls, 1) << "the right button's release offers the copies";
    EXPECT_EQ(popups.placedBeside, p.get());
}

TEST_F(FilePanel, TheAnglePickShowsThePickedAngleInTheBox)
{
    lineAt(20, 20, 60, 30);
    auto p = open();
    // The angle pick interrupts a running command and has to give it back afterwards, so one must
    // be running before the button is pressed.
    box().FButonType = dtCopyTazuMen; // placing the stock
    p->SpeedButton4->click();
    ASSERT_EQ(box().FButonType, dtkakudo);
    const double c = std::cos(30 * kDegToRad), s = std::sin(30 * kDegToRad);
    // A point 10 mm along the line from its start, about (28.66, 25), turned into the pixel the
    // view shows it at, so the pick finds the line there.
    click(box().WorldToPixelX(20 + 10 * c), box().WorldToPixelY(20 + 10 * s));
    EXPECT_EQ(box().FButonType, dtCopyTazuMen) << "back to placing";
    EXPECT_EQ(p->ComboCalc1->currentText(), FloatToStr(box().SunPo.H_kakudo));
    // Compared with a tolerance, since the angle is worked out from the line's end points and need
    // not come back as exactly 30.
    EXPECT_NEAR(box().SunPo.H_kakudo, 30, 1e-9);
    EXPECT_FALSE(p->onNotify(canvas_notice::StepDone)) << "other notices pass";
}

// ---- Scale ----

TEST_F(FilePanel, RightClicksOnTheScaleCycleTheMirrorsAndAPresetKeepsThem)
{
    auto p = open();
    type(p->ComboBCalc1, QStringLiteral("2,3"));
    enter(p->ComboBCalc1);
    ASSERT_EQ(factors(), QStringLiteral("2,3"));
    // The first click reverses the sign of x, the second those of both factors, the third that of
    // y, which leads back to the start. The sizes 2 and 3 stay as they are.
    for (const char* shown : {"-2,3", "2,-3", "2,3"}) {
        rightClick(p->ComboBCalc1);
        EXPECT_EQ(scaleShown(*p), QString::fromLatin1(shown));
        EXPECT_EQ(factors(), QString::fromLatin1(shown));
    }

    type(p->ComboBCalc1, QStringLiteral("-1,1"));
    enter(p->ComboBCalc1);
    rightClick(p->ComboBCalc1); // the cycle at its second step
    // The cycle reverses signs and does not impose them: its first step turns the typed -1,1 into
    // 1,1. The count of 1 is needed here so that the later check for 0 shows a reset.
    ASSERT_EQ(p->MirrorCount(), 1);
    ASSERT_EQ(factors(), QStringLiteral("1,1"));
    type(p->ComboBCalc1, QStringLiteral("-1,1"));
    enter(p->ComboBCalc1);
    // The menu's answer is a percentage. Applied to the typed -1,1 it gives -0.5,0.5: the size is
    // replaced and the mirror in x is kept.
    popups.menuAnswer = 50;
    p->SpeedButton14->click();
    EXPECT_EQ(popups.menuCalls, 1);
    EXPECT_EQ(scaleShown(*p), QStringLiteral("-0.5,0.5"));
    EXPECT_EQ(factors(), QStringLiteral("-0.5,0.5"));
    EXPECT_EQ(p->MirrorCount(), 0) << "a preset starts the cycle again";
    popups.menuAnswer = -1;
    p->SpeedButton14->click();
    EXPECT_EQ(factors(), QStringLiteral("-0.5,0.5")) << "no preset chosen, nothing changes";
}

TEST_F(FilePanel, ChoosingAFactorPairEndsTheTextTurnAndTheTurnButtonSetsItAgain)
{
    auto p = open();
    // Copy data of one text, as a stock read leaves it.
    Tdrawinp& d = *box().MyDraw1;
    Rdata t{};
    t.ztyp = DrMozi;
    t.no = 1;
    t.mx1 = 0, t.my1 = 0, t.mx2 = 10, t.my2 = 0;
    d.FDDStrList.append(QStringLiteral("abc"));
    // The figure refers to its text by the index in the drawing's string list, so the string is
    // appended first and the index of the last entry taken.
    t.s = static_cast<int32_t>(d.FDDStrList.size() - 1);
    d.Copydata_add(t, 200);
    KomandSet2.MoziKaitenSeiri = true;
    const int at = p->ComboBCalc1->findText(QStringLiteral("-1,1"));
    ASSERT_GE(at, 0);
    p->ComboBCalc1->setCurrentIndex(at);
    // Setting the index from code does not make Qt emit activated, which it sends only for a
    // user's choice, so the signal is emitted by hand.
    emit p->ComboBCalc1->activated(at);
    EXPECT_FALSE(KomandSet2.MoziKaitenSeiri);
    EXPECT_EQ(factors(), QStringLiteral("-1,1"));

    // Mirrored in x: the turn sets the upright correction and turns the
    // copied text by it, as the copy data's text turn does.
    const Rdata before = d.FCopydata[0];
    p->SpeedButton15->click();
    EXPECT_TRUE(KomandSet2.MoziKaitenSeiri);
    const Rdata turned = d.FCopydata[0];
    EXPECT_FALSE(turned.mx1 == before.mx1 && turned.my1 == before.my1 &&
                 turned.mx2 == before.mx2 && turned.my2 == before.my2 &&
                 turned.kakudo == before.kakudo)
        << "the text was turned";
    // The same text is put back and turned by calling the routine directly. The button's result
    // must match it, which ties the button to that routine without fixed coordinates in the test.
    d.FCopydata[0] = before;
    copydata_mozikaiten(box());
    EXPECT_EQ(turned.mx1, d.FCopydata[0].mx1);
    EXPECT_EQ(turned.my1, d.FCopydata[0].my1);
    EXPECT_EQ(turned.kakudo, d.FCopydata[0].kakudo);
    p->SpeedButton15->click();
    EXPECT_FALSE(KomandSet2.MoziKaitenSeiri);
}

// ---- Batch conversion ----

TEST_F(FilePanel, TheBatchDialogsChoiceRunsTheConversionOrTheReplacementAndEmptiesTheList)
{
    struct Case {
        bool f_han, f_mohan;
        int converted, replaced;
        bool emptied;
    } const cases[] = {
        {true, false, 1, 0, true},
        {false, true, 0, 1, true},
        {true, true, 1, 0, true}, // the conversion first
        {false, false, 0, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.f_han << k.f_mohan);
        std::vector<ui::Frenf_data> list;
        QStringList pairs, rules;
        QString folder;
        int converted = 0, replaced = 0;
        size_t listedWhileRunning = 0;
        ui::FilePanelHooks hooks;
        // The hooks lead to the variables of this loop pass. They are declared before the panel,
        // so the panel is destroyed first and does not hold pointers to dead lists.
        hooks.batch = {&list, &pairs, &rules, &folder};
        // Notes the length of the list while the routine runs. Together with the check after the
        // click it fixes the order: the routine first, the emptying of the list afterwards.
        hooks.convertFiles = [&] { ++converted, listedWhileRunning = list.size(); };
        hooks.replaceTexts = [&] { ++replaced, listedWhileRunning = list.size(); };
        auto p = open(hooks);
        ASSERT_TRUE(p->SpeedButton16->isEnabled());
        popups.batchAnswer = {k.f_han, k.f_mohan};
        p->SpeedButton16->click();
        EXPECT_EQ(converted, k.converted);
        EXPECT_EQ(replaced, k.replaced);
        if (k.converted + k.replaced > 0) {
            EXPECT_EQ(listedWhileRunning, 1u) << "the routine runs on the chosen files";
        }
        EXPECT_EQ(list.empty(), k.emptied);
    }
    auto p = open();
    EXPECT_FALSE(p->SpeedButton16->isEnabled()) << "without the window's batch routines";
}

// ---- Pop-ups ----

TEST_F(FilePanel, TheArrowBesideTheStockOpensItsReadingSettingsThenCancelsAndRedraws)
{
    int32_t code = 110000;
    double factor = 0.7;
    ui::FilePanelHooks hooks;
    hooks.stockOption = &code;
    hooks.stockTextFactor = &factor;
    auto p = open(hooks);
    ASSERT_TRUE(p->SpeedButton12->isEnabled());
    // Gives the arrow button a command to cancel; otherwise dtNo after the click would prove
    // nothing.
    box().FButonType = dtCopyTazuMen;
    p->SpeedButton12->click();
    ASSERT_EQ(popups.stockReadingCalls, 1);
    EXPECT_FALSE(popups.stockReadingOwn) << "the stock mode";
    EXPECT_TRUE(popups.stockReadingWritable);
    // Addresses are compared, not values: the dialog must work on the owner's variables, or a
    // choice made in it would be lost.
    EXPECT_EQ(popups.stockReadingFields.Stock_set, &code);
    EXPECT_EQ(popups.stockReadingFields.Stock_Mozi_bai, &factor);
    EXPECT_EQ(popups.stockReadingFields.ryzukei_set, nullptr);
    EXPECT_EQ(code, 432101);
    EXPECT_EQ(box().FButonType, dtNo) << "the running command is cancelled";

    settingsWritable = false;
    p->SpeedButton12->click();
    EXPECT_FALSE(popups.stockReadingWritable);
}

TEST_F(FilePanel, TheMirrorPopUpOfACanvasRightClickSetsWhatItChose)
{
    // In an answer, -100 means that this part was not chosen. The third row therefore changes only
    // the angle and keeps 2,3, while the second changes only the factors and keeps 10 degrees.
    struct Case {
        ui::PanelPopups::MirrorChoice answer;
        const char* scale;
        const char* angle;
    } const cases[] = {
        {{-100, -100, -100}, "2,3", "10"}, // closed without a choice
        {{-1, 1, -100}, "-1,1", "10"},
        {{-100, -100, 180}, "2,3", "180"},
        {{1, -1, 90}, "1,-1", "90"},
    };
    for (const Case& k : cases) {
        auto p = open();
        type(p->ComboBCalc1, QStringLiteral("2,3"));
        enter(p->ComboBCalc1);
        type(p->ComboCalc1, QStringLiteral("10"));
        enter(p->ComboCalc1);
        popups.mirrorAnswer = k.answer;
        // The pop-up writes its choice into the canvas, and the panel then has to bring its two
        // boxes into line. Both sides are checked so that neither can lag behind.
        p->AfterCanvasClick(1);
        EXPECT_EQ(scaleShown(*p), QString::fromLatin1(k.scale));
        EXPECT_EQ(factors(), QString::fromLatin1(k.scale));
        EXPECT_EQ(p->ComboCalc1->currentText(), QString::fromLatin1(k.angle));
        EXPECT_EQ(FloatToStr(box().SunPo.H_kakudo), QString::fromLatin1(k.angle));
    }
    auto p = open();
    // The cases above have already raised the counter, so the check compares with the value now
    // and not with 0.
    const int before = popups.mirrorCalls;
    p->AfterCanvasClick(0);
    EXPECT_EQ(popups.mirrorCalls, before) << "only a right click that read no point";
}

TEST_F(FilePanel, TheDivisionButtonOffersCopiesAndItsRightButtonTheOffset)
{
    auto p = open();
    QTest::mouseClick(p->SpeedButton13, Qt::LeftButton);
    EXPECT_EQ(popups.continuousCalls, 1);
    EXPECT_EQ(popups.placedBeside, p.get());
    EXPECT_EQ(popups.offsetCalls, 0);
    QTest::mouseClick(p->SpeedButton13, Qt::RightButton);
    EXPECT_EQ(popups.offsetCalls, 1);
    EXPECT_EQ(popups.continuousCalls, 1);
    EXPECT_EQ(box().SunPo.zuzure_x, 3);
    EXPECT_EQ(box().SunPo.zuzure_y, -4);

    const QPoint at(3, 3);
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, p->ComboBox1->mapToGlobal(at));
    QApplication::sendEvent(p->ComboBox1, &e);
    EXPECT_EQ(popups.editOptionsCalls, 1) << "a right click on the list opens its settings";
}

TEST_F(FilePanel, TheWheelOverTheToolBarIsLeftAloneAndElsewhereGoesToTheCanvas)
{
    auto p = open();
    {
        QWheelEvent e(QPointF(5, 5), bar_->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // The flag is set to the opposite of the expected outcome, here and in the second half, so
        // an event that the panel did not handle at all would fail the check.
        e.setAccepted(true);
        QApplication::sendEvent(p.get(), &e);
        EXPECT_FALSE(e.isAccepted());
    }
    {
        // The bar is only 29 pixels high, so a point 500 pixels below its top is clearly outside
        // it.
        const QPointF far = bar_->mapToGlobal(QPointF(5, 500));
        QWheelEvent e(QPointF(5, 500), far, QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        e.setAccepted(false);
        QApplication::sendEvent(p.get(), &e);
        EXPECT_TRUE(e.isAccepted());
    }
}

TEST_F(FilePanel, TheHistoriesComeBackOnReopening)
{
    {
        // The block ends the first panel before the second is opened, so the entries can only have
        // come back through the store.
        auto p = open();
        p->ComboBCalc1->addItem(QStringLiteral("3,4"));
        p->ComboCalc1->addItem(QStringLiteral("33"));
        p->StoreHistories(store);
    }
    auto p = open();
    EXPECT_GE(p->ComboBCalc1->findText(QStringLiteral("3,4")), 0);
    EXPECT_GE(p->ComboCalc1->findText(QStringLiteral("33")), 0);
    EXPECT_LT(p->ComboCalc1->findText(QStringLiteral("3,4")), 0) << "each list in its own box";
}

// ---- From the main window ----

using filetest::FileWindowTest;

// panel() answers null when the slot is empty or holds something else, so it also tells whether
// the file panel is open. Fetch it again after a command, since switching commands can remove the
// panel.
struct FilePanelInTheWindow : FileWindowTest {
    TFrame16* panel() const { return dynamic_cast<TFrame16*>(w->MyFrame[15]); }
};

TEST_F(FilePanelInTheWindow, StartsWithTheFilePanelAndTheStockCommandPlacesTheStock)
{
    settle();
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->LaidOut());
    EXPECT_TRUE(panel()->SpeedButton12->isEnabled()) << "the stock reading settings";
    EXPECT_TRUE(w->Action[24]->isChecked());
    EXPECT_EQ(w->cadBox1->FButonType, dtNo);

    TcadBox& b = *w->cadBox1;
    b.MyDraw1->CopyData_cls();
    b.MyDraw1->FCopydata.push_back(storetest::Line(0, 0, 10, 0));
    b.Dstart = {0, 0};
    b.SunPo.H_kakudo = 45;
    b.SunPo.b_x = -1;
    b.SunPo.b_y = 2;
    // No clipboard is named, so the stock goes to the default one; the window's own panel has to
    // find it there.
    Clip_Copy(b);
    b.MyDraw1->CopyData_cls();
    // Another command removes the file panel, so the stock command has to open a new one and read
    // the stock in doing so.
    w->Action[8]->trigger(); // another command first
    settle();
    ASSERT_EQ(panel(), nullptr);
    w->Action[49]->trigger();
    settle();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(b.FButonType, dtCopyTazuMen);
    EXPECT_EQ(b.MyDraw1->FCopydata.Count(), 1);
    EXPECT_EQ(panel()->ComboCalc1->currentText(), QStringLiteral("45"));
    EXPECT_EQ(panel()->ComboBCalc1->currentText(), QStringLiteral("-1,2"));

    w->Action[24]->trigger();
    settle();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(b.FButonType, dtNo) << "the file command does not read the stock";
}

TEST_F(FilePanelInTheWindow, OpenAndSaveRunTheWindowsChooser)
{
    settle();
    ASSERT_NE(panel(), nullptr);
    const QString drawing = at(QStringLiteral("a.ryj"));
    filetest::WriteDrawing(drawing, 3);
    // The answer has to be ready before the button is pressed, because the click runs the chooser
    // at once. The requests are logged in `asked`, where the save flag tells opening from saving.
    choose(drawing);
    panel()->SpeedButton1->click();
    settle();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].save);
    EXPECT_EQ(figures(), 3);
    ASSERT_NE(panel(), nullptr) << "the file panel stays after opening";

    const QString copy = at(QStringLiteral("b.ryj"));
    choose(copy);
    panel()->SpeedButton2->click();
    settle();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[1].save);
    // Counts the figures in the written file itself, so the check does not rely on what the window
    // believes it saved.
    EXPECT_EQ(filetest::FiguresIn(copy), 3);
    EXPECT_EQ(w->SaveFileName, copy);
}

TEST_F(FilePanelInTheWindow, TheConversionButtonOpensTheFileListInItsConversionMode)
{
    settle();
    ASSERT_NE(panel(), nullptr);
    ASSERT_TRUE(panel()->SpeedButton16->isEnabled());
    w->FRenf.push_back({true, at(QStringLiteral("a.ryj")), at(QStringLiteral("a.jwc"))});
    // The type is a static member and would outlast this test, so it is kept here and put back as
    // soon as the dialog has closed.
    const int remembered = ui::TFpri1::RememberedType;
    ui::TFpri1::RememberedType = ui::TFpri1::NativeType;
    QString title;
    // The four flags start as the opposite of what is expected. If the timer found no dialog, they
    // would stay that way and the checks below would fail.
    bool okShown = true, keepShown = true, toJwc = false, toRyj = true;
    // The click below does not return while the dialog is open, so the inspection is queued before
    // it. It must end with reject(), or the test would hang in the dialog.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<ui::TFpri1*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        title = d->windowTitle();
        okShown = d->BitBtn1->isVisible();
        keepShown = d->Button3->isVisible();
        toJwc = d->Button4->isVisible() && d->Button4->isEnabled();
        toRyj = d->Button5->isEnabled();
        d->reject();
    });
    panel()->SpeedButton16->click();
    ui::TFpri1::RememberedType = remembered;
    EXPECT_EQ(title, QStringLiteral("ファイル一括変換"));
    EXPECT_FALSE(okShown);
    EXPECT_FALSE(keepShown);
    EXPECT_TRUE(toJwc);
    EXPECT_FALSE(toRyj) << "native files are not converted to native files";
    EXPECT_EQ(w->FRenf.size(), 1u) << "closed without a conversion, the list stays";
}

TEST_F(FilePanelInTheWindow, TheHistoriesComeBackAfterAnotherCommand)
{
    settle();
    ASSERT_NE(panel(), nullptr);
    // The entries go into the open panel only, and the test stores nothing itself: the window has
    // to save them when it leaves the panel and hand them to the next one.
    panel()->ComboBCalc1->addItem(QStringLiteral("7,8"));
    panel()->ComboCalc1->addItem(QStringLiteral("77"));
    w->Action[8]->trigger();
    settle();
    w->Action[24]->trigger();
    settle();
    ASSERT_NE(panel(), nullptr);
    EXPECT_GE(panel()->ComboBCalc1->findText(QStringLiteral("7,8")), 0);
    EXPECT_GE(panel()->ComboCalc1->findText(QStringLiteral("77")), 0);
}

} // namespace

} // namespace file_panel_test

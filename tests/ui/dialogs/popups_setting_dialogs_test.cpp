// The setting dialogs of the drawing, editing and measuring commands: the
// stair plan, the random hand-drawn sets and their place in the settings
// file, the continuous copy, the envelope and back-line options, the mirror
// and rotation pop-up and the measurement settings; what each shows, what
// OK stores, and the bad values that store nothing.

#include "ui/dialogs/continuous_copy_dialog.h"
#include "ui/dialogs/edit_options_dialog.h"
#include "ui/dialogs/keypad_dialog.h"
#include "ui/dialogs/measure_settings_dialog.h"
#include "ui/dialogs/mirror_rotation_popup.h"
#include "ui/dialogs/random_settings_dialog.h"
#include "ui/dialogs/stair_plan_dialog.h"
#include "ui/mainwindow/main_window.h"

#include "ui/mainwindow_fixtures.h"
#include "ui/user_script.h"

#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/controls/pen_button.h"
#include "ui/controls/picker_boxes.h"
#include "ui/controls/value_edit.h"
#include "ui/mainwindow/main_window.h"
#include "ui/panels/panel_popups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string>

namespace popups_setting_dialogs_test {

namespace {

// Common ground of the tests. Each dialog takes the box by reference, so a test writes the box or
// the program-wide settings first, builds the dialog on them, works its controls, and then reads
// the same fields back to see what was stored.
class SettingDialogs : public mainwindow_test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // The base class sets up first. The box is made new for each test, so what one test stores
        // in it does not reach the next.
        box = std::make_unique<TcadBox>(registry, services);
        // Gives each pen a colour of its own, so pen 4 is 0x20004. A button that took the colour
        // of the wrong pen would then show up in a comparison.
        for (size_t i = 0; i < box->Pen_color.size(); ++i)
            box->Pen_color[i] = static_cast<TColor>(0x20000 + i);
    }
    // Types `text` over what the box shows, as the user does.
    static void TypeOver(QLineEdit* edit, const QString& text)
    {
        // With the old text selected, the first key replaces it. The keys arrive one by one, so
        // "12" is seen by the box as "1" and then "12"; setEditText would bring it as a single
        // change.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Declared before the box, which is built on them: members are destroyed in reverse order, so
    // the box goes while both still exist.
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
};

// ---- The stair plan ----

class StairPlan : public SettingDialogs {
protected:
    void SetUp() override
    {
        // The base part has to run first, because it makes the box that the dialogs are opened on.
        // The sizes below differ from one another so that a mixed-up field is noticed.
        SettingDialogs::SetUp();
        KomandSet1.Fumizura = 250;
        KomandSet1.Keage = 180;
        SakugaSettei.Kaidan_Haba = 1200;
        SakugaSettei.Kaidan_Odoriba = 900;
        SakugaSettei.Kaidan_Aki = 100;
        SakugaSettei.Kaidan_Kaidaka = 2.8;
    }
};

TEST_F(StairPlan, OpensOnTheStoredTypeAndOkStoresSizesAndType)
{
    struct Case {
        uint8_t stored;
        int shown; // the radio button checked
    };
    // 7 belongs to none of the three buttons. It opens on the first one, and OK then replaces it
    // with StairTypes[0].
    for (const Case c : {Case{7, 0}, Case{21, 1}, Case{22, 2}, Case{20, 0}}) {
        box->SunPo.Buzaityp = c.stored;
        ui::TFwsen2 d(nullptr, *box);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(d.TypeButtons[size_t(i)]->isChecked(), i == c.shown) << int(c.stored);
        EXPECT_EQ(d.FumiEdit->text(), "250");
        EXPECT_EQ(d.KaidakaEdit->text(), "2.8");
        // Sentaku_Han is false until an OK succeeds, so it tells an accepted dialog from one that
        // was cancelled or refused.
        EXPECT_FALSE(d.Sentaku_Han);
        d.show();
        ASSERT_TRUE(d.Button1Click());
        EXPECT_EQ(box->SunPo.Buzaityp, ui::StairTypes[size_t(c.shown)]) << int(c.stored);
        EXPECT_TRUE(d.Sentaku_Han);
    }
}

TEST_F(StairPlan, OkCopiesTheSizesIntoTheSettingsAndTheStairCommand)
{
    ui::TFwsen2 d(nullptr, *box);
    d.show();
    d.TypeButtons[2]->click();
    // Six different values, because OK writes them to the box under other names: Fumi to SB, Keage
    // to SH, Haba to Stw, Odoriba to Stf, Aki to sr2 and Kaidaka to sr. Two swapped fields would
    // fail here.
    d.FumiEdit->setText("260");
    d.KeageEdit->setText("0"); // stored as typed
    d.HabaEdit->setText("1000.5");
    d.OdoribaEdit->setText("950");
    d.AkiEdit->setText("50");
    d.KaidakaEdit->setText("3.1");
    d.Button1->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_DOUBLE_EQ(KomandSet1.Fumizura, 260);
    EXPECT_DOUBLE_EQ(KomandSet1.Keage, 0);
    EXPECT_DOUBLE_EQ(SakugaSettei.Kaidan_Haba, 1000.5);
    const auto& s = box->SunPo;
    EXPECT_DOUBLE_EQ(s.SB, 260);
    EXPECT_DOUBLE_EQ(s.SH, 0);
    EXPECT_DOUBLE_EQ(s.Stw, 1000.5);
    EXPECT_DOUBLE_EQ(s.Stf, 950);
    EXPECT_DOUBLE_EQ(s.sr2, 50);
    EXPECT_DOUBLE_EQ(s.sr, 3.1);
    EXPECT_EQ(s.Buzaityp, 22);
}

TEST_F(StairPlan, ABadSizeAnywhereStoresNothing)
{
    // The bad size moves through the six boxes. With bad = 5, five good sizes come before it and
    // still must not be stored, so OK has to read the whole set before it writes the first one.
    for (int bad = 0; bad < 6; ++bad) {
        // Each round starts from known values again; otherwise something stored by an earlier
        // round could hide or fake a failure in this one.
        mainwindow_test::ResetProgramWideSettings();
        KomandSet1.Fumizura = 250;
        box->SunPo = {};
        box->SunPo.Buzaityp = 20;
        messages.clear();
        ui::TFwsen2 d(nullptr, *box);
        d.show();
        TSaEdit* edits[] = {d.FumiEdit, d.KeageEdit, d.HabaEdit,
                            d.OdoribaEdit, d.AkiEdit, d.KaidakaEdit};
        for (TSaEdit* e : edits)
            e->setText("7");
        edits[bad]->setText("1..2");
        // The type is changed as well, so that Buzaityp still being 20 afterwards shows that the
        // refusal covers the type and not just the sizes.
        d.TypeButtons[1]->click();
        d.Button1->click();
        SCOPED_TRACE(bad);
        EXPECT_EQ(messages.boxes().size(), 1u);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.Sentaku_Han);
        EXPECT_DOUBLE_EQ(KomandSet1.Fumizura, 250);
        EXPECT_DOUBLE_EQ(box->SunPo.SB, 0);
        EXPECT_EQ(box->SunPo.Buzaityp, 20);
        d.hide();
    }
}

TEST_F(StairPlan, EnterMovesTheFocusAndTheMouseOverAnEditSelectsIt)
{
    ui::TFwsen2 d(nullptr, *box);
    d.show();
    // hasFocus() is true only in the active window, so the dialog is made active before the focus
    // is followed.
    QApplication::setActiveWindow(&d);
    d.FumiEdit->setFocus();
    QTest::keyClick(d.FumiEdit, Qt::Key_Return);
    EXPECT_TRUE(d.KeageEdit->hasFocus());
    EXPECT_TRUE(d.isVisible()) << "Enter does not press OK";
    // Shift+Enter goes the opposite way, back to the edit the focus came from.
    QTest::keyClick(d.KeageEdit, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(d.FumiEdit->hasFocus());

    // The enter event is sent by hand, so the test does not depend on where the real pointer is.
    // The 1200 expected below is Kaidan_Haba from SetUp.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), d.HabaEdit->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(d.HabaEdit, &enter);
    EXPECT_TRUE(d.HabaEdit->hasFocus());
    EXPECT_EQ(d.HabaEdit->selectedText(), "1200");
}

TEST_F(StairPlan, OpenerTellsWhetherTheStairCommandMayStart)
{
    QWidget main;
    main.setGeometry(100, 60, 800, 600);
    main.show();
    for (bool ok : {false, true}) {
        // The action is set up before the opener is called, because the opener returns its answer
        // only after the dialog has been closed by one of the two buttons.
        uitest::WhenShown<ui::TFwsen2>([&](ui::TFwsen2& d) {
            // A quarter of the main window's width to the right and 100 pixels down: a frame 800
            // wide puts the dialog 200 pixels from its left edge.
            EXPECT_EQ(d.frameGeometry().topLeft(),
                      main.frameGeometry().topLeft() + QPoint(main.frameGeometry().width() / 4, 100));
            (ok ? d.Button1 : d.Button2)->click();
        });
        EXPECT_EQ(ui::DefaultPanelPopups().StairPlan(&main, *box), ok);
    }
}

// ---- The random sets ----

class RandomSets : public SettingDialogs {
protected:
    QString settingsFile() const { return ui::TFRycad1::SettingsFileName(); }

    // The set in use as the start-up reads it from the settings file.
    RRandomSettei atStartUp()
    {
        // The set in use is cleared first, so what comes back was read from the file and is not
        // left over from the dialog. Calling this therefore overwrites RandomSettei.
        RandomSettei = {};
        const platform::IniFile ini(settingsFile());
        ui::MainWindowFields win;
        ui::BoxHistoryStore boxes;
        std::vector<QAction*> actions;
        ui::MainSettingsTargets t{*box, win, boxes, actions};
        ui::ReadMainSettings(ini, t, 1);
        return RandomSettei;
    }
};

TEST_F(RandomSets, OpensOnTheSetInUseWithDefaultsForWhatIsMissing)
{
    // The two digits after a key are the set and the row, both from 0: yure11 is the second set,
    // second row. The grid has a heading row and column, so that value is at column 1, row 2. NO
    // is the set in use, here the second tab.
    mainwindow_test::WriteFile(settingsFile(), "[Random_set]\r\nNO=1\r\nyure10=0\r\nyure11=7\r\n"
                                               "b_Min12=0\r\nb_Max13=9\r\ntype14=3\r\n"
                                               "min_L1=0.4\r\nyure00=6\r\n");
    ui::TFrandam1 d(nullptr, *box, true);
    EXPECT_EQ(d.windowTitle(), "ランダム設定");
    EXPECT_EQ(d.TabControl1->currentIndex(), 1);
    EXPECT_EQ(d.TabControl1->tabText(2), "設定 3");
    const TCtrlGrid& g = *d.CtrlGrid1;
    EXPECT_EQ(g.Cells(1, 1), "1") << "a stored amplitude 0 reads as 1";
    EXPECT_EQ(g.Cells(1, 2), "7");
    EXPECT_EQ(g.Cells(2, 3), "4") << "a stored count 0 reads as 4";
    EXPECT_EQ(g.Cells(3, 4), "9");
    EXPECT_EQ(g.Cells(4, 5), "3");
    // Row 10 has no key in the file, so both cells show defaults: 5 for the upper count and 0 for
    // the type.
    EXPECT_EQ(g.Cells(3, 10), "5");
    EXPECT_EQ(g.Cells(4, 10), "0");
    EXPECT_EQ(g.Cells(0, 1), "PEN1");
    EXPECT_EQ(g.Cells(1, 0), "最大振幅");
    EXPECT_EQ(d.ComboCalc1->currentText(), "0.4");
    // The sets that are not on show are loaded too: yure00 belongs to the first set while the
    // second one is in the grid.
    EXPECT_EQ(d.MyRandom[0].yure[0], 6);
}

TEST_F(RandomSets, OkOnTheThirdSetIsUsedNowAndAtTheNextStart)
{
    {
        // The inner block destroys this dialog before the file is read and a second one is opened,
        // so the values checked below cannot come from its controls.
        ui::TFrandam1 d(nullptr, *box, true);
        d.show();
        d.CtrlGrid1->SetCells(1, 1, "12");
        // Changing the tab is what moves the grid's cells into MyRandom for the set being left.
        // Without that step the 12 would be lost, since OK is pressed with another set in the
        // grid.
        d.TabControl1->setCurrentIndex(2); // the first set keeps the 12
        EXPECT_EQ(d.MyRandom[0].yure[0], 12);
        d.CtrlGrid1->SetCells(1, 2, "30");
        // Unlike a bad shortest line, a bad cell does not stop OK: it is stored as 4 and no
        // message is shown.
        d.CtrlGrid1->SetCells(2, 2, "x"); // no whole number: the default
        d.CtrlGrid1->SetCells(4, 2, "10");
        d.ComboCalc1->setEditText("0.3");
        ASSERT_TRUE(d.Button1Click());
        EXPECT_TRUE(messages.boxes().empty());
    }
    // Grid row 2 is index 1 of the set, because row 0 holds the headings.
    EXPECT_EQ(RandomSettei.yure[1], 30);
    EXPECT_EQ(RandomSettei.b_Min[1], 4);
    EXPECT_EQ(RandomSettei.type[1], 10);
    EXPECT_DOUBLE_EQ(RandomSettei.min_L, 0.3);

    const platform::IniFile ini(settingsFile());
    // The third tab is written as 2, counted from 0. The first set is written along with it,
    // though it was not the one chosen.
    EXPECT_EQ(ini.readString("Random_set", "NO"), "2");
    EXPECT_EQ(ini.readString("Random_set", "yure21"), "30");
    EXPECT_EQ(ini.readString("Random_set", "yure00"), "12");

    ui::TFrandam1 again(nullptr, *box, true);
    EXPECT_EQ(again.TabControl1->currentIndex(), 2);
    EXPECT_EQ(again.CtrlGrid1->Cells(1, 2), "30");
    EXPECT_EQ(again.ComboCalc1->currentText(), "0.3");

    // Reads the file through the start-up code and not through the dialog, so the two must agree
    // on the key names and the numbering.
    const RRandomSettei started = atStartUp();
    EXPECT_EQ(started.yure[1], 30);
    EXPECT_EQ(started.type[1], 10);
    EXPECT_DOUBLE_EQ(started.min_L, 0.3);
}

TEST_F(RandomSets, AnUnwritableFolderStillPutsTheSetInUse)
{
    mainwindow_test::WriteFile(settingsFile(), "[Random_set]\r\nNO=0\r\n");
    const QByteArray before = mainwindow_test::ReadFile(settingsFile());
    // The last argument is false here, for a folder that cannot be written. OK still succeeds and
    // changes RandomSettei, while the file must stay the same byte for byte.
    ui::TFrandam1 d(nullptr, *box, false);
    d.show();
    d.TabControl1->setCurrentIndex(1);
    d.CtrlGrid1->SetCells(1, 1, "8");
    ASSERT_TRUE(d.Button1Click());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(RandomSettei.yure[0], 8);
    EXPECT_EQ(mainwindow_test::ReadFile(settingsFile()), before);
}

TEST_F(RandomSets, CancelAndABadShortestLineStoreNothing)
{
    mainwindow_test::WriteFile(settingsFile(), "[Random_set]\r\nNO=0\r\nyure00=2\r\n");
    const QByteArray before = mainwindow_test::ReadFile(settingsFile());
    // 9 differs from the 2 in the file and from the 5 typed below, so the final check tells which
    // of them would have been taken by mistake.
    RandomSettei.yure[0] = 9;
    {
        ui::TFrandam1 d(nullptr, *box, true);
        d.show();
        d.CtrlGrid1->SetCells(1, 1, "5");
        // An unfinished calculation, which has no value. OK refuses it first and Cancel is pressed
        // afterwards in the same dialog, so neither way out may store the 5.
        d.ComboCalc1->setEditText("2*");
        EXPECT_FALSE(d.Button1Click());
        EXPECT_EQ(messages.boxes().size(), 1u);
        EXPECT_TRUE(d.isVisible());
        d.Button2->click();
    }
    EXPECT_EQ(RandomSettei.yure[0], 9);
    EXPECT_EQ(mainwindow_test::ReadFile(settingsFile()), before);
}

// ---- The continuous copy ----

class ContinuousCopy : public SettingDialogs {
protected:
    void SetUp() override
    {
        SettingDialogs::SetUp();
        // Copy_Pitch is 455 while BunPitch is 1. The spacing box must show the first of them, and
        // OK must bring BunPitch to the same value.
        KomandoSettei.Copy_Pitch = 455;
        auto& s = box->SunPo;
        s.Bunika_izyo = 2;
        s.Bun_typ = 0;
        s.Bunkazu = 6;
        s.BunPitch = 1;
        s.SenKaku_Han = true;
    }
};

TEST_F(ContinuousCopy, OpensOnTheStoredValuesAndOkKeepsThemUntouched)
{
    ui::TFset1 d(nullptr, *box);
    EXPECT_EQ(d.SpacingBox->currentText(), "455");
    EXPECT_TRUE(d.RuleButtons[2]->isChecked());
    EXPECT_EQ(d.CountBox->currentText(), "6");
    EXPECT_TRUE(d.SpacingMode->isChecked());
    EXPECT_TRUE(d.CheckBox1->isChecked());
    d.show();
    ASSERT_TRUE(d.Button1Click());
    EXPECT_DOUBLE_EQ(box->SunPo.BunPitch, 455);
    EXPECT_DOUBLE_EQ(KomandoSettei.Copy_Pitch, 455);
    EXPECT_EQ(box->SunPo.Bunkazu, 6);
    EXPECT_EQ(box->SunPo.Bunika_izyo, 2);
    EXPECT_TRUE(box->SunPo.SenKaku_Han);
}

TEST_F(ContinuousCopy, ACountOfZeroOpensAsThreeAndIsStoredAtOnce)
{
    box->SunPo.Bunkazu = 0;
    box->SunPo.Bun_typ = 1;
    ui::TFset1 d(nullptr, *box);
    // The constructor itself writes the 3 into the box, so Cancel further down does not bring the
    // 0 back.
    EXPECT_EQ(box->SunPo.Bunkazu, 3);
    EXPECT_EQ(d.CountBox->currentText(), "3");
    EXPECT_TRUE(d.CountMode->isChecked());
    d.Button2->click();
    EXPECT_EQ(box->SunPo.Bunkazu, 3);
}

TEST_F(ContinuousCopy, EditsChooseTheModeAtOnceAndOkStoresTheRest)
{
    ui::TFset1 d(nullptr, *box);
    d.show();
    // Typing a count switches Bun_typ to 1 and stores the count at once, before OK. Typing a
    // spacing switches the mode back to 0, but the spacing itself waits for OK.
    TypeOver(d.CountBox->lineEdit(), "12");
    EXPECT_EQ(box->SunPo.Bun_typ, 1);
    EXPECT_EQ(box->SunPo.Bunkazu, 12);
    EXPECT_TRUE(d.CountMode->isChecked());

    TypeOver(d.SpacingBox->lineEdit(), "900");
    EXPECT_EQ(box->SunPo.Bun_typ, 0);
    EXPECT_TRUE(d.SpacingMode->isChecked());

    d.CountMode->click();
    EXPECT_EQ(box->SunPo.Bun_typ, 1);
    d.RuleButtons[3]->click();
    d.CheckBox1->setChecked(false);
    EXPECT_TRUE(messages.boxes().empty());

    // Leaving: 15 pixels inside every edge keeps it open; further out, OK.
    d.MouseLeft(uitest::FramePoint(d, 15, 15));
    EXPECT_TRUE(d.isVisible());
    // Going 14 pixels beyond the left edge ends the dialog as if OK had been pressed, so the rule,
    // the spacing and the check box are stored now.
    d.MouseLeft(uitest::FramePoint(d, -14, 40));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(box->SunPo.Bunika_izyo, 3);
    EXPECT_DOUBLE_EQ(box->SunPo.BunPitch, 900);
    EXPECT_DOUBLE_EQ(KomandoSettei.Copy_Pitch, 900);
    EXPECT_EQ(box->SunPo.Bunkazu, 12);
    EXPECT_FALSE(box->SunPo.SenKaku_Han);
}

TEST_F(ContinuousCopy, KeypadOnTheSpacingBoxGivesItsValue)
{
    ui::TFset1 d(nullptr, *box);
    d.show();
    uitest::WhenShown<ui::TFcalc1>([](ui::TFcalc1& k) {
        // The keys are found by their captions and pressed in turn, so 6 and then 0 make 60.
        for (const QString caption : {"6", "0"})
            for (QPushButton* key : k.Keys)
                if (key->text() == caption)
                    uitest::PressAndRelease(key, Qt::LeftButton);
        k.Button1->click();
    });
    // The double click opens the keypad and comes back once it is closed, so the action for the
    // keypad has to be waiting before this line.
    d.SpacingBox->processDoubleClick();
    EXPECT_EQ(d.SpacingBox->currentText(), "60");
    EXPECT_DOUBLE_EQ(d._anser, 60);
    EXPECT_EQ(box->SunPo.Bun_typ, 0);
    ASSERT_TRUE(d.Button1Click());
    EXPECT_DOUBLE_EQ(box->SunPo.BunPitch, 60);
}

TEST_F(ContinuousCopy, CountsThatAreNotFromOneToTheLimitAreRefused)
{
    struct Case {
        QString typed;
        int count;  // Bunkazu after typing it character by character
        int bunTyp; // what the last good change left
    };
    // The count follows each key while it is good. "10001" passes 1, 10, 100 and 1000; the fifth
    // key exceeds 10000 and is refused, which leaves 1000 in mode 1. "70000" stops at 7000 in the
    // same way. "0" fails on its first key, so neither the count nor the mode changes.
    const Case cases[] = {
        {"0", 6, 0},
        {"10001", 1000, 1}, {"70000", 7000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        messages.clear();
        box->SunPo.Bun_typ = 0;
        box->SunPo.Bunkazu = 6;
        ui::TFset1 d(nullptr, *box);
        d.show();
        // A rule other than the stored 2 is chosen, so that Bunika_izyo still being 2 after the
        // refused OK proves that nothing was written.
        d.RuleButtons[0]->click();
        TypeOver(d.CountBox->lineEdit(), c.typed);
        ASSERT_FALSE(messages.boxes().empty());
        EXPECT_EQ(messages.boxes().back().kind, platform::MsgKind::Error);
        EXPECT_EQ(box->SunPo.Bunkazu, c.count);
        EXPECT_EQ(box->SunPo.Bun_typ, c.bunTyp);
        // On OK: nothing is stored and the dialog stays.
        messages.clear();
        // A good spacing makes the count the one thing wrong. It also puts the dialog in spacing
        // mode, so a bad count stops OK even when the copy goes by spacing.
        TypeOver(d.SpacingBox->lineEdit(), "100");
        EXPECT_FALSE(d.Button1Click());
        EXPECT_EQ(messages.boxes().size(), 1u);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(box->SunPo.Bunika_izyo, 2);
        EXPECT_DOUBLE_EQ(box->SunPo.BunPitch, 1);
        EXPECT_DOUBLE_EQ(KomandoSettei.Copy_Pitch, 455);
        EXPECT_EQ(box->SunPo.Bunkazu, c.count);
        d.hide();
    }
    // Texts the box's keys do not check on the way are refused by OK.
    for (const QString& text : {QString("-2"), QString("2.5"), QString(""), QString("5/2")}) {
        messages.clear();
        box->SunPo.Bunkazu = 6;
        ui::TFset1 d(nullptr, *box);
        // The text is set in one piece, without keys. A negative number, a fraction, an empty box
        // and a division that gives 2.5 are no whole counts from 1 up, so the stored 6 stays.
        d.CountBox->setEditText(text);
        EXPECT_FALSE(d.Button1Click()) << text.toStdString();
        EXPECT_EQ(messages.boxes().size(), 1u);
        EXPECT_EQ(box->SunPo.Bunkazu, 6);
    }

    // The limit itself is taken.
    ui::TFset1 d(nullptr, *box);
    d.show();
    // Each step on the way, 1, 10, 100 and 1000, is a good count too, so no key is refused.
    TypeOver(d.CountBox->lineEdit(), "10000");
    EXPECT_TRUE(d.Button1Click());
    EXPECT_EQ(box->SunPo.Bunkazu, 10000);
}

// A refused count told while the pointer is outside: the message box takes
// the mouse, which the dialog sees as one more leave. That leave must not
// run OK again inside the message (it did, without end, until the stack
// ran out): one message, the dialog stays for the correction.
TEST_F(ContinuousCopy, ARefusedCountToldOnLeavingIsToldOnceAndTheDialogStays)
{
    ui::TFset1 d(nullptr, *box);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // The open bracket makes this no number, so the OK that comes with leaving has something to
    // refuse.
    d.CountBox->setEditText("(3");
    const QPoint outside = d.frameGeometry().bottomRight() + QPoint(40, 40);
    // The real pointer has to be outside, since the leave events carry no position. Where the
    // platform will not move it, the test is skipped because it could prove nothing.
    QCursor::setPos(outside);
    if (QCursor::pos() != outside)
        GTEST_SKIP() << "the platform does not move the cursor";
    int shown = 0;
    const platform::MessageHandlerToken token =
        platform::InstallMessageHandler([&](const platform::MessageRequest& r) {
            // Sends another leave while the message is still up, as a real message box would
            // cause. The limit of 5 ends the nesting if OK does run again, so the test fails on
            // its count and does not exhaust the stack.
            if (++shown < 5) {
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(d.CountBox->lineEdit(), &leave);
            }
            return platform::DefaultAnswer(r);
        });
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(d.CountBox->lineEdit(), &leave);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(box->SunPo.Bunkazu, 6);

    // Corrected, the next leave is OK again.
    d.CountBox->setEditText("4");
    // The guard against a second OK must end with the message. If it stayed on, this leave would
    // be ignored and the dialog would remain open.
    QCoreApplication::sendEvent(d.CountBox->lineEdit(), &leave);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(box->SunPo.Bunkazu, 4);
}

// ---- An emptied box at OK ----

// A box its dialog reads on OK is no value once the user emptied it: OK
// names it and stores nothing, Enter pressed in it or not; it is never read
// as 0 (nor as 1 in a box that refuses zero).
TEST_F(SettingDialogs, AnEmptiedBoxIsNamedAtOkAndNothingIsStored)
{
    // One entry for each box under test: how to open its dialog, how to find the box and the OK
    // button in it, and how to read the setting that must not change.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> open;
        std::function<TComboCalc*(QDialog&)> box;
        std::function<QPushButton*(QDialog&)> ok;
        std::function<double()> stored;
    };
    const Case cases[] = {
        {"連続複写 spacing", [this] { return std::make_unique<ui::TFset1>(nullptr, *box); },
         [](QDialog& d) { return static_cast<ui::TFset1&>(d).SpacingBox; },
         [](QDialog& d) { return static_cast<ui::TFset1&>(d).Button1; },
         [] { return KomandoSettei.Copy_Pitch; }},
        {"ﾗﾝﾀﾞﾑ shortest line",
         [this] { return std::make_unique<ui::TFrandam1>(nullptr, *box, true); },
         [](QDialog& d) { return static_cast<ui::TFrandam1&>(d).ComboCalc1; },
         [](QDialog& d) { return static_cast<ui::TFrandam1&>(d).Button1; },
         [] { return RandomSettei.min_L; }},
    };
    for (const Case& c : cases)
        for (bool enter : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (enter ? ", Enter" : ", no Enter"));
            // Neither start value is 0 or 1, so an empty box read as either of them would be seen
            // in the stored setting.
            KomandoSettei.Copy_Pitch = 455;
            RandomSettei.min_L = 0.3;
            const double before = c.stored();
            std::unique_ptr<QDialog> d = c.open();
            d->show();
            QApplication::setActiveWindow(d.get());
            TComboCalc* b = c.box(*d);
            b->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(b->lineEdit(), Qt::Key_End);
            while (!b->currentText().isEmpty()) {
                const qsizetype left = b->currentText().size();
                QTest::keyClick(b->lineEdit(), Qt::Key_Backspace);
                // Each Backspace has to shorten the text. If a key were ignored, the loop would
                // not end, so the test stops here instead.
                ASSERT_LT(b->currentText().size(), left);
            }
            if (enter)
                QTest::keyClick(b->lineEdit(), Qt::Key_Return);
            // Clears whatever Enter may have brought up, so that the one message counted below is
            // the one from OK.
            messages.clear();
            // A mouse click may take the focus to the button, as it would for the user. The last
            // check wants the focus back in the emptied box after the message.
            QTest::mouseClick(c.ok(*d), Qt::LeftButton);
            ASSERT_EQ(messages.boxes().size(), 1u);
            EXPECT_EQ(messages.boxes()[0].text, QStringLiteral("'' は数値ではありません。"));
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(b->currentText(), QString());
            EXPECT_EQ(c.stored(), before);
            // The focus may be on the combo box itself or on the line edit inside it; both count.
            EXPECT_TRUE(b->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == b)
                << "the box to correct";
        }
}

// ---- The envelope and back-line options ----

TEST_F(SettingDialogs, EditOptionsShowAndStoreTheCanvasOptions)
{
    // The two flags are opposite, so a mix-up of the two button groups would show.
    box->FHorakuHan = true;
    box->FHorakuHanDel = false;
    // The line types count from 1 and the list from 0, so type 3 is entry 2.
    box->SunPo.UraSenDelsenTyp = 3;
    box->SunPo.BoxnaiHan = true;
    // Bit n stands for pen n, and its button is PenButtons[n - 1]. Bit 0 has no button, so the
    // dialog can neither show it nor clear it.
    box->FSenUrakesicol = (1u << 2) | (1u << 10) | 1u; // pens 2 and 10, and col0
    ui::TFHensyu1 d(nullptr, *box);
    EXPECT_EQ(d.windowTitle(), "設定");
    EXPECT_TRUE(d.HorakuButtons[1]->isChecked());
    EXPECT_TRUE(d.HorakuDelButtons[0]->isChecked());
    EXPECT_EQ(d.LineBox1->currentIndex(), 2);
    EXPECT_TRUE(d.CheckBox1->isChecked());
    for (int pen = 1; pen <= 10; ++pen) {
        EXPECT_EQ(d.PenButtons[size_t(pen - 1)]->isChecked(), pen == 2 || pen == 10) << pen;
        EXPECT_EQ(d.PenButtons[size_t(pen - 1)]->FSencolor, box->Pen_color[size_t(pen)]);
    }

    // A right release over pen 4 leaves it alone chosen.
    d.show();
    uitest::PressAndRelease(d.PenButtons[3], Qt::RightButton);
    for (int pen = 1; pen <= 10; ++pen)
        EXPECT_EQ(d.PenButtons[size_t(pen - 1)]->isChecked(), pen == 4) << pen;
    d.HorakuButtons[0]->setChecked(true);
    d.HorakuDelButtons[1]->setChecked(true);
    d.CheckBox1->setChecked(false);
    d.Button1->click();
    // Pens 2 and 10 are gone and pen 4 is in: 16 + 1 = 17. Building the mask from the buttons
    // alone would give 16 and lose bit 0.
    EXPECT_EQ(box->FSenUrakesicol, (1u << 4) | 1u) << "only col4 of the pens; col0 kept";
    EXPECT_FALSE(box->FHorakuHan);
    EXPECT_TRUE(box->FHorakuHanDel);
    EXPECT_FALSE(box->SunPo.BoxnaiHan);
}

TEST_F(SettingDialogs, EditOptionsLineTypeIsStoredAtOnceAndCancelKeepsTheRest)
{
    box->SunPo.UraSenDelsenTyp = 1;
    box->FSenUrakesicol = 1u << 5;
    ui::TFHensyu1 d(nullptr, *box);
    d.show();
    d.LineBox1->setCurrentIndex(6); // the user picks type 7
    // Setting the index from code does not emit activated, which Qt sends only for a choice by the
    // user, so the test sends it itself.
    emit d.LineBox1->activated(6);
    EXPECT_EQ(box->SunPo.UraSenDelsenTyp, 7);
    d.SelectAll();
    for (TMSpeedButton* b : d.PenButtons)
        EXPECT_TRUE(b->isChecked());
    // The pens are changed twice and then dropped with Escape. The mask is written by OK, so it
    // keeps pen 5, while the line type was stored when it was picked.
    d.ReleaseAll();
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(box->SunPo.UraSenDelsenTyp, 7);
    EXPECT_EQ(box->FSenUrakesicol, 1u << 5);
}

// ---- The mirror and rotation pop-up ----

TEST_F(SettingDialogs, MirrorRotationLastChoiceCountsAndTheOtherKindIsNone)
{
    struct Case {
        std::vector<int> presses; // 0-3 "-1,1" "1,1" "-1,-1" "1,-1"; 4-7 "90" "-90" "180" "0"
        double x, y, angle;
    };
    // -100 means that nothing was chosen of that kind. In the first case "1,-1" is pressed and
    // then "90": the angle becomes 90 and the mirror pair goes back to -100. The second case does
    // the reverse, and the last one presses nothing.
    const Case cases[] = {
        {{3, 4}, -100, -100, 90},
        {{4, 0}, -1, 1, -100},
        {{2}, -1, -1, -100},
        {{5, 7}, -100, -100, 0},
        {{}, -100, -100, -100},
    };
    for (const Case& c : cases) {
        // 2, 3 and 45 are not among the choices, so a field that still holds its start value was
        // really left alone.
        box->SunPo.b_x = 2;
        box->SunPo.b_y = 3;
        box->SunPo.H_kakudo = 45;
        uitest::WhenShown<ui::TFhanten1>([&](ui::TFhanten1& p) {
            EXPECT_EQ(p.width(), 78);
            EXPECT_TRUE(p.windowFlags() & Qt::FramelessWindowHint);
            for (int i : c.presses)
                uitest::PressAndRelease(p.Buttons[size_t(i)], Qt::LeftButton);
            p.MouseLeft(uitest::FramePoint(p, 5, 5));
            EXPECT_TRUE(p.isVisible()) << "5 pixels inside stays open";
            // One pixel nearer the edge than the point before, and the pop-up closes. Pressing a
            // button does not close it, which is why several presses can be made and the last one
            // counts.
            p.MouseLeft(uitest::FramePoint(p, 4, 5));
        });
        const auto got = ui::DefaultPanelPopups().MirrorRotation(nullptr, *box, QPoint(500, 500));
        EXPECT_DOUBLE_EQ(got.keka_x, c.x);
        EXPECT_DOUBLE_EQ(got.keka_y, c.y);
        EXPECT_DOUBLE_EQ(got.keka_kakudo, c.angle);
        // The caller changes only what was chosen.
        EXPECT_DOUBLE_EQ(box->SunPo.b_x, c.x > -90 ? c.x : 2);
        // The pair is chosen together, so x decides for y as well: -1 and 1 lie above -90 and -100
        // below. The angle is compared with -100 itself, because -90 is one of the choices.
        EXPECT_DOUBLE_EQ(box->SunPo.b_y, c.x > -90 ? c.y : 3);
        EXPECT_DOUBLE_EQ(box->SunPo.H_kakudo, c.angle != -100 ? c.angle : 45);
    }
}

// ---- The measurement settings ----

TEST_F(SettingDialogs, MeasureSettingsShowAndStoreEveryChoice)
{
    auto& s = box->SunPo;
    s.TaniStyle = {0, 1, 2};
    // These are places in a list and not numbers of decimals: 5 shows "0", and choosing "0.00"
    // below stores 3. With 9 the list shows no entry, and OK then leaves the field as it was.
    s.Tanikazu = {5, 0, 9}; // 9: beyond the list
    s.TaniMarume = 1;
    s.Skiten_typ = 2;
    ui::TFtani1 d(nullptr, *box);
    EXPECT_EQ(d.windowTitle(), "測定設定");
    EXPECT_EQ(d.UnitLists[0]->currentText(), "m");
    EXPECT_EQ(d.UnitLists[1]->currentText(), "c㎡");
    EXPECT_EQ(d.DigitLists[0]->currentText(), "0");
    EXPECT_EQ(d.DigitLists[2]->currentIndex(), -1);
    EXPECT_EQ(d.RoundList->currentText(), "切り上げ");
    EXPECT_TRUE(d.OriginButtons[2]->isChecked());

    d.UnitLists[0]->setCurrentIndex(d.UnitLists[0]->findText("mm"));
    d.DigitLists[0]->setCurrentIndex(d.DigitLists[0]->findText("0.00"));
    d.RoundList->setCurrentIndex(2);
    d.OriginButtons[1]->setChecked(true);
    d.Button1->click();
    EXPECT_EQ(s.TaniStyle[0], 2);
    EXPECT_EQ(s.Tanikazu[0], 3);
    EXPECT_EQ(s.Tanikazu[2], 9) << "a list showing no entry leaves its field";
    EXPECT_EQ(s.TaniMarume, 2);
    EXPECT_EQ(s.Skiten_typ, 1);

    // The second dialog opens on what the first one stored. Its unit is moved to entry 0, and
    // Cancel must leave the 2 in place.
    ui::TFtani1 cancelled(nullptr, *box);
    cancelled.UnitLists[0]->setCurrentIndex(0);
    cancelled.Button2->click();
    EXPECT_EQ(s.TaniStyle[0], 2);
}

// ---- Where the openers put them ----

// The dialog's place when it is shown; then it is cancelled.
template <class Dialog>
void RecordPlace(QPoint& at)
{
    // To be called before the opener, and again for each opening. The place is written through the
    // reference once the dialog is up, and done() closes it so that the opener can return.
    uitest::WhenShown<Dialog>([&at](Dialog& d) {
        at = d.frameGeometry().topLeft();
        d.done(QDialog::Rejected);
    });
}

TEST_F(SettingDialogs, OpenersPlaceTheDialogsByTheCursorThePanelOrTheMainWindow)
{
    QWidget main;
    main.setGeometry(100, 60, 1200, 800);
    main.show();
    // A child of the main window, which deletes it. Openers that are given this panel have to find
    // the main window from it when they place a dialog by that window.
    auto* panel = new QWidget(&main);
    panel->setGeometry(20, 30, 400, 40);
    panel->show();
    const QRect m = main.frameGeometry();
    const QPoint p = panel->mapToGlobal(QPoint(0, 0));
    const QPoint cursor(900, 500);
    ui::PanelPopups& popups = ui::DefaultPanelPopups();

    QPoint at;

    RecordPlace<ui::TFset1>(at);
    popups.ContinuousCopy(&main, *box, cursor, nullptr);
    // Without a panel the dialog goes by the cursor: (900, 500) gives (730, 480). The point is the
    // one passed in, not where the real pointer is.
    EXPECT_EQ(at, cursor - QPoint(170, 20));

    RecordPlace<ui::TFset1>(at);
    // The same opener with a panel as its last argument goes by the panel's corner and ignores the
    // cursor.
    popups.ContinuousCopy(panel, *box, cursor, panel);
    EXPECT_EQ(at, p + QPoint(100, 80));

    int width = 0;
    // This dialog is placed by its right edge, 60 pixels past the cursor, so its width is needed
    // as well as its corner.
    uitest::WhenShown<ui::TFHensyu1>([&](ui::TFHensyu1& d) {
        at = d.frameGeometry().topLeft();
        width = d.frameGeometry().width();
        d.done(QDialog::Rejected);
    });
    popups.EditOptions(panel, *box, cursor);
    EXPECT_NEAR(at.x(), cursor.x() - width + 60, 4); // the frame may grow once shown
    EXPECT_EQ(at.y(), cursor.y() + 15);

    RecordPlace<ui::TFtani1>(at);
    popups.MeasureSettings(panel, *box);
    // Placed by the main window although the panel was passed: a quarter of a 1200 wide frame is
    // 300 pixels.
    EXPECT_EQ(at, m.topLeft() + QPoint(m.width() / 4, 100));

    RecordPlace<ui::TFrandam1>(at);
    popups.RandomSettings(panel, *box, false, 180);
    // The 180 passed in is an offset from the main window's left edge, and 80 more is added, which
    // makes 260.
    EXPECT_EQ(at, m.topLeft() + QPoint(180 + 80, 80));

    uitest::WhenShown<ui::TFhanten1>([&](ui::TFhanten1& d) {
        // The division is on whole numbers: 78 / 4 is 19, so x is 900 - 19 + 14 = 895. In height,
        // the middle of the pop-up lies 10 pixels below the cursor.
        EXPECT_EQ(d.pos(), QPoint(cursor.x() - 78 / 4 + 14, cursor.y() - d.height() / 2 + 10));
        d.done(QDialog::Rejected);
    });
    popups.MirrorRotation(panel, *box, cursor);
}

} // namespace

} // namespace popups_setting_dialogs_test

// The position and formula dialogs of the tidy panel: what they open on,
// how their groups and check box follow each other, what "OK", "ｷｬﾝｾﾙ",
// "登録" and a double click store, and the formula list in "K_List.ini" and
// in text files.

#include "ui/widget_app.h"

#include "model/command_settings.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "ui/controls/combo_calc.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/text_position_dialog.h"
#include "ui/dialogs/value_formula_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace dialogs_tidy_test {

namespace {

using ui::TFmozise1;
using ui::TFtani2;

// ---- 位置設定 ----

class PositionDialog : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no dialog is built without an
    // application.
    void SetUp() override { ASSERT_TRUE(uitest::EnsureWidgetApp()); }

    // Zeroed for each test, since GoogleTest builds a new fixture every time. The dialog is given
    // this record itself and writes to it on OK.
    RMoziSeiriSet set{};
    platform::MessageBoxRecorder boxes;
};

TEST_F(PositionDialog, OpensOnTheStoredAlignmentAndPitch)
{
    // The type says which group holds the alignment, here the second, and the next field gives the
    // item within it. The other group is then locked.
    set.MoziIchi_Typ = 2;
    set.MoziIchi_Ban = 3;
    set.Kintou_Houkou = 1;
    set.Kintou_Pitch = -1.5;
    TFmozise1 d(nullptr, set);
    EXPECT_EQ(d.windowTitle(), "位置設定");
    EXPECT_EQ(d.Group2Index(), 3);
    EXPECT_FALSE(d.RadioGroup1->isEnabled());
    EXPECT_TRUE(d.RadioButton2->isChecked());
    // An alignment of the second group goes with the second direction button, so the first cannot
    // be chosen.
    EXPECT_FALSE(d.RadioButton1->isEnabled());
    EXPECT_EQ(d.ComboCalc1->currentText(), "-1.5");

    // An all-zero record means no alignment and no spacing: both groups stay open and the first
    // direction is selected.
    RMoziSeiriSet fresh{};
    TFmozise1 first(nullptr, fresh);
    EXPECT_EQ(first.Group1Index(), 0);
    EXPECT_EQ(first.Group2Index(), 0);
    EXPECT_TRUE(first.RadioGroup1->isEnabled());
    EXPECT_TRUE(first.RadioGroup2->isEnabled());
    EXPECT_TRUE(first.RadioButton1->isChecked());
    EXPECT_EQ(first.ComboCalc1->currentText(), "0");
}

TEST_F(PositionDialog, AnAlignmentInOneGroupRulesTheOtherAndTheDirection)
{
    TFmozise1 d(nullptr, set);
    // An item other than 0 in one group locks the other group and fixes the direction. Going back
    // to item 0 lifts both.
    d.ChooseGroup1(2); // 中央
    EXPECT_FALSE(d.RadioGroup2->isEnabled());
    EXPECT_TRUE(d.RadioButton1->isChecked()) << "水平 forced";
    EXPECT_FALSE(d.RadioButton2->isEnabled());
    d.ChooseGroup1(0); // 変更なし
    EXPECT_TRUE(d.RadioGroup2->isEnabled());
    EXPECT_TRUE(d.RadioButton2->isEnabled());
    d.ChooseGroup2(4); // 小数点
    EXPECT_FALSE(d.RadioGroup1->isEnabled());
    EXPECT_TRUE(d.RadioButton2->isChecked());
    EXPECT_FALSE(d.RadioButton1->isEnabled());
    d.ChooseGroup2(0);
    EXPECT_TRUE(d.RadioGroup1->isEnabled());
    // Releasing the second group also returns the direction to the first button; it does not stay
    // where the alignment had forced it.
    EXPECT_TRUE(d.RadioButton1->isChecked());
}

TEST_F(PositionDialog, OkStoresAlignmentSpacingAndDirectionTogether)
{
    // One row per OK click: the choice and the pitch text going in, then the five fields expected
    // in the record. The type equals the group used, or 0 when item 0 leaves the alignment
    // unchanged.
    struct Case {
        int group;   // 1 or 2
        int item;
        const char* pitch;
        uint8_t typ, ban, han, houkou;
        double stored;
    };
    const Case cases[] = {
        {1, 3, "7.5", 1, 3, 1, 0, 7.5},
        {2, 1, "-2", 2, 1, 1, 1, -2},
        {1, 0, "0", 0, 0, 0, 0, 0}, // pitch 0: spacing off, still stored
    };
    for (const Case& c : cases) {
        set = RMoziSeiriSet{};
        // A start value that no row uses, so the last row shows that a pitch of 0 is really
        // written and does not just leave the field alone.
        set.Kintou_Pitch = 9;
        TFmozise1 d(nullptr, set);
        if (c.group == 1)
            d.ChooseGroup1(c.item);
        else
            d.ChooseGroup2(c.item);
        d.ComboCalc1->setEditText(QString::fromUtf8(c.pitch));
        d.Button1->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(set.MoziIchi_Typ, c.typ) << c.pitch;
        EXPECT_EQ(set.MoziIchi_Ban, c.ban) << c.pitch;
        // Spacing is on for every pitch other than 0, a negative one included: "-2" gives 1, "0"
        // gives 0.
        EXPECT_EQ(set.Kintou_Han, c.han) << c.pitch;
        EXPECT_EQ(set.Kintou_Houkou, c.houkou) << c.pitch;
        EXPECT_EQ(set.Kintou_Pitch, c.stored) << c.pitch;
    }
}

TEST_F(PositionDialog, APitchThatIsNoNumberStoresNothingAndKeepsTheDialogOpen)
{
    set.MoziIchi_Typ = 0;
    set.MoziIchi_Ban = 1;
    set.Kintou_Pitch = 4;
    set.Kintou_Han = 1;
    const RMoziSeiriSet before = set;
    TFmozise1 d(nullptr, set);
    // Shown so that the later check of isVisible() can tell an open dialog from a closed one.
    d.show();
    // A valid new alignment is chosen along with the bad pitch, to show that the good half is not
    // stored alone.
    d.ChooseGroup1(1);
    d.ComboCalc1->setEditText(QStringLiteral("abc"));
    EXPECT_FALSE(d.Button1Click());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    // Built with the same function the dialogs use, so the test checks which message appears and
    // with which text, not its wording.
    EXPECT_EQ(boxes.boxes()[0].text, ui::NotARealNumberMessage(QStringLiteral("abc")));
    EXPECT_EQ(set.MoziIchi_Typ, before.MoziIchi_Typ);
    EXPECT_EQ(set.MoziIchi_Ban, before.MoziIchi_Ban);
    EXPECT_EQ(set.Kintou_Pitch, before.Kintou_Pitch);
    EXPECT_EQ(set.Kintou_Han, before.Kintou_Han);
    EXPECT_TRUE(d.isVisible());
    // The rejected text is left selected, ready to be typed over.
    EXPECT_EQ(d.ComboCalc1->lineEdit()->selectedText(), QStringLiteral("abc"));

    // Corrected, it stores all at once.
    d.ComboCalc1->setEditText(QStringLiteral("6"));
    EXPECT_TRUE(d.Button1Click());
    EXPECT_EQ(set.MoziIchi_Typ, 1);
    EXPECT_EQ(set.Kintou_Pitch, 6);
}

TEST_F(PositionDialog, CancelAndTheSpacingResetButton)
{
    set.Kintou_Pitch = 4;
    {
        TFmozise1 d(nullptr, set);
        d.ChooseGroup1(3);
        d.ComboCalc1->setEditText(QStringLiteral("8"));
        d.Button2->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    EXPECT_EQ(set.MoziIchi_Typ, 0);
    EXPECT_EQ(set.Kintou_Pitch, 4);
    TFmozise1 d(nullptr, set);
    // The button resets the text box alone; the record follows when OK is pressed.
    d.SpeedButton1->click(); // 均等配置取消し
    EXPECT_EQ(d.ComboCalc1->currentText(), "0");
    d.Button1->click();
    EXPECT_EQ(set.Kintou_Pitch, 0);
    EXPECT_EQ(set.Kintou_Han, 0);
}

// ---- 計算式選択 ----

class FormulaDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        // Must be in place before a dialog is built, as the dialog looks for "K_List.ini" in the
        // program folder.
        folder = std::make_unique<platform::ProgramFolderOverride>(program.path());
    }
    // Ends the override while the temporary directory still exists.
    void TearDown() override { folder.reset(); }

    QString klist() const { return program.filePath(QStringLiteral("K_List.ini")); }
    // Writes the list in the form the dialog reads: "Total" with the count, then data0 onwards.
    // The extra section lets a test see whether foreign entries survive a save.
    void storeList(const QStringList& items)
    {
        platform::IniFile ini(klist());
        ini.writeString("siki_list", "Total", QString::number(items.size()));
        for (qsizetype i = 0; i < items.size(); ++i)
            ini.writeString("siki_list", QStringLiteral("data%1").arg(i), items[i]);
        ini.writeString("other", "kept", "yes");
        // Leaves just this helper on failure, so the calling test would go on without its list.
        ASSERT_TRUE(ini.updateFile());
    }
    static QStringList listOf(const TFtani2& d)
    {
        QStringList out;
        for (int i = 0; i < d.ListBox1->count(); ++i)
            out << d.ListBox1->item(i)->text();
        return out;
    }

    QTemporaryDir program;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    platform::MessageBoxRecorder boxes;
};

TEST_F(FormulaDialog, OpensOnTheRegisteredListAndThePresetValues)
{
    storeList({"a*2", "a/3    # third"});
    TFtani2 d(nullptr, true);
    EXPECT_EQ(d.windowTitle(), "計算式選択");
    EXPECT_EQ(listOf(d), (QStringList{"a*2", "a/3    # third"}));
    // Nothing is selected yet, so there is nothing to erase.
    EXPECT_FALSE(d.EraseButton->isEnabled());
    EXPECT_FALSE(d.ComboBox5->isEnabled());
    EXPECT_EQ(d.ComboBox1->count(), 9);

    // The last value is the replacement kind counted from 1, with 0 for none. So 6 checks the box
    // and selects index 5.
    d.Preset({3, 2, 1, QStringLiteral("a+5"), 6});
    EXPECT_EQ(d.ComboBox2->currentIndex(), 3);
    EXPECT_EQ(d.ComboBox3->currentIndex(), 2);
    EXPECT_EQ(d.ComboBox4->currentIndex(), 1);
    EXPECT_EQ(d.ComboBox1->currentText(), "a+5");
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_EQ(d.ComboBox5->currentIndex(), 5);
    d.Preset({0, 0, 0, QString(), 0});
    EXPECT_FALSE(d.CheckBox1->isChecked());
    EXPECT_FALSE(d.ComboBox5->isEnabled());
}

TEST_F(FormulaDialog, ACountBeyondItsKeysListsNoFurtherThanTheKeysGo)
{
    // A damaged "Total" once listed as many empty formulas as it said:
    // the dialog took minutes to open, or ran out of memory.
    {
        // Kept in its own scope so that the file is closed, and its bytes written out, before the
        // dialog reads it.
        QFile f(klist());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The count claims a million entries, but the highest key is data2. The list therefore
        // ends after three entries, with an empty one for the absent data1.
        f.write("[siki_list]\r\nTotal=1000000\r\ndata0=a*2\r\ndata2=a/3\r\n");
    }
    TFtani2 d(nullptr, true);
    EXPECT_EQ(listOf(d), (QStringList{"a*2", "", "a/3"})) << "a missing key between reads empty";
    EXPECT_EQ(ui::ReadValueFormulaList(klist()), listOf(d));
}

TEST_F(FormulaDialog, OkHandsTheValuesBackAndWritesSettingsAndListInOneFile)
{
    storeList({"old0", "old1", "old2"});
    TFtani2 d(nullptr, true);
    d.Preset({2, 0, 0, QStringLiteral("a*2"), 0});
    d.ListBox1->setCurrentRow(2);
    // Erases "old2", so the formula added next takes its place as data2 and the count stays 3.
    d.EraseClick();
    d.ComboBox1->setEditText(QStringLiteral("a*9.80665      # kgf→N"));
    d.AddClick();
    d.ComboBox2->setCurrentIndex(1);
    d.ComboBox3->setCurrentIndex(2);
    d.ComboBox4->setCurrentIndex(2);
    d.Button1->click();
    EXPECT_TRUE(d.ok_Han);
    // The values can still be read after the dialog has closed, which is how the caller gets them.
    const ui::ValueFormula v = d.Values();
    EXPECT_EQ(v.ketano, 1);
    EXPECT_EQ(v.kiritype, 2);
    EXPECT_EQ(v.mkiten, 2);
    EXPECT_EQ(v.keisansiki, "a*9.80665      # kgf→N");
    EXPECT_EQ(v.Mozi_han, 0);

    const platform::IniFile ini(klist());
    EXPECT_EQ(ini.readString("siki_set", "keta_su"), "1");
    EXPECT_EQ(ini.readString("siki_set", "marume_type"), "2");
    EXPECT_EQ(ini.readString("siki_set", "kiten"), "2");
    EXPECT_EQ(ini.readString("siki_set", "Mozi_han"), "0");
    // The run of blanks and everything behind the "#" must survive the settings file unchanged,
    // since the remark is part of the registered formula.
    EXPECT_EQ(ini.readString("siki_set", "siki"), "a*9.80665      # kgf→N");
    // The section is compared as a whole, so a key left over from the former list would show up.
    EXPECT_EQ(ini.readSection("siki_list"), (QStringList{"Total", "data0", "data1", "data2"}));
    EXPECT_EQ(ini.readString("siki_list", "data2"), "a*9.80665      # kgf→N");
    EXPECT_EQ(ini.readString("other", "kept"), "yes");
    // What the panel reads back at its next set-up.
    const ui::ValueFormula back = ui::ReadValueFormula(klist());
    EXPECT_EQ(back.ketano, 1);
    EXPECT_EQ(back.keisansiki, v.keisansiki);
}

TEST_F(FormulaDialog, RegisteringStoresTheReplacementKindShown)
{
    TFtani2 d(nullptr, true);
    // Uses click() and not setChecked(), so the dialog reacts as it does to the user.
    d.CheckBox1->click();
    EXPECT_TRUE(d.ComboBox5->isEnabled());
    EXPECT_EQ(d.ComboBox5->currentIndex(), 0);
    EXPECT_EQ(d.mozi_han, 1);
    d.ComboBox5->setCurrentIndex(4); // カンマを挿入, after the box was checked
    ASSERT_TRUE(d.RegisterClick());
    // The stored kind is index + 1, here 4 + 1. It is taken from the box at the moment of
    // registering, not from when the check box was set.
    EXPECT_EQ(platform::IniFile(klist()).readString("siki_set", "Mozi_han"), "5");
    d.CheckBox1->click();
    EXPECT_EQ(d.mozi_han, 0);
    ASSERT_TRUE(d.RegisterClick());
    EXPECT_EQ(platform::IniFile(klist()).readString("siki_set", "Mozi_han"), "0");
}

TEST_F(FormulaDialog, WithoutAWritableFolderNothingIsWrittenButTheValuesReachTheCaller)
{
    TFtani2 d(nullptr, false);
    d.ComboBox1->setEditText(QStringLiteral("a*3"));
    d.AddClick();
    // Returns false without a message; the formula added to the list stays in the dialog.
    EXPECT_FALSE(d.RegisterClick());
    d.Button1->click();
    EXPECT_TRUE(d.ok_Han);
    EXPECT_EQ(d.Values().keisansiki, "a*3");
    EXPECT_FALSE(QFile::exists(klist()));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(FormulaDialog, ADoubleClickOnARegisteredFormulaClosesWithIt)
{
    storeList({"a*2", "a*0.3025    # ㎡→坪"});
    TFtani2 d(nullptr, true);
    // A definite size, so that the clicked row lies inside the visible part of the list.
    d.resize(500, 400);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const QRect r = d.ListBox1->visualItemRect(d.ListBox1->item(1));
    // The double click, then the release that follows it.
    QTest::mouseDClick(d.ListBox1->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    // The double click is merely noted here; the dialog closes with the release that follows.
    EXPECT_TRUE(d.dbl_han);
    QTest::mouseRelease(d.ListBox1->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_TRUE(d.ok_Han);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Values().keisansiki, "a*0.3025    # ㎡→坪");

    // A single click only takes the formula into the box.
    TFtani2 again(nullptr, true);
    again.ListClick(0);
    EXPECT_EQ(again.ComboBox1->currentText(), "a*2");
    EXPECT_TRUE(again.EraseButton->isEnabled());
    // A release without a double click before it must not close the dialog.
    again.ListMouseUp();
    EXPECT_FALSE(again.ok_Han);
}

TEST_F(FormulaDialog, CancelLeavesOkUnsetAndWritesNothing)
{
    TFtani2 d(nullptr, true);
    d.ComboBox1->setEditText(QStringLiteral("a*3"));
    d.Button2->click();
    EXPECT_FALSE(d.ok_Han);
    // The file did not exist before, so not even an empty one may be left behind.
    EXPECT_FALSE(QFile::exists(klist()));
}

TEST_F(FormulaDialog, TheListGoesToAndComesFromATextFile)
{
    // A separate directory from the program folder, so the exported file cannot be mixed up with
    // the registered list.
    QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("siki"));
    TFtani2 d(nullptr, true);
    d.ComboBox1->setEditText(QStringLiteral("a*0.3025    # ㎡→坪"));
    d.AddClick();
    d.ComboBox1->setEditText(QStringLiteral("a/2"));
    d.AddClick();
    // Keeps the request, so that it can be examined after the dialog has returned.
    ui::FileChooserRequest asked;
    d.ChooseFile = [&](QWidget*, const ui::FileChooserRequest& r) {
        asked = r;
        return ui::FileChooserAnswer{true, file};
    };
    ASSERT_TRUE(d.SaveClick());
    EXPECT_TRUE(asked.save);
    EXPECT_EQ(asked.filters, (QStringList{"ﾃｷｽﾄﾌｧｲﾙ　　[.txt] (*.txt)"}));
    QStringList lines;
    platform::TextEncoding used{};
    // The extension was added by the dialog. Reading also reports the encoding it found, which
    // shows that these characters were saved in code page 932.
    ASSERT_TRUE(platform::TextFile::ReadLines(file + ".txt", lines, platform::TextEncoding::Cp932,
                                              nullptr, &used));
    EXPECT_EQ(used, platform::TextEncoding::Cp932);
    EXPECT_EQ(lines, (QStringList{"a*0.3025    # ㎡→坪", "a/2"}));

    // Starts with an empty list, because the first dialog never registered anything; all its
    // entries come from the text file.
    TFtani2 other(nullptr, true);
    other.ChooseFile = [&](QWidget*, const ui::FileChooserRequest&) {
        return ui::FileChooserAnswer{true, file + ".txt"};
    };
    ASSERT_TRUE(other.OpenClick());
    EXPECT_EQ(listOf(other), lines);

    // A file that cannot be read is told and the list stays.
    EXPECT_FALSE(other.LoadList(work.filePath(QStringLiteral("missing.txt"))));
    EXPECT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(listOf(other), lines);
}

} // namespace

} // namespace dialogs_tidy_test

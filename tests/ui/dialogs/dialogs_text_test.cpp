// The dialogs of the text tools: the base-point and frame settings (presets,
// what OK, leaving and the start-up registration store), the font and list
// pickers, the registered strings (the library file, its list menu, import
// and export, what OK and "ｷｬﾝｾﾙ" leave in "list1.dat"), and the edit menu
// the text boxes share.

#include "ui/controls/text_base_point_list.h"
#include "ui/controls/text_edit_menu.h"
#include "ui/dialogs/font_name_dialog.h"
#include "ui/dialogs/registered_strings_dialog.h"
#include "ui/dialogs/text_base_frame_dialog.h"
#include "ui/dialogs/text_list_dialog.h"

#include "ui/mainwindow_fixtures.h"

#include "commands/text/text_base_point.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"
#include "platform/cp932.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "ui/controls/picker_boxes.h"
#include "ui/controls/value_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace dialogs_text_test {

namespace {

using ui::TFMozi_set1;
using ui::TFtexttou1;

// An unopenable file and an empty file both come back as an empty array, so a comparison against
// this result proves something only when the expected bytes are not empty.
QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file is opened without text translation, so the CR LF pairs in the test data reach the disk
// unchanged. The ASSERT leaves just this helper, not the calling test. QFile closes on return, so
// a dialog built afterwards sees the complete file.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A canvas, a program folder of its own, recorded message boxes, and the
// program-wide text settings put back afterwards.
struct TextDialogTest : ::testing::Test {
    // Declared before the folder override, so it is destroyed after it: the directory still exists
    // as long as the override object does.
    QTemporaryDir dir;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    platform::MessageBoxRecorder boxes;
    CommandRegistry registry;
    CanvasServices services;
    // Built in SetUp from the registry and the services. As it is declared after both, it is
    // destroyed before them.
    std::unique_ptr<TcadBox> box;
    // Entry i belongs to kShifts[i]; TearDown relies on the same pairing when it writes the values
    // back.
    std::array<float, 6> savedShifts{};
    bool savedShiftOn = true;
    uint8_t savedKeta = 0;
    int savedTab = 0;

    // The order is that of TFMozi_set1::ShiftEdits, so index i means the same shift here, in
    // ShiftTexts() and in the key list of the registration test: the horizontal row from left to
    // right, then the vertical column from bottom to top.
    static constexpr std::array<int, 6> kShifts = {
        model::sunpo_offset::a_left,  model::sunpo_offset::a_Ycenter,
        model::sunpo_offset::a_right, model::sunpo_offset::a_down,
        model::sunpo_offset::a_Tcenter, model::sunpo_offset::a_up};

    // The application object must exist before any widget, and the folder override before any path
    // is asked for. The program-wide values are saved here, ahead of the test body that changes
    // them.
    void SetUp() override
    {
        mainwindow_test::EnsureApp();
        folder = std::make_unique<platform::ProgramFolderOverride>(dir.path());
        box = std::make_unique<TcadBox>(registry, services);
        for (size_t i = 0; i < kShifts.size(); ++i)
            savedShifts[i] = model::SunpoSingle(kShifts[i]);
        savedShiftOn = MoziZure_Han;
        savedKeta = KomandoSettei.atr_keta;
        savedTab = ui::TourokuTabNo;
    }
    // GoogleTest runs this after a failed ASSERT in the test body as well, so a test that stops
    // halfway does not pass its settings on to the next one.
    void TearDown() override
    {
        for (size_t i = 0; i < kShifts.size(); ++i)
            model::SetSunpoSingle(kShifts[i], savedShifts[i]);
        MoziZure_Han = savedShiftOn;
        KomandoSettei.atr_keta = savedKeta;
        ui::TourokuTabNo = savedTab;
    }

    // Worked out on each call, not once, because the result depends on the folder override that
    // SetUp installs.
    static QString iniPath() { return platform::ProgramFileWithExtension(".ini"); }
    static QString libraryPath() { return TFtexttou1::LibraryFileName(); }
    // Returns the six box texts in the order of kShifts, so [0] is a_left and [5] is a_up.
    static QStringList ShiftTexts(const TFMozi_set1& d)
    {
        QStringList out;
        for (const TSaEdit* e : d.ShiftEdits)
            out << e->text();
        return out;
    }
};

// ---- TFMozi_set1 ---------------------------------------------------------

TEST_F(TextDialogTest, BaseFrameDialogShowsTheSettingsAndFillsPresets)
{
    // 0.25 is exact in a float, so the text can be compared as "0.25" without rounding digits.
    model::SetSunpoSingle(model::sunpo_offset::a_right, 0.25f);
    box->SunPo.Mozi_LR = 4;
    box->SunPo.Mozi_DP = 0.5;
    box->SunPo.Mozi_enr = 3.5;
    MoziZure_Han = false;
    // The setting is the index into the decimals box as well as the number of decimals: 3 selects
    // "0.000".
    KomandoSettei.atr_keta = 3;
    // The last argument says whether the program folder may be written. It matters to the two
    // registration clicks, not to what the dialog shows.
    TFMozi_set1 d(nullptr, *box, true);
    EXPECT_EQ(d.windowTitle(), "文字基準点枠線設定");
    EXPECT_EQ(ShiftTexts(d)[2], "0.25");
    EXPECT_EQ(d.Edit_LR->text(), "4");
    EXPECT_EQ(d.Edit_DP->text(), "0.5");
    EXPECT_EQ(d.Edit_enr->text(), "3.5");
    EXPECT_FALSE(d.CheckBox1->isChecked());
    EXPECT_EQ(d.ComboBox1->currentText(), "0.000");
    // The frame pen boxes have no effect and say so.
    EXPECT_FALSE(d.FrameColourBox->isEnabled());
    EXPECT_FALSE(d.FrameLineTypeBox->isEnabled());

    // "1.5": the row left to right -1.5, 0, 1.5; the column top to bottom
    // 1.5, 0, -1.5.
    d.PresetButtons[2]->click();
    // The last three texts are a_down, a_Tcenter and a_up, from bottom to top, so they read -1.5,
    // 0, 1.5 although the column on the screen reads 1.5, 0, -1.5 from the top.
    EXPECT_EQ(ShiftTexts(d), QStringList({"-1.5", "0", "1.5", "-1.5", "0", "1.5"}));
    d.ClearButton->click();
    EXPECT_EQ(ShiftTexts(d), QStringList({"0", "0", "0", "0", "0", "0"}));
}

TEST_F(TextDialogTest, BaseFrameStartValuesAreStoredOnlyWhereTheFolderMayBeWritten)
{
    // An unrelated line of the settings file survives the registration.
    WriteBytes(iniPath(), "[Other]\r\nkey=1\r\n");
    {
        TFMozi_set1 d(nullptr, *box, true);
        d.PresetButtons[2]->click();
        // Index 2 must arrive in the file as atr_keta "2".
        d.ComboBox1->setCurrentIndex(2);
        EXPECT_TRUE(d.StoreShiftsClick());
        EXPECT_TRUE(d.StoreDecimalsClick());
    }
    platform::IniFile ini(iniPath());
    // Same order as kShifts, so want[i] can be read as the text of box i after the "1.5" preset.
    const char* keys[6] = {"a_left", "a_Ycenter", "a_right", "a_down", "a_Tcenter", "a_up"};
    const char* want[6] = {"-1.5", "0", "1.5", "-1.5", "0", "1.5"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ini.readString("Strzureset", keys[i]), want[i]) << keys[i];
    EXPECT_EQ(ini.readString("Strzureset", "atr_keta"), "2");
    EXPECT_EQ(ini.readString("Other", "key"), "1");
    // The registration leaves the settings in use alone.
    EXPECT_EQ(model::SunpoSingle(model::sunpo_offset::a_left), savedShifts[0]);

    // A box that is no number stores 0.
    {
        TFMozi_set1 d(nullptr, *box, true);
        // The file holds "-1.5" for a_left from the first registration, so finding "0" afterwards
        // shows that the bad text was stored as 0 and did not simply leave the old line standing.
        d.ShiftEdits[0]->setText("abc");
        EXPECT_TRUE(d.StoreShiftsClick());
    }
    EXPECT_EQ(platform::IniFile(iniPath()).readString("Strzureset", "a_left"), "0");

    // A folder that may not be written is not touched.
    const QByteArray before = ReadBytes(iniPath());
    TFMozi_set1 ro(nullptr, *box, false);
    // Changes the boxes first, so that a registration would have new values to write.
    ro.PresetButtons[5]->click();
    EXPECT_FALSE(ro.StoreShiftsClick());
    EXPECT_FALSE(ro.StoreDecimalsClick());
    EXPECT_EQ(ReadBytes(iniPath()), before);
    // The refusal is reported through the return value alone; no message box appears.
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(TextDialogTest, BaseFrameOkAndLeavingApplyCancelKeeps)
{
    enum class Close { Ok, Cancel, LeaveInside, LeaveRightMargin, LeaveOutside };
    // Each row pairs a way of closing with the expected outcome: the edits reach the settings, or
    // the settings stay at the values the loop put in place.
    const struct {
        Close how;
        bool applied;
    } cases[] = {
        {Close::Ok, true},
        {Close::Cancel, false},
        {Close::LeaveInside, false},
        // The last 5 pixels of the right edge count as outside.
        {Close::LeaveRightMargin, true},
        {Close::LeaveOutside, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        // The settings are program-wide and an applied case changes them, so every case starts by
        // resetting them. This must come before the dialog is built, because its boxes are filled
        // from them.
        for (int k : kShifts)
            model::SetSunpoSingle(k, 0);
        box->SunPo.Mozi_LR = 4;
        MoziZure_Han = true;
        KomandoSettei.atr_keta = 0;
        TFMozi_set1 d(nullptr, *box, true);
        // A fixed place and size make the pointer positions below predictable. The dialog is never
        // shown here; MouseLeft is called directly with a screen position in place of a real
        // pointer.
        d.setGeometry(100, 100, 300, 200);
        // This preset puts -1 into a_left and 1 into a_up, the two ends that are checked below.
        d.PresetButtons[1]->click(); // "1"
        d.Edit_LR->setText("x");     // no number: 0
        d.Edit_enr->setText("2.5");
        d.CheckBox1->setChecked(false);
        d.ComboBox1->setCurrentIndex(4);
        const QRect f = d.frameGeometry();
        switch (c.how) {
        case Close::Ok: d.Button1->click(); break;
        case Close::Cancel: d.Button2->click(); break;
        case Close::LeaveInside: d.MouseLeft(f.center()); break;
        // With a frame as large as the dialog itself, f.left() is 100 and the width 300, so x is
        // 397. That is still inside the rectangle, which ends at 399, but within its last five
        // pixels, 395 to 399.
        case Close::LeaveRightMargin: d.MouseLeft(QPoint(f.left() + f.width() - 3, f.center().y())); break;
        case Close::LeaveOutside: d.MouseLeft(f.bottomRight() + QPoint(20, 20)); break;
        }
        if (c.applied) {
            // Leaving the dialog ends it with the same result as the OK button, so a caller cannot
            // tell the two apart.
            EXPECT_EQ(d.result(), QDialog::Accepted);
            EXPECT_FLOAT_EQ(model::SunpoSingle(model::sunpo_offset::a_left), -1);
            EXPECT_FLOAT_EQ(model::SunpoSingle(model::sunpo_offset::a_up), 1);
            // The "x" typed into the box was applied as 0. It did not stop the other values from
            // being stored.
            EXPECT_DOUBLE_EQ(box->SunPo.Mozi_LR, 0);
            EXPECT_DOUBLE_EQ(box->SunPo.Mozi_enr, 2.5);
            EXPECT_FALSE(MoziZure_Han);
            EXPECT_EQ(KomandoSettei.atr_keta, 4);
        } else {
            EXPECT_FLOAT_EQ(model::SunpoSingle(model::sunpo_offset::a_left), 0);
            EXPECT_DOUBLE_EQ(box->SunPo.Mozi_LR, 4);
            EXPECT_TRUE(MoziZure_Han);
            EXPECT_EQ(KomandoSettei.atr_keta, 0);
        }
    }
}

TEST_F(TextDialogTest, BaseFrameEnterMovesTheFocusAndGoesNoFurther)
{
    TFMozi_set1 d(nullptr, *box, true);
    d.show();
    // Focus moves are meaningful once the window is on the screen, so the test stops here if it
    // never gets there.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.ShiftEdits[0]->setFocus();
    QTest::keyClick(d.ShiftEdits[0], Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), d.ShiftEdits[0]);
    // Return inside an edit box must not reach the dialog's default button, which would close it.
    EXPECT_TRUE(d.isVisible());
    // Sent to whichever widget now has the focus, so the test does not depend on which box comes
    // next, just on Shift+Return undoing the step.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), d.ShiftEdits[0]);
    d.Button2->click();
}

// ---- Tfontmei and TFmlist1 -----------------------------------------------

TEST_F(TextDialogTest, FontPickerOffersNoVerticalFacesAndReturnsOnlyAChoice)
{
    // A name is dropped if it holds a half-width or a full-width at sign at any position, not just
    // in front: "A@B" goes as well. The order of the remaining names is kept.
    EXPECT_EQ(ui::FontNamesForPicking({"IPAGothic", "@IPAGothic", "ＭＳ 明朝", "＠ＭＳ 明朝", "A@B"}),
              QStringList({"IPAGothic", "ＭＳ 明朝"}));

    ui::Tfontmei d(nullptr);
    EXPECT_EQ(d.windowTitle(), "ﾌｫﾝﾄ選択");
    // An ASSERT, because item(0) is dereferenced further down and an empty list would give a null
    // pointer.
    ASSERT_GT(d.ListBox1->count(), 0);
    for (int i = 0; i < d.ListBox1->count(); ++i) {
        EXPECT_FALSE(d.ListBox1->item(i)->text().contains('@'));
        EXPECT_FALSE(d.ListBox1->item(i)->text().contains(u'＠'));
    }
    // OK without a selection does nothing.
    d.Button1->click();
    EXPECT_FALSE(d.handan);
    // Rejected is also the result a QDialog starts with, so this shows that the click has not
    // accepted the dialog.
    EXPECT_EQ(d.result(), QDialog::Rejected);
    d.ListBox1->setCurrentRow(0);
    d.Button1->click();
    EXPECT_TRUE(d.handan);
    EXPECT_EQ(d.Fontnamae, d.ListBox1->item(0)->text());
    EXPECT_EQ(d.result(), QDialog::Accepted);

    // A row is selected before cancelling, to show that handan follows the button pressed and not
    // the selection.
    ui::Tfontmei c(nullptr);
    c.ListBox1->setCurrentRow(0);
    c.Button2->click();
    EXPECT_FALSE(c.handan);
}

TEST_F(TextDialogTest, ListPickerBringsInTheHistoryAndAddsAChoiceToItOnce)
{
    // The dialog works on this very list: entries it brings in from the history appear in the
    // caller's variable, which is checked directly below.
    QStringList memo{"壁", "柱"};
    // "柱" is in both lists and must not appear twice. Traced: "梁" goes on top, giving 梁, 壁, 柱; "柱"
    // is skipped; "床" goes on top, giving 床, 梁, 壁, 柱.
    const QStringList history{"梁", "柱", "床"};
    QComboBox textBox;
    textBox.setEditable(true);
    textBox.addItems({"梁", "柱"});
    ui::TFmlist1 d(nullptr, memo, history, textBox);
    EXPECT_FALSE(d.Han);
    // The choose button stays disabled until the list has been clicked, so a choice without an
    // entry is not possible.
    EXPECT_FALSE(d.Button1->isEnabled());
    d.Button3->click();
    // Each new history entry in turn goes to the top.
    EXPECT_EQ(memo, QStringList({"床", "梁", "壁", "柱"}));
    ASSERT_EQ(d.ListBox1->count(), 4);
    EXPECT_EQ(d.ListBox1->item(0)->text(), "床");

    QString chosen;
    d.OnChosen = [&](const QString& s) { chosen = s; };
    // An entry the history holds already is not added twice.
    d.ListBox1->setCurrentRow(1);
    // Selecting a row in code is not a click, so the click handler is called by hand; it is what
    // enables the button.
    d.ListBox1Click();
    EXPECT_TRUE(d.Button1->isEnabled());
    d.Button1->click();
    EXPECT_EQ(textBox.currentText(), "梁");
    // The combo box started with "梁" and "柱", so choosing "梁" changes its text but not its number
    // of items.
    EXPECT_EQ(textBox.count(), 2);
    EXPECT_EQ(chosen, "梁");

    // A double click chooses with the release that follows it.
    ui::TFmlist1 m(nullptr, memo, history, textBox);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    const QPoint at = m.ListBox1->visualItemRect(m.ListBox1->item(3)).center();
    QTest::mouseClick(m.ListBox1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(m.ListBox1->viewport(), Qt::LeftButton, {}, at);
    // The release is sent by hand only while the dialog is still open, so the test holds whether
    // or not the simulated double click brings its own release.
    if (m.isVisible())
        QTest::mouseRelease(m.ListBox1->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(m.isVisible());
    EXPECT_EQ(textBox.currentText(), "柱");
    EXPECT_EQ(textBox.count(), 2);

    ui::TFmlist1 e(nullptr, memo, history, textBox);
    // Row 2 is "壁", which the combo box does not hold yet. It is appended behind the two existing
    // items, hence index 2 and a count of 3.
    e.ListBox1->setCurrentRow(2);
    e.ListBox1Click();
    e.Button1->click();
    EXPECT_EQ(textBox.currentText(), "壁");
    EXPECT_EQ(textBox.count(), 3);
    EXPECT_EQ(textBox.itemText(2), "壁");
}

// ---- TFtexttou1 ----------------------------------------------------------

// "list1.dat" in code page 932 with CR LF, as the program folder holds it.
QByteArray LibraryBytes()
{
    // The two groups differ in size, three entries against one, so a test can tell from the list
    // count which tab is showing. The last line carries a second "=" inside its value.
    return platform::ToCp932(u"[建具]\r\n1=ドア\r\n2=窓\r\n3=引戸\r\n[寸法]\r\n1=W=900\r\n");
}

TEST_F(TextDialogTest, RegisteredStringsWithoutALibraryHaveNoTabsAndNoListMenu)
{
    TFtexttou1 d(nullptr, *box, true);
    EXPECT_EQ(d.TabControl1->count(), 0);
    EXPECT_EQ(d.CurrentGroup(), -1);
    d.Edit1->setText("abc");
    // The items are enabled or disabled as the menu opens, so the test calls that step itself
    // before it looks at them.
    d.PopupMenu11Popup();
    // Disabled although the output box holds "abc": without a group there is nowhere to put the
    // entry.
    EXPECT_FALSE(d.N_Add->isEnabled());
    EXPECT_FALSE(d.N_Change->isEnabled());
    EXPECT_FALSE(d.N_Delete->isEnabled());
    EXPECT_FALSE(d.N_NewTab->isVisible());
    // Nothing to write: "OK" leaves no file behind.
    EXPECT_TRUE(d.OKClick());
    EXPECT_FALSE(QFile::exists(libraryPath()));
    EXPECT_TRUE(d.FHan);
    EXPECT_EQ(d.FStrkeka, "abc");
}

TEST_F(TextDialogTest, RegisteredStringsListMenuKeepsKeysInListOrder)
{
    WriteBytes(libraryPath(), LibraryBytes());
    TFtexttou1 d(nullptr, *box, true);
    ASSERT_EQ(d.TabControl1->count(), 2);
    EXPECT_EQ(d.TabControl1->tabText(0), "建具");
    ASSERT_EQ(d.ListBox1->count(), 3);

    // Enabling as the menu opens.
    d.PopupMenu11Popup();
    EXPECT_FALSE(d.N_Add->isEnabled()); // empty output string
    // Puts the entry into the output box but does not select the row, so the selection is made
    // separately below. The menu compares the output text with the selected entry.
    d.ListBox1Click(0);
    EXPECT_EQ(d.Edit1->text(), "ドア");
    d.ListBox1->setCurrentRow(0);
    d.PopupMenu11Popup();
    EXPECT_FALSE(d.N_Add->isEnabled()); // the same as the selected entry
    EXPECT_TRUE(d.N_Delete->isEnabled());
    // A text that differs from the selected entry makes both adding and changing possible.
    d.Edit1->setText("扉");
    d.PopupMenu11Popup();
    EXPECT_TRUE(d.N_Add->isEnabled());
    EXPECT_TRUE(d.N_Change->isEnabled());

    // Deleting the second of three leaves keys 1 and 2.
    d.ListBox1->setCurrentRow(1);
    d.DeleteClick();
    // The mark for unsaved changes. The file itself is written by OKClick, not by the deletion.
    EXPECT_TRUE(d.kakikae_han);
    ASSERT_TRUE(d.OKClick());
    platform::IniFile ini(libraryPath());
    // The section must hold exactly these keys: "引戸" has moved up from 3 to 2, and a leftover key
    // 3 would bring a deleted or doubled entry back at the next start.
    EXPECT_EQ(ini.readSection("建具"), QStringList({"1", "2"}));
    EXPECT_EQ(ini.readString("建具", "1"), "ドア");
    EXPECT_EQ(ini.readString("建具", "2"), "引戸");
    EXPECT_EQ(ini.readString("寸法", "1"), "W=900"); // after the first "="
    EXPECT_EQ(ui::TourokuTabNo, 0);

    // Dragging the first of three onto the third: second, first, third.
    TFtexttou1 e(nullptr, *box, true);
    e.AddClick(); // empty output string: nothing
    e.Edit1->setText("欄間");
    e.AddClick();
    // Two calls to AddClick, but one new entry: with the empty output string the count would
    // otherwise be 4.
    ASSERT_EQ(e.ListBox1->count(), 3);
    // Dropping an entry on itself is no move and is reported as false.
    EXPECT_FALSE(e.DropEntry(0, 0));
    // The entry goes in front of its target: "ドア" leaves row 0 and lands before "欄間", which stays
    // last.
    EXPECT_TRUE(e.DropEntry(0, 2));
    EXPECT_EQ(e.Groups()[0].entries, QStringList({"引戸", "ドア", "欄間"}));
    e.ListBox1->setCurrentRow(2);
    e.Edit1->setText("欄間2");
    // Overwrites the selected entry in place with the output text, so "欄間2" keeps position 3 and
    // is stored under key 3.
    e.ChangeClick();
    ASSERT_TRUE(e.OKClick());
    platform::IniFile again(libraryPath());
    EXPECT_EQ(again.readString("建具", "1"), "引戸");
    EXPECT_EQ(again.readString("建具", "2"), "ドア");
    EXPECT_EQ(again.readString("建具", "3"), "欄間2");
}

TEST_F(TextDialogTest, RegisteredStringsImportIsWrittenOnOkOnlyAndOnlyWhereAllowed)
{
    const QString importPath = dir.filePath("in.txt");
    // Covers each kind of line: an entry ahead of any group, a group heading, a comment, a blank
    // line, and a group "空" without entries. The comment and the blank line give no entry, and the
    // empty group gives no tab, so two tabs remain.
    WriteBytes(importPath, platform::ToCp932(u"先頭\r\n%%記号\r\n# comment\r\n※\r\n\r\n%%空\r\n"));

    const struct {
        const char* name;
        bool ok;
        bool writable;
        bool written;
    } cases[] = {
        {"cancel", false, true, false},
        {"ok", true, true, true},
        {"ok without a writable folder", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The library is put back for every case, since the "ok" case replaces it and the next one
        // compares it byte by byte.
        WriteBytes(libraryPath(), LibraryBytes());
        {
            TFtexttou1 d(nullptr, *box, c.writable);
            // Stands in for the file dialog: it checks the request and answers at once with an
            // accepted path, so no window waits for input.
            d.ChooseFile = [&](QWidget*, const ui::FileChooserRequest& r) {
                EXPECT_FALSE(r.save);
                EXPECT_EQ(r.filters, QStringList({"ﾃｷｽﾄﾌｧｲﾙ　　[.txt] (*.txt)"}));
                return ui::FileChooserAnswer{true, importPath};
            };
            ASSERT_TRUE(d.OpenClick());
            EXPECT_TRUE(d.File_open);
            EXPECT_TRUE(d.kakikae_han);
            // Entries before any "%%" line go to "noname".
            ASSERT_EQ(d.TabControl1->count(), 2);
            EXPECT_EQ(d.TabControl1->tabText(0), "noname");
            EXPECT_EQ(d.TabControl1->tabText(1), "記号");
            EXPECT_EQ(d.ListBox1->count(), 1);
            if (c.ok)
                EXPECT_TRUE(d.OKClick());
            else
                d.CancelClick();
        }
        // Checked after the dialog's scope has ended, so a write on destruction would be noticed
        // too.
        if (c.written) {
            platform::IniFile ini(libraryPath());
            // The former groups "建具" and "寸法" are gone: an import replaces the library and does
            // not merge into it.
            EXPECT_EQ(ini.sections(), QStringList({"noname", "記号"}));
            // "※" under key 1 also shows that the comment line ahead of it was not taken as an
            // entry.
            EXPECT_EQ(ini.readString("記号", "1"), "※");
        } else {
            EXPECT_EQ(ReadBytes(libraryPath()), LibraryBytes());
        }
    }
    // Even where the folder may not be written, OK closes without a message.
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(TextDialogTest, RegisteredStringsExportReadsBackAndABadImportChangesNothing)
{
    WriteBytes(libraryPath(), LibraryBytes());
    TFtexttou1 d(nullptr, *box, true);
    // Given without an extension on purpose; the dialog has to complete the name.
    const QString out = dir.filePath("out");
    d.ChooseFile = [&](QWidget*, const ui::FileChooserRequest& r) {
        EXPECT_TRUE(r.save);
        return ui::FileChooserAnswer{true, out};
    };
    ASSERT_TRUE(d.SaveClick());
    // The default extension is added; code page 932 holds these texts.
    const QByteArray exported = ReadBytes(out + ".txt");
    EXPECT_EQ(exported, platform::ToCp932(u"%%建具\r\nドア\r\n窓\r\n引戸\r\n\r\n%%寸法\r\nW=900\r\n\r\n"))
        << exported.toStdString();
    // A copy, not a reference, because the import below rebuilds the groups it is compared with.
    const auto groups = d.Groups();
    // Reading the exported file back must give the same groups in the same order, so the blank
    // line that ends each group must not turn into an entry.
    ASSERT_TRUE(d.ImportFile(out + ".txt"));
    EXPECT_EQ(d.Groups(), groups);

    // A file that cannot be read is reported and the library stays.
    TFtexttou1 e(nullptr, *box, true);
    EXPECT_FALSE(e.ImportFile(dir.filePath("missing.txt")));
    // The recorder covers the whole test, so a count of 1 also shows that the export and the first
    // import raised no message.
    EXPECT_EQ(boxes.boxes().size(), 1u);
    EXPECT_FALSE(e.File_open);
    EXPECT_FALSE(e.kakikae_han);
    // This dialog was filled from the library file, which the first dialog never wrote, so both
    // start from the same groups.
    EXPECT_EQ(e.Groups(), groups);
}

TEST_F(TextDialogTest, RegisteredStringsOutputBoxTools)
{
    WriteBytes(libraryPath(), LibraryBytes());
    TFtexttou1 d(nullptr, *box, true);
    // A list click replaces the text, or with "挿入" appends to it.
    d.Edit1->setText("x");
    d.ListBox1Click(1);
    EXPECT_EQ(d.Edit1->text(), "窓");
    d.InsertButton->setChecked(true);
    d.ListBox1Click(0);
    EXPECT_EQ(d.Edit1->text(), "窓ドア");
    // After a click into the box, the next entry goes to the caret.
    d.InsertButton->setChecked(false);
    d.Edit1->setText("AB");
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // A real mouse click is needed, as it is the click that switches the next entry to insertion
    // at the caret. That in turn needs the window on the screen.
    QTest::mouseClick(d.Edit1, Qt::LeftButton, {}, QPoint(2, d.Edit1->height() / 2));
    // Set after the click, because the click places the caret by pixel position. Caret 1 in "AB"
    // gives "A窓B".
    d.Edit1->setCursorPosition(1);
    d.ListBox1Click(1);
    EXPECT_EQ(d.Edit1->text(), "A窓B");
    // The insertion at the caret holds for one entry; the second list click replaces the whole
    // text again.
    d.ListBox1Click(1);
    EXPECT_EQ(d.Edit1->text(), "窓");

    // The style suffix, replaced rather than doubled.
    d.SuffixButton->click();
    EXPECT_EQ(d.Edit1->text(), "窓##50/50/0/0/0/0");
    // The text is split at the comma into the first two numbers of the suffix, while ComboBox3
    // supplies the last one. The old "##" part is cut off before the new one is added.
    d.ComboBCalc1->setEditText("100,70");
    d.ComboBox3->setEditText("2");
    d.SuffixButton->click();
    EXPECT_EQ(d.Edit1->text(), "窓##100/70/0/0/0/2");

    d.ClearButton->click();
    EXPECT_EQ(d.Edit1->text(), "");
    d.Edit1->setText("A1");
    d.DotsButton->click();
    EXPECT_EQ(d.Edit1->text(), "A1..");
    // The caret ends up behind the two dots, at 4 in "A1..", so typing can continue there.
    EXPECT_EQ(d.Edit1->cursorPosition(), 4);
    d.Edit1->setText("A9");
    d.UpButton->click();
    const QString up = d.Edit1->text();
    // Just a difference is required here; the exact next text is not fixed. The step down must
    // then restore the start.
    EXPECT_NE(up, "A9");
    d.DownButton->click();
    EXPECT_EQ(d.Edit1->text(), "A9");

    // The combine toggles: at most one down, all may be up.
    d.AppendButton->setChecked(true);
    EXPECT_FALSE(d.ReplaceButton->isChecked());
    d.PrependButton->setChecked(true);
    EXPECT_FALSE(d.AppendButton->isChecked());
    d.PrependButton->setChecked(false);
    d.hide();
}

TEST_F(TextDialogTest, RegisteredStringsDoubleClickReturnsTheEntryAndTheTab)
{
    WriteBytes(libraryPath(), LibraryBytes());
    TFtexttou1 d(nullptr, *box, false);
    // Switching the tab refills the list: the second group has a single entry.
    d.TabControl1->setCurrentIndex(1);
    ASSERT_EQ(d.ListBox1->count(), 1);
    d.PrependButton->setChecked(true);
    d.ListBox1DblClick(0);
    EXPECT_TRUE(d.FHan);
    EXPECT_EQ(d.FStrkeka, "W=900");
    // The toggle that is down when the dialog closes decides the placement handed to the caller.
    EXPECT_EQ(d.FMtype, static_cast<uint8_t>(ui::RegisteredStringPlacement::Before));
    EXPECT_EQ(ui::TourokuTabNo, 1);
    // The next dialog opens on that tab.
    TFtexttou1 e(nullptr, *box, false);
    EXPECT_EQ(e.TabControl1->currentIndex(), 1);
    // The dialog was opened on the remembered tab; FHan stays false, which tells the caller to
    // ignore the output string.
    e.CancelClick();
    EXPECT_FALSE(e.FHan);

    // With the mouse: the first click puts the entry in, the release after
    // the double click hands it back.
    ui::TourokuTabNo = 0;
    TFtexttou1 m(nullptr, *box, false);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    const QPoint at = m.ListBox1->visualItemRect(m.ListBox1->item(2)).center();
    QTest::mouseClick(m.ListBox1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(m.ListBox1->viewport(), Qt::LeftButton, {}, at);
    if (m.isVisible())
        QTest::mouseRelease(m.ListBox1->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(m.isVisible());
    EXPECT_TRUE(m.FHan);
    EXPECT_EQ(m.FStrkeka, "引戸");
    // No toggle was touched in this dialog, so this is the placement it starts with.
    EXPECT_EQ(m.FMtype, static_cast<uint8_t>(ui::RegisteredStringPlacement::Replace));
}

TEST_F(TextDialogTest, RegisteredStringsDragWithTheMouseMovesBeforeTheTarget)
{
    WriteBytes(libraryPath(), LibraryBytes());
    TFtexttou1 d(nullptr, *box, true);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QWidget* v = d.ListBox1->viewport();
    // Looks the position up at each call, so it stays right after the entries have moved.
    auto centre = [&](int row) { return d.ListBox1->visualItemRect(d.ListBox1->item(row)).center(); };
    const QPoint below = centre(2) + QPoint(0, 60);
    // Dropped below every entry: nothing moves.
    QTest::mousePress(v, Qt::LeftButton, {}, centre(0));
    QTest::mouseMove(v, below);
    QTest::mouseRelease(v, Qt::LeftButton, {}, below);
    EXPECT_EQ(d.Groups()[0].entries, QStringList({"ドア", "窓", "引戸"}));
    // A drop that moves nothing must not mark the library as changed.
    EXPECT_FALSE(d.kakikae_han);
    QTest::mousePress(v, Qt::LeftButton, {}, centre(0));
    QTest::mouseMove(v, centre(2));
    QTest::mouseRelease(v, Qt::LeftButton, {}, centre(2));
    // Same rule as DropEntry(0, 2): "ドア" is put in front of "引戸", not behind it or in its place.
    EXPECT_EQ(d.Groups()[0].entries, QStringList({"窓", "ドア", "引戸"}));
    EXPECT_TRUE(d.kakikae_han);
    d.CancelClick();
    // The move was marked as a change, yet cancelling drops it and leaves the file as it was, byte
    // for byte.
    EXPECT_EQ(ReadBytes(libraryPath()), LibraryBytes());
}

TEST_F(TextDialogTest, RegisteredStringsBasePointListFollowsTheCanvas)
{
    // The two functions must undo each other for all nine list positions, otherwise opening the
    // dialog and storing the point again would shift it.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(ui::ListIndexOfTextBasePoint(ui::TextBasePointOfListIndex(i)), i);
    EXPECT_EQ(ui::TextBasePointOfListIndex(0), 7);
    EXPECT_EQ(ui::TextBasePointOfListIndex(4), 6);

    // Fkiten is left alone here, and by default the base-point box stays hidden.
    TFtexttou1 hidden(nullptr, *box, true);
    hidden.show();
    EXPECT_FALSE(hidden.CombopiBox1->isVisible());
    hidden.hide();

    box->SunPo.M_kiten = 1; // bottom centre
    TFtexttou1 d(nullptr, *box, true);
    // Set before show(), so that the box is already there when the window appears.
    d.Fkiten = true;
    d.show();
    EXPECT_TRUE(d.CombopiBox1->isVisible());
    // Base point 1 stands at list index 5, and the index 6 chosen next stands for base point 4:
    // the list order is not the numbering of the points.
    EXPECT_EQ(d.CombopiBox1->currentIndex(), 5);
    d.CombopiBox1->setCurrentIndex(6);
    // Called by hand, since the index was changed in code and not by the user.
    d.KitenChange();
    EXPECT_EQ(box->SunPo.M_kiten, 4);
    d.hide();
}

// ---- TextEditMenu --------------------------------------------------------

TEST_F(TextDialogTest, EditMenuConvertsTheSelectionWhole)
{
    // Longer than any text a fixed buffer of a thousand or so characters could take, to show that
    // the conversion does not cut it.
    const QString longText = QString(1500, QChar(0xFF41)); // 1500 x "ａ"
    const struct {
        const char* name;
        QString text;
        int from, length;
        // A pointer to the menu method, so one loop can run every action on its own text and
        // selection.
        void (ui::TextEditMenu::*act)();
        QString want;
    } cases[] = {
        {"to half width", "ＡＢＣｄ", 1, 2, &ui::TextEditMenu::SelectionToHalfWidth, "ＡBCｄ"},
        {"to full width", "abc", 0, 3, &ui::TextEditMenu::SelectionToFullWidth, "ａｂｃ"},
        {"no length limit", longText, 0, 1500, &ui::TextEditMenu::SelectionToHalfWidth,
         QString(1500, 'a')},
        {"keep the selection", "abcdef", 2, 2, &ui::TextEditMenu::KeepSelection, "cd"},
        {"no selection, no change", "abc", 1, 0, &ui::TextEditMenu::SelectionToFullWidth, "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit edit;
        ui::TextEditMenu* m = ui::TextEditMenu::Attach(&edit);
        edit.setText(c.text);
        // A length of 0 gives no selection, and the conversion must then leave the whole text
        // alone.
        edit.setSelection(c.from, c.length);
        (m->*c.act)();
        EXPECT_EQ(edit.text(), c.want);
    }
    // Case: a selection starting wide changes its full-width letters too.
    QLineEdit edit;
    ui::TextEditMenu* m = ui::TextEditMenu::Attach(&edit);
    edit.setText("ａＢc D");
    edit.selectAll();
    m->ChangeSelectionCase(kernel::LetterCase::Upper);
    // The first selected letter is full-width, so the entire selection becomes so: the half-width
    // "c", the blank and "D" are widened as well.
    EXPECT_EQ(edit.text(), "ＡＢＣ　Ｄ");
    edit.setText("aｂc");
    edit.selectAll();
    m->ChangeSelectionCase(kernel::LetterCase::Upper);
    // This selection starts with a half-width letter, so just the half-width letters change case
    // and the full-width one in the middle stays lower case.
    EXPECT_EQ(edit.text(), "AｂC");
}

TEST_F(TextDialogTest, EditMenuItemsAndWhatTheOwnerIsTold)
{
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({"one", "two"});
    ui::TextEditMenu* m = ui::TextEditMenu::Attach(&combo);
    QStringList captions;
    // The list holds hidden actions too, which is why "元に戻す" is among the captions although it is
    // not visible just below.
    for (QAction* a : m->Menu()->actions())
        if (!a->isSeparator())
            captions << a->text();
    EXPECT_EQ(captions, QStringList({"元に戻す", "コピー", "貼り付け", "選択文字列のみ残す",
                                     "切り取り", "削除", "全て選択", "全角→半角", "半角→全角",
                                     "大文字→小文字", "小文字→大文字"}));
    EXPECT_FALSE(m->N_Undo->isVisible());

    int taken = 0;
    m->TextTaken = [&] { ++taken; };
    combo.setEditText("abc");
    m->N_SelectAll->trigger();
    EXPECT_EQ(m->SelectedText(), "abc");
    m->N_Copy->trigger();
    m->N_Cut->trigger();
    EXPECT_EQ(combo.currentText(), "");
    // Pastes what the cut has just placed on the clipboard, so the order of these three triggers
    // matters.
    m->N_Paste->trigger();
    EXPECT_EQ(combo.currentText(), "abc");
    EXPECT_EQ(m->SelectedText(), "abc"); // pasted, then all selected
    // Four items were triggered up to here, but the owner was told three times.
    EXPECT_EQ(taken, 3);
    // "削除": the owner's own deletion (the panel empties its history too).
    m->DeleteAction = [&] {
        combo.clear();
        combo.setEditText(QString());
    };
    m->N_Delete->trigger();
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentText(), "");
    EXPECT_EQ(taken, 4);

    // The multi-line box: "削除" empties it.
    QPlainTextEdit memo;
    ui::TextEditMenu* mm = ui::TextEditMenu::Attach(&memo);
    memo.setPlainText("ab\ncd");
    mm->SelectAll();
    // Qt's text cursor separates selected lines with a paragraph separator character, not "\n", so
    // the menu has to translate it for its callers.
    EXPECT_EQ(mm->SelectedText(), "ab\ncd");
    mm->SelectionToFullWidth();
    // The line break lies inside the converted selection and must come through as it was.
    EXPECT_EQ(memo.toPlainText(), "ａｂ\nｃｄ");
    mm->Delete();
    EXPECT_EQ(memo.toPlainText(), "");
}

TEST_F(TextDialogTest, EditMenuInsertSwitchesOverwriteWithTheCreamBox)
{
    const QColor cream(0xFF, 0xFB, 0xF0);
    // Parent of both boxes, which it deletes at the end of the test; they are therefore created
    // with new and never deleted here.
    QWidget window;
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    auto* memo = new QPlainTextEdit(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ui::TextEditMenu* m = ui::TextEditMenu::Attach(combo);
    ui::TextEditMenu* mm = ui::TextEditMenu::Attach(memo);
    bool told = false;
    m->OverwriteChanged = [&](bool on) { told = on; };

    combo->setEditText("abcd");
    combo->setFocus();
    combo->lineEdit()->setCursorPosition(1);
    // Sent to the combo box, which passes key presses on to its line edit.
    QTest::keyClick(combo, Qt::Key_Insert);
    EXPECT_TRUE(m->Overwrite());
    EXPECT_TRUE(told);
    EXPECT_EQ(combo->lineEdit()->palette().color(QPalette::Base), cream);
    QTest::keyClicks(combo, "XY");
    // With the caret at 1 the two typed letters replace "b" and "c" of "abcd"; "d" is untouched.
    EXPECT_EQ(combo->currentText(), "aXYd");
    // At the end there is nothing to replace.
    combo->lineEdit()->end(false);
    QTest::keyClicks(combo, "Z");
    EXPECT_EQ(combo->currentText(), "aXYdZ");
    // Text composed with an input method replaces as many characters.
    combo->lineEdit()->setCursorPosition(1);
    // Input-method text arrives as a single event and not as key presses, so it takes a separate
    // path. Two characters are committed and two, "X" and "Y", are replaced.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("あい"));
    QApplication::sendEvent(combo, &composed);
    EXPECT_EQ(combo->currentText(), "aあいdZ");
    // The second press switches back: the colour goes, and the "Q" typed next is inserted without
    // replacing anything.
    QTest::keyClick(combo, Qt::Key_Insert);
    EXPECT_FALSE(m->Overwrite());
    EXPECT_NE(combo->lineEdit()->palette().color(QPalette::Base), cream);
    combo->lineEdit()->setCursorPosition(0);
    QTest::keyClicks(combo, "Q");
    EXPECT_EQ(combo->currentText(), "QaあいdZ");

    // In a multi-line box the line end is not replaced.
    memo->setPlainText("ab\ncd");
    memo->setFocus();
    QTextCursor c = memo->textCursor();
    c.setPosition(1);
    memo->setTextCursor(c);
    QTest::keyClick(memo, Qt::Key_Insert);
    // Each menu keeps its own overwrite state: the one of the combo box was switched off above,
    // and this one starts off and is turned on by its own key press.
    EXPECT_TRUE(mm->Overwrite());
    QTest::keyClicks(memo, "XYZ");
    // From position 1, "X" replaces "b"; "Y" and "Z" then stand at the line end and are inserted,
    // so "cd" stays on its own line.
    EXPECT_EQ(memo->toPlainText(), "aXYZ\ncd");
}

} // namespace

} // namespace dialogs_text_test

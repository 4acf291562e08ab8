// The splice dialog: a first run's settings, the list edited on the data
// tab (and a "," refused), "全ｸﾘｱ", the list kept in "K_List.ini" and in
// list files, a steel size loaded, the preview, and the output handed to
// the figure placement in paper millimetres of the write group.

#include "ui/dialogs/splice_dialog.h"

#include "ui/mainwindow_fixtures.h"
#include "ui/user_script.h"

#include "kernel/parse.h"
#include "members/splice_drawing.h"
#include "model/tdrawinp.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/steel_size_picker.h"
#include "ui/mainwindow/klist_file.h"
#include "ui/panels/panel_popups.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace dialogs_splice_test {

namespace {

// Field 0 is the name and field r is grid row r, so the 26 values fill rows 1 to 26. The tests
// below rely on row 1 = 300 (depth), row 4 = 9, row 6 = 1 (bolts in one line) and row 16 = 70
// (pitch).
const QString kLine300 =
    QStringLiteral("H-300,300,150,6.5,9,13,1,410,150,9,60,9,20,4,40,40,70,0,1,170,6,20,3,40,40,60,0");
// Differs from kLine300 in the depth and in row 6, where 2 is the staggered type, and its last
// field is 60 rather than 0, so a test can tell which entry was loaded and that the last row
// arrived too.
const QString kLine400 =
    QStringLiteral("H-400,400,200,8,13,16,2,530,200,12,80,12,20,8,40,35,60,60,2,290,9,20,6,50,45,70,60");

// The file choosers answer what the test says and keep what was asked.
class ScriptedFiles : public ui::PanelPopups {
public:
    // The two popups answer "nothing entered" and "no command", because the splice tests script
    // just the file chooser.
    bool Keypad(QPoint, QString&) override { return false; }
    int CommandList(QPoint, int) override { return -1; }
    ui::FileChooserAnswer ChooseFile(QWidget*, const ui::FileChooserRequest& request) override
    {
        requests.push_back(request);
        ui::FileChooserAnswer a;
        // An empty answer plays the user cancelling the chooser. A test that wants a file picked
        // must therefore set answer before it clicks the button.
        a.chosen = !answer.isEmpty();
        a.fileName = answer;
        return a;
    }
    QString answer;
    // Grows by one with each request and is not cleared between clicks, so a load followed by a
    // save leaves the load at index 0 and the save at index 1.
    std::vector<ui::FileChooserRequest> requests;
};

// Gives each test a canvas, a "K_List.ini" it can fill with keep(), and dialogs made by open().
// The usual order is keep(), open(), edit the widgets, click, then look at messages, shown(),
// copy() or the file. keep() has to come before open(), since the dialog takes its list from the
// file as it opens.
class SpliceDialog : public mainwindow_test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        box = std::make_unique<TcadBox>(registry, services);
        // Write group 2 at 1:50 is what the output is measured against: a length of 300 mm must
        // reach the copy data as 300 / 50 = 6 paper mm. The preview has a scale of its own and
        // does not follow this one.
        box->FWriteGrupe_No = 2;
        box->FGrupe_Scale[2] = 50;
    }
    QString klist() const { return platform::ProgramFolder() + QLatin1String(ui::KListFileName); }
    // Writes the file by hand rather than through the dialog, so loading is tested apart from
    // saving. Total is the number of lines and the keys run from data0, so two lines give Total=2
    // with data0 and data1. The settings text must end each of its lines with CR LF, or the
    // [tugite] header would be glued to the last one.
    void keep(const QStringList& list, const QByteArray& settings = {}) const
    {
        QByteArray text = "[tugite_set]\r\n" + settings + "[tugite]\r\nTotal=" +
                          QByteArray::number(list.size()) + "\r\n";
        for (qsizetype i = 0; i < list.size(); ++i)
            text += "data" + QByteArray::number(i) + "=" + list[i].toUtf8() + "\r\n";
        QFile f(klist());
        // ASSERT_TRUE leaves just this helper, which is why it returns void; the calling test
        // carries on with the failure recorded.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The byte order mark goes in front of the text, which is UTF-8 throughout.
        f.write("\xEF\xBB\xBF" + text);
    }
    // The caller owns the dialog. It refers to box and files, so it has to be destroyed before the
    // fixture is, which a local variable in the test body ensures.
    std::unique_ptr<ui::TFtugite1> open(bool writable = true)
    {
        auto d = std::make_unique<ui::TFtugite1>(nullptr, *box, files, writable);
        d->show();
        return d;
    }
    // Returns the figures by value, so a result taken earlier can still be compared after the
    // dialog has changed or emptied the copy data.
    std::vector<Rdata> copy() const
    {
        const FigureList& c = box->MyDraw1->FCopydata;
        return std::vector<Rdata>(c.begin(), c.end());
    }
    static std::vector<Rdata> shown(const ui::TFtugite1& d)
    {
        const FigureList& f = d.Preview().MyDraw1->Fdata;
        return std::vector<Rdata>(f.begin(), f.end());
    }
    // Calls the change handler itself after setting the index, so the entry is loaded even when
    // the index was already the current one and the combo box has nothing to signal.
    static void choose(ui::TFtugite1& d, int entry)
    {
        d.ComboBox1->setCurrentIndex(entry);
        d.ComboBox1Change();
    }
    // Fills the data tab's grid completely: rows beyond the given cells are set to empty text, so
    // nothing is left over from an earlier entry. With three cells, rows 1 to 3 get values and the
    // rest are blank.
    static void entry(ui::TFtugite1& d, const QString& name, const QStringList& cells)
    {
        d.ComboBox5->setEditText(name);
        for (int r = 1; r <= SpliceRows; ++r)
            d.CtrlGrid1->SetCells(1, r, r <= cells.size() ? cells[r - 1] : QString());
    }
    // Row -1 means no current line. There is no item to select then, and item(-1) would return
    // null, hence the check before setSelected.
    static void select(ui::TFtugite1& d, int row)
    {
        d.ListBox1->setCurrentRow(row);
        if (row >= 0)
            d.ListBox1->item(row)->setSelected(true);
    }

    // registry and services are declared before box because box is built from them; members are
    // destroyed in reverse order, so box goes first.
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    ScriptedFiles files;
};

TEST_F(SpliceDialog, AFirstRunShowsTheStartSettingsAndAnEmptyPlacement)
{
    // Puts a figure into the copy data beforehand; without it the emptiness expected below would
    // hold even if opening the dialog cleared nothing.
    box->MyDraw1->Copydata_add(Rdata{}, 200);
    const auto d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("鉄骨継手リスト"));
    EXPECT_EQ(box->FButonType, dtCopyZukei);
    EXPECT_TRUE(copy().empty()) << "the running command and its copy data are gone";
    EXPECT_TRUE(d->SpeedButton6->isChecked()) << "the side view";
    EXPECT_EQ(d->RadioItems->checkedId(), 0) << "下";
    EXPECT_TRUE(d->CheckBox1->isChecked());
    EXPECT_EQ(d->MColorBox1->currentIndex(), 0);
    EXPECT_EQ(d->MColorBox2->currentIndex(), 0);
    EXPECT_EQ(d->LineBox1->currentIndex(), 0);
    EXPECT_EQ(d->LineBox4->currentIndex(), 1);
    EXPECT_EQ(d->LineBox2->currentIndex(), 0);
    EXPECT_EQ(d->LineBox3->currentIndex(), 1);
    EXPECT_EQ(d->ComboBox2->currentText(), QStringLiteral("3"));
    EXPECT_EQ(d->ComboBox3->currentIndex(), 0);
    EXPECT_EQ(d->ComboBox4->currentIndex(), 0);
    EXPECT_EQ(d->ComboCalc1->currentText(), QStringLiteral("10"));
    EXPECT_FALSE(d->SpeedButton8->isEnabled()) << "差替 waits for a click into the grid";
    EXPECT_EQ(d->ListBox1->count(), 0);
    EXPECT_EQ(d->CtrlGrid2->RowTitles().at(6), QStringLiteral("ﾌﾗﾝｼﾞﾀｲﾌﾟ1:1列 2:千鳥 3:2列"));
}

TEST_F(SpliceDialog, TheStoredEntryViewAndSettingsComeBack)
{
    // The file counts in different ways: NO=1 is the second entry, counted from 0, while
    // bozai_col=4 is the colour box's index 3, counted from 1. Layer 10 is shown as the
    // hexadecimal digit "A".
    keep({kLine300, kLine400}, "NO=1\r\nHyozi_type=2\r\nkizyun_ten=2\r\nBozai_Han=0\r\n"
                               "bozai_col=4\r\nmozi_no=12\r\nzukei_lay=10\r\nbozai_aki=6.5\r\n");
    const auto d = open();
    EXPECT_EQ(d->ComboBox1->count(), 2);
    EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("H-400"));
    EXPECT_EQ(d->CtrlGrid2->Cells(1, 1), QStringLiteral("400")) << "the entry is loaded";
    EXPECT_TRUE(d->SpeedButton2->isChecked());
    EXPECT_EQ(d->Settei.out_typ, 2);
    EXPECT_EQ(d->RadioItems->checkedId(), 2);
    EXPECT_FALSE(d->CheckBox1->isChecked());
    EXPECT_EQ(d->MColorBox1->currentIndex(), 3);
    EXPECT_EQ(d->ComboBox2->currentText(), QStringLiteral("12"));
    EXPECT_EQ(d->ComboBox3->currentText(), QStringLiteral("A"));
    EXPECT_EQ(d->ComboCalc1->currentText(), QStringLiteral("6.5"));
    EXPECT_FALSE(shown(*d).empty()) << "and drawn";
}

TEST_F(SpliceDialog, AddInsertReadReplaceAndDeleteOnTheDataTab)
{
    const auto d = open();
    // Three things are left out on purpose: the name, the second cell and the cells after the
    // third. The stored line must still have all SpliceFields fields, with "NONAME" for the name
    // and "0" for a blank cell.
    entry(*d, QString(), {QStringLiteral("300"), QString(), QStringLiteral("6.5")});
    d->Button4->click();
    ASSERT_EQ(d->ListBox1->count(), 1);
    const QStringList f = SplitSpliceLine(d->ListBox1->item(0)->text());
    ASSERT_EQ(f.size(), SpliceFields);
    EXPECT_EQ(f[0], QStringLiteral("NONAME"));
    EXPECT_EQ(f[2], QStringLiteral("0")) << "an empty cell";
    EXPECT_EQ(f[3], QStringLiteral("6.5"));

    d->ListBox1->addItem(kLine300);
    d->ListBox1->addItem(kLine400);
    select(*d, 2);
    entry(*d, QStringLiteral("new"), {QStringLiteral("1")});
    d->Button6->click();
    ASSERT_EQ(d->ListBox1->count(), 4);
    EXPECT_TRUE(d->ListBox1->item(2)->text().startsWith(QStringLiteral("new,1,0,")));
    EXPECT_EQ(d->ListBox1->item(3)->text(), kLine400) << "the old line 2 moves to 3";

    select(*d, 3);
    d->Button7->click();
    EXPECT_EQ(d->ComboBox5->currentText(), QStringLiteral("H-400"));
    EXPECT_EQ(d->CtrlGrid1->Cells(1, 26), QStringLiteral("60"));
    d->CtrlGrid1->SetCells(1, 1, QStringLiteral("450"));
    select(*d, 1);
    d->Button8->click();
    EXPECT_TRUE(d->ListBox1->item(1)->text().startsWith(QStringLiteral("H-400,450,200,")));
    EXPECT_EQ(d->ListBox1->count(), 4);

    select(*d, 0);
    d->Button5->click();
    EXPECT_EQ(d->ListBox1->count(), 3);
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(SpliceDialog, WithoutASelectionInsertReadAndReplaceWarnAndChangeNothing)
{
    keep({kLine300});
    const auto d = open();
    // Both the current row and the selection are cleared, so the buttons find no line whichever of
    // the two they go by.
    select(*d, -1);
    d->ListBox1->clearSelection();
    struct Case {
        QPushButton* button;
        const char16_t* warning;
    };
    const Case cases[] = {{d->Button6, u"挿入位置を選択してください。"},
                          {d->Button7, u"読込データーを選択してください。"},
                          {d->Button8, u"書換データーを選択してください。"}};
    // The 9 in row 1 differs from the stored line's 300. It would show up in the list if insert or
    // replace went ahead, and it would be lost from the grid if read did.
    entry(*d, QStringLiteral("x"), {QStringLiteral("9")});
    for (const Case& c : cases) {
        messages.clear();
        c.button->click();
        ASSERT_EQ(messages.boxes().size(), 1u);
        EXPECT_EQ(messages.boxes()[0].text, QString::fromUtf16(c.warning));
        EXPECT_EQ(messages.boxes()[0].kind, platform::MsgKind::Warning);
        EXPECT_EQ(d->ListBox1->count(), 1);
        EXPECT_EQ(d->ListBox1->item(0)->text(), kLine300);
        EXPECT_EQ(d->CtrlGrid1->Cells(1, 1), QStringLiteral("9"));
    }
    messages.clear();
    d->Button5->click();
    EXPECT_EQ(d->ListBox1->count(), 1);
    EXPECT_TRUE(messages.boxes().empty()) << "delete without a selection says nothing";
}

TEST_F(SpliceDialog, ACommaInANameOrACellIsRefusedByEveryButtonThatWritesALine)
{
    keep({kLine300});
    const auto d = open();
    choose(*d, 0);
    // Add, insert and replace take their text from the data tab. The fourth button takes it from
    // the drawing tab's grid and is enabled by hand here, since it otherwise waits for a click
    // into that grid.
    const std::function<void()> steps[] = {
        [&] { d->Button4->click(); },
        [&] { select(*d, 0); d->Button6->click(); },
        [&] { select(*d, 0); d->Button8->click(); },
        [&] { d->SpeedButton8->setEnabled(true); d->SpeedButton8->click(); },
    };
    // Round 0 puts the comma in the name and round 1 in a cell. A comma separates the fields of a
    // stored line, so "H,300" as a name would move every value after it one row on.
    for (int where = 0; where < 2; ++where)
        for (size_t i = 0; i < std::size(steps); ++i) {
            entry(*d, where == 0 ? QStringLiteral("H,300") : QStringLiteral("H-300"),
                  {QStringLiteral("300"), QStringLiteral("1,5")});
            // entry() has just put "1,5" into row 2. In the name round it is overwritten with 150,
            // so that the name holds the data tab's one comma and must cause the refusal by
            // itself.
            if (where == 0)
                d->CtrlGrid1->SetCells(1, 2, QStringLiteral("150"));
            // The drawing tab's own cell.
            d->CtrlGrid2->SetCells(1, 3, where == 0 ? QStringLiteral("6,5") : QStringLiteral("6.5"));
            // The drawing tab's grid needs a comma in both rounds for the fourth button: "6,5" in
            // row 3 first, then "9," in row 4, where the comma ends the text.
            if (where == 1)
                d->CtrlGrid2->SetCells(1, 4, QStringLiteral("9,"));
            messages.clear();
            steps[i]();
            ASSERT_EQ(messages.boxes().size(), 1u) << where << i;
            EXPECT_EQ(messages.boxes()[0].text, QStringLiteral("「,」は使用できません。"));
            ASSERT_EQ(d->ListBox1->count(), 1) << where << i;
            EXPECT_EQ(d->ListBox1->item(0)->text(), kLine300);
        }
}

TEST_F(SpliceDialog, ClearAllAsksFirstAndThenEmptiesListGridsAndPreview)
{
    keep({kLine300, kLine400});
    const auto d = open();
    choose(*d, 0);
    ASSERT_FALSE(shown(*d).empty());
    // The answer is set before the click, because the question is asked and answered inside it.
    // After "No" the list, the grid and the preview are all checked as untouched.
    messages.answerWith(platform::MsgResult::No);
    d->Button9->click();
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, QStringLiteral("全データーリストがクリアされますが宜しいですか？"));
    EXPECT_EQ(messages.boxes()[0].buttons, unsigned(platform::MbNo | platform::MbOK));
    EXPECT_EQ(d->ListBox1->count(), 2);
    EXPECT_EQ(d->CtrlGrid2->Cells(1, 1), QStringLiteral("300"));
    EXPECT_FALSE(shown(*d).empty());

    messages.answerWith(platform::MsgResult::OK);
    d->Button9->click();
    EXPECT_EQ(d->ListBox1->count(), 0);
    EXPECT_EQ(d->ComboBox1->count(), 0);
    // Clearing writes "0" into every row of both grids rather than leaving them blank, the same
    // value a blank cell gets in a stored line.
    for (int r = 1; r <= SpliceRows; ++r) {
        EXPECT_EQ(d->CtrlGrid1->Cells(1, r), QStringLiteral("0")) << r;
        EXPECT_EQ(d->CtrlGrid2->Cells(1, r), QStringLiteral("0")) << r;
    }
    EXPECT_TRUE(shown(*d).empty()) << "nothing to preview";
}

TEST_F(SpliceDialog, OkKeepsTheListInTheSettingsFileAndCancelOrAReadOnlyFolderDoNot)
{
    keep({kLine300, kLine400});
    {
        const auto d = open();
        d->reject();
    }
    {
        // The list is emptied before OK in the dialog that may not write. Had it been saved, Total
        // would read 0, so the 2 found afterwards shows that the file was left alone.
        const auto d = open(false);
        d->ListBox1->clear();
        d->Button1->click();
    }
    EXPECT_EQ(platform::IniFile(klist()).readString(QStringLiteral("tugite"), QStringLiteral("Total")),
              QStringLiteral("2"));
    const auto d = open();
    d->ListBox1->clear();
    // Colour index 5 is stored as 6, the same counting from 1 with which bozai_col is read.
    d->MColorBox2->setCurrentIndex(5);
    d->Button1->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    const platform::IniFile ini(klist());
    EXPECT_EQ(ini.readString(QStringLiteral("tugite"), QStringLiteral("Total")), QStringLiteral("0"));
    // Total=0 alone would not prove this: lines from a longer list could stay behind under their
    // old data keys unless the section is replaced as a whole.
    EXPECT_FALSE(ini.valueExists(QStringLiteral("tugite"), QStringLiteral("data0")))
        << "the old lines are gone with the section";
    EXPECT_EQ(ini.readString(QStringLiteral("tugite_set"), QStringLiteral("tugite_col")), QStringLiteral("6"));
    // Emptying the list widget does not empty the drawing tab's grid, so OK still has the first
    // entry's sizes to draw.
    EXPECT_FALSE(copy().empty()) << "the entry shown at opening, placed";
    EXPECT_EQ(box->FButonType, dtCopyZukei);
}

// A member size that is no H, a depth among them, or a row that holds no
// number, is told on OK with its row made current: the dialog stays with
// every row as typed, nothing is placed and nothing written.
TEST_F(SpliceDialog, OkRefusesAMemberSizeThatIsNoHAndKeepsTheRows)
{
    keep({kLine300});
    // Each row is the grid row to spoil in an otherwise valid H-300 entry. In row 4 the limit
    // itself is refused: half of 300 is 150, and 150 is not smaller than that. "256" gets the same
    // words as "20.0", so a whole number can be refused for its size as well as its form.
    const struct {
        int row;
        const char* text;
        const char16_t* message;
    } cases[] = {
        {1, "abc", u"'abc' は数値ではありません。"},
        {1, "0", u"H (mm)は0より大きい数値にして下さい。"},
        {1, "", u"H (mm)は0より大きい数値にして下さい。"},
        {1, "-300", u"H (mm)は0より大きい数値にして下さい。"},
        {2, "15O", u"'15O' は数値ではありません。"},
        {3, "0", u"tw(mm)は0より大きい数値にして下さい。"},
        {4, "150", u"tf(mm)はH (mm)の半分より小さい数値にして下さい。"},
        {5, "-13", u"r (mm)は0以上の数値にして下さい。"},
        // The plates and bolts take numbers too: lengths, and whole numbers
        // for the types, diameters and counts.
        {7, "41O", u"'41O' は数値ではありません。"},
        {12, "20.0", u"'20.0' は正しい整数ではありません。"},
        {13, "256", u"'256' は正しい整数ではありません。"},
    };
    for (const auto& c : cases) {
        // Read before the dialog opens, so a write made while opening would be noticed as well as
        // one made by OK. The lambda closes the file again before the dialog needs it.
        const QByteArray before = [&] {
            QFile f(klist());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        const auto d = open();
        choose(*d, 0);
        d->CtrlGrid2->SetCells(1, c.row, QString::fromUtf8(c.text));
        // Taken after the bad text is in place, so the comparison below covers that cell and all
        // the others: a refusal may neither tidy the text nor reset a row.
        const QStringList typed = d->CtrlGrid2->Values();
        messages.clear();
        d->Button1->click();
        ASSERT_EQ(messages.boxes().size(), 1u) << c.row << " " << c.text;
        EXPECT_EQ(messages.boxes()[0].text, QString::fromUtf16(c.message));
        EXPECT_TRUE(d->isVisible()) << c.text;
        EXPECT_NE(d->result(), QDialog::Accepted);
        EXPECT_EQ(d->CtrlGrid2->Values(), typed) << "the rows as typed";
        EXPECT_EQ(d->CtrlGrid2->Row(), c.row);
        EXPECT_TRUE(copy().empty()) << c.text;
        QFile f(klist());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before) << "nothing written";
    }
    // Corrected, the same dialog places the splice.
    const auto d = open();
    choose(*d, 0);
    d->CtrlGrid2->SetCells(1, 1, QStringLiteral("abc"));
    // This click is refused. The dialog must then accept the corrected depth without being
    // reopened.
    d->Button1->click();
    d->CtrlGrid2->SetCells(1, 1, QStringLiteral("300"));
    d->Button1->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(copy().empty());
}

TEST_F(SpliceDialog, ThePreviewRefusesACellThatOkRefusesAndDrawsNothing)
{
    // "120/2" is no number of a cell: read as 0 the pitch would pile the
    // bolts at one place in the preview, while OK refuses the same cell.
    keep({kLine300});
    // The rows are the bolt pitch (70 in kLine300), the width and a count, so both kinds of check
    // are met: any number for the first two, whole numbers for the third.
    const struct {
        int row;
        const char* typed;
        const char16_t* message;
    } cases[] = {
        {16, "120/2", u"'120/2' は数値ではありません。"},
        {2, "15O", u"'15O' は数値ではありません。"},
        {13, "2.5", u"'2.5' は正しい整数ではありません。"},
    };
    for (const auto& c : cases) {
        const auto d = open();
        choose(*d, 0);
        ASSERT_FALSE(shown(*d).empty());
        // focusWidget() gives the focused widget of the active window and is null when no window
        // is active, so the dialog has to be activated before keys can be sent to it.
        QApplication::setActiveWindow(d.get());
        d->CtrlGrid2->setFocus(Qt::OtherFocusReason);
        d->CtrlGrid2->SetCurrent(1, c.row);
        // Each key to where the focus is: the first opens the cell's editor.
        for (const QChar ch : QString::fromUtf8(c.typed))
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        ASSERT_NE(QApplication::focusWidget(), d->CtrlGrid2) << "typed into the cell's editor";
        messages.clear();
        // click() moves no focus by itself, so the text is still in the open editor at this point.
        // The preview has to take it from there, which the check of the cell's text below
        // confirms.
        d->Button3->click();
        ASSERT_EQ(messages.boxes().size(), 1u) << c.typed;
        EXPECT_EQ(messages.boxes()[0].text, QString::fromUtf16(c.message));
        EXPECT_TRUE(shown(*d).empty()) << c.typed << ": nothing drawn from a cell read as 0";
        EXPECT_EQ(d->CtrlGrid2->Cells(1, c.row), QString::fromUtf8(c.typed)) << "kept as typed";
        EXPECT_EQ(d->CtrlGrid2->Row(), c.row) << "the cell to correct";
        // OK names the same cell with the same words.
        messages.clear();
        d->Button1->click();
        ASSERT_EQ(messages.boxes().size(), 1u);
        EXPECT_EQ(messages.boxes()[0].text, QString::fromUtf16(c.message));
        EXPECT_TRUE(d->isVisible());
    }
    // A list entry holding such a cell is refused as it is chosen, and the
    // corrected cell is drawn.
    keep({kLine300, QString(kLine300).replace(QStringLiteral(",70,0,1,"), QStringLiteral(",120/2,0,1,"))});
    const auto d = open();
    messages.clear();
    // Entry 1 is the H-300 line with 120/2 in place of the 70 in row 16. No button is clicked
    // here: choosing the entry is enough to bring the message and an empty preview.
    choose(*d, 1);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, QStringLiteral("'120/2' は数値ではありません。"));
    EXPECT_TRUE(shown(*d).empty());
    d->CtrlGrid2->SetCells(1, 16, QStringLiteral("60"));
    messages.clear();
    d->Button3->click();
    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_FALSE(shown(*d).empty());
}

TEST_F(SpliceDialog, ASteelSizeFillsTheFirstFiveRowsAndTheNameOnly)
{
    const auto d = open();
    entry(*d, QStringLiteral("old"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
    // Filled from inside the picker callback, so the dialog can be compared with what was really
    // picked instead of with sizes written into the test.
    QString name;
    double sizes[5] = {};
    // Registered before the click that opens the picker, because the click does not return to the
    // test until the picker has been answered.
    uitest::WhenShown<ui::Tsteels1>([&](ui::Tsteels1& p) {
        EXPECT_EQ(p.Tab_NO, 0);
        p.TabControl1->setCurrentIndex(1);
        p.ListBox1->setCurrentRow(2);
        p.ListBox1Click();
        name = p.BuzaMei;
        // The order matches grid rows 1 to 5: depth, width, web, flange, radius.
        const double s[] = {p.BH, p.BB, p.Btw, p.Btf, p.Br};
        std::copy(std::begin(s), std::end(s), sizes);
        p.Button1Click();
    });
    d->SpeedButton5->click();
    ASSERT_FALSE(name.isEmpty());
    EXPECT_EQ(d->ComboBox5->currentText(), name);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(StrToFloatDef(d->CtrlGrid1->Cells(1, r), -1), sizes[r - 1]) << r;
    EXPECT_EQ(d->CtrlGrid1->Cells(1, 6), QStringLiteral("6")) << "the other rows keep their values";
    // The picker started on tab 0 and was left on tab 1, which the dialog keeps.
    EXPECT_EQ(d->buzaiTab_NO, 1);
}

TEST_F(SpliceDialog, ListFilesWithShortAndEmptyLinesLoadWithTheirIndicesAligned)
{
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    {
        platform::TextFile f;
        for (const QString& l : {QStringLiteral("短い,250,125"), QString(), kLine400})
            f.line(l);
        ASSERT_TRUE(f.save(path));
    }
    keep({kLine300});
    const auto d = open();
    files.answer = path;
    d->SpeedButton3->click();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_FALSE(files.requests[0].save);
    EXPECT_EQ(files.requests[0].presetName, QStringLiteral("継手"));
    EXPECT_EQ(files.requests[0].filters.size(), 2);
    ASSERT_EQ(d->ListBox1->count(), 3) << "the file replaces the list";

    // The entry box is looked at after leaving tab 0 and coming back. Setting the index to 0
    // straight away would signal nothing if that tab were already showing.
    d->PageControl1->setCurrentIndex(1);
    d->PageControl1->setCurrentIndex(0);
    ASSERT_EQ(d->ComboBox1->count(), 3);
    EXPECT_EQ(d->ComboBox1->itemText(1), QString()) << "the empty line keeps its place";
    choose(*d, 2);
    EXPECT_EQ(d->CtrlGrid2->Cells(1, 1), QStringLiteral("400"));
    choose(*d, 0);
    EXPECT_EQ(d->CtrlGrid2->Cells(1, 2), QStringLiteral("125"));
    EXPECT_EQ(d->CtrlGrid2->Cells(1, 3), QStringLiteral("0")) << "a missing field reads 0";

    const QString saved = dir.filePath(QStringLiteral("saved.txt"));
    files.answer = saved;
    d->SpeedButton4->click();
    ASSERT_EQ(files.requests.size(), 2u);
    EXPECT_TRUE(files.requests[1].save);
    EXPECT_EQ(files.requests[1].defaultSuffix, QStringLiteral("txt"));
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file is written as it was loaded: the short line is not filled up with zeros and the
    // empty line stays as a bare CR LF. The four leading bytes are the two characters of 短い.
    EXPECT_TRUE(bytes.startsWith("\x92\x5A\x82\xA2,250,125\r\n\r\nH-400,")) << "code page 932, CR LF";
}

TEST_F(SpliceDialog, ThePreviewDrawsTheMemberAboutItsMiddleWhateverTheOutputSays)
{
    keep({kLine300});
    const auto d = open();
    // Base point 0 and the member switched off are output settings, chosen so that a preview
    // obeying them would be off centre and lack the member's lines.
    d->RadioItems->button(0)->click();
    d->CheckBox1->setChecked(false);
    choose(*d, 0);
    const std::vector<Rdata> figures = shown(*d);
    // Plates and bolts, then the member's six lines.
    ASSERT_EQ(figures.size(), size_t(16 + 24 + 6 * 3 + 6));
    const TcadBox& p = d->Preview();
    // The remainder keeps the paper number within the array's PaperCount entries.
    const Rpapa& paper = p.Fpapa[p.FPapa_No % PaperCount];
    // The bounds start far outside any paper and are narrowed by line figures alone, whose y1 and
    // y2 are both end points.
    double lo = 1e9, hi = -1e9;
    for (const Rdata& r : figures)
        if (r.ztyp == DrSen) {
            lo = std::min({lo, r.y1, r.y2});
            hi = std::max({hi, r.y1, r.y2});
        }
    EXPECT_NEAR((lo + hi) / 2, paper.h / 2, 1e-9) << "about the paper's centre";
    // Depth 300, a 9 mm flange plate on each side and 12 mm of bolt axis beyond each plate make
    // 342 mm, which is 68.4 mm on paper.
    EXPECT_NEAR(hi - lo, (300 + 2 * 9 + 2 * 12) / 5.0, 1e-9) << "at 1:5, bolt axes outermost";

    // A pen changed waits for the redraw.
    d->MColorBox1->setCurrentIndex(6);
    // The last figure is one of the member's lines, drawn with the first colour box. Its colour is
    // the index plus one, so it stays 1 until Button3 redraws it as 7.
    EXPECT_EQ(shown(*d).back().col, 1);
    d->Button3->click();
    EXPECT_EQ(shown(*d).back().col, 7);

    d->SpeedButton1->click();
    EXPECT_FALSE(d->RadioGroup1->isEnabled()) << "the text list has no base point";
    const std::vector<Rdata> texts = shown(*d);
    ASSERT_EQ(texts.size(), 3u);
    // The lines of text run downwards, 5 paper mm apart, with the first one on top.
    EXPECT_NEAR(texts[0].my1 - texts[1].my1, 5, 1e-9);
    d->SpeedButton6->click();
    EXPECT_TRUE(d->RadioGroup1->isEnabled());
}

TEST_F(SpliceDialog, OkHandsTheViewToThePlacementInPaperMillimetres)
{
    keep({kLine300});
    const auto d = open();
    choose(*d, 0);
    d->RadioItems->button(0)->click();
    d->CheckBox1->setChecked(false);
    // The index is the layer number itself, so each figure handed over is expected on layer 4.
    d->ComboBox3->setCurrentIndex(4);
    d->ComboCalc1->setEditText(QStringLiteral("20"));
    d->Button1->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(box->FButonType, dtCopyZukei);
    EXPECT_EQ(box->SunPo.KakikomiLay, 2);
    const std::vector<Rdata> c = copy();
    // That is 60 figures against the preview's 64: the same plates and bolts, but two end lines in
    // place of the member's six.
    ASSERT_EQ(c.size(), size_t(16 + 24 + 6 * 3 + 2)) << "without the member, its two ends";
    const Rdata& right = c.back();
    // The gap of 20 is shared by both sides of x = 0, so the right member starts at 10 mm, 0.2 on
    // paper. With the base point at the bottom the end line runs from 0 up to 300 / 50 = 6.
    EXPECT_DOUBLE_EQ(right.x1, 10 / 50.0) << "half the gap at 1:50";
    EXPECT_DOUBLE_EQ(right.y1, 0) << "base point 下";
    EXPECT_DOUBLE_EQ(right.y2, 300 / 50.0);
    for (const Rdata& r : c)
        EXPECT_EQ(r.lay, 4);
    const platform::IniFile ini(klist());
    EXPECT_EQ(ini.readString(QStringLiteral("tugite_set"), QStringLiteral("bozai_aki")), QStringLiteral("20"));
    EXPECT_EQ(ini.readString(QStringLiteral("tugite_set"), QStringLiteral("Bozai_Han")), QStringLiteral("0"));
}

TEST_F(SpliceDialog, TheDrawingTabReplaceWaitsForTheGridAndKeepsTheList)
{
    keep({kLine300, kLine400});
    const auto d = open();
    choose(*d, 1);
    EXPECT_FALSE(d->SpeedButton8->isEnabled());
    // Stands in for the user's click into the grid by sending the signal the dialog listens to;
    // choosing an entry alone leaves the button disabled.
    emit d->CtrlGrid2->Click();
    ASSERT_TRUE(d->SpeedButton8->isEnabled());
    d->CtrlGrid2->SetCells(1, 1, QStringLiteral("410"));
    d->SpeedButton8->click();
    ASSERT_EQ(d->ListBox1->count(), 2);
    EXPECT_TRUE(d->ListBox1->item(1)->text().startsWith(QStringLiteral("H-400,410,")));
    // Read while the dialog is still open and OK has not been pressed, so this button writes the
    // file by itself.
    EXPECT_TRUE(platform::IniFile(klist())
                    .readString(QStringLiteral("tugite"), QStringLiteral("data1"))
                    .startsWith(QStringLiteral("H-400,410,")))
        << "kept at once";
}

} // namespace

} // namespace dialogs_splice_test

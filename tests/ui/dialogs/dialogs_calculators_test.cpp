// The calculator dialogs driven as the user drives them: the secondary beam
// and its limits, the stud and its limits, the C, Mo, Q table, the daylight
// width and the coverage and floor-area ratios; what each shows, what it
// refuses before computing, and what it keeps in "K_List.ini".

#include "ui/dialogs/cmq_table_dialog.h"
#include "ui/dialogs/daylight_width_dialog.h"
#include "ui/dialogs/floor_area_ratio_dialog.h"
#include "ui/dialogs/secondary_beam_dialog.h"
#include "ui/dialogs/stud_dialog.h"

#include "ui/mainwindow_fixtures.h"
#include "ui/user_script.h"

#include "platform/clipboard.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/calculator_dialog_parts.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/mainwindow/klist_file.h"
#include "ui/panels/panel_popups.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace dialogs_calculators_test {

namespace {

using mainwindow_test::ReadFile;
using mainwindow_test::WriteFile;

// Drives the calculator dialogs through their own widgets and handlers, and judges them by labels,
// memos, message texts and the settings file. A test fills the boxes, clicks the compute button
// and then reads the results. Message texts pile up in the fixture until a test clears them, so a
// clear stands between two expected refusals. What is kept is tested by closing one dialog and
// constructing another over the same file, since the constructor reads the stored values. The
// constructors' second argument tells whether the folder may be written.
const QString kMissing = QStringLiteral("データーの未入力部分があります。");

// Gives the tests three views on a dialog's effects: the file's path, the message texts so far and
// one stored value. The folder and the recorder come from the base fixture.
class Calculators : public mainwindow_test::ProgramFolderTest {
protected:
    // A test that needs stored settings writes this file before it constructs the dialog.
    QString klist() const { return dir.filePath(QString::fromLatin1(ui::KListFileName)); }
    // Returns the texts of the boxes since the last clear, in order. Comparing the whole list with
    // one expected text also proves that no second box appeared.
    QStringList shown() const
    {
        QStringList texts;
        for (const auto& m : messages.boxes())
            texts << m.text;
        return texts;
    }
    // Opens the file anew on every call, so it sees what is on disk at that moment. The default
    // tells an absent key from one stored empty, a difference the test of the beam's clear button
    // relies on.
    QString key(const QString& section, const QString& k) const
    {
        return platform::IniFile(klist()).readString(section, k, QStringLiteral("<missing>"));
    }
};

// Fills a span of 6 m and one load row: type 1, 5 kN/m² over a width of 2 m. The Lb box and the
// other load rows are left as they are, so a caller that changed them must reset them itself.
void FillExample(ui::TFtetu1& d)
{
    d.Edit1->setText(QStringLiteral("B1"));
    d.Edit2->setText(QStringLiteral("6"));
    d.StringGrid1->SetCells(1, 1, QStringLiteral("1"));
    d.StringGrid1->SetCells(2, 1, QStringLiteral("5"));
    d.StringGrid1->SetCells(3, 1, QStringLiteral("2"));
}

// A stud of 4 m with an axial force of 20 kN and a load of type 1.
void FillStud(ui::TFShasira1& d, const QString& data2)
{
    d.Edit2->setText(QStringLiteral("4"));
    d.Edit4->setText(QStringLiteral("20"));
    d.StringGrid1->SetCells(1, 1, QStringLiteral("1"));
    d.StringGrid1->SetCells(2, 1, QStringLiteral("1.5"));
    // The caller chooses this value so that a test can begin with one that is refused ("abc") or
    // with a valid one ("3").
    d.StringGrid1->SetCells(3, 1, data2);
}

// A part of the site in the site grid's column `col`.
void SetSitePart(ui::TFmenseki& d, int col, const char* area, const char* floorRatio,
                 const char* coverRatio)
{
    // Row 2, the zone's name, is left alone; a test that needs it sets it separately. The grid
    // holds text, so the numbers are passed as they would be typed.
    d.SiteGrid->SetCells(col, 1, QString::fromLatin1(area));
    d.SiteGrid->SetCells(col, 3, QString::fromLatin1(floorRatio));
    d.SiteGrid->SetCells(col, 4, QString::fromLatin1(coverRatio));
}

} // namespace

// ---- The secondary beam ----

TEST_F(Calculators, TheBeamExampleShowsItsSectionAndCopiesTheReport)
{
    ui::TFtetu1 d(nullptr, true);
    // Step-up and copy work on a result, so both start disabled.
    EXPECT_FALSE(d.BitBtn5->isEnabled());
    EXPECT_FALSE(d.Button3->isEnabled());
    FillExample(d);
    d.BitBtn1->click();
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    EXPECT_TRUE(d.BitBtn5->isEnabled());
    EXPECT_TRUE(d.Button3->isEnabled());
    // A successful computation writes the numbers back with three decimals, padded to six
    // characters: "6" becomes " 6.000".
    EXPECT_EQ(d.Edit2->text(), " 6.000");
    EXPECT_EQ(d.Edit3->text(), " 6.000") << "an empty Lb is the span";
    EXPECT_EQ(d.StringGrid1->Cells(2, 2), "") << "empty DATA cells stay empty";
    EXPECT_EQ(d.StringGrid1->Cells(2, 1), " 5.000");
    EXPECT_TRUE(d.Label7->text().startsWith(u"使用部材  H -346 x 174 x 6.0 x  9"_qs));
    // 5 kN/m² over 2 m is 10 kN/m, and 10 × 6² / 8 = 45.
    EXPECT_TRUE(d.Label10->text().contains(u"M=45.00"_qs));
    EXPECT_TRUE(d.memo1->toPlainText().contains(u"H -346 x 174 x 6.0 x  9"_qs));
    EXPECT_EQ(d.memo1->font().pixelSize(), 15);

    // Step-up moves on from the section found, here from 346 x 174 to 350 x 175, and writes the
    // report again for the new one.
    d.BitBtn5->click();
    EXPECT_TRUE(d.memo1->toPlainText().contains(u"H -350 x 175 x 7.0 x 11"_qs));

    // A mark of thirteen full-width characters is 26 bytes: the last one
    // does not fit the mark's 25.
    d.Edit1->setText(u"あいうえおかきくけこさしす"_qs);
    // The cut happens when the mark is read for the computation: twelve characters fill 24 bytes,
    // and the thirteenth is dropped whole, not split.
    d.BitBtn1->click();
    EXPECT_EQ(d.MyData.Fgo, u"あいうえおかきくけこさし"_qs);

    // Another text is put on the clipboard first, so that the comparison cannot pass on something
    // left there earlier.
    platform::Clipboard::System().SetText(QStringLiteral("before"));
    d.Button3->click();
    EXPECT_EQ(platform::Clipboard::System().GetText().value_or(QString()), d.memo1->toPlainText());
}

// Takes three refusals in turn on one dialog: an empty span, a span of 0 and a load type that is
// no whole number. No computation succeeds in between, so the data must still be in its initial
// state at the end.
TEST_F(Calculators, TheBeamRefusesWhatItCannotComputeAndChangesNothing)
{
    ui::TFtetu1 d(nullptr, true);
    d.BitBtn1->click();
    EXPECT_EQ(shown(), QStringList{kMissing}) << "no span";
    messages.clear();
    d.Edit2->setText(QStringLiteral("0"));
    d.BitBtn1->click();
    EXPECT_EQ(shown(), QStringList{kMissing}) << "a span of 0";
    messages.clear();

    FillExample(d);
    // 1.5 is a valid number but not a valid load type: column 1 takes whole numbers, and the
    // message differs from the one for a text that is no number.
    d.StringGrid1->SetCells(1, 2, QStringLiteral("1.5"));
    d.StringGrid1->SetCells(2, 2, QStringLiteral("3"));
    d.BitBtn1->click();
    EXPECT_EQ(shown(), QStringList{ui::NotAnIntegerMessage(QStringLiteral("1.5"))});
    // The refusal moves the grid's current cell to the one at fault, so the user finds it among
    // the load rows.
    EXPECT_EQ(d.StringGrid1->Col(), 1);
    EXPECT_EQ(d.StringGrid1->Row(), 2);
    EXPECT_EQ(d.MyData.Spn, 0) << "nothing was computed";
    EXPECT_TRUE(d.memo1->toPlainText().isEmpty());
    EXPECT_FALSE(d.BitBtn5->isEnabled());
    EXPECT_EQ(d.Edit2->text(), "6") << "the boxes keep what was typed";
    // Closing writes after a computation or a clear. Neither has happened, so the file is not even
    // created.
    d.Button1->click();
    EXPECT_FALSE(QFile::exists(klist())) << "a refused 計算 does not mark the inputs for keeping";
}

// 6 m, 5 kN/m² over 2 m (10 kN/m: wL²/8 = 45) and 20 kN at mid-span
// (PL/4 = 30): M 75 kN·m, QL = QR = 30 + 10 = 40 kN.
TEST_F(Calculators, TheBeamSumsEveryLoadAndRefusesAMistypedOneWithTheResultCleared)
{
    ui::TFtetu1 d(nullptr, true);
    // The test asks for the focus widget below, which needs a window that is really shown; without
    // the wait the focus checks could run too early.
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // Restores a complete valid input and computes it. It overwrites every box and cell that a
    // case below spoils, so the cases do not affect one another.
    const auto fill = [&d] {
        FillExample(d);
        d.Edit3->clear();
        d.StringGrid1->SetCells(1, 2, QStringLiteral("3"));
        d.StringGrid1->SetCells(2, 2, QStringLiteral("20"));
        d.StringGrid1->SetCells(3, 2, QString());
        d.BitBtn1->click();
    };
    fill();
    ASSERT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(d.MyData.TM, 75);
    EXPECT_DOUBLE_EQ(d.MyData.TQL, 40);
    EXPECT_TRUE(d.Label10->text().contains(u"M=75.00  QL=40.00  QR=40.00"_qs)) << d.Label10->text().toStdString();

    // Column 0 stands for the span box, column -1 for the Lb box.
    struct Case {
        int col, row;
        const char* text;
    };
    // Covers a letter O for a zero, a unit after the number, a comma, plain letters and both boxes
    // beside the grid. The last case spoils a cell that the valid input leaves empty: empty is
    // accepted there, "x" is not.
    const Case cases[] = {
        {2, 2, "2O"}, {2, 2, "20kN"}, {3, 1, "2,0"}, {0, 0, "abc"}, {-1, 0, "6m"}, {3, 2, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case needs an earlier result on show, or the checks for a cleared one would pass
        // without proving anything.
        fill();
        ASSERT_FALSE(d.memo1->toPlainText().isEmpty());
        messages.clear();
        const QString text = QString::fromLatin1(c.text);
        // A null box means the case aims at a grid cell; the checks further down branch on the
        // same pointer.
        QLineEdit* box = c.col == 0 ? d.Edit2 : c.col < 0 ? d.Edit3 : nullptr;
        if (box)
            box->setText(text);
        else
            d.StringGrid1->SetCells(c.col, c.row, text);
        d.BitBtn1->click();
        EXPECT_EQ(shown(), QStringList{ui::NotARealNumberMessage(text)});
        // Lets pending events run, so that the focus has settled before it is asked for.
        QCoreApplication::processEvents();
        // A cell being edited has a line edit too, so one cast serves boxes and cells. It gives
        // null when the focus is nowhere or on another kind of widget.
        auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(focused, nullptr) << "the cursor is in the box or the cell";
        // The whole text is selected, so typing replaces it at once.
        EXPECT_EQ(focused->selectedText(), text);
        if (box) {
            EXPECT_EQ(focused, box);
        } else {
            EXPECT_EQ(d.StringGrid1->Col(), c.col);
            EXPECT_EQ(d.StringGrid1->Row(), c.row);
        }
        EXPECT_TRUE(d.Label7->text().isEmpty());
        EXPECT_TRUE(d.Label10->text().isEmpty());
        EXPECT_TRUE(d.memo1->toPlainText().isEmpty()) << "the earlier result is cleared";
        EXPECT_FALSE(d.BitBtn5->isEnabled());
        EXPECT_FALSE(d.Button3->isEnabled());
        // The valid input had set this to 75, so 0 shows that the refusal also resets the data
        // behind the labels.
        EXPECT_EQ(d.MyData.TM, 0) << "nothing is computed";
        EXPECT_EQ(box ? box->text() : d.StringGrid1->Cells(c.col, c.row), text) << "what was typed stays";
    }
}

// Calls the handler of the load type list directly with the text of a line. Types 10, 11 and 12
// switch the support to button 1; type 4 leaves it alone.
TEST_F(Calculators, ACantileverTypeSetsTheSupportAndStopsTheStepUp)
{
    ui::TFtetu1 d(nullptr, true);
    FillExample(d);
    d.BitBtn1->click();
    ASSERT_TRUE(d.BitBtn5->isEnabled());
    for (const char* line : {"10", "11", "12"}) {
        // Support and button are set back by hand before each type, so that every pass proves its
        // own effect and not that of the type before.
        d.RadioGroup3->button(0)->setChecked(true);
        d.BitBtn5->setEnabled(true);
        d.ComboBox2Change(QString::fromLatin1(line));
        EXPECT_EQ(d.RadioGroup3->checkedId(), 1) << line;
        EXPECT_FALSE(d.BitBtn5->isEnabled()) << line;
    }
    d.RadioGroup3->button(0)->setChecked(true);
    d.ComboBox2Change(QStringLiteral("4"));
    EXPECT_EQ(d.RadioGroup3->checkedId(), 0);
    d.ComboBox2Change(QStringLiteral(" "));
    // The grade does not stop the step-up; SN400 prints as chosen.
    d.BitBtn1->click();
    d.ComboBox1->setCurrentIndex(4);
    // This differs from the stud, where choosing another grade disables the step-up until the next
    // computation.
    EXPECT_TRUE(d.BitBtn5->isEnabled());
    d.BitBtn1->click();
    EXPECT_TRUE(d.memo1->toPlainText().contains(u" 鋼材:SN400 "_qs));
}

// Closes the beam dialog in three ways: by its button without a computation, by the title bar
// after one, and by its button after one. The last of these writes the inputs, and a new dialog
// then has to show them.
TEST_F(Calculators, BeamSettingsAreWrittenOnlyByCloseAfterAComputationOrAClear)
{
    // Two keys in the beam's own section and one in another belong to other dialogs. They are
    // there to show that writing replaces single keys, not sections or the file.
    WriteFile(klist(), "[Skobarikei]\r\nhyou_h=6.5\r\nketa=3\r\n[HSaikou]\r\nYoutoNo=4\r\n");
    {
        ui::TFtetu1 d(nullptr, true);
        FillExample(d);
        d.Button1->click(); // no 計算: nothing to keep
    }
    EXPECT_EQ(key("Skobarikei", "SL"), "<missing>");
    {
        ui::TFtetu1 d(nullptr, true);
        FillExample(d);
        d.Edit3->setText(QStringLiteral("4"));
        d.RadioGroup1->button(2)->setChecked(true);
        d.RadioGroup2->button(1)->setChecked(true);
        d.ComboBox1->setCurrentIndex(2);
        d.BitBtn1->click();
        // The same inputs and the same computation as in the next block; the way of closing is
        // what differs.
        d.reject(); // the title bar keeps nothing
    }
    EXPECT_EQ(key("Skobarikei", "SL"), "<missing>");
    {
        ui::TFtetu1 d(nullptr, true);
        FillExample(d);
        d.Edit3->setText(QStringLiteral("4"));
        d.RadioGroup1->button(2)->setChecked(true);
        d.RadioGroup2->button(1)->setChecked(true);
        d.ComboBox1->setCurrentIndex(2);
        d.BitBtn1->click();
        d.Button1->click();
    }
    // The file keeps the box's text; a value read back loses its blanks.
    EXPECT_EQ(key("Skobarikei", "SL"), "6.000");
    // A load row is one comma-separated value with the row's label first. Cells with a leading
    // blank are put in quotes, which keeps the blank when the row is split again.
    EXPECT_EQ(key("Skobarikei", "kazyu1"), "NO.1,1,\" 5.000\",\" 2.000\"");
    // An unused row is written as well, with its label and three empty cells.
    EXPECT_EQ(key("Skobarikei", "kazyu2"), "NO.2,,,");
    EXPECT_EQ(key("Skobarikei", "H_Type"), "2");
    // Neither the seeded file nor this test sets the limits, so 300 and the 2 below are the
    // built-in values, written along with the inputs.
    EXPECT_EQ(key("Skobarikei", "L_tw1"), "300");
    EXPECT_EQ(key("Skobarikei", "S_tw2"), "2");
    EXPECT_EQ(key("Skobarikei", "hyou_h"), "6.5") << "the area-table keys stay";
    EXPECT_EQ(key("Skobarikei", "keta"), "3");
    EXPECT_EQ(key("HSaikou", "YoutoNo"), "4");

    ui::TFtetu1 again(nullptr, true);
    EXPECT_EQ(again.Edit1->text(), "B1");
    EXPECT_EQ(again.Edit2->text(), "6.000");
    EXPECT_EQ(again.Edit3->text(), "4.000");
    EXPECT_EQ(again.StringGrid1->Cells(1, 1), "1");
    // Unlike the span above, which comes back as "6.000", the cell keeps its leading blank because
    // it was quoted inside its row.
    EXPECT_EQ(again.StringGrid1->Cells(2, 1), " 5.000");
    // Labels and the header are filled in for rows without a load as well.
    EXPECT_EQ(again.StringGrid1->Cells(0, 3), "NO.3");
    EXPECT_EQ(again.StringGrid1->Cells(0, 0), "-----");
    EXPECT_EQ(again.RadioGroup1->checkedId(), 2);
    EXPECT_EQ(again.RadioGroup2->checkedId(), 1);
    EXPECT_EQ(again.ComboBox1->currentIndex(), 2);

    // クリア marks the cleared inputs for keeping.
    again.Button4->click();
    EXPECT_EQ(again.Edit2->text(), "");
    EXPECT_EQ(again.StringGrid1->Cells(2, 1), "");
    again.Button1->click();
    // Empty, not "<missing>": the cleared box is stored as an empty value and replaces the old
    // span.
    EXPECT_EQ(key("Skobarikei", "SL"), "");
}

// A folder that cannot be written still has its settings read, and the dialog still computes; it
// is the write on closing that is left out.
TEST_F(Calculators, BeamSettingsStayWhenTheFolderIsNotWritableAndAStoredMinusOneReadsAsZero)
{
    WriteFile(klist(), "[Skobarikei]\r\nSizi_Type=-1\r\nL_tw1=400\r\n");
    // The whole file is compared byte for byte, so a harmless-looking rewrite in another layout
    // would fail too.
    const QByteArray before = ReadFile(klist());
    ui::TFtetu1 d(nullptr, false);
    // -1 stands for no button chosen; the dialog falls back to button 0, so that one support type
    // is always set.
    EXPECT_EQ(d.RadioGroup3->checkedId(), 0);
    // The stored 400 takes the place of the built-in 300.
    EXPECT_EQ(ui::SecondaryBeamLimits().tw1, 400);
    FillExample(d);
    d.BitBtn1->click();
    d.Button1->click();
    EXPECT_EQ(ReadFile(klist()), before);
}

// The caller puts the limits into mytw, and activation copies them into the boxes. Accepting reads
// all boxes first and stores afterwards, so a bad one leaves the earlier limits whole.
TEST_F(Calculators, TheBeamLimitsDialogRefusesATextThatIsNoNumber)
{
    ui::TFtetu2 d(nullptr);
    d.mytw = {300, 2, 250, 2};
    // Called directly because the dialog is not shown here, and the boxes are filled on
    // activation.
    d.FormActivate();
    EXPECT_EQ(d.Edit1->text(), "300");
    EXPECT_EQ(d.Edit2->text(), "2");
    EXPECT_EQ(d.Edit3->text(), "250");
    d.Edit1->setText(QStringLiteral("400"));
    d.Edit2->setText(QStringLiteral("x"));
    // False means the dialog must stay open: the first box, 400, was readable, but the second was
    // not.
    EXPECT_FALSE(d.Button1Click());
    EXPECT_EQ(shown(), QStringList{ui::NotARealNumberMessage(QStringLiteral("x"))});
    EXPECT_EQ(d.mytw.tw1, 300) << "the limit read before the bad one is not kept";
    d.Edit2->setText(QStringLiteral("1.5"));
    EXPECT_TRUE(d.Button1Click());
    EXPECT_EQ(d.mytw.tw1, 400);
    EXPECT_EQ(d.mytw.tw2, 1.5);
}

// ---- The stud ----

TEST_F(Calculators, TheStudComputesReadsEveryBoxFirstAndWritesOnEveryClose)
{
    {
        ui::TFShasira1 d(nullptr, true);
        d.Edit1->setText(QStringLiteral("P1"));
        // Longer than the span of 4 on purpose; the computation has to bring it down to 4.000.
        d.Edit5->setText(QStringLiteral("9"));
        FillStud(d, QStringLiteral("abc"));
        // The last cell of the load is the bad one, yet nothing is shown: the values are read
        // before any result is written.
        d.BitBtn1->click();
        EXPECT_EQ(shown(), QStringList{ui::NotARealNumberMessage(QStringLiteral("abc"))});
        EXPECT_TRUE(d.Memo1->toPlainText().isEmpty());
        messages.clear();
        d.StringGrid1->SetCells(3, 1, QStringLiteral("3"));
        d.BitBtn1->click();
        EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
        EXPECT_EQ(d.Edit5->text(), "4.000") << "Lkx beyond the span is the span";
        EXPECT_EQ(d.Edit3->text(), "4.000");
        EXPECT_EQ(d.StringGrid1->Cells(2, 2), "");
        EXPECT_TRUE(d.Memo1->toPlainText().contains(u"Lb=4.00  m  Lkx=4.00  m"_qs));
        EXPECT_TRUE(d.BitBtn5->isEnabled());
        d.ComboBox1->setCurrentIndex(2);
        // The result on show belongs to the old grade, so stepping on from it is not offered.
        EXPECT_FALSE(d.BitBtn5->isEnabled()) << "a grade change stops the step-up";
        d.reject(); // the title bar writes too
    }
    EXPECT_EQ(key("SMahasirakei", "SL"), "4.000");
    // The grade was changed after the last computation, and the new one is stored: closing keeps
    // the boxes as they stand, not the inputs of the result.
    EXPECT_EQ(key("SMahasirakei", "kou_Type"), "2");
    EXPECT_EQ(key("SMahasirakei", "lamdaHan"), "250");

    ui::TFShasira1 again(nullptr, true);
    EXPECT_EQ(again.Edit1->text(), "P1");
    EXPECT_EQ(again.StringGrid1->Cells(0, 1), "NO.1");
    // Braced closely, the stud bends at the grade's full allowable stress.
    again.Edit3->setText(QStringLiteral("0.5"));
    again.BitBtn1->click();
    // A second stud with the same span, force and load but the first grade, to compare with the
    // stored one. It may not write, so it cannot disturb the file.
    ui::TFShasira1 ss(nullptr, false);
    ss.Edit3->setText(QStringLiteral("0.5"));
    ss.ComboBox1->setCurrentIndex(0);
    ss.Edit2->setText(QStringLiteral("4"));
    ss.Edit4->setText(QStringLiteral("20"));
    ss.StringGrid1->SetCells(1, 1, QStringLiteral("1"));
    ss.StringGrid1->SetCells(2, 1, QStringLiteral("1.5"));
    ss.StringGrid1->SetCells(3, 1, QStringLiteral("3"));
    ss.BitBtn1->click();
    // Without this check the comparison below might set two studs of the same grade against each
    // other.
    ASSERT_EQ(again.ComboBox1->currentIndex(), 2);
    EXPECT_GT(again.MyData.fb, ss.MyData.fb) << "the stored SM490 computes from the first 計算";
}

// The bad text is in the middle box, with a valid changed value on either side. So neither a value
// read before the fault nor one after it may be stored.
TEST_F(Calculators, TheStudLimitsDialogKeepsAllThreeOnABadBox)
{
    ui::TFhasira2 d(nullptr);
    d.mytw = {300, 2, 250};
    d.FormActivate();
    EXPECT_EQ(d.Edit3->text(), "250");
    d.Edit1->setText(QStringLiteral("200"));
    d.Edit2->setText(QStringLiteral("x"));
    d.Edit3->setText(QStringLiteral("200"));
    EXPECT_FALSE(d.Button1Click());
    EXPECT_EQ(d.mytw.tw1, 300);
    EXPECT_EQ(d.mytw.tw2, 2);
    EXPECT_EQ(d.mytw.lamdaHandan, 250);
}

// The stud and the table, like the beam, leave no earlier result beside a
// value they refuse.
TEST_F(Calculators, TheStudAndTheTableClearTheirEarlierResultWhenANumberIsRefused)
{
    // Neither dialog may write here; the test is about results on show, not about settings.
    ui::TFShasira1 stud(nullptr, false);
    FillStud(stud, QStringLiteral("3"));
    stud.BitBtn1->click();
    ASSERT_TRUE(stud.BitBtn5->isEnabled());
    ASSERT_FALSE(stud.Memo1->toPlainText().isEmpty());
    // A letter O after the 2 in the axial force, typed over a value that has just been computed
    // with.
    stud.Edit4->setText(QStringLiteral("2O"));
    stud.BitBtn1->click();
    EXPECT_EQ(shown(), QStringList{ui::NotARealNumberMessage(QStringLiteral("2O"))});
    EXPECT_TRUE(stud.Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(stud.Label7->text().isEmpty());
    EXPECT_TRUE(stud.Label10->text().isEmpty());
    EXPECT_FALSE(stud.BitBtn5->isEnabled());
    EXPECT_TRUE(stud.Button3->isEnabled()) << "the stud's copy stays offered, unlike the beam's";
    messages.clear();

    // The table goes through the same sequence: a valid computation, one spoiled cell, and a
    // second click that must leave neither report nor copy.
    ui::TFcmqk1 table(nullptr, false);
    table.NValEdit1->setText(QStringLiteral("6"));
    table.CtrlGrid1->SetCells(1, 1, QStringLiteral("3"));
    table.CtrlGrid1->SetCells(2, 1, QStringLiteral("10"));
    table.Button1->click();
    ASSERT_TRUE(table.Button4->isEnabled());
    table.CtrlGrid1->SetCells(2, 1, QStringLiteral("1O"));
    table.Button1->click();
    EXPECT_EQ(shown(), QStringList{ui::NotARealNumberMessage(QStringLiteral("1O"))});
    EXPECT_TRUE(table.Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(table.Button4->isEnabled());
}

// ---- The C, Mo, Q table ----

TEST_F(Calculators, TheTableComputesClearsAndKeepsItsInputs)
{
    {
        ui::TFcmqk1 d(nullptr, true);
        EXPECT_FALSE(d.Button4->isEnabled());
        d.Edit1->setText(QStringLiteral("G1"));
        d.NValEdit1->setText(QStringLiteral("6"));
        d.CtrlGrid1->SetCells(1, 1, QStringLiteral("3"));
        d.CtrlGrid1->SetCells(2, 1, QStringLiteral("x"));
        d.Button1->click();
        EXPECT_EQ(shown(), QStringList{ui::NotARealNumberMessage(QStringLiteral("x"))});
        EXPECT_TRUE(d.Memo1->toPlainText().isEmpty());
        EXPECT_FALSE(d.Button4->isEnabled());
        messages.clear();
        d.CtrlGrid1->SetCells(2, 1, QStringLiteral("10"));
        d.Button1->click();
        const QStringList lines = d.Memo1->toPlainText().split(u'\n');
        // The length is checked before lines are indexed, so a shorter report fails here and does
        // not read past the list.
        ASSERT_EQ(lines.size(), 11);
        // 10 kN at 3 m, the middle of a 6 m span: the fixed-end moments are 10 × 3 × 3² / 6² = 7.5
        // each, Mo is 10 × 6 / 4 = 15, and each end carries 5.
        EXPECT_EQ(lines[2], "   3  10.00   0.00    7.50     7.50    15.00     5.00     5.00");
        // An empty load row is printed as a row of zeros, not left out.
        EXPECT_EQ(lines[3], "   0   0.00   0.00    0.00     0.00     0.00     0.00     0.00");
        EXPECT_TRUE(d.Button4->isEnabled());
        // The table writes its inputs on a title bar close too, like the stud and unlike the beam.
        d.reject();
    }
    // The table stores the numbers as typed, "6" and "10", where the beam writes them back with
    // three decimals first.
    EXPECT_EQ(key("cmqkei", "L"), "6");
    EXPECT_EQ(key("cmqkei", "kazyu1"), "NO.1,3,10,");

    ui::TFcmqk1 d(nullptr, true);
    EXPECT_EQ(d.Edit1->text(), "G1");
    EXPECT_EQ(d.CtrlGrid1->Cells(0, 0), "-----");
    // Computes from nothing but the values read back, which proves that they are complete.
    d.Button1->click();
    ASSERT_TRUE(d.Button4->isEnabled());
    d.Button3->click();
    EXPECT_EQ(d.Edit1->text(), "G1");
    // Clearing keeps the name but selects it, ready to be typed over for the next beam.
    EXPECT_EQ(d.Edit1->selectedText(), "G1");
    // The span becomes "0", not an empty text, and the computation must treat that as missing.
    EXPECT_EQ(d.NValEdit1->text(), "0");
    EXPECT_EQ(d.CtrlGrid1->Cells(1, 1), "");
    EXPECT_FALSE(d.Button4->isEnabled());
    d.Button1->click();
    EXPECT_EQ(shown(), QStringList{kMissing}) << "a span of 0 is refused";
}

// ---- The daylight width ----

TEST_F(Calculators, TheDaylightWidthByEitherMethod)
{
    ui::TFsaiko1 d(nullptr, true);
    // No file exists yet, so these are the built-in starting values.
    EXPECT_EQ(d.HeightBox->text(), "10");
    EXPECT_EQ(d.RatioList->currentText(), "7");
    EXPECT_EQ(d.Coefficient->currentText(), "1");
    // With the direct method the user gives the coefficient, so the boxes it would be derived from
    // are disabled.
    d.Method->button(1)->click();
    EXPECT_FALSE(d.FloorBox->isEnabled());
    EXPECT_FALSE(d.RatioList->isEnabled());
    d.ZoneList->setCurrentIndex(4);
    d.CalcButton->click();
    EXPECT_EQ(d.HeightResult->text(), "10.000");
    // In this zone α = 6 L / H - 1.4, so L = (1 + 1.4) × 10 / 6 = 4.
    EXPECT_EQ(d.ResultLabel->text(), u"採光必要巾 L= 4.000(m)   最終補正係数α=1.000"_qs);

    d.ZoneList->setCurrentIndex(11);
    // Full-width digits and signs are accepted in a formula; this one gives a height of 12.
    d.HeightBox->setText(QStringLiteral("６＋６"));
    d.Coefficient->setEditText(QStringLiteral("3"));
    d.CalcButton->click();
    // In this zone α = 10 L / H - 1, so L = (3 + 1) × 12 / 10 = 4.8.
    EXPECT_EQ(d.ResultLabel->text(), u"採光必要巾 L= 4.800(m)  最終補正係数α=3.000"_qs);

    d.Method->button(0)->click();
    EXPECT_TRUE(d.FloorBox->isEnabled());
    d.FloorBox->setText(QStringLiteral("10+11"));
    d.OpeningBox->setText(QStringLiteral("1.5"));
    d.CalcButton->click();
    // 10+11 = 21 m² of floor at the ratio 1/7 needs an opening of 3 m².
    EXPECT_EQ(d.FloorResult->text(), " 3.000");
    EXPECT_EQ(d.OpeningResult->text(), " 1.500");
    // The automatic method derives the coefficient, 3 / 1.5 = 2, and writes it into the box in
    // place of the 3 set before.
    EXPECT_EQ(d.Coefficient->currentText(), " 2.000");
    // The box's number must follow its text, since both are changed from code here and not by
    // typing.
    EXPECT_EQ(d.Coefficient->Anser, 2);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

// Zero and empty inputs count as missing. The second half shows that the close button writes
// without any computation, unlike the beam's.
TEST_F(Calculators, TheDaylightWidthRefusesMissingDataAndKeepsItsSettings)
{
    const QString missing = QStringLiteral("ﾃﾞ-ﾀ-未入力部分があります。");
    {
        ui::TFsaiko1 d(nullptr, true);
        d.FloorBox->setText(QStringLiteral("20"));
        d.OpeningBox->setText(QStringLiteral("0"));
        d.CalcButton->click();
        EXPECT_EQ(shown(), QStringList{missing}) << "an opening of 0";
        EXPECT_TRUE(d.ResultLabel->text().isEmpty());
        messages.clear();
        d.HeightBox->clear();
        d.CalcButton->click();
        EXPECT_EQ(shown(), QStringList{missing}) << "no height";
        messages.clear();
        d.HeightBox->setText(QStringLiteral("8"));
        d.Method->button(1)->click();
        // Set from code, the text is reported as missing data; a formula typed by key goes through
        // the box's own check and gets another message.
        d.Coefficient->setEditText(QStringLiteral("abc"));
        d.CalcButton->click();
        EXPECT_EQ(shown(), QStringList{missing}) << "a coefficient that is no number";
        d.ZoneList->setCurrentIndex(7);
        d.reject();
    }
    EXPECT_EQ(key("HSaikou", "Takasa"), "<missing>") << "only 閉じる writes";
    {
        ui::TFsaiko1 d(nullptr, true);
        d.ZoneList->setCurrentIndex(7);
        d.Method->button(1)->click();
        d.HeightBox->setText(QStringLiteral("6"));
        d.CloseButton->click();
    }
    EXPECT_EQ(key("HSaikou", "YoutoNo"), "7");
    EXPECT_EQ(key("HSaikou", "Hoseikeihou"), "1");
    ui::TFsaiko1 again(nullptr, true);
    EXPECT_EQ(again.HeightBox->text(), "6");
    EXPECT_FALSE(again.OpeningBox->isEnabled()) << "the stored method decides";
}

// Each case first produces a valid width and then spoils one input. The message names the box and
// quotes the text as typed, and the earlier width must be gone.
TEST_F(Calculators, TheDaylightWidthRefusesWhatGivesNoWidth)
{
    struct Case {
        int method; // 0 automatic, 1 direct
        const char16_t *height, *floor, *opening, *coefficient, *message;
    };
    // Three kinds of refusal are told apart: a text that cannot be evaluated, including a division
    // by 0; a value out of range, such as "0-5" = -5; and missing data. With the direct method the
    // floor and opening texts are empty and must not be complained about.
    const Case cases[] = {
        {0, u"10", u"abc", u"2", u"1", u"居室床面積(㎡): 'abc' は計算できません。"},
        {0, u"10", u"10+", u"2", u"1", u"居室床面積(㎡): '10+' は計算できません。"},
        {0, u"10", u"10/0", u"2", u"1", u"居室床面積(㎡): '10/0' は計算できません。"},
        {0, u"10", u"１０／０", u"2", u"1", u"居室床面積(㎡): '１０／０' は計算できません。"},
        {0, u"10", u"-70", u"2", u"1", u"居室床面積(㎡): '-70' は 0 以上の数値ではありません。"},
        {0, u"10", u"14", u"2/0", u"1", u"開口面積(㎡): '2/0' は計算できません。"},
        {0, u"abc", u"14", u"2", u"1", u"Ｈ（m）: 'abc' は計算できません。"},
        {0, u"0-5", u"14", u"2", u"1", u"Ｈ（m）: '0-5' は 0 より大きな数値ではありません。"},
        {1, u"0-5", u"", u"", u"1", u"Ｈ（m）: '0-5' は 0 より大きな数値ではありません。"},
        {1, u"0", u"", u"", u"1", u"ﾃﾞ-ﾀ-未入力部分があります。"}, // as a zero height always was
        {1, u"10", u"", u"", u"-2", u"緩和補正係数: '-2' は 0 から 3 までの数値ではありません。"},
        {1, u"10", u"", u"", u"3.5", u"緩和補正係数: '3.5' は 0 から 3 までの数値ではありません。"},
    };
    ui::TFsaiko1 d(nullptr, true);
    for (const Case& c : cases) {
        const QString what = QString::fromUtf16(c.message);
        // An earlier result, which the refusal must not leave standing.
        d.Method->button(1)->click();
        d.HeightBox->setText(QStringLiteral("10"));
        d.Coefficient->setEditText(QStringLiteral("1"));
        d.CalcButton->click();
        ASSERT_FALSE(d.ResultLabel->text().isEmpty()) << what.toStdString();
        messages.clear();

        d.Method->button(c.method)->click();
        d.HeightBox->setText(QString::fromUtf16(c.height));
        d.FloorBox->setText(QString::fromUtf16(c.floor));
        d.OpeningBox->setText(QString::fromUtf16(c.opening));
        d.Coefficient->setEditText(QString::fromUtf16(c.coefficient));
        d.CalcButton->click();
        EXPECT_EQ(shown(), QStringList{what});
        EXPECT_EQ(d.ResultLabel->text(), "") << what.toStdString();
    }
    // The coefficient's ends are taken.
    for (const char* alpha : {"0", "3"}) {
        messages.clear();
        // The last case left the direct method and a height of 10 in place, so the coefficient is
        // the one thing to change.
        d.Coefficient->setEditText(QString::fromLatin1(alpha));
        d.CalcButton->click();
        EXPECT_TRUE(shown().isEmpty()) << alpha;
        EXPECT_FALSE(d.ResultLabel->text().isEmpty()) << alpha;
    }
}

// 70 m² at 1/7 needs 10 m², and an opening of 2 m² would have to count 10 / 2 = 5 times. The
// coefficient may be 3 at most, so no width can help; this is told in the result label, not in a
// message box.
TEST_F(Calculators, TheDaylightWidthSaysWhenTheOpeningIsTooSmall)
{
    ui::TFsaiko1 d(nullptr, true);
    d.FloorBox->setText(QStringLiteral("70"));
    d.OpeningBox->setText(QStringLiteral("2"));
    d.CalcButton->click();
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    EXPECT_EQ(d.FloorResult->text(), "10.000");
    EXPECT_EQ(d.OpeningResult->text(), " 2.000");
    EXPECT_EQ(d.ResultLabel->text(), u"開口面積が不足しています!　必要補正係数α=5.000 (最大3.000)"_qs);
    // An opening that 3 serves exactly still has its width.
    d.OpeningBox->setText(QStringLiteral("10/3"));
    d.CalcButton->click();
    // 10 / (10/3) is exactly 3, the upper end, which is allowed: L = (3 + 1.4) × 10 / 6 = 7.333. A
    // rounding error that pushed the quotient above 3 would wrongly give the shortage text.
    EXPECT_EQ(d.ResultLabel->text(), u"採光必要巾 L= 7.333(m)   最終補正係数α=3.000"_qs);
}

// ---- The coverage and floor-area ratios ----

// The coefficient typed and not entered is the coefficient computed with;
// one the box cannot evaluate is told with the box's message.
TEST_F(Calculators, TheDaylightWidthComputesWithTheCoefficientTyped)
{
    ui::TFsaiko1 d(nullptr, true);
    d.Method->button(1)->click();
    d.ZoneList->setCurrentIndex(4);
    // Selecting first makes the keys replace the present coefficient and not add to it.
    d.Coefficient->lineEdit()->selectAll();
    QTest::keyClicks(d.Coefficient->lineEdit(), QStringLiteral("1/2"));
    // No Enter was pressed, so the computation itself has to evaluate the text in the box; 1/2
    // becomes 0.5.
    d.CalcButton->click();
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    EXPECT_EQ(d.Coefficient->currentText(), "0.5");
    EXPECT_TRUE(d.ResultLabel->text().contains(QStringLiteral("α=0.500")))
        << d.ResultLabel->text().toStdString();

    d.Coefficient->lineEdit()->selectAll();
    QTest::keyClicks(d.Coefficient->lineEdit(), QStringLiteral("1/"));
    d.CalcButton->click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("計算式が正しくありません")});
    EXPECT_EQ(d.ResultLabel->text(), "");
    // The unfinished formula stays in the box for correction.
    EXPECT_EQ(d.Coefficient->currentText(), "1/");
}

// Follows one dialog from an empty site through a refused cell to a judged result, then closes it
// and reads the inputs back. Two site parts with different ratios make the limits weighted means,
// not plain ones.
TEST_F(Calculators, TheFloorAreaDialogJudgesAndKeepsItsRows)
{
    {
        ui::TFmenseki d(nullptr, true);
        EXPECT_EQ(d.SiteGrid->Cells(0, 1), u"敷地面積"_qs);
        EXPECT_EQ(d.CoverageJudge->text(), u"判定"_qs);
        // Without a site area the click computes nothing and says nothing: the message list
        // checked further down holds just the later refusal.
        d.CalcButton->click();
        EXPECT_EQ(d.SiteTotal->text(), "") << "no site area";
        SetSitePart(d, 1, "100", "200", "60");
        d.SiteGrid->SetCells(1, 2, u"商業"_qs);
        SetSitePart(d, 2, "50", "300", "80");
        d.AreaGrid->SetCells(1, 1, QStringLiteral("99.99"));
        d.AreaGrid->SetCells(1, 2, QStringLiteral("300"));
        d.AreaGrid->SetCells(2, 2, QStringLiteral("x"));
        d.CalcButton->click();
        EXPECT_EQ(shown(), QStringList{ui::NotARealNumberMessage(QStringLiteral("x"))});
        EXPECT_EQ(d.SiteTotal->text(), "");
        d.AreaGrid->SetCells(2, 2, QStringLiteral("50"));
        d.CalcButton->click();
        EXPECT_EQ(d.SiteTotal->text(), "    150.00");
        // The parts weigh by area: (100 × 200 + 50 × 300) / 150 = 233.33.
        EXPECT_EQ(d.FloorLimit->text(), "    233.33");
        // (100 × 60 + 50 × 80) / 150 = 66.666.., cut to two decimals and not rounded to 66.67.
        EXPECT_EQ(d.CoverLimit->text(), "     66.66");
        // The computation writes the row's total, 300 + 50, into the last column of the grid.
        EXPECT_EQ(d.AreaGrid->Cells(3, 2), "    350.00");
        EXPECT_EQ(d.Coverage->text(), "     66.66");
        EXPECT_EQ(d.CoverageJudge->text(), u"判定 *OK"_qs) << "below its limit of 66.666.. %";
        EXPECT_EQ(d.FloorRatio->text(), "    233.33");
        EXPECT_EQ(d.FloorRatioJudge->text(), u"判定 *OK"_qs) << "at its limit";
        // A click into a grid takes the judgement back to its bare caption, as the inputs may now
        // change.
        d.GridClick();
        EXPECT_EQ(d.FloorRatioJudge->text(), u"判定"_qs);
        d.CloseButton->click();
    }
    EXPECT_EQ(key("YousekiData", "Sikichi"), u"敷地面積,100,50,,"_qs);
    // The computed total is stored with the typed cells of its row, quoted because of its leading
    // blanks.
    EXPECT_EQ(key("YousekiData", "Nobemen"), u"建築物全体延べ面積,300,50,\"    350.00\""_qs);
    ui::TFmenseki d(nullptr, true);
    EXPECT_EQ(d.SiteGrid->Cells(1, 2), u"商業"_qs);
    EXPECT_EQ(d.AreaGrid->Cells(1, 2), "300");
    d.ClearClick();
    EXPECT_EQ(d.AreaGrid->Cells(3, 2), "");
    // Clearing empties the values but must leave the row labels in column 0.
    EXPECT_EQ(d.AreaGrid->Cells(0, 2), u"建築物全体延べ面積"_qs);
    EXPECT_EQ(d.SiteTotal->text(), "") << "results keep what they showed";
}

// A damaged "K_List.ini" whose row holds a zero byte: the dialog opens with
// the cells before it (reading the row once never ended).
TEST_F(Calculators, TheFloorAreaDialogOpensOnARowHoldingAZeroByte)
{
    // The literal is split after the zero byte because a digit following "\0" directly would be
    // read as part of the same octal escape.
    const char row[] = "[YousekiData]\r\nSikichi=Site,100,5\0" "0,9\r\nYoto=x,Zone\r\n";
    // The length is given explicitly: a plain C string would end at the inner zero byte. The 1
    // taken off is the literal's own terminator.
    WriteFile(klist(), QByteArray(row, sizeof row - 1));
    ui::TFmenseki d(nullptr, true);
    EXPECT_EQ(d.SiteGrid->Cells(1, 1), "100");
    // The cell ends at the zero byte: "5" stays, and the "0,9" behind it is dropped.
    EXPECT_EQ(d.SiteGrid->Cells(2, 1), "5");
    EXPECT_EQ(d.SiteGrid->Cells(3, 1), "");
    EXPECT_EQ(d.SiteGrid->Cells(1, 2), "Zone") << "the rows after it are read";
}

// 200.00 m² at 60 % and 85.90 m² at 80 % weigh to 66.009 %: cut to two
// decimals it is 66.00, not 66.01.
TEST_F(Calculators, TheFloorAreaDialogCutsTheWeightedLimitAsItShows)
{
    ui::TFmenseki d(nullptr, true);
    SetSitePart(d, 1, "200", "200", "60");
    SetSitePart(d, 2, "85.9", "200", "80");
    d.AreaGrid->SetCells(1, 1, QStringLiteral("188.72"));
    d.AreaGrid->SetCells(1, 2, QStringLiteral("500"));
    d.CalcButton->click();
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    EXPECT_EQ(d.SiteTotal->text(), "    285.90");
    EXPECT_EQ(d.CoverLimit->text(), "     66.00");
    EXPECT_EQ(d.Coverage->text(), "     66.00") << "188.72 / 285.9 = 66.0091 %";
    // The permitted area is 200 × 0.6 + 85.9 × 0.8 = 188.72 m², exactly the building area entered,
    // so this is judged at the limit and must still pass.
    EXPECT_EQ(d.CoverageJudge->text(), u"判定 *OK"_qs);
}

// Equality passes, and the smallest step above it fails. Then a negative number is tried in five
// cells of both grids, one at a time.
TEST_F(Calculators, TheFloorAreaDialogJudgesAtTheLimitOkAndRefusesNegatives)
{
    ui::TFmenseki d(nullptr, true);
    SetSitePart(d, 1, "100", "200", "60");
    d.AreaGrid->SetCells(1, 1, QStringLiteral("60"));
    d.AreaGrid->SetCells(1, 2, QStringLiteral("200"));
    d.CalcButton->click();
    EXPECT_EQ(d.Coverage->text(), "     60.00");
    EXPECT_EQ(d.CoverageJudge->text(), u"判定 *OK"_qs);
    EXPECT_EQ(d.FloorRatio->text(), "    200.00");
    EXPECT_EQ(d.FloorRatioJudge->text(), u"判定 *OK"_qs);
    // On a site of 100 m² the area equals its percentage, so this is 60.01 % against a limit of 60
    // %.
    d.AreaGrid->SetCells(1, 1, QStringLiteral("60.01"));
    d.CalcButton->click();
    EXPECT_EQ(d.CoverageJudge->text(), u"判定 *NG"_qs);
    // Exceeding a limit is a result, not an input error, so no message box appears.
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();

    struct Case {
        TCtrlGrid* grid;
        int col, row;
    };
    const Case cases[] = {
        {d.AreaGrid, 2, 5}, // a garage "-50" would remove nothing or more
        {d.AreaGrid, 1, 1},
        {d.SiteGrid, 2, 1}, // a site area
        {d.SiteGrid, 1, 3}, // a floor-area ratio
        {d.SiteGrid, 1, 4}, // a coverage ratio
    };
    for (const Case& c : cases) {
        messages.clear();
        // Two result labels are emptied by the test, so that any text found in them afterwards
        // must come from this click.
        d.SiteTotal->clear();
        d.CountedFloor->clear();
        const QString before = c.grid->Cells(c.col, c.row);
        c.grid->SetCells(c.col, c.row, QStringLiteral("-50"));
        d.CalcButton->click();
        EXPECT_EQ(shown(), QStringList{u"'-50' は 0 以上の数値ではありません。"_qs}) << c.col << " " << c.row;
        EXPECT_EQ(d.SiteTotal->text(), "") << "nothing computed";
        EXPECT_EQ(d.CountedFloor->text(), "");
        EXPECT_EQ(c.grid->Row(), c.row) << "the cell to correct";
        // Puts the old text back, empty or not, so that the next pass has a single negative cell
        // and the message is surely about that one.
        c.grid->SetCells(c.col, c.row, before);
    }
}

} // namespace dialogs_calculators_test

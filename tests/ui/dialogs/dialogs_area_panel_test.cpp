// The dialogs of the area panel: the table sheet (its cell values, rounding,
// calculation, the list it hands over and reads back, its grid keys), the
// formula result settings, the area settings with their "K_List.ini" keys
// and the wall-quantity settings with their line-type rules; what each
// shows, what "OK" stores, and the bad values that store nothing.

#include "ui/dialogs/area_settings_dialog.h"
#include "ui/dialogs/formula_result_dialog.h"
#include "ui/dialogs/table_sheet_dialog.h"
#include "ui/dialogs/wall_quantity_dialog.h"

#include "ui/mainwindow_fixtures.h"
#include "ui/user_script.h"

#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/picker_boxes.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/dimension_settings_dialog.h"
#include "ui/mainwindow/klist_file.h"
#include "ui/panels/panel_popups.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace dialogs_area_panel_test {

namespace {

using mainwindow_test::ReadFile;
using mainwindow_test::WriteFile;

// The tests put known values into program-wide records (MemoSettei, RFirstData22, SakugaSettei),
// build a dialog that shows them, change its controls, and check what "OK", cancel or a bad value
// leaves in the records, the handed-over list or the ini file. This base supplies a canvas box
// with a separate colour for each pen and collects message texts; the derived fixtures add helpers
// for one dialog each. Because the records outlive a dialog, reopening one is the usual proof that
// a value was stored. The openers return after their dialog is closed, so those tests first hand
// WhenShown the steps to take once it is up.
class AreaDialogs : public mainwindow_test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        box = std::make_unique<TcadBox>(registry, services);
        // Each pen gets a different colour, so a test can tell by the colour which pen number a
        // shape was drawn with.
        for (size_t i = 0; i < box->Pen_color.size(); ++i)
            box->Pen_color[i] = static_cast<TColor>(0x20000 + i);
    }
    QStringList shownMessages() const
    {
        QStringList texts;
        for (const auto& m : messages.boxes())
            texts << m.text;
        return texts;
    }

    CommandRegistry registry;
    CanvasServices services;
    // The box is built on the registry and the services. Members are destroyed in reverse order,
    // so being declared last it goes before them.
    std::unique_ptr<TcadBox> box;
};

// ---- The table sheet ----

TEST(TableSheetRounding, CutsTheMagnitudeAndKeepsTheSign)
{
    struct Case {
        int d;
        double v, expected;
    };
    // Counted in units of the last digit kept, the value is cut unless it lies very close to the
    // next whole number: 3.375 gives 337.5 and is cut to 337, while 1.2399 gives 123.99 and
    // becomes 124. That tolerance is what saves products a hair too small, such as 4.35 * 100,
    // which a double holds as slightly less than 435. Negative values go towards zero in the same
    // way, so -2.5 gives -2.
    for (const Case c : {Case{2, 1.234, 1.23}, Case{2, 1.2399, 1.24}, Case{2, 2.5, 2.5},
                         Case{2, 3.375, 3.37}, Case{0, 2.9, 2}, Case{0, 7, 7},
                         Case{5, 0.1234567, 0.12345}, Case{2, -2, -2}, Case{2, -1.2399, -1.24},
                         Case{0, -2.5, -2}, Case{2, 0, 0}, Case{0, 4.35 * 100, 435},
                         Case{2, 1.1 * 1.1, 1.21}})
        EXPECT_DOUBLE_EQ(ui::Keta_Marume(c.d, c.v), c.expected) << c.d << " " << c.v;
}

TEST(TableSheetCells, ReadsSeparatorsAndFullWidthForms)
{
    struct Case {
        const char16_t* text;
        bool ok;
        double value;
    };
    // An empty text is a valid 0. Commas are dropped wherever they group digits, and full-width
    // digits and points read like the plain ones.
    for (const Case c : {Case{u"", true, 0}, Case{u"1,234", true, 1234},
                         Case{u"1,234,567", true, 1234567}, Case{u"１２．５", true, 12.5},
                         Case{u"-3", true, -3}, Case{u"abc", false, 0}, Case{u"1.2.3", false, 0}}) {
        // -99 is a value no case yields, so finding it afterwards proves that a refused text did
        // not touch the output.
        double v = -99;
        EXPECT_EQ(ui::SheetCellValue(QString::fromUtf16(c.text), v), c.ok)
            << QString::fromUtf16(c.text).toStdString();
        if (c.ok)
            EXPECT_DOUBLE_EQ(v, c.value) << QString::fromUtf16(c.text).toStdString();
        else
            EXPECT_DOUBLE_EQ(v, -99); // left alone
    }
}

// Adds the list that the sheet reads on opening and rewrites on "OK", and helpers that address
// cells by column and by rows counted from 1.
class TableSheet : public AreaDialogs {
protected:
    // Row r gets A and B (null leaves the cell empty).
    static void Fill(ui::TFhyou1& d, int r, const char* a, const char* b)
    {
        d.CtrlGrid1->SetCells(ui::SheetColA, r, a ? QString::fromUtf8(a) : QString());
        d.CtrlGrid1->SetCells(ui::SheetColB, r, b ? QString::fromUtf8(b) : QString());
    }
    static QString Result(ui::TFhyou1& d, int r) { return d.CtrlGrid1->Cells(ui::SheetColResult, r); }
    // Typed into the grid: the first key opens the cell's editor, which
    // takes the rest.
    static void TypeIntoCell(ui::SheetGrid* g, const QString& text)
    {
        QTest::keyClicks(g, text.left(1));
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    }

    QStringList list;
};

// The sheet multiplies when it is opened. A row with both cells empty is passed over and does not
// end the table, so row 5 still counts: 6 + 3 + 0 + 5 = 14.
TEST_F(TableSheet, RowsAfterAGapAreComputedAndHandedOver)
{
    ui::TFhyou1 d(nullptr, list);
    d.show();
    Fill(d, 1, "2", "3");
    Fill(d, 2, "1.5", "2");
    Fill(d, 3, "4", nullptr);
    Fill(d, 5, "10", "0.5");
    ASSERT_TRUE(d.Calculate());
    EXPECT_EQ(Result(d, 1), "6");
    EXPECT_EQ(Result(d, 2), "3");
    EXPECT_EQ(Result(d, 3), "0");
    EXPECT_EQ(Result(d, 4), "");
    EXPECT_EQ(Result(d, 5), "5");
    EXPECT_EQ(d.Edit1->text(), "14");

    ASSERT_TRUE(d.OKClick());
    EXPECT_TRUE(d.Han);
    // The list is three runs, A, B and the results, each between "/" marks. Row 4 is left out of
    // all three, so the runs stay equally long and row 5 moves up to fourth place; the empty B of
    // row 3 is handed over as "0".
    EXPECT_EQ(list, QStringList({"/", "2", "1.5", "4", "10", "/", "3", "2", "0", "0.5", "/", "6",
                                 "3", "0", "5", "/"}));
    EXPECT_FALSE(MemoSettei.KekkaNomi);
}

TEST_F(TableSheet, EachOperationAndItsEmptyCells)
{
    struct Case {
        // A pointer to member names the button, since the dialog it belongs to is built anew for
        // each case.
        QToolButton* ui::TFhyou1::*button;
        const char* a;
        const char* b;
        const char* result; // "" for a row left out
    };
    const Case cases[] = {
        {&ui::TFhyou1::SpeedButton6, "7", "0", "0"},   // ÷ by zero gives 0
        {&ui::TFhyou1::SpeedButton6, "7", nullptr, ""}, // ÷ skips an empty B
        {&ui::TFhyou1::SpeedButton6, "7", "2", "3.5"},
        {&ui::TFhyou1::SpeedButton6, nullptr, "2", "0"},
        {&ui::TFhyou1::SpeedButton5, "7", nullptr, "0"}, // the others take B as 0
        {&ui::TFhyou1::SpeedButton4, "7", nullptr, "7"},
        {&ui::TFhyou1::SpeedButton7, "7", nullptr, "7"},
        {&ui::TFhyou1::SpeedButton7, "1", "3.5", "-2.5"},
        {&ui::TFhyou1::SpeedButton4, "1,234", "1,234,567", "1235801"},
    };
    // One decimal is enough to show 3.5 and -2.5 uncut.
    MemoSettei.HyouKeta = 1;
    for (const Case& c : cases) {
        ui::TFhyou1 d(nullptr, list);
        (d.*c.button)->click();
        Fill(d, 1, c.a, c.b);
        ASSERT_TRUE(d.Calculate());
        EXPECT_EQ(Result(d, 1), c.result) << (d.*c.button)->text().toStdString() << " " << c.a;
        // A row that was left out adds nothing, so the total then reads "0" and not an empty text.
        EXPECT_EQ(d.Edit1->text(), *c.result ? c.result : "0");
    }
}

// 1.5 * 2.25 = 3.375 is cut to 3.37, and the total adds the cut values: 3.37 + 3.37 = 6.74. The
// total on paper thus agrees with the rows above it. With no decimals it is 3 + 3 = 6.
TEST_F(TableSheet, TheTotalSumsTheShownValues)
{
    MemoSettei.HyouKeta = 2;
    ui::TFhyou1 d(nullptr, list);
    EXPECT_EQ(d.ComboBox1->currentIndex(), 2);
    Fill(d, 1, "1.5", "2.25");
    Fill(d, 2, "1.5", "2.25");
    ASSERT_TRUE(d.Calculate());
    EXPECT_EQ(Result(d, 1), "3.37");
    EXPECT_EQ(d.Edit1->text(), "6.74"); // not 6.75
    d.ComboBox1->setCurrentIndex(0);
    ASSERT_TRUE(d.Calculate());
    EXPECT_EQ(Result(d, 1), "3");
    EXPECT_EQ(d.Edit1->text(), "6");
}

TEST_F(TableSheet, ANonNumberStopsWithTheMessageAndKeepsTheWindow)
{
    list = {"/", "9", "/", "9", "/", "81", "/"};
    ui::TFhyou1 d(nullptr, list);
    d.show();
    Fill(d, 1, "2", "3");
    Fill(d, 2, "4", "abc");
    // "OK" calculates first and goes on only if that succeeds, which is why the list below still
    // holds its old 9, 9 and 81.
    EXPECT_FALSE(d.OKClick());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(shownMessages(), QStringList({ui::NotARealNumberMessage("abc")}));
    EXPECT_EQ(Result(d, 1), "6"); // written before the stop
    // The grid's current cell is moved to the text that could not be read, so the user can correct
    // it at once.
    EXPECT_EQ(d.CtrlGrid1->Col(), ui::SheetColB);
    EXPECT_EQ(d.CtrlGrid1->Row(), 2);
    EXPECT_EQ(list, QStringList({"/", "9", "/", "9", "/", "81", "/"}));
}

TEST_F(TableSheet, OkKeepsTheSpacingsAndDecimalsAndReopeningShowsTheTable)
{
    {
        ui::TFhyou1 d(nullptr, list);
        EXPECT_EQ(d.SaEdit1->text(), "17.000"); // the values at program start
        EXPECT_EQ(d.SaEdit2->text(), "5.000");
        Fill(d, 1, "2", "3");
        // This button is kept as KekkaNomi and changes the first mark of the list from "/" to
        // "//".
        d.SpeedButton8->click();
        d.ComboBox1->setCurrentIndex(3);
        d.SaEdit1->setText("20.5");
        // An empty spacing is no error: 5, the value at program start, is stored.
        d.SaEdit2->setText("");
        ASSERT_TRUE(d.OKClick());
    }
    EXPECT_DOUBLE_EQ(MemoSettei.x_pitch, 20.5);
    EXPECT_DOUBLE_EQ(MemoSettei.y_pitch, 5);
    EXPECT_EQ(MemoSettei.HyouKeta, 3);
    EXPECT_TRUE(MemoSettei.KekkaNomi);
    EXPECT_EQ(list, QStringList({"//", "2", "/", "3", "/", "6", "/"}));

    // Opened again from the list and the record alone: the runs between the marks fill the columns
    // from row 1, and the spacing now shows three decimals.
    ui::TFhyou1 again(nullptr, list);
    EXPECT_EQ(again.CtrlGrid1->Cells(ui::SheetColA, 1), "2");
    EXPECT_EQ(again.CtrlGrid1->Cells(ui::SheetColB, 1), "3");
    EXPECT_EQ(Result(again, 1), "6");
    EXPECT_EQ(again.CtrlGrid1->Cells(ui::SheetColA, 2), "");
    EXPECT_TRUE(again.SpeedButton8->isChecked());
    EXPECT_EQ(again.ComboBox1->currentIndex(), 3);
    EXPECT_EQ(again.SaEdit1->text(), "20.500");
    EXPECT_EQ(again.CtrlGrid1->Cells(0, 60), "60 ");

    // Clearing empties the cells but leaves the button pressed, so the list below still opens with
    // "//" and then holds bare marks.
    again.ClearClick();
    EXPECT_EQ(again.CtrlGrid1->Cells(ui::SheetColA, 1), "");
    EXPECT_EQ(Result(again, 1), "");
    again.SaEdit1->setText("."); // no number: the start value
    again.SaEdit2->setText("7");
    ASSERT_TRUE(again.OKClick());
    // The fallback is the start value 17 and not the 20.5 stored before.
    EXPECT_DOUBLE_EQ(MemoSettei.x_pitch, 17);
    EXPECT_DOUBLE_EQ(MemoSettei.y_pitch, 7);
    EXPECT_EQ(list, QStringList({"//", "/", "/", "/"}));

    ui::TFhyou1 third(nullptr, list);
    third.DefaultsClick();
    // The defaults are put in as plain "17" and "5", without the three decimals used on opening.
    EXPECT_EQ(third.SaEdit1->text(), "17");
    EXPECT_EQ(third.SaEdit2->text(), "5");
}

TEST_F(TableSheet, ALongListFillsNoMoreThanTheSheet)
{
    list << "/";
    for (int i = 0; i < 70; ++i)
        list << QString::number(i);
    list << "/" << "5";
    ui::TFhyou1 d(nullptr, list);
    // Row 60 takes the sixtieth number, 59. The numbers 60 to 69 are skipped up to the next "/",
    // so "5" still starts column B at row 1.
    EXPECT_EQ(d.CtrlGrid1->Cells(ui::SheetColA, 60), "59");
    EXPECT_EQ(d.CtrlGrid1->Cells(ui::SheetColB, 1), "5");
}

TEST_F(TableSheet, CancelAndTheFrameLeaveTheListAlone)
{
    list = {"/", "1", "/", "2", "/", "2", "/"};
    // Closing by the frame and by the cancel button are two paths, and both must leave Han false
    // and the typed fives out of the list.
    for (bool frame : {false, true}) {
        ui::TFhyou1 d(nullptr, list);
        d.show();
        Fill(d, 1, "5", "5");
        if (frame)
            d.close();
        else
            d.SpeedButton10->click();
        EXPECT_FALSE(d.Han) << frame;
        EXPECT_FALSE(d.isVisible());
    }
    EXPECT_EQ(list, QStringList({"/", "1", "/", "2", "/", "2", "/"}));
}

// Enter runs A, B, then A of the next row, and from the last B back to the first A. The result
// column takes neither keys nor steps.
TEST_F(TableSheet, EnterStepsThroughTheValueColumnsAndTypingIsTaken)
{
    ui::TFhyou1 d(nullptr, list);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    ui::SheetGrid* g = d.CtrlGrid1;
    g->setFocus();
    ASSERT_EQ(g->Col(), ui::SheetColA);
    TypeIntoCell(g, "12");
    // The cell's editor switches input methods off, so digits arrive as typed and do not wait in a
    // composition.
    EXPECT_FALSE(QApplication::focusWidget()->testAttribute(Qt::WA_InputMethodEnabled));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->Cells(ui::SheetColA, 1), "12");
    // The items start behind the fixed row and column, so item (0, 0) is the cell that Cells()
    // calls column A, row 1.
    ASSERT_TRUE(g->item(0, 0));
    EXPECT_EQ(g->item(0, 0)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(g->Col(), ui::SheetColB);
    EXPECT_EQ(g->Row(), 1);
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->Col(), ui::SheetColA);
    EXPECT_EQ(g->Row(), 2);

    g->SetCurrent(ui::SheetColB, ui::SheetRows);
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->Col(), ui::SheetColA);
    EXPECT_EQ(g->Row(), 1);

    // The result column: no typing, no step.
    g->SetCurrent(ui::SheetColResult, 3);
    EXPECT_FALSE(g->Editing());
    QTest::keyClicks(g, "9");
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(g->Cells(ui::SheetColResult, 3), "");
    g->SetCurrent(ui::SheetColB, 3);
    EXPECT_TRUE(g->Editing());

    // A cell still being typed counts when "計算" is clicked.
    g->SetCurrent(ui::SheetColA, 4);
    QTest::keyClicks(g, "3");
    g->SetCurrent(ui::SheetColB, 4);
    QTest::keyClicks(g, "4");
    // The "4" is still in the open cell editor at this moment. 3 * 4 = 12 appears only if it is
    // taken over before the calculation reads the grid.
    QTest::mouseClick(d.SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(Result(d, 4), "12");
}

TEST_F(TableSheet, KeysTypedAtOnceAfterAClickOnTheCurrentCellAllLand)
{
    ui::TFhyou1 d(nullptr, list);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    ui::SheetGrid* g = d.CtrlGrid1;
    // Each key goes where the keyboard is at that moment, with no pause:
    // a user typing straight after the click. Only what was posted is
    // handled after Enter, as the event loop does before the next click.
    auto clickAndType = [g](int col, const char* keys) {
        // The view's model does not count the fixed columns, hence the subtraction. Row 0 of the
        // model is row 1 of the sheet.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(0, col - TCtrlGrid::FixedCols)).center());
        for (const char* k = keys; *k; ++k)
            QTest::keyClick(QApplication::focusWidget(), *k);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Posted events are delivered but timers get no chance to run, so an editor that opens by
        // a delay would miss the keys.
        QCoreApplication::sendPostedEvents();
    };
    ASSERT_EQ(g->Col(), ui::SheetColA); // A1 is current before the click
    clickAndType(ui::SheetColA, "3.64");
    ASSERT_EQ(g->Col(), ui::SheetColB);
    clickAndType(ui::SheetColB, "5.46");
    // Nothing opens late over the cells either.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_EQ(QApplication::focusWidget(), g);
    EXPECT_EQ(g->Cells(ui::SheetColA, 1), "3.64");
    EXPECT_EQ(g->Cells(ui::SheetColB, 1), "5.46");
    EXPECT_EQ(g->Col(), ui::SheetColA);
    EXPECT_EQ(g->Row(), 2);
    d.SpeedButton4->click(); // ＋
    d.ComboBox1->setCurrentIndex(2);
    QTest::mouseClick(d.SpeedButton3, Qt::LeftButton);
    // 3.64 + 5.46 must show 9.1 even if the sum in binary falls a little short; a bare cut to two
    // decimals could then give 9.09.
    EXPECT_EQ(Result(d, 1), "9.1");
}

TEST_F(TableSheet, OpenerPlacesTheSheetAndTellsHan)
{
    QWidget main;
    main.setGeometry(120, 80, 900, 600);
    main.show();
    for (bool ok : {true, false}) {
        // The steps are registered before the opener is called, because the opener does not return
        // until the dialog is closed.
        uitest::WhenShown<ui::TFhyou1>([&](ui::TFhyou1& d) {
            EXPECT_EQ(d.frameGeometry().topLeft(),
                      main.frameGeometry().topLeft() + QPoint(main.frameGeometry().width() / 4, 100));
            Fill(d, 1, "2", "4");
            (ok ? d.SpeedButton1 : d.SpeedButton10)->click();
        });
        list.clear();
        EXPECT_EQ(ui::DefaultPanelPopups().TableSheet(&main, list), ok);
        // Seven entries are four marks and one value each for A, B and the result. The list is
        // emptied before each round, so cancel leaves none.
        EXPECT_EQ(list.size(), ok ? 7 : 0);
    }
}

// ---- The formula result settings ----

TEST_F(AreaDialogs, FormulaResultShowsAndStoresTheThreeChoices)
{
    RFirstData22.susiki_tanni = 3;
    RFirstData22.susiki_Marume = 1;
    RFirstData22.susiki_haichi = 0;
    // Cancel goes first: the second round opens with 3, 1 and 0 again, which proves that the first
    // stored nothing.
    for (bool ok : {false, true}) {
        ui::TFsusiki1 d(nullptr);
        EXPECT_EQ(d.ComboBox1->currentIndex(), 3);
        EXPECT_EQ(d.ComboBox2->currentIndex(), 1);
        EXPECT_EQ(d.ComboBox3->currentIndex(), 0);
        d.ComboBox1->setCurrentIndex(4);
        d.ComboBox2->setCurrentIndex(0);
        d.ComboBox3->setCurrentIndex(1);
        (ok ? d.Button1 : d.Button2)->click();
        EXPECT_EQ(d.Han, ok);
    }
    EXPECT_EQ(RFirstData22.susiki_tanni, 4);
    EXPECT_EQ(RFirstData22.susiki_Marume, 0);
    EXPECT_EQ(RFirstData22.susiki_haichi, 1);
}

TEST_F(AreaDialogs, FormulaResultStandsBelowTheCursorEndingRightOfIt)
{
    const QPoint cursor(700, 300);
    for (bool ok : {false, true}) {
        uitest::WhenShown<ui::TFsusiki1>([&](ui::TFsusiki1& d) {
            const QRect f = d.frameGeometry();
            EXPECT_EQ(f.top(), cursor.y() + 20);
            // Left plus width is used because QRect::right() gives the last pixel inside, one less
            // than the edge meant here.
            EXPECT_EQ(f.left() + f.width(), cursor.x() + 30);
            (ok ? d.Button1 : d.Button2)->click();
        });
        EXPECT_EQ(ui::DefaultPanelPopups().FormulaResultSettings(nullptr, cursor), ok);
    }
}

// ---- The area settings ----

class AreaSettings : public AreaDialogs {
protected:
    QString klist() const { return dir.filePath("K_List.ini"); }

    // Every control moved off what the record held.
    static void ChangeEverything(ui::TSokuset& d)
    {
        d.ComboBox2->setCurrentIndex(3);
        d.ComboBox1->setCurrentIndex(0);
        d.ComboCalc1->setEditText("12");
        d.LineBox2->setCurrentIndex(6);
        d.LineBox1->setCurrentIndex(4);
        d.RadioGroup1->button(0)->setChecked(true);
        d.ComboCalc2->setEditText("6.5");
        d.Edit1->setText("No.");
        d.RadioGroup2->button(0)->setChecked(true);
        d.ComboBox4->setCurrentIndex(2);
        d.ComboBox6->setCurrentIndex(3);
        d.ComboBox5->setCurrentIndex(4);
        d.ComboBox3->setCurrentIndex(59);
        d.CheckBox1->setChecked(true);
        d.ComboBox7->setCurrentIndex(2);
    }
    static void ExpectEverythingChanged()
    {
        const RFirstData22Record& r = RFirstData22;
        EXPECT_EQ(r.Sikichi_hyouziketa, 3);
        EXPECT_EQ(r.Sikichi_tani, 0);
        EXPECT_EQ(r.SMen_Ban, 12);
        EXPECT_EQ(r.SYa_Typ, 7);
        EXPECT_EQ(r.SGen_Typ, 5);
        EXPECT_EQ(r.SGen_Hyouzi, 0);
        EXPECT_DOUBLE_EQ(r.Sikichi_h, 6.5);
        EXPECT_EQ(r.Sikichi_fgo, "No.");
        EXPECT_EQ(r.susiki_zatyp, 0);
        EXPECT_EQ(r.sencol_no, 3);
        EXPECT_EQ(r.hyocol_no, 4);
        EXPECT_EQ(r.enco1_no, 5);
        EXPECT_EQ(r.str_no, 60);
        EXPECT_TRUE(r.clip_out);
        EXPECT_EQ(r.kiri_age, 2);
    }
};

// One dialog serves both pages and shows a single tab, yet "OK" stores the fields of both, so the
// hidden page must be filled from the record as well.
TEST_F(AreaSettings, EitherPageAloneShowsTheRecordAndStoresEveryField)
{
    for (int page : {ui::TSokuset::SitePage, ui::TSokuset::FloorPage}) {
        // There is no file in the folder, so reading it yields the start-up values. This is needed
        // each round because the round before has changed every field.
        ASSERT_TRUE(ui::klist_ini_read(dir.path() + "/")); // the start-up values
        ui::TSokuset d(nullptr, *box, page, false);
        EXPECT_EQ(d.PageControl1->currentIndex(), page);
        EXPECT_TRUE(d.PageControl1->isTabVisible(page));
        // The page constants are 0 and 1, so `1 - page` is the other page.
        EXPECT_FALSE(d.PageControl1->isTabVisible(1 - page));
        EXPECT_EQ(d.ComboBox2->currentIndex(), 2);
        EXPECT_EQ(d.ComboBox1->currentIndex(), 1);
        EXPECT_EQ(d.ComboCalc1->currentText(), "1");
        EXPECT_EQ(d.LineBox2->currentIndex(), 1);
        EXPECT_EQ(d.ComboCalc2->currentText(), "5.5");
        EXPECT_EQ(d.Edit1->text(), "Pt-");
        EXPECT_EQ(d.RadioGroup2->checkedId(), 1);
        EXPECT_EQ(d.RadioGroup1->checkedId(), 1);
        EXPECT_EQ(d.ComboBox3->count(), 60);
        EXPECT_TRUE(d.ComboBox3->itemText(0).startsWith("No1   "));
        ChangeEverything(d);
        d.Button1->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        ExpectEverythingChanged();
    }
    EXPECT_FALSE(QFile::exists(klist()) && ReadFile(klist()).contains("kaisi_no"));
}

TEST_F(AreaSettings, OkWritesTheAreaKeysBesideTheBeamKeysAndStartUpReadsThemBack)
{
    // The sections are shared with other settings: SL and the [HSaikou] section must outlive the
    // write, while keta, which belongs to this dialog, goes from 0 to 3.
    WriteFile(klist(), "[Skobarikei]\r\nSL=4500\r\nketa=0\r\n[HSaikou]\r\nx=1\r\n");
    {
        ui::TSokuset d(nullptr, *box, ui::TSokuset::SitePage, true);
        ChangeEverything(d);
        ASSERT_TRUE(d.OKClick());
    }
    const platform::IniFile ini(klist());
    EXPECT_EQ(ini.readString("Skobarikei", "SL"), "4500");
    EXPECT_EQ(ini.readString("HSaikou", "x"), "1");
    EXPECT_EQ(ini.readString("Skobarikei", "keta"), "3");
    EXPECT_EQ(ini.readString("Skobarikei", "hyou_h"), "6.5");
    EXPECT_EQ(ini.readString("Skobarikei", "clip_out"), "1");
    EXPECT_EQ(ini.readString("Skobarikei", "hyoucol_no"), "4");
    EXPECT_EQ(ini.readString("Skobarikei", "encol_no"), "5");
    EXPECT_EQ(ini.readString("sikichidata", "fugo"), "No.");
    EXPECT_EQ(ini.readString("sikichidata", "kaisi_no"), "12");

    // The record is wiped first, so what is found afterwards can come from the file alone.
    mainwindow_test::ResetProgramWideSettings();
    ASSERT_TRUE(ui::klist_ini_read(dir.path() + "/"));
    ExpectEverythingChanged();
}

TEST_F(AreaSettings, WithoutTheWriteFlagTheFileIsUntouched)
{
    const QByteArray before = "[Skobarikei]\r\nketa=0\r\n";
    WriteFile(klist(), before);
    ui::TSokuset d(nullptr, *box, ui::TSokuset::FloorPage, false);
    ChangeEverything(d);
    ASSERT_TRUE(d.OKClick());
    EXPECT_EQ(RFirstData22.Sikichi_hyouziketa, 3);
    // Comparing the raw bytes shows that the file was not even rewritten with equal content.
    EXPECT_EQ(ReadFile(klist()), before);
}

// All fields are read before one is stored, so a bad sign number also holds back the good values
// around it and the writing of the file.
TEST_F(AreaSettings, ASignNumberThatIsNoWholeNumberStoresNothing)
{
    ASSERT_TRUE(ui::klist_ini_read(dir.path() + "/"));
    const RFirstData22Record before = RFirstData22;
    ui::TSokuset d(nullptr, *box, ui::TSokuset::SitePage, true);
    d.show();
    ChangeEverything(d);
    d.ComboCalc1->setEditText("1.5");
    d.Button1->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(shownMessages(), QStringList({ui::NotAnIntegerMessage("1.5")}));
    EXPECT_EQ(RFirstData22.Sikichi_hyouziketa, before.Sikichi_hyouziketa);
    EXPECT_EQ(RFirstData22.Sikichi_tani, before.Sikichi_tani);
    EXPECT_EQ(RFirstData22.SMen_Ban, before.SMen_Ban);
    EXPECT_EQ(RFirstData22.Sikichi_fgo, before.Sikichi_fgo);
    EXPECT_FALSE(ReadFile(klist()).contains("kaisi_no"));

    // An empty height is the start value; a sign number 0 is refused as
    // the box refuses it.
    d.ComboCalc1->setEditText("0");
    d.ComboCalc2->setEditText("");
    // The same dialog is still usable after the refusal, and this second "OK" goes through.
    ASSERT_TRUE(d.OKClick());
    EXPECT_EQ(RFirstData22.SMen_Ban, 1);
    EXPECT_DOUBLE_EQ(RFirstData22.Sikichi_h, 5.5);
}

// A value without a matching item selects nothing (index -1), and "OK" leaves the field alone
// then. Storing index plus one regardless would turn 200 into 0.
TEST_F(AreaSettings, AValueNoItemStandsForIsKept)
{
    RFirstData22.SYa_Typ = 200; // as a damaged file gives it
    RFirstData22.str_no = 0;
    ui::TSokuset d(nullptr, *box, ui::TSokuset::SitePage, false);
    EXPECT_EQ(d.LineBox2->currentIndex(), -1);
    EXPECT_EQ(d.ComboBox3->currentIndex(), -1);
    ASSERT_TRUE(d.OKClick());
    EXPECT_EQ(RFirstData22.SYa_Typ, 200);
    EXPECT_EQ(RFirstData22.str_no, 0);
}

TEST_F(AreaSettings, OpenerShowsThePageAskedFor)
{
    QWidget main;
    main.setGeometry(50, 40, 1000, 700);
    main.show();
    for (int page : {1, 0}) {
        uitest::WhenShown<ui::TSokuset>([&](ui::TSokuset& d) {
            EXPECT_EQ(d.frameGeometry().topLeft(),
                      main.frameGeometry().topLeft() + QPoint(main.frameGeometry().width() / 4, 100));
            EXPECT_EQ(d.PageControl1->currentIndex(), page);
            EXPECT_FALSE(d.PageControl1->isTabVisible(1 - page));
            d.Button1->click();
        });
        EXPECT_TRUE(ui::DefaultPanelPopups().AreaSettings(&main, *box, page, true));
    }
    // The write flag was passed as true this time, so the start-up sign number 1 has reached the
    // file.
    EXPECT_TRUE(ReadFile(klist()).contains("kaisi_no=1"));
}

// ---- The wall-quantity settings ----

class WallQuantity : public AreaDialogs {
protected:
    void SetUp() override
    {
        AreaDialogs::SetUp();
        // The line types are stored from 1 and shown from 0, so Typx_u 2 and Typx_d 5 appear as
        // indexes 1 and 4. The six multipliers all differ, so a mix-up of two boxes would be
        // noticed.
        RSakugaSettei& s = SakugaSettei;
        s.KabeTani = 0;
        s.KabeKeta = 1;
        s.Bairitu1 = 1.0;
        s.Bairitu2 = 1.5;
        s.Bairitu3 = 2.0;
        s.Bairitu4 = 2.5;
        s.Bairitu5 = 3.0;
        s.Bairitu6 = 4.0;
        s.SonZaiKei = true;
        s.Typx_u = 2;
        s.Typx_d = 5;
        box->FMozi_No = 3;
    }
    // The user picks `index` in the box.
    static void Pick(ui::TLineBox* b, int index)
    {
        // Selecting by code does not run the line-type rules; Change() does. Tests use this to set
        // up a starting state without setting off a message.
        b->setCurrentIndex(index);
        b->Change();
    }
};

TEST_F(WallQuantity, ShowsTheSettingsAndOkStoresThem)
{
    ui::TFkaberyo d(nullptr, *box);
    EXPECT_EQ(d.SaEdits[1]->text(), "1.5");
    EXPECT_EQ(d.SaEdits[5]->text(), "4.0");
    // The first shape stands for pen 1 and not pen 0, so the shapes take the colours 1 to 6.
    EXPECT_EQ(d.Shapes[0]->Colour(), box->Pen_color[1]);
    EXPECT_EQ(d.Shapes[5]->Colour(), box->Pen_color[6]);
    EXPECT_EQ(d.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(d.ComboBox2->currentIndex(), 1);
    EXPECT_EQ(d.LineBox1->currentIndex(), 1);
    EXPECT_EQ(d.LineBox2->currentIndex(), 4);
    EXPECT_EQ(d.ComboBox3->count(), 10);
    EXPECT_EQ(d.ComboBox3->currentIndex(), 2);
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_TRUE(d.CheckBox2->isHidden());

    d.SaEdits[0]->setText("2");
    d.ComboBox1->setCurrentIndex(1);
    d.ComboBox2->setCurrentIndex(2);
    d.CheckBox1->setChecked(false);
    // The check box is hidden, but click() asks only whether a button is enabled, so its handler
    // still runs and swaps the words for right and left in both labels.
    d.CheckBox2->click(); // "Ｙ方向左右を入れ替える"
    EXPECT_EQ(d.Label1->text(), QStringLiteral("Ｘ方向側端部分（上）　　Ｙ方向側端部分（右）"));
    EXPECT_EQ(d.Label2->text(), QStringLiteral("Ｘ方向側端部分（下）　　Ｙ方向側端部分（左）"));
    Pick(d.LineBox1, 6);
    d.ComboBox3->setCurrentIndex(9);
    ASSERT_TRUE(d.OKClick());
    const RSakugaSettei& s = SakugaSettei;
    EXPECT_DOUBLE_EQ(s.Bairitu1, 2.0);
    EXPECT_EQ(s.KabeTani, 1);
    EXPECT_EQ(s.KabeKeta, 2);
    EXPECT_FALSE(s.SonZaiKei);
    EXPECT_TRUE(s.YHanten);
    EXPECT_EQ(s.Typx_u, 7);
    EXPECT_EQ(s.Typx_d, 5);
    // Two boxes serve both directions: the Y types are stored as copies of the X types.
    EXPECT_EQ(s.Typy_u, 7);
    EXPECT_EQ(s.Typy_d, 5);
    EXPECT_EQ(box->FMozi_No, 10);
    EXPECT_TRUE(messages.boxes().empty());

    ui::TFkaberyo again(nullptr, *box);
    EXPECT_EQ(again.SaEdits[0]->text(), "2.0");
    EXPECT_TRUE(again.CheckBox2->isChecked());
    EXPECT_EQ(again.Label1->text(), QStringLiteral("Ｘ方向側端部分（上）　　Ｙ方向側端部分（右）"));
}

TEST_F(WallQuantity, LineTypeOneAndTheSameTypeAreRefused)
{
    struct Case {
        int upper, lower; // indices shown before the pick
        bool pickUpper;
        int picked;
        QStringList shown;
        int upperAfter, lowerAfter;
    };
    const QString one = QStringLiteral("線種NO.1以外を指定してください。");
    const QString same = QStringLiteral("同じ線種は指定できません！");
    // Type 1 is refused first and the picked box falls back to its own default, index 1 above or 4
    // below. Then the two boxes are compared, and on a match the lower one moves, whichever was
    // picked: one type on, or to index 1 past the last. In the fourth case both happen: the upper
    // box falls back to 1, meets the lower box there, and the lower goes to 2.
    const Case cases[] = {
        {1, 4, false, 0, {one}, 1, 4},          // type 1 below: back to type 5
        {1, 4, false, 1, {same}, 1, 2},         // the upper type: one type on
        {3, 4, true, 0, {one}, 1, 4},           // type 1 above: back to type 2
        {3, 1, true, 0, {one, same}, 1, 2},     // ... which the lower box then leaves
        {8, 4, false, 8, {same}, 8, 1},         // past type 9: type 2
        {1, 4, true, 4, {same}, 4, 5},
        {1, 4, false, 6, {}, 1, 6},
    };
    for (const Case& c : cases) {
        messages.clear();
        ui::TFkaberyo d(nullptr, *box);
        d.LineBox1->setCurrentIndex(c.upper);
        d.LineBox2->setCurrentIndex(c.lower);
        Pick(c.pickUpper ? d.LineBox1 : d.LineBox2, c.picked);
        EXPECT_EQ(shownMessages(), c.shown) << c.picked;
        EXPECT_EQ(d.LineBox1->currentIndex(), c.upperAfter) << c.picked;
        EXPECT_EQ(d.LineBox2->currentIndex(), c.lowerAfter) << c.picked;
    }
    for (const auto& m : messages.boxes())
        EXPECT_EQ(m.kind, platform::MsgKind::Confirmation);
}

// Unlike an empty spacing on the table sheet, an empty multiplier is an error here and is reported
// like any other text that is no number.
TEST_F(WallQuantity, ABadMultiplierStoresNothing)
{
    for (const char* bad : {"", ".", "1.2.3"}) {
        mainwindow_test::ResetProgramWideSettings();
        // The reset has wiped the values this fixture sets, so they are set again. SetUp also
        // replaces the box, which is possible because the dialog of the round before is already
        // destroyed.
        SetUp();
        messages.clear();
        ui::TFkaberyo d(nullptr, *box);
        d.show();
        d.ComboBox1->setCurrentIndex(1);
        // A good value stands before the bad one in the row of boxes. Bairitu1 staying at 1.0
        // shows that storing starts after all of them have been read.
        d.SaEdits[0]->setText("3");
        d.SaEdits[3]->setText(QString::fromUtf8(bad));
        d.Button1->click();
        EXPECT_TRUE(d.isVisible()) << bad;
        EXPECT_EQ(shownMessages(), QStringList({ui::NotARealNumberMessage(QString::fromUtf8(bad))}));
        EXPECT_EQ(SakugaSettei.KabeTani, 0) << bad;
        EXPECT_DOUBLE_EQ(SakugaSettei.Bairitu1, 1.0) << bad;
        EXPECT_EQ(d.Pages->currentIndex(), 0);
        EXPECT_EQ(d.focusWidget(), d.SaEdits[3]) << bad;
    }
}

// The list offers ten styles, so 25 selects nothing; "OK" must not turn that into a style number.
TEST_F(WallQuantity, AStyleAboveTheListIsKept)
{
    box->FMozi_No = 25;
    ui::TFkaberyo d(nullptr, *box);
    EXPECT_EQ(d.ComboBox3->currentIndex(), -1);
    ASSERT_TRUE(d.OKClick());
    EXPECT_EQ(box->FMozi_No, 25);
}

TEST_F(WallQuantity, EnterMovesTheFocusOnAndShiftEnterBack)
{
    ui::TFkaberyo d(nullptr, *box);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.activateWindow();
    d.SaEdits[1]->setFocus();
    QTest::keyClick(d.SaEdits[1], Qt::Key_Return);
    EXPECT_TRUE(d.SaEdits[2]->hasFocus());
    QTest::keyClick(d.SaEdits[2], Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(d.SaEdits[1]->hasFocus());
    EXPECT_TRUE(d.isVisible()); // Enter presses no button
    // With click focus the buttons are left out of the keyboard's focus order, so stepping on with
    // Enter does not land on one.
    EXPECT_EQ(d.Button1->focusPolicy(), Qt::ClickFocus);
}

// Takes the settings through the main ini file and back, with a reset in between in place of a
// restart.
TEST_F(WallQuantity, TheUnitsSurviveARestart)
{
    {
        ui::TFkaberyo d(nullptr, *box);
        d.ComboBox1->setCurrentIndex(1);
        d.ComboBox2->setCurrentIndex(0);
        d.SaEdits[2]->setText("2.5");
        ASSERT_TRUE(d.OKClick());
    }
    ui::MainWindowFields win;
    ui::BoxHistoryStore boxes;
    ui::MainSettingsTargets t{*box, win, boxes, {}};
    const QString file = dir.filePath("rycad.ini");
    {
        platform::IniFile ini(file);
        ui::WriteMainSettings(ini, t);
        // The ini object gathers the values in memory; the file has them after updateFile().
        ASSERT_TRUE(ini.updateFile());
    }
    const platform::IniFile written(file);
    // The key names are crossed with the fields: "ketasu" holds KabeTani, here 1, and "tani" holds
    // KabeKeta, here 0. Reading and writing agree on this, so changing one side alone would swap
    // the two values.
    EXPECT_EQ(written.readString("KaberyouSet", "ketasu"), "1");
    EXPECT_EQ(written.readString("KaberyouSet", "tani"), "0");
    mainwindow_test::ResetProgramWideSettings();
    ui::ReadMainSettings(written, t, 1);
    EXPECT_EQ(SakugaSettei.KabeTani, 1);
    EXPECT_EQ(SakugaSettei.KabeKeta, 0);
    EXPECT_DOUBLE_EQ(SakugaSettei.Bairitu3, 2.5);
    ui::TFkaberyo d(nullptr, *box);
    EXPECT_EQ(d.ComboBox1->currentIndex(), 1);
    EXPECT_EQ(d.ComboBox2->currentIndex(), 0);
}

TEST_F(WallQuantity, OpenerPlacesTheDialog)
{
    QWidget main;
    main.setGeometry(80, 30, 800, 600);
    main.show();
    // The opener's return value tells whether "OK" was pressed, so both buttons are tried on a
    // newly opened dialog.
    for (bool ok : {false, true}) {
        uitest::WhenShown<ui::TFkaberyo>([&](ui::TFkaberyo& d) {
            EXPECT_EQ(d.frameGeometry().topLeft(),
                      main.frameGeometry().topLeft() + QPoint(main.frameGeometry().width() / 4, 100));
            (ok ? d.Button1 : d.Button2)->click();
        });
        EXPECT_EQ(ui::DefaultPanelPopups().WallQuantitySettings(&main, *box), ok);
    }
}

} // namespace

} // namespace dialogs_area_panel_test

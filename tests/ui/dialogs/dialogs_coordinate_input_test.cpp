// The coordinate input dialog on a canvas: the grid from the coordinate
// memory and from coordinate files, what "OK" hands to the placing and
// keeps, the choices the polygon panel presets and reads back, and Enter
// in the grid.

#include "ui/panel_canvas_fixture.h"

#include "model/tdrawinp.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/coordinate_input_dialog.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace dialogs_coordinate_input_test {

namespace {

using ui::TZahyoinp;

// Every test starts from the same canvas, style table and empty memory. The dialogs are given the
// fixture's own list and write back into it, so the list has to outlive them and a test can read
// it after "OK".
class CoordinateInput : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        // Line type 2, pen 3 and style 5 all differ, so a value that ends up in the wrong field of
        // a placed figure shows at once.
        box().FPentyp = 2;
        box().FPencol = 3;
        box().FMozi_No = 5;
        // The writing group is 1 and its scale 1:100; the paper sizes expected below rest on this
        // pair.
        box().FWriteGrupe_No = 1;
        box().FGrupe_Scale[1] = 100;
        // Sizes are held in tenths of a millimetre: 30 is listed as W=3.0.
        for (Rmoziretu2& st : box().FMyMoziRetu) {
            st.Haba = 30;
            st.takasa = 30;
            st.Pitch = 0;
        }
    }
    // Cells count from 1, since column 0 holds the row numbers and row 0 the titles. Rows past the
    // given ones are not emptied: what the memory put there stays and counts as points.
    static void Fill(TZahyoinp& d, const std::vector<CoordinateRow>& rows)
    {
        for (size_t i = 0; i < rows.size(); ++i) {
            d.CtrlGrid1->SetCells(1, int(i) + 1, rows[i].x);
            d.CtrlGrid1->SetCells(2, int(i) + 1, rows[i].y);
        }
    }
    QString Cell(TZahyoinp& d, int col, int row) { return d.CtrlGrid1->Cells(col, row); }
    // A copy of the figures waiting to be placed, so it does not follow what the dialog does
    // afterwards.
    std::vector<Rdata> Copy() const
    {
        const FigureList& c = canvas.box->MyDraw1->FCopydata;
        return std::vector<Rdata>(c.begin(), c.end());
    }

    QStringList memory;
    // Gathers the messages, so that a refusal can be checked by its text.
    platform::MessageBoxRecorder boxes;
    QTemporaryDir dir;
};

TEST_F(CoordinateInput, OpensOnTheMemoryGrowingTheGridAndListsTheStyles)
{
    // 250 entries are more than the 200 rows of a fresh grid. Entry i goes to row i + 1, so row
    // 250 shows 249 and 498, and with the title row the grid counts 251.
    for (int i = 0; i < 250; ++i)
        memory << QStringLiteral("%1,%2").arg(i).arg(2 * i);
    // Entry 3 is row 4. The empty piece between the two commas is skipped, so 4 becomes the Y and
    // not a third value.
    memory[3] = QStringLiteral("１２.５，，４"); // full width, an empty piece
    memory[4] = QStringLiteral("7");             // one piece: the row stays empty
    TZahyoinp d(nullptr, box(), memory);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("座標入力"));
    EXPECT_EQ(d.CtrlGrid1->RowCount(), 251);
    EXPECT_EQ(Cell(d, 0, 250), QStringLiteral("250  "));
    EXPECT_EQ(Cell(d, 1, 250), QStringLiteral("249"));
    EXPECT_EQ(Cell(d, 2, 250), QStringLiteral("498"));
    EXPECT_EQ(Cell(d, 1, 4), QStringLiteral("12.5"));
    EXPECT_EQ(Cell(d, 2, 4), QStringLiteral("4"));
    // Opening alone rewrites the entry in the caller's list; no "OK" is needed for it.
    EXPECT_EQ(memory[3], QStringLiteral("12.5,,4")) << "kept in half width";
    EXPECT_TRUE(Cell(d, 1, 5).isEmpty());
    EXPECT_EQ(d.CtrlGrid1->ColTitles(),
              (QStringList{"NO ", "X座標     ", "Y座標     "}));

    ASSERT_EQ(d.ComboBox3->count(), 50);
    EXPECT_EQ(d.ComboBox3->itemText(0), QStringLiteral("1   W=3.0  H=3.0  間隔=0.0 mm"));
    // The list counts from 0 and the styles from 1: style 5 is entry 4.
    EXPECT_EQ(d.ComboBox3->currentIndex(), 4);
    EXPECT_EQ(d.KMozi_No, 5);

    // A small memory leaves the 200 rows.
    QStringList few{QStringLiteral("1,2")};
    TZahyoinp e(nullptr, box(), few);
    EXPECT_EQ(e.CtrlGrid1->RowCount(), 201);
    EXPECT_EQ(Cell(e, 0, 200), QStringLiteral("200  "));
}

TEST_F(CoordinateInput, PresetAndReadBackTheChoicesOfThePanel)
{
    TZahyoinp d(nullptr, box(), memory);
    // The values stand in the order ReadBack is checked in below: end mark, unit, radius, figure
    // or table, X and Y swapped.
    d.Preset({1, 1, 0, 1, true});
    EXPECT_EQ(d.ComboBox1->currentText(), QStringLiteral("点"));
    EXPECT_EQ(d.ComboBox2->currentText(), QStringLiteral("  mm"));
    EXPECT_EQ(d.ComboCalc1->currentText(), QStringLiteral("0.5")) << "0 shows 0.5";
    EXPECT_FALSE(d.ComboCalc1->isEnabled()) << "the radius only for circles";
    EXPECT_FALSE(d.Label2->isEnabled());
    EXPECT_TRUE(d.SpeedButton2->isChecked());
    EXPECT_FALSE(d.SpeedButton1->isChecked());
    EXPECT_TRUE(d.SpeedButton3->isChecked());

    // Entry 0 is the circle. The change handler is what turns the radius box on again, so it has
    // to run after the index is set.
    d.ComboBox1->setCurrentIndex(0);
    d.ComboBox1Change();
    EXPECT_TRUE(d.ComboCalc1->isEnabled());
    d.ComboCalc1->setEditText(QStringLiteral("0.25"));
    ui::CoordinateInputChoice c;
    d.ReadBack(c);
    EXPECT_EQ(c.tanbusyori, 0);
    EXPECT_EQ(c.tani, 1);
    EXPECT_EQ(c.enkei, 0.25);
    EXPECT_EQ(c.zu_keka, 1);
    EXPECT_TRUE(c.xy_hanten);
    // ReadBack does not refuse a bad radius but falls back to 16; "OK" is the one that reports it,
    // as a later test shows.
    d.ComboCalc1->setEditText(QStringLiteral("r"));
    d.ReadBack(c);
    EXPECT_EQ(c.enkei, 16) << "a radius that is no number";
}

TEST_F(CoordinateInput, OkHandsTheOutlineToThePlacingAndKeepsTheRows)
{
    // Starts in another mode, so that the change to placing a copied figure can be seen.
    box().FButonType = dtSen;
    TZahyoinp d(nullptr, box(), memory);
    // Circles of radius 0.3, metres, the outline and not the table.
    d.Preset({0, 0, 0.3, 0, false});
    Fill(d, {{"0", "0"}, {"1", "0"}, {"1", "1"}, {"0", "1"}});
    ASSERT_TRUE(d.Button1Click());
    EXPECT_TRUE(d.handan);
    EXPECT_EQ(box().FButonType, dtCopyZukei);
    EXPECT_EQ(box().SunPo.KakikomiLay, 1);
    EXPECT_EQ(box().SunPo.b_x, 1);
    const std::vector<Rdata> copy = Copy();
    // Ten figures for four points. The first two groups take 2 + 4 places, so index 6 opens the
    // last group, the circles at the points.
    ASSERT_EQ(copy.size(), 2u + 4u + 4u);
    // At 1:100 in metres: 1 m is 10 paper millimetres.
    EXPECT_DOUBLE_EQ(copy[3].x2, 10);
    EXPECT_EQ(copy[0].typ, 2);
    EXPECT_EQ(copy[0].col, 3);
    EXPECT_EQ(copy[6].ztyp, Dren);
    EXPECT_EQ(copy[6].r, 0.3);
    EXPECT_EQ(copy[6].col, 3);
    // The circles take the current pen 3 but line type 1, although the current type is 2.
    EXPECT_EQ(copy[6].typ, 1);
    // Each filled row is kept as one "X,Y" entry, the form in which the next dialog reads it.
    EXPECT_EQ(memory, (QStringList{"0,0", "1,0", "1,1", "0,1"}));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(CoordinateInput, TheTableTakesTheListedStyleOrKeepsTheCurrentOne)
{
    // Style 5 is among the 50 listed, style 55 is beyond them and can only be kept.
    for (uint8_t current : {uint8_t(5), uint8_t(55)}) {
        SCOPED_TRACE(int(current));
        box().FMozi_No = current;
        TZahyoinp d(nullptr, box(), memory);
        // The fourth value, 1, asks for the table instead of the outline.
        d.Preset({0, 0, 0, 1, false});
        Fill(d, {{"0", "0"}, {"2", "0"}, {"2", "2"}});
        if (current <= 50) {
            d.ComboBox3->setCurrentIndex(6);
            d.ComboBox3Change();
        }
        // A style the list lacks leaves it with no entry chosen, and "OK" must not turn that -1
        // into a style number.
        EXPECT_EQ(d.ComboBox3->currentIndex(), current <= 50 ? 6 : -1);
        ASSERT_TRUE(d.Button1Click());
        // Entry 6 is style 7; with nothing chosen, 55 goes through unchanged.
        const uint8_t style = current <= 50 ? 7 : current;
        EXPECT_EQ(box().FMozi_No, style);
        const std::vector<Rdata> copy = Copy();
        int texts = 0;
        for (const Rdata& r : copy)
            if (r.ztyp == DrMozi) {
                ++texts;
                EXPECT_EQ(r.no, style);
            }
        // For three points this is 6 + 18 + 4 + 3 = 31 texts.
        EXPECT_EQ(texts, 6 + 3 * 6 + 4 + 3);
        // The string list must grow with the text figures, one string for each, 31 here too.
        EXPECT_EQ(box().MyDraw1->FDDStrList.size(), texts);
    }
}

TEST_F(CoordinateInput, ATextThatIsNoNumberKeepsTheDialogOpenAndPlacesNothing)
{
    // An entry unlike the rows typed below, so that a refused "OK" which still replaced the memory
    // would be noticed.
    memory << QStringLiteral("9,9");
    TZahyoinp d(nullptr, box(), memory);
    Fill(d, {{"0", "0"}, {"1", "0"}, {"1", "1"}});
    d.ComboCalc1->setEditText(QStringLiteral("0..5"));
    box().FButonType = dtSen;
    EXPECT_FALSE(d.Button1Click());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("'0..5' は数値ではありません。"));
    // The refusal comes before anything is changed: no figures, the same mode, the old memory and
    // the typed rows still in the grid.
    EXPECT_TRUE(Copy().empty());
    EXPECT_EQ(box().FButonType, dtSen);
    EXPECT_EQ(memory, QStringList{"9,9"});
    EXPECT_EQ(Cell(d, 1, 3), QStringLiteral("1"));
    EXPECT_EQ(d.result(), 0) << "still open";
    // Numbers beyond the paper are told too.
    d.ComboCalc1->setEditText(QStringLiteral("0.5"));
    // 1e308 still reads as a number, being below the largest double of about 1.8e308, so it gets
    // past the number check and is stopped by its size.
    d.CtrlGrid1->SetCells(1, 2, QStringLiteral("1e308"));
    EXPECT_FALSE(d.Button1Click());
    // The recorder was not emptied, so the second refusal is box 1.
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[1].text, QStringLiteral("座標が大きすぎて作図できません。"));
    EXPECT_TRUE(Copy().empty());
    // Corrected, it goes through.
    d.CtrlGrid1->SetCells(1, 2, QStringLiteral("1"));
    EXPECT_TRUE(d.Button1Click());
}

TEST_F(CoordinateInput, FewerThanTwoPointsPlaceNothingAndEmptyTheMemory)
{
    // The memory fills row 1 alone, and row 2 has no X: the dialog sees one point.
    memory << QStringLiteral("1,1");
    box().FButonType = dtSen;
    TZahyoinp d(nullptr, box(), memory);
    d.CtrlGrid1->SetCells(1, 2, QString());
    // Too few points is not an error: the dialog closes as accepted without a message, drops the
    // drawing mode to dtNo and forgets even the one point it had.
    EXPECT_TRUE(d.Button1Click());
    EXPECT_TRUE(d.handan);
    EXPECT_TRUE(memory.isEmpty());
    EXPECT_EQ(box().FButonType, dtNo);
    EXPECT_TRUE(Copy().empty());

    // "Cancel" leaves handan false, which is how the caller tells it from the accepted case above.
    TZahyoinp e(nullptr, box(), memory);
    e.Button2Click();
    EXPECT_FALSE(e.handan);
}

TEST_F(CoordinateInput, AFileSavedReadsBackTheSameGrid)
{
    TZahyoinp d(nullptr, box(), memory);
    // The third row has a Y but no X, so it ends the points and the full fourth row is not saved
    // either.
    Fill(d, {{"1.5", "-2"}, {"3", "4e1"}, {"", "7"}, {"8", "9"}});
    const QString path = dir.filePath(QStringLiteral("points.txt"));
    ASSERT_TRUE(d.SaveFile(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The raw bytes fix the format: one blank between the values, CR LF after each row, and the
    // text as typed, "4e1" and not 40.
    EXPECT_EQ(f.readAll(), QByteArray("1.5 -2\r\n3 4e1\r\n")) << "up to the first empty X";
    f.close();

    // Emptied first, so the values checked next can only come from the file.
    d.NewClick();
    EXPECT_TRUE(Cell(d, 1, 1).isEmpty());
    ASSERT_TRUE(d.LoadFile(path));
    EXPECT_EQ(Cell(d, 1, 1), QStringLiteral("1.5"));
    EXPECT_EQ(Cell(d, 2, 2), QStringLiteral("4e1"));
    EXPECT_TRUE(Cell(d, 1, 4).isEmpty()) << "the cells are emptied first";
}

// A U+FEFF inside a line is a character of the value, not a mark: once the
// grid is saved (as UTF-8 with its mark, code page 932 lacking it) the
// saved file's own mark must not swallow it.
TEST_F(CoordinateInput, AValueStartingWithU_FEFFReadsBackTheSameAfterASave)
{
    const QString path = dir.filePath(QStringLiteral("in.txt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // UTF-16 LE: mark, ideographic space, U+FEFF, ideographic space, "4".
        f.write(QByteArray::fromBase64("//4AMP/+ADA0AA=="));
    }
    TZahyoinp d(nullptr, box(), memory);
    ASSERT_TRUE(d.LoadFile(path));
    // The ideographic spaces separate the values and the leading one is skipped, so U+FEFF is the
    // X and 4 the Y.
    EXPECT_EQ(Cell(d, 1, 1), QString(QChar(0xFEFF)));
    EXPECT_EQ(Cell(d, 2, 1), QStringLiteral("4"));

    const QString again = dir.filePath(QStringLiteral("again.txt"));
    // The saved file opens with two U+FEFF in a row, the mark and then the value; reading may drop
    // only the first.
    ASSERT_TRUE(d.SaveFile(again));
    d.NewClick();
    ASSERT_TRUE(d.LoadFile(again));
    EXPECT_EQ(Cell(d, 1, 1), QString(QChar(0xFEFF)));
    EXPECT_EQ(Cell(d, 2, 1), QStringLiteral("4"));
    EXPECT_TRUE(Cell(d, 1, 2).isEmpty());
}

TEST_F(CoordinateInput, FileLinesGiveTheirFirstTwoNumbersInHalfWidth)
{
    platform::TextFile t(platform::TextEncoding::Cp932);
    t.line(u"  1   2  3");
    // A single piece makes no point and uses up no row, so the next line goes to row 2. In the
    // memory such an entry keeps its row, left empty.
    t.line(u"lonely");
    t.line(u"－５　６");
    // Converted whole, however long the line.
    t.line(QString(1100, u'　') + QStringLiteral("７　８"));
    t.line(u"");
    // Never reached; row 4 would hold 9 if the empty line were merely skipped.
    t.line(u"9 9");
    const QString path = dir.filePath(QStringLiteral("in.txt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(t.bytes());
    }
    TZahyoinp d(nullptr, box(), memory);
    ASSERT_TRUE(d.LoadFile(path));
    EXPECT_EQ(Cell(d, 1, 1), QStringLiteral("1"));
    EXPECT_EQ(Cell(d, 2, 1), QStringLiteral("2"));
    EXPECT_EQ(Cell(d, 1, 2), QStringLiteral("-5"));
    EXPECT_EQ(Cell(d, 2, 2), QStringLiteral("6"));
    EXPECT_EQ(Cell(d, 1, 3), QStringLiteral("7"));
    EXPECT_EQ(Cell(d, 2, 3), QStringLiteral("8"));
    EXPECT_TRUE(Cell(d, 1, 4).isEmpty()) << "reading ends at the empty line";

    // More points than rows grow the grid.
    platform::TextFile many(platform::TextEncoding::Cp932);
    // 230 points need 30 rows more than a fresh grid has. The added rows must get their number in
    // column 0 as well.
    for (int i = 1; i <= 230; ++i)
        many.line(QStringLiteral("%1 %1").arg(i));
    const QString big = dir.filePath(QStringLiteral("many.txt"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(many.bytes());
    }
    ASSERT_TRUE(d.LoadFile(big));
    EXPECT_EQ(d.CtrlGrid1->RowCount(), 231);
    EXPECT_EQ(Cell(d, 2, 230), QStringLiteral("230"));
    EXPECT_EQ(Cell(d, 0, 230), QStringLiteral("230  "));
}

TEST_F(CoordinateInput, EnterMovesAcrossTheRowThenToTheNextAndFromTheLastToTheFirst)
{
    TZahyoinp d(nullptr, box(), memory);
    d.show();
    // The keys below depend on the focus, which needs a window really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    TCtrlGrid& g = *d.CtrlGrid1;
    g.setFocus();
    g.SetCurrent(1, 1);
    QTest::keyClick(&g, Qt::Key_1);
    // The first key opens an editor that takes the focus, so the rest is sent to the editor. That
    // first key must not be lost: the cell ends up with "12".
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, &g) << "typing opens the cell";
    QTest::keyClick(editor, Qt::Key_2);
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets queued events run before the grid's position is read.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.Cells(1, 1), QStringLiteral("12"));
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.Row(), 1);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.Row(), 2);
    // Row 0 holds the titles, so RowCount() - 1 is the last row; Enter in its Y cell wraps round
    // to the first X.
    g.SetCurrent(2, g.RowCount() - 1);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.Row(), 1);

    // A click on another row while typing goes to that cell, no further.
    QTest::keyClick(&g, Qt::Key_7);
    ASSERT_NE(QApplication::focusWidget(), &g);
    // CellRect counts from the grid's corner, while the click is sent to the viewport, so the
    // viewport's offset is taken off.
    const QPoint target = g.CellRect(2, 3).center() - g.viewport()->geometry().topLeft();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, target);
    QCoreApplication::processEvents();
    // Leaving by a click stores the text too, and typing replaced the old "12" instead of adding
    // to it. The step to the next cell belongs to Enter alone: one step more would end in row 4.
    EXPECT_EQ(g.Cells(1, 1), QStringLiteral("7"));
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.Row(), 3);
}

} // namespace

} // namespace dialogs_coordinate_input_test

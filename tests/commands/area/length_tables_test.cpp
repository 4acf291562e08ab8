// The length table by pen and line type: its cells, labels, sample lines and
// order; the lengths of lines, circles and arcs, refused ellipses and figures
// without a cell. The sum of the numbers written in texts.

#include "commands/area/tabulation_object.h"

#include "platform/message_box.h"
#include "tabulation_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace length_tables_test {

using tabulation_test::Arc;
using tabulation_test::Line;
using tabulation_test::TabulationSettings;
using tabulation_test::Text;

// Runs figures through one tabulation object and reads the finished table back: Tabulate feeds
// them in one at a time and lays the table out, Cell picks a text out of it, and the recorder
// keeps the messages shown for refused figures. The tests look at HyouStrData for the texts and at
// HyouData for the placed figures.
struct LengthTable : TabulationSettings {
    platform::MessageBoxRecorder boxes;

    // The text of cell (r, c) in the table laid out from `figures`.
    static QString Cell(const TKaberyouobj& o, int r, int c)
    {
        // The strings lie row by row, ten to a row, so cell (3, 2) is string 32. value() gives an
        // empty string past the end, so a table that is too short fails a comparison instead of
        // stopping the run.
        return o.HyouStrData.value(r * 10 + c);
    }
    static TKaberyouobj Tabulate(std::initializer_list<Rdata> figures, double scale = 1)
    {
        TKaberyouobj o = Make(KaberyouSenEn, scale);
        for (const Rdata& f : figures)
            o.input(f);
        // The layout comes after the last input, since it turns the gathered sums into texts.
        // Lines and arcs carry no text, so the string list stays empty.
        o.HyouSakuZu(0, 0, {});
        return o;
    }
};

TEST_F(LengthTable, RecordsStringsAndLayoutOfAnEmptyTable)
{
    const TKaberyouobj o = Tabulate({});
    // 12 rows of 10 texts make 120, and 18 sample lines bring the figures to 138; a sample adds a
    // figure but no string.
    ASSERT_EQ(o.HyouData.size(), 138u);
    ASSERT_EQ(o.HyouStrData.size(), 120);
    QStringList want{u"名　称"_qs};
    for (int t = 1; t <= 8; ++t)
        want << QStringLiteral(u"線種 %1").arg(t);
    want << u"合計(m)"_qs;
    for (int k = 1; k <= 10; ++k) {
        // A one-digit pen number has a space before it and 10 has none, so both labels are equally
        // wide. Empty cells read "0", without decimals.
        want << (k < 10 ? QStringLiteral(u"線色 %1").arg(k) : u"線色10"_qs);
        for (int c = 1; c <= 9; ++c)
            want << "0";
    }
    want << u"合計(m)"_qs;
    for (int c = 1; c <= 9; ++c)
        want << "0";
    EXPECT_EQ(o.HyouStrData, want);

    // Six full-width characters per column, rows 3 + 2 mm apart downward;
    // each text ends at its column's right edge, centred on its row line.
    const double cw = 18, h = -5;
    // Counts the texts met so far. At a sample line it already stands one past the text the sample
    // belongs to, hence text - 1: after heading 1 it is 2, which gives row 0, column 1.
    int text = 0;
    for (size_t i = 0; i < o.HyouData.size(); ++i) {
        const Rdata& r = o.HyouData[i];
        SCOPED_TRACE(i);
        if (r.ztyp == DrSen) {
            const Rdata& t = o.HyouData[i - 1];
            ASSERT_EQ(t.ztyp, DrMozi) << "a sample follows its text";
            const int row = (text - 1) / 10, col = (text - 1) % 10;
            EXPECT_EQ(r.x2, t.mx2);
            EXPECT_EQ(r.y1, t.my1 - 0.5);
            EXPECT_EQ(r.y2, t.my2 - 0.5);
            if (row == 0) {
                EXPECT_EQ(r.typ, col) << "the line type under its heading";
                EXPECT_EQ(r.col, 2);
                EXPECT_EQ(r.x1, t.mx1 - 5);
            } else {
                EXPECT_EQ(col, 0);
                EXPECT_EQ(r.typ, 1);
                EXPECT_EQ(r.col, row) << "the pen under its label";
                EXPECT_EQ(r.x1, t.mx1 - 3);
            }
            continue;
        }
        const int row = text / 10, col = text % 10;
        // The counter moves on here, after row and col were taken from its old value. It also
        // proves that the texts use their strings in order, without gaps.
        EXPECT_EQ(r.s, text++);
        EXPECT_EQ(r.col, 1);
        EXPECT_EQ(r.typ, 1);
        EXPECT_DOUBLE_EQ(r.mx2, (col + 1) * cw);
        // Half the 3 mm text height lifts the lower edge to the row line: in row 1 the text starts
        // at -6.5 and its middle is at -5.
        EXPECT_DOUBLE_EQ(r.my1 + 1.5, row * h);
    }
    // Row 0: its heading texts with lines under 8 of them; rows 1-10 a line
    // each.
    int lines = 0;
    for (const Rdata& r : o.HyouData)
        lines += r.ztyp == DrSen;
    EXPECT_EQ(lines, 18);
}

TEST_F(LengthTable, ACircleAddsToItsCellRowColumnAndTotal)
{
    const TKaberyouobj o = Tabulate({Arc(1000, 0, 0, 3, 2)});
    // Pen 3 picks the row and line type 2 the column. The same length must also reach the row
    // total in column 9, the column total in row 11 and the grand total where those two cross. A
    // radius of 1000 mm gives 2 pi m, or 6.2832.
    for (auto [r, c] : {std::pair{3, 2}, {3, 9}, {11, 2}, {11, 9}})
        EXPECT_EQ(Cell(o, r, c), "6.2832") << r << " " << c;
    EXPECT_EQ(Cell(o, 3, 1), "0");
    EXPECT_EQ(Cell(o, 2, 2), "0");
}

TEST_F(LengthTable, ArcsByTheirSweep)
{
    struct Row {
        double start, end;
        const char* length;
    };
    // The length is the sweep in radians times a radius of 1 m: 20 degrees give 0.3491 and 90 give
    // 1.5708. Equal angles mean a whole turn, not an empty arc.
    const Row rows[] = {
        {350, 10, "0.3491"}, // through 0: 20 degrees
        {0, 0, "6.2832"},    // a full circle
        {30, 390, "6.2832"},
        {45, 45, "6.2832"},
        {90, 180, "1.5708"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.length);
        const TKaberyouobj o = Tabulate({Arc(1000, r.start, r.end)});
        EXPECT_EQ(Cell(o, 1, 1), r.length);
    }
}

TEST_F(LengthTable, EllipsesAreRefusedOneByOne)
{
    // The last argument is the axis ratio. 1.0002 and 0.5 are refused, while 1.00005 still passes
    // as a circle, so the limit above 1 lies between those two values.
    const TKaberyouobj o = Tabulate({Arc(1000, 0, 0, 1, 1, 1.0002), Arc(1000, 0, 0, 1, 1, 0.5),
                                     Arc(1000, 0, 0, 1, 1, 1.00005), Line(0, 0, 1000, 0)});
    // Two ellipses give two messages, and neither stops the figures after them: the near circle's
    // 6.2832 and the line's 1.0000 still add up in the cell.
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].text, u"楕円は計算できません！"_qs);
    EXPECT_EQ(Cell(o, 1, 1), "7.2832") << "the near circle and the line";
}

TEST_F(LengthTable, LinesAtTheirScaleAndFiguresWithoutACell)
{
    // At scale 2 the first line of 2500 mm counts as 5000 mm, or 5.0000 m. The other four lie just
    // outside the table's pens 1 to 10 and line types 1 to 8; any one of them would add 2.0000 to
    // the grand total.
    const TKaberyouobj o = Tabulate({Line(0, 0, 2500, 0, 10, 8), Line(0, 0, 1000, 0, 1, 9),
                                     Line(0, 0, 1000, 0, 0, 1), Line(0, 0, 1000, 0, 11, 1),
                                     Line(0, 0, 1000, 0, 1, 0)},
                                    2);
    EXPECT_EQ(Cell(o, 10, 8), "5.0000");
    EXPECT_EQ(Cell(o, 11, 9), "5.0000") << "line type 9, pen 0 or 11 and line type 0 not counted";
    // Figures without a cell are passed over silently, unlike ellipses.
    EXPECT_TRUE(boxes.boxes().empty());
}

struct NumberSum : TabulationSettings {
    // Makes one text figure per string, with the index linking the two, and returns the single
    // string of the result. The checks inside hold for every call: whatever the input, the output
    // is one figure with one string.
    QString sum(const QStringList& texts)
    {
        TKaberyouobj o = Make(KaberyouSuuti);
        for (int i = 0; i < texts.size(); ++i)
            o.input(Text(i));
        o.input(Line(0, 0, 1, 1)); // not a text
        o.HyouSakuZu(0, 0, texts);
        EXPECT_EQ(o.HyouData.size(), 1u);
        EXPECT_EQ(o.HyouStrData.size(), 1);
        return o.HyouStrData.value(0);
    }
};

TEST_F(NumberSum, NumbersInTextsWithUnitsCommasAndFullWidthDigits)
{
    // 12.5 + 1234 + 3.5 = 1250: the comma separates thousands, the full-width digits and point
    // count as plain ones, and "abc" adds 0.
    EXPECT_EQ(sum({"12.5m", "1,234", u"３．５"_qs, "abc"}), "1250.0000");
    struct Row {
        const char16_t* text;
        const char* sum;
    };
    // The number must stand at the start, spaces aside, and reading stops at the first character
    // that does not belong to it: "m5" gives 0 and "3c2m" gives 3, not 32 or 5.
    const Row rows[] = {
        {u"12cm", "12.0000"},   {u"25.5㎡", "25.5000"}, {u"m5", "0.0000"},
        {u" 7 ", "7.0000"},     {u"１２Ｍ", "12.0000"},  {u"-2.25", "-2.2500"},
        {u"", "0.0000"},        {u"3c2m", "3.0000"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QString::fromUtf16(r.text).toStdString());
        EXPECT_EQ(sum({QString::fromUtf16(r.text)}), r.sum);
    }
}

TEST_F(NumberSum, TheSumIsCentredOnTheOrigin)
{
    TKaberyouobj o = Make(KaberyouSuuti);
    o.input(Text(0));
    o.input(Text(5)); // no such string: 0
    o.HyouSakuZu(0, 0, {"2"});
    ASSERT_EQ(o.HyouData.size(), 1u);
    const Rdata& t = o.HyouData[0];
    EXPECT_EQ(o.HyouStrData, QStringList{"2.0000"});
    // The result refers to its own list, HyouStrData, not to the strings passed in.
    EXPECT_EQ(t.s, 0);
    // The middle of the text lies on the origin in both directions: its width is split evenly, and
    // it starts 1.5 below, half of 3 mm.
    EXPECT_DOUBLE_EQ((t.mx1 + t.mx2) / 2, 0);
    EXPECT_DOUBLE_EQ(t.my1, -1.5);
    EXPECT_EQ(t.glp, 3);
}

} // namespace length_tables_test

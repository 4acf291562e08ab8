// Spreadsheet text from the clipboard as a ruled table: rows and cells,
// numbers and strings, column widths, the lines each output choice draws,
// and a text placed by its anchor.

#include "commands/text/clipboard_table_layout.h"

#include "model/text_extent_length.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace clipboard_table_layout_test {

namespace {

// Gives all styles one size, so a measured width can't tell which style was read; a test that
// cares looks at the record's no. At width 30 a half-width character takes 1.5 mm, by the same
// measure that gives four characters at 40 a length of 8.
TRRmoziretu2 Styles()
{
    TRRmoziretu2 s{};
    for (Rmoziretu2& st : s) {
        st.Haba = 30;
        st.takasa = 40;
        st.Pitch = 0;
    }
    return s;
}

// The line and text layers differ, so a record put on the wrong one shows up. Fields not set here
// keep the struct's defaults, and the expected figures lean on two of them: rows 6 high and
// columns at least 15 wide.
ClipTableSettings Settings()
{
    ClipTableSettings s;
    s.Mozi_NO = 1; // style 2
    s.Sen_Lay = 4;
    s.Mozi_Lay = 5;
    return s;
}

// Splits the text and lays it out in one step. The layout's result is dropped here, so a test that
// needs its flags calls Hyou_Sakusei itself.
PlacingFigures Table(const QString& clip, const ClipTableSettings& s = Settings(),
                  const TRRmoziretu2& styles = Styles())
{
    PlacingFigures f;
    Hyou_Sakusei(ClipboardRows(clip), s, styles, f);
    return f;
}

std::vector<Rdata> Lines(const PlacingFigures& f)
{
    std::vector<Rdata> r;
    for (const Rdata& d : f.Copydata)
        if (d.ztyp == DrSen)
            r.push_back(d);
    return r;
}

struct Text {
    QString text;
    Rdata rec;
};
// A text record holds in s the index of its string in MyStrList, so the two are copied out as a
// pair; at() needs that index to lie inside the list.
std::vector<Text> Texts(const PlacingFigures& f)
{
    std::vector<Text> r;
    for (const Rdata& d : f.Copydata)
        if (d.ztyp == DrMozi)
            r.push_back({f.MyStrList.at(d.s), d});
    return r;
}

// The x of every vertical line, left to right.
std::vector<double> Verticals(const PlacingFigures& f)
{
    std::vector<double> xs;
    for (const Rdata& d : Lines(f))
        if (d.x1 == d.x2)
            xs.push_back(d.x1);
    // Drawing order is not left to right, or need not be, and the unit column test picks lines by
    // their position in this list.
    std::sort(xs.begin(), xs.end());
    return xs;
}

// The table starts at x 0, so its rightmost vertical stands at its width. That holds while the
// right outer line is drawn; a table without verticals gives 0.
double TableWidth(const PlacingFigures& f)
{
    const std::vector<double> xs = Verticals(f);
    return xs.empty() ? 0 : xs.back();
}

double L(const QString& t, const Rmoziretu2& st) { return TextExtentLength(t, st.Haba, st.Pitch); }

} // namespace

TEST(ClipboardRows, CarriageReturnsKeepEmptyRowsAndBareLineFeedsDropThem)
{
    // The split is at the line feed and empty pieces are dropped. With CR LF the blank middle row
    // still holds its carriage return, so it is not empty and stays.
    EXPECT_EQ(ClipboardRows(QStringLiteral("a\tb\r\n\r\nc\r\n")),
              (QStringList{"a\tb\r", "\r", "c\r"}));
    EXPECT_EQ(ClipboardRows(QStringLiteral("a\tb\n\nc\n")), (QStringList{"a\tb", "c"}));
    EXPECT_TRUE(ClipboardRows(QString()).isEmpty());

    // The CR LF table has an empty middle row (one empty cell): three rows.
    const PlacingFigures crlf = Table(QStringLiteral("a\r\n\r\nc\r\n"));
    const PlacingFigures lf = Table(QStringLiteral("a\n\nc\n"));
    // The table grows down from y 0 into negative values, so the smallest y is its bottom edge.
    // Both ends are looked at, as a line may be drawn either way.
    auto lowest = [](const PlacingFigures& f) {
        double y = 0;
        for (const Rdata& d : Lines(f))
            y = std::min({y, d.y1, d.y2});
        return y;
    };
    // Rows are 6 high: three end at -18, two at -12.
    EXPECT_DOUBLE_EQ(lowest(crlf), -18);
    EXPECT_DOUBLE_EQ(lowest(lf), -12);
    ASSERT_EQ(Texts(crlf).size(), 2u);
    EXPECT_EQ(Texts(crlf)[0].text, QStringLiteral("a")) << "the carriage return goes";
    // The third row spans -12 to -18 with its middle at -15. A text 4 high has its base 2 below
    // that, at -17, so adding 2 gives the middle back.
    EXPECT_DOUBLE_EQ(Texts(crlf)[1].rec.my1 + 2, -15) << "c stands in the third row";
}

TEST(ClipboardTable, NumbersKeepTheirTextAndAlignByTheNumberSetting)
{
    for (const char* cell : {"1,234", "１２３", "-12345678", "-100000000", " 7 "})
        EXPECT_TRUE(ClipCellIsNumber(QString::fromUtf8(cell))) << cell;
    // One letter, a second decimal point or no content at all makes a cell a string, even next to
    // digits.
    for (const char* cell : {"abc", "m2", "", "1.2.3", "１a"})
        EXPECT_FALSE(ClipCellIsNumber(QString::fromUtf8(cell))) << cell;

    // Strings to the left, numbers to the right: the widest of each kind
    // centred in the column, the others on its edge.
    ClipTableSettings s = Settings();
    s.Mkiten = 0;
    s.Skiten = 2;
    const TRRmoziretu2 styles = Styles();
    const Rmoziretu2& st = styles[2];
    const PlacingFigures f = Table(QStringLiteral("Name\n1,234\n１２３\n-12345678\nab\n"), s);
    const std::vector<Text> t = Texts(f);
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[1].text, QStringLiteral("1,234"));
    EXPECT_EQ(t[2].text, QStringLiteral("１２３"));
    // The nine characters of -12345678 take 13.5, and with the margins of 4 the column is 17.5
    // wide, above the least width of 15. Centred, that number ends at 15.5, where the shorter
    // numbers end too. Name takes 6 and starts at 5.75, and so does ab.
    const double colW = std::max(L(QStringLiteral("-12345678"), st) + 4, 15.0);
    const double numRight = colW - (colW - L(QStringLiteral("-12345678"), st)) / 2;
    const double strLeft = (colW - L(QStringLiteral("Name"), st)) / 2;
    for (int i : {1, 2, 3})
        EXPECT_NEAR(t[i].rec.mx2, numRight, 1e-12) << t[i].text.toStdString();
    for (int i : {0, 4})
        EXPECT_NEAR(t[i].rec.mx1, strLeft, 1e-12) << t[i].text.toStdString();
    for (const Text& x : t) {
        EXPECT_EQ(x.rec.no, 2);
        EXPECT_EQ(x.rec.col, 2);
        EXPECT_EQ(x.rec.lay, 5);
        EXPECT_EQ(x.rec.glp, 0);
    }
}

TEST(ClipboardTable, UnitColumnsLoseTheirLeftLineButNeverTheFirst)
{
    // The first row holds units in columns one, three and five. The first is there to show that a
    // unit heading does not open the table's left edge.
    const QString clip = QStringLiteral("m2\tA\tＭ\tB\t㎡\n1\t2\t3\t4\t5\n");
    ClipTableSettings s = Settings();
    const PlacingFigures with = Table(clip, s);
    s.M_KeiHan = false;
    const PlacingFigures without = Table(clip, s);
    EXPECT_EQ(Verticals(without).size(), 6u);
    const std::vector<double> kept = Verticals(with);
    ASSERT_EQ(kept.size(), 4u) << "the lines left of Ｍ and ㎡ are gone";
    EXPECT_EQ(kept.front(), 0) << "the first column keeps its outer line";
    const std::vector<double> all = Verticals(without);
    // Lines two and four are missing and the rest stand exactly where they did: the setting
    // removes lines and leaves the column widths alone.
    EXPECT_EQ(kept, (std::vector<double>{all[0], all[1], all[3], all[5]}));
}

TEST(ClipboardTable, LongCellsLeaveTheWidthsAloneButArePlaced)
{
    const TRRmoziretu2 styles = Styles();
    const QString clip = QStringLiteral("abcdefghijkl\nab\n");
    ClipTableSettings s = Settings();
    // Twelve characters are over the limit of 10, so only ab counts for the width: 3 and margins
    // of 4 make 7, and the least width of 15 wins.
    s.M_Maxl = QStringLiteral("10");
    const PlacingFigures f = Table(clip, s);
    EXPECT_DOUBLE_EQ(TableWidth(f), 15) << "the least width, not the 12 characters";
    EXPECT_EQ(Texts(f).size(), 2u);
    // With the limit off, the long cell counts again: 18 and 4 make 22.
    s.M_cyouHan = false;
    EXPECT_DOUBLE_EQ(TableWidth(Table(clip, s)), L(QStringLiteral("abcdefghijkl"), styles[2]) + 4);
    // A limit box that holds no number counts as 11.
    s.M_cyouHan = true;
    s.M_Maxl = QStringLiteral("x");
    EXPECT_DOUBLE_EQ(TableWidth(Table(clip, s)), 15);
    s.M_Maxl = QStringLiteral("13");
    EXPECT_DOUBLE_EQ(TableWidth(Table(clip, s)), L(QStringLiteral("abcdefghijkl"), styles[2]) + 4);
}

TEST(ClipboardTable, APitchOrWidthOfZeroBecomesSixAndTheBoxIsToSaySo)
{
    ClipTableSettings s = Settings();
    s.Mozi_kan = QStringLiteral("0");
    PlacingFigures f;
    // The result flags tell which box held a zero and has to be corrected on screen. Two rows at
    // the replacement pitch of 6 reach -12.
    const ClipTableResult r = Hyou_Sakusei({QStringLiteral("a"), QStringLiteral("b")}, s,
                                              Styles(), f);
    EXPECT_TRUE(r.Mozi_kan);
    EXPECT_FALSE(r.Mozi_pt);
    double lowest = 0;
    for (const Rdata& d : Lines(f))
        lowest = std::min(lowest, d.y2);
    EXPECT_DOUBLE_EQ(lowest, -12);

    s.Mozi_kan = QStringLiteral("zz"); // no number: 6 too, the box left alone
    s.Mozi_pt = QStringLiteral("0");
    PlacingFigures g;
    const ClipTableResult q = Hyou_Sakusei({QStringLiteral("a")}, s, Styles(), g);
    EXPECT_FALSE(q.Mozi_kan);
    EXPECT_TRUE(q.Mozi_pt);
    // The text and its margins take 5.5, less than the replacement width of 6, so the 6 is what
    // shows.
    EXPECT_DOUBLE_EQ(TableWidth(g), std::max(L(QStringLiteral("a"), Styles()[2]) + 4, 6.0));
}

TEST(ClipboardTable, SizesBeyondThePaperBuildNothing)
{
    ClipTableSettings s = Settings();
    // The second row's edge would already lie at 2e308, beyond the largest double, about 1.8e308.
    s.Mozi_kan = QStringLiteral("1e308");
    PlacingFigures f;
    // A string put in beforehand shows that a refused table leaves the caller's list as it was.
    f.MyStrList.push_back(QStringLiteral("kept"));
    const ClipTableResult r = Hyou_Sakusei(ClipboardRows(QStringLiteral("a\nb\nc\n")), s, Styles(), f);
    EXPECT_TRUE(r.tooLarge);
    EXPECT_TRUE(f.Copydata.empty());
    EXPECT_EQ(f.MyStrList, QStringList{"kept"});
}

TEST(ClipboardTable, EachOutputChoiceDrawsItsLines)
{
    // Three rows of three cells: 4 verticals and 4 horizontals in all.
    struct Case {
        int Senout;
        // The inner lines are one fewer than the rows or columns, so two each way here; the outer
        // frame counts four.
        size_t outer, horizontal, vertical;
    } const cases[] = {{0, 4, 2, 2}, {1, 4, 2, 0}, {2, 4, 0, 2}, {3, 4, 0, 0}, {4, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Senout);
        ClipTableSettings s = Settings();
        s.Senout = c.Senout;
        // Pen settings count from 0 and records from 1, so type 0 and colour 1 come out as 1 and
        // 2. Three different pairs let the loop below tell the kinds of line apart without looking
        // at their positions.
        s.GaiSen_typ = 0, s.GaiSen_col = 1;
        s.YokoSen_typ = 1, s.YokoSen_col = 2;
        s.TateSen_typ = 2, s.TateSen_col = 3;
        const PlacingFigures f = Table(QStringLiteral("a\tb\tc\n1\t2\t3\nx\ty\tz\n"), s);
        size_t outer = 0, horizontal = 0, vertical = 0;
        for (const Rdata& d : Lines(f)) {
            EXPECT_EQ(d.lay, 4);
            if (d.typ == 1 && d.col == 2)
                ++outer;
            else if (d.typ == 2 && d.col == 3)
                ++horizontal;
            else if (d.typ == 3 && d.col == 4)
                ++vertical;
            else
                ADD_FAILURE() << "a line of no pen of the table";
        }
        EXPECT_EQ(outer, c.outer);
        EXPECT_EQ(horizontal, c.horizontal);
        EXPECT_EQ(vertical, c.vertical);
        // The choice governs lines alone; the nine texts are placed even when nothing is ruled.
        EXPECT_EQ(Texts(f).size(), 9u);
    }
}

TEST(ClipboardTable, OneCellIsAsWideAsItsTextAndMarginsOrTheLeastWidth)
{
    // The two widths fall on either side of the least width: at 30 the text stays well under 15
    // with its margins, at 100 it passes it.
    for (uint16_t haba : {30, 100}) {
        SCOPED_TRACE(haba);
        TRRmoziretu2 styles = Styles();
        styles[2].Haba = haba;
        styles[2].Pitch = 5;
        const PlacingFigures f = Table(QStringLiteral("abc"), Settings(), styles);
        EXPECT_DOUBLE_EQ(TableWidth(f), std::max(L(QStringLiteral("abc"), styles[2]) + 4, 15.0));
        EXPECT_EQ(Lines(f).size(), 4u);
    }
    // Trailing tabs add no cell; tabs in a row leave empty ones.
    EXPECT_EQ(Verticals(Table(QStringLiteral("a\t\n"))).size(), 2u);
    EXPECT_EQ(Verticals(Table(QStringLiteral("a\t\tb\n"))).size(), 4u);
    EXPECT_TRUE(Table(QString()).Copydata.empty());
}

TEST(ClipboardText, AnchorsPlaceTheBaseAndEndPoints)
{
    Rmoziretu2 st;
    st.Haba = 40; // four characters: L = 8
    st.takasa = 30; // H = 3
    const QString text = QStringLiteral("abcd");
    // Anchors 0, 1 and 2 run along the text's bottom from left to right, 3 and 4 go up its right
    // side, 5 and 6 are top and middle of the centre, 7 and 8 top and middle of the left; 9 acts
    // as 0. Anchor 4 at (10, 20) moves the base back by 8 and down by 3, to (2, 17).
    struct Case {
        uint8_t anchor;
        // The lift goes across the text, not straight up: at 90 degrees 0.5 moves the base from x
        // 10 to 9.5, while centring moves it along y from 20 to 16.
        double angle, lift;
        double bx, by, ex, ey;
    } const cases[] = {
        {0, 0, 0, 10, 20, 18, 20},  {1, 0, 0, 6, 20, 14, 20},   {2, 0, 0, 2, 20, 10, 20},
        {3, 0, 0, 2, 18.5, 10, 18.5}, {4, 0, 0, 2, 17, 10, 17}, {5, 0, 0, 6, 17, 14, 17},
        {6, 0, 0, 6, 18.5, 14, 18.5}, {7, 0, 0, 10, 17, 18, 17}, {8, 0, 0, 10, 18.5, 18, 18.5},
        {9, 0, 0, 10, 20, 18, 20},  {1, 0, 0.5, 6, 20.5, 14, 20.5},
        {0, 90, 0, 10, 20, 10, 28}, {1, 90, 0.5, 9.5, 16, 9.5, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.anchor) << " at " << c.angle << " lift " << c.lift);
        Rdata r{};
        Mozi_KitenIchi(r, 10, 20, c.anchor, st, text, c.angle, c.lift);
        EXPECT_NEAR(r.mx1, c.bx, 1e-12);
        EXPECT_NEAR(r.my1, c.by, 1e-12);
        EXPECT_NEAR(r.mx2, c.ex, 1e-12);
        EXPECT_NEAR(r.my2, c.ey, 1e-12);
    }
}

} // namespace clipboard_table_layout_test

// Typed coordinates as figures for the placing: the outline with its vertex
// marks and centroid cross, and the area and centroid table of the
// coordinate method.

#include "commands/area/coordinate_outline.h"

#include "model/text_extent_length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace coordinate_outline_test {

namespace {

using Rows = std::vector<CoordinateRow>;

// The corners run anticlockwise with X across and Y up. The signed coordinate method gives this
// direction a negative area, so the table test expects -1.000000 for this square.
Rows Square()
{
    return {{"0", "0"}, {"1", "0"}, {"1", "1"}, {"0", "1"}};
}

// Baseline that a test copies and then changes in the one or two fields it is about. The line type
// (2) differs from the circle type (1), so a mix-up of the two shows. Both colours are 3, so a
// colour check cannot tell them apart.
CoordinateOutputSettings Settings()
{
    CoordinateOutputSettings s;
    s.mark = 0;
    s.radius = QStringLiteral("0.5");
    s.unit = 1; // millimetres
    s.scale = 1;
    s.SenPenTyp = 2;
    s.SenPencol = 3;
    s.EnPenTyp = 1;
    s.EnPencol = 3;
    // Index into the styles of TableStyles(). The table's texts are expected to carry this 4 in
    // both no and col.
    s.KMozi_No = 4;
    return s;
}

CoordinateFigures Outline(const Rows& rows, const CoordinateOutputSettings& s)
{
    CoordinateFigures out;
    QString bad;
    // An ASSERT would not compile here, because it returns void from a function that returns a
    // value. A refusal is therefore recorded as a failure with the offending text, and the caller
    // goes on with the figures as they stand.
    EXPECT_EQ(CoordinateOutlineFigures(rows, s, out, bad), CoordinateRefusal::None)
        << bad.toStdString();
    return out;
}

// The copies keep the order of Copydata. Tests rely on this when they index: among the lines, 0
// and 1 are the cross and the sides start at 2; among the marks, index 0 is P1.
std::vector<Rdata> OfKind(const CoordinateFigures& f, ZuDrawType kind)
{
    std::vector<Rdata> r;
    for (const Rdata& d : f.Copydata)
        if (d.ztyp == kind)
            r.push_back(d);
    return r;
}

// The centre of the cross (its first two lines).
std::pair<double, double> CrossCentre(const CoordinateFigures& f)
{
    // Depends on the horizontal arm being stored first and the vertical arm second. X is read from
    // the middle of the first and Y from the middle of the second. With fewer than two figures,
    // at() throws and the test fails.
    const Rdata& h = f.Copydata.at(0);
    const Rdata& v = f.Copydata.at(1);
    return {(h.x1 + h.x2) / 2, (v.y1 + v.y2) / 2};
}

Rmoziretu2 TableStyle()
{
    // Sizes are in tenths of a paper millimetre: takasa 30 is the height 3 that the table test
    // subtracts from the row pitch of 6.
    Rmoziretu2 st;
    st.Haba = 25;
    st.takasa = 30;
    st.Pitch = 2;
    return st;
}

// Style 4, the table's, among styles that would measure otherwise.
TRRmoziretu2 TableStyles()
{
    TRRmoziretu2 s{};
    for (Rmoziretu2& st : s)
        st.Haba = st.takasa = 70;
    s[4] = TableStyle();
    return s;
}

} // namespace

TEST(CoordinateOutline, TwoPointsGiveTheSideAndTheClosingSideAndAMarkAtBoth)
{
    const CoordinateFigures f = Outline({{"0", "0"}, {"3", "4"}}, Settings());
    const std::vector<Rdata> lines = OfKind(f, DrSen);
    // Two points are not collapsed into a single line: the closing side from P2 back to P1 lies on
    // top of P1-P2 and is counted as well.
    ASSERT_EQ(lines.size(), 4u); // the cross, P1-P2 and back
    EXPECT_EQ(lines[2].x1, 0);
    EXPECT_EQ(lines[2].y1, 0);
    EXPECT_EQ(lines[2].x2, 3);
    EXPECT_EQ(lines[2].y2, 4);
    EXPECT_EQ(lines[3].x1, 3);
    EXPECT_EQ(lines[3].y1, 4);
    EXPECT_EQ(lines[3].x2, 0);
    EXPECT_EQ(lines[3].y2, 0);
    for (const Rdata& l : lines) {
        EXPECT_EQ(l.typ, 2);
        EXPECT_EQ(l.col, 3);
        EXPECT_EQ(l.glp, 0);
        EXPECT_EQ(l.lay, 0);
    }
    const std::vector<Rdata> marks = OfKind(f, Dren);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[1].ex1, 3);
    EXPECT_EQ(marks[1].ey1, 4);
    EXPECT_EQ(marks[1].r, 0.5);
    EXPECT_EQ(marks[1].henpei, 1);
    // Equal start and end angles stand for a full turn, so the mark is a whole circle and not an
    // arc of zero length.
    EXPECT_EQ(marks[1].kaisikaku, 0);
    EXPECT_EQ(marks[1].syurokaku, 0);
    EXPECT_EQ(marks[1].typ, 1);
    EXPECT_EQ(marks[1].col, 3);
    EXPECT_TRUE(f.MyStrList.isEmpty());
}

TEST(CoordinateOutline, UnitAndScaleBringTheCoordinatesOntoThePaper)
{
    // Paper position is the offset from P1, times 1000 for metres or 1 for millimetres, divided by
    // the scale. At 1:100 in metres, an offset of 1 gives 1 * 1000 / 100 = 10. The 1e-8 row shows
    // that a scale close to 0 is also replaced by 1, as 1000 / 1e-8 would otherwise give 1e11.
    struct Case {
        uint8_t unit;
        double scale;
        double x, y; // where (1, 2) from P1 lies on the paper
    } const cases[] = {
        {0, 100, 10, 20},     // metres at 1:100
        {1, 100, 0.01, 0.02}, // millimetres at 1:100
        {0, 1, 1000, 2000},
        {1, 0, 1, 2},         // a scale of 0 divides by 1
        {0, 1e-8, 1000, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.unit) << " at " << c.scale);
        CoordinateOutputSettings s = Settings();
        s.unit = c.unit;
        s.scale = c.scale;
        // P1 is deliberately not at the origin. (5, 7) has to land on (0, 0) and (6, 9) on the
        // offset (1, 2), so figures drawn from the typed values without the shift would fail.
        const CoordinateFigures f = Outline({{"5", "7"}, {"6", "9"}}, s);
        const std::vector<Rdata> marks = OfKind(f, Dren);
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_EQ(marks[0].ex1, 0);
        EXPECT_EQ(marks[0].ey1, 0);
        EXPECT_DOUBLE_EQ(marks[1].ex1, c.x);
        EXPECT_DOUBLE_EQ(marks[1].ey1, c.y);
        EXPECT_EQ(marks[1].r, 0.5) << "the radius is paper millimetres";
        // An infinity from dividing by the scale of 0 could hide in a line while the marks still
        // look right, so the line ends of every figure are checked.
        for (const Rdata& d : f.Copydata)
            EXPECT_TRUE(std::isfinite(d.x1) && std::isfinite(d.y1) && std::isfinite(d.x2) &&
                        std::isfinite(d.y2));
    }
}

TEST(CoordinateOutline, TheCrossMarksTheCentroidWithArmsOfTwoTenthsOfAUnit)
{
    CoordinateOutputSettings s = Settings();
    s.unit = 0; // metres: the arms are 200 mm
    // The centroid (11, 21) lies (1, 1) from P1, which is 1000 mm each way. Arms of 0.2 m then
    // reach from 800 to 1200. The arms follow the unit, unlike the mark radius, which stays in
    // paper millimetres.
    const CoordinateFigures f = Outline({{"10", "20"}, {"12", "20"}, {"12", "22"}, {"10", "22"}}, s);
    const Rdata& h = f.Copydata.at(0);
    const Rdata& v = f.Copydata.at(1);
    EXPECT_DOUBLE_EQ(h.x1, 800);
    EXPECT_DOUBLE_EQ(h.x2, 1200);
    EXPECT_DOUBLE_EQ(h.y1, 1000);
    EXPECT_DOUBLE_EQ(h.y2, 1000);
    EXPECT_DOUBLE_EQ(v.x1, 1000);
    EXPECT_DOUBLE_EQ(v.y1, 800);
    EXPECT_DOUBLE_EQ(v.y2, 1200);
}

TEST(CoordinateOutline, ARowWithOnlyYEndsTheOutlineAndItsCentroid)
{
    // The fifth row has no X: the outline is the square, and so is the
    // polygon whose centroid the cross marks.
    Rows rows = Square();
    rows.push_back({"", "5"});
    rows.push_back({"7", "7"});
    rows.push_back({"", ""});
    rows.push_back({"9", "9"});
    const CoordinateFigures f = Outline(rows, Settings());
    // Two lines of the cross and four sides. Had (7, 7) joined the polygon after the gap, the side
    // and mark counts would grow and the centroid would leave (0.5, 0.5).
    EXPECT_EQ(OfKind(f, DrSen).size(), 2u + 4u);
    EXPECT_EQ(OfKind(f, Dren).size(), 4u);
    const auto [cx, cy] = CrossCentre(f);
    EXPECT_DOUBLE_EQ(cx, 0.5);
    EXPECT_DOUBLE_EQ(cy, 0.5);

    // The table lists that row (X taken as 0) and the next, up to the
    // first row with both cells empty.
    CoordinateFigures table;
    CoordinateAreaTable(rows, Settings(), TableStyles(), table);
    EXPECT_TRUE(table.MyStrList.contains(QStringLiteral("5")));
    EXPECT_TRUE(table.MyStrList.contains(QStringLiteral("6")));
    EXPECT_TRUE(table.MyStrList.contains(QStringLiteral("7.000000")));
    // A bare 7 would be the number of the seventh row, the one with both cells empty. The table
    // has to stop before it, although the row after it is filled again.
    EXPECT_FALSE(table.MyStrList.contains(QStringLiteral("7")));
    EXPECT_FALSE(table.MyStrList.contains(QStringLiteral("9.000000")));
}

TEST(CoordinateOutline, SwappedColumnsDrawXUpAndYAcross)
{
    CoordinateOutputSettings s = Settings();
    s.swapXY = true;
    s.mark = 1;
    const CoordinateFigures f = Outline({{"0", "0"}, {"3", "1"}}, s);
    const std::vector<Rdata> points = OfKind(f, DrTen);
    ASSERT_EQ(points.size(), 2u);
    // P2 was typed as X 3, Y 1. After the swap the typed Y runs across and the typed X runs up,
    // giving (1, 3).
    EXPECT_EQ(points[1].tx1, 1);
    EXPECT_EQ(points[1].ty1, 3);
    // Point marks take the line type SenPenTyp (2), where circle marks take EnPenTyp (1).
    EXPECT_EQ(points[1].typ, 2);
    EXPECT_EQ(points[1].col, 3);
}

TEST(CoordinateOutline, MarksByKindAndRadius)
{
    // Radius 0.00009 counts as zero and draws no circle, while -0.2 still draws three, so the sign
    // does not suppress a mark. The text "x" is accepted for kinds 1 and 2 because the radius is
    // read for circles only. The cross and the three sides stay whatever the mark.
    struct Case {
        uint8_t mark;
        const char* radius;
        size_t circles, points;
    } const cases[] = {
        {0, "0.3", 3, 0}, {0, "0.00009", 0, 0}, {0, "-0.2", 3, 0}, {1, "x", 0, 3}, {2, "x", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        CoordinateOutputSettings s = Settings();
        s.mark = c.mark;
        s.radius = QString::fromLatin1(c.radius);
        const CoordinateFigures f = Outline({{"0", "0"}, {"1", "0"}, {"0", "1"}}, s);
        EXPECT_EQ(OfKind(f, Dren).size(), c.circles);
        EXPECT_EQ(OfKind(f, DrTen).size(), c.points);
        EXPECT_EQ(OfKind(f, DrSen).size(), 2u + 3u);
    }
}

TEST(CoordinateOutline, ATextThatIsNoNumberStopsTheFigures)
{
    struct Case {
        Rows rows;
        const char* radius;
        const char* bad;
    } const cases[] = {
        {{{"0", "0"}, {"1", "x1"}}, "0.5", "x1"},
        {{{"0", "0"}, {"1,5", "1"}}, "0.5", "1,5"},
        {{{"0", "0"}, {"1", ""}}, "0.5", ""},
        {{{"0", "0"}, {"1", "1"}}, "r", "r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad);
        CoordinateOutputSettings s = Settings();
        s.radius = QString::fromLatin1(c.radius);
        CoordinateFigures f;
        // Preset to a text that no case expects, so a call that refuses without setting bad fails
        // the comparison below.
        QString bad = QStringLiteral("unset");
        EXPECT_EQ(CoordinateOutlineFigures(c.rows, s, f, bad), CoordinateRefusal::NotANumber);
        EXPECT_EQ(bad, QString::fromLatin1(c.bad));
        EXPECT_TRUE(f.Copydata.empty());
    }
    // Beyond the outline nothing is read.
    CoordinateFigures f;
    QString bad;
    EXPECT_EQ(CoordinateOutlineFigures({{"0", "0"}, {"1", "1"}, {"", "junk"}}, Settings(), f, bad),
              CoordinateRefusal::None);
    // Numbers beyond what the paper holds build nothing.
    CoordinateOutputSettings metres = Settings();
    metres.unit = 0;
    // In metres, 1e306 becomes 1e309 mm, above the largest double of about 1.8e308. The figures f
    // still hold the outline of the successful call before, so the empty check also shows that a
    // refusal clears old output.
    EXPECT_EQ(CoordinateOutlineFigures({{"0", "0"}, {"1e306", "1"}}, metres, f, bad),
              CoordinateRefusal::TooLarge);
    EXPECT_TRUE(f.Copydata.empty());
}

// The texts of the table by their strings.
struct TableText {
    QString text;
    double x, y;
};
std::vector<TableText> Texts(const CoordinateFigures& f)
{
    std::vector<TableText> r;
    // For a text figure, s is the index into MyStrList, and mx1, my1 is its start at the bottom
    // left.
    for (const Rdata& d : f.Copydata)
        if (d.ztyp == DrMozi)
            r.push_back({f.MyStrList.at(d.s), d.mx1, d.my1});
    return r;
}

// Measures the part before the decimal point in the table's own style and adds it to the start of
// the text. A whole number has no point, so its right end is compared. Returns the first match, or
// nullptr, and the pointer is valid only as long as the vector passed in.
const TableText* At(const std::vector<TableText>& texts, double y, double ref,
                    const Rmoziretu2& st)
{
    // The text whose decimal point (or right end) stands on `ref`.
    for (const TableText& t : texts) {
        // An exact comparison is enough because the row heights are small whole multiples of -6.
        // The horizontal position is a sum of measured widths and gets a tolerance.
        if (t.y != y)
            continue;
        const qsizetype point = t.text.indexOf(u'.');
        const QString before = point < 0 ? t.text : t.text.left(point);
        if (std::fabs(t.x + TextExtentLength(before, st.Haba, st.Pitch) - ref) < 1e-9)
            return &t;
    }
    return nullptr;
}

TEST(CoordinateAreaTable, UnitSquareAndLShapeByTheCoordinateMethod)
{
    // The signs cancel in the centroid: for the L, Xc = Gy/A = -2.5 / -3 = 0.833333. Area and
    // moments are therefore expected negative, the centroid positive.
    struct Case {
        const char* name;
        Rows rows;
        const char* area;
        const char* gy;
        const char* gx;
        const char* xc;
        const char* yc;
    } const cases[] = {
        {"square", Square(), "-1.000000", "-0.500000", "-0.500000", "0.500000", "0.500000"},
        {"L",
         {{"0", "0"}, {"2", "0"}, {"2", "1"}, {"1", "1"}, {"1", "2"}, {"0", "2"}},
         "-3.000000",
         "-2.500000",
         "-2.500000",
         "0.833333",
         "0.833333"},
    };
    const Rmoziretu2 st = TableStyle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoordinateFigures f;
        CoordinateAreaTable(c.rows, Settings(), TableStyles(), f);
        const std::vector<TableText> texts = Texts(f);
        const int n = static_cast<int>(c.rows.size());
        for (const Rdata& d : f.Copydata)
            if (d.ztyp == DrMozi) {
                EXPECT_EQ(d.no, 4);
                EXPECT_EQ(d.col, 4);
                EXPECT_EQ(d.kakudo, 0);
                // Its bottom left on the point: the end follows the style.
                EXPECT_NEAR(d.mx2 - d.mx1, TextExtentLength(f.MyStrList.at(d.s), st.Haba, st.Pitch),
                            1e-9);
                EXPECT_EQ(d.my1, d.my2);
            }

        // The header.
        ASSERT_GE(texts.size(), 6u);
        EXPECT_EQ(texts[0].text, QStringLiteral("番号"));
        EXPECT_EQ(texts[0].x, 2);
        EXPECT_EQ(texts[3].text, QStringLiteral("面積A(m^u2)"));
        EXPECT_EQ(texts[3].x, 70);
        EXPECT_EQ(texts[5].text, QStringLiteral("Gx(m^u3)"));

        // Row 2: its number, the offset from P1 and the side's terms.
        const TableText* no = At(texts, -12, 6.5, st);
        ASSERT_TRUE(no);
        EXPECT_EQ(no->text, QStringLiteral("2"));
        const TableText* x2 = At(texts, -12, 23, st);
        ASSERT_TRUE(x2);
        // P1 is (0, 0) in both shapes, so the offset equals the typed X with six decimals added.
        EXPECT_EQ(x2->text, QStringLiteral("%1.000000").arg(c.rows[1].x));
        ASSERT_TRUE(At(texts, -12, 49, st));
        EXPECT_EQ(At(texts, -12, 75, st)->text, QStringLiteral("0.000000"));

        // Totals and the centroid.
        const double total = -6.0 * (n + 1), centroid = -6.0 * (n + 2);
        ASSERT_TRUE(At(texts, total, 75, st));
        EXPECT_EQ(At(texts, total, 75, st)->text, QString::fromLatin1(c.area));
        EXPECT_EQ(At(texts, total, 101, st)->text, QString::fromLatin1(c.gy));
        EXPECT_EQ(At(texts, total, 127, st)->text, QString::fromLatin1(c.gx));
        ASSERT_TRUE(At(texts, centroid, 101, st));
        EXPECT_EQ(At(texts, centroid, 101, st)->text, QString::fromLatin1(c.xc));
        EXPECT_EQ(At(texts, centroid, 127, st)->text, QString::fromLatin1(c.yc));
        bool labels = false;
        for (const TableText& t : texts)
            labels |= t.text == QStringLiteral("図  芯 (m) [Xc=Gy/A  Yc=Gx/A]") && t.x == 18 &&
                      t.y == centroid;
        EXPECT_TRUE(labels);

        // Rules: h = 6 - 3 = 3; every row's lower edge, and the columns down
        // to where their labels begin.
        const double h = 3;
        std::vector<double> rules;
        std::vector<std::pair<double, double>> columns; // x, bottom
        for (const Rdata& d : f.Copydata) {
            if (d.ztyp != DrSen)
                continue;
            EXPECT_EQ(d.typ, 2);
            EXPECT_EQ(d.col, 3);
            if (d.y1 == d.y2) {
                EXPECT_EQ(d.x1, 0);
                EXPECT_EQ(d.x2, 142);
                rules.push_back(d.y1);
            } else {
                EXPECT_EQ(d.y1, 6 - h / 2);
                columns.push_back({d.x1, d.y2});
            }
        }
        // One rule above the header, then one below the header, each of the n rows, the totals and
        // the centroid: n + 4, so 8 for the square.
        ASSERT_EQ(rules.size(), size_t(n + 4));
        EXPECT_EQ(rules.front(), 6 - h / 2);
        EXPECT_EQ(rules.back(), centroid - h / 2);
        // The comparison includes the order in which the columns are drawn. The lines at 12 and 38
        // stop under the last point row and the one at 64 under the totals, which leaves room for
        // the labels that run across those columns. For the square the three depths are -25.5,
        // -31.5 and -37.5.
        const std::vector<std::pair<double, double>> expected{
            {0, centroid - h / 2}, {90, centroid - h / 2}, {116, centroid - h / 2},
            {142, centroid - h / 2}, {64, total - h / 2}, {12, -6.0 * n - h / 2},
            {38, -6.0 * n - h / 2}};
        EXPECT_EQ(columns, expected);
    }
}

TEST(CoordinateAreaTable, NumbersAlignOnTheirDecimalPoints)
{
    const Rmoziretu2 st = TableStyle();
    CoordinateFigures f;
    CoordinateAreaTable({{"0", "0"}, {"-1234.5", "7"}, {"0", "100"}}, Settings(), TableStyles(), f);
    const std::vector<TableText> texts = Texts(f);
    int numbers = 0;
    for (const TableText& t : texts) {
        if (t.y >= 0 || t.x == 18)
            continue; // the header and the labels
        ++numbers;
        bool aligned = false;
        // These are the reference positions of the six columns, with the last five spaced 26 apart
        // like their rules. Comparing the address with t makes sure that this very text was found,
        // not another in the same row.
        for (double ref : {6.5, 23.0, 49.0, 75.0, 101.0, 127.0})
            aligned |= At(texts, t.y, ref, st) == &t;
        EXPECT_TRUE(aligned) << t.text.toStdString();
    }
    // Six numbers in each of the three rows (number, X, Y and three terms), three totals and two
    // centroid coordinates, 23 in all. The count keeps the loop from passing when texts are
    // missing.
    EXPECT_EQ(numbers, 3 * 6 + 3 + 2);
    ASSERT_TRUE(At(texts, -12, 23, st));
    EXPECT_EQ(At(texts, -12, 23, st)->text, QStringLiteral("-1234.500000"));
    ASSERT_TRUE(At(texts, -18, 49, st));
    EXPECT_EQ(At(texts, -18, 49, st)->text, QStringLiteral("100.000000"));
}

} // namespace coordinate_outline_test

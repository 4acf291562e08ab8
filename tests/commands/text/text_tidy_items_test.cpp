// The text tidy's working list on its own: the width rule, the reading of a
// per-text size suffix, the end point after a string changed, and the
// reading orders the operations sort the items into.

#include "commands/text/text_tidy_items.h"

#include "commands/text/text_tidy_bands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace text_tidy_items_test {

namespace {

// Style 0 measures with width 25, height 25 and pitch 5 (tenths of a mm).
TStrSeiriobj MakeTidy()
{
    std::array<Rmoziretu2, TextStyleCount> styles{};
    styles[0].Haba = 25;
    styles[0].takasa = 25;
    styles[0].Pitch = 5;
    return TStrSeiriobj(0, 0, 1.0, styles, 0);
}

Rmoziko ItemAt(const char* name, double x, double y)
{
    Rmoziko m;
    m.mx1 = x;
    m.my1 = y;
    m.str = QString::fromUtf8(name);
    return m;
}

QStringList NamesOf(const std::vector<Rmoziko>& items)
{
    QStringList names;
    for (const Rmoziko& m : items)
        names << m.str;
    return names;
}

// The tidy's selection sort as it was written first: for each place a scan
// of every item after it. The order every sort of the tidy keeps.
void ScanEachPlace(std::vector<Rmoziko>& items, const std::function<double(const Rmoziko&)>& key,
                   bool largestFirst, bool lastToo)
{
    const size_t n = items.size();
    const size_t end = lastToo ? n : (n == 0 ? 0 : n - 1);
    for (size_t i = 0; i < end; ++i) {
        size_t best = i;
        double bestKey = key(items[i]);
        for (size_t j = i + 1; j < n; ++j) {
            const double k = key(items[j]);
            if (largestFirst ? k > bestKey : k < bestKey) {
                best = j;
                bestKey = k;
            }
        }
        if (best != i)
            std::swap(items[i], items[best]);
    }
}

} // namespace

TEST(TextTidyWidth, FullAndHalfWidthStepsWithPitchBetween)
{
    struct Case {
        const char* text;
        double width;
    };
    const Case cases[] = {
        {"", 0.0},
        {"ab", 2.75},              // 1.25 + 0.25 + 1.25
        {"あい", 5.5},             // 2.5 + 0.5 + 2.5
        {"\xF0\xA0\xAE\xB7", 2.5}, // one character outside the basic plane: full width
        {"a\xF0\xA0\xAE\xB7", 4.0},
        {"\xF0\xA0\xAE\xB7" "a", 4.25},
        {"\xF0\xA0\xAE\xB7\xF0\xA0\xAE\xB7", 5.5},
        {"ab##1/2", 7 * 1.25 + 6 * 0.25}, // a suffix measures as text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(TidyWidth(QString::fromUtf8(c.text), 25, 5), c.width, 1e-12);
    }
}

TEST(TextTidySuffix, ReadsOnlyWhatTheSuffixGives)
{
    struct Case {
        const char* text;
        bool read;
        const char* shown;
        double w, h, aki;
        int futosa, italic, font;
    };
    const Case cases[] = {
        // Seven characters are never read for a suffix.
        {"ab##1/2", false, "ab##1/2", 0, 0, 0, 0, 0, 0},
        {"##30/30/5/1/1/1", false, "##30/30/5/1/1/1", 0, 0, 0, 0, 0, 0},
        // A suffix of zeros gives nothing, but the shown part is cut.
        {"a##0/0/0/0/0/0", false, "a", 0, 0, 0, 0, 0, 0},
        {"abc##30/40/5/2/1/3", true, "abc", 30, 40, 5, 2, 1, 3},
        {"abc##12.5/ 40 /", true, "abc", 12.5, 40, 0, 0, 0, 0},
        {"abcd##/40", true, "abcd", 0, 40, 0, 0, 0, 0},
        {"abcd##-3/x/5", true, "abcd", 0, 0, 5, 0, 0, 0},
        // Out of byte range: held at the nearer end, the text kept.
        {"abc##0/0/0/300/1/999", true, "abc", 0, 0, 0, 255, 1, 255},
        {"abcd##0/0/0/-5", false, "abcd", 0, 0, 0, 0, 0, 0},
    };
    TStrSeiriobj tidy = MakeTidy();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tidy.Kobetu_Yomi(QString::fromUtf8(c.text)), c.read);
        EXPECT_EQ(tidy.HenMozi, QString::fromUtf8(c.shown));
        EXPECT_EQ(tidy.Moziw, c.w);
        EXPECT_EQ(tidy.Mozih, c.h);
        EXPECT_EQ(tidy.MoziAki, c.aki);
        EXPECT_EQ(tidy.Mfutosa, c.futosa);
        EXPECT_EQ(tidy.Mitalic, c.italic);
        EXPECT_EQ(tidy.Mfont, c.font);
    }
}

TEST(TextTidyEndPoint, MeasuresTheShownPartWithTheSuffixSizes)
{
    struct Case {
        const char* text;
        uint8_t y_t;
        double width;
    };
    const Case cases[] = {
        {"abcd", 0, 4 * 1.25 + 3 * 0.25},
        {"abcd##30/30/5", 0, 4 * 1.5 + 3 * 0.25},
        // Read after the one above: only the height is given, so width and
        // pitch come from the style again.
        {"abcd##0/40", 0, 4 * 1.25 + 3 * 0.25},
        {"abcd##0/40", YtVertical, 4 * 2.0 + 3 * 0.25},
        // No value: the whole string is measured, suffix and all.
        {"a##0/0/0/0/0/0", 0, 14 * 1.25 + 13 * 0.25},
        // Sizes are cut to whole tenths.
        {"abcd##30.9//5.9", 0, 4 * 1.5 + 3 * 0.25},
    };
    TStrSeiriobj tidy = MakeTidy();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double x1 = 2, y1 = 3, x2 = 50, y2 = 3;
        tidy.Syuten_Saikeisan(x1, y1, x2, y2, QString::fromUtf8(c.text), 0, c.y_t);
        EXPECT_EQ(x1, 2);
        EXPECT_EQ(y1, 3);
        EXPECT_NEAR(x2, 2 + c.width, 1e-12);
        EXPECT_EQ(y2, 3);
    }
}

TEST(TextTidyEndPoint, FollowsTheOldBaseLineNotTheAngle)
{
    TStrSeiriobj tidy = MakeTidy();
    // Old base line 3-4-5: the new end lies along it, at the new width.
    double x1 = 10, y1 = 10, x2 = 13, y2 = 14;
    tidy.Syuten_Saikeisan(x1, y1, x2, y2, QStringLiteral("ab"), 0, 0);
    EXPECT_NEAR(x2, 10 + 2.75 * 0.6, 1e-12);
    EXPECT_NEAR(y2, 10 + 2.75 * 0.8, 1e-12);

    // Pointing down-left: the direction is folded into [0, 360).
    x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    tidy.Syuten_Saikeisan(x1, y1, x2, y2, QStringLiteral("ab"), 0, 0);
    EXPECT_NEAR(x2, -2.75 / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(y2, -2.75 / std::sqrt(2.0), 1e-12);

    // Coinciding points measure along 0 degrees: the end to the right.
    x1 = 4, y1 = -7, x2 = 4, y2 = -7;
    tidy.Syuten_Saikeisan(x1, y1, x2, y2, QStringLiteral("あい"), 0, 0);
    EXPECT_EQ(x1, 4);
    EXPECT_EQ(y1, -7);
    EXPECT_EQ(x2, 4 + 5.5);
    EXPECT_EQ(y2, -7);
}

TEST(TextTidyItems, AddTakesTextFiguresOnly)
{
    TStrSeiriobj tidy = MakeTidy();
    Rdata text{};
    text.ztyp = DrMozi;
    text.mx1 = 1;
    text.my1 = 2;
    text.mx2 = 3;
    text.my2 = 4;
    text.kakudo = 30;
    text.no = 7;
    text.col = 3;
    text.lay = 5;
    text.glp = 2;
    text.y_t = YtVertical;
    Rdata line{};
    line.ztyp = DrSen;
    tidy.Add(line, QStringLiteral("x"));
    tidy.Add(text, QStringLiteral("abc"));
    ASSERT_EQ(tidy.KekaData.size(), 1u);
    const Rmoziko& m = tidy.KekaData[0];
    EXPECT_EQ(m.str, QStringLiteral("abc"));
    EXPECT_EQ(m.mx1, 1);
    EXPECT_EQ(m.my2, 4);
    EXPECT_EQ(m.kakudo, 30);
    EXPECT_EQ(m.No, 7);
    EXPECT_EQ(m.col, 3);
    EXPECT_EQ(m.lay, 5);
    EXPECT_EQ(m.glp, 2);
    EXPECT_EQ(m.y_t, YtVertical);
}

// The five orders the operations read the items in. Equal keys keep their
// list order where the first of them is the one that moves into place.
TEST(TextTidyOrders, EachOperationsKeyWithTiesInListOrder)
{
    using Key = std::function<double(const Rmoziko&)>;
    struct Case {
        const char* use;
        Key key; // empty: the order of the batch edit and the calculation
        bool largestFirst;
        bool lastToo;
        std::vector<Rmoziko> items;
        QStringList expected;
    };
    const Key absY = [](const Rmoziko& m) { return std::fabs(m.my1); };
    const Key absX = [](const Rmoziko& m) { return std::fabs(m.mx1); };
    const Key y = [](const Rmoziko& m) { return m.my1; };
    const std::vector<Rmoziko> rows = {ItemAt("a", 0, 10), ItemAt("b", 0, -30),
                                       ItemAt("c", 0, 30), ItemAt("d", 0, 20)};
    const Case cases[] = {
        {"alignment of rows", absY, true, false, rows, {"b", "c", "d", "a"}},
        {"alignment of columns",
         absX,
         false,
         false,
         {ItemAt("a", 30, 0), ItemAt("b", -10, 0), ItemAt("c", 10, 0), ItemAt("d", 20, 0)},
         {"b", "c", "d", "a"}},
        {"batch edit and calculation",
         {},
         true,
         true,
         {ItemAt("a", 0, 100), ItemAt("b", 0, -20000), ItemAt("c", 0, 50),
          ItemAt("d", 0, 100)},
         {"b", "a", "d", "c"}},
        {"table column", absY, true, false, rows, {"b", "c", "d", "a"}},
        {"text collection", y, true, false, rows, {"c", "d", "a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.use);
        TStrSeiriobj tidy = MakeTidy();
        tidy.KekaData = c.items;
        if (c.key)
            TidySelectionSort(tidy.KekaData, c.key, c.largestFirst, c.lastToo);
        else
            tidy.OrderForSheet();
        EXPECT_EQ(NamesOf(tidy.KekaData), c.expected);
    }
}

// The order of the sheet over 3 000 texts with many equal heights, worked
// by hand, and the scan's.
TEST(TextTidyOrders, ManyEqualHeightsReadInTheOrderWorkedByHand)
{
    const tidy_bands::Bands bands = tidy_bands::HandWorkedBands();
    ASSERT_EQ(bands.list.size(), 3000u);
    TStrSeiriobj tidy = MakeTidy();
    for (const tidy_bands::BandText& t : bands.list)
        tidy.KekaData.push_back(ItemAt(t.name.toUtf8().constData(), t.x, t.y));
    std::vector<Rmoziko> scanned = tidy.KekaData;
    tidy.OrderForSheet();
    EXPECT_EQ(NamesOf(tidy.KekaData), bands.sheetOrder);

    ScanEachPlace(scanned, [](const Rmoziko& m) { return std::fabs(m.my1 + 9000); }, true, true);
    EXPECT_EQ(NamesOf(scanned), bands.sheetOrder);
}

// Every sort of the tidy gives the scan's order, item for item: lists with
// few keys (many ties) and with many, largest or smallest first, the last
// place scanned or not, keys that compare with nothing (NaN) among them.
TEST(TextTidyOrders, TheSortGivesTheScansOrder)
{
    std::mt19937 random(171);
    const auto key = [](const Rmoziko& m) { return m.my1; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int round = 0; round < 240; ++round) {
        const int n = round < 200 ? 1 + int(random() % 40) : 500 + int(random() % 2500);
        const int distinct = 1 + int(random() % (round % 3 == 0 ? 3 : 200));
        const bool largestFirst = round % 2 == 0, lastToo = round % 4 < 2;
        const bool withNan = round % 5 == 0;
        std::vector<Rmoziko> items;
        for (int i = 0; i < n; ++i) {
            const double y = withNan && random() % 7 == 0 ? nan : double(random() % distinct) - 50;
            items.push_back(ItemAt(QByteArray::number(i).constData(), 0, y));
        }
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << n << " items, "
                                        << distinct << " keys");
        std::vector<Rmoziko> sorted = items, scanned = items;
        TidySelectionSort(sorted, key, largestFirst, lastToo);
        ScanEachPlace(scanned, key, largestFirst, lastToo);
        ASSERT_EQ(NamesOf(sorted), NamesOf(scanned));
    }
}

} // namespace text_tidy_items_test

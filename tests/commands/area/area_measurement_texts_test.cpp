// What a measurement shows and copies: the panel's result texts by kind,
// unit, decimals and rounding; the coordinate text of a point by origin;
// the coordinate, distance and numbered lists.

#include "commands/area/measurement_texts.h"

#include "model/command_params.h"
#include "model/store_fixtures.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace area_measurement_texts_test {

using Pts = std::vector<std::pair<double, double>>;

// The results are built up as the points go in, so the object is complete when returned. With the
// default scale of 1 the coordinates are real millimetres.
TSokuteiMenobj Measured(const Pts& pts, double scale = 1)
{
    TSokuteiMenobj m;
    for (const auto& [x, y] : pts)
        m.Add(x, y, scale);
    return m;
}

// The slots of unit and code stand for length, area, and centroid or coordinates, in that order.
// Units 0, 1 and 2 are m, cm and mm. In the rows below a code gives 5 minus its value in decimals,
// so 3 means two and 5 means none. Rounding 0 truncates, 1 rounds up and 2 rounds to nearest.
struct Settings {
    uint8_t kind;
    std::array<uint8_t, 3> unit;
    std::array<uint8_t, 3> code;
    uint8_t rounding;
};

// Only the four fields of Settings are filled; a test that depends on the origin sets Skiten_typ,
// and Skiten_za where needed, on the result.
RkoteiSun Sun(const Settings& s)
{
    RkoteiSun sp;
    sp.SokuteiType = s.kind;
    sp.TaniStyle = s.unit;
    sp.Tanikazu = s.code;
    sp.TaniMarume = s.rounding;
    return sp;
}

struct TextRow {
    const char* what;
    Pts pts;
    Settings settings;
    // The first text carries the units. The second drops the unit of a lone length or area, but is
    // the same as the first for centroid and coordinates.
    const char* moziRetu;
    const char* moziRetu_a;
};

TEST(MeasurementTexts, ResultTextsByKindUnitDecimalsAndRounding)
{
    // A rectangle whose centroid lies 1500 mm right of and 250 mm below
    // its first point.
    const Pts box = {{0, 0}, {3000, 0}, {3000, -500}, {0, -500}};
    // 1234.5 mm is 123.45 cm, which truncates to 123.4 and rounds up to 123.5. In the 290 mm row,
    // 0.29 * 100 falls just under 29 in doubles, so a bare truncation would show 0.28. 2275 mm is
    // 2.275 m, halfway between two values, and goes to 2.28. The triangle of 10 by 10 mm covers 50
    // mm2, which is 0.5 cm2.
    const TextRow rows[] = {
        {"1234.5 mm in cm, one decimal, truncated", {{0, 0}, {1234.5, 0}}, {0, {1, 0, 0}, {4, 0, 0}, 0},
         "123.4 cm", "123.4"},
        {"the same rounded up", {{0, 0}, {1234.5, 0}}, {0, {1, 0, 0}, {4, 0, 0}, 1}, "123.5 cm", "123.5"},
        {"290 mm in m, two decimals, truncated: 0.29 is held below", {{0, 0}, {290, 0}},
         {0, {0, 0, 0}, {3, 0, 0}, 0}, "0.29 m", "0.29"},
        {"2275 mm rounded to nearest", {{0, 0}, {2275, 0}}, {0, {0, 0, 0}, {3, 0, 0}, 2}, "2.28 m", "2.28"},
        {"length in mm with no decimals", {{0, 0}, {3, 4}}, {0, {2, 0, 0}, {5, 0, 0}, 0}, "5 mm", "5"},
        {"clockwise area in m2", {{0, 0}, {0, 1000}, {2500, 1000}, {2500, 0}},
         {1, {0, 0, 0}, {0, 3, 0}, 0}, "2.50m^u2", "2.50"},
        {"counter-clockwise reads the same", {{0, 0}, {2500, 0}, {2500, 1000}, {0, 1000}},
         {1, {0, 0, 0}, {0, 3, 0}, 1}, "2.50m^u2", "2.50"},
        {"area in cm2", {{0, 0}, {10, 0}, {10, 10}}, {1, {0, 1, 0}, {0, 4, 0}, 0}, "0.5cm^u2", "0.5"},
        {"area in mm2", {{0, 0}, {10, 0}, {10, 10}}, {1, {0, 2, 0}, {0, 5, 0}, 0}, "50mm^u2", "50"},
        {"centroid in m, truncated", box, {2, {0, 0, 0}, {0, 0, 2}, 0}, "Xc:1.500m Yc:-0.250m",
         "Xc:1.500m Yc:-0.250m"},
        {"centroid rounded up keeps an exact negative", box, {2, {0, 0, 0}, {0, 0, 2}, 1},
         "Xc:1.500m Yc:-0.250m", "Xc:1.500m Yc:-0.250m"},
        {"centroid in cm, no decimals", box, {2, {0, 0, 1}, {0, 0, 5}, 0}, "Xc:150cm Yc:-25cm",
         "Xc:150cm Yc:-25cm"},
        {"two points have no centroid", {{0, 0}, {10, 0}}, {2, {0, 0, 0}, {0, 0, 2}, 0}, "", ""},
        {"coordinates of the last point in mm", {{0, 0}, {700, 900}, {1500, -250}},
         {3, {0, 0, 2}, {0, 0, 5}, 0}, "1500 ,-250", "1500 ,-250"},
        {"coordinates with five decimals", {{0, 0}, {1500, -250}}, {3, {0, 0, 0}, {0, 0, 0}, 0},
         "1.50000 ,-0.25000", "1.50000 ,-0.25000"},
        {"a coordinates code beyond the settings gives no text", {{0, 0}, {1500, -250}},
         {3, {0, 0, 0}, {0, 0, 6}, 0}, "", ""},
        {"a length code beyond the settings gives no decimals", {{0, 0}, {1500, 0}},
         {0, {0, 0, 0}, {9, 0, 0}, 0}, "1 m", "1"},
    };
    for (const TextRow& r : rows) {
        SCOPED_TRACE(r.what);
        const TSokuteiMenobj m = Measured(r.pts);
        // Both texts start with old content, so the rows that expect empty strings show that it
        // was cleared.
        QString a = QStringLiteral("old"), b = QStringLiteral("old");
        SokuteiResultTexts(m, Sun(r.settings), a, b);
        EXPECT_EQ(a, QString::fromUtf8(r.moziRetu));
        EXPECT_EQ(b, QString::fromUtf8(r.moziRetu_a));
    }
}

TEST(MeasurementTexts, LengthAndAreaTogetherStandApartAndKeepOtherKindsTexts)
{
    TSokuteiMenobj m = Measured({{0, 0}, {1500, 0}, {1500, 1000}});
    // The picked outline is 2500 mm long. The setters replace length and area with round figures:
    // 1500 mm is 1.5 m or 150 cm, and 2000000 mm2 is 2 m2 or 20000 cm2. The negative area must
    // appear without its sign.
    m.setNagasa(1500);
    m.setMenSeki(-2000000);
    struct Case {
        uint8_t kind;
        std::array<uint8_t, 3> unit;
        std::array<uint8_t, 3> code;
        const char* moziRetu;
        const char* moziRetu_a;
    } const cases[] = {
        {4, {0, 0, 0}, {3, 3, 0}, "1.50 m 2.00m^u2", "1.50 m 2.00"},
        {5, {0, 0, 0}, {3, 3, 0}, "1.50 m 2.00m^u2", "1.50 m 2.00"},
        {4, {2, 2, 2}, {2, 2, 0}, "1500.000 mm 2000000.000mm^u2", "1500.000 mm 2000000.000"},
        {5, {1, 1, 0}, {5, 5, 0}, "150 cm 20000cm^u2", "150 cm 20000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moziRetu);
        QString a, b;
        SokuteiResultTexts(m, Sun({c.kind, c.unit, c.code, 0}), a, b);
        EXPECT_EQ(a, QString::fromUtf8(c.moziRetu));
        EXPECT_EQ(b, QString::fromUtf8(c.moziRetu_a));
    }
    // A kind outside the six leaves what the texts held.
    QString a = QStringLiteral("kept"), b = QStringLiteral("kept_a");
    // Kind 6 must return before touching either text, unlike a centroid that does not exist, which
    // empties both.
    SokuteiResultTexts(m, Sun({6, {0, 0, 0}, {3, 3, 0}, 0}), a, b);
    EXPECT_EQ(a, QStringLiteral("kept"));
    EXPECT_EQ(b, QStringLiteral("kept_a"));
}

TEST(MeasurementTexts, PointTextsByOrigin)
{
    const TSokuteiMenobj m = Measured({{10, 20}, {12.5, 19}}, 100);
    const QString fmt = SokuteiZahyoFormat(2);
    EXPECT_EQ(fmt, QStringLiteral("%.3f, %.3f"));
    EXPECT_EQ(SokuteiZahyoFormat(0), QStringLiteral("%.5f, %.5f"));
    EXPECT_EQ(SokuteiZahyoFormat(5), QStringLiteral("%.0f, %.0f"));
    // A code beyond the known ones falls back to five decimals here, whereas SokuteiResultTexts
    // gives no coordinates text for such a code.
    EXPECT_EQ(SokuteiZahyoFormat(7), QStringLiteral("%.5f, %.5f"));
    // In metres at scale 100: q = 100 * 0.001.
    const double q = 100 * SokuteiUnitFactor(0);
    // This origin is already in the unit of the output and is not multiplied by q.
    const Tpointdbl origin{0.5, 1.5};
    EXPECT_EQ(SokuteiZahyo_Mozi(m, 0, fmt, q, origin, 0), QStringLiteral("0.000, 0.000"));
    // Origin 0 counts from the first point: 2.5 * 0.1 = 0.250 and -1 * 0.1 = -0.100.
    EXPECT_EQ(SokuteiZahyo_Mozi(m, 1, fmt, q, origin, 0), QStringLiteral("0.250, -0.100"));
    EXPECT_EQ(SokuteiZahyo_Mozi(m, 1, fmt, q, origin, 1), QStringLiteral("1.250, 1.900"));
    // Origin 2 subtracts the given point: 1.25 - 0.5 = 0.750 and 1.9 - 1.5 = 0.400.
    EXPECT_EQ(SokuteiZahyo_Mozi(m, 1, fmt, q, origin, 2), QStringLiteral("0.750, 0.400"));
    EXPECT_EQ(SokuteiZahyo_Mozi(m, 2, fmt, q, origin, 0), QString()) << "no such point";
}

TEST(MeasurementTexts, CoordinateAndDistanceLists)
{
    RkoteiSun sp = Sun({0, {0, 0, 0}, {3, 3, 2}, 0});
    const TSokuteiMenobj m = Measured({{10, 20}, {13, 24}}, 100);

    // The list functions append, so the lines are cleared before each further call.
    QStringList lines;
    sp.Skiten_typ = 1;
    SokuteiListLines(m, sp, 100, false, lines);
    EXPECT_EQ(lines, QStringList({QStringLiteral("   1.000,   2.000"), QStringLiteral("   1.300,   2.400")}));

    lines.clear();
    sp.Skiten_typ = 0;
    SokuteiListLines(m, sp, 100, false, lines);
    EXPECT_EQ(lines, QStringList({QStringLiteral("   0.000,   0.000"), QStringLiteral("   0.300,   0.400")}));

    lines.clear();
    sp.Skiten_typ = 2;
    sp.Skiten_za = {1000, -500}; // real millimetres
    SokuteiListLines(m, sp, 100, false, lines);
    // The origin is subtracted in real millimetres before the change to metres: 1000 - 1000 = 0,
    // and 2000 + 500 = 2500 mm, which is 2.500.
    EXPECT_EQ(lines.value(0), QStringLiteral("   0.000,   2.500"));

    // The distance list in the length unit (m, two decimals): 500 mm real.
    lines.clear();
    // The columns are the length before the point and the length up to it. The sides 3 and 4 give
    // 5 mm on paper, 500 mm at scale 100. The origin of the step before is still set and has no
    // effect on distances.
    SokuteiListLines(m, sp, 100, true, lines);
    EXPECT_EQ(lines, QStringList({QStringLiteral("      0.00,      0.00"),
                                  QStringLiteral("      0.00,      0.50")}));
}

TEST(MeasurementTexts, DistanceListLeavesOutTheArcPointsAndCarriesTheArcOn)
{
    // A quarter of a circle of radius 10 followed from (10, 0) to (0, 10),
    // then a straight 10 mm to (-10, 10).
    TSokuteiMenobj m;
    m.Add(10, 0, 1);
    m.EnAdd(10 * std::cos(M_PI / 4), 10 * std::sin(M_PI / 4), storetest::Circle(0, 0, 10));
    m.Add(0, 10, 1);
    m.Add(-10, 10, 1);
    // The starting point, 201 arc points and the last point.
    ASSERT_EQ(m.ichi(), 203);
    RkoteiSun sp = Sun({0, {2, 0, 0}, {2, 0, 0}, 0});
    QStringList lines;
    SokuteiListLines(m, sp, 1, true, lines);
    ASSERT_EQ(lines.size(), 2) << "the first point and the one after the arc";
    EXPECT_EQ(lines[0], QStringLiteral("     0.000,     0.000"));
    // The arc has no line of its own, yet its length is not lost: 5 * pi = 15.708 stands as the
    // length before the last point, and the straight 10 mm brings the total to 25.708.
    EXPECT_EQ(lines[1], QStringLiteral("    15.708,    25.708"));
}

TEST(MeasurementTexts, NumberedListWithAndWithoutHeight)
{
    const TSokuteiMenobj m = Measured({{10, 20}, {11, 20.5}}, 100);
    QStringList lines;
    // With a height the coordinates are absolute and in centimetres: 10 mm at scale 100 is 1000
    // mm, so 100.000. The height of 1.2 m stands between the two as 120.000.
    SokuteiNumberedLines(m, 100, 1.2, 1, lines);
    EXPECT_EQ(lines, QStringList({QStringLiteral("1 100.000 120.000 200.000"),
                                  QStringLiteral("2 110.000 120.000 205.000")}));
    lines.clear();
    // 999 means no height. The column goes and the coordinates then count from the first point, so
    // the first line is zero. Numbering starts at the number passed in, here 7.
    SokuteiNumberedLines(m, 100, 999, 7, lines);
    EXPECT_EQ(lines, QStringList({QStringLiteral("7 0.000 0.000"), QStringLiteral("8 10.000 5.000")}));
    // A group scale of 0 divides by 1, never by zero.
    lines.clear();
    // The second point lies 1 and 0.5 mm from the first, which at a divisor of 1 reads as 0.100
    // and 0.050 cm.
    SokuteiNumberedLines(m, 0, 999, 1, lines);
    EXPECT_EQ(lines.value(1), QStringLiteral("2 0.100 0.050"));
}

} // namespace area_measurement_texts_test

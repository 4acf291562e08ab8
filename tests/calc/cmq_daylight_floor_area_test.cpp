// The C, Mo, Q table, the daylight-opening width and the coverage and
// floor-area ratios, each from its record.

#include "calc/cmq_table.h"
#include "calc/daylight_width.h"
#include "calc/floor_area_ratio.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace cmq_daylight_floor_area_test {

using namespace calc;

TEST(CmqTable, TheScaledLinesComeFromTheTotals)
{
    calccore::Rinputdata d;
    d.fgo = QStringLiteral("G1");
    d.Spn = 6;
    d.Totalkeka = {30, 20, 40, 0, 0, 0};
    const QStringList lines = CmqTableLines(d);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], u"  符号[G1                            ]    スパン=  6.00m"_qs);
    EXPECT_EQ(lines[1], u"TYPE  DATA1  DATA2  CL(kN･m) CR(kN･m) Mo(kN･m)  QL(kN)   QR(kN)"_qs);
    EXPECT_EQ(lines[2], "   0   0.00   0.00    0.00     0.00     0.00     0.00     0.00");
    EXPECT_EQ(lines[7], "            *Total   30.00    20.00    40.00     0.00     0.00");
    EXPECT_EQ(lines[8], " ");
    EXPECT_EQ(lines[9], "    0.6C  Mo-0.35C   18.00    12.00    31.25");
    EXPECT_EQ(lines[10], "    1.3C  Mo-0.65C   39.00    26.00    23.75");
}

TEST(CmqTable, LoadRowsAreComputedAndSummed)
{
    calccore::Rinputdata beam;
    beam.Spn = 6;
    beam.inpData[0] = {3, 10, 0, 0}; // a point load at mid-span
    beam.inpData[2] = {3, 20, 0, 0};
    const calccore::Rinputdata d = ComputeCmqTable(beam);
    EXPECT_DOUBLE_EQ(d.kakukeka[0]._Mo, 15);  // P·L/4
    EXPECT_DOUBLE_EQ(d.kakukeka[0]._Cl, 7.5); // P·L/8
    EXPECT_DOUBLE_EQ(d.Totalkeka._Mo, 45);
    EXPECT_DOUBLE_EQ(d.Totalkeka._Ql, 15);
    const QStringList lines = CmqTableLines(d);
    EXPECT_EQ(lines[2], "   3  10.00   0.00    7.50     7.50    15.00     5.00     5.00");
    EXPECT_EQ(lines[3], "   0   0.00   0.00    0.00     0.00     0.00     0.00     0.00");
}

TEST(DaylightWidth, TheZonesRuleAndItsCap)
{
    struct Case {
        int zone;
        double H, alpha;
        const char16_t* line;
    };
    const Case cases[] = {
        // 第一種住居地域: 10 · 2.4 / 6.
        {4, 10, 1, u"採光必要巾 L= 4.000(m)   最終補正係数α=1.000"},
        // 準工業地域 with a negative coefficient.
        {7, 6, -0.5, u"採光必要巾 L= 0.375(m)   最終補正係数α=0.000"},
        // Residential, L 8.2 is capped at 7 where the rule gives at least 1.
        {0, 20.5, 1, u"採光必要巾 L= 7.000(m)   最終補正係数α=1.000"},
        // 商業地域: a coefficient above 1 is not capped.
        {11, 10, 3, u"採光必要巾 L= 4.000(m)  最終補正係数α=3.000"},
        {11, 12, 3, u"採光必要巾 L= 4.800(m)  最終補正係数α=3.000"},
        // No zone chosen computes as commercial.
        {-1, 10, 1, u"採光必要巾 L= 2.000(m)  最終補正係数α=1.000"},
        // Within the cap the coefficient stands as given.
        {8, 4, 0.5, u"採光必要巾 L= 0.750(m)   最終補正係数α=0.500"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaylightResultLine(c.zone, ComputeDaylightWidth(c.zone, c.H, c.alpha)),
                  QString::fromUtf16(c.line))
            << c.zone << " " << c.H << " " << c.alpha;
    EXPECT_NEAR(ComputeDaylightWidth(0, 41, 1).L, 7, 0);
}

TEST(DaylightWidth, TheRequiredCoefficientStaysWithinZeroAndThree)
{
    EXPECT_DOUBLE_EQ(RequiredDaylightCoefficient(3, 1.5), 2);
    EXPECT_DOUBLE_EQ(RequiredDaylightCoefficient(3, 0.5), 3);
    EXPECT_DOUBLE_EQ(RequiredDaylightCoefficient(-3, 1), 0);
}

TEST(FloorAreaRatio, HundredthsAreCutInSinglePrecision)
{
    EXPECT_FLOAT_EQ(TruncHundredths(12.345), 12.34f);
    EXPECT_FLOAT_EQ(TruncHundredths(12.35), 12.35f);
    EXPECT_FLOAT_EQ(TruncHundredths(1.999), 1.99f);
    EXPECT_EQ(FormatArea10(0), "");
    EXPECT_EQ(FormatArea10(150), "    150.00");
}

TEST(FloorAreaRatio, TheSiteLimitsAreWeightedByArea)
{
    FloorAreaInput in;
    in.site[0] = {100, 200, 60};
    in.site[1] = {50, 300, 80};
    const FloorAreaResult r = ComputeFloorArea(in);
    EXPECT_EQ(FormatArea10(r.S), "    150.00");
    EXPECT_EQ(FormatArea10(r.F), "    233.33");
    EXPECT_EQ(FormatArea10(r.C), "     66.66");
    EXPECT_TRUE(r.building);
}

TEST(FloorAreaRatio, GarageAndBasementExclusionsAreLimited)
{
    struct Case {
        double total, garage, dwelling, basement, G, B;
    };
    const Case cases[] = {
        {500, 120, 0, 0, 100, 0},
        {500, 80, 0, 0, 80, 0},
        {500, 0, 300, 150, 0, 100},
        {500, 0, 300, 90, 0, 90},
        {500, 0, 0, 50, 0, 0}, // no dwelling row: nothing removed
    };
    for (const Case& c : cases) {
        FloorAreaInput in;
        in.site[0] = {1000, 200, 60};
        in.areas[TotalFloor] = {c.total, 0};
        in.areas[Garage] = {c.garage * 0.5, c.garage * 0.5};
        in.areas[Dwelling] = {c.dwelling, 0};
        in.areas[BasementDwelling] = {0, c.basement};
        in.areas[SharedParts] = {10, 0};
        const FloorAreaResult r = ComputeFloorArea(in);
        EXPECT_FLOAT_EQ(r.G, c.G) << c.garage;
        EXPECT_FLOAT_EQ(r.B, c.B) << c.basement;
        EXPECT_FLOAT_EQ(r.V, c.total - c.G - c.B - 10);
    }
}

TEST(FloorAreaRatio, ARatioEqualToItsLimitIsNg)
{
    FloorAreaInput in;
    in.site[0] = {200, 200, 60};
    in.areas[BuildingArea] = {120, 0}; // 60.00 % against 60.00 %
    in.areas[TotalFloor] = {300, 100}; // 200.00 % against 200.00 %
    FloorAreaResult r = ComputeFloorArea(in);
    EXPECT_FLOAT_EQ(r.coverage, 60);
    EXPECT_FALSE(r.coverageOk);
    EXPECT_FALSE(r.floorRatioOk);
    in.areas[BuildingArea] = {119.98, 0};
    in.areas[TotalFloor] = {399, 0};
    r = ComputeFloorArea(in);
    EXPECT_TRUE(r.coverageOk);
    EXPECT_TRUE(r.floorRatioOk);
}

TEST(FloorAreaRatio, NoSiteAreaComputesNothingElse)
{
    FloorAreaInput in;
    in.areas[BuildingArea] = {100, 0};
    const FloorAreaResult r = ComputeFloorArea(in);
    EXPECT_EQ(r.S, 0);
    EXPECT_EQ(r.F, 0);
    EXPECT_EQ(r.C, 0);
    EXPECT_FALSE(r.building);
    EXPECT_EQ(r.totals[BuildingArea], 0);
}

} // namespace cmq_daylight_floor_area_test

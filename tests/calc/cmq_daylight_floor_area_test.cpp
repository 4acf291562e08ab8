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

TEST(DaylightWidth, AnOpeningThatNeedsMoreThanThreeIsTooSmall)
{
    struct Case {
        double floor, n, opening, needed;
        bool tooSmall;
    };
    const Case cases[] = {
        {70, 7, 2, 5, true},          // 10 m² required of a 2 m² opening
        {21, 7, 1, 3, false},         // exactly 3
        {6.3, 7, 0.3, 3, false},      // 0.9 / 0.3, a hair above 3 in binary
        {21.007, 7, 1, 3.001, true},  // 3.001 as the box shows it
        {21.0028, 7, 1, 3, false},    // 3.0004 shows as 3.000
        {21, 7, 1.5, 2, false},
    };
    for (const Case& c : cases) {
        const double needed = NeededDaylightCoefficient(c.floor / c.n, c.opening);
        EXPECT_DOUBLE_EQ(needed, c.needed) << c.floor << " " << c.opening;
        EXPECT_EQ(DaylightOpeningTooSmall(needed), c.tooSmall) << c.floor << " " << c.opening;
    }
    EXPECT_EQ(DaylightTooSmallLine(5), u"開口面積が不足しています!　必要補正係数α=5.000 (最大3.000)"_qs);
}

TEST(FloorAreaRatio, HundredthsAreCutInSinglePrecision)
{
    // A value with two decimals keeps them, whatever its binary form; every
    // other value loses what lies past the hundredths, however close it is
    // to the next one.
    struct Case {
        double x;
        float cut;
    };
    const Case cases[] = {
        {12.345, 12.34f},   {12.35, 12.35f},     {1.999, 1.99f},     {66.009, 66.00f},
        {12.3499, 12.34f},  {0.29, 0.29f},       {1000.12, 1000.12f}, {99999.99, 99999.99f},
        {4.35, 4.35f},      {-12.349, -12.34f},  {0, 0},             {0.009, 0},
        {12.34 + 1e-12, 12.34f}, {12.35 - 1e-12, 12.35f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TruncHundredths(c.x), c.cut) << c.x;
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

    // 200.00 m² at 60 % and 85.90 m² at 80 %: 18872 / 285.9 = 66.00909... %.
    FloorAreaInput two;
    two.site[0] = {200, 200, 60};
    two.site[1] = {85.9, 200, 80};
    const FloorAreaResult t = ComputeFloorArea(two);
    EXPECT_EQ(FormatArea10(t.S), "    285.90");
    EXPECT_EQ(FormatArea10(t.C), "     66.00");
    EXPECT_EQ(FormatArea10(t.F), "    200.00");

    // Parts of 100.10 and 50.20 m² with 90.18 m² built: exactly 60 % and
    // 150 %, whose binary forms fall just short of them.
    FloorAreaInput exact;
    exact.site[0] = {100.1, 150, 60};
    exact.site[1] = {50.2, 150, 60};
    exact.areas[BuildingArea] = {90.18, 0};
    exact.areas[TotalFloor] = {225.45, 0};
    const FloorAreaResult e = ComputeFloorArea(exact);
    EXPECT_EQ(FormatArea10(e.S), "    150.30");
    EXPECT_EQ(FormatArea10(e.coverage), "     60.00");
    EXPECT_EQ(FormatArea10(e.floorRatio), "    150.00");
    EXPECT_TRUE(e.coverageOk);
    EXPECT_TRUE(e.floorRatioOk);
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

TEST(FloorAreaRatio, ARatioAtItsLimitIsOkAndOneAboveItIsNg)
{
    struct Case {
        SitePart a, b;
        double building, floor, garage;
        bool coverageOk, floorRatioOk;
        const char* what;
    };
    const Case cases[] = {
        {{100, 200, 60}, {}, 60, 200, 0, true, true, "60 % and 200 % exactly"},
        {{100, 200, 60}, {}, 60.01, 200.01, 0, false, false, "a hundredth above"},
        {{100, 200, 60}, {}, 59.99, 199.99, 0, true, true, "a hundredth below"},
        // Limits 66.666.. % and 233.333.. %, shown cut as 66.66 and 233.33.
        {{100, 200, 60}, {50, 300, 80}, 99.99, 349.99, 0, true, true, "two parts, below"},
        {{100, 200, 60}, {50, 300, 80}, 100, 350, 0, true, true, "two parts, at the limit"},
        {{100, 200, 60}, {50, 300, 80}, 100.01, 350.01, 0, false, false, "two parts, above"},
        // 150.01 / 250 is 60.004 %, cut to the 60.00 of the limit.
        {{250, 200, 60}, {}, 150.01, 500.01, 0, false, false, "60.004 %"},
        {{250, 200, 60}, {}, 149.99, 499.99, 0, true, true, "59.996 %"},
        // Areas and ratios whose binary forms are not their decimals.
        {{33.35, 200, 60}, {}, 20.01, 66.7, 0, true, true, "33.35 m² at 60 % and 200 %"},
        {{100, 150.5, 33.3}, {}, 33.3, 150.5, 0, true, true, "ratios with decimals"},
        {{100, 150.5, 33.3}, {}, 33.31, 150.51, 0, false, false, "ratios with decimals, above"},
        // 240 m² less 40 m² of garage (within a fifth) counts 200 m².
        {{100, 200, 60}, {}, 60, 240, 40, true, true, "garage removed to the limit"},
        {{100, 200, 60}, {}, 60, 240.01, 40, true, false, "garage removed, a hundredth above"},
    };
    for (const Case& c : cases) {
        FloorAreaInput in;
        in.site[0] = c.a;
        in.site[1] = c.b;
        in.areas[BuildingArea] = {c.building, 0};
        in.areas[TotalFloor] = {c.floor, 0};
        in.areas[Garage] = {0, c.garage};
        const FloorAreaResult r = ComputeFloorArea(in);
        EXPECT_EQ(r.coverageOk, c.coverageOk) << c.what;
        EXPECT_EQ(r.floorRatioOk, c.floorRatioOk) << c.what;
    }
    // The shown ratios are still cut: 60.004 % shows as its limit does.
    FloorAreaInput in;
    in.site[0] = {250, 200, 60};
    in.areas[BuildingArea] = {150.01, 0};
    const FloorAreaResult r = ComputeFloorArea(in);
    EXPECT_EQ(FormatArea10(r.coverage), FormatArea10(r.C));
    EXPECT_FALSE(r.coverageOk);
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

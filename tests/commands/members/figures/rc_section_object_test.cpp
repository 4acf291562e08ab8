// The reinforced-concrete section object: the outline, stirrup or hoop and
// bars of beam, column and pile sections, and the bar marks, as records.

#include "commands/members/figures/rc_section_object.h"
#include "model/main_settings_records.h"

#include "member_figure_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace rc_section_object_test {

namespace {

using membertest::IsLine;

class RcSection : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() { model::ResetMainSettingsRecords(); }

    // Every bar count 0, no web bars, two stirrup legs.
    static void NoBars()
    {
        RFirstData3Record& R = RFirstData3;
        R.HuekinHonL1 = R.HSitakinHonL1 = R.HuekinHonC1 = R.HSitakinHonC1 = 0;
        R.HuekinHonR1 = R.HSitakinHonR1 = R.HuekinHonL2 = R.HSitakinHonL2 = 0;
        R.HuekinHonC2 = R.HSitakinHonC2 = R.HuekinHonR2 = R.HSitakinHonR2 = 0;
        R.HHaraHon = 0;
        R.HSTHon = 2;
        R.HSTHon2 = 2;
    }
    static size_t CountOf(const TRCDanmenobj& o, ZuDrawType kind)
    {
        size_t n = 0;
        for (const Rdata& r : o.RcData)
            n += r.ztyp == kind;
        return n;
    }
    static bool IsCircle(const Rdata& r, double x, double y, double radius)
    {
        return r.ztyp == Dren && std::fabs(r.ex1 - x) < 1e-9 && std::fabs(r.ey1 - y) < 1e-9 &&
               std::fabs(r.r - radius) < 1e-9 && r.kaisikaku == 0 && r.syurokaku == 0 &&
               r.henpei == 1.0;
    }
};

// ---- Bar marks ----

struct MarkCase {
    const char* name;
    std::vector<double> circles; // radii of the circles, in order
    int lines;                   // lines before the circles
};

TEST_F(RcSection, EveryBarNameHasItsMarkAndAnUnknownNameTakesTheLastRow)
{
    // Scale 10, SyukinKei 30, D10Kei 12: a = 1.5, b = 0.6.
    const MarkCase cases[] = {
        {"D10", {0.6, 0.4, 0.2}, 0},
        {"D13", {}, 2},
        {"D16", {1.5}, 1},
        {"D19", {1.5, 1.125, 0.75, 0.375}, 0},
        {"D22", {1.5}, 0},
        {"D25", {1.5, 1.5 * 2 / 9, 1.5 / 9}, 0},
        {"D29", {1.5}, 2},
        {"D32", {1.5, 0.75}, 0},
        {"D35", {1.5}, 2},
        {"D38", {1.5, 1.125, 0.75, 0.375}, 2},
        {"D41", {1.5, 0.75}, 2},
        {"d22", {1.5, 0.75}, 2},
        {"", {1.5, 0.75}, 2},
    };
    RRcSettei.SyukinCol = 5;
    RRcSettei.SyukinTyp = 3;
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRCDanmenobj o(10);
        o.TekinKeisan(7, 8, QString::fromLatin1(c.name));
        ASSERT_EQ(o.RcData.size(), c.circles.size() + static_cast<size_t>(c.lines));
        EXPECT_EQ(o.kazu, static_cast<int32_t>(o.RcData.size()) - 1);
        for (int i = 0; i < c.lines; ++i)
            EXPECT_EQ(o.RcData[static_cast<size_t>(i)].ztyp, DrSen);
        for (size_t i = 0; i < c.circles.size(); ++i)
            EXPECT_TRUE(IsCircle(o.RcData[static_cast<size_t>(c.lines) + i], 7, 8, c.circles[i])) << i;
        for (const Rdata& r : o.RcData) {
            EXPECT_EQ(r.col, 5);
            EXPECT_EQ(r.typ, 3);
        }
    }
}

TEST_F(RcSection, CrossesOfTheMarks)
{
    TRCDanmenobj o(10);
    o.TekinKeisan(0, 0, QStringLiteral("D13"));
    EXPECT_TRUE(IsLine(o.RcData[0], -1.5, -1.5, 1.5, 1.5));
    EXPECT_TRUE(IsLine(o.RcData[1], 1.5, -1.5, -1.5, 1.5));
    // The upright cross reaches 6 mm beyond the circle: (30 + 12) / 20.
    o.TekinKeisan(0, 0, QStringLiteral("D35"));
    EXPECT_TRUE(IsLine(o.RcData[0], 0, -2.1, 0, 2.1));
    EXPECT_TRUE(IsLine(o.RcData[1], 2.1, 0, -2.1, 0));
    // Ki_x, Ki_y are the last section's centre, not the mark's.
    EXPECT_EQ(o.Ki_x, 0);
    o.HariKeisan(3, 4, 1);
    o.TekinKeisan(9, 9, QStringLiteral("D22"));
    EXPECT_EQ(o.Ki_x, 3);
    EXPECT_EQ(o.Ki_y, 4);
    EXPECT_EQ(o.RcData.size(), 1u);
}

// ---- Beams ----

TEST_F(RcSection, ABeamAtScale50IsItsOutlineThenItsStirrup)
{
    NoBars();
    RRcSettei.KugiriCol = 2, RRcSettei.KugiriTyp = 3, RRcSettei.StCol = 4, RRcSettei.StTyp = 5;
    TRCDanmenobj o(50);
    o.HariKeisan(10, 20, 1);
    ASSERT_EQ(o.RcData.size(), 8u);
    // 300 x 600 is 6 x 12; the cover of 40 leaves 4.4 x 10.4.
    EXPECT_TRUE(IsLine(o.RcData[0], 7, 26, 13, 26));
    EXPECT_TRUE(IsLine(o.RcData[1], 7, 14, 13, 14));
    EXPECT_TRUE(IsLine(o.RcData[2], 7, 14, 7, 26));
    EXPECT_TRUE(IsLine(o.RcData[3], 13, 14, 13, 26));
    EXPECT_TRUE(IsLine(o.RcData[4], 7.8, 25.2, 12.2, 25.2));
    EXPECT_TRUE(IsLine(o.RcData[5], 7.8, 14.8, 12.2, 14.8));
    EXPECT_TRUE(IsLine(o.RcData[6], 7.8, 14.8, 7.8, 25.2));
    EXPECT_TRUE(IsLine(o.RcData[7], 12.2, 14.8, 12.2, 25.2));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(o.RcData[static_cast<size_t>(i)].col, 2);
        EXPECT_EQ(o.RcData[static_cast<size_t>(i)].typ, 3);
        EXPECT_EQ(o.RcData[static_cast<size_t>(i + 4)].col, 4);
        EXPECT_EQ(o.RcData[static_cast<size_t>(i + 4)].typ, 5);
    }
    EXPECT_EQ(o.kazu, 7);
}

TEST_F(RcSection, SectionsTwoAndThreeAppendAndOneStartsAfresh)
{
    NoBars();
    RFirstData3.HuekinHonC1 = 2; // only the middle section has bars
    TRCDanmenobj o(50);
    o.HariKeisan(0, 0, 1);
    o.HariKeisan(20, 0, 2);
    o.HariKeisan(40, 0, 3);
    ASSERT_EQ(o.RcData.size(), 8u + 10u + 8u);
    EXPECT_TRUE(IsLine(o.RcData[0], -3, 6, 3, 6));
    EXPECT_TRUE(IsLine(o.RcData[8], 17, 6, 23, 6));
    EXPECT_TRUE(IsCircle(o.RcData[16], 17.8 + 0.3, 5.2 - 0.3, 0.3));
    EXPECT_TRUE(IsLine(o.RcData[18], 37, 6, 43, 6));
    EXPECT_EQ(o.Ki_x, 40);
    // A section number out of range keeps the list but takes the centre.
    o.HariKeisan(99, 0, 4);
    EXPECT_EQ(o.RcData.size(), 26u);
    EXPECT_EQ(o.Ki_x, 99);
    o.HariKeisan(0, 0, 1);
    EXPECT_EQ(o.RcData.size(), 8u);
}

TEST_F(RcSection, BeamBarRowsLayersAndTheSecondLayerLine)
{
    NoBars();
    RFirstData3.HuekinHonL1 = 3;
    RFirstData3.HuekinHonL2 = 2;
    RFirstData3.HSitakinHonL1 = 1;
    RFirstData3.HSitakinHonL2 = 3;
    TRCDanmenobj o(50);
    o.HariKeisan(0, 0, 1);
    // f = 0.6, g = 1.2; stirrup sides xl -2.2, xr 2.2, yt 5.2, yb -5.2.
    ASSERT_EQ(o.RcData.size(), 8u + 3u + 2u + 1u + 3u + 1u);
    const double L = 4.4 - 0.6;
    EXPECT_TRUE(IsCircle(o.RcData[8], -1.9, 4.9, 0.3));
    EXPECT_TRUE(IsCircle(o.RcData[9], -1.9 + L / 2, 4.9, 0.3));
    EXPECT_TRUE(IsCircle(o.RcData[10], 1.9, 4.9, 0.3));
    // Two bars in the second layer: no line after them.
    EXPECT_TRUE(IsCircle(o.RcData[11], -1.9, 3.7, 0.3));
    EXPECT_TRUE(IsCircle(o.RcData[12], 1.9, 3.7, 0.3));
    // One bar stands at the left end.
    EXPECT_TRUE(IsCircle(o.RcData[13], -1.9, -4.9, 0.3));
    EXPECT_TRUE(IsCircle(o.RcData[16], 1.9, -3.7, 0.3));
    // Three bars in the second layer: the line tangent on their inner side.
    const Rdata& l = o.RcData[17];
    EXPECT_TRUE(IsLine(l, -2.2, -5.2 + 0.6 + 1.2, 2.2, -5.2 + 0.6 + 1.2));
    EXPECT_EQ(l.typ, 2);
    EXPECT_EQ(l.col, 0);
}

TEST_F(RcSection, WebBarLevelsAndInnerStirrupLegs)
{
    struct Case {
        uint8_t hara;
        int levels;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{3, 1}, Case{4, 2}}) {
        SCOPED_TRACE(c.hara);
        NoBars();
        RFirstData3.HHaraHon = c.hara;
        RFirstData3.HHaraTekin = QStringLiteral("D13"); // a cross of two lines
        RRcSettei.HabaCol = 7;
        TRCDanmenobj o(50);
        o.HariKeisan(0, 0, 1);
        ASSERT_EQ(o.RcData.size(), 8u + 5u * static_cast<size_t>(c.levels));
        for (int j = 1; j <= c.levels; ++j) {
            const double y = 5.2 - j * 10.4 / (c.levels + 1);
            const size_t at = 8 + 5 * static_cast<size_t>(j - 1);
            // The marks half a main bar in from the sides (not D10).
            EXPECT_TRUE(IsLine(o.RcData[at], -1.9 - 0.3, y - 0.3, -1.9 + 0.3, y + 0.3));
            EXPECT_TRUE(IsLine(o.RcData[at + 2], 1.9 - 0.3, y - 0.3, 1.9 + 0.3, y + 0.3));
            EXPECT_TRUE(IsLine(o.RcData[at + 4], -2.2, y + 0.3, 2.2, y + 0.3));
            EXPECT_EQ(o.RcData[at + 4].col, 7);
        }
    }
    // D10 web bars stand half a D10 in.
    NoBars();
    RFirstData3.HHaraHon = 2;
    RFirstData3.HHaraTekin = QStringLiteral("D10");
    TRCDanmenobj o(50);
    o.HariKeisan(0, 0, 1);
    EXPECT_TRUE(IsCircle(o.RcData[8], -2.2 + 0.12, 0, 0.12));
    EXPECT_TRUE(IsLine(o.RcData[14], -2.2, 0.12, 2.2, 0.12));

    NoBars();
    RFirstData3.HSTHon = 4;
    TRCDanmenobj legs(50);
    legs.HariKeisan(0, 0, 1);
    ASSERT_EQ(legs.RcData.size(), 10u);
    EXPECT_TRUE(IsLine(legs.RcData[8], -2.2 + 4.4 / 3 - 0.3, 5.2, -2.2 + 4.4 / 3 - 0.3, -5.2));
    EXPECT_TRUE(IsLine(legs.RcData[9], -2.2 + 8.8 / 3 - 0.3, 5.2, -2.2 + 8.8 / 3 - 0.3, -5.2));
}

// ---- Columns ----

TEST_F(RcSection, ColumnBarsAlongTheFourSidesAndHoopLegs)
{
    NoBars();
    RFirstData3.H_B = 600;
    RFirstData3.H_D = 600;
    RFirstData3.HSitakinHonL1 = 3; // nx: top and bottom rows
    RFirstData3.HuekinHonL1 = 4;   // ny: left and right columns
    RFirstData3.HSTHon = 3;
    RFirstData3.HSTHon2 = 3;
    RFirstData3.HSyukin = QStringLiteral("D22");
    TRCDanmenobj o(50);
    o.HasiraKeisan(0, 0, 1);
    // Inner square of 10.4: sides at -5.2, 5.2; f = 0.6.
    ASSERT_EQ(o.RcData.size(), 8u + 3u + 3u + 2u + 2u + 1u + 1u);
    EXPECT_TRUE(IsCircle(o.RcData[8], -4.9, 4.9, 0.3));
    EXPECT_TRUE(IsCircle(o.RcData[9], 0, 4.9, 0.3));
    EXPECT_TRUE(IsCircle(o.RcData[10], 4.9, 4.9, 0.3));
    EXPECT_TRUE(IsCircle(o.RcData[11], -4.9, -4.9, 0.3));
    const double step = (10.4 - 0.6) / 3;
    EXPECT_TRUE(IsCircle(o.RcData[14], -4.9, -4.9 + step, 0.3));
    EXPECT_TRUE(IsCircle(o.RcData[15], -4.9, -4.9 + 2 * step, 0.3));
    EXPECT_TRUE(IsCircle(o.RcData[16], 4.9, -4.9 + step, 0.3));
    EXPECT_TRUE(IsLine(o.RcData[18], -0.3, 5.2, -0.3, -5.2));
    EXPECT_TRUE(IsLine(o.RcData[19], -5.2, -0.3, 5.2, -0.3));
}

TEST_F(RcSection, AColumnRowOfOneBarHasItAtTheLeftEnd)
{
    NoBars();
    RFirstData3.HSitakinHonL1 = 1;
    RFirstData3.HuekinHonL1 = 2;
    TRCDanmenobj o(50);
    o.HasiraKeisan(0, 0, 1);
    ASSERT_EQ(o.RcData.size(), 10u);
    for (const Rdata& r : o.RcData) {
        if (r.ztyp == Dren) {
            EXPECT_TRUE(std::isfinite(r.ex1) && std::isfinite(r.ey1));
        }
    }
    EXPECT_TRUE(IsCircle(o.RcData[8], -1.9, 4.9, 0.3));
    EXPECT_TRUE(IsCircle(o.RcData[9], -1.9, -4.9, 0.3));
}

TEST_F(RcSection, ColumnSectionTwoTakesTheSecondCounts)
{
    NoBars();
    RFirstData3.HSitakinHonC1 = 2;
    RFirstData3.HuekinHonC1 = 2;
    TRCDanmenobj o(50);
    o.HasiraKeisan(0, 0, 1);
    o.HasiraKeisan(10, 0, 2);
    EXPECT_EQ(o.RcData.size(), 8u + 8u + 4u);
    o.HasiraKeisan(0, 0, 3);
    EXPECT_EQ(o.RcData.size(), 20u);
}

// ---- Piles ----

TEST_F(RcSection, PileCirclesAndBarsOnTheQuarterTurnsExactly)
{
    NoBars();
    RFirstData3.H_B = 1000;
    RFirstData3.HuekinHonL1 = 4;
    RFirstData3.HSitakinHonL1 = 0;
    RRcSettei.KugiriCol = 3;
    RRcSettei.StCol = 4;
    TRCDanmenobj o(50);
    o.KuiKeisan(5, 5, 1);
    ASSERT_EQ(o.RcData.size(), 6u);
    EXPECT_TRUE(IsCircle(o.RcData[0], 5, 5, 10));
    EXPECT_EQ(o.RcData[0].col, 3);
    EXPECT_TRUE(IsCircle(o.RcData[1], 5, 5, 8));
    EXPECT_EQ(o.RcData[1].col, 4);
    // rho = 400 / 50 - 0.3 = 7.7.
    const double rho = 400.0 / 50 - 30.0 / 100;
    const Rdata& b0 = o.RcData[2];
    EXPECT_EQ(b0.ex1, 5 + rho);
    EXPECT_EQ(b0.ey1, 5);
    EXPECT_EQ(o.RcData[3].ex1, 5);
    EXPECT_EQ(o.RcData[3].ey1, 5 + rho);
    EXPECT_EQ(o.RcData[4].ex1, 5 - rho);
    EXPECT_EQ(o.RcData[4].ey1, 5);
    EXPECT_EQ(o.RcData[5].ex1, 5);
    EXPECT_EQ(o.RcData[5].ey1, 5 - rho);
    // Section 2 takes the second count: none, only its two circles.
    o.KuiKeisan(30, 5, 2);
    EXPECT_EQ(o.RcData.size(), 8u);
}

// ---- Sizes ----

// A beam of the lists, G1 400 x 700 with two D22 bars top and bottom, at
// scale 50: 8 x 14 units, the cover of 40 leaves 6.4 x 12.4.
TEST_F(RcSection, TheBeamG1IsItsOutlineStirrupAndFourBars)
{
    NoBars();
    RFirstData3.H_B = 400;
    RFirstData3.H_D = 700;
    RFirstData3.HSyukin = QStringLiteral("D22");
    RFirstData3.HuekinHonL1 = 2;
    RFirstData3.HSitakinHonL1 = 2;
    TRCDanmenobj o(50);
    o.HariKeisan(0, 0, 1);
    ASSERT_EQ(o.RcData.size(), 8u + 4u);
    EXPECT_TRUE(IsLine(o.RcData[0], -4, 7, 4, 7));
    EXPECT_TRUE(IsLine(o.RcData[3], 4, -7, 4, 7));
    EXPECT_TRUE(IsLine(o.RcData[4], -3.2, 6.2, 3.2, 6.2));
    EXPECT_TRUE(IsLine(o.RcData[7], 3.2, -6.2, 3.2, 6.2));
    // Bars of 30 mm (0.6) touch the stirrup's sides and its top or bottom.
    EXPECT_TRUE(IsCircle(o.RcData[8], -2.9, 5.9, 0.3));
    EXPECT_TRUE(IsCircle(o.RcData[9], 2.9, 5.9, 0.3));
    EXPECT_TRUE(IsCircle(o.RcData[10], -2.9, -5.9, 0.3));
    EXPECT_TRUE(IsCircle(o.RcData[11], 2.9, -5.9, 0.3));
}

// A section with no inside within its cover, or with one too small for the
// bars that touch the stirrup or hoop from inside it, is not drawn: neither
// a flat outline with the stirrup and bars outside it, nor a hoop of a
// negative radius, nor bars on the far side of their row. The first size
// beyond twice the cover and a drawn bar's diameter still is.
TEST_F(RcSection, ASectionOfNoInsideForItsBarsIsNotDrawn)
{
    enum Kind { Beam, Column, Pile };
    struct Case {
        Kind kind;
        uint16_t B, D, cover;
        bool drawn;
        uint16_t bar = 30; // the drawn diameter of the main bars
    } const cases[] = {
        {Beam, 400, 0, 40, false},      {Beam, 0, 700, 40, false},
        {Beam, 400, 80, 40, false},     {Beam, 81, 81, 40, false},
        {Beam, 100, 400, 40, false},    {Beam, 110, 400, 40, false},
        {Beam, 400, 110, 40, false},    {Beam, 111, 111, 40, true},
        {Beam, 100, 400, 40, true, 12}, {Beam, 100, 400, 40, false, 20},
        {Column, 600, 80, 40, false},   {Column, 80, 600, 40, false},
        {Column, 110, 600, 40, false},  {Column, 600, 110, 40, false},
        {Column, 600, 600, 300, false}, {Column, 600, 600, 40, true},
        {Pile, 0, 0, 100, false},       {Pile, 150, 0, 100, false},
        {Pile, 200, 0, 100, false},     {Pile, 201, 0, 100, false},
        {Pile, 230, 0, 100, false},     {Pile, 231, 0, 100, true},
        {Pile, 201, 0, 100, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + ": " + std::to_string(c.B) + " x " + std::to_string(c.D) +
                     " cover " + std::to_string(c.cover) + " bar " + std::to_string(c.bar));
        NoBars();
        RFirstData3.H_B = c.B;
        RFirstData3.H_D = c.D;
        RFirstData3.HuekinHonL1 = RFirstData3.HSitakinHonL1 = 2;
        (c.kind == Pile ? RRcSettei.KuiKaburi : RRcSettei.HHKaburi) = c.cover;
        RRcSettei.SyukinKei = c.bar;
        TRCDanmenobj o(50);
        // Section 1 empties what an earlier figure left; 2 adds nothing.
        o.TekinKeisan(0, 0, QStringLiteral("D22"));
        auto section = [&](uint8_t k) {
            if (c.kind == Beam)
                o.HariKeisan(0, 0, k);
            else if (c.kind == Column)
                o.HasiraKeisan(0, 0, k);
            else
                o.KuiKeisan(0, 0, k);
        };
        section(1);
        section(2);
        if (!c.drawn) {
            EXPECT_TRUE(o.RcData.empty());
            EXPECT_EQ(o.kazu, -1);
            continue;
        }
        ASSERT_FALSE(o.RcData.empty());
        // The stirrup or hoop lies inside the outline.
        if (c.kind == Pile) {
            EXPECT_TRUE(IsCircle(o.RcData[1], 0, 0, (c.B - 2.0 * c.cover) / 100));
        } else {
            EXPECT_TRUE(IsLine(o.RcData[4], -(c.B - 2.0 * c.cover) / 100, (c.D - 2.0 * c.cover) / 100,
                               (c.B - 2.0 * c.cover) / 100, (c.D - 2.0 * c.cover) / 100));
        }
    }
}

// The smallest sections drawn with 30 mm bars, worked by hand at scale 10:
// their bars lie inside the stirrup or hoop and touch it.
TEST_F(RcSection, TheBarsOfTheSmallestSectionsTouchTheirStirrupFromInside)
{
    NoBars();
    RFirstData3.HSyukin = QStringLiteral("D22");
    RFirstData3.HuekinHonL1 = 2;
    {
        // A 231φ pile, cover 100: a hoop of radius 15.5 mm (1.55), the bar
        // centres on a ring of radius 15.5 - 15 = 0.5 mm (0.05), bars of
        // radius 15 mm (1.5) at 0 and 180 degrees.
        RFirstData3.H_B = 231;
        TRCDanmenobj o(10);
        o.KuiKeisan(0, 0, 1);
        ASSERT_EQ(o.RcData.size(), 4u);
        EXPECT_TRUE(IsCircle(o.RcData[0], 0, 0, 11.55));
        EXPECT_TRUE(IsCircle(o.RcData[1], 0, 0, 1.55));
        EXPECT_TRUE(IsCircle(o.RcData[2], 0.05, 0, 1.5));
        EXPECT_NEAR(o.RcData[3].ex1, -0.05, 1e-9);
        EXPECT_NEAR(o.RcData[3].ey1, 0, 1e-9);
    }
    {
        // A 111 x 400 beam, cover 40: a stirrup 31 mm (3.1) wide and 320 mm
        // (32) deep; the two top bars at x = -15.5 + 15 and 15.5 - 15 mm,
        // y = 160 - 15 mm.
        RFirstData3.H_B = 111;
        RFirstData3.H_D = 400;
        TRCDanmenobj o(10);
        o.HariKeisan(0, 0, 1);
        ASSERT_EQ(o.RcData.size(), 8u + 2u);
        EXPECT_TRUE(IsLine(o.RcData[4], -1.55, 16, 1.55, 16));
        EXPECT_TRUE(IsCircle(o.RcData[8], -0.05, 14.5, 1.5));
        EXPECT_TRUE(IsCircle(o.RcData[9], 0.05, 14.5, 1.5));
    }
}

} // namespace

} // namespace rc_section_object_test

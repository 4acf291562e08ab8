// The arc cutter on its own: what remains of a circle, arc or ellipse when
// the counter-clockwise span between the directions of two points is erased.

#include "commands/line_construction/arc_cutter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace line_construction_arc_cutter_test {

namespace {

constexpr double kCx = 100, kCy = 50;

// A point at `deg` degrees and distance `d` from the centre; the axis
// directions exactly.
double Cos(double deg)
{
    const double q = deg / 90;
    if (q == std::floor(q)) {
        // A negative quarter turn counts back from 4.
        const long quarter = static_cast<long>(q) % 4;
        return std::array<double, 4>{1, 0, -1, 0}[static_cast<size_t>(quarter < 0 ? quarter + 4 : quarter)];
    }
    return std::cos(deg * M_PI / 180);
}
double Px(double deg, double d = 10) { return kCx + d * Cos(deg); }
double Py(double deg, double d = 10) { return kCy + d * Cos(deg - 90); }

struct Span {
    double s, e;
};

struct CutCase {
    const char* name;
    double kai, syu;   // the figure's angles
    double henpei;
    double katamuki;
    double sitDeg, syuDeg; // directions of the two points
    uint8_t form;
    std::vector<Span> want; // the results, item 0 first
};

const CutCase kCases[] = {
    {"whole circle, 30 then 120", 0, 0, 1, 0, 30, 120, 0, {{120, 30}}},
    {"whole circle, 120 then 30", 0, 0, 1, 0, 120, 30, 0, {{30, 120}}},
    {"arc 0-180, span 30 to 60", 0, 180, 1, 0, 30, 60, 0, {{60, 180}, {0, 30}}},
    {"arc 0-180, points reversed", 0, 180, 1, 0, 60, 30, 0, {{30, 60}}},
    {"arc 0-180, reversed, box form", 0, 180, 1, 0, 60, 30, 1, {{30, 180}, {0, 60}}},
    {"arc 0-180, span exactly 180", 0, 180, 1, 0, 0, 180, 0, {{180, 180}, {0, 0}}},
    {"tilted 90: straight up is 0", 0, 0, 1, 90, 90, 135, 0, {{45, 0}}},
    {"tilted arc", 0, 180, 1, 90, 120, 150, 0, {{60, 180}, {0, 30}}},
    {"whole circle, box form", 10, 10, 1, 0, 30, 120, 1, {{120, 30}}},
};

TEST(ArcCutter, TheSpanFromTheFirstPointToTheSecondIsErased)
{
    for (const CutCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Tcommand_c cut(Px(c.sitDeg), Py(c.sitDeg), Px(c.syuDeg, 20), Py(c.syuDeg, 20), c.form);
        cut.Add(3, 4, 5, 6, kCx, kCy, 10, c.henpei, c.kai, c.syu, c.katamuki);
        cut.keisan();
        const TRREEndata& out = cut.SinsikuatoEn();
        ASSERT_EQ(out.size(), c.want.size());
        EXPECT_EQ(cut.kazu(), static_cast<int32_t>(c.want.size()) - 1);
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(out[i].kaisikaku, c.want[i].s, 1e-9) << i;
            EXPECT_NEAR(out[i].syurokaku, c.want[i].e, 1e-9) << i;
            // Only the angles change.
            EXPECT_EQ(out[i].typ, 3);
            EXPECT_EQ(out[i].col, 4);
            EXPECT_EQ(out[i].glp, 5);
            EXPECT_EQ(out[i].lay, 6);
            EXPECT_EQ(out[i].ex1, kCx);
            EXPECT_EQ(out[i].ey1, kCy);
            EXPECT_EQ(out[i].r, 10);
            EXPECT_EQ(out[i].henpei, c.henpei);
            EXPECT_EQ(out[i].katamuki, c.katamuki);
        }
    }
}

TEST(ArcCutter, TwoPointsInOneDirectionEraseNothing)
{
    // Before, the one arc from the direction to itself was a whole circle.
    for (double kai : {0.0, 20.0}) {
        const double syu = kai == 0 ? 180 : kai; // an arc, then a whole circle
        Tcommand_c cut(Px(45), Py(45), Px(45, 30), Py(45, 30), 0);
        cut.Add(1, 1, 0, 0, kCx, kCy, 10, 1, kai, syu, 0);
        cut.keisan();
        ASSERT_EQ(cut.SinsikuatoEn().size(), 1u);
        EXPECT_EQ(cut.SinsikuatoEn()[0].kaisikaku, kai);
        EXPECT_EQ(cut.SinsikuatoEn()[0].syurokaku, syu);
    }
}

TEST(ArcCutter, AnEllipseIsCutAtTheParametricAnglesOfTheDirections)
{
    // Radii 10 and 5: the direction 45 degrees lies at the parametric angle
    // atan(2), the direction 90 at 90.
    Tcommand_c cut(Px(45), Py(45), Px(90), Py(90), 0);
    cut.Add(1, 1, 0, 0, kCx, kCy, 10, 0.5, 0, 0, 0);
    cut.keisan();
    ASSERT_EQ(cut.SinsikuatoEn().size(), 1u);
    EXPECT_NEAR(cut.SinsikuatoEn()[0].kaisikaku, 90, 1e-9);
    EXPECT_NEAR(cut.SinsikuatoEn()[0].syurokaku, std::atan(2.0) * 180 / M_PI, 1e-9);
}

TEST(ArcCutter, AnotherFormComputesNothing)
{
    Tcommand_c cut(Px(30), Py(30), Px(60), Py(60), 2);
    cut.Add(1, 1, 0, 0, kCx, kCy, 10, 1, 0, 180, 0);
    cut.keisan();
    EXPECT_TRUE(cut.SinsikuatoEn().empty());
    EXPECT_EQ(cut.kazu(), 0);
    EXPECT_EQ(Tcommand_c::KakudoSeiki(-10), 350);
    EXPECT_EQ(Tcommand_c::KakudoSeiki(360), 0);
    EXPECT_EQ(Tcommand_c::KakudoSeiki(725), 365); // one step only
}

} // namespace

} // namespace line_construction_arc_cutter_test

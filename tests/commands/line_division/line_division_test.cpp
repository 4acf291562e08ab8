// Division of the space between two lines, by count and by pitch: where the
// dividing lines (or points) fall for the lines as picked, the convergence
// ratio, the thickness, the placing rules, and the bound on the count.

#include "commands/line_division/division_by_count.h"
#include "commands/line_division/division_by_pitch.h"

#include "model/command_settings.h"
#include "commands/segment_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace line_division_test {

namespace {

using Segs = std::vector<TpointDblDbl>;

// Line a stands at x = 0 and line b at x = `bx`, both from y = 0 to y = 10.
Segs Upright(std::initializer_list<double> xs)
{
    Segs out;
    for (double x : xs)
        out.push_back({x, 0, x, 10});
    return out;
}
Segs Points(std::initializer_list<double> xs)
{
    // Division by pitch gives points as segments without length; division by count in point mode
    // gives them a length of 1, so its case spells them out instead of using this.
    Segs out;
    for (double x : xs)
        out.push_back({x, 0, x, 0});
    return out;
}

void ExpectSegments(const Segs& got, const Segs& want, const std::string& name)
{
    // The ASSERT leaves this helper only: the caller's loop goes on with the next case.
    ASSERT_EQ(got.size(), want.size()) << name;
    segment_checks::ExpectEndsFrom(got, 0, want, name);
}

// The objects divide in their constructors, from plain coordinates and without a canvas or a
// store; the tests then read Zahyo(), the resulting segments, and the count and refusal beside it.
// The thickness setting is not passed as an argument but shared, and the cases write it, so the
// settings are reset on both sides of each test.
class LineDivision : public ::testing::Test {
protected:
    void SetUp() override { model::ResetCommandSettings(); }
    void TearDown() override { model::ResetCommandSettings(); }
};

// ---- By count ----

struct CountCase {
    const char* name;
    TpointDblDbl a, b;
    int32_t bun;
    // Line i of n lies at i/n of the way times ratio^(n + 1 - i). For 0.9 and four parts: 25 *
    // 0.9^4 = 16.4025, 50 * 0.9^3 = 36.45, 75 * 0.9^2 = 60.75. Zero and negative ratios count as
    // 1.
    double ratio;
    // The pick points. The end of each line nearer its pick becomes its first end; in point mode
    // these are themselves the two points to divide between.
    Tpointdbl st, Do;
    double scale;
    bool copy;
    // Thickness from the caller. When it is 0, setting / scale steps in, so 1000 at scale 100
    // gives 10.
    double atumi;
    double setting; // the shared thickness setting (real mm)
    Segs want;
    // Tells a refused count from one with nothing to draw, such as one part: both give no
    // segments.
    bool tooMany = false;
};

TEST_F(LineDivision, ByCount)
{
    const TpointDblDbl a{0, 0, 0, 10}, b{100, 0, 100, 10};
    const Tpointdbl low_a{0, 1}, low_b{100, 1}, high_b{100, 9};
    // Thickness moves the reference lines before the division: 5 to 95 leaves 90, whose quarters
    // 27.5, 50 and 72.5 each become a pair 5 to either side. A line without length has no side to
    // move to, so with a still at 0 and b at 95 the middle falls on 47.5, giving 52.5 and 42.5. In
    // the fan, the upper end of the middle line is at (10 + 40) / 2 = 25.
    const CountCase cases[] = {
        {"four equal parts", a, b, 4, 1, low_a, low_b, 1, false, 0, 0, Upright({25, 50, 75})},
        {"line b picked near its upper end joins the crossing ends", a, b, 4, 1, low_a, high_b,
         1, false, 0, 0, {{25, 2.5, 25, 7.5}, {50, 5, 50, 5}, {75, 7.5, 75, 2.5}}},
        {"lines that are not parallel give a fan", a, {100, 0, 100, 40}, 2, 1, low_a, low_b, 1,
         false, 0, 0, {{50, 0, 50, 25}}},
        {"ratio 0 is taken as 1", a, b, 4, 0, low_a, low_b, 1, false, 0, 0,
         Upright({25, 50, 75})},
        {"a negative ratio is taken as 1", a, b, 4, -0.5, low_a, low_b, 1, false, 0, 0,
         Upright({25, 50, 75})},
        {"ratio 0.9 crowds towards line a", a, b, 4, 0.9, low_a, low_b, 1, false, 0, 0,
         Upright({16.4025, 36.45, 60.75})},
        {"ratio 0.8 with three parts", a, b, 3, 0.8, low_a, low_b, 1, false, 0, 0,
         Upright({100 * 0.512 / 3, 100 * 0.64 * 2 / 3})},
        // Z = 5: line a moves to x = 5, line b to x = 95; the right-hand
        // piece of each dividing line (right of the upward direction) first.
        {"thickness 10", a, b, 4, 1, low_a, low_b, 1, false, 10, 0,
         Upright({32.5, 22.5, 55, 45, 77.5, 67.5})},
        {"the thickness setting is a real length", a, b, 4, 1, low_a, low_b, 100, false, 0,
         1000, Upright({32.5, 22.5, 55, 45, 77.5, 67.5})},
        {"the caller's thickness wins over the setting", a, b, 4, 1, low_a, low_b, 1, false, 10,
         40, Upright({32.5, 22.5, 55, 45, 77.5, 67.5})},
        {"a group scale of 0 divides the setting by 1", a, b, 4, 1, low_a, low_b, 0, false, 0,
         10, Upright({32.5, 22.5, 55, 45, 77.5, 67.5})},
        {"a negative thickness setting leaves single lines in place", a, b, 4, 1, low_a, low_b,
         1, false, 0, -10, Upright({25, 50, 75})},
        {"a reference line of no length is not moved", {0, 5, 0, 5}, b, 2, 1, low_a, low_b, 1,
         false, 10, 0, {{52.5, 2.5, 52.5, 7.5}, {42.5, 2.5, 42.5, 7.5}}},
        {"point mode", {}, {}, 4, 1, {0, 0}, {100, 0}, 1, true, 0, 0,
         {{25, 0, 25, 1}, {50, 0, 50, 1}, {75, 0, 75, 1}}},
        {"one part", a, b, 1, 1, low_a, low_b, 1, false, 0, 0, {}},
        {"no parts", a, b, 0, 1, low_a, low_b, 1, false, 0, 0, {}},
        {"a negative count", a, b, -3, 1, low_a, low_b, 1, false, 0, 0, {}},
        {"more parts than are drawn", a, b, kMaxDivisions + 1, 1, low_a, low_b, 1, false, 0, 0,
         {}, true},
    };
    for (const CountCase& c : cases) {
        // Written in every round, zero included, and before the object is built: its constructor
        // reads the setting, and the value of the previous case would still be there.
        KomandSet2.Bun_atumi = c.setting;
        const TKansuobj obj(c.a.x1, c.a.y1, c.a.x2, c.a.y2, c.b.x1, c.b.y1, c.b.x2, c.b.y2,
                            c.bun, c.ratio, c.st.x, c.st.y, c.Do.x, c.Do.y, c.scale, c.copy,
                            c.atumi);
        ExpectSegments(obj.Zahyo(), c.want, c.name);
        EXPECT_EQ(obj.TooManyDivisions(), c.tooMany) << c.name;
        for (const TpointDblDbl& s : obj.Zahyo())
            EXPECT_TRUE(std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) &&
                        std::isfinite(s.y2))
                << c.name;
    }
}

TEST_F(LineDivision, ByCountUpToTheBoundDrawsEveryLine)
{
    const TKansuobj obj(0, 0, 0, 10, 100, 0, 100, 10, kMaxDivisions, 1, 0, 0, 100, 0, 1, false,
                        0);
    // The bound itself is still allowed; the table above has one more part refused. n parts need n
    // - 1 lines, the last at (n - 1) / n of the way.
    EXPECT_FALSE(obj.TooManyDivisions());
    ASSERT_EQ(obj.Zahyo().size(), size_t(kMaxDivisions - 1));
    EXPECT_NEAR(obj.Zahyo().back().x1, 100.0 * (kMaxDivisions - 1) / kMaxDivisions, 1e-9);
}

TEST_F(LineDivision, ByCountKeepsTheReferenceLinesAsOrientedAndMoved)
{
    // Line b is picked near its upper end, so it is held reversed; the
    // thickness then moves it left of that (downward) direction: to +x.
    const TKansuobj obj(0, 10, 0, 0, 100, 0, 100, 10, 2, 1, 0, 1, 100, 9, 1, false, 10);
    // Line a is passed from top to bottom but picked at y = 1, so it is turned to run upward and
    // then moves 5 to its right. The moves go by direction, a to its right and b to its left, so
    // with b running downward both go to +x and the gap stays 100.
    EXPECT_EQ(obj.ax1, 5.0);
    EXPECT_EQ(obj.ay1, 0.0);
    EXPECT_EQ(obj.ay2, 10.0);
    EXPECT_EQ(obj.bx1, 105.0);
    EXPECT_EQ(obj.by1, 10.0);
    EXPECT_EQ(obj.by2, 0.0);
    EXPECT_EQ(obj.Atumi(), 10.0);
    EXPECT_EQ(obj.BunkatuKazu, 2);
}

// ---- By pitch ----

struct PitchCase {
    const char* name;
    TpointDblDbl b;
    Tpointdbl Do;
    double pitch;
    // How 1000 is shared out at pitch 300: rule 0 rounds up to 4 parts of 250, rule 1 rounds down
    // to 3 of 333.3, rule 2 steps 300 from line a and leaves 100 at line b, rule 3 keeps two full
    // parts in the middle and 200 at each end. Rule 4 draws nothing.
    uint8_t rule;
    double setting;
    double scale;
    bool copy;
    Segs want;
    bool tooMany = false;
};

TEST_F(LineDivision, ByPitch)
{
    // Line a (0,0)-(0,10), picked near its lower end.
    const TpointDblDbl b{1000, 0, 1000, 10};
    const Tpointdbl low_b{1000, 1}, high_b{1000, 9};
    const double third = 1000.0 / 3;
    // Under rules 2 and 3 a space of less than two pitches stays empty, so 600 in 1000 draws
    // nothing although one line would fit. Rule 0 blends line a into line b and so crosses when b
    // is reversed; rule 2 repeats line a and does not. Thickness does not move the reference lines
    // here as it does by count: 250 simply becomes 255 and 245.
    const PitchCase cases[] = {
        {"rule 0: no part wider than the pitch", b, low_b, 300, 0, 0, 1, false,
         Upright({250, 500, 750})},
        {"rule 1: no part narrower than the pitch", b, low_b, 300, 1, 0, 1, false,
         Upright({third, 2 * third})},
        {"rule 2: the remainder stays at line b", b, low_b, 300, 2, 0, 1, false,
         Upright({300, 600, 900})},
        {"rule 3: the remainder split between both ends", b, low_b, 300, 3, 0, 1, false,
         Upright({200, 500, 800})},
        {"rule 2 ending on line b", b, low_b, 250, 2, 0, 1, false,
         Upright({250, 500, 750, 1000})},
        {"pitch 600, rule 0", b, low_b, 600, 0, 0, 1, false, Upright({500})},
        {"pitch 600, rule 1", b, low_b, 600, 1, 0, 1, false, {}},
        {"pitch 600, rule 2", b, low_b, 600, 2, 0, 1, false, {}},
        {"pitch 600, rule 3", b, low_b, 600, 3, 0, 1, false, {}},
        {"a pitch wider than the space", b, low_b, 1200, 0, 0, 1, false, {}},
        {"rule 4", b, low_b, 300, 4, 0, 1, false, {}},
        {"line b reversed, rule 2", b, high_b, 300, 2, 0, 1, false, Upright({300, 600, 900})},
        {"line b reversed, rule 0 joins the crossing ends", b, high_b, 300, 0, 0, 1, false,
         {{250, 2.5, 250, 7.5}, {500, 5, 500, 5}, {750, 7.5, 750, 2.5}}},
        {"line b at x = 900, rule 3", {900, 0, 900, 10}, {900, 1}, 300, 3, 0, 1, false,
         Upright({150, 450, 750})},
        {"thickness: the right-hand piece first", b, low_b, 300, 2, 10, 1, false,
         Upright({305, 295, 605, 595, 905, 895})},
        {"thickness with a group scale of 0", b, low_b, 300, 2, 10, 0, false,
         Upright({305, 295, 605, 595, 905, 895})},
        {"thickness, rule 0", b, low_b, 300, 0, 10, 1, false,
         Upright({255, 245, 505, 495, 755, 745})},
        {"point mode, rule 0", {}, {1000, 0}, 300, 0, 0, 1, true, Points({250, 500, 750})},
        {"point mode, rule 2", {}, {1000, 0}, 300, 2, 0, 1, true, Points({300, 600, 900})},
        {"point mode, rule 3", {}, {1000, 0}, 300, 3, 0, 1, true, Points({200, 500, 800})},
        {"point mode ignores the thickness", {}, {1000, 0}, 300, 2, 10, 1, true,
         Points({300, 600, 900})},
        {"pitch 0 acts as 100000", b, low_b, 0, 0, 0, 1, false, {}},
        {"a negative pitch", b, low_b, -300, 0, 0, 1, false, {}},
        {"a pitch asking for more lines than are drawn", b, low_b, 0.01, 0, 0, 1, false, {},
         true},
        {"the same in point mode", {}, {1000, 0}, 0.01, 2, 0, 1, true, {}, true},
    };
    for (const PitchCase& c : cases) {
        KomandSet2.Bun_atumi = c.setting;
        // In point mode the pick is the starting point itself, so it has to sit at y = 0 like the
        // end point; a y of 1 would tilt the row of points.
        const Tpointdbl st = c.copy ? Tpointdbl{0, 0} : Tpointdbl{0, 1};
        const TKansupitchobj obj(0, 0, 0, 10, c.b.x1, c.b.y1, c.b.x2, c.b.y2, c.pitch, c.rule,
                                 st.x, st.y, c.Do.x, c.Do.y, c.scale, c.copy, 0);
        ExpectSegments(obj.Zahyo(), c.want, c.name);
        EXPECT_EQ(obj.TooManyDivisions(), c.tooMany) << c.name;
        EXPECT_EQ(obj.kankaku(), 0.0) << c.name;
        EXPECT_EQ(obj.kaisi_kankaku(), 0.0) << c.name;
    }
}

// Rules 2 and 3 place copies of line a across the space: the width is the
// distance across from line a to the nearer end of line b, wherever b lies
// along a's direction.
struct AcrossCase {
    const char* name;
    TpointDblDbl a;
    Tpointdbl st;
    TpointDblDbl b;
    Tpointdbl Do;
    uint8_t rule;
    Segs want;
};

// For b at (1000, 1000) the straight distance from a's first end is about 1414, which would make
// room for a fourth line at 1200; only the 1000 across counts. The pitch is 300 throughout.
TEST_F(LineDivision, ByPitchMeasuresTheWidthAcrossFromLineAToLineB)
{
    const TpointDblDbl up{0, 0, 0, 10};
    const Tpointdbl upLow{0, 1};
    // a slanted line of length 10 in the direction (0.6, 0.8); its right
    // is (0.8, -0.6), its left (-0.8, 0.6)
    const TpointDblDbl slant{0, 0, 6, 8};
    const Tpointdbl slantLow{0.6, 0.8};
    // the slanted line moved 1000 across and 1000 along
    const TpointDblDbl slantRight{1400, 200, 1406, 208};
    const TpointDblDbl slantLeft{-200, 1400, -194, 1408};
    // (ox, oy) has length 1, so each k is the distance across from the slanted line at which a
    // copy of it is expected.
    auto along = [](double ox, double oy, std::initializer_list<double> ks) {
        Segs out;
        for (double k : ks)
            out.push_back({ox * k, oy * k, ox * k + 6, oy * k + 8});
        return out;
    };
    // In the case that is not parallel, the ends of b lie 1000 and 1200 across; going by the
    // farther end would add a line at 1200. Where one end of b lies 100 behind line a, no line is
    // drawn at all.
    const AcrossCase cases[] = {
        {"b further along a, rule 2", up, upLow, {1000, 1000, 1000, 1010}, {1000, 1001}, 2,
         Upright({300, 600, 900})},
        {"b further along a, rule 3", up, upLow, {1000, 1000, 1000, 1010}, {1000, 1001}, 3,
         Upright({200, 500, 800})},
        {"b behind a's first end", up, upLow, {1000, -1000, 1000, -990}, {1000, -999}, 2,
         Upright({300, 600, 900})},
        {"b further along on a's left", up, upLow, {-1000, 1000, -1000, 1010}, {-1000, 1001}, 2,
         Upright({-300, -600, -900})},
        {"b on a's left, rule 3", up, upLow, {-1000, 1000, -1000, 1010}, {-1000, 1001}, 3,
         Upright({-200, -500, -800})},
        {"b reversed and further along", up, upLow, {1000, 1000, 1000, 1010}, {1000, 1009}, 2,
         Upright({300, 600, 900})},
        {"slanted lines, b on the right, rule 2", slant, slantLow, slantRight, {1400.6, 200.8}, 2,
         along(0.8, -0.6, {300, 600, 900})},
        {"slanted lines, b on the right, rule 3", slant, slantLow, slantRight, {1400.6, 200.8}, 3,
         along(0.8, -0.6, {200, 500, 800})},
        {"slanted lines, b on the left, rule 2", slant, slantLow, slantLeft, {-199.4, 1400.8}, 2,
         along(-0.8, 0.6, {300, 600, 900})},
        {"b not parallel: its nearer end sets the width", up, upLow, {1000, 0, 1200, 10},
         {1000, 1}, 2, Upright({300, 600, 900})},
        {"b less than two pitches across, far along", up, upLow, {500, 1000, 500, 1010},
         {500, 1001}, 2, {}},
        {"the same, rule 3", up, upLow, {500, 1000, 500, 1010}, {500, 1001}, 3, {}},
        {"b reaching behind line a", up, upLow, {1000, 0, -100, 1000}, {1000, 1}, 2, {}},
    };
    for (const AcrossCase& c : cases) {
        const TKansupitchobj obj(c.a.x1, c.a.y1, c.a.x2, c.a.y2, c.b.x1, c.b.y1, c.b.x2, c.b.y2,
                                 300, c.rule, c.st.x, c.st.y, c.Do.x, c.Do.y, 1, false, 0);
        ExpectSegments(obj.Zahyo(), c.want, c.name);
    }
}

TEST_F(LineDivision, ByPitchKeepsThePitchAndTheCount)
{
    const TKansupitchobj zero(0, 0, 0, 10, 1000, 0, 1000, 10, 0, 0, 0, 1, 1000, 1, 1, false, 0);
    EXPECT_EQ(zero._pitch, 100000.0);
    EXPECT_EQ(zero.BunkatuKazu(), 0);

    // What BunkatuKazu() counts depends on the rule: three lines give 2 here and 4 under rule 0
    // below, so the number of lines has to come from Zahyo().
    const TKansupitchobj centred(0, 0, 0, 10, 1000, 0, 1000, 10, 300, 3, 0, 1, 1000, 1, 1,
                                 false, 0);
    EXPECT_EQ(centred.BunkatuKazu(), 2); // lines less one
    const TKansupitchobj even(0, 0, 0, 10, 1000, 0, 1000, 10, 300, 0, 0, 1, 1000, 1, 1, false,
                              0);
    EXPECT_EQ(even.BunkatuKazu(), 4); // parts

    // The pitch of a tiny value leaves no count behind that a caller might
    // loop over.
    const TKansupitchobj tiny(0, 0, 0, 10, 1000, 0, 1000, 10, 1e-300, 1, 0, 1, 1000, 1, 1, false,
                              0);
    // 1000 / 1e-300 is 1e303, beyond the built-in integer types, so the bound has to be tested on
    // the double before any conversion: C++ leaves an out-of-range conversion undefined.
    EXPECT_TRUE(tiny.TooManyDivisions());
    EXPECT_EQ(tiny.BunkatuKazu(), 0);
    EXPECT_TRUE(tiny.Zahyo().empty());
}

} // namespace

} // namespace line_division_test

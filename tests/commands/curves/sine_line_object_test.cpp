// The pattern object of the sine command and the hand-drawn conversion:
// the sine and insulation patterns as tables of records, the inputs that
// change nothing or are refused for their size, and the hand-drawn pieces
// under a seeded generator.

#include "commands/curves/sine_line_object.h"
#include "sine_settings_guard.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

namespace sine_line_object_test {

namespace {

using sinetest::SineSettingsGuard;

// Sets the global settings from which Keisan takes the insulation kind and sizes; its own
// amplitude, cycle and step arguments can then be 0. The values outlive the pattern object, so
// each caller creates a SineSettingsGuard first.
void Insulation(uint8_t typ, double haba, double r_kei, double r_aki)
{
    KomandSet2.Sinko_Typ = typ;
    KomandoSettei.haba = haba;
    KomandoSettei.r_kei = r_kei;
    KomandoSettei.r_aki = r_aki;
}

// A record put into the result before a call. Its x1 of 123 lies outside the patterns computed
// here, so finding it afterwards proves that the old result was kept.
Rdata Marker()
{
    Rdata r;
    r.ztyp = DrSen;
    r.x1 = 123;
    r.x2 = 456;
    return r;
}

// Type 2, group 3 and layer 4 differ from the placeholder 1s, so copied fields can be told from
// default ones. The flags 1 and 64 are nonzero on purpose: a 0 in the result then shows that they
// were cleared and not copied.
Rdata LineOf(double x1, double y1, double x2, double y2, uint8_t col = 1)
{
    Rdata r;
    r.ztyp = DrSen;
    r.typ = 2;
    r.col = col;
    r.glp = 3;
    r.lay = 4;
    r.flg = 1;
    r.sflg2 = 64;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

struct SegRow {
    double x1, y1, x2, y2;
};

// The direction counts: a piece with the right ends in swapped order fails.
void ExpectLine(const Rdata& r, SegRow want, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(r.ztyp, DrSen);
    EXPECT_NEAR(r.x1, want.x1, 1e-9);
    EXPECT_NEAR(r.y1, want.y1, 1e-9);
    EXPECT_NEAR(r.x2, want.x2, 1e-9);
    EXPECT_NEAR(r.y2, want.y2, 1e-9);
}

// Keisan leaves 1 in the type, colour, group and layer. Figures stored by the sine command carry
// the current pen and write group instead, so these values must be replaced before a pattern
// reaches the drawing.
void ExpectPlaceholderPens(const Rdata& r)
{
    EXPECT_EQ(r.typ, 1);
    EXPECT_EQ(r.col, 1);
    EXPECT_EQ(r.glp, 1);
    EXPECT_EQ(r.lay, 1);
    EXPECT_EQ(r.flg, 0);
    EXPECT_EQ(r.Pflg, 0);
}

} // namespace

TEST(SinePattern, OneCycleThenTheStepPastTheEnd)
{
    SineSettingsGuard guard;
    KomandSet2.Sinko_Typ = 0;
    TSinLineobj o;
    ASSERT_EQ(o.Keisan(0, 0, 100, 0, 20, 100, 1, 4), TSinLineobj::Kekka::Computed);
    ASSERT_EQ(o.SenHozonData.size(), 8u);
    // The amplitude of 20 runs from crest to trough, so the half height is 10, and 100 / 4 gives
    // steps of 25. The heights 10 * sin(2 * pi * x / 100) at 25, 50, 75 and 100 are 10, 0, -10 and
    // 0.
    const SegRow first[] = {{0, 0, 25, 10}, {25, 10, 50, 0}, {50, 0, 75, -10}, {75, -10, 100, 0}};
    for (int i = 0; i < 4; ++i) {
        ExpectLine(o.SenHozonData[i], first[i], "first cycle");
        ExpectPlaceholderPens(o.SenHozonData[i]);
        // The run marks are not set here; in the command's tests the stored pieces have 64 and
        // 128.
        EXPECT_EQ(o.SenHozonData[i].sflg2, 0);
    }
    // The second cycle starts because 100 <= L; its first step ends 1e-5
    // beyond the end and the rest of the cycle adds zero-length pieces.
    const double wEnd = 10 * std::sin(2 * M_PI * 100.00001 / 100);
    // The height here is about 6.3e-6, small but well above the 1e-9 tolerance, so a piece cut off
    // exactly at the line's end would fail.
    ExpectLine(o.SenHozonData[4], {100, 0, 100.00001, wEnd}, "past the end");
    for (int i = 5; i < 8; ++i)
        ExpectLine(o.SenHozonData[i], {100.00001, wEnd, 100.00001, wEnd}, "zero length");
    // Keisan does not count in kazu, which follows only the hand-drawn pieces; the size of a
    // pattern is the size of SenHozonData.
    EXPECT_EQ(o.kazu, 0);
}

TEST(SinePattern, SwingsToTheLeftOfAnyDirection)
{
    SineSettingsGuard guard;
    KomandSet2.Sinko_Typ = 0;
    TSinLineobj o;
    // Upwards from (10, 10): the left side is -x.
    ASSERT_EQ(o.Keisan(10, 10, 10, 110, 20, 100, 1, 4), TSinLineobj::Kekka::Computed);
    // 25 along the line and 10 to its left: from (10, 10) that is x = 10 - 10 and y = 10 + 25.
    ExpectLine(o.SenHozonData[0], {10, 10, 0, 35}, "up");
    ExpectLine(o.SenHozonData[2], {10, 60, 20, 85}, "up");
    // Leftwards: the left side is -y (the angle 180 folds in as 180).
    ASSERT_EQ(o.Keisan(0, 0, -100, 0, 20, 100, 1, 4), TSinLineobj::Kekka::Computed);
    // Index 0 already holds the new pattern, because a computed result replaces the earlier one
    // and is not appended to it.
    ExpectLine(o.SenHozonData[0], {0, 0, -25, -10}, "left");
}

TEST(SinePattern, InputsThatChangeNothingKeepThePreviousResult)
{
    SineSettingsGuard guard;
    KomandSet2.Sinko_Typ = 0;
    struct Row {
        const char* what;
        double sinpuku, sycle;
        int bunkatu;
    } rows[] = {
        {"amplitude below 1e-5", 0.9e-5, 100, 4},
        {"negative tiny amplitude", -0.9e-5, 100, 4},
        {"cycle below 1e-5", 20, 0.9e-5, 4},
        {"no step per cycle", 20, 100, 0},
        {"negative steps", 20, 100, -4},
        {"backward cycle", 20, -100, 4},
    };
    // Each row spoils one argument and leaves the others usable, so the result can only come from
    // the value named. The limits of 1e-5 are approached from just below, with 0.9e-5.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TSinLineobj o;
        o.SenHozonData = {Marker()};
        EXPECT_EQ(o.Keisan(0, 0, 100, 0, r.sinpuku, r.sycle, 1, r.bunkatu),
                  TSinLineobj::Kekka::Unchanged);
        ASSERT_EQ(o.SenHozonData.size(), 1u);
        EXPECT_EQ(o.SenHozonData[0].x1, 123);
    }
}

// A cycle is started wherever its beginning still lies on the line. A length of 99.5 gives
// beginnings at 0 to 99, which is 100 cycles or 100000 pieces; 100.5 gives one cycle more and
// 101000. The half keeps both lengths clear of the edge where rounding would decide. The last call
// would need about 2e11 pieces, more than a 32-bit int holds, so the size has to be judged before
// any piece is made.
TEST(SinePattern, APatternOverTheCapIsRefusedWholesale)
{
    SineSettingsGuard guard;
    KomandSet2.Sinko_Typ = 0;
    TSinLineobj o;
    // 100 cycles of 1000 steps: exactly the cap.
    ASSERT_EQ(o.Keisan(0, 0, 99.5, 0, 1, 1, 1, 1000), TSinLineobj::Kekka::Computed);
    EXPECT_EQ(o.SenHozonData.size(), size_t(TSinLineobj::MaxRecords));
    // 101 cycles: refused, the previous pattern stays.
    EXPECT_EQ(o.Keisan(0, 0, 100.5, 0, 1, 1, 1, 1000), TSinLineobj::Kekka::TooLarge);
    EXPECT_EQ(o.SenHozonData.size(), size_t(TSinLineobj::MaxRecords));
    // A tiny cycle on a long line returns at once.
    EXPECT_EQ(o.Keisan(0, 0, 1e6, 0, 1, 2e-5, 1, 4), TSinLineobj::Kekka::TooLarge);
}

TEST(InsulationPattern, StrokesAndConnectorsInOrder)
{
    SineSettingsGuard guard;
    Insulation(2, 50, 20, 10);
    TSinLineobj o;
    ASSERT_EQ(o.Keisan(0, 0, 100, 0, 0, 0, 1, 0), TSinLineobj::Kekka::Computed);
    // Upper strokes lie at half the band, 25, and repeat every 20 + 10 = 30; lower ones lie at
    // -25, shifted by 15. Strokes and connectors alternate, and a connector is written from top to
    // bottom whichever stroke it follows. The last one leads to an upper stroke from 90 to 110,
    // which would pass the end at 100 and is left out.
    const SegRow want[] = {
        {20, 25, 0, 25},   {20, 25, 15, -25}, {35, -25, 15, -25}, {30, 25, 35, -25},
        {50, 25, 30, 25},  {50, 25, 45, -25}, {65, -25, 45, -25}, {60, 25, 65, -25},
        {80, 25, 60, 25},  {80, 25, 75, -25}, {95, -25, 75, -25}, {90, 25, 95, -25},
    };
    ASSERT_EQ(o.SenHozonData.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        ExpectLine(o.SenHozonData[i], want[i], "stroke pattern");
        ExpectPlaceholderPens(o.SenHozonData[i]);
    }
}

TEST(InsulationPattern, HalfCirclesTurnWithTheLine)
{
    SineSettingsGuard guard;
    Insulation(1, 50, 20, 10);
    TSinLineobj o;
    ASSERT_EQ(o.Keisan(0, 0, 100, 0, 0, 0, 1, 0), TSinLineobj::Kekka::Computed);
    ASSERT_EQ(o.SenHozonData.size(), 12u);
    // The centres lie at 15, half the band of 25 less the radius of 10, and step by 15 along the
    // line. Upper arcs run from 0 to 180 and lower ones from 180 to 0, so the bulges point
    // outwards.
    struct ArcRow {
        size_t i;
        double cx, cy, kaisi, syuro;
    } arcs[] = {{0, 10, 15, 0, 180},   {2, 25, -15, 180, 0}, {4, 40, 15, 0, 180},
                {6, 55, -15, 180, 0},  {8, 70, 15, 0, 180},  {10, 85, -15, 180, 0}};
    for (const ArcRow& a : arcs) {
        const Rdata& r = o.SenHozonData[a.i];
        SCOPED_TRACE(a.i);
        EXPECT_EQ(r.ztyp, Dren);
        EXPECT_NEAR(r.ex1, a.cx, 1e-9);
        EXPECT_NEAR(r.ey1, a.cy, 1e-9);
        EXPECT_EQ(r.r, 10);
        EXPECT_EQ(r.kaisikaku, a.kaisi);
        EXPECT_EQ(r.syurokaku, a.syuro);
        EXPECT_EQ(r.katamuki, 0);
        EXPECT_EQ(r.henpei, 1.0);
        ExpectPlaceholderPens(r);
    }
    // From the right end of the first arc, 10 + 10 = 20, to the left end of the second, 25 - 10 =
    // 15.
    ExpectLine(o.SenHozonData[1], {20, 15, 15, -15}, "connector");
    ExpectLine(o.SenHozonData[11], {90, 15, 95, -15}, "last connector");

    // Along +y the half circles tilt by 90 and their centres turn with it.
    ASSERT_EQ(o.Keisan(0, 0, 0, 100, 0, 0, 1, 0), TSinLineobj::Kekka::Computed);
    // The turn is kept in katamuki, and the centre (10, 15) becomes (-15, 10).
    EXPECT_NEAR(o.SenHozonData[0].katamuki, 90, 1e-12);
    EXPECT_NEAR(o.SenHozonData[0].ex1, -15, 1e-9);
    EXPECT_NEAR(o.SenHozonData[0].ey1, 10, 1e-9);
}

TEST(InsulationPattern, TheScaleDividesEverySize)
{
    SineSettingsGuard guard;
    for (uint8_t typ : {uint8_t(1), uint8_t(2)}) {
        SCOPED_TRACE(int(typ));
        Insulation(typ, 50, 20, 10);
        TSinLineobj paper, half;
        ASSERT_EQ(paper.Keisan(0, 0, 100, 0, 0, 0, 1, 0), TSinLineobj::Kekka::Computed);
        // Half the length at scale 2 must give the same pattern at half the size, with equally
        // many records, because band, diameter and gap are all divided by the scale.
        ASSERT_EQ(half.Keisan(0, 0, 50, 0, 0, 0, 2, 0), TSinLineobj::Kekka::Computed);
        ASSERT_EQ(paper.SenHozonData.size(), half.SenHozonData.size());
        for (size_t i = 0; i < paper.SenHozonData.size(); ++i) {
            const Rdata &p = paper.SenHozonData[i], &h = half.SenHozonData[i];
            ASSERT_EQ(p.ztyp, h.ztyp);
            if (p.ztyp == Dren) {
                EXPECT_NEAR(h.ex1, p.ex1 / 2, 1e-9);
                EXPECT_NEAR(h.ey1, p.ey1 / 2, 1e-9);
                EXPECT_NEAR(h.r, p.r / 2, 1e-9);
            } else {
                ExpectLine(h, {p.x1 / 2, p.y1 / 2, p.x2 / 2, p.y2 / 2}, "halved");
            }
        }
    }
    // A scale of 0 counts as 1 rather than dividing by nothing.
    Insulation(2, 50, 20, 10);
    // The 12 records are as many as the same sizes give at scale 1.
    TSinLineobj zero;
    ASSERT_EQ(zero.Keisan(0, 0, 100, 0, 0, 0, 0, 0), TSinLineobj::Kekka::Computed);
    EXPECT_EQ(zero.SenHozonData.size(), 12u);
}

TEST(InsulationPattern, NoDiameterGivesOnlyConnectors)
{
    SineSettingsGuard guard;
    // The gap of 10 still moves the pattern forward although the strokes have no length; with a
    // gap of 0 as well, nothing would be computed.
    Insulation(2, 50, 0, 10);
    TSinLineobj o;
    ASSERT_EQ(o.Keisan(0, 0, 30, 0, 0, 0, 1, 0), TSinLineobj::Kekka::Computed);
    ASSERT_FALSE(o.SenHozonData.empty());
    for (const Rdata& r : o.SenHozonData) {
        EXPECT_EQ(r.ztyp, DrSen);
        EXPECT_EQ(r.y1, 25);
        EXPECT_EQ(r.y2, -25);
    }
}

TEST(InsulationPattern, DegenerateSizesAndOversizedPatternsChangeNothing)
{
    SineSettingsGuard guard;
    struct Row {
        const char* what;
        uint8_t typ;
        double haba, r_kei, r_aki, L;
        TSinLineobj::Kekka want;
    } rows[] = {
        {"band below 1e-5", 2, 0.9e-5, 20, 10, 100, TSinLineobj::Kekka::Unchanged},
        {"diameter and gap cancel", 1, 50, 10, -10, 100, TSinLineobj::Kekka::Unchanged},
        {"both zero", 2, 50, 0, 0, 100, TSinLineobj::Kekka::Unchanged},
        {"tiny pitch on a long line", 2, 50, 1e-4, 1e-4, 1000, TSinLineobj::Kekka::TooLarge},
        {"an unknown kind", 7, 50, 20, 10, 100, TSinLineobj::Kekka::Unchanged},
    };
    // The pitch is the diameter plus the gap, so 10 and -10 make 0 and the pattern could never
    // reach the end. 1e-4 twice makes 2e-4, or five million pitches on a line of 1000, far over
    // the cap.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Insulation(r.typ, r.haba, r.r_kei, r.r_aki);
        TSinLineobj o;
        o.SenHozonData = {Marker()};
        // The sine arguments are valid here, so an unknown kind wrongly treated as a sine would
        // return Computed and fail.
        EXPECT_EQ(o.Keisan(0, 0, r.L, 0, 20, 100, 1, 4), r.want);
        ASSERT_EQ(o.SenHozonData.size(), 1u);
        EXPECT_EQ(o.SenHozonData[0].x1, 123);
    }
    // A line shorter than one element: an empty pattern, not the old one.
    Insulation(2, 50, 20, 10);
    // The line of 19 cannot hold a stroke of 20. This counts as computed, so the marker must go,
    // unlike in the rows above where the result stays as it was.
    TSinLineobj shortLine;
    shortLine.SenHozonData = {Marker()};
    EXPECT_EQ(shortLine.Keisan(0, 0, 19, 0, 0, 0, 1, 0), TSinLineobj::Kekka::Computed);
    EXPECT_TRUE(shortLine.SenHozonData.empty());
}

// Seeds the shared random generator and fills the hand-drawn table before each test, so the draws
// do not depend on which tests ran earlier. Division counts of 4 and 5 give 3 or 4 pieces a line,
// one fewer than the count.
class HandDrawn : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Random::Program().seed(20261217);
        sinetest::HandDrawnTable(4, 5);
    }
    // As a member it is constructed before SetUp touches the table and destroyed only after the
    // test has ended.
    SineSettingsGuard guard_;
};

TEST_F(HandDrawn, PiecesRunFromEachFirstEndToItsSecond)
{
    // A horizontal, a vertical and a slanting line that runs backwards, each with its own pen, so
    // that both direction and table entry vary.
    const Rdata lines[] = {LineOf(0, 0, 100, 0), LineOf(10, 10, 10, 60, 2),
                           LineOf(50, 50, -30, 20, 3)};
    TSinLineobj o;
    // The object collects the pieces of all lines, so begin marks where those of the current line
    // start.
    size_t begin = 0;
    for (const Rdata& l : lines) {
        o.Randomkeisan(l);
        const size_t end = o.SenHozonData.size();
        const size_t n = end - begin;
        EXPECT_TRUE(n == 3 || n == 4) << n;
        EXPECT_NEAR(o.SenHozonData[begin].x1, l.x1, 1e-9);
        EXPECT_NEAR(o.SenHozonData[begin].y1, l.y1, 1e-9);
        EXPECT_NEAR(o.SenHozonData[end - 1].x2, l.x2, 1e-9);
        EXPECT_NEAR(o.SenHozonData[end - 1].y2, l.y2, 1e-9);
        const double L = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
        for (size_t i = begin; i < end; ++i) {
            const Rdata& p = o.SenHozonData[i];
            if (i > begin) {
                // Compared exactly: each piece must start at the very end of the one before, as
                // even a rounding gap would break the chain.
                EXPECT_EQ(p.x1, o.SenHozonData[i - 1].x2);
                EXPECT_EQ(p.y1, o.SenHozonData[i - 1].y2);
            }
            // The wobble stays within 0.001 x yure x L of the line.
            const double off = std::fabs((l.x2 - l.x1) * (p.y2 - l.y1) - (l.y2 - l.y1) * (p.x2 - l.x1)) / L;
            // The cross product divided by L is the distance from the endless line through both
            // ends. For the line of length 100 the limit is 0.1.
            EXPECT_LE(off, 0.001 * L + 1e-9);
            EXPECT_EQ(p.ztyp, DrSen);
            EXPECT_EQ(p.typ, l.typ);
            EXPECT_EQ(p.col, l.col);
            EXPECT_EQ(p.glp, l.glp);
            EXPECT_EQ(p.lay, l.lay);
            // The source line has 1 and 64 in these two fields; pen, group and layer are copied,
            // the flags are not.
            EXPECT_EQ(p.flg, 0);
            EXPECT_EQ(p.sflg2, 0);
        }
        begin = end;
    }
    EXPECT_GE(o.SenHozonData.size(), 9u);
    EXPECT_LE(o.SenHozonData.size(), 12u);
    EXPECT_EQ(o.kazu, int(o.SenHozonData.size()));
}

TEST_F(HandDrawn, ASeedRepeatsTheDrawsAndBothCountsAndSidesOccur)
{
    // Entry 0 serves pen 1, the pen of all lines below. The 7 turns up as the colour of a piece
    // and differs from 1, so the two sides can be told apart.
    RandomSettei.type[0] = 7;
    auto run = [] {
        TSinLineobj o;
        for (int k = 0; k < 200; ++k)
            o.Randomkeisan(LineOf(0, k, 100, k));
        return o.SenHozonData;
    };
    platform::Random::Program().seed(99);
    const std::vector<Rdata> a = run();
    platform::Random::Program().seed(99);
    const std::vector<Rdata> b = run();
    ASSERT_EQ(a.size(), b.size());
    // The records are compared byte for byte, so any padding between the fields has to repeat too.
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_EQ(std::memcmp(&a[i], &b[i], sizeof(Rdata)), 0) << i;
    // 200 lines of 3 or 4 pieces each, both counts drawn.
    EXPECT_GT(a.size(), 600u);
    // Both bounds are strict: exactly 600 would mean that only 3 pieces were ever drawn, exactly
    // 800 only 4.
    EXPECT_LT(a.size(), 800u);
    // A piece that swings to the other side takes the table's pen.
    std::set<int> pens;
    for (const Rdata& r : a)
        pens.insert(r.col);
    EXPECT_EQ(pens, (std::set<int>{1, 7}));
}

// The conversion takes the marked lines away and adds what comes back from here, so a line that
// cannot be divided must return as one record or it would vanish from the drawing.
TEST_F(HandDrawn, LinesTheTableCannotConvertComeBackUnchanged)
{
    struct Row {
        const char* what;
        Rdata line;
        double min_L;
        uint8_t b_Min, b_Max;
    } rows[] = {
        {"shorter than min_L", LineOf(0, 0, 10, 0), 10.5, 4, 5},
        {"pen 0", LineOf(0, 0, 10, 0, 0), 0, 4, 5},
        {"pen 11", LineOf(0, 0, 10, 0, 11), 0, 4, 5},
        {"length 0", LineOf(5, 5, 5, 5), 0, 4, 5},
        {"division count 1", LineOf(0, 0, 10, 0), 0, 1, 1},
        {"division count 0", LineOf(0, 0, 10, 0), 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // All but the first row set min_L to 0, so the length test cannot hide the reason the row
        // names. A division count of 1 would leave 0 pieces, one of 0 even fewer.
        RandomSettei.min_L = r.min_L;
        RandomSettei.b_Min[0] = r.b_Min;
        RandomSettei.b_Max[0] = r.b_Max;
        TSinLineobj o;
        o.Randomkeisan(r.line);
        ASSERT_EQ(o.SenHozonData.size(), 1u);
        EXPECT_EQ(o.kazu, 1);
        const Rdata& p = o.SenHozonData[0];
        ExpectLine(p, {r.line.x1, r.line.y1, r.line.x2, r.line.y2}, "unchanged");
        EXPECT_EQ(p.col, r.line.col);
        EXPECT_EQ(p.typ, r.line.typ);
        EXPECT_EQ(p.glp, r.line.glp);
        EXPECT_EQ(p.lay, r.line.lay);
        // Only the geometry, pen, group and layer come back as they were; the flags are cleared
        // here as well.
        EXPECT_EQ(p.flg, 0);
        EXPECT_EQ(p.sflg2, 0);
    }
}

TEST_F(HandDrawn, OtherFiguresAddNothingAndResultsAccumulate)
{
    Rdata circle;
    circle.ztyp = Dren;
    circle.r = 10;
    // Pen 1 has a table entry, so the circle is passed over for its kind and not for its pen.
    circle.col = 1;
    TSinLineobj o;
    o.Randomkeisan(circle);
    EXPECT_TRUE(o.SenHozonData.empty());
    EXPECT_EQ(o.kazu, 0);

    RandomSettei.min_L = 1000; // every line comes back whole, in call order
    o.Randomkeisan(LineOf(0, 0, 10, 0));
    o.Randomkeisan(circle);
    o.Randomkeisan(LineOf(0, 5, 10, 5));
    ASSERT_EQ(o.SenHozonData.size(), 2u);
    EXPECT_EQ(o.SenHozonData[0].y1, 0);
    EXPECT_EQ(o.SenHozonData[1].y1, 5);
    EXPECT_EQ(o.kazu, 2);
    // The records and kazu are emptied together; the count would otherwise no longer match the
    // list.
    o.Randomcls();
    EXPECT_TRUE(o.SenHozonData.empty());
    EXPECT_EQ(o.kazu, 0);
}

} // namespace sine_line_object_test

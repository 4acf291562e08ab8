// The range object's two-line conversion: wall lines on both sides of every
// centre line, the joints where walls meet, the free ends and the crossing
// cut of the join mode.

#include "commands/trim/range_points_object.h"

#include "model/command_settings.h"
#include "model/store_fixtures.h"

#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace trim_two_line_walls_test {

namespace {

using storetest::Line;

// Checks how centre lines turn into pairs of wall lines, first through the whole conversion and
// then through its crossing cut alone. Convert writes spacing, option and protrusion into the
// shared KomandSet2, feeds the lines to a fresh TTenHaniobj and runs KeiSan2; ExpectLines then
// compares the output segment by segment. The cut, KotenSetu, is also called directly with
// hand-marked ends. A last comparison runs it on thousands of random lines against a simple
// quadratic version kept here as the reference.
struct Seg {
    double x1, y1, x2, y2;
};

std::string Describe(const TRRData& out)
{
    std::string s;
    for (const Rdata& r : out)
        s += "(" + std::to_string(r.x1) + "," + std::to_string(r.y1) + ")-(" +
             std::to_string(r.x2) + "," + std::to_string(r.y2) + "); ";
    return s;
}

// Order and direction both count: a correct segment given from its far end to its near end fails.
// The output must also have glp, layer and pen 0, whatever the centre line carried.
void ExpectLines(const TRRData& out, const std::vector<Seg>& want, double tol = 1e-9)
{
    // A fatal failure leaves only this helper, so a caller looping over cases goes on to the next
    // one.
    ASSERT_EQ(out.size(), want.size()) << Describe(out);
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(out[i].ztyp, DrSen);
        EXPECT_EQ(out[i].glp, 0);
        EXPECT_EQ(out[i].lay, 0);
        EXPECT_EQ(out[i].col, 0);
        EXPECT_NEAR(out[i].x1, want[i].x1, tol) << Describe(out);
        EXPECT_NEAR(out[i].y1, want[i].y1, tol) << Describe(out);
        EXPECT_NEAR(out[i].x2, want[i].x2, tol) << Describe(out);
        EXPECT_NEAR(out[i].y2, want[i].y2, tol) << Describe(out);
    }
}

class TwoLineWalls : public ::testing::Test {
protected:
    // The settings written by Convert are global, so they are reset on both sides of every test.
    void SetUp() override { model::ResetCommandSettings(); }
    void TearDown() override { model::ResetCommandSettings(); }

    // Spacing is the distance from the centre line to each wall, not between the walls: 5 puts
    // them at y = -5 and y = 5. The scale and settings must be in place before KeiSan2 runs. The
    // default scale of 0 counts as 1, so lengths then apply unchanged.
    static TRRData Convert(const std::vector<Rdata>& centre, uint8_t mode, double spacing = 5,
                           double protrusion = 0, double scale = 0)
    {
        KomandSet2.Nisenka_kankaku = spacing;
        KomandSet2.Nisenka_syori = mode;
        KomandSet2.Nisenka_desunpo = protrusion;
        TTenHaniobj o;
        o.setscale(scale);
        for (const Rdata& r : centre)
            o.Add(r);
        o.KeiSan2();
        return o.TenData();
    }
};

// Options 0 and 2 keep each wall separate, 1 and 3 join walls and open crossings, and 2 and 3 also
// close free ends with a line. Protrusion moves free ends under 0 and 1 only; under 2 and 3 they
// move out by the spacing, so 0-100 becomes -5 to 105.
struct Case {
    const char* name;
    std::vector<Rdata> centre;
    uint8_t mode;
    double protrusion;
    std::vector<Seg> want;
};

// The two lines share their start at the origin, so together they form an L whose joint is start
// to start. Its outer corner is (-5,5) and its inner corner (5,-5).
const Rdata kWall = Line(0, 0, 100, 0);
const Rdata kDown = Line(0, 0, 0, -100);

TEST_F(TwoLineWalls, WallsEndsAndJointsByMode)
{
    // Openings come from pairing cut points along a line. In the crossing row the wall at y = -5
    // has points at 0, 45, 55 and 100, which pair into 0-45 and 55-100 and leave the gap between.
    // Where end lines are drawn, option 2 puts them among the lines of their own wall, while
    // option 3 gathers them after all wall lines.
    const std::vector<Case> cases = {
        {"nothing selected", {}, 1, 0, {}},
        {"separate", {kWall}, 0, 0, {{0, -5, 100, -5}, {0, 5, 100, 5}}},
        {"separate, protrusion 2", {kWall}, 0, 2, {{-2, -5, 102, -5}, {-2, 5, 102, 5}}},
        {"separate, protrusion -2", {kWall}, 0, -2, {{2, -5, 98, -5}, {2, 5, 98, 5}}},
        {"separate with end lines, protrusion unused",
         {kWall},
         2,
         7,
         {{-5, -5, 105, -5}, {-5, -5, -5, 5}, {105, -5, 105, 5}, {-5, 5, 105, 5}}},
        {"joined", {kWall}, 1, 0, {{0, -5, 100, -5}, {0, 5, 100, 5}}},
        {"joined, protrusion 2", {kWall}, 1, 2, {{-2, -5, 102, -5}, {-2, 5, 102, 5}}},
        {"joined with end lines, which come last",
         {kWall},
         3,
         0,
         {{-5, -5, 105, -5}, {-5, 5, 105, 5}, {-5, -5, -5, 5}, {105, -5, 105, 5}}},
        {"an option outside 0-3 joins and treats no end", {kWall}, 7, 2,
         {{0, -5, 100, -5}, {0, 5, 100, 5}}},
        {"zero length gives two copies", {Line(3, 3, 3, 3)}, 0, 0, {{3, 3, 3, 3}, {3, 3, 3, 3}}},
        {"L joined: clean corner",
         {kWall, kDown},
         1,
         0,
         {{5, -5, 100, -5}, {-5, 5, 100, 5}, {-5, 5, -5, -100}, {5, -5, 5, -100}}},
        {"L separate: whole walls overlapping in the corner",
         {kWall, kDown},
         0,
         0,
         {{-5, -5, 100, -5}, {-5, 5, 100, 5}, {-5, 5, -5, -100}, {5, 5, 5, -100}}},
        {"L joined with end lines at the free ends only",
         {kWall, kDown},
         3,
         0,
         {{5, -5, 105, -5},
          {-5, 5, 105, 5},
          {-5, 5, -5, -105},
          {5, -5, 5, -105},
          {105, -5, 105, 5},
          {-5, -105, 5, -105}}},
        {"crossing walls open",
         {kWall, Line(50, 50, 50, -50)},
         1,
         0,
         {{0, -5, 45, -5},
          {55, -5, 100, -5},
          {0, 5, 45, 5},
          {55, 5, 100, 5},
          {45, 50, 45, 5},
          {45, -5, 45, -50},
          {55, 50, 55, 5},
          {55, -5, 55, -50}}},
        {"T stem joined: the face it meets opens",
         {kWall, Line(50, 0, 50, 100)},
         1,
         0,
         {{0, -5, 100, -5}, {0, 5, 45, 5}, {55, 5, 100, 5}, {55, 5, 55, 100}, {45, 5, 45, 100}}},
        {"T stem separate: stem from the centre line, no protrusion at it",
         {kWall, Line(50, 0, 50, 100)},
         0,
         2,
         {{-2, -5, 102, -5}, {-2, 5, 102, 5}, {55, 0, 55, 102}, {45, 0, 45, 102}}},
        {"collinear overlapping walls are not cut",
         {kWall, Line(50, 0, 150, 0)},
         1,
         0,
         {{0, -5, 100, -5}, {0, 5, 100, 5}, {50, -5, 150, -5}, {50, 5, 150, 5}}},
        {"collinear walls continuing one another keep free ends",
         {kWall, Line(100, 0, 200, 0)},
         2,
         0,
         {{-5, -5, 105, -5},
          {-5, -5, -5, 5},
          {105, -5, 105, 5},
          {-5, 5, 105, 5},
          {95, -5, 205, -5},
          {95, -5, 95, 5},
          {205, -5, 205, 5},
          {95, 5, 205, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectLines(Convert(c.centre, c.mode, 5, c.protrusion), c.want);
    }
}

TEST_F(TwoLineWalls, StartsJoinWithin0019AndNotAt0021)
{
    // Separate mode shows the joint: the outer line of the first wall is
    // mitred back to the corner only when the starts meet.
    const TRRData joined = Convert({kWall, Line(0.019, 0.019, 0.019, -100)}, 0);
    ASSERT_EQ(joined.size(), 4u);
    // The first wall's line at y = 5 runs back to the second wall's left line, at x = 0.019 - 5 =
    // -4.981. Without a joint it would start at 0.
    EXPECT_NEAR(joined[1].x1, 0.019 - 5, 1e-9) << Describe(joined);
    EXPECT_NEAR(joined[1].y1, 5, 1e-9);

    const TRRData apart = Convert({kWall, Line(0.021, 0.021, 0.021, -100)}, 0);
    // Unjoined, each wall keeps its own square start: the second one's lines begin at y = 0.021
    // and lie 5 either side of x = 0.021.
    ExpectLines(apart, {{0, -5, 100, -5},
                        {0, 5, 100, 5},
                        {-4.979, 0.021, -4.979, -100},
                        {5.021, 0.021, 5.021, -100}});
}

TEST_F(TwoLineWalls, SpacingAndProtrusionAreDividedByTheScale)
{
    // 500 / 100 gives spacing 5 and 200 / 100 gives protrusion 2, the same walls as the unscaled
    // row with protrusion 2.
    ExpectLines(Convert({kWall}, 0, 500, 200, 100), {{-2, -5, 102, -5}, {-2, 5, 102, 5}});
    // A scale of 0 reads as 1.
    ExpectLines(Convert({kWall}, 0, 5, 0, 0), {{0, -5, 100, -5}, {0, 5, 100, 5}});
}

TEST_F(TwoLineWalls, CrossingCutPairsPointsAndAppendsEndLinesOnlyForOption3)
{
    TTenHaniobj o;
    Rdata marked = Line(0, 0, 10, 0);
    // A nonzero sflg2 keeps the start out of the cut points, and a nonzero sflg10 does the same
    // for the end.
    marked.sflg2 = 1;
    marked.sflg10 = 20000;
    const Rdata cross = Line(5, -5, 5, 5);
    // A line with both ends marked and one crossing keeps no piece; the
    // crossing line is cut in two, one piece kept.
    o.KotenSetu({marked, cross}, {}, 1);
    // The marked line has only the crossing (5,0), and one point makes no pair. The other line has
    // its start, the crossing and its end; the first two pair up and the third is left over.
    ExpectLines(o.TenData(), {{5, -5, 5, 0}});

    // End lines come whole: a pen set on one would stay (here 0, as the
    // conversion builds them).
    Rdata endLine = Line(0, -1, 0, 1);
    endLine.col = 0;
    // The same object is used again, and each call replaces the earlier output instead of adding
    // to it.
    o.KotenSetu({Line(0, 0, 10, 0)}, {endLine}, 1);
    ExpectLines(o.TenData(), {{0, 0, 10, 0}});
    o.KotenSetu({Line(0, 0, 10, 0)}, {endLine}, 3);
    ExpectLines(o.TenData(), {{0, 0, 10, 0}, {0, -1, 0, 1}});
    o.KotenSetu({Line(0, 0, 10, 0)}, {}, 3);
    ExpectLines(o.TenData(), {{0, 0, 10, 0}});
}

namespace {

// The crossing cut as a plain loop: every other line tested, highest index
// first, the points put in order by a selection sort.
TRRData PlainCrossingCut(const std::vector<Rdata>& lines)
{
    // dist is measured from the start of the line being cut, so sorting on it puts the points in
    // order along that line.
    struct Cut {
        double x, y, dist;
    };
    TRRData out;
    std::vector<Cut> pts;
    for (size_t a = 0; a < lines.size(); ++a) {
        const Rdata& l = lines[a];
        // Crossings go in before the ends and from the highest index down. This order matters when
        // distances tie, because it decides which of the equal points the sort below takes first.
        for (size_t b = lines.size(); b-- > 0;) {
            const Rdata& m = lines[b];
            double x = 0, y = 0;
            if (b != a && SegIntersectTol(x, y, l.x1, l.y1, l.x2, l.y2, m.x1, m.y1, m.x2, m.y2))
                pts.push_back({x, y, PointDistance(l.x1, l.y1, x, y)});
        }
        if (l.sflg2 == 0)
            pts.push_back({l.x1, l.y1, 0});
        if (l.sflg10 == 0)
            pts.push_back({l.x2, l.y2, PointDistance(l.x1, l.y1, l.x2, l.y2)});
        // The strict comparison keeps the first of equal distances, and the swap can move other
        // tied points. Another sort could therefore pair tied points differently and no longer
        // serve as the reference.
        for (size_t q = 0; q + 1 < pts.size(); ++q) {
            size_t best = q;
            for (size_t r = q + 1; r < pts.size(); ++r)
                if (pts[r].dist < pts[best].dist)
                    best = r;
            std::swap(pts[q], pts[best]);
        }
        // Points pair as 0-1, 2-3 and so on, the stretch between pairs being the gap. With an odd
        // count the last point is dropped, and with fewer than two nothing is drawn.
        for (size_t k = 0; k + 1 < pts.size(); k += 2)
            out.push_back(Line(pts[k].x, pts[k].y, pts[k + 1].x, pts[k + 1].y));
        pts.clear();
    }
    return out;
}

} // namespace

TEST_F(TwoLineWalls, TheCrossingCutGivesWhatThePlainLoopGives)
{
    // Many short lines on a lattice (so crossings coincide and tie in
    // distance), long slanting lines across the whole drawing as a joint of
    // nearly parallel walls makes them, and ends marked at random: enough
    // lines for the grid to cover only where most ends lie.
    for (const uint32_t seed : {1u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        // The standard fixes the sequence of mt19937 but not how distributions use it, so the
        // drawing can differ between standard libraries. The test still holds, as both cuts get
        // the same lines.
        std::uniform_int_distribution<int> lattice(0, 120), step(-6, 6);
        std::uniform_real_distribution<double> far(-5000, 5000);
        std::vector<Rdata> lines;
        for (int i = 0; i < 5000; ++i) {
            const double x = lattice(rng), y = lattice(rng);
            // Every 400th line is a long one, 13 of the 5000. A short step can be (0,0), so zero
            // length lines occur too.
            Rdata r = i % 400 == 0 ? Line(x, y, x + far(rng), y + far(rng))
                                   : Line(x, y, x + step(rng), y + step(rng));
            // About a third of the starts, and separately of the ends, are marked, which mixes
            // lines with even and odd numbers of cut points.
            r.sflg2 = rng() % 3 == 0 ? 1 : 0;
            r.sflg10 = rng() % 3 == 0 ? 20000 : 0;
            lines.push_back(r);
        }
        TTenHaniobj o;
        o.KotenSetu(lines, {}, 1);
        // The reference tests each line against all others, nearly 25 million pairs for 5000
        // lines, so more seeds or lines quickly cost time.
        const TRRData want = PlainCrossingCut(lines);
        ASSERT_EQ(o.TenData().size(), want.size());
        for (size_t k = 0; k < want.size(); ++k) {
            // Pieces are compared in order, so the faster cut must also emit them line by line as
            // the plain loop does. The fatal check stops at the first difference, since later
            // pieces may all be shifted.
            ASSERT_TRUE(storetest::SameLineEnds(o.TenData()[k], want[k])) << k;
        }
    }
}

TEST_F(TwoLineWalls, OnlyLinesAreConvertedAndTheCallersRecordsAreUntouched)
{
    Rdata circle = storetest::Circle(50, 50, 10);
    Rdata wall = kWall;
    wall.sflg2 = 20000; // a mark left by another command must not close the start
    // The circle adds no output, and the marked wall gives the same two lines as an unmarked one.
    ExpectLines(Convert({circle, wall}, 0), {{0, -5, 100, -5}, {0, 5, 100, 5}});
    EXPECT_EQ(wall.sflg2, 20000);
}

} // namespace

} // namespace trim_two_line_walls_test

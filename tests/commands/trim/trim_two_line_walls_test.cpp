// The range object's two-line conversion: wall lines on both sides of every
// centre line, the joints where walls meet, the free ends and the crossing
// cut of the join mode; and the junctions of a plan (L, T, cross, a row
// drawn in pieces, rooms sharing an edge), face by face.

#include "commands/trim/range_points_object.h"

#include "commands/text/figure_tidy.h"

#include "model/command_settings.h"
#include "model/store_fixtures.h"
#include "support/wall_faces.h"

#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace trim_two_line_walls_test {

namespace {

using storetest::Line;

using Seg = walltest::Segment;

std::string Describe(const TRRData& out)
{
    std::string s;
    for (const Rdata& r : out)
        s += "(" + std::to_string(r.x1) + "," + std::to_string(r.y1) + ")-(" +
             std::to_string(r.x2) + "," + std::to_string(r.y2) + "); ";
    return s;
}

void ExpectLines(const TRRData& out, const std::vector<Seg>& want, double tol = 1e-9)
{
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
    void SetUp() override { model::ResetCommandSettings(); }
    void TearDown() override { model::ResetCommandSettings(); }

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

struct Case {
    const char* name;
    std::vector<Rdata> centre;
    uint8_t mode;
    double protrusion;
    std::vector<Seg> want;
};

const Rdata kWall = Line(0, 0, 100, 0);
const Rdata kDown = Line(0, 0, 0, -100);

TEST_F(TwoLineWalls, WallsEndsAndJointsByMode)
{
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
        {"collinear overlapping walls are one wall",
         {kWall, Line(50, 0, 150, 0)},
         1,
         0,
         {{0, -5, 150, -5}, {0, 5, 150, 5}}},
        {"collinear walls continuing one another are one wall, closed at the far ends",
         {kWall, Line(200, 0, 100, 0)},
         2,
         0,
         {{-5, -5, 205, -5}, {-5, -5, -5, 5}, {205, -5, 205, 5}, {-5, 5, 205, 5}}},
        {"collinear walls with a gap stay two",
         {kWall, Line(110, 0, 200, 0)},
         1,
         0,
         {{0, -5, 100, -5}, {0, 5, 100, 5}, {110, -5, 200, -5}, {110, 5, 200, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectLines(Convert(c.centre, c.mode, 5, c.protrusion), c.want);
    }
}

using walltest::ExpectFaces;

// Two rooms of one height side by side, each a closed rectangle: the shared
// edge drawn twice, in opposite directions.
const std::vector<Seg> kSideBySide = {
    {0, 0, 3000, 0},    {3000, 0, 3000, 2000}, {3000, 2000, 0, 2000},    {0, 2000, 0, 0},
    {3000, 0, 4000, 0}, {4000, 0, 4000, 2000}, {4000, 2000, 3000, 2000}, {3000, 2000, 3000, 0}};

const std::vector<Seg> kSideBySideFaces = {
    {-60, -60, 4060, -60},  {4060, -60, 4060, 2060},  {4060, 2060, -60, 2060},
    {-60, 2060, -60, -60},  {60, 60, 2940, 60},       {2940, 60, 2940, 1940},
    {2940, 1940, 60, 1940}, {60, 1940, 60, 60},       {3060, 60, 3940, 60},
    {3940, 60, 3940, 1940}, {3940, 1940, 3060, 1940}, {3060, 1940, 3060, 60}};

// The lines 重複削除 leaves of a drawing: a line another covers is gone.
std::vector<Seg> AfterTidy(const std::vector<Seg>& drawn)
{
    TSenSeiriobj tidy;
    for (const Seg& s : drawn)
        tidy.Add(Line(s.x1, s.y1, s.x2, s.y2));
    tidy.Keisan();
    std::vector<Seg> kept;
    for (const Rdata& r : tidy.KekaData())
        if (r.ztyp == DrSen)
            kept.push_back({r.x1, r.y1, r.x2, r.y2});
    return kept;
}

// The T of a through wall along y = 0 from 0 to 2000 and a wall leaving
// (1000, 0) upwards, however the through wall is drawn.
const std::vector<Seg> kTFaces = {{0, -60, 2000, -60},
                                  {0, 60, 940, 60},
                                  {1060, 60, 2000, 60},
                                  {940, 60, 940, 1000},
                                  {1060, 60, 1060, 1000}};

const std::vector<Seg> kCrossFaces = {
    {0, -60, 940, -60},       {1060, -60, 2000, -60}, {0, 60, 940, 60},
    {1060, 60, 2000, 60},     {940, -1000, 940, -60}, {940, 60, 940, 1000},
    {1060, -1000, 1060, -60}, {1060, 60, 1060, 1000}};

struct Junction {
    const char* name;
    std::vector<Seg> centre;
    uint8_t mode;
    std::vector<Seg> faces;
};

std::vector<Junction> Junctions()
{
    const Seg stem = {1000, 0, 1000, 1000};
    // A wall along +x and one leaving the corner down to the left: the
    // outer faces above and to the upper left meet 60 tan 22.5 degrees
    // left of the corner's line x = 0, the inner ones as far right of it.
    const double c = 1000 / std::sqrt(2.0), h = 60 / std::sqrt(2.0);
    const double k = 60 * (std::sqrt(2.0) - 1);
    const std::vector<Seg> obtuseFaces = {
        {-k, 60, 1000, 60}, {-k, 60, -c - h, -c + h}, {k, -60, 1000, -60}, {k, -60, -c + h, -c - h}};
    const std::vector<Seg>& room = walltest::kRoomAndToilet;
    const std::vector<Seg>& roomFaces = walltest::kRoomAndToiletFaces;
    return {
        {"L",
         {{0, 0, 1000, 0}, {0, 0, 0, 1000}},
         1,
         {{-60, -60, 1000, -60}, {-60, -60, -60, 1000}, {60, 60, 1000, 60}, {60, 60, 60, 1000}}},
        {"L with its long side drawn in two",
         {{0, 0, 500, 0}, {500, 0, 1000, 0}, {1000, 0, 1000, 1000}},
         1,
         {{0, -60, 1060, -60}, {1060, -60, 1060, 1000}, {0, 60, 940, 60}, {940, 60, 940, 1000}}},
        {"L at 135 degrees, both drawn from the corner",
         {{0, 0, 1000, 0}, {0, 0, -c, -c}},
         1,
         obtuseFaces},
        {"L at 135 degrees, drawn through the corner",
         {{1000, 0, 0, 0}, {0, 0, -c, -c}},
         1,
         obtuseFaces},
        {"T", {{0, 0, 2000, 0}, stem}, 1, kTFaces},
        {"cross", {{0, 0, 2000, 0}, {1000, -1000, 1000, 1000}}, 1, kCrossFaces},
        {"cross of four walls from one point",
         {{0, 0, 1000, 0}, {1000, 0, 2000, 0}, {1000, -1000, 1000, 0}, stem},
         1,
         kCrossFaces},
        {"collinear pair end to end with a T", {{0, 0, 1000, 0}, {1000, 0, 2000, 0}, stem}, 1,
         kTFaces},
        {"collinear pair, the second drawn back, with a T",
         {{0, 0, 1000, 0}, {2000, 0, 1000, 0}, stem},
         1,
         kTFaces},
        {"collinear pair overlapping, with a T", {{0, 0, 1200, 0}, {800, 0, 2000, 0}, stem}, 1,
         kTFaces},
        {"the T's stem first", {stem, {0, 0, 1000, 0}, {1000, 0, 2000, 0}}, 1, kTFaces},
        {"centre line drawn twice, with a T", {{0, 0, 2000, 0}, {2000, 0, 0, 0}, stem}, 1,
         kTFaces},
        {"collinear pair with end lines: closed at the far ends only",
         {{0, 0, 1000, 0}, {1000, 0, 2000, 0}},
         3,
         {{-60, -60, 2060, -60}, {-60, 60, 2060, 60}, {-60, -60, -60, 60}, {2060, -60, 2060, 60}}},
        {"room and toilet sharing an edge", room, 1, roomFaces},
        {"room and toilet after 重複削除", AfterTidy(room), 1, roomFaces},
        {"two rooms side by side, shared edge twice", kSideBySide, 1, kSideBySideFaces},
        {"two rooms side by side after 重複削除", AfterTidy(kSideBySide), 1, kSideBySideFaces},
    };
}

std::vector<Rdata> Lines(const std::vector<Seg>& v)
{
    std::vector<Rdata> out;
    for (const Seg& s : v)
        out.push_back(Line(s.x1, s.y1, s.x2, s.y2));
    return out;
}

// Turned counter-clockwise about the origin by `deg`: the ends pick up
// rounding, each its own way.
Seg Turned(const Seg& s, double deg)
{
    const double c = std::cos(deg * kDegToRad), n = std::sin(deg * kDegToRad);
    return {s.x1 * c - s.y1 * n, s.x1 * n + s.y1 * c, s.x2 * c - s.y2 * n, s.x2 * n + s.y2 * c};
}

TEST_F(TwoLineWalls, JunctionsGiveEveryFaceOnceAtFullSizeAndAt1To50)
{
    // Spacing 60 mm; at 1/50 the drawing holds every length divided by 50.
    for (const double scale : {1.0, 50.0}) {
        for (const Junction& j : Junctions()) {
            SCOPED_TRACE(std::string(j.name) + " at 1/" + std::to_string(int(scale)));
            const TRRData out = Convert(Lines(walltest::OnPaper(j.centre, scale)), j.mode, 60, 0,
                                        scale);
            ExpectFaces(out, walltest::OnPaper(j.faces, scale), 1e-6);
        }
    }
}

TEST_F(TwoLineWalls, ACollinearPairWithATTurnedOffTheAxesIsStillOneWall)
{
    const double deg = 30;
    std::vector<Seg> centre;
    for (const Seg& s : std::vector<Seg>{{0, 0, 1000, 0}, {1000, 0, 2000, 0}, {1000, 0, 1000, 1000}})
        centre.push_back(Turned(s, deg));
    std::vector<Seg> faces;
    for (const Seg& f : kTFaces)
        faces.push_back(Turned(f, deg));
    ExpectFaces(Convert(Lines(centre), 1, 60), faces, 1e-6);
}

TEST_F(TwoLineWalls, StartsJoinWithin0019AndNotAt0021)
{
    // Separate mode shows the joint: the outer line of the first wall is
    // mitred back to the corner only when the starts meet.
    const TRRData joined = Convert({kWall, Line(0.019, 0.019, 0.019, -100)}, 0);
    ASSERT_EQ(joined.size(), 4u);
    EXPECT_NEAR(joined[1].x1, 0.019 - 5, 1e-9) << Describe(joined);
    EXPECT_NEAR(joined[1].y1, 5, 1e-9);

    const TRRData apart = Convert({kWall, Line(0.021, 0.021, 0.021, -100)}, 0);
    ExpectLines(apart, {{0, -5, 100, -5},
                        {0, 5, 100, 5},
                        {-4.979, 0.021, -4.979, -100},
                        {5.021, 0.021, 5.021, -100}});
}

TEST_F(TwoLineWalls, ContinuingLinesAreOneWallOnlyWhenOnOneLineWithinTheTolerance)
{
    // 1e-8 off the line is within the tolerance of a 100 long line; 1e-6
    // is a line beside it, each wall then on its own.
    ExpectLines(Convert({kWall, Line(100, 1e-8, 200, 1e-8)}, 1),
                {{0, -5, 200, -5}, {0, 5, 200, 5}}, 1e-7);
    ExpectLines(Convert({kWall, Line(100, 1e-6, 200, 1e-6)}, 1),
                {{0, -5, 100, -5}, {0, 5, 100, 5}, {100, -5 + 1e-6, 200, -5 + 1e-6},
                 {100, 5 + 1e-6, 200, 5 + 1e-6}});
    // The first line of a run gives the wall its direction.
    ExpectLines(Convert({Line(100, 0, 0, 0), Line(100, 0, 200, 0)}, 1),
                {{200, 5, 0, 5}, {200, -5, 0, -5}});
}


TEST_F(TwoLineWalls, SpacingAndProtrusionAreDividedByTheScale)
{
    ExpectLines(Convert({kWall}, 0, 500, 200, 100), {{-2, -5, 102, -5}, {-2, 5, 102, 5}});
    // A scale of 0 reads as 1.
    ExpectLines(Convert({kWall}, 0, 5, 0, 0), {{0, -5, 100, -5}, {0, 5, 100, 5}});
}

TEST_F(TwoLineWalls, CrossingCutPairsPointsAndAppendsEndLinesOnlyForOption3)
{
    TTenHaniobj o;
    Rdata marked = Line(0, 0, 10, 0);
    marked.sflg2 = 1;
    marked.sflg10 = 20000;
    const Rdata cross = Line(5, -5, 5, 5);
    // A line with both ends marked and one crossing keeps no piece; the
    // crossing line is cut in two, one piece kept.
    o.KotenSetu({marked, cross}, {}, 1);
    ExpectLines(o.TenData(), {{5, -5, 5, 0}});

    // End lines come whole: a pen set on one would stay (here 0, as the
    // conversion builds them).
    Rdata endLine = Line(0, -1, 0, 1);
    endLine.col = 0;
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
    struct Cut {
        double x, y, dist;
    };
    TRRData out;
    std::vector<Cut> pts;
    for (size_t a = 0; a < lines.size(); ++a) {
        const Rdata& l = lines[a];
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
        for (size_t q = 0; q + 1 < pts.size(); ++q) {
            size_t best = q;
            for (size_t r = q + 1; r < pts.size(); ++r)
                if (pts[r].dist < pts[best].dist)
                    best = r;
            std::swap(pts[q], pts[best]);
        }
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
        std::uniform_int_distribution<int> lattice(0, 120), step(-6, 6);
        std::uniform_real_distribution<double> far(-5000, 5000);
        std::vector<Rdata> lines;
        for (int i = 0; i < 5000; ++i) {
            const double x = lattice(rng), y = lattice(rng);
            Rdata r = i % 400 == 0 ? Line(x, y, x + far(rng), y + far(rng))
                                   : Line(x, y, x + step(rng), y + step(rng));
            r.sflg2 = rng() % 3 == 0 ? 1 : 0;
            r.sflg10 = rng() % 3 == 0 ? 20000 : 0;
            lines.push_back(r);
        }
        TTenHaniobj o;
        o.KotenSetu(lines, {}, 1);
        const TRRData want = PlainCrossingCut(lines);
        ASSERT_EQ(o.TenData().size(), want.size());
        for (size_t k = 0; k < want.size(); ++k) {
            ASSERT_TRUE(storetest::SameLineEnds(o.TenData()[k], want[k])) << k;
        }
    }
}

TEST_F(TwoLineWalls, OnlyLinesAreConvertedAndTheCallersRecordsAreUntouched)
{
    Rdata circle = storetest::Circle(50, 50, 10);
    Rdata wall = kWall;
    wall.sflg2 = 20000; // a mark left by another command must not close the start
    ExpectLines(Convert({circle, wall}, 0), {{0, -5, 100, -5}, {0, 5, 100, 5}});
    EXPECT_EQ(wall.sflg2, 20000);
}

} // namespace

} // namespace trim_two_line_walls_test

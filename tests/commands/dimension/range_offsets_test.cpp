// Sub-type 7 of the chain object: the parallels of range-selected lines,
// chosen inside or outside the outline by the cursor or on both sides, with
// their corners joined; the candidates kept between moves and the result
// the same as a full rebuild at every move.

#include "commands/dimension/chain_dimension_object.h"
#include "commands/dimension/outline_inside_test.h"

#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "model/command_settings.h"
#include "model/store_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace range_offsets_test {

namespace {

using Ends = std::array<double, 4>;

using storetest::Circle;
using storetest::Line;

// Counter-clockwise: the right side of every edge faces outwards.
const std::vector<Rdata> kSquare = {Line(0, 0, 10, 0), Line(10, 0, 10, 10), Line(10, 10, 0, 10),
                                    Line(0, 10, 0, 0)};

// Keisan takes the spacing and the choice of sides from the global KomandSet1 and KomandSet2. The
// fixture therefore copies both records whole before a test and puts them back after it, so no
// test's settings reach the next.
class RangeOffsets : public ::testing::Test {
protected:
    void SetUp() override
    {
        kept1 = KomandSet1;
        kept2 = KomandSet2;
        // This is set before any test builds its object, as the picks and Keisan are to work as
        // this sub-type.
        KomandSet1.RenSunpoKinou = 7;
    }
    void TearDown() override
    {
        KomandSet1 = kept1;
        KomandSet2 = kept2;
    }

    // Both values are global, so an object that already holds its picks meets them at its next
    // Keisan. For sides, 0 lets the cursor choose one parallel of each line and 1 gives both.
    static void Settings(double spacing, uint8_t sides)
    {
        KomandSet1.Fukusen_kankaku = spacing;
        KomandSet2.Fukusen_ryomen = sides;
    }
    static void Take(TRenSunpoSenobj& o, const std::vector<Rdata>& figures)
    {
        for (const Rdata& f : figures)
            o.FukusenHaniAdd(0, 0, f);
    }
    // The result's ends; every record is a bare line of kind 0, all else 0.
    static std::vector<Ends> Result(const TRenSunpoSenobj& o)
    {
        std::vector<Ends> out;
        for (const Rdata& r : o.SenData) {
            // The ends are copied from r first, so a byte that still differs comes from the kind
            // or from something other than the four coordinates.
            Rdata bare;
            bare.ztyp = DrSen;
            bare.x1 = r.x1;
            bare.y1 = r.y1;
            bare.x2 = r.x2;
            bare.y2 = r.y2;
            EXPECT_EQ(std::memcmp(&bare, &r, sizeof(Rdata)), 0) << "a bare line record";
            out.push_back({r.x1, r.y1, r.x2, r.y2});
        }
        EXPECT_TRUE(o.StrData.isEmpty());
        return out;
    }
    // Each call builds a fresh object, so nothing kept from an earlier case can help or spoil this
    // one. Tests of what is kept between moves have to hold on to their own object instead.
    std::vector<Ends> Offsets(const std::vector<Rdata>& figures, Tpointdbl cursor,
                              double spacing = 1, uint8_t sides = 0, double scale = 1)
    {
        Settings(spacing, sides);
        TRenSunpoSenobj o(styles);
        Take(o, figures);
        o.Keisan(cursor.x, cursor.y, 0, 0, 0, scale);
        return Result(o);
    }

    TRRmoziretu2 styles{};
    RKomandSet1 kept1;
    RKomandSet2 kept2;
};

void ExpectEnds(const std::vector<Ends>& got, const std::vector<Ends>& want, const char* what)
{
    // A failed ASSERT leaves this function but not the caller. It keeps the loops from indexing
    // past the shorter list, while the remaining cases of a table still run.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i)
        for (size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(got[i][k], want[i][k], 1e-9) << what << ", line " << i << ", value " << k;
}

// The lines stand in the order and direction of kSquare. Its bottom edge moves up to y = 1 and is
// cut at x = 1 and x = 9 by the inner parallels of its neighbours, which gives {1, 1, 9, 1}.
const std::vector<Ends> kSquareInner = {{1, 1, 9, 1}, {9, 1, 9, 9}, {9, 9, 1, 9}, {1, 9, 1, 1}};
const std::vector<Ends> kSquareOuter = {
    {-1, -1, 11, -1}, {11, -1, 11, 11}, {11, 11, -1, 11}, {-1, 11, -1, -1}};

} // namespace

TEST_F(RangeOffsets, ResultsAsOneTable)
{
    const std::vector<Rdata> rightAngle = {Line(0, 0, 10, 0), Line(10, 0, 10, 10)};
    struct Case {
        const char* what;
        std::vector<Rdata> figures;
        Tpointdbl cursor;
        double spacing;
        uint8_t sides;
        double scale;
        std::vector<Ends> want;
    };
    // The order of the wanted lines counts as well as their ends: they follow the picks and, with
    // both sides on, the right parallel of a line comes before its left one.
    const Case cases[] = {
        {"a closed square, the cursor at its centre: the inner parallels meet at the corners",
         kSquare, {5, 5}, 1, 0, 1, kSquareInner},
        {"the cursor far outside: the outer ones, mitred", kSquare, {30, 5}, 1, 0, 1, kSquareOuter},
        {"both sides: eight lines, the right parallel of each line first", kSquare, {5, 5}, 1, 1, 1,
         {{-1, -1, 11, -1}, {1, 1, 9, 1}, {11, -1, 11, 11}, {9, 1, 9, 9}, {11, 11, -1, 11},
          {9, 9, 1, 9}, {-1, 11, -1, -1}, {1, 9, 1, 1}}},
        {"an open right angle: each side meets at its mitre, the free ends stay square",
         rightAngle, {5, 5}, 1, 1, 1,
         {{0, -1, 11, -1}, {0, 1, 9, 1}, {11, -1, 11, 10}, {9, 1, 9, 10}}},
        {"the side is decided line by line", rightAngle, {20, -5}, 1, 0, 1,
         {{0, 1, 9, 1}, {11, -1, 11, 10}}},
        {"a straight continuation: parallel candidates keep their ends",
         {Line(0, 0, 10, 0), Line(10, 0, 20, 0)}, {5, 5}, 1, 1, 1,
         {{0, -1, 10, -1}, {0, 1, 10, 1}, {10, -1, 20, -1}, {10, 1, 20, 1}}},
        {"ends 0.01 apart are joined", {Line(0, 0, 10, 0), Line(10.01, 0, 10.01, 10)}, {5, 5}, 1,
         1, 1, {{0, -1, 11.01, -1}, {0, 1, 9.01, 1}, {11.01, -1, 11.01, 10}, {9.01, 1, 9.01, 10}}},
        {"ends 0.03 apart are not", {Line(0, 0, 10, 0), Line(10.03, 0, 10.03, 10)}, {5, 5}, 1, 1,
         1, {{0, -1, 10, -1}, {0, 1, 10, 1}, {11.03, 0, 11.03, 10}, {9.03, 0, 9.03, 10}}},
        {"a T joins nothing", {Line(0, 0, 10, 0), Line(5, 0, 5, 10)}, {5, 5}, 1, 1, 1,
         {{0, -1, 10, -1}, {0, 1, 10, 1}, {6, 0, 6, 10}, {4, 0, 4, 10}}},
        // Counted in the centre, the two circles would bring it to (4, 4)
        // and put this cursor within the figure.
        {"arcs between the lines: no parallels of their own, no part in the centre",
         {kSquare[0], Circle(-5, -5, 2), kSquare[1], kSquare[2], Circle(-5, -5, 1), kSquare[3]},
         {-0.5, 5}, 1, 0, 1, kSquareOuter},
        {"arcs only", {Circle(5, 5, 3), Circle(5, 5, 4)}, {5, 5}, 1, 1, 1, {}},
        {"a reach equal to the distance counts as outside", kSquare, {10, 5}, 1, 0, 1,
         kSquareOuter},
        {"just within it, inside", kSquare, {9.9, 5}, 1, 0, 1, kSquareInner},
        {"spacing 0: on the lines, joined at their corners", kSquare, {5, 5}, 0, 0, 1,
         {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}}},
        {"scale 2 halves the spacing on the paper", kSquare, {5, 5}, 1, 0, 2,
         {{0.5, 0.5, 9.5, 0.5}, {9.5, 0.5, 9.5, 9.5}, {9.5, 9.5, 0.5, 9.5}, {0.5, 9.5, 0.5, 0.5}}},
        {"scale 0 divides by 1", kSquare, {5, 5}, 1, 0, 0, kSquareInner},
        {"a scale within 1e-7 of 0 too", kSquare, {5, 5}, 1, 0, -1e-8, kSquareInner},
    };
    for (const Case& c : cases)
        ExpectEnds(Offsets(c.figures, c.cursor, c.spacing, c.sides, c.scale), c.want, c.what);
}

// One object goes through all the moves, so candidates kept for an old spacing, scale or set of
// picks would show up as wrong ends.
TEST_F(RangeOffsets, TheSideTheSpacingTheScaleAndThePicksShowAtTheNextMove)
{
    Settings(1, 0);
    TRenSunpoSenobj o(styles);
    Take(o, kSquare);
    o.Keisan(5, 5, 0, 0, 0, 1);
    ExpectEnds(Result(o), kSquareInner, "one side");
    KomandSet2.Fukusen_ryomen = 1;
    o.Keisan(5, 5, 0, 0, 0, 1);
    EXPECT_EQ(o.SenData.size(), 8u) << "both sides at the next move";
    KomandSet2.Fukusen_ryomen = 0;
    KomandSet1.Fukusen_kankaku = 2;
    o.Keisan(5, 5, 0, 0, 0, 1);
    ExpectEnds(Result(o), {{2, 2, 8, 2}, {8, 2, 8, 8}, {8, 8, 2, 8}, {2, 8, 2, 2}}, "spacing 2");
    // The spacing is still 2 here, so scale 4 gives 2 / 4 = 0.5 on the paper.
    o.Keisan(5, 5, 0, 0, 0, 4);
    ExpectEnds(Result(o), {{0.5, 0.5, 9.5, 0.5}, {9.5, 0.5, 9.5, 9.5}, {9.5, 9.5, 0.5, 9.5},
                           {0.5, 9.5, 0.5, 0.5}},
               "scale 4");
    // Other picks of the same number.
    o.Cls();
    // With four lines again, the number of picks alone cannot tell that the candidates are out of
    // date.
    Take(o, {Line(0, 0, 20, 0), Line(20, 0, 20, 20), Line(20, 20, 0, 20), Line(0, 20, 0, 0)});
    o.Keisan(10, 10, 0, 0, 0, 1);
    ExpectEnds(Result(o), {{2, 2, 18, 2}, {18, 2, 18, 18}, {18, 18, 2, 18}, {2, 18, 2, 2}},
               "a larger square");
}

namespace {

// The routine as written out step by step, everything worked out afresh
// for the cursor: the inside test walks the picks for every line, and every
// pair of lines is tried for a corner.
std::vector<Ends> FullRebuild(const std::vector<RHiroiData>& picks, double S, uint8_t B,
                              double scale, double ex, double ey)
{
    // Both distances shrink with the scale: spacing 1 at scale 2 gives parallels at 0.5 and probes
    // at 0.05. The probe distance does not depend on the spacing, so the inside test still has a
    // side to look at when the spacing is 0.
    const double d = S / ScaleDivisor(scale), e = 0.1 / ScaleDivisor(scale);
    std::vector<Rdata> lines;
    for (size_t i = 1; i < picks.size(); ++i)
        if (picks[i].HitRdata.ztyp == DrSen)
            lines.push_back(picks[i].HitRdata);
    // Without lines the centre below would be a division by zero. A selection of arcs alone ends
    // here.
    if (lines.empty())
        return {};
    double maxX = -1000.0, maxY = -1000.0, sx = 0, sy = 0;
    for (const Rdata& l : lines) {
        maxX = std::max({maxX, l.x1, l.x2});
        maxY = std::max({maxY, l.y1, l.y2});
        // The centre is the mean of the midpoints, so a long line weighs no more than a short one.
        // The right angle (0,0)-(10,0)-(10,10) has midpoints (5, 0) and (10, 5), hence the centre
        // (7.5, 2.5).
        sx += (l.x1 + l.x2) / 2;
        sy += (l.y1 + l.y2) / 2;
    }
    const double cx = sx / lines.size(), cy = sy / lines.size();
    const double D = PointDistance(cx, cy, ex, ey);
    const double a = VectorAngleDeg(cx, cy, ex, ey);
    // Sectors are 45 degrees wide and centred on the axes and diagonals. Sector 0 lies around +x
    // and needs no test of its own: angles below 22.5 or from 337.5 up match no k and leave it at
    // 0.
    int sector = 0;
    for (int k = 1; k <= 7; ++k)
        if (22.5 + 45.0 * (k - 1) <= a && a < 22.5 + 45.0 * k)
            sector = k;
    // The odd sectors, on the diagonals, keep this reach, and the even ones replace it below. For
    // the square of side 10 it is sqrt(50) / 1.42, about 4.98, close to the 5 found along the
    // axes. The maxima serve the opposite directions too, so sector 4 measures to the right side
    // as sector 0 does.
    double R = std::sqrt((maxX - cx) * (maxX - cx) + (maxY - cy) * (maxY - cy)) / 1.42;
    if (sector == 0 || sector == 4)
        R = std::fabs(maxX - cx);
    if (sector == 2 || sector == 6)
        R = std::fabs(maxY - cy);

    // Candidates that are not chosen stay in the list, because the joins below need them. A chosen
    // parallel is cut at its corner even when the neighbour's parallel on that side is not shown.
    struct Candidate {
        TpointDblDbl s;
        bool chosen;
    };
    std::vector<Candidate> list; // right, left, right, left ...
    for (const Rdata& l : lines) {
        // The probe is the right parallel at the small distance e, so inside means that the right
        // side of the line faces into the outline.
        const TpointDblDbl probe = SegOffset(0, l.x1, l.y1, l.x2, l.y2, e);
        const bool inside = NaiGai_Hantei(picks, probe.x1, probe.y1, probe.x2, probe.y2);
        // R > D means the cursor is within the figure, and equality counts as outside. With the
        // right angle and the cursor at (20, -5), R is about 5.6 and D about 14.6, so the outer
        // sides are wanted. The foot's right probe tests inside, so its left parallel is taken;
        // the upright's tests outside, so its right one is.
        const bool right = B == 1 || (R > D && inside) || (R <= D && !inside);
        const bool left = B == 1 || (R > D && !inside) || (R <= D && inside);
        // Each line adds exactly two entries, right then left. The joins rely on this to find line
        // i at 2 * i and 2 * i + 1.
        list.push_back({SegOffset(0, l.x1, l.y1, l.x2, l.y2, d), right});
        list.push_back({SegOffset(1, l.x1, l.y1, l.x2, l.y2, d), left});
    }
    // Each end is pushed out by 0.02 so that lines which nearly touch still cross. A foot ending
    // at x = 10 reaches 10.02, which meets an upright at 10.01 but not one at 10.03.
    const auto lengthen = [](const Rdata& l) {
        const double len = PointDistance(l.x1, l.y1, l.x2, l.y2);
        const double ux = (l.x2 - l.x1) / len * 0.02, uy = (l.y2 - l.y1) / len * 0.02;
        return TpointDblDbl{l.x1 - ux, l.y1 - uy, l.x2 + ux, l.y2 + uy};
    };
    // The candidates are met as endless lines, since an outer mitre lies beyond both of them: y =
    // -1 ending at x = 10 and x = 11 starting at y = 0 meet at (11, -1). Parallel candidates have
    // no such point and keep their ends.
    const auto join = [](TpointDblDbl& p, bool pFirst, TpointDblDbl& q, bool qFirst) {
        double x = 0, y = 0;
        if (!LineIntersect(x, y, p.x1, p.y1, p.x2, p.y2, q.x1, q.y1, q.x2, q.y2))
            return;
        (pFirst ? p.x1 : p.x2) = x;
        (pFirst ? p.y1 : p.y2) = y;
        (qFirst ? q.x1 : q.x2) = x;
        (qFirst ? q.y1 : q.y2) = y;
    };
    // The order of the pairs is part of the result. Where several lines share a corner, a later
    // join overwrites the end set by an earlier one. The list is not empty here, so size() - 1
    // cannot wrap.
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = lines.size() - 1; j > i; --j) {
            const TpointDblDbl la = lengthen(lines[i]), lb = lengthen(lines[j]);
            double X = 0, Y = 0;
            // Corners are sought between the picked lines themselves, not between their parallels,
            // so the spacing has no say in which lines are joined.
            if (!SegIntersectTol(X, Y, la.x1, la.y1, la.x2, la.y2, lb.x1, lb.y1, lb.x2, lb.y2))
                continue;
            // The crossing must also lie at an end. In a T with the upright at x = 5, the foot's
            // ends are 5 away from it, so end() gives 0 and nothing is joined.
            const auto meets = [X, Y](double x, double y) {
                return std::fabs(x - X) < 0.02 && std::fabs(y - Y) < 0.02;
            };
            const Rdata &A = lines[i], &Bl = lines[j];
            // These refer into the list, which no longer grows at this point, so they stay valid
            // while join moves the ends.
            TpointDblDbl &aR = list[2 * i].s, &aL = list[2 * i + 1].s;
            TpointDblDbl &bR = list[2 * j].s, &bL = list[2 * j + 1].s;
            // Of a line's ends that meet the crossing, the nearer (the
            // first on a tie).
            const auto end = [&](const Rdata& l) {
                const bool m1 = meets(l.x1, l.y1), m2 = meets(l.x2, l.y2);
                // Both ends can meet the crossing when a line is only a few hundredths long.
                if (m1 && m2)
                    return PointDistance(l.x2, l.y2, X, Y) < PointDistance(l.x1, l.y1, X, Y) ? 2
                                                                                             : 1;
                return m1 ? 1 : m2 ? 2 : 0;
            };
            const int ea = end(A), eb = end(Bl);
            // Where two first ends or two second ends meet, the lines run in opposite senses
            // through the corner, so the left of one goes with the right of the other. From (0,
            // 0), the left of a line to (10, 0) is y = 1 and the right of a line to (0, 10) is x =
            // 1, which meet at (1, 1). Where a second end meets a first, the sense carries on and
            // equal sides go together.
            if (ea == 1 && eb == 1) {
                join(aL, true, bR, true);
                join(aR, true, bL, true);
            } else if (ea == 1 && eb == 2) {
                join(aL, true, bL, false);
                join(aR, true, bR, false);
            } else if (ea == 2 && eb == 1) {
                join(aL, false, bL, true);
                join(aR, false, bR, true);
            } else if (ea == 2 && eb == 2) {
                join(aL, false, bR, false);
                join(aR, false, bL, false);
            }
        }
    std::vector<Ends> out;
    for (const Candidate& c : list)
        if (c.chosen)
            out.push_back({c.s.x1, c.s.y1, c.s.x2, c.s.y2});
    return out;
}

} // namespace

TEST_F(RangeOffsets, TheKeptCandidatesGiveTheFullRebuildAtEveryMove)
{
    // The fixed seed gives the same run each time with a given standard library, so a reported
    // move can be repeated.
    std::mt19937 rng(20261218);
    std::uniform_real_distribution<double> coord(-50, 150), unit(0, 1);
    // Closed outlines (some with shared corners, some with corners a hair
    // apart), loose lines, lines ending on others, and circles and arcs.
    std::vector<Rdata> figures;
    for (int poly = 0; poly < 6; ++poly) {
        const double cx = coord(rng), cy = coord(rng), r = 5 + 30 * unit(rng);
        const int n = 3 + poly;
        std::vector<Tpointdbl> v;
        for (int k = 0; k < n; ++k) {
            // The shift of up to 20 degrees is less than the smallest step, 45 degrees for eight
            // corners, so the corners keep their order round the centre.
            const double a = (360.0 * k / n + 20 * unit(rng)) * kDegToRad;
            v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        for (int k = 0; k < n; ++k) {
            const Tpointdbl p = v[k], q = v[(k + 1) % n];
            // The gap stays under the 0.02 within which ends join, so these outlines count as
            // closed although their corners do not coincide.
            const double gap = poly % 2 ? 0.015 * unit(rng) : 0;
            // Reversing every third edge makes first ends meet first ends and second ends meet
            // second ends, so the crosswise joins are tried too.
            figures.push_back(k % 3 == 2 ? Line(q.x, q.y, p.x + gap, p.y) : Line(p.x + gap, p.y, q.x, q.y));
        }
    }
    for (int i = 0; i < 12; ++i)
        figures.push_back(Line(coord(rng), coord(rng), coord(rng), coord(rng)));
    // This starts at a corner two edges already share, so three lines compete for the same ends
    // and the order of the joins matters.
    figures.push_back(Line(figures[0].x1, figures[0].y1, coord(rng), coord(rng)));
    Rdata arc = Circle(40, 40, 25);
    arc.kaisikaku = 300;
    arc.syurokaku = 80;
    figures.push_back(arc);
    figures.push_back(Circle(coord(rng), coord(rng), 10));
    // Shuffling parts neighbouring edges and can put the circle and arc between lines, so a line's
    // place among the picks need not be its place among the candidates.
    std::shuffle(figures.begin(), figures.end(), rng);

    TRenSunpoSenobj o(styles);
    Take(o, figures);
    // The figures come to 33 polygon edges, 13 other lines and 2 curves, 48 in all, so this holds
    // unless picks were lost on the way in.
    ASSERT_GT(o.kazu, 40);
    const double spacings[] = {3, 0, 12.5};
    const double scales[] = {1, 0, 2.5};
    for (int move = 0; move < 300; ++move) {
        // The settings change now and then, as the user may change them.
        const double S = spacings[(move / 50) % 3], scale = scales[(move / 100) % 3];
        // Both sides are on for moves 75 to 99, 175 to 199 and 275 to 299, which fall on spacings
        // 0, 3 and 12.5 in turn.
        const uint8_t B = (move / 25) % 4 == 3 ? 1 : 0;
        Settings(S, B);
        const double x = coord(rng), y = coord(rng);
        o.Keisan(x, y, 0, 0, 0, scale);
        const std::vector<Ends> want = FullRebuild(o.HiroiData, S, B, scale, x, y);
        const std::vector<Ends> got = Result(o);
        // The comparison is exact, without a tolerance, so the kept candidates must go through the
        // same arithmetic and the same order of joins as the rebuild, down to the rounding.
        ASSERT_EQ(got, want) << "move " << move << " at (" << x << ", " << y << ")";
    }
}

// Many lines in a small place, as a dense drawing or a fine curve gives:
// long lines across the others, short ones (some shorter than the reach
// within which ends join), corners shared by several lines, lines along
// the axes whose ends lie on the rays of others' probes, and fine
// polygons, each worked out as the full rebuild does.
TEST_F(RangeOffsets, ADenseSelectionGivesTheFullRebuild)
{
    std::mt19937 rng(171);
    std::uniform_real_distribution<double> coord(0, 40), unit(0, 1);
    std::vector<Rdata> figures;
    for (int i = 0; i < 150; ++i) {
        const double x = coord(rng), y = coord(rng);
        switch (i % 5) {
        case 0: figures.push_back(Line(x, y, coord(rng), coord(rng))); break;
        // At most 0.03 along each axis, so both ends may meet the same crossing and the nearer has
        // to be picked.
        case 1: figures.push_back(Line(x, y, x + 0.03 * unit(rng), y + 0.03 * unit(rng))); break;
        case 2: figures.push_back(Line(std::round(x), std::round(y), std::round(x) + 5, std::round(y))); break;
        case 3: figures.push_back(Line(std::round(x), std::round(y), std::round(x), std::round(y) + 5)); break;
        // This starts where the line before it ends. The list cannot be empty here, as four other
        // kinds have been added first.
        default: figures.push_back(Line(figures.back().x2, figures.back().y2, x, y)); break;
        }
    }
    for (int poly = 0; poly < 3; ++poly) {
        // With 40, 100 and 160 edges and a radius from 0.5 to 5.5, the finest edges can come out
        // just under 0.02 long, less than the reach of a join.
        const double cx = coord(rng), cy = coord(rng), r = 0.5 + 5 * unit(rng);
        const int n = 40 + 60 * poly;
        for (int k = 0; k < n; ++k) {
            const double a = 2 * M_PI * k / n, b = 2 * M_PI * (k + 1) / n;
            figures.push_back(Line(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b),
                                   cy + r * std::sin(b)));
        }
    }
    figures.push_back(Circle(20, 20, 7));
    std::shuffle(figures.begin(), figures.end(), rng);

    TRenSunpoSenobj o(styles);
    Take(o, figures);
    for (int move = 0; move < 12; ++move) {
        const double S = move < 6 ? 0.5 : 2, scale = 1;
        // Moves 2, 5, 8 and 11 show both sides, so each spacing is tried with one side and with
        // two.
        const uint8_t B = move % 3 == 2 ? 1 : 0;
        Settings(S, B);
        const double x = coord(rng), y = coord(rng);
        o.Keisan(x, y, 0, 0, 0, scale);
        ASSERT_EQ(Result(o), FullRebuild(o.HiroiData, S, B, scale, x, y)) << "move " << move;
    }
}

} // namespace range_offsets_test

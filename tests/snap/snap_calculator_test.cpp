// The snap-point calculator on its own: the passes, their order at equal
// distances, the circle-centre fallback, the point on a line, and the
// mended crossings.

#include "snap/snap_calculator.h"

#include "kernel/geometry/points.h"
#include "snap/snap_candidates.h"

#include "snap/snap_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>
#include <vector>

namespace snap_calculator_test {

using namespace snaptest;

namespace {

// A calculator at (x, y) with aperture 4, fed with the records, calculated.
struct Calc {
    THitzakei hz;
    Calc(double x, double y, std::initializer_list<Rdata> recs, uint8_t hit = 0, double a = 4)
        : hz(x, y, a, hit, 1.0)
    {
        for (const Rdata& r : recs)
            hz.Add(r);
        hz.Zakeisancalc(false);
    }
};

void ExpectPoint(const THitzakei& hz, double x, double y)
{
    EXPECT_TRUE(hz.Hitaru());
    EXPECT_NEAR(hz.HitKeka().x, x, 1e-9);
    EXPECT_NEAR(hz.HitKeka().y, y, 1e-9);
}

} // namespace

TEST(Hitzakei, APointAtTheCursorIsTheNearest)
{
    // Each kind of point at distance 0, alone and beside a farther one of
    // the same kind: the one at the cursor is chosen.
    struct Case {
        const char* name;
        std::vector<Rdata> recs;
    } const cases[] = {
        {"point figure", {Point(10, 10)}},
        {"point figure, another farther", {Point(13, 10), Point(10, 10)}},
        {"line end", {Line(10, 10, 40, 10)}},
        {"line end, another farther", {Line(12, 10, 40, 10), Line(10, 10, 10, 40)}},
        {"crossing of two lines", {Line(0, 10, 20, 10), Line(10, 0, 10, 20)}},
        {"crossing of two circles", {Circle(5, 10, 5), Circle(15, 10, 5)}},
        {"arc end", {Arc(0, 10, 10, 0, 90)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        THitzakei hz(10, 10, 4, 0, 1.0);
        for (const Rdata& r : c.recs)
            hz.Add(r);
        hz.Zakeisancalc(false);
        ExpectPoint(hz, 10, 10);
    }

    // With a circle among the candidates the point at the cursor still wins
    // over the centre, as any point nearer than the aperture does.
    Calc withCircle(10, 10, {Point(10, 10), Circle(100, 10, 90)});
    ExpectPoint(withCircle.hz, 10, 10);
    EXPECT_FALSE(withCircle.hz.ENcenterhan());
}

TEST(Hitzakei, TiesFollowPassOrder)
{
    // Within a pass the earlier candidate wins.
    Calc within(0, 0, {Point(1, 0), Point(0, 1)});
    ExpectPoint(within.hz, 1, 0);
    // Across passes: a point figure before a line end at the same distance,
    // even when the line comes first.
    Calc across(0, 0, {Line(0, 1, 0, 30), Point(1, 0)});
    ExpectPoint(across.hz, 1, 0);
    // A line end before a line-line crossing at the same distance.
    Calc ends(0, 0, {Line(0, 1, 0, 30), Line(1, -20, 1, 20), Line(-20, 0, 30, 0)});
    ExpectPoint(ends.hz, 0, 1);
    EXPECT_EQ(ends.hz.Z_Kazu, 1); // the crossing (1, 0) was found too
}

TEST(Hitzakei, LoneCircleGivesItsCentreWherever)
{
    Calc circle(200, 0, {Circle(0, 0, 200)});
    ExpectPoint(circle.hz, 0, 0);
    EXPECT_TRUE(circle.hz.ENcenterhan());
    EXPECT_DOUBLE_EQ(circle.hz.ENCData().r, 200);

    Calc arc(0, 200, {Arc(0, 0, 200, 0, 45)}); // both ends far outside the square
    ExpectPoint(arc.hz, 0, 0);

    Calc stretch(200, 0, {Circle(0, 0, 200)}, 10);
    EXPECT_FALSE(stretch.hz.Hitaru());
}

TEST(Hitzakei, DuplicatedCircleCountsOnce)
{
    Rdata a = Circle(0, 0, 200);
    Rdata b = a;
    b.katamuki = 25; // not compared
    // As two candidates, hit kind 10 would still take the centre; as one
    // circle it gives nothing.
    Calc twice(200, 0, {a, b}, 10);
    EXPECT_EQ(twice.hz.s_Kazu, 0);
    EXPECT_EQ(twice.hz.ZaSakugaData.size(), 1u);
    EXPECT_FALSE(twice.hz.Hitaru());

    Rdata c = a;
    c.r = 201;
    Calc distinct(200, 0, {a, c}, 10);
    EXPECT_EQ(distinct.hz.ZaSakugaData.size(), 2u);
    ExpectPoint(distinct.hz, 0, 0);
}

TEST(Hitzakei, LineCrossingsCountAtTheEnds)
{
    Calc t0(0, 0, {Line(1, 1, 1, 10), Line(-10, 1, 10, 1)});
    // (1, 1) is both a line end and the crossing; the line end pass takes it.
    ExpectPoint(t0.hz, 1, 1);
    THitzakei only(0, 0, 4, 0, 1);
    only.Add(Line(1, 1, 1, 10));
    only.Add(Line(-10, 1, 10, 1));
    only.Zakeisancalc(false);
    EXPECT_EQ(only.Z_Kazu, 1); // one line end, one crossing
}

TEST(Hitzakei, LineCircleCrossingUsesTheLineExtension)
{
    // A short line pointing at a circle: the crossing of its extension.
    Calc c(0, 49, {Line(0, 60, 0, 70), Circle(0, 0, 50)});
    ExpectPoint(c.hz, 0, 50);
    EXPECT_TRUE(c.hz.entan_han);
}

TEST(Hitzakei, LineMissingCircleGivesNothingOnEitherSide)
{
    // The line y = 60 misses the circle of radius 50, whichever way it runs.
    for (const Rdata& line : {Line(-100, 60, 100, 60), Line(100, 60, -100, 60)}) {
        THitzakei hz(0, 58, 4, 0, 1);
        hz.Add(line);
        hz.Add(Circle(0, 0, 50));
        hz.Zakeisancalc(false);
        EXPECT_FALSE(hz.entan_han);
        // The centre, not a made-up point on the line.
        ExpectPoint(hz, 0, 0);
        EXPECT_TRUE(hz.ENcenterhan());
    }
}

TEST(Hitzakei, TangentLineKeepsItsTouchingPoint)
{
    for (const Rdata& line : {Line(-100, 50, 100, 50), Line(100, 50, -100, 50)}) {
        Calc c(1, 51, {line, Circle(0, 0, 50)});
        EXPECT_TRUE(c.hz.entan_han);
        ExpectPoint(c.hz, 0, 50);
    }
}

TEST(Hitzakei, TouchingWithinTheRoundingStillTouches)
{
    // Both pairs touch exactly, but their rounded distances come out a
    // hair beyond the radii.
    Calc line(286, 301.5, {Line(285.7 - 100.0, 300.6, 285.7 + 100.0, 300.6),
                           Circle(285.7, 276.3, 24.3)});
    EXPECT_TRUE(line.hz.entan_han);
    ExpectPoint(line.hz, 285.7, 300.6);

    Calc circles(319, 81, {Circle(278.3, 79.9, 40.3), Circle(348.6, 79.9, 30.0)});
    EXPECT_EQ(circles.hz.Z_Kazu, 0);
    EXPECT_NEAR(circles.hz.HitKeka().x, 318.6, 1e-6);
    EXPECT_NEAR(circles.hz.HitKeka().y, 79.9, 1e-6);
}

TEST(Hitzakei, CircleCrossings)
{
    // Two circles crossing at (5, +-sqrt(75)).
    const double yc = std::sqrt(75.0);
    Calc cross(6, yc + 1, {Circle(0, 0, 10), Circle(10, 0, 10)});
    ExpectPoint(cross.hz, 5, yc);
    EXPECT_FALSE(cross.hz.ENcenterhan());

    // Touching circles give their touching point.
    Calc touch(5, 1, {Circle(0, 0, 5), Circle(10, 0, 5)});
    ExpectPoint(touch.hz, 5, 0);

    // Centres one above the other: the crossings lie 100 above the lower
    // centre and sqrt(500^2 - 100^2) to either side, on both outlines.
    const double xc = std::sqrt(500.0 * 500 - 100 * 100);
    for (const double side : {1.0, -1.0}) {
        Calc above(side * xc + 1, 101, {Circle(0, 0, 500), Circle(0, 200, 500)});
        ExpectPoint(above.hz, side * xc, 100);
        Calc below(side * xc + 1, 101, {Circle(0, 200, 500), Circle(0, 0, 500)});
        ExpectPoint(below.hz, side * xc, 100);
    }
}

TEST(Hitzakei, CirclesThatDoNotMeetGiveNoCrossing)
{
    // Apart: the formula would give (10.25, +-2.25), inside the square.
    THitzakei apart(10.25, 1, 4, 0, 1);
    apart.Add(Circle(0, 0, 10));
    apart.Add(Circle(20.5, 0, 10));
    apart.Zakeisancalc(false);
    EXPECT_EQ(apart.Z_Kazu, -1);
    ExpectPoint(apart, 0, 0); // the first circle's centre
    EXPECT_TRUE(apart.ENcenterhan());

    // One inside the other, same centre: the formula would give (0, +-12).
    THitzakei concentric(0, 11, 4, 0, 1);
    concentric.Add(Circle(0, 0, 10));
    concentric.Add(Circle(0, 0, 12));
    concentric.Zakeisancalc(false);
    EXPECT_EQ(concentric.Z_Kazu, -1);
    ExpectPoint(concentric, 0, 0);

    // Two arcs of one circle share no crossing either.
    THitzakei arcs(10, 1, 4, 0, 1);
    arcs.Add(Arc(0, 0, 10, 0, 90));
    arcs.Add(Arc(0, 0, 10, 180, 270));
    arcs.Zakeisancalc(false);
    EXPECT_EQ(arcs.Z_Kazu, 0); // only the arc end (10, 0)
    ExpectPoint(arcs, 10, 0);
}

TEST(Hitzakei, CentreFlagOnlyWhenTheCentreIsTheAnswer)
{
    // A line end near the cursor with a circle among the candidates: the
    // end is the answer, and it is no centre.
    Calc end(52, 1, {Line(52, 2, 80, 30), Circle(0, 0, 50)});
    ExpectPoint(end.hz, 52, 2);
    EXPECT_FALSE(end.hz.ENcenterhan());
    EXPECT_DOUBLE_EQ(end.hz.ENCData().r, 50);

    // A point in the corner of the square (distance >= a): the centre wins.
    Calc corner(50, 0, {Point(53.5, 3.5), Circle(0, 0, 50)});
    ExpectPoint(corner.hz, 0, 0);
    EXPECT_TRUE(corner.hz.ENcenterhan());

    // Exactly at distance a: the centre too.
    Calc edge(50, 0, {Point(54, 0), Circle(0, 0, 50)});
    ExpectPoint(edge.hz, 0, 0);
    EXPECT_TRUE(edge.hz.ENcenterhan());
}

TEST(Hitzakei, ArcEnds)
{
    // A circular arc: the tilt is added to the angles.
    {
        Rdata r = Arc(0, 0, 10, 60, 180);
        r.katamuki = 30;
        Calc tilted(0, 9, {r});
        ExpectPoint(tilted.hz, 0, 10);
        EXPECT_TRUE(tilted.hz.ENtanhan());
    }
    // An elliptic arc: the angles are the ellipse parameter, turned by the tilt.
    Rdata e = Ellipse(0, 0, 10, 0.5, 90, 0, 90);
    // Parameter 0 -> (10, 0) turned by 90 -> (0, 10); parameter 90 -> (0, 5)
    // turned -> (-5, 0).
    Calc ell(1, 10, {e});
    ExpectPoint(ell.hz, 0, 10);
    Calc ell2(-5, 1, {e});
    ExpectPoint(ell2.hz, -5, 0);
    // Full circles have no ends.
    Calc full(10, 1, {Circle(0, 0, 10)});
    EXPECT_FALSE(full.hz.ENtanhan());
}

TEST(Hitzakei, FootOnALoneLine)
{
    THitzakei hz(5, 3, 4, 0, 1);
    hz.SenZyoutenZainp(0, 0, 5, 3, true);
    hz.Add(Line(-100, 0, 100, 0));
    hz.Zakeisancalc(false);
    EXPECT_FALSE(hz.Hitaru());
    EXPECT_TRUE(hz.HitSenzyou());
    EXPECT_DOUBLE_EQ(hz.HitKeka().x, 5);
    EXPECT_DOUBLE_EQ(hz.HitKeka().y, 0);

    // A cursor on the line is its own foot: the point on the line, though
    // the full calculation leaves out a foot that close.
    THitzakei on(5, 0, 4, 0, 1);
    on.SenZyoutenZainp(0, 0, 5, 0, true);
    on.Add(Line(-100, 0, 100, 0));
    on.Add(Line(-100, 2, 100, 2));
    on.Zakeisancalc2(true);
    EXPECT_TRUE(on.HitSenzyou());
    EXPECT_DOUBLE_EQ(on.HitKeka().x, 5);
    EXPECT_DOUBLE_EQ(on.HitKeka().y, 0);
    THitzakei onFull(5, 0, 4, 0, 1);
    onFull.SenZyoutenZainp(0, 0, 5, 0, true);
    onFull.Add(Line(-100, 0, 100, 0));
    onFull.Zakeisancalc(false);
    EXPECT_FALSE(onFull.HitSenzyou());

    // Without SenZyoutenZainp there is no point on a line.
    Calc plain(5, 3, {Line(-100, 0, 100, 0)});
    EXPECT_FALSE(plain.hz.Hitaru());
    EXPECT_FALSE(plain.hz.HitSenzyou());
}

TEST(Hitzakei, FootAtThePaperOriginIsFound)
{
    // The foot of (1, 1) on the line x + y = 0 is the origin itself.
    THitzakei one(1, 1, 4, 0, 1);
    one.SenZyoutenZainp(0, 0, 1, 1, true);
    one.Add(Line(-10, 10, 10, -10));
    one.Zakeisancalc(false);
    EXPECT_TRUE(one.HitSenzyou());
    EXPECT_DOUBLE_EQ(one.HitKeka().x, 0);
    EXPECT_DOUBLE_EQ(one.HitKeka().y, 0);

    THitzakei two(1, 1, 4, 0, 1);
    two.SenZyoutenZainp(0, 0, 1, 1, true);
    two.Add(Line(-10, 10, 10, -10));
    two.Zakeisancalc2(true);
    EXPECT_TRUE(two.HitSenzyou());
    EXPECT_DOUBLE_EQ(two.HitKeka().x, 0);
    EXPECT_DOUBLE_EQ(two.HitKeka().y, 0);
}

TEST(Hitzakei, PointOnLineSkipsMarkedLines)
{
    THitzakei hz(5, 3, 4, 0, 1);
    hz.SenZyoutenZainp(0, 0, 5, 3, true);
    Rdata grid = Line(-100, 0, 100, 0);
    grid.flg = 60;
    hz.Add(grid);
    hz.Zakeisancalc2(true);
    EXPECT_FALSE(hz.HitSenzyou());
}

TEST(Hitzakei, CrossingModeTakesTheLineNearestTheStartPoint)
{
    // From the start point (0, 0) towards the cursor (20, 0): two vertical
    // lines cross that line inside the square, and a line runs through the
    // start point itself.
    THitzakei hz(20, 0, 4, 0, 1);
    hz.SenZyoutenZainp(0, 0, 20, 0, false);
    const Rdata through = Line(-10, -10, 30, 30); // crosses at the start point
    const Rdata far = Line(22, -50, 22, 50);
    const Rdata near = Line(18.5, -50, 18.5, 50);
    hz.Add(through);
    hz.Add(far);
    hz.Add(near);
    hz.Zakeisancalc2(true);
    EXPECT_TRUE(hz.HitSenzyou());
    EXPECT_DOUBLE_EQ(hz.HitKeka().x, 18.5);
    EXPECT_DOUBLE_EQ(hz.HitKeka().y, 0);
    EXPECT_DOUBLE_EQ(hz.SenzyouSen().x1, 18.5);

    // Parallel to the reference line: none.
    THitzakei par(20, 1, 4, 0, 1);
    par.SenZyoutenZainp(0, 0, 20, 0, false);
    par.Add(Line(-50, 1, 50, 1));
    par.Zakeisancalc2(true);
    EXPECT_FALSE(par.HitSenzyou());

    // A crossing outside the square: none.
    THitzakei out(20, 0, 4, 0, 1);
    out.SenZyoutenZainp(0, 0, 20, 0, false);
    out.Add(Line(30, -50, 30, 50));
    out.Zakeisancalc2(true);
    EXPECT_FALSE(out.HitSenzyou());
}

TEST(Hitzakei, EmptyCalculationFindsNothing)
{
    THitzakei hz(0, 0, 4, 0, 1);
    hz.Zakeisancalc(false);
    EXPECT_FALSE(hz.Hitaru());
    EXPECT_DOUBLE_EQ(hz.HitKeka().x, 0);
    EXPECT_DOUBLE_EQ(hz.HitKeka().y, 0);
}

TEST(Hitzakei, EllipseCrossingsThroughTheEllipseCalculator)
{
    // A line through an ellipse near the cursor gives its crossing.
    Calc c(0, 24, {Line(0, -100, 0, 100), Ellipse(0, 0, 50, 0.5)});
    EXPECT_TRUE(c.hz.Hitaru());
    EXPECT_NEAR(c.hz.HitKeka().x, 0, 1e-6);
    EXPECT_NEAR(c.hz.HitKeka().y, 25, 0.05);
}

// The pair passes leave out pairs whose point could not be chosen; on dense
// random candidates they must choose exactly what visiting every pair does.
TEST(SnapPairPassSkips, SameChoiceAsVisitingEveryPair)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> pos(-15, 15);
    std::uniform_real_distribution<double> len(-20, 20);
    std::uniform_real_distribution<double> rad(0.5, 20);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_real_distribution<double> ang(0, 360);
    int differing = 0;
    for (int trial = 0; trial < 150; ++trial) {
        std::vector<Rdata> recs;
        const int count = 5 + trial % 60;
        for (int i = 0; i < count; ++i) {
            const int k = kind(rng);
            if (k < 5) {
                const double x = pos(rng), y = pos(rng);
                recs.push_back(Line(x, y, x + len(rng), y + len(rng)));
            } else if (k < 7) {
                recs.push_back(Circle(pos(rng), pos(rng), rad(rng)));
            } else if (k < 8) {
                recs.push_back(Arc(pos(rng), pos(rng), rad(rng), ang(rng), ang(rng)));
            } else {
                recs.push_back(Ellipse(pos(rng), pos(rng), rad(rng), 0.3 + (k - 8) * 0.4,
                                       ang(rng) - 180));
            }
        }
        // Now and then two figures through one point near the cursor.
        if (trial % 3 == 0) {
            recs.push_back(Line(-10, 0.3, 10, 0.7));
            recs.push_back(Circle(0.2, 5.4, 5));
        }
        // And outlines touching near it: an ellipse with a circle and a line
        // laid against it, where the sampled chords run nearly parallel.
        if (trial % 4 == 1) {
            const double r = 2 + trial % 7, f = 0.4 + (trial % 5) * 0.1, k = trial * 7.0;
            const double t = (trial % 11) * 0.5; // parameter of the touching point, radians
            const double ck = std::cos(k * kDegToRad), sk = std::sin(k * kDegToRad);
            const double ex = r * std::cos(t), ey = r * f * std::sin(t);
            const double nx0 = f * std::cos(t), ny0 = std::sin(t); // outward normal, own frame
            const double nl = std::hypot(nx0, ny0);
            const double px = ex * ck - ey * sk, py = ex * sk + ey * ck;
            const double nx = (nx0 * ck - ny0 * sk) / nl, ny = (nx0 * sk + ny0 * ck) / nl;
            const double cx = -px, cy = -py; // the touching point comes to the origin
            recs.push_back(Ellipse(cx, cy, r, f, k));
            const double rc = 1 + trial % 3;
            recs.push_back(Circle(nx * rc, ny * rc, rc * (1 + ((trial % 8 == 1) ? 1e-13 : 0))));
            recs.push_back(Line(-ny * 6, nx * 6, ny * 6, -nx * 6));
        }
        double x = pos(rng) / 5, y = pos(rng) / 5;
        // Every other time the cursor sits on an ellipse of the lot, where
        // its crossings compete closely with the others.
        if (trial % 2 == 0) {
            for (const Rdata& r : recs)
                if (r.ztyp == Dren && r.henpei != 1) {
                    const Tpointdbl p = snap::EllipseSamplePoint(ang(rng), r.ex1, r.ey1, r.r,
                                                                 r.r * r.henpei, r.katamuki);
                    x = p.x + pos(rng) / 300;
                    y = p.y + pos(rng) / 300;
                    break;
                }
        }
        const double a = (trial % 3) ? 4 : 1.5;
        THitzakei fast(x, y, a, 0, trial % 5 == 0 ? 20000 : 1);
        THitzakei full(x, y, a, 0, trial % 5 == 0 ? 20000 : 1);
        full.ExhaustivePairs = true;
        for (const Rdata& r : recs) {
            fast.Add(r);
            full.Add(r);
        }
        fast.Zakeisancalc(false);
        full.Zakeisancalc(false);
        ASSERT_EQ(fast.HitZaData.size(), full.HitZaData.size()) << trial;
        for (size_t k = 0; k < fast.HitZaData.size(); ++k) {
            EXPECT_EQ(fast.HitZaData[k].x, full.HitZaData[k].x) << trial << " " << k;
            EXPECT_EQ(fast.HitZaData[k].y, full.HitZaData[k].y) << trial << " " << k;
        }
        EXPECT_EQ(fast.entan_han, full.entan_han) << trial;
        EXPECT_EQ(fast.Hitaru(), full.Hitaru()) << trial;
        EXPECT_EQ(fast.HitKeka().x, full.HitKeka().x) << trial;
        EXPECT_EQ(fast.HitKeka().y, full.HitKeka().y) << trial;
        differing += fast.HitZaData.size() > 2;
    }
    // The drawings were dense enough for crossings to compete.
    EXPECT_GT(differing, 60);
}

// Several ellipses and circles crossing one another round the cursor, so
// that each outline's sampled piece serves many pairs: tilted, very flat,
// arcs, far from the origin, at the near and the far sampling. The choice is
// the one of the ellipse calculator run on every pair.
TEST(SnapPairPassSkips, OutlinesInManyPairsChooseAsTheEllipseCalculator)
{
    std::mt19937 rng(23);
    std::uniform_real_distribution<double> unit(0, 1);
    const double origins[] = {0, -4e3, 3e6};
    const double flats[] = {0.05, 0.4, 0.8, 1, 1.7};
    int found = 0;
    for (int trial = 0; trial < 80; ++trial) {
        const double ox = origins[trial % 3], oy = origins[(trial / 3) % 3] / 2;
        std::vector<Rdata> recs;
        const int count = 3 + trial % 7;
        for (int i = 0; i < count; ++i) {
            // Each outline passes near the cursor at (ox, oy): its centre a
            // radius away in a random direction.
            const double r = 1 + unit(rng) * 12;
            const double f = flats[static_cast<size_t>(i + trial) % std::size(flats)];
            const double t = unit(rng) * 360;
            const double k = (i % 3 == 0) ? 0 : unit(rng) * 360 - 180;
            const double d = r * (0.3 + 0.7 * f) * (0.9 + 0.2 * unit(rng));
            const double cx = ox + d * std::cos(t * kDegToRad);
            const double cy = oy + d * std::sin(t * kDegToRad);
            if (i % 4 == 3)
                recs.push_back(Ellipse(cx, cy, r, f, k, t + 150, t + 250));
            else
                recs.push_back(Ellipse(cx, cy, r, f, k));
        }
        const double x = ox + (unit(rng) - 0.5), y = oy + (unit(rng) - 0.5);
        const double zoom = trial % 5 == 0 ? 20000 : 1;
        THitzakei fast(x, y, 3, 0, zoom);
        THitzakei full(x, y, 3, 0, zoom);
        full.ExhaustivePairs = true;
        for (const Rdata& r : recs) {
            fast.Add(r);
            full.Add(r);
        }
        fast.Zakeisancalc(false);
        full.Zakeisancalc(false);
        ASSERT_EQ(fast.HitZaData.size(), full.HitZaData.size()) << trial;
        for (size_t k = 0; k < full.HitZaData.size(); ++k) {
            EXPECT_EQ(fast.HitZaData[k].x, full.HitZaData[k].x) << trial << " " << k;
            EXPECT_EQ(fast.HitZaData[k].y, full.HitZaData[k].y) << trial << " " << k;
        }
        EXPECT_EQ(fast.Hitaru(), full.Hitaru()) << trial;
        EXPECT_EQ(fast.HitKeka().x, full.HitKeka().x) << trial;
        EXPECT_EQ(fast.HitKeka().y, full.HitKeka().y) << trial;
        found += full.Hitaru() && !full.ENcenterhan();
    }
    // Crossings were found in most of the drawings.
    EXPECT_GT(found, 40);
}

// Two outlines crossing near the cursor, one at least an ellipse: the
// crossing the pair pass finds is the ellipse calculator's own, bit for bit,
// however the outlines meet (steeply, nearly touching, one inside the
// other's piece), at the near and the far sampling.
TEST(SnapPairPassSkips, EllipseCrossingsAreTheEllipseCalculatorsOwn)
{
    struct Pair {
        const char* what;
        Rdata p, q;
        double x, y, zoom;
    };
    const Pair pairs[] = {
        {"steep", Ellipse(0, 0, 10, 0.5), Ellipse(10, 0, 10, 0.5, 90), 4.5, 4, 1},
        {"ellipse and circle", Ellipse(0, 0, 10, 0.5), Circle(8, 3, 3), 7, 4, 1},
        {"flattened beyond round", Ellipse(0, 0, 5, 1.8, 30), Circle(3, 7, 4), 2.5, 7.5, 1},
        {"nearly touching", Ellipse(0, 0, 10, 0.5), Ellipse(0, 0.001, 10, 0.5), 0, 5, 1},
        {"tilted pieces", Ellipse(1, 1, 12, 0.3, 45), Ellipse(-2, 3, 9, 0.7, 120), 3, 6, 1},
        {"far sampling", Ellipse(0, 0, 10, 0.5), Ellipse(10, 0, 10, 0.5, 90), 4.5, 4, 20000},
        {"unit ellipse", Ellipse(0, 0, 1, 1.0005), Ellipse(1, 0, 1, 0.5), 0.5, 0.8, 1},
        {"far apart", Ellipse(0, 0, 3, 0.5), Ellipse(40, 0, 3, 0.5), 2, 0, 1},
    };
    for (const Pair& c : pairs) {
        for (const double a : {0.5, 4.0}) {
            THitzakei fast(c.x, c.y, a, 0, c.zoom);
            THitzakei full(c.x, c.y, a, 0, c.zoom);
            full.ExhaustivePairs = true;
            for (THitzakei* h : {&fast, &full}) {
                h->Add(c.p);
                h->Add(c.q);
                h->Zakeisancalc(false);
            }
            ASSERT_EQ(fast.HitZaData.size(), full.HitZaData.size()) << c.what << " " << a;
            for (size_t k = 0; k < full.HitZaData.size(); ++k) {
                EXPECT_EQ(fast.HitZaData[k].x, full.HitZaData[k].x) << c.what << " " << a;
                EXPECT_EQ(fast.HitZaData[k].y, full.HitZaData[k].y) << c.what << " " << a;
            }
            EXPECT_EQ(fast.HitKeka().x, full.HitKeka().x) << c.what << " " << a;
            EXPECT_EQ(fast.HitKeka().y, full.HitKeka().y) << c.what << " " << a;
        }
    }
    // The steep pair crosses within the larger aperture: a point was found.
    THitzakei h(4.5, 4, 4, 0, 1);
    h.Add(pairs[0].p);
    h.Add(pairs[0].q);
    h.Zakeisancalc(false);
    EXPECT_TRUE(h.Hitaru());
    EXPECT_FALSE(h.ENcenterhan());
}

// Lines through one point, fewer than the lines' pass pairs before it
// stops pairing those through its best crossing: every pair is computed,
// and the choice is that of visiting every pair, bit for bit, whether the
// lines end at the point or pass through it, with a line that misses it.
TEST(SnapPairPassSkips, AFewHundredLinesThroughOnePointChooseAsEveryPair)
{
    for (const bool ending : {true, false}) {
        SCOPED_TRACE(ending ? "ending at the point" : "passing through it");
        THitzakei fast(1.5, 0.8, 4, 0, 1);
        THitzakei full(1.5, 0.8, 4, 0, 1);
        full.ExhaustivePairs = true;
        for (int k = 0; k < 300; ++k) {
            const double t = 2 * std::numbers::pi * (k + 0.25) / 300, r = 20 + k % 7;
            const double dx = r * std::cos(t), dy = r * std::sin(t);
            for (THitzakei* h : {&fast, &full})
                h->Add(ending ? Line(dx, dy, 0, 0) : Line(dx, dy, -dx, -dy));
        }
        for (THitzakei* h : {&fast, &full}) {
            h->Add(Line(-10, 1.1, 10, 1.3));
            h->Zakeisancalc(false);
        }
        ASSERT_EQ(fast.HitZaData.size(), full.HitZaData.size());
        for (size_t k = 0; k < full.HitZaData.size(); ++k) {
            EXPECT_EQ(fast.HitZaData[k].x, full.HitZaData[k].x) << k;
            EXPECT_EQ(fast.HitZaData[k].y, full.HitZaData[k].y) << k;
        }
        EXPECT_EQ(fast.HitKeka().x, full.HitKeka().x);
        EXPECT_EQ(fast.HitKeka().y, full.HitKeka().y);
    }
}

// Beyond that count the lines through the best crossing are no longer
// paired with one another, but still with every line that misses it: a
// line across 80000 lines through (0, 0) meets the one nearest the cursor
// there. The lines run at 180 (k + 1/4) / 80000 degrees, so the one of the
// least slope, k = 0 at 45 / 80000 degrees, meets x = 1.97 at
// y = 1.97 tan(45 / 80000 degrees), 0.97 from the cursor at (1, 0), nearer
// than (0, 0); the next nearest, k = 79999, at y = -1.97 tan(135 / 80000
// degrees). The line across passes 0.97 from the cursor, beyond the 67500
// lines through (0, 0) that pass nearer (those within asin 0.97 of the
// x axis), so it comes to be paired after the count.
TEST(SnapPairPassSkips, ALineMissingTheCommonPointMeetsEveryLineThroughIt)
{
    constexpr int n = 80000;
    THitzakei h(1, 0, 4, 0, 1);
    for (int k = 0; k < n; ++k) {
        const double t = std::numbers::pi * (k + 0.25) / n;
        h.Add(Line(-30 * std::cos(t), -30 * std::sin(t), 30 * std::cos(t), 30 * std::sin(t)));
    }
    h.Add(Line(1.97, -5, 1.97, 5));
    h.Zakeisancalc(false);
    ExpectPoint(h, 1.97, 1.97 * std::tan(45.0 / n * kDegToRad));
}

// The budget of a pass: the pairs are computed nearest lines first, and a
// pass whose budget is spent takes the nearest crossing of the pairs it
// computed, or none, and then the nearest point of the other passes is the
// answer. About the cursor at (0, 0): thirty parallel lines y = 0.1 k
// (k = 1 .. 30) from x = -10 to 10, which meet nowhere; two lines below
// them, y = -3.25 and one from (-5, -3) to (5, -3.6), 3.25 and 3.294 from
// the cursor, which cross at (-5/6, -3.25), 3.355 from it; a vertical line
// x = 3.5, crossing the nearest parallel at (3.5, 0.1), 3.5014 away; and a
// line from (2.5, 2.5) away from the cursor, whose end is 3.5355 away.
// Nearest lines first, the first line pairs with the other 29 parallels,
// the two below and the vertical (32 pairs, the crossing at the 32nd); the
// last line lies beyond that crossing. The k-th line pairs with the 30 - k
// after it and the three (525 pairs up to the 30th), and the 526th pair is
// that of the two below.
TEST(SnapPairBudget, ASpentBudgetTakesTheNearestPointOfThePairsComputed)
{
    struct Case {
        int64_t budget;
        double x, y;
        const char* what;
    };
    const Case cases[] = {
        {31, 2.5, 2.5, "no crossing computed: the line's end"},
        {32, 3.5, 0.1, "the crossing of the 32nd pair"},
        {525, 3.5, 0.1, "the same to the 525th"},
        {526, 5.0 / -6, -3.25, "the crossing of the two below"},
        {THitzakei::DefaultPairBudget, 5.0 / -6, -3.25, "the budget of a snap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        THitzakei h(0, 0, 4, 0, 1);
        h.PairBudget = c.budget;
        for (int k = 1; k <= 30; ++k)
            h.Add(Line(-10, 0.1 * k, 10, 0.1 * k));
        h.Add(Line(-6, -3.25, 6, -3.25));
        h.Add(Line(-5, -3, 5, -3.6));
        h.Add(Line(3.5, -10, 3.5, 10));
        h.Add(Line(2.5, 2.5, 30, 30));
        h.Zakeisancalc(false);
        ExpectPoint(h, c.x, c.y);
    }
}

} // namespace snap_calculator_test

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel/geometry/arc_hit.h"
#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"

namespace geometry_arc_hit_test {

namespace {

// A point at distance d from the origin in the direction a (degrees).
Tpointdbl polar(double a, double d)
{
    return {d * std::cos(a * kDegToRad), d * std::sin(a * kDegToRad)};
}

// The direction the hit tests see for that point, so that bounds can be hit
// exactly.
double seen(const Tpointdbl& p) { return VectorAngleDeg(0, 0, p.x, p.y); }

bool hit1(double s, double e, double tilt, const Tpointdbl& p, double a = 1)
{
    return ArcHitTest(0, 0, 10, s, e, tilt, 1, p.x, p.y, a);
}

bool hit2(double s, double e, double tilt, const Tpointdbl& p, double a = 1)
{
    return ArcHitTest2(0, 0, 10, s, e, tilt, 1, p.x, p.y, a);
}

} // namespace

// --- circles and circular arcs -----------------------------------------------

TEST(ArcHitTest, FullCircleRadialBound)
{
    struct Case {
        double s, e, d;
        bool pick, snap;
    };
    const Case cases[] = {
        {0, 360, 10.5, true, true},  {0, 360, 11, false, true}, {0, 360, 9, false, true},
        {0, 360, 11.5, false, false}, {45, 45, 10.5, true, true}, {45, 45, 11, false, true},
    };
    for (const Case& c : cases) {
        const Tpointdbl p{c.d, 0};
        EXPECT_EQ(hit1(c.s, c.e, 0, p), c.pick) << c.s << " " << c.e << " d " << c.d;
        EXPECT_EQ(hit2(c.s, c.e, 0, p), c.snap) << c.s << " " << c.e << " d " << c.d;
    }
    // The centre of the figure need not be the origin.
    EXPECT_TRUE(ArcHitTest(100, -50, 10, 0, 0, 0, 1, 100, -39.5, 1));
    EXPECT_FALSE(ArcHitTest(100, -50, 10, 0, 0, 0, 1, 100, -39, 1));
}

TEST(ArcHitTest, FullCircleTolerances)
{
    const Tpointdbl p = polar(200, 10);
    // Angles agreeing within 0.0001 make a full circle for the pick test,
    // within 0.001 for the snap test; otherwise a tiny arc that misses at 200.
    EXPECT_TRUE(hit1(10, 10.00005, 0, p));
    EXPECT_FALSE(hit1(10, 10.0005, 0, p));
    EXPECT_TRUE(hit2(10, 10.0005, 0, p));
    EXPECT_FALSE(hit2(10, 10.005, 0, p));
    // Start 360 and end 0 fold to the same angle.
    EXPECT_TRUE(hit1(360, 0, 0, p));
}

TEST(ArcHitTest, ArcBoundsCountUnlessTheArcPassesZero)
{
    const Tpointdbl p30 = polar(30, 10);
    const Tpointdbl p60 = polar(60, 10);
    const double a30 = seen(p30);
    const double a60 = seen(p60);
    EXPECT_TRUE(hit1(a30, a60, 0, p30));
    EXPECT_TRUE(hit1(a30, a60, 0, p60));
    EXPECT_TRUE(hit2(a30, a60, 0, p60));
    EXPECT_FALSE(hit1(a30, a60, 0, polar(29, 10)));
    EXPECT_FALSE(hit1(a30, a60, 0, polar(61, 10)));

    const Tpointdbl p300 = polar(300, 10);
    const double a300 = seen(p300);
    EXPECT_FALSE(hit1(a300, a30, 0, p300));
    EXPECT_FALSE(hit1(a300, a30, 0, p30));
    EXPECT_FALSE(hit2(a300, a30, 0, p30));
    EXPECT_TRUE(hit1(a300, a30, 0, Tpointdbl{10, 0}));
    EXPECT_TRUE(hit1(a300, a30, 0, polar(320, 10)));
    EXPECT_FALSE(hit1(a300, a30, 0, polar(180, 10)));
}

TEST(ArcHitTest, ArcNeedsTheRadialTestFirst)
{
    // In range, but 11 from the centre of a radius-10 arc.
    const Tpointdbl p = polar(45, 11);
    EXPECT_FALSE(hit1(30, 60, 0, p));
    EXPECT_TRUE(hit2(30, 60, 0, p));
    EXPECT_FALSE(hit2(30, 60, 0, polar(45, 11.01)));
}

TEST(ArcHitTest, TiltTurnsTheArc)
{
    // 350 to 20 turned by 20 runs from 10 to 40 and does not pass 0.
    EXPECT_TRUE(hit1(350, 20, 20, polar(25, 10)));
    EXPECT_FALSE(hit1(350, 20, 20, polar(5, 10)));
    EXPECT_FALSE(hit1(350, 20, 20, polar(355, 10)));
    EXPECT_FALSE(hit1(350, 20, 20, polar(45, 10)));

    // 300 to 340 turned by 20: the end stays at 360 and the arc does not wrap.
    EXPECT_TRUE(hit1(300, 340, 20, polar(330, 10)));
    EXPECT_TRUE(hit1(300, 340, 20, polar(359.5, 10)));
    EXPECT_FALSE(hit1(300, 340, 20, polar(10, 10)));
    EXPECT_FALSE(hit1(300, 340, 20, polar(310, 10)));
}

TEST(ArcHitTest, FlatteningDecidesBetweenCircleAndEllipse)
{
    // Radii 10 and 9.95: the pick test sees the ellipse, the snap test a circle
    // of radius 10.
    EXPECT_FALSE(ArcHitTest(0, 0, 10, 0, 0, 0, 0.995, 0, 10, 0.03));
    EXPECT_TRUE(ArcHitTest2(0, 0, 10, 0, 0, 0, 0.995, 0, 10, 0.03));
    EXPECT_TRUE(ArcHitTest(0, 0, 10, 0, 0, 0, 0.995, 0, 9.95, 0.03));
    EXPECT_FALSE(ArcHitTest2(0, 0, 10, 0, 0, 0, 0.995, 0, 9.95, 0.03));
    // Within 0.001 of 1 both tests see a circle of radius r.
    EXPECT_TRUE(ArcHitTest(0, 0, 10, 0, 0, 0, 1.0009, 0, 10, 0.001));
    // Below 0.99 the snap test sees the ellipse too.
    EXPECT_FALSE(ArcHitTest2(0, 0, 10, 0, 0, 0, 0.98, 0, 10, 0.03));
    EXPECT_TRUE(ArcHitTest2(0, 0, 10, 0, 0, 0, 0.98, 0, 9.8, 0.03));
}

// --- ellipses and elliptic arcs ----------------------------------------------

namespace {

constexpr double kCx = 100;
constexpr double kCy = 50;
constexpr double kR = 10;
constexpr double kHenpei = 0.5;

Tpointdbl onEllipse(double t, double tilt, double grow = 1)
{
    Tpointdbl p;
    EllipsePoint(p.x, p.y, t, tilt, kR * grow, kR * kHenpei * grow, kCx, kCy);
    return p;
}

bool ellipseHit(double s, double e, double tilt, const Tpointdbl& p, double a)
{
    return ArcHitTest(kCx, kCy, kR, s, e, tilt, kHenpei, p.x, p.y, a);
}

} // namespace

TEST(EllipseArcCrossesRect, FullEllipseFollowsTheAperture)
{
    for (double s : {0.0, 90.0})
        for (double tilt : {0.0, 30.0, 215.0})
            for (double t = 0; t < 360; t += 25) {
                SCOPED_TRACE(testing::Message() << "start " << s << " tilt " << tilt << " t " << t);
                EXPECT_TRUE(ellipseHit(s, s, tilt, onEllipse(t, tilt), 0.05));
                EXPECT_TRUE(ArcHitTest2(kCx, kCy, kR, s, s + 360, tilt, kHenpei,
                                        onEllipse(t, tilt).x, onEllipse(t, tilt).y, 0.05));
                EXPECT_FALSE(ellipseHit(s, s, tilt, onEllipse(t, tilt, 1.1), 0.05));
                EXPECT_FALSE(ellipseHit(s, s, tilt, onEllipse(t, tilt, 0.9), 0.05));
            }
}

TEST(EllipseArcCrossesRect, ArcHitsInsideItsRangeOnly)
{
    for (double tilt : {0.0, 45.0}) {
        SCOPED_TRACE(testing::Message() << "tilt " << tilt);
        EXPECT_TRUE(ellipseHit(10, 80, tilt, onEllipse(50, tilt), 0.05));
        EXPECT_TRUE(ellipseHit(10, 80, tilt, onEllipse(12, tilt), 0.05));
        EXPECT_TRUE(ellipseHit(10, 80, tilt, onEllipse(78, tilt), 0.05));
        // Beside the outline outside the range, neither end inside: the whole arc
        // is sampled and misses.
        EXPECT_FALSE(ellipseHit(10, 80, tilt, onEllipse(100, tilt), 0.05));
        EXPECT_FALSE(ellipseHit(10, 80, tilt, onEllipse(200, tilt), 0.05));
        EXPECT_FALSE(ellipseHit(10, 80, tilt, onEllipse(50, tilt, 1.1), 0.05));
    }
}

TEST(EllipseArcCrossesRect, ArcAcrossZero)
{
    EXPECT_TRUE(ellipseHit(300, 60, 0, onEllipse(0, 0), 0.05));
    EXPECT_TRUE(ellipseHit(300, 60, 0, onEllipse(330, 0), 0.05));
    EXPECT_TRUE(ellipseHit(300, 60, 20, onEllipse(40, 20), 0.05));
    EXPECT_FALSE(ellipseHit(300, 60, 0, onEllipse(180, 0), 0.05));
    EXPECT_FALSE(ellipseHit(300, 60, 0, onEllipse(100, 0), 0.05));
}

TEST(EllipseArcCrossesRect, EndPointInsideTheApertureIsFound)
{
    // The arc ends at the top of the ellipse, direction 90; the aperture's middle
    // lies a little beyond it, at a direction outside the arc's range.
    const Tpointdbl end = onEllipse(90, 0);
    EXPECT_TRUE(ellipseHit(0, 90, 0, Tpointdbl{end.x - 0.04, end.y}, 0.05));
    EXPECT_TRUE(ellipseHit(0, 90, 0, Tpointdbl{end.x - 0.04, end.y + 0.03}, 0.05));
    EXPECT_FALSE(ellipseHit(0, 90, 0, Tpointdbl{end.x - 0.2, end.y}, 0.05));
}

TEST(EllipseArcCrossesRect, TinyEllipseInsideTheAperture)
{
    EXPECT_TRUE(ArcHitTest(5, 5, 0.01, 0, 0, 0, 0.5, 5, 5, 1));
    EXPECT_TRUE(ArcHitTest(5, 5, 0.01, 30, 60, 10, 0.5, 5.2, 4.9, 1));
    EXPECT_TRUE(EllipseArcCrossesRect(5, 5, 0.01, 0.5, 0, 0, 0, 4, 4, 6, 6));
    EXPECT_FALSE(EllipseArcCrossesRect(5, 5, 0.01, 0.5, 0, 0, 0, 6, 6, 8, 8));
}

TEST(EllipseArcCrossesRect, RectangleCornersInAnyOrder)
{
    const Tpointdbl p = onEllipse(140, 15);
    const double a = 0.05;
    for (int order = 0; order < 4; ++order) {
        const double x1 = (order & 1) ? p.x + a : p.x - a;
        const double x2 = (order & 1) ? p.x - a : p.x + a;
        const double y1 = (order & 2) ? p.y + a : p.y - a;
        const double y2 = (order & 2) ? p.y - a : p.y + a;
        EXPECT_TRUE(EllipseArcCrossesRect(kCx, kCy, kR, kHenpei, 0, 0, 15, x1, y1, x2, y2))
            << order;
        EXPECT_TRUE(EllipseArcCrossesRect(kCx, kCy, kR, kHenpei, 100, 180, 15, x1, y1, x2, y2))
            << order;
        EXPECT_FALSE(EllipseArcCrossesRect(kCx, kCy, kR, kHenpei, 150, 250, 15, x1, y1, x2, y2))
            << order;
    }
}

TEST(EllipseArcCrossesRect, ApertureOnTheCentreOfALargeEllipseMisses)
{
    EXPECT_FALSE(ellipseHit(0, 0, 0, Tpointdbl{kCx, kCy}, 1));
    EXPECT_FALSE(ellipseHit(20, 200, 30, Tpointdbl{kCx, kCy}, 1));
}

namespace {

// A dense sampling of the elliptic arc itself: the reference the chord test is
// checked against.
std::vector<Tpointdbl> denseArc(double s, double e, double tilt)
{
    const double sweep = (e > s) ? e - s : e + 360 - s;
    std::vector<Tpointdbl> pts;
    for (int i = 0; i <= 20000; ++i)
        pts.push_back(onEllipse(s + i * sweep / 20000, tilt));
    return pts;
}

// The Chebyshev distance from (px, py) to the sampled arc.
double squareDistance(const std::vector<Tpointdbl>& arc, double px, double py)
{
    double best = 1e300;
    for (const Tpointdbl& p : arc)
        best = std::min(best, std::max(std::fabs(p.x - px), std::fabs(p.y - py)));
    return best;
}

} // namespace

TEST(EllipseArcCrossesRect, AgreesWithADenseSamplingNearTheEndsOfArcs)
{
    // Apertures on a grid around both end points and the middle of each arc:
    // clearly touching the arc must hit, clearly apart from it must miss, also
    // where the aperture touches the outline just beyond an end.
    struct Arc {
        double s, e, tilt;
    };
    const Arc arcs[] = {{45, 135, 0}, {45, 135, 30}, {300, 60, 0}, {200, 100, 250}, {170, 175, 10}};
    const double a = 0.2;
    const double margin = 0.02;
    for (const Arc& arc : arcs) {
        const std::vector<Tpointdbl> dense = denseArc(arc.s, arc.e, arc.tilt);
        const double sweep = (arc.e > arc.s) ? arc.e - arc.s : arc.e + 360 - arc.s;
        for (double t : {arc.s, arc.s + sweep / 2, arc.e}) {
            const Tpointdbl at = onEllipse(t, arc.tilt);
            for (int i = -10; i <= 10; ++i)
                for (int j = -10; j <= 10; ++j) {
                    const double px = at.x + i * 0.05;
                    const double py = at.y + j * 0.05;
                    const double d = squareDistance(dense, px, py);
                    if (std::fabs(d - a) < margin)
                        continue;
                    SCOPED_TRACE(testing::Message() << "arc " << arc.s << "-" << arc.e << " tilt "
                                                    << arc.tilt << " near " << t << " offset "
                                                    << i << "," << j);
                    EXPECT_EQ(ArcHitTest(kCx, kCy, kR, arc.s, arc.e, arc.tilt, kHenpei, px, py, a),
                              d < a);
                }
        }
    }
}

TEST(EllipseArcCrossesRect, LongArcsAreSampledInTheWindowNearTheAperture)
{
    // 100 chords over a long arc sag by far more than this aperture: only the
    // narrowed window finds the outline through a tiny aperture.
    struct Arc {
        double s, e, tilt;
    };
    const Arc arcs[] = {{5, 355, 0}, {10, 5, 0}, {200, 190, 40}, {350, 340, 300}};
    for (const Arc& arc : arcs) {
        const double sweep = (arc.e > arc.s) ? arc.e - arc.s : arc.e + 360 - arc.s;
        for (double f = 0.05; f < 0.96; f += 0.0731) {
            const double t = arc.s + f * sweep;
            const Tpointdbl p = onEllipse(t, arc.tilt);
            EXPECT_TRUE(ArcHitTest(kCx, kCy, kR, arc.s, arc.e, arc.tilt, kHenpei, p.x, p.y, 0.0005))
                << "arc " << arc.s << "-" << arc.e << " tilt " << arc.tilt << " at " << t;
        }
    }
}

} // namespace geometry_arc_hit_test

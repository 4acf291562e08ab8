// The crossings of a line with an outline at the outline's corners: once
// where the outline crosses the line there, twice where it only touches it,
// an edge along the line taken with its two corners as one place, corners
// a rounding apart as one, and the segment's own ends for a bounded cut.

#include "kernel/geometry/outline_cut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace geometry_outline_cut_test {

namespace {

struct Edge {
    double ax, ay, bx, by;
};
using Outline = std::vector<Edge>;

// The loop through the points, closed back to the first.
Outline Loop(std::initializer_list<Tpointdbl> pts)
{
    const std::vector<Tpointdbl> p(pts);
    Outline out;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Tpointdbl& a = p[i];
        const Tpointdbl& b = p[(i + 1) % p.size()];
        out.push_back({a.x, a.y, b.x, b.y});
    }
    return out;
}

struct Want {
    double x, y, tx, ty;
};

TEST(OutlineCut, CornersEdgesAlongTheLineAndBoundedSegments)
{
    const Outline square = Loop({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const Outline ell = Loop({{0, 0}, {10, 0}, {10, 5}, {20, 5}, {20, 10}, {0, 10}});
    // The square with its top right corner a rounding apart in its two edges.
    const Outline gap{{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10 + 1e-12, 0, 10}, {0, 10, 0, 0}};
    struct Case {
        const char* name;
        const Outline* outline;
        double x1, y1, x2, y2;
        bool bounded;
        std::vector<Want> want; // in the order of the edges that gave them
    };
    const Case cases[] = {
        {"diagonal: crosses at two corners", &square, 0, 0, 1, 1, false,
         {{0, 0, 0, 0}, {10, 10, 10, 10}}},
        {"touches one corner", &square, 0, 0, 1, -1, false, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
        {"corners a rounding apart are one", &gap, 0, 0, 1, 1, false,
         {{0, 0, 0, 0}, {10, 10, 10, 10}}},
        {"past a corner by more than the tolerance", &square, 0, 1e-6, 1, 1e-6, false,
         {{10, 1e-6, 10, 1e-6}, {0, 1e-6, 0, 1e-6}}},
        // The bottom edge lies on the line and the outline turns back up at
        // both its corners: two crossings, one at each end.
        {"along an edge, touching", &square, 0, 0, 1, 0, false,
         {{0, 0, 0, 0}, {10, 0, 10, 0}}},
        // The step of the L lies on the line and the outline goes on to the
        // other side: one crossing spanning the step.
        {"along an edge, crossing", &ell, 0, 5, 1, 5, false,
         {{10, 5, 20, 5}, {0, 5, 0, 5}}},
        {"the span runs along the line's own direction", &ell, 1, 5, 0, 5, false,
         {{20, 5, 10, 5}, {0, 5, 0, 5}}},
        {"a segment ending before a corner", &square, -5, -5, 5, 5, true, {{0, 0, 0, 0}}},
        {"a segment starting on a corner", &square, 10, 10, 20, 20, true,
         {{10, 10, 10, 10}}},
        {"a segment ending inside", &square, -5, 5, 5, 5, true, {{0, 5, 0, 5}}},
        {"a line of no length", &square, 5, 5, 5, 5, false, {}},
    };
    kernel::OutlineCut cut; // one object for every case: it starts afresh
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cut.Start(c.x1, c.y1, c.x2, c.y2, 1e-7, c.bounded);
        for (const Edge& e : *c.outline)
            cut.Edge(e.ax, e.ay, e.bx, e.by);
        const std::vector<kernel::OutlineCrossing>& got = cut.Crossings();
        ASSERT_EQ(got.size(), c.want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(got[i].at.x, c.want[i].x, 1e-9);
            EXPECT_NEAR(got[i].at.y, c.want[i].y, 1e-9);
            EXPECT_NEAR(got[i].to.x, c.want[i].tx, 1e-9);
            EXPECT_NEAR(got[i].to.y, c.want[i].ty, 1e-9);
        }
    }
}

TEST(OutlineCut, CrossingParityHoldsWhereverTheLineRuns)
{
    // A star-like outline with corners on many lines through the origin:
    // every line through it, at every whole degree and through the corners
    // themselves, meets it an even number of times, and a point's ray
    // meets it an odd number of times exactly when it lies inside.
    std::vector<Tpointdbl> pts;
    for (int k = 0; k < 12; ++k) {
        const double r = k % 2 == 0 ? 10 : 4;
        pts.push_back({r * std::cos(k * M_PI / 6), r * std::sin(k * M_PI / 6)});
    }
    Outline star;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Tpointdbl& a = pts[i];
        const Tpointdbl& b = pts[(i + 1) % pts.size()];
        star.push_back({a.x, a.y, b.x, b.y});
    }
    kernel::OutlineCut cut;
    auto count = [&](double x1, double y1, double x2, double y2, bool bounded) {
        cut.Start(x1, y1, x2, y2, 1e-7, bounded);
        for (const Edge& e : star)
            cut.Edge(e.ax, e.ay, e.bx, e.by);
        return cut.Crossings().size();
    };
    for (int degrees = 0; degrees < 360; ++degrees) {
        const double a = degrees * kDegToRad;
        for (const Tpointdbl& through : pts) {
            const std::size_t n = count(through.x, through.y, through.x + 10 * std::cos(a),
                                        through.y + 10 * std::sin(a), false);
            EXPECT_EQ(n % 2, 0u) << degrees << " degrees through " << through.x << ","
                                 << through.y;
        }
    }
    // The inner corners lie inside the outer ones' hull but on the outline;
    // points just inside every inner corner are inside.
    for (const Tpointdbl& p : pts) {
        const double x = p.x * 0.5, y = p.y * 0.5;
        EXPECT_EQ(count(x, y, x + 500000, y, true) % 2, 1u) << x << "," << y;
    }
    EXPECT_EQ(count(-20, 0, 500000, 0, true) % 2, 0u);
    EXPECT_EQ(count(0, 0, 500000, 0, true) % 2, 1u); // the ray through the corner (10, 0)
}

TEST(OutlineCut, PointsWithoutANumberMeetNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    kernel::OutlineCut cut;
    cut.Start(0, 5, 1, 5, 1e-7, false);
    cut.Edge(nan, 0, 5, 10);
    cut.Edge(10, 0, 10, 10);
    ASSERT_EQ(cut.Crossings().size(), 1u);
    EXPECT_EQ(cut.Crossings()[0].at.x, 10);
    cut.Start(nan, 5, 1, 5, 1e-7, false);
    cut.Edge(10, 0, 10, 10);
    EXPECT_TRUE(cut.Crossings().empty());
}

} // namespace

} // namespace geometry_outline_cut_test

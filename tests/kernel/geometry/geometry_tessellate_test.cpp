// The triangles of regions bounded by the odd rule: the area they cover is
// the region's, and no triangle lies in a hole or outside.

#include "kernel/geometry/tessellate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

namespace geometry_tessellate_test {

namespace {

using Contour = std::vector<Tpointdbl>;

Contour Rect(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

double Area(const kernel::Triangle& t)
{
    return std::fabs((t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.c.x - t.a.x) * (t.b.y - t.a.y)) / 2;
}

// Whether a point lies inside the contours by the odd rule, counted by hand.
bool Inside(const std::vector<Contour>& contours, Tpointdbl p)
{
    bool in = false;
    for (const Contour& c : contours)
        for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
            if ((c[i].y > p.y) != (c[j].y > p.y) &&
                p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x)
                in = !in;
    return in;
}

} // namespace

// An outline with an island is filled around it, an island within the
// island again; two outlines that overlap leave their common part empty; a
// bow tie crossing itself is its two triangles, whose corner the tessellator
// makes at the crossing. The areas are worked by hand.
TEST(Tessellate, TheTrianglesCoverTheRegionOfTheOddRule)
{
    const struct Case {
        const char* name;
        std::vector<Contour> contours;
        double area;
    } cases[] = {
        {"square", {Rect(0, 0, 10, 10)}, 100},
        {"island", {Rect(0, 0, 10, 10), Rect(2, 2, 6, 6)}, 100 - 16},
        {"island in an island", {Rect(0, 0, 10, 10), Rect(2, 2, 8, 8), Rect(4, 4, 6, 6)}, 100 - 36 + 4},
        {"overlapping", {Rect(0, 0, 10, 10), Rect(5, 0, 15, 10)}, 100},
        {"bow tie", {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<kernel::Triangle> t;
        ASSERT_TRUE(kernel::TessellateOdd(c.contours, t));
        double area = 0;
        for (const kernel::Triangle& tr : t) {
            area += Area(tr);
            const Tpointdbl centre{(tr.a.x + tr.b.x + tr.c.x) / 3, (tr.a.y + tr.b.y + tr.c.y) / 3};
            EXPECT_TRUE(Inside(c.contours, centre)) << centre.x << ", " << centre.y;
        }
        EXPECT_NEAR(area, c.area, 1e-9);
    }
}

// Contours of fewer than three corners, or with a corner that is no number,
// bound nothing; the others are still filled.
TEST(Tessellate, ContoursThatBoundNothingAreLeftOut)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<kernel::Triangle> t;
    EXPECT_TRUE(kernel::TessellateOdd({}, t));
    EXPECT_TRUE(t.empty());
    EXPECT_TRUE(kernel::TessellateOdd({{{0, 0}, {1, 1}}}, t));
    EXPECT_TRUE(t.empty());
    ASSERT_TRUE(kernel::TessellateOdd({{{0, 0}, {nan, 0}, {1, 1}}, Rect(0, 0, 2, 3), {{5, 5}, {6, 6}}}, t));
    double area = 0;
    for (const kernel::Triangle& tr : t)
        area += Area(tr);
    EXPECT_NEAR(area, 6, 1e-12);
}

// A star of 1 601 points, each joined to the one almost opposite, crosses
// itself about 1.3 million times, which would keep the tessellator half a
// minute: it is refused at once. One of 101 points (about 5 000 crossings)
// is still filled.
TEST(Tessellate, ContoursCrossingTooOftenAreRefused)
{
    const auto star = [](int n) {
        Contour c;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * std::numbers::pi * double(int64_t(i) * (n / 2 - 1) % n) / n;
            c.push_back({100 * std::cos(a), 100 * std::sin(a)});
        }
        return c;
    };
    std::vector<kernel::Triangle> t;
    EXPECT_FALSE(kernel::TessellateOdd({star(1601)}, t));
    EXPECT_TRUE(t.empty());
    EXPECT_TRUE(kernel::TessellateOdd({star(101)}, t));
    EXPECT_FALSE(t.empty());
}

// The crossings of a fill's few edges, counted pair by pair, worked by hand:
// a bow tie crosses itself once, two overlapping squares twice, a pentagram
// five times, the heptagrams of every second and every third corner 7 and
// 14 times; an outline with an island in it, or beside it, not at all.
TEST(Tessellate, TheCrossingsOfFewEdgesAreCounted)
{
    const auto star = [](int n, int step) {
        Contour c;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * std::numbers::pi * double(i * step % n) / n + 0.1;
            c.push_back({100 * std::cos(a), 100 * std::sin(a)});
        }
        return c;
    };
    const struct Case {
        const char* name;
        std::vector<Contour> contours;
        size_t crossings;
    } cases[] = {
        {"bow tie", {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}, 1},
        {"overlapping", {Rect(0, 0, 10, 10), Rect(5, 5, 15, 15)}, 2},
        {"pentagram", {star(5, 2)}, 5},
        {"heptagram of every second", {star(7, 2)}, 7},
        {"heptagram of every third", {star(7, 3)}, 14},
        {"island", {Rect(0, 0, 10, 10), Rect(2, 2, 6, 6)}, 0},
        {"beside", {Rect(0, 0, 10, 10), Rect(20, 0, 30, 10)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<kernel::Triangle> t;
        size_t crossings = 0;
        ASSERT_TRUE(kernel::TessellateOdd(c.contours, t, 100, crossings));
        EXPECT_EQ(crossings, c.crossings);
        EXPECT_FALSE(t.empty());
    }
}

// One fill after another gives each its own triangles, the same each time;
// one the tessellator refuses (a corner beyond the coordinates it takes)
// leaves the next filled as ever.
TEST(Tessellate, EachFillAfterAnotherIsItsOwn)
{
    const std::vector<Contour> island = {Rect(0, 0, 10, 10), Rect(2, 2, 6, 6)};
    std::vector<kernel::Triangle> first, again, square;
    ASSERT_TRUE(kernel::TessellateOdd(island, first));
    ASSERT_TRUE(kernel::TessellateOdd({Rect(0, 0, 1, 1)}, square));
    ASSERT_TRUE(kernel::TessellateOdd(island, again));
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
        for (const auto corner : {&kernel::Triangle::a, &kernel::Triangle::b, &kernel::Triangle::c}) {
            EXPECT_EQ((again[i].*corner).x, (first[i].*corner).x);
            EXPECT_EQ((again[i].*corner).y, (first[i].*corner).y);
        }
    std::vector<kernel::Triangle> t;
    EXPECT_FALSE(kernel::TessellateOdd({Rect(0, 0, 1e200, 1e200)}, t));
    ASSERT_TRUE(kernel::TessellateOdd({Rect(0, 0, 10, 10)}, t));
    double area = 0;
    for (const kernel::Triangle& tr : t)
        area += Area(tr);
    EXPECT_NEAR(area, 100, 1e-12);
}

} // namespace geometry_tessellate_test

// The inside test of the range offsets: whether a probe's midpoint lies
// inside the outline of the selected lines and arcs, by the parity of the
// crossings of a ray to +x and, failing that, of a ray to +y; and the five
// chords an arc or circle counts as.

#include "commands/dimension/outline_inside_test.h"

#include "kernel/geometry/points.h"
#include "model/store_fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace range_offsets_outline_test {

namespace {

using storetest::Line;

Rdata Arc(double cx, double cy, double r, double from, double to)
{
    Rdata a = storetest::Circle(cx, cy, r);
    a.kaisikaku = from;
    a.syurokaku = to;
    return a;
}

// The picks as the chain holds them: element 0 holds no figure.
std::vector<RHiroiData> Picks(const std::vector<Rdata>& figures)
{
    std::vector<RHiroiData> picks(1);
    for (const Rdata& f : figures)
        picks.push_back(RHiroiData{f, false, false});
    return picks;
}

const std::vector<Rdata> kSquare = {Line(0, 0, 10, 0), Line(10, 0, 10, 10), Line(10, 10, 0, 10),
                                    Line(0, 10, 0, 0)};

} // namespace

TEST(RangeOffsetOutline, InsideAnswersAsOneTable)
{
    // The midpoint of a pentagon's edge at 36 degrees lies 10 cos 36 from
    // the centre: a point at 9 in that direction is inside the circle but
    // outside its chords.
    const double c36 = std::cos(36 * kDegToRad), s36 = std::sin(36 * kDegToRad);
    struct Case {
        const char* what;
        std::vector<Rdata> figures;
        std::array<double, 4> probe;
        bool inside;
    };
    const Case cases[] = {
        {"the square's inner probe by its bottom", kSquare, {0, 0.1, 10, 0.1}, true},
        {"its outer probe below it", kSquare, {0, -0.1, 10, -0.1}, false},
        {"its outer probe right of its right side", kSquare, {10.1, 0, 10.1, 10}, false},
        {"its inner probe by its top", kSquare, {10, 9.9, 0, 9.9}, true},
        {"an L: the x ray meets the upright", {Line(0, 0, 10, 0), Line(10, 0, 10, 10)},
         {4, 5, 6, 5}, true},
        {"an L: failing that, the y ray meets the foot", {Line(0, 0, 10, 0), Line(10, 0, 10, 10)},
         {4, -1, 6, -1}, true},
        {"an L: beyond both", {Line(0, 0, 10, 0), Line(10, 0, 10, 10)}, {14, 5, 16, 5}, false},
        {"a ray through a shared end counts on both lines",
         {Line(10, 0, 12, 5), Line(12, 5, 10, 10)}, {4, 5, 6, 5}, false},
        {"the same ray meets one line once", {Line(10, 0, 12, 5)}, {4, 2.5, 6, 2.5}, true},
        {"a line along the ray never counts", {Line(8, 5, 20, 5), Line(30, 0, 30, 10)},
         {4, 5, 6, 5}, true},
        {"a line at the ray's reach of 50 000 counts", {Line(50000, -10, 50000, 10)},
         {-1, 0, 1, 0}, true},
        {"a line beyond it does not", {Line(50000.5, -10, 50000.5, 10)}, {-1, 0, 1, 0}, false},
        {"a full circle's centre", {Arc(0, 0, 10, 0, 0)}, {-1, 0, 1, 0}, true},
        {"inside the circle but outside its five chords", {Arc(0, 0, 10, 0, 0)},
         {9 * c36 - 0.5, 9 * s36, 9 * c36 + 0.5, 9 * s36}, false},
        {"a circle stored from 0 to 360 has the same chords", {Arc(0, 0, 10, 0, 360)},
         {9 * c36 - 0.5, 9 * s36, 9 * c36 + 0.5, 9 * s36}, false},
        {"an arc from 350 to 10 degrees crosses the x ray once", {Arc(0, 0, 10, 350, 10)},
         {-1, 0, 1, 0}, true},
        {"and is not swept the long way round", {Arc(0, 0, 10, 350, 10)}, {-1, -5, 1, -5}, false},
        {"no figures", {}, {4, 5, 6, 5}, false},
    };
    for (const Case& c : cases) {
        const std::vector<RHiroiData> picks = Picks(c.figures);
        const auto [x1, y1, x2, y2] = c.probe;
        EXPECT_EQ(NaiGai_Hantei(picks, x1, y1, x2, y2), c.inside) << c.what;
        // The segments worked out once answer the same.
        EXPECT_EQ(InsideOutline(OutlineSegments(picks), x1, y1, x2, y2), c.inside) << c.what;
    }
}

TEST(RangeOffsetOutline, ArcsAreSampledAtEqualStepsFromTheirStartAndCirclesFromZero)
{
    struct Case {
        const char* what;
        Rdata arc;
        std::array<double, 6> angles;
    };
    const Case cases[] = {
        {"a full circle, start and end equal", Arc(3, 4, 10, 45, 45), {0, 72, 144, 216, 288, 360}},
        {"an arc through 0 degrees", Arc(3, 4, 10, 350, 10), {350, 354, 358, 362, 366, 370}},
        {"a quarter", Arc(3, 4, 2, 90, 180), {90, 108, 126, 144, 162, 180}},
    };
    for (const Case& c : cases) {
        std::array<Tpointdbl, 6> pts{};
        EnBunkatu_Za(pts, 5, c.arc.ex1, c.arc.ey1, c.arc.r, c.arc.henpei, c.arc.kaisikaku,
                     c.arc.syurokaku, c.arc.katamuki);
        for (size_t i = 0; i < pts.size(); ++i) {
            const double a = c.angles[i] * kDegToRad;
            EXPECT_NEAR(pts[i].x, 3 + c.arc.r * std::cos(a), 1e-9) << c.what << " point " << i;
            EXPECT_NEAR(pts[i].y, 4 + c.arc.r * std::sin(a), 1e-9) << c.what << " point " << i;
        }
    }
    // Nothing is written for a negative count, nor beyond the room given.
    std::array<Tpointdbl, 3> room{{{7, 7}, {7, 7}, {7, 7}}};
    EnBunkatu_Za(room, -1, 0, 0, 1, 1, 0, 90, 0);
    for (const Tpointdbl& p : room)
        EXPECT_EQ(p.x, 7);
    EnBunkatu_Za(std::span(room).first(2), 5, 0, 0, 1, 1, 0, 90, 0);
    EXPECT_NEAR(room[1].x, std::cos(18 * kDegToRad), 1e-9);
    EXPECT_EQ(room[2].x, 7);
}

} // namespace range_offsets_outline_test

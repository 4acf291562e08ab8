#include "kernel/geometry/range_clip.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "kernel/numbers.h"

namespace geometry_range_clip_test {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Seg {
    double x1, y1, x2, y2;
};

const std::array<TpointDblDbl, 4> kSquare = {{
    {0, 0, 10, 0},
    {10, 0, 10, 10},
    {10, 10, 0, 10},
    {0, 10, 0, 0},
}};

// The square turned by 45 degrees: |x - 5| + |y - 5| <= 5.
const std::array<TpointDblDbl, 4> kDiamond = {{
    {5, 0, 10, 5},
    {10, 5, 5, 10},
    {5, 10, 0, 5},
    {0, 5, 5, 0},
}};

// The square as a typed outline, edge kinds bottom, right, top, left.
std::vector<TpointDblDbl2> Outline(uint8_t bottom, uint8_t right, uint8_t top, uint8_t left) {
    return {
        {0, 0, 10, 0, bottom},
        {10, 0, 10, 10, right},
        {10, 10, 0, 10, top},
        {0, 10, 0, 0, left},
    };
}

#define EXPECT_SEG(ax, ay, bx, by, s)  \
    do {                               \
        EXPECT_EQ((ax), (s).x1);       \
        EXPECT_EQ((ay), (s).y1);       \
        EXPECT_EQ((bx), (s).x2);       \
        EXPECT_EQ((by), (s).y2);       \
    } while (0)

TEST(RangeClassify, Codes) {
    struct Case {
        Seg s;
        int code;
    } cases[] = {
        {{-5, 5, 15, 5}, 0}, {{5, 5, 15, 5}, 2},     {{15, 5, 5, 5}, 3},
        {{2, 5, 8, 5}, 1},   {{-5, -5, -1, -1}, 10}, {{0, 5, 5, 5}, 3},
        {{kNaN, 5, 8, 5}, 3}, {{kNaN, 5, 20, 5}, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RangeClassify(kSquare, c.s.x1, c.s.y1, c.s.x2, c.s.y2), c.code)
            << c.s.x1 << "," << c.s.y1 << " " << c.s.x2 << "," << c.s.y2;
}

TEST(RangeClassify, CapturesFirstAndLastCrossing) {
    RangeCrossings k{};
    EXPECT_EQ(RangeClassify(kSquare, -5, 20, 20, -5, &k), 0);
    EXPECT_EQ(k.count, 2);
    EXPECT_EQ(k.first.x, 10.0);
    EXPECT_EQ(k.first.y, 5.0);
    EXPECT_EQ(k.last.x, 5.0);
    EXPECT_EQ(k.last.y, 10.0);
    // Through two corners: each corner is met by both of its edges, and the
    // last crossing is the other corner, not the first one met again.
    EXPECT_EQ(RangeClassify(kSquare, -5, -5, 15, 15, &k), 0);
    EXPECT_EQ(k.count, 4);
    EXPECT_EQ(k.first.x, 0.0);
    EXPECT_EQ(k.first.y, 0.0);
    EXPECT_EQ(k.last.x, 10.0);
    EXPECT_EQ(k.last.y, 10.0);
    // Touching the smaller-x edge from outside: one crossing serves as both.
    EXPECT_EQ(RangeClassify(kSquare, -5, 5, 0, 5, &k), 0);
    EXPECT_EQ(k.count, 1);
    EXPECT_EQ(k.last.x, k.first.x);
    EXPECT_EQ(k.last.y, k.first.y);
}

TEST(RangeClassify, NeedsFourEdgesAndReadsOnlyFour) {
    const std::array<TpointDblDbl, 3> three = {{kSquare[0], kSquare[1], kSquare[2]}};
    EXPECT_THROW(RangeClassify(three, 5, 5, 15, 5), RangeError);
    EXPECT_THROW(RangePointInside(three, 5, 5), RangeError);
    std::vector<TpointDblDbl> five(kSquare.begin(), kSquare.end());
    five.push_back({20, -100, 20, 100});
    EXPECT_EQ(RangeClassify(five, 5, 5, 15, 5), 2);
    EXPECT_TRUE(RangePointInside(five, 5, 5));
}

TEST(RangePointInside, RayOfFiftyThousand) {
    struct Case {
        double x, y;
        bool inside;
    } cases[] = {
        {5, 5, true},          {10, 5, true},        {0, 5, false},    {-1, 5, false},
        {11, 5, false},        {5 - 50000, 5, true}, {-50001, 5, false}, {5, 10.5, false},
    };
    for (const Case& c : cases) EXPECT_EQ(RangePointInside(kSquare, c.x, c.y), c.inside) << c.x;
    EXPECT_FALSE(RangePointInside(kDiamond, 1, 1));
    EXPECT_TRUE(RangePointInside(kDiamond, 5, 4));
}

TEST(RangePointInside, RayThroughACornerOfATurnedRange) {
    // Level with the left and right corners the ray passes a corner where the
    // range's boundary crosses it: one crossing, not two.
    struct Case {
        double x, y;
        bool inside;
    } cases[] = {
        {5, 5, true}, {2, 5, true}, {10, 5, true}, {0, 5, false}, {-1, 5, false}, {11, 5, false},
        // Level with the top corner the ray only grazes it.
        {0, 10, false}, {5, 10, false}, {-3, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RangePointInside(kDiamond, c.x, c.y), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(RangeClassify(kDiamond, 5, 5, 20, 5), 2);
    EXPECT_EQ(RangeClassify(kDiamond, 20, 5, 5, 5), 3);
    EXPECT_EQ(RangeClassify(kDiamond, 2, 5, 8, 5), 1);
}

TEST(RangeCorners, PiecesThroughTwoCornersKeepTheirLength) {
    // A vertical line through the bottom and top corners of the diamond meets
    // each corner through two edges; the second crossing is the other corner.
    double a = 0, b = 0, d = 0, e = 0;
    EXPECT_EQ(SegRangeClip4(kDiamond, 5, -5, 5, 15, a, b, d, e), 2);
    EXPECT_SEG(a, b, d, e, (Seg{5, 0, 5, 10}));
    EXPECT_TRUE(SegClipRange(kDiamond, 5, -5, 5, 15, a, b, d, e));
    EXPECT_SEG(a, b, d, e, (Seg{5, 0, 5, 10}));
    EXPECT_TRUE(SegClipRange(kDiamond, 5, 5, 20, 5, a, b, d, e));
    EXPECT_SEG(a, b, d, e, (Seg{5, 5, 10, 5}));
    double v[8];
    EXPECT_EQ(SegClipPolygon(kDiamond, 5, -5, 5, 15, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), 2);
    EXPECT_SEG(v[0], v[1], v[2], v[3], (Seg{5, 0, 5, -5}));
    EXPECT_SEG(v[4], v[5], v[6], v[7], (Seg{5, 10, 5, 15}));
}

TEST(SegClipRange, InnerPart) {
    struct Case {
        Seg in;
        Seg out;
    } cases[] = {
        {{-5, 5, 15, 5}, {10, 5, 0, 5}},  // first crossing in edge order first
        {{5, 5, 15, 5}, {5, 5, 10, 5}},
        {{15, 5, 5, 5}, {10, 5, 5, 5}},
        {{2, 5, 8, 5}, {2, 5, 8, 5}},
        {{-5, 20, 20, -5}, {10, 5, 5, 10}},
    };
    for (const Case& c : cases) {
        double a = 0, b = 0, d = 0, e = 0;
        EXPECT_TRUE(SegClipRange(kSquare, c.in.x1, c.in.y1, c.in.x2, c.in.y2, a, b, d, e));
        EXPECT_SEG(a, b, d, e, c.out);
    }
    double a = 0, b = 0, d = 0, e = 0;
    EXPECT_TRUE(SegClipRange(kDiamond, 4, 4, 20, 4, a, b, d, e));
    EXPECT_SEG(a, b, d, e, (Seg{4, 4, 9, 4}));
}

TEST(SegClipRange, NothingInside) {
    double a = 1, b = 1, d = 1, e = 1;
    EXPECT_FALSE(SegClipRange(kSquare, -5, -5, -1, -1, a, b, d, e));
    EXPECT_SEG(a, b, d, e, (Seg{-5, -5, -1, -1}));
    a = b = d = e = 7;
    EXPECT_FALSE(SegClipRange(kSquare, 5, 5, 5.000001, 5, a, b, d, e));
    EXPECT_SEG(a, b, d, e, (Seg{7, 7, 7, 7}));
}

TEST(SegClipPolygon, OuterPieces) {
    double v[8];
    std::fill(std::begin(v), std::end(v), 99.0);
    EXPECT_EQ(SegClipPolygon(kSquare, -5, 5, 15, 5, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), 2);
    EXPECT_SEG(v[0], v[1], v[2], v[3], (Seg{10, 5, 15, 5}));
    EXPECT_SEG(v[4], v[5], v[6], v[7], (Seg{0, 5, -5, 5}));

    std::fill(std::begin(v), std::end(v), 99.0);
    EXPECT_EQ(SegClipPolygon(kSquare, 5, 5, 15, 5, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), 0);
    EXPECT_SEG(v[0], v[1], v[2], v[3], (Seg{15, 5, 10, 5}));
    EXPECT_SEG(v[4], v[5], v[6], v[7], (Seg{99, 99, 99, 99}));

    EXPECT_EQ(SegClipPolygon(kSquare, 15, 5, 5, 5, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), 0);
    EXPECT_SEG(v[0], v[1], v[2], v[3], (Seg{15, 5, 10, 5}));

    std::fill(std::begin(v), std::end(v), 99.0);
    EXPECT_EQ(SegClipPolygon(kSquare, 2, 5, 8, 5, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), 1);
    EXPECT_SEG(v[0], v[1], v[2], v[3], (Seg{2, 5, 8, 5}));
    EXPECT_EQ(v[4], 99.0);

    std::fill(std::begin(v), std::end(v), 99.0);
    EXPECT_EQ(SegClipPolygon(kSquare, -5, -5, -1, -1, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), -1);
    for (double x : v) EXPECT_EQ(x, 99.0);
}

TEST(SegClipPolygon, TouchingSegmentStaysWhole) {
    double v[8];
    EXPECT_EQ(SegClipPolygon(kSquare, -5, 5, 0, 5, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), 2);
    EXPECT_SEG(v[0], v[1], v[2], v[3], (Seg{0, 5, -5, 5}));
    EXPECT_SEG(v[4], v[5], v[6], v[7], (Seg{0, 5, 0, 5}));
}

TEST(SegRangeClip4, InnerPiece) {
    struct Case {
        Seg in;
        int result;
        Seg out;
    } cases[] = {
        {{-5, 5, 15, 5}, 2, {10, 5, 0, 5}},
        {{5, 5, 15, 5}, 0, {5, 5, 10, 5}},
        {{15, 5, 5, 5}, 0, {5, 5, 10, 5}},
        {{-5, 20, 20, -5}, 2, {10, 5, 5, 10}},
        {{2, 5, 8, 5}, 1, {2, 5, 8, 5}},
        {{-5, -5, 15, 15}, 2, {0, 0, 10, 10}},
    };
    for (const Case& c : cases) {
        double a = 0, b = 0, d = 0, e = 0;
        EXPECT_EQ(SegRangeClip4(kSquare, c.in.x1, c.in.y1, c.in.x2, c.in.y2, a, b, d, e), c.result);
        EXPECT_SEG(a, b, d, e, c.out);
    }
    double a = 7, b = 7, d = 7, e = 7;
    EXPECT_EQ(SegRangeClip4(kSquare, -5, -5, -1, -1, a, b, d, e), -1);
    EXPECT_SEG(a, b, d, e, (Seg{7, 7, 7, 7}));
}

TEST(SegRangeRelation, WhichEndIsInside) {
    struct Case {
        Seg s;
        double angle;
        bool result;
        uint8_t kind;
        Seg outerInner;
    } cases[] = {
        {{5, 5, 15, 5}, 30, true, 1, {15, 5, 5, 5}},
        {{15, 5, 5, 5}, 30, true, 2, {15, 5, 5, 5}},
        {{0, 5, 10, 5}, 0, true, 1, {10, 5, 0, 5}},
        {{0, 5, 10, 5}, 30, true, 2, {0, 5, 10, 5}},
        {{5, 5, 15, 5}, 0, true, 1, {15, 5, 5, 5}},
        {{15, 5, 5, 5}, 0, true, 2, {15, 5, 5, 5}},
        {{2, 5, 8, 5}, 0, false, 0, {-1, -1, -1, -1}},
        {{2, 5, 8, 5}, 30, false, 0, {-1, -1, -1, -1}},
        {{-5, 5, 15, 5}, 0, false, 0, {-1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        uint8_t kind = 77;
        double ox = -1, oy = -1, ix = -1, iy = -1;
        EXPECT_EQ(SegRangeRelation(kSquare, kind, c.s.x1, c.s.y1, c.s.x2, c.s.y2, 0, 0, 10, 10,
                                   c.angle, ox, oy, ix, iy),
                  c.result);
        EXPECT_EQ(kind, c.kind);
        EXPECT_SEG(ox, oy, ix, iy, c.outerInner);
    }
    uint8_t kind = 77;
    double ox = -1, oy = -1, ix = -1, iy = -1;
    EXPECT_FALSE(SegRangeRelation(kSquare, kind, 5, 5, 5, 5, 0, 0, 10, 10, 30, ox, oy, ix, iy));
    EXPECT_FALSE(SegRangeRelation(kSquare, kind, 5, 5, 5, 5, 0, 0, 10, 10, 0, ox, oy, ix, iy));
    EXPECT_EQ(kind, 77);
    EXPECT_EQ(ox, -1.0);
}

TEST(SegTouchesRectEdges, EdgesOnly) {
    EXPECT_TRUE(SegTouchesRectEdges(0, 5, 10, 5, 0, 0, 10, 10));
    EXPECT_TRUE(SegTouchesRectEdges(0, 5, 10, 5, 10, 10, 0, 0));
    EXPECT_TRUE(SegTouchesRectEdges(-5, 5, 15, 5, 0, 0, 10, 10));
    EXPECT_FALSE(SegTouchesRectEdges(2, 5, 8, 5, 0, 0, 10, 10));
    // |D| = 1e-9 is too close to parallel.
    EXPECT_FALSE(SegTouchesRectEdges(10 - 5e-11, 5, 10 + 5e-11, 5, 0, 0, 10, 10));
    EXPECT_FALSE(SegTouchesRectEdges(kNaN, 5, 15, 5, 0, 0, 10, 10));
}

TEST(SegExtendEnd, Modes) {
    double ax = 0, ay = 0, bx = 3, by = 4;
    SegExtendEnd(ax, ay, bx, by, 5, 1);
    EXPECT_NEAR(bx, 6.0, 1e-12);
    EXPECT_NEAR(by, 8.0, 1e-12);
    EXPECT_EQ(ax, 0.0);
    ax = 0, ay = 0, bx = 3, by = 4;
    SegExtendEnd(ax, ay, bx, by, 5, 0);
    EXPECT_NEAR(ax, -3.0, 1e-12);
    EXPECT_NEAR(ay, -4.0, 1e-12);
    EXPECT_EQ(bx, 3.0);
    ax = 0, ay = 0, bx = 3, by = 4;
    SegExtendEnd(ax, ay, bx, by, 5, 2);
    EXPECT_SEG(ax, ay, bx, by, (Seg{0, 0, 3, 4}));
    // Zero length: direction +x; a negative d shortens.
    ax = 1, ay = 1, bx = 1, by = 1;
    SegExtendEnd(ax, ay, bx, by, 2, 1);
    EXPECT_SEG(ax, ay, bx, by, (Seg{1, 1, 3, 1}));
    SegExtendEnd(ax, ay, bx, by, -1, 1);
    EXPECT_SEG(ax, ay, bx, by, (Seg{1, 1, 2, 1}));
}

struct ArcClip {
    int32_t result;
    double v[8];
};

ArcClip Clip(const std::vector<TpointDblDbl2>& outline, Seg s, uint8_t keepWhole,
             uint8_t lineMode) {
    ArcClip r{};
    std::fill(std::begin(r.v), std::end(r.v), 99.0);
    r.result = SegArcClipPolygon(outline, s.x1, s.y1, s.x2, s.y2, r.v[0], r.v[1], r.v[2], r.v[3],
                                 r.v[4], r.v[5], r.v[6], r.v[7], keepWhole, lineMode);
    return r;
}

TEST(SegArcClipPolygon, SegmentMode) {
    ArcClip r = Clip(Outline(1, 1, 1, 1), {-5, 5, 15, 5}, 0, 0);
    EXPECT_EQ(r.result, 2);
    EXPECT_SEG(r.v[0], r.v[1], r.v[2], r.v[3], (Seg{10, 5, 15, 5}));
    EXPECT_SEG(r.v[4], r.v[5], r.v[6], r.v[7], (Seg{0, 5, -5, 5}));

    r = Clip(Outline(1, 1, 1, 1), {5, 5, 15, 5}, 0, 0);
    EXPECT_EQ(r.result, 1);
    EXPECT_SEG(r.v[0], r.v[1], r.v[2], r.v[3], (Seg{10, 5, 15, 5}));
    EXPECT_EQ(r.v[4], 99.0);

    // One crossing with the first end outside the box: the piece runs to P1.
    r = Clip(Outline(1, 1, 1, 1), {15, 5, 5, 5}, 0, 0);
    EXPECT_EQ(r.result, 1);
    EXPECT_SEG(r.v[0], r.v[1], r.v[2], r.v[3], (Seg{10, 5, 15, 5}));

    r = Clip(Outline(1, 1, 1, 1), {2, 5, 8, 5}, 0, 0);
    EXPECT_EQ(r.result, -1);
    for (double x : r.v) EXPECT_EQ(x, 99.0);
    r = Clip(Outline(1, 1, 1, 1), {2, 5, 8, 5}, 1, 0);
    EXPECT_EQ(r.result, 0);
    EXPECT_SEG(r.v[0], r.v[1], r.v[2], r.v[3], (Seg{2, 5, 8, 5}));
    EXPECT_EQ(r.v[4], 99.0);
    r = Clip(Outline(1, 1, 1, 1), {2, 5, 8, 15}, 1, 0);  // crosses the top edge
    EXPECT_EQ(r.result, 1);
    r = Clip(Outline(1, 1, 1, 1), {20, 5, 30, 5}, 1, 0);  // outside the box
    EXPECT_EQ(r.result, -1);

    // Kinds differ: t2 < t1 keeps the end beyond K2, t2 > t1 the end on K1's side.
    r = Clip(Outline(1, 2, 1, 1), {-5, 5, 15, 5}, 0, 0);
    EXPECT_EQ(r.result, 1);
    EXPECT_SEG(r.v[0], r.v[1], r.v[2], r.v[3], (Seg{10, 5, -5, 5}));
    r = Clip(Outline(1, 1, 1, 2), {-5, 5, 15, 5}, 0, 0);
    EXPECT_EQ(r.result, 1);
    EXPECT_SEG(r.v[0], r.v[1], r.v[2], r.v[3], (Seg{10, 5, 15, 5}));
}

TEST(SegArcClipPolygon, LineModeSameKinds) {
    ArcClip r = Clip(Outline(1, 1, 1, 1), {2, 5, 8, 5}, 0, 1);
    EXPECT_EQ(r.result, -1);
    r = Clip(Outline(2, 2, 2, 2), {2, 5, 8, 5}, 0, 1);
    EXPECT_EQ(r.result, 1);
    EXPECT_SEG(r.v[0], r.v[1], r.v[2], r.v[3], (Seg{10, 5, 8, 5}));
    r = Clip(Outline(4, 4, 4, 4), {2, 5, 8, 5}, 0, 1);
    EXPECT_EQ(r.result, 1);
    EXPECT_SEG(r.v[0], r.v[1], r.v[2], r.v[3], (Seg{0, 5, 8, 5}));
    // Both crossings on the segment: as in segment mode.
    r = Clip(Outline(1, 1, 1, 1), {-5, 5, 15, 5}, 0, 1);
    EXPECT_EQ(r.result, 2);
    EXPECT_SEG(r.v[0], r.v[1], r.v[2], r.v[3], (Seg{10, 5, 15, 5}));
    EXPECT_SEG(r.v[4], r.v[5], r.v[6], r.v[7], (Seg{0, 5, -5, 5}));
    // Only K1 on the segment: the crossing nearer F (= P2) to F.
    r = Clip(Outline(1, 1, 1, 1), {5, 5, 15, 5}, 0, 1);
    EXPECT_EQ(r.result, 1);
    EXPECT_SEG(r.v[0], r.v[1], r.v[2], r.v[3], (Seg{10, 5, 15, 5}));
    EXPECT_EQ(r.v[4], 99.0);
}

TEST(SegArcClipPolygon, LineModeMixedKinds) {
    struct Case {
        uint8_t right, left;  // kinds of K1's and K2's edges
        Seg s;
        Seg a;
    } cases[] = {
        // t1 = 1, t2 = 2, K1 off the segment: the end other than F to K2.
        {1, 2, {2, 5, 8, 5}, {2, 5, 0, 5}},
        // t1 = 1, t2 = 2, K1 on the segment (dB = dA keeps P1).
        {1, 2, {5, 5, 15, 5}, {10, 5, 5, 5}},
        // t1 = 2, t2 = 3 and t1 = 3, t2 = 2, K1 off: K1 to the end farther from it.
        {2, 3, {2, 5, 8, 5}, {10, 5, 2, 5}},
        {3, 2, {2, 5, 8, 5}, {10, 5, 2, 5}},
        // t1 = 2, t2 = 1, K1 off: F to the other end.
        {2, 1, {2, 5, 8, 5}, {8, 5, 2, 5}},
        // Other t2 > t1: K1 pushed 2L away from E = P1, to E.
        {1, 3, {2, 5, 8, 5}, {30, 5, 2, 5}},
        // Other t2 < t1: pushed by L.
        {3, 1, {2, 5, 8, 5}, {20, 5, 2, 5}},
    };
    for (const Case& c : cases) {
        const ArcClip r = Clip(Outline(1, c.right, 1, c.left), c.s, 0, 1);
        EXPECT_EQ(r.result, 1) << int(c.right) << "," << int(c.left);
        EXPECT_SEG(r.v[0], r.v[1], r.v[2], r.v[3], c.a);
        EXPECT_EQ(r.v[4], 99.0);
    }
}

TEST(SegArcClipPolygon, LineModeSingleCrossingOutsideTheBox) {
    // The line meets the only edge on the segment's extension; neither end in
    // the box: the piece runs from the crossing to the farther end.
    const std::vector<TpointDblDbl2> edge = {{10, 0, 10, 10, 1}};
    ArcClip r = Clip(edge, {20, 5, 30, 5}, 0, 1);
    EXPECT_EQ(r.result, 1);
    EXPECT_SEG(r.v[0], r.v[1], r.v[2], r.v[3], (Seg{10, 5, 30, 5}));
    r = Clip(edge, {20, 5, 30, 5}, 0, 0);
    EXPECT_EQ(r.result, -1);
}

TEST(SegArcClipPolygon, EmptyOutlineIsARangeError) {
    const std::vector<TpointDblDbl2> none;
    double v[8] = {};
    EXPECT_THROW(SegArcClipPolygon(none, 0, 0, 1, 1, v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                                   v[7], 0, 0),
                 RangeError);
}

}  // namespace

} // namespace geometry_range_clip_test

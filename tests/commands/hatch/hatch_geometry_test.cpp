// The hatch boundary, the hatch lines of the five kinds and the figure fill,
// on their own: loops and arcs of a picked boundary, the line cut with its
// order and pairing, the offsets of each kind, coverage of a boundary far
// from the base point, the refusal of unusable pitches, the Esc poll, and
// the fill's inside pieces.

#include "commands/hatch/figure_fill.h"
#include "commands/hatch/hatch_boundary.h"
#include "kernel/geometry/hatch_crossings.h"
#include "kernel/geometry/segments.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <utility>

namespace hatch_geometry_test {

namespace {

using Pts = std::initializer_list<std::pair<double, double>>;

void AddAll(THachiTenobj& h, Pts pts)
{
    for (auto [x, y] : pts)
        h.Add(x, y);
}

void AddRect(THachiTenobj& h, double x1, double y1, double x2, double y2)
{
    AddAll(h, {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}});
}

Rdata Line(double x1, double y1, double x2, double y2)
{
    Rdata r{};
    r.ztyp = DrSen;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

Rdata Arc(double cx, double cy, double r, double s, double e)
{
    Rdata a{};
    a.ztyp = Dren;
    a.ex1 = cx;
    a.ey1 = cy;
    a.r = r;
    a.henpei = 1;
    a.kaisikaku = s;
    a.syurokaku = e;
    return a;
}

using Seg = std::tuple<double, double, double, double>;

void ExpectSegs(const RHSendata& got, std::vector<Seg> want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x1, std::get<0>(want[i]), 1e-9);
        EXPECT_NEAR(got[i].y1, std::get<1>(want[i]), 1e-9);
        EXPECT_NEAR(got[i].x2, std::get<2>(want[i]), 1e-9);
        EXPECT_NEAR(got[i].y2, std::get<3>(want[i]), 1e-9);
    }
}

// A segment rounded and with its ends in order, to compare results as sets.
Seg Canon(const RSendata& s)
{
    auto r = [](double v) { return std::round(v * 1e6) / 1e6; };
    Seg a{r(s.x1), r(s.y1), r(s.x2), r(s.y2)};
    Seg b{r(s.x2), r(s.y2), r(s.x1), r(s.y1)};
    return std::min(a, b);
}

std::multiset<Seg> AsSet(const RHSendata& d)
{
    std::multiset<Seg> out;
    for (const RSendata& s : d)
        out.insert(Canon(s));
    return out;
}

std::multiset<Seg> AsSet(const std::vector<Seg>& segs)
{
    RHSendata d;
    for (const auto& [x1, y1, x2, y2] : segs)
        d.push_back({x1, y1, x2, y2});
    return AsSet(d);
}

// The distinct y of horizontal pieces, in the order met.
std::vector<double> LineYs(const RHSendata& d)
{
    std::vector<double> ys;
    for (const RSendata& s : d)
        if (ys.empty() || std::fabs(ys.back() - s.y1) > 1e-9)
            ys.push_back(s.y1);
    return ys;
}

} // namespace

// ---- The boundary ----

TEST(HatchBoundary, RectanglesCloseTheirOwnLoopsHoweverMany)
{
    THachiTenobj h;
    AddRect(h, 0, 0, 10, 10);
    ASSERT_EQ(h.ichi(), 5);
    std::vector<bool> joins;
    for (const RHachiData& v : h.MyhachiData())
        joins.push_back(v.tunagi);
    EXPECT_EQ(joins, (std::vector<bool>{true, true, true, true, false}));

    // Nine rectangles: each closes on its own first corner, none runs on
    // into the next one (an edge across the gap would hatch the gap).
    THachiTenobj nine;
    for (int k = 0; k < 9; ++k)
        AddRect(nine, 20.0 * k, 20.0 * k, 20.0 * k + 10, 20.0 * k + 10);
    ASSERT_EQ(nine.ichi(), 45);
    for (int i = 0; i < 45; ++i)
        EXPECT_EQ(nine.MyhachiData()[i].tunagi, i % 5 != 4) << i;

    // Hatched at 0 degrees, each rectangle gives its own pieces and no
    // line spans two rectangles.
    nine.SenKei(0, 5, 0, 0);
    for (const RSendata& s : nine.MySenData())
        EXPECT_LE(std::fabs(s.x2 - s.x1), 10 + 1e-9);
    EXPECT_EQ(nine.MySenData().size(), 9u * 3u);
}

TEST(HatchBoundary, ALoopClosesWithinATenThousandthOnly)
{
    struct Case {
        double dx, dy;
        bool closes;
    };
    for (const Case c : {Case{0.00009, 0.00009, true}, Case{0.0001, 0, false},
                         Case{0, 0.0001, false}, Case{0, 0, true}}) {
        THachiTenobj h;
        AddAll(h, {{0, 0}, {10, 0}, {10, 10}});
        h.Add(c.dx, c.dy);
        EXPECT_EQ(h.MyhachiData().back().tunagi, !c.closes) << c.dx << "," << c.dy;
    }
    // A repeated vertex that is no loop start is kept, with an edge of length 0.
    THachiTenobj h;
    AddAll(h, {{0, 0}, {10, 0}, {10, 0}});
    EXPECT_EQ(h.ichi(), 3);
    EXPECT_TRUE(h.MyhachiData()[1].tunagi);
}

TEST(HatchBoundary, AnArcPickFollowsTheCurveAndBackTakesItAway)
{
    THachiTenobj h;
    h.Add(10, 0);
    const Rdata circle = Arc(0, 0, 10, 0, 0);
    h.EnAdd(0, 10.2, circle);
    EXPECT_TRUE(h.Entocyu);
    EXPECT_EQ(h.ichi(), 52);
    h.Add(-10.5, 0);
    EXPECT_FALSE(h.Entocyu);
    ASSERT_EQ(h.ichi(), 103);
    for (int i = 1; i < 103; ++i) {
        const RHachiData& v = h.MyhachiData()[i];
        EXPECT_TRUE(v.Entunagi && v.tunagi) << i;
        EXPECT_NEAR(std::hypot(v.x, v.y), 10, 1e-9) << i;
    }
    // Counter-clockwise from (10, 0) through the pick to the end's direction.
    EXPECT_NEAR(h.MyhachiData()[51].x, 0, 1e-9);
    EXPECT_NEAR(h.MyhachiData()[51].y, 10, 1e-9);
    EXPECT_NEAR(h.MyhachiData()[102].x, -10, 1e-9);
    EXPECT_NEAR(h.MyhachiData()[102].y, 0, 1e-9);

    h.Back(0);
    EXPECT_EQ(h.ichi(), 1);
    EXPECT_EQ(h.MyhachiData().size(), 1u);

    // A line or text is no arc: nothing changes.
    THachiTenobj plain;
    plain.Add(1, 1);
    plain.EnAdd(5, 5, Line(0, 0, 9, 9));
    EXPECT_FALSE(plain.Entocyu);
    EXPECT_EQ(plain.ichi(), 1);
}

TEST(HatchBoundary, BackTakesVerticesRectanglesAndAnEmptyCountSafely)
{
    THachiTenobj two;
    AddAll(two, {{0, 0}, {5, 0}});
    two.Back(0);
    EXPECT_EQ(two.ichi(), 0);
    EXPECT_EQ(two.MyhachiData().size(), 1u); // the lone vertex stays listed
    // An arc pick with no counted vertex becomes a plain vertex.
    two.EnAdd(3, 3, Arc(0, 0, 5, 0, 0));
    EXPECT_FALSE(two.Entocyu);
    EXPECT_EQ(two.ichi(), 1);
    EXPECT_EQ(two.MyhachiData().size(), 1u);
    EXPECT_EQ(two.MyhachiData()[0].x, 3);

    THachiTenobj rect;
    AddRect(rect, 0, 0, 4, 4);
    rect.Back(1);
    EXPECT_EQ(rect.ichi(), 0);
    rect.Back(1); // empty: clears
    EXPECT_EQ(rect.ichi(), 0);
    EXPECT_TRUE(rect.MyhachiData().empty());

    THachiTenobj short3;
    AddAll(short3, {{0, 0}, {1, 0}, {1, 1}});
    short3.Back(1);
    EXPECT_EQ(short3.ichi(), 0);
    EXPECT_TRUE(short3.MyhachiData().empty());

    // The box only ever widens.
    THachiTenobj box;
    AddAll(box, {{-3, 2}, {7, -4}});
    box.Clear();
    box.Add(1, 1);
    EXPECT_EQ(box.Ld_x, -3);
    EXPECT_EQ(box.R_x, 7);
    EXPECT_EQ(box.Ld_y, -4);
    EXPECT_EQ(box.Lu_y, 2);
}

TEST(HatchBoundary, RangeInputTakesLinesAndArcChordsOnly)
{
    THachiTenobj h;
    h.HaniAdd(Line(0, 0, 5, 5));
    EXPECT_EQ(h.ichi(), 1);
    h.HaniAdd(Arc(100, 0, 10, 90, 180));
    EXPECT_EQ(h.ichi(), 121);
    EXPECT_EQ(h.R_x, 110); // the circle's rightmost x, though no chord reaches it
    EXPECT_NEAR(h.MyData[1].x1, 100, 1e-9);
    EXPECT_NEAR(h.MyData[1].y1, 10, 1e-9);
    EXPECT_NEAR(h.MyData[120].x2, 90, 1e-9);
    Rdata text{};
    text.ztyp = DrMozi;
    h.HaniAdd(text);
    EXPECT_EQ(h.ichi(), 121);

    // A full circle closes all the way round.
    THachiTenobj c;
    c.HaniAdd(Arc(0, 0, 3, 30, 30));
    ASSERT_EQ(c.MyData.size(), 120u);
    EXPECT_NEAR(c.MyData.front().x1, c.MyData.back().x2, 1e-9);
    EXPECT_NEAR(c.MyData.front().y1, c.MyData.back().y2, 1e-9);
}

TEST(HatchBoundary, ArcSegmentationTurnsFullyWhenTheAnglesAgree)
{
    std::array<Tpointdbl, 5> pts{};
    EnBunkatu(pts, 0, 0, 2, 1, 90, 90, 0);
    EXPECT_NEAR(pts[0].x, 0, 1e-12);
    EXPECT_NEAR(pts[0].y, 2, 1e-12);
    EXPECT_NEAR(pts[2].y, -2, 1e-12);
    EXPECT_NEAR(pts[4].y, 2, 1e-12);
    // End 360 below the start: a full turn from 0.
    EnBunkatu(pts, 0, 0, 2, 1, 400, 40, 0);
    EXPECT_NEAR(pts[0].x, 2, 1e-12);
    EXPECT_NEAR(pts[1].y, 2, 1e-12);
}

// ---- Hatch lines ----

TEST(HatchLines, SingleLinesCutToSquareTriangleAndDiamond)
{
    THachiTenobj square;
    AddAll(square, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    EXPECT_EQ(square.SenKei(0, 1, 0, 0), HatchRun::Made);
    std::vector<Seg> want;
    for (int y = 0; y <= 10; ++y)
        want.emplace_back(0, y, 10, y);
    ExpectSegs(square.MySenData(), want);

    THachiTenobj tri;
    AddAll(tri, {{0, 0}, {10, 0}, {5, 10}, {0, 0}});
    tri.SenKei(0, 5, 0, 0);
    ExpectSegs(tri.MySenData(), {{0, 0, 10, 0}, {2.5, 5, 7.5, 5}, {5, 10, 5, 10}});

    THachiTenobj diamond;
    AddAll(diamond, {{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}});
    diamond.SenKei(0, 5, 0, 0);
    // The base point is (4.99, 0): the left pass runs y = 0, 5, 10. At the
    // side corners of y = 5 the outline crosses the line, one crossing
    // each, so the line gets its whole piece; the bottom and top corners
    // only touch their lines, two crossings each.
    ExpectSegs(diamond.MySenData(), {{5, 0, 5, 0}, {0, 5, 10, 5}, {5, 10, 5, 10}});
}

// Hatch lines y = x + c (45 degrees) or x + y = c (135 degrees), 5 apart in
// c, through corners of outlines whose corners lie on them too. A corner
// where the outline crosses the line gives one crossing, a corner that only
// touches it two (a piece of no length), so the pieces around them pair up.
constexpr double kFiveApart = 2.5 * M_SQRT2; // the pitch of lines 5 apart in c

TEST(HatchLines, ABasePointOnACornerLosesNoLine)
{
    // The rectangle (10, 10)-(30, 20), worked out by hand: every corner lies
    // on a hatch line whichever corner the base point is set on.
    struct Case {
        double angle;
        std::vector<Seg> want;
    };
    const Case cases[] = {
        {45,
         {{30, 10, 30, 10}, {25, 10, 30, 15}, {20, 10, 30, 20}, {15, 10, 25, 20},
          {10, 10, 20, 20}, {10, 15, 15, 20}, {10, 20, 10, 20}}},
        {135,
         {{10, 10, 10, 10}, {10, 15, 15, 10}, {10, 20, 20, 10}, {15, 20, 25, 10},
          {20, 20, 30, 10}, {25, 20, 30, 15}, {30, 20, 30, 20}}},
    };
    for (const Case& c : cases) {
        for (auto [bx, by] : {std::pair{10.0, 10.0}, {30.0, 10.0}, {30.0, 20.0}, {10.0, 20.0}}) {
            SCOPED_TRACE(testing::Message() << c.angle << " degrees, base point " << bx << ","
                                            << by);
            THachiTenobj h;
            AddRect(h, 10, 10, 30, 20);
            h.kiten_set(bx, by);
            ASSERT_EQ(h.SenKei(c.angle, kFiveApart, 0, 0), HatchRun::Made);
            EXPECT_EQ(AsSet(h.MySenData()), AsSet(c.want));
        }
    }
}

TEST(HatchLines, AHoleWithItsCornersOnHatchLinesStaysEmpty)
{
    // The square (10, 10)-(50, 50) with the square hole (25, 25)-(35, 35),
    // hatched at 45 degrees from the outer corner (10, 10): the line c = 0
    // runs through two corners of the hole (crossing it there), the lines
    // c = -10 and c = 10 only touch a corner of it.
    const std::vector<Seg> want{
        {50, 10, 50, 10}, {45, 10, 50, 15}, {40, 10, 50, 20}, {35, 10, 50, 25},
        {30, 10, 50, 30}, {25, 10, 50, 35}, {20, 10, 35, 25}, {35, 25, 50, 40},
        {15, 10, 30, 25}, {35, 30, 50, 45}, {10, 10, 25, 25}, {35, 35, 50, 50},
        {10, 15, 25, 30}, {30, 35, 45, 50}, {10, 20, 25, 35}, {25, 35, 40, 50},
        {10, 25, 35, 50}, {10, 30, 30, 50}, {10, 35, 25, 50}, {10, 40, 20, 50},
        {10, 45, 15, 50}, {10, 50, 10, 50}};

    THachiTenobj picked;
    AddRect(picked, 10, 10, 50, 50);
    AddRect(picked, 25, 25, 35, 35);
    // The range form: the same edges, neither ordered nor in one sense.
    THachiTenobj range;
    for (const Rdata& l : {Line(35, 25, 35, 35), Line(10, 10, 50, 10), Line(25, 25, 35, 25),
                           Line(10, 50, 10, 10), Line(25, 35, 25, 25), Line(50, 50, 50, 10),
                           Line(35, 35, 25, 35), Line(10, 50, 50, 50)})
        range.HaniAdd(l);
    for (THachiTenobj* h : {&picked, &range}) {
        SCOPED_TRACE(h == &picked ? "picked" : "range");
        h->kiten_set(10, 10);
        ASSERT_EQ(h == &picked ? h->SenKei(45, kFiveApart, 0, 0)
                               : h->HaniSenKei(45, kFiveApart, 0, 0),
                  HatchRun::Made);
        EXPECT_EQ(AsSet(h->MySenData()), AsSet(want));
        for (const RSendata& s : h->MySenData()) {
            const double mx = (s.x1 + s.x2) / 2, my = (s.y1 + s.y2) / 2;
            EXPECT_FALSE(mx > 25 + 1e-9 && mx < 35 - 1e-9 && my > 25 + 1e-9 && my < 35 - 1e-9)
                << "a piece in the hole at " << mx << "," << my;
        }
    }
}

TEST(HatchLines, OutlineEdgesAlongAHatchLine)
{
    // Two L-shaped outlines side by side, hatched along x every 5 from
    // y = 0. An edge lying on a hatch line is crossed, with its two
    // corners, once where the outline goes on to the other side (the step
    // at y = 5, whose piece then covers it) and twice where it stays on one
    // side (the bottom and top edges, which become pieces of their own).
    THachiTenobj h;
    for (double dx : {0.0, 30.0}) {
        AddAll(h, {{dx, 0}, {dx + 10, 0}, {dx + 10, 5}, {dx + 20, 5}, {dx + 20, 10}, {dx, 10},
                   {dx, 0}});
    }
    ASSERT_EQ(h.SenKei(0, 5, 0, 0), HatchRun::Made);
    ExpectSegs(h.MySenData(), {{0, 0, 10, 0},
                               {30, 0, 40, 0},
                               {0, 5, 20, 5},
                               {30, 5, 50, 5},
                               {0, 10, 20, 10},
                               {30, 10, 50, 10}});
}

TEST(HatchLines, VerticalLinesAreOrderedByYLeftPassFirst)
{
    THachiTenobj h;
    AddAll(h, {{10, 0}, {30, 0}, {30, 20}, {10, 20}, {10, 0}});
    h.kiten_set(20, 0);
    h.SenKei(90, 5, 0, 0);
    ExpectSegs(h.MySenData(), {{20, 0, 20, 20},
                               {15, 0, 15, 20},
                               {10, 0, 10, 20},
                               {25, 0, 25, 20},
                               {30, 0, 30, 20}});
}

TEST(HatchLines, PairsAndThreesKeepTheirOffsets)
{
    // A square from y = 0 to 100 with the base line y = 50.
    struct Case {
        int kind;
        std::vector<double> left, right; // offsets within the square
    };
    const Case cases[] = {
        {1, {2, 12, 14, 24, 26, 36, 38, 48, 50}, {0, 10, 12, 22, 24, 34, 36, 46, 48}},
        {2, {10, 12, 14, 24, 26, 28, 38, 40, 42}, {0, 2, 4, 14, 16, 18, 28, 30, 32, 42, 44, 46}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        THachiTenobj h;
        AddAll(h, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
        h.kiten_set(3, 50);
        h.SenKei(0, 10, 2, c.kind);
        std::vector<double> want;
        for (double d : c.left)
            want.push_back(50 + d);
        for (double d : c.right)
            want.push_back(50 - d);
        const std::vector<double> got = LineYs(h.MySenData());
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 1e-9) << i;
    }
}

TEST(HatchLines, ABoundaryFarFromTheBasePointIsHatchedWhole)
{
    // 500 pitches away, far beyond the first couple of hundred lines.
    for (int kind : {0, 1, 3}) {
        SCOPED_TRACE(kind);
        THachiTenobj near, far;
        for (THachiTenobj* h : {&near, &far})
            AddAll(*h, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
        near.kiten_set(-0.01, 0);
        far.kiten_set(-0.01, -500);
        EXPECT_EQ(near.SenKei(0, 1, 1, kind), HatchRun::Made);
        EXPECT_EQ(far.SenKei(0, 1, 1, kind), HatchRun::Made);
        EXPECT_FALSE(near.MySenData().empty());
        EXPECT_EQ(AsSet(near.MySenData()), AsSet(far.MySenData()));
    }
    // A second loop far out on the same side.
    THachiTenobj two;
    AddRect(two, 0, 0, 10, 10);
    AddRect(two, 0, 1000, 10, 1010);
    two.SenKei(0, 1, 0, 0);
    EXPECT_EQ(two.MySenData().size(), 22u);
}

TEST(HatchLines, CrossHatchTurnsTheSecondFamilyByAQuarter)
{
    // The second family's direction, seen in its first two lines: for
    // 0 it runs at 90 (its left toward -x), for 180 at 270 (toward +x).
    struct Case {
        double angle;
        double secondDir; // the direction of the second family, mod 180
        double stepSign;  // the second line lies this way in x from the first
    };
    for (const Case c : {Case{0, 90, -1}, Case{180, 90, +1}, Case{200, 110, 0}}) {
        SCOPED_TRACE(c.angle);
        THachiTenobj h;
        AddAll(h, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
        h.kiten_set(5, 5);
        h.SenKei(c.angle, 1, 1, 3);
        const RHSendata& d = h.MySenData();
        std::vector<RSendata> second;
        for (const RSendata& s : d) {
            double dir = std::atan2(s.y2 - s.y1, s.x2 - s.x1) * 180 / M_PI;
            dir = std::fmod(dir + 360, 180);
            if (std::fabs(dir - c.secondDir) < 1e-6)
                second.push_back(s);
        }
        ASSERT_GE(second.size(), 2u);
        // Both families pass through the base point.
        EXPECT_NEAR((second[0].x1 - 5) * std::sin(c.secondDir * M_PI / 180) -
                        (second[0].y1 - 5) * std::cos(c.secondDir * M_PI / 180),
                    0, 1e-9);
        if (c.stepSign != 0) {
            EXPECT_NEAR(second[1].x1 - second[0].x1, c.stepSign, 1e-9);
        }
        // Every piece is in the square.
        for (const RSendata& s : d) {
            for (double v : {s.x1, s.y1, s.x2, s.y2})
                EXPECT_TRUE(v > -1e-9 && v < 10 + 1e-9);
        }
    }
}

TEST(HatchLines, BrickCoursesAndJointsEachOnceStaggeredAndInside)
{
    THachiTenobj h;
    AddAll(h, {{0, 1}, {10, 1}, {10, 9}, {0, 9}, {0, 1}});
    h.kiten_set(0.5, 0.5);
    ASSERT_EQ(h.SenKei(0, 2, 3, 4), HatchRun::Made);
    const RHSendata& d = h.MySenData();
    const std::multiset<Seg> all = AsSet(d);
    EXPECT_EQ(std::set<Seg>(all.begin(), all.end()).size(), all.size()); // each once

    std::set<double> courses;
    std::map<double, std::set<double>> jointsByBand; // lower y of band -> x
    for (const RSendata& s : d) {
        if (std::fabs(s.y1 - s.y2) < 1e-9) {
            courses.insert(std::round(s.y1 * 1e6) / 1e6);
            EXPECT_NEAR(std::fabs(s.x2 - s.x1), 10, 1e-9);
        } else {
            EXPECT_NEAR(s.x1, s.x2, 1e-9);
            EXPECT_LE(std::fabs(s.y2 - s.y1), 2 + 1e-9);
            const double lo = std::min(s.y1, s.y2);
            const double band = std::floor((lo - 0.5) / 2 + 1e-6) * 2 + 0.5;
            jointsByBand[band].insert(std::round(s.x1 * 1e6) / 1e6);
        }
    }
    EXPECT_EQ(courses, (std::set<double>{2.5, 4.5, 6.5, 8.5}));
    EXPECT_EQ(jointsByBand[0.5], (std::set<double>{0.5, 3.5, 6.5, 9.5}));
    EXPECT_EQ(jointsByBand[2.5], (std::set<double>{2, 5, 8}));
    EXPECT_EQ(jointsByBand[4.5], (std::set<double>{0.5, 3.5, 6.5, 9.5}));
    EXPECT_EQ(jointsByBand[6.5], (std::set<double>{2, 5, 8}));
    EXPECT_EQ(jointsByBand[8.5], (std::set<double>{0.5, 3.5, 6.5, 9.5}));

    // The same courses and joints when the base point lies a thousand
    // courses away (an even number, so the stagger agrees).
    THachiTenobj far;
    AddAll(far, {{0, 1}, {10, 1}, {10, 9}, {0, 9}, {0, 1}});
    far.kiten_set(0.5 + 3 * 200, 0.5 - 2 * 1000);
    far.SenKei(0, 2, 3, 4);
    EXPECT_EQ(AsSet(far.MySenData()), all);

    // Every quadrant gives joints.
    for (double angle : {30.0, 120.0, 210.0, 300.0}) {
        THachiTenobj q;
        AddAll(q, {{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}});
        q.SenKei(angle, 2, 3, 4);
        EXPECT_GT(q.MySenData().size(), 20u) << angle;
        for (const RSendata& s : q.MySenData()) {
            for (double v : {s.x1, s.y1, s.x2, s.y2})
                EXPECT_TRUE(v > -1e-6 && v < 20 + 1e-6) << angle;
        }
    }
}

TEST(HatchLines, BrickJointsOnAManyEdgedOutlineAgreeWithTheFullScan)
{
    // A rippled outline of 400 edges: the generator clips each joint against
    // the edges near it only; the joint clip of the object scans them all.
    THachiTenobj h;
    auto at = [](int i) {
        const double t = 2 * M_PI * i / 400;
        const double r = 30 + 4 * std::sin(9 * t);
        return Tpointdbl{50 + r * std::cos(t), 40 + r * std::sin(t)};
    };
    for (int i = 0; i < 400; ++i)
        h.HaniAdd(Line(at(i).x, at(i).y, at(i + 1).x, at(i + 1).y));
    const double p1 = 2.5, p2 = 4, px = 13.1, py = 7.3;
    h.kiten_set(px, py);
    ASSERT_EQ(h.HaniSenKei(0, p1, p2, 4), HatchRun::Made);
    std::vector<Seg> joints;
    for (const RSendata& s : h.MySenData())
        if (std::fabs(s.y2 - s.y1) > 1e-9)
            joints.emplace_back(s.x1, s.y1, s.x2, s.y2);

    std::vector<Seg> want;
    auto course = [&](int k, double offset) {
        const double s = (k % 2 == 1) ? p2 / 2 : p2;
        for (int j = -40; j <= 40; ++j) {
            const double x = px + s + j * p2, y1 = py + offset;
            double ax = 0, ay = 0, bx = 0, by = 0;
            const uint8_t r = h.HaniMejiKiri(ax, ay, x, y1, x, y1 + p1, bx, by);
            if (r == 1)
                want.emplace_back(x, y1, x, y1 + p1);
            else if (r == 2)
                want.emplace_back(ax, ay, bx, by);
        }
    };
    for (int k = 0; k <= 40; ++k)
        course(k, -k * p1);
    for (int k = 1; k <= 40; ++k)
        course(k, k * p1);
    ASSERT_EQ(joints.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(std::get<0>(joints[i]), std::get<0>(want[i]), 1e-9) << i;
        EXPECT_NEAR(std::get<1>(joints[i]), std::get<1>(want[i]), 1e-9) << i;
        EXPECT_NEAR(std::get<2>(joints[i]), std::get<2>(want[i]), 1e-9) << i;
        EXPECT_NEAR(std::get<3>(joints[i]), std::get<3>(want[i]), 1e-9) << i;
    }
}

// Range single lines written out plainly: every hatch line cut against every
// edge, left pass then right pass, as far as the boundary reaches.
RHSendata PlainRangeSingleLines(const std::vector<Rdata>& lines, double degrees, double pitch)
{
    std::vector<kernel::BoundaryEdge> edges;
    for (const Rdata& l : lines)
        edges.push_back({l.x1, l.y1, l.x2, l.y2, true});
    const double px = lines[0].x1 - 0.01, py = lines[0].y1;
    const double a = degrees * kDegToRad;
    const double rx = px + 10 * std::cos(a), ry = py + 10 * std::sin(a);
    double lo = 0, hi = 0;
    bool any = false;
    for (const kernel::BoundaryEdge& e : edges)
        for (const auto& [x, y] : {std::pair{e.ax, e.ay}, std::pair{e.bx, e.by}}) {
            const double d = (x - px) * -std::sin(a) + (y - py) * std::cos(a);
            lo = any ? std::min(lo, d) : d;
            hi = any ? std::max(hi, d) : d;
            any = true;
        }
    RHSendata out;
    std::vector<kernel::OutlineCrossing> crossings;
    auto line = [&](bool left, double d) {
        const TpointDblDbl h = SegOffset(left ? 1 : 0, px, py, rx, ry, d);
        kernel::CutLine(edges, h.x1, h.y1, h.x2, h.y2, 1e-7, false, crossings);
        kernel::SortCrossings(crossings);
        kernel::PairCrossings(crossings, out);
    };
    for (double k = 0;; k += 1) {
        line(true, k * pitch);
        if (k * pitch > hi)
            break;
    }
    for (double k = 1;; k += 1) {
        line(false, k * pitch);
        if (k * pitch > -lo)
            break;
    }
    return out;
}

TEST(HatchLines, RangeSingleLinesCutOnlyAgainstNearEdgesGiveThePlainResult)
{
    // Random outlines on a coarse lattice (so hatch lines run through corners
    // and along edges), with long edges across them, at lattice-friendly and
    // random angles.
    for (const uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> lattice(0, 40), pick(0, 9);
        std::uniform_real_distribution<double> any(0, 180);
        std::vector<Rdata> lines;
        double x = lattice(rng), y = lattice(rng);
        const double x0 = x, y0 = y;
        for (int i = 0; i < 600; ++i) {
            const double nx = pick(rng) == 0 ? lattice(rng) : std::clamp(x + lattice(rng) % 5 - 2, 0.0, 40.0);
            const double ny = pick(rng) == 0 ? lattice(rng) : std::clamp(y + lattice(rng) % 5 - 2, 0.0, 40.0);
            lines.push_back(Line(x, y, nx, ny));
            x = nx;
            y = ny;
        }
        lines.push_back(Line(x, y, x0, y0));
        for (const double degrees : {0.0, 45.0, 90.0, any(rng)}) {
            SCOPED_TRACE(degrees);
            THachiTenobj h;
            for (const Rdata& l : lines)
                h.HaniAdd(l);
            ASSERT_EQ(h.HaniSenKei(degrees, 0.5, 0, 0), HatchRun::Made);
            const RHSendata want = PlainRangeSingleLines(lines, degrees, 0.5);
            const RHSendata& got = h.MySenData();
            ASSERT_GT(want.size(), 50u);
            ASSERT_EQ(got.size(), want.size());
            for (std::size_t i = 0; i < want.size(); ++i) {
                ASSERT_EQ(got[i].x1, want[i].x1) << i;
                ASSERT_EQ(got[i].y1, want[i].y1) << i;
                ASSERT_EQ(got[i].x2, want[i].x2) << i;
                ASSERT_EQ(got[i].y2, want[i].y2) << i;
            }
        }
    }
}

TEST(HatchLines, BrickCourseAndJointsThroughTheSideCornersOfADiamond)
{
    // The diamond (10, 0), (20, 10), (10, 20), (0, 10), bricks of 2 by 4
    // from the base point (5, 10): the base course runs through the two side
    // corners, where the outline crosses it, so it keeps its piece, and the
    // joint ends on it (whose rays pass the corner (20, 10)) lie inside. By
    // hand: the joints above the course stand at x = 1, 5, ..., 17, those
    // below it at x = 3, 7, ..., 19; the outermost two are cut at the
    // outline.
    const std::vector<Seg> want{
        {0, 10, 20, 10}, {1, 10, 1, 11},  {5, 10, 5, 12},  {9, 10, 9, 12},
        {13, 10, 13, 12}, {17, 10, 17, 12}, {3, 8, 3, 10},   {7, 8, 7, 10},
        {11, 8, 11, 10},  {15, 8, 15, 10},  {19, 9, 19, 10}};
    THachiTenobj picked, range;
    AddAll(picked, {{10, 0}, {20, 10}, {10, 20}, {0, 10}, {10, 0}});
    for (const Rdata& l : {Line(10, 0, 20, 10), Line(20, 10, 10, 20), Line(10, 20, 0, 10),
                           Line(0, 10, 10, 0)})
        range.HaniAdd(l);
    for (THachiTenobj* h : {&picked, &range}) {
        SCOPED_TRACE(h == &picked ? "picked" : "range");
        h->kiten_set(5, 10);
        ASSERT_EQ(h == &picked ? h->SenKei(0, 2, 4, 4) : h->HaniSenKei(0, 2, 4, 4),
                  HatchRun::Made);
        RHSendata onCourse;
        for (const RSendata& s : h->MySenData())
            if (std::fabs(s.y1 - 10) < 1e-9 || std::fabs(s.y2 - 10) < 1e-9)
                onCourse.push_back(s);
        EXPECT_EQ(AsSet(onCourse), AsSet(want));
    }
    // The joint clip on its own: a joint whose lower end's ray passes the
    // corner (20, 10) lies wholly inside.
    double ax = 0, ay = 0, bx = 0, by = 0;
    EXPECT_EQ(picked.MejiKiri(ax, ay, 5, 10, 5, 12, bx, by), 1);
    EXPECT_EQ(range.HaniMejiKiri(ax, ay, 5, 10, 5, 12, bx, by), 1);
    // One through the bottom corner, where the outline crosses it, is cut there.
    EXPECT_EQ(picked.MejiKiri(ax, ay, 10, -2, 10, 2, bx, by), 2);
    EXPECT_EQ(std::make_tuple(ax, ay, bx, by), std::make_tuple(10.0, 0.0, 10.0, 2.0));
}

TEST(HatchLines, JointEndsAreJudgedAcrossAWideBoundary)
{
    // An A1-wide range boundary: a joint near its left side lies far more
    // than 500 from the right side.
    THachiTenobj h;
    h.HaniAdd(Line(0, 0, 2000, 0));
    h.HaniAdd(Line(2000, 0, 2000, 100));
    h.HaniAdd(Line(2000, 100, 0, 100));
    h.HaniAdd(Line(0, 100, 0, 0));
    double ax = 0, ay = 0, bx = 0, by = 0;
    EXPECT_EQ(h.HaniMejiKiri(ax, ay, 100, 10, 100, 20, bx, by), 1);
    EXPECT_EQ(h.HaniMejiKiri(ax, ay, 100, 90, 100, 110, bx, by), 2);
    EXPECT_NEAR(ay, 100, 1e-9);
    EXPECT_NEAR(by, 90, 1e-9);
    EXPECT_EQ(h.HaniMejiKiri(ax, ay, 100, 110, 100, 120, bx, by), 0);
}

TEST(HatchLines, UnusablePitchesAreRefusedBeforeAnythingIsMade)
{
    struct Case {
        int kind;
        double p1, p2;
    };
    for (const Case c : {Case{0, 0, 1}, Case{0, -1, 1}, Case{1, 1, 0}, Case{2, 1, -2},
                         Case{3, 1, 0}, Case{4, 1, 0}, Case{4, 0, 1}, Case{0, 1e-6, 0},
                         Case{3, 1e-5, 1}, Case{4, 1, 1e-9}, Case{4, 1e-4, 1},
                         Case{0, std::nan(""), 1}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.p1 << " " << c.p2);
        THachiTenobj h;
        AddAll(h, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
        h.SenKei(0, 1, 0, 0);
        EXPECT_EQ(h.SenKei(30, c.p1, c.p2, c.kind), HatchRun::TooFine);
        EXPECT_TRUE(h.MySenData().empty());
    }
    // Kind 0 does not look at the second pitch.
    THachiTenobj one;
    AddAll(one, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    EXPECT_EQ(one.SenKei(0, 1, 0, 0), HatchRun::Made);
    // An unknown kind keeps the previous result.
    EXPECT_EQ(one.SenKei(0, 2, 2, 5), HatchRun::Made);
    EXPECT_EQ(one.MySenData().size(), 11u);
}

TEST(HatchLines, EscStopsThePolledPassesKeepingWhatWasMade)
{
    auto always = [] { return true; };
    THachiTenobj cross;
    AddAll(cross, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    EXPECT_EQ(cross.SenKei(0, 1, 1, 3, always), HatchRun::Interrupted);
    EXPECT_TRUE(cross.MySenData().empty());

    // Range threes: the left pass does not poll, the right pass stops at once.
    THachiTenobj range;
    for (const Rdata& l : {Line(0, 0, 100, 0), Line(100, 0, 100, 100), Line(100, 100, 0, 100),
                           Line(0, 100, 0, 0)})
        range.HaniAdd(l);
    range.kiten_set(50, 50);
    EXPECT_EQ(range.HaniSenKei(0, 10, 2, 2, always), HatchRun::Interrupted);
    for (const RSendata& s : range.MySenData())
        EXPECT_GT(s.y1, 50);
    EXPECT_FALSE(range.MySenData().empty());

    // Range single lines poll in both passes: the first line stops.
    THachiTenobj rangeSingle;
    for (const Rdata& l : {Line(0, 0, 100, 0), Line(100, 0, 100, 100), Line(100, 100, 0, 100),
                           Line(0, 100, 0, 0)})
        rangeSingle.HaniAdd(l);
    EXPECT_EQ(rangeSingle.HaniSenKei(0, 10, 0, 0, always), HatchRun::Interrupted);
    EXPECT_TRUE(rangeSingle.MySenData().empty());

    // Picked single lines never poll.
    int asked = 0;
    THachiTenobj single;
    AddAll(single, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    EXPECT_EQ(single.SenKei(0, 1, 0, 0, [&] { return ++asked > 0; }), HatchRun::Made);
    EXPECT_EQ(asked, 0);
}

TEST(HatchLines, HolesAndOpenRangesFollowCrossingParity)
{
    THachiTenobj ring;
    AddRect(ring, 0, 0, 10, 10);
    AddRect(ring, 4, 4, 6, 6);
    ring.kiten_set(-1, 5);
    ring.SenKei(0, 10, 0, 0);
    ExpectSegs(ring.MySenData(), {{0, 5, 4, 5}, {6, 5, 10, 5}});

    THachiTenobj single;
    single.HaniAdd(Line(0, 0, 10, 10));
    single.HaniAdd(Line(20, 0, 30, 0));
    single.HaniSenKei(0, 1, 0, 0);
    EXPECT_TRUE(single.MySenData().empty());
}

// ---- Figure fill ----

TEST(FigureFill, PatternLinesAreCutToTheSquare)
{
    struct Case {
        Rdata line;
        std::vector<Seg> want;
    };
    const Case cases[] = {
        {Line(2, 5, 8, 5), {{2, 5, 8, 5}}},      // inside
        {Line(-5, 5, 15, 5), {{0, 5, 10, 5}}},   // across
        {Line(5, 5, 15, 5), {{10, 5, 5, 5}}},    // one end inside
        {Line(12, 2, 15, 8), {}},                // outside
        {Line(3, 3, 3, 3), {{3, 3, 3, 3}}},      // a point inside
        {Line(13, 3, 13, 3), {}},                // a point outside
        {Line(5, 15, 5, -5), {{5, 0, 5, 10}}},   // vertical: by y
    };
    for (const Case& c : cases) {
        THachiZuobj fill;
        for (const Rdata& b : {Line(0, 0, 10, 0), Line(10, 0, 10, 10), Line(10, 10, 0, 10),
                               Line(0, 10, 0, 0)})
            fill.LeiyaSenAdd(b);
        fill.ZukeiSenAdd(c.line);
        ASSERT_TRUE(fill.HaniSenKei(45, 5, 5, 1));
        RHSendata got;
        for (const Rdata& r : fill.MySenData) {
            EXPECT_EQ(r.ztyp, DrSen);
            EXPECT_EQ(r.col, 0);
            got.push_back({r.x1, r.y1, r.x2, r.y2});
        }
        SCOPED_TRACE(testing::Message() << c.line.x1 << "," << c.line.y1);
        ExpectSegs(got, c.want);
    }
}

TEST(FigureFill, PatternLinesThroughCornersAndAlongEdges)
{
    // A corner where the outline crosses the pattern line, or the ray of an
    // end, counts once; one where it only touches it twice; an edge along
    // the line counts with its two corners as one such place.
    const std::vector<Rdata> diamond{Line(10, 0, 20, 10), Line(20, 10, 10, 20),
                                     Line(10, 20, 0, 10), Line(0, 10, 10, 0)};
    const std::vector<Rdata> square{Line(0, 0, 10, 0), Line(10, 0, 10, 10), Line(10, 10, 0, 10),
                                    Line(0, 10, 0, 0)};
    const std::vector<Rdata> ell{Line(0, 0, 10, 0),  Line(10, 0, 10, 5), Line(10, 5, 20, 5),
                                 Line(20, 5, 20, 10), Line(20, 10, 0, 10), Line(0, 10, 0, 0)};
    struct Case {
        const char* name;
        const std::vector<Rdata>* outline;
        Rdata line;
        std::vector<Seg> want;
    };
    const Case cases[] = {
        {"inside, both rays past a side corner", &diamond, Line(5, 10, 15, 10),
         {{5, 10, 15, 10}}},
        {"one end inside, out through a side corner", &diamond, Line(5, 10, 25, 10),
         {{20, 10, 5, 10}}},
        {"across, through both side corners", &diamond, Line(-5, 10, 25, 10), {{0, 10, 20, 10}}},
        {"across, through the bottom and top corners", &diamond, Line(10, -5, 10, 25),
         {{10, 0, 10, 20}}},
        {"touching the top corner", &diamond, Line(5, 20, 15, 20), {{10, 20, 10, 20}}},
        {"left of the diamond, its ray past both side corners", &diamond, Line(-5, 10, -1, 10),
         {}},
        {"along the diagonal through two corners", &square, Line(-5, -5, 15, 15),
         {{0, 0, 10, 10}}},
        {"along the bottom edge", &square, Line(-5, 0, 15, 0), {{0, 0, 10, 0}}},
        {"across the step of an L, along its edge", &ell, Line(-5, 5, 25, 5), {{0, 5, 20, 5}}},
        {"from inside the L out along the step", &ell, Line(2, 5, 25, 5), {{20, 5, 2, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        THachiZuobj fill;
        for (const Rdata& b : *c.outline)
            fill.LeiyaSenAdd(b);
        fill.ZukeiSenAdd(c.line);
        ASSERT_TRUE(fill.HaniSenKei(45, 5, 5, 1));
        RHSendata got;
        for (const Rdata& r : fill.MySenData)
            got.push_back({r.x1, r.y1, r.x2, r.y2});
        ExpectSegs(got, c.want);
    }
}

TEST(FigureFill, HolesAndConcaveOutlinesDropTheOutsideParts)
{
    THachiZuobj fill;
    for (const Rdata& b : {Line(0, 0, 20, 0), Line(20, 0, 20, 20), Line(20, 20, 0, 20),
                           Line(0, 20, 0, 0)})
        fill.LeiyaSenAdd(b);
    fill.LeiyaSenAdd(Arc(10, 10, 3, 0, 0)); // a round column
    fill.ZukeiSenAdd(Line(-5, 10.5, 25, 10.5));
    fill.HaniSenKei(0, 5, 0, 0);
    ASSERT_EQ(fill.MySenData.size(), 2u);
    const double half = std::sqrt(9 - 0.25); // on the chords, close to the circle
    EXPECT_NEAR(fill.MySenData[0].x1, 0, 1e-9);
    EXPECT_NEAR(fill.MySenData[0].x2, 10 - half, 0.01);
    EXPECT_NEAR(fill.MySenData[1].x1, 10 + half, 0.01);
    EXPECT_NEAR(fill.MySenData[1].x2, 20, 1e-9);

    // An L: both ends inside, the middle outside.
    THachiZuobj ell;
    for (const Rdata& b : {Line(0, 0, 10, 0), Line(10, 0, 10, 4), Line(10, 4, 4, 4),
                           Line(4, 4, 4, 10), Line(4, 10, 0, 10), Line(0, 10, 0, 0)})
        ell.LeiyaSenAdd(b);
    ell.ZukeiSenAdd(Line(2, 8, 8, 2));
    ell.HaniSenKei(0, 5, 0, 0);
    ASSERT_EQ(ell.MySenData.size(), 2u);
    EXPECT_NEAR(ell.MySenData[0].x1, 2, 1e-9);
    EXPECT_NEAR(ell.MySenData[0].x2, 4, 1e-9);
    EXPECT_NEAR(ell.MySenData[1].x1, 6, 1e-9);
    EXPECT_NEAR(ell.MySenData[1].x2, 8, 1e-9);
}

TEST(FigureFill, ASmallPitchIsRefusedWithItsMessage)
{
    platform::MessageBoxRecorder boxes;
    THachiZuobj fill;
    for (const Rdata& b : {Line(0, 0, 10, 0), Line(10, 0, 10, 10), Line(10, 10, 0, 10),
                           Line(0, 10, 0, 0)})
        fill.LeiyaSenAdd(b);
    fill.ZukeiSenAdd(Line(2, 5, 8, 5));
    ASSERT_TRUE(fill.HaniSenKei(0, 5, 0, 0));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_FALSE(fill.HaniSenKei(0, 0.1, 0, 0));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("ピッチを上げて下さい。"));
    EXPECT_EQ(fill.MySenData.size(), 1u); // the earlier result stays
}

} // namespace hatch_geometry_test

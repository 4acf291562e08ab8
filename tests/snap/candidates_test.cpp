// The candidates near the cursor: the cut of the draw list into parts, the
// join in draw-list order, and the per-kind tests with their size rules.

#include "snap/snap_candidates.h"

#include "kernel/geometry/arc_hit.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "model/tdrawinp.h"

#include "snap/snap_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace candidates_test {

using namespace snaptest;

namespace {

std::vector<int32_t> Candidates(const Tdrawinp& s)
{
    std::vector<int32_t> v;
    for (const Rsakuga& e : s.M_SakugaData)
        v.push_back(e.DataBan);
    return v;
}

// A window of half side a around (x, y), as the snap routines pass it.
bool RunAt(Tdrawinp& s, double x, double y, double bairitu)
{
    const double a = 4.0 / bairitu;
    return Point_kei(s, x - a, y - a, x + a, y + a, bairitu);
}

std::vector<int32_t> Range(int32_t from, int32_t to)
{
    std::vector<int32_t> v;
    for (int32_t i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

} // namespace

TEST(PointKeiSplit, FortyOneEntriesAreOnePartFortyTwoAreFour)
{
    const model::PassSplit one = model::SplitPass(snap::PointKeiShape, 41);
    EXPECT_FALSE(one.k_han);
    EXPECT_EQ(one.first[0], 0);
    EXPECT_EQ(one.last[0], 40);
    for (int p = 1; p < 4; ++p)
        EXPECT_TRUE(one.emptyPart(p));

    const model::PassSplit four = model::SplitPass(snap::PointKeiShape, 42);
    ASSERT_TRUE(four.k_han);
    ASSERT_EQ(four.parts, 4);
    const int64_t first[4] = {0, 11, 21, 31};
    const int64_t last[4] = {10, 20, 30, 41};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(four.first[p], first[p]) << p;
        EXPECT_EQ(four.last[p], last[p]) << p;
    }
}

// A draw-list entry that names no figure stops only its own part, so where
// the scan resumes shows where the parts begin.
TEST(PointKeiSplit, StaleEntryStopsOnlyItsPart)
{
    struct Case {
        int entries;
        int stale;
        std::vector<int32_t> expected;
    };
    auto join = [](std::vector<int32_t> a, const std::vector<int32_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {41, 11, Range(0, 10)},
        {42, 11, join(Range(0, 10), Range(21, 41))},
        {42, 15, join(Range(0, 14), Range(21, 41))},
        {42, 31, Range(0, 30)},
        {42, 0, Range(11, 41)},
    };
    for (const Case& c : cases) {
        Drawing d;
        for (int i = 0; i < c.entries; ++i)
            d.add(Point(100, 100));
        d.s().FSakugaData.set(static_cast<size_t>(c.stale), {5000});
        RunAt(d.s(), 100, 100, 1);
        EXPECT_EQ(Candidates(d.s()), c.expected) << c.entries << " " << c.stale;
    }
}

TEST(PointKeiSplit, JoinedResultEqualsOneSerialScan)
{
    Drawing d;
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> pos(0, 200);
    std::uniform_real_distribution<double> step(-20, 20);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> layer(0, 15);
    for (int i = 0; i < 10000; ++i) {
        Rdata r;
        const int k = kind(rng);
        const double x = pos(rng), y = pos(rng);
        if (k < 5)
            r = Line(x, y, x + step(rng), y + step(rng));
        else if (k < 7)
            r = Arc(x, y, 1 + std::abs(step(rng)), k == 6 ? 30 : 0, k == 6 ? 300 : 0);
        else if (k == 7)
            r = Ellipse(x, y, 1 + std::abs(step(rng)), 0.5, 20);
        else if (k == 8)
            r = TextAt(d.s(), x, y, x + 10, y + 3);
        else
            r = Point(x, y);
        r.glp = static_cast<uint8_t>(layer(rng));
        r.lay = static_cast<uint8_t>(layer(rng));
        d.add(r);
    }
    // The draw list in an order of its own, as after a regrouping.
    TRsakuga shuffled = d.s().FSakugaData;
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    d.s().FSakugaData = shuffled;
    for (int g = 0; g < 16; ++g) {
        d.s().FRead_Check[g][3] = LayerHidden;
        d.s().FRead_Check[g][4] = LayerDisplayOnly;
    }

    const double spots[][3] = {{100, 100, 1}, {37.5, 150, 0.5}, {10, 190, 2}, {150, 20, 0.3}};
    for (const auto& spot : spots) {
        const double a = 4.0 / spot[2];
        const snap::PointKeiWindow w = snap::PointKeiWindow::make(
            spot[0] - a, spot[1] - a, spot[0] + a, spot[1] + a, spot[2]);
        std::vector<int32_t> serial;
        for (const Rsakuga& e : d.s().FSakugaData) {
            const Rdata& r = d.s().Fdata[static_cast<size_t>(e.DataBan)];
            if (snap::PointKeiLayerShown(d.s().FRead_Check, r) && snap::PointKeiTakes(r, w))
                serial.push_back(e.DataBan);
        }
        ASSERT_FALSE(serial.empty());
        EXPECT_EQ(RunAt(d.s(), spot[0], spot[1], spot[2]), true);
        EXPECT_EQ(Candidates(d.s()), serial);
    }
}

TEST(PointKei, EmptyDrawListClearsTheLastCandidates)
{
    Drawing d;
    d.add(Point(100, 100));
    ASSERT_TRUE(RunAt(d.s(), 100, 100, 1));
    ASSERT_EQ(d.s().M_SakugaData.size(), 1u);
    d.s().FSakugaData.clear();
    EXPECT_FALSE(RunAt(d.s(), 100, 100, 1));
    EXPECT_TRUE(d.s().M_SakugaData.empty());
}

TEST(PointKei, HiddenLayersNeverDisplayOnlyLayersAlways)
{
    Drawing d;
    d.add(Point(100, 100, 2, 5));
    d.add(Point(100, 100, 2, 6));
    d.add(Point(100, 100, 2, 7));
    d.s().FRead_Check[2][5] = LayerHidden;
    d.s().FRead_Check[2][6] = LayerDisplayOnly;
    RunAt(d.s(), 100, 100, 1);
    EXPECT_EQ(Candidates(d.s()), (std::vector<int32_t>{1, 2}));
}

TEST(PointKei, FigureOutsideTheLayerTablesIsNoCandidate)
{
    Drawing d;
    Rdata r = Point(100, 100);
    r.glp = 200;
    d.add(r);
    EXPECT_FALSE(RunAt(d.s(), 100, 100, 1));
}

TEST(PointKei, ShortLinesNeedTheirAttributeWord)
{
    // 0.5 screen millimetres at zoom 1.
    Drawing d;
    Rdata plain = Line(100, 100, 100.5, 100);
    Rdata curve = plain;
    curve.sflg2 = 64;
    Rdata almost = plain;
    almost.sflg2 = 63;
    d.add(plain);
    d.add(curve);
    d.add(almost);
    RunAt(d.s(), 100, 100, 1);
    EXPECT_EQ(Candidates(d.s()), (std::vector<int32_t>{1}));
}

TEST(PointKeiTests, SegmentNearWindow)
{
    // Window (0,0)-(10,10).
    struct Case {
        double x1, y1, x2, y2;
        bool near;
    };
    const Case cases[] = {
        {-1000, 5, 1000, 5, true},     // horizontal, ends far outside
        {-100, -100, 100, 100, false}, // diagonal through the exact centre
        {-100, -99.9, 100, 100.1, true},
        {5, 5, 50, 80, true},          // an end inside
        {-5, -5, -1, 30, false},       // all left
        {0, 0, 0, 0, true},            // on the corner: box overlaps, short
        {20, -100, 40, 100, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(snap::SegmentNearWindow(c.x1, c.y1, c.x2, c.y2, 0, 0, 10, 10), c.near)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

TEST(PointKei, PointsOnTheWindowEdgeAndAtSmallZoom)
{
    Drawing d;
    d.add(Point(104, 100)); // exactly on the edge at zoom 1
    EXPECT_TRUE(RunAt(d.s(), 100, 100, 1));
    // At zoom 0.19 the window is wider, but no point figure is taken.
    EXPECT_FALSE(RunAt(d.s(), 100, 100, 0.19));
    EXPECT_TRUE(RunAt(d.s(), 100, 100, 0.2));
}

TEST(PointKei, TextsAtExtremeZooms)
{
    Drawing d;
    d.add(TextAt(d.s(), 100, 100, 101, 100)); // 1 unit long
    EXPECT_FALSE(RunAt(d.s(), 100, 100, 95));
    EXPECT_TRUE(RunAt(d.s(), 100, 100, 90));
    EXPECT_FALSE(RunAt(d.s(), 100, 100, 0.3)); // 0.3 mm on the screen
    Drawing e;
    e.add(TextAt(e.s(), 100, 100, 102, 100));
    EXPECT_TRUE(RunAt(e.s(), 100, 100, 0.3)); // 0.6 mm
}

TEST(PointKei, TextBoxReachesAboveItsBaseLine)
{
    Drawing d;
    // The base line lies below the window; its box, 3 x zoom high, reaches in.
    d.add(TextAt(d.s(), 90, 94, 110, 94));
    EXPECT_TRUE(RunAt(d.s(), 100, 100, 1));
    Drawing e;
    e.add(TextAt(e.s(), 90, 92, 110, 92)); // box top at 95, text window from 95.9
    EXPECT_FALSE(RunAt(e.s(), 100, 100, 1));
}

TEST(PointKei, CircleAtExactlyTheApertureIsNoCandidate)
{
    Drawing d;
    d.add(Circle(0, 0, 100));
    EXPECT_FALSE(RunAt(d.s(), 104, 0, 1));
    EXPECT_TRUE(RunAt(d.s(), 103.999, 0, 1));
}

TEST(PointKei, TinyCircleIsNoCandidate)
{
    Drawing d;
    d.add(Circle(100, 100, 0.3)); // 0.3 / bairitu at zoom 1
    EXPECT_FALSE(RunAt(d.s(), 100, 100.3, 1));
    Drawing e;
    e.add(Circle(100, 100, 0.4));
    EXPECT_TRUE(RunAt(e.s(), 100, 100.4, 1));
}

TEST(PointKeiTests, ArcDirectionBoundsDependOnCrossingZero)
{
    // An arc that does not cross 0 takes a cursor exactly at its start
    // direction; one that wraps through 0 does not take its end direction.
    const double r = 100;
    EXPECT_TRUE(snap::ArcNearPoint(0, 0, r, 0, 90, 0, 1, r, 0, 4));
    EXPECT_FALSE(snap::ArcNearPoint(0, 0, r, 270, 0, 0, 1, r, 0, 4));
    EXPECT_TRUE(snap::ArcNearPoint(0, 0, r, 300, 30, 0, 1, r, 0, 4));
    EXPECT_FALSE(snap::ArcNearPoint(0, 0, r, 300, 30, 0, 1, -r, 0, 4));
}

TEST(PointKeiTests, EllipseHalfWidthIsTheLastFoldedDeviation)
{
    // Centre (0, 0), r 100, flattening 0.5, cursor (100, 0), a = 4.
    const snap::EllipseSampleRange g =
        snap::EllipseArcSampleRange(0, 0, 100, 0.5, 0, 0, 0, 96, -4, 104, 4);
    EXPECT_NEAR(g.m, 2.2025, 0.001);
    EXPECT_NEAR(g.s, 353.39, 0.01);
    EXPECT_NEAR(snap::ArcSweep(g.s, g.e), 13.22, 0.01);
    EXPECT_TRUE(snap::ArcNearPoint(0, 0, 100, 0, 0, 0, 0.5, 100, 0, 4));

    Drawing d;
    d.add(Ellipse(0, 0, 100, 0.5));
    EXPECT_TRUE(RunAt(d.s(), 100, 0, 1));
    EXPECT_FALSE(RunAt(d.s(), 0, 0, 1));
    EXPECT_FALSE(RunAt(d.s(), 110, 0, 1));
    EXPECT_TRUE(RunAt(d.s(), 0, 52, 1)); // near the short axis
}

TEST(PointKeiTests, EllipticArcFacingAndNotFacing)
{
    // Upper half of the ellipse (parametric 0..180), tilted by 30.
    const double k = 30;
    Tpointdbl top = snap::EllipseSamplePoint(90, 0, 0, 100, 50, k);
    EXPECT_TRUE(snap::ArcNearPoint(0, 0, 100, 0, 180, k, 0.5, top.x, top.y, 4));
    Tpointdbl bottom = snap::EllipseSamplePoint(270, 0, 0, 100, 50, k);
    EXPECT_FALSE(snap::ArcNearPoint(0, 0, 100, 0, 180, k, 0.5, bottom.x, bottom.y, 4));
    // Near its start point.
    Tpointdbl start = snap::EllipseSamplePoint(0, 0, 0, 100, 50, k);
    EXPECT_TRUE(snap::ArcNearPoint(0, 0, 100, 0, 180, k, 0.5, start.x + 1, start.y, 4));
}

TEST(PointKeiTests, Helpers)
{
    EXPECT_DOUBLE_EQ(snap::ArcSweep(350, 10), 20);
    EXPECT_DOUBLE_EQ(snap::ArcSweep(10, 350), 340);
    EXPECT_DOUBLE_EQ(snap::AngleNormalizeKeep360(360), 360);
    EXPECT_DOUBLE_EQ(snap::AngleNormalizeKeep360(370), 10);
    EXPECT_DOUBLE_EQ(snap::AngleNormalizeKeep360(-10), 350);
    const Tpointdbl p = snap::EllipseSamplePoint(90, 1, 2, 10, 5, 90);
    EXPECT_NEAR(p.x, 1 - 5, 1e-12);
    EXPECT_NEAR(p.y, 2, 1e-12);
}

namespace {

// The per-kind rules written out plainly, without the pass's shortcuts.
bool PlainArcNearPoint(double cx, double cy, double r, double s, double e, double k, double hp,
                       double px, double py, double a)
{
    if (std::fabs(hp - 1) >= 0.001) {
        const snap::EllipseSampleRange g = snap::EllipseArcSampleRange(
            cx, cy, r, hp, s, e, k, px - a, py - a, px + a, py + a);
        const double step = snap::ArcSweep(g.s, g.e) / 100;
        for (int i = 0; i < 100; ++i) {
            const Tpointdbl p0 = snap::EllipseSamplePoint(g.s + i * step, cx, cy, r, r * hp, k);
            const Tpointdbl p1 =
                snap::EllipseSamplePoint(g.s + (i + 1) * step, cx, cy, r, r * hp, k);
            if (SegCrossesRectStrict(p0.x, p0.y, p1.x, p1.y, px - a, py - a, px + a, py + a))
                return true;
        }
        return false;
    }
    const double d = std::sqrt((cx - px) * (cx - px) + (cy - py) * (cy - py));
    const bool near = a > std::fabs(d - r);
    if (std::fabs(AngleNormalize(s) - AngleNormalize(e)) <= 0.0001)
        return near;
    if (!near)
        return false;
    const double S = AngleNormalize(s + k);
    const double E = snap::AngleNormalizeKeep360(e + k);
    const double A = VectorAngleDeg(cx, cy, px, py);
    return (E > S) ? (S <= A && A <= E) : (A < E || A > S);
}

bool PlainTextTest(const Rdata& t, const snap::PointKeiWindow& w)
{
    double qx[4] = {t.mx1, t.mx2, t.mx1, t.mx2};
    double qy[4] = {t.my1, t.my2, t.my1, t.my2};
    if (!(std::fabs(t.mx2 - t.mx1) < 0.0001 && std::fabs(t.my2 - t.my1) < 0.0001)) {
        const double dx = t.mx2 - t.mx1, dy = t.my2 - t.my1;
        const double L = std::sqrt(dx * dx + dy * dy), h = 3.0 * w.bairitu;
        qx[2] = t.mx1 - dy * h / L;
        qy[2] = t.my1 + dx * h / L;
        qx[3] = t.mx2 - dy * h / L;
        qy[3] = t.my2 + dx * h / L;
    }
    auto all = [](const double* v, auto pred) {
        return pred(v[0]) && pred(v[1]) && pred(v[2]) && pred(v[3]);
    };
    return !(all(qx, [&](double v) { return v < w.txmin; }) ||
             all(qx, [&](double v) { return v > w.txmax; }) ||
             all(qy, [&](double v) { return v < w.tymin; }) ||
             all(qy, [&](double v) { return v > w.tymax; }));
}

bool PlainTakes(const Rdata& r, const snap::PointKeiWindow& w)
{
    const double b = w.bairitu;
    switch (r.ztyp) {
    case DrSen: {
        const double L = std::sqrt((r.x1 - r.x2) * (r.x1 - r.x2) + (r.y1 - r.y2) * (r.y1 - r.y2)) * b;
        return (L > 0.8 || r.sflg2 >= 64) &&
               snap::SegmentNearWindow(r.x1, r.y1, r.x2, r.y2, w.left_x, w.left_y, w.Right_x,
                                       w.Right_y);
    }
    case DrMozi: {
        const double L =
            std::sqrt((r.mx1 - r.mx2) * (r.mx1 - r.mx2) + (r.my1 - r.my2) * (r.my1 - r.my2)) * b;
        if ((b < 0.4 && L <= 0.4) || b > 90)
            return false;
        return PlainTextTest(r, w);
    }
    case Dren:
        return PlainArcNearPoint(r.ex1, r.ey1, r.r, r.kaisikaku, r.syurokaku, r.katamuki,
                                 r.henpei, w.px, w.py, 4.0 / b) &&
               r.r * b >= 0.4;
    case DrTen:
        return snap::PointInWindow(r.tx1, r.ty1, w.left_x, w.left_y, w.Right_x, w.Right_y) &&
               b >= 0.2;
    default:
        return false;
    }
}

} // namespace

// The pass decides most figures by cheap bounds before the rules proper;
// on figures crowding the window it must decide exactly as the rules do.
TEST(PointKeiTests, ShortcutsDecideAsThePlainRules)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> pos(-30, 30);
    std::uniform_real_distribution<double> step(-25, 25);
    std::uniform_real_distribution<double> ang(-30, 390);
    std::uniform_int_distribution<int> kind(0, 4);
    const double zooms[] = {0.15, 0.33, 1, 3, 95};
    int taken = 0, total = 0;
    for (int i = 0; i < 40000; ++i) {
        const double b = zooms[i % 5];
        const double a = 4.0 / b;
        const double x = pos(rng), y = pos(rng);
        const snap::PointKeiWindow w = snap::PointKeiWindow::make(x - a, y - a, x + a, y + a, b);
        Rdata r;
        const double s = 1 / std::max(b, 0.5); // figures about the window's size
        switch (kind(rng)) {
        case 0:
            r = Line(pos(rng) * s, pos(rng) * s, pos(rng) * s + step(rng) * s, pos(rng) * s);
            r.sflg2 = static_cast<uint16_t>((i % 7 == 0) ? 64 : 0);
            break;
        case 1:
            r = Arc(pos(rng) * s, pos(rng) * s, std::fabs(step(rng)) * s + 0.01,
                    (i % 3 == 0) ? 0 : ang(rng), (i % 3 == 0) ? 0 : ang(rng));
            break;
        case 2:
            r = Ellipse(pos(rng) * s, pos(rng) * s, std::fabs(step(rng)) * s + 0.01,
                        0.2 + (i % 9) * 0.2, ang(rng), (i % 2) ? 0 : ang(rng),
                        (i % 2) ? 0 : ang(rng));
            break;
        case 3: {
            Rdata t;
            t.ztyp = DrMozi;
            t.mx1 = pos(rng) * s;
            t.my1 = pos(rng) * s;
            t.mx2 = t.mx1 + step(rng) * s;
            t.my2 = t.my1 + step(rng) * s / 4;
            r = t;
            break;
        }
        default:
            r = Point(pos(rng) * s, pos(rng) * s);
            break;
        }
        const bool plain = PlainTakes(r, w);
        EXPECT_EQ(snap::PointKeiTakes(r, w), plain) << i;
        taken += plain;
        ++total;
    }
    EXPECT_GT(taken, total / 10);
    EXPECT_LT(taken, total * 9 / 10);
}

} // namespace candidates_test

namespace candidates_test {

// A window near an ellipse or elliptic arc, as the ring shortcuts see them.
struct EllipseWindowCase {
    double cx, cy, r, hp, s, e, k, wx1, wy1, wx2, wy2;
};

// Random windows grazing the outline from either side, on tilted and very
// flat ellipses and arcs, far from the origin, with windows of every size
// and turned corners; tilts about both thresholds at which the sample points
// start to be turned.
std::vector<EllipseWindowCase> GrazingWindows(unsigned seed, int count)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_real_distribution<double> ang(-30, 390);
    const double flats[] = {0.05, 0.3, 0.6, 0.998, 1.5, 4};
    const double origins[] = {0, 1e3, -2.5e5, 4e7};
    const double tilts[] = {0, 0.00005, 0.0005, 0.002, 30, 90, 217};
    std::vector<EllipseWindowCase> cases;
    for (int i = 0; i < count; ++i) {
        EllipseWindowCase c{};
        c.cx = origins[i % 4] + unit(rng) * 10;
        c.cy = origins[(i / 4) % 4];
        c.r = 0.5 + unit(rng) * 40;
        c.hp = flats[static_cast<size_t>(i) % std::size(flats)];
        c.k = tilts[static_cast<size_t>(i / 6) % std::size(tilts)];
        const bool whole = i % 3 != 0;
        c.s = whole ? 0 : ang(rng);
        c.e = whole ? 0 : ang(rng);
        // A window's centre on a ray from the centre at about the outline's
        // distance, a little inside or outside it, or anywhere near.
        const double t = unit(rng) * 360 * kDegToRad;
        const double u = std::cos(t) * c.r, v = std::sin(t) * c.r * c.hp;
        const double kr = c.k * kDegToRad;
        const double along = (i % 5 == 0) ? unit(rng) * 2.5 : 1 + (unit(rng) - 0.5) * 0.3;
        const double px = c.cx + along * (u * std::cos(kr) - v * std::sin(kr));
        const double py = c.cy + along * (u * std::sin(kr) + v * std::cos(kr));
        const double a = std::pow(10.0, -3 + unit(rng) * 4) * c.r / 10;
        c.wx1 = px - a;
        c.wy1 = py - a * (0.5 + unit(rng));
        c.wx2 = px + a;
        c.wy2 = py + a * (i % 2 ? 1 : -1);
        cases.push_back(c);
    }
    return cases;
}

// The ellipse tests of the snap's candidates and of its gathered figures
// (and of the pick) set aside the windows that lie clear of the ring holding
// their chords, inside or outside, and look first at the chords nearest the
// window: each must decide as the sampling of every chord in order does.
TEST(PointKeiTests, EllipseRingShortcutsDecideAsSamplingEveryChord)
{
    using Test = bool (*)(double, double, double, double, double, double, double, double,
                          double, double, double);
    const struct {
        const char* name;
        Test test;
    } tests[] = {{"EllipseArcMeetsWindow", snap::EllipseArcMeetsWindow},
                 {"EllipseArcCrossesRect", EllipseArcCrossesRect}};
    const std::vector<EllipseWindowCase> cases = GrazingWindows(17, 30000);
    for (const auto& t : tests) {
        SCOPED_TRACE(t.name);
        int met = 0;
        for (size_t i = 0; i < cases.size(); ++i) {
            const EllipseWindowCase& c = cases[i];
            snap::EllipseRingShortcuts = false;
            const bool plain = t.test(c.cx, c.cy, c.r, c.hp, c.s, c.e, c.k, c.wx1, c.wy1, c.wx2,
                                      c.wy2);
            snap::EllipseRingShortcuts = true;
            ASSERT_EQ(t.test(c.cx, c.cy, c.r, c.hp, c.s, c.e, c.k, c.wx1, c.wy1, c.wx2, c.wy2),
                      plain)
                << i << ": centre " << c.cx << "," << c.cy << " r " << c.r << " flat " << c.hp
                << " tilt " << c.k << " arc " << c.s << "-" << c.e << " window " << c.wx1 << ","
                << c.wy1 << " " << c.wx2 << "," << c.wy2;
            met += plain;
        }
        // Both answers come often.
        EXPECT_GT(met, static_cast<int>(cases.size()) / 10);
        EXPECT_LT(met, static_cast<int>(cases.size()) * 9 / 10);
    }
}

} // namespace candidates_test

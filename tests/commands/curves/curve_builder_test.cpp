// The free-curve builder: its point list, the dispatch of the ten kinds, and
// the computations on their own: record counts, exact ends, closing, the
// cloud-mark bulge, and no NaN whatever the points or the count.

#include "commands/curves/curve_kinds.h"
#include "commands/curves/free_curve_builder.h"
#include "model/main_settings_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace curve_builder_test {

namespace {

std::vector<Tpointdbl> Pts(std::initializer_list<std::pair<double, double>> pts)
{
    // Plain picked points without a placeholder; the builder adds its own entry 0 when the first
    // point is added.
    std::vector<Tpointdbl> out;
    for (auto [x, y] : pts)
        out.push_back({x, y});
    return out;
}

// Runs Keisan on a fresh builder and returns the result.
std::vector<Rdata> Build(const std::vector<Tpointdbl>& pts, int32_t bunkatu, uint8_t kind, double wariai = 0)
{
    TSupuLineobj b;
    for (const Tpointdbl& p : pts)
        b.Add(p.x, p.y);
    // A wariai of 0 makes the cloud arcs use the remembered ratio number, so cloud tests must set
    // that number first. When the kind refuses the points or the count, the returned list is
    // empty.
    b.Keisan(bunkatu, kind, wariai);
    return b.SenHozonData;
}

bool Finite(const Rdata& r)
{
    // Looks only at the fields the record kind uses: both end points for a line; centre, radius
    // and angles for an arc.
    if (r.ztyp == DrSen)
        return std::isfinite(r.x1) && std::isfinite(r.y1) && std::isfinite(r.x2) && std::isfinite(r.y2);
    return std::isfinite(r.ex1) && std::isfinite(r.ey1) && std::isfinite(r.r) && std::isfinite(r.kaisikaku) &&
           std::isfinite(r.syurokaku);
}

// Sets the remembered cloud ratio number for one test.
struct KumoWari {
    // Initialised before the constructor body runs, so it holds the old number. The destructor
    // puts it back even when an ASSERT leaves the test early, which keeps the global setting from
    // leaking into other tests.
    uint8_t saved = KomandoSettei.Kumo_wariNo;
    explicit KumoWari(uint8_t v) { KomandoSettei.Kumo_wariNo = v; }
    ~KumoWari() { KomandoSettei.Kumo_wariNo = saved; }
};

double DistToSegment(Tpointdbl p, const Rdata& s)
{
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double l2 = dx * dx + dy * dy;
    // t is the foot of the perpendicular as a fraction of the segment; a segment of zero length
    // would divide by zero and uses its start point instead.
    double t = l2 == 0 ? 0 : ((p.x - s.x1) * dx + (p.y - s.y1) * dy) / l2;
    // Clamping makes the nearer end count when the foot falls outside. For (13, 4) and the segment
    // (0, 0) to (10, 0), t is 1.3, becomes 1, and the distance is 5.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (s.x1 + t * dx), p.y - (s.y1 + t * dy));
}

// Reads line records only, and starts at 1 because record 0 is the placeholder, whose all-zero
// segment would otherwise count as a piece at the origin. An empty curve returns 1e300 and so
// fails any nearness check.
double DistToCurve(Tpointdbl p, const std::vector<Rdata>& c)
{
    double best = 1e300;
    for (size_t i = 1; i < c.size(); ++i)
        best = std::min(best, DistToSegment(p, c[i]));
    return best;
}

// Eight corners at 45-degree steps on a circle of radius 100, without a closing repeat. The first
// is exactly (100, 0), which allows exact comparison at the closing point.
const std::vector<Tpointdbl> kOctagon = [] {
    std::vector<Tpointdbl> v;
    for (int i = 0; i < 8; ++i)
        v.push_back({100 * std::cos(i * M_PI / 4), 100 * std::sin(i * M_PI / 4)});
    return v;
}();

} // namespace

TEST(CurveBuilderPoints, PlaceholderBackAndClsKeepTheirPromises)
{
    TSupuLineobj b;
    b.Add(5, 6);
    ASSERT_EQ(b.kazu, 1);
    // The first Add also creates entry 0, a zero placeholder, so picked points count from 1 and
    // the arrays hold kazu + 1 entries.
    ASSERT_EQ(b.Sp_X.size(), 2u);
    EXPECT_EQ(b.Sp_X[0], 0.0);
    EXPECT_EQ(b.Sp_Y[1], 6.0);
    b.Add(10, 6);
    b.Add(10, 20);
    b.Keisan(4, 1, 0);
    const size_t built = b.SenHozonData.size();
    ASSERT_GT(built, 0u);
    // Back leaves the stale result alone; Back of the only point empties it.
    b.Back();
    EXPECT_EQ(b.kazu, 2);
    // Two points and the placeholder remain; the placeholder goes only with the last point.
    EXPECT_EQ(b.Sp_X.size(), 3u);
    EXPECT_EQ(b.SenHozonData.size(), built);
    b.Back();
    b.Back();
    EXPECT_EQ(b.kazu, 0);
    EXPECT_TRUE(b.Sp_X.empty());
    EXPECT_TRUE(b.SenHozonData.empty());
    b.Back(); // on an empty object: nothing
    EXPECT_EQ(b.kazu, 0);

    b.Add(0, 0);
    b.Add(10, 0);
    // A count of 7 with a valid kind, to have a known Bunkatu that the unknown kind below must not
    // replace.
    b.Keisan(7, 0, 0);
    EXPECT_EQ(b.Bunkatu, 7);
    // An unknown kind only records itself.
    const auto before = b.SenHozonData.size();
    b.Keisan(9, 12, 0);
    EXPECT_EQ(b.Sb_Type, 12);
    EXPECT_EQ(b.Bunkatu, 7);
    EXPECT_EQ(b.SenHozonData.size(), before);
    // Cls drops the points and the result but keeps the last kind and count, even a kind that
    // built nothing.
    b.Cls();
    EXPECT_EQ(b.kazu, 0);
    EXPECT_TRUE(b.SenHozonData.empty());
    EXPECT_EQ(b.Sb_Type, 12);
    EXPECT_EQ(b.Bunkatu, 7);
}

// Each row fixes the exact number of records, so a change to how a curve is divided shows up here.
// The spline through two points gives 2 * D + 2: 10 for D 4 and 4 for D 1. The closed midpoint
// curve with n 5 gives three spans of four, with or without the closing repeat. The B-spline count
// does not simply grow with the points: six give 168, seven only 84.
TEST(CurveBuilderKinds, RecordCountsByKind)
{
    const auto three = Pts({{0, 0}, {50, 40}, {100, 0}});
    struct Case {
        const char* what;
        std::vector<Tpointdbl> pts;
        int32_t n;
        uint8_t kind;
        size_t figures; // records after the placeholder; 0: empty result
    } cases[] = {
        {"spline through two, D 4", Pts({{0, 0}, {30, 40}}), 4, 0, 10},
        {"spline through two, D 1", Pts({{0, 0}, {30, 40}}), 1, 0, 4},
        {"midpoint curve through three, n 4", three, 4, 1, 5},
        {"midpoint curve needs three", Pts({{0, 0}, {30, 40}}), 4, 1, 0},
        {"smoothed curve needs three", Pts({{0, 0}, {30, 40}}), 4, 8, 0},
        {"closed midpoint, three points: three spans", three, 5, 3, 12},
        {"closed midpoint, closing repeat: spans of P2..P4", Pts({{0, 0}, {50, 40}, {100, 0}, {0, 0}}), 5, 3, 12},
        {"B-spline of three", three, 4, 9, 84},
        {"B-spline of four", Pts({{0, 0}, {10, 10}, {20, 0}, {30, 10}}), 4, 9, 84},
        {"B-spline of six", Pts({{0, 0}, {10, 10}, {20, 0}, {30, 10}, {40, 0}, {50, 10}}), 4, 9, 168},
        {"B-spline of seven", Pts({{0, 0}, {10, 10}, {20, 0}, {30, 10}, {40, 0}, {50, 10}, {60, 0}}), 4, 9, 84},
        {"B-spline ignores the count", three, 0, 9, 84},
        {"B-spline needs three", Pts({{0, 0}, {30, 40}}), 4, 9, 0},
        {"midpoint kinds need a count of three", three, 2, 1, 0},
        {"cloud needs a count of three", three, 2, 4, 0},
        {"splines need a count of one", three, 0, 2, 0},
        {"one point builds no spline", Pts({{5, 5}}), 4, 0, 0},
        {"one point builds no closed curve", Pts({{5, 5}}), 4, 3, 0},
    };
    for (const Case& c : cases) {
        const auto r = Build(c.pts, c.n, c.kind);
        // Tests for empty first, because size() is unsigned and 0 - 1 would wrap round to a huge
        // number.
        EXPECT_EQ(r.empty() ? 0 : r.size() - 1, c.figures) << c.what;
        if (!r.empty()) {
            EXPECT_EQ(r[0].ztyp, DrSen) << c.what;
            EXPECT_EQ(r[0].typ, 0) << c.what << ": the placeholder stays all zero";
            EXPECT_EQ(r[0].x2, 0.0) << c.what;
        }
        // Every real figure carries 1 for line type, colour, group and layer; only record 0 is
        // left at zero.
        for (size_t i = 1; i < r.size(); ++i) {
            EXPECT_EQ(r[i].typ, 1);
            EXPECT_EQ(r[i].col, 1);
            EXPECT_EQ(r[i].glp, 1);
            EXPECT_EQ(r[i].lay, 1);
        }
    }
}

TEST(CurveBuilderKinds, OpenLineCurvesStartAndEndExactlyOnTheirEndPoints)
{
    // Uneven spacing and fractional coordinates, so that an end point reached only by rounding
    // would not match exactly.
    const auto pts = Pts({{0, 0}, {37.5, 80.25}, {91, -13}, {140.125, 60}, {200, 0}, {230, 30}, {260, -7}, {301, 5}});
    // The open kinds that give lines. The closed kinds, the arcs and the clouds have no end points
    // of this sort and are tested apart.
    for (uint8_t kind : {0, 1, 8, 9}) {
        // Starts at three because kinds 1, 8 and 9 build nothing from fewer. Going up to eight
        // covers B-splines of different record counts.
        for (size_t k = 3; k <= pts.size(); ++k) {
            const std::vector<Tpointdbl> sub(pts.begin(), pts.begin() + static_cast<long>(k));
            const auto r = Build(sub, 6, kind);
            ASSERT_GT(r.size(), 1u) << int(kind) << " " << k;
            // Compared for equality and not for nearness: the curve has to meet the picked point
            // itself. The kind is cast to int because a uint8_t would print as a character.
            EXPECT_EQ(r[1].x1, sub.front().x) << int(kind) << " " << k;
            EXPECT_EQ(r[1].y1, sub.front().y) << int(kind) << " " << k;
            EXPECT_EQ(r.back().x2, sub.back().x) << int(kind) << " " << k;
            EXPECT_EQ(r.back().y2, sub.back().y) << int(kind) << " " << k;
            // The pieces join up.
            for (size_t i = 2; i < r.size(); ++i) {
                // The joints must be equal too, so each piece has to reuse the end of the one
                // before and not compute it anew.
                EXPECT_EQ(r[i].x1, r[i - 1].x2) << int(kind) << " " << k << " at " << i;
                EXPECT_EQ(r[i].y1, r[i - 1].y2) << int(kind) << " " << k << " at " << i;
            }
        }
    }
}

TEST(CurveBuilderSplines, PassesThroughEveryPickedPointAndFollowsACircle)
{
    // Open, through three points: 12 pieces, the middle point splits one.
    const auto open = Build(Pts({{0, 0}, {30, 40}, {100, 0}}), 4, 0);
    ASSERT_GE(open.size(), 1u + 12 + 3);
    int middle = 0;
    for (size_t i = 1; i < open.size(); ++i)
        middle += (open[i].x2 == 30 && open[i].y2 == 40);
    EXPECT_GE(middle, 1);

    // Closed through the corners of an octagon: the periodic spline stays
    // close to the circumscribed circle and closes exactly at the first.
    for (uint8_t kind : {2, 7}) {
        // Kind 2 gives lines and kind 7 mainly arcs, so the checks go by the record type and not
        // by the kind.
        const auto c = Build(kOctagon, 6, kind);
        ASSERT_GT(c.size(), 10u);
        for (size_t i = 1; i < c.size(); ++i) {
            if (c[i].ztyp == DrSen) {
                EXPECT_NEAR(std::hypot(c[i].x1, c[i].y1), 100, 1.0) << int(kind) << " at " << i;
            } else {
                // An arc fitted to a nearly circular curve must have its centre near the origin
                // and a radius near 100.
                EXPECT_NEAR(std::hypot(c[i].ex1, c[i].ey1), 0, 4.0) << int(kind) << " at " << i;
                EXPECT_NEAR(c[i].r, 100, 4.0) << int(kind) << " at " << i;
                // These arcs keep their angles above 0 and up to 360, so direction 0 is written as
                // 360. The cloud arcs use 0 up to but not including 360.
                EXPECT_GT(c[i].kaisikaku, 0.0);
                EXPECT_LE(c[i].kaisikaku, 360.0);
                EXPECT_GT(c[i].syurokaku, 0.0);
                EXPECT_LE(c[i].syurokaku, 360.0);
                EXPECT_EQ(c[i].henpei, 1.0);
            }
        }
        // Only kind 2 is held to an exact start and end, because its records carry the end points
        // themselves.
        if (kind == 2) {
            EXPECT_EQ(c[1].x1, 100.0);
            EXPECT_EQ(c.back().x2, 100.0);
            EXPECT_EQ(c.back().y2, 0.0);
        }
    }
}

TEST(CurveBuilderSplines, ClosingRepeatBuildsTheSameCurveWithMorePieces)
{
    const int32_t d = 8;
    const auto plain = Pts({{0, 0}, {80, 10}, {60, 70}, {-10, 50}});
    auto repeated = plain;
    // A last point this close to the first counts as closing the curve by hand.
    repeated.push_back({0.00005, -0.00005}); // within 1e-4 of the first
    const auto a = Build(plain, d, 2);
    const auto b = Build(repeated, d, 2);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    // Four picked points give 4 D pieces, five (the repeat counted) 5 D; a
    // picked point in a piece's box splits it in two.
    EXPECT_GE(a.size() - 1, 4u * d + 2);
    // 4 points at D 8 are 32 pieces. The bounds allow 2 to 8 more for splits at picked points, so
    // 34 to 40; the repeated list starts from 40 and may have 42 to 48.
    EXPECT_LE(a.size() - 1, 4u * d + 8);
    EXPECT_GE(b.size() - 1, 5u * d + 2);
    EXPECT_LE(b.size() - 1, 5u * d + 8);
    for (const auto* c : {&a, &b}) {
        // The end is the first point itself, 0 and not the 0.00005 of the repeat.
        EXPECT_EQ(c->back().x2, 0.0);
        EXPECT_EQ(c->back().y2, 0.0);
    }
    // Measures each piece end of the repeated curve against the plain one, because the two are
    // divided differently and cannot be compared record by record.
    for (size_t i = 1; i < b.size(); ++i)
        EXPECT_LT(DistToCurve({b[i].x2, b[i].y2}, a), 0.5) << i;
}

TEST(CurveBuilderSplines, ArcKindsEndOnAStepOrALine)
{
    // Two points: T = P1, P1, the samples, S(1); a straight run admits no
    // circle, so every step lays its two pieces as lines.
    for (int32_t d : {1, 2, 3}) {
        // Small values of D are the ones where the samples may run out in the middle of a step,
        // and the curve must still reach the last point.
        const auto r = Build(Pts({{0, 0}, {90, 0}}), d, 6);
        ASSERT_FALSE(r.empty());
        double covered = 0;
        for (size_t i = 1; i < r.size(); ++i) {
            ASSERT_EQ(r[i].ztyp, DrSen) << d;
            // Signed lengths: a gap makes the sum smaller than 90, an overlap larger, and a piece
            // of zero length changes nothing.
            covered += r[i].x2 - r[i].x1;
        }
        EXPECT_DOUBLE_EQ(covered, 90) << d;
        EXPECT_EQ(r.back().x2, 90.0) << d;
    }
}

TEST(CurveBuilderClouds, BulgesOutsideWhenDrawnClockwiseByTheRatio)
{
    // Number 4 stands for a ratio of 0.3 and is used where a row passes 0; the last row passes
    // 2.5, which overrides it and gives 0.225.
    const KumoWari setting(4);
    const auto cw = Pts({{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}});
    const auto ccw = Pts({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    struct Case {
        const char* what;
        const std::vector<Tpointdbl>* pts;
        double wariai;
        bool outside;
        double ratio;
    } cases[] = {
        {"clockwise, setting 4", &cw, 0, true, 0.3},
        {"counter-clockwise, setting 4", &ccw, 0, false, 0.3},
        {"clockwise, ratio number 2.5", &cw, 2.5, true, 0.225},
    };
    for (const Case& c : cases) {
        const auto r = Build(*c.pts, 8, 4, c.wariai);
        // Four spans (the repeat closes the square) of six arcs each.
        ASSERT_EQ(r.size() - 1, 24u) << c.what;
        for (size_t i = 1; i < r.size(); ++i) {
            const Rdata& a = r[i];
            ASSERT_EQ(a.ztyp, Dren);
            EXPECT_GE(a.kaisikaku, 0.0);
            EXPECT_LT(a.kaisikaku, 360.0);
            // Adding 360 before fmod handles an arc that crosses direction 0: from 350 to 20 it
            // gives 30, not -330.
            const double sweep = std::fmod(a.syurokaku - a.kaisikaku + 360.0, 360.0);
            // May exceed 360 degrees, which does no harm because it only goes into cos and sin.
            const double mid = (a.kaisikaku + sweep / 2) * M_PI / 180;
            const double s = a.kaisikaku * M_PI / 180, e = a.syurokaku * M_PI / 180;
            const Tpointdbl p1{a.ex1 + a.r * std::cos(s), a.ey1 + a.r * std::sin(s)};
            const Tpointdbl p2{a.ex1 + a.r * std::cos(e), a.ey1 + a.r * std::sin(e)};
            const Tpointdbl chordMid{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
            const Tpointdbl top{a.ex1 + a.r * std::cos(mid), a.ey1 + a.r * std::sin(mid)};
            const double chord = std::hypot(p2.x - p1.x, p2.y - p1.y);
            const double rise = std::hypot(top.x - chordMid.x, top.y - chordMid.y);
            // The ratio is the height of the arc over its chord divided by the chord length, so it
            // holds for arcs of any size.
            EXPECT_NEAR(rise / chord, c.ratio, 1e-9) << c.what << " at " << i;
            // Compares distances from (50, 50), the centre of the square: positive when the top of
            // the arc lies farther out than the middle of its chord.
            const double out = std::hypot(top.x - 50, top.y - 50) - std::hypot(chordMid.x - 50, chordMid.y - 50);
            EXPECT_EQ(out > 0, c.outside) << c.what << " at " << i;
        }
    }
}

TEST(CurveBuilderClouds, ZigzagReachesTheArcCentreAndIgnoresTheRatioNumber)
{
    const KumoWari setting(4); // ratio 0.3
    // Passes 2.5 on purpose: for this kind the remembered number decides, so the ratio stays 0.3
    // and not 0.225.
    const auto r = Build(Pts({{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}}), 3, 5, 2.5);
    // n = 3: each span is one straight piece between leg midpoints, two
    // lines to the apex each.
    ASSERT_EQ(r.size() - 1, 8u);
    // Two records belong to each zigzag, hence the step of 2 from record 1.
    for (size_t i = 1; i + 1 < r.size(); i += 2) {
        // Both lines end at the apex, so the second is drawn from the far end back to it and the
        // records do not run head to tail.
        EXPECT_EQ(r[i].x2, r[i + 1].x2);
        EXPECT_EQ(r[i].y2, r[i + 1].y2);
        const double l = std::hypot(r[i + 1].x1 - r[i].x1, r[i + 1].y1 - r[i].y1);
        const Tpointdbl mid{(r[i].x1 + r[i + 1].x1) / 2, (r[i].y1 + r[i + 1].y1) / 2};
        // An arc of height h = 0.3 l has its centre (l * l / 4 - h * h) / (2 h) from the chord,
        // which is (0.25 - 0.09) * l / 0.6. Here l joins the midpoints of two legs of 100, about
        // 70.71, so the apex stands about 18.86 off.
        EXPECT_NEAR(std::hypot(r[i].x2 - mid.x, r[i].y2 - mid.y), (0.25 - 0.09) * l / 0.6, 1e-9);
    }
}

TEST(CurveBuilderMidpoints, SmoothedControlPointAndClosingMidpoint)
{
    // Kind 8, n = 3: the span is one straight piece between the midpoints of
    // the smoothed polygon's legs.
    const auto r = Build(Pts({{0, 0}, {40, 80}, {100, 0}}), 3, 8);
    ASSERT_EQ(r.size() - 1, 4u);
    // The middle point is replaced by (P1 + 2 * P2 + P3) / 4, here (45, 40) instead of (40, 80).
    // The straight piece therefore starts at (22.5, 20) and ends at x 72.5; without smoothing it
    // would start at (20, 40).
    const Tpointdbl c2{(0 + 80 + 100) / 4.0, (0 + 160 + 0) / 4.0};
    EXPECT_DOUBLE_EQ(r[3].x1, c2.x / 2);
    EXPECT_DOUBLE_EQ(r[3].y1, c2.y / 2);
    EXPECT_DOUBLE_EQ(r[3].x2, (c2.x + 100) / 2);
    // The end points are not smoothed, so the last line still reaches the picked x of 100.
    EXPECT_DOUBLE_EQ(r[4].x2, 100.0);

    // Kind 3 closed by the user closes at the first leg's midpoint.
    const auto c = Build(Pts({{0, 0}, {60, 0}, {60, 60}, {0, 0}}), 6, 3);
    // The first leg runs from (0, 0) to (60, 0), so the curve starts and ends at (30, 0) and does
    // not touch the picked first point, unlike the closed spline.
    EXPECT_EQ(c[1].x1, 30.0);
    EXPECT_EQ(c[1].y1, 0.0);
    EXPECT_EQ(c.back().x2, 30.0);
    EXPECT_EQ(c.back().y2, 0.0);
}

TEST(CurveBuilderKinds, NoNanForRepeatedPointsOrAnyCount)
{
    // Fixes the cloud ratio so that the result does not depend on what the settings held before.
    const KumoWari setting(8);
    // Points that make lengths, areas or directions vanish: single and repeated points, neighbours
    // 1e-7 apart, points on one line, a pair close enough to count as closed, and a path that goes
    // out and straight back.
    const std::vector<std::vector<Tpointdbl>> sets = {
        Pts({{1, 1}}),
        Pts({{1, 1}, {1, 1}}),
        Pts({{1, 1}, {1, 1}, {1, 1}}),
        Pts({{0, 0}, {10, 0}, {10, 0}, {20, 5}}),
        Pts({{0, 0}, {10, 0}, {10.0000001, 0}, {20, 5}}),
        Pts({{0, 0}, {10, 0}, {20, 0}}),
        Pts({{0, 0}, {0.00005, 0.00002}}),
        Pts({{0, 0}, {10, 10}, {0, 0}}),
        Pts({{0, 0}, {0.001, 0}, {0.002, 0.001}, {0, 0}}),
    };
    // Nine sets, ten kinds and seven counts make 630 builds, including the counts -1 and 0. A
    // refused build gives an empty list and passes, because only records that exist are looked at.
    for (size_t s = 0; s < sets.size(); ++s)
        for (uint8_t kind = 0; kind <= 9; ++kind)
            for (int32_t n : {-1, 0, 1, 2, 3, 4, 40})
                for (const Rdata& rec : Build(sets[s], n, kind))
                    ASSERT_TRUE(Finite(rec)) << "set " << s << " kind " << int(kind) << " count " << n;
}

} // namespace curve_builder_test

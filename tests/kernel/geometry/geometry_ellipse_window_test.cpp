// The window of an ellipse test seen in the ellipse's unit frame: the
// samples it leaves out of its spans must stay clear of the window, however
// the window lies (grazing the outline, near the centre, across a half turn)
// and however the samples run (across 0 degrees, beyond a whole turn).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/ellipse_window.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"

namespace geometry_ellipse_window_test {

namespace {

struct Setting {
    double cx, cy, rx, ry, k;
    double wx1, wy1, wx2, wy2;
    double s, step;
};

Tpointdbl SampleOf(const Setting& c, int i)
{
    Tpointdbl p;
    EllipsePoint(p.x, p.y, AngleNormalize(c.s + i * c.step), c.k, c.rx, c.ry, c.cx, c.cy);
    return p;
}

EllipseUnitWindow::SampleSpans SpansOf(const Setting& c)
{
    const EllipseUnitWindow unit(c.cx, c.cy, c.rx, c.ry, c.k, 0.0001, c.wx1, c.wy1, c.wx2,
                                 c.wy2);
    return unit.sampleSpans(c.s, c.step, 100);
}

// Whether sample i lies in a span, and whether the chord from i to i + 1
// lies in one.
bool InSpans(const EllipseUnitWindow::SampleSpans& sp, int i, int j)
{
    for (int n = 0; n < sp.count; ++n)
        if (sp.span[static_cast<size_t>(n)][0] <= i && j <= sp.span[static_cast<size_t>(n)][1])
            return true;
    return false;
}

// Every sample and chord left out of the spans stays clear of the closed
// window (the tolerant test, wider than the strict one the callers use).
// Returns how many samples the spans left out.
int ExpectLeftOutClear(const Setting& c, const EllipseUnitWindow::SampleSpans& sp, int trial)
{
    int left = 0;
    const double xmin = std::min(c.wx1, c.wx2), xmax = std::max(c.wx1, c.wx2);
    const double ymin = std::min(c.wy1, c.wy2), ymax = std::max(c.wy1, c.wy2);
    for (int i = 0; i <= 100; ++i) {
        const Tpointdbl p = SampleOf(c, i);
        if (!InSpans(sp, i, i)) {
            ++left;
            EXPECT_FALSE(xmin <= p.x && p.x <= xmax && ymin <= p.y && p.y <= ymax)
                << trial << " sample " << i;
        }
        if (i < 100 && !InSpans(sp, i, i + 1)) {
            const Tpointdbl q = SampleOf(c, i + 1);
            EXPECT_FALSE(SegCrossesRect(p.x, p.y, q.x, q.y, c.wx1, c.wy1, c.wx2, c.wy2))
                << trial << " chord " << i;
        }
    }
    return left;
}

} // namespace

TEST(EllipseSampleSpans, SamplesLeftOutStayClearOfTheWindow)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> unit(0, 1);
    const double flats[] = {0.02, 0.3, 0.7, 1, 1.6, 5};
    const double origins[] = {0, 1e3, -3e5, 5e7};
    const double tilts[] = {0, 0.00005, 0.0003, 30, 90, 200};
    int known = 0, cut = 0;
    const int trials = 20000;
    for (int trial = 0; trial < trials; ++trial) {
        Setting c{};
        c.cx = origins[trial % 4] + unit(rng) * 10;
        c.cy = origins[(trial / 4) % 4] - unit(rng) * 10;
        c.rx = 0.5 + unit(rng) * 40;
        c.ry = c.rx * flats[static_cast<size_t>(trial) % std::size(flats)];
        c.k = tilts[static_cast<size_t>(trial / 6) % std::size(tilts)];
        // Samples over a narrow piece, a quarter, a whole turn or beyond it,
        // starting anywhere (below 0 and above 360 too).
        const double sweeps[] = {2, 30, 90, 359.9, 360, 432};
        c.s = -40 + unit(rng) * 440;
        c.step = sweeps[static_cast<size_t>(trial / 3) % std::size(sweeps)] / 100;
        // A window on a ray from the centre: about the outline, well inside
        // or outside it, or near the centre; of every size.
        const double t = unit(rng) * 2 * 3.141592653589793;
        const double along = trial % 5 == 0   ? unit(rng) * 0.05
                             : trial % 5 == 1 ? unit(rng) * 2.5
                                              : 1 + (unit(rng) - 0.5) * 0.2;
        const double u = along * c.rx * std::cos(t), v = along * c.ry * std::sin(t);
        const double kr = c.k * kDegToRad;
        const double px = c.cx + u * std::cos(kr) - v * std::sin(kr);
        const double py = c.cy + u * std::sin(kr) + v * std::cos(kr);
        const double a = std::pow(10.0, -4 + unit(rng) * 5) * c.rx / 10;
        c.wx1 = px - a;
        c.wy1 = py - a * (0.3 + unit(rng));
        c.wx2 = px + a * (0.3 + unit(rng));
        c.wy2 = py + a * (trial % 2 ? 1 : -1);
        const EllipseUnitWindow::SampleSpans sp = SpansOf(c);
        if (!sp.known)
            continue;
        ++known;
        cut += ExpectLeftOutClear(c, sp, trial) > 0;
        if (HasFailure())
            return;
    }
    // The spans are often known (not for windows round the centre or far
    // from the origin beside a small ellipse) and mostly leave samples out.
    EXPECT_GT(known, trials / 3);
    EXPECT_GT(cut, known / 2);
}

TEST(EllipseSampleSpans, EdgeCases)
{
    // Unit circle at the origin, no tilt: sample i lies at s + i * step.
    const struct {
        const char* name;
        double wx1, wy1, wx2, wy2;
        double s, step;
        bool known;
    } cases[] = {
        // The window holds the centre, or nearly touches it: no directions.
        {"holds the centre", -0.1, -0.1, 0.1, 0.1, 0, 3.6, false},
        {"a hair from the centre", 1e-5, -0.1, 0.2, 0.1, 0, 3.6, false},
        // Steps of no use: none, too wide, or a sweep of more than two turns.
        {"no step", 0.9, -0.05, 1.1, 0.05, 0, 0, false},
        {"steps of a half turn", 0.9, -0.05, 1.1, 0.05, 0, 180, false},
        {"beyond two turns", 0.9, -0.05, 1.1, 0.05, 0, 7.3, false},
        // The window at 0 degrees, the samples starting past it or running
        // across it and round again.
        {"across 0 degrees", 0.9, -0.05, 1.1, 0.05, 350, 0.2, true},
        {"ahead of the first sample", 0.9, -0.05, 1.1, 0.05, 10, 3.5, true},
        {"met again after a turn", 0.9, -0.05, 1.1, 0.05, 355, 4.32, true},
        {"a window across a half turn", -0.5, 0.2, 0.5, 1.2, 0, 3.6, true},
        {"far outside", 5, 5, 6, 6, 0, 3.6, true},
    };
    for (const auto& e : cases) {
        SCOPED_TRACE(e.name);
        const Setting c{0, 0, 1, 1, 0, e.wx1, e.wy1, e.wx2, e.wy2, e.s, e.step};
        const EllipseUnitWindow::SampleSpans sp = SpansOf(c);
        EXPECT_EQ(sp.known, e.known);
        if (sp.known)
            ExpectLeftOutClear(c, sp, 0);
    }
    // Samples running once and a quarter round meet the window at 0 degrees
    // twice: two spans, near the start and past a whole turn.
    const Setting twice{0, 0, 1, 1, 0, 0.9, -0.05, 1.1, 0.05, 355, 4.32};
    const EllipseUnitWindow::SampleSpans sp = SpansOf(twice);
    ASSERT_TRUE(sp.known);
    ASSERT_EQ(sp.count, 2);
    EXPECT_EQ(sp.span[0][0], 0);
    EXPECT_LT(sp.span[0][1], 10);
    EXPECT_LE(sp.span[1][0], 83);
    EXPECT_GE(sp.span[1][1], 86);
}

} // namespace geometry_ellipse_window_test

// The range hatch over a large boundary: single lines (kind 0) and
// brickwork (kind 4) over 10 000 boundary edges, single lines about 100 000
// times over 12 000 edges, and single lines over 2 500 equal squares stacked
// on one place, beside the bare crossing loop of the same single lines (each
// hatch line's crossing parameters against every edge, nothing sorted,
// paired or stored).
//
// The boundary is a closed outline of 10 000 edges round the middle of an
// A1 sheet, its radius rippling so that every hatch line meets it many
// times; the hatch runs at 30 degrees.
//
//   ./build-rel/bench/hatch_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include "commands/hatch/hatch_boundary.h"
#include "kernel/geometry/segments.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kEdges = 10000;
constexpr double kAngle = 30;
constexpr double kPitch = 2;      // single lines and courses, paper mm
constexpr double kJointPitch = 5; // bricks

std::vector<Rdata> Outline(int edges)
{
    std::vector<Rdata> out;
    out.reserve(size_t(edges));
    auto at = [edges](int i) {
        const double t = 2 * M_PI * i / edges;
        const double r = 250 + 20 * std::sin(37 * t);
        return Tpointdbl{420.5 + r * std::cos(t), 297 + r * std::sin(t)};
    };
    for (int i = 0; i < edges; ++i) {
        const Tpointdbl a = at(i), b = at(i + 1);
        Rdata r{};
        r.ztyp = DrSen;
        r.x1 = a.x;
        r.y1 = a.y;
        r.x2 = b.x;
        r.y2 = b.y;
        out.push_back(r);
    }
    return out;
}

const std::vector<Rdata>& Boundary()
{
    static const std::vector<Rdata> b = Outline(kEdges);
    return b;
}

// 12 000 edges hatched with about 90 000 single lines, near the most a
// hatch may make.
const std::vector<Rdata>& LargeBoundary()
{
    static const std::vector<Rdata> b = Outline(12000);
    return b;
}

void RangeHatch(benchmark::State& state, int kind, const std::vector<Rdata>& boundary = Boundary(),
                double pitch = kPitch)
{
    std::size_t lines = 0;
    for (auto _ : state) {
        THachiTenobj h;
        for (const Rdata& r : boundary)
            h.HaniAdd(r);
        h.HaniSenKei(kAngle, pitch, kJointPitch, kind);
        lines = h.FMySenData.size();
        benchmark::DoNotOptimize(h.FMySenData.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}

// 2 500 equal squares of 100 mm stacked on one place (10 000 edges, each
// a long one), hatched at 2 mm: every hatch line meets 5 000 edges at the
// same few places, as a script hatching a figure it stacked would.
const std::vector<Rdata>& StackedSquares()
{
    static const std::vector<Rdata> b = [] {
        std::vector<Rdata> out;
        const Tpointdbl c[4] = {{370, 247}, {470, 247}, {470, 347}, {370, 347}};
        for (int k = 0; k < 2500; ++k)
            for (int i = 0; i < 4; ++i) {
                Rdata r{};
                r.ztyp = DrSen;
                r.x1 = c[i].x;
                r.y1 = c[i].y;
                r.x2 = c[(i + 1) % 4].x;
                r.y2 = c[(i + 1) % 4].y;
                out.push_back(r);
            }
        return out;
    }();
    return b;
}

void BM_RangeSingleLines(benchmark::State& state) { RangeHatch(state, 0); }
void BM_RangeSingleLines_StackedSquares(benchmark::State& state)
{
    RangeHatch(state, 0, StackedSquares());
}
void BM_RangeBricks(benchmark::State& state) { RangeHatch(state, 4); }
void BM_RangeSingleLines_12000Edges(benchmark::State& state)
{
    RangeHatch(state, 0, LargeBoundary(), 0.006);
}

// The bare loop: the single lines' hatch lines at the same offsets, each
// tested against every edge with the crossing parameters alone.
void BM_BareCrossingLoop(benchmark::State& state)
{
    const std::vector<Rdata>& edges = Boundary();
    const double a = kAngle * kDegToRad;
    const double ux = std::cos(a), uy = std::sin(a);
    const double nx = -uy, ny = ux;
    const double px = edges[0].x1 - 0.01, py = edges[0].y1;
    double lo = 0, hi = 0;
    for (const Rdata& e : edges) {
        const double d = (e.x1 - px) * nx + (e.y1 - py) * ny;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    for (auto _ : state) {
        int crossings = 0;
        for (double d = lo - kPitch; d <= hi + kPitch; d += kPitch) {
            const double x1 = px + d * nx, y1 = py + d * ny;
            const double x2 = x1 + 10 * ux, y2 = y1 + 10 * uy;
            for (const Rdata& e : edges) {
                const kernel::IntersectionParams c =
                    kernel::ComputeIntersectionParams(x1, y1, x2, y2, e.x1, e.y1, e.x2, e.y2);
                crossings += std::fabs(c.d) > 1e-7 && c.u >= 0 && c.u <= 1;
            }
        }
        benchmark::DoNotOptimize(crossings);
    }
}

} // namespace

BENCHMARK(BM_RangeSingleLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeBricks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeSingleLines_12000Edges)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeSingleLines_StackedSquares)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareCrossingLoop)->Unit(benchmark::kMillisecond);

// The site area of a selected boundary, as "結果出力" works it out after the
// range selection: "自動" on a comb of 1402 corners (chained, cut into
// triangles, each triangle's base, height, texts and sign, the shared and
// outline sides taken out, the table) and "半自動" on a 30 x 30 grid of
// squares drawn with their diagonals (the 1800 triangles found in the
// network, then the same). Beside each, the baseline: chaining the same
// lines into the boundary alone (Keisan_za), for "半自動" the same lines
// copied into the boundary object.
//
//   ./build/bench/site_area_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "fitted_view.h"
#include "commands/area/boundary_corner_order.h"
#include "commands/area/site_area_object.h"
#include "model/main_settings_records.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// 350 teeth 10 wide and 30 high, 10 apart, on a strip 7000 x 10: 1402
// corners, 175 000 square millimetres.
std::vector<Rdata> Comb()
{
    std::vector<std::pair<double, double>> p{{0, 0}, {7000, 0}, {7000, 10}};
    for (int i = 349; i >= 0; --i) {
        const double l = 20.0 * i, r = l + 10;
        p.push_back({r, 10});
        p.push_back({r, 40});
        p.push_back({l, 40});
        if (i > 0)
            p.push_back({l, 10});
    }
    std::vector<Rdata> lines;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        lines.push_back(PlainLine(a.first, a.second, b.first, b.second));
    }
    return lines;
}

// 30 x 30 squares of 10 mm, each with one diagonal: 2 760 lines.
std::vector<Rdata> Grid()
{
    std::vector<Rdata> lines;
    for (int i = 0; i <= 30; ++i)
        for (int j = 0; j < 30; ++j) {
            lines.push_back(PlainLine(10.0 * j, 10.0 * i, 10.0 * (j + 1), 10.0 * i));
            lines.push_back(PlainLine(10.0 * i, 10.0 * j, 10.0 * i, 10.0 * (j + 1)));
        }
    for (int i = 0; i < 30; ++i)
        for (int j = 0; j < 30; ++j)
            lines.push_back(PlainLine(10.0 * j, 10.0 * i, 10.0 * (j + 1), 10.0 * (i + 1)));
    return lines;
}

void Settings()
{
    RFirstData22Record& r = RFirstData22;
    r = {};
    r.Sikichi_h = 5.5;
    r.susiki_zatyp = 1;
    r.Sikichi_fgo = QStringLiteral("Pt-");
    r.sencol_no = r.hyocol_no = r.enco1_no = r.str_no = 1;
    r.Sikichi_hyouziketa = 2;
    r.Sikichi_tani = 1;
    r.SMen_Ban = 1;
    r.SYa_Typ = r.SGen_Typ = 2;
}

TRRmoziretu2 Styles()
{
    TRRmoziretu2 s{};
    s[1].Haba = 30;
    s[1].takasa = 30;
    return s;
}

// What sikichi_zayou_sakusei and the table of the result output do with
// the selected lines.
void SiteArea(const std::vector<Rdata>& lines, uint8_t kind, benchmark::State& state)
{
    Tskoten_zyunbanobj b;
    for (const Rdata& l : lines)
        b.Add(l);
    if (kind >= 20)
        b.Keisan_heron();
    else
        b.Keisan_hanzi_heron();
    TSikichiMenobj o(0, 0, 100, Styles(), kind);
    for (const Rarray_heron& t : b.heron())
        o.Add(t.x1, t.y1, t.x2, t.y2, t.x3, t.y3, kind >= 20);
    int i = 0;
    for (const Rarray_za2& c : b.za())
        o.Add_gaiZa(i++, c.x, c.y);
    o.matome(0);
    o.HyoudataSaku();
    benchmark::DoNotOptimize(o.HyouData.data());
    state.counters["triangles"] = static_cast<double>(o.SikiData.size());
}

void BM_SiteArea_AutomaticComb(benchmark::State& state)
{
    Settings();
    const std::vector<Rdata> lines = Comb();
    for (auto _ : state)
        SiteArea(lines, SikichiSansyaAuto, state);
    state.SetLabel("自動, 1402 corners");
}
BENCHMARK(BM_SiteArea_AutomaticComb)->Unit(benchmark::kMillisecond);

void BM_SiteArea_CombChainOnly(benchmark::State& state)
{
    Settings();
    const std::vector<Rdata> lines = Comb();
    for (auto _ : state) {
        Tskoten_zyunbanobj b;
        for (const Rdata& l : lines)
            b.Add(l);
        b.Keisan_za(true);
        benchmark::DoNotOptimize(b.za().data());
    }
    state.SetLabel("baseline: the chaining alone");
}
BENCHMARK(BM_SiteArea_CombChainOnly)->Unit(benchmark::kMillisecond);

void BM_SiteArea_SemiAutomaticGrid(benchmark::State& state)
{
    Settings();
    const std::vector<Rdata> lines = Grid();
    for (auto _ : state)
        SiteArea(lines, SikichiSansyaDrawn, state);
    state.SetLabel("半自動, 30 x 30 squares, 2760 lines");
}
BENCHMARK(BM_SiteArea_SemiAutomaticGrid)->Unit(benchmark::kMillisecond);

void BM_SiteArea_GridCollectOnly(benchmark::State& state)
{
    const std::vector<Rdata> lines = Grid();
    for (auto _ : state) {
        Tskoten_zyunbanobj b;
        for (const Rdata& l : lines)
            b.Add(l);
        benchmark::DoNotOptimize(b.FSdata.data());
    }
    state.SetLabel("baseline: the lines collected");
}
BENCHMARK(BM_SiteArea_GridCollectOnly)->Unit(benchmark::kMillisecond);

} // namespace

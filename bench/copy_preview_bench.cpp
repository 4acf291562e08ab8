// The XOR preview of the copy data that follows the cursor: 10^5 copied
// lines on a fitted view of an A0 sheet in a 1920 x 1080 back buffer. One
// step is what a mouse move costs: the image drawn at the cursor and taken
// back again. Whole: the cursor stands still, every item is drawn; moved:
// the cursor has moved on at the first poll, so the preview gives up before
// its fourth item. Beside them raw QPainter drawing the same segments in XOR
// into a buffer of the same size, twice (drawn and taken back).
//
//   ./build-rel/bench/copy_preview_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "canvas/canvas_host.h"
#include "canvas/tcadbox.h"
#include "commands/copy/copy_preview.h"
#include "fitted_view.h"
#include "platform/input_probe.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kW = 1920;
constexpr int kH = 1080;
constexpr int kLines = 100000;

// A window that answers the polls from a script.
class ScriptedHost : public CanvasHost {
public:
    platform::ScriptedInputProbe probe;
    void invalidate(const QRegion&) override {}
    void invalidateAll() override {}
    void showHint(const QString&, const QPoint&) override {}
    void hideHint() override {}
    void setCursorShape(int) override {}
    QPoint cursorScreenPos() const override { return {}; }
    platform::InputProbe* inputProbe() override { return &probe; }
    double logicalDpiX() const override { return 96.0; }
};

struct Fixture {
    CommandRegistry registry;
    CanvasServices services;
    ScriptedHost host;
    std::unique_ptr<TcadBox> box;
    std::vector<QLine> lines; // the preview's segments, in pixels
};

Fixture& Shared()
{
    static std::unique_ptr<Fixture> f;
    if (f)
        return *f;
    f = std::make_unique<Fixture>();
    f->box = std::make_unique<TcadBox>(f->registry, f->services, &f->host, 96.0, 96.0);
    TcadBox& b = *f->box;
    FitA0(b, kW, kH);
    const double sw = b.Fpapa[0].w, sh = b.Fpapa[0].h;

    std::mt19937 rng(20250101);
    std::uniform_real_distribution<double> x(0, sw), y(0, sh), step(-20, 20);
    std::uniform_int_distribution<int> pen(1, 10);
    Tdrawinp& s = *b.MyDraw1;
    for (int i = 0; i < kLines; ++i) {
        Rdata r;
        r.ztyp = DrSen;
        r.typ = 1;
        r.col = uint8_t(pen(rng));
        r.x1 = x(rng);
        r.y1 = y(rng);
        r.x2 = r.x1 + step(rng);
        r.y2 = r.y1 + step(rng);
        s.Copydata_add(r, 200);
        // Where the preview below puts it: moved by (5, 5).
        f->lines.push_back(QLine(b.WorldToPixelX(r.x1 + 5), b.WorldToPixelY(r.y1 + 5),
                                 b.WorldToPixelX(r.x2 + 5), b.WorldToPixelY(r.y2 + 5)));
    }
    b.Dstart = {0, 0};
    return *f;
}

void BM_PreviewAndErase(benchmark::State& state, bool moved)
{
    Fixture& f = Shared();
    TcadBox& b = *f.box;
    const QPoint here(100, 100), there(101, 100);
    int32_t drawn = 0;
    for (auto _ : state) {
        if (moved)
            f.host.probe.setScript({platform::ScriptedInputProbe::State::of({}, here),
                                    platform::ScriptedInputProbe::State::of({}, there)});
        else
            f.host.probe.setCursorPos(here);
        CopyData_Sakuga(b, 0, 5, 5, 5, 5, 0, 1, 1);
        drawn = b.Sakuga_Kazu + 1;
        CopyData_Kesi(b, 0, 5, 5, 5, 5, 0, 1, 1);
        benchmark::DoNotOptimize(b.backBuffer.constBits());
    }
    state.counters["items"] = double(drawn);
}

void BM_RawQPainterXor(benchmark::State& state)
{
    Fixture& f = Shared();
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(Qt::white, 0));
    for (auto _ : state) {
        for (int twice = 0; twice < 2; ++twice)
            for (const QLine& l : f.lines)
                p.drawLine(l);
        benchmark::DoNotOptimize(img.constBits());
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_PreviewAndErase, whole, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewAndErase, cursor_moved, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawQPainterXor)->Unit(benchmark::kMillisecond);

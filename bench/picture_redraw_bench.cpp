// The full redraw of a fitted A0 view (1920 x 1080) of a drawing of 10^5
// short lines, with 40 placed pictures of 2000 x 1500 pixels spread over
// the sheet beside the same redraw without them: what placed pictures cost
// every repaint. The pictures are drawn opaque (white kept) and with white
// see-through (blended), under the figures.
//
//   cmake --build build-rel --target picture_redraw_bench
//   QT_QPA_PLATFORM=offscreen ./build-rel/bench/picture_redraw_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bench_app.h"
#include "canvas/placed_pictures.h"
#include "canvas/slots/picture_slots.h"
#include "canvas/tcadbox.h"
#include "fitted_view.h"
#include "model/picture.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int kW = 1920;
constexpr int kH = 1080;
constexpr int kLines = 100000;

struct Fixture {
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
};

// A photograph's stand-in: a colour gradient with white patches.
QImage Photo()
{
    QImage image(2000, 1500, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = ((x / 100 + y / 100) % 7 == 0) ? 0xFFFFFFFFu
                                                      : qRgb(x * 255 / 2000, y * 255 / 1500, 128);
    }
    return image;
}

Fixture& Shared()
{
    static std::unique_ptr<Fixture> f;
    if (f)
        return *f;
    EnsureBenchApp();
    f = std::make_unique<Fixture>();
    f->services.picture().Picture_Draw = canvas::Picture_Draw;
    f->box = std::make_unique<TcadBox>(f->registry, f->services, nullptr, 96.0, 96.0);
    TcadBox& b = *f->box;
    FitA0(b, kW, kH);
    const double sw = b.Fpapa[0].w, sh = b.Fpapa[0].h;
    std::mt19937 rng(20261217);
    std::uniform_real_distribution<double> x(0, sw), y(0, sh), step(-20, 20);
    std::uniform_int_distribution<int> pen(1, 10);
    Tdrawinp& s = *b.MyDraw1;
    s.FRead_Check = FilledReadCheck(LayerEditable);
    for (int i = 0; i < kLines; ++i) {
        Rdata r;
        r.ztyp = DrSen;
        r.typ = 1;
        r.col = uint8_t(pen(rng));
        r.x1 = x(rng);
        r.y1 = y(rng);
        r.x2 = r.x1 + step(rng);
        r.y2 = r.y1 + step(rng);
        s.Fdata.push_back(r);
    }
    return *f;
}

// Forty pictures in 8 columns and 5 rows over the sheet, each its own copy
// of the pixels (as forty files loaded would be).
void PlacePictures(TcadBox& b)
{
    Tdrawinp& s = *b.MyDraw1;
    const QImage photo = Photo();
    const double sw = b.Fpapa[0].w, sh = b.Fpapa[0].h;
    const double w = sw / 8, h = sh / 5;
    for (int k = 0; k < PictureSlotCount; ++k) {
        RBitMapData& p = s.MyBitMapData[size_t(k)];
        p.reset();
        p.MyBitMap = model::TransparentWhiteBitmap(photo, false);
        p.imageNo = PictureBmp;
        p.FileName = QStringLiteral("photo%1.bmp").arg(k);
        p.Hi_ritu = 2000.0 / 1500.0;
        p.x1 = (k % 8) * w;
        p.y1 = (k / 8) * h;
        p.x2 = p.x1 + w;
        p.y2 = p.y1 + h;
    }
    s.BitMap_Ban = PictureSlotCount;
}

void BM_RedrawWithoutPictures(benchmark::State& state)
{
    Fixture& f = Shared();
    f.box->MyDraw1->BitMapdata_cls();
    // Each case starts from a redraw of its own state, as a redraw in use
    // follows one: the cases take turns on one canvas.
    f.box->Drawit(true, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.box->Drawit(true, false));
}

void BM_RedrawWith40Pictures(benchmark::State& state, uint8_t tukatyp)
{
    Fixture& f = Shared();
    PlacePictures(*f.box);
    f.box->FBittukatyp = tukatyp;
    f.box->Drawit(true, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.box->Drawit(true, false));
    f.box->MyDraw1->BitMapdata_cls();
}

} // namespace

BENCHMARK(BM_RedrawWithoutPictures)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RedrawWith40Pictures, opaque, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RedrawWith40Pictures, white_see_through, 1)->Unit(benchmark::kMillisecond);

// Printing a drawing of 10^5 figures on one A4 sheet into a PDF file at 600
// dpi: 80 % lines (half of them dashed), 10 % dashed arcs and circles, 10 %
// texts, each through the sheet printer and its primitives. Beside it, raw
// QPainter drawing of the same output on the same printer in the same run:
// the lines and dashes as the same segments, the arcs as their same dash
// dots, the texts as drawText of the same strings at the same anchors and
// sizes. The raw geometry is computed once, outside the timing.
//
//   ./build-rel/bench/print_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bench_app.h"
#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "commands/print_frame/print_frame_geometry.h"
#include "platform/font_faces.h"
#include "platform/printer_unit.h"
#include "print/print_services.h"
#include "print/sheet_printers.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

struct Fixture {
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    QTemporaryDir dir;
    // The raw output in printer pixels.
    std::vector<QLine> lines;
    std::vector<QPoint> dots;
    struct Text {
        QPoint at;
        QString s;
    };
    std::vector<Text> texts;
    int textHeight = 0;
};

void SetUpPrinter(platform::TNkPrinter& p, const QString& file)
{
    p.SetPdfFile(file);
    p.SetResolution(600);
    p.SetPageSize(QPageSize(QPageSize::A4));
    p.SetMargins(QMarginsF(10, 10, 10, 10));
}

std::unique_ptr<Fixture> Make(int64_t n)
{
    EnsureBenchApp();
    auto f = std::make_unique<Fixture>();
    print::RegisterPrintPrimitives(f->services);
    f->box = std::make_unique<TcadBox>(f->registry, f->services);
    TcadBox& b = *f->box;
    platform::TNkPrinter probe;
    SetUpPrinter(probe, f->dir.filePath(QStringLiteral("probe.pdf")));
    const QSize mm10 = probe.MMPageExtent();
    print::PrintSet(b, 600, 600, mm10.width() / 10.0, mm10.height() / 10.0, 1,
                    probe.PageExtent().height());
    b.SunPo.P_kiten = 2;
    PrintWaku_Keisan(b, b.Pleft_x, b.Pleft_y, b.PRight_x, b.PRight_y);
    const double W = b.Print_width, H = b.Print_Height;

    std::mt19937 rng(20261217);
    std::uniform_real_distribution<double> x(0, W), y(0, H), step(-10, 10), rad(0.2, 0.5);
    std::uniform_int_distribution<int> pick(0, 99);
    Tdrawinp& s = *b.MyDraw1;
    const auto px = [&](double wx, double wy) { return b.Print_Zahyo(wx, wy, 0); };
    for (int64_t i = 0; i < n; ++i) {
        Rdata r;
        r.col = 1;
        const int k = pick(rng);
        if (k < 80) {
            r.ztyp = DrSen;
            r.typ = k < 40 ? 1 : 2;
            r.x1 = x(rng);
            r.y1 = y(rng);
            r.x2 = r.x1 + step(rng);
            r.y2 = r.y1 + step(rng);
            // The raw drawing: the line, or its dashes as the sheet printer cuts them.
            const QPoint a = px(r.x1, r.y1), c = px(r.x2, r.y2);
            if (r.typ == 1) {
                f->lines.emplace_back(a, c);
            } else {
                const double L = std::hypot(double(c.x() - a.x()), double(c.y() - a.y()));
                const double dash = b.Pmm_x * 0.5, gap = b.Pmm_x * 0.8;
                for (double t = 0; t < L; t += dash + gap) {
                    const double e = std::min(L, t + dash);
                    f->lines.emplace_back(QPoint(int(a.x() + (c.x() - a.x()) * t / L),
                                                 int(a.y() + (c.y() - a.y()) * t / L)),
                                          QPoint(int(a.x() + (c.x() - a.x()) * e / L),
                                                 int(a.y() + (c.y() - a.y()) * e / L)));
                }
            }
        } else if (k < 90) {
            r.ztyp = Dren;
            r.typ = 3;
            r.ex1 = x(rng);
            r.ey1 = y(rng);
            r.r = rad(rng);
            r.henpei = 1;
            r.kaisikaku = k < 85 ? 0 : 30;
            r.syurokaku = k < 85 ? 0 : 250;
            // The raw drawing: a dot every quarter pixel along the dashes.
            const double sweep = r.syurokaku > r.kaisikaku ? r.syurokaku - r.kaisikaku : 360;
            const int m = int(std::ceil(26 * b.Pmm_x * r.r * sweep / 360));
            const double len = 2 * M_PI * r.r * b.Pmm_x * sweep / 360 / m;
            double pos = 0;
            const double dash = b.Pmm_x * 4, period = b.Pmm_x * 4.8;
            for (int i2 = 0; i2 <= m; ++i2, pos += len) {
                if (std::fmod(pos, period) >= dash)
                    continue;
                const double a = (r.kaisikaku + i2 * sweep / m) * M_PI / 180;
                f->dots.push_back(px(r.ex1 + r.r * std::cos(a), r.ey1 + r.r * std::sin(a)));
            }
        } else {
            r.ztyp = DrMozi;
            r.no = 1;
            r.mx1 = x(rng);
            r.my1 = y(rng);
            r.mx2 = r.mx1 + 6;
            r.my2 = r.my1;
            s.FStrList.append(QStringLiteral("A%1").arg(i % 1000));
            r.s = int32_t(s.FStrList.size() - 1);
            f->texts.push_back({px(r.mx1, r.my1 + 2), s.FStrList.back()});
        }
        s.Fdata.push_back(r);
    }
    b.Pen_width[1] = 2; // arcs through the pen-dot form
    f->textHeight = int(b.FMyMoziRetu[1].takasa * b.Pmm_y * 0.1);
    return f;
}

Fixture& Shared()
{
    static std::unique_ptr<Fixture> f = Make(100000);
    return *f;
}

void BM_PrintSheet(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state) {
        platform::TNkPrinter p;
        SetUpPrinter(p, f.dir.filePath(QStringLiteral("sheet.pdf")));
        p.BeginDoc(QStringLiteral("bench"));
        print::PrintDrawit(*f.box, p.Canvas(), 0, {}, false);
        p.EndDoc();
    }
    state.counters["figures"] = double(f.box->MyDraw1->Fdata.size());
}

void BM_RawQPainter(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state) {
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(f.dir.filePath(QStringLiteral("raw.pdf")));
        p.setResolution(600);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        QPainter g(&p);
        g.setPen(QPen(Qt::black, 0));
        g.drawLines(f.lines.data(), int(f.lines.size()));
        g.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
        g.drawPoints(f.dots.data(), int(f.dots.size()));
        QFont font = platform::FontForFace(u"ＭＳ ゴシック");
        font.setPixelSize(std::max(1, f.textHeight));
        g.setFont(font);
        for (const Fixture::Text& t : f.texts)
            g.drawText(t.at, t.s);
        g.end();
    }
}

BENCHMARK(BM_PrintSheet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawQPainter)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

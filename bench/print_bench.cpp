// Printing a drawing of 10^5 figures on one A4 sheet into a PDF file at 600
// dpi: 80 % lines (half of them dashed), 10 % dashed arcs and circles, 10 %
// texts, each through the sheet printer and its primitives. Beside it, raw
// QPainter drawing of the same output on the same printer in the same run:
// the lines and dashes as the same segments, the arcs as the pen dots of
// their dash samples (how they were printed before they went as curves),
// the texts as drawText of the same strings at the same anchors and sizes. The raw geometry is computed once, outside the timing.
//
// A sheet of 4 000 circles among 20 000 lines prints with the circles
// dashed and solid in one run (`PrintCircleSheet/dashed`, `/solid`).
//
// A drawing another program wrote (RYCAD_BENCH_PRINT_FILE, a DXF file) is
// printed too, whole on a sheet of its own paper size, beside its full
// redraw fitted to a 1920 x 1080 buffer and the memory the opened drawing
// keeps, all in the same run (`PrintOther/<file>`): the print reads as a
// ratio of the redraw, its peak resident memory as a ratio of the drawing's.
// The print panel's picture output ("ｸﾘｯﾌﾟ出力") of the same sheet onto the
// clipboard is measured the same way (`PictureOther/<file>`), beside the
// one step that did it before, for comparison (`PictureWholeStepOther`).
// RYCAD_BENCH_KEEP_PDF names a file the print of the other drawing is
// copied to, for reading its page's content afterwards.
//
//   ./build-rel/bench/print_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//   RYCAD_BENCH_PRINT_FILE=/dev/shm/r2018_partner.dxf ./build-rel/bench/print_bench --benchmark_filter=Other

#include "bench_app.h"
#include "fitted_view.h"
#include "printable_frame.h"
#include "open_peak_memory.h"
#include "exchange/dxf/dxf_reader.h"
#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "commands/print_frame/print_frame_geometry.h"
#include "platform/clipboard.h"
#include "platform/font_faces.h"
#include "platform/svg_picture.h"
#include "platform/printer_unit.h"
#include "print/picture_job.h"
#include "print/print_jobs.h"
#include "print/print_services.h"
#include "print/sheet_printers.h"

#include <QBuffer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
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

void SetUpPrinter(platform::TNkPrinter& p, const QString& file) { SetUpA4Printer(p, file); }

// The printer on the paper of the drawing's sheet, across when it is wider.
void SetUpSheetPrinter(platform::TNkPrinter& p, const Rpapa& sheet, const QString& file)
{
    SetUpPrinter(p, file);
    p.SetPageSize(QPageSize(QSizeF(std::min(sheet.w, sheet.h), std::max(sheet.w, sheet.h)),
                            QPageSize::Millimeter));
    p.SetLandscape(sheet.w > sheet.h);
}

// An empty drawing whose print frame is the printable area, at 1/1, of the
// printer `setUp` makes.
std::unique_ptr<Fixture> Framed(void (*setUp)(platform::TNkPrinter&, const QString&))
{
    EnsureBenchApp();
    auto f = std::make_unique<Fixture>();
    print::RegisterPrintPrimitives(f->services);
    f->box = std::make_unique<TcadBox>(f->registry, f->services);
    FrameThePrintableArea(*f->box, setUp, f->dir.filePath(QStringLiteral("probe.pdf")));
    return f;
}

std::unique_ptr<Fixture> Make(int64_t n)
{
    auto f = Framed(SetUpPrinter);
    TcadBox& b = *f->box;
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

// A steel detail's sheet: A1 at 1/1, landscape, 20 000 lines and 4 000
// circles of 3 to 25 mm across, the circles dashed as hidden bolt holes
// (line type 2, one-pixel pen) or solid; the same figures either way, each
// printed in the same run, so the dashed sheet reads as a ratio of the
// solid one in time and in the PDF's size.
void SetUpA1(platform::TNkPrinter& p, const QString& file)
{
    SetUpPrinter(p, file);
    p.SetPageSize(QPageSize(QPageSize::A1));
    p.SetLandscape(true);
}

std::unique_ptr<Fixture> MakeCircleSheet(bool dashed)
{
    auto f = Framed(SetUpA1);
    TcadBox& b = *f->box;
    const double W = b.Print_width, H = b.Print_Height;
    std::mt19937 rng(20270101);
    std::uniform_real_distribution<double> x(15, W - 15), y(15, H - 15), step(-40, 40),
        across(3, 25);
    Tdrawinp& s = *b.MyDraw1;
    for (int i = 0; i < 24000; ++i) {
        Rdata r;
        r.col = 1;
        if (i % 6 == 0) {
            r.ztyp = Dren;
            r.typ = dashed ? 2 : 1;
            r.ex1 = x(rng);
            r.ey1 = y(rng);
            r.r = across(rng) / 2;
            r.henpei = 1;
        } else {
            r.ztyp = DrSen;
            r.typ = 1;
            r.x1 = x(rng);
            r.y1 = y(rng);
            r.x2 = r.x1 + step(rng);
            r.y2 = r.y1 + step(rng);
        }
        s.Fdata.push_back(r);
    }
    return f;
}

void BM_PrintCircleSheet(benchmark::State& state, bool dashed)
{
    static std::unique_ptr<Fixture> sheets[2];
    std::unique_ptr<Fixture>& f = sheets[dashed ? 1 : 0];
    if (!f)
        f = MakeCircleSheet(dashed);
    const QString file = f->dir.filePath(QStringLiteral("sheet.pdf"));
    for (auto _ : state) {
        platform::TNkPrinter p;
        SetUpA1(p, file);
        p.BeginDoc(QStringLiteral("bench"));
        print::PrintDrawit(*f->box, p.Canvas(), 0, {}, false);
        p.EndDoc();
    }
    state.counters["pdf_MB"] = double(QFileInfo(file).size()) / 1e6;
}

BENCHMARK_CAPTURE(BM_PrintCircleSheet, dashed, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_PrintCircleSheet, solid, false)->Unit(benchmark::kMillisecond)->Iterations(1);

// The other program's drawing, opened once; the memory it keeps is the
// resident size the open left, what the allocator still holds given back.
struct OtherDrawing {
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    QTemporaryDir dir;
    double keptBytes = 0;
    double redrawMs = 0; // the least of the redraws timed
};

std::unique_ptr<OtherDrawing> OpenOther(const QString& path)
{
    EnsureBenchApp();
    auto d = std::make_unique<OtherDrawing>();
    print::RegisterPrintPrimitives(d->services);
    malloc_trim(0);
    const long long before = StatusBytes("VmRSS");
    d->box = std::make_unique<TcadBox>(d->registry, d->services, nullptr, 96.0, 96.0);
    TcadBox& b = *d->box;
    b.FPapa_No = 2;
    TDXFin1 reader(b.FMyMoziRetu);
    if (!reader.Datain(path, b, 2) || b.MyDraw1->Fdata.size() == 0)
        return nullptr;
    malloc_trim(0);
    d->keptBytes = double(StatusBytes("VmRSS") - before);

    // The redraw of the whole sheet, as the open leaves it, on a canvas that
    // has drawn before.
    FitSheet(b, 1920, 1080, b.FPapa_No);
    b.FDi2D_han = false;
    b.Drawit(true, false);
    d->redrawMs = 1e300;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        b.Drawit(true, false);
        d->redrawMs = std::min(d->redrawMs, double(t.nsecsElapsed()) / 1e6);
    }

    // The frame: the sheet's paper at 1/1, landscape, about its centre.
    const Rpapa& sheet = b.Fpapa[b.FPapa_No];
    platform::TNkPrinter probe;
    SetUpSheetPrinter(probe, sheet, d->dir.filePath(QStringLiteral("probe.pdf")));
    const QSize mm10 = probe.MMPageExtent();
    print::PrintSet(b, 600, 600, mm10.width() / 10.0, mm10.height() / 10.0, 1,
                    probe.PageExtent().height());
    b.SunPo.P_kiten = 4;
    b.SunPo.pri_kakudo = 0;
    b.Fprint_htyp = 0;
    b.Pleft_x = b.PRight_x = sheet.w / 2;
    b.Pleft_y = b.PRight_y = sheet.h / 2;
    PrintWaku_Keisan(b, b.Pleft_x, b.Pleft_y, b.PRight_x, b.PRight_y);
    return d;
}

// The other drawing, opened once for all its cases.
OtherDrawing* OpenedOther(benchmark::State& state, const QString& path)
{
    static std::unique_ptr<OtherDrawing> opened;
    if (!opened)
        opened = OpenOther(path);
    if (!opened)
        state.SkipWithError("the file was not read");
    return opened.get();
}

// Runs `work` once per iteration; its peak resident memory over the
// memory before it.
template <class Work>
double PeakOver(benchmark::State& state, Work&& work)
{
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long long before = PeakBaseline(state);
        if (before < 0)
            break;
        state.ResumeTiming();
        work();
        state.PauseTiming();
        peak = std::max(peak, double(StatusBytes("VmHWM") - before));
        state.ResumeTiming();
    }
    return peak;
}

void BM_PrintOther(benchmark::State& state, const QString& path)
{
    OtherDrawing* opened = OpenedOther(state, path);
    if (!opened)
        return;
    OtherDrawing& d = *opened;
    TcadBox& b = *d.box;
    const Rpapa& sheet = b.Fpapa[b.FPapa_No];
    const double peak = PeakOver(state, [&] {
        platform::TNkPrinter p;
        SetUpSheetPrinter(p, sheet, d.dir.filePath(QStringLiteral("other.pdf")));
        p.BeginDoc(QStringLiteral("bench"));
        print::PrintDrawit(b, p.Canvas(), 0, {}, false);
        p.EndDoc();
    });
    state.counters["figures"] = double(b.MyDraw1->Fdata.size());
    state.counters["redraw_ms"] = d.redrawMs;
    state.counters["drawing_MB"] = d.keptBytes / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["peak_over_drawing"] = d.keptBytes > 0 ? peak / d.keptBytes : 0;
    state.counters["pdf_MB"] = double(QFileInfo(d.dir.filePath(QStringLiteral("other.pdf"))).size()) / 1e6;
    // To read the page's content afterwards (see bench/README.md).
    if (const char* keep = std::getenv("RYCAD_BENCH_KEEP_PDF"))
        QFile::copy(d.dir.filePath(QStringLiteral("other.pdf")), QString::fromLocal8Bit(keep));
}

// A progress window nobody looks at.
struct UnseenProgress : print::PrintProgress {
    void Show() override {}
    void Close() override {}
    void SetLabel(const QString&) override {}
    void SetMaximum(int) override {}
    void SetPosition(int) override {}
    void SetPart(double) override {}
    void ClearCancel() override {}
    bool CancelRequested() const override { return false; }
};

// The picture output's work on the other drawing, its time, peak memory and
// the size of its SVG; `out` makes the picture and gives the SVG's bytes.
template <class Out>
void MeasurePictureOther(benchmark::State& state, const QString& path, Out&& out)
{
    OtherDrawing* opened = OpenedOther(state, path);
    if (!opened)
        return;
    OtherDrawing& d = *opened;
    platform::TNkPrinter p;
    SetUpSheetPrinter(p, d.box->Fpapa[d.box->FPapa_No], d.dir.filePath(QStringLiteral("p.pdf")));
    double svgBytes = 0;
    const double peak =
        PeakOver(state, [&] { svgBytes = double(out(*d.box, p.PaperExtent(), p.DPI().x())); });
    state.counters["redraw_ms"] = d.redrawMs;
    state.counters["drawing_MB"] = d.keptBytes / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["peak_over_drawing"] = d.keptBytes > 0 ? peak / d.keptBytes : 0;
    state.counters["svg_MB"] = svgBytes / 1e6;
}

// As the print panel does it: the sheet as its metafile in slices from the
// event loop onto the SVG and its 96 dpi image at once, strokes of one pen
// as one path, then both onto a clipboard (one in memory).
void BM_PictureOther(benchmark::State& state, const QString& path)
{
    MeasurePictureOther(state, path, [](TcadBox& b, QSize paper, int dpi) {
        platform::MemoryClipboardBackend memory;
        platform::Clipboard clip(memory);
        {
            platform::SvgPicture picture(paper, dpi, 96);
            {
                platform::GdiCanvas g(&picture);
                g.SetStrokeRunsEnabled(true);
                UnseenProgress progress;
                print::PictureJob job(b, g, progress, 0, false);
                QEventLoop loop;
                QObject::connect(&job, &print::PictureJob::Finished, &loop, &QEventLoop::quit);
                job.Start();
                loop.exec();
            }
            clip.SetPicture(picture.Svg(), picture.Image());
        }
        return memory.contents()->data(QStringLiteral("image/svg+xml")).size();
    });
}

// The code before, for comparison: the sheet as its metafile in one step,
// each stroke an element of its own, and the SVG read back for the image.
void BM_PictureWholeStepOther(benchmark::State& state, const QString& path)
{
    MeasurePictureOther(state, path, [](TcadBox& b, QSize paper, int dpi) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        {
            QSvgGenerator svg;
            svg.setOutputDevice(&out);
            svg.setResolution(dpi);
            svg.setSize(paper);
            svg.setViewBox(QRect(QPoint(0, 0), paper));
            platform::GdiCanvas g(&svg);
            b.DrawitMeta2(g, 0, false);
        }
        const double k = 96.0 / dpi;
        QImage image(std::max(1, int(std::lround(paper.width() * k))),
                     std::max(1, int(std::lround(paper.height() * k))),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QSvgRenderer renderer(out.data());
        QPainter g(&image);
        renderer.render(&g);
        benchmark::DoNotOptimize(image.bits());
        return out.data().size();
    });
}

const bool kOtherFile = [] {
    const char* file = std::getenv("RYCAD_BENCH_PRINT_FILE");
    if (file == nullptr || *file == 0)
        return false;
    const QString path = QString::fromLocal8Bit(file);
    const std::string name = QFileInfo(path).completeBaseName().toStdString();
    benchmark::RegisterBenchmark(("BM_PrintOther/" + name).c_str(),
                                 [path](benchmark::State& s) { BM_PrintOther(s, path); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    for (const auto& [prefix, run] :
         {std::pair{"BM_PictureOther/", &BM_PictureOther},
          std::pair{"BM_PictureWholeStepOther/", &BM_PictureWholeStepOther}})
        benchmark::RegisterBenchmark((prefix + name).c_str(),
                                     [path, run = run](benchmark::State& s) { run(s, path); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    return true;
}();

BENCHMARK(BM_PrintSheet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawQPainter)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// The full redraw of a fitted view of a large drawing into a 1920 x 1080
// back buffer, on the Direct2D and the GDI back end, beside raw QPainter
// drawing of the same segments (the lines as they are, each curve as the
// polyline the redraw divides it into, each point as its ring where the
// redraw draws rings) of the figures the view culling lists, into a buffer
// of the same size in the same run, each in its pen's colour: the redraw
// reads as a ratio of it. The texts: a redraw of 2 x 10^4 of them (unturned,
// at 30 degrees, at random angles) beside raw QPainter::drawText of the
// strings of the listed texts at the same anchors, sizes and angles, and the
// same redraws with the canvas's text cache off. Two drawings of 10^6 lines
// too short to show one by one at this zoom: lines scattered at random, which
// the culling leaves out, and the same count as small rings of 31 pieces end
// to end, as a curve saved as lines reads back, which it lists whole.
//
//   ./build-rel/bench/redraw_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bench_app.h"
#include "canvas/redraw/redraw.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_services.h"
#include "fitted_view.h"
#include "platform/font_faces.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kW = 1920;
constexpr int kH = 1080;

struct Fixture {
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    // The raw drawing's geometry, in pixels, each with its pen colour.
    std::vector<std::pair<QLine, QRgb>> lines;
    std::vector<std::pair<QPolygon, QRgb>> curves;
    std::vector<std::pair<QRect, QRgb>> points;
};

// The drawings: the random plan of fitted_view.h, or lines each well under
// the 0.8 mm the culling leaves out at zoom 0.42 (0.85 mm long at most):
// scattered one by one, or in rings of radius 3 mm cut into 31 pieces of
// 0.61 mm, each piece starting where the one before it in the list ends.
enum class Plan { Mixed, TinyLines, TinyRings };

void AddTinyLines(Tdrawinp& s, int64_t n, double sw, double sh, bool rings)
{
    std::mt19937 rng(20250301);
    std::uniform_real_distribution<double> x(0, sw), y(0, sh), step(-0.6, 0.6);
    std::uniform_int_distribution<int> pen(1, 10);
    s.Fdata.reserve(size_t(n));
    constexpr int kPieces = 31;
    constexpr double kRadius = 3;
    double cx = 0, cy = 0;
    uint8_t col = 1;
    for (int64_t i = 0; i < n; ++i) {
        Rdata r = PlainLine(0, 0, 0, 0);
        if (!rings) {
            r.col = uint8_t(pen(rng));
            r.x1 = x(rng);
            r.y1 = y(rng);
            r.x2 = r.x1 + step(rng);
            r.y2 = r.y1 + step(rng);
        } else {
            const int k = int(i % kPieces);
            if (k == 0) {
                cx = x(rng);
                cy = y(rng);
                col = uint8_t(pen(rng));
            }
            const double a1 = 2 * M_PI * k / kPieces, a2 = 2 * M_PI * (k + 1) / kPieces;
            r.col = col;
            r.x1 = cx + kRadius * std::cos(a1);
            r.y1 = cy + kRadius * std::sin(a1);
            r.x2 = cx + kRadius * std::cos(a2);
            r.y2 = cy + kRadius * std::sin(a2);
            if (k > 0) {
                r.x1 = s.Fdata.back().x2;
                r.y1 = s.Fdata.back().y2;
            }
        }
        s.Fdata.push_back(r);
        s.Kazu_purasu(r.glp, r.lay, KazuSen);
    }
}

std::unique_ptr<Fixture> Make(Plan plan, int64_t n)
{
    auto f = std::make_unique<Fixture>();
    f->box = std::make_unique<TcadBox>(f->registry, f->services, nullptr, 96.0, 96.0);
    TcadBox& b = *f->box;
    FitA0(b, kW, kH);
    const double sw = b.Fpapa[0].w, sh = b.Fpapa[0].h;

    Tdrawinp& s = *b.MyDraw1;
    if (plan == Plan::Mixed) {
        RandomFigures o;
        o.w = sw;
        o.h = sh;
        o.seed = 20241216;
        o.randomArcs = true;
        AddRandomFigures(s, n, o);
    } else {
        AddTinyLines(s, n, sw, sh, plan == Plan::TinyRings);
    }

    // The raw drawing: the figures the redraw draws, as pixels. Those are
    // the figures the view culling lists (every layer here is editable), and
    // the points only at a zoom where the redraw draws their rings.
    s.sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
    const bool rings = b.FDothyouzi || b.Fbairitu > 0.6;
    for (const Rsakuga& e : s.FSakugaData) {
        const Rdata& r = s.Fdata[size_t(e.DataBan)];
        if (r.ztyp == DrTen && !rings)
            continue;
        const QRgb colour = platform::TColorToRgb(b.Pen_color[r.col]);
        if (r.ztyp == DrSen) {
            f->lines.push_back({QLine(b.WorldToPixelX(r.x1), b.WorldToPixelY(r.y1),
                                      b.WorldToPixelX(r.x2), b.WorldToPixelY(r.y2)),
                                colour});
        } else if (r.ztyp == Dren) {
            const canvas::redraw::ArcPlan2d p = canvas::redraw::PlanArc2d(b, r);
            if (!p.draw)
                continue;
            const int m = p.tryCircle && p.whole ? 0 : p.n;
            if (m == 0) {
                f->points.push_back(
                    {QRect(QPoint(b.WorldToPixelX(r.ex1 - r.r), b.WorldToPixelY(r.ey1 + r.r)),
                           QPoint(b.WorldToPixelX(r.ex1 + r.r), b.WorldToPixelY(r.ey1 - r.r))),
                     colour});
                continue;
            }
            QPolygon poly(m + 1);
            for (int i = 0; i <= m; ++i) {
                const double t = (p.whole ? i * 360.0 / m : p.F + i * p.A / m) * kDegToRad;
                poly[i] = QPoint(b.WorldToPixelX(r.ex1 + r.r * std::cos(t)),
                                 b.WorldToPixelY(r.ey1 + r.r * std::sin(t)));
            }
            f->curves.push_back({poly, colour});
        } else {
            const double rho = 0.6 / b.Fbairitu;
            f->points.push_back(
                {QRect(QPoint(b.WorldToPixelX(r.tx1 - rho), b.WorldToPixelY(r.ty1 + rho)),
                       QPoint(b.WorldToPixelX(r.tx1 + rho), b.WorldToPixelY(r.ty1 - rho))),
                 colour});
        }
    }
    return f;
}

// Each drawing is made once and kept: repetitions of the two sizes taken in
// turn (randomly interleaved) would otherwise each start on a canvas made
// afresh, its buffers and caches cold, where the one before found them warm.
Fixture& Shared(int64_t n, Plan plan = Plan::Mixed)
{
    static std::map<std::pair<Plan, int64_t>, std::unique_ptr<Fixture>> made;
    auto& f = made[{plan, n}];
    if (!f)
        f = Make(plan, n);
    return *f;
}

void BM_Redraw(benchmark::State& state, bool direct2d, Plan plan = Plan::Mixed)
{
    Fixture& f = Shared(state.range(0), plan);
    f.box->FDi2D_han = direct2d;
    f.box->FDi2Dsai_han = false;
    // Timed as a redraw in use is: on a canvas that has drawn before.
    f.box->Drawit(true, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.box->Drawit(true, false));
    state.counters["listed"] = double(f.box->MyDraw1->FSakugaData.size());
}

void RawQPainterOf(benchmark::State& state, Plan plan)
{
    Fixture& f = Shared(state.range(0), plan);
    QImage img(kW, kH, QImage::Format_RGB32);
    // Its pages in place before the timing, as the back buffer's are.
    img.fill(Qt::black);
    QPainter p(&img);
    for (auto _ : state) {
        p.fillRect(QRect(0, 0, kW, kH), Qt::black);
        p.setBrush(Qt::NoBrush);
        // One pen per colour change, as any drawing of coloured figures.
        QRgb pen = 0;
        auto use = [&](QRgb c) {
            if (c != pen) {
                p.setPen(QPen(QColor::fromRgb(c), 0));
                pen = c;
            }
        };
        for (const auto& [l, c] : f.lines) {
            use(c);
            p.drawLine(l);
        }
        for (const auto& [poly, c] : f.curves) {
            use(c);
            p.drawPolyline(poly);
        }
        for (const auto& [r, c] : f.points) {
            use(c);
            p.drawEllipse(r);
        }
        benchmark::DoNotOptimize(img.constBits());
    }
}

void BM_RawQPainter(benchmark::State& state) { RawQPainterOf(state, Plan::Mixed); }
void BM_RawQPainterTiny(benchmark::State& state, Plan plan) { RawQPainterOf(state, plan); }

constexpr int kTexts = 20000;

enum Angles { Unturned, Thirty, Random };

struct RawText {
    QPointF at; // top-left of the first cell, pixels
    double angle;
    QString text;
};

struct TextFixture {
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    std::vector<RawText> raw;
    QFont font;
};

const char16_t* const kStrings[] = {u"通り芯 X1", u"W=1200", u"RC梁 G1 400×700", u"3,600",
                                    u"ABC-12", u"基礎 F1", u"鉄骨 H-300×150", u"階段"};

std::unique_ptr<TextFixture> MakeTexts(Angles angles)
{
    EnsureBenchApp();
    auto f = std::make_unique<TextFixture>();
    canvas::InstallTextServices(f->services);
    f->box = std::make_unique<TcadBox>(f->registry, f->services, nullptr, 96.0, 96.0);
    TcadBox& b = *f->box;
    FitA0(b, kW, kH);
    const double sw = b.Fpapa[0].w, sh = b.Fpapa[0].h;
    Rmoziretu2& style = b.FMyMoziRetu[5];
    style.Haba = 80; // 8 mm: letters of about 6 x 12 pixels at this zoom
    style.takasa = 80;
    style.Pitch = 5;
    const double d = style.takasa * 0.1;
    const int h = int(std::trunc(style.takasa * b.mm * 0.1 * b.Fbairitu));
    f->font = platform::FontForFace(style.fontname);
    f->font.setPixelSize(h);

    std::mt19937 rng(20241217);
    std::uniform_real_distribution<double> x(0, sw), y(0, sh), ang(0, 360);
    std::uniform_int_distribution<int> pick(0, int(std::size(kStrings)) - 1);
    Tdrawinp& s = *b.MyDraw1;
    for (int i = 0; i < kTexts; ++i) {
        const QString text = QString::fromUtf16(kStrings[pick(rng)]);
        const double a = angles == Unturned ? 0 : angles == Thirty ? 30 : ang(rng);
        Rdata r{};
        r.ztyp = DrMozi;
        r.mx1 = x(rng);
        r.my1 = y(rng);
        const double len = text.size() * 8.5;
        r.mx2 = r.mx1 + len * std::cos(a * kDegToRad);
        r.my2 = r.my1 + len * std::sin(a * kDegToRad);
        r.kakudo = a;
        r.no = 5;
        r.s = int32_t(s.FStrList.size());
        s.FStrList << text;
        s.Fdata.push_back(r);
        const double ax = r.mx1 - d * std::sin(a * kDegToRad), ay = r.my1 + d * std::cos(a * kDegToRad);
        f->raw.push_back({QPointF(b.WorldToPixelX(ax), b.WorldToPixelY(ay)), a, text});
    }
    for (auto& row : s.FRead_Check)
        row.fill(2);
    // The raw drawing writes only the strings the redraw writes: those of
    // the texts the view culling lists.
    s.sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
    std::vector<RawText> listed;
    listed.reserve(s.FSakugaData.size());
    for (const Rsakuga& e : s.FSakugaData)
        listed.push_back(f->raw[size_t(e.DataBan)]);
    f->raw = std::move(listed);
    return f;
}

// Kept as the drawings above are.
TextFixture& SharedTexts(Angles angles)
{
    static std::map<Angles, std::unique_ptr<TextFixture>> made;
    auto& f = made[angles];
    if (!f)
        f = MakeTexts(angles);
    return *f;
}

// `cached`: the canvas keeps fonts, metrics and shaped characters between
// redraws, as it does in use; off, each character is measured and shaped
// anew, for the figure the cache is measured against.
void BM_TextRedraw(benchmark::State& state, Angles angles, bool direct2d, bool cached = true)
{
    TextFixture& f = SharedTexts(angles);
    f.box->FDi2D_han = direct2d;
    f.box->FDi2Dsai_han = false;
    f.box->FCanvas.SetTextCacheEnabled(cached);
    // The cache filled, as by the redraws before in use (a case run with it
    // off emptied it).
    f.box->Drawit(true, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.box->Drawit(true, false));
    f.box->FCanvas.SetTextCacheEnabled(true);
    state.counters["listed"] = double(f.box->MyDraw1->FSakugaData.size());
}

void BM_RawDrawText(benchmark::State& state, Angles angles)
{
    TextFixture& f = SharedTexts(angles);
    QImage img(kW, kH, QImage::Format_RGB32);
    QPainter p(&img);
    p.setFont(f.font);
    const QFontMetrics fm(f.font);
    auto draw = [&] {
        p.fillRect(QRect(0, 0, kW, kH), Qt::black);
        p.setPen(QColor::fromRgb(platform::TColorToRgb(f.box->FMyMoziRetu[5].col)));
        for (const RawText& t : f.raw) {
            p.save();
            p.translate(t.at);
            p.rotate(-t.angle);
            p.drawText(QPointF(0, fm.ascent()), t.text);
            p.restore();
        }
    };
    // The image's pages and the painter's glyphs in place before the timing,
    // as the redraw's buffer and cache are.
    draw();
    for (auto _ : state) {
        draw();
        benchmark::DoNotOptimize(img.constBits());
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Redraw, direct2d, true)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Redraw, gdi, false)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawQPainter)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Redraw, gdi_tiny_lines, false, Plan::TinyLines)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Redraw, direct2d_tiny_lines, true, Plan::TinyLines)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RawQPainterTiny, lines, Plan::TinyLines)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Redraw, gdi_tiny_rings, false, Plan::TinyRings)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Redraw, direct2d_tiny_rings, true, Plan::TinyRings)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RawQPainterTiny, rings, Plan::TinyRings)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextRedraw, gdi_unturned, Unturned, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextRedraw, direct2d_unturned, Unturned, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RawDrawText, unturned, Unturned)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextRedraw, gdi_unturned_no_cache, Unturned, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextRedraw, direct2d_unturned_no_cache, Unturned, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextRedraw, gdi_30deg, Thirty, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextRedraw, direct2d_30deg, Thirty, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RawDrawText, thirty, Thirty)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextRedraw, gdi_30deg_no_cache, Thirty, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextRedraw, direct2d_30deg_no_cache, Thirty, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextRedraw, gdi_random, Random, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextRedraw, direct2d_random, Random, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RawDrawText, random, Random)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextRedraw, gdi_random_no_cache, Random, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextRedraw, direct2d_random_no_cache, Random, true, false)->Unit(benchmark::kMillisecond);

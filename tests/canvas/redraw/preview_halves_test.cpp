// A member preview parted between two cores must leave the pixels, the pen
// and the brush of the one-core drawing record by record: random previews of
// the records a preview can part (lines, ticks, circles, arcs, ellipses and
// text frames of every size, drawn in the pen's own colour, many on or near the
// line between the sides, some far past the view) are drawn both ways over
// the same noise at several zooms, and wiped again. A preview that depends on
// the order of its records is not parted, and a canvas the two cores cannot
// share draws it in one pass, with the same pixels.

#include "canvas/redraw/figure_arrays.h"
#include "canvas/redraw/preview_halves.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_services.h"
#include "support/preview_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace preview_halves_test {

namespace {

using canvas::ArrayVariant;
using canvas::PreviewHalves;

constexpr int kW = PreviewCanvas::kW;
constexpr int kH = PreviewCanvas::kH;

// The canvas with the pen a member preview is drawn with.
struct Canvas : PreviewCanvas {
    Canvas(double fb, uint32_t noiseSeed) : PreviewCanvas(fb, noiseSeed)
    {
        box.Pen_color[2] = 0x40C0FF;
        platform::GdiCanvas& g = box.FCanvas;
        g.Pen.Mode = platform::pmXor;
        g.Pen.Color = box.XorPenColor(box.Pen_color[2]);
    }
};

// Random records a preview can part, around a view of kW x kH pixels at zoom
// fb: most near the view, a share straddling its middle column and row, some
// far past it. `huge`: circles as large as the view, so most records reach
// both sides.
std::vector<Rdata> RandomRecords(std::mt19937& rng, double fb, int count, bool huge = false)
{
    const double w = kW / fb, h = kH / fb;
    const double midX = -3.25 + w / 2, midY = -2.5 + h / 2;
    std::uniform_real_distribution<double> ux(-0.3 * w, 1.3 * w), uy(-0.3 * h, 1.3 * h);
    std::uniform_real_distribution<double> unit(0, 1);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    static constexpr uint8_t kTypes[] = {0, 1, 1, 10, 20};
    static constexpr double kAngles[] = {0, 0, 90, 180, 270, 30, -45};
    std::vector<Rdata> out;
    for (int i = 0; i < count; ++i) {
        const int kind = pick(9);
        double x = ux(rng), y = uy(rng);
        if (pick(4) == 0)
            x = midX + (unit(rng) - 0.5) * 12 / fb; // about the middle column
        if (pick(4) == 0)
            y = midY + (unit(rng) - 0.5) * 12 / fb; // and row
        Rdata r{};
        if (kind <= 3) {
            // Lines: long ones, ticks of a few pixels, ones too short to show.
            const double len = kind == 0 ? unit(rng) * w : (unit(rng) * 6 + (kind == 3 ? -5.5 : 0)) / fb;
            const double a = unit(rng) * 6.3;
            r = LineRdata(x, y, x + len * std::cos(a), y + len * std::sin(a));
            if (kind == 0 && pick(8) == 0)
                r.x1 = -1e6; // far off the view
        } else if (kind <= 5) {
            // Circles, arcs and ellipses.
            r.ztyp = Dren;
            r.ex1 = x;
            r.ey1 = y;
            r.r = huge ? (0.4 + unit(rng)) * w : kind == 4 ? (0.2 + unit(rng) * 12) / fb : unit(rng) * w;
            r.henpei = 1;
            if (pick(3) == 0) {
                r.kaisikaku = unit(rng) * 360;
                r.syurokaku = unit(rng) * 360;
            }
            if (pick(3) == 0)
                r.henpei = 0.3 + unit(rng);
            if (pick(4) == 0)
                r.katamuki = unit(rng) * 360;
        } else {
            // Text frames.
            r.ztyp = DrMozi;
            r.mx1 = x;
            r.my1 = y;
            const double a = kAngles[pick(int(std::size(kAngles)))];
            const double len = (unit(rng) * 30 + 0.5) / fb;
            r.mx2 = r.mx1 + len * std::cos(a * 3.14159265358979 / 180);
            r.my2 = r.my1 + len * std::sin(a * 3.14159265358979 / 180);
            r.kakudo = a;
            r.no = uint8_t(pick(12));
            r.y_t = pick(3) == 0 ? 32 : 0;
        }
        r.typ = kTypes[pick(int(std::size(kTypes)))];
        // A text frame draws in the pen as it stands, and so does a curve
        // of no type of its own: their colours count for nothing.
        r.col = r.ztyp == DrMozi || (r.ztyp == Dren && r.typ == 0) ? uint8_t(pick(10)) : 0;
        out.push_back(r);
    }
    return out;
}

void ExpectSameCanvas(const Canvas& a, const Canvas& b)
{
    EXPECT_EQ(a.box.backBuffer, b.box.backBuffer);
    EXPECT_EQ(a.box.FCanvas.Pen, b.box.FCanvas.Pen);
    EXPECT_EQ(a.box.FCanvas.Brush.Style, b.box.FCanvas.Brush.Style);
}

} // namespace

TEST(PreviewHalves, RandomPreviewsPartedLeaveThePixelsOfTheRecordByRecordDrawing)
{
    uint32_t seed = 1;
    for (double fb : {0.5, 1.0, 2.75, 12.0}) {
        for (bool huge : {false, true}) {
            SCOPED_TRACE(testing::Message() << "zoom " << fb << " huge " << huge << " seed " << seed);
            std::mt19937 rng(seed);
            const std::vector<Rdata> recs = RandomRecords(rng, fb, 600, huge);
            Canvas perRecord(fb, seed), parted(fb, seed);
            const QImage noise = parted.box.backBuffer.copy();
            PreviewHalves halves;
            canvas::PartPreview(parted.box, recs, 1, halves);
            ASSERT_TRUE(halves.parted);
            ASSERT_TRUE(canvas::HalvesFit(parted.box, recs, 1, halves));
            EXPECT_GT(halves.records[0], 0u);
            EXPECT_GT(halves.records[1], 0u);
            EXPECT_GT(halves.records[2], 0u) << "some records reach both sides";
            EXPECT_EQ(halves.records[0] + halves.records[1] + halves.records[2], recs.size());
            if (huge) {
                EXPECT_GT(halves.records[2], recs.size() / 3) << "most circles straddle";
            }
            canvas::PaintFigureArrayPerRecord(perRecord.box, recs, 1, 0, ArrayVariant::Member);
            canvas::PaintPreviewHalves(parted.box, recs, 1, halves);
            ExpectSameCanvas(perRecord, parted);
            ASSERT_NE(parted.box.backBuffer, noise) << "something was drawn";
            // Drawn again it is gone.
            canvas::PaintPreviewHalves(parted.box, recs, 1, halves);
            EXPECT_EQ(parted.box.backBuffer, noise);
            ++seed;
        }
    }
}

TEST(PreviewHalves, TheSidesNeverShareAPixelAndAreTheHalvesOfTheRecords)
{
    // Each side drawn alone on a black surface: the pixels one side writes
    // lie wholly before the line, the other's wholly at or after it; and the
    // line halves the records that do not straddle it.
    std::mt19937 rng(11);
    const std::vector<Rdata> recs = RandomRecords(rng, 2.75, 800);
    Canvas c(2.75, 1);
    PreviewHalves halves;
    canvas::PartPreview(c.box, recs, 1, halves);
    ASSERT_TRUE(halves.parted);
    const double sides = double(halves.records[0] + halves.records[1]);
    EXPECT_GT(double(halves.records[0]) / sides, 0.25);
    EXPECT_GT(double(halves.records[1]) / sides, 0.25);
    for (int side = 0; side < 2; ++side) {
        Canvas drawn(2.75, 1);
        drawn.box.backBuffer.fill(0xFF000000u);
        for (const PreviewHalves::Run& run : halves.runs[side])
            canvas::PaintFigureArray(drawn.box, std::span(recs).subspan(run.begin, run.end - run.begin),
                                     1, 0, ArrayVariant::Member);
        int written = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if ((drawn.box.backBuffer.pixel(x, y) & 0xFFFFFFu) == 0)
                    continue;
                ++written;
                const int at = halves.rows ? y : x;
                EXPECT_EQ(at >= halves.line, side == 1) << "pixel " << x << "," << y;
            }
        EXPECT_GT(written, 0) << "side " << side;
    }
}

TEST(PreviewHalves, APreviewThatDependsOnTheOrderOfItsRecordsIsNotParted)
{
    // A record in a colour of its own sets the pen for the records after
    // it, a point sets the selection colour, a dotted line or arc walks the
    // box's pattern, another kind of record is not looked into.
    struct Case {
        const char* name;
        std::function<void(Rdata&)> spoil;
        uint8_t typ;
    };
    const Case cases[] = {
        {"a line in a colour of its own", [](Rdata& r) { r = LineRdata(10, 10, 40, 40, 1, 3); }, 1},
        {"an arc in a colour of its own",
         [](Rdata& r) {
             r = Rdata{};
             r.ztyp = Dren;
             r.ex1 = r.ey1 = 30;
             r.r = 5;
             r.henpei = 1;
             r.typ = 1;
             r.col = 4;
         },
         1},
        {"a point",
         [](Rdata& r) {
             r = Rdata{};
             r.ztyp = DrTen;
             r.tx1 = r.ty1 = 30;
         },
         1},
        {"a dotted line", [](Rdata& r) { r = LineRdata(10, 10, 40, 40, 3, 0); }, 1},
        {"the preview's own type dashed", [](Rdata&) {}, 2},
        {"a record of another kind", [](Rdata& r) { r.ztyp = Drsankaku; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 rng(3);
        std::vector<Rdata> recs = RandomRecords(rng, 1.0, 300);
        for (Rdata& r : recs)
            if (r.typ != 1 && r.typ != 10 && r.typ != 20)
                r.typ = 1; // none of its own left to the preview's type
        c.spoil(recs[150]);
        Canvas perRecord(1.0, 5), oneCore(1.0, 5);
        PreviewHalves halves;
        canvas::PartPreview(oneCore.box, recs, c.typ, halves);
        EXPECT_FALSE(halves.parted);
        EXPECT_FALSE(canvas::HalvesFit(oneCore.box, recs, c.typ, halves));
        canvas::PaintFigureArrayPerRecord(perRecord.box, recs, c.typ, 0, ArrayVariant::Member);
        canvas::PaintPreviewHalves(oneCore.box, recs, c.typ, halves);
        ExpectSameCanvas(perRecord, oneCore);
    }
}

TEST(PreviewHalves, ACanvasTheTwoCoresCannotShareDrawsThePreviewInOnePass)
{
    struct Case {
        const char* name;
        std::function<void(TcadBox&, std::vector<Rdata>&, uint8_t&)> change;
    };
    const Case cases[] = {
        {"a clip", [](TcadBox& b, auto&, auto&) { b.FCanvas.SetClipRegion(QRegion(20, 10, 150, 90)); }},
        {"the kept XOR figures off", [](TcadBox& b, auto&, auto&) { b.FCanvas.SetXorStampsEnabled(false); }},
        {"the copy pen", [](TcadBox& b, auto&, auto&) { b.FCanvas.Pen.Mode = platform::pmCopy; }},
        {"a pen of width 2", [](TcadBox& b, auto&, auto&) { b.FCanvas.Pen.Width = 2; }},
        {"a pen of another colour", [](TcadBox& b, auto&, auto&) { b.FPencol = 3; }},
        {"the view moved", [](TcadBox& b, auto&, auto&) { b.left_x += 1; b.Right_x += 1; }},
        {"the zoom changed", [](TcadBox& b, auto&, auto&) { b.Fbairitu *= 1.5; }},
        {"other records", [](TcadBox&, std::vector<Rdata>& r, auto&) { r.pop_back(); }},
        {"another line type", [](TcadBox&, auto&, uint8_t& typ) { typ = 10; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 rng(9);
        std::vector<Rdata> recs = RandomRecords(rng, 1.0, 300);
        Canvas perRecord(1.0, 2), oneCore(1.0, 2);
        PreviewHalves halves;
        canvas::PartPreview(oneCore.box, recs, 1, halves);
        ASSERT_TRUE(halves.parted);
        uint8_t typ = 1;
        for (Canvas* k : {&perRecord, &oneCore}) {
            std::vector<Rdata> changed = recs;
            typ = 1;
            c.change(k->box, changed, typ);
            if (k == &oneCore)
                recs = changed;
        }
        EXPECT_FALSE(canvas::HalvesFit(oneCore.box, recs, typ, halves));
        canvas::PaintFigureArrayPerRecord(perRecord.box, recs, typ, 0, ArrayVariant::Member);
        canvas::PaintPreviewHalves(oneCore.box, recs, typ, halves);
        ExpectSameCanvas(perRecord, oneCore);
    }
}

} // namespace preview_halves_test

// The previews' one pass over a figure array must leave the pixels, and the
// canvas's tools, that drawing every record through the canvas's routines one
// by one leaves: the same random arrays (lines of every type, ticks of a few
// pixels, circles, arcs and ellipses, text frames of every size and angle,
// points, in mixed pens, many past the view's edges) are drawn both ways on
// two canvases over the same noise and the images compared, in XOR and copy
// mode, with and without a clip region, at several zooms.

#include "canvas/redraw/figure_arrays.h"
#include "canvas/slots/member_slots.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_frame.h"
#include "canvas/text/text_services.h"
#include "canvas/text/text_target.h"
#include "model/store_fixtures.h"
#include "support/preview_canvas.h"

#include <gtest/gtest.h>

#include <QRegion>

#include <memory>
#include <random>
#include <span>
#include <vector>

namespace preview_pass_test {

namespace {

using canvas::ArrayVariant;

constexpr int kW = PreviewCanvas::kW;
constexpr int kH = PreviewCanvas::kH;

// The canvas with a picked line for the line symbols and the dotted lines
// drawn as the display draws them.
struct Canvas : PreviewCanvas {
    Rdata picked = storetest::Line(10, 20, 190, 20);

    Canvas(double fb, uint32_t noiseSeed, double originX = -3.25, double originY = -2.5)
        : PreviewCanvas(fb, noiseSeed, originX, originY)
    {
        services.member().SenkiData1 = [this](TcadBox&) -> const Rdata* { return &picked; };
        box.FDothyouzi = true;
    }
};

// Random preview records around a view of kW x kH pixels at zoom fb: most
// near the view, some reaching far past it.
std::vector<Rdata> RandomRecords(std::mt19937& rng, double fb, int count)
{
    const double w = kW / fb, h = kH / fb;
    std::uniform_real_distribution<double> ux(-0.3 * w, 1.3 * w), uy(-0.3 * h, 1.3 * h);
    std::uniform_real_distribution<double> unit(0, 1);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    static constexpr uint8_t kTypes[] = {0, 1, 1, 1, 2, 3, 4, 5, 7, 9, 10, 20, 56};
    static constexpr double kAngles[] = {0, 0, 90, 180, 270, 360, 30, -45, 0.005};
    std::vector<Rdata> out;
    for (int i = 0; i < count; ++i) {
        const int kind = pick(10);
        Rdata r;
        if (kind <= 3) {
            // Lines: long ones, ticks of a few pixels and ones too short to show.
            const double x = ux(rng), y = uy(rng);
            const double len = kind == 0 ? unit(rng) * 2 * w : (unit(rng) * 6 + (kind == 3 ? -5.5 : 0)) / fb;
            const double a = unit(rng) * 6.3;
            r = storetest::Line(x, y, x + len * std::cos(a), y + len * std::sin(a));
            if (kind == 1 && pick(2) == 0)
                r.x2 = r.x1; // upright tick
            if (kind == 0 && pick(8) == 0)
                r.x1 = -1e6; // far off the view
        } else if (kind <= 5) {
            // Circles, arcs and ellipses.
            const double radius = kind == 4 ? (0.2 + unit(rng) * 12) / fb : unit(rng) * 1.5 * w;
            r = storetest::Circle(ux(rng), uy(rng), radius);
            if (pick(3) == 0) {
                r.kaisikaku = unit(rng) * 360;
                r.syurokaku = unit(rng) * 360;
            }
            if (pick(4) == 0)
                r.henpei = 0.3 + unit(rng);
            if (pick(4) == 0)
                r.katamuki = unit(rng) * 360;
        } else if (kind <= 8) {
            // Text frames.
            r.ztyp = DrMozi;
            r.mx1 = ux(rng);
            r.my1 = uy(rng);
            const double a = kAngles[pick(int(std::size(kAngles)))];
            const double len = (unit(rng) * 30 + 0.5) / fb;
            r.mx2 = r.mx1 + len * std::cos(a * 3.14159265358979 / 180);
            r.my2 = r.my1 + len * std::sin(a * 3.14159265358979 / 180);
            r.kakudo = a;
            r.no = uint8_t(pick(12));
            r.y_t = pick(3) == 0 ? 32 : 0;
            if (pick(20) == 0)
                r.no = 200; // no such style
        } else {
            r = storetest::Point(ux(rng), uy(rng));
        }
        r.typ = kTypes[pick(int(std::size(kTypes)))];
        r.col = uint8_t(pick(12) == 0 ? 11 : pick(10));
        out.push_back(r);
    }
    return out;
}

struct Mode {
    const char* name;
    platform::TPenMode pen;
    bool clip;
};

// The pen (and clip) of a preview drawn in `mode`, on both canvases.
void SetPen(Canvas& perRecord, Canvas& onePass, const Mode& mode)
{
    for (Canvas* c : {&perRecord, &onePass}) {
        platform::GdiCanvas& g = c->box.FCanvas;
        if (mode.clip)
            g.SetClipRegion(QRegion(20, 10, 150, 90) | QRegion(100, 60, 120, 90));
        g.Pen.Mode = mode.pen;
        g.Pen.Color = c->box.XorPenColor(0x40C0FF);
        g.Brush.Style = platform::bsClear;
    }
}

// The array drawn record by record on one canvas and in the pass on the
// other: the same pixels and tools after.
void PaintAndCompare(Canvas& perRecord, Canvas& onePass, std::span<const Rdata> recs,
                     ArrayVariant variant)
{
    canvas::PaintFigureArrayPerRecord(perRecord.box, recs, 1, 0, variant);
    canvas::PaintFigureArray(onePass.box, recs, 1, 0, variant);
    ASSERT_EQ(perRecord.box.backBuffer, onePass.box.backBuffer);
    EXPECT_EQ(perRecord.box.FCanvas.Pen, onePass.box.FCanvas.Pen);
    EXPECT_EQ(perRecord.box.FCanvas.Brush.Style, onePass.box.FCanvas.Brush.Style);
    EXPECT_EQ(perRecord.box.FCanvas.PenPos(), onePass.box.FCanvas.PenPos());
}

void PaintBothWays(double fb, const Mode& mode, ArrayVariant variant, uint32_t seed)
{
    SCOPED_TRACE(testing::Message() << mode.name << " zoom " << fb << " variant "
                                    << int(variant) << " seed " << seed);
    std::mt19937 rng(seed);
    const std::vector<Rdata> recs = RandomRecords(rng, fb, 400);
    Canvas perRecord(fb, seed), onePass(fb, seed);
    ASSERT_EQ(perRecord.box.backBuffer, onePass.box.backBuffer);
    SetPen(perRecord, onePass, mode);
    // Twice: an XOR preview wiped by its second drawing, a copy drawn over.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        PaintAndCompare(perRecord, onePass, recs, variant);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

} // namespace

TEST(PreviewPass, RandomArraysLeaveThePixelsOfTheRecordByRecordDrawing)
{
    const Mode modes[] = {{"xor", platform::pmXor, false},
                          {"xor clipped", platform::pmXor, true},
                          {"copy", platform::pmCopy, false},
                          {"not-xor clipped", platform::pmNotXor, true}};
    uint32_t seed = 1;
    for (double fb : {0.15, 0.5, 1.0, 2.75, 12.0})
        for (const Mode& m : modes)
            for (ArrayVariant v : {ArrayVariant::Plain, ArrayVariant::Member, ArrayVariant::LineSymbol})
                PaintBothWays(fb, m, v, seed++);
}

// A preview of equal signs, the case the pass is built for: thousands of
// ticked circles with their numbers' bars, in XOR, partly past the edges.
TEST(PreviewPass, ARowOfEqualSignsLeavesThePixelsOfTheRecordByRecordDrawing)
{
    std::vector<Rdata> recs;
    for (int i = 0; i < 600; ++i) {
        const double x = -10 + i * 0.45, y = (i % 3) * 61.3 - 8;
        for (auto [dx1, dy1, dx2, dy2] : {std::array{0.0, -5.0, 0.0, -3.0}, {0, 3, 0, 5},
                                          {-5, 0, -3, 0}, {3, 0, 5, 0}}) {
            Rdata t = storetest::Line(x + dx1, y + dy1, x + dx2, y + dy2);
            t.typ = 0;
            t.col = 0;
            recs.push_back(t);
        }
        Rdata c = storetest::Circle(x, y, 4);
        c.typ = 0;
        c.katamuki = 90;
        recs.push_back(c);
        Rdata m;
        m.ztyp = DrMozi;
        m.typ = 1;
        m.col = 1;
        m.mx1 = x - 1.5;
        m.my1 = y - 1.5;
        m.mx2 = x + 1.6;
        m.my2 = y - 1.5;
        m.no = 1; // a thick bar at zoom 1
        recs.push_back(m);
    }
    // Beside them, the record-by-record drawing with every figure drawn by
    // Qt anew: the kept figures and the bars laid again from them stand in
    // for nothing else.
    Canvas perRecord(1.0, 7), onePass(1.0, 7), drawnAnew(1.0, 7);
    drawnAnew.box.FCanvas.SetXorStampsEnabled(false);
    for (Canvas* c : {&perRecord, &onePass, &drawnAnew}) {
        c->box.FCanvas.Pen.Mode = platform::pmXor;
        c->box.FCanvas.Pen.Color = c->box.XorPenColor(0xFFFFFF);
    }
    canvas::PaintFigureArrayPerRecord(perRecord.box, recs, 1, 0, ArrayVariant::Member);
    canvas::PaintFigureArray(onePass.box, recs, 1, 0, ArrayVariant::Member);
    canvas::PaintFigureArrayPerRecord(drawnAnew.box, recs, 1, 0, ArrayVariant::Member);
    EXPECT_EQ(perRecord.box.backBuffer, onePass.box.backBuffer);
    EXPECT_EQ(drawnAnew.box.backBuffer, onePass.box.backBuffer);
    // Wiped by the second drawing, to the noise it started from.
    canvas::PaintFigureArray(onePass.box, recs, 1, 0, ArrayVariant::Member);
    EXPECT_EQ(onePass.box.backBuffer, Canvas(1.0, 7).box.backBuffer);
}

// Runs of equal whole circles, as a sign preview draws them: the pass keeps
// the plan of the size it met last and asks each circle only where it lies,
// so sizes taking turns, the angles a whole circle may have (whose plans
// differ), circles sliding by fractions of a pixel across every edge of the
// view (where a small one's pixel span, and so whether it is drawn, changes
// with its place) and a view far from the origin must all leave the pixels
// of the record-by-record drawing.
TEST(PreviewPass, RunsOfEqualCirclesLeaveThePixelsOfTheRecordByRecordDrawing)
{
    struct Angles {
        double s, e;
    };
    // Whole circles but the last: 0 to 0 and 360 to 0 are planned as one
    // turn, the sweeps of 0.0005 and 0.0004 as the short arcs they measure;
    // 0 to 360 goes to the arc drawing.
    const Angles angles[] = {{0, 0}, {360, 0}, {0, 0.0005}, {90, 90.0002}, {360, 0.0004}, {0, 360}};
    const Mode modes[] = {{"xor", platform::pmXor, false},
                          {"copy clipped", platform::pmCopy, true},
                          {"not-xor", platform::pmNotXor, false}};
    struct View {
        double x, y;
    };
    const View views[] = {{-3.25, -2.5}, {1.0e7 + 0.3, -4.0e6}};
    uint32_t seed = 40;
    for (double fb : {0.15, 0.5, 1.0, 2.75, 12.0})
        for (const View& at : views)
            for (const Mode& mode : modes) {
                SCOPED_TRACE(testing::Message() << mode.name << " zoom " << fb << " view at "
                                                << at.x << ", " << at.y);
                std::vector<Rdata> recs;
                // Radii on screen from the smallest drawn (0.4 pixels) up.
                for (double pixels : {0.41, 0.75, 1.3, 4.0, 9.5, 31.0}) {
                    const double r = pixels / fb, other = (pixels + 2.5) / fb;
                    for (const Angles& a : angles)
                        for (int i = 0; i < 60; ++i) {
                            // Across the view and past its edges on both axes,
                            // in steps of a few pixels and a fraction, so each
                            // circle meets the pixel grid at another place.
                            const double t = -0.15 + i * 0.0218;
                            Rdata c = storetest::Circle(at.x + t * kW / fb,
                                                        at.y + (1.0 - t) * kH / fb,
                                                        i % 7 == 3 ? other : r);
                            c.kaisikaku = a.s;
                            c.syurokaku = a.e;
                            c.typ = i % 11 == 0 ? 2 : (i % 13 == 0 ? 0 : 1);
                            c.col = uint8_t(i % 3);
                            recs.push_back(c);
                        }
                }
                Canvas perRecord(fb, seed, at.x, at.y), onePass(fb, seed, at.x, at.y);
                ++seed;
                SetPen(perRecord, onePass, mode);
                PaintAndCompare(perRecord, onePass, recs, ArrayVariant::Member);
                if (HasFatalFailure())
                    return;
            }
}

// The text frames' bars go straight to the canvas: the pixels and the pen
// the frame drawn through the text target leaves, for bars of both widths
// at every axis angle, inside, across and far past the view (beyond the
// pixels' reach, where the target's line is cut first).
TEST(PreviewPass, TextBarsLeaveThePixelsOfTheTextTarget)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> unit(0, 1);
    for (double fb : {1.0, 40.0}) {
        Canvas direct(fb, 3), target(fb, 3);
        for (Canvas* c : {&direct, &target}) {
            c->box.FCanvas.Pen.Mode = platform::pmXor;
            c->box.FCanvas.Pen.Color = 0x30A0F0;
        }
        for (int i = 0; i < 300; ++i) {
            const double far = i % 10 == 0 ? 5000 / fb : 0;
            const double x = direct.box.left_x + (unit(rng) * 1.4 - 0.2) * kW / fb - far;
            const double y = direct.box.left_y + (unit(rng) * 1.4 - 0.2) * kH / fb;
            const double len = (unit(rng) * 40 + 1) / fb + 2 * far;
            static constexpr double kAngles[] = {0, 90, 180, 270, 360};
            const double a = kAngles[i % 5];
            const double ex = x + len * std::cos(a * 3.14159265358979 / 180);
            const double ey = y + len * std::sin(a * 3.14159265358979 / 180);
            // A thin bar below 0.05 on screen, a thick one up to 0.32.
            const double h = (i % 2 ? 0.1 : 1.2) / fb;
            canvas::TextFrameGdi(direct.box, x, y, ex, ey, h, a, i % 3 ? 0 : 32,
                                 direct.box.FCanvas);
            canvas::TextFrameInput in;
            in.X = x;
            in.Y = y;
            in.sX = ex;
            in.sY = ey;
            in.kakudo = a;
            in.d = h;
            in.yokotate = i % 3 ? 0 : 32;
            in.s = h * fb * 0.2;
            // The window widened for a turned text, as the preview's.
            const double m = a != 0 ? 1.5 * in.s : 0;
            in.wx1 = target.box.left_x - m;
            in.wy1 = target.box.left_y - m;
            in.wx2 = target.box.Right_x + m;
            in.wy2 = target.box.Right_y + m;
            canvas::GdiTextTarget t(target.box, target.box.FCanvas);
            t.SetBrushClear();
            t.SetPenSolid();
            canvas::DrawTextFrame(target.box, canvas::ComputeTextFrame(in), t);
        }
        EXPECT_EQ(direct.box.backBuffer, target.box.backBuffer) << "zoom " << fb;
        EXPECT_EQ(direct.box.FCanvas.Pen, target.box.FCanvas.Pen);
        EXPECT_EQ(direct.box.FCanvas.PenPos(), target.box.FCanvas.PenPos());
    }
}

} // namespace preview_pass_test

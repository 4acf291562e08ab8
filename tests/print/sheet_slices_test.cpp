// A sheet printed in slices draws exactly what the whole sheet draws, in
// the same order, whatever the slice size, for every kind of sheet, the
// print range's metafile among them; between slices the canvas has its own
// frame corners.

#include "print_fixture.h"

#include "canvas/slots/fill_slots.h"
#include "canvas/slots/picture_slots.h"

#include <QDeadlineTimer>
#include <QPainter>
#include <QThread>

#include <vector>

namespace sheet_slices_test {

using namespace printtest;

namespace {

// Lines, an arc, points, a solid and texts over four sheets of 40 x 30 mm
// (and beyond them), a picture and a fill that paint where the frame is.
struct Drawing {
    PrintCanvas pc;
    std::vector<QString> calls; // the pictures and fills, in order, with the frame
    Drawing()
    {
        pc.page(40, 30);
        TcadBox& b = *pc.box;
        b.Fpaki_x = 5;
        b.Fpaki_y = 7;
        Tdrawinp& s = pc.store();
        for (int i = 0; i < 60; ++i)
            s.data_add(storetest::Line(i * 1.5, -40 + i, 90 - i, 70 - i * 0.7));
        s.data_add(storetest::Circle(20, 15, 9));
        s.data_add(storetest::Circle(60, 40, 25));
        s.data_add(storetest::Point(30, 25));
        s.data_add(storetest::Point(70, 50));
        s.data_add(storetest::Solid(2, 2, 18, 2, 10, 20, 2));
        Rdata box = storetest::Line(3, 4, 33, 24);
        box.ztyp = DrBox; // drawn by the metafile only
        s.data_add(box);
        for (int i = 0; i < 4; ++i) {
            Rdata t = storetest::Text(s, QStringLiteral("T%1").arg(i));
            t.no = 5;
            t.mx1 = 5 + 45 * (i % 2);
            t.my1 = 10 + 37 * (i / 2);
            t.mx2 = t.mx1 + 20;
            t.my2 = t.my1;
            s.data_add(t);
        }
        const auto note = [this](const char* what, TcadBox& box, platform::GdiCanvas& canvas) {
            calls.push_back(QStringLiteral("%1 %2 %3").arg(QLatin1String(what)).arg(box.Pleft_x).arg(box.Pleft_y));
            canvas.Brush.Style = platform::bsSolid;
            canvas.FillRect(10, 10, 40, 40);
            canvas.Brush.Style = platform::bsClear;
        };
        pc.services.picture().Picture_Print = [note](TcadBox& box, platform::GdiCanvas& canvas,
                                                     uint8_t) { note("picture", box, canvas); };
        // The print range's metafile drawn whole fills at once, a sheet in
        // slices in steps.
        pc.services.fill().Ironuri_Draw = [note](TcadBox& box, platform::GdiCanvas& canvas, int,
                                                 int) { note("fill", box, canvas); };
        pc.services.fill().Ironuri_Steps = [note](TcadBox& box, platform::GdiCanvas& canvas, int,
                                                  int) {
            return FillStepper([note, &box, &canvas](const QDeadlineTimer&) {
                note("fill", box, canvas);
                return true;
            });
        };
    }
};

struct Printed {
    QImage image;
    std::vector<QString> calls;
    uint64_t drawings = 0;
    bool empty = false;
};

// A sheet: numbered (0 to 4) or across and down (ix, iy), printed whole
// or in slices of `steps`; or a numbered print range as its metafile.
struct SheetCase {
    int bun; // -1: across and down
    int ix, iy;
    bool metafile = false;
};

Printed Print(Drawing& d, SheetCase c, size_t steps)
{
    TcadBox& b = *d.pc.box;
    d.calls.clear();
    PageImage page(int(40 * kPmm), int(30 * kPmm));
    Printed out;
    if (steps == 0) {
        if (c.metafile)
            b.DrawitMeta2(page.canvas, uint8_t(c.bun), false);
        else if (c.bun >= 0)
            print::PrintDrawit(b, page.canvas, uint8_t(c.bun), {}, false);
        else
            out.empty = print::PrintDrawit_misusitei(b, page.canvas, c.ix, c.iy, {}, false);
    } else {
        const double lx = b.Pleft_x, ly = b.Pleft_y, rx = b.PRight_x, ry = b.PRight_y;
        std::unique_ptr<print::SheetRun> run =
            c.metafile  ? print::SheetRun::Metafile(b, page.canvas, uint8_t(c.bun), false)
            : c.bun >= 0 ? std::make_unique<print::SheetRun>(b, page.canvas, uint8_t(c.bun),
                                                             print::PenWidths{}, false)
                         : std::make_unique<print::SheetRun>(b, page.canvas, c.ix, c.iy,
                                                             print::PenWidths{}, false);
        double share = 0;
        int slices = 0;
        while (!run->Slice(steps)) {
            ++slices;
            EXPECT_EQ(std::vector<double>({b.Pleft_x, b.Pleft_y, b.PRight_x, b.PRight_y}),
                      std::vector<double>({lx, ly, rx, ry}))
                << "the canvas's own frame between slices";
            EXPECT_GE(run->Share(), share);
            share = run->Share();
            EXPECT_LT(share, 1);
            if (slices > 100000)
                break;
        }
        EXPECT_TRUE(run->Done());
        EXPECT_EQ(run->Share(), 1);
        out.empty = c.bun < 0 && run->Empty();
    }
    out.drawings = page.canvas.Drawings();
    page.canvas.end();
    out.image = page.image;
    out.calls = d.calls;
    return out;
}

} // namespace

TEST(SheetSlices, SlicesOfAnySizeDrawWhatTheWholeSheetDraws)
{
    const SheetCase sheets[] = {{0, 0, 0},        {1, 0, 0},        {2, 0, 0},
                                {3, 0, 0},        {4, 0, 0},        {-1, 1, 1},
                                {-1, 2, 1},       {-1, 2, 2},       {-1, 3, 3},
                                {0, 0, 0, true},  {2, 0, 0, true},  {4, 0, 0, true}};
    for (const bool textsLast : {false, true})
        for (const bool picturesOver : {false, true})
            for (const double angle : {0.0, 30.0}) {
                Drawing d;
                TcadBox& b = *d.pc.box;
                b.FStrWakuView = textsLast;
                b.FBitDrawtyp = picturesOver;
                b.SunPo.pri_kakudo = angle;
                d.pc.place(0, 0);
                for (const SheetCase c : sheets) {
                    if (c.bun < 0 && angle != 0)
                        continue; // sheets across and down are never turned
                    const Printed whole = Print(d, c, 0);
                    ASSERT_GT(whole.drawings, 0u);
                    for (const size_t steps : {size_t(1), size_t(2), size_t(7), size_t(64), size_t(100000)}) {
                        const Printed sliced = Print(d, c, steps);
                        const std::string where = (c.metafile ? "metafile " : "") +
                                                  std::string("sheet ") + std::to_string(c.bun) + " (" +
                                                  std::to_string(c.ix) + "," + std::to_string(c.iy) +
                                                  ") slices of " + std::to_string(steps) +
                                                  (textsLast ? ", texts last" : "") +
                                                  (picturesOver ? ", pictures over" : "") +
                                                  ", angle " + std::to_string(angle);
                        EXPECT_EQ(sliced.calls, whole.calls) << where;
                        EXPECT_EQ(sliced.drawings, whole.drawings) << where;
                        EXPECT_EQ(sliced.empty, whole.empty) << where;
                        EXPECT_TRUE(sliced.image == whole.image) << where;
                    }
                }
            }
}

TEST(SheetSlices, AMetafileOfNoFigurePaintsNothingAfterTheFills)
{
    // As the whole metafile: with no figure the pictures drawn over the
    // figures are left out too.
    for (const bool picturesOver : {false, true}) {
        Drawing d;
        d.pc.store().Fdata.clear();
        d.pc.box->FBitDrawtyp = picturesOver;
        d.pc.place(0, 0);
        const Printed whole = Print(d, {0, 0, 0, true}, 0);
        const Printed sliced = Print(d, {0, 0, 0, true}, 1);
        EXPECT_EQ(sliced.calls, whole.calls) << picturesOver;
        EXPECT_EQ(whole.calls.size(), picturesOver ? 1u : 2u) << picturesOver;
        EXPECT_TRUE(sliced.image == whole.image) << picturesOver;
    }
}

TEST(SheetSlices, AnEmptySheetAcrossAndDownStaysEmptyInSlices)
{
    // Nothing of the drawing reaches sheet (5, 5); without pictures and
    // fills it reports empty, sliced as whole.
    Drawing d;
    d.pc.services.picture().Picture_Print = [](TcadBox&, platform::GdiCanvas&, uint8_t) {};
    d.pc.services.fill().Ironuri_Draw = [](TcadBox&, platform::GdiCanvas&, int, int) {};
    d.pc.services.fill().Ironuri_Steps = [](TcadBox&, platform::GdiCanvas&, int, int) {
        return FillStepper([](const QDeadlineTimer&) { return true; });
    };
    for (const size_t steps : {size_t(0), size_t(1), size_t(5)}) {
        EXPECT_TRUE(Print(d, {-1, 5, 5}, steps).empty) << steps;
        EXPECT_FALSE(Print(d, {-1, 1, 1}, steps).empty) << steps;
    }
}

// A slice ends on the clock, whatever a step costs: once its time has
// passed it takes no more after the step it is in (a picture pass or one
// figure), so the progress window turns however slow a figure is; its
// first step it always takes. A deadline that has passed before the slice
// takes one step a slice: the pictures, the fills, then one figure each
// (the bar moving by one figure's share), and the sheet comes out as a
// whole one does.
TEST(SheetSlices, ASliceEndsOnTheClockAfterTheStepItIsIn)
{
    Drawing d;
    TcadBox& b = *d.pc.box;
    const Printed whole = Print(d, {0, 0, 0}, 0);
    PageImage page(int(40 * kPmm), int(30 * kPmm));
    print::SheetRun run(b, page.canvas, 0, print::PenWidths{}, false);
    const QDeadlineTimer passed(0);
    ASSERT_TRUE(passed.hasExpired());
    d.calls.clear();
    EXPECT_FALSE(run.Slice(512, passed));
    EXPECT_EQ(d.calls.size(), 1u) << "the pictures";
    EXPECT_FALSE(run.Slice(512, passed));
    EXPECT_EQ(d.calls.size(), 2u) << "the fills";
    const size_t figures = b.MyDraw1->Fdata.size();
    ASSERT_GT(figures, 60u);
    EXPECT_FALSE(run.Slice(512, passed));
    const size_t first = size_t(std::max(0, b.MyDraw1->Fhihyo_count));
    EXPECT_DOUBLE_EQ(run.Share(), 0.02 + 0.97 / double(figures - first));
    size_t slices = 3;
    while (!run.Slice(512, passed) && slices < 1000)
        ++slices;
    // The figures one a slice, the last slice the pictures over them.
    EXPECT_EQ(slices, 2 + figures - first);
    page.canvas.end();
    EXPECT_TRUE(page.image == whole.image);

    // A slow step: the pictures taking 40 ms against a slice of 30.
    Drawing slow;
    slow.pc.services.picture().Picture_Print = [&slow](TcadBox&, platform::GdiCanvas&, uint8_t) {
        slow.calls.push_back(QStringLiteral("picture"));
        QThread::msleep(40);
    };
    PageImage other(int(40 * kPmm), int(30 * kPmm));
    print::SheetRun slowRun(*slow.pc.box, other.canvas, 0, print::PenWidths{}, false);
    slow.calls.clear();
    EXPECT_FALSE(slowRun.Slice(512, QDeadlineTimer(30)));
    EXPECT_EQ(slow.calls, (std::vector<QString>{QStringLiteral("picture")}));
    other.canvas.end();
}

} // namespace sheet_slices_test

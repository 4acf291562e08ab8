// DXF files as other offices' programs write them (hatches with islands,
// splines, elliptic arcs, wide polylines, lines and arcs, notes and tables,
// inline codes of texts), read and drawn by the canvas's own full redraw,
// beside the picture ezdxf's drawing add-on, an independent drawing of the
// format, made of the same model space (tests/data/dxf/
// make_compare_fixtures.py: the same window and pixel size, black on white,
// no texts; of the drawing of inline codes the lines under, over and
// through the characters and not the characters, which the add-on draws in
// a font of its own and the canvas of this test not at all). A pixel is
// within 2 pixels of ink when some ink pixel lies at most 2 pixels from it
// as the crow flies (each side's ink grown by a disc of radius 2). A
// drawing is alike when at least 95 % of the reference's ink pixels are
// within 2 pixels of our ink, and none of our ink pixels is farther than 2
// pixels from the reference's. A case that fails writes our picture and a
// picture of the differences into a folder its message names.

#include "exchange/dxf/dxf_reader.h"
#include "exchange/jwc_dxf_fixtures.h"

#include "support/canvas_view.h"
#include "support/test_data.h"

#include <QImage>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace dxf_reference_drawing_test {

using namespace exchangetest;

namespace {

constexpr int kReach = 2;             // pixels
constexpr double kShareNeeded = 0.95; // of the reference's ink

// Which pixels of a picture hold ink.
struct Ink {
    int width = 0, height = 0;
    std::vector<uint8_t> lit;
    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && lit[size_t(y) * size_t(width) + size_t(x)];
    }
    int64_t count() const
    {
        int64_t n = 0;
        for (uint8_t v : lit)
            n += v;
        return n;
    }
};

// The reference's ink: darker than half-way (it is drawn without smoothing,
// but a filled path's edge may come grey).
Ink ReferenceInk(const QImage& img)
{
    Ink ink{img.width(), img.height(), std::vector<uint8_t>(size_t(img.width()) * size_t(img.height()))};
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ink.lit[size_t(y) * size_t(img.width()) + size_t(x)] = qGray(img.pixel(x, y)) < 128;
    return ink;
}

// Our ink: the black every figure is drawn in (the window's grey border and
// the olive paper frame are no ink).
Ink OurInk(const QImage& img)
{
    Ink ink{img.width(), img.height(), std::vector<uint8_t>(size_t(img.width()) * size_t(img.height()))};
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ink.lit[size_t(y) * size_t(img.width()) + size_t(x)] = (img.pixel(x, y) & 0xFFFFFFu) == 0;
    return ink;
}

// The pixels within kReach (as the crow flies) of some ink.
Ink Grown(const Ink& ink)
{
    Ink near{ink.width, ink.height, std::vector<uint8_t>(ink.lit.size())};
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x) {
            if (!ink.at(x, y))
                continue;
            for (int dy = -kReach; dy <= kReach; ++dy)
                for (int dx = -kReach; dx <= kReach; ++dx)
                    if (dx * dx + dy * dy <= kReach * kReach && x + dx >= 0 && y + dy >= 0 &&
                        x + dx < ink.width && y + dy < ink.height)
                        near.lit[size_t(y + dy) * size_t(ink.width) + size_t(x + dx)] = 1;
        }
    return near;
}

struct Comparison {
    int64_t reference = 0; // the reference's ink pixels
    int64_t covered = 0;   // of them, within kReach of ours
    int64_t ours = 0;      // our ink pixels
    int64_t extra = 0;     // of them, farther than kReach from the reference's
    double share() const { return reference > 0 ? double(covered) / double(reference) : 0.0; }
    bool holds() const { return reference > 0 && share() >= kShareNeeded && extra == 0; }
};

Comparison Compare(const Ink& reference, const Ink& ours)
{
    const Ink nearOurs = Grown(ours), nearReference = Grown(reference);
    Comparison c;
    for (int y = 0; y < reference.height; ++y)
        for (int x = 0; x < reference.width; ++x) {
            if (reference.at(x, y)) {
                ++c.reference;
                c.covered += nearOurs.at(x, y);
            }
            if (ours.at(x, y)) {
                ++c.ours;
                c.extra += !nearReference.at(x, y);
            }
        }
    return c;
}

// The differences: matched ink grey (ours) and light grey (the
// reference's), the reference's ink we left out red, ours where the
// reference has none blue.
QImage Differences(const Ink& reference, const Ink& ours)
{
    const Ink nearOurs = Grown(ours), nearReference = Grown(reference);
    QImage img(reference.width, reference.height, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QRgb c = qRgb(255, 255, 255);
            if (reference.at(x, y))
                c = nearOurs.at(x, y) ? qRgb(200, 200, 200) : qRgb(230, 0, 0);
            if (ours.at(x, y))
                c = nearReference.at(x, y) ? qRgb(90, 90, 90) : qRgb(0, 0, 230);
            img.setPixel(x, y, c);
        }
    return img;
}

std::string Describe(const Comparison& c)
{
    return "reference ink " + std::to_string(c.reference) + ", within " + std::to_string(kReach) +
           " px of ours " + std::to_string(c.covered) + " (" + std::to_string(c.share() * 100) +
           " %); our ink " + std::to_string(c.ours) + ", farther than " + std::to_string(kReach) +
           " px from the reference's " + std::to_string(c.extra);
}

// The window of a reference picture, in drawing units: its text "Window",
// "x0 y0 x1 y1", the bottom left and the top right corner.
struct Window {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

bool WindowOf(const QImage& img, Window& w)
{
    const QStringList v = img.text(QStringLiteral("Window")).split(u' ', Qt::SkipEmptyParts);
    if (v.size() != 4)
        return false;
    bool ok[4];
    w = {v[0].toDouble(&ok[0]), v[1].toDouble(&ok[1]), v[2].toDouble(&ok[2]), v[3].toDouble(&ok[3])};
    return ok[0] && ok[1] && ok[2] && ok[3] && w.x1 > w.x0 && w.y1 > w.y0;
}

struct DxfReferenceDrawing : CanvasTest {
    std::unique_ptr<TDXFin1> reader;
    QImage reference;
    Window window;
    double pixelsPerUnit = 0;

    // Reads compare/<name>.dxf onto a canvas of the reference picture's
    // size, its view on the reference's window.
    void read(const QString& name)
    {
        const QString base = test_support::TestData(QStringLiteral("dxf/compare/")) + name;
        ASSERT_TRUE(reference.load(base + QStringLiteral(".png"))) << base.toStdString();
        ASSERT_TRUE(WindowOf(reference, window)) << base.toStdString();
        pixelsPerUnit = reference.width() / (window.x1 - window.x0);
        ASSERT_NEAR(reference.height() / (window.y1 - window.y0), pixelsPerUnit, 1e-9 * pixelsPerUnit);
        cad->FPapa_No = 2;
        cad->Resize(reference.width(), reference.height());
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        ASSERT_TRUE(reader->Datain(base + QStringLiteral(".dxf"), *cad, 2));
    }

    // Our picture: the full redraw of the canvas on a white background,
    // every pen, solid fill and display-only layer's colour black, no grid
    // (the canvas services of this test paint no texts). The reader
    // put the file's point (minX, minY) at the paper's corner and divided by
    // k, so the window lies there on the paper.
    QImage draw()
    {
        TcadBox& box = *cad;
        box.Color = 0xFFFFFF;
        box.Pen_color.fill(0x000000);
        box.FSentakucol3 = 0x000000;
        box.FGridview = 0;
        for (Rdata& r : box.MyDraw1->Fdata)
            if (r.ztyp == Drsankaku && r.psolid == SolidOwnColour)
                r.pdmy1 = 0;
        const double k = reader->k;
        const double pixelsPerMm = pixelsPerUnit * k;
        // The canvas's rows count from a pixel's bottom edge (the window's
        // bottom edge is row Height's top), a picture's from its top edge:
        // the view starts one pixel lower to show the rows the picture shows.
        canvastest::SetView(box, box.mm, pixelsPerMm / box.mm, (window.x0 - reader->minX) / k,
                            (window.y0 - reader->minY) / k - 1 / pixelsPerMm);
        box.Drawit(true, false);
        return box.backBuffer.copy();
    }

    Comparison compare(const QImage& ours) const { return Compare(ReferenceInk(reference), OurInk(ours)); }

    void expectAlike(const QString& name)
    {
        read(name);
        if (HasFatalFailure())
            return;
        const QImage ours = draw();
        const Comparison c = compare(ours);
        // The counts in the test's report (--gtest_output=xml), passed or not.
        RecordProperty("comparison", Describe(c));
        if (c.holds())
            return;
        dir.setAutoRemove(false);
        const QString mine = at(name + QStringLiteral("_ours.png"));
        const QString both = at(name + QStringLiteral("_differences.png"));
        ours.save(mine);
        Differences(ReferenceInk(reference), OurInk(ours)).save(both);
        ADD_FAILURE() << name.toStdString() << ": " << Describe(c) << "\n  our picture: " << mine.toStdString()
                      << "\n  the differences (red: the reference's ink we left out, blue: ours where it "
                      << "has none): " << both.toStdString();
    }
};

// One file of compare/ and what it holds.
struct Drawing {
    const char* name;
    const char* holds;
};

void PrintTo(const Drawing& d, std::ostream* os) { *os << d.name; }

struct DxfReferenceDrawingOf : DxfReferenceDrawing, ::testing::WithParamInterface<Drawing> {};

} // namespace

// ---- The drawings compared ----

TEST_P(DxfReferenceDrawingOf, IsDrawnAsTheReferenceDrawsIt)
{
    SCOPED_TRACE(GetParam().holds);
    expectAlike(QString::fromLatin1(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(
    DxfFiles, DxfReferenceDrawingOf,
    ::testing::Values(Drawing{"lines_arcs", "lines, circles, arcs and a bulged polyline, in a frame"},
                      Drawing{"solid_hatches", "solid hatches, islands of a rectangle and a circle, an "
                                               "island in an island"},
                      Drawing{"pattern_hatches", "ANSI31 at a scale and an angle, ANSI33, a pattern of the "
                                                 "file's own with dashes, each with an island or an arc"},
                      Drawing{"splines", "open splines of degree 3 and 2, one of fit points alone, a closed "
                                         "one, a circle as a closed rational spline"},
                      Drawing{"ellipses", "rotated ellipses, rotated elliptic arcs, one across its "
                                          "parameter's start, one seen from below"},
                      Drawing{"bands", "polylines of a constant width with an arc, tapering widths, a ring "
                                       "of two half circles, an old-style polyline with a width"},
                      Drawing{"all_kinds", "every kind above in one drawing, at half size"},
                      Drawing{"annotations", "a table's grid, a leader, a multileader, an arc length "
                                             "dimension, a block of layer 0 inserted on another layer"},
                      Drawing{"inline_codes", "the lines under, over and through MTEXTs' characters, plain "
                                              "and mirrored each way, and those of TEXTs' toggles, without "
                                              "the characters"}),
    [](const ::testing::TestParamInfo<Drawing>& info) { return std::string(info.param.name); });

// ---- The comparison itself ----

// A figure left out, or one the reference does not draw, fails it.
TEST_F(DxfReferenceDrawing, AFigureLeftOutOrAddedFailsTheComparison)
{
    struct Case {
        const char* what;
        bool dropCircle;
        bool addLine;
        bool coveredEnough;
        bool noneExtra;
    };
    for (const Case& c : {Case{"as read", false, false, true, true},
                          Case{"the large circle left out", true, false, false, true},
                          Case{"a line where the reference has none", false, true, true, false}}) {
        SCOPED_TRACE(c.what);
        read(QStringLiteral("lines_arcs"));
        ASSERT_FALSE(HasFatalFailure());
        const double k = reader->k, x0 = reader->minX, y0 = reader->minY;
        FigureList& figures = store().Fdata;
        if (c.dropCircle) {
            // The circle of radius 60 about (300, 200).
            int64_t at = -1;
            for (int64_t i = 0; i < figures.Count(); ++i) {
                const Rdata& d = figures[size_t(i)];
                if (d.ztyp == Dren && std::abs(d.ex1 * k + x0 - 300) < 1e-6 &&
                    std::abs(d.ey1 * k + y0 - 200) < 1e-6 && std::abs(d.r * k - 60) < 1e-6)
                    at = i;
            }
            ASSERT_GE(at, 0);
            figures.removeKeepOrder(at);
        }
        if (c.addLine) {
            // From (200, 150) to (230, 150), between the fan of lines and the
            // large circle, where the reference is blank.
            Rdata d;
            d.ztyp = DrSen;
            d.typ = 1;
            d.col = 1;
            d.x1 = (200 - x0) / k;
            d.y1 = (150 - y0) / k;
            d.x2 = (230 - x0) / k;
            d.y2 = d.y1;
            figures.push_back(d);
        }
        const Comparison got = compare(draw());
        RecordProperty(c.what, Describe(got));
        EXPECT_EQ(got.share() >= kShareNeeded, c.coveredEnough) << Describe(got);
        EXPECT_EQ(got.extra == 0, c.noneExtra) << Describe(got);
    }
}

} // namespace dxf_reference_drawing_test

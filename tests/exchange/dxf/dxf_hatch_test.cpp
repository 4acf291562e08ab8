// HATCH entities of another writer (Debian's python3-ezdxf, once; see
// tests/data/dxf/make_hatch_fixtures.py): solid fills as solid triangles
// covering their boundary paths less the islands their style counts, in
// their colours; boundary paths of lines, arcs either way round, elliptic
// arcs and polylines with bulges; pattern fills as their pattern's lines cut
// to the boundary, as many as ezdxf's own hatching draws; and the hatches
// that cannot be drawn as they stand, told. The fixtures lie on the extents
// of an A2 sheet, so their points are on the paper where the file has them.

#include "exchange/dxf/dxf_conventions.h"
#include "exchange/dxf/dxf_hatch.h"
#include "exchange/dxf/dxf_reader.h"
#include "exchange/jwc_dxf_fixtures.h"

#include "kernel/geometry/segments.h"
#include "support/test_data.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace dxf_hatch_test {

using namespace exchangetest;
using namespace dxf;

namespace {

constexpr double kPi = std::numbers::pi;

struct Box {
    double x0, y0, x1, y1;
    bool holds(double x, double y, double margin = 0) const
    {
        return x >= x0 - margin && x <= x1 + margin && y >= y0 - margin && y <= y1 + margin;
    }
};

struct DxfHatch : CanvasTest {
    std::unique_ptr<TDXFin1> reader;

    bool fixture(const char* name)
    {
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        return reader->Load(test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(name), 2);
    }
    // The figures on the layer of this name, which the file's table holds.
    std::vector<Rdata> on(const char* layer) const
    {
        int32_t entry = -1;
        for (const Rgaso& g : reader->layers)
            if (g.GasoMei == QLatin1String(layer))
                entry = g.LayBan;
        if (entry < 0)
            ADD_FAILURE() << "no layer " << layer;
        std::vector<Rdata> out;
        for (const Rdata& d : reader->figures)
            if (entry >= 0 && d.glp == TDXFin1::Gaso_Grupe(entry) && d.lay == TDXFin1::Gaso_Reiya(entry))
                out.push_back(d);
        return out;
    }
};

double Area(const Rdata& t)
{
    return std::fabs((t.px2 - t.px1) * (t.py3 - t.py1) - (t.px3 - t.px1) * (t.py2 - t.py1)) / 2;
}

// The total area of the triangles, each checked to be one whose centre lies
// where the fill is.
double FilledArea(const std::vector<Rdata>& figures, const std::function<bool(double, double)>& filled)
{
    double area = 0;
    for (const Rdata& t : figures) {
        EXPECT_EQ(t.ztyp, Drsankaku);
        area += Area(t);
        const double cx = (t.px1 + t.px2 + t.px3) / 3, cy = (t.py1 + t.py2 + t.py3) / 3;
        EXPECT_TRUE(filled(cx, cy)) << "a triangle about " << cx << ", " << cy;
    }
    return area;
}

// Where a window of a drawing is inked, pixel by pixel, row by row from the
// top.
struct Ink {
    int width = 0, height = 0;
    std::vector<bool> on;
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && on[size_t(y * width + x)]; }
    // Whether any pixel within `reach` of (x, y) is inked.
    bool near(int x, int y, int reach) const
    {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (at(x + dx, y + dy))
                    return true;
        return false;
    }
};

Ink InkOf(const QImage& picture)
{
    Ink ink{picture.width(), picture.height(), {}};
    ink.on.resize(size_t(ink.width) * size_t(ink.height));
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            ink.on[size_t(y * ink.width + x)] = picture.pixel(x, y) != qRgb(255, 255, 255);
    return ink;
}

// The reader's figures (on the paper) drawn in the window of the file the
// picture covers, as ezdxf drew it: without antialiasing, lines a pixel
// wide, fills without outlines.
QImage Drawn(const TDXFin1& reader, Box window, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(width / (window.x1 - window.x0), -height / (window.y1 - window.y0));
    p.translate(-window.x0, -window.y1);
    const auto file = [&](double x, double y) { return QPointF(x * reader.k + reader.minX, y * reader.k + reader.minY); };
    QPen pen(Qt::black, 0);
    p.setPen(pen);
    p.setBrush(Qt::black);
    for (const Rdata& d : reader.figures) {
        if (d.ztyp == DrSen) {
            p.setPen(pen);
            p.drawLine(file(d.x1, d.y1), file(d.x2, d.y2));
        } else if (d.ztyp == DrTen) {
            p.setPen(pen);
            p.drawPoint(file(d.tx1, d.ty1));
        } else if (d.ztyp == Drsankaku) {
            p.setPen(Qt::NoPen);
            const QPointF corners[] = {file(d.px1, d.py1), file(d.px2, d.py2), file(d.px3, d.py3)};
            p.drawPolygon(corners, 3);
        }
    }
    return picture;
}

// The bytes of a gzipped fixture, unpacked.
QByteArray Gunzipped(const QString& path)
{
    QByteArray out;
    gzFile z = gzopen(path.toLocal8Bit().constData(), "rb");
    if (z == nullptr) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return out;
    }
    char buffer[1 << 16];
    int n = 0;
    while ((n = gzread(z, buffer, sizeof buffer)) > 0)
        out.append(buffer, n);
    EXPECT_EQ(n, 0) << "cannot unpack " << path.toStdString();
    gzclose(z);
    return out;
}

// Arcs are drawn as chords at most 0.01 inside them: a fill's area differs
// from the worked one by less than 0.01 times the length of its arcs.
constexpr double kChord = 0.01;

} // namespace

// The three styles on the rectangle fixtures: the normal style fills the
// outline less both islands, one of them an arc edge of a full turn; the
// outermost style fills the outline less its first island, and the island
// inside that stays empty too; the ignore style fills the whole outline.
// The colours: 3 is pen 3's number; 30, which no pen stands for, is the
// solid's own orange (255, 127, 0), in the pen nearest it, red's (pen 5,
// 127 away in green, against yellow's 128); the third takes its layer's 5.
TEST_F(DxfHatch, SolidFillsCoverTheirPathsLessTheIslandsTheirStyleCounts)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_hatch_solid.dxf"));
    EXPECT_EQ(reader->k, 1);
    const auto out = [](Box b) { return [b](double x, double y) { return !b.holds(x, y); }; };
    const auto in = [](Box b) { return [b](double x, double y) { return b.holds(x, y); }; };
    const struct Case {
        const char* layer;
        double area, arcs; // the area, the length of the arcs
        uint8_t pen;
        TColor own;
        std::function<bool(double, double)> filled;
    } cases[] = {
        {"FILL0", 6000 - 400 - 225 * kPi, 30 * kPi, Dxf_PenNo(3), 0,
         [&](double x, double y) {
             return in({0, 0, 100, 60})(x, y) && out({10, 10, 30, 30})(x, y) && std::hypot(x - 70, y - 30) >= 15 - 0.01;
         }},
        {"FILL1", 10000 - 6400, 0, Dxf_PenNo(1), DxfColourRgb(30),
         [&](double x, double y) { return in({200, 0, 300, 100})(x, y) && out({210, 10, 290, 90})(x, y); }},
        {"FILL2", 10000, 0, Dxf_PenNo(5), 0, in({400, 0, 500, 100})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        const std::vector<Rdata> f = on(c.layer);
        ASSERT_FALSE(f.empty());
        EXPECT_NEAR(FilledArea(f, c.filled), c.area, kChord * c.arcs + 1e-9);
        for (const Rdata& t : f) {
            EXPECT_EQ(t.col, c.pen);
            EXPECT_EQ(t.psolid, c.own != 0 ? SolidOwnColour : 0);
            if (c.own != 0) {
                EXPECT_EQ(SolidRgb(t), c.own);
            }
        }
    }
    EXPECT_TRUE(reader->notRead.empty());
}

// Boundaries of each kind, their areas worked by hand (see the fixture
// script): lines with a counter-clockwise half circle and a half ellipse
// out to (-5, 10), 800 + 75 pi; a polyline with a bulge of a half circle out
// and one of a quarter turn in, 900; lines with a clockwise half circle in,
// 800 - 50 pi; a line and a quadratic spline edge back over it, the
// parabola's segment, 2/3 of its control triangle, 1600 / 3.
TEST_F(DxfHatch, BoundaryPathsOfLinesArcsEllipsesAndBulges)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_hatch_boundaries.dxf"));
    const struct Case {
        const char* layer;
        double area, arcs; // the area, the length of the arcs
        Box box;           // what the boundary reaches
    } cases[] = {
        {"EDGES", 800 + 75 * kPi, 10 * kPi + 24.3, {-5, 0, 50, 20}},
        {"BULGES", 900, 10 * kPi + 5 * std::sqrt(2.0) * kPi, {100, 0, 150, 20}},
        {"CLOCKWISE", 800 - 50 * kPi, 10 * kPi, {200, 0, 240, 20}},
        {"SPLINE", 1600.0 / 3, 60, {300, 0, 340, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        const std::vector<Rdata> f = on(c.layer);
        ASSERT_FALSE(f.empty());
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const Rdata& t : f)
            for (const auto& [x, y] : {std::pair{t.px1, t.py1}, {t.px2, t.py2}, {t.px3, t.py3}}) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        EXPECT_NEAR(x0, c.box.x0, 0.01);
        EXPECT_NEAR(x1, c.box.x1, 0.01);
        EXPECT_NEAR(y0, c.box.y0, 0.01);
        EXPECT_NEAR(y1, c.box.y1, 0.01);
        const bool clockwise = std::string(c.layer) == "CLOCKWISE";
        EXPECT_NEAR(FilledArea(f,
                               [&](double x, double y) {
                                   return c.box.holds(x, y) && !(clockwise && std::hypot(x - 210, y - 20) < 10 - 0.01);
                               }),
                    c.area, kChord * c.arcs + 1e-9);
    }
    EXPECT_TRUE(reader->notRead.empty());
}

// A fill's chords stray a hundredth of a millimetre from its arcs on the
// paper, whatever the scale and the size a block's fill is placed at: a
// disc of radius 5000 at 1/100, and one of radius 2.5 in a block inserted
// twenty times as large at 1/1, are ones of 50 mm on paper in about 158
// chords (pi / acos(1 - 0.01 / 50) = 157.08; the block's own size would
// give 35), a fan of about 156 triangles, its area pi 50^2 less at most
// 0.01 times its circumference.
TEST_F(DxfHatch, ChordsStrayAHundredthOfAMillimetreOnThePaper)
{
    const struct {
        const char* fixture;
        double k;
        size_t most; // triangles: the block's arc, scaled, rounds to a chord more
    } cases[] = {{"ezdxf_r2000_hatch_hundredth.dxf", 100, 156}, {"ezdxf_r2000_hatch_in_block.dxf", 1, 157}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        ASSERT_TRUE(fixture(c.fixture));
        EXPECT_EQ(reader->k, c.k);
        const std::vector<Rdata> f = on("DISC");
        EXPECT_LE(f.size(), c.most);
        EXPECT_GE(f.size(), 150u);
        const double area = FilledArea(f, [](double x, double y) { return std::hypot(x - 200, y - 200) < 50; });
        EXPECT_LE(area, kPi * 50 * 50);
        EXPECT_GE(area, kPi * 50 * 50 - 0.01 * 2 * kPi * 50);
    }
}

// The pattern fills as ezdxf's hatching draws them (its counts beside the
// fixture): as many lines, and dots, within 5 %; every line's ends and
// middle inside the boundary or on it, none in an island. ANSI31 at scale 2
// and angle 30 runs at 75 degrees; the dashes of the own pattern are 4 long
// at most and its dots are points.
TEST_F(DxfHatch, PatternFillsAsEzdxfDrawsThemInsideTheirBoundaries)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_hatch_pattern.dxf"));
    QFile counts(test_support::TestData(QStringLiteral("dxf/ezdxf_r2000_hatch_pattern.txt")));
    ASSERT_TRUE(counts.open(QIODevice::ReadOnly | QIODevice::Text));
    std::map<QString, std::pair<int, int>> ezdxf;
    for (const QString& line : QString::fromUtf8(counts.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList w = line.split(u' ');
        if (!line.startsWith(u'#') && w.size() == 3)
            ezdxf[w[0]] = {w[1].toInt(), w[2].toInt()};
    }
    ASSERT_EQ(ezdxf.size(), 2u);
    const double tol = kOnSegmentTolerance * 1000;
    const struct Case {
        const char* layer;
        std::function<bool(double, double)> inside; // or on the boundary
        double angle, longest;
    } cases[] = {
        {"PATTERN",
         [&](double x, double y) {
             return Box{0, 0, 200, 120}.holds(x, y, tol) &&
                    !(x > 30 + tol && x < 80 - tol && y > 30 + tol && y < 90 - tol) &&
                    std::hypot(x - 140, y - 60) >= 30 - 0.01;
         },
         75, 1e9},
        {"DASHES",
         [&](double x, double y) {
             return Box{300, 0, 400, 100}.holds(x, y, tol) &&
                    !(x > 330 + tol && x < 370 - tol && y > 30 + tol && y < 70 - tol);
         },
         15, 4 + tol},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        int lines = 0, dots = 0;
        for (const Rdata& d : on(c.layer)) {
            if (d.ztyp == DrTen) {
                ++dots;
                EXPECT_TRUE(c.inside(d.tx1, d.ty1)) << d.tx1 << ", " << d.ty1;
                continue;
            }
            ASSERT_EQ(d.ztyp, DrSen);
            ++lines;
            for (const auto& [x, y] : {std::pair{d.x1, d.y1}, {d.x2, d.y2}, {(d.x1 + d.x2) / 2, (d.y1 + d.y2) / 2}})
                EXPECT_TRUE(c.inside(x, y)) << x << ", " << y;
            const double a = std::fmod(std::atan2(d.y2 - d.y1, d.x2 - d.x1) * 180 / kPi + 360, 180);
            EXPECT_NEAR(a, c.angle, 1e-6);
            EXPECT_LE(std::hypot(d.x2 - d.x1, d.y2 - d.y1), c.longest);
        }
        const auto [wantLines, wantDots] = ezdxf.at(QLatin1String(c.layer));
        EXPECT_NEAR(lines, wantLines, 0.05 * wantLines);
        EXPECT_NEAR(dots, wantDots, 0.05 * wantDots);
    }
    EXPECT_TRUE(reader->notRead.empty());
}

// A pattern of lines a millionth apart over a large outline would be
// hundreds of millions of lines: it is not drawn, and told; a pattern fill
// without a pattern line has nothing to draw, and is told; a solid fill of a
// star that crosses itself over a million times is not filled, and told
// (the tessellator would take half a minute over it); a fill with a
// corner at an infinite x has no place in the drawing, as any figure with a
// value that is no finite number. Beside them a solid fill in the plane seen
// from below comes in with its x negated, at 10..30 for its -30..-10.
TEST_F(DxfHatch, HatchesThatCannotBeDrawnAreTold)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_hatch_unusual.dxf"));
    EXPECT_TRUE(on("FINE").empty());
    EXPECT_TRUE(on("BARE").empty());
    EXPECT_TRUE(on("INFINITE").empty());
    EXPECT_TRUE(on("STAR").empty());
    const std::map<QString, int64_t> told{
        {HatchTooFineName(), 1}, {HatchNoPatternName(), 1}, {HatchTooComplexName(), 1}};
    EXPECT_EQ(reader->notRead, told);
    const std::vector<Rdata> mirrored = on("MIRRORED");
    ASSERT_FALSE(mirrored.empty());
    EXPECT_NEAR(FilledArea(mirrored, [](double x, double y) { return Box{10, 40, 30, 60}.holds(x, y); }), 400,
                1e-9);
}

// Far from the base point of their pattern, where a double no longer steps
// on by one, pattern fills are read to their end, their lines and their
// dashes counted in whole numbers, never by adding 1 to a number too large
// to change: the whole lines are drawn across the boundary, as many as
// there are doubles between its sides and their ends as near its sides as
// doubles 1e17 along from the lines' start can be (16 apart); the dashes of
// 0.5, which no double there can hold apart, are none.
TEST_F(DxfHatch, PatternsFarFromTheirBasePointAreReadToTheirEnd)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_hatch_far.dxf"));
    const std::vector<Rdata> f = on("FAR");
    EXPECT_FALSE(f.empty());
    EXPECT_LE(f.size(), 200u);
    for (const Rdata& d : f) {
        ASSERT_EQ(d.ztyp, DrSen);
        EXPECT_NEAR(std::fabs(d.x2 - d.x1) * reader->k, 100, 2 * 16);
    }
    EXPECT_LE(on("FARDASH").size(), 200u * 100u);
    EXPECT_TRUE(reader->notRead.empty());
}

// Files of many hatches (tests/data/dxf/make_many_hatch_fixtures.py), each
// hatch within what one hatch may cost and the file's hatches together far
// beyond what an open may take: pattern lines cut against boundary edges
// ten thousand million times, splines flattened into sixteen million lines
// and filled, six million crossings of thin rectangles. Each opens within
// seconds (on two cores, with the sanitizers), what the file's hatches may
// make together drawn, and the hatches beyond it left out and told.
TEST_F(DxfHatch, FilesOfManyHatchesOpenWithinSeconds)
{
    struct Case {
        const char* name;
        int64_t hatches; // in the file
        bool drawsSome;  // whether some are drawn before the budget is spent
    };
    for (const Case& c : {Case{"ezdxf_r2000_hatches_cut_often.dxf.gz", 60, false},
                          Case{"ezdxf_r2000_hatches_far_splines.dxf.gz", 250, true},
                          Case{"ezdxf_r2000_hatches_lattices.dxf.gz", 600, true}}) {
        SCOPED_TRACE(c.name);
        const QString plain = at(QStringLiteral("many_hatches.dxf"));
        WriteFile(plain, Gunzipped(test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(c.name)));
        QElapsedTimer clock;
        clock.start();
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        ASSERT_TRUE(reader->Load(plain, 2));
        EXPECT_LT(clock.elapsed(), 10000);
        int64_t filled = 0;
        for (const Rdata& d : reader->figures)
            filled += d.ztyp == Drsankaku || d.ztyp == DrSen ? 1 : 0;
        EXPECT_EQ(filled > 0, c.drawsSome);
        const auto told = reader->notRead.find(HatchBeyondTheFileName());
        ASSERT_NE(told, reader->notRead.end());
        EXPECT_GT(told->second, 0);
        EXPECT_LE(told->second, c.drawsSome ? c.hatches - 1 : c.hatches);
    }
}

// What one file's hatches may make together, hatch by hatch: a hatch within
// what one hatch may cost but beyond what the others left is not drawn and
// is told as beyond the file, and leaves what it did not spend. A solid
// fill bounded by a closed cubic spline round a circle of radius 50 takes
// its lines from the file's spline lines (as a SPLINE does) and no more
// than it has triangles; a pattern of 101 lines across a 100 x 100 square
// cuts them against its 4 edges 404 times and draws 101 pieces; a bow tie
// crosses itself once.
TEST(DxfHatchBudget, AHatchBeyondWhatTheFileHasLeftIsToldAndSpendsNothingMore)
{
    using Pairs = std::vector<std::pair<int, double>>;
    Pairs spline{{70, 1}, {91, 1}, {92, 1}, {93, 1}, {72, 4}, {94, 3}, {73, 0}, {74, 0}, {95, 13}, {96, 9}};
    for (const double k : {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 6, 6, 6})
        spline.push_back({40, k});
    for (int i = 0; i < 9; ++i) {
        const double a = 2 * kPi * (i % 8) / 8;
        spline.insert(spline.end(), {{10, 50 * std::cos(a)}, {20, 50 * std::sin(a)}});
    }
    spline.insert(spline.end(), {{75, 0}, {76, 1}});
    Pairs square{{70, 0}, {91, 1}, {92, 3}, {72, 0}, {73, 1}, {93, 4}};
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}})
        square.insert(square.end(), {{10, x}, {20, y}});
    square.insert(square.end(), {{75, 0}, {76, 1}, {52, 0}, {77, 0}, {78, 1}, {53, 0}, {43, 0}, {44, 0}, {45, 0},
                                 {46, 1}, {79, 0}});
    Pairs bowTie{{70, 1}, {91, 1}, {92, 3}, {72, 0}, {73, 1}, {93, 4}};
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {100.0, 100.0}, {100.0, 0.0}, {0.0, 100.0}})
        bowTie.insert(bowTie.end(), {{10, x}, {20, y}});
    bowTie.insert(bowTie.end(), {{75, 0}, {76, 1}});

    struct Case {
        const char* what;
        const Pairs* hatch;
        HatchBudget left;
        int64_t splineLines;
        bool drawn;
    };
    const HatchBudget all;
    const auto with = [&](double HatchBudget::*field, double value) {
        HatchBudget b = all;
        b.*field = value;
        return b;
    };
    const Case cases[] = {
        {"a spline fill", &spline, all, kSplineLinesPerFile, true},
        {"a spline fill, the file's spline lines used up", &spline, all, 3, false},
        {"a spline fill, ten triangles left", &spline, with(&HatchBudget::triangles, 10), kSplineLinesPerFile, false},
        {"a spline fill, no triangles left", &spline, with(&HatchBudget::triangles, 0), kSplineLinesPerFile, false},
        {"a pattern", &square, all, kSplineLinesPerFile, true},
        {"a pattern, 400 cuts left", &square, with(&HatchBudget::edgeCuts, 400), kSplineLinesPerFile, false},
        {"a pattern, 100 pieces left", &square, with(&HatchBudget::strokes, 100), kSplineLinesPerFile, false},
        {"a bow tie", &bowTie, all, kSplineLinesPerFile, true},
        {"a bow tie, no crossings left", &bowTie, with(&HatchBudget::crossings, 0), kSplineLinesPerFile, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HatchReader hatch;
        hatch.Start();
        for (const auto& [code, value] : *c.hatch)
            hatch.Pair(code, value);
        HatchBudget left = c.left;
        int64_t lines = c.splineLines;
        const HatchFigures f = hatch.Figures(kHatchChordTolerance, left, lines);
        EXPECT_EQ(f.beyondTheFile, !c.drawn);
        EXPECT_FALSE(f.tooFine || f.tooComplex || f.noPattern);
        EXPECT_EQ(!f.triangles.empty() || !f.strokes.empty(), c.drawn);
        // What a drawn hatch made is spent; a hatch told spends no pieces or
        // crossings, the cuts it made before it ran out of pieces, and of
        // triangles at most what it tried.
        EXPECT_EQ(left.strokes, c.left.strokes - double(f.strokes.size()));
        EXPECT_EQ(left.edgeCuts, c.left.edgeCuts - (c.hatch == &square && c.left.edgeCuts >= 404 ? 404 : 0));
        EXPECT_EQ(left.crossings, c.left.crossings - (c.drawn && c.hatch == &bowTie ? 1 : 0));
        EXPECT_LE(left.triangles, c.left.triangles - double(f.triangles.size()));
        EXPECT_GE(left.triangles, 0);
        if (c.hatch == &square && c.drawn) {
            EXPECT_EQ(f.strokes.size(), 101u);
        }
        if (c.hatch == &spline && c.drawn) {
            EXPECT_LT(lines, c.splineLines);
            // Each line a corner of the fill, which takes a triangle for each.
            EXPECT_NEAR(double(c.splineLines - lines), double(f.triangles.size()), 2);
        } else if (c.hatch == &spline && c.splineLines == 3) {
            EXPECT_EQ(lines, 3);
        }
    }
}

// Drawn beside ezdxf's own drawing of the same window (its drawing add-on,
// with matplotlib, pictures made by the fixture script): at least 95 % of
// its ink lies within 2 pixels of ours, and none of ours further than that
// from its ink.
TEST_F(DxfHatch, InkAsEzdxfDrawsIt)
{
    for (const char* name : {"ezdxf_r2000_hatch_solid", "ezdxf_r2000_hatch_boundaries", "ezdxf_r2000_hatch_pattern"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fixture((std::string(name) + ".dxf").c_str()));
        QImage theirs(test_support::TestData(QStringLiteral("dxf/%1.png").arg(QLatin1String(name))));
        ASSERT_FALSE(theirs.isNull());
        const QStringList w = theirs.text(QStringLiteral("window")).split(u' ');
        ASSERT_EQ(w.size(), 4);
        const Box window{w[0].toDouble(), w[1].toDouble(), w[2].toDouble(), w[3].toDouble()};
        const Ink ezdxf = InkOf(theirs.convertToFormat(QImage::Format_RGB32));
        const Ink ours = InkOf(Drawn(*reader, window, theirs.width(), theirs.height()));
        int64_t inked = 0, met = 0, stray = 0;
        for (int y = 0; y < ezdxf.height; ++y)
            for (int x = 0; x < ezdxf.width; ++x) {
                if (ezdxf.at(x, y)) {
                    ++inked;
                    met += ours.near(x, y, 2);
                }
                if (ours.at(x, y) && !ezdxf.near(x, y, 2))
                    ++stray;
            }
        ASSERT_GT(inked, 0);
        EXPECT_GE(double(met), 0.95 * double(inked)) << met << " of " << inked;
        EXPECT_EQ(stray, 0);
    }
}

} // namespace dxf_hatch_test

// Polylines with widths read as the bands their writer drew, and 3-D faces
// as the lines of their edges, on files another program wrote (Debian's
// python3-ezdxf, once; see tests/data/dxf/make_band_fixtures.py). The
// expected bands are worked by hand and agree with the faces ezdxf's own
// band builder (ezdxf.render.trace) gives the same polylines: their areas,
// their boxes and the corners where it mitres.

#include "exchange/dxf/dxf_bands.h"
#include "exchange/dxf/dxf_conventions.h"
#include "exchange/dxf/dxf_reader.h"
#include "exchange/jwc_dxf_fixtures.h"

#include "kernel/geometry/triangles.h"
#include "support/test_data.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace dxf_bands_test {

using namespace dxf;
using namespace exchangetest;

namespace {

// Places within this of the hand-worked ones.
constexpr double kPlace = 1e-9;

struct Pt {
    double x, y;
};

// The box of a part of the drawing, and what in it is looked at.
struct Region {
    double x0, y0, x1, y1;
    bool holds(Pt p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

double Area(const Rdata& t)
{
    return std::fabs((t.px2 - t.px1) * (t.py3 - t.py1) - (t.px3 - t.px1) * (t.py2 - t.py1)) / 2;
}

// The fixtures on A2, where their points are the paper's.
struct DxfBands : CanvasTest {
    std::unique_ptr<TDXFin1> reader;

    bool fixture(const char* name)
    {
        const QString path = test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(name);
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        return reader->Datain(path, *cad, 2);
    }
    // The triangles whose corners all lie in the region.
    std::vector<Rdata> trianglesIn(Region r) const
    {
        std::vector<Rdata> out;
        for (const Rdata& t : of(Drsankaku))
            if (r.holds({t.px1, t.py1}) && r.holds({t.px2, t.py2}) && r.holds({t.px3, t.py3}))
                out.push_back(t);
        return out;
    }
};

// The box of the corners of triangles, and their area.
struct Cover {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY, area = 0;
};
Cover CoverOf(const std::vector<Rdata>& ts)
{
    Cover c;
    for (const Rdata& t : ts) {
        for (const Pt p : {Pt{t.px1, t.py1}, Pt{t.px2, t.py2}, Pt{t.px3, t.py3}}) {
            c.x0 = std::min(c.x0, p.x);
            c.y0 = std::min(c.y0, p.y);
            c.x1 = std::max(c.x1, p.x);
            c.y1 = std::max(c.y1, p.y);
        }
        c.area += Area(t);
    }
    return c;
}

bool HasCorner(const std::vector<Rdata>& ts, Pt p, double within)
{
    return std::any_of(ts.begin(), ts.end(), [&](const Rdata& t) {
        for (const Pt q : {Pt{t.px1, t.py1}, Pt{t.px2, t.py2}, Pt{t.px3, t.py3}})
            if (std::hypot(q.x - p.x, q.y - p.y) <= within)
                return true;
        return false;
    });
}

bool Covered(const std::vector<Rdata>& ts, Pt p)
{
    return std::any_of(ts.begin(), ts.end(), [&](const Rdata& t) {
        return PointInOrOnTriangle(p.x, p.y, t.px1, t.py1, t.px2, t.py2, t.px3, t.py3);
    });
}

// The nearest and furthest corner of triangles from a centre.
std::pair<double, double> RadiiOf(const std::vector<Rdata>& ts, Pt c)
{
    double lo = INFINITY, hi = 0;
    for (const Rdata& t : ts)
        for (const Pt p : {Pt{t.px1, t.py1}, Pt{t.px2, t.py2}, Pt{t.px3, t.py3}}) {
            const double d = std::hypot(p.x - c.x, p.y - c.y);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
    return {lo, hi};
}

// An arc band's area: the annulus's share less what its chords leave out,
// which their rise bounds.
double ArcBandTolerance(double area) { return 2 * kBandChordRise * area; }

} // namespace

// Each polyline with a width is its band and nothing else: a constant width
// (2 from (100, 100) to (200, 100) covers (100, 99) to (200, 101)); the
// vertex's own widths, tapering from 0 to 4 (one triangle); square corners
// mitred (the closed square of width 10 covers (295, 195) to (405, 305),
// less its inside (305, 205) to (395, 295)); a band in a block scaled with
// its insertion; a band of a plane seen from below mirrored onto the plan,
// light-weight or old-style; the old-style polylines' default widths and
// their vertices' own. The
// mitres are where ezdxf's band builder puts them; a polyline of width 0
// stays the line it was.
TEST_F(DxfBands, PolylinesWithWidthsAreTheirBands)
{
    struct Case {
        const char* file;
        Region region;
        Cover expected;
        size_t triangles;
    };
    const Case cases[] = {
        {"ezdxf_r2000_bands.dxf", {90, 90, 210, 110}, {100, 99, 200, 101, 200}, 2},
        {"ezdxf_r2000_bands.dxf", {90, 140, 210, 160}, {100, 148, 200, 152, 200}, 1},
        {"ezdxf_r2000_bands.dxf", {280, 180, 420, 320}, {295, 195, 405, 305, 110 * 110 - 90 * 90}, 8},
        {"ezdxf_r2000_bands.dxf", {90, 340, 130, 360}, {100, 349, 120, 351, 40}, 2},
        {"ezdxf_r2000_bands.dxf", {90, 370, 210, 390}, {100, 379, 200, 381, 200}, 2},
        {"ezdxf_r12_bands.dxf", {90, 90, 210, 210}, {100, 99, 201, 200, 400}, 4},
        {"ezdxf_r12_bands.dxf", {290, 90, 460, 110}, {300, 98, 450, 102, 300}, 2},
        {"ezdxf_r12_bands.dxf", {90, 290, 170, 350}, {97.5, 297.5, 162.5, 342.5, 65 * 45 - 55 * 35}, 8},
        {"ezdxf_r12_bands.dxf", {90, 390, 210, 410}, {100, 399, 200, 401, 200}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + std::string(" at ") + std::to_string(c.region.x0) + ", " + std::to_string(c.region.y0));
        ASSERT_TRUE(fixture(c.file));
        const std::vector<Rdata> ts = trianglesIn(c.region);
        EXPECT_EQ(ts.size(), c.triangles);
        const Cover got = CoverOf(ts);
        EXPECT_NEAR(got.x0, c.expected.x0, kPlace);
        EXPECT_NEAR(got.y0, c.expected.y0, kPlace);
        EXPECT_NEAR(got.x1, c.expected.x1, kPlace);
        EXPECT_NEAR(got.y1, c.expected.y1, kPlace);
        EXPECT_NEAR(got.area, c.expected.area, 1e-6);
        for (const Rdata& d : of(DrSen))
            EXPECT_FALSE(c.region.holds({d.x1, d.y1}) && c.region.holds({d.x2, d.y2})) << "no centre line";
    }
    // The square's inner corners, where the mitres meet.
    ASSERT_TRUE(fixture("ezdxf_r2000_bands.dxf"));
    const std::vector<Rdata> square = trianglesIn({280, 180, 420, 320});
    for (const Pt p : {Pt{305, 205}, Pt{395, 205}, Pt{395, 295}, Pt{305, 295}})
        EXPECT_TRUE(HasCorner(square, p, kPlace)) << p.x << ", " << p.y;
    EXPECT_FALSE(Covered(square, {350, 250})) << "the inside of the square";
    const std::vector<Rdata> lines = of(DrSen);
    ASSERT_EQ(lines.size(), 1u) << "the polyline of width 0";
    EXPECT_EQ(lines[0].x1, 100);
    EXPECT_EQ(lines[0].y1, 250);
    EXPECT_EQ(lines[0].x2, 200);
    EXPECT_EQ(lines[0].y2, 250);
}

// A bulge's arc is the band of that arc: the half circle of bulge 1 from
// (300, 100) to (400, 100), width 4, lies between radii 48 and 52 about
// (350, 100), below the chord, its area pi / 2 (52^2 - 48^2) less what its
// chords leave out; the ring of two bulged segments of width 3 about
// (520, 300) of radius 20 reaches from 18.5 to 21.5, its area pi (21.5^2 -
// 18.5^2).
TEST_F(DxfBands, BulgesAreBandsOfTheirArcs)
{
    struct Case {
        const char* file;
        Region region;
        Pt centre;
        double inner, outer, sweep;
    };
    const Case cases[] = {
        {"ezdxf_r2000_bands.dxf", {290, 40, 410, 101}, {350, 100}, 48, 52, std::numbers::pi},
        {"ezdxf_r12_bands.dxf", {490, 270, 550, 330}, {520, 300}, 18.5, 21.5, 2 * std::numbers::pi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(fixture(c.file));
        const std::vector<Rdata> ts = trianglesIn(c.region);
        ASSERT_FALSE(ts.empty());
        const auto [lo, hi] = RadiiOf(ts, c.centre);
        EXPECT_NEAR(lo, c.inner, 1e-9);
        EXPECT_NEAR(hi, c.outer, 1e-9);
        const double annulus = c.sweep / 2 * (c.outer * c.outer - c.inner * c.inner);
        const Cover got = CoverOf(ts);
        EXPECT_NEAR(got.area, annulus, ArcBandTolerance(annulus));
        EXPECT_LE(got.area, annulus) << "the chords lie inside the arcs";
        // Every point of the band's middle, all along the arc, is covered.
        for (int i = 1; i < 100; ++i) {
            const double t = std::numbers::pi + c.sweep * i / 100;
            const double r = (c.inner + c.outer) / 2;
            EXPECT_TRUE(Covered(ts, {c.centre.x + r * std::cos(t), c.centre.y + r * std::sin(t)})) << i;
        }
    }
}

// Lettering and frames an old writer drew with widths: the stroke of a 4
// mitred at its corner where ezdxf's band builder mitres it ((16.263, 198)
// and (23.737, 202)), its upright 4 wide from (53, 180) to (57, 250); every
// point of the strokes the writer drew lies in the band.
TEST_F(DxfBands, ADigitDrawnWithWidthsIsCovered)
{
    ASSERT_TRUE(fixture("ezdxf_r12_bands.dxf"));
    const std::vector<Rdata> four = trianglesIn({10, 170, 75, 265});
    EXPECT_TRUE(HasCorner(four, {16.26296581635733, 198.0}, 1e-9));
    EXPECT_TRUE(HasCorner(four, {23.737034183642656, 202.0}, 1e-9));
    EXPECT_TRUE(HasCorner(four, {61.66410058867569, 258.8905996075495}, 1e-9));
    const Cover got = CoverOf(four);
    EXPECT_NEAR(got.area, 488.4441 + 280, 1e-4) << "ezdxf's faces of the stroke and the upright";
    EXPECT_NEAR(got.x0, 16.26296581635733, 1e-9);
    EXPECT_NEAR(got.y0, 180, 1e-9);
    const Pt strokes[][2] = {{{60, 260}, {20, 200}}, {{20, 200}, {70, 200}}, {{55, 250}, {55, 180}}};
    for (const auto& s : strokes)
        for (int i = 0; i <= 20; ++i) {
            const Pt p{s[0].x + (s[1].x - s[0].x) * i / 20, s[0].y + (s[1].y - s[0].y) * i / 20};
            EXPECT_TRUE(Covered(four, p)) << p.x << ", " << p.y;
        }
}

// A band is a solid of the polyline's pen (colour 1, and colour 3 by its
// layer; an old-style polyline's own colour, not its vertices'), or of its
// own colour where its colour number has no pen (30);
// each quadrilateral is the two halves of one solid, as a SOLID's are.
TEST_F(DxfBands, BandsInThePolylinesColours)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_bands.dxf"));
    const std::vector<Rdata> red = trianglesIn({90, 90, 210, 110});
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0].col, Dxf_PenNo(1));
    EXPECT_EQ(red[0].psolid, 0);
    EXPECT_EQ(red[0].pflg1, SolidFirstHalf);
    EXPECT_EQ(red[1].pflg1, SolidSecondHalf);
    const std::vector<Rdata> layer = trianglesIn({90, 140, 210, 160});
    ASSERT_EQ(layer.size(), 1u);
    EXPECT_EQ(layer[0].col, Dxf_PenNo(3));
    for (const Rdata& t : trianglesIn({280, 180, 420, 320})) {
        EXPECT_EQ(t.psolid, SolidOwnColour);
        EXPECT_EQ(t.pdmy1, double(DxfColourRgb(30)));
    }
    // An old-style polyline's colour is its own (5), whatever its vertices
    // say (they name the layer only), and so is its line's (4).
    ASSERT_TRUE(fixture("ezdxf_r12_bands.dxf"));
    const std::vector<Rdata> four = trianglesIn({10, 170, 75, 265});
    ASSERT_FALSE(four.empty());
    for (const Rdata& t : four)
        EXPECT_EQ(t.col, Dxf_PenNo(5));
    const std::vector<Rdata> lines = of(DrSen);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].col, Dxf_PenNo(4));
}

// Nothing of a drawing whose polylines have widths is left out, and a block
// no insertion draws (the writer's tick marks of its dimension styles, a
// block of bands never inserted) names nothing.
TEST_F(DxfBands, WidthsAreNotToldOnceDrawn)
{
    for (const char* file : {"ezdxf_r2000_bands.dxf", "ezdxf_r12_bands.dxf", "ezdxf_r2000_dimension.dxf"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(fixture(file));
        EXPECT_TRUE(reader->notRead.empty());
        EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    }
}

// An old-style polyline that no SEQEND ends (a damaged file) leaves out
// its band, not knowing whether it closes, and says so; the polyline after
// it and the line are drawn.
TEST_F(DxfBands, ABandNotEndedIsTold)
{
    ASSERT_TRUE(fixture("ezdxf_r12_bands_unended.dxf"));
    EXPECT_TRUE(trianglesIn({90, 90, 210, 110}).empty());
    EXPECT_NEAR(CoverOf(trianglesIn({90, 190, 210, 210})).area, 200, 1e-9);
    EXPECT_EQ(of(DrSen).size(), 1u);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("読み込めなかった図形: ポリラインの幅 1")});
}

// The figures of the band fixtures as read, for the comparison of their ink
// with ezdxf's own drawing of the same files
// (tests/data/dxf/compare_band_ink.py says how): with RYCAD_BAND_INK set to
// a folder, each fixture's solids and lines go there in the file's units,
// "<fixture>.figures", one a line: three corners "x y" of a solid, or the
// two ends of a line.
TEST_F(DxfBands, FiguresForTheInkComparison)
{
    const QString folder = qEnvironmentVariable("RYCAD_BAND_INK");
    if (folder.isEmpty())
        GTEST_SKIP() << "RYCAD_BAND_INK names no folder";
    for (const char* name : {"ezdxf_r2000_bands", "ezdxf_r12_bands"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fixture((QByteArray(name) + ".dxf").constData()));
        QFile out(folder + u'/' + QLatin1String(name) + QStringLiteral(".figures"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text));
        QByteArray rows;
        for (const Rdata& d : store().Fdata) {
            std::vector<double> v;
            if (d.ztyp == Drsankaku)
                v = {d.px1, d.py1, d.px2, d.py2, d.px3, d.py3};
            else if (d.ztyp == DrSen)
                v = {d.x1, d.y1, d.x2, d.y2};
            // In the file's units, where ezdxf draws them.
            for (size_t i = 0; i < v.size(); ++i)
                rows += QByteArray::number(v[i] * reader->k + (i % 2 == 0 ? reader->minX : reader->minY), 'g', 17) +
                        (i + 1 == v.size() ? '\n' : ' ');
        }
        ASSERT_EQ(out.write(rows), rows.size());
    }
}

// Bands that would make more triangles than they may are refused whole:
// the caller tells them rather than drawing part.
TEST(DxfBandTriangles, MoreThanAllowedIsRefused)
{
    const BandSegment half{{0, 0}, {100, 0}, 4, 4, true, {50, 0}, 50, std::numbers::pi};
    std::vector<BandTriangle> out;
    EXPECT_TRUE(BandTriangles({&half, 1}, 10000, out));
    const size_t all = out.size();
    EXPECT_GT(all, 100u);
    out.clear();
    EXPECT_FALSE(BandTriangles({&half, 1}, all - 1, out));
}

// A 3-D face is the lines of its edges on the plan, its points the world's
// whatever their heights: the quadrilateral's first and third edges are
// invisible, its second and fourth drawn; a triangle (its fourth corner its
// third) has three edges; a face in a block turned with its insertion. An
// endless line and a ray stay named with the kinds not read.
TEST_F(DxfBands, FacesAsTheirEdges)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_faces.dxf"));
    struct Seg {
        double x1, y1, x2, y2;
    };
    const Seg expected[] = {
        {60, 10, 60, 40}, {10, 40, 10, 10},                     // the quadrilateral's edges 2 and 4
        {100, 10, 150, 10}, {150, 10, 125, 50}, {125, 50, 100, 10}, // the triangle
        {200, 100, 200, 120}, {200, 120, 190, 120}, {190, 120, 190, 100}, {190, 100, 200, 100}, // the block's
    };
    const std::vector<Rdata> l = of(DrSen);
    ASSERT_EQ(l.size(), std::size(expected));
    for (size_t i = 0; i < l.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(l[i].x1, expected[i].x1, kPlace);
        EXPECT_NEAR(l[i].y1, expected[i].y1, kPlace);
        EXPECT_NEAR(l[i].x2, expected[i].x2, kPlace);
        EXPECT_NEAR(l[i].y2, expected[i].y2, kPlace);
    }
    EXPECT_EQ(l[0].col, Dxf_PenNo(2));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("読み込めなかった図形: RAY 1, XLINE 1")});
}

} // namespace dxf_bands_test

// The DXF reader's geometry on files another program wrote (Debian's
// python3-ezdxf, once; see tests/data/dxf/make_fixtures.py): polyface and
// polygon meshes as their edges, entities in planes of their own on the
// plan, the drawing's box from an arc's sweep, what is told rather than
// dropped, and a binary file refused as one. The expected places are those
// ezdxf itself gives the same entities (its object coordinate systems, its
// virtual entities of insertions and polylines, its bounding box).

#include "exchange/dxf/dxf_reader.h"
#include "exchange/jwc_dxf_fixtures.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"
#include "support/test_data.h"

#include <QFile>

#include <cmath>
#include <vector>

namespace dxf_geometry_test {

using namespace exchangetest;

namespace {

// Places within this of where the independent reading puts them.
constexpr double kPlace = 0.01;

struct Seg {
    double x1, y1, x2, y2;
};
struct Pt {
    double x, y;
};

struct DxfGeometry : CanvasTest {
    std::unique_ptr<TDXFin1> reader;

    void SetUp() override
    {
        CanvasTest::SetUp();
        cad->FPapa_No = 2;
    }
    bool fixture(const char* name, uint8_t paper = 2)
    {
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        return reader->Datain(test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(name), *cad, paper);
    }
    // A point of the file on the paper.
    Pt paper(Pt p) const { return {(p.x - reader->minX) / reader->k, (p.y - reader->minY) / reader->k}; }
};

void ExpectLine(const Rdata& d, Seg s)
{
    ASSERT_EQ(d.ztyp, DrSen);
    EXPECT_NEAR(d.x1, s.x1, kPlace);
    EXPECT_NEAR(d.y1, s.y1, kPlace);
    EXPECT_NEAR(d.x2, s.x2, kPlace);
    EXPECT_NEAR(d.y2, s.y2, kPlace);
}

// How far (x, y) lies from the point of the curve in its direction, and
// whether that point lies on the arc's sweep.
struct OnCurve {
    double off;
    bool swept;
};
OnCurve Locate(const Rdata& d, Pt p)
{
    const double k = -d.katamuki * kDegToRad;
    const double dx = p.x - d.ex1, dy = p.y - d.ey1;
    const double X = dx * std::cos(k) - dy * std::sin(k), Y = dx * std::sin(k) + dy * std::cos(k);
    double t = std::atan2(Y / (d.r * d.henpei), X / d.r) * kRadToDeg;
    double x = 0, y = 0;
    EllipsePoint(x, y, AngleNormalize(t < 0 ? t + 360 : t), d.katamuki, d.r, d.r * d.henpei, d.ex1, d.ey1);
    const auto turn = [](double a) {
        const double f = std::fmod(a, 360.0);
        return f < 0 ? f + 360 : f;
    };
    const double sweep = turn(d.syurokaku - d.kaisikaku);
    // The given points carry six decimals: an end may lie a trace outside.
    constexpr double kSlack = 1e-3;
    return {PointDistance(x, y, p.x, p.y), sweep == 0 || turn(t - d.kaisikaku + kSlack) <= sweep + 2 * kSlack};
}

// A curve through these points of the file, from the first to the last
// (an arc) or whole.
void ExpectCurve(const DxfGeometry& t, const Rdata& d, Pt centre, std::vector<Pt> through, bool whole)
{
    ASSERT_EQ(d.ztyp, Dren);
    const Pt c = t.paper(centre);
    EXPECT_NEAR(d.ex1, c.x, kPlace);
    EXPECT_NEAR(d.ey1, c.y, kPlace);
    for (Pt& p : through)
        p = t.paper(p);
    for (const Pt& p : through) {
        const OnCurve on = Locate(d, p);
        EXPECT_LE(on.off, kPlace) << p.x << ", " << p.y;
        EXPECT_TRUE(on.swept) << p.x << ", " << p.y;
    }
    if (whole) {
        EXPECT_EQ(d.kaisikaku, d.syurokaku);
        return;
    }
    const TpointDblDbl ends = ArcEndPoints(d.ex1, d.ey1, d.r, d.kaisikaku, d.syurokaku, d.katamuki, d.henpei);
    EXPECT_NEAR(ends.x1, through.front().x, kPlace);
    EXPECT_NEAR(ends.y1, through.front().y, kPlace);
    EXPECT_NEAR(ends.x2, through.back().x, kPlace);
    EXPECT_NEAR(ends.y2, through.back().y, kPlace);
}

} // namespace

// A polyface of two quadrilaterals sharing an edge and a triangle, one edge
// hidden, then a polygon mesh of 3 x 4 vertices closed across its rows: each
// face's visible edges once, the grid's lines, and no line to the origin
// from the face records.
TEST_F(DxfGeometry, PolyfaceAndPolygonMeshesAsTheirEdges)
{
    ASSERT_TRUE(fixture("ezdxf_r12_meshes.dxf"));
    ASSERT_EQ(reader->k, 1);
    const std::vector<Rdata> l = of(DrSen);
    // Vertices 1 (100, 100), 2 (200, 100), 3 (200, 200), 4 (100, 200),
    // 5 (300, 100), 6 (300, 200), 7 (150, 50); faces 1 2 -3 4, 2 5 6 3, 1 2 7.
    const std::vector<Seg> polyface = {
        {100, 100, 200, 100}, {200, 100, 200, 200}, {100, 200, 100, 100}, // 3 to 4 hidden
        {200, 100, 300, 100}, {300, 100, 300, 200}, {300, 200, 200, 200}, // 3 to 2 drawn
        {200, 100, 150, 50},  {150, 50, 100, 100},                        // 1 to 2 drawn
    };
    // Vertex (i, j) at (400 + 30 j, 250 + 30 i), row by row: each joined to
    // the one before in its row and the one below in its column; the last of
    // a row back to its first.
    std::vector<Seg> grid;
    const auto vx = [](int i, int j) { return Pt{400. + 30 * j, 250. + 30 * i}; };
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            const Pt p = vx(i, j);
            if (j > 0)
                grid.push_back({vx(i, j - 1).x, vx(i, j - 1).y, p.x, p.y});
            if (i > 0)
                grid.push_back({vx(i - 1, j).x, vx(i - 1, j).y, p.x, p.y});
            if (j == 3)
                grid.push_back({p.x, p.y, vx(i, 0).x, vx(i, 0).y});
        }
    ASSERT_EQ(grid.size(), 20u);
    ASSERT_EQ(l.size(), polyface.size() + grid.size());
    for (size_t i = 0; i < polyface.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "polyface edge " << i);
        ExpectLine(l[i], polyface[i]);
    }
    for (size_t i = 0; i < grid.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "grid line " << i);
        ExpectLine(l[polyface.size() + i], grid[i]);
    }
    EXPECT_TRUE(messages().isEmpty());
}

// Entities written seen from below (extrusion (0, 0, -1)) at the negated x
// of where they show: a circle, an arc (its angles mirrored), a light-weight
// polyline with a bulge, an insertion turned 30 degrees (turned the other
// way on the plan), a text.
TEST_F(DxfGeometry, EntitiesSeenFromBelow)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_mirrored.dxf"));
    ASSERT_EQ(reader->k, 1);
    ASSERT_EQ(reader->minX, 0);
    ASSERT_EQ(reader->minY, 0);
    const std::vector<Rdata> c = of(Dren);
    ASSERT_EQ(c.size(), 4u);
    ExpectCurve(*this, c[0], {100, 100}, {{80, 100}, {100, 120}, {120, 100}, {100, 80}}, true);
    EXPECT_EQ(c[0].r, 20);
    // The arc of 10 to 80 degrees runs from 100 to 170 degrees, exactly.
    ExpectCurve(*this, c[1], {200, 100}, {{194.790555, 129.544233}, {178.786797, 121.213203}, {170.455767, 105.209445}},
                false);
    EXPECT_EQ(c[1].kaisikaku, 100);
    EXPECT_EQ(c[1].syurokaku, 170);
    EXPECT_EQ(c[1].henpei, 1);
    // The polyline's half circle bulges over (325, 125).
    ExpectCurve(*this, c[2], {325, 100}, {{350, 100}, {325, 125}, {300, 100}}, false);
    ExpectCurve(*this, c[3], {491.339746, 105}, {{488.339746, 105}, {491.339746, 108}, {494.339746, 105}}, true);
    const std::vector<Rdata> l = of(DrSen);
    ASSERT_EQ(l.size(), 2u);
    ExpectLine(l[0], {350, 100, 350, 150});
    ExpectLine(l[1], {500, 100, 491.339746, 105});
    // Where a mirrored text starts is the mirrored texts' own rule; it is
    // there, at its height.
    ASSERT_EQ(textStrings(), QStringList{"DOWN"});
    EXPECT_EQ(cad->FMyMoziRetu[of(DrMozi)[0].no].takasa, 50);
    EXPECT_TRUE(messages().isEmpty());
}

// Entities in the plane of the normal (0.02, 0.32, 0.95), whose x axis runs
// nearly along the world's -x: a circle and an arc at height 5 (an ellipse
// and an elliptic arc on the plan), a text, an old-style polyline at
// elevation 12 with a bulge, an insertion turned and scaled by 2 in x.
TEST_F(DxfGeometry, EntitiesInATiltedPlane)
{
    ASSERT_TRUE(fixture("ezdxf_r12_tilted.dxf"));
    ASSERT_EQ(reader->k, 1);
    ASSERT_EQ(reader->minX, -500);
    ASSERT_EQ(reader->minY, -400);
    const std::vector<Rdata> c = of(Dren);
    ASSERT_EQ(c.size(), 4u);
    {
        SCOPED_TRACE("the circle");
        ExpectCurve(*this, c[0], {-105.615817, -86.731124},
                    {{-125.576869, -85.483558}, {-106.797877, -105.64407}, {-85.654766, -87.97869},
                     {-104.433758, -67.818178}},
                    true);
        EXPECT_NE(c[0].henpei, 1) << "an ellipse";
    }
    {
        SCOPED_TRACE("the arc");
        ExpectCurve(*this, c[1], {-205.421075, -80.493296},
                    {{-235.215666, -83.576675}, {-227.846731, -99.230261}, {-212.366527, -108.106763}}, false);
    }
    {
        SCOPED_TRACE("the polyline's bulge, under its chord");
        ExpectCurve(*this, c[2], {-136.337797, -177.502309},
                    {{-111.386483, -179.061766}, {-134.860223, -153.861127}, {-161.289111, -175.942852}}, false);
    }
    {
        SCOPED_TRACE("the insertion's circle");
        ExpectCurve(*this, c[3], {-329.014436, -177.196246},
                    {{-334.377778, -179.709061}, {-327.670911, -179.746677}, {-323.651094, -174.683431},
                     {-330.357961, -174.645815}},
                    true);
    }
    const std::vector<Rdata> l = of(DrSen);
    ASSERT_EQ(l.size(), 2u);
    const auto line = [this](Seg s) {
        const Pt a = paper({s.x1, s.y1}), b = paper({s.x2, s.y2});
        return Seg{a.x, a.y, b.x, b.y};
    };
    ExpectLine(l[0], line({-161.289111, -175.942852, -164.244259, -223.225217}));
    ExpectLine(l[1], line({-311.136629, -168.820197, -329.014436, -177.196246}));
    const std::vector<Rdata> t = of(DrMozi);
    ASSERT_EQ(t.size(), 1u);
    const Pt at = paper({-305.226333, -74.255467});
    EXPECT_NEAR(t[0].mx1, at.x, kPlace);
    EXPECT_NEAR(t[0].my1, at.y, kPlace);
    EXPECT_NEAR(t[0].kakudo, 205.10387, 1e-5) << "the direction of its base line on the plan";
    EXPECT_TRUE(messages().isEmpty());
}

// A circle and an arc in an upright plane (normal (1, 0, 0)) are seen
// edge-on from above: the lines they cover on the plan.
TEST_F(DxfGeometry, UprightCurvesAsTheLinesTheyCover)
{
    ASSERT_TRUE(fixture("ezdxf_r12_edge_on.dxf"));
    ASSERT_EQ(reader->k, 1);
    EXPECT_TRUE(of(Dren).empty());
    const std::vector<Rdata> l = of(DrSen);
    ASSERT_EQ(l.size(), 2u);
    ExpectLine(l[0], {200, 80, 200, 120});
    ExpectLine(l[1], {300, 150, 300, 170});
}

// A 20-degree arc of radius 2065 at the top of its circle and a line below
// it, without extents: the drawing's box is the arc's sweep (as ezdxf's
// bounding box has it), so the drawing opens at 1/2 from the arc's ends,
// not at 1/10 from the whole circle.
TEST_F(DxfGeometry, ArcsInTheExtents)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_arc_extents.dxf"));
    EXPECT_NEAR(reader->minX, -358.583487, kPlace);
    EXPECT_NEAR(reader->minY, 2033.628010, kPlace);
    EXPECT_NEAR(reader->maxX, 358.583487, kPlace);
    EXPECT_NEAR(reader->maxY, 2065, kPlace);
    EXPECT_EQ(reader->k, 2);
    const std::vector<Rdata> c = of(Dren);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(c[0].ey1 + c[0].r, (2065 - 2033.628010) / 2, kPlace) << "the arc's top on the paper";
    const std::vector<Rdata> l = of(DrSen);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_NEAR(l[0].y1, (2040 - 2033.628010) / 2, kPlace);
    EXPECT_NEAR(l[0].x1, (-100 + 358.583487) / 2, kPlace);
}

// An attribute definition outside blocks shows its tag, a constant one its
// value; polylines with widths (a constant width, a vertex's width, an
// old-style polyline's default width) are their bands, not their centre
// lines, and nothing is told; a polyline without width is its line.
TEST_F(DxfGeometry, ToldNotDropped)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_told.dxf"));
    EXPECT_EQ(textStrings(), (QStringList{"ROOM_NO", "const"}));
    const std::vector<Rdata> t = of(DrMozi);
    EXPECT_NEAR(t[0].mx1, 50, kPlace);
    EXPECT_NEAR(t[0].my1, 50, kPlace);
    EXPECT_EQ(cad->FMyMoziRetu[t[0].no].takasa, 50);
    const std::vector<Rdata> l = of(DrSen);
    ASSERT_EQ(l.size(), 1u);
    ExpectLine(l[0], {100, 250, 200, 250});
    // Two halves of a quadrilateral for each constant width, one triangle
    // for the taper from 1 to 0.
    EXPECT_EQ(of(Drsankaku).size(), 5u);
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

// A binary DXF file is refused as one, not as no DXF file; the drawing
// stays.
TEST_F(DxfGeometry, BinaryFileRefusedAsBinary)
{
    line(1, 1, 2, 2);
    const Tdrawinp* kept = cad->MyDraw1.get();
    EXPECT_FALSE(fixture("ezdxf_r2000_binary.dxf"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("バイナリ形式のDXFファイルは読み込めません！")});
    EXPECT_EQ(cad->MyDraw1.get(), kept);
    EXPECT_EQ(store().Fdata.Count(), 1);
    QFile f(test_support::TestData(QStringLiteral("dxf/ezdxf_r2000_binary.dxf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    TDXFin1 in(cad->FMyMoziRetu);
    EXPECT_FALSE(in.Parse(bytes, 2));
    EXPECT_EQ(in.errorString(), QStringLiteral("バイナリ形式のDXFファイルは読み込めません。"));
    // Its first 21 bytes alone are no binary file.
    EXPECT_FALSE(in.Parse(bytes.left(21), 2));
    EXPECT_NE(in.errorString(), QStringLiteral("バイナリ形式のDXFファイルは読み込めません。"));
}

} // namespace dxf_geometry_test

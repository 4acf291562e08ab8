// Ellipses and splines of another writer's DXF (Debian's python3-ezdxf, once;
// see tests/data/dxf/make_curve_fixtures.py), held against the points ezdxf
// itself gives the same curves: an ELLIPSE as this program's ellipse or
// elliptic arc, in blocks and mirrored ones too; a SPLINE as the lines of a
// polyline close to its curve; and damaged ones left out and told.

#include "exchange/dxf/dxf_reader.h"
#include "exchange/jwc_dxf_fixtures.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"
#include "support/test_data.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <map>
#include <vector>

namespace dxf_curves_test {

using namespace exchangetest;

namespace {

struct Pt {
    double x, y;
};

// The points a fixture's script wrote beside it, by curve.
std::map<int, std::vector<Pt>> EzdxfPoints(const char* name)
{
    QFile f(test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << name;
    std::map<int, std::vector<Pt>> out;
    while (!f.atEnd()) {
        const QList<QByteArray> w = f.readLine().simplified().split(' ');
        if (w.size() != 3 || w[0].startsWith('#'))
            continue;
        out[w[0].toInt()].push_back({w[1].toDouble(), w[2].toDouble()});
    }
    return out;
}

struct DxfCurves : CanvasTest {
    std::unique_ptr<TDXFin1> reader;

    // A fixture on A2, whose extents (0, 0)-(594 k, 420 k) put every point
    // p of the file at p / k on paper.
    void open(const char* name, double k = 1)
    {
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        ASSERT_TRUE(reader->Datain(test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(name), *cad, 2));
        ASSERT_EQ(reader->k, k);
        ASSERT_EQ(reader->minX, 0);
        ASSERT_EQ(reader->minY, 0);
    }
};

// The parametric angle (degrees) of the point of the ellipse `d` nearest
// in its own frame to p.
double FrameAngle(const Rdata& d, Pt p)
{
    const Tpointdbl q = QuarterExactTurn(p.x - d.ex1, p.y - d.ey1, -d.katamuki);
    return AngleNormalize(std::atan2(q.y / (d.r * d.henpei), q.x / d.r) * kRadToDeg);
}

// Whether the angle a (degrees) lies on the sweep of `d`, within `slack`.
bool InSweep(const Rdata& d, double a, double slack)
{
    if (d.kaisikaku == d.syurokaku)
        return true;
    const double sweep = AngleNormalize(d.syurokaku - d.kaisikaku);
    const double at = AngleNormalize(a - d.kaisikaku);
    return at <= sweep + slack || at >= 360 - slack;
}

double Distance(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// How far p lies from the line figure d.
double FromLine(Pt p, const Rdata& d)
{
    const double dx = d.x2 - d.x1, dy = d.y2 - d.y1, squared = dx * dx + dy * dy;
    const double t = squared > 0 ? std::clamp(((p.x - d.x1) * dx + (p.y - d.y1) * dy) / squared, 0.0, 1.0) : 0;
    return Distance(p, {d.x1 + t * dx, d.y1 + t * dy});
}

// The DXF of entities given as pairs, on the extents (0, 0)-(594, 420).
QByteArray Dxf(std::initializer_list<std::pair<int, const char*>> entities)
{
    QByteArray b = "0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\n0\n20\n0\n9\n$EXTMAX\n10\n594\n20\n420\n0\nENDSEC\n"
                   "0\nSECTION\n2\nENTITIES\n";
    for (const auto& [code, value] : entities)
        b += QByteArray::number(code) + '\n' + value + '\n';
    return b + "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n";
}

} // namespace

// Every ELLIPSE of the fixtures is one ellipse or elliptic arc of this
// program: its two ends are the ends ezdxf gives (a curve seen from below
// runs the other way on the plan, so its ends change places), and every
// point ezdxf gives between them lies on it, within its sweep, within
// 1e-6. The curves are the entities' own, then those of a block inserted
// plainly, mirrored and turned, and scaled unevenly and turned; and in the
// second fixture ellipses of ratio beyond 1 (their major axis the shorter),
// whole and arcs, turned, seen from below and in a tilted plane.
TEST_F(DxfCurves, EllipsesAsEzdxfPlacesThem)
{
    for (const char* name : {"ezdxf_r2000_ellipses", "ezdxf_r2000_ellipses_wide"}) {
        SCOPED_TRACE(name);
        boxes.clear();
        open((QByteArray(name) + ".dxf").constData());
        const auto expected = EzdxfPoints((QByteArray(name) + ".txt").constData());
        const std::vector<Rdata> curves = of(Dren);
        ASSERT_EQ(curves.size(), expected.size());
        EXPECT_TRUE(messages().isEmpty()) << messages().join(' ').toStdString();
        for (const auto& [n, points] : expected) {
            SCOPED_TRACE(n);
            const Rdata& d = curves[size_t(n)];
            ASSERT_GT(d.r, 0);
            ASSERT_GT(d.henpei, 0);
            ASSERT_LE(d.henpei, 1);
            const bool whole = Distance(points.front(), points.back()) < 1e-9;
            EXPECT_EQ(d.kaisikaku == d.syurokaku, whole);
            if (!whole) {
                const TpointDblDbl ends =
                    ArcEndPoints(d.ex1, d.ey1, d.r, d.kaisikaku, d.syurokaku, d.katamuki, d.henpei);
                const Pt s{ends.x1, ends.y1}, e{ends.x2, ends.y2};
                const bool forward = Distance(s, points.front()) < Distance(s, points.back());
                EXPECT_LT(Distance(s, forward ? points.front() : points.back()), 1e-6);
                EXPECT_LT(Distance(e, forward ? points.back() : points.front()), 1e-6);
            }
            for (const Pt& p : points) {
                const double a = FrameAngle(d, p);
                double x = 0, y = 0;
                EllipsePoint(x, y, a, d.katamuki, d.r, d.r * d.henpei, d.ex1, d.ey1);
                EXPECT_LT(Distance({x, y}, p), 1e-6) << p.x << ", " << p.y;
                EXPECT_TRUE(InSweep(d, a, 1e-6)) << p.x << ", " << p.y;
            }
        }
    }
}

// The worked case: centre (350, 50), major axis (0, 30), ratio 0.5, from 0
// to pi/2: an ellipse of radius 30 and flattening 0.5 along 90 degrees,
// from (350, 80) to (335, 50), at pi/4 through (350 - 15 sin 45, 50 + 30
// cos 45); an ELLIPSE of ratio 1 is a circular arc, as a CIRCLE's, its ends
// angles of the world (its axis at 30 degrees, from 45 to 180 of it).
TEST_F(DxfCurves, EllipseWorkedByHand)
{
    open("ezdxf_r2000_ellipses.dxf");
    const std::vector<Rdata> curves = of(Dren);
    ASSERT_GE(curves.size(), 3u);
    const Rdata& d = curves[0];
    EXPECT_NEAR(d.ex1, 350, 1e-9);
    EXPECT_NEAR(d.ey1, 50, 1e-9);
    EXPECT_NEAR(d.r, 30, 1e-9);
    EXPECT_NEAR(d.henpei, 0.5, 1e-12);
    const TpointDblDbl ends = ArcEndPoints(d.ex1, d.ey1, d.r, d.kaisikaku, d.syurokaku, d.katamuki, d.henpei);
    EXPECT_NEAR(ends.x1, 350, 1e-6);
    EXPECT_NEAR(ends.y1, 80, 1e-6);
    EXPECT_NEAR(ends.x2, 335, 1e-6);
    EXPECT_NEAR(ends.y2, 50, 1e-6);
    double x = 0, y = 0;
    EllipsePoint(x, y, d.kaisikaku + 45, d.katamuki, d.r, d.r * d.henpei, d.ex1, d.ey1);
    EXPECT_NEAR(x, 350 - 15 * std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(y, 50 + 30 * std::sqrt(0.5), 1e-6);

    const Rdata& c = curves[2];
    EXPECT_EQ(c.henpei, 1);
    EXPECT_EQ(c.katamuki, 0);
    EXPECT_NEAR(c.r, 20, 1e-9);
    EXPECT_NEAR(c.kaisikaku, 75, 1e-9);
    EXPECT_NEAR(c.syurokaku, 210, 1e-9);
}

// An ELLIPSE whose ratio is beyond 1 names its minor axis major: the
// whole one of axis 10 at 30 degrees and ratio 3.5 is an ellipse of radius
// 35 at 120 degrees, flattening 1/3.5; the arc of axis (8, 6), ratio 3.5,
// from 0.5 to 2.5 about (300, 200) has radius 35 along (-6, 8), at 180 -
// atan(4/3) = 126.87 degrees, its parameters a quarter turn back, from
// 28.648 - 90 + 360 to 143.239 - 90 degrees, and it runs from the point
// (300 + 8 cos 0.5 - 21 sin 0.5, 200 + 6 cos 0.5 + 28 sin 0.5) to that of
// 2.5, where the definition puts them (the minor axis 3.5 (-6, 8)).
TEST_F(DxfCurves, WideEllipseWorkedByHand)
{
    open("ezdxf_r2000_ellipses_wide.dxf");
    const std::vector<Rdata> curves = of(Dren);
    ASSERT_GE(curves.size(), 2u);
    const Rdata& w = curves[0];
    EXPECT_NEAR(w.r, 35, 1e-9);
    EXPECT_NEAR(w.henpei, 1 / 3.5, 1e-12);
    EXPECT_NEAR(w.katamuki, 120, 1e-9);
    EXPECT_EQ(w.kaisikaku, w.syurokaku);

    const Rdata& d = curves[1];
    EXPECT_NEAR(d.ex1, 300, 1e-9);
    EXPECT_NEAR(d.ey1, 200, 1e-9);
    EXPECT_NEAR(d.r, 35, 1e-9);
    EXPECT_NEAR(d.henpei, 1 / 3.5, 1e-12);
    EXPECT_NEAR(d.katamuki, 180 - std::atan(4.0 / 3) * kRadToDeg, 1e-9);
    EXPECT_NEAR(d.kaisikaku, 0.5 * kRadToDeg - 90 + 360, 1e-9);
    EXPECT_NEAR(d.syurokaku, 2.5 * kRadToDeg - 90, 1e-9);
    const TpointDblDbl ends = ArcEndPoints(d.ex1, d.ey1, d.r, d.kaisikaku, d.syurokaku, d.katamuki, d.henpei);
    EXPECT_NEAR(ends.x1, 300 + 8 * std::cos(0.5) - 21 * std::sin(0.5), 1e-6);
    EXPECT_NEAR(ends.y1, 200 + 6 * std::cos(0.5) + 28 * std::sin(0.5), 1e-6);
    EXPECT_NEAR(ends.x2, 300 + 8 * std::cos(2.5) - 21 * std::sin(2.5), 1e-6);
    EXPECT_NEAR(ends.y2, 200 + 6 * std::cos(2.5) + 28 * std::sin(2.5), 1e-6);
}

// Every SPLINE of the fixture (open of degrees 3 and 2, a rational quarter
// circle, a closed periodic one, two through fit points, without and with
// end tangents, and a periodic one with each control point once and a knot
// more than control points) is one run of lines from the curve's start to
// its end, and each of the 100 points ezdxf evaluates on the curve lies
// within 0.01 mm of it on paper: at 1/1, and the same drawing ten times as
// large at 1/10, on extents or without them after figures that span ten
// papers, in as many lines as at 1/1 (the same curves on paper; in the
// file's units the lines would take about the root of 10 times as many).
TEST_F(DxfCurves, SplinesWithinAHundredthOfEzdxfsCurve)
{
    const struct {
        const char* name;
        double k;
    } drawings[] = {{"ezdxf_r2000_splines", 1},
                    {"ezdxf_r2000_splines_tenfold", 10},
                    {"ezdxf_r2000_splines_tenfold_unset", 10}};
    size_t lines[3] = {};
    for (size_t f = 0; f < 3; ++f) {
        const auto& drawing = drawings[f];
        SCOPED_TRACE(drawing.name);
        boxes.clear();
        open((QByteArray(drawing.name) + ".dxf").constData(), drawing.k);
        const auto expected = EzdxfPoints((QByteArray(drawing.name) + ".txt").constData());
        EXPECT_TRUE(messages().isEmpty()) << messages().join(' ').toStdString();
        // The runs of lines, each joined end to start.
        std::vector<std::vector<Rdata>> runs;
        for (const Rdata& d : of(DrSen)) {
            if (runs.empty() || runs.back().back().x2 != d.x1 || runs.back().back().y2 != d.y1)
                runs.emplace_back();
            runs.back().push_back(d);
            ++lines[f];
        }
        ASSERT_EQ(runs.size(), expected.size());
        for (const auto& [n, inFile] : expected) {
            SCOPED_TRACE(n);
            std::vector<Pt> points;
            for (const Pt& p : inFile)
                points.push_back({p.x / drawing.k, p.y / drawing.k});
            const std::vector<Rdata>& run = runs[size_t(n)];
            EXPECT_LT(Distance({run.front().x1, run.front().y1}, points.front()), 1e-6);
            EXPECT_LT(Distance({run.back().x2, run.back().y2}, points.back()), 1e-6);
            EXPECT_LT(run.size(), 2000u);
            // Marked as the pieces of one curve, which a small zoom never
            // leaves out however short they are.
            for (size_t i = 0; i < run.size(); ++i)
                EXPECT_EQ(run[i].sflg2, i + 1 == run.size() ? Sflg2CurveC : i == 0 ? Sflg2CurveA : Sflg2CurveB) << i;
            for (const Pt& p : points) {
                double nearest = std::numeric_limits<double>::infinity();
                for (const Rdata& d : run)
                    nearest = std::min(nearest, FromLine(p, d));
                EXPECT_LE(nearest, 0.01) << p.x << ", " << p.y;
            }
        }
        // The rational one is a quarter of the circle of radius 100 about
        // (300, 20) on paper: each of its points on that circle.
        ASSERT_EQ(runs.size(), 7u);
        for (const Rdata& d : runs[2])
            EXPECT_NEAR(Distance({d.x1, d.y1}, {300, 20}), 100, 1e-9);
    }
    EXPECT_LE(lines[1], lines[0] + lines[0] / 10);
    EXPECT_LE(lines[2], lines[0] + lines[0] / 10);
}

// A spline in a block is flattened for the largest size it is placed at:
// inserted as it is, twenty times as large, and twenty times through a
// block of four times inside one of five, each of the 100 points ezdxf's
// explosion gives lies within 0.01 mm of its lines on paper (at 1/1).
TEST_F(DxfCurves, SplinesInBlocksWithinAHundredthWhereverPlaced)
{
    open("ezdxf_r2000_splines_in_blocks.dxf");
    const auto expected = EzdxfPoints("ezdxf_r2000_splines_in_blocks.txt");
    EXPECT_TRUE(messages().isEmpty()) << messages().join(' ').toStdString();
    std::vector<std::vector<Rdata>> runs;
    for (const Rdata& d : of(DrSen)) {
        if (runs.empty() || runs.back().back().x2 != d.x1 || runs.back().back().y2 != d.y1)
            runs.emplace_back();
        runs.back().push_back(d);
    }
    ASSERT_EQ(runs.size(), expected.size());
    for (const auto& [n, points] : expected) {
        SCOPED_TRACE(n);
        const std::vector<Rdata>& run = runs[size_t(n)];
        EXPECT_LT(Distance({run.front().x1, run.front().y1}, points.front()), 1e-6);
        EXPECT_LT(Distance({run.back().x2, run.back().y2}, points.back()), 1e-6);
        for (const Pt& p : points) {
            double nearest = std::numeric_limits<double>::infinity();
            for (const Rdata& d : run)
                nearest = std::min(nearest, FromLine(p, d));
            EXPECT_LE(nearest, 0.01) << p.x << ", " << p.y;
        }
    }
}

// A damaged or hostile ELLIPSE or SPLINE adds no figure and is told among
// the kinds not read; the rest of the file reads (its one line).
TEST_F(DxfCurves, DamagedCurvesTold)
{
    const struct {
        const char* what;
        const char* kind;
        QByteArray file;
    } cases[] = {
        {"ratio 0", "ELLIPSE", Dxf({{0, "ELLIPSE"}, {10, "1"}, {20, "1"}, {11, "5"}, {21, "0"}, {40, "0"}})},
        {"seen edge-on", "ELLIPSE",
         Dxf({{0, "ELLIPSE"}, {10, "1"}, {20, "1"}, {11, "0"}, {21, "5"}, {40, "0.5"}, {210, "1"}, {220, "0"}, {230, "0"}})},
        {"ratio below 0", "ELLIPSE", Dxf({{0, "ELLIPSE"}, {10, "1"}, {20, "1"}, {11, "5"}, {21, "0"}, {40, "-0.5"}})},
        {"ratio beyond 1 whose axes have no length that is a number", "ELLIPSE",
         Dxf({{0, "ELLIPSE"}, {10, "1"}, {20, "1"}, {11, "5"}, {21, "0"}, {40, "1e308"}})},
        {"axis of no length", "ELLIPSE", Dxf({{0, "ELLIPSE"}, {10, "1"}, {20, "1"}, {11, "0"}, {21, "0"}, {40, "0.5"}})},
        {"centre no number", "ELLIPSE", Dxf({{0, "ELLIPSE"}, {10, "nan"}, {20, "1"}, {11, "5"}, {21, "0"}, {40, "0.5"}})},
        {"parameter infinite", "ELLIPSE",
         Dxf({{0, "ELLIPSE"}, {10, "1"}, {20, "1"}, {11, "5"}, {21, "0"}, {40, "0.5"}, {41, "inf"}})},
        {"too few knots", "SPLINE",
         Dxf({{0, "SPLINE"}, {71, "1"}, {40, "0"}, {40, "1"}, {10, "0"}, {20, "0"}, {10, "5"}, {20, "5"}})},
        {"knots falling", "SPLINE",
         Dxf({{0, "SPLINE"}, {71, "1"}, {40, "0"}, {40, "1"}, {40, "0.5"}, {40, "1"}, {10, "0"}, {20, "0"}, {10, "5"}, {20, "5"}})},
        {"knots all equal", "SPLINE",
         Dxf({{0, "SPLINE"}, {71, "1"}, {40, "1"}, {40, "1"}, {40, "1"}, {40, "1"}, {10, "0"}, {20, "0"}, {10, "5"}, {20, "5"}})},
        {"degree 0", "SPLINE",
         Dxf({{0, "SPLINE"}, {71, "0"}, {40, "0"}, {40, "1"}, {40, "2"}, {10, "0"}, {20, "0"}, {10, "5"}, {20, "5"}})},
        {"degree beyond the control points", "SPLINE",
         Dxf({{0, "SPLINE"}, {71, "3"}, {40, "0"}, {40, "0"}, {40, "0"}, {40, "1"}, {40, "1"}, {40, "1"}, {10, "0"}, {20, "0"}, {10, "5"}, {20, "5"}})},
        {"degree far too high", "SPLINE",
         Dxf({{0, "SPLINE"}, {71, "2000000000"}, {40, "0"}, {40, "1"}, {10, "0"}, {20, "0"}, {10, "5"}, {20, "5"}})},
        {"a weight for each control point but one", "SPLINE",
         Dxf({{0, "SPLINE"}, {70, "4"}, {71, "1"}, {40, "0"}, {40, "0"}, {40, "1"}, {40, "1"}, {10, "0"}, {20, "0"}, {10, "5"}, {20, "5"}, {41, "1"}})},
        {"a weight of 0", "SPLINE",
         Dxf({{0, "SPLINE"}, {70, "4"}, {71, "1"}, {40, "0"}, {40, "0"}, {40, "1"}, {40, "1"}, {10, "0"}, {20, "0"}, {10, "5"}, {20, "5"}, {41, "1"}, {41, "0"}})},
        {"a control point no number", "SPLINE",
         Dxf({{0, "SPLINE"}, {71, "1"}, {40, "0"}, {40, "0"}, {40, "1"}, {40, "1"}, {10, "0"}, {20, "nan"}, {10, "5"}, {20, "5"}})},
        {"one fit point", "SPLINE", Dxf({{0, "SPLINE"}, {71, "3"}, {11, "0"}, {21, "0"}})},
        {"fit points all one", "SPLINE", Dxf({{0, "SPLINE"}, {71, "3"}, {11, "2"}, {21, "2"}, {11, "2"}, {21, "2"}, {11, "2"}, {21, "2"}})},
        {"no points at all", "SPLINE", Dxf({{0, "SPLINE"}, {71, "3"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TDXFin1 in(cad->FMyMoziRetu);
        ASSERT_TRUE(in.Parse(c.file, 2));
        ASSERT_EQ(in.figures.size(), 1u);
        EXPECT_EQ(in.figures[0].ztyp, DrSen);
        EXPECT_EQ(in.notRead, (std::map<QString, int64_t>{{QString::fromLatin1(c.kind), 1}}));
    }
}

// A spline flagged closed whose curve does not come back to its start is
// closed by a line back to it: the control polygon of degree 1 from (0, 0)
// through (10, 0) to (10, 10) and back to (0, 0).
TEST_F(DxfCurves, ClosedSplineClosedByALine)
{
    TDXFin1 in(cad->FMyMoziRetu);
    ASSERT_TRUE(in.Parse(Dxf({{0, "SPLINE"}, {70, "1"}, {71, "1"}, {40, "0"}, {40, "0"}, {40, "1"}, {40, "2"}, {40, "2"},
                              {10, "0"}, {20, "0"}, {10, "10"}, {20, "0"}, {10, "10"}, {20, "10"}}),
                         2));
    EXPECT_TRUE(in.notRead.empty());
    std::vector<Pt> corners;
    for (size_t i = 0; i + 1 < in.figures.size(); ++i) {
        const Rdata& d = in.figures[i];
        ASSERT_EQ(d.ztyp, DrSen);
        if (i > 0) {
            EXPECT_EQ(d.x1, in.figures[i - 1].x2);
            EXPECT_EQ(d.y1, in.figures[i - 1].y2);
        }
        // Where the run turns.
        if (i == 0 || std::fabs((d.x2 - d.x1) * (in.figures[i - 1].y2 - in.figures[i - 1].y1) -
                                (d.y2 - d.y1) * (in.figures[i - 1].x2 - in.figures[i - 1].x1)) > 1e-9)
            corners.push_back({d.x1, d.y1});
    }
    ASSERT_EQ(corners.size(), 3u);
    EXPECT_LT(Distance(corners[0], {0, 0}), 1e-12);
    EXPECT_LT(Distance(corners[1], {10, 0}), 1e-12);
    EXPECT_LT(Distance(corners[2], {10, 10}), 1e-12);
    const Rdata& last = in.figures[in.figures.size() - 2];
    EXPECT_EQ(last.x2, 0);
    EXPECT_EQ(last.y2, 0);
}

// The figures of the curve fixtures as read, for the comparison of their
// ink with ezdxf's own drawing of the same files
// (tests/data/dxf/compare_curve_ink.py says how): with RYCAD_CURVE_INK set
// to a folder, each fixture's figures are written there as polylines in the
// file's units, "<fixture>.lines", one polyline a line of x y pairs, an
// ellipse in 720 lines.
TEST_F(DxfCurves, FiguresForTheInkComparison)
{
    const QString folder = qEnvironmentVariable("RYCAD_CURVE_INK");
    if (folder.isEmpty())
        GTEST_SKIP() << "RYCAD_CURVE_INK names no folder";
    for (const char* name : {"ezdxf_r2000_ellipses", "ezdxf_r2000_splines", "ezdxf_r2000_splines_tenfold_unset"}) {
        SCOPED_TRACE(name);
        open((QByteArray(name) + ".dxf").constData(), std::string_view(name).ends_with("unset") ? 10 : 1);
        QFile out(folder + u'/' + QLatin1String(name) + QStringLiteral(".lines"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text));
        const auto inFile = [this](double x, double y) {
            return QByteArray::number(x * reader->k + reader->minX, 'g', 17) + ' ' +
                   QByteArray::number(y * reader->k + reader->minY, 'g', 17);
        };
        for (const Rdata& d : store().Fdata) {
            if (d.ztyp == DrSen) {
                out.write(inFile(d.x1, d.y1) + ' ' + inFile(d.x2, d.y2) + '\n');
            } else if (d.ztyp == Dren) {
                std::vector<Tpointdbl> pts(721);
                ArcDivide(pts, d.ex1, d.ey1, d.r, d.henpei, d.kaisikaku, d.syurokaku, d.katamuki);
                QByteArray line;
                for (const Tpointdbl& q : pts)
                    line += inFile(q.x, q.y) + ' ';
                out.write(line.trimmed() + '\n');
            }
        }
    }
}

// A spline far larger than its lines could follow within the tolerance
// is flattened into a bounded number of lines, not into as many as the
// tolerance would ask.
TEST_F(DxfCurves, HugeSplineBounded)
{
    TDXFin1 in(cad->FMyMoziRetu);
    ASSERT_TRUE(in.Parse(Dxf({{0, "SPLINE"}, {71, "2"}, {40, "0"}, {40, "0"}, {40, "0"}, {40, "1"}, {40, "1"}, {40, "1"},
                              {10, "0"}, {20, "0"}, {10, "1e12"}, {20, "1e12"}, {10, "2e12"}, {20, "0"}}),
                         2));
    EXPECT_TRUE(in.notRead.empty());
    EXPECT_GT(in.figures.size(), 100u);
    EXPECT_LE(in.figures.size(), 70000u);
}

} // namespace dxf_curves_test

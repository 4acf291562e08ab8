// A partner's notes and schedules (Debian's python3-ezdxf, once; see
// tests/data/dxf/make_annotation_fixtures.py), held against what ezdxf's own
// virtual entities make of them: a LEADER's lines and arrow, a MULTILEADER's
// leader, arrow and text, an ACAD_TABLE's grid and cells, an ARC_DIMENSION's
// arc and length, a LARGE_RADIAL_DIMENSION's lines and text, the arrows the
// styles name (a block of the partner's own, the format's dot, tick and open
// arrow), spline leaders and a hook line; then the arrow's size from the
// dimension style and the entity's own overrides, and damaged notes read
// without harm.

#include "exchange/dxf/dxf_reader.h"
#include "exchange/jwc_dxf_fixtures.h"

#include "support/test_data.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <cmath>
#include <numbers>
#include <vector>

namespace dxf_annotations_test {

using namespace exchangetest;

namespace {

struct Pt {
    double x, y;
};

double Gap(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// What ezdxf's virtual entities of a fixture are, as its script wrote them.
struct Expected {
    std::vector<std::array<Pt, 2>> lines;
    std::vector<std::array<Pt, 3>> solids;
    struct Arc {
        Pt centre;
        double r, start, end;
    };
    std::vector<Arc> arcs; // a circle's start and end both 0
    // A band's quadrilateral, its corners in order round it; a filled disc.
    std::vector<std::array<Pt, 4>> quads;
    struct Disc {
        Pt centre;
        double r;
    };
    std::vector<Disc> discs;
    // A curve, as points close along it.
    std::vector<std::vector<Pt>> curves;
    struct Text {
        Pt at;
        double height;
        int attachment;
        QString string;
    };
    std::vector<Text> texts;
};

Expected EzdxfFigures(const char* name)
{
    QFile f(test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << name;
    Expected e;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        const QStringList w = line.split(' ');
        const auto n = [&](int i) { return w.at(i).toDouble(); };
        if (w[0] == QLatin1String("LINE"))
            e.lines.push_back({Pt{n(1), n(2)}, Pt{n(3), n(4)}});
        else if (w[0] == QLatin1String("SOLID"))
            e.solids.push_back({Pt{n(1), n(2)}, Pt{n(3), n(4)}, Pt{n(5), n(6)}});
        else if (w[0] == QLatin1String("ARC"))
            e.arcs.push_back({{n(1), n(2)}, n(3), n(4), n(5)});
        else if (w[0] == QLatin1String("CIRCLE"))
            e.arcs.push_back({{n(1), n(2)}, n(3), 0, 0});
        else if (w[0] == QLatin1String("QUAD"))
            e.quads.push_back({Pt{n(1), n(2)}, Pt{n(3), n(4)}, Pt{n(5), n(6)}, Pt{n(7), n(8)}});
        else if (w[0] == QLatin1String("DISC"))
            e.discs.push_back({{n(1), n(2)}, n(3)});
        else if (w[0] == QLatin1String("CURVE")) {
            std::vector<Pt>& c = e.curves.emplace_back();
            for (int i = 1; i + 1 < int(w.size()); i += 2)
                c.push_back({n(i), n(i + 1)});
        }
        else if (w[0] == QLatin1String("TEXT"))
            e.texts.push_back({{n(1), n(2)}, n(3), w.at(4).toInt(), line.section(' ', 5)});
    }
    return e;
}

// Paper and file: the fixtures open at 1/10 from the origin, the leaders'
// arrows at 1/25.
constexpr double kScale = 10;
constexpr double kClose = 0.01; // millimetres on paper

Pt OnPaper(Pt p, double k = kScale) { return {p.x / k, p.y / k}; }

// How far p lies from the segment a-b.
double FromSegment(Pt p, Pt a, Pt b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, squared = dx * dx + dy * dy;
    const double t = squared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0) : 0;
    return Gap(p, {a.x + t * dx, a.y + t * dy});
}

// How far p lies from the polyline through these points.
double FromPolyline(Pt p, const std::vector<Pt>& points)
{
    double best = points.empty() ? HUGE_VAL : Gap(p, points[0]);
    for (size_t i = 1; i < points.size(); ++i)
        best = std::min(best, FromSegment(p, points[i - 1], points[i]));
    return best;
}

double Area(const std::array<Pt, 3>& t)
{
    return std::fabs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) / 2;
}

struct DxfAnnotations : CanvasTest {
    std::unique_ptr<TDXFin1> reader;

    void open(const QString& path)
    {
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        ASSERT_TRUE(reader->Datain(path, *cad, 2));
    }
    // The staged figures of these entities' pairs after a tables section
    // and a blocks section of these, on the extents (0, 0)-(594, 420): at
    // 1/1 from the origin.
    void read(const QByteArray& tables, const QByteArray& entities, const QByteArray& blocks = {})
    {
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        ASSERT_TRUE(reader->Parse("0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\n0\n20\n0\n9\n$EXTMAX\n10\n594\n20\n420\n"
                                  "0\nENDSEC\n0\nSECTION\n2\nTABLES\n" +
                                      tables + "0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n" + blocks +
                                      "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n",
                                  2));
    }
    std::vector<Rdata> staged(ZuDrawType kind) const
    {
        std::vector<Rdata> r;
        for (const Rdata& d : reader->figures)
            if (d.ztyp == kind)
                r.push_back(d);
        return r;
    }
    static std::vector<std::array<Pt, 3>> TrianglesOf(const std::vector<Rdata>& solids)
    {
        std::vector<std::array<Pt, 3>> t;
        for (const Rdata& d : solids)
            t.push_back({Pt{d.px1, d.py1}, Pt{d.px2, d.py2}, Pt{d.px3, d.py3}});
        return t;
    }
};

// Whether two triangles have the same corners, in any order, within kClose.
bool SameCorners(const std::array<Pt, 3>& a, const std::array<Pt, 3>& b)
{
    std::array<int, 3> order{0, 1, 2};
    do {
        if (Gap(a[0], b[size_t(order[0])]) < kClose && Gap(a[1], b[size_t(order[1])]) < kClose &&
            Gap(a[2], b[size_t(order[2])]) < kClose)
            return true;
    } while (std::next_permutation(order.begin(), order.end()));
    return false;
}

struct Fixture {
    const char* name;
    const char* label;
    double scale;
    const char* what;
};

void PrintTo(const Fixture& f, std::ostream* os) { *os << f.name; }

struct DxfAnnotationsOf : DxfAnnotations, ::testing::WithParamInterface<Fixture> {};

} // namespace

// Every line, arrow solid, arc, circle and text ezdxf makes of the
// annotations is one of ours, within a hundredth of a millimetre on paper,
// and we draw no more of any kind; nothing is told as not read. A band is
// the two halves of its quadrilateral; a filled disc triangles within its
// circle that fill it; a curve the lines of one of ours, each end on
// ezdxf's curve and each point of it on our lines, within the hundredth. A
// text stands at its height; one hung from its top left corner (the
// table's cells, the multileader's note) starts there and lies below it,
// the others lie about their insertion point.
TEST_P(DxfAnnotationsOf, DrawsWhatEzdxfMakesOfThem)
{
    const double k = GetParam().scale;
    const auto onPaper = [k](Pt p) { return OnPaper(p, k); };
    const QString base = test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(GetParam().name);
    ASSERT_NO_FATAL_FAILURE(open(base + QLatin1String(".dxf")));
    ASSERT_EQ(reader->k, k);
    ASSERT_EQ(reader->minX, 0);
    ASSERT_EQ(reader->minY, 0);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(' ').toStdString();
    const Expected e = EzdxfFigures((QByteArray(GetParam().name) + ".txt").constData());

    // The pieces of curves apart from the lines.
    std::vector<Rdata> lines;
    std::vector<std::vector<Pt>> curves;
    for (const Rdata& d : of(DrSen)) {
        if ((d.sflg2 & Sflg2CurveC) == 0) {
            lines.push_back(d);
            continue;
        }
        if ((d.sflg2 & Sflg2CurveC) == Sflg2CurveA)
            curves.push_back({{d.x1, d.y1}});
        ASSERT_FALSE(curves.empty());
        curves.back().push_back({d.x2, d.y2});
    }
    EXPECT_EQ(lines.size(), e.lines.size());
    for (const auto& l : e.lines) {
        const Pt a = onPaper(l[0]), b = onPaper(l[1]);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const Rdata& d) {
            const Pt p{d.x1, d.y1}, q{d.x2, d.y2};
            return (Gap(p, a) < kClose && Gap(q, b) < kClose) || (Gap(p, b) < kClose && Gap(q, a) < kClose);
        })) << "line " << l[0].x << "," << l[0].y << " " << l[1].x << "," << l[1].y;
    }
    ASSERT_EQ(curves.size(), e.curves.size());
    for (const auto& c : e.curves) {
        std::vector<Pt> theirs;
        for (const Pt& p : c)
            theirs.push_back(onPaper(p));
        SCOPED_TRACE(testing::Message() << "curve from " << c.front().x << "," << c.front().y);
        const auto ours = std::find_if(curves.begin(), curves.end(), [&](const std::vector<Pt>& o) {
            return Gap(o.front(), theirs.front()) < kClose && Gap(o.back(), theirs.back()) < kClose;
        });
        ASSERT_NE(ours, curves.end());
        double far = 0;
        for (const Pt& p : *ours)
            far = std::max(far, FromPolyline(p, theirs));
        for (const Pt& p : theirs)
            far = std::max(far, FromPolyline(p, *ours));
        EXPECT_LT(far, kClose);
    }

    // Each triangle of ours is one of ezdxf's solids, a half of one of its
    // bands (three of its corners, two halves filling it), or lies in one of
    // its discs (all of them filling it).
    const auto solids = TrianglesOf(of(Drsankaku));
    std::vector<std::array<Pt, 4>> quads;
    for (const auto& q : e.quads)
        quads.push_back({onPaper(q[0]), onPaper(q[1]), onPaper(q[2]), onPaper(q[3])});
    std::vector<double> quadArea(quads.size(), 0.0), discArea(e.discs.size(), 0.0);
    size_t ofSolids = 0;
    for (const auto& t : solids) {
        if (std::any_of(e.solids.begin(), e.solids.end(), [&](const auto& s) {
                return SameCorners(t, {onPaper(s[0]), onPaper(s[1]), onPaper(s[2])});
            })) {
            ++ofSolids;
            continue;
        }
        bool found = false;
        for (size_t i = 0; i < quads.size() && !found; ++i) {
            found = std::all_of(t.begin(), t.end(), [&](Pt p) {
                return std::any_of(quads[i].begin(), quads[i].end(), [&](Pt c) { return Gap(p, c) < kClose; });
            });
            if (found)
                quadArea[i] += Area(t);
        }
        for (size_t i = 0; i < e.discs.size() && !found; ++i) {
            const Pt c = onPaper(e.discs[i].centre);
            const double r = e.discs[i].r / k;
            found = std::all_of(t.begin(), t.end(), [&](Pt p) { return Gap(p, c) < r + kClose; });
            if (found)
                discArea[i] += Area(t);
        }
        EXPECT_TRUE(found) << "triangle at " << t[0].x << "," << t[0].y;
    }
    EXPECT_EQ(ofSolids, e.solids.size());
    for (const auto& s : e.solids) {
        const std::array<Pt, 3> t{onPaper(s[0]), onPaper(s[1]), onPaper(s[2])};
        EXPECT_TRUE(std::any_of(solids.begin(), solids.end(), [&](const auto& o) { return SameCorners(o, t); }))
            << "arrow at " << s[1].x << "," << s[1].y;
    }
    for (size_t i = 0; i < quads.size(); ++i) {
        const auto& q = quads[i];
        EXPECT_NEAR(quadArea[i], Area({q[0], q[1], q[2]}) + Area({q[2], q[3], q[0]}), 1e-6)
            << "band at " << e.quads[i][0].x << "," << e.quads[i][0].y;
    }
    for (size_t i = 0; i < e.discs.size(); ++i) {
        const double r = e.discs[i].r / k;
        EXPECT_NEAR(discArea[i], std::numbers::pi * r * r, 1e-3 * r * r) << "disc of radius " << e.discs[i].r;
    }

    const std::vector<Rdata> arcs = of(Dren);
    EXPECT_EQ(arcs.size(), e.arcs.size());
    for (const auto& a : e.arcs) {
        const Pt c = onPaper(a.centre);
        EXPECT_TRUE(std::any_of(arcs.begin(), arcs.end(), [&](const Rdata& d) {
            // Angles a whole turn apart are one.
            const auto same = [](double x, double y) { return std::fabs(std::remainder(x - y, 360.0)) < 1e-6; };
            return Gap({d.ex1, d.ey1}, c) < kClose && std::fabs(d.r - a.r / k) < kClose && same(d.kaisikaku, a.start) &&
                   same(d.syurokaku, a.end);
        })) << "arc of radius " << a.r;
    }
    std::vector<Rdata> texts = of(DrMozi);
    const QStringList strings = textStrings();
    ASSERT_EQ(texts.size(), e.texts.size());
    for (const auto& t : e.texts) {
        SCOPED_TRACE(t.string.toStdString());
        const qsizetype i = strings.indexOf(t.string);
        ASSERT_GE(i, 0);
        const Rdata& d = texts[size_t(i)];
        const double h = t.height / k;
        EXPECT_NEAR(cad->FMyMoziRetu[d.no].takasa * 0.1, h, kClose);
        const Pt at = onPaper(t.at);
        if (t.attachment == 1) {
            EXPECT_NEAR(d.mx1, at.x, kClose);
            EXPECT_LT(d.my1, at.y - h / 2);
            EXPECT_GT(d.my1, at.y - 1.5 * h);
        } else {
            EXPECT_LT(Gap({d.mx1, d.my1}, at), h * double(t.string.size()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    DxfAnnotationFiles, DxfAnnotationsOf,
    ::testing::Values(Fixture{"ezdxf_r2018_annotations", "r2018", kScale, "every kind, the arc length among them"},
                      Fixture{"ezdxf_r2000_annotations", "r2000", kScale, "the kinds an R2000 file holds"},
                      Fixture{"ezdxf_r2018_leader_arrows", "leader_arrows", 25,
                              "leaders of each arrow, a spline leader, a hook line, multileaders of spline "
                              "leaders and of an arrow their style names"},
                      Fixture{"ezdxf_r2018_standard_arrows", "standard_arrows", 25,
                              "leaders of each of the format's standard arrows, whose blocks the file lacks, "
                              "held against ezdxf's own blocks of them"}),
    [](const ::testing::TestParamInfo<Fixture>& info) { return std::string(info.param.label); });

// A leader's arrow, worked by hand: the leader runs from (0, 0) to (100, 0)
// and on to (100, 50); the arrow's tip lies at the first vertex, its back
// DIMASZ x DIMSCALE along the first line, each back corner that length over
// sqrt(37) off it. The style is found whatever the case of its name; the
// entity's own extended data override the style's size or scale; group 71
// of 0 leaves the arrow out; a style the tables lack is left at 2.5 x 1.
TEST_F(DxfAnnotations, LeaderArrowFromItsStyleAndOverrides)
{
    struct Case {
        const char* what;
        QByteArray leader;
        double length; // 0: no arrow
    };
    const QByteArray vertices = "10\n0\n20\n0\n10\n100\n20\n0\n10\n100\n20\n50\n";
    const QByteArray styles = "0\nTABLE\n2\nDIMSTYLE\n70\n1\n0\nDIMSTYLE\n105\n1F\n2\nNotes\n40\n4\n41\n2.5\n"
                              "0\nDIMSTYLE\n2\nNOTES\n40\n9\n41\n9\n0\nENDTAB\n";
    const Case cases[] = {
        {"the style's size times its scale", "0\nLEADER\n3\nNOTES\n" + vertices, 10},
        {"the entity's own size", "0\nLEADER\n3\nnotes\n" + vertices +
                                      "1001\nACAD\n1000\nDSTYLE\n1002\n{\n1070\n41\n1040\n5\n1002\n}\n", 20},
        {"the entity's own scale", "0\nLEADER\n3\nNOTES\n" + vertices +
                                       "1001\nACAD\n1000\nDSTYLE\n1002\n{\n1070\n40\n1040\n2\n1002\n}\n", 5},
        {"no arrow", "0\nLEADER\n3\nNOTES\n71\n0\n" + vertices, 0},
        {"a style not in the tables", "0\nLEADER\n3\nOTHER\n" + vertices, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(read(styles, c.leader));
        EXPECT_TRUE(reader->notRead.empty());
        ASSERT_EQ(staged(DrSen).size(), 2u);
        const auto t = TrianglesOf(staged(Drsankaku));
        ASSERT_EQ(t.size(), c.length > 0 ? 1u : 0u);
        if (c.length == 0)
            continue;
        const double half = c.length / std::sqrt(37.0);
        EXPECT_TRUE(SameCorners(t[0], {Pt{0, 0}, Pt{c.length, half}, Pt{c.length, -half}}))
            << t[0][1].x << "," << t[0][1].y << " " << t[0][2].x << "," << t[0][2].y;
    }
}

namespace {

// The tables of the arrows worked by hand: block records of the partner's
// arrow MYARROW, of GONE (whose block the file lacks) and of the format's
// dot, tick and open arrow (their blocks lacking too), and the style S,
// whose arrow is MYARROW, 2.5 x 100 long, its gap 0.625.
const QByteArray kArrowTables = "0\nTABLE\n2\nBLOCK_RECORD\n70\n5\n"
                                "0\nBLOCK_RECORD\n5\nA1\n2\nMYARROW\n0\nBLOCK_RECORD\n5\nA2\n2\nGONE\n"
                                "0\nBLOCK_RECORD\n5\nA3\n2\n_DOT\n0\nBLOCK_RECORD\n5\nA4\n2\n_ARCHTICK\n"
                                "0\nBLOCK_RECORD\n5\na5\n2\n_Open\n0\nENDTAB\n"
                                "0\nTABLE\n2\nDIMSTYLE\n70\n1\n0\nDIMSTYLE\n105\n1F\n2\nS\n40\n100\n41\n2.5\n147\n"
                                "0.625\n77\n1\n341\nA1\n0\nENDTAB\n";
// MYARROW: a circle of radius 0.5 about its tip, a line across it.
const QByteArray kArrowBlocks = "0\nBLOCK\n2\nMYARROW\n10\n0\n20\n0\n0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n0.5\n"
                                "0\nLINE\n8\n0\n10\n0\n20\n-0.5\n11\n0\n21\n0.5\n0\nENDBLK\n";

// The entity's extended data naming the arrow of this block record.
QByteArray ArrowOverride(const char* handle)
{
    return QByteArray("1001\nACAD\n1000\nDSTYLE\n1002\n{\n1070\n341\n1005\n") + handle + "\n1002\n}\n";
}

bool SameLine(const Rdata& d, Pt a, Pt b)
{
    const Pt p{d.x1, d.y1}, q{d.x2, d.y2};
    return (Gap(p, a) < kClose && Gap(q, b) < kClose) || (Gap(p, b) < kClose && Gap(q, a) < kClose);
}

} // namespace

// The arrows a style names, worked by hand: the leader runs from (0, 0)
// to (1000, 0) and on to (1000, 500), its arrow 2.5 x 100 = 250 long, the
// arrow's block turned half round (its x axis out of the leader, back
// through the tip). MYARROW, the style's, is a circle of radius 125 about
// the tip and the line (0, 125)-(0, -125). Named by the entity's own
// extended data, blocks the file lacks: the dot, the line (125, 0)-(250, 0)
// beside a disc of radius 125 about the tip; the tick, a band 0.15 x 250
// = 37.5 wide from (125, 125) to (-125, -125), its corners 18.75 / sqrt(2)
// = 13.258 off its ends across it; the open arrow (its name in any case),
// the lines from the tip to (250, 250 / sqrt(37) = 41.100), (250, -41.100)
// and (250, 0). A block of the partner's the file lacks, and a handle no
// block record has, give the closed filled arrow and are told.
TEST_F(DxfAnnotations, ArrowsTheStylesName)
{
    struct Case {
        const char* what;
        QByteArray extended;
        std::vector<std::array<Pt, 2>> lines;   // of the arrow
        std::vector<double> circles;            // radii about the tip
        std::vector<std::array<Pt, 4>> bands;   // corners round each
        double disc;                            // radius about the tip, 0: none
        bool closedFilled, told;
    };
    const double tick = 18.75 / std::sqrt(2.0), open = 250 / std::sqrt(37.0);
    const Case cases[] = {
        {"the partner's block", "", {{Pt{0, 125}, Pt{0, -125}}}, {125}, {}, 0, false, false},
        {"the dot", ArrowOverride("A3"), {{Pt{125, 0}, Pt{250, 0}}}, {}, {}, 125, false, false},
        {"the architectural tick", ArrowOverride("A4"), {}, {},
         {{Pt{125 + tick, 125 - tick}, Pt{125 - tick, 125 + tick}, Pt{-125 - tick, -125 + tick},
           Pt{-125 + tick, -125 - tick}}},
         0, false, false},
        {"the open arrow", ArrowOverride("A5"),
         {{Pt{0, 0}, Pt{250, open}}, {Pt{0, 0}, Pt{250, -open}}, {Pt{0, 0}, Pt{250, 0}}}, {}, {}, 0, false, false},
        {"a block the file lacks", ArrowOverride("A2"), {}, {}, {}, 0, true, true},
        {"a handle of no block record", ArrowOverride("B7"), {}, {}, {}, 0, true, true},
    };
    const QByteArray leader = "0\nLEADER\n3\nS\n10\n0\n20\n0\n10\n1000\n20\n0\n10\n1000\n20\n500\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(read(kArrowTables, leader + c.extended, kArrowBlocks));
        std::map<QString, int64_t> told;
        if (c.told)
            told[QStringLiteral("LEADER")] = 1;
        EXPECT_EQ(reader->notRead, told);
        const std::vector<Rdata> lines = staged(DrSen);
        ASSERT_EQ(lines.size(), 2 + c.lines.size());
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Rdata& d) { return SameLine(d, {0, 0}, {1000, 0}); }));
        for (const auto& l : c.lines)
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const Rdata& d) { return SameLine(d, l[0], l[1]); }))
                << l[1].x << "," << l[1].y;
        const std::vector<Rdata> circles = staged(Dren);
        ASSERT_EQ(circles.size(), c.circles.size());
        for (size_t i = 0; i < circles.size(); ++i) {
            EXPECT_LT(Gap({circles[i].ex1, circles[i].ey1}, {0, 0}), kClose);
            EXPECT_NEAR(circles[i].r, c.circles[i], kClose);
            EXPECT_EQ(circles[i].kaisikaku, circles[i].syurokaku);
        }
        const auto triangles = TrianglesOf(staged(Drsankaku));
        if (c.closedFilled) {
            const double half = 250 / std::sqrt(37.0);
            ASSERT_EQ(triangles.size(), 1u);
            EXPECT_TRUE(SameCorners(triangles[0], {Pt{0, 0}, Pt{250, half}, Pt{250, -half}}));
        }
        for (const auto& b : c.bands) {
            ASSERT_EQ(triangles.size(), 2u);
            double area = 0;
            for (const auto& t : triangles) {
                area += Area(t);
                for (const Pt& p : t)
                    EXPECT_TRUE(std::any_of(b.begin(), b.end(), [&](Pt q) { return Gap(p, q) < kClose; }))
                        << p.x << "," << p.y;
            }
            EXPECT_NEAR(area, 250 * std::sqrt(2.0) * 37.5, 1e-6);
        }
        if (c.disc > 0) {
            double area = 0;
            for (const auto& t : triangles) {
                area += Area(t);
                for (const Pt& p : t)
                    EXPECT_LT(Gap(p, {0, 0}), c.disc + kClose);
            }
            EXPECT_NEAR(area, std::numbers::pi * c.disc * c.disc, 1e-3 * c.disc * c.disc);
        }
        if (!c.closedFilled && c.bands.empty() && c.disc == 0) {
            EXPECT_TRUE(triangles.empty());
        }
    }
}

// A spline leader through (0, 0), (100, 100) and (200, 0), by hand: the
// cubic through them leaving and reaching its ends along its legs, its
// knots 0, 0, 0, 0, 1/2, 1, 1, 1, 1 (the points' distances), the tangents
// at the ends as long as the legs together, 200 sqrt(2): its control points
// (0, 0), (100/3, 100/3), (100, 500/3), (500/3, 100/3), (200, 0), and at a
// quarter of its run the point (50, 62.5), 12.5 / sqrt(2) = 8.8 off the
// first leg. Its lines pass through each vertex and within the hundredth
// of a millimetre of the curve's point; the arrow stays at the first
// vertex along the first leg.
TEST_F(DxfAnnotations, SplineLeaderFollowsItsCurve)
{
    ASSERT_NO_FATAL_FAILURE(read("", "0\nLEADER\n72\n1\n10\n0\n20\n0\n10\n100\n20\n100\n10\n200\n20\n0\n"));
    EXPECT_TRUE(reader->notRead.empty());
    const std::vector<Rdata> lines = staged(DrSen);
    ASSERT_GT(lines.size(), 4u);
    std::vector<Pt> points{{lines[0].x1, lines[0].y1}};
    for (const Rdata& d : lines) {
        EXPECT_LT(Gap(points.back(), {d.x1, d.y1}), 1e-9);
        points.push_back({d.x2, d.y2});
    }
    EXPECT_LT(Gap(points.front(), {0, 0}), 1e-9);
    EXPECT_LT(Gap(points.back(), {200, 0}), 1e-9);
    EXPECT_LT(FromPolyline({100, 100}, points), 1e-6);
    EXPECT_LT(FromPolyline({50, 62.5}, points), kClose);
    const auto t = TrianglesOf(staged(Drsankaku));
    ASSERT_EQ(t.size(), 1u);
    const double back = 2.5 / std::sqrt(2.0), half = 2.5 / std::sqrt(37.0) / std::sqrt(2.0);
    EXPECT_TRUE(SameCorners(t[0], {Pt{0, 0}, Pt{back - half, back + half}, Pt{back + half, back - half}}));
}

// A leader's hook line, by hand: the leader from (0, 0) to (100, 100) of a
// text 200 wide (73 of 0, 41 of 200), its style's gap 0.625 x 4: the hook
// runs from (100, 100) by 2.5 + 200 along the horizontal direction, or
// against it (74 of 1, as a writer leaves it unsaid), to (302.5, 100) or
// (-102.5, 100); none where the leader asks for none (75 of 0), was made
// with no text, or its text stands beside the line (DIMTAD 0, overridden
// in its extended data).
TEST_F(DxfAnnotations, HookLineWhereTheLeaderAsksForIt)
{
    struct Case {
        const char* what;
        QByteArray pairs;
        double hookTo; // x of the hook's end at y 100; NaN for none
    };
    const double none = std::nan("");
    const Case cases[] = {
        {"along the horizontal direction", "73\n0\n74\n0\n75\n1\n41\n200\n211\n1\n221\n0\n", 302.5},
        {"against it", "73\n0\n74\n1\n75\n1\n41\n200\n211\n1\n221\n0\n", -102.5},
        {"its flags unsaid", "73\n0\n41\n200\n", -102.5},
        {"no hook line", "73\n0\n74\n0\n75\n0\n41\n200\n", none},
        {"made with no text", "73\n3\n74\n0\n75\n1\n41\n200\n", none},
        {"a text beside its line", "73\n0\n74\n0\n75\n1\n41\n200\n1001\nACAD\n1000\nDSTYLE\n1002\n{\n1070\n77\n1070\n0\n1002\n}\n",
         none},
    };
    const QByteArray styles = "0\nTABLE\n2\nDIMSTYLE\n70\n1\n0\nDIMSTYLE\n2\nH\n40\n4\n41\n2.5\n147\n0.625\n0\nENDTAB\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(read(styles, "0\nLEADER\n3\nH\n" + c.pairs + "10\n0\n20\n0\n10\n100\n20\n100\n"));
        EXPECT_TRUE(reader->notRead.empty());
        const std::vector<Rdata> lines = staged(DrSen);
        ASSERT_EQ(lines.size(), std::isnan(c.hookTo) ? 1u : 2u);
        EXPECT_TRUE(SameLine(lines[0], {0, 0}, {100, 100}));
        if (!std::isnan(c.hookTo)) {
            EXPECT_TRUE(SameLine(lines[1], {100, 100}, {c.hookTo, 100})) << lines[1].x2;
        }
    }
}

// A multileader's arrows, by hand: its leader's line from (0, 0) to its
// last point (1000, 0) and on along its dogleg, 100, its arrows 250 long.
// The arrow the entity names (342) is MYARROW, a circle of radius 125
// about the tip, the line starting at the arrow's back, (250, 0); a line
// naming its own (94, 345), the tick, starts at the tip, across which the
// tick stands; a block the file lacks gives the closed filled arrow, told.
TEST_F(DxfAnnotations, MultiLeaderArrowsTheirBlocksName)
{
    struct Case {
        const char* what;
        QByteArray after;
        double lineFrom;
        size_t circles, triangles;
        bool told;
    };
    const Case cases[] = {
        {"the entity's arrow", "342\nA1\n", 250, 1, 0, false},
        {"the line's own", "342\nA1\n94\n0\n345\nA4\n", 0, 0, 2, false},
        {"a block the file lacks", "342\nA2\n", 250, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(
            read(kArrowTables,
                 "0\nMULTILEADER\n300\nCONTEXT_DATA{\n140\n250\n302\nLEADER{\n10\n1000\n20\n0\n11\n1\n21\n0\n40\n100\n"
                 "304\nLEADER_LINE{\n10\n0\n20\n0\n91\n0\n305\n}\n303\n}\n301\n}\n" +
                     c.after,
                 kArrowBlocks));
        std::map<QString, int64_t> told;
        if (c.told)
            told[QStringLiteral("MULTILEADER")] = 1;
        EXPECT_EQ(reader->notRead, told);
        const std::vector<Rdata> lines = staged(DrSen);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const Rdata& d) { return SameLine(d, {c.lineFrom, 0}, {1000, 0}); }));
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Rdata& d) { return SameLine(d, {1000, 0}, {1100, 0}); }));
        EXPECT_EQ(staged(Dren).size(), c.circles);
        EXPECT_EQ(staged(Drsankaku).size(), c.triangles);
    }
}

// Damaged notes: read without harm; what they still show is drawn, one that
// shows nothing, or a table whose block is missing, is told.
TEST_F(DxfAnnotations, DamagedNotesReadWithoutHarm)
{
    struct Case {
        const char* what;
        QByteArray entities;
        size_t lines;
        const char* kind; // told as not read, or none
    };
    const QByteArray leaderLine = "304\nLEADER_LINE{\n10\n0\n20\n0\n305\n}\n";
    const Case cases[] = {
        {"a leader with no vertex", "0\nLEADER\n76\n2000000000\n", 0, "LEADER"},
        {"a leader with one vertex", "0\nLEADER\n10\n5\n20\n5\n", 0, "LEADER"},
        // The context, its leader and its line never closed: the line's
        // vertex, the leader's last point and its dogleg still make its two
        // lines (the first from the arrow's back).
        {"a multileader whose braces never close",
         "0\nMULTILEADER\n300\nCONTEXT_DATA{\n140\n1\n302\nLEADER{\n10\n40\n20\n30\n11\n1\n21\n0\n40\n8\n"
         "304\nLEADER_LINE{\n10\n0\n20\n0\n",
         2, nullptr},
        {"a multileader whose closing braces come first",
         "0\nMULTILEADER\n305\n}\n303\n}\n301\n}\n300\nCONTEXT_DATA{\n302\nLEADER{\n" + leaderLine +
             "10\n40\n20\n30\n303\n}\n301\n}\n",
         2, nullptr},
        // Its leader drawn, the block it shows in place of a text told.
        {"a multileader showing a block",
         "0\nMULTILEADER\n300\nCONTEXT_DATA{\n296\n1\n302\nLEADER{\n" + leaderLine + "10\n40\n20\n30\n303\n}\n301\n}\n", 2,
         "MULTILEADER"},
        {"a multileader with no context", "0\nMULTILEADER\n90\n2147483647\n304\nLEADER_LINE{\n10\n1\n20\n1\n", 0,
         "MULTILEADER"},
        {"a table whose block is missing", "0\nACAD_TABLE\n100\nAcDbBlockReference\n2\n*T9\n10\n1\n20\n1\n", 0,
         "ACAD_TABLE"},
        // Told by their own names.
        {"an arc length whose block is missing", "0\nARC_DIMENSION\n2\n*D9\n", 0, "ARC_DIMENSION"},
        {"a large radius whose block is missing", "0\nLARGE_RADIAL_DIMENSION\n2\n*D8\n", 0,
         "LARGE_RADIAL_DIMENSION"},
        {"a dimension whose block is missing", "0\nDIMENSION\n2\n*D7\n", 0, "DIMENSION"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(read("", c.entities + "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n"));
        EXPECT_EQ(staged(DrSen).size(), c.lines + 1);
        std::map<QString, int64_t> told;
        if (c.kind != nullptr)
            told[QString::fromLatin1(c.kind)] = 1;
        EXPECT_EQ(reader->notRead, told);
    }
}

} // namespace dxf_annotations_test

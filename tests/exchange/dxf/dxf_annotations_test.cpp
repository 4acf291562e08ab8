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
    // of these, on the extents (0, 0)-(594, 420): at 1/1 from the origin.
    void read(const QByteArray& tables, const QByteArray& entities)
    {
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        ASSERT_TRUE(reader->Parse("0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\n0\n20\n0\n9\n$EXTMAX\n10\n594\n20\n420\n"
                                  "0\nENDSEC\n0\nSECTION\n2\nTABLES\n" +
                                      tables + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entities +
                                      "0\nENDSEC\n0\nEOF\n",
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
            return Gap({d.ex1, d.ey1}, c) < kClose && std::fabs(d.r - a.r / k) < kClose &&
                   std::fabs(d.kaisikaku - a.start) < 1e-6 && std::fabs(d.syurokaku - a.end) < 1e-6;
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
                              "leaders and of an arrow their style names"}),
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

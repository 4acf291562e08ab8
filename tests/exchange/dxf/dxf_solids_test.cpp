// Solids through DXF: the solids of a JWW plan written as SOLID entities at
// their corners, on their layers, in their colours (and so read by an
// independent reader), opened again as the same solids; the solids and
// traces of another writer's files, in blocks and in planes of their own,
// and the filled arrowheads of its dimensions.

#include "exchange/dxf/dxf_conventions.h"
#include "exchange/dxf/dxf_reader.h"
#include "exchange/dxf/dxf_stage.h"
#include "exchange/dxf/dxf_writer.h"
#include "exchange/jwc_dxf_fixtures.h"
#include "exchange/jww_solid_fixtures.h"

#include "platform/text_file.h"
#include "support/test_data.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace dxf_solids_test {

using namespace exchangetest;
using jwwdraw::Corner;

namespace {

// The plan of the JWW solid tests, on A2, and two solids more: a triangle of
// the file's pen 9, which this program shows in pen 2, and a red
// quadrilateral of its own colour with its corners round the outline.
JwwDocument PlanWithSolids()
{
    JwwDocument doc = jwwdraw::SolidPlan();
    doc.JwwSolid.push_back(jwwdraw::Solid({-100, -100}, {-80, -100}, {-90, -80}, {-90, -80}, jwwdraw::Head(9, 1, 3, 4)));
    doc.JwwSolid.push_back(jwwdraw::Solid({-60, -100}, {-40, -100}, {-40, -90}, {-60, -90},
                                          jwwdraw::Head(JwwSolidOwnColourPen, 1, 0, 1)));
    doc.JwwSolid.back().m_Color = 0x0000FF;
    return doc;
}

// One entity of a written file: its kind and its groups.
struct Entity {
    QString kind;
    std::map<int, QString> groups;
    double number(int code) const { return groups.at(code).toDouble(); }
};

// The entities of a file's ENTITIES section, pair by pair.
std::vector<Entity> EntitiesOf(const QByteArray& image)
{
    const QStringList l = platform::TextFile::SplitLines(platform::TextFile::Decode(image, platform::TextEncoding::Cp932));
    std::vector<Entity> out;
    bool inEntities = false;
    for (qsizetype i = 0; i + 1 < l.size(); i += 2) {
        const int code = l[i].trimmed().toInt();
        const QString value = l[i + 1].trimmed();
        if (code == 2 && value == QStringLiteral("ENTITIES"))
            inEntities = true;
        else if (code == 0 && value == QStringLiteral("ENDSEC"))
            inEntities = false;
        else if (inEntities && code == 0)
            out.push_back({value, {}});
        else if (inEntities && !out.empty())
            out.back().groups[code] = value;
    }
    return out;
}

// Of a figure list, the kind of each.
std::vector<ZuDrawType> Kinds(const FigureList& figures)
{
    std::vector<ZuDrawType> k;
    for (const Rdata& d : figures)
        k.push_back(d.ztyp);
    return k;
}

void ExpectTriangle(const Rdata& t, Corner a, Corner b, Corner c)
{
    EXPECT_EQ(t.ztyp, Drsankaku);
    EXPECT_NEAR(t.px1, a.x, 1e-9);
    EXPECT_NEAR(t.py1, a.y, 1e-9);
    EXPECT_NEAR(t.px2, b.x, 1e-9);
    EXPECT_NEAR(t.py2, b.y, 1e-9);
    EXPECT_NEAR(t.px3, c.x, 1e-9);
    EXPECT_NEAR(t.py3, c.y, 1e-9);
}

struct DxfSolids : CanvasTest {
    jwwdraw::Drawing plan;

    // The plan opened, written as DXF at the write group's scale 50.
    QByteArray written()
    {
        jwwdraw::OpenBytes(jwwdraw::FileOf(PlanWithSolids()), plan);
        std::array<double, 16> scales{};
        scales.fill(50);
        TDXF1 w(plan.canvas.FPapa_No, 0, scales, *plan.store, plan.canvas.FMyMoziRetu);
        w.DxfRead_Check = plan.store->FRead_Check;
        return w.Build(plan.store->Fdata);
    }
    bool open(const QString& path)
    {
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        return reader->Datain(path, *cad, 2);
    }
    bool fixture(const char* name) { return open(test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(name)); }
    std::unique_ptr<TDXFin1> reader;
};

} // namespace

// Each solid as the user drew it is one SOLID: the A2 plan's corners (its
// centre at 297, 210 of the paper) times 50; a quadrilateral's corners run
// first, second, fourth, third round it, its two halves the triangles of
// the first three and of the last three; a triangle repeats its third
// corner. The layer is "group-layer"; the colour that of the pen (pen 3 is
// 3, pen 5 is 1, pen 4 is 2, the file's pen 9, shown in pen 2, is 7), or for
// a colour of the solid's own the nearest number beyond the pens' 1-9: the
// grey 808080 lies nearest 252 (848484), the red FF0000 is 10.
TEST_F(DxfSolids, APlansSolidsAreWrittenAsSolidEntities)
{
    const std::vector<Entity> e = EntitiesOf(written());
    std::vector<Entity> solids;
    std::copy_if(e.begin(), e.end(), std::back_inserter(solids), [](const Entity& x) { return x.kind == "SOLID"; });
    ASSERT_EQ(solids.size(), 6u);
    EXPECT_EQ(e.size(), 7u) << "and the wall line";
    const struct {
        const char* layer;
        int colour;
        Corner q[4];
    } want[] = {
        // The wall, halves across its first and third corner: the outline
        // from its second corner back round.
        {"1-3", 252, {{397, 210}, {297, 210}, {397, 222}, {297, 222}}},
        {"0-2", 3, {{307, 230}, {327, 230}, {317, 250}, {317, 250}}},
        // Given zig-zag: as the file gave it.
        {"4-5", 1, {{347, 230}, {367, 230}, {347, 240}, {367, 240}}},
        {"3-4", 7, {{197, 110}, {217, 110}, {207, 130}, {207, 130}}},
        {"0-1", 10, {{257, 110}, {237, 110}, {257, 120}, {237, 120}}},
        // The block's, placed at (-50, -50) twice as large, turned a quarter.
        {"2-7", 2, {{247, 180}, {247, 160}, {237, 180}, {237, 160}}},
    };
    for (size_t i = 0; i < solids.size(); ++i) {
        SCOPED_TRACE(i);
        const Entity& s = solids[i];
        EXPECT_EQ(s.groups.at(8), QLatin1String(want[i].layer));
        EXPECT_EQ(s.groups.at(62).toInt(), want[i].colour);
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(s.number(10 + c), want[i].q[c].x * 50, 1e-9) << c;
            EXPECT_NEAR(s.number(20 + c), want[i].q[c].y * 50, 1e-9) << c;
        }
    }
}

// Debian's python3-ezdxf reads the file: one SOLID for each solid, at its
// corners, layer and colour as above, and its auditor finds no error.
TEST_F(DxfSolids, IndependentReaderAuditsTheSolids)
{
    const QString python = PythonWithEzdxf();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 with ezdxf (Debian's python3-ezdxf) is not installed";
    const QString file = at("solids.dxf");
    WriteFile(file, written());
    const QString script = QStringLiteral(R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("errors", len(auditor.errors))
for e in doc.modelspace().query("SOLID"):
    corners = [e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx2, e.dxf.vtx3]
    print(e.dxf.layer, e.dxf.color, " ".join("%g,%g" % (v.x / 50, v.y / 50) for v in corners))
)");
    EXPECT_EQ(ScriptLines(python, script, file),
              (QStringList{"errors 0", "1-3 252 397,210 297,210 397,222 297,222", "0-2 3 307,230 327,230 317,250 317,250",
                           "4-5 1 347,230 367,230 347,240 367,240", "3-4 7 197,110 217,110 207,130 207,130",
                           "0-1 10 257,110 237,110 257,120 237,120", "2-7 2 247,180 247,160 237,180 237,160"}));
}

// The written file opened again: at scale 50 every solid where it was, first
// in the list as a JWW open puts them, on its group and layer; each
// quadrilateral is two halves, the triangles of its first three corners and
// of its last three, which a JWW save joins again into one solid; each in
// its pen, or, for a colour of its own, in the colour of the number it was
// written with (grey 848484, red FF0000).
TEST_F(DxfSolids, ARoundTripKeepsEverySolid)
{
    const QString file = at("solids.dxf");
    WriteFile(file, written());
    ASSERT_TRUE(open(file));
    EXPECT_EQ(reader->k, 50);
    const FigureList& f = store().Fdata;
    ASSERT_EQ(f.size(), 11u);
    std::vector<ZuDrawType> kinds(10, Drsankaku);
    kinds.push_back(DrSen);
    EXPECT_EQ(Kinds(f), kinds);
    const struct {
        Corner a, b, c;
        uint8_t glp, lay, pen;
        TColor own; // 0: in its pen
        uint8_t half;
    } want[] = {
        {{397, 210}, {297, 210}, {397, 222}, 1, 3, 1, 0x848484, SolidFirstHalf},
        {{297, 210}, {397, 222}, {297, 222}, 1, 3, 1, 0x848484, SolidSecondHalf},
        {{307, 230}, {327, 230}, {317, 250}, 0, 2, 3, 0, 0},
        {{347, 230}, {367, 230}, {347, 240}, 4, 5, 5, 0, SolidFirstHalf},
        {{367, 230}, {347, 240}, {367, 240}, 4, 5, 5, 0, SolidSecondHalf},
        {{197, 110}, {217, 110}, {207, 130}, 3, 4, 2, 0, 0},
        {{257, 110}, {237, 110}, {257, 120}, 0, 1, 1, 0x0000FF, SolidFirstHalf},
        {{237, 110}, {257, 120}, {237, 120}, 0, 1, 1, 0x0000FF, SolidSecondHalf},
        {{247, 180}, {247, 160}, {237, 180}, 2, 7, 4, 0, SolidFirstHalf},
        {{247, 160}, {237, 180}, {237, 160}, 2, 7, 4, 0, SolidSecondHalf},
    };
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const Rdata& t = f[i];
        ExpectTriangle(t, want[i].a, want[i].b, want[i].c);
        EXPECT_EQ(t.glp, want[i].glp);
        EXPECT_EQ(t.lay, want[i].lay);
        EXPECT_EQ(t.pflg1, want[i].half);
        if (want[i].own != 0) {
            EXPECT_EQ(t.psolid, SolidOwnColour);
            EXPECT_EQ(SolidRgb(t), want[i].own);
        } else {
            EXPECT_EQ(t.psolid, 0);
            EXPECT_EQ(t.col, want[i].pen);
        }
    }
    QByteArray bytes;
    QString why;
    ASSERT_TRUE(BuildJwwDrawing({*cad, store(), bar, model::ProgramWideRecords()}, bytes, &why)) << why.toStdString();
    JwwDocument back;
    ASSERT_TRUE(ReadJwwBytes(bytes, back));
    EXPECT_EQ(back.JwwSolid.size(), 6u) << "one solid record for each";
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

// Another writer's solids (python3-ezdxf, once; tests/data/dxf/make_fixtures.py)
// on A2 at 1/1, under the line that comes before them in the file: a
// quadrilateral of colour 3 (pen 3) as its two halves; a triangle whose
// fourth corner is its third, by its layer's colour 30 (orange, 255 127 0,
// no pen's); a TRACE of colour 250 (grey 51); a block's arrowhead inserted
// at (200, 100), turned 90 degrees and twice as large, its tip there and its
// corners (-10, 3) and (-10, -3) turned and doubled to (194, 80) and (206,
// 80), of colour BYBLOCK: in the pen of its insertion's colour, by layer
// "0" (colour 7, pen 2); a triangle seen from below, its x negated.
TEST_F(DxfSolids, SolidsAndTracesOfAnotherWriter)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_solids.dxf"));
    EXPECT_EQ(reader->k, 1);
    const FigureList& f = store().Fdata;
    std::vector<ZuDrawType> kinds(7, Drsankaku);
    kinds.push_back(DrSen);
    ASSERT_EQ(Kinds(f), kinds);
    ExpectTriangle(f[0], {10, 10}, {50, 10}, {10, 30});
    ExpectTriangle(f[1], {50, 10}, {10, 30}, {50, 30});
    EXPECT_EQ(f[0].pflg1, SolidFirstHalf);
    EXPECT_EQ(f[1].pflg1, SolidSecondHalf);
    ExpectTriangle(f[2], {60, 10}, {80, 10}, {70, 30});
    EXPECT_EQ(f[2].pflg1, 0);
    ExpectTriangle(f[3], {100, 10}, {140, 10}, {100, 20});
    ExpectTriangle(f[4], {140, 10}, {100, 20}, {140, 20});
    ExpectTriangle(f[5], {200, 100}, {194, 80}, {206, 80});
    ExpectTriangle(f[6], {300, 50}, {320, 50}, {300, 70});
    const struct {
        uint8_t pen;
        TColor own;
    } colours[] = {{3, 0}, {3, 0}, {1, 0x007FFF}, {1, 0x333333}, {1, 0x333333}, {2, 0}, {2, 0}};
    for (size_t i = 0; i < std::size(colours); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f[i].psolid, colours[i].own != 0 ? SolidOwnColour : 0);
        if (colours[i].own != 0)
            EXPECT_EQ(SolidRgb(f[i]), colours[i].own);
        else
            EXPECT_EQ(f[i].col, colours[i].pen);
    }
    EXPECT_TRUE(reader->notRead.empty());
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

// A dimension whose arrowheads are closed and filled: each is the writer's
// arrowhead block, one SOLID from (-1, ±0.16439898372402548) to its tip at
// the origin, inserted three times as large at an end of the dimension line
// (turned half round at the left end). Both are drawn, and the open tells
// nothing left out: the writer's tick marks, bands defined beside them, are
// never inserted.
TEST_F(DxfSolids, DimensionArrowheadsAreDrawn)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_dimension_arrows.dxf"));
    const std::vector<Rdata> heads = of(Drsankaku);
    ASSERT_EQ(heads.size(), 2u);
    const double half = 3 * 0.16439898372402548;
    ExpectTriangle(heads[0], {103, 120 - half}, {100, 120}, {103, 120 + half});
    ExpectTriangle(heads[1], {197, 120 + half}, {200, 120}, {197, 120 - half});
    EXPECT_EQ(store().Fdata[0].ztyp, Drsankaku) << "under the lines";
    EXPECT_EQ(store().Fdata[1].ztyp, Drsankaku);
    EXPECT_TRUE(reader->notRead.empty());
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

// Fills go first in the list, under the rest, each group in its order:
// whether the solids are the fewer or the more of the figures, counted by
// the routine or told by the reader, in lists of a few figures and in lists
// whose buffer is megabytes.
TEST(DxfSolidsFirst, SolidsGoFirstEachGroupInItsOrder)
{
    std::vector<std::string> cases = {"lslls", "sslsl", "llll", "ss", "", "ls", "sl"};
    for (const size_t many : {size_t(200000), size_t(300000)}) {
        // About a third of them solids, then about two thirds.
        std::string kinds;
        for (size_t i = 0; i < many; ++i)
            kinds += (i * 2654435761u % 1000) < (many == 200000 ? 330 : 670) ? 's' : 'l';
        cases.push_back(kinds);
    }
    for (const std::string& kinds : cases)
        for (const bool counted : {false, true}) {
            SCOPED_TRACE(kinds.substr(0, 20) + (counted ? " counted" : ""));
            std::vector<Rdata> figures;
            for (const char k : kinds) {
                Rdata d;
                d.ztyp = k == 's' ? Drsankaku : DrSen;
                d.x1 = double(figures.size()); // its place in the file
                figures.push_back(d);
            }
            const auto solids = size_t(std::count(kinds.begin(), kinds.end(), 's'));
            if (counted)
                dxf::SolidsFirst(figures, solids);
            else
                dxf::SolidsFirst(figures);
            ASSERT_EQ(figures.size(), kinds.size());
            std::string got;
            std::vector<double> order[2];
            for (const Rdata& d : figures) {
                got += d.ztyp == Drsankaku ? 's' : 'l';
                order[d.ztyp == Drsankaku].push_back(d.x1);
            }
            EXPECT_EQ(got, std::string(solids, 's') + std::string(kinds.size() - solids, 'l'));
            for (const auto& group : order)
                EXPECT_TRUE(std::is_sorted(group.begin(), group.end()));
        }
}

// The colours of the numbers, as 0x00BBGGRR: the named 1-9; in each hue of
// 10-249 (15 degrees apart) the full shades 255, 165, 127, 76 and 38 bright
// and a pale one of each with half its brightness in the other parts, the
// part between rising or falling in quarters; 250-255 greys from 51 to 255.
// An own colour goes out as the nearest number beyond the pens' 1-9.
TEST(DxfColours, NumbersAndTheirColours)
{
    const struct {
        int number;
        TColor rgb;
    } colours[] = {
        {0, 0},           {1, 0x0000FF},    {7, 0xFFFFFF},    {8, 0x808080},    {9, 0xC0C0C0},
        {10, 0x0000FF},   {11, 0x7F7FFF},   {12, 0x0000A5},   {20, 0x003FFF},   {45, 0x3F6F7F},
        {60, 0x00FFBF},   {170, 0xFF0000},  {249, 0x171326},  {250, 0x333333},  {252, 0x848484},
        {255, 0xFFFFFF},  {256, 0},
    };
    for (const auto& c : colours)
        EXPECT_EQ(dxf::DxfColourRgb(c.number), c.rgb) << c.number;
    const struct {
        TColor rgb;
        int number;
    } nearest[] = {{0x808080, 252}, {0x0000FF, 10}, {0xFFFFFF, 255}, {0xFF0000, 170}, {0x3E6E7E, 45}};
    for (const auto& n : nearest)
        EXPECT_EQ(dxf::NearestDxfColour(n.rgb), n.number) << std::hex << n.rgb;
}

} // namespace dxf_solids_test

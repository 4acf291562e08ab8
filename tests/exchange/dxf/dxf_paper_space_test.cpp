// The paper space of a DXF file (its layouts), on files another program
// wrote (Debian's python3-ezdxf, once; see
// tests/data/dxf/make_paper_space_fixtures.py and make_layout_fixtures.py):
// a plan opens alone at its scale, its title sheet told as not read, by
// the layout's name with its viewports' scales where the file names it; a
// file whose model space holds nothing opens its active layout's sheet at
// 1/1 on the paper, from the ENTITIES section or from the layout's block;
// a viewport is never drawn.

#include "exchange/dxf/dxf_paper_space.h"
#include "exchange/dxf/dxf_reader.h"
#include "exchange/jwc_dxf_fixtures.h"

#include "support/test_data.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dxf_paper_space_test {

using namespace exchangetest;

namespace {

// Places within this of the ones worked by hand.
constexpr double kPlace = 1e-9;

struct Seg {
    double x1, y1, x2, y2;
};

struct DxfPaperSpace : CanvasTest {
    std::unique_ptr<TDXFin1> reader;

    bool fixture(const char* name, uint8_t paper)
    {
        cad->FPapa_No = paper;
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        return reader->Datain(test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(name), *cad, paper);
    }
    // The store's lines, in order, each end within kPlace of the one wanted.
    void expectLines(const std::vector<Seg>& want) const
    {
        const std::vector<Rdata> got = of(DrSen);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            const Rdata& d = got[i];
            const Seg& w = want[i];
            const double off = std::max({std::fabs(d.x1 - w.x1), std::fabs(d.y1 - w.y1), std::fabs(d.x2 - w.x2),
                                         std::fabs(d.y2 - w.y2)});
            EXPECT_LE(off, kPlace) << "line " << i << ": (" << d.x1 << ", " << d.y1 << ") - (" << d.x2 << ", "
                                   << d.y2 << ")";
        }
    }
};

// A plan of 10000 x 7000 (its four sides and a diagonal) with a title sheet
// in its layout: a frame of 420 x 297, a title, a title box inserted from
// the layout alone, a viewport; the R2000 file has a second layout of one
// line, and writes the layout's entities first, its title right before the
// plan's first line. The plan opens alone on A2 at the scale its box needs,
// 1/17 (10000 / 594 = 16.8, 7000 / 420 = 16.7): no frame of 420 / 17 =
// 24.7 mm in its corner, no title, no title box. The R2000 file names its
// layouts, which are told by their names, the first with its viewport's
// scale (240 mm of paper for 7000 of the model: 1/29.17); the R12 file
// names none, and what was left out is told as the figures it would have
// drawn: the frame's four sides, the title and the box's four sides.
//
// A plan of 16 x 11 m beside a layout whose sheet holds a title block
// (eleven figures) and two viewports: the whole plan at 1/50 (200 mm of
// paper for 10 000 mm of the model) and a part at 1/100 (80 mm for
// 8000 mm), besides the sheet's own viewport (id 1), which is no view the
// user made. The plan opens alone on A2 at 1/27 (16000 / 594 = 26.9,
// 11000 / 420 = 26.2), and the message names the sheet with its scales.
// Drawn in metres the view heights are metres, the paper millimetres, the
// scales the same; there the layout has two viewports more, at 1/33.3
// (30 mm for 1000 mm: 33.33) and 2/1 (40 mm for 20 mm), and a second
// layout, 詳細図, a line and a viewport at 1/200 (50 mm for 10 000 mm).
TEST_F(DxfPaperSpace, APlanOpensAloneAndItsLayoutIsTold)
{
    struct Case {
        const char* file;
        double k, wide, high;
        QString told;
    };
    for (const Case& c :
         {Case{"ezdxf_r12_paper_plan.dxf", 17, 10000, 7000, QStringLiteral("読み込めなかった図形: ペーパー空間の図形 9")},
          Case{"ezdxf_r2000_paper_plan.dxf", 17, 10000, 7000,
               QStringLiteral("レイアウト Layout1: ビューポート 1/29.2 は読み込んでいません\n"
                              "レイアウト Layout2 は読み込んでいません")},
          Case{"ezdxf_r2000_layout_plan.dxf", 27, 16000, 11000,
               QStringLiteral("レイアウト Layout1: ビューポート 1/50, 1/100 は読み込んでいません")},
          Case{"ezdxf_r2018_layout_plan_metres.dxf", 27, 16000, 11000,
               QStringLiteral("レイアウト Layout1: ビューポート 1/50, 1/100, 1/33.3, 2/1 は読み込んでいません\n"
                              "レイアウト 詳細図: ビューポート 1/200 は読み込んでいません")}}) {
        SCOPED_TRACE(c.file);
        boxes.clear();
        ASSERT_TRUE(fixture(c.file, 2));
        EXPECT_EQ(reader->k, c.k);
        const double w = c.wide / c.k, h = c.high / c.k;
        expectLines({{0, 0, w, 0}, {w, 0, w, h}, {w, h, 0, h}, {0, h, 0, 0}, {0, 0, w, h}});
        EXPECT_TRUE(textStrings().isEmpty());
        EXPECT_EQ(store().Fdata.Count(), 5);
        EXPECT_EQ(messages(), QStringList{c.told});
    }
}

// A layout is named only where its LAYOUT object names the record that its
// block's BLOCK belongs to (the handle after the layout's own subclass
// marker, and the block's owner outside an application's group); a layout
// whose name is not found is counted as before: as the paper space's
// beside a plan, as another layout's beside the sheet. The file: the
// active layout's line among the entities (it has no block, so no name),
// a second layout's line in its block, and a line of the plan or none.
TEST_F(DxfPaperSpace, ALayoutWhoseNameIsNotFoundIsCounted)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, QByteArray>> blockOwner, layout;
        bool named;
    };
    const std::vector<std::pair<int, QByteArray>> owner{{330, "1A"}},
        layout{{100, "AcDbPlotSettings"}, {1, ""}, {100, "AcDbLayout"}, {1, "Sheet2"}, {330, "1A"}};
    for (const Case& c :
         {Case{"named", owner, layout, true}, Case{"no LAYOUT", owner, {}, false},
          Case{"another record", owner, {{100, "AcDbLayout"}, {1, "Sheet2"}, {330, "1B"}}, false},
          Case{"no subclass marker", owner, {{1, "Sheet2"}, {330, "1A"}}, false},
          Case{"a block of no record", {}, layout, false},
          Case{"the handle in a group", {{102, "{ACAD_REACTORS"}, {330, "1A"}, {102, "}"}}, layout, false}}) {
        for (const bool plan : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.what << (plan ? " beside a plan" : " beside the sheet"));
            DxfPairs f;
            f(0, "SECTION")(2, "BLOCKS")(0, "BLOCK");
            for (const auto& [code, value] : c.blockOwner)
                f(code, value);
            f(2, "*Paper_Space0")(0, "LINE")(8, "0")(10, 0.0)(20, 0.0)(11, 50.0)(21, 0.0)(0, "ENDBLK")(0, "ENDSEC");
            f(0, "SECTION")(2, "ENTITIES")(0, "LINE")(67, "1")(8, "0")(10, 0.0)(20, 0.0)(11, 10.0)(21, 0.0);
            if (plan)
                f(0, "LINE")(8, "0")(10, 0.0)(20, 0.0)(11, 100.0)(21, 0.0);
            f(0, "ENDSEC")(0, "SECTION")(2, "OBJECTS");
            if (!c.layout.empty()) {
                f(0, "LAYOUT");
                for (const auto& [code, value] : c.layout)
                    f(code, value);
            }
            f(0, "ENDSEC")(0, "EOF");
            boxes.clear();
            reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
            ASSERT_TRUE(reader->Parse(f.bytes, 2));
            reader->Apply(*cad);
            const QString second = QStringLiteral("レイアウト Sheet2 は読み込んでいません");
            const QString told = plan ? (c.named ? QStringLiteral("読み込めなかった図形: ペーパー空間の図形 1\n") + second
                                                 : QStringLiteral("読み込めなかった図形: ペーパー空間の図形 2"))
                                      : (c.named ? second : QStringLiteral("読み込めなかった図形: ほかのレイアウトの図形 1"));
            EXPECT_EQ(messages(), QStringList{told});
        }
    }
}

// The curves and fills of a layout stay out of the plan as its lines do:
// the plan's five lines are all there is, and the layout of the line,
// ellipse, spline and hatch is told by its name.
TEST_F(DxfPaperSpace, ALayoutsCurvesAndFillsStayOutOfThePlan)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_paper_curves.dxf", 2));
    EXPECT_EQ(reader->k, 17);
    EXPECT_EQ(store().Fdata.Count(), 5);
    EXPECT_TRUE(of(Dren).empty());
    EXPECT_TRUE(of(Drsankaku).empty());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("レイアウト Layout1 は読み込んでいません")});
}

// The same sheet with nothing in the model space is the drawing: its
// millimetres the paper's at 1/1 (every group at scale 1), also on a paper
// smaller than the sheet, its frame's lower left corner at the paper's: the
// frame's four sides, the title box's (inserted at (305, 5)) and the title
// 5 mm high at (310, 15), and no viewport. The sheet is read from the
// ENTITIES section, or from the active layout's block named in capitals
// where a writer keeps it there; a second layout is told by its name, not
// drawn (R12 has but one).
TEST_F(DxfPaperSpace, AnEmptyModelOpensTheActiveLayoutAtOneToOne)
{
    struct Case {
        const char* file;
        uint8_t paper;
        QStringList told;
    };
    const QStringList secondLayout{QStringLiteral("レイアウト Layout2 は読み込んでいません")};
    for (const Case& c : {Case{"ezdxf_r12_paper_sheet.dxf", 3, {}}, Case{"ezdxf_r2000_paper_sheet.dxf", 3, secondLayout},
                          Case{"ezdxf_r2000_paper_block.dxf", 3, secondLayout},
                          Case{"ezdxf_r2000_paper_sheet.dxf", 4, secondLayout}}) {
        SCOPED_TRACE(testing::Message() << c.file << " on paper " << int(c.paper));
        boxes.clear();
        ASSERT_TRUE(fixture(c.file, c.paper));
        EXPECT_EQ(reader->k, 1);
        EXPECT_TRUE(std::all_of(cad->FGrupe_Scale.begin(), cad->FGrupe_Scale.end(), [](double s) { return s == 1; }));
        expectLines({{0, 0, 420, 0},
                     {420, 0, 420, 297},
                     {420, 297, 0, 297},
                     {0, 297, 0, 0},
                     {305, 5, 415, 5},
                     {415, 5, 415, 35},
                     {415, 35, 305, 35},
                     {305, 35, 305, 5}});
        ASSERT_EQ(textStrings(), QStringList{QStringLiteral("PLAN 1:100")});
        const Rdata title = of(DrMozi).front();
        EXPECT_NEAR(title.mx1, 310, kPlace);
        EXPECT_NEAR(title.my1, 15, kPlace);
        EXPECT_EQ(cad->FMyMoziRetu[title.no].takasa, 50);
        EXPECT_EQ(store().Fdata.Count(), 9);
        EXPECT_EQ(messages(), c.told);
    }
}

// A file of `n` blocks beside a plan of one line 100 long: the layouts'
// blocks, or blocks of names of the same length that no layout has, which
// nothing inserts. Each holds a line of its own, or, where `shared` lines
// are asked for, an insertion of one block of that many lines.
QByteArray ManyBlocksBesideAPlan(int n, bool layouts, int shared)
{
    DxfPairs head, own, tail;
    head(0, "SECTION")(2, "BLOCKS");
    if (shared > 0) {
        head(0, "BLOCK")(2, "SHARED")(10, "0")(20, "0");
        for (int i = 0; i < shared; ++i)
            head(0, "LINE")(8, "0")(10, "0")(20, QByteArray::number(i))(11, "50")(21, QByteArray::number(i));
        head(0, "ENDBLK");
        own(10, "0")(20, "0")(0, "INSERT")(8, "0")(2, "SHARED")(10, "0")(20, "0")(0, "ENDBLK");
    } else {
        own(10, "0")(20, "0")(0, "LINE")(8, "0")(10, "0")(20, "0")(11, "50")(21, "0")(0, "ENDBLK");
    }
    tail(0, "ENDSEC")(0, "SECTION")(2, "ENTITIES")(0, "LINE")(8, "0")(10, "0")(20, "0")(11, "100")(21, "0");
    tail(0, "ENDSEC")(0, "EOF");
    QByteArray bytes = head.bytes;
    for (int i = 0; i < n; ++i)
        bytes += (layouts ? "0\r\nBLOCK\r\n2\r\n*Paper_Space1" : "0\r\nBLOCK\r\n2\r\n*Paper_SpaceA") +
                 QByteArray::number(i).rightJustified(6, '0') + "\r\n" + own.bytes;
    return bytes + tail.bytes;
}

// A file of many layouts opens in about the time of a file of the same
// bytes whose blocks are no layouts': each layout's figures are counted in
// the time its own items take, once for every block it inserts, never in
// the time of all the file's definitions nor of what an insertion shared
// by all of them makes. The plan opens alone, and the layouts, which the
// file does not name, are told as the paper space's figures.
TEST_F(DxfPaperSpace, AFileOfManyLayoutsOpensInTheTimeOfItsBytes)
{
    struct Case {
        int layouts, shared;
        int64_t figures; // the layouts'
    };
    constexpr double kBound = 4;
    for (const Case& c : {Case{200000, 0, 200000}, Case{5000, 5000, 25000000}}) {
        SCOPED_TRACE(testing::Message() << c.layouts << " layouts, a shared block of " << c.shared << " lines");
        const QByteArray plain = ManyBlocksBesideAPlan(c.layouts, false, c.shared);
        const QByteArray layouts = ManyBlocksBesideAPlan(c.layouts, true, c.shared);
        ASSERT_EQ(plain.size(), layouts.size());
        const OpenTimes t = LeastTimesInTurn(
            [&] {
                boxes.clear();
                const double ms = TimedOpen(reader, *cad, plain);
                EXPECT_EQ(store().Fdata.Count(), 1);
                EXPECT_TRUE(messages().isEmpty());
                return ms;
            },
            [&] {
                boxes.clear();
                const double ms = TimedOpen(reader, *cad, layouts);
                expectLines({{0, 0, 100, 0}});
                EXPECT_EQ(messages(),
                          QStringList{QStringLiteral("読み込めなかった図形: ペーパー空間の図形 %1").arg(c.figures)});
                return ms;
            },
            kBound);
        EXPECT_LE(t.second, kBound * t.first) << "layouts " << t.second << " ms, the same bytes " << t.first << " ms";
    }
}

// The blocks of the layouts by their names as writers spell them: the
// active layout's in any case, with the mark of release 12 too, the others'
// numbered; a name that only begins like one is a block of the drawing.
TEST(DxfPaperSpaceNames, TheLayoutsBlocksAreToldByTheirNames)
{
    struct Case {
        const char* name;
        bool layout, active;
    };
    for (const Case& c : {Case{"*Paper_Space", true, true}, Case{"*PAPER_SPACE", true, true},
                          Case{"$Paper_Space", true, true}, Case{"*paper_space", true, true},
                          Case{"*Paper_Space0", true, false}, Case{"*PAPER_SPACE12", true, false},
                          Case{"*Paper_SpaceA", false, false}, Case{"*Paper_Space_1", false, false},
                          Case{"Paper_Space", false, false}, Case{"*Paper_Spac", false, false},
                          Case{"*Model_Space", false, false}, Case{"*", false, false}, Case{"", false, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dxf::IsPaperSpaceBlock(c.name), c.layout);
        EXPECT_EQ(dxf::IsActivePaperSpaceBlock(c.name), c.active);
    }
}

} // namespace
} // namespace dxf_paper_space_test

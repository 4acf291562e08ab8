// The DXF reader: our own files back on their groups, layers, pens and line
// types; files of other programs (made here pair by pair, or by Debian's
// python3-ezdxf once) on the layers of their tables; the encodings; and the
// files that are refused whole.

#include "exchange/dxf/dxf_pairs.h"
#include "exchange/dxf/dxf_reader.h"
#include "exchange/dxf/dxf_writer.h"
#include "exchange/jwc_dxf_fixtures.h"

#include "platform/cp932.h"
#include "support/test_data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QStringList>

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/segments.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>

namespace dxf_reader_test {

using namespace exchangetest;

namespace {

// A DXF file written pair by pair.
struct Pairs {
    QString text;
    Pairs& operator()(int code, const QString& value)
    {
        text += QString::number(code).rightJustified(3) + QStringLiteral("\r\n") + value +
                QStringLiteral("\r\n");
        return *this;
    }
    Pairs& operator()(int code, double value) { return (*this)(code, QString::number(value, 'g', 17)); }
    // A header with the extents' x from x0 to x1, then the tables with the
    // layers (name, colour, line type; an empty colour or type leaves the
    // group out).
    Pairs& header(double x0, double x1, double y0 = 0)
    {
        (*this)(0, "SECTION")(2, "HEADER")(9, "$ACADVER")(1, "AC1009")(9, "$EXTMIN")(10, x0)(20, y0)(
            9, "$EXTMAX")(10, x1)(20, y0 + 100)(0, "ENDSEC");
        return *this;
    }
    Pairs& layers(std::initializer_list<std::array<QString, 3>> entries)
    {
        (*this)(0, "SECTION")(2, "TABLES")(0, "TABLE")(2, "LAYER")(70, "3");
        for (const auto& e : entries) {
            (*this)(0, "LAYER")(2, e[0])(70, "0");
            if (!e[1].isEmpty())
                (*this)(62, e[1]);
            if (!e[2].isEmpty())
                (*this)(6, e[2]);
        }
        return (*this)(0, "ENDTAB")(0, "ENDSEC");
    }
    Pairs& entities() { return (*this)(0, "SECTION")(2, "ENTITIES"); }
    Pairs& end() { return (*this)(0, "ENDSEC")(0, "EOF"); }
    QByteArray cp932() const { return platform::ToCp932(text); }
};

struct DxfRead : CanvasTest {
    std::unique_ptr<TDXFin1> reader;

    void SetUp() override
    {
        CanvasTest::SetUp();
        cad->FPapa_No = 2;
    }
    bool read(const QByteArray& bytes, uint8_t paper = 2)
    {
        WriteFile(at("plan.dxf"), bytes);
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        return reader->Datain(at("plan.dxf"), *cad, paper);
    }
    bool read(const Pairs& p, uint8_t paper = 2) { return read(p.cp932(), paper); }
    int count(ZuDrawType kind) const
    {
        int n = 0;
        for (const Rdata& d : cad->MyDraw1->Fdata)
            n += d.ztyp == kind;
        return n;
    }
    // Reads a fixture of tests/data/dxf.
    bool fixture(const char* name, uint8_t paper = 2)
    {
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        return reader->Datain(test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(name), *cad, paper);
    }
    // The drawing saved by this program's writer and opened again on its
    // paper, in a canvas of its own, by `reader`.
    struct Saved {
        std::vector<Rdata> figures;
        QStringList strings;
    };
    Saved saveAndOpen()
    {
        Saved before{{store().Fdata.begin(), store().Fdata.end()}, store().FStrList};
        TDXF1 writer(cad->FPapa_No, cad->FWriteGrupe_No, cad->FGrupe_Scale, store(),
                     cad->FMyMoziRetu);
        writer.DxfRead_Check = store().FRead_Check;
        EXPECT_TRUE(writer.DataOut(at("own.dxf"), store().Fdata));
        const uint8_t paper = cad->FPapa_No;
        cad = std::make_unique<TcadBox>(registry, services, &host);
        cad->FPapa_No = paper;
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        EXPECT_TRUE(reader->Datain(at("own.dxf"), *cad, paper));
        return before;
    }
    // Every figure back on its group and layer, in its pen and line type,
    // at its paper coordinates; texts at their angle, vertical ones
    // vertical.
    void expectAsSaved(const Saved& before)
    {
        ASSERT_EQ(store().Fdata.Count(), int(before.figures.size()));
        for (size_t i = 0; i < before.figures.size(); ++i) {
            SCOPED_TRACE(i);
            const Rdata& a = before.figures[i];
            const Rdata& b = store().Fdata[i];
            ASSERT_EQ(b.ztyp, a.ztyp);
            EXPECT_EQ(b.glp, a.glp);
            EXPECT_EQ(b.lay, a.lay);
            if (a.ztyp != DrMozi) {
                EXPECT_EQ(b.col, a.col);
                EXPECT_EQ(b.typ, a.typ);
            }
            switch (a.ztyp) {
            case DrSen:
                EXPECT_NEAR(b.x1, a.x1, 1e-9);
                EXPECT_NEAR(b.y1, a.y1, 1e-9);
                EXPECT_NEAR(b.x2, a.x2, 1e-9);
                EXPECT_NEAR(b.y2, a.y2, 1e-9);
                break;
            case Dren:
                EXPECT_NEAR(b.ex1, a.ex1, 1e-9);
                EXPECT_NEAR(b.ey1, a.ey1, 1e-9);
                EXPECT_NEAR(b.r, a.r, 1e-9);
                EXPECT_NEAR(b.kaisikaku, a.kaisikaku, 1e-9);
                EXPECT_NEAR(b.syurokaku, a.syurokaku, 1e-9);
                break;
            case DrTen:
                EXPECT_NEAR(b.tx1, a.tx1, 1e-9);
                EXPECT_NEAR(b.ty1, a.ty1, 1e-9);
                break;
            case DrMozi:
                EXPECT_NEAR(b.mx1, a.mx1, 1e-9);
                EXPECT_NEAR(b.my1, a.my1, 1e-9);
                EXPECT_NEAR(b.kakudo, a.kakudo, 1e-9);
                EXPECT_EQ(b.y_t, a.y_t);
                EXPECT_EQ(store().FStrList.at(b.s), before.strings.at(a.s));
                break;
            default:
                break;
            }
        }
    }
};

} // namespace

// A drawing on paper 3 at scale 50, written as DXF and read on paper 3:
// scale 50 and every figure back on its group, layer, pen and line type,
// texts at their height and angle, the vertical one vertical.
TEST_F(DxfRead, OwnFileReadsBack)
{
    cad->FPapa_No = 3;
    cad->FGrupe_Scale.fill(1);
    cad->FGrupe_Scale[2] = 50;
    cad->FWriteGrupe_No = 2;
    cad->FMyMoziRetu[3].Haba = 30;
    cad->FMyMoziRetu[3].takasa = 35;
    cad->FMyMoziRetu[3].Pitch = 5;
    // Only the sum of width and pitch travels: the vertical text's base line
    // comes back where it was when its style has no pitch.
    cad->FMyMoziRetu[4].Haba = 50;
    cad->FMyMoziRetu[4].takasa = 50;
    cad->FMyMoziRetu[4].Pitch = 0;
    for (uint8_t p = 1; p <= 9; ++p)
        line(p, 10, p + 100, 20.5, p, p, p, uint8_t(15 - p));
    arc(50, 60, 10, 0, 0, 0, 1, 2, 3, 0, 1);
    arc(70, 60, 12.5, 350, 20, 0, 1, 4, 5, 15, 15);
    point(5, 6, 7, 3, 3);
    text(20, 30, QStringLiteral("平面図 A-1"), 3, 30, false, 4, 5);
    Rdata& v = text(150, 100, QStringLiteral("縦書き"), 4, 270, true, 1, 2);
    v.mx2 = 150;
    v.my2 = 90;
    DxfSettei.out1 = true; // line type 9 too
    const Saved before = saveAndOpen();
    EXPECT_EQ(reader->k, 50);
    for (double s : cad->FGrupe_Scale)
        EXPECT_EQ(s, 50);
    expectAsSaved(before);
    const std::vector<Rdata> texts = of(DrMozi);
    EXPECT_EQ(cad->FMyMoziRetu[texts[0].no].takasa, 35);
    EXPECT_EQ(cad->FMyMoziRetu[texts[1].no].takasa, 50);
    EXPECT_EQ(cad->FMyMoziRetu[texts[1].no].Haba, 50);
    EXPECT_EQ(reader->MyMoziRetu, cad->FMyMoziRetu);
    EXPECT_EQ(store().FDdata.Count(), 0) << "an opened drawing has nothing to take back";
}

// A sheet of A3 (420 x 298) with details drawn right of and below the paper,
// written at the write group's scale and read on A3: the header's extents
// (0, 0 to 420 x 298 times the scale) give the scale back, every group at it,
// and every figure, the details too, at its paper coordinates. At 1/50 the
// box of the extents and the figures (x 0 to 560, y -140 to 298 paper mm)
// would have asked for 1/74 and moved everything by 140 mm.
TEST_F(DxfRead, OwnFileWithDetailsBesideThePaperReadsBackAtItsScale)
{
    for (const double scale : {50.0, 10.0}) {
        SCOPED_TRACE(testing::Message() << "1/" << scale);
        cad = std::make_unique<TcadBox>(registry, services, &host);
        cad->FPapa_No = 3;
        cad->FGrupe_Scale.fill(scale);
        cad->FGrupe_Scale[6] = 10; // a detail group of its own: a DXF carries one scale
        cad->FWriteGrupe_No = 1;
        line(30, 100, 150, 100, 1, 1, 1, 0);   // 6000 mm at 1/50: 120 paper mm
        line(440, 50, 560, 50, 1, 2, 6, 0);    // right of the paper
        arc(500, 150, 20, 0, 0, 0, 1, 1, 3, 6, 1);
        line(40, -120, 200, -120, 1, 4, 6, 2); // below it
        point(100, -60, 5, 6, 2);
        text(50, 250, QStringLiteral("立面図"), 1, 0, false, 1, 0);
        text(60, -140, QStringLiteral("詳細 A"), 1, 0, false, 6, 2);
        const Saved before = saveAndOpen();
        EXPECT_EQ(reader->k, scale);
        for (double s : cad->FGrupe_Scale)
            EXPECT_EQ(s, scale);
        expectAsSaved(before);
        const Rdata& span = store().Fdata[0];
        EXPECT_NEAR(span.x2 - span.x1, 120, 1e-9) << "120 paper mm as drawn";
    }
}

// One scale for every group: the smallest whole one at which the box of the
// header's extents fits the paper's width and height, the box's lower left
// corner at the paper's. Extents that are no box (unset, collapsed, the
// writers' markers of an empty drawing) leave the box to what was read;
// stale ones, which the whole drawing lies beside, are widened to it.
TEST_F(DxfRead, ScaleFromTheExtents)
{
    const struct {
        const char* what;
        double x0, x1, y0, y1; // the header's extents
        int paper;
        double k;
        double px, py;         // a point
        double x, y;           // where it lands
    } cases[] = {
        {"0 to 59400 on A2", 0, 59400, 0, 100, 2, 100, 1000, 2000, 10, 20},
        {"twice the width of A2", 0, 1188, 0, 100, 2, 2, 20, 40, 10, 20},
        {"0 to 1000 on A2: wider than the paper", 0, 1000, 0, 100, 2, 2, 20, 40, 10, 20},
        {"2.5 times the width of A2", 0, 1485, 0, 100, 2, 3, 30, 60, 10, 20},
        {"fits at 1/1", 0, 594, 0, 420, 2, 1, 10, 20, 10, 20},
        {"taller than wide: the height decides", 0, 100, 0, 1000, 2, 3, 30, 60, 10, 20},
        {"100 to 5000 on A4", 100, 5000, 0, 100, 4, 17, 270, 340, 10, 20},
        {"a paper of its own size", 0, 100000, 0, 100, 5, 169, 1690, 3380, 10, 20},
        {"beyond any scale the scale box shows", 0, 1e300, 0, 100, 2, 999999, 9999990, 0, 10, 0},
        {"unset: minimum above maximum", 1e20, -1e20, 0, 100, 2, 1, 10, 20, 0, 0},
        {"collapsed onto one point", 500, 500, 500, 500, 2, 1, 10, 20, 0, 0},
        {"collapsed onto a line across", 0, 1000, 50, 50, 2, 1, 10, 20, 0, 0},
        {"collapsed onto a line upward", 50, 50, 0, 1000, 2, 1, 10, 20, 0, 0},
        {"the empty markers -1e20 to 1e20", -1e20, 1e20, -1e20, 1e20, 2, 1, 10, 20, 0, 0},
        {"the empty markers -1e10 to 1e10", -1e10, 1e10, -1e10, 1e10, 2, 1, 10, 20, 0, 0},
        {"a marker at one corner", 0, 1e20, 0, 1e20, 2, 1, 10, 20, 0, 0},
        {"stale: the figures beyond them", 0, 594, 0, 420, 2, 2, 1000, 800, 1000 / 2., 800 / 2.},
        {"stale: the figures before them", 0, 594, 0, 420, 2, 2, -500, -10, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pairs p;
        p(0, "SECTION")(2, "HEADER")(9, "$EXTMIN")(10, c.x0)(20, c.y0)(9, "$EXTMAX")(10, c.x1)(20, c.y1)(0, "ENDSEC");
        p.entities()(0, "POINT")(8, "0")(62, "1")(10, c.px)(20, c.py).end();
        ASSERT_TRUE(read(p, uint8_t(c.paper)));
        EXPECT_EQ(reader->k, c.k);
        EXPECT_EQ(cad->FGrupe_Scale[9], c.k);
        ASSERT_EQ(count(DrTen), 1);
        EXPECT_NEAR(of(DrTen)[0].tx1, c.x, 1e-6);
        EXPECT_NEAR(of(DrTen)[0].ty1, c.y, 1e-6);
    }
    // Without extents: the box of the figures.
    Pairs none;
    none.entities()(0, "POINT")(62, "1")(10, "12.5")(20, "-3")(0, "POINT")(62, "1")(10, "100")(20, "50")(0, "ENDSEC");
    ASSERT_TRUE(read(none));
    EXPECT_EQ(reader->k, 1);
    EXPECT_EQ(of(DrTen)[0].tx1, 0);
    EXPECT_EQ(of(DrTen)[0].ty1, 0);
    EXPECT_EQ(of(DrTen)[1].tx1, 87.5);
    EXPECT_EQ(of(DrTen)[1].ty1, 53);
}

// Figures that reach a little past the header's extents and others drawn
// beside them: the extents (A2 at 1/1) place and scale the drawing, and each
// figure stays where the file has it, some of them off the paper.
TEST_F(DxfRead, FiguresPastTheExtentsStayWhereTheyAre)
{
    Pairs p;
    p(0, "SECTION")(2, "HEADER")(9, "$EXTMIN")(10, 0)(20, 0)(9, "$EXTMAX")(10, 594)(20, 420)(0, "ENDSEC");
    p.entities()(0, "LINE")(8, "0")(62, "1")(10, 100)(20, 100)(11, 600)(21, 430)(0, "LINE")(8, "0")(62, "1")(
        10, 1000)(20, 100)(11, 2000)(21, 100)(0, "CIRCLE")(8, "0")(62, "1")(10, -300)(20, 200)(40, 50)(
        0, "TEXT")(8, "0")(10, 700)(20, -50)(40, 5)(1, "note")
        .end();
    ASSERT_TRUE(read(p));
    EXPECT_EQ(reader->k, 1);
    const std::vector<Rdata> l = of(DrSen);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].x1, 100);
    EXPECT_EQ(l[0].y1, 100);
    EXPECT_EQ(l[0].x2, 600);
    EXPECT_EQ(l[0].y2, 430);
    EXPECT_EQ(l[1].x1, 1000);
    EXPECT_EQ(l[1].x2, 2000);
    ASSERT_EQ(count(Dren), 1);
    EXPECT_EQ(of(Dren)[0].ex1, -300);
    EXPECT_EQ(of(Dren)[0].ey1, 200);
    EXPECT_EQ(of(Dren)[0].r, 50);
    ASSERT_EQ(count(DrMozi), 1);
    EXPECT_EQ(of(DrMozi)[0].mx1, 700);
    EXPECT_EQ(of(DrMozi)[0].my1, -50);
}

// Text sizes claim styles; texts keep their inner blanks; the MTEXT forms.
TEST_F(DxfRead, TextsAndStyles)
{
    Pairs p;
    p.header(0, 59400)
        .entities()(0, "TEXT")(8, "0")(10, "100")(20, "200")(40, "250")(1, "no width")(0, "TEXT")(
            10, "0")(20, "0")(40, "250")(41, "0.8")(50, "30")(1, "  A B  ")(0, "TEXT")(40, "250")(
            41, "0.8")(1, "same size")(0, "TEXT")(40, "x")(41, "y")(1, "defaults")(0, "MTEXT")(40, "250")(
            11, "0")(21, "-1")(1, "{\\fGothic;Plan}")(0, "MTEXT")(40, "250")(3, "first ")(3, "second ")(
            1, "last")(0, "TEXT")(40, "100")(1, "")(0, "TEXT")(40, "500")(41, "1")(1, "    ")
        .end();
    ASSERT_TRUE(read(p));
    EXPECT_EQ(textStrings(), (QStringList{"no width", "A B", "same size", "defaults", "Plan",
                                          "first second last"}));
    const std::vector<Rdata> t = of(DrMozi);
    EXPECT_EQ(t[0].no, 1) << "a height without a width factor: as wide as high";
    EXPECT_EQ(cad->FMyMoziRetu[1].Haba, 25);
    EXPECT_EQ(cad->FMyMoziRetu[1].takasa, 25);
    EXPECT_NEAR(t[0].mx1, 1, 1e-12);
    EXPECT_NEAR(t[0].my1, 2, 1e-12);
    EXPECT_EQ(t[1].no, 2) << "the first style free";
    EXPECT_EQ(t[1].kakudo, 30);
    EXPECT_EQ(cad->FMyMoziRetu[2].Haba, 20);
    EXPECT_EQ(cad->FMyMoziRetu[2].takasa, 25);
    EXPECT_EQ(cad->FMyMoziRetu[2].Pitch, 0);
    EXPECT_EQ(cad->FMyMoziRetu[2].mozi_ari, 1);
    EXPECT_EQ(t[2].no, 2) << "the same size takes the same style";
    EXPECT_EQ(t[3].no, 3) << "2.5 high, factor 1";
    EXPECT_EQ(cad->FMyMoziRetu[3].takasa, 1) << "2.5 / 100 mm: a tenth, the least a style holds";
    EXPECT_EQ(t[4].no, 1) << "an MTEXT as wide as high";
    EXPECT_DOUBLE_EQ(t[4].kakudo, 270) << "from the direction";
    EXPECT_EQ(t[5].no, 1);
    EXPECT_EQ(cad->FMyMoziRetu[4].takasa, 10) << "claimed by the empty text";
    EXPECT_EQ(cad->FMyMoziRetu[5].takasa, 50) << "claimed by the blank text";
    EXPECT_EQ(cad->FMyMoziRetu[6].mozi_ari, 0);

    // When every style is taken, the style of the nearest size, told.
    Pairs many;
    many.header(0, 594).entities();
    for (int i = 1; i <= 61; ++i)
        many(0, "TEXT")(40, QString::number(i))(41, "1")(1, "t");
    many.end();
    ASSERT_TRUE(read(many));
    EXPECT_EQ(of(DrMozi)[59].no, 60);
    EXPECT_EQ(of(DrMozi)[60].no, 60);
    EXPECT_EQ(cad->FMyMoziRetu[60].takasa, 600);
    EXPECT_EQ(reader->openNote(), QStringLiteral("文字スタイルが足りないため、文字 1個 を近い大きさのスタイルで表示しています。"));

    // Sizes beyond a word are held.
    Pairs big;
    big.header(0, 594).entities()(0, "TEXT")(40, "1e9")(41, "-2")(1, "t").end();
    ASSERT_TRUE(read(big));
    EXPECT_EQ(cad->FMyMoziRetu[1].takasa, 65535);
    EXPECT_EQ(cad->FMyMoziRetu[1].Haba, 0);
}

// Light-weight polylines to their closing "0", however long; old-style
// runs closed only when their flag says so.
TEST_F(DxfRead, Polylines)
{
    Pairs p;
    p.header(0, 594).layers({{"P", "1", "DASHED"}, {"NOTYPE", "3", ""}}).entities();
    p(0, "LWPOLYLINE")(8, "P")(90, "4")(70, "0");
    for (int i = 0; i < 4; ++i)
        p(10, double(i * 10))(20, double(i % 2));
    p(0, "LWPOLYLINE")(8, "P")(62, "1")(70, "1")(10, "0")(20, "0")(10, "5")(20, "0")(10, "5")(20, "5");
    p(0, "LWPOLYLINE")(8, "P")(70, "0");
    for (int i = 0; i < 100; ++i)
        p(10, double(i))(20, "7");
    p(0, "LWPOLYLINE")(8, "NOTYPE")(10, "0")(20, "0")(10, "1")(20, "1");
    p(0, "POLYLINE")(8, "P")(66, "1")(70, "0");
    for (int i = 0; i < 4; ++i)
        p(0, "VERTEX")(8, "P")(10, double(100 + i))(20, double(i * i));
    p(0, "SEQEND")(8, "P");
    p(0, "POLYLINE")(8, "P")(66, "1")(70, "1");
    for (int i = 0; i < 4; ++i)
        p(0, "VERTEX")(8, "P")(10, double(200 + i))(20, "0");
    p(0, "SEQEND")(8, "P");
    p.end();
    ASSERT_TRUE(read(p));
    const std::vector<Rdata> lines = of(DrSen);
    ASSERT_EQ(lines.size(), 3u + 3u + 99u + 3u + 4u);
    EXPECT_EQ(lines[2].x2, 30);
    EXPECT_EQ(lines[2].y2, 1);
    EXPECT_EQ(lines[2].typ, 2);
    EXPECT_EQ(lines[2].col, 5);
    EXPECT_EQ(lines[5].x1, 5) << "the closing line of a closed one";
    EXPECT_EQ(lines[5].y1, 5);
    EXPECT_EQ(lines[5].x2, 0);
    EXPECT_EQ(lines[6 + 98].x2, 99) << "the last of 100 vertices";
    EXPECT_EQ(lines[105].x1, 100);
    EXPECT_EQ(lines[107].y2, 9) << "an open run is not closed";
    EXPECT_EQ(lines[111].x1, 203) << "a closed run is";
    EXPECT_EQ(lines[111].x2, 200);
}

// Layers by the order of their entries, colours and line types by the
// writer's conventions, and the values that keep the layer's.
TEST_F(DxfRead, LayersColoursAndLineTypes)
{
    Pairs p;
    p.header(0, 594).layers({{"A B", "7", "continuous"},
                             {"TEXT", "5", "DEVIDE2"},
                             {"NOTYPE", "2", ""},
                             {"A B", "1", "DASHED"}});
    p.entities();
    p(0, "LINE")(8, "A B")(10, "0")(20, "0")(11, "1")(21, "1");                 // 0-1, pen 2, type 1
    p(0, "LINE")(8, "TEXT")(62, "256")(6, "BYLAYER")(11, "2")(21, "2");         // 0-2, the layer's
    p(0, "LINE")(8, "TEXT")(62, "x")(6, "dashed")(11, "3")(21, "3");            // pen 5, type 2
    p(0, "LINE")(8, "TEXT")(62, "0")(6, "BYBLOCK")(11, "4")(21, "4");           // pen 1, type 1
    p(0, "CIRCLE")(8, "NOTYPE")(10, "5")(20, "5")(40, "2");                     // 0-3, type 1
    p(0, "LINE")(8, "nowhere")(11, "6")(21, "6");                               // 0-4, pen 2, type 1
    p(0, "LINE")(8, "")(11, "7")(21, "7");                                      // 0-0, no pen
    p(0, "INSERT")(8, "TEXT")(2, "BLOCK")(10, "1")(20, "1");                    // nothing
    p(0, "ARC")(8, "TEXT")(62, "3")(10, "1")(20, "1")(40, "3")(50, "350")(51, "20");
    p.end();
    ASSERT_TRUE(read(p));
    const std::vector<Rdata> l = of(DrSen);
    ASSERT_EQ(l.size(), 5u) << "the line of the nameless entry has pen 0";
    EXPECT_EQ(reader->layers.size(), 6u) << "a layer of its own for the name not listed";
    EXPECT_EQ(reader->layers[5].GasoMei, "nowhere");
    EXPECT_EQ(reader->layers[0].GasoMei, "");
    EXPECT_EQ(reader->layers[1].GasoMei, "A B");
    struct Want {
        uint8_t glp, lay, col, typ;
    };
    const Want want[] = {{0, 0, 2, 1}, {0, 1, 6, 7}, {0, 1, 5, 2}, {0, 1, 1, 1}, {0, 4, 2, 1}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i].glp, want[i].glp);
        EXPECT_EQ(l[i].lay, want[i].lay);
        EXPECT_EQ(l[i].col, want[i].col);
        EXPECT_EQ(l[i].typ, want[i].typ);
    }
    const std::vector<Rdata> c = of(Dren);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].lay, 2);
    EXPECT_EQ(c[0].col, 4);
    EXPECT_EQ(c[0].typ, 1) << "a circle on a layer without a line type";
    EXPECT_EQ(c[0].kaisikaku, 0);
    EXPECT_EQ(c[0].henpei, 1);
    EXPECT_EQ(c[1].lay, 1);
    EXPECT_EQ(c[1].col, 3);
    EXPECT_EQ(c[1].kaisikaku, 350);
    EXPECT_EQ(c[1].syurokaku, 20);
    EXPECT_EQ(count(DrMozi), 0) << "a layer named TEXT starts no text";

    // Entries past the 256th share group 15, layer 15.
    Pairs many;
    many.header(0, 594)(0, "SECTION")(2, "TABLES")(0, "TABLE")(2, "LAYER");
    for (int i = 1; i <= 300; ++i)
        many(0, "LAYER")(2, QStringLiteral("L%1").arg(i))(62, "1")(6, "CONTINUOUS");
    many(0, "ENDTAB")(0, "ENDSEC").entities();
    for (const char* name : {"L1", "L17", "L256", "L257", "L300"})
        many(0, "POINT")(8, name)(10, "1")(20, "1");
    many.end();
    ASSERT_TRUE(read(many));
    std::vector<std::pair<int, int>> at;
    for (const Rdata& d : of(DrTen))
        at.emplace_back(d.glp, d.lay);
    EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {15, 15}, {15, 15}, {15, 15}}));
}

// Entities are taken after the tables, each up to its closing "0" (a block
// definition's only where it is inserted); values that are no number read
// as 0, one whose digits a decimal comma parts as the decimal it writes; a
// figure with a value that is no finite number (infinite, "not a number",
// beyond a double) is dropped.
TEST_F(DxfRead, EntitiesAndNumbers)
{
    Pairs p;
    // No extents: the figures' box places the drawing.
    p(0, "SECTION")(2, "HEADER")(9, "$ACADVER")(1, "AC1009")(0, "ENDSEC");
    p.layers({{"0", "7", "CONTINUOUS"}});
    p(0, "SECTION")(2, "BLOCKS")(0, "BLOCK")(8, "0")(2, "B")(0, "LINE")(8, "0")(10, "1")(20, "1")(
        11, "2")(21, "2")(0, "ENDBLK")(0, "ENDSEC");
    p.entities();
    p(0, "LINE")(8, "0")(10, "x")(20, "1,5")(11, "")(21, "-3.5E+1");
    p(0, "LINE")(8, "0")(10, "1e999")(20, "1")(11, "2")(21, "2");
    p(0, "LINE")(8, "0")(10, "1")(20, "nan")(11, "2")(21, "2");
    p(0, "CIRCLE")(8, "0")(10, "1")(20, "1")(40, "-inf");
    p(0, "ARC")(8, "0")(10, "1")(20, "1")(40, "1")(50, "NAN")(51, "90");
    p(0, "TEXT")(8, "0")(10, "INF")(20, "1")(40, "2")(1, "far");
    p(0, "TEXT")(8, "0")(10, "1")(20, "1")(40, "inf")(1, "huge");
    p(0, "POINT")(8, "0")(10, "+4")(20, " 5 ");
    p(0, "POINT")(8, "0")(10, "1e-999")(20, "1e308");
    p(0, "LINE")(8, "0")(10, "9")(20, "9")(11, "9")(21, "19");
    p.end();
    ASSERT_TRUE(read(p));
    // The point at 1e308 is in the box: the largest scale.
    const double k = reader->k;
    EXPECT_EQ(k, 999999);
    EXPECT_EQ(reader->minY, -35);
    const std::vector<Rdata> l = of(DrSen);
    ASSERT_EQ(l.size(), 2u) << "the block is inserted nowhere";
    EXPECT_EQ(l[0].x1, 0);
    EXPECT_EQ(l[0].y1, (1.5 + 35) / k);
    EXPECT_EQ(l[0].x2, 0);
    EXPECT_EQ(l[0].y2, 0);
    EXPECT_EQ(l[1].y2, (19 + 35) / k);
    EXPECT_EQ(count(Dren), 0);
    EXPECT_EQ(count(DrMozi), 0);
    ASSERT_EQ(count(DrTen), 2);
    EXPECT_EQ(of(DrTen)[0].tx1, 4 / k);
    EXPECT_EQ(of(DrTen)[0].ty1, (5 + 35) / k);
    EXPECT_EQ(of(DrTen)[1].tx1, 0) << "too small for a double";
    EXPECT_EQ(of(DrTen)[1].ty1, (1e308 + 35) / k);
    EXPECT_EQ(cad->FMyMoziRetu[1].mozi_ari, 0) << "a dropped text claims no style";
}

// A number a program of a locale of decimal commas wrote reads as the
// decimal it writes, its sign, exponent and all; a value of two commas, or
// of a point and a comma, is no number.
TEST(DxfNumbersRead, ADecimalCommaIsTheDecimalPointOfItsLocale)
{
    const struct {
        const char* value;
        dxf::Numeric read;
        double number;
    } cases[] = {
        {"2,5", dxf::Numeric::Finite, 2.5},      {"-10,25", dxf::Numeric::Finite, -10.25},
        {"+0,5", dxf::Numeric::Finite, 0.5},     {"1,5E+3", dxf::Numeric::Finite, 1500},
        {"12,", dxf::Numeric::Finite, 12},       {"0,30000000000000004", dxf::Numeric::Finite, 0.30000000000000004},
        {"1,2,3", dxf::Numeric::None, 0},        {"1.234,5", dxf::Numeric::None, 0},
        {",5", dxf::Numeric::None, 0},           {"2,5x", dxf::Numeric::None, 0},
        {"1,5e999", dxf::Numeric::NotFinite, 0},
    };
    for (const auto& c : cases) {
        double d = 0;
        EXPECT_EQ(dxf::ReadNumber(c.value, d), c.read) << c.value;
        if (c.read == dxf::Numeric::Finite) {
            EXPECT_EQ(d, c.number) << c.value;
        }
    }
}

// Entities that name no layer lie on layer "0". In a file of entities
// alone, as the smallest writers write it, no table lists that layer: it
// is on, in colour 7 (pen 2) and continuous, as the format has a layer no
// table lists; none is lost, with or without a colour of its own.
TEST_F(DxfRead, FiguresThatNameNoLayerLieOnLayerZero)
{
    Pairs p;
    p.entities();
    p(0, "LINE")(10, "0")(20, "0")(11, "100")(21, "0");
    p(0, "CIRCLE")(10, "50")(20, "50")(40, "10");
    p(0, "ARC")(10, "50")(20, "50")(40, "20")(50, "0")(51, "90");
    p(0, "POINT")(10, "10")(20, "10");
    p(0, "TEXT")(10, "0")(20, "20")(40, "2.5")(1, "no layer");
    p(0, "LINE")(62, "3")(10, "0")(20, "100")(11, "100")(21, "100");
    p.end();
    ASSERT_TRUE(read(p));
    const std::vector<Rdata> lines = of(DrSen), curves = of(Dren), points = of(DrTen);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(curves.size(), 2u);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(count(DrMozi), 1);
    for (const Rdata& d : {lines[0], curves[0], curves[1], points[0]}) {
        EXPECT_EQ(d.col, 2);
        EXPECT_EQ(d.glp, 0);
        EXPECT_EQ(d.lay, 0);
    }
    for (const Rdata& d : {lines[0], curves[0], curves[1]})
        EXPECT_EQ(d.typ, 1);
    EXPECT_EQ(lines[1].col, dxf::Dxf_PenNo(3));
    EXPECT_TRUE(reader->notRead.empty());

    // With a table naming layer "0", its colour; a line after one that names
    // its layer lies on that one, as each kind keeps its last layer.
    Pairs t;
    t.layers({{"0", "3", ""}, {"A", "5", ""}});
    t.entities();
    t(0, "CIRCLE")(10, "50")(20, "50")(40, "10");
    t(0, "LINE")(8, "A")(10, "0")(20, "0")(11, "100")(21, "0");
    t(0, "LINE")(10, "0")(20, "10")(11, "100")(21, "10");
    t.end();
    ASSERT_TRUE(read(t));
    ASSERT_EQ(of(Dren).size(), 1u);
    EXPECT_EQ(of(Dren)[0].col, dxf::Dxf_PenNo(3));
    EXPECT_EQ(of(Dren)[0].lay, 0);
    ASSERT_EQ(of(DrSen).size(), 2u);
    for (const Rdata& d : of(DrSen)) {
        EXPECT_EQ(d.col, dxf::Dxf_PenNo(5));
        EXPECT_EQ(d.lay, 1);
    }
}

// Files that are no sequence of pairs are refused; the drawing stays.
TEST_F(DxfRead, RefusedFilesKeepTheDrawing)
{
    line(1, 1, 2, 2);
    const Tdrawinp* kept = cad->MyDraw1.get();
    const QString kNotDxf = QStringLiteral("このファイルは,DXFﾃﾞ-ﾀ-ファイルではありません！");
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a code that is no integer", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\nLINE\r\n 8\r\n"},
        {"a code without its value", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\n"},
        {"a code with a fraction", "  0\r\nSECTION\r\n2.5\r\nENTITIES\r\n"},
        {"an empty file", ""},
        {"blank lines only", "\r\n \r\n\r\n"},
        {"a text file", "hello\nworld\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        EXPECT_FALSE(read(c.bytes));
        EXPECT_EQ(messages(), QStringList{kNotDxf});
        EXPECT_EQ(cad->MyDraw1.get(), kept);
        EXPECT_EQ(store().Fdata.Count(), 1);
    }
    boxes.clear();
    TDXFin1 in(cad->FMyMoziRetu);
    EXPECT_FALSE(in.Datain(at("none.dxf"), *cad, 2));
    EXPECT_TRUE(messages().isEmpty()) << "a missing file";
    // Blank lines after the last pair are no pair.
    EXPECT_TRUE(read(QByteArray("  0\r\nEOF\r\n\r\n\r\n")));
}

// Release 2007 and later is UTF-8; older files (and newer ones that are no
// UTF-8) are in the code page the header names, 932 when it names none or
// one this system cannot read; a byte-order mark decides first.
TEST_F(DxfRead, Encodings)
{
    const QString jp = QStringLiteral("平面図 Ａ－１");
    const auto file = [&](const char* release, const QByteArray& value, const char* codePage = nullptr) {
        QByteArray b = "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\n";
        b += release;
        if (codePage != nullptr)
            b += QByteArray("\r\n  9\r\n$DWGCODEPAGE\r\n  3\r\n") + codePage;
        b += "\r\n  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nTEXT\r\n 40\r\n2\r\n  1\r\n";
        b += value;
        b += "\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
        return b;
    };
    const QByteArray utf8 = jp.toUtf8(), cp932 = platform::ToCp932(jp);
    const QString western = QStringLiteral("ÄÖÜ äöü ß");
    const QByteArray cp1252 = western.toLatin1();
    const struct {
        const char* what;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"AC1021 UTF-8", file("AC1021", utf8), jp},
        {"AC1032 UTF-8", file("AC1032", utf8), jp},
        {"AC1021 that is no UTF-8", file("AC1021", cp932), jp},
        {"AC1018 code page 932", file("AC1018", cp932), jp},
        {"AC1018 whatever its bytes", file("AC1018", utf8), platform::FromCp932(utf8)},
        {"a byte-order mark", QByteArray("\xEF\xBB\xBF") + file("AC1009", utf8), jp},
        {"UTF-16 with its mark",
         QByteArray("\xFF\xFE") + QByteArray(QStringEncoder(QStringEncoder::Utf16LE)(QString::fromUtf8(file("AC1009", utf8)))),
         jp},
        {"ANSI_932", file("AC1009", cp932, "ANSI_932"), jp},
        {"ANSI_1252", file("AC1009", cp1252, "ANSI_1252"), western},
        {"ansi_1252 in small letters", file("AC1015", cp1252, "ansi_1252"), western},
        {"DOS850", file("AC1009", QByteArray("\x8E\x99\x9A"), "DOS850"), QStringLiteral("ÄÖÜ")},
        {"ISO8859-1", file("AC1009", cp1252, "ISO8859-1"), western},
        {"a name of no code page", file("AC1009", cp932, "ANSI_KLINGON"), jp},
        {"a code page this system has not", file("AC1009", cp932, "ANSI_99999"), jp},
        {"a code page that changes ASCII", file("AC1009", cp932, "ANSI_1200"), jp},
        {"AC1021 that is no UTF-8, ANSI_1252", file("AC1021", cp1252, "ANSI_1252"), western},
        {"AC1021 UTF-8, ANSI_1252", file("AC1021", western.toUtf8(), "ANSI_1252"), western},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(read(c.bytes));
        EXPECT_EQ(textStrings(), QStringList{c.text});
    }

    // The same letters from another writer's file of release 12.
    reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
    ASSERT_TRUE(reader->Datain(test_support::TestData(QStringLiteral("dxf/ezdxf_r12_cp1252.dxf")), *cad, 2));
    EXPECT_EQ(textStrings(), QStringList{QStringLiteral("ÄÖÜ")});
    EXPECT_EQ(count(DrSen), 4);
}

// Characters a code page lacks, as writers escape them: "\U+XXXX" and
// "\M+nXXXX" in texts and layer names; what only looks like one stays.
TEST_F(DxfRead, EscapedCharacters)
{
    const struct {
        const char* what;
        QString value;
        QString text;
    } cases[] = {
        {"\\U+ in small letters", QStringLiteral("\\U+65e5\\U+672c"), QStringLiteral("日本")},
        {"\\U+ in capitals, among letters", QStringLiteral("A\\U+00C4B"), QStringLiteral("AÄB")},
        {"a surrogate pair", QStringLiteral("\\U+D840\\U+DC0B"), QStringLiteral("\U0002000B")},
        {"\\M+1, a code page 932 character", QStringLiteral("\\M+193FA\\M+1967B"), QStringLiteral("日本")},
        {"\\M+1 of one byte", QStringLiteral("\\M+100B1"), QStringLiteral("ｱ")},
        {"too few digits", QStringLiteral("\\U+65e"), QStringLiteral("\\U+65e")},
        {"no hex digits", QStringLiteral("\\U+GHIJ"), QStringLiteral("\\U+GHIJ")},
        {"a control character", QStringLiteral("a\\U+0000b"), QStringLiteral("a\\U+0000b")},
        {"\\M+ of no code page", QStringLiteral("\\M+993FA"), QStringLiteral("\\M+993FA")},
        {"a path", QStringLiteral("C:\\Users\\plan"), QStringLiteral("C:\\Users\\plan")},
        {"at the end", QStringLiteral("end\\"), QStringLiteral("end\\")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pairs p;
        p.header(0, 594).entities()(0, "TEXT")(40, "2")(1, c.value).end();
        ASSERT_TRUE(read(p));
        EXPECT_EQ(textStrings(), QStringList{c.text});
    }

    Pairs named;
    named.header(0, 594).layers({{"A", "1", ""}, {"\\U+5BF8\\U+6CD5", "3", ""}}).entities();
    named(0, "LINE")(8, "\\U+5BF8\\U+6CD5")(10, "0")(20, "0")(11, "1")(21, "1").end();
    ASSERT_TRUE(read(named));
    EXPECT_EQ(reader->layers[2].GasoMei, QStringLiteral("寸法"));
    ASSERT_EQ(count(DrSen), 1);
    EXPECT_EQ(of(DrSen)[0].lay, 1);
    EXPECT_EQ(of(DrSen)[0].col, 3);
}

// The codes of TEXT and MTEXT values come as the plain text they stand
// for; each paragraph of an MTEXT is a text of its own below the one
// before.
TEST_F(DxfRead, TextCodes)
{
    const struct {
        const char* what;
        const char* kind;
        QString value;
        QStringList texts;
    } cases[] = {
        {"degrees, diameter, plus-minus", "TEXT", "45%%d %%C10 %%p0.5", {QStringLiteral("45° ⌀10 ±0.5")}},
        {"underline and overline toggles", "TEXT", "%%uunder%%u %%Oover%%o", {"under over"}},
        {"a percent sign", "TEXT", "100%%% 5%", {"100% 5%"}},
        {"no code", "TEXT", "%%x %%", {"%%x %%"}},
        {"a TEXT keeps its backslashes and braces", "TEXT", "{\\P}", {"{\\P}"}},
        {"font and group", "MTEXT", "{\\fTimes New Roman|b0|i0;Plan}", {"Plan"}},
        {"paragraphs", "MTEXT", "one\\Ptwo\\P\\Pfour", {"one", "two", "four"}},
        {"height, width, colour, tracking, obliquing", "MTEXT", "\\H1.4x;a\\W0.8;b\\C1;c\\T1.1;d\\Q15;e\\c255;f",
         {"abcdef"}},
        {"underline, overline, strike-through", "MTEXT", "\\Lu\\l\\Oo\\o\\Kk\\k", {"uok"}},
        {"escaped backslash and braces", "MTEXT", "\\\\ \\{x\\}", {"\\ {x}"}},
        {"non-breaking space", "MTEXT", "a\\~b", {"a b"}},
        {"alignment and paragraph codes", "MTEXT", "\\A1;\\pxi-3,l3;list", {"list"}},
        {"stacked", "MTEXT", "1\\S1/2;\\S+0.1^-0.2;", {"11/2+0.1/-0.2"}},
        {"escapes and percent codes", "MTEXT", "\\U+65E5%%d", {"日°"}},
        {"a code without its ';'", "MTEXT", "a\\fArial", {"a"}},
        {"no code", "MTEXT", "a\\z", {"a\\z"}},
        {"blank paragraphs", "MTEXT", " \\P{}\\Pb ", {"b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pairs p;
        p.header(0, 594).entities()(0, c.kind)(10, "10")(20, "50")(40, "3")(1, c.value).end();
        ASSERT_TRUE(read(p));
        EXPECT_EQ(textStrings(), c.texts);
    }

    // Paragraphs at the line spacing of the height, below along the
    // direction, attached by their top left (the first line's base one
    // height below its point); a code may span the chunks.
    Pairs p;
    p.header(0, 594).entities()(0, "MTEXT")(10, "10")(20, "50")(40, "3")(11, "0")(21, "1")(3, "{\\fAr")(
         1, "ial;a}\\Pb\\P\\Pd").end();
    ASSERT_TRUE(read(p));
    EXPECT_EQ(textStrings(), (QStringList{"a", "b", "d"}));
    const std::vector<Rdata> t = of(DrMozi);
    EXPECT_DOUBLE_EQ(t[0].kakudo, 90);
    EXPECT_NEAR(t[0].mx1, 13, 1e-12);
    EXPECT_NEAR(t[0].my1, 50, 1e-12);
    EXPECT_NEAR(t[1].mx1, 18, 1e-12) << "one line spacing, 5/3 of 3 mm, to the right of a text turned up";
    EXPECT_NEAR(t[1].my1, 50, 1e-12);
    EXPECT_NEAR(t[2].mx1, 28, 1e-12) << "an empty paragraph takes its line";
    EXPECT_EQ(t[0].no, t[2].no);
}

// Files another program wrote (Debian's python3-ezdxf, once; see
// tests/data/dxf/make_fixtures.py).
TEST_F(DxfRead, FilesOfAnIndependentWriter)
{
    const QString data = test_support::TestData(QStringLiteral("dxf/"));
    {
        SCOPED_TRACE("R12: polylines, a layer TEXT, a text with a blank, a block");
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        ASSERT_TRUE(reader->Datain(data + "ezdxf_r12_polyline.dxf", *cad, 2));
        EXPECT_EQ(reader->k, 1);
        // Entries: the table's own, "0", "Defpoints", WALL, TEXT, "A B".
        const std::vector<Rdata> l = of(DrSen);
        ASSERT_EQ(l.size(), 4u + 2u + 1u);
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(l[i].lay, 2) << "WALL";
            EXPECT_EQ(l[i].col, 5);
            EXPECT_EQ(l[i].typ, 1);
        }
        EXPECT_EQ(l[3].x1, 10);
        EXPECT_EQ(l[3].y1, 60);
        EXPECT_EQ(l[3].x2, 10) << "the closed one back to its first vertex";
        EXPECT_EQ(l[3].y2, 10);
        EXPECT_EQ(l[5].x2, 250);
        EXPECT_EQ(l[6].lay, 3) << "TEXT";
        EXPECT_EQ(l[6].col, 3);
        EXPECT_EQ(l[6].typ, 2);
        EXPECT_EQ(l[6].x2, 100);
        const std::vector<Rdata> c = of(Dren);
        ASSERT_EQ(c.size(), 1u) << "the block's circle";
        EXPECT_EQ(c[0].r, 4);
        EXPECT_EQ(c[0].ex1, 300) << "where it is inserted";
        EXPECT_EQ(c[0].ey1, 100);
        EXPECT_EQ(textStrings(), QStringList{"A B"});
        EXPECT_EQ(of(DrMozi)[0].lay, 4);
    }
    {
        SCOPED_TRACE("R2000: a long light-weight polyline, a closed one, MTEXT");
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        ASSERT_TRUE(reader->Datain(data + "ezdxf_r2000_lwpolyline.dxf", *cad, 2));
        EXPECT_EQ(reader->k, 100);
        const std::vector<Rdata> l = of(DrSen);
        ASSERT_EQ(l.size(), 99u + 3u);
        EXPECT_EQ(l[98].x2, 99);
        EXPECT_EQ(l[98].y2, 15);
        EXPECT_EQ(l[0].col, 4);
        EXPECT_EQ(l[0].typ, 2);
        EXPECT_EQ(l[99].col, 5) << "its own colour";
        EXPECT_EQ(l[101].x1, 20);
        EXPECT_EQ(l[101].y2, 0);
        EXPECT_EQ(textStrings(), QStringList{"Plan of the first floor"});
        const Rdata t = of(DrMozi)[0];
        EXPECT_EQ(t.mx1, 5);
        EXPECT_EQ(cad->FMyMoziRetu[t.no].takasa, 25);
    }
    {
        SCOPED_TRACE("R2007: UTF-8 texts, a circle and an arc, unset extents: the box from (50, 40)");
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        ASSERT_TRUE(reader->Datain(data + "ezdxf_r2007_utf8.dxf", *cad, 3));
        EXPECT_TRUE(reader->utf8);
        EXPECT_EQ(reader->k, 1);
        EXPECT_EQ(textStrings(), QStringList{QStringLiteral("平面図 Ａ－１")});
        const Rdata t = of(DrMozi)[0];
        EXPECT_EQ(t.mx1, 0);
        EXPECT_EQ(t.my1, 0);
        EXPECT_EQ(t.kakudo, 30);
        const std::vector<Rdata> c = of(Dren);
        ASSERT_EQ(c.size(), 2u);
        EXPECT_EQ(c[0].ex1, 50);
        EXPECT_EQ(c[1].kaisikaku, 350);
        EXPECT_EQ(c[1].syurokaku, 20);
        EXPECT_EQ(reader->layers.back().GasoMei, QStringLiteral("寸法"));
        EXPECT_EQ(c[0].col, 1) << "colour 4";
    }
}

// Texts of another writer's file in its default code page: sizes without a
// width factor, an MTEXT in a box, MTEXT and "%%" codes, and Japanese that
// the code page cannot hold.
TEST_F(DxfRead, TextsOfAnIndependentWriter)
{
    reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
    ASSERT_TRUE(reader->Datain(test_support::TestData(QStringLiteral("dxf/ezdxf_r2000_texts.dxf")), *cad, 2));
    EXPECT_FALSE(reader->utf8);
    EXPECT_EQ(reader->k, 1);
    EXPECT_EQ(textStrings(), (QStringList{"Small", "Large", "Boxed", "First line", "Second line end",
                                          "50 {x}", QStringLiteral("45° ⌀10 ±0.5 under"),
                                          QStringLiteral("日本語の図面")}));
    const std::vector<Rdata> t = of(DrMozi);
    const auto size = [&](const Rdata& d) {
        const Rmoziretu2& st = cad->FMyMoziRetu[d.no];
        return std::pair<int, int>(st.Haba, st.takasa);
    };
    EXPECT_EQ(size(t[0]), std::pair(25, 25)) << "2.5 mm without group 41";
    EXPECT_EQ(size(t[1]), std::pair(50, 50)) << "5 mm without group 41";
    EXPECT_EQ(size(t[2]), std::pair(35, 35)) << "3.5 mm in a 50 mm box";
    EXPECT_EQ(size(t[3]), std::pair(25, 25));
    EXPECT_EQ(size(t[4]), std::pair(35, 35)) << "2.5 times 1.4 from its height code to the text's end";
    EXPECT_EQ(size(t[5]), std::pair(35, 35));
    // The writer leaves the extents unset: the box of the texts from (10, 10);
    // the MTEXT attached by its top left, one height above its first base,
    // each line 5/3 of its own height below the one before it.
    EXPECT_NEAR(t[3].my1, 47.5, 1e-9);
    EXPECT_NEAR(t[4].my1, 47.5 - 3.5 * 5 / 3, 1e-9);
    EXPECT_NEAR(t[5].my1, 47.5 - 2 * 3.5 * 5 / 3, 1e-9);
    EXPECT_NEAR(t[5].mx1, 0, 1e-9);
    EXPECT_EQ(t[0].no, t[3].no);
    EXPECT_TRUE(messages().isEmpty());
}

// Each text saved as DXF and opened again shows in the colour it was drawn
// in, in its pen, at its size: the colour number of its style's pen goes
// with it, and texts of one size in two colours come back in two styles.
TEST_F(DxfRead, TextsComeBackInTheirColours)
{
    ProgramPens(*cad);
    constexpr TColor kCyan = 16776960, kWhite = 16777215, kGreen = 65280, kDarkGreen = 32768,
                     kBlue = 16711680, kOther = 0x123456;
    const struct {
        const char* what;
        uint8_t style;
        TColor colour;   // the style's
        uint16_t size;   // the style's width and height
        int16_t pitch;
        uint8_t col;     // the text's pen field
        bool vertical;
        const char* written; // group 62
        uint8_t pen;     // the pen it comes back in
        TColor shown;    // and the colour it shows in
    } cases[] = {
        {"style 5, green, made here", 5, kGreen, 35, 5, 5, false, "3", 3, kGreen},
        {"style 1, cyan, made here", 1, kCyan, 20, 1, 1, false, "4", 1, kCyan},
        {"style 2 as large as style 5, white", 2, kWhite, 35, 5, 2, false, "7", 2, kWhite},
        {"read in pen 7, its style of pen 7's colour", 4, kDarkGreen, 30, 2, 7, false, "6", 7, kDarkGreen},
        {"vertical, style 6, blue", 6, kBlue, 40, 0, 6, true, "5", 6, kBlue},
        {"a colour no pen has: pen 2's", 7, kOther, 25, 0, 7, false, "7", 2, kWhite},
    };
    for (const auto& c : cases) {
        Rmoziretu2& st = cad->FMyMoziRetu[c.style];
        st.col = c.colour;
        st.Haba = st.takasa = c.size;
        st.Pitch = c.pitch;
        Rdata& t = text(10, 20 + 10 * double(&c - cases), QString::fromLatin1(c.what), c.style, c.vertical ? 270 : 0,
                        c.vertical);
        t.col = c.col;
    }
    TDXF1 writer(cad->FPapa_No, cad->FWriteGrupe_No, cad->FGrupe_Scale, store(), cad->FMyMoziRetu);
    writer.Pen_color = cad->Pen_color;
    const QByteArray file = writer.Build(store().Fdata);
    // Group 62 of each TEXT.
    QStringList written;
    const QStringList lines = QString::fromLatin1(file).split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i + 3 < lines.size(); ++i)
        if (lines[i] == QStringLiteral("TEXT") && lines[i + 3] == QStringLiteral(" 62"))
            written << lines[i + 4].trimmed();

    cad = std::make_unique<TcadBox>(registry, services, &host);
    ProgramPens(*cad);
    ASSERT_TRUE(read(file));
    const std::vector<Rdata> back = of(DrMozi);
    ASSERT_EQ(back.size(), std::size(cases));
    ASSERT_EQ(written.size(), qsizetype(std::size(cases)));
    for (size_t i = 0; i < back.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.what);
        EXPECT_EQ(written[qsizetype(i)], c.written);
        EXPECT_EQ(back[i].col, c.pen);
        const Rmoziretu2& st = cad->FMyMoziRetu[back[i].no];
        EXPECT_EQ(st.col, c.shown);
        EXPECT_EQ(st.takasa, c.size);
        EXPECT_EQ(st.Haba, c.size + c.pitch) << "the width with its spacing";
        EXPECT_EQ(back[i].y_t != 0, c.vertical);
    }
    EXPECT_NE(back[0].no, back[2].no) << "one size in two colours: two styles";
}

// A peer's texts (python3-ezdxf, once; see tests/data/dxf/make_text_fixtures.py)
// in the colours a CAD shows them in: their own group 62, else their layer's;
// each in the pen a line of that colour gets, in that pen's colour. A text
// whose colour the file does not give keeps the style's.
TEST_F(DxfRead, TextColoursFromTheirGroupsAndLayers)
{
    ProgramPens(*cad);
    ASSERT_TRUE(fixture("ezdxf_r2000_text_colours.dxf"));
    EXPECT_EQ(textStrings(), (QStringList{"green", "walls", "notes", "yellow", "plain", "magenta"}));
    const std::vector<Rdata> t = of(DrMozi);
    const std::vector<Rdata> l = of(DrSen);
    ASSERT_EQ(l.size(), 2u);
    // The colours ezdxf resolves: 3, layer WALLS' 1, layer NOTES' 5, 2,
    // layer 0's 7, 6.
    const uint8_t pens[] = {3, 5, 6, 4, 2, 7};
    for (size_t i = 0; i < t.size(); ++i) {
        SCOPED_TRACE(textStrings()[qsizetype(i)].toStdString());
        EXPECT_EQ(t[i].col, pens[i]);
        EXPECT_EQ(cad->FMyMoziRetu[t[i].no].col, cad->Pen_color[pens[i]]);
        EXPECT_EQ(cad->FMyMoziRetu[t[i].no].takasa, 25);
    }
    EXPECT_EQ(t[1].col, l[0].col) << "as the line on its layer";
    EXPECT_EQ(t[2].col, l[1].col) << "as the line on its layer";
    EXPECT_EQ(t[1].lay, l[0].lay);
    for (size_t i = 1; i < t.size(); ++i)
        EXPECT_NE(t[i].no, t[i - 1].no) << "one size, another colour";

    // Written pair by pair: BYLAYER said outright; a layer the table lacks
    // is in colour 7; a layer without a colour gives none, and the text
    // carries its style's number as one made here does.
    const TRRmoziretu2 before = cad->FMyMoziRetu;
    Pairs p;
    p.header(0, 594).layers({{"RED", "1", ""}, {"BARE", "", ""}}).entities();
    p(0, "TEXT")(8, "RED")(62, "256")(10, "1")(20, "1")(40, "3")(1, "by layer");
    p(0, "TEXT")(8, "MISSING")(10, "1")(20, "9")(40, "3")(1, "no such layer");
    p(0, "TEXT")(8, "BARE")(10, "1")(20, "19")(40, "3")(1, "bare layer");
    p(0, "TEXT")(8, "RED")(62, "256")(10, "1")(20, "29")(40, "3")(1, "by layer again");
    p(0, "MTEXT")(8, "BARE")(62, "3")(10, "1")(20, "39")(40, "3")(1, "own colour");
    p.end();
    ASSERT_TRUE(read(p));
    const std::vector<Rdata> q = of(DrMozi);
    ASSERT_EQ(q.size(), 5u);
    EXPECT_EQ(q[0].col, 5) << "colour 1";
    EXPECT_EQ(cad->FMyMoziRetu[q[0].no].col, cad->Pen_color[5]);
    EXPECT_EQ(q[1].col, 2) << "colour 7";
    EXPECT_EQ(cad->FMyMoziRetu[q[1].no].col, cad->Pen_color[2]);
    EXPECT_EQ(q[2].col, q[2].no);
    EXPECT_EQ(cad->FMyMoziRetu[q[2].no].col, before[q[2].no].col) << "the canvas's colour of the style";
    EXPECT_EQ(q[3].no, q[0].no);
    EXPECT_EQ(q[4].col, 3);
    EXPECT_EQ(cad->FMyMoziRetu[q[4].no].col, cad->Pen_color[3]);
}

// A copy that stops inside its ENTITIES section is refused, naming the
// file, and the drawing stays; one whose ENTITIES section is closed opens
// without "EOF"; what follows "EOF" is no part of the file.
TEST_F(DxfRead, CutAndTrailedFiles)
{
    line(1, 1, 2, 2);
    const Tdrawinp* kept = cad->MyDraw1.get();
    const QString cut = test_support::TestData(QStringLiteral("dxf/ezdxf_r12_cut.dxf"));
    reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
    EXPECT_FALSE(reader->Datain(cut, *cad, 2));
    EXPECT_EQ(messages(), QStringList{cut + QStringLiteral(" は途中で切れているため、開けません。")});
    EXPECT_EQ(cad->MyDraw1.get(), kept);
    EXPECT_EQ(store().Fdata.Count(), 1);
    EXPECT_TRUE(reader->figures.empty());

    const struct {
        const char* what;
        QByteArray bytes;
    } refused[] = {
        {"inside an entity", Pairs().header(0, 594).entities()(0, "LINE")(10, "1")(20, "1").cp932()},
        {"after an entity", Pairs().header(0, 594).entities()(0, "POINT")(10, "1")(20, "1")(0, "POINT").cp932()},
        {"inside the header", QByteArray("  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        EXPECT_FALSE(read(c.bytes));
        EXPECT_EQ(messages(), QStringList{at("plan.dxf") + QStringLiteral(" は途中で切れているため、開けません。")});
        EXPECT_EQ(cad->MyDraw1.get(), kept);
        EXPECT_EQ(store().Fdata.Count(), 1);
    }

    boxes.clear();
    ASSERT_TRUE(read(Pairs().header(0, 594).entities()(0, "POINT")(62, "1")(10, "1")(20, "1")(0, "ENDSEC")))
        << "closed, without EOF";
    EXPECT_EQ(count(DrTen), 1);
    ASSERT_TRUE(read(Pairs().header(0, 594).entities()(0, "POINT")(62, "1")(10, "1")(20, "1")(0, "EOF")))
        << "EOF inside the section";
    EXPECT_EQ(count(DrTen), 1);
    ASSERT_TRUE(read(Pairs().header(0, 594).entities()(0, "POINT")(62, "1")(10, "1")(20, "1").end().cp932() +
                     "garbage\r\n  0\r\n"))
        << "bytes after EOF that are no pairs";
    EXPECT_EQ(count(DrTen), 1);
    EXPECT_TRUE(messages().isEmpty());
    {
        SCOPED_TRACE("EOF on the last line, without a line break, in bytes of exactly their length");
        QByteArray file = Pairs().header(0, 594).entities()(0, "POINT")(62, "1")(10, "1")(20, "1").end().cp932();
        file.chop(2);
        const std::unique_ptr<char[]> exact(new char[size_t(file.size())]);
        std::copy(file.begin(), file.end(), exact.get());
        TDXFin1 in(cad->FMyMoziRetu);
        ASSERT_TRUE(in.Parse(QByteArrayView(exact.get(), file.size()), 2));
        EXPECT_EQ(in.figures.size(), 1u);
    }

    reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
    ASSERT_TRUE(reader->Datain(test_support::TestData(QStringLiteral("dxf/ezdxf_r12_after_eof.dxf")), *cad, 2));
    EXPECT_EQ(count(DrSen), 4);
    EXPECT_EQ(textStrings(), QStringList{QStringLiteral("ÄÖÜ")});
}

// The kinds of entity that were not read are told in one message, a
// warning, once the drawing is open; block marks and viewports are no
// figures; an insertion or a dimension without a block to draw is not read.
// Ellipses, splines and hatches are read: a hatch's triangle as its one
// solid, one without boundary paths as nothing.
TEST_F(DxfRead, KindsNotRead)
{
    reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
    ASSERT_TRUE(reader->Datain(test_support::TestData(QStringLiteral("dxf/ezdxf_r2000_not_read.dxf")), *cad, 2));
    // The line, the lines of the two splines, the ellipse, the hatch's
    // triangle: nothing of this file is left out, and nothing is told.
    EXPECT_GT(count(DrSen), 2);
    EXPECT_EQ(count(Dren), 1);
    EXPECT_EQ(count(Drsankaku), 1);
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_TRUE(boxes.boxes().empty());

    boxes.clear();
    Pairs p;
    p.header(0, 594);
    p(0, "SECTION")(2, "BLOCKS")(0, "BLOCK")(2, "B")(0, "HATCH")(0, "ENDBLK")(0, "ENDSEC");
    p.entities()(0, "VIEWPORT")(0, "INSERT")(2, "B")(0, "DIMENSION")(0, "INSERT")(0, "LINE")(62, "1")(11, "1")(21, "1");
    p(0, "ENDSEC")(0, "SECTION")(2, "OBJECTS")(0, "DICTIONARY")(0, "LAYOUT")(0, "ENDSEC");
    ASSERT_TRUE(read(p.end()));
    EXPECT_EQ(count(DrSen), 1);
    EXPECT_EQ(reader->notRead, (std::map<QString, int64_t>{{"DIMENSION", 1}, {"INSERT", 1}}));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("読み込めなかった図形: DIMENSION 1, INSERT 1")});
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Warning);

    // However many kinds a damaged file names, the message stays short.
    boxes.clear();
    Pairs many;
    many.header(0, 594).entities();
    for (int i = 0; i < 25; ++i)
        many(0, QStringLiteral("KIND%1").arg(i, 2, 10, QLatin1Char('0')));
    many(0, QString(100, u'X'));
    ASSERT_TRUE(read(many.end()));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].endsWith(QStringLiteral("KIND19 1, ほか6種類"))) << messages()[0].toStdString();

    boxes.clear();
    ASSERT_TRUE(read(Pairs().header(0, 594).entities()(0, "LINE")(62, "1")(11, "1")(21, "1").end()));
    EXPECT_TRUE(messages().isEmpty()) << "nothing skipped, nothing told";
}

// Extents across the whole range of a double: the scale is the largest the
// scale box shows, and every figure lands at a finite place.
TEST_F(DxfRead, ExtentsAcrossTheRangeOfADouble)
{
    reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
    ASSERT_TRUE(reader->Datain(test_support::TestData(QStringLiteral("dxf/ezdxf_r12_huge_extents.dxf")), *cad, 2));
    EXPECT_EQ(reader->k, 999999);
    EXPECT_EQ(store().Fdata.Count(), 5);
    for (const Rdata& d : store().Fdata)
        EXPECT_TRUE(FiniteFigure(d)) << int(d.ztyp);
    const std::vector<Rdata> l = of(DrSen);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].x1, 0);
    EXPECT_DOUBLE_EQ(l[0].x2, 1e308 / 999999 * 2);
    EXPECT_DOUBLE_EQ(of(Dren)[0].r, 1e308 / 999999);
}

namespace {

struct Seg {
    double x1, y1, x2, y2;
};
struct Arc {
    double cx, cy, r, start, end;
};

void ExpectLine(const Rdata& d, Seg s)
{
    EXPECT_EQ(d.ztyp, DrSen);
    EXPECT_NEAR(d.x1, s.x1, 1e-9);
    EXPECT_NEAR(d.y1, s.y1, 1e-9);
    EXPECT_NEAR(d.x2, s.x2, 1e-9);
    EXPECT_NEAR(d.y2, s.y2, 1e-9);
}

void ExpectArc(const Rdata& d, Arc a)
{
    EXPECT_EQ(d.ztyp, Dren);
    EXPECT_NEAR(d.ex1, a.cx, 1e-9);
    EXPECT_NEAR(d.ey1, a.cy, 1e-9);
    EXPECT_NEAR(d.r, a.r, 1e-9);
    EXPECT_NEAR(d.kaisikaku, a.start, 1e-9);
    EXPECT_NEAR(d.syurokaku, a.end, 1e-9);
    EXPECT_EQ(d.henpei, 1);
    EXPECT_NEAR(d.katamuki, 0, 1e-9);
}

} // namespace

// A door block (a leaf, its swing and a label) defined at (1000, 1000) and
// inserted three times: turned 90 degrees, scaled by 2, mirrored. Each door
// is where it is inserted, nothing is at the definition's place, the label
// turns and grows with its door and stays upright when mirrored, over the
// place of the mirrored label (from its far end).
TEST_F(DxfRead, BlocksWhereTheyAreInserted)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_doors.dxf"));
    EXPECT_EQ(reader->k, 1);
    const struct {
        const char* what;
        Seg leaf;
        Arc swing;
        double x, y, angle; // the label
        int height;         // tenths
    } doors[] = {
        {"turned 90 degrees at (100, 100)", {100, 100, 100, 140}, {100, 100, 40, 90, 180}, 95, 105, 90, 50},
        {"scaled by 2 at (250, 100)", {250, 100, 330, 100}, {250, 100, 80, 0, 90}, 260, 110, 0, 100},
        {"mirrored at (450, 100): the swing keeps its quarter", {450, 100, 410, 100}, {450, 100, 40, 90, 180}, 440,
         105, 0, 50},
    };
    const auto& f = store().Fdata;
    ASSERT_EQ(f.Count(), 9);
    for (int i = 0; i < 3; ++i) {
        const auto& door = doors[i];
        SCOPED_TRACE(door.what);
        ExpectLine(f[3 * i], door.leaf);
        ExpectArc(f[3 * i + 1], door.swing);
        const Rdata& label = f[3 * i + 2];
        EXPECT_NEAR(label.mx1, door.x, 1e-9);
        EXPECT_NEAR(label.my1, door.y, 1e-9);
        EXPECT_EQ(label.kakudo, door.angle);
        EXPECT_EQ(cad->FMyMoziRetu[label.no].takasa, door.height);
    }
    EXPECT_EQ(textStrings(), (QStringList{"D1", "D1", "D1"}));
    EXPECT_TRUE(messages().isEmpty());
}

// A block inserted in a block, the outer one turned, then scaled unevenly
// (its circle becomes an ellipse twice as wide as high); a cell inserted as
// an array of 3 columns by 2 rows, straight and turned 90 degrees.
TEST_F(DxfRead, NestedBlocksAndArrays)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_nested.dxf"));
    EXPECT_EQ(reader->k, 1);
    const auto& f = store().Fdata;
    ASSERT_EQ(f.Count(), 1 + 2 + 1 + 2 + 2 * 6 * 4);
    ExpectLine(f[0], {100, 100, 100, 150});
    ExpectArc(f[1], {100, 150, 10, 0, 0});
    ExpectLine(f[2], {100, 150, 80, 150});
    ExpectLine(f[3], {300, 100, 400, 100});
    {
        SCOPED_TRACE("the circle of the unevenly scaled insertion");
        const Rdata& e = f[4];
        ASSERT_EQ(e.ztyp, Dren);
        EXPECT_NEAR(e.ex1, 400, 1e-9);
        EXPECT_NEAR(e.ey1, 100, 1e-9);
        EXPECT_EQ(e.kaisikaku, e.syurokaku) << "whole";
        // Its points at the parametric angles 0 and 90 are the ends of its
        // axes: 20 along x, 10 along y (whichever axis the record names first).
        double x0 = 0, y0 = 0, x90 = 0, y90 = 0;
        EllipsePoint(x0, y0, 0, e.katamuki, e.r, e.r * e.henpei, e.ex1, e.ey1);
        EllipsePoint(x90, y90, 90, e.katamuki, e.r, e.r * e.henpei, e.ex1, e.ey1);
        const double a = PointDistance(400, 100, x0, y0), b = PointDistance(400, 100, x90, y90);
        EXPECT_NEAR(std::max(a, b), 20, 1e-9);
        EXPECT_NEAR(std::min(a, b), 10, 1e-9);
        const bool firstLong = a > b;
        EXPECT_NEAR(std::fabs(firstLong ? y0 - 100 : y90 - 100), 0, 1e-9) << "the long axis along x";
    }
    ExpectLine(f[5], {400, 100, 400, 120});
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r) {
            SCOPED_TRACE(testing::Message() << "column " << c << ", row " << r);
            const int straight = 6 + (r * 3 + c) * 4, turned = straight + 24;
            ExpectLine(f[straight], {100. + 20 * c, 300. + 15 * r, 110. + 20 * c, 300. + 15 * r});
            // Columns along the turned x axis (up), rows along the turned y
            // axis (left).
            ExpectLine(f[turned], {400. - 15 * r, 300. + 20 * c, 400. - 15 * r, 310. + 20 * c});
        }
    EXPECT_TRUE(messages().isEmpty());
}

// The attribute values after an INSERT are texts where they stand, but not
// the invisible one; a constant attribute comes from its definition; the
// SEQEND after the values closes no polyline.
TEST_F(DxfRead, AttributeValues)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_attributes.dxf"));
    EXPECT_EQ(textStrings(), (QStringList{"const", "Office"}));
    const std::vector<Rdata> t = of(DrMozi);
    EXPECT_NEAR(t[0].mx1, 95, 1e-9);
    EXPECT_NEAR(t[0].my1, 112, 1e-9);
    EXPECT_EQ(cad->FMyMoziRetu[t[0].no].takasa, 30);
    EXPECT_NEAR(t[1].mx1, 95, 1e-9);
    EXPECT_NEAR(t[1].my1, 98, 1e-9);
    EXPECT_EQ(cad->FMyMoziRetu[t[1].no].takasa, 40);
    const std::vector<Rdata> l = of(DrSen);
    ASSERT_EQ(l.size(), 4u) << "the closed run and the line after the insertion";
    ExpectLine(l[2], {60, 40, 10, 10});
    ExpectLine(l[3], {200, 200, 250, 200});
    ASSERT_EQ(count(Dren), 1);
    EXPECT_EQ(of(Dren)[0].ex1, 100);
    EXPECT_TRUE(messages().isEmpty());

    // A closed run cut off by an insertion: the SEQEND after the values is
    // the insertion's.
    Pairs p;
    p.header(0, 594)(0, "SECTION")(2, "BLOCKS")(0, "BLOCK")(2, "B")(0, "ENDBLK")(0, "ENDSEC").entities();
    p(0, "POLYLINE")(8, "0")(66, "1")(70, "1");
    for (int i = 0; i < 3; ++i)
        p(0, "VERTEX")(8, "0")(10, double(i * 10))(20, double(i * i));
    p(0, "INSERT")(2, "B")(66, "1")(0, "ATTRIB")(10, "5")(20, "5")(40, "2")(1, "v")(0, "SEQEND");
    ASSERT_TRUE(read(p.end()));
    EXPECT_EQ(count(DrSen), 2);
    EXPECT_EQ(textStrings(), QStringList{"v"});
}

// A block that inserts itself, directly or through another, is drawn once
// at each level it is reached from outside; an expansion past ten million
// figures, by nesting or by an array, is refused and the drawing stays.
TEST_F(DxfRead, BlocksThatInsertThemselves)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_self_insert.dxf"));
    const std::vector<Rdata> l = of(DrSen);
    ASSERT_EQ(l.size(), 3u);
    ExpectLine(l[0], {100, 100, 110, 100});
    ExpectLine(l[1], {200, 100, 200, 110});
    ExpectLine(l[2], {200, 120, 205, 120});

    const int before = store().Fdata.Count();
    const Tdrawinp* kept = cad->MyDraw1.get();
    const QString refused = at("plan.dxf") + QStringLiteral(" を開けません。\n") +
                            QStringLiteral("ブロックを展開すると図形が 10000000 個を超えます。");
    Pairs doubling;
    doubling.header(0, 594)(0, "SECTION")(2, "BLOCKS")(0, "BLOCK")(2, "L0")(0, "LINE")(11, "1")(21, "1")(0, "ENDBLK");
    for (int i = 1; i <= 24; ++i) {
        doubling(0, "BLOCK")(2, QStringLiteral("L%1").arg(i));
        for (int j = 0; j < 2; ++j)
            doubling(0, "INSERT")(2, QStringLiteral("L%1").arg(i - 1))(10, double(j));
        doubling(0, "ENDBLK");
    }
    doubling(0, "ENDSEC").entities()(0, "INSERT")(2, "L24");
    Pairs array;
    array.header(0, 594)(0, "SECTION")(2, "BLOCKS")(0, "BLOCK")(2, "B")(0, "LINE")(11, "1")(21, "1")(0, "ENDBLK")(
        0, "ENDSEC");
    array.entities()(0, "INSERT")(2, "B")(70, "5000")(71, "5000")(44, "1")(45, "1");
    for (Pairs* p : {&doubling, &array}) {
        boxes.clear();
        EXPECT_FALSE(read(p->end()));
        EXPECT_EQ(messages(), QStringList{refused});
        EXPECT_EQ(cad->MyDraw1.get(), kept);
        EXPECT_EQ(store().Fdata.Count(), before);
    }
}

// A file of `n` blocks of a line each, from (0, 0) to (1, 1), each inserted
// once at the origin; or the same blocks with, in place of each insertion,
// the line it draws, in as many bytes.
QByteArray ManyBlocksEachInsertedOnce(int n, bool inserted)
{
    DxfPairs block, at, line;
    block(10, "0")(20, "0")(0, "LINE")(8, "0")(10, "0")(20, "0")(11, "1")(21, "1")(0, "ENDBLK");
    at(10, "0")(20, "0");
    line(0, "LINE")(8, "0")(10, "0")(20, "0")(11, "1")(21, "1");
    QByteArray blocks = "0\r\nSECTION\r\n2\r\nBLOCKS\r\n";
    QByteArray entities = "0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nENTITIES\r\n";
    for (int i = 0; i < n; ++i) {
        const QByteArray name = "B" + QByteArray::number(i).rightJustified(6, '0') + "\r\n";
        blocks += "0\r\nBLOCK\r\n2\r\n" + name + block.bytes;
        entities += inserted ? "0\r\nINSERT\r\n8\r\n0\r\n2\r\n" + name + at.bytes : line.bytes;
    }
    return blocks + entities + "0\r\nENDSEC\r\n0\r\nEOF\r\n";
}

// A file of 2 x 10^5 blocks, each inserted once (as a drawing of as many
// dimensions is, each drawn by a block of its own), opens in about the time
// of the same blocks beside the lines their insertions draw: each insertion
// is drawn in the time its block's figures take, never in the time of all
// the file's definitions.
TEST_F(DxfRead, AFileOfManyBlocksEachInsertedOnceOpensInTheTimeOfItsBytes)
{
    constexpr int kBlocks = 200000;
    constexpr double kBound = 4;
    const QByteArray lines = ManyBlocksEachInsertedOnce(kBlocks, false);
    const QByteArray inserted = ManyBlocksEachInsertedOnce(kBlocks, true);
    ASSERT_EQ(lines.size(), inserted.size());
    const auto open = [&](const QByteArray& bytes) {
        const double ms = TimedOpen(reader, *cad, bytes);
        EXPECT_EQ(count(DrSen), kBlocks);
        ExpectLine(store().Fdata[0], {0, 0, 1, 1});
        ExpectLine(store().Fdata[kBlocks - 1], {0, 0, 1, 1});
        return ms;
    };
    const OpenTimes t = LeastTimesInTurn([&] { return open(lines); }, [&] { return open(inserted); }, kBound);
    EXPECT_LE(t.second, kBound * t.first) << "inserted " << t.second << " ms, the lines " << t.first << " ms";
}

// A linear dimension is drawn by its block at the origin: its lines and its
// measure.
TEST_F(DxfRead, DimensionsAsTheirBlocks)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_dimension.dxf"));
    EXPECT_EQ(reader->k, 1);
    EXPECT_EQ(textStrings(), QStringList{"100"});
    const Rdata t = of(DrMozi)[0];
    // Attached by its bottom centre: centred over the dimension line.
    EXPECT_NEAR((t.mx1 + t.mx2) / 2, 150, 0.01) << "over the middle of the dimension line";
    EXPECT_GT(t.my1, 120);
    const std::vector<Rdata> l = of(DrSen);
    const auto has = [&](Seg s) {
        return std::any_of(l.begin(), l.end(), [&](const Rdata& d) {
            return (std::fabs(d.x1 - s.x1) < 1e-9 && std::fabs(d.y1 - s.y1) < 1e-9 && std::fabs(d.x2 - s.x2) < 1e-9 &&
                    std::fabs(d.y2 - s.y2) < 1e-9);
        });
    };
    EXPECT_TRUE(has({100, 120, 200, 120})) << "the dimension line";
    int extension = 0;
    for (const Rdata& d : l)
        extension += d.x1 == d.x2 && (d.x1 == 100 || d.x1 == 200) && std::max(d.y1, d.y2) > 120;
    EXPECT_EQ(extension, 2) << "the extension lines";
    EXPECT_EQ(reader->notRead.count("DIMENSION"), 0u);
    EXPECT_EQ(reader->notRead.count("INSERT"), 0u) << "the arrows are blocks too";
}

// The two vertices of the bulged segments below.
constexpr double ax = 123.456, ay = 78.9, bx = 301.7, by = 93.25;

// Polyline segments with a bulge are arcs whose ends are the vertices: a
// half circle for bulge 1, the closing segment with the last vertex's bulge,
// old-style runs alike; a bulge of 0 stays a line.
TEST_F(DxfRead, BulgesAsArcs)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_bulges.dxf"));
    const auto& f = store().Fdata;
    ASSERT_EQ(f.Count(), 1 + 4 + 2 + 2);
    ExpectArc(f[0], {150, 200, 50, 180, 0});
    ExpectLine(f[1], {300, 200, 400, 200});
    ExpectArc(f[2], {381.25, 225, 31.25, VectorAngleDeg(381.25, 225, 400, 200), VectorAngleDeg(381.25, 225, 400, 250)});
    ExpectLine(f[3], {400, 250, 300, 250});
    ExpectArc(f[4], {300, 225, 25, 270, 90}); // clockwise from (300, 250) to (300, 200)
    ExpectLine(f[5], {100, 300, 200, 300});
    ExpectArc(f[6], {200, 325, 25, 270, 90});
    ExpectArc(f[7], {350, 300, 50, 180, 0});
    ExpectArc(f[8], {350, 300, 50, 0, 180}); // the closing segment

    // The stored ends are the vertices within the kernel's tolerance, from
    // nearly straight to nearly whole; a bulge too flat for that is a line.
    const struct {
        double bulge;
        bool arc;
    } bulges[] = {{1e-12, false}, {1e-4, true}, {0.3, true}, {-0.7, true}, {1, true}, {-3, true}, {1e6, true}};
    Pairs p;
    p.header(0, 594).entities();
    for (const auto& b : bulges)
        p(0, "LWPOLYLINE")(8, "0")(10, ax)(20, ay)(42, b.bulge)(10, bx)(20, by);
    ASSERT_TRUE(read(p.end()));
    ASSERT_EQ(store().Fdata.Count(), int(std::size(bulges)));
    const double tolerance = kOnSegmentTolerance * PointDistance(ax, ay, bx, by);
    for (size_t i = 0; i < std::size(bulges); ++i) {
        SCOPED_TRACE(bulges[i].bulge);
        // Where the vertices land: the box of the arcs has moved them.
        const double k = reader->k;
        const double ax = (::dxf_reader_test::ax - reader->minX) / k, ay = (::dxf_reader_test::ay - reader->minY) / k;
        const double bx = (::dxf_reader_test::bx - reader->minX) / k, by = (::dxf_reader_test::by - reader->minY) / k;
        const Rdata& d = store().Fdata[int(i)];
        ASSERT_EQ(d.ztyp, bulges[i].arc ? Dren : DrSen);
        if (!bulges[i].arc)
            continue;
        const TpointDblDbl e = ArcEndPoints(d.ex1, d.ey1, d.r, d.kaisikaku, d.syurokaku, d.katamuki, d.henpei);
        const bool ccw = bulges[i].bulge > 0;
        EXPECT_LE(PointDistance(ccw ? e.x1 : e.x2, ccw ? e.y1 : e.y2, ax, ay), tolerance);
        EXPECT_LE(PointDistance(ccw ? e.x2 : e.x1, ccw ? e.y2 : e.y1, bx, by), tolerance);
        // The included angle is four times the arc tangent of the bulge.
        const double sweep = AngleNormalize(d.syurokaku - d.kaisikaku);
        EXPECT_NEAR(sweep, 4 * std::atan(std::fabs(bulges[i].bulge)) * kRadToDeg, 1e-6);
    }
}

// Plans whose extents are unset, collapsed onto a point or plainly stale (the
// paper's, which the plan of 12 m by 8 m lies far beyond) open on the paper
// at the smallest whole scale that fits the plan; a drawing 2.5 times as
// wide as A2 at 1/3, one taller than wide at the scale its height needs.
TEST_F(DxfRead, PlansOnThePaper)
{
    const struct {
        const char* file;
        double k;
        double x, y; // where the plan's lower left corner lands
    } cases[] = {
        {"ezdxf_r2000_plan_unset.dxf", 21, 0, 0},
        {"ezdxf_r2000_plan_collapsed.dxf", 21, 0, 0},
        {"ezdxf_r2000_plan_stale.dxf", 21, 0, 0},
        {"ezdxf_r2000_wide.dxf", 3, 0, 0},
        {"ezdxf_r2000_tall.dxf", 5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(fixture(c.file));
        EXPECT_EQ(reader->k, c.k);
        const std::vector<Rdata> l = of(DrSen);
        ASSERT_EQ(l.size(), 4u);
        EXPECT_NEAR(l[0].x1, c.x, 1e-9);
        EXPECT_NEAR(l[0].y1, c.y, 1e-9);
        for (const Rdata& d : store().Fdata) {
            double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            switch (d.ztyp) {
            case DrSen: x0 = std::min(d.x1, d.x2), x1 = std::max(d.x1, d.x2), y0 = std::min(d.y1, d.y2), y1 = std::max(d.y1, d.y2); break;
            case Dren: x0 = d.ex1 - d.r, x1 = d.ex1 + d.r, y0 = d.ey1 - d.r, y1 = d.ey1 + d.r; break;
            case DrMozi: x0 = x1 = d.mx1, y0 = y1 = d.my1; break;
            default: break;
            }
            EXPECT_GE(x0, -1e-9);
            EXPECT_GE(y0, -1e-9);
            EXPECT_LE(x1, 594 + 1e-9);
            EXPECT_LE(y1, 420 + 1e-9);
        }
    }
}

} // namespace dxf_reader_test

namespace dxf_reader_test {

// A drawing without texts is handed to the store whole; one with a text is
// added figure by figure. On a random drawing (lines, arcs, circles, some of
// radius 0 that the store refuses, and points, on random layers) both give
// the same figures, in the same order, on the same counts per layer.
TEST_F(DxfRead, MovedWholeAsAddedOneByOne)
{
    std::mt19937 random(82);
    const auto coordinate = [&random]() { return double(random() % 60000) / 100; };
    Pairs figures;
    for (int i = 0; i < 400; ++i) {
        const QString layer = QStringLiteral("L%1").arg(random() % 6);
        const QString pen = QString::number(random() % 9 + 1);
        switch (random() % 4) {
        case 0:
            figures(0, "LINE")(8, layer)(62, pen)(10, coordinate())(20, coordinate())(11, coordinate())(
                21, coordinate());
            break;
        case 1:
            figures(0, "ARC")(8, layer)(10, coordinate())(20, coordinate())(40, double(random() % 50))(
                50, double(random() % 360))(51, double(random() % 360));
            break;
        case 2:
            figures(0, "CIRCLE")(8, layer)(62, pen)(10, coordinate())(20, coordinate())(
                40, double(random() % 3 == 0 ? 0 : random() % 50 + 1));
            break;
        default:
            figures(0, "POINT")(8, layer)(62, pen)(10, coordinate())(20, coordinate());
            break;
        }
    }
    const auto file = [&](bool withText) {
        Pairs p;
        p.header(0, 600).layers({{"L0", "1", "DASHED"}, {"L1", "3", ""}, {"L2", "", "CONTINUOUS"},
                                 {"L3", "5", "DOT"}, {"L4", "", ""}, {"L5", "7", "CENTER"}});
        p.entities();
        p.text += figures.text;
        if (withText)
            p(0, "TEXT")(8, "L1")(10, 1.0)(20, 1.0)(40, 2.5)(1, "A");
        return p.end();
    };

    ASSERT_TRUE(read(file(false)));
    const std::vector<Rdata> whole(cad->MyDraw1->Fdata.begin(), cad->MyDraw1->Fdata.end());
    const RKazu_Data wholeCounts = cad->MyDraw1->Kazu_Data;
    ASSERT_TRUE(read(file(true)));
    const std::vector<Rdata> added(cad->MyDraw1->Fdata.begin(), cad->MyDraw1->Fdata.end());
    ASSERT_EQ(added.size(), whole.size() + 1) << "the text comes last";
    EXPECT_TRUE(added.back().isText());
    EXPECT_LT(whole.size(), 400u) << "the circles of radius 0 are left out";
    for (size_t i = 0; i < whole.size(); ++i)
        EXPECT_TRUE(SameRecordBytes(whole[i], added[i])) << i;
    for (int g = 0; g < 16; ++g)
        for (int l = 0; l < 16; ++l) {
            EXPECT_EQ(wholeCounts[g][l][0], cad->MyDraw1->Kazu_Data[g][l][0]) << g << " " << l;
            EXPECT_EQ(wholeCounts[g][l][1], 0);
        }
    EXPECT_TRUE(cad->MyDraw1->FDdata.empty()) << "opening is no operation to take back";
}

// A file as a DXF writer of another program may leave it: pairs with line
// ends of CR LF or LF alone, the code right-justified or not.
struct RawPairs {
    QByteArray bytes;
    std::mt19937* random = nullptr;
    RawPairs& operator()(int code, const QByteArray& value)
    {
        const char* end = (*random)() % 2 ? "\r\n" : "\n";
        bytes += ((*random)() % 2 ? QByteArray::number(code).rightJustified(3) : QByteArray::number(code)) + end;
        bytes += value + end;
        return *this;
    }
    RawPairs& operator()(int code, int value) { return (*this)(code, QByteArray::number(value)); }
};

// A random file of lines, arcs, points and texts with insertions of two
// blocks among them (the second inserts the first), read as it comes from
// the file a piece at a time and from memory, and beside it the same file
// with each insertion written out where it stands, each with its pairs read
// on the calling thread and read ahead on a second one. The reads give the
// same figures in the same order, with the same strings. The file is large
// enough to be read in several pieces, and a CR LF is split by the first
// piece's end.
TEST_F(DxfRead, PiecesMemoryAndInsertionsWrittenOutReadAlike)
{
    std::mt19937 random(8203);
    const auto number = [&](int n) { return int(random() % uint32_t(n)); };
    RawPairs blocks{{}, &random}, flat{{}, &random};
    // The head: extents and the layers, then the definitions, "A" a line, a
    // point and a text, "B" a line and "A" 20 to the right. Every entity
    // names its layer and colour: an entity without them keeps those of the
    // one before.
    const auto head = [](RawPairs& p) {
        p(0, "SECTION")(2, "HEADER")(9, "$ACADVER")(1, "AC1015")(9, "$EXTMIN")(10, 0)(20, 0)(9, "$EXTMAX")(
            10, 6000)(20, 4000)(0, "ENDSEC");
        p(0, "SECTION")(2, "TABLES")(0, "TABLE")(2, "LAYER")(70, 3);
        for (const char* name : {"L", "T", "W"})
            p(0, "LAYER")(2, name)(70, 0)(62, 7)(6, "CONTINUOUS");
        p(0, "ENDTAB")(0, "ENDSEC");
    };
    head(blocks);
    blocks(0, "SECTION")(2, "BLOCKS")(0, "BLOCK")(2, "A")(10, 0)(20, 0)(0, "LINE")(8, "W")(62, 3)(10, 0)(20, 0)(
        11, 10)(21, 0)(0, "POINT")(8, "W")(62, 2)(10, 3)(20, 4)(0, "TEXT")(8, "W")(62, 4)(10, 1)(20, 1)(40, 3)(
        1, "門")(0, "ENDBLK");
    blocks(0, "BLOCK")(2, "B")(10, 0)(20, 0)(0, "LINE")(8, "W")(62, 5)(10, 0)(20, 0)(11, 0)(21, 20)(0, "INSERT")(
        2, "A")(10, 20)(20, 0)(0, "ENDBLK")(0, "ENDSEC");
    head(flat);
    const auto a = [](RawPairs& p, int x, int y) {
        p(0, "LINE")(8, "W")(62, 3)(10, x)(20, y)(11, x + 10)(21, y)(0, "POINT")(8, "W")(62, 2)(10, x + 3)(
            20, y + 4)(0, "TEXT")(8, "W")(62, 4)(10, x + 1)(20, y + 1)(40, 3)(1, "門");
    };
    for (RawPairs* p : {&blocks, &flat})
        (*p)(0, "SECTION")(2, "ENTITIES");
    int inserted = 0;
    while (blocks.bytes.size() < (1 << 20) + (1 << 18)) {
        const int x = number(5000), y = number(3000), pen = 1 + number(9), x2 = number(6000),
                  y2 = number(4000), r = 1 + number(50), start = number(360), end = number(360),
                  h = 2 + number(5);
        switch (number(8)) {
        case 0:
        case 1:
        case 2:
            for (RawPairs* p : {&blocks, &flat})
                (*p)(0, "LINE")(8, "L")(62, pen)(10, x)(20, y)(11, x2)(21, y2);
            break;
        case 3:
            for (RawPairs* p : {&blocks, &flat})
                (*p)(0, "ARC")(8, "L")(62, pen)(10, x)(20, y)(40, r)(50, start)(51, end);
            break;
        case 4:
            for (RawPairs* p : {&blocks, &flat})
                (*p)(0, "TEXT")(8, "T")(62, pen)(10, x)(20, y)(40, h)(1, "通り" + QByteArray::number(x));
            break;
        case 5:
            blocks(0, "INSERT")(2, "A")(10, x)(20, y);
            a(flat, x, y);
            ++inserted;
            break;
        case 6:
            blocks(0, "INSERT")(2, "B")(10, x)(20, y);
            flat(0, "LINE")(8, "W")(62, 5)(10, x)(20, y)(11, x)(21, y + 20);
            a(flat, x + 20, y);
            ++inserted;
            break;
        default:
            for (RawPairs* p : {&blocks, &flat})
                (*p)(0, "POINT")(8, "L")(62, pen)(10, x)(20, y);
            break;
        }
    }
    for (RawPairs* p : {&blocks, &flat})
        (*p)(0, "ENDSEC")(0, "EOF");
    ASSERT_GT(inserted, 500);
    // A comment pair in front moves the last CR LF of the first piece onto
    // its end.
    const qsizetype pieceEnd = (1 << 20) - 1;
    const qsizetype cr = blocks.bytes.lastIndexOf("\r\n", pieceEnd - 20);
    ASSERT_GT(cr, pieceEnd - 100);
    blocks.bytes.prepend("999\n" + QByteArray(int(pieceEnd - cr) - 5, 'c') + "\n");
    ASSERT_EQ(blocks.bytes.mid(pieceEnd, 2), "\r\n");

    struct Read {
        std::vector<Rdata> figures;
        QStringList texts;
        model::FigureKeptTable kept;
    };
    // Pairs read ahead on a second thread in pieces of this many, 0 for none.
    const auto read = [&](const QByteArray& bytes, bool fromFile, size_t aheadPairs) {
        TDXFin1 in(cad->FMyMoziRetu);
        in.readAheadPairs = aheadPairs;
        WriteFile(at("plan.dxf"), bytes);
        const bool ok = fromFile ? in.Load(at("plan.dxf"), 2) : in.Parse(bytes, 2);
        EXPECT_TRUE(ok) << in.errorString().toStdString();
        EXPECT_TRUE(in.notRead.empty());
        return Read{in.figures, in.texts, in.figureKept};
    };
    // A definition's text is kept once for all its insertions: the texts
    // are compared by their strings.
    const auto SameFigure = [](const Read& r, const Read& e, size_t i) {
        Rdata a = r.figures[i], b = e.figures[i];
        // What a figure keeps, by value: each read numbers its entries.
        if (!(r.kept.of(a) == e.kept.of(b)))
            return false;
        a.kept = b.kept = 0;
        if (a.ztyp == DrMozi && b.ztyp == DrMozi) {
            if (r.texts.value(a.s) != e.texts.value(b.s))
                return false;
            a.s = b.s = 0;
        }
        return SameRecordBytes(a, b);
    };
    const Read expected = read(flat.bytes, false, 0);
    ASSERT_GT(expected.figures.size(), 20000u);
    const Read reads[] = {read(flat.bytes, true, 0),      read(blocks.bytes, false, 0),
                          read(blocks.bytes, true, 0),    read(flat.bytes, true, 8192),
                          read(blocks.bytes, false, 8192), read(blocks.bytes, true, 777)};
    for (const Read& r : reads) {
        SCOPED_TRACE(&r - reads);
        ASSERT_EQ(r.figures.size(), expected.figures.size());
        for (size_t i = 0; i < r.figures.size(); ++i)
            ASSERT_TRUE(SameFigure(r, expected, i)) << i;
    }
}

// Two parses of one file staged alike: the same message, layers, figures
// (bit for bit), texts, kinds not read, references and layouts told,
// decoding, scale, box and styles.
void ExpectSameParse(const TDXFin1& a, const TDXFin1& b)
{
    EXPECT_EQ(a.errorString(), b.errorString());
    ASSERT_EQ(a.layers.size(), b.layers.size());
    for (size_t i = 0; i < a.layers.size(); ++i) {
        EXPECT_EQ(a.layers[i].GasoMei, b.layers[i].GasoMei) << i;
        EXPECT_EQ(a.layers[i].Gcol, b.layers[i].Gcol) << i;
        EXPECT_EQ(a.layers[i].GTyp, b.layers[i].GTyp) << i;
        EXPECT_EQ(a.layers[i].LayBan, b.layers[i].LayBan) << i;
    }
    ASSERT_EQ(a.figures.size(), b.figures.size());
    for (size_t i = 0; i < a.figures.size(); ++i) {
        // What a figure keeps, by value: each parse numbers its entries.
        Rdata x = a.figures[i], y = b.figures[i];
        ASSERT_TRUE(a.figureKept.of(x) == b.figureKept.of(y)) << "what figure " << i << " keeps";
        x.kept = y.kept = 0;
        ASSERT_TRUE(SameRecordBytes(x, y)) << i;
    }
    EXPECT_EQ(a.texts, b.texts);
    EXPECT_EQ(a.notRead, b.notRead);
    EXPECT_TRUE(a.externalReferences == b.externalReferences);
    EXPECT_TRUE(a.layoutsLeftOut == b.layoutsLeftOut);
    EXPECT_EQ(a.utf8, b.utf8);
    const auto bits = [](double d) { return std::bit_cast<uint64_t>(d); };
    EXPECT_EQ(bits(a.k), bits(b.k));
    EXPECT_EQ(bits(a.minX), bits(b.minX));
    EXPECT_EQ(bits(a.minY), bits(b.minY));
    EXPECT_EQ(bits(a.maxX), bits(b.maxX));
    EXPECT_EQ(bits(a.maxY), bits(b.maxY));
    for (size_t i = 0; i < a.MyMoziRetu.size(); ++i)
        EXPECT_TRUE(a.MyMoziRetu[i].mozi_ari == b.MyMoziRetu[i].mozi_ari &&
                    a.MyMoziRetu[i].Haba == b.MyMoziRetu[i].Haba &&
                    a.MyMoziRetu[i].takasa == b.MyMoziRetu[i].takasa)
            << i;
}

// The reader stages the figures in the same scan that finds the file's
// layout, and scans a second time where what comes later changes how the
// pairs before it read. On random files, some of them of that kind (a
// release 2007 file whose texts are UTF-8 until one is not, the code page
// named after the texts, entities before the tables, two tables sections,
// one never closed, files cut anywhere), the one scan gives what the layout
// found first gives: the same result and message, layers, figures, texts,
// kinds not read, decoding and scale; so does the one scan whose pairs are
// read ahead in pieces on a second thread.
TEST_F(DxfRead, OneScanReadsAsTheLayoutFoundFirst)
{
    std::mt19937 random(8282);
    const auto number = [&](int n) { return int(random() % uint32_t(n)); };
    const QString jp = QStringLiteral("通り芯 Ａ");
    int refused = 0, withTables = 0;
    for (int round = 0; round < 240; ++round) {
        SCOPED_TRACE(round);
        RawPairs p{{}, &random};
        const auto header = [&] {
            p(0, "SECTION")(2, "HEADER")(9, "$ACADVER")(1, number(2) ? "AC1021" : "AC1009");
            if (number(2))
                p(9, "$DWGCODEPAGE")(3, number(2) ? "ANSI_932" : "ANSI_1252");
            p(9, "$EXTMIN")(10, number(50))(20, number(50))(9, "$EXTMAX")(10, 400 + number(9000))(
                20, 300 + number(6000))(0, "ENDSEC");
        };
        const auto tables = [&](bool closed) {
            p(0, "SECTION")(2, "TABLES")(0, "TABLE")(2, "LAYER")(70, 4);
            for (int l = 0; l < 4; ++l) {
                p(0, "LAYER")(2, "L" + QByteArray::number(l))(70, 0)(62, 1 + number(9));
                if (number(2))
                    p(6, number(2) ? "DASHED" : "CENTER");
            }
            p(0, "ENDTAB");
            if (closed)
                p(0, "ENDSEC");
        };
        const auto text = [&]() -> QByteArray {
            switch (number(4)) {
            case 0: return jp.toUtf8();
            case 1: return platform::ToCp932(jp);
            case 2: return "\xC4\xD6 plain";
            default: return "A" + QByteArray::number(number(100));
            }
        };
        const auto entities = [&](int n, bool section) {
            if (section)
                p(0, "SECTION")(2, "ENTITIES");
            for (int i = 0; i < n; ++i) {
                const QByteArray layer = "L" + QByteArray::number(number(5));
                switch (number(6)) {
                case 0:
                case 1:
                    p(0, "LINE")(8, layer)(62, number(8) + 1)(10, number(9000))(20, number(6000))(
                        11, number(9000))(21, number(6000));
                    break;
                case 2:
                    p(0, "CIRCLE")(8, layer)(10, number(9000))(20, number(6000))(40, 1 + number(80));
                    break;
                case 3:
                    p(0, "TEXT")(8, layer)(10, number(9000))(20, number(6000))(40, 2 + number(8))(
                        1, text());
                    break;
                case 4:
                    p(0, "MTEXT")(8, layer)(10, number(9000))(20, number(6000))(40, 3)(
                        1, text() + "\\P" + text());
                    break;
                default:
                    p(0, number(4) ? "POINT" : "SOLID")(8, layer)(10, number(9000))(20, number(6000));
                    break;
                }
            }
            if (section)
                p(0, "ENDSEC");
        };
        const int shape = number(8);
        if (shape != 1)
            header();
        if (shape == 2)
            entities(1 + number(5), true);
        if (shape != 3) {
            tables(shape != 4);
            ++withTables;
        }
        if (shape == 5) {
            tables(true);
            entities(number(5), true);
        }
        entities(5 + number(40), shape != 4);
        if (shape == 1)
            header();
        if (shape == 6)
            tables(true);
        p(0, "EOF");
        QByteArray bytes = p.bytes;
        if (number(5) == 0)
            bytes.truncate(number(int(bytes.size())));

        TDXFin1 once(cad->FMyMoziRetu), twice(cad->FMyMoziRetu), ahead(cad->FMyMoziRetu);
        twice.scanOnce = false;
        // Read ahead, each piece's pairs decoded as the pairs before it
        // leave the file's encoding.
        ahead.readAheadFrom = 0;
        ahead.readAheadPairs = size_t(1 + number(30));
        const bool readOnce = once.Parse(bytes, 2);
        ASSERT_EQ(readOnce, twice.Parse(bytes, 2));
        ASSERT_EQ(readOnce, ahead.Parse(bytes, 2));
        refused += !readOnce;
        ExpectSameParse(once, twice);
        ExpectSameParse(ahead, once);
    }
    EXPECT_GT(refused, 10) << "some cut files are refused";
    EXPECT_GT(withTables, 150);
}

// Numbers written plainly ("-123.4567") are read without the general
// routine; written with an exponent ("-1234567E-4") they go through it. On
// random numbers of 1 to 21 digits (past the 2^53 the plain reading takes
// and the twenty digits a 64-bit whole number holds, and with many leading
// or trailing zeros), each file gives the
// same arcs, bit for bit, as the other.
TEST_F(DxfRead, PlainNumbersReadAsTheGeneralRoutineReadsThem)
{
    std::mt19937 random(1682);
    const auto number = [&]() {
        const int digits = 1 + int(random() % 21);
        QByteArray m;
        for (int i = 0; i < digits; ++i)
            m += char('0' + random() % 10);
        if (random() % 4 == 0)
            m = QByteArray(int(random() % 6), '0') + m;
        const int decimals = int(random() % (m.size() + 8));
        const bool negative = random() % 2;
        QByteArray plain = m;
        if (decimals > 0) {
            if (plain.size() <= decimals)
                plain = QByteArray(decimals - plain.size() + (random() % 2), '0') + plain;
            plain.insert(plain.size() - decimals, '.');
        }
        const QByteArray sign = negative ? "-" : "";
        return std::pair{sign + plain, sign + m + "E-" + QByteArray::number(decimals)};
    };
    RawPairs plain{{}, &random}, general{{}, &random};
    for (RawPairs* p : {&plain, &general})
        (*p)(0, "SECTION")(2, "ENTITIES");
    // The angles of arcs are staged as they are read; coordinates would be
    // moved and scaled onto the paper, which can round a difference away.
    for (int i = 0; i < 3000; ++i) {
        const auto [s1, t1] = number();
        const auto [s2, t2] = number();
        plain(0, "ARC")(8, "0")(10, 0)(20, 0)(40, 1)(50, s1)(51, s2);
        general(0, "ARC")(8, "0")(10, 0)(20, 0)(40, 1)(50, t1)(51, t2);
    }
    for (RawPairs* p : {&plain, &general})
        (*p)(0, "ENDSEC")(0, "EOF");
    TDXFin1 a(cad->FMyMoziRetu), b(cad->FMyMoziRetu);
    ASSERT_TRUE(a.Parse(plain.bytes, 2));
    ASSERT_TRUE(b.Parse(general.bytes, 2));
    EXPECT_EQ(a.k, b.k);
    ASSERT_EQ(a.figures.size(), b.figures.size());
    ASSERT_GT(a.figures.size(), 2500u);
    for (size_t i = 0; i < a.figures.size(); ++i)
        ASSERT_TRUE(SameRecordBytes(a.figures[i], b.figures[i])) << i;
}

// Plain numbers of 16 to 19 digits, above the 2^53 the short reading takes
// (another writer prints its doubles so), are read by a routine of their
// own and must round as the general routine rounds them: random ones, the
// numbers exactly halfway between two doubles, and the numbers one unit of
// their last digit off that, each written plainly and with an exponent.
TEST_F(DxfRead, LongNumbersRoundAsTheGeneralRoutineRoundsThem)
{
    std::mt19937_64 random(8217);
    std::vector<std::pair<uint64_t, int>> cases; // whole number, decimals
    for (int i = 0; i < 4000; ++i) {
        const uint64_t below = uint64_t(1) << 53;
        cases.push_back({below + random() % (UINT64_C(9999999999999999999) - below), int(random() % 22)});
    }
    for (int i = 0; i < 3000; ++i) {
        // n / 2^s with n odd of 54 bits lies halfway between two doubles;
        // it is n * 5^s over 10^s, and its 19 leading digits, cut and
        // rounded up, lie closer to it than the 64 bits of the extended
        // format tell apart.
        const int s = int(random() % 17);
        const uint64_t n = ((uint64_t(1) << 53) + random() % (uint64_t(1) << 53)) | 1;
        unsigned __int128 exact = n;
        for (int j = 0; j < s; ++j)
            exact *= 5;
        int cut = 0;
        while (exact >= UINT64_C(10000000000000000000)) {
            exact /= 10;
            ++cut;
        }
        const auto m = uint64_t(exact);
        if (cut == 0)
            cases.push_back({m - 1, s});
        cases.push_back({m, s - cut});
        if (m < UINT64_C(9999999999999999999))
            cases.push_back({m + 1, s - cut});
    }
    const auto written = [](uint64_t m, int decimals, bool negative) {
        QByteArray digits = QByteArray::number(qulonglong(m));
        const QByteArray sign = negative ? "-" : "";
        QByteArray plain = digits;
        if (decimals > 0) {
            if (plain.size() <= decimals)
                plain = QByteArray(decimals - plain.size() + 1, '0') + plain;
            plain.insert(plain.size() - decimals, '.');
        }
        return std::pair{sign + plain, sign + digits + "E-" + QByteArray::number(decimals)};
    };
    std::mt19937 lineEnds(8218);
    RawPairs plain{{}, &lineEnds}, general{{}, &lineEnds};
    for (RawPairs* p : {&plain, &general})
        (*p)(0, "SECTION")(2, "ENTITIES");
    std::vector<QByteArray> shown;
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto [s, t] = written(cases[i].first, cases[i].second, i % 2 == 1);
        shown.push_back(s);
        plain(0, "ARC")(8, "0")(10, 0)(20, 0)(40, 1)(50, s)(51, "0");
        general(0, "ARC")(8, "0")(10, 0)(20, 0)(40, 1)(50, t)(51, "0");
    }
    for (RawPairs* p : {&plain, &general})
        (*p)(0, "ENDSEC")(0, "EOF");
    TDXFin1 a(cad->FMyMoziRetu), b(cad->FMyMoziRetu);
    ASSERT_TRUE(a.Parse(plain.bytes, 2));
    ASSERT_TRUE(b.Parse(general.bytes, 2));
    ASSERT_EQ(a.figures.size(), cases.size());
    ASSERT_EQ(b.figures.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        double expected = 0;
        const QByteArray& s = shown[i];
        std::from_chars(s.data(), s.data() + s.size(), expected);
        ASSERT_EQ(std::bit_cast<uint64_t>(a.figures[i].kaisikaku), std::bit_cast<uint64_t>(expected)) << s.data();
        ASSERT_EQ(std::bit_cast<uint64_t>(b.figures[i].kaisikaku), std::bit_cast<uint64_t>(expected)) << s.data();
    }
}

// The digits of a number are taken eight at a time where eight are at
// hand: a byte just beside the digits ('/' and ':' lie either side of them,
// a byte of 0xFA and above carries when added to, a blank, a second point)
// in any place of a word makes the value no plain number, and runs of eight
// and more digits read as the general routine reads them. A value that is
// no number leaves the angle at 0.
TEST_F(DxfRead, DigitsTakenEightAtATimeReadAsTheGeneralRoutineReadsThem)
{
    std::vector<QByteArray> values = {"12345678", "-87654321", "1234567890123456", "12345678.87654321",
                                      "0.0000000012345678", "9007199254740993", "9999999999999999999",
                                      "99999999999999999999", ".12345678", "00000000000000000000001"};
    for (int at = 0; at < 8; ++at)
        for (const char beside : {'/', ':', '\xFA', '\xFF', ' ', '.'}) {
            QByteArray v = "87654321.12345678";
            v[at] = beside;
            values.push_back(v);
            v = "87654321.12345678";
            v[9 + at] = beside;
            values.push_back(v);
        }
    std::mt19937 lineEnds(8219);
    RawPairs file{{}, &lineEnds};
    file(0, "SECTION")(2, "ENTITIES");
    for (const QByteArray& v : values)
        file(0, "ARC")(8, "0")(10, 0)(20, 0)(40, 1)(50, v)(51, "0");
    file(0, "ENDSEC")(0, "EOF");
    TDXFin1 reader(cad->FMyMoziRetu);
    ASSERT_TRUE(reader.Parse(file.bytes, 2));
    ASSERT_EQ(reader.figures.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        // Values are trimmed: a blank at either end is no part of them.
        const QByteArray v = values[i].trimmed();
        double expected = 0;
        if (std::from_chars(v.data(), v.data() + v.size(), expected).ptr != v.data() + v.size())
            expected = 0;
        EXPECT_EQ(std::bit_cast<uint64_t>(reader.figures[i].kaisikaku), std::bit_cast<uint64_t>(expected))
            << values[i].toHex().data();
    }
}

} // namespace dxf_reader_test

namespace dxf_reader_test {

// The common figures are read by a loop of their own, and each distinct layer
// and line-type name is looked up once. On random files of every figure kind
// the reader takes (lines, circles, arcs, points, texts, texts of many lines
// and long ones in chunks, light-weight polylines with bulges and widths,
// polylines of vertices with widths, blocks inserted with attributes,
// dimensions, solids, 3-D faces), with the pairs other writers add (handles,
// owners, class markers, heights, comments), figures of a layout's paper space
// among them and in its block, figures without layer or colour, codes 2 and 9
// where no figure has them, edge numbers (far, signed zeros, exponents, many
// digits, no finite number, no number), names in and out of the table,
// thousands of distinct ones and names too long to keep, a text longer than a
// piece read ahead, pairs that are none after the end, codes that are no
// number anywhere and files cut anywhere, both readings stage alike, in one
// scan and in two; and so does the reading whose pairs are read ahead on a
// second thread, in pieces of any number of pairs.
TEST_F(DxfRead, QuickFiguresReadAsEveryPairIs)
{
    std::mt19937 random(8208);
    const auto number = [&](int n) { return int(random() % uint32_t(n)); };
    const QByteArray numbers[] = {"0",       "-0",    "-0.0",   "1e300",    "-1.5E+300", "nan",   "inf",
                                  "12.5x",   "",      "+7",     ".25",      "-.5",       "1e-320",
                                  "123456789012345678", "9007199254740993.5", "0.30000000000000004",
                                  "4503599627370497",   "00000000000000000001.5"};
    int quickFigures = 0;
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        RawPairs p{{}, &random};
        const bool manyNames = round % 20 == 0;
        const int layerCount = manyNames ? 5000 : 6;
        const auto layer = [&]() -> QByteArray {
            switch (number(8)) {
            case 0: return "NOT-IN-TABLE-" + QByteArray::number(number(3));
            case 1: return "A-LAYER-NAME-TOO-LONG-TO-BE-KEPT-" + QByteArray::number(number(3));
            default: return "L" + QByteArray::number(number(layerCount));
            }
        };
        const auto value = [&]() -> QByteArray {
            if (number(6) == 0)
                return numbers[number(int(std::size(numbers)))];
            const int magnitude = number(4) == 0 ? 1000000000 : 60000;
            return QByteArray::number(double(number(magnitude)) / (1 + number(1000)), 'g', 6 + number(12));
        };
        const auto type = [&]() -> QByteArray {
            const QByteArray types[] = {"DASHED", "BYLAYER", "ByLayer", "CENTER", "CONTINUOUS", "UNKNOWN", "DOT2"};
            return types[number(int(std::size(types)))];
        };
        // The pairs of an entity's head, any of them left out now and then,
        // with what other writers put among them.
        const auto head = [&](const char* kind) {
            p(0, kind);
            if (number(3) == 0)
                p(5, QByteArray::number(number(100000), 16))(330, "1F");
            if (number(3) == 0)
                p(100, "AcDbEntity");
            if (number(8) != 0)
                p(8, layer());
            if (number(2))
                p(62, number(10) == 0 ? 256 : 1 + number(9));
            if (number(3) == 0)
                p(6, type());
            if (number(12) == 0)
                p(999, "a comment");
            // In a layout's paper space now and then.
            if (number(10) == 0)
                p(67, 1);
            // A code 9 among an entity's pairs names a header variable, which
            // the first scan watches: the next 10 and 20 are the extents then.
            if (number(60) == 0)
                p(number(2) ? 2 : 9, number(2) ? "B" : "$EXTMIN");
        };
        const auto point = [&](int x, int y) { p(x, value())(y, value()); };
        const auto text = [&]() -> QByteArray {
            switch (number(4)) {
            case 0: return QStringLiteral("通り芯 Ａ").toUtf8();
            case 1: return platform::ToCp932(QStringLiteral("寸法"));
            case 2: return "%%c" + QByteArray::number(number(100)) + "\\P";
            default: return "A" + QByteArray::number(number(100));
            }
        };
        const auto figure = [&]() {
            switch (number(12)) {
            case 0:
            case 1:
            case 2:
                head("LINE");
                if (number(3) == 0)
                    p(100, "AcDbLine")(39, "0.5");
                point(10, 20);
                if (number(2))
                    p(30, "0.0");
                if (number(10) != 0)
                    point(11, 21);
                if (number(2))
                    p(31, "0.0");
                break;
            case 3:
                head("CIRCLE");
                point(10, 20);
                p(40, value());
                break;
            case 4:
                head("ARC");
                point(10, 20);
                p(40, value())(50, value())(51, value());
                break;
            case 5:
                head("POINT");
                point(10, 20);
                break;
            case 6:
                head(number(4) ? "TEXT" : "ATTDEF");
                point(10, 20);
                p(40, value())(1, text());
                if (number(2))
                    p(41, value())(50, value());
                if (number(4) == 0)
                    p(7, "TATEGAKI");
                p(70, number(4));
                break;
            case 7: {
                head("MTEXT");
                point(10, 20);
                p(40, value());
                const int chunks = number(3);
                for (int c = 0; c < chunks; ++c)
                    p(3, QByteArray(250, char('a' + c)));
                p(1, text() + "\\P" + text());
                if (number(2))
                    point(11, 21);
                break;
            }
            case 8: {
                head("LWPOLYLINE");
                const int n = number(6);
                p(90, n)(70, number(2));
                if (number(4) == 0)
                    p(43, value());
                for (int k = 0; k < n; ++k) {
                    point(10, 20);
                    if (number(3) == 0)
                        p(40, value())(41, value());
                    if (number(2))
                        p(42, number(3) ? QByteArray::number(double(number(200) - 100) / 50) : value());
                }
                break;
            }
            case 9: {
                head("POLYLINE");
                p(66, 1)(70, number(2));
                if (number(4) == 0)
                    p(40, value())(41, value());
                const int n = number(5);
                for (int k = 0; k < n; ++k) {
                    head("VERTEX");
                    point(10, 20);
                    if (number(3) == 0)
                        p(40, value())(41, value());
                    if (number(2))
                        p(42, QByteArray::number(double(number(200) - 100) / 50));
                }
                head("SEQEND");
                break;
            }
            case 10:
                head("INSERT");
                p(66, 1)(2, number(2) ? "B" : "MISSING");
                point(10, 20);
                if (number(2))
                    p(41, value())(42, value())(50, value());
                for (int k = number(3); k > 0; --k) {
                    head("ATTRIB");
                    point(10, 20);
                    p(40, value())(1, text())(70, number(2));
                }
                head("SEQEND");
                break;
            default:
                if (number(3) == 0) {
                    head("3DFACE");
                    point(10, 20);
                    point(11, 21);
                    point(12, 22);
                    if (number(2))
                        point(13, 23);
                    p(70, number(16));
                    break;
                }
                head(number(2) ? "DIMENSION" : "SOLID");
                p(2, "D")(10, value());
                break;
            }
        };

        p(0, "SECTION")(2, "HEADER")(9, "$ACADVER")(1, number(2) ? "AC1021" : "AC1015");
        if (number(2))
            p(9, "$EXTMIN")(10, value())(20, value())(9, "$EXTMAX")(10, value())(20, value());
        p(0, "ENDSEC");
        p(0, "SECTION")(2, "TABLES")(0, "TABLE")(2, "LAYER")(70, layerCount);
        for (int l = 0; l < layerCount; ++l) {
            p(0, "LAYER")(2, "L" + QByteArray::number(l))(70, 0)(62, 1 + number(9));
            if (number(2))
                p(6, type());
        }
        p(0, "ENDTAB")(0, "ENDSEC");
        p(0, "SECTION")(2, "BLOCKS");
        for (const char* name : {"B", "D", "*PAPER_SPACE"}) {
            p(0, "BLOCK")(2, name)(10, 0)(20, 0);
            for (int k = 1 + number(4); k > 0; --k)
                figure();
            p(0, "ENDBLK");
        }
        p(0, "ENDSEC")(0, "SECTION")(2, "ENTITIES");
        // A text longer than a piece of pairs read ahead holds.
        if (round % 30 == 1)
            p(0, "TEXT")(8, "L1")(10, 5)(20, 5)(40, "2.5")(1, QByteArray(300000 + number(1000), 'w'));
        for (int k = manyNames ? 20000 : 50 + number(300); k > 0; --k)
            figure();
        p(0, "ENDSEC")(0, "EOF");
        // What follows the end is no part of the drawing, a pair that is none
        // among it too.
        if (number(4) == 0)
            p(0, "SECTION")(12, "x")(0, "EOF").bytes += "bad code\nvalue\n";
        QByteArray bytes = p.bytes;
        if (number(6) == 0)
            bytes.truncate(number(int(bytes.size())));
        // A code that is no number, anywhere.
        if (number(10) == 0)
            bytes.insert(number(int(bytes.size())), "\nX1\n");

        for (const bool scanOnce : {true, false}) {
            TDXFin1 quick(cad->FMyMoziRetu), plain(cad->FMyMoziRetu), ahead(cad->FMyMoziRetu);
            quick.scanOnce = plain.scanOnce = ahead.scanOnce = scanOnce;
            plain.quickFigures = false;
            // Pieces of a few pairs put their ends everywhere: in blocks,
            // polylines, texts and the header.
            ahead.readAheadFrom = 0;
            ahead.readAheadPairs = number(3) == 0 ? 8192 : size_t(1 + number(400));
            const bool read = quick.Parse(bytes, 2);
            ASSERT_EQ(read, plain.Parse(bytes, 2));
            ASSERT_EQ(read, ahead.Parse(bytes, 2));
            ExpectSameParse(quick, plain);
            ExpectSameParse(ahead, plain);
            quickFigures += read && !quick.figures.empty();
        }
    }
    EXPECT_GT(quickFigures, 150);
}

// Layer names are kept and compared a word at a time: names of every length
// a name is kept up to (and one longer), each differing from the others of
// its length in one byte (its first, one inside, its last) or only in its
// length, are each the layer they name. Entry n of the table (entry 0 the
// table's own) is group (n - 1) / 16, layer (n - 1) % 16, so every line of
// the file names where it lies; each name is used again, in the order of
// the table and backwards, so that the names kept are met.
TEST_F(DxfRead, NamesThatDifferInOneByteNameTheirOwnLayers)
{
    std::vector<QByteArray> names;
    for (int n = 1; n <= 28; ++n) {
        const QByteArray base(n, 'a');
        names.push_back(base);
        for (const int at : {0, n / 2, n - 1}) {
            QByteArray other = base;
            other[at] = 'b';
            if (std::find(names.begin(), names.end(), other) == names.end())
                names.push_back(other);
        }
    }
    ASSERT_LE(names.size(), 256u);
    std::mt19937 random(8231);
    RawPairs p{{}, &random};
    p(0, "SECTION")(2, "TABLES")(0, "TABLE")(2, "LAYER")(70, int(names.size()));
    for (const QByteArray& name : names)
        p(0, "LAYER")(2, name)(70, 0)(62, 7);
    p(0, "ENDTAB")(0, "ENDSEC")(0, "SECTION")(2, "ENTITIES");
    std::vector<size_t> order;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < names.size(); ++i)
            order.push_back(pass == 0 ? i : names.size() - 1 - i);
    for (const size_t i : order)
        p(0, "LINE")(8, names[i])(10, int(i))(20, 0)(11, int(i))(21, 10);
    p(0, "ENDSEC")(0, "EOF");

    for (const bool quick : {true, false}) {
        SCOPED_TRACE(quick);
        TDXFin1 reader(cad->FMyMoziRetu);
        reader.quickFigures = quick;
        ASSERT_TRUE(reader.Parse(p.bytes, 2));
        ASSERT_EQ(reader.figures.size(), order.size());
        for (size_t k = 0; k < order.size(); ++k) {
            const int entry = int(order[k]) + 1;
            EXPECT_EQ(reader.figures[k].glp, (entry - 1) / 16) << names[order[k]].data();
            EXPECT_EQ(reader.figures[k].lay, (entry - 1) % 16) << names[order[k]].data();
        }
    }
}

// The pairs read ahead are copied where the bytes end: a file whose last
// lines are short and end where the bytes end (without a line break, too),
// in memory that ends there, reads as on one thread, in pieces of one pair
// and more, without a byte read past its end.
TEST_F(DxfRead, ShortValuesAtTheEndOfTheBytesReadAheadAsOnOneThread)
{
    for (const char* last : {"EOF", "EOF\n", "EOF\r\n"}) {
        for (int length = 0; length <= 20; ++length) {
            std::mt19937 random(uint32_t(8233 + length));
            RawPairs p{{}, &random};
            p(0, "SECTION")(2, "ENTITIES");
            for (int k = 0; k < 3; ++k)
                p(0, "LINE")(8, QByteArray(length, 'L'))(10, QByteArray(std::max(length, 1), '7'))(20, "1")(11, "2")(
                    21, QByteArray("3.") + QByteArray(length, '5'));
            p(0, "ENDSEC");
            const QByteArray bytes = p.bytes + "0\n" + last;
            SCOPED_TRACE(bytes.right(40).toStdString());
            // The bytes alone in memory of their own size.
            const auto exact = std::make_unique<char[]>(size_t(bytes.size()));
            std::memcpy(exact.get(), bytes.data(), size_t(bytes.size()));
            const QByteArrayView view(exact.get(), bytes.size());
            TDXFin1 plain(cad->FMyMoziRetu);
            plain.readAheadPairs = 0;
            ASSERT_TRUE(plain.Parse(view, 2));
            ASSERT_EQ(plain.figures.size(), 3u);
            for (const size_t pairs : {size_t(1), size_t(3), size_t(8192)}) {
                TDXFin1 ahead(cad->FMyMoziRetu);
                ahead.readAheadFrom = 0;
                ahead.readAheadPairs = pairs;
                ASSERT_TRUE(ahead.Parse(view, 2)) << pairs;
                ExpectSameParse(ahead, plain);
            }
        }
    }
}

// The pairs read ahead are copied into their pieces a run of lines at a
// time, each run ended before the file's next bytes are fetched. A file
// read from its device, whose first read ends in each place of a pair (in
// its code, before or inside its line ends, inside its value, just after
// it), with lines longer than a piece of pairs holds and longer than a
// read, reads as on one thread, in pieces of one pair and more; cut inside
// the long line, it is refused alike.
TEST_F(DxfRead, RunsOfLinesAcrossTheReadsOfAFileReadAheadAsOnOneThread)
{
    constexpr int kRead = 1 << 20; // the bytes read from a device at once
    const QByteArray head = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n";
    const QByteArray split = "10\r\n1234.5\r\n"; // the pair the first read ends in
    const auto line = [](int i, const QByteArray& comment) {
        return "0\r\nLINE\r\n8\r\nL" + QByteArray::number(i % 7) + "\r\n10\r\n" + QByteArray::number(i) +
               ".25\n20\n-" + QByteArray::number(i) + "\n11\n3\n21\n4\n" + comment;
    };
    // Where the first read ends, from the start of that pair: inside the
    // code, before its CR, between CR and LF, after its line, inside the
    // value, before the value's CR, between CR and LF, after the pair.
    for (const int ends : {1, 2, 3, 4, 7, 10, 11, 12}) {
        SCOPED_TRACE(ends);
        const QByteArray lead = "999\n";
        QByteArray bytes = lead + QByteArray(kRead - ends - int(head.size()) - int(lead.size()) - 1, 'c') + "\n" +
                           head + split + "20\n1\n11\n2\n21\n3\n";
        ASSERT_EQ(bytes.indexOf(split), kRead - ends);
        for (int i = 0; i < 3000; ++i)
            bytes += line(i, i == 100   ? "999\r\n" + QByteArray(300000, 'p') + "\r\n"
                             : i == 2000 ? "999\n" + QByteArray(1500000, 'q') + "\n"
                                          : QByteArray());
        bytes += "0\nENDSEC\n0\nEOF\n";
        for (const qsizetype size : {bytes.size(), bytes.indexOf("qqq") + 700000}) {
            WriteFile(at("runs.dxf"), bytes.left(size));
            TDXFin1 plain(cad->FMyMoziRetu);
            plain.readAheadPairs = 0;
            const bool read = plain.Load(at("runs.dxf"), 2);
            EXPECT_EQ(read, size == bytes.size());
            if (read) {
                EXPECT_EQ(plain.figures.size(), 3001u);
            }
            for (const size_t pairs : {size_t(1), size_t(7), size_t(8192)}) {
                TDXFin1 ahead(cad->FMyMoziRetu);
                ahead.readAheadFrom = 0;
                ahead.readAheadPairs = pairs;
                ASSERT_EQ(read, ahead.Load(at("runs.dxf"), 2)) << pairs;
                ExpectSameParse(ahead, plain);
            }
        }
    }
}

// The reader's fixtures (our own file and another writer's of every kind)
// and the seeds of the fuzz target, whole and cut at every tenth of them,
// read with their pairs read ahead in pieces of one pair up to a whole
// file: staged as the pairs read on one thread stage them, refusals and
// messages too.
TEST_F(DxfRead, FixturesAndSeedsReadAheadAsOnOneThread)
{
    QStringList files;
    for (const QString& folder : {test_support::TestData(QStringLiteral("dxf")),
                                  QDir::cleanPath(test_support::TestDataDir() + QStringLiteral("/../../fuzz/seeds/dxf"))})
        for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.dxf")}, QDir::Files))
            files << f.filePath();
    ASSERT_GT(files.size(), 30);
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        for (int tenth = 10; tenth >= 1; --tenth) {
            const QByteArray bytes = whole.left(whole.size() * tenth / 10);
            TDXFin1 plain(cad->FMyMoziRetu);
            plain.readAheadPairs = 0;
            const bool read = plain.Parse(bytes, 2);
            for (const size_t pairs : {size_t(1), size_t(2), size_t(7), size_t(8192)}) {
                TDXFin1 ahead(cad->FMyMoziRetu);
                ahead.readAheadFrom = 0;
                ahead.readAheadPairs = pairs;
                ASSERT_EQ(read, ahead.Parse(bytes, 2)) << tenth << " " << pairs;
                ExpectSameParse(ahead, plain);
            }
        }
    }
}

// The box the drawing is placed from takes, of equal corners, the first the
// file gives: a line at 0 before one at -0 places the drawing from 0, the
// other way round from -0.
TEST_F(DxfRead, TheFirstOfEqualCornersPlacesTheDrawing)
{
    struct Case {
        const char* first;
        const char* second;
        bool negativeZero;
    };
    for (const Case& c : {Case{"0", "-0", false}, Case{"-0", "0", true}, Case{"-0.0", "-0", true}}) {
        std::mt19937 random(1);
        RawPairs p{{}, &random};
        p(0, "SECTION")(2, "ENTITIES");
        p(0, "LINE")(8, "0")(10, c.first)(20, c.first)(11, "5")(21, "5");
        p(0, "LINE")(8, "0")(10, c.second)(20, c.second)(11, "6")(21, "6");
        p(0, "ENDSEC")(0, "EOF");
        TDXFin1 in(cad->FMyMoziRetu);
        ASSERT_TRUE(in.Parse(p.bytes, 2));
        EXPECT_EQ(std::signbit(in.minX), c.negativeZero) << c.first << " " << c.second;
        EXPECT_EQ(std::signbit(in.minY), c.negativeZero) << c.first << " " << c.second;
    }
}

} // namespace dxf_reader_test

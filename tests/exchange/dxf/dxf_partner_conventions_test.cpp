// A partner's DXF as its writer drew it, on files Debian's python3-ezdxf
// wrote (tests/data/dxf/make_partner_fixtures.py) and files made here pair
// by pair: the line types of hidden and dotted lines, which print, and this
// program's own auxiliary lines, which do not; layers switched off or frozen,
// which come in hidden in the pens of their colours; and header extents the
// writer never brought up to date, which do not place the drawing.

#include "exchange/dxf/dxf_conventions.h"
#include "exchange/dxf/dxf_reader.h"
#include "exchange/dxf/dxf_writer.h"
#include "exchange/jwc_dxf_fixtures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace dxf_partner_conventions_test {

using namespace exchangetest;

namespace {

struct PartnerFile : DxfFileTest {
    // The line that starts at paper height y (the fixtures draw one a height).
    const Rdata* lineAt(double y) const
    {
        for (const Rdata& d : cad->MyDraw1->Fdata)
            if (d.ztyp == DrSen && std::abs(d.y1 - y) < 1e-9)
                return &d;
        return nullptr;
    }
};

struct DxfLineTypes : PartnerFile {};
struct DxfLayerStates : PartnerFile {};
struct DxfStaleExtents : PartnerFile {};
struct DxfUnits : PartnerFile {};
struct DxfPrintableArea : PartnerFile {};
struct DxfBlockLayers : PartnerFile {
    // The line from (x, y) on, on paper.
    const Rdata* lineFrom(double x, double y) const
    {
        for (const Rdata& d : cad->MyDraw1->Fdata)
            if (d.ztyp == DrSen && std::abs(d.x1 - x) < 1e-9 && std::abs(d.y1 - y) < 1e-9)
                return &d;
        return nullptr;
    }
};

// A DXF file of a header with the extents (x0, y0)-(x1, y1) and lines.
QByteArray LinesFile(double x0, double y0, double x1, double y1, const std::vector<std::array<double, 4>>& lines)
{
    DxfPairs p;
    p(0, "SECTION")(2, "HEADER")(9, "$EXTMIN")(10, x0)(20, y0)(9, "$EXTMAX")(10, x1)(20, y1)(0, "ENDSEC");
    p(0, "SECTION")(2, "ENTITIES");
    for (const auto& l : lines)
        p(0, "LINE")(8, "0")(10, l[0])(20, l[1])(11, l[2])(21, l[3]);
    p(0, "ENDSEC")(0, "EOF");
    return p.bytes;
}

} // namespace

// The names partners give hidden and dotted lines read as broken line types
// that print: hidden lines as the dashed type 3, the double-size ones as the
// long dashed type 4; dotted lines as type 2, the finest dashes the program
// prints (0.5 mm dashes 0.8 mm apart). Only "DUMMY", the name this program
// writes its auxiliary lines by, is the auxiliary line 9, which no print and
// no DXF save shows by default.
TEST_F(DxfLineTypes, HiddenAndDottedLinesReadAsTypesThatPrint)
{
    const struct {
        const char* name;
        uint8_t typ;
    } cases[] = {
        {"HIDDEN", 3}, {"HIDDEN2", 3}, {"HIDDENX2", 4}, {"hidden", 3},
        {"DOT", 2},    {"DOT1", 2},    {"DOT2", 2},     {"DASHED", 2},
        {"DUMMY", 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dxf::SenSyu_No(QString::fromLatin1(c.name)), c.typ) << c.name;

    ASSERT_TRUE(fixture("ezdxf_r2000_line_types.dxf"));
    EXPECT_EQ(reader->k, 1);
    const struct {
        double y;
        uint8_t typ;
    } lines[] = {{100, 3}, {200, 2}, {300, 2}, {400, 9}};
    for (const auto& l : lines) {
        SCOPED_TRACE(l.y);
        const Rdata* d = lineAt(l.y);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->typ, l.typ);
        EXPECT_EQ(d->x1, 100);
        EXPECT_EQ(d->x2, 500);
    }
}

// A partner's own pattern is drawn in the program's line type of its shape
// and proportion: the longest mark over the mean gap, against 1, 2 and 6
// for the dashed lines 2-4 (so 4 is nearer 6 than 2: ln 1.5 < ln 2) and 4
// and 6 for the dot lines of one dot (5, 6) and of two (7, 8); marks under
// half the longest are dots; three dots are two; dots alone are the finest
// dashes, no gap is solid.
TEST(DxfNearestLineType, APatternTakesTheLineTypeOfItsShapeAndProportion)
{
    const struct {
        std::vector<double> elements;
        uint8_t typ;
    } cases[] = {
        {{1, -1}, 2},
        {{0.3, -0.25}, 2},            // 1.2
        {{2, -1}, 3},
        {{0.4, -0.2}, 3},             // 2
        {{12, -3}, 4},                // 4
        {{0.8, -0.2}, 4},
        {{0, -0.5}, 2},               // dots alone
        {{0, -0.2, 0, -0.4}, 2},
        {{1, -0.25, 0, -0.25}, 5},    // 4, one dot
        {{1.2, -0.2, 0.1, -0.2}, 6},  // 6, one short dash
        {{1.2, -0.2, 0, -0.2, 0, -0.2}, 8},
        {{0.8, -0.2, 0, -0.2, 0, -0.2, 0, -0.2}, 7},
        {{5}, 1},
        {{}, 1},
        {{2, -0.0}, 1},
        {{3, -1, 2, -1}, 3},          // two long dashes: a dashed line, 3 / 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.elements));
        EXPECT_EQ(dxf::NearestLineType(c.elements), c.typ);
    }
}

// The line types of this program's own DXF files come back as written, the
// auxiliary line too.
TEST_F(DxfLineTypes, OwnLineTypesComeBackAsWritten)
{
    for (uint8_t t = 1; t <= 9; ++t)
        line(10, 10.0 * t, 100, 10.0 * t, t, 1, 0, 0);
    DxfSettei.out1 = true; // line type 9 too
    TDXF1 writer(2, 0, cad->FGrupe_Scale, store(), cad->FMyMoziRetu);
    ASSERT_TRUE(writer.DataOut(at("own.dxf"), store().Fdata));
    cad = std::make_unique<TcadBox>(registry, services, &host);
    reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
    ASSERT_TRUE(reader->Datain(at("own.dxf"), *cad, 2));
    for (uint8_t t = 1; t <= 9; ++t) {
        const Rdata* d = lineAt(10.0 * t);
        ASSERT_NE(d, nullptr) << int(t);
        EXPECT_EQ(d->typ, t);
    }
}

// A block's figures on layer "0" belong to the layer of the insertion that
// places them and take that layer's colour and line type where they are by
// layer; a figure of colour or line type BYBLOCK takes the insertion's own.
// After "0" (colour 7) and "Defpoints" on 0-0 and 0-1, DOOR (colour 3) is
// 0-2, WALL (5) 0-3, DIM (1) 0-4, FUTURE (3, frozen) 0-5; colours 1, 3, 5
// are pens 5, 3, 6. Inserted at (100, 100) on DOOR with colour 1 and line
// type HIDDEN (the broken type 3): the line on "0" (y 110) on DOOR in pen 3,
// the BYBLOCK one (y 120) on DOOR in pen 5, the one on WALL (y 130) on WALL
// in pen 6, the one of line type BYBLOCK (y 140) on DOOR of type 3.
// Inserted on the frozen FUTURE, every line of the block lies on FUTURE,
// which comes in hidden. NEST, on WALL, holds DOORSET on "0": its lines on
// "0" and of BYBLOCK go to WALL in WALL's pen. The dimension's line on "0"
// lies on DIM in pen 5.
TEST_F(DxfBlockLayers, ABlocksFiguresTakeTheLayerColourAndTypeOfTheirInsertion)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_block_layers.dxf"));
    EXPECT_EQ(reader->k, 1);
    const struct {
        double x, y;
        uint8_t lay, pen, typ;
    } lines[] = {
        {100, 110, 2, 3, 1}, {100, 120, 2, 5, 1}, {100, 130, 3, 6, 1}, {100, 140, 2, 3, 3},
        {100, 310, 5, 3, 1}, {100, 320, 5, 3, 1}, {100, 330, 5, 6, 1}, {100, 340, 5, 3, 1},
        {300, 110, 3, 6, 1}, {300, 120, 3, 6, 1}, {300, 130, 3, 6, 1}, {300, 140, 3, 6, 1},
        {100, 400, 4, 5, 1},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(testing::Message() << l.x << ", " << l.y);
        const Rdata* d = lineFrom(l.x, l.y);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->glp, 0);
        EXPECT_EQ(d->lay, l.lay);
        EXPECT_EQ(d->col, l.pen);
        EXPECT_EQ(d->typ, l.typ);
    }
    EXPECT_EQ(store().FRead_Check[0][5], LayerHidden) << "FUTURE is frozen";
    for (uint8_t lay : {0, 2, 3, 4})
        EXPECT_EQ(store().FRead_Check[0][lay], LayerEditable) << int(lay);
    EXPECT_TRUE(reader->notRead.empty());
}

// A surveyor's site of 30 m by 20 m ($INSUNITS 6) comes in in millimetres,
// 30 000 by 20 000, at the scale its width needs on A2 (30 000 / 594 =
// 50.5: 1/51), as the same site drawn in millimetres does, its text 500 mm
// high; the open tells the unit it converted. The millimetre site tells
// nothing.
TEST_F(DxfUnits, ASiteInMetresComesInInMillimetres)
{
    for (const char* name : {"ezdxf_r2000_site_metres.dxf", "ezdxf_r2000_site_millimetres.dxf"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fixture(name));
        EXPECT_EQ(reader->k, 51);
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        int lines = 0;
        for (const Rdata& d : store().Fdata) {
            if (d.ztyp != DrSen)
                continue;
            ++lines;
            x0 = std::min({x0, d.x1, d.x2});
            x1 = std::max({x1, d.x1, d.x2});
            y0 = std::min({y0, d.y1, d.y2});
            y1 = std::max({y1, d.y1, d.y2});
        }
        EXPECT_EQ(lines, 4);
        EXPECT_NEAR((x1 - x0) * reader->k, 30000, 1e-9);
        EXPECT_NEAR((y1 - y0) * reader->k, 20000, 1e-9);
        EXPECT_NEAR(x0, 0, 1e-12);
        EXPECT_NEAR(y0, 0, 1e-12);
        const auto text = std::find_if(store().Fdata.begin(), store().Fdata.end(),
                                       [](const Rdata& d) { return d.ztyp == DrMozi; });
        ASSERT_NE(text, store().Fdata.end());
        EXPECT_NEAR(cad->FMyMoziRetu[text->no].takasa * 0.1 * reader->k, 500, 51 * 0.1) << "to the tenth on paper";
        EXPECT_NEAR(text->mx1 * reader->k, 2000, 1e-9);
    }
    ASSERT_TRUE(fixture("ezdxf_r2000_site_metres.dxf"));
    EXPECT_EQ(reader->unitNote(), QStringLiteral("DXFの単位（m）をmmに換算して読み込みました。"));
    ASSERT_TRUE(fixture("ezdxf_r2000_site_millimetres.dxf"));
    EXPECT_TRUE(reader->unitNote().isEmpty());
}

// Each unit a drawing names is converted by its millimetres; none, unitless
// (0), millimetres (4) and a code no unit has read as millimetres. A line
// of 10 units on A2 at 1/1 where it fits.
TEST_F(DxfUnits, EachUnitIsConvertedByItsMillimetres)
{
    const struct {
        const char* code; // empty: no $INSUNITS
        double mm;
        const char* told;
    } cases[] = {
        {"", 1, ""},       {"0", 1, ""},        {"4", 1, ""},    {"99", 1, ""},     {"-3", 1, ""},
        {"1", 25.4, "インチ"}, {"2", 304.8, "フィート"}, {"5", 10, "cm"}, {"6", 1000, "m"}, {"7", 1e6, "km"},
        {"14", 100, "dm"}, {"13", 1e-3, "µm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        DxfPairs p;
        p(0, "SECTION")(2, "HEADER");
        if (*c.code != 0)
            p(9, "$INSUNITS")(70, c.code);
        p(0, "ENDSEC")(0, "SECTION")(2, "ENTITIES");
        p(0, "LINE")(8, "0")(10, "0")(20, "0")(11, "10")(21, "0");
        p(0, "ENDSEC")(0, "EOF");
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        ASSERT_TRUE(reader->Parse(p.bytes, 2)) << reader->errorString().toStdString();
        ASSERT_EQ(reader->figures.size(), 1u);
        const Rdata& d = reader->figures[0];
        EXPECT_NEAR((d.x2 - d.x1) * reader->k, 10 * c.mm, 1e-9 * 10 * c.mm);
        EXPECT_EQ(reader->k, std::max(1.0, std::ceil(10 * c.mm / 594)));
        const QString told = QString::fromUtf8(c.told);
        EXPECT_EQ(reader->unitNote().isEmpty(), told.isEmpty());
        EXPECT_TRUE(reader->unitNote().contains(QStringLiteral("（") + told + QStringLiteral("）")) || told.isEmpty());
    }
}

// A drawing of another program is placed inside the printable area of its
// A2 sheet (594 x 420), from the corner of the printer's margins, at the
// least whole scale at which it fits there; without margins (a preview) it
// lies at the paper's corner as before. A drawing whose box is the header's
// extents, a whole number of sheets (as this program writes them), fills
// its sheet. Lines of (0, 0) to (1000, 700) fit 584 x 410 at 1/2; of 1188 x
// 840, two sheets exactly, they need 1/3 inside 5 mm margins, and fill the
// sheet at 1/2 when the extents say so.
TEST_F(DxfPrintableArea, ADrawingOfAnotherProgramLiesInsideThePrintableArea)
{
    const struct {
        const char* what;
        double w, h;
        bool extents;
        dxf::PaperMargins margins;
        double k, x0, y0;
    } cases[] = {
        {"inside margins", 1000, 700, false, {5, 5, 5, 5}, 2, 5, 5},
        {"no margins", 1000, 700, false, {}, 2, 0, 0},
        {"uneven margins", 1000, 700, false, {20, 3, 4, 12}, 2, 20, 3},
        {"two sheets, inside margins", 1188, 840, false, {5, 5, 5, 5}, 3, 5, 5},
        {"two sheets on extents", 1188, 840, true, {5, 5, 5, 5}, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray file = c.extents ? LinesFile(0, 0, c.w, c.h, {{0, 0, c.w, 0}, {0, 0, 0, c.h}, {c.w, c.h, 0, c.h}})
                                          : LinesFile(1e20, 1e20, -1e20, -1e20,
                                                      {{0, 0, c.w, 0}, {0, 0, 0, c.h}, {c.w, c.h, 0, c.h}});
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        reader->margins = c.margins;
        ASSERT_TRUE(reader->Parse(file, 2)) << reader->errorString().toStdString();
        EXPECT_EQ(reader->k, c.k);
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (const Rdata& d : reader->figures) {
            x0 = std::min({x0, d.x1, d.x2});
            y0 = std::min({y0, d.y1, d.y2});
            x1 = std::max({x1, d.x1, d.x2});
            y1 = std::max({y1, d.y1, d.y2});
        }
        EXPECT_NEAR(x0, c.x0, 1e-9);
        EXPECT_NEAR(y0, c.y0, 1e-9);
        EXPECT_NEAR(x1, c.x0 + c.w / c.k, 1e-9);
        EXPECT_NEAR(y1, c.y0 + c.h / c.k, 1e-9);
        if (!c.extents) {
            EXPECT_LE(x1, 594 - c.margins.right + 1e-9);
            EXPECT_LE(y1, 420 - c.margins.top + 1e-9);
        }
        // Saved back, the corner of the paper is where the drawing's box
        // began, less the margins at the scale.
        EXPECT_NEAR(reader->placedX, -c.x0 * c.k, 1e-9);
        EXPECT_NEAR(reader->placedY, -c.y0 * c.k, 1e-9);
    }
}

// After the entries "0" and "Defpoints" (layers 0-0 and 0-1): "ON" (colour 1)
// on 0-2 stays editable; "OFF" (colour -3), "FROZEN" (colour 5) and
// "OFFFROZEN" (colour -6) on 0-3 to 0-5 come in hidden, which the layer bar
// shows and the user can change. Every figure takes the pen of its layer's
// colour, an off layer's that of the colour's absolute value: colours 1, 3,
// 5 and 6 are pens 5, 3, 6 and 7.
TEST_F(DxfLayerStates, LayersOffOrFrozenComeInHiddenInThePensOfTheirColours)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_layers_off.dxf"));
    const struct {
        double y;
        uint8_t lay, state, pen;
    } lines[] = {
        {100, 2, LayerEditable, 5},
        {200, 3, LayerHidden, 3},
        {300, 4, LayerHidden, 6},
        {400, 5, LayerHidden, 7},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.y);
        const Rdata* d = lineAt(l.y);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->glp, 0);
        EXPECT_EQ(d->lay, l.lay);
        EXPECT_EQ(d->col, l.pen);
        EXPECT_EQ(store().FRead_Check[0][l.lay], l.state);
    }
    int hidden = 0;
    for (const auto& group : store().FRead_Check)
        hidden += int(std::count(group.begin(), group.end(), LayerHidden));
    EXPECT_EQ(hidden, 3) << "the other layers stay editable";
    // The drawing keeps which came off and which frozen, for a DXF save.
    const DxfLayersKept& kept = cad->FDxfLayers;
    EXPECT_TRUE(kept.fromDxf);
    for (size_t l = 0; l < 256; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(kept.off[l], l == 3 || l == 5);
        EXPECT_EQ(kept.frozen[l], l == 4 || l == 5);
    }
}

// A drawing whose every layer that holds a figure is off or frozen would
// open blank: it opens with every layer shown, editable but for ezdxf's
// "Defpoints" on 0-1, which is never plotted (display only); the figures
// still in the pens of their colours (colour -2 pen 4, colour 4 pen 1).
TEST_F(DxfLayerStates, ADrawingAllOffOpensShown)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_layers_all_off.dxf"));
    for (int g = 0; g < 16; ++g)
        for (int l = 0; l < 16; ++l)
            EXPECT_EQ(store().FRead_Check[g][l], g == 0 && l == 1 ? LayerDisplayOnly : LayerEditable);
    const Rdata* off = lineAt(100);
    const Rdata* frozen = lineAt(200);
    ASSERT_NE(off, nullptr);
    ASSERT_NE(frozen, nullptr);
    EXPECT_EQ(off->col, 4);
    EXPECT_EQ(frozen->col, 1);
}

// The table's own entry carries the count of entries in its group 70, no
// flags of a layer; and the entries from the 256th on share layer 15-15,
// which is hidden only when every one of them is off.
TEST_F(DxfLayerStates, LayersSharedOrCountedAreHiddenOnlyWhenAllTheirEntriesAre)
{
    const auto file = [](std::initializer_list<int> off) {
        DxfPairs p;
        p(0, "SECTION")(2, "TABLES")(0, "TABLE")(2, "LAYER")(70, "3"); // the count, 3 = 1 + 2
        for (int i = 1; i <= 258; ++i)
            p(0, "LAYER")(2, "L" + QByteArray::number(i))(70, "0")(
                62, std::find(off.begin(), off.end(), i) != off.end() ? "-1" : "1");
        p(0, "ENDTAB")(0, "ENDSEC")(0, "SECTION")(2, "ENTITIES");
        for (const char* name : {"L1", "L2", "L256", "L257", "L258"})
            p(0, "POINT")(8, name)(10, "1")(20, "1");
        p(0, "ENDSEC")(0, "EOF");
        return p.bytes;
    };
    const struct {
        const char* what;
        std::initializer_list<int> off;
        uint8_t shared;
    } cases[] = {
        {"L2 off", {2}, LayerEditable},
        {"L256 and L257 off, L258 on", {2, 256, 257}, LayerEditable},
        {"L256 to L258 off", {2, 256, 257, 258}, LayerHidden},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(read(file(c.off)));
        EXPECT_EQ(store().FRead_Check[0][0], LayerEditable) << "L1, not the table's count";
        EXPECT_EQ(store().FRead_Check[0][1], LayerHidden) << "L2 is off";
        EXPECT_EQ(store().FRead_Check[15][15], c.shared);
    }
}

// A plan of 10 m by 6 m (two lines of 10 000, eleven grid lines 1000 apart
// inserted as one block in eleven columns) whose header's extents still say
// (0, 0)-(100, 100): the extents are plainly stale, and the box of every
// figure drawn, the inserted ones with the rest, places the drawing: on A2
// at 1/17, the smallest whole scale at which 10 000 by 6000 fits 594 by 420
// (10 000 / 594 = 16.8), its lower left corner at the paper's.
TEST_F(DxfStaleExtents, APlanBeyondItsExtentsOpensOnItsPaper)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_grid_stale.dxf"));
    EXPECT_EQ(reader->k, 17);
    EXPECT_EQ(cad->FGrupe_Scale[0], 17);
    ASSERT_EQ(store().Fdata.Count(), 13);
    for (const Rdata& d : store().Fdata) {
        EXPECT_GE(std::min(d.x1, d.x2), 0);
        EXPECT_GE(std::min(d.y1, d.y2), 0);
        EXPECT_LE(std::max(d.x1, d.x2), 594);
        EXPECT_LE(std::max(d.y1, d.y2), 420);
    }
    const Rdata* top = lineAt(6000 / 17.);
    ASSERT_NE(top, nullptr);
    EXPECT_NEAR(top->x2, 10000 / 17., 1e-9);
}

// Where the rule lies: extents are plainly stale when the figures' box is
// more than ten times as wide or as tall as they are and more than half of
// the figures lie wholly outside them. Short of either the extents place
// the drawing (on A2 at 1/1, the origin at the paper's corner); past both
// the figures' box does. The first line always starts at the origin, the
// extents (0, 0)-(100, 100).
TEST_F(DxfStaleExtents, TheRuleTellsStaleExtentsFromFiguresBesideThem)
{
    const struct {
        const char* what;
        std::vector<std::array<double, 4>> lines;
        double k;
        double x0; // where the figures' box begins
    } cases[] = {
        {"ten times as wide, two of three outside", {{0, 0, 10, 0}, {500, 50, 1000, 50}, {600, 60, 700, 60}}, 1, 0},
        {"a little more than ten times as wide", {{0, 0, 10, 0}, {500, 50, 1001, 50}, {600, 60, 700, 60}}, 2, 0},
        {"more than ten times as tall", {{0, 0, 0, 10}, {50, 500, 50, 1001}, {60, 600, 60, 700}}, 3, 0},
        {"twenty times as wide, one of four outside",
         {{0, 0, 10, 0}, {20, 20, 30, 30}, {40, 40, 50, 50}, {1500, 0, 2000, 0}}, 1, 0},
        {"twenty times as wide, two of four outside",
         {{0, 0, 10, 0}, {20, 20, 30, 30}, {1400, 0, 1500, 0}, {1500, 0, 2000, 0}}, 1, 0},
        {"twenty times as wide, three of four outside, one before them",
         {{0, 0, 10, 0}, {-1000, 20, -900, 20}, {1400, 0, 1500, 0}, {1500, 0, 1000, 50}}, 5, -1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(read(LinesFile(0, 0, 100, 100, c.lines)));
        EXPECT_EQ(reader->k, c.k);
        EXPECT_EQ(reader->minX, c.x0);
        const Rdata& first = store().Fdata[0];
        EXPECT_NEAR(first.x1, -c.x0 / c.k, 1e-9);
        EXPECT_NEAR(first.y1, 0, 1e-9);
    }
}

} // namespace dxf_partner_conventions_test

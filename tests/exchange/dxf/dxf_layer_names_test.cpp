// A partner's layer names and plot flags: the names the layers take from the
// layer table and the names they are written under, on a file Debian's
// python3-ezdxf wrote (tests/data/dxf/make_layer_fixtures.py) and tables
// made here pair by pair; and the layers the partner does not plot, which
// come in display only.

#include "exchange/dxf/dxf_layer_names.h"
#include "exchange/dxf/dxf_reader.h"
#include "exchange/dxf/dxf_writer.h"
#include "exchange/jwc_dxf_fixtures.h"
#include "platform/cp932.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace dxf_layer_names_test {

using namespace exchangetest;
using namespace dxf;

namespace {

struct DxfPartnerLayers : DxfFileTest {
    // The figures of a kind at paper height y.
    std::vector<const Rdata*> at(int ztyp, double y) const
    {
        std::vector<const Rdata*> found;
        for (const Rdata& d : cad->MyDraw1->Fdata) {
            const double dy = ztyp == DrTen ? d.ty1 : d.y1;
            if (d.ztyp == ztyp && std::abs(dy - y) < 1e-9)
                found.push_back(&d);
        }
        return found;
    }
};

struct DxfLayerNames : DxfPartnerLayers {};
struct DxfNoPlotLayers : DxfPartnerLayers {};
struct DxfWrittenLayerNames : CanvasTest {};
struct DxfUnlistedLayers : DxfPartnerLayers {
    // A file of a layer table of these entries (name, colour) and entities.
    static QByteArray File(std::initializer_list<std::pair<const char*, const char*>> table,
                           const std::function<void(DxfPairs&)>& entities)
    {
        DxfPairs p;
        if (table.size() != 0) {
            p(0, "SECTION")(2, "TABLES")(0, "TABLE")(2, "LAYER")(70, QByteArray::number(table.size()));
            for (const auto& [name, colour] : table)
                p(0, "LAYER")(2, name)(70, "0")(62, colour)(6, "CONTINUOUS");
            p(0, "ENDTAB")(0, "ENDSEC");
        }
        p(0, "SECTION")(2, "ENTITIES");
        entities(p);
        p(0, "ENDSEC")(0, "EOF");
        return p.bytes;
    }
};

// Layer entries of these names, after the table's own entry.
std::vector<Rgaso> Entries(std::initializer_list<const char16_t*> names)
{
    std::vector<Rgaso> entries(1);
    for (const char16_t* name : names) {
        entries.emplace_back();
        entries.back().GasoMei = QString::fromUtf16(name);
    }
    return entries;
}

} // namespace

// The partner's five layers are 0-0 to 0-4, each under its entry's name
// (the Japanese one written as escapes); the figures of each name are on the
// layer that takes it, and the other layers have none.
TEST_F(DxfLayerNames, LayersTakeTheNamesOfTheirEntries)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_layer_names.dxf")) << messages().join('|').toStdString();
    const LayerNameTable names = LayerNamesOf(reader->layers);
    const QString want[] = {u"0"_qs, u"Defpoints"_qs, u"通り芯"_qs, u"A-WALL-EXTERIOR"_qs, u"VIEWPORT"_qs};
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], i < 5 ? want[i] : QString()) << i;
    const struct {
        int ztyp;
        double y;
        uint8_t lay;
        size_t count;
    } figures[] = {
        {DrSen, 100, 2, 1}, // 通り芯
        {DrSen, 150, 3, 1}, // A-WALL-EXTERIOR
        {DrTen, 250, 1, 3}, // Defpoints
        {DrSen, 400, 4, 2}, // VIEWPORT, the frame's top and left side
    };
    for (const auto& f : figures) {
        SCOPED_TRACE(f.y);
        const auto found = at(f.ztyp, f.y);
        ASSERT_EQ(found.size(), f.count);
        for (const Rdata* d : found) {
            EXPECT_EQ(d->glp, 0);
            EXPECT_EQ(d->lay, f.lay);
        }
    }
}

// An entry named as its own layer ("0-0" on 0-0, as this program writes
// them) gives no name, one named as another layer does; an entry of a name
// met before holds none of the figures of that name and gives its layer no
// name; the entries from the 256th on share 15-15, which takes the name of
// the first of them.
TEST_F(DxfLayerNames, OwnRepeatedAndSharedNames)
{
    std::vector<Rgaso> entries = Entries({u"0-0", u"A", u"A", u"0-1", u"", u"z"});
    while (entries.size() < 256)
        entries.emplace_back().GasoMei = u"L"_qs + QString::number(entries.size());
    for (const char16_t* last : {u"SHARED", u"SECOND", u"THIRD"})
        entries.emplace_back().GasoMei = QString::fromUtf16(last);
    const LayerNameTable names = LayerNamesOf(entries);
    EXPECT_EQ(names[0], QString()) << "its own form";
    EXPECT_EQ(names[1], u"A"_qs);
    EXPECT_EQ(names[2], QString()) << "a repeated name";
    EXPECT_EQ(names[3], u"0-1"_qs) << "another layer's form";
    EXPECT_EQ(names[4], QString()) << "no name";
    EXPECT_EQ(names[5], u"z"_qs);
    EXPECT_EQ(names[254], u"L255"_qs);
    EXPECT_EQ(names[255], u"SHARED"_qs);
    EXPECT_EQ(LayerNamesOf({}), LayerNameTable{}) << "no table";
}

// A partner's figures on NOTES, a layer its table does not list, after a
// line on its frozen OLD: NOTES is a layer of its own, shown and editable,
// named NOTES, its line, text and circle on it in the pen of colour 7 (pen
// 2) and continuous, as the format has such a layer; OLD's line alone is
// hidden. The entries after the table's own: "0", "Defpoints", WALL, OLD,
// so NOTES is 0-4; on A2 at 1/50, the line at y 200, the text at (20, 240),
// the circle of radius 10 at (300, 300).
TEST_F(DxfUnlistedLayers, ALayerTheTableDoesNotListIsALayerOfItsOwn)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_unlisted_layer.dxf")) << messages().join('|').toStdString();
    EXPECT_EQ(cad->FGrupe_Scale[0], 50);
    EXPECT_EQ(LayerNamesOf(reader->layers)[4], u"NOTES"_qs);
    const auto old = at(DrSen, 100);
    ASSERT_EQ(old.size(), 1u);
    EXPECT_EQ(old[0]->lay, 3);
    EXPECT_EQ(store().FRead_Check[0][3], LayerHidden);
    EXPECT_EQ(store().FRead_Check[0][4], LayerEditable);
    const auto line = at(DrSen, 200);
    ASSERT_EQ(line.size(), 1u);
    const std::vector<Rdata> circles = of(Dren), texts = of(DrMozi);
    ASSERT_EQ(circles.size(), 1u);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(circles[0].ex1, 300, 1e-9);
    EXPECT_NEAR(circles[0].ey1, 300, 1e-9);
    EXPECT_NEAR(circles[0].r, 10, 1e-9);
    EXPECT_NEAR(texts[0].mx1, 20, 1e-9);
    EXPECT_NEAR(texts[0].my1, 240, 1e-9);
    EXPECT_EQ(textStrings(), QStringList{u"改訂 2"_qs});
    for (const Rdata* d : {line[0], &circles[0], &texts[0]}) {
        SCOPED_TRACE(int(d->ztyp));
        EXPECT_EQ(d->glp, 0);
        EXPECT_EQ(d->lay, 4);
        EXPECT_EQ(d->col, 2);
        if (d->ztyp != DrMozi) {
            EXPECT_EQ(d->typ, 1);
        }
    }
}

// Names no table lists, in every kind and place: a name of a listed layer in
// another case is the first layer of that name in any case; each other name takes the next layer, in the
// order the file first names it (in a block's definition too), shown and in
// colour 7, with no table at all as well; from the 256th layer on, the
// names share 15-15, shown, which takes the first one's name.
TEST_F(DxfUnlistedLayers, NamesNoTableListsInAnyKindAndCase)
{
    ASSERT_TRUE(read(File({{"0", "7"}, {"WALL", "1"}, {"Wall", "3"}}, [](DxfPairs& p) {
        p(0, "LINE")(8, "wall")(10, "0")(20, "0")(11, "10")(21, "0");
        p(0, "CIRCLE")(8, "A")(10, "5")(20, "5")(40, "1");
        p(0, "TEXT")(8, "B")(10, "1")(20, "20")(40, "2.5")(1, "b");
        p(0, "POINT")(8, "A")(10, "2")(20, "30");
        p(0, "LWPOLYLINE")(8, "C")(90, "2")(10, "0")(20, "40")(10, "10")(20, "40");
        p(0, "LINE")(8, "0")(10, "0")(20, "50")(11, "10")(21, "50");
    }))) << messages().join('|').toStdString();
    const struct {
        int ztyp;
        double y;
        uint8_t lay;
    } figures[] = {{DrSen, 0, 1}, {Dren, 5, 3}, {DrMozi, 20, 4}, {DrTen, 30, 3}, {DrSen, 40, 5}, {DrSen, 50, 0}};
    for (const auto& f : figures) {
        SCOPED_TRACE(f.y);
        const Rdata* found = nullptr;
        for (const Rdata& d : store().Fdata)
            if (d.ztyp == f.ztyp && std::abs((f.ztyp == DrTen ? d.ty1 : f.ztyp == Dren ? d.ey1 : f.ztyp == DrMozi ? d.my1 : d.y1) - f.y) < 1e-9)
                found = &d;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->glp, 0);
        EXPECT_EQ(found->lay, f.lay);
        EXPECT_EQ(found->col, f.lay == 1 ? 5 : 2) << "the first WALL's colour 1, else colour 7";
    }
    const LayerNameTable names = LayerNamesOf(reader->layers);
    EXPECT_EQ(names[1], u"WALL"_qs);
    EXPECT_EQ(names[2], u"Wall"_qs);
    EXPECT_EQ(names[3], u"A"_qs);
    EXPECT_EQ(names[4], u"B"_qs);
    EXPECT_EQ(names[5], u"C"_qs);
    EXPECT_EQ(names[6], QString());

    // No table: each name a layer of its own, from 0-0 on; a block's figure
    // on a name of its own goes to that name's layer where it is placed.
    DxfPairs p;
    p(0, "SECTION")(2, "BLOCKS")(0, "BLOCK")(8, "0")(2, "B1")(70, "0")(10, "0")(20, "0");
    p(0, "LINE")(8, "INBLOCK")(10, "0")(20, "60")(11, "10")(21, "60")(0, "ENDBLK")(0, "ENDSEC");
    p(0, "SECTION")(2, "ENTITIES");
    p(0, "LINE")(8, "X")(10, "0")(20, "0")(11, "10")(21, "0");
    p(0, "LINE")(8, "Y")(10, "0")(20, "10")(11, "10")(21, "10");
    p(0, "LINE")(8, "X")(10, "0")(20, "20")(11, "10")(21, "20");
    p(0, "INSERT")(8, "Y")(2, "B1")(10, "0")(20, "0");
    p(0, "ENDSEC")(0, "EOF");
    ASSERT_TRUE(read(p.bytes)) << messages().join('|').toStdString();
    EXPECT_EQ(at(DrSen, 0).at(0)->lay, 1);
    EXPECT_EQ(at(DrSen, 10).at(0)->lay, 2);
    EXPECT_EQ(at(DrSen, 20).at(0)->lay, 1);
    EXPECT_EQ(at(DrSen, 60).at(0)->lay, 0) << "named in the definition, before the entities";
    const LayerNameTable bare = LayerNamesOf(reader->layers);
    EXPECT_EQ(bare[0], u"INBLOCK"_qs);
    EXPECT_EQ(bare[1], u"X"_qs);
    EXPECT_EQ(bare[2], u"Y"_qs);

    // 300 names after a table of one layer: from the 255th name on (46 of
    // them) they share 15-15, which is shown and takes the first one's name.
    ASSERT_TRUE(read(File({{"OLD", "3"}}, [](DxfPairs& p) {
        for (int i = 0; i < 300; ++i)
            p(0, "LINE")(8, "N" + QByteArray::number(i))(10, "0")(20, double(i))(11, "10")(21, double(i));
    }))) << messages().join('|').toStdString();
    const std::vector<Rdata> lines = of(DrSen);
    ASSERT_EQ(lines.size(), 300u);
    for (int i = 0; i < 300; ++i) {
        const int entry = std::min(i + 2, 256); // after the table's own and OLD
        EXPECT_EQ(lines[size_t(i)].glp * 16 + lines[size_t(i)].lay, entry - 1) << i;
    }
    EXPECT_EQ(store().FRead_Check[15][15], LayerEditable);
    EXPECT_EQ(LayerNamesOf(reader->layers)[255], u"N254"_qs);
}

// The partner's "Defpoints" (the dimension's points as well as the points
// drawn on it) and its layer of plot flag 0 come in display only: shown,
// never printed; the other layers stay editable.
TEST_F(DxfNoPlotLayers, DefpointsAndLayersNotPlottedComeInDisplayOnly)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_layer_names.dxf")) << messages().join('|').toStdString();
    for (int g = 0; g < 16; ++g)
        for (int l = 0; l < 16; ++l) {
            const bool shownOnly = g == 0 && (l == 1 || l == 4);
            EXPECT_EQ(store().FRead_Check[g][l], shownOnly ? LayerDisplayOnly : LayerEditable) << g << '-' << l;
        }
    // The dimension measures (100, 30) to (200, 30), its line at y 50.
    const auto measured = at(DrTen, 30);
    ASSERT_EQ(measured.size(), 2u);
    ASSERT_EQ(at(DrTen, 50).size(), 1u);
    for (const Rdata* d : {measured[0], measured[1], at(DrTen, 50)[0]})
        EXPECT_EQ(d->lay, 1);
}

// What a layer's entries make it: a plot flag 0 or the name "Defpoints" in
// any case, display only; a layer off or frozen stays hidden whatever its
// plot flag; a layer its entries share (15-15 from the 256th on) is display
// only when every one of them that is shown is not plotted.
TEST_F(DxfNoPlotLayers, StatesOfPlotFlagsNamesAndSharedLayers)
{
    struct Entry {
        QByteArray name, colour, plot; // plot empty: no group 290
    };
    const auto file = [](const std::vector<Entry>& shared) {
        const std::vector<Entry> own = {
            {"0", "7", ""},          {"DEFPOINTS", "7", ""}, {"defpoints", "7", "1"},
            {"NOPLOT", "7", "0"},    {"PLOT", "7", "1"},     {"OFFNOPLOT", "-7", "0"},
            {"ODD", "7", "x"},
        };
        exchangetest::DxfPairs p;
        p(0, "SECTION")(2, "TABLES")(0, "TABLE")(2, "LAYER")(70, "2");
        std::vector<Entry> entries = own;
        while (entries.size() < 255)
            entries.push_back({"L" + QByteArray::number(int(entries.size()) + 1), "7", ""});
        entries.insert(entries.end(), shared.begin(), shared.end());
        for (const Entry& e : entries) {
            p(0, "LAYER")(2, e.name)(70, "0")(62, e.colour);
            if (!e.plot.isEmpty())
                p(290, e.plot);
        }
        p(0, "ENDTAB")(0, "ENDSEC")(0, "SECTION")(2, "ENTITIES");
        for (const Entry& e : entries)
            p(0, "POINT")(8, e.name)(10, "1")(20, "1");
        p(0, "ENDSEC")(0, "EOF");
        return p.bytes;
    };
    const struct {
        const char* what;
        std::vector<Entry> shared;
        uint8_t state;
    } cases[] = {
        {"one shared layer plotted", {{"S1", "7", "0"}, {"S2", "7", ""}}, LayerEditable},
        {"no shared layer plotted", {{"S1", "7", "0"}, {"Defpoints", "7", ""}}, LayerDisplayOnly},
        {"the plotted one off", {{"S1", "7", "0"}, {"S2", "-7", "1"}}, LayerDisplayOnly},
        {"all off", {{"S1", "-7", "0"}, {"S2", "-7", "1"}}, LayerHidden},
    };
    const uint8_t own[] = {LayerEditable, LayerDisplayOnly, LayerDisplayOnly, LayerDisplayOnly,
                           LayerEditable, LayerHidden,      LayerEditable};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(read(file(c.shared))) << messages().join('|').toStdString();
        for (size_t l = 0; l < std::size(own); ++l)
            EXPECT_EQ(store().FRead_Check[0][l], own[l]) << l;
        EXPECT_EQ(store().FRead_Check[0][7], LayerEditable);
        EXPECT_EQ(store().FRead_Check[15][15], c.state);
    }
}

// A drawing whose every figure lies on a layer off or frozen opens with no
// layer hidden, as before; a layer not plotted among them stays display
// only, so that what the partner never prints does not print.
TEST_F(DxfNoPlotLayers, ADrawingAllOffKeepsItsLayersNotPlotted)
{
    exchangetest::DxfPairs p;
    p(0, "SECTION")(2, "TABLES")(0, "TABLE")(2, "LAYER")(70, "2");
    p(0, "LAYER")(2, "OFF")(70, "0")(62, "-1")(0, "LAYER")(2, "FRAME")(70, "0")(62, "-1")(290, "0");
    p(0, "ENDTAB")(0, "ENDSEC")(0, "SECTION")(2, "ENTITIES");
    p(0, "LINE")(8, "OFF")(10, "0")(20, "0")(11, "10")(21, "0");
    p(0, "LINE")(8, "FRAME")(10, "0")(20, "5")(11, "10")(21, "5");
    p(0, "ENDSEC")(0, "EOF");
    ASSERT_TRUE(read(p.bytes));
    EXPECT_EQ(store().FRead_Check[0][0], LayerEditable);
    EXPECT_EQ(store().FRead_Check[0][1], LayerDisplayOnly);
}

// The names the layers are written under: a name a table holds, its blanks
// at the ends (full-width ones too) cut off, one with a character code page
// 932 cannot hold too (it goes out in the escapes of texts, which readers
// decode in names); "g-l" for no name, a name no table holds (one whose
// escapes would make it longer than a table's names), another layer's
// "g-l" and a name a layer before took (in any case).
TEST_F(DxfWrittenLayerNames, NamesATableHoldsOrTheLayersOwn)
{
    const struct {
        int layer;
        QString name, written;
    } cases[] = {
        {0, u"0"_qs, u"0"_qs},
        {1, u" 通り芯　"_qs, u"通り芯"_qs},
        {2, u" "_qs, u"0-2"_qs},
        {3, u"a/b"_qs, u"0-3"_qs},
        {4, u"a,b"_qs, u"0-4"_qs},
        {5, u"tab\tin"_qs, u"0-5"_qs},
        {6, u"0-7"_qs, u"0-6"_qs},
        {7, u"0-7"_qs, u"0-7"_qs},
        {8, u"Wall"_qs, u"Wall"_qs},
        {9, u"WALL"_qs, u"0-9"_qs},
        {10, QString(255, u'x'), QString(255, u'x')},
        {11, QString(256, u'y'), u"0-11"_qs},
        {12, u"A-WALL|EXT"_qs, u"0-12"_qs},
        {14, u"検査✓"_qs, u"検査✓"_qs},
        {15, QString(249, u'z') + u"ü"_qs, u"0-15"_qs},
        {18, QString(248, u'z') + u"ü"_qs, QString(248, u'z') + u"ü"_qs},
        {16, u"1-0"_qs, u"1-0"_qs},
        {255, u"最後"_qs, u"最後"_qs},
    };
    LayerNameTable names;
    for (const auto& c : cases)
        names[size_t(c.layer)] = c.name;
    const LayerNameTable written = WrittenLayerNames(names);
    for (const auto& c : cases)
        EXPECT_EQ(written[size_t(c.layer)], c.written) << c.layer;
    EXPECT_EQ(written[13], u"0-13"_qs);
    EXPECT_EQ(written[17], u"1-1"_qs);
    EXPECT_EQ(written[19], u"1-3"_qs);
    QStringList folded;
    for (const QString& n : written)
        folded << n.toCaseFolded();
    folded.removeDuplicates();
    EXPECT_EQ(folded.size(), 256) << "every name differs";
}

// A drawing written with its layer names reads back onto the same layers
// under the same names: the entities name their layers as the table does,
// a name of a character code page 932 cannot hold in its escape; a layer of
// no name is written "g-l" and read back with none.
TEST_F(DxfWrittenLayerNames, ADrawingWrittenWithNamesReadsThemBack)
{
    cad->FPapa_No = 2;
    line(0, 0, 100, 0, 1, 1, 0, 2);
    line(0, 10, 100, 10, 1, 1, 3, 4);
    point(50, 50, 1, 15, 15);
    line(0, 20, 100, 20, 1, 1, 0, 5);
    TDXF1 w(2, 0, cad->FGrupe_Scale, store(), cad->FMyMoziRetu);
    w.LayerNames[2] = u"通り芯"_qs;
    w.LayerNames[3 * 16 + 4] = u"A-WALL-EXTERIOR"_qs;
    w.LayerNames[255] = u"✓ 検査"_qs;
    const QByteArray bytes = w.Build(store().Fdata);
    ASSERT_FALSE(bytes.isEmpty());
    const QByteArray kanji = platform::ToCp932(u"通り芯"_qs);
    EXPECT_EQ(bytes.count("\r\n  2\r\n" + kanji + "\r\n"), 1) << "the table's entry";
    EXPECT_EQ(bytes.count("\r\n8\r\n" + kanji + "\r\n"), 1) << "the line on it";
    EXPECT_TRUE(bytes.contains("\r\n8\r\n0-5\r\n"));
    EXPECT_EQ(bytes.count("\r\n  8\r\n\\U+2713 " + platform::ToCp932(u"検査"_qs) + "\r\n"), 1) << "the point";
    EXPECT_TRUE(bytes.contains("\r\n  2\r\n\\U+2713 " + platform::ToCp932(u"検査"_qs) + "\r\n"));

    WriteFile(at("named.dxf"), bytes);
    TDXFin1 reader(cad->FMyMoziRetu);
    ASSERT_TRUE(reader.Datain(at("named.dxf"), *cad, 2));
    const LayerNameTable names = LayerNamesOf(reader.layers);
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], w.LayerNames[i]) << i;
    ASSERT_EQ(store().Fdata.size(), 4u);
    std::vector<int> layers;
    for (const Rdata& d : store().Fdata)
        layers.push_back(d.glp * 16 + d.lay);
    std::sort(layers.begin(), layers.end());
    EXPECT_EQ(layers, (std::vector<int>{2, 5, 3 * 16 + 4, 255}));
}

} // namespace dxf_layer_names_test

// Opening JWW documents: the header into the canvas, the bar, the comment
// and the names; records into figures; the text-style search; block
// expansion; the preview; and the whole road from a file, which changes
// nothing when it fails.

#include "exchange/jww_drawing_fixtures.h"
#include "exchange/jww_fixtures.h"

#include "kernel/geometry/points.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <limits>

namespace jww_open_conversion_test {

namespace {

using namespace jwwdraw;

// Opens JWW documents and compares the resulting drawing with worked numbers. The record and block
// tests are tables: a builder fills a fresh document, Open converts it, and a check reads the
// figures back from a fresh drawing, so no case sees the styles or figures of another. Further
// tests cover the header, the preview from a file, and files that must be refused without changing
// the drawing. Expected positions are the document's coordinates plus half the paper, because JWW
// counts from the paper's centre and the drawing from a corner.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// These have to equal what Papa_Hanbun gives for the paper of NewDoc() without an argument. If
// that paper changes, nearly every expected position below changes with it.
constexpr double OffX = 297, OffY = 210; // half of paper 2

// ---- Records outside blocks ----

struct RecordCase {
    const char* name;
    std::function<void(JwwDocument&)> build;
    // An ASSERT inside a check ends only that check. The loop then goes on to the next case.
    std::function<void(const Drawing&)> check;
    // Rows that leave this out open without taking the file's colours. The values are, in order,
    // whether fonts, colours and the background are read, and the background to use when it is
    // not.
    RJwwOpenSettei options{};
};

TEST(JwwOpenRecords, TheRulesOfEachKind)
{
    const RecordCase cases[] = {
        {"a point at the paper's centre is dropped, one beside it kept",
         [](JwwDocument& d) {
             // A point counts as lying at the centre while both coordinates are within 0.0001 of
             // it, so the second goes too and the one at 0.0002 stays.
             d.JwwTen = {Ten(0, 0), Ten(0.0001, -0.0001), Ten(0.0002, 0)};
             // Head takes pen, line type, group, layer and flag. A point with flag 0x2000 is left
             // out wherever it lies; this one is well away from the centre, so the flag alone
             // decides.
             d.JwwTen.push_back(Ten(5, 5, Head(1, 1, 0, 0, 0x2000)));
         },
         [](const Drawing& d) {
             const auto p = d.of(DrTen);
             ASSERT_EQ(p.size(), 1u);
             EXPECT_DOUBLE_EQ(p[0].tx1, OffX + 0.0002);
             EXPECT_DOUBLE_EQ(p[0].ty1, OffY);
         }},
        {"pens: 0 is absent, 12 draws with 2, a text of 12 gets 8",
         [](JwwDocument& d) {
             // Pen 0 removes a line, arc or point, but not a text, which stays with colour 0. Pen
             // 12 is out of range and goes through the two mappings: 2 for the line, 8 for the
             // text.
             d.JwwSen = {Sen(0, 0, 1, 1, Head(0)), Sen(0, 0, 2, 2, Head(12)),
                         Sen(0, 0, 3, 3, Head(5, 0))};
             d.JwwEnko = {Enko(0, 0, 5, 0, 90, 0, Head(0))};
             d.JwwTen = {Ten(1, 1, Head(0))};
             d.JwwMoji = {Moji(0, 0, QStringLiteral("a"), 3, 3, 0, Head(12)),
                          Moji(0, 0, QStringLiteral("b"), 3, 3, 0, Head(0))};
         },
         [](const Drawing& d) {
             const auto lines = d.of(DrSen);
             ASSERT_EQ(lines.size(), 2u);
             EXPECT_EQ(lines[0].col, 2);
             EXPECT_EQ(lines[1].col, 5);
             EXPECT_EQ(lines[1].typ, 1) << "line type 0 is 1";
             EXPECT_TRUE(d.of(Dren).empty());
             EXPECT_TRUE(d.of(DrTen).empty());
             const auto texts = d.of(DrMozi);
             ASSERT_EQ(texts.size(), 2u);
             EXPECT_EQ(texts[0].col, 8);
             EXPECT_EQ(texts[1].col, 0);
         }},
        {"a solid is a solid triangle; stored pictures do not reach the drawing",
         [](JwwDocument& d) {
             CDataSolid solid;
             solid.Root = Head();
             // A default solid has all its corners in one place. These two coordinates give it an
             // area.
             solid.m_end_x = solid.m_DPoint2_y = 5;
             d.JwwSolid = {solid};
             d.JwwImage = {CDataBundleImage{QByteArray("a.bmp"), 2, QByteArray("BM")}};
         },
         [](const Drawing& d) {
             // Counts every figure, not just the triangles, so a picture that arrived as some
             // other kind would show.
             ASSERT_EQ(d.store->Fdata.size(), 1u);
             EXPECT_EQ(d.of(Drsankaku).size(), 1u);
         }},
        {"a negative sweep exchanges start and end",
         [](JwwDocument& d) { d.JwwEnko = {Enko(10, 20, 5, 30, -90)}; },
         [](const Drawing& d) {
             const auto a = d.of(Dren);
             ASSERT_EQ(a.size(), 1u);
             // Start 30 with a sweep of -90 ends at -60, which is 300. Drawn the other way round,
             // the arc runs from 300 to 30.
             EXPECT_NEAR(a[0].kaisikaku, 300, 1e-9);
             EXPECT_NEAR(a[0].syurokaku, 30, 1e-9);
             EXPECT_DOUBLE_EQ(a[0].ex1, OffX + 10);
             EXPECT_DOUBLE_EQ(a[0].ey1, OffY + 20);
         }},
        {"the full-circle flag gives a full ellipse; 360 degrees without it is dropped",
         [](JwwDocument& d) {
             // Enko takes centre, radius, start, sweep, full-circle flag, head, flattening and
             // tilt. With the flag set, start 40 and sweep 100 are ignored and the ellipse runs
             // from 0 to 0. Without it, a sweep of 360 ends where it starts and the arc is
             // dropped.
             d.JwwEnko = {Enko(0, 0, 5, 40, 100, 1, Head(), 0.5, 30), Enko(0, 0, 5, 0, 360),
                          Enko(0, 0, -4, 10, 20, 0, Head(), -2)};
         },
         [](const Drawing& d) {
             const auto a = d.of(Dren);
             ASSERT_EQ(a.size(), 2u);
             EXPECT_EQ(a[0].kaisikaku, 0);
             EXPECT_EQ(a[0].syurokaku, 0);
             EXPECT_DOUBLE_EQ(a[0].henpei, 0.5);
             EXPECT_NEAR(a[0].katamuki, 30, 1e-9);
             EXPECT_DOUBLE_EQ(a[1].r, 4) << "radius and flattening are taken whole";
             EXPECT_DOUBLE_EQ(a[1].henpei, 2);
         }},
        {"equal sizes share a style; a blank text claims one",
         [](JwwDocument& d) {
             // Styles are handed out in the order of the records: 2.5 takes style 1, the blank
             // text takes 2 for size 4, the third text finds style 1 again, and size 5 takes 3.
             d.JwwMoji = {Moji(0, 0, QStringLiteral("a"), 2.5, 2.5),
                          Moji(0, 0, QStringLiteral(" \t"), 4, 4),
                          Moji(0, 0, QStringLiteral("b"), 2.5, 2.5),
                          Moji(0, 0, QStringLiteral("c"), 5, 5, 0.5)};
         },
         [](const Drawing& d) {
             const auto t = d.of(DrMozi);
             ASSERT_EQ(t.size(), 3u);
             EXPECT_EQ(t[0].no, 1);
             EXPECT_EQ(t[1].no, 1);
             EXPECT_EQ(t[2].no, 3);
             // Style sizes are kept in tenths: 4 becomes 40, and the spacing of 0.5 becomes 5.
             EXPECT_EQ(d.canvas.FMyMoziRetu[2].Haba, 40) << "claimed by the blank text";
             EXPECT_EQ(d.canvas.FMyMoziRetu[3].Pitch, 5);
             EXPECT_EQ(d.store->FStrList.size(), 3);
         }},
        {"61 sizes fill styles 1-60; the 61st gets 60 and its own sizes",
         [](JwwDocument& d) {
             // The widths run from 0.1 to 6.1, so each text needs a style of its own and the last
             // finds all 60 taken.
             for (int i = 1; i <= 61; ++i)
                 d.JwwMoji.push_back(Moji(0, 0, QStringLiteral("t"), i * 0.1, 2, 0.3));
         },
         [](const Drawing& d) {
             const auto t = d.of(DrMozi);
             ASSERT_EQ(t.size(), 61u);
             for (int i = 0; i < 60; ++i)
                 EXPECT_EQ(t[i].no, i + 1);
             EXPECT_EQ(t[60].no, 60);
             EXPECT_EQ(d.text(t[59]), QStringLiteral("t"));
             // A text that finds no free style carries its sizes behind its own characters, in
             // tenths: width 6.1 is 61, height 2 is 20, spacing 0.3 is 3. Style 60 keeps the width
             // of the text before it.
             EXPECT_EQ(d.text(t[60]), QStringLiteral("t##61/20/3/0/0/0"));
             EXPECT_EQ(d.canvas.FMyMoziRetu[60].Haba, 60);
         }},
        {"text fields: sizes rounded half to even, angle, direction, italic, weight",
         [](JwwDocument& d) {
             CDataMoji m = Moji(1, 2, QStringLiteral("縦"), 0.25, 0.35, -0.45, Head(3, 4, 0, 0, 0x120),
                                 33);
             m.m_nMojiShu = 1000;
             d.JwwMoji = {m};
         },
         [](const Drawing& d) {
             const auto t = d.of(DrMozi);
             ASSERT_EQ(t.size(), 1u);
             // In tenths the sizes are 2.5, 3.5 and -4.5, each halfway between two whole numbers.
             // Rounding goes to the even neighbour: 2, 4 and -4. Rounding away from zero would
             // give 3, 4 and -5.
             EXPECT_EQ(t[0].m_w, 2);
             EXPECT_EQ(t[0].m_h, 4);
             EXPECT_EQ(t[0].m_pt, -4);
             EXPECT_DOUBLE_EQ(t[0].kakudo, 33);
             EXPECT_EQ(t[0].y_t, YtVertical);
             EXPECT_EQ(t[0].itaric, 1);
             EXPECT_EQ(t[0].futosa, 1);
             EXPECT_EQ(t[0].typ, 4);
             EXPECT_DOUBLE_EQ(t[0].mx1, OffX + 1);
             EXPECT_DOUBLE_EQ(t[0].mx2, OffX + 11);
         }},
        {"a dimension: its line and text on the dimension's layer, SXF parts only in SXF mode",
         [](JwwDocument& d) {
             // The dimension sits on group 4, layer 9, while its line and text name group 1, layer
             // 1, so the checks can tell whose layer was used.
             CDataSunpou s;
             s.Root = Head(1, 7, 4, 9);
             s.Sen = Sen(0, 0, 10, 0, Head(3, 2, 1, 1));
             s.Moji = Moji(5, 1, QStringLiteral("10"), 2, 2, 0, Head(6, 5, 1, 1));
             s.m_SenHo1 = Sen(0, 0, 0, 5, Head(4));
             s.m_Ten1 = Ten(1, 1, Head(2));
             d.JwwSunpou = {s};
             // The list already holds a copy of the first dimension, so this changes the second
             // alone. Both have an auxiliary line and a point, but the first, not in SXF mode,
             // shows neither.
             s.m_bSxfMode = 1;
             s.m_Ten2 = Ten(2, 2, Head(2, 1, 0, 0, 0x2000));
             d.JwwSunpou.push_back(s);
         },
         [](const Drawing& d) {
             const auto lines = d.of(DrSen);
             // Two main lines and the one auxiliary line of the second dimension.
             ASSERT_EQ(lines.size(), 3u) << "the second has one auxiliary line (the other is empty)";
             EXPECT_EQ(lines[0].col, 3);
             EXPECT_EQ(lines[0].typ, 2);
             // Pen and line type come from the line itself, group and layer from the dimension.
             EXPECT_EQ(lines[0].glp, 4);
             EXPECT_EQ(lines[0].lay, 9);
             const auto texts = d.of(DrMozi);
             ASSERT_EQ(texts.size(), 2u);
             EXPECT_EQ(texts[0].col, 6);
             EXPECT_EQ(texts[0].typ, 7) << "the text's line type is the dimension's";
             EXPECT_EQ(texts[0].glp, 4);
             const auto points = d.of(DrTen);
             ASSERT_EQ(points.size(), 1u) << "a point of flag 0x2000 and the empty ones are left out";
             EXPECT_EQ(points[0].glp, 4);
             EXPECT_EQ(points[0].col, 2);
         }},
        {"records with a value that is not finite are dropped",
         [](JwwDocument& d) {
             // Each bad record has one bad value in a different place, and the last of each kind
             // is sound. A count of 1 therefore shows both that every such value is noticed and
             // that the good record still arrives.
             d.JwwSen = {Sen(kNaN, 0, 1, 1), Sen(0, kInf, 1, 1), Sen(0, 0, 1, 1)};
             d.JwwTen = {Ten(kNaN, 1), Ten(1, -kInf), Ten(1, 1)};
             d.JwwEnko = {Enko(kNaN, 0, 5, 0, 90),      Enko(0, 0, kNaN, 0, 90),
                          Enko(0, 0, 5, kInf, 90),      Enko(0, 0, 5, 0, kNaN),
                          Enko(0, 0, 5, 0, 90, 0, Head(), kInf), Enko(0, 0, 5, 0, 90, 0, Head(), 1, kNaN),
                          Enko(0, 0, 5, 0, 90)};
             d.JwwMoji = {Moji(kNaN, 0, QStringLiteral("a")), Moji(0, 0, QStringLiteral("b"), kInf),
                          Moji(0, 0, QStringLiteral("c"), 3, 3, kNaN),
                          Moji(0, 0, QStringLiteral("d"), 3, 3, 0, Head(), kInf),
                          Moji(0, 0, QStringLiteral("e"), 7, 7)};
         },
         [](const Drawing& d) {
             EXPECT_EQ(d.of(DrSen).size(), 1u);
             EXPECT_EQ(d.of(DrTen).size(), 1u);
             EXPECT_EQ(d.of(Dren).size(), 1u);
             const auto t = d.of(DrMozi);
             ASSERT_EQ(t.size(), 1u);
             EXPECT_EQ(d.text(t[0]), QStringLiteral("e"));
             EXPECT_EQ(t[0].no, 1) << "a dropped text claims no style";
         }},
        {"read font names: a size of another font is another style",
         [](JwwDocument& d) {
             // The first four texts have the same size, so the font alone separates their styles.
             // The fourth finds style 1 again; the fifth has another size and takes style 3. Its
             // name of 41 two-byte characters is 82 bytes long, two more than a style keeps.
             d.JwwMoji = {Moji(0, 0, QStringLiteral("a"), 3, 3, 0, Head(), 0, QStringLiteral("ＭＳ 明朝")),
                          Moji(0, 0, QStringLiteral("b"), 3, 3, 0, Head(), 0, QString()),
                          Moji(0, 0, QStringLiteral("c"), 3, 3, 0, Head(), 0,
                               QStringLiteral(u"ＭＳ ゴシック")),
                          Moji(0, 0, QStringLiteral("d"), 3, 3, 0, Head(), 0, QStringLiteral("ＭＳ 明朝")),
                          Moji(0, 0, QStringLiteral("e"), 4, 4, 0, Head(), 0, QString(41, u'明'))};
         },
         [](const Drawing& d) {
             const auto t = d.of(DrMozi);
             ASSERT_EQ(t.size(), 5u);
             EXPECT_EQ(t[0].no, 1);
             EXPECT_EQ(t[1].no, 2);
             EXPECT_EQ(t[2].no, 2) << "an empty font name is the default font";
             EXPECT_EQ(t[3].no, 1);
             EXPECT_EQ(d.canvas.FMyMoziRetu[1].fontname, QStringLiteral("ＭＳ 明朝"));
             EXPECT_EQ(d.canvas.FMyMoziRetu[2].Pfontname, QStringLiteral(u"ＭＳ ゴシック"));
             EXPECT_EQ(d.canvas.FMyMoziRetu[3].fontname, QString(40, u'明'))
                 << "cut at 80 bytes between two characters";
         },
         RJwwOpenSettei{true, false, false, 0}},
        {"read colours: the style search compares the pen's colour",
         [](JwwDocument& d) {
             // All three texts have one size. Pen 3 has another colour than pen 2, so the second
             // text needs a new style and the third goes back to the first.
             d.JwwMoji = {Moji(0, 0, QStringLiteral("a"), 3, 3, 0, Head(2)),
                          Moji(0, 0, QStringLiteral("b"), 3, 3, 0, Head(3)),
                          Moji(0, 0, QStringLiteral("c"), 3, 3, 0, Head(2))};
         },
         [](const Drawing& d) {
             const auto t = d.of(DrMozi);
             ASSERT_EQ(t.size(), 3u);
             EXPECT_EQ(t[0].no, 1);
             EXPECT_EQ(t[1].no, 2);
             EXPECT_EQ(t[2].no, 1);
             EXPECT_EQ(d.canvas.FMyMoziRetu[2].col, 0xC000u) << "pen 3 of the file";
         },
         RJwwOpenSettei{false, true, false, 0}},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        JwwDocument doc = NewDoc();
        c.build(doc);
        Drawing d;
        QString why;
        // An ASSERT here ends the whole test, so the cases after a refused document are not run.
        // The trace set above names the case at fault.
        ASSERT_TRUE(Open(doc, d, c.options, &why)) << why.toStdString();
        c.check(d);
    }
}

// ---- The header ----

TEST(JwwOpenHeader, LayersPapersPensStylesCommentAndNames)
{
    JwwDocument doc = NewDoc(3);
    JWWHead& h = doc.JWWHd;
    h.GLay[0].m_anGLay = 2;
    h.GLay[1].m_anGLay = 1; // display only: its editable layer shows only
    h.GLay[1].m_nLay[4].m_aanLay = 2;
    h.GLay[1].m_nLay[5].m_aanLay = 0;
    h.GLay[1].m_nLay[6].m_aanLay = 3;
    h.GLay[2].m_anGLay = 3;
    h.GLay[2].m_nLay[3].m_aanLay = 3;
    // Of the layers in state 3, the one with the highest number becomes the group's write layer: 9
    // here, not 3.
    h.GLay[2].m_nLay[9].m_aanLay = 3; // the last one wins
    h.GLay[2].m_adScale = 50;
    h.GLay[2].m_anWriteLay = 7; // plays no part
    h.m_nWriteGLay = 2;
    h.m_Pen[0].m_m_aPenColor = 0x123456;
    h.m_Pen[3].m_m_aPenColor = 0xABCDEF;
    h.m_PrtPen[3].m_aPrtpenColor = 0x010203;
    // Wider than the one byte a pen width has in the drawing, so it arrives as 255.
    h.m_PrtPen[3].m_anPrtPenWidth = 300;
    h.m_PrtPen[4].m_adPrtTenHankei = 0.75;
    h.m_Moji[9] = {12.5, 13.5, -1.5, 5};
    h.m_strMemo = platform::ToCp932(QStringLiteral("一階平面図"));
    // The name of layer 3 in group 2: names are stored at group * 16 + layer.
    h.m_aStrLayName[2 * 16 + 3] = platform::ToCp932(QStringLiteral("通り芯と柱"));
    h.m_aStrGLayName[2] = platform::ToCp932(QStringLiteral("一階平面図の下書き"));
    h.m_aStrGLayName[3] = QByteArray("ab");
    doc.JwwSen = {Sen(0, 0, 10, 0)};

    // Runs once with nothing optional read and once with everything, to separate what an open
    // always takes from what the settings decide.
    for (const bool readAll : {false, true}) {
        SCOPED_TRACE(readAll);
        Drawing d;
        // This value and the two pen colours below are set before the open and appear nowhere in
        // the file, so finding them afterwards means the open left them alone.
        d.bar.FR_ban[5] = 7; // a group without a write layer keeps its own
        d.canvas.Pen_color[0] = 0x777777;
        d.canvas.Pen_color[3] = 0x333333;
        const RJwwOpenSettei options{readAll, readAll, readAll, 0x00FF00};
        ASSERT_TRUE(Open(doc, d, options));
        EXPECT_EQ(d.canvas.FPapa_No, 3);
        const auto lines = d.of(DrSen);
        ASSERT_EQ(lines.size(), 1u);
        // The line starts at 0, 0 in the file, so it shows half of paper 3 directly.
        EXPECT_DOUBLE_EQ(lines[0].x1, 210);
        EXPECT_DOUBLE_EQ(lines[0].y1, 149);
        EXPECT_EQ(d.canvas.FGrupe_Scale[2], 50);
        EXPECT_EQ(d.canvas.FWriteGrupe_No, 2);
        EXPECT_EQ(d.canvas.FWriteReiya_No, 9);
        EXPECT_EQ(d.bar.FRG_ban, 2);
        EXPECT_EQ(d.bar.FWriteGrupe_No, 2);
        // Group 1 is display only, yet its layer 6 in state 3 is still taken as its write layer.
        EXPECT_EQ(d.bar.FR_ban[1], 6);
        EXPECT_EQ(d.bar.FR_ban[2], 9);
        EXPECT_EQ(d.bar.FR_ban[5], 7);
        EXPECT_EQ(d.bar.LGCheck[1], LayerDisplayOnly);
        // LCheck holds the layer's own state, Read_Check the state that counts once the group is
        // applied. Layer 4 is editable by itself but display only within its group; the store gets
        // the combined state too.
        EXPECT_EQ(d.bar.LCheck[1][4], LayerEditable);
        EXPECT_EQ(d.bar.Read_Check[1][4], LayerDisplayOnly);
        EXPECT_EQ(d.store->FRead_Check[1][4], LayerDisplayOnly);
        EXPECT_EQ(d.store->FRead_Check[1][5], LayerHidden);
        EXPECT_EQ(d.store->FRead_Check[2][9], LayerEditable) << "state 3 is editable";
        // Pen 0 of the file is the background. When it is not read, the background given in the
        // options is used.
        EXPECT_EQ(d.canvas.Color, readAll ? 0x123456u : 0x00FF00u);
        EXPECT_EQ(d.canvas.Pen_color[3], readAll ? 0xABCDEFu : 0x333333u);
        EXPECT_EQ(d.canvas.Pen_color[0], 0x777777u) << "an open leaves pen 0";
        EXPECT_EQ(d.canvas.PrPen_color[3], readAll ? 0x010203u : 0u);
        EXPECT_EQ(d.canvas.Pen_width[3], 255) << "print widths are always read";
        EXPECT_FLOAT_EQ(d.canvas.Pen_Tenkei[4], 0.75f);
        // The file's text kinds 0 to 9 fill styles 1 to 10, so kind 9 arrives in style 10, again
        // in tenths: 12.5 becomes 125.
        EXPECT_EQ(d.canvas.FMyMoziRetu[10].Haba, 125);
        EXPECT_EQ(d.canvas.FMyMoziRetu[10].takasa, 135);
        EXPECT_EQ(d.canvas.FMyMoziRetu[10].Pitch, -15);
        EXPECT_EQ(d.records.FirstSeta.JwFile_Koment, QStringLiteral("一階平面図"));
        // Names are kept whole, longer than a native file's fields.
        EXPECT_EQ(d.records.Names.layerName(2, 3), QStringLiteral("通り芯と柱"));
        EXPECT_EQ(d.records.Names.groupName(2), QStringLiteral("一階平面図の下書き"));
        EXPECT_EQ(d.records.Names.groupName(3), QStringLiteral("ab"));
        EXPECT_EQ(d.records.Names.layerName(0, 0), QString());
    }
}

TEST(JwwOpenHeader, PapersWithoutASizeOfTheirOwnBecomePaper11)
{
    // 300 does not fit a byte and 70000 does not fit 16 bits, so a code cut short before it is
    // judged would be noticed here.
    for (const uint32_t code : {5u, 7u, 15u, 300u, 70000u}) {
        SCOPED_TRACE(code);
        JwwDocument doc = NewDoc(code);
        doc.JwwTen = {Ten(1, 1)};
        Drawing d;
        ASSERT_TRUE(Open(doc, d));
        EXPECT_EQ(d.canvas.FPapa_No, 11);
        // Paper 11 has the half size 2378 by 1682, and the point lies at 1, 1: the number shown
        // and the offset used belong to the same paper.
        EXPECT_DOUBLE_EQ(d.of(DrTen).at(0).tx1, 2379);
        EXPECT_DOUBLE_EQ(d.of(DrTen).at(0).ty1, 1683);
    }
    for (const uint32_t code : {0u, 4u, 8u, 14u}) {
        Drawing d;
        ASSERT_TRUE(Open(NewDoc(code), d));
        EXPECT_EQ(d.canvas.FPapa_No, code);
    }
}

// ---- Block expansion ----

// A document with one definition (number 1) of the given members and one
// insertion of it.
struct BlockDoc {
    JwwDocument doc = NewDoc();
    Drawing d;

    // Adds the header first and the members right after it, because the list assigns members by
    // position. The count has to equal the number of members added by the function passed in; a
    // wrong count shifts every definition that follows.
    void define(uint32_t number, const std::function<void(TJWWBlockList&)>& add, int32_t count)
    {
        Define(doc, number, count);
        add(doc.JwwBlockList);
    }
    void open()
    {
        QString why;
        // A failure here returns to the loop, not out of the test, so the check of that case still
        // runs on the drawing as it is.
        ASSERT_TRUE(Open(doc, d, {}, &why)) << why.toStdString();
    }
};

struct BlockCase {
    const char* name;
    std::function<void(BlockDoc&)> build;
    std::function<void(const Drawing&)> check;
};

// A turn by 90 degrees works with a cosine that is not exactly 0 in a double, so positions are
// compared with a small tolerance.
void ExpectPoint(double x, double y, double ex, double ey)
{
    EXPECT_NEAR(x, ex, 1e-9);
    EXPECT_NEAR(y, ey, 1e-9);
}

// Insert takes the number, the position, the two scales, the angle and the head. Each row places
// one or more definitions and compares the result with positions worked out by hand; the figures
// of a definition arrive last record first.
TEST(JwwBlockExpansion, PlacingTheRecordsOfADefinition)
{
    const BlockCase cases[] = {
        {"scales (1, 1): the definition moved, last record first",
         [](BlockDoc& b) {
             b.define(1,
                      [](TJWWBlockList& l) {
                          l.AddDataListSen(Sen(0, 0, 1, 0));
                          l.AddDataListSen(Sen(0, 0, 2, 0));
                          l.AddDataListSen(Sen(0, 0, 3, 0));
                      },
                      3);
             b.doc.JwwBlock = {Insert(1, 10, 20)};
         },
         [](const Drawing& d) {
             const auto l = d.of(DrSen);
             ASSERT_EQ(l.size(), 3u);
             // The third line ends at x = 3 and the insertion adds 10, hence 13. It comes first
             // because the records are placed from the back.
             ExpectPoint(l[0].x2, l[0].y2, OffX + 13, OffY + 20);
             ExpectPoint(l[2].x2, l[2].y2, OffX + 11, OffY + 20);
         }},
        {"scales (2, 2) at 90 degrees: every kind agrees",
         [](BlockDoc& b) {
             b.define(1,
                      [](TJWWBlockList& l) {
                          l.AddDataListSen(Sen(1, 0, 2, 0));
                          l.AddDataListTen(Ten(1, 0));
                          l.AddDataListEnko(Enko(1, 0, 3, 10, 30));
                          l.AddDataListMoji(Moji(1, 0, QStringLiteral("A"), 2, 3, 0.5, Head(), 15));
                      },
                      4);
             b.doc.JwwBlock = {Insert(1, 0, 0, 2, 2, 90)};
         },
         [](const Drawing& d) {
             const auto l = d.of(DrSen);
             ASSERT_EQ(l.size(), 1u);
             // The start (1, 0) doubled is (2, 0), and turned by 90 degrees (0, 2). Both scales
             // are equal, so scaling before or after the turn gives the same place.
             ExpectPoint(l[0].x1, l[0].y1, OffX, OffY + 2);
             ExpectPoint(l[0].x2, l[0].y2, OffX, OffY + 4);
             const auto p = d.of(DrTen);
             ASSERT_EQ(p.size(), 1u);
             ExpectPoint(p[0].tx1, p[0].ty1, OffX, OffY + 2);
             const auto a = d.of(Dren);
             ASSERT_EQ(a.size(), 1u);
             ExpectPoint(a[0].ex1, a[0].ey1, OffX, OffY + 2);
             EXPECT_DOUBLE_EQ(a[0].r, 6);
             // The arc runs from 10 to 10 + 30 = 40; the turn adds 90 to both. The text's angle
             // below goes from 15 to 105 in the same way.
             EXPECT_NEAR(a[0].kaisikaku, 100, 1e-9);
             EXPECT_NEAR(a[0].syurokaku, 130, 1e-9);
             const auto t = d.of(DrMozi);
             ASSERT_EQ(t.size(), 1u);
             ExpectPoint(t[0].mx1, t[0].my1, OffX, OffY + 2);
             EXPECT_NEAR(t[0].kakudo, 105, 1e-9);
             // Sizes take the scale and then become tenths: width 2 * 2 = 4 gives 40, height 3 * 2
             // = 6 gives 60, spacing 0.5 * 2 = 1 gives 10.
             EXPECT_EQ(t[0].m_w, 40);
             EXPECT_EQ(t[0].m_h, 60);
             EXPECT_EQ(t[0].m_pt, 10);
             EXPECT_EQ(t[0].futosa, 4);
             EXPECT_EQ(t[0].itaric, 0);
         }},
        {"scales (2, 1) at 90 degrees: lines turn then scale, points scale then turn",
         [](BlockDoc& b) {
             b.define(1,
                      [](TJWWBlockList& l) {
                          l.AddDataListSen(Sen(1, 0, 0, 0));
                          l.AddDataListTen(Ten(1, 0));
                      },
                      2);
             b.doc.JwwBlock = {Insert(1, 0, 0, 2, 1, 90)};
         },
         [](const Drawing& d) {
             // The line's start (1, 0) turns to (0, 1), and the x scale of 2 then has nothing to
             // stretch. The point (1, 0) is first stretched to (2, 0) and then turned to (0, 2).
             // Unequal scales are needed to see this order.
             ExpectPoint(d.of(DrSen).at(0).x1, d.of(DrSen).at(0).y1, OffX, OffY + 1);
             ExpectPoint(d.of(DrTen).at(0).tx1, d.of(DrTen).at(0).ty1, OffX, OffY + 2);
         }},
        {"scales (1, -1): lines and points mirrored in x, centres and texts in y",
         [](BlockDoc& b) {
             b.define(1,
                      [](TJWWBlockList& l) {
                          l.AddDataListSen(Sen(1, 2, 0, 0));
                          l.AddDataListTen(Ten(1, 2));
                          l.AddDataListEnko(Enko(1, 2, 3, 10, 40));
                          l.AddDataListMoji(Moji(1, 2, QStringLiteral("A"), 2, 3, 0.5, Head(), 15));
                      },
                      4);
             b.doc.JwwBlock = {Insert(1, 0, 0, 1, -1)};
         },
         [](const Drawing& d) {
             ExpectPoint(d.of(DrSen).at(0).x1, d.of(DrSen).at(0).y1, OffX - 1, OffY + 2);
             ExpectPoint(d.of(DrTen).at(0).tx1, d.of(DrTen).at(0).ty1, OffX - 1, OffY + 2);
             const Rdata a = d.of(Dren).at(0);
             ExpectPoint(a.ex1, a.ey1, OffX + 1, OffY - 2);
             // The arc runs from 10 to 50. Mirrored, each end becomes 180 minus the other: 180 -
             // 50 = 130 and 180 - 10 = 170, so the arc is still drawn in the same sense.
             EXPECT_NEAR(a.kaisikaku, 130, 1e-9);
             EXPECT_NEAR(a.syurokaku, 170, 1e-9);
             const Rdata t = d.of(DrMozi).at(0);
             ExpectPoint(t.mx1, t.my1, OffX + 1, OffY - 2);
             // The text turns by 180 degrees, from 15 to 195, and its height changes sign while
             // its width does not.
             EXPECT_NEAR(t.kakudo, 195, 1e-9);
             EXPECT_EQ(t.m_h, -30);
             EXPECT_EQ(t.m_w, 20);
         }},
        {"scales (-1, 1): everything mirrored in y, text angles kept",
         [](BlockDoc& b) {
             b.define(1,
                      [](TJWWBlockList& l) {
                          l.AddDataListSen(Sen(1, 2, 0, 0));
                          l.AddDataListTen(Ten(1, 2));
                          l.AddDataListEnko(Enko(1, 2, 3, 10, 40, 0, Head(), 0.5, 20));
                          l.AddDataListMoji(Moji(1, 2, QStringLiteral("A"), 2, 3, 0.5, Head(), 15));
                      },
                      4);
             b.doc.JwwBlock = {Insert(1, 0, 0, -1, 1)};
         },
         [](const Drawing& d) {
             ExpectPoint(d.of(DrSen).at(0).x1, d.of(DrSen).at(0).y1, OffX - 1, OffY + 2);
             ExpectPoint(d.of(DrTen).at(0).tx1, d.of(DrTen).at(0).ty1, OffX - 1, OffY + 2);
             const Rdata a = d.of(Dren).at(0);
             ExpectPoint(a.ex1, a.ey1, OffX - 1, OffY + 2);
             EXPECT_NEAR(a.kaisikaku, 130, 1e-9);
             EXPECT_NEAR(a.syurokaku, 170, 1e-9);
             // A mirrored tilt changes its sign: 20 becomes -20, stored as 340.
             EXPECT_NEAR(a.katamuki, 340, 1e-9);
             EXPECT_DOUBLE_EQ(a.r, 3);
             const Rdata t = d.of(DrMozi).at(0);
             ExpectPoint(t.mx1, t.my1, OffX - 1, OffY + 2);
             EXPECT_NEAR(t.kakudo, 15, 1e-9);
             // Here width and spacing carry the sign of the x scale, and height and angle stay as
             // they were.
             EXPECT_EQ(t.m_w, -20);
             EXPECT_EQ(t.m_pt, -5);
             EXPECT_EQ(t.m_h, 30);
         }},
        {"a full circle mirrored in y runs from 180 to 180",
         [](BlockDoc& b) {
             b.define(1, [](TJWWBlockList& l) { l.AddDataListEnko(Enko(0, 0, 3, 0, 0, 1)); }, 1);
             b.doc.JwwBlock = {Insert(1, 0, 0, -1, 1)};
         },
         [](const Drawing& d) {
             const Rdata a = d.of(Dren).at(0);
             // The full circle runs from 0 to 0, and 180 - 0 gives 180 for both ends. Equal ends
             // still stand for the whole circle.
             EXPECT_DOUBLE_EQ(a.kaisikaku, 180);
             EXPECT_DOUBLE_EQ(a.syurokaku, 180);
         }},
        {"a nested insertion's point is scaled and moved, not turned",
         [](BlockDoc& b) {
             b.define(2, [](TJWWBlockList& l) { l.AddDataListSen(Sen(0, 0, 1, 0)); }, 1);
             b.define(1, [](TJWWBlockList& l) { l.AddDataListBlock(Insert(2, 10, 0)); }, 1);
             b.doc.JwwBlock = {Insert(1, 100, 50, 3, 3, 90)};
         },
         [](const Drawing& d) {
             const Rdata l = d.of(DrSen).at(0);
             // The inner insertion at (10, 0) is stretched by 3 to (30, 0) and moved by (100, 50).
             // Had it been turned as well, the line would start at (100, 80) from the paper's
             // centre.
             ExpectPoint(l.x1, l.y1, OffX + 10 * 3 + 100, OffY + 50);
             // Its own members still turn.
             ExpectPoint(l.x2, l.y2, OffX + 130, OffY + 53);
         }},
        {"points at the local origin are left out, solids kept",
         [](BlockDoc& b) {
             b.define(1,
                      [](TJWWBlockList& l) {
                          // The test for a point at the origin is made in the definition's own
                          // coordinates: the insertion would place this one at (5, 5), and it is
                          // still left out.
                          l.AddDataListTen(Ten(0, 0));
                          l.AddDataListSolid(CDataSolid{});
                          l.AddDataListTen(Ten(1, 1));
                          l.AddDataListSen(Sen(0, 0, 1, 1));
                      },
                      4);
             b.doc.JwwBlock = {Insert(1, 5, 5)};
         },
         [](const Drawing& d) {
             EXPECT_EQ(d.of(DrTen).size(), 1u);
             EXPECT_EQ(d.of(DrSen).size(), 1u);
             EXPECT_EQ(d.of(Drsankaku).size(), 1u) << "the solid of no area is kept";
             // One point, one line and one solid: the total also rules out figures of any other
             // kind.
             EXPECT_EQ(d.store->Fdata.size(), 3u);
         }},
        {"a definition that inserts itself opens once, with its other figures",
         [](BlockDoc& b) {
             b.define(1,
                      [](TJWWBlockList& l) {
                          l.AddDataListSen(Sen(0, 0, 1, 0));
                          l.AddDataListBlock(Insert(2, 0, 0));
                          l.AddDataListBlock(Insert(1, 5, 5));
                      },
                      3);
             b.define(2,
                      [](TJWWBlockList& l) {
                          l.AddDataListSen(Sen(0, 0, 2, 0));
                          l.AddDataListBlock(Insert(1, 0, 0));
                      },
                      2);
             // Definition 1 inserts itself directly and again through definition 2. An insertion
             // of a definition that is still being placed adds nothing, which leaves one line from
             // each of the two. No definition has the number 7, so the second insertion adds
             // nothing and is no error.
             b.doc.JwwBlock = {Insert(1, 0, 0), Insert(7, 0, 0)};
         },
         [](const Drawing& d) { EXPECT_EQ(d.of(DrSen).size(), 2u); }},
        {"heads: lines take the outermost insertion's layer, nested points and texts their own",
         [](BlockDoc& b) {
             b.define(2,
                      [](TJWWBlockList& l) {
                          l.AddDataListSen(Sen(0, 0, 1, 0, Head(3, 2, 1, 1)));
                          l.AddDataListTen(Ten(1, 1, Head(4, 1, 2, 2)));
                          l.AddDataListMoji(Moji(1, 1, QStringLiteral("n"), 2, 2, 0, Head(5, 1, 3, 3, 32)));
                      },
                      3);
             b.define(1,
                      [](TJWWBlockList& l) {
                          l.AddDataListBlock(Insert(2, 0, 0, 1, 1, 0, Head(1, 1, 9, 9)));
                          l.AddDataListTen(Ten(1, 1, Head(4, 1, 2, 2, 0x2000)));
                          l.AddDataListMoji(Moji(1, 1, QStringLiteral("o"), 2, 2, 0, Head(5, 1, 3, 3)));
                      },
                      3);
             // Group 7, layer 8 and flag 32 appear in no member, and group 9 only on the inner
             // insertion, so each number in the checks points to the head it came from.
             b.doc.JwwBlock = {Insert(1, 0, 0, 1, 1, 0, Head(1, 1, 7, 8, 32))};
         },
         [](const Drawing& d) {
             const auto t = d.of(DrMozi);
             ASSERT_EQ(t.size(), 2u);
             // The text of definition 1 is its last record and comes first; the one in the nested
             // definition follows.
             EXPECT_EQ(d.text(t[0]), QStringLiteral("o"));
             EXPECT_EQ(t[0].glp, 7);
             EXPECT_EQ(t[0].lay, 8);
             EXPECT_EQ(t[0].y_t, 32) << "the direction of the insertion";
             EXPECT_EQ(t[0].col, 5);
             // Group and direction come from the text itself here. The inner insertion's group 9
             // is not used for it.
             EXPECT_EQ(t[1].glp, 3);
             EXPECT_EQ(t[1].y_t, 32) << "its own direction";
             const auto p = d.of(DrTen);
             ASSERT_EQ(p.size(), 2u) << "the point of flag 0x2000 counts the insertion's flag";
             EXPECT_EQ(p[0].glp, 7);
             EXPECT_EQ(p[1].glp, 2);
             const auto l = d.of(DrSen);
             ASSERT_EQ(l.size(), 1u);
             // The line lies two levels down, yet takes group and layer from the outermost
             // insertion, past the inner one's 9, 9. Pen and line type remain its own.
             EXPECT_EQ(l[0].glp, 7);
             EXPECT_EQ(l[0].lay, 8);
             EXPECT_EQ(l[0].col, 3);
             EXPECT_EQ(l[0].typ, 2);
         }},
        {"a y scale of 0 leaves out what it flattens to nothing",
         [](BlockDoc& b) {
             b.define(1,
                      [](TJWWBlockList& l) {
                          l.AddDataListEnko(Enko(0, 0, 3, 0, 90));
                          l.AddDataListSen(Sen(0, 0, 1, 1));
                      },
                      2);
             // The second insertion has a position that is not a number. Its line would be dropped
             // like any record outside a block with such a value.
             b.doc.JwwBlock = {Insert(1, 0, 0, 1, 0), Insert(1, kNaN, 0)};
         },
         [](const Drawing& d) {
             EXPECT_TRUE(d.of(Dren).empty()) << "an infinite flattening";
             EXPECT_EQ(d.of(DrSen).size(), 1u) << "the insertion at NaN makes nothing";
         }},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        BlockDoc b;
        c.build(b);
        b.open();
        c.check(b.d);
    }
}

TEST(JwwBlockExpansion, NestingAsDeepAsAFileHoldsAndNoDeeperThanMemory)
{
    // A chain of 20 000 definitions, each inserting the next.
    JwwDocument chain = NewDoc();
    // One function call inside another for each level would need 20 000 of them on the call stack,
    // so this depth shows whether the expansion gets by without that.
    const uint32_t depth = 20000;
    for (uint32_t n = 1; n <= depth; ++n) {
        // Two members, the line and the insertion of the next definition, but just the line in the
        // last. The Counts have to follow this, as the members are found by adding them up.
        Define(chain, n, n < depth ? 2 : 1);
        chain.JwwBlockList.AddDataListSen(Sen(0, 0, 1, n));
        if (n < depth)
            chain.JwwBlockList.AddDataListBlock(Insert(n + 1, 0, 0));
    }
    chain.JwwBlock = {Insert(1, 0, 0)};
    Drawing d;
    ASSERT_TRUE(Open(chain, d));
    EXPECT_EQ(d.of(DrSen).size(), depth);

    // Ten insertions of the level below, eight levels: 10^8 figures.
    JwwDocument bomb = NewDoc();
    // Eighty records are enough for this: each level repeats the next ten times, so the number of
    // figures grows tenfold per level while the document stays small.
    for (uint32_t n = 1; n <= 8; ++n) {
        Define(bomb, n, 10);
        for (int k = 0; k < 10; ++k) {
            // Only the deepest level holds figures. The seven above it consist of insertions
            // alone.
            if (n == 8)
                bomb.JwwBlockList.AddDataListSen(Sen(0, 0, 1, k));
            else
                bomb.JwwBlockList.AddDataListBlock(Insert(n + 1, k, 0));
        }
    }
    bomb.JwwBlock = {Insert(1, 0, 0)};
    QString why;
    EXPECT_FALSE(Open(bomb, d, {}, &why));
    // The 100 000 000 lines would be ten times the limit of 10 000 000, and the open is refused
    // with a reason instead of filling the memory.
    EXPECT_EQ(why, QStringLiteral("ブロックを展開すると図形が 10000000 個を超えます。"));
}

// ---- The preview ----

TEST(JwwPreview, HiddenLayersStayOutAndTheProgramsRecordsStay)
{
    JwwDocument doc = NewDoc();
    // Group 3 is hidden as a whole, and below it a single layer in a group that is shown, so the
    // preview has to respect both.
    doc.JWWHd.GLay[3].m_anGLay = 0;
    doc.JWWHd.GLay[1].m_nLay[2].m_aanLay = 0;
    doc.JWWHd.m_Pen[0].m_m_aPenColor = 0x101010;
    doc.JWWHd.m_PrtPen[0].m_aPrtpenColor = 0x202020;
    doc.JWWHd.m_PrtPen[0].m_anPrtPenWidth = 9;
    doc.JWWHd.m_strMemo = platform::ToCp932(QStringLiteral("別の図面"));
    doc.JWWHd.m_aStrGLayName[0] = platform::ToCp932(QStringLiteral("別"));
    doc.JwwSen = {Sen(0, 0, 1, 1, Head(1, 1, 3, 0)), Sen(0, 0, 2, 2, Head(1, 1, 0, 0))};
    doc.JwwMoji = {Moji(0, 0, QStringLiteral("hidden"), 9, 9, 0, Head(1, 1, 3, 5)),
                   Moji(0, 0, QStringLiteral("hidden too"), 8, 8, 0, Head(1, 1, 1, 2)),
                   Moji(0, 0, QStringLiteral("shown"), 3, 3, 0, Head(1, 1, 0, 0))};
    Define(doc, 1, 1);
    doc.JwwBlockList.AddDataListSen(Sen(0, 0, 5, 5));
    // The insertion lies in the hidden group, while the line inside the definition does not. The
    // insertion's layer decides, so the block stays out of the preview.
    doc.JwwBlock = {Insert(1, 0, 0, 1, 1, 0, Head(1, 1, 3, 0))};

    QTemporaryDir dir;
    const QString file = dir.filePath("preview.jww");
    ASSERT_TRUE(jwwtest::WriteFile(file, FileOf(doc)));

    model::ProgramRecords& program = model::ProgramWideRecords();
    // These records are shared by the whole program, so they are copied here and put back at the
    // end for the tests that follow.
    const model::ProgramRecords before = program;
    // Comment and group name are given values the file does not have. If the preview wrote to the
    // shared records instead of to scratch, the checks below would find the file's texts.
    program.FirstSeta.JwFile_Koment = QStringLiteral("いまの図面");
    program.Names.setGroupName(0, QStringLiteral("いま"));

    const RJwwOpenSettei options{false, true, false, 0};
    Drawing preview;
    model::ProgramRecords scratch;
    QString why;
    ASSERT_TRUE(PreviewJwwDrawing(file, preview.canvas, preview.store, preview.bar, options,
                                  &scratch, &why))
        << why.toStdString();
    // Of three lines, one lies in group 3 and one comes from the block inserted there, which
    // leaves the line in group 0.
    EXPECT_EQ(preview.of(DrSen).size(), 1u);
    const auto texts = preview.of(DrMozi);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].no, 1) << "hidden texts claim no style";
    // With colours read, a preview takes pen 0 too: screen colour, print colour and width. An open
    // leaves the screen colour of pen 0 as it was.
    EXPECT_EQ(preview.canvas.Pen_color[0], 0x101010u);
    EXPECT_EQ(preview.canvas.PrPen_color[0], 0x202020u);
    EXPECT_EQ(preview.canvas.Pen_width[0], 9);
    EXPECT_EQ(scratch.FirstSeta.JwFile_Koment, QStringLiteral("別の図面"));
    EXPECT_EQ(scratch.Names.groupName(0), QStringLiteral("別"));
    EXPECT_EQ(program.FirstSeta.JwFile_Koment, QStringLiteral("いまの図面"));
    EXPECT_EQ(program.Names.groupName(0), QStringLiteral("いま"));

    // Opened, the file shows group 3 and its block.
    Drawing opened;
    ASSERT_TRUE(OpenJwwDrawing(file, opened.target(), options, &why)) << why.toStdString();
    EXPECT_EQ(opened.of(DrSen).size(), 3u);
    EXPECT_EQ(opened.of(DrMozi).size(), 3u);
    // With no layer left out, sizes 9 and 8 claim styles 1 and 2 first, so the same text that had
    // style 1 in the preview has 3 here.
    EXPECT_EQ(opened.of(DrMozi).at(2).no, 3);
    EXPECT_EQ(opened.records.FirstSeta.JwFile_Koment, QStringLiteral("別の図面"));
    program = before;
}

// ---- The whole road: what fails changes nothing ----

TEST(JwwOpenFile, AFileThatCannotBeTakenLeavesTheDrawingWhole)
{
    struct Case {
        const char* name;
        std::function<QByteArray()> bytes;
        const char16_t* reason;
    };
    const auto with = [](const std::function<void(JwwDocument&)>& change) {
        // The change is captured by value, since the returned function runs long after the
        // parameter it came from is gone.
        return [change] {
            JwwDocument doc = NewDoc();
            doc.JwwSen = {Sen(0, 0, 1, 1)};
            change(doc);
            return FileOf(doc);
        };
    };
    // Several of these values are the first one past a limit: group 16, states and flags of 65536,
    // a block number of 2147483648, a text flag of 256. The text sizes overflow only after
    // becoming tenths: 300000000 mm is 3000000000, above the 2147483647 a 32-bit integer holds.
    const Case cases[] = {
        {"not a JWW file", [] { return QByteArray("JwcData.xxxxxxxxxxxxxxxx"); },
         u"JWWファイルではありません。"},
        {"a version not read",
         [with] {
             QByteArray b = with([](JwwDocument&) {})();
             // The signature fills bytes 0 to 7, so the version starts at byte 8. The second byte
             // must be cleared as well: 700 is 0x02BC, and leaving the 2 there would give 762
             // instead of 250.
             b[8] = char(250); // the version after the signature, little-endian
             b[9] = 0;
             return b;
         },
         u"この版（250）のJWWファイルは読めません。"},
        {"cut inside the header", [with] { return with([](JwwDocument&) {})().left(3000); },
         u"JWWファイルが壊れています。"},
        {"cut inside the records", [with] { return with([](JwwDocument&) {})().chopped(10); },
         u"JWWファイルが壊れています。"},
        {"a write group above 15", with([](JwwDocument& d) { d.JWWHd.m_nWriteGLay = 16; }),
         u"書込みレイヤグループ 16 は扱えません（0～15）。"},
        {"a group state above 65535", with([](JwwDocument& d) { d.JWWHd.GLay[4].m_anGLay = 65536; }),
         u"レイヤグループ 4 の状態 65536 は扱えません（65535 まで）。"},
        {"a layer state above 65535",
         with([](JwwDocument& d) { d.JWWHd.GLay[4].m_nLay[2].m_aanLay = 0x10000; }),
         u"レイヤ 4-2 の状態 65536 は扱えません（65535 まで）。"},
        {"a negative print width",
         with([](JwwDocument& d) { d.JWWHd.m_PrtPen[2].m_anPrtPenWidth = 0x80000000u; }),
         u"ペン2 の印刷線幅 2147483648 は扱えません。"},
        {"a text size beyond 32 bits",
         with([](JwwDocument& d) { d.JwwMoji = {Moji(0, 0, QStringLiteral("a"), 3, 3e8)}; }),
         u"文字の大きさ 300000000 mm は扱えません。"},
        {"a text kind beyond 32 bits",
         with([](JwwDocument& d) { d.JWWHd.m_Moji[0].m_adMojiX = -5e8; }),
         u"文字の大きさ -500000000 mm は扱えません。"},
        {"a full-circle flag above 65535",
         with([](JwwDocument& d) { d.JwwEnko = {Enko(0, 0, 1, 0, 0, 65536)}; }),
         u"円の全円フラグ 65536 は扱えません（65535 まで）。"},
        {"a negative block number",
         with([](JwwDocument& d) { d.JwwBlock = {Insert(0x80000000u, 0, 0)}; }),
         u"ブロック番号 2147483648 は扱えません（2147483647 まで）。"},
        {"a block text whose head flag is above 255",
         with([](JwwDocument& d) {
             Define(d, 1, 1);
             d.JwwBlockList.AddDataListMoji(Moji(0, 0, QStringLiteral("a")));
             // A text placed by an insertion takes its direction from the insertion's flag, so the
             // limit applies to the flag here and not to the text's own.
             d.JwwBlock = {Insert(1, 0, 0, 1, 1, 0, Head(1, 1, 0, 0, 256))};
         }),
         u"ブロックの文字のフラグ 256 は扱えません（255 まで）。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d;
        // Every part an open writes to gets a mark first: canvas, store, bar, comment and names.
        // An open that failed halfway through would have replaced at least one of them.
        d.canvas.FPapa_No = 4;
        d.canvas.Color = 0x445566;
        d.store->FStrList << QStringLiteral("kept");
        Rdata line;
        line.ztyp = DrSen;
        line.typ = 1;
        line.col = 1;
        d.store->Fdata.push_back(line);
        d.bar.LGCheck[6] = LayerHidden;
        d.records.FirstSeta.JwFile_Koment = QStringLiteral("いまの図面");
        d.records.Names.setLayerName(1, 1, QStringLiteral("壁"));
        // Kept to compare identity: a store exchanged for a new one would be noticed even if its
        // contents looked the same.
        const Tdrawinp* store = d.store.get();

        QString why;
        // All options are on, so fonts, colours and background would be written too if the refusal
        // came late.
        EXPECT_FALSE(OpenJwwBytes(c.bytes(), d.target(),
                                  RJwwOpenSettei{true, true, true, 0}, &why));
        EXPECT_EQ(why, QString::fromUtf16(c.reason));
        EXPECT_EQ(d.store.get(), store);
        EXPECT_EQ(d.store->Fdata.size(), 1u);
        EXPECT_EQ(d.store->FStrList, QStringList{QStringLiteral("kept")});
        EXPECT_EQ(d.canvas.FPapa_No, 4);
        EXPECT_EQ(d.canvas.Color, 0x445566u);
        EXPECT_EQ(d.bar.LGCheck[6], LayerHidden);
        EXPECT_EQ(d.records.FirstSeta.JwFile_Koment, QStringLiteral("いまの図面"));
        EXPECT_EQ(d.records.Names.layerName(1, 1), QStringLiteral("壁"));
    }
}

TEST(JwwOpenFile, ColoursThatAreNoRgbValueStopWhenTheyAreRead)
{
    JwwDocument doc = NewDoc();
    // A colour has to fit into the low 24 bits. Both values have something in the top byte, one in
    // the background and one in an ordinary pen, so the reason shows which was looked at.
    doc.JWWHd.m_Pen[0].m_m_aPenColor = 0x80000005u;
    doc.JWWHd.m_Pen[4].m_m_aPenColor = 0xFF000000u;
    const QByteArray bytes = FileOf(doc);
    QString why;
    Drawing d;
    EXPECT_TRUE(OpenJwwBytes(bytes, d.target(), {}, &why))
        << "colours not read do not matter";
    EXPECT_FALSE(OpenJwwBytes(bytes, d.target(),
                              RJwwOpenSettei{false, false, true, 0}, &why));
    EXPECT_EQ(why, QStringLiteral("背景色 $80000005 はRGBの色ではありません。"));
    // With colours read but not the background, the reason names pen 4. The bad value in pen 0 is
    // passed over, as an open does not take pen 0 as a pen.
    EXPECT_FALSE(OpenJwwBytes(bytes, d.target(),
                              RJwwOpenSettei{false, true, false, 0}, &why));
    EXPECT_EQ(why, QStringLiteral("ペン4 の色 $FF000000 はRGBの色ではありません。"));
}

} // namespace

} // namespace jww_open_conversion_test

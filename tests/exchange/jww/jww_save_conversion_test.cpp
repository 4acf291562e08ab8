// Saving the drawing as a JWW document: the header from the canvas, the bar,
// the comment and the names; figures into records; the per-text size
// suffix; and a save that cannot be made, which writes nothing.

#include "exchange/jww_drawing_fixtures.h"
#include "exchange/jww_fixtures.h"

#include "kernel/geometry/points.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>

namespace jww_save_conversion_test {

namespace {

using namespace jwwdraw;

// Fields not passed here keep whatever a new Rdata holds, so a test sets just what it wants to see
// in the saved record.
Rdata Figure(ZuDrawType kind, uint8_t col = 1, uint8_t typ = 1, uint8_t glp = 0, uint8_t lay = 0)
{
    Rdata r;
    r.ztyp = kind;
    r.col = col;
    r.typ = typ;
    r.glp = glp;
    r.lay = lay;
    return r;
}

Rdata Line(double x1, double y1, double x2, double y2, uint8_t col = 1)
{
    Rdata r = Figure(DrSen, col);
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

// Angles are in degrees. The centre (10, 20), radius 5, flattening 0.5 and tilt 30 are fixed, and
// the full-circle case expects these very numbers back, so changing them here means changing that
// check.
Rdata Arc(double start, double end, uint8_t col = 1)
{
    Rdata r = Figure(Dren, col);
    r.ex1 = 10;
    r.ey1 = 20;
    r.r = 5;
    r.henpei = 0.5;
    r.katamuki = 30;
    r.kaisikaku = start;
    r.syurokaku = end;
    return r;
}

// A text of style `no` with its string appended to the store.
Rdata Text(Drawing& d, const QString& s, uint8_t no, uint8_t y_t = 0)
{
    // The pen is 3 on purpose: the text cases expect colours 6 and 2, which shows that the colour
    // comes from the style and not from the figure. Type 2, group 4 and layer 5 do pass through to
    // the saved head.
    Rdata r = Figure(DrMozi, 3, 2, 4, 5);
    r.no = no;
    r.y_t = y_t;
    r.mx1 = 100;
    r.my1 = 50;
    r.mx2 = 130;
    r.my2 = 50;
    r.kakudo = 15;
    d.store->FStrList << s;
    // The record refers to its string by index, so this has to come after the append: with one
    // string in the store the index is 0.
    r.s = static_cast<int32_t>(d.store->FStrList.size() - 1);
    return r;
}

// Saves into a document in memory, without a file. The check is an EXPECT because gtest's ASSERT
// macros need a function returning void; after a failed save the caller still gets the document
// and goes on checking it.
JwwDocument Saved(const Drawing& d)
{
    JwwDocument doc;
    TJww_OpSaobj obj(QStringLiteral("t.jww"));
    QString why;
    EXPECT_TRUE(obj.Save(doc, d.source(), 0, &why)) << why.toStdString();
    return doc;
}

// One row of the table: build changes a drawing that the loop has already prepared, and check
// looks at the document saved from it.
struct SaveCase {
    const char* name;
    std::function<void(Drawing&)> build;
    std::function<void(const JwwDocument&)> check;
};

TEST(JwwSaveRecords, TheRulesOfEachKind)
{
    // Drawing coordinates start at the sheet's corner, saved ones at its centre, so an A2 sheet of
    // 594 by 420 shifts x by -297 and y by -210. The centre x of 10 is saved as -287.
    const double A2x = -297, A2y = -210;
    const SaveCase cases[] = {
        {"a full circle: the flag, start 0 and a whole turn in single precision",
         [](Drawing& d) { d.store->Fdata.push_back(Arc(45, 45)); },
         [&](const JwwDocument& doc) {
             // A failed ASSERT leaves this lambda and not the whole test, which is enough to keep
             // the index below from reaching into an empty list.
             ASSERT_EQ(doc.JwwEnko.size(), 1u);
             const CDataEnko& e = doc.JwwEnko[0];
             EXPECT_EQ(e.m_bZenEnFlg, 1u);
             EXPECT_EQ(e.m_radKaishiKaku, 0);
             // This is two pi rounded to a float and widened again; in double precision it would
             // be 6.283185307179586. The exact comparison makes a sweep calculated in double fail.
             EXPECT_EQ(e.m_radEnkoKaku, 6.2831854820251465);
             EXPECT_DOUBLE_EQ(e.m_start_x, 10 + A2x);
             EXPECT_DOUBLE_EQ(e.m_dHankei, 5);
             EXPECT_DOUBLE_EQ(e.m_dHenpeiRitsu, 0.5);
             EXPECT_DOUBLE_EQ(e.m_radKatamukiKaku, 30 * kDegToRad);
         }},
        {"arcs: 300 to 60 as 300 and 120 degrees; a negative end as the rule has it",
         [](Drawing& d) {
             // This arc passes through zero, so its sweep is 60 - 300 + 360 = 120 degrees.
             d.store->Fdata.push_back(Arc(300, 60));
             d.store->Fdata.push_back(Arc(30, -20));
         },
         [](const JwwDocument& doc) {
             ASSERT_EQ(doc.JwwEnko.size(), 2u);
             EXPECT_EQ(doc.JwwEnko[0].m_bZenEnFlg, 0u);
             EXPECT_DOUBLE_EQ(doc.JwwEnko[0].m_radKaishiKaku, 300 * 0.017453292519943295);
             EXPECT_DOUBLE_EQ(doc.JwwEnko[0].m_radEnkoKaku, 120 * 0.017453292519943295);
             // The arc from 30 to -20 is expected with start 310 and sweep 30, not with start 30
             // and sweep 310 as the wrap used for 300 to 60 would give.
             EXPECT_DOUBLE_EQ(doc.JwwEnko[1].m_radKaishiKaku, 310 * 0.017453292519943295);
             EXPECT_DOUBLE_EQ(doc.JwwEnko[1].m_radEnkoKaku, 30 * 0.017453292519943295);
         }},
        {"pens 9 and 10 become 8; heads carry type, layer and group",
         [](Drawing& d) {
             d.store->Fdata.push_back(Line(0, 0, 1, 1, 9));
             d.store->Fdata.push_back(Line(0, 0, 1, 1, 10));
             // Pen, type, group and layer all differ (3, 6, 7, 12), so two swapped fields in the
             // head would show. Pen 3 also shows that lower pens are left alone.
             Rdata l = Line(0, 0, 1, 1, 3);
             l.typ = 6;
             l.glp = 7;
             l.lay = 12;
             d.store->Fdata.push_back(l);
             Rdata p = Figure(DrTen, 10);
             p.tx1 = 1;
             p.ty1 = 2;
             d.store->Fdata.push_back(p);
             d.store->Fdata.push_back(Arc(0, 90, 9));
         },
         [&](const JwwDocument& doc) {
             ASSERT_EQ(doc.JwwSen.size(), 3u);
             EXPECT_EQ(doc.JwwSen[0].Root.m_nPenColor, 8);
             EXPECT_EQ(doc.JwwSen[1].Root.m_nPenColor, 8);
             const CData& h = doc.JwwSen[2].Root;
             EXPECT_EQ(h.m_nPenColor, 3);
             EXPECT_EQ(h.m_nPenStyle, 6);
             EXPECT_EQ(h.m_nGLayer, 7);
             EXPECT_EQ(h.m_nLayer, 12);
             EXPECT_EQ(h.m_nPenWidth, 1);
             EXPECT_EQ(h.m_lGroup, 0u);
             ASSERT_EQ(doc.JwwTen.size(), 1u);
             EXPECT_EQ(doc.JwwTen[0].Root.m_nPenColor, 8);
             EXPECT_DOUBLE_EQ(doc.JwwTen[0].m_start_y, 2 + A2y);
             EXPECT_EQ(doc.JwwTen[0].m_bKariten, 0u);
             EXPECT_EQ(doc.JwwEnko.at(0).Root.m_nPenColor, 8);
         }},
        {"the size suffix: after two characters read, at the start not",
         [](Drawing& d) {
             // The suffix counts in tenths: 25/30/5 is saved as 2.5, 3.0 and 0.5, and the string
             // loses the suffix. In the next text the marks stand at the start, so the string
             // stays whole and the sizes are those of style 3.
             d.store->Fdata.push_back(Text(d, QStringLiteral("ab##25/30/5/0/0/0"), 3));
             d.store->Fdata.push_back(Text(d, QStringLiteral("##25/30/5/0/0/0ab"), 3));
         },
         [](const JwwDocument& doc) {
             ASSERT_EQ(doc.JwwMoji.size(), 2u);
             const CDataMoji& a = doc.JwwMoji[0];
             EXPECT_EQ(a.m_string, QByteArray("ab"));
             EXPECT_DOUBLE_EQ(a.m_dSizeX, 2.5);
             EXPECT_DOUBLE_EQ(a.m_dSizeY, 3.0);
             EXPECT_DOUBLE_EQ(a.m_dKankaku, 0.5);
             const CDataMoji& b = doc.JwwMoji[1];
             EXPECT_EQ(b.m_string, QByteArray("##25/30/5/0/0/0ab"));
             EXPECT_DOUBLE_EQ(b.m_dSizeX, 4.5) << "the style's sizes";
             EXPECT_DOUBLE_EQ(b.m_dSizeY, 5.5);
             EXPECT_DOUBLE_EQ(b.m_dKankaku, -0.5);
         }},
        {"texts: kinds above 10 are 0, the colour of the style's pen, else 2",
         [](Drawing& d) {
             d.store->Fdata.push_back(Text(d, QStringLiteral("縦書き"), 3, YtVertical));
             // A kind of 12 is saved as 0, yet the height and font are still taken from style 12,
             // so the size 70 arrives as 7.0. Kind 10 is the highest that keeps its number.
             d.store->Fdata.push_back(Text(d, QStringLiteral("x"), 12));
             d.store->Fdata.push_back(Text(d, QStringLiteral("y"), 10));
             // The record and its store entry both exist, but the empty string keeps the text out
             // of the document, which is why three of the four are expected.
             d.store->Fdata.push_back(Text(d, QString(), 3));
         },
         [&](const JwwDocument& doc) {
             ASSERT_EQ(doc.JwwMoji.size(), 3u) << "an empty string is not written";
             const CDataMoji& v = doc.JwwMoji[0];
             EXPECT_EQ(v.m_string, platform::ToCp932(QStringLiteral("縦書き")));
             EXPECT_EQ(v.Root.m_sFlg, YtVertical);
             EXPECT_EQ(v.Root.m_nPenColor, 6) << "pen 6 has style 3's colour";
             EXPECT_EQ(v.Root.m_nPenStyle, 2);
             EXPECT_EQ(v.Root.m_nGLayer, 4);
             EXPECT_EQ(v.Root.m_nLayer, 5);
             EXPECT_EQ(v.m_nMojiShu, 3u);
             EXPECT_DOUBLE_EQ(v.m_start_x, 100 + A2x);
             EXPECT_DOUBLE_EQ(v.m_end_x, 130 + A2x);
             EXPECT_DOUBLE_EQ(v.m_degKakudo, 15);
             EXPECT_EQ(v.m_strFontName, platform::ToCp932(QStringLiteral("ＭＳ 明朝")));
             EXPECT_EQ(doc.JwwMoji[1].m_nMojiShu, 0u);
             EXPECT_EQ(doc.JwwMoji[1].Root.m_nPenColor, 2) << "no pen has style 12's colour";
             EXPECT_DOUBLE_EQ(doc.JwwMoji[1].m_dSizeY, 7.0);
             EXPECT_EQ(doc.JwwMoji[1].m_strFontName, platform::ToCp932(QStringLiteral(u"ＭＳ ゴシック")));
             EXPECT_EQ(doc.JwwMoji[2].m_nMojiShu, 10u);
         }},
        {"on A3 the paper's centre is the origin; rectangles have no record, solids one",
         [](Drawing& d) {
             // Replaces the A2 set by the loop. The shift expected on A3 is 210 by 149, not 148.5
             // for the height, so the line to (420, 298) ends at (210, 149).
             d.canvas.FPapa_No = 3;
             d.store->Fdata.push_back(Line(0, 0, 420, 298));
             d.store->Fdata.push_back(Figure(DrBox));
             // The corners left unset count as 0, so the triangle is (0, 0), (420, 0), (0, 298).
             // The record has room for four points, and the fourth takes the values of the third.
             Rdata solid = Figure(Drsankaku, 4, 1, 2, 3);
             solid.px2 = 420;
             solid.py3 = 298;
             d.store->Fdata.push_back(solid);
         },
         [](const JwwDocument& doc) {
             EXPECT_EQ(doc.JWWHd.m_nZumen, 3u);
             ASSERT_EQ(doc.JwwSen.size(), 1u);
             EXPECT_DOUBLE_EQ(doc.JwwSen[0].m_start_x, -210);
             EXPECT_DOUBLE_EQ(doc.JwwSen[0].m_start_y, -149);
             EXPECT_DOUBLE_EQ(doc.JwwSen[0].m_end_x, 210);
             EXPECT_DOUBLE_EQ(doc.JwwSen[0].m_end_y, 149);
             ASSERT_EQ(doc.JwwSolid.size(), 1u);
             const CDataSolid& s = doc.JwwSolid[0];
             EXPECT_DOUBLE_EQ(s.m_start_x, -210);
             EXPECT_DOUBLE_EQ(s.m_end_x, 210);
             EXPECT_DOUBLE_EQ(s.m_DPoint2_y, 149);
             EXPECT_DOUBLE_EQ(s.m_DPoint3_y, 149) << "a triangle repeats its last corner";
             EXPECT_EQ(s.Root.m_nPenColor, 4);
             EXPECT_EQ(s.Root.m_nGLayer, 2);
             EXPECT_EQ(s.Root.m_nLayer, 3);
             EXPECT_EQ(s.m_Color, 0u);
             EXPECT_TRUE(doc.JwwBlock.empty());
         }},
    };
    // A new drawing for every row keeps the figures, strings and paper of one case out of the
    // next.
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d;
        d.canvas.FPapa_No = 2;
        // Every pen gets its own colour, so a style's colour points to one pen at most: 0x060000
        // is pen 6, while 0xABCDEF of style 12 matches none.
        for (int k = 1; k <= 9; ++k)
            d.canvas.Pen_color[k] = 0x010000u * k;
        // Cleared first so that nothing preset in the style remains. Sizes are in tenths: 45, 55
        // and -5 are saved as 4.5, 5.5 and -0.5.
        d.canvas.FMyMoziRetu[3] = {};
        d.canvas.FMyMoziRetu[3].col = 0x060000;
        d.canvas.FMyMoziRetu[3].Haba = 45;
        d.canvas.FMyMoziRetu[3].takasa = 55;
        d.canvas.FMyMoziRetu[3].Pitch = -5;
        d.canvas.FMyMoziRetu[3].fontname = QStringLiteral("ＭＳ 明朝");
        d.canvas.FMyMoziRetu[12].col = 0xABCDEF;
        d.canvas.FMyMoziRetu[12].takasa = 70;
        // Runs after the common setup so that a case can override it, as the A3 case does with the
        // paper.
        c.build(d);
        c.check(Saved(d));
    }
}

TEST(JwwSaveHeader, LayersPensKindsCommentAndNames)
{
    Drawing d;
    d.canvas.FPapa_No = 9;
    d.canvas.FGrupe_Scale.fill(1);
    d.canvas.FGrupe_Scale[4] = 200;
    // The canvas and the bar name different write groups, 4 and 5, to show which one feeds which
    // field: the canvas decides the state of the groups, the bar the number of the write group.
    d.canvas.FWriteGrupe_No = 4;
    // Saved states are 0 for hidden, 1 for display only, 2 for editable and 3 for the one written
    // to. Group 1 becomes 0 and group 2 becomes 1.
    d.bar.FRG_ban = 5;
    d.bar.LGCheck[1] = LayerHidden;
    d.bar.LGCheck[2] = LayerDisplayOnly;
    // Indexed by group, then layer. Within group 2, layer 7 is saved as 0, the write layer 3 as 3
    // and the untouched layer 0 as 2.
    d.bar.LCheck[2][7] = LayerHidden;
    d.bar.FR_ban[2] = 3;
    // The background colour is saved in pen slot 0, while pens 1 to 9 keep their own numbers.
    d.canvas.Color = 0x102030;
    d.canvas.Pen_color[9] = 0x445566;
    d.canvas.PrPen_color[9] = 0x778899;
    // The width goes to the print pen; the screen pen is expected to keep 1.
    d.canvas.Pen_width[9] = 7;
    // 0.25 is exact in single precision, so it widens to the same double and the comparison holds.
    d.canvas.Pen_Tenkei[9] = 0.25f;
    d.canvas.Pen_color[10] = 0x999999; // pen 10 has no place
    d.canvas.FMyMoziRetu[10].Haba = 35;
    d.canvas.FMyMoziRetu[10].takasa = 45;
    d.canvas.FMyMoziRetu[10].Pitch = 5;
    // The same colour as pen 9, to show that pen 9 is passed over in the search and the text falls
    // back to colour 2.
    d.canvas.FMyMoziRetu[10].col = 0x445566;
    d.records.FirstSeta.JwFile_Koment = QStringLiteral("二階平面図");
    d.records.Names.setLayerName(2, 3, QStringLiteral("壁"));
    d.records.Names.setGroupName(15, QStringLiteral("詳細図"));

    const JwwDocument doc = Saved(d);
    const JWWHead& h = doc.JWWHd;
    EXPECT_EQ(h.head, QByteArray("JwwData."));
    EXPECT_EQ(h.JW_DATA_VERSION, 700u);
    EXPECT_EQ(h.m_nZumen, 9u);
    EXPECT_EQ(h.GLay[4].m_adScale, 200);
    EXPECT_EQ(h.GLay[4].m_anGLay, 3u) << "the canvas's write group";
    EXPECT_EQ(h.GLay[5].m_anGLay, 2u);
    EXPECT_EQ(h.m_nWriteGLay, 5u) << "the bar's";
    EXPECT_EQ(h.GLay[1].m_anGLay, 0u);
    EXPECT_EQ(h.GLay[2].m_anGLay, 1u);
    EXPECT_EQ(h.GLay[2].m_nLay[7].m_aanLay, 0u);
    EXPECT_EQ(h.GLay[2].m_nLay[3].m_aanLay, 3u);
    EXPECT_EQ(h.GLay[2].m_nLay[0].m_aanLay, 2u);
    EXPECT_EQ(h.GLay[6].m_nLay[0].m_aanLay, 3u);
    EXPECT_EQ(h.GLay[6].m_anWriteLay, 0u);
    EXPECT_EQ(h.m_Pen[0].m_m_aPenColor, 0x102030u);
    EXPECT_EQ(h.m_Pen[9].m_m_aPenColor, 0x445566u);
    EXPECT_EQ(h.m_Pen[9].m_anPenWidth, 1u);
    EXPECT_EQ(h.m_PrtPen[9].m_aPrtpenColor, 0x778899u);
    EXPECT_EQ(h.m_PrtPen[9].m_anPrtPenWidth, 7u);
    EXPECT_DOUBLE_EQ(h.m_PrtPen[9].m_adPrtTenHankei, 0.25);
    EXPECT_EQ(h.m_PrtPen[0].m_aPrtpenColor, 0xFFFFFFu) << "print pen 0 keeps the new value";
    // Styles count from 1 and the header's slots from 0, so style 10 is found in slot 9.
    EXPECT_DOUBLE_EQ(h.m_Moji[9].m_adMojiX, 3.5);
    EXPECT_DOUBLE_EQ(h.m_Moji[9].m_adMojiy, 4.5);
    EXPECT_DOUBLE_EQ(h.m_Moji[9].m_adMojiD, 0.5);
    EXPECT_EQ(h.m_Moji[9].m_anMojiCol, 2u) << "only pens 1-8 give a text its colour";
    EXPECT_EQ(h.m_strMemo, platform::ToCp932(QStringLiteral("二階平面図")));
    // Layer names lie in one flat list of 16 per group: layer 3 of group 2 is entry 35.
    EXPECT_EQ(h.m_aStrLayName[2 * 16 + 3], platform::ToCp932(QStringLiteral("壁")));
    EXPECT_EQ(h.m_aStrGLayName[15], platform::ToCp932(QStringLiteral("詳細図")));
    EXPECT_TRUE(doc.JwwSen.empty() && doc.JwwMoji.empty()) << "an empty drawing: the header only";
}

TEST(JwwSaveFile, ASaveThatCannotBeMadeWritesNothing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("plan.jww");
    // The earlier content lets the test tell an untouched file from one that was emptied or partly
    // written. All the refused cases share this file.
    ASSERT_TRUE(jwwtest::WriteFile(file, QByteArray("previous")));
    const struct {
        const char* name;
        std::function<void(Drawing&)> change;
        const char16_t* reason;
    } cases[] = {
        {"a background of a system colour", [](Drawing& d) { d.canvas.Color = 0x80000005u; },
         u"背景色 $80000005 はRGBの色ではありません。"},
        {"a pen colour that is no RGB value", [](Drawing& d) { d.canvas.Pen_color[4] = 0xFF000000u; },
         u"ペン4 の色 $FF000000 はRGBの色ではありません。"},
        {"a print colour that is no RGB value",
         [](Drawing& d) { d.canvas.PrPen_color[9] = 0x80000000u; },
         u"ペン9 の印刷色 $80000000 はRGBの色ではありません。"},
        {"a text of a style above 60",
         [](Drawing& d) { d.store->Fdata.push_back(Text(d, QStringLiteral("a"), 61)); },
         u"文字種 61 の文字があります（0～60）。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d;
        // A valid line comes first, so there is something to write and the refusal can come only
        // from the change that follows.
        d.store->Fdata.push_back(Line(0, 0, 1, 1));
        c.change(d);
        QString why;
        EXPECT_FALSE(SaveJwwDrawing(file, d.source(), &why));
        // The whole message is compared, including the pen number and the eight hex digits, so
        // rewording it in the saver means changing this table too.
        EXPECT_EQ(why, QString::fromUtf16(c.reason));
        EXPECT_EQ(jwwtest::ReadFile(file), QByteArray("previous"));
    }

    // A sound drawing replaces the file.
    Drawing d;
    // Uses the same path as the refused saves, so this also shows that an existing file can be
    // overwritten, and reading it back finds the one line.
    d.store->Fdata.push_back(Line(0, 0, 1, 1));
    QString why;
    ASSERT_TRUE(SaveJwwDrawing(file, d.source(), &why)) << why.toStdString();
    JwwDocument back;
    ASSERT_TRUE(jwwRead(file, back));
    EXPECT_EQ(back.JwwSen.size(), 1u);
}

TEST(JwwSaveSuffix, TheSuffixIsReadOnlyWhereItIsWhole)
{
    // Width and height must be numbers above zero: 0, -1, w and 1e300 all refuse the suffix. The
    // spacing is optional and forgiving: missing or unreadable, it counts as 0.
    const struct {
        const char* text;
        bool read;
        const char* base;
        // Fractions are cut towards zero, so 12.9, 8.2 and -3.7 give 12, 8 and -3. Spaces around
        // the numbers and fields after the third do no harm.
        int64_t w, h, p;
    } cases[] = {
        {"ab##25/30/5/0/0/0", true, "ab", 25, 30, 5},
        {"a##25/30", true, "a", 25, 30, 0},
        {"xy## 12.9 / 8.2/-3.7/9/9/9/extra", true, "xy", 12, 8, -3},
        {"##25/30/5/0/0/0ab", false, "", 0, 0, 0},
        {"a##2/3/", false, "", 0, 0, 0}, // seven characters
        {"abc##0/30/5/0/0/0", false, "", 0, 0, 0},
        {"abc##25/-1/5/0/0/0", false, "", 0, 0, 0},
        {"abc##w/30/5/0/0/0", false, "", 0, 0, 0},
        {"abc##1e300/30/5", false, "", 0, 0, 0},
        {"abc#25/30/5/0/0/0", false, "", 0, 0, 0},
        {"図面##25/30/x", true, "図面", 25, 30, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MoziSuffix s;
        ASSERT_EQ(MoziSuffix_Yomu(QString::fromUtf8(c.text), s), c.read);
        // A refused suffix promises nothing about the result, so the zeros in those rows are
        // fillers that are not compared.
        if (!c.read)
            continue;
        EXPECT_EQ(s.base, QString::fromUtf8(c.base));
        EXPECT_EQ(s.width, c.w);
        EXPECT_EQ(s.height, c.h);
        EXPECT_EQ(s.spacing, c.p);
    }
}

} // namespace

} // namespace jww_save_conversion_test

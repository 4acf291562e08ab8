// The site-area object on its own: the rounded length and area texts, the
// entries of each kind with the lines, texts and signs that show them, the
// output lists with shared sides once and outline sides left out, Back, and
// where the anchor placement puts a text.

#include "commands/area/area_text_anchor.h"
#include "commands/area/site_area_object.h"

#include "platform/message_box.h"
#include "site_area_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace site_area_object_test {

using sitearea_test::SiteAreaSettings;
using sitearea_test::Styles;

#define EXPECT_POINT_AT(px, py, x, y)                                                              \
    do {                                                                                           \
        EXPECT_NEAR(px, x, 1e-9);                                                                  \
        EXPECT_NEAR(py, y, 1e-9);                                                                  \
    } while (0)

struct SiteAreaObject : SiteAreaSettings {
    TSikichiMenobj make(uint8_t kind, double scale = 1)
    {
        return TSikichiMenobj(3, 4, scale, Styles(), kind);
    }
};

TEST(AreaTextAnchor, NineCodesAndTheWidthRule)
{
    const TRRmoziretu2 st = Styles(); // style 1: 3 mm characters, style 2: 6 mm, 0.5 mm apart
    struct Row {
        const char* what;
        QString s;
        uint8_t style, code;
        double kakudo;
        double bx, by, ex, ey;
    } rows[] = {
        // "ab": 3 mm wide, 3 mm high, sitting on (10, 20).
        {"0 lower left", QStringLiteral("ab"), 1, 0, 0, 10, 20, 13, 20},
        {"1 lower middle", QStringLiteral("ab"), 1, 1, 0, 8.5, 20, 11.5, 20},
        {"2 lower right", QStringLiteral("ab"), 1, 2, 0, 7, 20, 10, 20},
        {"3 middle right", QStringLiteral("ab"), 1, 3, 0, 7, 18.5, 10, 18.5},
        {"4 upper right", QStringLiteral("ab"), 1, 4, 0, 7, 17, 10, 17},
        {"5 upper middle", QStringLiteral("ab"), 1, 5, 0, 8.5, 17, 11.5, 17},
        {"6 centre", QStringLiteral("ab"), 1, 6, 0, 8.5, 18.5, 11.5, 18.5},
        {"7 upper left", QStringLiteral("ab"), 1, 7, 0, 10, 17, 13, 17},
        {"8 middle left", QStringLiteral("ab"), 1, 8, 0, 10, 18.5, 13, 18.5},
        {"another code as 0", QStringLiteral("ab"), 1, 9, 0, 10, 20, 13, 20},
        // Full width, and the spacing after every character but the last.
        {"full width", QStringLiteral(u"あい"), 2, 0, 0, 10, 20, 22.5, 20},
        {"half width spaced", QStringLiteral("ab"), 2, 0, 0, 10, 20, 16.25, 20},
        // A character outside the basic plane counts once, full width.
        {"surrogate pair", QStringLiteral(u"𠮷a"), 1, 0, 0, 10, 20, 14.5, 20},
        // Turned a quarter: the offset turns with the text.
        {"centre at 90", QStringLiteral("ab"), 1, 6, 90, 11.5, 18.5, 11.5, 21.5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        double bx = 10, by = 20, ex = 0, ey = 0;
        MoziIchi(bx, by, ex, ey, r.s, r.code, st[r.style], r.kakudo);
        EXPECT_POINT_AT(bx, by, r.bx, r.by);
        EXPECT_POINT_AT(ex, ey, r.ex, r.ey);
    }
    // Along +x the end lies exactly level with the base point.
    double bx = 0.1, by = 0.3, ex = 0, ey = 0;
    MoziIchi(bx, by, ex, ey, QStringLiteral("7.25"), 1, st[1], 0);
    EXPECT_EQ(ey, by);
}

TEST_F(SiteAreaObject, LengthTextsByDecimalsUnitAndRounding)
{
    struct Row {
        uint8_t keta, tani, kiri;
        double scale, length;
        const char* text;
    } rows[] = {
        {2, 0, 0, 1, 12.3456, "12.34"},
        {2, 0, 1, 1, 12.3456, "12.35"},
        {2, 0, 2, 1, 12.3456, "12.35"},
        {2, 0, 0, 1, 12.3991, "12.40"},
        {2, 1, 0, 100, 100, "10.00"},     // metres at 1:100
        {0, 0, 0, 1, 12.3456, "12"},
        {0, 0, 0, 1, 13 - 1e-11, "13"},   // no unit lost to binary noise
        {3, 0, 0, 1, 12.3456, "12.345"},
        {7, 0, 0, 1, 12.3456, "12.345"},  // beyond 3: three decimals
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        RFirstData22.Sikichi_hyouziketa = r.keta;
        RFirstData22.Sikichi_tani = r.tani;
        RFirstData22.kiri_age = r.kiri;
        TSikichiMenobj o = make(SikichiSansya, r.scale);
        EXPECT_EQ(o.Nagasa2tenStr(0, 0, r.length, 0), QString::fromUtf8(r.text));
    }
    // Areas carry two decimals more, at most five; products of texts.
    RFirstData22.Sikichi_hyouziketa = 2;
    TSikichiMenobj o = make(SikichiSansya);
    EXPECT_EQ(o.Menseki_Kake(QStringLiteral("4.00"), QStringLiteral("3.00")), "12.0000");
    EXPECT_EQ(o.Menseki_Kake(QStringLiteral("4.00"), QStringLiteral("x")), "0.0000");
    EXPECT_EQ(o.Menseki_Heron(QStringLiteral("3.00"), QStringLiteral("4.00"),
                              QStringLiteral("5.00")),
              "6.0000");
    RFirstData22.Sikichi_hyouziketa = 3;
    EXPECT_EQ(o.MensekiStr(1.5), "1.50000");
    EXPECT_EQ(o.ZahyoStr(-1.5), "-1.500");
    EXPECT_EQ(o.Marume6(-0.1234567), -0.123456);
}

TEST_F(SiteAreaObject, ABaseAndHeightEntryWithItsLinesTextsAndSign)
{
    RFirstData22.Sikichi_tani = 0;
    RFirstData22.sencol_no = 3;
    RFirstData22.enco1_no = 4;
    RFirstData22.SYa_Typ = 5;
    RFirstData22.SGen_Typ = 6;
    RFirstData22.SMen_Ban = 7;
    TSikichiMenobj o = make(SikichiSansya);
    o.Add(0, 0, 4, 0, 1, 3, false);
    ASSERT_EQ(o.Fichi, 1);
    const RSikiData& e = o.SikiData.at(0);
    EXPECT_EQ(e.Genstr.str, "4.00");
    EXPECT_EQ(e.Yastr[0].str, "3.00");
    EXPECT_EQ(e.syoukei, "12.0000") << "base x height, the doubled area";
    EXPECT_EQ(e.Fugostr.str, "7");
    // The base, and the height from the foot of the perpendicular.
    EXPECT_POINT_AT(e.GenSen.x1, e.GenSen.y1, 0, 0);
    EXPECT_POINT_AT(e.GenSen.x2, e.GenSen.y2, 4, 0);
    EXPECT_EQ(e.GenSen.typ, 6);
    EXPECT_EQ(e.GenSen.col, 3);
    EXPECT_POINT_AT(e.YaSen[0].x1, e.YaSen[0].y1, 1, 0);
    EXPECT_POINT_AT(e.YaSen[0].x2, e.YaSen[0].y2, 1, 3);
    EXPECT_EQ(e.YaSen[0].typ, 5);
    // The base text stands centred on the base's middle, reading along it;
    // the height text reads upward along the height.
    EXPECT_POINT_AT(e.Genstr.mx1, e.Genstr.my1, -1, 0);
    EXPECT_POINT_AT(e.Genstr.mx2, e.Genstr.my2, 5, 0);
    EXPECT_EQ(e.Genstr.kakudo, 0);
    EXPECT_EQ(e.Yastr[0].kakudo, 90);
    EXPECT_POINT_AT(e.Yastr[0].mx1, e.Yastr[0].my1, 1, -1.5);
    EXPECT_NEAR(e.Yastr[0].my2, 4.5, 1e-9);
    EXPECT_EQ(e.Yastr[0].No, 1);
    // The sign centred on the centroid, its ellipse the text's height round.
    EXPECT_POINT_AT(e.Fugostr.mx1, e.Fugostr.my1, 5.0 / 3 - 0.75, 1 - 1.5);
    EXPECT_POINT_AT(e.FugoEn.x, e.FugoEn.y, 5.0 / 3, 1);
    EXPECT_EQ(e.FugoEn.r, 3);
    EXPECT_EQ(e.FugoEn.col, 4);
    EXPECT_EQ(e.FugoEn.typ, 1);

    o.matome(0);
    ASSERT_EQ(o.Fsen_d.size(), 2u);
    EXPECT_EQ(o.Fstr_d.size(), 3u);
    ASSERT_EQ(o.Fen_d.size(), 1u);
    EXPECT_EQ(o.Fen_d[0].henpei, 0.7);
    EXPECT_EQ(o.Fen_d[0].r, 3);
    EXPECT_EQ(o.Fen_d[0].kaisikaku, 0);
    EXPECT_EQ(o.Fen_d[0].syurokaku, 0);

    // A base at an angle: the text reads from left to right.
    o.Add(4, 4, 0, 0, 0, 4, false);
    EXPECT_NEAR(o.SikiData.at(1).Genstr.kakudo, 45, 1e-9);
    EXPECT_EQ(o.SikiData.at(1).Fugostr.str, "8");
}

TEST_F(SiteAreaObject, TheKindsShowTheirOwnLines)
{
    struct Row {
        uint8_t kind;
        size_t lines, texts;
    } rows[] = {
        {SikichiSansya, 2, 3},      // base and height
        {SikichiSansyaDrawn, 1, 3}, // the base lies in the drawing
        {SikichiSansyaAuto, 4, 3},  // all sides and the height
        {SikichiHeron, 3, 4},
        {SikichiHeronDrawn, 0, 4},
        {SikichiHeronAuto, 3, 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.kind));
        TSikichiMenobj o = make(r.kind);
        o.Add(0, 0, 30, 0, 10, 40, true);
        o.matome(0);
        EXPECT_EQ(o.Fsen_d.size(), r.lines);
        EXPECT_EQ(o.Fstr_d.size(), r.texts);
        EXPECT_EQ(o.Fen_d.size(), 1u);
    }
}

TEST_F(SiteAreaObject, SharedSidesOnceAndOutlineSidesLeftOut)
{
    // A square cut by its diagonal, as a cut boundary gives it.
    RFirstData22.Sikichi_tani = 0;
    for (uint8_t kind : {SikichiHeron, SikichiHeronAuto, SikichiSansyaAuto}) {
        SCOPED_TRACE(int(kind));
        TSikichiMenobj o = make(kind);
        o.Add(0, 0, 10, 0, 10, 10, true);
        o.Add(0, 0, 10, 10, 0, 10, true);
        if (kind != SikichiHeron) {
            int i = 0;
            for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}})
                o.Add_gaiZa(i++, x, y);
        }
        o.matome(0);
        int diagonals = 0, outline = 0;
        for (const RSendata& s : o.Fsen_d) {
            const bool diagonal = std::fabs(std::fabs(s.x1 - s.x2) - 10) < 1e-9 &&
                                  std::fabs(std::fabs(s.y1 - s.y2) - 10) < 1e-9 &&
                                  (s.x1 - s.x2) * (s.y1 - s.y2) > 0;
            diagonals += diagonal;
            outline += (s.x1 == s.x2 && (s.x1 == 0 || s.x1 == 10)) ||
                       (s.y1 == s.y2 && (s.y1 == 0 || s.y1 == 10));
        }
        EXPECT_EQ(diagonals, 1) << "the shared side once";
        if (kind == SikichiHeron)
            EXPECT_EQ(o.Fsen_d.size(), 5u);
        else
            EXPECT_EQ(outline, 0) << "the boundary already lies in the drawing";
        int diagonalTexts = 0;
        for (const Rmoziko& m : o.Fstr_d)
            diagonalTexts += m.str == "14.14";
        EXPECT_EQ(diagonalTexts, 1);
    }
}

TEST_F(SiteAreaObject, HeronOfSidesThatNoLongerCloseWarnsAndCountsZero)
{
    platform::MessageBoxRecorder boxes;
    RFirstData22.Sikichi_tani = 0;
    TSikichiMenobj o = make(SikichiHeron);
    // 10.00, 5.005 and 4.995: truncated, 10.00 + 5.00 + 4.99 do not close.
    o.Add(0, 0, 10, 0, 4.995, 0, false);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Warning);
    EXPECT_EQ(boxes.boxes()[0].text,
              QStringLiteral(u"ヘロンでは計算できない直線に近いメッシュがあります。"
                             u"エラーカ所の面積を0で出力しました。\r\n"
                             u"PEN6点で開始位置を変更して調整してください"));
    EXPECT_EQ(o.SikiData.at(0).syoukei, "0");
    // A proper triangle goes on without a box.
    o.Add(0, 0, 3, 0, 3, 4, false);
    EXPECT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(o.SikiData.at(1).syoukei, "6.0000");
    EXPECT_EQ(o.SikiData.at(1).Fugostr.str, "2");
}

TEST_F(SiteAreaObject, SectionTrianglesLevelOrSplitAndBackTakesBothHalves)
{
    TSikichiMenobj o = make(SikichiDanmen, 10);
    // Two corners level: one record, its horizontal side first.
    o.Add(0, 0, 10, 3, 5, 0, false);
    ASSERT_EQ(o.DanseiData.size(), 1u);
    EXPECT_EQ(o.Fichi, 1);
    const RDanseiData& d = o.DanseiData[0];
    EXPECT_POINT_AT(d.Dten1.x, d.Dten1.y, 0, 0);
    EXPECT_POINT_AT(d.Dten2.x, d.Dten2.y, 5, 0);
    EXPECT_POINT_AT(d.Dten3.x, d.Dten3.y, 10, 3);
    EXPECT_NEAR(static_cast<double>(d.DA), 0.5 * 50 * 30, 1e-6);
    EXPECT_NEAR(static_cast<double>(d.Db), 5, 1e-12);
    EXPECT_NEAR(static_cast<double>(d.Dh), 3, 1e-12);
    EXPECT_NEAR(static_cast<double>(d.DIx), 5.0 * 27 / 36, 1e-12);
    EXPECT_EQ(d.DSen1.col, 5);
    EXPECT_EQ(d.DSen1.typ, 1);

    // No corners level: cut through the middle corner into two records.
    o.Add(0, 0, 10, 5, 4, 10, false);
    ASSERT_EQ(o.DanseiData.size(), 3u);
    EXPECT_EQ(o.Fichi, 3);
    const RDanseiData& low = o.DanseiData[1];
    const RDanseiData& high = o.DanseiData[2];
    EXPECT_POINT_AT(low.Dten1.x, low.Dten1.y, 10, 5);
    EXPECT_POINT_AT(low.Dten2.x, low.Dten2.y, 2, 5);
    EXPECT_POINT_AT(low.Dten3.x, low.Dten3.y, 0, 0);
    EXPECT_POINT_AT(high.Dten3.x, high.Dten3.y, 4, 10);
    EXPECT_TRUE(high.SplitHalf);
    EXPECT_EQ(high.DSen1.x1, 0) << "the picked sides stay with the first half";
    EXPECT_EQ(high.DSen1.x2, 0);
    EXPECT_NEAR(static_cast<double>(low.DA + high.DA), 40 * 100, 1e-6) << "the whole triangle";
    EXPECT_NEAR(static_cast<double>(o.DRui.A_total), 750 + 4000, 1e-6);

    // One Back takes the whole picked triangle, and its share of the totals.
    o.Back();
    EXPECT_EQ(o.DanseiData.size(), 1u);
    EXPECT_EQ(o.Fichi, 1);
    EXPECT_NEAR(static_cast<double>(o.DRui.A_total), 750, 1e-6);
    o.Back();
    EXPECT_TRUE(o.DanseiData.empty());
    EXPECT_EQ(o.DRui.A_total, 0);
}

TEST_F(SiteAreaObject, CoordinatePointsInBothAxesRelativeToTheFirst)
{
    RFirstData22.Sikichi_tani = 1;
    for (uint8_t zatyp : {0, 1}) {
        SCOPED_TRACE(int(zatyp));
        RFirstData22.susiki_zatyp = zatyp;
        TSikichiMenobj o = make(SikichiZahyo, 100);
        o.Add_Za(10, 20);
        o.Add_Za(40, 30);
        ASSERT_EQ(o.SikiZaData.size(), 2u);
        EXPECT_EQ(o.SikiZaData[0].px, 0);
        EXPECT_EQ(o.SikiZaData[0].py, 0);
        // 30 and 10 paper millimetres at 1:100 in metres, swapped in survey axes.
        EXPECT_NEAR(o.SikiZaData[1].px, zatyp == 1 ? 1 : 3, 1e-12);
        EXPECT_NEAR(o.SikiZaData[1].py, zatyp == 1 ? 3 : 1, 1e-12);
        EXPECT_NEAR(o.p0x, zatyp == 1 ? 2 : 1, 1e-12);
        // The label's lower right corner on the point.
        const Rmoziko& label = o.SikiZaData[1].Fugostr;
        EXPECT_EQ(label.str, "Pt-2");
        EXPECT_POINT_AT(label.mx2, label.my2, 40, 30);
        EXPECT_POINT_AT(label.mx1, label.my1, 40 - 6, 30);
        o.matome_za();
        ASSERT_EQ(o.Fstr_d.size(), 2u);
        EXPECT_EQ(o.Fstr_d[0].str, "Pt-1");
    }
}

TEST_F(SiteAreaObject, BackAndClear)
{
    TSikichiMenobj o = make(SikichiZahyo);
    o.Back();
    EXPECT_EQ(o.Fichi, 0);
    EXPECT_TRUE(o.SikiZaData.empty());
    o.Add_Za(1, 2);
    o.Back();
    EXPECT_TRUE(o.SikiZaData.empty());
    EXPECT_EQ(o.Fichi, 0);

    // A dropped triangle's sign number is given to the next one; the
    // automatic kinds drop their last triangle too.
    for (uint8_t kind : {SikichiSansya, SikichiHeronDrawn, SikichiSansyaAuto}) {
        TSikichiMenobj t = make(kind);
        t.Add(0, 0, 3, 0, 3, 4, false);
        t.Add(10, 0, 13, 0, 13, 4, false);
        t.Back();
        ASSERT_EQ(t.SikiData.size(), 1u) << int(kind);
        t.Add(20, 0, 23, 0, 23, 4, false);
        EXPECT_EQ(t.SikiData.at(1).Fugostr.str, "2");
        EXPECT_EQ(t.SikiData.at(1).FugoEn.x, 22);
    }

    TSikichiMenobj c = make(SikichiSansya);
    c.Add(0, 0, 3, 0, 3, 4, false);
    c.Add_gaiZa(2, 5, 5);
    c.matome(0);
    c.HyoudataSaku();
    c.Kakudo = 33;
    c.p0x = 9;
    c.clear();
    EXPECT_EQ(c.Fichi, 0);
    EXPECT_TRUE(c.SikiData.empty() && c.SgaiData.empty() && c.Fsen_d.empty() &&
                c.Fstr_d.empty() && c.Fen_d.empty() && c.HyouData.empty() &&
                c.HyouStrData.isEmpty());
    EXPECT_EQ(c.Kakudo, 33);
    EXPECT_EQ(c.p0x, 9);
}

} // namespace site_area_object_test

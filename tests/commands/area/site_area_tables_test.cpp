// The site-area result tables: rows, rulings and totals of the
// base-and-height, Heron and coordinate tables, the section-property list,
// and the comma-separated clipboard lines.

#include "commands/area/site_area_object.h"

#include "platform/clipboard.h"
#include "site_area_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <vector>

namespace site_area_tables_test {

using sitearea_test::SiteAreaSettings;
using sitearea_test::Styles;

std::vector<QString> Strings(std::initializer_list<const char16_t*> list)
{
    std::vector<QString> out;
    for (const char16_t* s : list)
        out.push_back(QString::fromUtf16(s));
    return out;
}

struct SiteAreaTables : SiteAreaSettings {
    platform::MemoryClipboardBackend backend;
    platform::Clipboard clip{backend};

    TSikichiMenobj make(uint8_t kind, double scale = 1)
    {
        TSikichiMenobj o(3, 4, scale, Styles(), kind);
        o.clipboard = &clip;
        return o;
    }

    // The strings of the table's texts, in record order.
    static std::vector<QString> Texts(const TSikichiMenobj& o)
    {
        std::vector<QString> out;
        for (const Rdata& r : o.HyouData)
            if (r.ztyp == DrMozi)
                out.push_back(o.HyouStrData.value(r.s));
        return out;
    }
    // The text record of `s`; fails the test when there is none.
    static const Rdata* TextRecord(const TSikichiMenobj& o, const QString& s)
    {
        for (const Rdata& r : o.HyouData)
            if (r.ztyp == DrMozi && o.HyouStrData.value(r.s) == s)
                return &r;
        ADD_FAILURE() << "no text " << s.toStdString();
        return nullptr;
    }
    static std::set<double> HorizontalRulings(const TSikichiMenobj& o)
    {
        std::set<double> ys;
        for (const Rdata& r : o.HyouData)
            if (r.ztyp == DrSen && r.y1 == r.y2)
                ys.insert(r.y1);
        return ys;
    }
    // Vertical rulings as (x, lower end).
    static std::set<std::pair<double, double>> VerticalRulings(const TSikichiMenobj& o)
    {
        std::set<std::pair<double, double>> xs;
        for (const Rdata& r : o.HyouData)
            if (r.ztyp == DrSen && r.x1 == r.x2)
                xs.insert({r.x1, std::min(r.y1, r.y2)});
        return xs;
    }
};

TEST_F(SiteAreaTables, BaseAndHeightTableRowsRulingsAndTotals)
{
    RFirstData22.Sikichi_tani = 0;
    RFirstData22.hyocol_no = 7;
    const double R = 5.5, c = 1.25; // rows 5.5 high, texts 3 high
    TSikichiMenobj o = make(SikichiSansya);
    o.Add(0, 0, 4, 0, 1, 3, false); // 4.00 x 3.00
    o.HyoudataSaku();
    EXPECT_EQ(HorizontalRulings(o), (std::set<double>{0, -R, -2 * R, -3 * R, -4 * R}));
    EXPECT_EQ(VerticalRulings(o), (std::set<std::pair<double, double>>{
                                      {0, -4 * R}, {80, -4 * R}, {50, -4 * R}, {10, -2 * R},
                                      {30, -2 * R}}));
    EXPECT_EQ(Texts(o), Strings({u"符号", u"底　辺", u"高　さ", u"小　　計", u"1",
                                              u"4.00", u"3.00", u"12.0000", u"倍 面 積",
                                              u"12.0000", u"敷 地 面 積", u"6.0000"}));
    EXPECT_EQ(o.Baimen, "12.0000");
    EXPECT_EQ(o.Goukei, "6.0000");
    // Every record is on the table's group and layer; the rulings in their pen.
    for (const Rdata& r : o.HyouData) {
        EXPECT_EQ(r.glp, 3);
        EXPECT_EQ(r.lay, 4);
        EXPECT_EQ(r.typ, 1);
        EXPECT_EQ(r.col, r.ztyp == DrSen ? 7 : 1);
    }
    // Headers centred in their cells, row texts c above their row's foot:
    // the sign centred, the numbers ending on the cell's right inset.
    const Rdata* head = TextRecord(o, QStringLiteral(u"符号"));
    ASSERT_TRUE(head);
    EXPECT_DOUBLE_EQ(head->mx1, 5 - 3);
    EXPECT_DOUBLE_EQ(head->my1, -R / 2 - 1.5);
    const Rdata* sign = TextRecord(o, QStringLiteral("1"));
    ASSERT_TRUE(sign);
    EXPECT_DOUBLE_EQ(sign->mx1, 5 - 0.75);
    EXPECT_DOUBLE_EQ(sign->my1, -2 * R + c);
    const Rdata* sub = TextRecord(o, QStringLiteral("6.0000"));
    ASSERT_TRUE(sub);
    EXPECT_DOUBLE_EQ(sub->mx2, 73);
    EXPECT_DOUBLE_EQ(sub->my1, -4 * R + c);
    EXPECT_EQ(sub->no, 1);
    EXPECT_EQ(sub->kakudo, 0);

    // A second entry: the subtotals add up, the doubled area halved.
    o.Add(10, 0, 14, 0, 11, 2, false); // 4.00 x 2.00
    o.HyoudataSaku();
    EXPECT_EQ(o.Baimen, "20.0000");
    EXPECT_EQ(o.Goukei, "10.0000");
    EXPECT_EQ(HorizontalRulings(o).size(), 6u);
    // The table is built again, not added to.
    o.HyoudataSaku();
    EXPECT_EQ(Texts(o).size(), 16u);
    EXPECT_EQ(o.HyouStrData.size(), 16);

    // No entries, no figures.
    TSikichiMenobj none = make(SikichiSansya);
    none.HyoudataSaku();
    EXPECT_TRUE(none.HyouData.empty());
}

TEST_F(SiteAreaTables, HalvesOfTheDoubledAreaRoundAwayFromZero)
{
    // 1.15 x 1.23 = 1.4145; half of it, 0.70725, is held a little below.
    RFirstData22.Sikichi_tani = 0;
    RFirstData22.kiri_age = 2;
    TSikichiMenobj o = make(SikichiSansya);
    o.Add(0, 0, 1.15, 0, 0, 1.23, false);
    o.HyoudataSaku();
    EXPECT_EQ(o.SikiData.at(0).syoukei, "1.4145");
    EXPECT_EQ(o.Goukei, "0.7073");
}

TEST_F(SiteAreaTables, HeronTableHasOneTotalRow)
{
    RFirstData22.Sikichi_tani = 0;
    const double R = 5.5;
    TSikichiMenobj o = make(SikichiHeron);
    o.Add(0, 0, 3, 0, 3, 4, false); // 3, 4, 5
    o.HyoudataSaku();
    EXPECT_EQ(Texts(o), Strings({u"符号", u"線長A", u"線長B", u"線長C", u"小　　計",
                                              u"1", u"3.00", u"4.00", u"5.00", u"6.0000",
                                              u"敷 地 面 積", u"6.0000"}));
    EXPECT_EQ(o.Baimen, "6.0000") << "the plain sum of the areas";
    EXPECT_EQ(o.Goukei, "3.0000");
    EXPECT_EQ(HorizontalRulings(o), (std::set<double>{0, -R, -2 * R, -3 * R}));
    EXPECT_EQ(VerticalRulings(o), (std::set<std::pair<double, double>>{
                                      {0, -3 * R}, {100, -3 * R}, {70, -3 * R}, {10, -2 * R},
                                      {30, -2 * R}, {50, -2 * R}}));
}

TEST_F(SiteAreaTables, CoordinateTableOfASquareBothWaysAndThroughNegativeValues)
{
    RFirstData22.susiki_zatyp = 0;
    RFirstData22.Sikichi_tani = 1;
    using Pts = std::vector<std::pair<double, double>>;
    struct Row {
        const char* what;
        uint8_t kiri;
        Pts pts; // paper millimetres; at 1:1000 in metres they are the same numbers
        const char* baimen;
        std::vector<QString> differences, products;
    } rows[] = {
        {"counter-clockwise", 2, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, "-200.0000",
         Strings({u"10.00", u"10.00", u"-10.00", u"-10.00"}),
         Strings({u"0.000000", u"0.000000", u"-100.000000", u"-100.000000"})},
        {"clockwise", 2, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, "200.0000",
         Strings({u"-10.00", u"10.00", u"10.00", u"-10.00"}),
         Strings({u"0.000000", u"100.000000", u"100.000000", u"0.000000"})},
        // Every coordinate relative to the first is negative: truncated on
        // the magnitude, -10 stays -10.
        {"truncated, negative", 0, {{10, 10}, {0, 10}, {0, 0}, {10, 0}}, "-200.0000",
         Strings({u"-10.00", u"-10.00", u"10.00", u"10.00"}),
         Strings({u"0.000000", u"0.000000", u"-100.000000", u"-100.000000"})},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        RFirstData22.kiri_age = r.kiri;
        TSikichiMenobj o = make(SikichiZahyo, 1000);
        for (auto [x, y] : r.pts)
            o.Add_Za(x, y);
        o.HyouzadataSaku();
        EXPECT_EQ(o.Baimen, QString::fromUtf8(r.baimen));
        EXPECT_EQ(o.Goukei, "100.0000");
        const std::vector<QString> t = Texts(o);
        ASSERT_EQ(t.size(), 5u + 4 * 5 + 4);
        for (size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(t[5 + 5 * j], QStringLiteral("Pt-%1").arg(j + 1));
            EXPECT_EQ(t[5 + 5 * j + 3], r.differences[j]) << j;
            EXPECT_EQ(t[5 + 5 * j + 4], r.products[j]) << j;
        }
        EXPECT_EQ(t[1], u"X座標(m)");
        EXPECT_EQ(t[2], u"Y座標(m)");
        EXPECT_EQ(t[27], u"敷地面積 (㎡)");
    }
    // In millimetres the headers say so.
    RFirstData22.Sikichi_tani = 0;
    TSikichiMenobj mm = make(SikichiZahyo);
    mm.Add_Za(0, 0);
    mm.Add_Za(10, 0);
    mm.Add_Za(10, 10);
    mm.HyouzadataSaku();
    const std::vector<QString> t = Texts(mm);
    EXPECT_EQ(t[1], u"X座標(mm)");
    EXPECT_EQ(t[2], u"Y座標(mm)");
    EXPECT_EQ(t.back(), "50.0000");
    EXPECT_EQ(t[t.size() - 2], u"敷地面積 (m㎡)");
    const double R = 5.5;
    EXPECT_EQ(HorizontalRulings(mm), (std::set<double>{0, -R, -2 * R, -3 * R, -4 * R, -5 * R,
                                                       -6 * R}));
    EXPECT_EQ(VerticalRulings(mm), (std::set<std::pair<double, double>>{
                                       {0, -6 * R}, {128, -6 * R}, {93, -6 * R}, {12, -4 * R},
                                       {39, -4 * R}, {66, -4 * R}}));

    // One point: nothing to difference.
    TSikichiMenobj one = make(SikichiZahyo);
    one.Add_Za(5, 5);
    one.HyouzadataSaku();
    EXPECT_EQ(one.Goukei, "0.0000");
}

TEST_F(SiteAreaTables, ClipboardLinesWhenAskedFor)
{
    RFirstData22.Sikichi_tani = 0;
    TSikichiMenobj o = make(SikichiSansya);
    o.Add(0, 0, 4, 0, 1, 3, false);
    clip.SetText(QStringLiteral("before"));
    o.HyoudataSaku();
    EXPECT_EQ(clip.GetText(), QStringLiteral("before")) << "clip_out off leaves it";

    RFirstData22.clip_out = true;
    o.HyoudataSaku();
    EXPECT_EQ(clip.GetText(), QStringLiteral(u"符号,底辺,高さ,小計\r\n1,4.00,3.00,12.0000\r\n"
                                             u",,倍面積,12.0000\r\n,,敷地面積,6.0000\r\n"));

    TSikichiMenobj h = make(SikichiHeron);
    h.Add(0, 0, 3, 0, 3, 4, false);
    h.HyoudataSaku();
    EXPECT_EQ(clip.GetText(), QStringLiteral(u"符号,線長A,線長B,線長C,小計\r\n"
                                             u"1,3.00,4.00,5.00,6.0000\r\n,,,敷地面積,6.0000\r\n"));

    RFirstData22.Sikichi_tani = 1;
    TSikichiMenobj z = make(SikichiZahyo, 1000);
    z.Add_Za(0, 0);
    z.Add_Za(0, 10);
    z.Add_Za(10, 10);
    z.HyouzadataSaku();
    EXPECT_EQ(clip.GetText(),
              QStringLiteral(u"符号,X座標(m),Y座標(m),X(n+1)-X(n-1),Y{X(n+1)-X(n-1)}\r\n"
                             u"Pt-1,0.00,0.00,0.00,0.000000\r\n"
                             u"Pt-2,10.00,0.00,10.00,0.000000\r\n"
                             u"Pt-3,10.00,10.00,-10.00,-100.000000\r\n"
                             u",,,合計,-100.0000\r\n,,,敷地面積,50.0000\r\n"));

    // No entries: an empty text; the section list never goes there.
    TSikichiMenobj none = make(SikichiSansya);
    none.HyoudataSaku();
    EXPECT_EQ(clip.GetText(), QString());
    clip.SetText(QStringLiteral("kept"));
    TSikichiMenobj d = make(SikichiDanmen);
    d.Add(0, 0, 3, 0, 0, 4, false);
    d.HyoudataSaku();
    EXPECT_EQ(clip.GetText(), QStringLiteral("kept"));
}

TEST_F(SiteAreaTables, SectionPropertiesOfARightTriangleAnywhere)
{
    // Right angle at the bottom left, 300 x 400 real millimetres.
    for (double shift : {0.0, 20000.0}) {
        SCOPED_TRACE(shift);
        TSikichiMenobj o = make(SikichiDanmen, 10);
        o.Add(shift, 0, shift + 30, 0, shift, 40, false);
        ASSERT_EQ(o.DanseiData.size(), 1u) << "not split";
        o.HyoudataSaku();
        // Ix is the triangle's own 30 x 40^3 / 36. Half the area lies above
        // the line 40 / sqrt 2 under the apex, and the halves' first moments
        // about it give (2 - sqrt 2) / 6 x 30 x 40^2 = 4686.29, however far
        // from the origin the triangle stands.
        EXPECT_EQ(Texts(o), Strings({
                                u"断面二次モーメント Ix=53333.33 cm^u4",
                                u"断面係数(下) Zx1=4000.00 cm^u3",
                                u"断面係数(上) Zx2=2000.00 cm^u3",
                                u"断面二次半径 ix=9.43 cm",
                                u"断面積 A=600.00 cm^u2",
                                u"塑性断面係数 Zpx=4686.29 cm^u3",
                            }));
        EXPECT_TRUE(std::none_of(o.HyouData.begin(), o.HyouData.end(),
                                 [](const Rdata& r) { return r.ztyp == DrSen; }));
        const Rdata& first = o.HyouData.front();
        EXPECT_DOUBLE_EQ(first.mx1, 0);
        EXPECT_DOUBLE_EQ(first.my1, 1 - 1.5) << "rows 5 apart, c = (5 - 3) / 2";
        EXPECT_DOUBLE_EQ(o.HyouData.back().my1, 1 - 25 - 1.5);
    }
    // A section of no area builds no list.
    TSikichiMenobj flat = make(SikichiDanmen, 10);
    flat.Add(0, 0, 10, 0, 20, 0, false);
    flat.HyoudataSaku();
    EXPECT_TRUE(flat.HyouData.empty());
}

// Worked by hand at 1:1, each rectangle entered as two triangles; a section
// turned a quarter turn gives as its Zpx the Zpy of the section upright.
//
// T: web 20 x 80 (x 40-60, y 0-80) under a flange 100 x 20 (y 80-100).
//   A = 1600 + 2000 = 3600 mm^2. Half of it, 1800, is the web's 1600 and
//   200 of the flange: the line that halves the area is 2 mm into the
//   flange, at y = 82 (the centroid is at 67.78, about which 91.88 would
//   come out). Zpx = 100 x 18 x 9 + 100 x 2 x 1 + 1600 x 42
//   = 16200 + 200 + 67200 = 83600 mm^3.
//   Zpy, the T being symmetric about its middle: 20 x 100^2 / 4 + 80 x 20^2 / 4
//   = 50000 + 8000 = 58000 mm^3.
// L 100 x 50 x 10: leg x 0-10, y 0-100; foot x 10-50, y 0-10.
//   A = 1000 + 400 = 1400 mm^2, half 700.
//   Zpx: below y = 10 lie 500 mm^2, above it the leg's width 10, so
//   500 + 10 (y - 10) = 700 at y = 30 (the centroid is at 37.14).
//   Zpx = 10 x 70 x 35 + 10 x 20 x 10 + 500 x 25 = 24500 + 2000 + 12500
//   = 39000 mm^3.
//   Zpy: left of x = 10 lie 1000 mm^2 > 700, so 100 x = 700 at x = 7 (the
//   centroid is at 12.14). Zpy = 100 x 7 x 3.5 + 100 x 3 x 1.5 + 400 x (30 - 7)
//   = 2450 + 450 + 9200 = 12100 mm^3.
// Rectangle 100 x 200: symmetric, b h^2 / 4 = 100 x 200^2 / 4 = 1000000 mm^3.
TEST_F(SiteAreaTables, PlasticModulusIsTakenAboutTheLineThatHalvesTheArea)
{
    struct Rect {
        double x0, y0, x1, y1;
    };
    struct Case {
        const char* name;
        std::vector<Rect> parts;
        bool turned;
        const char16_t* area;
        const char16_t* zp;
    };
    const std::vector<Rect> tee{{40, 0, 60, 80}, {0, 80, 100, 100}};
    const std::vector<Rect> ell{{0, 0, 10, 100}, {10, 0, 50, 10}};
    const Case cases[] = {
        {"T, Zpx", tee, false, u"断面積 A=36.00 cm^u2", u"塑性断面係数 Zpx=83.60 cm^u3"},
        {"T, Zpy", tee, true, u"断面積 A=36.00 cm^u2", u"塑性断面係数 Zpx=58.00 cm^u3"},
        {"L, Zpx", ell, false, u"断面積 A=14.00 cm^u2", u"塑性断面係数 Zpx=39.00 cm^u3"},
        {"L, Zpy", ell, true, u"断面積 A=14.00 cm^u2", u"塑性断面係数 Zpx=12.10 cm^u3"},
        {"rectangle", {{0, 0, 100, 200}}, false, u"断面積 A=200.00 cm^u2",
         u"塑性断面係数 Zpx=1000.00 cm^u3"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TSikichiMenobj o = make(SikichiDanmen);
        // A quarter turn counter-clockwise: (x, y) to (-y, x).
        auto add = [&](Tpointdbl a, Tpointdbl b, Tpointdbl c) {
            if (k.turned)
                a = {-a.y, a.x}, b = {-b.y, b.x}, c = {-c.y, c.x};
            o.Add(a.x, a.y, b.x, b.y, c.x, c.y, false);
        };
        for (const Rect& r : k.parts) {
            add({r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1});
            add({r.x0, r.y0}, {r.x1, r.y1}, {r.x0, r.y1});
        }
        o.HyoudataSaku();
        const std::vector<QString> texts = Texts(o);
        ASSERT_EQ(texts.size(), 6u);
        EXPECT_EQ(texts[4], QString::fromUtf16(k.area));
        EXPECT_EQ(texts[5], QString::fromUtf16(k.zp));
    }
}

} // namespace site_area_tables_test

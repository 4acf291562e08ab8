// The tabulation object: what each kind keeps of the figures fed to it, the
// wall lines with their directions, texts and sums, the length and number
// formats, the rounding of formula results, and the placing of texts by
// anchor and by decimal point.

#include "commands/area/tabulation_object.h"

#include "model/text_extent_length.h"
#include "tabulation_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tabulation_object_test {

using tabulation_test::Arc;
using tabulation_test::Line;
using tabulation_test::TabulationSettings;
using tabulation_test::Text;

// A line of `length` from (100, 100) in the direction `degrees`.
Rdata Toward(double degrees, double length, uint8_t col = 1, uint8_t typ = 1)
{
    const double a = degrees * std::numbers::pi / 180;
    return Line(100, 100, 100 + length * std::cos(a), 100 + length * std::sin(a), col, typ);
}

using TabulationObject = TabulationSettings;

TEST_F(TabulationObject, DirectionClassesWithinAHundredthOfADegree)
{
    struct Row {
        double degrees;
        double length;
        uint8_t houkou;
        double kakudo;
    };
    const Row rows[] = {
        {0.005, 1000, 0, 0},   {0.02, 1000, 2, 0.02},  {90.005, 1000, 1, 90},
        {90.02, 1000, 2, 90.02}, {179.995, 1000, 0, 0}, {270.005, 1000, 1, 90},
        {359.995, 1000, 0, 0}, {-0.005, 1000, 0, 0},   {45, 1000, 2, 45},
        {0, 0, 0, 0}, // no length: horizontal
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.degrees);
        const Rdata l = Toward(r.degrees, r.length);
        double kakudo = -1;
        EXPECT_EQ(TKaberyouobj::HoukouHantei(l.x1, l.y1, l.x2, l.y2, kakudo), r.houkou);
        EXPECT_NEAR(kakudo, r.kakudo, 1e-9);
    }
}

TEST_F(TabulationObject, ObliqueWallSplitsIntoItsXAndYParts)
{
    SakugaSettei.SonZaiKei = false;
    SakugaSettei.KabeKeta = 0; // three decimals
    TKaberyouobj o = Make(KaberyouKabe);
    o.input(Toward(45, 2000));
    ASSERT_EQ(o.Data.size(), 1u);
    EXPECT_EQ(o.kazu, 1);
    const RKabeRyouData& e = o.Data[0];
    EXPECT_EQ(e.Lstr.str, QStringLiteral("2.000[X=1.000:Y=1.000]"));
    EXPECT_EQ(e.bairituStr.str, QStringLiteral("<1.0>"));
    EXPECT_EQ(e.L, 2.0);
    EXPECT_EQ(e.Houkou, 2);
    EXPECT_EQ(e.Sen_No, 1);
    EXPECT_DOUBLE_EQ(o.syoukei_x[1], 1.0);
    EXPECT_DOUBLE_EQ(o.syoukei_y[1], 1.0);

    // The length stands on the midpoint along the wall, the multiplier
    // hangs below it: both centred on the midpoint, turned by 45 degrees.
    const double c = std::cos(std::numbers::pi / 4);
    const double mid = 100 + 1000 * c;
    for (const Rmoziko* t : {&e.Lstr, &e.bairituStr}) {
        SCOPED_TRACE(t->str.toStdString());
        EXPECT_NEAR(t->kakudo, 45, 1e-9);
        EXPECT_EQ(t->No, 1);
        const double w = TextExtentLength(t->str, 30, 0);
        EXPECT_NEAR(std::hypot(t->mx2 - t->mx1, t->my2 - t->my1), w, 1e-9);
        // The middle of the base line, lifted by the height for the
        // multiplier.
        const double lift = t == &e.Lstr ? 0 : 3;
        EXPECT_NEAR((t->mx1 + t->mx2) / 2 - lift * c, mid, 1e-9);
        EXPECT_NEAR((t->my1 + t->my2) / 2 + lift * c, mid, 1e-9);
    }
}

TEST_F(TabulationObject, ExistingWallQuantityLeavesObliqueWallsOut)
{
    TKaberyouobj o = Make(KaberyouKabe);
    o.input(Toward(30, 2000));
    EXPECT_TRUE(o.Data.empty());
    EXPECT_EQ(o.kazu, 0);
    for (const PenSums* s :
         {&o.syoukei_x, &o.syoukei_y, &o.Sonzaix_u, &o.Sonzaix_d, &o.Sonzaiy_L, &o.Sonzaiy_R})
        for (double v : *s)
            EXPECT_EQ(v, 0);
}

TEST_F(TabulationObject, SideEndSumsByLineTypeAndTheYSwap)
{
    SakugaSettei.KabeKeta = 0;
    for (bool swap : {false, true}) {
        SCOPED_TRACE(swap);
        SakugaSettei.YHanten = swap;
        TKaberyouobj o = Make(KaberyouKabe);
        o.input(Toward(90, 1000, 3, 2));  // vertical, Typy_L
        o.input(Toward(270, 2000, 3, 5)); // vertical, Typy_R
        o.input(Toward(0, 4000, 3, 2));   // horizontal, Typx_u
        o.input(Toward(180, 8000, 3, 5)); // horizontal, Typx_d
        o.input(Toward(0, 16000, 3, 3));  // no side end
        EXPECT_EQ(o.syoukei_y[3], 3.0);
        EXPECT_EQ(o.syoukei_x[3], 28.0);
        EXPECT_EQ(o.Sonzaiy_L[3], swap ? 2.0 : 1.0);
        EXPECT_EQ(o.Sonzaiy_R[3], swap ? 1.0 : 2.0);
        EXPECT_EQ(o.Sonzaix_u[3], 4.0) << "horizontal lines keep their side";
        EXPECT_EQ(o.Sonzaix_d[3], 8.0);
    }
}

TEST_F(TabulationObject, WallsOfPensWithoutAMultiplierAreSkipped)
{
    TKaberyouobj o = Make(KaberyouKabe);
    for (uint8_t pen : {0, 7, 10})
        o.input(Toward(0, 1000, pen));
    o.input(Toward(0, 1000, 6));
    ASSERT_EQ(o.Data.size(), 1u);
    EXPECT_EQ(o.Data[0].bairituStr.str, QStringLiteral("<4.0>"));
    EXPECT_EQ(o.syoukei_x[6], 1.0);
    EXPECT_EQ(o.syoukei_x[0], 0.0);
}

TEST_F(TabulationObject, WallLengthTextsByUnitAndDecimals)
{
    struct Row {
        uint8_t tani;   // the unit, stored as "ketasu"
        uint8_t ketasu; // the decimals, stored as "tani"
        double length;
        double scale;
        const char* text;
    };
    const Row rows[] = {
        {0, 0, 1234.56, 1, "1.235"},
        {1, 1, 1234.56, 1, "123.46"},
        {0, 2, 1234.56, 1, "1.2"},
        {0, 1, 2275, 1, "2.28"}, // 2.275 is held just below the half
        {0, 1, 1137.5, 2, "2.28"},
        {0, 7, 1234.56, 1, "1.235"}, // no such setting: three decimals
        {2, 1, 1234.56, 1, "1234.56"}, // no such unit: millimetres
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        SakugaSettei.KabeTani = r.tani;
        SakugaSettei.KabeKeta = r.ketasu;
        const TKaberyouobj o = Make(KaberyouKabe, r.scale);
        EXPECT_EQ(o.KabeNagasaStr(0, 0, r.length, 0), QString::fromUtf8(r.text));
    }
    SakugaSettei.KabeKeta = 1;
    EXPECT_EQ(TKaberyouobj::KabeKetaStr(1.005), QStringLiteral("1.01"));
    EXPECT_EQ(TKaberyouobj::KabeKetaStr(0), QStringLiteral("0.00"));
}

TEST_F(TabulationObject, RealLengthsInMetres)
{
    const TKaberyouobj o = Make(KaberyouSenEn, 2);
    EXPECT_EQ(o.SenNagasa(4, 0, 0, 2500, 0), 5.0);
    EXPECT_EQ(o.SenNagasa(2, 0, 0, 1137.5, 0), 2.28);
    EXPECT_EQ(o.SenNagasa(0, 0, 0, 0, 1250), 3.0);
    EXPECT_EQ(o.NagasaM(9, 0.0617283955), 0.00012) << "five decimals at most";
    const TKaberyouobj one = Make(KaberyouSenEn);
    EXPECT_EQ(one.NagasaM(4, 2 * std::numbers::pi * 1000), 6.2832);
}

TEST_F(TabulationObject, FormulaRoundingActsOnTheMagnitude)
{
    struct Row {
        double x;
        int n;
        int mode; // 1 down, any other up
        double want;
    };
    const Row rows[] = {
        {-2.50, 2, 1, -2.50},   {-2.50, 2, 0, -2.50},    {-2.501, 2, 0, -2.51},
        {-2.509, 2, 1, -2.50},  {2.501, 2, 0, 2.51},     {2.999999, 2, 1, 3.00},
        {4.123, 2, 2, 4.13},    {4.5, 1, 0, 4.5},        {0.29, 2, 0, 0.29},
        {1.2345, 0, 1, 1},      {1.2345, 0, 0, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << " " << r.n << " " << r.mode);
        EXPECT_DOUBLE_EQ(TKaberyouobj::Marume(r.n, r.mode, r.x), r.want);
    }
    EXPECT_EQ(TKaberyouobj::MarumeStr(2, 1, -2.5), QStringLiteral("-2.50"));
    EXPECT_EQ(TKaberyouobj::MarumeStr(2, 0, -2.501), QStringLiteral("-2.51"));
    EXPECT_EQ(TKaberyouobj::MarumeStr(7, 1, 1.25), QStringLiteral("1.25000"));
}

TEST_F(TabulationObject, TextsByAnchorAndByDecimalPoint)
{
    const TKaberyouobj o = Make(KaberyouSusiki);
    // An anchor code beyond 8 puts the base point on the point.
    double x = 10, y = 20, ex = 0, ey = 0;
    o.MoziIchi(x, y, 0, QStringLiteral("abc"), 9, ex, ey);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(ex, 14.5);
    EXPECT_EQ(ey, 20);

    // Style 1: half-width characters 1.5 mm, full-width 3 mm, no spacing;
    // style 2 adds 0.5 mm after a half-width character and 1 after a full-
    // width one.
    struct Row {
        const char16_t* text;
        uint8_t style;
        double base; // x of the base point with the point on x = 100
    };
    const Row rows[] = {
        {u"12.50", 1, 97},   // by the left edge of its point
        {u"12.50", 2, 96},
        {u"5", 1, 98.5},     // no point: by its end
        {u".5", 1, 97},      // a point at the start: by its end
        {u"12.", 1, 95.5},   // a point at the end is none
        {u"１２．５", 1, 94}, // a full-width point counts
        {u"1.2.5", 1, 95.5}, // the last point
        {u"𠮷.5", 1, 97},   // outside the basic plane: once, full width
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QString::fromUtf16(r.text).toStdString());
        const QString s = QString::fromUtf16(r.text);
        double bx = 100, by = 50, bex = 0, bey = 0;
        o.SyousuMoziIchi(bx, by, 0, s, r.style, bex, bey);
        EXPECT_DOUBLE_EQ(bx, r.base);
        EXPECT_EQ(by, 50);
        EXPECT_DOUBLE_EQ(bex, r.base + TextExtentLength(s, 30, r.style == 2 ? 10 : 0));
        EXPECT_EQ(bey, 50);
        double px = 0, py = 0;
        o.SyousutenZahyo(bx, by, 0, s, r.style, px, py);
        EXPECT_DOUBLE_EQ(px, 100);
        EXPECT_EQ(py, 50);
    }

    // Turned: the point still lies on the given point.
    double bx = 100, by = 50, bex = 0, bey = 0;
    o.SyousuMoziIchi(bx, by, 30, QStringLiteral("12.50"), 1, bex, bey);
    double px = 0, py = 0;
    o.SyousutenZahyo(bx, by, 30, QStringLiteral("12.50"), 1, px, py);
    EXPECT_NEAR(px, 100, 1e-12);
    EXPECT_NEAR(py, 50, 1e-12);
    EXPECT_NEAR(std::atan2(bey - by, bex - bx) * 180 / std::numbers::pi, 30, 1e-12);

    // A character outside the basic plane is as wide as a full-width one.
    x = 20, y = 0;
    o.MoziIchi(x, y, 0, QStringLiteral(u"𠮷1"), 2, ex, ey);
    EXPECT_EQ(x, 20 - 4.5);
    EXPECT_EQ(ex, 20);
}

TEST_F(TabulationObject, ResultRecordsCarryGroupLayerStyleAndNothingElse)
{
    const TKaberyouobj o = Make(KaberyouSenEn);
    const Rdata t = o.HyouMozi_Set(QStringLiteral("ab"), 2, 7, 10, 20);
    EXPECT_EQ(t.ztyp, DrMozi);
    EXPECT_EQ(t.typ, 1);
    EXPECT_EQ(t.col, 1);
    EXPECT_EQ(t.glp, 3);
    EXPECT_EQ(t.lay, 4);
    EXPECT_EQ(t.no, 1);
    EXPECT_EQ(t.s, 7);
    EXPECT_EQ(t.kakudo, 0);
    EXPECT_EQ(t.y_t, 0);
    EXPECT_EQ(t.flg, 0);
    EXPECT_EQ(t.Pflg, 0);
    EXPECT_EQ(t.mx1, 7);
    EXPECT_EQ(t.mx2, 10);
    EXPECT_EQ(t.my1, 20);

    const Rdata d = o.HyouMozi_Set2(2, 1, QStringLiteral("1.5"), 90, 10, 20);
    EXPECT_EQ(d.no, 2);
    EXPECT_EQ(d.kakudo, 90);
    EXPECT_NEAR(d.my1, 18, 1e-12) << "the point on (10, 20), upward";

    const Rdata l = o.HyouSen_Set2(3, 5, 1, 2, 3, 4);
    EXPECT_EQ(l.ztyp, DrSen);
    EXPECT_EQ(l.typ, 3);
    EXPECT_EQ(l.col, 5);
    EXPECT_EQ(l.glp, 3);
    EXPECT_EQ(l.sflg1, 0);
    EXPECT_EQ(l.y2, 4);
    const Rdata s = o.HyouSen_Set(1, 2, 3, 4);
    EXPECT_EQ(s.typ, 1);
    EXPECT_EQ(s.col, 1);
}

TEST_F(TabulationObject, EachKindKeepsItsOwnFigures)
{
    Rdata point;
    point.ztyp = DrTen;
    const Rdata figures[] = {Line(0, 0, 10, 0), Arc(5, 0, 0), Arc(5, 0, 0, 1, 1, 0.5), Text(0),
                             point};
    struct Row {
        uint8_t kind;
        int kept;
    };
    // Lines; circles, arcs and ellipses; texts; lines and circles; none.
    const Row rows[] = {{KaberyouSuuti, 1},  {KaberyouSentyou, 1}, {KaberyouEnsyuu, 2},
                        {KaberyouKajyu, 1},  {KaberyouSenEn, 3},   {KaberyouSusiki, 1},
                        {KaberyouHensin, 1}, {KaberyouHyou, 0},    {KaberyouIkkatu, 0},
                        {9, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.kind));
        TKaberyouobj o = Make(r.kind);
        for (const Rdata& f : figures)
            o.input(f);
        EXPECT_EQ(o.kazu, r.kept);
        EXPECT_EQ(o.SyukeiData.size(), size_t(r.kept));
        EXPECT_TRUE(o.Data.empty());
    }
}

} // namespace tabulation_object_test

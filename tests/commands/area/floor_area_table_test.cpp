// The floor-area table: its records and strings for n items, where its
// rows, columns and texts lie, the formula of every kind of item joined
// from the item's own texts, and the total read back from the shown areas.

#include "commands/area/floor_area_object.h"

#include "floor_area_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace floor_area_table_test {

using floorarea_test::FloorAreaObject;

struct FloorAreaTable : FloorAreaObject {
    static void Rectangle(TYukaMenobj& o, double w, double h)
    {
        o.Add(0, 0, w, 0, w, h, 0, h, YukaSikaku);
    }
    static void Triangle(TYukaMenobj& o, double b, double h)
    {
        o.Add(0, 0, b, 0, b, h, 0, 0, YukaSankaku);
    }
    static Rdata Arc(double r, double s, double e)
    {
        Rdata a{};
        a.ztyp = Dren;
        a.r = r;
        a.henpei = 1;
        a.kaisikaku = s;
        a.syurokaku = e;
        return a;
    }
    // The strings of the table's text records, by their `s`.
    static QStringList Texts(const TYukaMenobj& o)
    {
        QStringList out;
        for (const Rdata& r : o.HyouData())
            if (r.ztyp == DrMozi)
                out << o.HyouStrData().at(r.s);
        return out;
    }
};

TEST_F(FloorAreaTable, OneTriangleGivesTwelveRecordsAndFiveStrings)
{
    RFirstData22.Sikichi_hyouziketa = 2;
    TYukaMenobj o = make();
    Triangle(o, 2.35, 1.17);
    o.HyouSakuZu();
    EXPECT_EQ(o.HyouData().size(), 12u);
    EXPECT_EQ(o.HyouStrData(),
              (QStringList{"1", "2.35 X 1.17 X 1/2", "1.3747", QStringLiteral(u"合 計"), "1.3747"}));
    EXPECT_EQ(o.Yukamenseki, "1.3747");
    for (const Rdata& r : o.HyouData()) {
        EXPECT_EQ(r.typ, 1);
        EXPECT_EQ(r.col, 1);
        EXPECT_EQ(r.glp, 3);
        EXPECT_EQ(r.lay, 4);
        EXPECT_EQ(r.flg, 0);
        if (r.ztyp == DrMozi) {
            EXPECT_EQ(r.no, 1);
            EXPECT_EQ(r.kakudo, 0);
            EXPECT_EQ(r.y_t, 0);
        }
    }
}

TEST_F(FloorAreaTable, NItemsAndWhereRowsColumnsAndTextsLie)
{
    TYukaMenobj o = make();
    Rectangle(o, 4, 3);
    Triangle(o, 4, 3);
    o.EnAdd(5, 0, Arc(5, 0, 0), YukaEn);
    const int n = 3;
    o.HyouSakuZu();
    ASSERT_EQ(o.HyouData().size(), static_cast<size_t>(4 * n + 8));
    ASSERT_EQ(o.HyouStrData().size(), 3 * n + 2);
    // Each text its own string, in order.
    int next = 0;
    for (const Rdata& r : o.HyouData()) {
        if (r.ztyp == DrMozi) {
            EXPECT_EQ(r.s, next++);
        }
    }
    EXPECT_EQ(next, 3 * n + 2);

    // Row j: its top line, then its sign centred on x = 5, formula from
    // 11.6, area ending at 92, all on the row's bottom plus (7 - 3) / 2.
    for (int j = 0; j < n; ++j) {
        SCOPED_TRACE(j);
        const Rdata& top = o.HyouData()[4 * j];
        EXPECT_EQ(top.ztyp, DrSen);
        EXPECT_AT(top.x1, top.y1, 0, -7.0 * j);
        EXPECT_AT(top.x2, top.y2, 96, -7.0 * j);
        const Rdata& sign = o.HyouData()[4 * j + 1];
        const Rdata& formula = o.HyouData()[4 * j + 2];
        const Rdata& area = o.HyouData()[4 * j + 3];
        const double y = -7.0 * (j + 1) + 2;
        EXPECT_NEAR((sign.mx1 + sign.mx2) / 2, 5, 1e-9);
        EXPECT_NEAR(formula.mx1, 11.6, 1e-9);
        EXPECT_NEAR(area.mx2, 92, 1e-9);
        for (const Rdata* t : {&sign, &formula, &area})
            EXPECT_NEAR(t->my1, y, 1e-9);
    }
    // The closing lines: the total row's top and bottom, the borders, and
    // the inner columns only down to the total row.
    const double top = -7.0 * n, bottom = -7.0 * (n + 1);
    const double closing[6][4] = {{0, top, 96, top},     {0, bottom, 96, bottom},
                                  {0, 0, 0, bottom},     {10, 0, 10, top},
                                  {96, 0, 96, bottom},   {71, 0, 71, top}};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const Rdata& l = o.HyouData()[4 * n + k];
        EXPECT_EQ(l.ztyp, DrSen);
        EXPECT_AT(l.x1, l.y1, closing[k][0], closing[k][1]);
        EXPECT_AT(l.x2, l.y2, closing[k][2], closing[k][3]);
    }
    const Rdata& label = o.HyouData()[4 * n + 6];
    const Rdata& total = o.HyouData()[4 * n + 7];
    EXPECT_NEAR(label.mx1, 5, 1e-9);
    EXPECT_NEAR(total.mx2, 92, 1e-9);
    EXPECT_NEAR(label.my1, bottom + 2, 1e-9);
    EXPECT_EQ(Texts(o).mid(3 * n), (QStringList{QStringLiteral(u"合 計"), "96.50"}))
        << "12.00 + 6.00 + 78.50";
}

TEST_F(FloorAreaTable, TextsInsetByHalfWhatTheRowHeightLeaves)
{
    for (auto [takasa, y] : {std::pair{25, -4.75}, {90, -6.0}, {70, -7.0}}) {
        SCOPED_TRACE(takasa);
        TRRmoziretu2 styles = sitearea_test::Styles();
        styles[1].takasa = static_cast<uint16_t>(takasa);
        TYukaMenobj o(0, 0, 1, styles, 0, 0);
        Rectangle(o, 4, 3);
        o.HyouSakuZu();
        EXPECT_NEAR(o.HyouData()[1].my1, y, 1e-9);
    }
}

TEST_F(FloorAreaTable, FormulaOfEveryKindFromTheItemsTexts)
{
    RFirstData22.Sikichi_hyouziketa = 2;
    TYukaMenobj o = make();
    o.Add(0, 0, 4, 0, 5, 3, 1, 4, YukaSikaku);     // general quadrilateral
    o.EnAdd(5, 0, Arc(5, 0, 0), YukaEn);            // circle
    o.EnAdd(0, 0, Arc(5, 0, 180), YukaEn);          // half circle
    o.EnAdd(0, 0, Arc(10, 0, 60), YukaEn);          // segment
    RFirstData22.Sikichi_hyouziketa = 0;
    Rectangle(o, 4, 3);
    o.Add(0, 0, 10, 0, 7, 4, 3, 4, YukaSikaku);    // trapezoid
    o.Add(0, 0, 4, 1, 4, 5, 0, 7, YukaSikaku);     // trapezoid, the other pair
    o.HyouSakuZu();
    const QStringList t = Texts(o);
    const QStringList formulas = {t[1], t[4], t[7], t[10], t[13], t[16], t[19]};
    EXPECT_EQ(formulas, (QStringList{
                            "(5.83 X 2.05 + 5.83 X 2.91)X1/2",
                            "5.00 X 5.00 X 3.14",
                            "5.00 X 5.00 X3.14X1/2",
                            QStringLiteral(u"10.00X10.00X3.14X60.00°/360-10.00X8.66X1/2"),
                            "4 X 3",
                            "(10 + 4) X 4X1/2",
                            "(4 + 7) X 4X1/2",
                        }));
}

TEST_F(FloorAreaTable, TheTotalIsTheShownAreasSummedAndRoundedAgain)
{
    TYukaMenobj o = make();
    for (const char* a : {"0.10", "0.70"}) {
        RYukaData e;
        e.KType = YukaSikaku;
        e.syoukei = QString::fromUtf8(a);
        o.FYukaData.push_back(e);
    }
    o.HyouSakuZu();
    EXPECT_EQ(o.Yukamenseki, "0.80") << "0.7999... truncated within 0.1 of a hundredth";
    EXPECT_EQ(Texts(o).last(), "0.80");

    // No items: nothing, the last total kept.
    o.clear();
    o.HyouSakuZu();
    EXPECT_TRUE(o.HyouData().empty());
    EXPECT_TRUE(o.HyouStrData().isEmpty());
    EXPECT_EQ(o.Yukamenseki, "0.80");
}

} // namespace floor_area_table_test

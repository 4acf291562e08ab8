// The wall-quantity table: the direction blocks with their header, value
// rows and totals, the row threshold, the side-end blocks under the longer
// column, the text lift by the style's height, and the order of the records.

#include "commands/area/tabulation_object.h"

#include "tabulation_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace wall_quantity_table_test {

using tabulation_test::Line;
using tabulation_test::TabulationSettings;
using tabulation_test::Texts;

// One expected record: a rule at height y from x0 to x0 + 46, a text ending
// at x, or a text centred on x, with its base line at y.
struct Expect {
    enum Kind { Rule, Right, Centre } kind;
    double x, y;
    const char16_t* text = u"";
};
Expect R(double x0, double y) { return {Expect::Rule, x0, y}; }
Expect T(const char16_t* s, double x, double y) { return {Expect::Right, x, y, s}; }
Expect C(const char16_t* s, double x, double y) { return {Expect::Centre, x, y, s}; }

void ExpectTable(const TKaberyouobj& o, const std::vector<Expect>& want)
{
    ASSERT_EQ(o.HyouData.size(), want.size());
    int strings = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const Rdata& r = o.HyouData[i];
        const Expect& w = want[i];
        EXPECT_EQ(r.glp, 5);
        EXPECT_EQ(r.lay, 6);
        if (w.kind == Expect::Rule) {
            ASSERT_EQ(r.ztyp, DrSen);
            EXPECT_EQ(r.x1, w.x);
            EXPECT_EQ(r.x2, w.x + 46);
            EXPECT_EQ(r.y1, w.y);
            EXPECT_EQ(r.y2, w.y);
            continue;
        }
        ASSERT_EQ(r.ztyp, DrMozi);
        EXPECT_EQ(r.s, strings++) << "strings in record order";
        EXPECT_EQ(o.HyouStrData.value(r.s), QString::fromUtf16(w.text));
        EXPECT_DOUBLE_EQ(w.kind == Expect::Right ? r.mx2 : (r.mx1 + r.mx2) / 2, w.x);
        EXPECT_DOUBLE_EQ(r.my1, w.y);
        EXPECT_EQ(r.my2, r.my1);
    }
    EXPECT_EQ(o.HyouStrData.size(), strings);
}

// The heights of the rules of the column starting at x0, in order.
std::vector<double> Rules(const TKaberyouobj& o, double x0)
{
    std::vector<double> out;
    for (const Rdata& r : o.HyouData)
        if (r.ztyp == DrSen && r.x1 == x0)
            out.push_back(r.y1);
    return out;
}

struct WallQuantityTable : TabulationSettings {
    void SetUp() override
    {
        TabulationSettings::SetUp();
        SakugaSettei.KabeKeta = 0; // three decimals
        SakugaSettei.SonZaiKei = false;
    }
    // An object that kept one wall line and has the sums given afterwards.
    static TKaberyouobj WithSums()
    {
        TKaberyouobj o = Make(KaberyouKabe);
        o.Data.emplace_back();
        return o;
    }
};

TEST_F(WallQuantityTable, OnePenOfHorizontalWalls)
{
    TKaberyouobj o = Make(KaberyouKabe);
    o.input(Line(0, 0, 4000, 0));
    o.input(Line(0, 1000, 6000, 1000));
    o.HyouSakuZu(5, 6, {});
    // Style 1 is 3 mm high: texts stand 1 mm above their row's lower edge.
    ExpectTable(o, {
        R(0, 0),    T(u"壁量", 13, -4),  T(u"倍率", 26, -4), T(u"小計", 42, -4),
        R(0, -5),   T(u"10.000", 15, -9), T(u"1.0", 26, -9),  T(u"10.000", 42, -9),
        R(0, -10),  C(u"Ｘ方向合計", 13, -14), T(u"10.000", 42, -14),
        R(0, -15),
        R(48, 0),   T(u"壁量", 61, -4),  T(u"倍率", 74, -4), T(u"小計", 90, -4),
        R(48, -5),  C(u"Ｙ方向合計", 61, -9), T(u"0.000", 90, -9),
        R(48, -10),
    });
}

TEST_F(WallQuantityTable, SubtotalsAndTheTotalFromUnroundedProducts)
{
    SakugaSettei.Bairitu1 = 1.5;
    SakugaSettei.Bairitu2 = 1.0;
    TKaberyouobj o = Make(KaberyouKabe);
    o.input(Line(0, 0, 1234, 0, 1));
    o.input(Line(0, 0, 2000, 0, 2));
    o.HyouSakuZu(5, 6, {});
    const QStringList texts = Texts(o);
    EXPECT_EQ(texts.mid(0, 11), (QStringList{u"壁量"_qs, u"倍率"_qs, u"小計"_qs, "1.234", "1.5",
                                            "1.851", "2.000", "1.0", "2.000",
                                            u"Ｘ方向合計"_qs, "3.851"}));
}

TEST_F(WallQuantityTable, APenGetsARowFromAThousandth)
{
    TKaberyouobj o = WithSums();
    o.syoukei_x[1] = 0.0009;
    o.syoukei_x[2] = 0.001;
    o.syoukei_x[4] = -1;
    o.syoukei_x[6] = 0;
    o.HyouSakuZu(5, 6, {});
    const QStringList texts = Texts(o);
    EXPECT_EQ(texts.mid(3, 5), (QStringList{"0.001", "1.5", "0.002", u"Ｘ方向合計"_qs, "0.002"}));
    EXPECT_EQ(Rules(o, 0), (std::vector<double>{0, -5, -10, -15}));
}

TEST_F(WallQuantityTable, TextsStandByTheStylesHeight)
{
    for (auto [takasa, base] : {std::pair{25, -3.75}, {50, -5.0}, {70, -4.0}}) {
        SCOPED_TRACE(takasa);
        TRRmoziretu2 styles = tabulation_test::Styles();
        styles[1].takasa = static_cast<uint16_t>(takasa);
        TKaberyouobj o(5, 6, styles, 1, 1, KaberyouKabe);
        o.Data.emplace_back();
        o.HyouSakuZu(5, 6, {});
        for (const Rdata& r : o.HyouData)
            if (r.ztyp == DrMozi && o.HyouStrData.value(r.s) == u"壁量"_qs) {
                EXPECT_DOUBLE_EQ(r.my1, base);
            }
    }
}

TEST_F(WallQuantityTable, SideEndBlocksStartOneRowUnderTheLongerColumn)
{
    SakugaSettei.SonZaiKei = true;
    TKaberyouobj o = WithSums();
    o.syoukei_x[1] = 1;
    o.syoukei_x[2] = 1; // the X block ends at row 4
    o.syoukei_y[3] = 1; // the Y block at row 3
    o.Sonzaix_u[1] = 1;
    o.HyouSakuZu(5, 6, {});
    // X block; then the upper block with one row; the lower block under it.
    EXPECT_EQ(Rules(o, 0), (std::vector<double>{0, -5, -10, -15, -20, -25, -30, -35, -40, -45,
                                                -50}));
    // Y block; left and right blocks without rows.
    EXPECT_EQ(Rules(o, 48), (std::vector<double>{0, -5, -10, -15, -25, -30, -35, -40, -45}));

    std::vector<std::pair<QString, double>> left; // texts of the left column with their base
    for (const Rdata& r : o.HyouData)
        if (r.ztyp == DrMozi && r.mx1 < 46)
            left.emplace_back(o.HyouStrData.value(r.s), r.my1);
    const std::vector<std::pair<QString, double>> sideEnds(left.begin() + 11, left.end());
    EXPECT_EQ(sideEnds, (std::vector<std::pair<QString, double>>{
                            {u"存在壁量"_qs, -29}, {u"倍率"_qs, -29}, {u"小計"_qs, -29},
                            {"1.000", -34}, {"1.0", -34}, {"1.000", -34},
                            {u"X方向側端(上)合計"_qs, -39}, {"1.000", -39},
                            {u"存在壁量"_qs, -44}, {u"倍率"_qs, -44}, {u"小計"_qs, -44},
                            {u"X方向側端(下)合計"_qs, -49}, {"0.000", -49}}));
    const QStringList texts = Texts(o);
    EXPECT_EQ(texts.filter(u"Y方向側端"_qs),
              (QStringList{u"Y方向側端(左)合計"_qs, u"Y方向側端(右)合計"_qs}));
}

TEST_F(WallQuantityTable, TheYColumnsPositions)
{
    SakugaSettei.SonZaiKei = true;
    TKaberyouobj o = WithSums();
    o.syoukei_y[2] = 3;
    o.Sonzaiy_R[2] = 1;
    o.HyouSakuZu(5, 6, {});
    // The right column's texts by where they end, the totals' labels by
    // their centre.
    std::vector<std::pair<QString, double>> right;
    for (const Rdata& r : o.HyouData) {
        if (r.ztyp == DrSen) {
            EXPECT_TRUE((r.x1 == 0 && r.x2 == 46) || (r.x1 == 48 && r.x2 == 94));
        } else if (r.mx1 > 46) {
            const QString s = o.HyouStrData.value(r.s);
            right.emplace_back(s, s.endsWith(u"合計"_qs) ? (r.mx1 + r.mx2) / 2 : r.mx2);
        }
    }
    EXPECT_EQ(right, (std::vector<std::pair<QString, double>>{
                         {u"壁量"_qs, 61}, {u"倍率"_qs, 74}, {u"小計"_qs, 90},
                         {"3.000", 63}, {"1.5", 74}, {"4.500", 90},
                         {u"Ｙ方向合計"_qs, 61}, {"4.500", 90},
                         {u"存在壁量"_qs, 63}, {u"倍率"_qs, 74}, {u"小計"_qs, 90},
                         {u"Y方向側端(左)合計"_qs, 63}, {"0.000", 90},
                         {u"存在壁量"_qs, 63}, {u"倍率"_qs, 74}, {u"小計"_qs, 90},
                         {"1.000", 63}, {"1.5", 74}, {"1.500", 90},
                         {u"Y方向側端(右)合計"_qs, 63}, {"1.500", 90}}));
}

TEST_F(WallQuantityTable, NoWallLineNoTableAndASecondLayoutIsTheSame)
{
    SakugaSettei.SonZaiKei = true;
    TKaberyouobj left = Make(KaberyouKabe);
    left.input(Line(0, 0, 1000, 1000)); // oblique, left out
    left.HyouSakuZu(5, 6, {});
    EXPECT_TRUE(left.HyouData.empty());
    EXPECT_TRUE(left.HyouStrData.isEmpty());

    TKaberyouobj o = Make(KaberyouKabe);
    o.input(Line(0, 0, 1000, 0));
    o.HyouSakuZu(5, 6, {});
    const size_t n = o.HyouData.size();
    const QStringList strings = o.HyouStrData;
    o.HyouSakuZu(5, 6, {});
    EXPECT_EQ(o.HyouData.size(), n);
    EXPECT_EQ(o.HyouStrData, strings);
}

} // namespace wall_quantity_table_test

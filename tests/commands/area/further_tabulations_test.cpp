// The tabulations of one value or column: total line and circumference
// lengths with their refused ellipses, the table calculator's columns, the
// load centroid and the formula results with the formulas that do not
// evaluate.

#include "commands/area/tabulation_object.h"

#include "model/main_settings_records.h"
#include "platform/message_box.h"
#include "tabulation_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace further_tabulations_test {

using tabulation_test::Arc;
using tabulation_test::Line;
using tabulation_test::TabulationSettings;
using tabulation_test::Texts;

// The two settings records are copied when the fixture is constructed, which googletest does
// afresh for each test and before SetUp runs. The copies therefore hold the values from before the
// test, whatever SetUp or the test body assigns later.
struct Further : TabulationSettings {
    platform::MessageBoxRecorder boxes;
    RFirstData22Record savedArea = RFirstData22;
    RMemoSettei savedMemo = MemoSettei;
    void TearDown() override
    {
        // Restored ahead of the base TearDown, so the base's own cleanup runs last. Without this,
        // changed pitches or formula settings would leak into later tests.
        RFirstData22 = savedArea;
        MemoSettei = savedMemo;
        TabulationSettings::TearDown();
    }

    // Runs a whole tabulation: figures go in first, in the order given, then HyouSakuZu draws at
    // the origin, so expected positions are plain offsets from (0, 0). The strings are the
    // drawing's, which text figures reach through their index s.
    static TKaberyouobj Tabulate(uint8_t kind, std::initializer_list<Rdata> figures,
                                 const QStringList& strings = {}, double scale = 1)
    {
        TKaberyouobj o = Make(kind, scale);
        for (const Rdata& f : figures)
            o.input(f);
        o.HyouSakuZu(0, 0, strings);
        return o;
    }
    // A text of style 1 at (x, y) reading string s of the drawing.
    static Rdata At(int32_t s, double x, double y)
    {
        Rdata t = tabulation_test::Text(s);
        t.no = 1;
        t.mx1 = x;
        t.my1 = y;
        // The box runs 10 mm to the right at angle-free height, so its start, middle and end
        // differ in x and a test can tell which point a tabulation uses.
        t.mx2 = x + 10;
        t.my2 = y;
        return t;
    }
    // Where the decimal point of table text i lies (its end without one).
    static std::pair<double, double> Point(const TKaberyouobj& o, size_t i)
    {
        const Rdata& r = o.HyouData[i];
        const QString s = o.HyouStrData.value(r.s);
        // The end point is the default; SyousutenZahyo overwrites px and py only when the string
        // holds a decimal point. That way "3" and "12.5" can be compared on one column axis.
        double px = r.mx2, py = r.my2;
        if (s.contains(u'.'))
            o.SyousutenZahyo(r.mx1, r.my1, r.kakudo, s, r.no, px, py);
        return {px, py};
    }
};

TEST_F(Further, TotalsOfLinesAndCirclesInMetresWithTheirUnit)
{
    // Equal start and end angles mean a full turn: 2 x pi x 500 = 3141.59 mm, shown as 3.14159 m.
    // The arc from 350 to 10 sweeps 20 degrees across zero, giving 174.53 mm. The refused ellipse
    // adds nothing, so the two circles around it still total 6.283 m.
    const Rdata circle = Arc(500, 0, 0);
    struct Case {
        const char* name;
        uint8_t kind;
        std::vector<Rdata> figures;
        QString total;
        size_t messages;
    } cases[] = {
        {"no line", KaberyouSentyou, {}, "0.0000", 0},
        {"two lines", KaberyouSentyou, {Line(0, 0, 1000, 0), Line(0, 0, 0, 2500)}, "3.5000", 0},
        {"full circle", KaberyouEnsyuu, {circle}, "3.141592654", 0},
        {"full circle by its angles", KaberyouEnsyuu, {Arc(500, 90, 450)}, "3.141592654", 0},
        {"arc over zero", KaberyouEnsyuu, {Arc(500, 350, 10)}, "0.1745329252", 0},
        {"ellipse between circles", KaberyouEnsyuu,
         {circle, Arc(500, 0, 0, 1, 1, 0.5), circle}, "6.283185307", 1},
    };
    for (const Case& c : cases) {
        // One recorder serves all cases, so it is emptied before each to count only that case's
        // messages.
        boxes.clear();
        TKaberyouobj o = Make(c.kind);
        for (const Rdata& f : c.figures)
            o.input(f);
        o.HyouSakuZu(0, 0, {});
        EXPECT_EQ(Texts(o), (QStringList{c.total, "m"})) << c.name;
        ASSERT_EQ(boxes.boxes().size(), c.messages) << c.name;
        if (c.messages) {
            EXPECT_EQ(boxes.boxes()[0].text, u"楕円は計算できません！"_qs);
        }
        ASSERT_EQ(o.HyouData.size(), 2u);
        // The value ends on the origin and the unit starts 1 mm right of it,
        // both centred on the axis (style 1 is 3 mm high).
        EXPECT_DOUBLE_EQ(o.HyouData[0].mx2, 0) << c.name;
        EXPECT_DOUBLE_EQ(o.HyouData[0].my1, -1.5) << c.name;
        EXPECT_DOUBLE_EQ(o.HyouData[1].mx1, 1.0) << c.name;
        EXPECT_DOUBLE_EQ(o.HyouData[1].my1, -1.5) << c.name;
    }
}

TEST_F(Further, CalculatorColumnsStandOnTheirDecimalPoints)
{
    // A "/" starts a new section and each section becomes a column, its entries stacked downwards;
    // the closing "/" adds no text.
    const QStringList all{"/", "12.5", "3", "/", "b", "/", "c1", "c2", "/"};
    const TKaberyouobj o = Tabulate(KaberyouHyou, {}, all);
    EXPECT_EQ(Texts(o), (QStringList{"12.5", "3", "b", "c1", "c2"}));
    // Columns lie 17 apart and rows 5 apart, the pitches in force until the test sets its own
    // below.
    const std::pair<double, double> at[] = {{0, 0}, {0, -5}, {17, 0}, {34, 0}, {34, -5}};
    for (size_t i = 0; i < std::size(at); ++i) {
        const auto [x, y] = Point(o, i);
        EXPECT_NEAR(x, at[i].first, 1e-9) << i;
        EXPECT_NEAR(y, at[i].second, 1e-9) << i;
    }

    // Results only: the third section alone, in the first column.
    QStringList results = all;
    results[0] = "//";
    const TKaberyouobj r = Tabulate(KaberyouHyou, {}, results);
    EXPECT_EQ(Texts(r), (QStringList{"c1", "c2"}));
    EXPECT_NEAR(Point(r, 0).first, 0, 1e-9);
    EXPECT_NEAR(Point(r, 1).second, -5, 1e-9);

    // The spacing is the table setting's.
    MemoSettei.x_pitch = 10;
    MemoSettei.y_pitch = 2;
    const TKaberyouobj p = Tabulate(KaberyouHyou, {}, all);
    // Text 1 is the second row of the first column and shows the row pitch; text 2 heads the
    // second column and shows the column pitch.
    EXPECT_NEAR(Point(p, 1).second, -2, 1e-9);
    EXPECT_NEAR(Point(p, 2).first, 10, 1e-9);

    // With no strings there are no records at all, unlike the length totals, which still show a
    // zero.
    EXPECT_TRUE(Tabulate(KaberyouHyou, {}, {}).HyouData.empty());
}

TEST_F(Further, LoadCentroidInRealMillimetresAtItsPaperPoint)
{
    // Weights 100 and 300 at x = 0 and 10 give (0 x 100 + 10 x 300) / 400 = 7.5 on paper, times 50
    // = 375 real. Full-width digits count as numbers, while "load" carries no weight: its y of 5
    // leaves the result at 0.
    const TKaberyouobj o =
        Tabulate(KaberyouKajyu, {At(0, 0, 0), At(1, 10, 0), At(2, 5, 5)},
                 {"100", u"３００"_qs, "load"}, 50);
    ASSERT_EQ(o.Data.size(), 1u);
    const Rmoziko& m = o.Data[0].Lstr;
    EXPECT_EQ(m.str, "X:375;Y:0");
    EXPECT_DOUBLE_EQ(m.mx1, 7.5);
    EXPECT_DOUBLE_EQ(m.my1, 0);
    EXPECT_GT(m.mx2, m.mx1);
    // The centroid is delivered as an item in Data, not as table records.
    EXPECT_TRUE(o.HyouData.empty());

    // Weights summing to nothing place nothing.
    EXPECT_TRUE(Tabulate(KaberyouKajyu, {At(0, 0, 0), At(1, 10, 0)}, {"5", "-5"}).Data.empty());
}

TEST_F(Further, FormulaResultsByPlacementAndRounding)
{
    RFirstData22.susiki_tanni = 2;
    RFirstData22.susiki_Marume = 1;
    struct Case {
        uint8_t haichi;
        double y1, y2;
    } cases[] = {{1, 0, -15}, {0, 20, 5}};
    // Both placements put the decimal points on x = 0. With 1 the first formula's result lands on
    // the origin and the second keeps its distance, 5 - 20 = -15; with 0 each result stays at its
    // formula's own height.
    for (const Case& c : cases) {
        RFirstData22.susiki_haichi = c.haichi;
        const TKaberyouobj o =
            Tabulate(KaberyouSusiki, {At(0, 3, 20), At(1, 8, 5)}, {"1+2", "10/4"});
        EXPECT_EQ(Texts(o), (QStringList{"3.00", "2.50"})) << int(c.haichi);
        ASSERT_EQ(o.HyouData.size(), 2u);
        EXPECT_NEAR(Point(o, 0).first, 0, 1e-9);
        EXPECT_NEAR(Point(o, 0).second, c.y1, 1e-9);
        EXPECT_NEAR(Point(o, 1).first, 0, 1e-9);
        EXPECT_NEAR(Point(o, 1).second, c.y2, 1e-9);
        EXPECT_EQ(o.HyouData[0].no, 1);
    }
    EXPECT_TRUE(boxes.boxes().empty());

    // Rounding 0 goes up: 3.333... becomes 3.34 at two decimals. The results above are exact at
    // two decimals, so they do not depend on the rounding.
    RFirstData22.susiki_Marume = 0;
    const TKaberyouobj up = Tabulate(KaberyouSusiki, {At(0, 0, 0)}, {"10/3"});
    EXPECT_EQ(Texts(up), QStringList{"3.34"});
}

TEST_F(Further, FormulaThatDoesNotEvaluateGetsNoResultAndOneMessage)
{
    RFirstData22.susiki_tanni = 2;
    // The valid formula stands between two broken ones, showing that a failure does not stop the
    // rest and that two failures share one message.
    const TKaberyouobj o = Tabulate(KaberyouSusiki, {At(0, 0, 10), At(1, 0, 5), At(2, 0, 0)},
                                    {"1+", "2*3", "abc("});
    EXPECT_EQ(Texts(o), QStringList{"6.00"});
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, u"計算できない数式は出力していません。"_qs);
}

} // namespace further_tabulations_test

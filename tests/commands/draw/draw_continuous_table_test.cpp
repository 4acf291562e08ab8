// Table (draw type 7) of continuous drawing.

#include "continuous_fixture.h"
#include "continuous_pen_checks.h"

#include <cmath>

namespace draw_continuous_table_test {

namespace {

using continuoustest::Ends;
using continuoustest::EndsOf;
using continuoustest::LinesAre;

class Table : public continuoustest::ObjectFixture {
protected:
    void SetUp() override
    {
        ObjectFixture::SetUp();
        KomandSet1.DrafRenTyp = 7; // spacing 5 (paper)
    }
};

TEST_F(Table, RuledLinesFillTheHeightCutToWholeSpacingsOnTheCursorsSide)
{
    struct Case {
        const char* what;
        Tpointdbl cursor;
        double theta;
        std::vector<Ends> want;
    } const cases[] = {
        {"above to the right", {40, 22}, 0,
         {{0, 5, 40, 5}, {0, 10, 40, 10}, {0, 15, 40, 15}, {0, 20, 40, 20},
          {0, 0, 40, 0}, {0, 0, 0, 20}, {40, 20, 40, 0}}},
        {"a height of whole spacings draws no line on the cursor", {40, 20}, 0,
         {{0, 5, 40, 5}, {0, 10, 40, 10}, {0, 15, 40, 15},
          {0, 0, 40, 0}, {0, 0, 0, 15}, {40, 15, 40, 0}}},
        {"above to the left", {-40, 22}, 0,
         {{0, 5, -40, 5}, {0, 10, -40, 10}, {0, 15, -40, 15}, {0, 20, -40, 20},
          {0, 0, -40, 0}, {0, 0, 0, 20}, {-40, 20, -40, 0}}},
        {"below", {40, -22}, 0,
         {{0, -5, 40, -5}, {0, -10, 40, -10}, {0, -15, 40, -15}, {0, -20, 40, -20},
          {0, 0, 40, 0}, {0, 0, 0, -20}, {40, -20, 40, 0}}},
        {"the angle turned half round", {40, 22}, 180,
         {{0, 5, 40, 5}, {0, 10, 40, 10}, {0, 15, 40, 15}, {0, 20, 40, 20},
          {0, 0, 40, 0}, {0, 0, 0, 20}, {40, 20, 40, 0}}},
        {"lower than one spacing: no ruled line", {40, 3}, 0,
         {{0, 0, 40, 0}, {0, 0, 0, 3}, {40, 3, 40, 0}}},
    };
    for (const Case& c : cases) {
        obj.Cls();
        pick({{0, 0}});
        keisan(c.cursor.x, c.cursor.y, c.theta);
        EXPECT_TRUE(LinesAre(records(), c.want)) << c.what;
        EXPECT_TRUE(continuoustest::LeftToTheCommit(records())) << c.what;
        EXPECT_EQ(obj.FLast_point.x, c.cursor.x) << c.what;
        EXPECT_EQ(obj.FLast_point.y, c.cursor.y) << c.what;
    }

    // At 30 degrees: 40 along the angle, 22 across it.
    const double u[2] = {std::cos(30 * kDegToRad), std::sin(30 * kDegToRad)};
    const double v[2] = {-u[1], u[0]};
    auto P = [&](double along, double across) {
        return Tpointdbl{along * u[0] + across * v[0], along * u[1] + across * v[1]};
    };
    obj.Cls();
    pick({{0, 0}});
    const Tpointdbl b = P(40, 22);
    keisan(b.x, b.y, 30);
    std::vector<Ends> want;
    for (double h : {5, 10, 15, 20})
        want.push_back({P(0, h).x, P(0, h).y, P(40, h).x, P(40, h).y});
    want.push_back({0, 0, P(40, 0).x, P(40, 0).y});
    want.push_back({0, 0, P(0, 20).x, P(0, 20).y});
    want.push_back({P(40, 20).x, P(40, 20).y, P(40, 0).x, P(40, 0).y});
    EXPECT_TRUE(LinesAre(records(), want));
}

TEST_F(Table, PointsTooCloseToRuleAreIgnored)
{
    pick({{0, 0}});
    keisan(40, 22);
    const std::vector<Rdata> shown = records();
    keisan(10, 0); // 10 is below 2.5 spacings
    ASSERT_EQ(records().size(), shown.size());
    EXPECT_EQ(EndsOf(records()[0]), EndsOf(shown[0]));
    EXPECT_EQ(obj.FLast_point.x, 40) << "the table shown is the one a click fixes";

    // A fixed point within 12.5 of the one before is dropped, nothing else.
    obj.Add(10, 0, false, Rdata{});
    keisan(60, 60);
    EXPECT_EQ(obj.kazu, 1);
    EXPECT_EQ(records().size(), shown.size());
    // So is one at exactly (0, 0), a point that was never computed.
    obj.Cls();
    pick({{100, 100}, {0, 0}});
    keisan(60, 60);
    EXPECT_EQ(obj.kazu, 1);
}

TEST_F(Table, TheLastFixedPointMovesOntoItsLastRuledLine)
{
    pick({{0, 0}, {40, 22}});
    obj.KaidanHozonKazu = 99;
    keisan(80, 50);
    ASSERT_EQ(records().size(), 15u);
    EXPECT_TRUE(LinesAre({records().begin(), records().begin() + 7},
                         {{0, 5, 40, 5}, {0, 10, 40, 10}, {0, 15, 40, 15}, {0, 20, 40, 20},
                          {0, 0, 40, 0}, {0, 0, 0, 22}, {40, 20, 40, 0}}));
    EXPECT_EQ(obj.KaidanHozonKazu, 7);
    EXPECT_EQ(obj.FSp_X[2], 40);
    EXPECT_EQ(obj.FSp_Y[2], 20);
    // The next table starts there: height 30, lines at 5 to 25 above it.
    EXPECT_TRUE(LinesAre({records().begin() + 7, records().end()},
                         {{40, 25, 80, 25}, {40, 30, 80, 30}, {40, 35, 80, 35}, {40, 40, 80, 40},
                          {40, 45, 80, 45}, {40, 20, 80, 20}, {40, 20, 40, 45}, {80, 45, 80, 20}}));
    EXPECT_EQ(obj.FLast_point.x, 80);
    EXPECT_EQ(obj.FLast_point.y, 50);

    // From then on the fixed table is closed at its last line and stays.
    for (int pass = 0; pass < 2; ++pass) {
        keisan(80, 50);
        EXPECT_TRUE(LinesAre({records().begin() + 4, records().begin() + 7},
                             {{0, 0, 40, 0}, {0, 0, 0, 20}, {40, 20, 40, 0}}))
            << pass;
        EXPECT_EQ(records()[3].y1, 20) << pass << ": the last ruled line is drawn again";
        EXPECT_EQ(obj.FSp_Y[2], 20) << pass;
    }

    // The commit of continuous input keeps exactly the fixed table.
    obj.Add(80, 50, false, Rdata{});
    obj.FTan_Ren = true;
    obj.Hozon_Kakutei();
    EXPECT_EQ(records().size(), 7u);
}

TEST_F(Table, NoEarlierFigureLeaksIntoANewTable)
{
    pick({{0, 0}, {40, 22}});
    keisan(80, 50);
    ASSERT_EQ(obj.KaidanHozonKazu, 7);
    obj.Cls();

    // A click too close to the first point before any table was shown adds
    // no point of the earlier figure: the next computation drops it.
    pick({{100, 100}});
    keisan(101, 100);
    EXPECT_TRUE(records().empty());
    obj.Add(obj.FLast_point.x, obj.FLast_point.y, false, Rdata{});
    keisan(150, 130);
    EXPECT_EQ(obj.kazu, 1);
    EXPECT_TRUE(records().empty());

    // With one point nothing is fixed yet: a commit right after the second
    // click keeps none of it, not the count of the earlier table.
    keisan(140, 122);
    ASSERT_EQ(records().size(), 7u);
    EXPECT_EQ(obj.KaidanHozonKazu, 0);
    obj.Add(140, 122, false, Rdata{});
    obj.FTan_Ren = true;
    obj.Hozon_Kakutei();
    EXPECT_TRUE(records().empty());
}

TEST_F(Table, ASpacingThatRulesNoTableBuildsNothing)
{
    pick({{0, 0}});
    keisan(40, 22);
    const std::vector<Rdata> shown = records();
    const QString noSpacing = QStringLiteral(u"表線間隔が0以下のため表を作図できません");
    const QString tooMany = QStringLiteral(u"表線が10000本を超えるため表を作図できません");
    for (double p : {0.0, -5.0, 1e-6, std::nan("")}) {
        KomandSet1.Hyou_pitch = p;
        keisan(80, 50);
        EXPECT_EQ(obj.FKeisanMsg, p == 1e-6 ? tooMany : noSpacing) << p;
        ASSERT_EQ(records().size(), shown.size()) << p;
        EXPECT_EQ(EndsOf(records()[0]), EndsOf(shown[0])) << p;
        EXPECT_EQ(obj.FLast_point.x, 40) << p;
    }
    // A fixed point with such a spacing: nothing changes either.
    obj.Add(80, 50, false, Rdata{});
    KomandSet1.Hyou_pitch = 0;
    keisan(90, 90);
    EXPECT_EQ(obj.kazu, 2);
    EXPECT_EQ(obj.FSp_Y[2], 50);
    EXPECT_EQ(obj.FKeisanMsg, noSpacing);
    KomandSet1.Hyou_pitch = 5;
    keisan(90, 90);
    EXPECT_TRUE(obj.FKeisanMsg.isEmpty());
}

class TableOnTheCanvas : public continuoustest::CanvasFixture {};

TEST_F(TableOnTheCanvas, TwoClicksStoreTheTableAtTheLineAngle)
{
    KomandSet1.DrafRenTyp = 7;
    box->SunPo.H_kakudo = 90; // the spacing is on paper whatever the scale
    const Tpointdbl p = at(0, 0), q = at(-12, 40);
    drawAndCommit(p, q);
    const std::vector<Rdata> stored = figures();
    EXPECT_TRUE(LinesAre(stored, {{p.x - 5, p.y, p.x - 5, q.y},
                                  {p.x - 10, p.y, p.x - 10, q.y},
                                  {p.x, p.y, p.x, q.y},
                                  {p.x, p.y, p.x - 10, p.y},
                                  {p.x - 10, q.y, p.x, q.y}}));
    EXPECT_TRUE(continuoustest::StoredWith(stored, 1, 1, box->FWriteGrupe_No));
    EXPECT_EQ(box->MyDraw1->FDdata.Count(), 5) << "one operation";
    EXPECT_FALSE(box->S_Switch);

    // A spacing of 0 typed into the panel: the prompt says why no table
    // follows the cursor.
    KomandSet1.Hyou_pitch = 0;
    click(p);
    move(q);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  表線間隔が0以下のため表を作図できません"));
    EXPECT_TRUE(RenZokuSen(*box)->FSenData.empty());
}

} // namespace

} // namespace draw_continuous_table_test

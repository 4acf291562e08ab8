// Stairs (draw type 6) of continuous drawing.

#include "continuous_fixture.h"
#include "continuous_pen_checks.h"

#include <cmath>

namespace draw_continuous_stairs_test {

namespace {

using continuoustest::Ends;
using continuoustest::EndsOf;
using continuoustest::LinesAre;

class Stairs : public continuoustest::ObjectFixture {
protected:
    void SetUp() override
    {
        ObjectFixture::SetUp();
        KomandSet1.DrafRenTyp = 6;
    }
    // At full scale unless said otherwise, so the sizes are the panel's.
    void at(double x, double y, double scale = 1) { keisan(x, y, 0, 0, 0, scale); }
};

TEST_F(Stairs, OneFlightClimbsInStepsOfTheTreadAndAtMostTheRiser)
{
    // The defaults: tread 200, riser 200, kick-in 30.
    pick({{0, 0}});
    // The angle step and the fixed length do not apply to stairs.
    keisan(1000, 1000, 30, 45, 50, 1);
    EXPECT_TRUE(LinesAre(records(), {{0, 0, -30, 200},
                                     {-30, 200, 200, 200},
                                     {200, 200, 170, 400},
                                     {170, 400, 400, 400},
                                     {400, 400, 370, 600},
                                     {370, 600, 600, 600},
                                     {600, 600, 570, 800},
                                     {570, 800, 800, 800},
                                     {800, 800, 770, 1000},
                                     {770, 1000, 1000, 1000}}));
    EXPECT_EQ(obj.FLast_point.x, 1000);
    EXPECT_EQ(obj.FLast_point.y, 1000);
    EXPECT_TRUE(continuoustest::LeftToTheCommit(records()));

    struct Case {
        const char* what;
        Tpointdbl cursor;
        double tread, riser, kick, scale;
        size_t steps;
        std::vector<Ends> first; // the first riser and tread
        Ends lastTread;
    } const cases[] = {
        {"a rise just over five steps takes six", {1000, 1001}, 200, 200, 30, 1, 6,
         {{0, 0, -30, 1001.0 / 6}, {-30, 1001.0 / 6, 200, 1001.0 / 6}},
         {970, 1001, 1200, 1001}},
        {"an excess below 0.0001 of a step adds none", {1000, 1000.01}, 200, 200, 30, 1, 5,
         {{0, 0, -30, 200.002}, {-30, 200.002, 200, 200.002}},
         {770, 1000.01, 1000, 1000.01}},
        {"towards -x", {-1000, 1000}, 200, 200, 30, 1, 5,
         {{0, 0, 30, 200}, {30, 200, -200, 200}},
         {-770, 1000, -1000, 1000}},
        {"level: one step of no rise", {500, 0}, 200, 200, 30, 1, 1,
         {{0, 0, -30, 0}, {-30, 0, 200, 0}},
         {-30, 0, 200, 0}},
        {"descending", {1000, -400}, 200, 200, 30, 1, 2,
         {{0, 0, -30, -200}, {-30, -200, 200, -200}},
         {170, -400, 400, -400}},
        {"straight above: towards +x", {0, 400}, 200, 200, 30, 1, 2,
         {{0, 0, -30, 200}, {-30, 200, 200, 200}},
         {170, 400, 400, 400}},
        {"no kick-in: upright risers", {0, 400}, 200, 200, 0, 1, 2,
         {{0, 0, 0, 200}, {0, 200, 200, 200}},
         {200, 400, 400, 400}},
        {"at 1:50 the sizes are paper lengths", {10, 8}, 200, 200, 30, 50, 2,
         {{0, 0, -0.6, 4}, {-0.6, 4, 4, 4}},
         {3.4, 8, 8, 8}},
    };
    for (const Case& c : cases) {
        KomandSet1.Fumizura = c.tread;
        KomandSet1.Keage = c.riser;
        SakugaSet.Kaidan_kekomi = c.kick;
        at(c.cursor.x, c.cursor.y, c.scale);
        ASSERT_EQ(records().size(), 2 * c.steps) << c.what;
        EXPECT_TRUE(LinesAre({records().begin(), records().begin() + 2}, c.first)) << c.what;
        EXPECT_TRUE(LinesAre({records().end() - 1, records().end()}, {c.lastTread})) << c.what;
        EXPECT_EQ(obj.FLast_point.x, c.cursor.x) << c.what;
        EXPECT_EQ(obj.FLast_point.y, c.cursor.y) << c.what;
    }
}

TEST_F(Stairs, AFixedFlightEndsAboveItsLastRiserAndKeepsAllButItsTopTread)
{
    pick({{0, 0}, {1000, 1000}});
    obj.KaidanHozonKazu = 99;
    at(1200, 1400);
    EXPECT_EQ(obj.FSp_X[2], 800);
    EXPECT_EQ(obj.FSp_Y[2], 1000);
    EXPECT_EQ(obj.FSp_X[1], 0) << "the foot stays";
    ASSERT_EQ(records().size(), 14u);
    EXPECT_TRUE(LinesAre({records().begin() + 8, records().end()},
                         {{800, 800, 770, 1000},
                          {770, 1000, 1000, 1000},
                          {800, 1000, 770, 1200},
                          {770, 1200, 1000, 1200},
                          {1000, 1200, 970, 1400},
                          {970, 1400, 1200, 1400}}));
    EXPECT_EQ(obj.KaidanHozonKazu, 9);

    // The point is rewritten onto itself while the flight keeps its way;
    // the next flight may turn back, as a dog-leg stair does.
    at(-200, 1400);
    EXPECT_EQ(obj.FSp_X[2], 800);
    EXPECT_EQ(obj.FSp_Y[2], 1000);
    ASSERT_EQ(records().size(), 14u);
    EXPECT_TRUE(LinesAre({records().begin() + 10, records().begin() + 12},
                         {{800, 1000, 830, 1200}, {830, 1200, 600, 1200}}));

    // A third point: the second flight is fixed in turn.
    obj.Add(-200, 1400, false, Rdata{});
    at(-200, 1600);
    EXPECT_EQ(obj.FSp_X[3], 600);
    EXPECT_EQ(obj.FSp_Y[3], 1400);
    EXPECT_EQ(obj.KaidanHozonKazu, 13);
    ASSERT_EQ(records().size(), 16u);

    // The commit of continuous input keeps the fixed flights but the top
    // tread of the last one.
    obj.Add(-200, 1600, false, Rdata{});
    obj.FTan_Ren = true;
    obj.Hozon_Kakutei();
    EXPECT_EQ(records().size(), 13u);
}

TEST_F(Stairs, AOneStepFlightKeepsItsWayOnceItsEndLiesAboveItsFoot)
{
    // Rewritten, the end of a one-step flight lies straight above its foot,
    // which alone would read as a flight towards +x.
    pick({{0, 0}, {-500, 200}});
    for (int pass = 0; pass < 3; ++pass) {
        at(-500, 600);
        EXPECT_TRUE(LinesAre({records().begin(), records().begin() + 2},
                             {{0, 0, 30, 200}, {30, 200, -200, 200}}))
            << pass;
        EXPECT_EQ(obj.FSp_X[2], 0) << pass;
        EXPECT_EQ(obj.FSp_Y[2], 200) << pass;
    }
    // A new figure clicked on that same point reads its way afresh.
    obj.Cls();
    pick({{-100, 0}});
    at(0, 200);
    obj.Add(0, 200, false, Rdata{});
    at(300, 400);
    EXPECT_TRUE(LinesAre({records().begin(), records().begin() + 2},
                         {{-100, 0, -130, 200}, {-130, 200, 100, 200}}));
}

TEST_F(Stairs, WithOnePointNoCountOfAnEarlierFigureCutsIntoTheFlight)
{
    // An earlier staircase left a count of 9; the new flight of ten records
    // committed right after its second click (no move between) must not be
    // cut to nine: with nothing fixed yet, nothing of it is kept, as with
    // every draw type whose pending part the commit drops.
    pick({{0, 0}, {1000, 1000}});
    at(1200, 1400);
    ASSERT_EQ(obj.KaidanHozonKazu, 9);
    obj.Cls();
    pick({{0, 0}});
    at(1000, 1000);
    ASSERT_EQ(records().size(), 10u);
    EXPECT_EQ(obj.KaidanHozonKazu, 0);
    obj.Add(1000, 1000, false, Rdata{});
    obj.FTan_Ren = true;
    obj.Hozon_Kakutei();
    EXPECT_TRUE(records().empty());
}

TEST_F(Stairs, ARiserThatGivesNoUsableStepCountLeavesTheFigure)
{
    pick({{0, 0}, {1000, 1000}});
    at(1200, 1400);
    const std::vector<Rdata> before = records();
    const QString noRise = QStringLiteral(u"蹴上が0以下のため階段を作図できません");
    const QString tooMany = QStringLiteral(u"段数が10000を超えるため階段を作図できません");
    for (double riser : {0.0, -200.0, 1e-9, std::nan("")}) {
        KomandSet1.Keage = riser;
        obj.FSp_X[2] = 1000; // as clicked, not yet rewritten
        at(1300, 1500);
        EXPECT_EQ(obj.FKeisanMsg, riser == 1e-9 ? tooMany : noRise) << riser;
        ASSERT_EQ(records().size(), before.size()) << riser;
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(EndsOf(records()[i]), EndsOf(before[i])) << riser << " record " << i;
        EXPECT_EQ(obj.FSp_X[2], 1000) << riser << ": the point is not rewritten";
        EXPECT_EQ(obj.FLast_point.x, 1200) << riser;
    }
    // A riser that is usable again builds the stairs again.
    KomandSet1.Keage = 200;
    at(1300, 1500);
    EXPECT_EQ(records().size(), 16u);
    EXPECT_TRUE(obj.FKeisanMsg.isEmpty());
}

class StairsOnTheCanvas : public continuoustest::CanvasFixture {};

TEST_F(StairsOnTheCanvas, TwoClicksStoreTheFlightInTheCurrentPen)
{
    KomandSet1.DrafRenTyp = 6;
    // 1:100: tread and riser 2, kick-in 0.3 on paper.
    const Tpointdbl p = at(0, 0), q = at(10, 4);
    drawAndCommit(p, q);
    const std::vector<Rdata> stored = figures();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_TRUE(LinesAre(stored, {{p.x, p.y, p.x - 0.3, p.y + 2},
                                  {p.x - 0.3, p.y + 2, p.x + 2, p.y + 2},
                                  {p.x + 2, p.y + 2, p.x + 1.7, p.y + 4},
                                  {p.x + 1.7, p.y + 4, p.x + 4, p.y + 4}}));
    EXPECT_TRUE(continuoustest::StoredWith(stored, 1, 1, box->FWriteGrupe_No));
    EXPECT_EQ(box->MyDraw1->FDdata.Count(), 4) << "one operation";
    EXPECT_FALSE(box->S_Switch);
    EXPECT_EQ(RenZokuSen(*box)->kazu, 0);
}

} // namespace

} // namespace draw_continuous_stairs_test

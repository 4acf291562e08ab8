// The cross between two points (draw type 9) of continuous drawing.

#include "continuous_fixture.h"

namespace draw_continuous_cross_test {

namespace {

using namespace continuoustest;

class Cross : public DrawTypeFixture<9> {};

// The gaps are taken off the first diagonal only; the second joins the other two corners of the
// rectangle spanned by the shortened ends. A start gap of -5 moves (0, 0) to (-3, -4), so with the
// end at (3, 4) the second runs from (3, -4) to (-3, 4). Gaps are not clamped: 8 and 8 on a length
// of 10 turn the line round, from 8 to 2.
TEST_F(Cross, TheDiagonalsFollowTheAxisAngleAndTheGaps)
{
    struct Case {
        const char* what;
        double kakudo, gapStart, gapEnd, scale;
        Tpointdbl cursor;
        std::vector<Ends> want;
    } const cases[] = {
        {"plain", 0, 0, 0, 1, {100, 50}, {{0, 0, 100, 50}, {100, 0, 0, 50}}},
        {"gaps", 0, 10, 10, 1, {30, 40}, {{6, 8, 24, 32}, {24, 8, 6, 32}}},
        {"gaps are real lengths", 0, 1000, 1000, 100, {30, 40}, {{6, 8, 24, 32}, {24, 8, 6, 32}}},
        {"turned rectangle", 45, 0, 0, 1, {10, 0}, {{0, 0, 10, 0}, {5, 5, 5, -5}}},
        {"gaps longer than the diagonal", 0, 8, 8, 1, {10, 0}, {{8, 0, 2, 0}, {2, 0, 8, 0}}},
        {"a negative gap lengthens", 0, -5, 0, 1, {3, 4}, {{-3, -4, 3, 4}, {3, -4, -3, 4}}},
    };
    for (const Case& c : cases) {
        KomandSet2.Aki_kaisi = c.gapStart;
        KomandSet2.Aki_syuryo = c.gapEnd;
        obj.Cls();
        pick({{0, 0}});
        keisan(c.cursor.x, c.cursor.y, c.kakudo, 0, 0, c.scale);
        EXPECT_TRUE(LinesAre(records(), c.want)) << c.what;
        EXPECT_EQ(obj.FLast_point.x, c.cursor.x) << c.what;
        EXPECT_EQ(obj.FLast_point.y, c.cursor.y) << c.what;
    }

    // Neither the angle step nor the fixed length moves the cursor.
    KomandSet2.Aki_kaisi = KomandSet2.Aki_syuryo = 0;
    // The point (0, 0) picked in the last case is still the start.
    keisan(7, 3, 0, 90, 20, 1);
    EXPECT_EQ(obj.FLast_point.x, 7);
    EXPECT_EQ(obj.FLast_point.y, 3);
    EXPECT_TRUE(LinesAre(records(), {{0, 0, 7, 3}, {7, 0, 0, 3}}));
}

// A cursor 0.00005 away counts as on the point, and Keisan then leaves both the records and
// FLast_point as they were.
TEST_F(Cross, ACursorOnTheLastPointLeavesTheFigure)
{
    pick({{0, 0}});
    keisan(10, 10, 0, 0, 0, 1);
    keisan(0.00005, 0, 0, 0, 0, 1);
    EXPECT_TRUE(LinesAre(records(), {{0, 0, 10, 10}, {10, 0, 0, 10}}));
    EXPECT_EQ(obj.FLast_point.x, 10);
}

TEST_F(Cross, EveryPickedPairIsACrossAndOnlyTheFixedOnesAreKept)
{
    // The 7 is an arbitrary mark that shows whether Keisan writes the count.
    obj.KaidanHozonKazu = 7;
    pick({{0, 0}});
    keisan(5, 5, 0, 0, 0, 1);
    EXPECT_EQ(obj.KaidanHozonKazu, 7) << "a single cross leaves the count";

    pick({{100, 50}});
    keisan(200, 0, 0, 0, 0, 1);
    EXPECT_TRUE(LinesAre(records(), {{0, 0, 100, 50},
                                     {100, 0, 0, 50},
                                     {100, 50, 200, 0},
                                     {200, 50, 100, 0}}));
    // The count is in records, not crosses: the two lines of the fixed pair, which are also what
    // the commit keeps.
    EXPECT_EQ(obj.KaidanHozonKazu, 2);
    obj.FTan_Ren = true;
    obj.Hozon_Kakutei();
    EXPECT_TRUE(LinesAre(records(), {{0, 0, 100, 50}, {100, 0, 0, 50}}));
}

class CrossOnTheCanvas : public CanvasFixture {};

TEST_F(CrossOnTheCanvas, TwoClicksStoreOneCrossAlongTheAxisAngle)
{
    KomandSet1.DrafRenTyp = 9;
    KomandSet2.Aki_kaisi = 100; // 1 mm at 1:100
    box->SunPo.Zikukaku = 90;
    const Tpointdbl p = at(0, 0), q = at(6, 8);
    drawAndCommit(p, q);
    // The diagonal (6, 8) is 10 long, so a gap of 1 moves the start by (0.6, 0.8).
    const Tpointdbl s{p.x + 0.6, p.y + 0.8};
    // Along 90 degrees the first corner lies above the start, not beside it.
    EXPECT_TRUE(LinesAre(figures(), {{s.x, s.y, q.x, q.y}, {s.x, q.y, q.x, s.y}}));
    for (const Rdata& f : figures())
        EXPECT_EQ(f.col, 1);
    EXPECT_EQ(box->MyDraw1->FDdata.Count(), 2) << "one operation";
    // The whole vector is compared, so a second notification from either click would fail too.
    EXPECT_EQ(posted, std::vector<int>{canvas_notice::StepDone});
    EXPECT_EQ(RenZokuSen(*box)->kazu, 0);
}

} // namespace

} // namespace draw_continuous_cross_test

// The tile layout (draw type 20) of continuous drawing.

#include "continuous_fixture.h"
#include "continuous_pen_checks.h"

namespace draw_continuous_tile_test {

namespace {

using namespace continuoustest;

class TileLayout : public DrawTypeFixture<20> {
protected:
    // The tile sizes X (along the room angle) and Y (across), real mm.
    void sizes(double x, double y)
    {
        KomandSet1.Wsen_kankaku1 = x; // SakugaSet.Nisen_W1
        KomandSet1.Wsen_kankaku2 = y; // SakugaSet.Nisen_W2
    }
    // The room from (0, 0) to the cursor.
    void room(Tpointdbl cursor, double kakudo, double scale)
    {
        obj.Cls();
        pick({{0, 0}});
        keisan(cursor.x, cursor.y, kakudo, 0, 0, scale);
    }
};

TEST_F(TileLayout, JointsRunIntoTheRoomAtEveryTileSize)
{
    struct Case {
        const char* what;
        double x, y, kakudo, scale;
        Tpointdbl cursor;
        std::vector<Ends> want;
    } const cases[] = {
        {"the last joint across lies on the far side", 50, 50, 0, 1, {250, 120},
         {{50, 120, 50, 0}, {100, 120, 100, 0}, {150, 120, 150, 0}, {200, 120, 200, 0},
          {250, 120, 250, 0}, {0, 50, 250, 50}, {0, 100, 250, 100}}},
        {"a room picked toward -x, -y", 50, 50, 0, 1, {-250, -120},
         {{-50, -120, -50, 0}, {-100, -120, -100, 0}, {-150, -120, -150, 0},
          {-200, -120, -200, 0}, {-250, -120, -250, 0}, {0, -50, -250, -50},
          {0, -100, -250, -100}}},
        {"sizes are real lengths", 50, 1000, 0, 100, {2, 1},
         {{0.5, 1, 0.5, 0}, {1, 1, 1, 0}, {1.5, 1, 1.5, 0}, {2, 1, 2, 0}}},
        {"along the room angle, not along x", 50, 50, 90, 1, {120, 250},
         {{120, 50, 0, 50}, {120, 100, 0, 100}, {120, 150, 0, 150}, {120, 200, 0, 200},
          {120, 250, 0, 250}, {50, 0, 50, 250}, {100, 0, 100, 250}}},
        {"no size across: joints along only", 0, 50, 0, 1, {250, 120},
         {{0, 50, 250, 50}, {0, 100, 250, 100}}},
        {"no sizes", 0, 0, 0, 1, {250, 120}, {}},
        {"negative sizes", -50, -50, 0, 1, {250, 120}, {}},
    };
    for (const Case& c : cases) {
        sizes(c.x, c.y);
        room(c.cursor, c.kakudo, c.scale);
        EXPECT_TRUE(LinesAre(records(), c.want)) << c.what;
        EXPECT_TRUE(LeftToTheCommit(records())) << c.what;
        EXPECT_EQ(obj.FLast_point.x, c.cursor.x) << c.what;
        EXPECT_EQ(obj.FLast_point.y, c.cursor.y) << c.what;
    }
}

TEST_F(TileLayout, ATurnedRoomIsTheRoomTurned)
{
    sizes(50, 50);
    const double k = 3 * kDegToRad, c = std::cos(k), s = std::sin(k);
    auto turn = [&](double x, double y) { return Tpointdbl{x * c - y * s, x * s + y * c}; };
    room(turn(250, 120), 3, 1);
    const std::vector<Ends> flat = {{50, 120, 50, 0},   {100, 120, 100, 0}, {150, 120, 150, 0},
                                    {200, 120, 200, 0}, {250, 120, 250, 0}, {0, 50, 250, 50},
                                    {0, 100, 250, 100}};
    ASSERT_EQ(records().size(), flat.size());
    for (size_t i = 0; i < flat.size(); ++i) {
        const Tpointdbl a = turn(flat[i][0], flat[i][1]), b = turn(flat[i][2], flat[i][3]);
        const Ends got = EndsOf(records()[i]);
        // The last joint across comes out of a division that rounding may
        // cut just short of the far side; it must still be drawn.
        EXPECT_NEAR(got[0], a.x, 1e-9) << i;
        EXPECT_NEAR(got[1], a.y, 1e-9) << i;
        EXPECT_NEAR(got[2], b.x, 1e-9) << i;
        EXPECT_NEAR(got[3], b.y, 1e-9) << i;
    }
}

TEST_F(TileLayout, AFixedRoomCountsItsSideAcrossUpTo10000mm)
{
    // 2 000 x 12 000 mm real at 1:100 with tiles of 1 000: two joints across
    // and twelve along while the room follows the cursor, ten once it is fixed.
    sizes(1000, 1000);
    room({20, 120}, 0, 100);
    EXPECT_EQ(records().size(), 2u + 12u);
    pick({obj.FLast_point});
    keisan(30, 130, 0, 0, 0, 100);
    ASSERT_EQ(records().size(), 2u + 10u) << "the fixed room only, no room toward the cursor";
    EXPECT_TRUE(LinesAre({records().back()}, {{0, 100, 20, 100}}));
}

TEST_F(TileLayout, ACursorTooNearOrTooFarLeavesThePreview)
{
    sizes(50, 50);
    room({100, 100}, 0, 100);
    const std::vector<Rdata> before = records();
    ASSERT_FALSE(before.empty());
    for (const Tpointdbl cursor : {Tpointdbl{0.00005, 0}, Tpointdbl{3100, 0}}) {
        keisan(cursor.x, cursor.y, 0, 0, 0, 100);
        EXPECT_EQ(records().size(), before.size()) << cursor.x;
        EXPECT_EQ(obj.FLast_point.x, 100) << cursor.x;
        EXPECT_TRUE(obj.FKeisanMsg.isEmpty()) << cursor.x;
    }
    keisan(2900, 0, 0, 0, 0, 100);
    EXPECT_EQ(obj.FLast_point.x, 2900) << "290 000 mm real is still a room";
}

TEST_F(TileLayout, TooManyJointsDrawNothingAndSayWhy)
{
    // 1 mm tiles over 20 000 mm: far too many joints to draw.
    sizes(50, 50);
    room({100, 100}, 0, 1);
    const size_t before = records().size();
    sizes(1, 50);
    keisan(20000, 100, 0, 0, 0, 1);
    EXPECT_EQ(records().size(), before);
    EXPECT_EQ(obj.FLast_point.x, 100);
    EXPECT_EQ(obj.FKeisanMsg, QStringLiteral(u"目地が10000本を超えるためタイルを作図できません"));

    // A tile size that would overflow a count is refused the same way.
    sizes(1e-9, 50);
    keisan(300, 100, 0, 0, 0, 1);
    EXPECT_EQ(records().size(), before);
    EXPECT_FALSE(obj.FKeisanMsg.isEmpty());

    sizes(1, 50);
    keisan(10000, 100, 0, 0, 0, 1);
    EXPECT_EQ(records().size(), 10000u + 2u) << "10 000 joints are drawn";
    EXPECT_TRUE(obj.FKeisanMsg.isEmpty());
}

TEST_F(TileLayout, RoomsChainAndTheCommitKeepsThemAll)
{
    sizes(50, 50);
    pick({{0, 0}, {100, 100}});
    keisan(150, 150, 0, 0, 0, 1);
    pick({obj.FLast_point});
    keisan(400, 400, 0, 0, 0, 1);
    // The second room is 50 x 50: one joint each way, on its far sides.
    EXPECT_TRUE(LinesAre(records(), {{50, 100, 50, 0},
                                     {100, 100, 100, 0},
                                     {0, 50, 100, 50},
                                     {0, 100, 100, 100},
                                     {150, 150, 150, 100},
                                     {100, 150, 150, 150}}));
    obj.FTan_Ren = true;
    obj.Hozon_Kakutei();
    EXPECT_EQ(records().size(), 6u) << "the commit keeps every fixed room";
}

class TileOnTheCanvas : public CanvasFixture {};

TEST_F(TileOnTheCanvas, TwoClicksStoreTheJointsInThePenAsOneOperation)
{
    KomandSet1.DrafRenTyp = 20;
    KomandSet1.Wsen_kankaku1 = 50;
    KomandSet1.Wsen_kankaku2 = 50;
    // 200 x 120 mm real at 1:100: four joints across, two along.
    const Tpointdbl p = at(0, 0), q = at(2, 1.2);
    drawAndCommit(p, q);
    const std::vector<Rdata> got = figures();
    ASSERT_EQ(got.size(), 6u);
    EXPECT_TRUE(LinesAre({got[0], got[5]}, {{p.x + 0.5, q.y, p.x + 0.5, p.y},
                                            {p.x, p.y + 1, q.x, p.y + 1}}));
    EXPECT_TRUE(StoredWith(got, 1, 1, box->FWriteGrupe_No));
    EXPECT_EQ(box->MyDraw1->FDdata.Count(), 6) << "one operation";
    EXPECT_EQ(posted, std::vector<int>{canvas_notice::StepDone});
    EXPECT_EQ(RenZokuSen(*box)->kazu, 0);
}

} // namespace

} // namespace draw_continuous_tile_test

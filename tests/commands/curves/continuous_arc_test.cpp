// The continuous arcs: the arc through three points and its choice of
// start and end, the pending list, and the mode through the canvas's mouse
// dispatch: the chain, a void click, BACK, the commit as one undo step and
// the cancel.

#include "canvas/slots/curve_slots.h"
#include "commands/curves/continuous_arc_object.h"
#include "commands/undo/undo_delete.h"

#include "curve_fixture.h"

#include <cmath>
#include <span>
#include <vector>

namespace continuous_arc_test {

namespace {

using namespace selecttest;
using curvetest::kPending;

// The group and layer set here are the ones the committed arcs must carry in the commit test.
struct ArcChain : curvetest::CurveFixture {
    void SetUp() override
    {
        CurveFixture::SetUp();
        canvastest::SetView(*box, 1, 1, -50, -50);
        box->FButonType = dtkyokusen3ten;
        box->FWriteGrupe_No = 1;
        box->FWriteReiya_No = 4;
    }
    // Null until the first accepted click and again after a cancel, but a commit keeps the object
    // with an empty list; check for null before use in the first two states.
    TRenzokuKoobj* chain() { return RenzokuKo(*box); }
};

} // namespace

// An arc is stored as a counter-clockwise run from kaisikaku to syurokaku, so the ends are chosen
// to make that run pass P2. Clicking P1 and P3 in reverse gives the same record. In the last row
// P1, P2 and P3 lie at 0, 90 and 270: running from 270 to 0 would miss P2, so the arc is 0 to 270.
TEST(ContinuousArcThroughThreePoints, StartsAndEndsByTheRowsOfItsChoice)
{
    struct Case {
        Tpointdbl p1, p2, p3;
        double cx, cy, r, start, end;
    } cases[] = {
        {{0, 0}, {1, 1}, {2, 0}, 1, 0, 1, 0, 180},      // P3 to P1 over the top
        {{2, 0}, {1, 1}, {0, 0}, 1, 0, 1, 0, 180},      // P1 to P3
        {{0, 0}, {1, -1}, {2, 0}, 1, 0, 1, 180, 0},     // the lower half, through 270
        {{0, 1}, {-1, 0}, {0, -1}, 0, 0, 1, 90, 270},   // sweep from P1 meets P2 first
        {{0, -1}, {-1, 0}, {0, 1}, 0, 0, 1, 90, 270},
        {{1, 0}, {0, 1}, {0, -1}, 0, 0, 1, 0, 270},     // the long way round
    };
    for (const Case& c : cases) {
        TRenzokuKoobj o;
        ASSERT_TRUE(o.Keisan(c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y));
        EXPECT_NEAR(o.EnData.ex1, c.cx, 1e-12);
        EXPECT_NEAR(o.EnData.ey1, c.cy, 1e-12);
        EXPECT_NEAR(o.EnData.r, c.r, 1e-12);
        EXPECT_NEAR(o.EnData.kaisikaku, c.start, 1e-9) << c.p1.x << "," << c.p1.y;
        EXPECT_NEAR(o.EnData.syurokaku, c.end, 1e-9) << c.p1.x << "," << c.p1.y;
        EXPECT_EQ(o.EnData.ztyp, Dren);
        EXPECT_EQ(o.EnData.henpei, 1.0);
    }
}

TEST(ContinuousArcThroughThreePoints, NoCircleLeavesTheLastArcAndAddsNothing)
{
    TRenzokuKoobj o;
    ASSERT_TRUE(o.Keisan(0, 0, 1, 1, 2, 0));
    // Kept to show that a refused Keisan does not overwrite the arc computed before it.
    const Rdata before = o.EnData;
    // The end counts as lying on the start only when both axes are near: 0.005 off on each is
    // refused, while 0.02 in x with y equal is accepted further down.
    EXPECT_FALSE(o.Keisan(0, 0, 5, 5, 0.005, -0.005)) << "end on the start";
    EXPECT_FALSE(o.Keisan(0, 0, 1, 1, 2, 2)) << "one line";
    EXPECT_EQ(o.EnData.r, before.r);
    EXPECT_TRUE(o.Keisan(0, 0, 5, 5, 0.02, 0)) << "both axes must be near";
    // Only a truly straight triple is refused. One millionth off the line still gives a circle,
    // with a radius of about 2.8 million.
    EXPECT_TRUE(o.Keisan(0, 0, 1, 1, 2, 2.000001)) << "nearly on a line: a huge circle";

    TRenzokuKoobj fresh;
    // Add stores an arc only when a circle exists; otherwise the count and the list stay as they
    // were.
    EXPECT_FALSE(fresh.Add(0, 0, 1, 1, 2, 2));
    EXPECT_EQ(fresh.kazu, 0);
    EXPECT_TRUE(fresh.EnHozonData.empty());
    ASSERT_TRUE(fresh.Add(0, 0, 10, 10, 20, 0));
    ASSERT_TRUE(fresh.Add(20, 0, 30, -10, 40, 0));
    ASSERT_TRUE(fresh.Add(40, 0, 50, 10, 60, 0));
    fresh.Back();
    EXPECT_EQ(fresh.kazu, 2);
    // Each entry keeps the start and pass points of its arc, which is what lets Back restore the
    // step before it.
    EXPECT_EQ(fresh.PointData[1].RDstart.x, 20.0);
    EXPECT_EQ(fresh.PointData[1].RKold.y, -10.0);
    fresh.Back();
    fresh.Back();
    // The fourth Back for three arcs: on an empty list it does nothing and the count does not go
    // below 0.
    fresh.Back();
    EXPECT_EQ(fresh.kazu, 0);
    EXPECT_TRUE(fresh.PointData.empty());
}

TEST_F(ArcChain, FiveClicksGiveTwoJoinedArcsAndTheCommitStoresThemAsOneStep)
{
    // A figure stored beforehand, so that the undo at the end can show that it removes the two
    // arcs and nothing else.
    add(Line(-40, 40, -30, 40));
    clicks({{0, 0}, {10, 10}, {20, 0}});
    ASSERT_TRUE(chain());
    ASSERT_EQ(chain()->kazu, 1);
    EXPECT_EQ(flush(), std::vector<int>{100});
    // The end of an arc becomes the start of the next one, so the mode goes back to the step after
    // the start and each further arc takes two clicks: 1 + 2 * 2 = 5.
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_EQ(box->Dstart.x, 20.0);
    clicks({{30, -10}, {40, 0}});
    ASSERT_EQ(chain()->kazu, 2);
    const Rdata& a = chain()->EnHozonData[0];
    const Rdata& b = chain()->EnHozonData[1];
    EXPECT_NEAR(a.ex1, 10, 1e-12);
    EXPECT_NEAR(a.r, 10, 1e-12);
    EXPECT_NEAR(a.kaisikaku, 0, 1e-9);
    EXPECT_NEAR(a.syurokaku, 180, 1e-9);
    // The second arc hangs below its chord from (20, 0) to (40, 0), centre (30, 0), so
    // counter-clockwise it runs from 180 through 270 to 0.
    EXPECT_NEAR(b.ex1, 30, 1e-12);
    EXPECT_NEAR(b.kaisikaku, 180, 1e-9);
    EXPECT_NEAR(b.syurokaku, 0, 1e-9);
    EXPECT_EQ(at(10, 10), kPending) << "a fixed arc shows as pending";
    flush();

    const int before = store().Fdata.Count();
    services.curve().kyokusen3ten_Zikou(*box);
    ASSERT_EQ(store().Fdata.Count(), before + 2);
    for (int i = before; i < before + 2; ++i) {
        EXPECT_EQ(fig(i).ztyp, Dren);
        EXPECT_EQ(fig(i).col, 2);
        EXPECT_EQ(fig(i).glp, 1);
        EXPECT_EQ(fig(i).lay, 4);
        EXPECT_EQ(fig(i).henpei, 1.0);
    }
    EXPECT_EQ(flush(), std::vector<int>{103});
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(chain()->kazu, 0);
    EXPECT_EQ(at(10, 10), kGreen) << "drawn in its pen";
    // A single undo takes back both arcs, since the commit stores the chain as one step.
    Undo2(*box);
    EXPECT_EQ(store().Fdata.Count(), before);
}

TEST_F(ArcChain, AClickThatGivesNoCircleIsVoid)
{
    clicks({{0, 0}, {10, 10}});
    // Moves first, so that a rubber arc is already showing when the void click comes.
    move(15, 5);
    click(0, 0); // on the start point
    EXPECT_EQ(chain()->kazu, 0);
    // A void click keeps the start and pass points and posts nothing; the later click at (20, 0)
    // completes the arc without starting again.
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    EXPECT_TRUE(flush().empty());
    click(20, 20); // on the line through start and pass point
    EXPECT_EQ(chain()->kazu, 0);
    click(20, 0);
    EXPECT_EQ(chain()->kazu, 1);
    EXPECT_EQ(box->Dstart.x, 20.0);
}

TEST_F(ArcChain, BackTakesTheLastArcAndItsStartPointBack)
{
    clicks({{0, 0}, {10, 10}, {20, 0}, {30, -10}, {40, 0}});
    flush();
    services.curve().kyokusen3ten_Back(*box);
    EXPECT_EQ(chain()->kazu, 1);
    // The start goes back to (20, 0), where the removed arc began, so the chain can continue from
    // the arc that is left.
    EXPECT_EQ(box->Dstart.x, 20.0);
    EXPECT_EQ(box->Dstart.y, 0.0);
    EXPECT_TRUE(flush().empty());
    EXPECT_NE(at(30, -10), kPending) << "the arc is gone from the screen";
    services.curve().kyokusen3ten_Back(*box);
    EXPECT_EQ(chain()->kazu, 0);
    EXPECT_EQ(box->Dstart.x, 0.0);
    // The message 103 comes when the list becomes empty; taking back one arc of several posts
    // none, and neither does a Back on an empty list.
    EXPECT_EQ(flush(), std::vector<int>{103});
    EXPECT_NE(at(10, 10), kPending);
    services.curve().kyokusen3ten_Back(*box);
    EXPECT_TRUE(flush().empty());
    // A commit now stores nothing and keeps the earlier operation undoable.
    add(Line(-40, 40, -30, 40));
    // An empty commit must not open an undo step of its own, or the Undo2 below would use up that
    // step and leave the line in place.
    services.curve().kyokusen3ten_Zikou(*box);
    EXPECT_EQ(store().Fdata.Count(), 1);
    Undo2(*box);
    EXPECT_EQ(store().Fdata.Count(), 0);
}

TEST_F(ArcChain, CancelInTheEndStepLeavesNoPendingOrRubberArc)
{
    // One fixed arc plus the start and pass points of a second, so the move that follows draws a
    // rubber arc beside the pending one.
    clicks({{0, 0}, {10, 10}, {20, 0}, {30, -10}});
    move(40, 0);
    EXPECT_EQ(at(10, 10), kPending);
    EXPECT_EQ(at(30, -10), kPending) << "the rubber arc";
    box->All_Esc(true);
    // The cancel drops the object itself, unlike the commit.
    EXPECT_EQ(chain(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_NE(at(10, 10), kPending);
    EXPECT_NE(at(30, -10), kPending);
    // (20, 0) is the joint, touched by both the pending and the rubber arc.
    EXPECT_NE(at(20, 0), kPending);
}

TEST_F(ArcChain, RightClicksReadPointsAndRefuseNothingOrTheSamePoint)
{
    // Reads give the nearest whole ten, or nothing beyond 3 mm of one.
    services.snap().SenTanZa = [](Tdrawinp&, double& x, double& y, double, int, std::span<const Rdata>,
                                  std::span<const Rmoziretu2>, bool) {
        const double rx = std::round(x / 10) * 10, ry = std::round(y / 10) * 10;
        // On a miss x and y are left untouched. (5, 5) rounds to (10, 10), about 7.07 away, and so
        // reads nothing; (1, 1) is 1.41 from (0, 0) and is read.
        if (std::hypot(rx - x, ry - y) > 3)
            return false;
        x = rx;
        y = ry;
        return true;
    };
    std::vector<QString> hints;
    // Collects the hints in a list of their own, which shows that a repeated pass point is
    // reported there and a repeated start point through the prompt.
    services.prompt().Hint_Msg = [&hints](TcadBox&, const QString& t, uint8_t) { hints.push_back(t); };
    const auto rclick = [this](double x, double y) {
        move(x, y);
        box->MouseDown(MouseButton::Right, ssRight, px(x), py(y));
        box->MouseUp(MouseButton::Right, 0, px(x), py(y));
    };
    rclick(5, 5);
    EXPECT_EQ(prompts, std::vector<QString>{QStringLiteral(u"点無")});
    EXPECT_EQ(chain(), nullptr) << "no object for a void first click";
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    rclick(1, 1);
    ASSERT_NE(chain(), nullptr);
    EXPECT_EQ(box->Dstart.x, 0.0);
    prompts.clear();
    rclick(0.5, -0.5); // the start point again
    EXPECT_EQ(prompts, std::vector<QString>{QStringLiteral(u"同一点")});
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    rclick(9, 11);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    rclick(10.5, 9.5); // the pass point again: told beside the cursor
    EXPECT_EQ(hints, std::vector<QString>{QStringLiteral(u"同一点")});
    EXPECT_EQ(chain()->kazu, 0);
    // Read as (20, 0). The refused pass point before it changed nothing, so this click still
    // closes the arc with centre (10, 0).
    rclick(19, 1);
    ASSERT_EQ(chain()->kazu, 1);
    EXPECT_NEAR(chain()->EnHozonData[0].ex1, 10, 1e-12);
}

} // namespace continuous_arc_test

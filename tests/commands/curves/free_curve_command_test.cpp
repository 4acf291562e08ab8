// The free-curve mode through the canvas's mouse dispatch: the points, the
// notification of the second one, the commit with its run marks and its one
// undo step, and the back button and the cancel leaving the screen as it
// was, also after a full repaint.

#include "canvas/slots/curve_slots.h"
#include "commands/curves/free_curve_builder.h"
#include "commands/undo/undo_delete.h"

#include "curve_fixture.h"

#include <cmath>
#include <span>
#include <vector>

namespace free_curve_command_test {

namespace {

using namespace selecttest;
using curvetest::kPending;

// Puts the canvas in the free-curve mode for every test. Points come in through the mouse
// handlers, while the commit and the step back are called on the curve slots directly; the tests
// then read the curve object, the queued notices, the stored figures and the screen.
struct FreeCurve : curvetest::CurveFixture {
    void SetUp() override
    {
        CurveFixture::SetUp();
        box->FButonType = dtSupuLine;
        // Pen type 1, pen colour 2, group 3 and layer 5 all differ, so a commit that swaps two of
        // these fields fails its checks.
        box->SunPo.RenzokuSen = 4;
        box->SunPo.SpBeze_type = 0;
        box->FWriteGrupe_No = 3;
        box->FWriteReiya_No = 5;
    }
    // Asks for the curve object anew on each call and dereferences it unchecked, so the mode must
    // have one by then.
    TSupuLineobj& curve() { return *SupuLine(*box); }
    void commit() { services.curve().SupuLine_Zikou(*box, false); }
};

} // namespace

TEST_F(FreeCurve, TheSecondPointTellsThePanelUnlessNoneListens)
{
    click(20, 20);
    EXPECT_EQ(curve().kazu, 1);
    EXPECT_TRUE(flush().empty());
    click(60, 40);
    EXPECT_EQ(curve().kazu, 2);
    // The 100 belongs to the step from one point to two; the empty queue after the third click
    // shows that it is not sent again.
    EXPECT_EQ(flush(), std::vector<int>{100});
    click(90, 20);
    EXPECT_EQ(curve().kazu, 3);
    EXPECT_TRUE(flush().empty());

    box->All_Esc(true);
    // With this name set, the same two clicks are still counted as points but queue no notice.
    box->Fmessage_name = QStringLiteral("FNO");
    box->FButonType = dtSupuLine;
    clicks({{20, 20}, {60, 40}});
    EXPECT_EQ(curve().kazu, 2);
    EXPECT_TRUE(flush().empty());
}

TEST_F(FreeCurve, CommitStoresOneRunWithTheCurrentPenAsOneUndoStep)
{
    // An earlier figure makes the run start at index 1 instead of 0, so the marks must follow the
    // run and not the store, and the undo has something it must leave alone.
    add(Line(150, 90, 160, 90));
    const int before = store().Fdata.Count();
    clicks({{20, 20}, {60, 60}, {100, 20}});
    // Drops the 100 queued by the second click, so that the commit's 103 is the only notice left
    // to compare.
    flush();
    commit();
    const int after = store().Fdata.Count();
    ASSERT_GT(after - before, 10);
    for (int i = before; i < after; ++i) {
        const Rdata& f = fig(i);
        ASSERT_EQ(f.ztyp, DrSen);
        EXPECT_EQ(f.typ, 1);
        EXPECT_EQ(f.col, 2);
        EXPECT_EQ(f.glp, 3);
        EXPECT_EQ(f.lay, 5);
        EXPECT_GE(PointDistance(f.x1, f.y1, f.x2, f.y2), 1e-5) << "degenerate pieces are dropped";
        // The run's first piece carries 64, its last 192 and those between 128. If the run filled
        // indices 1 to 12, index 1 would have 64, 2 to 11 would have 128 and 12 would have 192.
        const int mark = i == before ? 64 : i == after - 1 ? 192 : 128;
        EXPECT_EQ(f.sflg2, mark) << i;
    }
    EXPECT_EQ(fig(before).x1, 20.0);
    EXPECT_EQ(fig(after - 1).x2, 100.0);
    EXPECT_EQ(flush(), std::vector<int>{103});
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(curve().kazu, 0);
    EXPECT_TRUE(box->P_Switch) << "a next curve begun with a right click draws no stray band";
    EXPECT_EQ(at(60, 60), kGreen) << "the new curve is drawn in its pen";

    Undo2(*box);
    EXPECT_EQ(store().Fdata.Count(), before);
}

TEST_F(FreeCurve, ACommitThatStoresNothingKeepsThePreviousOperationUndoable)
{
    add(Line(150, 90, 160, 90));
    box->SunPo.SpBeze_type = 1; // needs three points
    clicks({{20, 20}, {60, 60}});
    commit();
    // The second click has queued its 100 as well, so only the last notice is compared.
    EXPECT_EQ(flush().back(), 103);
    EXPECT_EQ(curve().kazu, 0);
    Undo2(*box);
    EXPECT_EQ(store().Fdata.Count(), 0) << "the earlier line is undone";
}

TEST_F(FreeCurve, BackAndCancelLeaveTheScreenAsBefore)
{
    const QImage empty = shot();
    clicks({{20, 20}, {60, 60}});
    // The cursor rests at (80, 80) for this picture and again before the step back, so both
    // pictures hold the same band end and can be compared pixel by pixel.
    move(80, 80);
    const QImage two = shot();
    click(100, 20);
    move(80, 80);
    services.curve().SupuLine_Back(*box);
    EXPECT_EQ(curve().kazu, 2);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    EXPECT_EQ(shot(), two);
    services.curve().SupuLine_Back(*box);
    EXPECT_EQ(curve().kazu, 1);
    services.curve().SupuLine_Back(*box);
    EXPECT_EQ(curve().kazu, 1) << "the first point stays";
    box->All_Esc(true);
    EXPECT_EQ(curve().kazu, 0);
    EXPECT_EQ(shot(), empty);
}

TEST_F(FreeCurve, BackAndCancelAfterARepaintDrawNoStrayLines)
{
    clicks({{20, 20}, {60, 60}, {100, 20}});
    move(80, 80);
    ASSERT_FALSE(box->Paint_original(false));
    // (40, 40) is the middle of the side from (20, 20) to (60, 60).
    EXPECT_EQ(at(40, 40), kPending) << "the pending sides come back";
    box->DoMouseWheel(0, 120, {}); // a wheel zoom repaints as well
    EXPECT_TRUE(box->P_Switch);
    services.curve().SupuLine_Back(*box);
    box->All_Esc(true);
    // What is left is the plain repaint of the paper.
    const QImage left = shot();
    // A line wrongly drawn by the step back or the cancel would be in the first picture but not in
    // this fresh one.
    ASSERT_FALSE(box->Paint_original(false));
    EXPECT_EQ(left, shot());

    // A point taken right after a repaint, with no move between.
    canvastest::SetView(*box, 1, 1, 0, 0);
    box->FButonType = dtSupuLine;
    clicks({{20, 20}, {60, 60}});
    move(80, 80);
    ASSERT_FALSE(box->Paint_original(false));
    // Pressed without the fixture's click, which moves first and would give the band a chance to
    // be drawn again.
    box->MouseDown(MouseButton::Left, ssLeft, px(100), py(20));
    box->MouseUp(MouseButton::Left, 0, px(100), py(20));
    ASSERT_EQ(curve().kazu, 3);
    box->All_Esc(true);
    const QImage left2 = shot();
    ASSERT_FALSE(box->Paint_original(false));
    EXPECT_EQ(left2, shot()) << "no band was taken off that was not there";

    // One point, band shown, then a repaint: the cancel paints nothing.
    add(Line(10, 50, 190, 50));
    box->FButonType = dtSupuLine;
    click(20, 20);
    // The band from (20, 20) to (20, 80) crosses the figure at (20, 50), the pixel checked at the
    // end.
    move(20, 80);
    ASSERT_FALSE(box->Paint_original(false));
    box->All_Esc(true);
    EXPECT_EQ(at(20, 50), kGreen) << "the figure under the old band is left alone";
}

TEST_F(FreeCurve, ARightClickOnTheFirstPointIsRefused)
{
    // Stands in for the point search: it finds a point each time, at the nearest multiple of ten.
    // (21, 19) and (19, 22) both become (20, 20), while (41, 39) becomes (40, 40).
    services.snap().SenTanZa = [](Tdrawinp&, double& x, double& y, double, int, std::span<const Rdata>,
                                  std::span<const Rmoziretu2>, bool) {
        x = std::round(x / 10) * 10;
        y = std::round(y / 10) * 10;
        return true;
    };
    const auto rclick = [this](double x, double y) {
        move(x, y);
        box->MouseDown(MouseButton::Right, ssRight, px(x), py(y));
        box->MouseUp(MouseButton::Right, 0, px(x), py(y));
    };
    rclick(21, 19);
    ASSERT_EQ(curve().kazu, 1);
    EXPECT_EQ(curve().Sp_X[1], 20.0);
    rclick(19, 22);
    EXPECT_EQ(curve().kazu, 1);
    EXPECT_EQ(prompts, std::vector<QString>{QStringLiteral(u"同一点")});
    rclick(41, 39);
    EXPECT_EQ(curve().kazu, 2);
    click(20, 20); // a left click is never compared
    EXPECT_EQ(curve().kazu, 3);
}

} // namespace free_curve_command_test

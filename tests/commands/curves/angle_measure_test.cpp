// The angle measurement: the signed sweep between two directions seen from
// a vertex, the 4-degree latch that flips the sweep direction, and the arc
// that shows the measured angle.

#include "commands/curves/angle_measure_object.h"

#include "curve_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace angle_measure_test {

// The last argument is the latch on entry: true sweeps counter-clockwise with a positive result,
// false clockwise with a negative one. The arc ends are always stored counter-clockwise, so a
// clockwise sweep swaps them: -270 from direction 0 to 90 is kept as 90 to 0. When the end lies
// within the latch range of the start, its side sets the new latch and the sign, but that same
// call still gives the size and arc ends of the old direction, hence -(360 - a0573) and not
// -a0573.
TEST(AngleMeasureObject, SweepsSignsAndLatchAsOneTable)
{
    // 0.1 across at 10 along is well inside the 4 degrees, so the rows built on it trigger the
    // latch unless the start itself lies off the axis.
    const double a0573 = std::atan2(0.1, 10) * 180 / M_PI; // about 0.573
    struct Row {
        const char* what;
        double x2, y2, x3, y3;
        bool han;
        bool wantHan;
        double want, kaisi, syuro;
    } rows[] = {
        {"quarter counter-clockwise", 10, 0, 0, 10, true, true, 90, 0, 90},
        {"quarter the long way round", 10, 0, 0, 10, false, false, -270, 90, 0},
        {"three quarters, no latch", 0, 10, 10, 0, true, true, 270, 90, 0},
        {"quarter clockwise, no latch", 0, 10, 10, 0, false, false, -90, 0, 90},
        {"just below the start, latch on the way", 10, 0, 10, -0.1, true, false,
         -(360 - a0573), 0, 360 - a0573},
        {"just below the start, latched", 10, 0, 10, -0.1, false, false, -a0573,
         360 - a0573, 0},
        {"just above the start", 10, 0, 10, 0.1, true, true, a0573, 0, a0573},
        {"just above, latch on the way", 10, 0, 10, 0.1, false, true, 360 - a0573, a0573,
         0},
        {"across +x counter-clockwise", 10, -0.1, 10, 0.1, true, true, 2 * a0573,
         360 - a0573, a0573},
        {"across +x, latch on the way", 10, -0.1, 10, 0.1, false, true,
         360 - 2 * a0573, a0573, 360 - a0573},
        {"end on the start direction", 10, 0, 20, 0, true, false, 0, 0, 0},
        {"end on the start direction, clockwise", 10, 0, 20, 0, false, false, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A fresh object for each row; the latch state comes in only through r.han, so the row
        // order does not matter.
        TKakuSokuteiobj o;
        o.Keisan(0, 0, r.x2, r.y2, r.x3, r.y3, r.han);
        EXPECT_EQ(o.Han(), r.wantHan);
        EXPECT_NEAR(o.Kakudokeka(), r.want, 1e-9);
        EXPECT_NEAR(o.EnData().kaisikaku, r.kaisi, 1e-9);
        EXPECT_NEAR(o.EnData().syurokaku, r.syuro, 1e-9);
    }
    // The magnitudes the measure panel shows, three decimals.
    EXPECT_NEAR(a0573, 0.573, 5e-4);
    // The same 359.427 comes back as prompt text in the canvas test of the latch.
    EXPECT_NEAR(360 - a0573, 359.427, 5e-4);
    EXPECT_NEAR(2 * a0573, 1.146, 5e-4);
}

TEST(AngleMeasureObject, TheArcDescribesTheMeasurement)
{
    TKakuSokuteiobj o;
    EXPECT_FALSE(o.Han());
    EXPECT_EQ(o.Kakudokeka(), 0);
    EXPECT_EQ(o.EnData().ztyp, 0);
    // The radius is the distance from vertex to start, here (3, 4) and so 5; the end point, 10
    // away, gives only a direction.
    o.Keisan(5, 7, 8, 11, 5, 17, true);
    const Rdata& a = o.EnData();
    EXPECT_EQ(a.ztyp, Dren);
    EXPECT_EQ(a.typ, 1);
    EXPECT_EQ(a.col, 1);
    EXPECT_EQ(a.glp, 1);
    EXPECT_EQ(a.lay, 1);
    EXPECT_EQ(a.ex1, 5);
    EXPECT_EQ(a.ey1, 7);
    EXPECT_EQ(a.r, 5);
    EXPECT_EQ(a.katamuki, 0);
    EXPECT_EQ(a.henpei, 1.0);
    EXPECT_EQ(a.flg, 0);

    // Points on the origin are not refused: direction 0, radius 0.
    o.Keisan(1, 1, 1, 1, 1, 2, true);
    // The start lies on the vertex, so its direction counts as 0 and the end straight above gives
    // 90.
    EXPECT_EQ(o.EnData().r, 0);
    EXPECT_EQ(o.EnData().kaisikaku, 0);
    EXPECT_NEAR(o.Kakudokeka(), 90, 1e-12);
    // Now the end lies on the vertex and counts as direction 0; going counter-clockwise from 90 to
    // 0 takes 270.
    o.Keisan(1, 1, 1, 2, 1, 1, true);
    EXPECT_EQ(o.EnData().syurokaku, 0);
    EXPECT_NEAR(o.Kakudokeka(), 270, 1e-12);
}

struct AngleCommand : curvetest::CurveFixture {
    void SetUp() override
    {
        CurveFixture::SetUp();
        box->FButonType = dtKakudoSokutei;
        box->FB_Switch = _Bswitch::_off;
        box->P_Switch = true;
    }
    // Origin (50, 50) and start (60, 50) by left clicks.
    void vertexAndStart() { clicks({{50, 50}, {60, 50}}); }
    // Compares the whole back buffer pixel by pixel, so one leftover arc pixel is enough to make
    // it false.
    bool same(const QImage& a) const { return a == box->backBuffer; }
};

TEST_F(AngleCommand, TheRubberArcFollowsAndTheClickLeavesTheValue)
{
    vertexAndStart();
    // Taken after both clicks and before the first move, so that any later difference is the
    // rubber arc.
    const QImage before = shot();
    prompts.clear();
    move(50, 60);
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back(), QStringLiteral("  90.000"));
    EXPECT_EQ(box->SunPo.En_r, 10);
    EXPECT_EQ(box->SunPo.En_f_kaku, 0);
    EXPECT_EQ(box->SunPo.En_e_kaku, 90);
    // The arc is on the screen in the first quadrant of the origin only.
    int firstQuadrant = 0, elsewhere = 0;
    // Screen y grows downwards, so the quadrant above the origin is y <= py(50), while x keeps its
    // direction.
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (box->backBuffer.pixel(x, y) != before.pixel(x, y))
                ++(x >= px(50) && y <= py(50) ? firstQuadrant : elsewhere);
    EXPECT_GT(firstQuadrant, 10);
    EXPECT_EQ(elsewhere, 0);

    // Empties the recorded messages, so that the 101 expected below can only come from the final
    // click.
    flush();
    click(50, 60);
    EXPECT_TRUE(same(before)); // the arc is gone
    // The stored strings carry no padding, while the prompt right-aligns the same number to eight
    // characters.
    EXPECT_EQ(box->SunPo.MoziRetu, QStringLiteral("90.000"));
    EXPECT_EQ(box->SunPo.MoziRetu_a, QStringLiteral("90.000"));
    EXPECT_EQ(prompts.back(), QStringLiteral("  90.000"));
    EXPECT_EQ(flush(), std::vector<int>{101});
    // The command stays selected and is back at its first step, ready for the next vertex; no
    // figure is added to the drawing.
    EXPECT_EQ(box->FButonType, dtKakudoSokutei);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(store().Fdata.Count(), 0);
}

TEST_F(AngleCommand, TheLatchTurnsTheSweepNearTheStartDirection)
{
    // One pixel is one millimetre: a start 100 away gives the fine angles.
    clicks({{50, 50}, {150, 50}});
    prompts.clear();
    // One below at a distance of 100 is -0.573 degrees, inside the latch range: the sweep turns
    // clockwise and this move still shows the long way, -359.427.
    move(150, 49);
    // atan(10 / 100) is 5.711 degrees, outside the latch range, so the direction taken by the
    // previous move is kept and the short clockwise sweep appears. Its arc runs from 360 - 5.711 =
    // 354.289 to 0.
    move(150, 40);
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0], QStringLiteral("-359.427"));
    EXPECT_EQ(prompts[1], QStringLiteral("  -5.711"));
    EXPECT_NEAR(box->SunPo.En_f_kaku, 354.289, 5e-4);
    EXPECT_EQ(box->SunPo.En_e_kaku, 0);
}

TEST_F(AngleCommand, EscInTheLastStepErasesTheArc)
{
    vertexAndStart();
    const QImage before = shot();
    move(45, 58);
    EXPECT_FALSE(same(before));
    box->All_Esc(false);
    EXPECT_TRUE(same(before));
}

TEST_F(AngleCommand, RunFromFreeCopyItHandsTheAngleBack)
{
    // With another command noted here, the third click puts the angle into H_kakudo and returns to
    // that command at its step on1 instead of staying in the measurement.
    box->FlgButonType = dtCopyFree;
    vertexAndStart();
    flush();
    click(50, 60);
    EXPECT_EQ(box->FButonType, dtCopyFree);
    EXPECT_EQ(box->SunPo.H_kakudo, 90);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_TRUE(box->P_Switch);
    EXPECT_EQ(box->S_button, _M_button::none);
    EXPECT_EQ(flush(), std::vector<int>{101});
}

TEST_F(AngleCommand, APreviewCanvasMeasuresButTellsNobody)
{
    // Under this name the result string is still set, but the click posts no message.
    box->Fmessage_name = QStringLiteral("FNO");
    vertexAndStart();
    flush();
    click(50, 60);
    EXPECT_EQ(box->SunPo.MoziRetu, QStringLiteral("90.000"));
    EXPECT_TRUE(flush().empty());
}

TEST_F(AngleCommand, RightClicksOnNothingOrOnAGivenPointAreRefused)
{
    add(storetest::Line(60, 50, 90, 50));
    auto right = [&](double x, double y) {
        move(x, y);
        box->MouseDown(MouseButton::Right, ssRight, px(x), py(y));
        box->MouseUp(MouseButton::Right, 0, px(x), py(y));
    };
    click(60, 50); // origin on the line's end, free
    prompts.clear();
    // (61, 50) is pulled to the line's end at (60, 50), which is already the origin. A refusal
    // leaves FB_Switch where it was, so the same step can be tried again.
    right(61, 50); // snaps to the origin
    EXPECT_EQ(prompts, std::vector<QString>{QStringLiteral(u"同一点")});
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    prompts.clear();
    right(150, 90);
    EXPECT_EQ(prompts, std::vector<QString>{QStringLiteral(u"点無し")});
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    right(89, 50); // snaps to (90, 50)
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    EXPECT_EQ(box->Kold.x, 90);
    prompts.clear();
    // Pressed without a move first, because a move in this step would write a running angle to the
    // prompts. The point snaps to (90, 50), the start just given, and the step stays on2.
    box->MouseDown(MouseButton::Right, ssRight, px(91), py(50));
    box->MouseUp(MouseButton::Right, 0, px(91), py(50));
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back(), QStringLiteral(u"同一点"));
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
}

} // namespace angle_measure_test

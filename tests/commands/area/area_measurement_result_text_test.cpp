// The placing of a measurement's result text: written at a free or snapped
// point with the text command's angle, one undo step, the panel told; its
// frame follows the cursor and goes when the pointer leaves; nothing for an
// empty result or a right click that reads no point.

#include "commands/area/measurement_result_text.h"
#include "commands/undo/undo_delete.h"

#include "area_fixture.h"

namespace area_measurement_result_text_test {

using storetest::Line;

struct ResultTextFixture : areatest::AreaFixture {
    void SetUp() override
    {
        AreaFixture::SetUp();
        box->SunPo.MoziRetu = QStringLiteral("12.345 m");
        box->SunPo.H_kakudo = 0;
        box->SunPo.Zikukaku = 0;
        box->SunPo.M_kiten = 0;
        box->SunPo.y_t = 0;
        box->FButonType = dtSokuteiKeka;
        earlier = add(Line(150, 90, 190, 90));
        box->Paint_original(false);
    }
    int earlier = -1;
};

TEST_F(ResultTextFixture, TheTextTakesTheTextAngleOneUndoStepAndTellsThePanel)
{
    struct Case {
        double kakudo, zikukaku, stands;
    } const cases[] = {{300, 90, 30}, {-30, 0, 330}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stands);
        box->SunPo.H_kakudo = c.kakudo;
        box->SunPo.Zikukaku = c.zikukaku;
        const int start = count();
        press(MouseButton::Left, ssLeft, 60, 40);
        ASSERT_EQ(count(), start + 1);
        const Rdata& t = fig(start);
        EXPECT_EQ(t.ztyp, DrMozi);
        EXPECT_EQ(store().FStrList[t.s], QStringLiteral("12.345 m"));
        EXPECT_DOUBLE_EQ(t.kakudo, c.stands);
        EXPECT_DOUBLE_EQ(t.mx1, 60);
        EXPECT_DOUBLE_EQ(t.my1, 40);
        EXPECT_EQ(t.no, 1);
        EXPECT_EQ(flush(), std::vector<int>{112});
        EXPECT_EQ(box->SunPo.MoziRetu, QStringLiteral("12.345 m")) << "the result stays";
        Undo2(*box);
        EXPECT_EQ(count(), start) << "one undo takes the text";
        box->FButonType = dtSokuteiKeka;
        flush();
    }
    // Undo left the line drawn before.
    EXPECT_EQ(fig(earlier).ztyp, DrSen);
}

TEST_F(ResultTextFixture, TheTextIsSeenAtOnce)
{
    box->backBuffer.fill(canvastest::kBlack);
    press(MouseButton::Left, ssLeft, 20, 20);
    int lit = 0;
    for (int x = 20; x < 40; ++x)
        for (int y = 20; y < 23; ++y)
            lit += at(x, y) == 0xFFFFFFu;
    EXPECT_GT(lit, 0);
}

TEST_F(ResultTextFixture, ClicksThatPlaceAtAPointAndClicksThatPlaceNothing)
{
    // Shift with a button places as the button does.
    press(MouseButton::Left, ssLeft | ssShift, 30, 30);
    ASSERT_EQ(count(), 2);
    EXPECT_DOUBLE_EQ(fig(1).mx1, 30);
    flush();
    // A right click snaps to the line's end; beside everything it places
    // nothing and tells nothing.
    press(MouseButton::Right, ssRight | ssShift, 150.7, 89.6);
    ASSERT_EQ(count(), 3);
    EXPECT_DOUBLE_EQ(fig(2).mx1, 150);
    EXPECT_DOUBLE_EQ(fig(2).my1, 90);
    flush();
    press(MouseButton::Right, ssRight, 100, 10);
    EXPECT_EQ(count(), 3);
    EXPECT_TRUE(flush().empty());
    // No result to place: nothing written, nothing told.
    box->SunPo.MoziRetu.clear();
    press(MouseButton::Left, ssLeft, 50, 50);
    EXPECT_EQ(count(), 3);
    EXPECT_TRUE(flush().empty());
}

TEST_F(ResultTextFixture, TheFrameFollowsTheCursorAndGoesWhenThePointerLeaves)
{
    const QByteArray clean = bufferHash();
    box->MouseMove(0, px(40), py(40));
    EXPECT_NE(bufferHash(), clean) << "the frame is shown";
    EXPECT_EQ(box->Hint.trimmed(),
              QStringLiteral(u"計算結果出力位置指示    [左クリック：（自由）  右クリック：（点読取り）]"));
    box->MouseMove(0, px(70), py(30));
    const QByteArray moved = bufferHash();
    box->CMMouseLeave();
    EXPECT_EQ(bufferHash(), clean) << "no frame left behind";
    EXPECT_TRUE(box->P_Switch);
    box->CMMouseEnter();
    box->Ring_NaiGai = false;
    box->MouseMove(0, px(70), py(30));
    EXPECT_EQ(bufferHash(), moved) << "drawn again at the cursor";
    // Another command chosen while the frame is shown takes it away.
    box->All_Esc(true);
    EXPECT_EQ(bufferHash(), clean) << "no frame left by the cancel";
    box->MouseMove(0, px(70), py(30));
    ASSERT_EQ(bufferHash(), moved);
    // Placing takes the frame away: the screen shows the text as a
    // placing with no frame shown does.
    box->MouseDown(MouseButton::Left, ssLeft, px(70), py(30));
    box->MouseUp(MouseButton::Left, 0, px(70), py(30));
    const QByteArray framed = bufferHash();
    Undo2(*box);
    box->FButonType = dtSokuteiKeka;
    box->Paint_original(false);
    ASSERT_EQ(bufferHash(), clean);
    box->MouseDown(MouseButton::Left, ssLeft, px(70), py(30));
    box->MouseUp(MouseButton::Left, 0, px(70), py(30));
    EXPECT_EQ(bufferHash(), framed);
}

} // namespace area_measurement_result_text_test

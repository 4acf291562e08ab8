// The measurement on a canvas: points picked free and snapped, arcs
// followed from a circle, what the panel is told, the prompts, the outline
// and the coordinate labels after a redraw, the back step and the cancel.

#include "commands/area/measurement_command.h"
#include "commands/area/measurement_object.h"
#include "commands/area/measurement_outputs.h"
#include "commands/undo/undo_delete.h"

#include "area_fixture.h"

#include <cmath>

namespace area_measurement_command_test {

using selecttest::kRed;
using storetest::Circle;
using storetest::Line;

struct MeasureFixture : areatest::AreaFixture {
    void SetUp() override
    {
        AreaFixture::SetUp();
        box->FWriteReiya_No = 0;
        RkoteiSun& sp = box->SunPo;
        sp.SokuteiType = 0;
        sp.TaniStyle = {2, 2, 2}; // mm
        sp.Tanikazu = {2, 2, 5};  // three decimals, coordinates none
        sp.TaniMarume = 0;
        sp.Skiten_typ = 0;
        box->FButonType = dtSokuteiMen;
    }
    TSokuteiMenobj* measured() { return SokuteiMen(*box); }
};

TEST_F(MeasureFixture, EveryPointButTheFirstIsFormattedAndToldOnce)
{
    click(10, 10);
    EXPECT_TRUE(flush().empty()) << "the first point tells nothing";
    ASSERT_NE(measured(), nullptr);
    EXPECT_EQ(measured()->ichi(), 1);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_TRUE(box->SunPo.MoziRetu_a.isEmpty());

    click(50, 10);
    EXPECT_EQ(flush(), std::vector<int>{101});
    EXPECT_EQ(box->SunPo.MoziRetu, QStringLiteral("40.000 mm"));
    EXPECT_EQ(box->SunPo.MoziRetu_a, QStringLiteral("40.000"));

    // Shift and Ctrl clicks are plain clicks here.
    press(MouseButton::Left, ssLeft | ssShift, 50, 40);
    press(MouseButton::Left, ssLeft | ssCtrl, 10, 40);
    EXPECT_EQ(flush(), (std::vector<int>{101, 101}));
    EXPECT_EQ(box->SunPo.MoziRetu, QStringLiteral("110.000 mm"));

    // The area of the same points, read again without a click.
    box->SunPo.SokuteiType = 1;
    SokuteiTaniHenkan(*box);
    EXPECT_EQ(box->SunPo.MoziRetu, QStringLiteral("1200.000mm^u2"));
}

TEST_F(MeasureFixture, ARightClickSnapsOrDoesNothingAtAll)
{
    add(Line(20, 20, 60, 20));
    rightClick(20.6, 20.4);
    ASSERT_NE(measured(), nullptr);
    EXPECT_EQ(measured()->MyMenData().back().x, 20);
    EXPECT_EQ(measured()->MyMenData().back().y, 20);
    // Beside every snap point: no point, no notice, no step.
    rightClick(150, 80);
    EXPECT_EQ(measured()->ichi(), 1);
    EXPECT_TRUE(flush().empty());
    rightClick(59.5, 20.5);
    EXPECT_EQ(flush(), std::vector<int>{101});
    EXPECT_EQ(box->SunPo.MoziRetu_a, QStringLiteral("40.000"));
}

TEST_F(MeasureFixture, ALeftClickOnACircleFollowsItUpToTheNextPoint)
{
    add(Circle(100, 50, 20));
    add(Line(100, 70, 100, 95));
    const int line = add(Line(10, 90, 60, 90));
    click(120, 50);
    // The click on the circle's middle adds nothing and tells nothing.
    click(100 + 20 * std::cos(M_PI / 4), 50 + 20 * std::sin(M_PI / 4));
    EXPECT_TRUE(flush().empty());
    ASSERT_NE(measured(), nullptr);
    EXPECT_EQ(measured()->ichi(), 1);
    EXPECT_TRUE(measured()->Entocyu());
    // The next point ends the arc: 201 points and one notice.
    rightClick(100.4, 70.3);
    EXPECT_EQ(flush(), std::vector<int>{101});
    ASSERT_EQ(measured()->ichi(), 202);
    EXPECT_NEAR(measured()->MyMenData().back().x, 100, 1e-9);
    EXPECT_NEAR(measured()->MyMenData().back().y, 70, 1e-9);
    EXPECT_NEAR(measured()->Nagasa(), 31.4158, 1e-3);
    // The followed arc shows as the outline.
    EXPECT_EQ(at(100 + 20 * std::cos(M_PI / 3), 50 + 20 * std::sin(M_PI / 3)), kRed);

    // A left click on a line takes the free click point and unmarks it.
    fig(line).flg = FlgMarked;
    click(30, 90);
    EXPECT_EQ(flush(), std::vector<int>{101});
    EXPECT_EQ(fig(line).flg, FlgNone);
    EXPECT_EQ(measured()->MyMenData().back().x, 30);
    EXPECT_EQ(measured()->MyMenData().back().y, 90);

    // Back takes the point, then the whole arc in one step.
    SokuteiMenBack(*box);
    EXPECT_EQ(measured()->ichi(), 202);
    EXPECT_EQ(flush(), std::vector<int>{101});
    SokuteiMenBack(*box);
    EXPECT_EQ(measured()->ichi(), 1);
    EXPECT_EQ(flush(), std::vector<int>{101});
    EXPECT_EQ(box->SunPo.MoziRetu_a, QStringLiteral("0.000"));
}

TEST_F(MeasureFixture, PromptsFollowTheStepAndTheKind)
{
    struct Case {
        uint8_t kind;
        bool started;
        const char16_t* prompt; // null: none
    } const cases[] = {
        {0, false, u"点指示(円指示=>円周中間部分左ｸﾘｯｸ指示 ） [左ｸﾘｯｸ(自由/円読取り):右ｸﾘｯｸ(点読取り)]"},
        {1, true, u"点指示(円指示=>円周中間部分左ｸﾘｯｸ指示） [左ｸﾘｯｸ(自由/円読取り):右ｸﾘｯｸ(点読取り)]"},
        {5, true, u"点指示(円指示=>円周中間部分左ｸﾘｯｸ指示） [左ｸﾘｯｸ(自由/円読取り):右ｸﾘｯｸ(点読取り)]"},
        {3, false, u"座標測定点指示　[左ｸﾘｯｸ(自由):右ｸﾘｯｸ(点読取り)]"},
        {3, true, u"座標測定点指示　[左ｸﾘｯｸ(自由):右ｸﾘｯｸ(点読取り)]"},
        {6, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        box->SunPo.SokuteiType = c.kind;
        box->FB_Switch = c.started ? _Bswitch::on1 : _Bswitch::_off;
        box->Hint = QStringLiteral("before");
        box->MouseMove(0, px(30), py(30));
        EXPECT_EQ(box->Hint.trimmed(), c.prompt ? QString::fromUtf16(c.prompt) : QStringLiteral("before"));
    }
}

TEST_F(MeasureFixture, TheOutlineComesBackAfterARedrawAndTheCancelLeavesTheDrawingAsItWas)
{
    add(Line(20, 80, 180, 80));
    box->Paint_original(false);
    const QByteArray before = bufferHash();
    click(20, 20);
    click(100, 20);
    click(100, 60);
    flush();
    ASSERT_EQ(at(60, 20), kRed);
    // A full redraw draws the outline again; the closing side is not drawn.
    box->Paint_original(false);
    EXPECT_EQ(at(60, 20), kRed);
    EXPECT_EQ(at(100, 40), kRed);
    EXPECT_NE(at(60, 40), kRed);

    box->All_Esc(false);
    EXPECT_EQ(measured(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(bufferHash(), before);
    // The results stay for the placing of the result text.
    EXPECT_EQ(box->SunPo.MoziRetu, QStringLiteral("120.000 mm"));

    // The next click starts a new measurement.
    box->FButonType = dtSokuteiMen;
    click(150, 20);
    ASSERT_NE(measured(), nullptr);
    EXPECT_EQ(measured()->ichi(), 1);
    EXPECT_TRUE(flush().empty());
}

TEST_F(MeasureFixture, BackAndCancelDoNothingOutsideTheModeOrWithOnePoint)
{
    click(20, 20);
    box->backBuffer.fill(0xFF102030u);
    SokuteiMenBack(*box);
    EXPECT_TRUE(flush().empty());
    EXPECT_EQ(box->backBuffer.pixel(5, 5), 0xFF102030u) << "no redraw";
    EXPECT_EQ(measured()->ichi(), 1);

    // Another mode: the object stays, nothing is drawn.
    box->FButonType = dtSen;
    SokuteiMen_esc(*box);
    SokuteiMenBack(*box);
    EXPECT_NE(measured(), nullptr);
    EXPECT_EQ(box->backBuffer.pixel(5, 5), 0xFF102030u);
    box->MySokuteiMen.reset();
}

TEST_F(MeasureFixture, CoordinatesShowALabelAtEveryPoint)
{
    box->SunPo.SokuteiType = 3;
    box->SunPo.Tanikazu[2] = 5;
    for (const bool d2d : {false, true}) {
        SCOPED_TRACE(d2d);
        box->FDi2D_han = d2d;
        box->All_Esc(true);
        box->backBuffer.fill(canvastest::kBlack);
        click(20, 20);
        click(120, 50);
        EXPECT_EQ(box->SunPo.MoziRetu_a, QStringLiteral("100 ,30")) << "the kind's result";
        // The last label drawn stays in the pending text.
        EXPECT_EQ(box->SunPo.MoziRetu, QStringLiteral("100, 30"));
        box->backBuffer.fill(canvastest::kBlack);
        box->Paint_original(false);
        // Something is written just right of and above each point, and no
        // outline joins them.
        int lit = 0;
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 4; ++y)
                lit += at(121 + x, 51 + y) != 0;
        EXPECT_GT(lit, 0);
        EXPECT_NE(at(70, 35), kRed);
    }
    box->FDi2D_han = false;
}

TEST_F(MeasureFixture, KindsAboveFiveCollectAndTellButShowNothing)
{
    box->SunPo.SokuteiType = 6;
    box->SunPo.MoziRetu = QStringLiteral("kept");
    click(20, 20);
    click(100, 20);
    EXPECT_EQ(flush(), std::vector<int>{101});
    EXPECT_EQ(measured()->ichi(), 2);
    EXPECT_EQ(box->SunPo.MoziRetu, QStringLiteral("kept"));
    EXPECT_NE(at(60, 20), kRed);
}

TEST_F(MeasureFixture, TheDragMenuConfirmsOrRestarts)
{
    click(20, 20);
    click(100, 20);
    flush();
    struct Case {
        const char* what;
        int dx, dy; // pixels
        int notice;
    } const cases[] = {{"up: 確定", 0, -120, 111}, {"left: 再選択", -120, 0, 118}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int x0 = px(150), y0 = py(50);
        box->MouseMove(0, x0, y0);
        box->MouseDown(MouseButton::Left, ssLeft, x0, y0);
        for (int k = 1; k <= 12; ++k)
            box->MouseMove(ssLeft, x0 + c.dx * k / 12, y0 + c.dy * k / 12);
        box->MouseUp(MouseButton::Left, 0, x0 + c.dx, y0 + c.dy);
        const std::vector<int> got = flush();
        EXPECT_NE(std::find(got.begin(), got.end(), c.notice), got.end());
        EXPECT_EQ(std::count(got.begin(), got.end(), 101), 0) << "the drag adds no point";
        EXPECT_EQ(measured()->ichi(), 2);
    }
}

} // namespace area_measurement_command_test

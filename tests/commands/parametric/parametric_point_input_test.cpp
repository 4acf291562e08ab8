// The point input of a parametric figure (dthenkeizukei): how many clicks
// end it and what HenPo then holds, the angle step of the later points, the
// refused and the accepted clicks, and what Esc leaves on the screen.

#include "commands/parametric/figure_point_input.h"
#include "commands/parametric/placement_notices.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/curves/free_curve_builder.h"
#include "commands/register_all_families.h"
#include "model/store_fixtures.h"
#include "platform/notification_bus.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <vector>

namespace parametric_point_input_test {

namespace {

struct PointInput : ::testing::Test, canvastest::CanvasWithBus {
    std::vector<int> posted;
    std::vector<QString> prompts;

    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(registry, services);
        services.prompt().Gamen_Msg = [this](TcadBox&, const QString& text, bool) {
            prompts.push_back(text);
        };
        MakeCanvas([this](const QString&, int n) { posted.push_back(n - platform::WM_USER); });
        box->Fmessage_name = QStringLiteral("TFRycad1");
        box->Resize(200, 100);
        canvastest::SetView(*box, 1, 1, 0, 0);
        box->FRing_han = 0;
        box->Color = 0x000000;
        box->FSentakucol2 = 0x00FFFF;
        box->FDi2D_han = false;
        box->FGrupe_Scale[0] = 1;
        box->FWriteGrupe_No = 0;
        box->backBuffer.fill(canvastest::kBlack);
        start(2);
    }
    void TearDown() override { FreeCanvas(); }

    // What the figure panel does once the script asked for `count` points.
    void start(uint8_t count)
    {
        box->All_Esc(false);
        box->SunPo.Henzu_kaisu = count;
        box->FButonType = dthenkeizukei;
    }
    void move(double x, double y, ShiftState s = 0) { HenkeiZukei_Move(*box, s, x, y); }
    // A move to the point, then its press and release, then what they
    // posted delivered.
    void click(double x, double y, ShiftState s = ssLeft)
    {
        move(x, y);
        HenkeiZukei_Down(*box, s, x, y);
        HenkeiZukei_Up(*box, 0, x, y);
        bus->flush();
    }
    Tpointdbl entry(size_t i) const { return {box->HenPo.Hpoint_x[i], box->HenPo.Hpoint_y[i]}; }
    int32_t chainPoints() const { return SupuLine(*box)->kazu; }
};

void ExpectPoint(Tpointdbl p, double x, double y, const char* what)
{
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
}

} // namespace

TEST_F(PointInput, TheCountOfPointsEndsTheInputWithinHenPosFourEntries)
{
    struct Case {
        uint8_t count;
        int clicks; // the click that ends the input
    };
    // A count below 2 ends at the second point, one above 4 at the fourth:
    // HenPo has room for four.
    const Case cases[] = {{0, 2}, {1, 2}, {2, 2}, {3, 3}, {4, 4}, {9, 4}};
    const Tpointdbl at[] = {{10, 10}, {50, 20}, {90, 60}, {130, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        box->HenPo.Hpoint_x.fill(7);
        start(c.count);
        posted.clear();
        for (int i = 0; i < c.clicks; ++i) {
            EXPECT_EQ(box->FButonType, dthenkeizukei) << "still entering before click " << i + 1;
            EXPECT_TRUE(posted.empty());
            click(at[i].x, at[i].y);
        }
        EXPECT_EQ(posted, std::vector<int>{parametric_notice::PointsEntered}) << "told once";
        EXPECT_EQ(box->FButonType, dtNo);
        EXPECT_EQ(box->SunPo.Henzu_kaisu, 0);
        EXPECT_EQ(box->point_count, 0);
        EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
        EXPECT_EQ(chainPoints(), 0);
        for (int i = 0; i < 4; ++i)
            if (i < c.clicks)
                ExpectPoint(entry(i), at[i].x, at[i].y, "entered");
            else
                ExpectPoint(entry(i), 0, 0, "beyond the count");
    }
}

TEST_F(PointInput, AngleStepPutsTheBandAndThePointOnTheStepRayAtTheCursorsFoot)
{
    box->SunPo.EnSets_r = 45;
    click(20, 20);
    // The cursor 100 away at 30 degrees: the ray at 45 degrees, the foot
    // 100 cos 15 along it.
    const double r = 30 * kDegToRad;
    const Tpointdbl cursor{20 + 100 * std::cos(r), 20 + 100 * std::sin(r)};
    const double along = 100 * std::cos(15 * kDegToRad) / std::sqrt(2.0);
    move(cursor.x, cursor.y);
    ExpectPoint(box->Sold, 20 + along, 20 + along, "the band's end");
    HenkeiZukei_Down(*box, ssLeft, cursor.x, cursor.y);
    HenkeiZukei_Up(*box, 0, cursor.x, cursor.y);
    ExpectPoint(entry(1), 20 + along, 20 + along, "the point taken");

    box->SunPo.EnSets_r = 0;
    start(2);
    click(20, 20);
    click(cursor.x, cursor.y);
    ExpectPoint(entry(1), cursor.x, cursor.y, "a step of 0 takes the point as clicked");

    // A step too fine to count in leaves the point free instead of failing.
    box->SunPo.EnSets_r = 1e-300;
    start(2);
    click(20, 20);
    click(cursor.x, cursor.y);
    ExpectPoint(entry(1), cursor.x, cursor.y, "a step too fine");
}

TEST_F(PointInput, ReadPointsOnThePreviousPointAreRefusedFreeOnesTaken)
{
    canvastest::DrawShown(*box, {storetest::Line(20, 20, 60, 20), storetest::Line(60, 20, 60, 60)});
    start(3);
    click(20.5, 20.5, ssRight);
    ExpectPoint(box->Dstart, 20, 20, "the first point read");

    click(21, 20.3, ssRight);
    EXPECT_EQ(prompts.back(), QStringLiteral(u"同一点"));
    EXPECT_EQ(box->S_button, _M_button::none);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "the step stays";
    EXPECT_EQ(chainPoints(), 1);

    click(20, 20);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2) << "a free point on the first is taken";
    ExpectPoint(entry(1), 20, 20, "the free second point");

    // The third is compared with the second.
    prompts.clear();
    click(19.6, 20.2, ssRight);
    EXPECT_EQ(prompts, std::vector<QString>{QStringLiteral(u"同一点")});
    EXPECT_EQ(box->FButonType, dthenkeizukei);
    click(60.4, 59.7, ssRight);
    ExpectPoint(entry(2), 60, 60, "a third point read elsewhere");
    EXPECT_EQ(posted, std::vector<int>{parametric_notice::PointsEntered});
}

TEST_F(PointInput, ARightClickOnNothingOffersThePopUpForTheFirstTwoPoints)
{
    start(3);
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        HenkeiZukei_Down(*box, ssRight, 100, 50);
        EXPECT_EQ(box->S_button, _M_button::none);
        EXPECT_EQ(box->FMhan1, step < 2 ? 1 : 0);
        HenkeiZukei_Up(*box, 0, 100, 50);
        EXPECT_EQ(chainPoints(), step) << "nothing taken";
        box->FMhan1 = 0; // as the canvas's release does
        click(30 + 20 * step, 30);
    }
}

TEST_F(PointInput, ShiftRightReadsAPointOnAFigureForTheFirstPointOnly)
{
    canvastest::DrawShown(*box, {storetest::Line(20, 50, 180, 50)});
    click(100, 52, ssRight | ssShift);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_NEAR(box->Dstart.y, 50, 1e-9) << "on the line";
    HenkeiZukei_Down(*box, ssRight | ssShift, 140, 52);
    EXPECT_EQ(box->S_button, _M_button::none) << "later it means nothing";
    HenkeiZukei_Up(*box, 0, 140, 52);
    EXPECT_EQ(chainPoints(), 1);
}

TEST_F(PointInput, TheOffsetMovesEveryPointTaken)
{
    box->FOfsetRen = true;
    box->FGrupe_Scale[0] = 2;
    box->SunPo.ofs_x = 10; // real size: 5 on the paper
    box->SunPo.ofs_y = -4;
    click(20, 20);
    click(60, 40);
    ExpectPoint(entry(0), 25, 18, "first");
    ExpectPoint(entry(1), 65, 38, "second");
}

TEST_F(PointInput, EscPaintsThePolylineAwayAndTellsNothing)
{
    start(4);
    click(20, 20);
    move(60, 30);
    click(60, 30);
    move(100, 70);
    click(100, 70);
    move(150, 40);
    ASSERT_GT(canvastest::LitPixels(*box), 100) << "two sides and the band are shown";
    // A repaint of part of the window in between: the band comes back
    // there, so the next move takes all of it off.
    box->RepaintArea(QRegion(110, 20, 30, 40), false);
    move(140, 30);

    box->All_Esc(false);
    bus->flush();
    EXPECT_EQ(canvastest::LitPixels(*box), 0);
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(box->FButonType, dtNo);
    ExpectPoint(entry(2), 100, 70, "HenPo keeps what was entered");
}

TEST_F(PointInput, PromptsOfEachStepReachTheScreen)
{
    start(3);
    move(50, 50);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  点指示    [左クリック（自由）：右クリック（点読取り）]"));
    EXPECT_EQ(prompts.back(), QStringLiteral(u" 3 点を指示"));
    click(50, 50);
    prompts.clear();
    move(80, 50);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  点指示   [左クリック：（自由）  右クリック：（点読取り）]"));
    EXPECT_TRUE(prompts.empty()) << "no canvas prompt while the points are entered";
}

TEST_F(PointInput, WithoutAPanelToTellThePointsStillStayInHenPo)
{
    box->Fmessage_name = QStringLiteral("FNO");
    click(10, 10);
    click(40, 30);
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(box->FButonType, dtNo);
    ExpectPoint(entry(1), 40, 30, "the second point");
}

} // namespace parametric_point_input_test

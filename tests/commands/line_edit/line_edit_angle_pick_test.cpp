// The angle pick (dtkakudo): reading the direction of a line or an arc, or
// of two snapped points, into the angle setting, and going back to the
// command it was entered from with the notice its panel expects. The view
// is one pixel per millimetre from (0, 0) to (200, 100).

#include "commands/line_edit/angle_pick.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "model/store_fixtures.h"
#include "platform/notification_bus.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace line_edit_angle_pick_test {

namespace {

using storetest::Circle;
using storetest::Line;

constexpr int k1125 = platform::WM_USER + canvas_notice::ValueTaken;

// Angles are in degrees and the tilt is added to both: with a tilt of 30, a start of 0 lies at 30
// degrees on the rim, near (117.3, 60) for the circle used below.
Rdata Arc(double cx, double cy, double r, double s, double e, double tilt = 0)
{
    Rdata a = Circle(cx, cy, r);
    a.kaisikaku = s;
    a.syurokaku = e;
    a.katamuki = tilt;
    return a;
}

struct Posted {
    QString target;
    int message;
};

// Drives the pick through the handlers the registry holds for the current mode, on a canvas whose
// notices land in posted. A test draws, enters the pick from another command, clicks, and then
// checks the angle in SunPo.H_kakudo, the mode returned to, and the notices. These wait on the bus
// and are read through delivered(), which flushes it first.
class AnglePick : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(canvas.registry, canvas.services);
        // The callback writes to posted, which is declared after canvas and so destroyed before
        // it; TearDown frees the canvas while posted still exists.
        canvas.MakeCanvas([this](const QString& target, int message) {
            posted.push_back({target, message});
        });
        box().Fmessage_name = QStringLiteral("TFRycad1");
        box().Resize(200, 100);
        canvastest::SetView(box(), 1, 1, 0, 0);
    }
    void TearDown() override { canvas.FreeCanvas(); }

    TcadBox& box() { return *canvas.box; }

    void draw(std::initializer_list<Rdata> figs)
    {
        Tdrawinp& store = *box().MyDraw1;
        store.BeginOperation();
        for (const Rdata& r : figs)
            store.data_add(r);
        // Takes the view bounds of the moment, so the view has to be set before anything is drawn.
        store.sakugaahan_kei(box().left_x, box().left_y, box().Right_x, box().Right_y,
                             box().Fbairitu, false);
    }

    // The pick entered from `from`, as the panels' angle buttons enter it.
    void enterFrom(Sbuttontype from)
    {
        // The running command must be in FButonType first: dtcommand_Stock keeps it in
        // FlgButonType as the one to return to when it switches to the pick.
        box().FButonType = from;
        box().dtcommand_Stock(dtkakudo);
    }

    // A press and its release at world (x, y) through the mode's handlers.
    void click(double x, double y, ShiftState s = ssLeft)
    {
        // Looked up before the press and kept for the release, so both reach the same mode even if
        // the press changes FButonType. After a finished pick the next click goes to the command
        // returned to.
        const ModeHandlers& h = canvas.registry.handlers(box().FButonType);
        ASSERT_TRUE(h.Down && h.Move && h.Up);
        h.Down(box(), s, x, y);
        h.Up(box(), 0, x, y);
    }

    std::vector<Posted> delivered()
    {
        // posted is not emptied here: each call returns all notices since the start of the test or
        // the last clear.
        canvas.bus->flush();
        return posted;
    }

    canvastest::CanvasWithBus canvas;
    std::vector<Posted> posted;
};

// ---- Reading a line or an arc ----

TEST_F(AnglePick, ALineIsReadAwayFromTheEndNearerTheClickAgainstTheAxis)
{
    struct Case {
        const char* name;
        Rdata figure;
        double x, y;
        bool reverse;
        double axis;
        double expected;
    };
    // The direction leaves the end nearer the click, gains 180 when reversed, loses the axis angle
    // and is folded into one turn: 0 - 30 gives 330, 0 + 180 - 30 gives 150. At equal distance the
    // first end wins, so the line from x = 70 to x = 50 reads 180.
    const Case cases[] = {
        {"near the first end", Line(50, 50, 60, 60), 51, 51, false, 0, 45},
        {"near the second end", Line(50, 50, 60, 60), 59, 59, false, 0, 225},
        {"reversed near the first end", Line(50, 50, 60, 60), 51, 51, true, 0, 225},
        {"against the axis", Line(50, 50, 70, 50), 51, 50.5, false, 30, 330},
        {"reversed against the axis", Line(50, 50, 70, 50), 51, 50.5, true, 30, 150},
        {"as far from both ends", Line(70, 50, 50, 50), 60, 50.5, false, 0, 180},
        {"a line drawn downward", Line(60, 60, 60, 40), 60.5, 58, false, 0, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box().DataAllclear();
        draw({c.figure});
        box().SunPo.Zikukaku = c.axis;
        // No row expects -1, so a call that writes nothing fails the check.
        box().SunPo.H_kakudo = -1;
        EXPECT_TRUE(Kakudo_Yomitori(box(), c.reverse, c.x, c.y));
        EXPECT_NEAR(box().SunPo.H_kakudo, c.expected, 1e-9);
    }
}

TEST_F(AnglePick, AnArcIsReadAlongItsTangentLeavingTheNearerEnd)
{
    struct Case {
        const char* name;
        Rdata arc;
        double x, y;
        bool reverse;
        double expected;
    };
    // A quarter from 0 to 90 degrees round (100, 50), radius 20.
    const Rdata quarter = Arc(100, 50, 20, 0, 90);
    // The direction points out of the arc. The quarter sets off from its start at 90 degrees, so
    // outward there is 270; at its end it is heading 180 and simply goes on. A tilt of 30 turns
    // the start's reading to 270 + 30 = 300, and an end at 60 reads 60 + 90 = 150.
    const Case cases[] = {
        {"near the start", quarter, 119.9, 51, false, 270},
        {"near the end", quarter, 101, 69.9, false, 180},
        {"reversed near the start", quarter, 119.9, 51, true, 90},
        {"tilted by 30", Arc(100, 50, 20, 0, 90, 30), 117.3, 60.1, false, 300},
        {"across 0 degrees", Arc(100, 50, 20, 300, 60), 110.1, 67.2, false, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box().DataAllclear();
        draw({c.arc});
        box().SunPo.H_kakudo = -1;
        EXPECT_TRUE(Kakudo_Yomitori(box(), c.reverse, c.x, c.y));
        EXPECT_NEAR(box().SunPo.H_kakudo, c.expected, 1e-9);
    }
}

TEST_F(AnglePick, AFullCircleIsFoundButLeavesTheAngle)
{
    // Both ways of storing a full circle leave no end to read from. The reverse flag and the axis
    // of 10 are not neutral, so a reading written here would show against 12.5.
    for (const Rdata& circle : {Arc(100, 50, 20, 0, 0), Arc(100, 50, 20, 0, 360)}) {
        box().DataAllclear();
        draw({circle});
        box().SunPo.Zikukaku = 10;
        box().SunPo.H_kakudo = 12.5;
        EXPECT_TRUE(Kakudo_Yomitori(box(), true, 100, 70.5));
        EXPECT_EQ(box().SunPo.H_kakudo, 12.5);
    }
}

TEST_F(AnglePick, NothingNearTheClickIsNotFoundAndLeavesTheAngle)
{
    box().SunPo.H_kakudo = 7;
    EXPECT_FALSE(Kakudo_Yomitori(box(), false, 10, 10)); // an empty drawing
    draw({Line(50, 50, 60, 60)});
    EXPECT_FALSE(Kakudo_Yomitori(box(), false, 10, 10));
    EXPECT_EQ(box().SunPo.H_kakudo, 7);
}

// ---- The mode ----

TEST_F(AnglePick, AClickOnALineSetsTheAngleAndGoesBackToTheDrafter)
{
    draw({Line(50, 50, 60, 60)});
    box().SunPo.Zikukaku = 5;
    enterFrom(dtDrafRen);
    EXPECT_EQ(box().FButonType, dtkakudo);
    click(59, 59, ssRight);
    EXPECT_NEAR(box().SunPo.H_kakudo, 40, 1e-9); // 225 + 180 - 5, folded once
    EXPECT_EQ(box().FButonType, dtDrafRen);
    EXPECT_EQ(box().S_button, _M_button::none);
    const std::vector<Posted> got = delivered();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].target, QStringLiteral("TFrame3"));
    EXPECT_EQ(got[0].message, k1125);
}

TEST_F(AnglePick, AClickOnEmptySpaceSaysSoAndThePickGoesOn)
{
    draw({Line(50, 50, 60, 60)});
    box().SunPo.H_kakudo = 3;
    enterFrom(dtDraf);
    // A miss leaves the mode, the angle and the kept command as they were, so the second click
    // finishes the same pick without entering it again.
    click(10, 10);
    EXPECT_EQ(box().Hint, QStringLiteral(u"  線がありません！"));
    EXPECT_EQ(box().FButonType, dtkakudo);
    EXPECT_EQ(box().SunPo.H_kakudo, 3);
    EXPECT_TRUE(delivered().empty());

    click(51, 51);
    EXPECT_EQ(box().FButonType, dtDraf);
    EXPECT_NEAR(box().SunPo.H_kakudo, 45, 1e-9);
    EXPECT_EQ(delivered().size(), 1u);
}

TEST_F(AnglePick, TwoSnappedPointsGiveTheirDirectionAgainstTheAxis)
{
    draw({Line(50, 50, 70, 50)});
    box().SunPo.Zikukaku = 30;
    enterFrom(dtBoxSen);

    // Shift makes the click the first of two points. Dold holds it and S_Switch marks the step;
    // the angle is written with the second point.
    click(69, 51, ssRight | ssShift); // near (70, 50)
    EXPECT_EQ(box().Dold.x, 70);
    EXPECT_EQ(box().Dold.y, 50);
    EXPECT_EQ(box()._ptx, 70) << "marked where it snapped";
    EXPECT_EQ(box()._pty, 50);
    EXPECT_TRUE(box().S_Switch);
    EXPECT_EQ(box().FButonType, dtkakudo);
    EXPECT_TRUE(delivered().empty());

    click(51, 49); // near (50, 50): any button snaps now
    EXPECT_EQ(box()._ptx, 50);
    // 180 on the paper: the drafter adds the axis angle back and draws there.
    EXPECT_EQ(box().SunPo.H_kakudo, 150);
    EXPECT_EQ(box().FButonType, dtBoxSen);
    EXPECT_FALSE(box().S_Switch);
    EXPECT_EQ(box().S_button, _M_button::none);
    const std::vector<Posted> got = delivered();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].target, QStringLiteral("TFRycad1"));
}

TEST_F(AnglePick, APressOfNoPickButtonDoesNothingAtTheSecondPoint)
{
    draw({Line(50, 50, 70, 50)});
    box().SunPo.H_kakudo = 3;
    enterFrom(dtBoxSen);
    click(69, 51, ssRight | ssShift);
    ASSERT_TRUE(box().S_Switch);
    for (const ShiftState s : {ShiftState(ssMiddle), ShiftState(ssLeft | ssAlt),
                               ShiftState(ssRight | ssAlt)}) {
        // The point is one that snaps, as in the test before, so it is the buttons that stop it.
        // The rounds share one canvas: each must leave the first point held for the next.
        click(51, 49, s);
        EXPECT_EQ(box().S_button, _M_button::none) << int(s.bits);
        EXPECT_EQ(box().SunPo.H_kakudo, 3) << int(s.bits);
        EXPECT_EQ(box().FButonType, dtkakudo) << int(s.bits);
        EXPECT_TRUE(box().S_Switch) << int(s.bits);
    }
    EXPECT_TRUE(delivered().empty());
}

TEST_F(AnglePick, APointThatSnapsToNothingIsIgnored)
{
    draw({Line(50, 50, 70, 50)});
    box().SunPo.H_kakudo = 3;
    enterFrom(dtBoxSen);
    box()._ptx = -1;
    click(120, 80, ssLeft | ssShift);
    EXPECT_EQ(box()._ptx, -1) << "nothing marked";
    EXPECT_FALSE(box().S_Switch);
    EXPECT_EQ(box().S_button, _M_button::none);

    click(50, 51, ssLeft | ssShift);
    ASSERT_TRUE(box().S_Switch);
    // A second point that misses keeps the first one: S_Switch stays set, and nothing is read or
    // posted.
    click(120, 80);
    EXPECT_TRUE(box().S_Switch);
    EXPECT_EQ(box().FButonType, dtkakudo);
    EXPECT_EQ(box().SunPo.H_kakudo, 3);
    EXPECT_TRUE(delivered().empty());
}

TEST_F(AnglePick, TheMoveShowsThePromptOfTheStep)
{
    enterFrom(dtDraf);
    const ModeHandlers& h = canvas.registry.handlers(dtkakudo);
    h.Move(box(), 0, 10, 10);
    EXPECT_EQ(box().Hint,
              QStringLiteral(u"  角度読取線指示    [左クイック：（平行）  右クイック：（左+180）]"));
    // Set by hand: for the prompt this alone means that the first point is taken.
    box().S_Switch = true;
    h.Move(box(), 0, 10, 10);
    EXPECT_EQ(box().Hint, QStringLiteral(u"  角度取得"));
}

TEST_F(AnglePick, TheRightDragToThreeOClockStartsTheTwoPointForm)
{
    draw({Line(50, 50, 70, 50)});
    // The drag below covers 40 pixels, from px + 1 to px + 41, which lies between these two
    // distances.
    box().FDridoL1 = 20;
    box().FDridoL2 = 60;
    enterFrom(dtDrafRen);
    const int px = box().WorldToPixelX(50), py = box().WorldToPixelY(50);

    box().MouseDown(MouseButton::Right, ssRight, px + 1, py);
    box().MouseMove(ssRight, px + 41, py);
    EXPECT_EQ(box().S_button, _M_button::none); // the menu took the move
    box().MouseUp(MouseButton::Right, 0, px + 41, py);
    // The point comes from the press, one pixel beside (50, 50), and not from the release 40
    // pixels away. The menu leaves the mode and the command to return to, so one more click ends
    // the pick.
    EXPECT_EQ(box().Dold.x, 50);
    EXPECT_EQ(box().Dold.y, 50);
    EXPECT_TRUE(box().S_Switch);
    EXPECT_EQ(box().FButonType, dtkakudo);
    EXPECT_EQ(box().FlgButonType, dtDrafRen);

    click(69, 50.5);
    EXPECT_EQ(box().SunPo.H_kakudo, 0);
    EXPECT_EQ(box().FButonType, dtDrafRen);
    EXPECT_EQ(delivered().size(), 1u);
}

TEST_F(AnglePick, TheCentralCancelEndsThePick)
{
    draw({Line(50, 50, 70, 50)});
    enterFrom(dtDraf);
    click(50, 51, ssLeft | ssShift);
    // Unlike a finished pick, the cancel does not go back to dtDraf: the kept command is dropped
    // as well.
    box().All_Esc(false);
    EXPECT_EQ(box().FButonType, dtNo);
    EXPECT_FALSE(box().S_Switch);
    EXPECT_EQ(box().FlgButonType, dtNo);
}

// ---- Whom the pick tells, by the command it goes back to ----

TEST_F(AnglePick, TheNoticeFollowsTheKeptCommandAndTheCanvasName)
{
    struct Case {
        Sbuttontype from;
        bool named; // false: the canvas tells nobody ("FNO")
        bool twoPoints;
        const char* target; // null: nothing is posted
    };
    // With the canvas named, the two drafter modes tell TFrame3, and the others that tell anyone
    // use the canvas's own name; some commands post nothing even then. With FNO the outcome can
    // also depend on the form of the pick: dtprintsen posts for two points but not for a line,
    // dtEnFree the other way round.
    const Case cases[] = {
        {dtDraf, true, false, "TFrame3"},
        {dtDrafRen, true, true, "TFrame3"},
        {dtDraf, false, false, nullptr},
        {dtMozi, true, false, "TFRycad1"},
        {dtsinko, true, true, "TFRycad1"},
        {dtMozi, false, true, nullptr},
        {dtprintsen, false, true, ""},
        {dtprintsen, false, false, nullptr},
        {dtprintsen, true, true, "TFRycad1"},
        {dtEnKotei, false, false, ""},
        {dtEnFree, false, false, ""},
        {dtEnFree, false, true, nullptr},
        {dtBuzaikotei, true, false, "TFRycad1"},
        {dtRenSunpoCyusin2, true, true, nullptr},
        {dtBuzaikotei2, true, true, nullptr},
        {dtSen, true, false, nullptr},
        {dtSen, true, true, nullptr},
    };
    draw({Line(50, 50, 70, 50)});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << SbuttontypeNames[c.from] << (c.named ? "" : " FNO")
                                        << (c.twoPoints ? " two points" : " line"));
        // delivered() adds up, and would otherwise hand this row the notices of the rows before.
        posted.clear();
        box().Fmessage_name = c.named ? QStringLiteral("TFRycad1") : QStringLiteral("FNO");
        enterFrom(c.from);
        if (c.twoPoints) {
            click(50, 51, ssLeft | ssShift);
            click(69, 51);
        } else {
            click(51, 50.5);
        }
        EXPECT_EQ(box().FButonType, c.from);
        const std::vector<Posted> got = delivered();
        if (!c.target) {
            EXPECT_TRUE(got.empty());
            continue;
        }
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].target, QString::fromLatin1(c.target));
        EXPECT_EQ(got[0].message, k1125);
    }
}

TEST_F(AnglePick, APlacementGoesOnWithNoPreviewOnTheScreen)
{
    struct Case {
        Sbuttontype from;
        // The step expected after the pick. dtCopyFree and dtIdoFree are put at on2 and fall back
        // to on1; the other two keep the step they were at.
        _Bswitch step;
    };
    draw({Line(50, 50, 70, 50)});
    for (const Case& c : {Case{dtCopyFree, _Bswitch::on1}, Case{dtIdoFree, _Bswitch::on1},
                          Case{dtCopyZukei, _Bswitch::on2}, Case{dtcopyMenseki, _Bswitch::on3}}) {
        SCOPED_TRACE(SbuttontypeNames[c.from]);
        enterFrom(c.from);
        box().FB_Switch = c.from == dtCopyFree || c.from == dtIdoFree ? _Bswitch::on2 : c.step;
        box().P_Switch = false;
        click(51, 50.5);
        EXPECT_EQ(box().FButonType, c.from);
        EXPECT_TRUE(box().P_Switch);
        EXPECT_EQ(box().FB_Switch, c.step);
        EXPECT_EQ(box().S_button, _M_button::none);
    }
}

} // namespace

} // namespace line_edit_angle_pick_test

// The circle commands on a canvas: the free circle and the cancel that takes
// a pending rubber figure away.

#include "commands/circle/circle_cancel.h"
#include "commands/circle/circle_point_input.h"
#include "commands/circle/free_arc.h"
#include "commands/circle/circle_reference_points.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/pick_slots.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "kernel/geometry/arcs.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <memory>
#include <vector>

namespace circle_commands_test {

// Drives the handlers registered for the current mode directly, with points in drawing units, and
// checks the stored figures and the pixels of the back buffer. A stray or half-erased rubber
// figure shows up as a picture that differs from a full repaint.
class CircleCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        // The families are registered before the canvas is built on the same registry and
        // services.
        register_all_families(registry, services);
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->Resize(800, 600);
        box->All_Esc(false);
        box->Color = 0xFFFFFF;
        box->Pen_color[1] = 0x0000FF;
        box->FPencol = 1;
        box->FPentyp = 1;
        box->FPenwidth = 1;
        box->FGrupe_Scale[0] = 1;
        box->FWriteGrupe_No = 0;
        box->FWriteReiya_No = 0;
        box->FDi2D_han = false;
        canvastest::SetView(*box, box->mm, 1, -100, -75);
        box->Paint_original(false);
    }

    Tdrawinp& store() { return *box->MyDraw1; }
    // Returns a copy of the store, so a figure taken from it does not follow later changes: call
    // it again after each step that may add one.
    std::vector<Rdata> figures() { return std::vector<Rdata>(store().Fdata.begin(), store().Fdata.end()); }
    // Ends what the previous command left pending, then picks the mode and sets a round, untilted
    // figure. A test that wants an ellipse must set En_henpei and En_katamuki after this call, or
    // they are overwritten with 1 and 0.
    void enter(Sbuttontype mode)
    {
        box->All_Esc(false);
        box->FButonType = mode;
        box->SunPo.En_henpei = 1;
        box->SunPo.En_katamuki = 0;
    }
    void down(double x, double y, ShiftState s = ssLeft) { registry.handlers(box->FButonType).Down(*box, s, x, y); }
    void up(double x, double y) { registry.handlers(box->FButonType).Up(*box, 0, x, y); }
    void move(double x, double y) { registry.handlers(box->FButonType).Move(*box, 0, x, y); }
    // Moves to the point before pressing, as a real mouse does, so the rubber figure and the side
    // of an arc follow the clicked point. Tests that need a press without that move call down and
    // up themselves.
    void click(double x, double y, ShiftState s = ssLeft)
    {
        move(x, y);
        down(x, y, s);
        up(x, y);
    }
    QImage screen() const { return box->backBuffer.copy(); }
    // The fixed-radius arc of radius 20, tilt 30 and flattening 0.5 about
    // (0, 0), started in the direction `start`.
    void startTiltedFixedArc(double start);
    // A line the right-click read can snap to.
    void addLine(double x1, double y1, double x2, double y2)
    {
        // Zeroed first, so each field not set below has a known value.
        Rdata l{};
        l.ztyp = DrSen;
        l.typ = 1;
        l.col = 1;
        l.x1 = x1;
        l.y1 = y1;
        l.x2 = x2;
        l.y2 = y2;
        store().data_add(l);
        // Takes the view's bounds and scale as they are now, so the view has to be set before a
        // line is added.
        store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y, box->Fbairitu, false);
    }

    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    // Declared last and therefore destroyed first, while the registry, services and host it was
    // built with still exist.
    std::unique_ptr<TcadBox> box;
};

TEST_F(CircleCommands, TheCanvasHoldsTheReferencePointObjectAndTheCirclePick)
{
    // The cast gives null if the canvas holds an object of another type, so this checks the actual
    // class behind MyEnKiten1.
    EXPECT_NE(dynamic_cast<TEnKitenobj*>(box->MyEnKiten1.get()), nullptr);
    Rdata en{};
    en.ex1 = 0;
    en.ey1 = 0;
    en.r = 10;
    // The given point (0, -3) lies inside the circle, straight below its centre; the pick answers
    // with the lowest point of the circle, (0, -10).
    const Tpointdbl p = services.pick().En4_Point(en, 0, -3, false);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, -10);
}

TEST_F(CircleCommands, FreeCircleCommitsOneFigureThroughTheRadiusPointPerUndoStep)
{
    // Differs from the 1 of SetUp, so the check of f.typ below shows that the circle takes the pen
    // type in force.
    box->FPentyp = 2;
    enter(dtEnFree);
    click(0, 0);
    move(10, 10);
    // The radius is the distance of this point, sqrt(9 + 16) = 5, and not that of the move before
    // it, which is about 14.1.
    click(3, 4);
    ASSERT_EQ(figures().size(), 1u);
    const Rdata f = figures()[0];
    EXPECT_EQ(f.ztyp, Dren);
    EXPECT_EQ(f.ex1, 0);
    EXPECT_EQ(f.ey1, 0);
    EXPECT_NEAR(f.r, 5, 1e-12);
    EXPECT_EQ(f.typ, 2);
    EXPECT_FALSE(box->S_Switch) << "waiting for the next centre";

    click(20, 20);
    click(20, 30);
    EXPECT_EQ(figures().size(), 2u);
    // One entry after two commits: had both circles joined one operation, there would be two.
    EXPECT_EQ(store().FDdata.Count(), 1) << "the second circle is an operation of its own";
}

TEST_F(CircleCommands, FreeEllipsePassesThroughTheRadiusPoint)
{
    enter(dtEnFree);
    // Set after enter, which resets it to 1. The y distance counts divided by the flattening: 3
    // and 4 / 0.5 = 8 give sqrt(9 + 64) = sqrt(73).
    box->SunPo.En_henpei = 0.5;
    click(0, 0);
    click(3, 4);
    ASSERT_EQ(figures().size(), 1u);
    EXPECT_NEAR(figures()[0].r, std::sqrt(73.0), 1e-9);
    EXPECT_EQ(figures()[0].henpei, 0.5);
}

TEST_F(CircleCommands, FreeCircleRefusesALeftClickOnTheCentre)
{
    enter(dtEnFree);
    click(5, 5);
    click(5, 5);
    EXPECT_TRUE(figures().empty()) << "a circle of radius 0 would be invisible";
    EXPECT_TRUE(box->S_Switch) << "the centre stays";
    // Only the radius point is given again; the radius of 10 shows that the centre (5, 5) outlived
    // the refused click.
    click(5, 15);
    ASSERT_EQ(figures().size(), 1u);
    EXPECT_NEAR(figures()[0].r, 10, 1e-12);
}

TEST_F(CircleCommands, FreeCircleShiftsBothPointsByTheOffsetAtTheGroupScale)
{
    // The offset of 100 at scale 50 is 2 on the paper, and the axis angle of 90 turns it into (0,
    // 2). The centre goes to (0, 2) and the radius point to (3, 6), so the radius stays 5;
    // shifting the centre alone would give sqrt(13).
    box->FOfsetRen = true;
    box->SunPo.ofs_x = 100;
    box->SunPo.ofs_y = 0;
    box->SunPo.Zikukaku = 90;
    box->FGrupe_Scale[0] = 50;
    enter(dtEnFree);
    click(0, 0);
    click(3, 4);
    ASSERT_EQ(figures().size(), 1u);
    EXPECT_NEAR(figures()[0].ex1, 0, 1e-9);
    EXPECT_NEAR(figures()[0].ey1, 2, 1e-9);
    EXPECT_NEAR(figures()[0].r, 5, 1e-9);
}

TEST_F(CircleCommands, EscapeWithTheRubberCircleShownLeavesTheScreenAsItWas)
{
    const QImage empty = screen();
    enter(dtEnFree);
    move(1, 1);
    click(0, 0);
    move(30, 0);
    ASSERT_NE(screen(), empty) << "the rubber circle is shown";
    // A second move makes the command erase one rubber circle and draw another, so the escape has
    // to erase the one at the latest cursor, not the first.
    move(20, 10);
    box->All_Esc(false);
    EXPECT_EQ(screen(), empty);
    EXPECT_TRUE(figures().empty());
}

TEST_F(CircleCommands, ACommitAfterARepaintDrawsNoStrayCircle)
{
    enter(dtEnFree);
    click(0, 0);
    move(40, 0);
    box->Paint_original(false); // wipes the rubber circle
    // Pressed without a move, which would draw a new rubber circle. The repaint has already wiped
    // the one of radius 40, and XOR drawing works both ways: erasing it again here would draw it.
    down(20, 0);
    up(20, 0);
    ASSERT_EQ(figures().size(), 1u);
    const QImage committed = screen();
    box->Paint_original(false);
    EXPECT_EQ(committed, screen()) << "only the new circle is on the screen";
}

TEST_F(CircleCommands, TheCancelLeavesTheCommandFieldsAlone)
{
    enter(dtEnFree);
    click(0, 0);
    move(30, 0);
    const Tpointdbl dold = box->Dold;
    // The cancel touches only the picture: S_Switch still says that a centre is waiting, and Dold
    // keeps the last cursor point.
    En_Saisakuga(*box);
    EXPECT_TRUE(box->S_Switch);
    EXPECT_FALSE(box->P_Switch);
    EXPECT_EQ(box->Dold.x, dold.x);
    // Outside the circle modes nothing is drawn.
    const QImage before = screen();
    // The mode is switched directly, not through enter, whose All_Esc would end the command. With
    // the circle's state still pending, the mode alone has to keep the cancel from drawing.
    box->FButonType = dtSen;
    En_Saisakuga(*box);
    EXPECT_EQ(screen(), before);
}

TEST_F(CircleCommands, AHandedBackRadiusPointCommitsWithTheRubberCircleErasedOnce)
{
    const QImage empty = screen();
    enter(dtEnFree);
    // A handed-back point stands in for a click: the first one fixes the centre, the second one
    // the radius.
    registry.pickHandBack(dtEnFree)(*box, 0, 0);
    EXPECT_TRUE(box->S_Switch);
    move(30, 0);
    // The rubber circle of radius 30 is on the screen here. It has to be erased exactly once: with
    // no erase it stays, and a second XOR would bring it back.
    registry.pickHandBack(dtEnFree)(*box, 10, 0);
    ASSERT_EQ(figures().size(), 1u);
    EXPECT_NEAR(figures()[0].r, 10, 1e-12);
    const QImage committed = screen();
    box->Paint_original(false);
    EXPECT_EQ(committed, screen());
    // Without this check an empty picture on both sides would pass the comparison above.
    EXPECT_NE(committed, empty);
}

// The second point is compared with the centre as both are stored, the
// placement offset included: two clicks on one spot would give radius 0
// and are refused, a click where the shifted centre lies is taken.
TEST_F(CircleCommands, ASecondPointOnTheCentreIsRefusedWithTheOffsetTakenIntoAccount)
{
    // With the offset, the click at (10, 10) is stored as the centre (10, 30). A second click at
    // (10, 10) lands there too and is refused, while one at (10, 30) is stored at (10, 50), a
    // distance of 20, and is taken.
    const Tpointdbl first{10, 10};
    const Tpointdbl shiftedCentre{10, 30}; // first + the offset (0, 20)
    const struct {
        Sbuttontype mode;
        ShiftState button;
        bool offset;
        Tpointdbl second;
        bool refused;
    } cases[] = {
        {dtEnFree, ssLeft, true, first, true},
        {dtEnFree, ssLeft, true, shiftedCentre, false},
        {dtEnFree, ssRight, true, first, true},
        {dtEnFree, ssRight, true, shiftedCentre, false},
        {dtEnFree, ssLeft, false, first, true},
        {dtEnFree, ssRight, false, first, true},
        {dtEnFree, ssRight, false, shiftedCentre, false},
        {dtEnko, ssLeft, true, first, true},
        {dtEnko, ssLeft, true, shiftedCentre, false},
        {dtEnko, ssRight, true, first, true},
        {dtEnko, ssRight, true, shiftedCentre, false},
        {dtEnko, ssRight, false, first, true},
        {dtEnko, ssRight, false, shiftedCentre, false},
        // the fixed arc takes only a direction: a free point on the centre is taken
        {dtEnkoKotei, ssLeft, true, first, false},
        {dtEnkoKotei, ssRight, true, first, true},
        {dtEnkoKotei, ssRight, true, shiftedCentre, false},
        {dtEnkoKotei, ssRight, false, first, true},
        {dtEn3ten, ssRight, true, first, true},
        {dtEn3ten, ssRight, true, shiftedCentre, false},
        {dtEn3ten, ssRight, false, first, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("mode %1, %2 click at (%3, %4), offset %5")
                         .arg(int(c.mode))
                         .arg(c.button.is(ssLeft) ? "left" : "right")
                         .arg(c.second.x)
                         .arg(c.second.y)
                         .arg(c.offset)
                         .toStdString());
        // Each case starts with no figures, so the two lines added next are the whole store and a
        // third figure means that the circle was committed.
        store().Fdata.clear();
        // Ends to read at both spots.
        addLine(first.x, first.y, 40, 10);
        addLine(shiftedCentre.x, shiftedCentre.y, 40, 60);
        box->FOfsetRen = c.offset;
        // 1000 at the group scale 50 is 20 on the paper, and the axis angle of 90 turns it into
        // (0, 20).
        box->SunPo.ofs_x = 1000;
        box->SunPo.ofs_y = 0;
        box->SunPo.Zikukaku = 90;
        box->FGrupe_Scale[0] = 50;
        enter(c.mode);
        // Matters to the fixed arc only, whose radius comes from here: 500 at scale 50 is 10 on
        // the paper. The other modes take theirs from the points.
        box->SunPo.En_r = 500;
        box->Paint_original(false);
        click(first.x, first.y);
        // Only the top left corner, where the refusal is expected, is compared; the whole picture
        // could also differ by the rubber figure that follows the cursor.
        const QRect messageBand(0, 0, 300, 40);
        const QImage before = screen().copy(messageBand);
        // A right click near the spot reads the line's end there.
        const Tpointdbl at = c.button.is(ssRight) ? Tpointdbl{c.second.x + 0.3, c.second.y + 0.2} : c.second;
        move(at.x, at.y);
        down(at.x, at.y, c.button);
        // Read between press and release: a refused press leaves no button noted in S_button, an
        // accepted one does.
        EXPECT_EQ(box->S_button == _M_button::none, c.refused);
        up(at.x, at.y);
        if (c.mode == dtEnFree) {
            EXPECT_EQ(figures().size() == 2, c.refused) << "only the two lines";
            EXPECT_EQ(box->S_Switch, c.refused) << "a refused point leaves the centre waiting";
        } else {
            // The first point brought the step to on1; an accepted second point takes it to on2
            // and a refused one leaves it there.
            EXPECT_EQ(box->FB_Switch, c.refused ? _Bswitch::on1 : _Bswitch::on2);
        }
        if (c.refused) {
            EXPECT_NE(screen().copy(messageBand), before) << "the refusal is shown on the canvas";
        }
        box->All_Esc(false);
    }
}

// ---- Free arc ----

Tpointdbl Polar(double deg, double r) { return {r * std::cos(deg * kDegToRad), r * std::sin(deg * kDegToRad)}; }

// Within 7 degrees of the start the rule sets the side: true just counter-clockwise of it, false
// just clockwise. Farther away it keeps the side it was given. The limit itself counts on the
// clockwise side only: 93 against 100 turns true into false, while 107 leaves false as it is.
TEST(ArcSide, SevenDegreesEitherSideOfTheStartAcrossZero)
{
    struct Case {
        double start, angle;
        bool before, after;
    } cases[] = {
        {100, 103, false, true}, {100, 95, true, false}, {100, 150, true, true}, {100, 150, false, false},
        {355, 1, false, true},   {355, 2, true, true},  {3, 358, true, false},  {100, 107, false, false}, {100, 93, true, false},
    };
    for (const Case& c : cases) {
        // The rule changes its third argument in place, so it gets a copy and the case keeps its
        // starting value.
        bool side = c.before;
        ArcSideRule(c.start, c.angle, side);
        EXPECT_EQ(side, c.after) << c.start << " -> " << c.angle;
    }
}

TEST_F(CircleCommands, FreeArcRunsOnTheSideTheCursorLastPassedTheStartDirection)
{
    // Stored angles run counter-clockwise from s to e, so a clockwise arc is stored with its ends
    // swapped: drawn from 3 back through 358 to 270, it becomes 270 to 3.
    struct Case {
        double start, via, end;
        double s, e;
    } cases[] = {
        {355, 2, 90, 355, 90},   // passed just counter-clockwise: counter-clockwise
        {3, 358, 270, 270, 3},   // passed just clockwise: clockwise
        {30, 150, 90, 30, 90},   // never near the start: counter-clockwise
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        store().Fdata.clear();
        enter(dtEnko);
        click(0, 0);
        const Tpointdbl a = Polar(c.start, 20), v = Polar(c.via, 20), b = Polar(c.end, 20);
        click(a.x, a.y);
        // This move decides the side. The click that follows goes straight to the end direction,
        // too far from the start to change it.
        move(v.x, v.y);
        click(b.x, b.y);
        ASSERT_EQ(figures().size(), 1u);
        EXPECT_NEAR(figures()[0].r, 20, 1e-9);
        EXPECT_NEAR(figures()[0].kaisikaku, c.s, 1e-6);
        EXPECT_NEAR(figures()[0].syurokaku, c.e, 1e-6);
        EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    }
}

TEST_F(CircleCommands, FreeArcEndsInTheDirectionOfAReadThirdPoint)
{
    // The read end is 30 from the centre while the start point sets a radius of 20, so it can give
    // the arc no more than a direction.
    const Tpointdbl p = Polar(120, 30);
    addLine(p.x, p.y, p.x - 20, p.y + 10);
    box->Paint_original(false);
    enter(dtEnko);
    click(0, 0);
    click(20, 0);
    // The cursor is slightly off the line's end and would itself give about 119.3 degrees; the 120
    // expected below can only come from the end that was read.
    move(p.x + 0.3, p.y + 0.2);
    down(p.x + 0.3, p.y + 0.2, ssRight);
    up(p.x + 0.3, p.y + 0.2);
    std::vector<Rdata> arcs;
    // The store also holds the line added above, so the arcs are picked out by type.
    for (const Rdata& r : figures())
        if (r.ztyp == Dren)
            arcs.push_back(r);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].kaisikaku, 0, 1e-9);
    EXPECT_NEAR(arcs[0].syurokaku, 120, 1e-9);
}

TEST_F(CircleCommands, FreeArcRefusesAStartPointOnTheCentre)
{
    enter(dtEnko);
    click(5, 5);
    click(5, 5);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "still waiting for the start point";
    // The start point sets both the radius, 10 from the centre (5, 5), and the start direction.
    click(15, 5);
    click(5, 15);
    ASSERT_EQ(figures().size(), 1u);
    EXPECT_NEAR(figures()[0].r, 10, 1e-12);
}

TEST_F(CircleCommands, FreeArcCommitAfterARepaintDrawsNoStrayArc)
{
    enter(dtEnko);
    click(0, 0);
    click(40, 0);
    move(0, 40);
    box->Paint_original(false);
    // Pressed without a move, at a point other than the last rubber end (0, 40), so an arc drawn
    // again by a needless erase would not hide under the committed one.
    down(-40, 0);
    up(-40, 0);
    ASSERT_EQ(figures().size(), 1u);
    const QImage committed = screen();
    box->Paint_original(false);
    EXPECT_EQ(committed, screen());
}

TEST_F(CircleCommands, EscapeAtEveryStepOfEveryCommandLeavesTheEmptyScreen)
{
    const QImage empty = screen();
    for (Sbuttontype mode : {dtEnFree, dtEnko, dtEnkoKotei, dthanEn, dtEn3ten, dtEnKotei}) {
        // The number of clicks each command takes before the one that commits. The loop runs from
        // 0 up to and including it, so it meets each waiting step and places nothing.
        const int clicks = mode == dtEnFree ? 1 : mode == dtEnKotei ? 0 : 2;
        for (int steps = 0; steps <= clicks; ++steps) {
            SCOPED_TRACE(QString("mode %1, %2 clicks").arg(int(mode)).arg(steps).toStdString());
            enter(mode);
            box->SunPo.En_r = 25;
            const Tpointdbl pts[] = {{0, 0}, {30, 0}};
            for (int i = 0; i < steps; ++i)
                click(pts[i].x, pts[i].y);
            // Both points lie off the line through the two clicks, so the three-point arc has a
            // circle to show, and the second move makes each command replace its rubber figure.
            move(10, 25);
            move(-5, 28);
            box->All_Esc(false);
            EXPECT_EQ(screen(), empty) << "the paper frame under the figure stays too";
        }
    }
    EXPECT_TRUE(figures().empty());
}

TEST_F(CircleCommands, HandedBackPointsOfTheArc)
{
    enter(dtEnko);
    const auto& back = registry.pickHandBack(dtEnko);
    back(*box, 0, 0);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    back(*box, 0, 10);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    // The start point sets the start and end angles alike, so the arc begins with no extent and
    // grows from there.
    EXPECT_NEAR(box->SunPo.En_f_kaku, 90, 1e-12);
    EXPECT_NEAR(box->SunPo.En_e_kaku, 90, 1e-12);
    EXPECT_TRUE(figures().empty()) << "the start point adds nothing";
    // With no cursor move in between, the arc takes the counter-clockwise side: from 90 to 180.
    back(*box, -10, 0);
    ASSERT_EQ(figures().size(), 1u);
    EXPECT_NEAR(figures()[0].kaisikaku, 90, 1e-12);
    EXPECT_NEAR(figures()[0].syurokaku, 180, 1e-12);
}

// ---- Arc through three points ----

TEST_F(CircleCommands, ThreePointArcRunsThroughTheThirdPointEitherWayRound)
{
    // The first two points are the ends and the third chooses the half. All three cases give the
    // circle about (5, 0) of radius 5: a third point above stores 0 to 180, one below 180 to 0,
    // and swapping the ends changes nothing.
    struct Case {
        Tpointdbl p1, p2, p3;
        double s, e;
    } cases[] = {
        {{0, 0}, {10, 0}, {5, 5}, 0, 180},
        {{0, 0}, {10, 0}, {5, -5}, 180, 0},
        {{10, 0}, {0, 0}, {5, 5}, 0, 180},
    };
    for (const Case& c : cases) {
        store().Fdata.clear();
        enter(dtEn3ten);
        click(c.p1.x, c.p1.y);
        click(c.p2.x, c.p2.y);
        // Shows a rubber arc through another point first; the stored arc must depend on the third
        // click alone.
        move(3, 8);
        click(c.p3.x, c.p3.y);
        ASSERT_EQ(figures().size(), 1u);
        const Rdata f = figures()[0];
        EXPECT_NEAR(f.ex1, 5, 1e-9);
        EXPECT_NEAR(f.ey1, 0, 1e-9);
        EXPECT_NEAR(f.r, 5, 1e-9);
        EXPECT_NEAR(f.kaisikaku, c.s, 1e-9);
        EXPECT_NEAR(f.syurokaku, c.e, 1e-9);
        EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    }
}

TEST_F(CircleCommands, ThreePointArcOnOneLineAddsNothingAndLeavesNoArc)
{
    const QImage empty = screen();
    enter(dtEn3ten);
    click(0, 0);
    click(10, 0);
    move(5, 5);
    ASSERT_NE(screen(), empty);
    move(20, 0); // on the line: the rubber arc goes and none is drawn
    EXPECT_EQ(screen(), empty);
    // Three points on one line have no circle through them, so the click adds nothing, yet it
    // still ends the command.
    click(20, 0);
    EXPECT_TRUE(figures().empty());
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(screen(), empty);
}

TEST_F(CircleCommands, ThreePointArcMarksAReadPointWhereItIsStored)
{
    addLine(0, 0, 10, 0);
    box->Paint_original(false);
    box->FOfsetRen = true;
    // At scale 1 the offset is 10 on the paper, so the line's end (0, 0) becomes the arc point (0,
    // 10).
    box->SunPo.ofs_x = 0;
    box->SunPo.ofs_y = 10;
    enter(dtEn3ten);
    click(0.2, 0.1, ssRight);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_EQ(box->Dstart.x, 0);
    EXPECT_EQ(box->Dstart.y, 10);
    EXPECT_EQ(box->_ptx, 0);
    EXPECT_EQ(box->_pty, 10) << "the marker stands on the arc's point, offset included";
    click(9.8, 0.1, ssRight);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on2);
    EXPECT_EQ(box->_ptx, 10);
    EXPECT_EQ(box->_pty, 10);
}

TEST_F(CircleCommands, EscapeOnTheThreePointArcLeavesTheScreenAsItWas)
{
    const QImage empty = screen();
    // Covers both states the cancel can meet: a rubber arc on the screen, and none because the
    // cursor is on the line. In the second, an XOR erase would draw an arc instead of removing
    // one.
    for (bool onTheLine : {false, true}) {
        SCOPED_TRACE(onTheLine);
        enter(dtEn3ten);
        click(0, 0);
        click(10, 0);
        move(5, 5);
        if (onTheLine)
            move(20, 0);
        box->All_Esc(false);
        EXPECT_EQ(screen(), empty);
    }
}

// ---- Half circle ----

TEST_F(CircleCommands, HalfCircleTakesTheSideOfTheLastCursor)
{
    // The diameter runs from (-10, 0) to (10, 0), and a cursor above or below it picks that half.
    // The last two cases lie on its line: beyond the second end gives the upper half, beyond the
    // first end the lower.
    struct Case {
        Tpointdbl cursor;
        double s, e;
    } cases[] = {{{0, 5}, 0, 180}, {{0, -5}, 180, 0}, {{20, 0}, 0, 180}, {{-20, 0}, 180, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cursor.x + 100 * c.cursor.y);
        store().Fdata.clear();
        enter(dthanEn);
        click(-10, 0);
        click(10, 0);
        move(c.cursor.x, c.cursor.y);
        down(0, -30); // the third click does not choose the side again
        up(0, -30);
        ASSERT_EQ(figures().size(), 1u);
        EXPECT_NEAR(figures()[0].ex1, 0, 1e-12);
        // Half the diameter: the third click, 30 away from the centre, has no say in the radius.
        EXPECT_NEAR(figures()[0].r, 10, 1e-12);
        EXPECT_NEAR(figures()[0].kaisikaku, c.s, 1e-9);
        EXPECT_NEAR(figures()[0].syurokaku, c.e, 1e-9);
    }
}

TEST_F(CircleCommands, HalfCircleRefusesASecondPointOnTheFirstAndLeavesNoStrayArc)
{
    const QImage empty = screen();
    enter(dthanEn);
    click(-10, 0);
    click(-10, 0);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "a diameter of length 0 is refused";
    // Accepted as the second point, which shows that the refusal kept the first one.
    click(10, 0);
    move(0, 5);
    box->Paint_original(false);
    down(0, 5);
    up(0, 5);
    ASSERT_EQ(figures().size(), 1u);
    const QImage committed = screen();
    box->Paint_original(false);
    EXPECT_EQ(committed, screen());

    // Escape with the rubber half circle shown.
    store().Fdata.clear();
    // The committed half circle has to leave the picture as well as the store before the screen
    // can match the empty one again.
    box->Paint_original(false);
    enter(dthanEn);
    click(-10, 0);
    click(10, 0);
    move(0, 5);
    // Crosses the diameter, so the rubber figure flips to the other half before the escape.
    move(3, -5);
    box->All_Esc(false);
    EXPECT_EQ(screen(), empty);
}

TEST_F(CircleCommands, HalfCircleHandBackFixesCentreAndRadius)
{
    enter(dthanEn);
    const auto& back = registry.pickHandBack(dthanEn);
    back(*box, 0, 0);
    back(*box, 0, 20);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    // The two points are the ends of the diameter: the centre is their midpoint (0, 10), and the
    // radius half of 20. The command then waits for the side, so nothing is stored yet.
    EXPECT_NEAR(box->SunPo.Enc_za.y, 10, 1e-12);
    EXPECT_NEAR(box->SunPo.En_r, 10, 1e-12);
    EXPECT_TRUE(figures().empty());
}

// ---- Circle of fixed size ----

TEST_F(CircleCommands, FixedCircleIsPlacedByItsReferencePoint)
{
    // The click falls on the reference point and the centre follows from it. Point 0 is the centre
    // itself; point 1 is the top, 10 * 0.5 = 5 above the centre; point 7 is the right end, which a
    // tilt of 90 turns to the top. A radius of 1000 at scale 100 gives 10, and scale 0 gives
    // radius 1.
    struct Case {
        uint8_t kiten;
        double henpei, tilt, scale, radius;
        double cx, cy, r;
    } cases[] = {
        {0, 1, 0, 1, 10, 0, 0, 10},     {1, 0.5, 0, 1, 10, 0, -5, 10},  {7, 1, 0, 1, 10, -10, 0, 10},
        {7, 1, 90, 1, 10, 0, -10, 10},  {0, 1, 0, 100, 1000, 0, 0, 10}, {0, 1, 0, 0, 1000, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kiten));
        store().Fdata.clear();
        box->All_Esc(false);
        box->FButonType = dtEnKotei;
        box->SunPo.E_kiten = c.kiten;
        box->SunPo.En_henpei = c.henpei;
        box->SunPo.En_katamuki = c.tilt;
        box->SunPo.En_r = c.radius;
        box->SunPo.En_f_kaku = box->SunPo.En_e_kaku = 0;
        box->FGrupe_Scale[0] = c.scale;
        click(0, 0);
        ASSERT_EQ(figures().size(), 1u);
        EXPECT_NEAR(figures()[0].ex1, c.cx, 1e-9);
        EXPECT_NEAR(figures()[0].ey1, c.cy, 1e-9);
        EXPECT_NEAR(figures()[0].r, c.r, 1e-9);
    }
}

TEST_F(CircleCommands, FixedCirclePreviewGoesWithEscapeAndAHandedPointPlacesIt)
{
    const QImage empty = screen();
    box->FButonType = dtEnKotei;
    box->SunPo.En_r = 15;
    box->SunPo.En_henpei = 1;
    // The preview needs no click: the first move draws it, and the second replaces it.
    move(5, 5);
    move(8, 3);
    ASSERT_NE(screen(), empty);
    box->All_Esc(false);
    EXPECT_EQ(screen(), empty);

    box->FButonType = dtEnKotei;
    box->SunPo.En_r = 15;
    box->SunPo.En_henpei = 1;
    move(30, 30);
    // The last preview stands at (30, 30), well away from the handed point, so one left behind
    // would show in the comparison with the repaint.
    registry.pickHandBack(dtEnKotei)(*box, 1, 2);
    ASSERT_EQ(figures().size(), 1u);
    EXPECT_EQ(figures()[0].ex1, 1);
    EXPECT_EQ(figures()[0].ey1, 2);
    const QImage committed = screen();
    box->Paint_original(false);
    EXPECT_EQ(committed, screen()) << "the preview went before the figure was placed";
}

TEST_F(CircleCommands, LeavingTheCanvasTakesTheFixedCirclePreviewButNotAPlacedCircle)
{
    const QImage empty = screen();
    box->FButonType = dtEnKotei;
    box->SunPo.En_r = 15;
    box->SunPo.En_henpei = 1;
    move(5, 5);
    box->CMMouseLeave();
    EXPECT_EQ(screen(), empty) << "the preview goes with the cursor";

    box->CMMouseEnter();
    move(5, 5);
    click(5, 5);
    ASSERT_EQ(figures().size(), 1u);
    const QImage placed = screen();
    ASSERT_NE(placed, empty);
    // No move has come since the click, so there is no preview to take off; an XOR erase at this
    // point would damage the circle just placed.
    box->CMMouseLeave();
    EXPECT_EQ(screen(), placed) << "the placed circle stays on the screen";
}

// ---- Arc of fixed radius ----

TEST_F(CircleCommands, FixedArcTakesThePanelRadiusAtTheGroupScaleAndGoesWithEscape)
{
    const QImage empty = screen();
    box->FGrupe_Scale[0] = 50;
    enter(dtEnkoKotei);
    box->SunPo.En_r = 1000; // 20 on the paper
    click(0, 0);
    // Only 5 from the centre, while the arc has radius 20: the distance of this point does not
    // count.
    click(0, 5); // the start direction only: 90
    move(-20, 1);
    move(-20, -1);
    box->All_Esc(false);
    EXPECT_EQ(screen(), empty) << "the rubber arc goes, the paper frame stays";

    enter(dtEnkoKotei);
    box->SunPo.En_r = 1000;
    click(0, 0);
    click(0, 5);
    move(-20, 1);
    click(-3, 0);
    ASSERT_EQ(figures().size(), 1u);
    EXPECT_NEAR(figures()[0].r, 20, 1e-12);
    EXPECT_NEAR(figures()[0].kaisikaku, 90, 1e-9);
    EXPECT_NEAR(figures()[0].syurokaku, 180, 1e-9);
    // Writing the paper radius back would scale it again for the next arc: 20 at scale 50 would be
    // 0.4.
    EXPECT_EQ(box->SunPo.En_r, 1000) << "the panel's radius stays";

    // A group without a scale draws the arc of radius 1.
    store().Fdata.clear();
    // The radius cannot be divided by a scale of 0; the arc gets the fixed radius 1 instead.
    box->FGrupe_Scale[0] = 0;
    enter(dtEnkoKotei);
    box->SunPo.En_r = 1000;
    click(0, 0);
    click(0, 5);
    move(-20, 1);
    click(-3, 0);
    ASSERT_EQ(figures().size(), 1u);
    EXPECT_NEAR(figures()[0].r, 1, 1e-12);
}

// With a tilt and a flattening the clicks still give directions on the
// screen: the arc is stored (and shown while the cursor moves) in its own
// angles, counted from the tilt along its ellipse, so that its ends lie on
// the clicked directions. Tilt 30 and flattening 0.5 turn a direction d into
// the angle t with tan t = 2 tan(d - 30).
struct OwnAngle {
    // Both in degrees: the direction of the click seen from the centre, and the angle stored for
    // it.
    double direction, own;
};
// On the axes of the ellipse the two differ by the tilt alone, as 120 and 90 do. Between them the
// flattening counts: direction 75 is 45 from the tilt, and tan t = 2 gives 63.43; direction 0 is
// -30 from it, and tan t = -1.1547 gives -49.11, stored as 310.89.
constexpr OwnAngle kTilted[] = {
    {30, 0}, {120, 90}, {210, 180}, {300, 270},
    {75, 63.43494882292201}, {165, 116.56505117707799}, {0, 310.89339464913091},
};

// Leaves the command waiting for its end point. The group scale is 1 here, so the radius is 20 on
// the paper, and the start is clicked at a distance of 5 to give a direction only.
void CircleCommands::startTiltedFixedArc(double start)
{
    enter(dtEnkoKotei);
    box->SunPo.En_r = 20;
    box->SunPo.En_henpei = 0.5;
    box->SunPo.En_katamuki = 30;
    click(0, 0);
    const Tpointdbl a = Polar(start, 5);
    click(a.x, a.y);
}

TEST_F(CircleCommands, FixedArcWithATiltAndAFlatteningEndsOnTheClickedDirections)
{
    const struct {
        // The pairs include arcs that run past 0, such as 300 to 75, and one that ends at
        // direction 0.
        OwnAngle start, end;
    } cases[] = {
        {kTilted[0], kTilted[1]}, {kTilted[4], kTilted[2]}, {kTilted[5], kTilted[6]},
        {kTilted[3], kTilted[4]}, {kTilted[6], kTilted[0]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("from %1 to %2").arg(c.start.direction).arg(c.end.direction).toStdString());
        store().Fdata.clear();
        startTiltedFixedArc(c.start.direction);
        const Tpointdbl b = Polar(c.end.direction, 7);
        click(b.x, b.y);
        ASSERT_EQ(figures().size(), 1u);
        const Rdata f = figures()[0];
        EXPECT_NEAR(f.kaisikaku, c.start.own, 1e-9);
        EXPECT_NEAR(f.syurokaku, c.end.own, 1e-9);
        EXPECT_EQ(f.henpei, 0.5);
        EXPECT_EQ(f.katamuki, 30);
        // Goes the opposite way, from the stored angles back to points on the ellipse, so the
        // check does not rest on the table of angles alone.
        const TpointDblDbl ends = ArcEndPoints(f.ex1, f.ey1, f.r, f.kaisikaku, f.syurokaku, f.katamuki, f.henpei);
        // Directions compared round the turn: 360 is 0.
        EXPECT_NEAR(std::remainder(VectorAngleDeg(0, 0, ends.x1, ends.y1) - c.start.direction, 360), 0, 1e-9);
        EXPECT_NEAR(std::remainder(VectorAngleDeg(0, 0, ends.x2, ends.y2) - c.end.direction, 360), 0, 1e-9);
    }
}

TEST_F(CircleCommands, FixedArcRubberWithATiltAndAFlatteningRunsBetweenTheDirections)
{
    const struct {
        OwnAngle start, cursor;
    } cases[] = {{kTilted[0], kTilted[1]}, {kTilted[4], kTilted[5]}, {kTilted[5], kTilted[6]}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("from %1 to %2").arg(c.start.direction).arg(c.cursor.direction).toStdString());
        startTiltedFixedArc(c.start.direction);
        const Tpointdbl m = Polar(c.cursor.direction, 9);
        move(m.x, m.y);
        const QImage shown = screen();

        // Wipes the rubber arc, then draws the expected one on the same background with the same
        // XOR pen, so that the two pictures can be compared pixel by pixel.
        box->Paint_original(false);
        CircleXorPen(*box, box->FPencol);
        box->Arcd2(0, 0, 20, 0.5, c.start.own, c.cursor.own, 30, box->FPentyp, box->FCanvas);
        // Back to copy mode, so that what is drawn next is not combined with the pixels beneath
        // it.
        box->FCanvas.Pen.Mode = platform::pmCopy;
        EXPECT_EQ(shown, screen()) << "the rubber arc is the arc between the two directions";
        // The arc drawn by hand is unknown to the command, so a repaint has to remove it before
        // the next case.
        box->Paint_original(false);
    }
    EXPECT_TRUE(figures().empty());
}

} // namespace circle_commands_test

// The rectangle modes of the canvas: dtBox (one rectangle figure), dtBoxSen
// (four lines at the panel angle) and dtBoxsunpo (four lines of a fixed size
// placed by an anchor).

#include "commands/draw/rectangle_commands.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/selection_slots.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "kernel/geometry/points.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace draw_rectangles_test {

namespace {

// Gives each test a new canvas with an empty drawing and calls the handlers of the current mode as
// the mouse would. Stored figures and screen pixels are both read back, since a mode must show the
// same rectangle that it stores.
class Rectangles : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(registry, services);
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->Resize(800, 600);
        box->All_Esc(false);
        box->Color = 0xFFFFFF;
        box->Pen_color[1] = 0x0000FF;
        box->FSentakucol = 0x00FF00;
        box->FPencol = 1;
        box->FPentyp = 1;
        box->FPenwidth = 1;
        // At scale 1 the panel sizes and offsets are drawing units: a size of 10 by 5 gives a
        // rectangle of 10 by 5.
        box->FGrupe_Scale[0] = 1;
        box->FWriteGrupe_No = 0;
        box->FWriteReiya_No = 0;
        // Paints once, so that the first picture a test takes already holds the finished
        // background.
        box->Paint_original(false);
    }

    Tdrawinp& store() { return *box->MyDraw1; }
    // Returns a copy, so tests may erase entries from the list without touching the drawing.
    std::vector<Rdata> figures()
    {
        return std::vector<Rdata>(store().Fdata.begin(), store().Fdata.end());
    }
    void enter(Sbuttontype mode)
    {
        // Cancels while the old mode is still set, so a band it left is gone before the new mode
        // starts.
        box->All_Esc(false);
        box->FButonType = mode;
    }
    // Press and release are separate, so a test can look at the state between them. Each call
    // looks up the mode again, so a release goes to the mode that the press left.
    void down(double x, double y, ShiftState s = ssLeft) { registry.handlers(box->FButonType).Down(*box, s, x, y); }
    void up(double x, double y) { registry.handlers(box->FButonType).Up(*box, 0, x, y); }
    void move(double x, double y, ShiftState s = 0) { registry.handlers(box->FButonType).Move(*box, s, x, y); }
    // A click as the mouse gives it: the cursor moves there first.
    void click(double x, double y, ShiftState s = ssLeft)
    {
        // With this move a band or preview is already on the screen at the press, so committing
        // also has to deal with it.
        move(x, y);
        down(x, y, s);
        up(x, y);
    }
    QImage screen() const { return box->backBuffer.copy(); }
    // A line in the current pen and line type that the snap can read.
    void addLine(double x1, double y1, double x2, double y2)
    {
        Rdata l{};
        l.ztyp = DrSen;
        l.typ = 1;
        l.col = 1;
        l.x1 = x1;
        l.y1 = y1;
        l.x2 = x2;
        l.y2 = y2;
        store().data_add(l);
        store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y, box->Fbairitu, false);
    }
    // A view about the origin, 100 mm or more each way.
    void centre()
    {
        // Tests with plain coordinates such as (0, 0) call this first. The repaint below is needed
        // because the buffer still shows the old view.
        canvastest::SetView(*box, box->mm, 1, -100, -75);
        box->Paint_original(false);
    }

    // The view's centre plus (dx, dy): every point the tests use is in view.
    Tpointdbl at(double dx, double dy) const
    {
        return {(box->left_x + box->Right_x) / 2 + dx, (box->left_y + box->Right_y) / 2 + dy};
    }

    // Members are destroyed in reverse order, so the canvas goes before the three objects it was
    // built with.
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;
};

// The smallest and largest x and y over the ends of the line figures.
struct Bounds {
    double x0, y0, x1, y1;
};
// Reads the ends of every figure passed in, whatever its type, so callers first drop the figures
// that are not part of the rectangle under test.
Bounds LineBounds(const std::vector<Rdata>& f)
{
    // The limits start inside out, so the first figure replaces all four. An empty list returns
    // them as they are, with x0 greater than x1.
    Bounds b{1e300, 1e300, -1e300, -1e300};
    for (const Rdata& r : f) {
        b.x0 = std::min({b.x0, r.x1, r.x2});
        b.x1 = std::max({b.x1, r.x1, r.x2});
        b.y0 = std::min({b.y0, r.y1, r.y2});
        b.y1 = std::max({b.y1, r.y1, r.y2});
    }
    return b;
}

// The direction of a line modulo 180, in [0, 180).
double LineDirection(const Rdata& r)
{
    // The sides may be stored in either direction, so 190 counts as 10 and opposite sides compare
    // equal.
    double a = VectorAngleDeg(r.x1, r.y1, r.x2, r.y2);
    return a >= 180 ? a - 180 : a;
}

// ---- The fixed-size corners ----

TEST_F(Rectangles, FixedSizeCornersForEveryAnchor)
{
    box->SunPo.Box_bd = {10, 5};
    box->SunPo.bzure_x = 1;
    box->SunPo.bzure_y = 2;
    // Anchors 0 to 2 lie on the left edge, 3 to 5 on the middle and 6 to 8 on the right; within
    // each three the order is top, middle, bottom. The shift pushes the rectangle away from its
    // anchor, and a middle position ignores it on that axis. Anchor 0 gives (0 + 1, -5 - 2) = (1,
    // -7), anchor 6 gives x = -10 - 1 = -11.
    struct Case {
        int anchor;
        double angle;
        Tpointdbl d1;
    } const cases[] = {
        {0, 0, {1, -7}},     {1, 0, {1, -2.5}},   {2, 0, {1, 2}},
        {3, 0, {-5, -7}},    {4, 0, {-5, -2.5}},  {5, 0, {-5, 2}},
        {6, 0, {-11, -7}},   {7, 0, {-11, -2.5}}, {8, 0, {-11, 2}},
        // Turned by 90: (x, y) becomes (-y, x), the shift with it.
        {0, 90, {7, 1}},     {4, 90, {2.5, -5}},
        // Within 0.001 degree of a quarter turn the turn is exact.
        {0, 89.9995, {7, 1}}, {0, 359.9995, {1, -7}},
        // The bound itself counts, as for the rectangle drawn from them.
        {0, 0.001, {1, -7}}, {0, 270.001, {-7, -1}},
        {8, 180, {11, -2}},  {2, 270, {2, -1}},
    };
    for (const Case& c : cases) {
        box->SunPo.BoxKiten_ichi = static_cast<uint8_t>(c.anchor);
        box->SunPo.H_kakudo = c.angle;
        Boxsunpo_Keisan(*box);
        const std::string what = "anchor " + std::to_string(c.anchor) + " at " + std::to_string(c.angle);
        // Compared exactly: a quarter turn has to swap and negate the coordinates, since a cosine
        // of 90 degrees in floating point leaves a tiny remainder.
        EXPECT_EQ(box->SunPo.H_D1.x, c.d1.x) << what;
        EXPECT_EQ(box->SunPo.H_D1.y, c.d1.y) << what;
        // The second corner is the first plus the size, even when turned. At 90 degrees with
        // anchor 0 that is (17, 6), while the drawn rectangle reaches (2, 11), so the turn about
        // the first corner is still to be done by whoever draws it.
        EXPECT_EQ(box->SunPo.H_D2.x, c.d1.x + 10) << what << ": the unturned diagonal";
        EXPECT_EQ(box->SunPo.H_D2.y, c.d1.y + 5) << what;
    }

    // The panel angle and the axis angle add up, folded once.
    box->SunPo.BoxKiten_ichi = 0;
    // 350 + 100 = 450 folds to 90, so the result must equal the 90 degree case for anchor 0 above.
    box->SunPo.H_kakudo = 350;
    box->SunPo.Zikukaku = 100;
    Boxsunpo_Keisan(*box);
    EXPECT_EQ(box->SunPo.H_D1.x, 7);
    EXPECT_EQ(box->SunPo.H_D1.y, 1);

    // A slanting angle goes through sine and cosine.
    box->SunPo.Zikukaku = 0;
    box->SunPo.H_kakudo = 30;
    box->SunPo.BoxKiten_ichi = 2;
    Boxsunpo_Keisan(*box);
    const double c = std::cos(30 * kDegToRad), s = std::sin(30 * kDegToRad);
    // The unturned corner is (1, 2), the bare shift; turned by 30 degrees it is about (-0.134,
    // 2.232).
    EXPECT_NEAR(box->SunPo.H_D1.x, c - 2 * s, 1e-12);
    EXPECT_NEAR(box->SunPo.H_D1.y, s + 2 * c, 1e-12);
}

TEST_F(Rectangles, TheCentreAnchorIgnoresTheShiftAndAnUnknownAnchorWritesNothing)
{
    box->SunPo.Box_bd = {10, 5};
    box->SunPo.BoxKiten_ichi = 4;
    for (double shift : {0.0, 3.0, -7.0}) {
        box->SunPo.bzure_x = shift;
        box->SunPo.bzure_y = 2 * shift;
        Boxsunpo_Keisan(*box);
        EXPECT_EQ(box->SunPo.H_D1.x, -5) << shift;
        EXPECT_EQ(box->SunPo.H_D1.y, -2.5) << shift;
    }
    // Marker values that no calculation here would give. They must survive, because 9 is outside
    // the anchors 0 to 8.
    box->SunPo.H_D1 = {123, 456};
    box->SunPo.H_D2 = {789, 12};
    box->SunPo.BoxKiten_ichi = 9;
    Boxsunpo_Keisan(*box);
    EXPECT_EQ(box->SunPo.H_D1.x, 123);
    EXPECT_EQ(box->SunPo.H_D2.y, 12);
}

// ---- dtBox ----

TEST_F(Rectangles, BoxStoresOneRectangleFigureAsItsOwnUndoStep)
{
    box->FPencol = 3;
    box->FPentyp = 2;
    box->FWriteGrupe_No = 1;
    box->FWriteReiya_No = 4;
    // The base fixture sets a scale for group 0 only, and this test writes to group 1.
    box->FGrupe_Scale[1] = 1;
    centre(); // (0, 0) and (30, 20) in view
    enter(dtBox);
    click(0, 0);
    move(15, 10);
    click(30, 20);
    ASSERT_EQ(figures().size(), 1u);
    // Copied and not bound by reference into the list, because the temporary vector is gone at the
    // end of the statement.
    const Rdata f = figures()[0];
    EXPECT_EQ(f.ztyp, DrBox);
    EXPECT_EQ(f.x1, 0);
    EXPECT_EQ(f.y1, 0);
    EXPECT_EQ(f.x2, 30);
    EXPECT_EQ(f.y2, 20);
    EXPECT_EQ(f.col, 3);
    EXPECT_EQ(f.typ, 2);
    EXPECT_EQ(f.glp, 1);
    EXPECT_EQ(f.lay, 4);
    EXPECT_FALSE(box->S_Switch) << "ready for the next rectangle";

    click(-10, -10);
    click(-20, -30);
    EXPECT_EQ(figures().size(), 2u);
    EXPECT_EQ(store().FDdata.Count(), 1) << "the second rectangle is an operation of its own";
}

TEST_F(Rectangles, BoxRightClickThatReadsNothingKeepsTheBandFollowing)
{
    const Tpointdbl a = at(0, 0), b = at(30, 20), c = at(40, 30);
    enter(dtBox);
    click(a.x, a.y);
    move(b.x, b.y);
    // Taken with the band drawn to b, so the comparison below shows that the failed read neither
    // erased nor moved it.
    const QImage before = screen();
    down(b.x, b.y, ssRight); // nothing to read on an empty drawing
    up(b.x, b.y);
    EXPECT_TRUE(figures().empty());
    EXPECT_TRUE(box->S_Switch) << "still waiting for the second corner";
    EXPECT_EQ(screen(), before) << "the band stays as it was";
    move(c.x, c.y);
    EXPECT_NE(screen(), before) << "and follows the cursor";
    EXPECT_EQ(box->Dold.x, c.x);
    // Completes the rectangle from the first corner a, which the failed right click must not have
    // lost.
    click(c.x, c.y);
    ASSERT_EQ(figures().size(), 1u);
    EXPECT_EQ(figures()[0].x2, c.x);
    EXPECT_EQ(figures()[0].y2, c.y);
}

TEST_F(Rectangles, AnAltPressTakesNoPointAndItsReleaseActsOnNothing)
{
    enter(dtBox);
    const Tpointdbl a = at(0, 0), b = at(10, 10);
    click(a.x, a.y);
    move(b.x, b.y);
    // The press leaves no button for the release to act on, so the second corner is still open.
    down(b.x, b.y, ssLeft | ssAlt);
    up(b.x, b.y);
    EXPECT_TRUE(figures().empty());
    EXPECT_TRUE(box->S_Switch);
}

// ---- dtBoxSen ----

TEST_F(Rectangles, BoxSenDrawsFourLinesAtThePanelAnglePlusTheAxisAngle)
{
    // 350 + 20 folds to 10, so two sides lie at 10 degrees and two at 100.
    box->SunPo.H_kakudo = 350;
    box->SunPo.Zikukaku = 20;
    enter(dtBoxSen);
    const Tpointdbl a = at(0, 0), b = at(30, 20);
    click(a.x, a.y);
    move(b.x, b.y);
    click(b.x, b.y);
    const std::vector<Rdata> f = figures();
    ASSERT_EQ(f.size(), 4u);
    int along = 0, across = 0;
    for (const Rdata& r : f) {
        EXPECT_EQ(r.ztyp, DrSen);
        const double d = LineDirection(r);
        // A true comparison adds 1, so the two counters tell how many sides run each way; together
        // they must cover all four.
        along += std::fabs(d - 10) < 1e-9;
        across += std::fabs(d - 100) < 1e-9;
    }
    EXPECT_EQ(along, 2);
    EXPECT_EQ(across, 2);
    EXPECT_EQ(store().FDdata.Count(), 4) << "the four lines are one operation";
    const Bounds bb = LineBounds(f);
    EXPECT_NEAR(bb.x0, std::min(a.x, b.x) - 1e-9, 5) << "the corners are the clicks";
}

TEST_F(Rectangles, BoxSenWithALevelDiagonalAtASlantShowsWhatItStores)
{
    // Corners of equal y at 30 degrees: the rectangle whose diagonal is
    // level, its corners found by projection, both on the screen and in
    // the drawing.
    box->SunPo.H_kakudo = 30;
    enter(dtBoxSen);
    const Tpointdbl a = at(0, 0), b = at(40, 0);
    const QImage clean = screen();
    click(a.x, a.y);
    move(b.x, b.y);
    EXPECT_NE(screen(), clean) << "a band is shown";
    click(b.x, b.y);
    const std::vector<Rdata> f = figures();
    ASSERT_EQ(f.size(), 4u);
    double length = 0;
    for (const Rdata& r : f) {
        const double d = LineDirection(r);
        EXPECT_TRUE(std::fabs(d - 30) < 1e-9 || std::fabs(d - 120) < 1e-9) << d;
        // Both the directions and the total length are checked, so four lines at the right angles
        // but of the wrong size would fail. The level diagonal of 40 gives sides of about 34.64
        // and 20, in total about 109.28.
        length += std::hypot(r.x2 - r.x1, r.y2 - r.y1);
    }
    // Sides 40 cos 30 and 40 sin 30, each twice.
    EXPECT_NEAR(length, 2 * 40 * (std::cos(30 * kDegToRad) + std::sin(30 * kDegToRad)), 1e-9);
}

TEST_F(Rectangles, BoxSenTakesTheOffsetOnEveryPickedCorner)
{
    box->FOfsetRen = true;
    // With scale 1 and no axis angle the offset is plainly (2, 1). It has to reach both corners:
    // on one alone, the rectangle would no longer be 30 by 20.
    box->SunPo.ofs_x = 2;
    box->SunPo.ofs_y = 1;
    enter(dtBoxSen);
    const Tpointdbl a = at(0, 0), b = at(30, 20);
    click(a.x, a.y);
    click(b.x, b.y);
    const Bounds bb = LineBounds(figures());
    EXPECT_NEAR(bb.x0, a.x + 2, 1e-9);
    EXPECT_NEAR(bb.y0, a.y + 1, 1e-9);
    EXPECT_NEAR(bb.x1, b.x + 2, 1e-9);
    EXPECT_NEAR(bb.y1, b.y + 1, 1e-9);
}

// ---- dtBoxsunpo ----

TEST_F(Rectangles, FixedSizeRectanglePlacedWithOneClick)
{
    centre();
    enter(dtBoxsunpo);
    box->SunPo.Box_bd = {10, 5};
    box->SunPo.bzure_x = 1;
    box->SunPo.bzure_y = 2;
    box->SunPo.BoxKiten_ichi = 0;
    // One click is enough here, as the size is already known. The anchor is the top left corner,
    // so the rectangle hangs below the click, from (1, -7) to (11, -2).
    click(0, 0);
    Bounds b = LineBounds(figures());
    ASSERT_EQ(figures().size(), 4u);
    EXPECT_EQ(b.x0, 1);
    EXPECT_EQ(b.x1, 11);
    EXPECT_EQ(b.y0, -7);
    EXPECT_EQ(b.y1, -2);
    // There is no second point to wait for, so the flag must not stay set.
    EXPECT_FALSE(box->S_Switch);
    EXPECT_EQ(box->FButonType, dtBoxsunpo) << "placed again at once";

    // Turned by 90 about (7, 1): the corners (7, 1), (7, 11), (2, 11), (2, 1).
    box->SunPo.H_kakudo = 90;
    click(0, 0);
    std::vector<Rdata> f = figures();
    // Drops the four lines of the first rectangle, so the limits cover the turned one alone.
    f.erase(f.begin(), f.begin() + 4);
    b = LineBounds(f);
    EXPECT_EQ(b.x0, 2);
    EXPECT_EQ(b.x1, 7);
    EXPECT_EQ(b.y0, 1);
    EXPECT_EQ(b.y1, 11);
    // Eight lines are stored, but the journal holds just the four of the latest rectangle.
    EXPECT_EQ(store().FDdata.Count(), 4) << "each rectangle is an operation of its own";

    // Real size over the write group's scale: 1000 by 500 at 1:50 is 20 by 10.
    box->SunPo.H_kakudo = 0;
    box->SunPo.BoxKiten_ichi = 4;
    box->FGrupe_Scale[0] = 50;
    box->SunPo.Box_bd = {1000, 500};
    click(0, 0);
    f = figures();
    // Two rectangles of four lines came before this one.
    f.erase(f.begin(), f.begin() + 8);
    b = LineBounds(f);
    EXPECT_EQ(b.x1 - b.x0, 20);
    EXPECT_EQ(b.y1 - b.y0, 10);
}

TEST_F(Rectangles, FixedSizeRightClickThatReadsNothingAsksForTheAnchorChooser)
{
    enter(dtBoxsunpo);
    box->SunPo.Box_bd = {10, 5};
    const Tpointdbl p = at(0, 0);
    move(p.x, p.y);
    down(p.x, p.y, ssRight);
    // The press raises the request and does not place anything, so the release must not place a
    // rectangle either.
    EXPECT_EQ(box->FMhan1, 1);
    up(p.x, p.y);
    EXPECT_TRUE(figures().empty());
    // Only the mode's own release handler ran above, so the test clears the flag itself; otherwise
    // the check after the left press would see the old value.
    box->FMhan1 = 0; // the canvas's release resets it
    down(p.x, p.y, ssLeft);
    EXPECT_EQ(box->FMhan1, 0) << "a left click places as usual";
    up(p.x, p.y);
    EXPECT_EQ(figures().size(), 4u);
}

TEST_F(Rectangles, FixedSizeRightClickPlacesOnTheReadPoint)
{
    centre();
    addLine(5, 5, 25, 5);
    store().Dcls();
    enter(dtBoxsunpo);
    box->SunPo.Box_bd = {4, 2};
    box->SunPo.BoxKiten_ichi = 2; // bottom left on the point
    move(5.2, 5.1);
    // The press at (5.2, 5.1) reads the line's end at (5, 5), and the 4 by 2 rectangle runs from
    // there to (9, 7).
    down(5.2, 5.1, ssRight);
    up(5.2, 5.1);
    ASSERT_EQ(figures().size(), 5u);
    std::vector<Rdata> f = figures();
    // The line that was read comes first in the drawing and is not part of the rectangle.
    f.erase(f.begin());
    const Bounds b = LineBounds(f);
    EXPECT_EQ(b.x0, 5);
    EXPECT_EQ(b.y0, 5);
    EXPECT_EQ(b.x1, 9);
    EXPECT_EQ(b.y1, 7);
}

TEST_F(Rectangles, FixedSizeWithEnvelopeAppendsTheLinesFirstThenRunsItInTheSameRectangle)
{
    struct Call {
        size_t figuresThen;
        double x1, y1, x2, y2, kakudo;
    };
    std::vector<Call> calls;
    // A recorder takes the place of the real envelope. It holds calls by reference, so it may run
    // only while this test body does.
    box->services.selection().Houraku_Box = [&](TcadBox& b, double x1, double y1, double x2, double y2,
                                                double k) {
        calls.push_back({static_cast<size_t>(b.MyDraw1->Fdata.Count()), x1, y1, x2, y2, k});
    };
    centre();
    enter(dtBoxsunpo);
    box->SunPo.Box_bd = {10, 5};
    box->SunPo.BoxKiten_ichi = 2;
    box->SunPo.H_kakudo = 90;
    click(1, 2);
    EXPECT_TRUE(calls.empty()) << "off: no envelope";
    box->FBoxHouraku = 1;
    click(1, 2);
    ASSERT_EQ(calls.size(), 1u);
    // Four lines of the first click and four of this one: the new rectangle is already stored when
    // the envelope starts.
    EXPECT_EQ(calls[0].figuresThen, 8u);
    // The corners are passed unturned, (1, 2) to (11, 7), and the angle goes separately, so the
    // envelope must turn them itself about the first corner.
    EXPECT_EQ(calls[0].x1, 1);
    EXPECT_EQ(calls[0].y1, 2);
    EXPECT_EQ(calls[0].x2, 11);
    EXPECT_EQ(calls[0].y2, 7);
    EXPECT_EQ(calls[0].kakudo, 90);
}

TEST_F(Rectangles, FixedSizeWithTheRealEnvelopeJoinsTheRectangleToACrossingLine)
{
    // A line through the rectangle's left side: the envelope keeps the
    // outline and drops what lies inside.
    centre();
    // The line enters through the left side at x = 0 and ends inside, at x = 5, so the part from 0
    // to 5 has to go.
    addLine(-20, 2, 5, 2);
    enter(dtBoxsunpo);
    box->FBoxHouraku = 1;
    box->SunPo.Box_bd = {10, 10};
    box->SunPo.BoxKiten_ichi = 2;
    click(0, 0);
    bool inside = false;
    // Looks only at level lines on y = 2. The rectangle's own level sides lie at 0 and 10, so what
    // is found here comes from the crossing line.
    for (const Rdata& r : figures())
        if (r.ztyp == DrSen && std::fabs(r.y1 - 2) < 1e-9 && std::fabs(r.y2 - 2) < 1e-9)
            inside = inside || std::max(r.x1, r.x2) > 1e-9;
    EXPECT_FALSE(inside) << "no part of the crossing line is left inside the rectangle";
    EXPECT_GE(figures().size(), 4u);
}

// ---- Cancelling ----

TEST_F(Rectangles, CancellingTheBandOfEachModeLeavesTheScreenAsItWas)
{
    box->SunPo.Box_bd = {10, 5};
    box->SunPo.H_kakudo = 30;
    for (Sbuttontype mode : {dtBox, dtBoxSen, dtBoxsunpo}) {
        enter(mode);
        // Taken after entering the mode and before any move, so each mode is compared with its own
        // clean screen.
        const QImage clean = screen();
        const Tpointdbl a = at(0, 0), b = at(30, 20), c = at(-25, 15);
        move(a.x, a.y);
        // The fixed-size mode shows its preview from the first move; the other two show a band
        // only after a first corner.
        if (mode != dtBoxsunpo) {
            down(a.x, a.y);
            up(a.x, a.y);
        }
        move(b.x, b.y);
        // A second position makes the mode erase its own band once before the cancel has to erase
        // the last one.
        move(c.x, c.y);
        ASSERT_NE(screen(), clean) << SbuttontypeNames[mode] << ": a band is shown";
        box->All_Esc(false);
        EXPECT_EQ(screen(), clean) << SbuttontypeNames[mode];
        // Nothing may be stored, also because the next mode in the loop starts from the same
        // drawing.
        EXPECT_TRUE(figures().empty()) << SbuttontypeNames[mode];
    }
}

TEST_F(Rectangles, TheFixedSizePreviewIsErasedAsDrawnAfterThePanelAngleChanged)
{
    enter(dtBoxsunpo);
    box->SunPo.Box_bd = {10, 5};
    const QImage clean = screen();
    const Tpointdbl a = at(0, 0);
    move(a.x, a.y);
    // The angle changes while the preview is on the screen. Erasing with corners worked out again
    // at 45 degrees would miss the level rectangle and leave it there, so the mode has to erase
    // what it drew.
    box->SunPo.H_kakudo = 45; // the panel's angle box, then a tool switch cancels
    box->All_Esc(false);
    EXPECT_EQ(screen(), clean);
}

} // namespace

} // namespace draw_rectangles_test

// The commands of the parallel-line panel that build on the offset line,
// driven through their handlers on a canvas: the double line, the spacing
// pick, the offset circle and the offset between given end points.

#include "commands/line_construction/double_line_command.h"
#include "commands/line_construction/offset_circle_command.h"
#include "commands/line_construction/offset_line_between_ends.h"
#include "commands/line_construction/spacing_pick.h"
#include "commands/line_edit/offset_lines.h"

#include "canvas/notifications.h"
#include "canvas/slots/prompt_slots.h"
#include "commands/undo/undo_delete.h"
#include "commands/line_edit/line_edit_fixture.h"
#include "model/layer_tables.h"
#include "platform/notification_bus.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace line_construction_offsets_test {

using storetest::Circle;
using storetest::Line;

// Both buttons travel as the shift argument of a press, so a table or tuple of clicks can carry
// the button as a plain value next to its coordinates.
constexpr uint8_t L = ssLeft, R = ssRight;

// Shared ground for the four command fixtures below. Events go through the handlers registered for
// the current box->FButonType, looked up anew at every call, so when a command changes the mode
// the next event reaches the new mode without help from the test. Notices end up in posted,
// messages shown on the canvas in onCanvas.
class ParallelLineCanvas : public lineedittest::LineEditCanvas {
protected:
    void SetUp() override
    {
        LineEditCanvas::SetUp();
        bus = std::make_unique<platform::NotificationBus>();
        // The hook takes WM_USER off before storing, which lets the tests compare the numbers
        // directly with the canvas_notice values.
        token = bus->installHook(
            [this](const QString&, int message) { posted.push_back(message - platform::WM_USER); });
        // The box gets a plain pointer and the fixture keeps ownership, so the bus has to outlive
        // the box.
        box->bus = bus.get();
        box->Fmessage_name = QStringLiteral("TFrame4");
        services.prompt().Gamen_Msg = [this](TcadBox&, const QString& t, bool) {
            onCanvas.push_back(t);
        };
        // Group 0 is the one written to. At scale 1 a distance set in the panel equals the
        // distance on paper; tests of the scale overwrite this entry.
        box->FGrupe_Scale[0] = 1;
        box->FWriteGrupe_No = 0;
        box->FWriteReiya_No = 0;
        box->FSentakucol = 0x00FFFF;
    }
    void TearDown() override
    {
        // The order matters: the box goes first because it points at the bus, then the hook is
        // released while the bus that issued its token still exists, and the bus goes last.
        box.reset();
        token.release();
        bus.reset();
    }

    void down(uint8_t shift, double x, double y)
    {
        registry.handlers(box->FButonType).Down(*box, ShiftState(shift), x, y);
    }
    void up(double x, double y) { registry.handlers(box->FButonType).Up(*box, 0, x, y); }
    // A press followed by a release at the same point. The handlers are looked up twice, so if the
    // press switches the mode, the release is delivered to the new mode's handlers.
    void click(uint8_t shift, double x, double y)
    {
        down(shift, x, y);
        up(x, y);
    }
    void move(double x, double y) { registry.handlers(box->FButonType).Move(*box, 0, x, y); }
    int32_t count() { return store().Fdata.Count(); }
    const Rdata& fig(int32_t i) { return store().Fdata[static_cast<size_t>(i)]; }
    // Flushes Qt's posted events first, so that a notice still in the queue is counted, then
    // empties the list by swapping. Two calls in a row therefore return separate batches, and an
    // unwanted batch is dropped by ignoring the result.
    std::vector<int> takePosted()
    {
        QCoreApplication::sendPostedEvents();
        std::vector<int> p;
        p.swap(posted);
        return p;
    }
    // Compares the ends in their stored order, so a line running the other way fails. The figure
    // type is checked as well, which the overload for the preview fields cannot do.
    void expectSegment(const Rdata& r, double x1, double y1, double x2, double y2)
    {
        EXPECT_EQ(DrSen, r.ztyp);
        EXPECT_NEAR(x1, r.x1, 1e-9);
        EXPECT_NEAR(y1, r.y1, 1e-9);
        EXPECT_NEAR(x2, r.x2, 1e-9);
        EXPECT_NEAR(y2, r.y2, 1e-9);
    }
    void expectSegment(const TpointDblDbl& s, double x1, double y1, double x2, double y2)
    {
        EXPECT_NEAR(x1, s.x1, 1e-9);
        EXPECT_NEAR(y1, s.y1, 1e-9);
        EXPECT_NEAR(x2, s.x2, 1e-9);
        EXPECT_NEAR(y2, s.y2, 1e-9);
    }

    // Declared before the token, so that member destruction, which runs in reverse order, would
    // also let go of the hook before the bus.
    std::unique_ptr<platform::NotificationBus> bus;
    platform::NotificationBus::HookToken token;
    std::vector<int> posted;
    std::vector<QString> onCanvas;
};

// ---- The double line ----

class DoubleLine : public ParallelLineCanvas {
protected:
    // The mode is set after All_Esc because a cancel can leave dtNo behind. The distances 1 and 2
    // differ on purpose: a swap of the two sides would show in the coordinates.
    void SetUp() override
    {
        ParallelLineCanvas::SetUp();
        box->All_Esc(false);
        box->FButonType = dtwsen;
        box->SunPo.kaku15_han = 0;
        box->SunPo.Wsen_Kan1 = 1;
        box->SunPo.Wsen_kan2 = 2;
    }
};

// The distance w1 goes to the right of the direction from p1 to p2 and w2 to the left, both
// divided by the scale: 150 at scale 100 is 1.5, which puts the lines of a centre line at y 20 on
// 18.5 and 21.5.
TEST_F(DoubleLine, ThePairLiesAtTheDistancesRightAndLeftOfTheCentreLine)
{
    const struct {
        const char* what;
        double scale, w1, w2;
        Tpointdbl p1, p2;
        // Named after the box's preview fields, not after the sides: left is the line at w1, which
        // lies right of the direction of travel, and it is stored first. For (0, 0) to (10, 0)
        // with w1 = 1 it runs at y -1.
        TpointDblDbl left, right;
    } cases[] = {
        {"distances 0,0: both on the centre line", 1, 0, 0, {20, 20}, {60, 50},
         {20, 20, 60, 50}, {20, 20, 60, 50}},
        {"scale 100, 150 and 150: 1.5 on paper each side", 100, 150, 150, {20, 20}, {80, 20},
         {20, 18.5, 80, 18.5}, {20, 21.5, 80, 21.5}},
        {"1 on the right, 2 on the left", 1, 1, 2, {0, 0}, {10, 0}, {0, -1, 10, -1},
         {0, 2, 10, 2}},
        {"upward: right is +x", 1, 1, 2, {50, 10}, {50, 90}, {51, 10, 51, 90},
         {48, 10, 48, 90}},
        {"a negative distance crosses over", 1, -3, 0, {0, 0}, {10, 0}, {0, 3, 10, 3},
         {0, 0, 10, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box->FGrupe_Scale[0] = c.scale;
        box->SunPo.Wsen_Kan1 = c.w1;
        box->SunPo.Wsen_kan2 = c.w2;
        // The figures of earlier cases stay in the store, so the new pair is found from the count
        // before the clicks: w1's line at that index, w2's at the next.
        const int32_t before = count();
        click(L, c.p1.x, c.p1.y);
        move(c.p2.x, c.p2.y);
        // The preview is compared before the second click, which shows that the stored line is the
        // one that was on the screen.
        expectSegment(box->Wsen_left, c.left.x1, c.left.y1, c.left.x2, c.left.y2);
        click(L, c.p2.x, c.p2.y);
        ASSERT_EQ(before + 2, count());
        expectSegment(fig(before), c.left.x1, c.left.y1, c.left.x2, c.left.y2);
        expectSegment(fig(before + 1), c.right.x1, c.right.y1, c.right.x2, c.right.y2);
        EXPECT_FALSE(box->S_Switch) << "back at the start point";
    }
}

TEST_F(DoubleLine, FifteenDegreeStepsSnapTheEndPoint)
{
    box->SunPo.kaku15_han = 1;
    // Both coordinates of the point at 45 degrees and distance 10, about 7.071.
    const double r45 = 10 * std::cos(M_PI / 4);
    const struct {
        const char* what;
        // The length is not treated alike in all rows. The cursor (10, 1) keeps its x and ends at
        // (10, 0), although its distance from the start is 10.05; the cursor at 355 degrees has x
        // 9.96 and ends at 10, its full distance.
        Tpointdbl cursor, end;
    } cases[] = {
        {"near +x: onto the horizontal", {10, 1}, {10, 0}},
        {"near +y: onto the vertical", {0.5, 10}, {0, 10}},
        {"50 degrees: 45 at the same distance",
         {10 * std::cos(50 * M_PI / 180), 10 * std::sin(50 * M_PI / 180)}, {r45, r45}},
        {"355 degrees: onto +x at the same distance",
         {10 * std::cos(355 * M_PI / 180), 10 * std::sin(355 * M_PI / 180)}, {10, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box->All_Esc(false);
        box->FButonType = dtwsen;
        click(L, 0, 0);
        move(c.cursor.x, c.cursor.y);
        // The move leaves the snapped point in Dold and the press leaves it in Kold. Both are
        // checked, as a rule applied in one place alone would store a line other than the
        // previewed one.
        EXPECT_NEAR(c.end.x, box->Dold.x, 1e-9);
        EXPECT_NEAR(c.end.y, box->Dold.y, 1e-9);
        click(L, c.cursor.x, c.cursor.y);
        EXPECT_NEAR(c.end.x, box->Kold.x, 1e-9) << "the press follows the rule too";
        EXPECT_NEAR(c.end.y, box->Kold.y, 1e-9);
    }
}

TEST_F(DoubleLine, ThePairIsStoredInTheCurrentPenAsOneUndoStep)
{
    // A figure from an earlier step. The undo at the end has to stop before it, which the final
    // count of 1 proves.
    draw({Line(0, 90, 10, 90)});
    box->FPentyp = 2;
    box->FPencol = 5;
    box->FWriteGrupe_No = 3;
    // The write group is now 3, so that group needs a scale too. At 1 the distances stay as typed,
    // and the centre line at y 20 gives 20 - 5 = 15 and 20 + 2 = 22.
    box->FGrupe_Scale[3] = 1;
    box->FWriteReiya_No = 4;
    click(L, 20, 20);
    // The release of the start point posts this notice. Taking it here empties the list, so the
    // check after the second click sees what that click alone has sent.
    EXPECT_EQ(std::vector<int>{canvas_notice::DoubleLineStarted}, takePosted());
    EXPECT_TRUE(box->S_Switch);
    move(80, 20);
    // The distances change between the presses: the pair follows.
    box->SunPo.Wsen_Kan1 = 5;
    click(L, 80, 20);
    ASSERT_EQ(3, count());
    expectSegment(fig(1), 20, 15, 80, 15);
    expectSegment(fig(2), 20, 22, 80, 22);
    for (int32_t i : {1, 2}) {
        EXPECT_EQ(2, fig(i).typ);
        EXPECT_EQ(5, fig(i).col);
        EXPECT_EQ(3, fig(i).glp);
        EXPECT_EQ(4, fig(i).lay);
    }
    EXPECT_TRUE(takePosted().empty()) << "only the first release is told";
    Undo2(*box);
    EXPECT_EQ(1, count()) << "one undo takes both lines";
}

// An end point equal to the start gives no direction to offset from. The refusal must leave the
// step, the store and the preview fields as they were, so that the user can simply click again.
TEST_F(DoubleLine, AnEndPointOnTheStartIsRefusedByEitherButton)
{
    draw({Line(20, 20, 80, 60)});
    // Start read on the line's end by the right button.
    click(R, 21, 21);
    ASSERT_TRUE(box->S_Switch);
    // The right press at (21, 21) reads the line's end, so the start is exactly (20, 20) and not
    // the cursor position.
    EXPECT_EQ(20, box->Dstart.x);
    EXPECT_EQ(20, box->Dstart.y);
    move(60, 40);
    const TpointDblDbl previewed = box->Wsen_left;
    // The right press at (19, 21) reads (20, 20) again. The left press takes its raw position,
    // about 0.00007 from the start, so the comparison has to allow a small tolerance; an exact one
    // would let a nearly empty line through.
    for (auto [shift, x, y] : {std::tuple{R, 19.0, 21.0}, std::tuple{L, 20.00005, 19.99995}}) {
        box->Hint.clear();
        click(shift, x, y);
        EXPECT_EQ(QStringLiteral(u"1点目と同一です"), box->Hint.trimmed());
        EXPECT_TRUE(box->S_Switch) << "the step stays";
        EXPECT_EQ(1, count()) << "nothing stored";
    }
    expectSegment(box->Wsen_left, previewed.x1, previewed.y1, previewed.x2, previewed.y2);
    // An end a pick mode hands back on the start is refused at the release.
    box->Kold = box->Dstart;
    // Sets the button field as a right press would and then sends the release alone, so the check
    // made by the release is tested apart from the one at the press.
    box->S_button = _M_button::R;
    up(20, 20);
    EXPECT_TRUE(box->S_Switch);
    EXPECT_EQ(1, count());
    // A right press where nothing can be read does nothing either.
    click(R, 150, 90);
    EXPECT_TRUE(box->S_Switch);
    EXPECT_EQ(1, count());
    // The line's other end is a proper end point.
    click(R, 79, 59);
    // The line drawn at the beginning plus the new pair; the refused clicks have left nothing
    // behind.
    EXPECT_EQ(3, count());
    EXPECT_FALSE(box->S_Switch);
}

TEST_F(DoubleLine, TheCancelWipesThePreviewAndTheSineModeDrawsItsLinesOnceMore)
{
    // A deep copy of the pixels, which later drawing on the back buffer does not change. Comparing
    // whole images catches any leftover of a preview.
    const QImage before = box->backBuffer.copy();
    click(L, 20, 20);
    move(120, 70);
    EXPECT_NE(before, box->backBuffer) << "the preview shows";
    box->All_Esc(false);
    EXPECT_EQ(before, box->backBuffer) << "Esc leaves the screen as it was";
    EXPECT_FALSE(box->S_Switch);

    // The sine line mode keeps its preview in the same fields.
    auto sineEsc = [this] {
        box->FButonType = dtsinko;
        box->S_Switch = true;
        box->P_Switch = false;
        box->S_button = _M_button::L;
        Wsen_esc(*box);
        EXPECT_FALSE(box->S_Switch);
        EXPECT_EQ(_M_button::none, box->S_button);
    };
    // The fields are filled without drawing anything. The first cancel therefore makes the two
    // lines appear instead of wiping them, and the second takes them off again.
    box->Wsen_left = {20, 30, 120, 30};
    box->Wsen_right = {20, 60, 120, 60};
    sineEsc();
    const QImage drawn = box->backBuffer.copy();
    EXPECT_NE(before, drawn);
    EXPECT_NE(drawn.pixel(70, box->WorldToPixelY(30)), before.pixel(70, box->WorldToPixelY(30)));
    EXPECT_NE(drawn.pixel(70, box->WorldToPixelY(60)), before.pixel(70, box->WorldToPixelY(60)));
    sineEsc();
    EXPECT_EQ(before, box->backBuffer) << "drawn in XOR: twice is none";
    // Without lines on the screen it draws nothing.
    box->FButonType = dtsinko;
    box->S_Switch = true;
    box->P_Switch = true;
    Wsen_esc(*box);
    EXPECT_EQ(before, box->backBuffer);
}

// ---- The spacing pick ----

class SpacingPick : public ParallelLineCanvas {
protected:
    // The spacing 7 comes out of no measurement in these tests, so finding it unchanged proves
    // that nothing has been stored.
    void SetUp() override
    {
        ParallelLineCanvas::SetUp();
        box->FButonType = dtFukuen;
        box->SunPo.FukuSun = 7;
    }
    // Enters the spacing pick from another command that is past its first step, and checks that
    // the step is reset; otherwise the first click would be taken for the point. A failing ASSERT
    // leaves this helper only, not the calling test.
    void start(Sbuttontype from)
    {
        box->All_Esc(false);
        box->FButonType = from;
        box->FB_Switch = _Bswitch::on1; // entered in the middle of the command
        Senkankaku_Start(*box);
        ASSERT_EQ(dtSenkankaku, box->FButonType);
        ASSERT_EQ(_Bswitch::_off, box->FB_Switch);
    }
};

// The spacing is the distance from the point to the line extended without end, times the scale: 30
// on paper is 60 at scale 2. For the line ending at x 40 the foot lies at (100, 20), so the result
// is 30 and not the 67.08 to its nearer end.
TEST_F(SpacingPick, TheDistanceToTheEndlessLineIsTheSpacingInRealLength)
{
    const struct {
        const char* what;
        Rdata line;
        Tpointdbl pick;
        double scale, want;
    } cases[] = {
        {"to a horizontal line", Line(20, 20, 80, 20), {50, 21}, 1, 30},
        {"at scale 2", Line(20, 20, 80, 20), {50, 21}, 2, 60},
        {"scale 0: the paper distance", Line(20, 20, 80, 20), {50, 21}, 0, 30},
        {"the foot beyond the line's end", Line(20, 20, 40, 20), {30, 21}, 1, 30},
        {"a slanted line", Line(100, 0, 140, 40), {120, 21}, 1, 50 / std::sqrt(2.0)},
        {"an upright line", Line(60, 30, 60, 90), {60, 61}, 1, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the lines of the previous case would still be there and could be picked in
        // place of the new one.
        store().Fdata.clear();
        // The point is read on the other line's end at (100, 50).
        draw({c.line, Line(100, 50, 180, 50)});
        box->FGrupe_Scale[0] = c.scale;
        start(dtFukuen);
        click(L, c.pick.x, c.pick.y);
        ASSERT_EQ(_Bswitch::on1, box->FB_Switch);
        EXPECT_EQ(QStringLiteral(u"点指示"), promptIn(dtSenkankaku));
        // Drops what the line pick has shown and posted, so the counts below belong to the
        // measuring click.
        onCanvas.clear();
        takePosted();
        // The right click reads the end at (100, 50). Measured from the raw cursor position the
        // first case would give 31 instead of 30.
        click(R, 101, 51);
        EXPECT_NEAR(c.want, box->SunPo.FukuSun, 1e-9);
        ASSERT_EQ(2u, onCanvas.size());
        EXPECT_EQ(QStringLiteral(u" ﾋｯﾄ "), onCanvas[0]);
        EXPECT_EQ(QString::asprintf("[%2.3f]", c.want), onCanvas[1]);
        EXPECT_EQ(std::vector<int>{canvas_notice::ValueTaken}, takePosted());
        EXPECT_EQ(dtFukuen, box->FButonType) << "back in the interrupted command";
        EXPECT_EQ(_Bswitch::_off, box->FB_Switch) << "at its first step";
    }
}

TEST_F(SpacingPick, ALineWithoutADirectionIsMeasuredLikeAnUprightOneOrAPoint)
{
    // The draw list offers no such line to the pick; one reshaped while
    // the point is read is measured all the same.
    const struct {
        const char* what;
        TpointDblDbl shape;
        // The two rules give different numbers for the point (100, 50). Taken as an upright line
        // at x 60 the distance is 40; taken as the point (60, 60) it is the root of 40² + 10²,
        // about 41.23.
        double want;
    } cases[] = {
        {"no length: counts as upright", {60, 60, 60, 60}, 40},
        {"slanted, too short for a foot: its first end", {60, 60, 60 + 1e-7, 60 + 1e-7},
         std::hypot(40.0, 10.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store().Fdata.clear();
        draw({Line(20, 20, 80, 20), Line(100, 50, 180, 50)});
        start(dtFukusen);
        click(L, 50, 21);
        ASSERT_EQ(_Bswitch::on1, box->FB_Switch);
        // The line is changed in place and keeps its index, so the measurement works on the new
        // shape of the figure that was picked.
        Rdata& line = store().Fdata[0];
        line.x1 = c.shape.x1;
        line.y1 = c.shape.y1;
        line.x2 = c.shape.x2;
        line.y2 = c.shape.y2;
        click(R, 101, 51);
        EXPECT_NEAR(c.want, box->SunPo.FukuSun, 1e-9);
        EXPECT_EQ(dtFukusen, box->FButonType);
    }
}

// Runs through one pick with its misses: a wrong figure type leaves the first step, a point that
// reads nothing leaves the second, and the spacing changes only when both have succeeded.
TEST_F(SpacingPick, OnlyLinesArePickedAndAPointMustBeRead)
{
    Rdata shown = Line(20, 20, 80, 20, 1, 2);
    draw({Circle(100, 50, 20), shown, Line(20, 60, 80, 60)});
    // The figure was built with group 1 and layer 2, matching these indexes. Display-only figures
    // can be measured, since the pick does not change them.
    store().FRead_Check[1][2] = LayerDisplayOnly;
    start(dtFukusen);
    EXPECT_EQ(QStringLiteral(u"線または点指示"), promptIn(dtSenkankaku));
    // The point (120, 50) lies on the rim, 20 from the centre, and no line is near it.
    click(L, 120, 50); // the circle alone
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
    click(R, 50, 21); // a line on a display-only layer
    ASSERT_EQ(_Bswitch::on1, box->FB_Switch);
    click(L, 150, 90); // nothing to read
    EXPECT_EQ(QStringLiteral(u"点無"), onCanvas.back());
    EXPECT_EQ(_Bswitch::on1, box->FB_Switch);
    EXPECT_EQ(7, box->SunPo.FukuSun);
    // The left button reads a point here as well: (21, 21) becomes the end (20, 20), which lies on
    // the picked line. A distance of 0 is a valid result and ends the pick like any other.
    click(L, 21, 21); // the line's own end: 0 is stored
    EXPECT_EQ(0, box->SunPo.FukuSun);
    EXPECT_EQ(dtFukusen, box->FButonType);
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
    EXPECT_EQ(-1, box->DelsenNo);
}

TEST_F(SpacingPick, ACancelEndsTheInterruptedCommandToo)
{
    draw({Line(20, 20, 80, 20)});
    start(dtFukusen);
    click(L, 50, 21);
    box->All_Esc(false);
    EXPECT_EQ(dtNo, box->FButonType);
    // The remembered mode is cleared together with the current one; checking FButonType alone
    // would not show that.
    EXPECT_EQ(dtNo, box->FlgButonType);
}

// ---- The offset circle ----

class OffsetCircleMode : public ParallelLineCanvas {
protected:
    void SetUp() override
    {
        ParallelLineCanvas::SetUp();
        box->FButonType = dtFukuen;
        box->SunPo.FukuSun = 5;
    }
    // A finished offset circle leaves the box in dtFukusen, so a test that runs several cases has
    // to set the mode again after the cancel.
    void restart()
    {
        box->All_Esc(false);
        box->FButonType = dtFukuen;
    }
};

// The new radius is 20 plus or minus the spacing over the scale, chosen by comparing the cursor's
// distance from the centre with the radius. A spacing of 5 at scale 0.5 is 10 on paper, so inside
// gives 10. The exact centre counts as outside and gives 25, though its distance is 0.
TEST_F(OffsetCircleMode, TheOffsetGoesInsideOrOutsideAsTheCursorLies)
{
    Rdata ellipse = Circle(100, 50, 20);
    ellipse.henpei = 0.5;
    ellipse.katamuki = 30;
    Rdata arc = Circle(100, 50, 20);
    arc.kaisikaku = 30;
    arc.syurokaku = 120;
    const struct {
        const char* what;
        Rdata figure;
        Tpointdbl pick, cursor;
        double scale, r;
    } cases[] = {
        {"cursor on the centre: outside", Circle(100, 50, 20), {120, 50}, {100, 50}, 1, 25},
        {"cursor inside: smaller", Circle(100, 50, 20), {120, 50}, {110, 50}, 1, 15},
        {"cursor outside: larger", Circle(100, 50, 20), {120, 50}, {130, 50}, 1, 25},
        {"at scale 1/2 the spacing is 10 on paper", Circle(100, 50, 20), {120, 50}, {110, 50},
         0.5, 10},
        {"scale 0: a paper spacing of 1", Circle(100, 50, 20), {120, 50}, {110, 50}, 0, 19},
        {"an ellipse keeps its flattening and tilt", ellipse, {100 + 20 * std::cos(M_PI / 6),
                                                             50 + 20 * std::sin(M_PI / 6)},
         {105, 50}, 1, 15},
        {"an arc keeps its angles", arc, {100, 70}, {100, 80}, 1, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store().Fdata.clear();
        draw({c.figure});
        restart();
        box->FGrupe_Scale[0] = c.scale;
        EXPECT_EQ(QStringLiteral(u"円指示"), promptIn(dtFukuen));
        // The right button takes the spacing from the panel, so Hazime_button stays false and the
        // next click commits at once.
        click(R, c.pick.x, c.pick.y);
        ASSERT_EQ(_Bswitch::on1, box->FB_Switch);
        EXPECT_FALSE(box->Hazime_button);
        move(c.cursor.x, c.cursor.y);
        EXPECT_EQ(QStringLiteral(u"方向指示"), box->Hint.trimmed());
        // The point (10, 10) lies outside all of these circles, yet the rows with the cursor
        // inside still expect the smaller radius.
        click(L, 10, 10); // the figure is the last preview's, not this click's
        ASSERT_EQ(2, count());
        const Rdata& f = fig(1);
        EXPECT_EQ(Dren, f.ztyp);
        EXPECT_NEAR(100, f.ex1, 1e-9);
        EXPECT_NEAR(50, f.ey1, 1e-9);
        EXPECT_NEAR(c.r, f.r, 1e-9);
        // Compared exactly, because flattening, angles and tilt are carried over without any
        // calculation.
        EXPECT_EQ(c.figure.henpei, f.henpei);
        EXPECT_EQ(c.figure.kaisikaku, f.kaisikaku);
        EXPECT_EQ(c.figure.syurokaku, f.syurokaku);
        EXPECT_EQ(c.figure.katamuki, f.katamuki);
        // The commit passes on to the offset line mode instead of waiting for another circle.
        EXPECT_EQ(dtFukusen, box->FButonType);
        EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
        EXPECT_FALSE(box->FukuEnview);
        Undo2(*box);
        EXPECT_EQ(1, count()) << "one undo step";
    }
}

// Inside, a spacing of 20 gives the radius 20 - 20 = 0 and a spacing of 30 gives -10. Neither is a
// figure, so the old preview must go and a click must not append anything, while the picked circle
// stays held for a cursor outside.
TEST_F(OffsetCircleMode, ASpacingThatReachesTheRadiusInsideDrawsAndAppendsNothing)
{
    draw({Circle(100, 50, 20)});
    box->SunPo.FukuSun = 20;
    click(R, 120, 50);
    // Copied after the pick, so that the comparisons show the effect of the moves alone.
    const QImage before = box->backBuffer.copy();
    move(130, 50);
    EXPECT_NE(before, box->backBuffer);
    move(105, 50); // inside: the radius would be 0
    EXPECT_EQ(before, box->backBuffer) << "nothing previewed";
    EXPECT_TRUE(box->Hint.contains(QStringLiteral(u"半径"))) << box->Hint.toStdString();
    click(L, 105, 50);
    EXPECT_EQ(1, count());
    EXPECT_EQ(_Bswitch::on1, box->FB_Switch) << "the step stays";
    EXPECT_EQ(dtFukuen, box->FButonType);
    box->SunPo.FukuSun = 30; // larger than the radius: no figure either
    move(104, 50);
    click(L, 104, 50);
    EXPECT_EQ(1, count());
    move(140, 50); // outside still works
    click(L, 140, 50);
    ASSERT_EQ(2, count());
    // The same spacing of 30 works outward: 20 + 30. The refusals before it have not spoiled the
    // held figure.
    EXPECT_NEAR(50, fig(1).r, 1e-9);
}

// A left pick adds a measuring step. The click at x 128 is 28 from the centre, 8 from the rim, and
// 8 times the scale 2 is 16. The following click at x 90 lies inside and uses 16 / 2 = 8, so the
// radius is 12.
TEST_F(OffsetCircleMode, ALeftPickMeasuresTheSpacingFromTheNextClick)
{
    draw({Circle(100, 50, 20)});
    box->FGrupe_Scale[0] = 2;
    click(L, 120, 50);
    EXPECT_EQ(std::vector<int>{canvas_notice::StepDone}, takePosted()) << "told at the pick";
    ASSERT_TRUE(box->Hazime_button);
    move(130, 50);
    click(L, 128, 50);
    EXPECT_NEAR(16, box->SunPo.FukuSun, 1e-9) << "|28 - 20| at scale 2";
    // Shown without brackets, unlike the value of the spacing pick.
    EXPECT_EQ(QStringLiteral("16.000"), onCanvas.back());
    EXPECT_EQ(std::vector<int>{canvas_notice::ValueTaken}, takePosted());
    EXPECT_EQ(_Bswitch::on2, box->FB_Switch);
    EXPECT_EQ(1, count());
    move(90, 50);
    click(R, 90, 50);
    ASSERT_EQ(2, count());
    EXPECT_NEAR(12, fig(1).r, 1e-9);
    EXPECT_EQ(std::vector<int>{canvas_notice::StepDone}, takePosted());
    EXPECT_EQ(dtFukusen, box->FButonType);
}

// The preview is removed by drawing the same figure again, so the spacing used for it has to be
// remembered. The first preview has the radius 25, the second 29; wiping with the panel's current
// value would leave the old ring and add another one.
TEST_F(OffsetCircleMode, ThePreviewIsWipedWithTheSpacingItWasDrawnWith)
{
    draw({Circle(100, 50, 20)});
    click(R, 120, 50);
    const QImage before = box->backBuffer.copy();
    move(130, 50);
    box->SunPo.FukuSun = 9; // changed in the panel between two moves
    move(131, 50);
    box->SunPo.FukuSun = 3;
    Fukuen_WipePreview(*box);
    EXPECT_EQ(before, box->backBuffer);
    move(131, 50);
    box->All_Esc(false);
    EXPECT_EQ(before, box->backBuffer) << "the cancel wipes the preview too";
    EXPECT_FALSE(box->FukuEnview);
}

TEST_F(OffsetCircleMode, TheOffsetLineModeHandsACircleOver)
{
    draw({Circle(100, 50, 20), Line(0, 90, 10, 90)});
    box->FButonType = dtFukusen;
    box->FB_Switch = _Bswitch::_off;
    // The offset line mode picks a circle itself and passes it on already held. The box arrives at
    // the second step with nothing previewed, which P_Switch being true stands for.
    click(R, 120, 50);
    ASSERT_EQ(dtFukuen, box->FButonType);
    EXPECT_EQ(_Bswitch::on1, box->FB_Switch);
    EXPECT_TRUE(box->P_Switch);
    EXPECT_FALSE(box->Hazime_button);
    move(110, 50);
    click(L, 110, 50);
    ASSERT_EQ(3, count());
    EXPECT_NEAR(15, fig(2).r, 1e-9);
    EXPECT_EQ(dtFukusen, box->FButonType);

    // A left pick there: the next click measures.
    click(L, 120, 50);
    ASSERT_EQ(dtFukuen, box->FButonType);
    EXPECT_TRUE(box->Hazime_button);
}

// The first circle is held when the spacing pick interrupts the command. Afterwards the command
// starts again at its first step, and the new pick has to win: centre x 40 and radius 10 + 20 =
// 30, where the old figure would give centre x 100.
TEST_F(OffsetCircleMode, AfterASpacingPickThePickReplacesTheHeldFigure)
{
    draw({Circle(100, 50, 20), Circle(40, 50, 10), Line(150, 10, 190, 10), Line(150, 30, 190, 30)});
    click(R, 120, 50);
    ASSERT_TRUE(box->FukuEnview);
    move(130, 50);
    Senkankaku_Start(*box);
    click(L, 170, 11);
    click(R, 151, 31);
    EXPECT_NEAR(20, box->SunPo.FukuSun, 1e-9);
    ASSERT_EQ(dtFukuen, box->FButonType);
    ASSERT_EQ(_Bswitch::_off, box->FB_Switch);
    click(R, 50, 50); // the small circle
    move(60, 50);
    click(L, 60, 50);
    ASSERT_EQ(5, count());
    EXPECT_NEAR(40, fig(4).ex1, 1e-9);
    EXPECT_NEAR(30, fig(4).r, 1e-9);
}

// ---- The offset between given end points ----

class OffsetBetweenEnds : public ParallelLineCanvas {
protected:
    // RenzokuSen is the number of parallels to draw. At 0 the command works it out from the
    // distance of the side click.
    void SetUp() override
    {
        ParallelLineCanvas::SetUp();
        box->FButonType = dtFukuSenTanbu;
        box->SunPo.FukuSun = 10;
        box->SunPo.RenzokuSen = 1;
    }
};

TEST_F(OffsetBetweenEnds, TheLinesRunBetweenTheFeetOfTheGivenPoints)
{
    const struct {
        const char* what;
        double scale;
        int32_t copies;
        Tpointdbl p1, p2, side;
        std::vector<TpointDblDbl> lines;
        // Expected panel values afterwards. The typed count stays as it was, and Ren_kazu receives
        // the number worked out for count 0, or 1 when a count was typed.
        int32_t renzoku, renKazu;
    } cases[] = {
        {"ends beyond the base", 1, 1, {0, 30}, {100, 25}, {50, 35}, {{0, 30, 100, 30}}, 1, 1},
        {"the first on the base's second end", 1, 1, {80, 22}, {50, 25}, {60, 35},
         {{80, 30, 50, 30}}, 1, 1},
        {"both on one point", 1, 1, {50, 25}, {50, 28}, {60, 35}, {{50, 20, 50, 20}}, 1, 1},
        {"side click on the base: left of first to second", 1, 1, {80, 5}, {20, 5}, {50, 20},
         {{80, 10, 20, 10}}, 1, 1},
        {"count 0 at 2.5 spacings", 1, 0, {20, 5}, {80, 5}, {50, 45},
         {{20, 30, 80, 30}, {20, 40, 80, 40}}, 0, 2},
        {"count 0 within one spacing", 1, 0, {20, 5}, {80, 5}, {50, 25}, {{20, 30, 80, 30}}, 0,
         1},
        {"count 3 whatever the distance", 1, 3, {20, 5}, {80, 5}, {50, 21},
         {{20, 30, 80, 30}, {20, 40, 80, 40}, {20, 50, 80, 50}}, 3, 1},
        {"scale 0: steps of one, the count from the paper distance", 0, 0, {20, 5}, {80, 5},
         {50, 45}, {{20, 21, 80, 21}, {20, 22, 80, 22}}, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store().Fdata.clear();
        draw({Line(20, 20, 80, 20)});
        box->All_Esc(false);
        box->FButonType = dtFukuSenTanbu;
        box->FGrupe_Scale[0] = c.scale;
        box->SunPo.RenzokuSen = c.copies;
        // No case expects 7, so a Ren_kazu left unwritten is noticed.
        box->SunPo.Ren_kazu = 7;
        takePosted();
        EXPECT_EQ(QStringLiteral(u"線指示"), promptIn(dtFukuSenTanbu));
        click(L, 50, 21);
        ASSERT_EQ(_Bswitch::on1, box->FB_Switch);
        EXPECT_EQ(QStringLiteral(u"線ﾋｯﾄ"), box->Hint.trimmed());
        EXPECT_EQ(std::vector<int>{canvas_notice::PlacementFinished}, takePosted());
        move(c.p1.x, c.p1.y);
        click(L, c.p1.x, c.p1.y);
        ASSERT_EQ(_Bswitch::on2, box->FB_Switch);
        move(c.p2.x, c.p2.y);
        click(L, c.p2.x, c.p2.y);
        ASSERT_EQ(_Bswitch::on3, box->FB_Switch);
        move(c.side.x, c.side.y);
        click(L, c.side.x, c.side.y);
        // The base line is figure 0, so the parallels start at index 1. The ASSERT stops the test
        // before a missing one is indexed.
        ASSERT_EQ(static_cast<int32_t>(c.lines.size()) + 1, count());
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const TpointDblDbl& w = c.lines[i];
            expectSegment(fig(static_cast<int32_t>(i + 1)), w.x1, w.y1, w.x2, w.y2);
        }
        // The list was last emptied after the line pick, so this also proves that the two end
        // point clicks post nothing.
        EXPECT_EQ(std::vector<int>{canvas_notice::StepDone}, takePosted());
        EXPECT_EQ(c.renzoku, box->SunPo.RenzokuSen);
        EXPECT_EQ(c.renKazu, box->SunPo.Ren_kazu);
        EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
        EXPECT_EQ(dtFukuSenTanbu, box->FButonType) << "entered by its button, it stays";
        Undo2(*box);
        EXPECT_EQ(1, count()) << "one undo removes all";
    }
}

TEST_F(OffsetBetweenEnds, RightClicksReadOnThePreviewParallel)
{
    draw({Line(20, 20, 80, 20), Line(40, 0, 40, 60)});
    click(R, 60, 21);
    ASSERT_EQ(_Bswitch::on1, box->FB_Switch);
    // The move puts the preview parallel on the upper side, at y 20 + 10 = 30. The click that
    // follows needs it there to find the crossing.
    move(41, 31);
    click(R, 41, 31); // the upright line crosses the preview parallel at (40, 30)
    ASSERT_EQ(_Bswitch::on2, box->FB_Switch);
    EXPECT_NEAR(40, box->SunP1.x, 1e-9);
    EXPECT_NEAR(30, box->SunP1.y, 1e-9);
    EXPECT_EQ(1, box->_MaeEnHitTyp) << "a crossing is marked as such";
    click(R, 81, 21); // nothing crosses there: the base's end is snapped
    ASSERT_EQ(_Bswitch::on3, box->FB_Switch);
    EXPECT_NEAR(80, box->SunP2.x, 1e-9);
    EXPECT_NEAR(20, box->SunP2.y, 1e-9);
    EXPECT_EQ(0, box->_MaeEnHitTyp);
    // The side click draws from x 40 to x 80 at y 30. The second point was read at y 20, but only
    // its foot on the base line counts.
    click(L, 60, 35);
    ASSERT_EQ(3, count());
    expectSegment(fig(2), 40, 30, 80, 30);

    // A right click that finds nothing keeps the step.
    click(R, 60, 21);
    move(150, 90);
    click(R, 150, 90);
    EXPECT_EQ(_Bswitch::on1, box->FB_Switch);
}

// Too many lines are refused as well as none: the side click is 40 from the base, so a spacing of
// 0.001 would ask for 40000. After a refusal the picked line and both end points stay, and the
// typed count is not altered.
TEST_F(OffsetBetweenEnds, ASpacingOrCountThatMakesNoDrawingAddsNothing)
{
    draw({Line(20, 20, 80, 20)});
    const struct {
        const char* what;
        double spacing;
        int32_t copies;
    } cases[] = {
        {"spacing 0", 0, 1},
        {"spacing 0, count 0", 0, 0},
        {"count 0 giving more than 10000", 0.001, 0},
        {"a typed count above 10000", 10, 10001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box->All_Esc(false);
        box->FButonType = dtFukuSenTanbu;
        box->SunPo.FukuSun = c.spacing;
        box->SunPo.RenzokuSen = c.copies;
        click(L, 50, 21);
        click(L, 20, 25);
        click(L, 80, 25);
        onCanvas.clear();
        click(L, 50, 60);
        EXPECT_EQ(1, count());
        EXPECT_EQ(1u, onCanvas.size()) << "the reason is shown";
        EXPECT_EQ(_Bswitch::on3, box->FB_Switch) << "another side click may follow";
        EXPECT_EQ(c.copies, box->SunPo.RenzokuSen);
    }
}

TEST_F(OffsetBetweenEnds, EnteredFromTheOffsetLineItGoesBackThere)
{
    draw({Line(20, 20, 80, 20)});
    box->FButonType = dtFukusen;
    box->FB_Switch = _Bswitch::_off;
    click(R, 50, 21);
    ASSERT_EQ(_Bswitch::on1, box->FB_Switch);
    // The drag entry "端点変更 " armed and released.
    box->Fukusen_ikou = true;
    box->FlgButonType = dtFukusen;
    box->HitButonType = dtFukuSenTanbu;
    box->Hit_Hantei = true;
    box->Dra_ichi = 0;
    // The release carries out the armed entry. The line picked in the offset line mode is taken
    // along, so the new mode begins at its second step.
    box->HitCommand_Up(MouseButton::Left, 0, 0, 0);
    ASSERT_EQ(dtFukuSenTanbu, box->FButonType);
    ASSERT_EQ(_Bswitch::on1, box->FB_Switch);
    click(L, 30, 25); // already the first end point
    click(L, 70, 25);
    click(L, 50, 5);
    ASSERT_EQ(2, count());
    expectSegment(fig(1), 30, 10, 70, 10);
    EXPECT_EQ(dtFukusen, box->FButonType);
    EXPECT_EQ(_Bswitch::_off, box->FB_Switch);
}

// The three points drive the first end, the second end and the side in turn. In every step the
// preview must vanish without a trace through Fukusen_esc, and again through the release.
TEST_F(OffsetBetweenEnds, TheRubberLineOfEachStepIsWipedByTheCancel)
{
    draw({Line(20, 20, 80, 20)});
    const QImage before = box->backBuffer.copy();
    click(L, 50, 21);
    for (auto [x, y] : {std::pair{30.0, 35.0}, std::pair{60.0, 35.0}, std::pair{60.0, 45.0}}) {
        SCOPED_TRACE(static_cast<int>(box->FB_Switch));
        move(x, y);
        EXPECT_NE(before, box->backBuffer);
        EXPECT_FALSE(box->P_Switch);
        Fukusen_esc(*box);
        EXPECT_EQ(before, box->backBuffer);
        // The preview is drawn again after the wipe, so that the click below has one to remove.
        move(x, y);
        // Read before the click, because the click moves the step on. The last one adds a line, so
        // the picture may no longer equal the first copy.
        const bool commit = box->FB_Switch == _Bswitch::on3;
        click(L, x, y);
        if (!commit) {
            EXPECT_EQ(before, box->backBuffer) << "each step's release wipes its line";
        }
    }
    EXPECT_EQ(2, count());
    // A new reference picture, since the finished parallel is now part of the drawing.
    const QImage after = box->backBuffer.copy();
    click(L, 50, 21);
    move(30, 60);
    EXPECT_NE(after, box->backBuffer);
    box->All_Esc(false);
    EXPECT_EQ(after, box->backBuffer) << "the central cancel wipes it as well";
}

} // namespace line_construction_offsets_test

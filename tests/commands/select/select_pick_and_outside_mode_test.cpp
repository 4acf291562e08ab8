// The figure pick under a point, and the outside-range modes driven through
// the canvas's mouse dispatch: the rectangle, the marks it leaves, what the
// panel is told, the single toggle, the right-button unmarking and the
// cancel.

#include "canvas/slots/pick_slots.h"
#include "commands/select/figure_pick.h"
#include "commands/select/parametric_and_outside_ranges.h"

#include "select_fixture.h"

#include <cmath>
#include <numbers>

namespace select_pick_and_outside_mode_test {

namespace {

using namespace selecttest;

// ---- The figure pick ----

struct FigurePick : SelectFixture {
    // Starts at a value that is neither -1 nor an index used here, so a pick that failed to write
    // its result would show up.
    int32_t index = 7;
    // Goes through the service slot rather than calling the pick directly; the return value says
    // whether something was hit and index receives which figure, or -1.
    bool pick(double x, double y, bool filter = false)
    {
        return box->services.pick().Zukei_Hit(*box, index, filter, x, y);
    }
};

// Distance is measured to what is drawn as a line: (150, 72) is 2 from the rim and hits, while the
// centre is 20 from it and misses. A text counts by its base line, so 1 mm above it hits and 7 mm
// above misses even though the characters reach that far. Points cannot be picked.
TEST_F(FigurePick, FindsTheNearestLineCircleOrTextWithinFourScreenMillimetres)
{
    const int line = add(Line(20, 10, 80, 10));
    const int circle = add(Circle(150, 50, 20));
    const int text = addText(20, 60, 60, 60); // characters reach 10 mm above
    const int point = add(Point(100, 90));
    struct Case {
        const char* name;
        double x, y;
        int expected; // -1: nothing
    };
    const Case cases[] = {
        {"3 mm above the line", 50, 13, line},
        {"5 mm above the line", 50, 15, -1},
        {"on the circle", 150, 72, circle},
        {"inside the circle, off its rim", 150, 50, -1},
        {"near the text's base line", 40, 61, text},
        {"on the upper part of the characters", 40, 67, -1},
        {"on a point", 100, 90, -1},
    };
    (void)point;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        index = 7;
        EXPECT_EQ(pick(c.x, c.y), c.expected >= 0);
        EXPECT_EQ(index, c.expected);
    }
    EXPECT_TRUE(marked().empty()) << "a pick marks nothing";
}

// The aperture is 4 divided by the zoom, in drawing millimetres. At zoom 2 the same 3 mm distance
// is therefore too far, while 1.9 mm is just within.
TEST_F(FigurePick, TheApertureShrinksAsTheViewZoomsIn)
{
    add(Line(20, 10, 80, 10));
    EXPECT_TRUE(pick(50, 13)); // 3 mm at zoom 1: within 4
    canvastest::SetView(*box, 1, 2, 0, 0);
    EXPECT_FALSE(pick(50, 13)); // at zoom 2 the aperture is 2 mm
    EXPECT_TRUE(pick(50, 11.9));
    EXPECT_EQ(index, 0) << "the only figure, index 0";
}

// A display-only line, with FRead_Check at 1, can be picked here although the ranges refuse to
// mark it; a line at 0 cannot be found. The pick also depends on the draw list, so a figure stored
// through cdata_add has to wait for sakugaahan_kei.
TEST_F(FigurePick, LayerStateAndDrawListDecideWhatCanBeFound)
{
    const int hidden = add(Line(20, 10, 80, 10, 0, 1));
    const int shown = add(Line(20, 30, 80, 30, 0, 2));
    store().FRead_Check[0][1] = 0;
    store().FRead_Check[0][2] = 1;
    EXPECT_FALSE(pick(50, 11));
    EXPECT_TRUE(pick(50, 31));
    EXPECT_EQ(index, shown);
    (void)hidden;

    // Drawn after the draw list was made: not found until it is rebuilt.
    store().BeginOperation();
    const int late = store().cdata_add(Line(20, 50, 80, 50));
    EXPECT_FALSE(pick(50, 51));
    store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y, 1, false);
    EXPECT_TRUE(pick(50, 51));
    EXPECT_EQ(index, late);
}

// The pointer at y 52 is 2 from both lines, so distance cannot decide and the length of 20 wins
// over 190.
TEST_F(FigurePick, OfTwoLinesAtTheSameDistanceTheShorterWins)
{
    add(Line(0, 50, 190, 50));
    const int shorter = add(Line(40, 54, 60, 54));
    ASSERT_TRUE(pick(50, 52));
    EXPECT_EQ(index, shorter);
    // A text's base line competes as a line of its length.
    const int text = addText(45, 50.5, 55, 50.5);
    ASSERT_TRUE(pick(50, 52));
    EXPECT_EQ(index, text);
}

// The pen filter applies when the caller asks for it. With it the line is passed over and index
// becomes -1; without it the same point finds the line.
TEST_F(FigurePick, TheFilterPassesOverLinesOfPensSwitchedOff)
{
    Rdata red = Line(20, 10, 80, 10);
    red.col = 4;
    const int line = add(red);
    box->SunPo.SyoukyoTyp.reset(SakLcol(4));
    EXPECT_FALSE(pick(50, 11, true));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(pick(50, 11, false));
    EXPECT_EQ(index, line);
}

// Two lines are added so that the expected index is 1 and cannot be confused with a zero left by
// default. The press was at (50, 42), 2 from the second line. The result goes to PointPickNo, and
// DelsenNo must stay untouched because the line command keeps its own pick there.
TEST_F(FigurePick, TheDragMenusPointOnALineKeepsThePickedIndex)
{
    add(Line(20, 10, 80, 10));
    const int line = add(Line(20, 40, 80, 40));
    box->FButonType = dtSen;
    box->DNstart = {50, 42};
    box->HitButonType = dtSenzyouten2;
    box->Hit_Hantei = true;
    box->DelsenNo = -1; // the line command's own pick
    box->HitCommand_Up(MouseButton::Left, 0, 0, 0);
    EXPECT_EQ(box->FButonType, dtSenzyouten2);
    EXPECT_EQ(box->PointPickNo, line);
    EXPECT_EQ(box->DelsenNo, -1);
}

// ---- The outside-range modes through the canvas ----

constexpr ShiftState kL = ssLeft, kSL = ssLeft | ssShift, kCL = ssLeft | ssCtrl, kR = ssRight,
                     kSR = ssRight | ssShift;

// Drives the canvas by mouse calls in world coordinates, turned into pixels by px and py. The base
// SetUp must run first, since it makes the box that the lines after it change.
struct OutsideMode : SelectFixture {
    void SetUp() override
    {
        SelectFixture::SetUp();
        box->FButonType = dtHaniGai;
        box->P_Switch = true;
        box->FMyMoziRetu[1].Haba = 50;
        box->FMyMoziRetu[1].takasa = 100; // 10 mm
    }
    int px(double x) const { return box->WorldToPixelX(x); }
    int py(double y) const { return box->WorldToPixelY(y); }
    void move(double x, double y) { box->MouseMove(0, px(x), py(y)); }
    // Moves to the place first, as a real pointer would, then presses and releases there. The
    // button is derived from the shift state, and the release carries an empty state.
    void click(double x, double y, ShiftState s = kL)
    {
        const MouseButton b = s.has(ssRight) ? MouseButton::Right : MouseButton::Left;
        move(x, y);
        box->MouseDown(b, s, px(x), py(y));
        box->MouseUp(b, 0, px(x), py(y));
    }
    // The shift state given applies to the second corner alone; the first is a plain left click.
    // The move halfway draws a band, so the closing click has one to erase.
    void range(double x1, double y1, double x2, double y2, ShiftState second = kL)
    {
        click(x1, y1);
        move((x1 + x2) / 2, (y1 + y2) / 2);
        click(x2, y2, second);
    }
};

// The first click opens the range and posts nothing; the second closes it, marks, prompts and
// posts 106 once. Three of the four figures are marked, as the line from (50, 30) has one end
// outside.
TEST_F(OutsideMode, TwoLeftClicksMarkWhatLiesOutsideAndTellThePanel)
{
    for (Sbuttontype mode : {dtHaniGai, dtHaniCopyGai}) {
        SCOPED_TRACE(mode);
        box->FButonType = mode;
        store().All_clear();
        prompts.clear();
        box->backBuffer.fill(canvastest::kBlack);
        const int inside = add(Line(20, 20, 40, 20));
        const int outside = add(Line(150, 50, 180, 50));
        const int across = add(Line(50, 30, 150, 30));
        const int point = add(Point(170, 80));
        // Taken before the band is drawn, to compare with afterwards. The pixel at (60, 60) lies
        // on the band's upper edge, which runs from x 10 to 100.
        const QImage clean = box->backBuffer.copy();

        click(10, 10);
        EXPECT_TRUE(box->S_Switch);
        EXPECT_TRUE(flush().empty());
        move(100, 60);
        EXPECT_EQ(at(50, 60), kRed) << "the band follows the pointer";
        click(100, 60);
        EXPECT_EQ(marked(), (std::set<int>{outside, across, point}));
        EXPECT_EQ(fig(inside).flg, 0);
        EXPECT_EQ(prompts.back(), QStringLiteral(u"データ数 3"));
        EXPECT_TRUE(box->FHaniAka_Cyu);
        EXPECT_EQ(flush(), std::vector<int>{106});
        EXPECT_FALSE(box->S_Switch);
        EXPECT_EQ(box->FButonType, mode) << "ready for the next range";
        EXPECT_EQ(box->backBuffer.pixel(px(60), py(60)), clean.pixel(px(60), py(60)))
            << "the band is gone";
        EXPECT_EQ(at(165, 50), kRed) << "shown in the selection colour";
    }
}

// The far corner is at about (99.3, 84.6). The first line is inside the upright rectangle of the
// two corners but at about -16 across the turned box, so it counts as outside. The line from (100,
// 62) is past the rectangle's right side, yet at about 69 along and 20 across it is well within 80
// by 40.
TEST_F(OutsideMode, OnATurnedAxisTheBoxShownIsTheRangeTested)
{
    box->SunPo.Zikukaku = 30;
    // The box from (50, 10), 80 along 30 degrees and 40 across.
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    const Tpointdbl far{50 + 80 * c - 40 * s, 10 + 80 * s + 40 * c};
    // Inside the axis rectangle of the two corners but beside the box.
    const int beside = add(Line(90, 15, 95, 15));
    // Inside the box, beyond the axis rectangle's right side.
    const int inTheCorner = add(Line(100, 62, 101, 62.5));
    const int farOff = add(Line(180, 90, 190, 90));
    range(50, 10, far.x, far.y);
    EXPECT_EQ(marked(), (std::set<int>{beside, farOff}));
    EXPECT_EQ(fig(inTheCorner).flg, 0);
}

// A right click as second corner works on the inside of the rectangle, the reverse of a left
// click: the inside mark goes and the outside one stays. With Shift on either button the range
// closes without touching marks or showing a prompt, but 106 is still posted.
TEST_F(OutsideMode, ARightSecondCornerUnmarksInsideAndOtherPressesDropTheRange)
{
    const int inside = add(Line(20, 20, 40, 20));
    const int outside = add(Line(150, 50, 180, 50));
    fig(inside).flg = FlgMarked;
    fig(outside).flg = FlgMarked;
    range(10, 10, 100, 60, kR);
    EXPECT_EQ(marked(), std::set<int>{outside});
    EXPECT_EQ(at(30, 20), kGreen) << "drawn in its own colour again";
    EXPECT_EQ(flush(), std::vector<int>{106});
    EXPECT_FALSE(box->S_Switch);

    for (ShiftState second : {kSL, kSR}) {
        SCOPED_TRACE(int(second.bits));
        fig(inside).flg = FlgMarked;
        const size_t shown = prompts.size();
        range(10, 10, 100, 60, second);
        EXPECT_EQ(marked(), (std::set<int>{inside, outside})) << "nothing marked or unmarked";
        EXPECT_EQ(prompts.size(), shown);
        EXPECT_EQ(flush(), std::vector<int>{106});
        EXPECT_FALSE(box->S_Switch);
    }

    // Ctrl with the left button counts as the left button.
    fig(inside).flg = FlgNone;
    fig(outside).flg = FlgNone;
    click(10, 10, kCL);
    click(100, 60, kCL);
    EXPECT_EQ(marked(), std::set<int>{outside});
}

// The line and the text lie on the same stretch, both 3 from the click, and the text is taken.
// DelsenNo stays -1 for a text and receives the index for a line. Shift with the right button
// toggles in the same way.
TEST_F(OutsideMode, ARightClickTogglesOneFigureTextsFirst)
{
    const int line = add(Line(20, 40, 60, 40));
    const int text = addText(20, 40, 60, 40);
    const int other = add(Line(120, 40, 160, 40));
    click(40, 43, kR);
    EXPECT_EQ(marked(), std::set<int>{text});
    EXPECT_EQ(box->DelsenNo, -1);
    EXPECT_EQ(flush(), std::vector<int>{106});
    EXPECT_FALSE(box->S_Switch) << "no range is opened";

    click(140, 41, kSR);
    EXPECT_EQ(marked(), (std::set<int>{text, other}));
    EXPECT_EQ(box->DelsenNo, other);
    EXPECT_EQ(flush(), std::vector<int>{106});
    click(140, 41, kR);
    EXPECT_EQ(fig(other).flg, FlgNone) << "a second click takes the mark off";
    EXPECT_EQ(fig(line).flg, FlgNone);
    // Drops the notification of the click before, so that the empty result checked at the end
    // speaks for the click on nothing.
    flush();

    click(100, 90, kR); // nothing there
    EXPECT_EQ(box->DelsenNo, -1);
    EXPECT_FALSE(box->Hani_kiokuAru);
    EXPECT_TRUE(flush().empty());
}

// The press opens no range, so the second one has nothing to close either: no marks and no
// notification follow.
TEST_F(OutsideMode, ShiftLeftAsFirstPressDoesNothing)
{
    add(Line(150, 50, 180, 50));
    click(10, 10, kSL);
    EXPECT_FALSE(box->S_Switch);
    click(100, 60, kSL);
    EXPECT_FALSE(box->S_Switch);
    EXPECT_TRUE(marked().empty());
    EXPECT_TRUE(flush().empty());
}

// The cancel comes while a second range is open over the marks of the first. It has to close that
// range, erase its band, take the marks off and draw the figure in its own colour again.
TEST_F(OutsideMode, TheCancelDropsTheOpenRangeAndEveryShownMark)
{
    const int outside = add(Line(150, 50, 180, 50));
    range(10, 10, 100, 60);
    ASSERT_EQ(marked(), std::set<int>{outside});
    // Copied after the marks are drawn but before the second range opens, so it shows what should
    // be under the band once that is erased.
    const QImage marks = box->backBuffer.copy();
    click(10, 10);
    move(100, 60);
    ASSERT_TRUE(box->S_Switch);
    box->All_Esc(false);
    EXPECT_FALSE(box->S_Switch);
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(at(165, 50), kGreen);
    EXPECT_EQ(box->backBuffer.pixel(px(50), py(60)), marks.pixel(px(50), py(60)))
        << "the band is erased";
}

// The band to (60, 30) has its upper edge through (30, 30), which is the pixel watched. The drag
// upwards hands the press to the menu, so the release must not be read as the second corner;
// otherwise the line at the right would be marked. The range stays open, and the next move draws a
// band with its upper edge at y 70 and nothing left at the old place.
TEST_F(OutsideMode, ADragTheMenuTakesErasesTheBandAndTheReleaseDoesNothing)
{
    const int outside = add(Line(150, 50, 180, 50));
    click(10, 10);
    box->FHaniAka_Cyu = true; // an earlier selection: the menu offers its "確定" upwards
    move(60, 30);
    ASSERT_EQ(at(30, 30), kRed);
    box->MouseDown(MouseButton::Left, kL, px(60), py(30));
    box->MouseMove(kL, px(60), py(95)); // up, beyond the menu's inner ring
    EXPECT_TRUE(box->P_Switch);
    EXPECT_EQ(box->S_button, _M_button::none);
    EXPECT_NE(at(30, 30), kRed) << "the band is erased";
    box->MouseUp(MouseButton::Left, 0, px(60), py(95));
    EXPECT_EQ(fig(outside).flg, 0) << "the release closes no range";
    EXPECT_TRUE(box->S_Switch) << "the range stays open";
    move(120, 70);
    EXPECT_EQ(at(50, 70), kRed) << "the next move draws a fresh band";
    EXPECT_NE(at(30, 30), kRed);
}

// The corners coincide at (10, 10) and not at the origin, so this covers an empty rectangle
// elsewhere together with a turned axis.
TEST_F(OutsideMode, ATurnedEmptyRectangleStillSelectsAll)
{
    // The select-all buttons pass zeros; a turned flat range holds nothing.
    add(Line(20, 20, 40, 20));
    add(Line(150, 50, 180, 50));
    HaniGai(*box, 10, 10, 10, 10, 30);
    EXPECT_EQ(marked(), (std::set<int>{0, 1}));
}

} // namespace

} // namespace select_pick_and_outside_mode_test

// The right button of the range modes: a right second corner takes the
// marks off what the rectangle holds, a right click alone toggles the one
// figure under it. Both are driven through the canvas's routines, the way
// the range modes call them.

#include "canvas/slots/selection_slots.h"
#include "commands/select/range_cancel.h"

#include "select_fixture.h"

#include <cmath>
#include <numbers>
#include <string>

namespace select_range_cancel_test {

namespace {

using namespace selecttest;

// Exercises the two services behind the right button: cancel runs Hani_Sentaku2 over a rectangle,
// and toggle runs HaniSentaku_Hit at one spot. Both helpers blacken the back buffer first, so
// pixel checks see the latest call alone, while flags and index carry over from call to call.
// Range tests mostly mark the whole drawing beforehand, since a mark that was not there could not
// be seen to go. The two services differ in filter, size rules and side effects, and the last test
// reaches them through mouse events.
struct RightButton : SelectFixture {
    void SetUp() override
    {
        SelectFixture::SetUp();
        for (int style : {1, 2}) {
            box->FMyMoziRetu[static_cast<size_t>(style)].Haba = 50;
            box->FMyMoziRetu[static_cast<size_t>(style)].takasa = 100; // 10 mm
        }
    }
    bool painted() const { return canvastest::LitPixels(*box) > 0; }
    bool shows(QRgb colour) const
    {
        // Searches the whole buffer, for checks that care about a colour and not its place; the
        // mask drops the alpha byte so that the colour alone is compared.
        for (int y = 0; y < box->backBuffer.height(); ++y)
            for (int x = 0; x < box->backBuffer.width(); ++x)
                if ((box->backBuffer.pixel(x, y) & 0xFFFFFFu) == colour)
                    return true;
        return false;
    }
    void markAll()
    {
        for (Rdata& f : store().Fdata)
            f.flg = FlgMarked;
    }
    // The angle comes last here but before the partial flag in Hani_Sentaku2. Bool and double
    // convert into each other silently, so arguments in the wrong order would still compile.
    void cancel(double x1, double y1, double x2, double y2, bool partial = false,
                double angle = 0)
    {
        box->backBuffer.fill(canvastest::kBlack);
        services.selection().Hani_Sentaku2(*box, x1, y1, x2, y2, angle, partial);
    }
    // Handed to HaniSentaku_Hit to be written, and kept between calls. It starts at 99, an index
    // no drawing here reaches, so a -1 or a real index must come from the call.
    int32_t index = 99;
    bool toggle(double x, double y, bool texts = true)
    {
        box->backBuffer.fill(canvastest::kBlack);
        return services.selection().HaniSentaku_Hit(*box, index, texts, x, y);
    }
    // The toggle finds figures that are drawn, so a test that changes layer states after adding
    // figures has to renew the list for the current view before it clicks.
    void rebuildDrawList()
    {
        store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y,
                               box->Fbairitu, false);
    }
};

// ---- The range cancel ----

TEST_F(RightButton, ARangeUnmarksWhatItHoldsAndShowsItsOwnColour)
{
    const int inside = add(Line(30, 30, 50, 30));
    const int crossing = add(Line(10, 40, 50, 40));
    const int unmarked = add(Line(30, 50, 50, 50));
    markAll();
    fig(unmarked).flg = FlgNone;
    fig(inside).Pflg = 2;
    box->FHaniAka_Cyu = true;
    box->Hani_kiokuAru = true;

    cancel(20, 20, 60, 60);
    EXPECT_EQ(fig(inside).flg, FlgNone);
    EXPECT_EQ(fig(inside).Pflg, 0);
    EXPECT_EQ(at(40, 30), kGreen);
    EXPECT_EQ(fig(crossing).flg, FlgMarked);
    EXPECT_EQ(at(40, 50), 0u) << "an unmarked figure is not drawn";
    // No flag, prompt or notification of its own.
    EXPECT_TRUE(box->FHaniAka_Cyu);
    EXPECT_TRUE(box->Hani_kiokuAru);
    EXPECT_TRUE(prompts.empty());
    EXPECT_TRUE(flush().empty());

    cancel(20, 20, 60, 60, true);
    EXPECT_EQ(fig(crossing).flg, FlgNone) << "a partial range takes crossing figures";
}

TEST_F(RightButton, ShapesAreJudgedByTheirSquareOrChordAndTextsByTheirBaseLine)
{
    // A henpei of 2 stretches the radius of 15 to 30 upright, so the outline leaves the range
    // while the square of the radius, y 25 to 55, stays inside. The expected unmarking shows that
    // the square counts.
    const auto ellipse = [] {
        Rdata e = Circle(50, 40, 15);
        e.henpei = 2; // reaches from y 10 to 70, beyond the range
        return e;
    };
    const auto tallText = [&] {
        Rdata t = storetest::Text(store(), QStringLiteral("abc"));
        t.mx1 = 30, t.my1 = 30, t.mx2 = 60, t.my2 = 30;
        t.no = 2;
        t.s = 0; // the string the loop appends
        return t;
    };
    struct Case {
        std::string name;
        Rdata figure;
        bool unmarked;
    };
    // The range runs from (20, 20) to (80, 60).
    const std::vector<Case> cases = {
        {"arc with its ends inside and its bulge outside", Arc(50, 40, 25, 0, 180), true},
        {"arc with one end outside", Arc(50, 40, 25, 0, 270), false},
        {"circle whose square is inside", Circle(50, 40, 15), true},
        {"circle whose square pokes out", Circle(50, 40, 25), false},
        {"ellipse whose square is inside", ellipse(), true},
        {"text whose base line is inside", tallText(), true},
        {"point inside", Point(70, 55), true},
        {"point outside", Point(85, 55), false},
    };
    // The arcs have radius 25 around (50, 40). From 0 to 180 degrees the ends lie at (75, 40) and
    // (25, 40), inside, and the bulge to y 65 does not matter; at 270 degrees the last end falls
    // at y 15, outside, and the mark stays. The full circle of that radius spans y 15 to 65 and
    // stays marked too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().All_clear();
        // All_clear has just emptied the string list, so this string gets index 0, the one the
        // text's s holds.
        if (c.figure.ztyp == DrMozi)
            store().FStrList.append(QStringLiteral("abc"));
        const int i = add(c.figure);
        markAll();
        cancel(20, 20, 80, 60);
        EXPECT_EQ(fig(i).flg, c.unmarked ? FlgNone : FlgMarked);
    }
}

TEST_F(RightButton, ATurnedRangeUnmarksAlongItsAxis)
{
    // Sides 60 along 30 degrees and 40 across, from the origin.
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    const auto local = [&](double u, double v) {
        return Tpointdbl{u * c - v * s, u * s + v * c};
    };
    const Tpointdbl a = local(10, 10), b = local(50, 10), far = local(60, 40);
    const int along = add(Line(a.x, a.y, b.x, b.y));
    // Along the turned axes its first end has v = -44 x 0.5 + 4 x 0.866, about -18.5, so it lies
    // beyond the side through the origin, although the upright box around the range holds it.
    const int corner = add(Line(44, 4, 46, 6)); // inside the window, outside the range
    markAll();
    cancel(0, 0, far.x, far.y, false, 30);
    EXPECT_EQ(fig(along).flg, FlgNone);
    EXPECT_EQ(fig(corner).flg, FlgMarked);
}

TEST_F(RightButton, KindsAndFilterThatKeepTheirMarks)
{
    struct Case {
        std::string name;
        Rdata figure;
        // Besides -1, a value of -2 puts the slanted-line member into the filter instead of taking
        // one out; the loop handles it apart.
        int filterOff; // member taken out of the filter, -1 none
        bool unmarked;
    };
    Rdata boxFigure = Line(30, 30, 50, 40);
    boxFigure.ztyp = DrBox;
    Rdata styleZero = storetest::Text(store(), QStringLiteral("abc"));
    styleZero.mx1 = 30, styleZero.my1 = 30, styleZero.mx2 = 50, styleZero.my2 = 30;
    styleZero.s = 0; // the string the loop appends
    Rdata styleOne = styleZero;
    styleOne.no = 1;
    styleZero.no = 0;
    const std::vector<Case> cases = {
        {"box figure", boxFigure, -1, false},
        {"line of an excluded pen", Line(30, 30, 50, 30), SakLcol(1), false},
        {"line of an excluded line type", Line(30, 30, 50, 30), SakLStyle(1), false},
        {"lines left out", Line(30, 30, 50, 30), SakSen, false},
        {"slanted-line filter not consulted", Line(30, 30, 50, 30), -2, true},
        {"text of style 0", styleZero, -1, false},
        {"text of style 1", styleOne, -1, true},
        {"circles left out", Circle(40, 40, 5), SakEn, false},
        {"points left out", Point(40, 40), SakTen, false},
        {"point whose pen the point filter excludes", Point(40, 40), SakLTen(3), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().All_clear();
        store().FStrList.append(QStringLiteral("abc"));
        // A reference, so the edits reach the canvas's own filter. It is filled anew on each
        // round, or members taken out by one case would still be missing in the next.
        TSyoukyoTyp& filter = box->SunPo.SyoukyoTyp;
        filter.set();
        filter.reset(SakMoziMei);
        filter.reset(SakNanameSen);
        if (c.filterOff >= 0)
            filter.reset(static_cast<size_t>(c.filterOff));
        if (c.filterOff == -2)
            filter.set(SakNanameSen);
        const int i = add(c.figure);
        markAll();
        cancel(20, 20, 80, 60);
        EXPECT_EQ(fig(i).flg, c.unmarked ? FlgNone : FlgMarked);
    }
}

TEST_F(RightButton, ARemembereredFigureInTheRangeIsForgotten)
{
    const int remembered = add(Line(30, 30, 50, 30));
    const int elsewhere = add(Line(130, 30, 150, 30));
    fig(remembered).flg = FlgWasMarked;
    fig(elsewhere).flg = FlgWasMarked;
    // Turns the remembered flag inside the range into FlgNone, so the recall below, which looks
    // for remembered figures, finds the other one alone.
    cancel(20, 20, 60, 60);
    EXPECT_EQ(fig(remembered).flg, FlgNone);
    services.selection().Zen_HaniGet(*box);
    EXPECT_EQ(marked(), std::set<int>{elsewhere});
}

TEST_F(RightButton, OnlyEditableLayersAreTouched)
{
    const int readOnly = add(Line(30, 30, 50, 30, 0, 1));
    const int hidden = add(Line(30, 40, 50, 40, 0, 2));
    markAll();
    store().FRead_Check[0][1] = LayerDisplayOnly;
    store().FRead_Check[0][2] = LayerHidden;
    cancel(20, 20, 60, 60);
    EXPECT_EQ(fig(readOnly).flg, FlgMarked);
    EXPECT_EQ(fig(hidden).flg, FlgMarked);
    EXPECT_FALSE(painted());
}

TEST_F(RightButton, FiguresTooSmallToSeeAreUnmarkedWithoutBeingDrawn)
{
    for (bool d2 : {false, true}) {
        SCOPED_TRACE(d2);
        store().All_clear();
        box->FDi2D_han = d2;
        box->FDothyouzi = true;
        canvastest::SetView(*box, 100, 0.1, 0, 0);
        const int point = add(Point(5, 3));
        const int tiny = add(Line(5, 5, 7, 5)); // 0.2 on screen
        markAll();
        cancel(1, 1, 9, 9);
        EXPECT_EQ(fig(point).flg, FlgNone);
        EXPECT_EQ(fig(tiny).flg, FlgNone);
        EXPECT_FALSE(painted());
    }
}

TEST_F(RightButton, EmptyDrawingsAndFlatRangesChangeNothing)
{
    cancel(20, 20, 60, 60);
    const int line = add(Line(30, 30, 50, 30));
    markAll();
    cancel(20, 30, 60, 30); // no height
    EXPECT_EQ(fig(line).flg, FlgMarked);
    EXPECT_FALSE(painted());
}

// ---- The single toggle ----

TEST_F(RightButton, ATextUnderTheCursorWinsUnlessShiftLeavesTextsOut)
{
    const int line = add(Line(20, 40, 60, 40));
    const int text = addText(20, 40, 60, 40); // its frame reaches 10 mm above the line
    ASSERT_TRUE(toggle(40, 43));
    EXPECT_EQ(fig(text).flg, FlgMarked);
    EXPECT_EQ(fig(line).flg, FlgNone);
    // Callers have to go by the return value: it is true here while index is -1, the same value a
    // miss leaves.
    EXPECT_EQ(index, -1) << "a text is no index for the commands";
    EXPECT_TRUE(box->Hani_kiokuAru);

    ASSERT_TRUE(toggle(40, 43, false));
    EXPECT_EQ(fig(line).flg, FlgMarked);
    EXPECT_EQ(fig(text).flg, FlgMarked);
    EXPECT_EQ(index, line);
    EXPECT_EQ(at(50, 40), kRed);
}

TEST_F(RightButton, OfOverlappingTextsTheShortestBaseLineWinsThenTheFirst)
{
    const int longer = addText(20, 40, 80, 40);
    const int shorter = addText(30, 40, 60, 40);
    const int same = addText(30, 40, 60, 40);
    ASSERT_TRUE(toggle(40, 45));
    EXPECT_EQ(marked(), std::set<int>{shorter});
    // The same figure comes up again and loses its mark; the click does not move on to the equally
    // short text added after it.
    ASSERT_TRUE(toggle(40, 45));
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(fig(longer).flg, FlgNone);
    EXPECT_EQ(fig(same).flg, FlgNone);
}

TEST_F(RightButton, TheSameClickSelectsAndUnselectsInTurn)
{
    const int line = add(Line(20, 40, 60, 40));
    // The toggle leaves Pflg as it is, unlike the range cancel, which sets it to 0.
    fig(line).Pflg = 2;
    ASSERT_TRUE(toggle(40, 41));
    EXPECT_EQ(fig(line).flg, FlgMarked);
    EXPECT_EQ(at(50, 40), kRed);
    ASSERT_TRUE(toggle(40, 41));
    EXPECT_EQ(fig(line).flg, FlgNone) << "unmarked, not remembered";
    EXPECT_EQ(fig(line).Pflg, 2);
    EXPECT_EQ(at(50, 40), kGreen);
    EXPECT_EQ(index, line);

    // A remembered figure counts as unmarked, so the click selects it rather than clearing what is
    // remembered.
    fig(line).flg = FlgWasMarked;
    ASSERT_TRUE(toggle(40, 41));
    EXPECT_EQ(fig(line).flg, FlgMarked);
}

TEST_F(RightButton, AMissReportsNothingFound)
{
    add(Line(20, 40, 60, 40));
    box->FHaniAka_Cyu = false;
    box->Hani_kiokuAru = true;
    EXPECT_FALSE(toggle(100, 80));
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(box->Hani_kiokuAru);
    EXPECT_TRUE(box->FHaniAka_Cyu);
    EXPECT_FALSE(painted());

    // With no figures the routine returns false without writing index or raising the flag, so a
    // caller may still hold the index of an earlier click.
    store().All_clear();
    index = 7;
    box->FHaniAka_Cyu = false;
    EXPECT_FALSE(toggle(40, 40));
    EXPECT_EQ(index, 7) << "an empty drawing changes nothing";
    EXPECT_FALSE(box->FHaniAka_Cyu);
}

TEST_F(RightButton, OnlyFiguresDrawnOnEditableLayersArePicked)
{
    const int far = add(Line(300, 40, 400, 40)); // out of view
    const int readOnly = add(Line(20, 40, 60, 40, 0, 1));
    const int hidden = add(Line(20, 60, 60, 60, 0, 2));
    store().FRead_Check[0][1] = LayerDisplayOnly;
    store().FRead_Check[0][2] = LayerHidden;
    // The list must follow the new layer states. The clicks then land exactly on the figures, so a
    // miss is owed to view or layer and not to distance.
    rebuildDrawList();
    EXPECT_FALSE(toggle(350, 40));
    EXPECT_FALSE(toggle(40, 40));
    EXPECT_FALSE(toggle(40, 60));
    for (int i : {far, readOnly, hidden})
        EXPECT_EQ(fig(i).flg, FlgNone);
}

TEST_F(RightButton, TheFilterTakesPensAndLineTypesButNeverTexts)
{
    struct Case {
        std::string name;
        Rdata figure; // a text when its kind is DrMozi
        std::vector<int> filterOff;
        bool picked;
    };
    Rdata solidPoint = Point(40, 40);
    // Gives the point line type 1, the one its case excludes; it is picked all the same, since a
    // point is filtered by its pen and not by its line type.
    solidPoint.typ = 1;
    Rdata text;
    text.ztyp = DrMozi;
    const std::vector<Case> cases = {
        {"line of an excluded pen", Line(20, 40, 60, 40), {SakLcol(1)}, false},
        {"line of an excluded line type", Line(20, 40, 60, 40), {SakLStyle(1)}, false},
        {"line with the line kind left out", Line(20, 40, 60, 40), {SakSen}, true},
        {"circle of an excluded line type", Circle(40, 30, 10), {SakLStyle(1)}, false},
        {"point of an excluded line type", solidPoint, {SakLStyle(1)}, true},
        {"point of an excluded pen", Point(40, 40), {SakLcol(3)}, false},
        {"text under every text filter", text, {SakMozi, SakLMozi(1)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().All_clear();
        TSyoukyoTyp& filter = box->SunPo.SyoukyoTyp;
        filter.set();
        filter.reset(SakMoziMei);
        filter.reset(SakNanameSen);
        for (int m : c.filterOff)
            filter.reset(static_cast<size_t>(m));
        // The text case carries just a kind: addText makes the real figure with its base line at y
        // 37, so the click at y 40 falls in its frame. The circle is met at its top, 30 + 10.
        const int i = c.figure.ztyp == DrMozi ? addText(20, 37, 60, 37) : add(c.figure);
        EXPECT_EQ(toggle(40, 40), c.picked);
        EXPECT_EQ(fig(i).flg, c.picked ? FlgMarked : FlgNone);
    }
}

TEST_F(RightButton, SmallFiguresAreToggledAndDrawn)
{
    canvastest::SetView(*box, 10, 1, 0, 0);
    const int tiny = add(Line(5, 5, 5.5, 5)); // 0.5 mm on the screen
    ASSERT_TRUE(toggle(5.2, 5.1));
    EXPECT_EQ(fig(tiny).flg, FlgMarked);
    EXPECT_EQ(at(5.2, 5), kRed);

    store().All_clear();
    canvastest::SetView(*box, 100, 0.1, 0, 0);
    box->FDothyouzi = true;
    const int point = add(Point(5, 3));
    ASSERT_TRUE(toggle(5, 3));
    EXPECT_TRUE(shows(kRed));
    ASSERT_TRUE(toggle(5, 3));
    EXPECT_EQ(fig(point).flg, FlgNone);
    EXPECT_TRUE(shows(kGreen)) << "unmarked: its own pen colour";
    box->FDothyouzi = false;
    ASSERT_TRUE(toggle(5, 3));
    EXPECT_EQ(fig(point).flg, FlgMarked);
    EXPECT_FALSE(painted()) << "marked, but points are not shown at this zoom";
}

// ---- Through the range modes ----

TEST_F(RightButton, TheRangeModesUnmarkAndToggleWithTheRightButton)
{
    box->FButonType = dtHani;
    // The button follows from the shift state, and positions are turned into pixels, which the
    // mouse handlers take. Moving first puts the pointer where the press will be; the release
    // carries no shift state.
    const auto click = [&](double x, double y, ShiftState s) {
        const MouseButton b = s.has(ssRight) ? MouseButton::Right : MouseButton::Left;
        const int px = box->WorldToPixelX(x), py = box->WorldToPixelY(y);
        box->MouseMove(0, px, py);
        box->MouseDown(b, s, px, py);
        box->MouseUp(b, 0, px, py);
    };
    const int a = add(Line(30, 30, 50, 30));
    const int b = add(Line(30, 50, 50, 50));
    click(20, 20, ssLeft);
    click(60, 60, ssLeft);
    ASSERT_EQ(marked(), (std::set<int>{a, b}));
    flush();
    click(20, 20, ssLeft);
    // The open rectangle ends at y 40, so it holds a at y 30 and not b at y 50.
    click(60, 40, ssRight);
    EXPECT_EQ(marked(), std::set<int>{b});
    EXPECT_EQ(flush(), std::vector<int>{106});
    // No rectangle is open now, so the same button toggles the figure under it and leaves its
    // index in DelsenNo.
    click(40, 50, ssRight);
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(box->DelsenNo, b);
    EXPECT_EQ(flush(), std::vector<int>{106});
}

} // namespace

} // namespace select_range_cancel_test

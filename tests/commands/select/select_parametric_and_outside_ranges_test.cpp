// The parametric range and the outside range: which figures they mark, how
// a line is marked for the stretch, what the canvas flags become, the prompt
// of the outside range, and the figures drawn at once in the selection
// colour.

#include "commands/select/parametric_and_outside_ranges.h"

#include "select_fixture.h"

#include <cmath>
#include <numbers>

namespace select_parametric_and_outside_ranges_test {

namespace {

using namespace selecttest;

using ParametricRange = SelectFixture;

// One line as it is added, with the mark, the Pflg and the order of its ends expected after a
// single pass.
struct LineCase {
    const char* name;
    Rdata line;
    bool marked;
    uint8_t Pflg;
    Ends ends; // after the pass
};

// Pflg 1 means that the end inside the box is also the one nearer its centre, and such a line is
// stored with that end second. In the second case (20, 25) is 15 from the centre and (80, 25) is
// 45, so the ends are swapped; in the third the inside end is already second and the order stays.
// A line crossing the box with both ends outside is not marked.
TEST_F(ParametricRange, LinesInAnAxisBox)
{
    // The box (10, 10)-(60, 40) has its centre at (35, 25).
    const LineCase cases[] = {
        {"both ends inside", Line(20, 20, 30, 20), true, 0, {20, 20, 30, 20}},
        {"the first end inside, nearer the centre", Line(20, 25, 80, 25), true, 1,
         {80, 25, 20, 25}},
        {"the second end inside, nearer the centre", Line(90, 30, 40, 30), true, 1,
         {90, 30, 40, 30}},
        {"crossing with both ends outside", Line(0, 25, 100, 25), false, 0, {0, 25, 100, 25}},
        {"wholly outside", Line(100, 80, 120, 80), false, 0, {100, 80, 120, 80}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the store puts each case's line at index 0 and keeps the marks of the case
        // before out of the result.
        store().All_clear();
        add(c.line);
        Hani_Paramet(*box, 10, 10, 60, 40, 0);
        const Rdata& f = fig(0);
        EXPECT_EQ(f.flg == FlgMarked, c.marked);
        EXPECT_EQ(f.Pflg, c.Pflg);
        EXPECT_EQ(EndsOf(f), c.ends);
    }
}

// The inside end (95, 5) is 45 from the centre, while the outside end (50, 30) is 25 from it. Pflg
// then becomes 2 and the ends keep their order, so code reading the ends must look at Pflg to know
// which one was caught.
TEST_F(ParametricRange, TheInsideEndFartherFromTheCentreGivesTwo)
{
    // A long thin box, centre (50, 5): the outside end lies nearer to it.
    add(Line(50, 30, 95, 5));
    Hani_Paramet(*box, 0, 0, 100, 10, 0);
    EXPECT_EQ(fig(0).Pflg, 2);
    EXPECT_EQ(EndsOf(fig(0)), (Ends{50, 30, 95, 5}));
}

// A partly marked line remembers its caught end by position, so a later box is judged against the
// swapped ends. Catching the same end twice makes the line whole without swapping it back. The
// last box holds just (80, 25), its own centre, so the line is partly marked again and that end
// moves to second place.
TEST_F(ParametricRange, SuccessiveBoxesFlipALineBetweenWholeAndPartlyMarked)
{
    const int line = add(Line(20, 25, 80, 25));
    Hani_Paramet(*box, 10, 10, 60, 40, 0);
    ASSERT_EQ(fig(line).Pflg, 1);
    Hani_Paramet(*box, 10, 10, 60, 40, 0); // the same end again: whole
    EXPECT_EQ(fig(line).flg, FlgMarked);
    EXPECT_EQ(fig(line).Pflg, 0);
    EXPECT_EQ(EndsOf(fig(line)), (Ends{80, 25, 20, 25}));
    Hani_Paramet(*box, 70, 10, 90, 40, 0); // now only the other end: partly again
    EXPECT_EQ(fig(line).Pflg, 1);
    EXPECT_EQ(EndsOf(fig(line)), (Ends{20, 25, 80, 25}));
}

// The line's ends are at 50 and 80 along the box, whose side is 60, so one end is inside. It is 20
// from the centre against 50 for the other, which gives Pflg 1 and the swap.
TEST_F(ParametricRange, ATurnedBox)
{
    // Sides 60 along 30 degrees and 40 across, from the origin.
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    const auto local = [&](double u, double v) { return Tpointdbl{u * c - v * s, u * s + v * c}; };
    const Tpointdbl far = local(60, 40), in = local(50, 20), out = local(80, 20);
    const int oneEnd = add(Line(in.x, in.y, out.x, out.y));
    // Along the box this point is at about 41, but across it at about -18, so it falls outside
    // although the upright window around the turned box contains it.
    const int corner = add(Point(45, 5)); // in the axis window, outside the box
    const Tpointdbl p = local(30, 20);
    const int point = add(Point(p.x, p.y));
    Hani_Paramet(*box, 0, 0, far.x, far.y, 30);
    EXPECT_EQ(marked(), (std::set<int>{oneEnd, point}));
    EXPECT_EQ(fig(oneEnd).Pflg, 1);
    EXPECT_EQ(EndsOf(fig(oneEnd)), (Ends{out.x, out.y, in.x, in.y}));
    EXPECT_EQ(fig(corner).flg, 0);
}

// A circle is taken by its enclosing square: radius 10 spans 15 to 35 in y and fits, radius 20
// spans 5 to 45 and does not. The open arc is taken by its ends, at about (52, 37) and (18, 37),
// although its top reaches 44. An arc of a full turn is treated as a circle, so its ends being
// inside do not help it. A text needs both of its points inside, and a DrBox figure is passed
// over.
TEST_F(ParametricRange, CirclesArcsTextsPointsAndOtherKinds)
{
    const int circle = add(Circle(30, 25, 10));             // its square fits
    const int big = add(Circle(30, 25, 20));                // its square does not
    const int arc = add(Arc(35, 20, 24, 45, 135));          // ends inside, bulge out
    const int fullTurn = add(Arc(20, 25, 30, 0, 360));      // ends at (50, 25), inside
    const int text = addText(20, 30, 50, 30);
    const int halfText = addText(20, 35, 70, 35);           // its end point outside
    const int point = add(Point(40, 20));
    Rdata box4 = Line(20, 20, 30, 30);
    box4.ztyp = DrBox;
    const int rect = add(box4);
    Hani_Paramet(*box, 10, 10, 60, 40, 0);
    EXPECT_EQ(marked(), (std::set<int>{circle, arc, text, point}));
    for (int i : {big, fullTurn, halfText, rect})
        EXPECT_EQ(fig(i).flg, 0) << i;
}

// The first pass has lines and the text's style switched off, which leaves the point. The second
// switches both on again but asks for the content xyz, so the text abc is still refused while the
// line is taken. The point, caught by both passes, stays marked: a second catch does not toggle
// it.
TEST_F(ParametricRange, TheFilter)
{
    const int line = add(Line(20, 20, 30, 20));
    const int point = add(Point(40, 20));
    const int text = addText(20, 30, 50, 30);
    TSyoukyoTyp& f = box->SunPo.SyoukyoTyp;
    f.reset(SakSen);
    f.reset(SakLTen(3));        // points are taken whatever their colour
    f.reset(SakLMozi(1));       // the text's style
    Hani_Paramet(*box, 10, 10, 60, 40, 0);
    EXPECT_EQ(marked(), (std::set<int>{point}));
    f.set(SakSen);
    f.set(SakLMozi(1));
    f.set(SakMoziMei);
    box->SunPo.MoziRetu3 = QStringLiteral("xyz");
    Hani_Paramet(*box, 10, 10, 60, 40, 0);
    EXPECT_EQ(marked(), (std::set<int>{line, point}));
    EXPECT_EQ(fig(text).flg, 0);
}

// The last two arguments of Line pick the FRead_Check entry that governs the figure. Both 0 and 1
// keep a line from being marked, so a line that can be seen is not necessarily one that can be
// selected.
TEST_F(ParametricRange, LayersAndFlags)
{
    const int line = add(Line(20, 20, 30, 20));
    const int hidden = add(Line(20, 30, 30, 30, 0, 1));
    const int shown = add(Line(20, 35, 30, 35, 0, 2));
    store().FRead_Check[0][1] = 0;
    store().FRead_Check[0][2] = 1;
    Hani_Paramet(*box, 10, 10, 60, 40, 0);
    EXPECT_EQ(marked(), (std::set<int>{line}));
    EXPECT_EQ(fig(hidden).flg, 0);
    EXPECT_EQ(fig(shown).flg, 0);
    EXPECT_TRUE(box->FHaniAka_Cyu);
    EXPECT_TRUE(box->Hani_kiokuAru);

    // A box that marks nothing leaves the earlier marks shown and so
    // cancellable.
    Hani_Paramet(*box, 100, 60, 150, 90, 0);
    EXPECT_TRUE(box->FHaniAka_Cyu);
    // The cancel leaves FlgWasMarked rather than clearing the flag to 0, so a test for an unmarked
    // figure must not assume 0 here.
    box->ALLCancel();
    EXPECT_EQ(fig(line).flg, FlgWasMarked);
    EXPECT_FALSE(box->FHaniAka_Cyu);
}

// The first box runs along the second line and the second box along the first, so a test that
// merely included the border would mark them. The turned box rises 20 over a length of 40, exactly
// along its own 30 degrees, and so has no height either.
TEST_F(ParametricRange, ABoxWithoutWidthOrHeightMarksNothing)
{
    add(Line(20, 20, 30, 20));
    add(Line(25, 10, 25, 30));
    Hani_Paramet(*box, 25, 0, 25, 100, 0);
    Hani_Paramet(*box, 0, 20, 100, 20, 0);
    // Turned, a box along the axis is as flat.
    Hani_Paramet(*box, 25, 20, 25 + 40 * std::cos(std::numbers::pi / 6), 40, 30);
    EXPECT_TRUE(marked().empty());
    EXPECT_FALSE(box->FHaniAka_Cyu);
    EXPECT_EQ(canvastest::LitPixels(*box), 0);
}

// Equal x values make a flat box only when the axis is not turned. At 30 degrees the diagonal of
// 40 splits into sides of 20 and about 34.6. The first line lies at about 7 to 13 along the first
// side and is inside; the second starts at about 28 and is beyond it.
TEST_F(ParametricRange, ATurnedBoxAlongAWorldAxisIsTheRectangleItSpans)
{
    const int inside = add(Line(18, 38, 22, 42));
    add(Line(35, 50, 36, 51));
    Hani_Paramet(*box, 20, 20, 20, 60, 30);
    EXPECT_EQ(marked(), (std::set<int>{inside}));
}

// The line is marked without a pixel being drawn, yet FHaniAka_Cyu must be set, because the flag
// and not the picture tells that there are marks to cancel.
TEST_F(ParametricRange, TinyLinesAreMarkedAndCanBeCancelled)
{
    canvastest::SetView(*box, 10, 1, 0, 0); // 0.8 mm is 8 pixels, but at zoom 1 still tiny
    const int tiny = add(Line(2, 5, 2.8, 5));
    Hani_Paramet(*box, 1, 1, 3, 9, 0);
    EXPECT_EQ(marked(), (std::set<int>{tiny}));
    EXPECT_EQ(canvastest::LitPixels(*box), 0);
    EXPECT_TRUE(box->FHaniAka_Cyu);
}

TEST_F(ParametricRange, MarkedLinesShowInTheSelectionColourOverABackgroundPass)
{
    for (bool d2 : {false, true}) {
        SCOPED_TRACE(d2);
        store().All_clear();
        box->FDi2D_han = d2;
        // Grey differs from both the black background and the red marks, so a pixel still grey
        // afterwards is one that neither pass painted.
        box->backBuffer.fill(0xFF808080u);
        add(Line(20, 20, 50, 20));  // whole: its own solid type
        add(Line(20, 30, 80, 30));  // partly: dotted
        Hani_Paramet(*box, 10, 10, 60, 40, 0);
        int red = 0, grey = 0;
        for (int px = box->WorldToPixelX(22); px < box->WorldToPixelX(48); ++px) {
            const QRgb c = box->backBuffer.pixel(px, box->WorldToPixelY(20)) & 0xFFFFFFu;
            red += c == kRed;
        }
        for (int px = box->WorldToPixelX(22); px < box->WorldToPixelX(78); ++px) {
            const QRgb c = box->backBuffer.pixel(px, box->WorldToPixelY(30)) & 0xFFFFFFu;
            grey += c == 0x808080u;
        }
        EXPECT_EQ(red, box->WorldToPixelX(48) - box->WorldToPixelX(22));
        EXPECT_EQ(grey, 0) << "the background pass covers the gaps of the dotted line";
        // Three neighbouring pixels are tried because the place of the dots along the line is not
        // fixed by the test; one red among them is enough.
        EXPECT_TRUE(at(40, 30) == kRed || at(41, 30) == kRed || at(42, 30) == kRed);
        EXPECT_EQ(box->FCanvas.Pen.Mode, platform::pmCopy);
    }
}

// With no figures in the store the pass leaves both flags at false.
TEST_F(ParametricRange, AnEmptyDrawingChangesNothing)
{
    Hani_Paramet(*box, 10, 10, 60, 40, 0);
    EXPECT_FALSE(box->FHaniAka_Cyu);
    EXPECT_FALSE(box->Hani_kiokuAru);
}

// ---- The outside range ----

using OutsideRange = SelectFixture;

// Four zeros stand for no rectangle, so even the point at (0, 0) is taken. The count of 4 leaves
// out the display-only line and the DrBox figure, neither of which is marked.
TEST_F(OutsideRange, TheEmptyRectangleSelectsAll)
{
    const int line = add(Line(20, 20, 30, 20));
    const int circle = add(Circle(100, 50, 10));
    const int text = addText(20, 30, 50, 30);
    const int origin = add(Point(0, 0));
    const int hidden = add(Line(20, 30, 30, 30, 0, 1));
    store().FRead_Check[0][1] = 1;
    Rdata box4 = Line(20, 20, 30, 30);
    box4.ztyp = DrBox;
    const int rect = add(box4);

    HaniGai(*box, 0, 0, 0, 0, 0);
    EXPECT_EQ(marked(), (std::set<int>{line, circle, text, origin}));
    EXPECT_EQ(fig(hidden).flg, 0);
    EXPECT_EQ(fig(rect).flg, 0);
    EXPECT_TRUE(box->FHaniAka_Cyu);
    EXPECT_EQ(prompts, std::vector<QString>{QStringLiteral(u"データ数 4")});
    EXPECT_EQ(at(25, 20), kRed);
    EXPECT_EQ(flush(), std::vector<int>{}); // the panel does what follows
}

// Five figures end up marked but the prompt says 4, since the one marked beforehand is inside and
// is not counted. The 90 degree arc stays unmarked although its top reaches 43, because both ends
// are inside. The 121 degree arc also has both ends inside, but its square goes down to -5 and so
// it is marked.
TEST_F(OutsideRange, WhatLiesWhollyInsideIsLeftAsItIs)
{
    // The rectangle (10, 10)-(60, 40).
    const int inside = add(Line(20, 20, 30, 20));
    const int insideMarked = add(Line(20, 22, 30, 22));
    fig(insideMarked).flg = FlgMarked;
    const int ended = add(Line(20, 24, 30, 24));
    fig(ended).flg = FlgWasMarked;
    const int oneEnd = add(Line(50, 25, 80, 25));
    const int across = add(Line(0, 30, 100, 30));
    const int smallArc = add(Arc(35, 15, 28, 30, 120)); // 90 degrees: its ends decide
    const int bigArc = add(Arc(35, 15, 20, 30, 151));   // 121 degrees: its square decides
    const int fullTurn = add(Arc(35, 25, 10, 0, 360));
    const int bigFullTurn = add(Arc(35, 25, 20, 0, 360));
    Rdata ellipse = Arc(35, 25, 10, 0, 270);
    ellipse.henpei = 3; // taller than the rectangle: only r counts
    const int flat = add(ellipse);
    const int tallText = addText(20, 38, 50, 38); // glyphs above do not count
    const int point = add(Point(40, 20));

    HaniGai(*box, 60, 40, 10, 10, 0); // corners in any order
    EXPECT_EQ(marked(), (std::set<int>{insideMarked, oneEnd, across, bigArc, bigFullTurn}));
    for (int i : {inside, smallArc, fullTurn, flat, tallText, point})
        EXPECT_EQ(fig(i).flg, 0) << i;
    EXPECT_EQ(fig(ended).flg, FlgWasMarked);
    EXPECT_EQ(prompts.back(), QStringLiteral(u"データ数 4"));
}

// Pen 4 is switched off and its line is refused, and the text xyz fails the content asked for. The
// diagonal line, the point and the text abc are taken whatever the members marked as not consulted
// say.
TEST_F(OutsideRange, TheFilterGoesByKindPenTypeAndTextContentOnly)
{
    Rdata diagonal = Line(100, 10, 150, 60);
    const int line = add(diagonal);
    Rdata red = Line(100, 70, 150, 70);
    red.col = 4;
    add(red);
    const int point = add(Point(120, 50));
    const int text = addText(120, 30, 160, 30);
    const int other = addText(120, 20, 160, 20, QStringLiteral("xyz"));
    TSyoukyoTyp& f = box->SunPo.SyoukyoTyp;
    f.set(SakNanameSen);  // not consulted
    f.reset(SakLcol(4));
    f.reset(SakLTen(3));  // not consulted
    f.reset(SakLMozi(1)); // not consulted
    f.set(SakMoziMei);
    box->SunPo.MoziRetu3 = QStringLiteral("abc");
    HaniGai(*box, 0, 0, 0, 0, 0);
    EXPECT_EQ(marked(), (std::set<int>{line, point, text}));
    EXPECT_EQ(fig(other).flg, 0);

    // With no kind at all nothing is marked, yet figures were found.
    for (Rdata& r : store().Fdata)
        r.flg = 0;
    // Cleared by hand so that the true seen below must come from the second call: the flag follows
    // figures being found, even when the filter then refuses them all.
    box->FHaniAka_Cyu = false;
    for (int k : {SakSen, SakEn, SakMozi, SakTen})
        f.reset(k);
    HaniGai(*box, 0, 0, 0, 0, 0);
    EXPECT_TRUE(marked().empty());
    EXPECT_TRUE(box->FHaniAka_Cyu);
    EXPECT_EQ(prompts.back(), QStringLiteral(u"データ数 0"));
}

// At zoom 0.1 the two points are marked like the line, yet the prompt gives 1, so the number shown
// can be smaller than the number of marks.
TEST_F(OutsideRange, PointsBelowTheZoomOfAFifthAreMarkedButNotCounted)
{
    canvastest::SetView(*box, 10, 0.1, 0, 0);
    add(Point(100, 50));
    add(Point(150, 50));
    add(Line(20, 20, 30, 20));
    HaniGai(*box, 0, 0, 0, 0, 0);
    EXPECT_EQ(marked(), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(prompts.back(), QStringLiteral(u"データ数 1"));
}

// When no figure can be taken, HaniGai leaves FHaniAka_Cyu as it was, false or true, instead of
// clearing it. Clearing it would lose track of the earlier marks still on the screen. The prompt
// is shown all the same, with 0.
TEST_F(OutsideRange, NothingFoundKeepsAnEarlierSelectionShown)
{
    add(Line(20, 20, 30, 20, 0, 1));
    store().FRead_Check[0][1] = 1; // display only: nothing to take
    box->FHaniAka_Cyu = false;
    HaniGai(*box, 0, 0, 0, 0, 0);
    EXPECT_FALSE(box->FHaniAka_Cyu);
    EXPECT_EQ(prompts.back(), QStringLiteral(u"データ数 0"));

    box->FHaniAka_Cyu = true; // an earlier selection on the screen
    HaniGai(*box, 0, 0, 0, 0, 0);
    EXPECT_TRUE(box->FHaniAka_Cyu);
}

// An empty store gives no prompt at all, unlike a store whose figures cannot be taken, which
// reports 0.
TEST_F(OutsideRange, AnEmptyDrawingShowsNoPrompt)
{
    HaniGai(*box, 0, 0, 0, 0, 0);
    EXPECT_TRUE(prompts.empty());
    EXPECT_FALSE(box->FHaniAka_Cyu);
}

// The buffer is blackened and the store emptied in each round, so the red pixel must come from the
// back end being tried.
TEST_F(OutsideRange, MarkedFiguresShowOnBothBackEnds)
{
    for (bool d2 : {false, true}) {
        SCOPED_TRACE(d2);
        box->FDi2D_han = d2;
        box->backBuffer.fill(canvastest::kBlack);
        store().All_clear();
        add(Line(20, 20, 50, 20));
        HaniGai(*box, 0, 0, 0, 0, 0);
        EXPECT_EQ(at(35, 20), kRed);
    }
}

} // namespace

} // namespace select_parametric_and_outside_ranges_test

// Taking up the previous selection again (the panels' 前範 button): the
// figures a cleared selection left remembered are marked again, on editable
// layers only, and those in view are shown in the selection colour, unless
// they are too small to be seen at this zoom.

#include "canvas/slots/selection_slots.h"
#include "commands/select/previous_range.h"

#include "select_fixture.h"

namespace select_previous_range_test {

namespace {

using namespace selecttest;

// Drives the recall of a remembered selection on a canvas and checks both the figures' flags and
// the pixels drawn. ALLCancel turns FlgMarked into FlgWasMarked, and the recall turns that back
// into FlgMarked; several tests write the remembered flag by hand to skip the first half. The back
// buffer is blackened before the service is called, so a pixel check judges that one call. The
// last test leaves the service out and calls Zukei_MarkRedraw directly, to tell the size rules
// apart from the rule for points.
struct PreviousRange : SelectFixture {
    bool painted() const { return canvastest::LitPixels(*box) > 0; }
    void recall()
    {
        box->backBuffer.fill(canvastest::kBlack);
        services.selection().Zen_HaniGet(*box);
    }
};

TEST_F(PreviousRange, BringsBackExactlyTheClearedSelectionOnEditableLayers)
{
    const int line = add(Line(20, 20, 50, 20));
    const int circle = add(Circle(100, 50, 10));
    const int point = add(Point(150, 50));
    const int text = addText(20, 70, 40, 70);
    const int outside = add(Line(20, 90, 50, 90)); // never selected
    // Its layer is still editable while the rectangle selects, so it is remembered like the rest;
    // the layer is closed to editing further down, after the cancel.
    const int readOnly = add(Line(20, 30, 50, 30, 0, 1));
    Rdata boxFigure = Line(60, 20, 70, 30);
    boxFigure.ztyp = DrBox;
    const int other = add(boxFigure);
    box->Hani_Sentaku(10, 10, 190, 80, 0, false);
    ASSERT_EQ(marked(), (std::set<int>{line, circle, point, text, readOnly}));
    // The rectangle does not mark the box figure, so the remembered flag has to be written by
    // hand; otherwise the later check could not show that the recall passes over this kind.
    fig(other).flg = FlgWasMarked; // a kind the recall leaves alone
    box->ALLCancel();
    ASSERT_TRUE(marked().empty());
    store().FRead_Check[0][1] = LayerDisplayOnly;
    // A leftover value on purpose: the recall has to reset it to 0, which a figure already at 0
    // could not show.
    fig(line).Pflg = 2;
    box->FHaniAka_Cyu = false;

    recall();
    EXPECT_EQ(marked(), (std::set<int>{line, circle, point, text}));
    EXPECT_EQ(fig(line).Pflg, 0);
    EXPECT_EQ(fig(readOnly).flg, FlgWasMarked);
    EXPECT_EQ(fig(other).flg, FlgWasMarked);
    EXPECT_EQ(fig(outside).flg, FlgNone);
    EXPECT_TRUE(box->FHaniAka_Cyu);
    EXPECT_EQ(at(35, 20), kRed);
    // Leftmost point of the circle: centre 100 less radius 10 gives x 90.
    EXPECT_EQ(at(90, 50), kRed);
    EXPECT_EQ(at(35, 30), 0u) << "not drawn on a display-only layer";
    EXPECT_EQ(box->FCanvas.Pen.Mode, platform::pmCopy);
    // It counts, prompts and posts nothing.
    EXPECT_TRUE(prompts.empty());
    EXPECT_TRUE(flush().empty());

    // A second recall finds nothing remembered and draws nothing.
    recall();
    // The figures now carry FlgMarked, while the recall looks for FlgWasMarked, and the red of the
    // first round was wiped when the buffer was blackened.
    EXPECT_FALSE(painted());
    EXPECT_EQ(marked(), (std::set<int>{line, circle, point, text}));
}

TEST_F(PreviousRange, AlreadyMarkedFiguresAreNotDrawnAgain)
{
    const int line = add(Line(20, 20, 50, 20));
    fig(line).flg = FlgMarked;
    recall();
    EXPECT_FALSE(painted());
    EXPECT_EQ(fig(line).flg, FlgMarked);
}

TEST_F(PreviousRange, FiguresDeletedSinceTheSelectionStayGone)
{
    const int a = add(Line(20, 20, 50, 20));
    const int b = add(Line(20, 40, 50, 40));
    const int c = add(Line(20, 60, 50, 60));
    box->Hani_Sentaku(10, 10, 60, 70, 0, false);
    box->ALLCancel();
    store().BeginOperation();
    store().data_del(b); // the last figure moves into its slot
    recall();
    ASSERT_EQ(store().Fdata.Count(), 2);
    // The remembered flag travels with the record: the line from y 60 now answers to index b, and
    // c is no valid index any more.
    EXPECT_EQ(marked(), (std::set<int>{a, b}));
    EXPECT_EQ(EndsOf(fig(b)), (Ends{20, 60, 50, 60})) << "figure " << c << " moved";
}

TEST_F(PreviousRange, FiguresOutOfViewAreMarkedWithoutBeingDrawn)
{
    for (bool d2 : {false, true}) {
        SCOPED_TRACE(d2);
        store().All_clear();
        box->FDi2D_han = d2;
        const int far = add(Line(500, 500, 600, 500));
        const int arc = add(Circle(-300, 50, 10));
        const int point = add(Point(300, 30));
        for (int i : {far, arc, point})
            fig(i).flg = FlgWasMarked;
        recall();
        EXPECT_EQ(marked(), (std::set<int>{far, arc, point}));
        EXPECT_FALSE(painted());
    }
}

TEST_F(PreviousRange, FiguresTooSmallToSeeAreMarkedWithoutBeingDrawn)
{
    struct Case {
        const char* name;
        Rdata figure;
        double zoom;
        // Together with zoom this comes to 10 pixels per millimetre in each case (10 x 1, 100 x
        // 0.1, 20 x 0.5). The short line of 0.5 mm would therefore cover 5 pixels; it is left out
        // by the size rule, not for want of pixels.
        double mm; // pixels per millimetre at zoom 1, so markers stay a few pixels
        bool dots;  // points shown at every zoom
        bool drawn;
    };
    Rdata flagged = Line(5, 5, 5.5, 5);
    flagged.sflg2 = 64;
    const Case cases[] = {
        {"short line", Line(5, 5, 5.5, 5), 1, 10, false, false},
        {"short line with the attribute", flagged, 1, 10, false, true},
        {"longer line", Line(5, 5, 5.9, 5), 1, 10, false, true},
        {"point below zoom 0.2", Point(5, 3), 0.1, 100, true, false},
        {"point at zoom 0.5, dots off", Point(5, 3), 0.5, 20, false, false},
        {"point at zoom 0.5, dots on", Point(5, 3), 0.5, 20, true, true},
        {"circle of 0.3", Circle(5, 5, 0.3), 1, 10, false, false},
        {"circle of 0.5", Circle(5, 5, 0.5), 1, 10, false, true},
    };
    for (bool d2 : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (d2 ? " on Direct2D" : " on GDI"));
            store().All_clear();
            box->FDi2D_han = d2;
            canvastest::SetView(*box, c.mm, c.zoom, 0, 0);
            box->FDothyouzi = c.dots;
            const int i = add(c.figure);
            fig(i).flg = FlgWasMarked;
            recall();
            // Expected whatever c.drawn says: size decides about drawing, not about marking.
            EXPECT_EQ(fig(i).flg, FlgMarked);
            EXPECT_EQ(painted(), c.drawn);
        }
    }
}

TEST_F(PreviousRange, AnEmptyDrawingOnlyShowsTheSelection)
{
    box->FHaniAka_Cyu = false;
    // Flag and pen mode both start opposite to what is expected below, which shows that the recall
    // sets them even with no figure to go through.
    box->FCanvas.Pen.Mode = platform::pmXor;
    recall();
    EXPECT_TRUE(box->FHaniAka_Cyu);
    EXPECT_EQ(box->FCanvas.Pen.Mode, platform::pmCopy);
    EXPECT_FALSE(painted());
}

TEST_F(PreviousRange, WorksInAnyModeAndLeavesTheModeAlone)
{
    for (Sbuttontype mode : {dtHani, dtSen, dtNo}) {
        SCOPED_TRACE(mode);
        store().All_clear();
        box->FButonType = mode;
        const int line = add(Line(20, 20, 50, 20));
        fig(line).flg = FlgWasMarked;
        recall();
        EXPECT_EQ(fig(line).flg, FlgMarked);
        EXPECT_EQ(box->FButonType, mode);
    }
}

// The redraw of one figure whose mark changed, without the size rules: what
// the single toggle shows however small the figure is.
TEST_F(PreviousRange, WithoutTheSizeRulesSmallFiguresAreDrawn)
{
    for (bool d2 : {false, true}) {
        SCOPED_TRACE(d2);
        box->FDi2D_han = d2;
        const auto draw = [&](const Rdata& f, bool selected, bool smallRules) {
            box->backBuffer.fill(canvastest::kBlack);
            if (!d2) {
                Zukei_MarkRedraw(*box, std::span<const Rdata>(&f, 1), 0, selected, smallRules,
                                 &box->FCanvas, nullptr);
                return;
            }
            // ASSERT_TRUE returns from this lambda, not from the test, so after a failed pass the
            // checks that follow still run, against the blackened buffer.
            ASSERT_TRUE(box->Direct2DPass([&](platform::Direct2DCanvas& c) {
                Zukei_MarkRedraw(*box, std::span<const Rdata>(&f, 1), 0, selected, smallRules,
                                 nullptr, &c);
            }));
        };
        canvastest::SetView(*box, 10, 1, 0, 0);
        const Rdata tiny = Line(5, 5, 5.5, 5);
        draw(tiny, true, true);
        EXPECT_FALSE(painted());
        draw(tiny, true, false);
        EXPECT_EQ(at(5.2, 5), kRed);
        draw(tiny, false, false);
        EXPECT_EQ(at(5.2, 5), kGreen);

        canvastest::SetView(*box, 100, 0.1, 0, 0);
        box->FDothyouzi = true;
        // Zoom 0.1 is under the 0.2 limit for points, so the size rules drop this one although
        // dots are on; with the rules off, the next call shows the same point.
        draw(Point(5, 3), false, true);
        EXPECT_FALSE(painted());
        draw(Point(5, 3), false, false);
        EXPECT_TRUE(painted());
        box->FDothyouzi = false;
        draw(Point(5, 3), false, false);
        EXPECT_FALSE(painted()) << "points still need the dots at low zoom";
        canvastest::SetView(*box, 1, 1, 0, 0);
    }
}

} // namespace

} // namespace select_previous_range_test

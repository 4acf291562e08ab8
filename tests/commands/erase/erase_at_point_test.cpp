// Erasing one figure at a point or by index: which figure is taken, how it
// leaves the screen, and that its deletion is the one operation undo takes
// back. The view is one pixel per millimetre from (0, 0) to (200, 100).

#include "canvas/slots/text_slots.h"
#include "commands/erase/erase_at_point.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "model/store_fixtures.h"
#include "model/undo.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <memory>

namespace erase_at_point_test {

namespace {

using storetest::Circle;
using storetest::Line;
using storetest::Point;
using storetest::Text;

constexpr TColor kCanvasColour = 0x00FF00; // green: what an erased figure is painted with
// The same green as an opaque QRgb. Green is the middle byte in both notations, so the two
// constants match whichever end red is at.
constexpr QRgb kGreen = 0xFF00FF00u;

// The tests call the erase functions directly, without mouse events, and then look in three
// places: Fdata for what is left in the drawing, FDdata for what undo will work from, and the back
// buffer for green pixels.
class EraseAtPoint : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(registry, services);
        // Stands in for the text search. It touches no figure, so a test decides through
        // textUnderCursor whether a text is hit, and textTries shows whether the search was asked
        // at all.
        services.text().Mozi_Sakuzyo = [this](TcadBox&, double, double) {
            ++textTries;
            return textUnderCursor;
        };
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->Resize(200, 100);
        canvastest::SetView(*box, 1, 1, 0, 0);
        // With a black buffer and a green canvas colour, green pixels come from painting a figure
        // over.
        canvastest::ClearToBlack(*box);
        box->Color = kCanvasColour;
        box->FDi2D_han = false; // exact pixels; one test below takes Direct2D
        box->FDi2Dsai_han = false;
        box->FButonType = dtSenDel;
        // All filter members are set, then two are taken out. For colours and line types a member
        // that is out protects the figures it stands for, so here no pen or line type is protected
        // until a test resets one.
        TSyoukyoTyp& f = box->SunPo.SyoukyoTyp;
        f.set();
        f.reset(SakNanameSen);
        f.reset(SakMoziMei);
    }

    Tdrawinp& store() { return *box->MyDraw1; }
    int32_t figures() { return store().Fdata.Count(); }

    // An earlier operation adds the figures; they are displayed.
    void draw(std::initializer_list<Rdata> figs) { canvastest::DrawShown(*box, figs); }

    // Both corners belong to the rectangle: green(40, row - 1, 40, row + 1) looks at three pixels.
    // The comparison is exact, so a blended shade does not count. The coordinates must lie within
    // the 200 x 100 buffer.
    int green(int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += box->backBuffer.pixel(x, y) == kGreen;
        return n;
    }

    // The box is built from the three members before it, so it is declared after them and is
    // destroyed first.
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;
    int textTries = 0;
    bool textUnderCursor = false;
};

// ---- Which figure goes ----

TEST_F(EraseAtPoint, TheFigureNearestThePointGoesAsTheOneOperationUndoTakesBack)
{
    // The line lies at y = 50 and the circle reaches x = 110. The third cursor is 2 mm off in x
    // and in y, about 2.8 mm from the point, and still hits.
    struct Case {
        const char* name;
        double x, y;
        ZuDrawType gone;
    } const cases[] = {
        {"line, 1 mm beside it", 50, 51, DrSen},
        {"circle, half a millimetre off its outline", 110.5, 20, Dren},
        {"point, 2 mm off in both directions", 152, 82, DrTen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->DataAllclear();
        box->FButonType = dtSenDel;
        draw({Line(10, 50, 190, 50), Circle(100, 20, 10), Point(150, 80)});
        ASSERT_TRUE(Zukei_Sakuzyo(*box, false, c.x, c.y));
        ASSERT_EQ(figures(), 2);
        for (const Rdata& f : store().Fdata)
            EXPECT_NE(f.ztyp, c.gone);
        // Drawing left three records here. A single one after the erase means that the deletion
        // opened an operation of its own, so the undo below brings one figure back instead of
        // removing the three.
        ASSERT_EQ(store().FDdata.Count(), 1);
        EXPECT_EQ(store().FDdata[0].ztyp, c.gone);
        EXPECT_EQ(store().FDdata[0].UndoTyp, BDcopy);
        UndoJournal(store(), FlgNone);
        EXPECT_EQ(figures(), 3);
    }
}

TEST_F(EraseAtPoint, NothingNearTheCursorLeavesThePreviousOperationUndoable)
{
    // A miss must not open an operation. If it did, the three records of the drawing would be gone
    // and the next undo would have nothing to take back.
    draw({Line(10, 50, 190, 50), Circle(100, 20, 10), Point(150, 80)});
    EXPECT_FALSE(Zukei_Sakuzyo(*box, false, 5, 95));
    EXPECT_FALSE(Zukei_Sakuzyo(*box, false, 50, 53.3)) << "3.3 mm off: outside the aperture";
    EXPECT_EQ(figures(), 3);
    EXPECT_EQ(store().FDdata.Count(), 3);
    EXPECT_EQ(UndoJournal(store(), FlgNone).removed, 3);

    // The text search is allowed here, yet it is not asked: with no figures the function returns
    // false before it gets that far.
    box->DataAllclear();
    EXPECT_FALSE(Zukei_Sakuzyo(*box, true, 5, 95)) << "an empty drawing";
    EXPECT_EQ(textTries, 0);
}

TEST_F(EraseAtPoint, ATextUnderTheCursorGoesFirstUnlessTextsAreLeftOut)
{
    // The last cursor position is always on the line, so only the third argument and the fake's
    // answer decide. True with a text found stops there; false skips the search although the fake
    // would still say yes; true with no text goes on to the line.
    draw({Line(10, 50, 190, 50)});
    textUnderCursor = true;
    EXPECT_TRUE(Zukei_Sakuzyo(*box, true, 50, 50));
    EXPECT_EQ(textTries, 1);
    EXPECT_EQ(figures(), 1) << "the text went, the line stays";

    EXPECT_TRUE(Zukei_Sakuzyo(*box, false, 50, 50));
    EXPECT_EQ(textTries, 1) << "Shift: no text is tried";
    EXPECT_EQ(figures(), 0);

    draw({Line(10, 50, 190, 50)});
    textUnderCursor = false;
    EXPECT_TRUE(Zukei_Sakuzyo(*box, true, 50, 50)) << "no text there: the line goes";
    EXPECT_EQ(figures(), 0);
}

TEST_F(EraseAtPoint, TheFilterProtectsFiguresEvenAloneUnderTheCursor)
{
    // Each figure passes through (50, 50); the circle with centre (50, 40) and radius 10 touches
    // it at its top. A refusal can therefore come from the filter alone.
    struct Case {
        const char* name;
        Rdata figure;
        int member;
    } const cases[] = {
        {"line of pen 1", Line(10, 50, 190, 50), SakLcol(1)},
        {"line of type 1", Line(10, 50, 190, 50), SakLStyle(1)},
        {"circle of pen 2", Circle(50, 40, 10), SakLcol(2)},
        {"point of pen 3, by the same colour test", Point(50, 50), SakLcol(3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->DataAllclear();
        draw({c.figure});
        box->SunPo.SyoukyoTyp.reset(c.member);
        EXPECT_FALSE(Zukei_Sakuzyo(*box, false, 50, 50));
        EXPECT_EQ(figures(), 1);
        // Putting the member back lets the same click succeed, and leaves the filter complete for
        // the next case.
        box->SunPo.SyoukyoTyp.set(c.member);
        EXPECT_TRUE(Zukei_Sakuzyo(*box, false, 50, 50));
    }
}

TEST_F(EraseAtPoint, OnlyDisplayedFiguresOfEditableLayersAreTakenAndTheirMarksEnd)
{
    Rdata text = Text(store(), QStringLiteral("字"));
    text.mx1 = 40;
    text.my1 = 10;
    // The last argument is the layer: layer 1 of group 0, which is made display-only below.
    Rdata readOnly = Line(10, 60, 190, 60, 0, 1);
    draw({Line(10, 50, 190, 50), Circle(100, 20, 10), Point(150, 80), text, readOnly,
          Line(500, 50, 600, 50) /* beyond the view */});
    store().FRead_Check[0][1] = LayerDisplayOnly;
    for (Rdata& f : store().Fdata)
        f.flg = FlgMarked;
    EXPECT_FALSE(Zukei_Sakuzyo(*box, false, 5, 95));
    // In the order drawn: line, circle, point, text, the line on the display-only layer, the line
    // outside the view. Even a click that hits nothing ends the marks of the first three; the
    // others keep theirs.
    const uint8_t want[] = {FlgNone, FlgNone, FlgNone, FlgMarked, FlgMarked, FlgMarked};
    for (int i = 0; i < figures(); ++i)
        EXPECT_EQ(store().Fdata[i].flg, want[i]) << "figure " << i;

    // Both clicks lie exactly on a line, so distance cannot be the reason for the refusal.
    EXPECT_FALSE(Zukei_Sakuzyo(*box, false, 100, 60)) << "display-only layer";
    EXPECT_FALSE(Zukei_Sakuzyo(*box, false, 550, 50)) << "not displayed";
}

TEST_F(EraseAtPoint, AFigureAtExtremeZoomIsTakenByItsDistanceFromTheCursor)
{
    // The aperture square is so small that its edges meet the line at
    // angles too flat to count as crossings.
    canvastest::SetView(*box, 1, 1e5, 0, -5e-4);
    // At 100000 pixels per millimetre this line is 10 pixels long, and the cursor is 1 pixel
    // beside its middle.
    draw({Line(0, 0, 1e-4, 0)});
    EXPECT_TRUE(Zukei_Sakuzyo(*box, false, 5e-5, 1e-5));
    EXPECT_EQ(figures(), 0);
}

// ---- How it leaves the screen ----

TEST_F(EraseAtPoint, LinesAndCirclesArePaintedOverAtOncePointsAtTheNextRepaint)
{
    draw({Line(10, 50, 190, 50), Circle(100, 20, 10), Point(150, 80)});
    const int row = box->WorldToPixelY(50);

    ASSERT_TRUE(Zukei_Sakuzyo(*box, false, 20, 50));
    EXPECT_EQ(green(40, row - 1, 40, row + 1), 3) << "three pixels wide";
    // The two rows on either side of the three stay unpainted, which fixes the width from above as
    // well.
    EXPECT_EQ(green(40, row - 3, 40, row - 2) + green(40, row + 2, 40, row + 3), 0);

    canvastest::ClearToBlack(*box);
    ASSERT_TRUE(Zukei_Sakuzyo(*box, false, 110, 20));
    const int cy = box->WorldToPixelY(20);
    // The outline crosses this row at x = 110, the middle of the eleven columns looked at. One
    // pixel fewer than the full width is accepted.
    EXPECT_GE(green(105, cy, 115, cy), 5) << "six pixels wide at the right of the circle";

    canvastest::ClearToBlack(*box);
    // Emptied so that the region below comes from erasing the point alone. A point paints nothing
    // itself; it asks for a repaint of a small area around it.
    host.invalidated = QRegion();
    box->RingSakuYameSwitch = false;
    ASSERT_TRUE(Zukei_Sakuzyo(*box, false, 150, 80));
    EXPECT_EQ(green(0, 0, 199, 99), 0);
    const QPoint p(box->WorldToPixelX(150), box->WorldToPixelY(80));
    EXPECT_TRUE(host.invalidated.contains(p));
    EXPECT_TRUE(host.invalidated.contains(p + QPoint(-1, -1)));
    EXPECT_FALSE(host.invalidated.contains(p + QPoint(4, 4)));
    EXPECT_TRUE(box->RingSakuYameSwitch) << "the repaint takes the ring off first";

    // Just drawn, so displayed, though too small to be seen.
    store().data_add(Circle(20, 80, 0.3));
    // The circle is 0.6 pixels across. It leaves the drawing like the others but paints nothing.
    ASSERT_TRUE(Zukei_Sakuzyo(*box, false, 20.3, 80)) << "a circle too small to see";
    EXPECT_EQ(green(0, 0, 199, 99), 0);
    EXPECT_EQ(figures(), 0);
}

TEST_F(EraseAtPoint, OnDirect2DTheFigureGoesTooAndAPointLeavesTheRingToTheRepaint)
{
    box->FDi2D_han = true;
    draw({Line(10, 50, 190, 50), Point(150, 80)});
    // Set beforehand so that the change to false can be seen; without Direct2D the switch goes the
    // other way, from false to true.
    box->RingSakuYameSwitch = true;
    ASSERT_TRUE(Zukei_Sakuzyo(*box, false, 150, 80));
    EXPECT_FALSE(box->RingSakuYameSwitch) << "the ring was taken off before";
    ASSERT_TRUE(Zukei_Sakuzyo(*box, false, 20, 50));
    // Only some green is asked for here, since the exact width is checked without Direct2D.
    EXPECT_GT(green(40, 45, 40, 55), 0);
    EXPECT_EQ(figures(), 0);
    ASSERT_EQ(store().FDdata.Count(), 1);
    EXPECT_EQ(store().FDdata[0].ztyp, DrSen);
}

TEST_F(EraseAtPoint, TheFigureMovedIntoTheFreedSlotStaysDisplayed)
{
    draw({Line(10, 50, 190, 50), Circle(100, 20, 10), Point(150, 80)});
    // Any value but zero would do: it lets the zeros at the end show that erasing resets both
    // counters.
    box->dai_kaisu = box->sai_kaisu = 3;
    ASSERT_TRUE(Zukei_Sakuzyo(*box, false, 20, 50));
    ASSERT_EQ(store().Fdata[0].ztyp, DrTen);
    // The line's slot 0 now holds the point, formerly at index 2. The list of displayed figures
    // must name it by its new index, or the next click would miss it.
    EXPECT_EQ(store().FSakugaData.size(), 2u);
    EXPECT_TRUE(Zukei_Sakuzyo(*box, false, 150, 80)) << "the moved point is still found";
    EXPECT_EQ(box->dai_kaisu, 0);
    EXPECT_EQ(box->sai_kaisu, 0);
}

// ---- Erasing a line by its index ----

TEST_F(EraseAtPoint, ALineByIndexGoesAsOneOperationAnIndexOutsideTheListDoesNothing)
{
    draw({Line(10, 20, 190, 20), Line(10, 50, 190, 50), Point(150, 80)});
    // With three figures the valid indices are 0 to 2, so 3 is the first one past the end.
    for (const int32_t bad : {-1, 3, 4, 1000}) {
        Sen_Kesi2(*box, bad);
        EXPECT_EQ(figures(), 3) << bad;
        EXPECT_EQ(store().FDdata.Count(), 3) << bad;
    }
    EXPECT_EQ(green(0, 0, 199, 99), 0);

    Sen_Kesi2(*box, 1);
    const int row = box->WorldToPixelY(50);
    // Seven rows are looked at and six are green, twice the width that a click leaves.
    EXPECT_EQ(green(40, row - 3, 40, row + 3), 6) << "painted over six pixels wide";
    ASSERT_EQ(figures(), 2);
    EXPECT_EQ(store().Fdata[1].ztyp, DrTen) << "the last figure took the freed slot";
    EXPECT_EQ(store().FSakugaData.size(), 2u);
    ASSERT_EQ(store().FDdata.Count(), 1);
    // Both lines have the same type, so y = 50 tells that the right one was recorded.
    EXPECT_EQ(store().FDdata[0].y1, 50);
    UndoJournal(store(), FlgNone);
    EXPECT_EQ(figures(), 3);

    box->DataAllclear();
    Sen_Kesi2(*box, 0);
    EXPECT_EQ(figures(), 0);
}

} // namespace

} // namespace erase_at_point_test

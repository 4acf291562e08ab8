// Ending a pick's highlight (one figure back in its own look, its mark
// ended) and narrowing the selection to one kind group. The view is one
// pixel per millimetre from (0, 0) to (200, 100) over a black buffer.

#include "canvas/selection/selection.h"
#include "canvas/tcadbox.h"
#include "model/store_fixtures.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <vector>

namespace selection_ending_test {

namespace {

using canvastest::kBlack;
using storetest::Circle;
using storetest::Line;
using storetest::Point;

// TColor keeps red in its lowest byte, so 0x0000FF is red here, while a QRgb keeps blue there.
// Compare pixels only through Rgb().
constexpr TColor kPen1 = 0x0000FF;    // red
constexpr TColor kPen3 = 0xFF0000; // blue
// The colours from kPen1 to kCanvas all differ from each other and from the black buffer, so one
// matching pixel tells which look was drawn.
constexpr TColor kSelected = 0x00FFFF;
constexpr TColor kDisplayOnly = 0xFF00FF;
constexpr TColor kCanvas = 0x808080;

// Pixels are compared as whole QRgb values, alpha included. Without the opaque alpha bits no
// comparison with the back buffer would match.
QRgb Rgb(TColor c) { return platform::TColorToRgb(c) | 0xFF000000u; }

// The registry, services and host are declared before the box because it is constructed from them;
// members are built in this order and destroyed in reverse.
struct SelectionEnding : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    TcadBox box{registry, services, &host, 96.0};
    // Borrowed from box.MyDraw1, which owns the drawing. It has to be fetched again after anything
    // that may replace that object.
    Tdrawinp* store = nullptr;

    void SetUp() override
    {
        EnsureGuiApp();
        canvas::InstallSelectionServices(services);
        canvas::InstallEndingHighlight(services);
        box.Resize(200, 100);
        canvastest::SetView(box, 1, 1, 0, 0);
        canvastest::ClearToBlack(box);
        store = box.MyDraw1.get();
        box.Color = kCanvas;
        box.Pen_color[1] = kPen1;
        // Pens 1 and 2 share a colour, so these tests can tell pen 3 from them but not pen 1 from
        // pen 2.
        box.Pen_color[2] = kPen1;
        box.Pen_color[3] = kPen3;
        box.FSentakucol = kSelected;
        box.FSentakucol3 = kDisplayOnly;
        box.FButonType = dtSenDel;
        // Starts true so that a test can see whether a call clears it: Zukei_Redraw does when it
        // ends a mark, Hani_Hantenkobetu does not.
        box.FHaniAka_Cyu = true;
    }

    // Appends a figure and returns its index, which is the last one. The flg argument replaces
    // whatever r carried, so a mark has to be passed here and not set on the figure beforehand.
    int add(Rdata r, uint8_t flg = FlgMarked)
    {
        r.flg = flg;
        store->BeginOperation();
        store->data_add(r);
        return store->Fdata.Count() - 1;
    }

    int count(QRgb colour) const
    {
        int n = 0;
        for (int y = 0; y < box.backBuffer.height(); ++y)
            for (int x = 0; x < box.backBuffer.width(); ++x)
                n += box.backBuffer.pixel(x, y) == colour;
        return n;
    }

    // Compares the black pixels with the full area, 200 * 100 = 20000 in this view, so a single
    // pixel of any other colour counts as painted. It relies on the buffer being black beforehand.
    bool painted() const { return count(kBlack) != box.Width * box.Height; }
};

// ---- Ending a highlight ----

TEST_F(SelectionEnding, NothingHappensOutsideTheListInOtherModesOrOnHiddenLayers)
{
    // The two figures take indices 0 and 1, which makes index 2 in the table the first one past
    // the end.
    const int line = add(Line(10, 50, 190, 50));
    const int hidden = add(Line(10, 20, 190, 20, 0, 3));
    store->FRead_Check[0][3] = LayerHidden;
    struct Case {
        const char* name;
        Sbuttontype mode;
        int index;
    } const cases[] = {
        {"an empty slot", dtSenDel, -1},
        {"one past the last figure", dtSenDel, 2},
        {"no command", dtNo, line},
        {"a mode that highlights nothing", dtHani, line},
        {"a hidden layer", dtSenDel, hidden},
    };
    // No case may change anything, so nothing is restored between them; a failure in one case can
    // therefore show up again in the later ones.
    for (const Case& c : cases) {
        box.FButonType = c.mode;
        Zukei_Redraw(box, c.index);
        EXPECT_FALSE(painted()) << c.name;
        EXPECT_EQ(store->Fdata[line].flg, FlgMarked) << c.name;
        EXPECT_EQ(store->Fdata[hidden].flg, FlgMarked) << c.name;
        EXPECT_TRUE(box.FHaniAka_Cyu) << c.name;
    }
    // Index 0 was valid a moment ago. With the list emptied it is out of range and must be refused
    // like the others.
    box.MyDraw1->Fdata.clear();
    Zukei_Redraw(box, 0);
    EXPECT_FALSE(painted()) << "an empty drawing";
}

TEST_F(SelectionEnding, APickedLineReturnsToItsOwnOrTheDisplayOnlyColourAndLosesItsMarks)
{
    Rdata l = Line(10, 50, 190, 50);
    l.Pflg = 2; // only its second end was marked
    const int editable = add(l);
    const int readOnly = add(Line(10, 20, 190, 20, 0, 1));
    // Starts at x = 300 while the view ends at 200, so no part of it can reach the buffer.
    const int outside = add(Line(300, 50, 400, 50));
    store->FRead_Check[0][1] = LayerDisplayOnly;

    Zukei_Redraw(box, editable);
    EXPECT_EQ(box.backBuffer.pixel(100, box.WorldToPixelY(50)), Rgb(kPen1));
    EXPECT_EQ(store->Fdata[editable].flg, FlgWasMarked);
    EXPECT_EQ(store->Fdata[editable].Pflg, 0);
    EXPECT_FALSE(box.FHaniAka_Cyu);

    Zukei_Redraw(box, readOnly);
    EXPECT_EQ(box.backBuffer.pixel(100, box.WorldToPixelY(20)), Rgb(kDisplayOnly));
    EXPECT_EQ(store->Fdata[readOnly].flg, FlgWasMarked);

    const QImage before = box.backBuffer.copy();
    // The earlier calls have already cleared the flag. It is raised again to show that a figure
    // out of view still clears it, although nothing is drawn.
    box.FHaniAka_Cyu = true;
    Zukei_Redraw(box, outside);
    EXPECT_EQ(box.backBuffer, before) << "out of view: unmarked, not drawn";
    EXPECT_EQ(store->Fdata[outside].flg, FlgWasMarked);
    EXPECT_FALSE(box.FHaniAka_Cyu);

    // This figure is already FlgWasMarked, so the call also covers a pick whose mark has ended
    // before.
    Zukei_Redraw(box, editable);
    EXPECT_EQ(box.backBuffer, before) << "twice gives the same picture";
}

TEST_F(SelectionEnding, APointTakesTheColourOfItsCodeOnEveryLayer)
{
    canvastest::SetView(box, 1, 10, 0, 0); // points drawn as rings four pixels wide
    struct Case {
        uint8_t code;
        TColor colour;
    } const cases[] = {
        {3, kPen3}, {100, kSelected}, {200, kCanvas}, {20, kDisplayOnly}, {220, kDisplayOnly},
    };
    // Both layers expect the same colours: on the display-only layer a point of code 3 still shows
    // in pen 3's colour, unlike a line, which turns to kDisplayOnly there.
    for (const uint8_t lay : {0, 1}) {
        store->FRead_Check[0][1] = LayerDisplayOnly;
        for (const Case& c : cases) {
            // Each point lies at the same place, so without clearing, the ring of the case before
            // could satisfy the count.
            canvastest::ClearToBlack(box);
            Rdata p = Point(10, 5, 0, lay);
            p.col = c.code;
            Zukei_Redraw(box, add(p));
            EXPECT_GT(count(Rgb(c.colour)), 0) << int(c.code) << " on layer " << int(lay);
            EXPECT_EQ(store->Fdata.back().flg, FlgWasMarked);
        }
    }

    // At zoom 0.6 and below only when points are shown at every zoom.
    canvastest::SetView(box, 1, 0.5, 0, 0);
    // The zoom is 0.5 here, under the 0.6 limit, so FDothyouzi alone decides whether the point
    // appears.
    for (const bool always : {false, true}) {
        canvastest::ClearToBlack(box);
        box.FDothyouzi = always;
        Zukei_Redraw(box, add(Point(100, 100)));
        EXPECT_EQ(painted(), always);
    }
}

TEST_F(SelectionEnding, CirclesAndTextsAreDrawnInTheirOwnLook)
{
    const int circle = add(Circle(100, 50, 20));
    Zukei_Redraw(box, circle);
    // A radius of 20 gives a circumference of about 126 pixels at this scale. The limit of 50
    // proves an outline was drawn without fixing its exact pixels.
    EXPECT_GT(count(Rgb(kPen1)), 50);
    EXPECT_EQ(count(Rgb(kSelected)), 0);
    EXPECT_EQ(store->Fdata[circle].flg, FlgWasMarked);

    // Removes the circle, which would otherwise make painted() true even if the text drew nothing.
    canvastest::ClearToBlack(box);
    box.FMyMoziRetu[1].Haba = 100;
    box.FMyMoziRetu[1].takasa = 100;
    Rdata t = storetest::Text(*store, QStringLiteral("字"));
    t.mx1 = 20;
    t.my1 = 20;
    t.mx2 = 30;
    t.my2 = 20;
    const int text = add(t);
    Zukei_Redraw(box, text);
    // The pixels of a glyph depend on the font in use, so the test asks only that something was
    // drawn and that none of it has the selected colour.
    EXPECT_TRUE(painted());
    EXPECT_EQ(count(Rgb(kSelected)), 0) << "not in the selected look";
    EXPECT_EQ(store->Fdata[text].flg, FlgWasMarked);
}

TEST_F(SelectionEnding, TheCancelEndsEveryPickSlotBeforeItLeavesTheMode)
{
    std::vector<int> picked;
    // The lines lie at y = 10, 25, 40, 55 and 70, one for each pick slot filled below.
    for (int i = 0; i < 5; ++i)
        picked.push_back(add(Line(10, 10 + 15 * i, 190, 10 + 15 * i)));
    const int untouched = add(Line(10, 95, 190, 95));
    box.FButonType = dtMentori;
    // A pick slot holds an index together with the serial of the figure at that index, so both are
    // filled from the same entry.
    const auto serial = [&](int i) { return store->Fdata.serial(static_cast<size_t>(i)); };
    box.DelsenNo = picked[0];
    box.DelsenSerial = serial(picked[0]);
    box.DelsenNo2 = picked[1];
    box.DelsenSerial2 = serial(picked[1]);
    box.DelsenNo3 = picked[2];
    box.DelsenSerial3 = serial(picked[2]);
    box.DelsenNo4 = picked[3];
    box.DelsenSerial4 = serial(picked[3]);
    box.DelMoziNo = picked[4];
    box.DelMoziSerial = serial(picked[4]);
    box.All_Esc(false);
    for (const int i : picked)
        EXPECT_EQ(store->Fdata[i].flg, FlgWasMarked) << i;
    // Marked but held by no slot: the cancel goes by the slots and does not sweep up every marked
    // figure.
    EXPECT_EQ(store->Fdata[untouched].flg, FlgMarked);
    // Zukei_Redraw does nothing in dtNo, so the picks have to be ended while the old mode is still
    // set. Changing the mode first would leave them FlgMarked.
    EXPECT_EQ(box.FButonType, dtNo);
}

TEST_F(SelectionEnding, OnDirect2DThePickedFigureIsDrawnTheSameWay)
{
    box.FDi2D_han = true;
    box.FDi2Dsai_han = false; // exact colours
    Rdata l = Line(10, 50, 190, 50);
    l.Pflg = 1;
    const int line = add(l);
    const int readOnly = add(Line(10, 20, 190, 20, 0, 1));
    store->FRead_Check[0][1] = LayerDisplayOnly;
    Zukei_Redraw(box, line);
    Zukei_Redraw(box, readOnly);
    // Read after both redraws, so this also shows that the second Direct2D pass keeps what the
    // first one drew.
    EXPECT_EQ(box.backBuffer.pixel(100, box.WorldToPixelY(50)), Rgb(kPen1));
    EXPECT_EQ(box.backBuffer.pixel(100, box.WorldToPixelY(20)), Rgb(kDisplayOnly));
    EXPECT_EQ(store->Fdata[line].flg, FlgWasMarked);
    EXPECT_EQ(store->Fdata[line].Pflg, 0);
    EXPECT_FALSE(box.FHaniAka_Cyu);
}

// ---- Narrowing the selection ----

TEST_F(SelectionEnding, NarrowingKeepsTheMarksOfOneKindGroup)
{
    // Each row names the kinds that keep their marks: 0 lines and arcs, 1 points, 2 texts, 3 all
    // four. Any other value tried, 4 or 255, keeps none of them.
    struct Case {
        uint8_t syu;
        bool line, arc, text, point;
    } const cases[] = {
        {0, true, true, false, false},  {1, false, false, false, true},
        {2, false, false, true, false}, {3, true, true, true, true},
        {4, false, false, false, false}, {255, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.syu));
        box.DataAllclear();
        // Fetched again so that add() does not depend on the old drawing object surviving the
        // clear.
        store = box.MyDraw1.get();
        box.FHaniAka_Cyu = true;
        std::vector<Rdata> figs = {Line(10, 50, 190, 50), Circle(100, 50, 20),
                                   storetest::Text(*store, QStringLiteral("a")), Point(30, 30)};
        // A kind that belongs to no group. It keeps its mark for every value of syu, even 4 and
        // 255, hence the fixed true at the end of keeps.
        Rdata triangle{};
        triangle.ztyp = Drsankaku;
        figs.push_back(triangle);
        for (Rdata& f : figs) {
            f.Pflg = 2;
            add(f);
        }
        Hani_Hantenkobetu(box, c.syu);
        const bool keeps[] = {c.line, c.arc, c.text, c.point, true};
        for (size_t i = 0; i < figs.size(); ++i) {
            const Rdata& f = store->Fdata[i];
            EXPECT_EQ(f.flg, keeps[i] ? FlgMarked : FlgWasMarked) << "figure " << i;
            // Only a line has its end marks reset. With syu 1 the line and the circle both lose
            // their mark, but Pflg goes from 2 to 0 on the line and stays 2 on the circle.
            const bool lineLostIt = f.ztyp == DrSen && !keeps[i];
            EXPECT_EQ(f.Pflg, lineLostIt ? 0 : 2) << "figure " << i;
        }
        EXPECT_TRUE(box.FHaniAka_Cyu);
    }
}

TEST_F(SelectionEnding, NarrowingDrawsOnlyWhatLostItsMark)
{
    const int line = add(Line(10, 50, 190, 50));
    add(Line(10, 20, 190, 20, 0, 1));   // display-only layer
    add(Line(10, 80, 190, 80, 0, 2));   // hidden layer
    add(Line(10, 65, 190, 65), FlgNone); // not marked
    add(Line(10, 70, 190, 70), FlgWasMarked);
    Rdata invisible = Point(150, 30);
    invisible.col = 200;
    const int point = add(invisible);
    store->FRead_Check[0][1] = LayerDisplayOnly;
    store->FRead_Check[0][2] = LayerHidden;

    Hani_Hantenkobetu(box, 3);
    EXPECT_FALSE(painted()) << "everything keeps its mark";

    // Group 2 keeps texts and there are none, so the editable line and the point lose their marks.
    // The lines on the display-only and hidden layers are passed over and stay marked.
    Hani_Hantenkobetu(box, 2);
    EXPECT_EQ(box.backBuffer.pixel(100, box.WorldToPixelY(50)), Rgb(kPen1));
    // In order: display-only, hidden, never marked and already ended. None of them loses a mark in
    // this call, so none may be drawn.
    for (const int y : {20, 80, 65, 70})
        EXPECT_EQ(box.backBuffer.pixel(100, box.WorldToPixelY(y)), kBlack) << y;
    EXPECT_EQ(store->Fdata[line].flg, FlgWasMarked);
    EXPECT_EQ(store->Fdata[1].flg, FlgMarked);
    EXPECT_EQ(store->Fdata[2].flg, FlgMarked);
    EXPECT_EQ(store->Fdata[3].flg, FlgNone);
    EXPECT_EQ(store->Fdata[point].flg, FlgWasMarked);
    EXPECT_GT(count(Rgb(kCanvas)), 0) << "a point of code 200 in the canvas colour";

    // The same on Direct2D.
    canvastest::ClearToBlack(box);
    box.FDi2D_han = true;
    box.FDi2Dsai_han = false;
    // The narrowing above ended this mark, and a figure without one is skipped, so it is set again
    // before the Direct2D run.
    store->Fdata[line].flg = FlgMarked;
    Hani_Hantenkobetu(box, 1);
    EXPECT_EQ(box.backBuffer.pixel(100, box.WorldToPixelY(50)), Rgb(kPen1));
    EXPECT_EQ(store->Fdata[line].flg, FlgWasMarked);
}

} // namespace

} // namespace selection_ending_test

// The reading picks of the line-editing commands: which line (or text base
// line) and which circle a click means, on which layers, through the erase
// filter, and at what reach. The view is one pixel per millimetre from
// (0, 0) to (200, 100) unless a test zooms.

#include "canvas/slots/pick_slots.h"
#include "commands/line_edit/line_pick.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "model/layer_tables.h"
#include "model/store_fixtures.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace line_edit_line_pick_test {

namespace {

using storetest::Circle;
using storetest::Line;

// Runs the line and circle picks on a canvas box with a fake host. Figures go in through draw(),
// which opens an operation, adds them and culls them against the view; the picks then answer for
// what that cull left drawn, not for the whole store. A change of the view or of a layer's state
// therefore needs another cull() before the next pick.
class LinePick : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(registry, services);
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->Resize(200, 100);
        canvastest::SetView(*box, 1, 1, 0, 0);
        // Every bit of the erase filter starts on, so it passes everything until a test resets
        // single bits.
        box->SunPo.SyoukyoTyp.set();
    }

    Tdrawinp& store() { return *box->MyDraw1; }

    void draw(std::initializer_list<Rdata> figs)
    {
        store().BeginOperation();
        for (const Rdata& r : figs)
            store().data_add(r);
        cull();
    }
    void cull()
    {
        store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y,
                               box->Fbairitu, false);
    }

    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    // Declared last so that it is destroyed first, before the registry, services and host it was
    // built with.
    std::unique_ptr<TcadBox> box;
};

void ExpectSegment(const TpointDblDbl& s, double x1, double y1, double x2, double y2)
{
    EXPECT_EQ(s.x1, x1);
    EXPECT_EQ(s.y1, y1);
    EXPECT_EQ(s.x2, x2);
    EXPECT_EQ(s.y2, y2);
}

TEST_F(LinePick, TheNearestLineIsTakenAndOnATieTheShorterOne)
{
    draw({Line(10, 50, 190, 50), Line(10, 52, 190, 52), Line(90, 48, 110, 48)});
    TpointDblDbl s{};
    ASSERT_TRUE(Sen_HitZahyo(*box, s, false, 100, 51.5));
    ExpectSegment(s, 10, 52, 190, 52);
    // y 49 is 1 from both y 50 and y 48, so the lengths, 180 and 20, have to decide.
    ASSERT_TRUE(Sen_HitZahyo(*box, s, false, 100, 49));
    ExpectSegment(s, 90, 48, 110, 48); // as near as the long line: the shorter wins
}

TEST_F(LinePick, ALineBeyondTheReachOrOutOfTheViewIsNotTaken)
{
    draw({Line(10, 50, 190, 50), Line(10, 500, 190, 500)});
    TpointDblDbl s{1, 2, 3, 4};
    // 4.5 units away misses and 3.5, tried below, hits, so at one pixel per unit the reach lies
    // between them. A miss leaves the caller's segment as it was.
    EXPECT_FALSE(Sen_HitZahyo(*box, s, false, 100, 54.5));
    EXPECT_FALSE(Sen_HitZahyo(*box, s, false, 100, 500)); // not drawn in the view
    ExpectSegment(s, 1, 2, 3, 4);
    EXPECT_TRUE(Sen_HitZahyo(*box, s, false, 100, 53.5));

    // At twice the zoom the reach is 2 drawing units.
    canvastest::SetView(*box, 1, 2, 0, 25);
    // Until this runs, the draw list still belongs to the old view.
    cull();
    EXPECT_FALSE(Sen_HitZahyo(*box, s, false, 50, 52.5));
    EXPECT_TRUE(Sen_HitZahyo(*box, s, false, 50, 51.5));
}

TEST_F(LinePick, LayersDecideWhatEachPickSees)
{
    struct Case {
        uint8_t state;
        bool line;
        bool circle;
    };
    for (const Case& c : {Case{LayerEditable, true, true}, Case{LayerDisplayOnly, true, false},
                          Case{LayerHidden, false, false}}) {
        SCOPED_TRACE(int(c.state));
        box->DataAllclear();
        draw({Line(10, 50, 190, 50, 3, 4), Circle(100, 50, 30, 3, 4)});
        // Set after draw(), which culled under the layer's earlier state; hence the second cull.
        store().FRead_Check[3][4] = c.state;
        cull();
        TpointDblDbl s{};
        Rdata en;
        // This click is 1 off the line and about 30 off the ring. The next is 1 outside the ring,
        // whose top is at y 80, and 31 off the line, so neither pick can be confused by the other
        // figure.
        EXPECT_EQ(Sen_HitZahyo(*box, s, false, 40, 51), c.line);
        EXPECT_EQ(En_HitData(*box, en, 100, 81), c.circle);
        if (c.circle) {
            EXPECT_EQ(en.r, 30);
        }
    }
}

TEST_F(LinePick, TheFilterPassesOverLinesItSwitchesOffButNeverTexts)
{
    Rdata text = storetest::Text(store(), QStringLiteral("abc"));
    text.mx1 = 20;
    text.my1 = 30;
    text.mx2 = 60;
    text.my2 = 30;
    Rdata line = Line(10, 50, 190, 50);
    line.col = 4;
    draw({line, text});
    // These bits matter only to a pick called with true: the click at (100, 51) hits with false
    // and misses with true.
    box->SunPo.SyoukyoTyp.reset(SakLcol(4));
    box->SunPo.SyoukyoTyp.reset(SakLcol(1));
    TpointDblDbl s{};
    EXPECT_TRUE(Sen_HitZahyo(*box, s, false, 100, 51));
    EXPECT_FALSE(Sen_HitZahyo(*box, s, true, 100, 51));
    ASSERT_TRUE(Sen_HitZahyo(*box, s, true, 40, 31));
    ExpectSegment(s, 20, 30, 60, 30);
}

TEST_F(LinePick, AnEmptyDrawingFindsNothingAndWritesNothing)
{
    TpointDblDbl s{1, 2, 3, 4};
    Rdata en = Circle(7, 8, 9);
    EXPECT_FALSE(Sen_HitZahyo(*box, s, false, 100, 50));
    EXPECT_FALSE(En_HitData(*box, en, 100, 50));
    ExpectSegment(s, 1, 2, 3, 4);
    EXPECT_EQ(en.r, 9);
}

TEST_F(LinePick, TheCanvasServicesPickWithoutTheFilter)
{
    Rdata line = Line(10, 50, 190, 50);
    line.col = 4;
    draw({line, Circle(100, 20, 10)});
    box->SunPo.SyoukyoTyp.reset(SakLcol(4));
    TpointDblDbl s{};
    EXPECT_TRUE(services.pick().Sen_HitZahyo(*box, s, 100, 51));
    Rdata en;
    // 30.5 is half a unit outside the ring: centre y 20 plus radius 10. The result argument comes
    // last here, unlike in the free function.
    ASSERT_TRUE(services.pick().En_HitData(*box, 100, 30.5, en));
    EXPECT_EQ(en.ey1, 20);
}

} // namespace

} // namespace line_edit_line_pick_test

// The range erase panel's polygon mode on a canvas: vertices clicked on the
// canvas enable Bk, Bk takes the last one back, the closing right click
// enables 実行, which deletes what the polygon held.

#include "ui/panel_canvas_fixture.h"

#include "canvas/tcadbox.h"
#include "model/store_fixtures.h"
#include "ui/panels/range_erase_panel.h"

#include <memory>

namespace panels_range_polygon_test {

namespace {

using ui::TFrame11;

class RangePolygonPanel : public uitest::PanelCanvasTest {
protected:
    // The pointer moves to the pixel, presses and lets go there.
    void clickAt(int x, int y, bool right = false)
    {
        const MouseButton b = right ? MouseButton::Right : MouseButton::Left;
        canvas.bus->flush();
        box().MouseMove(ShiftState(), x, y);
        box().MouseDown(b, ShiftState(right ? ssRight : ssLeft), x, y);
        box().MouseUp(b, ShiftState(), x, y);
        canvas.bus->flush();
    }
};

TEST_F(RangePolygonPanel, APolygonWithAStepBackThenExecuteDeletesWhatItHeld)
{
    box().MyDraw1->BeginOperation();
    box().MyDraw1->data_add(storetest::Line(40, 40, 50, 40)); // inside the triangle
    box().MyDraw1->data_add(storetest::Line(110, 50, 120, 50)); // held only with the dropped vertex

    ui::PanelContext c;
    c.canvas = &box();
    c.kioku = &kioku;
    auto panel = std::make_unique<TFrame11>(c, false);
    panel->FirstLayout(store);
    panel->Modes().Press(TFrame11::Takakukei);
    ASSERT_EQ(box().FButonType, dtHanipg);
    ASSERT_FALSE(panel->SpeedButton8->isEnabled());

    // World y runs up: pixel row 100 - y.
    clickAt(20, 80);
    EXPECT_FALSE(panel->SpeedButton8->isEnabled()) << "one vertex: nothing to take back";
    clickAt(100, 80);
    ASSERT_TRUE(panel->SpeedButton8->isEnabled());
    clickAt(190, 10); // a vertex that would take the second line in
    panel->SpeedButton8->click();
    clickAt(60, 20, true); // closes the triangle (20, 20), (100, 20), (60, 80)

    EXPECT_TRUE(panel->SpeedButton4->isEnabled());
    EXPECT_FALSE(panel->SpeedButton8->isEnabled());
    panel->SpeedButton4->click();
    ASSERT_EQ(figures(), 1);
    EXPECT_EQ(box().MyDraw1->Fdata[0].x1, 110);
    EXPECT_EQ(box().FButonType, dtHanipg);
    EXPECT_FALSE(panel->SpeedButton8->isEnabled());
}

} // namespace

} // namespace panels_range_polygon_test

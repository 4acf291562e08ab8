// The range erase panel's 前範 button and the right button of its range
// mode: the figures of a cleared selection are taken up again for the next
// delete, and single figures are added to or taken from the selection.

#include "ui/panel_canvas_fixture.h"

#include "canvas/tcadbox.h"
#include "commands/undo/undo_delete.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "ui/panels/range_erase_panel.h"

#include <memory>

namespace panels_range_erase_previous_test {

namespace {

using storetest::Line;
using ui::TFrame11;

class RangeErasePrevious : public uitest::PanelCanvasTest {
protected:
    std::unique_ptr<TFrame11> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        auto p = std::make_unique<TFrame11>(c, false);
        p->FirstLayout(store);
        return p;
    }

    void rightClick(int x, int y)
    {
        box().MouseMove(ShiftState(), x, y);
        box().MouseDown(MouseButton::Right, ShiftState(ssRight), x, y);
        box().MouseUp(MouseButton::Right, ShiftState(), x, y);
        canvas.bus->flush();
    }
};

TEST_F(RangeErasePrevious, PreviousTakesUpTheClearedSelectionForTheDelete)
{
    box().MyDraw1->BeginOperation();
    for (int i = 0; i < 3; ++i)
        box().MyDraw1->data_add(Line(10, 10 + i * 10, 90, 10 + i * 10));
    auto panel = open();
    panel->SpeedButton7->click(); // 全選択
    panel->SpeedButton12->click(); // 解除
    ASSERT_FALSE(panel->SpeedButton4->isEnabled());
    for (const Rdata& r : box().MyDraw1->Fdata)
        ASSERT_EQ(r.flg, FlgWasMarked);

    panel->SpeedButton15->click(); // 前範
    for (const Rdata& r : box().MyDraw1->Fdata)
        EXPECT_EQ(r.flg, FlgMarked);
    ASSERT_TRUE(panel->SpeedButton4->isEnabled());
    panel->SpeedButton4->click(); // 実行
    EXPECT_EQ(figures(), 0);
    Undo2(box());
    EXPECT_EQ(figures(), 3);
}

TEST_F(RangeErasePrevious, ARightClickTogglesOneFigureForTheDelete)
{
    box().MyDraw1->BeginOperation();
    box().MyDraw1->data_add(Line(10, 50, 90, 50)); // pixel row 50
    box().MyDraw1->data_add(Line(10, 20, 90, 20)); // pixel row 80
    auto panel = open();
    rightClick(50, 51);
    EXPECT_EQ(box().MyDraw1->Fdata[0].flg, FlgMarked);
    ASSERT_TRUE(panel->SpeedButton4->isEnabled());
    panel->SpeedButton4->click();
    ASSERT_EQ(figures(), 1);
    EXPECT_EQ(box().MyDraw1->Fdata[0].y1, 20);
}

} // namespace

} // namespace panels_range_erase_previous_test

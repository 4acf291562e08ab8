// The range erase panel's 切取り mode end to end: a range drawn on the
// canvas enables 実行, which deletes inside the range, keeps the outer
// parts of the lines that cross it, and is undone in one step.

#include "ui/panel_canvas_fixture.h"

#include "canvas/tcadbox.h"
#include "commands/undo/undo_delete.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "ui/panels/range_erase_panel.h"

#include <memory>

namespace panels_range_cut_test {

namespace {

using storetest::Line;

class RangeCutPanel : public uitest::PanelCanvasTest {
protected:
    std::unique_ptr<ui::TFrame11> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        auto p = std::make_unique<ui::TFrame11>(c, false);
        p->FirstLayout(store);
        return p;
    }
    void clickAt(double x, double y)
    {
        const int px = box().WorldToPixelX(x), py = box().WorldToPixelY(y);
        box().MouseMove(ShiftState(), px, py);
        click(px, py);
    }
};

TEST_F(RangeCutPanel, ARangeThenExecuteCutsAndDeletesAsOneUndoableStep)
{
    box().MyDraw1->BeginOperation();
    box().MyDraw1->data_add(Line(0, 30, 100, 30));
    box().MyDraw1->data_add(Line(30, 40, 50, 40));
    auto panel = open();
    panel->SpeedButton2->click(); // 切取り
    ASSERT_EQ(box().FButonType, dtKiritorisakuzyo);

    clickAt(20, 20);
    clickAt(60, 50);
    ASSERT_TRUE(panel->SpeedButton4->isEnabled());
    panel->SpeedButton4->click();

    ASSERT_EQ(figures(), 2) << "the outer parts of the crossing line";
    for (const Rdata& r : box().MyDraw1->Fdata) {
        EXPECT_EQ(r.y1, 30);
        EXPECT_TRUE((r.x1 == 20 && r.x2 == 0) || (r.x1 == 60 && r.x2 == 100));
    }
    EXPECT_EQ(box().FButonType, dtKiritorisakuzyo) << "the next range can follow";
    Undo2(box());
    ASSERT_EQ(figures(), 2);
    int whole = 0;
    for (const Rdata& r : box().MyDraw1->Fdata)
        whole += (r.x1 == 0 && r.x2 == 100) + (r.x1 == 30 && r.x2 == 50);
    EXPECT_EQ(whole, 2) << "both lines as they were";
}

} // namespace

} // namespace panels_range_cut_test

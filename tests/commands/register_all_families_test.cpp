#include "commands/register_all_families.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

namespace register_all_families_test {

TEST(RegisterAllFamilies, ACanvasOfTheProgramHasItsResidentsAndServices)
{
    EnsureGuiApp();
    CommandRegistry registry;
    CanvasServices services;
    register_all_families(registry, services);
    FakeCanvasHost host;
    TcadBox box(registry, services, &host);
    box.Resize(800, 600);
    EXPECT_TRUE(box.MyRing1) << "cursor ring";
    EXPECT_TRUE(box.MyGridobj) << "grid";
    EXPECT_TRUE(registry.handlers(dtNo).Move) << "the drag menu serves the mode without a command";
    EXPECT_TRUE(registry.handlers(dtGridkizyunTen).Down);

    // A right click near a line's end snaps to it through the canvas's slot.
    Rdata line;
    line.ztyp = DrSen;
    line.typ = 1;
    line.col = 1;
    line.x1 = 10;
    line.y1 = 10;
    line.x2 = 100;
    line.y2 = 10;
    box.MyDraw1->data_add(line);
    box.MyDraw1->sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
    double x = 10.2, y = 10.1;
    ASSERT_TRUE(services.SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0, box.GridLines(), box.FMyMoziRetu, false));
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 10);

    // Moves, presses and releases run through the filled services without harm.
    box.FButonType = dtNo;
    box.MouseMove(0, 100, 100);
    box.MouseDown(MouseButton::Left, ssLeft, 100, 100);
    box.MouseUp(MouseButton::Left, 0, 100, 100);
    box.All_Esc(false);
    EXPECT_EQ(box.FButonType, dtNo);

    // The canvas's redraw is the full redraw: the background first.
    box.backBuffer.fill(0xFF123456u);
    box.Color = 0x000000;
    box.Paint_original(false);
    for (const QPoint p : {QPoint(0, 0), QPoint(box.Width / 2, box.Height / 2),
                           QPoint(box.Width - 1, box.Height - 1)})
        EXPECT_NE(box.backBuffer.pixel(p) & 0xFFFFFFu, 0x123456u) << p.x() << "," << p.y();
}

} // namespace register_all_families_test

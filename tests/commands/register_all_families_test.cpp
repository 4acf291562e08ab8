/*
 * Checks what one call of register_all_families gives a canvas, from two sides. The first test
 * fills a registry and a set of services, builds a TcadBox on them over a fake host, then drives
 * it with a snap, mouse events and redraws and looks at the back buffer's pixels. The second needs
 * no canvas: it walks a filled CanvasServices beside an untouched one and collects the slots that
 * registration left alone. Each test builds its own registry and services, so neither depends on
 * the other.
 */
#include "canvas/slots/snap_slots.h"
#include "commands/register_all_families.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/ring_slots.h"
#include "canvas/slots/gesture_slots.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/slots/pick_slots.h"
#include "canvas/slots/selection_slots.h"
#include "canvas/slots/copy_slots.h"
#include "canvas/slots/draw_slots.h"
#include "canvas/slots/text_slots.h"
#include "canvas/slots/picture_slots.h"
#include "canvas/slots/fill_slots.h"
#include "canvas/slots/dimension_slots.h"
#include "canvas/slots/curve_slots.h"
#include "canvas/slots/line_build_slots.h"
#include "canvas/slots/member_slots.h"
#include "canvas/slots/print_slots.h"
#include "canvas/tcadbox.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace register_all_families_test {

TEST(RegisterAllFamilies, ACanvasOfTheProgramHasItsResidentsAndServices)
{
    EnsureGuiApp();
    CommandRegistry registry;
    CanvasServices services;
    register_all_families(registry, services);
    FakeCanvasHost host;
    // Declared last of the four, so it is destroyed before the host, services and registry it was
    // built on.
    TcadBox box(registry, services, &host);
    box.Resize(800, 600);
    EXPECT_TRUE(box.MyRing1) << "cursor ring";
    EXPECT_TRUE(box.MyGridobj) << "grid";
    EXPECT_TRUE(box.MyTakakukei1) << "regular polygon";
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
    // The point is passed in and overwritten: it starts 0.2 and 0.1 off the line's end at (10, 10)
    // and must come back exactly on it.
    double x = 10.2, y = 10.1;
    ASSERT_TRUE(services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0, box.GridLines(), box.FMyMoziRetu, false));
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 10);

    // Moves, presses and releases run through the filled services without harm.
    box.FButonType = dtNo;
    // Press and release fall on the same pixel, so this is a click and no drag; the mode must
    // still be dtNo after it.
    box.MouseMove(0, 100, 100);
    box.MouseDown(MouseButton::Left, ssLeft, 100, 100);
    box.MouseUp(MouseButton::Left, 0, 100, 100);
    box.All_Esc(false);
    EXPECT_EQ(box.FButonType, dtNo);

    // The zoom gesture shows its rubber rectangle while both buttons drag.
    box.FRing_han = 0; // no cursor ring in the picture
    box.Paint_original(false);
    // A deep copy, since the gesture goes on painting into the same buffer.
    const QImage before = box.backBuffer.copy();
    box.MouseDown(MouseButton::Left, ShiftState(ssLeft), 200, 200);
    box.MouseDown(MouseButton::Right, ShiftState(ssLeft | ssRight), 200, 200);
    box.MouseMove(ShiftState(ssLeft | ssRight), 320, 280);
    // The middles of the four sides of the rectangle dragged from (200, 200) to (320, 280): x =
    // (200 + 320) / 2 = 260 and y = (200 + 280) / 2 = 240.
    for (const QPoint edge : {QPoint(260, 200), QPoint(320, 240), QPoint(260, 280), QPoint(200, 240)})
        EXPECT_NE(box.backBuffer.pixel(edge), before.pixel(edge)) << "no rubber rectangle at "
                                                                 << edge.x() << "," << edge.y();
    // Both buttons are let go, the right one first with the left still reported as held, so the
    // redraw check below starts with no button down.
    box.MouseUp(MouseButton::Right, ShiftState(ssLeft), 320, 280);
    box.MouseUp(MouseButton::Left, ShiftState(), 320, 280);

    // The canvas's redraw is the full redraw: the background first.
    box.backBuffer.fill(0xFF123456u);
    // Black differs from the fill colour just written, so a sampled pixel that still reads
    // 0x123456 was not painted.
    box.Color = 0x000000;
    box.Paint_original(false);
    for (const QPoint p : {QPoint(0, 0), QPoint(box.Width / 2, box.Height / 2),
                           QPoint(box.Width - 1, box.Height - 1)})
        EXPECT_NE(box.backBuffer.pixel(p) & 0xFFFFFFu, 0x123456u) << p.x() << "," << p.y();
}

// The slots no family fills yet, each with what the program lacks until one
// does; a slot filled by mistake or left empty by mistake shows here.
TEST(RegisterAllFamilies, EverySlotLeftAtItsDefaultIsAFeatureNotBuiltYet)
{
    // Keys are "group.slot", as visit builds them below. The whole map is compared, so one entry
    // too many fails as surely as one too few.
    const std::map<std::string, std::string> expected = {
        {"text.Tprogcalc_calc", "the calculation sheet, filled above the command families"},
        // The print layer stands above the command families: the program
        // fills these beside them (print::RegisterPrintPrimitives).
        {"print.SenTodPrint", "the printer primitives, filled by the print layer"},
        {"print.RectangledPrint", "the printer primitives, filled by the print layer"},
        {"print.TendPrint", "the printer primitives, filled by the print layer"},
        {"print.Arcd2Print", "the printer primitives, filled by the print layer"},
        {"print.Arcd2PrintDot", "the printer primitives, filled by the print layer"},
        {"print.MoziPrint2", "the printer primitives, filled by the print layer"},
    };
    EnsureGuiApp();
    CommandRegistry registry;
    CanvasServices filled;
    register_all_families(registry, filled);
    CanvasServices fresh;
    std::map<std::string, std::string> atDefault;
    size_t slotCount = 0;
    auto visit = [&](const char* group, auto& defaults, auto& registered) {
        // Every slot of a group is a std::function: the group holds nothing else.
        std::vector<const std::type_info*> types;
        // Keeping pointers is sound because type_info objects live as long as the program.
        defaults.forEachSlot([&](const char*, const auto& slot) { types.push_back(&slot.target_type()); });
        size_t i = 0;
        registered.forEachSlot([&](const char* name, const auto& slot) {
            ++slotCount;
            // The two walks are paired by position. What is compared is the type of the stored
            // callable: separate lambdas have separate types, while a slot empty on both sides
            // reports void twice and counts as left at its default.
            if (slot.target_type() == *types[i++]) {
                const std::string key = std::string(group) + "." + name;
                // A slot that is not expected gets "?" so that the failure output names it.
                atDefault[key] = expected.count(key) ? expected.at(key) : "?";
            }
        });
        // Catches a slot that forEachSlot leaves out: with four functions held and three listed,
        // the size is four functions against i = 3.
        EXPECT_EQ(sizeof(defaults), i * sizeof(std::function<void()>)) << group << " lists every slot";
    };
    // The label becomes the key's prefix. A group without a line here is not compared at all.
    visit("ring", fresh.ring(), filled.ring());
    visit("gesture", fresh.gesture(), filled.gesture());
    visit("redraw", fresh.redraw(), filled.redraw());
    visit("prompt", fresh.prompt(), filled.prompt());
    visit("snap", fresh.snap(), filled.snap());
    visit("pick", fresh.pick(), filled.pick());
    visit("selection", fresh.selection(), filled.selection());
    visit("copy", fresh.copy(), filled.copy());
    visit("draw", fresh.draw(), filled.draw());
    visit("text", fresh.text(), filled.text());
    visit("picture", fresh.picture(), filled.picture());
    visit("fill", fresh.fill(), filled.fill());
    visit("dimension", fresh.dimension(), filled.dimension());
    visit("curve", fresh.curve(), filled.curve());
    visit("lineBuild", fresh.lineBuild(), filled.lineBuild());
    visit("member", fresh.member(), filled.member());
    visit("print", fresh.print(), filled.print());
    EXPECT_EQ(atDefault, expected);
    // With seven expected entries at least eight slots must have been visited, so together with
    // the equality above at least one slot was really filled.
    EXPECT_GT(slotCount, expected.size());
}

} // namespace register_all_families_test

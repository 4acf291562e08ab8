// Undo of continuous drawing: a committed polyline is one operation that undo
// takes back and repeats whole, whatever the drawing held before.

#include "commands/draw/continuous_commands.h"
#include "model/command_settings.h"
#include "commands/undo/undo_delete.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace draw_continuous_undo_test {

namespace {

// What a user sees of the drawing: every figure with its attributes and
// geometry (journal tags and marks left out), in a fixed order, and the texts.
struct DrawingState {
    std::vector<Rdata> figures;
    QStringList strings;

    bool operator==(const DrawingState& o) const
    {
        return strings == o.strings && figures.size() == o.figures.size() &&
               std::equal(figures.begin(), figures.end(), o.figures.begin(),
                          [](const Rdata& a, const Rdata& b) { return SameRecordBytes(a, b); });
    }
};

DrawingState StateOf(const TcadBox& box)
{
    DrawingState s;
    for (const Rdata& r0 : box.MyDraw1->Fdata) {
        Rdata r = r0;
        r.UndoTyp = Blocktype{};
        r.flg = 0;
        if (r.ztyp == DrMozi) {
            s.strings.append(box.MyDraw1->FStrList.at(r.s));
            r.s = 0; // the text itself is compared, not where it is kept
            r.Bs = 0;
        }
        s.figures.push_back(r);
    }
    std::sort(s.figures.begin(), s.figures.end(),
              [](const Rdata& a, const Rdata& b) { return std::memcmp(&a, &b, sizeof a) < 0; });
    s.strings.sort();
    return s;
}

TEST(ContinuousUndo, ACommittedPolylineIsUndoneAndRepeatedWhole)
{
    EnsureGuiApp();
    model::ResetCommandSettings();
    CommandRegistry registry;
    CanvasServices services;
    register_all_families(registry, services);
    FakeCanvasHost host;
    TcadBox box(registry, services, &host);
    box.Resize(400, 300);
    box.FPencol = 3;
    box.FPentyp = 2;
    box.FGrupe_Scale[0] = 100;

    // S0: a line and a text drawn before, the text's operation the last one.
    box.SenData_Add(*box.MyDraw1, 0, 0, 50, 0);
    box.MoziFGaibuAdd(5, 5, 0, QStringLiteral(u"通り芯"), 1, 0, 0, 0);
    const DrawingState s0 = StateOf(box);

    // S1: a rounded polyline of three lines committed from continuous input.
    KomandSet1.En_hankei = 500;
    box.FButonType = dtDrafRen;
    box.Ftanren_Han = true;
    for (Tpointdbl p : {Tpointdbl{10, 10}, {40, 10}, {40, 40}, {70, 40}}) {
        DrafRen_Move(box, 0, p.x, p.y);
        DrafRen_Down(box, ssLeft, p.x, p.y);
        DrafRen_Up(box, 0, p.x, p.y);
    }
    DrafRen_Move(box, 0, 90, 90);
    DrafRen_Zikou(box, true, 0);
    const DrawingState s1 = StateOf(box);
    ASSERT_EQ(s1.figures.size(), s0.figures.size() + 5) << "three lines and two arcs";

    Undo2(box);
    EXPECT_TRUE(StateOf(box) == s0) << "undo takes the whole polyline back";
    Undo2(box);
    EXPECT_TRUE(StateOf(box) == s1) << "a second undo repeats it";
    Undo2(box);
    EXPECT_TRUE(StateOf(box) == s0);
    EXPECT_EQ(box.FButonType, dtDrafRen) << "the command goes on";
    model::ResetCommandSettings();
}

} // namespace

} // namespace draw_continuous_undo_test

/*
 * Runs undo and the deletion of marked figures on a real TcadBox with all command families
 * registered and a fake host. Most tests build the same small drawing, run an operation, call
 * Undo2 and compare captures of the store taken before and after. Two probes installed in SetUp
 * watch the side effects: a counter around the redraw slot, and a hook on the notification bus
 * whose messages are read by flushing it. Both gather over a whole test, so a test resets the
 * counter just before the step it measures.
 */
#include "canvas/slots/redraw_slots.h"
#include "commands/undo/undo_delete.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "platform/notification_bus.h"
#include "support/drawing_capture.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace undo_delete_test {

namespace {

std::string Name(Sbuttontype mode) { return std::string(SbuttontypeNames[mode]); }

using test_support::Capture;
using test_support::Drawing;

class Undo : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(registry, services);
        // Copied before the slot is overwritten, so the wrapper forwards to the earlier handler
        // and returns its result. Reading the slot inside the lambda instead would make it call
        // itself without end.
        const auto drawit = services.redraw().Drawit;
        services.redraw().Drawit = [this, drawit](TcadBox& b, bool p, bool w) {
            ++redraws;
            return drawit(b, p, w);
        };
        bus = std::make_unique<platform::NotificationBus>();
        token = bus->installHook([this](const QString&, int m) { posted.push_back(m); });
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->bus = bus.get();
        box->Resize(400, 300);
        box->All_Esc(false);
        box->Color = 0xFFFFFF;
        box->FPencol = 1;
        box->FPentyp = 1;
        box->FGrupe_Scale[0] = 1;
        box->FMyMoziRetu[1].Haba = 30;
        box->FMyMoziRetu[1].takasa = 30;
        box->FMozi_No = 1;
    }

    void TearDown() override
    {
        // The box holds a raw pointer to the bus, so it goes first. The hook is then released
        // while the bus it was installed on still exists, and the bus goes last.
        box.reset();
        token.release();
        bus.reset();
    }

    Tdrawinp& store() { return *box->MyDraw1; }
    int32_t figures() { return store().Fdata.Count(); }

    // A drawing left by an earlier operation: two lines, a circle, a point
    // and a text.
    void earlierOperation()
    {
        box->SenData_Add2(store(), 0, 0, 10, 0, 1, 1, 0, 0, 0, 1);
        // Unlike the first line, this one stands on layer [0][1], so a test can close that layer
        // and hold back this figure alone. Its closing 0 joins it to the journal entry which the
        // first line's closing 1 began, so one undo takes back all five figures.
        box->SenData_Add2(store(), 0, 5, 10, 5, 2, 3, 0, 1, 0, 0);
        box->EnData_Add2(store(), 20, 20, 4, 1, 0, 0, 0, 1, 2, 0, 0);
        box->Ten_Add2(store(), 30, 30, 4, 0, 0);
        box->MoziGaibuAdd(40, 40, 0, QStringLiteral("通り芯"), 1, 0);
    }

    // Sets the flag of every figure, not just the chosen ones: whatever the predicate refuses goes
    // back to FlgNone, so marks from an earlier step do not survive.
    void markAll(std::function<bool(const Rdata&)> which)
    {
        for (Rdata& f : store().Fdata)
            f.flg = which(f) ? FlgMarked : FlgNone;
    }

    // Delivers what is queued, then hands over the recorded message numbers and leaves the record
    // empty, so each call reports only what came since the last one.
    std::vector<int> flushed()
    {
        bus->flush();
        return std::exchange(posted, {});
    }

    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<platform::NotificationBus> bus;
    platform::NotificationBus::HookToken token;
    std::vector<int> posted;
    // Built from the registry, the services and the host, so it is declared after them: members
    // are destroyed in reverse order.
    std::unique_ptr<TcadBox> box;
    int redraws = 0;
};

// ---- Undo, redo, undo ----

TEST_F(Undo, EveryOperationGoesBackComesAgainAndGoesBack)
{
    struct Case {
        const char* name;
        std::function<void()> operation;
    } const cases[] = {
        {"three lines through the appenders",
         [this] {
             box->SenData_Add2(store(), 1, 1, 2, 2, 1, 1, 0, 0, 0, 1);
             box->SenGaibuAdd(0, 0, 100, 0, 1, 1, 1);
             box->SenData_cAdd(store(), 0, 3, 3, 4, 5);
         }},
        {"a rectangle of four lines", [this] { box->BoxSen_Add(store(), 0, 0, 0, 8, 6, 30); }},
        {"a circle, a point and a text",
         [this] {
             box->EnGaibuAdd(5, 5, 300, 1, 0, 0, 0, 1, 1, 0);
             box->TenGaibuAdd(7, 7, 1, 1, 1);
             // Half-width katakana, a full-width space and kanji in one string, which has to come
             // back unchanged through undo and redo.
             box->MoziGaibuAdd(9, 9, 30, QStringLiteral("ｶﾅ　文字"), 1, 0);
         }},
        {"deleting marked lines and the text",
         [this] {
             // Takes three of the five figures, the two lines and the text, and leaves the circle
             // and the point between them.
             markAll([](const Rdata& f) { return f.ztyp == DrSen || f.ztyp == DrMozi; });
             Sakuzyo(*box, true, true, true);
         }},
        {"deleting everything",
         [this] {
             markAll([](const Rdata&) { return true; });
             Sakuzyo(*box, true, true, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->DataAllclear();
        earlierOperation();
        const Drawing S0 = Capture(store());
        c.operation();
        const Drawing S1 = Capture(store());
        // An operation that changed nothing would let every check below pass without proving
        // anything.
        ASSERT_NE(S0, S1);
        // Redo has no function of its own: a second Undo2 brings back what the first took away, so
        // three calls must give S0, S1, S0.
        Undo2(*box);
        EXPECT_EQ(Capture(store()), S0) << "undo";
        Undo2(*box);
        EXPECT_EQ(Capture(store()), S1) << "redo";
        Undo2(*box);
        EXPECT_EQ(Capture(store()), S0) << "undo again";
    }
}

TEST_F(Undo, AFigureTheOperationAddedAndDeletedStaysGoneAndRedoLeavesOthersAlone)
{
    earlierOperation();
    const Drawing S0 = Capture(store());
    box->SenData_Add2(store(), 1, 1, 2, 2, 1, 1, 0, 0, 0, 1);
    box->SenData_Add2(store(), 3, 3, 4, 4, 1, 1, 0, 0, 0, 0);
    box->MoziGaibuAdd(9, 9, 0, QStringLiteral("仮"), 1, 0);
    // The same operation deletes its own first line and its text.
    store().data_del(figures() - 1); // the text
    // The three additions took indices 5, 6 and 7. With the text at 7 gone, seven figures remain,
    // and 7 - 2 = 5 is the first added line. Deleting in the other order would need other offsets.
    store().data_del(figures() - 2); // the first line
    ASSERT_EQ(store().FDdata.Count(), 1) << "only the line that stays is journalled";
    const Drawing S1 = Capture(store());

    Undo2(*box);
    EXPECT_EQ(Capture(store()), S0);
    Undo2(*box);
    EXPECT_EQ(Capture(store()), S1) << "no earlier figure removed, no deleted one back";
    Undo2(*box);
    EXPECT_EQ(Capture(store()), S0);
}

TEST_F(Undo, AnEmptyFigureListLosesNothingAndGetsWhatWasDeletedBack)
{
    // The operation's figure left the drawing outside the journal: the list
    // is empty and there is nothing to take back.
    box->SenData_Add2(store(), 0, 0, 1, 1, 1, 1, 0, 0, 0, 1);
    // Removes the figure from the list but leaves its journal entry behind, so Undo2 meets an
    // entry with no figure to match.
    store().undodata_del(0);
    EXPECT_FALSE(Undo2(*box)) << "its figure gone, nothing is taken back";
    EXPECT_EQ(figures(), 0);
    EXPECT_FALSE(Undo2(*box));
    EXPECT_EQ(figures(), 0);

    // An empty list after deleting everything: undo brings it all back.
    earlierOperation();
    const Drawing S0 = Capture(store());
    markAll([](const Rdata&) { return true; });
    Sakuzyo(*box, true, true, true);
    ASSERT_EQ(figures(), 0);
    EXPECT_TRUE(Undo2(*box));
    EXPECT_EQ(Capture(store()), S0);
}

TEST_F(Undo, AnEmptyJournalChangesNoFigureButStillRedrawsAndTells)
{
    earlierOperation();
    store().Dcls();
    // Captured after the journal is emptied, so the comparison covers Undo2 alone.
    const Drawing S0 = Capture(store());
    box->Fmessage_name = QStringLiteral("TFRycad1");
    box->FButonType = dtHachiTen;
    redraws = 0;
    EXPECT_FALSE(Undo2(*box)) << "nothing taken back";
    EXPECT_EQ(Capture(store()), S0);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(flushed(), std::vector<int>{platform::WM_USER + canvas_notice::HatchUndo});
}

// ---- What undo does to the running command ----

TEST_F(Undo, SourcesOfADeletionComeBackMarkedOnlyInTheFreeMoveMode)
{
    // The free move comes first, so the later modes also show that the selection flag it raised
    // does not carry over.
    for (const Sbuttontype mode : {dtIdoFree, dtCopyFree, dtNo}) {
        SCOPED_TRACE(Name(mode));
        box->DataAllclear();
        earlierOperation();
        markAll([](const Rdata& f) { return f.ztyp == DrSen; });
        box->FButonType = mode;
        Sakuzyo(*box, false, true, true);
        Undo2(*box);
        const bool move = mode == dtIdoFree;
        int marked = 0;
        for (const Rdata& f : store().Fdata)
            marked += f.flg == FlgMarked;
        EXPECT_EQ(marked, move ? 2 : 0);
        EXPECT_EQ(box->FHaniAka_Cyu, move) << "the move's sources are the shown selection again";
        EXPECT_EQ(box->FButonType, mode);
    }
}

TEST_F(Undo, TheRunningCommandIsCancelledInItsOwnModeWhateverTheMode)
{
    int cancels = 0;
    registry.setCancel(CancelSlot::MoziWaku_Kesi, [&](TcadBox&) { ++cancels; });
    earlierOperation();
    // The passes below alternately undo and redo this line. Figures 0 and 1, which they pick and
    // copy, belong to the earlier operation and so stay valid in each pass.
    box->SenData_Add2(store(), 1, 1, 2, 2, 1, 1, 0, 0, 0, 1);
    for (const Sbuttontype mode : {dtMozi, dtSen, dtNo}) {
        SCOPED_TRACE(Name(mode));
        box->FButonType = mode;
        box->FlgButonType = dtSen;
        box->S_Switch = true;
        box->P_Switch = false;
        box->DelsenNo = 0; // a figure the command picked and shows highlighted
        box->DelsenSerial = store().Fdata.serial(0);
        store().Fdata[0].flg = FlgMarked;
        store().FCopydata.push_back(store().Fdata[1]);
        // The counter runs on through all modes, so each pass compares only its own increase.
        const int before = cancels;
        Undo2(*box);
        EXPECT_EQ(box->FButonType, mode);
        EXPECT_EQ(box->FlgButonType, dtNo);
        EXPECT_FALSE(box->S_Switch);
        EXPECT_TRUE(box->P_Switch);
        EXPECT_EQ(box->DelsenNo, -1);
        EXPECT_TRUE(store().FCopydata.empty());
        EXPECT_EQ(cancels - before, mode == dtMozi ? 1 : 0);
        // Only the modes that highlight their picks end the highlight.
        EXPECT_EQ(store().Fdata[0].flg, mode == dtNo ? FlgMarked : FlgWasMarked);
    }
}

TEST_F(Undo, TheParallelLineCounterStepsBackButNotBelowOne)
{
    // Nothing is drawn in this test, so the counter follows the mode even when undo has nothing to
    // take back. A count of 0 stays 0 and is not raised to 1.
    struct Case {
        Sbuttontype mode;
        int32_t before, after;
    } const cases[] = {
        {dtFukusen, 3, 2}, {dtFukusen, 1, 1}, {dtFukusen, 0, 0},
        {dtFukuSenTanbu, 2, 1}, {dtSen, 3, 3},
    };
    for (const Case& c : cases) {
        box->FButonType = c.mode;
        box->SunPo.Ren_kazu = c.before;
        Undo2(*box);
        EXPECT_EQ(box->SunPo.Ren_kazu, c.after) << Name(c.mode) << " " << c.before;
    }
}

TEST_F(Undo, OnlyTheHatchBoundaryModesAreTold)
{
    // Mode and target must both fit: a hatch point mode with another target stays silent, and so
    // does the right target in another mode.
    struct Case {
        Sbuttontype mode;
        const char* target;
        bool told;
    } const cases[] = {
        {dtHachiTen, "TFRycad1", true},
        {dtHachi2ten, "TFRycad1", true},
        {dtHachiTen, "FNO", false},
        {dtHachiHani, "TFRycad1", false},
        {dtNo, "TFRycad1", false},
    };
    for (const Case& c : cases) {
        box->Fmessage_name = QString::fromLatin1(c.target);
        box->FButonType = c.mode;
        Undo2(*box);
        const std::vector<int> want =
            c.told ? std::vector<int>{platform::WM_USER + canvas_notice::HatchUndo} : std::vector<int>{};
        EXPECT_EQ(flushed(), want) << Name(c.mode) << " " << c.target;
    }
}

// ---- Deleting the marked figures ----

TEST_F(Undo, DeletingTakesTheMarkedFiguresOfEditableLayersOnly)
{
    earlierOperation();
    markAll([](const Rdata& f) { return f.ztyp != DrTen; });
    // Four figures are marked, but the second line is now on a display-only layer. Three are
    // deleted and journalled, and that line stays beside the unmarked point.
    store().FRead_Check[0][1] = LayerDisplayOnly; // the second line's layer
    box->FHaniAka_Cyu = true;
    redraws = 0;
    Sakuzyo(*box, false, true, true);
    ASSERT_EQ(figures(), 2);
    std::vector<ZuDrawType> left;
    for (const Rdata& f : store().Fdata)
        left.push_back(f.ztyp);
    // The order of the remaining figures is not under test, so the kinds are sorted, and the
    // expected list must follow the enum's order.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<ZuDrawType>{DrSen, DrTen}));
    EXPECT_TRUE(box->FHaniAka_Cyu) << "kept without _Han";
    EXPECT_EQ(store().FDdata.Count(), 3);
    EXPECT_EQ(redraws, 1);

    markAll([](const Rdata&) { return true; });
    store().FRead_Check[0][1] = LayerEditable;
    Sakuzyo(*box, true, true, true);
    EXPECT_FALSE(box->FHaniAka_Cyu);
    EXPECT_EQ(figures(), 0);
}

TEST_F(Undo, DeletingNothingKeepsThePreviousOperationUndoable)
{
    earlierOperation();
    const int32_t journalled = store().FDdata.Count();
    Sakuzyo(*box, true, true, true); // nothing marked
    EXPECT_EQ(store().FDdata.Count(), journalled);
    Undo2(*box);
    EXPECT_EQ(figures(), 0) << "the earlier operation was taken back";

    // An empty drawing: no journal change and no redraw.
    redraws = 0;
    // The undo above emptied the drawing, yet the journal still holds its entries for a redo, and
    // a deletion with no figures must not discard them.
    Sakuzyo(*box, true, true, true);
    EXPECT_EQ(store().FDdata.Count(), journalled);
    EXPECT_EQ(redraws, 0);
}

} // namespace

} // namespace undo_delete_test

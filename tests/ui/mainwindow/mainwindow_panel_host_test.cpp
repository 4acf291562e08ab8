// The command switch of the main window: one panel at a time, its box
// histories kept while it is closed, the default write group and layer of a
// command.

#include "canvas/slots/fill_slots.h"
#include "ui/mainwindow_actions_fixture.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "model/command_settings.h"
#include "model/tdrawinp.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/layer_bar.h"

#include <QToolBar>

#include <utility>

namespace mainwindow_panel_host_test {

namespace {

using mainwindow_test::StubPanel;
using PanelHostTest = mainwindow_test::WindowFixture;

const QStringList kAngles = {"0", "15", "30", "45", "60", "90", "-15", "-30", "-45", "-60"};

TEST_F(PanelHostTest, StartsWithTheFilePanelAndItsCommandTicked)
{
    EXPECT_EQ(openSlot(), 15);
    EXPECT_EQ(ticked(), 24);
    EXPECT_TRUE(button(24)->isChecked());
    // Laid out once the set-up read the box histories.
    EXPECT_EQ(panel(15)->items(1), kAngles);
}

TEST_F(PanelHostTest, LineCommandHostsItsPanelAndKeepsListsAcrossASwitch)
{
    action(8)->trigger();
    ASSERT_EQ(openSlot(), 2);
    StubPanel* line = panel(2);
    EXPECT_TRUE(w->ToolBar1->isAncestorOf(line));
    EXPECT_EQ(line->items(0), kAngles);
    EXPECT_EQ(line->items(1), (QStringList{"0", "1000", "2000", "3000"}));
    EXPECT_EQ(ticked(), 8);
    EXPECT_TRUE(button(8)->isChecked());
    EXPECT_FALSE(button(24)->isChecked());

    line->box(1)->addItem("4500");
    line->box(3)->clear();
    action(9)->trigger(); // the rectangle
    EXPECT_EQ(openSlot(), 1);
    EXPECT_EQ(ticked(), 9);
    action(8)->trigger();
    ASSERT_EQ(openSlot(), 2);
    EXPECT_EQ(panel(2)->items(1), (QStringList{"0", "1000", "2000", "3000", "4500"}));
    // An emptied box comes back with its line's marker.
    EXPECT_EQ(panel(2)->items(3), QStringList{" "});
    EXPECT_EQ(panel(2)->items(0), kAngles);
}

TEST_F(PanelHostTest, ChoosingTheOpenCommandAgainRebuildsItFromTheStore)
{
    action(8)->trigger();
    panel(2)->box(0)->addItem("7");
    Frame_Kioku[0] = 2;
    action(8)->trigger();
    // Made a second time. (Its address says nothing: the new panel may take
    // the freed one's memory.)
    EXPECT_EQ(made[2], 2);
    ASSERT_EQ(openSlot(), 2);
    EXPECT_EQ(panel(2)->items(0), kAngles); // the change is dropped
    EXPECT_EQ(ticked(), 8);
}

TEST_F(PanelHostTest, EveryCommandSwitchMarksTheDrawingChangedButShutdownDoesNot)
{
    w->update_data = false;
    action(13)->trigger();
    EXPECT_TRUE(w->update_data);

    w->update_data = false;
    panel(11)->box(0)->addItem("1234");
    w->frame_close(false);
    EXPECT_EQ(openSlot(), -1);
    EXPECT_FALSE(w->update_data);
    int t = -1;
    EXPECT_TRUE(w->combo_data_read("en_com", t, 1).contains("1234"));
}

TEST_F(PanelHostTest, TextHistoryIsCutToItsFirst21Entries)
{
    action(12)->trigger();
    ASSERT_EQ(openSlot(), 4);
    for (int i = 0; i < 30; ++i)
        panel(4)->input()->addItem(QString::number(i));
    action(13)->trigger();
    ASSERT_EQ(w->Yazirusistr.size(), 21);
    EXPECT_EQ(w->Yazirusistr.front(), "0");
    EXPECT_EQ(w->Yazirusistr.back(), "20");
}

TEST_F(PanelHostTest, LeaderCommandDoesNothingWhileItsPanelIsOpen)
{
    action(40)->trigger();
    StubPanel* leader = panel(29);
    ASSERT_NE(leader, nullptr);
    leader->box(0)->addItem("x");
    action(40)->trigger();
    EXPECT_EQ(panel(29), leader);
    EXPECT_EQ(made[29], 1);
}

TEST_F(PanelHostTest, CornerPressesTheStretchButtonAndTicksNothingNew)
{
    action(8)->trigger();
    action(41)->trigger(); // "ｺ-ﾅ-"
    EXPECT_EQ(openSlot(), 6);
    EXPECT_EQ(Frame_Kioku[11], 1);
    EXPECT_TRUE(button(17)->isChecked());
    EXPECT_FALSE(button(8)->isChecked());
    EXPECT_EQ(ticked(), 8); // the line command keeps its tick
}

TEST_F(PanelHostTest, VariantsSetTheirBytesPanelStepsAndMarks)
{
    struct Case {
        int action;
        int slot;
        int marked;                   // ticked action, or the pressed button's action
        std::vector<ui::PanelStep> steps;
    };
    using S = ui::PanelStep;
    const Case cases[] = {
        {10, 9, 10, {S::CopyTicked}},
        {19, 9, 19, {S::CopyCleared}},
        {79, 9, 10, {S::CopyTicked}},
        {80, 9, 19, {S::CopyCleared}},
        {53, 9, 19, {S::CopyCleared}},
        {16, 3, 16, {S::FirstLineKind}},
        {76, 22, 33, {S::DeformedFigures}},
        {77, 22, 33, {S::OwnFigures}},
        {78, 18, 27, {S::JwFigures}},
        {81, 17, 26, {S::WritePenAndType}},
        {86, 5, 14, {}},
        {83, 25, 36, {}},
    };
    for (const Case& c : cases) {
        steps.clear();
        action(c.action)->trigger();
        EXPECT_EQ(openSlot(), c.slot) << c.action;
        EXPECT_EQ(steps, c.steps) << c.action;
        EXPECT_TRUE(button(c.marked)->isChecked()) << c.action;
    }
    action(79)->trigger();
    EXPECT_EQ(w->zokukara_copy, 1);
    action(10)->trigger();
    EXPECT_EQ(w->zokukara_copy, 0);
    action(84)->trigger();
    EXPECT_EQ(w->zokusei_seiriiko, 2);
    EXPECT_EQ(w->cadBox1->FcursorHan, 0);
    action(82)->trigger();
    EXPECT_EQ(w->zokukara_syokyo, 1);
    EXPECT_EQ(w->cadBox1->FcursorHan, 3);
}

TEST_F(PanelHostTest, PanelsReachedFromTheAttributePanelKeepTheRunningSelection)
{
    // Cancelling the running command ends its mode.
    const std::pair<int, bool> cases[] = {
        {79, false}, {80, false}, {82, false}, {83, false}, {84, false},
        {10, true},  {88, true},  {26, true},  {41, true},  {53, true},
    };
    for (const auto& [n, cancels] : cases) {
        w->cadBox1->FButonType = dtHaniCopy;
        action(n)->trigger();
        EXPECT_EQ(w->cadBox1->FButonType, cancels ? dtNo : dtHaniCopy) << n;
    }
}

TEST_F(PanelHostTest, LineCommandStartsWithItsOwnDrawType)
{
    struct Case {
        uint8_t typ, mae, expected;
    };
    const Case cases[] = {
        {3, 0, 3},   {16, 5, 0},  {17, 5, 0},  {18, 5, 0}, {21, 5, 0}, {20, 5, 20},
        {8, 5, 5},   {8, 8, 0},   {8, 17, 0},  {8, 22, 0}, {8, 20, 20},
    };
    for (const Case& c : cases) {
        KomandSet1.DrafRenTyp = c.typ;
        KomandSet1.DrafRenTypMae = c.mae;
        action(8)->trigger();
        EXPECT_EQ(KomandSet1.DrafRenTyp, c.expected) << int(c.typ) << "," << int(c.mae);
    }
}

TEST_F(PanelHostTest, DefaultWriteGroupAndLayerOfACommand)
{
    struct Case {
        uint8_t group, layer; // codes: 0 not set, else number + 1
        bool withSender;
        bool layerSwitch; // LGButtonHan
        int expectGroup, expectLayer;
    };
    const Case cases[] = {
        {4, 7, true, false, 3, 6},
        {4, 0, true, false, 3, 2},   // only a group: the layer stays
        {0, 9, true, false, 1, 8},
        {0, 0, true, false, 1, 2},   // nothing set
        {4, 7, false, false, 1, 2},  // run by a panel button
        {4, 7, true, true, 1, 2},    // started by a layer's switch command
    };
    TcadBox& b = *w->cadBox1;
    b.FGrupe_Scale[3] = 50;
    for (const Case& c : cases) {
        b.FWriteGrupe_No = 1;
        b.FWriteReiya_No = 2;
        w->ScaleBox1->setEditText("unchanged");
        Layya_settei.forCommand(3)->group = c.group; // the circle, tag 3
        Layya_settei.forCommand(3)->layer = c.layer;
        w->LGButtonHan = c.layerSwitch;
        w->write_layer_set(c.withSender ? action(13) : nullptr);
        EXPECT_EQ(b.FWriteGrupe_No, c.expectGroup) << int(c.group) << "," << int(c.layer);
        EXPECT_EQ(b.FWriteReiya_No, c.expectLayer) << int(c.group) << "," << int(c.layer);
        EXPECT_FALSE(w->LGButtonHan);
        const bool set = c.withSender && !c.layerSwitch && (c.group || c.layer);
        EXPECT_EQ(w->ScaleBox1->currentText(), set ? Format("%g", b.FGrupe_Scale[b.FWriteGrupe_No])
                                                    : QString("unchanged"));
        if (set) {
            EXPECT_EQ(b.MyDraw1->FRead_Check, w->Leiya1->Read_Check);
        }
    }
    // Through the action: the circle takes group 3, layer 6.
    Layya_settei.forCommand(3)->group = 4;
    Layya_settei.forCommand(3)->layer = 7;
    action(13)->trigger();
    EXPECT_EQ(b.FWriteGrupe_No, 3);
    EXPECT_EQ(b.FWriteReiya_No, 6);
    // The variants above 38 have no entry.
    b.FWriteGrupe_No = 0;
    w->write_layer_set(action(83));
    EXPECT_EQ(b.FWriteGrupe_No, 0);
}

TEST_F(PanelHostTest, HatchCommandDropsAKeptHatchRange)
{
    TcadBox& b = *w->cadBox1;
    std::vector<bool> dropped;
    b.services.fill().Hachiten_esc = [&](TcadBox&, bool all) { dropped.push_back(all); };
    action(28)->trigger();
    EXPECT_TRUE(dropped.empty()); // nothing kept: nothing dropped

    b.FhatchHozi = true;
    b.FSenUrakesi = 2;
    action(28)->trigger();
    EXPECT_EQ(dropped, std::vector<bool>{true});
    EXPECT_FALSE(b.FhatchHozi);
    EXPECT_EQ(b.FSenUrakesi, 0);
    EXPECT_EQ(openSlot(), 19);
    EXPECT_EQ(b.FcursorHan, 0);
}

// Without a maker for its panel a command is greyed and does nothing. Every
// panel is built, so the test takes the maker of "JW図" away for the window
// it makes.
struct NoPanelsTest : mainwindow_test::WindowFixture {
    std::vector<mainwindow_test::StubSpec> stubs() const override { return {}; }
    void SetUp() override
    {
        jwFigures = std::exchange(ui::PanelFactories()[18], {});
        WindowFixture::SetUp();
    }
    void TearDown() override
    {
        WindowFixture::TearDown();
        ui::PanelFactories()[18] = jwFigures;
    }
    ui::PanelFactory jwFigures;
};

TEST_F(NoPanelsTest, CommandsWithoutTheirPanelAreGreyed)
{
    // The program's own file panel is the one of the start.
    EXPECT_EQ(openSlot(), 15);
    EXPECT_EQ(ticked(), 24);
    // "JW図" without its panel.
    EXPECT_FALSE(action(27)->isEnabled());
    EXPECT_FALSE(button(27)->isEnabled());
    w->update_data = false;
    action(27)->trigger();
    w->ActionExecute(27, action(27));
    EXPECT_EQ(openSlot(), 15);
    EXPECT_FALSE(w->update_data);
    EXPECT_EQ(ticked(), 24);
}

} // namespace

} // namespace mainwindow_panel_host_test

/*
 * Checks how a write position, a group and a layer within it, reaches every place that shows or
 * uses it: the canvas, the layer bar, the pen button, the group button and the scale box. A test
 * fills a layer's settings or a memory slot first, then clicks the bar, triggers an action or
 * calls the window's method, and compares the canvas and the controls. The fixture puts a recorder
 * in place of the window's layer command, so a test sees the command number that would run. The
 * later tests store and recall five memory slots.
 */
#include "ui/mainwindow_status_fixture.h"

#include "kernel/format.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/layer_bar.h"
#include "ui/controls/pen_button.h"
#include "ui/mainwindow/main_settings_file.h"
#include "ui/mainwindow/main_window.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

namespace mainwindow_write_layer_test {

namespace {

// Gives groups and pens values that differ from each other, so that a wrong index shows up as a
// wrong number.
struct WriteLayerTest : mainwindow_test::WindowTest {
    std::vector<int> commands; // the layer commands run, with LGButtonHan
    std::vector<bool> commandFlags;

    // The base set-up comes first because the lines after it already use the window and the
    // canvas.
    void SetUp() override
    {
        WindowTest::SetUp();
        // Group g gets 10 * (g + 1), so group 2 has 30 and group 3 has 40, the numbers later
        // expected in the scale box.
        for (int g = 0; g < 16; ++g)
            b->FGrupe_Scale[static_cast<size_t>(g)] = 10.0 * (g + 1);
        // Pens 1 to 10 each get their own colour: pen 3 is 0x333333, pen 10 is 0xAAAAAA.
        for (int i = 1; i <= 10; ++i)
            b->Pen_color[static_cast<size_t>(i)] = static_cast<TColor>(0x111111 * i);
        b->FPencol = 1;
        b->FPentyp = 1;
        w->show(); // the bar learns its cell size when it is laid out
        // LGButtonHan is read while the hook runs, which shows that it was already set when the
        // command was called and not only afterwards.
        w->LayerCommand = [this](ui::TFRycad1& win, int n) {
            commands.push_back(n);
            commandFlags.push_back(win.LGButtonHan);
        };
    }

    // A press and release on a cell of the bar (23-pixel cells).
    void barClick(int cell, Qt::MouseButton button)
    {
        // Aims at the middle of a cell: cell 5 covers x 115 to 137 and is hit at 126.
        const QPoint at(cell * 23 + 11, 11);
        QTest::mousePress(w->Leiya1, button, {}, at);
        QTest::mouseRelease(w->Leiya1, button, {}, at);
    }
};

TEST_F(WriteLayerTest, RightPressOnALayerSetsWritePositionPenTypeAndCommand)
{
    // A reference into the shared settings, so the values must be written before the click that
    // makes the window read them.
    RLayerSetting& s = Layya_settei.layer(2, 5);
    s.col = 3;
    s.typ = 2;
    s.label = QStringLiteral("04文字");
    // The click gives only a cell, here layer 5. The group has to come from the bar and the
    // canvas, so both are put on group 2 beforehand.
    w->Leiya1->zokuseihenko(2, 0); // the bar shows group 2
    w->Leiya1->FWriteGrupe_No = 2;
    b->FWriteGrupe_No = 2;
    barClick(5, Qt::RightButton);

    EXPECT_EQ(b->FWriteGrupe_No, 2);
    EXPECT_EQ(b->FWriteReiya_No, 5);
    EXPECT_EQ(b->FPencol, 3);
    EXPECT_EQ(b->FPentyp, 2);
    EXPECT_EQ(w->MSpeedButton1->FSencolor, b->Pen_color[3]);
    // The button's style counts from 0 and the line type from 1, so type 2 gives 1.
    EXPECT_EQ(w->MSpeedButton1->Fpstyle, 1);
    // The digits at the start of the label are the command: "04文字" gives 4.
    EXPECT_EQ(commands, std::vector<int>{4});
    EXPECT_EQ(commandFlags, std::vector<bool>{true});
    // The canvas, the bar and the scale box agree.
    EXPECT_EQ(b->MyDraw1->FRead_Check, w->Leiya1->Read_Check);
    EXPECT_EQ(w->GLview1->text(), QStringLiteral("[2]"));
    EXPECT_EQ(w->ScaleBox1->Anser, 30);
    EXPECT_EQ(w->ScaleBox1->currentText(), QStringLiteral("30"));
}

// The click is on cell 3 but command 12 runs, the one of layer (0, 0): a left release applies the
// settings of the write layer, not those of the clicked cell.
TEST_F(WriteLayerTest, LeftReleaseAppliesTheWriteLayerAndTheStatesAgain)
{
    Layya_settei.layer(0, 0).label = QStringLiteral("12複写");
    // With every layer hidden on the canvas beforehand, layer 4 can become editable only if the
    // bar's whole table is carried over, not just the clicked cell.
    b->MyDraw1->FRead_Check = FilledReadCheck(LayerHidden);
    // No group has this scale (they run from 10 to 160), so it stays only if the box is left
    // alone.
    w->ScaleBox1->Anser = 777;
    barClick(3, Qt::LeftButton); // cycles layer 3
    EXPECT_EQ(commands, std::vector<int>{12});
    EXPECT_EQ(b->MyDraw1->FRead_Check, w->Leiya1->Read_Check);
    EXPECT_EQ(b->MyDraw1->FRead_Check[0][3], LayerHidden);
    EXPECT_EQ(b->MyDraw1->FRead_Check[0][4], LayerEditable);
    // Only the right button puts the group's scale into the box.
    EXPECT_EQ(w->ScaleBox1->Anser, 777);
    // Nothing is redrawn until the pointer enters the canvas.
    EXPECT_TRUE(w->Leiya1->PaintBox_Sakuga);
}

// The cases lie around both ends of the range: 1 and 38 run, 0 and 39 do not. A sign, a blank or a
// letter in front also means no command.
TEST_F(WriteLayerTest, OnlyDrawingCommandsOneToThirtyEightRun)
{
    const struct {
        const char* label;
        int run; // 0: nothing
    } cases[] = {{"04文字", 4}, {"38x", 38}, {"1", 1},   {"72移1", 0}, {"60ﾍﾟｲﾝﾄ", 0},
                 {"39", 0},     {"00", 0},   {" ", 0},   {"", 0},      {"ab", 0},
                 {"-4", 0}};
    for (const auto& c : cases) {
        commands.clear();
        Layya_settei.layer(1, 1).label = QString::fromUtf8(c.label);
        // A command that runs leaves the flag set, so it is cleared for each case; otherwise
        // "72移1" would still see the flag from "1".
        w->LGButtonHan = false;
        w->Sencoltyp_Hen(1, 1, false);
        if (c.run)
            EXPECT_EQ(commands, std::vector<int>{c.run}) << c.label;
        else
            EXPECT_TRUE(commands.empty()) << c.label;
        EXPECT_EQ(w->LGButtonHan, c.run != 0) << c.label;
    }
    // Pen and line type only: no command.
    commands.clear();
    Layya_settei.layer(1, 1).label = QStringLiteral("04文字");
    w->Sencoltyp_Hen(1, 1, true);
    EXPECT_TRUE(commands.empty());
}

// With FHaniAka_Cyu set, a call with false changes nothing, while a call with true still takes
// over pen 5 and type 4. Neither runs the label's command.
TEST_F(WriteLayerTest, AShownSelectionKeepsPenAndCommandUnlessOnlyThePenIsAsked)
{
    RLayerSetting& s = Layya_settei.layer(0, 1);
    s.col = 5;
    s.typ = 4;
    s.label = QStringLiteral("04文字");
    b->FHaniAka_Cyu = true;
    w->Sencoltyp_Hen(0, 1, false);
    EXPECT_EQ(b->FPencol, 1);
    EXPECT_TRUE(commands.empty());
    w->Sencoltyp_Hen(0, 1, true);
    EXPECT_EQ(b->FPencol, 5);
    EXPECT_EQ(b->FPentyp, 4);
    EXPECT_TRUE(commands.empty());
    // Zero entries leave the pen as it is.
    b->FHaniAka_Cyu = false;
    Layya_settei.layer(0, 2) = RLayerSetting{};
    w->Sencoltyp_Hen(0, 2, false);
    EXPECT_EQ(b->FPencol, 5);
    EXPECT_EQ(b->FPentyp, 4);
}

// Groups 10 to 15 show as the letters A to F. 16 is one past the last group and gives empty
// brackets.
TEST_F(WriteLayerTest, WriteGroupButtonLabels)
{
    const struct {
        int group;
        const char* text;
    } cases[] = {{0, "[0]"}, {9, "[9]"}, {10, "[A]"}, {12, "[C]"}, {15, "[F]"}, {16, "[]"}};
    for (const auto& c : cases) {
        b->FWriteGrupe_No = static_cast<uint8_t>(c.group);
        w->Speed_GL_hyozi();
        EXPECT_EQ(w->GLview1->text(), QString::fromLatin1(c.text)) << c.group;
    }
}

// The cell shows as one hexadecimal digit, 11 as B. "abc" is padded by five blanks to 8 and one
// more follows, which makes the six expected. The scale fills at least three places: 50 becomes "
// 50", 0.5 stays "0.5".
TEST_F(WriteLayerTest, BarMessagesNameTheLayerOrGroup)
{
    model::ProgramWideRecords().Names.setLayerName(3, 11, QStringLiteral("壁"));
    model::ProgramWideRecords().Names.setGroupName(12, QStringLiteral("1階平面"));
    model::ProgramWideRecords().Names.setLayerName(3, 2, QStringLiteral("abc"));
    // Names padded with blanks to 8 (layers) or 16 (groups) characters.
    EXPECT_EQ(ui::LayerBarMessage(true, 11, 3, 0),
              QStringLiteral("(B) 壁") + QString(7, u' ') + u' ');
    EXPECT_EQ(ui::LayerBarMessage(true, 2, 3, 0), QStringLiteral("(2) abc") + QString(6, u' '));
    EXPECT_EQ(ui::LayerBarMessage(false, 12, 3, 50),
              QStringLiteral("[C] 1階平面") + QString(12, u' ') + QStringLiteral(" 1/ 50"));
    EXPECT_EQ(ui::LayerBarMessage(false, 1, 3, 0.5).right(6), QStringLiteral(" 1/0.5"));
    EXPECT_TRUE(ui::LayerBarMessage(true, TLeiya::kAllCell, 3, 0).isEmpty());
    EXPECT_TRUE(ui::LayerBarMessage(false, TLeiya::kNoCell, 3, 0).isEmpty());
}

// The click flag decides: without it, leaving the bar does not touch P_Switch; with it, the flag
// is used up and P_Switch is raised.
TEST_F(WriteLayerTest, LeavingTheBarAfterAGroupClickRepaints)
{
    b->P_Switch = false;
    w->Leiya1MouseLeave();
    EXPECT_FALSE(b->P_Switch);
    w->Leiya1->FG_click_han = true;
    w->Leiya1MouseLeave();
    EXPECT_FALSE(w->Leiya1->FG_click_han);
    EXPECT_TRUE(b->P_Switch);
}

TEST_F(WriteLayerTest, DisplayDialogOpenings)
{
    struct Call {
        bool groupView;
        QRect bounds;
    };
    std::vector<Call> calls;
    // Stands in for the dialog and changes the write group while it is "open", so the label [B]
    // and pen 7 checked below can only be taken over after it returns.
    w->LayerDisplayDialog = [&](ui::TFRycad1& win, bool groupView, const QRect& bounds) {
        calls.push_back({groupView, bounds});
        win.cadBox1->FWriteGrupe_No = 11; // the dialog chose another group
    };
    Layya_settei.layer(11, 0).col = 7;
    w->GLview1MouseUp(Qt::LeftButton);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].groupView);
    EXPECT_EQ(calls[0].bounds.width(), w->width() - w->Panel3->width());
    EXPECT_EQ(w->GLview1->text(), QStringLiteral("[B]"));
    EXPECT_EQ(b->FPencol, 7);
    // A right click on the button itself: the group view.
    QTest::mouseClick(w->GLview1, Qt::RightButton);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[1].groupView);

    // F8 and "ﾚｲﾔ表示" refresh the marks first; no pen switch follows.
    b->SenData_Add2(*b->MyDraw1, 0, 0, 1, 1, 1, 1, 6, 6, 0, 0);
    // The marks are emptied after the figure is added on group 6, layer 6, so a 1 found there
    // later comes from the refresh.
    w->Leiya1->leyson = RRleyson{};
    // Pen 1 differs from the 7 set for layer (11, 0), so a pen switch would be noticed.
    b->FPencol = 1;
    w->Action54Execute(nullptr);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(calls[2].groupView);
    EXPECT_EQ(calls[2].bounds.width(), w->canvasWidget->width());
    EXPECT_EQ(calls[2].bounds.height(), w->canvasWidget->height() + 64);
    EXPECT_EQ(w->Leiya1->leyson[6][6], 1);
    EXPECT_EQ(b->FPencol, 1);
    w->Action73Execute(nullptr);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_FALSE(calls[3].groupView);
}

// Menu items are numbered 1 to 5 and the recall actions 0 to 4: recallAction(2) belongs to
// storeItem(3).
struct MemoryTest : WriteLayerTest {
    QAction* storeItem(int n) const { return w->N111_511[static_cast<size_t>(n - 1)]; }
    QAction* recallItem(int n) const { return w->N112_512[static_cast<size_t>(n - 1)]; }
    // "移1" .. "移5": the window's own, or stand-ins while its action table
    // has none.
    std::vector<std::unique_ptr<QAction>> standIns;
    QAction* recallAction(int slot)
    {
        if (!w->MemoryRecallAction(slot)) {
            standIns.push_back(std::make_unique<QAction>());
            ui::SetActionTag(standIns.back().get(), 72 + slot);
            standIns.back()->setEnabled(false);
            w->ActionList.push_back(standIns.back().get());
        }
        return w->MemoryRecallAction(slot);
    }
};

TEST_F(MemoryTest, RecallBeforeStoringDoesNothing)
{
    b->FWriteGrupe_No = 4;
    recallItem(3)->trigger();
    w->Action70Execute(nullptr);
    EXPECT_EQ(b->FWriteGrupe_No, 4);
    EXPECT_FALSE(recallItem(3)->isChecked());
}

TEST_F(MemoryTest, StoreAndRecallTheWholeStateAndTheFixedView)
{
    QAction* go3 = recallAction(2);
    EXPECT_FALSE(go3->isEnabled());
    // The state to keep: group 5 hidden, write position (3, 7), a fixed view.
    w->Leiya1->LGCheck[5] = LayerHidden;
    w->Leiya1->read_hen();
    b->MyDraw1->FRead_Check = w->Leiya1->Read_Check;
    w->Leiya1->FR_ban[3] = 7;
    b->FWriteGrupe_No = 3;
    b->FWriteReiya_No = 7;
    w->koteiSpeedButton->setChecked(true);
    b->Fbairitu = 2.5;
    b->center_x = 11;
    b->left_x = 1;
    b->Right_y = 99;
    storeItem(3)->trigger();
    EXPECT_TRUE(storeItem(3)->isChecked());
    EXPECT_TRUE(recallItem(3)->isChecked());
    EXPECT_TRUE(go3->isEnabled());

    // Everything changes, then "移動3" brings it back.
    w->Leiya1->LGCheck.fill(LayerEditable);
    w->Leiya1->read_hen();
    b->MyDraw1->FRead_Check = FilledReadCheck(LayerEditable);
    b->FWriteGrupe_No = 0;
    b->FWriteReiya_No = 0;
    w->koteiSpeedButton->setChecked(false);
    b->FView_hani_Kotei = false;
    recallItem(3)->trigger();
    EXPECT_EQ(w->Leiya1->LGCheck[5], LayerHidden);
    EXPECT_EQ(b->MyDraw1->FRead_Check[5][0], LayerHidden);
    EXPECT_EQ(b->MyDraw1->FRead_Check, w->Leiya1->Read_Check);
    EXPECT_EQ(b->FWriteGrupe_No, 3);
    EXPECT_EQ(b->FWriteReiya_No, 7);
    EXPECT_EQ(w->Leiya1->FWriteGrupe_No, 3);
    EXPECT_EQ(w->Leiya1->FWriteReiya_No, 7);
    EXPECT_EQ(w->Leiya1->FRG_ban, 3);
    EXPECT_EQ(w->GLview1->text(), QStringLiteral("[3]"));
    // The scale of group 3, 10 * (3 + 1).
    EXPECT_EQ(w->ScaleBox1->Anser, 40);
    EXPECT_EQ(w->ScaleBox1->currentText(), QStringLiteral("40"));
    EXPECT_TRUE(b->FView_hani_Kotei);
    EXPECT_TRUE(w->koteiSpeedButton->isChecked());
    EXPECT_EQ(b->H_bairitu, 2.5);
    EXPECT_EQ(b->H_center_x, 11);
    EXPECT_EQ(b->H_Right_y, 99);
    EXPECT_EQ(b->Fbairitu, 2.5); // the view is the held one

    // A slot stored without the fixed view releases it.
    w->koteiSpeedButton->setChecked(false);
    storeItem(1)->trigger();
    // Button and flag are both switched on again, so that their being off afterwards is the work
    // of the recall.
    w->koteiSpeedButton->setChecked(true);
    b->FView_hani_Kotei = true;
    w->Action68Execute(nullptr);
    EXPECT_FALSE(b->FView_hani_Kotei);
    EXPECT_FALSE(w->koteiSpeedButton->isChecked());
}

// The copy data serves as the probe: cancelling a command empties it, so a count of 1 means
// nothing was cancelled. The recalled group is 2 both times; only the second recall starts from
// another, 6.
TEST_F(MemoryTest, RecallCancelsTheCommandOnlyWhenTheWriteGroupChanges)
{
    Rdata line;
    line.ztyp = DrSen;
    line.x2 = 1;
    b->FWriteGrupe_No = 2;
    storeItem(2)->trigger();
    // Same group: the pending copy stays.
    b->MyDraw1->Copydata_add(line, 1);
    w->Action69Execute(nullptr);
    EXPECT_EQ(b->MyDraw1->FCopydata.Count(), 1);
    // Another group: the running command is cancelled.
    b->FWriteGrupe_No = 6;
    w->Action69Execute(nullptr);
    EXPECT_EQ(b->MyDraw1->FCopydata.Count(), 0);
    EXPECT_EQ(b->FWriteGrupe_No, 2);
}

TEST_F(MemoryTest, ClearDisablesTheRecalls)
{
    // The actions are fetched before anything is stored, so that they are in the window's list
    // when storing enables them.
    QAction* go1 = recallAction(0);
    QAction* go5 = recallAction(4);
    storeItem(1)->trigger();
    storeItem(5)->trigger();
    EXPECT_TRUE(go1->isEnabled());
    EXPECT_TRUE(go5->isEnabled());
    w->N71->trigger();
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(storeItem(n)->isChecked()) << n;
        EXPECT_FALSE(recallItem(n)->isChecked()) << n;
    }
    EXPECT_FALSE(go1->isEnabled());
    EXPECT_FALSE(go5->isEnabled());
    // 9 differs from the group that slot 1 was stored with, so a recall that still worked would
    // change it.
    b->FWriteGrupe_No = 9;
    w->Action68Execute(nullptr);
    recallItem(1)->trigger();
    EXPECT_EQ(b->FWriteGrupe_No, 9);
}

} // namespace

} // namespace mainwindow_write_layer_test

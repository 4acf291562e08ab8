// The line-symbol panel: the stored factors and angle shown when it opens,
// the right clicks that mirror the factors and negate the angle (marking a
// change only where one happened), "度" folded once, "ｸﾘｱ", and the message
// after every browse, with no command left running.

#include "ui/panel_canvas_fixture.h"

#include "canvas/tcadbox.h"
#include "model/main_settings_records.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/line_symbol_panel.h"

#include <QToolButton>

#include <memory>

namespace panels_line_symbol_test {

namespace {

using ui::TFrame34;

// RFirstData18 outlives the fixture object, so it is emptied before and after each test; otherwise
// the factors and angle of one test would show up in the next.
class LineSymbolPanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        RFirstData18 = {};
    }
    void TearDown() override { RFirstData18 = {}; }
    // The stored values reach the boxes in FirstLayout, so a test that wants certain values shown
    // must write RFirstData18 before it calls this.
    std::unique_ptr<TFrame34> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        auto p = std::make_unique<TFrame34>(c);
        p->FirstLayout(store);
        return p;
    }

    uitest::ScriptedBasePointPopups popups;
    platform::MessageBoxRecorder boxes;
};

TEST_F(LineSymbolPanel, OpeningShowsTheStoredFactorsAndAngle)
{
    RFirstData18.senki_bx = -1;
    RFirstData18.senki_by = 1;
    RFirstData18.senki_kakudo = 22.5;
    // A command is set first, so the later check for dtNo proves that opening the panel ended it.
    box().FButonType = dtCopyZukei;
    auto p = open();
    EXPECT_EQ(p->ComboBCalc1->currentText(), QStringLiteral("-1,1"));
    EXPECT_EQ(p->ComboBCalc1->Anser_B, -1);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("22.5"));
    EXPECT_EQ(box().FButonType, dtNo);
    EXPECT_TRUE(p->HistoryKey().isEmpty()) << "no box history";
}

TEST_F(LineSymbolPanel, RightClicksMirrorTheFactorsAndNegateTheAngle)
{
    RFirstData18.senki_bx = 2;
    RFirstData18.senki_by = 1;
    auto p = open();
    // Cleared after opening, so that only the right click can account for the mark found below.
    RFirstData18.senki_henkou = false;
    rightClick(p->ComboBCalc1);
    EXPECT_EQ(RFirstData18.senki_bx, -2);
    EXPECT_EQ(RFirstData18.senki_by, 1);
    EXPECT_TRUE(RFirstData18.senki_henkou);
    EXPECT_EQ(p->ComboBCalc1->currentText(), QStringLiteral("-2,1"));
    // The click changes the stored factor and the shown text to -2, while the value the box parsed
    // stays 2.
    EXPECT_EQ(p->ComboBCalc1->Anser_B, 2) << "the box's own values stay";

    // The angle as the box holds it: negated, no change marked; the box
    // holding another: marked.
    RFirstData18.senki_kakudo = 0;
    type(p->ComboCalc1, QStringLiteral("30"));
    enter(p->ComboCalc1);
    ASSERT_EQ(RFirstData18.senki_kakudo, 30);
    RFirstData18.senki_henkou = false;
    rightClick(p->ComboCalc1);
    EXPECT_EQ(RFirstData18.senki_kakudo, -30);
    EXPECT_FALSE(RFirstData18.senki_henkou);
    // The stored angle is now -30 while the box still holds 30; the two differ, so this second
    // click marks the change that the first one did not.
    rightClick(p->ComboCalc1);
    EXPECT_EQ(RFirstData18.senki_kakudo, 30);
    EXPECT_TRUE(RFirstData18.senki_henkou);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("30"));
}

TEST_F(LineSymbolPanel, NinetyMoreFoldsOnceAndClearMarksAChange)
{
    // 300 plus 90 is 390, which is folded by 360 to 30.
    RFirstData18.senki_kakudo = 300;
    auto p = open();
    RFirstData18.senki_henkou = false;
    p->SpeedButton2->click();
    EXPECT_EQ(RFirstData18.senki_kakudo, 30);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("30"));
    EXPECT_FALSE(RFirstData18.senki_henkou);
    p->SpeedButton3->click();
    EXPECT_TRUE(RFirstData18.senki_henkou);
}

TEST_F(LineSymbolPanel, EveryBrowseEndsWithTheMessageAndNoCommand)
{
    auto p = open();
    for (bool chosen : {true, false}) {
        SCOPED_TRACE(chosen);
        // A cancelled browse carries an empty path, and it has to end in the same message as a
        // chosen file.
        popups.lineSymbolAnswer = {chosen, chosen ? QStringLiteral("/defs/senkigo.txt") : QString()};
        // The pass before left dtNo here, so a command is set again for the check to mean
        // something.
        box().FButonType = dtCopyZukei;
        const size_t before = boxes.boxes().size();
        p->SpeedButton1->click();
        ASSERT_EQ(boxes.boxes().size(), before + 1);
        EXPECT_EQ(boxes.boxes().back().text, QStringLiteral("線記号変形は、未完成です。"));
        EXPECT_EQ(box().FButonType, dtNo);
    }
    // The popup was asked for in both passes, also in the cancelled one.
    EXPECT_EQ(popups.lineSymbolPlaces.size(), 2u);
}

} // namespace

} // namespace panels_line_symbol_test

// The group and layer unit chooser "ｸﾞﾙ-ﾌﾟﾚｲﾔ単位の編集": the operation shown
// at opening, which targets and OK each choice enables, the labels of each
// operation, and what the caller reads after OK, Cancel or the close box.

#include "ui/dialogs/group_layer_unit_dialog.h"

#include "ui/widget_app.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <vector>

namespace dialogs_group_layer_unit_test {

namespace {

using ui::TFsetei3;

// Every test builds its own TFsetei3 on the stack, so no pressed button or result carries over.
// The fatal assertion comes first because Qt cannot construct a widget without a running
// application.
struct UnitDialogTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(uitest::EnsureWidgetApp()); }

    // The indexes come back in ascending order, which lets a test compare the list directly with
    // all16But.
    static std::vector<int> enabledTargets(const TFsetei3& d)
    {
        std::vector<int> on;
        for (int n = 0; n < 16; ++n)
            if (d.TargetButtons[static_cast<size_t>(n)]->isEnabled())
                on.push_back(n);
        return on;
    }
    // The expected enabled targets for a given source: all16But(3) is 0, 1, 2, 4 to 15, since a
    // unit cannot be its own target.
    static std::vector<int> all16But(int skipped)
    {
        std::vector<int> v;
        for (int n = 0; n < 16; ++n)
            if (n != skipped)
                v.push_back(n);
        return v;
    }
};

TEST_F(UnitDialogTest, OpensOnTheOperationOfHensyubtn)
{
    // The last row opens with 9, which is none of the four operations, and expects the same state
    // as 0: ToolButton33 pressed and copy chosen.
    const struct {
        int hensyubtn;
        int pressed; // 33 .. 36
        int chosen;
        const char16_t* source;
        const char16_t* arrow;
        const char16_t* target;
    } cases[] = {
        {0, 33, 0, u"複写元", u"→", u"複写先"}, {1, 34, 1, u"移動元", u"→", u"移動先"},
        {2, 35, 2, u"消去NO", u"→", u"----"},   {3, 36, 3, u"入替→", u"<>", u"←入替"},
        {9, 33, 0, u"複写元", u"→", u"複写先"},
    };
    for (const auto& c : cases) {
        TFsetei3 d(nullptr);
        // Set before show(), because opening is what turns the value into the pressed button and
        // the labels.
        d.hensyubtn = static_cast<uint8_t>(c.hensyubtn);
        d.show();
        const QToolButton* ops[4] = {d.ToolButton33, d.ToolButton34, d.ToolButton35,
                                     d.ToolButton36};
        // All four buttons are compared, so the three others must be released as well: with
        // pressed 35 only i = 2 may be checked.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ops[i]->isChecked(), 33 + i == c.pressed) << c.hensyubtn;
        EXPECT_EQ(d.Copy_Select, c.chosen);
        EXPECT_EQ(d.Label1->text(), QString::fromUtf16(c.source));
        EXPECT_EQ(d.Label2->text(), QString::fromUtf16(c.arrow));
        EXPECT_EQ(d.Label3->text(), QString::fromUtf16(c.target));
        EXPECT_TRUE(d.SourceButtons[0]->isChecked());
        // Captions are hexadecimal with a space on each side, so index 15 reads F.
        EXPECT_EQ(d.SourceButtons[15]->text(), " F ");
        d.close();
    }
}

TEST_F(UnitDialogTest, EraseNeedsNoTargetAndReturnsTheSource)
{
    TFsetei3 d(nullptr);
    d.hensyubtn = TFsetei3::OpErase;
    d.show();
    EXPECT_TRUE(d.ToolButton35->isChecked());
    EXPECT_TRUE(enabledTargets(d).empty());
    // OK is available from the start here, while the other operations wait for a pressed target.
    EXPECT_TRUE(d.Button1->isEnabled());
    EXPECT_FALSE(d.Label2->isEnabled());
    EXPECT_FALSE(d.Label3->isEnabled());

    d.SourceButtons[7]->click();
    EXPECT_TRUE(enabledTargets(d).empty()); // a source leaves the targets off
    d.Button1->click();
    EXPECT_TRUE(d.Hantei);
    EXPECT_EQ(d.Copy_Select, TFsetei3::OpErase);
    EXPECT_EQ(d.hensyubtn, TFsetei3::OpErase);
    // Motoindex is the zero-based index into SourceButtons, so the click on entry 7 is read back
    // as 7 after the window has closed.
    EXPECT_EQ(d.Motoindex, 7);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(UnitDialogTest, ASourceEqualToThePressedTargetReleasesItAndDisablesOK)
{
    TFsetei3 d(nullptr);
    d.show();
    EXPECT_FALSE(d.Button1->isEnabled());
    // Source 0 is pressed at opening, which is why target 0 is the one left out.
    EXPECT_EQ(enabledTargets(d), all16But(0));

    d.SourceButtons[3]->click();
    EXPECT_EQ(enabledTargets(d), all16But(3));
    d.TargetButtons[5]->click();
    EXPECT_TRUE(d.Button1->isEnabled());
    EXPECT_EQ(d.Atoindex, 5);

    // Source 5 now meets target 5. The target is released and disabled, and with no target left OK
    // goes off too. Target 3, blocked by the former source, becomes available again.
    d.SourceButtons[5]->click();
    EXPECT_FALSE(d.TargetButtons[5]->isChecked());
    EXPECT_FALSE(d.TargetButtons[5]->isEnabled());
    EXPECT_FALSE(d.Button1->isEnabled());
    EXPECT_EQ(enabledTargets(d), all16But(5));
    EXPECT_FALSE(d.SourceButtons[3]->isChecked());

    // A pressed source stays pressed when clicked again; one target at a time.
    d.SourceButtons[5]->click();
    EXPECT_TRUE(d.SourceButtons[5]->isChecked());
    d.TargetButtons[1]->click();
    d.TargetButtons[2]->click();
    EXPECT_FALSE(d.TargetButtons[1]->isChecked());
    EXPECT_TRUE(d.Button1->isEnabled());
    d.Button1->click();
    // hensyubtn was not set in this test, so this also holds copy as the operation a new dialog
    // starts with.
    EXPECT_EQ(d.Copy_Select, TFsetei3::OpCopy);
    EXPECT_EQ(d.Motoindex, 5);
    // Atoindex follows the last pressed target: 5 at first, then 1, then 2.
    EXPECT_EQ(d.Atoindex, 2);
}

TEST_F(UnitDialogTest, SwapThenCopyShowsTheArrowAgainAndEraseThenMoveEnablesTargets)
{
    TFsetei3 d(nullptr);
    d.show();
    // Swap is the one operation with "<>" in the middle label, so going back to copy has to put
    // the arrow back explicitly.
    d.ToolButton36->click();
    EXPECT_EQ(d.Label2->text(), "<>");
    d.ToolButton33->click();
    EXPECT_EQ(d.Label2->text(), "→");
    EXPECT_EQ(d.Label1->text(), "複写元");
    EXPECT_TRUE(d.ToolButton33->isChecked());
    EXPECT_FALSE(d.ToolButton36->isChecked());

    d.ToolButton35->click();
    d.ToolButton34->click();
    // Erase had switched all the targets off. Move brings them back except 0, whose source is
    // still pressed.
    EXPECT_EQ(enabledTargets(d), all16But(0));
    EXPECT_TRUE(d.Label3->isEnabled());
    EXPECT_FALSE(d.Button1->isEnabled()); // no target pressed yet
    // hensyubtn changes with the click on an operation button, before any OK.
    EXPECT_EQ(d.hensyubtn, TFsetei3::OpMove);
}

TEST_F(UnitDialogTest, CancelAndTheCloseBoxLeaveHanteiFalse)
{
    {
        TFsetei3 d(nullptr);
        d.show();
        // A pressed target makes OK available, so Hantei stays false because of how the window is
        // closed and not because the choice was incomplete.
        d.TargetButtons[4]->click();
        d.close(); // the window's close box
        EXPECT_FALSE(d.Hantei);
        EXPECT_FALSE(d.isVisible());
    }
    {
        TFsetei3 d(nullptr);
        d.show();
        d.TargetButtons[4]->click();
        d.Button2->click();
        EXPECT_FALSE(d.Hantei);
    }
}

} // namespace

} // namespace dialogs_group_layer_unit_test

// The two filter dialogs of the erase and selection panels: the pen colour
// and line-type filter "色種個別選択" and the text-style filter "文字Ｎoの詳細
// 設定". What they show on opening, what each button does, which members of
// the canvas's filter set they write (and which they never touch), and when.

#include "ui/dialogs/pen_type_filter_dialog.h"
#include "ui/dialogs/text_style_filter_dialog.h"

#include "ui/widget_app.h"
#include "ui/user_script.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "platform/message_box.h"
#include "ui/controls/pen_button.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <memory>
#include <vector>

namespace dialogs_erase_filter_test {

namespace {

using ui::TFmo_set2;
using ui::TSen_Set2;

// Gives each test a fresh TcadBox. The dialogs work on the filter set inside that box, so a test
// sets bits in it before it builds a dialog and reads the same bits back after a button was
// pressed.
class FilterDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Widgets cannot be built without an application object. A failed ASSERT here leaves SetUp
        // before the box exists, and the test body is then not run.
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        box = std::make_unique<TcadBox>(registry, services);
    }

    // Hands out a reference, so a bit set through it is set in the box the dialog was given, not
    // in a copy.
    TSyoukyoTyp& filter() { return box->SunPo.SyoukyoTyp; }

    // The members of `f` in [first, first + count) as a list of 1-based
    // numbers.
    static std::vector<int> members(const TSyoukyoTyp& f, int first, int count)
    {
        // Turns bit positions back into pen, type or style numbers: with `first` = SakLcol1 and
        // the bit first + 3 set, the list holds 4.
        std::vector<int> in;
        for (int i = 0; i < count; ++i)
            if (f.test(static_cast<size_t>(first + i)))
                in.push_back(i + 1);
        return in;
    }

    // The box is built from these two. Members are destroyed in reverse order, so both must stay
    // declared before it to outlive it.
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
};

// ---- 色種個別選択 ----

class PenTypeFilter : public FilterDialogTest {
protected:
    // Button i stands for number i + 1, so the result can be compared directly with pen and
    // line-type numbers and with what members() returns.
    static std::vector<int> down(std::span<TMSpeedButton* const> buttons)
    {
        std::vector<int> d;
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked())
                d.push_back(static_cast<int>(i) + 1);
        return d;
    }
};

// The bits and colours have to be in place before the dialog is built, because its state is
// checked right after construction, without a show().
TEST_F(PenTypeFilter, OpensOnTheFilterSetWithThePenColours)
{
    for (int pen : {2, 5, 10})
        filter().set(static_cast<size_t>(SakLcol(pen)));
    for (int typ : {3, 9})
        filter().set(static_cast<size_t>(SakLStyle(typ)));
    filter().set(SakNanameSen);
    // Every pen gets its own grey, 0x030303 for entry 3, so a colour taken from a neighbouring
    // entry would be noticed. Button i must carry entry i + 1; entry 0 belongs to no button.
    for (size_t p = 0; p < box->Pen_color.size(); ++p)
        box->Pen_color[p] = static_cast<TColor>(0x010101 * p);
    TSen_Set2 d(nullptr, *box);
    EXPECT_EQ(d.windowTitle(), "色種個別選択");
    EXPECT_EQ(down(d.ColourButtons), (std::vector<int>{2, 5, 10}));
    EXPECT_EQ(down(d.TypeButtons), (std::vector<int>{3, 9}));
    EXPECT_TRUE(d.SpeedButton1->isChecked());
    for (size_t i = 0; i < d.ColourButtons.size(); ++i) {
        // A colour button carries -1 as its style and the pen's colour, while a line-type button
        // carries its own index, 0 to 8, as style.
        EXPECT_EQ(d.ColourButtons[i]->Fpstyle, -1);
        EXPECT_EQ(d.ColourButtons[i]->FSencolor, box->Pen_color[i + 1]) << "pen " << i + 1;
    }
    for (size_t i = 0; i < d.TypeButtons.size(); ++i)
        EXPECT_EQ(d.TypeButtons[i]->Fpstyle, static_cast<int>(i));
    EXPECT_FALSE(d.OK);
}

TEST_F(PenTypeFilter, OkWritesItsMembersAndNoOther)
{
    // Members the dialog does not own, in and out.
    for (int m : {int(SakMozi), int(SakEn), SakLStyle(10), SakLMozi(7), SakLTen(3), int(SakMoziMei)})
        filter().set(static_cast<size_t>(m));
    filter().set(static_cast<size_t>(SakLcol(4)));
    // Taken before the dialog is built, so a bit changed by merely opening it would also count as
    // a difference.
    const TSyoukyoTyp before = filter();
    TSen_Set2 d(nullptr, *box);
    // The filter had pen 4 set, so its button opens pressed and this click releases it; the next
    // three clicks press buttons that opened released.
    d.ColourButtons[3]->click(); // pen 4 up
    d.ColourButtons[0]->click(); // pen 1 down
    d.TypeButtons[8]->click();   // type 9 down
    d.SpeedButton1->click();     // only diagonal lines
    d.Button3->click();
    EXPECT_TRUE(d.OK);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(members(filter(), SakLcol1, 10), (std::vector<int>{1}));
    EXPECT_EQ(members(filter(), SakLStyle1, 9), (std::vector<int>{9}));
    EXPECT_TRUE(filter().test(SakNanameSen));
    // The exclusive or leaves the bits that differ: here pens 1 and 4, type 9 and the diagonal
    // member. Once the dialog's own members are cleared nothing may remain. The type loop must end
    // at 9, since SakLStyle(10) is one of the members the dialog has to leave alone.
    TSyoukyoTyp others = filter() ^ before;
    for (int pen = 1; pen <= 10; ++pen)
        others.reset(static_cast<size_t>(SakLcol(pen)));
    for (int typ = 1; typ <= 9; ++typ)
        others.reset(static_cast<size_t>(SakLStyle(typ)));
    others.reset(SakNanameSen);
    EXPECT_TRUE(others.none()) << "changed beyond its members: " << others.to_string();
}

TEST_F(PenTypeFilter, CancelEscAndTheCloseBoxWriteNothing)
{
    filter().set(static_cast<size_t>(SakLcol(1)));
    const TSyoukyoTyp before = filter();
    for (int way = 0; way < 3; ++way) {
        TSen_Set2 d(nullptr, *box);
        // Without this the later check that the dialog is no longer visible would pass whatever
        // the button did.
        d.show();
        // The buttons are moved away from the filter's state first; otherwise a write on
        // cancelling would put back equal bits and go unnoticed.
        d.SelectAll();
        d.SpeedButton1->click();
        if (way == 0) {
            d.Button4->click();
        } else if (way == 1) {
            // sendEvent delivers at once and does not take ownership, so an event on the stack is
            // fine here; postEvent would need one from the heap.
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&d, &esc);
        } else {
            d.close();
        }
        EXPECT_FALSE(d.isVisible()) << way;
        EXPECT_FALSE(d.OK) << way;
        EXPECT_EQ(filter(), before) << way;
    }
}

// Leaving the window counts as "OK", not as cancelling: OK becomes true and the members are
// written. With no button touched, pens 3 and 7 and type 2 must come through the round trip
// unchanged.
TEST_F(PenTypeFilter, LeavingAtOnceRewritesTheSameSet)
{
    for (int pen : {3, 7})
        filter().set(static_cast<size_t>(SakLcol(pen)));
    filter().set(static_cast<size_t>(SakLStyle(2)));
    const TSyoukyoTyp before = filter();
    TSen_Set2 d(nullptr, *box);
    d.move(100, 100);
    d.show();
    // The position is passed in as an argument, in the coordinates of frameGeometry(), so the test
    // does not depend on where the real pointer is. One pixel left of the frame is already
    // outside.
    d.MouseLeft(d.frameGeometry().topLeft() - QPoint(1, 0));
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.OK);
    EXPECT_EQ(filter(), before);
}

// Pins the edge of the area that keeps the dialog open. For a frame with left 100 and width 200,
// -5 means x = 295 and stays open, -4 means x = 296 and closes, so the last four columns already
// count as outside. The bottom rows work alike.
TEST_F(PenTypeFilter, LeavingCountsOnlyOutsideTheWindowLessFiveAtRightAndBottom)
{
    struct Case {
        int dx, dy; // from the top-left; negative: from the first pixel beyond
        bool closes;
    };
    const Case cases[] = {
        {0, 0, false},  {-5, -5, false}, {-4, 10, true}, {10, -4, true},
        {-1, 10, true}, {10, -1, true},  {10, 10, false},
    };
    for (const Case& c : cases) {
        TSen_Set2 d(nullptr, *box);
        d.move(100, 100);
        d.show();
        const QRect f = d.frameGeometry();
        // Computed as left + width because QRect::right() is one less, the last pixel inside; -1
        // therefore means exactly that last pixel.
        const QPoint at(c.dx >= 0 ? f.left() + c.dx : f.left() + f.width() + c.dx,
                        c.dy >= 0 ? f.top() + c.dy : f.top() + f.height() + c.dy);
        d.MouseLeft(at);
        EXPECT_EQ(d.isVisible(), !c.closes) << c.dx << "," << c.dy;
        EXPECT_EQ(d.OK, c.closes) << c.dx << "," << c.dy;
        d.hide();
    }
    // The table cannot express a point above the frame, since a negative offset counts from the
    // far edge, so this side gets its own dialog.
    TSen_Set2 d(nullptr, *box);
    d.move(100, 100);
    d.show();
    d.MouseLeft(d.frameGeometry().topLeft() - QPoint(0, 1));
    EXPECT_TRUE(d.OK) << "above the window";
}

// Buttons 5 and 6 each work on one group. With something pressed, as pen 2 is here, the first
// click releases the whole group; with nothing pressed the next click presses all of it. The other
// group must stay as it was.
TEST_F(PenTypeFilter, GroupButtonsReleaseThenPressTheirGroupOnly)
{
    filter().set(static_cast<size_t>(SakLcol(2)));
    filter().set(static_cast<size_t>(SakLStyle(4)));
    TSen_Set2 d(nullptr, *box);
    d.Button5->click(); // 線色解除･選択: all colours up
    EXPECT_TRUE(down(d.ColourButtons).empty());
    EXPECT_EQ(down(d.TypeButtons), (std::vector<int>{4}));
    d.Button5->click(); // then all down
    EXPECT_EQ(down(d.ColourButtons).size(), 10u);
    d.Button6->click(); // 線種解除･選択
    EXPECT_TRUE(down(d.TypeButtons).empty());
    d.Button6->click();
    EXPECT_EQ(down(d.TypeButtons).size(), 9u);
    d.Button2->click(); // 全て解除
    EXPECT_TRUE(down(d.ColourButtons).empty());
    EXPECT_TRUE(down(d.TypeButtons).empty());
    // The diagonal button is pressed before both "all" buttons are used, because select-all and
    // release-all must each leave it alone.
    d.SpeedButton1->setChecked(true);
    d.Button1->click(); // 全て選択
    EXPECT_EQ(down(d.ColourButtons).size(), 10u);
    EXPECT_EQ(down(d.TypeButtons).size(), 9u);
    EXPECT_TRUE(d.SpeedButton1->isChecked()) << "not one of the pen buttons";
    d.Button2->click();
    EXPECT_TRUE(d.SpeedButton1->isChecked());
}

TEST_F(PenTypeFilter, RightReleaseLeavesThatButtonAloneInItsGroup)
{
    filter().set(static_cast<size_t>(SakLcol(1)));
    filter().set(static_cast<size_t>(SakLcol(6)));
    for (int typ = 1; typ <= 9; ++typ)
        filter().set(static_cast<size_t>(SakLStyle(typ)));
    TSen_Set2 d(nullptr, *box);
    d.show();
    // Press and release are both sent. All nine types were down, so the right button has to
    // release eight and keep type 3.
    uitest::PressAndRelease(d.TypeButtons[2], Qt::RightButton); // line type 3
    EXPECT_EQ(down(d.TypeButtons), (std::vector<int>{3}));
    EXPECT_EQ(down(d.ColourButtons), (std::vector<int>{1, 6})) << "the colours stay";
    // Pen 8 was up, so the right button must press it as well as release pens 1 and 6; merely
    // clearing the others would leave the group empty.
    uitest::PressAndRelease(d.ColourButtons[7], Qt::RightButton); // pen 8, up before
    EXPECT_EQ(down(d.ColourButtons), (std::vector<int>{8}));
    uitest::PressAndRelease(d.ColourButtons[3], Qt::LeftButton); // a left click toggles alone
    EXPECT_EQ(down(d.ColourButtons), (std::vector<int>{4, 8}));
    uitest::PressAndRelease(d.ColourButtons[3], Qt::LeftButton);
    EXPECT_EQ(down(d.ColourButtons), (std::vector<int>{8}));
    // The right-button choice has touched just the buttons so far; the filter takes pens {8} and
    // types {3} with this click.
    d.Button3->click();
    EXPECT_EQ(members(filter(), SakLcol1, 10), (std::vector<int>{8}));
    EXPECT_EQ(members(filter(), SakLStyle1, 9), (std::vector<int>{3}));
    d.hide();
}

// ---- 文字Ｎoの詳細設定 ----

class TextStyleFilter : public FilterDialogTest {
protected:
    // Replaces the base version, so it must call that first: the loops below need the box.
    void SetUp() override
    {
        FilterDialogTest::SetUp();
        // The index is the style number and the sizes are in tenths of a millimetre: style 1 gets
        // 21, 26 and 1, listed as 2.1, 2.6 and 0.1.
        for (int n = 0; n < TextStyleCount; ++n) {
            auto& s = box->FMyMoziRetu[static_cast<size_t>(n)];
            s.Haba = static_cast<uint16_t>(20 + n);
            s.takasa = static_cast<uint16_t>(25 + n);
            s.Pitch = static_cast<int16_t>(n);
        }
        // All 60 styles start selected, so a test has to clear just the ones it cares about.
        for (int style = 1; style <= 60; ++style)
            filter().set(static_cast<size_t>(SakLMozi(style)));
    }
};

TEST_F(TextStyleFilter, ListsTheStylesUnderAHeader)
{
    box->FMyMoziRetu[12].Haba = 125;
    box->FMyMoziRetu[12].takasa = 50;
    // A negative pitch must keep its sign in the text: -5 becomes -0.5mm.
    box->FMyMoziRetu[12].Pitch = -5;
    // One cleared style between set neighbours shows an index that is off by one: 12 must be
    // unchecked and 11 checked.
    filter().reset(static_cast<size_t>(SakLMozi(12)));
    TFmo_set2 d(nullptr, *box);
    EXPECT_EQ(d.windowTitle(), "文字Ｎoの詳細設定");
    // The header takes row 0 and the 60 styles follow, so a row number equals its style number.
    ASSERT_EQ(d.CheckListBox1->count(), 61);
    EXPECT_EQ(d.CheckListBox1->item(0)->text(), "文字サイズリスト");
    EXPECT_EQ(d.CheckListBox1->item(1)->text(), "No1    W=2.1  H=2.6  間隔=0.1mm");
    EXPECT_EQ(d.CheckListBox1->item(12)->text(), "No12   W=12.5  H=5.0  間隔=-0.5mm");
    EXPECT_EQ(d.CheckListBox1->item(60)->text(), "No60   W=8.0  H=8.5  間隔=6.0mm");
    EXPECT_FALSE(d.StyleChecked(12));
    EXPECT_TRUE(d.StyleChecked(11));
    EXPECT_TRUE(d.StyleChecked(60));
    EXPECT_FALSE(d.CheckListBox1->item(0)->flags() & Qt::ItemIsUserCheckable);
}

// SakMoziMei is the one member written without "OK": building the dialog sets it when a pattern is
// stored and clears it when there is none.
TEST_F(TextStyleFilter, OpeningMakesThePatternMemberFollowThePattern)
{
    struct Case {
        const char* pattern;
        bool memberBefore;
        bool memberAfter;
    };
    const Case cases[] = {
        {"", true, false}, // out at once, before any OK
        {"柱", false, true},
        {"", false, false},
    };
    for (const Case& c : cases) {
        box->SunPo.MoziRetu3 = QString::fromUtf8(c.pattern);
        // In the first two cases the member starts contrary to the pattern, so construction has to
        // change it; in the third it has to leave it clear.
        filter().set(SakMoziMei, c.memberBefore);
        TFmo_set2 d(nullptr, *box);
        EXPECT_EQ(d.LabeledEdit1->text(), QString::fromUtf8(c.pattern));
        EXPECT_EQ(filter().test(SakMoziMei), c.memberAfter) << c.pattern;
        d.Button2->click(); // and cancelling does not undo it
        EXPECT_EQ(filter().test(SakMoziMei), c.memberAfter) << c.pattern;
    }
}

TEST_F(TextStyleFilter, OkAppliesEveryStyleAndTheTrimmedPattern)
{
    struct Case {
        const char* edit;
        bool member;
        const char* stored;
    };
    const Case cases[] = {
        {"", false, ""},
        {"   ", false, ""}, // blanks only count as empty
        {" 柱”梁 ", true, " 柱”梁 "}, // kept as typed
    };
    // Neither a pen nor SakSen belongs to this dialog, so both must still be set after every "OK".
    filter().set(static_cast<size_t>(SakLcol(3)));
    filter().set(SakSen);
    for (const Case& c : cases) {
        // The previous case left 8 and 60 cleared in the filter, so the full set is restored for
        // each case.
        for (int style = 1; style <= 60; ++style)
            filter().set(static_cast<size_t>(SakLMozi(style)));
        // With an old pattern in place, an empty result proves that "OK" stored the empty text and
        // did not just skip it.
        box->SunPo.MoziRetu3 = "old";
        TFmo_set2 d(nullptr, *box);
        d.SetStyleChecked(8, false);
        d.SetStyleChecked(60, false);
        d.LabeledEdit1->setText(QString::fromUtf8(c.edit));
        d.Button1->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        std::vector<int> out;
        for (int style = 1; style <= 60; ++style)
            if (!filter().test(static_cast<size_t>(SakLMozi(style))))
                out.push_back(style);
        EXPECT_EQ(out, (std::vector<int>{8, 60}));
        EXPECT_EQ(filter().test(SakMoziMei), c.member) << c.edit;
        // Blanks matter just for deciding whether there is a pattern: three blanks are stored as
        // an empty text, while " 柱”梁 " keeps its outer blanks.
        EXPECT_EQ(box->SunPo.MoziRetu3, QString::fromUtf8(c.stored)) << c.edit;
        EXPECT_TRUE(filter().test(static_cast<size_t>(SakLcol(3))));
        EXPECT_TRUE(filter().test(SakSen));
    }
}

// The pattern is not empty, so opening sets SakMoziMei and it is expected to be set at the end,
// although the test never sets it itself.
TEST_F(TextStyleFilter, CancelAndEscLeaveStylesAndPattern)
{
    box->SunPo.MoziRetu3 = "壁";
    for (int way = 0; way < 2; ++way) {
        TFmo_set2 d(nullptr, *box);
        d.show();
        // Both the checks and the pattern are changed in the dialog first, so that the unchanged
        // box shows they were really thrown away.
        d.CheckAll(false);
        d.SpeedButton11->click(); // 削除
        EXPECT_TRUE(d.LabeledEdit1->text().isEmpty());
        if (way == 0) {
            d.Button2->click();
        } else {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&d, &esc);
        }
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(members(filter(), SakLMozi1, 60).size(), 60u);
        EXPECT_EQ(box->SunPo.MoziRetu3, "壁");
        EXPECT_TRUE(filter().test(SakMoziMei));
    }
}

// Style 5 starts unchecked, so the list is mixed and neither button can pass by simply flipping
// every row.
TEST_F(TextStyleFilter, CheckAllAndNone)
{
    filter().reset(static_cast<size_t>(SakLMozi(5)));
    TFmo_set2 d(nullptr, *box);
    d.Button4->click(); // 全て解除
    for (int style = 1; style <= 60; ++style)
        EXPECT_FALSE(d.StyleChecked(style)) << style;
    d.Button3->click(); // 全て選択
    for (int style = 1; style <= 60; ++style)
        EXPECT_TRUE(d.StyleChecked(style)) << style;
    EXPECT_EQ(d.CheckListBox1->item(0)->checkState(), Qt::Unchecked) << "the header stays";
}

TEST_F(TextStyleFilter, OnlyTheClickedSizeWantsASelectedStyle)
{
    // Records the message boxes instead of showing them, so the warnings do not stop the test and
    // can be counted.
    platform::MessageBoxRecorder messages;
    TFmo_set2 d(nullptr, *box);
    // Row -1 is no selection and row 0 is the header. Neither names a style, so each call returns
    // false, leaves one warning and changes neither the checks nor the filter.
    for (int row : {-1, 0}) { // nothing, and the header
        d.CheckListBox1->setCurrentRow(row);
        EXPECT_FALSE(d.OnlySelectedSize());
        EXPECT_EQ(members(filter(), SakLMozi1, 60).size(), 60u);
        for (int style = 1; style <= 60; ++style)
            ASSERT_TRUE(d.StyleChecked(style)) << "nothing changes";
    }
    ASSERT_EQ(messages.boxes().size(), 2u);
    EXPECT_EQ(messages.boxes()[0].text, "先に文字NOを選択してください");
    d.CheckListBox1->setCurrentRow(7);
    // Goes through the menu action rather than the method; row 7 is style 7, so the other 59
    // become unchecked.
    d.OnlyThisSize->trigger();
    for (int style = 1; style <= 60; ++style)
        EXPECT_EQ(d.StyleChecked(style), style == 7) << style;
    // The action altered the list alone; the filter is reduced to style 7 by this "OK".
    d.Button1->click();
    EXPECT_EQ(members(filter(), SakLMozi1, 60), (std::vector<int>{7}));
}

} // namespace

} // namespace dialogs_erase_filter_test

// The tidy panel in the main window: "整理" on a range of repeated lines,
// undone in one step, and the copy panel's "文回転" handing its selected
// texts over to the panel's rotation.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "canvas/text_extent.h"
#include "model/command_settings.h"
#include "model/tdrawinp.h"
#include "ui/canvas_widget.h"
#include "ui/panels/copy_move_panel.h"
#include "ui/panels/tidy_panel.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

namespace tidy_panel_window_test {

namespace {

// The helpers take canvas pixels and convert them to drawing coordinates, so figures and the
// clicks that select them can be written in the same numbers.
struct TidyFromTheWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        w->cadBox1->FRing_han = 0;
        settle();
    }
    TcadBox& box() const { return *w->cadBox1; }
    void click(QPoint at)
    {
        filetest::LeftClickAt(w->canvasWidget, at);
        settle();
    }
    // A rectangle from `a` to `b` on the canvas.
    void range(QPoint a, QPoint b)
    {
        // The two clicks are opposite corners, and they select only while the canvas is in a range
        // mode, so a panel has to be opened first.
        click(a);
        click(b);
    }
    void line(QPoint from, QPoint to)
    {
        TcadBox& b = box();
        const Tpointdbl p = b.PixelToWorld(from.x(), from.y());
        const Tpointdbl q = b.PixelToWorld(to.x(), to.y());
        b.SenData_Add(*b.MyDraw1, p.x, p.y, q.x, q.y);
    }
    void text(QPoint at, const QString& s)
    {
        TcadBox& b = box();
        const Tpointdbl base = b.PixelToWorld(at.x(), at.y());
        // The empty braces zero every field not set below; the angle therefore starts at 0, the
        // value the rotation test expects again after its undo.
        Rdata t{};
        t.ztyp = DrMozi;
        t.no = b.FMozi_No;
        t.col = 1;
        t.mx1 = base.x, t.my1 = base.y;
        b.MyDraw1->FStrList.append(s);
        // The record holds an index into the string list, not the text itself, so the string must
        // be appended first; it is then the last entry.
        t.s = static_cast<int32_t>(b.MyDraw1->FStrList.size() - 1);
        b.MyDraw1->BeginOperation();
        b.MyDraw1->data_add(t);
        // Works on the stored record by its index, so it can only follow data_add; the new text is
        // the last figure.
        Moziokosahen_Ichi(b, figures() - 1);
        b.MyDraw1->sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
    }
    // Null when the slot holds no panel of this type, which the tests assert against before using
    // it.
    ui::TFrame26* tidyPanel() const { return dynamic_cast<ui::TFrame26*>(w->MyFrame[25]); }
};

TEST_F(TidyFromTheWindow, ArrangingARangeOfRepeatedLinesKeepsOneAndOneUndoBringsAllBack)
{
    line({200, 200}, {500, 200});
    line({200, 200}, {500, 200});
    // The second line repeats the first exactly, while this one only lies within it, from 250 to
    // 400 of 200 to 500. Both have to go, leaving one.
    line({250, 200}, {400, 200});
    ASSERT_EQ(figures(), 3);

    QAction* arrange = w->Action[36];
    ASSERT_TRUE(arrange->isEnabled());
    EXPECT_EQ(arrange->text(), QStringLiteral("整理"));
    arrange->trigger();
    settle();
    ui::TFrame26* p = tidyPanel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Modes().Current(), ui::TFrame26::Tidy);
    EXPECT_TRUE(p->SpeedButton35->isChecked());
    // Checked before clicking, since the next two clicks count as range corners only in this mode.
    ASSERT_EQ(box().FButonType, dtHani);

    // Encloses the lines completely: they run from 200 to 500 at height 200.
    range({150, 150}, {550, 250});
    QTest::mouseClick(p->SpeedButton3, Qt::LeftButton);
    settle();
    EXPECT_EQ(figures(), 1);

    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 3);
}

// The tidy's count of what it removed stands in the canvas's corner a few
// seconds, as the other notices there do, and goes by itself.
TEST_F(TidyFromTheWindow, TheCountOfRemovedLinesGoesFromTheCornerAfterAWhile)
{
    line({200, 200}, {500, 200});
    line({200, 200}, {500, 200});
    line({250, 200}, {400, 200});
    w->Action[36]->trigger(); // 整理
    settle();
    ui::TFrame26* p = tidyPanel();
    ASSERT_NE(p, nullptr);
    range({150, 150}, {550, 250});
    QTest::mouseClick(p->SpeedButton3, Qt::LeftButton);
    ASSERT_EQ(figures(), 1);
    // The number in brackets counts the lines removed, not those kept: three were drawn and one is
    // left, so 2.
    expectCornerNoticeGoesAfterAWhile(QStringLiteral("完 了[2]"));
}

TEST_F(TidyFromTheWindow, TheCopyPanelsTextTurnOpensTheRotationOnTheSelectedTexts)
{
    text({300, 200}, QStringLiteral("AB"));
    text({300, 300}, QStringLiteral("CD"));
    w->Action[10]->trigger(); // 複写
    settle();
    auto* copy = dynamic_cast<ui::TFrame10*>(w->MyFrame[9]);
    ASSERT_NE(copy, nullptr);
    range({250, 150}, {600, 350});
    ASSERT_TRUE(copy->SpeedButton4->isEnabled());
    ASSERT_TRUE(copy->SpeedButton34->isEnabled());
    QTest::mouseClick(copy->SpeedButton34, Qt::LeftButton);
    settle();

    ui::TFrame26* p = tidyPanel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(w->zokusei_seiriiko, 1);
    EXPECT_EQ(p->Modes().Current(), ui::TFrame26::Rotation);
    EXPECT_TRUE(p->SpeedButton12->isChecked()) << "+180°";
    // The marks have to survive the change of panel, because the rotation is started below without
    // selecting again.
    for (const Rdata& r : box().MyDraw1->Fdata)
        EXPECT_EQ(r.flg, FlgMarked) << "still selected";
    ASSERT_TRUE(p->SpeedButton10->isEnabled());

    QTest::mouseClick(p->SpeedButton10, Qt::LeftButton);
    settle();
    // The count is asserted first because the loop would pass without checking anything on an
    // empty drawing.
    ASSERT_EQ(figures(), 2);
    for (const Rdata& r : box().MyDraw1->Fdata)
        EXPECT_DOUBLE_EQ(r.kakudo, 180);
    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    // Still two texts: the undo takes back the turn from 180 to 0 and leaves the operations that
    // added the texts alone.
    ASSERT_EQ(figures(), 2);
    for (const Rdata& r : box().MyDraw1->Fdata)
        EXPECT_DOUBLE_EQ(r.kakudo, 0);
}

} // namespace

} // namespace tidy_panel_window_test

// The range erase panel on a canvas with a few figures: the start mode it
// restores, the kind filter, the notices it takes and the delete as one
// undoable operation.

#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/undo/undo_delete.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "ui/controls/combo_calc.h"
#include "ui/panels/range_erase_panel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMouseEvent>

#include <memory>

namespace panels_range_erase_test {

namespace {

using storetest::Line;
using ui::TFrame11;

// Fixture for the range erase panel on a bare canvas. Tests reach the panel through its buttons,
// through real clicks on the canvas, or through a notice sent directly as if the canvas had
// reported it.
class RangeErasePanel : public uitest::PanelCanvasTest {
protected:
    // An earlier operation drew `n` lines.
    void draw(int n)
    {
        // All the lines belong to one operation, so a single undo takes them away together. They
        // lie at the heights 10, 20, 30 and so on, which the rectangles below rely on.
        box().MyDraw1->BeginOperation();
        for (int i = 0; i < n; ++i)
            box().MyDraw1->data_add(Line(10, 10 + i * 10, 90, 10 + i * 10));
    }

    // Opens the panel and runs its first layout. With zokukara set the panel starts from a
    // selection made earlier: it keeps the marks and does not restore the remembered mode.
    std::unique_ptr<TFrame11> open(bool zokukara = false)
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        // Counts how often the panel asks for the layer bar to be renewed; one delete has to ask
        // exactly once.
        c.host.refreshLayerBar = [this] { ++layerBarRefreshes; };
        auto p = std::make_unique<TFrame11>(c, zokukara);
        p->FirstLayout(store);
        return p;
    }

    int layerBarRefreshes = 0;
};

TEST_F(RangeErasePanel, ARangeThenExecuteDeletesAsOneUndoableStep)
{
    draw(3);
    auto panel = open();
    EXPECT_EQ(box().FButonType, dtHani);
    EXPECT_FALSE(panel->SpeedButton4->isEnabled());
    panel->SpeedButton7->click(); // 全選択 marks every figure
    for (const Rdata& r : box().MyDraw1->Fdata)
        EXPECT_EQ(r.flg, 1);
    // Marking everything may already have enabled the button, so it is switched off by hand and
    // only the notice can enable it again.
    panel->SpeedButton4->setEnabled(false);
    notice(canvas_notice::RangeChosen);
    ASSERT_TRUE(panel->SpeedButton4->isEnabled());
    panel->SpeedButton4->click();
    EXPECT_EQ(figures(), 0);
    EXPECT_FALSE(panel->SpeedButton4->isEnabled());
    EXPECT_EQ(box().FButonType, dtHani);
    EXPECT_EQ(layerBarRefreshes, 1);
    // One undo brings back all three lines, so the delete is a single operation however many
    // figures it removes.
    Undo2(box());
    EXPECT_EQ(figures(), 3);
}

TEST_F(RangeErasePanel, ARectangleDrawnOnTheCanvasEnablesExecute)
{
    draw(3);
    auto panel = open();
    // The clicks are in pixels and the rows count downwards: row 95 is the height 5 and row 75 the
    // height 25.
    click(5, 95);
    box().MouseMove(ShiftState(), 195, 75);
    click(195, 75); // world y 5 to 25: the lines at 10 and 20, not the one at 30
    // The canvas reports the finished range over the bus, so the button is enabled only after the
    // flush.
    canvas.bus->flush();
    ASSERT_TRUE(panel->SpeedButton4->isEnabled());
    panel->SpeedButton4->click();
    EXPECT_EQ(figures(), 1);
    Undo2(box());
    EXPECT_EQ(figures(), 3);
}

TEST_F(RangeErasePanel, ExecuteWithNothingMarkedKeepsTheLastOperationUndoable)
{
    draw(2);
    auto panel = open();
    // Nothing is marked, so the delete must not begin an operation of its own. If it did, the undo
    // below would take back that empty one and the two lines would stay.
    notice(canvas_notice::AreaConfirmed); // runs 実行 even while it is disabled
    EXPECT_EQ(figures(), 2);
    Undo2(box());
    EXPECT_EQ(figures(), 0) << "the drawing of the two lines is still the operation undone";
}

TEST_F(RangeErasePanel, SelectionConfirmedDeletesEvenWhileExecuteIsDisabled)
{
    draw(2);
    auto panel = open();
    panel->SpeedButton7->click();
    // The notice has to run the delete by itself; going through a click on the disabled button
    // would do nothing.
    panel->SpeedButton4->setEnabled(false);
    notice(canvas_notice::AreaConfirmed);
    EXPECT_EQ(figures(), 0);
}

TEST_F(RangeErasePanel, RightClickOnAKindLeavesOnlyThatKind)
{
    auto panel = open();
    // A reference to the canvas's own filter and not a copy, so the later checks see each change
    // the panel makes.
    const TSyoukyoTyp& f = box().SunPo.SyoukyoTyp;
    EXPECT_FALSE(f.test(SakNanameSen));
    EXPECT_FALSE(f.test(SakMoziMei));
    panel->show();
    // A Qt check box ignores the right button, so the release is sent directly and the panel has
    // to react to it. No button is held any more at a release, hence the NoButton.
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::RightButton,
                   Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel->CheckBox4, &up); // 円
    EXPECT_TRUE(f.test(SakEn));
    EXPECT_FALSE(f.test(SakSen));
    EXPECT_FALSE(f.test(SakTen));
    EXPECT_FALSE(f.test(SakMozi));
    EXPECT_TRUE(panel->CheckBox4->isChecked());
    EXPECT_FALSE(panel->CheckBox1->isChecked());
    // Circles were the only kind left, so unchecking them empties the filter; the panel does not
    // put the other kinds back.
    panel->CheckBox4->setChecked(false);
    EXPECT_FALSE(f.test(SakEn)) << "no kind left: a range takes nothing";
}

TEST_F(RangeErasePanel, StartModeFromTheRememberedMode)
{
    struct Case {
        uint8_t remembered;
        bool zokukara;
        int mode;
        Sbuttontype buttonType;
    };
    const Case cases[] = {
        {0, false, TFrame11::Naka, dtHani},
        {1, false, TFrame11::Naka, dtHani}, // the outside mode is not restored
        {2, false, TFrame11::Kiritori, dtKiritorisakuzyo},
        {3, false, TFrame11::Takakukei, dtHanipg},
        {3, true, TFrame11::Naka, dtHani},
    };
    for (const Case& c : cases) {
        // Slot 22 holds the panel's last mode and is read on opening, so it is set before each
        // panel is made. The last two rows differ only in zokukara, which makes the panel ignore a
        // remembered polygon mode.
        kioku[22] = c.remembered;
        auto panel = open(c.zokukara);
        EXPECT_EQ(panel->Modes().Current(), c.mode) << int(c.remembered);
        EXPECT_EQ(box().FButonType, c.buttonType) << int(c.remembered);
    }
}

TEST_F(RangeErasePanel, ErasingAnEarlierSelectionKeepsItsMarksInsideOnly)
{
    draw(2);
    // The state a move command leaves behind is built by hand: one marked figure, the flag of a
    // running selection and the command's own mode.
    box().MyDraw1->Fdata[0].flg = 1;
    box().FHaniAka_Cyu = true;
    box().FButonType = dtHaniMove;
    auto panel = open(true);
    EXPECT_EQ(box().MyDraw1->Fdata[0].flg, 1) << "not cancelled";
    // The marks survive the opening only for erasing inside. Changing to the outside mode gives
    // the earlier selection up, since it was not chosen for that.
    panel->SpeedButton3->click(); // 範囲外 cancels
    EXPECT_EQ(box().FButonType, dtHaniGai);
    EXPECT_FALSE(panel->SpeedButton5->isEnabled());
}

TEST_F(RangeErasePanel, TheOutsideToolMarksWhatLiesOutsideARectangleForExecute)
{
    draw(3);
    auto panel = open();
    panel->SpeedButton3->click(); // 範囲外
    ASSERT_EQ(box().FButonType, dtHaniGai);
    click(5, 95);
    box().MouseMove(ShiftState(), 195, 75);
    click(195, 75); // world y 5 to 25: the line at 30 lies outside
    ASSERT_TRUE(panel->SpeedButton4->isEnabled());
    // The figures keep the order they were drawn in, so index 2 is the line at the height 30,
    // above the rectangle.
    EXPECT_EQ(box().MyDraw1->Fdata[2].flg, 1);
    panel->SpeedButton4->click();
    EXPECT_EQ(figures(), 2);
    for (const Rdata& r : box().MyDraw1->Fdata)
        EXPECT_LT(r.y1, 25);
    Undo2(box());
    EXPECT_EQ(figures(), 3);
}

TEST_F(RangeErasePanel, SpaceGoesRoundTheWheelStopsAtTheEnds)
{
    auto panel = open();
    std::vector<int> seen;
    // Space runs in a circle, from the start mode 0 through 1, 2 and 3 back to 0, and the
    // remembered mode follows it.
    for (int i = 0; i < 4; ++i) {
        int key = Qt::Key_Space;
        panel->ComboCalc1->KeyDown(key, Qt::NoModifier);
        seen.push_back(panel->Modes().Current());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(kioku[22], 0);
    panel->Modes().Press(TFrame11::Takakukei);
    // Polygon is the last mode, so a turn onwards changes nothing, yet the wheel is still reported
    // as handled. The turn back goes from 3 to 2.
    EXPECT_TRUE(panel->Modes().Wheel(-120));
    EXPECT_EQ(panel->Modes().Current(), TFrame11::Takakukei);
    EXPECT_TRUE(panel->Modes().Wheel(120));
    EXPECT_EQ(panel->Modes().Current(), TFrame11::Kiritori);
}

TEST_F(RangeErasePanel, PolygonNoticesDriveTheBackButton)
{
    auto panel = open();
    panel->Modes().Press(TFrame11::Takakukei);
    EXPECT_FALSE(panel->SpeedButton8->isEnabled());
    // A polygon step means that there is a corner to take back, so the back button comes on. The
    // chosen range ends the drawing: the back button goes off and the delete can run.
    notice(canvas_notice::SwitchOrMemberOrPolygonStep);
    EXPECT_TRUE(panel->SpeedButton8->isEnabled());
    notice(canvas_notice::RangeChosen);
    EXPECT_FALSE(panel->SpeedButton8->isEnabled());
    EXPECT_TRUE(panel->SpeedButton4->isEnabled());
    panel->SpeedButton4->click();
    // The panel stays in the polygon mode after the delete, so the next range can be drawn
    // straight away.
    EXPECT_EQ(box().FButonType, dtHanipg);
}

} // namespace

} // namespace panels_range_erase_test

// ---- The filter dialogs of 線個別 and 文字個別 ----

#include "ui/user_script.h"

#include "ui/controls/pen_button.h"
#include "ui/dialogs/pen_type_filter_dialog.h"
#include "ui/dialogs/text_style_filter_dialog.h"
#include "ui/panels/panel_popups.h"

#include <QCursor>
#include <QLineEdit>
#include <QPushButton>

namespace panels_range_erase_test {

namespace {

// Records which filter dialog the panel asks for, on which canvas.
class FilterPopups : public ui::PanelPopups {
public:
    bool Keypad(QPoint, QString&) override { return false; }
    int CommandList(QPoint, int) override { return -1; }
    bool PenTypeFilter(QWidget* owner, TcadBox& canvas, QPoint) override
    {
        // No dialog opens; the request is noted and answered as confirmed. The owner and the
        // canvas are kept as plain pointers, only to be compared.
        asked.push_back({"pen", owner, &canvas});
        return true;
    }
    bool TextStyleFilter(QWidget* owner, TcadBox& canvas, QPoint) override
    {
        asked.push_back({"text", owner, &canvas});
        return true;
    }
    struct Ask {
        std::string dialog;
        QWidget* owner;
        TcadBox* canvas;
    };
    std::vector<Ask> asked;
};

class RangeEraseFilters : public RangeErasePanel {
protected:
    // Opens the panel with the given popups. With the recording ones a test sees which dialog is
    // asked for; with null the panel opens the program's own dialogs.
    std::unique_ptr<TFrame11> openWith(ui::PanelPopups* popups)
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = popups;
        auto p = std::make_unique<TFrame11>(c, false);
        p->FirstLayout(store);
        p->show();
        return p;
    }

    FilterPopups popups;
};

TEST_F(RangeEraseFilters, LineFilterButtonOpensThePenAndLineTypeFilter)
{
    auto panel = openWith(&popups);
    ASSERT_TRUE(panel->SpeedButton16->isEnabled());
    panel->SpeedButton16->click();
    ASSERT_EQ(popups.asked.size(), 1u);
    EXPECT_EQ(popups.asked[0].dialog, "pen");
    // The panel itself has to be the owner, and the canvas has to be the one whose filter is being
    // set.
    EXPECT_EQ(popups.asked[0].owner, panel.get());
    EXPECT_EQ(popups.asked[0].canvas, &box());
}

TEST_F(RangeEraseFilters, TextButtonOpensTheStyleFilterExceptOnARightRelease)
{
    auto panel = openWith(&popups);
    // A pattern and its filter member are set first, so it shows what the right release clears:
    // the pattern goes, the member stays, and no dialog is asked for.
    box().SunPo.MoziRetu3 = "柱";
    box().SunPo.SyoukyoTyp.set(SakMoziMei);
    uitest::PressAndRelease(panel->SpeedButton9, Qt::RightButton);
    EXPECT_TRUE(box().SunPo.MoziRetu3.isEmpty());
    EXPECT_TRUE(box().SunPo.SyoukyoTyp.test(SakMoziMei)) << "the member stays as it was";
    EXPECT_TRUE(popups.asked.empty());
    // The left and the middle button both open the dialog, so two requests are recorded and the
    // right release has added none.
    uitest::PressAndRelease(panel->SpeedButton9, Qt::LeftButton);
    uitest::PressAndRelease(panel->SpeedButton9, Qt::MiddleButton);
    ASSERT_EQ(popups.asked.size(), 2u);
    for (const FilterPopups::Ask& a : popups.asked) {
        EXPECT_EQ(a.dialog, "text");
        EXPECT_EQ(a.canvas, &box());
    }
}

TEST_F(RangeEraseFilters, TheProgramsPenFilterNarrowsWhatARangeTakes)
{
    auto panel = openWith(nullptr);
    // The script is registered before the click, because the dialog is modal and the click returns
    // only when the dialog has been closed.
    uitest::WhenShown<ui::TSen_Set2>([](ui::TSen_Set2& d) {
        const QRect f = d.frameGeometry();
        EXPECT_EQ(f.top(), QCursor::pos().y() + 18);
        // Everything is released first, so that only the two buttons checked below remain. The
        // lists count from 0 and the pens and line types from 1, so index 1 is pen 2.
        d.ReleaseAll();
        d.ColourButtons[1]->setChecked(true); // pen 2 only
        d.TypeButtons[0]->setChecked(true);   // line type 1 only
        d.Button3->click();
    });
    panel->SpeedButton16->click();
    const TSyoukyoTyp& f = box().SunPo.SyoukyoTyp;
    // Every pen and every line type is checked, so one that was left in the filter is found as
    // well as one that is missing.
    for (int pen = 1; pen <= 10; ++pen)
        EXPECT_EQ(f.test(static_cast<size_t>(SakLcol(pen))), pen == 2) << pen;
    for (int typ = 1; typ <= 9; ++typ)
        EXPECT_EQ(f.test(static_cast<size_t>(SakLStyle(typ))), typ == 1) << typ;
    EXPECT_TRUE(f.test(SakSen)) << "the kinds stay";
}

TEST_F(RangeEraseFilters, TheProgramsTextFilterSetsThePattern)
{
    auto panel = openWith(nullptr);
    uitest::WhenShown<ui::TFmo_set2>([](ui::TFmo_set2& d) {
        // All the styles are cleared before style 3 is checked, so the loop below can expect it to
        // be the only one of the 60.
        d.CheckAll(false);
        d.SetStyleChecked(3, true);
        d.LabeledEdit1->setText("梁");
        d.Button1->click();
    });
    uitest::PressAndRelease(panel->SpeedButton9, Qt::LeftButton);
    const TSyoukyoTyp& f = box().SunPo.SyoukyoTyp;
    for (int style = 1; style <= 60; ++style)
        EXPECT_EQ(f.test(static_cast<size_t>(SakLMozi(style))), style == 3) << style;
    // Confirming with a text in the field also switches the filter member for it on, and the text
    // itself goes to the canvas as the pattern.
    EXPECT_TRUE(f.test(SakMoziMei));
    EXPECT_EQ(box().SunPo.MoziRetu3, "梁");
}

} // namespace

} // namespace panels_range_erase_test

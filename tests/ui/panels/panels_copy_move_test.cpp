// The copy and move panel on a canvas with a few figures: its selection
// tools per variant, the remembered tool, Space and the wheel, the notices
// it takes, the offset commit, the scale and angle controls and the mirror
// pop-up; and the commands from the main window as the user gives them.

#include "ui/panel_canvas_fixture.h"

#include "canvas/canvas_services.h"
#include "canvas/notifications.h"
#include "canvas/slots/copy_slots.h"
#include "canvas/tcadbox.h"
#include "commands/undo/undo_delete.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/copy_move_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace panels_copy_move_test {

namespace {

using ui::TFrame10;

// Pop-ups that answer the scale menu and the mirror pop-up from a script.
class CopyPopups : public uitest::ScriptedPlacementPopups {
public:
    // A left release on SpeedButton17 counts here and a right release in offsetCalls, so a test
    // can tell which of the two pop-ups was asked for.
    int continuousCalls = 0;
    int offsetCalls = 0;

    void ContinuousCopy(QWidget*, TcadBox&, QPoint, const QWidget*) override { ++continuousCalls; }
    bool OffsetValue(QWidget*, TcadBox&, QPoint, const QWidget*) override
    {
        ++offsetCalls;
        return false;
    }
    // Left as constructed, it plays a chooser closed without a name. A test that wants a file sets
    // it to true and a path, and the answer then holds for every later request until it is
    // changed.
    ui::FileChooserAnswer fileAnswer;
    std::vector<ui::FileChooserRequest> fileRequests;
    ui::FileChooserAnswer ChooseFile(QWidget*, const ui::FileChooserRequest& r) override
    {
        fileRequests.push_back(r);
        return fileAnswer;
    }
};

// open() turns this into the panel step CopyTicked or CopyCleared. Copy remembers its tool in
// kioku[13], Move in kioku[14].
enum class Variant { Copy, Move };

class CopyMovePanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        model::ResetCommandSettings();
        // Offsets are typed in real millimetres: at scale 1 they are the
        // drawing's own.
        box().FGrupe_Scale.fill(1);
        // The panel gets a bare pointer to this widget as its tool bar area, and the wheel tests
        // turn the wheel over it. It belongs to the fixture, so it outlives the panels, which are
        // locals of the tests.
        bar_ = std::make_unique<QWidget>();
        bar_->resize(1200, 29);
    }
    void TearDown() override { model::ResetCommandSettings(); }

    // The step comes before the first layout, because it settles whether the panel copies or
    // moves, and with that the cell the remembered tool is read from and the tools that show. The
    // flag zokukara opens the panel as if the attribute panel had handed its selection over.
    std::unique_ptr<TFrame10> open(Variant v, bool zokukara = false)
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        c.host.toolBarArea = bar_.get();
        c.host.refreshLayerBar = [this] { ++layerBarRefreshes; };
        auto p = std::make_unique<TFrame10>(c, zokukara);
        p->RunStep(v == Variant::Copy ? ui::PanelStep::CopyTicked : ui::PanelStep::CopyCleared);
        p->FirstLayout(store);
        return p;
    }

    // Two marked lines (an L at 20,20) and one unmarked line apart.
    void drawMarkedL()
    {
        Tdrawinp& d = *box().MyDraw1;
        // The three lines go into an operation of their own. A later move is a separate one, so a
        // single Undo2 takes back the move and leaves the lines where they were drawn.
        d.BeginOperation();
        for (Rdata r : {storetest::Line(20, 20, 30, 20), storetest::Line(20, 20, 20, 30)}) {
            r.flg = 1;
            d.data_add(r);
        }
        d.data_add(storetest::Line(100, 60, 120, 60));
        // The figures were put straight into the data, so the picture is cleared and painted again
        // by hand for the current view.
        d.Dcls();
        d.sakugaahan_kei(box().left_x, box().left_y, box().Right_x, box().Right_y,
                         box().Fbairitu, false);
    }
    // Looks through all the figures, marked or not, with a tolerance of 1e-6 since the positions
    // come out of floating-point conversions. The ends must come in the given order: the same line
    // stored from its other end does not count.
    bool has(double x1, double y1, double x2, double y2)
    {
        for (const Rdata& f : box().MyDraw1->Fdata)
            if (std::fabs(f.x1 - x1) < 1e-6 && std::fabs(f.y1 - y1) < 1e-6 &&
                std::fabs(f.x2 - x2) < 1e-6 && std::fabs(f.y2 - y2) < 1e-6)
                return true;
        return false;
    }
    // The corner is at (x, y) and both arms are 10 long, as drawMarkedL draws them. hasL(120, 20)
    // looks for a line from 120,20 to 130,20 and one from 120,20 to 120,30.
    bool hasL(double x, double y) { return has(x, y, x + 10, y) && has(x, y, x, y + 10); }

    // The base point clicked at world (x, y) and the cursor moved on, so that
    // a typed offset has a placement to follow.
    void takeBase(double x, double y)
    {
        // The selection must be confirmed before this, so that the canvas is waiting for a base
        // point. After the flush the panel has had its notice and stands on the placing page.
        click(box().WorldToPixelX(x), box().WorldToPixelY(y));
        box().MouseMove(ShiftState(), box().WorldToPixelX(x + 5), box().WorldToPixelY(y + 5));
        canvas.bus->flush();
    }
    // Enter in the offset box as the keyboard gives it: down, then up.
    void typeOffset(TFrame10& p, const QString& text)
    {
        type(p.CombobBox1, text);
        QTest::keyClick(p.CombobBox1->lineEdit(), Qt::Key_Return);
    }

    CopyPopups popups;
    std::unique_ptr<QWidget> bar_;
    // Counts the calls of the host's refreshLayerBar, which are expected only when figures really
    // changed their layer.
    int layerBarRefreshes = 0;
};

// ---- Selection tools ----

struct ToolCase {
    Variant variant;
    int tool;
    Sbuttontype mode;
    bool bubun;      // 部分 enabled
    bool mc;         // MC enabled
    int slot;        // the remembered-tool cell written
    uint8_t value;   // and its value
};

// Two buttons follow from the tool pressed: 部分 is off for the outside, cut-out and parametric
// tools, MC for the last two. The outside tool gives the same mode in both variants but writes to
// a different cell.
TEST_F(CopyMovePanel, EachSelectionToolSetsItsModeItsButtonsAndItsSlot)
{
    const ToolCase cases[] = {
        {Variant::Copy, TFrame10::Naka, dtHaniCopy, true, true, 13, 0},
        {Variant::Copy, TFrame10::Soto, dtHaniCopyGai, false, true, 13, 2},
        {Variant::Copy, TFrame10::Kiritori, dtKiritoriHani, false, false, 13, 1},
        {Variant::Copy, TFrame10::Takakukei, dtHanipgc, true, true, 13, 3},
        {Variant::Move, TFrame10::Naka, dtHaniMove, true, true, 14, 0},
        {Variant::Move, TFrame10::Soto, dtHaniCopyGai, false, true, 14, 2},
        {Variant::Move, TFrame10::Paramet, dtHaniParamet, false, false, 14, 1},
        {Variant::Move, TFrame10::Takakukei, dthanipgm, true, true, 14, 3},
    };
    for (const ToolCase& k : cases) {
        SCOPED_TRACE(testing::Message() << (k.variant == Variant::Copy ? "copy " : "move ") << k.tool);
        // No tool writes a 9, so a cell that still holds 9 afterwards was left alone. The check of
        // kioku[22] depends on this.
        kioku.fill(9);
        auto p = open(k.variant);
        // 範囲内 first, so that 多角形 finds 部分 enabled and leaves it so.
        p->Tools().Press(TFrame10::Naka);
        // Both buttons are switched on by hand, since otherwise a tool that switches them off
        // could not be told from one that does nothing.
        p->SpeedButton4->setEnabled(true);
        p->SpeedButton16->setEnabled(true);
        p->Tools().Button(k.tool)->click();
        EXPECT_EQ(box().FButonType, k.mode);
        EXPECT_EQ(p->SpeedButton14->isEnabled(), k.bubun);
        EXPECT_EQ(p->SpeedButton31->isEnabled(), k.mc);
        EXPECT_EQ(kioku[static_cast<size_t>(k.slot)], k.value);
        EXPECT_EQ(kioku[22], k.tool == TFrame10::Takakukei ? 3 : 9)
            << "the polygon tool makes the next range erase start in its polygon mode";
        EXPECT_EQ(p->SpeedButton4->isEnabled(), k.tool == TFrame10::Paramet)
            << "every tool but the parametric one withdraws the confirmation";
        if (k.tool == TFrame10::Takakukei) {
            EXPECT_FALSE(p->SpeedButton16->isEnabled());
        }
    }
}

// The canvas is left as after a finished selection: one marked line, the range flag set and a copy
// mode. The mark has to survive both the opening and the press of the outside tool, and does so
// only with zokukara set.
TEST_F(CopyMovePanel, AToolKeepsAHandedOverSelection)
{
    for (bool zokukara : {false, true}) {
        SCOPED_TRACE(zokukara);
        box().MyDraw1->cls();
        box().MyDraw1->BeginOperation();
        Rdata r = storetest::Line(10, 10, 50, 10);
        r.flg = 1;
        box().MyDraw1->data_add(r);
        box().FHaniAka_Cyu = true;
        box().FButonType = dtHaniCopy;
        auto p = open(Variant::Copy, zokukara);
        p->Tools().Press(TFrame10::Soto);
        EXPECT_EQ(box().MyDraw1->Fdata[0].flg == 1, zokukara)
            << "only the attribute panel's hand-over keeps its marks";
    }
}

struct RememberedCase {
    Variant variant;
    uint8_t slotValue;
    int tool;      // the tool down afterwards
    Sbuttontype mode;
};

// The same cell value can mean different tools: 1 is the cut-out when copying and the parametric
// tool when moving. The values 0, 2 and 3 open the tool of the same name in both variants.
TEST_F(CopyMovePanel, TheRememberedToolOpensItsToolAndOnlyTheVariantsOwnToolsShow)
{
    const RememberedCase cases[] = {
        {Variant::Copy, 0, TFrame10::Naka, dtHaniCopy},
        {Variant::Copy, 1, TFrame10::Kiritori, dtKiritoriHani},
        {Variant::Copy, 2, TFrame10::Soto, dtHaniCopyGai},
        {Variant::Copy, 3, TFrame10::Takakukei, dtHanipgc},
        {Variant::Move, 0, TFrame10::Naka, dtHaniMove},
        {Variant::Move, 1, TFrame10::Paramet, dtHaniParamet},
        {Variant::Move, 2, TFrame10::Soto, dtHaniCopyGai},
        {Variant::Move, 3, TFrame10::Takakukei, dthanipgm},
    };
    for (const RememberedCase& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.variant) << " slot " << int(k.slotValue));
        // The cell of the other variant stays 0. A panel that read the wrong cell would open 範囲内,
        // and the rows with 1, 2 and 3 would show it.
        kioku.fill(0);
        kioku[k.variant == Variant::Copy ? 13 : 14] = k.slotValue;
        auto p = open(k.variant);
        EXPECT_EQ(p->Tools().Current(), k.tool);
        EXPECT_EQ(box().FButonType, k.mode);
        EXPECT_EQ(p->btn_ichi(), TFrame10::SelectPage);
        const bool copy = k.variant == Variant::Copy;
        EXPECT_EQ(p->Copying(), copy);
        // The panel is not shown here, so isVisible would be false for every control. isHidden
        // tells whether a control was hidden explicitly.
        EXPECT_EQ(p->SpeedButton20->isHidden(), copy) << "ﾊﾟﾗﾒﾄﾘｯｸ only when moving";
        EXPECT_EQ(p->SpeedButton3->isHidden(), !copy) << "切出し only when copying";
        EXPECT_EQ(p->ComboBox5->isHidden(), !copy) << "back-erase only when copying";
        EXPECT_FALSE(p->SpeedButton4->isEnabled());
        EXPECT_FALSE(p->SpeedButton8->isEnabled());
    }
}

// Space goes round, so the fourth press is back at 範囲内. The wheel stops at the ends: of the three
// turns after the first, two reach the polygon tool and the last one changes nothing.
TEST_F(CopyMovePanel, SpaceAndTheWheelStepTheToolsInTheVariantsOrder)
{
    struct Case {
        Variant variant;
        std::vector<int> order; // Space from 範囲内, round
    } const cases[] = {
        {Variant::Copy, {TFrame10::Soto, TFrame10::Kiritori, TFrame10::Takakukei, TFrame10::Naka}},
        {Variant::Move, {TFrame10::Soto, TFrame10::Paramet, TFrame10::Takakukei, TFrame10::Naka}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.variant));
        auto p = open(k.variant);
        ASSERT_EQ(p->Tools().Current(), TFrame10::Naka);
        for (int expected : k.order) {
            QTest::keyClick(p->combobox2->lineEdit(), Qt::Key_Space);
            EXPECT_EQ(p->Tools().Current(), expected);
        }
        // The wheel: towards the user steps on, away steps back, the ends stay.
        wheelOver(*p, *bar_, -120);
        EXPECT_EQ(p->Tools().Current(), k.order[0]);
        wheelOver(*p, *bar_, -120);
        wheelOver(*p, *bar_, -120);
        wheelOver(*p, *bar_, -120);
        EXPECT_EQ(p->Tools().Current(), TFrame10::Takakukei);
        wheelOver(*p, *bar_, 120);
        EXPECT_EQ(p->Tools().Current(), k.order[1]);
        wheelOver(*p, *bar_, 2);
        EXPECT_EQ(p->Tools().Current(), k.order[1]) << "a turn below 3 units is not taken";
        // While placing the wheel leaves the tools alone.
        notice(canvas_notice::SourceTaken);
        // The notice above has moved the panel on to placing. A full turn that would have stepped
        // back a moment ago must now leave the tool as it is.
        wheelOver(*p, *bar_, 120);
        EXPECT_EQ(p->Tools().Current(), k.order[1]);
    }
}

// ---- Notices ----

TEST_F(CopyMovePanel, RestartingTheSelectionSetsTheModeOfTheToolDown)
{
    // Each row goes all the way to placing before the restart, so the mode that comes back has to
    // be worked out from the tool that is down.
    struct Case {
        Variant variant;
        int tool;
        Sbuttontype mode;
    } const cases[] = {
        {Variant::Copy, TFrame10::Naka, dtHaniCopy},
        {Variant::Copy, TFrame10::Soto, dtHaniCopyGai},
        {Variant::Copy, TFrame10::Kiritori, dtKiritoriHani},
        {Variant::Copy, TFrame10::Takakukei, dtHanipgc},
        {Variant::Move, TFrame10::Naka, dtHaniMove},
        {Variant::Move, TFrame10::Paramet, dtHaniParamet},
        {Variant::Move, TFrame10::Takakukei, dthanipgm},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.variant) << " tool " << k.tool);
        auto p = open(k.variant);
        p->Tools().Press(k.tool);
        // No range was chosen in this test, so the confirmation button is still off, and a click
        // on a disabled button does nothing.
        p->SpeedButton4->setEnabled(true);
        p->SpeedButton4->click();
        ASSERT_EQ(p->btn_ichi(), TFrame10::BasePointPage);
        notice(canvas_notice::SourceTaken);
        ASSERT_EQ(p->btn_ichi(), TFrame10::PlacePage);
        // The placing mode is set by hand, so the mode found after the notice must have been
        // written by the restart and cannot be left over from the tool press.
        box().FButonType = k.variant == Variant::Copy ? dtCopyFree : dtIdoFree;
        p->SpeedButton4->setEnabled(true);
        notice(canvas_notice::MirrorOrChainDone);
        EXPECT_EQ(box().FButonType, k.mode) << "a polygon tool goes on giving polygon ranges";
        EXPECT_EQ(p->Tools().Current(), k.tool);
        EXPECT_EQ(p->btn_ichi(), TFrame10::SelectPage);
        EXPECT_FALSE(p->SpeedButton4->isEnabled());
    }
}

// The notices are sent without any mouse work, so the test shows what the panel makes of each of
// them alone. Their order matters, as each step starts from the page and the buttons the one
// before has left.
TEST_F(CopyMovePanel, TheStepsOfACopyFollowTheCanvasNotices)
{
    auto p = open(Variant::Copy);
    notice(canvas_notice::RangeChosen);
    EXPECT_TRUE(p->SpeedButton4->isEnabled());
    notice(canvas_notice::SwitchOrMemberOrPolygonStep);
    EXPECT_TRUE(p->SpeedButton16->isEnabled());
    // Has the same effect as a click on the confirmation button: on to the base point page, with
    // the canvas in the placing mode of a copy.
    notice(canvas_notice::AreaConfirmed);
    EXPECT_EQ(p->btn_ichi(), TFrame10::BasePointPage);
    EXPECT_EQ(box().FButonType, dtCopyFree);
    EXPECT_FALSE(p->Label2->isHidden());
    notice(canvas_notice::SourceTaken);
    EXPECT_EQ(p->btn_ichi(), TFrame10::PlacePage);

    // A placement without an offset leaves 連続 as it was; with one it shows it.
    box().SunPo.Fm_x = box().SunPo.Fm_y = 0;
    notice(canvas_notice::StepDone);
    EXPECT_FALSE(p->SpeedButton8->isEnabled());
    box().SunPo.Fm_x = 120;
    box().SunPo.Fm_y = -40.5;
    notice(canvas_notice::StepDone);
    EXPECT_TRUE(p->SpeedButton8->isEnabled());
    EXPECT_EQ(p->CombobBox1->currentText(), QStringLiteral("120,-40.5"));

    // A drag-menu direction and a drag-menu re-selection.
    box().SunPo.HeikoEncyoku = 2;
    // Here the value travels from the canvas to the panel: the direction was changed in the canvas
    // state, and the notice makes the box follow.
    notice(canvas_notice::DragMenuSwitch);
    EXPECT_EQ(p->ComboBox3->currentIndex(), 2);
    p->Tools().Press(TFrame10::Kiritori);
    // Going back to selecting also forgets the offset: the 120,-40.5 from above is gone from the
    // canvas, the list holds 0,0 alone, and the repeat button is off because there is nothing to
    // repeat.
    notice(canvas_notice::DragMenuReselect);
    EXPECT_EQ(p->btn_ichi(), TFrame10::SelectPage);
    EXPECT_EQ(box().FButonType, dtKiritoriHani);
    EXPECT_EQ(box().SunPo.Fm_x, 0);
    EXPECT_EQ(p->CombobBox1->count(), 1);
    EXPECT_EQ(p->CombobBox1->currentText(), QStringLiteral("0,0"));
    EXPECT_FALSE(p->SpeedButton8->isEnabled());

    // A point read during the selection goes straight to placing.
    notice(canvas_notice::BoundaryCompleted);
    EXPECT_EQ(p->btn_ichi(), TFrame10::PlacePage);
    EXPECT_EQ(box().FButonType, dtCopyFree);
    EXPECT_TRUE(p->onNotify(104)) << "taken and nothing done";
}

// ---- Offsets ----

TEST_F(CopyMovePanel, ATypedOffsetPlacesOnceSetsTheFreeDirectionAndEnablesRepeat)
{
    drawMarkedL();
    auto p = open(Variant::Copy);
    p->SpeedButton4->setEnabled(true);
    p->SpeedButton4->click();
    takeBase(20, 20);
    ASSERT_EQ(p->btn_ichi(), TFrame10::PlacePage);
    // Set to a direction other than the free one, so that the return to 0 can be seen. A typed
    // pair gives both parts of the offset, which a fixed direction would restrict.
    p->ComboBox3->setCurrentIndex(1);
    const int32_t before = figures();

    // From the base point 20,20 the offset 100,0 puts the corner of the new L at 120,20. The L has
    // two lines, hence two more figures.
    typeOffset(*p, QStringLiteral("100,0"));
    EXPECT_EQ(figures(), before + 2);
    EXPECT_TRUE(hasL(120, 20));
    EXPECT_EQ(p->ComboBox3->currentIndex(), 0);
    EXPECT_EQ(box().SunPo.HeikoEncyoku, 0);
    EXPECT_TRUE(p->SpeedButton8->isEnabled());

    // The same offset again places nothing.
    QTest::keyClick(p->CombobBox1->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(figures(), before + 2);
    // 連続 places one offset further on.
    p->SpeedButton8->click();
    // The repeat adds the offset once more to the last placement, 120 + 100 = 220, and does not
    // count from the original.
    EXPECT_TRUE(hasL(220, 20));
}

// A new panel's list starts with 0,0, so the added items make it 0,0 / 10,0 / 5,5 / 0,20. Opening
// the list moves the 5,5 on show from its old place to the top, and the others keep their order.
TEST_F(CopyMovePanel, TheOffsetListOpensWithTheShownOffsetOnTopOnce)
{
    auto p = open(Variant::Copy);
    for (const char* item : {"10,0", "5,5", "0,20"})
        p->CombobBox1->addItem(QString::fromLatin1(item));
    p->CombobBox1->setEditText(QStringLiteral("5,5"));
    p->CombobBox1->showPopup();
    QStringList items;
    for (int i = 0; i < p->CombobBox1->count(); ++i)
        items << p->CombobBox1->itemText(i);
    EXPECT_EQ(items, (QStringList{"5,5", "0,0", "10,0", "0,20"}));
    EXPECT_EQ(p->CombobBox1->currentText(), QStringLiteral("5,5"));
    p->CombobBox1->hidePopup();
}

// The two lines are placed however far the offset reaches and whatever its signs are. An offset of
// zero, or as close to it as 0.00001, places nothing even as the first one typed.
TEST_F(CopyMovePanel, TheFirstOffsetTypedIsTakenWhateverItIs)
{
    struct Case {
        const char* text;
        int added; // figures
    } const cases[] = {
        {"5000,2000", 2},
        {"0,0", 0},
        {"0.00001,0", 0},
        {"-30,10", 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        // Each row draws its own L, so the figures of the row before are removed first.
        box().MyDraw1->cls();
        drawMarkedL();
        auto p = open(Variant::Copy);
        p->SpeedButton4->setEnabled(true);
        p->SpeedButton4->click();
        takeBase(20, 20);
        const int32_t before = figures();
        typeOffset(*p, QString::fromLatin1(k.text));
        EXPECT_EQ(figures(), before + k.added);
        // Ends the placement that is still under way, which would otherwise reach into the next
        // row on the same canvas.
        box().All_Esc(false);
    }
}

// The corner goes from 20,20 to 20,60, and the L at the old place must be gone, which sets a move
// apart from a copy. Both the removal and the new lines have to come back with a single Undo2.
TEST_F(CopyMovePanel, AMoveByATypedOffsetIsOneUndoStep)
{
    drawMarkedL();
    auto p = open(Variant::Move);
    p->SpeedButton4->setEnabled(true);
    p->SpeedButton4->click();
    ASSERT_EQ(box().FButonType, dtIdoFree);
    takeBase(20, 20);
    typeOffset(*p, QStringLiteral("0,40"));
    EXPECT_TRUE(hasL(20, 60));
    EXPECT_FALSE(hasL(20, 20));
    EXPECT_FALSE(p->SpeedButton8->isEnabled()) << "連続 is for copies";
    Undo2(box());
    EXPECT_TRUE(hasL(20, 20));
    EXPECT_FALSE(hasL(20, 60));
}

TEST_F(CopyMovePanel, TheStockButtonKeepsTheCopyDataInTheClipboard)
{
    drawMarkedL();
    // The clipboard works in memory, so the test neither reads nor changes the one of the desktop.
    // It is declared before the panel that points to it and is therefore destroyed after it.
    platform::MemoryClipboardBackend backend;
    platform::Clipboard clip(backend);
    // The stock number is part of the format name: 0 is looked up as Rystock00 below.
    box().Fstock_no = 0;
    auto p = open(Variant::Copy);
    p->StockClipboard = &clip;
    p->SpeedButton4->setEnabled(true);
    p->SpeedButton4->click();
    takeBase(20, 20);
    // The right button asks for a file name instead. The scripted chooser answers as if closed, so
    // this click leaves nothing behind.
    QTest::mouseClick(p->SpeedButton21, Qt::RightButton);
    EXPECT_FALSE(clip.GetData(QStringLiteral("Rystock00"))) << "the right button does not stock";
    QTest::mouseClick(p->SpeedButton21, Qt::LeftButton);
    const std::optional<QByteArray> stock = clip.GetData(QStringLiteral("Rystock00"));
    ASSERT_TRUE(stock);
    EXPECT_FALSE(stock->isEmpty());
    EXPECT_EQ(box().MyDraw1->FCopydata.Count(), 2) << "the copy data stays for placing";
}

TEST_F(CopyMovePanel, TheStocksRightButtonSavesAFigureFileAndStaysWhenItCannot)
{
    drawMarkedL();
    auto p = open(Variant::Copy);
    p->SpeedButton4->setEnabled(true);
    p->SpeedButton4->click();
    takeBase(20, 20);

    std::vector<QString> saved;
    bool writes = false;
    // Takes the place of the canvas's save service, so no file is written. It catches writes by
    // reference: the same function reports failure at first and success once the test has changed
    // the flag.
    box().services.copy().ZukeiHozonziko = [&](TcadBox&, const QString& name, bool han) {
        EXPECT_TRUE(han);
        saved.push_back(name);
        return writes;
    };
    // Closed without a name: nothing saved, still placing.
    QTest::mouseClick(p->SpeedButton21, Qt::RightButton);
    ASSERT_EQ(popups.fileRequests.size(), 1u);
    EXPECT_TRUE(popups.fileRequests[0].save);
    EXPECT_EQ(popups.fileRequests[0].title, QStringLiteral("Ry図形保存"));
    EXPECT_EQ(popups.fileRequests[0].defaultSuffix, QStringLiteral("sk3"));
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(p->btn_ichi(), TFrame10::PlacePage);

    // A file that could not be written leaves the panel placing.
    popups.fileAnswer = {true, QStringLiteral("/tmp/door.sk3")};
    QTest::mouseClick(p->SpeedButton21, Qt::RightButton);
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_EQ(p->btn_ichi(), TFrame10::PlacePage);

    writes = true;
    QTest::mouseClick(p->SpeedButton21, Qt::RightButton);
    // The name is in the list twice because the failed attempt had also reached the service. The
    // click after it asked for the name again and passed it on anew.
    EXPECT_EQ(saved, (std::vector<QString>{QStringLiteral("/tmp/door.sk3"),
                                           QStringLiteral("/tmp/door.sk3")}));
    EXPECT_EQ(p->btn_ichi(), TFrame10::SelectPage) << "back to selecting";
    EXPECT_EQ(box().FButonType, dtHaniCopy);
}

// ---- Scale and angle ----

TEST_F(CopyMovePanel, RightClicksOnTheScaleCycleItsSignsAndTheMenuKeepsThem)
{
    auto p = open(Variant::Copy);
    type(p->ComboBox4, QStringLiteral("2,3"));
    enter(p->ComboBox4);
    ASSERT_EQ(box().SunPo.b_x, 2);
    ASSERT_EQ(box().SunPo.b_y, 3);
    // From 2,3 the right clicks give x negative, then y negative, then the plain pair, and after
    // that x again. The pair with both signs negative is not part of the round.
    const char* cycle[] = {"-2,3", "2,-3", "2,3", "-2,3"};
    for (const char* shown : cycle) {
        rightClick(p->ComboBox4);
        EXPECT_EQ(p->ComboBox4->currentText(), QString::fromLatin1(shown));
        EXPECT_EQ(Format("%g,%g", box().SunPo.b_x, box().SunPo.b_y), QString::fromLatin1(shown));
    }

    // -1,1, then the menu's 0.5: the mirror stays.
    type(p->ComboBox4, QStringLiteral("-1,1"));
    enter(p->ComboBox4);
    // The menu's answer is a percentage: 50 makes 0.5. Only the sizes are replaced and the signs
    // stay, so -1,1 becomes -0.5,0.5.
    popups.menuAnswer = 50;
    p->SpeedButton27->click();
    EXPECT_EQ(popups.menuCalls, 1);
    EXPECT_EQ(p->ComboBox4->currentText(), QStringLiteral("-0.5,0.5"));
    EXPECT_EQ(box().SunPo.b_x, -0.5);
    EXPECT_EQ(box().SunPo.b_y, 0.5);
    // The cycle starts again from the menu's pair.
    rightClick(p->ComboBox4);
    EXPECT_EQ(p->ComboBox4->currentText(), QStringLiteral("0.5,0.5"));
    // A menu closed without a pick changes nothing.
    popups.menuAnswer = -1;
    p->SpeedButton27->click();
    EXPECT_EQ(p->ComboBox4->currentText(), QStringLiteral("0.5,0.5"));
}

// The first button adds a quarter turn: 300 + 90 = 390, which is brought back to 30. Canvas and
// box both show it.
TEST_F(CopyMovePanel, TheAngleButtonsTurnTheRotation)
{
    auto p = open(Variant::Copy);
    type(p->combobox2, QStringLiteral("300"));
    enter(p->combobox2);
    ASSERT_EQ(box().SunPo.H_kakudo, 300);
    p->SpeedButton12->click(); // 度
    EXPECT_EQ(p->combobox2->currentText(), QStringLiteral("30"));
    EXPECT_EQ(box().SunPo.H_kakudo, 30);

    // 角度毎 adds the box's value with the left button and takes it away
    // with the right; an expression counts by its value, no value turns
    // nothing.
    struct Step {
        const char* text;
        Qt::MouseButton button;
        double after;
    } const steps[] = {
        {"15", Qt::LeftButton, 45},
        {"15", Qt::RightButton, 30},
        {"2*10", Qt::LeftButton, 50},
        {"2*", Qt::LeftButton, 50},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        p->combobox2->setEditText(QString::fromLatin1(s.text));
        QTest::mouseClick(p->SpeedButton5, s.button);
        EXPECT_DOUBLE_EQ(box().SunPo.H_kakudo, s.after);
        // With this button the box holds the step and the canvas the sum, so the text stays as
        // typed and can be used for the next turn.
        EXPECT_EQ(p->combobox2->currentText(), QString::fromLatin1(s.text));
    }
}

TEST_F(CopyMovePanel, ShiftSpaceStepsTheAngleAndSpaceTheDirectionWhilePlacing)
{
    auto p = open(Variant::Copy);
    // The placing mode is set directly, because it decides what Space does. While selecting, the
    // same key steps the tools.
    box().FButonType = dtCopyFree;
    for (double expected : {90.0, 180.0, 270.0, 0.0, 90.0}) {
        QTest::keyClick(p->CombobBox1->lineEdit(), Qt::Key_Space, Qt::ShiftModifier);
        EXPECT_EQ(box().SunPo.H_kakudo, expected);
        EXPECT_EQ(p->combobox2->currentText(), FloatToStr(expected));
    }
    // An angle that is no quarter turn does not go on to the next one: 45 goes back to 0.
    box().SunPo.H_kakudo = 45;
    QTest::keyClick(p->ComboBox4->lineEdit(), Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(box().SunPo.H_kakudo, 0);
    for (int expected : {1, 2, 0}) {
        QTest::keyClick(p->combobox2->lineEdit(), Qt::Key_Space);
        EXPECT_EQ(p->ComboBox3->currentIndex(), expected);
        EXPECT_EQ(box().SunPo.HeikoEncyoku, expected);
    }
    EXPECT_EQ(p->Tools().Current(), TFrame10::Naka) << "the selection tool stays while placing";
}

// The first pick levels the selection: a line at 30 degrees needs a rotation of 360 - 30 = 330,
// which the panel also keeps in Sen_Heikou_Kakudo. The second pick adds the new line's angle to
// that, 330 + 10 = 340, while the box shows the line's own 10.
TEST_F(CopyMovePanel, AnglePicksLevelTheSelectionAndThenTurnItToAPickedLine)
{
    lineAt(20, 20, 60, 30);
    lineAt(20, 70, 60, 10);
    auto p = open(Variant::Copy);
    box().FButonType = dtCopyFree;

    p->SpeedButton10->click(); // X軸平行
    ASSERT_EQ(box().FButonType, dtkakudo);
    const double c30 = std::cos(30 * kDegToRad), s30 = std::sin(30 * kDegToRad);
    // Each click falls 10 units along its line from the start, worked out from the line's angle,
    // so that it hits that line and no other.
    click(box().WorldToPixelX(20 + 10 * c30), box().WorldToPixelY(20 + 10 * s30));
    EXPECT_EQ(box().FButonType, dtCopyFree);
    EXPECT_NEAR(box().SunPo.H_kakudo, 330, 1e-9);
    EXPECT_NEAR(p->Sen_Heikou_Kakudo(), 330, 1e-9);

    p->SpeedButton19->click(); // 角取得
    const double c10 = std::cos(10 * kDegToRad), s10 = std::sin(10 * kDegToRad);
    click(box().WorldToPixelX(20 + 10 * c10), box().WorldToPixelY(70 + 10 * s10));
    EXPECT_EQ(p->combobox2->currentText(), QStringLiteral("10"));
    EXPECT_NEAR(box().SunPo.H_kakudo, 340, 1e-9);
}

// ---- Pop-ups and other controls ----

TEST_F(CopyMovePanel, TheMirrorPopUpSetsTheScaleAndTheAngleItChose)
{
    struct Case {
        ui::PanelPopups::MirrorChoice answer;
        const char* scale;
        const char* angle;
    };
    // The answer holds the two scale factors and then the angle. A field of -100 gives the neutral
    // value: 1 for a scale and 0 for an angle. The rows cover a mirror alone, an angle alone and
    // neither.
    const Case cases[] = {
        {{-1, 1, -100}, "-1,1", "0"},
        {{-100, -100, 90}, "1,1", "90"},
        {{-100, -100, -100}, "1,1", "0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.scale);
        auto p = open(Variant::Copy);
        popups.mirrorAnswer = k.answer;
        // A scale that no row expects, so that 1,1 must have been written by the pop-up's answer
        // and was not there before.
        p->ComboBox4->setEditText(QStringLiteral("7"));
        p->AfterCanvasClick(2);
        EXPECT_EQ(popups.mirrorCalls, 0) << "only a right click that read no point";
        p->AfterCanvasClick(1);
        EXPECT_EQ(popups.mirrorCalls, 1);
        EXPECT_EQ(p->ComboBox4->currentText(), QString::fromLatin1(k.scale));
        EXPECT_EQ(p->combobox2->currentText(), QString::fromLatin1(k.angle));
        // The pop-ups belong to the fixture and are shared by the rows, so the count starts again
        // from 0 for the next one.
        popups.mirrorCalls = 0;
    }
}

TEST_F(CopyMovePanel, TheWriteTargetTheDivisionAndTheOptionBoxesReachTheCanvas)
{
    // The settings have to be in place before open(), because the first layout carries them over
    // to the canvas and the buttons.
    KomandSet3.Copy_Layer = 2;
    KomandSet2.Bunkatu = 4;
    KomandSet2.BunPitch = 300;
    box().FSenUrakesi = 1;
    auto p = open(Variant::Copy);
    EXPECT_EQ(box().SunPo.KakikomiLay, 2);
    EXPECT_TRUE(p->SpeedButton24->isChecked());
    EXPECT_EQ(box().SunPo.Bunkatu, 4);
    EXPECT_EQ(box().SunPo.BunPitch, 300);
    EXPECT_EQ(p->ComboBox5->currentIndex(), 1);
    p->SpeedButton23->click();
    EXPECT_EQ(box().SunPo.KakikomiLay, 1);
    p->ComboBox5->setCurrentIndex(2);
    EXPECT_EQ(box().FSenUrakesi, 2);
    p->CheckBox5->setChecked(true);
    EXPECT_TRUE(box().SunPo.Pen_colsyu);

    // 割: the division settings when copying, the offset on a right release.
    QTest::mouseClick(p->SpeedButton17, Qt::LeftButton);
    // The two buttons lead to different pop-ups, and one count of 1 for each shows that neither
    // click opened both.
    QTest::mouseClick(p->SpeedButton17, Qt::RightButton);
    EXPECT_EQ(popups.continuousCalls, 1);
    EXPECT_EQ(popups.offsetCalls, 1);

    // MC switches between the two placements only while placing.
    box().FButonType = dtCopyFree;
    p->SpeedButton31->click();
    EXPECT_EQ(box().FButonType, dtIdoFree);
    p->SpeedButton31->click();
    EXPECT_EQ(box().FButonType, dtCopyFree);
    // Back in a selection mode the button must not touch the mode, or a range being chosen would
    // turn into a placement.
    box().FButonType = dtHaniCopy;
    p->SpeedButton31->click();
    EXPECT_EQ(box().FButonType, dtHaniCopy);
}

// The filter is held by reference, so each check reads the canvas's current state. Clearing a box
// takes away its own kind and leaves the others, while a right release on a box drops the other
// kinds.
TEST_F(CopyMovePanel, TheKindBoxesNarrowTheFilterAndARightReleaseKeepsOneKind)
{
    box().SunPo.MoziRetu3 = QStringLiteral("  ");
    auto p = open(Variant::Move);
    const TSyoukyoTyp& f = box().SunPo.SyoukyoTyp;
    EXPECT_FALSE(f.test(SakNanameSen));
    EXPECT_FALSE(f.test(SakMoziMei)) << "a blank content pattern is no pattern";
    p->CheckBox3->setChecked(false); // 円
    EXPECT_FALSE(f.test(SakEn));
    EXPECT_TRUE(f.test(SakSen));
    // Only the release is sent, without a press before it, which shows that the release alone does
    // the work.
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::RightButton,
                   Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(p->CheckBox4, &up); // 文字
    EXPECT_TRUE(f.test(SakMozi));
    EXPECT_FALSE(f.test(SakSen));
    EXPECT_FALSE(f.test(SakTen));
    EXPECT_FALSE(f.test(SakEn));
}

TEST_F(CopyMovePanel, TextEditCorrectsTheSelectedTextsOnceARangeIsChosen)
{
    Tdrawinp& d = *box().MyDraw1;
    d.BeginOperation();
    for (const auto& [s, y] : {std::pair{"one", 30.0}, std::pair{"two", 10.0}}) {
        Rdata t = storetest::Text(d, s);
        t.my1 = t.my2 = y;
        t.flg = 1;
        d.data_add(t);
    }
    d.data_add(storetest::Line(10, 10, 50, 10));
    // The line is marked too, so a correction list holding just the two texts proves that other
    // kinds of figures are left out.
    d.Fdata[2].flg = 1;
    auto p = open(Variant::Move);
    // Changes the first text only and returns true to accept the list. The second text must come
    // through as it was.
    popups.correct = [](QStringList& texts) {
        texts[0] = QStringLiteral("ONE");
        return true;
    };
    // Three figures are already marked here, but the button waits for the RangeChosen notice and
    // not for marks.
    p->SpeedButton32->click();
    EXPECT_TRUE(popups.correctionLists.empty()) << "nothing before a range was chosen";
    notice(canvas_notice::RangeChosen);
    const Sbuttontype mode = box().FButonType;
    p->SpeedButton32->click();
    ASSERT_EQ(popups.correctionLists.size(), 1u);
    EXPECT_EQ(popups.correctionLists[0], (QStringList{"one", "two"})) << "the texts only";
    QStringList texts;
    for (const Rdata& r : d.Fdata)
        if (r.ztyp == DrMozi)
            texts.push_back(d.FStrList[r.s]);
    // Sorted because the order in which the texts stand in the figure data after the correction is
    // not what this test is about.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"ONE", "two"}));
    EXPECT_EQ(box().FButonType, mode);
    for (const Rdata& r : d.Fdata)
        EXPECT_NE(r.flg, 1) << "the selection is cancelled";
}

// The figure starts in group 3, layer 5, and the write target is group 1, layer 2. Both numbers
// differ, so a move that changed only one of them would be noticed.
TEST_F(CopyMovePanel, MovingTheSelectionToTheWriteLayerAsksFirst)
{
    Tdrawinp& d = *box().MyDraw1;
    d.BeginOperation();
    Rdata r = storetest::Line(10, 10, 50, 10);
    r.flg = 1;
    r.glp = 3;
    r.lay = 5;
    d.data_add(r);
    box().FWriteGrupe_No = 1;
    box().FWriteReiya_No = 2;
    auto p = open(Variant::Copy);
    // The handler catches this by reference, so setting it to Yes later changes the answer without
    // a new handler.
    platform::MsgResult answer = platform::MsgResult::Cancel;
    QStringList asked;
    platform::MessageHandlerToken token = platform::InstallMessageHandler(
        [&](const platform::MessageRequest& m) {
            asked << m.text;
            return answer;
        });

    p->SpeedButton37->click();
    EXPECT_TRUE(asked.isEmpty()) << "nothing before a range was chosen";
    notice(canvas_notice::RangeChosen);
    p->SpeedButton37->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("選択されているデーターを、書込みレイヤに移動しますがよろしいですか？"));
    EXPECT_EQ(d.Fdata[0].glp, 3) << "Cancel moves nothing";
    EXPECT_EQ(d.Fdata[0].lay, 5);
    // The layer bar is refreshed only after a real move; a cancelled question leaves both it and
    // the figure as they were.
    EXPECT_EQ(layerBarRefreshes, 0);

    answer = platform::MsgResult::Yes;
    p->SpeedButton37->click();
    EXPECT_EQ(d.Fdata[0].glp, 1);
    EXPECT_EQ(d.Fdata[0].lay, 2);
    // One refresh in all: neither the press before a range was chosen nor the cancelled one has
    // added to the count.
    EXPECT_EQ(layerBarRefreshes, 1);
}

} // namespace

} // namespace panels_copy_move_test

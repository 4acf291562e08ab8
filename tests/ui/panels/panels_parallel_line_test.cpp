// The parallel-line panel: the tool it opens with, the factor buttons, the count box and
// "線本数", the wall options, Space and the wheel, the canvas notices; and,
// through the main window, copies of a line at the spacing, "連続", walls
// from range-selected centre lines, a double line, an offset circle, a
// picked spacing and copies between given end points, each taken back by F4;
// and the offsets of a range selection from 範囲 and 確定.

#include "ui/mainwindow_file_fixture.h"
#include "ui/panel_canvas_fixture.h"
#include "scripted_list_popups.h"
#include "ui/user_script.h"

#include "canvas/canvas_services.h"
#include "canvas/notifications.h"
#include "canvas/slots/dimension_slots.h"
#include "canvas/tcadbox.h"
#include "commands/dimension/chain_dimension_commands.h"
#include "commands/dimension/chain_dimension_object.h"
#include "kernel/format.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/parallel_line_panel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace panels_parallel_line_test {

namespace {

using ui::TFrame4;

// Does nothing; it is registered so that a mode counts as having a command in this fixture's
// registry. The tests of the panel look at the mode a tool sets and not at what the command then
// draws.
void StandInHandler(TcadBox&, ShiftState, double, double) {}

// The modes of the panel's other tools, which their own families bring.
constexpr Sbuttontype kOtherModes[] = {dtwsen, dtFukuen, dtFukuSenTanbu, dtSenkankaku,
                                       dtFukusenHaniSen};

// Holds what a TFrame4 is given pointers to: the two settings records, the scripted popups and the
// bar. A test changes kioku[4], set1 or set2 before open() to choose what the panel starts from,
// and reads the same records afterwards to see what it stored.
class ParallelLinePanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        uitest::PanelCanvasTest::SetUp();
        for (Sbuttontype m : kOtherModes)
            canvas.registry.setHandlers(m, {StandInHandler});
        barWidget = std::make_unique<QWidget>();
        barWidget->resize(600, 30);
    }
    // Each call builds a new panel on the same canvas and the same records, so what an earlier
    // panel left in kioku or the settings is what the next one finds, unless the test resets it.
    // FirstLayout is run here, so a test gets a panel whose tool is already pressed.
    std::unique_ptr<TFrame4> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.set1 = &set1;
        c.set2 = &set2;
        c.popups = &popups;
        c.host.toolBarArea = barWidget.get();
        auto p = std::make_unique<TFrame4>(c);
        p->FirstLayout(store);
        return p;
    }
    // The wheel is turned over the bar and not over one of its boxes; a positive delta goes back
    // in the order of the tools, a negative one forward.
    void turnOverBar(TFrame4& panel, int delta) { wheelOver(panel, *barWidget, delta); }

    RKomandSet1 set1;
    RKomandSet2 set2;
    uitest::ScriptedListPopups popups;
    std::unique_ptr<QWidget> barWidget;
    platform::MessageBoxRecorder boxes;
};

// A right click on the canvas that read no point opens list 3: its first
// row presses the range, its last the two-line conversion, the cancel row
// nothing.
TEST_F(ParallelLinePanel, TheCommandListPressesTheRangeOrTheWalls)
{
    auto p = open();
    struct {
        int row;
        int tool;
    } const cases[] = {{0, TFrame4::Hani}, {2, TFrame4::Nisenka}, {1, TFrame4::Nisenka},
                       {-1, TFrame4::Nisenka}};
    // One panel serves the rows in turn, so their order matters: row 1 and the cancel row come
    // after row 2 and have to leave its tool, Nisenka, as it is.
    for (const auto& c : cases) {
        popups.listRow = c.row;
        p->AfterCanvasClick(1);
        EXPECT_EQ(p->Tools().Current(), c.tool) << c.row;
    }
    EXPECT_EQ(popups.listsAsked, (std::vector<int>{3, 3, 3, 3}));
    p->AfterCanvasClick(2);
    EXPECT_EQ(popups.listsAsked.size(), 4u) << "only a right click that read nothing asks";
}

TEST_F(ParallelLinePanel, OpensWithTheRememberedToolOrTheParallelLines)
{
    struct Case {
        const char* what;
        uint8_t remembered;
        int tool;
        Sbuttontype mode;
        uint8_t rememberedAfter;
    };
    // A remembered number from 0 to 4 opens its tool; 9 is none of them, so the panel falls back
    // to the parallel lines and writes 0 over it. The walls open in dtHani like the range, because
    // they too start with choosing lines.
    const Case cases[] = {
        {"parallel lines", 0, TFrame4::Fukusen, dtFukusen, 0},
        {"walls", 4, TFrame4::Nisenka, dtHani, 4},
        {"an unknown number", 9, TFrame4::Fukusen, dtFukusen, 0},
        {"end points", 1, TFrame4::Tanbu, dtFukuSenTanbu, 1},
        {"double line", 2, TFrame4::Wsen, dtwsen, 2},
        {"range", 3, TFrame4::Hani, dtHani, 3},
    };
    for (const Case& c : cases) {
        kioku[4] = c.remembered;
        // Values that opening must replace: the count goes back to 1 and so does kaku15_han,
        // whatever the last panel left.
        box().SunPo.RenzokuSen = 7;
        box().SunPo.kaku15_han = 0;
        auto panel = open();
        EXPECT_EQ(panel->Tools().Current(), c.tool) << c.what;
        EXPECT_EQ(box().FButonType, c.mode) << c.what;
        EXPECT_EQ(kioku[4], c.rememberedAfter) << c.what;
        EXPECT_EQ(box().SunPo.RenzokuSen, 1) << c.what;
        EXPECT_EQ(panel->ComboCalc1->currentText(), QStringLiteral("1")) << c.what;
        EXPECT_EQ(box().SunPo.kaku15_han, 1) << c.what;
        EXPECT_TRUE(panel->SpeedButton6->isEnabled()) << c.what;
        EXPECT_TRUE(panel->SpeedButton4->isEnabled()) << c.what << ": 線間隔取得";
        EXPECT_TRUE(panel->SpeedButton15->isEnabled()) << c.what << ": 2線化 needs only a range";
    }
    // Lines of every pen and type, nothing else.
    const TSyoukyoTyp& f = box().SunPo.SyoukyoTyp;
    EXPECT_TRUE(f.test(SakSen));
    EXPECT_FALSE(f.test(SakEn) || f.test(SakMozi) || f.test(SakTen) || f.test(SakNanameSen));
    EXPECT_TRUE(f.test(SakLcol(10)) && f.test(SakLStyle(1)));
    // SakSen and twenty flags of pens and line types make 21; a flag too many would let the range
    // take other figures too.
    EXPECT_EQ(f.count(), 21u);
}

TEST_F(ParallelLinePanel, ToolsSetTheirModesSpacingsAndRememberedNumbers)
{
    // Different spacings, so that a tool that reads the wrong setting shows a wrong number: 250
    // for the copies, 120 for the range and the walls, 30 and 70 for the double line.
    set1.Fukusen_kankaku = 250;
    set2.Nisenka_kankaku = 120;
    set2.Fukusen_ryomen = 1;
    set2.Fukusen_wsen1 = 30;
    set2.Fukusen_wsen2 = 70;
    auto panel = open();

    panel->SpeedButton6->click(); // 端指定
    EXPECT_EQ(box().FButonType, dtFukuSenTanbu);
    EXPECT_EQ(box().SunPo.FukuSun, 250);
    EXPECT_EQ(panel->ComboCalc5->currentText(), QStringLiteral("250"));
    EXPECT_EQ(kioku[4], 1);

    panel->SpeedButton3->click(); // ２線
    EXPECT_EQ(box().FButonType, dtwsen);
    EXPECT_EQ(panel->combobox2->currentText(), QStringLiteral("30,70"));
    EXPECT_EQ(box().SunPo.Wsen_Kan1, 30);
    EXPECT_EQ(box().SunPo.Wsen_kan2, 70);
    EXPECT_EQ(kioku[4], 2);
    EXPECT_TRUE(ui::InStrip(panel->combobox2));
    EXPECT_FALSE(ui::InStrip(panel->ComboCalc5));
    panel->CheckBox1->click();
    EXPECT_EQ(box().SunPo.kaku15_han, 0);

    panel->ComboCalc5->setEditText(QStringLiteral("80"));
    panel->ComboCalc5->Click();
    panel->SpeedButton5->click(); // 復円
    EXPECT_EQ(box().FButonType, dtFukuen);
    EXPECT_EQ(box().SunPo.FukuSun, 80);
    EXPECT_EQ(kioku[4], 2) << "the offset circle leaves the remembered tool";
    EXPECT_TRUE(ui::InStrip(panel->ComboCalc5));

    panel->SpeedButton1->click(); // 範囲
    EXPECT_EQ(box().FButonType, dtHani);
    EXPECT_EQ(box().SunPo.FukuSun, 120);
    EXPECT_EQ(panel->Combocalc2->currentText(), QStringLiteral("120"));
    EXPECT_EQ(panel->ComboBox3->currentIndex(), 1);
    EXPECT_FALSE(panel->SpeedButton7->isEnabled());
    EXPECT_EQ(kioku[4], 3);

    // Set before the button is pressed, because the press loads the toggles: 3 is 1 for 交点包絡 plus
    // 2 for 端部線付. With end lines the overhang box is greyed.
    set2.Nisenka_syori = 3;
    panel->SpeedButton15->click(); // 2線化
    EXPECT_EQ(box().FButonType, dtHani);
    EXPECT_EQ(kioku[4], 4);
    EXPECT_TRUE(panel->SpeedButton18->isChecked() && panel->SpeedButton19->isChecked());
    EXPECT_FALSE(panel->ComboCalc4->isEnabled());

    panel->SpeedButton2->click(); // 複線
    EXPECT_EQ(box().FButonType, dtFukusen);
    EXPECT_EQ(box().SunPo.FukuSun, 80) << "the spacing the box took last";
    EXPECT_EQ(kioku[4], 0);
}

TEST_F(ParallelLinePanel, FactorButtonsScaleTheSpacingAndLeaveATextThatIsNoNumber)
{
    struct Case {
        QString text;
        // A pointer to member names the button, so the table can be built before there is a panel.
        ui::AnyMouseButton* TFrame4::*button;
        Qt::MouseButton mouse;
        QString shown;
        double spacing; // stored; the old one when the text is no number
    };
    // At 150 the rows show times 3 (450), a quarter (37.5), a half (75), twice (300) and a half
    // again with the middle button. A sum such as 100+50 is not worked out here: like abc it stays
    // in the box, and the stored 1000 stays too.
    const Case cases[] = {
        {QStringLiteral("150"), &TFrame4::SpeedButton10, Qt::RightButton, QStringLiteral("450"), 450},
        {QStringLiteral("150"), &TFrame4::SpeedButton9, Qt::LeftButton, QStringLiteral("37.5"), 37.5},
        {QStringLiteral("150"), &TFrame4::SpeedButton11, Qt::LeftButton, QStringLiteral("75"), 75},
        {QStringLiteral("150"), &TFrame4::SpeedButton11, Qt::RightButton, QStringLiteral("300"), 300},
        {QStringLiteral("150"), &TFrame4::SpeedButton9, Qt::MiddleButton, QStringLiteral("75"), 75},
        {QStringLiteral("abc"), &TFrame4::SpeedButton10, Qt::RightButton, QStringLiteral("abc"), 1000},
        {QStringLiteral("100+50"), &TFrame4::SpeedButton10, Qt::LeftButton, QStringLiteral("100+50"), 1000},
    };
    auto panel = open();
    for (const Case& c : cases) {
        // Both places that hold the spacing start at 1000 in every row, so a row that must change
        // nothing is not judged by the result of the one before.
        box().SunPo.FukuSun = 1000;
        set1.Fukusen_kankaku = 1000;
        panel->ComboCalc5->setEditText(c.text);
        QTest::mouseClick(panel.get()->*c.button, c.mouse);
        EXPECT_EQ(panel->ComboCalc5->currentText(), c.shown) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(box().SunPo.FukuSun, c.spacing) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(set1.Fukusen_kankaku, c.spacing) << c.text.toStdString();
    }
}

TEST_F(ParallelLinePanel, TheCountIsTypedUpTo10000AndTheLineCountButtonTogglesIt)
{
    auto panel = open();
    TComboCalc* count = panel->ComboCalc1;

    panel->SpeedButton8->click(); // 線本数
    EXPECT_EQ(box().SunPo.RenzokuSen, 0);
    EXPECT_EQ(count->currentText(), QStringLiteral("0"));
    panel->SpeedButton8->click();
    EXPECT_EQ(box().SunPo.RenzokuSen, 1);
    EXPECT_EQ(count->currentText(), QStringLiteral("1"));

    type(count, QStringLiteral("10000"));
    EXPECT_EQ(box().SunPo.RenzokuSen, 10000);
    // The fraction is dropped, not rounded: 2.7 gives 2 where rounding would give 3.
    type(count, QStringLiteral("2.7"));
    enter(count);
    EXPECT_EQ(box().SunPo.RenzokuSen, 2) << "truncated";
    EXPECT_TRUE(boxes.boxes().empty());

    // Every key stores what the box holds so far: the count is 2000 when
    // the fifth digit is refused.
    type(count, QStringLiteral("20000"));
    // The keys 2, 0, 0, 0 store 2, 20, 200 and 2000; the last 0 would make 20000, so one box is
    // shown and the text goes back to what was stored.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("複線本数は10000以下にしてください。"));
    EXPECT_EQ(box().SunPo.RenzokuSen, 2000);
    EXPECT_EQ(count->currentText(), QStringLiteral("2000")) << "the box shows the count kept";

    // A product too large for any count, from the box's arithmetic.
    boxes.clear();
    // The product is beyond the range of a double and becomes infinity, which has no integer
    // value. The limit therefore has to be checked on the double, before the conversion to a
    // count.
    type(count, QStringLiteral("1e300*1e300"));
    enter(count);
    EXPECT_FALSE(boxes.boxes().empty());
    EXPECT_GE(box().SunPo.RenzokuSen, 0);
    EXPECT_LE(box().SunPo.RenzokuSen, 10000);
}

TEST_F(ParallelLinePanel, EndLinesGreyTheOverhangAndTheTogglesSetTheWallHandling)
{
    kioku[4] = 4;
    auto panel = open();
    ASSERT_EQ(panel->Tools().Current(), TFrame4::Nisenka);
    EXPECT_TRUE(panel->SpeedButton18->isChecked()) << "交点包絡 from the setting 1";
    EXPECT_FALSE(panel->SpeedButton19->isChecked());
    struct Step {
        QToolButton* TFrame4::*toggle;
        uint8_t syori;
        bool overhang;
    };
    // Nisenka_syori adds 1 for 交点包絡 and 2 for 端部線付, so from 1 the steps go 1 + 2 = 3, 3 - 1 = 2, 2
    // - 2 = 0, 0 + 1 = 1, then 3 and 1 again. The overhang is open exactly while the 2 is absent.
    const Step steps[] = {
        {&TFrame4::SpeedButton19, 3, false}, // 端部線付 down
        {&TFrame4::SpeedButton18, 2, false}, // 交点包絡 up
        {&TFrame4::SpeedButton19, 0, true},
        {&TFrame4::SpeedButton18, 1, true},
        {&TFrame4::SpeedButton19, 3, false},
        {&TFrame4::SpeedButton19, 1, true},
    };
    for (const Step& s : steps) {
        (panel.get()->*s.toggle)->click();
        EXPECT_EQ(set2.Nisenka_syori, s.syori);
        EXPECT_EQ(panel->ComboCalc4->isEnabled(), s.overhang) << int(s.syori);
        EXPECT_EQ(panel->SpeedButton21->isEnabled(), s.overhang) << int(s.syori);
    }

    // 出寸法 empties the overhang; a right click negates it.
    type(panel->ComboCalc3, QStringLiteral("75"));
    enter(panel->ComboCalc3);
    EXPECT_EQ(set2.Nisenka_kankaku, 75);
    type(panel->ComboCalc4, QStringLiteral("30"));
    enter(panel->ComboCalc4);
    EXPECT_EQ(set2.Nisenka_desunpo, 30);
    rightClick(panel->ComboCalc4);
    EXPECT_EQ(set2.Nisenka_desunpo, -30);
    EXPECT_EQ(panel->ComboCalc4->currentText(), QStringLiteral("-30"));
    panel->SpeedButton21->click();
    EXPECT_EQ(set2.Nisenka_desunpo, 0);
    EXPECT_EQ(panel->ComboCalc4->currentText(), QStringLiteral("0"));
}

TEST_F(ParallelLinePanel, SpaceAndTheWheelStepTheTools)
{
    kioku[4] = 4;
    auto panel = open();
    // Space in the overhang box while the walls are down: round to the
    // parallel lines.
    QTest::keyClick(panel->ComboCalc4->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(panel->Tools().Current(), TFrame4::Fukusen);
    EXPECT_EQ(box().FButonType, dtFukusen);
    // A positive turn at the first tool: the wheel does not wrap round to the walls as Space does.
    turnOverBar(*panel, 120);
    EXPECT_EQ(panel->Tools().Current(), TFrame4::Fukusen) << "the wheel stops at the start";
    std::vector<int> wheeled;
    for (int i = 0; i < 4; ++i) {
        turnOverBar(*panel, -120);
        wheeled.push_back(panel->Tools().Current());
    }
    EXPECT_EQ(wheeled, (std::vector<int>{TFrame4::Tanbu, TFrame4::Hani, TFrame4::Nisenka,
                                         TFrame4::Nisenka}))
        << "the wheel stops at the end";

    kioku[4] = 0;
    auto full = open();
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(full->ComboCalc1->lineEdit(), Qt::Key_Space);
        seen.push_back(full->Tools().Current());
    }
    EXPECT_EQ(seen, (std::vector<int>{TFrame4::Tanbu, TFrame4::Hani, TFrame4::Nisenka,
                                      TFrame4::Fukusen}));
    // Wsen can be pressed but is not one of the four tools in the order Fukusen, Tanbu, Hani,
    // Nisenka, so the wheel has no neighbour to step to.
    full->SpeedButton3->click(); // ２線, outside the order
    turnOverBar(*full, -120);
    EXPECT_EQ(full->Tools().Current(), TFrame4::Wsen) << "the wheel leaves it";
    QTest::keyClick(full->combobox2->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(full->Tools().Current(), TFrame4::Fukusen) << "Space starts the order again";
}

TEST_F(ParallelLinePanel, TheCanvasNoticesAsOneTable)
{
    int rangeParallels = 0;
    // Takes the place of the command's own 確定, so the row of AreaConfirmed can count the call
    // without a range or any lines on the canvas.
    box().services.dimension().FukusenHaniKakutei = [&rangeParallels](TcadBox&) { ++rangeParallels; };
    // A row presses its tool, runs before, sends the notice and then runs check. handled is what
    // onNotify returns: false means the panel did not take the notice.
    struct Case {
        const char* what;
        int tool;
        int notice;
        std::function<void(TFrame4&)> before;
        bool handled;
        std::function<void(TFrame4&)> check;
    };
    const auto nothing = [](TFrame4&) {};
    const Case cases[] = {
        {"a pending copy takes the typed spacing and offers 連続", TFrame4::Fukusen,
         canvas_notice::StepDone,
         [](TFrame4& p) { p.ComboCalc5->setEditText(QStringLiteral("240")); }, true,
         [this](TFrame4& p) {
             // The 240 was typed without Enter or Click; the notice itself makes the panel take
             // the text, so that the spacing used is the one the box shows.
             EXPECT_EQ(box().SunPo.FukuSun, 240);
             EXPECT_EQ(set1.Fukusen_kankaku, 240);
             EXPECT_TRUE(p.SpeedButton14->isEnabled());
             EXPECT_EQ(p.ComboCalc5->currentText(), QStringLiteral("240")) << "not scaled";
         }},
        {"a pending result elsewhere goes on", TFrame4::Nisenka, canvas_notice::StepDone, nothing,
         false, [](TFrame4& p) { EXPECT_FALSE(p.SpeedButton14->isEnabled()); }},
        {"a spacing picked on the canvas", TFrame4::Fukusen, canvas_notice::ValueTaken,
         [this](TFrame4&) { box().SunPo.FukuSun = 333.5; }, true,
         [this](TFrame4& p) {
             EXPECT_EQ(p.ComboCalc5->currentText(), QStringLiteral("333.5"));
             EXPECT_EQ(set1.Fukusen_kankaku, 333.5);
         }},
        {"a spacing for the offset circle", TFrame4::Fukuen, canvas_notice::ValueTaken,
         [this](TFrame4&) { box().SunPo.FukuSun = 12; }, true,
         [](TFrame4& p) { EXPECT_EQ(p.ComboCalc5->currentText(), QStringLiteral("12")); }},
        {"a spacing while the walls are down", TFrame4::Nisenka, canvas_notice::ValueTaken,
         [this](TFrame4&) { box().SunPo.FukuSun = 5; }, true,
         [this](TFrame4&) { EXPECT_EQ(set1.Fukusen_kankaku, 1000); }},
        {"a range offers 実行", TFrame4::Nisenka, canvas_notice::RangeChosen, nothing, true,
         [](TFrame4& p) {
             // RangeChosen enables one of two buttons by the tool that is down, 実行 for the walls
             // and 確定 for the range, so the other must stay grey.
             EXPECT_TRUE(p.SpeedButton16->isEnabled());
             EXPECT_FALSE(p.SpeedButton7->isEnabled());
         }},
        {"a range offers 確定", TFrame4::Hani, canvas_notice::RangeChosen, nothing, true,
         [](TFrame4& p) {
             EXPECT_TRUE(p.SpeedButton7->isEnabled());
             EXPECT_FALSE(p.SpeedButton16->isEnabled());
         }},
        {"the confirmed range runs 確定 at the spacing the range row shows", TFrame4::Hani,
         canvas_notice::AreaConfirmed, nothing, true,
         [this, &rangeParallels](TFrame4& p) {
             EXPECT_EQ(rangeParallels, 1);
             EXPECT_EQ(box().FButonType, dtFukusenHaniSen);
             EXPECT_EQ(set1.RenSunpoKinou, 7);
             // 50 is the default of Nisenka_kankaku, which the range row shows. 確定 puts it in
             // Fukusen_kankaku and FukuSun over the 1000 of the copies.
             EXPECT_EQ(p.Combocalc2->currentText(), QStringLiteral("50"));
             EXPECT_EQ(set1.Fukusen_kankaku, 50) << "not the copies' 1000";
             EXPECT_EQ(box().SunPo.FukuSun, 50);
         }},
        {"the range restarts", TFrame4::Hani, canvas_notice::MirrorOrChainDone,
         [this](TFrame4&) { box().FButonType = dtFukusenHaniSen; }, true,
         [this](TFrame4& p) {
             // The row set dtFukusenHaniSen beforehand, the mode 確定 leaves, so dtHani here comes
             // from the panel starting the range again.
             EXPECT_EQ(box().FButonType, dtHani);
             EXPECT_EQ(p.Tools().Current(), TFrame4::Hani);
         }},
        {"the drag menu switches to end points", TFrame4::Fukusen, canvas_notice::ReadingFinished,
         nothing, true,
         [this](TFrame4& p) {
             EXPECT_EQ(p.Tools().Current(), TFrame4::Tanbu);
             EXPECT_EQ(box().FButonType, dtFukuSenTanbu);
         }},
        {"and back", TFrame4::Tanbu, canvas_notice::ReadingFinished, nothing, true,
         [](TFrame4& p) { EXPECT_EQ(p.Tools().Current(), TFrame4::Fukusen); }},
        {"the double line's first point", TFrame4::Wsen, canvas_notice::DoubleLineStarted, nothing,
         true, [](TFrame4& p) { EXPECT_EQ(p.Tools().Current(), TFrame4::Wsen); }},
        {"連続 withdrawn", TFrame4::Fukusen, canvas_notice::PlacementFinished,
         [](TFrame4& p) { p.SpeedButton14->setEnabled(true); }, true,
         [](TFrame4& p) { EXPECT_FALSE(p.SpeedButton14->isEnabled()); }},
        {"a notice of other panels", TFrame4::Fukusen, canvas_notice::ShiftWheel, nothing, false,
         nothing},
    };
    for (const Case& c : cases) {
        // The record is assigned in place, so the address given to the panels stays good. The
        // reset brings Fukusen_kankaku back to 1000, which the row with a spacing picked while the
        // walls are down expects to find untouched.
        set1 = RKomandSet1{};
        rangeParallels = 0;
        kioku[4] = 0;
        auto panel = open();
        // The tool is pressed before the row's own preparation, because pressing sets the mode and
        // the boxes and would undo it.
        panel->Tools().Press(c.tool);
        c.before(*panel);
        EXPECT_EQ(panel->onNotify(c.notice), c.handled) << c.what;
        c.check(*panel);
    }
}

TEST_F(ParallelLinePanel, TheCommandListPressesRangeOrWallsAndTheFiltersOpen)
{
    struct Case {
        int row;
        int tool;
    };
    const Case cases[] = {
        {0, TFrame4::Hani},
        {2, TFrame4::Nisenka},
        {1, TFrame4::Fukusen},
        {-1, TFrame4::Fukusen},
    };
    for (const Case& c : cases) {
        // Every row opens its own panel with the parallel lines, so rows that press nothing show
        // Fukusen; in the earlier test of this list the same rows show Nisenka, the tool left by
        // the row before.
        kioku[4] = 0;
        auto panel = open();
        popups.listRow = c.row;
        popups.listsAsked.clear();
        panel->AfterCanvasClick(1);
        EXPECT_EQ(popups.listsAsked, std::vector<int>{3}) << c.row;
        EXPECT_EQ(panel->Tools().Current(), c.tool) << c.row;
        panel->AfterCanvasClick(0);
        EXPECT_EQ(popups.listsAsked.size(), 1u) << "only a right click that read no point";
    }
    auto panel = open();
    for (QToolButton* b : {panel->SpeedButton12, panel->SpeedButton13, panel->SpeedButton20})
        b->click();
    EXPECT_EQ(popups.filterCalls, 3);
}

// Through the main window.

struct ParallelLinesFromTheWindow : filetest::FileWindowTest {
    // The size is fixed and the window shown because the tests click at pixel positions as far out
    // as x = 920; the canvas has to be laid out for them. The window is made active so that keys
    // such as F4 reach it.
    void SetUp() override
    {
        FileWindowTest::SetUp();
        w->resize(1000, 700);
        w->show();
        QApplication::setActiveWindow(w.get());
    }
    TcadBox& b() { return *w->cadBox1; }
    // Positions are given in canvas pixels and turned into drawing coordinates here, so the
    // expected values hold at whatever zoom the window opens with.
    Tpointdbl world(QPoint p) { return b().PixelToWorld(p.x(), p.y()); }
    // Stores a line directly, without the drawing command, and redraws the view. It opens no
    // operation itself: the caller calls BeginOperation first, and what is added until the next
    // call is taken back together by one F4.
    void lineBetween(QPoint a, QPoint z)
    {
        const Tpointdbl wa = world(a), wz = world(z);
        b().MyDraw1->data_add(storetest::Line(wa.x, wa.y, wz.x, wz.y));
        b().MyDraw1->sakugaahan_kei(b().left_x, b().left_y, b().Right_x, b().Right_y, b().Fbairitu,
                                    false);
    }
    // The move comes first, as with a real mouse, so the canvas knows the pointer's position when
    // the button goes down. The posted events are sent before returning, because the panel's
    // reaction may come through the queue.
    void rightClickCanvas(QPoint spot)
    {
        QWidget* canvas = w->canvasWidget;
        QMouseEvent move(QEvent::MouseMove, QPointF(spot), canvas->mapToGlobal(QPointF(spot)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        uitest::PressAndRelease(canvas, Qt::RightButton, QPointF(spot));
        QCoreApplication::sendPostedEvents();
    }
    // Null when the slot is empty or holds another panel, so a test can assert that the panel was
    // opened.
    TFrame4* panel() { return dynamic_cast<TFrame4*>(w->MyFrame[3]); }
    // The scale of the write group, which divides a spacing typed in real units to give the
    // distance in the drawing. The mask keeps the index between 0 and 15.
    double scale() { return b().FGrupe_Scale[b().FWriteGrupe_No & 15]; }
    // Every line of the drawing as it stands, for comparisons.
    std::vector<Rdata> lines() const
    {
        std::vector<Rdata> out;
        for (const Rdata& r : w->cadBox1->MyDraw1->Fdata)
            out.push_back(r);
        return out;
    }
    // The box's text typed over and entered.
    static void typeAndEnter(QComboBox* box, const QString& text)
    {
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    }
};

// A line from x0 to x1 at height y (y within `tol`).
void ExpectHorizontal(const Rdata& r, double x0, double x1, double y, double tol, const char* what)
{
    EXPECT_EQ(r.ztyp, DrSen) << what;
    // The ends are compared as the smaller and the larger x, so the line may run either way.
    EXPECT_NEAR(std::min(r.x1, r.x2), std::min(x0, x1), tol) << what;
    EXPECT_NEAR(std::max(r.x1, r.x2), std::max(x0, x1), tol) << what;
    EXPECT_NEAR(r.y1, y, tol) << what;
    EXPECT_NEAR(r.y2, y, tol) << what;
}

TEST_F(ParallelLinesFromTheWindow, ARightClickOnALineAndAClickBesideDrawACopyAndContinuedAddsTheNext)
{
    QAction* open = w->Action[16];
    ASSERT_TRUE(open->isEnabled()) << "|→| has its panel";
    open->trigger();
    ASSERT_NE(panel(), nullptr);
    ASSERT_EQ(b().FButonType, dtFukusen);
    TFrame4& p = *panel();
    EXPECT_FALSE(p.SpeedButton14->isEnabled()) << "連続 before any copy";

    // A spacing that lands 40 pixels away on the canvas.
    const double perPixel = std::fabs(world({0, 0}).y - world({0, 1}).y);
    // A spacing of 40 pixels in real units, rounded to a whole number. With 0.25 to a pixel and a
    // scale of 100 it would be 40 * 0.25 * 100 = 1000, drawn 1000 / 100 = 10 away.
    const double spacing = std::round(40 * perPixel * scale());
    p.ComboCalc5->setEditText(FloatToStr(spacing));
    p.ComboCalc5->Click();
    ASSERT_DOUBLE_EQ(b().SunPo.FukuSun, spacing);

    b().MyDraw1->BeginOperation();
    lineBetween({200, 400}, {600, 400});
    const Rdata base = lines()[0];
    rightClickCanvas({400, 400});
    // 70 pixels from the line, though the copy lands at 40: the click chooses the side, not the
    // distance.
    clickCanvas({400, 330});
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(figures(), 2);
    const double d = spacing / scale();
    const double up = world({400, 330}).y > base.y1 ? 1 : -1;
    ExpectHorizontal(lines()[1], base.x1, base.x2, base.y1 + up * d, 1e-6, "one copy at the spacing");
    ASSERT_TRUE(p.SpeedButton14->isEnabled()) << "連続 offered";

    p.SpeedButton14->click();
    ASSERT_EQ(figures(), 3);
    ExpectHorizontal(lines()[2], base.x1, base.x2, base.y1 + up * 2 * d, 1e-6, "the next, further on");

    // " Back  " takes 連続's copy alone.
    QTest::keyClick(w.get(), Qt::Key_F4);
    ASSERT_EQ(figures(), 2);
    ExpectHorizontal(lines()[1], base.x1, base.x2, base.y1 + up * d, 1e-6, "the first copy stays");
}

TEST_F(ParallelLinesFromTheWindow, WallsFromARangeOfCentreLinesAndF4TakesExactlyThemBack)
{
    w->Action[16]->trigger();
    TFrame4& p = *panel();
    p.SpeedButton15->click(); // 2線化
    ASSERT_EQ(b().FButonType, dtHani);
    EXPECT_FALSE(p.SpeedButton16->isEnabled());
    const double perPixel = std::fabs(world({0, 0}).y - world({0, 1}).y);
    const double wall = std::round(20 * perPixel * scale());
    typeAndEnter(p.ComboCalc3, FloatToStr(wall));
    // The window's panel works on the program's KomandSet2, where the tests above gave it a record
    // of their own.
    ASSERT_DOUBLE_EQ(KomandSet2.Nisenka_kankaku, wall);

    b().MyDraw1->BeginOperation();
    lineBetween({200, 400}, {600, 400});
    lineBetween({300, 200}, {500, 200}); // outside the range
    const std::vector<Rdata> before = lines();
    // The two corners span y from 300 to 500 in pixels, which holds the line at 400 and leaves out
    // the one at 200.
    clickCanvas({150, 300});
    clickCanvas({650, 500});
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(p.SpeedButton16->isEnabled()) << "実行 once the range was chosen";
    p.SpeedButton16->click();
    EXPECT_EQ(b().FButonType, dtHani) << "ready for the next range";
    EXPECT_FALSE(p.SpeedButton16->isEnabled());

    ASSERT_EQ(figures(), 4);
    const Rdata& centre = before[0];
    const double d = wall / scale();
    const std::vector<Rdata> all = lines();
    // New records stand after the two old ones. They are sorted by height because the order in
    // which the two sides are stored is not part of what is checked.
    std::vector<Rdata> walls(all.begin() + 2, all.end());
    std::sort(walls.begin(), walls.end(), [](const Rdata& a, const Rdata& z) { return a.y1 < z.y1; });
    ExpectHorizontal(walls[0], centre.x1, centre.x2, centre.y1 - d, 1e-6, "one side");
    ExpectHorizontal(walls[1], centre.x1, centre.x2, centre.y1 + d, 1e-6, "the other");

    QTest::keyClick(w.get(), Qt::Key_F4);
    const std::vector<Rdata> after = lines();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].x1, before[i].x1);
        EXPECT_EQ(after[i].y1, before[i].y1);
        EXPECT_EQ(after[i].x2, before[i].x2);
        EXPECT_EQ(after[i].y2, before[i].y2);
    }
}

TEST_F(ParallelLinesFromTheWindow, OnlyParallelLinesOpensInTheParallelToolWhateverWasUsedLast)
{
    // 4 opens the walls, as the first trigger shows. It is written again before the second one, so
    // that Action[51] has something to override.
    ButonKioku[4] = 4;
    w->Action[16]->trigger();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->Tools().Current(), TFrame4::Nisenka);
    QAction* only = w->Action[51];
    ASSERT_TRUE(only->isEnabled());
    ButonKioku[4] = 4;
    only->trigger();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->Tools().Current(), TFrame4::Fukusen);
    EXPECT_EQ(b().FButonType, dtFukusen);
    EXPECT_EQ(ButonKioku[4], 0);
}


// A line from a to z (within `tol`).
void ExpectSegment(const Rdata& r, Tpointdbl a, Tpointdbl z, double tol, const char* what)
{
    EXPECT_EQ(r.ztyp, DrSen) << what;
    EXPECT_NEAR(r.x1, a.x, tol) << what;
    EXPECT_NEAR(r.y1, a.y, tol) << what;
    EXPECT_NEAR(r.x2, z.x, tol) << what;
    EXPECT_NEAR(r.y2, z.y, tol) << what;
}

TEST_F(ParallelLinesFromTheWindow, DoubleLineOffsetCircleSpacingAndEndPointCopiesEachUndoneByF4)
{
    w->Action[16]->trigger();
    TFrame4* p = panel();
    ASSERT_NE(p, nullptr);
    for (QToolButton* tool : {p->SpeedButton3, p->SpeedButton5, p->SpeedButton6, p->SpeedButton4})
        ASSERT_TRUE(tool->isEnabled()) << tool->text().toStdString();

    const double px = std::fabs(world({0, 0}).y - world({0, 1}).y);
    b().MyDraw1->BeginOperation();
    lineBetween({200, 400}, {600, 400}); // the base of the copies
    lineBetween({200, 150}, {300, 150}); // its end is the point of the spacing
    const Tpointdbl centre = world({800, 300});
    b().MyDraw1->data_add(storetest::Circle(centre.x, centre.y, 50 * px));
    b().MyDraw1->sakugaahan_kei(b().left_x, b().left_y, b().Right_x, b().Right_y, b().Fbairitu,
                                false);
    const std::vector<Rdata> start = lines();
    // Takes one operation back and compares with the three figures at the start. The asserts end
    // the lambda alone, not the test. Every command here has to be one operation, since a single
    // F4 is pressed after it.
    const auto f4BackToStart = [&](const char* what) {
        QTest::keyClick(w.get(), Qt::Key_F4);
        const std::vector<Rdata> now = lines();
        ASSERT_EQ(now.size(), start.size()) << what;
        for (size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(now[i].ztyp, start[i].ztyp) << what;
            EXPECT_EQ(now[i].x1, start[i].x1) << what;
            EXPECT_EQ(now[i].y1, start[i].y1) << what;
            EXPECT_EQ(now[i].x2, start[i].x2) << what;
            EXPECT_EQ(now[i].y2, start[i].y2) << what;
        }
    };

    // ２線: two clicks, the pair at the two distances either side.
    p->SpeedButton3->click();
    ASSERT_EQ(b().FButonType, dtwsen);
    // Written after the press, because pressing the tool loads both distances from the settings
    // and would overwrite them. They differ, 10 and 20 pixels, so swapped sides would show.
    b().SunPo.Wsen_Kan1 = 10 * px * scale();
    b().SunPo.Wsen_kan2 = 20 * px * scale();
    clickCanvas({250, 250});
    clickCanvas({550, 250});
    ASSERT_EQ(figures(), static_cast<int>(start.size()) + 2);
    const Tpointdbl a = world({250, 250}), z = world({550, 250});
    // The line runs from left to right, so its right side has the lower world y. Indices 3 and 4
    // follow the three figures of the start.
    ExpectSegment(lines()[3], {a.x, a.y - 10 * px}, {z.x, z.y - 10 * px}, 1e-6, "right of it");
    ExpectSegment(lines()[4], {a.x, a.y + 20 * px}, {z.x, z.y + 20 * px}, 1e-6, "left of it");
    f4BackToStart("the double line taken back");

    // 復円: a right click on the circle, a click outside it.
    p->SpeedButton5->click();
    ASSERT_EQ(b().FButonType, dtFukuen);
    const double spacing = b().SunPo.FukuSun;
    rightClickCanvas({850, 300});
    ASSERT_EQ(b().FB_Switch, _Bswitch::on1) << "the circle is picked";
    // 120 pixels from the centre and so outside the circle of 50: the spacing is added to the
    // radius.
    clickCanvas({920, 300});
    ASSERT_EQ(figures(), static_cast<int>(start.size()) + 1);
    const Rdata offset = lines().back();
    EXPECT_EQ(offset.ztyp, Dren);
    EXPECT_NEAR(offset.r, 50 * px + spacing / scale(), 1e-6);
    EXPECT_EQ(b().FButonType, dtFukusen) << "back to the copies";
    f4BackToStart("the offset circle taken back");

    // 線間隔取得: the base line, then the other line's end.
    p->SpeedButton4->click();
    ASSERT_EQ(b().FButonType, dtSenkankaku);
    // The base lies at 400 and the other line's end at 150, which is 250 pixels. The click at
    // (202, 152) is two pixels off that end and has to be drawn to it, or the spacing would be
    // 248.
    clickCanvas({400, 400});
    clickCanvas({202, 152});
    // The spacing to the thousandth the canvas tells, in the box and taken.
    const double picked = std::round(250 * px * scale() * 1000) / 1000;
    EXPECT_NEAR(b().SunPo.FukuSun, picked, 1e-9);
    EXPECT_EQ(p->ComboCalc5->currentText().toDouble(), b().SunPo.FukuSun) << "the box shows it";
    EXPECT_EQ(b().FButonType, dtFukusen) << "back in the interrupted command";

    // 端指定 at the picked spacing: the line, two end points, the side.
    p->SpeedButton6->click();
    ASSERT_EQ(b().FButonType, dtFukuSenTanbu);
    EXPECT_NEAR(b().SunPo.FukuSun, picked, 1e-9);
    clickCanvas({400, 400});
    // The end points are 20 pixels beside the line; their feet on it, (300, 400) and (500, 400),
    // bound the copy. The last click, at height 300, chooses the side.
    clickCanvas({300, 420});
    clickCanvas({500, 420});
    clickCanvas({400, 300});
    ASSERT_EQ(figures(), static_cast<int>(start.size()) + 1);
    const Tpointdbl f1 = world({300, 400}), f2 = world({500, 400});
    const double d = picked / scale();
    ExpectSegment(lines().back(), {f1.x, f1.y + d}, {f2.x, f2.y + d}, 1e-9,
                  "between the feet, at the spacing shown");
    f4BackToStart("the copies taken back");
}

// The offsets of a range selection, from the window: "|→|", 範囲, a range,
// 確定, a click.
struct RangeOffsetsFromTheWindow : ParallelLinesFromTheWindow {
    // Four lines forming a square of 200 pixels about (400, 300), a text
    // inside it, and, as the operation before, a line far from both.
    void SetUp() override
    {
        ParallelLinesFromTheWindow::SetUp();
        px = std::fabs(world({0, 0}).y - world({0, 1}).y);
        // Three operations: the far line is record 0, the square records 1 to 4 with the text as
        // 5, and the last line record 6. The last one is there to show what an F4 takes when the
        // range command stored nothing.
        b().MyDraw1->BeginOperation();
        lineBetween({700, 550}, {800, 550});
        b().MyDraw1->BeginOperation();
        for (auto [a, z] : {std::pair{QPoint{300, 400}, QPoint{500, 400}},
                            std::pair{QPoint{500, 400}, QPoint{500, 200}},
                            std::pair{QPoint{500, 200}, QPoint{300, 200}},
                            std::pair{QPoint{300, 200}, QPoint{300, 400}}})
            lineBetween(a, z);
        Rdata text = storetest::Text(*b().MyDraw1, QStringLiteral("室名"));
        const Tpointdbl at = world({380, 300});
        text.mx1 = at.x;
        text.my1 = at.y;
        text.mx2 = at.x + 5 * px;
        text.my2 = at.y;
        textNo = b().MyDraw1->data_add(text);
        b().MyDraw1->BeginOperation();
        lineBetween({650, 100}, {750, 100}); // the operation before
        before = lines();
        w->Action[16]->trigger();
        ASSERT_NE(panel(), nullptr);
        // The panel's range takes lines alone; its filter is widened to texts
        // of style 1, as the filter settings can.
        b().SunPo.SyoukyoTyp.set(SakMozi);
        // Set after the panel was opened, because opening writes the filter for lines anew.
        b().SunPo.SyoukyoTyp.set(SakLMozi(1));
    }
    // 範囲 over the square and the text, the spacing of 20 pixels, 確定.
    void rangeAndKakutei()
    {
        TFrame4& p = *panel();
        ASSERT_TRUE(p.SpeedButton1->isEnabled()) << "範囲 has its command";
        p.SpeedButton1->click();
        ASSERT_EQ(b().FButonType, dtHani);
        typeAndEnter(p.Combocalc2, FloatToStr(20 * px * scale()));
        // The corners lie 50 pixels outside the square, whose sides run from 300 to 500 across and
        // 200 to 400 down; the lines at 100 and 550 stay out.
        clickCanvas({250, 150});
        clickCanvas({550, 450});
        ASSERT_TRUE(p.SpeedButton7->isEnabled()) << "確定 once the range was chosen";
        ASSERT_EQ(b().MyDraw1->Fdata[static_cast<size_t>(textNo)].flg, 1);
        p.SpeedButton7->click();
        ASSERT_EQ(b().FButonType, dtFukusenHaniSen);
    }
    // A move without a button or a click, which makes the running command work out its offsets for
    // that spot.
    void moveOnCanvas(QPoint spot)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(spot),
                         w->canvasWidget->mapToGlobal(QPointF(spot)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w->canvasWidget, &move);
    }
    // The lines added since the set-up, ends in world millimetres.
    std::vector<Rdata> added() const
    {
        const std::vector<Rdata> all = lines();
        return {all.begin() + static_cast<std::ptrdiff_t>(before.size()), all.end()};
    }
    void expectBefore(const char* what)
    {
        const std::vector<Rdata> now = lines();
        ASSERT_EQ(now.size(), before.size()) << what;
        for (size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(now[i].x1, before[i].x1) << what;
            EXPECT_EQ(now[i].y2, before[i].y2) << what;
        }
    }

    double px = 0;
    int32_t textNo = -1;
    std::vector<Rdata> before;
};

TEST_F(RangeOffsetsFromTheWindow, AClickNearTheCentreStoresTheInnerOffsetsAndF4TakesExactlyThem)
{
    rangeAndKakutei();
    for (size_t i = 1; i <= 4; ++i)
        EXPECT_EQ(b().MyDraw1->Fdata[i].flg, 0) << "the lines lose their highlight";
    EXPECT_EQ(b().MyDraw1->Fdata[static_cast<size_t>(textNo)].flg, 1) << "the text stays marked";

    // Close to the centre (400, 300), so the point lies on the inner side of all four lines.
    clickCanvas({410, 290});
    EXPECT_EQ(b().FButonType, dtHani) << "the panel runs 範囲 again";
    const std::vector<Rdata> offsets = added();
    ASSERT_EQ(offsets.size(), 4u);
    // 20 pixels inward and cut at the corners: the bottom at 400 goes to 380, and its ends from
    // 300 and 500 to 320 and 480.
    ExpectSegment(offsets[0], world({320, 380}), world({480, 380}), 1e-6, "inside the bottom");
    ExpectSegment(offsets[1], world({480, 380}), world({480, 220}), 1e-6, "inside the right");
    ExpectSegment(offsets[2], world({480, 220}), world({320, 220}), 1e-6, "inside the top");
    ExpectSegment(offsets[3], world({320, 220}), world({320, 380}), 1e-6, "inside the left");

    QTest::keyClick(w.get(), Qt::Key_F4);
    expectBefore("F4 takes the four offsets");
}

TEST_F(RangeOffsetsFromTheWindow, KakuteiThenEscLeavesTheOperationBeforeUndoable)
{
    rangeAndKakutei();
    moveOnCanvas({410, 290});
    EXPECT_TRUE(w->FormShortCut(Qt::Key_Escape, Qt::NoModifier));
    QCoreApplication::sendPostedEvents();
    expectBefore("nothing stored");
    QTest::keyClick(w.get(), Qt::Key_F4);
    // The dropped command must not leave an empty operation behind, or F4 would use itself up on
    // it and the line at 100 would stay.
    EXPECT_EQ(lines().size(), before.size() - 1) << "the line placed last is taken back";
}

TEST_F(RangeOffsetsFromTheWindow, BothSidesChosenDuringTheCommandShowAtTheNextMove)
{
    rangeAndKakutei();
    moveOnCanvas({410, 290});
    // The running command's object, null when none runs; it exists here since 確定 started it.
    TRenSunpoSenobj* chain = RenSunpoSenOf(b());
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->SenData.size(), 4u);
    QComboBox* sides = panel()->ComboBox3;
    sides->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // signal is sent by hand.
    emit sides->activated(1);
    ASSERT_EQ(sides->currentText(), QStringLiteral("両面"));
    // The choice is taken up when the offsets are worked out again, at this move: 4 lines * 2
    // sides = 8.
    moveOnCanvas({412, 292});
    EXPECT_EQ(chain->SenData.size(), 8u);
}

TEST_F(RangeOffsetsFromTheWindow, ACanvasNamedFNOStoresButPostsNothing)
{
    rangeAndKakutei();
    // Renamed after 確定, so that the name affects the click alone.
    b().Fmessage_name = QStringLiteral("FNO");
    clickCanvas({410, 290});
    EXPECT_EQ(added().size(), 4u);
    EXPECT_EQ(b().FButonType, dtFukusenHaniSen) << "no 114: the range does not start again";
    // The command has ended all the same; what is missing is the notice on which the panel would
    // press 範囲 again.
    EXPECT_EQ(RenSunpoSenOf(b()), nullptr);
}

} // namespace

} // namespace panels_parallel_line_test

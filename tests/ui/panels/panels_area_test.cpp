// The area and quantity panel on a canvas: the sub-modes with their modes,
// pages and filters, the first layout from the remembered sub-mode, input
// method and tally kind, the coordinate method without 半自動, the canvas's
// notices in every sub-mode, the wheel and Space, the style list, the sign
// box, the two-column table (confirmed and cancelled), the dialogs of the
// option buttons, and the site output that reads no selection.

#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/area/site_area_commands.h"
#include "commands/area/site_area_object.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/panels/area_panel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <vector>

namespace panels_area_test {

namespace {

using ui::TFrame22;

// Pop-ups that answer the area dialogs from a script and record what they
// were opened with.
class AreaPopups : public ui::PanelPopups {
public:
    // Read at the moment a sheet opens, so a test can change it between two clicks. Left alone,
    // the sheet counts as confirmed.
    bool sheetAnswer = true;
    std::vector<QStringList> sheets; // the table each sheet was opened on
    std::vector<int> settingsPages;
    int wallSettings = 0, formulaSettings = 0, penFilters = 0;
    bool formulaAnswer = false;

    // The tests expect nothing from these two: the keypad reports no entry and leaves the string
    // as it was, and the list reports -1.
    bool Keypad(QPoint, QString&) override { return false; }
    int CommandList(QPoint, int) override { return -1; }
    bool TableSheet(QWidget*, QStringList& table) override
    {
        // The copy is taken before the answer is given, so a cancelled sheet is recorded as well.
        // The table itself is not edited, so a confirmed sheet goes back with the rows it was
        // opened on.
        sheets.push_back(table);
        return sheetAnswer;
    }
    bool FormulaResultSettings(QWidget*, QPoint) override
    {
        // Counts openings, not confirmations: two clicks with the first one declined leave 2 here.
        ++formulaSettings;
        return formulaAnswer;
    }
    bool AreaSettings(QWidget*, const TcadBox&, int page, bool) override
    {
        settingsPages.push_back(page);
        return true;
    }
    bool WallQuantitySettings(QWidget*, TcadBox&) override
    {
        ++wallSettings;
        return true;
    }
    bool PenTypeFilter(QWidget*, TcadBox&, QPoint) override
    {
        ++penFilters;
        return true;
    }
};

// The panel is not made in SetUp. A test first puts its starting values into the canvas and the
// settings records, then calls open(), because the first layout reads them.
class AreaPanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        // The panel gets pointers to the command settings and the tests write to these records
        // directly, so copies are taken before anything changes and put back in TearDown.
        kept1 = KomandSet1;
        kept2 = KomandSet2;
        keptArea = RFirstData22;
        keptMemo = MemoSettei;
        box().FGrupe_Scale[0] = 1;
        box().FRing_han = 0;
        box().FMozi_No = 3;
        // One size for all styles, in tenths of a millimetre: 25, 30 and 5 appear in the style
        // list as W=2.5, H=3.0 and 間隔=0.5 mm.
        for (size_t i = 0; i < box().FMyMoziRetu.size(); ++i) {
            box().FMyMoziRetu[i].Haba = 25;
            box().FMyMoziRetu[i].takasa = 30;
            box().FMyMoziRetu[i].Pitch = 5;
        }
        // The panel holds this action and the bar area as plain pointers. The fixture owns both,
        // and a panel is a local of the test body, so it is gone before they are.
        back = std::make_unique<QAction>(nullptr);
        barArea = std::make_unique<QWidget>();
        barArea->resize(900, 40);
    }
    void TearDown() override
    {
        KomandSet1 = kept1;
        KomandSet2 = kept2;
        RFirstData22 = keptArea;
        MemoSettei = keptMemo;
    }

    // Makes a panel over the state as it stands now. It can be called twice in one test: the
    // second panel then starts from what the first one and the test have left in the canvas, the
    // settings and kioku.
    std::unique_ptr<TFrame22> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.set1 = &KomandSet1;
        c.set2 = &KomandSet2;
        c.popups = &popups;
        c.host.back = back.get();
        c.host.toolBarArea = barArea.get();
        // The panel works on the fixture's own table, not on one of its own, so a test can read
        // the columns it gathered or fill in rows before a click.
        auto p = std::make_unique<TFrame22>(c, ui::AreaPanelLinks{&table});
        p->FirstLayout(store);
        return p;
    }
    // A text of style 1 at (x, y), marked as a range would leave it.
    void markedText(const QString& s, double x, double y)
    {
        // The record is completed before data_add, mark included. The text lies flat from x to x +
        // 5. Where y differs, the panel reads from the higher y down: texts at 50, 45 and 40 come
        // out in that order.
        Tdrawinp& d = *box().MyDraw1;
        d.BeginOperation();
        Rdata r = storetest::Text(d, s);
        r.mx1 = x;
        r.my1 = y;
        r.mx2 = x + 5;
        r.my2 = y;
        r.flg = FlgMarked;
        d.data_add(r);
        // The canvas carries its own flag beside the marks on the records, so both are set.
        box().FHaniAka_Cyu = true;
    }
    size_t marked() const
    {
        size_t n = 0;
        // Counts in the drawing's data only; figures waiting in FCopydata to be placed are not
        // included.
        for (const Rdata& r : canvas.box->MyDraw1->Fdata)
            n += r.flg == FlgMarked;
        return n;
    }

    RKomandSet1 kept1;
    RKomandSet2 kept2;
    RFirstData22Record keptArea;
    RMemoSettei keptMemo;
    AreaPopups popups;
    std::unique_ptr<QAction> back;
    std::unique_ptr<QWidget> barArea;
    QStringList table;
    // Lives as long as the fixture, so a test can check at its end that no message box was raised
    // on the way.
    platform::MessageBoxRecorder boxes;
};

} // namespace

TEST_F(AreaPanel, EverySubModeSetsItsModePageFilterAndRememberedValue)
{
    struct Case {
        int subMode;
        Sbuttontype mode;
        int page;
        std::vector<int> filterOn, filterOff; // members of the erase filter
        // A pointer to member, so the table can name a button before any panel exists; it is
        // applied to the open panel inside the loop.
        QToolButton* TFrame22::*shown;         // a control of its page
    };
    // Syukei, on page 4, has no row here because its filter depends on the tally kind; the next
    // test covers it. The filter pairs probe the edge of a range: for HyouTorikomi text style 50
    // is in and 51 is out.
    const Case cases[] = {
        {TFrame22::Sansya, dtSikichi, 0, {}, {}, &TFrame22::SpeedButton34},
        {TFrame22::Heron, dtSikichi2, 0, {}, {}, &TFrame22::SpeedButton37},
        {TFrame22::Zahyou, dtSikichi4, 8, {}, {}, &TFrame22::SpeedButton35},
        {TFrame22::YukaMen, dtYuka, 1, {}, {}, &TFrame22::SpeedButton11},
        {TFrame22::Kaberyou, dtHani, 2,
         {SakSen, SakLcol(6), SakLStyle(10)}, {SakLcol(7), SakMozi, SakEn, SakTen},
         &TFrame22::SpeedButton9},
        {TFrame22::HyouKeisan, dtcopyMenseki, 5, {}, {}, &TFrame22::SpeedButton33},
        {TFrame22::HyouTorikomi, dtHani, 3, {SakMozi, SakLMozi(1), SakLMozi(50)},
         {SakLMozi(51), SakSen}, &TFrame22::SpeedButton18},
        {TFrame22::DanmenSeino, dtSikichi3, 7, {}, {}, &TFrame22::SpeedButton4},
    };
    auto p = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subMode);
        // Both are set to the opposite of what is expected, 2 against 0 and off against on, so the
        // checks below pass only if the press itself changed them.
        box().SunPo.HeikoEncyoku = 2;
        back->setEnabled(false);
        ASSERT_TRUE(p->SubModes().Press(c.subMode));
        EXPECT_EQ(box().FButonType, c.mode);
        EXPECT_EQ(p->Page(), c.page);
        EXPECT_EQ(kioku[TFrame22::kSubModeSlot], c.subMode);
        EXPECT_EQ(box().SunPo.HeikoEncyoku, 0);
        EXPECT_TRUE(back->isEnabled());
        EXPECT_TRUE(ui::InStrip(p.get()->*c.shown));
        // Rows with empty lists make no claim about the filter.
        for (int m : c.filterOn)
            EXPECT_TRUE(box().SunPo.SyoukyoTyp.test(static_cast<size_t>(m))) << m;
        for (int m : c.filterOff)
            EXPECT_FALSE(box().SunPo.SyoukyoTyp.test(static_cast<size_t>(m))) << m;
    }
    // The site areas show the sign box and no style box; the others the
    // style box.
    p->SubModes().Press(TFrame22::Sansya);
    EXPECT_TRUE(ui::InStrip(p->ComboCalc1));
    EXPECT_FALSE(ui::InStrip(p->ComboBox3));
    p->SubModes().Press(TFrame22::Kaberyou);
    EXPECT_TRUE(ui::InStrip(p->ComboBox3));
    EXPECT_FALSE(ui::InStrip(p->ComboCalc1));
    // SpeedButton4 was in the strip for DanmenSeino on page 7; Kaberyou is on page 2.
    EXPECT_FALSE(ui::InStrip(p->SpeedButton4)) << "a page hides the others' controls";
}

TEST_F(AreaPanel, FirstLayoutOpensOnTheRememberedSubModeInputMethodAndTallyKind)
{
    // All of this has to stand before open(), since the first layout takes the sub-mode from
    // kioku, the tally kind from KomandSet2 and the input method from the canvas.
    kioku[TFrame22::kSubModeSlot] = TFrame22::Syukei;
    KomandSet2.Syukei_Typ = TFrame22::Ensyuu;
    box().SunPo.menseki_typ = TFrame22::HanJidou;
    // A mode this sub-mode does not use, so the dtHani found below must come from the layout.
    box().FButonType = dtSen;
    auto p = open();
    EXPECT_TRUE(p->SpeedButton19->isChecked()) << "集計";
    EXPECT_TRUE(p->SpeedButton23->isChecked()) << "円周長";
    EXPECT_TRUE(p->SpeedButton36->isChecked()) << "半自動, kept on the canvas";
    EXPECT_EQ(p->Page(), 4);
    EXPECT_EQ(box().FButonType, dtHani);
    const TSyoukyoTyp& f = box().SunPo.SyoukyoTyp;
    EXPECT_TRUE(f.test(SakEn));
    // For 円周長 the line styles stop at 9: style 10 stays out, although the wall quantity filter
    // takes it.
    EXPECT_TRUE(f.test(static_cast<size_t>(SakLStyle(9))));
    EXPECT_FALSE(f.test(static_cast<size_t>(SakLStyle(10))));
    EXPECT_FALSE(f.test(SakSen));
    EXPECT_FALSE(f.test(SakMozi));
    EXPECT_EQ(kioku[TFrame22::kSubModeSlot], TFrame22::Syukei);
    EXPECT_FALSE(p->SpeedButton20->isEnabled()) << "計算 waits for a range";
    EXPECT_TRUE(p->HookInstalled());

    // A tally kind chosen is kept for the next panel.
    p->Tallies().Press(TFrame22::Sentyou);
    // The choice goes to the settings at once, and the filter changes over with it: lines come in
    // and circles drop out.
    EXPECT_EQ(KomandSet2.Syukei_Typ, TFrame22::Sentyou);
    EXPECT_TRUE(box().SunPo.SyoukyoTyp.test(SakSen));
    EXPECT_FALSE(box().SunPo.SyoukyoTyp.test(SakEn));
}

TEST_F(AreaPanel, TheCoordinateMethodTakesAutomaticForHalfAutomatic)
{
    box().SunPo.menseki_typ = TFrame22::HanJidou;
    auto p = open();
    ASSERT_TRUE(p->SpeedButton1->isChecked()) << "三斜 at the start";
    // The input method outweighs the sub-mode here: 三斜 alone would give dtSikichi, as it does
    // under 要素毎 below.
    EXPECT_EQ(box().FButonType, dtHani) << "半自動 selects a range";

    p->SubModes().Press(TFrame22::Zahyou);
    EXPECT_TRUE(p->SpeedButton36->isHidden());
    EXPECT_TRUE(p->SpeedButton35->isChecked()) << "自動 pressed";
    // The replacement is written to the canvas too, which is why going back to 三斜 shows 半自動 again
    // but does not press it.
    EXPECT_EQ(box().SunPo.menseki_typ, TFrame22::Jidou);
    EXPECT_EQ(box().FButonType, dtHani);
    EXPECT_TRUE(box().SunPo.SyoukyoTyp.test(static_cast<size_t>(SakLTen(6))));
    EXPECT_FALSE(box().SunPo.SyoukyoTyp.test(static_cast<size_t>(SakLTen(5))));

    p->SubModes().Press(TFrame22::Sansya);
    EXPECT_FALSE(p->SpeedButton36->isHidden());
    EXPECT_TRUE(ui::InStrip(p->SpeedButton36));
    EXPECT_TRUE(p->SpeedButton35->isChecked()) << "自動 stays down";

    // 要素毎 enters the figures one by one in the sub-mode's own mode.
    p->InputMethods().Press(TFrame22::Youso);
    EXPECT_EQ(box().FButonType, dtSikichi);
    // The input method survives the change of sub-mode while the mode follows the sub-mode:
    // dtSikichi becomes dtSikichi4.
    p->SubModes().Press(TFrame22::Zahyou);
    EXPECT_EQ(box().FButonType, dtSikichi4);
    EXPECT_EQ(box().SunPo.menseki_typ, TFrame22::Youso);
}

TEST_F(AreaPanel, TheCanvasNoticesSwitchTheOutputsOfEverySubMode)
{
    using B = QToolButton* TFrame22::*;
    // The steps of a sub-mode build on each other: a step starts from the buttons and the mode the
    // one before it left, so their order in the table matters.
    struct Step {
        int notice;
        Sbuttontype mode;                        // dtNo: the mode is not checked
        std::vector<std::pair<B, bool>> enabled; // after the notice
        int back;                                // the window's Back: 0 off, 1 on
    };
    struct Case {
        int subMode;
        std::vector<Step> steps;
    };
    // Notice 106 turns Back off in the sub-modes that enter figures and in Kaberyou, but leaves it
    // on in Syukei and HyouKeisan. Notice 100 ends with Back on in all of them.
    const Case cases[] = {
        {TFrame22::Sansya,
         {{106, dtSikichi, {{&TFrame22::SpeedButton4, true}, {&TFrame22::SpeedButton3, true},
                            {&TFrame22::SpeedButton6, false}}, 0},
          {100, dtSikichi, {{&TFrame22::SpeedButton4, false}, {&TFrame22::SpeedButton6, true}}, 1},
          // Confirmed with nothing entered: 結果出力 is not there to run.
          {111, dtSikichi, {{&TFrame22::SpeedButton4, false}}, 1}}},
        {TFrame22::DanmenSeino,
         {{106, dtSikichi3, {{&TFrame22::SpeedButton4, true}}, 0},
          {100, dtSikichi3, {{&TFrame22::SpeedButton4, false}, {&TFrame22::SpeedButton3, false}}, 1}}},
        {TFrame22::YukaMen,
         {{106, dtYuka, {{&TFrame22::SpeedButton12, true}, {&TFrame22::SpeedButton13, true}}, 0},
          // The output runs and hands over a table of nothing.
          {111, dtcopyMenseki, {{&TFrame22::SpeedButton12, false}}, 0},
          {100, dtYuka, {{&TFrame22::SpeedButton12, false}, {&TFrame22::SpeedButton13, false}}, 1}}},
        {TFrame22::Kaberyou,
         {{106, dtHani, {{&TFrame22::SpeedButton9, true}}, 0},
          // Nothing selected: back to the range, 壁量計算 waits for one.
          {111, dtHani, {{&TFrame22::SpeedButton9, false}}, 0},
          {106, dtHani, {{&TFrame22::SpeedButton9, true}}, 0},
          {100, dtHani, {{&TFrame22::SpeedButton9, false}}, 1}}},
        {TFrame22::Syukei,
         {{106, dtHani, {{&TFrame22::SpeedButton20, true}}, 1},
          {111, dtHani, {{&TFrame22::SpeedButton20, false}}, 1},
          {100, dtHani, {}, 1}}},
        {TFrame22::HyouTorikomi, {{100, dtHani, {}, 1}}},
        {TFrame22::HyouKeisan, {{100, dtcopyMenseki, {}, 1}, {106, dtcopyMenseki, {}, 1}}},
    };
    auto p = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subMode);
        // Pressed once, before the steps, so what the previous sub-mode left behind does not reach
        // the first notice.
        p->SubModes().Press(c.subMode);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.notice);
            EXPECT_TRUE(p->onNotify(s.notice)) << "taken in every sub-mode";
            if (s.mode != dtNo) {
                EXPECT_EQ(box().FButonType, s.mode);
            }
            // Only the buttons listed for the step are checked; an empty list leaves them all
            // open.
            for (const auto& [button, on] : s.enabled)
                EXPECT_EQ((p.get()->*button)->isEnabled(), on);
            EXPECT_EQ(back->isEnabled(), s.back == 1);
        }
    }
    // False tells the caller that the panel did not take the notice.
    EXPECT_FALSE(p->onNotify(canvas_notice::ValueTaken)) << "others go on to the window";
}

TEST_F(AreaPanel, TheWheelFollowsTheRowAndSpaceWrapsRound)
{
    auto p = open();
    p->SubModes().Press(TFrame22::Zahyou);
    // A forward notch of 120 goes towards the start of the row, a backward one towards its end.
    wheelOver(*p, *barArea, 120);
    EXPECT_TRUE(p->SpeedButton27->isChecked()) << "ﾍﾛﾝ stands before 座標 in the row";
    wheelOver(*p, *barArea, 2);
    EXPECT_TRUE(p->SpeedButton27->isChecked()) << "a small turn steps nothing";
    // Two notches back from ﾍﾛﾝ: the first returns to 座標, the second reaches the button after it.
    wheelOver(*p, *barArea, -120);
    wheelOver(*p, *barArea, -120);
    EXPECT_TRUE(p->SpeedButton2->isChecked()) << "□△面積 after 座標";

    p->SubModes().Press(TFrame22::DanmenSeino);
    // Spoiled on purpose. The wheel cannot go further and the pressed button stays the same, so
    // only the mode returning to dtSikichi3 shows that the handler ran.
    box().FButonType = dtNo;
    wheelOver(*p, *barArea, -120);
    EXPECT_TRUE(p->SpeedButton28->isChecked()) << "断面性能 is the end";
    EXPECT_EQ(box().FButonType, dtSikichi3) << "and its handler ran again";

    // The key goes to the sign box's edit field, yet it steps the sub-mode. Unlike the wheel,
    // Space goes on from the last button to the first.
    QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_TRUE(p->SpeedButton1->isChecked()) << "Space wraps to 三斜";
    EXPECT_EQ(box().FButonType, dtSikichi);
    QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_TRUE(p->SpeedButton27->isChecked());
}

TEST_F(AreaPanel, TheStyleListFallsBackToStyleThreeAndSetsTheStyleChosen)
{
    // No style has the number 0. The list shows a style at its number less one, so the fallback to
    // style 3 is index 2, and style 12 further down is index 11.
    box().FMozi_No = 0;
    auto p = open();
    ASSERT_EQ(p->ComboBox3->count(), 60);
    EXPECT_EQ(p->ComboBox3->itemText(0), QStringLiteral("1    W=2.5  H=3.0  間隔=0.5 mm"));
    EXPECT_EQ(p->ComboBox3->currentIndex(), 2);
    EXPECT_EQ(box().FMozi_No, 0) << "until the user chooses";
    // The signal Qt sends for a choice made by the user; merely showing index 2 above did not
    // write to the canvas.
    p->ComboBox3->activated(0);
    EXPECT_EQ(box().FMozi_No, 1);
    box().FMozi_No = 12;
    auto q = open();
    EXPECT_EQ(q->ComboBox3->currentIndex(), 11);
}

TEST_F(AreaPanel, TheSignBoxKeepsTheStartNumbersUntilItHoldsAWholeNumber)
{
    // Both records hold the start number, and the panel has to keep them equal; the loop below
    // checks the two together.
    KomandSet1.Fugo_KaisiNo = 7;
    RFirstData22.SMen_Ban = 7;
    auto p = open();
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("7"));
    QLineEdit* edit = p->ComboCalc1->lineEdit();
    struct Case {
        const char* text;
        int32_t kept;
    };
    // The cases run on from one another: 25 is taken, the next three are no whole numbers and
    // leave 25 standing, then 3 replaces it.
    const Case cases[] = {{"25", 25}, {"-", 25}, {"12a", 25}, {"", 25}, {"3", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        p->ComboCalc1->setEditText(QString::fromLatin1(c.text));
        // The released key types nothing. It only makes the panel read the text that setEditText
        // has put in.
        QTest::keyRelease(edit, Qt::Key_A);
        EXPECT_EQ(RFirstData22.SMen_Ban, c.kept);
        EXPECT_EQ(KomandSet1.Fugo_KaisiNo, c.kept);
    }
    EXPECT_TRUE(boxes.boxes().empty()) << "no conversion message for a half-typed number";

    p->Label1Click();
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("1"));
    EXPECT_EQ(RFirstData22.SMen_Ban, 1);
    EXPECT_EQ(KomandSet1.Fugo_KaisiNo, 1);
}

TEST_F(AreaPanel, TheTwoColumnTableIsPlacedOnlyWhenTheSheetWasConfirmed)
{
    auto p = open();
    p->SubModes().Press(TFrame22::HyouTorikomi);
    EXPECT_FALSE(p->SpeedButton16->isEnabled());
    EXPECT_TRUE(p->SpeedButton17->isChecked());

    // An earlier pair of columns is replaced by the next.
    for (const char* old : {"9"})
        markedText(QString::fromLatin1(old), 10, 50);
    // One text makes a column framed by "/", with a further "/" closing the table: "/", "9", "/",
    // "/".
    p->SpeedButton18->click();
    EXPECT_EQ(table, (QStringList{"/", "9", "/", "/"}));
    // Pressing the sub-mode again goes back to the range for a first column, so the next read
    // starts the table afresh and "9" does not reappear.
    p->SubModes().Press(TFrame22::HyouTorikomi);

    for (auto [s, y] : {std::pair{"1", 50.0}, {"2", 45.0}, {"3", 40.0}})
        markedText(QString::fromLatin1(s), 10, y);
    p->SpeedButton18->click();
    EXPECT_EQ(table, (QStringList{"/", "1", "2", "3", "/", "/"}));
    // With the first column in, the choice moves to the second: its button comes on and the first
    // column's button goes off.
    EXPECT_TRUE(p->SpeedButton16->isEnabled());
    EXPECT_FALSE(p->SpeedButton17->isEnabled());
    EXPECT_EQ(box().FButonType, dtHani);
    EXPECT_EQ(marked(), 0u) << "the first column's marks are gone";

    for (auto [s, y] : {std::pair{"4", 50.0}, {"5", 45.0}, {"6", 40.0}})
        markedText(QString::fromLatin1(s), 30, y);
    popups.sheetAnswer = false;
    p->SpeedButton16->click();
    ASSERT_EQ(popups.sheets.size(), 1u);
    // The second column goes in ahead of the closing "/": "/", 1, 2, 3, "/" is kept, then 4, 5, 6,
    // "/" follows and "/" ends the table.
    EXPECT_EQ(popups.sheets[0], (QStringList{"/", "1", "2", "3", "/", "4", "5", "6", "/", "/"}));
    EXPECT_EQ(box().FButonType, dtHani) << "cancelled: the first column again";
    EXPECT_TRUE(box().MyDraw1->FCopydata.empty()) << "nothing to place";
    EXPECT_FALSE(p->SpeedButton16->isEnabled());
    EXPECT_TRUE(p->SpeedButton17->isEnabled());
    EXPECT_TRUE(p->SpeedButton17->isChecked());
    EXPECT_TRUE(p->SpeedButton18->isEnabled());

    popups.sheetAnswer = true;
    for (const char* s : {"1", "2"})
        markedText(QString::fromLatin1(s), 10, 50);
    p->SpeedButton18->click();
    for (const char* s : {"4", "5"})
        markedText(QString::fromLatin1(s), 30, 50);
    // The same two clicks as before, now with the sheet confirmed, so the table goes to FCopydata
    // and the mode changes to placing it.
    p->SpeedButton16->click();
    EXPECT_EQ(box().FButonType, dtcopyMenseki);
    EXPECT_FALSE(box().MyDraw1->FCopydata.empty()) << "the table waits for its place";
    EXPECT_FALSE(p->SpeedButton16->isEnabled());
    EXPECT_TRUE(p->SpeedButton17->isChecked());
    // The end of the placing brings the panel back to choosing a range.
    EXPECT_TRUE(p->onNotify(canvas_notice::StepDone));
    EXPECT_EQ(box().FButonType, dtHani);
}

TEST_F(AreaPanel, TheOptionButtonsOpenTheirDialogs)
{
    auto p = open();
    p->SpeedButton6->click();
    p->SubModes().Press(TFrame22::YukaMen);
    p->SpeedButton15->click();
    // Page 0 is asked for from 三斜 and page 1 from 床面積's sub-mode, in the order of the clicks.
    EXPECT_EQ(popups.settingsPages, (std::vector<int>{0, 1}));
    p->SubModes().Press(TFrame22::Kaberyou);
    p->SpeedButton5->click();
    EXPECT_EQ(popups.wallSettings, 1);
    p->SubModes().Press(TFrame22::Sansya);
    p->SpeedButton37->click();
    EXPECT_EQ(popups.penFilters, 1);

    // ▼: the formula settings; confirmed, 数式 is chosen.
    p->SubModes().Press(TFrame22::Syukei);
    p->Tallies().Press(TFrame22::Sentyou);
    p->SpeedButton29Click();
    EXPECT_TRUE(p->SpeedButton22->isChecked()) << "left alone";
    popups.formulaAnswer = true;
    p->SpeedButton29Click();
    // Two, because the declined opening is counted as well.
    EXPECT_EQ(popups.formulaSettings, 2);
    EXPECT_TRUE(p->SpeedButton32->isChecked());
    EXPECT_EQ(KomandSet2.Syukei_Typ, TFrame22::Susiki);
    EXPECT_TRUE(box().SunPo.SyoukyoTyp.test(static_cast<size_t>(SakLMozi(50))));
    EXPECT_FALSE(box().SunPo.SyoukyoTyp.test(static_cast<size_t>(SakLMozi(51))));

    // 入力: the sheet; only a confirmed one is placed.
    p->SubModes().Press(TFrame22::HyouKeisan);
    popups.sheetAnswer = false;
    p->SpeedButton33->click();
    EXPECT_TRUE(box().MyDraw1->FCopydata.empty());
    popups.sheetAnswer = true;
    // The scripted sheet edits nothing, so the rows a user would have typed are put into the
    // shared table first.
    table = {"/", "1", "2", "/", "/"};
    p->SpeedButton33->click();
    EXPECT_FALSE(box().MyDraw1->FCopydata.empty());
    EXPECT_EQ(popups.sheets.size(), 2u);

    // A right-button press on 表計算 chooses it and opens the sheet.
    p->SubModes().Press(TFrame22::Sansya);
    // A press without a release is enough. The sheet count goes from 2 to 3, although the sub-mode
    // was 三斜 a moment before.
    QTest::mousePress(p->SpeedButton24, Qt::RightButton);
    EXPECT_TRUE(p->SpeedButton24->isChecked());
    EXPECT_EQ(popups.sheets.size(), 3u);
}

TEST_F(AreaPanel, FormulaResultsArePlacedAlongXUnlessFreePlacementIsSet)
{
    auto p = open();
    p->SubModes().Press(TFrame22::Syukei);
    p->Tallies().Press(TFrame22::Susiki);
    for (uint8_t haichi : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(haichi);
        // Set before the click on 計算, whose output reads it: 0 gives HeikoEncyoku 1, and 1 gives
        // 0.
        RFirstData22.susiki_haichi = haichi;
        markedText(QStringLiteral("1+2"), 10, 50);
        EXPECT_TRUE(p->onNotify(canvas_notice::RangeChosen));
        p->SpeedButton20->click();
        EXPECT_EQ(box().FButonType, dtcopyMenseki);
        EXPECT_EQ(box().SunPo.HeikoEncyoku, haichi == 0 ? 1 : 0);
        EXPECT_FALSE(p->SpeedButton20->isEnabled());
        // Back to the range, so the second pass starts from the same mode as the first.
        p->onNotify(canvas_notice::StepDone);
        EXPECT_EQ(box().FButonType, dtHani);
    }
}

TEST_F(AreaPanel, TheSiteOutputOneByOneReadsNoSelection)
{
    // A triangle entered by its corners, and an outline marked beside it.
    lineAt(10, 10, 40, 0);
    // The length is 20√2, about 28.28. From (50, 10) at 135 degrees and from (10, 10) at 45
    // degrees it ends at the same point, (30, 30), which closes the triangle.
    lineAt(50, 10, std::sqrt(800.0), 135);
    lineAt(10, 10, std::sqrt(800.0), 45);
    auto p = open();
    ASSERT_EQ(box().FButonType, dtSikichi);
    // The corners are the ends of the lines drawn above, given in drawing units and turned into
    // pixels for the mouse.
    for (auto [x, y] : {std::pair{10.0, 10.0}, {50.0, 10.0}, {30.0, 30.0}}) {
        const int px = box().WorldToPixelX(x), py = box().WorldToPixelY(y);
        box().MouseMove(0, px, py);
        box().MouseDown(MouseButton::Right, ShiftState(ssRight), px, py);
        box().MouseUp(MouseButton::Right, ShiftState(), px, py);
        // Flushed after each corner, so that the panel's buttons are up to date for the asserts
        // that follow.
        canvas.bus->flush();
    }
    ASSERT_NE(SikichiMenOf(box()), nullptr);
    ASSERT_TRUE(p->SpeedButton4->isEnabled());
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(p->ComboBox3->isEnabled());
    // Read before the output runs, so the check at the end is about the entry the three corners
    // made.
    const int entries = SikichiMenOf(box())->Fichi;
    Tdrawinp& d = *box().MyDraw1;
    d.BeginOperation();
    // A closed triangle well to the right of the first one. Its three lines are all marked, as a
    // selected outline would be.
    for (auto [a, b, c, e] : {std::array{120.0, 60.0, 180.0, 60.0}, {180.0, 60.0, 150.0, 90.0},
                             {150.0, 90.0, 120.0, 60.0}}) {
        Rdata r = storetest::Line(a, b, c, e);
        r.flg = FlgMarked;
        d.data_add(r);
    }
    // Counted after the outline was added, so any growth comes from the output alone.
    const int before = figures();
    p->SpeedButton4->click();
    // All three marks are still there after the output; the tables read from a selection clear
    // theirs.
    EXPECT_EQ(marked(), 3u) << "the marked outline was not read";
    EXPECT_EQ(box().FButonType, dtcopyMenseki);
    EXPECT_GT(figures(), before) << "the entry's calculation was written";
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(p->SpeedButton4->isEnabled());
    EXPECT_TRUE(p->ComboBox3->isEnabled());
}

} // namespace panels_area_test

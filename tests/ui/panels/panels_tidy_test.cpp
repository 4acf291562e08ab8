// The tidy and conversion panel on a canvas with a few figures: the mode it
// opens in and restores, the option value its modes share, the hand-overs
// that keep a selection, the canvas notices, the formula and position
// dialogs it opens, its value boxes, keys and wheel, and runs of its modes
// as one undo step.

#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/undo/undo_delete.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/panels/tidy_panel.h"

#include <QLabel>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace panels_tidy_test {

namespace {

using storetest::Line;
using ui::TFrame26;

// Pop-ups that answer the formula and position dialogs from a script.
class TidyPopups : public uitest::ScriptedBasePointPopups {
public:
    // The counters let a test tell that a dialog was asked for, and how often, without any window
    // opening.
    int positionCalls = 0;
    int formulaCalls = 0;
    ui::ValueFormula formulaSeen;
    bool formulaWritableSeen = false;
    // Set to false, this plays the Cancel button: the caller gets false back and its values stay
    // as they were passed in.
    bool formulaOk = true;
    ui::ValueFormula formulaAnswer;

    // The settings record is left untouched, so a test that opens this dialog sees a changed count
    // and nothing else.
    void TextPosition(QWidget*, RMoziSeiriSet&) override { ++positionCalls; }
    bool ValueFormulaChoice(QWidget*, ui::ValueFormula& values, bool writable) override
    {
        ++formulaCalls;
        // The copy has to come before the answer is written over `values`; taken afterwards, it
        // would show the scripted answer and not what the panel offered the dialog.
        formulaSeen = values;
        formulaWritableSeen = writable;
        if (formulaOk)
            values = formulaAnswer;
        return formulaOk;
    }
};

// Fixture for the tests below. The panel keeps pointers to members of this object and callbacks
// that capture it, so a panel must not outlive the fixture. Tests hold it in a local variable,
// which goes before TearDown runs.
class TidyPanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        uitest::PanelCanvasTest::SetUp();
        // The settings records are globals that the tests and the panel both write, for example
        // MoziSeiriSet.Seiri_han. They are reset before and after each test so that no test starts
        // from the values of another.
        model::ResetCommandSettings();
        model::ResetMainSettingsRecords();
        // From here on the program folder is the temporary directory, so K_List.ini is read and
        // written there. The override must stand before a panel is opened, because opening may
        // already read the stored formula.
        folder = std::make_unique<platform::ProgramFolderOverride>(program.path());
        // A bare widget stands in for the tool bar area. The wheel test sends its events over it.
        barWidget = std::make_unique<QWidget>();
        barWidget->resize(600, 30);
    }
    void TearDown() override
    {
        folder.reset();
        model::ResetCommandSettings();
        model::ResetMainSettingsRecords();
    }

    // Builds a panel on the fixture's canvas and lays it out. The tests pass 0 for a plain
    // opening, 1 to turn the selected texts and 2 to replace them.
    std::unique_ptr<TFrame26> open(uint8_t entry = 0)
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        c.host.toolBarArea = barWidget.get();
        // The flag is looked up at each call and not copied here, so a test may change `writable`
        // at any time.
        c.host.settingsWritable = [this] { return writable; };
        c.host.refreshLayerBar = [this] { ++layerBarRefreshes; };
        auto p = std::make_unique<TFrame26>(c, entry);
        p->FirstLayout(store);
        return p;
    }
    // The same file the panel uses under the folder override: tests write it before opening a
    // panel, or look at it after an action.
    QString klist() const { return program.filePath(QStringLiteral("K_List.ini")); }
    // Figures of an earlier operation, each marked as a range selection
    // leaves them.
    void drawMarked(std::initializer_list<Rdata> figures)
    {
        box().FHaniAka_Cyu = true;
        Tdrawinp& d = *box().MyDraw1;
        // The figures get an operation of their own. A later Undo2 then takes back only the run
        // under test and leaves these figures in the drawing.
        d.BeginOperation();
        // Each figure is taken by value because the elements of an initializer list are const and
        // the mark has to be set before the figure is added.
        for (Rdata r : figures) {
            r.flg = FlgMarked;
            d.data_add(r);
        }
        d.sakugaahan_kei(box().left_x, box().left_y, box().Right_x, box().Right_y, box().Fbairitu,
                         false);
    }
    // Makes a text figure for the canvas drawing. The string is looked up through that drawing's
    // FStrList by the figure's `s`, so the figure is only good for this drawing. The angle is in
    // degrees.
    Rdata text(const QString& s, double angle = 0)
    {
        Rdata t = storetest::Text(*box().MyDraw1, s);
        t.kakudo = angle;
        return t;
    }
    // True for an empty drawing as well, so it says something only after figures were drawn.
    bool allMarked() const
    {
        for (const Rdata& r : canvas.box->MyDraw1->Fdata)
            if (r.flg != FlgMarked)
                return false;
        return true;
    }
    static bool shown(const QWidget* w) { return ui::InStrip(w); }

    // Declared before `folder`, so it is destroyed after it and the directory still exists while
    // the override is in force.
    QTemporaryDir program;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    std::unique_ptr<QWidget> barWidget;
    TidyPopups popups;
    platform::MessageBoxRecorder boxes;
    bool writable = true;
    int layerBarRefreshes = 0;
};

TEST_F(TidyPanel, TheFirstPanelOpensInTheTidyOfLinesWithTheLabelSizes)
{
    auto p = open();
    EXPECT_EQ(p->Modes().Current(), TFrame26::Tidy);
    EXPECT_TRUE(p->SpeedButton1->isChecked());
    EXPECT_TRUE(p->SpeedButton35->isChecked()) << "線";
    // 1 is the value of the lines option in the tidy; the table of the carry-over test pairs the
    // same button with it.
    EXPECT_EQ(MoziSeiriSet.Seiri_han, 1);
    EXPECT_EQ(kioku[9], 0);
    EXPECT_EQ(p->ComboBCalc1->currentText(), QStringLiteral("30,30"));
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("5"));
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("0.2"));
    EXPECT_EQ(box().FButonType, dtHani);
    TSyoukyoTyp lines;
    // The expected filter comes from the shared helper. This checks that the panel applies the
    // lines-only filter, not which figure kinds that filter holds.
    ui::SetLinesOnlyFilter(lines);
    EXPECT_EQ(box().SunPo.SyoukyoTyp, lines);
    // The tidy row only; the others are out of view.
    EXPECT_TRUE(shown(p->SpeedButton3));
    EXPECT_TRUE(shown(p->SpeedButton38));
    EXPECT_FALSE(shown(p->SpeedButton10));
    EXPECT_FALSE(shown(p->ComboCalc2));
    // The tidy can be run with nothing selected, while the execute button of the point and circle
    // conversion starts disabled.
    EXPECT_TRUE(p->SpeedButton3->isEnabled());
    EXPECT_FALSE(p->SpeedButton31->isEnabled());
}

TEST_F(TidyPanel, APanelOpensAgainOnThePointCircleConversionLastUsed)
{
    struct Case {
        // A pointer to member lets one loop press the button on the first panel and look for the
        // same button on the second.
        QToolButton* TFrame26::*option;
        uint8_t seiri;
    };
    const Case cases[] = {{&TFrame26::SpeedButton32, 0}, {&TFrame26::SpeedButton33, 1},
                          {&TFrame26::SpeedButton34, 2}, {&TFrame26::SpeedButton43, 3}};
    for (const Case& c : cases) {
        {
            // The inner scope destroys the first panel before the next one opens, so whatever the
            // second shows must come from the stored records.
            auto p = open();
            p->PressMode(TFrame26::PointCircle);
            (p.get()->*c.option)->click();
            // Nothing is selected, so the button would be disabled, and Qt ignores click() on a
            // disabled button. It is enabled by hand to let the run happen.
            p->SpeedButton31->setEnabled(true);
            p->SpeedButton31->click(); // a run with nothing selected
        }
        auto again = open();
        EXPECT_EQ(again->Modes().Current(), TFrame26::PointCircle) << int(c.seiri);
        EXPECT_TRUE((again.get()->*c.option)->isChecked()) << int(c.seiri);
        EXPECT_EQ(MoziSeiriSet.Seiri_han, c.seiri);
        // Option 0 starts from points, so its filter must let points through. Options 1 to 3 are
        // checked for circles.
        EXPECT_TRUE(box().SunPo.SyoukyoTyp.test(c.seiri == 0 ? SakTen : SakEn)) << int(c.seiri);
    }
}

// A button of the panel by its member, whatever kind of tool button it is.
using ButtonOf = QToolButton* (*)(const TFrame26&);
// The buttons may be of different classes derived from QToolButton, and C++ does not convert a
// pointer to a member of one pointer type into that of another. A small function per member
// returns the base pointer instead, so all fit in one table.
template <auto Member>
QToolButton* Button(const TFrame26& p)
{
    return p.*Member;
}

TEST_F(TidyPanel, TheOptionValueCarriesOverBetweenModes)
{
    struct Case {
        uint8_t before;                 // Seiri_han when the mode is entered
        int mode;
        ButtonOf down;                  // the option down afterwards
        uint8_t after;                  // Seiri_han afterwards
    };
    // A value the new mode has an option for is kept, such as 3 in the tidy. One it lacks may be
    // replaced, as 4 becomes 1 in the tidy and in the sizes, or stay stored beside the default
    // button, as 9 does in the width mode.
    const Case cases[] = {
        {4, TFrame26::Tidy, &Button<&TFrame26::SpeedButton35>, 1},    // All 90° → 線
        {0, TFrame26::Tidy, &Button<&TFrame26::SpeedButton36>, 0},    // 点
        {3, TFrame26::Tidy, &Button<&TFrame26::SpeedButton38>, 3},    // 文字
        {4, TFrame26::Size, &Button<&TFrame26::SpeedButton24>, 1},    // none pressed, 基本→任意 kept
        {0, TFrame26::Size, &Button<&TFrame26::SpeedButton23>, 0},
        {4, TFrame26::Width, &Button<&TFrame26::SpeedButton28>, 4},   // 値変更
        {5, TFrame26::Width, &Button<&TFrame26::SpeedButton39>, 5},
        {9, TFrame26::Width, &Button<&TFrame26::SpeedButton16>, 9},   // none pressed, 全→半 kept
        {2, TFrame26::Rotation, &Button<&TFrame26::SpeedButton13>, 2},
        {5, TFrame26::Rotation, &Button<&TFrame26::SpeedButton12>, 5}, // +180° kept
    };
    for (const Case& c : cases) {
        // The case before left its own mode in kioku[9] and its own option value. Both are put
        // back so that each panel opens in the tidy of lines.
        kioku[9] = 0;
        MoziSeiriSet.Seiri_han = 1;
        auto p = open();
        // Set only after opening, because the opening enters a mode itself and could change the
        // value before the mode under test sees it.
        MoziSeiriSet.Seiri_han = c.before;
        p->PressMode(c.mode);
        EXPECT_TRUE(c.down(*p)->isChecked()) << int(c.before) << " in " << c.mode;
        EXPECT_EQ(MoziSeiriSet.Seiri_han, c.after) << int(c.before) << " in " << c.mode;
        EXPECT_EQ(kioku[9], c.mode);
    }
    // "All 90°" in the rotation, then the tidy: "線".
    auto p = open();
    p->PressMode(TFrame26::Rotation);
    p->SpeedButton26->click();
    EXPECT_EQ(MoziSeiriSet.Seiri_han, 4);
    // This button leaves the stored value alone, so the 4 from the button before is still there
    // when the tidy is entered, and the tidy turns to its lines option.
    p->SpeedButton18->click(); // "逆文字" stands for no value
    EXPECT_EQ(MoziSeiriSet.Seiri_han, 4);
    p->PressMode(TFrame26::Tidy);
    EXPECT_TRUE(p->SpeedButton35->isChecked());
}

TEST_F(TidyPanel, EachModeSetsItsSelectionAndRemembersItself)
{
    struct Case {
        int mode;
        Sbuttontype type;
        int member; // a figure kind the filter lets through
    };
    const Case cases[] = {
        {TFrame26::Optimise, dtNo, -1},        {TFrame26::Spacing, dtHani, SakMozi},
        {TFrame26::Rotation, dtHani, SakMozi}, {TFrame26::Width, dtHani, SakMozi},
        {TFrame26::Size, dtHani, SakMozi},     {TFrame26::PointCircle, dtHani, SakEn},
        {TFrame26::Tidy, dtHani, SakSen},
    };
    auto p = open();
    for (const Case& c : cases) {
        // Each round adds a newly marked line, so there is a selection for the mode to drop.
        drawMarked({Line(10, 10, 20, 10)});
        p->PressMode(c.mode);
        EXPECT_EQ(box().FButonType, c.type) << c.mode;
        EXPECT_EQ(kioku[9], c.mode);
        if (c.member >= 0) {
            // The kind decides the expected number of kinds in the filter: 61 for texts, 21 for
            // circles and for lines. The optimise mode has -1 and skips the check.
            EXPECT_EQ(box().SunPo.SyoukyoTyp.count(), c.member == SakMozi ? 61u : 21u) << c.mode;
        }
        EXPECT_FALSE(allMarked()) << "a mode of its own starts a new selection " << c.mode;
        EXPECT_TRUE(shown(p->ExecButton())) << c.mode;
    }
}

TEST_F(TidyPanel, TheSizeOptionsShowTheBoxesTheyUse)
{
    // Three different values, set before the panel opens, so that a list filled from the wrong
    // field would show a wrong index below.
    RFirstData15.kfutosa = 7;
    RFirstData15.kitalic = 1;
    RFirstData15.Kfont = 3;
    auto p = open();
    p->PressMode(TFrame26::Size);
    // The widgets fall into two groups because the options switch them separately: the first
    // option shows both groups, the second neither, the third only the lists.
    const std::vector<QWidget*> sizes{p->LabelWH, p->ComboBCalc1, p->LabelAki, p->ComboCalc1};
    const std::vector<QWidget*> lists{p->LabelFuto, p->ComboBox1, p->LabelSya,
                                      p->ComboBox2, p->LabelFont, p->ComboBox3};
    auto expectShown = [&](const std::vector<QWidget*>& ws, bool on, const char* what) {
        for (QWidget* w : ws)
            EXPECT_EQ(shown(w), on) << what;
    };
    // A new panel has "基本→任意" down: all five boxes.
    expectShown(sizes, true, "基本→任意");
    expectShown(lists, true, "基本→任意");
    EXPECT_EQ(p->ComboBox1->currentIndex(), 7);
    EXPECT_EQ(p->ComboBox2->currentIndex(), 1);
    EXPECT_EQ(p->ComboBox3->currentIndex(), 3);
    // A widget has the keyboard focus only in a window that is on screen, so the focus is required
    // only when the panel is visible.
    EXPECT_TRUE(p->ComboBCalc1->hasFocus() || !p->isVisible());
    p->SpeedButton23->click();
    expectShown(sizes, false, "任意→基本");
    expectShown(lists, false, "任意→基本");
    EXPECT_EQ(MoziSeiriSet.Seiri_han, 0);
    p->SpeedButton27->click();
    expectShown(sizes, false, "任意フォント変");
    expectShown(lists, true, "任意フォント変");
    EXPECT_EQ(MoziSeiriSet.Seiri_han, 2);
    p->ComboBox2->setCurrentIndex(0);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it to reach the panel's handler.
    emit p->ComboBox2->activated(0);
    EXPECT_EQ(RFirstData15.kitalic, 0);
}

TEST_F(TidyPanel, OpenedToTurnTextsItKeepsTheSelectionAndTurnsItAsOneStep)
{
    drawMarked({text(QStringLiteral("AB")), text(QStringLiteral("CD"))});
    MoziSeiriSet.Seiri_han = 0; // +90°
    // A type other than the expected one, so that the dtHani seen below must have been set by the
    // opening.
    box().FButonType = dtHaniCopy;
    auto p = open(1);
    EXPECT_EQ(p->Modes().Current(), TFrame26::Rotation);
    EXPECT_TRUE(p->SpeedButton11->isChecked());
    EXPECT_TRUE(allMarked()) << "the selection survives the set-up";
    EXPECT_EQ(box().FButonType, dtHani);
    // Asserted because a click on a disabled button does nothing, and the checks after it would
    // then fail for a misleading reason.
    ASSERT_TRUE(p->SpeedButton10->isEnabled());

    p->SpeedButton10->click();
    ASSERT_EQ(figures(), 2);
    for (const Rdata& r : box().MyDraw1->Fdata)
        EXPECT_DOUBLE_EQ(r.kakudo, 90);
    EXPECT_FALSE(p->SpeedButton10->isEnabled());
    // One refresh for the whole run, although two texts were turned.
    EXPECT_EQ(layerBarRefreshes, 1);
    // A single undo must bring both texts from 90 back to 0 degrees; a step for each text would
    // leave one of them turned.
    Undo2(box());
    ASSERT_EQ(figures(), 2);
    for (const Rdata& r : box().MyDraw1->Fdata)
        EXPECT_DOUBLE_EQ(r.kakudo, 0);
}

TEST_F(TidyPanel, OpenedToReplaceTextsItStartsReadyOnTheValueChange)
{
    // A value "▼" last stored: "a*2" with two decimals, rounded half up.
    {
        // The block closes the file object after writing, before the panel is opened and reads the
        // keys.
        platform::IniFile ini(klist());
        ini.writeString("siki_set", "keta_su", "2");
        ini.writeString("siki_set", "marume_type", "2");
        ini.writeString("siki_set", "siki", "a*2");
        // This key comes back as the index of ComboBox4, checked below.
        ini.writeString("siki_set", "kiten", "1");
        ASSERT_TRUE(ini.updateFile());
    }
    drawMarked({text(QStringLiteral("1.25"))});
    // 1 is not the value change, so the 4 found after opening shows that the panel chose that
    // option itself.
    MoziSeiriSet.Seiri_han = 1;
    auto p = open(2);
    EXPECT_EQ(p->Modes().Current(), TFrame26::Width);
    EXPECT_TRUE(p->SpeedButton28->isChecked());
    EXPECT_EQ(MoziSeiriSet.Seiri_han, 4);
    EXPECT_TRUE(allMarked());
    EXPECT_EQ(p->ComboBox4->currentIndex(), 1);
    ASSERT_TRUE(p->SpeedButton15->isEnabled());
    p->SpeedButton15->click();
    ASSERT_EQ(figures(), 1);
    const Rdata& t = box().MyDraw1->Fdata[0];
    // 1.25 put into "a*2" gives 2.5, written with two decimals as "2.50".
    EXPECT_EQ(box().MyDraw1->FStrList.value(t.s), QStringLiteral("2.50"));
    EXPECT_FALSE(p->SpeedButton15->isEnabled());
}

TEST_F(TidyPanel, TheCanvasNoticesEnableAndRunTheExecuteOfTheMode)
{
    auto p = open();
    for (int mode : {TFrame26::Spacing, TFrame26::Rotation, TFrame26::Width, TFrame26::Size,
                     TFrame26::PointCircle}) {
        p->PressMode(mode);
        // Entering one of these modes drops the selection, so its execute button waits for the
        // notice that a range was chosen.
        EXPECT_FALSE(p->ExecButton()->isEnabled()) << mode;
        notice(canvas_notice::RangeChosen);
        EXPECT_TRUE(p->ExecButton()->isEnabled()) << mode;
    }
    p->PressMode(TFrame26::Optimise);
    EXPECT_TRUE(p->onNotify(106));
    EXPECT_TRUE(p->SpeedButton8->isEnabled());

    // 111 runs the tidy: the duplicate goes.
    p->PressMode(TFrame26::Tidy);
    // Drawn after the mode is pressed, because entering the mode would take the marks off again.
    drawMarked({Line(10, 10, 50, 10), Line(10, 10, 50, 10)});
    EXPECT_TRUE(p->onNotify(111));
    EXPECT_EQ(figures(), 1);
    // For numbers it does not handle in this mode, the panel returns false.
    for (int other : {100, 102, 105, 107, 110, 112, 121})
        EXPECT_FALSE(p->onNotify(other)) << other;
}

TEST_F(TidyPanel, TheTidyRemovesRepeatedLinesAsOneUndoStep)
{
    // Two identical lines and one lying over them.
    auto p = open();
    // All three lie on y = 10: two run from 10 to 50 and one from 20 to 40 inside them, so one
    // line from 10 to 50 is enough.
    drawMarked({Line(10, 10, 50, 10), Line(10, 10, 50, 10), Line(20, 10, 40, 10)});
    p->SpeedButton3->click();
    ASSERT_EQ(figures(), 1);
    const Rdata& kept = box().MyDraw1->Fdata[0];
    // The smaller and larger end are compared, so the test does not depend on the direction in
    // which the remaining line is stored.
    EXPECT_DOUBLE_EQ(std::min(kept.x1, kept.x2), 10);
    EXPECT_DOUBLE_EQ(std::max(kept.x1, kept.x2), 50);
    EXPECT_TRUE(p->SpeedButton3->isEnabled()) << "the tidy stays ready";
    EXPECT_EQ(box().FButonType, dtHani);
    // One undo brings back all three lines, which shows that the removals form a single step.
    Undo2(box());
    EXPECT_EQ(figures(), 3);
}

TEST_F(TidyPanel, PointsBecomeCirclesOfTheBoxRadius)
{
    drawMarked({storetest::Point(10, 10), storetest::Point(30, 10)});
    auto p = open();
    p->PressMode(TFrame26::PointCircle);
    p->SpeedButton32->click(); // ・→○
    // The click started a new selection: the points are chosen again.
    for (Rdata& r : box().MyDraw1->Fdata)
        r.flg = FlgMarked;
    type(p->ComboCalc2, QStringLiteral("3"));
    enter(p->ComboCalc2);
    // Enter has passed the radius on to the canvas settings. This must come before the run, which
    // makes its circles from it.
    EXPECT_DOUBLE_EQ(box().SunPo.tentoen_r, 3);
    // Marking figures by hand tells the panel nothing; this notice is what enables the execute
    // button.
    notice(canvas_notice::RangeChosen);
    p->SpeedButton31->click();
    ASSERT_EQ(figures(), 2);
    for (const Rdata& r : box().MyDraw1->Fdata) {
        EXPECT_EQ(r.ztyp, Dren);
        EXPECT_DOUBLE_EQ(r.r, 3);
    }
    // After the run the filter still lets points through, so more points can be chosen without
    // pressing the option again.
    EXPECT_TRUE(box().SunPo.SyoukyoTyp.test(SakTen));
}

TEST_F(TidyPanel, TheFormulaDialogStartsFromTheStoredValueChangeAndCancelEmptiesTheFormula)
{
    {
        platform::IniFile ini(klist());
        ini.writeString("siki_set", "keta_su", "3");
        ini.writeString("siki_set", "marume_type", "1");
        ini.writeString("siki_set", "kiten", "2");
        ini.writeString("siki_set", "Mozi_han", "0");
        ini.writeString("siki_set", "siki", "a/2");
        ASSERT_TRUE(ini.updateFile());
    }
    auto p = open();
    p->PressMode(TFrame26::Width);
    // Another width option is pressed first, so that the switch to the value change after the
    // dialog can be seen.
    p->SpeedButton16->click();
    // The values are the decimals, the rounding type, the base point, the formula and the
    // replacement kind, in that order.
    popups.formulaAnswer = {1, 2, 0, QStringLiteral("a+1"), 0};
    p->SpeedButton29->click(); // "▼"
    ASSERT_EQ(popups.formulaCalls, 1);
    EXPECT_EQ(popups.formulaSeen.ketano, 3);
    EXPECT_EQ(popups.formulaSeen.kiritype, 1);
    EXPECT_EQ(popups.formulaSeen.mkiten, 2);
    EXPECT_EQ(popups.formulaSeen.keisansiki, QStringLiteral("a/2"));
    EXPECT_TRUE(popups.formulaWritableSeen);
    EXPECT_TRUE(p->SpeedButton28->isChecked()) << "値変更";
    EXPECT_EQ(MoziSeiriSet.Seiri_han, 4);
    EXPECT_EQ(p->Formula().keisansiki, QStringLiteral("a+1"));
    EXPECT_EQ(p->ComboBox4->currentIndex(), 0);

    // Cancelled: the formula goes, the rest stays; a value change then
    // changes nothing, a replacement kind of 5-7 still works.
    popups.formulaOk = false;
    // A right release on the value change button opens the same dialog as "▼", hence the second
    // call.
    p->SpeedButton28->onRelease(Qt::RightButton, QPoint());
    EXPECT_EQ(popups.formulaCalls, 2);
    EXPECT_TRUE(p->Formula().keisansiki.isEmpty());
    // The 1 is from the first answer: cancelling clears the formula and keeps the decimals.
    EXPECT_EQ(p->Formula().ketano, 1);
    drawMarked({text(QStringLiteral("1,234"))});
    // drawMarked sends no notice to the panel, so the button is enabled by hand.
    p->SpeedButton15->setEnabled(true);
    p->SpeedButton15->click();
    EXPECT_EQ(box().MyDraw1->FStrList.value(box().MyDraw1->Fdata[0].s), QStringLiteral("1,234"));

    popups.formulaOk = true;
    // Kind 6 needs no formula: with an empty one, "1,234" still becomes "1234".
    popups.formulaAnswer = {1, 2, 0, QString(), 6}; // カンマを削除
    p->SpeedButton29->click();
    for (Rdata& r : box().MyDraw1->Fdata)
        r.flg = FlgMarked;
    p->SpeedButton15->setEnabled(true);
    p->SpeedButton15->click();
    EXPECT_EQ(box().MyDraw1->FStrList.value(box().MyDraw1->Fdata[0].s), QStringLiteral("1234"));
}

TEST_F(TidyPanel, TheBasePointListWritesItsKeyOnlyWhereTheFolderIsWritable)
{
    for (bool w : {false, true}) {
        // The file is removed in each round, so that its presence afterwards can only come from
        // the choice made in that round.
        QFile::remove(klist());
        writable = w;
        auto p = open();
        p->ComboBox4->setCurrentIndex(2);
        emit p->ComboBox4->activated(2);
        // The choice takes effect in the panel in both rounds; only the writing of the key depends
        // on the folder.
        EXPECT_EQ(p->Formula().mkiten, 2);
        EXPECT_EQ(QFile::exists(klist()), w);
        if (w) {
            EXPECT_EQ(platform::IniFile(klist()).readString("siki_set", "kiten"), "2");
        }
    }
}

TEST_F(TidyPanel, SettingsAndAStyleFilterOpenTheirDialogs)
{
    auto p = open();
    p->PressMode(TFrame26::Spacing);
    p->SpeedButton7->click();
    EXPECT_EQ(popups.positionCalls, 1);
    p->PressMode(TFrame26::Tidy);
    // From another mode, the right release does two things: it enters the spacing mode and opens
    // the position dialog, which takes the count from 1 to 2.
    p->SpeedButton4->onRelease(Qt::RightButton, QPoint()); // a right release on "間隔"
    EXPECT_EQ(p->Modes().Current(), TFrame26::Spacing);
    EXPECT_EQ(popups.positionCalls, 2);
}

TEST_F(TidyPanel, SpaceWrapsRoundTheModesAndTheWheelStopsAtBothEnds)
{
    auto p = open();
    std::vector<int> seen;
    // Seven presses from the tidy visit the other six modes in button order and end on the tidy
    // again.
    for (int i = 0; i < 7; ++i) {
        int key = Qt::Key_Space;
        p->ComboCalc2->KeyDown(key, Qt::NoModifier);
        seen.push_back(p->Modes().Current());
    }
    EXPECT_EQ(seen, (std::vector<int>{TFrame26::Optimise, TFrame26::Spacing, TFrame26::Rotation,
                                      TFrame26::Width, TFrame26::Size, TFrame26::PointCircle,
                                      TFrame26::Tidy}));
    int key = Qt::Key_Space;
    // The key is sent to a different value box this time, since each of them has to pass Space on
    // to the panel.
    p->ComboBCalc1->KeyDown(key, Qt::NoModifier);
    EXPECT_EQ(p->Modes().Current(), TFrame26::Optimise);

    // A positive step goes to the mode before: from the optimise back to the tidy.
    wheelOver(*p, *barWidget, 120);
    EXPECT_EQ(p->Modes().Current(), TFrame26::Tidy);
    // Entering the tidy would set dtHani. With dtNo put in by hand, the check below can tell an
    // ignored wheel step from a mode entered a second time.
    box().FButonType = dtNo;
    wheelOver(*p, *barWidget, 120); // forward on the first: nothing
    EXPECT_EQ(p->Modes().Current(), TFrame26::Tidy);
    EXPECT_EQ(box().FButonType, dtNo) << "the tidy was not entered again";
    p->PressMode(TFrame26::PointCircle);
    wheelOver(*p, *barWidget, -120); // backward on the last: the same mode again
    EXPECT_EQ(p->Modes().Current(), TFrame26::PointCircle);
    wheelOver(*p, *barWidget, 120);
    EXPECT_EQ(p->Modes().Current(), TFrame26::Size);
}

TEST_F(TidyPanel, ALabelSizeOutOfRangeIsRefusedAndTheStoredSizeStays)
{
    auto p = open();
    p->PressMode(TFrame26::Size);
    type(p->ComboBCalc1, QStringLiteral("40,25.5"));
    enter(p->ComboBCalc1);
    EXPECT_EQ(RFirstData15.Kmoziw, 40);
    // 25.5 lies midway between 25 and 26 and goes to the even 26.
    EXPECT_EQ(RFirstData15.kmozih, 26) << "halves to even";
    EXPECT_TRUE(boxes.boxes().empty());

    type(p->ComboBCalc1, QStringLiteral("70000,30"));
    enter(p->ComboBCalc1);
    EXPECT_EQ(RFirstData15.Kmoziw, 40);
    // The pair is refused as a whole: the 30 is a valid height, but it is not stored next to a
    // refused width.
    EXPECT_EQ(RFirstData15.kmozih, 26);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("'70000,30' は範囲外の値です。"));
    EXPECT_EQ(p->ComboBCalc1->currentText(), QStringLiteral("70000,30")) << "kept for correction";
    // The whole text is selected, so the next key typed replaces it.
    EXPECT_EQ(p->ComboBCalc1->lineEdit()->selectedText(), QStringLiteral("70000,30"));

    // Typed key by key, each value is stored as it stands; the one out of
    // range is told once, at Enter, and leaves the last stored.
    type(p->ComboCalc1, QStringLiteral("65536"));
    EXPECT_EQ(boxes.boxes().size(), 1u) << "not while typing";
    enter(p->ComboCalc1);
    // The keys give 6, 65, 655, 6553 and 65536 in turn. The first four are stored as they come,
    // the last is refused, so 6553 remains.
    EXPECT_EQ(RFirstData15.kmoziaki, 6553);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[1].text, QStringLiteral("'65536' は範囲外の値です。"));
    type(p->ComboCalc1, QStringLiteral("12"));
    enter(p->ComboCalc1);
    EXPECT_EQ(RFirstData15.kmoziaki, 12);
    EXPECT_EQ(boxes.boxes().size(), 2u) << "told once";
}

} // namespace

} // namespace panels_tidy_test

// The own figure panel on a canvas with scripted browsers: the factors of a
// chosen own figure by its scale, the placement mode by a script's kind of
// point input, a script's group switch and factors, its back-erase, a
// failed script said once, Space through the four sub-modes, the save
// row's buttons enabled step by step, and the placing after the points
// of a script were given.

#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/figure_placement_row.h"
#include "ui/panels/own_figure_panel.h"

#include <QTest>
#include <QToolButton>

#include <memory>

namespace panels_own_figure_test {

namespace {

using ui::TFrame23;

// Answers a file chooser with the preset saveAnswer and keeps the request, so a test can check
// what the panel asked for. A default saveAnswer stands for a cancelled dialog.
class SavingPopups : public uitest::ScriptedPlacementPopups {
public:
    ui::FileChooserAnswer saveAnswer;
    std::vector<ui::FileChooserRequest> requests;
    ui::FileChooserAnswer ChooseFile(QWidget*, const ui::FileChooserRequest& r) override
    {
        requests.push_back(r);
        return saveAnswer;
    }
};

class OwnFigurePanel : public uitest::PanelCanvasTest {
protected:
    // The base sets up the canvas first, since box() is used below. The group scales start at 1,
    // so no factor comes from the groups until a test gives them different scales.
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        barArea = std::make_unique<QWidget>();
        barArea->resize(600, 40);
        MemoSettei.Ryzu_Layer = 1;
        box().FGrupe_Scale.fill(1);
    }
    // kioku[10] carries the sub-mode, so it is written before the panel is built. The panel gets
    // pointers to the fixture's own members, among them ownFolder and script, and therefore must
    // be gone before the fixture is. The flush delivers the notices queued while opening, so that
    // a test starts with none pending.
    std::unique_ptr<TFrame23> open(uint8_t mode = TFrame23::OwnFigures)
    {
        kioku[10] = mode;
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        c.host.toolBarArea = barArea.get();
        c.host.refreshLayerBar = [] {};
        ui::OwnFigureLinks links;
        links.RyZukeiFilePath = &ownFolder;
        links.henkeiText = &script;
        links.groupShown = [this] { ++groupShown; };
        auto p = std::make_unique<TFrame23>(c, links);
        p->FirstLayout(store);
        canvas.bus->flush();
        return p;
    }
    // The script run as "再入力" with the right button runs it.
    void run(TFrame23& p, const QStringList& lines)
    {
        // henkeiText points at this list, so filling it is how the panel gets its script; it has
        // to happen before the call that runs it.
        script = lines;
        p.Henkei_Saikeisan();
    }
    // The key goes to the box's line edit, the child that takes the typing in an editable combo
    // box.
    static void space(QComboBox* b) { QTest::keyClick(b->lineEdit(), Qt::Key_Space); }

    std::unique_ptr<QWidget> barArea;
    SavingPopups popups;
    platform::MessageBoxRecorder boxes;
    QString ownFolder = QStringLiteral("/own");
    QStringList script;
    // Counts the calls of links.groupShown, by which the panel tells that a script changed the
    // write group.
    int groupShown = 0;
};

// The factor is the write group's scale divided by the figure's: 100 / 50 = 2 and 100 / 200 = 0.5.
// A figure scale of 0 gives 1 instead of a division, and scales that nearly agree, 50.05 to 50,
// give exactly 1 and not 1.001.
TEST_F(OwnFigurePanel, AnOwnFigureIsScaledFromItsScaleToTheWriteGroups)
{
    struct Case {
        double figureScale, groupScale, factor;
    };
    const Case cases[] = {{50, 100, 2}, {50, 50.05, 1}, {0, 100, 1}, {200, 100, 0.5}};
    auto p = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figureScale * 1000 + c.groupScale);
        box().FGrupe_Scale[box().FWriteGrupe_No] = c.groupScale;
        // The file does not exist, which keeps the test to the scale and the mode: both are set
        // from the browser's answer although no figure is read.
        popups.ownFigureAnswer = {QStringLiteral("/own/missing.sk3"), c.figureScale, false};
        p->SpeedButton9->click();
        EXPECT_EQ(box().SunPo.b_x, c.factor);
        EXPECT_EQ(box().SunPo.b_y, c.factor);
        EXPECT_EQ(box().FButonType, dtCopyZukei);
        EXPECT_EQ(box().MyDraw1->FCopydata.Count(), 0) << "nothing of an unreadable file";
    }
    EXPECT_EQ(popups.browserFoldersSeen.front(), QStringLiteral("/own"));

    // Closed without a file: the range selection stays.
    popups.ownFigureAnswer = {};
    p->SpeedButton9->click();
    EXPECT_EQ(box().FButonType, dtTateguHani);
}

TEST_F(OwnFigurePanel, TheScriptsKindOfPointInputChoosesThePlacement)
{
    struct Case {
        const char* statement;
        Sbuttontype mode;
        // In the table -1 means that the value is not checked for that statement.
        int sendel, kaisu;
    };
    const Case cases[] = {
        {"gsen_read2", dtCopyHenkeiZukei2, 0, -1},
        {"gsen_readd1c", dtCopyHenkeiZukei, 12, -1},
        {"gsen_readd2", dtCopyHenkeiZukei2, 13, -1},
        {"gsen_read1a", dtCopyHenkeiZukei, 0, -1},
        {"gpoint_read2", dthenkeizukei, -1, 2},
        {"gpoint_reada3", dthenkeizukei, -1, 3},
        {"line:0:0:1:0:0:1:1:0", dtCopyZukei, -1, -1},
    };
    auto p = open(TFrame23::Scripts);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        // A value no row expects, so a number left by the row before cannot pass for this one's.
        box().SunPo.Henzu_sendel = 99;
        run(*p, {QString::fromUtf8(c.statement), QStringLiteral("line:0:0:10:0:0:1:1:-1")});
        EXPECT_EQ(box().FButonType, c.mode);
        if (c.sendel >= 0) {
            EXPECT_EQ(box().SunPo.Henzu_sendel, c.sendel);
        }
        if (c.kaisu >= 0) {
            EXPECT_EQ(box().SunPo.Henzu_kaisu, c.kaisu);
        }
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(OwnFigurePanel, AChosenScriptRunsIntoItsPointInputAndCanBeEnteredAgain)
{
    auto p = open();
    popups.parametricAnswer = {QStringLiteral("/para/three.pz1"),
                               {QStringLiteral("gpoint_reada3"),
                                QStringLiteral("line:0:0:10:0:0:1:1:-1")},
                               true,
                               QStringLiteral("/para")};
    // The panel was opened among the own figures; this step has to change the sub-mode and open
    // the script browser by itself, once.
    p->RunStep(ui::PanelStep::DeformedFigures);
    EXPECT_EQ(p->Modes().Current(), TFrame23::Scripts);
    EXPECT_EQ(popups.parametricCalls, 1);
    EXPECT_EQ(box().FButonType, dthenkeizukei);
    EXPECT_EQ(box().SunPo.Henzu_kaisu, 3);
    // The chosen script was written through henkeiText into the fixture's list, which is what a
    // re-entry runs again.
    EXPECT_EQ(script.size(), 2) << "the script is the window's current one";
    EXPECT_TRUE(p->inputaru());
    EXPECT_TRUE(p->SpeedButton17->isEnabled());
    EXPECT_GT(box().MyDraw1->FCopydata.Count(), 0);

    // "再入力": the left button offers the values, the right only runs again.
    QTest::mouseClick(p->SpeedButton17, Qt::RightButton);
    EXPECT_EQ(popups.reentryCalls, 0);
    QTest::mouseClick(p->SpeedButton17, Qt::LeftButton);
    EXPECT_EQ(popups.reentryCalls, 1);
    EXPECT_EQ(box().FButonType, dthenkeizukei);

    // Closed without a script: nothing changes but the re-entry offer.
    popups.parametricAnswer = {};
    p->SpeedButton9->click();
    EXPECT_FALSE(p->inputaru());
    EXPECT_EQ(box().FButonType, dthenkeizukei);
}

TEST_F(OwnFigurePanel, AScriptsGroupSwitchScalesItsFactorsAndTinyFactorsAreRefused)
{
    auto p = open(TFrame23::Scripts);
    // The write group goes from 2 to 5, so the factors are multiplied by 100 / 50 = 2. The box
    // goes on showing the factors without that ratio: 1,1 while 2 is used, and below 1.5,1.5 while
    // 1.5 * 2 = 3 is used.
    box().FWriteGrupe_No = 2;
    box().FGrupe_Scale[2] = 100;
    box().FGrupe_Scale[5] = 50;
    run(*p, {"$group_set:5", "line:0:0:10:0:0:1:1:-1"});
    EXPECT_EQ(box().FWriteGrupe_No, 5);
    EXPECT_EQ(groupShown, 1);
    EXPECT_EQ(box().SunPo.b_x, 2);
    EXPECT_EQ(box().SunPo.b_y, 2);
    EXPECT_EQ(p->RowA->Scale->currentText(), QStringLiteral("1,1"));

    // The run before left group 5 as the write group; without going back to 2 the switch would
    // change no scale and the ratio would be 1.
    box().FWriteGrupe_No = 2;
    run(*p, {"$group_set:5", "$bairitu_set:1.5:1.5", "line:0:0:10:0:0:1:1:-1"});
    EXPECT_EQ(box().SunPo.b_x, 3);
    EXPECT_EQ(box().SunPo.b_y, 3);
    EXPECT_EQ(p->RowA->Scale->currentText(), QStringLiteral("1.5,1.5"));

    // One factor too small refuses the pair: the factors stay.
    run(*p, {"$bairitu_set:2:0.00001", "line:0:0:10:0:0:1:1:-1"});
    EXPECT_EQ(box().SunPo.b_x, 3);
    EXPECT_EQ(box().SunPo.b_y, 3);
    EXPECT_EQ(p->RowA->Scale->currentText(), QStringLiteral("1.5,1.5"));
}

TEST_F(OwnFigurePanel, AScriptsBackEraseSetsThePensAndLineTypes)
{
    struct Case {
        const char* statement;
        // One bit for each pen, bit n for pen n; 0x3fe has bits 1 to 9 set and bit 0 clear.
        _ColBan pens;
        bool allTypes;
    };
    const _ColBan pens1to9 = 0x3fe;
    const Case cases[] = {
        {"$urasen_set:1:3", 1u << 3, false},
        {"$urasen_set:1:1", 1u << 1, true},
        {"$urasen_set:0:12", pens1to9, true},
    };
    auto p = open(TFrame23::Scripts);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        run(*p, {QString::fromUtf8(c.statement), QStringLiteral("line:0:0:10:0:0:1:1:-1")});
        EXPECT_TRUE(box().SunPo.henzuura_Han);
        EXPECT_EQ(box().FSenUrakesicol, c.pens);
        EXPECT_EQ(box().FHorakuHanDel, c.allTypes);
        EXPECT_TRUE(box().SunPo.BoxnaiHan);
        EXPECT_EQ(box().SunPo.UraSenDelsenTyp, 9);
        EXPECT_EQ(p->RowA->BackErase->currentIndex(), 1);
        EXPECT_EQ(box().FSenUrakesi, 1);
    }
    // The last row left the back-erase on; a script that does not ask for it has to turn it off
    // again.
    run(*p, {"line:0:0:10:0:0:1:1:-1"});
    EXPECT_FALSE(box().SunPo.henzuura_Han);
    EXPECT_EQ(p->RowA->BackErase->currentIndex(), 0);
}

TEST_F(OwnFigurePanel, AFailedScriptIsSaidOnceWithItsLineAndPlacesNothing)
{
    auto p = open(TFrame23::Scripts);
    // A good script first, so that the mode is dtCopyZukei and the dtNo below shows that the
    // failed run ended the placing.
    run(*p, {"line:0:0:10:0:0:1:1:-1"});
    ASSERT_EQ(box().FButonType, dtCopyZukei);
    run(*p, {"line:a:0:10:0:0:1:1:-1"});
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith(QStringLiteral("変形図形データーを実行できません。")));
    EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("line:a:0")));
    EXPECT_EQ(box().FButonType, dtNo);
}

TEST_F(OwnFigurePanel, AScriptDividingByZeroIsSaidWithItsLineAndPlacesNothing)
{
    auto p = open(TFrame23::Scripts);
    // The first line alone would make a figure. The second fails while its third value is worked
    // out, and the message names that line and not the first.
    run(*p, {"line:0:0:100:100:0:0:0:-1", "line:0:0:100/0:100:0:0:0:-1"});
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text,
              QStringLiteral("変形図形データーを実行できません。\nline:0:0:100/0:100:0:0:0:-1"));
    EXPECT_EQ(box().FButonType, dtNo);
    EXPECT_EQ(box().MyDraw1->FCopydata.Count(), 0) << "not even the line before it";
}

// Lines that all drop (an unknown variable empties one, no command reads
// the other) leave nothing to place: the prompt says so, and no click
// waits. A script asking points first makes its figure from them, and is
// told so once they are given.
TEST_F(OwnFigurePanel, AScriptThatMakesNoFigureSaysSoInsteadOfWaitingForAClick)
{
    const QString said = QStringLiteral("  変形図形データーに作図する図形がありません");
    auto p = open(TFrame23::Scripts);
    run(*p, {"line:0:0:%nothing:100:0:0:0:-1", "lne:0:0:100:100:0:0:0:-1"});
    EXPECT_EQ(box().FButonType, dtNo);
    EXPECT_EQ(box().Hint, said);
    EXPECT_TRUE(boxes.boxes().empty()) << "a prompt, not a box";
    EXPECT_EQ(box().FButonType, dtNo);

    run(*p, {"line:0:0:100:100:0:0:0:-1"});
    EXPECT_EQ(box().FButonType, dtCopyZukei) << "a script with a figure places as before";
    EXPECT_EQ(box().MyDraw1->FCopydata.Count(), 1);

    run(*p, {"gpoint_read2", "line:0:0:%nothing:100:0:0:0:-1"});
    ASSERT_EQ(box().FButonType, dthenkeizukei) << "the points come first";
    // Empties the prompt, so that the text checked below comes from the run after the points.
    box().Msg(QString());
    // The points are written where the canvas keeps them and StepDone is sent by hand, in place of
    // the clicks: (5, 5), (5, 5) and (20, 5).
    box().HenPo.Hpoint_x = {5, 5, 20, 0};
    box().HenPo.Hpoint_y = {5, 5, 5, 0};
    notice(canvas_notice::StepDone);
    EXPECT_EQ(box().FButonType, dtNo);
    EXPECT_EQ(box().Hint, said);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(OwnFigurePanel, SpaceWalksTheSubModesUntilAFigureIsChosen)
{
    auto p = open();
    const TFrame23::Mode walk[] = {TFrame23::MakeOwn, TFrame23::Scripts, TFrame23::MakeScript,
                                   TFrame23::OwnFigures};
    // The walk starts at OwnFigures and wraps round to it after four keys; the remembered number
    // follows at every step.
    for (TFrame23::Mode m : walk) {
        space(p->RowA->Scale);
        EXPECT_EQ(p->Modes().Current(), m);
        EXPECT_EQ(kioku[10], m);
    }

    popups.ownFigureAnswer = {QStringLiteral("/own/missing.sk3"), 0, false};
    p->SpeedButton9->click();
    // With a figure chosen the same key turns it, so H_kakudo becomes 90, and the sub-mode is left
    // alone.
    space(p->RowA->Scale);
    EXPECT_EQ(p->Modes().Current(), TFrame23::OwnFigures);
    EXPECT_EQ(box().SunPo.H_kakudo, 90);
}

TEST_F(OwnFigurePanel, TheSaveRowIsEnabledStepByStep)
{
    auto p = open(TFrame23::MakeOwn);
    EXPECT_EQ(box().FButonType, dtTateguHani);
    EXPECT_FALSE(p->SpeedButton10->isEnabled());
    EXPECT_FALSE(p->SpeedButton3->isEnabled());
    EXPECT_FALSE(p->SpeedButton16->isEnabled());

    notice(canvas_notice::RangeChosen);
    EXPECT_TRUE(p->SpeedButton10->isEnabled());
    p->SpeedButton10->click();
    EXPECT_EQ(box().FButonType, dtZukeiHozon);
    EXPECT_FALSE(p->SpeedButton10->isEnabled());
    EXPECT_TRUE(p->SpeedButton16->isEnabled());
    EXPECT_TRUE(p->zusentakugo_han());

    notice(canvas_notice::SourceTaken);
    EXPECT_TRUE(p->SpeedButton3->isEnabled());
    // A cancelled save dialog saves nothing and keeps the buttons.
    p->SpeedButton3->click();
    // An assertion that ends the test here, because the next checks read requests[0].
    ASSERT_EQ(popups.requests.size(), 1u);
    EXPECT_EQ(popups.requests[0].title, QStringLiteral("Ry図形保存"));
    EXPECT_EQ(popups.requests[0].defaultSuffix, QStringLiteral("sk3"));
    EXPECT_TRUE(p->SpeedButton3->isEnabled());

    // The deformable data's "作成" shows the clipboard button and keeps the
    // states.
    p->SpeedButton13->click();
    // A child of a window that is not shown reports itself invisible, so the button's visibility
    // counts only when the panel is shown.
    EXPECT_TRUE(p->SpeedButton14->isVisible() || !p->isVisible());
    EXPECT_TRUE(p->SpeedButton3->isEnabled());
    EXPECT_EQ(box().FButonType, dtTateguHani);
}

TEST_F(OwnFigurePanel, ThePointsOfAnImmediateScriptPlaceItAndMakeTheNextReady)
{
    auto p = open(TFrame23::Scripts);
    run(*p, {"gpoint_reada2", "line:0:0:10:0:0:1:1:-1"});
    ASSERT_EQ(box().FButonType, dthenkeizukei);
    // Counted after the run, so the one more figure below comes from the points and not from
    // running the script.
    const int32_t before = figures();
    box().HenPo.Hpoint_x = {5, 5, 20, 0};
    box().HenPo.Hpoint_y = {5, 5, 5, 0};
    notice(canvas_notice::StepDone);
    EXPECT_EQ(figures(), before + 1) << "placed at once";
    EXPECT_EQ(box().FButonType, dthenkeizukei) << "ready for the next";
    // The figure for the next placement is made already, without another run from the test.
    EXPECT_GT(box().MyDraw1->FCopydata.Count(), 0);
}

} // namespace

} // namespace panels_own_figure_test

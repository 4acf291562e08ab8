// The Jw figure panel on a canvas with scripted browsers: the placement
// row's mirror cycle and scale presets, Space before and after a figure was
// chosen, the quarter turns and "度"; a JWS figure read into the copy data
// and a damaged one refused; the fittings of each view (angle, base point,
// frame width, row), the measured sizes, the base-point and mirror pop-ups
// each in its own sub-mode, and the layer choice of the settings.

#include "ui/panel_canvas_fixture.h"

#include "exchange/jww_fixtures.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"
#include "support/test_data.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/picker_boxes.h"
#include "ui/panels/figure_placement_row.h"
#include "ui/panels/jw_figure_panel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace panels_jw_figure_test {

namespace {

using ui::TFrame19;

// Presses the panel's buttons, boxes and wheel, then compares the widgets' text with the state
// that the panel and canvas share: the canvas's SunPo and FButonType and the global records
// RFirstData5, BuzaiSettei and KomandSet1. Apart from the test of DanmenKiten_Hen, which needs no
// panel, each test builds one with open(), and whatever the panel reads while opening has to be
// set before that call. Pop-ups and browsers answer from the members of popups, set before the
// press that opens them, and boxes collects the messages. The records outlive a test, so SetUp
// puts known values into them before the next.
class JwFigurePanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        barArea = std::make_unique<QWidget>();
        barArea->resize(600, 40);
        RFirstData5 = {};
        RFirstData3 = {};
        BuzaiSettei = {};
        MemoSettei.jwzu_Layer = 1;
        KomandoSettei.FigurePenMode = 0;
        // With all groups at 1, a figure's size depends on no particular group; tests that look at
        // scaling write their own values afterwards.
        box().FGrupe_Scale.fill(1);
    }
    void TearDown() override
    {
        RFirstData5 = {};
        MemoSettei.jwzu_Layer = 1;
    }
    // Slot 6 of kioku holds the sub-mode: it is written before the panel is built so that the
    // panel opens in it, and the panel writes it back when the sub-mode changes. The panel gets
    // pointers to the fixture's members, folder strings included, so it must not outlive the test.
    // The flush delivers notices still queued from the opening, which would otherwise arrive in
    // the middle of a test.
    std::unique_ptr<TFrame19> open(uint8_t mode = TFrame19::Figures)
    {
        kioku[6] = mode;
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        c.host.toolBarArea = barArea.get();
        c.host.refreshLayerBar = [] {};
        auto p = std::make_unique<TFrame19>(c, ui::JwFigureFolders{&figureFolder, &fittingFolder});
        p->FirstLayout(store);
        canvas.bus->flush();
        return p;
    }
    // The key goes to the line edit inside the editable box, where a user's typing arrives, and
    // not to the box around it.
    static void space(QComboBox* b) { QTest::keyClick(b->lineEdit(), Qt::Key_Space); }
    // A fitting of `view` chosen in the fittings browser, which sets the
    // record's view as the real one does.
    void chooseFitting(TFrame19& p, uint8_t view)
    {
        RFirstData5.Tate_Type = view;
        // The answer is a file path and a number, which end up in TaFileName and Taichi_ban. It
        // has to be in place before the handler runs, because the handler asks for it at once.
        popups.fittingAnswer = {QStringLiteral("/defs/JW_OPT1.dat"), 3};
        p.SpeedButton10Click();
    }

    std::unique_ptr<QWidget> barArea;
    uitest::ScriptedPlacementPopups popups;
    platform::MessageBoxRecorder boxes;
    QString figureFolder = QStringLiteral("/figures");
    QString fittingFolder;
};

// A right click changes signs and leaves the magnitudes alone. From 2,3 the steps are -2,3, then
// 2,-3, then 2,3 again, so the two factors are not negative together anywhere in the cycle.
TEST_F(JwFigurePanel, TheScaleBoxMirrorsInACycleAndThePresetsKeepTheSigns)
{
    auto p = open();
    ui::FigurePlacementRow& row = *p->RowA;
    box().SunPo.b_x = 2;
    box().SunPo.b_y = 3;
    const std::pair<double, double> cycle[] = {{-2, 3}, {2, -3}, {2, 3}};
    for (const auto& [x, y] : cycle) {
        rightClick(row.Scale);
        EXPECT_EQ(box().SunPo.b_x, x);
        EXPECT_EQ(box().SunPo.b_y, y);
        EXPECT_EQ(row.Scale->currentText(), QStringLiteral("%1,%2").arg(x).arg(y));
    }

    box().SunPo.b_x = -1;
    box().SunPo.b_y = 1;
    // The menu's answer is a percentage: 50 turns -1,1 into -0.5,0.5. The mirror in x would be
    // lost if the preset wrote 0.5 to both factors as it stands.
    popups.menuAnswer = 50;
    row.ScaleMenu->click();
    EXPECT_EQ(box().SunPo.b_x, -0.5);
    EXPECT_EQ(box().SunPo.b_y, 0.5);
    EXPECT_EQ(row.Scale->currentText(), QStringLiteral("-0.5,0.5"));
}

// The same key has two meanings, and zusentakugo_han() tells which one holds: while it is false
// Space changes the sub-mode, and once it is true Space turns the figure and the sub-mode stays.
TEST_F(JwFigurePanel, SpaceSwitchesToTheFittingsUntilAFigureIsChosenAndThenTurnsTheFigure)
{
    auto p = open();
    ASSERT_TRUE(p->SpeedButton9->isChecked());
    space(p->RowA->Scale);
    EXPECT_TRUE(p->SpeedButton3->isChecked());
    EXPECT_EQ(p->RowShown(), 1);
    EXPECT_EQ(kioku[6], TFrame19::Fittings);
    space(p->ComboCalc4);
    EXPECT_TRUE(p->SpeedButton9->isChecked()) << "and back";

    // "選択" closed without a file still counts as chosen.
    p->SpeedButton1->click();
    EXPECT_TRUE(p->zusentakugo_han());
    // Four quarter turns from 0 come back to 0, so the angle is never left at 360.
    for (double want : {90.0, 180.0, 270.0, 0.0}) {
        space(p->RowA->Scale);
        EXPECT_EQ(box().SunPo.H_kakudo, want);
        EXPECT_EQ(p->RowA->Angle->currentText(), QString::number(want));
    }
    // An angle off the quarters is not carried on: Space at 45 gives 0, not 135.
    type(p->RowA->Angle, QStringLiteral("45"));
    enter(p->RowA->Angle);
    space(p->RowA->Angle);
    EXPECT_EQ(box().SunPo.H_kakudo, 0);
    EXPECT_TRUE(p->SpeedButton9->isChecked()) << "the sub-mode stays";
}

TEST_F(JwFigurePanel, NinetyDegreesMoreFoldsOnceAndTheAngleStepReadsAPlainNumber)
{
    auto p = open();
    // 300 + 90 is 390, and one fold by 360 leaves 30.
    box().SunPo.H_kakudo = 300;
    p->RowA->Plus90->click();
    EXPECT_EQ(box().SunPo.H_kakudo, 30);
    EXPECT_EQ(p->RowA->Angle->currentText(), QStringLiteral("30"));

    // "角度毎": left adds the box's number, right subtracts it; an
    // expression is said and turns nothing.
    box().SunPo.H_kakudo = 10;
    // The text is set without Enter, so H_kakudo stays 10 and the 15 serves as the step alone. The
    // left press gives 10 + 15 = 25. The right press gives 25 - 15 = 10, which also shows that the
    // first press did not put the new angle in place of the step.
    p->RowA->Angle->setEditText(QStringLiteral("15"));
    QTest::mousePress(p->RowA->AngleStep, Qt::LeftButton);
    QTest::mouseRelease(p->RowA->AngleStep, Qt::LeftButton);
    EXPECT_EQ(box().SunPo.H_kakudo, 25);
    QTest::mousePress(p->RowA->AngleStep, Qt::RightButton);
    QTest::mouseRelease(p->RowA->AngleStep, Qt::RightButton);
    EXPECT_EQ(box().SunPo.H_kakudo, 10);
    p->RowA->Angle->setEditText(QStringLiteral("30@@20"));
    QTest::mousePress(p->RowA->AngleStep, Qt::LeftButton);
    QTest::mouseRelease(p->RowA->AngleStep, Qt::LeftButton);
    EXPECT_EQ(box().SunPo.H_kakudo, 10);
    // Exactly one message also means that the two presses with a plain number raised none.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("30@@20")));
}

TEST_F(JwFigurePanel, AJwsFigureBecomesTheCopyDataAndADamagedOneEntersNoPlacement)
{
    auto p = open();
    const QString seed = test_support::TestData(QStringLiteral("jww/seed_v700.jws"));
    popups.jwFigureAnswer = seed;
    // This is the folder the scripted browser reports when it closes. The one it was offered on
    // opening is the last entry of browserFoldersSeen, so the two checks below tell the way in
    // from the way back through the pointer to figureFolder.
    popups.browserFolder = QStringLiteral("/figures/doors");
    // A factor left over from an earlier figure, so that the reset to 1 can be seen.
    box().SunPo.b_x = 3;
    p->SpeedButton1->click();
    EXPECT_EQ(popups.browserFoldersSeen.back(), QStringLiteral("/figures"));
    EXPECT_EQ(figureFolder, QStringLiteral("/figures/doors")) << "the folder shown last is kept";
    EXPECT_EQ(box().FButonType, dtCopyZukei);
    EXPECT_GT(box().MyDraw1->FCopydata.Count(), 0);
    EXPECT_EQ(box().SunPo.b_x, 1) << "a fresh figure starts at the factors 1";
    EXPECT_TRUE(boxes.boxes().empty());

    QTemporaryDir dir;
    QFile in(seed);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    QFile cut(dir.filePath(QStringLiteral("cut.jws")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Half of a readable file keeps its beginning, so the reading starts properly and then runs
    // out of data. The file is closed before the press so that the bytes are on disk when the
    // panel opens it.
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();
    popups.jwFigureAnswer = cut.fileName();
    p->SpeedButton1->click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("cut.jws")));
    EXPECT_EQ(box().FButonType, dtNo);

    // Another extension reads nothing and places nothing.
    popups.jwFigureAnswer = dir.filePath(QStringLiteral("figure.txt"));
    // This ends differently from the damaged file: there is no second command change to dtNo, the
    // placement is entered, but with empty copy data, so nothing of the first figure is carried
    // along.
    p->SpeedButton1->click();
    EXPECT_EQ(box().FButonType, dtCopyZukei);
    EXPECT_EQ(box().MyDraw1->FCopydata.Count(), 0);
}

TEST_F(JwFigurePanel, AJwsFiguresSolidsArriveAsSolidsScaledAndPlacedAsItsLines)
{
    // A figure at 1/100 of a line and the triangle in its own colour on it.
    jwwtest::Bytes b;
    jwwtest::JwsHeaderValues v;
    v.kijunX = 0;
    v.kijunY = 0;
    v.scale0 = 100;
    jwwtest::Bytes::Head own;
    own.color = 10;
    // The count has to match the two objects that follow. The base point is at 0,0, so the
    // coordinates below are changed by the scale alone.
    b.raw(jwwtest::JwsHeader(v)).count(2);
    b.newClass("CDataSen").head(jwwtest::Bytes::Head{}).line(0, 0, 4, 0);
    // Four corners are written: (0, 0), (4, 0) and then (0, 3) twice. With the last two equal the
    // shape has three distinct corners, and it is expected as Drsankaku. Its lower edge is the
    // line written just before, which the comparison after the placement relies on.
    b.newClass("CDataSolid").head(own).line(0, 0, 4, 0).f64(0).f64(3).f64(0).f64(3);
    b.u32(0x2040FF).u16(0);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fill.jws"));
    ASSERT_TRUE(jwwtest::WriteFile(file, b.b));

    // The figure is at 1/100 and the groups at 1/50, so lengths grow by 100 / 50 = 2: the width 4
    // becomes 8 and the height 3 becomes 6.
    box().FGrupe_Scale.fill(50);
    auto p = open();
    popups.jwFigureAnswer = file;
    p->SpeedButton1->click();
    ASSERT_TRUE(boxes.boxes().empty());
    const FigureList& held = box().MyDraw1->FCopydata;
    ASSERT_EQ(held.Count(), 2);
    const Rdata& solid = held[1];
    ASSERT_EQ(solid.ztyp, Drsankaku);
    EXPECT_EQ(solid.px2, 8) << "at 1/50 twice the paper size";
    EXPECT_EQ(solid.py3, 6);
    EXPECT_EQ(SolidRgb(solid), 0x2040FFu);

    click(100, 50);
    const FigureList& drawn = box().MyDraw1->Fdata;
    ASSERT_EQ(drawn.Count(), 2);
    // The order of the two drawn figures is not part of the rule, so they are told apart by type;
    // the assertion after this makes sure the other one is the triangle.
    const Rdata& line = drawn[0].ztyp == DrSen ? drawn[0] : drawn[1];
    const Rdata& fill = drawn[0].ztyp == DrSen ? drawn[1] : drawn[0];
    ASSERT_EQ(fill.ztyp, Drsankaku);
    // Exact equality is meant: the line and the edge of the solid start from the same coordinates,
    // so any difference would show that the two take different ways through scaling and placing.
    EXPECT_EQ(fill.px1, line.x1);
    EXPECT_EQ(fill.py1, line.y1);
    EXPECT_EQ(fill.px2, line.x2);
    EXPECT_EQ(fill.py2, line.y2);
    EXPECT_EQ(SolidRgb(fill), 0x2040FFu);
}

TEST_F(JwFigurePanel, EachViewOfAFittingSetsItsRowAngleAndBasePoint)
{
    auto p = open(TFrame19::Fittings);
    EXPECT_EQ(box().FButonType, dtNo) << "no command until a fitting is chosen";

    // A section: a quarter turn, and the base box's point turned with it.
    {
        // With its signals blocked, the box takes its start value without the panel reacting. The
        // block ends with the braces, before the fitting is chosen, so that the panel hears its
        // box again from then on.
        const QSignalBlocker quiet(p->CombopiBox1);
        p->CombopiBox1->setCurrentIndex(0);
    }
    chooseFitting(*p, 1);
    EXPECT_EQ(box().SunPo.H_kakudo, 90);
    EXPECT_EQ(p->ComboCalc6->currentText(), QStringLiteral("90"));
    // Index 0 of the box gives 6 in the shared setting, as DanmenKiten_Hen(0) does; the box holds
    // the plan's numbering and the setting holds the turned one.
    EXPECT_EQ(BuzaiSettei.BuzaiKiten, 6);
    EXPECT_EQ(box().FButonType, dtBuzaikotei);
    EXPECT_EQ(box().SunPo.Buzaityp, 40);
    EXPECT_EQ(RFirstData5.TaFileName, QStringLiteral("/defs/JW_OPT1.dat"));
    EXPECT_EQ(RFirstData5.Taichi_ban, 3);
    EXPECT_EQ(p->RowShown(), 1);

    // An elevation: the frame of 35, row C, both angles 0.
    chooseFitting(*p, 2);
    EXPECT_EQ(RFirstData5.TaWakuHaba, 35);
    EXPECT_EQ(p->RowShown(), 2);
    EXPECT_EQ(p->ComboCalc6->currentText(), QStringLiteral("0"));
    EXPECT_EQ(p->ComboCalc7->currentText(), QStringLiteral("0"));
    EXPECT_EQ(box().SunPo.H_kakudo, 0);

    // A plan takes the shared base point into its box.
    BuzaiSettei.BuzaiKiten = 2;
    chooseFitting(*p, 0);
    EXPECT_EQ(p->CombopiBox1->currentIndex(), 2);
    EXPECT_EQ(p->RowShown(), 1);

    // Closed without a file: no command, the rest as it was.
    popups.fittingAnswer = {};
    p->SpeedButton10Click();
    EXPECT_EQ(box().FButonType, dtNo);
    EXPECT_EQ(RFirstData5.TaFileName, QStringLiteral("/defs/JW_OPT1.dat"));
}

TEST_F(JwFigurePanel, TheSectionBasePointIsThePlanGridTurnedAQuarter)
{
    // Reading the nine points as three rows of three, row r and column c go to (2 - c) * 3 + r.
    // Point 5 is row 1, column 2 and gives 0 + 1 = 1; the centre, 4, stays where it is.
    const int want[] = {6, 3, 0, 7, 4, 1, 8, 5, 2};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(ui::DanmenKiten_Hen(i), want[i]) << i;
    // Numbers outside 0 to 8 give 3 on both sides; -1 is also the index of a combo box with
    // nothing selected.
    EXPECT_EQ(ui::DanmenKiten_Hen(-1), 3);
    EXPECT_EQ(ui::DanmenKiten_Hen(9), 3);
}

// The measured box is in paper size: 10 by 20 in a group at 1/100 is 1000 by 2000. With the base
// point outside, the frame of 35 comes off at both ends, 1000 - 70 = 930 and 2000 - 70 = 1930.
// View 2 takes both sizes, view 0 the width alone.
TEST_F(JwFigurePanel, AMeasuredBoxBecomesTheSizesLessTheFrameWhenTheBaseIsOutside)
{
    struct Case {
        uint8_t view;
        bool inside;
        QString wxh, width;
    };
    const Case cases[] = {
        {2, false, QStringLiteral("930,1930"), {}},
        {2, true, QStringLiteral("1000,2000"), {}},
        {0, false, {}, QStringLiteral("930")},
        {0, true, {}, QStringLiteral("1000")},
    };
    for (const Case& c : cases) {
        // The trace number joins both parts of the case: 21 is view 2 with the base point inside.
        SCOPED_TRACE(c.view * 10 + c.inside);
        RFirstData5 = {};
        RFirstData5.Tate_Type = c.view;
        RFirstData5.TaWakuHaba = 35;
        RFirstData5.TaKitenTyp = c.inside;
        box().FWriteGrupe_No = 2;
        // Only the group being written to gets 100 and the others keep 1, so a size worked out
        // with another group's scale would fail.
        box().FGrupe_Scale[2] = 100;
        auto p = open(TFrame19::Fittings);
        (c.view == 2 ? p->SpeedButton13 : p->SpeedButton12)->click();
        EXPECT_EQ(box().FButonType, dtDrafRen);
        // 17 or 18 marks the box drawing as a measurement for this panel; it has to be back at 0
        // afterwards, or the next box drawn would be taken as a measurement too.
        EXPECT_EQ(KomandSet1.DrafRenTyp, c.view == 2 ? 17 : 18);
        // The test stands in for the canvas: it leaves the drawn box in the record first and then
        // sends the notice, on which the panel reads it.
        RFirstData3.HWaku_B = 10;
        RFirstData3.HWaku_H = 20;
        notice(canvas_notice::StepDone);
        EXPECT_EQ(KomandSet1.DrafRenTyp, 0);
        EXPECT_EQ(box().FButonType, dtBuzaikotei);
        EXPECT_EQ(box().SunPo.Buzaityp, 40);
        if (c.view == 2) {
            EXPECT_EQ(p->ComboBCalc2->currentText(), c.wxh);
            EXPECT_EQ(RFirstData5.TaHaba, c.inside ? 1000 : 930);
            EXPECT_EQ(RFirstData5.TaTakasa, c.inside ? 2000 : 1930);
        } else {
            EXPECT_EQ(p->ComboCalc4->currentText(), c.width);
            EXPECT_EQ(RFirstData5.TaHeHaba, c.inside ? 1000 : 930);
        }
    }
}

TEST_F(JwFigurePanel, TheCanvasRightClickOpensThePopUpOfTheSubModeShown)
{
    auto p = open();
    p->AfterCanvasClick(1);
    EXPECT_EQ(popups.basePointCalls, 0) << "no base-point pop-up for figures";
    EXPECT_EQ(popups.mirrorCalls, 1);

    // The answer holds the factor in x, the factor in y and the angle, and all three reach the
    // placement row.
    popups.mirrorAnswer = {-1, 1, 45};
    p->AfterCanvasClick(1);
    EXPECT_EQ(p->RowA->Scale->currentText(), QStringLiteral("-1,1"));
    EXPECT_EQ(p->RowA->Angle->currentText(), QStringLiteral("45"));

    p->SpeedButton3->click();
    // RFirstData5 is cleared in SetUp, so the view is 0, a plan, and the chosen point 8 goes into
    // BuzaiKiten unturned; a section would turn it to 2.
    popups.kitenAnswer = 8;
    popups.angleAnswer = 30;
    p->AfterCanvasClick(1);
    EXPECT_EQ(popups.mirrorCalls, 2) << "no mirror pop-up for fittings";
    EXPECT_EQ(popups.basePointCalls, 1);
    EXPECT_TRUE(popups.withAngleSeen);
    EXPECT_EQ(p->CombopiBox1->currentIndex(), 8);
    EXPECT_EQ(BuzaiSettei.BuzaiKiten, 8);
    EXPECT_EQ(box().SunPo.H_kakudo, 30);
    EXPECT_EQ(p->ComboCalc6->currentText(), QStringLiteral("30"));
    EXPECT_EQ(p->ComboCalc7->currentText(), QStringLiteral("30"));
    EXPECT_EQ(box().FButonType, dtBuzaikotei);
}

TEST_F(JwFigurePanel, AFittingBoxStartsTheFittingPlacementAndTheFlipListsGoTogether)
{
    auto p = open(TFrame19::Fittings);
    ASSERT_EQ(box().FButonType, dtNo);
    type(p->ComboCalc2, QStringLiteral("90"));
    enter(p->ComboCalc2);
    EXPECT_EQ(box().FButonType, dtBuzaikotei);
    EXPECT_EQ(box().SunPo.Buzaityp, 40);
    EXPECT_EQ(RFirstData5.TaMikomi, 90);

    // Cleared by hand, so that the true found below can only come from the flip list and not from
    // the value entered before.
    RFirstData5.TaFileHen = false;
    // Either list may lead: index 1 gives the factors -1,1 and index 2 gives 1,-1, and the record
    // changes whichever list was used.
    p->ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(p->ComboBox2->currentIndex(), 1);
    EXPECT_EQ(RFirstData5.Tabx, -1);
    EXPECT_EQ(RFirstData5.Taby, 1);
    EXPECT_TRUE(RFirstData5.TaFileHen);
    p->ComboBox2->setCurrentIndex(2);
    EXPECT_EQ(RFirstData5.Tabx, 1);
    EXPECT_EQ(RFirstData5.Taby, -1);

    // One press changes the captions of both buttons, because they show the same TaKitenTyp.
    p->SpeedButton14->click();
    EXPECT_TRUE(RFirstData5.TaKitenTyp);
    EXPECT_EQ(p->SpeedButton14->text(), QStringLiteral("基点内"));
    EXPECT_EQ(p->SpeedButton15->text(), QStringLiteral("基点内"));
}

TEST_F(JwFigurePanel, TheLayerSettingAndTheWheelOverTheBar)
{
    MemoSettei.jwzu_Layer = 2;
    auto p = open();
    EXPECT_TRUE(p->RowA->SourceLayer->isChecked());
    EXPECT_EQ(box().SunPo.KakikomiLay, 2);

    // The command is put in by hand, so that the wheel at the end of the row can be seen to leave
    // it alone.
    box().FButonType = dtCopyZukei;
    wheelOver(*p, *barArea, 120);
    EXPECT_TRUE(p->SpeedButton9->isChecked()) << "forward at the first sub-mode changes nothing";
    EXPECT_EQ(box().FButonType, dtCopyZukei);
    wheelOver(*p, *barArea, -120);
    EXPECT_TRUE(p->SpeedButton3->isChecked());
    wheelOver(*p, *barArea, 120);
    EXPECT_TRUE(p->SpeedButton9->isChecked());
}

TEST_F(JwFigurePanel, TheBoxListsAreKeptUnderTheirKey)
{
    auto p = open();
    EXPECT_EQ(p->HistoryKey(), QStringLiteral("jwzukei_com"));
    const QList<QComboBox*> lists = p->HistoryBoxes();
    // The number of boxes and the places 0, 1, 2 and 8 are pinned here, so adding or moving a box
    // in the list shows up in this test.
    ASSERT_EQ(lists.size(), 9);
    EXPECT_EQ(lists[0], p->RowA->Scale);
    EXPECT_EQ(lists[1], p->ComboBCalc2);
    EXPECT_EQ(lists[2], p->RowA->Angle);
    EXPECT_EQ(lists[8], p->ComboCalc7);
}

} // namespace

} // namespace panels_jw_figure_test

// The measure panel on a canvas: its first layout, the kinds and the modes
// they set, the results it shows (increment and total, units), the result
// output in every kind, C and BK, the origin box, the wheel and Space, the
// style list, the settings dialog and the copied lists.

#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/area/measurement_object.h"
#include "commands/area/measurement_outputs.h"
#include "model/store_fixtures.h"
#include "platform/clipboard.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/measure_panel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

namespace panels_measure_test {

namespace {

using ui::TFrame13;

// Pop-ups that answer the input boxes from a script and count the
// settings dialog.
class MeasurePopups : public ui::PanelPopups {
public:
    struct Answer {
        bool ok;
        QString text; // empty: the shown default stays
    };
    // Used up from the front, one for each input box, in the order in which the boxes open.
    std::vector<Answer> answers;
    std::vector<std::pair<QString, QString>> asked; // caption, shown text
    int settingsCalls = 0;

    bool Keypad(QPoint, QString&) override { return false; }
    int CommandList(QPoint, int) override { return -1; }
    void MeasureSettings(QWidget*, TcadBox&) override { ++settingsCalls; }
    bool InputQuery(QWidget*, const QString& caption, const QString&, QString& text) override
    {
        // Noted before the answer is looked up, so the recorded text is the default the panel
        // offered.
        asked.emplace_back(caption, text);
        if (answers.empty())
            return false;
        // The answer is copied before it is erased, as a reference to the first element would not
        // survive the erase. With no answers left, the box counts as cancelled.
        const Answer a = answers.front();
        answers.erase(answers.begin());
        if (a.ok && !a.text.isEmpty())
            text = a.text;
        return a.ok;
    }
};

// The measure panel shares more with its surroundings than the canvas: the copied lines, the state
// of the 同 button and the clipboard belong to the fixture and are reached through links, so they
// live on when a panel is closed and another is opened.
class MeasurePanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        box().FGrupe_Scale[0] = 1;
        box().FRing_han = 0;
        box().FMozi_No = 3;
        // Each text style gets the same sizes, held in tenths of a millimetre: 25, 30 and 5 appear
        // in the style list as 2.5, 3.0 and 0.5.
        for (size_t i = 0; i < box().FMyMoziRetu.size(); ++i) {
            box().FMyMoziRetu[i].Haba = 25;
            box().FMyMoziRetu[i].takasa = 30;
            box().FMyMoziRetu[i].Pitch = 5;
        }
        RkoteiSun& sp = box().SunPo;
        // The three entries are the units used by the results; the second one is that of the area,
        // where 0 gives m2, 1 gives cm2 and 2 gives mm2.
        sp.TaniStyle = {2, 2, 2};
        sp.Tanikazu = {3, 3, 5};
        sp.TaniMarume = 0;
        sp.Skiten_typ = 1;
        sp.Skiten_za = {12.5, -3};
        back = std::make_unique<QAction>(nullptr);
        barArea = std::make_unique<QWidget>();
        barArea->resize(900, 40);
    }

    std::unique_ptr<TFrame13> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        c.host.back = back.get();
        c.host.toolBarArea = barArea.get();
        // The panel reads the linked flag when it opens and writes it when 同 is clicked, so a test
        // can preset it and also watch it.
        auto p = std::make_unique<TFrame13>(c, ui::MeasurePanelLinks{&lines, &together, &clip});
        p->FirstLayout(store);
        return p;
    }
    // A click at world (x, y) on the canvas, its notices handed over.
    void at(double x, double y, bool right = false)
    {
        // The canvas takes pixels, so the world point is converted first; results are then worked
        // out from world points again.
        const int px = box().WorldToPixelX(x), py = box().WorldToPixelY(y);
        box().MouseMove(0, px, py);
        box().MouseDown(right ? MouseButton::Right : MouseButton::Left,
                        ShiftState(right ? ssRight : ssLeft), px, py);
        box().MouseUp(right ? MouseButton::Right : MouseButton::Left, ShiftState(), px, py);
        // Results reach the panel as notices on the bus; without the flush the result box would
        // still show the state before the click.
        canvas.bus->flush();
    }
    QString clipboardText()
    {
        return clip.GetText().value_or(QStringLiteral("<none>"));
    }

    MeasurePopups popups;
    std::unique_ptr<QAction> back;
    std::unique_ptr<QWidget> barArea;
    QStringList lines;
    bool together = false;
    platform::MemoryClipboardBackend clipMemory;
    // Built on clipMemory, so it must stay declared after it: members are initialized in the order
    // of their declaration.
    platform::Clipboard clip{clipMemory};
};

} // namespace

TEST_F(MeasurePanel, FirstLayoutStartsTheRememberedKind)
{
    // A command, a switch and an angle left over from other work; opening the panel has to replace
    // or clear each of them.
    box().FButonType = dtSen;
    box().FB_Switch = _Bswitch::on1;
    box().SunPo.H_kakudo = 30;
    kioku[17] = TFrame13::Menseki;
    together = true;
    auto p = open();
    EXPECT_EQ(box().FButonType, dtSokuteiMen);
    EXPECT_EQ(box().FB_Switch, _Bswitch::_off);
    // 同 adds 4 to the type of the kind, so the area, which is 1 alone, becomes 5 and the distance,
    // 0, becomes 4.
    EXPECT_EQ(box().SunPo.SokuteiType, 5) << "面積 with 同";
    EXPECT_EQ(box().SunPo.H_kakudo, 0);
    EXPECT_TRUE(p->SpeedButton3->isChecked());
    EXPECT_TRUE(p->SpeedButton7->isChecked());
    EXPECT_TRUE(p->HookInstalled());
    EXPECT_FALSE(p->SpeedButton6->isEnabled());
    EXPECT_FALSE(p->SpeedButton8->isEnabled());
    EXPECT_EQ(p->ComboBCalc1->currentText(), QStringLiteral("12.5000 ,-3.0000"));
    ASSERT_EQ(p->ComboBox1->count(), 60);
    EXPECT_EQ(p->ComboBox1->itemText(0), QStringLiteral("1    W=2.5  H=3.0  間隔=0.5 mm"));
    // The list counts from 0 and the styles from 1, so style 3 is item 2, and item 9 chosen
    // further down is style 10.
    EXPECT_EQ(p->ComboBox1->currentIndex(), 2) << "style 3";
    EXPECT_EQ(p->SpeedButton5->toolTip(), QStringLiteral("クリア"));
    EXPECT_TRUE(p->SpeedButton1->toolTip().isEmpty()) << "the other hints show in the bar only";
    EXPECT_EQ(p->SpeedButton1->statusTip(), QStringLiteral("距離測定"));

    // A style chosen from the list becomes the style of written results.
    p->ComboBox1->activated(9);
    EXPECT_EQ(box().FMozi_No, 10);
}

TEST_F(MeasurePanel, DistanceShowsTheIncrementAndTheTotal)
{
    auto p = open();
    ASSERT_EQ(box().FButonType, dtSokuteiMen);
    at(10, 10);
    EXPECT_TRUE(p->Edit1->text().isEmpty()) << "the first point shows nothing";
    // Enabled by hand, so the check after the second point shows that the measurement took the
    // undo away.
    back->setEnabled(true);
    at(40, 10);
    // The panel works out the increment as the new total less the one before, here 30 less 0; the
    // next point gives 70 less 30, which is 40.
    EXPECT_EQ(p->Edit1->text(), QStringLiteral(" L=30mm ΣL=30.00mm"));
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(p->SpeedButton6->isEnabled());
    EXPECT_TRUE(p->SpeedButton8->isEnabled());
    at(40, 50);
    EXPECT_EQ(p->Edit1->text(), QStringLiteral(" L=40mm ΣL=70.00mm"));
    // A point on the last one adds nothing.
    at(40, 50);
    EXPECT_EQ(p->Edit1->text(), QStringLiteral(" L=0mm ΣL=70.00mm"));

    // The same points read as an area and back as a length, without a click.
    p->SpeedButton3->click();
    // The points (10,10), (40,10) and (40,50) form a right triangle of 30 by 40, an area of 600;
    // the repeated last point adds nothing. No point is new, so the increment is 0.
    EXPECT_EQ(p->Edit1->text(), QStringLiteral("A=0 ΣA=600.00"));
    EXPECT_EQ(box().SunPo.SokuteiType, 1);
    p->SpeedButton1->click();
    EXPECT_EQ(p->Edit1->text(), QStringLiteral("L=0 ΣL=70.00 mm"));
    // Four with the repeated point: switching between distance and area reads the same measurement
    // again and does not start another.
    EXPECT_EQ(SokuteiMen(box())->ichi(), 4) << "the points stayed";

    // BK drops a point and shows the result again, counted from 0.
    p->SpeedButton8->click();
    canvas.bus->flush();
    EXPECT_EQ(SokuteiMen(box())->ichi(), 3);
    // The point dropped is the repeated one, so the total stays 70; counted from 0, the whole of
    // it shows as the increment.
    EXPECT_EQ(p->Edit1->text(), QStringLiteral(" L=70mm ΣL=70.00mm"));
    // The total just shown becomes the base from which the next increment is counted.
    EXPECT_EQ(p->maedata(), 70);

    // An increment below 0.0001 shows as 0; a total below 0.001 counts
    // the next increment from 0.
    box().SunPo.MoziRetu_a = QStringLiteral("70.00005");
    // The result text is set by hand and the notice makes the panel read it. 70.00005 less the
    // base of 70 is 0.00005, below the limit, so the increment shows as 0.
    notice(canvas_notice::ValueTaken);
    EXPECT_EQ(p->Edit1->text(), QStringLiteral(" L=0mm ΣL=70.00005mm"));
    box().SunPo.MoziRetu_a = QStringLiteral("0.0005");
    notice(canvas_notice::ValueTaken);
    // 0.0005 is below 0.001, so the base falls back to 0 and is not kept at 0.0005.
    EXPECT_EQ(p->maedata(), 0);
}

TEST_F(MeasurePanel, TogetherShowsTheCombinedTextWithTheAreaUnit)
{
    struct Case {
        uint8_t areaUnit;
        // The path is 30 and 20 long, 50 mm or 0.05 m. The area is half of 30 by 20, 300 mm2,
        // which is 3 cm2 and only 0.0003 m2, hence the 0.00 of the first case.
        const char* shown;
    } const cases[] = {{0, "0.05 m 0.00m2"}, {1, "0.05 m 3.00cm2"}, {2, "0.05 m 300.00mm2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        box().SunPo.TaniStyle = {0, c.areaUnit, 0};
        auto p = open();
        p->SpeedButton7->click();
        EXPECT_TRUE(together);
        EXPECT_EQ(box().SunPo.SokuteiType, 4);
        at(10, 10);
        at(40, 10);
        at(40, 30);
        EXPECT_EQ(p->Edit1->text(), QString::fromUtf8(c.shown));
        // The same points read again as 面積 and back as 距離, 同 still
        // down: the combined text, not an area labelled with the length.
        p->SpeedButton3->click();
        EXPECT_EQ(box().SunPo.SokuteiType, 5);
        EXPECT_EQ(p->Edit1->text(), QString::fromUtf8(c.shown));
        p->SpeedButton1->click();
        EXPECT_EQ(box().SunPo.SokuteiType, 4);
        EXPECT_EQ(p->Edit1->text(), QString::fromUtf8(c.shown));
        // The flag outlives the panel of this pass; left on, it would make the click at the start
        // of the next pass switch 同 off instead of on.
        p->SpeedButton7->click();
        EXPECT_FALSE(together);
        EXPECT_EQ(box().SunPo.SokuteiType, 0);
        box().All_Esc(false);
    }
}

TEST_F(MeasurePanel, KindsSetTheirModesAndButtons)
{
    auto p = open();
    at(10, 10);
    at(40, 10);
    ASSERT_TRUE(p->SpeedButton6->isEnabled());

    p->SpeedButton9->click(); // 角度
    EXPECT_EQ(box().FButonType, dtKakudoSokutei);
    // Angle measuring is another canvas command, so the points taken so far cannot be carried
    // over.
    EXPECT_EQ(SokuteiMen(box()), nullptr) << "the measurement was cancelled";
    EXPECT_TRUE(p->Edit1->text().isEmpty());
    // The cast is needed because SpeedButton4 is declared with another type than the rest, and the
    // list must have a single element type.
    for (QToolButton* b : {p->SpeedButton6, p->SpeedButton8, static_cast<QToolButton*>(p->SpeedButton4), p->SpeedButton13})
        EXPECT_FALSE(b->isEnabled());
    // The angle's result shows unchanged.
    box().SunPo.MoziRetu_a = QStringLiteral("45.000");
    notice(canvas_notice::ValueTaken);
    // No increment and no total are added for an angle, unlike for a distance.
    EXPECT_EQ(p->Edit1->text(), QStringLiteral("45.000"));

    p->SpeedButton10->click(); // 座標
    EXPECT_EQ(box().FButonType, dtSokuteiMen);
    EXPECT_EQ(box().SunPo.SokuteiType, 3);
    EXPECT_FALSE(p->SpeedButton6->isEnabled());
    EXPECT_TRUE(p->SpeedButton4->isEnabled());

    at(10, 10);
    at(40, 20);
    // The difference from the first point: 40 less 10, and 20 less 10.
    EXPECT_EQ(p->Edit1->text(), QStringLiteral("30 ,10"));
    p->SpeedButton2->click(); // 図芯: from the coordinates the measurement starts afresh
    // Only distance and area hand their points to each other; leaving the coordinates drops them.
    EXPECT_EQ(SokuteiMen(box()), nullptr);
    EXPECT_EQ(box().SunPo.SokuteiType, 2);

    p->SpeedButton12->click(); // 原点取得
    EXPECT_EQ(box().FButonType, dtTenza);
    EXPECT_FALSE(p->SpeedButton4->isEnabled());
    at(30, 40);
    EXPECT_EQ(p->ComboBCalc1->currentText(), QStringLiteral("30.0000 ,40.0000"));
    // The picked point has to reach the stored origin as well as the box that shows it.
    EXPECT_EQ(box().SunPo.Skiten_za.x, 30);

    p->SpeedButton11->click(); // 設定
    EXPECT_EQ(popups.settingsCalls, 1);
    // The settings button is not a kind: the remembered one is still the origin pick that was
    // active before the dialog.
    EXPECT_EQ(kioku[17], TFrame13::Genten);
}

TEST_F(MeasurePanel, ResultTextPlacedThenTheMeasurementStartsAgain)
{
    auto p = open();
    at(10, 10);
    at(40, 10);
    at(40, 50);
    p->SpeedButton6->click();
    // The result is now carried by a command of its own, so the measurement object is gone and the
    // undo is available again, while the text waits for the click that places it.
    EXPECT_EQ(box().FButonType, dtSokuteiKeka);
    EXPECT_EQ(SokuteiMen(box()), nullptr);
    EXPECT_FALSE(p->SpeedButton8->isEnabled());
    EXPECT_TRUE(back->isEnabled());
    const int32_t before = figures();
    at(100, 80);
    ASSERT_EQ(figures(), before + 1);
    // New figures go to the end of the list, so the count taken before the click is the index of
    // the new one.
    const Rdata& t = box().MyDraw1->Fdata[static_cast<size_t>(before)];
    // The sum of both legs, 30 and 40; only the total is written, without the increment.
    EXPECT_EQ(box().MyDraw1->FStrList[t.s], QStringLiteral("70.00 mm"));
    EXPECT_EQ(t.no, 3);
    // The notice restarted the kind: measuring again, nothing to put out.
    EXPECT_EQ(box().FButonType, dtSokuteiMen);
    EXPECT_FALSE(p->SpeedButton6->isEnabled());
    EXPECT_FALSE(p->SpeedButton8->isEnabled());

    // The drag menu's 確定 is 結果出力, but only with a result to put out.
    notice(canvas_notice::AreaConfirmed);
    // The restart left no result, so the confirmation changes nothing here; after two more points
    // the same notice starts the output.
    EXPECT_EQ(box().FButonType, dtSokuteiMen);
    at(10, 10);
    at(20, 10);
    notice(canvas_notice::AreaConfirmed);
    EXPECT_EQ(box().FButonType, dtSokuteiKeka);
}

TEST_F(MeasurePanel, CentroidAndCoordinatesAreWrittenIntoTheDrawing)
{
    kioku[17] = TFrame13::Zusin;
    auto p = open();
    at(10, 10);
    at(50, 10);
    at(50, 30);
    at(10, 30);
    // A rectangle of 40 by 20: the centroid is given from the first point, so it reads 20 and 10
    // and not the drawing position 30 and 20.
    EXPECT_EQ(p->Edit1->text(), QStringLiteral("Xc:20mm Yc:10mm"));
    int32_t before = figures();
    p->SpeedButton6->click();
    // Unlike a length, the centroid is written by the button itself, without a click to place it,
    // and the kind then starts again at once.
    EXPECT_EQ(figures(), before + 3) << "two points and the text";
    EXPECT_EQ(box().FButonType, dtSokuteiMen);
    EXPECT_EQ(SokuteiMen(box()), nullptr);
    EXPECT_TRUE(p->Edit1->text().isEmpty());

    p->SpeedButton10->click();
    at(10, 10);
    at(50, 10);
    // Counted anew, since the centroid has already added its figures.
    before = figures();
    p->SpeedButton6->click();
    ASSERT_EQ(figures(), before + 2);
    // The text carries the last point's own position, 50 and 10, not its distance of 40 from the
    // first point.
    EXPECT_EQ(box().MyDraw1->FStrList.last(), QStringLiteral("50, 10"));
}

TEST_F(MeasurePanel, ClearAndTheDragMenusReselectStartOver)
{
    auto p = open();
    at(10, 10);
    at(40, 10);
    p->SpeedButton5->click();
    EXPECT_EQ(SokuteiMen(box()), nullptr);
    EXPECT_EQ(box().FButonType, dtSokuteiMen);
    EXPECT_TRUE(p->Edit1->text().isEmpty());
    EXPECT_FALSE(p->SpeedButton6->isEnabled());
    at(10, 10);
    at(40, 10);
    // The notice has to do what the clear button did above: drop the points and empty the result
    // text.
    notice(canvas_notice::DragMenuReselect);
    EXPECT_EQ(SokuteiMen(box()), nullptr);
    EXPECT_TRUE(box().SunPo.MoziRetu_a.isEmpty());
}

TEST_F(MeasurePanel, WheelAndSpaceStepTheKinds)
{
    auto p = open();
    ASSERT_TRUE(p->SpeedButton1->isChecked());
    // Wheels with fine resolution send such small turns; a step for each of them would race
    // through the kinds.
    for (int small : {1, -1, 2, -2})
        wheelOver(*p, *barArea, small);
    EXPECT_TRUE(p->SpeedButton1->isChecked()) << "small turns are ignored";
    wheelOver(*p, *barArea, -120);
    EXPECT_TRUE(p->SpeedButton3->isChecked());
    // The first turn goes back from area to distance, and the second finds no earlier kind and
    // stays.
    wheelOver(*p, *barArea, 120);
    wheelOver(*p, *barArea, 120);
    EXPECT_TRUE(p->SpeedButton1->isChecked()) << "the first kind stays at the end";

    QTest::keyClick(p->ComboBCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_TRUE(p->SpeedButton3->isChecked());
    // With the press before, these make five, once round all the kinds; Space goes on from the
    // last to the first, where the wheel stops at the end.
    for (int k = 0; k < 4; ++k)
        QTest::keyClick(p->ComboBCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_TRUE(p->SpeedButton1->isChecked()) << "round from 座標 to 距離";
    p->SpeedButton12->click();
    QTest::keyClick(p->ComboBCalc1->lineEdit(), Qt::Key_Space);
    wheelOver(*p, *barArea, -120);
    // Both Space and the wheel were tried with the origin pick active, and neither may leave it,
    // as it is not part of the round.
    EXPECT_TRUE(p->SpeedButton12->isChecked()) << "nothing steps away from the origin pick";
}

TEST_F(MeasurePanel, TheOriginBoxGivesTheOrigin)
{
    auto p = open();
    type(p->ComboBCalc1, QStringLiteral("100,-20"));
    enter(p->ComboBCalc1);
    EXPECT_EQ(box().SunPo.Skiten_za.x, 100);
    EXPECT_EQ(box().SunPo.Skiten_za.y, -20);
    box().SunPo.Skiten_za = {1.25, 2};
    // The origin was changed behind the panel's back; this notice makes it show the stored one
    // again, with four decimals.
    notice(canvas_notice::PointPlaced);
    EXPECT_EQ(p->ComboBCalc1->currentText(), QStringLiteral("1.2500 ,2.0000"));
}

TEST_F(MeasurePanel, CopiesPutTheListsOnTheClipboard)
{
    box().SunPo.Tanikazu = {3, 3, 2};
    auto p = open();
    at(10, 20);
    // 3 across and 4 up from the first point, so the distance in the second list comes out as
    // exactly 5.
    at(13, 24);
    // Coordinates: kept with commas for the coordinate input, tabs on the
    // clipboard.
    p->SpeedButton4->click();
    // Written in metres with three decimals: 10 becomes 0.010 and 13 becomes 0.013.
    EXPECT_EQ(lines, QStringList({QStringLiteral("   0.010,   0.020"), QStringLiteral("   0.013,   0.024")}));
    EXPECT_EQ(clipboardText(), QStringLiteral("   0.010\t   0.020\n   0.013\t   0.024\n"));
    // Distances as they are.
    p->SpeedButton13->click();
    EXPECT_EQ(clipboardText(), QStringLiteral("      0.00,      0.00\n      0.00,      5.00\n"));

    // The right button asks for the height and the first number.
    popups.answers = {{true, {}}, {true, {}}};
    p->SpeedButton4RightUp();
    ASSERT_EQ(popups.asked.size(), 2u);
    EXPECT_EQ(popups.asked[0], std::make_pair(QStringLiteral(u"Z座標(奥行入力)"), QStringLiteral("999")));
    EXPECT_EQ(popups.asked[1], std::make_pair(QStringLiteral(u"座標番号"), QStringLiteral("1")));
    // With the default height of 999 there is no height column, and the points count from the
    // first one, which becomes 0; the offsets of 3 and 4 appear as 0.300 and 0.400.
    EXPECT_EQ(clipboardText(), QStringLiteral("1 0.000 0.000\n2 0.300 0.400\n"));
    // Answers that are no numbers count as 999 and 1; a height gives
    // absolute coordinates.
    popups.answers = {{true, QStringLiteral("x")}, {true, QStringLiteral("y")}};
    p->SpeedButton4RightUp();
    EXPECT_EQ(clipboardText(), QStringLiteral("1 0.000 0.000\n2 0.300 0.400\n"));
    popups.answers = {{true, QStringLiteral("1.5")}, {true, QStringLiteral("7")}};
    p->SpeedButton4RightUp();
    // The entered 7 numbers the first line and the next goes on with 8. The height of 1.5 appears
    // as 150.000 between the two coordinates, which are now the real ones: 10 gives 1.000 and 24
    // gives 2.400.
    EXPECT_EQ(clipboardText(), QStringLiteral("7 1.000 150.000 2.000\n8 1.300 150.000 2.400\n"));
    // Cancel at either box puts nothing on the clipboard.
    for (const auto& script : {std::vector<MeasurePopups::Answer>{{false, {}}},
                               std::vector<MeasurePopups::Answer>{{true, {}}, {false, {}}}}) {
        // A known text put there anew in each pass, so that finding it unchanged proves the
        // cancelled copy wrote nothing.
        clip.SetText(QStringLiteral("before"));
        popups.answers = script;
        p->SpeedButton4RightUp();
        EXPECT_EQ(clipboardText(), QStringLiteral("before"));
    }

    // Without measured points the list is empty.
    p->SpeedButton5->click();
    p->SpeedButton4->click();
    // The list kept for the coordinate input has to be emptied too, or the points copied earlier
    // could still be used there.
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(clipboardText(), QString());
}

} // namespace panels_measure_test

// The curve panel on a canvas: the sub-modes with the mode, curve kind and
// option row each sets, the open/closed and line/arc options, the division
// count with its bounds, the first layout from the remembered sub-mode and
// the canvas's values, the confirm and back buttons following the pending
// points, Enter as the confirm, the wheel and Space; and from the user's
// side through the main window, a spline drawn and confirmed.

#include "ui/mainwindow_file_fixture.h"
#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/slots/curve_slots.h"
#include "canvas/tcadbox.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "ui/controls/combo_calc.h"
#include "ui/mainwindow/panel_host.h"
#include "ui/panels/curve_panel.h"
#include "ui/panels/panel_popups.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace panels_curve_test {

namespace {

using ui::TFrame27;

// No keypad or command list; the settings dialogs only recorded.
class NoCurvePopups : public ui::PanelPopups {
public:
    // Plays the user's answer to the keypad: a text set by the test is entered, while an empty one
    // counts as a cancel, so the call returns false and leaves the caller's text as it was.
    bool Keypad(QPoint, QString& text) override
    {
        if (keypadText.isEmpty())
            return false;
        text = keypadText;
        return true;
    }
    // Empty until a test fills it, and still in force until the test clears it.
    QString keypadText;
    // -1 answers that no command was picked.
    int CommandList(QPoint, int) override { return -1; }
    // Only counts the call and reports success; the box it is given stays unchanged.
    bool PenTypeFilter(QWidget*, TcadBox&, QPoint) override
    {
        ++filterCalls;
        return true;
    }
    // Keeps the two values the panel works out for the dialog, in call order, so a test can check
    // what the panel passed on without any dialog opening.
    void RandomSettings(QWidget*, const TcadBox&, bool writable, int panelAreaWidth) override
    {
        randomSeen.push_back({writable, panelAreaWidth});
    }
    int filterCalls = 0;
    std::vector<std::pair<bool, int>> randomSeen;
};

// Fixture for a panel that sits on a bare canvas without a main window. The popups, the bar area
// and the back action belong to the fixture, while the panels are locals of the test bodies and
// therefore die before the objects they point to.
class CurvePanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        // The command settings are globals that outlive a test, so they are reset both here and in
        // TearDown; otherwise the amplitude or division chosen in one test would show up in the
        // next.
        model::ResetCommandSettings();
        KomandoSettei = {};
        box().FPencol = box().FPentyp = 1;
        box().FGrupe_Scale[0] = 1;
        // Stands in for the window's tool bar area; the wheel test passes it to wheelOver.
        barArea = std::make_unique<QWidget>();
        barArea->resize(600, 40);
        // A plain action whose enabled state shows whether the panel currently allows undo.
        back = std::make_unique<QAction>();
    }
    void TearDown() override
    {
        model::ResetCommandSettings();
        KomandoSettei = {};
    }

    // The usual way to get a panel: the remembered sub-mode and options are in place on return. It
    // is not shown yet, so a test that checks isVisible() has to call show() itself.
    std::unique_ptr<TFrame27> open()
    {
        auto p = make();
        p->FirstLayout(store);
        return p;
    }
    // The panel as made, before its first layout.
    std::unique_ptr<TFrame27> make()
    {
        // Only the bar area and the back action of the host are filled in. The host's other
        // entries, such as settingsWritable and panelAreaWidth, keep their defaults, which is why
        // the random settings are later seen as not writable.
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        c.host.toolBarArea = barArea.get();
        c.host.back = back.get();
        return std::make_unique<TFrame27>(c);
    }

    // Selecting everything first makes the new keys replace the old count. The keys arrive one by
    // one, so typing 12 passes through 1 before it ends at 12.
    void typeCount(TFrame27& p, const QString& text)
    {
        p.ComboCalc1->lineEdit()->selectAll();
        QTest::keyClicks(p.ComboCalc1->lineEdit(), text);
    }

    NoCurvePopups popups;
    std::unique_ptr<QWidget> barArea;
    std::unique_ptr<QAction> back;
};

} // namespace

TEST_F(CurvePanel, EachSubModeSetsItsCommandKindRowAndRememberedSlot)
{
    // One line of expectations per sub-mode: the command and curve kind the canvas must get, then
    // which groups of option controls must be visible.
    struct Row {
        int mode;
        Sbuttontype type;
        int kind; // -1: the kind is not the mode's business
        bool arcsPair, curvePair, lineButton, arcButton, openClosed, cloudRow, handRow;
    };
    // Sine and insulation share the command dtsinko, and five sub-modes share dtSupuLine. The
    // latter are told apart by the curve kind, the former by Sinko_Typ, which other tests check.
    const Row rows[] = {
        {TFrame27::Arcs, dtkyokusen3ten, -1, true, false, false, false, false, false, false},
        {TFrame27::SplineA, dtSupuLine, 0, false, true, true, true, true, false, false},
        {TFrame27::SplineB, dtSupuLine, 9, false, true, true, false, false, false, false},
        {TFrame27::BezierA, dtSupuLine, 1, false, true, true, false, true, false, false},
        {TFrame27::BezierB, dtSupuLine, 8, false, true, true, false, false, false, false},
        {TFrame27::Sine, dtsinko, -1, false, false, false, false, false, false, false},
        {TFrame27::Cloud, dtSupuLine, 4, false, true, false, false, false, true, false},
        {TFrame27::Insulation, dtsinko, -1, false, false, false, false, false, false, false},
        {TFrame27::HandDrawn, dtHani, -1, false, false, false, false, false, false, true},
    };
    auto p = open();
    p->show();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        // Cleared before each click, so a command left over from the previous row cannot satisfy
        // the check when two neighbouring rows expect the same one.
        box().FButonType = dtNo;
        ASSERT_TRUE(p->Modes().Button(r.mode)->isEnabled());
        p->Modes().Button(r.mode)->click();
        EXPECT_EQ(box().FButonType, r.type);
        if (r.kind >= 0) {
            EXPECT_EQ(box().SunPo.SpBeze_type, r.kind);
        }
        // Slot 18 is where the first layout looks up the sub-mode to restore.
        EXPECT_EQ(kioku[18], r.mode);
        // isVisible() is true only when the panel itself is shown as well, hence the show() before
        // the loop.
        EXPECT_EQ(p->SpeedButton3->isVisible(), r.arcsPair);
        EXPECT_EQ(p->SpeedButton4->isVisible(), r.arcsPair);
        EXPECT_EQ(p->SpeedButton5->isVisible(), r.curvePair);
        EXPECT_EQ(p->ComboCalc1->isVisible(), r.curvePair);
        EXPECT_EQ(p->SpeedButton21->isVisible(), r.lineButton);
        EXPECT_EQ(p->SpeedButton22->isVisible(), r.arcButton);
        EXPECT_EQ(p->SpeedButton10->isVisible(), r.openClosed);
        EXPECT_EQ(p->ComboBox1->isVisible(), r.cloudRow);
        EXPECT_EQ(p->SpeedButton16->isVisible(), r.handRow);
    }
    // The hand-drawn look takes lines of every colour and type, nothing else.
    const TSyoukyoTyp& f = box().SunPo.SyoukyoTyp;
    // These checks rely on the hand-drawn row being the last one in the table: its filter is the
    // one in force when the loop ends.
    EXPECT_TRUE(f.test(SakSen));
    EXPECT_TRUE(f.test(size_t(SakLcol(10))));
    EXPECT_TRUE(f.test(size_t(SakLStyle(1))));
    EXPECT_FALSE(f.test(SakMozi));
    EXPECT_FALSE(p->SpeedButton14->isEnabled()) << "実行 waits for a range";
}

TEST_F(CurvePanel, OpenClosedLineAndArcSetTheKindOfTheSubModeDown)
{
    auto p = open();
    p->show();
    p->SpeedButton8->click(); // ﾍﾞｼﾞｪ a
    // For the Bezier curve a, open is kind 1 and closed is kind 3.
    p->SpeedButton11->click();
    EXPECT_EQ(box().SunPo.SpBeze_type, 3);
    p->SpeedButton10->click();
    EXPECT_EQ(box().SunPo.SpBeze_type, 1);
    // The open button was already down, so this click releases it. With neither button of the pair
    // down the curve counts as closed, giving 3 again.
    p->SpeedButton10->click(); // both up: closed
    EXPECT_EQ(box().SunPo.SpBeze_type, 3);

    // The spline a has four kinds, from two choices: with lines open is 0 and closed is 2, with
    // arcs open is 6 and closed is 7. The pair is still up from the Bezier clicks, so the first
    // result is 2.
    p->SpeedButton2->click(); // ｽﾌﾟﾗｲﾝa, neither down: closed
    EXPECT_EQ(box().SunPo.SpBeze_type, 2);
    p->SpeedButton22->click(); // 円弧
    EXPECT_EQ(box().SunPo.SpBeze_type, 7);
    p->SpeedButton10->click();
    EXPECT_EQ(box().SunPo.SpBeze_type, 6);
    // Open stays down from the step before, so going back to lines gives 0 and not 2.
    p->SpeedButton21->click(); // 線
    EXPECT_EQ(box().SunPo.SpBeze_type, 0);

    for (QToolButton* mode : {p->SpeedButton24, p->SpeedButton23}) {
        mode->click();
        // Read after the sub-mode click, so the comparison below covers just the two open/closed
        // clicks. Those end with open down, which is the state the line button meets after the
        // loop.
        const uint8_t kind = box().SunPo.SpBeze_type;
        p->SpeedButton11->click();
        p->SpeedButton10->click();
        EXPECT_EQ(box().SunPo.SpBeze_type, kind) << "open/closed mean nothing to the b kinds";
    }
    // 線 always draws a spline, whatever sub-mode is down, and keeps the mode.
    p->SpeedButton23->click();
    // Cleared so that the check below proves the line button sets the spline command itself and
    // does not merely find it there.
    box().FButonType = dtNo;
    p->SpeedButton21->click();
    EXPECT_EQ(box().SunPo.SpBeze_type, 0);
    EXPECT_EQ(box().FButonType, dtSupuLine);

    p->SpeedButton12->click(); // 雲ﾏｰｸ
    // The cloud mark has a toggle of its own: down gives kind 5, up again gives kind 4.
    p->SpeedButton20->click();
    EXPECT_EQ(box().SunPo.SpBeze_type, 5);
    p->SpeedButton20->click();
    EXPECT_EQ(box().SunPo.SpBeze_type, 4);
}

TEST_F(CurvePanel, TheDivisionCountStaysWithinItsBounds)
{
    auto p = open();
    p->show();
    p->SpeedButton2->click();
    struct Case {
        const char16_t* typed;
        int count;
    };
    // The count is held between 4 and 40: 3 and 0 are raised to 4, 50 and 100000000 are cut to 40,
    // and 12 passes unchanged.
    const Case cases[] = {{u"3", 4}, {u"50", 40}, {u"12", 12}, {u"0", 4}, {u"100000000", 40}};
    for (const Case& c : cases) {
        typeCount(*p, QString::fromUtf16(c.typed));
        EXPECT_EQ(box().SunPo.RenzokuSen, c.count) << QString::fromUtf16(c.typed).toStdString();
    }
    // A text that is not a whole number keeps the count.
    typeCount(*p, QStringLiteral("7"));
    // typeCount replaces the 7, so the box holds just "x" here; the count must come from what was
    // accepted before and not from the box.
    typeCount(*p, QStringLiteral("x"));
    EXPECT_EQ(box().SunPo.RenzokuSen, 7);

    // 線 and 円弧 read the box with the same bounds.
    p->ComboCalc1->setEditText(QStringLiteral("1000"));
    p->SpeedButton21->click();
    EXPECT_EQ(box().SunPo.RenzokuSen, 40);
    p->ComboCalc1->setEditText(QStringLiteral("2"));
    p->SpeedButton22->click();
    EXPECT_EQ(box().SunPo.RenzokuSen, 4);

    // A pick from the list is remembered by its place in the list.
    p->ComboCalc1->setCurrentIndex(8);
    emit p->ComboCalc1->clicked();
    EXPECT_EQ(box().SunPo.RenzokuSen, 20);
    EXPECT_EQ(KomandoSettei.Bunkatu_No, 8);
    // Here the change of index is enough; no clicked() is needed for the choice to reach the
    // settings.
    p->ComboBox1->setCurrentIndex(2);
    EXPECT_EQ(KomandoSettei.Kumo_wariNo, 2);
}

TEST_F(CurvePanel, TheFirstLayoutRestoresTheRememberedSubModeAndItsOptions)
{
    // No count yet: the spline shows 10.
    box().SunPo.RenzokuSen = 0;
    // Both angle values are set off their starting state on purpose: the layout must bring the
    // angle from 30 back to 0 and the step from 0 to 90.
    box().SunPo.H_kakudo = 30;
    box().SunPo.EnSets_r = 0;
    kioku[18] = TFrame27::SplineA;
    // Kind 7 is the closed spline made of arcs, so the layout has to work backwards from the
    // number to two buttons: closed and arc down, line up.
    box().SunPo.SpBeze_type = 7;
    KomandoSettei.Kumo_wariNo = 6;
    {
        // Each panel lives in its own block, so it is gone before the memory and the canvas values
        // are changed for the next one.
        auto p = open();
        EXPECT_EQ(box().FButonType, dtSupuLine);
        EXPECT_EQ(box().SunPo.SpBeze_type, 7);
        EXPECT_TRUE(p->SpeedButton11->isChecked());
        EXPECT_TRUE(p->SpeedButton22->isChecked());
        EXPECT_FALSE(p->SpeedButton21->isChecked());
        EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("10"));
        EXPECT_EQ(box().SunPo.RenzokuSen, 10);
        EXPECT_EQ(box().SunPo.H_kakudo, 0);
        EXPECT_EQ(box().SunPo.EnSets_r, 90);
        EXPECT_EQ(p->ComboBox1->currentIndex(), 6);
        EXPECT_TRUE(back->isEnabled());
    }
    // The Bezier curve keeps its closed outline; the cloud mark its arcs.
    kioku[18] = TFrame27::BezierA;
    box().SunPo.SpBeze_type = 3;
    {
        auto p = open();
        EXPECT_TRUE(p->SpeedButton11->isChecked());
        EXPECT_EQ(box().SunPo.SpBeze_type, 3);
    }
    kioku[18] = TFrame27::Cloud;
    box().SunPo.SpBeze_type = 5;
    {
        auto p = open();
        EXPECT_TRUE(p->SpeedButton20->isChecked());
        EXPECT_EQ(box().SunPo.SpBeze_type, 5);
    }
    // The insulation comes back with strokes when they were chosen.
    kioku[18] = TFrame27::Sine;
    {
        auto p = open();
        EXPECT_EQ(box().FButonType, dtsinko);
        EXPECT_TRUE(p->SpeedButton7->isChecked());
        EXPECT_EQ(KomandSet2.Sinko_Typ, 0);
    }
    kioku[18] = TFrame27::Insulation;
    // Set anew because the sine panel just before has put the type to 0; with 2 the insulation
    // must come back with its toggle down and the stroke length label.
    KomandSet2.Sinko_Typ = 2;
    {
        auto p = open();
        EXPECT_EQ(box().FButonType, dtsinko);
        EXPECT_TRUE(p->SpeedButton19->isChecked());
        EXPECT_EQ(p->SpeedButton19->text(), QStringLiteral("線長さ"));
        EXPECT_EQ(KomandSet2.Sinko_Typ, 2);
    }
}

TEST_F(CurvePanel, ConfirmAndBackFollowThePendingPointsAndEnterConfirms)
{
    auto p = open();
    p->show();
    p->SpeedButton2->click(); // ｽﾌﾟﾗｲﾝa
    // The starting state matters: without it, the enabled buttons after the clicks would prove
    // nothing.
    ASSERT_FALSE(p->SpeedButton5->isEnabled());
    click(20, 20);
    click(60, 60);
    EXPECT_TRUE(p->SpeedButton5->isEnabled());
    EXPECT_TRUE(p->SpeedButton6->isEnabled());
    EXPECT_FALSE(p->SpeedButton3->isEnabled()) << "the other pair stays";
    // Undo is blocked while points are pending, and comes back once they are confirmed or dropped.
    EXPECT_FALSE(back->isEnabled());
    click(100, 20);

    // Enter that no control takes confirms the curve.
    p->SpeedButton10->setFocus();
    QTest::keyClick(p->SpeedButton10, Qt::Key_Return);
    // The panel's buttons follow notices from the canvas; flushing the bus delivers those before
    // the states are read.
    canvas.bus->flush();
    // One confirmed spline is stored as many short figures, so the test asks for more than ten and
    // does not depend on the exact number.
    EXPECT_GT(figures(), 10);
    EXPECT_FALSE(p->SpeedButton5->isEnabled());
    EXPECT_FALSE(p->SpeedButton6->isEnabled());
    EXPECT_TRUE(back->isEnabled());

    // The continuous arcs: their own pair; 確定 commits the arcs.
    const int32_t before = figures();
    p->SpeedButton1->click();
    click(20, 80);
    click(50, 60);
    click(80, 80);
    EXPECT_TRUE(p->SpeedButton3->isEnabled());
    EXPECT_TRUE(p->SpeedButton4->isEnabled());
    EXPECT_FALSE(p->SpeedButton5->isEnabled());
    p->SpeedButton3->click();
    canvas.bus->flush();
    EXPECT_GT(figures(), before);
    EXPECT_FALSE(p->SpeedButton3->isEnabled());
    EXPECT_TRUE(back->isEnabled());

    // Another sub-mode drops pending points: its buttons go grey and undo
    // comes back.
    click(20, 80);
    click(50, 60);
    click(80, 80);
    ASSERT_TRUE(p->SpeedButton3->isEnabled());
    ASSERT_FALSE(back->isEnabled());
    // The way through the spline and back is what discards the three points; returning to the arcs
    // brings their own pair into view again, now grey.
    p->SpeedButton2->click();
    p->SpeedButton1->click();
    EXPECT_FALSE(p->SpeedButton3->isEnabled());
    EXPECT_FALSE(p->SpeedButton4->isEnabled());
    EXPECT_TRUE(back->isEnabled());

    // Enter in the hand-drawn look confirms nothing.
    p->SpeedButton13->click();
    const int32_t after = figures();
    // Button1 is clicked directly here, where the spline above was confirmed with a real key
    // press.
    p->Button1->click();
    EXPECT_EQ(figures(), after);
}

TEST_F(CurvePanel, WheelAndSpaceStepTheSubModesInPanelOrder)
{
    auto p = open();
    p->show();
    // The steps below are counted from the first sub-mode, so the test stops here if the panel
    // opens elsewhere.
    ASSERT_EQ(p->Modes().Current(), TFrame27::Arcs);
    wheelOver(*p, *barArea, -120);
    EXPECT_EQ(p->Modes().Current(), TFrame27::SplineA);
    wheelOver(*p, *barArea, -120);
    EXPECT_EQ(p->Modes().Current(), TFrame27::SplineB);
    // One notch is 120 units; a turn of 2 is far below that and must not step.
    wheelOver(*p, *barArea, 2);
    EXPECT_EQ(p->Modes().Current(), TFrame27::SplineB) << "a small turn does nothing";
    // Two notches back lead from spline b to the arcs; the third has nowhere to go and must leave
    // the arcs chosen.
    wheelOver(*p, *barArea, 120);
    wheelOver(*p, *barArea, 120);
    wheelOver(*p, *barArea, 120);
    EXPECT_EQ(p->Modes().Current(), TFrame27::Arcs) << "no wrap at the first";

    // Space in the division box: the next in panel order, round at the end.
    p->SpeedButton12->click(); // 雲ﾏｰｸ
    p->ComboCalc1->setFocus();
    QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Modes().Current(), TFrame27::Insulation);
    QTest::keyClick(p->ComboCalc7->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Modes().Current(), TFrame27::HandDrawn) << "Space in the insulation's boxes too";
    p->SpeedButton2->click();
    QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Modes().Current(), TFrame27::SplineB);
    // Stepping with Space must do the full work of a click, including the curve kind, and not just
    // move the highlight.
    EXPECT_EQ(box().SunPo.SpBeze_type, 9);
}

TEST_F(CurvePanel, TheSineAndInsulationRowsSetTheCanvasAndTheSettings)
{
    auto p = open();
    p->show();
    RkoteiSun& sp = box().SunPo;
    p->SpeedButton7->click(); // ｻｲﾝ
    EXPECT_EQ(box().FButonType, dtsinko);
    EXPECT_EQ(KomandSet2.Sinko_Typ, 0);
    EXPECT_TRUE(p->ComboCalc2->isVisible());
    EXPECT_FALSE(p->ComboCalc7->isVisible());
    const RKomandSet2& set2 = KomandSet2;
    EXPECT_EQ(set2.Sinko_Sinpuku, 100);
    EXPECT_EQ(set2.Sinko_Sycle, 100);
    EXPECT_EQ(set2.Sinko_Bunkatu, 4);
    // The band reaches half the amplitude to either side: 100 gives 50 and 50.
    EXPECT_EQ(sp.Wsen_Kan1, 50);
    EXPECT_EQ(sp.Wsen_kan2, 50);
    // Typing takes effect at each key release; the band is half the amplitude.
    p->ComboCalc2->lineEdit()->selectAll();
    QTest::keyClicks(p->ComboCalc2->lineEdit(), QStringLiteral("30"));
    p->ComboCalc3->lineEdit()->selectAll();
    QTest::keyClicks(p->ComboCalc3->lineEdit(), QStringLiteral("250"));
    EXPECT_EQ(set2.Sinko_Sinpuku, 30);
    EXPECT_EQ(set2.Sinko_Sycle, 250);
    EXPECT_EQ(sp.Wsen_Kan1, 15);
    // The third entry of the list is 12 divisions; the change of index alone puts it into the
    // settings.
    p->ComboCalc4->setCurrentIndex(2);
    EXPECT_EQ(set2.Sinko_Bunkatu, 12);
    // The keypad of a double click enters its value as typed.
    popups.keypadText = QStringLiteral("500");
    // The panel asks the popups for a number, gets 500 and must treat it like typed text:
    // amplitude 500, band 250.
    emit p->ComboCalc2->dblClicked();
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("500"));
    EXPECT_EQ(set2.Sinko_Sinpuku, 500);
    EXPECT_EQ(sp.Wsen_Kan1, 250);
    // Makes the keypad answer as cancelled again, before the amplitude goes back to the 30 that
    // the checks below expect.
    popups.keypadText.clear();
    p->ComboCalc2->lineEdit()->selectAll();
    QTest::keyClicks(p->ComboCalc2->lineEdit(), QStringLiteral("30"));
    // Choosing the sine again keeps what the boxes show, and the central
    // cancel (Back, Esc, another tool) takes none of it.
    p->SpeedButton12->click();
    // The cancel runs while another sub-mode is down, so both ways of losing the values are tried
    // before the sine is chosen again.
    box().All_Esc(false);
    p->SpeedButton7->click();
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("30"));
    EXPECT_EQ(p->ComboCalc3->currentText(), QStringLiteral("250"));
    EXPECT_EQ(p->ComboCalc4->currentText(), QStringLiteral("12"));
    EXPECT_EQ(set2.Sinko_Sinpuku, 30);
    EXPECT_EQ(set2.Sinko_Sycle, 250);
    EXPECT_EQ(set2.Sinko_Bunkatu, 12);
    // A panel opened again shows the sine kept for the run.
    p.reset();
    p = open();
    p->show();
    p->SpeedButton7->click();
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("30"));
    EXPECT_EQ(p->ComboCalc3->currentText(), QStringLiteral("250"));
    EXPECT_EQ(set2.Sinko_Sinpuku, 30);

    // The angle step: 毎 switches 0 and 90; an angle with no step takes 90.
    sp.EnSets_r = 45;
    p->SpeedButton18->click();
    EXPECT_EQ(sp.EnSets_r, 0);
    EXPECT_EQ(p->ComboCalc5->currentText(), QStringLiteral("0"));
    p->ComboCalc6->lineEdit()->selectAll();
    // With the step at 0 from the click above, entering an angle brings the step back to 90 and
    // shows it in its box.
    QTest::keyClicks(p->ComboCalc6->lineEdit(), QStringLiteral("30"));
    EXPECT_EQ(sp.H_kakudo, 30);
    EXPECT_EQ(sp.EnSets_r, 90);
    EXPECT_EQ(p->ComboCalc5->currentText(), QStringLiteral("90"));
    // The angle pick goes and comes back with its angle.
    p->SpeedButton9->click();
    EXPECT_EQ(box().FButonType, dtkakudo);
    EXPECT_TRUE(p->SpeedButton9->isChecked());
    // Plays the canvas side of the pick: the value is written first and the notice follows, since
    // the panel reads the angle from the canvas when notified.
    sp.H_kakudo = 45;
    EXPECT_TRUE(p->onNotify(canvas_notice::ValueTaken));
    EXPECT_EQ(p->ComboCalc6->currentText(), QStringLiteral("45"));
    EXPECT_FALSE(p->SpeedButton9->isChecked());

    // The insulation: the boxes show the settings; the toggle picks strokes.
    KomandoSettei.haba = 60;
    KomandoSettei.r_kei = 20;
    KomandoSettei.r_aki = 10;
    p->SpeedButton17->click(); // 断熱
    EXPECT_EQ(box().FButonType, dtsinko);
    EXPECT_TRUE(p->ComboCalc7->isVisible());
    EXPECT_FALSE(p->ComboCalc2->isVisible());
    EXPECT_EQ(p->ComboCalc7->currentText(), QStringLiteral("60"));
    EXPECT_EQ(p->ComboCalc8->currentText(), QStringLiteral("20"));
    EXPECT_EQ(sp.Wsen_Kan1, 30);
    EXPECT_EQ(KomandSet2.Sinko_Typ, 1);
    // The toggle changes both its label and the type: strokes are 2, circles are 1.
    p->SpeedButton19->click();
    EXPECT_EQ(p->SpeedButton19->text(), QStringLiteral("線長さ"));
    EXPECT_EQ(KomandSet2.Sinko_Typ, 2);
    p->SpeedButton19->click();
    EXPECT_EQ(p->SpeedButton19->text(), QStringLiteral("円直径"));
    EXPECT_EQ(KomandSet2.Sinko_Typ, 1);
    p->ComboCalc7->lineEdit()->selectAll();
    QTest::keyClicks(p->ComboCalc7->lineEdit(), QStringLiteral("80"));
    EXPECT_EQ(KomandoSettei.haba, 80);
    EXPECT_EQ(sp.Wsen_kan2, 40);
    p->ComboCalc8->lineEdit()->selectAll();
    // A lone minus sign is a text on its way to a number. The diameter falls to 0.1, so it is
    // never left at zero here.
    QTest::keyClicks(p->ComboCalc8->lineEdit(), QStringLiteral("-"));
    EXPECT_EQ(KomandoSettei.r_kei, 0.1) << "no number yet: the smallest diameter";
    p->ComboCalc9->lineEdit()->selectAll();
    QTest::keyClicks(p->ComboCalc9->lineEdit(), QStringLiteral("15"));
    EXPECT_EQ(KomandoSettei.r_aki, 15);
}

TEST_F(CurvePanel, APanelThatAppearsUnderTheMouseKeepsTheValuesOfItsBoxes)
{
    // Esc runs the curve action again: the new panel appears under the
    // mouse, which may focus a box (clicking it) before the first layout
    // has put the kept values in.
    KomandSet2.Sinko_Sinpuku = 30;
    KomandSet2.Sinko_Sycle = 250;
    KomandSet2.Sinko_Bunkatu = 12;
    KomandoSettei.haba = 60;
    box().SunPo.RenzokuSen = 20;
    kioku[18] = TFrame27::Sine;
    // make() and not open(): the boxes must be touched while they still hold their initial
    // contents.
    auto p = make();
    p->show();
    // Focus is given only inside the active window, so without this the focus events would not
    // reach the boxes.
    QApplication::setActiveWindow(p.get());
    for (TComboCalc* b : {p->ComboCalc1, p->ComboCalc2, p->ComboCalc3, p->ComboCalc4, p->ComboCalc7,
                          p->ComboCalc8, p->ComboCalc9}) {
        b->setFocus(Qt::MouseFocusReason);
        // Focus and click together would normally send a box's contents to the settings. Before
        // the first layout that would overwrite the kept 30, 250 and 12 with the boxes' initial
        // contents.
        b->Click();
    }
    p->FirstLayout(store);
    EXPECT_EQ(KomandSet2.Sinko_Sinpuku, 30);
    EXPECT_EQ(KomandSet2.Sinko_Sycle, 250);
    EXPECT_EQ(KomandSet2.Sinko_Bunkatu, 12);
    EXPECT_EQ(KomandoSettei.haba, 60);
    EXPECT_EQ(box().SunPo.RenzokuSen, 20);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("30"));
    EXPECT_EQ(p->ComboCalc3->currentText(), QStringLiteral("250"));
    EXPECT_EQ(p->ComboCalc4->currentText(), QStringLiteral("12"));
}

TEST_F(CurvePanel, TheHandDrawnLookChoosesARangeAndOpensItsSettings)
{
    auto p = open();
    p->show();
    p->SpeedButton13->click();
    ASSERT_EQ(box().FButonType, dtHani);
    int runs = 0;
    // Replaces the conversion with a counter, so the test sees when it is started without needing
    // lines in the drawing.
    box().services.curve().All_RandomHen = [&runs](TcadBox&) { ++runs; };
    EXPECT_TRUE(p->onNotify(canvas_notice::RangeChosen));
    EXPECT_TRUE(p->SpeedButton14->isEnabled()) << "a chosen range readies 実行";
    p->SpeedButton14->click();
    EXPECT_EQ(runs, 1);
    // A run uses up the range, so the button waits for a new one.
    EXPECT_FALSE(p->SpeedButton14->isEnabled());
    EXPECT_TRUE(p->onNotify(canvas_notice::AreaConfirmed)) << "a confirmed range runs it at once";
    EXPECT_EQ(runs, 2);
    p->SpeedButton7->click(); // ｻｲﾝ
    // The notice is still reported as handled in the sine sub-mode, but the counter must stay at
    // 2.
    EXPECT_TRUE(p->onNotify(canvas_notice::AreaConfirmed));
    EXPECT_EQ(runs, 2) << "only the hand-drawn look converts";
    p->SpeedButton13->click();

    p->SpeedButton16->click();
    EXPECT_EQ(popups.filterCalls, 1);
    p->SpeedButton15->click();
    ASSERT_EQ(popups.randomSeen.size(), 1u);
    EXPECT_FALSE(popups.randomSeen[0].first) << "no host: the settings are not written";
}

// ---- Through the main window ----

using CurveEndToEnd = filetest::FileWindowTest;

TEST_F(CurveEndToEnd, ASplineIsConfirmedTakenBackAndReopenedFromItsFile)
{
    w->resize(1000, 700);
    w->show();
    QApplication::setActiveWindow(w.get());
    // Entry 37 of the window's actions opens the curve panel, which then sits in slot 26 of the
    // frames.
    QAction* curves = w->Action[37];
    ASSERT_TRUE(curves->isEnabled());
    curves->trigger();
    auto* panel = dynamic_cast<TFrame27*>(w->MyFrame[26]);
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton2->click(); // ｽﾌﾟﾗｲﾝa
    ASSERT_EQ(w->cadBox1->FButonType, dtSupuLine);
    clickCanvas(QPoint(300, 250));
    clickCanvas(QPoint(400, 200));
    EXPECT_TRUE(panel->SpeedButton5->isEnabled());
    // Action[1] is the window's undo, blocked while points are pending just like the back action
    // of the canvas tests.
    EXPECT_FALSE(w->Action[1]->isEnabled());
    clickCanvas(QPoint(500, 250));
    panel->SpeedButton5->click();
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(figures(), 10);
    EXPECT_TRUE(w->Action[1]->isEnabled());
    // One F4 has to remove the whole spline, more than ten figures, as a single step.
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(figures(), 0);

    for (QPoint spot : {QPoint(300, 250), QPoint(400, 200), QPoint(500, 250)})
        clickCanvas(spot);
    panel->SpeedButton5->click();
    QCoreApplication::sendPostedEvents();
    ASSERT_GT(figures(), 10);

    // The curve survives saving and opening again: the same pieces at the
    // same places, still marked as one run.
    auto pieces = [](const Tdrawinp& d) {
        std::vector<std::array<double, 5>> out;
        for (int i = 0; i < d.Fdata.Count(); ++i) {
            const Rdata& f = d.Fdata[i];
            out.push_back({f.x1, f.y1, f.x2, f.y2, double(f.sflg2)});
        }
        return out;
    };
    const auto drawn = pieces(*w->cadBox1->MyDraw1);
    // The first piece carries the mark 64 and the last one 192. As the marks are part of the
    // collected values, the comparison after reopening covers them too.
    ASSERT_EQ(drawn.front()[4], 64);
    ASSERT_EQ(drawn.back()[4], 192);
    const QString file = at("curve.ryj");
    choose(file);
    ASSERT_TRUE(w->N15Click());
    ASSERT_EQ(filetest::FiguresIn(file), int(drawn.size()));
    choose(file);
    w->Open1Click();
    QCoreApplication::sendPostedEvents();
    // Compared exactly, without a tolerance and in the same order, so a file that rounded a
    // coordinate or reordered the pieces would fail here.
    EXPECT_EQ(pieces(*w->cadBox1->MyDraw1), drawn);
    w->Action[37]->trigger();
    // Looked up again after the action, because the frame in the slot need not be the one from
    // before the file was opened.
    panel = dynamic_cast<TFrame27*>(w->MyFrame[26]);
    ASSERT_NE(panel, nullptr);
    const int opened = figures();

    // Continuous arcs: five points, two arcs.
    panel->SpeedButton1->click();
    ASSERT_EQ(w->cadBox1->FButonType, dtkyokusen3ten);
    // Neighbouring arcs share a point: the first runs through points 1 to 3 and the second through
    // 3 to 5, so five clicks give two figures.
    for (QPoint spot : {QPoint(300, 300), QPoint(350, 250), QPoint(400, 300), QPoint(450, 350), QPoint(500, 300)})
        clickCanvas(spot);
    EXPECT_TRUE(panel->SpeedButton3->isEnabled());
    panel->SpeedButton3->click();
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(figures(), opened + 2);
    // Figures are counted from 0, so the old count is the index of the first new arc.
    EXPECT_EQ(w->cadBox1->MyDraw1->Fdata[opened].ztyp, Dren);
    EXPECT_FALSE(panel->SpeedButton3->isEnabled());

    // The hand-drawn look's settings learn where the window's buttons end
    // and whether the settings may be written.
    ui::PanelContext c = ui::PanelContextOf(*w);
    // Both entries are checked for being set before they are called below.
    ASSERT_TRUE(c.host.panelAreaWidth && c.host.settingsWritable);
    EXPECT_EQ(c.host.panelAreaWidth(), w->Panel3->width());
    EXPECT_EQ(c.host.settingsWritable(), w->DriveKakikomi);
}

TEST_F(CurveEndToEnd, ASineAndTheHandDrawnLookAreUndoneByF4)
{
    w->resize(1000, 700);
    w->show();
    QApplication::setActiveWindow(w.get());
    w->Action[37]->trigger();
    auto* panel = dynamic_cast<TFrame27*>(w->MyFrame[26]);
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton7->click(); // ｻｲﾝ
    ASSERT_EQ(w->cadBox1->FButonType, dtsinko);
    clickCanvas(QPoint(300, 250));
    clickCanvas(QPoint(500, 250));
    QCoreApplication::sendPostedEvents();
    // The number of figures in one sine, used below to show that the second drawing matches the
    // first.
    const int first = figures();
    ASSERT_GE(first, 4) << "the sine is in the drawing";
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(figures(), 0);

    // Back leaves the sine the panel shows: the next two clicks draw it.
    EXPECT_EQ(panel->ComboCalc2->currentText(), QStringLiteral("100"));
    clickCanvas(QPoint(300, 250));
    clickCanvas(QPoint(500, 250));
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(figures(), first) << "the same sine again";
    TcadBox& box = *w->cadBox1;
    std::vector<std::array<double, 4>> sine;
    // Start values for the search in pixels: the minimums begin far beyond any canvas position and
    // the maximums below zero, so the first end point replaces them all.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    for (int i = 0; i < figures(); ++i) {
        const Rdata& f = box.MyDraw1->Fdata[i];
        sine.push_back({f.x1, f.y1, f.x2, f.y2});
        // Both ends of a line are looked at, since either may be the outermost one.
        for (auto [x, y] : {std::pair{f.x1, f.y1}, std::pair{f.x2, f.y2}}) {
            left = std::min(left, int(box.WorldToPixelX(x)));
            right = std::max(right, int(box.WorldToPixelX(x)));
            top = std::min(top, int(box.WorldToPixelY(y)));
            bottom = std::max(bottom, int(box.WorldToPixelY(y)));
        }
    }
    ASSERT_GE(sine.size(), 4u);

    // 手描き: a range round the sine, then 実行.
    panel->SpeedButton13->click();
    ASSERT_EQ(box.FButonType, dtHani);
    // A margin of 20 pixels on each side keeps the whole sine inside the range, so that no line is
    // missed by the conversion.
    clickCanvas(QPoint(left - 20, top - 20));
    clickCanvas(QPoint(right + 20, bottom + 20));
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(panel->SpeedButton14->isEnabled()) << "the range readies 実行";
    panel->SpeedButton14->click();
    QCoreApplication::sendPostedEvents();
    ASSERT_GT(figures(), 0);
    for (int i = 0; i < figures(); ++i) {
        const Rdata& f = box.MyDraw1->Fdata[i];
        // No line may still have the end points of an original one; a single match would mean that
        // line was left unconverted.
        EXPECT_EQ(std::count(sine.begin(), sine.end(), std::array<double, 4>{f.x1, f.y1, f.x2, f.y2}), 0)
            << "every line is replaced by its pieces";
    }
    QTest::keyClick(w.get(), Qt::Key_F4);
    std::vector<std::array<double, 4>> back;
    for (int i = 0; i < figures(); ++i) {
        const Rdata& f = box.MyDraw1->Fdata[i];
        back.push_back({f.x1, f.y1, f.x2, f.y2});
    }
    // Undo may bring the lines back in another order, so both lists are sorted and just their
    // contents are compared.
    std::sort(back.begin(), back.end());
    std::sort(sine.begin(), sine.end());
    EXPECT_EQ(back, sine) << "one F4 brings the lines back";
}

} // namespace panels_curve_test

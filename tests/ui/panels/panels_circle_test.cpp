// The circle panel on a canvas: its six tools and the options each shows,
// the radius box as radius or diameter, doubling and halving, flattening
// and tilt with the axis angle, the reference point through the picker,
// measuring a radius from the drawing, the first layout from the box
// histories; and from the user's side through the main window: ○, a tool,
// clicks, one undo step, Esc.

#include "ui/mainwindow_file_fixture.h"
#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/base_point_picker.h"
#include "ui/panels/circle_panel.h"
#include "ui/panels/panel_popups.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <memory>

namespace panels_circle_test {

namespace {

using ui::TFrame12;

// Runs the circle panel TFrame12 against a real canvas and compares three places after each step:
// the panel's controls, the canvas state in SunPo and FButonType, and the remembered values in
// kioku and KomandSet1. A test puts its settings into the canvas, kioku or the store first and
// calls open() after that, because the first layout reads them. The canvas, kioku and store belong
// to the fixture and outlive a panel, so closing one and opening another shows what was
// remembered. The last test uses a fixture of its own and reaches the same panel through the main
// window's actions and mouse clicks.
class CirclePanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        model::ResetCommandSettings();
        // RFirstData15 and the command settings are globals that outlive a test, so they are reset
        // here as well as in TearDown; a value left by another test would otherwise change the
        // first layout.
        RFirstData15 = {};
        store.combo_data_default();
        // At group scale 1 a typed radius is the radius in the drawing: 20 in the box gives a
        // figure with r = 20. The measuring test sets 10 instead.
        box().FGrupe_Scale[0] = 1;
        box().FPencol = box().FPentyp = 1;
    }
    void TearDown() override
    {
        model::ResetCommandSettings();
        RFirstData15 = {};
    }

    // Set kioku, the store and the canvas before this call, since FirstLayout takes the tool, the
    // histories and the flattening from them. The panel holds callbacks into the fixture, so it
    // must be gone before the fixture is; a local unique_ptr in the test body sees to that.
    std::unique_ptr<TFrame12> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &picker;
        c.host.runAction = [this](int n) { ran.push_back(n); };
        // Just one action number counts as enabled. The default 94 is the number SpeedButton6
        // runs, so that button is live unless a test changes enabledAction before open().
        c.host.actionEnabled = [this](int n) { return n == enabledAction; };
        auto p = std::make_unique<TFrame12>(c);
        p->FirstLayout(store);
        return p;
    }
    // Needed wherever a test asks QApplication::focusWidget(), which has an answer only while a
    // window of the program is active. The ASSERT leaves this helper alone: after a failure the
    // calling test still goes on.
    void activate(TFrame12& p)
    {
        p.show();
        p.activateWindow();
        QApplication::setActiveWindow(&p);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    }
    // Selecting the text first makes the typed keys replace it instead of adding to it. The keys
    // go straight to the line edit, so the panel need not be shown or active.
    static void typeAndEnter(QComboBox* b, const QString& text)
    {
        b->lineEdit()->selectAll();
        QTest::keyClicks(b->lineEdit(), text);
        QTest::keyClick(b->lineEdit(), Qt::Key_Return);
    }
    void moveTo(int x, int y)
    {
        box().MouseMove(ShiftState(), x, y);
        // The flush hands out what the move has queued on the bus, so the next step of a test sees
        // the canvas and the panel in agreement.
        canvas.bus->flush();
    }
    // Call it only with at least one figure drawn: with none, the index -1 becomes a huge size_t.
    // The reference points into the figure list, so use it before the list changes.
    const Rdata& lastFigure() { return box().MyDraw1->Fdata[size_t(figures() - 1)]; }

    uitest::ScriptedBasePointPopups picker;
    std::vector<int> ran;
    int enabledAction = 94;
};

// The rows run in order on one panel, and later rows rest on earlier ones. The free circle stands
// first and last with different expectations for the reference point, because the fixed circle has
// been pressed in between.
TEST_F(CirclePanel, EachToolSetsItsModeAndShowsItsOptions)
{
    auto p = open();
    struct Case {
        QToolButton* tool;
        int number;
        Sbuttontype mode;
        bool radius, flattening, basePoint;
        double henpei, katamuki;
    };
    // The axis angle is set before the first press, as a press adds it to the box's tilt: 30 in
    // the box and an axis of 10 give the 40 in the table.
    box().SunPo.Zikukaku = 10;
    p->ComboBox2->setEditText(QStringLiteral("0.5"));
    p->ComboBox3->setEditText(QStringLiteral("30"));
    // The fixed arc shows both boxes, yet its press leaves the canvas at 1 and 0 although the
    // boxes hold 0.5 and 30 by then. The fixed circle, pressed next, does take them over.
    const Case cases[] = {
        {p->RadioButton1, TFrame12::FreeCircle, dtEnFree, false, true, false, 0.5, 40},
        {p->RadioButton3, TFrame12::HalfCircle, dthanEn, false, false, false, 1, 0},
        {p->RadioButton4, TFrame12::ThreePointArc, dtEn3ten, false, false, false, 1, 0},
        {p->RadioButton2, TFrame12::FreeArc, dtEnko, false, false, false, 1, 0},
        {p->RadioButton6, TFrame12::FixedArc, dtEnkoKotei, true, true, false, 1, 0},
        {p->RadioButton5, TFrame12::FixedCircle, dtEnKotei, true, true, true, 0.5, 40},
        // The reference point, once shown, stays with the free circle.
        {p->RadioButton1, TFrame12::FreeCircle, dtEnFree, false, true, true, 0.5, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        c.tool->click();
        EXPECT_TRUE(c.tool->isChecked());
        EXPECT_EQ(kioku[2], c.number);
        EXPECT_EQ(box().FButonType, c.mode);
        // isVisibleTo asks whether the control would show if the panel did. The panel is not shown
        // in this test, so isVisible would be false for every control.
        EXPECT_EQ(p->ComboBox1->isVisibleTo(p.get()), c.radius);
        EXPECT_EQ(p->SpeedButton2->isVisibleTo(p.get()), c.radius) << "測定";
        EXPECT_EQ(p->ComboBox2->isVisibleTo(p.get()), c.flattening);
        EXPECT_EQ(p->ComboBox3->isVisibleTo(p.get()), c.flattening);
        EXPECT_EQ(p->ComboEnBox1->isVisibleTo(p.get()), c.basePoint);
        EXPECT_EQ(box().SunPo.En_henpei, c.henpei);
        EXPECT_EQ(box().SunPo.En_katamuki, c.katamuki);
        if (c.mode == dthanEn) {
            // Shown only: the half circle is never flattened or tilted.
            EXPECT_EQ(p->ComboBox2->currentText(), QStringLiteral("1"));
            EXPECT_EQ(p->ComboBox3->currentText(), QStringLiteral("0"));
            // The half circle has overwritten both boxes with 1 and 0. The texts are put back
            // because the fixed circle and the second free circle read them for their 0.5 and 40.
            p->ComboBox2->setEditText(QStringLiteral("0.5"));
            p->ComboBox3->setEditText(QStringLiteral("30"));
        }
    }

    // A text that is no value leaves the flattening as it was.
    p->ComboBox2->setEditText(QStringLiteral("abc"));
    p->RadioButton1->click();
    EXPECT_EQ(box().SunPo.En_henpei, 0.5);

    // Space steps round in the panel's order; the fixed circle wraps round
    // to the half circle.
    p->RadioButton5->click();
    QTest::keyClick(p->ComboBox1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Tools().Current(), TFrame12::HalfCircle);
    QTest::keyClick(p->ComboBox1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Tools().Current(), TFrame12::ThreePointArc);
}

// The tool's number is kept in kioku[2], which the fixture owns, so it survives the panel that
// wrote it.
TEST_F(CirclePanel, ThePanelComesBackInTheRememberedTool)
{
    auto p = open();
    EXPECT_EQ(box().FButonType, dtEnFree) << "the free circle at first";
    p->RadioButton6->click();
    // The old panel must go first. In a plain p = open() it would still be alive while the new one
    // is laid out, with both working on the same canvas and kioku.
    p.reset();
    p = open();
    EXPECT_TRUE(p->RadioButton6->isChecked());
    EXPECT_EQ(box().FButonType, dtEnkoKotei);
    p->RadioButton5->click();
    p.reset();
    p = open();
    EXPECT_TRUE(p->RadioButton5->isChecked());
    EXPECT_EQ(box().FButonType, dtEnKotei);
}

// The top line of the radius history fills the box. A top line that is no number stays on show
// while the radius becomes 500; the next line, 100, is not tried. The flattening comes from the
// canvas and not from its history, whose top line is 1: a canvas value of 0.6 stays, while 0 and
// 0.0005 become 1.
TEST_F(CirclePanel, FirstLayoutTakesRadiusAndFlatteningFromTheHistoriesAndTheCanvas)
{
    struct Case {
        const char16_t* radiusList;
        double henpeiBefore;
        double radius, henpei;
        const char16_t* radiusShown;
    } const cases[] = {
        {u"750\r\n500\r\n", 0.6, 750, 0.6, u"750"},
        {u"abc\r\n100\r\n", 0.6, 500, 0.6, u"abc"}, // not a number: 500
        {u"300\r\n", 0, 300, 1, u"300"},              // no flattening is a circle
        {u"300\r\n", 0.0005, 300, 1, u"300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.radiusList).toStdString());
        store.combo_data_write(QStringLiteral("en_com"), 1, QString::fromUtf16(c.radiusList),
                               QStringLiteral("1\r\n0.8\r\n"), QStringLiteral("0\r\n15\r\n"), {}, {}, {},
                               {}, {}, {}, {});
        box().SunPo.En_henpei = c.henpeiBefore;
        // Cleared so that the check below proves that the first layout wrote the radius, and does
        // not find one left by the row before.
        box().SunPo.En_r = 0;
        auto p = open();
        EXPECT_EQ(KomandSet1.En_hankei, c.radius);
        EXPECT_EQ(box().SunPo.En_r, c.radius);
        EXPECT_EQ(p->ComboBox1->currentText(), QString::fromUtf16(c.radiusShown));
        EXPECT_EQ(box().SunPo.En_henpei, c.henpei);
        EXPECT_EQ(p->ComboBox2->currentText().toDouble(), c.henpei);
        EXPECT_TRUE(p->HookInstalled());
    }
}

// hankei_bai() is the factor from the number in the box to the radius: 1 while the box means a
// radius, 0.5 while it means a diameter. A typed 1000 is thus first a radius of 500, and 1000
// again after the toggle, which leaves the text alone and reads it anew.
TEST_F(CirclePanel, RadiusBoxAsRadiusOrDiameterAndDoubled)
{
    kioku[2] = TFrame12::FixedCircle;
    auto p = open();
    EXPECT_EQ(p->hankei_bai(), 1);
    EXPECT_EQ(p->SpeedButton5->text(), QStringLiteral("半径"));

    p->SpeedButton5->click();
    EXPECT_EQ(p->SpeedButton5->text(), QStringLiteral("直径"));
    EXPECT_EQ(p->hankei_bai(), 0.5);
    typeAndEnter(p->ComboBox1, QStringLiteral("1000"));
    EXPECT_EQ(box().SunPo.En_r, 500);
    EXPECT_EQ(KomandSet1.En_hankei, 500) << "the last radius";
    p->SpeedButton5->click();
    EXPECT_EQ(p->SpeedButton5->text(), QStringLiteral("半径"));
    EXPECT_EQ(box().SunPo.En_r, 1000) << "the toggle applies the box at once";

    // The left and middle buttons double and the right one halves. 100+50 counts as 150 and
    // becomes 300. The last row expects 300 because that is the radius the row before left behind,
    // so the order of the rows matters.
    struct Case {
        Qt::MouseButton button;
        const char16_t* before;
        const char16_t* after;
        double radius;
    } const cases[] = {
        {Qt::LeftButton, u"250", u"500", 500},
        {Qt::RightButton, u"250", u"125", 125},
        {Qt::MiddleButton, u"250", u"500", 500},
        {Qt::LeftButton, u"100+50", u"300", 300},     // the value the text stands for
        {Qt::LeftButton, u"abc", u"abc", 300},        // no value: nothing changes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.before).toStdString());
        p->ComboBox1->setEditText(QString::fromUtf16(c.before));
        QTest::mouseClick(p->SpeedButton3, c.button);
        EXPECT_EQ(p->ComboBox1->currentText(), QString::fromUtf16(c.after));
        EXPECT_EQ(box().SunPo.En_r, c.radius);
    }
}

TEST_F(CirclePanel, AKeyReleasedInTheRadiusBoxUnderTheFreeCircleKeepsTheRadius)
{
    // The free circle leaves the keyboard in the hidden radius box.
    auto p = open();
    ASSERT_EQ(p->Tools().Current(), TFrame12::FreeCircle);
    ASSERT_EQ(box().SunPo.En_r, 500);
    QTest::keyClick(p->ComboBox1->lineEdit(), Qt::Key_5);
    QTest::keyClick(p->ComboBox1->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(box().SunPo.En_r, 500);
    EXPECT_EQ(KomandSet1.En_hankei, 500);
}

// Zikukaku stays at 10 through the whole test. It is added to the typed 30, but not to a picked
// angle, to the quarter turns or to the reset to 0.
TEST_F(CirclePanel, FlatteningAndTiltWithTheAxisAngle)
{
    auto p = open();
    box().SunPo.Zikukaku = 10;
    typeAndEnter(p->ComboBox3, QStringLiteral("30"));
    EXPECT_EQ(box().SunPo.En_katamuki, 40) << "a typed tilt counts from the axis";
    box().SunPo.H_kakudo = 30;
    notice(canvas_notice::ValueTaken);
    EXPECT_EQ(box().SunPo.En_katamuki, 30) << "a tilt taken from a line does not";
    EXPECT_EQ(p->ComboBox3->currentText(), QStringLiteral("30"));

    // Each press adds 90 and brings the sum into one turn: 300 gives 390 and so 30, 45 gives 135,
    // and -100 gives -10 and so 350.
    struct Case {
        double before, after;
    } const turns[] = {{300, 30}, {45, 135}, {-100, 350}};
    for (const Case& c : turns) {
        // Only the canvas value is set here, and the box still shows the tilt of the step before.
        // The right result therefore proves that the button turns the canvas value and not the
        // text.
        box().SunPo.En_katamuki = c.before;
        p->SpeedButton4->click(); // "度"
        EXPECT_EQ(box().SunPo.En_katamuki, c.after) << c.before;
        EXPECT_EQ(p->ComboBox3->currentText(), QString::number(c.after));
    }

    // A right click on the tilt box turns the tilt round, without a menu.
    box().SunPo.En_katamuki = 40;
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    // The event goes to the line edit inside the combo box, since that is the widget a right click
    // lands on and the one that would open its own edit menu.
    QApplication::sendEvent(p->ComboBox3->lineEdit(), &e);
    EXPECT_EQ(box().SunPo.En_katamuki, -40);
    EXPECT_EQ(p->ComboBox3->currentText(), QStringLiteral("-40"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QTest::mouseClick(p->Label4, Qt::LeftButton);
    EXPECT_EQ(box().SunPo.En_katamuki, 0);
    EXPECT_EQ(p->ComboBox3->currentText(), QStringLiteral("0"));

    typeAndEnter(p->ComboBox2, QStringLiteral("0.5"));
    EXPECT_EQ(box().SunPo.En_henpei, 0.5);
    QTest::mouseClick(p->Label2, Qt::LeftButton);
    EXPECT_EQ(box().SunPo.En_henpei, 1);
    EXPECT_EQ(p->ComboBox2->currentText(), QStringLiteral("1"));

    // 角度取得 stands the command aside for the pick, once.
    p->SpeedButton1->click();
    EXPECT_EQ(box().FButonType, dtkakudo);
    p->SpeedButton1->click();
    EXPECT_EQ(box().FButonType, dtkakudo);
}

// The box and the picker number the nine points differently, so each value is translated on the
// way in and on the way out. Item 0 opens the picker at 4, the answer 0 comes back as item 2, item
// 5 opens at 5, and the answer 6 comes back as item 8.
TEST_F(CirclePanel, TheReferencePointThroughThePicker)
{
    kioku[2] = TFrame12::FixedCircle;
    auto p = open();
    ASSERT_TRUE(p->ComboEnBox1->isVisibleTo(p.get()));
    // Box items and picker positions name the nine points apart, one to one.
    for (int item = 0; item < 9; ++item)
        EXPECT_EQ(TFrame12::ItemOfPicker(TFrame12::kPickerOfItem[size_t(item)]), item);

    p->ComboEnBox1->setCurrentIndex(0);
    picker.kitenAnswer = 0;
    picker.angleAnswer = 90;
    // A right click that reads nothing on the empty drawing.
    box().MouseDown(MouseButton::Right, ShiftState(ssRight), 100, 50);
    // Kept from the press, because the panel is told about the click only after the release. The
    // value 1 is what makes it open the picker.
    const int kind = box().FMhan1;
    ASSERT_EQ(kind, 1);
    box().MouseUp(MouseButton::Right, ShiftState(), 100, 50);
    canvas.bus->flush();
    p->AfterCanvasClick(kind);
    EXPECT_EQ(picker.basePointCalls, 1);
    EXPECT_EQ(picker.kitenSeen, 4) << "the centre opens on the picker's centre";
    EXPECT_TRUE(picker.withAngleSeen);
    EXPECT_EQ(p->ComboEnBox1->currentIndex(), 2);
    EXPECT_EQ(box().SunPo.E_kiten, 2);
    EXPECT_EQ(box().SunPo.En_katamuki, 90);
    EXPECT_EQ(p->ComboBox3->currentText(), QStringLiteral("90"));
    EXPECT_EQ(figures(), 0);

    // Item 5 opens on its own position; no angle keeps the tilt.
    p->ComboEnBox1->setCurrentIndex(5);
    picker.kitenAnswer = 6;
    // With NoAngleChosen the new point is taken over, while the tilt stays at the 90 of the first
    // pick.
    picker.angleAnswer = ui::NoAngleChosen;
    p->kiten_r_hen();
    EXPECT_EQ(picker.kitenSeen, 5);
    EXPECT_EQ(box().SunPo.E_kiten, 8);
    EXPECT_EQ(box().SunPo.En_katamuki, 90);

    // The arcs take no reference point.
    p->RadioButton2->click();
    p->AfterCanvasClick(1);
    EXPECT_EQ(picker.basePointCalls, 2);
}

TEST_F(CirclePanel, AFixedCircleClickHandsTheKeyboardBackToTheRadiusBox)
{
    kioku[2] = TFrame12::FixedCircle;
    auto p = open();
    activate(*p);
    typeAndEnter(p->ComboBox1, QStringLiteral("20"));
    // The keyboard is moved away from the radius box first; otherwise the focus check after the
    // click would pass without any hand-over.
    p->ComboBox3->setFocus();
    moveTo(100, 50);
    click(100, 50);
    ASSERT_EQ(figures(), 1);
    EXPECT_EQ(lastFigure().ztyp, Dren);
    EXPECT_NEAR(lastFigure().r, 20, 1e-9);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(p->ComboBox1));
    EXPECT_EQ(p->ComboBox1->lineEdit()->selectedText(), QStringLiteral("20"));

    // The lists of flattening, tilt and reference point hand the keyboard
    // back to the radius box when they close.
    auto focusedAfter = [&](QWidget* from, auto close) {
        from->setFocus();
        close();
        // The hand-over may come through the event loop after the list has closed, so the loop
        // gets a moment to run before the focus is read.
        QTest::qWait(20);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(focusedAfter(p->ComboBox2, [&] { p->ComboBox2->CloseUp(); }), static_cast<QWidget*>(p->ComboBox1));
    EXPECT_EQ(focusedAfter(p->ComboBox3, [&] { p->ComboBox3->CloseUp(); }), static_cast<QWidget*>(p->ComboBox1));
    EXPECT_EQ(focusedAfter(p->ComboEnBox1,
                           [&] {
                               p->ComboEnBox1->showPopup();
                               QTest::qWait(20);
                               p->ComboEnBox1->hidePopup();
                           }),
              static_cast<QWidget*>(p->ComboBox1));
}

// The clicks lie 60 pixels apart and the box shows 600 at group scale 10. With the toggle on
// diameter that number is halved, like a typed one, so both the canvas and the last radius get
// 300. Afterwards DrafRenTyp is 0 again and the canvas is back in the fixed circle's mode.
TEST_F(CirclePanel, MeasuredRadiusWithTheDiameterToggle)
{
    box().FGrupe_Scale[0] = 10;
    kioku[2] = TFrame12::FixedCircle;
    auto p = open();
    p->SpeedButton5->click(); // "直径"
    p->SpeedButton2->click(); // "測定"
    EXPECT_TRUE(p->sokuteiHan());
    EXPECT_EQ(box().FButonType, dtDrafRen);
    EXPECT_EQ(KomandSet1.DrafRenTyp, 18);
    click(20, 20);
    moveTo(80, 20);
    click(80, 20);
    EXPECT_EQ(p->ComboBox1->currentText(), QStringLiteral("600"));
    EXPECT_EQ(box().SunPo.En_r, 300);
    EXPECT_EQ(KomandSet1.En_hankei, 300);
    EXPECT_FALSE(p->sokuteiHan());
    EXPECT_EQ(KomandSet1.DrafRenTyp, 0);
    EXPECT_EQ(box().FButonType, dtEnKotei) << "the fixed circle goes on";
    EXPECT_EQ(figures(), 0) << "the measuring band is no figure";

    // Any other tool ends a measurement that has not come back.
    p->SpeedButton2->click();
    p->RadioButton4->click();
    EXPECT_FALSE(p->sokuteiHan());
}

// A turn of -120 steps from the free arc on to the fixed arc, and two turns of +120 step back over
// the free arc to the three-point arc. Wheel() returns false for a turn too small to count, and
// the tool then stays.
TEST_F(CirclePanel, TheWheelOverTheBarStepsTheToolsAndTheSymbolButtonMovesOn)
{
    kioku[2] = TFrame12::FreeArc;
    auto p = open();
    EXPECT_TRUE(p->Tools().Wheel(-120));
    EXPECT_EQ(p->Tools().Current(), TFrame12::FixedArc);
    EXPECT_TRUE(p->Tools().Wheel(120));
    EXPECT_TRUE(p->Tools().Wheel(120));
    EXPECT_EQ(p->Tools().Current(), TFrame12::ThreePointArc);
    EXPECT_FALSE(p->Tools().Wheel(2)) << "a touch of the wheel";
    EXPECT_EQ(p->Tools().Current(), TFrame12::ThreePointArc);

    p->SpeedButton6->click();
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0], 94);
    // The panel is opened anew because the button's state is checked on a fresh panel, laid out
    // after enabledAction has changed.
    p.reset();
    enabledAction = 0;
    p = open();
    EXPECT_FALSE(p->SpeedButton6->isEnabled()) << "greyed while its command is";
}

// ---- Through the main window ----

struct CircleEndToEnd : filetest::FileWindowTest {};

TEST_F(CircleEndToEnd, ACircleDrawnFromThePanelGoesWithOneUndoAndEscDropsAPendingCentre)
{
    w->resize(1000, 700);
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QAction* circle = w->Action[13];
    ASSERT_TRUE(circle->isEnabled());
    circle->trigger();
    auto* panel = dynamic_cast<TFrame12*>(w->MyFrame[11]);
    ASSERT_NE(panel, nullptr);
    panel->RadioButton1->click();
    ASSERT_EQ(w->cadBox1->FButonType, dtEnFree);

    QWidget* canvas = w->canvasWidget;
    filetest::LeftClickAt(canvas, QPoint(300, 300));
    filetest::LeftClickAt(canvas, QPoint(400, 300));
    ASSERT_EQ(figures(), 1);
    // Taken as a copy, since the undo below removes the figure from the list while its values are
    // still needed for the comparison at the end.
    const Rdata first = w->cadBox1->MyDraw1->Fdata[0];
    EXPECT_EQ(first.ztyp, Dren);
    EXPECT_GT(first.r, 0);

    w->Action[1]->trigger();
    EXPECT_EQ(figures(), 0) << "one undo step";

    // A centre, then Esc: the command starts again in the remembered tool,
    // and the next two clicks make a circle of their own.
    filetest::LeftClickAt(canvas, QPoint(200, 200));
    QTest::keyClick(canvas, Qt::Key_Escape);
    // Lets the events posted by Esc run, so that the command has started again before the panel is
    // looked up. The lookup is repeated because the restart may have put another panel object into
    // the slot.
    QCoreApplication::sendPostedEvents();
    panel = dynamic_cast<TFrame12*>(w->MyFrame[11]);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(w->cadBox1->FButonType, dtEnFree);
    filetest::LeftClickAt(canvas, QPoint(300, 300));
    filetest::LeftClickAt(canvas, QPoint(400, 300));
    ASSERT_EQ(figures(), 1);
    const Rdata again = w->cadBox1->MyDraw1->Fdata[0];
    // The same two clicks must give the same circle as before. Had the centre at 200,200 survived
    // Esc, the click at 300,300 would have closed a circle round it.
    EXPECT_NEAR(again.ex1, first.ex1, 1e-9);
    EXPECT_NEAR(again.ey1, first.ey1, 1e-9);
    EXPECT_NEAR(again.r, first.r, 1e-9);

    // A circle of the panel's size with one click stays when another tool
    // is chosen.
    panel->RadioButton5->click();
    filetest::LeftClickAt(canvas, QPoint(600, 400));
    ASSERT_EQ(figures(), 2);
    // A deep copy, so later painting cannot reach it. Comparing the pixels shows that the circle
    // also stays on the screen when the tool changes, which the figure count alone would not tell.
    const QImage placed = w->cadBox1->backBuffer.copy();
    panel->RadioButton2->click();
    EXPECT_EQ(figures(), 2);
    EXPECT_EQ(w->cadBox1->backBuffer, placed);
}

} // namespace

} // namespace panels_circle_test

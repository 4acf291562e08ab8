// The rectangle panel on a canvas: the free tool (rectangles between two
// points, committed at once, with shifts of their points), the fixed tool
// (size box, base points, the picker after a right click that read
// nothing), measuring a size from the drawing, the angle tools and the
// buttons that move on to other commands; and from the user's side through
// the main window, saved and opened again.

#include "ui/mainwindow_file_fixture.h"
#include "ui/panel_canvas_fixture.h"
#include "support/drawing_capture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/layer_bar.h"
#include "ui/controls/pair_value_box.h"
#include "ui/dialogs/base_point_picker.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/rectangle_panel.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace panels_rectangle_test {

namespace {

using ui::TFrame2;

using ScriptedPopups = uitest::ScriptedBasePointPopups;

// Each test puts a TFrame2 on the fixture's canvas, drives it with pixel clicks and typed text,
// then reads the canvas, the command settings and the drawn figures. The host the panel talks to
// is made of small recorders: layerRefreshes counts calls, ran keeps the action numbers asked for,
// and enabled says which actions exist. State a panel should find on opening, such as kioku[1] or
// the box sizes, has to be set before open(). The tests at the end go through a real main window
// instead.
class RectanglePanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        // The base goes first: store and box(), used below, belong to it.
        PanelCanvasTest::SetUp();
        model::ResetCommandSettings();
        RFirstData3 = {};
        bar = std::make_unique<TLeiya>(nullptr);
        store.combo_data_default();
        // At scale 1 a pixel counts as one unit, so clicks 100 pixels apart give a side of 100.
        // The measuring test sets 50 instead.
        box().FGrupe_Scale[0] = 1;
        box().FPencol = box().FPentyp = 1;
    }
    void TearDown() override
    {
        // Settings and RFirstData3 are not members of the fixture, so what a test leaves in them
        // would reach the next one in the same process.
        model::ResetCommandSettings();
        RFirstData3 = {};
    }

    // Builds a panel on the fixture's own box, kioku and store, so a second call finds what an
    // earlier panel left there. The caller owns the panel and must let it go before the fixture
    // ends, since the context holds raw pointers and lambdas that refer to the fixture.
    std::unique_ptr<TFrame2> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        c.host.layerBar = bar.get();
        c.host.refreshLayerBar = [this] { ++layerRefreshes; };
        // The list is empty unless a test fills it, so by default no action is enabled.
        c.host.actionEnabled = [this](int n) { return std::find(enabled.begin(), enabled.end(), n) != enabled.end(); };
        // Only notes the number; no other command starts, and the panel under test stays in place.
        c.host.runAction = [this](int n) { ran.push_back(n); };
        auto p = std::make_unique<TFrame2>(c);
        p->FirstLayout(store);
        return p;
    }

    // The flush lets the bus hand out what the move queued before the test takes its next step.
    void moveTo(int x, int y)
    {
        box().MouseMove(ShiftState(), x, y);
        canvas.bus->flush();
    }
    // The bounds of the figures from `from` on.
    QRectF bounds(int from = 0) { return test_support::FiguresBounds(*box().MyDraw1, from); }

    ScriptedPopups popups;
    std::unique_ptr<TLeiya> bar;
    int layerRefreshes = 0;
    std::vector<int> enabled;
    std::vector<int> ran;
};

TEST_F(RectanglePanel, FreeToolDrawsARectangleWithTwoClicksCommittedAtOnce)
{
    // kioku[1] is left alone here; tests that want the fixed tool set it to 1 before opening.
    auto p = open();
    ASSERT_TRUE(p->ToolButton1->isChecked()) << "the free tool is remembered at first";
    EXPECT_EQ(box().FButonType, dtDrafRen);
    EXPECT_EQ(KomandSet1.DrafRenTyp, 8);
    EXPECT_EQ(box().SunPo.renbox, 8);
    EXPECT_TRUE(p->ComboBCalc2->isVisibleTo(p.get()));
    EXPECT_FALSE(p->ComboBox1->isVisibleTo(p.get()));
    EXPECT_EQ(p->Label3->text(), QStringLiteral("多重"));

    click(20, 20);
    moveTo(120, 70);
    click(120, 70);
    // One figure for each side of the rectangle, so every rectangle in these tests adds 4 to the
    // count.
    ASSERT_EQ(figures(), 4) << "committed on the notice of the second click";
    EXPECT_EQ(bounds().width(), 100);
    EXPECT_EQ(bounds().height(), 50);
    EXPECT_GT(layerRefreshes, 0);

    // Shifts typed in the offsets box move both points towards each other
    // (diagonally: the direction lies in a diagonal sector).
    type(p->ComboBCalc2, QStringLiteral("10,10"));
    enter(p->ComboBCalc2);
    EXPECT_EQ(KomandSet2.Sikaku_zure_x, 10);
    EXPECT_EQ(KomandSet2.Sikaku_zure_y, 10);
    // The same two points as before, each now shifted inwards by 10: 100 - 2 * 10 = 80 wide and 50
    // - 2 * 10 = 30 high.
    click(20, 20);
    moveTo(120, 70);
    click(120, 70);
    ASSERT_EQ(figures(), 8);
    // Starting at figure 4 skips the sides of the first rectangle, which would otherwise widen the
    // bounds to 100 by 50.
    EXPECT_EQ(bounds(4).width(), 80);
    EXPECT_EQ(bounds(4).height(), 30);

    p->SpeedButton6->click(); // "距離"
    EXPECT_EQ(KomandSet2.Sikaku_zure_x, 0);
    EXPECT_EQ(p->ComboBCalc2->currentText(), QStringLiteral("0,0"));
}

TEST_F(RectanglePanel, FreeToolTwiceRemembersTheRectangleAsThePreviousType)
{
    // Must stand before open(): opening moves the 3 into DrafRenTypMae as it sets the free tool's
    // own type 8.
    KomandSet1.DrafRenTyp = 3;
    auto p = open();
    EXPECT_EQ(KomandSet1.DrafRenTypMae, 3);
    // The tool is already down, yet the press runs the whole switch again: the current 8 becomes
    // the previous type and the 3 is lost.
    p->ToolButton1->click();
    EXPECT_EQ(KomandSet1.DrafRenTypMae, 8);
    EXPECT_EQ(KomandSet1.DrafRenTyp, 8);
}

TEST_F(RectanglePanel, FixedToolPlacesWithOneClickAndComesBackOnReopening)
{
    {
        // The block ends the first panel before the second one opens, so the second can only learn
        // the tool and the size from kioku, the store and the box.
        auto p = open();
        p->ToolButton2->click();
        EXPECT_EQ(kioku[1], 1);
        EXPECT_EQ(box().FButonType, dtBoxsunpo);
        EXPECT_EQ(p->Label3->text(), QStringLiteral("基点"));
        EXPECT_TRUE(p->ComboBox3->isVisibleTo(p.get()));
        EXPECT_FALSE(p->ComboBCalc1->isVisibleTo(p.get()));
        type(p->ComboBox1, QStringLiteral("40,20"));
        enter(p->ComboBox1);
        EXPECT_EQ(box().SunPo.Box_bd.x, 40);
        EXPECT_EQ(box().SunPo.Box_bd.y, 20);
        // One click is enough because the size is already known: 40 by 20 units come out as 40 by
        // 20 at scale 1.
        moveTo(100, 50);
        click(100, 50);
        ASSERT_EQ(figures(), 4);
        EXPECT_EQ(bounds().width(), 40);
        EXPECT_EQ(bounds().height(), 20);
        // Hands the typed sizes to the store, from which the second panel's FirstLayout fills its
        // list. The tool itself travels in kioku[1].
        p->StoreHistories(store);
    }
    auto p = open();
    EXPECT_TRUE(p->ToolButton2->isChecked());
    EXPECT_EQ(box().FButonType, dtBoxsunpo);
    EXPECT_EQ(p->ComboBox1->currentText(), QStringLiteral("40,20")) << "the last size, first in its list";
    EXPECT_EQ(box().SunPo.Box_bd.x, 40);
}

TEST_F(RectanglePanel, MeasuredSizeFillsTheFixedSizeBoxAtTheGroupScale)
{
    // Makes measured and drawn sizes differ by a factor of 50, so a missing conversion in either
    // direction would show.
    box().FGrupe_Scale[0] = 50;
    kioku[1] = 1;
    auto p = open();
    // Measuring borrows the free tool's rubber rectangle: the mode becomes dtDrafRen with type 16
    // in place of 8, and sokuteiHan() tells that the next rectangle is to be read and not drawn.
    p->SpeedButton8->click(); // "測定"
    EXPECT_EQ(box().FButonType, dtDrafRen);
    EXPECT_EQ(KomandSet1.DrafRenTyp, 16);
    EXPECT_TRUE(p->sokuteiHan());
    click(20, 20);
    moveTo(50, 40);
    click(50, 40);
    // 30 by 20 pixels between the clicks, times the scale of 50, gives 1500 by 1000.
    EXPECT_EQ(p->ComboBox1->currentText(), QStringLiteral("1500,1000"));
    EXPECT_EQ(box().SunPo.Box_bd.x, 1500);
    EXPECT_EQ(box().SunPo.Box_bd.y, 1000);
    EXPECT_EQ(box().FButonType, dtBoxsunpo) << "the fixed tool goes on";
    // The measuring type has to be gone by now, or the next click would still be taken as part of
    // a measurement.
    EXPECT_EQ(KomandSet1.DrafRenTyp, 0);
    EXPECT_FALSE(p->sokuteiHan());
    EXPECT_EQ(figures(), 0) << "the measuring band is no figure";
    // Places a rectangle of the size just measured, with nothing typed in between.
    click(100, 50);
    EXPECT_EQ(figures(), 4);
    // The way back through the scale: 1500 / 50 = 30, the width first spanned on the canvas.
    EXPECT_EQ(bounds().width(), 30);
}

TEST_F(RectanglePanel, RightClickOnTheSizeBoxSwapsWithoutAMenu)
{
    kioku[1] = 1;
    auto p = open();
    p->show();
    // Set without Enter, so the canvas has not been told of 900,600 by a key. The checks on Box_bd
    // below show that the swap itself passes the new size on.
    p->ComboBox1->setEditText(QStringLiteral("900,600"));
    // Sent straight to the inner line edit, which is the widget that would receive a real right
    // click on the text and open its standard menu.
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), p->ComboBox1->lineEdit()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(p->ComboBox1->lineEdit(), &e);
    EXPECT_EQ(p->ComboBox1->currentText(), QStringLiteral("600,900"));
    EXPECT_EQ(box().SunPo.Box_bd.x, 600);
    EXPECT_EQ(box().SunPo.Box_bd.y, 900);
    // A line edit's own context menu would be the active popup at this point.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(RectanglePanel, ClosedListsAndTheBackgroundHandTheKeyboardToTheSizeBox)
{
    kioku[1] = 1; // the fixed tool
    auto p = open();
    p->show();
    p->activateWindow();
    QApplication::setActiveWindow(p.get());
    // Without an active window focusWidget() tells nothing useful, so the test stops here if
    // activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.get()));

    // Focus is first put on the angle list, so a pass needs a real move to another box. The short
    // wait runs the event loop, for a focus change that is made only after the list has closed.
    auto focusedAfter = [&](auto close) {
        p->ComboBox2->setFocus();
        close();
        QTest::qWait(20);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(focusedAfter([&] { p->ComboBox2->CloseUp(); }), static_cast<QWidget*>(p->ComboBox1))
        << "the angle list, fixed tool";
    EXPECT_EQ(focusedAfter([&] { p->ComboBCalc3->CloseUp(); }), static_cast<QWidget*>(p->ComboBox1))
        << "the base-point offsets list";
    // This list is opened and closed as a popup, with a wait in between so that it is really up
    // before it is hidden.
    EXPECT_EQ(focusedAfter([&] {
                  p->ComboBox3->showPopup();
                  QTest::qWait(20);
                  p->ComboBox3->hidePopup();
              }),
              static_cast<QWidget*>(p->ComboBox1))
        << "the base-point list closed without a choice";

    // A click on the panel's background selects the size to type it anew.
    p->ComboBox1->setEditText(QStringLiteral("900,600"));
    // Takes the focus off the size box again, so that the click below has to bring it back.
    p->ComboBox2->setFocus();
    // Two pixels in from the bottom right corner; the event goes directly to the panel, as a click
    // on its bare background would.
    QTest::mouseClick(p.get(), Qt::LeftButton, {}, QPoint(p->width() - 2, p->height() - 2));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(p->ComboBox1));
    EXPECT_EQ(p->ComboBox1->lineEdit()->selectedText(), QStringLiteral("900,600"));

    // The target depends on the tool: from here the same kind of closing leads to ComboBCalc1 and
    // no longer to ComboBox1.
    p->ToolButton1->click(); // the free tool
    EXPECT_EQ(focusedAfter([&] { p->ComboBox2->CloseUp(); }), static_cast<QWidget*>(p->ComboBCalc1))
        << "the angle list, free tool";
    EXPECT_EQ(focusedAfter([&] { p->ComboBCalc2->CloseUp(); }), static_cast<QWidget*>(p->ComboBCalc1))
        << "the shifts list";
    EXPECT_EQ(focusedAfter([&] {
                  p->ComboBox4->showPopup();
                  QTest::qWait(20);
                  p->ComboBox4->hidePopup();
              }),
              static_cast<QWidget*>(p->ComboBCalc1))
        << "the nesting list closed without a choice";
}

TEST_F(RectanglePanel, AngleButtons)
{
    auto p = open();
    // The first row shows the fold: 300 + 90 = 390, less 360 gives 30. The three other buttons set
    // a fixed angle whatever stood there before.
    struct Case {
        QToolButton* button;
        double before, after;
    } const cases[] = {
        {p->SpeedButton9, 300, 30},  // "度": 90 more, folded once
        {p->SpeedButton9, 45, 135},
        {p->SpeedButton2, 12, 90},   // "鉛直"
        {p->SpeedButton1, 12, 0},    // "平行"
        {p->SpeedButton5, 12, 0},    // "傾き"
    };
    for (const Case& c : cases) {
        // Written to the canvas behind the panel's back. In the second row the angle list still
        // shows 30 while the canvas holds 45; the result 135, not 120, shows that the button
        // counts from the canvas.
        box().SunPo.H_kakudo = c.before;
        c.button->click();
        EXPECT_EQ(box().SunPo.H_kakudo, c.after) << c.button->text().toStdString();
        EXPECT_EQ(p->ComboBox2->currentText(), QString::number(c.after));
    }
    // An angle taken from the drawing is shown folded once.
    box().SunPo.H_kakudo = -30;
    // The panel learns of a new canvas angle through this notice; -30 + 360 is shown as 330.
    notice(canvas_notice::ValueTaken);
    EXPECT_EQ(p->ComboBox2->currentText(), QStringLiteral("330"));
}

TEST_F(RectanglePanel, ARightClickThatReadsNothingOpensTheBasePointPicker)
{
    kioku[1] = 1;
    // Set before opening, so the base point list has to start at entry 2 and the picker later has
    // to be offered the same 2.
    box().SunPo.BoxKiten_ichi = 2;
    auto p = open();
    EXPECT_EQ(p->ComboBox3->currentIndex(), 2);
    popups.kitenAnswer = 8;
    popups.angleAnswer = 90;
    // Nothing to read on an empty drawing: the click kind 1 that the main
    // window hands to the panel on the release.
    box().MouseDown(MouseButton::Right, ShiftState(ssRight), 100, 50);
    // Read between press and release, while it still describes this click.
    const int kind = box().FMhan1;
    ASSERT_EQ(kind, 1);
    box().MouseUp(MouseButton::Right, ShiftState(), 100, 50);
    canvas.bus->flush();
    // There is no main window in this fixture, so the test makes the call itself, with the kind
    // saved above.
    p->AfterCanvasClick(kind);
    EXPECT_EQ(popups.basePointCalls, 1);
    EXPECT_EQ(popups.kitenSeen, 2);
    EXPECT_TRUE(popups.withAngleSeen);
    EXPECT_EQ(box().SunPo.BoxKiten_ichi, 8);
    EXPECT_EQ(p->ComboBox3->currentIndex(), 8);
    EXPECT_EQ(box().SunPo.H_kakudo, 90);
    EXPECT_EQ(p->ComboBox2->currentText(), QStringLiteral("90"));
    EXPECT_EQ(figures(), 0);

    // No angle chosen keeps the angle; the free tool opens no picker.
    popups.angleAnswer = ui::NoAngleChosen;
    popups.kitenAnswer = 4;
    p->AfterCanvasClick(1);
    EXPECT_EQ(box().SunPo.H_kakudo, 90);
    EXPECT_EQ(box().SunPo.BoxKiten_ichi, 4);
    p->ToolButton1->click();
    p->AfterCanvasClick(1);
    // Three calls in all but only two pickers: the last call came with the free tool down.
    EXPECT_EQ(popups.basePointCalls, 2);
}

TEST_F(RectanglePanel, EnvelopeToggleAndLabelAndMoveOnButtons)
{
    // Only these two actions are open to the panel; they belong to SpeedButton12 and
    // SpeedButton14, entries 2 and 4 of the list below.
    enabled = {91, 93};
    kioku[1] = 1;
    auto p = open();
    p->SpeedButton4->click();
    EXPECT_EQ(box().FBoxHouraku, 1);
    p->SpeedButton4->click();
    EXPECT_EQ(box().FBoxHouraku, 0);

    box().SunPo.BoxKiten_ichi = 0;
    // With the fixed tool the label reads 基点, and a click on it brings the base point from 0 to 4.
    QTest::mouseClick(p->Label3, Qt::LeftButton);
    EXPECT_EQ(box().SunPo.BoxKiten_ichi, 4) << "基点: the centre";

    const std::vector<QToolButton*> moveOn = {p->SpeedButton10, p->SpeedButton11, p->SpeedButton12,
                                              p->SpeedButton13, p->SpeedButton14};
    for (size_t i = 0; i < moveOn.size(); ++i)
        EXPECT_EQ(moveOn[i]->isEnabled(), i == 2 || i == 4) << i;
    p->SpeedButton12->click();
    p->SpeedButton14->click();
    // The numbers come in the order of the clicks, and the earlier steps of the test have run no
    // action.
    EXPECT_EQ(ran, (std::vector<int>{91, 93}));
}

// ---- Through the main window ----

void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    // Qt leaves the button just released out of the held ones, so callers pass NoButton as held
    // for a release and the button itself for a press.
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

struct RectangleEndToEnd : filetest::FileWindowTest {};

TEST_F(RectangleEndToEnd, AFixedRectanglePlacedWithOneClickIsSavedAndOpenedAgain)
{
    w->resize(1000, 700);
    w->show();
    QAction* rect = w->Action[9];
    ASSERT_TRUE(rect->isEnabled());
    rect->trigger();
    // Gives null when the slot is empty or holds another kind of panel, so the next line covers
    // both.
    auto* panel = dynamic_cast<TFrame2*>(w->MyFrame[1]);
    ASSERT_NE(panel, nullptr);
    panel->ToolButton2->click();
    ASSERT_EQ(w->cadBox1->FButonType, dtBoxsunpo);

    QWidget* canvas = w->canvasWidget;
    const QPoint spot(200, 150);
    Send(canvas, QEvent::MouseMove, spot, Qt::NoButton, Qt::NoButton);
    Send(canvas, QEvent::MouseButtonPress, spot, Qt::LeftButton, Qt::LeftButton);
    Send(canvas, QEvent::MouseButtonRelease, spot, Qt::LeftButton, Qt::NoButton);
    // The figures are committed on a notice, not inside the release; without this the count could
    // be taken too early.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(figures(), 4);
    // Copied by value: the window and its drawing are replaced below, and the comparison needs the
    // records after that.
    std::vector<Rdata> drawn(w->cadBox1->MyDraw1->Fdata.begin(), w->cadBox1->MyDraw1->Fdata.end());

    const QString path = at("box.ryj");
    choose(path);
    ASSERT_TRUE(w->N15Click());
    // A fresh window starts without the drawing, so the four figures counted later can come only
    // from the file. The panel and canvas pointers taken above belong to the former window and
    // must not be used from here on.
    makeWindow();
    choose(path);
    w->Open1Click();
    ASSERT_EQ(figures(), 4);
    for (int i = 0; i < 4; ++i) {
        const Rdata r = w->cadBox1->MyDraw1->Fdata[size_t(i)];
        EXPECT_EQ(r.ztyp, DrSen);
        // Compared exactly and in order: the file has to give back the very same coordinates, not
        // rounded ones.
        EXPECT_EQ(r.x1, drawn[size_t(i)].x1);
        EXPECT_EQ(r.y1, drawn[size_t(i)].y1);
        EXPECT_EQ(r.x2, drawn[size_t(i)].x2);
        EXPECT_EQ(r.y2, drawn[size_t(i)].y2);
    }
}

} // namespace

} // namespace panels_rectangle_test

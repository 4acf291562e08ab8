// The pop-ups that hand values to the panels: the offset value dialog and
// the offset tool window, the base-point picker, the direct text input and
// the fitting dialog, each with what it shows, what it hands back and when
// the mouse leaving closes it; and the openers of the panel pop-up factory.

#include "ui/dialogs/base_point_picker.h"
#include "ui/dialogs/direct_input_dialog.h"
#include "ui/dialogs/fitting_dialog.h"
#include "ui/dialogs/offset_popups.h"

#include "ui/user_script.h"
#include "ui/widget_app.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/panel_popups.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <memory>

namespace popups_offsets_and_points_test {

namespace {

using ui::OffsetDirection;

// Gives each test a canvas without a main window. The registry and the services are declared
// before the canvas because it is built on them; fields are destroyed in reverse order, so they
// outlast it.
class ValuePopups : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        model::ResetMainSettingsRecords();
        box = std::make_unique<TcadBox>(registry, services);
    }

    // Setting the text alone does not work the expression out. The Return key does, and only then
    // do the box's two values follow what it shows.
    static void Enter(TComboBCalc& b, const QString& text)
    {
        b.setEditText(text);
        QTest::keyClick(b.lineEdit(), Qt::Key_Return);
    }

    // Sends the context menu event straight to the line edit inside the box, where a real right
    // click would arrive, and returns once it has been handled.
    static void RightClick(TComboBCalc& b)
    {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), b.mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(b.lineEdit(), &e);
    }

    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
};

// ---- The offset value dialog ----

TEST_F(ValuePopups, OffsetValueShowsThePairAndItsButtonsMakeNewPairs)
{
    // The buttons' distance is this setting times the scale of the write group: 1.5 * 100 = 150.
    // With group 0's scale of 7 it would be 10.5, so a wrong group shows at once.
    model::SetSunpoSingle(model::sunpo_offset::Ataiaki, 1.5f);
    box->FWriteGrupe_No = 2;
    box->FGrupe_Scale[2] = 100;
    box->FGrupe_Scale[0] = 7; // not the write group: not used

    ui::TFofset2 d(nullptr, *box);
    EXPECT_EQ(d.windowTitle(), "オフセット値入力");
    // The pair has to be set before show(), which puts it into the box as "12.5,-3" and into the
    // box's two values.
    d.keka_x = 12.5;
    d.keka_y = -3;
    d.show();
    EXPECT_EQ(d.ComboBCalc1->currentText(), "12.5,-3");
    EXPECT_DOUBLE_EQ(d.ComboBCalc1->Anser_B, 12.5);
    EXPECT_DOUBLE_EQ(d.ComboBCalc1->Anser_H, -3);

    struct Case {
        QPushButton* button;
        QString text;
        double b, h;
    };
    const Case cases[] = {
        {d.LeftButton, "-150,0", -150, 0},
        {d.UpButton, "0,150", 0, 150},
        {d.ClearButton, "0,0", 0, 0},
    };
    for (const Case& c : cases) {
        // Puts a foreign pair into the box before each click, so that a button that does nothing
        // cannot pass on the previous text.
        d.ComboBCalc1->setEditText("9,9");
        c.button->click();
        EXPECT_EQ(d.ComboBCalc1->currentText(), c.text);
        EXPECT_DOUBLE_EQ(d.ComboBCalc1->Anser_B, c.b) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(d.ComboBCalc1->Anser_H, c.h) << c.text.toStdString();
    }

    // A right click on the box exchanges the two values.
    d.LeftButton->click();
    // The exchange works on the pair the left button made: -150,0 becomes 0,-150. The evaluated
    // values change with the text, and OK then hands over the exchanged pair.
    RightClick(*d.ComboBCalc1);
    EXPECT_EQ(d.ComboBCalc1->currentText(), "0,-150");
    EXPECT_DOUBLE_EQ(d.ComboBCalc1->Anser_B, 0);
    EXPECT_DOUBLE_EQ(d.ComboBCalc1->Anser_H, -150);
    EXPECT_TRUE(d.isVisible());

    d.Button1->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(d.keka_x, 0);
    EXPECT_DOUBLE_EQ(d.keka_y, -150);
}

TEST_F(ValuePopups, OffsetValueOkTakesThePairLastEvaluatedNotTheTextTyped)
{
    ui::TFofset2 d(nullptr, *box);
    d.keka_x = 10;
    d.keka_y = 20;
    d.show();
    // The text changes but is never evaluated, so OK still returns the pair 10,20 that was loaded
    // at show().
    d.ComboBCalc1->setEditText("5,6"); // typed, not entered
    d.Button1->click();
    EXPECT_DOUBLE_EQ(d.keka_x, 10);
    EXPECT_DOUBLE_EQ(d.keka_y, 20);

    d.show();
    // Both halves are worked out separately, 5*2 = 10 and 6+1 = 7. The first equals the old value,
    // so the second is what proves the change.
    Enter(*d.ComboBCalc1, "5*2,6+1");
    d.Button1->click();
    EXPECT_DOUBLE_EQ(d.keka_x, 10);
    EXPECT_DOUBLE_EQ(d.keka_y, 7);
}

TEST_F(ValuePopups, OffsetValueOpenerWritesTheCanvasPairOnlyWhenConfirmed)
{
    model::SetSunpoSingle(model::sunpo_offset::Ataiaki, 2.0f);
    box->FWriteGrupe_No = 0;
    box->FGrupe_Scale[0] = 50;
    box->SunPo.zuzure_x = 4;
    box->SunPo.zuzure_y = 8;

    // Has to be arranged before the opener is called, since the opener returns only after the
    // dialog has closed and nothing else would press its buttons.
    uitest::WhenShown<ui::TFofset2>([](ui::TFofset2& d) {
        EXPECT_EQ(d.frameGeometry().topLeft(), QPoint(700 - 170, 400 - 20));
        d.LeftButton->click();
        d.Button2->click();
    });
    EXPECT_FALSE(ui::DefaultPanelPopups().OffsetValue(nullptr, *box, QPoint(700, 400), nullptr));
    // The left button had already made a new pair inside the dialog. Cancelling must drop it and
    // leave the canvas with 4 and 8.
    EXPECT_DOUBLE_EQ(box->SunPo.zuzure_x, 4);
    EXPECT_DOUBLE_EQ(box->SunPo.zuzure_y, 8);

    QWidget panel;
    panel.setGeometry(300, 200, 180, 60);
    panel.show();
    uitest::WhenShown<ui::TFofset2>([&](ui::TFofset2& d) {
        const QPoint p = panel.mapToGlobal(QPoint(0, 0));
        // With a panel given, the place depends on the panel and not on the cursor: half its width
        // of 180 less 20, so 70 to the right of its left edge, and 74 below its top.
        EXPECT_EQ(d.frameGeometry().topLeft(), QPoint(p.x() + 90 - 20, p.y() + 74));
        d.LeftButton->click();
        // Negative distances count from the right or bottom edge. Three pixels inside the right
        // edge is still within the margin, so the dialog closes and its pair is taken: 2.0 * 50 =
        // 100, to the left.
        d.MouseLeft(uitest::FramePoint(d, -3, 20)); // within 5 pixels of the right edge: as OK
    });
    EXPECT_TRUE(ui::DefaultPanelPopups().OffsetValue(nullptr, *box, QPoint(700, 400), &panel));
    EXPECT_DOUBLE_EQ(box->SunPo.zuzure_x, -100);
    EXPECT_DOUBLE_EQ(box->SunPo.zuzure_y, 0);
}

TEST_F(ValuePopups, OffsetValueClosesWhenLeftOnlyOutsideItsMargins)
{
    // `dx` and `dy` are measured from the left and top edge, or from the right and bottom edge
    // when negative. The limits belong to the inside: 0,0 and -5,-5 stay open, while -4 and -1
    // close.
    struct Case {
        int dx, dy;
        bool closes;
    };
    // Left and top edges are not pulled in; right and bottom by 5 pixels.
    const Case cases[] = {
        {0, 0, false},    {-5, -5, false}, {-4, 20, true}, {20, -4, true},
        {-1, 20, true},   {20, 20, false},
    };
    // A new dialog for each case, because a case that closes it would leave nothing to test for
    // the next one.
    for (const Case& c : cases) {
        ui::TFofset2 d(nullptr, *box);
        d.move(400, 300);
        d.show();
        d.MouseLeft(uitest::FramePoint(d, c.dx, c.dy));
        EXPECT_EQ(d.isVisible(), !c.closes) << c.dx << "," << c.dy;
        d.hide();
    }
    ui::TFofset2 d(nullptr, *box);
    d.move(400, 300);
    d.show();
    d.MouseLeft(d.frameGeometry().topLeft() - QPoint(1, 0)); // left of it
    EXPECT_FALSE(d.isVisible());
    // Leaving counts as OK, so the caller takes the pair without a button having been pressed.
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// ---- The offset tool window ----

TEST_F(ValuePopups, OffsetDirectionTable)
{
    struct Case {
        OffsetDirection d;
        double x, y;
    };
    // `Value` passes the pair on as it stands, which for 300,200 is the same as `UpRight`. The
    // four straight directions set the other value to 0, and down and left are negative.
    const Case cases[] = {
        {OffsetDirection::Value, 300, 200},    {OffsetDirection::Right, 300, 0},
        {OffsetDirection::Left, -300, 0},      {OffsetDirection::Up, 0, 200},
        {OffsetDirection::Down, 0, -200},      {OffsetDirection::UpLeft, -300, 200},
        {OffsetDirection::DownLeft, -300, -200}, {OffsetDirection::DownRight, 300, -200},
        {OffsetDirection::UpRight, 300, 200},
    };
    for (const Case& c : cases) {
        const QPointF o = ui::OffsetOfDirection(300, 200, c.d);
        EXPECT_DOUBLE_EQ(o.x(), c.x) << int(c.d);
        EXPECT_DOUBLE_EQ(o.y(), c.y) << int(c.d);
    }
}

TEST_F(ValuePopups, OffsetWindowWritesTheCanvasOffsetOnEveryChange)
{
    QWidget main;
    main.setGeometry(100, 100, 800, 600);
    int16_t ofvLeft = 0, ofvTop = 0;
    // Made with new and never deleted here: the window frees itself when it is closed. It takes
    // the two place variables by reference, so they must live until then.
    auto* w = new ui::TFOfset1(&main, *box, ofvLeft, ofvTop);
    EXPECT_EQ(w->windowTitle(), "オフセット入力");
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w->DirectionButtons[0]->isChecked()) << "値 is pressed at first";
    w->show();

    // With the value button down the pair goes to the canvas unchanged. The direction buttons
    // below then work on this same pair.
    Enter(*w->ComboofsetCalc1, "300,200");
    EXPECT_DOUBLE_EQ(box->SunPo.ofs_x, 300);
    EXPECT_DOUBLE_EQ(box->SunPo.ofs_y, 200);

    w->DirectionButtons[size_t(OffsetDirection::DownLeft)]->click();
    EXPECT_DOUBLE_EQ(box->SunPo.ofs_x, -300);
    EXPECT_DOUBLE_EQ(box->SunPo.ofs_y, -200);
    EXPECT_DOUBLE_EQ(w->ofs_x, -300);

    w->DirectionButtons[size_t(OffsetDirection::Up)]->click();
    // The direction is applied to the pair in the box, 300,200, and not to the last result of
    // -300,-200; otherwise going from down-left to up could not give 0,200.
    EXPECT_DOUBLE_EQ(box->SunPo.ofs_x, 0);
    EXPECT_DOUBLE_EQ(box->SunPo.ofs_y, 200);
    EXPECT_FALSE(w->DirectionButtons[size_t(OffsetDirection::DownLeft)]->isChecked());

    // A right click exchanges the pair and the direction is applied again.
    RightClick(*w->ComboofsetCalc1);
    EXPECT_EQ(w->ComboofsetCalc1->currentText(), "200,300");
    // The exchanged pair is 200,300, and up keeps only the second value, so the canvas offset
    // becomes 0,300 without another press on the button.
    EXPECT_DOUBLE_EQ(box->SunPo.ofs_x, 0);
    EXPECT_DOUBLE_EQ(box->SunPo.ofs_y, 300);

    // Wheel turns over the window change nothing.
    const QString shown = w->ComboofsetCalc1->currentText();
    // One notch downwards, sent to the box itself. A combo box would normally step to its next
    // entry, which here would change the offset unnoticed.
    QWheelEvent wheel(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w->ComboofsetCalc1, &wheel);
    EXPECT_EQ(w->ComboofsetCalc1->currentText(), shown);

    // Closing stores its place relative to the main window.
    w->move(main.x() + 250, main.y() + 40);
    w->close(); // frees itself
    // Closing only posts the deletion and no event loop runs here, so the posted event is
    // delivered by hand before the main window goes out of scope.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ofvLeft, 250);
    EXPECT_EQ(ofvTop, 40);
}

TEST_F(ValuePopups, OffsetWindowModeButtonsFollowAndSetTheCanvasMode)
{
    // Started from both modes, so that the buttons are seen to take their first state from the
    // canvas and not from a fixed default.
    for (bool ren : {false, true}) {
        box->FOfsetRen = ren;
        int16_t l = 0, t = 0;
        // On the stack here, so this test must not close the window: closing frees it, and the
        // scope would then destroy it a second time.
        ui::TFOfset1 w(nullptr, *box, l, t);
        EXPECT_EQ(w.RenButton->isChecked(), ren);
        EXPECT_EQ(w.CtrlButton->isChecked(), !ren);
        w.CtrlButton->click();
        EXPECT_FALSE(box->FOfsetRen);
        EXPECT_FALSE(w.RenButton->isChecked());
        w.RenButton->click();
        EXPECT_TRUE(box->FOfsetRen);
        EXPECT_TRUE(w.RenButton->isChecked());
    }
}

// ---- The base-point picker ----

TEST_F(ValuePopups, BasePickerMarksTheBasePointAndShowsAngleButtonsOnlyWhenAsked)
{
    // 0 to 8 are the nine base points; -1 and 9 lie just outside and must leave every button up.
    // The angle buttons are asked for only with 4, so one loop covers both settings.
    for (int kiten : {4, 0, 8, -1, 9}) {
        ui::TFkyubu1 p;
        p.KitenNo = kiten;
        p.kaku_hyouzi = kiten == 4;
        p.show();
        for (int n = 0; n < 9; ++n) {
            SCOPED_TRACE(testing::Message() << kiten << " button " << n);
            EXPECT_EQ(p.PointButtons[size_t(n)]->isChecked(), n == kiten);
            // The marked button loses its text, and the others carry six blanks. The text has to
            // change together with the mark.
            EXPECT_EQ(p.PointButtons[size_t(n)]->text(), n == kiten ? "" : "      ");
        }
        for (QToolButton* a : p.AngleButtons)
            EXPECT_EQ(a->isVisible(), kiten == 4);
        p.hide();
    }
}

TEST_F(ValuePopups, BasePickerChoicesAndLeaving)
{
    ui::TFkyubu1 p;
    p.KitenNo = 4;
    p.kaku_hyouzi = true;
    p.move(300, 300);
    p.show();
    // -100 is the result when no angle was chosen. It must still stand after a base point was
    // picked, as the two choices do not touch each other.
    EXPECT_DOUBLE_EQ(p.keka_kakudo, -100);

    uitest::PressAndRelease(p.PointButtons[6], Qt::LeftButton); // top right
    EXPECT_EQ(p.KitenNo, 6);
    EXPECT_TRUE(p.PointButtons[6]->isChecked());
    EXPECT_FALSE(p.PointButtons[4]->isChecked());
    EXPECT_DOUBLE_EQ(p.keka_kakudo, -100);

    // A right press marks a base point as a click does; an angle button
    // acts as it is pressed, with any button, and stays down.
    uitest::PressAndRelease(p.AngleButtons[1], Qt::RightButton); // "-90"
    EXPECT_DOUBLE_EQ(p.keka_kakudo, -90);
    EXPECT_TRUE(p.AngleButtons[1]->isChecked());
    uitest::PressAndRelease(p.PointButtons[2], Qt::RightButton);
    EXPECT_EQ(p.KitenNo, 2);
    EXPECT_FALSE(p.PointButtons[6]->isChecked());
    EXPECT_TRUE(p.isVisible()) << "choosing does not close it";

    // Leaving: 2 pixels inside every edge keeps it open.
    p.MouseLeft(uitest::FramePoint(p, 2, 2));
    // The limit itself counts as inside: 2 pixels from two edges at once stays open, and 1 pixel
    // from the left edge closes it.
    p.MouseLeft(uitest::FramePoint(p, -2, -2));
    EXPECT_TRUE(p.isVisible());
    p.MouseLeft(uitest::FramePoint(p, 1, 10));
    EXPECT_FALSE(p.isVisible());
    // Closing by leaving keeps both choices, so the opener can read them afterwards.
    EXPECT_EQ(p.KitenNo, 2);
    EXPECT_DOUBLE_EQ(p.keka_kakudo, -90);
}

TEST_F(ValuePopups, BasePickerOpenerPlacesItAndReturnsBothChoices)
{
    struct Case {
        bool withAngle;
        int angleButton; // -1: none pressed
        int point;
        double angle;
    };
    // The second case asks for the angle buttons but presses none, the third does not show them.
    // Both return -100, so a caller cannot tell them apart by the angle.
    const Case cases[] = {{true, 1, 6, -90}, {true, -1, 6, -100}, {false, -1, 0, -100}};
    for (const Case& c : cases) {
        uitest::WhenShown<ui::TFkyubu1>([&](ui::TFkyubu1& p) {
            // The picker is set around the given point: a third of its width to the left, half its
            // height up, then 6 pixels down again.
            EXPECT_EQ(p.pos(), QPoint(600 - p.width() / 3, 500 - p.height() / 2 + 6));
            EXPECT_EQ(p.AngleButtons[0]->isVisible(), c.withAngle);
            if (c.angleButton >= 0)
                uitest::PressAndRelease(p.AngleButtons[size_t(c.angleButton)], Qt::LeftButton);
            p.PointButtons[size_t(c.point)]->click();
            // A point outside the frame closes the picker, and only then can the opener return
            // with the choices.
            p.MouseLeft(p.frameGeometry().topLeft() - QPoint(5, 5));
        });
        int kiten = 4;
        const double angle =
            ui::DefaultPanelPopups().BasePoint(nullptr, QPoint(600, 500), kiten, c.withAngle);
        EXPECT_EQ(kiten, c.point);
        EXPECT_DOUBLE_EQ(angle, c.angle);
    }
}

// ---- Direct input ----

TEST_F(ValuePopups, DirectInputConversions)
{
    // `convert` points to the method to run, so one loop can cover all four buttons and check the
    // same rules for each.
    struct Case {
        QString text;
        void (ui::TFinput1::*convert)();
        QString result;
    };
    // Each conversion leaves alone what it has no rule for: to half width keeps a kana that is
    // already half width, and the case changes pass over full-width letters. The last case checks
    // that 1500 characters come through uncut.
    const Case cases[] = {
        {"A1", &ui::TFinput1::ToFullClick, "Ａ１"},
        {"Ａ１ｶ", &ui::TFinput1::ToHalfClick, "A1ｶ"},
        {"AbＣ1", &ui::TFinput1::ToLowerClick, "abＣ1"}, // ASCII letters only
        {"aBｃ", &ui::TFinput1::ToUpperClick, "ABｃ"},
        {QString(1500, u'x'), &ui::TFinput1::ToFullClick, QString(1500, QChar(0xFF58))},
    };
    for (const Case& c : cases) {
        ui::TFinput1 d;
        d.Finpmozi = c.text;
        d.show();
        EXPECT_EQ(d.ComboBox1->currentText(), c.text);
        (d.*c.convert)();
        EXPECT_EQ(d.ComboBox1->currentText(), c.result) << c.text.left(10).toStdString();
        // The whole converted text is left selected, so the next key typed would replace it.
        EXPECT_EQ(d.ComboBox1->lineEdit()->selectedText(), c.result);
        EXPECT_EQ(d.Finpmozi, c.text) << "only OK hands the text back";
        d.Button1->click();
        EXPECT_EQ(d.Finpmozi, c.result);
    }
}

TEST_F(ValuePopups, DirectInputOpenerKeepsTheLetterOnCancelOrAnEmptyText)
{
    QWidget panel;
    panel.setGeometry(200, 150, 300, 80);
    panel.show();
    enum class Way { Ok, Cancel, Esc, Emptied };
    struct Case {
        Way way;
        bool taken;
        QString letter;
    };
    // "b" is widened and confirmed, so the caller gets "ｂ". An emptied box counts as not taken
    // although OK was pressed; the letter then stays "A", as it does on the button or Esc.
    const Case cases[] = {
        {Way::Ok, true, "ｂ"}, {Way::Cancel, false, "A"}, {Way::Esc, false, "A"},
        {Way::Emptied, false, "A"},
    };
    for (const Case& c : cases) {
        uitest::WhenShown<ui::TFinput1>([&](ui::TFinput1& d) {
            EXPECT_EQ(d.windowTitle(), "直接入力");
            EXPECT_EQ(d.ComboBox1->currentText(), "A");
            // Two thirds of its width left of the cursor (the frame's width
            // may differ by a few pixels once the dialog is shown).
            EXPECT_NEAR(d.frameGeometry().left(), 400 - d.frameGeometry().width() / 3 * 2, 4);
            // The height comes from the panel, 74 below its top; the cursor gives only the
            // horizontal place.
            EXPECT_EQ(d.frameGeometry().top(), panel.mapToGlobal(QPoint(0, 0)).y() + 74);
            switch (c.way) {
            case Way::Ok:
                d.ComboBox1->setEditText("b");
                d.FullButton->click();
                // Return in the text field reaches the default button, so the dialog is confirmed
                // without a click.
                QTest::keyClick(d.ComboBox1->lineEdit(), Qt::Key_Return); // the default button
                break;
            case Way::Cancel: d.Button2->click(); break;
            case Way::Esc: QTest::keyClick(d.ComboBox1->lineEdit(), Qt::Key_Escape); break;
            case Way::Emptied:
                d.ComboBox1->setEditText("");
                d.Button1->click();
                break;
            }
        });
        QString letter = "A";
        EXPECT_EQ(ui::DefaultPanelPopups().DirectInput(&panel, QPoint(400, 300), letter), c.taken)
            << int(c.way);
        EXPECT_EQ(letter, c.letter) << int(c.way);
    }
}

// ---- The fitting dialog ----

TEST_F(ValuePopups, FittingDialogShowsItsInputPageAndChangesNothing)
{
    // Values that differ from each other and are unlikely as defaults, so that a write by the
    // dialog would show after either way of closing it.
    box->FPencol = 3;
    box->SunPo.ofs_x = 11;
    QWidget main;
    main.setGeometry(50, 40, 1000, 700);
    main.show();
    for (bool ok : {true, false}) {
        uitest::WhenShown<ui::TFmtate6>([&](ui::TFmtate6& d) {
            EXPECT_EQ(d.windowTitle(), "建具");
            // The 180 is the offset handed to the opener below; 10 more pixels are added to the
            // right, and the top lies 80 below the main window's frame.
            EXPECT_EQ(d.frameGeometry().topLeft(),
                      QPoint(main.frameGeometry().left() + 180 + 10,
                             main.frameGeometry().top() + 80));
            ASSERT_EQ(d.PageControl1->count(), 1);
            EXPECT_EQ(d.PageControl1->tabText(0), "入力");
            EXPECT_EQ(d.CtrlGrid1->ColCount(), 2);
            EXPECT_EQ(d.CtrlGrid1->RowCount(), 15);
            EXPECT_EQ(d.CtrlGrid1->ColWidth(0), 150);
            EXPECT_EQ(d.CtrlGrid1->ColWidth(1), 104);
            (ok ? d.Button1 : d.Button2)->click();
        });
        ui::DefaultPanelPopups().Fitting(&main, *box, 180);
    }
    EXPECT_EQ(box->FPencol, 3);
    EXPECT_DOUBLE_EQ(box->SunPo.ofs_x, 11);
}

} // namespace

} // namespace popups_offsets_and_points_test

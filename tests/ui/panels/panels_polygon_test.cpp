// The polygon panel on a canvas: the input modes and the kinds they set,
// the corner count with its floor and cap, the tilt (90-degree step,
// negation, clearing, taken from a line), the size measured in the drawing,
// the two-side values, the wheel and Space, the histories; and from the
// user's side through the main window, placed and taken back.

#include "ui/mainwindow_file_fixture.h"
#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "platform/message_box.h"
#include "model/store_fixtures.h"
#include "ui/user_script.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/message_dialogs.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/polygon_panel.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>
#include <memory>
#include <optional>

namespace panels_polygon_test {

namespace {

using ui::TFrame25;

// Takes the place of the panel's dialogs so that no test waits on a modal window: the keypad
// reports that nothing was entered, the command list answers -1 for no choice, and the coordinate
// input replies from a field that the test sets beforehand.
class NoPopups : public ui::PanelPopups {
public:
    bool Keypad(QPoint, QString&) override { return false; }
    int CommandList(QPoint, int) override { return -1; }
    // The coordinate input answers with `answer` (when set), after noting
    // what it was preset with.
    bool CoordinateInput(QWidget*, TcadBox&, QStringList& memory,
                         ui::CoordinateInputChoice& choice) override
    {
        // The choice comes in as the preset and goes out as the result through the same reference,
        // so it is copied before the answer overwrites it.
        ++coordinateInputs;
        presetWith = choice;
        memoryGiven = &memory;
        // With no answer set the call plays a cancelled dialog: it returns false and leaves the
        // caller's choice as it came in.
        if (!answer)
            return false;
        choice = *answer;
        return true;
    }
    int coordinateInputs = 0;
    ui::CoordinateInputChoice presetWith;
    // Only the address is kept, to check that the panel hands on the very list it was constructed
    // with.
    const QStringList* memoryGiven = nullptr;
    std::optional<ui::CoordinateInputChoice> answer;
};

// Fixture for the panel on a bare canvas without the main window. The command settings and the
// first data are reset both before and after each test, because the panel writes its values back
// into them and a count or tilt left behind would change the next opening.
class PolygonPanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        model::ResetCommandSettings();
        RFirstData15 = {};
        store.combo_data_default();
        // At scale 1 a size is the length in the drawing as it stands; the measuring test sets 50
        // here to see the scale applied.
        box().FGrupe_Scale[0] = 1;
        box().FPencol = box().FPentyp = 1;
        // The panel gets this widget as its tool bar area, and the wheel tests turn the wheel over
        // it. The fixture owns it, so it outlives the panels, which are locals of the tests and
        // hold only the raw pointer.
        barArea = std::make_unique<QWidget>();
        barArea->resize(600, 40);
    }
    void TearDown() override
    {
        model::ResetCommandSettings();
        RFirstData15 = {};
    }

    // Opens the panel as the program's action does; a takaku_iko of 1 is the second action, which
    // starts in the size mode. The context holds plain pointers to fixture members, so the
    // returned panel must not outlive the test. The kept settings reach the boxes and the canvas
    // in FirstLayout, which is why it runs before the panel is handed out.
    std::unique_ptr<TFrame25> open(uint8_t takaku_iko = 0)
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        c.host.toolBarArea = barArea.get();
        auto p = std::make_unique<TFrame25>(c, takaku_iko, &coordinates);
        p->FirstLayout(store);
        return p;
    }

    // Moves the mouse without a button and then flushes the bus, so that what the move has queued
    // is delivered before the next click or check.
    void moveTo(int x, int y)
    {
        box().MouseMove(ShiftState(), x, y);
        canvas.bus->flush();
    }
    // A delta of 120 steps back through the modes and -120 steps on; a delta of 0 also steps on.
    void wheel(TFrame25& p, int delta) { wheelOver(p, *barArea, delta); }

    NoPopups popups;
    QStringList coordinates;
    std::unique_ptr<QWidget> barArea;
};

TEST_F(PolygonPanel, OpensWithTheKeptSettingsInTheRememberedModeOrInSizeFromTheSecondAction)
{
    // The kept values all differ from one another, so a value that lands in the wrong box or the
    // wrong canvas field is noticed. The two sides 3 and 4.5 come back as the single text "3,4.5".
    KomandSet2.Takaku_Kazu = 6;
    KomandSet2.Takaku_Sunpo = 250;
    KomandSet2.Takaku_Kakudo = 15;
    KomandSet2.Nihen_B = 3;
    KomandSet2.Nihen_H = 4.5;
    KomandSet2.Nihen_SenHihyozi = 1;
    // Slot 8 holds the panel's last mode. The panel reads it on opening and writes it at a change
    // of mode.
    kioku[8] = TFrame25::Circumscribed;
    {
        auto p = open();
        EXPECT_EQ(box().SunPo.Bunkatu, 6);
        EXPECT_EQ(box().SunPo.En_r, 250);
        EXPECT_EQ(box().SunPo.H_kakudo, 15);
        EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("6"));
        EXPECT_EQ(p->ComboCalc3->currentText(), QStringLiteral("250"));
        EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("15"));
        EXPECT_EQ(p->ComboBCalc1->currentText(), QStringLiteral("3,4.5"));
        EXPECT_TRUE(p->SpeedButton19->isChecked());
        EXPECT_TRUE(p->SpeedButton7->isChecked());
        EXPECT_EQ(box().FButonType, dttakakukeiFree);
        // Kind 3 is the circumscribed polygon with the fixed circle; the table in the next test
        // shows the other kinds.
        EXPECT_EQ(box().SunPo.TakakuType, 3);
        EXPECT_TRUE(p->HookInstalled());
        EXPECT_TRUE(p->SpeedButton12->isEnabled()) << "2辺";
        EXPECT_TRUE(p->SpeedButton11->isEnabled()) << "入力";
    }
    {
        // Each opening stands in its own block, so the earlier panel is gone from the canvas
        // before the next one is made. Slot 8 still holds the circumscribed mode here, so the size
        // mode can only come from the argument, and it replaces the remembered mode as well.
        auto p = open(1);
        EXPECT_TRUE(p->SpeedButton2->isChecked()) << "the second action starts in 寸法";
        EXPECT_EQ(kioku[8], TFrame25::BySize);
        EXPECT_EQ(box().FButonType, dttakakukeikotei);
        EXPECT_EQ(box().SunPo.TakakuType, 1);
        EXPECT_TRUE(p->SpeedButton16->isVisibleTo(p.get())) << "測定 only in 寸法";
    }
    // A remembered two-side figure opens in 2辺: the construction mode with
    // the two sides' sub-function and chain sub-type.
    kioku[8] = TFrame25::TwoSides;
    {
        auto p = open();
        EXPECT_TRUE(p->SpeedButton12->isChecked());
        EXPECT_EQ(box().FButonType, dtRenSunpoCyusin);
        EXPECT_EQ(box().SunPo.Ebunkatu_Typ, 2);
        EXPECT_EQ(KomandSet1.RenSunpoKinou, 11);
    }
}

TEST_F(PolygonPanel, ModesAndOptionsSetTheKindOfPolygon)
{
    // The rows run on one panel and each starts from the state the row before has left, so their
    // order matters. The kinds are 0 and 3 for inscribed and circumscribed with the fixed circle,
    // 4 and 5 for the same two when free, 1 for a size given as radius and 2 for a size given as
    // side. Fixed or free and radius or side are remembered separately: going from free inscribed
    // (4) to the size by side (2) and back gives 4 again, then 2 again. The coordinate mode leaves
    // the kind untouched, so the last row still reads 1.
    auto p = open();
    struct Case {
        const char* what;
        QToolButton* press;
        Sbuttontype mode;
        int kind;
    } const cases[] = {
        {"内接, 固定", p->SpeedButton1, dttakakukeiFree, 0},
        {"自由", p->SpeedButton10, dttakakukeiFree, 4},
        {"外接 keeps 自由", p->SpeedButton7, dttakakukeiFree, 5},
        {"固定", p->SpeedButton9, dttakakukeiFree, 3},
        {"自由", p->SpeedButton10, dttakakukeiFree, 5},
        {"内接 keeps 自由", p->SpeedButton1, dttakakukeiFree, 4},
        {"寸法", p->SpeedButton2, dttakakukeikotei, 1},
        {"辺", p->SpeedButton6, dttakakukeikotei, 2},
        {"内接 again", p->SpeedButton1, dttakakukeiFree, 4},
        {"寸法 keeps 辺", p->SpeedButton2, dttakakukeikotei, 2},
        {"半径", p->SpeedButton5, dttakakukeikotei, 1},
        {"座標", p->SpeedButton8, dtNo, 1},
    };
    for (const Case& c : cases) {
        // No row expects dtDraf, so a press that fails to set the canvas mode cannot pass on the
        // mode left by the row before.
        box().FButonType = dtDraf;
        c.press->click();
        EXPECT_EQ(box().FButonType, c.mode) << c.what;
        EXPECT_EQ(box().SunPo.TakakuType, c.kind) << c.what;
    }
    // Entering the coordinates needs neither a corner count nor a size, so this mode hides the
    // count box and shows the input button instead.
    EXPECT_EQ(kioku[8], TFrame25::Coordinates);
    EXPECT_TRUE(p->SpeedButton11->isVisibleTo(p.get()));
    EXPECT_FALSE(p->ComboCalc1->isVisibleTo(p.get()));

    // In the free-circle modes the size is not asked, in 寸法 the corner
    // shapes are.
    p->SpeedButton7->click();
    EXPECT_FALSE(p->ComboCalc3->isEnabled());
    EXPECT_TRUE(p->SpeedButton10->isEnabled());
    EXPECT_FALSE(p->SpeedButton16->isVisibleTo(p.get()));
    EXPECT_TRUE(p->ComboCalc2->hasFocus() || !p->isVisible());
    p->SpeedButton2->click();
    EXPECT_TRUE(p->ComboCalc3->isEnabled());
    EXPECT_FALSE(p->SpeedButton10->isEnabled());

    // A right press on 座標 presses it (its list input is not there yet).
    p->SpeedButton1->click();
    // A Qt button answers to the left button only, so a right press checks this one only because
    // the panel handles it itself.
    QTest::mousePress(p->SpeedButton8, Qt::RightButton);
    QTest::mouseRelease(p->SpeedButton8, Qt::RightButton);
    EXPECT_TRUE(p->SpeedButton8->isChecked());
    EXPECT_EQ(box().FButonType, dtNo);
}

TEST_F(PolygonPanel, TheCoordinateInputKeepsItsChoicesOrEndsTheCommand)
{
    // The dialog's reply is played by the popups member: the first two clicks are confirmed, the
    // third is cancelled.
    auto p = open();
    p->SpeedButton8->click(); // 座標
    ASSERT_TRUE(p->SpeedButton11->isVisibleTo(p.get()));

    // Confirmed: the choices are kept for the next opening.
    popups.answer = ui::CoordinateInputChoice{2, 1, 0.3, 1, true};
    // The replaced dialog does not touch the canvas, so the test sets the mode itself. The panel
    // has to leave it alone after a confirmed input and set it to dtNo after a cancelled one.
    box().FButonType = dtCopyZukei; // what the dialog's OK leaves
    p->SpeedButton11->click();
    EXPECT_EQ(popups.coordinateInputs, 1);
    EXPECT_EQ(popups.memoryGiven, &coordinates);
    EXPECT_EQ(popups.presetWith.enkei, 0) << "a first opening shows its 0.5";
    EXPECT_EQ(box().FButonType, dtCopyZukei);
    // The second click shows what the first one has kept: the preset it records is the answer
    // given before, in all five values.
    p->SpeedButton11->click();
    EXPECT_EQ(popups.presetWith.tanbusyori, 2);
    EXPECT_EQ(popups.presetWith.tani, 1);
    EXPECT_EQ(popups.presetWith.enkei, 0.3);
    EXPECT_EQ(popups.presetWith.zu_keka, 1);
    EXPECT_TRUE(popups.presetWith.xy_hanten);

    // Cancelled: no command, the choices as they were.
    popups.answer.reset();
    box().FButonType = dtCopyZukei;
    p->SpeedButton11->click();
    EXPECT_EQ(box().FButonType, dtNo);
    // The panel's own copy is read directly here, since a cancelled input must not have changed
    // it.
    EXPECT_EQ(p->Zahyo.tanbusyori, 2);
}

TEST_F(PolygonPanel, CornerCountIsTruncatedKeptAtLeastThreeAndCapped)
{
    auto p = open();
    // Records the messages instead of showing them, so a count above the cap does not stop the
    // test in a modal box.
    platform::MessageBoxRecorder messages;
    // The count is not simply cut off at the point: 4.995 is taken as 5, while 3.5 gives 3. The
    // typed text stays as it is as long as the count lies within 3 to 10000, so "3.5" is still
    // shown for 3 corners. A count outside the bounds replaces the text, as "2.5" becomes "3" and
    // "10001" becomes "10000". Only the upper bound gives a message; the floor is applied
    // silently. 10000 itself is still allowed.
    struct Case {
        const char* typed;
        int corners;
        const char* shown;
        bool told;
    } const cases[] = {
        {"4.995", 5, "4.995", false}, {"2.5", 3, "3", false},         {"3.5", 3, "3.5", false},
        {"0", 3, "3", false},         {"12", 12, "12", false},        {"10000", 10000, "10000", false},
        {"1000000000", 10000, "10000", true}, {"10001", 10000, "10000", true},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so a message from the row before is not taken for one of this row.
        messages.clear();
        type(p->ComboCalc1, QString::fromLatin1(c.typed));
        enter(p->ComboCalc1);
        EXPECT_EQ(box().SunPo.Bunkatu, c.corners) << c.typed;
        EXPECT_EQ(KomandSet2.Takaku_Kazu, c.corners) << c.typed;
        EXPECT_EQ(p->ComboCalc1->currentText(), QString::fromLatin1(c.shown)) << c.typed;
        if (c.told) {
            ASSERT_FALSE(messages.boxes().empty()) << c.typed;
            EXPECT_EQ(messages.boxes().back().text, QStringLiteral(u"分割数は10000以下にしてください。"));
        } else {
            EXPECT_TRUE(messages.boxes().empty()) << c.typed;
        }
    }
    // A half-typed count changes nothing until Enter.
    type(p->ComboCalc1, QStringLiteral("7"));
    // The value is still that of the last row, 10001 capped to 10000. The size and tilt boxes
    // behave differently: they are taken while typing.
    EXPECT_EQ(box().SunPo.Bunkatu, 10000);
}

TEST_F(PolygonPanel, APanelThatAppearsUnderTheMouseKeepsTheCountSizeAndTilt)
{
    // Esc runs the polygon action again: the new panel appears under the
    // mouse, which enters its options or boxes (giving a box the focus,
    // which clicks it) before the first layout has put the kept values in.
    KomandSet2.Takaku_Kazu = 6;
    KomandSet2.Takaku_Sunpo = 250;
    KomandSet2.Takaku_Kakudo = 15;
    // The context is filled by hand because open() runs FirstLayout at once, and here the events
    // have to arrive between the construction and that call.
    ui::PanelContext c;
    c.canvas = &box();
    c.kioku = &kioku;
    c.popups = &popups;
    c.host.toolBarArea = barArea.get();
    TFrame25 p(c, 0);
    // A widget takes the focus only when it is shown in the active window, so both steps come
    // before the events below.
    p.show();
    QApplication::setActiveWindow(&p);
    QEvent onto(QEvent::Enter);
    QApplication::sendEvent(p.Label1, &onto);
    // Each box still lacks its kept value at this point. If a box took its text on being focused
    // or clicked now, it would overwrite the kept setting before FirstLayout could read it.
    for (TComboCalc* b : {p.ComboCalc1, p.ComboCalc2, p.ComboCalc3}) {
        b->setFocus(Qt::MouseFocusReason);
        b->Click();
    }
    p.FirstLayout(store);
    // The kept settings and the canvas values are both checked, since either could have been
    // changed by the early events.
    EXPECT_EQ(KomandSet2.Takaku_Kazu, 6);
    EXPECT_EQ(KomandSet2.Takaku_Sunpo, 250);
    EXPECT_EQ(KomandSet2.Takaku_Kakudo, 15);
    EXPECT_EQ(box().SunPo.Bunkatu, 6);
    EXPECT_EQ(box().SunPo.En_r, 250);
    EXPECT_EQ(box().SunPo.H_kakudo, 15);
    EXPECT_EQ(p.ComboCalc1->currentText(), QStringLiteral("6"));
}

TEST_F(PolygonPanel, SizeAndTiltBoxes)
{
    // Both boxes write to the canvas and to the kept settings at once, and the buttons and clicks
    // that change the tilt have to update both as well as the text.
    auto p = open();
    p->SpeedButton2->click();
    type(p->ComboCalc3, QStringLiteral("750"));
    EXPECT_EQ(box().SunPo.En_r, 750) << "taken at every key release";
    EXPECT_EQ(KomandSet2.Takaku_Sunpo, 750);

    type(p->ComboCalc2, QStringLiteral("300"));
    EXPECT_EQ(box().SunPo.H_kakudo, 300);
    EXPECT_EQ(KomandSet2.Takaku_Kakudo, 300);
    // One press adds a quarter turn and stays within a full one: 300 + 90 = 390, which is 30.
    p->SpeedButton17->click(); // 度
    EXPECT_EQ(box().SunPo.H_kakudo, 30);
    EXPECT_EQ(KomandSet2.Takaku_Kakudo, 30);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("30"));
    // A right click on the tilt box changes the sign, 30 to -30. The popup check further down
    // makes sure that the line edit's own context menu did not open as well.
    rightClick(p->ComboCalc2);
    EXPECT_EQ(box().SunPo.H_kakudo, -30);
    EXPECT_EQ(KomandSet2.Takaku_Kakudo, -30);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("-30"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // A click on the label in front of the box sets the tilt back to 0.
    QTest::mouseClick(p->Label2, Qt::LeftButton);
    EXPECT_EQ(box().SunPo.H_kakudo, 0);
    EXPECT_EQ(KomandSet2.Takaku_Kakudo, 0);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("0"));
}

TEST_F(PolygonPanel, VerticalPickOnALineAt300DegreesGives30)
{
    // The line starts at (50, 70) and runs in the direction of 300 degrees, so it falls by about
    // 1.732 for each unit of x. At x = 51.5 it has fallen by 2.6, which is the point clicked
    // below.
    lineAt(50, 70, 20, 300);

    auto p = open();
    p->SpeedButton2->click(); // 寸法
    p->SpeedButton4->click(); // 鉛直取得
    // The pick is a canvas command of its own, and the panel's mode comes back only once a line
    // has been clicked. Hei_Encyoku tells the two picks apart: false takes the perpendicular to
    // the line, true its own direction.
    EXPECT_EQ(box().FButonType, dtkakudo);
    EXPECT_FALSE(p->Hei_Encyoku);
    // Near the first end, so the line is read away from it.
    click(box().WorldToPixelX(51.5), box().WorldToPixelY(70 - 2.6));
    EXPECT_EQ(box().FButonType, dttakakukeikotei) << "back to placing by size";
    // The perpendicular to 300 degrees is 300 + 90 = 390, so 30.
    EXPECT_NEAR(box().SunPo.H_kakudo, 30, 1e-9);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("30"));
    EXPECT_EQ(KomandSet2.Takaku_Kakudo, 0) << "a picked angle is not kept for the next panel";

    // The same line read in parallel gives 300 itself. The 30 set by the first pick is replaced
    // and not added to.
    p->SpeedButton3->click(); // 平行取得
    EXPECT_TRUE(p->Hei_Encyoku);
    click(box().WorldToPixelX(51.5), box().WorldToPixelY(70 - 2.6));
    EXPECT_NEAR(box().SunPo.H_kakudo, 300, 1e-9);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("300"));
}

TEST_F(PolygonPanel, AMeasuredLengthBecomesTheSize)
{
    // With this scale the measured length has to be multiplied by 50 to become the size.
    box().FGrupe_Scale[0] = 50;
    auto p = open(1);
    p->SpeedButton16->click(); // 測定
    EXPECT_EQ(box().FButonType, dtDrafRen);
    // DrafRenTyp is 18 while the length is being measured and goes back to 0 after the second
    // point, when the panel takes the length and returns to placing by size.
    EXPECT_EQ(KomandSet1.DrafRenTyp, 18);
    // From (20, 20) to (50, 60) the steps are 30 and 40, so the distance is 50, and at scale 50
    // the size becomes 2500.
    click(20, 20);
    moveTo(50, 60);
    click(50, 60);
    EXPECT_EQ(KomandSet1.DrafRenTyp, 0);
    EXPECT_EQ(p->ComboCalc3->currentText(), QStringLiteral("2500"));
    EXPECT_EQ(box().SunPo.En_r, 2500);
    EXPECT_EQ(KomandSet2.Takaku_Sunpo, 2500);
    EXPECT_EQ(box().FButonType, dttakakukeikotei);
    EXPECT_EQ(figures(), 0) << "the measuring band is no figure";
    // In the size mode one click places the polygon. Each side is a figure of its own, so a
    // triangle counts as 3.
    click(100, 50);
    EXPECT_EQ(figures(), 3) << "a triangle of the measured size";
}

TEST_F(PolygonPanel, TwoSideWaysShowAndHideTheirBox)
{
    auto p = open();
    // The single text holds both sides separated by a comma: 30 goes to Nihen_B and 45 to Nihen_H.
    p->ComboBCalc1->setEditText(QStringLiteral("30,45"));
    p->ComboBCalc1->Atai_Set();
    enter(p->ComboBCalc1);
    EXPECT_EQ(KomandSet2.Nihen_B, 30);
    EXPECT_EQ(KomandSet2.Nihen_H, 45);
    // This way needs no pair of values, so its box is hidden. The values are kept meanwhile, and
    // the next way shows "30,45" again.
    p->SpeedButton18->click(); // 垂線
    EXPECT_EQ(KomandSet2.Nihen_Typ, 3);
    EXPECT_TRUE(p->ComboBCalc1->isHidden());
    p->SpeedButton14->click(); // 角度
    EXPECT_EQ(KomandSet2.Nihen_Typ, 1);
    EXPECT_FALSE(p->ComboBCalc1->isHidden());
    EXPECT_EQ(p->ComboBCalc1->currentText(), QStringLiteral("30,45"));
    // A right click exchanges the two sides, so 30,45 becomes 45,30.
    rightClick(p->ComboBCalc1);
    EXPECT_EQ(KomandSet2.Nihen_B, 45);
    EXPECT_EQ(KomandSet2.Nihen_H, 30);
    p->SpeedButton19->click();
    EXPECT_EQ(KomandSet2.Nihen_SenHihyozi, 1);
}

// The wheel and Space go through the five modes in the panel's order,
// 2辺 among them, each setting its command.
TEST_F(PolygonPanel, WheelAndSpaceStepTheModes)
{
    // The order is inscribed, circumscribed, by size, two sides, coordinates. Neither end wraps
    // round to the other.
    auto p = open();
    p->show();
    wheel(*p, 120);
    EXPECT_EQ(p->Modes().Current(), TFrame25::Inscribed) << "at the first mode, the same again";
    wheel(*p, -120);
    EXPECT_EQ(p->Modes().Current(), TFrame25::Circumscribed);
    wheel(*p, 0);
    EXPECT_EQ(p->Modes().Current(), TFrame25::BySize) << "a turn of 0 steps on too";
    wheel(*p, -120);
    EXPECT_EQ(p->Modes().Current(), TFrame25::TwoSides);
    EXPECT_EQ(box().FButonType, dtRenSunpoCyusin) << "the two sides are constructed";
    EXPECT_EQ(kioku[8], TFrame25::TwoSides);
    wheel(*p, -120);
    EXPECT_EQ(p->Modes().Current(), TFrame25::Coordinates) << "on from the two sides";
    // The mode is set to something the coordinate mode does not use, so that a second press of
    // that mode would show: it would put dtNo back.
    box().FButonType = dtDraf;
    wheel(*p, -120);
    EXPECT_EQ(p->Modes().Current(), TFrame25::Coordinates);
    EXPECT_EQ(box().FButonType, dtDraf) << "the turn at the end is swallowed";
    wheel(*p, 120);
    EXPECT_EQ(p->Modes().Current(), TFrame25::TwoSides) << "back from the end";
    wheel(*p, 120);
    EXPECT_EQ(p->Modes().Current(), TFrame25::BySize);

    // Space in the box each mode shows.
    QTest::keyClick(p->ComboCalc3->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Modes().Current(), TFrame25::TwoSides);
    EXPECT_EQ(box().FButonType, dtRenSunpoCyusin);
    ASSERT_TRUE(p->ComboBCalc1->isVisible()) << "the two sides' box";
    QTest::keyClick(p->ComboBCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Modes().Current(), TFrame25::Coordinates);
    EXPECT_EQ(box().FButonType, dtNo);
    p->SpeedButton7->click();
    QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Modes().Current(), TFrame25::BySize);
}

TEST_F(PolygonPanel, TheMouseOnTheOptionsReadiesTheCornerCountUnlessABoxIsTyped)
{
    auto p = open();
    p->show();
    // hasFocus is true only inside the active window, so without this line the focus checks below
    // could not hold.
    QApplication::setActiveWindow(p.get());
    // The focus starts on a button, so the count box can have it afterwards only because of the
    // Enter event.
    p->SpeedButton2->setFocus();
    QEvent onto(QEvent::Enter);
    QApplication::sendEvent(p->SpeedButton17, &onto);
    EXPECT_TRUE(p->ComboCalc1->hasFocus());
    // The tilt box now has the focus, and the mouse entering another option must not take it away
    // in the middle of typing.
    p->ComboCalc2->setFocus();
    QApplication::sendEvent(p->SpeedButton9, &onto);
    EXPECT_TRUE(p->ComboCalc2->hasFocus()) << "the tilt being typed keeps the keyboard";
}

TEST_F(PolygonPanel, TheBoxListsComeBackOnReopening)
{
    {
        auto p = open();
        for (auto [b, text] : {std::pair{static_cast<QComboBox*>(p->ComboCalc1), "11"},
                               std::pair{static_cast<QComboBox*>(p->ComboCalc2), "22.5"}}) {
            type(b, QString::fromLatin1(text));
            enter(b);
        }
        // The size box is enabled only in the size mode, so that mode is pressed before anything
        // is typed into it.
        p->SpeedButton2->click();
        type(p->ComboCalc3, QStringLiteral("1234"));
        enter(p->ComboCalc3);
        // The lists are written to the store here and read back by FirstLayout of the second
        // panel, so this call has to come before the block ends and the first panel is gone.
        p->StoreHistories(store);
    }
    auto p = open();
    EXPECT_GE(p->ComboCalc1->findText(QStringLiteral("11")), 0);
    EXPECT_GE(p->ComboCalc2->findText(QStringLiteral("22.5")), 0);
    EXPECT_GE(p->ComboCalc3->findText(QStringLiteral("1234")), 0);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("11")) << "the count is kept";
    EXPECT_EQ(box().SunPo.Bunkatu, 11);
}

// ---- Through the main window ----

void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    // The held buttons include the left one during a press and no longer at the release, as Qt
    // reports them for a real mouse.
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The same panel inside the real main window, where the actions, the keys and the canvas widget
// are wired together as in the program.
struct PolygonEndToEnd : filetest::FileWindowTest {
    void clickAt(QPoint spot)
    {
        QWidget* canvas = w->canvasWidget;
        // The move comes first so that the canvas knows the position before the press, as it would
        // with a real mouse. Posted events are delivered at the end, so the figures can be counted
        // right after the call.
        Send(canvas, QEvent::MouseMove, spot, Qt::NoButton, Qt::NoButton);
        Send(canvas, QEvent::MouseButtonPress, spot, Qt::LeftButton, Qt::LeftButton);
        Send(canvas, QEvent::MouseButtonRelease, spot, Qt::LeftButton, Qt::NoButton);
        QCoreApplication::sendPostedEvents();
    }
};

TEST_F(PolygonEndToEnd, APolygonBySizePlacedWithOneClickAndTakenBack)
{
    w->resize(1000, 700);
    w->show();
    QApplication::setActiveWindow(w.get());
    QAction* polygon = w->Action[35];
    ASSERT_TRUE(polygon->isEnabled());
    polygon->trigger();
    // The main window keeps its panels in MyFrame. The cast gives null if the action opened
    // another panel there, and the test stops before using it.
    auto* panel = dynamic_cast<TFrame25*>(w->MyFrame[24]);
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton2->click(); // 寸法
    ASSERT_EQ(w->cadBox1->FButonType, dttakakukeikotei);
    // Setting the text from code is not typing, so the box is told to take its value before Return
    // confirms the count.
    panel->ComboCalc1->setEditText(QStringLiteral("5"));
    panel->ComboCalc1->Atai_Set();
    QTest::keyClick(panel->ComboCalc1->lineEdit(), Qt::Key_Return);

    clickAt(QPoint(300, 250));
    EXPECT_EQ(figures(), 5);
    // One F4 takes back all five sides, so a placed polygon is one operation.
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(figures(), 0);

    // On a free circle: the centre, then a corner.
    panel->SpeedButton1->click();
    panel->SpeedButton10->click(); // 自由
    ASSERT_EQ(w->cadBox1->SunPo.TakakuType, 4);
    // On a free circle one click is not enough: the second sets the distance and direction of a
    // corner from the centre. The count of 5 carries over from the size mode.
    clickAt(QPoint(300, 250));
    clickAt(QPoint(360, 250));
    EXPECT_EQ(figures(), 5);
}

TEST_F(PolygonEndToEnd, ACountAboveTheBoundIsToldOnceAndEscKeepsTheCountTaken)
{
    // The real message box, closed with Enter as a user does: it takes the
    // focus from the box, which then takes its text once more.
    const platform::MessageHandlerToken real = platform::InstallMessageHandler(ui::ShowMessageBoxWindow);
    exposeWindow();
    // Keys are sent to the window and not to a widget, so Qt passes them to whatever has the
    // focus, as it does for a real keyboard.
    QWindow* window = w->windowHandle();
    w->Action[35]->trigger();
    auto* panel = dynamic_cast<TFrame25*>(w->MyFrame[24]);
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton2->click(); // 寸法
    uitest::MessageBoxCloser closer;
    const QStringList& shown = closer.shown;
    // Types a count as a user would: the old text is selected first, so the first key replaces it.
    // Events are then processed several times, so that the message and the focus changes that
    // follow from it are over before the checks.
    auto typeCount = [&](const char* keys) {
        panel->ComboCalc1->setFocus(Qt::MouseFocusReason);
        panel->ComboCalc1->lineEdit()->selectAll();
        for (const char* k = keys; *k; ++k)
            QTest::keyClick(window, *k);
        QTest::keyClick(window, Qt::Key_Return);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    typeCount("20000");
    // Exactly one message is expected. By the time the box is left and takes its text again, that
    // text has to be the capped 10000, which gives no further message.
    EXPECT_EQ(shown, QStringList{QStringLiteral(u"分割数は10000以下にしてください。")});
    EXPECT_EQ(panel->ComboCalc1->currentText(), QStringLiteral("10000"));
    EXPECT_EQ(w->cadBox1->SunPo.Bunkatu, 10000);

    // 6, Enter, then Esc with the mouse over the panel: the panel opened
    // anew keeps the count taken, and so does the next polygon.
    typeCount("6");
    ASSERT_EQ(KomandSet2.Takaku_Kazu, 6);
    // The position is worked out before Esc, because Esc opens a new panel and the old pointer
    // must not be used after it; the panel is fetched again below.
    const QPoint over = panel->Label1->mapTo(w.get(), QPoint(3, 3));
    // The cursor itself is moved as well as the event being sent, so the new panel really appears
    // under the mouse.
    QCursor::setPos(w->mapToGlobal(over));
    QTest::mouseMove(window, over);
    QTest::keyClick(window, Qt::Key_Escape);
    panel = dynamic_cast<TFrame25*>(w->MyFrame[24]);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ComboCalc1->currentText(), QStringLiteral("6"));
    ASSERT_EQ(w->cadBox1->FButonType, dttakakukeikotei);
    clickAt(QPoint(300, 250));
    EXPECT_EQ(figures(), 6) << "a hexagon";
    EXPECT_EQ(shown.size(), 1) << "no further message";
}

TEST_F(PolygonEndToEnd, TheSecondActionOpensInSize)
{
    w->show();
    // Another mode is remembered on purpose, so the size mode can only come from the second
    // action.
    ButonKioku[8] = TFrame25::Inscribed;
    QAction* bySize = w->Action[93];
    ASSERT_TRUE(bySize->isEnabled());
    bySize->trigger();
    auto* panel = dynamic_cast<TFrame25*>(w->MyFrame[24]);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->SpeedButton2->isChecked());
    EXPECT_EQ(w->cadBox1->FButonType, dttakakukeikotei);
}

} // namespace

} // namespace panels_polygon_test

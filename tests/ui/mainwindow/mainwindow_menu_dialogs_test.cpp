// The main window's menu items and buttons that open no command panel, and
// the three view-aid dialogs they open: the axis angle, the grid and the
// scale marks. What each dialog shows and stores, the values it refuses,
// and what the window does around them.

#include "ui/mainwindow_status_fixture.h"

#include "canvas/cursor_ring.h"
#include "model/tdrawinp.h"
#include "platform/clipboard.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/pen_button.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/quick_command_window.h"
#include "ui/dialogs/view_aid_dialogs.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>

namespace mainwindow_menu_dialogs_test {

namespace {

using mainwindow_test::WindowTest;
using platform::MessageBoxRecorder;

// Types `text` over what the box shows and releases Enter, as the user does.
void TypeAndEnter(QComboBox* box, const QString& text)
{
    // Only an editable QComboBox has a line edit. For a fixed list this returns null, so the
    // helper suits only boxes the user can type in.
    QLineEdit* e = box->lineEdit();
    e->selectAll();
    QTest::keyClicks(e, text);
    // keyClick sends the press and then the release, so a handler on either one runs. Tests that
    // use setEditText instead skip Enter and check what OK makes of the bare text.
    QTest::keyClick(e, Qt::Key_Return);
}

// ---- The axis-angle dialog ----

struct ViewAidDialogs : mainwindow_test::ProgramFolderTest {
    // The registry and the services stand before box because box is built from both. Members are
    // destroyed in reverse order, so box goes first.
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    void SetUp() override
    {
        // A derived SetUp hides the base one and Google Test calls only the outermost, so the base
        // must be called by hand.
        ProgramFolderTest::SetUp();
        box = std::make_unique<TcadBox>(registry, services);
    }
};

// A turn is added to the stored angle and the sum is brought below 360: 300 + 90 = 390 shows 30,
// 200 + 180 = 380 shows 20. Sums already within one turn stay as they are, as -30 + 90 = 60 and 0
// + 270 = 270.
TEST_F(ViewAidDialogs, TurnsStartFromTheStoredAngleAndWrapIntoOneTurn)
{
    const struct {
        double stored;
        int turn;
        const char* shown;
    } cases[] = {
        {300, 90, "30"}, {-30, 90, "60"}, {0, 270, "270"}, {200, 180, "20"}, {12.5, 90, "102.5"},
    };
    for (const auto& c : cases) {
        // The angle is stored before the dialog is made, since the dialog takes its starting value
        // from the canvas box.
        box->SunPo.Zikukaku = c.stored;
        ui::TFZikukaku1 d(nullptr, *box);
        d.TurnClick(c.turn);
        EXPECT_EQ(d.ComboCalc1->currentText(), QString::fromLatin1(c.shown)) << c.stored;
        // Anser is the number behind the text. Both must change together, or the box would show
        // one angle and hand on another.
        EXPECT_DOUBLE_EQ(d.ComboCalc1->Anser, QString::fromLatin1(c.shown).toDouble());
        // Twice still from the stored angle; the canvas is not changed.
        d.TurnClick(c.turn);
        // With 300 stored and a turn of 90, turns that added up would show 120 here instead of 30.
        EXPECT_EQ(d.ComboCalc1->currentText(), QString::fromLatin1(c.shown));
        EXPECT_DOUBLE_EQ(box->SunPo.Zikukaku, c.stored);
    }
}

// The blocks share one box, so each starts from the angle the last one left: 30 becomes -15.5, the
// refused text keeps -15.5, and Escape leaves 0. Moving a block changes what the next one must
// expect.
TEST_F(ViewAidDialogs, AxisAngleIsStoredClearedOrRefused)
{
    box->SunPo.Zikukaku = 30;
    {
        ui::TFZikukaku1 d(nullptr, *box);
        EXPECT_EQ(d.ComboCalc1->currentText(), QStringLiteral("30"));
        // The text is set without Enter, so KakuteiClick has to read the box itself and cannot
        // count on an earlier update.
        d.ComboCalc1->setEditText(QStringLiteral("-15.5"));
        EXPECT_TRUE(d.KakuteiClick());
        // Ziku_Set tells setting from clearing: true once an angle was stored, false after Escape,
        // which stores 0.
        EXPECT_TRUE(d.Ziku_Set);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(box->SunPo.Zikukaku, -15.5);
    }
    {
        // A text that is no number: the message, the angle kept, still open.
        ui::TFZikukaku1 d(nullptr, *box);
        // Shown first, because isVisible is false for a dialog that was never shown and the check
        // for "still open" would then fail.
        d.show();
        // The text begins with a digit on purpose: a parser that stops at the first bad character
        // would accept it as 4.
        d.ComboCalc1->setEditText(QStringLiteral("4x"));
        messages.clear();
        EXPECT_FALSE(d.KakuteiClick());
        // ASSERT ends the test here if no message came, since indexing an empty list on the next
        // line would be undefined.
        ASSERT_EQ(messages.boxes().size(), 1u);
        EXPECT_TRUE(messages.boxes()[0].text.contains(QStringLiteral("4x")));
        EXPECT_TRUE(d.isVisible());
        EXPECT_DOUBLE_EQ(box->SunPo.Zikukaku, -15.5);
    }
    {
        // Esc is "解除".
        ui::TFZikukaku1 d(nullptr, *box);
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.Ziku_Set);
        EXPECT_DOUBLE_EQ(box->SunPo.Zikukaku, 0);
        EXPECT_FALSE(d.isVisible());
    }
    {
        // The line pick has no canvas handlers here: it is not offered.
        ui::TFZikukaku1 d(nullptr, *box);
        EXPECT_FALSE(d.SenKakudoButton->isEnabled());
    }
}

// ---- The grid dialog ----

TEST_F(ViewAidDialogs, GridAngleEnterFoldsIntoAQuarterTurn)
{
    // Whole quarter turns are taken off: 135 - 90 = 45 and 359 - 270 = 89, while 90 and 270 both
    // come out as 0 because a square grid looks the same. 400 does not give its remainder 40 but
    // ends at 0.
    const struct {
        const char* typed;
        const char* shown;
        double angle;
    } cases[] = {
        {"135", "45.000000", 45}, {"400", "0.000000", 0},   {"30", "30.000000", 30},
        {"270", "0.000000", 0},   {"359", "89.000000", 89}, {"90", "0.000000", 0},
    };
    for (const auto& c : cases) {
        ui::TFgrid1 d(nullptr, *box);
        d.show();
        TypeAndEnter(d.AngleBox, QString::fromLatin1(c.typed));
        EXPECT_EQ(d.AngleBox->currentText(), QString::fromLatin1(c.shown)) << c.typed;
        // After Enter the angle is held in three places that must agree: the text with six
        // decimals, the dialog's _kakudo and the box's Anser.
        EXPECT_DOUBLE_EQ(d._kakudo, c.angle) << c.typed;
        EXPECT_DOUBLE_EQ(d.AngleBox->Anser, c.angle) << c.typed;
    }
}

// The canvas values must be set before the dialog is made, which fills its buttons and boxes from
// them. From then on the buttons write straight to the canvas, and no button needs OK to take
// effect.
TEST_F(ViewAidDialogs, GridShowsTheCanvasAndAppliesButtonsAtOnce)
{
    // 0 means hidden and a higher number is the subdivision, so 3 stands for "1/3". While hidden
    // no subdivision is stored, and the dialog starts with the first button pressed.
    box->FGridview = 0;
    // true matches MeasureButtons[1] and false matches MeasureButtons[0], as the click further
    // down shows.
    box->FGridType = true;
    box->SunPo.Grd_x = 910;
    box->SunPo.Grd_y = 455;
    box->SunPo.Grd_Kakudo = 15;
    box->FGridviewHaba = 6;
    ui::TFgrid1 d(nullptr, *box);
    EXPECT_TRUE(d.HideButton->isChecked());
    EXPECT_TRUE(d.SubButtons[0]->isChecked());
    EXPECT_TRUE(d.MeasureButtons[1]->isChecked());
    EXPECT_EQ(d.PairBox->currentText(), QStringLiteral("910.000000,455.000000"));
    EXPECT_EQ(d.AngleBox->currentText(), QStringLiteral("15.000000"));
    EXPECT_EQ(d.HabaEdit->text(), QStringLiteral("6"));

    // "1/3" while hidden shows the grid at once; "キャンセル" keeps it.
    d.SubButtons[2]->click();
    // SubButtons counts from 0 and FGridview from 1, so button 2 stores 3.
    EXPECT_EQ(box->FGridview, 3);
    // Choosing a subdivision shows the grid but leaves the pressed state of the show and hide
    // buttons alone, so the two can differ until the dialog is opened again.
    EXPECT_TRUE(d.HideButton->isChecked());
    d.MeasureButtons[0]->click();
    EXPECT_FALSE(box->FGridType);
    d.CancelButton->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(box->FGridview, 3);
    EXPECT_DOUBLE_EQ(box->SunPo.Grd_Kakudo, 15);

    // Opened again: "表示" and "1/3" pressed; "表示" takes the subdivision.
    ui::TFgrid1 e(nullptr, *box);
    EXPECT_TRUE(e.ShowButton->isChecked());
    EXPECT_TRUE(e.SubButtons[2]->isChecked());
    // The canvas value is put back to 0 behind the open dialog. The 3 found after the click can
    // then only come from the pressed subdivision button.
    box->FGridview = 0;
    e.ShowButton->click();
    EXPECT_EQ(box->FGridview, 3);
}

// The grid's spacing pair refuses zero, so an emptied box once read as "1,1"
// and OK drew a grid one millimetre wide. Emptied, it is no spacing: OK
// names it and stores nothing, Enter pressed in it or not.
TEST_F(ViewAidDialogs, AnEmptiedGridSpacingIsNamedAtOkAndNothingIsStored)
{
    // The two passes reach OK by different routes: with Enter the box has already handled the
    // empty text, without it OK is the first to look at it. Both must end the same way.
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "Enter pressed" : "no Enter");
        box->SunPo.Grd_x = 910;
        box->SunPo.Grd_y = 455;
        box->SunPo.Grd_Kakudo = 15;
        ui::TFgrid1 d(nullptr, *box);
        d.show();
        // Focus and mouse events are used below, so the test waits until the window is really on
        // the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        QLineEdit* edit = d.PairBox->lineEdit();
        edit->setFocus();
        edit->selectAll();
        // With all the text selected, one Backspace empties the box.
        QTest::keyClick(edit, Qt::Key_Backspace);
        if (enter)
            QTest::keyClick(edit, Qt::Key_Return);
        // Cleared after Enter and just before OK, so the single message counted below is the one
        // OK raised.
        messages.clear();
        QTest::mouseClick(d.OkButton, Qt::LeftButton);
        ASSERT_EQ(messages.boxes().size(), 1u);
        // The message quotes the refused text, which is why an empty box gives two quotes with
        // nothing between them.
        EXPECT_EQ(messages.boxes()[0].text, QStringLiteral("'' は数値ではありません。"));
        EXPECT_TRUE(d.isVisible());
        // The box stays empty and is not refilled with the stored spacing or a smallest allowed
        // value, so the user sees what was refused.
        EXPECT_EQ(d.PairBox->currentText(), QString());
        EXPECT_DOUBLE_EQ(box->SunPo.Grd_x, 910);
        EXPECT_DOUBLE_EQ(box->SunPo.Grd_y, 455);
        d.CancelButton->click();
    }
}

// Enter in the spacing pair writes to the canvas at once, but the angle and the width wait for OK.
// OK must check every value before it stores one: here the angle 30 is good and the width 4.5 is
// not, so neither is stored.
TEST_F(ViewAidDialogs, GridOkStoresEverythingOrNothing)
{
    box->FGridview = 2;
    box->SunPo.Grd_Kakudo = 15;
    box->FGridviewHaba = 6;
    ui::TFgrid1 d(nullptr, *box);
    d.show();
    TypeAndEnter(d.PairBox, QStringLiteral("300,600"));
    EXPECT_DOUBLE_EQ(box->SunPo.Grd_x, 300); // applied at once
    EXPECT_DOUBLE_EQ(box->SunPo.Grd_y, 600);
    TypeAndEnter(d.AngleBox, QStringLiteral("30"));
    // 4.5 is refused as a width, while 8 is accepted below.
    d.HabaEdit->setText(QStringLiteral("4.5"));
    messages.clear();
    EXPECT_FALSE(d.OkClick());
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_TRUE(d.isVisible());
    // The angle still reads 15 although 30 was typed and entered. This would fail if OK stored the
    // angle before it looked at the width.
    EXPECT_DOUBLE_EQ(box->SunPo.Grd_Kakudo, 15);
    EXPECT_EQ(box->FGridviewHaba, 6);

    d.HabaEdit->setText(QStringLiteral("8"));
    EXPECT_TRUE(d.OkClick());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The 30 typed before the refused OK is still held by the dialog, so only the width had to be
    // corrected.
    EXPECT_DOUBLE_EQ(box->SunPo.Grd_Kakudo, 30);
    EXPECT_EQ(box->FGridviewHaba, 8);
    // OK leaves the subdivision at the 2 set at the start, as no grid button was pressed.
    EXPECT_EQ(box->FGridview, 2);

    // " 非表示 " hides the grid and closes at once.
    ui::TFgrid1 e(nullptr, *box);
    e.show();
    e.HideButton->click();
    EXPECT_EQ(box->FGridview, 0);
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(e.result(), QDialog::Accepted);

    // A click on "ｸﾞﾘｯﾄﾞ角度" sets the angle to nought.
    ui::TFgrid1 f(nullptr, *box);
    f.show();
    QTest::mouseClick(f.AngleLabel, Qt::LeftButton);
    // The label writes "0.0", not the six decimals that Enter in the box produces.
    EXPECT_EQ(f.AngleBox->currentText(), QStringLiteral("0.0"));
    EXPECT_DOUBLE_EQ(f.AngleBox->Anser, 0);
}

// ---- The scale-mark dialog ----

TEST_F(ViewAidDialogs, ScaleMarksTakeOnlyValuesAboveNought)
{
    // The dialog gets no canvas box and reads MemoriSet directly, so these values are its whole
    // starting state. They stay changed from one dialog to the next.
    MemoriSet.Memori_Lx = 910;
    MemoriSet.Memori_Ly = 455;
    MemoriSet.Memori_de = 3;
    MemoriSet.Memori_de2 = 6;
    MemoriSet.Memori_totukan = 4;
    {
        ui::TFmomori1 d(nullptr);
        EXPECT_EQ(d.PairBox->currentText(), QStringLiteral("910,455"));
        // HighBox belongs to Memori_de2 and LowBox to Memori_de. The different values 6 and 3
        // would show a swap.
        EXPECT_EQ(d.HighBox->currentText(), QStringLiteral("6"));
        EXPECT_EQ(d.LowBox->currentText(), QStringLiteral("3"));
        EXPECT_EQ(d.TotukanBox->currentText(), QStringLiteral("4"));
    }
    // The rows build on each other and must keep their order. The first takes the two halves of
    // the pair apart: 0 leaves 910, while 500 replaces 455. The last refuses every negative value,
    // so it expects just what the third row stored.
    const struct {
        const char* pair;
        const char* high;
        const char* low;
        const char* every;
        double lx, ly, de2, de;
        int totukan;
    } cases[] = {
        // Nought keeps the previous value.
        {"0,500", "0", "0", "0", 910, 500, 6, 3, 4},
        // Texts that are no numbers fall back to the fresh program's values.
        {"1000,2000", "x", "y", "z", 1000, 2000, 4, 2, 5},
        {"455,455", "7.5", "1", "10", 455, 455, 7.5, 1, 10},
        {"-5,-5", "-1", "-2", "-3", 455, 455, 7.5, 1, 10},
    };
    for (const auto& c : cases) {
        ui::TFmomori1 d(nullptr);
        d.PairBox->setEditText(QString::fromLatin1(c.pair));
        d.HighBox->setEditText(QString::fromLatin1(c.high));
        d.LowBox->setEditText(QString::fromLatin1(c.low));
        d.TotukanBox->setEditText(QString::fromLatin1(c.every));
        // No Enter was pressed in the boxes, so OK has to parse all four texts itself.
        d.OkButton->click();
        EXPECT_DOUBLE_EQ(MemoriSet.Memori_Lx, c.lx) << c.pair;
        EXPECT_DOUBLE_EQ(MemoriSet.Memori_Ly, c.ly) << c.pair;
        EXPECT_DOUBLE_EQ(MemoriSet.Memori_de2, c.de2) << c.high;
        EXPECT_DOUBLE_EQ(MemoriSet.Memori_de, c.de) << c.low;
        EXPECT_EQ(MemoriSet.Memori_totukan, c.totukan) << c.every;
    }
    // Cancel stores nothing.
    ui::TFmomori1 d(nullptr);
    d.HighBox->setEditText(QStringLiteral("2"));
    d.CancelButton->click();
    // 7.5 was stored by the third row and kept by the fourth, so it is what a cancelled 2 must
    // leave in place.
    EXPECT_DOUBLE_EQ(MemoriSet.Memori_de2, 7.5);
}

// ---- The main window ----

using MenuActions = WindowTest;

// Finds an item by its exact caption, in submenus as well, because findChildren searches all
// descendants. The first match wins and no match gives null. A caption changed in the menu, even
// from half-width to full-width kana, has to be changed in these tests too.
QAction* MenuItem(ui::TFRycad1& w, const QString& text)
{
    for (QMenu* m : w.menuBar()->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (a->text() == text)
                return a;
    return nullptr;
}

TEST_F(MenuActions, OffsetWindowOpensAndClosesWithItsButton)
{
    // Offsets other than zero, so that the zeros checked after closing show a real reset.
    b->SunPo.ofs_x = 5;
    b->SunPo.ofs_y = 7;
    w->Action56Execute(nullptr);
    ASSERT_TRUE(w->MyOfset1);
    EXPECT_TRUE(w->Speedofset1->isChecked());
    // The same action opens and closes: it looks at whether the offset window exists, so a second
    // call removes it and clears both offsets.
    w->Action56Execute(nullptr);
    EXPECT_FALSE(w->MyOfset1);
    EXPECT_FALSE(w->Speedofset1->isChecked());
    EXPECT_DOUBLE_EQ(b->SunPo.ofs_x, 0);
    EXPECT_DOUBLE_EQ(b->SunPo.ofs_y, 0);

    // A stored place beyond the window: the button pulls it in, the action
    // does not.
    w->resize(1000, 700);
    // In a window of 1000 by 700 this place lies outside both ways. The button's route brings it
    // to 500, 690, counted from the window's own corner.
    w->ofv_left = 1500;
    w->ofv_top = 900;
    // setChecked does not emit clicked, so the handler is called by hand. It follows the button's
    // state: pressed opens the offset window, released closes it.
    w->Speedofset1->setChecked(true);
    w->Speedofset1Click();
    ASSERT_TRUE(w->MyOfset1);
    EXPECT_EQ(w->MyOfset1->pos(), QPoint(w->x() + 500, w->y() + 690));
    w->Speedofset1->setChecked(false);
    w->Speedofset1Click();
    EXPECT_FALSE(w->MyOfset1);
    // Beyond the window but on the screen: the action keeps it there (a
    // place beyond the screen would be pulled back onto it).
    w->ofv_left = 1100;
    w->ofv_top = 720;
    w->Action56Execute(nullptr);
    ASSERT_TRUE(w->MyOfset1);
    EXPECT_EQ(w->MyOfset1->pos(), QPoint(w->x() + 1100, w->y() + 720));
    w->Action56Execute(nullptr);
}

TEST_F(MenuActions, ReleasingTheFixedViewHoldsTheShownView)
{
    // The first call fixes the view and the second releases it. On release the current scale,
    // centre and edges are copied into the H_ fields.
    w->Action15Execute(nullptr);
    EXPECT_TRUE(b->FView_hani_Kotei);
    EXPECT_TRUE(w->Action[15]->isChecked());
    EXPECT_TRUE(w->koteiSpeedButton->isChecked());
    // All seven values differ, so a copy that ends up in the wrong H_ field fails its check.
    b->Fbairitu = 2.5;
    b->center_x = 10;
    b->center_y = 20;
    b->left_x = -1;
    b->left_y = -2;
    b->Right_x = 21;
    b->Right_y = 42;
    w->Action15Execute(nullptr);
    EXPECT_FALSE(b->FView_hani_Kotei);
    EXPECT_FALSE(w->koteiSpeedButton->isChecked());
    EXPECT_DOUBLE_EQ(b->H_bairitu, 2.5);
    EXPECT_DOUBLE_EQ(b->H_center_x, 10);
    EXPECT_DOUBLE_EQ(b->H_center_y, 20);
    EXPECT_DOUBLE_EQ(b->H_Left_x, -1);
    EXPECT_DOUBLE_EQ(b->H_Left_y, -2);
    EXPECT_DOUBLE_EQ(b->H_Right_x, 21);
    EXPECT_DOUBLE_EQ(b->H_Right_y, 42);
}

TEST_F(MenuActions, PaintFromTheMenuTurnsItsTickOverAndTheButtonFollows)
{
    // The tick is the menu item's; the action itself is never ticked, so
    // that Esc, which runs the first ticked action again, leaves the fills.
    QAction* item = w->PAINT1;
    ASSERT_TRUE(item);
    // As with the offset button, the state is set first and the handler then carries it over to
    // the tick.
    w->paintSpeedButton->setChecked(true);
    w->paintSpeedButtonClick();
    ASSERT_TRUE(item->isChecked());
    EXPECT_FALSE(w->Action[2]->isChecked());
    w->paintSpeedButton->setChecked(false); // out of step with the tick
    // The tick is on and the button off at this point. Turning the tick over gives off, while
    // turning the button over would give on, so the checks below show that the tick decides.
    w->Action[2]->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(w->paintSpeedButton->isChecked());
    EXPECT_FALSE(b->FGra_on);
    // The way back goes through the menu item itself, so both entrances are seen to drive the
    // tick, the button and FGra_on together.
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(w->paintSpeedButton->isChecked());
    EXPECT_TRUE(b->FGra_on);
    EXPECT_FALSE(w->Action[2]->isChecked());
}

TEST_F(MenuActions, ViewItemsHideAndShowPartsOfTheWindow)
{
    QAction* commands = MenuItem(*w, QStringLiteral("ﾒｲﾝ作画編集ｺﾏﾝﾄﾞ"));
    QAction* layers = MenuItem(*w, QStringLiteral("ｸﾞﾙ-ﾌﾟﾚｲﾔ表示ｺﾏﾝﾄﾞ"));
    ASSERT_TRUE(commands && layers);
    EXPECT_TRUE(commands->isChecked());
    EXPECT_TRUE(layers->isChecked());
    commands->trigger();
    // isHidden tells whether this panel itself was hidden. isVisible would also be false while a
    // parent is not on the screen.
    EXPECT_TRUE(w->Panel3->isHidden());
    EXPECT_FALSE(commands->isChecked());
    commands->trigger();
    EXPECT_FALSE(w->Panel3->isHidden());
    layers->trigger();
    EXPECT_TRUE(w->Panel2->isHidden());
    layers->trigger();
    EXPECT_FALSE(w->Panel2->isHidden());

    // "ｻﾌﾞ作画編集ｺﾏﾝﾄﾞ": the quick window and its tick.
    w->QuickWindowClose();
    w->Action[47]->trigger();
    EXPECT_TRUE(w->mquick2);
    EXPECT_TRUE(w->Action[47]->isChecked());
    w->Action[47]->trigger();
    EXPECT_FALSE(w->mquick2);
    EXPECT_FALSE(w->Action[47]->isChecked());
}

TEST_F(MenuActions, AxisAngleAndScaleMarkButtons)
{
    bool setAfter = true;
    QPoint seen;
    bool atCursor = false;
    // This stands in for the modal dialog, which would otherwise wait for a user. It stores the
    // angle and returns whether one was set, and the axis button takes its pressed state from
    // that. The captured locals must live as long as the window can call it.
    w->AxisAngleDialog = [&](ui::TFRycad1& win, QPoint cursor, bool fromArrow) {
        seen = cursor;
        atCursor = fromArrow;
        win.cadBox1->SunPo.Zikukaku = setAfter ? 25 : 0;
        return setAfter;
    };
    w->Action[55]->trigger();
    EXPECT_FALSE(atCursor);
    EXPECT_TRUE(w->zikuSpeedButton1->isChecked());
    setAfter = false;
    w->Action55Execute(nullptr);
    EXPECT_FALSE(w->zikuSpeedButton1->isChecked());
    // "▼" also keeps the angle for the axis button.
    setAfter = true;
    // Put to 0 so that the 25 found below can only have been written by this button.
    w->s_zikukaku = 0;
    w->zikuSpeedButton2->click();
    EXPECT_TRUE(atCursor);
    EXPECT_TRUE(w->zikuSpeedButton1->isChecked());
    EXPECT_DOUBLE_EQ(w->s_zikukaku, 25);

    int marks = 0;
    w->ScaleMarkDialog = [&](ui::TFRycad1&, QPoint) { ++marks; };
    w->SpeedmemoButton2->click();
    EXPECT_EQ(marks, 1);
}

TEST_F(MenuActions, DialogsOfOtherPartsAreGreyedUntilTheirMakerIsGiven)
{
    using D = ui::TFRycad1::MenuDialog;
    // Each row names its entrance in one of two ways: a number for an entry of Action, or 0 and a
    // caption to look up in the menus. The number is tested first, so the caption may be null when
    // it is not 0.
    const struct {
        D which;
        int action;           // 0: a menu item of its own
        const char16_t* item; // its caption
    } cases[] = {
        {D::BasicSettings, 5, nullptr},      {D::PaintColours, 65, nullptr},
        {D::SystemSettings, 30, nullptr},    {D::DimensionSettings, 63, nullptr},
        {D::TextFrameSettings, 64, nullptr}, {D::BoxListSettings, 0, u"数値入力ﾎﾞｯｸｽ設定"},
        {D::About, 0, u"バージョン情報"},      {D::TextSearch, 0, u"文字列位置検索"},
    };
    for (const auto& c : cases) {
        QAction* a = c.action ? w->Action[static_cast<size_t>(c.action)]
                              : MenuItem(*w, QString::fromUtf16(c.item));
        ASSERT_TRUE(a) << static_cast<int>(c.which);
        // The window itself gives every one of them, the search window too.
        EXPECT_TRUE(a->isEnabled()) << static_cast<int>(c.which);
        int shown = 0;
        // Replacing the maker must not grey the item. The replacement only counts its calls and
        // returns no widget, so nothing opens.
        w->SetMenuDialog(c.which, [&](ui::TFRycad1&, QPoint) -> QWidget* {
            ++shown;
            return nullptr;
        });
        EXPECT_TRUE(a->isEnabled()) << static_cast<int>(c.which);
        a->trigger();
        EXPECT_EQ(shown, 1) << static_cast<int>(c.which);
        // A null maker takes the dialog away, and the item has to turn grey at once rather than do
        // nothing when chosen.
        w->SetMenuDialog(c.which, nullptr);
        EXPECT_FALSE(a->isEnabled()) << static_cast<int>(c.which);
    }
    // This button shares the paint colours maker, which the loop has just taken away. Giving one
    // again enables it, as the next test shows.
    EXPECT_FALSE(w->ptitButton1->isEnabled());
    // The attribute pick is a canvas command, no dialog: F5 runs it.
    EXPECT_TRUE(w->Action[3]->isEnabled());
}

TEST_F(MenuActions, BasicSettingsPlaceTheDialogAndRefreshThePenButton)
{
    // Moved away from the corner, so a dialog placed from the screen's origin instead of the
    // window's would fail the check on its position.
    w->move(40, 30);
    QPoint at;
    w->SetMenuDialog(ui::TFRycad1::MenuDialog::BasicSettings,
                     [&](ui::TFRycad1& win, QPoint topLeft) -> QWidget* {
                         at = topLeft;
                         // The pen button must be refreshed after the maker returns. Colour number
                         // 3 picks Pen_color[3], so 0x123456 reaches the button.
                         win.cadBox1->FPencol = 3;
                         win.cadBox1->FPentyp = 2;
                         win.cadBox1->Pen_color[3] = 0x123456;
                         win.cadBox1->Color = 0xABCDEF;
                         return nullptr;
                     });
    w->Action[5]->trigger();
    EXPECT_EQ(at, QPoint(w->x() + 150, w->y() + 80));
    EXPECT_EQ(w->MSpeedButton1->FSencolor, 0x123456u);
    // Pen type 2 arrives at the button as style 1, one less.
    EXPECT_EQ(w->MSpeedButton1->Fpstyle, 1);
    EXPECT_EQ(w->MSpeedButton1->FBackcolor, 0xABCDEFu);

    // The paint colours leave the background; their "▼" runs them too.
    w->SetMenuDialog(ui::TFRycad1::MenuDialog::PaintColours,
                     [&](ui::TFRycad1& win, QPoint topLeft) -> QWidget* {
                         at = topLeft;
                         win.cadBox1->Pen_color[3] = 0x654321;
                         win.cadBox1->Color = 0x111111;
                         return nullptr;
                     });
    EXPECT_TRUE(w->ptitButton1->isEnabled());
    w->ptitButton1->click();
    // The paint colours maker is given the point 0, 0, which is what isNull means for a QPoint.
    // The variable still held the earlier place, so this value comes from the second call.
    EXPECT_TRUE(at.isNull());
    EXPECT_EQ(w->MSpeedButton1->FSencolor, 0x654321u);
    // Color was changed to 0x111111, yet the button keeps the background from the basic settings.
    // Only the pen colour is refreshed here.
    EXPECT_EQ(w->MSpeedButton1->FBackcolor, 0xABCDEFu);
}

TEST_F(MenuActions, TextSearchWindowIsMadeOnce)
{
    int made = 0;
    w->SetMenuDialog(ui::TFRycad1::MenuDialog::TextSearch,
                     [&](ui::TFRycad1& win, QPoint) -> QWidget* {
                         ++made;
                         // A real widget is returned this time, so the window has something to
                         // keep for the second call. As a child of the main window it is deleted
                         // along with it.
                         return new QWidget(&win, Qt::Tool);
                     });
    w->N66Click();
    w->N66Click();
    EXPECT_EQ(made, 1);
}

TEST_F(MenuActions, HelpSaysThereIsNoHelpFile)
{
    boxes.clear();
    MenuItem(*w, QStringLiteral("ヘルプ"))->trigger();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text,
              QStringLiteral("現在はヘルプファイルは有りません。\nRyCADのHPの気ままに解説をご覧ください。"));
}

TEST_F(MenuActions, SelectionAndKeptRangeAreCleared)
{
    b->MyDraw1->Fdata.push_back(Rdata{});
    b->Hani_kiokuAru = true;
    MenuItem(*w, QStringLiteral("前範囲保持データを削除"))->trigger();
    EXPECT_FALSE(b->Hani_kiokuAru);
}

// The point picks close the edit menu and interrupt the running command.
TEST_F(MenuActions, ThePointPicksInterruptTheRunningCommand)
{
    const std::pair<const char16_t*, Sbuttontype> picks[] = {
        {u"2点間", dtNitenkan}, {u"線上点", dtSenZyouTen}, {u"円上点", dtEnZyouTen}};
    for (auto [caption, mode] : picks) {
        SCOPED_TRACE(mode);
        // Set again for every pick, because the pick before it has replaced the running command.
        b->FButonType = dtSen;
        QAction* a = MenuItem(*w, QString::fromUtf16(caption));
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_EQ(b->FButonType, mode);
        // The interrupted command is kept in FlgButonType while FButonType holds the pick.
        EXPECT_EQ(b->FlgButonType, dtSen);
    }
}

// ---- Clipboard pictures and external programs ----

struct ClipboardExchange : WindowTest {
    // The backend is declared before the clipboard that is built on it, so it is destroyed after
    // it. Held in memory, the contents can be inspected without touching the system's clipboard.
    platform::MemoryClipboardBackend memory;
    platform::Clipboard clip{memory};
    void SetUp() override
    {
        WindowTest::SetUp();
        // Only the address is handed over; the fixture goes on owning the clipboard.
        w->ExchangeClipboard = &clip;
    }
};

// Four runs in all: each answer to the black question, through the action and through the menu
// item N78. The pictures must match the canvas pixel for pixel in size.
TEST_F(ClipboardExchange, PictureOfTheCanvasReplacesTheClipboard)
{
    const double cy = mainwindow_test::LineAcrossTheView(*b);
    // Green has the same value whether red or blue comes first in the number, so the pixel check
    // does not depend on the byte order.
    b->Pen_color[1] = 0x00FF00; // green
    const int row = b->WorldToPixelY(cy);

    for (bool yes : {true, false}) {
        for (QAction* item : {w->Action[62], w->N78}) {
            // A format the picture does not use is put in first. It must be gone afterwards, which
            // shows that the clipboard is replaced as a whole and not added to.
            clip.SetData(QStringLiteral("Rystock00"), QByteArray("kept?"));
            // The answer is set before the trigger, because the question is asked and answered
            // while trigger is still running.
            boxes.answerWith(yes ? platform::MsgResult::Yes : platform::MsgResult::No);
            ASSERT_TRUE(item->isEnabled());
            item->trigger();
            ASSERT_FALSE(boxes.boxes().empty());
            EXPECT_EQ(boxes.boxes().back().text, QStringLiteral("線文字を黒色で出力しますか？"));
            const QMimeData* held = memory.contents();
            ASSERT_TRUE(held);
            EXPECT_FALSE(clip.GetData(QStringLiteral("Rystock00")));
            const QByteArray svg = held->data(QStringLiteral("image/svg+xml"));
            EXPECT_TRUE(svg.contains(
                QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(b->Width).arg(b->Height).toUtf8()))
                << svg.left(400).constData();
            const QImage img = qvariant_cast<QImage>(held->imageData());
            ASSERT_EQ(img.size(), QSize(b->Width, b->Height));
            // The sample lies on the line at mid-width: opaque black after Yes, the pen's own
            // opaque green after No.
            EXPECT_EQ(img.pixel(b->Width / 2, row), yes ? 0xFF000000u : 0xFF00FF00u);
            // Five pixels off the line the picture must be fully transparent. The sample is taken
            // above the line, or below it when the line is within five pixels of the top edge, so
            // it stays inside the image.
            EXPECT_EQ(qAlpha(img.pixel(b->Width / 2, row > 5 ? row - 5 : row + 5)), 0);
        }
    }
}

// The width and height attributes of an SVG, in millimetres; 0 when they
// carry no unit of length.
QSizeF SvgSizeInMm(const QByteArray& svg)
{
    // Reads only as far as the first svg element, which carries the size of the whole picture.
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"svg") {
            auto mm = [&](const QString& name) {
                const QString v = xml.attributes().value(name).toString();
                // Factors from each unit to millimetres: "10cm" gives 10 * 10 = 100, and 72pt
                // gives 25.4. A bare number or "px" matches no entry and gives 0.
                static const std::pair<QString, double> units[] = {
                    {"mm", 1}, {"cm", 10}, {"in", 25.4}, {"pt", 25.4 / 72}};
                for (const auto& [unit, factor] : units)
                    if (v.endsWith(unit))
                        return v.chopped(unit.size()).toDouble() * factor;
                return 0.0;
            };
            return {mm(QStringLiteral("width")), mm(QStringLiteral("height"))};
        }
    // Without any svg element the result is a default QSizeF, which is -1 by -1 and not 0 by 0.
    return {};
}

TEST_F(ClipboardExchange, PictureFormsHaveOneSizeInMillimetres)
{
    for (QAction* item : {w->Action[62], w->N78}) {
        boxes.answerWith(platform::MsgResult::No);
        item->trigger();
        const QMimeData* held = memory.contents();
        ASSERT_TRUE(held);
        const QSizeF svg = SvgSizeInMm(held->data(QStringLiteral("image/svg+xml")));
        // The PNG as another program gets it: encoded from the image.
        QByteArray png;
        {
            QBuffer out(&png);
            out.open(QIODevice::WriteOnly);
            ASSERT_TRUE(qvariant_cast<QImage>(held->imageData()).save(&out, "PNG"));
        }
        const QImage read = QImage::fromData(png, "PNG");
        ASSERT_FALSE(read.isNull());
        // Checked before the division below; an image without a resolution would make the size
        // meaningless.
        ASSERT_GT(read.dotsPerMeterX(), 0);
        // Pixels divided by dots per metre, times 1000: 378 pixels at 3780 dots per metre are 100
        // mm.
        const QSizeF pngMm(read.width() * 1000.0 / read.dotsPerMeterX(),
                           read.height() * 1000.0 / read.dotsPerMeterY());
        // The tolerance is relative because an image keeps whole dots per metre. At 96 dpi the
        // exact 3779.5 becomes 3780, a small error that grows with the picture.
        EXPECT_NEAR(svg.width(), pngMm.width(), pngMm.width() * 1e-3);
        EXPECT_NEAR(svg.height(), pngMm.height(), pngMm.height() * 1e-3);
        // At the canvas's own resolution, as it shows on the screen.
        const double dpi = w->canvasWidget->logicalDpiX();
        // At 96 dpi a canvas 960 pixels wide must come out as 960 * 25.4 / 96 = 254 mm.
        EXPECT_NEAR(svg.width(), b->Width * 25.4 / dpi, 0.05);
        EXPECT_NEAR(svg.height(), b->Height * 25.4 / dpi, 0.05);
    }
}

// Replaces the choice, the settings, the table and the program run with scripted ones that count
// their calls. A run ends only when a test calls End, so the time while the program is running can
// be examined step by step.
struct ExternalPrograms : ClipboardExchange {
    int chosen = 0, tables = 0, runs = 0;
    bool choose = true;
    QString ranPath, ranDir, clipAtStart, tableText;
    // The window's callback for the end of the run, kept until End calls it with whether the
    // program started.
    std::function<void(bool)> finish;

    struct ScriptedRun : ui::ExternalProgramRun {};

    void GiveParts()
    {
        ui::ExternalProgramParts parts;
        parts.chooseProgram = [this](ui::TFRycad1&, QPoint, QString& name) {
            ++chosen;
            // The name is filled in even when the choice is then cancelled, which lets a test
            // check what the window does with it.
            name = QStringLiteral("/opt/tools dir/make table");
            return choose;
        };
        parts.settingsBlock = [](TcadBox&, QStringList& list) {
            list << QStringLiteral("read_begin") << QStringLiteral("scale=100")
                 << QStringLiteral("read_end");
        };
        parts.buildTable = [this](ui::TFRycad1&) {
            ++tables;
            // The clipboard is read at the moment the table is built, so tableText shows what the
            // builder would have to work with.
            tableText = clip.GetText().value_or(QString());
        };
        w->SetExternalProgramParts(parts);
        w->RunExternalProgram = [this](ui::TFRycad1&, const QString& path, const QString& dir,
                                       std::function<void(bool)> done) {
            ++runs;
            ranPath = path;
            ranDir = dir;
            // Read as the program starts, to show that the settings are already on the clipboard
            // by then.
            clipAtStart = clip.GetText().value_or(QString());
            finish = std::move(done);
            return std::make_unique<ScriptedRun>();
        };
    }
    // Plays the end of the program. Rows go onto the clipboard first, as the program would leave
    // them; without rows the clipboard is not touched.
    void End(bool started, const QString& rows = {})
    {
        if (!rows.isEmpty())
            clip.SetText(rows);
        // Moved out and emptied before the call, since the callback may start another run, which
        // would store a new finish.
        auto done = std::move(finish);
        finish = nullptr;
        done(started);
        // Lets anything the callback has posted to the event loop run before the test looks at the
        // result.
        QCoreApplication::processEvents();
    }
};

TEST_F(ExternalPrograms, GreyedUntilTheirPartsAreGiven)
{
    // The window gives all three parts itself.
    EXPECT_TRUE(w->ExternalParts().buildTable);
    EXPECT_TRUE(w->Action[74]->isEnabled());
    // One part is removed and the others are kept, so a single missing part must be enough to grey
    // both actions.
    ui::ExternalProgramParts without = w->ExternalParts();
    without.buildTable = nullptr;
    w->SetExternalProgramParts(without);
    EXPECT_FALSE(w->Action[74]->isEnabled());
    EXPECT_FALSE(w->Action[75]->isEnabled());
    GiveParts();
    EXPECT_TRUE(w->Action[74]->isEnabled());
    EXPECT_FALSE(w->Action[75]->isEnabled()); // nothing has run yet
}

TEST_F(ExternalPrograms, RunHandsOverTheSettingsAndTurnsTheRowsIntoATable)
{
    GiveParts();
    w->Action[74]->trigger();
    EXPECT_EQ(chosen, 1);
    ASSERT_EQ(runs, 1);
    // The path contains a blank and must arrive whole, with the folder cut off at the last slash
    // only.
    EXPECT_EQ(ranPath, QStringLiteral("/opt/tools dir/make table"));
    EXPECT_EQ(ranDir, QStringLiteral("/opt/tools dir"));
    // The window joins the lines of the settings block and ends each with a line break, the last
    // one included.
    EXPECT_EQ(clipAtStart, QStringLiteral("read_begin\nscale=100\nread_end\n"));
    // While it runs, no second run starts.
    EXPECT_TRUE(w->ExternalProgramRunning());
    EXPECT_FALSE(w->Action[74]->isEnabled());
    EXPECT_FALSE(w->Action[75]->isEnabled());
    // Triggering a disabled action does nothing, so the handlers are called directly. They must
    // refuse a second run themselves.
    w->Action74Execute(nullptr);
    w->Action75Execute(nullptr);
    EXPECT_EQ(runs, 1);
    // Nothing happens before the program has ended.
    QCoreApplication::processEvents();
    EXPECT_EQ(tables, 0);

    End(true, QStringLiteral("1\t2\n3\t4\n"));
    EXPECT_FALSE(w->ExternalProgramRunning());
    EXPECT_EQ(tables, 1);
    EXPECT_EQ(tableText, QStringLiteral("1\t2\n3\t4\n"));
    EXPECT_TRUE(w->Action[74]->isEnabled());
    EXPECT_TRUE(w->Action[75]->isEnabled());

    // Again, without the choice.
    w->Action[75]->trigger();
    // Still 1: the repeat uses the name from the first run and does not ask again, while runs goes
    // up to 2.
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(w->Action[75]->isEnabled());
    End(true, QStringLiteral("5\n"));
    EXPECT_EQ(tables, 2);
    EXPECT_TRUE(w->Action[75]->isEnabled());
}

TEST_F(ExternalPrograms, ProgramThatCannotStartIsReportedAndBuildsNoTable)
{
    GiveParts();
    boxes.clear();
    w->Action[74]->trigger();
    // false reports that the program never started, so no rows are set and no table may follow.
    End(false);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("/opt/tools dir/make table")));
    EXPECT_EQ(tables, 0);
    EXPECT_FALSE(w->ExternalProgramRunning());
    EXPECT_TRUE(w->Action[74]->isEnabled());

    // A cancelled choice keeps the name but runs nothing.
    choose = false;
    w->Action[74]->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(w->Gaibu_fullname, QStringLiteral("/opt/tools dir/make table"));
    // A remembered name is not enough to offer the repeat, since no program has yet run.
    EXPECT_FALSE(w->Action[75]->isEnabled());
}

TEST_F(ExternalPrograms, RealProgramRunsInItsOwnFolderWithoutBlockingTheWindow)
{
    // Copied before GiveParts puts the scripted runner in its place, then set back so that a real
    // process is started.
    auto runner = w->RunExternalProgram; // the window's own
    GiveParts();
    w->RunExternalProgram = runner;
    // A folder with a blank: the path is the program, never a shell line.
    const QString folder = dir.path() + QStringLiteral("/my tools");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("/write here");
    {
        // The inner block closes the file before the program is started. Unwritten text would be
        // lost to it, and Linux refuses to run a file that is still open for writing.
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes to a relative name, so both the place of where.txt and its contents
        // show the working folder.
        f.write("#!/bin/sh\npwd > where.txt\n");
    }
    // A newly written file is not executable, so the start would fail without the execute right.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ui::ExternalProgramParts parts;
    parts.chooseProgram = [&](ui::TFRycad1&, QPoint, QString& name) {
        name = program;
        return true;
    };
    parts.settingsBlock = [](TcadBox&, QStringList& list) { list << QStringLiteral("read_begin"); };
    parts.buildTable = [this](ui::TFRycad1&) { ++tables; };
    w->SetExternalProgramParts(parts);
    w->Action[74]->trigger();
    EXPECT_TRUE(w->ExternalProgramRunning()); // the handler did not wait
    // The wait keeps the event loop going, which the window needs to learn that the process has
    // ended. It gives up after ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->ExternalProgramRunning(); }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(tables, 1);
    QFile where(folder + QStringLiteral("/where.txt"));
    ASSERT_TRUE(where.open(QIODevice::ReadOnly));
    // pwd may report the folder with symbolic links resolved, so it is compared with the canonical
    // path. trimmed takes off the line break.
    EXPECT_EQ(QString::fromUtf8(where.readAll()).trimmed(), QFileInfo(folder).canonicalFilePath());

    // A program that is not there.
    boxes.clear();
    parts.chooseProgram = [&](ui::TFRycad1&, QPoint, QString& name) {
        // The folder exists and only the program is absent, so the failure comes from the start
        // itself.
        name = folder + QStringLiteral("/missing");
        return true;
    };
    w->SetExternalProgramParts(parts);
    w->Action[74]->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->ExternalProgramRunning(); }, 10000));
    QCoreApplication::processEvents();
    // Still the one table from the first run: a failed start adds a message and no table.
    EXPECT_EQ(tables, 1);
    ASSERT_EQ(boxes.boxes().size(), 1u);
}

} // namespace

} // namespace mainwindow_menu_dialogs_test

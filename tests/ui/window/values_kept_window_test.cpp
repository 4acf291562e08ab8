// Values the user typed, kept where the user meets them in the main window:
// the plan fitting dialog's width is the width the panel shows and the
// fitting placed, and every box typed in the fitting dialogs is placed; the
// size typed for the free rectangle is the fixed rectangle's size; Esc
// leaves the numeric keypad without touching the box.

#include "ui/mainwindow_file_fixture.h"
#include "ui/platform_keys.h"
#include "ui/user_script.h"
#include "support/drawing_capture.h"

#include "canvas/tcadbox.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/dialogs/keypad_dialog.h"
#include "ui/dialogs/elevation_fitting_dialog.h"
#include "ui/dialogs/plan_fitting_dialog.h"
#include "ui/panels/fittings_panel.h"
#include "ui/panels/rectangle_panel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace values_kept_window_test {

namespace {

struct ValuesKept : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        w->activateWindow();
        QApplication::setActiveWindow(w.get());
        w->cadBox1->FRing_han = 0;
        settle();
    }
    TcadBox& box() const { return *w->cadBox1; }
    QPoint middle() const
    {
        return {box().WorldToPixelX((box().left_x + box().Right_x) / 2),
                box().WorldToPixelY((box().left_y + box().Right_y) / 2)};
    }
    // The extent of the figures from `from` on, in the drawing's units.
    QSizeF extent(int from = 0) const { return test_support::FiguresBounds(*box().MyDraw1, from).size(); }
    // A dialog the program shows takes the keyboard, as the platform makes
    // it the active window.
    static void activate(QWidget& d)
    {
        d.activateWindow();
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }
    // A click where the box's text ends: the box takes the focus, the caret
    // after its last character.
    static void clickAtTheEnd(QComboBox* b)
    {
        QLineEdit* e = b->lineEdit();
        QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(e->width() - 3, e->height() / 2));
    }
    // A value typed over the box's text as a user does: a click, Ctrl+A,
    // the keys; no Enter.
    static void typeOver(QComboBox* b, const QString& text)
    {
        clickAtTheEnd(b);
        uitest::CtrlA(true);
        uitest::TypeKeys(text);
    }
};

TEST_F(ValuesKept, ThePlanDialogsWidthIsTheWidthShownAndPlaced)
{
    w->Action[58]->trigger();
    settle();
    auto* p = dynamic_cast<ui::TFrame32*>(w->MyFrame[31]);
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->SpeedButton1, Qt::LeftButton); // "平面"
    ASSERT_EQ(p->ComboCalc2->currentText(), QStringLiteral("1800"));
    ASSERT_EQ(box().FButonType, dtBuzaikotei);
    // One placed at the panel's width first, to measure against.
    clickCanvas(middle());
    settle();
    const int first = figures();
    ASSERT_GT(first, 0);
    const double wide = extent().width();
    const double scale = box().FGrupe_Scale[box().FWriteGrupe_No & 15];

    // 700 typed over the width, then OK: no Enter in between.
    uitest::WhenShown<ui::TFmtategu5>([](ui::TFmtategu5& d) {
        activate(d);
        clickAtTheEnd(d.ComboCalc1);
        uitest::CtrlA(true);
        uitest::TypeKeys(QStringLiteral("700"));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    QTest::mouseClick(p->SpeedButton10, Qt::LeftButton); // "作成"
    settle();
    EXPECT_EQ(RFirstData15.W, 700);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("700")) << "the panel shows it";
    ASSERT_EQ(box().FButonType, dtBuzaikotei);
    clickCanvas(middle());
    settle();
    ASSERT_GT(figures(), first);
    EXPECT_NEAR((wide - extent(first).width()) * scale, 1800 - 700, 1e-6)
        << "the fitting placed is 700 wide";

    // A width that is no number keeps the dialog open with the box's message.
    const size_t told = boxes.boxes().size();
    uitest::WhenShown<ui::TFmtategu5>([this, told](ui::TFmtategu5& d) {
        activate(d);
        clickAtTheEnd(d.ComboCalc1);
        uitest::CtrlA(false);
        uitest::TypeKeys(QStringLiteral("5+"));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible()) << "refused, not placed";
        EXPECT_EQ(boxes.boxes().size(), told + 1);
        QTest::mouseClick(d.Button2, Qt::LeftButton);
    });
    QTest::mouseClick(p->SpeedButton10, Qt::LeftButton);
    settle();
    EXPECT_EQ(RFirstData15.W, 700) << "Cancel: the width before";
}

TEST_F(ValuesKept, EveryBoxTypedInTheFittingDialogsIsTakenAndPlaced)
{
    w->Action[58]->trigger();
    settle();
    auto* p = dynamic_cast<ui::TFrame32*>(w->MyFrame[31]);
    ASSERT_NE(p, nullptr);
    const double scale = box().FGrupe_Scale[box().FWriteGrupe_No & 15];

    // In plan: the width, the depth and the frame typed, none entered.
    QTest::mouseClick(p->SpeedButton1, Qt::LeftButton); // "平面"
    clickCanvas(middle());
    settle();
    const int first = figures();
    ASSERT_GT(first, 0);
    const QSizeF standard = extent() * scale;
    uitest::WhenShown<ui::TFmtategu5>([](ui::TFmtategu5& d) {
        activate(d);
        typeOver(d.ComboCalc1, QStringLiteral("1200"));
        typeOver(d.ComboCalc2, QStringLiteral("50+50"));
        typeOver(d.ComboCalc3, QStringLiteral("60"));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    QTest::mouseClick(p->SpeedButton10, Qt::LeftButton); // "作成"
    settle();
    EXPECT_EQ(RFirstData15.W, 1200);
    EXPECT_EQ(RFirstData15.Mikomi, 100);
    EXPECT_EQ(RFirstData15.Waku_Hw, 60);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("1200"));
    ASSERT_EQ(box().FButonType, dtBuzaikotei);
    clickCanvas(middle());
    settle();
    ASSERT_GT(figures(), first);
    // The frame is outside the width: 1800 between frames of 25 at first,
    // 1200 between frames of 60 now.
    const QSizeF placed = extent(first) * scale;
    EXPECT_NEAR(standard.width() - placed.width(), (1800 + 2 * 25) - (1200 + 2 * 60), 1e-6)
        << "placed at the width and frame typed";

    // A bad text in one box: its message, the dialog stays, nothing taken.
    const size_t told = boxes.boxes().size();
    uitest::WhenShown<ui::TFmtategu5>([this, told](ui::TFmtategu5& d) {
        activate(d);
        typeOver(d.ComboCalc1, QStringLiteral("900"));
        typeOver(d.ComboCalc4, QStringLiteral("5+"));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible()) << "refused, not placed";
        ASSERT_EQ(boxes.boxes().size(), told + 1);
        EXPECT_EQ(boxes.boxes().back().text, QStringLiteral("計算式が正しくありません"));
        // The width box was left for the other: the preview shows the width
        // it shows. Cancel gives back the width before the dialog.
        EXPECT_EQ(RFirstData15.W, 900) << "the width left is the width previewed";
        QTest::mouseClick(d.Button2, Qt::LeftButton);
    });
    QTest::mouseClick(p->SpeedButton10, Qt::LeftButton);
    settle();
    EXPECT_EQ(RFirstData15.W, 1200) << "nothing taken";
    EXPECT_EQ(box().FButonType, dtNo);

    // In elevation: the width and height typed, not entered. One placed
    // at the record's 1200 by 1900 first, to measure against.
    QTest::mouseClick(p->SpeedButton3, Qt::LeftButton); // "立面"
    settle();
    ASSERT_EQ(box().FButonType, dtBuzaikotei2);
    const int before = figures();
    clickCanvas(middle());
    settle();
    const int second = figures();
    ASSERT_GT(second, before);
    const QSizeF tall = extent(before) * scale;
    uitest::WhenShown<ui::TFmtategu4>([](ui::TFmtategu4& d) {
        activate(d);
        typeOver(d.ComboBCalc1, QStringLiteral("1500,2*450"));
        QTest::mouseClick(d.Button3, Qt::LeftButton);
    });
    QTest::mouseClick(p->SpeedButton4, Qt::LeftButton); // "作成"
    settle();
    EXPECT_EQ(RFirstData15.W, 1500);
    EXPECT_EQ(RFirstData15.H, 900);
    EXPECT_EQ(p->ComboBCalc1->currentText(), QStringLiteral("1500,900")) << "the panel shows it";
    ASSERT_EQ(box().FButonType, dtBuzaikotei2);
    clickCanvas(middle());
    settle();
    ASSERT_GT(figures(), second);
    const QSizeF typed = extent(second) * scale;
    EXPECT_NEAR(typed.width() - tall.width(), 1500 - 1200, 1e-6);
    EXPECT_NEAR(tall.height() - typed.height(), 1900 - 900, 1e-6);
}

TEST_F(ValuesKept, TheSizeTypedForTheFreeRectangleIsTheFixedRectanglesSize)
{
    w->Action[9]->trigger();
    settle();
    auto* p = dynamic_cast<ui::TFrame2*>(w->MyFrame[1]);
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->ToolButton1, Qt::LeftButton); // "任意寸法"
    ASSERT_TRUE(p->ComboBCalc1->hasFocus());
    uitest::CtrlA(true);
    uitest::TypeKeys(QStringLiteral("900,1800"));
    uitest::TapKey(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(KomandSet1.Sikaku_B, 900);

    QTest::mouseClick(p->ToolButton2, Qt::LeftButton); // "固定寸法"
    EXPECT_EQ(p->ComboBox1->currentText(), QStringLiteral("900,1800"));
    EXPECT_EQ(box().SunPo.Box_bd.x, 900);
    EXPECT_EQ(box().SunPo.Box_bd.y, 1800);
    EXPECT_EQ(p->ComboBox1->itemText(0), QStringLiteral("900,1800")) << "in its list too";
    clickCanvas(middle());
    settle();
    ASSERT_EQ(figures(), 4);
    const double scale = box().FGrupe_Scale[box().FWriteGrupe_No & 15];
    EXPECT_NEAR(extent().width() * scale, 900, 1e-6);
    EXPECT_NEAR(extent().height() * scale, 1800, 1e-6);

    // A size typed without Enter is kept as well; the free rectangle's
    // "0,0" is no size and leaves the fixed size as it was.
    QTest::mouseClick(p->ToolButton1, Qt::LeftButton);
    uitest::CtrlA(false);
    uitest::TypeKeys(QStringLiteral("600,300"));
    uitest::TapKey(Qt::Key_Space, QStringLiteral(" ")); // the other tool
    ASSERT_TRUE(p->ToolButton2->isChecked());
    EXPECT_EQ(p->ComboBox1->currentText(), QStringLiteral("600,300"));
    EXPECT_EQ(box().SunPo.Box_bd.x, 600);
    QTest::mouseClick(p->ToolButton1, Qt::LeftButton);
    QTest::mouseClick(p->SpeedButton3, Qt::LeftButton); // "自由": 0,0
    ASSERT_EQ(p->ComboBCalc1->currentText(), QStringLiteral("0,0"));
    QTest::mouseClick(p->ToolButton2, Qt::LeftButton);
    EXPECT_EQ(p->ComboBox1->currentText(), QStringLiteral("600,300"));
    EXPECT_EQ(box().SunPo.Box_bd.y, 300);
}

TEST_F(ValuesKept, EscLeavesTheKeypadOfASizeBoxAndTheSizeStays)
{
    w->Action[9]->trigger();
    settle();
    auto* p = dynamic_cast<ui::TFrame2*>(w->MyFrame[1]);
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->ToolButton2, Qt::LeftButton);
    TComboBCalc* size = p->ComboBox1;
    uitest::CtrlA(true);
    uitest::TypeKeys(QStringLiteral("450,450"));
    uitest::TapKey(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(box().SunPo.Box_bd.x, 450);

    bool closed = false;
    uitest::WhenShown<ui::TFcalc1>([&closed](ui::TFcalc1& k) {
        activate(k);
        uitest::TypeKeys(QStringLiteral("12"));
        ASSERT_EQ(k.Edit1->text(), QStringLiteral("12"));
        uitest::TapKey(Qt::Key_Escape);
        closed = !k.isVisible();
        EXPECT_FALSE(k.ok_cancel);
    });
    QTest::mouseDClick(size->lineEdit(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(closed) << "Esc closes the keypad";
    EXPECT_EQ(size->currentText(), QStringLiteral("450,450"));
    EXPECT_EQ(box().SunPo.Box_bd.x, 450);
    EXPECT_EQ(box().SunPo.Box_bd.y, 450);
}

} // namespace

} // namespace values_kept_window_test

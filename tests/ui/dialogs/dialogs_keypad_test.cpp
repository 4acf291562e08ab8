// The numeric keypad: the keys compose the text whichever mouse button
// presses them, what closes it and how, the mouse leaving it, and a value
// box that takes the keypad's text through the program's own pop-up.

#include "ui/dialogs/keypad_dialog.h"

#include "ui/widget_app.h"
#include "ui/user_script.h"

#include "ui/controls/combo_calc.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <vector>

namespace dialogs_keypad_test {

namespace {

using ui::TFcalc1;

// The helpers are protected so that the value box tests further down can derive from this class
// and press keys the same way.
class Keypad : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(uitest::EnsureWidgetApp()); }

    // Presses the key with this caption as the user does: the mouse goes
    // down on it (and up again).
    static void press(TFcalc1& k, QStringView caption, Qt::MouseButton button = Qt::LeftButton)
    {
        // Clear and back are buttons of their own, outside Keys, so they are picked by caption
        // first. The spaces around the back caption, one before and two after, are part of the
        // match.
        QPushButton* key = caption == u"クリア"      ? k.ClearKey
                           : caption == u" バック  " ? k.BackKey
                                                     : nullptr;
        for (QPushButton* b : k.Keys)
            if (!key && b->text() == caption)
                key = b;
        ASSERT_NE(key, nullptr) << caption.toString().toStdString();
        // Real press and release events are sent because QPushButton::click() carries no mouse
        // button, and right and middle presses must work too.
        uitest::PressAndRelease(key, button);
    }

    static void key(QWidget& w, int k)
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &e);
    }
};

TEST_F(Keypad, KeysComposeTheTextWithAnyMouseButton)
{
    struct Case {
        std::vector<QStringView> keys;
        Qt::MouseButton button;
        QString text;
    };
    // One key may add several characters: 9, 00, 000, point, 8 give 900000.8. Back removes the
    // last character, so 1, 2, back, 3 leave 13.
    const Case cases[] = {
        {{u"1", u"2", u"*", u"3"}, Qt::LeftButton, "12*3"},
        {{u"(", u"4", u"+", u"5", u")", u"/", u"6", u"-", u"7"}, Qt::RightButton, "(4+5)/6-7"},
        {{u"9", u"00", u"000", u".", u"8"}, Qt::MiddleButton, "900000.8"},
        {{u"1", u",", u"0"}, Qt::LeftButton, "1,0"},
        {{u"1", u"2", u" バック  ", u"3"}, Qt::LeftButton, "13"},
        {{u"5", u"クリア", u"6"}, Qt::RightButton, "6"},
        {{u" バック  "}, Qt::LeftButton, ""}, // nothing to take back
    };
    for (const Case& c : cases) {
        TFcalc1 k;
        for (QStringView caption : c.keys)
            press(k, caption, c.button);
        EXPECT_EQ(k.Edit1->text(), c.text);
        EXPECT_EQ(k.Edit1->cursorPosition(), c.text.size()) << "the caret goes to the end";
    }
}

TEST_F(Keypad, KeysAppendAfterTypedTextWhereverTheCaretWas)
{
    TFcalc1 k;
    k.Edit1->setText("250");
    // With the caret at the front, inserting at the caret would put the "*" before the 250.
    k.Edit1->setCursorPosition(0);
    press(k, u"*");
    press(k, u"2");
    EXPECT_EQ(k.Edit1->text(), "250*2");
    EXPECT_EQ(k.Edit1->cursorPosition(), 5);
}

TEST_F(Keypad, StartsEmptyAndUnconfirmedEachTimeItIsShown)
{
    TFcalc1 k;
    EXPECT_TRUE(k.Edit1->text().isEmpty());
    EXPECT_FALSE(k.ok_cancel);
    // Text and flag are both dirtied first, so the checks after show() prove that showing resets
    // them. Text set before show() is lost for the same reason.
    k.Edit1->setText("7");
    k.ok_cancel = true;
    k.show();
    EXPECT_TRUE(k.Edit1->text().isEmpty());
    EXPECT_FALSE(k.ok_cancel);
    EXPECT_EQ(k.windowTitle(), "数値入力 （マウス及びキー入力可　計算式も可）");
    k.hide();
}

TEST_F(Keypad, OnlyOkConfirmsEscCancelsEnterDoesNothing)
{
    enum class Way { Ok, Cancel, CloseBox, Enter, Esc };
    struct Case {
        Way way;
        bool open;
        bool confirmed;
    };
    // Enter is the one way that leaves the window open. A QDialog commonly presses its default
    // button on Return, which would close the keypad in the middle of an entry.
    const Case cases[] = {
        {Way::Ok, false, true},     {Way::Cancel, false, false}, {Way::CloseBox, false, false},
        {Way::Enter, true, false},  {Way::Esc, false, false},
    };
    for (const Case& c : cases) {
        TFcalc1 k;
        k.show();
        press(k, u"4");
        switch (c.way) {
        case Way::Ok: k.Button1->click(); break;
        case Way::Cancel: k.Button2->click(); break;
        case Way::CloseBox: k.close(); break;
        case Way::Enter: key(*k.Edit1, Qt::Key_Return); break;
        case Way::Esc: key(*k.Edit1, Qt::Key_Escape); break;
        }
        EXPECT_EQ(k.isVisible(), c.open) << int(c.way);
        EXPECT_EQ(k.ok_cancel, c.confirmed) << int(c.way);
        // Closing keeps the text, even on cancel, so ok_cancel alone tells a caller whether to use
        // it.
        EXPECT_EQ(k.Edit1->text(), "4") << int(c.way);
        k.hide();
    }
}

TEST_F(Keypad, LeavingCountsAsOkUnlessFifteenPixelsInsideEveryEdge)
{
    struct Case {
        int dx, dy; // from the window's top-left; negative: from its right or bottom
        bool closes;
    };
    // Right and bottom count from the first pixel beyond the window.
    const Case cases[] = {
        {15, 15, false},  {-15, -15, false}, {14, 40, true},  {40, 14, true},
        {-14, 40, true},  {40, -14, true},   {-1, -1, true},  {40, 40, false},
    };
    for (const Case& c : cases) {
        TFcalc1 k;
        k.move(100, 100);
        k.show();
        press(k, u"8");
        const QRect f = k.frameGeometry();
        // QRect::right() is left + width - 1, so the edge is computed here instead. For a frame at
        // 100 that is 300 wide, right is 400: -15 gives 385 and stays open, -14 gives 386 and
        // closes.
        const int right = f.left() + f.width(), bottom = f.top() + f.height();
        const QPoint at(c.dx >= 0 ? f.left() + c.dx : right + c.dx,
                        c.dy >= 0 ? f.top() + c.dy : bottom + c.dy);
        // The position is passed in directly, so these cases do not depend on a platform that can
        // move the cursor.
        k.MouseLeft(at);
        EXPECT_EQ(k.isVisible(), !c.closes) << c.dx << "," << c.dy;
        EXPECT_EQ(k.ok_cancel, c.closes) << c.dx << "," << c.dy;
        // A keypad still open reports Rejected, the result a QDialog has until it is accepted.
        EXPECT_EQ(k.result(), c.closes ? QDialog::Accepted : QDialog::Rejected);
        k.hide();
    }
}

TEST_F(Keypad, TheMouseLeavingAKeyNearTheEdgeClosesIt)
{
    TFcalc1 k;
    k.move(200, 200);
    k.show();
    press(k, u"3");
    // Three pixels inside the corner is still within the 15 pixel margin, so this counts as
    // leaving.
    QCursor::setPos(k.frameGeometry().topLeft() + QPoint(3, 3));
    if (QCursor::pos() != k.frameGeometry().topLeft() + QPoint(3, 3))
        GTEST_SKIP() << "the platform does not move the cursor";
    QEvent leave(QEvent::Leave);
    // A Leave event carries no position, which is why the real cursor had to be moved first. It
    // goes to a key and not to the window, since the keys cover much of what the mouse passes
    // over.
    QCoreApplication::sendEvent(k.Keys[0], &leave);
    EXPECT_FALSE(k.isVisible());
    EXPECT_TRUE(k.ok_cancel);
}

// The value box's double click path, with the program's own keypad.
class KeypadOnABox : public Keypad {
protected:
    void SetUp() override
    {
        // The application check of the base must run before the box, itself a widget, is created.
        Keypad::SetUp();
        box = std::make_unique<TComboCalc>();
        // The box starts at 12, a value that no test expects at the end, so a result cannot be
        // left over from here.
        box->setEditText("12");
        box->Atai_Set();
    }

    void enter(std::function<void(TFcalc1&)> script)
    {
        // The script is registered before the keypad opens, because KeypadEntry comes back only
        // once the keypad has closed. Each script must therefore end by closing it.
        uitest::WhenShown<TFcalc1>(std::move(script));
        ui::KeypadEntry(ui::DefaultPanelPopups(), *box, QPoint(400, 300), false);
    }

    std::unique_ptr<TComboCalc> box;
};

TEST_F(KeypadOnABox, ConfirmedTextIsEvaluatedByTheBox)
{
    QPoint shownAt;
    enter([&](TFcalc1& k) {
        // The position is read while the keypad is on the screen and checked after the entry has
        // ended.
        shownAt = k.frameGeometry().topLeft();
        for (QStringView c : {u"1", u"2", u"*", u"3"})
            press(k, c);
        k.Button1->click();
    });
    EXPECT_EQ(box->currentText(), "36");
    // The keypad hands over the text "12*3" and the box does the arithmetic, leaving 36 both as
    // its text and in Anser.
    EXPECT_EQ(box->Anser, 36);
    EXPECT_EQ(shownAt.y(), 280) << "20 pixels above the cursor";
}

TEST_F(KeypadOnABox, CancelKeepsTheBoxsOwnTextAndStillEvaluatesIt)
{
    // Changed without an evaluation, so the 8 at the end can only come from the entry. The 9 typed
    // on the keypad is dropped by the cancel.
    box->setEditText("2*4");
    enter([&](TFcalc1& k) {
        EXPECT_TRUE(k.Edit1->text().isEmpty()) << "the keypad does not start from the box";
        press(k, u"9");
        k.Button2->click();
    });
    EXPECT_EQ(box->currentText(), "8");
    EXPECT_EQ(box->Anser, 8);
}

TEST_F(KeypadOnABox, LeavingTheKeypadAcceptsTheComposedText)
{
    enter([&](TFcalc1& k) {
        for (QStringView c : {u"4", u"5", u"0"})
            press(k, c);
        // A point 30 pixels beyond the corner counts as leaving, which confirms the text just as
        // OK does, so 450 replaces the box's 12.
        k.MouseLeft(k.frameGeometry().bottomRight() + QPoint(30, 30));
    });
    EXPECT_EQ(box->currentText(), "450");
}

} // namespace

} // namespace dialogs_keypad_test

/*
 * Drives a TSaEdit with synthetic key, mouse and focus events and checks the text, caret,
 * selection and signals that follow. Most tests first call numbersWith to enter numbers-only mode,
 * because the character filter, the digit limits and the fixed caret are checked in that mode. The
 * fixture builds a new edit for each test, so options do not carry over from one test to the next.
 * The clipboard belongs to the whole process, so the test that reads it first puts a known text
 * there.
 */
#include "ui/controls/value_edit.h"

#include "ui/widget_app.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace controls_value_edit_test {

namespace {

// The edit is made in SetUp and not in a member initialiser because a QWidget may be constructed
// only once the application object exists. A failed ASSERT there also keeps the test body from
// running on a null edit.
struct SaEditTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        edit = std::make_unique<TSaEdit>();
    }

    // Sets both options on every call, so a second call within a test replaces the earlier choice
    // instead of adding to it.
    void numbersWith(bool minus, bool dot)
    {
        edit->setNumberOnly(true);
        edit->setMinusEnabled(minus);
        edit->setDotEnabled(dot);
    }

    std::unique_ptr<TSaEdit> edit;
};

TEST_F(SaEditTest, StartsWithTheDefaults)
{
    EXPECT_EQ(edit->Alignment(), TSaEdit::TAlignment::taLeftJustify);
    EXPECT_FALSE(edit->EnterFocusMove());
    EXPECT_FALSE(edit->NumberOnly());
    EXPECT_FALSE(edit->DotEnabled());
    EXPECT_FALSE(edit->MinusEnabled());
    EXPECT_FALSE(edit->LimitEnabled());
    EXPECT_EQ(edit->LimitInteger(), 9);
    EXPECT_EQ(edit->LimitDecimal(), 3);
    // A negative limit is ignored, not clamped to 0: after -1 and -5 the limits are still 3 and 9.
    // Zero itself is accepted, as a later test relies on.
    edit->setLimitDecimal(-1);
    edit->setLimitInteger(-5);
    EXPECT_EQ(edit->LimitDecimal(), 3);
    EXPECT_EQ(edit->LimitInteger(), 9);
    edit->setAlignment(TSaEdit::TAlignment::taRightJustify);
    // Reads Qt's own alignment() to see that the setter reached the line edit. The flag is tested
    // with & because the value may carry a vertical flag as well.
    EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
    edit->setAlignment(TSaEdit::TAlignment::taCenter);
    EXPECT_TRUE(edit->alignment() & Qt::AlignHCenter);
}

TEST_F(SaEditTest, NumbersOnlyTakesOneLeadingMinusAndOnePoint)
{
    numbersWith(true, true);
    QTest::keyClicks(edit.get(), "-12.5");
    EXPECT_EQ(edit->text(), "-12.5");
    // The caret stands after "-12.5", so the minus is not leading, the point would be the second,
    // and the letter and the space are no digits. Only the 7 gets in.
    QTest::keyClicks(edit.get(), "-.a 7");
    EXPECT_EQ(edit->text(), "-12.57");

    edit->setText("1");
    edit->setCursorPosition(1);
    QTest::keyClick(edit.get(), Qt::Key_Minus);
    EXPECT_EQ(edit->text(), "1"); // a minus after a digit

    numbersWith(false, false);
    edit->clear();
    // With both options off the sign and the point are dropped one by one while the digits around
    // them still arrive, so "-3.4" becomes "34".
    QTest::keyClicks(edit.get(), "-3.4");
    EXPECT_EQ(edit->text(), "34");
}

TEST_F(SaEditTest, DigitLimitsStopTyping)
{
    numbersWith(true, true);
    edit->setLimitEnabled(true);
    edit->setLimitInteger(3);
    edit->setLimitDecimal(1);
    QTest::keyClicks(edit.get(), "1234");
    EXPECT_EQ(edit->text(), "123");
    edit->clear();
    // Two integer digits fit the limit of 3, the 3 after the point uses up the single decimal
    // place, and the 4 is refused.
    QTest::keyClicks(edit.get(), "12.34");
    EXPECT_EQ(edit->text(), "12.3");
    edit->clear();
    // The minus does not count as a digit: three digits still fit after it, and only the 4 is
    // refused.
    QTest::keyClicks(edit.get(), "-1234");
    EXPECT_EQ(edit->text(), "-123");
}

TEST_F(SaEditTest, WholeSelectionIsReplacedUnlessTheLimitForbidsDigits)
{
    numbersWith(false, false);
    edit->setText("456");
    edit->selectAll();
    QTest::keyClick(edit.get(), Qt::Key_7);
    EXPECT_EQ(edit->text(), "7");

    edit->setLimitEnabled(true);
    // With no integer digits allowed the 7 must be refused before the selection is deleted,
    // otherwise the old text would be lost. The three digits set by setText stay although they
    // exceed the limit.
    edit->setLimitInteger(0);
    edit->setText("456");
    edit->selectAll();
    QTest::keyClick(edit.get(), Qt::Key_7);
    EXPECT_EQ(edit->text(), "456");
}

TEST_F(SaEditTest, CaretStaysAtTheEnd)
{
    numbersWith(false, false);
    edit->setText("123");
    edit->setCursorPosition(1);
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_Left, Qt::Key_Right, Qt::Key_End}) {
        // Each key leaves the caret at 3, so it is put back to 1 before the next one. From 1 a
        // plain line edit would go to 0 on Left and to 2 on Right; here both must give 3.
        edit->setCursorPosition(1);
        QTest::keyClick(edit.get(), key);
        EXPECT_EQ(edit->cursorPosition(), 3) << key;
        EXPECT_FALSE(edit->hasSelectedText());
    }
    edit->setCursorPosition(1);
    // From position 1 a plain line edit would delete the "2". Backspace at the end, tried next,
    // still removes the last digit.
    QTest::keyClick(edit.get(), Qt::Key_Delete);
    EXPECT_EQ(edit->text(), "123");
    edit->setCursorPosition(3);
    QTest::keyClick(edit.get(), Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "12");

    // A click also puts the caret at the end.
    edit->resize(120, 24);
    edit->setCursorPosition(0);
    // The click lands near the left border, where a plain edit would put the caret close to the
    // start; 2 is the end of "12".
    QTest::mouseClick(edit.get(), Qt::LeftButton, {}, QPoint(2, 10));
    EXPECT_EQ(edit->cursorPosition(), 2);

    // Without numbers-only the keys are the edit's own.
    edit->setNumberOnly(false);
    edit->setCursorPosition(2);
    QTest::keyClick(edit.get(), Qt::Key_Home);
    EXPECT_EQ(edit->cursorPosition(), 0);
}

TEST_F(SaEditTest, OwnerTextIsNotFiltered)
{
    numbersWith(false, false);
    // Letters, a minus and a point all pass here with both options off, because the filter acts on
    // typed keys and not on setText.
    edit->setText("ab-1.5");
    EXPECT_EQ(edit->text(), "ab-1.5");
}

TEST_F(SaEditTest, ControlKeysOnRelease)
{
    numbersWith(false, false);
    QGuiApplication::clipboard()->setText("before");
    edit->setText("789");
    edit->selectAll();
    // keyClick sends the press and the release, so a shortcut handled on either has taken effect
    // when the call returns.
    QTest::keyClick(edit.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "789");
    edit->setText("55");
    QTest::keyClick(edit.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->selectedText(), "55");
    QTest::keyClick(edit.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "55");
    EXPECT_EQ(edit->text(), "");
    // Digits are put on the clipboard because the filter would let them be typed, so an empty text
    // shows that the paste itself is blocked.
    QGuiApplication::clipboard()->setText("42");
    QTest::keyClick(edit.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), ""); // no pasting in numbers-only mode
}

TEST_F(SaEditTest, EnteringSelectsTheWholeText)
{
    edit->setText("12");
    std::vector<QString> seen;
    // The slot reads the selection while the signal is being sent, which fixes the order: the text
    // must be selected before entered is emitted.
    QObject::connect(edit.get(), &TSaEdit::entered, [&] { seen.push_back(edit->selectedText()); });
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(edit.get(), &in);
    EXPECT_EQ(seen, std::vector<QString>{"12"});
    edit->AutoSelect = false;
    edit->deselect();
    // sendEvent does not take ownership, so the same stack event can be sent twice.
    QCoreApplication::sendEvent(edit.get(), &in);
    EXPECT_EQ(seen.back(), "");
}

TEST_F(SaEditTest, EnterMovesTheFocusOnWithoutALineBreak)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new TSaEdit(&window);
    auto* second = new TSaEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    // A widget has the focus only inside the active window, so the window is activated and the
    // events are processed before hasFocus is asserted.
    QApplication::setActiveWindow(&window);
    first->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(first->hasFocus());

    first->setEnterFocusMove(true);
    first->setNumberOnly(true);
    first->setText("5");
    first->setCursorPosition(1);
    int pressed = 0;
    QObject::connect(first, &TSaEdit::returnPressed, [&] { ++pressed; });
    QTest::keyClick(first, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(first->text(), "5");
    EXPECT_EQ(pressed, 0);

    // Without the option Enter is the edit's (and its window's) as usual.
    second->setText("6");
    int secondPressed = 0;
    QObject::connect(second, &TSaEdit::returnPressed, [&] { ++secondPressed; });
    QTest::keyClick(second, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(secondPressed, 1);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(second->text(), "6");
}

} // namespace

} // namespace controls_value_edit_test

/*
 * Types expressions into two calculating combo boxes and checks the text shown, the numbers kept,
 * the history list and the messages. TComboBCalc holds a pair in Anser_B and Anser_H,
 * TCustomCombocalc a single value in Anser. Most tests set the text and send Enter to the line
 * edit, which evaluates it, rewrites it and puts the result at the top of the list. A refused
 * expression leaves the earlier numbers in place and adds one message to the recorder.
 */
#include "ui/controls/custom_combo_calc.h"
#include "ui/controls/pair_value_box.h"

#include "ui/widget_app.h"
#include "platform/message_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace controls_pair_value_box_test {

namespace {

QStringList ItemsOf(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

// Sends the focus event directly, since these boxes are never shown and could not be relied on to
// get the real focus.
void EnterBox(QWidget* edit)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &in);
}

struct PairBoxTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        box = std::make_unique<TComboBCalc>();
        QObject::connect(box.get(), &TComboBCalc::keyDown,
                         [this](int&, Qt::KeyboardModifiers) { events.push_back("keydown"); });
        QObject::connect(box.get(), &TComboBCalc::keyUp,
                         [this](int&, Qt::KeyboardModifiers) { events.push_back("keyup"); });
        QObject::connect(box.get(), &TComboBCalc::clicked, [this] { events.push_back("click"); });
        QObject::connect(box.get(), &TComboBCalc::changed, [this] { events.push_back("change"); });
    }

    QLineEdit* edit() const { return box->lineEdit(); }

    // The text, then Enter.
    void enterPair(const QString& text)
    {
        box->setEditText(text);
        QTest::keyClick(edit(), Qt::Key_Return);
    }

    // Declared before the box, so it is there first and goes last, and covers messages from the
    // box's whole life.
    platform::MessageBoxRecorder messages;
    std::unique_ptr<TComboBCalc> box;
    std::vector<std::string> events;
};

TEST_F(PairBoxTest, EnterEvaluatesBothHalves)
{
    // Two dots separate like a comma, a lone value fills both halves and a third is dropped. An
    // empty half counts as 0, and with zerokyohi set each half that comes to 0 turns into 1, so
    // "0,5" gives "1,5".
    const struct {
        const char* text;
        bool zerokyohi;
        const char* shown;
        double b, h;
    } cases[] = {
        {"100,50", false, "100,50", 100, 50},
        {"100..50", false, "100,50", 100, 50},
        {"100", false, "100,100", 100, 100},
        {"", false, "0,0", 0, 0},
        {"", true, "1,1", 1, 1},
        {"2*3,4", false, "6,4", 6, 4},
        {"-5,-(2+1)", false, "-5,-3", -5, -3},
        {"1,2,3", false, "1,2", 1, 2},
        {"0,5", true, "1,5", 1, 5},
        {"0", true, "1,1", 1, 1},
        {" 0 ,0", true, "1,1", 1, 1},
        {",5", false, "0,5", 0, 5},
    };
    for (const auto& c : cases) {
        box->Fzerokyohi = c.zerokyohi;
        enterPair(QString::fromUtf8(c.text));
        EXPECT_EQ(box->Text().toStdString(), c.shown) << c.text;
        EXPECT_EQ(box->Anser_B, c.b) << c.text;
        EXPECT_EQ(box->Anser_H, c.h) << c.text;
        // The newest result stands first in the list.
        EXPECT_EQ(box->itemText(0).toStdString(), c.shown) << c.text;
    }
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(PairBoxTest, EnterActsOnThePressBeforeTheOwnerHearsOfIt)
{
    QString seenAtKeyDown;
    QObject::connect(box.get(), &TComboBCalc::keyDown, [&](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return)
            seenAtKeyDown = box->Text();
    });
    box->setEditText("1+2,4");
    // Only the press is sent, so the evaluation is seen to belong to it and not to the release.
    QTest::keyPress(edit(), Qt::Key_Return);
    EXPECT_EQ(seenAtKeyDown, "3,4");
    EXPECT_EQ(box->Anser_B, 3);
    EXPECT_EQ(events, std::vector<std::string>{"keydown"});
}

TEST_F(PairBoxTest, RepeatedEnterScalesTheValuesThatAreNotZero)
{
    // The first Enter evaluates, the second multiplies by 1000 and the third goes back: 2, 2000,
    // 2. The 0 stays as it is, and another key sets the count in EnterKai back to 0.
    box->FWenter = true;
    enterPair("2,0");
    EXPECT_EQ(box->Text(), "2,0");
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_EQ(box->Text(), "2000,0");
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_EQ(box->Text(), "2,0");
    QTest::keyClick(edit(), Qt::Key_5);
    EXPECT_EQ(box->EnterKai, 0);
}

TEST_F(PairBoxTest, ArrowsTurnTheFirstValueIntoADirection)
{
    // The arrow decides axis and sign; the first value gives only its size, so "-40" with Right
    // becomes 40. The second value is discarded: "300,20" with Up gives "0,300". With zerokyohi
    // the unused half becomes 1 instead of 0.
    const struct {
        const char* text;
        Qt::Key key;
        bool zerokyohi;
        const char* shown;
    } cases[] = {
        {"300", Qt::Key_Left, false, "-300,0"},
        {"300", Qt::Key_Right, false, "300,0"},
        {"300,20", Qt::Key_Up, false, "0,300"},
        {"300,20", Qt::Key_Down, false, "0,-300"},
        {"-40", Qt::Key_Right, false, "40,0"},
        {"-40", Qt::Key_Left, false, "-40,0"},
        {"2*3", Qt::Key_Up, false, "0,6"},
        {"25", Qt::Key_Left, true, "-25,1"},
    };
    for (const auto& c : cases) {
        box->Fzerokyohi = c.zerokyohi;
        box->setEditText(QString::fromUtf8(c.text));
        edit()->setCursorPosition(1);
        QTest::keyClick(edit(), c.key);
        EXPECT_EQ(box->Text().toStdString(), c.shown) << c.text;
        EXPECT_EQ(box->itemText(0).toStdString(), c.shown) << c.text;
    }
    EXPECT_EQ(box->Anser_B, -25);
    EXPECT_EQ(box->Anser_H, 1);

    // The press is the box's: the caret stays and the list is not stepped.
    box->addItem("7,7");
    box->setEditText("300");
    edit()->setCursorPosition(1);
    // A press without its release: the text is still "300", so the conversion in the rows above
    // happens on release. The press must still be used up, or the combo box would step to "7,7".
    QTest::keyPress(edit(), Qt::Key_Down);
    EXPECT_EQ(box->Text(), "300");
    EXPECT_EQ(edit()->cursorPosition(), 1);
}

TEST_F(PairBoxTest, RefusedHalfLeavesTextPairAndHistoryAsTheyWere)
{
    // Gives the pair and the history entry that each refusal below must leave untouched.
    enterPair("1,2");
    for (const char* text : {"5+,1", "1,1/0", "(,3"}) {
        messages.clear();
        events.clear();
        enterPair(QString::fromUtf8(text));
        EXPECT_EQ(box->Text().toStdString(), text);
        EXPECT_EQ(box->Anser_B, 1) << text;
        // One bad half refuses the whole pair: in "5+,1" the second half is fine, yet Anser_H
        // stays 2 and does not become 1.
        EXPECT_EQ(box->Anser_H, 2) << text;
        EXPECT_EQ(ItemsOf(*box), QStringList{"1,2"}) << text;
        EXPECT_EQ(messages.boxes().size(), 1u) << text;
        // The owner gets no keydown for a refused Enter; a keyup from the release is allowed but
        // not required.
        EXPECT_TRUE(events.empty() || events == std::vector<std::string>{"keyup"}) << text;
    }
    messages.clear();
    box->setEditText("4/0");
    QTest::keyClick(edit(), Qt::Key_Left);
    EXPECT_EQ(box->Text(), "4/0");
    EXPECT_EQ(messages.boxes().size(), 1u);
}

TEST_F(PairBoxTest, EnteringReadsOnlyPlainNumbers)
{
    enterPair("2*3,4");
    EnterBox(edit());
    EXPECT_EQ(box->Text(), "6,4");
    // Set without Enter, so the expression is still unevaluated when the box is entered. Its first
    // half is no plain number and reads as 0, not as 6.
    box->setEditText("2*3,4");
    EnterBox(edit());
    EXPECT_EQ(box->Text(), "0,4");
    EXPECT_EQ(box->Anser_B, 0);
    EXPECT_EQ(box->Anser_H, 4);
    EXPECT_EQ(edit()->maxLength(), 250);
}

// A pair the box shows, entered again or confirmed with Enter again, is the
// same pair: a tiny or a huge half keeps its value.
TEST_F(PairBoxTest, APairShownReadsBackAsShown)
{
    // Both halves are far outside the range where general formatting stays plain, so an exponent
    // or a rounded digit in the shown text would fail here.
    enterPair("0.0000001,100000000000000000000");
    EXPECT_EQ(box->Text(), "0.0000001,100000000000000000000");
    EXPECT_EQ(box->Anser_B, 1e-7);
    EXPECT_EQ(box->Anser_H, 1e20);
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_EQ(box->Text(), "0.0000001,100000000000000000000");
    EXPECT_EQ(box->Anser_B, 1e-7);
    EXPECT_EQ(box->Anser_H, 1e20);

    // An owner's general-format pair is shown in the box's own form when the
    // box is entered, and Enter keeps it.
    box->setEditText("2.5E-8,-1E20");
    EnterBox(edit());
    EXPECT_EQ(box->Text(), "0.000000025,-100000000000000000000");
    // EnterBox() has already replaced the exponents, so Enter evaluates plain digits only.
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_EQ(box->Anser_B, 2.5e-8);
    EXPECT_EQ(box->Anser_H, -1e20);
}

TEST_F(PairBoxTest, KeysAndChangesAndPicks)
{
    // The letters, the @ and the space are dropped, which leaves the five characters of "1,2.5"
    // and so five change reports.
    QTest::keyClicks(edit(), "1a,2@.5 x");
    EXPECT_EQ(box->Text(), "1,2.5");
    // Every typed change is reported.
    EXPECT_EQ(std::count(events.begin(), events.end(), "change"), 5);

    box->clear();
    box->addItems({"5,5", "10,20", "30,40"});
    box->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated, which Qt keeps for the user's choice, so the pick
    // is completed by hand. It moves the entry to the top and loads the pair from it.
    emit box->activated(1);
    EXPECT_EQ(ItemsOf(*box), QStringList({"10,20", "5,5", "30,40"}));
    EXPECT_EQ(box->Anser_B, 10);
    EXPECT_EQ(box->Anser_H, 20);
}

struct CustomBoxTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        box = std::make_unique<TCustomCombocalc>();
    }
    QLineEdit* edit() const { return box->lineEdit(); }
    void enter(const QString& text)
    {
        box->setEditText(text);
        QTest::keyClick(edit(), Qt::Key_Return);
    }

    platform::MessageBoxRecorder messages;
    std::unique_ptr<TCustomCombocalc> box;
};

TEST_F(CustomBoxTest, SignsBeforeNumbersAreIgnored)
{
    // Only a sign in front of an operand is dropped; a minus between two operands still subtracts.
    // So "3*-2" gives 6, while "2-5" stays -3.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {{"-5", "5"}, {"3*-2", "6"}, {"3-2", "1"}, {"2-5", "-3"}, {"-(1+1)*3", "6"}};
    for (const auto& c : cases) {
        enter(QString::fromUtf8(c.text));
        EXPECT_EQ(box->Text().toStdString(), c.shown) << c.text;
        EXPECT_EQ(box->Anser, std::stod(c.shown)) << c.text;
    }
    // Entering the box shows the absolute value.
    box->setEditText("2-5");
    // Here entering does evaluate an expression, unlike in the pair box: 2-5 is -3 and is shown as
    // 3.
    EnterBox(edit());
    EXPECT_EQ(box->Text(), "3");
    EXPECT_EQ(box->Anser, 3);

    enter("5-");
    EXPECT_EQ(box->Text(), "5-");
    // Still the 3 from entering the box, as the unfinished "5-" is refused.
    EXPECT_EQ(box->Anser, 3);
    EXPECT_EQ(messages.boxes().size(), 1u);
}

TEST_F(CustomBoxTest, AValueShownReadsBackAsShown)
{
    enter("1/10000000");
    EXPECT_EQ(box->Text(), "0.0000001");
    EXPECT_EQ(box->Anser, 1e-7);
    EnterBox(edit());
    EXPECT_EQ(box->Text(), "0.0000001");
    EXPECT_EQ(box->Anser, 1e-7);
}

TEST_F(CustomBoxTest, FilterChangeAndRepeatedEnter)
{
    // With a single value the comma is no separator and is dropped like the other characters.
    // Anser follows the typing without Enter.
    QTest::keyClicks(edit(), "1@2,3a");
    EXPECT_EQ(box->Text(), "123");
    EXPECT_EQ(box->Anser, 123);

    box->FWenter = true;
    enter("7");
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_EQ(box->Text(), "7000");
    // The scaled value gets an entry of its own above the 7; the typed 123 has none, as it was
    // never confirmed with Enter.
    EXPECT_EQ(ItemsOf(*box), QStringList({"7000", "7"}));
}

} // namespace

} // namespace controls_pair_value_box_test

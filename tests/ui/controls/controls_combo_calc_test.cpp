#include "ui/controls/combo_calc.h"

#include "ui/widget_app.h"
#include "platform/message_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace controls_combo_calc_test {

namespace {

struct ComboCalcTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        box = std::make_unique<TComboCalc>();
        QObject::connect(box.get(), &TComboCalc::clicked, [this] { events.push_back("click"); });
        QObject::connect(box.get(), &TComboCalc::selected, [this] { events.push_back("select"); });
        QObject::connect(box.get(), &TComboCalc::changed, [this] { events.push_back("change"); });
        QObject::connect(box.get(), &TComboCalc::entered, [this] { events.push_back("enter"); });
        QObject::connect(box.get(), &TComboCalc::keyUp,
                         [this](int&, Qt::KeyboardModifiers) { ++keyUps; });
    }

    QLineEdit* edit() const { return box->lineEdit(); }

    void type(const QString& text) { QTest::keyClicks(edit(), text); }

    void enter() { QTest::keyClick(edit(), Qt::Key_Return); }

    // The value an owner puts into the box, then Enter.
    void setAndEnter(const QString& text)
    {
        box->setEditText(text);
        enter();
    }

    QStringList history() const
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }

    void setHistory(const QStringList& items)
    {
        box->clear();
        box->addItems(items);
        box->setEditText(QString());
    }

    platform::MessageBoxRecorder messages;
    std::unique_ptr<TComboCalc> box;
    std::vector<std::string> events;
    int keyUps = 0;
};

TEST_F(ComboCalcTest, EnterShowsTheResultByTheBoxOptions)
{
    const struct {
        const char* text;
        bool mainasu, seisu, zerokyohi;
        const char* shown;
        double anser;
    } cases[] = {
        {"35@@30@36", false, false, false, "35.51", 35.51},
        {"2+3*4", false, false, false, "14", 14},
        {"10/4", false, false, false, "2.5", 2.5},
        {"-5", false, false, false, "5", 5},
        {"-5", true, false, false, "-5", -5},
        {"//1", false, false, false, "45", 45},
        {"1/3", false, false, false, "0.333333333333333", 0.333333333333333},
        {"2.5", false, true, false, "3", 3},
        {"3.6", false, true, false, "4", 4},
        {"0.999", false, true, false, "1", 1},
        {"0.5", false, true, false, "0.50", 0.5},
        {"0", false, true, false, "0.00", 0},
        {"-2", true, true, false, "-2.00", -2},
        {"0", false, false, true, "1", 1},
        {"", false, false, false, "0", 0},
    };
    for (const auto& c : cases) {
        box->FMainasu = c.mainasu;
        box->Fseisu = c.seisu;
        box->Fzerokyohi = c.zerokyohi;
        setAndEnter(QString::fromUtf8(c.text));
        EXPECT_EQ(box->Text().toStdString(), c.shown) << c.text;
        EXPECT_DOUBLE_EQ(box->Anser, c.anser) << c.text;
        EXPECT_EQ(box->itemText(0).toStdString(), c.shown) << c.text;
    }
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(ComboCalcTest, TypedExpressionIsEvaluatedOnTheEnterRelease)
{
    type("35@@30@36");
    EXPECT_EQ(box->Text(), "35@@30@36");
    QTest::keyPress(edit(), Qt::Key_Return);
    EXPECT_EQ(box->Text(), "35@@30@36"); // nothing happens on the press
    QTest::keyRelease(edit(), Qt::Key_Return);
    EXPECT_EQ(box->Text(), "35.51");
    EXPECT_DOUBLE_EQ(box->Anser, 35.51);
    EXPECT_EQ(edit()->selectedText(), "35.51");
    EXPECT_EQ(history(), QStringList{"35.51"});
}

TEST_F(ComboCalcTest, RefusedExpressionLeavesEverythingAsItWas)
{
    box->FWenter = true;
    setAndEnter("7");
    setHistory({"7", "3"});
    const int kai = box->EnterKai;
    for (const char* text : {"5+", "1/0", "0/0", "(", "5*"}) {
        messages.clear();
        events.clear();
        keyUps = 0;
        box->setEditText(QString::fromUtf8(text));
        enter();
        EXPECT_EQ(box->Text().toStdString(), text);
        EXPECT_EQ(box->Anser, 7) << text;
        EXPECT_EQ(box->EnterKai, kai) << text;
        EXPECT_EQ(history(), QStringList({"7", "3"})) << text;
        ASSERT_EQ(messages.boxes().size(), 1u) << text;
        EXPECT_EQ(messages.boxes()[0].kind, platform::MsgKind::Error);
        EXPECT_TRUE(events.empty()) << text;
        EXPECT_EQ(keyUps, 0) << text; // no key-up notification either
    }
    EXPECT_EQ(messages.boxes()[0].text, kernel::BoxCalcErrorMessage(kernel::BoxCalcError::MissingOperand));
}

TEST_F(ComboCalcTest, RepeatedEnterSwitchesByAThousandAndBack)
{
    box->FWenter = true;
    type("5");
    QStringList shown;
    for (int i = 0; i < 4; ++i) {
        enter();
        shown << box->Text();
    }
    EXPECT_EQ(shown, QStringList({"5", "5000", "5", "5000"}));
    EXPECT_EQ(box->Anser, 5000);

    // Any other key starts the cycle again.
    QTest::keyClick(edit(), Qt::Key_Backspace);
    EXPECT_EQ(box->EnterKai, 0);
    setAndEnter("0");
    setAndEnter("0");
    EXPECT_EQ(box->Text(), "0");
    EXPECT_EQ(box->EnterKai, 2);

    box->FWenter = false;
    setAndEnter("5");
    setAndEnter("5");
    EXPECT_EQ(box->Text(), "5");
}

TEST_F(ComboCalcTest, CommitKeepsFifteenDistinctEntriesNewestFirst)
{
    setHistory({"5", "10", "20"});
    box->setEditText("10");
    box->Atai_Set();
    EXPECT_EQ(history(), QStringList({"10", "5", "20"}));
    EXPECT_EQ(box->Text(), "10");
    EXPECT_EQ(box->Anser, 10);

    QStringList full;
    for (int i = 1; i <= 15; ++i)
        full << QString::number(i);
    setHistory(full);
    box->setEditText("99");
    box->Atai_Set();
    ASSERT_EQ(box->count(), 15);
    EXPECT_EQ(box->itemText(0), "99");
    EXPECT_EQ(box->itemText(14), "14"); // the oldest went

    box->setEditText("abc"); // an owner's text that is no number
    box->Atai_Set();
    EXPECT_EQ(box->Anser, 0);
}

TEST_F(ComboCalcTest, KeyFilterLetsOnlyExpressionCharactersThrough)
{
    type("a1(2)+x@/.*-b");
    EXPECT_EQ(box->Text(), "1(2)+@/.*-");
    box->setEditText(QString());
    // A full-width digit (as a key that types it) and a blank are refused.
    QKeyEvent wide(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf16(u"１"));
    QCoreApplication::sendEvent(edit(), &wide);
    type("2 3");
    EXPECT_EQ(box->Text(), "23");
    QTest::keyClick(edit(), Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), "2");

    // The clipboard shortcuts are control characters: discarded.
    edit()->selectAll();
    QTest::keyClick(edit(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "2");

    box->Fseisu = true;
    box->setEditText(QString());
    type("1.5-2a(");
    EXPECT_EQ(box->Text(), "15-2");

    // An owner may discard a key itself.
    QObject::connect(box.get(), &TComboCalc::keyPress, [](QChar& k) {
        if (k == u'9')
            k = QChar();
    });
    type("393");
    EXPECT_EQ(box->Text(), "15-233");
}

// A plain decimal is the box's value while it is typed, as Enter will show
// it; an expression leaves the value as it was until the box takes it. The
// owner hears of the change only for plain whole numbers.
TEST_F(ComboCalcTest, APlainDecimalIsTheValueWhileItIsTyped)
{
    struct Case {
        const char* start; // the text before the last key, put in by the owner
        const char* key;
        bool mainasu;
        bool zerokyohi;
        double anser; // 42 when the value stays
        bool change;
    };
    const Case cases[] = {
        {"72.", "5", false, false, 72.5, false},
        {"", ".", false, false, 42, false},
        {".", "5", false, false, 0.5, false},
        {"-30", "0", true, false, -300, false},
        {"-30", "0", false, false, 300, false}, // shown as 300 after Enter
        {"", "-", true, false, 42, false},
        {"+1", "2", false, false, 12, false},
        {"1.5", ".", false, false, 42, false},
        {"2*", "5", false, false, 42, false},
        {"1000/", "3", false, false, 42, false},
        {"(", "5", false, false, 42, false},
        {"4@", "5", false, false, 42, false},
        {"1", "5", false, false, 15, true},
        {"", "0", false, true, 1, true},
        {"0.", "0", false, true, 1, false},
    };
    for (const Case& c : cases) {
        box->FMainasu = c.mainasu;
        box->Fzerokyohi = c.zerokyohi;
        box->setEditText(QString::fromUtf8(c.start));
        box->Anser = 42;
        events.clear();
        type(QString::fromUtf8(c.key));
        const std::string what = std::string(c.start) + c.key;
        EXPECT_EQ(box->Anser, c.anser) << what;
        EXPECT_EQ(events.size(), c.change ? 1u : 0u) << what;
        EXPECT_TRUE(box->HasUntakenText()) << what << ": typed, not taken";
    }

    // Text set by the owner is no user change, and nothing is waiting.
    events.clear();
    box->setEditText("77");
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(box->HasUntakenText());
}

TEST_F(ComboCalcTest, EnteringTheBoxEvaluatesAndReformats)
{
    box->setEditText("2*3");
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit(), &in);
    EXPECT_EQ(box->Text(), "6");
    EXPECT_EQ(box->Anser, 6);
    EXPECT_EQ(edit()->maxLength(), 250);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "click"}));

    // Coming back from a dialog is not entering the box again.
    events.clear();
    box->setEditText("2*4");
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(edit(), &back);
    EXPECT_EQ(box->Text(), "2*4");
    EXPECT_TRUE(events.empty());

    // An expression it cannot evaluate: message, nothing changed.
    box->setEditText("5+");
    box->Anser = 3;
    QCoreApplication::sendEvent(edit(), &in);
    EXPECT_EQ(box->Text(), "5+");
    EXPECT_EQ(box->Anser, 3);
    EXPECT_EQ(messages.boxes().size(), 1u);
}

// What Enter shows is what entering the box reads again: the value stays.
TEST_F(ComboCalcTest, AValueShownReadsBackAsShown)
{
    const struct {
        const char* typed;
        bool mainasu;
        const char* shown;
        double value;
    } cases[] = {
        {"0.0000001", false, "0.0000001", 1e-7},
        {"1/40000000", false, "0.000000025", 2.5e-8},
        {"100000000000000000000", false, "100000000000000000000", 1e20},
        {"0.1+0.2", false, "0.3", 0.3},
        {"-0.0000001", true, "-0.0000001", -1e-7},
        {"-0.0000001", false, "0.0000001", 1e-7},
        {"123456789.123", false, "123456789.123", 123456789.123},
    };
    for (const auto& c : cases) {
        box->FMainasu = c.mainasu;
        setAndEnter(c.typed);
        EXPECT_EQ(box->Text().toStdString(), c.shown) << c.typed;
        EXPECT_EQ(box->Anser, c.value) << c.typed;
        EXPECT_EQ(box->itemText(0).toStdString(), c.shown) << c.typed;
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit(), &in);
        EXPECT_EQ(box->Text().toStdString(), c.shown) << c.typed;
        EXPECT_EQ(box->Anser, c.value) << c.typed;
        enter();
        EXPECT_EQ(box->Text().toStdString(), c.shown) << c.typed;
        EXPECT_EQ(box->Anser, c.value) << c.typed;
    }
}

// A value an owner puts in with the general format ("1E-7") and commits is
// read as that value when the user enters the box, and shown in the box's
// own form from then on.
TEST_F(ComboCalcTest, AnOwnersExponentTextIsReadAsItsValue)
{
    box->Fzerokyohi = true;
    box->setEditText("1E-7");
    box->Atai_Set();
    EXPECT_EQ(box->Anser, 1e-7);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit(), &in);
    EXPECT_EQ(box->Text(), "0.0000001");
    EXPECT_EQ(box->Anser, 1e-7);
    enter();
    EXPECT_EQ(box->Text(), "0.0000001");
    EXPECT_EQ(box->Anser, 1e-7);
}

TEST_F(ComboCalcTest, PickingAnItemClicksThenMovesItToTheTop)
{
    setHistory({"5", "10", "2.50"});
    box->setCurrentIndex(2);
    emit box->activated(2);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "select"}));
    EXPECT_EQ(history(), QStringList({"2.50", "5", "10"}));
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(box->Anser, 2.5);

    // Picking the top item keeps the list as it is.
    box->setCurrentIndex(0);
    emit box->activated(0);
    EXPECT_EQ(history(), QStringList({"2.50", "5", "10"}));
}

TEST_F(ComboCalcTest, AnEnterReleaseCountsOnlyAfterItsPress)
{
    // Sent to the box itself or to its edit, a press and its release are
    // handled once; a release whose press went elsewhere (to a message box
    // that closed on it) does nothing.
    keyUps = 0;
    box->FWenter = true;
    box->setEditText("4");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(box.get(), &release);
    EXPECT_EQ(box->Text(), "4");
    EXPECT_EQ(box->EnterKai, 0);
    EXPECT_EQ(keyUps, 0);

    QTest::keyClick(box.get(), Qt::Key_Return);
    EXPECT_EQ(box->Text(), "4");
    EXPECT_EQ(box->EnterKai, 1);
    EXPECT_EQ(keyUps, 1);
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_EQ(box->Text(), "4000");
    EXPECT_EQ(keyUps, 2);
}

TEST_F(ComboCalcTest, TabbingIntoTheBoxEntersItOnce)
{
    QWidget window;
    auto* before = new QLineEdit(&window);
    box->setParent(&window);
    before->move(0, 0);
    box->move(0, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    before->setFocus();
    QCoreApplication::processEvents();
    box->setEditText("3*3");
    events.clear();
    QTest::keyClick(before, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(edit()->hasFocus());
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "click"}));
    EXPECT_EQ(box->Text(), "9");
    box->setParent(nullptr); // the fixture frees the box
}

TEST_F(ComboCalcTest, LeavingTheBoxPicksNoEntryOfItsList)
{
    // The text shown matches an entry other than the current one, as after
    // a value put into the box: the focus going elsewhere is no pick of it.
    QWidget window;
    auto* after = new QLineEdit(&window);
    box->setParent(&window);
    box->move(0, 0);
    after->move(0, 40);
    setHistory({"800", "1700", "2000"});
    box->setCurrentIndex(0);
    box->setEditText("1700");
    window.show();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    QCoreApplication::processEvents();
    events.clear();
    after->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(after->hasFocus());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(history(), QStringList({"800", "1700", "2000"}));
    EXPECT_EQ(box->Text(), "1700");
    box->setParent(nullptr); // the fixture frees the box
}

} // namespace

} // namespace controls_combo_calc_test

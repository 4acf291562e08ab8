// A text typed into a value box and not entered is the value the box's owner
// acts on: the box takes it as its click does when it is left and before a
// press elsewhere in its window, and a text it cannot take stops a press
// where the values are used.

#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"

#include "ui/widget_app.h"
#include "platform/message_box.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace controls_typed_text_test {

namespace {

// A window with a single box, a pair box, an edit the focus can go to, a
// button marked as acting on the values and one that is not; neither
// button takes the focus.
struct TypedTextWindow : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        windowHolder = std::make_unique<QWidget>();
        QWidget& window = *windowHolder;
        auto* v = new QVBoxLayout(&window);
        single = new TComboCalc(&window);
        pair = new TComboBCalc(&window);
        other = new QLineEdit(&window);
        uses = new QPushButton(QStringLiteral("uses"), &window);
        elsewhere = new QPushButton(QStringLiteral("elsewhere"), &window);
        for (QWidget* w : std::initializer_list<QWidget*>{single, pair, other, uses, elsewhere})
            v->addWidget(w);
        for (QPushButton* b : {uses, elsewhere})
            b->setFocusPolicy(Qt::NoFocus);
        ui::MarkUsesBoxValues(uses);
        QObject::connect(uses, &QPushButton::clicked, [this] { events.push_back("uses"); });
        QObject::connect(elsewhere, &QPushButton::clicked, [this] { events.push_back("elsewhere"); });
        QObject::connect(single, &TComboCalc::clicked, [this] { events.push_back("click"); });
        QObject::connect(single, &TComboCalc::exited, [this] { events.push_back("exit"); });
        QObject::connect(pair, &TComboBCalc::clicked, [this] { pairEvents.push_back("click"); });
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The box takes the focus as a click does, its text selected, and the
    // keys are typed over it.
    void typeInto(QComboBox* box, const QString& keys)
    {
        box->setFocus(Qt::MouseFocusReason);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), keys);
        events.clear();
        pairEvents.clear();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    platform::MessageBoxRecorder messages;
    std::unique_ptr<QWidget> windowHolder;
    TComboCalc* single = nullptr;
    TComboBCalc* pair = nullptr;
    QLineEdit* other = nullptr;
    QPushButton* uses = nullptr;
    QPushButton* elsewhere = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> pairEvents;
};

// The ways of leaving the box and of acting elsewhere.
struct Leaving {
    const char* what;
    std::function<void(TypedTextWindow&)> act;
    std::vector<std::string> after; // the events that follow the box's click
};

const std::vector<Leaving>& Leavings()
{
    static const std::vector<Leaving> ways{
        {"Tab", [](TypedTextWindow& t) { QTest::keyClick(t.single->lineEdit(), Qt::Key_Tab); },
         {"exit"}},
        {"a click on another edit",
         [](TypedTextWindow& t) { QTest::mouseClick(t.other, Qt::LeftButton); }, {"exit"}},
        {"a press where the values are used",
         [](TypedTextWindow& t) { QTest::mouseClick(t.uses, Qt::LeftButton); }, {"uses"}},
        {"a press on another control",
         [](TypedTextWindow& t) { QTest::mouseClick(t.elsewhere, Qt::LeftButton); },
         {"elsewhere"}},
    };
    return ways;
}

TEST_F(TypedTextWindow, WhatIsTypedIsTakenBeforeTheUserActsElsewhere)
{
    const struct {
        const char* keys;
        bool mainasu;
        const char* shown;
        double value;
    } typed[] = {
        {"1000/4", false, "250", 250},
        {"72.5", false, "72.5", 72.5},
        {"-300", true, "-300", -300},
        // The box shows no sign unless it takes negatives: the value used is
        // the one shown once the box is left.
        {"-300", false, "300", 300},
    };
    for (const Leaving& way : Leavings())
        for (const auto& t : typed) {
            const std::string what = std::string(way.what) + ", " + t.keys;
            single->FMainasu = t.mainasu;
            typeInto(single, QString::fromUtf8(t.keys));
            ASSERT_TRUE(single->HasUntakenText()) << what;
            way.act(*this);
            settle();
            EXPECT_EQ(single->currentText(), QString::fromUtf8(t.shown)) << what;
            EXPECT_EQ(single->Anser, t.value) << what;
            std::vector<std::string> expected{"click"};
            expected.insert(expected.end(), way.after.begin(), way.after.end());
            EXPECT_EQ(events, expected) << what << ": taken once, before the press acts";
            EXPECT_FALSE(single->HasUntakenText()) << what;
            EXPECT_TRUE(messages.boxes().empty()) << what;
        }
}

// A box whose owner reads its text at OK keeps an emptied text empty,
// Enter or not, wherever the user goes next: no 0, no 1 (the box refuses
// zero here), the value before it kept and nothing told, for its owner to
// refuse. A box without that owner takes the empty text as its Enter does.
TEST_F(TypedTextWindow, AnEmptiedBoxLeftToItsOwnerStaysEmpty)
{
    std::vector<Leaving> ways = Leavings();
    ways.push_back({"Enter", [](TypedTextWindow&) {
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    }, {}});
    ways.push_back({"a dialog's taking", [](TypedTextWindow& t) {
                        EXPECT_TRUE(ui::TakeTypedTexts(*t.windowHolder));
                    }, {}});
    single->Fzerokyohi = true;
    pair->Fzerokyohi = true;
    for (bool left : {true, false})
        for (const Leaving& way : ways)
            for (ui::CalcComboBase* b : std::initializer_list<ui::CalcComboBase*>{single, pair}) {
                const std::string what = std::string(way.what) + (b == pair ? ", pair" : ", single")
                                         + (left ? "" : ", not left to the owner");
                b->SetEmptyLeftToOwner(left);
                typeInto(b, QStringLiteral("9"));
                QTest::keyClick(b->lineEdit(), Qt::Key_Backspace);
                ASSERT_TRUE(b->Emptied()) << what;
                single->Anser = 57;
                pair->Anser_B = 57;
                events.clear();
                pairEvents.clear();
                way.act(*this);
                settle();
                if (left) {
                    EXPECT_EQ(b->currentText(), QString()) << what;
                    EXPECT_TRUE(b->Emptied()) << what << ": still for the owner to refuse";
                    EXPECT_EQ(b == pair ? pair->Anser_B : single->Anser, 57) << what;
                    const std::vector<std::string>& told = b == pair ? pairEvents : events;
                    EXPECT_TRUE(std::find(told.begin(), told.end(), "click") == told.end())
                        << what << ": the owner is told of no value";
                } else if (b == single) {
                    EXPECT_EQ(b->currentText(), QStringLiteral("1")) << what;
                }
                EXPECT_TRUE(messages.boxes().empty()) << what;
                b->setEditText(QStringLiteral("5"));
            }
}

TEST_F(TypedTextWindow, APairTypedIsTakenAsEnterReadsIt)
{
    for (const Leaving& way : Leavings()) {
        typeInto(pair, QStringLiteral("100,2*25"));
        if (std::string(way.what) == "Tab")
            QTest::keyClick(pair->lineEdit(), Qt::Key_Tab);
        else
            way.act(*this);
        settle();
        EXPECT_EQ(pair->currentText(), QStringLiteral("100,50")) << way.what;
        EXPECT_EQ(pair->Anser_B, 100) << way.what;
        EXPECT_EQ(pair->Anser_H, 50) << way.what;
        EXPECT_FALSE(pair->HasUntakenText()) << way.what;
        EXPECT_EQ(pairEvents, (std::vector<std::string>{"click"})) << way.what;
        EXPECT_TRUE(messages.boxes().empty()) << way.what;
    }
}

// What the owner does on hearing of the value (here: the box wants the
// focus, as some panels' boxes do after a pick) does not undo where the
// user sent the focus.
TEST_F(TypedTextWindow, TakingTheTextLeavesTheFocusWhereTheUserPutIt)
{
    QObject::connect(single, &TComboCalc::clicked, [this] { single->setFocus(); });
    typeInto(single, QStringLiteral("2*3"));
    QTest::keyClick(single->lineEdit(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(single->currentText(), QStringLiteral("6"));
    EXPECT_FALSE(single->lineEdit()->hasFocus());
    EXPECT_TRUE(QApplication::focusWidget() != nullptr
                && !single->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(TypedTextWindow, ATextTheBoxRefusesStopsAPressWhereTheValuesAreUsed)
{
    single->Anser = 7;
    typeInto(single, QStringLiteral("5*"));
    const double before = single->Anser;
    for (int i = 1; i <= 2; ++i) {
        QTest::mouseClick(uses, Qt::LeftButton);
        settle();
        ASSERT_EQ(messages.boxes().size(), static_cast<size_t>(i)) << "every press is told";
        EXPECT_EQ(messages.boxes().back().text, QStringLiteral("計算式が正しくありません"));
        EXPECT_TRUE(events.empty()) << "the press did nothing";
        EXPECT_EQ(single->currentText(), QStringLiteral("5*"));
        EXPECT_EQ(single->Anser, before);
        EXPECT_TRUE(single->lineEdit()->hasFocus()) << "back for its correction";
        EXPECT_EQ(single->lineEdit()->selectedText(), QStringLiteral("5*"));
    }

    // Corrected, the next press acts on the value.
    QTest::keyClicks(single->lineEdit(), QStringLiteral("5*2"));
    QTest::mouseClick(uses, Qt::LeftButton);
    settle();
    EXPECT_EQ(single->Anser, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "uses"}));
    EXPECT_EQ(messages.boxes().size(), 2u);
}

// Elsewhere the press goes on (a dialog's Cancel, another command): leaving
// the box tells the user once, and the box is not left in the owner's eyes.
TEST_F(TypedTextWindow, ATextTheBoxRefusesIsToldOnceWhenTheBoxIsLeft)
{
    typeInto(single, QStringLiteral("(2+"));
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    settle();
    EXPECT_EQ(events, (std::vector<std::string>{"elsewhere"}));
    EXPECT_TRUE(messages.boxes().empty()) << "the focus stayed in the box";

    QTest::mouseClick(other, Qt::LeftButton);
    settle();
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes().back().text, QStringLiteral("計算式が正しくありません"));
    EXPECT_TRUE(other->hasFocus()) << "the user went on";
    EXPECT_EQ(single->currentText(), QStringLiteral("(2+"));
    EXPECT_TRUE(single->HasUntakenText());
    EXPECT_EQ(std::count(events.begin(), events.end(), "exit"), 0);

    // Back in the box and out again with the same text: told already.
    single->setFocus(Qt::PopupFocusReason);
    other->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(messages.boxes().size(), 1u);
}

// A dialog confirmed takes what its boxes show, or nothing at all.
TEST_F(TypedTextWindow, ADialogConfirmedTakesEveryTypedTextOrNone)
{
    QDialog d;
    auto* v = new QVBoxLayout(&d);
    auto* a = new TComboCalc(&d);
    auto* b = new TComboBCalc(&d);
    auto* off = new TComboCalc(&d);
    v->addWidget(a);
    v->addWidget(b);
    v->addWidget(off);
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // Typed, none of them left.
    QTest::keyClicks(a->lineEdit(), QStringLiteral("2*4"));
    QTest::keyClicks(b->lineEdit(), QStringLiteral("1,2+"));
    QTest::keyClicks(off->lineEdit(), QStringLiteral("9+"));
    off->setEnabled(false); // a box the user cannot correct is left alone

    EXPECT_FALSE(ui::TakeTypedTexts(d));
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(a->currentText(), QStringLiteral("2*4")) << "nothing taken";
    EXPECT_TRUE(b->lineEdit()->hasFocus()) << "the box to correct";

    b->lineEdit()->selectAll();
    QTest::keyClicks(b->lineEdit(), QStringLiteral("1,2+3"));
    EXPECT_TRUE(ui::TakeTypedTexts(d));
    EXPECT_EQ(a->Anser, 8);
    EXPECT_EQ(b->currentText(), QStringLiteral("1,5"));
    EXPECT_EQ(b->Anser_H, 5);
    EXPECT_EQ(off->currentText(), QStringLiteral("9+"));
    EXPECT_EQ(messages.boxes().size(), 1u);
}

} // namespace

} // namespace controls_typed_text_test

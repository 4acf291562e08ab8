/*
 * Clicks ColourBox widgets and calls their picking functions with a scripted chooser in place of
 * the dialog, then checks the colours kept, the signals sent and the colour each chooser opened
 * on. ScriptedChooser installs a show hook that takes its answers from the front of a list, so a
 * test fills the list before it clicks. The last shown colour is kept per window, which is why
 * boxes of one window affect each other and why the fixture makes a new window for each test.
 */
#include "ui/dialogs/basic_settings/colour_box.h"

#include "ui/widget_app.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace basic_settings_colour_box_test {

namespace {

using ui::ColourBox;
using ui::ColourChooser;

// Answers the chooser instead of the toolkit's dialog: records the colour it
// opened on and answers with the next colour of the script (none: Cancel).
struct ScriptedChooser {
    std::vector<TColor> openedOn;
    std::vector<std::optional<TColor>> answers;
    ColourChooser::ShowFunction previous;

    ScriptedChooser()
    {
        // The hook captures this, so it must not stay installed after the object is gone; the
        // destructor puts the previous hook back.
        previous = ColourChooser::SetShowHook([this](QWidget*, TColor& colour) {
            // Recorded before the answer is looked at, so cancelled openings are listed too.
            openedOn.push_back(colour);
            if (answers.empty())
                return false;
            const std::optional<TColor> a = answers.front();
            answers.erase(answers.begin());
            if (!a)
                return false;
            colour = *a;
            return true;
        });
    }
    ~ScriptedChooser() { ColourChooser::SetShowHook(previous); }
};

struct ColourBoxTest : ::testing::Test {
    // Declared before the window, so it is destroyed after it and the hook stays in place while
    // the boxes are deleted.
    ScriptedChooser chooser;
    std::unique_ptr<QWidget> window;

    void SetUp() override
    {
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        window = std::make_unique<QWidget>();
    }
};

TEST_F(ColourBoxTest, LeftPressOpensOnTheBoxColourAndOkTakesTheChoice)
{
    auto* box = new ColourBox(window.get(), 0x123456);
    box->resize(30, 20);
    QSignalSpy chosen(box, &ColourBox::colourChosen);
    chooser.answers = {std::nullopt, TColor{0xABCDEF}};

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5)); // cancelled
    EXPECT_EQ(box->Colour(), 0x123456u);
    EXPECT_EQ(chosen.count(), 0);

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(box->Colour(), 0xABCDEFu);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<TColor>(), 0xABCDEFu);
    // Both openings start from 0x123456, since the cancelled first one left the box's colour
    // alone.
    EXPECT_EQ(chooser.openedOn, (std::vector<TColor>{0x123456, 0x123456}));
}

TEST_F(ColourBoxTest, RightPressOnlySignals)
{
    auto* box = new ColourBox(window.get(), 0x0000FF);
    box->resize(30, 20);
    QSignalSpy right(box, &ColourBox::rightClicked);
    // This answer is there to be left over: if a right press opened the chooser, the box would
    // turn 0x00FF00.
    chooser.answers = {TColor{0x00FF00}};
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(right.count(), 1);
    EXPECT_TRUE(chooser.openedOn.empty());
    EXPECT_EQ(box->Colour(), 0x0000FFu);
}

TEST_F(ColourBoxTest, ChooserOfAWindowOpensOnWhatItShowedLast)
{
    auto* a = new ColourBox(window.get(), 0x111111);
    auto* b = new ColourBox(window.get(), 0x222222);
    auto* c = new ColourBox(window.get(), 0x333333);
    const std::vector<ColourBox*> column{b, c};

    // A cancelled choice still leaves the colour the chooser opened on.
    chooser.answers = {std::nullopt, TColor{0x444444}, TColor{0x555555}};
    a->Pick();
    EXPECT_TRUE(ColourBox::ColourAll(window.get(), column));
    EXPECT_EQ(chooser.openedOn.back(), 0x111111u);
    EXPECT_EQ(b->Colour(), 0x444444u);
    EXPECT_EQ(c->Colour(), 0x444444u);
    EXPECT_EQ(a->Colour(), 0x111111u);

    // A choice taken with OK is what it opens on next.
    EXPECT_TRUE(ColourBox::ColourAll(b, column));
    EXPECT_EQ(chooser.openedOn.back(), 0x444444u);
    EXPECT_EQ(c->Colour(), 0x555555u);

    // Another window has a chooser of its own; a cancelled column keeps its colours.
    QWidget other;
    EXPECT_FALSE(ColourBox::ColourAll(&other, column));
    // A chooser that has shown nothing yet opens on 0. The three answers are used up by now, so
    // the hook reports Cancel.
    EXPECT_EQ(chooser.openedOn.back(), 0u);
    EXPECT_EQ(b->Colour(), 0x555555u);
    EXPECT_EQ(&ColourChooser::Of(a), &ColourChooser::Of(window.get()));
}

} // namespace

} // namespace basic_settings_colour_box_test

// The parameter grid of the parametric figure dialogs: the rows of a
// script's input lines, "＋" and "－" pressed in their cells, a registered
// string through "参照" or a press on a prompt, Enter from value to value,
// the right button's confirm and the columns' widths.

#include "ui/controls/parameter_grid.h"

#include "ui/widget_app.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

namespace controls_parameter_grid_test {

namespace {

using parametric::ParameterRow;
using ui::ParameterGrid;

// Builds a fresh grid of three rows for each test and presses it at positions read from the view.
// The window owns the grid as its parent, so the grid goes when the window does.
struct ParameterGridTest : ::testing::Test {
    std::unique_ptr<QDialog> window;
    ParameterGrid* grid = nullptr;
    std::vector<ui::RegisteredStringsAnswer> answers; // the picker's, in turn
    int pickerCalls = 0;

    void SetUp() override
    {
        // A QWidget needs a QApplication, so this comes before the window; a failure here ends
        // SetUp and the test body is not run.
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        window = std::make_unique<QDialog>();
        window->resize(640, 300);
        grid = new ParameterGrid(window.get());
        grid->setGeometry(0, 0, 620, 280);
        grid->SetWidths(150, 200);
        grid->SetRowHeights(24);
        grid->SetRows({{"幅", "900", "%w", "0"}, {"高さ", "X1", "%h", "1"}, {"奥", "5", "%d", "0"}});
        grid->RegisteredStrings = [this] {
            ++pickerCalls;
            // With no answers left the default one is returned, so a test lists as many as it
            // expects presses to ask for.
            if (answers.empty())
                return ui::RegisteredStringsAnswer{};
            ui::RegisteredStringsAnswer a = answers.front();
            answers.erase(answers.begin());
            return a;
        };
        window->show();
        QApplication::processEvents();
    }

    QString value(int row) const { return grid->Cells(ParameterGrid::Value, row); }
    QPoint centre(int col, int row) const
    {
        // Cells counts rows and columns from 1 where the model counts from 0: row 1 is model row
        // 0. The prompts stand in the vertical header and are not reached this way.
        return grid->visualRect(grid->model()->index(row - 1, col - 1)).center();
    }
    void clickCell(int col, int row)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre(col, row));
        QApplication::processEvents();
    }
    void pressPrompt(int row)
    {
        QHeaderView* h = grid->verticalHeader();
        // Row 2 is section 1 of the header; five pixels below its top lies inside a row 24 high.
        const QPoint at(h->width() / 2, h->sectionViewportPosition(row - 1) + 5);
        QTest::mousePress(h->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(h->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
    }
};

TEST_F(ParameterGridTest, RowsHoldPromptValueAndTheHiddenVariableAndKind)
{
    EXPECT_EQ(grid->ColCount(), 7);
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cells(ParameterGrid::Prompt, 2), "高さ");
    EXPECT_EQ(grid->ColWidth(ParameterGrid::Prompt), 150);
    EXPECT_EQ(grid->ColWidth(ParameterGrid::Value), 200);
    EXPECT_EQ(grid->ColWidth(ParameterGrid::Minus), 30);
    EXPECT_EQ(grid->ColWidth(ParameterGrid::Plus), 30);
    EXPECT_EQ(grid->ColWidth(ParameterGrid::Reference), 36);
    // Width 0 keeps these two columns out of sight while Rows still returns what they hold.
    EXPECT_EQ(grid->ColWidth(ParameterGrid::Variable), 0);
    EXPECT_EQ(grid->ColWidth(ParameterGrid::Kind), 0);
    const std::vector<ParameterRow> rows = {
        {"幅", "900", "%w", "0"}, {"高さ", "X1", "%h", "1"}, {"奥", "5", "%d", "0"}};
    EXPECT_EQ(grid->Rows(), rows);
    EXPECT_EQ(grid->Col(), ParameterGrid::Value);
    EXPECT_EQ(grid->Row(), 1) << "the first value is current";
}

TEST_F(ParameterGridTest, PlusAndMinusInTheirCellsStepTheValueOfTheirRow)
{
    clickCell(ParameterGrid::Plus, 1);
    clickCell(ParameterGrid::Plus, 1);
    EXPECT_EQ(value(1), "902");
    clickCell(ParameterGrid::Minus, 2);
    EXPECT_EQ(value(2), "X0");
    clickCell(ParameterGrid::Plus, 2);
    // Plus does not undo Minus here: X1 went down to X0, and from there up to X01, not back to X1.
    EXPECT_EQ(value(2), "X01") << "the series' own step";
    EXPECT_EQ(value(1), "902") << "row 1 kept its value";
    EXPECT_EQ(grid->sRow1, 2);
}

TEST_F(ParameterGridTest, ReferencePutsTheConfirmedStringByThePickersMode)
{
    // Each answer is the text, whether it was confirmed, and the mode. Row 3 goes from 5 to A5 to
    // A5B; row 1 goes from 900 to C, and the last two answers leave it so.
    answers = {{"A", true, 1}, {"B", true, 2}, {"C", true, 0}, {"D", false, 0}, {"", true, 0}};
    clickCell(ParameterGrid::Reference, 3);
    EXPECT_EQ(value(3), "A5") << "mode 1 before the value";
    clickCell(ParameterGrid::Reference, 3);
    EXPECT_EQ(value(3), "A5B") << "mode 2 after it";
    clickCell(ParameterGrid::Reference, 1);
    EXPECT_EQ(value(1), "C") << "otherwise in its place";
    clickCell(ParameterGrid::Reference, 1);
    clickCell(ParameterGrid::Reference, 1);
    EXPECT_EQ(value(1), "C") << "an unconfirmed or empty string changes nothing";
    EXPECT_EQ(pickerCalls, 5);
}

TEST_F(ParameterGridTest, APressOnAPromptPicksForItsRowAndDotsFillTheRowsInOrder)
{
    answers = {{"甲", true, 0}, {"1..2..3..4", true, 0}};
    pressPrompt(2);
    EXPECT_EQ(pickerCalls, 1);
    EXPECT_EQ(grid->sRow1, 2);
    EXPECT_EQ(value(2), "甲");
    pressPrompt(3);
    // The string is cut at each ".." and its pieces start at row 1, not at row 3 whose prompt was
    // pressed, so the 甲 in row 2 is overwritten.
    EXPECT_EQ(value(1), "1");
    EXPECT_EQ(value(2), "2");
    EXPECT_EQ(value(3), "3") << "the fourth piece has no row";
    EXPECT_EQ(grid->RowCount(), 4);
}

TEST_F(ParameterGridTest, EnterGoesToTheNextValueAndWrapsAfterTheLast)
{
    grid->setFocus();
    // Starts outside the value column, so that Enter has to change the column as well as the row.
    grid->SetCurrent(ParameterGrid::Plus, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->Col(), ParameterGrid::Value);
    EXPECT_EQ(grid->Row(), 2);
    // Typing edits the value; Enter in the editor moves on as well.
    QTest::keyClick(grid, Qt::Key_7);
    // The first 7 opened this editor and replaced X1, so it can be looked up only now; the second
    // 7 is added, giving 77.
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_7);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(value(2), "77");
    EXPECT_EQ(grid->Row(), 3);
    QTest::keyClick(grid, Qt::Key_Enter);
    EXPECT_EQ(grid->Row(), 1) << "after the last row, row 1";
}

TEST_F(ParameterGridTest, TheRightButtonReleasedOverTheGridOrAPromptAsksToConfirm)
{
    int confirms = 0;
    QObject::connect(grid, &ParameterGrid::RightReleased, [&] { ++confirms; });
    QTest::mouseClick(grid->viewport(), Qt::RightButton, Qt::NoModifier,
                      centre(ParameterGrid::Value, 2));
    QHeaderView* h = grid->verticalHeader();
    // The point lies on the first prompt, where a left press would call the picker; the count of 0
    // below shows that the right button does not.
    QTest::mouseClick(h->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(confirms, 2);
    EXPECT_EQ(value(2), "X1") << "nothing else happened";
    EXPECT_EQ(pickerCalls, 0);
}

TEST_F(ParameterGridTest, AScriptWithoutInputLinesHidesTheGrid)
{
    CommandRegistry registry;
    CanvasServices services;
    TcadBox canvas(registry, services);
    // The last line holds the word input but is no input line, so the load fails and the three
    // rows from SetUp are cleared.
    EXPECT_FALSE(grid->LoadScript({"#枠", "line 0,0,%w,1", "%input_w=2"}, canvas));
    EXPECT_TRUE(grid->isHidden());
    EXPECT_EQ(grid->RowCount(), 1);
    // The value is calculated on loading: 4*5 becomes 20. The grid hidden by the script before is
    // shown again.
    EXPECT_TRUE(grid->LoadScript({"#枠", "input\"幅\"%w=4*5"}, canvas));
    EXPECT_FALSE(grid->isHidden());
    EXPECT_EQ(grid->Rows(), (std::vector<ParameterRow>{{"幅", "20", "%w", "0"}}));
}

TEST(ScriptMemo, LinesGoInAndComeBackAsTheyWere)
{
    ASSERT_TRUE(uitest::EnsureWidgetApp());
    QPlainTextEdit memo;
    // An empty QPlainTextEdit still has one block, so an empty list and a blank last line are the
    // cases easily lost. One memo takes all the lists, so each has to replace the one before.
    for (const QStringList& lines :
         {QStringList{}, QStringList{"#枠", "", "input\"幅\"%w=1", ""}, QStringList{"a"}}) {
        ui::SetScriptMemoLines(memo, lines);
        EXPECT_EQ(ui::ScriptMemoLines(memo), lines);
    }
}

} // namespace

} // namespace controls_parameter_grid_test

// The re-entry of a parametric figure's values "データー再入力": "OK" writes
// the grid into the main window's script, "ｷｬﾝｾﾙ" leaves it, the numbering
// of "増減" steps the first value, a script without input lines changes
// nothing, and the dialog covers the main window with widths that follow it.

#include "ui/dialogs/parameter_reentry_dialog.h"

#include "ui/mainwindow_fixtures.h"

#include "ui/controls/parameter_grid.h"
#include "ui/panels/panel_popups.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace dialogs_parameter_reentry_test {

namespace {

using ui::ParameterGrid;
using ui::TFprview2;

// The tests address these lines by index: 2 is the number input, 3 the text input, 0, 1 and 4 are
// lines the dialog passes through unchanged. The blanks after "input" and before "%" are
// deliberate detail, since a rewritten line loses them and an untouched one keeps them.
const QStringList kScript = {
    QStringLiteral("#扉"),
    QStringLiteral("%input_w=3"),
    QStringLiteral("input \"幅\" %w=900"),
    QStringLiteral("input \"符号\" %n=\"D1\""),
    QStringLiteral("line 0,0,%w,0"),
};

// Members are destroyed in reverse order, so the window goes before the box, the box before the
// registry and services it was built on, and the folder override before its temporary directory.
// Keep that order when adding fields.
struct ParameterReentry : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    std::unique_ptr<QWidget> mainWindow;
    // The running script, shared by every dialog a test opens and by each step; "OK" and the
    // numbering change it in place, so it is a copy and kScript stays as the reference.
    QStringList henkeiText = kScript;

    void SetUp() override
    {
        // A QWidget can't be built without an application object, so this has to come before the
        // window below.
        mainwindow_test::EnsureApp();
        folder = std::make_unique<platform::ProgramFolderOverride>(dir.path());
        box = std::make_unique<TcadBox>(registry, services);
        mainWindow = std::make_unique<QWidget>();
        // The column widths 480 and 520 expected further down belong to this width of 1280.
        mainWindow->setGeometry(40, 30, 1280, 900);
    }

    std::unique_ptr<TFprview2> open()
    {
        return std::make_unique<TFprview2>(mainWindow.get(), mainWindow.get(), *box, henkeiText,
                                           false);
    }
    // One press of "増減" through the figure panel's opener: a dialog of
    // its own, never shown.
    QString step(bool left, const QString& caption = QStringLiteral("増減"))
    {
        // No dialog survives between two calls, so a second press can only continue from the first
        // through henkeiText.
        return ui::DefaultPanelPopups().ParameterStep(mainWindow.get(), *box, henkeiText, left,
                                                      caption);
    }
};

TEST_F(ParameterReentry, TheScriptFillsTheMemoTheTitleAndTheGrid)
{
    auto d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("データー再入力      [画面右クリック-確定]"));
    EXPECT_TRUE(d->Loaded());
    EXPECT_EQ(d->MemoLines(), kScript);
    EXPECT_EQ(d->Panel2->text(), "扉");
    EXPECT_EQ(d->PageControl1->tabText(0), "入力");
    EXPECT_EQ(d->PageControl1->tabText(1), "図形データー");
    // A row holds prompt, value, variable and a text mark: %w=900 has no quotes and gets "0",
    // %n="D1" has them and gets "1", with the quotes taken off the value. The line "%input_w=3"
    // gives no row although it contains the word input.
    EXPECT_EQ(d->CtrlGrid1->Rows(), (std::vector<parametric::ParameterRow>{
                                        {"幅", "900", "%w", "0"}, {"符号", "D1", "%n", "1"}}));
    EXPECT_EQ(d->Button3->text(), "＋");
    EXPECT_EQ(d->Button4->text(), "－");
    EXPECT_EQ(d->Button5->text(), "参照");
}

TEST_F(ParameterReentry, OkWritesTheGridBackAndCancelLeavesTheScript)
{
    {
        auto d = open();
        // Grid rows count from 1 here, while the vector from Rows() counts from 0: row 1 is the
        // width, row 2 the sign.
        d->CtrlGrid1->SetCells(ParameterGrid::Value, 1, "1200");
        d->CtrlGrid1->SetCells(ParameterGrid::Value, 2, "D2");
        d->Button2->click();
        EXPECT_EQ(d->result(), QDialog::Rejected);
    }
    // Checked after the first dialog is destroyed, so neither cancelling nor the teardown may
    // write the edited cells.
    EXPECT_EQ(henkeiText, kScript);

    auto d = open();
    d->CtrlGrid1->SetCells(ParameterGrid::Value, 1, "1200");
    d->CtrlGrid1->SetCells(ParameterGrid::Value, 2, "D2");
    d->Button1->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // Input lines are rebuilt from their rows: `input "幅" %w=900` with 1200 typed becomes
    // `input"幅"%w=1200`, and the text value gets its quotes back. The other lines come through
    // character for character.
    const QStringList expected = {"#扉", "%input_w=3", "input\"幅\"%w=1200",
                                  "input\"符号\"%n=\"D2\"", "line 0,0,%w,0"};
    EXPECT_EQ(henkeiText, expected);
    EXPECT_EQ(d->MemoLines(), expected);
}

TEST_F(ParameterReentry, ARightReleaseOnTheGridConfirms)
{
    auto d = open();
    // The grid needs to be on screen and laid out before it can take a mouse event at a position.
    d->show();
    QApplication::processEvents();
    d->CtrlGrid1->SetCells(ParameterGrid::Value, 1, "750");
    // A scroll area gets its mouse events on the viewport, so the click is sent there and not to
    // the grid itself.
    QTest::mouseClick(d->CtrlGrid1->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(henkeiText[2], "input\"幅\"%w=750");
}

TEST_F(ParameterReentry, NumberingStepsTheFirstValueOncePerPressAndQuotesAText)
{
    // Each press starts from the script the last one left: 900, 901, 902, 903, then back to 902.
    EXPECT_EQ(step(true), "901");
    EXPECT_EQ(step(true), "902");
    EXPECT_EQ(step(true), "903");
    EXPECT_EQ(step(false), "902");
    EXPECT_EQ(henkeiText[2], "input\"幅\"%w=902");
    EXPECT_EQ(henkeiText[3], kScript[3]) << "only the first input line";

    // With the order swapped the first input is a text. Its trailing number is stepped, D1 to D2,
    // and written back in quotes, while the width line keeps even its blanks.
    henkeiText = {"input \"符号\" %n=\"D1\"", "input \"幅\" %w=900"};
    EXPECT_EQ(step(true), "D2");
    EXPECT_EQ(henkeiText, (QStringList{"input\"符号\"%n=\"D2\"", "input \"幅\" %w=900"}));
}

TEST_F(ParameterReentry, WithoutInputLinesNothingChangesAndTheDialogDoesNotStay)
{
    const QStringList plain = {"#枠", "%input_w=3", "line 0,0,100,0"};
    henkeiText = plain;
    auto d = open();
    EXPECT_FALSE(d->Loaded());
    EXPECT_TRUE(d->CtrlGrid1->isHidden());
    // If the dialog did not close by itself, exec() would wait here for a user and the test would
    // hang.
    EXPECT_EQ(d->exec(), QDialog::Rejected) << "closes itself at once";
    EXPECT_EQ(step(true, "X7"), "X7") << "the caption passed comes back";
    EXPECT_EQ(step(false, ""), "") << "even an empty one: the grid is hidden";
    EXPECT_EQ(henkeiText, plain);

    // An empty list is a case of its own: it must give the same answers as a script without inputs
    // and must not gain a line.
    henkeiText.clear();
    EXPECT_FALSE(open()->Loaded());
    EXPECT_EQ(step(true, "X7"), "X7");
    EXPECT_TRUE(henkeiText.isEmpty());
}

TEST_F(ParameterReentry, TheDialogTakesTheMainWindowsPlaceAndTheWidthsFollowIt)
{
    auto d = open();
    d->FollowMainWindow();
    EXPECT_EQ(d->geometry(), mainWindow->geometry());
    EXPECT_EQ(d->CtrlGrid1->ColWidth(ParameterGrid::Prompt), 480);
    EXPECT_EQ(d->CtrlGrid1->ColWidth(ParameterGrid::Value), 520);

    // The first pair of widths was for 1280; at 800 the prompt column stops at 120.
    // FollowMainWindow is called again because the test relies on that call, not on a resize
    // event, to bring the dialog along.
    mainWindow->setGeometry(0, 0, 800, 600);
    d->FollowMainWindow();
    EXPECT_EQ(d->geometry(), mainWindow->geometry());
    EXPECT_EQ(d->CtrlGrid1->ColWidth(ParameterGrid::Prompt), 120)
        << "a narrow window keeps the prompts readable";
}

} // namespace

} // namespace dialogs_parameter_reentry_test

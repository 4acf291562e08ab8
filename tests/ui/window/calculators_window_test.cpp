// The secondary-beam calculator from the main window's calculation panel:
// the example computed, its report copied, and the inputs back at the next
// opening.

#include "ui/mainwindow_file_fixture.h"
#include "ui/user_script.h"

#include "platform/clipboard.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/secondary_beam_dialog.h"
#include "ui/mainwindow/main_window.h"
#include "ui/panels/calculation_panel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace calculators_window_test {

namespace {

// The calculator is a modal dialog, so each test queues its answer with WhenShown before the click
// that opens it. The answer copies what it sees into locals of the test, which are checked after
// the dialog has closed.
struct CalculatorsFromTheWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        settle();
    }
    ui::TFrame33* openPanel()
    {
        w->Action[59]->trigger();
        settle();
        // Null when the panel did not come up, so the tests assert on it first.
        return dynamic_cast<ui::TFrame33*>(w->MyFrame[32]);
    }
};

// The grid's own editor of the current cell, while it is open.
QLineEdit* CellEditor(const TCtrlGrid& grid)
{
    // Finding a line edit is not enough, as a hidden one does not mean an open cell; only a
    // visible one is returned, and null when no cell is being edited.
    for (QLineEdit* e : grid.viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

} // namespace

TEST_F(CalculatorsFromTheWindow, TheSecondaryBeamReportIsCopiedAndItsInputsComeBack)
{
    ASSERT_TRUE(w->DriveKakikomi);
    ui::TFrame33* p = openPanel();
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->SpeedButton2, Qt::LeftButton); // 構造
    settle();
    ASSERT_TRUE(p->SpeedButton6->isEnabled());
    // A known text goes in first, so a report found afterwards must have been copied during this
    // test.
    platform::Clipboard::System().SetText(QStringLiteral("before"));
    QPoint placed;
    uitest::WhenShown<ui::TFtetu1>([&](ui::TFtetu1& d) {
        placed = d.pos();
        d.Edit2->setText(QStringLiteral("6"));
        // Cells are addressed by column and then row: this row holds the first load, and row 2
        // would hold the second.
        d.StringGrid1->SetCells(1, 1, QStringLiteral("1"));
        d.StringGrid1->SetCells(2, 1, QStringLiteral("5"));
        d.StringGrid1->SetCells(3, 1, QStringLiteral("2"));
        // The order matters: calculate first, then copy the report, then close the dialog so that
        // the opening click can finish.
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        QTest::mouseClick(d.Button3, Qt::LeftButton);
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    QTest::mouseClick(p->SpeedButton6, Qt::LeftButton);
    settle();
    EXPECT_EQ(placed, ui::CalculatorPlace(ui::Calculator::SecondaryBeam, w.get(),
                                          w->Panel3 ? w->Panel3->width() : 0, 0));
    // An empty clipboard becomes an empty string, so the checks below fail with a message instead
    // of reading a missing value.
    const QString clip = platform::Clipboard::System().GetText().value_or(QString());
    EXPECT_TRUE(clip.contains(QStringLiteral("H -346 x 174 x 6.0 x  9"))) << clip.toStdString();
    EXPECT_TRUE(clip.contains(QStringLiteral("∴OK")));

    QString span, data1;
    uitest::WhenShown<ui::TFtetu1>([&](ui::TFtetu1& d) {
        // Read before anything is typed, so the values can only be those kept from the first
        // opening.
        span = d.Edit2->text();
        data1 = d.StringGrid1->Cells(2, 1);
        d.Button1->click();
    });
    QTest::mouseClick(p->SpeedButton6, Qt::LeftButton);
    settle();
    // The inputs come back formatted and not as typed: "6" as "6.000", and "5" as " 5.000" with a
    // leading space.
    EXPECT_EQ(span, "6.000");
    EXPECT_EQ(data1, " 5.000");
}

// The second load typed "2O" (a letter for the nought) is no load of 0: the
// beam is not sized for the first load alone.
TEST_F(CalculatorsFromTheWindow, ASecondLoadTypedWithALetterIsRefusedWithTheCellSelected)
{
    ui::TFrame33* p = openPanel();
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->SpeedButton2, Qt::LeftButton); // 構造
    settle();
    QString before, label, selected, typed;
    int col = -1, row = -1;
    uitest::WhenShown<ui::TFtetu1>([&](ui::TFtetu1& d) {
        d.Edit2->setText(QStringLiteral("6"));
        d.StringGrid1->SetCells(1, 1, QStringLiteral("1"));
        d.StringGrid1->SetCells(2, 1, QStringLiteral("5"));
        d.StringGrid1->SetCells(3, 1, QStringLiteral("2"));
        d.StringGrid1->SetCells(1, 2, QStringLiteral("3"));
        d.StringGrid1->SetCells(2, 2, QStringLiteral("20"));
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        // Keeps the result of a valid calculation; without it, the empty label checked at the end
        // would not show that anything had been cleared.
        before = d.Label10->text();
        d.StringGrid1->SetCurrent(2, 2);
        QTest::keyClick(d.StringGrid1, Qt::Key_Return); // the cell opens
        QLineEdit* cell = CellEditor(*d.StringGrid1);
        // Not fatal on purpose: an ASSERT would leave the lambda early, skip the reject() below
        // and leave the modal dialog open.
        EXPECT_NE(cell, nullptr);
        if (cell) {
            // The typing must replace the old 20 and not be added to it.
            cell->selectAll();
            QTest::keyClicks(cell, QStringLiteral("2O"));
            QTest::keyClick(cell, Qt::Key_Return);
            // Without this the grid could still hold 20 when the calculation is pressed.
            QCoreApplication::processEvents(); // the editor hands its text over
        }
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        QCoreApplication::processEvents();
        label = d.Label10->text();
        typed = d.StringGrid1->Cells(2, 2);
        col = d.StringGrid1->Col();
        row = d.StringGrid1->Row();
        // The refusal opens the cell again, so an editor is expected here; if there is none,
        // `selected` stays empty and the check below fails.
        if (QLineEdit* e = CellEditor(*d.StringGrid1))
            selected = e->selectedText();
        d.reject();
    });
    QTest::mouseClick(p->SpeedButton6, Qt::LeftButton);
    settle();
    EXPECT_TRUE(before.contains(QStringLiteral("M=75.00"))) << before.toStdString();
    EXPECT_EQ(typed, "2O");
    // Compares the whole list, so exactly one message is allowed, and it has to quote the text as
    // typed.
    EXPECT_EQ(messages(), QStringList{QStringLiteral("'2O' は数値ではありません。")});
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(selected, "2O") << "the cell is open with its text selected";
    EXPECT_TRUE(label.isEmpty()) << "the result for 20 kN is cleared: " << label.toStdString();
}

} // namespace calculators_window_test

// The grid with in-cell controls: which registration serves a cell, when a
// control lies over its cell, how its text goes into the cell and back with
// Enter, Esc and leaving, button cells pressed by mouse and keys, and
// scrolling.

#include "ui/controls/ctrl_grid.h"

#include "ui/widget_app.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace controls_ctrl_grid_test {

namespace {

struct CtrlGridTest : ::testing::Test {
    std::unique_ptr<QDialog> window;
    TCtrlGrid* grid = nullptr;
    QLineEdit* edit = nullptr;
    QComboBox* list = nullptr;
    QPushButton* button = nullptr;
    QLineEdit* other = nullptr;
    int clicks = 0;

    void SetUp() override
    {
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        window = std::make_unique<QDialog>();
        window->resize(420, 260);
        grid = new TCtrlGrid(window.get());
        grid->setGeometry(0, 0, 400, 200);
        grid->SetColCount(5);
        grid->SetRowCount(6);
        for (int c = 0; c < 5; ++c)
            grid->SetColWidth(c, 70);
        grid->SetRowHeights(24);
        edit = new QLineEdit(window.get());
        list = new QComboBox(window.get());
        list->addItems({"a", "b", "c"});
        button = new QPushButton(QStringLiteral("押す"), window.get());
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        other = new QLineEdit(window.get());
        other->setGeometry(0, 220, 100, 24);
    }

    void show()
    {
        window->show();
        QApplication::setActiveWindow(window.get());
        grid->setFocus();
        QCoreApplication::processEvents();
    }

    QWidget* focus() const { return QApplication::focusWidget(); }
    void key(int k) { QTest::keyClick(focus(), static_cast<Qt::Key>(k)); }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        QMouseEvent e(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton, held,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(grid->viewport(), &e);
    }
    QPoint centreOf(int col, int row) const
    {
        return grid->visualRect(grid->model()->index(row - 1, col - 1)).center();
    }
};

TEST_F(CtrlGridTest, RegistrationsServeCellsByColumnRowAndOrder)
{
    auto* shadowed = new QLineEdit(window.get());
    EXPECT_EQ(grid->Ctrls().Add(2, -1, edit), 0);
    EXPECT_EQ(grid->Ctrls().Add(-2, -1, list, "b"), 1);
    EXPECT_EQ(grid->Ctrls().Add(-1, 4, button), 2);
    EXPECT_EQ(grid->Ctrls().Add(2, 4, shadowed), 3);

    const struct {
        int col, row;
        QWidget* served;
    } cases[] = {
        {2, 1, edit},   {2, 5, edit},   // column 2, every row
        {4, 2, list},   {4, 5, list},   // -2: the last column
        {3, 4, button}, {1, 4, button}, // every column of row 4
        {4, 4, list},   {2, 4, edit},   // the earlier registration wins
        {3, 1, nullptr}, {1, 5, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid->GetControl(c.col, c.row), c.served) << c.col << "," << c.row;
    EXPECT_EQ(grid->GetControlIndex(2, 4), 0);

    // -2 follows the column count.
    grid->SetColCount(7);
    EXPECT_EQ(grid->GetControl(4, 2), nullptr);
    EXPECT_EQ(grid->GetControl(6, 2), list);

    // IndexOf matches the registered numbers as they stand.
    EXPECT_EQ(grid->Ctrls().IndexOf(2, 4), 3);
    EXPECT_EQ(grid->Ctrls().IndexOf(-2, -1), 1);
    EXPECT_EQ(grid->Ctrls().IndexOf(6, -1), -1);
    EXPECT_EQ(grid->Ctrls().Items(1).Default, "b");

    grid->Ctrls().Exchange(0, 3);
    EXPECT_EQ(grid->GetControl(2, 4), shadowed);
    grid->Ctrls().Delete(0);
    EXPECT_EQ(grid->GetControl(2, 4), button);
    EXPECT_EQ(grid->Ctrls().Count(), 3);
}

TEST_F(CtrlGridTest, TheControlLiesOverItsCellOnlyWhileEditingIsOn)
{
    grid->Ctrls().Add(2, -1, edit);
    grid->Ctrls().Add(-1, 4, button);
    // Longer than any old limit of a cell: kept whole both ways.
    const QString longText(300, u'長');
    grid->SetCells(2, 3, longText);
    show();

    grid->SetCurrent(2, 3);
    EXPECT_EQ(grid->CurrentControl(), edit);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->geometry(), grid->visualRect(grid->model()->index(2, 1)));
    EXPECT_EQ(edit->text(), longText);

    grid->SetEditing(false);
    EXPECT_EQ(grid->CurrentControl(), nullptr);
    EXPECT_FALSE(edit->isVisible());
    grid->SetCurrent(2, 2);
    EXPECT_EQ(grid->CurrentControl(), nullptr);
    EXPECT_EQ(grid->Cells(2, 3), longText);

    grid->SetEditing(true);
    EXPECT_EQ(grid->CurrentControl(), edit);
    EXPECT_EQ(grid->LastRow(), 2);

    // A button cell's control stays hidden: the grid draws it, and the cell
    // takes its caption when the control leaves it.
    grid->SetCurrent(3, 4);
    EXPECT_EQ(grid->CurrentControl(), button);
    EXPECT_FALSE(button->isVisible());
    grid->SetCurrent(3, 2);
    EXPECT_EQ(grid->Cells(3, 4), QStringLiteral("押す"));

    grid->SetShowControls(false);
    grid->SetCurrent(2, 1);
    EXPECT_EQ(grid->CurrentControl(), nullptr);
    grid->SetShowControls(true);
    EXPECT_EQ(grid->CurrentControl(), edit);
}

TEST_F(CtrlGridTest, EnterWritesTheTypedTextAndEscRestoresTheCell)
{
    grid->Ctrls().Add(2, -1, edit);
    grid->SetCells(2, 1, "old");
    int hides = 0;
    QObject::connect(grid, &TCtrlGrid::OnControlHide,
                     [&](int col, int row, QWidget* ctrl, QString& text) {
                         ++hides;
                         EXPECT_EQ(col, 2);
                         EXPECT_EQ(row, 1);
                         EXPECT_EQ(ctrl, edit);
                         text = text.trimmed(); // the owner may change what the cell gets
                     });
    show();
    grid->SetCurrent(2, 1);

    key(Qt::Key_Return); // on the grid: into the control
    ASSERT_EQ(focus(), edit);
    EXPECT_EQ(edit->selectedText(), "old");
    QTest::keyClicks(edit, " new ");
    key(Qt::Key_Return);
    EXPECT_EQ(focus(), grid);
    EXPECT_EQ(grid->Cells(2, 1), "new");
    EXPECT_GE(hides, 1);
    EXPECT_TRUE(window->isVisible()); // Enter used up: no dialog button ran

    key(Qt::Key_Return);
    ASSERT_EQ(focus(), edit);
    QTest::keyClicks(edit, "typed");
    key(Qt::Key_Escape);
    EXPECT_EQ(focus(), grid);
    EXPECT_EQ(edit->text(), "new");
    EXPECT_EQ(grid->Cells(2, 1), "new");
    EXPECT_TRUE(window->isVisible()); // Esc used up as well

    // Leaving the control for another widget writes its text too.
    key(Qt::Key_Return);
    QTest::keyClicks(edit, "left");
    other->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->Cells(2, 1), "left");
    EXPECT_EQ(grid->CurrentControl(), nullptr);
}

TEST_F(CtrlGridTest, EnterOnAnEmptyCellFillsTheRegisteredDefault)
{
    grid->Ctrls().Add(2, -1, edit, "12");
    grid->Ctrls().Add(-2, -1, list, "b");
    grid->SetCells(4, 2, "c");
    grid->SetCells(4, 3, "zz"); // none of the list's entries
    show();

    const struct {
        int col, row;
        QString cellAfter;
    } cases[] = {
        {4, 1, "b"},  // empty: the default entry
        {4, 2, "c"},  // the cell's text decides
        {2, 1, "12"}, // an edit takes the default text
    };
    for (const auto& c : cases) {
        grid->setFocus();
        grid->SetCurrent(c.col, c.row);
        key(Qt::Key_Return);
        EXPECT_EQ(focus(), grid->CurrentControl()) << c.col << "," << c.row;
        key(Qt::Key_Return);
        EXPECT_EQ(grid->Cells(c.col, c.row), c.cellAfter) << c.col << "," << c.row;
    }

    // Its drop-down takes the focus without taking the list off its cell;
    // the entry picked there goes into the cell.
    grid->setFocus();
    grid->SetCurrent(4, 1);
    key(Qt::Key_Return);
    list->showPopup();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->CurrentControl(), list);
    EXPECT_TRUE(list->isVisible());
    key(Qt::Key_Down); // in the drop-down: from "b" to "c"
    key(Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(focus(), list);
    key(Qt::Key_Return);
    EXPECT_EQ(grid->Cells(4, 1), "c");

    // A list that cannot show the cell's text leaves the cell as it was.
    grid->SetCurrent(4, 3);
    EXPECT_EQ(list->currentIndex(), -1);
    grid->SetCurrent(4, 4);
    EXPECT_EQ(grid->Cells(4, 3), "zz");
}

TEST_F(CtrlGridTest, AButtonCellClicksOnlyWhenReleasedOverIt)
{
    grid->Ctrls().Add(3, 4, button);
    show();
    grid->SetCurrent(3, 4);
    const QPoint on = centreOf(3, 4);
    const QPoint off = centreOf(1, 1);

    mouse(QEvent::MouseButtonPress, on, Qt::LeftButton);
    EXPECT_TRUE(grid->ButtonCellDown());
    mouse(QEvent::MouseMove, off, Qt::LeftButton);
    EXPECT_FALSE(grid->ButtonCellDown());
    EXPECT_EQ(grid->Col(), 3); // the held button keeps the current cell
    mouse(QEvent::MouseButtonRelease, off, Qt::NoButton);
    EXPECT_EQ(clicks, 0);

    mouse(QEvent::MouseButtonPress, on, Qt::LeftButton);
    mouse(QEvent::MouseMove, off, Qt::LeftButton);
    mouse(QEvent::MouseMove, on, Qt::LeftButton);
    EXPECT_TRUE(grid->ButtonCellDown());
    mouse(QEvent::MouseButtonRelease, on, Qt::NoButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(grid->ButtonCellDown());

    grid->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
    QTest::keyPress(grid, Qt::Key_Space);
    EXPECT_TRUE(grid->ButtonCellDown());
    EXPECT_EQ(clicks, 2);
    QTest::keyRelease(grid, Qt::Key_Space);
    EXPECT_FALSE(grid->ButtonCellDown());
    EXPECT_EQ(clicks, 3);
}

TEST_F(CtrlGridTest, ScrollingMovesTheControlWithItsCellOrHidesIt)
{
    grid->SetRowCount(40);
    grid->Ctrls().Add(2, -1, edit);
    show();
    grid->SetCurrent(2, 4);
    const QRect before = edit->geometry();

    grid->verticalScrollBar()->setValue(1);
    EXPECT_EQ(grid->CurrentControl(), edit);
    EXPECT_EQ(edit->geometry(), before.translated(0, -24));

    edit->setText("typed"); // what the control holds goes into the cell when it goes
    grid->verticalScrollBar()->setValue(10);
    EXPECT_EQ(grid->CurrentControl(), nullptr);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(grid->Cells(2, 4), "typed");

    grid->verticalScrollBar()->setValue(0);
    EXPECT_EQ(grid->CurrentControl(), edit);
    EXPECT_EQ(edit->geometry(), before);
    EXPECT_EQ(edit->text(), "typed");
}

TEST_F(CtrlGridTest, TypingOnAClickedCellGoesIntoAControlThatEditsText)
{
    auto* values = new QComboBox(window.get());
    values->setEditable(true);
    grid->Ctrls().Add(1, -1, edit);
    grid->Ctrls().Add(2, -1, values);
    grid->Ctrls().Add(3, -1, list);
    for (int c = 1; c <= 3; ++c)
        grid->SetCells(c, 2, "old");
    show();
    struct Case {
        int col;
        bool takes; // the typed text replaces the cell's
    } const cases[] = {{1, true}, {2, true}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        grid->SetCurrent(c.col, 1);
        grid->setFocus();
        // The press on the cell makes it current: the control moves there,
        // the keyboard stays with the grid.
        mouse(QEvent::MouseButtonPress, centreOf(c.col, 2), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, centreOf(c.col, 2), Qt::NoButton);
        ASSERT_EQ(grid->Row(), 2);
        ASSERT_EQ(focus(), grid);
        for (const char k : {'x', 'y'})
            QTest::keyClick(focus(), k); // each to where the keyboard is now
        grid->SetCurrent(c.col, 3); // the control leaves the cell
        EXPECT_EQ(grid->Cells(c.col, 2), QString::fromLatin1(c.takes ? "xy" : "old"));
    }
    // The arrow keys still move between the cells after a click.
    grid->setFocus();
    mouse(QEvent::MouseButtonPress, centreOf(1, 4), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, centreOf(1, 4), Qt::NoButton);
    key(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 5);
}

} // namespace

} // namespace controls_ctrl_grid_test

/*
 * Shows a figure's parameters as an editable table and moves their text between script rows and
 * grid cells. SetRows fills the cells and Rows reads them back in the same field order, so the
 * hidden variable and kind texts return with their values. The buttons act on sRow1, which follows
 * the chosen cell or the prompt pressed, and not on the current cell directly. Enter reaches
 * NextValue by two ways, keyPressEvent outside an edit and closeEditor at the end of one.
 */
#include "ui/controls/parameter_grid.h"

#include "canvas/tcadbox.h"
#include "kernel/numbers.h"
#include "kernel/text/serial_text.h"
#include "ui/controls/calc_combo_base.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr int kStepWidth = 30;
constexpr int kReferenceWidth = 36;

} // namespace

ParameterGrid::ParameterGrid(QWidget* parent) : TCtrlGrid(parent)
{
    SetColCount(Columns);
    SetRowCount(1);
    // Black text; the current cell keeps the window's colour instead of
    // the selection's, so the value reads as it will be written.
    QPalette p = palette();
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Highlight, p.color(QPalette::Base));
    p.setColor(QPalette::HighlightedText, Qt::black);
    setPalette(p);
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int c = Value; c <= Variable; ++c)
        SetColAlignment(c, Qt::AlignCenter);

    MinusButton = new QPushButton(QStringLiteral("－"), this);
    PlusButton = new QPushButton(QStringLiteral("＋"), this);
    ReferenceButton = new QPushButton(QStringLiteral("参照"), this);
    Ctrls().Add(Minus, -1, MinusButton);
    Ctrls().Add(Plus, -1, PlusButton);
    Ctrls().Add(Reference, -1, ReferenceButton);
    connect(MinusButton, &QPushButton::clicked, this, [this] { StepClick(false); });
    connect(PlusButton, &QPushButton::clicked, this, [this] { StepClick(true); });
    connect(ReferenceButton, &QPushButton::clicked, this, [this] { ReferenceClick(); });
    connect(this, &TCtrlGrid::Click, this, [this] { CellChosen(); });

    // Qt's column numbers leave out the fixed prompt column, which the vertical header shows,
    // hence the subtraction.
    setColumnHidden(Variable - FixedCols, true);
    setColumnHidden(Kind - FixedCols, true);
    verticalHeader()->viewport()->installEventFilter(this);
    SetWidths(100, 100);
}

void ParameterGrid::SetWidths(int prompt, int value)
{
    SetColWidth(Prompt, std::max(prompt, 0));
    SetColWidth(Value, std::max(value, 0));
    SetColWidth(Minus, kStepWidth);
    SetColWidth(Plus, kStepWidth);
    SetColWidth(Reference, kReferenceWidth);
}

void ParameterGrid::SetRows(const std::vector<parametric::ParameterRow>& rows)
{
    SetRowCount(static_cast<int>(rows.size()) + FixedRows);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + FixedRows;
        SetCells(Prompt, r, rows[i].prompt);
        SetCells(Value, r, rows[i].value);
        SetCells(Variable, r, rows[i].variable);
        SetCells(Kind, r, rows[i].kind);
    }
    // Reset along with the row count, because the old row may lie past the new end. With no rows,
    // sRow1 equals RowCount() and StepClick does nothing.
    sRow1 = FixedRows;
    if (!rows.empty())
        SetCurrent(Value, FixedRows);
}

bool ParameterGrid::LoadScript(const QStringList& script, const TcadBox& canvas)
{
    const uint8_t g = canvas.FWriteGrupe_No;
    // A write group beyond the scale table is read with 1.0 as its scale.
    const double scale =
        ScaleDivisor(g < canvas.FGrupe_Scale.size() ? canvas.FGrupe_Scale[g] : 1.0);
    const std::vector<parametric::ParameterRow> rows =
        parametric::ReadParameterRows(script, scale, canvas.FMyMoziRetu);
    // Runs for an empty result too, so the rows of an earlier script do not stay behind in the
    // hidden grid.
    SetRows(rows);
    setVisible(!rows.empty());
    return !rows.empty();
}

std::vector<parametric::ParameterRow> ParameterGrid::Rows() const
{
    std::vector<parametric::ParameterRow> rows;
    for (int r = FixedRows; r < RowCount(); ++r)
        rows.push_back({Cells(Prompt, r), Cells(Value, r), Cells(Variable, r), Cells(Kind, r)});
    return rows;
}

void ParameterGrid::CellChosen()
{
    // A choice in the header row leaves sRow1 on the last data row used.
    if (Row() >= FixedRows)
        sRow1 = Row();
    const int c = Col();
    SetEditing(c != Variable && c != Kind);
}

void ParameterGrid::StepClick(bool up)
{
    if (sRow1 < FixedRows || sRow1 >= RowCount())
        return;
    QString next;
    SerialTextNext(Cells(Value, sRow1), up, next);
    SetCells(Value, sRow1, next);
}

void ParameterGrid::ReferenceClick()
{
    // Calling an empty std::function would throw, so a grid whose dialog sets no picker ignores
    // the button and the prompt press.
    if (!RegisteredStrings)
        return;
    PutRegistered(RegisteredStrings());
}

void ParameterGrid::PutRegistered(const RegisteredStringsAnswer& answer)
{
    if (!answer.confirmed || answer.text.isEmpty())
        return;
    // The whole value column is handed over and written back, so a change to any entry reaches its
    // cell. values[0] belongs to row FixedRows, while sRow1 is passed as a grid row.
    std::vector<QString> values;
    for (int r = FixedRows; r < RowCount(); ++r)
        values.push_back(Cells(Value, r));
    parametric::PutRegisteredString(values, sRow1, answer.text, answer.placement);
    for (size_t i = 0; i < values.size(); ++i)
        SetCells(Value, static_cast<int>(i) + FixedRows, values[i]);
}

void ParameterGrid::NextValue()
{
    if (DataRows() <= 0)
        return;
    // With three data rows RowCount() is 4: from row 3, r becomes 4 and the step wraps to row 1.
    const int r = Row() + 1;
    SetCurrent(Value, r >= RowCount() ? FixedRows : r);
}

void ParameterGrid::keyPressEvent(QKeyEvent* event)
{
    // During an edit the key is left to the base class; closeEditor then makes the step.
    if (IsEnterKey(event->key()) && state() != EditingState) {
        NextValue();
        event->accept();
        return;
    }
    TCtrlGrid::keyPressEvent(event);
}

void ParameterGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    TCtrlGrid::closeEditor(editor, hint);
    // Enter in the cell's editor ends the edit and moves on as Enter on the
    // grid does.
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        NextValue();
}

void ParameterGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const bool right = event->button() == Qt::RightButton;
    TCtrlGrid::mouseReleaseEvent(event);
    if (right)
        emit RightReleased();
}

bool ParameterGrid::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    // Mouse events on the prompts go to the header's viewport and not to the grid, so they are
    // caught here.
    if (watched == verticalHeader()->viewport() &&
        (press || event->type() == QEvent::MouseButtonRelease)) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (press && m->button() == Qt::LeftButton) {
            const int section = verticalHeader()->logicalIndexAt(m->position().toPoint());
            // logicalIndexAt gives -1 below the last row; such a press passes on to the base
            // class.
            if (section >= 0) {
                // Section 0 is the first data row, so section 2 sets sRow1 to 3. The current cell
                // stays where it is.
                sRow1 = section + FixedRows;
                ReferenceClick();
                return true;
            }
        }
        if (!press && m->button() == Qt::RightButton) {
            emit RightReleased();
            return true;
        }
    }
    return TCtrlGrid::eventFilter(watched, event);
}

ParameterPage MakeParameterPage()
{
    // The page has no parent, so the caller must place it in a widget or delete it; the title and
    // the grid go with it.
    auto* page = new QWidget;
    auto* title = new QLabel(page);
    title->setFrameShape(QFrame::StyledPanel);
    title->setMinimumHeight(22);
    auto* grid = new ParameterGrid(page);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(2, 2, 2, 2);
    v->addWidget(title);
    v->addWidget(grid, 1);
    return {page, title, grid};
}

QStringList ScriptMemoLines(const QPlainTextEdit& memo)
{
    const QString text = memo.toPlainText();
    // Splitting an empty text would give one empty line, so an empty memo is answered with no
    // lines at all.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void SetScriptMemoLines(QPlainTextEdit& memo, const QStringList& lines)
{
    memo.setPlainText(lines.join(u'\n'));
}

} // namespace ui

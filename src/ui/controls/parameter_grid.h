#pragma once
// The parameter grid of the parametric figure dialogs (the browser and the
// re-entry dialog): one row per input line of the script below the fixed
// header row, the prompt in the fixed column, the value to edit, the
// in-cell buttons "－", "＋" and "参照", and two hidden columns with the
// variable and the kind of the value.
//
//     ui::ParameterGrid g(parent);
//     g.SetWidths(promptWidth, valueWidth);
//     g.SetRows(parametric::ReadParameterRows(script, scale, styles));
//     ...
//     parametric::WriteParameterRows(script, g.Rows());
//
// Enter goes to the value of the next row (of row 1 after the last); a
// mouse press on a row's prompt picks a registered string for it; a
// release of the right button asks the dialog to confirm.

#include "figures/parametric/parameter_rows.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/registered_strings_dialog.h"

#include <functional>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TcadBox;

namespace ui {

class ParameterGrid : public TCtrlGrid {
    Q_OBJECT
public:
    // The columns, the fixed prompt column 0 included.
    enum Column { Prompt = 0, Value = 1, Minus = 2, Plus = 3, Reference = 4, Variable = 5, Kind = 6 };
    static constexpr int Columns = 7;

    explicit ParameterGrid(QWidget* parent = nullptr);

    // The widths of the prompt and value columns; the buttons take 30, 30
    // and 36 pixels, the variable and the kind none.
    void SetWidths(int prompt, int value);
    // One row per input line, from row 1; the first value becomes current.
    void SetRows(const std::vector<parametric::ParameterRow>& rows);
    // The rows of the script's input lines, read with the canvas's text
    // styles and write group's scale; the grid is shown only when there
    // is one. False when there is none.
    bool LoadScript(const QStringList& script, const TcadBox& canvas);
    std::vector<parametric::ParameterRow> Rows() const;
    int DataRows() const { return RowCount() - FixedRows; }

    // The row "＋", "－" and "参照" act on: the row of the current cell, or
    // of the prompt last pressed.
    int sRow1 = 1;

    // "＋" (up) and "－": the value of row sRow1 stepped by SerialTextNext.
    void StepClick(bool up);
    // "参照": the registered-string picker (RegisteredStrings); a string
    // confirmed and not empty goes into the values.
    void ReferenceClick();
    // A picker's answer into the values, as "参照" puts it.
    void PutRegistered(const RegisteredStringsAnswer& answer);

    // Opens the registered-string picker where the dialog wants it.
    std::function<RegisteredStringsAnswer()> RegisteredStrings;

    QPushButton* MinusButton;     // "－", column 2
    QPushButton* PlusButton;      // "＋", column 3
    QPushButton* ReferenceButton; // "参照", column 4

signals:
    // The right button was released over the grid: the dialog confirms.
    void RightReleased();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // The Enter step: the value of the next row, of row 1 after the last.
    void NextValue();
    void CellChosen();
};

// The dialogs' "入力" page: the figure's title above the parameter grid.
struct ParameterPage {
    QWidget* page;
    QLabel* title;
    ParameterGrid* grid;
};
ParameterPage MakeParameterPage();

// The lines of a script memo, and a script into one.
QStringList ScriptMemoLines(const QPlainTextEdit& memo);
void SetScriptMemoLines(QPlainTextEdit& memo, const QStringList& lines);

} // namespace ui

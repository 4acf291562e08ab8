#pragma once
// What the calculator dialogs share: where their settings file lies, the
// report memo and its copy, the load grid with its type editor and picture,
// and the reading of typed numbers that refuses a text that is no number
// before anything is computed or stored.

#include "calc/load_type_pictures.h"
#include "calc/secondary_beam.h"
#include "calc/stud.h"
#include "platform/message_box.h"
#include "ui/dialogs/klist_key_bindings.h"

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

class QComboBox;
class QBoxLayout;
class QGroupBox;
class QPushButton;
class QTabWidget;
class QLineEdit;
class QPlainTextEdit;
class TCtrlGrid;

namespace ui {

// "K_List.ini" in the program folder.
QString CalculatorKListFile();

// The dialog at `at` (where the calculation panel places it), moved left
// and up only as far as it takes to show it whole on the screen of its
// main window: on a small screen its buttons stay within reach.
void PlaceCalculatorOnScreen(QWidget& dialog, const QWidget* mainWindow, QPoint at);

// The keys of a calculator's section read from "K_List.ini", and written
// back with the file's other keys and sections kept, only when `writable`.
void LoadCalculatorKeys(const QString& section, const std::vector<KListKey>& keys);
void SaveCalculatorKeys(const QString& section, const std::vector<KListKey>& keys, bool writable);

// The tabs "入力" and "計算結果" of the beam and the stud.
QTabWidget* MakeInputResultTabs(QWidget* parent, QWidget*& input, QWidget*& result);
// The group "符号・スパン入力": the mark (at most `markChars` characters) and
// the span with its caption.
QGroupBox* MakeMarkSpanGroup(QWidget* parent, const QString& spanCaption, int markChars,
                             QLineEdit*& mark, QLineEdit*& span);
// The buttons side by side, none of them taking Enter from the boxes.
void AddButtonRow(QBoxLayout& layout, std::initializer_list<QPushButton*> buttons);
// The TYPE and DATA cells of the five load rows emptied.
void ClearLoadCells(TCtrlGrid& grid);

// The read-only report box: no wrapping, a fixed-pitch Japanese font
// ("ＭＳ ゴシック" at 15 pixels) so that the columns line up.
QPlainTextEdit* MakeReportMemo(QWidget* parent);
void ShowReport(QPlainTextEdit& memo, const QStringList& lines);
// The whole report onto the clipboard as plain text, when it has a line.
void CopyReport(const QPlainTextEdit& memo);

// The stress and member labels of the secondary beam's or the stud's result.
template <class Data>
void ShowMemberLabels(const Data& d, QLabel& stress, QLabel& member)
{
    stress.setText(calc::FormatStressLabel(d).join(u'\n'));
    member.setText(calc::FormatMemberLabel(d).join(u'\n'));
}
// The report `write` makes of the secondary beam's or the stud's result, in
// the memo; a result it cannot report is told as missing data, and the memo
// keeps what it showed.
template <class Data>
void ShowMemberReport(QPlainTextEdit& memo, const Data& d,
                      bool (*write)(const Data&, QStringList&))
{
    QStringList lines;
    if (!write(d, lines)) {
        platform::ShowMessage(QString::fromUtf16(calc::kBeamDataMissing));
        return;
    }
    ShowReport(memo, lines);
}
// A result no longer shown: the labels and the report emptied, and the
// buttons that act on a result disabled.
void ClearMemberResult(QLabel& stress, QLabel& member, QPlainTextEdit& memo,
                       std::initializer_list<QPushButton*> actOnResult);

// Typed numbers read as the calculators read them (blanks removed, empty
// is 0, single precision). A text that is no number is refused: the
// message names it, the focus goes to the box or cell with its text
// selected, and the value is left as it was.
bool ReadCalcFloat(QLineEdit& box, double& out);
bool ReadCalcFloatCell(TCtrlGrid& grid, int col, int row, double& out);
// The same in full precision, for a calculator whose values are not kept
// in single precision: blanks around the number do not count, an empty or
// blank text is 0, and a text that is no number is refused as above.
bool ReadCalcDouble(QLineEdit& box, double& out);
bool ReadCalcIntCell(TCtrlGrid& grid, int col, int row, int32_t& out);
// The TYPE, DATA1 and DATA2 cells of the five load rows, row by row, the
// DATA in single precision or, with `fullPrecision`, as typed; the first
// cell that cannot be read is refused as above.
bool ReadLoadRows(TCtrlGrid& grid, std::array<calc::LoadRow, calc::kLoadRows>& rows,
                  bool fullPrecision);
// The code a cell's first character stands for ("2: FC-21" is 2), read and
// refused as a whole number is.
bool ReadCalcCodeCell(TCtrlGrid& grid, int col, int row, int32_t& out);

// A load grid of five rows: titles "-----" (or `corner`), TYPE, DATA1,
// DATA2, rows "NO.1" .. "NO.5"; `typeEditor` becomes the drop-down of the
// TYPE column.
inline constexpr int kLoadGridRows = 5;
TCtrlGrid* MakeLoadGrid(QWidget* parent, QComboBox* typeEditor, const QStringList& titles);
// A cell whose value is refused: `message` in an error box, then the cell
// current, its text selected in its editor for correction.
void RefuseCell(TCtrlGrid& grid, int col, int row, const QString& message);
// The column widths (the title column first) and one row height; the
// grid is made just large enough to show every cell.
void FitGrid(TCtrlGrid& grid, std::initializer_list<int> widths, int rowHeight);
// The keys "kazyu1" .. "kazyu5" of the five load rows, each a row of the
// grid as comma text ("NO.1" .. "NO.5" when missing).
void AppendLoadRowKeys(std::vector<KListKey>& keys, TCtrlGrid* grid);
// The row titles back in column 0 after the stored rows were read.
void RelabelLoadGrid(TCtrlGrid& grid, const QString& corner);
// The TYPE column's drop-down: the types given, then " " for none.
QComboBox* MakeLoadTypeEditor(QWidget* parent, bool withCantilevers);
// The type the editor's line stands for; 0 for " ".
int LoadTypeOfLine(const QString& line);

// The picture of the type chosen in the grid's editor, on the box's
// background (white for the table); none before the first choice.
class LoadPictureBox : public QWidget {
    Q_OBJECT
public:
    LoadPictureBox(QWidget* parent, calc::LoadPictureSet set, QSize size,
                   QColor textColor = Qt::black, bool whiteFrame = false);
    int Type() const { return type_; }
    void SetType(int type);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    calc::LoadPictureSet set_;
    QColor textColor_;
    bool whiteFrame_;
    int type_ = 0;
};

} // namespace ui

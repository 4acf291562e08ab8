#pragma once
// TFhyou1 "表計算": a small calculation sheet of the area panel. Each row
// combines its values A and B by the chosen operation (×, ÷, ＋, －); the
// results are cut to the chosen decimals and summed. "OK" hands the three
// columns to the main window's table list (`MyHyoustr`), from which the
// panel lays out a table of texts; the list also fills the sheet again the
// next time it opens.
//
//     ui::TFhyou1 d(owner, window.MyHyoustr);
//     ui::PlaceByMainWindow(d, mainWindow, 100);
//     d.exec();
//     if (d.Han) ... build the table from MyHyoustr

#include "ui/controls/ctrl_grid.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>

class QComboBox;
class QLineEdit;
class QTabWidget;
class QToolButton;
class TSaEdit;

namespace ui {

// Rows of the sheet (the title row not counted) and its columns: the row
// numbers, A, B and the result.
inline constexpr int SheetRows = 60;
inline constexpr int SheetColA = 1, SheetColB = 2, SheetColResult = 3;

// `v` cut to `d` decimals: the magnitude, as the sheet shows it, is cut off
// (after a nudge of 0.01 of the last decimal when there are decimals), and
// the sign is kept.
double Keta_Marume(int d, double v);

// A cell's text as a number: half-width forms, every "," dropped, an empty
// text 0. False when what remains is no number.
bool SheetCellValue(const QString& text, double& out);

// The sheet's grid: Enter steps A → B → the next row's A (the last row
// back to the first) and does nothing in the result column.
class SheetGrid : public TCtrlGrid {
    Q_OBJECT
public:
    explicit SheetGrid(QWidget* parent = nullptr);
    // The Enter step from the current cell.
    void EnterStep();
    // A cell being typed takes its text now.
    void CommitEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // The cell editor takes no input method either.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
};

class TFhyou1 : public QDialog {
    Q_OBJECT
public:
    TFhyou1(QWidget* owner, QStringList& MyHyoustr);

    // Han, the decimals, the row titles, the table list and the spacings
    // (done on construction).
    void FormCreate();
    // "計算": false, after the message and with the cell made current, when
    // a cell holds no number (the results written before it stay).
    bool Calculate();
    // "OK": the calculation, then the table list and the settings; closes.
    // False (the window stays) when the calculation stopped.
    bool OKClick();
    // " ｸﾘｱ", "ｷｬﾝｾﾙ", "初期値に戻す".
    void ClearClick();
    void CancelClick();
    void DefaultsClick();
    // The frame's close counts as "ｷｬﾝｾﾙ".
    void reject() override;

    uint8_t Sikiichi = 0; // 0 ×, 1 ÷, 2 ＋, 3 －
    int ketaSu = 0;       // decimals 0-5
    bool Han = true;      // the caller is to use the table

    QToolButton* SpeedButton1;  // "OK"
    QToolButton* SpeedButton8;  // "結果のみ出力"
    QToolButton* SpeedButton10; // "ｷｬﾝｾﾙ"
    QToolButton* SpeedButton9;  // " ｸﾘｱ"
    QToolButton* SpeedButton5;  // "×"
    QToolButton* SpeedButton6;  // "÷"
    QToolButton* SpeedButton4;  // "＋"
    QToolButton* SpeedButton7;  // "－"
    QToolButton* SpeedButton3;  // "計算"
    QTabWidget* PageControl1;
    SheetGrid* CtrlGrid1;
    QLineEdit* Edit1;           // "合計"
    QComboBox* ComboBox1;       // "計算出力桁数"
    TSaEdit* SaEdit1;           // "Ｘ方向文字間隔"
    TSaEdit* SaEdit2;           // "Ｙ方向文字間隔"
    QToolButton* SpeedButton2;  // "初期値に戻す"

private:
    void FillList();
    QStringList& MyHyoustr_;
};

} // namespace ui

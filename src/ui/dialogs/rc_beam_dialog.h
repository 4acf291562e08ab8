#pragma once
// TFrchari1 "ＲＣ梁の断面算定": one rectangular reinforced-concrete beam,
// its section and its long-term and seismic moments and shears at the left
// end, centre and right end, designed on "計算" for the materials chosen:
// the bar counts of eight sizes at the three positions, the stirrup
// pitches, and a report that "結果コピー" copies. Beside the input the
// section's figure, or the sign guide while a moment or shear is edited.
// The entries go to "K_List.ini", section "RCharikei", when "閉じる" closes
// it and the program folder is writable.

#include "calccore/rc_beam_design.h"
#include "ui/controls/figure_text_view.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>

class QComboBox;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TCtrlGrid;

namespace ui {

// The report lines of a designed beam.
QStringList RcBeamReport(const calccore::Rgdan& g);

class TFrchari1 : public QDialog {
    Q_OBJECT
public:
    TFrchari1(QWidget* owner, bool writable);
    ~TFrchari1() override;

    void PlaceBy(const QWidget* mainWindow, int panelAreaWidth);

    // The grid rows of the entries: the input grid and the materials grid
    // have no title row, so their first entry lies on row 1.
    static constexpr int kMarkRow = 1;      // 符号
    static constexpr int kFirstLoadRow = 5; // ML left end; rows 5-12 the moments and shears
    static constexpr int kInputRows = 12;
    static constexpr int kMaterialRows = 5; // strength, kind, α, main bars, stirrups

    void PaintBox1Paint(QPainter& painter);
    // A cell of the input grid became current: the sign guide for the
    // moments and shears, the section for the section's rows.
    void CtrlGrid1SelectCell(int ACol, int ARow);
    // The drop-down lists laid over their cells of the materials grid.
    void CtrlGrid3Enter();
    // A drop-down list entered shows the code its cell stands for.
    void ComboBox1Enter();
    // "計算": false when a cell held no number, the section is not complete,
    // or the counts lie beyond their range (the message was shown).
    bool Button1Click();
    void Button3Click(); // 結果コピー
    void Button2Click(); // 閉じる: writes the settings, then closes

    ui::Ttextveiw Myveiw;
    int _fc = 0, _fcsyu = 0, _syutetu = 0, _sttetu = 0;
    float _Qwari = 0;
    uint8_t _eno = 0;
    calccore::Rgdan haridata;

    QTabWidget* PageControl1;
    TCtrlGrid* CtrlGrid1; // the input
    QWidget* PaintBox1;   // the figure
    TCtrlGrid* CtrlGrid2; // the bar counts and pitches
    TCtrlGrid* CtrlGrid3; // the materials
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4;
    QPlainTextEdit* Memo1;
    QPushButton* Button1; // 計算
    QPushButton* Button2; // 閉じる
    QPushButton* Button3; // 結果コピー

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The materials chosen from a list, each with its row: strength, kind,
    // main bars, stirrups.
    std::array<std::pair<int, QComboBox*>, 4> MaterialLists() const;
    void LoadSettings();
    void SaveSettings();
    void ShowResults();
    void ClearResults();
    bool writable_;
};

} // namespace ui

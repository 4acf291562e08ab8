#pragma once
// TFmenseki "建ぺい率・容積率の計算": a building checked against the coverage
// and floor-area ratios of a site of up to four parts, with the garage,
// basement-dwelling and shared-part exclusions. The two grids live in
// "K_List.ini", section "YousekiData", row by row, written by "閉じる".

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TCtrlGrid;

namespace ui {

class TFmenseki : public QDialog {
    Q_OBJECT
public:
    TFmenseki(QWidget* owner, bool writable);

    void PlaceBy(const QWidget* mainWindow, int panelAreaWidth);

    // 計算: every area and ratio read first; a text that is no number or a
    // negative one is refused and nothing changes. A ratio at its limit is
    // judged OK.
    void CalcClick();
    void ClearClick(); // クリア
    void CloseClick(); // 閉じる
    // A click in either grid: both verdicts back to "判定".
    void GridClick();

    double Sgokei = 0;

    TCtrlGrid* SiteGrid; // 敷地面積, 用途地域, 容積率, 建ぺい率 by part
    QComboBox* ZoneBox;  // the zone row's drop-down
    TCtrlGrid* AreaGrid; // 申請部分, 申請以外の部分, 合計 by row
    QLineEdit* SiteTotal;     // 敷地面積の合計
    QLineEdit* FloorLimit;    // 建築可能な述べ面積を敷地面積で除した数値
    QLineEdit* CoverLimit;    // 建築可能な建築面積を敷地面積で除した数値
    QLineEdit* CountedFloor;  // 容積対象延べ面積
    QLineEdit* Coverage;      // 建築面積の敷地面積に対する割合
    QLabel* CoverageJudge;
    QLineEdit* FloorRatio;    // 延べ面積の敷地面積に対する割合
    QLabel* FloorRatioJudge;
    QPushButton* ClearButton;
    QPushButton* CalcButton;
    QPushButton* CloseButton;

private:
    void LoadSettings();
    void SaveSettings();
    void WriteTitles();

    bool writable_;
};

} // namespace ui

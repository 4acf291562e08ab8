#pragma once
// The tidy and conversion panel of the arrangement command: seven modes on
// the figures of a range selection (duplicates removed and lines joined,
// the figure list reordered, texts aligned and spaced, turned, converted in
// width, direction and value, converted between style and free sizes, and
// points and circles converted into each other). Each mode shows its row of
// options and its "実行"; the work itself is done by the canvas's tidy
// routines with what the panel's buttons and boxes hold.
//
// Opened from the copy/move or attribute panels' "文回転" (entry 1) or
// "文入替" (entry 2), the panel keeps their selection and starts in the
// rotation or the value change, ready to run.

#include "ui/dialogs/value_formula_dialog.h"
#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <QButtonGroup>

#include <array>
#include <cstdint>

class QLabel;
class TComboBCalc;
class TComboCalc;
struct RFirstData15Record;
struct RMoziSeiriSet;

namespace ui {

class TFrame26 : public CommandPanel {
public:
    // The modes by their remembered numbers.
    enum Mode { Tidy = 0, Spacing = 1, Optimise = 2, Rotation = 3, Width = 4, Size = 5,
                PointCircle = 6 };

    // `entry`: 0 the arrangement command, 1 text rotation, 2 text value
    // change (on the selection already made). The panel works on the
    // program-wide text tidy settings and label text sizes, which the tidy
    // routines read.
    TFrame26(PanelContext context, uint8_t entry, QWidget* parent = nullptr);

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;

    // Enters mode `mode` as a click on its button does.
    void PressMode(int mode);
    ToolGroup& Modes() { return modes_; }
    // The "実行" of the mode down, and running it.
    QToolButton* ExecButton() const;
    void RunExec();

    // The value-change settings as the panel keeps them.
    const ValueFormula& Formula() const { return formula_; }
    // "▼": the formula dialog on them.
    void FormulaClick();
    // "設定": the position dialog.
    void PositionClick();

    // Mode buttons, left to right.
    AnyMouseButton* SpeedButton1;  // "重複削除"
    QToolButton* SpeedButton2;     // "最適化"
    AnyMouseButton* SpeedButton4;  // "間隔"
    QToolButton* SpeedButton9;     // "回転"
    QToolButton* SpeedButton14;    // "全半/文変"
    QToolButton* SpeedButton21;    // "任意ｻｲｽﾞ"
    QToolButton* SpeedButton30;    // "・→○"
    // Tidy.
    QToolButton* SpeedButton3;  // "実行"
    QToolButton* SpeedButton35; // "線"
    QToolButton* SpeedButton36; // "点"
    QToolButton* SpeedButton37; // "円"
    QToolButton* SpeedButton38; // "文字"
    // Optimise.
    QToolButton* SpeedButton8;  // "実行"
    QToolButton* SpeedButton41; // "要素順"
    QToolButton* SpeedButton42; // "表示順"
    QToolButton* SpeedButton44; // "表示範囲"
    // Spacing.
    QToolButton* SpeedButton6; // "実行"
    QToolButton* SpeedButton7; // "設定"
    // Rotation.
    QToolButton* SpeedButton10; // "実行"
    QToolButton* SpeedButton11; // "+90°"
    QToolButton* SpeedButton12; // "+180°"
    QToolButton* SpeedButton13; // "-90°"
    QToolButton* SpeedButton25; // "All 0°"
    QToolButton* SpeedButton26; // "All 90°"
    QToolButton* SpeedButton18; // "逆文字"
    QToolButton* SpeedButton40; // "個別設定" (rotation and width)
    // Width.
    QToolButton* SpeedButton15; // "実行"
    QToolButton* SpeedButton16; // "全→半"
    QToolButton* SpeedButton17; // "半→全"
    QToolButton* SpeedButton19; // "横→縦"
    QToolButton* SpeedButton20; // "縦→横"
    QToolButton* SpeedButton39; // "空白削除"
    AnyMouseButton* SpeedButton28; // "値変更"
    QToolButton* SpeedButton29; // "▼"
    QLabel* LabelKiten;         // "基準点"
    QComboBox* ComboBox4;       // "左", "中", "右"
    // Size.
    QToolButton* SpeedButton22; // "実行"
    QToolButton* SpeedButton23; // "任意→基本"
    QToolButton* SpeedButton24; // "基本→任意"
    QToolButton* SpeedButton27; // "任意フォント変"
    QLabel* LabelWH;            // "WXH"
    TComboBCalc* ComboBCalc1;   // width, height
    QLabel* LabelAki;           // "空"
    TComboCalc* ComboCalc1;     // spacing
    QLabel* LabelFuto;          // "太"
    QComboBox* ComboBox1;       // weight
    QLabel* LabelSya;           // "斜"
    QComboBox* ComboBox2;       // italic
    QLabel* LabelFont;          // "ﾌｫﾝﾄ"
    QComboBox* ComboBox3;       // font
    // Point and circle.
    QToolButton* SpeedButton31; // "実行"
    QToolButton* SpeedButton33; // "○→・"
    QToolButton* SpeedButton32; // "・→○"
    QToolButton* SpeedButton34; // "○→○"
    QToolButton* SpeedButton43; // "○→🔴"
    QLabel* LabelR;             // "半径"
    TComboCalc* ComboCalc2;     // radius
    QLabel* LabelHenpei;        // "扁平率"
    TComboCalc* ComboCalc3;     // flattening

    QWidget* ScrollBox1; // the rows
    QWidget* ScrollBox2; // the modes

protected:
    void Started() override;
    bool WheelOverBar(int delta) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildModes();
    void BuildRows();
    void BindOptions();
    void BindBoxes();
    void ShowRowOf(int mode);

    void EnterMode(int mode);
    void CancelAndSelect(void (*filter)(TSyoukyoTyp&));
    bool KeepsSelection() const { return entry_ == 1 || entry_ == 2; }
    void SelectTextsUnlessKept();

    void TidyOptionClick(int value);
    void RotationOptionClick(QAbstractButton* b);
    void SizeOptionClick(int value);
    void PointCircleOptionClick(int value);
    void PressRotationOption(int value);
    void PressWidthOption(int value);
    void PressSizeOption(int value);
    void PressPointCircleOption(int value);
    bool CirclesWanted() const;

    void ShowOccupancy() const;
    void TidyExec();
    void OptimiseExec();
    void SpacingExec();
    void RotationExec();
    void WidthExec();
    void SizeExec();
    void PointCircleExec();

    void StoreSize(double w, double h);
    void StoreSpacing(double v);
    void ValueChangeRightRelease(Qt::MouseButton button);

    uint8_t entry_;
    RMoziSeiriSet& settings_;
    RFirstData15Record& sizes_;
    ToolGroup modes_;
    ValueFormula formula_;
    QButtonGroup tidyOptions_, optimiseOptions_, rotationOptions_, widthOptions_, sizeOptions_,
        pointCircleOptions_;
    std::array<QWidget*, 52> rowControls_{};
    bool spacingTyped_ = false; // the spacing box's last store came from typing, not Enter
};

} // namespace ui

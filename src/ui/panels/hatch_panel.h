#pragma once
// The hatch panel: the boundary given point by point ("点読取"), as
// rectangles ("2点間") or by a range ("範囲"); the hatch kind, angle and
// spacings (paper or real sizes); the base point, a step back, picking the
// boundary again, and writing the hatch. The canvas collects the boundary
// and writes the lines; the panel sets its modes and parameters, follows
// its notices to enable the buttons, and writes a hatch only once until
// something changes.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <array>

class QLabel;
class TComboCalc;

namespace ui {

class THchiBox;

class TFrame20 : public CommandPanel {
public:
    explicit TFrame20(PanelContext context, QWidget* parent = nullptr);

    // The input methods by their remembered numbers.
    enum Method { Tenyomi = 0, Hani = 1, Nitenkan = 2 };

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;
    bool WheelOverBar(int delta) override;

    ToolGroup& Methods() { return methods_; }
    // 実行 and 確定: writes the hatch once per change.
    void Write();
    bool HatchOk() const { return hatchOk_; }
    int Kaisu() const { return kaisu_; }

    QToolButton* SpeedButton8;  // "点読取"
    QToolButton* SpeedButton10; // "2点間"
    QToolButton* SpeedButton5;  // "範囲"
    QToolButton* SpeedButton11; // "基点"
    QToolButton* SpeedButton2;  // "確定"
    QToolButton* SpeedButton1;  // "再選択"
    QToolButton* SpeedButton3;  // "個別指定"
    QToolButton* SpeedButton6;  // "実行"
    QToolButton* SpeedButton9;  // "BK"
    THchiBox* ComboBox1;        // the hatch kind
    QToolButton* SpeedButton7;  // "角度取得"
    QLabel* Label1;             // "角度"
    TComboCalc* ComboCalc1;     // the angle
    QToolButton* SpeedButton4;  // "図寸" / "実寸"
    QLabel* Label2;             // "間隔"
    TComboCalc* ComboCalc2;     // the first spacing
    QLabel* Label3;             // "厚み"
    TComboCalc* ComboCalc3;     // the second spacing
    QWidget* ScrollBox1;        // the options
    QWidget* ScrollBox2;        // the methods

protected:
    void Prepare() override;
    void Started() override;
    void LaterResize() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void MethodClick(int method);
    void Relayout();
    void ShowKindLabels(bool fullWidth);
    void EveryLayout();
    void Reselect();
    void KindChanged();
    void PaperSizeClick();
    void NegateAngle();
    void AngleTaken();
    bool BoxHasFocus() const;
    TcadBox* canvas() const;

    ToolGroup methods_;
    bool hatchOk_ = true;
    int kaisu_ = 0;
    std::array<QWidget*, 15> options_{};
};

} // namespace ui

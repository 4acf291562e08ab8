#pragma once
// The tangent panel ("接線"): tangent lines (from a point to a circle,
// common to two circles, at an indicated point of a circle, at an angle)
// and tangent circles (touching three figures, through three points,
// inscribed in them). The panel sets the canvas's mode, the radius of the
// tangent circle (0: any) and the angle of the tangent line, which it also
// takes from a picked line.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <array>
#include <span>

class QLabel;
class TComboCalc;

namespace ui {

class TFrame24 : public CommandPanel {
public:
    explicit TFrame24(PanelContext context, QWidget* parent = nullptr);
    ~TFrame24() override;

    // The sub-modes by their remembered numbers.
    enum SubMode { Lines = 0, Circles = 1 };

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;

    ToolGroup& SubModes() { return subModes_; }

    QToolButton* SpeedButton1;  // "接線"
    QToolButton* SpeedButton2;  // "接円"
    QToolButton* SpeedButton3;  // "点＆円"
    QToolButton* SpeedButton4;  // "円＆円"
    QToolButton* SpeedButton5;  // "点指定"
    QToolButton* SpeedButton9;  // "角度指定"
    QToolButton* SpeedButton10; // "平行取得"
    QToolButton* SpeedButton11; // "鉛直取得"
    QLabel* Label2;             // "角度"
    TComboCalc* ComboCalc2;     // the angle of the tangent line
    QToolButton* SpeedButton6;  // "3図形(円線点)"
    QToolButton* SpeedButton7;  // "3点(外接円）"
    QToolButton* SpeedButton8;  // "3点（内接円）"
    QLabel* Label1;             // "円半径"
    TComboCalc* ComboCalc1;     // the radius of the tangent circle
    QWidget* ScrollBox1;        // the kind rows
    QWidget* ScrollBox2;        // the sub-modes

    bool Hei_Encyoku = true;

protected:
    void Prepare() override;
    void Started() override;
    ToolGroup* WheelTools() override { return &subModes_; }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Shows the row of these controls and parks the other row.
    void ShowRowOf(std::span<const int> controls);
    void LineKind(Sbuttontype mode);
    void CircleKind(Sbuttontype mode);
    void AnglePick(bool parallel);
    void TookAngle();

    ToolGroup subModes_;
    ToolGroup lineKinds_;
    ToolGroup circleKinds_;
    std::array<QWidget*, 13> rowControls_{};
};

} // namespace ui

#pragma once
// The circle panel ("○"): free circles and ellipses, free arcs, half
// circles and arcs through three points from clicks, and circles and arcs
// of a set radius placed by a reference point, with the radius (or
// diameter), flattening, tilt and reference point the fixed commands read.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <array>

class QLabel;
class TComboCalc;

namespace ui {

class AnyMouseButton;
class TComboEnBox;

class TFrame12 : public CommandPanel {
public:
    explicit TFrame12(PanelContext context, QWidget* parent = nullptr);
    ~TFrame12() override;

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;
    void AfterCanvasClick(int kind) override;

    // The tools by the number the panel remembers.
    enum Tool {
        FreeCircle = 0,
        HalfCircle = 1,
        ThreePointArc = 2,
        FreeArc = 3,
        FixedCircle = 4,
        FixedArc = 5,
    };

    // The reference-point picker at the cursor: reference point and tilt.
    void kiten_r_hen();

    // The reference-point box's items and the picker's positions name the
    // nine points apart: the picker position of each item.
    static constexpr std::array<int, 9> kPickerOfItem{4, 3, 0, 1, 2, 5, 8, 7, 6};
    // The item of a picker position (-1 beyond 0-8).
    static int ItemOfPicker(int kitenNo);

    QToolButton* RadioButton1;  // free circle
    QToolButton* RadioButton2;  // free arc
    QToolButton* RadioButton3;  // "半円"
    QToolButton* RadioButton4;  // arc through three points
    QToolButton* RadioButton5;  // "寸法" circle
    QToolButton* RadioButton6;  // "寸法" arc
    QToolButton* SpeedButton5;  // "半径" / "直径"
    TComboCalc* ComboBox1;      // radius (or diameter)
    AnyMouseButton* SpeedButton3; // "Ｘ2"
    QLabel* Label2;             // "扁平"
    TComboCalc* ComboBox2;      // flattening
    QToolButton* SpeedButton1;  // "角度取得"
    QLabel* Label4;             // "傾き"
    TComboCalc* ComboBox3;      // tilt
    QToolButton* SpeedButton4;  // "度"
    TComboEnBox* ComboEnBox1;   // reference point
    QToolButton* SpeedButton2;  // "測定"
    QToolButton* SpeedButton6;  // grid-line symbols

    ToolGroup& Tools() { return tools_; }
    bool sokuteiHan() const { return sokuteiHan_; }
    double hankei_bai() const { return hankei_bai_; }

protected:
    void Prepare() override;
    void Started() override;
    ToolGroup* WheelTools() override { return &tools_; }
    bool eventFilter(QObject* watched, QEvent* e) override;
    void enterEvent(QEnterEvent* e) override;

private:
    enum class Options { None, FlatteningRow, FullSet, FullSetButBasePoint };
    void ShowOptions(Options which);
    // What every tool does first: its options, its remembered number (done
    // by the tool group), no measuring, the canvas's pending input
    // cancelled, its mode.
    void StartTool(Options which, int mode);
    void ToolFreeCircle();
    void ToolHalfCircle();
    void ToolPlainArc(int mode);
    void ToolFixedCircle();
    void ToolFixedArc();
    // The radius toggle: the factor from the box to the radius, then the
    // box's value applied.
    void RadiusToggled();
    // The radius box's value times the factor into the radius and the last
    // radius.
    void ApplyRadius();
    void Double(Qt::MouseButton button);
    void QuarterTurn();
    // The flattening and tilt of an ellipse from the boxes' texts.
    void EllipseFromBoxes();
    void BindBoxes();
    void FocusRadiusBox();
    void Took100();
    void Took101();

    ToolGroup tools_;
    AllUpGroup radiusToggle_;
    bool sokuteiHan_ = false;
    // Radius per unit of the radius box: 1 for a radius, 0.5 for a diameter.
    double hankei_bai_ = 1;
    // The reference-point box stays out of view until the fixed circle was
    // chosen once.
    bool basePointShown_ = false;
};

} // namespace ui

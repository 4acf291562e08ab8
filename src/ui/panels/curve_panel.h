#pragma once
// The curve panel ("曲線"): continuous arcs, splines (a and b), Bezier
// curves (a and b), the sine and insulation lines, the cloud mark and the
// hand-drawn look of lines. Each sub-mode shows its own option row; the
// confirm and back buttons follow the canvas's pending points, and 実行 of
// the hand-drawn look follows the chosen range.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class TComboCalc;

namespace ui {

class TFrame27 : public CommandPanel {
public:
    explicit TFrame27(PanelContext context, QWidget* parent = nullptr);
    ~TFrame27() override;

    bool onNotify(int n) override;

    // The sub-modes, numbered as their remembered slot.
    enum Mode {
        Arcs = 0, SplineA = 1, BezierA = 2, Sine = 3, Cloud = 4, HandDrawn = 5, Insulation = 6,
        BezierB = 7, SplineB = 8
    };

    QToolButton* SpeedButton1;  // "連続弧"
    QToolButton* SpeedButton2;  // "ｽﾌﾟﾗｲﾝa"
    QToolButton* SpeedButton24; // "ｽﾌﾟﾗｲﾝb"
    QToolButton* SpeedButton8;  // "ﾍﾞｼﾞｪ a"
    QToolButton* SpeedButton23; // "ﾍﾞｼﾞｪ b"
    QToolButton* SpeedButton7;  // "ｻｲﾝ"
    QToolButton* SpeedButton12; // "雲ﾏｰｸ"
    QToolButton* SpeedButton17; // "断熱"
    QToolButton* SpeedButton13; // "手描き"

    QToolButton* SpeedButton3;  // "確定" of the continuous arcs
    QToolButton* SpeedButton4;  // "BACK" of the continuous arcs
    QToolButton* SpeedButton5;  // "確定" of the curves
    QToolButton* SpeedButton6;  // "BACK" of the curves
    QLabel* Label1;             // "分割数"
    TComboCalc* ComboCalc1;     // division count
    QToolButton* SpeedButton21; // "線"
    QToolButton* SpeedButton22; // "円弧"
    QToolButton* SpeedButton10; // "開曲線"
    QToolButton* SpeedButton11; // "閉曲線"
    QToolButton* SpeedButton20; // the cloud mark's arc/line toggle
    QLabel* Label7;             // "円弧高÷分割長="
    QComboBox* ComboBox1;       // cloud-mark ratio
    QLabel* Label2;             // "振幅"
    TComboCalc* ComboCalc2;     // sine amplitude
    QLabel* Label3;             // "ｻｲｸﾙ"
    TComboCalc* ComboCalc3;     // sine cycle length
    QLabel* Label4;             // "分割数" of the sine
    TComboCalc* ComboCalc4;     // steps per sine cycle
    TComboCalc* ComboCalc5;     // angle step
    QToolButton* SpeedButton18; // "毎"
    QToolButton* SpeedButton9;  // "角度取得"
    QLabel* Label6;             // "角度"
    TComboCalc* ComboCalc6;     // curve angle
    QLabel* Label8;             // "幅"
    TComboCalc* ComboCalc7;     // insulation width
    QToolButton* SpeedButton19; // "円直径" / "線長さ"
    TComboCalc* ComboCalc8;     // insulation arc diameter or stroke length
    QLabel* Label10;            // "空き"
    TComboCalc* ComboCalc9;     // gap between the insulation elements
    QToolButton* SpeedButton14; // "実行"
    QToolButton* SpeedButton16; // "線個別選択"
    QToolButton* SpeedButton15; // "設定"
    QPushButton* Button1;       // "OK": what Enter confirms

    ToolGroup& Modes() { return modes_; }

protected:
    void Started() override;
    ToolGroup* WheelTools() override { return &modes_; }
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ShowPage(int page);
    void CurveMode(int mode);
    void SplineKind();
    void OpenOrClosed();
    void LineOrArc();
    void TakeDivisions();
    void Confirm();
    void HandDrawnMode();
    void SineMode();
    void InsulationMode();
    void SineValues(bool tell);
    void SineSteps();
    void CurveAngle(bool tell);
    void AngleStep();
    void EveryStep();
    void InsulationSizes(bool onKey);
    void CircleOrStroke();
    void AnglePicked();
    void RangeReady();
    void RunHandDrawn();
    void PointsDropped();
    void Pending();
    void Settled();

    ToolGroup modes_;
    AllUpGroup openClosed_;
    AllUpGroup group3_;
};

} // namespace ui

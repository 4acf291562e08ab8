#pragma once
// The centre-line and division panel: a centre line between two picked
// lines or points, the space between two lines divided by a count or at a
// pitch, and a circle divided into points or radial lines. Each tool shows
// its own row of options, whose values go into the shared command settings
// and the canvas's parameters as they are typed or chosen.
//
// The centre lines and the circle division run in the construction mode of
// chain dimensions.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <QButtonGroup>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class TComboCalc;

namespace ui {

class TFrame9 : public CommandPanel {
public:
    explicit TFrame9(PanelContext context, QWidget* parent = nullptr);

    // The tools by their remembered numbers.
    enum Tool { Cyusin = 0, Sensu = 1, Suti = 2, Enbun = 3 };

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;
    // Puts the placing button of `Bunika_izyo` down.
    void Bunika_Set(int izyo);

    // Presses tool `number` when it is available.
    void PressTool(int number);
    ToolGroup& Tools() { return tools_; }

    QToolButton* SpeedButton5;  // "中心線"
    QToolButton* SpeedButton2;  // "線数分割"
    QToolButton* SpeedButton3;  // "数値分割"
    QToolButton* SpeedButton12; // "円分割"

    QLabel* Label1;            // "割合"
    TComboCalc* ComboCalc3;    // 割合
    AnyMouseButton* SpeedButton15; // "1/2"
    AnyMouseButton* SpeedButton16; // "1/3"
    AnyMouseButton* SpeedButton17; // "1/4"
    QToolButton* SpeedButton18; // "全数"
    QToolButton* SpeedButton19; // "端線"
    QLabel* Label6;            // "厚み" beside ComboCalc5
    TComboCalc* ComboCalc5;    // 厚み of 中心線 and 数値分割
    QLabel* Label2;            // "分割数"
    TComboCalc* ComboCalc1;    // 分割数 of 線数分割
    QLabel* Label7;            // "厚み" beside ComboCalc6
    TComboCalc* ComboCalc6;    // 厚み of 線数分割
    QLabel* Label3;            // "収束値"
    QComboBox* ComboBox1;      // 収束値
    QLabel* Label4;            // "間隔"
    TComboCalc* ComboCalc2;    // 間隔 of 数値分割
    QToolButton* SpeedButton4; // "間隔以下"
    QToolButton* SpeedButton6; // "間隔以上"
    QToolButton* SpeedButton7; // "開始割"
    QToolButton* SpeedButton8; // "中央割"
    QToolButton* SpeedButton11; // "間隔測定"
    QToolButton* SpeedButton20; // "点"
    QToolButton* SpeedButton21; // "線"
    QToolButton* SpeedButton13; // "分割"
    QToolButton* SpeedButton14; // "間隔"
    QLabel* Label8;            // "分割数" of 円分割
    TComboCalc* ComboCalc7;    // 分割数 of 円分割
    QLabel* Label9;            // "間隔" of 円分割
    TComboCalc* ComboCalc8;    // 間隔 of 円分割
    QPushButton* Button1;      // the focus holder of the first layout
    QWidget* ScrollBox1;       // the tools
    QWidget* ScrollBox2;       // the option rows

protected:
    void Started() override;
    bool WheelOverBar(int delta) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ToolClick(int number);
    void ShowOptionRow(int number);
    void BindValueBoxes();
    // A count from a count box: true when it may be taken; above the most a
    // division draws it is refused, and the canvas keeps the count kept.
    bool TakeCount(TComboCalc& shown, double v);
    void FractionRelease(int tag, Qt::MouseButton button);
    void EnbunClick();
    void EnbunBoxes(bool byCount);
    // Steps the available tools: Space round, the wheel to either end.
    bool StepTools(int delta, bool round);
    void ThicknessLabelClick(TComboCalc* box, QWidget* next);
    QWidget* ThicknessNext() const;
    bool AnyValueBoxHasFocus() const;

    ToolGroup tools_;
    AllUpGroup group4_; // 全数, 点, 線
    AllUpGroup group5_; // 端線
    QButtonGroup placing_; // 間隔以下 .. 中央割
    QButtonGroup enbunBy_; // 分割, 間隔
    std::array<QWidget*, 30> options_{};
};

} // namespace ui

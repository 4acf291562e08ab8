#pragma once
// The parallel-line panel: copies of a picked line at a typed or picked
// spacing, one or many per click, with "連続" for one more; the double line
// about a centre line; the offset circle; copies between picked end points;
// the parallels of the lines of a range; and the conversion of range-
// selected centre lines into walls (2線化, with its end and crossing
// options). Each tool shows its own row of options.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class TComboBCalc;
class TComboCalc;

namespace ui {

class TFrame4 : public CommandPanel {
public:
    explicit TFrame4(PanelContext context, QWidget* parent = nullptr);

    // The tools by the numbers the panel remembers (復円 is remembered as
    // nothing: the tool used before it stays remembered).
    enum Tool { Fukusen = 0, Tanbu = 1, Wsen = 2, Hani = 3, Nisenka = 4, Fukuen = 5 };

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;
    // Presses tool `number` when it is enabled; false otherwise.
    bool PressTool(int number);
    ToolGroup& Tools() { return tools_; }

    QToolButton* SpeedButton2;  // "複線"
    QToolButton* SpeedButton3;  // "２線"
    QToolButton* SpeedButton5;  // "復円"
    QToolButton* SpeedButton6;  // "端指定"
    QToolButton* SpeedButton1;  // "範囲"
    QToolButton* SpeedButton15; // "2線化"

    QToolButton* SpeedButton12;   // "線指定" of 複線 and 端指定
    QToolButton* SpeedButton14;   // "連続"
    QLabel* Label1;               // " 間隔 "
    TComboCalc* ComboCalc5;       // the spacing
    AnyMouseButton* SpeedButton11; // "1/2"
    AnyMouseButton* SpeedButton10; // "1/3"
    AnyMouseButton* SpeedButton9;  // "1/4"
    QToolButton* SpeedButton4;    // "線間隔取得"
    QToolButton* SpeedButton8;    // "線本数"
    TComboCalc* ComboCalc1;       // the count
    TComboBCalc* combobox2;       // the double line's two distances
    QCheckBox* CheckBox1;         // "15度毎"
    QToolButton* SpeedButton7;    // "確定"
    QToolButton* SpeedButton13;   // "線指定" of 範囲
    QLabel* Label4;               // " 間隔 " of 範囲
    TComboCalc* Combocalc2;       // the range spacing
    QComboBox* ComboBox3;         // "片面", "両面"
    QToolButton* SpeedButton16;   // "実行"
    QToolButton* SpeedButton20;   // "線指定" of 2線化
    QToolButton* SpeedButton17;   // "間隔"
    TComboCalc* ComboCalc3;       // the wall spacing
    QToolButton* SpeedButton18;   // "交点包絡"
    QToolButton* SpeedButton19;   // "端部線付"
    QToolButton* SpeedButton21;   // "出寸法"
    TComboCalc* ComboCalc4;       // the overhang
    QWidget* ScrollBox1;          // the tools
    QWidget* ScrollBox2;          // the option rows

protected:
    void Prepare() override;
    void Started() override;
    bool WheelOverBar(int delta) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ShowOptionRow(int number);
    void BindBoxes();
    void ParallelClick(int number);
    void WsenClick();
    void FukuenClick();
    void HaniClick();
    void NisenkaClick();
    void StoreSpacing(double v);
    void StoreCount(double v);
    void FactorRelease(int n, Qt::MouseButton button);
    void CountToggle();
    void EndToggles();
    void ShowEndToggles(uint8_t syori);
    void Kakutei();
    void Zikkou();
    void Renzoku();
    void PenTypeFilter();
    // Steps the enabled tools of the Space and wheel order: Space round,
    // the wheel to either end.
    bool StepTools(int delta, bool round);
    bool ParallelToolDown() const;
    bool AnyBoxHasFocus() const;

    // The notices.
    void Took100();
    void Took101();
    void Took106();
    void Took109();
    void Took110();
    void Took111();
    void Took114();
    void Took116();

    ToolGroup tools_;
    std::array<QWidget*, 25> options_{};
};

} // namespace ui

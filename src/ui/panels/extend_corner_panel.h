#pragma once
// The extend and corner panel: stretching or shortening a line to a point
// or another figure, joining two figures at their corner, and the batch
// stretch and batch partial erase against reference lines. The stretch
// tool shows what a right click at its start does (move the line's end or
// cut the line) and the angle step of a moved end.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

class QComboBox;
class QLabel;
class TComboCalc;

namespace ui {

class TFrame7 : public CommandPanel {
public:
    explicit TFrame7(PanelContext context, QWidget* parent = nullptr);

    // The tools by their remembered numbers.
    enum Tool { Sinsyuku = 0, Corner = 1, IkkatuSin = 2, IkkatuBubun = 3 };

    // Presses tool `number` when it is enabled; false otherwise.
    bool PressTool(int number);

    QToolButton* SpeedButton1; // "Ｔ 線伸縮"
    QToolButton* SpeedButton2; // "Ｌ ｺ-ﾅ-"
    QToolButton* SpeedButton3; // "一括線伸縮"
    QToolButton* SpeedButton4; // "一括線部分消"
    QToolButton* SpeedButton5; // "実行"
    QToolButton* SpeedButton6; // "対象線指定"
    QToolButton* SpeedButton7; // "自由"
    QToolButton* SpeedButton8; // "＋"
    QLabel* Label1;            // "開始右ｸﾘｯｸ処理"
    QComboBox* ComboBox1;      // what the stretch's start right click does
    QComboBox* ComboBox2;      // the angle step of a moved line end
    TComboCalc* ComboCalc1;    // the panel's focus holder
    QWidget* ScrollBox1;
    QWidget* ScrollBox2;

    ToolGroup& Tools() { return tools_; }

protected:
    void Prepare() override;
    void Started() override;
    bool WheelOverBar(int delta) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ToolClick(int number);
    void StartClickChosen(int index);
    void EnableAngleControls(bool on);
    void AngleChosen(int index);
    void Execute();
    void ShowOptions(int number);

    ToolGroup tools_;
};

} // namespace ui

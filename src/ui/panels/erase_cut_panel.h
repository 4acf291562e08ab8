#pragma once
// The erase and cut panel: erasing a line or text at a click and cutting a
// stretch out of a line, erasing or cutting a text, joining two texts,
// cutting a line out between crossings, cutting every line at its
// crossings, and counting a number in a text up or down.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <array>

class QCheckBox;
class QPushButton;
class TComboCalc;

namespace ui {

class TFrame6 : public CommandPanel {
public:
    // `zogen_iko` 1: opened to count numbers (増減 whatever tool is
    // remembered).
    TFrame6(PanelContext context, int zogen_iko, QWidget* parent = nullptr);

    // The tools by their remembered numbers.
    enum Tool { SenMoziKesi = 0, MoziKesi = 1, MoziRenketu = 2, Nakanuki = 3, Kotensetu = 4,
                Zogen = 5 };

    bool onNotify(int n) override;
    void AfterCanvasClick(int kind) override;
    // The command list `c_no` (4 or 5) at the cursor and the tool it asks for.
    void Button_Click(int c_no);

    // Presses tool `number` as its button does.
    void PressTool(int number);
    // Places the option row n: 0 the filter button, 1 the filter button and
    // the check boxes, 2 nothing.
    void Button_Ichi(int n);

    QToolButton* SpeedButton1; // "線文字消"
    QToolButton* SpeedButton2; // "文字消･切断"
    QToolButton* SpeedButton3; // "文字連結"
    QToolButton* SpeedButton5; // "線分中抜"
    QToolButton* SpeedButton6; // "交点切断"
    QToolButton* SpeedButton7; // "増減"
    QToolButton* SpeedButton4; // "消去線指定" / "切断対象線円指定"
    QCheckBox* CheckBox1;      // "同一属性無視"
    QCheckBox* CheckBox2;      // "実線のみ対象"
    QCheckBox* CheckBox3;      // "同一属性のみ対象" (never shown)
    TComboCalc* ComboCalc1;    // the panel's focus holder
    QPushButton* Button1;      // takes the focus so that Shift+wheel reaches the panel
    QWidget* ScrollBox1;
    QWidget* ScrollBox2;

    ToolGroup& Tools() { return tools_; }

protected:
    void Prepare() override;
    void Started() override;
    ToolGroup* WheelTools() override { return &tools_; }
    bool WheelOverBar(int delta) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ToolClick(int number);
    void CheckClick();
    void FilterClick();
    bool StepTools(int delta);

    int zogen_iko_;
    ToolGroup tools_;
};

} // namespace ui

#pragma once
// The range erase panel: how figures are selected for erasing (inside,
// outside or cut at a rectangle, inside a polygon), which kinds a range may
// take, selecting all or the previous selection, clearing it, and the
// delete itself.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <array>

class QCheckBox;
class TComboCalc;

namespace ui {

class TFrame11 : public CommandPanel {
public:
    // `zokukara_syokyo`: opened to erase a selection made before (the
    // selection is kept).
    TFrame11(PanelContext context, bool zokukara_syokyo, QWidget* parent = nullptr);

    bool onNotify(int n) override;

    // The range modes in their wheel and Space order.
    enum Mode { Naka = 0, Soto = 1, Kiritori = 2, Takakukei = 3 };

    QToolButton* SpeedButton1;  // "範囲内"
    QToolButton* SpeedButton3;  // "範囲外"
    QToolButton* SpeedButton2;  // "切取り"
    QToolButton* SpeedButton6;  // "多角形"
    QToolButton* SpeedButton8;  // "Bk"
    QToolButton* SpeedButton4;  // "実行"
    QToolButton* SpeedButton15; // "前範"
    QToolButton* SpeedButton7;  // "全選択"
    QToolButton* SpeedButton12; // "全解除"
    QToolButton* SpeedButton16; // "線個別"
    AnyMouseButton* SpeedButton9; // "文字個別"
    QToolButton* SpeedButton5;  // "部分"
    QCheckBox* CheckBox1;       // "線"
    QCheckBox* CheckBox2;       // "点"
    QCheckBox* CheckBox3;       // "文字"
    QCheckBox* CheckBox4;       // "円"
    TComboCalc* ComboCalc1;     // the panel's focus holder
    QWidget* ScrollBox1;
    QWidget* ScrollBox2;

    ToolGroup& Modes() { return modes_; }
    // 実行.
    void SpeedButton4Click();

protected:
    void Prepare() override;
    void Started() override;
    ToolGroup* WheelTools() override { return &modes_; }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ModeClick(int mode);
    void Took106();
    void Took119();

    bool zokukara_syokyo_;
    ToolGroup modes_;
    AllUpGroup bubun_;
    std::array<QCheckBox*, 4> kinds_{};
};

} // namespace ui

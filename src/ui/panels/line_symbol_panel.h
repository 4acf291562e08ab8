#pragma once
// The line-symbol panel "記変": the factors and angle of the line-symbol
// settings (RFirstData18), which the line-symbol figure reads and rebuilds
// from when they changed, and "線記号を開く", which shows the line-symbol
// browser. Line symbols are not yet placed on the drawing: the browser is
// always followed by the message that says so, and no command starts.

#include "ui/panels/command_panel.h"

class QLabel;
class QToolButton;
class TComboBCalc;
class TComboCalc;

namespace ui {

inline constexpr char16_t kLineSymbolsNotPlaced[] = u"線記号変形は、未完成です。";

class TFrame34 : public CommandPanel {
public:
    explicit TFrame34(PanelContext context, QWidget* parent = nullptr);

    QToolButton* SpeedButton1; // "線記号を開く"
    QToolButton* SpeedButton3; // "ｸﾘｱ"
    QLabel* Label1;            // "倍率"
    TComboBCalc* ComboBCalc1;  // factors x,y
    QLabel* Label2;            // "角度"
    TComboCalc* ComboCalc1;    // angle (degrees)
    QToolButton* SpeedButton2; // "度"

    // "線記号を開く": the browser over the canvas, then the message.
    void SpeedButton1Click();
    // "度": the angle plus 90, folded once into [0, 360).
    void SpeedButton2Click();
    // The right clicks: x negated (scale box), the angle negated.
    void ScaleRightClick();
    void AngleRightClick();

protected:
    void Prepare() override;

private:
    void BindBoxes();
};

} // namespace ui

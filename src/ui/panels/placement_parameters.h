#pragma once
// The placement parameters that the copy and move panel and the file panel
// share: the angle box with its quarter turns, 度 and 角度毎, the scale box
// with its mirror cycle and paper-size presets, and the mirror and angle
// pop-up of a right click on the canvas. Each step writes the canvas's
// placement fields (SunPo.H_kakudo, b_x, b_y) and shows them in the boxes.

#include "ui/panels/panel_popups.h"

#include <array>

class QWidget;
class TComboBCalc;
class TComboCalc;
class TcadBox;

namespace ui {

// The scale presets: each item's tag is the factor in hundredths (0 the
// separator).
extern const std::array<PopupItem, 12> kScalePresetMenu;

// Space's quarter turn: 0 → 90 → 180 → 270, any other angle → 0.
double NextQuarterAngle(double a);

// 度: the angle plus 90, folded once into [0, 360), committed to the box.
void AnglePlus90(TcadBox& box, TComboCalc& angle);

// 角度毎: the angle box's value added to the angle (or subtracted), not
// folded; a box text that is no value turns nothing.
void AngleByStep(TcadBox& box, const TComboCalc& angle, bool add);

// The right click on the scale box: the next step of the mirror cycle
// `count` (0: x negated, 1: both, 2: y), shown, committed and selected.
void MirrorCycleStep(TcadBox& box, TComboBCalc& scale, int& count);

// 倍率: the preset menu at the cursor's x minus 26 and 71 below the main
// window's top; a preset sets both factors to its tag / 100, each keeping
// its sign, and starts the mirror cycle again.
void ScalePresets(QWidget& panel, PanelPopups& popups, TcadBox& box, TComboBCalc& scale,
                  int& count);
void ScalePresetPick(TcadBox& box, TComboBCalc& scale, int& count, int tag);

// The mirror and angle pop-up at the cursor: what it chose goes into the
// canvas and the boxes; the scale box's text selected and focused.
void MirrorRotationPick(QWidget& panel, PanelPopups& popups, TcadBox& box, TComboBCalc& scale,
                        TComboCalc& angle);

} // namespace ui

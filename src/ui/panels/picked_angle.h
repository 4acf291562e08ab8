#pragma once
// The angle a panel takes from a line: "平行取得" shows the picked angle as
// it is, "鉛直取得" turns it a quarter further. The polygon and the tangent
// panels start the pick and take its result the same way.

#include "canvas/sbuttontype.h"

class TcadBox;
class TComboCalc;

namespace ui {

// Cancels the running command, leaves `resume` as the mode the pick goes
// back to and enters the angle pick; its angle comes back as a notice.
void StartAnglePick(TcadBox& box, Sbuttontype resume);

// The picked angle (in SunPo.H_kakudo) into the angle box: as it is when
// `parallel`, otherwise 90 more (less 360 from 360 on), written back to the
// canvas. The box shows and commits it.
void TakePickedAngle(TcadBox& box, TComboCalc& angleBox, bool parallel);

} // namespace ui

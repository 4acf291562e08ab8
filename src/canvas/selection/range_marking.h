#pragma once
// What the marking passes of the range families (rectangle, cut-out and
// polygon ranges) share: the filter's verdict on one figure and the walk
// over the canvas's back end.

#include "model/rdata.h"

#include <functional>

class TcadBox;
namespace platform {
class GdiCanvas;
class Direct2DCanvas;
} // namespace platform

namespace range_select {

// The kind member of the filter and the tests that apply to the kind: pen
// and line type for lines and circles, the text content (and with
// `textStyle` the text style) for texts, the kind alone for points. Other
// kinds never pass.
bool FilterAdmits(const TcadBox& box, const Rdata& f, bool textStyle);

// Runs `draw` once on the canvas's back end: Direct2D where it is chosen and
// present, else the GDI canvas in copy mode. The marks never depend on which.
using DrawOnBackEnd = std::function<void(platform::GdiCanvas*, platform::Direct2DCanvas*)>;
void OnDrawingBackEnd(TcadBox& box, const DrawOnBackEnd& draw);

} // namespace range_select

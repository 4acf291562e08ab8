#pragma once
// The full redraw's text painters: one text record of the draw list, in the
// colour state its layer and mark give it, on the control's GDI canvas or on
// the redraw's Direct2D pass. They run the common text algorithm with the
// redraw's own preprocessor (MyMoziView2), without the whole-text view test,
// with one colour for frame and letters and a view test for every run.

#include "model/rdata.h"

#include <cstdint>

namespace platform {
class GdiCanvas;
class Direct2DCanvas;
} // namespace platform

class TcadBox;

namespace canvas {

// The colour state of a text record in the redraw: 1 on a display-only
// layer, 2 marked on an editable layer, 0 unmarked there; -1 (not painted)
// on a hidden layer or a layer state other than 1 and 2.
int RedrawTextColourState(const TcadBox& box, const Rdata& rec);

void DrawitMozi(TcadBox& box, platform::GdiCanvas& canvas, const Rdata& rec, int ONhan);
void DrawitMozi2d(TcadBox& box, platform::Direct2DCanvas& canvas, const Rdata& rec, int ONhan);

} // namespace canvas

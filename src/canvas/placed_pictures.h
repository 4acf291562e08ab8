#pragma once
// The placed pictures of the drawing on the screen, in screen metafiles and
// on paper, and the zoom's question whether one shows in the view. Only
// pictures on editable layers take part; a picture in a higher slot is drawn
// over one in a lower slot.

#include <cstdint>

class TcadBox;
struct RBitMapData;

namespace platform {
class GdiCanvas;
}

namespace canvas {

// Whether the kind is one the painters draw (every loaded kind).
bool PictureKindDrawn(uint8_t imageNo);

// The quick test of a picture's stored corners against a window (lower left
// wl, wb; upper right wr, wt), without allocating: true when it may show.
bool PictureInWindow(const RBitMapData& p, double wl, double wb, double wr, double wt);

// Every picture that overlaps the view, stretched into its pixel rectangle
// (mirrored when its corners are stored reversed). Nothing while the print
// frame is turned or no picture was ever placed.
void Picture_Draw(TcadBox& box, platform::GdiCanvas& canvas);

// True when a picture on an editable layer shows in the current view.
bool Picture_ViewCheck(TcadBox& box);

// Every picture in the print window through the print primitives, turned
// with a turned frame and with 90-degree printing as the figures are;
// bun_No is handed on.
void Picture_Print(TcadBox& box, platform::GdiCanvas& canvas, uint8_t bun_No);

} // namespace canvas

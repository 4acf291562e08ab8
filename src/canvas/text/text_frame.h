#pragma once
// The text frame: what is drawn in place of letters too small to read, and
// around readable texts while the frame view is on; also the text box of the
// figure-array previews. By its size on screen s = height x zoom x 0.2 it is a
// thin bar (s < 0.05), a thick bar (s < 0.32) or a box (s < 1.1) at the four
// axis angles, and otherwise the outline: the box of the text with one marker
// line, along the base line for horizontal writing and along the end side for
// vertical writing. The base line is first cut to a clip window.

#include <QPolygon>

#include <cstdint>

namespace platform {
class GdiCanvas;
class Direct2DCanvas;
} // namespace platform

class TcadBox;

namespace canvas {

class TextTarget;

enum class TextFrameKind : uint8_t { None, ThinBar, ThickBar, Box, Outline };

struct TextFrameShape {
    TextFrameKind kind = TextFrameKind::None;
    // Bars: the world segment. Box: the two world corners, in this order.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Outline: seven world points.
    double px[7]{}, py[7]{};
};

struct TextFrameInput {
    double X = 0, Y = 0, sX = 0, sY = 0; // base line
    double kakudo = 0;                    // degrees
    double d = 0;                         // height of the box, world millimetres
    int32_t yokotate = 0;                 // 32: vertical writing
    double s = 0;                         // size measure: d x zoom x 0.2
    // The clip window, corners in either order.
    double wx1 = 0, wy1 = 0, wx2 = 0, wy2 = 0;
    // Inside tests cast rays of this length towards +x; with strictParallel
    // the base line and a side count as parallel when |det| <= 1e-7 (else
    // within 1e-12).
    double rayLength = 500000;
    bool strictParallel = false;
};

// Cuts the base line to the window: both ends inside, it stays; one end
// inside, the other end goes to the crossing; both outside, the piece between
// the nearest and the farthest crossing along the line, so the base line
// keeps its direction (and the box its side). False when nothing of it lies
// in the window or it only touches it at one point.
bool ClipTextBaseLine(const TextFrameInput& in, double& x1, double& y1, double& x2, double& y2);

// The shape of the frame; kind None when s < 0.001 or the base line misses
// the window.
TextFrameShape ComputeTextFrame(const TextFrameInput& in);

// Draws a computed frame: bars with the line drawing of the target (the thick
// bar at pen width 2, then 1; the thin bar at width 1), the box and the
// outline at the pen width as it is.
void DrawTextFrame(TcadBox& box, const TextFrameShape& shape, TextTarget& target);

// The text box of the figure-array previews and the frame of the GDI text
// drawers on a GDI canvas: brush clear, pen solid, the view window widened by
// 1.5 s on every side for a turned text. h is the box's height in world
// millimetres.
void TextFrameGdi(TcadBox& box, double X1, double Y1, double X2, double Y2, double h,
                  double kakudo, int32_t yokotate, platform::GdiCanvas& canvas);

} // namespace canvas

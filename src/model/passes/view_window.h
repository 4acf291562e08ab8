#pragma once
// Whether a figure meets a window: the tests the view culling pass, the
// selection window pass and the regrouping by view share; and what is too
// short to see on the screen, which every drawing of figures asks here (the
// redraw, the looks of marked figures, the copy data's images, the previews
// of commands, the thumbnails). A window is given by two opposite corners in
// any order; every test takes the smaller and the larger value of each pair,
// edges included. Texts count by the box of their base line, in a window
// whose `left_y` is first moved down by 0.1 x zoom.
//
// The tests are pure and allocate nothing: the passes call them from their
// pool tasks.

#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <cmath>
#include <cstddef>
#include <span>

// The segment window test: the segment's box must meet the window; then an
// end strictly inside, a segment less than one unit wide or high, or a
// crossing of either diagonal of the window makes it meet.
bool SegMeetsView(double x1, double y1, double x2, double y2, double left_x, double left_y,
                  double Right_x, double Right_y);

// The window test of circles, arcs, ellipses and elliptic arcs, whole or
// partial (the angular extent decides only for a short arc).
bool ArcMeetsView(double ex1, double ey1, double r, double henpei, double katamuki,
                  double kaisikaku, double syurokaku, double left_x, double left_y,
                  double Right_x, double Right_y);

namespace model {

// A window with its bounds in order: wx1 <= wx2, wy1 <= wy2 (for ordinary
// numbers).
struct ViewWindow {
    double wx1;
    double wx2;
    double wy1;
    double wy2;

    static ViewWindow fromCorners(double left_x, double left_y, double Right_x, double Right_y);
};

bool SegMeetsWindow(const ViewWindow& w, double x1, double y1, double x2, double y2);
bool ArcMeetsWindow(const ViewWindow& w, double ex1, double ey1, double r, double henpei,
                    double katamuki, double kaisikaku, double syurokaku);
// The box of the base line from (mx1, my1) to (mx2, my2) against a text
// window (see TextWindow).
bool TextMeetsWindow(const ViewWindow& textWindow, double mx1, double my1, double mx2,
                     double my2);
// A point in the window, edges included.
bool PointInWindow(const ViewWindow& w, double tx1, double ty1);

// The window texts are tested against: x as the view window, y between
// (left_y - 0.1 x bairitu) and Right_y, in either order.
ViewWindow TextWindow(double left_x, double left_y, double Right_x, double Right_y,
                      double bairitu);

// Everything one call of a window pass needs, worked out once per call.
struct WindowPassView {
    ViewWindow window;     // lines, circles and points
    ViewWindow textWindow; // texts
    double bairitu;

    static WindowPassView make(double left_x, double left_y, double Right_x, double Right_y,
                               double bairitu);
};

// The window test of one figure by its kind, without any size or zoom rule:
// lines, texts, circles and points as above; every other kind never meets.
bool FigureMeetsView(const Rdata& f, const WindowPassView& v);

// The least length a line or the base line of a text takes on the screen to
// be seen, in millimetres of screen: its length in the drawing times the
// zoom.
inline constexpr double kShortestSeen = 0.8;

// Whether a length of exactly kShortestSeen on the screen is seen: not by
// the drawing's rule, but in a command's preview.
enum class AtTheShortest { TooShort, Seen };

// Whether a length on the screen (mm) is too short to see: at most
// kShortestSeen, or below it where `at` is Seen. A length that is no number
// (a coordinate that is none) is not too short by the drawing's rule, which
// leaves such a figure to its window test, and too short for a preview,
// which draws nothing of it.
constexpr bool TooShortOnScreen(double onScreen, AtTheShortest at = AtTheShortest::TooShort)
{
    return at == AtTheShortest::TooShort ? onScreen <= kShortestSeen
                                         : !(onScreen >= kShortestSeen);
}

// Whether the segment from (x1, y1) to (x2, y2) is too short to see at zoom
// `bairitu`, by TooShortOnScreen. The length is never below either of its
// legs (the rounded square root of a rounded square gives the leg back, and
// the sum only adds), so a leg long enough answers without the root: a
// preview asks this of every one of its records at every mouse move.
inline bool SegmentTooShortToSee(double x1, double y1, double x2, double y2, double bairitu,
                                 AtTheShortest at = AtTheShortest::TooShort)
{
    if (std::fabs(x1 - x2) * bairitu > kShortestSeen ||
        std::fabs(y1 - y2) * bairitu > kShortestSeen)
        return false;
    return TooShortOnScreen(PointDistance(x1, y1, x2, y2) * bairitu, at);
}

// The drawing's rule for its lines, which the redraw, the looks of marked
// and unmarked figures and the copy data's images keep alike, so that what
// one draws another neither leaves behind nor misses: below zoom 1.2 the line
// figures[index] is not drawn when it is too short to see
// (SegmentTooShortToSee), unless it is a piece of a generated curve (`sflg2`
// 64 or more) or of a chain: it starts where the line before it in
// `figures` ends, or ends where the line after it starts, within the
// kernel's tolerance of "at the vertex". A curve kept as a chain of short
// lines (a partner's curve read back from a file that holds it as lines) is
// so drawn whole rather than as scattered pieces. An index past the list
// names no line to draw.
bool LineTooShortToSee(std::span<const Rdata> figures, std::size_t index, double bairitu);

// The view culling rule of the figure figures[index] by its kind (its layer
// not looked at): the window test and the rules that drop what is too small
// to see at the zoom (for a line, LineTooShortToSee).
bool CullingListsFigure(std::span<const Rdata> figures, std::size_t index,
                        const WindowPassView& v);

// The selection window rule of one figure by its kind (its layer not looked
// at). The first part of the pass also leaves out a line whose length times
// the zoom is not above 0.
bool SelectionCollectsFigure(const Rdata& f, const WindowPassView& v, bool firstPart);

} // namespace model

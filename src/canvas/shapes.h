#pragma once
// Helpers of the shape drawings (ellipses, point marks, circles and arcs,
// rectangles and bands) that more than one of their files, and their tests,
// need. The drawings themselves are methods of TcadBox.

#include "kernel/geometry/points.h"

#include <cstdint>

class TcadBox;

namespace canvas {

// Erase routines move a rubber band's remembered point here once the band is
// off the screen. A shape at this point is never drawn: zoomed far enough
// out, the point lies in the view, and a band drawn there would stay behind.
inline constexpr double kUndrawnMark = -50000.0;
inline bool IsUndrawnMark(double x, double y)
{
    return x == kUndrawnMark && y == kUndrawnMark;
}
// A box round a remembered point (the snap marker's circle) is centred on it.
bool IsUndrawnBox(double x1, double y1, double x2, double y2);

// Whether the axis-parallel box with corners (x1, y1) and (x2, y2) can show
// in the view window: no side crossing the window, no corner of one inside
// the other, and it cannot.
bool BoxMeetsView(const TcadBox& box, double x1, double y1, double x2, double y2);

// The three arc drawers differ in a few counts and tolerances.
enum class ArcDrawer { Gdi, Interruptible, Direct2D };

// How an arc drawer draws one curve: whether at all, whether the whole-circle
// ellipse is tried first, the number of sides and the size measures.
struct ArcPlan {
    bool draw = false;
    bool tryEllipse = false;
    int m = 0;
    double G = 0; // the size class: arc length x 1.2 x zoom
    double h = 0; // G, at most the diameter
    double l = 0; // a tenth of the view's height
};
ArcPlan PlanArc(const TcadBox& box, ArcDrawer drawer, double X1, double r, double s_kaku,
                double e_kaku);

// The part of a large curve facing the view: new start and end angles and
// side count, and whether the curve was narrowed (then it is drawn as an arc,
// never as a full curve).
struct ArcWindow {
    double s_kaku = 0;
    double e_kaku = 0;
    int m = 0;
    bool windowed = false;
};
ArcWindow ArcVisibleWindow(const TcadBox& box, ArcDrawer drawer, double X1, double Y1, double r,
                           double henpei, double s_kaku, double e_kaku, double katamuki,
                           const ArcPlan& plan);

// Whether the arc drawers draw the curve as one ellipse of its box: only
// line types 1 and 2 of a round, whole circle.
bool WholeCircleShortcut(double henpei, double s_kaku, double e_kaku, uint8_t typ);

// The cheap test of whether a curve can show in the view at all.
bool ArcMayShow(const TcadBox& box, double X1, double Y1, double r, double henpei, double s_kaku,
                double e_kaku, double katamuki);

// A vector turned by kakudo degrees as the turned rectangles turn it: the
// right angles (within 0.001) exactly, the others by sine and cosine.
Tpointdbl RectangleTurn(double dx, double dy, double kakudo);

// The two other corners of the rectangle with opposite corners (x1, y1) and
// (x2, y2) whose sides run along kakudo: A beside the first corner along
// kakudo, B across. False (corners undetermined) when the sides count as
// parallel, as for a rectangle without width or height.
bool RectangleCorners(double x1, double y1, double x2, double y2, double kakudo, Tpointdbl& A,
                      Tpointdbl& B);

} // namespace canvas

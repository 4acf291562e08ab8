#pragma once
// Helpers of the shape drawings (ellipses, point marks, circles and arcs,
// rectangles and bands) that more than one of their files, and their tests,
// need. The drawings themselves are methods of TcadBox.

#include "kernel/geometry/points.h"

#include <cmath>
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

// Whether a curve of radius r about X1 spans pixels enough to be drawn: the
// one test of PlanArc that depends on where the curve lies (scale: the
// view's pixels per millimetre, mm x zoom; leftX: its left edge). A pass
// over thousands of equal circles keeps the plan of their size and asks
// only this of each.
inline bool ArcSpansPixels(double scale, double leftX, double X1, double r)
{
    const double d = std::fabs(std::floor(scale * (X1 - r - leftX)) -
                               std::floor(scale * (X1 + r - leftX)));
    return d >= 1.2;
}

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

// The first answers of ArcMayShow, which most curves of a preview get: the
// curve's box (half size R) against the view's bounds x0 <= x1, y0 <= y1.
enum class ArcBoxAnswer { Shows, Hidden, Undecided };
inline ArcBoxAnswer ArcBoxAgainstView(double x0, double y0, double x1, double y1, double X1,
                                      double Y1, double R)
{
    if (y0 > Y1 + R || y1 < Y1 - R || x0 > X1 + R || x1 < X1 - R)
        return ArcBoxAnswer::Hidden;
    if (x0 < X1 - R && x1 > X1 + R)
        return ArcBoxAnswer::Shows;
    return ArcBoxAnswer::Undecided;
}

// Whether ArcMayShow's first test, the distance from the centre to
// (X1 + r, Y1 + r) above 0.00001, passes for certain without the root: the
// distance is never below either leg (the rounded root of a rounded square
// gives the leg back, and the sum only adds).
inline bool ArcClearlySized(double X1, double r)
{
    return std::fabs(X1 - (X1 + r)) > 0.00001;
}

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

#include "model/passes/view_window.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {

// P1P2 crosses Q1Q2, ends included; nearly parallel segments never cross.
bool SegmentsCross(double x1, double y1, double x2, double y2, double qx1, double qy1,
                   double qx2, double qy2)
{
    const double d = (x2 - x1) * (qy2 - qy1) - (y2 - y1) * (qx2 - qx1);
    if (!(std::fabs(d) > 1e-7))
        return false;
    const double t = ((y1 - qy1) * (qx2 - qx1) - (x1 - qx1) * (qy2 - qy1)) / d;
    const double u = ((y1 - qy1) * (x2 - x1) - (x1 - qx1) * (y2 - y1)) / d;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

// The box of two points meets the window, edges included.
bool BoxMeetsWindow(const ViewWindow& w, double x1, double y1, double x2, double y2)
{
    if (x1 < w.wx1 && x2 < w.wx1)
        return false;
    if (x1 > w.wx2 && x2 > w.wx2)
        return false;
    if (y1 < w.wy1 && y2 < w.wy1)
        return false;
    if (y1 > w.wy2 && y2 > w.wy2)
        return false;
    return true;
}

bool StrictlyInside(const ViewWindow& w, double x, double y)
{
    return w.wx1 < x && x < w.wx2 && w.wy1 < y && y < w.wy2;
}

double Distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

// The chord ends of a short arc: on a circle (henpei exactly 1) at the
// angles plus the tilt; on an ellipse at the parametric angles, turned by the
// tilt only when it exceeds 0.001.
TpointDblDbl ShortArcChord(double ex1, double ey1, double r, double henpei, double katamuki,
                           double kaisikaku, double syurokaku)
{
    if (henpei == 1)
        return ArcEndPoints(ex1, ey1, r, kaisikaku, syurokaku, katamuki, henpei);
    const double turn = std::fabs(katamuki) > 0.001 ? katamuki : 0.0;
    TpointDblDbl c;
    EllipsePoint(c.x1, c.y1, kaisikaku, turn, r, r * henpei, ex1, ey1);
    EllipsePoint(c.x2, c.y2, syurokaku, turn, r, r * henpei, ex1, ey1);
    return c;
}

// The point (px, py) of a line is the point (qx, qy) of another: within
// `reach`, the one tolerance of "at the vertex" in lengths of the line. The
// distance in x alone tells nearly every line from a neighbour it does not
// join, in three steps: this runs for every short line of a zoomed-out
// redraw, and a drawing of a million tiny lines must not pay for it.
bool EndsMeet(double px, double py, double qx, double qy, double reach)
{
    const double dx = px - qx;
    if (!(std::fabs(dx) <= reach))
        return false;
    const double dy = py - qy;
    return dx * dx + dy * dy <= reach * reach;
}

// The short line figures[index] (of length `length`) is a piece of a chain:
// it starts where the line before it in the list ends, or ends where the
// line after it starts. A reader or a command that makes a chain appends its
// pieces in their order, each from the end of the one before; the tolerance
// lets its joints through the rounding of a file's numbers. Only here are
// the neighbours looked up, so that the figures that are not short lines pay
// nothing for them.
[[gnu::always_inline]] inline bool JoinsANeighbour(std::span<const Rdata> figures,
                                                   std::size_t index, double length)
{
    const Rdata& f = figures[index];
    const double reach = kOnSegmentTolerance * length;
    if (index > 0) {
        const Rdata& before = figures[index - 1];
        if (before.ztyp == DrSen && EndsMeet(f.x1, f.y1, before.x2, before.y2, reach))
            return true;
    }
    if (index + 1 < figures.size()) {
        const Rdata& after = figures[index + 1];
        if (after.ztyp == DrSen && EndsMeet(f.x2, f.y2, after.x1, after.y1, reach))
            return true;
    }
    return false;
}

// LineTooShortToSee of a line known to be in the list, inlined into the
// culling with the look at the neighbours: a zoomed-out redraw asks it of
// every short line, and calls of their own there cost a quarter more.
[[gnu::always_inline]] inline bool ShortLineLeftOut(std::span<const Rdata> figures,
                                                    std::size_t index, double bairitu)
{
    const Rdata& f = figures[index];
    if (!(bairitu < 1.2) || f.sflg2 >= Sflg2CurveA)
        return false;
    const double length = Distance(f.x1, f.y1, f.x2, f.y2);
    return TooShortOnScreen(length * bairitu) && !JoinsANeighbour(figures, index, length);
}

} // namespace

ViewWindow ViewWindow::fromCorners(double left_x, double left_y, double Right_x, double Right_y)
{
    ViewWindow w;
    w.wx1 = std::min(left_x, Right_x);
    w.wx2 = std::max(left_x, Right_x);
    w.wy1 = std::min(left_y, Right_y);
    w.wy2 = std::max(left_y, Right_y);
    return w;
}

ViewWindow TextWindow(double left_x, double left_y, double Right_x, double Right_y,
                      double bairitu)
{
    return ViewWindow::fromCorners(left_x, left_y - 0.1 * bairitu, Right_x, Right_y);
}

bool SegMeetsWindow(const ViewWindow& w, double x1, double y1, double x2, double y2)
{
    if (!BoxMeetsWindow(w, x1, y1, x2, y2))
        return false;
    if (StrictlyInside(w, x1, y1) || StrictlyInside(w, x2, y2))
        return true;
    // Thin segments whose box meets the window count, even when they pass
    // just beside a corner.
    if (std::fabs(x2 - x1) < 1 || std::fabs(y2 - y1) < 1)
        return true;
    // Through the window with both ends outside: it crosses a diagonal.
    if (SegmentsCross(x1, y1, x2, y2, w.wx1, w.wy1, w.wx2, w.wy2))
        return true;
    return SegmentsCross(x1, y1, x2, y2, w.wx1, w.wy2, w.wx2, w.wy1);
}

bool ArcMeetsWindow(const ViewWindow& w, double ex1, double ey1, double r, double henpei,
                    double katamuki, double kaisikaku, double syurokaku)
{
    const double D = Distance(w.wx1, w.wy1, w.wx2, w.wy2);
    const double cx = (w.wx1 + w.wx2) / 2;
    const double cy = (w.wy1 + w.wy2) / 2;

    // The square around the figure misses the window.
    const double R1 = r * std::max(1.0, henpei);
    if (ey1 + R1 < w.wy1 || ey1 - R1 > w.wy2 || ex1 + R1 < w.wx1 || ex1 - R1 > w.wx2)
        return false;
    // The square lies strictly inside the window in x.
    if (w.wx1 < ex1 - R1 && ex1 + R1 < w.wx2)
        return true;
    // Smaller than the window's diagonal, with its square meeting the window.
    if (D > 2 * r)
        return true;

    // A short arc is decided by the box of its chord. An arc whose end lies
    // just before its start (almost whole), or one passing through 0 degrees,
    // is not short.
    const double sweep = syurokaku - kaisikaku;
    if (std::fabs(kaisikaku - syurokaku) >= 0.0001 && sweep >= 0 && sweep < 5) {
        const TpointDblDbl c = ShortArcChord(ex1, ey1, r, henpei, katamuki, kaisikaku, syurokaku);
        return BoxMeetsWindow(w, c.x1, c.y1, c.x2, c.y2);
    }

    // The window lies inside the figure without reaching its outline.
    const double R2 = r * std::min(1.0, henpei);
    if (Distance(w.wx1, w.wy1, ex1, ey1) < R2 && Distance(w.wx1, w.wy2, ex1, ey1) < R2 &&
        Distance(w.wx2, w.wy1, ex1, ey1) < R2 && Distance(w.wx2, w.wy2, ex1, ey1) < R2)
        return false;

    const double c = Distance(ex1, ey1, cx, cy);
    if (std::fabs(henpei - 1) < 0.001) {
        // The circle's outline passes within half the diagonal of the
        // window's centre.
        const double H = D / 2;
        if (c <= r - H)
            return false;
        if (c > r + H)
            return false;
        return true;
    }

    double F;
    if (henpei > 0 && henpei < 1)
        F = 2 / henpei;
    else if (henpei >= 1)
        F = 2 * henpei;
    else
        F = 2;
    const bool centreInside = w.wx1 <= ex1 && ex1 <= w.wx2 && w.wy1 <= ey1 && ey1 <= w.wy2;
    if (c > r * F && !centreInside)
        return false;

    // The point of the ellipse in the direction of the window's centre. With
    // r = 0 (only reachable with a window of no size) that point is the
    // centre itself.
    double a = std::atan2(cy - ey1, cx - ex1) * kRadToDeg;
    if (a < 0)
        a = a + 360;
    const double h = (henpei > 0 && henpei < 0.0001) ? 0.0001 : henpei;
    double px;
    double py;
    if (std::fabs(henpei) < 0.0001) {
        px = ex1 + r * std::cos(a * kDegToRad);
        py = ey1 + r * h * std::sin(a * kDegToRad);
    } else {
        const double ry = r * h;
        const bool nearUnit = std::fabs(r - 1) < 0.001 && std::fabs(ry - 1) < 0.001;
        const double turn = (nearUnit && !(std::fabs(katamuki) > 0.001)) ? 0.0 : katamuki;
        try {
            EllipsePointFlat(px, py, a, turn, r, ry, ex1, ey1);
        } catch (const RangeError&) {
            // A direction the ellipse routine cannot place (a tilt that is
            // no number or lies absurdly far out): no point, so the figure
            // does not meet the window; the rest of the drawing still shows.
            return false;
        }
    }
    return PointInWindow(w, px, py);
}

bool TextMeetsWindow(const ViewWindow& textWindow, double mx1, double my1, double mx2,
                     double my2)
{
    return BoxMeetsWindow(textWindow, mx1, my1, mx2, my2);
}

bool PointInWindow(const ViewWindow& w, double tx1, double ty1)
{
    return w.wx1 <= tx1 && tx1 <= w.wx2 && w.wy1 <= ty1 && ty1 <= w.wy2;
}

WindowPassView WindowPassView::make(double left_x, double left_y, double Right_x, double Right_y,
                                    double bairitu)
{
    WindowPassView v;
    v.window = ViewWindow::fromCorners(left_x, left_y, Right_x, Right_y);
    v.textWindow = TextWindow(left_x, left_y, Right_x, Right_y, bairitu);
    v.bairitu = bairitu;
    return v;
}

bool FigureMeetsView(const Rdata& f, const WindowPassView& v)
{
    switch (f.ztyp) {
    case DrSen:
        return SegMeetsWindow(v.window, f.x1, f.y1, f.x2, f.y2);
    case DrMozi:
        return TextMeetsWindow(v.textWindow, f.mx1, f.my1, f.mx2, f.my2);
    case Dren:
        return ArcMeetsWindow(v.window, f.ex1, f.ey1, f.r, f.henpei, f.katamuki, f.kaisikaku,
                              f.syurokaku);
    case DrTen:
        return PointInWindow(v.window, f.tx1, f.ty1);
    default:
        return false;
    }
}

bool LineTooShortToSee(std::span<const Rdata> figures, std::size_t index, double bairitu)
{
    return index >= figures.size() || ShortLineLeftOut(figures, index, bairitu);
}

bool CullingListsFigure(std::span<const Rdata> figures, std::size_t index,
                        const WindowPassView& v)
{
    const Rdata& f = figures[index];
    const double b = v.bairitu;
    switch (f.ztyp) {
    case DrSen:
        if (ShortLineLeftOut(figures, index, b))
            return false;
        return SegMeetsWindow(v.window, f.x1, f.y1, f.x2, f.y2);
    case DrMozi:
        if (b < 0.4 && Distance(f.mx1, f.my1, f.mx2, f.my2) * b <= 0.4)
            return false;
        if (b > 90)
            return false;
        return TextMeetsWindow(v.textWindow, f.mx1, f.my1, f.mx2, f.my2);
    case Dren:
        if (!(f.r * b >= 0.4))
            return false;
        return ArcMeetsWindow(v.window, f.ex1, f.ey1, f.r, f.henpei, f.katamuki, f.kaisikaku,
                              f.syurokaku);
    case DrTen:
        return PointInWindow(v.window, f.tx1, f.ty1) && b >= 0.2;
    default:
        return false;
    }
}

bool SelectionCollectsFigure(const Rdata& f, const WindowPassView& v, bool firstPart)
{
    if (firstPart && f.ztyp == DrSen && !(Distance(f.x1, f.y1, f.x2, f.y2) * v.bairitu > 0))
        return false;
    return FigureMeetsView(f, v);
}

} // namespace model

bool SegMeetsView(double x1, double y1, double x2, double y2, double left_x, double left_y,
                  double Right_x, double Right_y)
{
    return model::SegMeetsWindow(model::ViewWindow::fromCorners(left_x, left_y, Right_x, Right_y),
                                 x1, y1, x2, y2);
}

bool ArcMeetsView(double ex1, double ey1, double r, double henpei, double katamuki,
                  double kaisikaku, double syurokaku, double left_x, double left_y,
                  double Right_x, double Right_y)
{
    return model::ArcMeetsWindow(model::ViewWindow::fromCorners(left_x, left_y, Right_x, Right_y),
                                 ex1, ey1, r, henpei, katamuki, kaisikaku, syurokaku);
}

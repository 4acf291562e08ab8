// Invalidating the screen area of a changed figure: the pixel rectangle of a
// world box, a polygon round a text box, a polygon band round a line. Only
// the part of the figure inside the view is marked; the paint that follows
// redraws the marked pixels.

#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "platform/text_slant.h"

#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct WorldPt {
    double x;
    double y;
};

// Farther than this from the window a pixel vertex is cut back: the marked
// pixels inside the window stay the same, and the region never has to cover
// millions of scan lines.
constexpr double kClipMargin = 64;

// Cuts a convex pixel polygon to the window widened by kClipMargin.
QPolygonF ClipToWindow(const QPolygonF& poly, double w, double h)
{
    const double lo[2] = {-kClipMargin, -kClipMargin};
    const double hi[2] = {w + kClipMargin, h + kClipMargin};
    QPolygonF out = poly;
    for (int axis = 0; axis < 2; ++axis) {
        for (int side = 0; side < 2; ++side) {
            const double limit = side == 0 ? lo[axis] : hi[axis];
            auto inside = [&](const QPointF& p) {
                const double v = axis == 0 ? p.x() : p.y();
                return side == 0 ? v >= limit : v <= limit;
            };
            QPolygonF in = out;
            out.clear();
            const int n = in.size();
            for (int i = 0; i < n; ++i) {
                const QPointF a = in[i];
                const QPointF b = in[(i + 1) % n];
                const bool ia = inside(a);
                const bool ib = inside(b);
                if (ia)
                    out << a;
                if (ia != ib) {
                    const double va = axis == 0 ? a.x() : a.y();
                    const double vb = axis == 0 ? b.x() : b.y();
                    const double t = (limit - va) / (vb - va);
                    out << a + t * (b - a);
                }
            }
        }
    }
    return out;
}

} // namespace

bool TcadBox::Sen_GamenKiritori(double& X1, double& Y1, double& X2, double& Y2, double Bx1,
                                double By1, double Bx2, double By2, uint16_t yokotate) const
{
    const SideCrossings c =
        CrossSides(MakeRectSides(Bx1, By1, Bx2, By2), X1, Y1, X2, Y2, CrossingRule::Tol);
    // Of the crossings, the first two in side order are used.
    const Tpointdbl* cross = c.at;
    const bool in1 = c.firstInside();
    const bool in2 = c.secondInside();
    if (in1 && in2)
        return true;
    // An end inside with no crossing, or no end inside with a single
    // crossing, happens only for points on an edge or at the reach of the
    // ray: such a piece counts as not visible.
    if (in1 || in2) {
        if (c.count < 1)
            return false;
        if (in1) {
            X2 = cross[0].x;
            Y2 = cross[0].y;
        } else {
            X1 = cross[0].x;
            Y1 = cross[0].y;
        }
        return true;
    }
    if (c.count < 2)
        return false;
    bool reversed = c.ray1 > 0;
    if (yokotate == 32 && VectorAngleDeg(X1, Y1, X2, Y2) == 270.0)
        reversed = true; // a vertical text running straight down keeps pointing down
    const Tpointdbl first = reversed ? cross[1] : cross[0];
    const Tpointdbl second = reversed ? cross[0] : cross[1];
    X1 = first.x;
    Y1 = first.y;
    X2 = second.x;
    Y2 = second.y;
    return true;
}

namespace {

// World to pixel as the view maps it, kept in doubles: a vertex far outside
// the window neither saturates nor wraps.
QPointF PixelOf(const TcadBox& b, double x, double y)
{
    const double s = b.mm * b.Fbairitu;
    return {std::floor(s * (x - b.left_x)), b.Height - std::floor(s * (y - b.left_y))};
}

// The five vertices (the last repeats the first) as a region with the
// winding fill; empty when a vertex is not a number.
QRegion PolygonRegion(const TcadBox& b, const std::array<WorldPt, 5>& v)
{
    QPolygonF poly;
    for (int i = 0; i < 4; ++i) {
        const QPointF p = PixelOf(b, v[static_cast<size_t>(i)].x, v[static_cast<size_t>(i)].y);
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return {};
        poly << p;
    }
    const QRectF window(-kClipMargin, -kClipMargin, b.Width + 2 * kClipMargin,
                        b.Height + 2 * kClipMargin);
    bool outside = false;
    for (const QPointF& p : poly)
        outside = outside || !window.contains(p);
    if (outside)
        poly = ClipToWindow(poly, b.Width, b.Height);
    if (poly.size() < 3)
        return {};
    QPolygon pixels;
    for (const QPointF& p : poly)
        pixels << QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
    pixels << pixels.front();
    return QRegion(pixels, Qt::WindingFill);
}

// Marks the polygon round a piece for the next paint, which draws the ring
// again over the erased area.
void InvalidatePolygon(TcadBox& b, const std::array<WorldPt, 5>& v)
{
    const QRegion region = PolygonRegion(b, v);
    b.RingSakuYameSwitch = true;
    if (b.host && !region.isEmpty())
        b.host->invalidate(region);
}

// The axis-parallel box of a piece at 0, 90, 180 or 270 degrees, reaching b
// to the left of the direction and 1 beyond every side.
std::array<WorldPt, 5> AxisBoxCorners(int quadrant, double X1, double Y1, double X2, double Y2,
                                      double b)
{
    std::array<WorldPt, 5> v{};
    switch (quadrant) {
    case 0:
        v = {{{X1 - 1, Y1 - 1}, {X2 + 1, Y2 - 1}, {X2 + 1, Y2 + b + 1}, {X1 - 1, Y1 + b + 1}, {}}};
        break;
    case 1:
        v = {{{X1 + 1, Y1 - 1}, {X2 + 1, Y2 + 1}, {X2 - b - 1, Y2 + 1}, {X1 - b - 1, Y1 - 1}, {}}};
        break;
    case 2:
        v = {{{X1 + 1, Y1 + 1}, {X2 - 1, Y2 + 1}, {X2 - 1, Y2 - b - 1}, {X1 + 1, Y1 - b - 1}, {}}};
        break;
    default:
        v = {{{X1 - 1, Y1 + 1}, {X2 - 1, Y2 - 1}, {X2 + b + 1, Y2 - 1}, {X1 + b + 1, Y1 + 1}, {}}};
        break;
    }
    v[4] = v[0];
    return v;
}

// The axis case of a direction: 0-3 for 0, 90, 180, 270 degrees; -1 when slanted.
int AxisQuadrant(double ang, double tol)
{
    if (std::fabs(ang) <= tol)
        return 0;
    if (std::fabs(ang - 90) <= tol)
        return 1;
    if (std::fabs(ang - 180) <= tol)
        return 2;
    if (std::fabs(ang - 270) <= tol)
        return 3;
    return -1;
}

double DirectionDeg(double X1, double Y1, double X2, double Y2)
{
    double ang = std::atan2(Y2 - Y1, X2 - X1) * 57.29577951308232;
    if (ang < 0)
        ang += 360;
    return ang;
}

// The slanted polygon: the piece P1 -> E (direction u, a unit vector) moved
// by takasa + d to its left and by d to its right, its two short sides moved
// outward by d. False when E lies within 1e-4 of P1 in both coordinates.
bool SlantedBox(double X1, double Y1, double Ex, double Ey, double ux, double uy, double takasa,
                double d, std::array<WorldPt, 5>& v)
{
    if (std::fabs(Ex - X1) < 1e-4 && std::fabs(Ey - Y1) < 1e-4)
        return false;
    const double nx = -uy;
    const double ny = ux;
    // The short sides run across the piece, takasa + 2d long; one too short
    // to have a direction of its own stays where it is.
    const double across = takasa + 2 * d;
    const double along = std::fabs(across * nx) < 1e-4 && std::fabs(across * ny) < 1e-4 ? 0 : d;
    v[0] = {Ex + along * ux - d * nx, Ey + along * uy - d * ny};
    v[1] = {Ex + along * ux + (takasa + d) * nx, Ey + along * uy + (takasa + d) * ny};
    v[2] = {X1 - along * ux + (takasa + d) * nx, Y1 - along * uy + (takasa + d) * ny};
    v[3] = {X1 - along * ux - d * nx, Y1 - along * uy - d * ny};
    v[4] = v[0];
    return true;
}

} // namespace

void TcadBox::Hani_Saisakuga(double X1, double Y1, double X2, double Y2)
{
    if (!Sen_GamenKiritori(X1, Y1, X2, Y2, left_x, left_y, Right_x, Right_y, 0))
        return;
    const QPointF a = PixelOf(*this, X1, Y2); // left, top
    const QPointF b = PixelOf(*this, X2, Y1); // right, bottom
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) ||
        !std::isfinite(b.y()))
        return;
    // Either corner order; without the right column and the bottom row.
    const double span = 1 << 24;
    auto clampPx = [&](double v) { return static_cast<int>(std::clamp(v, -span, span)); };
    const int l = clampPx(std::min(a.x(), b.x()));
    const int r = clampPx(std::max(a.x(), b.x()));
    const int t = clampPx(std::min(a.y(), b.y()));
    const int btm = clampPx(std::max(a.y(), b.y()));
    if (l == r || t == btm)
        return;
    if (host)
        host->invalidate(QRegion(QRect(l, t, r - l, btm - t)));
}

void TcadBox::MoziHani_Saisakuga(double X1, double Y1, double X2, double Y2, double takasa,
                                 uint16_t yokotate, double slant)
{
    // A slanted text's tops lean past its end (its start, leaning back) by
    // the slant's share of the height; the box reaches them.
    if (const double reach = platform::SlantReach(slant) * std::fabs(takasa); reach != 0) {
        const double L = std::hypot(X2 - X1, Y2 - Y1);
        if (L > 0 && std::isfinite(L) && std::isfinite(reach)) {
            const double ux = (X2 - X1) / L, uy = (Y2 - Y1) / L;
            if (reach > 0) {
                X2 += reach * ux;
                Y2 += reach * uy;
            } else {
                X1 += reach * ux;
                Y1 += reach * uy;
            }
        }
    }
    const double d = 4 / Fbairitu;
    const double widen = 0.1 * Fbairitu;
    if (!Sen_GamenKiritori(X1, Y1, X2, Y2, left_x - widen, left_y - widen, Right_x, Right_y,
                           yokotate))
        return;
    const double ang = DirectionDeg(X1, Y1, X2, Y2);
    std::array<WorldPt, 5> v{};
    const int quadrant = AxisQuadrant(ang, 0.01);
    if (quadrant >= 0) {
        v = AxisBoxCorners(quadrant, X1, Y1, X2, Y2, takasa);
    } else {
        const double L = std::hypot(X2 - X1, Y2 - Y1); // not 0: the piece is slanted
        const double ux = (X2 - X1) / L;
        const double uy = (Y2 - Y1) / L;
        const double Ex = X2 + Mozid / 5 * ux;
        const double Ey = Y2 + Mozid / 5 * uy;
        if (!SlantedBox(X1, Y1, Ex, Ey, ux, uy, takasa, d, v))
            return;
    }
    InvalidatePolygon(*this, v);
}

void TcadBox::SenHani_Saisakuga(double X1, double Y1, double X2, double Y2)
{
    // Visible when an end lies in the view or the segment crosses its edge.
    if (!SegCrossesRect(X1, Y1, X2, Y2, left_x, left_y, Right_x, Right_y))
        return;
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (!SegClipRect(X1, Y1, X2, Y2, left_x, left_y, Right_x, Right_y, ax, ay, bx, by))
        return;
    const double d = 4 / Fbairitu;
    const double ang = DirectionDeg(ax, ay, bx, by);
    std::array<WorldPt, 5> v{};
    const int quadrant = AxisQuadrant(ang, 0.001);
    if (quadrant >= 0) {
        // d (and the box's margin) on both sides: one drawing millimetre on
        // the right alone is less than a pixel when zoomed out, and a line
        // erased with a pen wider than that would keep what lay under it.
        static constexpr double kLeftNormal[4][2] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
        const double sx = -d * kLeftNormal[quadrant][0], sy = -d * kLeftNormal[quadrant][1];
        v = AxisBoxCorners(quadrant, ax + sx, ay + sy, bx + sx, by + sy, 2 * d);
    } else {
        const double L = std::hypot(bx - ax, by - ay); // not 0: the piece is slanted
        if (!SlantedBox(ax, ay, bx, by, (bx - ax) / L, (by - ay) / L, 0, d, v))
            return;
    }
    InvalidatePolygon(*this, v);
}

#include "kernel/geometry/arc_images.h"

#include <algorithm>
#include <cmath>

namespace {

// Into [0, 360) by as many single folds as a few turns need; the values
// folded here come from sums and differences of angles a few turns wide.
double FoldIntoTurn(double a)
{
    for (int i = 0; i < 4 && !(a >= 0 && a < 360); ++i)
        a = AngleNormalize(a);
    return a;
}

bool WithinHundredthOf(double t, double centre) { return t >= centre - 0.01 && t <= centre + 0.01; }

// The ends of the curve mirrored in the vertical (vertical true) or the
// horizontal line through its centre: the directions of the mirrored points
// at the end and start angles become the new start and end.
void MirrorEndsThroughCentre(ArcShape& a, double radius, bool vertical)
{
    double sx = 0, sy = 0, ex = 0, ey = 0;
    PolarPoint(sx, sy, AngleNormalize(a.kaisikaku), radius, 0, 0);
    PolarPoint(ex, ey, AngleNormalize(a.syurokaku), radius, 0, 0);
    if (vertical) {
        sx = -sx;
        ex = -ex;
    } else {
        sy = -sy;
        ey = -ey;
    }
    a.kaisikaku = VectorAngleDeg(0, 0, ex, ey);
    a.syurokaku = VectorAngleDeg(0, 0, sx, sy);
    a.katamuki = AngleNormalize(-a.katamuki);
}

// The smaller turn between two axis directions (an axis and its reverse
// are the same axis).
double AxisGap(double a, double b)
{
    double d = FoldIntoTurn(a - b);
    if (d >= 180)
        d -= 180;
    return std::min(d, 180 - d);
}

// The curve through the 2x2 map: N = R(theta) diag(bx, by) R(tilt)
// diag(r, r henpei) takes (cos t, sin t) to the placed curve's point at the
// parametric angle t, less the centre. N is split as R(phi) diag(p, q)
// R(gamma), p > 0, so the placed point is R(phi) (p cos u, q sin u) with
// u = t + gamma; a negative q (the map mirrors) runs the curve backwards.
ArcShape ExactImage(const ArcShape& a, double bx, double by, double theta, const ArcShape& usual)
{
    const double tau = a.katamuki * kDegToRad;
    const double th = theta * kDegToRad;
    const double ct = std::cos(tau), st = std::sin(tau);
    const double c = std::cos(th), s = std::sin(th);
    const double r1 = a.r, r2 = a.r * a.henpei;
    const double m11 = bx * ct * r1, m12 = -bx * st * r2;
    const double m21 = by * st * r1, m22 = by * ct * r2;
    const double n11 = c * m11 - s * m21, n12 = c * m12 - s * m22;
    const double n21 = s * m11 + c * m21, n22 = s * m12 + c * m22;

    const double E = (n11 + n22) / 2, F = (n11 - n22) / 2;
    const double G = (n21 + n12) / 2, H = (n21 - n12) / 2;
    const double Q = std::hypot(E, H), R = std::hypot(F, G);
    const double p = Q + R, q = Q - R;
    if (!(p > 0) || !std::isfinite(p) || !std::isfinite(q))
        return usual; // a curve of no size has no axes to find
    const double a1 = std::atan2(G, F), a2 = std::atan2(H, E);
    const double phi = (a2 + a1) / 2 * kRadToDeg;
    const double gamma = (a2 - a1) / 2 * kRadToDeg;

    struct Form {
        double tilt, first, second, shift;
    };
    // The same split with the axes exchanged: R(phi) diag(p, q) equals
    // R(phi + 90) diag(q, p) R(-90), and a negative first radius is a half
    // turn more.
    const Form plain{phi, p, q, gamma};
    const Form swapped = q >= 0 ? Form{phi + 90, q, p, gamma - 90}
                                : Form{phi + 270, -q, -p, gamma - 90};
    const Form& f = (q != 0 && AxisGap(swapped.tilt, usual.katamuki) <
                                   AxisGap(plain.tilt, usual.katamuki))
                        ? swapped
                        : plain;

    ArcShape out;
    out.r = f.first;
    out.henpei = std::fabs(f.second) / f.first;
    out.katamuki = FoldIntoTurn(f.tilt);
    if (f.second >= 0) {
        out.kaisikaku = FoldIntoTurn(a.kaisikaku + f.shift);
        out.syurokaku = FoldIntoTurn(a.syurokaku + f.shift);
    } else {
        out.kaisikaku = FoldIntoTurn(-(a.syurokaku + f.shift));
        out.syurokaku = FoldIntoTurn(-(a.kaisikaku + f.shift));
    }
    return out;
}

} // namespace

ArcShape PlacedArcShape(const ArcShape& a, double bx, double by, double theta)
{
    const double t0 = AngleNormalize(a.katamuki);
    const bool lying = WithinHundredthOf(t0, 0) || WithinHundredthOf(t0, 180) ||
                       WithinHundredthOf(t0, 360);
    const bool upright = WithinHundredthOf(t0, 90) || WithinHundredthOf(t0, 270);

    ArcShape usual = a;
    const double radius = std::fabs(bx) * a.r;
    if (bx < 0)
        MirrorEndsThroughCentre(usual, radius, true);
    if (by < 0)
        MirrorEndsThroughCentre(usual, radius, false);
    if (upright) {
        // The curve's own x axis lies along the world's y axis.
        usual.r = std::fabs(by) * a.r;
        usual.henpei = a.henpei * std::fabs(bx / by);
    } else {
        usual.r = radius;
        usual.henpei = a.henpei * std::fabs(by / bx);
    }
    usual.katamuki = AngleNormalize(usual.katamuki + theta);
    if (lying || upright || std::fabs(bx) == std::fabs(by))
        return usual;
    return ExactImage(a, bx, by, theta, usual);
}

Tpointdbl MirrorPoint(double px, double py, double x1, double y1, double x2, double y2)
{
    double fx = x1, fy = py;
    if (!PerpFoot(fx, fy, x1, y1, x2, y2, px, py)) {
        fx = x1;
        fy = py;
    }
    return {fx - (px - fx), py - 2 * (py - fy)};
}

ArcShape MirroredArcShape(const ArcShape& a, double cx, double cy, double x1, double y1,
                          double x2, double y2)
{
    ArcShape out = a;
    const double dx = x2 - x1, dy = y2 - y1;
    const bool slanted = std::fabs(dx) > 1e-16 && std::fabs(dy) > 1e-16 && dx * dx + dy * dy > 1e-12;
    if (a.henpei != 1 && slanted) {
        // Mirroring turns the curve's own axes to 2 alpha - tilt and runs
        // the parametric angle backwards.
        const double alpha = VectorAngleDeg(x1, y1, x2, y2);
        out.katamuki = FoldIntoTurn(2 * alpha - a.katamuki);
        out.kaisikaku = FoldIntoTurn(-a.syurokaku);
        out.syurokaku = FoldIntoTurn(-a.kaisikaku);
        return out;
    }
    double sx = 0, sy = 0, ex = 0, ey = 0;
    PolarPoint(sx, sy, AngleNormalize(a.kaisikaku), a.r, cx, cy);
    PolarPoint(ex, ey, AngleNormalize(a.syurokaku), a.r, cx, cy);
    const Tpointdbl c2 = MirrorPoint(cx, cy, x1, y1, x2, y2);
    const Tpointdbl s2 = MirrorPoint(sx, sy, x1, y1, x2, y2);
    const Tpointdbl e2 = MirrorPoint(ex, ey, x1, y1, x2, y2);
    out.kaisikaku = VectorAngleDeg(c2.x, c2.y, e2.x, e2.y);
    out.syurokaku = VectorAngleDeg(c2.x, c2.y, s2.x, s2.y);
    out.katamuki = AngleNormalize(-a.katamuki);
    return out;
}

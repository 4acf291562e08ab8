#include "kernel/geometry/arcs.h"

#include <cmath>
#include <cstddef>

#include "kernel/geometry/ellipse_intersection.h"
#include "kernel/numbers.h"

namespace {

TpointDblDbl noPoints()
{
    TpointDblDbl p;
    p.x1 = kMissingPoint;
    p.y1 = kMissingPoint;
    p.x2 = kMissingPoint;
    p.y2 = kMissingPoint;
    return p;
}

// (X, Y) turned counter-clockwise by `degrees` about the origin.
void turnBy(double& X, double& Y, double degrees)
{
    const double k = degrees * kDegToRad;
    const double c = std::cos(k);
    const double s = std::sin(k);
    const double tx = X * c - Y * s;
    const double ty = X * s + Y * c;
    X = tx;
    Y = ty;
}

// The quadrant of a direction in the ellipse's own frame, as the number of whole
// quarter turns (toward zero) and the rest within the quarter. The quarter is
// what decides which radius goes with the sine.
struct Quadrant {
    int q;       // Trunc(a / 90)
    double beta; // a - 90q, degrees
};

Quadrant quadrantOf(double kakudo, double katamuki)
{
    const double a = AngleNormalize(kakudo - katamuki);
    Quadrant r;
    // A direction that is not a number, or lies absurdly far outside one turn,
    // has no quadrant: the conversion raises RangeError to the caller.
    r.q = Trunc32(a / 90);
    r.beta = a - 90.0 * r.q;
    return r;
}

// q folded into 0..3. One-step normalising keeps ordinary directions in one turn,
// where this is q itself; a direction left outside it lands in the quarter it
// really points into.
int quarterOf(int q) { return ((q % 4) + 4) % 4; }

// ArcTan2 in degrees, negative results moved up one turn.
double atan2Deg360(double y, double x)
{
    double d = std::atan2(y, x) * kRadToDeg;
    if (d < 0)
        d = d + 360;
    return d;
}

// The parametric angle of the direction beta within an even quarter.
double evenPsi(double beta, double rx, double ry)
{
    const double b = beta * kDegToRad;
    return atan2Deg360(rx * std::sin(b), ry * std::cos(b));
}

// The parametric angle of the direction beta + 90 within an odd quarter.
double oddPsi(double beta, double rx, double ry)
{
    const double b = beta * kDegToRad;
    return AngleNormalize(atan2Deg360(ry * std::sin(b), rx * std::cos(b)) + 90);
}

} // namespace

void EllipsePoint(double& x, double& y, double kakudo, double katamuki, double rx, double ry,
                  double cx, double cy)
{
    const double t = AngleNormalize(kakudo) * kDegToRad;
    double X = rx * std::cos(t);
    double Y = ry * std::sin(t);
    if (std::fabs(katamuki) > 0.0001)
        turnBy(X, Y, katamuki);
    x = cx + X;
    y = cy + Y;
}

void EllipsePointFlat(double& x, double& y, double kakudo, double katamuki, double rx, double ry,
                      double cx, double cy)
{
    if (std::fabs(rx - 1) < 0.001 && std::fabs(ry - 1) < 0.001) {
        EllipsePoint(x, y, kakudo, katamuki, rx, ry, cx, cy);
        return;
    }
    const Quadrant qd = quadrantOf(kakudo, katamuki);
    const int quarter = quarterOf(qd.q);
    const double psi = (quarter % 2 == 0) ? evenPsi(qd.beta, rx, ry) : oddPsi(qd.beta, rx, ry);
    const double p = psi * kDegToRad;
    double X = rx * std::cos(p);
    double Y = ry * std::sin(p);
    if (quarter >= 2) {
        X = -X;
        Y = -Y;
    }
    if (std::fabs(katamuki) >= 0.0001)
        turnBy(X, Y, katamuki);
    x = cx + X;
    y = cy + Y;
}

double EllipseParamAngle(double kakudo, double katamuki, double rx, double ry, double /*cx*/,
                         double /*cy*/, double /*px*/, double /*py*/)
{
    const Quadrant qd = quadrantOf(kakudo, katamuki);
    const int quarter = quarterOf(qd.q);
    double t;
    if (quarter % 2 == 0) {
        t = AngleNormalize(90.0 * qd.q + evenPsi(qd.beta, rx, ry));
    } else {
        const double psi = oddPsi(qd.beta, rx, ry);
        t = (quarter == 1) ? psi : AngleNormalize(270 + psi - 90);
    }
    if (std::fabs(katamuki) >= 0.0001)
        return AngleNormalize(t + katamuki);
    return t;
}

double ArcAngleOfDirection(double kakudo, double henpei, double katamuki)
{
    const double local = AngleNormalize(kakudo - katamuki);
    // A tilt so far outside one turn that the direction has no quarter (or
    // no number) leaves the direction less the tilt: a figure drawn from a
    // mouse move must not end in an error.
    int32_t quarter = 0;
    if (henpei == 1 || !TryTrunc32(local / 90, quarter))
        return local;
    return AngleNormalize(EllipseParamAngle(kakudo, katamuki, 1, henpei, 0, 0, 0, 0) - katamuki);
}

TpointDblDbl ArcEndPoints(double cx, double cy, double r, double kaisikaku, double syurokaku,
                          double katamuki, double henpei)
{
    TpointDblDbl res;
    if (henpei == 1) {
        // A circle's parametric angle is its direction; the axis direction is
        // placed exactly so that a start on +x has no cosine residue.
        auto circlePoint = [&](double angle, double& px, double& py) {
            const double d = AngleNormalize(angle + katamuki);
            if (std::fabs(AngleNormalize(d)) <= 0.000001) {
                px = cx + r;
                py = cy;
            } else {
                const double rad = d * kDegToRad;
                px = cx + r * std::cos(rad);
                py = cy + r * std::sin(rad);
            }
        };
        circlePoint(kaisikaku, res.x1, res.y1);
        circlePoint(syurokaku, res.x2, res.y2);
    } else {
        const double ry = r * henpei;
        EllipsePoint(res.x1, res.y1, kaisikaku, katamuki, r, ry, cx, cy);
        EllipsePoint(res.x2, res.y2, syurokaku, katamuki, r, ry, cx, cy);
    }
    return res;
}

bool ArcDivide(std::span<Tpointdbl> pts, double cx, double cy, double r, double henpei,
               double kaisikaku, double syurokaku, double katamuki)
{
    if (!pts.empty()) {
        const std::size_t count = pts.size() - 1;
        const double n = static_cast<double>(count);
        double sweep;
        if (syurokaku > kaisikaku)
            sweep = syurokaku - kaisikaku;
        else
            sweep = 360 + syurokaku - kaisikaku;
        const double ry = r * henpei;
        for (std::size_t i = 0; i <= count; ++i) {
            const double di = static_cast<double>(i);
            double angle;
            // A single point has no steps: it is the first point of the arc
            // rather than a division by zero.
            if (sweep == 0)
                angle = AngleNormalize(count == 0 ? 0.0 : di * 360 / n);
            else
                angle = AngleNormalize(kaisikaku + (count == 0 ? 0.0 : di * sweep / n));
            EllipsePoint(pts[i].x, pts[i].y, angle, katamuki, r, ry, cx, cy);
        }
    }
    return std::fabs(kaisikaku - syurokaku) < 0.01;
}

TpointDblDbl LineCircleKouten(double x1, double y1, double x2, double y2, double cx, double cy,
                              double r)
{
    const double L = PointDistance(x1, y1, x2, y2);
    if (std::fabs(L) <= 1e-12)
        return noPoints();
    const double ux = (x2 - x1) / L;
    const double uy = (y2 - y1) / L;
    const double d = ((y2 - y1) * cx + (x1 - x2) * cy - (y2 - y1) * x1 - (x1 - x2) * y1) / L;
    const double fx = cx - d * uy;
    const double fy = cy + d * ux;
    if (std::fabs(d) > r)
        return noPoints();
    const double diff = r * r - d * d;
    const double h = diff < 0 ? -std::sqrt(std::fabs(diff)) : std::sqrt(diff);
    TpointDblDbl res;
    res.x1 = fx + h * ux;
    res.y1 = fy + h * uy;
    res.x2 = fx - h * ux;
    res.y2 = fy - h * uy;
    return res;
}

TpointDblDbl LineEnNearKouten(double x1, double y1, double x2, double y2, double r, double cx,
                              double cy, double skaku, double ekaku, double katamuki, double henpei,
                              double mouse_x, double mouse_y, double /*tolerance*/)
{
    TpointDblDbl res = noPoints();
    if (x1 == x2 && y1 == y2)
        return res;
    if (std::fabs(henpei - 1) > 0.001) {
        // The ellipse search looks 5 degrees either side of the mouse whatever
        // tolerance the caller hands in.
        TDaenKoten dk;
        dk.DaenSenKeisan(x1, y1, x2, y2, r, cx, cy, skaku, ekaku, katamuki, henpei, mouse_x,
                         mouse_y, 10);
        if (dk.FKotenHan) {
            res.x1 = dk.Fkoten_x;
            res.y1 = dk.Fkoten_y;
        }
        return res;
    }
    const TpointDblDbl both = LineCircleKouten(x1, y1, x2, y2, cx, cy, r);
    if (IsMissingPoint(both.x1, both.y1))
        return res;
    if (PointDistance(both.x1, both.y1, mouse_x, mouse_y)
        < PointDistance(both.x2, both.y2, mouse_x, mouse_y)) {
        res.x1 = both.x1;
        res.y1 = both.y1;
    } else {
        res.x1 = both.x2;
        res.y1 = both.y2;
    }
    return res;
}

TpointDblDbl CircleCircleKouten(double x1, double y1, double r1, double x2, double y2, double r2)
{
    TpointDblDbl res;
    res.x1 = 0;
    res.y1 = 0;
    res.x2 = 0;
    res.y2 = 0;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // The base circle is the one with the smaller x (circle 2 when both agree),
    // and theta the direction from it to the other centre.
    double bx, by, rb, rf, theta;
    if (dx > 0) {
        bx = x1;
        by = y1;
        rb = r1;
        rf = r2;
        theta = std::atan((y2 - y1) / (x2 - x1));
    } else if (dx < 0) {
        bx = x2;
        by = y2;
        rb = r2;
        rf = r1;
        theta = std::atan((y1 - y2) / (x1 - x2));
    } else {
        bx = x2;
        by = y2;
        rb = r2;
        rf = r1;
        theta = std::atan((y1 - y2) / 1e-7);
    }
    const double D = std::sqrt(dx * dx + dy * dy);
    double a;
    if (2 * D + D / 2 == 0)
        a = 0;
    else
        a = (rb * rb - rf * rf) / (2 * D) + D / 2;
    const double diff = rb * rb - a * a;
    const double h = diff < 0 ? -std::sqrt(std::fabs(diff)) : std::sqrt(diff);
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    res.x1 = bx + (a * c - h * s);
    res.y1 = by + (a * s + h * c);
    res.x2 = bx + (a * c + h * s);
    res.y2 = by + (a * s - h * c);
    return res;
}

double EllipseArcLength(double rx, double ry, double t1, double sweep)
{
    if (rx == ry)
        return std::fabs(rx) * sweep * kDegToRad;
    // Composite Simpson over steps of at most a quarter degree: the speed
    // along an ellipse is smooth, so this is exact to far below what a
    // dimension value shows, and one call stays cheap enough for a mouse
    // move.
    if (!std::isfinite(sweep) || !std::isfinite(t1) || sweep <= 0)
        return 0;
    const int steps = 2 * static_cast<int>(std::ceil(std::fmin(sweep, 360.0) * 2));
    const double h = sweep * kDegToRad / steps;
    const double t0 = t1 * kDegToRad;
    auto speed = [&](double t) { return std::hypot(rx * std::sin(t), ry * std::cos(t)); };
    double sum = speed(t0) + speed(t0 + steps * h);
    for (int i = 1; i < steps; ++i)
        sum += (i % 2 == 1 ? 4 : 2) * speed(t0 + i * h);
    return sum * h / 3;
}

ArcBox ArcExtent(double cx, double cy, double r, double henpei, double katamuki, double kaisikaku,
                 double syurokaku)
{
    const auto turn = [](double a) {
        const double t = std::fmod(a, 360.0);
        return t < 0 ? t + 360 : t;
    };
    ArcBox b{cx, cy, cx, cy};
    bool first = true;
    const auto add = [&](double x, double y) {
        if (first) {
            b = {x, y, x, y};
            first = false;
            return;
        }
        b.x0 = std::fmin(b.x0, x);
        b.y0 = std::fmin(b.y0, y);
        b.x1 = std::fmax(b.x1, x);
        b.y1 = std::fmax(b.y1, y);
    };
    const double sweep = turn(syurokaku - kaisikaku);
    const bool whole = sweep == 0;
    const auto passes = [&](double t) { return whole || turn(t - kaisikaku) <= sweep; };
    if (!whole) {
        const TpointDblDbl ends = ArcEndPoints(cx, cy, r, kaisikaku, syurokaku, katamuki, henpei);
        add(ends.x1, ends.y1);
        add(ends.x2, ends.y2);
    }
    if (henpei == 1) {
        // A circle's parametric angle is its direction less the tilt: its
        // quarter points lie exactly a radius off the centre.
        const double dx[] = {r, 0, -r, 0}, dy[] = {0, r, 0, -r};
        for (int q = 0; q < 4; ++q)
            if (passes(90.0 * q - katamuki))
                add(cx + dx[q], cy + dy[q]);
        return b;
    }
    // x = rx cos t cos phi - ry sin t sin phi is at its extremes where
    // tan t = -ry sin phi / (rx cos phi), y where tan t = ry cos phi / (rx sin phi).
    const double ry = r * henpei, phi = katamuki * kDegToRad;
    const double tx = std::atan2(-ry * std::sin(phi), r * std::cos(phi)) * kRadToDeg;
    const double ty = std::atan2(ry * std::cos(phi), r * std::sin(phi)) * kRadToDeg;
    for (const double t : {tx, tx + 180, ty, ty + 180}) {
        if (!passes(t))
            continue;
        double x = 0, y = 0;
        EllipsePoint(x, y, turn(t), katamuki, r, ry, cx, cy);
        add(x, y);
    }
    return b;
}

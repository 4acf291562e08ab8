/*
 * Finds a crossing by replacing the stretch of ellipse facing the pointer with chords and handing
 * them to SegIntersectTol. The segment search samples as it goes and stops at its first hit, while
 * the two-ellipse search samples both outlines up front and compares chord pairs. Both clear
 * FKotenHan first and write the point only on a hit, so after a miss the coordinates keep their
 * earlier values.
 */
#include "kernel/geometry/ellipse_intersection.h"

#include <array>

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"

namespace {

constexpr int kLineChords = 100;
constexpr double kLineHalfWindow = 5;
// Sizes both point arrays, so no chord count chosen in DaenDaenKeisan may exceed it.
constexpr int kMaxPairChords = 110;

} // namespace

void TDaenKoten::DaenSenKeisan(double _x1, double _y1, double _x2, double _y2, double _r,
                               double _cx, double _cy, double /*_skaku*/, double /*_ekaku*/,
                               double katamuki, double henpei, double mouse_x, double mouse_y,
                               double /*kyoyoukaku*/)
{
    const double theta = VectorAngleDeg(_cx, _cy, mouse_x, mouse_y);
    FKotenHan = false;
    // 10 degrees over 100 chords gives 0.1 degree a step: i = 0 is theta - 5, i = 50 is theta, i =
    // 100 is theta + 5.
    const double step = kLineHalfWindow * 2 / kLineChords;
    const double ry = _r * henpei;
    std::array<Tpointdbl, kLineChords + 1> p;
    for (int i = 0; i <= kLineChords; ++i) {
        EllipsePointFlat(p[i].x, p[i].y, theta - kLineHalfWindow + i * step, katamuki, _r, ry,
                         _cx, _cy);
        // The first point has no predecessor, so it closes no chord yet.
        if (i == 0)
            continue;
        double x, y;
        if (SegIntersectTol(x, y, p[i - 1].x, p[i - 1].y, p[i].x, p[i].y, _x1, _y1, _x2, _y2)) {
            Fkoten_x = x;
            Fkoten_y = y;
            FKotenHan = true;
            return;
        }
    }
}

void TDaenKoten::DaenDaenKeisan(double _r1, double _cx1, double _cy1, double /*_skaku1*/,
                                double /*_ekaku1*/, double katamuki1, double henpei1, double _r2,
                                double _cx2, double _cy2, double /*_skaku2*/, double /*_ekaku2*/,
                                double katamuki2, double henpei2, double mouse_x, double mouse_y,
                                double _bairitu)
{
    // Zoomed far in, the outlines are nearly straight at the pointer: fewer,
    // longer chords over a wider window find the crossing as well.
    int n;
    double half;
    if (_bairitu < 10000) {
        n = kMaxPairChords;
        half = 10;
    } else {
        n = 40;
        half = 30;
    }
    // 20 / 110 is about 0.18 degrees a chord, 60 / 40 is 1.5 degrees.
    const double step = half * 2 / n;
    const double theta1 = VectorAngleDeg(_cx1, _cy1, mouse_x, mouse_y);
    const double theta2 = VectorAngleDeg(_cx2, _cy2, mouse_x, mouse_y);
    FKotenHan = false;
    const double a1 = AngleNormalize(theta1 - half);
    const double a2 = AngleNormalize(theta2 - half);
    std::array<Tpointdbl, kMaxPairChords + 1> p1;
    std::array<Tpointdbl, kMaxPairChords + 1> p2;
    const double ry1 = _r1 * henpei1;
    const double ry2 = _r2 * henpei2;
    for (int i = 0; i <= n; ++i) {
        EllipsePointFlat(p1[i].x, p1[i].y, a1 + i * step, katamuki1, _r1, ry1, _cx1, _cy1);
        EllipsePointFlat(p2[i].x, p2[i].y, a2 + i * step, katamuki2, _r2, ry2, _cx2, _cy2);
    }
    double best = 1000000.0;
    // Chord j runs from point j - 1 to point j, hence the start at 1; 110 chords a side make 12100
    // tests.
    for (int j = 1; j <= n; ++j) {
        for (int k = 1; k <= n; ++k) {
            double x, y;
            if (!SegIntersectTol(x, y, p1[j - 1].x, p1[j - 1].y, p1[j].x, p1[j].y, p2[k - 1].x,
                                 p2[k - 1].y, p2[k].x, p2[k].y))
                continue;
            const double d = PointDistance(x, y, mouse_x, mouse_y);
            // The strict comparison keeps the earlier pair on a tie, and a crossing 1000000 or
            // more from the pointer is never taken.
            if (d < best) {
                best = d;
                Fkoten_x = x;
                Fkoten_y = y;
                FKotenHan = true;
            }
        }
    }
}

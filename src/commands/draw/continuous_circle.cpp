// Draw type 10 of continuous drawing: a circle, or concentric rings, for
// every pair of consecutive points. Without a fixed radius the pair is a
// diameter; with one the first point lies on the circle and the second only
// picks the side, in eight directions.

#include "commands/draw/continuous_object.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"

#include <cmath>

namespace {

// The sector of a direction in degrees: 0 around +x ([337.5, 360) and
// [0, 22.5)), then 1-7 counter-clockwise, each 45 degrees wide.
int Sector(double angle)
{
    if (angle >= 337.5)
        return 0;
    int s = 0;
    for (int i = 1; i <= 7; ++i)
        if (angle >= 22.5 + 45.0 * (i - 1))
            s = i;
    return s;
}

Rdata Ring(double cx, double cy, double r)
{
    Rdata c{};
    c.ztyp = Dren;
    c.ex1 = cx;
    c.ey1 = cy;
    c.r = r;
    c.henpei = 1.0;
    return c;
}

} // namespace

Tpointdbl TRenzokuSenobj::En_Chusin_Zure(double R, int s)
{
    switch (s) {
    case 0: return {R, 0};
    case 2: return {0, R};
    case 4: return {-R, 0};
    case 6: return {0, -R};
    default: break;
    }
    const double a = s * 45.0 * kDegToRad;
    return {R * std::cos(a), R * std::sin(a)};
}

void TRenzokuSenobj::En_Tazyu(double ax, double ay, double bx, double by, double R, int32_t n)
{
    double cx = 0, cy = 0, outer = 0;
    if (R <= 0) {
        cx = (ax + bx) / 2;
        cy = (ay + by) / 2;
        outer = PointDistance(ax, ay, bx, by) / 2;
    } else {
        const double dx = bx - ax, dy = by - ay;
        cx = ax, cy = ay;
        if (!(R > std::fabs(dx) && R > std::fabs(dy))) {
            const Tpointdbl z = En_Chusin_Zure(R, Sector(VectorAngleDeg(ax, ay, bx, by)));
            cx += z.x;
            cy += z.y;
        }
        outer = R;
    }
    for (int32_t j = 1; j <= n; ++j)
        FSenData.push_back(Ring(cx, cy, outer * j / n));
}

void TRenzokuSenobj::En_Keisan(double end_x, double end_y, double, double, double)
{
    if (kazu < 1)
        return;
    const auto last = static_cast<size_t>(kazu);
    if (PointDistance(FSp_X[last], FSp_Y[last], end_x, end_y) < 0.0001)
        return;
    const int32_t n = KomandSet1.Tazyu_su; // SakugaSet.Tazyu_kazu
    // SakugaSet.Kado_r: a fixed radius (real) from 0.0001 on, else none.
    const double R = KomandSet1.En_hankei >= 0.0001 ? KomandSet1.En_hankei / Scale : 0;
    // The angle step and the fixed length of the panel do not apply here.
    FLast_point = {end_x, end_y};
    Pairs_Keisan(FLast_point, [this, R, n](double ax, double ay, double bx, double by) {
        En_Tazyu(ax, ay, bx, by, R, n);
    });
}

// Draw type 8 of continuous drawing: a rectangle between two points, its sides
// along the axis angle and across it, as four lines. A fixed side lets the
// cursor only choose where the rectangle lies; shifts move the two points
// towards each other first; nesting adds smaller rectangles about the centre.

#include "commands/draw/continuous_object.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"

#include <cmath>

namespace {

// The step of a shift by the 45-degree sector of the direction a (degrees).
Tpointdbl SectorStep(double a)
{
    static constexpr Tpointdbl kSteps[8] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                            {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (int k = 1; k <= 7; ++k)
        if (a >= 22.5 + 45.0 * (k - 1) && a < 22.5 + 45.0 * k)
            return kSteps[k];
    return kSteps[0];
}

// (x, y) turned counter-clockwise by phi degrees; exact quarter turns within
// 0.001 degree of 90, 180 and 270, no turn at all near 0 and 360, the
// angle folded once for that test (a turn back by -90 is exact too).
Tpointdbl Turn(double x, double y, double phi)
{
    return QuarterExactTurn(x, y, phi, QuarterFold::Once);
}

// Along one axis of the rectangle: where its two sides lie, measured from
// the start point, for the fixed size `size` and the end point's coordinate.
void SideCoordinates(double size, double end, double& nearSide, double& farSide)
{
    if (std::fabs(size) <= 0.00001) {
        nearSide = 0, farSide = end;
    } else if (end >= size / 2) {
        nearSide = 0, farSide = size;
    } else if (end < -size / 2) {
        nearSide = 0, farSide = -size;
    } else if (end >= 0) {
        nearSide = -size / 2, farSide = size / 2;
    } else {
        nearSide = size / 2, farSide = -size / 2;
    }
}

bool ExactQuarter(double theta)
{
    return theta == 0 || theta == 90 || theta == 180 || theta == 270;
}

} // namespace

void TRenzokuSenobj::Sikaku_Tazyu(double r1x, double r1y, double r2x, double r2y, double kakudo)
{
    // SakugaSet.Tazyu_kazu: each inner rectangle shrinks towards the centre
    // by the same step along the diagonal.
    const int n = KomandSet1.Tazyu_su;
    const double g = PointDistance(r1x, r1y, r2x, r2y) / (2.0 * n);
    const double beta = VectorAngleDeg(r2x, r2y, r1x, r1y);
    const double beta1 = Kakudo_Seiki(beta + 180);
    for (int k = 1; k <= n; ++k) {
        const double in = (k - 1) * g;
        const double ax = r1x + in * std::cos(beta1 * kDegToRad);
        const double ay = r1y + in * std::sin(beta1 * kDegToRad);
        const double bx = r2x + in * std::cos(beta * kDegToRad);
        const double by = r2y + in * std::sin(beta * kDegToRad);
        double c1x, c1y, c2x, c2y;
        BoxKado_Keisan(ax, ay, bx, by, kakudo, c1x, c1y, c2x, c2y);
        FSenData.push_back(SenRecord(ax, ay, c1x, c1y));
        FSenData.push_back(SenRecord(ax, ay, c2x, c2y));
        FSenData.push_back(SenRecord(bx, by, c1x, c1y));
        FSenData.push_back(SenRecord(bx, by, c2x, c2y));
    }
}

void TRenzokuSenobj::Sikaku_Keisan(double end_x, double end_y, double _kakudo,
                                   double /*_kakudoGoto*/, double /*_SenL*/)
{
    if (kazu < 1 || KomandSet1.Tazyu_su < 1)
        return;
    const size_t last = static_cast<size_t>(kazu);
    if (PointDistance(FSp_X[last], FSp_Y[last], end_x, end_y) < 0.00001)
        return;
    const double theta = _kakudo;

    if (kazu >= 2) {
        // The fixed rectangles take the stored points as they are: no
        // shifts, no fixed sides.
        FLast_point = {end_x, end_y};
        Pairs_Keisan(FLast_point, [this, theta](double ax, double ay, double bx, double by) {
            Sikaku_Tazyu(ax, ay, bx, by, theta);
        });
        return;
    }

    // The shifts start from the point as it was clicked on every call, so
    // they never add up.
    const double ax = f_x, ay = f_y;
    const double a = VectorAngleDeg(ax, ay, end_x, end_y);
    const double sign = a > 180 && a < 270 ? -1.0 : 1.0;
    Tpointdbl S{ax, ay};
    const double o = KomandSet2.Sikaku_zure_x / Scale;
    if (std::fabs(o) > 0.000001) {
        const Tpointdbl v = SectorStep(a);
        S = {ax + o * v.x, ay + o * v.y};
        if (!ExactQuarter(theta)) {
            const Tpointdbl t = Turn(sign * o, 0, Kakudo_Seiki(theta));
            S = {ax + t.x, ay + t.y};
        }
    }
    FSp_X[1] = S.x;
    FSp_Y[1] = S.y;

    Tpointdbl E{end_x, end_y};
    const double o2 = KomandSet2.Sikaku_zure_y / Scale;
    if (std::fabs(o2) > 0.000001) {
        const Tpointdbl v = SectorStep(VectorAngleDeg(end_x, end_y, ax, ay));
        E = {end_x + o2 * v.x, end_y + o2 * v.y};
        if (!ExactQuarter(theta)) {
            const Tpointdbl t = Turn(sign * o2, 0, Kakudo_Seiki(theta + 180));
            E = {end_x + t.x, end_y + t.y};
        }
    }

    // SakugaSet.Sikaku_B, Sikaku_D: fixed sides along and across the angle.
    const double B = KomandSet1.Sikaku_B / Scale, D = KomandSet1.Sikaku_D / Scale;
    Tpointdbl R1 = S, R2 = E;
    if (std::fabs(B) > 0.00001 || std::fabs(D) > 0.00001) {
        const Tpointdbl e = Turn(E.x - S.x, E.y - S.y, -theta);
        double nearB, farB, nearD, farD;
        SideCoordinates(B, e.x, nearB, farB);
        SideCoordinates(D, e.y, nearD, farD);
        const Tpointdbl n = Turn(nearB, nearD, theta), f = Turn(farB, farD, theta);
        R1 = {S.x + n.x, S.y + n.y};
        R2 = {S.x + f.x, S.y + f.y};
    }

    // The canvas adds the far corner on a click, not the clicked point.
    FLast_point = R2;
    FSenData.clear();
    // Nothing is fixed yet: a count left from an earlier figure must not cut
    // into this one on a commit.
    KaidanHozonKazu = 0;
    Sikaku_Tazyu(R1.x, R1.y, R2.x, R2.y, theta);
}

// Two sides from two points (sub-type 11): over the base from pick 1 to
// pick 2 the two other sides of a triangle up to an apex that follows the
// cursor, freely or held by two distances, two angles or two slopes; or the
// perpendicular from the cursor to the base line. SenData: the side from
// pick 1 (unless hidden) and the side from pick 2, or the one perpendicular.
//
// The panel values keep other names in the settings records:
//   the kind    = KomandSet2.Nihen_Typ (0 distances, 1 angles, 2 slopes,
//                 3 perpendicular)
//   the values  = KomandSet2.Nihen_B (from pick 1), KomandSet2.Nihen_H (from
//                 pick 2): distances in real mm, angles in degrees, slopes
//                 as rise per 10; each taken as its magnitude
//   the flag    = KomandSet2.Nihen_SenHihyozi (the side from pick 1 hidden)

#include "commands/dimension/chain_centre_geometry.h"
#include "commands/dimension/chain_dimension_helpers.h"
#include "commands/dimension/chain_dimension_object.h"

#include "kernel/numbers.h"
#include "model/command_settings.h"

#include <algorithm>
#include <cmath>

namespace {

double PointDist(Tpointdbl a, Tpointdbl b) { return PointDistance(a.x, a.y, b.x, b.y); }

// The nearer of two candidates to the cursor; the second on a tie.
Tpointdbl Nearer(Tpointdbl first, Tpointdbl second, Tpointdbl cursor)
{
    return PointDist(first, cursor) < PointDist(second, cursor) ? first : second;
}

// The apex held by the distance w1 from P1 and w2 from P2 (paper mm), or
// the cursor where the two distances leave it free.
Tpointdbl KyoriTyoten(Tpointdbl P1, Tpointdbl P2, double w1, double w2, Tpointdbl cur)
{
    if (w1 > 0 && w2 == 0)
        return AngleStepSnap(P1.x, P1.y, cur.x, cur.y, 0, 1e-6, w1);
    if (w1 == 0 && w2 > 0)
        return AngleStepSnap(P2.x, P2.y, cur.x, cur.y, 0, 1e-6, w2);
    const double d12 = PointDist(P1, P2);
    if (w1 == 0 || w1 + w2 <= d12 || w1 + d12 < w2 || w2 + d12 < w1)
        return cur;
    // The two crossings of the circles, from the left-hand point toward the
    // other; at a tangency rounding can leave the square a hair below zero.
    const bool firstLeft = P1.x < P2.x;
    const Tpointdbl L = firstLeft ? P1 : P2;
    const Tpointdbl O = firstLeft ? P2 : P1;
    const double r = firstLeft ? w1 : w2;
    const double r2 = firstLeft ? w2 : w1;
    const double ux = (O.x - L.x) / d12, uy = (O.y - L.y) / d12;
    const double a = (r * r - r2 * r2 + d12 * d12) / (2 * d12);
    const double h = std::sqrt(std::max(0.0, r * r - a * a));
    const Tpointdbl first{L.x + a * ux - h * uy, L.y + a * uy + h * ux};
    const Tpointdbl second{L.x + a * ux + h * uy, L.y + a * uy - h * ux};
    return Nearer(first, second, cur);
}

} // namespace

void TRenSunpoSenobj::Nihen_Keisan(const Cursor& c)
{
    if (kazu != 2)
        return;
    const Tpointdbl P1{Sp_X[1], Sp_Y[1]}, P2{Sp_X[2], Sp_Y[2]}, cur{c.end_x, c.end_y};
    if (PointDist(cur, P1) < 1e-4 || PointDist(cur, P2) < 1e-4 || PointDist(P1, P2) < 1e-4)
        return;
    const uint8_t kind = KomandSet2.Nihen_Typ;
    const double w1 = std::fabs(KomandSet2.Nihen_B);
    const double w2 = std::fabs(KomandSet2.Nihen_H);

    Tpointdbl P3 = cur;
    if (kind == 0) {
        const double divisor = ScaleDivisor(Scale);
        P3 = KyoriTyoten(P1, P2, w1 / divisor, w2 / divisor, cur);
    } else if ((kind == 1 || kind == 2) && w1 != 0 && w2 != 0) {
        Tpointdbl A{}, A2{};
        if (TyotenKeisan(kind, w1, w2, P1, P2, A, A2))
            P3 = Nearer(A, A2, cur);
    }

    SenData.clear();
    StrData.clear();
    K_j = -1;
    if (kind == 3) {
        Tpointdbl F = cur;
        PerpFoot(F.x, F.y, P1.x, P1.y, P2.x, P2.y, cur.x, cur.y);
        SenData.push_back(RenSunpoLine(F.x, F.y, P3.x, P3.y, 0));
    } else {
        if (KomandSet2.Nihen_SenHihyozi == 0)
            SenData.push_back(RenSunpoLine(P1.x, P1.y, P3.x, P3.y, 0));
        SenData.push_back(RenSunpoLine(P2.x, P2.y, P3.x, P3.y, 0));
    }
    K_j = static_cast<int32_t>(SenData.size()) - 1;
}

/*
 * Turns a centre, a size or second point and a tilt into the sides of a regular polygon. Keisan
 * settles the corner radius for the chosen way, then the direction of the first corner, and last
 * joins neighbouring corners into the line records of FTakData.
 */
#include "commands/tangent_polygon/regular_polygon.h"

#include <cmath>

#include "kernel/geometry/points.h"
#include "model/command_settings.h"

namespace {

// sin of pi/2 taken in single precision; 1 within 1e-15, kept so the
// circumscribed radius comes out as it always has.
constexpr double kSinglePrecisionHalfPi = 1.5707963705062866;

double CircumscribedRadius(double d, double s)
{
    // The side's midpoint lies at distance d, so the corner is farther out: a square (s = 90) with
    // d = 10 gives 10 / sin 45° = 14.14.
    return d * std::sin(kSinglePrecisionHalfPi) / std::sin((90.0 - s / 2.0) * kDegToRad);
}

} // namespace

void TTakakukeiobj::Keisan(int32_t _Kakusu, double _Dstart_x, double _Dstart_y, double _Dold_x,
                           double _Dold_y, double _r, double _katamuki, uint8_t _Sitei)
{
    // A count typed past reason would build millions of records at every
    // mouse move; no box lets more than kMaxDivisions through either.
    kakusu = _Kakusu >= 3 ? (_Kakusu > kMaxDivisions ? kMaxDivisions : _Kakusu) : 3;
    px1 = _Dstart_x;
    py1 = _Dstart_y;
    px2 = _Dold_x;
    py2 = _Dold_y;
    r = _r;
    katamuki = _katamuki;
    if (_Sitei > TakakuCircumscribedFree)
        return;

    const double s = 360.0 / static_cast<double>(kakusu);
    const bool byPoint = _Sitei == TakakuInscribedFixed || _Sitei == TakakuCircumscribedFixed ||
                         _Sitei == TakakuInscribedFree || _Sitei == TakakuCircumscribedFree;
    if (byPoint)
        r = std::sqrt((px1 - px2) * (px1 - px2) + (py1 - py2) * (py1 - py2));
    double R = r;
    switch (_Sitei) {
    case TakakuSide:
        // Law of sines in the triangle of the centre and one side: a square of side 10 gives 10 *
        // sin 45° / sin 90° = 7.07.
        R = _r * std::sin((180.0 - s) / 2.0 * kDegToRad) / std::sin(s * kDegToRad);
        break;
    case TakakuCircumscribedFixed:
    case TakakuCircumscribedFree:
        R = CircumscribedRadius(r, s);
        break;
    default:
        break;
    }
    r = R;
    const bool free = _Sitei == TakakuInscribedFree || _Sitei == TakakuCircumscribedFree;
    // With tilt 0 the first side is the level base: a square starts at 225° and its next corner is
    // at 315°.
    const double theta0 = free ? AngleNormalize(VectorAngleDeg(px1, py1, px2, py2))
                               : AngleNormalize(270.0 - s / 2.0 + katamuki);

    FTakData.assign(static_cast<size_t>(kakusu), Rdata{});
    std::vector<Tpointdbl> corners(static_cast<size_t>(kakusu));
    for (int32_t i = 0; i < kakusu; ++i)
        corners[static_cast<size_t>(i)] =
            QuarterExactPoint(px1, py1, AngleNormalize(theta0 + i * s), R);
    for (int32_t i = 0; i < kakusu; ++i) {
        const Tpointdbl& a = corners[static_cast<size_t>(i)];
        // The modulo closes the polygon: the last side ends at corner 0.
        const Tpointdbl& b = corners[static_cast<size_t>((i + 1) % kakusu)];
        Rdata& d = FTakData[static_cast<size_t>(i)];
        d.ztyp = DrSen;
        d.x1 = a.x;
        d.y1 = a.y;
        d.x2 = b.x;
        d.y2 = b.y;
    }
}

// Draw type 12 of continuous drawing: radial marks on circles about the
// first picked point, one circle through every later point and the cursor,
// at equal divisions of the full turn or at a pitch along the circumference;
// the first mark of a circle lies towards its defining point. The circles
// themselves are not drawn.

#include "commands/draw/continuous_object.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"

#include <cmath>
#include <limits>
#include <numbers>

void TRenzokuSenobj::BunkatuEn_Add(double bx, double by)
{
    const double ox = FSp_X[1], oy = FSp_Y[1];
    const double W2 = KomandSet1.Wsen_kankaku2 / Scale; // SakugaSet.Nisen_W2: half a mark
    const double r = PointDistance(ox, oy, bx, by);
    const double m = VectorAngleDeg(ox, oy, bx, by);
    // The angle one pitch subtends on this circle; a circle of no radius has
    // no such angle and gets no marks by pitch.
    const double pitch = KomandSet1.Bunkatu_pitch / Scale; // SakugaSet.Bunkatu_pitch
    const double pitchAngle = r > 0 ? pitch / (2 * std::numbers::pi * r) * 360
                                    : std::numeric_limits<double>::infinity();
    double v = 0;
    const int32_t n = Bunkatu_Su(360, pitchAngle, v);
    for (int32_t q = 0; q < n; ++q) {
        const double a = Kakudo_Seiki(m + q * v);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        PolarPoint(x1, y1, a, r - W2, ox, oy);
        PolarPoint(x2, y2, a, r + W2, ox, oy);
        FSenData.push_back(SenRecord(x1, y1, x2, y2));
    }
}

void TRenzokuSenobj::BunkatuEn_Keisan(double end_x, double end_y, double, double, double)
{
    if (kazu < 1)
        return;
    const auto last = static_cast<size_t>(kazu);
    if (PointDistance(FSp_X[last], FSp_Y[last], end_x, end_y) < 0.000001)
        return;
    // The angle step and the fixed length of the panel do not apply here.
    FLast_point = {end_x, end_y};
    Pairs_Keisan(FLast_point,
                 [this](double, double, double bx, double by) { BunkatuEn_Add(bx, by); });
}

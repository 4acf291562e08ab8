// Draw type 11 of continuous drawing: short marks across every segment of
// the picked polyline (which is not drawn itself), at equal divisions or at
// a pitch from the segment's start, optionally shrinking or growing along it.

#include "commands/draw/continuous_object.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"

#include <cmath>

int32_t TRenzokuSenobj::Bunkatu_Su(double span, double pitchStep, double& step)
{
    // Stays 0 when no mark is due, which the caller's loop takes as no pass.
    double n = 0;
    if (std::fabs(KomandSet1.Bunkatu_pitch) <= 0.0001) { // SakugaSet.Bunkatu_pitch
        n = KomandSet1.Bunkatu_su;                        // SakugaSet.Bunkatu_kazu
        step = n >= 1 ? span / n : 0;
    } else {
        step = pitchStep;
        // Adding 0.9999 before truncating rounds a partial last step up: span 1000 at step 300
        // gives 4 divisions, the last one 100 long, while span 900 gives exactly 3.
        n = std::trunc(span / step + 0.9999);
    }
    // Negated so that a NaN, which fails every ordered comparison, also ends here, as does a
    // negative pitch.
    if (!(n >= 1))
        return 0;
    // Tested while n is still a double, since converting a value beyond the int32_t range is
    // undefined.
    if (n > kMaxDivisions) {
        FKeisanMsg = QStringLiteral(u"分割数が%1を超えるため分割線を作図できません").arg(kMaxDivisions);
        return 0;
    }
    return static_cast<int32_t>(n);
}

void TRenzokuSenobj::BunkatuSen_Add(double ax, double ay, double bx, double by)
{
    const double W1 = KomandSet1.Wsen_kankaku1 / Scale; // SakugaSet.Nisen_W1, left
    const double W2 = KomandSet1.Wsen_kankaku2 / Scale; // SakugaSet.Nisen_W2, right
    const double X = KankyoSet.Syusokuhi;
    const double t = VectorAngleDeg(ax, ay, bx, by);
    double d = 0;
    const int32_t n = Bunkatu_Su(PointDistance(ax, ay, bx, by), KomandSet1.Bunkatu_pitch / Scale, d);
    const double left = Kakudo_Seiki(t + 90), right = Kakudo_Seiki(t + 270);
    for (int32_t j = 1; j < n; ++j) {
        // The length factor runs linearly towards X at the far end: X = 0.5 with n = 4 gives
        // 0.875, 0.75 and 0.625.
        const double f = X == 1 ? 1 : 1 - j * (1 - X) / n;
        double qx = 0, qy = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        PolarPoint(qx, qy, t, j * d, ax, ay);
        PolarPoint(x1, y1, left, W1 * f, qx, qy);
        PolarPoint(x2, y2, right, W2 * f, qx, qy);
        Rdata mark = SenRecord(x1, y1, x2, y2);
        // A mark runs from the segment's left to its right, so a positive offset, applied to the
        // mark's own left, moves it forward along A->B.
        Sen_Zurasi(mark);
        FSenData.push_back(mark);
    }
}

void TRenzokuSenobj::BunkatuSen_Keisan(double end_x, double end_y, double _kakudo,
                                       double _kakudoGoto, double _SenL)
{
    if (kazu < 1)
        return;
    const auto last = static_cast<size_t>(kazu);
    FLast_point = AngleStepSnap(FSp_X[last], FSp_Y[last], end_x, end_y, _kakudo, _kakudoGoto, _SenL);
    Pairs_Keisan(FLast_point, [this](double ax, double ay, double bx, double by) {
        BunkatuSen_Add(ax, ay, bx, by);
    });
}

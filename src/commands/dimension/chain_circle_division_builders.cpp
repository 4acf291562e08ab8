// The circle division (sub-type 10): a picked circle, arc or ellipse (pick
// 1) divided from the start direction (pick 2) toward the side of the
// direction point (pick 3) up to the cursor, by a count or by a pitch along
// the circumference, into points or into lines from the centre. SenData
// holds one record per division point, from the start. The end on the
// start ray divides the whole circle, and there the division that would
// come back onto the start is not stored a second time: 4 parts are 4
// points or lines.
//
// The panel values keep other names in the settings records:
//   the division mode = KomandSet2.Enbun_Typ (0 points by count, 1 points
//                       by pitch, 2 lines by count, 3 lines by pitch)
//   the count, pitch  = SunPo.Bunkatu, SunPo.BunPitch, which the panel keeps
//                       equal to KomandSet2.Bunkatu, KomandSet2.BunPitch
//                       (real mm)

#include "commands/dimension/chain_dimension_helpers.h"
#include "commands/dimension/chain_dimension_object.h"

#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "model/command_settings.h"

#include <cmath>
#include <numbers>

void TRenSunpoSenobj::EnBunkatu_Keisan(const Cursor& c)
{
    if (NearLastPick(c.end_x, c.end_y, 1e-4))
        return;
    FKeisanMsg.clear();
    if (kazu == 1) {
        SenData.clear();
        StrData.clear();
        K_j = -1;
        return;
    }
    const Rdata E = HiroiData[1].HitRdata;
    if (kazu != 3 || E.ztyp != Dren)
        return;
    SenData.clear();
    K_j = -1;

    const double a1 = VectorAngleDeg(E.ex1, E.ey1, Sp_X[2], Sp_Y[2]);
    const double a2 = VectorAngleDeg(E.ex1, E.ey1, Sp_X[3], Sp_Y[3]);
    const double a3 = VectorAngleDeg(E.ex1, E.ey1, c.end_x, c.end_y);
    const double H = a3 - a1;
    // The direction point decides the way round: within a quarter turn
    // counter-clockwise of the start it is counter-clockwise.
    const bool ccw = (a2 - a1 >= 0 && a2 - a1 < 90) || (a2 + 360 - a1 >= 0 && a2 + 360 - a1 < 90);
    double sweep = 360;
    double sign = 1;
    // The end on the start ray, on either side of 0 degrees (a start just
    // below the +x axis and an end just above it), is the whole circle.
    const bool wholeTurn = std::fabs(H) <= 1e-4 || std::fabs(std::fabs(H) - 360) <= 1e-4;
    if (!wholeTurn) {
        sweep = ccw ? (H < 0 ? H + 360 : H) : (H < 0 ? -H : 360 - H);
        sign = ccw ? 1 : -1;
    }

    const uint8_t mode = KomandSet2.Enbun_Typ;
    const bool byPitch = mode == 1 || mode == 3;
    double parts = 0, step = 0;
    if (byPitch) {
        const double pitch = KomandSet2.BunPitch / ScaleDivisor(Scale);
        if (!(pitch > 0))
            return;
        const double S = pitch / (2 * std::numbers::pi * E.r) * 360;
        parts = std::trunc(sweep / S);
        step = S;
    } else {
        parts = KomandSet2.Bunkatu;
        if (!(parts >= 1))
            return;
        step = sweep / parts;
    }
    // Checked as a double: a tiny pitch asks for more than an integer holds.
    if (!(parts <= kMaxDivisions)) {
        FKeisanMsg =
            QStringLiteral(u"分割数が%1を超えるため円を分割できません").arg(kMaxDivisions);
        return;
    }
    int32_t count = parts >= 0 ? static_cast<int32_t>(parts) : 0;
    // Round the whole circle the last division lands on the start again
    // (by count always, by pitch when the pitches fill the turn): measured
    // as a position along the turn it is at its end.
    if (wholeTurn && count > 0 && std::fabs(count * step / 360 - 1) <= kOnSegmentTolerance)
        --count;
    const bool lines = mode >= 2;
    for (int32_t i = 0; i <= count; ++i) {
        const Tpointdbl q = RenSunpoEllipsePoint(E, AngleNormalize(a1 + i * sign * step));
        SenData.push_back(lines ? RenSunpoLine(E.ex1, E.ey1, q.x, q.y, 0)
                                : RenSunpoDot(q.x, q.y, 0));
    }
    K_j = static_cast<int32_t>(SenData.size()) - 1;
}

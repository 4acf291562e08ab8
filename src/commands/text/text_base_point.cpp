/*
 * Works out where a text's box lies around a given point. KeiSan gives a base point's offset in
 * the text's own axes; PlacePendingText turns it by the text angle, subtracts it from the point
 * and may then align the start with a reference point. TextFrameCorners stands apart and starts
 * from a finished base line. The four-argument KeiSan looks up the switch and settings itself,
 * while PlacePendingText expects both settled in p.shifted and p.shifts.
 */
#include "commands/text/text_base_point.h"

#include "kernel/geometry/text_box_anchor.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"

#include <cmath>

bool MoziZure_Han = true;
bool MoziKakuKotei = false;

TextBaseShifts CurrentTextBaseShifts()
{
    using namespace model::sunpo_offset;
    // Filled by position: the order must follow the members of TextBaseShifts, as a swap of two
    // doubles would still compile.
    return {model::SunpoSingle(a_left), model::SunpoSingle(a_Ycenter), model::SunpoSingle(a_right),
            model::SunpoSingle(a_down), model::SunpoSingle(a_Tcenter), model::SunpoSingle(a_up)};
}

void TMoziKiten::KeiSan(uint8_t M_kiten, double L, double d, bool M_zure)
{
    const bool shifted = M_zure && MoziZure_Han;
    KeiSan(M_kiten, L, d, shifted, shifted ? CurrentTextBaseShifts() : TextBaseShifts{});
}

void TMoziKiten::KeiSan(uint8_t M_kiten, double L, double d, bool shifted,
                        const TextBaseShifts& s)
{
    // The shift that applies at each base point, along and across.
    struct Row {
        double TextBaseShifts::*along;
        double TextBaseShifts::*across;
    };
    // M_kiten is the index, so the order must match TextBoxAnchorOffset: 0 to 2 run along the base
    // line, 3 and 4 are the end's middle and top, 5 the top centre, 6 the middle, 7 and 8 the
    // start's top and middle.
    static constexpr Row rows[9] = {
        {&TextBaseShifts::a_left, &TextBaseShifts::a_down},
        {&TextBaseShifts::a_Ycenter, &TextBaseShifts::a_down},
        {&TextBaseShifts::a_right, &TextBaseShifts::a_down},
        {&TextBaseShifts::a_right, &TextBaseShifts::a_Tcenter},
        {&TextBaseShifts::a_right, &TextBaseShifts::a_up},
        {&TextBaseShifts::a_Ycenter, &TextBaseShifts::a_up},
        {&TextBaseShifts::a_Ycenter, &TextBaseShifts::a_Tcenter},
        {&TextBaseShifts::a_left, &TextBaseShifts::a_up},
        {&TextBaseShifts::a_left, &TextBaseShifts::a_Tcenter},
    };
    if (M_kiten > 8)
        return;
    const Row& r = rows[M_kiten];
    const Tpointdbl offset = TextBoxAnchorOffset(M_kiten, L, d);
    LL = offset.x;
    dd = offset.y;
    if (shifted) {
        LL += s.*r.along;
        dd += s.*r.across;
    }
}

TpointDblDbl PlacePendingText(const PendingPlacement& p, double x, double y)
{
    TMoziKiten k;
    k.KeiSan(p.M_kiten, p.L, p.d, p.shifted, p.shifts);
    const double r = p.theta * kDegToRad;
    const double co = std::cos(r), si = std::sin(r);
    // With theta 90, LL 10 and dd 0 the offset turns to (0, 10), so the base line starts at (x, y
    // - 10).
    const double ox = k.LL * co - k.dd * si;
    const double oy = k.LL * si + k.dd * co;
    TpointDblDbl hd{};
    hd.x1 = x - ox;
    hd.y1 = y - oy;
    if (!p.pendingEmpty && (p.alignment == 1 || p.alignment == 2)) {
        const Tpointdbl R{p.Rx, p.Ry};
        if (p.Zikukaku == 0) {
            if (p.alignment == 1)
                hd.y1 = R.y;
            else
                hd.x1 = R.x;
        } else {
            const Tpointdbl dir = p.alignment == 1 ? Tpointdbl{10, 0} : Tpointdbl{0, 10};
            const double z = p.Zikukaku * kDegToRad;
            const Tpointdbl B{R.x + dir.x * std::cos(z) - dir.y * std::sin(z),
                              R.y + dir.x * std::sin(z) + dir.y * std::cos(z)};
            // The line is 10 long, so the foot always exists.
            PerpFoot(hd.x1, hd.y1, R.x, R.y, B.x, B.y, hd.x1, hd.y1);
        }
    }
    // Computed last, so that an aligned start carries its end along and length and angle stay as
    // given.
    PolarPoint(hd.x2, hd.y2, p.theta, p.L, hd.x1, hd.y1);
    return hd;
}

TextFrameFigure TextFrameCorners(Tpointdbl S, Tpointdbl E, double d, double angle, double LR,
                                 double DP)
{
    TextFrameFigure f;
    f.phi = std::atan2(E.y - S.y, E.x - S.x) * kRadToDeg;
    if (f.phi < 0)
        f.phi += 360;
    // The quarter turns are recognised on the folded angle: a base line
    // along an axis is laid flat exactly, whichever way round it runs.
    const Tpointdbl Ep = QuarterExactTurnAbout(E, S, -f.phi, QuarterFold::Once);
    // With angle 0, base line (0, 0)-(30, 0), d 5, LR 1 and DP 2 the corners are (31, -2), (-1,
    // 7), (31, 7) and (-1, -2). The first two are opposite, so their midpoint (15, 2.5) is the
    // centre.
    const Tpointdbl raw[4] = {{Ep.x + LR, Ep.y - DP},
                              {S.x - LR, S.y + d + DP},
                              {Ep.x + LR, S.y + d + DP},
                              {S.x - LR, S.y - DP}};
    for (int i = 0; i < 4; ++i)
        f.C[static_cast<size_t>(i)] = QuarterExactTurnAbout(raw[i], S, angle, QuarterFold::Once);
    f.M = {(f.C[1].x + f.C[0].x) / 2, (f.C[1].y + f.C[0].y) / 2};
    return f;
}

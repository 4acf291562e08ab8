#include "commands/text/text_base_point.h"

#include "model/main_settings_records.h"
#include "model/program_records.h"

#include <cmath>

bool MoziZure_Han = true;
bool MoziKakuKotei = false;

TextBaseShifts CurrentTextBaseShifts()
{
    using namespace model::sunpo_offset;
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
    struct Row {
        double ll, dd;         // fractions of L and d
        double TextBaseShifts::*along;
        double TextBaseShifts::*across;
    };
    static constexpr Row rows[9] = {
        {0, 0, &TextBaseShifts::a_left, &TextBaseShifts::a_down},
        {0.5, 0, &TextBaseShifts::a_Ycenter, &TextBaseShifts::a_down},
        {1, 0, &TextBaseShifts::a_right, &TextBaseShifts::a_down},
        {1, 0.5, &TextBaseShifts::a_right, &TextBaseShifts::a_Tcenter},
        {1, 1, &TextBaseShifts::a_right, &TextBaseShifts::a_up},
        {0.5, 1, &TextBaseShifts::a_Ycenter, &TextBaseShifts::a_up},
        {0.5, 0.5, &TextBaseShifts::a_Ycenter, &TextBaseShifts::a_Tcenter},
        {0, 1, &TextBaseShifts::a_left, &TextBaseShifts::a_up},
        {0, 0.5, &TextBaseShifts::a_left, &TextBaseShifts::a_Tcenter},
    };
    if (M_kiten > 8)
        return;
    const Row& r = rows[M_kiten];
    // L/2 and d/2 as halves, not as products with 0.5 of something else.
    LL = r.ll == 0 ? 0 : r.ll == 1 ? L : L / 2;
    dd = r.dd == 0 ? 0 : r.dd == 1 ? d : d / 2;
    if (shifted) {
        LL += s.*r.along;
        dd += s.*r.across;
    }
}

namespace {

// The foot of (x, y) on the line through A and B; exact for a line along
// an axis.
Tpointdbl FootOnLine(double x, double y, Tpointdbl A, Tpointdbl B)
{
    if (std::fabs(A.x - B.x) <= 1e-16)
        return {A.x, y};
    if (std::fabs(A.y - B.y) <= 1e-16)
        return {x, A.y};
    const double dx = B.x - A.x, dy = B.y - A.y;
    const double t = ((x - A.x) * dx + (y - A.y) * dy) / (dx * dx + dy * dy);
    return {A.x + t * dx, A.y + t * dy};
}

// (x, y) turned about (cx, cy) by `deg`; exact quarter turns within 0.001
// degree of the axes, so a frame at 90 degrees has no rounding noise.
Tpointdbl TurnAbout(Tpointdbl p, Tpointdbl c, double deg)
{
    const double dx = p.x - c.x, dy = p.y - c.y;
    const double a = AngleNormalize(deg);
    if (std::fabs(a) < 0.001 || std::fabs(a - 360) < 0.001)
        return p;
    if (std::fabs(a - 90) < 0.001)
        return {c.x - dy, c.y + dx};
    if (std::fabs(a - 180) < 0.001)
        return {c.x - dx, c.y - dy};
    if (std::fabs(a - 270) < 0.001)
        return {c.x + dy, c.y - dx};
    const double r = deg * kDegToRad;
    const double co = std::cos(r), si = std::sin(r);
    return {c.x + dx * co - dy * si, c.y + dx * si + dy * co};
}

} // namespace

TpointDblDbl PlacePendingText(const PendingPlacement& p, double x, double y)
{
    TMoziKiten k;
    k.KeiSan(p.M_kiten, p.L, p.d, p.shifted, p.shifts);
    const double r = p.theta * kDegToRad;
    const double co = std::cos(r), si = std::sin(r);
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
            const Tpointdbl f = FootOnLine(hd.x1, hd.y1, R, B);
            hd.x1 = f.x;
            hd.y1 = f.y;
        }
    }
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
    const Tpointdbl Ep = TurnAbout(E, S, -f.phi);
    const Tpointdbl raw[4] = {{Ep.x + LR, Ep.y - DP},
                              {S.x - LR, S.y + d + DP},
                              {Ep.x + LR, S.y + d + DP},
                              {S.x - LR, S.y - DP}};
    for (int i = 0; i < 4; ++i)
        f.C[static_cast<size_t>(i)] = TurnAbout(raw[i], S, angle);
    f.M = {(f.C[1].x + f.C[0].x) / 2, (f.C[1].y + f.C[0].y) / 2};
    return f;
}

/*
 * Turns both points into angles on the figure stored by Add, then picks which one or two arcs
 * survive. Add must run before keisan, which reads MaeEn and leaves its results in FSinsikuatoEn
 * and Fkazu.
 */
#include "commands/line_construction/arc_cutter.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"

#include <cmath>

Tcommand_c::Tcommand_c(double _sit_x, double _sit_y, double _syu_x, double _syu_y, uint8_t _typ)
    : sit_x(_sit_x), sit_y(_sit_y), syu_x(_syu_x), syu_y(_syu_y), Setu_Type(_typ)
{
}

void Tcommand_c::Add(uint8_t _typ, uint8_t _col, uint8_t _glp, uint8_t _lay, double _ex1,
                     double _ey1, double _r, double _henpei, double _kaisikaku,
                     double _syurokaku, double _katamuki)
{
    MaeEn.typ = _typ;
    MaeEn.col = _col;
    MaeEn.glp = _glp;
    MaeEn.lay = _lay;
    MaeEn.ex1 = _ex1;
    MaeEn.ey1 = _ey1;
    MaeEn.r = _r;
    MaeEn.henpei = _henpei;
    MaeEn.kaisikaku = _kaisikaku;
    MaeEn.syurokaku = _syurokaku;
    MaeEn.katamuki = _katamuki;
}

double Tcommand_c::KakudoSeiki(double x)
{
    // A single turn only, so -400 gives -40, still out of range.
    if (x < 0)
        return x + 360;
    if (x >= 360)
        return x - 360;
    return x;
}

void Tcommand_c::keisan()
{
    // Results already held stay untouched here.
    if (Setu_Type > 1)
        return;
    const REendata& m = MaeEn;
    const double a =
        ArcAngleOfDirection(VectorAngleDeg(m.ex1, m.ey1, sit_x, sit_y), m.henpei, m.katamuki);
    const double b =
        ArcAngleOfDirection(VectorAngleDeg(m.ex1, m.ey1, syu_x, syu_y), m.henpei, m.katamuki);

    auto arc = [&](double s, double e) {
        REendata r = m;
        r.kaisikaku = s;
        r.syurokaku = e;
        return r;
    };
    auto one = [&](REendata r) {
        FSinsikuatoEn.assign(1, r);
        // Fkazu is the last index, not a count, so one result gives 0.
        Fkazu = 0;
    };
    auto two = [&] {
        FSinsikuatoEn = {arc(b, m.syurokaku), arc(m.kaisikaku, a)};
        Fkazu = 1;
    };

    const bool whole = std::fabs(m.kaisikaku - m.syurokaku) < (Setu_Type == 0 ? 1e-5 : 1e-4);
    // The points span nothing (up to the rounding of their directions): one
    // arc from b to a would have equal angles, which is the whole figure,
    // not what was there.
    const double apart = std::fabs(a - b);
    // Directions either side of zero, such as 0 and 359.9999999999, differ by almost 360 yet
    // coincide.
    const bool sameDirection = apart < 1e-9 || std::fabs(apart - 360) < 1e-9;
    if (whole) {
        one(sameDirection ? m : arc(b, a));
        return;
    }
    // Comes before the sameDirection test, so form 1 splits an arc even when both points share a
    // direction.
    if (Setu_Type == 1) {
        two();
        return;
    }
    if (sameDirection) {
        one(m);
        return;
    }
    // True when the erased span from a to b exceeds 180: a=100, b=40 erases 300 and keeps 40 to
    // 100; a=40, b=100 erases 60 and leaves two arcs.
    if ((a >= b && a - b < 180) || (a < b && b - a > 180))
        one(arc(b, a));
    else
        two();
}

// Arrowheads (kinds 110 open, 111 closed, 112 notched) and the place of a
// line symbol on its picked line.
#include "commands/members/figures/member_figure_object.h"

#include "kernel/geometry/points.h"
#include "model/command_settings.h"

#include <cmath>
#include <vector>

namespace {

struct ArrowSegment {
    Tpointdbl a, b;
};

// A back corner of the head: `sh` from the origin in the direction `alpha`,
// exactly on the axis where that direction is 0.
Tpointdbl ArrowCorner(double alpha, double sh)
{
    const double a = AngleNormalize(alpha);
    if (std::fabs(a) <= 1e-6)
        return {sh, 0};
    return {sh * std::cos(alpha * kDegToRad), sh * std::sin(alpha * kDegToRad)};
}

// The head in its own frame: tip at (-stw, 0), pointing along +x.
std::vector<ArrowSegment> YazirusiSenKeisan(uint8_t kind, double sb, double sh, double stw)
{
    const Tpointdbl p1 = ArrowCorner(180 + sb, sh);
    const Tpointdbl p2 = ArrowCorner(180 - sb, sh);
    auto shift = [stw](Tpointdbl p) { return Tpointdbl{p.x - stw, p.y}; };
    const Tpointdbl tip{-stw, 0};
    std::vector<ArrowSegment> s{{tip, shift(p1)}, {tip, shift(p2)}};
    if (kind == 1) {
        s.push_back({shift(p1), shift(p2)});
    } else if (kind == 2) {
        // The back edges leave the corners at 80 and 280 degrees and meet
        // on the axis: the notch.
        const Tpointdbl q1{p1.x + sh * std::cos(80 * kDegToRad), p1.y + sh * std::sin(80 * kDegToRad)};
        const Tpointdbl q2{p2.x + sh * std::cos(280 * kDegToRad), p2.y + sh * std::sin(280 * kDegToRad)};
        const double d = (q1.x - p1.x) * (q2.y - p2.y) - (q1.y - p1.y) * (q2.x - p2.x);
        Tpointdbl i{0, 0};
        if (std::fabs(d) >= 1e-8) {
            const double t =
                ((p1.y - p2.y) * (q2.x - p2.x) - (p1.x - p2.x) * (q2.y - p2.y)) / d;
            i = {p1.x + t * (q1.x - p1.x), p1.y + t * (q1.y - p1.y)};
        }
        s.push_back({shift(p1), shift(i)});
        s.push_back({shift(p2), shift(i)});
    }
    return s;
}

} // namespace

void TBuzaidanmenobj::Sub110_Yazirusi(uint8_t kind)
{
    Ki_x = 0;
    Ki_y = 0;
    std::vector<ArrowSegment> segments = YazirusiSenKeisan(kind, sb, sh, stw);
    if (KomandSet2.Yazirusi_Hanten) {
        katamuki += 180;
        if (katamuki >= 360)
            katamuki -= 360;
        else if (katamuki <= 0)
            katamuki += 360;
    }
    if (katamuki != 0) {
        for (ArrowSegment& s : segments) {
            s.a = QuarterExactTurn(s.a.x, s.a.y, katamuki);
            s.b = QuarterExactTurn(s.b.x, s.b.y, katamuki);
        }
    }
    FBuzaiData.clear();
    for (const ArrowSegment& s : segments) {
        Rdata r{};
        r.ztyp = DrSen;
        r.x1 = s.a.x + px1;
        r.y1 = s.a.y + py1;
        r.x2 = s.b.x + px1;
        r.y2 = s.b.y + py1;
        FBuzaiData.push_back(r);
    }
}

void TBuzaidanmenobj::Sub100_SenDataYomu(const Rdata& _SenData, uint8_t _NO)
{
    (_NO == 1 ? SenkiData1 : SenkiData2) = _SenData;
}

void TBuzaidanmenobj::Sub100_SenkiIchi(std::array<double, 4>& position) const
{
    position = {px1, py1, 0, 0};
    const Rdata& l = SenkiData1;
    if (l.ztyp != DrSen)
        return;
    Tpointdbl f{};
    if (!CarrierLineFoot(l, {px1, py1}, f))
        return;
    const Tpointdbl m{(l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2};
    position[0] = f.x;
    position[1] = f.y;
    position[2] = f.x == m.x && f.y == m.y ? 0 : VectorAngleDeg(m.x, m.y, f.x, f.y);
}

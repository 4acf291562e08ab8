#include "commands/dimension/centre_line_object.h"

#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// What a pick stands for in the constructions.
enum class PickKind : uint8_t { Circle, Line, Point };

struct Pick {
    PickKind kind;
    Tpointdbl p; // the pick point; for a line without a foot its first end
    Tpointdbl c; // centre of a circle
    double r;    // radius of a circle
    TpointDblDbl l; // a line: first end, second end
};

bool HasFoot(const Rdata& d)
{
    double fx = 0, fy = 0;
    return PerpFoot(fx, fy, d.x1, d.y1, d.x2, d.y2, d.x1, d.y1);
}

Pick MakePick(bool figure, const Rdata& d, double x, double y)
{
    Pick k{PickKind::Point, {x, y}, {0, 0}, 0, {0, 0, 0, 0}};
    if (!figure)
        return k;
    if (d.ztyp == Dren) {
        k.kind = PickKind::Circle;
        k.c = {d.ex1, d.ey1};
        k.r = d.r;
        return k;
    }
    // A line too short to have a direction stands for its first end.
    if (!HasFoot(d)) {
        k.p = {d.x1, d.y1};
        return k;
    }
    k.kind = PickKind::Line;
    k.l = {d.x1, d.y1, d.x2, d.y2};
    return k;
}

double Dir(Tpointdbl a, Tpointdbl b) { return VectorAngleDeg(a.x, a.y, b.x, b.y); }

double Dist(Tpointdbl a, Tpointdbl b) { return PointDistance(a.x, a.y, b.x, b.y); }

// The point at `rho` from c toward the direction a; exactly on the +x axis
// when a is (nearly) 0, so facing points of circles on one row stay on it.
Tpointdbl Toward(Tpointdbl c, double rho, double a)
{
    if (std::fabs(AngleNormalize(Kakudo360(a))) <= 1e-6)
        return {c.x + rho, c.y};
    return {c.x + rho * std::cos(a * kDegToRad), c.y + rho * std::sin(a * kDegToRad)};
}

// The foot of p on the line; the lines here always have one.
Tpointdbl Foot(Tpointdbl p, const TpointDblDbl& l)
{
    Tpointdbl f = p;
    PerpFoot(f.x, f.y, l.x1, l.y1, l.x2, l.y2, p.x, p.y);
    return f;
}

// A quarter turn that stays in [0, 360).
double TurnedAngle(double b) { return b - 90 >= 0 ? b - 90 : b + 90; }

Tpointdbl Between(Tpointdbl p, Tpointdbl q, double h)
{
    return {p.x + h * (q.x - p.x), p.y + h * (q.y - p.y)};
}

void PutLine(Rdata& hit, Tpointdbl m, double theta)
{
    hit.x1 = m.x;
    hit.y1 = m.y;
    hit.x2 = m.x + 100 * std::cos(theta * kDegToRad);
    hit.y2 = m.y + 100 * std::sin(theta * kDegToRad);
}

// The parallel of l at k on the side of r (the left one on a tie).
void PutParallel(Rdata& hit, const TpointDblDbl& l, Tpointdbl r, double k)
{
    const TpointDblDbl s = SegOffsetToPoint(1, l.x1, l.y1, l.x2, l.y2, r.x, r.y, k);
    hit.x1 = s.x1;
    hit.y1 = s.y1;
    hit.x2 = s.x2;
    hit.y2 = s.y2;
}

// Whole steps of d in the gap D, at least 1; a zero step fits once, and a
// count beyond 32 bits is the largest one.
int32_t StepsIn(double D, double d)
{
    if (!(d > 0))
        return 1;
    const int32_t n = SaturatedTrunc(D / d);
    return n >= 2 ? n : 1;
}

} // namespace

TCyuusinzaobj::TCyuusinzaobj(double _aX1, double _aY1, double _aX2, double _aY2,
                             const RHiroiData& aSenData1, const RHiroiData& aSendata2)
    : _SenData1(aSenData1.HitRdata), _Sendata2(aSendata2.HitRdata), _X1(_aX1), _Y1(_aY1),
      _X2(_aX2), _Y2(_aY2)
{
    if (aSenData1.RdataAri)
        _Ban = aSendata2.RdataAri ? 1 : 3;
    else
        _Ban = aSendata2.RdataAri ? 2 : 4;
}

void TCyuusinzaobj::Cyusin_SenZa(double _hiritu)
{
    const double h = _hiritu;
    const Pick a = MakePick(_Ban == 1 || _Ban == 3, _SenData1, _X1, _Y1);
    const Pick b = MakePick(_Ban == 1 || _Ban == 2, _Sendata2, _X2, _Y2);
    using K = PickKind;

    if (a.kind == K::Line && b.kind == K::Line) {
        const TpointDblDbl& L1 = a.l;
        const TpointDblDbl& L2 = b.l;
        const double d = (L1.x2 - L1.x1) * (L2.y2 - L2.y1) - (L1.y2 - L1.y1) * (L2.x2 - L2.x1);
        if (std::fabs(d) > 0.001) {
            // Crossing lines: the feet of the picks choose the two arms, and
            // the line turns from the first arm toward the second the short
            // way round.
            const double t =
                ((L1.y1 - L2.y1) * (L2.x2 - L2.x1) - (L1.x1 - L2.x1) * (L2.y2 - L2.y1)) / d;
            const Tpointdbl I{L1.x1 + t * (L1.x2 - L1.x1), L1.y1 + t * (L1.y2 - L1.y1)};
            const double A1 = Dir(I, Foot(a.p, L1));
            const double A2 = Dir(I, Foot(b.p, L2));
            double delta = A1 - A2;
            if (std::fabs(delta) > 180)
                delta += delta >= 0 ? -360 : 360;
            PutLine(Hit_sen, I, A1 - h * delta);
            return;
        }
        // Parallel lines, and lines on one straight line, which then give
        // that line: from the first line's first end toward the second line,
        // along the first line.
        const Tpointdbl S1{L1.x1, L1.y1};
        PutLine(Hit_sen, Between(S1, Foot(S1, L2), h), Dir(S1, {L1.x2, L1.y2}));
        return;
    }
    if (a.kind == K::Circle && b.kind == K::Circle) {
        const Tpointdbl G1 = Toward(a.c, a.r, Dir(a.c, b.c));
        const Tpointdbl G2 = Toward(b.c, b.r, Dir(b.c, a.c));
        PutLine(Hit_sen, Between(G1, G2, h), TurnedAngle(Dir(G1, G2)));
        return;
    }
    if (a.kind == K::Line && b.kind == K::Circle) {
        const Tpointdbl F = Foot(b.c, a.l);
        const Tpointdbl G2 = Toward(b.c, b.r, Dir(b.c, F));
        PutLine(Hit_sen, Between(F, G2, h), TurnedAngle(Dir(G2, F)));
        return;
    }
    if (a.kind == K::Circle && b.kind == K::Line) {
        const Tpointdbl F = Foot(a.c, b.l);
        const Tpointdbl G1 = Toward(a.c, a.r, Dir(a.c, F));
        PutLine(Hit_sen, Between(G1, F, h), TurnedAngle(Dir(G1, F)));
        return;
    }
    if (a.kind == K::Point && b.kind == K::Circle) {
        const Tpointdbl G = Toward(b.c, b.r, Dir(b.c, a.p));
        PutLine(Hit_sen, Between(a.p, G, h), TurnedAngle(Dir(a.p, G)));
        return;
    }
    if (a.kind == K::Point && b.kind == K::Line) {
        const Tpointdbl F = Foot(a.p, b.l);
        PutLine(Hit_sen, Between(a.p, F, h), Dir(a.p, F) + 90);
        return;
    }
    if (a.kind == K::Circle && b.kind == K::Point) {
        const Tpointdbl G = Toward(a.c, a.r, Dir(a.c, b.p));
        PutLine(Hit_sen, Between(G, b.p, h), TurnedAngle(Dir(b.p, G)));
        return;
    }
    if (a.kind == K::Line && b.kind == K::Point) {
        const Tpointdbl F = Foot(b.p, a.l);
        PutLine(Hit_sen, Between(F, b.p, h), Dir(b.p, F) + 90);
        return;
    }
    PutLine(Hit_sen, Between(a.p, b.p, h), TurnedAngle(Dir(a.p, b.p)));
}

int32_t TCyuusinzaobj::Cyusin_SenZa2(double _kyori)
{
    const double k = _kyori;
    const Pick a = MakePick(_Ban == 1 || _Ban == 3, _SenData1, _X1, _Y1);
    const Pick b = MakePick(_Ban == 1 || _Ban == 2, _Sendata2, _X2, _Y2);
    using K = PickKind;

    if (a.kind == K::Line) {
        // The parallel of the first line, whatever the second pick is.
        Tpointdbl R{};
        double D = 0;
        if (b.kind == K::Circle) {
            // The gap runs along the perpendicular through the circle's
            // centre; a line through the circle leaves none.
            R = b.c;
            D = std::max(0.0, Dist(b.c, Foot(b.c, a.l)) - b.r);
        } else if (b.kind == K::Line) {
            R = {b.l.x1, b.l.y1};
            D = Dist(R, Foot(R, a.l));
        } else {
            R = b.p;
            D = Dist(R, Foot(R, a.l));
        }
        PutParallel(Hit_sen, a.l, R, k);
        return StepsIn(D, std::fabs(k));
    }
    if (a.kind == K::Circle) {
        // From the first circle's point facing the second pick, outward.
        Tpointdbl T{};
        if (b.kind == K::Circle)
            T = Toward(b.c, b.r, Dir(b.c, a.c));
        else if (b.kind == K::Line)
            T = Foot(a.c, b.l);
        else
            T = b.p;
        const double dir = b.kind == K::Circle ? Dir(a.c, b.c) : Dir(a.c, T);
        const Tpointdbl G1 = Toward(a.c, a.r, dir);
        const Tpointdbl G3 = Toward(a.c, a.r + k, dir);
        PutLine(Hit_sen, G3, TurnedAngle(Dir(G1, T)));
        return StepsIn(Dist(G1, T), Dist(G1, G3));
    }
    // A first point: toward the second pick's nearest point.
    if (b.kind == K::Circle) {
        const Tpointdbl G = Toward(b.c, b.r, Dir(b.c, a.p));
        const Tpointdbl P3 = Toward(a.p, k, Dir(a.p, b.c));
        PutLine(Hit_sen, P3, TurnedAngle(Dir(a.p, G)));
        return StepsIn(Dist(a.p, G), Dist(a.p, P3));
    }
    if (b.kind == K::Line) {
        const Tpointdbl F = Foot(a.p, b.l);
        const Tpointdbl P3 = Toward(a.p, k, Dir(a.p, F));
        PutLine(Hit_sen, P3, Dir(a.p, F) + 90);
        return StepsIn(Dist(a.p, F), Dist(a.p, P3));
    }
    const Tpointdbl P3 = Toward(a.p, k, Dir(a.p, b.p));
    PutLine(Hit_sen, P3, TurnedAngle(Dir(a.p, b.p)));
    return StepsIn(Dist(a.p, b.p), Dist(a.p, P3));
}

void TCyuusinzaobj::Encyoku_Zakei(double _XX1, double _YY1)
{
    PerpFoot(Encyoku_x, Encyoku_y, Hit_sen.x1, Hit_sen.y1, Hit_sen.x2, Hit_sen.y2, _XX1, _YY1);
}

void TCyuusinzaobj::Encyoku_Zakei_a(double /*_xx1*/, double /*_yy1*/, const Rdata& S_Sendata)
{
    LineIntersect(Encyoku_x, Encyoku_y, Hit_sen.x1, Hit_sen.y1, Hit_sen.x2, Hit_sen.y2,
                  S_Sendata.x1, S_Sendata.y1, S_Sendata.x2, S_Sendata.y2);
}

void TCyuusinzaobj::Encyoku_FukusenZakei(double _XX1, double _YY1)
{
    const double w = PointDistance(_X1, _Y1, _X2, _Y2) / 2;
    const Rdata& H = Hit_sen;
    const TpointDblDbl R = SegOffset(0, H.x1, H.y1, H.x2, H.y2, w);
    const TpointDblDbl L = SegOffset(1, H.x1, H.y1, H.x2, H.y2, w);
    PerpFoot(Fukusen_x1, Fukusen_y1, R.x1, R.y1, R.x2, R.y2, _XX1, _YY1);
    PerpFoot(Fukusen_x2, Fukusen_y2, L.x1, L.y1, L.x2, L.y2, _XX1, _YY1);
}

#include "commands/tangent_polygon/tangent_lines.h"

#include <cmath>

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"

namespace {

// A point counts as on the circle (or inside) up to this relative slack, so a
// start point placed on the circle by a snap gives no tangent of zero length.
constexpr double kTangentSlack = 1.0 + 1e-9;

bool TangentFigureIsCircle(const Rdata& d) { return d.ztyp == Dren; }

} // namespace

// ---------------------------------------------------------------- point to circle

TSesenTenenobj::TSesenTenenobj(double _px, double _py, double _tx, double _ty,
                               const Rdata& _Ddata)
{
    if (!TangentFigureIsCircle(_Ddata))
        return;
    EnHan = true;
    Kizyunendata = EnRecordOf(_Ddata);
    Kizyunendata.typ = Kizyunendata.col = Kizyunendata.glp = Kizyunendata.lay = 0;
    px = _px;
    py = _py;
    tx = _tx;
    ty = _ty;
}

void TSesenTenenobj::Hojoen()
{
    ex = (tx + Kizyunendata.x) / 2;
    ey = (ty + Kizyunendata.y) / 2;
    er = PointDistance(ex, ey, tx, ty);
}

bool TSesenTenenobj::Hantei()
{
    if (!EnHan)
        return false;
    Hojoen();
    // The touching points come from crossing the circle with the auxiliary
    // one; for a point not outside the circle they do not exist, and the
    // crossing routine's stand-in points would give a line that touches
    // nothing. Judged by geometry, not by the stand-in values.
    const Renkodata& c = Kizyunendata;
    return PointDistance(tx, ty, c.x, c.y) > c.r * kTangentSlack;
}

void TSesenTenenobj::Keisan()
{
    Hojoen();
    const Renkodata& c = Kizyunendata;
    const TpointDblDbl p = CircleCircleKouten(c.x, c.y, c.r, ex, ey, er);
    FSe_x1 = tx;
    FSe_y1 = ty;
    const double d1 = PointDistance(px, py, p.x1, p.y1);
    const double d2 = PointDistance(px, py, p.x2, p.y2);
    if (d1 < d2) {
        FSe_x2 = p.x1;
        FSe_y2 = p.y1;
    } else {
        FSe_x2 = p.x2;
        FSe_y2 = p.y2;
    }
}

// ---------------------------------------------------------------- two circles

TSesEnEnenobj::TSesEnEnenobj(double _px1, double _py1, double _px2, double _py2,
                             const Rdata& _Ddata1, const Rdata& _Ddata2)
{
    if (!TangentFigureIsCircle(_Ddata1) || !TangentFigureIsCircle(_Ddata2))
        return;
    EnHan = true;
    auto record = [](const Rdata& d) {
        Renkodata e = EnRecordOf(d);
        e.typ = e.col = e.glp = e.lay = 0;
        return e;
    };
    // Circle 1 is the smaller; with equal radii the one given first.
    const bool keep = _Ddata2.r >= _Ddata1.r;
    const Rdata& small = keep ? _Ddata1 : _Ddata2;
    const Rdata& large = keep ? _Ddata2 : _Ddata1;
    Kizyunendata1 = record(small);
    Kizyunendata2 = record(large);
    px1 = keep ? _px1 : _px2;
    py1 = keep ? _py1 : _py2;
    px2 = keep ? _px2 : _px1;
    py2 = keep ? _py2 : _py1;
}

void TSesEnEnenobj::Chuten()
{
    const Renkodata& c1 = Kizyunendata1;
    const Renkodata& c2 = Kizyunendata2;
    ex = (c1.x + c2.x) / 2;
    ey = (c1.y + c2.y) / 2;
    er = PointDistance(ex, ey, c1.x, c1.y);
}

// Outer when the two pick directions differ by at most 90 as plain numbers
// in [0, 360): 350 and 10 are 340 apart and ask for an inner tangent.
bool TSesEnEnenobj::Sotogawa() const
{
    const Renkodata& c1 = Kizyunendata1;
    const Renkodata& c2 = Kizyunendata2;
    const double U = VectorAngleDeg(c1.x, c1.y, px1, py1);
    const double V = VectorAngleDeg(c2.x, c2.y, px2, py2);
    return std::fabs(U - V) <= 90;
}

bool TSesEnEnenobj::Hantei()
{
    if (!EnHan)
        return false;
    Chuten();
    // The kind of tangent the picks ask for must exist: an outer tangent
    // needs neither circle inside the other, an inner one needs the circles
    // apart. Concentric circles have neither.
    const Renkodata& c1 = Kizyunendata1;
    const Renkodata& c2 = Kizyunendata2;
    const double d = PointDistance(c1.x, c1.y, c2.x, c2.y);
    const double need = Sotogawa() ? std::fabs(c2.r - c1.r) : c1.r + c2.r;
    return d > need * kTangentSlack && d > 0;
}

void TSesEnEnenobj::Keisan()
{
    Chuten();
    const Renkodata& c1 = Kizyunendata1;
    const Renkodata& c2 = Kizyunendata2;
    double a1, a2;
    if (std::fabs(c1.r - c2.r) < 0.0001) {
        const double theta = VectorAngleDeg(ex, ey, c2.x, c2.y);
        a1 = AngleNormalize(theta + 90);
        a2 = AngleNormalize(theta + 270);
    } else {
        const TpointDblDbl q = CircleCircleKouten(c2.x, c2.y, c2.r - c1.r, ex, ey, er);
        a1 = VectorAngleDeg(c2.x, c2.y, q.x1, q.y1);
        a2 = VectorAngleDeg(c2.x, c2.y, q.x2, q.y2);
    }
    const Tpointdbl As = QuarterExactPoint(c1.x, c1.y, a1, c1.r);
    const Tpointdbl Ae = QuarterExactPoint(c2.x, c2.y, a1, c2.r);
    const Tpointdbl Bs = QuarterExactPoint(c1.x, c1.y, a2, c1.r);
    const Tpointdbl Be = QuarterExactPoint(c2.x, c2.y, a2, c2.r);

    const TpointDblDbl rr = CircleCircleKouten(c2.x, c2.y, c1.r + c2.r, ex, ey, er);
    const double b1 = VectorAngleDeg(c2.x, c2.y, rr.x1, rr.y1);
    const double b2 = VectorAngleDeg(c2.x, c2.y, rr.x2, rr.y2);
    const Tpointdbl Cs = QuarterExactPoint(c1.x, c1.y, AngleNormalize(b1 + 180), c1.r);
    const Tpointdbl Ce = QuarterExactPoint(c2.x, c2.y, b1, c2.r);
    const Tpointdbl Ds = QuarterExactPoint(c1.x, c1.y, AngleNormalize(b2 + 180), c1.r);
    const Tpointdbl De = QuarterExactPoint(c2.x, c2.y, b2, c2.r);

    const Tpointdbl* s;
    const Tpointdbl* e;
    if (Sotogawa()) {
        const bool b = PointDistance(px1, py1, Bs.x, Bs.y) < PointDistance(px1, py1, As.x, As.y);
        s = b ? &Bs : &As;
        e = b ? &Be : &Ae;
    } else {
        const bool d = PointDistance(px1, py1, Ds.x, Ds.y) < PointDistance(px1, py1, Cs.x, Cs.y);
        s = d ? &Ds : &Cs;
        e = d ? &De : &Ce;
    }
    FSe_x1 = s->x;
    FSe_y1 = s->y;
    FSe_x2 = e->x;
    FSe_y2 = e->y;
}

// ---------------------------------------------------------------- at a position or angle

TSesSenEnSiteiobj::TSesSenEnSiteiobj(double _px1, double _py1, const Rdata& _Ddata)
    : EData(_Ddata)
{
    _Enkaku = VectorAngleDeg(EData.ex1, EData.ey1, _px1, _py1);
    const Tpointdbl p = QuarterExactPoint(EData.ex1, EData.ey1, _Enkaku, EData.r);
    px1 = p.x;
    py1 = p.y;
}

void TSesSenEnSiteiobj::Keisan(double _Dstart_x, double _Dstart_y, double _Dold_x,
                               double _Dold_y, double _KakuSitei, bool _Sitei)
{
    const double cx = EData.ex1;
    const double cy = EData.ey1;
    Tpointdbl T{px1, py1};
    Tpointdbl Q{};
    if (!_Sitei) {
        Q = QuarterExactPoint(T.x, T.y, AngleNormalize(_Enkaku + 90), 10);
    } else {
        const double a = AngleNormalize(_KakuSitei);
        const Tpointdbl Q0 = QuarterExactPoint(px1, py1, a, 20);
        // The foot from the centre on the line of direction a through the
        // point toward the position: the normal that points to its side.
        double fx = cx, fy = cy;
        PerpFoot(fx, fy, px1, py1, Q0.x, Q0.y, cx, cy);
        const double b = VectorAngleDeg(cx, cy, fx, fy);
        T = QuarterExactPoint(cx, cy, b, EData.r);
        Q = QuarterExactPoint(T.x, T.y, a, 20);
    }
    double x = _Dstart_x, y = _Dstart_y;
    PerpFoot(x, y, T.x, T.y, Q.x, Q.y, _Dstart_x, _Dstart_y);
    FSe_x1 = x;
    FSe_y1 = y;
    x = _Dold_x;
    y = _Dold_y;
    PerpFoot(x, y, T.x, T.y, Q.x, Q.y, _Dold_x, _Dold_y);
    FSe_x2 = x;
    FSe_y2 = y;
}

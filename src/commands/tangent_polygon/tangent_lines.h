#pragma once
// The tangent line constructions: from a point to a circle, common to two
// circles, and at a position or an angle on one circle. Pure computations:
// they draw nothing and hold only copies of the picked figures. Arcs and
// ellipses count as the full circle of their radius `r` about their centre.

#include "commands/trim/trim_records.h"
#include "model/rdata.h"

// The segment a tangent construction yields, read through Se_x1 .. Se_y2.
class TangentSegment {
public:
    double Se_x1() const { return FSe_x1; }
    double Se_y1() const { return FSe_y1; }
    double Se_x2() const { return FSe_x2; }
    double Se_y2() const { return FSe_y2; }

protected:
    double FSe_x1 = 0, FSe_y1 = 0, FSe_x2 = 0, FSe_y2 = 0;
};

// The tangent from the point (tx, ty) to a circle; of the two, the one whose
// touching point lies nearer to the pick point (px, py).
class TSesenTenenobj : public TangentSegment {
public:
    TSesenTenenobj(double _px, double _py, double _tx, double _ty, const Rdata& _Ddata);

    // False for a figure that is no circle, and for a start point inside the
    // circle or on it: there is no tangent, or only one of zero length.
    bool Hantei();
    // Called only after Hantei returned true.
    void Keisan();

    double px = 0, py = 0;
    double tx = 0, ty = 0;
    Renkodata Kizyunendata{};
    double ex = 0, ey = 0; // centre of the auxiliary (Thales) circle
    double er = 0;         // its radius
    bool EnHan = false;

private:
    void Hojoen();
};

// One common tangent of two circles. Circles picked on the same side (the
// directions from the centres to the pick points at most 90 apart as plain
// numbers) give an outer tangent, otherwise an inner one; of the two, the
// one touching the smaller circle nearer its pick point. The segment runs
// from the smaller circle to the larger (from the first with equal radii).
class TSesEnEnenobj : public TangentSegment {
public:
    TSesEnEnenobj(double _px1, double _py1, double _px2, double _py2, const Rdata& _Ddata1,
                  const Rdata& _Ddata2);

    // False unless both figures are circles and the chosen kind of tangent
    // exists: an outer one needs neither circle inside the other, an inner
    // one needs the circles apart.
    bool Hantei();
    // Called only after Hantei returned true.
    void Keisan();

    double px1 = 0, py1 = 0;
    double px2 = 0, py2 = 0;
    Renkodata Kizyunendata1{}; // the smaller circle
    Renkodata Kizyunendata2{};
    double ex = 0, ey = 0; // midpoint of the centres
    double er = 0;         // half their distance
    bool EnHan = false;

private:
    void Chuten();
    bool Sotogawa() const;
};

// The tangent of a circle at the point toward an indicated position, or at a
// given angle on the side of that position; the user's start and end points
// are projected onto it.
class TSesSenEnSiteiobj : public TangentSegment {
public:
    TSesSenEnSiteiobj(double _px1, double _py1, const Rdata& _Ddata);

    // _Sitei false: the tangent at the indicated position (_KakuSitei unused);
    // true: the tangent of direction _KakuSitei.
    void Keisan(double _Dstart_x, double _Dstart_y, double _Dold_x, double _Dold_y,
                double _KakuSitei, bool _Sitei);

    double px1 = 0, py1 = 0; // the circle's point toward the indicated position
    Rdata SData{};
    Rdata EData{};
    double _Enkaku = 0;

};

#pragma once
// The circle inscribed in the triangle of three points: the centre where the
// angle bisectors at the first and the second point cross, the radius its
// distance from the side through the first and the third. A pure computation.

#include "model/rdata.h"

class TEnSeSantenobj {
public:
    TEnSeSantenobj(double _px1, double _py1, double _px2, double _py2, double _px3,
                   double _py3);

    // Fills EnHan and the centre, radius, flattening 1 and zero angles of
    // EnData; every other byte of the record stays zero. No circle (EnHan
    // false, the record all zero) when the bisectors are parallel or the
    // side through the first and third point is too short to measure.
    void Keisan();

    const Rdata& EnData() const { return FEnData; }

    double px1 = 0, py1 = 0;
    double px2 = 0, py2 = 0;
    double px3 = 0, py3 = 0;
    bool EnHan = false;

private:
    Rdata FEnData{};
};

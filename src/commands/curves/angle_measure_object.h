#pragma once
// One angle measurement: the angle swept from the direction of a start
// point to the direction of an end point, seen from an origin, signed by
// the sweep direction, and the arc that shows it. The angle command builds
// one object per computation, reads the results and drops it; the arc only
// describes what to draw and never reaches the drawing.

#include "model/rdata.h"

class TKakuSokuteiobj {
public:
    // _han is the sweep direction the caller is tracking (true counter-
    // clockwise); Han() gives the direction to pass in the next call.
    void Keisan(double _x1, double _y1, double _x2, double _y2, double _x3, double _y3, bool _han);

    bool Han() const { return FHan; }
    // Degrees in (-360, 360): positive counter-clockwise, negative clockwise.
    double Kakudokeka() const { return FKakudokeka; }
    // A Dren record: centre the origin, radius the distance to the start
    // point, running counter-clockwise from kaisikaku to syurokaku.
    const Rdata& EnData() const { return FEnData; }

private:
    // The sweep direction flips only when the end direction comes within 4
    // degrees of the start direction, so a cursor crossing the start
    // direction far from the origin keeps the direction it had.
    void Han_Hantei(double a, double b);

    bool FHan = false;
    double FKakudokeka = 0;
    Rdata FEnData;
};

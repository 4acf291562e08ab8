#pragma once
// Characteristic points of a circle figure: the one-eighth points and the
// centre for the drag-menu pick, and the nine reference points by which a
// circle of fixed size is placed. Neither object draws or touches the store.

#include "canvas/command_object.h"
#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <cstdint>

// The point of a circle in one of eight directions at 45-degree steps, or
// its centre. Lives for one pick.
class TEn4obj : public CommandObject {
public:
    explicit TEn4obj(const Rdata& endata);

    // The circle point nearest in direction to (x, y) as seen from the
    // centre; the centre when `ko_han` and the figure is an arc.
    void Keisan(double _Dstart_x, double _Dstart_y, bool ko_han);
    // The centre.
    void Keisan2(double _Dstart_x, double _Dstart_y);

    double fx1 = 0;
    double fy1 = 0;
    bool FEnko_han = false;
    Rdata Fendata{};
};

// Reference point 0..8 of a circle or ellipse: 0 the centre, 1..8 the points
// at 270, 315, 0, 45, 90, 135, 180 and 225 degrees, flattening and tilt
// applied. Larger numbers leave the last result. The canvas holds one.
class TEnKitenobj : public CommandObject {
public:
    void KitenHen(double _ex1, double _ey1, double _er, double _henpei, double _katamuki, uint8_t _Kiten);

    double x1 = 0;
    double y1 = 0;
};

// The drag menu's circle pick: the eighth point in the direction of
// (px, py), or with `centre` the centre.
Tpointdbl En4PointOf(const Rdata& en, double px, double py, bool centre);

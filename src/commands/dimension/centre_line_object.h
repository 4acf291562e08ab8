#pragma once
// The centre-line object: a short-lived computation that finds a line
// between two picks of a chain, each a figure (a line, or a circle or arc)
// or a bare point. The chain object makes one from its first two picks,
// asks for the line at a ratio (Cyusin_SenZa) or at a distance
// (Cyusin_SenZa2), once or once per line, reads points on that line and
// drops it. Nothing persists.
//
// The result `Hit_sen` stands for an infinite line: its first end M and
// its direction, from the first end to the second. Its direction matters:
// the band parallels of Encyoku_FukusenZakei are named right and left as
// seen along it. A circle record (kind 3) is taken as a full circle of
// centre (ex1, ey1) and radius r; any other record as the infinite line
// through (x1, y1) and (x2, y2). A line too short to have a perpendicular
// foot stands for a point at its first end.
//
// Coordinates are paper millimetres, angles degrees counter-clockwise from
// +x.

#include "commands/dimension/chain_dimension_object.h"
#include "model/rdata.h"

#include <cstdint>

class TCyuusinzaobj {
public:
    // create: the two pick points and the two picks' records; _Ban from
    // their RdataAri flags (1 figure and figure, 2 point and figure, 3
    // figure and point, 4 point and point). HidariMigi is not read.
    TCyuusinzaobj(double _aX1, double _aY1, double _aX2, double _aY2,
                  const RHiroiData& aSenData1, const RHiroiData& aSendata2);

    // The line that divides the space between the picks at the ratio
    // _hiritu, measured from the first pick (0 on the first, 1 on the
    // second, 0.5 midway); for two crossing lines the line through their
    // crossing whose direction turns from the first picked arm toward the
    // second. Two lines on one straight line give that line. Writes only the
    // ends of Hit_sen.
    void Cyusin_SenZa(double _hiritu);

    // The line at the distance _kyori from the first pick toward the
    // second: the parallel of the first pick where that is a line.
    // Returns how many whole steps of that distance fit between the picks,
    // at least 1 (also for a zero step) and at most the largest 32-bit
    // count. Writes only the ends of Hit_sen.
    int32_t Cyusin_SenZa2(double _kyori);

    // (Encyoku_x, Encyoku_y) := the foot of the perpendicular from
    // (_XX1, _YY1) on the result line; kept when the line has no foot.
    void Encyoku_Zakei(double _XX1, double _YY1);

    // (Encyoku_x, Encyoku_y) := where the result line meets the infinite
    // line of S_Sendata (its x1, y1, x2, y2), also beyond that segment;
    // kept when the two are parallel. The point takes no part.
    void Encyoku_Zakei_a(double _xx1, double _yy1, const Rdata& S_Sendata);

    // The feet of (_XX1, _YY1) on the two parallels of the result line at
    // half the distance of the two pick points: (Fukusen_x1, Fukusen_y1) on
    // the right-hand one, (Fukusen_x2, Fukusen_y2) on the left-hand one,
    // seen along the result line. A pair whose line has no foot is kept.
    void Encyoku_FukusenZakei(double _XX1, double _YY1);

    // The result line: only x1, y1, x2, y2 are ever written; every other
    // byte stays zero, so it reads as a line record.
    Rdata Hit_sen;
    double Encyoku_x = 0, Encyoku_y = 0;     // the last point found on the result line
    double Fukusen_x1 = 0, Fukusen_y1 = 0;   // the last foot on its right-hand parallel
    double Fukusen_x2 = 0, Fukusen_y2 = 0;   // the last foot on its left-hand parallel

private:
    Rdata _SenData1;  // the record of the first pick
    Rdata _Sendata2;  // the record of the second pick
    double _X1 = 0, _Y1 = 0; // the first pick point
    double _X2 = 0, _Y2 = 0; // the second pick point
    uint8_t _Ban = 0;        // the pick configuration, as create sets it
};

#pragma once
// The small value records in which lines and arcs enter and leave the
// corner, chamfer, stretch and offset-circle objects, and the two copies
// between them and a figure record. The objects only ever hold copies: a
// command fills the records from the picked figures and builds new figures
// from the results.

#include "kernel/geometry/points.h"
#include "model/line_piece.h"
#include "model/rdata.h"

#include <array>
#include <cstdint>
#include <vector>

// A circle, circular arc, ellipse or elliptic arc with its pen data.
struct Renkodata {
    double x = 0, y = 0;        // centre
    double r = 0;               // radius along the figure's own x axis
    double henpei = 0;          // flattening: y radius = r * henpei
    double kaisikaku = 0;       // start angle from the figure's own x axis
    double syurokaku = 0;       // end angle; the arc runs counter-clockwise
    double katamuki = 0;        // tilt of the figure's own axes
    uint8_t typ = 0, col = 0, glp = 0, lay = 0;
};

using HRsendata = std::array<RSendata, 4>;   // 0, 1 the cut lines; 2, 3 chamfer lines
using HRenkodata = std::array<Renkodata, 2>;

// A line record from its ends and pen data, the marker 0.
inline RSendata SenRecord(double x1, double y1, double x2, double y2, uint8_t typ, uint8_t col,
                          uint8_t glp, uint8_t lay)
{
    return RSendata{x1, y1, x2, y2, typ, col, glp, lay, 0};
}

inline Renkodata EnRecord(double x, double y, double r, double henpei, double kaisikaku,
                          double syurokaku, double katamuki, uint8_t typ, uint8_t col,
                          uint8_t glp, uint8_t lay)
{
    return Renkodata{x, y, r, henpei, kaisikaku, syurokaku, katamuki, typ, col, glp, lay};
}

// A picked line as a record; the marker stays 0 (the double-line corner
// sets it itself from sflg11).
inline RSendata SenRecordOf(const Rdata& d)
{
    return SenRecord(d.x1, d.y1, d.x2, d.y2, d.typ, d.col, d.glp, d.lay);
}

// A picked circle or arc as a record.
inline Renkodata EnRecordOf(const Rdata& d)
{
    return EnRecord(d.ex1, d.ey1, d.r, d.henpei, d.kaisikaku, d.syurokaku, d.katamuki, d.typ,
                    d.col, d.glp, d.lay);
}

// The picked figure's whole record with the result's geometry: what a
// command appends in place of the figure. Pen data stay the figure's own.
inline Rdata WithSenGeometry(const Rdata& picked, const RSendata& s)
{
    Rdata out = picked;
    out.x1 = s.x1;
    out.y1 = s.y1;
    out.x2 = s.x2;
    out.y2 = s.y2;
    return out;
}

inline Rdata WithEnGeometry(const Rdata& picked, const Renkodata& e)
{
    Rdata out = picked;
    out.ex1 = e.x;
    out.ey1 = e.y;
    out.r = e.r;
    out.henpei = e.henpei;
    out.kaisikaku = e.kaisikaku;
    out.syurokaku = e.syurokaku;
    out.katamuki = e.katamuki;
    return out;
}

// Which end of an arc goes to a point, seen from its centre: true moves the
// end angle. `pick` and `target` are directions in [0, 360); a target
// counter-clockwise of the pick (within 270 degrees) moves the end angle.
// The bound is 270, not 180, so that a long arc picked near one end can
// still have that end pulled a long way round.
inline bool ArcEndMovesToward(double pick, double target)
{
    if (target > pick) return target - pick <= 270;
    return pick - target > 270;
}

// Moves the end of `e` that the rule above names to the direction `target`
// (stored from the arc's own axis).
inline void MoveArcEnd(Renkodata& e, double pick, double target)
{
    const double moved = AngleNormalize(target - e.katamuki);
    if (ArcEndMovesToward(pick, target))
        e.syurokaku = moved;
    else
        e.kaisikaku = moved;
}

#pragma once
// Division of the space between two reference lines into a number of equal
// or converging parts. Everything is computed when the object is made: the
// caller reads the dividing lines from Zahyo and frees the object.
//
// Line a's first end is the one nearer the point it was picked at, and
// line b's likewise, so the dividing lines join the ends the user picked
// near, not the ends that lie near each other.
//
// In point mode the two reference lines become upright segments of length 1
// standing on the two given points, so the first end of every result is a
// point on the way from the first point to the second.
//
// With a thickness every dividing line becomes two, half the thickness to
// either side (the right-hand one first), and the reference lines move in
// by half the thickness: line a to the right of its direction, line b to the
// left.

#include "kernel/geometry/points.h"

#include <cstdint>
#include <vector>

class TKansuobj {
public:
    // create. (_ax1, _ay1)-(_ax2, _ay2) is line a, picked at (st_x, st_y);
    // (_bx1, _by1)-(_bx2, _by2) line b, picked at (Do_x, Do_y); bun the
    // number of parts; _syu_hi the convergence ratio (<= 0 counts as 1);
    // _Scale the group scale, used only for the thickness setting; CopyHan
    // the point mode (the line arguments are then ignored); _atumi the
    // thickness (0 or less: the thickness setting).
    TKansuobj(double _ax1, double _ay1, double _ax2, double _ay2, double _bx1, double _by1,
              double _bx2, double _by2, int32_t bun, double _syu_hi, double st_x, double st_y,
              double Do_x, double Do_y, double _Scale, bool CopyHan, double _atumi);

    // ---- Fields, in their established order ----
    double ax1 = 0, ay1 = 0, ax2 = 0, ay2 = 0; // line a as oriented (and moved)
    double bx1 = 0, by1 = 0, bx2 = 0, by2 = 0; // line b as oriented (and moved)
    int32_t BunkatuKazu = 0;                   // parts; one fewer division positions
    std::vector<TpointDblDbl> FZahyo;          // the dividing lines, from line a towards b
    double SyusokuHi = 1;                      // convergence ratio
    double Scale = 0;                          // the caller's group scale
    double Fatumi = 0;                         // the caller's thickness

    // ---- Properties ----
    std::vector<TpointDblDbl>& Zahyo() { return FZahyo; }
    const std::vector<TpointDblDbl>& Zahyo() const { return FZahyo; }
    double Atumi() const { return Fatumi; }
    void SetAtumi(double v) { Fatumi = v; }

    // True when the count asked for more parts than the program draws
    // (kMaxDivisions): Zahyo is then empty, and the caller says why.
    bool TooManyDivisions() const { return FTooManyDivisions; }

private:
    void Keisan();

    bool FTooManyDivisions = false;
};

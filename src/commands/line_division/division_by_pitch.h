#pragma once
// Filling the space between two reference lines with lines at a pitch, by
// one of four placing rules:
//   0 equal parts no wider than the pitch (間隔以下),
//   1 equal parts no narrower than the pitch (間隔以上),
//   2 copies of line a at exact multiples of the pitch, the remainder left
//     at line b (開始割),
//   3 copies of line a at exact pitch, the remainder split between both
//     ends (中央割);
// any other value produces nothing. Everything is computed when the object
// is made: the caller reads Zahyo and frees the object.
//
// The reference lines are oriented as for the division by count. In point
// mode the two reference lines are the two given points and every result is
// a point on the way between them, in x1, y1 (x2, y2 repeat it).
//
// With a thickness every line becomes two, half the thickness to either
// side (the right-hand one first); the reference lines stay put.

#include "kernel/geometry/points.h"

#include <cstdint>
#include <vector>

class TKansupitchobj {
public:
    // create. The line arguments, the reference points, _scale and _atumi
    // as for TKansuobj; pitch in drawing units (exactly 0 is taken as
    // 100000); ika_izyo the placing rule.
    TKansupitchobj(double _ax1, double _ay1, double _ax2, double _ay2, double _bx1, double _by1,
                   double _bx2, double _by2, double pitch, uint8_t ika_izyo, double st_x,
                   double st_y, double Do_x, double Do_y, double _scale, bool CopyHan,
                   double _atumi);

    // ---- Fields, in their established order ----
    double ax1 = 0, ay1 = 0, ax2 = 0, ay2 = 0; // line a (both ends the point in point mode)
    double bx1 = 0, by1 = 0, bx2 = 0, by2 = 0; // line b (likewise)
    double _pitch = 0;
    int32_t FBunkatuKazu = 0;    // parts (rules 0, 1), lines (2), lines less one (3)
    double Fkankaku = 0;         // kept for the record; nothing computes it
    double Fkaisi_kankaku = 0;   // likewise
    std::vector<TpointDblDbl> FZahyo;
    uint8_t _Syurui = 0;         // the placing rule
    double scale = 0;            // the caller's group scale
    bool Copy_Han = false;       // point mode
    double Fatumi = 0;           // the caller's thickness

    // ---- Properties ----
    std::vector<TpointDblDbl>& Zahyo() { return FZahyo; }
    const std::vector<TpointDblDbl>& Zahyo() const { return FZahyo; }
    double Atumi() const { return Fatumi; }
    void SetAtumi(double v) { Fatumi = v; }
    int32_t BunkatuKazu() const { return FBunkatuKazu; }
    double kankaku() const { return Fkankaku; }
    double kaisi_kankaku() const { return Fkaisi_kankaku; }

    // True when the pitch asked for more lines than the program draws
    // (kMaxDivisions): Zahyo is then empty, and the caller says why.
    bool TooManyDivisions() const { return FTooManyDivisions; }

private:
    void LineWorker();
    void PointWorker(double st_x, double st_y, double Do_x, double Do_y, double L);
    // The count of parts or lines for a width: false, with nothing stored,
    // when it is more than the program draws (the flag is then set) or is
    // no number at all.
    bool TakeCount(double count, int32_t& out);

    bool FTooManyDivisions = false;
};

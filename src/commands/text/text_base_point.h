#pragma once
// Where a text lands around the point the user gives: the nine base points
// of a text's box with their optional shifts, the placement of the pending
// text's base line, and the corners of the frame figure drawn round a
// placed text. Plain geometry on numbers: no canvas.

#include "kernel/geometry/points.h"

#include <array>
#include <cstdint>

// Program-wide: the base-point shifts of the settings apply. On from the
// start and never saved; the text base-point dialog switches it.
extern bool MoziZure_Han;
// Program-wide: a text read back from the drawing keeps the angle the text
// panel shows. Off from the start and never saved.
extern bool MoziKakuKotei;

// The six base-point shifts in paper millimetres: along the text at its
// start, middle and end; across it at the base line, the middle and the top.
struct TextBaseShifts {
    double a_left = 0, a_Ycenter = 0, a_right = 0, a_down = 0, a_Tcenter = 0, a_up = 0;
};
// The shifts as the settings hold them now.
TextBaseShifts CurrentTextBaseShifts();

// Base point M_kiten (0..8) of a text of extent L and across size d:
// LL along the text from the start of its base line, dd across it.
class TMoziKiten {
public:
    double LL = 0;
    double dd = 0;
    // The shifts of the settings are added when M_zure and MoziZure_Han are
    // both on. A number above 8 leaves LL and dd as they are.
    void KeiSan(uint8_t M_kiten, double L, double d, bool M_zure);
    void KeiSan(uint8_t M_kiten, double L, double d, bool shifted, const TextBaseShifts& s);
};

// The pending text placed with its base point at (x, y).
struct PendingPlacement {
    double L = 0;          // extent along the text
    double d = 0;          // across size
    uint8_t M_kiten = 0;   // base point 0..8
    bool shifted = false;  // the shifts apply
    TextBaseShifts shifts;
    double theta = 0;      // text angle plus axis angle, folded once
    double Zikukaku = 0;   // axis angle
    // Alignment with the text picked before (its base point R): 1 keeps
    // R's line along the axis angle, 2 the line across it; anything else
    // and an empty pending string align nothing.
    int alignment = 0;
    bool pendingEmpty = true;
    double Rx = 0, Ry = 0;
};
// Start and end of the base line.
TpointDblDbl PlacePendingText(const PendingPlacement& p, double x, double y);

// The frame figure round a placed text: the box corners C1 (end, bottom),
// C2 (start, top), C3 (end, top), C4 (start, bottom), turned with the text
// about its base point; the box's centre M and the direction phi of the
// base line in degrees.
struct TextFrameFigure {
    std::array<Tpointdbl, 4> C{}; // C1..C4 at 0..3
    Tpointdbl M{};
    double phi = 0;
};
// S and E the base line, d the text's across size, angle the text angle in
// degrees, LR and DP the spaces at the ends and above and below.
TextFrameFigure TextFrameCorners(Tpointdbl S, Tpointdbl E, double d, double angle, double LR,
                                 double DP);

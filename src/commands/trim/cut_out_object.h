#pragma once
// The cut-out object: the line-cut geometry behind two canvas commands.
//
// Cut-out between crossings: one picked line, the point where it was
// clicked and the lines and arcs that may cross it. On each side of the
// click (the L side from the foot of the click towards the line's first
// end, the R side towards its second end) the crossing nearest the foot
// bounds the clicked part; a side without a crossing is bounded by the
// line's own end. KeiSan then keeps the clicked part (LR 0) or the outer
// parts (any other LR).
//
// Cut at mutual intersections (created with LR 2 or more): the lines
// collected with KoAdd that pass through a box round the click are each cut
// in two where they meet another collected line.
//
// The object only computes: it never draws and never touches a drawing. One
// object serves one click: create, feed, compute once, read NSenData, free.

#include "model/rdata.h"

#include <cstdint>
#include <vector>

using TRRData = std::vector<Rdata>;

class TSennakanukiobj {
public:
    // With _LR 0 or 1: the picked line and the click (_x, _y); Hantei tells
    // whether the click could be put on the line (a line record with a foot
    // of the perpendicular; an arc or another kind leaves it false). With
    // _LR 2 or more: the intersection form, keeping only the click;
    // _MotosenData is not read.
    TSennakanukiobj(double _x, double _y, const Rdata& _MotosenData, uint8_t _LR);

    // Offers a figure that may cross the picked line: a line, or a circle,
    // arc or ellipse; other kinds are ignored. A side's bound only moves
    // towards the foot.
    void Add(const Rdata& _atariData);
    // The pieces of the picked line, each a copy of its record with new
    // ends; pieces shorter than 1e-6 are left out, the whole line never is.
    void KeiSan();

    // Where the side from the foot A to its far end B crosses the circle,
    // arc or ellipse `arc`: true with the crossing in (x, y) (the missing
    // point -90000 when the ellipse search finds none, which still counts
    // as a crossing). Crossings up to 5 % of the side's length beyond B
    // count; one behind the foot does not, as it lies on the other side.
    static bool SenEnKouten(double ax, double ay, double bx, double by, const Rdata& arc,
                            double& x, double& y);

    // Intersection form: collects a line (other kinds are ignored), marking
    // whether it passes through the box of half side KoHani_a round the
    // click (flg 0) or only serves as a cutting partner (flg 1).
    void KoAdd(const Rdata& _atariData);
    // Intersection form: every line through the box is cut in two at its
    // crossing with the first partner found that crosses it inside, leaving
    // two pieces of at least 1e-6 (flg 2 each); the other lines come back
    // unchanged (flg 0). The collection is emptied afterwards.
    void kosetuKeiSan();

    bool Hantei() const { return FHantei; }
    const TRRData& NSenData() const { return FNSenData; }

    // ---- Fields (public for the tests) ----
    uint8_t LR = 0;          // 0 keep the clicked part, other values cut it out
    int32_t L_atari = 0;     // crossings counted on the L side
    int32_t R_atari = 0;     // crossings counted on the R side
    Rdata Motosen;           // the picked line
    double ox = 0, oy = 0;   // the foot of the click on the picked line
    double LLx = 0, LLy = 0; // far end of the L side (intersection form: the click)
    double RRx = 0, RRy = 0; // far end of the R side
    double Lx1 = 0, Ly1 = 0; // start of the L side: the foot
    double Lx2 = 0, Ly2 = 0; // nearest crossing on the L side; its end while none
    double Rx1 = 0, Ry1 = 0; // start of the R side: the foot
    double Rx2 = 0, Ry2 = 0; // nearest crossing on the R side; its end while none
    bool FHantei = false;
    int32_t MoKazu = -1;     // index of the last collected line
    int32_t En_han = 0;      // kind of the picked figure: 0 a line
    TRRData motoData;        // the collected lines
    TRRData FNSenData;       // the results
    double KoHani_a = 0;     // half side of the box round the click
};

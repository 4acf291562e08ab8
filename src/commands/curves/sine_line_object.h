#pragma once
// The computation behind the sine line, the insulation band and the
// hand-drawn look: it turns two points, or one existing line, into figure
// records and does nothing else. The sine command builds one object per
// commit and calls Keisan once; the hand-drawn conversion builds one object
// and calls Randomkeisan for every marked line, so the pieces of all lines
// pile up in one list.
//
// The insulation sizes come from KomandoSettei.haba/r_kei/r_aki and the
// pattern kind from KomandSet2.Sinko_Typ (0 sine, 1 half circles, 2
// strokes); the hand-drawn table is RandomSettei. The draws of the
// hand-drawn look come from the program's generator (platform::Random).
//
// Result records carry 1 in typ, col, glp and lay where the caller writes
// its own pens (sine and insulation); every field not named is 0.

#include "model/rdata.h"

#include <cstdint>
#include <vector>

class TSinLineobj {
public:
    // A pattern of more records than this is refused: a tiny cycle or
    // half-circle size on a long line would otherwise ask for billions.
    static constexpr int MaxRecords = 100000;

    enum class Kekka {
        Computed,  // SenHozonData holds the new pattern
        Unchanged, // nothing to compute; SenHozonData as it was
        TooLarge,  // more than MaxRecords; SenHozonData as it was
    };

    // Records of SenHozonData the hand-drawn conversion has completed.
    int32_t kazu = 0;
    // Kept for the record layout of the object; nothing reads it.
    int32_t Bunkatu = 0;
    std::vector<Rdata> SenHozonData;

    // The pattern of KomandSet2.Sinko_Typ from P1 to P2. The sine uses
    // _sinpuku (crest to trough), _sycle (cycle length) and _bunkatu (steps
    // per cycle); the insulation divides its sizes by _scale (a scale
    // within 1e-7 of 0 counts as 1).
    Kekka Keisan(double _x1, double _y1, double _x2, double _y2, double _sinpuku, double _sycle,
                 double _scale, int _bunkatu);
    // Appends the hand-drawn pieces of one line; figures that are not lines
    // add nothing. A line the table cannot convert (pen outside 1-10,
    // length 0, shorter than min_L, a division count of 1 or less) comes
    // back as one unchanged record, so no line is lost without a
    // replacement.
    void Randomkeisan(const Rdata& _Mydata);
    void Randomcls();

private:
    Kekka SinKeisan(double _x1, double _y1, double _x2, double _y2, double _sinpuku,
                    double _sycle, int _bunkatu);
    Kekka DannetuKeisan(double _x1, double _y1, double _x2, double _y2, double _scale,
                        uint8_t typ);
    void RandomSenKeisan(const Rdata& sen, int k);
};

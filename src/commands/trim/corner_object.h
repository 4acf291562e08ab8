#pragma once
// The corner, trim and chamfer object. Given two picked figures and the
// points where they were picked, it works out how each is cut back or
// extended to where the two meet. It only computes: it never draws, never
// touches a drawing and shows no message. One object serves one corner:
// create, feed copies, compute once, read the results, free.

#include "commands/trim/trim_records.h"

#include <array>
#include <cstdint>

class Ttremingobj {
public:
    // Result kinds of the corner of two lines.
    static constexpr uint8_t kKekaIttyokusen = 0; // one straight line: [0] spans both
    static constexpr uint8_t kKekaKado = 1;       // corner made: [0] and [1] end at it
    static constexpr uint8_t kKekaEnKado = 2;     // a line and an arc: the arc was changed
    static constexpr uint8_t kKekaNasi = 10;      // parallel: nothing to do
    static constexpr uint8_t kKekaHairanai = 11;  // the chamfer does not fit: nothing to do

    // (_ax1, _ay1) is the pick of the figure given first, (_ax2, _ay2) that
    // of the second. _typ non-zero puts the first pick in (ax, ay), zero
    // swaps the two, so that for a line and an arc (ax, ay) is always the
    // pick on the arc.
    Ttremingobj(double _ax1, double _ay1, double _ax2, double _ay2, double _SikakuHani,
                uint8_t _typ);
    virtual ~Ttremingobj() = default;

    // ichi must be 0 or 1; any other slot throws std::out_of_range before
    // anything is stored. Each input is also copied into its result slot, so
    // a result that no computation touches equals the input.
    void Seninput(double _x1, double _y1, double _x2, double _y2, uint8_t _typ, uint8_t _col,
                  uint8_t _glp, uint8_t _lay, uint8_t ichi);
    void FukuSeninput(double _x1, double _y1, double _x2, double _y2, uint8_t _typ, uint8_t _col,
                      uint8_t _glp, uint8_t _lay, uint8_t ichi, uint8_t _flg);
    void Eninput(double _ex, double _ey, double _er, double _henpei, double _kaisikaku,
                 double _syurokaku, double _katamuki, uint8_t _typ, uint8_t _col, uint8_t _glp,
                 uint8_t _lay, uint8_t ichi);

    // The corner of the two lines in sendata (picked at (ax1, ay1) and
    // (ax2, ay2)). Each result line runs from the end it keeps to the
    // corner; Delsendata holds the piece between the other end and the
    // corner (cut off or added).
    void KeisanSen();

    // The corner of two offset lines drawn one after the other: sendata[0]
    // the earlier, sendata[1] the later, both judged by the pick (bx, by).
    // A marker 2 on the earlier line holds its second end at an older
    // corner, so its first end moves; markers other than 0 and 2 count as 0
    // and are overwritten. The later line always leaves with marker 2, the
    // earlier with 0. Parallel lines and lines on one straight line are
    // not joined (kind 10, results untouched).
    void KeisanFukusen();

    // The corner of the line in sendata[0] (picked at (bx, by)) and the
    // circle or arc in endata[0] (picked at (ax, ay)): the line's picked part
    // runs to the crossing nearer its pick, and the arc's end on the side of
    // that crossing moves to it (kind 2). A full circle keeps its shape while
    // the line still ends at it. No crossing leaves both as they came.
    void KeisanSenEn();
    // The corner of the two arcs in endata (picked at (ax1, ay1) and
    // (ax2, ay2)), both taken as circles of radius r: each arc's end towards
    // the crossing moves to it. Full circles, and circles that do not meet,
    // are left as they came. The kind is not set.
    void KeisanEnEn();

    // Chamfers of the corner of the two lines in sendata. _Type: 0 each
    // kept side shortened by Size; 1 a chamfer line Size long; 2 a convex
    // arc and 3 a concave one whose tangent points lie Size from the corner;
    // 4 an L-shaped notch with the sides KomandSet2.Mentori_L_B (line 0) and
    // Mentori_L_D (line 1), millimetres divided by _Scale; 5 a convex arc of
    // radius Size. Other values work as 0. Kind 1 gives the shortened lines
    // in [0] and [1], the chamfer line (chord) in [2], the notch in [2] and
    // [3], the arc in FKekaendata[0]. A chamfer that does not fit the kept
    // sides gives kind 11 and writes nothing else.
    void KeisanMentori(uint8_t _Type, double Size, double _Scale);

    uint8_t KekaTyp() const { return FKekaTyp; }
    const HRenkodata& Kekaendata() const { return FKekaendata; }
    const HRsendata& Kekasendata() const { return FKekasendata; }

    // ---- Fields, public: the commands read them directly ----
    double ax = 0, ay = 0;   // one pick, chosen by _typ
    double bx = 0, by = 0;   // the other pick
    double ax1 = 0, ay1 = 0; // first pick, as given
    double ax2 = 0, ay2 = 0; // second pick, as given
    double SikakuHani = 0;   // half side of the pick box in drawing units (chamfers only)
    std::array<Renkodata, 2> endata{};
    std::array<RSendata, 2> sendata{};
    std::array<RSendata, 2> Delsendata{};
    uint8_t FKekaTyp = 0;
    HRenkodata FKekaendata{};
    HRsendata FKekasendata{};

private:
    // Parallel lines: joins them (kind 0) or gives up (kind 10) and says
    // true; otherwise the corner point of the two lines.
    bool JoinedOrParallel(double& ix, double& iy);
    // The kept end of each line by the direction rule: true keeps the first.
    void MentoriKeptEnds(double ix, double iy, bool& keep0First, bool& keep1First) const;
    void KeisanMentoriL(double ix, double iy, double _Scale);
    void KeisanMentoriR(double ix, double iy, double Size);
    void MentoriCommit(double ix, double iy, bool keep0First, bool keep1First, double t1x,
                       double t1y, double t2x, double t2y);
};

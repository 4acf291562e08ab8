#pragma once
// The snap-point calculator: one object per snap request. The snap routine
// feeds it copies of the candidate records it chose near the cursor (figures,
// grid lines, paper edges, points made up from texts), runs one calculation
// and reads the result: the nearest characteristic point (point figure, line
// end, crossing of two lines, of two circles or of a line and a circle, arc
// end), else the centre of a circle among the candidates, else, when the
// caller asked for it, a point on a line. It knows nothing of the store, the
// canvas or the screen.

#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <cstdint>
#include <vector>

class THitzakei {
public:
    // create: the calculator point P0 = (_x, _y), the aperture (half the side
    // of the aperture square around P0), the caller's hit kind and the zoom.
    THitzakei(double _x, double _y, double _a, uint8_t _hit_typ, double _bairitu);

    // Appends a copy of a candidate. Any kind may be added; only lines,
    // circles (arcs, ellipses) and points take part.
    void Add(const Rdata& _sakudata);
    // The reference segment of the point-on-line pass and its mode: with
    // _kaisiten the foot of P0 on a line, otherwise the crossing of a line
    // with the reference segment's line.
    void SenZyoutenZainp(double _sx1, double _sy1, double _sx2, double _sy2, bool _kaisiten);
    // The full calculation; han leaves out the line-line crossings.
    void Zakeisancalc(bool han);
    // Only the point-on-line pass; han is not read.
    void Zakeisancalc2(bool han);

    Tpointdbl HitKeka() const { return FHitKeka; }
    bool Hitaru() const { return FHitaru; }
    bool HitSenzyou() const { return FHitSenzyou; }
    const Rdata& SenzyouSen() const { return FSenzyouSen; }
    const Rdata& SenzyouSen1() const { return FSenzyouSen1; }
    bool ENcenterhan() const { return FENcenterhan; }
    bool ENtanhan() const { return FENtanhan; }
    const Rdata& ENCData() const { return FENCData; }

    // ---- State, in its established order (public for the tests) ----
    double xx = 0, yy = 0; // P0
    double a = 0;          // aperture
    uint8_t hit_typ2 = 0;  // only 10 changes anything
    int32_t s_Kazu = -1;   // last index of ZaSakugaData
    int32_t Z_Kazu = -1;   // last index of HitZaData
    double Encyoku_L = 0;  // measure of the best point on a line; never reset
    double Encyoku_x = 0, Encyoku_y = 0; // that point
    // Whether the point-on-line pass found a point. The point itself may lie
    // anywhere, the paper origin included, so it cannot tell this by itself.
    bool Encyoku_han = false;
    double sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0; // reference segment
    bool kaisiten = false;
    std::vector<Rdata> ZaSakugaData;   // the candidates, in the order of Add
    std::vector<Tpointdbl> HitZaData;  // at most one point per point pass
    bool entan_han = false;   // a line-circle crossing was taken
    bool Sentan_han = false;  // some line has an end in the aperture square
    double _bai = 0;          // zoom, for the ellipse-ellipse crossing
    bool dbl_han = false;     // cleared by Zakeisancalc; nothing else reads it

    // The pair passes skip the pairs whose point provably could not be
    // taken (too far from P0, or no crossing possible). With this set they
    // compute every pair; the tests compare both ways.
    bool ExhaustivePairs = false;
    // Each pair pass computes at most about this many pairs (a pair with an
    // ellipse, sampled in many chords, counting as many), so that a point
    // read ends within a moment whatever the drawing holds; a pass whose
    // budget is spent takes the nearest point of the pairs it computed,
    // which it computes nearest figures first. The tests set less.
    int64_t PairBudget = DefaultPairBudget;
    static constexpr int64_t DefaultPairBudget = int64_t{1} << 20;
    // On many candidates the circles' pair pass runs on a second core; with
    // this cleared every pass runs on the calling thread (the tests compare).
    bool PairPassesOnTwoCores = true;

private:
    Tpointdbl FHitKeka{0, 0};
    bool FHitaru = false;
    bool FHitSenzyou = false;
    Rdata FSenzyouSen;
    Rdata FSenzyouSen1; // never written
    bool FENcenterhan = false;
    bool FENtanhan = false;
    Rdata FENCData;

    // The passes, in the order Zakeisancalc runs them.
    bool TenZa_calc();
    void Sentan_Hantei();
    void SentanZa_calc();
    // The pair passes: true with the point chosen. They only read, so the
    // circles' pass may run beside the lines' passes.
    bool SenSenKoten_calc(Tpointdbl& p) const;
    bool EnEnKoten_calc(Tpointdbl& p) const;
    void Senzyouten_calc();
    void EntanZa_calc();
    bool SenEnKoten_calc(Tpointdbl& p) const;
    bool EnCenter_calc(Tpointdbl& c);

    bool InSquare(double px, double py) const;
    double Dist(double px, double py) const;
    // One pass's running choice: a point is taken when it is nearer than the
    // best so far; one at P0 itself is the nearest possible.
    struct PassBest {
        double best;
        bool took = false;
        Tpointdbl p{0, 0};
    };
    void Offer(PassBest& b, double px, double py) const;
    void Append(const PassBest& b);
    void AppendPoint(Tpointdbl p);
};


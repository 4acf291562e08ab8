// Draw type 1 of continuous drawing: two lines that follow the picked path,
// one on each side, as for walls. A single pair may leave gaps at its ends
// and be closed by end lines; in a run of segments the pairs meet at their
// corners.

#include "commands/draw/continuous_object.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"

#include <cmath>

namespace {

// What a segment yields at the distances w1 (right) and w2 (left).
enum class PairShape {
    Path,     // both 0: the segment itself
    OneLine,  // the two lines coincide: the right-hand one
    TwoLines, // right-hand, then left-hand
};

PairShape ShapeOf(double w1, double w2)
{
    if (w1 == 0 && w2 == 0)
        return PairShape::Path;
    if (w1 + w2 == 0)
        return PairShape::OneLine;
    return PairShape::TwoLines;
}

} // namespace

void TRenzokuSenobj::Nisen_Heiko(double ax, double ay, double bx, double by, double w1,
                                 double w2, Rdata& right, Rdata& left)
{
    const double dx = bx - ax, dy = by - ay;
    if (std::fabs(dx) < 0.0001 && std::fabs(dy) < 0.0001) {
        right = left = SenRecord(ax, ay, bx, by);
        return;
    }
    const double len = std::hypot(dx, dy);
    const double nx = -dy / len, ny = dx / len; // unit normal to the left
    right = SenRecord(ax - w1 * nx, ay - w1 * ny, bx - w1 * nx, by - w1 * ny);
    left = SenRecord(ax + w2 * nx, ay + w2 * ny, bx + w2 * nx, by + w2 * ny);
}

void TRenzokuSenobj::Nisen_Kado(Rdata& a1, Rdata& a2, Rdata& b2, Rdata& b1)
{
    const double den = (a1.x2 - a1.x1) * (b1.y2 - b1.y1) - (a1.y2 - a1.y1) * (b1.x2 - b1.x1);
    if (std::fabs(den) < 1e-8)
        return;
    // The left-hand lines are parallel copies of the right-hand ones, so
    // they cross too.
    Kado_Awase(a1, b1);
    Kado_Awase(a2, b2);
}

void TRenzokuSenobj::Nisen_Keisan(double end_x, double end_y, double _kakudo,
                                  double _kakudoGoto, double _SenL)
{
    const int32_t n = kazu;
    if (n < 1)
        return;
    const double w1 = KomandSet1.Wsen_kankaku1 / Scale; // SakugaSet.Nisen_W1: right-hand line
    const double w2 = KomandSet1.Wsen_kankaku2 / Scale; // SakugaSet.Nisen_W2: left-hand line
    const PairShape shape = ShapeOf(w1, w2);
    const size_t last = static_cast<size_t>(n);
    FLast_point = AngleStepSnap(FSp_X[last], FSp_Y[last], end_x, end_y, _kakudo, _kakudoGoto, _SenL);
    const Tpointdbl E = FLast_point;

    std::vector<Rdata> recs;
    Rdata right, left;
    if (n == 1) {
        Tpointdbl s, e; // gaps KankyoSet.Aki_S, Aki_E
        GapEnds(FSp_X[1], FSp_Y[1], E.x, E.y, KomandSet2.Aki_kaisi / Scale,
                KomandSet2.Aki_syuryo / Scale, s, e);
        Nisen_Heiko(s.x, s.y, e.x, e.y, w1, w2, right, left);
        recs.push_back(right);
        if (shape == PairShape::TwoLines) {
            recs.push_back(left);
            if (KomandSet2.Tansen_han) { // KankyoSet.Hasi_Sen: end lines
                recs.push_back(SenRecord(right.x1, right.y1, left.x1, left.y1));
                recs.push_back(SenRecord(right.x2, right.y2, left.x2, left.y2));
            }
        }
        FSenData = std::move(recs);
        return;
    }

    recs.reserve(2 * last);
    for (size_t j = 2; j <= last; ++j) {
        Nisen_Heiko(FSp_X[j - 1], FSp_Y[j - 1], FSp_X[j], FSp_Y[j], w1, w2, right, left);
        recs.push_back(right);
        if (shape == PairShape::TwoLines)
            recs.push_back(left);
        if (j < 3)
            continue;
        const size_t k = recs.size();
        if (shape == PairShape::TwoLines)
            Nisen_Kado(recs[k - 4], recs[k - 3], recs[k - 1], recs[k - 2]);
        else if (shape == PairShape::OneLine)
            Kado_Awase(recs[k - 2], recs[k - 1]);
    }

    // The rubber pair is always two records, so that a step back and the
    // commit drop exactly it; a placeholder stands in for a missing line.
    Nisen_Heiko(FSp_X[last], FSp_Y[last], E.x, E.y, w1, w2, right, left);
    recs.push_back(right);
    if (shape == PairShape::TwoLines)
        recs.push_back(left);
    else
        recs.push_back(SenRecord(right.x1, right.y1, right.x1 + 0.001, right.y1 + 0.001));
    FSenData = std::move(recs);
}

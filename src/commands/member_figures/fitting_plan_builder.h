#pragma once
// The drawing routines every door and window plan shares: marked fitting
// lines, casings, timber jambs and the envelope lines at both ends, built in
// the plan's local frame (paper millimetres) for TBuzaidanmenobj to place.

#include "commands/member_figures/member_figure_object.h"

#include <cstdint>

struct RFirstData15Record;

namespace fittingplan {

// The line attribute with which the envelope processing leaves a line alone.
inline constexpr uint16_t kMarked = 0x9000;

// The sizes the envelope lines take: the aluminium frames' (frame width and
// depth), the timber jambs' (casing width and depth, turned to +y), and the
// swing doors' toward -y, the timber ones set out by the jamb, the framed
// ones by 25 mm.
enum class Envelope : uint8_t { Alumi, Timber, TimberDoor, SwingDoor };

class PlanBuilder {
public:
    PlanBuilder(const RFirstData15Record& d, double scale);

    // Real millimetres on paper.
    double mm(double v) const { return v / S; }

    // One line of pen `col` (0: the current one), marked or not.
    void Sen(uint8_t col, bool mark, double x1, double y1, double x2, double y2);
    // An open casing hanging below the face y0: left of x0 (side 1) or right
    // of it (side 2). Nothing without casings.
    void Gaku(int side, double x0, double y0);
    // Both timber jambs, closed boxes centred across yl and yr left of xl and
    // right of xr. Nothing without casings or for a side other than 1.
    void Waku(int side, double xl, double yl, double xr, double yr);
    // The envelope lines of RFirstData15.Hsen_typ at both end points.
    void Houraku(Envelope variant, double xL, double yL, double xR, double yR);

    // The row of aluminium units: count, frame width, depth, mullion, unit
    // width, anchor width and anchor extra.
    struct Ganged {
        int n = 0;
        double F = 0, D = 0, M = 0, P = 0, T = 0, e = 0;
    };
    Ganged AlumiUnits() const;
    // A timber fitting's opening width and anchor extra.
    double TimberWidth() const;
    double TimberExtra() const;

    void AlumiSliding2(const Ganged& g);
    void AlumiSliding4(const Ganged& g);
    // Two, three or four timber panels between the jambs.
    void TimberSliding(int panels);

    TBuzaidanmenobj::Outline out;

private:
    void MeetingStiles(double m, double c);
    void LeftStile(double a, double c, double D);
    // The envelope lines and casings at the ends of the row of units.
    void AlumiEnds(const Ganged& g);

    const RFirstData15Record& d_;
    double S;
    uint8_t col1, col2;
};

} // namespace fittingplan

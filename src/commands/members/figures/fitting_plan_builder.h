#pragma once
// The drawing routines every door and window plan shares: marked fitting
// lines, casings, timber jambs and the envelope lines at both ends, built in
// the plan's local frame (paper millimetres) for TBuzaidanmenobj to place.

#include "commands/members/figures/member_figure_object.h"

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

    // One line of pen `col` (0: the current one), marked or not, of line
    // type `typ` (0: the current one).
    void HeimenSen_Add(uint8_t col, bool mark, double x1, double y1, double x2, double y2,
                       uint8_t typ = 0);
    // One arc of the fitting pen about (x, y), from a0 to a1 degrees; arcs
    // are never marked.
    void HeimenEn_Add(double x, double y, double r, double a0, double a1);
    // An open casing hanging below the face y0: left of x0 (side 1) or right
    // of it (side 2). Nothing without casings.
    void HeimenGaku(int side, double x0, double y0);
    // Both timber jambs, closed boxes centred across yl and yr left of xl and
    // right of xr. Nothing without casings or for a side other than 1.
    void HeimenWaku(int side, double xl, double yl, double xr, double yr);
    // Both casings of a framed door, closed boxes hanging below the faces yl
    // and yr, left of xl and right of xr. Nothing without casings or for a
    // side other than 1.
    void HeimenGakuBox(int side, double xl, double yl, double xr, double yr);
    // Both timber door jambs centred across yl and yr, with their door stops,
    // the threshold at the jambs' +y face and the closed-door line between
    // the stops. Nothing without casings or for a side other than 1.
    void HeimenDoaWaku(int side, double xl, double yl, double xr, double yr);
    // The envelope lines of RFirstData15.Hsen_typ at both end points.
    void HeimenHouraku(Envelope variant, double xL, double yL, double xR, double yR);

    // A row of panes or units (kinds 61, 66, 69 to 73 and 75): count, frame
    // width, depth, mullion, pane width, the right edge of the last pane,
    // anchor width and extra, and the width of the row's outer ends.
    struct Panes {
        int n = 0;
        double F = 0, D = 0, M = 0, P = 0, R = 0, T = 0, e = 0, end = 0;
    };
    Panes PaneRow(int kind) const;
    // A timber fitting's opening width and anchor extra.
    double TimberWidth() const;
    double TimberExtra() const;

    void AlumiSliding2(const Panes& g);
    void AlumiSliding4(const Panes& g);
    // Two, three or four timber panels between the jambs.
    void TimberSliding(int panels);

    // A figure of one opening (a swing door, kinds 74, 76 and 77): its width,
    // anchor height and anchor extra, and the width in real millimetres, by
    // which the folding door counts its leaves.
    struct Door {
        double P = 0, H = 0, e = 0;
        double real = 0;
    };
    // The swing doors: 63 steel, 64 aluminium, 65 timber.
    Door SwingDoorSize(int kind) const;
    void SwingDoor(int kind, const Door& door);

    void TiltSash(const Panes& g);   // 69
    void FixedLight(const Panes& g); // 70
    void Shutter(const Panes& g);    // 71
    // Automatic doors: bi-parting (72) or single sliding (73).
    void AutoDoor(int kind, const Panes& g);
    void SillFlashing(const Panes& g); // 75

    // The single figures of kinds 74, 76 and 77: width, anchor height and
    // extra.
    Door SingleSize(int kind) const;
    void FoldingDoor(const Door& f);        // 74
    void CasingOnly(const Door& f);         // 76
    void TimberSingleSliding(const Door& f); // 77

    TBuzaidanmenobj::Outline out;

private:
    // The two jamb boxes of HeimenWaku, drawn unconditionally.
    void WakuBoxes(double xl, double yl, double xr, double yr);
    // The left and right ends of pane i of a row: the frame width on the
    // row's outer ends, half the mullion between panes.
    double EndLeft(const Panes& g, int i) const { return i == 1 ? g.end : g.M / 2; }
    double EndRight(const Panes& g, int i) const { return i == g.n ? g.end : g.M / 2; }
    // The envelope lines and casings at (xl, 0) and (xr, 0) of a row.
    void RowEnds(double xl, double xr);
    // A post 50 wide centred at xp, h above and below c.
    void Post(double xp, double c, double h);
    // The folded leaf pair of kind 74 at x0 with leaves L long; its span.
    double FoldedPair(double x0, double y0, double L);
    void MeetingStiles(double m, double c);
    void LeftStile(double a, double c, double D);

    const RFirstData15Record& d_;
    double S;
    uint8_t col1, col2;
};

} // namespace fittingplan

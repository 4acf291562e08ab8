#pragma once
// The right-click snaps of the drawing store. Each one gathers the figures
// drawn near the cursor (Point_kei), hands the calculator THitzakei the
// candidates of its own choice (figures, grid lines, paper edges, points of
// texts, figures of the calling command) and turns its answer into a point.
// They read the drawing and refill only the store's candidate list.
//
// The aperture is 4 / bairitu drawing units: four millimetres of the screen
// at any zoom. A point exactly at the cursor is the nearest one there is.

#include "kernel/geometry/points.h"
#include "model/rdata.h"
#include "model/text_style.h"
#include "snap/snap_records.h"

#include <cstdint>
#include <span>

class Tdrawinp;

// Whether the segment p1-p2 is near the aperture square of centre (x, y) and
// half side a: its box overlaps the square and it touches the square; for a
// square too small to cross (half diagonal below 1e-4), with `fallback`,
// when the line passes within the half diagonal of the centre.
bool SegNearSquare(double x1, double y1, double x2, double y2, double x, double y, double a,
                   bool fallback = true);

// Whether a line, circle or point lies in the aperture square of centre
// (x, y) and half side a, as the click picks offer them: a line by
// SegNearSquare, a circle, arc or ellipse by ArcHitTest, a point in the
// closed square; other kinds never.
bool FigureNearSquare(const Rdata& f, double x, double y, double a);

namespace snap {

// Offers `add` a made-up line (with mark `flg`) for every grid line near the
// aperture square of centre (x, y) and half side a.
template <class Add>
void AddNearGridLines(std::span<const Rdata> grid, double x, double y, double a, Add&& add,
                      uint8_t flg = 0)
{
    for (const Rdata& g : grid)
        if (SegNearSquare(g.x1, g.y1, g.x2, g.y2, x, y, a))
            add(snap::MadeUpLine(g.x1, g.y1, g.x2, g.y2, flg));
}

// Offers `add` a made-up line (with mark `flg`) for every edge of the w x h
// paper near the aperture square: bottom, top, left, right.
template <class Add>
void AddNearPaperEdges(double w, double h, double x, double y, double a, Add&& add,
                       uint8_t flg = 0)
{
    const TpointDblDbl edges[4] = {{0, 0, w, 0}, {0, h, w, h}, {0, 0, 0, h}, {w, 0, w, h}};
    for (const TpointDblDbl& s : edges)
        if (SegNearSquare(s.x1, s.y1, s.x2, s.y2, x, y, a))
            add(snap::MadeUpLine(s.x1, s.y1, s.x2, s.y2, flg));
}

} // namespace snap

// The segment moved to its left by h x 0.1: for a text's base line and the
// height of its style, the top edge of the text. A segment shorter than
// 1e-4 in both directions comes back unchanged.
TpointDblDbl MoziUeSen(double x1, double y1, double x2, double y2, double h);

// The snap of point-taking steps: the nearest end point, crossing, point
// figure, text corner or centre, grid point or paper corner within the
// aperture, else a circle centre at any distance (not with hit_typ 10).
// True with (x, y) moved; False with (x, y) unchanged. hit_typ must lie in
// 0-255 (RangeError otherwise); a text whose style is not in Dmoziretu
// raises RangeError. mozihit has no effect.
bool SenTanZa(Tdrawinp& store, double& x, double& y, double bairitu, int hit_typ,
              std::span<const Rdata> _GridData, std::span<const Rmoziretu2> Dmoziretu,
              bool mozihit);

// The snap of the measuring commands: as SenTanZa without text points, and a
// circle centre is taken at any distance whatever hit_typ is.
bool SenTanZaSokutei(Tdrawinp& store, double& x, double& y, double bairitu, uint8_t hit_typ,
                     std::span<const Rdata> _GridData);

// Results of the snaps that can return a point on a line.
inline constexpr uint8_t SnapNone = 0;
inline constexpr uint8_t SnapPoint = 1;  // characteristic point or circle centre
inline constexpr uint8_t SnapOnLine = 2; // a point on a line

// The snap with a start point: 1 with a characteristic point (paper corners
// within twice the aperture are points too); 2 with a point on the one line
// figure gathered: the foot of the cursor without a start point
// (_kaisiten), else its crossing with the line from (_sx, _sy) through the
// cursor; 0 otherwise. _encenterhan and _Encdata receive whether the answer
// is a circle centre and the first circle gathered, whenever anything was
// gathered.
uint8_t SenTanZaSenzyo(Tdrawinp& store, double _sx, double _sy, double& x, double& y,
                       double bairitu, uint8_t hit_typ, std::span<const Rdata> _GridData,
                       bool _kaisiten, bool& _encenterhan, Rdata& _Encdata,
                       std::span<const Rmoziretu2> DMoziretu);

// Points on lines only: 2 with the foot of (_x1, _y1) on the nearest line
// (_kaisiten), or with the crossing of a line near (_x1, _y1) and the line
// from (_sx, _sy) to (x, y); 0 otherwise. Figures are gathered around (x, y).
uint8_t SenTanZaSenzyo2(Tdrawinp& store, double _sx, double _sy, double& x, double& y,
                        double _x1, double _y1, double bairitu, uint8_t hit_typ,
                        std::span<const Rdata> _GridData, std::span<const Rmoziretu2> Dmoziretu,
                        bool _kaisiten);

// SenTanZa with two lines of the calling command among the candidates (line
// A, line B), no texts and no paper edges; a circle centre beyond the
// aperture is taken whatever hit_typ is.
bool SenTanZa_Sunpo(Tdrawinp& store, double& x, double& y, double bairitu, uint8_t hit_typ,
                    double ax1, double ay1, double ax2, double ay2, double bx1, double by1,
                    double bx2, double by2, std::span<const Rdata> _GridData);

// SenTanZa with two full circles of the calling command among the
// candidates (circle 1 within the aperture of its outline, circle 2 within
// twice the aperture), only the base and end points of texts and no paper
// edges.
bool SenTanZa_Kaku(Tdrawinp& store, double& x, double& y, double bairitu, uint8_t hit_typ,
                   double _ex1, double _ey1, double _er1, double _ex2, double _ey2, double _er2,
                   std::span<const Rdata> _GridData);

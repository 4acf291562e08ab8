#pragma once
// The candidates of one snap request: the figures of the draw list that lie
// near a small square window around the cursor. A cheap pre-selection; every
// snap routine examines the candidates in detail afterwards. The candidates
// come in draw-list order, and the answer is the one of the store's
// fork-and-join pass over the draw list (a long list cut into four
// contiguous parts, each scanned by a pool task, joined in order); but the
// figures are found through the store's index of where they lie, so a snap
// reads only what lies near the cursor.

#include "kernel/geometry/ellipse_window.h"
#include "kernel/geometry/points.h"
#include "model/layer_tables.h"
#include "model/passes/pass_frame.h"
#include "model/rdata.h"

#include <cstddef>

class Tdrawinp;

// Refills the store's M_SakugaData with the indices (into Fdata) of the
// figures of the draw list near the window (left_x, left_y)-(Right_x,
// Right_y), in draw-list order. True when it holds any. A draw-list entry
// that names no figure stops the scan of its part. The figures are found
// through the store's index of where they lie, and the answer is the one a
// walk over the whole draw list gives (PointKeiFullScan).
bool Point_kei(Tdrawinp& store, double left_x, double left_y, double Right_x, double Right_y,
               double bairitu);

namespace snap {

// The cut of the draw list: up to 41 entries are one part; longer lists are
// cut at H div 4 (H the last index) into four parts, the last taking the
// remainder. A part stops at an entry that names no figure.
inline constexpr model::PassShape PointKeiShape{4, 41, 1};

// Everything the per-figure tests need of one call, worked out once.
struct PointKeiWindow {
    double left_x, left_y, Right_x, Right_y;
    double bairitu;
    double px, py;      // window centre
    double a;           // 4 / bairitu: the circles' aperture
    double xmin, xmax, ymin, ymax;     // the window, ordered
    double txmin, txmax, tymin, tymax; // the window of the text test

    static PointKeiWindow make(double left_x, double left_y, double Right_x, double Right_y,
                               double bairitu);
};

// The candidates of Point_kei found by walking the whole draw list in its
// parts, as the pass was first written: the reference the index is held to.
// Fills `out` in place of M_SakugaData; true when it holds any.
bool PointKeiFullScan(const Tdrawinp& store, const PointKeiWindow& w, TRsakuga& out);
bool PointKeiFullScan(const Tdrawinp& store, double left_x, double left_y, double Right_x,
                      double Right_y, double bairitu, TRsakuga& out);

// Whether one figure is a candidate by its kind (its layer not looked at).
bool PointKeiTakes(const Rdata& r, const PointKeiWindow& w);

// Whether a figure on a layer of this state can be a candidate at all.
inline bool PointKeiLayerShown(const RRead_Check& states, const Rdata& r)
{
    const uint8_t v = model::WindowPassLayerState(states, r);
    return v == LayerDisplayOnly || v == LayerEditable;
}

// The entries of the draw list whose figures may lie within the square of
// half side a round (x, y), in draw-list order (a figure listed twice comes
// twice), entries that name no figure left out. Every figure that some part
// of a line, circle, arc, ellipse, point or text base line puts in the
// square is among them, so a pick that tests each drawn figure against the
// square walks these instead of the whole list and chooses alike. They are
// found through the store's index of where the figures lie; a draw list of
// too many runs, or a square that is not one, gives every entry.
TRsakuga NearSquareEntries(const Tdrawinp& store, double x, double y, double a);

// Off, NearSquareEntries gives every entry, as the picks walked before the
// index: the tests compare the two.
inline bool NearEntriesByIndex = true;

// From this many figures the snap's passes (the candidates' tests, the
// gathered figures' tests, the calculator's pair passes) share their work
// with a second core. On a saturated machine the second core's task can
// wait for a time slice, and the calling thread then does it itself
// (ForkTwo); with a core to spare a snap of a thousand candidates takes a
// quarter less (bench/snap_bench.cpp).
inline constexpr size_t SnapSharedFrom = 256;

// Off, EllipseArcMeetsWindow samples every ellipse that the circle of its
// larger radius lets through, as before it set aside the windows clear of
// the ring that holds its chords: the tests compare the two.
using ::EllipseRingShortcuts;

// ---- The tests of the pass (pure; degrees for angles) ----

bool SegmentNearWindow(double x1, double y1, double x2, double y2, double wx1, double wy1,
                       double wx2, double wy2);
bool LineWithinRadius(double px, double py, double R, double ax, double ay, double bx,
                      double by);
bool PointInWindow(double x, double y, double wx1, double wy1, double wx2, double wy2);
bool ArcNearPoint(double cx, double cy, double r, double kaisikaku, double syurokaku,
                  double katamuki, double henpei, double px, double py, double a);
bool EllipseArcMeetsWindow(double cx, double cy, double r, double henpei, double kaisikaku,
                           double syurokaku, double katamuki, double wx1, double wy1,
                           double wx2, double wy2);
// The text test: the box over the base line, h = 3 x bairitu high, against
// the text window of the call.
bool TextNearWindow(const Rdata& t, const PointKeiWindow& w);

// The parametric range that EllipseArcMeetsWindow samples, with the half
// width m of the window seen from the centre.
struct EllipseSampleRange {
    double m;
    double s;
    double e;
};
EllipseSampleRange EllipseArcSampleRange(double cx, double cy, double r, double henpei,
                                         double kaisikaku, double syurokaku, double katamuki,
                                         double wx1, double wy1, double wx2, double wy2);

double ArcSweep(double a, double b);
double AngleNormalizeKeep360(double x);
Tpointdbl EllipseSamplePoint(double angle, double cx, double cy, double rx, double ry,
                             double k);

} // namespace snap

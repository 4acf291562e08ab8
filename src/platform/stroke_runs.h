#pragma once
// The canvas's own parts (the sources of GdiCanvas and Direct2DCanvas,
// nothing else includes this): the set-up one drawing call puts on the
// painter, and the run of strokes, curves and pixels waiting for a printer's
// page.
//
// A page without raster operations takes many strokes of one pen as one
// path: the run keeps them until a stroke of another set-up, anything else
// drawn, a change of the clip or the painter's end sends it. Curves go into
// the same path as cubic pieces, so a circle costs a page a few curve
// operators where its outline cost a hundred line-to's.

#include "platform/gdi_canvas.h"

#include <QBrush>
#include <QColor>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTransform>

#include <cstdint>
#include <vector>

namespace platform {

struct GdiCanvas::Ctx {
    // Marks a set-up kept unchanged by its maker (Direct2DCanvas keeps one
    // for each kind of call while its tools stay the same); a copy, which
    // may be changed, is unmarked.
    struct Stamp {
        std::uint64_t value = 0;
        Stamp() = default;
        Stamp(const Stamp&) {}
        Stamp& operator=(const Stamp&)
        {
            value = 0;
            return *this;
        }
    };
    Stamp stamp;
    enum Op { Over, Xor, And };
    Op op = Over;
    bool antialias = false;
    bool smooth = false;
    bool hasPen = false;
    bool hasBrush = false;
    QPen pen;
    QBrush brush;
    bool opaqueBg = false;
    QColor bg;
    QTransform xf;           // user to device
    double penWidth = 1;     // in device pixels, for the margins

    // Whether a painter set up for `o` is set up for this too.
    bool sameSetup(const Ctx& o) const
    {
        return op == o.op && antialias == o.antialias && smooth == o.smooth &&
               hasPen == o.hasPen && (!hasPen || pen == o.pen) && hasBrush == o.hasBrush &&
               (!hasBrush || brush == o.brush) && opaqueBg == o.opaqueBg && bg == o.bg &&
               xf == o.xf;
    }
};

struct GdiCanvas::StrokeRun {
    // A run is sent at this many pieces, so that it stays small beside the
    // page it goes to.
    static constexpr qsizetype kMaxPieces = 4096;
    bool strokes = false; // lines, dots, polylines and curves in `ctx`
    Ctx ctx;
    std::vector<QLineF> lines;
    std::vector<QPointF> dots;
    QPainterPath polylines;
    qsizetype polylinePoints = 0;
    bool pixels = false; // device pixels filled in `color`
    QRgb color = 0;
    std::vector<QRectF> cells;
    qsizetype pieces() const
    {
        return qsizetype(lines.size() + dots.size() + cells.size()) + polylinePoints;
    }
    void addPolyline(const QPolygon& points);
    void addPixel(int x, int y);
};

// Adds to `path` the elliptic arc c + u cos t + v sin t for t from t0 to t1
// (radians, either way; a whole turn or more is one turn, closed when
// `closeWhole` says so) as cubic pieces of at most a quarter turn, each
// within 0.02 of the true curve, their points then cut toward zero to whole
// pixels as a printed figure's points are (TryTrunc32): the parts within
// `safe` and within the cut's 32-bit range, the rest left out (the path then
// starts again where the curve comes back).
// Answers the number of pieces added.
qsizetype ArcCurvePath(QPainterPath& path, QPointF c, QPointF u, QPointF v, double t0,
                       double t1, const QRectF& safe, bool closeWhole);

} // namespace platform

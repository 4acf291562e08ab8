#pragma once
// The canvas's own parts (the sources of GdiCanvas and Direct2DCanvas,
// nothing else includes this): a figure of straight pieces and elliptic arcs
// as the drawing calls build it, its straight pieces for the surface, and the
// tests of bounds every call asks.

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace platform {

// A figure of straight pieces and elliptic arcs, p(t) = c + u cos t + v sin t,
// which keeps its form under an affine map.
struct CanvasFigure {
    struct Piece {
        bool arc = false;
        QPointF p;             // a vertex
        QPointF c, u, v;       // an arc
        double t0 = 0, t1 = 0; // radians
    };
    std::vector<Piece> pieces;
    bool closed = false;

    void point(QPointF p) { pieces.push_back(Piece{false, p, {}, {}, {}, 0, 0}); }
    void arc(QPointF c, QPointF u, QPointF v, double t0, double t1)
    {
        pieces.push_back(Piece{true, {}, c, u, v, t0, t1});
    }

    CanvasFigure mapped(const QTransform& m) const
    {
        if (m.isIdentity())
            return *this;
        CanvasFigure f;
        f.closed = closed;
        const QPointF o = m.map(QPointF(0, 0));
        for (const Piece& pc : pieces) {
            Piece q = pc;
            if (pc.arc) {
                q.c = m.map(pc.c);
                q.u = m.map(pc.u) - o;
                q.v = m.map(pc.v) - o;
            } else {
                q.p = m.map(pc.p);
            }
            f.pieces.push_back(q);
        }
        return f;
    }

    QRectF bounds() const
    {
        double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
        auto add = [&](double x, double y, double ex, double ey) {
            x0 = std::min(x0, x - ex);
            x1 = std::max(x1, x + ex);
            y0 = std::min(y0, y - ey);
            y1 = std::max(y1, y + ey);
        };
        for (const Piece& pc : pieces) {
            if (pc.arc)
                add(pc.c.x(), pc.c.y(), std::abs(pc.u.x()) + std::abs(pc.v.x()),
                    std::abs(pc.u.y()) + std::abs(pc.v.y()));
            else
                add(pc.p.x(), pc.p.y(), 0, 0);
        }
        if (x0 > x1)
            return QRectF();
        return QRectF(QPointF(x0, y0), QPointF(x1, y1));
    }
};

inline bool isFinite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

inline bool isFinite(const QRectF& r)
{
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) &&
           std::isfinite(r.bottom());
}

struct Edges {
    double left, top, right, bottom;
};

// The edges of r.normalized(), by the same arithmetic, without the call:
// every figure drawn asks for them.
inline Edges normalizedEdges(const QRectF& r)
{
    double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    return {x, y, x + w, y + h};
}

// Containment and overlap by coordinates; QRectF treats a rectangle of zero
// width or height (a level line's bounds) as null and answers false.
inline bool within(const QRectF& outer, const QRectF& r)
{
    const Edges a = normalizedEdges(outer), b = normalizedEdges(r);
    return b.left >= a.left && b.right <= a.right && b.top >= a.top && b.bottom <= a.bottom;
}

// QRectF::contains for a rectangle of some width and height and a finite point.
inline bool containsFinite(const QRectF& r, QPointF p)
{
    const Edges e = normalizedEdges(r);
    return p.x() >= e.left && p.x() <= e.right && p.y() >= e.top && p.y() <= e.bottom;
}

inline bool meets(const QRectF& r1, const QRectF& r2)
{
    const QRectF a = r1.normalized(), b = r2.normalized();
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

// The figure as straight pieces, fine enough to be exact on the surface where
// they can be seen (within `view`), and coarse elsewhere.
QPolygonF flatten(const CanvasFigure& f, const QRectF& view);

} // namespace platform

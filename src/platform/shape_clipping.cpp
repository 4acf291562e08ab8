/*
 * Cuts segments and polygons to a rectangle in double arithmetic. A segment becomes a range of its
 * parameter, which four half-plane tests narrow before the ends are moved. A polygon goes through
 * four passes, one per side, each working on the points the pass before left.
 */
#include "platform/shape_clipping.h"

#include <algorithm>

namespace platform {

bool ClipParameters(const double (&p)[4], const double (&q)[4], double& t0, double& t1)
{
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // The segment runs parallel to this side: it is wholly outside, or this side sets no
            // limit. A q of 0 lies on the edge and is kept.
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p enters the half-plane as t grows, so it can raise t0; a positive one leaves
        // it and can lower t1.
        if (p[i] < 0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
    }
    return true;
}

bool ClipSegmentToRect(QPointF& a, QPointF& b, const QRectF& r)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    // From x = -10 to 30 against 0..20, the left side gives -10 / -40 = 0.25 and the right 30 / 40
    // = 0.75: the ends move to x = 0 and 20.
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    if (!ClipParameters(p, q, t0, t1))
        return false;
    const QPointF a0 = a;
    // An end that needs no cut keeps its exact coordinates.
    if (t1 < 1)
        b = QPointF(a0.x() + t1 * dx, a0.y() + t1 * dy);
    if (t0 > 0)
        a = QPointF(a0.x() + t0 * dx, a0.y() + t0 * dy);
    return true;
}

// Sutherland-Hodgman against a rectangle: the part of the polygon's area
// inside it. The edges added along the rectangle lie outside the surface.
QPolygonF ClipPolygonToRect(const QPolygonF& poly, const QRectF& r)
{
    QPolygonF in = poly;
    // The loop below joins the last point to the first itself, so a repeated closing point is
    // dropped.
    if (in.size() > 1 && in.first() == in.last())
        in.removeLast();
    for (int side = 0; side < 4 && !in.isEmpty(); ++side) {
        auto inside = [&](QPointF p) {
            switch (side) {
            case 0: return p.x() >= r.left();
            case 1: return p.x() <= r.right();
            case 2: return p.y() >= r.top();
            default: return p.y() <= r.bottom();
            }
        };
        // Called where just one of a and b is inside, so their coordinates across this side differ
        // and the divisor is not zero.
        auto cross = [&](QPointF a, QPointF b) {
            double t;
            switch (side) {
            case 0: t = (r.left() - a.x()) / (b.x() - a.x()); break;
            case 1: t = (r.right() - a.x()) / (b.x() - a.x()); break;
            case 2: t = (r.top() - a.y()) / (b.y() - a.y()); break;
            default: t = (r.bottom() - a.y()) / (b.y() - a.y()); break;
            }
            QPointF p(a.x() + t * (b.x() - a.x()), a.y() + t * (b.y() - a.y()));
            // Pin the coordinate of the side exactly.
            if (side == 0) p.setX(r.left());
            if (side == 1) p.setX(r.right());
            if (side == 2) p.setY(r.top());
            if (side == 3) p.setY(r.bottom());
            return p;
        };
        QPolygonF out;
        out.reserve(in.size() + 4);
        for (qsizetype i = 0; i < in.size(); ++i) {
            const QPointF cur = in[i];
            const QPointF prev = in[(i + in.size() - 1) % in.size()];
            const bool ci = inside(cur), pi = inside(prev);
            if (ci) {
                // The entry point goes before cur, to keep the outline's order.
                if (!pi)
                    out << cross(prev, cur);
                out << cur;
            } else if (pi) {
                out << cross(prev, cur);
            }
        }
        in = out;
    }
    return in;
}

} // namespace platform

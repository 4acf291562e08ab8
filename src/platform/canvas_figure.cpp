/*
 * Turns a figure into one polygon, its vertices and arcs following each other in piece order. Each
 * arc is first cut into steps of about an eighth of a turn, which are then halved until a chord is
 * close enough to the curve or lies out of view. The closed flag is not used here, so no closing
 * point is added.
 */
#include "platform/canvas_figure.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace platform {

namespace {

QPointF arcPoint(const CanvasFigure::Piece& a, double t)
{
    return a.c + a.u * std::cos(t) + a.v * std::sin(t);
}

// Straight pieces fine enough to be exact on the surface where they can be
// seen (within `view`), and coarse elsewhere.
void flattenArc(QPolygonF& out, const CanvasFigure::Piece& a, const QRectF& view)
{
    // No point of the arc lies farther than this from its centre, so the sag computed from it is
    // never too small.
    const double R = std::hypot(a.u.x(), a.u.y()) + std::hypot(a.v.x(), a.v.y());
    const double span = a.t1 - a.t0;
    const int first = std::max(1, int(std::ceil(std::abs(span) / (std::numbers::pi / 4))));
    std::size_t budget = 1u << 20; // points; the recursion needs a few hundred near the view
    struct Rec {
        const CanvasFigure::Piece& a;
        double R;
        const QRectF& view;
        QPolygonF& out;
        std::size_t& budget;
        void run(double t0, QPointF p0, double t1, QPointF p1, int depth)
        {
            // With R = 100 an eighth of a turn sags 7.6, and four halvings bring it to 0.03, below
            // the 0.1 limit.
            const double sag = R * (1 - std::cos((t1 - t0) / 2));
            const QRectF box =
                QRectF(p0, p1).normalized().adjusted(-sag - 1, -sag - 1, sag + 1, sag + 1);
            if (depth >= 64 || sag <= 0.1 || budget == 0 || !meets(box, view)) {
                // Only the end is added, since the start is already in the polygon; a spent budget
                // thus coarsens the arc but leaves no gap.
                out << p1;
                if (budget)
                    --budget;
                return;
            }
            const double tm = (t0 + t1) / 2;
            const QPointF pm = arcPoint(a, tm);
            run(t0, p0, tm, pm, depth + 1);
            run(tm, pm, t1, p1, depth + 1);
        }
    } rec{a, R, view, out, budget};
    QPointF p0 = arcPoint(a, a.t0);
    out << p0;
    for (int i = 0; i < first; ++i) {
        const double s0 = a.t0 + span * i / first;
        const double s1 = (i + 1 == first) ? a.t1 : a.t0 + span * (i + 1) / first;
        const QPointF p1 = arcPoint(a, s1);
        rec.run(s0, p0, s1, p1, 0);
        p0 = p1;
    }
}

} // namespace

QPolygonF flatten(const CanvasFigure& f, const QRectF& view)
{
    QPolygonF out;
    for (const CanvasFigure::Piece& pc : f.pieces) {
        if (pc.arc)
            flattenArc(out, pc, view);
        else
            out << pc.p;
    }
    return out;
}

} // namespace platform

/*
 * Draws line and arc records into a square pixmap in two passes: the first finds how far the
 * figure reaches from the origin, the second draws it at the scale this gives.
 */
#include "ui/dialogs/member_figure_picture.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace ui {

QPixmap MemberFigurePicture(std::span<const Rdata> records, int side)
{
    QPixmap pm(side, side);
    pm.fill(Qt::white);
    // The figure is centred on the origin: its farthest coordinate sets the
    // scale.
    double hi = 0;
    for (const Rdata& r : records) {
        // An arc counts as its full circle: centre (30, -10) with radius 5 reaches 35.
        const double e = r.ztyp == Dren ? std::max({std::fabs(r.ex1), std::fabs(r.ey1)}) + r.r
                                        : std::max({std::fabs(r.x1), std::fabs(r.y1), std::fabs(r.x2),
                                                    std::fabs(r.y2)});
        hi = std::max(hi, e);
    }
    // No records, or a figure without extent, gives a plain white picture and avoids dividing by
    // zero below.
    if (!(hi > 0))
        return pm;
    // Leaves 6 pixels free on each side, so `side` must exceed 12. With side 112 and hi 50, k is 1
    // and x = 50 lands at pixel 106.
    const double k = (side - 12) / (2 * hi);
    const double c = side / 2.0;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    // Figure y grows upwards and pixel y downwards, hence the minus.
    auto at = [&](double x, double y) { return QPointF(c + x * k, c - y * k); };
    for (const Rdata& r : records) {
        if (r.ztyp == DrSen) {
            p.drawLine(at(r.x1, r.y1), at(r.x2, r.y2));
        } else if (r.ztyp == Dren) {
            const QRectF box(at(r.ex1 - r.r, r.ey1 + r.r), at(r.ex1 + r.r, r.ey1 - r.r));
            double span = r.syurokaku - r.kaisikaku;
            // An arc through 0 degrees wraps: 350 to 10 gives -340, then 20. Equal angles give a
            // full circle.
            if (span <= 0)
                span += 360;
            // Qt takes sixteenths of a degree, so a span of 20 is passed as 320.
            p.drawArc(box, static_cast<int>(std::lround(r.kaisikaku * 16)),
                      static_cast<int>(std::lround(span * 16)));
        }
    }
    return pm;
}

} // namespace ui

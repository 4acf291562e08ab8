// Whether a clicked point lies on a text: the strip between the visible part
// of its baseline and the parallel at the box height, tested in window pixels.

#include "canvas/tcadbox.h"

#include <array>
#include <cmath>

namespace {

struct PixelPt {
    double x;
    double y;
};

PixelPt PixelPtOf(const TcadBox& b, double x, double y)
{
    const double s = b.mm * b.Fbairitu;
    return {std::floor(s * (x - b.left_x)), b.Height - std::floor(s * (y - b.left_y))};
}

// The winding number of the closed polygon round the point, non-zero when
// the point lies inside. Coordinates are whole pixels kept in doubles, so
// vertices far outside the window neither wrap nor saturate.
int WindingNumber(const std::array<PixelPt, 5>& v, PixelPt p)
{
    int wn = 0;
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        const PixelPt a = v[i];
        const PixelPt b = v[i + 1];
        const double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        if (a.y <= p.y) {
            if (b.y > p.y && side > 0)
                ++wn;
        } else if (b.y <= p.y && side < 0) {
            --wn;
        }
    }
    return wn;
}

} // namespace

bool TcadBox::MoziWaku_Hit(double X1, double Y1, double X2, double Y2, double takasa, double X,
                           double Y, uint16_t yokotate) const
{
    const double widen = 0.1 * Fbairitu;
    if (!Sen_GamenKiritori(X1, Y1, X2, Y2, left_x - widen, left_y - widen, Right_x, Right_y,
                           yokotate))
        return false;
    const double dx = X2 - X1;
    const double dy = Y2 - Y1;
    double X1b = X1, Y1b = Y1, X2b = X2, Y2b = Y2;
    if (!(std::fabs(dx) < 1e-4 && std::fabs(dy) < 1e-4)) {
        const double L = std::sqrt(dx * dx + dy * dy);
        X1b = X1 - dy * takasa / L;
        Y1b = Y1 + dx * takasa / L;
        X2b = X2 - dy * takasa / L;
        Y2b = Y2 + dx * takasa / L;
    }
    const std::array<PixelPt, 5> v = {PixelPtOf(*this, X1, Y1), PixelPtOf(*this, X2, Y2),
                                      PixelPtOf(*this, X2b, Y2b), PixelPtOf(*this, X1b, Y1b),
                                      PixelPtOf(*this, X1, Y1)};
    for (const PixelPt& q : v)
        if (!std::isfinite(q.x) || !std::isfinite(q.y))
            return false;
    const PixelPt p = PixelPtOf(*this, X, Y);
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return false;
    // A pixel belongs to the region when its centre lies inside the polygon,
    // as the region of a pixel polygon is filled.
    return WindingNumber(v, {p.x + 0.5, p.y + 0.5}) != 0;
}

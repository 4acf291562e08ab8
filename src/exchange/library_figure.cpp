// The extent rules shared by the readers of peer figure files.

#include "exchange/library_figure.h"

#include "kernel/geometry/arcs.h"

#include <algorithm>
#include <cmath>

namespace exchange {

void FigureExtent::Hani_Sen(double x1, double y1, double x2, double y2)
{
    const double xlo = std::min(x1, x2), xhi = std::max(x1, x2);
    const double ylo = std::min(y1, y2), yhi = std::max(y1, y2);
    if (count == 0) {
        Left_x = xlo;
        Right_x = xhi;
        Left_y = ylo;
        Right_y = yhi;
        // count becomes 1 here and later widenings leave it at 1, so it only tells an untouched
        // box from a set one.
        count = 1;
        return;
    }
    Left_x = std::min(Left_x, xlo);
    Right_x = std::max(Right_x, xhi);
    Left_y = std::min(Left_y, ylo);
    Right_y = std::max(Right_y, yhi);
}

void FigureExtent::Hani_Senkigou(double x1, double y1, double x2, double y2)
{
    // Taken before Hani_Sen, which sets count to 1; read after it, this would never be true. When
    // a vertical line at x = 5 from y 0 to 10 comes first, d is 5, so x runs from -5 to 5 while y
    // keeps 0 to 10.
    const bool first = count == 0;
    Hani_Sen(x1, y1, x2, y2);
    if (!first)
        return;
    const double d = std::hypot(x2 - x1, y2 - y1) / 2;
    if (x1 == x2) {
        Left_x = -d;
        Right_x = d;
    }
    if (y1 == y2) {
        Left_y = -d;
        Right_y = d;
    }
}

void FigureExtent::Hani_En(double cx, double cy, double r, double kaisikaku, double syurokaku,
                           double henpei, double katamuki)
{
    if (std::fabs(syurokaku - kaisikaku) < 0.001) {
        Hani_Sen(cx - r, cy - r, cx + r, cy + r);
        return;
    }
    std::array<Tpointdbl, 4> pts{};
    ArcDivide(pts, cx, cy, r, henpei, kaisikaku, syurokaku, katamuki);
    double xlo = 100000, ylo = 100000, xhi = -100000, yhi = -100000;
    for (const Tpointdbl& p : pts) {
        xlo = std::min(xlo, p.x);
        ylo = std::min(ylo, p.y);
        xhi = std::max(xhi, p.x);
        yhi = std::max(yhi, p.y);
    }
    Hani_Sen(xlo, ylo, xhi, yhi);
}

void FigureExtent::ApplyMargin()
{
    // The left and lower edges must move first, since the other two measure from them: edges 0 and
    // 10 become -2 and 10 + 0.2 * 12 = 12.4.
    Left_x -= 0.2 * std::fabs(Left_x - Right_x);
    Left_y -= 0.2 * std::fabs(Left_y - Right_y);
    Right_x += 0.2 * std::fabs(Left_x - Right_x);
    Right_y += 0.2 * std::fabs(Left_y - Right_y);
}

} // namespace exchange

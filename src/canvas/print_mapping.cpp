// World points to printer pixels of the current print frame.

#include "canvas/print_frame_turn.h"
#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"

#include <cmath>

namespace {

double PrintPixelX(const TcadBox& b, double x) { return b.Pmm_x * b.FPrintbairitu * (x - b.Pleft_x); }

double PrintPixelY(const TcadBox& b, double y)
{
    return b.Print_HeightPixel - b.Pmm_y * b.FPrintbairitu * (y - b.Pleft_y);
}

} // namespace

int32_t TcadBox::Print_ZahyoX(double x) const { return Trunc32(PrintPixelX(*this, x)); }

int32_t TcadBox::Print_ZahyoY(double y) const { return Trunc32(PrintPixelY(*this, y)); }

QPointF TcadBox::Print_ZahyoF(double x, double y, uint8_t /*bun_No*/) const
{
    if (FPrintKaiten) {
        // A quarter turn counter-clockwise about the frame's first corner,
        // then right by the page width. cos(pi/2) is kept as computed (not
        // exactly 0), as the sheets were always printed.
        const double c = std::cos(M_PI / 2), s = std::sin(M_PI / 2);
        const double dx = x - Pleft_x, dy = y - Pleft_y;
        const double xt = Pleft_x + dx * c - dy * s + Print_width / FPrintbairitu;
        const double yt = Pleft_y + dx * s + dy * c;
        x = xt;
        y = yt;
    }
    return QPointF(PrintPixelX(*this, x), PrintPixelY(*this, y));
}

QPoint TcadBox::Print_Zahyo(double x, double y, uint8_t bun_No) const
{
    const QPointF p = Print_ZahyoF(x, y, bun_No);
    return QPoint(Trunc32(p.x()), Trunc32(p.y()));
}

namespace canvas {

PrintFrameTurn::PrintFrameTurn(const TcadBox& box, bool allowed)
    : on(allowed && box.SunPo.pri_kakudo != 0), ox(box.Pleft_x), oy(box.Pleft_y),
      kakudo(box.SunPo.pri_kakudo)
{
    if (on) {
        const double a = AngleNormalize(-kakudo) * kDegToRad;
        c = std::cos(a);
        s = std::sin(a);
    }
}

void PrintFrameTurn::point(double& x, double& y) const
{
    if (!on)
        return;
    const double dx = x - ox, dy = y - oy;
    x = ox + dx * c - dy * s;
    y = oy + dx * s + dy * c;
}

double PrintFrameTurn::angle(double a) const { return on ? AngleNormalize(a - kakudo) : a; }

} // namespace canvas

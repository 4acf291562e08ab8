/*
 * Maps single drawing elements from world coordinates to printer pixels and paints them on a page
 * canvas. Each painter first compares its element with the placed frame, then has PrintPoint map
 * the points it needs, and touches the canvas only after they have all mapped. Lines and dots are
 * tested against the box from FrameTestBoxOf, rectangles against the frame corners as they stand.
 */
#include "print/print_primitives.h"

#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "platform/gdi_canvas.h"

#include <algorithm>
#include <cmath>

namespace print {

double FrameTestBox::loX() const { return std::min(x1, x2); }
double FrameTestBox::hiX() const { return std::max(x1, x2); }
double FrameTestBox::loY() const { return std::min(y1, y2); }
double FrameTestBox::hiY() const { return std::max(y1, y2); }

FrameTestBox FrameTestBoxOf(const TcadBox& box)
{
    const double ox = box.Pleft_x, oy = box.Pleft_y;
    if (box.SunPo.pri_kakudo == 0)
        return {ox, oy, box.PRight_x, box.PRight_y};
    // Turns the corners back by the frame angle. A frame from (0, 0) to (100, 50) at 90 degrees
    // gives c = 0 and s = -1, so its corners land on (0, -100), (50, -100) and (50, 0), and the
    // box is (0, -100) to (50, 0).
    const double a = AngleNormalize(-box.SunPo.pri_kakudo) * kDegToRad;
    const double c = std::cos(a), s = std::sin(a);
    const double xs[4] = {ox, box.PRight_x, box.PRight_x, ox};
    const double ys[4] = {oy, oy, box.PRight_y, box.PRight_y};
    // Corner 1 is the pivot and does not move, so the box starts there and the loop at 1.
    FrameTestBox b{ox, oy, ox, oy};
    for (int i = 1; i < 4; ++i) {
        const double dx = xs[i] - ox, dy = ys[i] - oy;
        const double x = ox + dx * c - dy * s, y = oy + dx * s + dy * c;
        b.x1 = std::min(b.x1, x);
        b.x2 = std::max(b.x2, x);
        b.y1 = std::min(b.y1, y);
        b.y2 = std::max(b.y2, y);
    }
    return b;
}

bool PrintPoint(const TcadBox& box, double x, double y, uint8_t bun_No, QPoint& out)
{
    try {
        out = box.Print_Zahyo(x, y, bun_No);
        return true;
    } catch (const RangeError&) {
        // `out` keeps its former value here, so callers must not use it after a false.
        return false;
    }
}

bool SenTodPrint(TcadBox& box, double x1, double y1, double x2, double y2, uint8_t _typ,
                 platform::GdiCanvas& _canvas, uint8_t bun_No)
{
    const FrameTestBox B = FrameTestBoxOf(box);
    if (!SegCrossesRect(x1, y1, x2, y2, B.x1, B.y1, B.x2, B.y2))
        return false;
    QPoint p1, p2;
    if (!PrintPoint(box, x1, y1, bun_No, p1) || !PrintPoint(box, x2, y2, bun_No, p2)) {
        // Beyond the printer's range: the part near the frame is enough.
        const double w = B.hiX() - B.loX(), h = B.hiY() - B.loY();
        double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
        if (!SegClipRect(x1, y1, x2, y2, B.loX() - w, B.loY() - h, B.hiX() + w, B.hiY() + h, cx1,
                         cy1, cx2, cy2) ||
            !PrintPoint(box, cx1, cy1, bun_No, p1) || !PrintPoint(box, cx2, cy2, bun_No, p2))
            return false;
    }
    box.SenTypeDrawPrint(p1.x(), p1.y(), p2.x(), p2.y(), _typ, _canvas);
    return true;
}

void RectangledPrint(TcadBox& box, double X1, double Y1, double X2, double Y2,
                     platform::GdiCanvas& _canvas, uint8_t bun_No)
{
    const double lx = box.Pleft_x, ly = box.Pleft_y, hx = box.PRight_x, hy = box.PRight_y;
    if ((X1 < lx && X2 < lx) || (X1 > hx && X2 > hx) || (Y1 < ly && Y2 < ly) ||
        (Y1 > hy && Y2 > hy))
        return;
    const auto meets = [&](double ax, double ay, double bx, double by) {
        return SegCrossesRectStrict(ax, ay, bx, by, lx, ly, hx, hy);
    };
    const auto within = [](double v, double a, double b) {
        return v >= std::min(a, b) && v <= std::max(a, b);
    };
    // The last two tests catch what no crossing edge shows: a rectangle inside the frame, and one
    // that surrounds it.
    const bool reaches = meets(X1, Y1, X2, Y1) || meets(X1, Y2, X2, Y2) || meets(X1, Y1, X1, Y2) ||
                         meets(X2, Y1, X2, Y2) || (within(X1, lx, hx) && within(Y1, ly, hy)) ||
                         (within(lx, X1, X2) && within(ly, Y1, Y2));
    if (!reaches)
        return;
    QPoint p1, p2;
    if (!PrintPoint(box, X1, Y1, bun_No, p1) || !PrintPoint(box, X2, Y2, bun_No, p2))
        return;
    _canvas.Rectangle(p1.x(), p1.y(), p2.x(), p2.y());
}

bool TendPrint(TcadBox& box, double X1, double Y1, TColor color, double pen_ban,
               platform::GdiCanvas& _canvas, uint8_t bun_No)
{
    const FrameTestBox B = FrameTestBoxOf(box);
    // Written as a negation so that a NaN coordinate, which fails every comparison, is refused as
    // well.
    if (!(X1 >= B.loX() && X1 <= B.hiX() && Y1 >= B.loY() && Y1 <= B.hiY()))
        return false;
    // Paper millimetres become world millimetres: 0.5 at a scale of 0.01 is a radius of 50.
    return TenEnPrint(box, X1, Y1, pen_ban / box.FPrintbairitu, color, _canvas, bun_No);
}

bool TenEnPrint(TcadBox& box, double X1, double Y1, double r, TColor color,
                platform::GdiCanvas& _canvas, uint8_t bun_No)
{
    QPoint a, b;
    if (!PrintPoint(box, X1 - r, Y1 + r, bun_No, a) || !PrintPoint(box, X1 + r, Y1 - r, bun_No, b))
        return false;
    _canvas.Brush.Color = color;
    _canvas.Brush.Style = platform::bsSolid;
    _canvas.Pen.Style = platform::psSolid;
    _canvas.Pen.Width = 1;
    _canvas.Ellipse(a.x(), a.y(), b.x(), b.y());
    return true;
}

} // namespace print

// Rectangles in world coordinates: axis-parallel ones filled with the brush,
// the frames of text boxes, filled bands along a segment, and outlines turned
// by an angle whose sides are clipped to the view and drawn with a line type,
// with the copies that show every sheet of a multi-sheet print.

#include "canvas/shapes.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_frame.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"

#include <QPolygon>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace {

struct Pt {
    double x, y;
};

// The piece of a text's base line inside a window, cut as the text frame
// cuts it, so a band or frame keeps the base line's direction (and its side)
// whichever way the line crosses the window.
bool ClipTextLine(double& x1, double& y1, double& x2, double& y2, double wx1, double wy1,
                  double wx2, double wy2)
{
    canvas::TextFrameInput window;
    window.wx1 = wx1;
    window.wy1 = wy1;
    window.wx2 = wx2;
    window.wy2 = wy2;
    return canvas::ClipTextBaseLine(window, x1, y1, x2, y2);
}

// The left unit normal of P1->P2, none for a segment shorter than 1e-4 in
// both directions.
Pt LeftNormal(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    if (std::fabs(dx) < 1e-4 && std::fabs(dy) < 1e-4)
        return {0, 0};
    const double L = std::sqrt(dx * dx + dy * dy);
    return {-dy / L, dx / L};
}

// Rectangle turns: the right angles exactly, the others by sine and cosine.
Pt Turn(double dx, double dy, double kakudo)
{
    const Tpointdbl t = QuarterExactTurn(dx, dy, kakudo);
    return {t.x, t.y};
}

struct Side {
    Pt a, b;
};

// Sides of a rectangle, drawn on one back end with one line type.
struct SideDrawer {
    TcadBox& box;
    platform::GdiCanvas* gdi = nullptr;
    platform::Direct2DCanvas* d2 = nullptr;
    uint8_t typ = 1;
    // Instead of drawing: the window pixels round each side, whatever back
    // end and pen drew it.
    QRegion* area = nullptr;

    void operator()(Pt a, Pt b, Pt offset = {0, 0}) const
    {
        const double x1 = a.x + offset.x, y1 = a.y + offset.y;
        const double x2 = b.x + offset.x, y2 = b.y + offset.y;
        if (!AllFinite({x1, y1, x2, y2}))
            return;
        if (area) {
            double cx1, cy1, cx2, cy2;
            if (!SegClipRect(x1, y1, x2, y2, box.left_x, box.left_y, box.Right_x, box.Right_y,
                             cx1, cy1, cx2, cy2))
                return;
            const QRect piece = QRect(QPoint(box.WorldToPixelX(cx1), box.WorldToPixelY(cy1)),
                                      QPoint(box.WorldToPixelX(cx2), box.WorldToPixelY(cy2)))
                                    .normalized();
            *area += piece.adjusted(-2, -2, 2, 2);
            return;
        }
        if (gdi) {
            box.SenTos2(x1, y1, x2, y2, typ, *gdi);
            return;
        }
        // The visibility test of SenTos2, then the clipped drawing.
        if (!SegCrossesRect(x1, y1, x2, y2, box.left_x, box.left_y, box.Right_x, box.Right_y))
            return;
        box.SenTos2d(x1, y1, x2, y2, typ, *d2);
    }
};

// The corners of the rectangle with opposite corners P1 and P2 whose sides
// run along kakudo and kakudo + 90: A beside P1 along kakudo, B across. The
// diagonal is taken apart along the two axis directions, so a drag along a
// world axis at a turned axis angle is the real rectangle it spans; only a
// rectangle without extent along one of the axis directions has no corners.
bool DiagonalCorners(double x1, double y1, double x2, double y2, double kakudo, Pt& A, Pt& B)
{
    const Pt u = Turn(1, 0, kakudo), v = Turn(0, 1, kakudo);
    const double dx = x2 - x1, dy = y2 - y1;
    const double along = dx * u.x + dy * u.y;
    const double across = dx * v.x + dy * v.y;
    if (!(std::fabs(along * across) >= 1e-8))
        return false;
    auto corner = [&](Pt dir, double length) -> Pt {
        // On a world axis the corner takes the clicks' own coordinates.
        if (dir.x == 0 || dir.y == 0)
            return {dir.x != 0 ? x2 : x1, dir.y != 0 ? y2 : y1};
        return {x1 + dir.x * length, y1 + dir.y * length};
    };
    A = corner(u, along);
    B = corner(v, across);
    return true;
}

// The sheets of a grid print whose copies can meet the view, along one axis:
// every sheet for any number a print can have, and for a count only a damaged
// setting gives, those near the view.
void SheetRange(int32_t count, double pitch, double lo, double hi, double viewLo, double viewHi,
                int64_t& first, int64_t& last)
{
    first = 0;
    last = int64_t(count) - 1;
    constexpr int64_t kEverySheet = 4096;
    if (last < kEverySheet)
        return;
    if (!std::isfinite(pitch) || pitch == 0) {
        last = std::min<int64_t>(last, 1);
        return;
    }
    // Copy k spans [lo + k * pitch, hi + k * pitch].
    double k0 = (viewLo - hi) / pitch, k1 = (viewHi - lo) / pitch;
    if (k0 > k1)
        std::swap(k0, k1);
    if (!(k1 >= 0) || !(k0 <= double(last))) {
        first = 1;
        last = 0;
        return;
    }
    first = std::max<int64_t>(0, int64_t(std::max(0.0, std::floor(k0) - 1)));
    last = std::min<int64_t>(last, int64_t(std::min(double(last), std::ceil(k1) + 1)));
}

void DrawDiagonalBox(TcadBox& box, const SideDrawer& side, double x1, double y1, double x2,
                     double y2, double kakudo, uint8_t printyo)
{
    if (!AllFinite({x1, y1, x2, y2, kakudo}))
        return;
    if (canvas::IsUndrawnMark(x1, y1) || canvas::IsUndrawnMark(x2, y2))
        return;
    Pt A, B;
    if (!DiagonalCorners(x1, y1, x2, y2, kakudo, A, B))
        return;
    const Pt P1{x1, y1}, P2{x2, y2};
    // Once round, each side from where the last one ended: a side leaves out
    // its end pixel, so every corner is drawn exactly once. An outline drawn
    // in copy mode and one drawn in XOR then cover the same pixels, and the
    // one takes the other off the screen.
    auto frame = [&](Pt o) {
        side(P1, A, o);
        side(A, P2, o);
        side(P2, B, o);
        side(B, P1, o);
    };
    frame({0, 0});
    if (printyo != 1)
        return;

    const double gx = box.Fpaki_x, gy = box.Fpaki_y;
    const Pt G = Turn(gx, 0, kakudo), K = Turn(0, gy, kakudo), Nn = Turn(gx, gy, kakudo);
    switch (box.Fprint_htyp) {
    case 1:
        frame({A.x - x1 + G.x, A.y - y1 + G.y});
        break;
    case 2:
        // The gaps of the sheets are added the way the printing lays the
        // sheets out, turned printing or not.
        frame({A.x - x1 + G.x, A.y - y1 + G.y});
        frame({B.x - x1 + K.x, B.y - y1 + K.y});
        frame({x2 - x1 + Nn.x, y2 - y1 + Nn.y});
        break;
    case 3: {
        const double sx = std::fabs(x1 - x2) + gx, sy = std::fabs(y1 - y2) + gy;
        const double bx0 = std::min({x1, x2, A.x, B.x}), bx1 = std::max({x1, x2, A.x, B.x});
        const double by0 = std::min({y1, y2, A.y, B.y}), by1 = std::max({y1, y2, A.y, B.y});
        const double vx0 = std::min(box.left_x, box.Right_x), vx1 = std::max(box.left_x, box.Right_x);
        const double vy0 = std::min(box.left_y, box.Right_y), vy1 = std::max(box.left_y, box.Right_y);
        int64_t i0, i1, j0, j1;
        SheetRange(box.Fpr_mai_x, sx, bx0, bx1, vx0, vx1, i0, i1);
        SheetRange(box.Fpr_mai_y, -sy, by0, by1, vy0, vy1, j0, j1);
        for (int64_t i = i0; i <= i1; ++i)
            for (int64_t j = j0; j <= j1; ++j)
                if (i != 0 || j != 0)
                    frame({double(i) * sx, -double(j) * sy});
        break;
    }
    default:
        break;
    }
}

} // namespace

// ---- Rectangles and bands ----

void TcadBox::Rectangled(double X1, double Y1, double X2, double Y2)
{
    if (!AllFinite({X1, Y1, X2, Y2}))
        return;
    if (!canvas::BoxMeetsView(*this, X1, Y1, X2, Y2))
        return;
    Rectangled2(X1, Y1, X2, Y2);
}

void TcadBox::Rectangled2(double X1, double Y1, double X2, double Y2)
{
    if (!AllFinite({X1, Y1, X2, Y2}))
        return;
    if (canvas::IsUndrawnMark(X1, Y1) || canvas::IsUndrawnMark(X2, Y2))
        return;
    FCanvas.Rectangle(WorldToPixelX(X1), WorldToPixelY(Y1), WorldToPixelX(X2), WorldToPixelY(Y2));
}

void TcadBox::HabaSenPolygond(int16_t /*yokotate*/, double x1, double y1, double x2, double y2,
                              double w)
{
    if (!AllFinite({x1, y1, x2, y2, w}))
        return;
    if (!ClipTextLine(x1, y1, x2, y2, left_x, left_y, Right_x, Right_y))
        return;
    const Pt n = LeftNormal(x1, y1, x2, y2);
    const QPolygon poly{QPoint(WorldToPixelX(x1), WorldToPixelY(y1)),
                        QPoint(WorldToPixelX(x2), WorldToPixelY(y2)),
                        QPoint(WorldToPixelX(x2 + n.x * w), WorldToPixelY(y2 + n.y * w)),
                        QPoint(WorldToPixelX(x1 + n.x * w), WorldToPixelY(y1 + n.y * w))};
    FCanvas.Polygon(poly);
}

void TcadBox::HabaSenPolygonPrint(platform::GdiCanvas& canvas, double x1, double y1, double x2,
                                  double y2, double w)
{
    if (!AllFinite({x1, y1, x2, y2, w}))
        return;
    const Pt n = LeftNormal(x1, y1, x2, y2);
    auto at = [](double x, double y) { return QPoint(SaturatedTrunc(x), SaturatedTrunc(y)); };
    const QPolygon poly{at(x1, y1), at(x2, y2), at(x2 + n.x * w, y2 + n.y * w),
                        at(x1 + n.x * w, y1 + n.y * w)};
    canvas.Polygon(poly);
}

namespace {

// The text frame of both back ends: the near-axis forms while the frame is
// small on screen, otherwise the turned frame with its one-tenth line.
template <class Canvas>
void TextFrame(TcadBox& box, double X1, double Y1, double X2, double Y2, double r, double kakudo,
               int32_t yokotate, Canvas& canvas, double S, double margin)
{
    if (!ClipTextLine(X1, Y1, X2, Y2, box.left_x - margin, box.left_y - margin,
                      box.Right_x + margin, box.Right_y + margin))
        return;
    constexpr bool d2d = std::is_same_v<Canvas, platform::Direct2DCanvas>;
    auto line = [&](double ax, double ay, double bx, double by) {
        if constexpr (d2d)
            box.SenTod2d(ax, ay, bx, by, canvas);
        else
            box.SenTod(ax, ay, bx, by, canvas);
    };
    auto rect = [&](double ax, double ay, double bx, double by) {
        canvas.Rectangle(box.WorldToPixelX(ax), box.WorldToPixelY(ay), box.WorldToPixelX(bx),
                         box.WorldToPixelY(by));
    };
    if (S < 1.1) {
        const double h = r / 2;
        struct Axis {
            double dx1, dy1, dx2, dy2; // the mid-height line's offsets
            double rx1, ry1, rx2, ry2; // the rectangle's corner offsets
        };
        const Axis axes[4] = {
            {0, h, 0, h, 0, 0, 0, r},    // 0 or 360
            {-h, 0, -h, 0, -r, 0, 0, 0}, // 90
            {h, 0, h, 0, r, 0, 0, 0},    // 270
            {0, -h, 0, -h, 0, 0, 0, -r}, // 180
        };
        int which = -1;
        if (std::fabs(kakudo) <= 0.01 || std::fabs(kakudo - 360) < 0.01)
            which = 0;
        else if (std::fabs(kakudo - 90) < 0.01)
            which = 1;
        else if (std::fabs(kakudo - 270) < 0.01)
            which = 2;
        else if (std::fabs(kakudo - 180) < 0.01)
            which = 3;
        if (which >= 0) {
            const Axis& a = axes[which];
            if (S >= 0.32) {
                rect(X1 + a.rx1, Y1 + a.ry1, X2 + a.rx2, Y2 + a.ry2);
            } else if (S >= 0.05) {
                canvas.Pen.Width = 2;
                line(X1 + a.dx1, Y1 + a.dy1, X2 + a.dx2, Y2 + a.dy2);
                canvas.Pen.Width = 1;
            } else {
                canvas.Pen.Width = 1;
                line(X1 + a.dx1, Y1 + a.dy1, X2 + a.dx2, Y2 + a.dy2);
            }
            return;
        }
    }
    const Pt n = LeftNormal(X1, Y1, X2, Y2);
    const Pt P1{X1, Y1}, P2{X2, Y2};
    const Pt Q1{X1 + r * n.x, Y1 + r * n.y}, Q2{X2 + r * n.x, Y2 + r * n.y};
    auto px = [&](Pt p) { return QPoint(box.WorldToPixelX(p.x), box.WorldToPixelY(p.y)); };
    QPolygon poly;
    if (yokotate != 32) {
        const Pt A1{P1.x + 0.1 * (Q1.x - P1.x), P1.y + 0.1 * (Q1.y - P1.y)};
        const Pt A2{P2.x + 0.1 * (Q2.x - P2.x), P2.y + 0.1 * (Q2.y - P2.y)};
        poly << px(A1) << px(P1) << px(P2) << px(Q2) << px(Q1) << px(A1) << px(A2);
    } else {
        Pt R2 = P2, S2 = Q2;
        if (!(std::fabs(Q2.x - P2.x) < 1e-4 && std::fabs(Q2.y - P2.y) < 1e-4)) {
            const double ux = P1.x - P2.x, uy = P1.y - P2.y;
            const double L = std::sqrt(ux * ux + uy * uy);
            if (L > 0) {
                const double k = 0.1 * r / L;
                R2 = {P2.x + k * ux, P2.y + k * uy};
                S2 = {Q2.x + k * ux, Q2.y + k * uy};
            }
        }
        poly << px(R2) << px(P2) << px(Q2) << px(Q1) << px(P1) << px(R2) << px(S2);
    }
    canvas.Polyline(poly);
}

} // namespace

void TcadBox::Sikakud(double X1, double Y1, double X2, double Y2, double r, double _kakudo,
                      int32_t yokotate, platform::GdiCanvas& _canvas)
{
    if (!AllFinite({X1, Y1, X2, Y2, r, _kakudo}))
        return;
    const double S = r * Fbairitu * 0.2;
    if (S < 0.001)
        return;
    _canvas.Brush.Style = platform::bsClear;
    _canvas.Pen.Style = platform::psSolid;
    const double margin = std::fabs(_kakudo) > 0.01 ? 1.5 * S : 0;
    TextFrame(*this, X1, Y1, X2, Y2, r, _kakudo, yokotate, _canvas, S, margin);
}

void TcadBox::Sikakud2d(double X1, double Y1, double X2, double Y2, double r, double _kakudo,
                        int32_t yokotate, platform::Direct2DCanvas& _canvas)
{
    _canvas.Brush.Style = platform::bsClear;
    if (!AllFinite({X1, Y1, X2, Y2, r, _kakudo}))
        return;
    const double S = r * Fbairitu * 0.2;
    if (S < 0.001)
        return;
    TextFrame(*this, X1, Y1, X2, Y2, r, _kakudo, yokotate, _canvas, S, 0.0);
}

// ---- Turned rectangles ----

Tpointdbl canvas::RectangleTurn(double dx, double dy, double kakudo)
{
    return QuarterExactTurn(dx, dy, kakudo);
}

bool canvas::RectangleCorners(double x1, double y1, double x2, double y2, double kakudo,
                              Tpointdbl& A, Tpointdbl& B)
{
    Pt a, b;
    if (!DiagonalCorners(x1, y1, x2, y2, kakudo, a, b))
        return false;
    A = {a.x, a.y};
    B = {b.x, b.y};
    return true;
}

void TcadBox::BoxSenTod(double x1, double y1, double x2, double y2, double kakudo, uint8_t _typ,
                        platform::GdiCanvas& _canvas)
{
    if (!AllFinite({x1, y1, x2, y2, kakudo}))
        return;
    if (canvas::IsUndrawnMark(x1, y1) || canvas::IsUndrawnMark(x2, y2))
        return;
    const SideDrawer side{*this, &_canvas, nullptr, _typ};
    const Pt P1{x1, y1};
    const Pt a = Turn(x2 - x1, 0, kakudo), b = Turn(0, y2 - y1, kakudo),
             c = Turn(x2 - x1, y2 - y1, kakudo);
    const Pt A{x1 + a.x, y1 + a.y}, B{x1 + b.x, y1 + b.y}, C{x1 + c.x, y1 + c.y};
    const double dx = std::fabs(x1 - x2), dy = std::fabs(y1 - y2);
    if (dx < 0.001 && dy > 0.001) {
        side(P1, B);
        return;
    }
    if (dx > 0.001 && dy < 0.001) {
        side(P1, A);
        return;
    }
    if (dx <= 0.001 && dy <= 0.001)
        return;
    side(P1, A);
    side(A, C);
    side(C, B);
    side(B, P1);
}

void TcadBox::BoxSenTod2(double x1, double y1, double x2, double y2, double kakudo,
                         platform::GdiCanvas& _canvas)
{
    DrawDiagonalBox(*this, SideDrawer{*this, &_canvas, nullptr, FPentyp}, x1, y1, x2, y2, kakudo, 0);
}

void TcadBox::BoxSenTod4a(double x1, double y1, double x2, double y2, double kakudo)
{
    DrawDiagonalBox(*this, SideDrawer{*this, &FCanvas, nullptr, 1}, x1, y1, x2, y2, kakudo, 0);
}

void TcadBox::BoxSenTod3(double x1, double y1, double x2, double y2, double kakudo,
                         uint8_t _FPenTyp, uint8_t printyo)
{
    DrawDiagonalBox(*this, SideDrawer{*this, &FCanvas, nullptr, _FPenTyp}, x1, y1, x2, y2, kakudo,
                    printyo);
}

void TcadBox::BoxSenTod32d(platform::Direct2DCanvas& Mycanvas, double x1, double y1, double x2,
                           double y2, double kakudo, uint8_t _FPenTyp, uint8_t printyo)
{
    DrawDiagonalBox(*this, SideDrawer{*this, nullptr, &Mycanvas, _FPenTyp}, x1, y1, x2, y2,
                    kakudo, printyo);
}

void TcadBox::InvalidateBoxOutline(double x1, double y1, double x2, double y2, double kakudo,
                                  uint8_t printyo)
{
    QRegion area;
    SideDrawer side{*this, nullptr, nullptr, 1};
    side.area = &area;
    DrawDiagonalBox(*this, side, x1, y1, x2, y2, kakudo, printyo);
    if (host && !area.isEmpty())
        host->invalidate(area);
}

void TcadBox::BoxSenTod4(double x1, double y1, double x2, double y2, double kakudo,
                         uint8_t _FPenTyp, uint8_t printyo)
{
    if (!FDi2D_han) {
        BoxSenTod3(x1, y1, x2, y2, kakudo, _FPenTyp, printyo);
        return;
    }
    Direct2DPass([&](platform::Direct2DCanvas& d2) {
        BoxSenTod32d(d2, x1, y1, x2, y2, kakudo, _FPenTyp, printyo);
    });
}

namespace {

void AxisBox(TcadBox& box, const SideDrawer& side, double x1, double y1, double x2, double y2)
{
    if (!AllFinite({x1, y1, x2, y2}))
        return;
    if (canvas::IsUndrawnMark(x1, y1) || canvas::IsUndrawnMark(x2, y2))
        return;
    if (x1 == x2 && y1 == y2)
        return;
    (void)box;
    side({x1, y1}, {x2, y1});
    side({x2, y1}, {x2, y2});
    side({x2, y2}, {x1, y2});
    side({x1, y2}, {x1, y1});
}

} // namespace

void TcadBox::BoxSenTos3(double x1, double y1, double x2, double y2, uint8_t _FPenTyp)
{
    AxisBox(*this, SideDrawer{*this, &FCanvas, nullptr, _FPenTyp}, x1, y1, x2, y2);
}

void TcadBox::BoxSenTos3d(platform::Direct2DCanvas& Mycanvas, double x1, double y1, double x2,
                          double y2, uint8_t _FPenTyp)
{
    AxisBox(*this, SideDrawer{*this, nullptr, &Mycanvas, _FPenTyp}, x1, y1, x2, y2);
}

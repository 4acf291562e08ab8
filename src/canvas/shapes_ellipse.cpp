// Ellipses in a box, the whole-circle shortcut of the arc drawers, point
// marks whose size follows the zoom, and thin wrappers of the canvas's flood
// fill, pie and rounded rectangle, all given in world coordinates.

#include "canvas/shapes.h"
#include "canvas/tcadbox.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns world-coordinate shapes into pixel calls on a canvas, after tests that drop what should
// not or need not be drawn. The box ellipses and the point mark reject non-finite coordinates and
// the undrawn mark first, then anything outside the view held in left_x, left_y, Right_x and
// Right_y. The circle shortcuts report by their result whether they drew, while the fill, pie and
// rounded rectangle check only for finite input. Fbairitu, the zoom, decides whether a point mark
// appears and how large it is.
bool InSortedBox(double x, double y, double ax, double ay, double bx, double by)
{
    return std::min(ax, bx) <= x && x <= std::max(ax, bx) && std::min(ay, by) <= y &&
           y <= std::max(ay, by);
}

} // namespace

namespace canvas {

bool WholeCircleShortcut(double henpei, double s_kaku, double e_kaku, uint8_t typ)
{
    if (typ != 1 && typ != 2)
        return false;
    // The comparison is exact, so a ratio of 1.0001 already fails the shortcut.
    if (henpei != 1)
        return false;
    return std::fabs(s_kaku - e_kaku) < 0.001 || std::fabs(s_kaku - e_kaku - 360) < 0.001;
}

// Tests the centre, not the corners: a box of any size centred on the mark in both x and y counts
// as undrawn.
bool IsUndrawnBox(double x1, double y1, double x2, double y2)
{
    return std::fabs((x1 + x2) / 2 - kUndrawnMark) < 1e-6 &&
           std::fabs((y1 + y2) / 2 - kUndrawnMark) < 1e-6;
}

// Corners may come in any order, but the quick rejection needs left_x <= Right_x and left_y <=
// Right_y. It tests the bounding box, so an ellipse can pass although its curve misses the view.
bool BoxMeetsView(const TcadBox& box, double X1, double Y1, double X2, double Y2)
{
    const double lx = box.left_x, ly = box.left_y, rx = box.Right_x, ry = box.Right_y;
    if ((X1 < lx && X2 < lx) || (X1 > rx && X2 > rx) || (Y1 < ly && Y2 < ly) ||
        (Y1 > ry && Y2 > ry))
        return false;
    const double sides[4][4] = {{X1, Y1, X2, Y1}, {X1, Y2, X2, Y2}, {X1, Y1, X1, Y2}, {X2, Y1, X2, Y2}};
    for (const auto& s : sides)
        if (SegCrossesRectStrict(s[0], s[1], s[2], s[3], lx, ly, rx, ry))
            return true;
    // With no side crossing the view, one box lies within the other or they are apart, so testing
    // a single corner each way is enough. For a view of 0 to 10 and a box of -5 to 20 on both
    // axes, this test fails and the next one finds (0, 0) inside the box.
    if (InSortedBox(X1, Y1, lx, ly, rx, ry))
        return true;
    return InSortedBox(lx, ly, X1, Y1, X2, Y2);
}

} // namespace canvas

void TcadBox::Ellipsed(double X1, double Y1, double X2, double Y2)
{
    if (!AllFinite({X1, Y1, X2, Y2}) || canvas::IsUndrawnBox(X1, Y1, X2, Y2))
        return;
    if (!canvas::BoxMeetsView(*this, X1, Y1, X2, Y2))
        return;
    FCanvas.Ellipse(WorldToPixelX(X1), WorldToPixelY(Y1), WorldToPixelX(X2), WorldToPixelY(Y2));
}

void TcadBox::Ellipsed2d(double X1, double Y1, double X2, double Y2,
                         platform::Direct2DCanvas& Mycanvas)
{
    if (!AllFinite({X1, Y1, X2, Y2}) || canvas::IsUndrawnBox(X1, Y1, X2, Y2))
        return;
    if (!canvas::BoxMeetsView(*this, X1, Y1, X2, Y2))
        return;
    Mycanvas.Ellipse(WorldToPixelX(X1), WorldToPixelY(Y1), WorldToPixelX(X2), WorldToPixelY(Y2));
}

// True means the circle is drawn; false means nothing was drawn and the canvas is unchanged. After
// true, the clear brush and the chosen pen style stay set.
bool TcadBox::Ellipse(double X1, double Y1, double r, double henpei, double s_kaku, double e_kaku,
                      uint8_t _typ, platform::GdiCanvas& _canvas)
{
    if (!canvas::WholeCircleShortcut(henpei, s_kaku, e_kaku, _typ))
        return false;
    _canvas.Brush.Style = platform::bsClear;
    _canvas.Pen.Style = _typ == 1 ? platform::psSolid : platform::psDot;
    _canvas.Ellipse(WorldToPixelX(X1 - r), WorldToPixelY(Y1 - r), WorldToPixelX(X1 + r),
                    WorldToPixelY(Y1 + r));
    return true;
}

bool TcadBox::Ellipse2d(double X1, double Y1, double r, double henpei, double s_kaku,
                        double e_kaku, uint8_t _typ, platform::Direct2DCanvas& _canvas)
{
    if (!canvas::WholeCircleShortcut(henpei, s_kaku, e_kaku, _typ))
        return false;
    _canvas.Brush.Style = platform::bsClear;
    // Type 2 is dashed here but dotted on the GDI canvas.
    _canvas.Pen.Style = _typ == 1 ? platform::psSolid : platform::psDash;
    _canvas.Ellipse(WorldToPixelX(X1 - r), WorldToPixelY(Y1 - r), WorldToPixelX(X1 + r),
                    WorldToPixelY(Y1 + r));
    return true;
}

void TcadBox::Tend(double X1, double Y1, uint8_t _color, platform::GdiCanvas& DrawCanvas)
{
    if (!AllFinite({X1, Y1}) || canvas::IsUndrawnMark(X1, Y1))
        return;
    if (!InSortedBox(X1, Y1, left_x, left_y, Right_x, Right_y))
        return;
    // FDothyouzi keeps marks visible at low zoom; without it they vanish at 0.6 and below.
    if (!FDothyouzi && !(Fbairitu > 0.6))
        return;

    double radius;
    // Dividing by the zoom keeps the mark's scaled size constant within a band: at zoom 10 the
    // radius is 0.09, at 20 it is 0.045. A boundary value belongs to the lower band, so exactly 30
    // gets pen width 4.
    if (Fbairitu > 30) {
        DrawCanvas.Pen.Width = 1;
        radius = 1.2 / Fbairitu;
        // Filled in the colour the pen had before the mark's colour is set.
        DrawCanvas.Brush.Style = platform::bsSolid;
        DrawCanvas.Brush.Color = DrawCanvas.Pen.Color;
    } else if (Fbairitu > 8) {
        DrawCanvas.Pen.Width = 4;
        radius = 0.9 / Fbairitu;
        DrawCanvas.Brush.Style = platform::bsClear;
    } else if (Fbairitu > 2) {
        DrawCanvas.Pen.Width = 3;
        radius = 0.7 / Fbairitu;
        DrawCanvas.Brush.Style = platform::bsClear;
    } else if (Fbairitu > 0.6) {
        DrawCanvas.Pen.Width = 2;
        radius = 0.6 / Fbairitu;
        DrawCanvas.Brush.Style = platform::bsClear;
    } else {
        DrawCanvas.Pen.Width = 1;
        radius = 0.4 / Fbairitu;
        DrawCanvas.Brush.Style = platform::bsClear;
    }

    // Codes 100, 200, 20 and 220 are special and never reach the Pen_color lookup. Code 200 takes
    // Color without passing it through XorPenColor.
    switch (_color) {
    case 100: DrawCanvas.Pen.Color = XorPenColor(FSentakucol); break;
    case 200: DrawCanvas.Pen.Color = Color; break;
    case 20:
    case 220: DrawCanvas.Pen.Color = XorPenColor(FSentakucol3); break;
    default: DrawCanvas.Pen.Color = XorPenColor(Pen_color[_color]); break;
    }
    DrawCanvas.Pen.Style = platform::psSolid;
    DrawCanvas.Ellipse(WorldToPixelX(X1 - radius), WorldToPixelY(Y1 - radius),
                       WorldToPixelX(X1 + radius), WorldToPixelY(Y1 + radius));
    // Only the width is put back; pen colour, pen style and brush keep the mark's settings.
    DrawCanvas.Pen.Width = 1;
}

void TcadBox::Tend2(double X1, double Y1)
{
    const double least = FDothyouzi ? 0.2 : 0.6;
    if (!(Fbairitu > least))
        return;
    // Passes on a square one world unit wide around the point: (10, 20) gives 9.5, 19.5 to 10.5,
    // 20.5.
    Hani_Saisakuga(X1 - 0.5, Y1 - 0.5, X1 + 0.5, Y1 + 0.5);
}

// The parameter Color hides the Color that Tend uses for code 200.
void TcadBox::FloodFill(double X, double Y, TColor Color, platform::TFillStyle FillStyle)
{
    if (!AllFinite({X, Y}))
        return;
    FCanvas.FloodFill(WorldToPixelX(X), WorldToPixelY(Y), Color, FillStyle);
}

void TcadBox::Pie(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                  double Y4)
{
    if (!AllFinite({X1, Y1, X2, Y2}) || !AllFinite({X3, Y3, X4, Y4}))
        return;
    FCanvas.Pie(WorldToPixelX(X1), WorldToPixelY(Y1), WorldToPixelX(X2), WorldToPixelY(Y2),
                WorldToPixelX(X3), WorldToPixelY(Y3), WorldToPixelX(X4), WorldToPixelY(Y4));
}

void TcadBox::RoundRect(double X1, double Y1, double X2, double Y2, double X3, double Y3)
{
    if (!AllFinite({X1, Y1, X2, Y2}) || !AllFinite({X3, Y3}))
        return;
    // X3 and Y3 are lengths, not positions, so they are only scaled and do not go through the
    // world-to-pixel conversion.
    const double s = mm * Fbairitu;
    FCanvas.RoundRect(WorldToPixelX(X1), WorldToPixelY(Y1), WorldToPixelX(X2), WorldToPixelY(Y2),
                      FloorToPixel(s * X3), FloorToPixel(s * Y3));
}

/*
 * Turns a text's base line, height and angle into a frame shape and draws it. ClipTextBaseLine
 * cuts the base line to the window, ComputeTextFrame builds the shape from the piece that is left,
 * and DrawTextFrame writes it on a target. The first two work in world millimetres and touch no
 * canvas; pixels appear only when drawing. TextFrameGdi runs the whole path for a GDI canvas and
 * writes most bars itself, so its bar code and DrawTextFrame must agree on pen widths.
 */
#include "canvas/text/text_frame.h"

#include "canvas/segments_draw.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_target.h"
#include "canvas/view_pixels.h"
#include "kernel/geometry/segments.h"

#include <algorithm>
#include <cmath>

namespace canvas {

namespace {

enum class Axis { None, A0, A90, A270, A180 };

// Angles are compared as given, without reduction to 0..360: 360 counts as 0, but -90 matches
// nothing and gives None, which leads to the outline.
Axis AxisOf(double k)
{
    if (std::fabs(k) <= 0.01 || std::fabs(k - 360) < 0.01)
        return Axis::A0;
    if (std::fabs(k - 90) < 0.01)
        return Axis::A90;
    if (std::fabs(k - 270) < 0.01)
        return Axis::A270;
    if (std::fabs(k - 180) < 0.01)
        return Axis::A180;
    return Axis::None;
}

} // namespace

bool ClipTextBaseLine(const TextFrameInput& in, double& x1, double& y1, double& x2, double& y2)
{
    // Copies of the ends, since x1 to y2 are also the outputs and are overwritten below while the
    // old line is still needed.
    const double bx = x1, by = y1, ex = x2, ey = y2;
    // A shortcut for a line well within the window: the ends stay as they are, the same result as
    // the full test gives with both ends inside.
    if (in.rayLength == RectRayLength) {
        const WellInsideRect window(in.wx1, in.wy1, in.wx2, in.wy2);
        if (window.contains(bx, by) && window.contains(ex, ey))
            return true;
    }
    const SideCrossings c =
        CrossSides(MakeRectSides(in.wx1, in.wy1, in.wx2, in.wy2), bx, by, ex, ey,
                   in.strictParallel ? CrossingRule::Strict : CrossingRule::Tol, in.rayLength);
    const int n = c.count;
    const bool inA = c.firstInside(), inB = c.secondInside();
    if (inA && inB)
        return true;
    if (inA || inB) {
        // Without a crossing the line is kept whole; the ray test and the crossing test have their
        // own tolerances near a side.
        if (n > 0) {
            if (inA) {
                x2 = c.at[0].x;
                y2 = c.at[0].y;
            } else {
                x1 = c.at[0].x;
                y1 = c.at[0].y;
            }
        }
        return true;
    }
    if (n == 0)
        return false;
    // Both ends outside: the nearest and the farthest crossing along the line.
    const double dx = ex - bx, dy = ey - by, L2 = dx * dx + dy * dy;
    // Written as a negation so that a NaN length leaves here too; a zero length would divide by
    // zero below.
    if (!(L2 > 0))
        return false;
    int lo = 0, hi = 0;
    double ulo = 0, uhi = 0;
    for (int i = 0; i < n; ++i) {
        // Position along the line, 0 at the first end and 1 at the second. For (0,0) to (10,0)
        // with crossings at x = 8 and x = 2, u is 0.8 and 0.2, so the line becomes 2 to 8 whatever
        // order the crossings came in.
        const double u = ((c.at[i].x - bx) * dx + (c.at[i].y - by) * dy) / L2;
        if (i == 0 || u < ulo) {
            ulo = u;
            lo = i;
        }
        if (i == 0 || u > uhi) {
            uhi = u;
            hi = i;
        }
    }
    // Also covers a single crossing, where lo and hi are the same entry.
    if (c.at[lo].x == c.at[hi].x && c.at[lo].y == c.at[hi].y)
        return false; // touches the window at one point only
    x1 = c.at[lo].x;
    y1 = c.at[lo].y;
    x2 = c.at[hi].x;
    y2 = c.at[hi].y;
    return true;
}

TextFrameShape ComputeTextFrame(const TextFrameInput& in)
{
    TextFrameShape out;
    const double d = in.d, s = in.s;
    // The negated comparison rejects a NaN size together with the too small ones.
    if (!(s >= 0.001) || !std::isfinite(d))
        return out;
    double xb = in.X, yb = in.Y, xe = in.sX, ye = in.sY;
    if (!std::isfinite(xb) || !std::isfinite(yb) || !std::isfinite(xe) || !std::isfinite(ye))
        return out;
    // From here on the ends are those of the cut piece, so the frame covers only the part of the
    // text in the window.
    if (!ClipTextBaseLine(in, xb, yb, xe, ye))
        return out;

    // From s = 1.1 up the outline is used at the axis angles too; a text at another angle gets the
    // outline at every size.
    const Axis axis = s < 1.1 ? AxisOf(in.kakudo) : Axis::None;
    if (axis != Axis::None) {
        double mx = 0, my = 0;   // the middle line's offset
        double r1x = 0, r1y = 0; // the box's first corner offset (from B)
        double r2x = 0, r2y = 0; // the second (from E)
        switch (axis) {
        // Offsets point to the side the letters stand on. At 90 degrees that is -x: a base line
        // (0,0) to (0,20) with d = 4 gives the box (-4,0) to (0,20), or a bar along x = -2.
        case Axis::A0: my = d / 2; r2y = d; break;
        case Axis::A90: mx = -d / 2; r1x = -d; break;
        case Axis::A270: mx = d / 2; r1x = d; break;
        case Axis::A180: my = -d / 2; r2y = -d; break;
        case Axis::None: break;
        }
        if (s >= 0.32) {
            out.kind = TextFrameKind::Box;
            out.x1 = xb + r1x;
            out.y1 = yb + r1y;
            out.x2 = xe + r2x;
            out.y2 = ye + r2y;
        } else {
            out.kind = s >= 0.05 ? TextFrameKind::ThickBar : TextFrameKind::ThinBar;
            out.x1 = xb + mx;
            out.y1 = yb + my;
            out.x2 = xe + mx;
            out.y2 = ye + my;
        }
        return out;
    }

    // The outline.
    double tbx = xb, tby = yb, tex = xe, tey = ye;
    // A base line of no length has no normal and would divide by zero; its top points then stay on
    // the base points. Otherwise (nx, ny) is the unit normal to the left of the writing direction:
    // (0,0) to (10,0) gives (0,1).
    if (!(std::fabs(xe - xb) < 0.0001 && std::fabs(ye - yb) < 0.0001)) {
        const double L = std::hypot(xe - xb, ye - yb);
        const double nx = -(ye - yb) / L, ny = (xe - xb) / L;
        tbx = xb + d * nx;
        tby = yb + d * ny;
        tex = xe + d * nx;
        tey = ye + d * ny;
    }
    out.kind = TextFrameKind::Outline;
    auto set = [&](int i, double x, double y) {
        out.px[i] = x;
        out.py[i] = y;
    };
    // Points 0 to 5 run round the box and close it; the step from 5 to 6 draws the marker, a tenth
    // of the height above the base line. Starting at the marker's end lets one polyline draw both.
    if (in.yokotate != 32) {
        const double ax = xb + 0.1 * (tbx - xb), ay = yb + 0.1 * (tby - yb);
        const double fx = xe + 0.1 * (tex - xe), fy = ye + 0.1 * (tey - ye);
        set(0, ax, ay);
        set(1, xb, yb);
        set(2, xe, ye);
        set(3, tex, tey);
        set(4, tbx, tby);
        set(5, ax, ay);
        set(6, fx, fy);
    } else {
        // The same closed path, started near E: the marker runs beside the end side, d / 10 back
        // towards B. With E (10,0), TE (10,4) and d = 4 it goes from (9.6,0) to (9.6,4).
        double ax = xe, ay = ye, fx = tex, fy = tey;
        if (!(std::fabs(tex - xe) < 0.0001 && std::fabs(tey - ye) < 0.0001)) {
            // E -> TE turned a quarter counter-clockwise: back towards B.
            const double L = std::hypot(tex - xe, tey - ye);
            const double qx = -(tey - ye) / L, qy = (tex - xe) / L;
            ax = xe + d / 10 * qx;
            ay = ye + d / 10 * qy;
            fx = tex + d / 10 * qx;
            fy = tey + d / 10 * qy;
        }
        set(0, ax, ay);
        set(1, xe, ye);
        set(2, tex, tey);
        set(3, tbx, tby);
        set(4, xb, yb);
        set(5, ax, ay);
        set(6, fx, fy);
    }
    return out;
}

void DrawTextFrame(TcadBox& box, const TextFrameShape& shape, TextTarget& target)
{
    switch (shape.kind) {
    case TextFrameKind::None: return;
    case TextFrameKind::ThinBar:
        target.SetPenWidth(1);
        target.Line(shape.x1, shape.y1, shape.x2, shape.y2);
        return;
    case TextFrameKind::ThickBar:
        target.SetPenWidth(2);
        target.Line(shape.x1, shape.y1, shape.x2, shape.y2);
        // Back to 1, because the box and the outline take the pen width they find.
        target.SetPenWidth(1);
        return;
    case TextFrameKind::Box:
        target.Rectangle(box.WorldToPixelX(shape.x1), box.WorldToPixelY(shape.y1),
                         box.WorldToPixelX(shape.x2), box.WorldToPixelY(shape.y2));
        return;
    case TextFrameKind::Outline: {
        QPolygon poly;
        for (int i = 0; i < 7; ++i)
            poly << QPoint(box.WorldToPixelX(shape.px[i]), box.WorldToPixelY(shape.py[i]));
        target.Polyline(poly);
        return;
    }
    }
}

void TextFrameGdi(TcadBox& box, double X1, double Y1, double X2, double Y2, double h,
                  double kakudo, int32_t yokotate, platform::GdiCanvas& canvas)
{
    TextFrameInput in;
    in.X = X1;
    in.Y = Y1;
    in.sX = X2;
    in.sY = Y2;
    in.kakudo = kakudo;
    in.d = h;
    in.yokotate = yokotate;
    in.s = h * box.Fbairitu * 0.2;
    // Leaves before the brush and pen are touched; later returns leave them set to clear and
    // solid.
    if (!(in.s >= 0.001))
        return;
    // The target's SetBrushClear and SetPenSolid; the target itself is made
    // only for a frame that is not a bar within the pixels' reach.
    canvas.Brush.Style = platform::bsClear;
    canvas.Pen.Style = platform::psSolid;
    // Only a turned text widens the window. With h = 3 and Fbairitu = 1, s is 0.6 and the margin
    // 0.9 on each side.
    const double m = std::fabs(kakudo) > 0.01 ? 1.5 * in.s : 0;
    in.wx1 = box.left_x - m;
    in.wy1 = box.left_y - m;
    in.wx2 = box.Right_x + m;
    in.wy2 = box.Right_y + m;
    const TextFrameShape shape = ComputeTextFrame(in);
    if (shape.kind == TextFrameKind::ThinBar || shape.kind == TextFrameKind::ThickBar) {
        // A preview is tens of thousands of these: the bar within the
        // pixels' reach goes straight to the canvas, as the target's line
        // would draw it.
        const ViewPixels view{box.mm * box.Fbairitu, box.left_x, box.left_y, box.Height};
        // Computed as doubles first, so the range is tested before view.x and view.y make pixel
        // values. World y grows upwards and pixel y downwards, hence the subtraction from the
        // height.
        const double px1 = view.scale * (shape.x1 - view.leftX);
        const double py1 = view.height - view.scale * (shape.y1 - view.leftY);
        const double px2 = view.scale * (shape.x2 - view.leftX);
        const double py2 = view.height - view.scale * (shape.y2 - view.leftY);
        // A bar out of reach, or with a NaN pixel, fails this test and goes through the target
        // below.
        if (std::fabs(px1) <= kPixelReach && std::fabs(py1) <= kPixelReach &&
            std::fabs(px2) <= kPixelReach && std::fabs(py2) <= kPixelReach) {
            const bool thick = shape.kind == TextFrameKind::ThickBar;
            canvas.Pen.Width = thick ? 2 : 1;
            canvas.MoveTo(view.x(shape.x1), view.y(shape.y1));
            canvas.LineTo(view.x(shape.x2), view.y(shape.y2));
            if (thick)
                canvas.Pen.Width = 1;
            return;
        }
    }
    GdiTextTarget target(box, canvas);
    DrawTextFrame(box, shape, target);
}

} // namespace canvas

// The redraw's own curve painter on the Direct2D back end: the number of
// segments follows the curve's length on the screen; curves far larger than
// the view are cut to the directions facing it; solid curves are one
// polyline (long ones skip the segments far from the view) and dashed ones
// carry their pattern pixel by pixel.

#include "canvas/redraw/full_redraw.h"
#include "canvas/redraw/redraw.h"

#include "canvas/segments_draw.h"
#include "canvas/shapes.h"
#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"

#include <algorithm>
#include <cmath>

namespace canvas::redraw {

namespace {

int32_t Saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Loads the pattern fields for a dashed curve of type 2-9, lengths as the
// table holds them at every zoom.
void LoadArcPattern(TcadBox& box, uint8_t typ)
{
    const RSenpitch& p = box.Senpitch[typ];
    const int64_t a = p[0], b = p[1], g = p[3];
    const bool twoDash = typ == 5 || typ == 6, threeDash = typ == 7 || typ == 8;
    box.ppitch_a1 = Saturate(twoDash || threeDash ? a : a + 1);
    box.paki = Saturate(g);
    box.ppitch_b1 = Saturate(twoDash || threeDash ? b : 0);
    box.ppitch_c1 = Saturate(threeDash ? b : 0);
    box.ptyp = typ;
    box.Cnt = 0;
}

} // namespace

ArcPlan2d PlanArc2d(const TcadBox& box, const Rdata& rec)
{
    ArcPlan2d out;
    const double s = rec.kaisikaku, e = rec.syurokaku;
    for (double v : {rec.ex1, rec.ey1, rec.r, rec.henpei, s, e, rec.katamuki})
        if (!std::isfinite(v))
            return out;
    const ArcPlan plan = PlanArc(box, ArcDrawer::Direct2D, rec.ex1, rec.r, s, e);
    out.c = plan.G;
    if (!plan.draw)
        return out;
    out.draw = true;
    out.tryCircle = plan.tryEllipse;
    out.n = plan.m;
    // The smallest curves take 8 segments whatever their size against the view.
    if (plan.G >= 0.6 && plan.G < 2)
        out.n = 8;

    double F = s, E = e;
    if (E < F)
        E += 360;
    double A = std::fabs(E - F);
    out.whole = A <= 0.001 || std::fabs(A - 360) <= 0.001;
    out.F = F;
    out.A = A;
    if (out.n != 100)
        return out;
    const ArcWindow win = ArcVisibleWindow(box, ArcDrawer::Direct2D, rec.ex1, rec.ey1, rec.r,
                                           rec.henpei, s, e, rec.katamuki, plan);
    if (!win.windowed)
        return out;
    out.n = win.m;
    // A whole ellipse many times the view is cut to 20 or 60 segments
    // whatever its size against the view.
    if (out.whole && std::fabs(rec.henpei - 1) > 0.001)
        out.n = plan.G / 1000 > 50 ? 20 : 60;
    out.whole = false;
    out.F = win.s_kaku;
    E = win.e_kaku;
    out.A = E - out.F;
    if (E < out.F)
        out.A += 360;
    return out;
}

bool FullRedraw::Circle2d()
{
    const uint8_t t = cur.typ;
    if (t != 1 && t != 2)
        return false;
    if (!(std::fabs(cur.henpei - 1) <= 0.001))
        return false;
    const double d = cur.kaisikaku - cur.syurokaku;
    if (!(std::fabs(d) < 0.001 || std::fabs(d - 360) < 0.001))
        return false;
    d2->Brush.Style = platform::bsClear;
    d2->Pen.Style = t == 1 ? platform::psSolid : platform::psDash;
    d2->Ellipse(PixelX(cur.ex1 - cur.r), PixelY(cur.ey1 + cur.r), PixelX(cur.ex1 + cur.r),
                PixelY(cur.ey1 - cur.r));
    return true;
}

void FullRedraw::Arc2d(double start, double end)
{
    Rdata rec = cur;
    rec.kaisikaku = start;
    rec.syurokaku = end;
    const ArcPlan2d plan = PlanArc2d(box, rec);
    if (!plan.draw)
        return;
    const uint8_t typ = cur.typ;
    const bool solid = typ == 1 || typ == 10 || typ == 20;
    const bool dashed = typ >= 2 && typ <= 9;
    if (plan.tryCircle && Circle2d())
        return;
    if (!solid && !dashed)
        return;

    const int n = plan.n;
    const size_t count = size_t(n) + 1;
    ax_.resize(count);
    ay_.resize(count);
    near_.resize(count);
    poly_.resize(n + 1);
    const double r = cur.r, rb = cur.r * cur.henpei, k = cur.katamuki;
    const bool tilted = std::fabs(k) > 1e-4;
    const double kc = std::cos(k * kDegToRad), ks = std::sin(k * kDegToRad);
    for (int i = 0; i <= n; ++i) {
        const double theta =
            AngleNormalize(plan.whole ? i * 360.0 / n : plan.F + i * plan.A / n);
        const double t = theta * kDegToRad;
        const double X = r * std::cos(t), Y = rb * std::sin(t);
        double x = cur.ex1 + X, y = cur.ey1 + Y;
        if (tilted) {
            x = cur.ex1 + (X * kc - Y * ks);
            y = cur.ey1 + (X * ks + Y * kc);
        }
        const size_t u = size_t(i);
        ax_[u] = std::floor(scale_ * (x - box.left_x));
        ay_[u] = box.Height - std::floor(scale_ * (y - box.left_y));
        near_[u] = NearView(x, y);
        poly_[i] = QPoint(FloorToPixel(ax_[u]), FloorToPixel(ay_[u]));
    }

    if (solid && plan.c <= 900) {
        d2->Polyline(poly_);
        return;
    }
    if (dashed)
        LoadArcPattern(box, typ);
    else
        d2->MoveTo(poly_[0].x(), poly_[0].y());
    for (int i = 0; i < n; ++i) {
        const size_t u = size_t(i);
        if (!near_[u]) {
            d2->MoveTo(poly_[i + 1].x(), poly_[i + 1].y());
            continue;
        }
        if (solid) {
            d2->LineTo(poly_[i + 1].x(), poly_[i + 1].y());
            continue;
        }
        // The pixel walk visits every pixel of the step: a step of a huge
        // curve that reaches far off the screen is walked only within reach.
        double u0 = 0, u1 = 1;
        const double dx = ax_[u + 1] - ax_[u], dy = ay_[u + 1] - ay_[u];
        if (!canvas::SegmentWithinSquare(ax_[u], ay_[u], dx, dy, canvas::kPixelReach, u0, u1)) {
            d2->MoveTo(poly_[i + 1].x(), poly_[i + 1].y());
            continue;
        }
        box.SenTypeDdaLine2d(FloorToPixel(ax_[u] + u0 * dx), FloorToPixel(ay_[u] + u0 * dy),
                             FloorToPixel(ax_[u] + u1 * dx), FloorToPixel(ay_[u] + u1 * dy), *d2);
    }
}

} // namespace canvas::redraw

#include "kernel/geometry/arc_hit.h"

#include <algorithm>
#include <cmath>

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/ellipse_window.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"

namespace {

// The two tests differ only in these tolerances.
struct HitRules {
    bool (*isCircle)(double henpei);
    double fullTolerance;
    bool boundIncluded;
};

bool circleForPick(double henpei) { return !(std::fabs(henpei - 1) >= 0.001); }
bool circleForSnap(double henpei) { return henpei >= 0.99 && henpei <= 1.001; }

bool radialHit(double d, double r, double a, bool boundIncluded)
{
    const double off = std::fabs(d - r);
    return boundIncluded ? off <= a : off < a;
}

bool arcHit(const HitRules& rules, double cx, double cy, double r, double kaisikaku,
            double syurokaku, double katamuki, double henpei, double px, double py, double a)
{
    if (!rules.isCircle(henpei))
        return EllipseArcCrossesRect(cx, cy, r, henpei, kaisikaku, syurokaku, katamuki, px - a,
                                     py - a, px + a, py + a);
    const double d = PointDistance(cx, cy, px, py);
    if (std::fabs(AngleNormalize(kaisikaku) - AngleNormalize(syurokaku)) <= rules.fullTolerance)
        return radialHit(d, r, a, rules.boundIncluded);
    if (!radialHit(d, r, a, rules.boundIncluded))
        return false;
    const double s = AngleNormalize(kaisikaku + katamuki);
    // The end folds into [0, 360] so that an arc ending at 360 keeps its end.
    const double e = AngleWrap360(syurokaku + katamuki);
    const double phi = VectorAngleDeg(cx, cy, px, py);
    if (e > s)
        return s <= phi && phi <= e;
    return phi < e || phi > s;
}

// Larger of two angular deviations, folded so that it never exceeds half a turn.
double widerFolded(double m, double delta)
{
    double r = std::max(m, delta);
    if (r > 180)
        r = 360 - r;
    return r;
}

} // namespace

bool ArcHitTest(double cx, double cy, double r, double kaisikaku, double syurokaku,
                double katamuki, double henpei, double px, double py, double a)
{
    static constexpr HitRules pick{circleForPick, 0.0001, false};
    return arcHit(pick, cx, cy, r, kaisikaku, syurokaku, katamuki, henpei, px, py, a);
}

bool ArcHitTest2(double cx, double cy, double r, double kaisikaku, double syurokaku,
                 double katamuki, double henpei, double px, double py, double a)
{
    static constexpr HitRules snap{circleForSnap, 0.001, true};
    return arcHit(snap, cx, cy, r, kaisikaku, syurokaku, katamuki, henpei, px, py, a);
}

bool EllipseArcCrossesRect(double cx, double cy, double r, double henpei, double kaisikaku,
                           double syurokaku, double katamuki, double x1, double y1, double x2,
                           double y2)
{
    const double ry = r * henpei;
    if (EllipseRingShortcuts && WindowClearOfEllipseCircle(cx, cy, r, ry, x1, y1, x2, y2))
        return false;
    // The sample points are turned only by a tilt above a ten-thousandth of
    // a degree.
    const EllipseUnitWindow unit(cx, cy, r, ry, katamuki, 0.0001, x1, y1, x2, y2);
    if (EllipseRingShortcuts && unit.outsideUnitCircle())
        return false;

    // The window of parametric angles to sample: six times the rectangle's
    // angular spread seen from the centre, around the rectangle's direction.
    const double mx = (x1 + x2) / 2;
    const double my = (y1 + y2) / 2;
    const double thetaC = VectorAngleDeg(cx, cy, mx, my);
    const double d1 = std::fabs(VectorAngleDeg(cx, cy, x1, y1) - thetaC);
    const double d2 = std::fabs(VectorAngleDeg(cx, cy, x1, y2) - thetaC);
    const double d3 = std::fabs(VectorAngleDeg(cx, cy, x2, y2) - thetaC);
    const double d4 = std::fabs(VectorAngleDeg(cx, cy, x2, y1) - thetaC);
    double M = widerFolded(d1, d2);
    M = widerFolded(M, d3);
    M = widerFolded(M, d4);
    const double W = 3 * M;
    const double psiC = EllipseParamAngle(thetaC, katamuki, r, ry, cx, cy, mx, my);
    const double ws = AngleNormalize(psiC - W - katamuki);
    const double we = AngleNormalize(psiC + W - katamuki);

    double s = kaisikaku;
    double e = syurokaku;
    const double sw = AngleSweepCcw(kaisikaku, syurokaku);
    double sweep = sw;
    if (sw <= 0.001 || std::fabs(sw - 360) < 0.001) {
        // A whole ellipse: only the window near the rectangle matters.
        s = ws;
        e = we;
        sweep = AngleSweepCcw(s, e);
    } else {
        double psx, psy, pex, pey;
        EllipsePoint(psx, psy, kaisikaku, katamuki, r, ry, cx, cy);
        EllipsePoint(pex, pey, syurokaku, katamuki, r, ry, cx, cy);
        const double rxMin = std::min(x1, x2);
        const double rxMax = std::max(x1, x2);
        const double ryMin = std::min(y1, y2);
        const double ryMax = std::max(y1, y2);
        auto inRect = [&](double x, double y) {
            return x >= rxMin && x <= rxMax && y >= ryMin && y <= ryMax;
        };
        const double alphaS = VectorAngleDeg(cx, cy, psx, psy);
        const double alphaE = VectorAngleDeg(cx, cy, pex, pey);
        bool towardRect;
        if (alphaS <= alphaE)
            towardRect = alphaS <= thetaC && thetaC <= alphaE;
        else
            towardRect = (alphaS <= thetaC && thetaC <= 360) || (0 <= thetaC && thetaC <= alphaE);
        if (inRect(psx, psy) || inRect(pex, pey) || towardRect) {
            // Narrow the arc to the window where the window lies within it;
            // the comparisons are made on parametric angles plus tilt.
            const double A = AngleNormalize(kaisikaku + katamuki);
            const double B = AngleNormalize(syurokaku + katamuki);
            const double WS = AngleNormalize(ws + katamuki);
            const double WE = AngleNormalize(we + katamuki);
            if (A <= B) {
                if (A < WS && A < WE)
                    s = ws;
                if (B > WS && B > WE)
                    e = we;
            } else {
                if (A < WS || A > WE)
                    s = ws;
                if (B < WS || B > WE)
                    e = we;
            }
            sweep = AngleSweepCcw(s, e);
        }
    }

    // The answer is whether any of the 100 chords of equal parametric steps
    // meets the rectangle, in whatever order they are looked at: a window
    // clear of the ellipse or within the ring of its chords meets none, and
    // the look starts at the chord nearest the window's direction, where a
    // chord that meets it mostly is, and goes both ways from there.
    const double step = sweep / 100;
    if (EllipseRingShortcuts && unit.insideRing(step))
        return false;
    const auto sample = [&](int i) {
        Tpointdbl p;
        EllipsePoint(p.x, p.y, AngleNormalize(s + i * step), katamuki, r, ry, cx, cy);
        return p;
    };
    // Only the samples within the directions of the rectangle can meet it.
    const auto crosses = [&](const Tpointdbl& p, const Tpointdbl& q) {
        return SegCrossesRectStrict(p.x, p.y, q.x, q.y, x1, y1, x2, y2);
    };
    if (EllipseRingShortcuts) {
        const EllipseUnitWindow::SampleSpans spans = unit.sampleSpans(s, step, 100);
        if (spans.known)
            return AnyInSampleSpans(
                spans, sample, [](const Tpointdbl&) { return false; }, crosses);
    }
    const int from = EllipseRingShortcuts ? unit.nearestSample(s, step, 100) : 0;
    Tpointdbl low = sample(from);
    Tpointdbl high = low;
    for (int i = from, j = from; i > 0 || j < 100;) {
        if (j < 100) {
            const Tpointdbl p = sample(++j);
            if (crosses(high, p))
                return true;
            high = p;
        }
        if (i > 0) {
            const Tpointdbl p = sample(--i);
            if (crosses(p, low))
                return true;
            low = p;
        }
    }
    return false;
}

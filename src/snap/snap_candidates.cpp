#include "snap/snap_candidates.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/ellipse_window.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "model/tdrawinp.h"
#include "snap/snap_fork.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <span>
#include <utility>

namespace snap {

PointKeiWindow PointKeiWindow::make(double left_x, double left_y, double Right_x,
                                    double Right_y, double bairitu)
{
    PointKeiWindow w;
    w.left_x = left_x;
    w.left_y = left_y;
    w.Right_x = Right_x;
    w.Right_y = Right_y;
    w.bairitu = bairitu;
    w.px = (left_x + Right_x) / 2;
    w.py = (left_y + Right_y) / 2;
    w.a = 4.0 / bairitu;
    w.xmin = std::min(left_x, Right_x);
    w.xmax = std::max(left_x, Right_x);
    w.ymin = std::min(left_y, Right_y);
    w.ymax = std::max(left_y, Right_y);
    // Texts hang below their base line's window a little: the window is
    // widened downwards.
    const double ty1 = left_y - 0.1 * bairitu;
    w.txmin = std::min(left_x, Right_x);
    w.txmax = std::max(left_x, Right_x);
    w.tymin = std::min(ty1, Right_y);
    w.tymax = std::max(ty1, Right_y);
    return w;
}

bool LineWithinRadius(double px, double py, double R, double ax, double ay, double bx,
                      double by)
{
    const Tpointdbl f = LineFoot(ax, ay, bx, by, px, py);
    const double d = PointDistance(px, py, f.x, f.y);
    return d <= R && d > 0;
}

bool SegmentNearWindow(double x1, double y1, double x2, double y2, double wx1, double wy1,
                       double wx2, double wy2)
{
    if (!RectsOverlap(x1, y1, x2, y2, wx1, wy1, wx2, wy2))
        return false;
    const double xmin = std::min(wx1, wx2), xmax = std::max(wx1, wx2);
    const double ymin = std::min(wy1, wy2), ymax = std::max(wy1, wy2);
    if (xmin < x1 && x1 < xmax && ymin < y1 && y1 < ymax)
        return true;
    if (xmin < x2 && x2 < xmax && ymin < y2 && y2 < ymax)
        return true;
    if (std::fabs(x2 - x1) < 1 || std::fabs(y2 - y1) < 1)
        return true;
    const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
    const double R = std::sqrt((xmin - xmax) * (xmin - xmax) + (ymin - ymax) * (ymin - ymax)) / 2;
    return LineWithinRadius(cx, cy, R, x1, y1, x2, y2);
}

bool PointInWindow(double x, double y, double wx1, double wy1, double wx2, double wy2)
{
    const double xmin = std::min(wx1, wx2), xmax = std::max(wx1, wx2);
    const double ymin = std::min(wy1, wy2), ymax = std::max(wy1, wy2);
    return xmin <= x && x <= xmax && ymin <= y && y <= ymax;
}

double ArcSweep(double a, double b)
{
    return (b >= a) ? std::fabs(b - a) : std::fabs(b + 360 - a);
}

double AngleNormalizeKeep360(double x)
{
    if (x > 360)
        return x - 360;
    if (x < 0)
        return x + 360;
    return x;
}

Tpointdbl EllipseSamplePoint(double angle, double cx, double cy, double rx, double ry, double k)
{
    const double u = AngleNormalize(angle) * kDegToRad;
    const double dx = rx * std::cos(u);
    const double dy = ry * std::sin(u);
    if (std::fabs(k) > 0.001) {
        const double kr = k * kDegToRad;
        const double ck = std::cos(kr), sk = std::sin(kr);
        return {cx + dx * ck - dy * sk, cy + dx * sk + dy * ck};
    }
    return {cx + dx, cy + dy};
}

EllipseSampleRange EllipseArcSampleRange(double cx, double cy, double r, double henpei,
                                         double kaisikaku, double syurokaku, double katamuki,
                                         double wx1, double wy1, double wx2, double wy2)
{
    const double rx = r, ry = r * henpei, k = katamuki;
    const double Wx = (wx1 + wx2) / 2, Wy = (wy1 + wy2) / 2;
    double s = kaisikaku, e = syurokaku;

    const double sweep = ArcSweep(kaisikaku, syurokaku);

    // The direction of the window seen from the centre, and how wide the
    // window looks from there.
    const double c = VectorAngleDeg(cx, cy, Wx, Wy);
    const double d1 = std::fabs(VectorAngleDeg(cx, cy, wx1, wy1) - c);
    const double d2 = std::fabs(VectorAngleDeg(cx, cy, wx1, wy2) - c);
    const double d3 = std::fabs(VectorAngleDeg(cx, cy, wx2, wy2) - c);
    const double d4 = std::fabs(VectorAngleDeg(cx, cy, wx2, wy1) - c);
    double m = std::max(d1, d2);
    if (m > 180)
        m = 360 - m;
    for (double d : {d3, d4}) {
        if (d >= m)
            m = d;
        if (m > 180)
            m = 360 - m;
    }
    // The parametric angle of the ellipse point in that direction.
    const double th = AngleNormalize(c - k) * kDegToRad;
    double t = VectorAngleDeg(0, 0, ry * std::cos(th), rx * std::sin(th));
    if (std::fabs(k) >= 0.0001)
        t = AngleNormalize(t + k);

    const bool flat = std::fabs(henpei - 1) > 0.001;
    if (sweep <= 0.001 || std::fabs(sweep - 360) < 0.001) {
        if (flat) {
            const double M = 3 * m;
            s = AngleNormalize(t - M - k);
            e = AngleNormalize(t + M - k);
        } else {
            const double M = 1.2 * m;
            s = c - M - k;
            e = c + M - k;
        }
        return {m, s, e};
    }

    double psx, psy, pex, pey;
    EllipsePoint(psx, psy, kaisikaku, k, rx, ry, cx, cy);
    EllipsePoint(pex, pey, syurokaku, k, rx, ry, cx, cy);
    const bool startCase = PointInWindow(psx, psy, wx1, wy1, wx2, wy2);
    const bool endCase = !startCase && PointInWindow(pex, pey, wx1, wy1, wx2, wy2);
    bool faces = startCase || endCase;
    if (!faces) {
        double as, ae;
        if (henpei == 1) {
            as = AngleNormalize(kaisikaku + k);
            ae = AngleNormalize(syurokaku + k);
        } else {
            as = VectorAngleDeg(cx, cy, psx, psy);
            ae = VectorAngleDeg(cx, cy, pex, pey);
        }
        faces = (ae >= as) ? (as <= c && c <= ae) : ((as <= c && c <= 360) || (0 <= c && c <= ae));
    }
    if (!faces)
        return {m, s, e};

    const double S = AngleNormalize(kaisikaku + k);
    const double E = AngleNormalize(syurokaku + k);
    if (flat) {
        const double M = 3 * m;
        const double lo = AngleNormalize(t - M - k);
        const double hi = AngleNormalize(t + M - k);
        const double A = AngleNormalize(lo + k);
        const double B = AngleNormalize(hi + k);
        if (S <= E) {
            if (S < A && S < B)
                s = lo;
            if (A < E && B < E)
                e = hi;
        } else {
            if (S < A || S > B)
                s = lo;
            if (E < A || E > B)
                e = hi;
        }
    } else {
        const double M = 1.8 * m;
        double lo = AngleNormalize(c - M - k);
        double hi = AngleNormalize(c + M - k);
        if (startCase) {
            lo = kaisikaku;
            hi = AngleNormalize(kaisikaku + M);
        } else if (endCase) {
            lo = AngleNormalize(syurokaku - M);
            hi = syurokaku;
        }
        const double A = AngleNormalize(lo + k);
        const double B = AngleNormalize(hi + k);
        if (S <= E) {
            if (S <= A && S <= B)
                s = lo;
            if (AngleNormalize(s + k) <= B && B <= E)
                e = hi;
        } else {
            s = lo;
            e = hi;
        }
    }
    return {m, s, e};
}

bool EllipseArcMeetsWindow(double cx, double cy, double r, double henpei, double kaisikaku,
                           double syurokaku, double katamuki, double wx1, double wy1,
                           double wx2, double wy2)
{
    const double rx = r, ry = r * henpei;
    // Most ellipses of a drawing are far from the cursor, and this spares
    // them the hundred chords.
    if (WindowClearOfEllipseCircle(cx, cy, rx, ry, wx1, wy1, wx2, wy2))
        return false;
    // The same for the ellipse itself, and for a window within its chords:
    // most ellipses near the cursor are one or the other.
    // The sample points are turned only by a tilt above a thousandth of a
    // degree.
    const EllipseUnitWindow unit(cx, cy, rx, ry, katamuki, 0.001, wx1, wy1, wx2, wy2);
    if (EllipseRingShortcuts && unit.outsideUnitCircle())
        return false;

    const EllipseSampleRange range = EllipseArcSampleRange(
        cx, cy, r, henpei, kaisikaku, syurokaku, katamuki, wx1, wy1, wx2, wy2);
    // Some chord meets the window (SegCrossesRectStrict) when one of its
    // ends is inside or it crosses a side. Neighbouring chords share an
    // end, so each sample point's inside test is made once.
    const RectSides sides = MakeRectSides(wx1, wy1, wx2, wy2);
    auto crossesSide = [&](const Tpointdbl& p, const Tpointdbl& q) {
        for (const TpointDblDbl& g : sides.side) {
            double x, y;
            if (SegIntersectStrict(x, y, p.x, p.y, q.x, q.y, g.x1, g.y1, g.x2, g.y2))
                return true;
        }
        return false;
    };
    const double step = ArcSweep(range.s, range.e) / 100;
    if (EllipseRingShortcuts && unit.insideRing(step))
        return false;
    // The answer is whether any sample point lies inside or any chord
    // crosses a side, in whatever order they are looked at: the look starts
    // at the sample nearest the window's direction, where a chord that
    // meets the window mostly is, and goes both ways from there.
    const auto sample = [&](int i) {
        return EllipseSamplePoint(range.s + i * step, cx, cy, rx, ry, katamuki);
    };
    const auto inside = [&](const Tpointdbl& p) {
        return RayInside(sides, p.x, p.y, CrossingRule::Strict);
    };
    // Only the samples within the directions of the window can meet it.
    if (EllipseRingShortcuts) {
        const EllipseUnitWindow::SampleSpans spans = unit.sampleSpans(range.s, step, 100);
        if (spans.known)
            return AnyInSampleSpans(spans, sample, inside, crossesSide);
    }
    const int from = EllipseRingShortcuts ? unit.nearestSample(range.s, step, 100) : 0;
    Tpointdbl low = sample(from);
    if (inside(low))
        return true;
    Tpointdbl high = low;
    for (int i = from, j = from; i > 0 || j < 100;) {
        if (j < 100) {
            const Tpointdbl p = sample(++j);
            if (inside(p) || crossesSide(high, p))
                return true;
            high = p;
        }
        if (i > 0) {
            const Tpointdbl p = sample(--i);
            if (inside(p) || crossesSide(p, low))
                return true;
            low = p;
        }
    }
    return false;
}

bool ArcNearPoint(double cx, double cy, double r, double kaisikaku, double syurokaku,
                  double katamuki, double henpei, double px, double py, double a)
{
    if (std::fabs(henpei - 1) >= 0.001)
        return EllipseArcMeetsWindow(cx, cy, r, henpei, kaisikaku, syurokaku, katamuki, px - a,
                                     py - a, px + a, py + a);
    // A centre farther than r + a along either axis is not near, and most
    // circles of a drawing are: the distance needs no square root for them.
    // The margin keeps the shortcut on the safe side of the rounding.
    const double reach = (r + a) * (1 + 1e-9);
    if (std::fabs(cx - px) > reach || std::fabs(cy - py) > reach)
        return false;
    const double d = std::sqrt((cx - px) * (cx - px) + (cy - py) * (cy - py));
    const bool near = a > std::fabs(d - r);
    // Not near is no candidate, whether the figure is a full circle or an arc.
    if (!near)
        return false;
    if (std::fabs(AngleNormalize(kaisikaku) - AngleNormalize(syurokaku)) <= 0.0001)
        return true;
    const double s = AngleNormalize(kaisikaku + katamuki);
    const double e = AngleNormalizeKeep360(syurokaku + katamuki);
    const double A = VectorAngleDeg(cx, cy, px, py);
    if (e > s)
        return s <= A && A <= e;
    return A < e || A > s;
}

bool TextNearWindow(const Rdata& t, const PointKeiWindow& w)
{
    // The box's corners lie within h of the base line's ends; a base line
    // farther than that outside the window needs no corners worked out.
    const double reach = 3.0 * std::fabs(w.bairitu) * (1 + 1e-9);
    if (std::max(t.mx1, t.mx2) + reach < w.txmin || std::min(t.mx1, t.mx2) - reach > w.txmax ||
        std::max(t.my1, t.my2) + reach < w.tymin || std::min(t.my1, t.my2) - reach > w.tymax)
        return false;
    double qx[4] = {t.mx1, t.mx2, t.mx1, t.mx2};
    double qy[4] = {t.my1, t.my2, t.my1, t.my2};
    if (!(std::fabs(t.mx2 - t.mx1) < 0.0001 && std::fabs(t.my2 - t.my1) < 0.0001)) {
        const double dx = t.mx2 - t.mx1, dy = t.my2 - t.my1;
        const double L = std::sqrt(dx * dx + dy * dy);
        const double h = 3.0 * w.bairitu;
        qx[2] = t.mx1 - dy * h / L;
        qy[2] = t.my1 + dx * h / L;
        qx[3] = t.mx2 - dy * h / L;
        qy[3] = t.my2 + dx * h / L;
    }
    auto all = [](const double (&v)[4], auto pred) {
        return pred(v[0]) && pred(v[1]) && pred(v[2]) && pred(v[3]);
    };
    if (all(qx, [&](double v) { return v < w.txmin; }))
        return false;
    if (all(qx, [&](double v) { return v > w.txmax; }))
        return false;
    if (all(qy, [&](double v) { return v < w.tymin; }))
        return false;
    if (all(qy, [&](double v) { return v > w.tymax; }))
        return false;
    return true;
}

bool PointKeiTakes(const Rdata& r, const PointKeiWindow& w)
{
    switch (r.ztyp) {
    case DrSen: {
        // The window's own rejections first: they decide most lines without
        // a square root.
        if ((r.x1 < w.xmin && r.x2 < w.xmin) || (r.x1 > w.xmax && r.x2 > w.xmax) ||
            (r.y1 < w.ymin && r.y2 < w.ymin) || (r.y1 > w.ymax && r.y2 > w.ymax))
            return false;
        const double L =
            std::sqrt((r.x1 - r.x2) * (r.x1 - r.x2) + (r.y1 - r.y2) * (r.y1 - r.y2)) * w.bairitu;
        if (L > 0.8 || r.sflg2 >= 64)
            return SegmentNearWindow(r.x1, r.y1, r.x2, r.y2, w.left_x, w.left_y, w.Right_x,
                                     w.Right_y);
        return false;
    }
    case DrMozi: {
        if (w.bairitu < 0.4) {
            const double L = std::sqrt((r.mx1 - r.mx2) * (r.mx1 - r.mx2) +
                                       (r.my1 - r.my2) * (r.my1 - r.my2)) *
                             w.bairitu;
            if (L <= 0.4)
                return false;
        }
        if (w.bairitu > 90)
            return false;
        return TextNearWindow(r, w);
    }
    case Dren:
        // The size rule first: it is the cheap half of the test.
        return r.r * w.bairitu >= 0.4 &&
               ArcNearPoint(r.ex1, r.ey1, r.r, r.kaisikaku, r.syurokaku, r.katamuki, r.henpei,
                            w.px, w.py, w.a);
    case DrTen:
        return w.bairitu >= 0.2 &&
               PointInWindow(r.tx1, r.ty1, w.left_x, w.left_y, w.Right_x, w.Right_y);
    default:
        return false;
    }
}

bool PointKeiFullScan(const Tdrawinp& store, const PointKeiWindow& w, TRsakuga& out)
{
    out.clear();
    if (store.Fdata.empty() || store.FSakugaData.empty())
        return false;

    const int64_t n = static_cast<int64_t>(store.FSakugaData.size());
    const model::PassSplit split = model::SplitPass(PointKeiShape, n);
    const Rdata* recs = store.Fdata.data();
    const int64_t count = static_cast<int64_t>(store.Fdata.size());
    const Rsakuga* list = store.FSakugaData.data();
    const RRead_Check& states = store.FRead_Check;

    std::array<TRsakuga, model::MaxPassParts> parts;
    model::RunPassParts(split, [&](int part, int64_t first, int64_t last) {
        TRsakuga found;
        for (int64_t i = first; i <= last; ++i) {
            const int32_t k = list[i].DataBan;
            // A draw list older than the figure list: this part stops,
            // what it found so far stays.
            if (k < 0 || k >= count)
                break;
            const Rdata& r = recs[k];
            if (!PointKeiLayerShown(states, r))
                continue;
            if (PointKeiTakes(r, w))
                found.push_back({k});
        }
        parts[static_cast<size_t>(part)] = std::move(found);
    });
    for (int p = 0; p < split.parts; ++p)
        out.insert(out.end(), parts[static_cast<size_t>(p)].begin(),
                   parts[static_cast<size_t>(p)].end());
    return !out.empty();
}

namespace {

// The places in the draw list (of the given runs, the end of the list
// last) of the given figures, ascending, in draw-list order: run after run,
// each figure's place in it counted from the list's table of places
// (DrawList::preparePlaces, made beforehand).
void PlacesOfSorted(const model::DrawList& list, const std::vector<size_t>& runs,
                    std::span<const int32_t> figures, std::vector<size_t>& places)
{
    for (size_t j = 0; j + 1 < runs.size(); ++j)
        for (const int32_t k : figures) {
            const size_t at = list.placeInRun(j, k);
            if (at != model::DrawList::npos)
                places.push_back(at);
        }
}

// Every place in the draw list of the given figures (sorted first), in
// draw-list order.
void PlacesInDrawList(const model::DrawList& list, const std::vector<size_t>& runs,
                      std::vector<int32_t>& figures, std::vector<size_t>& places)
{
    std::sort(figures.begin(), figures.end());
    places.clear();
    places.reserve(figures.size());
    PlacesOfSorted(list, runs, figures, places);
}

bool FiniteWindow(const PointKeiWindow& w)
{
    for (const double v : {w.xmin, w.xmax, w.ymin, w.ymax, w.txmin, w.txmax, w.tymin, w.tymax,
                           w.px, w.py, w.a, w.bairitu})
        if (!std::isfinite(v))
            return false;
    return true;
}

// The windows the index is asked with: each holds every figure of its kind
// that the pass could take, with margins far above the rounding of the
// pass's own tests.
model::NearQuery PointKeiQuery(const PointKeiWindow& w)
{
    model::NearQuery q;
    const model::NearWindow window{w.xmin, w.ymin, w.xmax, w.ymax};
    q.window[static_cast<size_t>(model::NearClass::Lines)] = window;
    q.window[static_cast<size_t>(model::NearClass::Points)] = window;
    // Circles by their distance from the window's centre, within w.a.
    const double a = std::fabs(w.a) * (1 + 1e-6) +
                     1e-9 * std::max({1.0, std::fabs(w.px), std::fabs(w.py)});
    q.window[static_cast<size_t>(model::NearClass::Circles)] = {w.px - a, w.py - a, w.px + a,
                                                               w.py + a};
    // Texts by their base line, within the height of their box of the text
    // window; at a zoom above 90 none is taken.
    if (w.bairitu <= 90) {
        const double h = 3.0 * std::fabs(w.bairitu) * (1 + 1e-6) +
                         1e-9 * std::max({1.0, std::fabs(w.txmin), std::fabs(w.txmax),
                                          std::fabs(w.tymin), std::fabs(w.tymax)});
        q.window[static_cast<size_t>(model::NearClass::Texts)] = {w.txmin - h, w.tymin - h,
                                                                 w.txmax + h, w.tymax + h};
    }
    return q;
}

// Draw lists of more runs than this are scanned whole.
constexpr size_t MaxSearchedRuns = 16;

// The pass through the index of where the figures lie: the figures near the
// window are looked up in the draw list, run by run, and taken in draw-list
// order. A part of the scan stops at an entry that names no figure; so are
// the places behind the first such entry of their part left out. False when
// the index cannot answer (the caller scans).
bool PointKeiByIndex(const Tdrawinp& store, const PointKeiWindow& w, TRsakuga& out)
{
    out.clear();
    if (!FiniteWindow(w))
        return false;
    std::vector<size_t> runs;
    const model::DrawList& list = store.FSakugaData;
    if (!list.runStarts(runs, MaxSearchedRuns))
        return false;
    runs.push_back(list.size());

    std::vector<int32_t> near;
    store.NearIndex().Near(store.Fdata, PointKeiQuery(w), near);

    const int64_t count = static_cast<int64_t>(store.Fdata.size());
    const RRead_Check& states = store.FRead_Check;
    const Rsakuga* entries = list.data();
    const Rdata* recs = store.Fdata.data();
    // The records lie all over memory: each part takes its share of the
    // figures in index order, so that the records are read in the order
    // they lie, each asked for a few figures ahead of its test so that their
    // reads overlap; the figures it takes come out in index order too. Many
    // figures are tested on two cores, every other one each (the index
    // gives them kind by kind, and the kinds cost unlike), and each core
    // looks up the places of its own; the two lists of places, each in
    // draw-list order, are merged.
    constexpr size_t Ahead = 8;
    const size_t parts = near.size() < SnapSharedFrom ? 1 : 2;
    list.preparePlaces();
    std::array<std::vector<size_t>, 2> placesBy;
    const auto testShare = [&](int part) {
        std::vector<int32_t> share;
        share.reserve(near.size() / parts + 1);
        for (size_t i = static_cast<size_t>(part); i < near.size(); i += parts)
            share.push_back(near[i]);
        std::sort(share.begin(), share.end());
        std::vector<int32_t> taken;
        taken.reserve(share.size());
        for (size_t i = 0; i < share.size(); ++i) {
            if (i + Ahead < share.size())
                __builtin_prefetch(&recs[share[i + Ahead]]);
            const Rdata& r = recs[share[i]];
            if (PointKeiLayerShown(states, r) && PointKeiTakes(r, w))
                taken.push_back(share[i]);
        }
        std::vector<size_t>& places = placesBy[static_cast<size_t>(part)];
        places.reserve(taken.size());
        PlacesOfSorted(list, runs, taken, places);
    };
    if (parts == 1)
        testShare(0);
    else
        ForkTwo(testShare);
    std::vector<size_t> places;
    places.reserve(placesBy[0].size() + placesBy[1].size());
    std::merge(placesBy[0].begin(), placesBy[0].end(), placesBy[1].begin(), placesBy[1].end(),
               std::back_inserter(places));

    // Where each part stops: its first entry outside the figure list. In an
    // ascending run those lie at its start (below 0) and at its end.
    const model::PassSplit split =
        model::SplitPass(PointKeiShape, static_cast<int64_t>(list.size()));
    std::array<int64_t, model::MaxPassParts> stop{};
    for (int p = 0; p < split.parts; ++p)
        stop[static_cast<size_t>(p)] = split.last[static_cast<size_t>(p)] + 1;
    for (size_t j = 0; j + 1 < runs.size(); ++j) {
        const int64_t good = static_cast<int64_t>(list.lowerBoundInRun(runs[j], runs[j + 1], 0));
        const int64_t beyond = static_cast<int64_t>(list.lowerBoundInRun(
            runs[j], runs[j + 1],
            static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max()))));
        const std::pair<int64_t, int64_t> bad[2] = {
            {static_cast<int64_t>(runs[j]), good}, {beyond, static_cast<int64_t>(runs[j + 1])}};
        for (const auto& [b0, b1] : bad) {
            if (b0 >= b1)
                continue;
            for (int p = 0; p < split.parts; ++p) {
                const size_t q = static_cast<size_t>(p);
                if (split.emptyPart(p) || b1 <= split.first[q] || b0 > split.last[q])
                    continue;
                stop[q] = std::min(stop[q], std::max(b0, split.first[q]));
            }
        }
    }
    int part = 0;
    for (const size_t place : places) {
        const int64_t i = static_cast<int64_t>(place);
        while (part + 1 < split.parts && i > split.last[static_cast<size_t>(part)])
            ++part;
        if (i < stop[static_cast<size_t>(part)])
            out.push_back(entries[place]);
    }
    return true;
}

} // namespace

TRsakuga NearSquareEntries(const Tdrawinp& store, double x, double y, double a)
{
    const model::DrawList& list = store.FSakugaData;
    const int64_t count = static_cast<int64_t>(store.Fdata.size());
    TRsakuga out;
    // Far wider than the rounding of any test of the square.
    const double m = 1e-6 * a + 1e-9 * std::max({1.0, std::fabs(x), std::fabs(y)});
    const model::NearWindow square{x - a - m, y - a - m, x + a + m, y + a + m};
    std::vector<size_t> runs;
    if (!NearEntriesByIndex || !(a > 0) ||
        !std::isfinite(square.x0 + square.y0 + square.x1 + square.y1) ||
        !list.runStarts(runs, MaxSearchedRuns)) {
        out.reserve(list.size());
        for (const Rsakuga& e : list)
            if (e.DataBan >= 0 && e.DataBan < count)
                out.push_back(e);
        return out;
    }
    runs.push_back(list.size());
    model::NearQuery q;
    q.window.fill(square);
    std::vector<int32_t> near;
    store.NearIndex().Near(store.Fdata, q, near);
    list.preparePlaces();
    std::vector<size_t> places;
    PlacesInDrawList(list, runs, near, places);
    out.reserve(places.size());
    for (const size_t place : places)
        out.push_back(list[place]);
    return out;
}

bool PointKeiFullScan(const Tdrawinp& store, double left_x, double left_y, double Right_x,
                      double Right_y, double bairitu, TRsakuga& out)
{
    return PointKeiFullScan(store, PointKeiWindow::make(left_x, left_y, Right_x, Right_y, bairitu),
                            out);
}

} // namespace snap

bool Point_kei(Tdrawinp& store, double left_x, double left_y, double Right_x, double Right_y,
               double bairitu)
{
    store.M_SakugaData.clear();
    if (store.Fdata.empty() || store.FSakugaData.empty())
        return false;
    const snap::PointKeiWindow w =
        snap::PointKeiWindow::make(left_x, left_y, Right_x, Right_y, bairitu);
    try {
        if (!snap::PointKeiByIndex(store, w, store.M_SakugaData))
            snap::PointKeiFullScan(store, w, store.M_SakugaData);
#ifndef NDEBUG
        // Every build with checks compares the answer with the whole walk:
        // a figure moved in place without a word to its list would leave
        // the index behind, a figure the index files in no cell its windows
        // look at would never be found, and either way the snaps miss it.
        TRsakuga scanned;
        snap::PointKeiFullScan(store, w, scanned);
        if (scanned != store.M_SakugaData)
            qFatal("Point_kei: the index of where the figures lie disagrees with the whole walk "
                   "(a figure moved in place without FigureList::touched, or one the index "
                   "files where no window looks)");
#endif
    } catch (...) {
        store.M_SakugaData.clear();
        return false;
    }
    return !store.M_SakugaData.empty();
}

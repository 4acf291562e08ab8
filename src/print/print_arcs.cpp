#include "print/print_arcs.h"

#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "platform/gdi_canvas.h"
#include "print/print_primitives.h"

#include <QPointF>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace print {

namespace {

// Beyond this many samples an arc is printed solid: its dashes would take
// longer than any sheet is worth, and larger counts no longer fit the
// sample arithmetic.
constexpr double kMaxSamples = 1e8;
// Up to this many samples an arc's walk takes every one of them; beyond, it
// takes only the runs of samples that may come onto the page (SamplesOnPage).
constexpr int64_t kWalkedWhole = int64_t(1) << 20;
// The runs SamplesOnPage halves the samples into go no shorter than this.
constexpr int64_t kShortestRun = 1024;

struct ArcShape {
    double X1, Y1, r, henpei, katamuki;
    bool tilted;
    double tc = 1, ts = 0; // cosine and sine of the tilt

    ArcShape(double x, double y, double r_, double h, double k)
        : X1(x), Y1(y), r(r_), henpei(h), katamuki(k), tilted(std::fabs(k) > 0.0001)
    {
        if (tilted) {
            const double t = AngleNormalize(k) * kDegToRad;
            tc = std::cos(t);
            ts = std::sin(t);
        }
    }

    // The arc on the page as c + u cos t + v sin t (t the arc's angle in
    // radians), mapped as every point is: the map is affine, so the page's
    // ellipse is the drawing's, mirrored or stretched as the frame maps it.
    void onPage(const TcadBox& box, uint8_t bun_No, QPointF& c, QPointF& u, QPointF& v) const
    {
        c = box.Print_ZahyoF(X1, Y1, bun_No);
        u = box.Print_ZahyoF(X1 + r * tc, Y1 + r * ts, bun_No) - c;
        v = box.Print_ZahyoF(X1 - r * henpei * ts, Y1 + r * henpei * tc, bun_No) - c;
    }

    void at(double a, double& x, double& y) const
    {
        const double t = AngleNormalize(a) * kDegToRad;
        const double u = r * std::cos(t), v = r * henpei * std::sin(t);
        if (tilted) {
            x = X1 + u * tc - v * ts;
            y = Y1 + u * ts + v * tc;
        } else {
            x = X1 + u;
            y = Y1 + v;
        }
    }
};

// The arc's square Q against the frame test box.
bool ArcReachesFrame(const TcadBox& box, double X1, double Y1, double r)
{
    const FrameTestBox B = FrameTestBoxOf(box);
    // The unturned frame takes its corners as they stand here.
    const bool turned = box.SunPo.pri_kakudo != 0;
    const double lx = turned ? B.loX() : box.Pleft_x, ly = turned ? B.loY() : box.Pleft_y;
    const double hx = turned ? B.hiX() : box.PRight_x, hy = turned ? B.hiY() : box.PRight_y;
    const double qx1 = X1 - r, qx2 = X1 + r, qy1 = Y1 - r, qy2 = Y1 + r;
    if ((qx1 < lx && qx2 < lx) || (qx1 > hx && qx2 > hx) || (qy1 < ly && qy2 < ly) ||
        (qy1 > hy && qy2 > hy))
        return false;
    const auto meets = [&](double ax, double ay, double bx, double by) {
        return SegCrossesRectStrict(ax, ay, bx, by, B.x1, B.y1, B.x2, B.y2);
    };
    if (meets(qx1, qy1, qx2, qy1) || meets(qx1, qy2, qx2, qy2) || meets(qx1, qy1, qx1, qy2) ||
        meets(qx2, qy1, qx2, qy2))
        return true;
    if (qx1 >= B.loX() && qx1 <= B.hiX() && qy1 >= B.loY() && qy1 <= B.hiY())
        return true;
    return B.loX() >= std::min(qx1, qx2) && B.loX() <= std::max(qx1, qx2) &&
           B.loY() >= std::min(qy1, qy2) && B.loY() <= std::max(qy1, qy2);
}

// Every point of the arc maps into the printer's range: the corners of the
// box that holds the whole ellipse do, and the mapping is affine.
bool ArcMappable(const TcadBox& box, double X1, double Y1, double r, double henpei,
                 uint8_t bun_No)
{
    const double e = std::fabs(r) * std::max(1.0, std::fabs(henpei));
    QPoint p;
    return std::isfinite(e) && PrintPoint(box, X1 - e, Y1 - e, bun_No, p) &&
           PrintPoint(box, X1 + e, Y1 + e, bun_No, p) && PrintPoint(box, X1 - e, Y1 + e, bun_No, p) &&
           PrintPoint(box, X1 + e, Y1 - e, bun_No, p);
}

struct DashLengths {
    double D1 = 0, G = 0, D2 = 0, D3 = 0;
};

DashLengths DashesOf(const TcadBox& box, uint8_t typ, bool dotForm)
{
    const auto row = [&](int t) -> const RprSenpitch& { return box.prSenpitch[size_t(t)]; };
    const double k = box.Pmm_x;
    DashLengths d;
    if (typ >= 2 && typ <= 9) {
        const RprSenpitch& e = row(typ);
        d.D1 = k * e[0];
        d.G = k * e[3];
        if (typ >= 5 && typ <= 8)
            d.D2 = k * e[1];
        if (typ == 7 || typ == 8)
            d.D3 = k * e[1];
    } else if (!dotForm && typ >= 10 && typ <= 40) {
        const RprSenpitch& e = row(typ);
        d.D1 = k * e[0];
        d.G = k * e[3];
        d.D2 = k * e[1];
    } else {
        d.D1 = k * row(1)[0];
        d.G = k * row(1)[3];
    }
    return d;
}

enum class Marking { PenDots, Pixels };

// The runs of samples of an arc's walk (sample i at angle `angleOf(i)`
// degrees) whose points may come onto a page of `w` x `h` pixels, for an
// arc that is c + u cos t + v sin t there: a run is left out where its
// piece of the arc keeps `margin` pixels off the page. The piece between
// two samples strays from their chord by at most (|u| + |v|) h^2 / 8 (h the
// angle between them in radians, the bound of the curve's second
// derivative), so a piece whose chord's box, grown by that and the margin,
// misses the page misses it; the others are halved down to kShortestRun
// samples. Adjacent runs are joined, in the walk's order.
template <class AngleOf>
std::vector<std::pair<int64_t, int64_t>> SamplesOnPage(int64_t n, AngleOf angleOf, QPointF c, QPointF u, QPointF v,
                                                       double w, double h, double margin)
{
    const double bend = std::hypot(u.x(), u.y()) + std::hypot(v.x(), v.y());
    const auto at = [&](int64_t i) {
        const double t = angleOf(i) * kDegToRad;
        return c + u * std::cos(t) + v * std::sin(t);
    };
    const auto mayMeet = [&](int64_t a, int64_t b) {
        const QPointF p = at(a), q = at(b);
        const double turn = std::fabs(angleOf(b) - angleOf(a)) * kDegToRad;
        const double grow = bend * turn * turn / 8 + margin;
        return std::max(p.x(), q.x()) + grow >= 0 && std::min(p.x(), q.x()) - grow <= w &&
               std::max(p.y(), q.y()) + grow >= 0 && std::min(p.y(), q.y()) - grow <= h;
    };
    std::vector<std::pair<int64_t, int64_t>> runs;
    // Depth first, the first half before the second: the runs come in order.
    std::vector<std::pair<int64_t, int64_t>> stack{{0, n}};
    while (!stack.empty()) {
        const auto [a, b] = stack.back();
        stack.pop_back();
        if (!mayMeet(a, b))
            continue;
        if (b - a <= kShortestRun) {
            if (!runs.empty() && runs.back().second + 1 >= a)
                runs.back().second = b;
            else
                runs.emplace_back(a, b);
            continue;
        }
        const int64_t mid = a + (b - a) / 2;
        stack.emplace_back(mid, b);
        stack.emplace_back(a, mid);
    }
    return runs;
}

bool ArcEntry(TcadBox& box, double X1, double Y1, double r, double henpei, double s_kaku,
              double e_kaku, double katamuki, uint8_t _typ, platform::GdiCanvas& _canvas,
              uint8_t bun_No, Marking marking)
{
    if (!AllFinite({X1, Y1, r, henpei, s_kaku, e_kaku, katamuki}))
        return false;
    if (!ArcReachesFrame(box, X1, Y1, r) || !ArcMappable(box, X1, Y1, r, henpei, bun_No))
        return false;
    const double sweep = ArcSweep(s_kaku, e_kaku);
    const double count = std::ceil(26 * box.Pmm_x * r * box.FPrintbairitu * sweep / 360);
    if (_typ == 1 || count > kMaxSamples) {
        ArcdPrint(box, X1, Y1, r, henpei, s_kaku, e_kaku, katamuki, _typ, _canvas, bun_No);
        return true;
    }
    if (!(count > 0))
        return true;
    const int64_t n = int64_t(count);
    const DashLengths d = DashesOf(box, _typ, marking == Marking::Pixels);
    const double b1 = d.D1, b2 = b1 + d.G, b3 = b2 + d.D2, b4 = b3 + d.G, b5 = b4 + d.D3,
                 b6 = b5 + d.G;
    const double step = r * box.FPrintbairitu * box.Pmm_x * 2 * std::numbers::pi * sweep /
                        (360 * double(n));
    const bool whole = sweep == 0 || sweep == 360;
    const ArcShape arc(X1, Y1, r, henpei, katamuki);
    const TColor colour = _canvas.Pen.Color;

    bool marked = false;
    QPoint q;
    double pos = 0;
    const auto angleOf = [&](int64_t i) {
        return whole ? double(i) * 360 / double(n) : s_kaku + double(i) * sweep / double(n);
    };
    const auto mark = [&](int64_t i) {
        double x = 0, y = 0;
        arc.at(angleOf(i), x, y);
        QPoint p;
        if (!PrintPoint(box, x, y, bun_No, p))
            return;
        if (marking == Marking::Pixels) {
            _canvas.SetPixel(p.x(), p.y(), colour);
            return;
        }
        // The pen stands at q: a stroke of no length, one dot of the pen.
        if (marked)
            _canvas.LineTo(q.x(), q.y());
        _canvas.MoveTo(p.x(), p.y());
        q = p;
        marked = true;
    };

    // A page that takes curves gets each dash as the piece of the arc from
    // its first sample to its last (a dash of one sample stays its mark).
    const bool curves = _canvas.TakesCurves();
    QPointF pc, pu, pv;
    if (curves)
        arc.onPage(box, bun_No, pc, pu, pv);
    const auto piece = [&](std::pair<int64_t, int64_t> dash) {
        if (dash.first == dash.second) {
            mark(dash.first);
            if (marking == Marking::PenDots)
                _canvas.LineTo(q.x(), q.y());
            marked = false;
        } else {
            _canvas.ArcCurve(pc, pu, pv, angleOf(dash.first) * kDegToRad,
                             angleOf(dash.second) * kDegToRad);
        }
    };
    // From the walk's first restart on its samples repeat exactly: on a
    // circle of the page, whose length runs with the angle as the walk's
    // steps do, the dashes of the walk's first turn are the pen's own
    // pattern along the whole arc. (A page starts a pattern afresh where a
    // path is cut: only an arc wholly on the page.)
    const double R = std::fabs(r) * box.FPrintbairitu * box.Pmm_x;
    const bool mayPattern = curves && henpei == 1 && box.Pmm_x == box.Pmm_y && pc.x() - R >= 0 &&
                            pc.x() + R <= _canvas.width() && pc.y() - R >= 0 &&
                            pc.y() + R <= _canvas.height();
    int64_t period = -1; // samples before the walk first starts again from nothing
    std::vector<std::pair<int64_t, int64_t>> firstTurn; // its dashes, at most three
    std::pair<int64_t, int64_t> current{-1, -1};        // the dash being walked
    std::vector<double> pattern;                        // the page's, once known
    const auto finished = [&](std::pair<int64_t, int64_t> dash) {
        if (!pattern.empty())
            return;
        if (mayPattern && period < 0)
            firstTurn.push_back(dash);
        else
            piece(dash);
    };
    const auto dash = [&](int64_t i) {
        if (!curves) {
            mark(i);
        } else if (current.first >= 0 && current.second + 1 == i) {
            current.second = i;
        } else {
            if (current.first >= 0)
                finished(current);
            current = {i, i};
        }
    };
    const auto restart = [&](int64_t i) {
        pos = 0;
        if (period >= 0)
            return;
        period = i + 1;
        if (!mayPattern)
            return;
        // A dash running on into the next turn (no gap) joins its first.
        const bool across = current.first >= 0 && current.second == i;
        if (!across && current.first >= 0) {
            firstTurn.push_back(current);
            current = {-1, -1};
        }
        if (!across && !firstTurn.empty() && firstTurn.front().first == 0) {
            for (size_t k = 0; k < firstTurn.size(); ++k) {
                const auto [first, last] = firstTurn[k];
                // A one-pixel pen's dash of one sample has no length to show.
                if (first == last && marking == Marking::Pixels) {
                    pattern.clear();
                    break;
                }
                const int64_t next = k + 1 < firstTurn.size() ? firstTurn[k + 1].first : period;
                pattern.push_back(double(last - first) * step);
                pattern.push_back(double(next - last) * step);
            }
        }
        if (pattern.empty())
            for (const auto& one : firstTurn)
                piece(one);
        firstTurn.clear();
    };

    // One sample of the walk from `p`: whether it is marked, and whether
    // the pattern starts again after it (from 0).
    struct Walked {
        bool mark = false, restarts = false;
    };
    // The pattern's parts end at b1 to b6: dash, gap, dash, gap, dash, gap.
    // It starts again after its last gap, and after a part whose next is of
    // no length.
    const std::array<double, 6> ends{b1, b2, b3, b4, b5, b6};
    const std::array<bool, 6> endsPattern{d.G == 0, d.D2 == 0, false, d.D3 == 0, false, true};
    const auto advance = [&](double& p) {
        Walked w;
        for (size_t part = 0; part < ends.size(); ++part)
            if (p < ends[part]) {
                w.mark = part % 2 == 0;
                p += step;
                w.restarts = p >= ends[part] && endsPattern[part];
                break;
            }
        return w;
    };
    const auto walk = [&](int64_t from, int64_t to) {
        for (int64_t i = from; i <= to; ++i) {
            const Walked w = advance(pos);
            if (w.mark)
                dash(i);
            if (w.restarts)
                restart(i);
        }
    };
    // An arc of more samples than a page of it shows: since the walk
    // starts again from nothing at every restart, sample i stands where
    // sample i mod `repeat` does (the samples up to the first restart), so
    // each run of samples that may come onto the page is walked from its
    // phase, and the rest not at all.
    int64_t repeat = 0;
    if (n > kWalkedWhole && !mayPattern) {
        double p = 0;
        for (int64_t i = 0; i < std::min<int64_t>(n, kWalkedWhole) && repeat == 0; ++i)
            if (advance(p).restarts)
                repeat = i + 1;
    }
    if (repeat == 0) {
        walk(0, n);
    } else {
        if (!curves)
            arc.onPage(box, bun_No, pc, pu, pv);
        const double margin = std::max(1, _canvas.Pen.Width) + 2;
        for (const auto& [first, last] :
             SamplesOnPage(n, angleOf, pc, pu, pv, _canvas.width(), _canvas.height(), margin)) {
            pos = 0;
            for (int64_t i = first - first % repeat; i < first; ++i)
                advance(pos);
            walk(first, last);
        }
    }
    if (!curves)
        return true;
    if (current.first >= 0)
        finished(current);
    for (const auto& one : firstTurn)
        piece(one);
    if (!pattern.empty()) {
        _canvas.ArcCurve(pc, pu, pv, angleOf(0) * kDegToRad, angleOf(n) * kDegToRad, pattern);
        // The pattern's last dash may end with the arc at no length.
        if (current.first >= 0 && current.first == current.second)
            piece(current);
    }
    return true;
}

} // namespace

double ArcSweep(double s_kaku, double e_kaku)
{
    return e_kaku > s_kaku ? std::fabs(e_kaku - s_kaku) : std::fabs(e_kaku + 360 - s_kaku);
}

void ArcdPrint(TcadBox& box, double X1, double Y1, double r, double henpei, double s_kaku,
               double e_kaku, double katamuki, uint8_t, platform::GdiCanvas& _canvas,
               uint8_t bun_No)
{
    const double sweep = ArcSweep(s_kaku, e_kaku);
    const ArcShape arc(X1, Y1, r, henpei, katamuki);
    if (_canvas.TakesCurves()) {
        if (!ArcMappable(box, X1, Y1, r, henpei, bun_No))
            return;
        QPointF c, u, v;
        arc.onPage(box, bun_No, c, u, v);
        const double a0 = sweep != 0 ? s_kaku : 0;
        _canvas.ArcCurve(c, u, v, a0 * kDegToRad, (a0 + (sweep != 0 ? sweep : 360)) * kDegToRad);
        return;
    }
    QPolygon points;
    points.reserve(101);
    for (int i = 0; i <= 100; ++i) {
        const double a = sweep != 0 ? s_kaku + i * sweep / 100 : i * 3.6;
        double x = 0, y = 0;
        arc.at(a, x, y);
        QPoint p;
        if (!PrintPoint(box, x, y, bun_No, p))
            return;
        points << p;
    }
    _canvas.Polyline(points);
}

bool Arcd2Print(TcadBox& box, double X1, double Y1, double r, double henpei, double s_kaku,
                double e_kaku, double katamuki, uint8_t _typ, platform::GdiCanvas& _canvas,
                uint8_t bun_No)
{
    return ArcEntry(box, X1, Y1, r, henpei, s_kaku, e_kaku, katamuki, _typ, _canvas, bun_No,
                    Marking::PenDots);
}

bool Arcd2PrintDot(TcadBox& box, double X1, double Y1, double r, double henpei, double s_kaku,
                   double e_kaku, double katamuki, uint8_t _typ, platform::GdiCanvas& _canvas,
                   uint8_t bun_No)
{
    return ArcEntry(box, X1, Y1, r, henpei, s_kaku, e_kaku, katamuki, _typ, _canvas, bun_No,
                    Marking::Pixels);
}

} // namespace print

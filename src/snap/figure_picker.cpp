#include "snap/figure_picker.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"

#include <cmath>

namespace snap {

namespace {

// The distance to the infinite line through two points, by its foot. A
// figure too short to have a direction to drop a foot on is as good as a
// point, its first end.
double FootDistance(double x1, double y1, double x2, double y2, double x, double y)
{
    double fx = x1, fy = y1;
    PerpFoot(fx, fy, x1, y1, x2, y2, x, y);
    return PointDistance(fx, fy, x, y);
}

} // namespace

bool PickDistance(const Rdata& r, double x, double y, double& d)
{
    switch (r.ztyp) {
    case DrTen:
        d = PointDistance(x, y, r.tx1, r.ty1);
        return true;
    case Dren: {
        const double th = VectorAngleDeg(r.ex1, r.ey1, x, y);
        double px, py;
        if (r.henpei == 1) {
            px = r.ex1 + r.r * std::cos(th * kDegToRad);
            py = r.ey1 + r.r * std::sin(th * kDegToRad);
        } else {
            EllipsePointFlat(px, py, th, r.katamuki, r.r, r.r * r.henpei, r.ex1, r.ey1);
        }
        d = PointDistance(px, py, x, y);
        return true;
    }
    case DrMozi:
        d = FootDistance(r.mx1, r.my1, r.mx2, r.my2, x, y);
        return true;
    case DrSen:
        d = FootDistance(r.x1, r.y1, r.x2, r.y2, x, y);
        return true;
    default:
        return false;
    }
}

} // namespace snap

namespace {

double LineLength(const Rdata& r) { return PointDistance(r.x1, r.y1, r.x2, r.y2); }

// Two lines whose distances differ by no more than this are equally near:
// lines lying on one straight line measure the same distance up to the
// rounding of their different ends.
constexpr double LineTieTolerance = 1e-6;

} // namespace

THitSen::THitSen(double _x, double _y, double _a) : x(_x), y(_y), a(_a), s_Kazu(-1), Z_Kazu(-1) {}

void THitSen::Add(const Rdata& _sakudata, int32_t _Pointbasyo)
{
    HitZaData.push_back(_sakudata);
    HitPointbasyo.push_back(_Pointbasyo);
    Z_Kazu += 1;
}

void THitSen::Take(size_t k)
{
    FHitKeka = HitZaData[k];
    FHitpointKeka = HitPointbasyo[k];
    FHitaru = true;
}

void THitSen::Senkeisancalc()
{
    FHitaru = false;
    const size_t n = HitZaData.size();
    if (n == 0)
        return;

    bool haveBest = false;
    bool bestIsLine = false;
    size_t best = 0;
    double bestD = 0, bestLen = 0;

    {
        const Rdata& r = HitZaData[0];
        double d = 0;
        snap::PickDistance(r, x, y, d); // kinds it does not measure are passed over below
        const bool only = n == 1;
        switch (r.ztyp) {
        case DrTen:
            if (d <= a) {
                Take(0);
                return;
            }
            break;
        case DrMozi:
            if (d >= 1000)
                d = 1000;
            [[fallthrough]];
        case Dren:
            if (only) {
                Take(0);
                return;
            }
            haveBest = true;
            best = 0;
            bestD = d;
            break;
        case DrSen:
            if (d >= 1000)
                d = 1000;
            if (only) {
                if (d <= a)
                    Take(0);
                return;
            }
            haveBest = true;
            bestIsLine = true;
            best = 0;
            bestD = d;
            bestLen = LineLength(r);
            break;
        default:
            break;
        }
    }

    for (size_t k = 1; k < n; ++k) {
        const Rdata& r = HitZaData[k];
        double d = 0;
        if (!snap::PickDistance(r, x, y, d))
            continue;
        switch (r.ztyp) {
        case DrTen:
            if (d <= a) {
                Take(k);
                return;
            }
            break;
        case Dren:
        case DrMozi:
            if (!haveBest || d < bestD) {
                haveBest = true;
                bestIsLine = false;
                best = k;
                bestD = d;
            }
            break;
        case DrSen: {
            const double len = LineLength(r);
            if (haveBest && bestIsLine && std::fabs(d - bestD) <= LineTieTolerance) {
                // A tie between lines: the shorter one is the one meant (a
                // short line drawn over a long one); at equal length the
                // earlier stays.
                if (len < bestLen) {
                    best = k;
                    bestD = d;
                    bestLen = len;
                }
            } else if (!haveBest || d < bestD) {
                haveBest = true;
                bestIsLine = true;
                best = k;
                bestD = d;
                bestLen = len;
            }
            break;
        }
        default:
            break;
        }
    }

    if (haveBest && bestD <= a && HitPointbasyo[best] >= 0)
        Take(best);
}

void THitSen::Sennomikeisancalc()
{
    FHitaru = false;
    const size_t n = HitZaData.size();
    if (n == 0)
        return;

    // Lines lying on one straight line: the longer of each pair drops out,
    // so that a short line over a long one is the one picked.
    for (size_t i = 0; i < n; ++i) {
        Rdata& li = HitZaData[i];
        if (li.ztyp != DrSen)
            continue;
        for (size_t j = 0; j < i; ++j) {
            Rdata& lj = HitZaData[j];
            if (lj.ztyp != DrSen)
                continue;
            const double cross =
                (li.x2 - li.x1) * (lj.y2 - lj.y1) - (li.y2 - li.y1) * (lj.x2 - lj.x1);
            if (!(std::fabs(cross) < 1e-7))
                continue;
            const double A = VectorAngleDeg(li.x1, li.y1, li.x2, li.y2);
            const double B = VectorAngleDeg(li.x2, li.y2, li.x1, li.y1);
            const double E1 = VectorAngleDeg(li.x1, li.y1, lj.x2, lj.y2);
            const double E2 = VectorAngleDeg(li.x1, li.y1, lj.x1, lj.y1);
            if (std::fabs(A - E1) < 0.0001 || std::fabs(A - E2) < 0.0001 ||
                std::fabs(B - E1) < 0.0001 || std::fabs(B - E2) < 0.0001) {
                if (LineLength(li) >= LineLength(lj))
                    li.ztyp = Drno;
                else
                    lj.ztyp = Drno;
                break;
            }
        }
    }

    bool have = false;
    size_t best = 0;
    double bestD = 0;
    for (size_t k = 0; k < n; ++k) {
        const Rdata& r = HitZaData[k];
        if (r.ztyp != DrSen)
            continue;
        double d = 0;
        snap::PickDistance(r, x, y, d);
        if (!have || d < bestD) {
            have = true;
            best = k;
            bestD = d;
        }
    }
    if (have && bestD <= 2.5 && HitPointbasyo[best] >= 0)
        Take(best);
}

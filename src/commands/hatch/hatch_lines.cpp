// Hatch lines of the five kinds: single lines, pairs, threes, a cross hatch
// and brickwork, laid through a base point and cut to the boundary by
// crossing parity.
//
// Every pass runs outward from the base line until it has passed the
// boundary's extent on its side, so a boundary far from the base point is
// hatched whole; a pitch too small to give a usable number of lines is
// refused before anything is made.

#include "commands/hatch/hatch_boundary.h"
#include "kernel/geometry/hatch_crossings.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <limits>

using kernel::BoundaryEdge;

namespace {

std::vector<BoundaryEdge> pickedEdgesOf(const RHHachiData& v)
{
    std::vector<BoundaryEdge> edges;
    if (v.size() < 2)
        return edges;
    edges.reserve(v.size() - 1);
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
        edges.push_back({v[i].x, v[i].y, v[i + 1].x, v[i + 1].y, v[i].tunagi});
    return edges;
}

std::vector<BoundaryEdge> rangeEdgesOf(const RHSendata& d)
{
    std::vector<BoundaryEdge> edges;
    edges.reserve(d.size());
    for (const RSendata& s : d)
        edges.push_back({s.x1, s.y1, s.x2, s.y2, true});
    return edges;
}

// The extent of the live edges' ends along a direction, measured from a point.
struct Extent {
    double lo = 0, hi = 0;
    bool any = false;
};

Extent extentAlong(const std::vector<BoundaryEdge>& edges, double ox, double oy, double dx,
                   double dy)
{
    Extent e;
    auto take = [&](double x, double y) {
        const double d = (x - ox) * dx + (y - oy) * dy;
        if (!e.any) {
            e.lo = e.hi = d;
            e.any = true;
        } else {
            // NaN spreads to the extent, so the count check refuses it.
            if (!(d >= e.lo))
                e.lo = std::isnan(d) ? d : std::min(e.lo, d);
            if (!(d <= e.hi))
                e.hi = std::isnan(d) ? d : std::max(e.hi, d);
        }
    };
    for (const BoundaryEdge& b : edges) {
        if (!b.live)
            continue;
        take(b.ax, b.ay);
        take(b.bx, b.by);
    }
    return e;
}

bool positive(double p) { return p > 0 && std::isfinite(p); }

// Lines a pass of period `period` holding `perPeriod` lines needs to pass
// `reach`; NaN when the extent is not a number.
double linesToPass(double reach, double period, double perPeriod)
{
    return std::max(0.0, reach) / period * perPeriod + perPeriod + 2;
}

bool withinLimit(double count, double limit) { return count <= limit; }

// Hatch lines and courses take an edge as parallel at |D| <= 1e-7
// (kernel::kHatchLineParallel), joints and their rays at |D| <= 1e-12.
constexpr double kJointParallel = 1e-12;

// The live edges sorted into horizontal bands by the y they span (with a
// margin far above rounding), so that a horizontal ray or a short joint is
// tested only against the edges that can meet it. An edge outside a band
// cannot cross a segment lying in that band, so the answers are those of
// the full scan.
class EdgeBands {
public:
    explicit EdgeBands(const std::vector<BoundaryEdge>& edges) : EdgeBands(edges, {}) {}

    // Bands across a direction: an edge's place is (x - ox) * nx + (y - oy) * ny
    // for its ends, so the lines along the perpendicular direction each meet
    // the edges of one band.
    struct Across {
        double ox = 0, oy = 0, nx = 0, ny = 1;
        bool byY = true;
        double at(double x, double y) const { return byY ? y : (x - ox) * nx + (y - oy) * ny; }
    };

    EdgeBands(const std::vector<BoundaryEdge>& edges, const Across& across)
    {
        bool any = false;
        for (const BoundaryEdge& e : edges) {
            if (!e.live)
                continue;
            const double ka = across.at(e.ax, e.ay), kb = across.at(e.bx, e.by);
            const double lo = std::min(ka, kb), hi = std::max(ka, kb);
            ylo_ = any ? std::min(ylo_, lo) : lo;
            yhi_ = any ? std::max(yhi_, hi) : hi;
            any = true;
        }
        if (!any)
            return;
        margin_ = 1e-7 * (yhi_ - ylo_ + std::fabs(ylo_) + std::fabs(yhi_) + 1);
        const std::size_t count = std::clamp<std::size_t>(edges.size() / 4, 1, 4096);
        height_ = (yhi_ - ylo_) / static_cast<double>(count);
        bands_.resize(height_ > 0 ? count : 1);
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const BoundaryEdge& e = edges[i];
            if (!e.live)
                continue;
            const double ka = across.at(e.ax, e.ay), kb = across.at(e.bx, e.by);
            const std::size_t first = band(std::min(ka, kb) - margin_);
            const std::size_t last = band(std::max(ka, kb) + margin_);
            // An edge across many bands is kept once with its span, not in
            // each band: many long edges (a stack of equal outlines) would
            // fill the bands with the square of their number.
            if (last - first >= kWideBands) {
                wide_.push_back({static_cast<uint32_t>(i), first, last});
                continue;
            }
            for (std::size_t b = first; b <= last; ++b)
                bands_[b].push_back(static_cast<uint32_t>(i));
        }
    }

    // The edges that may meet a segment spanning [lo, hi] in y, in boundary
    // order (empty when it lies beyond every edge).
    void near(double lo, double hi, std::vector<uint32_t>& out) const
    {
        out.clear();
        if (bands_.empty() || hi < ylo_ - margin_ || lo > yhi_ + margin_)
            return;
        const std::size_t first = band(lo), last = band(hi);
        for (std::size_t b = first; b <= last; ++b)
            out.insert(out.end(), bands_[b].begin(), bands_[b].end());
        const auto ownEnd = static_cast<std::ptrdiff_t>(out.size());
        for (const WideEdge& w : wide_)
            if (w.first <= last && w.last >= first)
                out.push_back(w.index);
        if (first != last) {
            std::sort(out.begin(), out.end());
            out.erase(std::unique(out.begin(), out.end()), out.end());
        } else {
            // One band's edges and the wide ones, each in boundary order.
            std::inplace_merge(out.begin(), out.begin() + ownEnd, out.end());
        }
    }

private:
    std::size_t band(double y) const
    {
        if (bands_.size() == 1 || !(y > ylo_))
            return 0;
        const double k = std::floor((y - ylo_) / height_);
        return k >= static_cast<double>(bands_.size() - 1) ? bands_.size() - 1
                                                           : static_cast<std::size_t>(k);
    }

    static constexpr std::size_t kWideBands = 16;
    struct WideEdge {
        uint32_t index;
        std::size_t first, last; // the bands it spans
    };

    double ylo_ = 0, yhi_ = 0, height_ = 0, margin_ = 0;
    std::vector<std::vector<uint32_t>> bands_;
    std::vector<WideEdge> wide_;
};

// One sweep of parallel hatch lines over a boundary. Each line is cut only
// against the edges of its band across the hatch direction, the edges it
// can meet, in boundary order.
class LineSweep {
public:
    LineSweep(const std::vector<BoundaryEdge>& edges, RHSendata& out, double px, double py,
              double degrees)
        : edges_(edges), out_(out), px_(px), py_(py),
          across_{px, py, -std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad), false},
          bands_(edges, across_)
    {
        const double a = degrees * kDegToRad;
        rx_ = px + 10 * std::cos(a);
        ry_ = py + 10 * std::sin(a);
        const Extent n = extentAlong(edges, px, py, -std::sin(a), std::cos(a));
        reachLeft_ = n.any ? n.hi : -1;
        reachRight_ = n.any ? -n.lo : -1;
    }

    double reachLeft() const { return reachLeft_; }
    double reachRight() const { return reachRight_; }

    // The hatch line at offset d to the left or right; false when the poll
    // stopped it (its crossings are dropped).
    bool line(bool left, double d, const HatchEscPoll* poll)
    {
        if (poll && *poll && (*poll)())
            return false;
        const TpointDblDbl h = SegOffset(left ? 1 : 0, px_, py_, rx_, ry_, d);
        const double at = across_.at(h.x1, h.y1);
        bands_.near(at, at, near_);
        kernel::CutLine(edges_, h.x1, h.y1, h.x2, h.y2, kernel::kHatchLineParallel, false, crossings_,
                       nullptr, &near_);
        kernel::SortCrossings(crossings_);
        kernel::PairCrossings(crossings_, out_);
        return true;
    }

    // Offsets k * pitch: the left pass from k = 0, the right pass from k = 1,
    // each until it has passed the boundary on its side.
    bool evenPasses(double pitch, const HatchEscPoll* pollLeft, const HatchEscPoll* pollRight)
    {
        for (double k = 0;; k += 1) {
            const double d = k * pitch;
            if (!line(true, d, pollLeft))
                return false;
            if (d > reachLeft_)
                break;
        }
        for (double k = 1;; k += 1) {
            const double d = k * pitch;
            if (!line(false, d, pollRight))
                return false;
            if (d > reachRight_)
                break;
        }
        return true;
    }

private:
    const std::vector<BoundaryEdge>& edges_;
    RHSendata& out_;
    double px_, py_, rx_ = 0, ry_ = 0;
    double reachLeft_ = -1, reachRight_ = -1;
    EdgeBands::Across across_;
    EdgeBands bands_;
    std::vector<uint32_t> near_;
    std::vector<kernel::OutlineCrossing> crossings_;
};

// The joint clip on a set of edges; the rays reach past `rightmost`. With
// `bands` only the edges that can meet a ray or the joint are tested.
uint8_t jointClip(const std::vector<BoundaryEdge>& edges, const EdgeBands* bands,
                  double rightmost, double& ax, double& ay, double x1, double y1, double x2,
                  double y2, double& bx, double& by)
{
    // A ray that stopped short of the boundary's far side would count too
    // few crossings and judge the end wrongly; it runs past the box.
    const double end1 = std::max(x1 + 500, rightmost + 1);
    const double end2 = std::max(x2 + 500, rightmost + 1);
    thread_local std::vector<uint32_t> near;
    thread_local std::vector<kernel::OutlineCrossing> crossings;
    auto nearTo = [&](double lo, double hi) -> const std::vector<uint32_t>* {
        if (!bands)
            return nullptr;
        bands->near(lo, hi, near);
        return &near;
    };
    const int countA = kernel::RayCount(edges, x1, y1, end1, nearTo(y1, y1));
    const int countB = kernel::RayCount(edges, x2, y2, end2, nearTo(y2, y2));
    kernel::CutLine(edges, x1, y1, x2, y2, kJointParallel, true, crossings, nullptr,
                   nearTo(std::min(y1, y2), std::max(y1, y2)));
    const bool met = !crossings.empty();
    const bool inA = countA % 2 == 1;
    const bool inB = countB % 2 == 1;
    if (inA && inB)
        return 1;
    if (inA == inB || !met)
        return 0;
    bx = inA ? x1 : x2;
    by = inA ? y1 : y2;
    const Tpointdbl last = kernel::FarEnd(crossings.back(), bx, by);
    ax = last.x;
    ay = last.y;
    return 2;
}

double rightmostOf(const std::vector<BoundaryEdge>& edges, double boxRight)
{
    double r = boxRight;
    for (const BoundaryEdge& e : edges)
        if (e.live)
            r = std::max({r, e.ax, e.bx});
    return r;
}

} // namespace

uint8_t THachiTenobj::MejiKiri(double& ax, double& ay, double x1, double y1, double x2,
                               double y2, double& bx, double& by) const
{
    const std::vector<BoundaryEdge> edges = pickedEdgesOf(FMyhachiData);
    return jointClip(edges, nullptr, rightmostOf(edges, R_x), ax, ay, x1, y1, x2, y2, bx, by);
}

uint8_t THachiTenobj::HaniMejiKiri(double& ax, double& ay, double x1, double y1, double x2,
                                   double y2, double& bx, double& by) const
{
    const std::vector<BoundaryEdge> edges = rangeEdgesOf(MyData);
    return jointClip(edges, nullptr, rightmostOf(edges, R_x), ax, ay, x1, y1, x2, y2, bx, by);
}

HatchRun THachiTenobj::SenKei(double _kaku, double _pitch1, double _pitch2, int32_t _syu,
                              const HatchEscPoll& esc)
{
    return generate(true, _kaku, _pitch1, _pitch2, _syu, esc);
}

HatchRun THachiTenobj::HaniSenKei(double _kaku, double _pitch1, double _pitch2, int32_t _syu,
                                  const HatchEscPoll& esc)
{
    return generate(false, _kaku, _pitch1, _pitch2, _syu, esc);
}

HatchRun THachiTenobj::generate(bool picked, double kaku, double p1, double p2, int32_t syu,
                                const HatchEscPoll& esc)
{
    if (syu < 0 || syu > 4)
        return HatchRun::Made;
    FMySenData.clear();

    const bool twoPitches = syu != 0;
    if (!positive(p1) || (twoPitches && !positive(p2)))
        return HatchRun::TooFine;

    // Base point: the one set, else just left of the first boundary point.
    double px = 0, py = 0;
    double qx = 0, qy = 0;
    bool fromBoundary = false;
    if (Fk_x != 0 || Fk_y != 0) {
        px = Fk_x;
        py = Fk_y;
    } else if (picked) {
        if (FMyhachiData.empty())
            return HatchRun::Made;
        qx = FMyhachiData[0].x;
        qy = FMyhachiData[0].y;
        px = qx - 0.01;
        py = qy;
        fromBoundary = true;
    } else if (MyData.size() >= 2) {
        qx = MyData[0].x1;
        qy = MyData[0].y1;
        px = qx - 0.01;
        py = qy;
        fromBoundary = true;
    }
    if (!fromBoundary) {
        qx = px;
        qy = py;
    }

    const std::vector<BoundaryEdge> edges =
        picked ? pickedEdgesOf(FMyhachiData) : rangeEdgesOf(MyData);
    const HatchEscPoll* poll = esc ? &esc : nullptr;

    if (syu <= 2) {
        LineSweep sweep(edges, FMySenData, px, py, kaku);
        const double reachL = sweep.reachLeft(), reachR = sweep.reachRight();
        const double period = syu == 0 ? p1 : syu == 1 ? p1 + p2 : p1 + 2 * p2;
        const double perPeriod = syu + 1.0;
        const double needed =
            linesToPass(reachL, period, perPeriod) + linesToPass(reachR, period, perPeriod);
        if (!withinLimit(needed, kHatchMaxLines))
            return HatchRun::TooFine;
        if (syu == 0) {
            const HatchEscPoll* p = picked ? nullptr : poll;
            return sweep.evenPasses(p1, p, p) ? HatchRun::Made : HatchRun::Interrupted;
        }
        // The range forms of pairs and threes poll in their right pass.
        const HatchEscPoll* rightPoll = picked ? nullptr : poll;
        double sum = 0;
        int phase = 0;
        for (int k = 0;; ++k) {
            if (syu == 1) {
                sum += (k % 2 == 0) ? p2 : p1;
            } else {
                sum += phase == 0 ? p1 : p2;
                phase = (phase + 1) % 3;
            }
            sweep.line(true, sum, nullptr);
            if (sum > reachL)
                break;
        }
        sum = 0;
        phase = 1;
        for (int k = 1;; ++k) {
            if (!sweep.line(false, sum, rightPoll))
                return HatchRun::Interrupted;
            const bool passed = sum > reachR;
            if (syu == 1) {
                sum += (k % 2 == 1) ? p1 : p2;
            } else {
                sum += phase == 0 ? p1 : p2;
                phase = (phase + 1) % 3;
            }
            if (passed)
                break;
        }
        return HatchRun::Made;
    }

    if (syu == 3) {
        // The picked form keeps the angle as given; the range form folds it
        // into (0, 360] and again before choosing the second direction.
        double a = picked ? kaku : Kakudo360(kaku);
        const double test = picked ? a : Kakudo360(a);
        const double b = test > 180 ? test - 90 : test + 90;
        LineSweep first(edges, FMySenData, px, py, a);
        LineSweep second(edges, FMySenData, px, py, b);
        const double needed = linesToPass(first.reachLeft(), p1, 1) +
                              linesToPass(first.reachRight(), p1, 1) +
                              linesToPass(second.reachLeft(), p2, 1) +
                              linesToPass(second.reachRight(), p2, 1);
        if (!withinLimit(needed, kHatchMaxLines))
            return HatchRun::TooFine;
        // The picked form polls in every pass but the second family's left one.
        const HatchEscPoll* p = picked ? poll : nullptr;
        if (!first.evenPasses(p1, p, p))
            return HatchRun::Interrupted;
        if (!second.evenPasses(p2, nullptr, p))
            return HatchRun::Interrupted;
        return HatchRun::Made;
    }

    // Brickwork: courses along the angle, joints across each band.
    const double a = Kakudo360(kaku) * kDegToRad;
    const double ux = std::cos(a), uy = std::sin(a);
    const double nx = -uy, ny = ux;
    double fx = px, fy = py;
    if (qx != px || qy != py) {
        double footX = 0, footY = 0;
        if (PerpFoot(footX, footY, px, py, px + 10 * ux, py + 10 * uy, qx, qy)) {
            fx = footX;
            fy = footY;
        }
    }
    const Extent alongN = extentAlong(edges, fx, fy, nx, ny);
    const Extent alongU = extentAlong(edges, fx, fy, ux, uy);
    if (!alongN.any)
        return HatchRun::Made;
    const double courses = (std::max(0.0, alongN.hi) + std::max(0.0, -alongN.lo)) / p1 + 3;
    const double placesPerCourse = (alongU.hi - alongU.lo) / p2 + 4;
    if (!withinLimit(courses, kHatchMaxLines) ||
        !withinLimit(courses * placesPerCourse, kHatchMaxJoints))
        return HatchRun::TooFine;

    const double rightmost = rightmostOf(edges, R_x);
    const EdgeBands bands(edges);
    std::vector<kernel::OutlineCrossing> crossings;
    auto course = [&](int k, double offset) {
        const double ox = fx + offset * nx, oy = fy + offset * ny;
        kernel::CutLine(edges, ox, oy, ox + 10 * ux, oy + 10 * uy, kernel::kHatchLineParallel, false,
                       crossings);
        kernel::SortCrossings(crossings);
        kernel::PairCrossings(crossings, FMySenData);
        // Neighbouring bands are staggered by half a joint pitch; the joints
        // stay aligned on the foot of the first boundary point.
        const double s = (k % 2 == 1) ? p2 / 2 : p2;
        const double jFirst = std::floor((alongU.lo - s) / p2) - 1;
        const double jLast = std::ceil((alongU.hi - s) / p2) + 1;
        for (double j = jFirst; j <= jLast; j += 1) {
            const double along = s + j * p2;
            const double x1 = ox + along * ux, y1 = oy + along * uy;
            const double x2 = x1 + p1 * nx, y2 = y1 + p1 * ny;
            if ((y1 < Ld_y && y2 < Ld_y) || (x1 < Ld_x && x2 < Ld_x) ||
                (x1 > R_x && x2 > R_x) || (y1 > Lu_y && y2 > Lu_y))
                continue;
            double ax = 0, ay = 0, bx = 0, by = 0;
            const uint8_t kind =
                jointClip(edges, &bands, rightmost, ax, ay, x1, y1, x2, y2, bx, by);
            RSendata joint;
            if (kind == 1) {
                joint.x1 = x1;
                joint.y1 = y1;
                joint.x2 = x2;
                joint.y2 = y2;
            } else if (kind == 2) {
                joint.x1 = ax;
                joint.y1 = ay;
                joint.x2 = bx;
                joint.y2 = by;
            } else {
                continue;
            }
            FMySenData.push_back(joint);
        }
    };
    // Right of the base course first (its joints reach back toward it),
    // then the left side, each until it has passed the boundary.
    for (int k = 0;; ++k) {
        const double offset = -k * p1;
        course(k, offset);
        if (offset < alongN.lo)
            break;
    }
    for (int k = 1;; ++k) {
        const double offset = k * p1;
        course(k, offset);
        if (offset > alongN.hi)
            break;
    }
    return HatchRun::Made;
}

#include "model/fill_regions.h"

#include "model/tdrawinp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {

constexpr double kMeetRatio = 0.00018;
constexpr double kMeetFloor = 1e-6; // mm

bool CoordinatesMeet(double p, double q)
{
    return std::abs(p - q) <= std::max(kMeetRatio * std::abs(q), kMeetFloor);
}

constexpr size_t kArcPointCount = kFillArcSegments + 1;
using ArcPoints = std::array<Tpointdbl, kArcPointCount>;

// One outline figure waiting to be joined: a line's two ends, or an arc's
// sampled points.
struct Candidate {
    bool arc = false;
    bool full = false; // a whole circle or ellipse: a region by itself
    uint8_t glp = 0, lay = 0;
    Tpointdbl a{}, b{}; // a line's start and end
    size_t points = 0;  // an arc's points in `arcs`
};

constexpr size_t kNone = std::numeric_limits<size_t>::max();

bool Finite(Tpointdbl p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The two ends by which a candidate continues a chain; a whole circle or
// ellipse continues none.
std::array<Tpointdbl, 2> EndsOf(const Candidate& c, const std::vector<ArcPoints>& arcs)
{
    if (!c.arc)
        return {c.a, c.b};
    const ArcPoints& pts = arcs[c.points];
    return {pts.front(), pts.back()};
}

// The candidates' ends in square cells, so that the candidates meeting a
// chain's end are looked for among those near it rather than among all.
// Whether two points meet stays FillPointsMeet's to say: a cell is twice the
// farthest two meeting coordinates can lie apart anywhere in the drawing, so
// every candidate that meets a point has an end in the point's cell or in
// one of its eight neighbours.
class EndCells {
public:
    void build(const std::vector<Candidate>& cands, const std::vector<ArcPoints>& arcs)
    {
        double largest = 0;
        for (const Candidate& c : cands)
            if (!c.full)
                for (const Tpointdbl& p : EndsOf(c, arcs))
                    if (Finite(p))
                        largest = std::max({largest, std::abs(p.x), std::abs(p.y)});
        side_ = 2 * std::max(kMeetRatio * largest, kMeetFloor);
        for (size_t k = 0; k < cands.size(); ++k) {
            if (cands[k].full)
                continue;
            uint64_t last = 0;
            bool any = false;
            for (const Tpointdbl& p : EndsOf(cands[k], arcs)) {
                if (!Finite(p))
                    continue; // a coordinate that is no number meets nothing
                const uint64_t key = keyOf(cellOf(p.x), cellOf(p.y));
                if (any && key == last)
                    continue;
                cells_[key].members.push_back(k);
                last = key;
                any = true;
            }
        }
    }

    // The first remaining candidate, in the candidates' order, with an end
    // meeting p; kNone when there is none.
    size_t firstMeeting(Tpointdbl p, const std::vector<Candidate>& cands,
                        const std::vector<ArcPoints>& arcs, const std::vector<bool>& removed)
    {
        if (!Finite(p))
            return kNone;
        const int64_t cx = cellOf(p.x), cy = cellOf(p.y);
        size_t best = kNone;
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const auto it = cells_.find(keyOf(cx + dx, cy + dy));
                if (it == cells_.end())
                    continue;
                Cell& cell = it->second;
                // Candidates leave the list mostly in their order: the taken
                // ones at the front of a cell are passed once for all.
                while (cell.front < cell.members.size() && removed[cell.members[cell.front]])
                    ++cell.front;
                for (size_t i = cell.front; i < cell.members.size(); ++i) {
                    const size_t k = cell.members[i];
                    if (k >= best)
                        break;
                    if (removed[k])
                        continue;
                    const std::array<Tpointdbl, 2> ends = EndsOf(cands[k], arcs);
                    if (FillPointsMeet(p, ends[0]) || FillPointsMeet(p, ends[1])) {
                        best = k;
                        break;
                    }
                }
            }
        return best;
    }

private:
    struct Cell {
        std::vector<size_t> members; // candidates in their order
        size_t front = 0;            // those before it are all taken
    };
    std::unordered_map<uint64_t, Cell> cells_;
    double side_ = 1;

    // Within a few thousand of zero: no coordinate is farther from zero
    // than 1 / (2 kMeetRatio) cells.
    int64_t cellOf(double v) const { return int64_t(std::floor(v / side_)); }
    static uint64_t keyOf(int64_t x, int64_t y)
    {
        return (uint64_t(uint32_t(int32_t(x))) << 32) | uint32_t(int32_t(y));
    }
};

class RegionBuilder {
public:
    explicit RegionBuilder(TIronuriList& out) : out_(out) {}

    void collect(const Tdrawinp& store)
    {
        for (int g = 0; g < 16; ++g) {
            if (store.ironuri_Typ[static_cast<size_t>(g)] == 2)
                continue;
            for (int lay = 13; lay <= 15; ++lay) {
                if (!store.editable(g, lay))
                    continue;
                for (const Rdata& d : store.Fdata)
                    if (d.glp == g && d.lay == lay)
                        add(d);
            }
        }
    }

    void join()
    {
        // The remaining candidates in their order, as a ring through the
        // sentinel n, so that taking one out costs nothing.
        const size_t n = cands_.size();
        head_ = n;
        next_.resize(n + 1);
        prev_.resize(n + 1);
        for (size_t k = 0; k <= n; ++k) {
            next_[k] = k == n ? 0 : k + 1;
            prev_[k] = k == 0 ? n : k - 1;
        }
        next_[head_] = n == 0 ? n : 0;
        prev_[head_] = n == 0 ? n : n - 1;
        removed_.assign(n, false);
        ends_.build(cands_, arcs_);

        while (next_[head_] != head_)
            chain();
        // An open chain at the end is never closed: its vertices go.
        out_.resize(chainFirst_);
    }

private:
    TIronuriList& out_;
    std::vector<Candidate> cands_;
    std::vector<ArcPoints> arcs_;
    std::vector<size_t> next_, prev_;
    std::vector<bool> removed_;
    EndCells ends_;
    size_t head_ = 0;
    uint32_t region_ = 0;
    size_t chainFirst_ = 0; // where the running chain's vertices begin
    Tpointdbl chainStart_{}, chainEnd_{};

    void add(const Rdata& d)
    {
        Candidate c;
        c.glp = d.glp;
        c.lay = d.lay;
        if (d.ztyp == DrSen) {
            c.a = {d.x1, d.y1};
            c.b = {d.x2, d.y2};
        } else if (d.ztyp == Dren) {
            c.arc = true;
            c.points = arcs_.size();
            ArcPoints& pts = arcs_.emplace_back();
            c.full = iro_ArcPoints(pts, kFillArcSegments, d.ex1, d.ey1, d.r, d.henpei,
                                   d.kaisikaku, d.syurokaku, d.katamuki);
        } else {
            return;
        }
        cands_.push_back(c);
    }

    void remove(size_t k)
    {
        removed_[k] = true;
        next_[prev_[k]] = next_[k];
        prev_[next_[k]] = prev_[k];
    }

    void put(Tpointdbl p, uint32_t no, const Candidate& c)
    {
        out_.push_back(Rironuri{p.x, p.y, no, c.glp, c.lay});
    }

    // The region is complete: its closing vertex carries the next number.
    void close(Tpointdbl p, const Candidate& c)
    {
        put(p, region_ + 1, c);
        ++region_;
        chainFirst_ = out_.size();
    }

    void chain()
    {
        const size_t first = next_[head_];
        const Candidate& c = cands_[first];
        remove(first);
        if (!c.arc) {
            put(c.a, region_, c);
            put(c.b, region_, c);
            chainStart_ = c.a;
            chainEnd_ = c.b;
        } else {
            const ArcPoints& pts = arcs_[c.points];
            if (c.full) {
                for (size_t k = 0; k < kFillArcSegments; ++k)
                    put(pts[k], region_, c);
                close(pts[0], c);
                return;
            }
            for (const Tpointdbl& p : pts)
                put(p, region_, c);
            chainStart_ = pts.front();
            chainEnd_ = pts.back();
        }
        while (extend()) {
        }
    }

    // Appends the first remaining candidate that continues the chain; false
    // when the chain is closed or none continues it.
    bool extend()
    {
        const size_t k = ends_.firstMeeting(chainEnd_, cands_, arcs_, removed_);
        if (k != kNone) {
            const Candidate& c = cands_[k];
            if (!c.arc) {
                const bool forward = FillPointsMeet(chainEnd_, c.a);
                const Tpointdbl far = forward ? c.b : c.a;
                remove(k);
                if (FillPointsMeet(chainStart_, far)) {
                    close(far, c);
                    return false;
                }
                put(far, region_, c);
                chainEnd_ = far;
                return true;
            }
            const ArcPoints& pts = arcs_[c.points];
            const bool forward = FillPointsMeet(chainEnd_, pts.front());
            remove(k);
            auto at = [&](size_t i) { return forward ? pts[i] : pts[kFillArcSegments - i]; };
            const Tpointdbl far = at(kFillArcSegments);
            if (FillPointsMeet(chainStart_, far)) {
                for (size_t i = 0; i < kFillArcSegments; ++i)
                    put(at(i), region_, c);
                close(far, c);
                return false;
            }
            for (size_t i = 0; i <= kFillArcSegments; ++i)
                put(at(i), region_, c);
            chainEnd_ = far;
            return true;
        }
        // Left open: its vertices would otherwise be taken into the next
        // region's polygon and distort a fill that has nothing to do with
        // them.
        out_.resize(chainFirst_);
        return false;
    }
};

} // namespace

bool FillPointsMeet(Tpointdbl p, Tpointdbl q)
{
    return CoordinatesMeet(p.x, q.x) && CoordinatesMeet(p.y, q.y);
}

bool iro_ArcPoints(std::span<Tpointdbl> pts, int count, double cx, double cy, double r,
                   double henpei, double start, double end, double tilt)
{
    const int n = count == 0 ? 1 : count;
    double sweep = end > start ? end - start : std::abs(end + 360 - start);
    double from = start;
    if (sweep == 0) {
        sweep = 360;
        from = 0;
    }
    const double step = sweep / n;
    const bool turned = std::abs(tilt) > 1e-4;
    const double ct = std::cos(tilt * kDegToRad), st = std::sin(tilt * kDegToRad);
    for (int k = 0; k <= n && static_cast<size_t>(k) < pts.size(); ++k) {
        const double a = AngleNormalize(from + k * step) * kDegToRad;
        double dx = r * std::cos(a);
        double dy = r * henpei * std::sin(a);
        if (turned) {
            const double tx = dx * ct - dy * st;
            dy = dx * st + dy * ct;
            dx = tx;
        }
        pts[static_cast<size_t>(k)] = {cx + dx, cy + dy};
    }
    return std::abs(end - start) < 1e-4;
}

void Tdrawinp::iro_out()
{
    iro_clear();
    RegionBuilder builder(Fironuri);
    builder.collect(*this);
    builder.join();
}

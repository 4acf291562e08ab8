#include "model/figure_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace model {

namespace {

bool AllFiniteBox(const NearWindow& b)
{
    return std::isfinite(b.x0) && std::isfinite(b.y0) && std::isfinite(b.x1) &&
           std::isfinite(b.y1);
}

NearWindow BoxOfSegment(double x1, double y1, double x2, double y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The side of the square cell that holds one of m figures spread evenly over
// W by H, without overflowing on a vast spread.
double EvenCell(double W, double H, double m) { return std::sqrt(W) * std::sqrt(H) / std::sqrt(m); }

// A bound rounded to single precision, never inside the box it bounds.
float LowerBound(double v)
{
    const float f = static_cast<float>(v);
    return static_cast<double>(f) > v ? std::nextafter(f, -std::numeric_limits<float>::infinity())
                                      : f;
}
float UpperBound(double v)
{
    const float f = static_cast<float>(v);
    return static_cast<double>(f) < v ? std::nextafter(f, std::numeric_limits<float>::infinity())
                                      : f;
}

// The largest number of figures a rebuild lets go by as changed places,
// read afresh at every question.
size_t MaxLoose(size_t built) { return std::max<size_t>(1024, built / 32); }

} // namespace

bool NearBox(const Rdata& r, NearClass& cls, NearWindow& box)
{
    switch (r.ztyp) {
    case DrSen:
        cls = NearClass::Lines;
        box = BoxOfSegment(r.x1, r.y1, r.x2, r.y2);
        return true;
    case Dren: {
        cls = NearClass::Circles;
        // The larger semi-axis holds the outline at any tilt. The relative
        // and absolute margins are far wider than the rounding of the tests
        // that measure a circle against a window or an aperture.
        const double R = std::max(std::fabs(r.r), std::fabs(r.r * r.henpei)) * (1 + 1e-6) +
                         2e-9 * std::max({1.0, std::fabs(r.ex1), std::fabs(r.ey1)});
        box = {r.ex1 - R, r.ey1 - R, r.ex1 + R, r.ey1 + R};
        return true;
    }
    case DrMozi:
        cls = NearClass::Texts;
        box = BoxOfSegment(r.mx1, r.my1, r.mx2, r.my2);
        return true;
    case DrTen:
        cls = NearClass::Points;
        box = {r.tx1, r.ty1, r.tx1, r.ty1};
        return true;
    default:
        return false;
    }
}

// One uniform grid of a part: the figures whose box is at most `cell` wide
// and high, each in the cell of its lower corner, the cells row by row.
struct FigureIndex::Grid {
    double ox = 0, oy = 0; // the lower corner of cell (0, 0)
    double cell = 1;
    double inv = 1;
    int64_t nx = 1, ny = 1;
    std::vector<uint32_t> start; // nx * ny + 1 offsets into items
    std::vector<int32_t> items;
    // The box of each item, rounded outwards to single precision: most
    // figures of the cells a window reaches are turned away here, without a
    // read of their records, which lie all over memory.
    std::vector<std::array<float, 4>> boxes;

    // The column (row) of a coordinate, clamped to the grid. Monotone in
    // the coordinate, so a box and a window that meet keep meeting in cells.
    int64_t column(double x) const { return clampCell((x - ox) * inv, nx); }
    int64_t row(double y) const { return clampCell((y - oy) * inv, ny); }

    static int64_t clampCell(double v, int64_t n)
    {
        const double f = std::floor(v);
        if (!(f > 0))
            return 0;
        if (f >= static_cast<double>(n - 1))
            return n - 1;
        return static_cast<int64_t>(f);
    }
};

FigureIndex::FigureIndex() = default;
FigureIndex::~FigureIndex() = default;

void FigureIndex::markChanged(int32_t k)
{
    if (k < 0)
        return;
    const size_t i = static_cast<size_t>(k);
    if (i < builtCount_) {
        if (changed_[i])
            return;
        changed_[i] = 1;
    } else {
        const size_t j = i - builtCount_;
        if (j >= changedBeyond_.size())
            changedBeyond_.resize(std::max(j + 1, 2 * changedBeyond_.size()), 0);
        if (changedBeyond_[j])
            return;
        changedBeyond_[j] = 1;
    }
    loose_.push_back(k);
}

void FigureIndex::sync(const FigureList& list)
{
    const std::vector<int32_t>& noted = list.changedPlaces();
    if (!built_ || list.generation() != generation_ || consumed_ > noted.size()) {
        build(list);
        return;
    }
    for (size_t i = consumed_; i < noted.size(); ++i)
        markChanged(noted[i]);
    consumed_ = noted.size();
    if (loose_.size() > MaxLoose(builtCount_))
        build(list);
}

void FigureIndex::build(const FigureList& list)
{
    built_ = false;
    for (auto& grids : parts_)
        grids.clear();
    for (auto& v : notFinite_)
        v.clear();
    changed_.clear();
    changedBeyond_.clear();
    loose_.clear();

    // One read of the records: each figure's kind, the lower corner of its
    // box and the larger side; per kind the spread of the lower corners.
    const size_t n = list.size();
    constexpr uint8_t NoSlot = 0xFF;
    std::vector<uint8_t> slot(n, NoSlot); // kind * 64 + grid level
    std::vector<double> lowX(n), lowY(n), side(n);
    std::vector<std::array<float, 4>> outer(n);
    std::array<size_t, NearClassCount> count{};
    std::array<NearWindow, NearClassCount> spread;
    for (auto& s : spread)
        s = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
             -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (size_t k = 0; k < n; ++k) {
        NearClass cls;
        NearWindow b;
        if (!NearBox(list[k], cls, b))
            continue;
        const int c = static_cast<int>(cls);
        const double z = std::max(b.x1 - b.x0, b.y1 - b.y0);
        if (!AllFiniteBox(b) || !std::isfinite(z)) {
            notFinite_[c].push_back(static_cast<int32_t>(k));
            continue;
        }
        NearWindow& s = spread[c];
        s.x0 = std::min(s.x0, b.x0);
        s.y0 = std::min(s.y0, b.y0);
        s.x1 = std::max(s.x1, b.x0);
        s.y1 = std::max(s.y1, b.y0);
        ++count[c];
        slot[k] = static_cast<uint8_t>(c * 64);
        lowX[k] = b.x0;
        lowY[k] = b.y0;
        side[k] = z;
        outer[k] = {LowerBound(b.x0), LowerBound(b.y0), UpperBound(b.x1), UpperBound(b.y1)};
    }

    // The level of each figure: the first whose size step is at least its
    // larger side. The finest step is the cell that holds about one figure
    // of an even spread.
    std::array<std::vector<double>, NearClassCount> step;
    std::array<std::vector<size_t>, NearClassCount> onLevel;
    std::array<std::vector<double>, NearClassCount> widest; // per level
    for (int c = 0; c < NearClassCount; ++c) {
        if (count[c] == 0)
            continue;
        const NearWindow& s = spread[c];
        const double W = s.x1 - s.x0, H = s.y1 - s.y0;
        const double m = static_cast<double>(count[c]);
        double first = std::max({EvenCell(W, H, m), W / m, H / m});
        if (!(first > 0) || !std::isfinite(first))
            first = std::max({W, H, 1.0});
        step[c].push_back(first);
        while (step[c].size() < 60 && step[c].back() < std::max(W, H))
            step[c].push_back(2 * step[c].back());
        onLevel[c].assign(step[c].size(), 0);
        widest[c].assign(step[c].size(), 0);
    }
    for (size_t k = 0; k < n; ++k) {
        if (slot[k] == NoSlot)
            continue;
        const int c = slot[k] / 64;
        const std::vector<double>& st = step[c];
        size_t L = 0;
        while (L + 1 < st.size() && st[L] < side[k])
            ++L;
        slot[k] = static_cast<uint8_t>(c * 64 + static_cast<int>(L));
        ++onLevel[c][L];
        widest[c][L] = std::max(widest[c][L], side[k]);
    }

    // One grid per level that holds figures: cells at least the level's step
    // and its widest figure (so a box fits in one: the steps end at the
    // spread of the corners, and the last level takes every figure larger,
    // as a few great circles round one place are), and about as many cells
    // as figures.
    for (int c = 0; c < NearClassCount; ++c) {
        parts_[c].resize(step[c].size());
        const NearWindow& s = spread[c];
        const double W = s.x1 - s.x0, H = s.y1 - s.y0;
        for (size_t L = 0; L < step[c].size(); ++L) {
            if (onLevel[c][L] == 0)
                continue;
            Grid& g = parts_[c][L];
            const double m = static_cast<double>(onLevel[c][L]);
            double cell =
                std::max({step[c][L], widest[c][L], EvenCell(W, H, m), W / m, H / m});
            // A spread beyond the numbers: one cell holds everything.
            if (!std::isfinite(cell))
                cell = std::numeric_limits<double>::infinity();
            g.ox = s.x0;
            g.oy = s.y0;
            g.cell = cell;
            g.inv = 1 / cell;
            g.nx = Grid::clampCell(W * g.inv, int64_t(1) << 24) + 1;
            g.ny = Grid::clampCell(H * g.inv, int64_t(1) << 24) + 1;
            g.start.assign(static_cast<size_t>(g.nx * g.ny) + 1, 0);
            g.items.resize(onLevel[c][L]);
            g.boxes.resize(onLevel[c][L]);
        }
    }

    // The cell of each figure, the cells' counts, then the figures into
    // their cells in index order.
    std::vector<uint32_t> cellOf(n, 0);
    for (size_t k = 0; k < n; ++k) {
        if (slot[k] == NoSlot)
            continue;
        Grid& g = parts_[slot[k] / 64][slot[k] % 64];
        const int64_t cell = g.row(lowY[k]) * g.nx + g.column(lowX[k]);
        cellOf[k] = static_cast<uint32_t>(cell);
        ++g.start[static_cast<size_t>(cell) + 1];
    }
    std::array<std::vector<std::vector<uint32_t>>, NearClassCount> fill;
    for (int c = 0; c < NearClassCount; ++c) {
        fill[c].resize(parts_[c].size());
        for (size_t L = 0; L < parts_[c].size(); ++L) {
            Grid& g = parts_[c][L];
            if (g.start.empty())
                continue;
            for (size_t i = 1; i < g.start.size(); ++i)
                g.start[i] += g.start[i - 1];
            fill[c][L].assign(g.start.begin(), g.start.end() - 1);
        }
    }
    for (size_t k = 0; k < n; ++k) {
        if (slot[k] == NoSlot)
            continue;
        const int c = slot[k] / 64;
        const size_t L = slot[k] % 64;
        uint32_t& at = fill[c][L][cellOf[k]];
        parts_[c][L].boxes[at] = outer[k];
        parts_[c][L].items[at++] = static_cast<int32_t>(k);
    }

    builtCount_ = n;
    changed_.assign(n, 0);
    generation_ = list.generation();
    consumed_ = list.changedPlaces().size();
    built_ = true;
}

void FigureIndex::Near(const FigureList& list, const NearQuery& q, std::vector<int32_t>& out)
{
    sync(list);
    const size_t n = list.size();
    const auto current = [&](int32_t k) {
        const size_t i = static_cast<size_t>(k);
        return i < n && !changed_[i];
    };
    for (int c = 0; c < NearClassCount; ++c) {
        const NearWindow& w = q.window[static_cast<size_t>(c)];
        if (w.empty())
            continue;
        for (const Grid& g : parts_[c]) {
            if (g.items.empty())
                continue;
            // A box at most one cell wide that meets the window has its
            // lower corner at most one cell below and left of the window;
            // the slack covers the rounding of the subtraction.
            const double slack = 1e-9 * (std::max(std::fabs(w.x0), std::fabs(w.y0)) + g.cell);
            const int64_t cx0 = g.column(w.x0 - g.cell - slack), cx1 = g.column(w.x1);
            const int64_t cy0 = g.row(w.y0 - g.cell - slack), cy1 = g.row(w.y1);
            for (int64_t cy = cy0; cy <= cy1; ++cy) {
                const size_t first = g.start[static_cast<size_t>(cy * g.nx + cx0)];
                const size_t last = g.start[static_cast<size_t>(cy * g.nx + cx1 + 1)];
                for (size_t i = first; i < last; ++i) {
                    const std::array<float, 4>& b = g.boxes[i];
                    if (b[2] >= w.x0 && b[0] <= w.x1 && b[3] >= w.y0 && b[1] <= w.y1 &&
                        current(g.items[i]))
                        out.push_back(g.items[i]);
                }
            }
        }
        for (const int32_t k : notFinite_[c])
            if (current(k))
                out.push_back(k);
    }
    for (const int32_t k : loose_) {
        if (static_cast<size_t>(k) >= n)
            continue;
        NearClass cls;
        NearWindow b;
        if (!NearBox(list[static_cast<size_t>(k)], cls, b))
            continue;
        const NearWindow& w = q.window[static_cast<size_t>(cls)];
        if (w.empty())
            continue;
        if (!AllFiniteBox(b) || w.meets(b))
            out.push_back(k);
    }
}

size_t FigureIndex::memoryBytes() const
{
    size_t bytes = changed_.capacity() + changedBeyond_.capacity() +
                   loose_.capacity() * sizeof(int32_t);
    for (int c = 0; c < NearClassCount; ++c) {
        bytes += notFinite_[c].capacity() * sizeof(int32_t);
        for (const Grid& g : parts_[c])
            bytes += g.start.capacity() * sizeof(uint32_t) + g.items.capacity() * sizeof(int32_t) +
                     g.boxes.capacity() * sizeof(g.boxes[0]);
    }
    return bytes;
}

} // namespace model

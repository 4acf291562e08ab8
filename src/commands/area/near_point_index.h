#pragma once
// Items by the point they lie at, in square cells twice the size of a
// tolerance: the items within the tolerance of a point (in x and in y) lie
// in its cell or in one of the eight around it, so a search for them looks
// there only. The caller compares the points themselves.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

class NearPointIndex {
public:
    explicit NearPointIndex(double tolerance) : cell_(2 * tolerance) {}

    void Add(double x, double y, size_t item) { cells_[{Cell(x), Cell(y)}].push_back(item); }

    // Calls f with every item whose point may lie within the tolerance of
    // (x, y), in no particular order.
    template <class F>
    void Near(double x, double y, F&& f) const
    {
        const int64_t cx = Cell(x), cy = Cell(y);
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const auto it = cells_.find({cx + dx, cy + dy});
                if (it != cells_.end())
                    for (size_t item : it->second)
                        f(item);
            }
    }

private:
    // Far and non-finite coordinates share the outermost cells.
    int64_t Cell(double v) const
    {
        constexpr double kLimit = 1e15;
        const double c = std::floor(v / cell_);
        if (c >= -kLimit && c <= kLimit)
            return static_cast<int64_t>(c);
        return c > 0 ? int64_t{1'000'000'000'000'001} : int64_t{-1'000'000'000'000'001};
    }
    struct CellHash {
        size_t operator()(const std::pair<int64_t, int64_t>& c) const
        {
            return std::hash<uint64_t>()(static_cast<uint64_t>(c.first) * 1'000'003u ^
                                         static_cast<uint64_t>(c.second));
        }
    };
    double cell_;
    std::unordered_map<std::pair<int64_t, int64_t>, std::vector<size_t>, CellHash> cells_;
};

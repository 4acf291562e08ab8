#include "kernel/selection_order.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace selection_order_test {

namespace {

struct Keyed {
    double key;
    int tag; // tells entries of one key apart
};

// The selection sort whose order the tournament must leave.
void PlainSelectionSort(std::vector<Keyed>& c, std::size_t first)
{
    for (std::size_t q = first; q + 1 < c.size(); ++q) {
        std::size_t best = q;
        for (std::size_t r = q + 1; r < c.size(); ++r)
            if (c[r].key < c[best].key)
                best = r;
        std::swap(c[q], c[best]);
    }
}

} // namespace

TEST(SelectionOrder, LeavesTheSelectionSortsOrderWithTiesAndKeysThatAreNoNumbers)
{
    std::mt19937 rng(5);
    for (int trial = 0; trial < 3000; ++trial) {
        // Few distinct keys, so that most entries tie; now and then a key
        // that is no number, which the plain sort never moves past.
        const std::size_t n = rng() % 60;
        const int keys = 1 + static_cast<int>(rng() % 6);
        std::vector<Keyed> c;
        for (std::size_t k = 0; k < n; ++k)
            c.push_back({static_cast<double>(rng() % keys), static_cast<int>(k)});
        if (n > 0 && trial % 5 == 0)
            c[rng() % n].key = std::nan("");
        const std::size_t first = n > 0 && trial % 3 == 0 ? rng() % n : 0;
        std::vector<Keyed> want = c;
        PlainSelectionSort(want, first);
        kernel::SelectionSortFrom(c, first, [](const Keyed& e) { return e.key; });
        for (std::size_t k = 0; k < n; ++k)
            ASSERT_EQ(c[k].tag, want[k].tag) << "trial " << trial << " entry " << k;
    }
}

} // namespace selection_order_test

// The order in which a hatch line's crossings are sorted along it, which the
// pairing of coinciding crossings into inside pieces depends on.

#include "kernel/geometry/hatch_crossings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

namespace geometry_hatch_crossings_test {

namespace {

// The order of the crossings as a selection sort gives it, choosing its key
// afresh from the first two entries at every step: the order the pairing
// of coinciding crossings depends on.
void SelectionSortedCrossings(std::vector<kernel::OutlineCrossing>& c)
{
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
        const bool byX = c[0].at.x != c[1].at.x;
        std::size_t best = i;
        for (std::size_t j = i + 1; j < c.size(); ++j)
            if ((byX ? c[j].at.x : c[j].at.y) < (byX ? c[best].at.x : c[best].at.y))
                best = j;
        std::swap(c[i], c[best]);
    }
}

} // namespace

TEST(HatchCrossings, SortLikeTheSelectionSortEvenWhereTheyCoincide)
{
    std::mt19937 rng(20240611);
    for (int trial = 0; trial < 2000; ++trial) {
        // Few distinct places, so that many crossings share their x, their
        // y or both, and the first two may or may not share their x.
        const int n = 1 + static_cast<int>(rng() % 40);
        const int places = 1 + static_cast<int>(rng() % 5);
        std::vector<kernel::OutlineCrossing> c;
        for (int k = 0; k < n; ++k) {
            const double x = static_cast<double>(rng() % places);
            const double y = static_cast<double>(rng() % places);
            c.push_back({{x, y}, {x + k, y}}); // `to` tells equal places apart
        }
        if (trial % 7 == 0)
            c[rng() % c.size()].at.y = std::nan("");
        std::vector<kernel::OutlineCrossing> want = c;
        SelectionSortedCrossings(want);
        kernel::SortCrossings(c);
        ASSERT_EQ(c.size(), want.size());
        for (std::size_t k = 0; k < c.size(); ++k) {
            ASSERT_EQ(c[k].to.x, want[k].to.x) << "trial " << trial << " entry " << k;
            ASSERT_EQ(c[k].to.y, want[k].to.y) << "trial " << trial << " entry " << k;
        }
    }
}

} // namespace geometry_hatch_crossings_test

#pragma once
// The end point check of the line construction and division tests: results
// of any record with x1, y1, x2, y2 against the segments a test expects.

#include <gtest/gtest.h>

#include <string>

namespace segment_checks {

// got[first + i] has the ends of want[i] (within 1e-9) for every i of want;
// the caller checks the count first.
template <class Got, class Want>
void ExpectEndsFrom(const Got& got, size_t first, const Want& want, const std::string& what)
{
    for (size_t i = 0; i < want.size(); ++i) {
        ASSERT_LT(first + i, got.size()) << what;
        const auto& g = got[first + i];
        const std::string at = what + ", entry " + std::to_string(first + i);
        EXPECT_NEAR(g.x1, want[i].x1, 1e-9) << at;
        EXPECT_NEAR(g.y1, want[i].y1, 1e-9) << at;
        EXPECT_NEAR(g.x2, want[i].x2, 1e-9) << at;
        EXPECT_NEAR(g.y2, want[i].y2, 1e-9) << at;
    }
}

} // namespace segment_checks

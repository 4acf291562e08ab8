#include "kernel/geometry/segment_box_grid.h"
#include "kernel/geometry/segments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace geometry_segment_box_grid_test {

namespace {

bool BoxesOverlap(const TpointDblDbl& a, const TpointDblDbl& b)
{
    return std::min(a.x1, a.x2) <= std::max(b.x1, b.x2) && std::min(b.x1, b.x2) <= std::max(a.x1, a.x2) &&
           std::min(a.y1, a.y2) <= std::max(b.y1, b.y2) && std::min(b.y1, b.y2) <= std::max(a.y1, a.y2);
}

// Every segment whose box meets the query box is a candidate, and the
// candidates come highest index first: a caller testing them in that order
// finds what the full scan finds.
void ExpectCoversFullScan(SegmentBoxGrid& grid, const std::vector<TpointDblDbl>& segs,
                          const TpointDblDbl& box)
{
    const std::vector<size_t> found = grid.candidatesOf(box);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end(), std::greater<>()));
    EXPECT_EQ(std::adjacent_find(found.begin(), found.end()), found.end());
    for (size_t j = 0; j < segs.size(); ++j) {
        if (BoxesOverlap(segs[j], box)) {
            EXPECT_TRUE(std::binary_search(found.begin(), found.end(), j, std::greater<>()))
                << "segment " << j << " missed";
        }
    }
}

TEST(SegmentBoxGrid, CandidatesOfABoxHoldEveryOverlappingSegment)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> at(-50, 850), len(-5, 5);
    for (const bool points : {false, true}) {
        std::vector<TpointDblDbl> segs;
        for (int i = 0; i < 2000; ++i) {
            const double x = at(rng), y = at(rng);
            segs.push_back(points ? TpointDblDbl{x, y, x, y} : TpointDblDbl{x, y, x + len(rng), y + len(rng)});
        }
        SegmentBoxGrid grid(segs);
        for (int q = 0; q < 300; ++q) {
            const double x = at(rng), y = at(rng);
            ExpectCoversFullScan(grid, segs, {x, y, x + 4 * len(rng), y + 4 * len(rng)});
        }
        // Boxes that only touch a segment at its end, and boxes beyond the grid.
        for (size_t j = 0; j < segs.size(); j += 97) {
            const TpointDblDbl& s = segs[j];
            ExpectCoversFullScan(grid, segs, {s.x2, s.y2, s.x2 + 1, s.y2 + 1});
        }
        ExpectCoversFullScan(grid, segs, {-1e6, -1e6, 1e6, 1e6});
        ExpectCoversFullScan(grid, segs, {2000, 2000, 2001, 2001});
    }
}

TEST(SegmentBoxGrid, PointsOnOneLineAndNoSegmentsAtAll)
{
    std::vector<TpointDblDbl> line;
    for (int i = 0; i < 500; ++i)
        line.push_back({i * 0.5, 3, i * 0.5, 3});
    SegmentBoxGrid grid(line);
    ExpectCoversFullScan(grid, line, {10, 3, 12, 3});
    ExpectCoversFullScan(grid, line, {-1, 0, 0, 3});

    const std::vector<TpointDblDbl> none;
    SegmentBoxGrid empty(none);
    EXPECT_TRUE(empty.candidatesOf({0, 0, 1, 1}).empty());
}

TEST(SegmentBoxGrid, CandidatesOfASegmentLeaveItOutAndCanKeepTheLaterOnes)
{
    const std::vector<TpointDblDbl> segs{{0, 0, 10, 0}, {5, -1, 5, 1}, {9, 0, 20, 0}, {100, 100, 101, 101}};
    SegmentBoxGrid grid(segs);
    const std::vector<size_t> all = grid.candidates(0);
    EXPECT_GE(all.size(), 2u);
    EXPECT_EQ(all[0], 2u);
    EXPECT_EQ(all[1], 1u);
    EXPECT_EQ(std::count(all.begin(), all.end(), 0u), 0);
    for (size_t j : grid.candidates(1, true))
        EXPECT_GT(j, 1u);
    const std::vector<size_t> before = grid.candidates(2);
    EXPECT_NE(std::find(before.begin(), before.end(), 0u), before.end());
}

} // namespace

TEST(SegmentBoxGrid, TheCellsAlongASegmentHoldEverySegmentCrossingIt)
{
    // Short strokes with long slanting lines across the whole drawing (as a
    // joint of nearly parallel walls makes), lines through the strokes' ends
    // and along them, each filed only in the cells it passes near: each
    // crossing the full scan finds, highest index first, must come from the
    // cells along the segment too.
    for (const uint32_t seed : {3u, 4u}) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> at(0, 800), len(-8, 8), far(-3000, 3000);
        std::vector<TpointDblDbl> segs;
        for (int i = 0; i < 2000; ++i) {
            const double x = at(rng), y = at(rng);
            if (i % 50 == 0)
                segs.push_back({x, y, x + far(rng), y + far(rng)});
            else if (i % 50 == 1 && !segs.empty()) {
                const TpointDblDbl& o = segs[rng() % segs.size()];
                segs.push_back({o.x2, o.y2, o.x2 + 3 * (o.x2 - o.x1), o.y2 + 3 * (o.y2 - o.y1)});
            } else
                segs.push_back({x, y, x + len(rng), y + len(rng)});
        }
        SegmentBoxGrid grid(segs, SegmentBoxGrid::Filing::Crossings);
        for (size_t i = 0; i < segs.size(); ++i) {
            const TpointDblDbl& a = segs[i];
            const auto crossings = [&](const std::vector<size_t>& from) {
                std::vector<size_t> out;
                for (size_t j : from) {
                    const TpointDblDbl& b = segs[j];
                    double x = 0, y = 0;
                    if (SegIntersectTol(x, y, a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2))
                        out.push_back(j);
                }
                return out;
            };
            std::vector<size_t> every;
            for (size_t j = segs.size(); j-- > 0;)
                if (j != i)
                    every.push_back(j);
            const std::vector<size_t> along = grid.candidatesAlong(i);
            ASSERT_TRUE(std::is_sorted(along.begin(), along.end(), std::greater<>()));
            ASSERT_EQ(crossings(along), crossings(every)) << "seed " << seed << " segment " << i;
        }
    }
}

TEST(SegmentBoxGrid, ManySegmentsWithAFewFarOrBrokenEndsStillFindEveryOverlap)
{
    // Enough segments for the grid to cover only where nearly all ends lie:
    // the far ones are taken in by the cells at its edges, and ends that are
    // no number (a damaged drawing) neither break the grid nor are found.
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> at(0, 500), len(-4, 4), far(-1e6, 1e6);
    std::vector<TpointDblDbl> segs;
    for (int i = 0; i < 5000; ++i) {
        const double x = at(rng), y = at(rng);
        if (i % 100 == 0)
            segs.push_back({x, y, far(rng), far(rng)});
        else if (i % 250 == 1)
            segs.push_back({std::nan(""), y, x, std::nan("")});
        else
            segs.push_back({x, y, x + len(rng), y + len(rng)});
    }
    for (const auto filing : {SegmentBoxGrid::Filing::Boxes, SegmentBoxGrid::Filing::Crossings}) {
        SegmentBoxGrid grid(segs, filing);
        if (filing == SegmentBoxGrid::Filing::Boxes) {
            for (int q = 0; q < 200; ++q) {
                const double x = at(rng), y = at(rng);
                ExpectCoversFullScan(grid, segs, {x, y, x + 3 * len(rng), y + 3 * len(rng)});
            }
            ExpectCoversFullScan(grid, segs, {-2e6, -2e6, -1e6, -1e6});
            ExpectCoversFullScan(grid, segs, {2e5, 2e5, 3e5, 3e5});
        }
        for (size_t i = 0; i < segs.size(); i += 50)
            for (size_t j : grid.candidatesAlong(i))
                ASSERT_LT(j, segs.size());
    }
}

} // namespace geometry_segment_box_grid_test

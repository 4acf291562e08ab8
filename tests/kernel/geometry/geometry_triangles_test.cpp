// Whether a point lies in a triangle: inside, on a side within the
// tolerance of "on the segment", outside, either turning direction.

#include "kernel/geometry/segments.h"
#include "kernel/geometry/triangles.h"

#include <gtest/gtest.h>

namespace geometry_triangles_test {

TEST(PointInOrOnTriangle, InsideOnAndOutsideAsOneTable)
{
    struct Row {
        const char* what;
        double px, py;
        bool in;
    } rows[] = {
        {"inside", 2, 1, true},
        {"on a side", 5, 0, true},
        {"on the hypotenuse", 5, 5, true},
        {"at a corner", 10, 0, true},
        {"just off a side within the tolerance", 5, -10 * kOnSegmentTolerance / 2, true},
        {"just off a side beyond it", 5, -10 * kOnSegmentTolerance * 4, false},
        {"outside", 8, 5, false},
        {"on a side's line beyond the corner", 12, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // (0, 0), (10, 0), (0, 10) counter-clockwise and clockwise.
        EXPECT_EQ(PointInOrOnTriangle(r.px, r.py, 0, 0, 10, 0, 0, 10), r.in);
        EXPECT_EQ(PointInOrOnTriangle(r.px, r.py, 0, 0, 0, 10, 10, 0), r.in);
    }
    EXPECT_FALSE(PointInOrOnTriangle(1, 0, 0, 0, 2, 0, 4, 0)) << "a flat triangle holds nothing";
}

} // namespace geometry_triangles_test

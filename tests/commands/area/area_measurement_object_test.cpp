// The measurement object on its own: length, signed area, moments and
// centroid of a picked outline, arcs followed from a circle, and Back.

#include "commands/area/measurement_object.h"

#include "model/store_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

#include <utility>
#include <vector>

namespace area_measurement_object_test {

using storetest::Circle;
using storetest::Line;
using Pts = std::vector<std::pair<double, double>>;

void AddAll(TSokuteiMenobj& m, const Pts& pts, double scale)
{
    for (const auto& [x, y] : pts) m.Add(x, y, scale);
}

struct SquareCase {
    const char* name;
    Pts pts;
    double area, moment;
};

TEST(MeasurementObject, UnitSquareBothWays)
{
    const SquareCase cases[] = {
        {"counter-clockwise", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, -1.0, -0.5},
        {"clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1.0, 0.5},
    };
    for (const SquareCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSokuteiMenobj m;
        AddAll(m, c.pts, 1);
        EXPECT_EQ(m.ichi(), 4);
        EXPECT_DOUBLE_EQ(m.MenSeki(), c.area);
        EXPECT_DOUBLE_EQ(m.Nagasa(), 3.0); // the closing side is not counted
        // The length as it stood before the last Add: two of the three counted sides. The last
        // point's L holds this same 2.0, while its total_L includes the side that leads to it.
        EXPECT_DOUBLE_EQ(m.maeNagasa(), 2.0);
        EXPECT_DOUBLE_EQ(m.tgx(), c.moment);
        EXPECT_DOUBLE_EQ(m.tgy(), c.moment);
        EXPECT_DOUBLE_EQ(m.xc(), 0.5);
        EXPECT_DOUBLE_EQ(m.yc(), 0.5);
        EXPECT_DOUBLE_EQ(m.xc2(), 0.5);
        EXPECT_DOUBLE_EQ(m.yc2(), 0.5);
        EXPECT_TRUE(m.HasCentroid());
        const RHachiData& last = m.MyMenData().back();
        EXPECT_DOUBLE_EQ(last.L, 2.0);
        EXPECT_DOUBLE_EQ(last.total_L, 3.0);
        EXPECT_TRUE(last.tunagi);
        EXPECT_FALSE(last.Entunagi);
        // xd and yd are the offset from the first point to the last. They equal the plain
        // coordinates here only because the outline starts at (0, 0) with scale 1.
        EXPECT_DOUBLE_EQ(m.xd(), c.pts.back().first);
        EXPECT_DOUBLE_EQ(m.yd(), c.pts.back().second);
    }
}

TEST(MeasurementObject, ScaleGivesRealValuesAndPaperListLengths)
{
    TSokuteiMenobj m;
    m.Add(3, 4, 100);
    EXPECT_EQ(m.ichi(), 1);
    EXPECT_EQ(m.Nagasa(), 0.0);
    EXPECT_EQ(m.MenSeki(), 0.0);
    // The first point is kept in real units, 3 * 100 and 4 * 100.
    EXPECT_DOUBLE_EQ(m.Gentenx(), 300.0);
    EXPECT_DOUBLE_EQ(m.Genteny(), 400.0);
    EXPECT_EQ(m.MyMenData()[0].L, 0.0);
    EXPECT_EQ(m.MyMenData()[0].total_L, 0.0);
    EXPECT_FALSE(m.HasCentroid());

    TSokuteiMenobj two;
    AddAll(two, {{0, 0}, {10, 0}}, 100);
    EXPECT_DOUBLE_EQ(two.Nagasa(), 1000.0);
    EXPECT_EQ(two.MenSeki(), 0.0);
    EXPECT_DOUBLE_EQ(two.xd(), 1000.0);
    EXPECT_EQ(two.yd(), 0.0);
    // The list keeps paper lengths while the object's own results are real: the same side reads 10
    // here and 1000 in Nagasa. L is 0 because nothing was measured before this side.
    EXPECT_EQ(two.MyMenData()[1].L, 0.0);
    EXPECT_DOUBLE_EQ(two.MyMenData()[1].total_L, 10.0);
}

// At zero area the centroid of an earlier outline stays in the fields (the
// coordinate input dialog reads them) but is flagged as no centroid.
TEST(MeasurementObject, ZeroAreaKeepsCentroidFlaggedInvalid)
{
    const Pts collinear[] = {{{0, 0}, {1, 1}, {3, 3}}, {{0, 0}, {2, 0}}};
    for (const Pts& pts : collinear) {
        TSokuteiMenobj m;
        // A clockwise square of side 2 leaves area 4, centroid (1, 1) and moments 4 * 1 = 4. Clear
        // empties the points but not these fields, and an outline of no area must not overwrite
        // them, so a reader has to ask HasCentroid first.
        AddAll(m, {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 1);
        ASSERT_TRUE(m.HasCentroid());
        m.Clear();
        AddAll(m, pts, 1);
        EXPECT_EQ(m.MenSeki(), 0.0);
        EXPECT_FALSE(m.HasCentroid());
        EXPECT_DOUBLE_EQ(m.xc2(), 1.0);
        EXPECT_DOUBLE_EQ(m.yc2(), 1.0);
        EXPECT_DOUBLE_EQ(m.tgx(), 4.0);
    }

    // Back down to two points of a triangle.
    TSokuteiMenobj m;
    // The corners average to the centroid (1, 1). After one Back two points remain, the area falls
    // to 0 and the old centroid is still readable.
    AddAll(m, {{0, 0}, {0, 3}, {3, 0}}, 1);
    ASSERT_TRUE(m.HasCentroid());
    m.Back();
    EXPECT_EQ(m.MenSeki(), 0.0);
    EXPECT_FALSE(m.HasCentroid());
    EXPECT_DOUBLE_EQ(m.xc2(), 1.0);
    EXPECT_DOUBLE_EQ(m.yc2(), 1.0);
}

TEST(MeasurementObject, BackMovesTheOffsetToTheNewLastPoint)
{
    TSokuteiMenobj m;
    // Offsets count from the first point (1, 1): (4 - 1) * 10 = 30 and (6 - 1) * 10 = 50. After
    // Back the last point is (4, 1), so yd returns to 0 and xd stays at 30.
    AddAll(m, {{1, 1}, {4, 1}, {4, 6}}, 10);
    EXPECT_DOUBLE_EQ(m.xd(), 30.0);
    EXPECT_DOUBLE_EQ(m.yd(), 50.0);
    m.Back();
    EXPECT_EQ(m.ichi(), 2);
    EXPECT_DOUBLE_EQ(m.xd(), 30.0);
    EXPECT_EQ(m.yd(), 0.0);
    EXPECT_DOUBLE_EQ(m.Nagasa(), 30.0);
    m.Back();
    EXPECT_EQ(m.xd(), 0.0);
    EXPECT_EQ(m.Nagasa(), 0.0);
}

TEST(MeasurementObject, BackOnEmptyKeepsTheResults)
{
    TSokuteiMenobj m;
    AddAll(m, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1);
    m.Clear();
    EXPECT_EQ(m.ichi(), 0);
    EXPECT_DOUBLE_EQ(m.MenSeki(), 1.0);
    // With no points there is nothing to take back, so Back returns without computing the results
    // anew and the area and length of the cleared square stay.
    m.Back();
    EXPECT_EQ(m.ichi(), 0);
    EXPECT_DOUBLE_EQ(m.MenSeki(), 1.0);
    EXPECT_DOUBLE_EQ(m.Nagasa(), 3.0);
}

TEST(MeasurementObject, QuarterCircleFollowedAndTakenBack)
{
    const Rdata circle = Circle(0, 0, 10);
    TSokuteiMenobj m;
    m.Add(10, 0, 1);
    // The pick at 45 degrees only tells which circle to follow and which way round. The start is
    // the point before it and the end comes from the next Add, so all three are needed for the
    // arc.
    m.EnAdd(10 * std::cos(M_PI / 4), 10 * std::sin(M_PI / 4), circle);
    EXPECT_TRUE(m.Entocyu());
    EXPECT_EQ(m.ichi(), 1); // nothing is computed until the next point
    m.Add(0, 10, 1);
    EXPECT_FALSE(m.Entocyu());
    // One starting point plus 201 arc points, which are 200 chords. The first arc point repeats
    // the start, as pts[1] shows.
    ASSERT_EQ(m.ichi(), 202);
    const auto& pts = m.MyMenData();
    EXPECT_NEAR(pts[1].x, 10, 1e-9);
    EXPECT_NEAR(pts[1].y, 0, 1e-9);
    EXPECT_NEAR(pts[201].x, 0, 1e-9);
    EXPECT_NEAR(pts[201].y, 10, 1e-9);
    for (int i = 1; i < 202; ++i) {
        EXPECT_TRUE(pts[i].Entunagi);
        EXPECT_EQ(pts[i].total_L, 0.0);
    }
    // The chords add up to slightly less than the true quarter, 5 * pi = 15.70796. The area is the
    // part between arc and chord, a sector of 78.54 less a triangle of 50, negative because the
    // arc runs counter-clockwise.
    EXPECT_NEAR(m.Nagasa(), 15.70792, 1e-5);
    EXPECT_NEAR(m.MenSeki(), -28.539, 1e-3);
    EXPECT_NEAR(m.xc2(), 5.840, 1e-3);
    EXPECT_NEAR(m.yc2(), 5.840, 1e-3);
    EXPECT_NEAR(m.xd(), -10, 1e-9); // the arc's end, the new last point
    EXPECT_NEAR(m.yd(), 10, 1e-9);

    // The next picked point carries the length including the arc.
    m.Add(0, 0, 1);
    EXPECT_NEAR(m.MyMenData().back().L, 15.70792, 1e-5);
    EXPECT_NEAR(m.MyMenData().back().total_L, 25.70792, 1e-5);

    m.Back();
    EXPECT_EQ(m.ichi(), 202);
    m.Back(); // all 201 arc points go at once
    EXPECT_EQ(m.ichi(), 1);
    EXPECT_EQ(m.Nagasa(), 0.0);
    EXPECT_EQ(m.xd(), 0.0);
    EXPECT_EQ(m.yd(), 0.0);
}

TEST(MeasurementObject, SameDirectionFollowsTheWholeCircle)
{
    TSokuteiMenobj m;
    m.Add(10, 0, 1);
    m.EnAdd(0, 10, Circle(0, 0, 10));
    // (20, 0) is off the circle but lies in the same direction from its centre as the start (10,
    // 0), so the arc goes all the way round. 200 chords enclose 314.108, a little under 100 * pi =
    // 314.159.
    m.Add(20, 0, 1);
    EXPECT_EQ(m.ichi(), 202);
    EXPECT_NEAR(std::fabs(m.MenSeki()), 314.108, 1e-3);
}

TEST(MeasurementObject, OnlyCirclesArePicked)
{
    TSokuteiMenobj m;
    m.Add(0, 0, 1);
    // A figure that is not a circle leaves no pick pending, so the next Add joins the points with
    // a plain side.
    m.EnAdd(5, 5, Line(0, 0, 10, 10));
    EXPECT_FALSE(m.Entocyu());
    m.Add(1, 0, 1);
    EXPECT_EQ(m.ichi(), 2);
}

TEST(MeasurementObject, BackKeepsAPendingArcPick)
{
    TSokuteiMenobj m;
    AddAll(m, {{10, 0}, {20, 0}}, 1);
    m.EnAdd(10 * std::cos(M_PI / 4), 10 * std::sin(M_PI / 4), Circle(0, 0, 10));
    // Back takes the point (20, 0) and not the pick, so the arc then starts from (10, 0), the new
    // last point.
    m.Back();
    EXPECT_TRUE(m.Entocyu());
    m.Add(0, 10, 1);
    EXPECT_EQ(m.ichi(), 202);

    // With the list emptied there is no point to follow from: the click
    // starts a new outline.
    TSokuteiMenobj e;
    e.Add(10, 0, 1);
    e.EnAdd(0, 10, Circle(0, 0, 10));
    e.Back();
    e.Add(0, 10, 1);
    EXPECT_EQ(e.ichi(), 1);
    EXPECT_FALSE(e.Entocyu());
}

} // namespace area_measurement_object_test

// Measuring bands (draw types 16-18) of continuous drawing: the measure goes
// to the shared records, the band to the pending records.

#include "continuous_fixture.h"

namespace draw_continuous_measure_test {

namespace {

using continuoustest::LinesAre;

class Measure : public continuoustest::ObjectFixture {
protected:
    void type(uint8_t t) { KomandSet1.DrafRenTyp = t; }
};

TEST_F(Measure, RectangleWidthAndHeightAlongTheBaseDirection)
{
    // Width is measured along the base direction and height across it. From (10, 20) to (40, -20)
    // the differences are 30 and 40; at 90 degrees the base direction is vertical, so they change
    // places.
    struct Case {
        double kakudo, width, height;
        // The band is the two diagonals of the rectangle. The second starts at the corner reached
        // by going along the base direction first: (40, 20) at 0 degrees, (10, -20) at 90.
        std::vector<continuoustest::Ends> band;
    } const cases[] = {
        {0, 30, 40, {{10, 20, 40, -20}, {40, 20, 10, -20}}},
        {90, 40, 30, {{10, 20, 40, -20}, {10, -20, 40, 20}}},
    };
    for (uint8_t t : {16, 17})
        for (const Case& c : cases) {
            // Resetting keeps the measure of one case from passing for the result of the next.
            ResetRecords();
            obj.Cls();
            type(t);
            pick({{10, 20}});
            keisan(40, -20, c.kakudo);
            EXPECT_EQ(RFirstData3.HWaku_B, c.width) << int(t) << " at " << c.kakudo;
            EXPECT_EQ(RFirstData3.HWaku_H, c.height) << int(t) << " at " << c.kakudo;
            EXPECT_TRUE(LinesAre(records(), c.band)) << int(t) << " at " << c.kakudo;
            EXPECT_EQ(obj.FLast_point.x, 40);
            EXPECT_EQ(obj.FLast_point.y, -20);
            EXPECT_EQ(RFirstData15.W, 1800) << "the distance is left alone";
        }
}

TEST_F(Measure, TheSmallestDistanceDiffersBetweenSixteenAndSeventeen)
{
    for (uint8_t t : {16, 17}) {
        ResetRecords();
        obj.Cls();
        type(t);
        // The gap of 5e-5 lies between the smallest distances the two types accept, so one type
        // must leave the width at 36 and the other must write it.
        pick({{3 + 5e-5, 4}});
        keisan(3, 4); // 5e-5 from the point
        if (t == 16) {
            EXPECT_EQ(RFirstData3.HWaku_B, 36) << "16 ignores the cursor";
            EXPECT_TRUE(records().empty());
        } else {
            EXPECT_NEAR(RFirstData3.HWaku_B, 5e-5, 1e-12) << "17 takes it";
            EXPECT_EQ(RFirstData3.HWaku_H, 0);
            EXPECT_EQ(records().size(), 2u);
        }
    }
}

TEST_F(Measure, FurtherPointsShowTheirBandsButKeepTheOnePointMeasure)
{
    type(16);
    pick({{0, 0}});
    keisan(10, 5);
    // Now three points are picked, and a band of two diagonals is shown for the two finished
    // rectangles and the pending one. The measure stays 10 by 5, from the move made with one
    // point.
    pick({{10, 5}, {20, 25}});
    keisan(30, 30);
    EXPECT_TRUE(LinesAre(records(), {{0, 0, 10, 5}, {10, 0, 0, 5},
                                     {10, 5, 20, 25}, {20, 5, 10, 25},
                                     {20, 25, 30, 30}, {30, 25, 20, 30}}));
    EXPECT_EQ(RFirstData3.HWaku_B, 10);
    EXPECT_EQ(RFirstData3.HWaku_H, 5);
}

TEST_F(Measure, DistanceBandWritesPaperAndRealLength)
{
    type(18);
    pick({{0, 0}});
    // The paper length is hypot(30, 40) = 50, and at 1:50 the real length is 50 * 50 = 2500.
    keisan(30, 40, 0, 0, 0, 50);
    EXPECT_EQ(RFirstData3.HWaku_B, 50);
    EXPECT_EQ(RFirstData3.HWaku_H, 90) << "the height is left alone";
    EXPECT_EQ(RFirstData15.W, 2500);
    EXPECT_TRUE(LinesAre(records(), {{0, 0, 30, 40}}));

    // With two points every further move is ignored.
    pick({{30, 40}});
    keisan(100, 100, 0, 0, 0, 50);
    EXPECT_EQ(RFirstData15.W, 2500);
    EXPECT_EQ(obj.FLast_point.x, 30);
    EXPECT_TRUE(LinesAre(records(), {{0, 0, 30, 40}}));

    // A cursor on the first point leaves the last measure.
    obj.Cls();
    pick({{5, 5}});
    // At 5e-6 from the picked point there is no length to measure. The band is empty after Cls,
    // while the width in the shared record survives.
    keisan(5, 5 + 5e-6, 0, 0, 0, 50);
    EXPECT_EQ(RFirstData3.HWaku_B, 50);
    EXPECT_TRUE(records().empty());
}

} // namespace

} // namespace draw_continuous_measure_test

// The angle measurement: the signed sweep between two directions seen from
// a vertex, the 4-degree latch that flips the sweep direction, and the arc
// that shows the measured angle.

#include "commands/curves/angle_measure_object.h"

#include <gtest/gtest.h>

#include <cmath>

namespace angle_measure_test {

TEST(AngleMeasureObject, SweepsSignsAndLatchAsOneTable)
{
    const double a0573 = std::atan2(0.1, 10) * 180 / M_PI; // about 0.573
    // han is the sweep direction passed in and wantHan the one after the latch; true gives a
    // positive result and false a negative one. The arc runs counter-clockwise from kaisi to syuro
    // whatever the sign, so a clockwise sweep swaps the two: the long way round from 0 to 90 is
    // stored as 90 to 0, which spans 270. An end at about 359.427 lies within 4 degrees of the
    // start, so true turns to false and the result becomes -359.427.
    struct Row {
        const char* what;
        double x2, y2, x3, y3;
        bool han;
        bool wantHan;
        double want, kaisi, syuro;
    } rows[] = {
        {"quarter counter-clockwise", 10, 0, 0, 10, true, true, 90, 0, 90},
        {"quarter the long way round", 10, 0, 0, 10, false, false, -270, 90, 0},
        {"three quarters, no latch", 0, 10, 10, 0, true, true, 270, 90, 0},
        {"quarter clockwise, no latch", 0, 10, 10, 0, false, false, -90, 0, 90},
        {"just below the start, latch on the way", 10, 0, 10, -0.1, true, false,
         -(360 - a0573), 0, 360 - a0573},
        {"just below the start, latched", 10, 0, 10, -0.1, false, false, -a0573,
         360 - a0573, 0},
        {"just above the start", 10, 0, 10, 0.1, true, true, a0573, 0, a0573},
        {"just above, latch on the way", 10, 0, 10, 0.1, false, true, 360 - a0573, a0573,
         0},
        {"across +x counter-clockwise", 10, -0.1, 10, 0.1, true, true, 2 * a0573,
         360 - a0573, a0573},
        {"across +x, latch on the way", 10, -0.1, 10, 0.1, false, true,
         360 - 2 * a0573, a0573, 360 - a0573},
        {"end on the start direction", 10, 0, 20, 0, true, false, 0, 0, 0},
        {"end on the start direction, clockwise", 10, 0, 20, 0, false, false, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A new object for each row keeps the direction and arc of one measurement out of the
        // next.
        TKakuSokuteiobj o;
        o.Keisan(0, 0, r.x2, r.y2, r.x3, r.y3, r.han);
        EXPECT_EQ(o.Han(), r.wantHan);
        EXPECT_NEAR(o.Kakudokeka(), r.want, 1e-9);
        EXPECT_NEAR(o.EnData().kaisikaku, r.kaisi, 1e-9);
        EXPECT_NEAR(o.EnData().syurokaku, r.syuro, 1e-9);
    }
    // The magnitudes the measure panel shows, three decimals.
    EXPECT_NEAR(a0573, 0.573, 5e-4);
    EXPECT_NEAR(360 - a0573, 359.427, 5e-4);
    EXPECT_NEAR(2 * a0573, 1.146, 5e-4);
}

TEST(AngleMeasureObject, TheArcDescribesTheMeasurement)
{
    TKakuSokuteiobj o;
    // Before the first Keisan the result is zero and the record has no figure type, so there is no
    // arc to show.
    EXPECT_FALSE(o.Han());
    EXPECT_EQ(o.Kakudokeka(), 0);
    EXPECT_EQ(o.EnData().ztyp, 0);
    o.Keisan(5, 7, 8, 11, 5, 17, true);
    const Rdata& a = o.EnData();
    EXPECT_EQ(a.ztyp, Dren);
    EXPECT_EQ(a.typ, 1);
    EXPECT_EQ(a.col, 1);
    EXPECT_EQ(a.glp, 1);
    EXPECT_EQ(a.lay, 1);
    EXPECT_EQ(a.ex1, 5);
    EXPECT_EQ(a.ey1, 7);
    // The radius is the distance from the vertex to the first point, 3 across and 4 up. The second
    // point is 10 away and supplies only its direction.
    EXPECT_EQ(a.r, 5);
    EXPECT_EQ(a.katamuki, 0);
    EXPECT_EQ(a.henpei, 1.0);
    EXPECT_EQ(a.flg, 0);

    // Points on the origin are not refused: direction 0, radius 0.
    o.Keisan(1, 1, 1, 1, 1, 2, true);
    // The first point coincides with the vertex and counts as direction 0, so a second point
    // straight above gives 90.
    EXPECT_EQ(o.EnData().r, 0);
    EXPECT_EQ(o.EnData().kaisikaku, 0);
    EXPECT_NEAR(o.Kakudokeka(), 90, 1e-12);
    // With the points exchanged the sweep starts at 90 and ends at the substitute direction 0,
    // which is 270 counter-clockwise.
    o.Keisan(1, 1, 1, 2, 1, 1, true);
    EXPECT_EQ(o.EnData().syurokaku, 0);
    EXPECT_NEAR(o.Kakudokeka(), 270, 1e-12);
}

} // namespace angle_measure_test

// Arrowheads of the member figure object (the three kinds, the setback, the
// flip and the turn) and the place of a line symbol on its picked line.

#include "commands/members/figures/member_figure_object.h"
#include "model/command_settings.h"

#include "member_figure_fixture.h"

#include <gtest/gtest.h>

#include <array>

namespace arrow_figure_test {

namespace {

using membertest::IsLine;

// Builds arrowheads through the fixture's keisan and reads the lines back with count() and rec().
// Each build replaces the records of the one before, so counts start afresh. At angle 0 the head
// points along +x, and its first record runs from the tip to the lower corner.
class ArrowFigure : public membertest::MemberFigure {
protected:
    // Keisan's _H is the side, _B the half-angle, _tw the setback.
    void arrow(uint8_t kind, double x, double y, double side, double half, double back, double angle)
    {
        keisan(static_cast<uint8_t>(110 + kind), 0, x, y, side, half, back, 0, 0, 0, angle);
    }
};

} // namespace

TEST_F(ArrowFigure, TheNotchedHeadsBackEdgesMeetOnTheAxis)
{
    arrow(2, 0, 0, 10, 30, 0, 0);
    ASSERT_EQ(count(), 4u);
    EXPECT_TRUE(IsLine(rec(0), 0, 0, -8.660254037844386, -5, 1e-12));
    EXPECT_TRUE(IsLine(rec(1), 0, 0, -8.660254037844386, 5, 1e-12));
    // The corners lie 10 cos 30 = 8.660 behind the tip and 10 sin 30 = 5 off the axis. The back
    // edges lean forward by 10 degrees: 8.660 - 5 tan 10 = 7.779.
    EXPECT_TRUE(IsLine(rec(2), -8.660254037844386, -5, -7.779, 0, 1e-3));
    EXPECT_TRUE(IsLine(rec(3), -8.660254037844386, 5, -7.779, 0, 1e-3));
    // The tolerance of 1e-3 above serves the rounded x only; the meeting point must sit on the
    // axis much more closely.
    EXPECT_NEAR(rec(2).y2, 0, 1e-12);
    for (size_t i = 0; i < count(); ++i) {
        EXPECT_EQ(rec(i).typ, 0);
        EXPECT_EQ(rec(i).col, 0);
    }
}

TEST_F(ArrowFigure, KindsSetbackTurnAndFlip)
{
    struct Case {
        const char* what;
        uint8_t kind;
        double back, angle;
        bool flip;
        double tipX, tipY;    // first record's start
        double cornerX, cornerY; // its end
        size_t lines;
    };
    const double c = 8.660254037844386;
    // A setback of 2 moves tip and corners from x 10 to 8. A quarter turn takes the corner offset
    // (-c, -5) to (5, -c), hence (15, 20 - c). The flip is a half turn, so a head at 180 comes
    // back to the open one.
    const Case cases[] = {
        {"open", 0, 0, 0, false, 10, 20, 10 - c, 15, 2},
        {"closed", 1, 0, 0, false, 10, 20, 10 - c, 15, 3},
        {"set back 2", 0, 2, 0, false, 8, 20, 8 - c, 15, 2},
        {"beyond the point", 0, -2, 0, false, 12, 20, 12 - c, 15, 2},
        {"turned 90", 0, 0, 90, false, 10, 20, 15, 20 - c, 2},
        {"flipped", 0, 0, 0, true, 10, 20, 10 + c, 25, 2},
        {"flipped from 180", 0, 0, 180, true, 10, 20, 10 - c, 15, 2},
    };
    for (const Case& k : cases) {
        // A global that outlives the test, so it is switched off again after the loop.
        KomandSet2.Yazirusi_Hanten = k.flip;
        arrow(k.kind, 10, 20, 10, 30, k.back, k.angle);
        ASSERT_EQ(count(), k.lines) << k.what;
        EXPECT_TRUE(IsLine(rec(0), k.tipX, k.tipY, k.cornerX, k.cornerY, 1e-9)) << k.what;
    }
    KomandSet2.Yazirusi_Hanten = false;
    arrow(1, 10, 20, 10, 30, 0, 0);
    EXPECT_TRUE(IsLine(rec(2), 10 - c, 15, 10 - c, 25, 1e-9));
}

TEST_F(ArrowFigure, AZeroHeadStillGivesTheKindsLinesAtTheTip)
{
    arrow(2, 3, 4, 0, 30, 0, 0);
    ASSERT_EQ(count(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(IsLine(rec(i), 3, 4, 3, 4, 1e-12)) << i;
    arrow(0, 3, 4, 10, 30, 0, 0);
    EXPECT_EQ(count(), 2u);
}

TEST_F(ArrowFigure, ALineSymbolSitsUnderTheClickPointingToTheNearerEnd)
{
    std::array<double, 4> p{};
    obj.px1 = 30;
    obj.py1 = 7;
    obj.Sub100_SenkiIchi(p);
    EXPECT_EQ(p, (std::array<double, 4>{30, 7, 0, 0}));

    Rdata line{};
    line.ztyp = DrSen;
    line.x1 = 0, line.y1 = 0, line.x2 = 100, line.y2 = 0;
    obj.Sub100_SenDataYomu(line, 2);
    obj.Sub100_SenkiIchi(p);
    EXPECT_EQ(p[2], 0);
    // With 2 as the second argument no line is taken in, and the angle stays 0.
    EXPECT_EQ(obj.SenkiData1.ztyp, Drno);

    obj.Sub100_SenDataYomu(line, 1);
    obj.Sub100_SenkiIchi(p);
    // The foot of (30, 7) is (30, 0). The end at x 0 is 30 away and the other 70, so the symbol
    // points to 180.
    EXPECT_EQ(p, (std::array<double, 4>{30, 0, 180, 0}));
    obj.px1 = 80;
    obj.Sub100_SenkiIchi(p);
    EXPECT_EQ(p, (std::array<double, 4>{80, 0, 0, 0}));

    Rdata slanted = line;
    slanted.x2 = 10, slanted.y2 = 10;
    obj.Sub100_SenDataYomu(slanted, 1);
    obj.px1 = 10, obj.py1 = 0;
    obj.Sub100_SenkiIchi(p);
    EXPECT_NEAR(p[0], 5, 1e-12);
    EXPECT_NEAR(p[1], 5, 1e-12);
    // Both ends are equally near, and the angle is then 0, not the line's own 45.
    EXPECT_EQ(p[2], 0); // the foot is the midpoint

    Rdata dot = line;
    dot.x2 = 0;
    obj.Sub100_SenDataYomu(dot, 1);
    obj.Sub100_SenkiIchi(p);
    // A line without length has no direction to find a foot by, so the click, still (10, 0) from
    // the slanted case, comes back with angle 0.
    EXPECT_EQ(p, (std::array<double, 4>{10, 0, 0, 0}));
}

} // namespace arrow_figure_test

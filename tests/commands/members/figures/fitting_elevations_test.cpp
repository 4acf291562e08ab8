// Door and window elevations: the records of kinds 51-56 from the fitting
// settings, their anchor and their turn.

#include "member_figure_fixture.h"

#include "commands/members/figures/member_figure_object.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fitting_elevations_test {

using namespace membertest;

namespace {

// Builds elevations through keisan and compares the line records left in obj.FBuzaiData with
// hand-worked coordinates. A test first writes to the settings in RFirstData15 and BuzaiSettei and
// then calls build, which works the figure out from them. The next build replaces the records, so
// a test that compares two figures copies the vector in between. Lengths are entered in
// millimetres and drawn at 1:50, so the 1800 by 1900 frame spans 36 by 38. The order of the
// records matters: line(n) counts them from 1, rec(i) from 0.
class FittingElevation : public MemberFigure {
protected:
    void SetUp() override
    {
        MemberFigure::SetUp();
        obj.syokika(styles, 50);
        // Anchor 2 puts the frame's lower left corner on the given point, so with the point at the
        // origin the expected values are plain distances from that corner.
        BuzaiSettei.BuzaiKiten = 2;
    }
    void build(uint8_t kind, double angle = 0, double x = 0, double y = 0)
    {
        keisan(kind, 0, x, y, 0, 0, 0, 0, 0, 0, angle);
    }
    // The lines of the last build whose ends lie on x = `x` (both ends).
    size_t verticalsAt(double x) const
    {
        // Both ends must lie on x, otherwise a level line that merely starts or stops there would
        // be counted too.
        size_t n = 0;
        for (const Rdata& r : obj.FBuzaiData)
            n += std::fabs(r.x1 - x) < 1e-9 && std::fabs(r.x2 - x) < 1e-9;
        return n;
    }
};

TEST_F(FittingElevation, TwoSlidingSashesOfTheInitialSettings)
{
    build(51);
    ASSERT_EQ(count(), 16u);
    // Outline with reveal and drip: bottom, top, left, right.
    EXPECT_TRUE(IsLine(line(1), -0.3, -0.9, 36.3, -0.9));
    EXPECT_TRUE(IsLine(line(2), -0.3, 38.3, 36.3, 38.3));
    EXPECT_TRUE(IsLine(line(3), -0.3, -0.9, -0.3, 38.3));
    EXPECT_TRUE(IsLine(line(4), 36.3, -0.9, 36.3, 38.3));
    EXPECT_TRUE(IsLine(line(5), -0.3, 0, 36.3, 0)) << "the drip's top";
    EXPECT_TRUE(IsLine(line(6), 0, 0, 0, 38));
    EXPECT_TRUE(IsLine(line(7), 36, 0, 36, 38));
    EXPECT_TRUE(IsLine(line(8), 0, 38, 36, 38));
    // The back sash's glass; its right side is the front sash's edge.
    EXPECT_TRUE(IsLine(line(9), 0.8, 0.8, 17.6, 0.8));
    EXPECT_TRUE(IsLine(line(10), 0.8, 37.2, 17.6, 37.2));
    EXPECT_TRUE(IsLine(line(11), 0.8, 0.8, 0.8, 37.2));
    // The sashes overlap by one 40 mm rail about the middle of the frame: 18 - 0.4 = 17.6 and 18 +
    // 0.4 = 18.4. This edge runs the full height, while the glass sides stop a rail short, at 0.8
    // and 37.2.
    EXPECT_TRUE(IsLine(line(12), 17.6, 0, 17.6, 38));
    EXPECT_TRUE(IsLine(line(13), 18.4, 0.8, 35.2, 0.8));
    EXPECT_TRUE(IsLine(line(14), 18.4, 37.2, 35.2, 37.2));
    EXPECT_TRUE(IsLine(line(15), 18.4, 0.8, 18.4, 37.2));
    EXPECT_TRUE(IsLine(line(16), 35.2, 0.8, 35.2, 37.2));
    for (const Rdata& r : obj.FBuzaiData) {
        EXPECT_EQ(r.col, 0);
        EXPECT_EQ(r.typ, 0);
        EXPECT_EQ(r.lay, 0);
    }
}

TEST_F(FittingElevation, CentreAnchorCentresTheFrameOnThePoint)
{
    BuzaiSettei.BuzaiKiten = 4;
    build(51, 0, 100, 200);
    // The 36 by 38 frame is centred, not the outline, which reaches 0.9 below it but only 0.3
    // above. Hence 19 + 0.9 = 19.9 down; centring the outline would give 19.6.
    EXPECT_TRUE(IsLine(line(1), 100 - 18.3, 200 - 19.9, 100 + 18.3, 200 - 19.9));
    EXPECT_TRUE(IsLine(line(6), 100 - 18, 200 - 19, 100 - 18, 200 + 19));
}

TEST_F(FittingElevation, GangedUnitsByUnitWidthOrByTotalWidthAreTheSame)
{
    RFirstData15.Maisu = 3;
    RFirstData15.W = 900;
    BuzaiSettei.BuzaiKiten = 8; // bottom right: the anchor width shows
    build(51);
    const std::vector<Rdata> byUnit = obj.FBuzaiData;
    // Three units and two mullions make 3 * 900 + 2 * 70 = 2840 mm, which is 56.8 at 1:50.
    EXPECT_TRUE(IsLine(byUnit[0], -56.8 - 0.3, -0.9, 0.3, -0.9)) << "2840 mm body";

    RFirstData15.ZenW = true;
    // Taken as the total, 2840 must lead back to the same unit: (2840 - 2 * 70) / 3 = 900.
    RFirstData15.W = 2840;
    build(51);
    ASSERT_EQ(count(), byUnit.size());
    for (size_t i = 0; i < count(); ++i)
        EXPECT_TRUE(IsLine(rec(i), byUnit[i].x1, byUnit[i].y1, byUnit[i].x2, byUnit[i].y2, 1e-9))
            << "record " << i;
    // Two mullions of 70 mm (reveal 15 mm inside each side).
    EXPECT_EQ(verticalsAt(-56.8 + 18 + 0.3), 1u);
    EXPECT_EQ(verticalsAt(-56.8 + 19.4 - 0.3), 1u);
}

TEST_F(FittingElevation, NoUnitsDrawOnlyTheOutline)
{
    // Sharing a total width among zero units would divide by zero, so the x values are checked for
    // being finite in both width modes.
    for (bool zen : {false, true}) {
        RFirstData15.Maisu = 0;
        RFirstData15.ZenW = zen;
        build(51);
        for (const Rdata& r : obj.FBuzaiData)
            EXPECT_TRUE(std::isfinite(r.x1) && std::isfinite(r.x2));
        EXPECT_EQ(count(), 8u) << "outline, drip and the first reveal, ZenW " << zen;
    }
}

TEST_F(FittingElevation, EnteredRailWidthsOfZeroLeaveTheirSidesOut)
{
    RFirstData15.KamachiHan = 2;
    RFirstData15.Waku_Lw = 0;
    // With a side rail of zero the glass keeps its level lines but loses its uprights. The sash
    // edge at 17.6 is no rail line and must remain.
    build(51);
    // 8 frame records, two glass lines each (bottom, top), the front edge.
    ASSERT_EQ(count(), 8u + 4u + 1u);
    EXPECT_TRUE(IsLine(line(13), 17.6, 0, 17.6, 38));
    for (int i = 9; i <= 12; ++i)
        EXPECT_EQ(line(i).y1, line(i).y2) << "glass line " << i << " is level";

    RFirstData15.Waku_Lw = 40;
    RFirstData15.Waku_dw = 0;
    build(51);
    // The drip's top also lies on y = 0 but runs from -0.3 to 36.3, so the bounds 0.5 and 35.5
    // keep it from being taken for a glass line.
    for (const Rdata& r : obj.FBuzaiData)
        EXPECT_FALSE(std::fabs(r.y1 - 0.0) < 1e-9 && std::fabs(r.y2 - 0.0) < 1e-9 && r.x1 > 0.5 &&
                     r.x2 < 35.5)
            << "no bottom glass line";
}

TEST_F(FittingElevation, HatchPitchesOverANineHundredMillimetreGlass)
{
    // Glass from the bottom rail to the top rail is 900 mm tall.
    RFirstData15.H = 980;
    struct Case {
        uint8_t hatch;
        size_t lines;
        // Both pitches divide the 18 units of glass exactly: 12 * 1.5 = 20 * 0.9 = 18. The last
        // line therefore falls on the glass's bottom edge, where a rounding error in the count
        // could drop it.
        double pitch;
    } cases[] = {{1, 12, 1.5}, {2, 20, 0.9}, {0, 0, 0}, {3, 0, 0}};
    for (const Case& c : cases) {
        RFirstData15.GHatch = c.hatch;
        build(52);
        // 8 frame records and 4 glass lines before the hatch.
        ASSERT_EQ(count(), 12u + c.lines) << "GHatch " << int(c.hatch);
        if (c.lines == 0)
            continue;
        EXPECT_TRUE(IsLine(line(13), 0.8, 18.8 - c.pitch, 35.2, 18.8 - c.pitch));
        EXPECT_NEAR(line(12 + int(c.lines)).y1, 0.8, 1e-9) << "the last lies on the bottom";
    }
}

TEST_F(FittingElevation, SlidingArrowLengthByKind)
{
    RFirstData15.Hiraki = 1;
    RFirstData15.KamachiHan = 0;
    struct Case {
        uint8_t kind;
        double halfMm;
    } cases[] = {{51, 180}, {52, 150}, {53, 150}, {54, 180}, {55, 180}, {56, 180}};
    for (const Case& c : cases) {
        build(c.kind);
        bool found = false;
        // The arrow's shaft is found by its place, level at half the height (1900 / 2 / 50 = 19),
        // and by its length taken back to millimetres: 360 for a half of 180. The difference is
        // signed, so the shaft must run left to right.
        for (const Rdata& r : obj.FBuzaiData)
            if (r.y1 == 19 && r.y2 == 19 && std::fabs((r.x2 - r.x1) * 50 - 2 * c.halfMm) < 1e-6)
                found = true;
        EXPECT_TRUE(found) << "kind " << int(c.kind);
    }
}

TEST_F(FittingElevation, DoubleDoorDiamondFollowsTheOpeningPosition)
{
    RFirstData15.Hiraki = 5;
    RFirstData15.KamachiHan = 0;
    for (double kaiichi : {0.0, 600.0}) {
        RFirstData15.Kaiichi = kaiichi;
        build(53);
        // An opening position of zero stands for the middle, 36 / 2 = 18; an entered 600 mm is
        // measured from the left, 600 / 50 = 12.
        const double p = kaiichi == 0 ? 18 : 12;
        // Frame 8, meeting line 1, then the four swing lines.
        ASSERT_EQ(count(), 13u);
        EXPECT_TRUE(IsLine(line(9), p, 0, p, 38)) << "meeting line";
        // The swing lines join the middle of each outer side to the ends of the meeting line, so
        // an off-centre meeting line skews the diamond.
        EXPECT_TRUE(IsLine(line(10), 0, 19, p, 0));
        EXPECT_TRUE(IsLine(line(11), 36, 19, p, 0));
        EXPECT_TRUE(IsLine(line(12), 0, 19, p, 38));
        EXPECT_TRUE(IsLine(line(13), 36, 19, p, 38));
        for (int i = 10; i <= 13; ++i)
            EXPECT_EQ(line(i).typ, 6);
    }
}

TEST_F(FittingElevation, SmallWindowOnTheRight)
{
    RFirstData15.Kankikomado = 2;
    RFirstData15.KamachiHan = 0;
    build(51);
    ASSERT_EQ(count(), 8u + 1u + 3u);
    EXPECT_TRUE(IsLine(line(10), 17.6, 35, 36, 35));
    EXPECT_TRUE(IsLine(line(11), 17.6, 34.4, 36, 34.4));
    EXPECT_TRUE(IsLine(line(12), 26.8, 38, 26.8, 35));
}

TEST_F(FittingElevation, CasingSidesOutsideTheListDrawNone)
{
    build(51);
    const std::vector<Rdata> none = obj.FBuzaiData;
    RFirstData15.Gakukazu = 7;
    build(51);
    ASSERT_EQ(count(), none.size());
    for (size_t i = 0; i < count(); ++i)
        EXPECT_TRUE(IsLine(rec(i), none[i].x1, none[i].y1, none[i].x2, none[i].y2));
    RFirstData15.Gakukazu = 3;
    build(51);
    EXPECT_EQ(count(), none.size() + 4);
    EXPECT_TRUE(IsLine(line(5), -0.8, -1.4, 36.8, -1.4)) << "the casing's bottom";
}

TEST_F(FittingElevation, EveryKindKeepsItsSashesWithinTheFrame)
{
    for (uint8_t kind = 51; kind <= 56; ++kind)
        for (uint8_t kh : {0, 1, 2}) {
            RFirstData15.KamachiHan = kh;
            RFirstData15.NakaSanHan = true;
            build(kind);
            // Eight frame records and at least one for the sashes, whichever way they are drawn.
            EXPECT_GE(count(), 9u) << int(kind);
            for (const Rdata& r : obj.FBuzaiData) {
                EXPECT_TRUE(r.x1 >= -0.3 - 1e-9 && r.x2 <= 36.3 + 1e-9 && r.y1 >= -0.9 - 1e-9 &&
                            r.y2 <= 38.3 + 1e-9)
                    << "kind " << int(kind) << " sashes " << int(kh) << ": (" << r.x1 << ", "
                    << r.y1 << ")-(" << r.x2 << ", " << r.y2 << ")";
            }
        }
}

TEST_F(FittingElevation, TurnedAboutTheAnchorCornerAboveTheThreshold)
{
    build(51, 90);
    // A quarter turn takes (x, y) to (-y, x), so the left side from (0, 0) to (0, 38) ends at
    // (-38, 0).
    EXPECT_TRUE(IsLine(line(6), 0, 0, -38, 0)) << "the frame lies left of the point";

    build(51);
    const std::vector<Rdata> upright = obj.FBuzaiData;
    build(51, 0.00005);
    // Zero tolerance: below the threshold the coordinates must be untouched, not merely close.
    for (size_t i = 0; i < count(); ++i)
        EXPECT_TRUE(IsLine(rec(i), upright[i].x1, upright[i].y1, upright[i].x2, upright[i].y2, 0))
            << "record " << i << " not turned";
    build(51, 0.0002);
    // A first end lying on the anchor does not move under a turn and proves nothing, so those
    // records are passed over.
    for (size_t i = 0; i < count(); ++i)
        if (upright[i].x1 != 0 || upright[i].y1 != 0) {
            EXPECT_FALSE(rec(i).x1 == upright[i].x1 && rec(i).y1 == upright[i].y1)
                << "record " << i << " turned";
        }
}

} // namespace

} // namespace fitting_elevations_test

// Door and window plans: the records of the sliding kinds, their envelope
// lines, casings and jambs, their marks, pens and anchor.

#include "member_figure_fixture.h"

#include "commands/members/figures/member_figure_object.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fitting_plans_test {

using namespace membertest;

namespace {

// Builds door and window plans from the global settings records and compares the figure's records
// with expected counts and coordinates. A test first writes RFirstData15 or BuzaiSettei, then
// calls build, which hands kind, position and angle to keisan; a changed setting shows only after
// another build. Records are looked up by position, so the order in which the figure emits them is
// part of what is checked. rec counts from 0 and line from 1: the last of kind 61's 22 records is
// rec(21) and line(22).
class FittingPlan : public MemberFigure {
protected:
    void SetUp() override
    {
        MemberFigure::SetUp();
        BuzaiSettei.BuzaiKiten = 2;
    }
    void build(uint8_t kind, double angle = 0, double x = 0, double y = 0)
    {
        keisan(kind, 0, x, y, 0, 0, 0, 0, 0, 0, angle);
    }
};

TEST_F(FittingPlan, RecordCountsOfTheSlidingKinds)
{
    // The unit count is no plain factor for each kind: 61 gives 22, 42 and 64 records, 66 gives 37
    // per unit, and 62 stays at 11 even with four units.
    struct Case {
        uint8_t kind, units;
        size_t records;
    } cases[] = {{61, 1, 22}, {61, 2, 42}, {61, 3, 64}, {66, 1, 37}, {66, 3, 111},
                 {62, 1, 11}, {67, 1, 16}, {68, 1, 21}, {62, 4, 11}};
    for (const Case& c : cases) {
        RFirstData15.Maisu = c.units;
        build(c.kind);
        EXPECT_EQ(count(), c.records) << "kind " << int(c.kind) << " units " << int(c.units);
    }
}

TEST_F(FittingPlan, CasingsJambsAndEnvelopeLinesAddTheirRecords)
{
    struct Case {
        uint8_t kind, hsen;
        bool casing;
        size_t added;
    } cases[] = {{61, 0, true, 6},  {66, 0, true, 6},  {62, 0, true, 8},  {67, 0, true, 8},
                 {68, 0, true, 8},  {61, 1, false, 2}, {61, 2, false, 2}, {62, 3, false, 6},
                 {68, 4, false, 6}, {66, 5, false, 0}, {61, 3, true, 12}};
    for (const Case& c : cases) {
        // Both options are switched off again because the case before left its own values; the
        // plain build then gives the base from which the added records are counted.
        RFirstData15.HG_Han = false;
        RFirstData15.Hsen_typ = 0;
        build(c.kind);
        const size_t plain = count();
        RFirstData15.HG_Han = c.casing;
        RFirstData15.Hsen_typ = c.hsen;
        build(c.kind);
        EXPECT_EQ(count(), plain + c.added) << "kind " << int(c.kind) << " type " << int(c.hsen);
    }
}

TEST_F(FittingPlan, FittingLinesAreMarkedAndOnTheFittingLayerEnvelopeLinesNot)
{
    RFirstData15.H_Ley = 5;
    RFirstData15.Hsen_typ = 2;
    RFirstData15.HG_Han = true;
    build(61, 0, -40, 0); // the anchor stands 40 mm (frame and 15) outside the opening
    ASSERT_EQ(count(), 22u + 2 + 6);
    for (size_t i = 0; i < count(); ++i) {
        const Rdata& r = rec(i);
        // Envelope lines come straight after the 22 fitting records, at 22 and 23, and the six
        // casing lines follow at 24 to 29.
        const bool envelope = i == 22 || i == 23;
        EXPECT_EQ(r.sflg2, envelope ? 0 : 0x9000) << i;
        EXPECT_EQ(r.col, envelope ? 0 : (i == 20 || i == 21) ? 6 : 3) << i;
        EXPECT_EQ(r.lay, envelope ? 0 : 5) << i;
        EXPECT_EQ(r.typ, 0) << i;
    }
    // Type 2 stands the frame width outside the frame lines, toward +y.
    EXPECT_TRUE(IsLine(rec(22), -15 - 25, 0, -15 - 25, 2 * (70 + 20)));
    EXPECT_TRUE(IsLine(rec(23), 1800 + 15 + 25, 0, 1800 + 15 + 25, 180));
    // The casings on the face, outside the frame lines.
    EXPECT_TRUE(IsLine(rec(24), -40, 0, -40, -40));
    EXPECT_TRUE(IsLine(rec(29), 1815, -40, 1840, -40));
}

TEST_F(FittingPlan, AluminiumSlidingWindowLines)
{
    build(61, 0, -40, 0);
    EXPECT_TRUE(IsLine(line(1), 0, 0, -40, 0));
    EXPECT_TRUE(IsLine(line(3), -15, 0, -15, 70));
    EXPECT_TRUE(IsLine(line(4), -15, 60, 25, 60)) << "outer sash, c = 35";
    // The mark reaches 180 to either side of the centre line at 35, so it runs from y -145 to 215.
    EXPECT_TRUE(IsLine(line(12), 900, 35 - 180, 900, 35 + 180)) << "sliding mark";
    EXPECT_TRUE(IsLine(line(13), 1800, 0, 1840, 0));
    EXPECT_TRUE(IsLine(line(20), 920, 22.5, 1775, 22.5)) << "inner glass";
    EXPECT_TRUE(IsLine(line(22), 0, 0, 1800, 0)) << "sill";
}

TEST_F(FittingPlan, GangedByTotalWidthSplitsItAmongTheUnits)
{
    RFirstData15.Maisu = 2;
    RFirstData15.ZenW = true;
    RFirstData15.W = 2000;
    BuzaiSettei.BuzaiKiten = 8; // the anchor width shows at the right
    build(61);
    // Of the total 2000 the mullion takes 70, which leaves 965 for each of the two units. The
    // checked line therefore runs from -2040 + 965 = -1075 to -1005.
    const double unit = (2000 - 70) / 2.0;
    // The first unit's right face reaches across the mullion.
    EXPECT_TRUE(IsLine(line(13), -2000 - 40 + unit, 0, -2000 - 40 + unit + 70, 0));
}

TEST_F(FittingPlan, WidthIncludingFramesAndTheAnchorExtra)
{
    RFirstData15.WsunSoNa = 1;
    build(61);
    EXPECT_TRUE(IsLine(line(22), 40, 0, 40 + 1800 - 80, 0)) << "anchor extra 40";
    RFirstData15.WakuSoNa = 1;
    build(61);
    EXPECT_TRUE(IsLine(line(22), 0, 0, 1720, 0)) << "inside the frame: no extra";

    RFirstData15.WakuSoNa = 0;
    // WsunSoNa is still 1 here, yet kind 62 has nothing to subtract until HG_Han brings in its
    // jambs; from then on 2 x 25 come off the 1800.
    build(62);
    EXPECT_TRUE(IsLine(line(9), 0, 0, 1800, 0)) << "no jambs: neither narrower nor moved";
    RFirstData15.HG_Han = true;
    build(62);
    EXPECT_TRUE(IsLine(line(9), 25, 0, 25 + 1750, 0));
    RFirstData15.WakuSoNa = 1;
    build(62);
    EXPECT_TRUE(IsLine(line(9), 0, 0, 1750, 0));
}

TEST_F(FittingPlan, TimberPanelsOverlapInTheirPlanes)
{
    RFirstData15.W = 1200;
    build(67);
    // Three panels share 1200, so the middle one would span 400 to 800; it reaches 10 further on
    // both sides to overlap its neighbours.
    EXPECT_TRUE(IsLine(line(5), 390, 10, 810, 10)) << "middle panel, c = 20";
    EXPECT_TRUE(IsLine(line(15), 400, 20 - 140, 400, 20 + 140));
    build(68);
    EXPECT_TRUE(IsLine(line(8), 600, 0, 600, 20));
    EXPECT_TRUE(IsLine(line(12), 600, 0, 600, 20)) << "the inner panels meet edge to edge";
    EXPECT_TRUE(IsLine(line(21), 600, 20 - 140, 600, 20 + 140));
}

TEST_F(FittingPlan, ScaledAndTurned)
{
    obj.syokika(styles, 50);
    build(62, 90, 10, 10);
    EXPECT_TRUE(IsLine(line(9), 10, 10, 10, 10 + 36)) << "sill turned a quarter about B";
    build(62, 0.00005, 10, 10);
    // The tolerance is 0: turning by this angle would lift the far end by about 0.00003, so the
    // test passes only if the angle is treated as none.
    EXPECT_TRUE(IsLine(line(9), 10, 10, 46, 10, 0));
}

} // namespace

} // namespace fitting_plans_test

// Swing doors in plan: their leaves and swing arcs (one or two, flipped or
// not), frames, casings, timber jambs and envelope lines, the records' pens
// and marks, and the anchored and turned placing.

#include "member_figure_fixture.h"

#include "commands/members/figures/member_figure_object.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/rdata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fitting_swing_doors_test {

using namespace membertest;

namespace {

class SwingDoorPlan : public MemberFigure {
protected:
    void SetUp() override
    {
        MemberFigure::SetUp();
        BuzaiSettei.BuzaiKiten = 2; // the opening's lower left on the point, less the extra
        RFirstData15.WakuSoNa = 1;  // ... and no extra: local and placed coordinates agree
    }
    void build(uint8_t kind, double angle = 0, double x = 0, double y = 0)
    {
        keisan(kind, 0, x, y, 0, 0, 0, 0, 0, 0, angle);
    }
    std::vector<Rdata> arcs() const
    {
        std::vector<Rdata> a;
        for (const Rdata& r : obj.FBuzaiData)
            if (r.ztyp == Dren)
                a.push_back(r);
        return a;
    }
};

TEST_F(SwingDoorPlan, RecordCountsByKindLeavesCasingsAndEnvelopeLines)
{
    struct Case {
        uint8_t kind, leaves;
        bool casing;
        uint8_t hsen;
        size_t records;
    } cases[] = {
        {63, 1, false, 0, 18}, {64, 1, false, 0, 13}, {65, 1, false, 0, 3},
        {63, 2, false, 0, 20}, {64, 2, false, 0, 15}, {65, 2, false, 0, 5},
        {63, 1, true, 0, 26},  {64, 1, true, 0, 21},  {65, 1, true, 0, 19},
        {63, 1, false, 1, 20}, {64, 1, false, 2, 15}, {65, 1, false, 3, 9},
        {65, 2, true, 4, 27},  {63, 1, false, 5, 18},
    };
    for (const Case& c : cases) {
        RFirstData15.H_Oyako = c.leaves == 2;
        RFirstData15.HG_Han = c.casing;
        RFirstData15.Hsen_typ = c.hsen;
        build(c.kind);
        EXPECT_EQ(count(), c.records) << "kind " << int(c.kind) << " leaves " << int(c.leaves)
                                      << " casing " << c.casing << " type " << int(c.hsen);
        EXPECT_EQ(countOf(Dren), c.leaves) << "kind " << int(c.kind);
    }
}

TEST_F(SwingDoorPlan, LeafWidthsHingesAndTheOpeningMark)
{
    // Timber door, HG_H 40: the hinge line at y 0, the mark centred on 20.
    struct Case {
        bool two;
        double K;
        uint8_t flip;
        double left, right; // leaf widths; 0 for none
        double mark;
    } cases[] = {
        {false, 0, 0, 1800, 0, 900},   {false, 0, 1, 0, 1800, 900},
        {true, 0, 0, 900, 900, 900},   {true, -5, 1, 900, 900, 900},
        {true, 400, 0, 400, 1400, 400}, {true, 400, 1, 1400, 400, 1400},
        {true, 1800, 0, 1800, 0, 1800}, {true, 2000, 1, 0, 2000, -200},
    };
    for (const Case& c : cases) {
        RFirstData15.H_Oyako = c.two;
        RFirstData15.Kaiichi = c.K;
        RFirstData15.H_Hanten = c.flip;
        build(65);
        const std::vector<Rdata> a = arcs();
        size_t i = 0;
        SCOPED_TRACE(testing::Message() << "two " << c.two << " K " << c.K << " flip " << int(c.flip));
        ASSERT_EQ(a.size(), size_t(c.left > 0) + size_t(c.right > 0));
        if (c.left > 0) {
            EXPECT_TRUE(IsArc(a[i++], 0, 0, c.left, 0, 90));
        }
        if (c.right > 0) {
            EXPECT_TRUE(IsArc(a[i], 1800, 0, c.right, 90, 180));
        }
        EXPECT_TRUE(IsLine(rec(count() - 1), c.mark, 20 - 90, c.mark, 20 + 270)) << "the mark";
    }
}

TEST_F(SwingDoorPlan, RecordOrderPensLayersAndMarks)
{
    RFirstData15.H_Oyako = 1;
    RFirstData15.H_Ley = 7;
    RFirstData15.Hsen_typ = 1;
    build(64);
    // arc, leaf, arc, leaf, 10 frame lines, mark, 2 envelope lines
    ASSERT_EQ(count(), 17u);
    EXPECT_TRUE(IsArc(rec(0), 0, 30, 900, 0, 90));
    EXPECT_TRUE(IsLine(rec(1), 0, 30, 0, 930));
    EXPECT_TRUE(IsArc(rec(2), 1800, 30, 900, 90, 180));
    EXPECT_TRUE(IsLine(rec(3), 1800, 30, 1800, 930));
    EXPECT_TRUE(IsLine(rec(14), 900, 35 - 90, 900, 35 + 270)) << "mark after the frame";
    for (size_t i = 0; i < count(); ++i) {
        const Rdata& r = rec(i);
        const bool arc = r.ztyp == Dren, envelope = i >= 15;
        const bool sill = i == 12 || i == 13;
        EXPECT_EQ(r.col, envelope ? 0 : sill ? 6 : 3) << i;
        EXPECT_EQ(r.lay, envelope ? 0 : 7) << i;
        EXPECT_EQ(r.sflg2, arc || envelope ? 0 : 0x9000) << i;
        EXPECT_EQ(r.typ, 0) << i;
        if (arc) {
            EXPECT_EQ(r.henpei, 1.0);
            EXPECT_EQ(r.katamuki, 0.0);
        }
    }
    // Type 1 runs toward -y from the opening's ends.
    EXPECT_TRUE(IsLine(rec(15), 0, 0, 0, -160));
    EXPECT_TRUE(IsLine(rec(16), 1800, 0, 1800, -160));
}

TEST_F(SwingDoorPlan, SteelFramesAndClosedCasings)
{
    RFirstData15.HG_Han = true;
    build(63);
    ASSERT_EQ(count(), 26u);
    EXPECT_TRUE(IsArc(rec(0), 0, 50, 1800, 0, 90)) << "hinge line at 50";
    EXPECT_TRUE(IsLine(rec(2), 15, 0, -20, 0));
    EXPECT_TRUE(IsLine(rec(5), 0, 50, 15, 50)) << "the rebate";
    EXPECT_TRUE(IsLine(rec(9), 1800, 90, 1820, 90));
    EXPECT_TRUE(IsLine(rec(16), 0, 90, 1800, 90)) << "the last sill line";
    EXPECT_EQ(rec(16).col, 6);
    EXPECT_TRUE(IsLine(rec(17), 900, 45 - 90, 900, 45 + 270));
    // The casings stand 5 inside the frames' faces: x from -20 to 5 and
    // from 1795 to 1820, 40 below the face.
    EXPECT_TRUE(IsLine(rec(18), -20, 0, -20, -40));
    EXPECT_TRUE(IsLine(rec(20), -20, 0, 5, 0));
    EXPECT_TRUE(IsLine(rec(23), 1795, 0, 1795, -40));
    EXPECT_TRUE(IsLine(rec(25), 1820, -40, 1795, -40));
}

TEST_F(SwingDoorPlan, TimberJambsWithDoorStopsAndThreshold)
{
    RFirstData15.HG_Han = true;
    RFirstData15.HG_H = 120; // jambs from y 0 to 120, hinge line at 80
    RFirstData15.H_color2 = 9;
    build(65);
    ASSERT_EQ(count(), 19u);
    EXPECT_TRUE(IsArc(rec(0), 0, 80, 1800, 0, 90));
    EXPECT_TRUE(IsLine(rec(2), 900, 60 - 90, 900, 60 + 270)) << "mark right after the leaf";
    EXPECT_TRUE(IsLine(rec(3), -25, 0, -25, 120));
    EXPECT_TRUE(IsLine(rec(7), 10, 80, 0, 80)) << "door stop on the hinge line";
    EXPECT_TRUE(IsLine(rec(9), 10, 80, 10, 50));
    EXPECT_TRUE(IsLine(rec(10), 1825, 0, 1825, 120));
    EXPECT_TRUE(IsLine(rec(16), 1790, 80, 1790, 50));
    EXPECT_TRUE(IsLine(rec(17), 0, 120, 1800, 120)) << "threshold";
    EXPECT_TRUE(IsLine(rec(18), 10, 80, 1790, 80)) << "closed-door line";
    EXPECT_EQ(rec(17).col, 9);
    EXPECT_EQ(rec(18).col, 9);
    EXPECT_EQ(rec(16).col, 3);
}

TEST_F(SwingDoorPlan, EnvelopeLinesOfTypeTwoStandOutsideTheOpening)
{
    RFirstData15.Hsen_typ = 2;
    RFirstData15.HG_w = 30;
    // The framed doors stand them 25 out, the timber door its jamb width.
    struct Case {
        uint8_t kind;
        double offset;
    } cases[] = {{63, 25}, {64, 25}, {65, 30}};
    for (const Case& c : cases) {
        build(c.kind);
        const Rdata& l = rec(count() - 2);
        const Rdata& r = rec(count() - 1);
        EXPECT_TRUE(IsLine(l, -c.offset, 0, -c.offset, -160)) << int(c.kind);
        EXPECT_TRUE(IsLine(r, 1800 + c.offset, 0, 1800 + c.offset, -160)) << int(c.kind);
    }
}

TEST_F(SwingDoorPlan, WidthIncludingFramesAndTheAnchor)
{
    RFirstData15.WsunSoNa = 1;
    struct Case {
        uint8_t kind;
        bool casing;
        double width;
    } cases[] = {{63, false, 1760}, {63, true, 1760}, {64, false, 1760},
                 {65, false, 1800}, {65, true, 1750}};
    for (const Case& c : cases) {
        RFirstData15.HG_Han = c.casing;
        build(c.kind);
        EXPECT_EQ(rec(0).r, c.width) << int(c.kind) << " casing " << c.casing;
    }

    // Outside the frame the anchor keeps the frame (20) or the jamb off the
    // point; the top row of anchors hangs the depth below it.
    RFirstData15.WsunSoNa = 0;
    RFirstData15.WakuSoNa = 0;
    RFirstData15.HG_Han = false;
    RFirstData15.Mikomi = 100;
    BuzaiSettei.BuzaiKiten = 0;
    build(64);
    EXPECT_TRUE(IsArc(rec(0), 20, -100 + 60, 1800, 0, 90)) << "hinge at y 60 of the depth 100";
    build(63);
    EXPECT_TRUE(IsArc(rec(0), 20, -90 + 50, 1800, 0, 90));
    BuzaiSettei.BuzaiKiten = 8;
    RFirstData15.HG_Han = true;
    build(65);
    EXPECT_TRUE(IsArc(rec(0), -1800 - 25, 0, 1800, 0, 90)) << "W less 2 x 25 would be 1750";
}

TEST_F(SwingDoorPlan, TurnedArcsKeepRadiusAndAnglesAndCarryTheAngle)
{
    BuzaiSettei.BuzaiKiten = 0;
    RFirstData15.WakuSoNa = 0;
    obj.syokika(styles, 50);
    build(65, 90, 10, 10);
    // The anchor (0, -40/50) turned a quarter: B = (10 + 0.8, 10).
    const Rdata& a = rec(0);
    EXPECT_TRUE(IsArc(a, 10.8, 10, 36, 0, 90));
    EXPECT_EQ(a.katamuki, 90.0);
    EXPECT_TRUE(IsLine(rec(1), 10.8, 10, 10.8 - 36, 10, 1e-12));

    build(65, 0.00005, 10, 10);
    // Only the anchor offset turns by so small an angle (7e-7 mm here).
    EXPECT_TRUE(IsArc(rec(0), 10, 10 - 0.8, 36, 0, 90, 1e-5)) << "upright";
    EXPECT_TRUE(IsLine(rec(1), rec(0).ex1, rec(0).ey1, rec(0).ex1, rec(0).ey1 + 36, 1e-12));
    EXPECT_EQ(rec(0).katamuki, 0.00005) << "the angle is carried even below the threshold";
}

} // namespace

} // namespace fitting_swing_doors_test

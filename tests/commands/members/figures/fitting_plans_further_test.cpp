// The further door and window plans: rows of tilting sashes, fixed lights,
// shutters and automatic doors, the folding door's leaf pairs, the sill
// flashing, the bare casing and the timber single sliding door; their widths,
// anchors, mirroring and turning.

#include "member_figure_fixture.h"

#include "commands/members/figures/member_figure_object.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/rdata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fitting_plans_further_test {

using namespace membertest;

namespace {

// Draws the plans of kinds 69 to 77 through keisan and checks the resulting records by count, by
// position and by pen, line type and layer. Tests change RFirstData15 and BuzaiSettei and then
// call build; a setting stays in force for the later builds of the same test until it is written
// again, so the order of the steps matters. Apart from two places that set a scale with syokika,
// coordinates are plain millimetres, with an opening of 1800 and a depth of 70. Many expected line
// numbers rest on the record counts per pane checked in the first test.
class FurtherPlan : public MemberFigure {
protected:
    void SetUp() override
    {
        MemberFigure::SetUp();
        BuzaiSettei.BuzaiKiten = 2;
        RFirstData15.WakuSoNa = 1; // no anchor extra: local and placed coordinates agree
    }
    void build(uint8_t kind, double angle = 0, double x = 0, double y = 0)
    {
        keisan(kind, 0, x, y, 0, 0, 0, 0, 0, 0, angle);
    }
    // The placed x of the first line's first end: shows the anchor offset.
    double firstX() const { return rec(0).x1; }
};

TEST_F(FurtherPlan, RecordCountsPerPaneAndOfTheSingleFigures)
{
    // Kinds 69, 70, 72 and 73 repeat all their records for each pane. Kind 71 does not: the second
    // pane adds 10 and the third 11, as the closing lines at a mullion are shared. Kinds 74 to 77
    // ignore the number of panes.
    struct Case {
        uint8_t kind, panes;
        size_t records;
    } cases[] = {
        {69, 1, 15}, {69, 3, 45}, {70, 1, 9},  {70, 2, 18}, {71, 1, 11}, {71, 2, 21},
        {71, 3, 32}, {72, 1, 29}, {72, 2, 58}, {73, 1, 19}, {73, 3, 57}, {75, 1, 3},
        {75, 4, 3},  {74, 1, 19}, {74, 3, 19}, {76, 1, 10}, {76, 5, 10}, {77, 1, 11},
        {77, 7, 11},
    };
    for (const Case& c : cases) {
        RFirstData15.Maisu = c.panes;
        build(c.kind);
        EXPECT_EQ(count(), c.records) << "kind " << int(c.kind) << " panes " << int(c.panes);
        EXPECT_EQ(countOf(Dren), 0u);
    }
}

TEST_F(FurtherPlan, EnvelopeLinesCasingsAndJambsAddTheirRecords)
{
    struct Case {
        // Envelope types 1 and 2 add two lines, types 3 and 4 six. A casing adds six lines to kind
        // 70 and eight to kinds 74 and 77, so kind 70 with type 1 gains 2 + 6 = 8. Kind 75 takes
        // neither, and kind 76 has its casing already.
        uint8_t kind, hsen;
        bool casing;
        size_t added;
    } cases[] = {{69, 0, true, 6}, {70, 1, true, 8}, {71, 2, false, 2}, {72, 3, true, 12},
                 {73, 4, false, 6}, {74, 0, true, 8}, {74, 1, false, 2}, {75, 4, true, 0},
                 {76, 3, true, 6}, {77, 0, true, 8}, {77, 2, true, 10}};
    for (const Case& c : cases) {
        // Both switches are cleared first, because the previous case leaves its own values behind
        // and the plain count would include them.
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

TEST_F(FurtherPlan, EveryFittingLineIsMarkedOnTheFittingLayerEnvelopeLinesNot)
{
    RFirstData15.H_Ley = 4;
    RFirstData15.Hsen_typ = 1;
    // Kind 75 is left out because it draws no envelope lines, so its last two records would be
    // wrongly taken for them.
    for (uint8_t kind : {69, 70, 71, 72, 73, 74, 76, 77}) {
        build(kind);
        // The bare casing draws its jambs after the envelope lines.
        const size_t first = kind == 76 ? 2 : count() - 2;
        for (size_t i = 0; i < count(); ++i) {
            const bool envelope = i == first || i == first + 1;
            const Rdata& r = rec(i);
            EXPECT_EQ(r.sflg2, envelope ? 0 : 0x9000) << int(kind) << " line " << i;
            EXPECT_EQ(r.lay, envelope ? 0 : 4) << int(kind) << " line " << i;
            EXPECT_EQ(r.col == 0, envelope) << int(kind) << " line " << i;
        }
    }
}

TEST_F(FurtherPlan, PaneEndsAndMullions)
{
    // F 25, M 70, D 70: a tilting sash's ends reach 40 out, half a mullion
    // between panes; a fixed light's the frame width.
    RFirstData15.Maisu = 2;
    build(69);
    EXPECT_TRUE(IsLine(line(1), 0, 0, -40, 0));
    EXPECT_TRUE(IsLine(line(2), -15, 70, -40, 70)) << "set back 15 on the far face";
    EXPECT_TRUE(IsLine(line(4), -15, 35 - 17.5, 35, 35 - 17.5)) << "sash stile";
    // Panes meet at the mullion's centre line, 1800 + 70 / 2 = 1835; the next pane opens at 1870
    // and draws its own half back to the same x.
    EXPECT_TRUE(IsLine(line(7), 1800, 0, 1835, 0)) << "half the mullion";
    EXPECT_TRUE(IsLine(line(13), 35, 35, 1765, 35)) << "glass";
    EXPECT_TRUE(IsLine(line(14), -15, 70, 1815, 70));
    EXPECT_EQ(line(14).col, 6);
    EXPECT_TRUE(IsLine(line(16), 1870, 0, 1835, 0)) << "second pane's left end";
    EXPECT_TRUE(IsLine(line(22), 3670, 0, 3710, 0)) << "the row's right end";

    RFirstData15.Maisu = 1;
    build(70);
    EXPECT_TRUE(IsLine(line(1), 0, 0, -25, 0));
    EXPECT_TRUE(IsLine(line(5), 1800, 70, 1825, 70));
    EXPECT_TRUE(IsLine(line(7), 0, 35, 1800, 35)) << "glass";

    // The shutter closes its guides at the row's ends and once at a mullion.
    RFirstData15.Maisu = 2;
    build(71);
    EXPECT_TRUE(IsLine(line(3), -25, 0, -25, 70));
    EXPECT_TRUE(IsLine(line(8), 1835, 0, 1835, 70)) << "the mullion's centre";
    EXPECT_TRUE(IsLine(line(11), -15, 35, 1815, 35)) << "curtain";
    EXPECT_TRUE(IsLine(line(14), 1870, 0, 1870, 15)) << "second pane: no closing line";
    EXPECT_TRUE(IsLine(line(18), 3695, 0, 3695, 70));
    for (int i = 1; i <= 21; ++i)
        EXPECT_EQ(line(i).col, 3) << "the shutter draws no sill pen, line " << i;
}

TEST_F(FurtherPlan, WidthsIncludingFramesAndTheWholeRow)
{
    RFirstData15.WsunSoNa = 1;
    RFirstData15.Waku_Hw = 40;
    build(69);
    // A tilting sash loses the frame and the 15 set back on both sides: 1800 - 2 * (40 + 15) =
    // 1690. The fixed light loses only the frame: 1800 - 2 * 40 = 1720.
    EXPECT_TRUE(IsLine(line(15), 0, 0, 1690, 0));
    build(70);
    EXPECT_TRUE(IsLine(line(9), 0, 0, 1720, 0));
    build(74);
    EXPECT_TRUE(IsLine(line(17), 0, 40, 1800, 40)) << "no casing: the width stays";
    build(76);
    // Here the casing's 25 counts, not the entered frame width of 40: 1800 - 2 * 25 = 1750.
    EXPECT_TRUE(IsLine(line(1), 0, 0, 1750, 0)) << "the casing is always there";
    RFirstData15.HG_Han = true;
    build(74);
    EXPECT_TRUE(IsLine(line(17), 0, 40, 1750, 40));
    build(77);
    // With a casing the entered width is the whole outside width, so the door's span is 1800 - 50
    // and is no longer derived from twice the opening.
    EXPECT_TRUE(IsLine(line(9), 0, 0, 1750, 0));
    RFirstData15.HG_Han = false;
    build(77);
    EXPECT_TRUE(IsLine(line(9), 0, 0, 3650, 0)) << "2W + 50 without casing";
    build(72);
    EXPECT_TRUE(IsLine(line(29), 0, 0, 3700, 0)) << "automatic doors keep 2W + 100";

    // The width of the row split among its panes; the anchor takes it whole.
    RFirstData15.WsunSoNa = 0;
    RFirstData15.ZenW = true;
    RFirstData15.Maisu = 3;
    BuzaiSettei.BuzaiKiten = 8; // the row's right end on the point
    // Two mullions come off the row before it is split, about 553.33 per pane. The divisor is 3.0
    // because whole-number division would cut this to 553.
    const double pane = (1800 - 2 * 70) / 3.0;
    for (uint8_t kind : {69, 70, 71}) {
        build(kind);
        EXPECT_NEAR(firstX(), -1800, 1e-9) << int(kind);
    }
    build(70);
    EXPECT_TRUE(IsLine(line(9), -1800, 0, -1800 + pane, 0, 1e-9));
    build(75);
    EXPECT_TRUE(IsLine(line(1), -1800 - 40, 70, 40, 70, 1e-9)) << "spans the row and frames";

    // Both: the anchor takes the entered width, the row ends short of it.
    RFirstData15.WsunSoNa = 1;
    RFirstData15.Maisu = 1;
    RFirstData15.Hsen_typ = 1;
    BuzaiSettei.BuzaiKiten = 2;
    build(69);
    EXPECT_TRUE(IsLine(line(15), 0, 0, 1690, 0));
    // The row ends at 1690 and the envelope line stands 15 beyond it, at 1705, not at the entered
    // width of 1800.
    EXPECT_TRUE(IsLine(line(17), 1705, 0, 1705, 2 * (70 + 20))) << "envelope at R + 15";
}

TEST_F(FurtherPlan, TheAnchorExtraIsZeroInsideTheFrame)
{
    // Anchored at the right end: x of the row's right end is -T - e.
    struct Case {
        uint8_t kind;
        bool casing;
        // The extra is the distance from opening to outer edge: 40 + 15 = 55 for kinds 69 and 75,
        // the frame's 40 for kinds 70 to 73, the casing's 25 for kinds 74, 76 and 77, and nothing
        // where a casing is switched off.
        double width, extra;
    } cases[] = {{69, false, 1800, 55}, {70, false, 1800, 40}, {71, false, 1800, 40},
                 {72, false, 3700, 40}, {73, false, 3650, 40}, {74, true, 1800, 25},
                 {74, false, 1800, 0},  {75, false, 1800, 55}, {76, false, 1800, 25},
                 {77, true, 3650, 25},  {77, false, 3650, 0}};
    RFirstData15.Waku_Hw = 40;
    BuzaiSettei.BuzaiKiten = 8;
    for (const Case& c : cases) {
        RFirstData15.HG_Han = c.casing;
        for (uint8_t inside : {0, 1}) {
            RFirstData15.WakuSoNa = inside;
            build(c.kind);
            // Kinds 75 and 76 start left of the opening: their left line is
            // at -F or is a sill from 0.
            const double x0 = c.kind == 75 ? -40 : 0;
            // Kind 69, for example, starts at -1800 - 55 = -1855, or at -1800 once the extra is
            // dropped. Kind 75 adds its own -40 and starts at -1895.
            EXPECT_NEAR(firstX(), -c.width - (inside ? 0 : c.extra) + x0, 1e-9)
                << "kind " << int(c.kind) << " inside " << int(inside);
        }
    }
}

TEST_F(FurtherPlan, AutomaticDoorPostsAndLeavesFollowTheDepth)
{
    struct Case {
        uint8_t kind;
        // For the depths up to 100 used here, half a post is half the depth less 2: 48 at 100 and
        // 28 at 60. At 101 it is 50, which pins the change of rule just above 100. The leaf's
        // offset is half of the post's.
        double depth, post, leaf;
        int postLine; // the first line of the first post
    } cases[] = {{72, 100, 48, 24, 4}, {72, 101, 50, 25, 4}, {73, 100, 48, 24, 4},
                 {73, 101, 50, 25, 4}, {72, 60, 28, 14, 4}};
    for (const Case& c : cases) {
        RFirstData15.Mikomi = c.depth;
        build(c.kind);
        const double cy = c.depth / 2;
        const double U = c.kind == 72 ? 3700 : 3650;
        // The bi-parting door has its first post at a quarter of the span, 3700 / 4 = 925; the
        // single one has it in the middle, 3650 / 2 = 1825.
        const double xp = c.kind == 72 ? U / 4 : U / 2;
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " depth " << c.depth);
        EXPECT_TRUE(IsLine(line(c.postLine), xp - 25, cy - c.post, xp + 25, cy - c.post));
        EXPECT_TRUE(IsLine(line(c.postLine + 3), xp - 25, cy - c.post, xp - 25, cy + c.post));
        const int panel = c.kind == 72 ? 24 : 16;
        EXPECT_TRUE(IsLine(line(panel), 0, cy + c.leaf, xp - 25, cy + c.leaf)) << "fixed panel";
        // The sliding leaf lies on the other side of the centre line from the fixed panel and
        // stops 50 short of where it closes, which leaves room for its stile.
        EXPECT_TRUE(IsLine(line(panel + 1), xp + 25, cy - c.leaf,
                           c.kind == 72 ? U / 2 - 50 : U - 50, cy - c.leaf))
            << "sliding leaf";
    }
    RFirstData15.Mikomi = 70;
    build(72);
    EXPECT_TRUE(IsLine(line(15), 1850, 35 - 180, 1850, 35 + 180)) << "meeting line";
    EXPECT_TRUE(IsLine(line(9), 1850, 35, 1800, 35)) << "left leaf stile";
    // The second post mirrors the first at three quarters, 2775. Depth 70 gives a half post of 35
    // - 2 = 33.
    EXPECT_TRUE(IsLine(line(16), 3 * 3700 / 4.0 - 25, 35 - 33, 3 * 3700 / 4.0 + 25, 35 - 33));
    build(73);
    EXPECT_TRUE(IsLine(line(15), 3 * 3650 / 4.0, 35 - 180, 3 * 3650 / 4.0, 35 + 180));
}

TEST_F(FurtherPlan, MirroredSingleAutomaticDoorLineForLine)
{
    RFirstData15.Maisu = 2;
    RFirstData15.Hsen_typ = 2;
    RFirstData15.HG_Han = true;
    build(73);
    const std::vector<Rdata> plain = obj.FBuzaiData;
    RFirstData15.H_Hanten = 1;
    build(73);
    ASSERT_EQ(count(), plain.size());
    // The whole row is mirrored about its middle, not each door in its place: x becomes 7370 - x,
    // so the first door's records now lie in the right half.
    const double T = 2 * 3650 + 70;
    const size_t unitLines = 2 * 19;
    for (size_t i = 0; i < unitLines; ++i) {
        const Rdata& p = plain[i];
        const bool meeting = i % 19 == 14; // the meeting line runs the other way
        if (meeting)
            EXPECT_TRUE(IsLine(rec(i), T - p.x2, p.y2, T - p.x1, p.y1)) << i;
        else
            EXPECT_TRUE(IsLine(rec(i), T - p.x1, p.y1, T - p.x2, p.y2)) << i;
        EXPECT_EQ(rec(i).col, p.col) << i;
    }
    for (size_t i = unitLines; i < count(); ++i)
        EXPECT_TRUE(IsLine(rec(i), plain[i].x1, plain[i].y1, plain[i].x2, plain[i].y2))
            << "envelope lines and casings stay, line " << i;
    RFirstData15.H_Hanten = 0;
    RFirstData15.Maisu = 1;
    build(72);
    const size_t before = count();
    RFirstData15.H_Hanten = 1;
    build(72);
    EXPECT_EQ(count(), before);
    EXPECT_TRUE(IsLine(line(1), 0, 0, -25, 0)) << "the bi-parting door has no mirrored form";
}

TEST_F(FurtherPlan, FoldingDoorLeafPairsFollowTheRealWidth)
{
    // The widths sit on both sides of the steps: 1100 still gives one pair and 1100.5 two. The
    // bounds that follow lie 910 apart, at 1821, 2731 and 3641. The huge last width shows that the
    // number of pairs is capped at 1001.
    struct Case {
        double width;
        size_t pairs;
    } cases[] = {{1000, 1},  {1100, 1},  {1100.5, 2}, {1821, 2},  {1822, 3},
                 {2731, 3},  {2732, 4},  {3641, 4},   {4551, 5},  {4600, 11},
                 {5850, 15}, {1e9, 1001}};
    for (const Case& c : cases) {
        RFirstData15.W = c.width;
        build(74);
        // Three records, the two long lines and the tick, do not belong to a pair; the rest come
        // in eights. Width 1800 thus gives 2 * 8 + 3 = 19.
        EXPECT_EQ((count() - 3) / 8, c.pairs) << "width " << c.width;
    }
    // The same at a scale: the bounds compare the real width.
    obj.syokika(styles, 30);
    RFirstData15.W = 1100;
    build(74);
    EXPECT_EQ(count(), 8u + 3) << "one pair at 1100 on 1:30";
}

TEST_F(FurtherPlan, FoldingDoorPairsMeetAndStandOnTheRail)
{
    const double c75 = std::cos(75 * kDegToRad), s75 = std::sin(75 * kDegToRad);
    // A leaf stands at 75 degrees and is 20 thick. The step across its thickness, (tc, -ts), is at
    // right angles to it, which is why it uses 15 degrees.
    const double tc = 20 * std::cos(15 * kDegToRad), ts = 20 * std::sin(15 * kDegToRad);
    RFirstData15.W = 1000;
    RFirstData15.HG_H = 60; // y0 = 40
    build(74);
    // Each of the two leaves takes half the 1000 opening, 500. Folded, the pair covers s = 2 *
    // (129.41 + 19.32), about 297.5, and the second leaf is drawn leftwards from there.
    const double Lc = 500 * c75, Ls = 500 * s75, s = 2 * (Lc + tc);
    EXPECT_TRUE(IsLine(line(1), 0, 40, Lc, 40 + Ls));
    EXPECT_TRUE(IsLine(line(2), 0, 40, tc, 40 - ts));
    EXPECT_TRUE(IsLine(line(5), s, 40, s - Lc, 40 + Ls));
    // The leaves' far corners meet.
    EXPECT_NEAR(line(4).x2, line(8).x2, 1e-9);
    EXPECT_NEAR(line(4).y2, line(8).y2, 1e-9);
    EXPECT_TRUE(IsLine(line(9), 0, 60, 1000, 60));
    EXPECT_TRUE(IsLine(line(10), 0, 24, 1000, 24));
    EXPECT_EQ(line(10).col, 6);
    EXPECT_TRUE(IsLine(line(11), 500, 30 - 140, 500, 30 + 140)) << "tick";

    // Two pairs: the second ends at the opening's right edge.
    RFirstData15.W = 1600;
    build(74);
    const double s4 = 2 * (400 * c75 + tc);
    EXPECT_TRUE(IsLine(line(9), 1600 - s4, 40, 1600 - s4 + 400 * c75, 40 + 400 * s75, 1e-9));
    EXPECT_NEAR(line(13).x1, 1600, 1e-9);
}

TEST_F(FurtherPlan, CasingOnlyAndTheTimberSingleSlidingDoor)
{
    build(76);
    EXPECT_TRUE(IsLine(line(1), 0, 0, 1800, 0));
    EXPECT_TRUE(IsLine(line(2), 0, 40, 1800, 40));
    EXPECT_TRUE(IsLine(line(3), -25, 0, -25, 40)) << "casing without the switch";
    EXPECT_TRUE(IsLine(line(7), 1825, 0, 1825, 40));

    // W 1000: U 2050, D' 40, leaves 70 thick from y -50 to 20.
    RFirstData15.W = 1000;
    build(77);
    // The span is 2 * 1000 + 50 = 2050, so the leaves overlap by 50, from 1000 to 1050. This top
    // edge stops at the middle of the overlap, 1025.
    EXPECT_TRUE(IsLine(line(1), 0, 20, 1025, 20));
    EXPECT_TRUE(IsLine(line(2), 0, -50, 1050, -50)) << "leaf A's bottom edge runs 25 further";
    EXPECT_TRUE(IsLine(line(5), 1000, 20, 2050, 20));
    EXPECT_TRUE(IsLine(line(11), 1550, 20 - 140, 1550, 20 + 140)) << "tick";
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(line(i).typ, i <= 4 ? 3 : 0) << i;
    RFirstData15.H_Hanten = 1;
    build(77);
    EXPECT_TRUE(IsLine(line(1), 0, 20, 1025, 20)) << "the outlines stay";
    EXPECT_TRUE(IsLine(line(11), 500, 20 - 140, 500, 20 + 140));
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(line(i).typ, i >= 5 && i <= 8 ? 3 : 0) << i;
}

TEST_F(FurtherPlan, ScaledAnchoredAndTurned)
{
    obj.syokika(styles, 50);
    RFirstData15.WakuSoNa = 0;
    BuzaiSettei.BuzaiKiten = 0; // lower row: hangs the depth below the point
    // The extra is back on, so the anchor shifts by the frame's 25 along the wall and by the depth
    // of 70 downwards, both divided by 50, before the turn.
    build(70, 90, 10, 10);
    // B = (10, 10) + turn90(25/50, -70/50) = (10 + 1.4, 10 + 0.5)
    EXPECT_TRUE(IsLine(line(7), 11.4 - 0.7, 10.5, 11.4 - 0.7, 10.5 + 36, 1e-12)) << "glass";
    build(70, 0.00005, 10, 10);
    // The angle lies below the turning threshold, so the glass stays level at 10 - 1.4 + 0.7 =
    // 9.3. The tolerance is wide enough for a tiny shift of the anchor point.
    EXPECT_TRUE(IsLine(line(7), 10.5, 10 - 1.4 + 0.7, 10.5 + 36, 10 - 1.4 + 0.7, 1e-5));
    // Had the figure itself been turned, the 36 long glass line would rise by about 3e-5, far more
    // than 1e-12.
    EXPECT_NEAR(line(7).y1, line(7).y2, 1e-12) << "the figure stays upright";
}

} // namespace

} // namespace fitting_plans_further_test

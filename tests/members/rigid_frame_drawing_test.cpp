// The rigid-frame elevations in the figure buffer: stirrup and hoop
// counts and their refusals, the rows of beam bars with their cut-offs,
// ticks and anchorages, the labels, and the column's outer and middle bars,
// spiral hoops and labels. Built at scale 1, so the buffer holds real mm.

#include "members/figure_buffer.h"
#include "members/rigid_frame_drawing.h"
#include "model/command_settings.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace rigid_frame_drawing_test {

namespace {

// Distinct pens, so every element kind can be told apart.
RigidFrameStyles Pens()
{
    RigidFrameStyles s;
    s.SyuCol = 2;
    s.StCol = 3;
    s.HikisCol = 4;
    s.HikitCol = 5;
    s.CutCol = 6;
    s.LoCol = 7;
    s.Mno = 3;
    s.FgoMno = 4;
    s.MoziLay = 9;
    return s;
}

BeamBars DefaultBeam()
{
    BeamBars b;
    b.counts = {{{2, 2, 2}, {0, 0, 0}, {2, 2, 2}, {0, 0, 0}}};
    b.sign = QStringLiteral("G");
    b.stirrupText = QStringLiteral("ST D13-@250");
    return b;
}

class RigidFrame : public ::testing::Test {
protected:
    RigidFrame()
    {
        for (Rmoziretu2& s : styles) {
            s.Haba = 30;
            s.takasa = 30;
            s.Pitch = 5;
        }
    }
    std::vector<Rdata> OfPen(uint8_t col, ZuDrawType kind = DrSen) const
    {
        std::vector<Rdata> out;
        for (const Rdata& r : buf.Copydata)
            if (r.col == col && r.ztyp == kind)
                out.push_back(r);
        return out;
    }
    bool beam(const BeamBars& b) { return Hari_Keisan(buf, st, b); }
    bool column(const ColumnBars& c) { return Hasira_Keisan(buf, st, c); }
    // The main bar lines at height y, as (x1, x2) pairs.
    std::vector<std::pair<double, double>> BarsAt(double y) const
    {
        std::vector<std::pair<double, double>> out;
        for (const Rdata& r : OfPen(2))
            if (r.y1 == y && r.y2 == y && std::fabs(r.x2 - r.x1) > 1000)
                out.emplace_back(r.x1, r.x2);
        return out;
    }
    std::vector<std::pair<double, double>> TicksAt(double y) const
    {
        std::vector<std::pair<double, double>> out; // (start x, direction)
        for (const Rdata& r : OfPen(6))
            if (r.y1 == y)
                out.emplace_back(r.x1, r.x2 - r.x1);
        return out;
    }

    TRRmoziretu2 styles{};
    RigidFrameStyles st = Pens();
    FigureBuffer buf{1, styles};
};

TEST(StirrupCount, SpacesOfADrawnLength)
{
    struct Case {
        double l, P;
        int32_t n;
    } const cases[] = {
        {6070, 250, 25}, // 24 spaces would be 252.9 > 250
        {6000, 250, 24}, // exact
        {100, 250, 1},   // shorter than the pitch: one space
        {-50, 250, 1},
    };
    for (const Case& c : cases) {
        int32_t n = -1;
        EXPECT_TRUE(StirrupSpaces(c.l, c.P, n)) << c.l << " " << c.P;
        EXPECT_EQ(n, c.n) << c.l << " " << c.P;
    }
    for (double P : {0.0, -250.0, 0.0001, std::nan("")}) {
        int32_t n = -1;
        EXPECT_FALSE(StirrupSpaces(6070, P, n)) << P;
        EXPECT_EQ(n, -1);
    }
    int32_t n = 0;
    EXPECT_TRUE(StirrupSpaces(kMaxDivisions - 1, 1, n));
    EXPECT_FALSE(StirrupSpaces(kMaxDivisions, 1, n));
}

TEST_F(RigidFrame, DefaultBeamHas26StirrupsFromEndToEnd)
{
    ASSERT_TRUE(beam(DefaultBeam()));
    std::vector<double> xs;
    for (const Rdata& r : OfPen(3))
        if (r.x1 == r.x2)
            xs.push_back(r.x1);
    ASSERT_EQ(xs.size(), 26u);
    EXPECT_EQ(xs.front(), -3035);
    EXPECT_EQ(xs.back(), 3035);
    EXPECT_NEAR(xs[1] - xs[0], 242.8, 1e-9);
    const Rdata s = OfPen(3).front();
    EXPECT_EQ(s.y1, 300 - 40);
    EXPECT_EQ(s.y2, 40 - 300);
    // One web bar at mid-depth, across the drawing.
    const Rdata web = OfPen(3).back();
    EXPECT_EQ(web.y1, 0);
    EXPECT_EQ(web.x1, -3035);
    EXPECT_EQ(web.x2, 3035);
    // The Lo/4 lines, dashed, a quarter of the span in from each face.
    const auto lo = OfPen(7);
    ASSERT_EQ(lo.size(), 2u);
    EXPECT_EQ(lo[0].x1, -1500);
    EXPECT_EQ(lo[1].x1, 1500);
    EXPECT_EQ(lo[0].typ, 4);
    EXPECT_EQ(lo[0].y1, -340);
    EXPECT_EQ(lo[0].y2, 340);
}

TEST_F(RigidFrame, AStirrupPitchThatCannotBeDrawnBuildsNothing)
{
    BeamBars b = DefaultBeam();
    b.P = 0;
    EXPECT_FALSE(beam(b));
    b.P = 0.01;
    EXPECT_FALSE(beam(b));
    ColumnBars c;
    c.P = -100;
    EXPECT_FALSE(column(c));
    EXPECT_EQ(buf.Kazu(), 0);
    EXPECT_TRUE(buf.MyStrList.isEmpty());
}

TEST_F(RigidFrame, CutOffPointsAndTicksOfTheRows)
{
    BeamBars b = DefaultBeam();
    b.counts[Top1] = {4, 2, 4};
    b.counts[Top2] = {2, 0, 2};
    b.counts[Bottom1] = {2, 4, 2};
    b.counts[Bottom2] = {0, 3, 3};
    ASSERT_TRUE(beam(b));
    const double top1 = 260, top2 = 210, bot1 = -260, bot2 = -210;
    // One bar through, the extra end bars cut inside the Lo/4 points.
    EXPECT_EQ(BarsAt(top1), (std::vector<std::pair<double, double>>{{-3035, 3035}}));
    EXPECT_EQ(TicksAt(top1), (std::vector<std::pair<double, double>>{{-1170, -100}, {1170, 100}}));
    // End bars only: two bars, no tick.
    EXPECT_EQ(BarsAt(top2), (std::vector<std::pair<double, double>>{{-3035, -1170}, {1170, 3035}}));
    EXPECT_TRUE(TicksAt(top2).empty());
    // The extra centre bars run past the Lo/4 points to P1 and P4.
    EXPECT_EQ(TicksAt(bot1), (std::vector<std::pair<double, double>>{{-1830, 100}, {1830, -100}}));
    // No left bars: from P1 to the right end; centre and right agree.
    EXPECT_EQ(BarsAt(bot2), (std::vector<std::pair<double, double>>{{-1830, 3035}}));
    EXPECT_TRUE(TicksAt(bot2).empty());
    // Ticks rise by 30 for bottom rows as for top rows.
    for (const Rdata& r : OfPen(6))
        EXPECT_EQ(r.y2 - r.y1, 30);
}

TEST_F(RigidFrame, RowExtentsByWhichSectionsHoldBars)
{
    struct Case {
        int32_t l, c, r;
        std::vector<std::pair<double, double>> bars;
    } const cases[] = {
        {2, 2, 0, {{-3035, 1830}}},
        {0, 0, 2, {{1170, 3035}}},
        {0, 2, 0, {{-1830, 1830}}},
        {2, 0, 0, {{-3035, -1170}}},
        {0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        buf.Copydata.clear();
        BeamBars b = DefaultBeam();
        b.counts[Top1] = {c.l, c.c, c.r};
        ASSERT_TRUE(beam(b));
        EXPECT_EQ(BarsAt(260), c.bars) << c.l << c.c << c.r;
    }
}

TEST_F(RigidFrame, AnchoragesHookIntoTheColumns)
{
    BeamBars b = DefaultBeam();
    b.counts = {{{2, 2, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
    ASSERT_TRUE(beam(b)); // type 1: top 1 turns down with run a1, tail T2 - a1 - q
    // Left end: run 450 to the left, the arc 90-180 and the tail down.
    std::vector<Rdata> arcs = OfPen(2, Dren);
    ASSERT_EQ(arcs.size(), 1u); // no right anchorage: count 0
    EXPECT_EQ(arcs[0].ex1, -3035 - 450);
    EXPECT_EQ(arcs[0].ey1, 260 - 44);
    EXPECT_EQ(arcs[0].r, 44);
    EXPECT_EQ(arcs[0].kaisikaku, 90);
    EXPECT_EQ(arcs[0].syurokaku, 180);
    const double q = std::numbers::pi * 44 / 2;
    bool run = false, tail = false;
    for (const Rdata& r : OfPen(2)) {
        run |= r.x1 == -3035 && r.x2 == -3485 && r.y1 == 260;
        if (r.x1 == -3035 - 494 && r.y1 == 216) {
            tail = true;
            EXPECT_NEAR(r.y1 - r.y2, 770 - 450 - q, 1e-9);
            EXPECT_NEAR(r.y1 - r.y2, 250.885, 1e-3);
        }
    }
    EXPECT_TRUE(run);
    EXPECT_TRUE(tail);

    struct Case {
        int32_t t;
        int row;
        bool right;
        double cx, cy, s, e, tail; // arc centre, angles, signed tail length
    } const cases[] = {
        {0, Top1, true, 3035 + 450, 216, 0, 90, -880},            // tail L1 d
        {4, Top1, false, -3035 - 325, 304, 180, 270, 770 - 325 - q}, // up with run a4
        {3, Bottom1, true, 3035 + 450, -216, 270, 0, 880},       // up, L1 d
        {2, Bottom2, false, -3035 - 400, -166, 180, 270, 770 - 400 - q},
    };
    for (const Case& c : cases) {
        buf.Copydata.clear();
        BeamBars v = DefaultBeam();
        v.t = c.t;
        v.counts = {};
        v.counts[static_cast<size_t>(c.row)] = c.right ? std::array<int32_t, 3>{0, 2, 2}
                                                       : std::array<int32_t, 3>{2, 2, 0};
        ASSERT_TRUE(beam(v));
        arcs = OfPen(2, Dren);
        ASSERT_EQ(arcs.size(), 1u) << c.t;
        EXPECT_EQ(arcs[0].ex1, c.cx) << c.t;
        EXPECT_EQ(arcs[0].ey1, c.cy) << c.t;
        EXPECT_EQ(arcs[0].kaisikaku, c.s) << c.t;
        EXPECT_EQ(arcs[0].syurokaku, c.e) << c.t;
        const double tx = c.cx + (c.right ? 44 : -44);
        bool found = false;
        for (const Rdata& r : OfPen(2))
            if (r.x1 == tx && r.x2 == tx && r.y1 == c.cy) {
                found = true;
                EXPECT_NEAR(r.y2 - r.y1, c.tail, 1e-9) << c.t;
            }
        EXPECT_TRUE(found) << c.t;
    }
}

TEST_F(RigidFrame, BeamLabelsAndTexts)
{
    BeamBars b = DefaultBeam();
    b.counts[Top1] = {4, 0, 3};
    ASSERT_TRUE(beam(b));
    // Two labels on top 1 (no centre label for a count of 0), two on bottom 1.
    EXPECT_EQ(OfPen(5, DrTen).size(), 5u);
    EXPECT_EQ(buf.MyStrList.count(QStringLiteral("4-D22")), 1);
    EXPECT_EQ(buf.MyStrList.count(QStringLiteral("3-D22")), 1);
    EXPECT_EQ(buf.MyStrList.count(QStringLiteral("2-D22")), 3);
    // The left label of top 1: leader at 80 degrees, 400 long, flag to the
    // right, the text's start-side middle at the flag's end.
    const Rdata leader = OfPen(4).at(0);
    EXPECT_EQ(leader.x1, -3035 + 500);
    EXPECT_EQ(leader.y1, 260);
    EXPECT_NEAR(leader.x2, -2535 + 400 * std::cos(80 * std::numbers::pi / 180), 1e-9);
    EXPECT_NEAR(leader.y2, 260 + 400 * std::sin(80 * std::numbers::pi / 180), 1e-9);
    const Rdata flag = OfPen(4).at(1);
    EXPECT_NEAR(flag.x2 - flag.x1, 100, 1e-9);
    // The stirrup text and the member sign, in their styles, on the text layer.
    const auto texts = OfPen(3, DrMozi);
    bool stirrup = false, sign = false;
    for (const Rdata& r : buf.Copydata) {
        if (r.ztyp != DrMozi)
            continue;
        EXPECT_EQ(r.lay, 9);
        stirrup |= buf.MyStrList[r.s] == QStringLiteral("ST D13-@250") && r.no == 3;
        sign |= buf.MyStrList[r.s] == QStringLiteral("G") && r.no == 4 && r.col == 4;
    }
    EXPECT_TRUE(stirrup);
    EXPECT_TRUE(sign);
    EXPECT_FALSE(texts.empty());
}

TEST_F(RigidFrame, ColumnBarsTicksAndMiddleBars)
{
    ColumnBars c; // S 2400, W 600, c 40, d1 50, P 100, d 22, e 15
    c.nF = 4;
    c.nH = 3;
    c.mF = c.mH = 2;
    c.sign = QStringLiteral("C");
    c.hoopText = QStringLiteral("HOOP D13-@100");
    ASSERT_TRUE(column(c));
    // Outer bars at -260 and 260 from -1250 to 1250, the foot's extra bars
    // ending at X = 330 with a tick leaning to -x.
    std::vector<double> vx;
    for (const Rdata& r : OfPen(2))
        if (r.x1 == r.x2)
            vx.push_back(r.x1);
    ASSERT_EQ(vx.size(), 4u);
    EXPECT_EQ(vx[0], -260);
    EXPECT_EQ(vx[1], 260);
    EXPECT_NEAR(vx[2], -86.67, 5e-3);
    EXPECT_NEAR(vx[3], 86.67, 5e-3);
    const auto ticks = OfPen(6);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[0].y1, 330);
    EXPECT_EQ(ticks[0].x2 - ticks[0].x1, -30);
    EXPECT_EQ(ticks[0].y2, 230);
    // 2500 / 100: 25 spaces, 26 hoops.
    size_t hoops = 0;
    for (const Rdata& r : OfPen(3))
        hoops += r.y1 == r.y2;
    EXPECT_EQ(hoops, 26u);
    // The centre line, dashed, across the column at mid-height.
    const auto centre = OfPen(7);
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_EQ(centre[0].x1, -340);
    EXPECT_EQ(centre[0].x2, 340);
    EXPECT_EQ(centre[0].typ, 4);
    // Outer labels and the two middle-bar labels, read upwards.
    EXPECT_EQ(buf.MyStrList.count(QStringLiteral("4-D22")), 2);
    EXPECT_EQ(buf.MyStrList.count(QStringLiteral("3-D22")), 2);
    EXPECT_EQ(buf.MyStrList.count(QStringLiteral("2-D22")), 2);
    for (const Rdata& r : buf.Copydata) {
        if (r.ztyp == DrMozi && buf.MyStrList[r.s].endsWith(QStringLiteral("-D22"))) {
            EXPECT_EQ(r.kakudo, 90);
        }
    }
}

TEST_F(RigidFrame, MiddleBarsOfDifferentCountsAndTheirLabels)
{
    ColumnBars c;
    c.mF = 1;
    c.mH = 2;
    ASSERT_TRUE(column(c));
    // The foot's one bar on the axis up to X, the head's two from -X.
    std::vector<Rdata> middle;
    for (const Rdata& r : OfPen(2))
        if (r.x1 == r.x2 && std::fabs(r.x1) < 200)
            middle.push_back(r);
    ASSERT_EQ(middle.size(), 3u);
    EXPECT_EQ(middle[0].x1, 0);
    EXPECT_EQ(middle[0].y1, -1250);
    EXPECT_EQ(middle[0].y2, 330);
    EXPECT_EQ(middle[2].y1, -330);
    EXPECT_EQ(middle[2].y2, 1250);
    // The foot label's leader starts on the foot's bar (x = 0), on the line
    // from (-260, -750) at 170 degrees.
    bool onFoot = false;
    for (const Rdata& r : OfPen(5, DrTen))
        onFoot |= std::fabs(r.tx1) < 1e-9;
    EXPECT_TRUE(onFoot);

    // Without middle bars in one group: no middle bars, no middle labels.
    buf.Copydata.clear();
    buf.MyStrList.clear();
    c.mF = 2;
    c.mH = 0;
    ASSERT_TRUE(column(c));
    for (const Rdata& r : OfPen(2))
        EXPECT_TRUE(std::fabs(r.x1) == 260 || r.x1 != r.x2) << r.x1;
    EXPECT_EQ(buf.MyStrList.count(QStringLiteral("2-D22")), 0);
}

TEST_F(RigidFrame, SpiralHoopsRiseByAQuarterPitch)
{
    ColumnBars c;
    c.S = 200;
    c.d1 = 50;
    c.P = 100; // l 300: 3 spaces
    c.spiral = true;
    ASSERT_TRUE(column(c));
    size_t level = 0, slanted = 0;
    for (const Rdata& r : OfPen(3)) {
        if (r.y1 == r.y2) {
            ++level;
            EXPECT_TRUE(r.y1 == -150 || r.y1 == 150) << r.y1;
        } else {
            ++slanted;
            EXPECT_EQ(r.y1 - r.y2, 25);
            EXPECT_EQ(r.x1, 260);
        }
    }
    EXPECT_EQ(level, 2u);
    EXPECT_EQ(slanted, 3u);
}

} // namespace

} // namespace rigid_frame_drawing_test

// The frames of fitting signs: every output type on an ellipse and on the
// polygons, the exact corners, the ticks straddling or outside the outline,
// a frame of no width, and the list holding one frame after each call.

#include "commands/members/figures/rc_section_object.h"
#include "model/main_settings_records.h"
#include "model/rdata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace sign_frames_test {

namespace {

// The end points are ordered: Is compares x1, y1 with the record's first point, so a line drawn
// the other way round fails.
struct Seg {
    double x1, y1, x2, y2;
};

class SignFrames : public ::testing::Test {
protected:
    // The sizes live in the global RFirstData5, not in the object, so they are reset on both sides
    // of each test to keep values from leaking into the next one.
    void SetUp() override { model::ResetMainSettingsRecords(); }
    void TearDown() override { model::ResetMainSettingsRecords(); }
    // A corner count n of 0 asks for the ellipse, and 9 stands for the diamond with four sides.
    // Tick lengths default to 1, and negative ones make the ticks run outwards.
    void settings(double w, double h, uint8_t n, double l1 = 1, double l2 = 1)
    {
        RFirstData5.Fugo_Haba = w;
        RFirstData5.Fugo_Takasa = h;
        RFirstData5.Fugo_Takaku = n;
        RFirstData5.Fugo_L1 = l1;
        RFirstData5.Fugo_L2 = l2;
    }
    // The frame at (10, 20), so that a centre taken as the origin shows.
    const std::vector<Rdata>& frame(uint8_t type)
    {
        obj.FugoWakuKeisan(type, 10, 20);
        // kazu is the index of the last record, not the count: one record gives 0, an empty list
        // gives -1.
        EXPECT_EQ(obj.kazu, static_cast<int32_t>(obj.RcData.size()) - 1);
        // This is a reference to the object's own list, which the next call refills. Finish
        // checking one frame before asking for another.
        return obj.RcData;
    }
    TRCDanmenobj obj{50};
};

::testing::AssertionResult Is(const Rdata& r, Seg s, double tol = 1e-9)
{
    if (r.ztyp != DrSen)
        return ::testing::AssertionFailure() << "kind " << int(r.ztyp);
    if (std::fabs(r.x1 - s.x1) > tol || std::fabs(r.y1 - s.y1) > tol || std::fabs(r.x2 - s.x2) > tol ||
        std::fabs(r.y2 - s.y2) > tol)
        return ::testing::AssertionFailure() << "(" << r.x1 << ", " << r.y1 << ")-(" << r.x2 << ", "
                                             << r.y2 << ")";
    // Zero in these fields is how a line says that it takes the current pen, so a leftover value
    // is a failure even when the geometry is right.
    if (r.typ != 0 || r.col != 0 || r.glp != 0 || r.lay != 0)
        return ::testing::AssertionFailure() << "not in the current pen";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult IsEllipse(const Rdata& r, double radius, double flattening)
{
    // The centre must match exactly, only radius and ratio get a tolerance. Start and end angles
    // both 0 mean the full ellipse.
    if (r.ztyp != Dren || r.ex1 != 10 || r.ey1 != 20 || std::fabs(r.r - radius) > 1e-12 ||
        std::fabs(r.henpei - flattening) > 1e-12 || r.kaisikaku != 0 || r.syurokaku != 0 ||
        r.katamuki != 0 || r.col != 0 || r.typ != 0)
        return ::testing::AssertionFailure() << "kind " << int(r.ztyp) << " r " << r.r << " henpei "
                                             << r.henpei;
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(SignFrames, EllipticFramesOfEveryType)
{
    settings(8, 8, 0);
    const auto& circle = frame(1);
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_TRUE(IsEllipse(circle[0], 4, 1));

    // The radius is half the width, 12 / 2 = 6, and henpei is height over width, 8 / 12. The bar
    // reaches 0.9 of the radius, 5.4, to either side and is stored before the ellipse.
    settings(12, 8, 0);
    const auto& barred = frame(0);
    ASSERT_EQ(barred.size(), 2u);
    EXPECT_TRUE(Is(barred[0], {10 - 5.4, 20, 10 + 5.4, 20}));
    EXPECT_TRUE(IsEllipse(barred[1], 6, 8.0 / 12));

    // The two bars lie a sixth of the height from the centre, 8 / 6 = 4 / 3, upper one first, and
    // keep the single bar's length.
    const auto& two = frame(4);
    ASSERT_EQ(two.size(), 3u);
    EXPECT_TRUE(Is(two[0], {10 - 5.4, 20 + 4.0 / 3, 10 + 5.4, 20 + 4.0 / 3}));
    EXPECT_TRUE(Is(two[1], {10 - 5.4, 20 - 4.0 / 3, 10 + 5.4, 20 - 4.0 / 3}));
    EXPECT_TRUE(IsEllipse(two[2], 6, 8.0 / 12));
}

TEST_F(SignFrames, TicksStraddleTheEllipseOrRunOutwards)
{
    // A positive length is centred on the outline: the left edge is at x = 10 - 4 = 6, so a tick
    // of 2 runs from 5 to 7.
    settings(8, 8, 0, 2, 2);
    const auto& straddling = frame(2);
    ASSERT_EQ(straddling.size(), 5u);
    EXPECT_TRUE(Is(straddling[0], {5, 20, 7, 20}));
    EXPECT_TRUE(Is(straddling[1], {13, 20, 15, 20}));
    EXPECT_TRUE(Is(straddling[2], {10, 23, 10, 25}));
    EXPECT_TRUE(Is(straddling[3], {10, 15, 10, 17}));
    EXPECT_TRUE(IsEllipse(straddling[4], 4, 1));

    // A longer bottom part: from L1/2 below to L2/2 above.
    settings(8, 8, 0, 4, 2);
    EXPECT_TRUE(Is(frame(2)[3], {10, 14, 10, 17}));

    // With a negative length the whole tick lies beyond the outline: on the left it covers 4 to 6,
    // where 6 is the edge.
    settings(8, 8, 0, -2, -2);
    const auto& outside = frame(2);
    ASSERT_EQ(outside.size(), 5u);
    EXPECT_TRUE(Is(outside[0], {4, 20, 6, 20}));
    EXPECT_TRUE(Is(outside[1], {14, 20, 16, 20}));
    EXPECT_TRUE(Is(outside[2], {10, 24, 10, 26}));
    EXPECT_TRUE(Is(outside[3], {10, 14, 10, 16}));
}

TEST_F(SignFrames, PolygonCornersLieExactlyOnTheAxes)
{
    settings(8, 8, 3);
    const auto& tri = frame(1);
    ASSERT_EQ(tri.size(), 3u);
    // Corners lie on a radius of 4, so the base is 4 × sin 30° = 2 below the centre, at y = 18,
    // and the apex is at 24.
    const double s = 4 * std::cos(30 * M_PI / 180);
    EXPECT_TRUE(Is(tri[0], {10 - s, 18, 10 + s, 18}, 1e-12));
    EXPECT_TRUE(Is(tri[1], {10 + s, 18, 10, 24}, 1e-12));
    EXPECT_TRUE(Is(tri[2], {10, 24, 10 - s, 18}, 1e-12));
    // Compared without tolerance, since rounding in the sine or cosine must not push the apex off
    // the axis.
    EXPECT_EQ(tri[1].x2, 10.0);
    EXPECT_EQ(tri[1].y2, 24.0);

    settings(8, 8, 9);
    const auto& diamond = frame(1);
    ASSERT_EQ(diamond.size(), 4u);
    // The corners run counterclockwise from the bottom one. The % 4 below makes the last side end
    // on the first corner, so the outline is closed.
    const double corners[4][2] = {{10, 16}, {14, 20}, {10, 24}, {6, 20}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(diamond[i].x1, corners[i][0]) << i;
        EXPECT_EQ(diamond[i].y1, corners[i][1]) << i;
        EXPECT_EQ(diamond[i].x2, corners[(i + 1) % 4][0]) << i;
        EXPECT_EQ(diamond[i].y2, corners[(i + 1) % 4][1]) << i;
    }
}

TEST_F(SignFrames, PolygonBarsAndTicksTakeTheirFactors)
{
    struct Case {
        uint8_t n;
        uint8_t type;
        size_t index; // the record after the polygon's n sides
        Seg want;
    };
    // The factor scales the half size 4 and depends on the corner count: 0.6363 for the bar in a
    // square, but about 0.707 (2.828 / 4) for its ticks.
    const Case cases[] = {
        {4, 0, 4, {10 - 0.6363 * 4, 20, 10 + 0.6363 * 4, 20}},
        {6, 0, 6, {10 - 0.9 * 4, 20, 10 + 0.9 * 4, 20}},
        {9, 0, 4, {10 - 0.6363 * 4, 20, 10 + 0.6363 * 4, 20}}, // the upright square's bar
        {10, 0, 10, {6, 20, 14, 20}},                           // any other count: factor 1
        {5, 4, 5, {10 - 0.72 * 4, 20 + 4.0 / 3, 10 + 0.72 * 4, 20 + 4.0 / 3}},
        {4, 2, 4, {10 - 2.828 - 1, 20, 10 - 2.828 + 1, 20}},    // left tick, 2.828 out
        {4, 2, 7, {10, 20 + 2.828 - 1, 10, 20 + 2.828 + 1}},    // top tick
        {3, 2, 5, {10, 20 - 2 - 1, 10, 20 - 2 + 1}},            // triangle's bottom at 0.5 h
    };
    for (const Case& c : cases) {
        settings(8, 8, c.n, 2, 2);
        const auto& f = frame(c.type);
        // This has to stop the test before the indexing below, which would otherwise read past the
        // end of a short frame.
        ASSERT_GT(f.size(), c.index) << int(c.n) << "/" << int(c.type);
        EXPECT_TRUE(Is(f[c.index], c.want, 1e-9)) << int(c.n) << "/" << int(c.type);
    }
}

TEST_F(SignFrames, TheBracketIgnoresTheCornersAndHighTypesDrawNothing)
{
    // The bracket spans a quarter of the width to either side, 10 ± 2, and its legs drop half the
    // height, from 20 to 16.
    for (uint8_t n : {0, 3, 9}) {
        settings(8, 8, n);
        const auto& b = frame(3);
        ASSERT_EQ(b.size(), 3u) << int(n);
        EXPECT_TRUE(Is(b[0], {8, 20, 12, 20}));
        EXPECT_TRUE(Is(b[1], {8, 20, 8, 16}));
        EXPECT_TRUE(Is(b[2], {12, 20, 12, 16}));
    }
    settings(8, 8, 0);
    // Fills the list first, so that the empty result of type 5 shows it was cleared and not just
    // never filled.
    frame(1);
    EXPECT_TRUE(frame(5).empty());
    EXPECT_EQ(obj.kazu, -1);
    EXPECT_TRUE(frame(200).empty());
}

TEST_F(SignFrames, AFrameOfNoWidthDrawsNoEllipseButItsBarsAndPolygons)
{
    // Height over width has no value at width 0, so the ellipse is left out, while the bar shrinks
    // to a point at the centre.
    settings(0, 8, 0, 2, 2);
    const auto& barred = frame(0);
    ASSERT_EQ(barred.size(), 1u);
    EXPECT_TRUE(Is(barred[0], {10, 20, 10, 20}));
    const auto& ticked = frame(2);
    ASSERT_EQ(ticked.size(), 4u);
    for (const Rdata& r : ticked)
        EXPECT_EQ(r.ztyp, DrSen);
    EXPECT_TRUE(frame(1).empty());

    // A polygon needs no such ratio: its four sides remain, flattened onto x = 10, and must stay
    // finite.
    settings(0, 8, 4);
    EXPECT_EQ(frame(1).size(), 4u);
    for (const Rdata& r : obj.RcData)
        EXPECT_TRUE(std::isfinite(r.x1) && std::isfinite(r.y2));
}

TEST_F(SignFrames, EachCallLeavesOnlyItsOwnFrame)
{
    // Type 2 leaves five records, so a single one after type 1 proves replacement rather than
    // appending.
    settings(8, 8, 0, 2, 2);
    frame(2);
    const auto& second = frame(1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(obj.kazu, 0);
}

} // namespace sign_frames_test

// The commands that go through the construction objects: division lines by
// count and by pitch, hatching of a rectangle and of the outline made so
// far, the cloud mark, and "dannetu", which makes nothing.

#include "figures/parametric_fixture.h"

#include "model/command_settings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace parametric_construction_test {

using parametric::RunStatus;
using parametric_test::Direct;
using parametric_test::Preview;

namespace {

// Whether both end points lie in the given rectangle. The ends may come in either order, since the
// smaller and larger coordinate are compared separately, but x1,y1 must be the rectangle's lower
// left corner.
bool Inside(const Rdata& r, double x1, double y1, double x2, double y2)
{
    // Hatch lines end on the outline itself, so a computed end may miss the edge by a rounding
    // error; the margin lets it pass.
    constexpr double e = 1e-9;
    return std::min(r.x1, r.x2) >= x1 - e && std::max(r.x1, r.x2) <= x2 + e &&
           std::min(r.y1, r.y2) >= y1 - e && std::max(r.y1, r.y2) <= y2 + e;
}

} // namespace

TEST(ParametricConstruction, DivisionByCountBetweenTwoLines)
{
    // The settings are reached without any object, so they can carry over from one test to the
    // next; the expected positions hold from the reset state.
    model::ResetCommandSettings();
    // No "zusun_set" here, so 1000 becomes 10 on paper. The fields give line a at x 0, line b at x
    // 1000, the count 4, the thickness 0, then colour, type and layer.
    const Preview p({"bunkatusen1:0:0:0:1000:1000:0:1000:1000:4:0:2:3:5"});
    ASSERT_TRUE(p.result.done());
    ASSERT_EQ(p.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Four parts of a width of 10 are 2.5 each: new lines at 2.5, 5 and 7.5, none on the two
        // given lines.
        EXPECT_DOUBLE_EQ(p.at(i).x1, 2.5 * static_cast<double>(i + 1));
        EXPECT_DOUBLE_EQ(p.at(i).y1, 0);
        EXPECT_DOUBLE_EQ(p.at(i).y2, 10);
        EXPECT_EQ(p.at(i).col, 2);
        EXPECT_EQ(p.at(i).typ, 3);
        EXPECT_EQ(p.at(i).lay, 5);
    }
    // With a thickness every line becomes two.
    EXPECT_EQ(Preview({"bunkatusen1:0:0:0:1000:1000:0:1000:1000:4:50:1:1"}).size(), 6u);
}

TEST(ParametricConstruction, DivisionByPitchFollowsItsRule)
{
    model::ResetCommandSettings();
    // Rule 2: copies of line a at exact multiples of the pitch.
    const Preview p({"bunkatusen2:0:0:0:1000:1000:0:1000:1000:300:0:2:1:1"});
    ASSERT_TRUE(p.result.done());
    ASSERT_EQ(p.size(), 3u);
    // A pitch of 300 is 3 on paper: lines at 3, 6 and 9, while the next, at 12, would lie beyond
    // line b at 10.
    EXPECT_DOUBLE_EQ(p.at(0).x1, 3);
    EXPECT_DOUBLE_EQ(p.at(2).x1, 9);
    // 256 is the first value beyond a byte. It fails the run instead of wrapping round to another
    // rule.
    EXPECT_EQ(Preview({"bunkatusen2:0:0:0:1000:1000:0:1000:1000:300:0:256:1:1"}).result.status,
              RunStatus::Failed);
    // The pitch is a plain number, not an expression.
    EXPECT_FALSE(Preview({"bunkatusen2:0:0:0:1000:1000:0:1000:1000:100*3:0:2:1:1"}).result.done());
}

TEST(ParametricConstruction, RefusedDivisionMakesNothingAndTheRunGoesOn)
{
    model::ResetCommandSettings();
    const Preview p({"bunkatusen1:0:0:0:1000:1000:0:1000:1000:20000:0:1:1",
                     "bunkatusen2:0:0:0:1000:1000:0:1000:1000:0.001:0:2:1:1",
                     "line:0:0:1000:0:0:1:1:0"});
    // A count of 20000 and a pitch of 0.001 are both readable numbers, so refusing them is no
    // failure, and the one figure is the plain line after them.
    ASSERT_TRUE(p.result.done());
    EXPECT_EQ(p.size(), 1u);
}

TEST(ParametricConstruction, HatchOfARectangleStaysInside)
{
    const Preview p({"zusun_set", "hatch1:0:0:10:5:1:1:0:0:4:5:6"});
    ASSERT_TRUE(p.result.done());
    // The lower bound keeps the loop below from passing on an empty result.
    ASSERT_GE(p.size(), 4u);
    for (const Rdata& r : p.figures()) {
        EXPECT_TRUE(Inside(r, 0, 0, 10, 5));
        EXPECT_DOUBLE_EQ(r.y1, r.y2) << "angle 0: horizontal";
        EXPECT_EQ(r.col, 4);
        EXPECT_EQ(r.lay, 6);
    }
    // A pitch of 0 refuses the hatch: nothing, and the run goes on.
    const Preview fine({"hatch1:0:0:10:5:0:0:0:0:1:1", "line:0:0:1000:0:0:1:1:0"});
    ASSERT_TRUE(fine.result.done());
    EXPECT_EQ(fine.size(), 1u);
}

TEST(ParametricConstruction, HatchOfTheOutlineMadeSoFar)
{
    EXPECT_EQ(Preview({"hatchh:100:100:45:0:1:1"}).size(), 0u) << "first: no outline yet";
    const Preview p({"box:0:0:1000:500:0:1:1:0", "hatchh:100:100:0:0:3:1"});
    ASSERT_TRUE(p.result.done());
    // Figures 0 to 3 are the edges of the box, 10 by 5 on paper, so the hatch starts at index 4.
    ASSERT_GT(p.size(), 4u);
    for (size_t i = 4; i < p.size(); ++i) {
        EXPECT_TRUE(Inside(p.at(i), 0, 0, 10, 5)) << "the pitches are scaled, the outline is not";
        EXPECT_EQ(p.at(i).col, 3);
    }
    // A text counts toward the three figures but is no part of the outline.
    const Preview withText({"box:0:0:1000:500:0:1:1:0", "moji:5000:5000:0:1:0:0:\"FAR\"",
                            "hatchh:100:100:0:0:3:1"});
    // The text sits at 50,50 on paper, as figure 4. Were it part of the outline, the hatch would
    // reach far outside the box.
    ASSERT_EQ(withText.size(), p.size() + 1);
    for (size_t i = 5; i < withText.size(); ++i)
        EXPECT_TRUE(Inside(withText.at(i), 0, 0, 10, 5));
}

TEST(ParametricConstruction, CloudMarkRatioBelowOneIsOne)
{
    const Preview half({"zusun_set", "kumomark:0:0:40:20:0.5:5:2:1:3"});
    const Preview one({"zusun_set", "kumomark:0:0:40:20:1:5:2:1:3"});
    ASSERT_TRUE(half.result.done());
    ASSERT_GT(half.size(), 4u);
    // Equal counts are needed before the loop may index both runs with the same i.
    ASSERT_EQ(half.size(), one.size());
    for (size_t i = 0; i < half.size(); ++i) {
        const Rdata& a = half.at(i);
        EXPECT_EQ(a.ztyp, Dren);
        EXPECT_DOUBLE_EQ(a.henpei, 1);
        EXPECT_EQ(a.col, 2);
        EXPECT_EQ(a.lay, 3);
        EXPECT_DOUBLE_EQ(a.ex1, one.at(i).ex1);
        EXPECT_DOUBLE_EQ(a.r, one.at(i).r);
        EXPECT_DOUBLE_EQ(a.kaisikaku, one.at(i).kaisikaku);
    }
}

TEST(ParametricConstruction, DannetuReadsItsFieldsAndMakesNothing)
{
    EXPECT_TRUE(Direct({"dannetu:0:0:10:10:1:2:3:4:5:6"}).result.done());
    EXPECT_EQ(Direct({"dannetu:0:0:10:10:1:2:3:4:5:6:7"}).size(), 0u);
    // The eighth field is no number: the fields are converted although nothing is drawn from them,
    // and the failure stops the run before the line.
    const Direct bad({"dannetu:0:0:10:10:1:2:3:x:5:6", "line:0:0:1000:0:0:1:1:0"});
    EXPECT_EQ(bad.result.status, RunStatus::Failed);
    EXPECT_EQ(bad.size(), 0u);
    EXPECT_TRUE(Direct({"dannetu:0:0:10:10:1:2:3:4:5"}).result.done()) << "too few: skipped";
}

} // namespace parametric_construction_test

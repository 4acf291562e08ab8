// The corner of two successive offset lines, and the offset circle: the
// two computations the offset-line command leans on, on their own.

#include "commands/trim/corner_object.h"
#include "commands/trim/offset_circle_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace trim_offset_corner_test {

namespace {

struct Seg {
    double x1, y1, x2, y2;
};

// Ends are compared in order, so the same segment with its ends swapped does not match. The
// expected values therefore also fix which end of a result is the corner: after marker 2 the kept
// piece starts at it, while the other kept pieces and every cut piece end at it.
bool Near(const RSendata& s, const Seg& w)
{
    const double tol = 1e-9;
    return std::fabs(s.x1 - w.x1) < tol && std::fabs(s.y1 - w.y1) < tol &&
           std::fabs(s.x2 - w.x2) < tol && std::fabs(s.y2 - w.y2) < tol;
}

std::string Show(const RSendata& s)
{
    return "(" + std::to_string(s.x1) + "," + std::to_string(s.y1) + ")-(" +
           std::to_string(s.x2) + "," + std::to_string(s.y2) + ")";
}

// Line a is the earlier offset and goes into slot 0, b is the later one and goes into slot 1. The
// kept and cut pieces are expected in those same slots.
struct CornerCase {
    const char* what;
    Seg a;
    uint8_t flgA;
    Seg b;
    uint8_t flgB;
    double px, py; // the click that placed the later offset
    Seg keptA, cutA, keptB, cutB;
};

} // namespace

TEST(OffsetLineCorner, EachLineKeepsItsSideByItsOwnRule)
{
    // With a from (0,0) to (10,0) and the corner at (6,0), a pick at (2,1) has its foot at x = 2,
    // so (0,0)-(6,0) stays and (10,0)-(6,0) is cut. Moving the pick to x = -7 reverses that. The
    // later line has a rule of its own: picked at (2,-3), the upright line keeps its first end
    // (6,-5), but the 45 degree line keeps its second end (10,5), although the pick lies on the
    // piece from its first end.
    const CornerCase cases[] = {
        {"marker 2 moves the first end whatever the pick", {0, 0, 10, 0}, 2, {5, -5, 5, 5}, 0,
         1, 3, {5, 0, 10, 0}, {0, 0, 5, 0}, {5, 5, 5, 0}, {5, -5, 5, 0}},
        {"corner beyond both ends: extended, farther end kept", {0, 0, 4, 0}, 0,
         {10, -5, 10, 5}, 0, 2, -1, {0, 0, 10, 0}, {4, 0, 10, 0}, {10, -5, 10, 0},
         {10, 5, 10, 0}},
        {"foot on the first end's side keeps it", {0, 0, 10, 0}, 0, {6, -5, 6, 5}, 0, 2, 1,
         {0, 0, 6, 0}, {10, 0, 6, 0}, {6, 5, 6, 0}, {6, -5, 6, 0}},
        {"foot far beyond the first end keeps the second", {0, 0, 10, 0}, 0, {6, -5, 6, 5}, 0,
         -7, 1, {10, 0, 6, 0}, {0, 0, 6, 0}, {6, 5, 6, 0}, {6, -5, 6, 0}},
        {"foot on the second end's side keeps it", {0, 0, 10, 0}, 0, {6, -5, 6, 5}, 0, 8, 1,
         {10, 0, 6, 0}, {0, 0, 6, 0}, {6, 5, 6, 0}, {6, -5, 6, 0}},
        {"second end within 0.4 of the corner, foot past it: first end kept", {0, 0, 10, 0}, 0,
         {9.7, -5, 9.7, 5}, 0, 20, 1, {0, 0, 9.7, 0}, {10, 0, 9.7, 0}, {9.7, 5, 9.7, 0},
         {9.7, -5, 9.7, 0}},
        {"second end 0.5 from the corner, foot past it: second end kept", {0, 0, 10, 0}, 0,
         {9.5, -5, 9.5, 5}, 0, 20, 1, {10, 0, 9.5, 0}, {0, 0, 9.5, 0}, {9.5, 5, 9.5, 0},
         {9.5, -5, 9.5, 0}},
        {"marker 1 counts as 0", {0, 0, 10, 0}, 1, {6, -5, 6, 5}, 3, 2, 1, {0, 0, 6, 0},
         {10, 0, 6, 0}, {6, 5, 6, 0}, {6, -5, 6, 0}},
        {"later line: the pick's foot on the piece from its first end keeps it",
         {0, 0, 10, 0}, 0, {6, -5, 6, 5}, 0, 2, -3, {0, 0, 6, 0}, {10, 0, 6, 0},
         {6, -5, 6, 0}, {6, 5, 6, 0}},
        {"later line at 45 degrees never crosses the diagonal", {0, 0, 10, 0}, 0,
         {0, -5, 10, 5}, 0, 2, -3, {0, 0, 5, 0}, {10, 0, 5, 0}, {10, 5, 5, 0}, {0, -5, 5, 0}},
        {"later line wholly on one side: farther end kept", {0, 0, 10, 0}, 0, {6, 2, 6, 5}, 0,
         2, 1, {0, 0, 6, 0}, {10, 0, 6, 0}, {6, 5, 6, 0}, {6, 2, 6, 0}},
    };
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The command passes 0, so the first pick judges both lines; a far
        // second pick must not matter.
        Ttremingobj obj(c.px, c.py, 999, -999, 0.5, 0);
        // After the four coordinates come typ, col, glp and lay, then the slot and the marker. The
        // eight attribute values 3 to 10 are all different, so a mixed-up field or slot shows in
        // the checks below.
        obj.FukuSeninput(c.a.x1, c.a.y1, c.a.x2, c.a.y2, 3, 4, 5, 6, 0, c.flgA);
        obj.FukuSeninput(c.b.x1, c.b.y1, c.b.x2, c.b.y2, 7, 8, 9, 10, 1, c.flgB);
        obj.KeisanFukusen();
        // A fatal check: without a corner the kept and cut pieces below have no meaning. It leaves
        // the whole test, so later rows are not run after a failure here.
        ASSERT_EQ(Ttremingobj::kKekaKado, obj.FKekaTyp);
        EXPECT_TRUE(Near(obj.FKekasendata[0], c.keptA)) << Show(obj.FKekasendata[0]);
        EXPECT_TRUE(Near(obj.Delsendata[0], c.cutA)) << Show(obj.Delsendata[0]);
        EXPECT_TRUE(Near(obj.FKekasendata[1], c.keptB)) << Show(obj.FKekasendata[1]);
        EXPECT_TRUE(Near(obj.Delsendata[1], c.cutB)) << Show(obj.Delsendata[1]);
        // The earlier line always leaves free, the later one held.
        EXPECT_EQ(0, obj.FKekasendata[0].flg);
        EXPECT_EQ(2, obj.FKekasendata[1].flg);
        // Markers other than 0 and 2 are overwritten in the inputs.
        EXPECT_EQ(c.flgA == 2 ? 2 : 0, obj.sendata[0].flg);
        // In the "marker 1 counts as 0" row the later line goes in with marker 3 and must read
        // back as 0.
        EXPECT_EQ(c.flgB == 2 ? 2 : 0, obj.sendata[1].flg);
        // Each result keeps its own line's pen, group and layer.
        EXPECT_EQ(3, obj.FKekasendata[0].typ);
        EXPECT_EQ(4, obj.FKekasendata[0].col);
        EXPECT_EQ(5, obj.FKekasendata[0].glp);
        EXPECT_EQ(6, obj.FKekasendata[0].lay);
        EXPECT_EQ(7, obj.FKekasendata[1].typ);
        EXPECT_EQ(8, obj.FKekasendata[1].col);
        EXPECT_EQ(9, obj.FKekasendata[1].glp);
        EXPECT_EQ(10, obj.FKekasendata[1].lay);
        EXPECT_EQ(3, obj.Delsendata[0].typ);
        // One field per cut piece is enough to tell the slots apart: typ 3 was given only to the
        // earlier line, col 8 only to the later one.
        EXPECT_EQ(8, obj.Delsendata[1].col);
    }
}

TEST(OffsetLineCorner, ParallelLinesAndLinesOnOneStraightLineAreNotJoined)
{
    // The first line is fixed at (0,0)-(1,0). The first two rows lie on its straight line with a
    // gap from x = 1 to x = 5, and must give no corner in either drawing direction.
    const struct {
        const char* what;
        Seg b;
    } cases[] = {
        {"on one straight line, apart", {5, 0, 6, 0}},
        {"on one straight line, reversed", {6, 0, 5, 0}},
        {"parallel, one apart", {0, 1, 5, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Ttremingobj obj(0.5, 0, 0, 0, 0.5, 0);
        // Marker 2 moves the first end when there is a corner; here it must leave the line as it
        // was.
        obj.FukuSeninput(0, 0, 1, 0, 1, 1, 0, 0, 0, 2);
        obj.FukuSeninput(c.b.x1, c.b.y1, c.b.x2, c.b.y2, 1, 1, 0, 0, 1, 0);
        obj.KeisanFukusen();
        EXPECT_EQ(Ttremingobj::kKekaNasi, obj.FKekaTyp);
        // Nothing is joined: the results still equal the inputs.
        EXPECT_TRUE(Near(obj.FKekasendata[0], {0, 0, 1, 0})) << Show(obj.FKekasendata[0]);
        EXPECT_TRUE(Near(obj.FKekasendata[1], c.b)) << Show(obj.FKekasendata[1]);
    }
}

TEST(OffsetCircle, RadiusGrowsOrShrinksByTheSideOfThePoint)
{
    // The distance from the centre is compared with the x radius 10: (3,4) is 5 away, so spacing 2
    // gives 10 - 2 = 8, while (20,0) gives 10 + 2 = 12. Spacing 15 from inside gives 10 - 15 = -5,
    // with no clamping to zero. On the 0.5 ellipse (0,7) is beyond the y radius 5 but nearer than
    // 10, so it still counts as inside.
    const struct {
        const char* what;
        double henpei, mx, my, whaba, r, yRadius;
    } cases[] = {
        {"inside", 1, 3, 4, 2, 8, 8},
        {"the centre counts as outside", 1, 0, 0, 2, 12, 12},
        {"on the circle counts as outside", 1, 10, 0, 2, 12, 12},
        {"outside", 1, 20, 0, 2, 12, 12},
        {"spacing beyond the radius is passed on", 1, 3, 4, 15, -5, -5},
        {"ellipse judged by its x radius: inside", 0.5, 0, 7, 2, 8, 4},
        {"ellipse outside", 0.5, 0, 12, 2, 12, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TFukuenobj obj(0, 0, 10, c.henpei, 30, 120, 15);
        obj.EnKeisan(c.mx, c.my, c.whaba);
        const Renkodata& k = obj.kekaendata();
        EXPECT_DOUBLE_EQ(c.r, k.r);
        // The ratio is carried over unchanged, so on the 0.5 ellipse a spacing of 2 moves the y
        // radius by only 1, from 5 to 4.
        EXPECT_DOUBLE_EQ(c.yRadius, k.r * k.henpei);
        EXPECT_EQ(0, k.x);
        EXPECT_EQ(0, k.y);
        EXPECT_EQ(30, k.kaisikaku);
        EXPECT_EQ(120, k.syurokaku);
        EXPECT_EQ(15, k.katamuki);
        EXPECT_EQ(10, obj.Kizyunendata().r) << "the base stays";
    }
}

TEST(OffsetCircle, EachCallStartsFromTheBase)
{
    // (8,9) lies 5 from the centre (5,5), hence inside, and (30,5) lies 25 away, hence outside.
    // The last call must give 10 + 3 = 13; building on the previous result 7 would give 10.
    TFukuenobj obj(5, 5, 10, 1, 0, 360, 0);
    obj.EnKeisan(8, 9, 2);
    EXPECT_DOUBLE_EQ(8, obj.kekaendata().r);
    obj.EnKeisan(8, 9, 3);
    EXPECT_DOUBLE_EQ(7, obj.kekaendata().r) << "not 8 - 3";
    obj.EnKeisan(30, 5, 3);
    EXPECT_DOUBLE_EQ(13, obj.kekaendata().r);
}

} // namespace trim_offset_corner_test

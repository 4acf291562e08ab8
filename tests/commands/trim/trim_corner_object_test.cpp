// The corner object on its own: the records lines and arcs travel in, and
// the corner of two lines (crossing, apart, on one straight line, parallel).

#include "commands/trim/corner_object.h"

#include "model/store_fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace trim_corner_object_test {

namespace {

struct Seg {
    double x1, y1, x2, y2;
};

std::string Show(const RSendata& s)
{
    return "(" + std::to_string(s.x1) + "," + std::to_string(s.y1) + ")-(" +
           std::to_string(s.x2) + "," + std::to_string(s.y2) + ")";
}

void ExpectSeg(const RSendata& got, const Seg& want, const char* what)
{
    const double tol = 1e-9;
    EXPECT_TRUE(std::fabs(got.x1 - want.x1) < tol && std::fabs(got.y1 - want.y1) < tol &&
                std::fabs(got.x2 - want.x2) < tol && std::fabs(got.y2 - want.y2) < tol)
        << what << ": got " << Show(got) << ", want (" << want.x1 << "," << want.y1 << ")-("
        << want.x2 << "," << want.y2 << ")";
}

// Two lines picked at P (on A) and Q (on B), the first fed to slot 0.
Ttremingobj CornerOf(const Seg& a, double px, double py, const Seg& b, double qx, double qy)
{
    Ttremingobj obj(px, py, qx, qy, 0, 0);
    obj.Seninput(a.x1, a.y1, a.x2, a.y2, 1, 1, 0, 0, 0);
    obj.Seninput(b.x1, b.y1, b.x2, b.y2, 1, 1, 0, 0, 1);
    obj.KeisanSen();
    return obj;
}

} // namespace

TEST(TrimRecords, AFigureTakenInAndGivenBackIsUnchanged)
{
    Rdata line = storetest::Line(1.5, -2, 30, 40.25, 3, 7);
    line.typ = 4;
    line.col = 9;
    line.sflg11 = 2;
    const Rdata back = WithSenGeometry(line, SenRecordOf(line));
    EXPECT_EQ(0, std::memcmp(&line, &back, sizeof(Rdata)));
    EXPECT_EQ(0, SenRecordOf(line).flg) << "the marker is not taken from the figure";

    // A closed circle keeps its start and end angles as stored.
    Rdata circle = storetest::Circle(5, 6, 7, 2, 11);
    circle.kaisikaku = 0;
    circle.syurokaku = 360;
    circle.katamuki = 30;
    const Renkodata e = EnRecordOf(circle);
    EXPECT_EQ(360, e.syurokaku);
    EXPECT_EQ(30, e.katamuki);
    EXPECT_EQ(2, e.glp);
    EXPECT_EQ(11, e.lay);
    const Rdata cback = WithEnGeometry(circle, e);
    EXPECT_EQ(0, std::memcmp(&circle, &cback, sizeof(Rdata)));
}

TEST(TrimCornerObject, InputsAreCopiedToTheResultsAndASlotBeyondOneIsRefused)
{
    Ttremingobj obj(1, 2, 3, 4, 0.5, 0);
    // Zero swaps the picks; non-zero keeps them in the order given.
    EXPECT_EQ(3, obj.ax);
    EXPECT_EQ(4, obj.ay);
    EXPECT_EQ(1, obj.bx);
    EXPECT_EQ(2, obj.by);
    Ttremingobj arcFirst(1, 2, 3, 4, 0.5, 1);
    EXPECT_EQ(1, arcFirst.ax);
    EXPECT_EQ(3, arcFirst.bx);

    obj.FukuSeninput(0, 0, 10, 0, 2, 5, 3, 4, 1, 2);
    EXPECT_EQ(2, obj.FKekasendata[1].flg);
    EXPECT_EQ(5, obj.FKekasendata[1].col);
    ExpectSeg(obj.FKekasendata[1], {0, 0, 10, 0}, "copied line");
    obj.Eninput(1, 2, 3, 1, 10, 80, 5, 1, 2, 3, 4, 0);
    EXPECT_EQ(80, obj.FKekaendata[0].syurokaku);
    EXPECT_EQ(4, obj.FKekaendata[0].lay);

    EXPECT_THROW(obj.Seninput(9, 9, 9, 9, 1, 1, 1, 1, 2), std::out_of_range);
    EXPECT_THROW(obj.FukuSeninput(9, 9, 9, 9, 1, 1, 1, 1, 2, 2), std::out_of_range);
    EXPECT_THROW(obj.Eninput(9, 9, 9, 1, 0, 0, 0, 1, 1, 1, 1, 2), std::out_of_range);
    ExpectSeg(obj.FKekasendata[1], {0, 0, 10, 0}, "after a refused input");
    EXPECT_EQ(2, obj.sendata[1].flg);
}

struct CornerCase {
    const char* name;
    Seg a;
    double px, py;
    Seg b;
    double qx, qy;
    Seg keptA, delA, keptB, delB;
};

TEST(TrimCornerObject, TwoLinesMeetAtTheirCorner)
{
    const CornerCase cases[] = {
        // Each keeps the picked side of the crossing; the first line comes
        // back from its kept (second) end, so its ends swap.
        {"crossing", {-10, 0, 10, 0}, 5, 0, {0, -10, 0, 10}, 0, -5,
         {10, 0, 0, 0}, {-10, 0, 0, 0}, {0, -10, 0, 0}, {0, 10, 0, 0}},
        // Apart: both extended, each keeping its farther end, wherever picked.
        {"apart", {0, 0, 5, 0}, 4.9, 0, {10, 2, 10, 8}, 10, 2.1,
         {0, 0, 10, 0}, {5, 0, 10, 0}, {10, 8, 10, 0}, {10, 2, 10, 0}},
        // One crosses the other's extension: it keeps its picked side.
        {"extension", {-5, 0, 5, 0}, -3, 0, {0, 2, 0, 8}, 0, 5,
         {-5, 0, 0, 0}, {5, 0, 0, 0}, {0, 8, 0, 0}, {0, 2, 0, 0}},
        // A foot right at the corner keeps the farther end.
        {"foot at corner", {0, -3, 0, 6}, 1, 0, {2, 0, 9, 0}, 5, 0,
         {0, 6, 0, 0}, {0, -3, 0, 0}, {9, 0, 0, 0}, {2, 0, 0, 0}},
        // ... and the first end when both are as far.
        {"foot at corner, equal", {0, -4, 0, 4}, 1, 0, {2, 0, 9, 0}, 5, 0,
         {0, -4, 0, 0}, {0, 4, 0, 0}, {9, 0, 0, 0}, {2, 0, 0, 0}},
        // Slanted lines picked on the far side of the crossing.
        {"slanted", {0, 0, 10, 10}, 8, 8, {0, 10, 10, 0}, 1, 9,
         {10, 10, 5, 5}, {0, 0, 5, 5}, {0, 10, 5, 5}, {10, 0, 5, 5}},
    };
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Ttremingobj obj = CornerOf(c.a, c.px, c.py, c.b, c.qx, c.qy);
        ASSERT_EQ(Ttremingobj::kKekaKado, obj.KekaTyp());
        ExpectSeg(obj.Kekasendata()[0], c.keptA, "kept A");
        ExpectSeg(obj.Delsendata[0], c.delA, "piece of A");
        ExpectSeg(obj.Kekasendata()[1], c.keptB, "kept B");
        ExpectSeg(obj.Delsendata[1], c.delB, "piece of B");
    }
}

TEST(TrimCornerObject, ResultsKeepEachLinesPenAndMarker)
{
    Ttremingobj obj(5, 0, 0, -5, 0, 0);
    obj.FukuSeninput(-10, 0, 10, 0, 3, 4, 5, 6, 0, 2);
    obj.Seninput(0, -10, 0, 10, 7, 8, 9, 10, 1);
    obj.KeisanSen();
    ASSERT_EQ(Ttremingobj::kKekaKado, obj.FKekaTyp);
    const RSendata& a = obj.FKekasendata[0];
    const RSendata& b = obj.FKekasendata[1];
    EXPECT_EQ((std::array<int, 5>{3, 4, 5, 6, 2}),
              (std::array<int, 5>{a.typ, a.col, a.glp, a.lay, a.flg}));
    EXPECT_EQ((std::array<int, 5>{7, 8, 9, 10, 0}),
              (std::array<int, 5>{b.typ, b.col, b.glp, b.lay, b.flg}));
}

TEST(TrimCornerObject, ParallelLinesAreJoinedOnOneStraightLineAndOtherwiseLeft)
{
    // On one straight line, across a gap: the two ends farthest apart, in
    // the first line's pen.
    Ttremingobj join(0.5, 0, 5.5, 0, 0, 0);
    join.Seninput(0, 0, 1, 0, 2, 6, 1, 1, 0);
    join.Seninput(5, 0, 6, 0, 3, 7, 1, 1, 1);
    join.KeisanSen();
    EXPECT_EQ(Ttremingobj::kKekaIttyokusen, join.FKekaTyp);
    ExpectSeg(join.FKekasendata[0], {0, 0, 6, 0}, "joined");
    EXPECT_EQ(6, join.FKekasendata[0].col);

    // Sharing an end, running apart along x: still one straight line.
    const Ttremingobj shared = CornerOf({0, 0, 5, 0}, 1, 0, {0, 0, -3, 0}, -1, 0);
    EXPECT_EQ(Ttremingobj::kKekaIttyokusen, shared.FKekaTyp);
    ExpectSeg(shared.FKekasendata[0], {5, 0, -3, 0}, "joined at a shared end");

    // Sharing an end upright: the zero vector between the shared ends reads
    // as 0 degrees and the upright direction does not match it.
    const Ttremingobj upright = CornerOf({0, 0, 0, 5}, 0, 1, {0, 0, 0, -3}, 0, -1);
    EXPECT_EQ(Ttremingobj::kKekaNasi, upright.FKekaTyp);

    // Parallel 1 mm apart: nothing written beyond the kind.
    const Ttremingobj apart = CornerOf({0, 0, 10, 0}, 5, 0, {0, 1, 10, 1}, 5, 1);
    EXPECT_EQ(Ttremingobj::kKekaNasi, apart.FKekaTyp);
    ExpectSeg(apart.FKekasendata[0], {0, 0, 10, 0}, "first untouched");
    ExpectSeg(apart.FKekasendata[1], {0, 1, 10, 1}, "second untouched");
    ExpectSeg(apart.Delsendata[0], {0, 0, 0, 0}, "no piece");
}

TEST(TrimCornerObject, NearlyParallelLinesStillMeetFarAway)
{
    // Cross product 2e-7, just above the parallel bound.
    const Ttremingobj obj = CornerOf({0, 0, 1, 0}, 0.5, 0, {0, 1, 1, 1 + 2e-7}, 0.5, 1);
    ASSERT_EQ(Ttremingobj::kKekaKado, obj.FKekaTyp);
    EXPECT_NEAR(-5e6, obj.FKekasendata[0].x2, 1);
    EXPECT_NEAR(0, obj.FKekasendata[0].y2, 1e-9);
}

TEST(TrimCornerObject, ALineTooShortForAFootKeepsItsFartherEnd)
{
    // A slanted stub with no direction: its first end stands in for the
    // foot, and the end farther from the corner stays.
    const Ttremingobj obj = CornerOf({5, 5, 5 + 1e-7, 5 + 1e-7}, 5, 5, {0, -10, 0, 10}, 0, 3);
    ASSERT_EQ(Ttremingobj::kKekaKado, obj.FKekaTyp);
    EXPECT_NEAR(0, obj.FKekasendata[0].x2, 1e-6);
}


namespace {

constexpr double kRad = 0.017453292519943295;

// A line picked at (lx, ly) and an arc picked at the direction pickDeg on
// its outline; the arc goes first, as the corner command passes it.
Ttremingobj LineArcCorner(const Seg& l, double lx, double ly, double cx, double cy, double r,
                          double henpei, double ka, double sy, double pickDeg)
{
    Ttremingobj obj(cx + r * std::cos(pickDeg * kRad), cy + r * std::sin(pickDeg * kRad), lx, ly,
                    0, 1);
    obj.Seninput(l.x1, l.y1, l.x2, l.y2, 1, 1, 0, 0, 0);
    obj.Eninput(cx, cy, r, henpei, ka, sy, 0, 1, 2, 0, 0, 0);
    obj.KeisanSenEn();
    return obj;
}

struct LineArcCase {
    const char* name;
    Seg line;
    double lx, ly;      // pick on the line
    double ka, sy;      // the arc about (0, 0), radius 10
    double pickDeg;     // pick on the arc
    Seg wantLine;
    double wantKa, wantSy;
};

} // namespace

TEST(TrimCornerObject, ALineAndAnArcMeetAtTheCrossingNearerTheLinesPick)
{
    const LineArcCase cases[] = {
        // Crossings at x = -10 and 10: the pick nearer 10 pulls the end back,
        // and the arc picked clockwise of the corner has its end moved.
        {"cut, end moves", {-20, 0, 20, 0}, 3, 0, 300, 60, 350, {-20, 0, 10, 0}, 300, 0},
        // The pick between that crossing and the end keeps the outer part.
        {"cut, start moves", {-20, 0, 20, 0}, 15, 0, 300, 60, 350, {10, 0, 20, 0}, 300, 0},
        // Short of the circle: the end goes out to it.
        {"extended", {-30, 0, -15, 0}, -20, 0, 150, 210, 170, {-30, 0, -10, 0}, 150, 180},
        // Beyond the start: the start goes out to it.
        {"extended at the start", {30, 0, 15, 0}, 20, 0, 330, 30, 10, {30, 0, 10, 0}, 0, 30},
        // Tangent: the line ends at the touching point.
        {"tangent", {-20, 10, -5, 10}, -15, 10, 30, 80, 60, {-20, 10, 0, 10}, 30, 90},
        // The pick exactly between the crossings: the one along S to E.
        {"tie", {-20, 0, 20, 0}, 0, 0, 300, 60, 350, {-20, 0, 10, 0}, 300, 0},
    };
    for (const LineArcCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Ttremingobj obj =
            LineArcCorner(c.line, c.lx, c.ly, 0, 0, 10, 1, c.ka, c.sy, c.pickDeg);
        EXPECT_EQ(Ttremingobj::kKekaEnKado, obj.FKekaTyp);
        ExpectSeg(obj.FKekasendata[0], c.wantLine, "line");
        EXPECT_NEAR(c.wantKa, obj.FKekaendata[0].kaisikaku, 1e-9);
        EXPECT_NEAR(c.wantSy, obj.FKekaendata[0].syurokaku, 1e-9);
        EXPECT_EQ(2, obj.FKekaendata[0].col);
    }
}

TEST(TrimCornerObject, ALineAndAnArcThatDoNotMeetOrAFullCircle)
{
    // Missing the circle: both come back as they were, the kind untouched.
    const Ttremingobj miss = LineArcCorner({-20, 11, 20, 11}, 0, 11, 0, 0, 10, 1, 0, 90, 45);
    EXPECT_EQ(0, miss.FKekaTyp);
    ExpectSeg(miss.FKekasendata[0], {-20, 11, 20, 11}, "line");
    EXPECT_EQ(90, miss.FKekaendata[0].syurokaku);

    // A full circle: the line ends at it, the circle stays whole.
    const Ttremingobj full = LineArcCorner({-30, 0, -15, 0}, -20, 0, 0, 0, 10, 1, 0, 360, 180);
    EXPECT_EQ(0, full.FKekaTyp);
    ExpectSeg(full.FKekasendata[0], {-30, 0, -10, 0}, "line to the circle");
    EXPECT_EQ(0, full.FKekaendata[0].kaisikaku);
    EXPECT_EQ(360, full.FKekaendata[0].syurokaku);

    // Everything far to the left counts as no crossing.
    const Ttremingobj left =
        LineArcCorner({-20000, -5, -20000, 5}, -20000, 0, -19995, 0, 10, 1, 90, 270, 180);
    EXPECT_EQ(0, left.FKekaTyp);
    ExpectSeg(left.FKekasendata[0], {-20000, -5, -20000, 5}, "far left");
}

TEST(TrimCornerObject, ANearlyRoundEllipseTakesTheCrossingNearerItsPick)
{
    // Crossings of the circle at (-10, 0) and (10, 0); the arc is picked
    // near the left one, the line nearer the right one.
    const Ttremingobj obj =
        LineArcCorner({-20, 0, 20, 0}, 8, 0, 0, 0, 10, 1.0005, 150, 170, 165);
    EXPECT_EQ(Ttremingobj::kKekaEnKado, obj.FKekaTyp);
    ExpectSeg(obj.FKekasendata[0], {-10, 0, 20, 0}, "line to the left crossing");
    EXPECT_NEAR(180, obj.FKekaendata[0].syurokaku, 1e-6);
}

TEST(TrimCornerObject, TwoArcsMeetAtTheCrossingBothPicksAgreeOn)
{
    // Circles about (0, 0) and (10, 0), radius 10: crossings (5, +-8.66).
    struct Case {
        const char* name;
        double p1Deg, p2Deg;   // picks, seen from each arc's own centre
        double wantDeg0, wantDeg1; // the corner's direction from each centre
        bool end0, end1;       // which angle moves on each arc
    };
    const Case cases[] = {
        // Both picks nearer the lower crossing.
        {"both below", 300, 200, 300, 240, false, true},
        // The picks disagree: the upper crossing (P1); both picks lie
        // counter-clockwise of it, so both start angles move.
        {"disagree", 300, 160, 60, 120, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ttremingobj obj(10 * std::cos(c.p1Deg * kRad), 10 * std::sin(c.p1Deg * kRad),
                        10 + 10 * std::cos(c.p2Deg * kRad), 10 * std::sin(c.p2Deg * kRad), 0, 0);
        obj.Eninput(0, 0, 10, 1, 200, 340, 0, 1, 1, 0, 0, 0);
        obj.Eninput(10, 0, 10, 1, 100, 250, 0, 1, 1, 0, 0, 1);
        obj.KeisanEnEn();
        const Renkodata& a = obj.FKekaendata[0];
        const Renkodata& b = obj.FKekaendata[1];
        EXPECT_NEAR(c.wantDeg0, c.end0 ? a.syurokaku : a.kaisikaku, 1e-6);
        EXPECT_NEAR(c.end0 ? 200 : 340, c.end0 ? a.kaisikaku : a.syurokaku, 1e-9);
        EXPECT_NEAR(c.wantDeg1, c.end1 ? b.syurokaku : b.kaisikaku, 1e-6);
        EXPECT_NEAR(c.end1 ? 100 : 250, c.end1 ? b.kaisikaku : b.syurokaku, 1e-9);
        EXPECT_EQ(0, obj.FKekaTyp);
    }
}

TEST(TrimCornerObject, TwoArcsThatDoNotMeetOrAFullCircleAreLeft)
{
    struct Case {
        const char* name;
        double x1, r1, ka1, sy1, x2, r2;
    };
    const Case cases[] = {
        {"apart", 0, 10, 0, 90, 30, 10},
        {"inside", 0, 10, 0, 90, 1, 2},
        {"concentric", 0, 10, 0, 90, 0, 5},
        {"full circle", 0, 10, 0, 360, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ttremingobj obj(5, 5, c.x2, c.r2, 0, 0);
        obj.Eninput(c.x1, 0, c.r1, 1, c.ka1, c.sy1, 0, 1, 1, 0, 0, 0);
        obj.Eninput(c.x2, 0, c.r2, 1, 10, 80, 0, 1, 1, 0, 0, 1);
        obj.KeisanEnEn();
        EXPECT_EQ(c.ka1, obj.FKekaendata[0].kaisikaku);
        EXPECT_EQ(c.sy1, obj.FKekaendata[0].syurokaku);
        EXPECT_EQ(10, obj.FKekaendata[1].kaisikaku);
        EXPECT_EQ(80, obj.FKekaendata[1].syurokaku);
    }
}

} // namespace trim_corner_object_test

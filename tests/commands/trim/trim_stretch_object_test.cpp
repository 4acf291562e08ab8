// The stretch object on its own: which end of a line or arc goes to the
// target, so that the picked part stays.

#include "commands/trim/stretch_object.h"
#include "commands/trim/trim_records.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trim_stretch_object_test {

namespace {

constexpr double kDeg = 0.017453292519943295;

struct LineCase {
    const char* name;
    double x1, y1, x2, y2;   // the line
    double px, py, tx, ty;   // pick, target
    double rx1, ry1, rx2, ry2;
};

struct ArcCase {
    const char* name;
    double kaisikaku, syurokaku, katamuki;
    double pickDeg, targetDeg; // world directions from the centre
    double wantKaisikaku, wantSyurokaku;
};

} // namespace

TEST(TrimStretchObject, ALineKeepsItsPickedPart)
{
    const LineCase cases[] = {
        {"beyond the second end", 0, 0, 10, 0, 8, 1, 12, 3, 0, 0, 12, 0},
        {"inside, picked right", 0, 0, 10, 0, 8, 1, 5, -2, 5, 0, 10, 0},
        {"inside, picked left", 0, 0, 10, 0, 2, 0, 5, 0, 0, 0, 5, 0},
        {"beyond the first end", 0, 0, 10, 0, 2, 0, -3, 0, -3, 0, 10, 0},
        {"picked over the first end", 0, 0, 10, 0, 0, 1, -3, 0, 0, 0, -3, 0},
        {"target at the pick", 0, 0, 10, 0, 8, 0, 8, 0, 0, 0, 8, 0},
        {"upright", 5, 0, 5, 10, 4, 7, 9, 12, 5, 0, 5, 12},
        {"slanted, given right to left", 10, 10, 0, 0, 8, 8, 13, 13, 13, 13, 0, 0},
        // No direction to project on: nothing moves.
        {"slanted stub", 1, 1, 1 + 1e-7, 1 + 1e-7, 1, 1, 5, 5, 1, 1, 1 + 1e-7, 1 + 1e-7},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSinsyukuobj obj(c.px, c.py, c.tx, c.ty, 0.5);
        obj.Seninput(c.x1, c.y1, c.x2, c.y2, 2, 3, 4, 5);
        ASSERT_EQ(0, obj.Sentyp());
        const RSendata& r = obj.Kekasendata();
        EXPECT_NEAR(c.rx1, r.x1, 1e-9);
        EXPECT_NEAR(c.ry1, r.y1, 1e-9);
        EXPECT_NEAR(c.rx2, r.x2, 1e-9);
        EXPECT_NEAR(c.ry2, r.y2, 1e-9);
        EXPECT_EQ(3, r.col);
        EXPECT_EQ(5, r.lay);
    }
}

TEST(TrimStretchObject, AnArcMovesTheEndOnTheTargetsSide)
{
    const ArcCase cases[] = {
        {"counter-clockwise of the pick", 0, 90, 0, 80, 100, 0, 100},
        {"clockwise of the pick", 0, 90, 0, 80, 60, 60, 90},
        {"across zero, clockwise", 0, 90, 0, 10, 350, 350, 90},
        {"across zero, counter-clockwise", 300, 20, 0, 350, 10, 300, 10},
        {"tilted 30", 0, 90, 30, 110, 130, 0, 100},
        {"tilted 30, clockwise", 0, 90, 30, 110, 90, 60, 90},
        {"closed circle", 0, 360, 0, 80, 100, 0, 360},
        {"closed circle, equal angles", 45, 45, 0, 80, 100, 45, 45},
    };
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSinsyukuobj obj(10 * std::cos(c.pickDeg * kDeg), 10 * std::sin(c.pickDeg * kDeg),
                         20 * std::cos(c.targetDeg * kDeg), 20 * std::sin(c.targetDeg * kDeg),
                         0.5);
        obj.Eninput(0, 0, 10, 1, c.kaisikaku, c.syurokaku, c.katamuki, 1, 6, 0, 2);
        ASSERT_EQ(1, obj.Sentyp());
        const Renkodata& r = obj.Kekaendata();
        EXPECT_NEAR(c.wantKaisikaku, r.kaisikaku, 1e-9);
        EXPECT_NEAR(c.wantSyurokaku, r.syurokaku, 1e-9);
        EXPECT_EQ(c.katamuki, r.katamuki);
        EXPECT_EQ(10, r.r);
        EXPECT_EQ(6, r.col);
    }
}

TEST(TrimStretchObject, AnEllipseTakesTheTargetsParametricAngle)
{
    // Target at 45 degrees on an ellipse of radii 10 and 5: parametric
    // atan2(10 sin 45, 5 cos 45) = 63.43 degrees.
    TSinsyukuobj obj(10 * std::cos(30 * kDeg), 5 * std::sin(30 * kDeg), 5, 5, 0);
    obj.Eninput(0, 0, 10, 0.5, 0, 40, 0, 1, 1, 0, 0);
    EXPECT_NEAR(std::atan2(10 * std::sin(45 * kDeg), 5 * std::cos(45 * kDeg)) / kDeg,
                obj.Kekaendata().syurokaku, 1e-9);
    EXPECT_EQ(0, obj.Kekaendata().kaisikaku);

    // Tilted 90: the same target seen from the turned axes is at -45, that
    // is the parametric 360 - 63.43, stored less the tilt... as the start
    // angle, being clockwise of a pick on the arc's middle.
    TSinsyukuobj tilted(0, 10, 5, 5, 0);
    tilted.Eninput(0, 0, 10, 0.5, 330, 30, 90, 1, 1, 0, 0);
    const double param = 360 - std::atan2(10 * std::sin(45 * kDeg), 5 * std::cos(45 * kDeg)) / kDeg;
    EXPECT_NEAR(param, tilted.Kekaendata().kaisikaku, 1e-9);
    EXPECT_EQ(30, tilted.Kekaendata().syurokaku);
}

TEST(TrimStretchObject, TheEndRuleUsesTwoHundredSeventyDegrees)
{
    struct Row {
        double pick, target;
        bool endMoves;
    };
    const Row rows[] = {
        {10, 100, true}, {10, 350, false}, {10, 250, true},
        {200, 90, false}, {350, 20, true}, {100, 100, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.endMoves, ArcEndMovesToward(r.pick, r.target))
            << "pick " << r.pick << " target " << r.target;
}

} // namespace trim_stretch_object_test

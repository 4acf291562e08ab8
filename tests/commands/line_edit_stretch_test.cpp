// The stretch of one picked figure on the canvas: the replaced figure, its
// undo, and the figures a stretch leaves as they were.

#include "commands/draw/line_commands.h"
#include "commands/line_edit/stretch_commands.h"
#include "commands/undo/undo_delete.h"

#include "line_edit_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace line_edit_stretch_test {

using storetest::Circle;
using storetest::Line;

// Names the picked figure in box->DelsenNo, then runs the stretch from a pick point to a target
// point. The stretch uses up the pick: DelsenNo is -100 afterwards even when the figure was left
// alone, so the index is set anew for each call.
class StretchOnCanvas : public lineedittest::LineEditCanvas {
protected:
    void stretch(int32_t index, double px, double py, double tx, double ty)
    {
        box->DelsenNo = index;
        Stretch(px, py, tx, ty);
    }
    void Stretch(double px, double py, double tx, double ty)
    {
        SenSinsyuku_Zikou(*box, px, py, tx, ty);
    }
};

TEST_F(StretchOnCanvas, ALineGrowsOrShrinksOnTheTargetsSideAndOneUndoBringsItBack)
{
    // The target counts by its foot on the line: (150, 13) gives x 150 while y stays 10. With the
    // foot inside, at x 40, the picked side is the one kept: a pick at 80 leaves 40 to 100, a pick
    // at 20 leaves 0 to 40.
    struct Case {
        const char* name;
        double px, py, tx, ty;
        double x1, y1, x2, y2;
    } const cases[] = {
        {"beyond the end", 80, 10, 150, 13, 0, 10, 150, 10},
        {"inside, picked right", 80, 10, 40, 11, 40, 10, 100, 10},
        {"inside, picked left", 20, 10, 40, 11, 0, 10, 40, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().All_clear();
        Rdata line = Line(0, 10, 100, 10);
        line.col = 4;
        draw({Circle(150, 80, 5), line});
        store().Fdata[1].flg = 1;
        stretch(1, c.px, c.py, c.tx, c.ty);
        ASSERT_EQ(2, store().Fdata.Count());
        const Rdata& m = store().Fdata[1];
        EXPECT_EQ(DrSen, m.ztyp);
        EXPECT_NEAR(c.x1, m.x1, 1e-9);
        EXPECT_NEAR(c.y1, m.y1, 1e-9);
        EXPECT_NEAR(c.x2, m.x2, 1e-9);
        EXPECT_NEAR(c.y2, m.y2, 1e-9);
        EXPECT_EQ(4, m.col);
        EXPECT_EQ(FlgNone, m.flg);
        // The same two entries as the erase and add in the last test of this suite; both belong to
        // one operation, so one undo reverses them.
        EXPECT_EQ((std::vector<int>{8, 5}), journalTags());
        EXPECT_EQ(-100, box->DelsenNo);

        Undo2(*box);
        ASSERT_EQ(2, store().Fdata.Count());
        // Searched for by its ends, so the test does not depend on the index at which the undo
        // puts the line back.
        bool back = false;
        for (const Rdata& r : store().Fdata)
            back |= r.ztyp == DrSen && r.x1 == 0 && r.x2 == 100;
        EXPECT_TRUE(back);
    }
}

TEST_F(StretchOnCanvas, AnArcMovesTheEndTowardsTheTarget)
{
    Rdata arc = Circle(50, 50, 20);
    arc.kaisikaku = 0;
    arc.syurokaku = 90;
    draw({arc});
    // Picked at 45 degrees, target at 120: the end angle follows.
    stretch(0, 50 + 20 * 0.7071, 50 + 20 * 0.7071, 40, 50 + 10 * std::sqrt(3.0));
    // The target is 10 left of and 17.32 above the centre, which is 120 degrees. The pick at 45 is
    // the middle of the arc and favours neither end; the target is 30 past the end angle but 120
    // from the start.
    EXPECT_NEAR(120, store().Fdata[0].syurokaku, 1e-6);
    EXPECT_EQ(0, store().Fdata[0].kaisikaku);
}

TEST_F(StretchOnCanvas, AFullCircleIsLeftAndThePreviousOperationStays)
{
    Rdata circle = Circle(50, 50, 20);
    circle.kaisikaku = 0;
    circle.syurokaku = 360;
    draw({circle, Line(0, 0, 10, 0)});
    const std::vector<int> before = journalTags();
    store().Fdata[0].flg = 1;
    stretch(0, 70, 50, 90, 90);
    ASSERT_EQ(2, store().Fdata.Count());
    EXPECT_EQ(360, store().Fdata[0].syurokaku);
    EXPECT_EQ(FlgNone, store().Fdata[0].flg);
    // An unchanged journal means that the next undo still reaches the drawing of the two figures.
    EXPECT_EQ(before, journalTags());
    EXPECT_EQ(-100, box->DelsenNo);

    // No figure picked: nothing at all.
    stretch(-100, 5, 0, 20, 0);
    EXPECT_EQ(10, store().Fdata[1].x2);
}

TEST_F(StretchOnCanvas, AnErasedLineComesBackUnmarkedWithOneUndo)
{
    draw({Line(0, 10, 100, 10), Circle(150, 80, 5), Line(0, 50, 100, 50)});
    // Good only until Sen_Kesi1 takes this element out of Fdata; not to be used after that call.
    Rdata& marked = store().Fdata[0];
    marked.flg = 1;
    marked.sflg10 = 3;
    marked.sflg11 = 2;
    Sen_Kesi1(*box, 0);
    ASSERT_EQ(2, store().Fdata.Count());
    // The draw list names only figures that are still there.
    for (const Rsakuga& entry : store().FSakugaData)
        EXPECT_LT(entry.DataBan, store().Fdata.Count());
    // Joins the erase's operation instead of opening its own, so the single undo below removes
    // this line too.
    store().cdata_add(Line(0, 10, 150, 10), 0);
    EXPECT_EQ((std::vector<int>{8, 5}), journalTags());

    Undo2(*box);
    ASSERT_EQ(3, store().Fdata.Count());
    bool back = false;
    for (const Rdata& r : store().Fdata)
        if (r.ztyp == DrSen && r.y1 == 10) {
            // Would be 150 if the added line were still there, since it has the same y.
            EXPECT_EQ(100, r.x2);
            EXPECT_EQ(FlgNone, r.flg);
            EXPECT_EQ(0, r.sflg10);
            EXPECT_EQ(0, r.sflg11);
            back = true;
        }
    EXPECT_TRUE(back);
}

} // namespace line_edit_stretch_test

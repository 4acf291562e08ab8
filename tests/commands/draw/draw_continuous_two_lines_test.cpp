// Two lines (draw type 1) of continuous drawing.

#include "continuous_fixture.h"

namespace draw_continuous_two_lines_test {

namespace {

using namespace continuoustest;

// Feeds picked points and a cursor position to the two-line layout and compares the resulting
// records with expected end points. Picks fix the path's corners, and the cursor adds a last,
// provisional rubber segment that is recomputed on each calculation and dropped by the commit. The
// first tests drive the drawing object directly; the last goes through canvas clicks to the stored
// figures. Expected lines are listed in record order: the right-hand line of a segment, then the
// left-hand one.
class TwoLines : public DrawTypeFixture<1> {};

// Distances and gaps come out divided by 100, so 50 becomes 0.5. The first distance lies to the
// right of the drawing direction and the second to the left: drawn upward, 100 and 20 give x = 1
// and x = -0.2. Gaps shorten both lines, so 100 and 200 on a length of 10 leave 1 to 8.
TEST_F(TwoLines, ASinglePairFollowsTheDistancesGapsAndEndLines)
{
    struct Case {
        const char* what;
        double w1, w2, gapStart, gapEnd;
        bool endLines;
        Tpointdbl cursor;
        // Angle step in degrees; 90 brings the cursor (10, 1) back to (10, 0).
        double step;
        std::vector<Ends> want;
    } const cases[] = {
        {"right then left", 50, 50, 0, 0, false, {10, 0}, 0,
         {{0, -0.5, 10, -0.5}, {0, 0.5, 10, 0.5}}},
        {"closed by end lines", 50, 50, 0, 0, true, {10, 0}, 0,
         {{0, -0.5, 10, -0.5}, {0, 0.5, 10, 0.5}, {0, -0.5, 0, 0.5}, {10, -0.5, 10, 0.5}}},
        {"gaps at both ends", 50, 50, 100, 200, false, {10, 0}, 0,
         {{1, -0.5, 8, -0.5}, {1, 0.5, 8, 0.5}}},
        {"other distances, drawn upward", 100, 20, 0, 0, false, {0, 10}, 0,
         {{1, 0, 1, 10}, {-0.2, 0, -0.2, 10}}},
        {"the angle lock", 50, 50, 0, 0, false, {10, 1}, 90,
         {{0, -0.5, 10, -0.5}, {0, 0.5, 10, 0.5}}},
        {"coinciding lines: the right one, no end lines", 50, -50, 0, 0, true, {10, 0}, 0,
         {{0, -0.5, 10, -0.5}}},
        {"no distances: the path itself", 0, 0, 0, 0, true, {10, 0}, 0, {{0, 0, 10, 0}}},
    };
    for (const Case& c : cases) {
        // Without the reset, gaps and end lines of one case would carry into the next; the draw
        // type is therefore set again after it.
        model::ResetCommandSettings();
        KomandSet1.DrafRenTyp = 1;
        KomandSet1.Wsen_kankaku1 = c.w1;
        KomandSet1.Wsen_kankaku2 = c.w2;
        KomandSet2.Aki_kaisi = c.gapStart;
        KomandSet2.Aki_syuryo = c.gapEnd;
        KomandSet2.Tansen_han = c.endLines;
        obj.Cls();
        pick({{0, 0}});
        keisan(c.cursor.x, c.cursor.y, 0, c.step);
        EXPECT_TRUE(LinesAre(records(), c.want)) << c.what;
        for (const Rdata& r : records())
            EXPECT_EQ(r.col | r.typ | r.glp | r.lay, 0) << c.what << ": the current pen at commit";
    }
}

// At the left turn at (10, 0) the right-hand line is the outer one and grows to 10.5, while the
// inner one stops at 9.5.
TEST_F(TwoLines, PairsMeetAtTheirCornersAndTheRubberPairStaysApart)
{
    pick({{0, 0}, {10, 0}, {10, 10}});
    keisan(0, 10);
    EXPECT_TRUE(LinesAre(records(), {{0, -0.5, 10.5, -0.5},   // outer line to the outer corner
                                     {0, 0.5, 9.5, 0.5},      // inner line to the inner corner
                                     {10.5, -0.5, 10.5, 10},
                                     {9.5, 0.5, 9.5, 10},
                                     {10, 10.5, 0, 10.5},     // rubber pair, not joined
                                     {10, 9.5, 0, 9.5}}));

    // Gaps and end lines belong to a single pair only.
    KomandSet2.Aki_kaisi = 100;
    KomandSet2.Tansen_han = true;
    keisan(0, 10);
    EXPECT_EQ(records().size(), 6u);
    // A start gap of 100 would have moved this end to 1.
    EXPECT_EQ(records()[0].x1, 0);

    // A segment folding back on the previous one has no corner to close.
    obj.Cls();
    // The way back reverses the sides, so its right-hand line lies at y = 0.5, and both pairs end
    // square at x = 10.
    pick({{0, 0}, {10, 0}, {5, 0}});
    keisan(5, 10);
    EXPECT_TRUE(LinesAre(records(), {{0, -0.5, 10, -0.5},
                                     {0, 0.5, 10, 0.5},
                                     {10, 0.5, 5, 0.5},
                                     {10, -0.5, 5, -0.5},
                                     {5.5, 0, 5.5, 10},
                                     {4.5, 0, 4.5, 10}}));
}

// When both distances fall on one line, each fixed segment gives one record, but the rubber
// segment still gives two: its line and a 0.001 by 0.001 stub at that line's start.
TEST_F(TwoLines, WithOneLinePerSegmentTheRubberPairGetsAPlaceholder)
{
    struct Case {
        double w1, w2;
        std::vector<Ends> want;
    } const cases[] = {
        {50, -50,
         {{0, -0.5, 10.5, -0.5}, {10.5, -0.5, 10.5, 10}, {10, 10.5, 0, 10.5},
          {10, 10.5, 10.001, 10.501}}},
        {0, 0, {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {10, 10, 10.001, 10.001}}},
    };
    for (const Case& c : cases) {
        KomandSet1.Wsen_kankaku1 = c.w1;
        KomandSet1.Wsen_kankaku2 = c.w2;
        obj.Cls();
        pick({{0, 0}, {10, 0}, {10, 10}});
        keisan(0, 10);
        EXPECT_TRUE(LinesAre(records(), c.want)) << c.w1 << ", " << c.w2;

        // The step back and the commit drop the rubber pair, nothing else.
        obj.FTan_Ren = true;
        // Four records become two, so the stub leaves together with the rubber line and both fixed
        // segments survive.
        obj.Hozon_Kakutei();
        EXPECT_TRUE(LinesAre(records(), {c.want[0], c.want[1]})) << c.w1 << ", " << c.w2;
    }
}

class TwoLinesOnTheCanvas : public CanvasFixture {};

TEST_F(TwoLinesOnTheCanvas, SingleInputStoresOnePairAndContinuousInputTheJoinedRun)
{
    KomandSet1.DrafRenTyp = 1;
    KomandSet2.Tansen_han = true;
    const Tpointdbl p = at(0, 0), q = at(10, 0), r = at(10, 10);
    drawAndCommit(p, q);
    auto stored = figures();
    EXPECT_TRUE(LinesAre(stored, {{p.x, p.y - 0.5, q.x, q.y - 0.5},
                                  {p.x, p.y + 0.5, q.x, q.y + 0.5},
                                  {p.x, p.y - 0.5, p.x, p.y + 0.5},
                                  {q.x, q.y - 0.5, q.x, q.y + 0.5}}));
    // The preview records carried zeros here; the pen is filled in by the commit.
    for (const Rdata& f : stored) {
        EXPECT_EQ(f.col, 1);
        EXPECT_EQ(f.typ, 1);
    }
    EXPECT_EQ(box->MyDraw1->FDdata.Count(), 4) << "one operation";
    EXPECT_FALSE(box->S_Switch);

    // Continuous input: the commit button keeps the joined pairs and drops
    // the rubber pair.
    box->Ftanren_Han = true;
    KomandSet2.Tandoku_han = 0;
    click(p);
    move(q);
    click(q);
    move(r);
    click(r);
    // This opens a rubber pair from r that must not reach the stored figures.
    move(at(0, 10));
    DrafRen_Zikou(*box, true, 0);
    bus->flush();
    stored = figures();
    ASSERT_EQ(stored.size(), 8u);
    // The first four figures belong to the single pair. The new four have no end lines although
    // the setting is still on, because the run has two segments.
    EXPECT_TRUE(LinesAre({stored.begin() + 4, stored.end()},
                         {{p.x, p.y - 0.5, q.x + 0.5, q.y - 0.5},
                          {p.x, p.y + 0.5, q.x - 0.5, q.y + 0.5},
                          {q.x + 0.5, q.y - 0.5, r.x + 0.5, r.y},
                          {q.x - 0.5, q.y + 0.5, r.x - 0.5, r.y}}));
    using canvas_notice::Committed, canvas_notice::StepDone;
    // The single pair accounts for one StepDone, the continuous run for the other two and the
    // closing Committed.
    EXPECT_EQ(posted, (std::vector<int>{StepDone, StepDone, StepDone, Committed}));
}

} // namespace

} // namespace draw_continuous_two_lines_test

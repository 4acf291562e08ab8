// Offset lines on the canvas: the corner that chains successive
// right-click offsets.

#include "commands/line_edit/offset_lines.h"
#include "commands/undo/undo_delete.h"

#include "line_edit_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace line_edit_offset_lines_test {

using storetest::Line;

// Replays right-click offsets: a copy is appended, then FukuSen_Treming trims it and the figure
// before it to their crossing. What links one offset to the next is kept in two places, the sflg11
// marker on the newest line and the pick in box->Kiri_sen1.
class OffsetCornerOnCanvas : public lineedittest::LineEditCanvas {
protected:
    // A committed offset: the new line appended by the appender as the
    // start of a new operation, then the corner of the two newest figures.
    void commitOffset(const Rdata& copy, double baseX, double baseY, double clickX,
                      double clickY)
    {
        // SenData_cAdd gets only the coordinates, so the copy's pen, group, layer and chain marker
        // are set on the stored figure, before the trim.
        box->SenData_cAdd(store(), 1, copy.x1, copy.y1, copy.x2, copy.y2);
        const int32_t n = store().Fdata.Count();
        Rdata& added = store().Fdata[static_cast<size_t>(n - 1)];
        added.col = copy.col;
        added.glp = copy.glp;
        added.lay = copy.lay;
        added.sflg11 = copy.sflg11;
        // n was read after the append, so n - 2 is the older line. A test must draw a figure
        // first, or that index would be -1 and nothing would be trimmed.
        FukuSen_Treming(*box, n - 2, n - 1, baseX, baseY, clickX, clickY);
    }
    void expectLine(int32_t i, double x1, double y1, double x2, double y2)
    {
        const Rdata& r = store().Fdata[static_cast<size_t>(i)];
        EXPECT_EQ(DrSen, r.ztyp);
        EXPECT_DOUBLE_EQ(x1, r.x1) << "figure " << i;
        EXPECT_DOUBLE_EQ(y1, r.y1) << "figure " << i;
        EXPECT_DOUBLE_EQ(x2, r.x2) << "figure " << i;
        EXPECT_DOUBLE_EQ(y2, r.y2) << "figure " << i;
    }
};

TEST_F(OffsetCornerOnCanvas, SuccessiveOffsetsChainAtTheirCornersAndAnUndoTakesTheLastOne)
{
    Rdata older = Line(0, 20, 100, 20, 1, 2);
    older.col = 3;
    older.typ = 2;
    draw({older});
    box->Kiri_sen1 = {0, 0, 0, 0}; // as after a cancel

    Rdata first = Line(60, 5, 60, 60, 3, 4);
    first.col = 5;
    commitOffset(first, 20, 21, 62, 50);
    ASSERT_EQ(2, store().Fdata.Count()) << "the corner keeps the figure count";
    // The lines cross at (60, 20). The older keeps x 60 to 100, away from the base point at x 20;
    // the newer keeps y 20 to 60, where it was clicked at y 50. Both are stored with the corner as
    // their second end.
    expectLine(0, 100, 20, 60, 20);
    expectLine(1, 60, 60, 60, 20);
    EXPECT_EQ(0, store().Fdata[0].sflg11);
    EXPECT_EQ(2, store().Fdata[1].sflg11) << "the newest line is held at its corner";
    // Each line keeps its own pen, group and layer.
    EXPECT_EQ(1, store().Fdata[0].glp);
    EXPECT_EQ(2, store().Fdata[0].lay);
    EXPECT_EQ(3, store().Fdata[0].col);
    EXPECT_EQ(2, store().Fdata[0].typ);
    EXPECT_EQ(3, store().Fdata[1].glp);
    EXPECT_EQ(4, store().Fdata[1].lay);
    EXPECT_EQ(5, store().Fdata[1].col);
    EXPECT_EQ(62, box->Kiri_sen1.x1) << "the newer line's pick is kept for the next corner";
    EXPECT_EQ(50, box->Kiri_sen1.y1);

    // The next offset chains from the first: its held end stays.
    commitOffset(Line(0, 55, 100, 55), 20, 21, 30, 56);
    ASSERT_EQ(3, store().Fdata.Count());
    expectLine(0, 100, 20, 60, 20);
    // The corner is now (60, 55): the piece from y 55 to 60 goes, the end held at (60, 20)
    // survives, and the marker passes from figure 1 to figure 2.
    expectLine(1, 60, 55, 60, 20);
    expectLine(2, 0, 55, 60, 55);
    EXPECT_EQ(0, store().Fdata[1].sflg11);
    EXPECT_EQ(2, store().Fdata[2].sflg11);
    EXPECT_EQ(30, box->Kiri_sen1.x1);

    // One undo takes the copy and its corner together.
    Undo2(*box);
    ASSERT_EQ(2, store().Fdata.Count());
    expectLine(0, 100, 20, 60, 20);
    expectLine(1, 60, 60, 60, 20);
    EXPECT_EQ(0, box->Kiri_sen1.x1) << "the undo forgets the kept pick";
}

TEST_F(OffsetCornerOnCanvas, OneUndoTakesTheFirstCopyAndItsCornerTogether)
{
    draw({Line(0, 20, 100, 20)});
    commitOffset(Line(60, 5, 60, 60), 20, 21, 62, 50);
    ASSERT_EQ(2, store().Fdata.Count());
    Undo2(*box);
    ASSERT_EQ(1, store().Fdata.Count());
    expectLine(0, 0, 20, 100, 20);
}

TEST_F(OffsetCornerOnCanvas, ParallelCopiesStayAndLoseTheirChainMarkers)
{
    Rdata older = Line(0, 20, 100, 20);
    older.sflg11 = 2;
    draw({older});
    Rdata copy = Line(0, 30, 100, 30);
    copy.sflg11 = 2;
    commitOffset(copy, 20, 21, 50, 31);
    ASSERT_EQ(2, store().Fdata.Count());
    expectLine(0, 0, 20, 100, 20);
    expectLine(1, 0, 30, 100, 30);
    // Lines at y 20 and y 30 have no crossing, so there is no held end to mark and both 2s fall to
    // 0.
    EXPECT_EQ(0, store().Fdata[0].sflg11);
    EXPECT_EQ(0, store().Fdata[1].sflg11);
}

TEST_F(OffsetCornerOnCanvas, IndicesThatNameNoPairChangeNothing)
{
    draw({Line(0, 20, 100, 20), Line(60, 5, 60, 60)});
    // The same index twice, two negatives, one past the end, one negative. The lines do cross at
    // (60, 20), so a valid pair would be trimmed.
    const struct {
        int32_t i1, i2;
    } cases[] = {{1, 1}, {-1, -2}, {0, 2}, {-1, 1}};
    for (const auto& c : cases) {
        FukuSen_Treming(*box, c.i1, c.i2, 20, 21, 62, 50);
        expectLine(0, 0, 20, 100, 20);
        expectLine(1, 60, 5, 60, 60);
    }
}

} // namespace line_edit_offset_lines_test

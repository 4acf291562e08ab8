/*
 * Supplies a range's corners as directed edges, and closes a range edit in fixed order: draw list,
 * ring state, then window repaint.
 */
#include "commands/cut_range/range_rework.h"

#include "canvas/tcadbox.h"

namespace {

bool KeepsItsRing(Sbuttontype mode)
{
    switch (mode) {
    case dtHani: case dtHanipgc: case dthanipgm: case dtHaniCopy: case dtHaniMove:
    case dtHaniParamet: case dtKiritoriHani: case dtKiritorisakuzyo: case dtHaniGaibu:
    case dtHachiHani:
        return true;
    // A mode not listed above loses its ring when the edit ends.
    default:
        return false;
    }
}

} // namespace

std::array<TpointDblDbl, 4> RangeEdges(const canvas::SelectionRange& r)
{
    const auto edge = [](Tpointdbl p, Tpointdbl q) { return TpointDblDbl{p.x, p.y, q.x, q.y}; };
    // Each edge starts where the previous one ended, closing the loop: A(0,0), B(10,0), C(10,5),
    // D(0,5) give {0,5,10,5}, {10,5,10,0}, {10,0,0,0}, {0,0,0,5}.
    return {edge(r.D, r.C), edge(r.C, r.B), edge(r.B, r.A), edge(r.A, r.D)};
}

void FinishRangeRework(TcadBox& box, const canvas::SelectionRange& range)
{
    box.MyDraw1->sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu,
                                false);
    if (box.FRing_han == 1 && !KeepsItsRing(box.FlgButonType))
        box.Ring_naibudbl(false);
    double x1, y1, x2, y2;
    range.Window(x1, y1, x2, y2);
    box.Hani_Saisakuga(x1, y1, x2, y2);
}

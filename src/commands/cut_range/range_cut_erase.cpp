#include "commands/cut_range/range_cut_erase.h"

#include "canvas/tcadbox.h"
#include "commands/cut_range/range_rework.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/range_clip.h"

#include <vector>

namespace {

// An outer piece of a cut line: the line with new ends and no height. A
// piece too short to see is not kept.
void KeepOuterPiece(std::vector<Rdata>& pieces, const Rdata& line, double ax, double ay,
                    double bx, double by)
{
    if (PointDistance(ax, ay, bx, by) < 1e-5)
        return;
    Rdata piece = line;
    piece.ztyp = DrSen;
    piece.x1 = ax;
    piece.y1 = ay;
    piece.x2 = bx;
    piece.y2 = by;
    piece.z1 = 0;
    piece.z2 = 0;
    pieces.push_back(piece);
}

} // namespace

void Hani_Kiritorikesi(TcadBox& box, bool zensen, double x1, double y1, double x2, double y2,
                       double kakudo)
{
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.empty())
        return;
    const canvas::SelectionRange range = canvas::SelectionRange::Make(x1, y1, x2, y2, kakudo);
    if (!range.valid)
        return; // a range without width or height holds nothing
    const std::array<TpointDblDbl, 4> edges = RangeEdges(range);

    // The outer pieces wait in a list of their own: the copy data may hold
    // what the command under the drag box is about to place.
    std::vector<Rdata> pieces;
    std::vector<int32_t> doomed;
    const int32_t count = store.Fdata.Count();
    for (const Rsakuga entry : store.FSakugaData) {
        const int32_t i = entry.DataBan;
        if (i < 0 || i >= count)
            continue;
        const Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (f.glp > 15 || f.lay > 15 || !store.editable(f.glp, f.lay))
            continue;
        if (!zensen && !box.FHorakuHanDel && f.typ != 1)
            continue;
        if (RangeEditExempt(f))
            continue;
        TpointDblDbl seg{};
        if (f.ztyp == DrSen)
            seg = {f.x1, f.y1, f.x2, f.y2};
        else if (f.ztyp == DrTen)
            // A point goes only when it lies clearly inside.
            seg = {f.tx1 - 0.0001, f.ty1 - 0.0001, f.tx1 + 0.0001, f.ty1 + 0.0001};
        else
            continue;
        double a1x = 0, a1y = 0, a2x = 0, a2y = 0, b1x = 0, b1y = 0, b2x = 0, b2y = 0;
        const int32_t w = SegClipPolygon(edges, seg.x1, seg.y1, seg.x2, seg.y2, a1x, a1y, a2x,
                                         a2y, b1x, b1y, b2x, b2y);
        if (w == 1) {
            doomed.push_back(i);
        } else if ((w == 0 || w == 2) && f.ztyp == DrSen) {
            doomed.push_back(i);
            KeepOuterPiece(pieces, f, a1x, a1y, a2x, a2y);
            if (w == 2)
                KeepOuterPiece(pieces, f, b1x, b1y, b2x, b2y);
        }
    }
    if (doomed.empty())
        return;

    // All deletions before the first addition, so that one undo takes the
    // pieces away and gives the figures back.
    store.BeginOperation();
    store.data_sakuzyo_a(doomed);
    for (const Rdata& piece : pieces)
        store.cdata_add(piece, 0);
    FinishRangeRework(box, range);
}

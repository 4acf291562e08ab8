#pragma once
// The back-erase under a placed copy: the copy's back-erase lines (its lines
// and arcs of the back-erase line type in one of the back-erase colours)
// are placed exactly where the copy lands and form an outline; the lines
// and points of the drawing under that outline are cut at it, the parts
// inside removed. The copy itself is added by the caller afterwards, into
// the same operation, so one undo takes the cuts and the copy back.

#include "canvas/sbuttontype.h"
#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <cstdint>
#include <span>
#include <vector>

class TcadBox;
class Tdrawinp;

namespace model {
struct CopyPlacement;
}

// Whether a colour marks back-erase lines: pens 1-10 of the set count, pen
// 0 and pens above 10 never.
inline bool BackEraseColour(uint8_t col, _ColBan colours)
{
    return col >= 1 && col <= 10 && (colours & (1u << col)) != 0;
}

// The placed outline of the copy data, and how many of its items counted
// as back-erase items (items of other kinds count without adding an edge).
struct BackEraseOutline {
    std::vector<TpointDblDbl2> edges; // a line's edge carries its colour, an arc's chords 0
    int items = 0;
};
BackEraseOutline UrakesiOutline(std::span<const Rdata> copyData,
                                const model::CopyPlacement& placement, uint8_t lineType,
                                _ColBan colours);

// The figures of the drawing the outline cuts (ascending indices) and the
// pieces that stay of them, each a copy of its figure with new ends.
struct BackEraseCuts {
    std::vector<int32_t> cut;
    std::vector<Rdata> pieces;
};
// keepWhole: lines and points inside the outline's extent that cross no
// edge go too; allLineTypes: lines of every line type are cut, not only
// solid ones; picked1, picked2: indices of picked figures, cut as picked.
BackEraseCuts UrakesiCuts(const Tdrawinp& store, std::span<const TpointDblDbl2> outline,
                          bool keepWhole, bool allLineTypes, int32_t picked1, int32_t picked2);

// The most copy-data items the back-erase takes on.
inline constexpr int32_t kMostBackEraseItems = 299;

// The back-erase at the placement values of the copy (constraint, offset,
// target, turn, factors; the axis angle is SunPo.Zikukaku). Begins a new
// operation before anything else, so that the copy the caller adds next is
// its own operation even when nothing is cut.
void SenUrakesi_Zikou(TcadBox& box, int heiko, double x0, double y0, double kx, double ky,
                      double kakudo, double b_x, double b_y);
// The same under a copy placed by `placement`, for callers whose add places
// the copy by another rule (another axis angle, no mirror turn). With
// joinOperation the cuts join the operation the caller has begun (a
// placement that first deleted the lines its figure replaces), so that one
// undo takes everything back.
void SenUrakesi_Zikou(TcadBox& box, const model::CopyPlacement& placement,
                      bool joinOperation = false);

#pragma once
// Where the figures of a list lie: the index behind every question that asks
// only for what lies near a point or inside a small window (the snaps, the
// picks), so that such a question reads the few figures near its window
// instead of walking the whole list.
//
// Each kind the questions look for has a part of its own, asked with a
// window of its own. A part keeps every figure once, under the lower corner
// of its box, in one of several uniform grids whose cells double in size
// from one to the next: a figure goes to the first grid whose cells are at
// least as large as its box, so a window finds it by looking one cell
// further down and to the left than the window itself reaches.
//
// The index follows its list through what the list notes (see
// FigureList::changedPlaces): a noted place is read afresh at every question
// until the next rebuild, and a list changed as a whole, or changed in too
// many places, is indexed again at the next question.

#include "model/figure_list.h"
#include "model/rdata.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace model {

// A closed window. It is empty when a lower bound lies above its upper bound
// (or a bound is not a number).
struct NearWindow {
    double x0 = 1, y0 = 1, x1 = 0, y1 = 0;

    bool empty() const { return !(x0 <= x1 && y0 <= y1); }
    bool meets(const NearWindow& b) const
    {
        return b.x1 >= x0 && b.x0 <= x1 && b.y1 >= y0 && b.y0 <= y1;
    }
};

// The kinds the index keeps.
enum class NearClass : uint8_t { Lines, Circles, Texts, Points };
inline constexpr int NearClassCount = 4;

// The box a figure is kept under: a line by its ends; a circle, arc, ellipse
// or elliptic arc by the square round its centre that holds the whole
// outline at any tilt (a hair wider, so that the rounding of a test near its
// edge never falls outside); a text by its base line; a point by its place.
// False for the kinds the index does not keep. A box may be not finite.
bool NearBox(const Rdata& r, NearClass& cls, NearWindow& box);

// One question: a window for each kind (an empty window asks for none of
// that kind).
struct NearQuery {
    std::array<NearWindow, NearClassCount> window;
};

class FigureIndex {
public:
    FigureIndex();
    ~FigureIndex();
    FigureIndex(const FigureIndex&) = delete;
    FigureIndex& operator=(const FigureIndex&) = delete;

    // Appends to `out` every figure of `list` whose box meets the window of
    // its kind, each once, in no particular order, and perhaps some whose
    // box does not: the caller tests each figure itself. A figure whose box
    // is not finite is always given. Brings the index up to date first.
    void Near(const FigureList& list, const NearQuery& q, std::vector<int32_t>& out);

    // Brings the index up to date with the list (Near does this itself).
    void sync(const FigureList& list);

    // Memory held, in bytes.
    size_t memoryBytes() const;

private:
    struct Grid;

    void build(const FigureList& list);
    void markChanged(int32_t k);

    std::array<std::vector<Grid>, NearClassCount> parts_;
    std::array<std::vector<int32_t>, NearClassCount> notFinite_;
    bool built_ = false;
    uint64_t generation_ = 0;
    size_t consumed_ = 0;   // noted places already taken in
    size_t builtCount_ = 0; // figures when last built
    // Per figure indexed at the last build: changed since, and so read
    // afresh. Places beyond the built list have their own marks.
    std::vector<uint8_t> changed_;
    std::vector<uint8_t> changedBeyond_;
    std::vector<int32_t> loose_; // the changed places, each once
};

} // namespace model

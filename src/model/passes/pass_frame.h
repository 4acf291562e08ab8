#pragma once
// The fork-join frame of the store's bulk passes. A pass cuts the figure list
// (or the journal) into a fixed number of contiguous parts, runs every part as
// a task on the shared pool, waits for all of them on the calling thread and
// joins the parts' results in part order. Each part walks its range upward,
// so a joined index list is ascending and equal to what one walk over the
// whole range gives, on every machine: the number of parts and the threshold
// below which one part does all the work belong to the pass, never to the
// processor count.
//
// While a pass runs, its parts only read the records and the working copy of
// the layer states, write mark bytes inside their own index range, and fill
// their own result arrays; the join runs after the wait. Nothing else may
// touch the store meanwhile, which holds because every caller is the main
// thread, blocked in the wait.

#include "model/layer_tables.h"
#include "model/rdata.h"
#include "platform/fork_join.h"

#include <array>
#include <cstdint>

namespace model {

// How one pass cuts its range: `parts` tasks; one part does everything while
// the element count n is at most `onePartUpTo`; otherwise the split base is
// m = n - `baseLess`, q = m div parts, and part 1 covers 0..q, part k (2..N-1)
// (k-1)q+1..kq and the last part (N-1)q+1..n-1. Part 1 thus has one element
// more than the middle parts, and the last takes the remainder.
struct PassShape {
    int parts;
    int64_t onePartUpTo;
    int64_t baseLess;
};

inline constexpr int MaxPassParts = 6;

// The passes of the store and their cuts.
namespace pass_shape {
inline constexpr PassShape sakuga_hyozinomi{3, 100, 0};
inline constexpr PassShape sakuga_senseiri{3, 100, 0};
inline constexpr PassShape all_akakesi{4, 100, 0};
inline constexpr PassShape sakugaahan_undo{4, 100, 0};
inline constexpr PassShape yoso_seiri{4, 101, 1};
inline constexpr PassShape data_sakuzyo3{6, 41, 1};
inline constexpr PassShape Hanikioku_Cls{4, 41, 1};
inline constexpr PassShape sakugaahan_kei{6, 100, 0};
inline constexpr PassShape sakugaahan_hani{6, 100, 0};
inline constexpr PassShape Data_sort{3, 101, 1};
inline constexpr PassShape Mnogoto_kazu_kei{2, 199, 0};
} // namespace pass_shape

// The bounds of every part of one run, inclusive. An empty part has
// last < first. `k_han` is true when the range was cut into several parts.
struct PassSplit {
    int parts = 0;
    bool k_han = false;
    std::array<int64_t, MaxPassParts> first{};
    std::array<int64_t, MaxPassParts> last{};

    bool emptyPart(int part) const { return last[part] < first[part]; }
    int64_t partSize(int part) const { return emptyPart(part) ? 0 : last[part] - first[part] + 1; }
};

// The cut of n elements by `shape`. Negative n counts as 0.
PassSplit SplitPass(const PassShape& shape, int64_t n);

// Runs body(part, first, last) for every non-empty part, each part a task of
// the shared pool (all `parts` tasks are started; an empty one returns at
// once), and returns when every part has ended. A failure raised inside a
// part does not stop the others; the first in part order is raised here
// after all have ended.
template <class Body>
void RunPassParts(const PassSplit& split, Body&& body)
{
    platform::forkJoin(split.parts, [&split, &body](int part) {
        if (!split.emptyPart(part))
            body(part, split.first[part], split.last[part]);
    });
}

// The state of a figure's layer in a pass's working copy of the layer
// states. RangeError when the figure's group or layer lies above 15.
uint8_t PassLayerState(const RRead_Check& states, const Rdata& r);

// The same for the window passes, which treat a figure outside the tables as
// lying on a hidden layer: it is neither drawn nor collected, and the rest of
// the drawing still shows.
inline uint8_t WindowPassLayerState(const RRead_Check& states, const Rdata& r)
{
    if (r.glp > 15 || r.lay > 15)
        return LayerHidden;
    return states[r.glp][r.lay];
}

} // namespace model

/*
 * Works out the inclusive index bounds each part of a pass walks, and gives those parts a
 * range-checked layer lookup.
 */
#include "model/passes/pass_frame.h"

#include "kernel/numbers.h"

#include <string>

namespace model {

PassSplit SplitPass(const PassShape& shape, int64_t n)
{
    PassSplit s;
    s.parts = shape.parts;
    // Every slot starts empty (0..-1); zeroed bounds would count as one element, so the early
    // returns below rely on this.
    for (int p = 0; p < MaxPassParts; ++p) {
        s.first[p] = 0;
        s.last[p] = -1;
    }
    if (n <= 0)
        return s;
    if (n <= shape.onePartUpTo) {
        s.last[0] = n - 1;
        return s;
    }
    // With 6 parts, baseLess 0 and n = 101, q is 16: 0..16, 17..32, and so on to 81..100.
    const int64_t q = (n - shape.baseLess) / shape.parts;
    s.k_han = true;
    s.first[0] = 0;
    s.last[0] = q;
    for (int k = 2; k < shape.parts; ++k) {
        s.first[k - 1] = static_cast<int64_t>(k - 1) * q + 1;
        s.last[k - 1] = static_cast<int64_t>(k) * q;
    }
    s.first[shape.parts - 1] = static_cast<int64_t>(shape.parts - 1) * q + 1;
    s.last[shape.parts - 1] = n - 1;
    return s;
}

uint8_t PassLayerState(const RRead_Check& states, const Rdata& r)
{
    // Checked before indexing, so a group or layer above 15 never reaches the table.
    if (r.glp > 15 || r.lay > 15)
        throw RangeError("layer state of group " + std::to_string(r.glp) + " layer " +
                         std::to_string(r.lay) + " out of range");
    return states[r.glp][r.lay];
}

} // namespace model

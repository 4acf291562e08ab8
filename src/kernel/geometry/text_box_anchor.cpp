#include "kernel/geometry/text_box_anchor.h"

namespace {

// Whole, half or nothing of a size, by anchor; 0, 1 and 2 stand for 0, 1/2
// and 1.
struct AnchorShares {
    uint8_t along;
    uint8_t across;
};

constexpr AnchorShares kAnchorShares[9] = {
    {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 2}, {0, 1},
};

double Share(uint8_t share, double size)
{
    return share == 0 ? 0.0 : share == 1 ? size / 2 : size;
}

} // namespace

Tpointdbl TextBoxAnchorOffset(int32_t anchor, double w, double h)
{
    if (anchor < 0 || anchor > 8)
        return {0, 0};
    const AnchorShares& s = kAnchorShares[anchor];
    return {Share(s.along, w), Share(s.across, h)};
}

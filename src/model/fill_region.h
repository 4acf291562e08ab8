#pragma once
// One vertex of a colour-fill region, as the store keeps it in `Fironuri`.
// The regions are derived data, rebuilt from the outline figures on the paint
// layers; they are never stored in a file.

#include <cstdint>
#include <vector>

struct Rironuri {
    double x = 0;        // world x of the vertex
    double y = 0;        // world y
    // Region number; a closing vertex carries the next one's. 32 bits, so a
    // drawing of more than 65 535 regions never wraps round to an earlier
    // region's number.
    uint32_t iro_no = 0;
    uint8_t glp = 0; // layer group of the figure that gave the vertex
    uint8_t lay = 0; // layer (13, 14 or 15)
};
static_assert(sizeof(Rironuri) == 24);

using TIronuriList = std::vector<Rironuri>;

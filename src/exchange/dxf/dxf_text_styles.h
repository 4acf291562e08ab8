#pragma once
// The text styles a DXF drawing's texts are given. A style holds a size in
// tenths of a millimetre and shows in one colour, and a drawing has sixty:
// each size and pen its own style while they last. Where a file asks for
// more, every size keeps a style of its own first, and a text of a pen no
// style is left for shows in its size's style; where there are more sizes
// than styles, the texts of the sizes beyond take the style of the nearest
// size. The texts keep their own height and colour for a save all the same
// (dxf_kept.h); the open tells how many show otherwise.

#include <cstdint>
#include <span>
#include <vector>

namespace dxf {

// A style's size, tenths of a millimetre.
struct StyleSize {
    uint16_t haba = 0, takasa = 0;
    friend bool operator==(const StyleSize&, const StyleSize&) = default;
};

// The tenths a style holds of a size in millimetres: to the nearest tenth,
// as written (a height of 200 at 1/70, 2.857 mm, is 2.9 mm, which a save
// writes back as 203, and read again 2.9 mm; a size cut down would lose a
// tenth at every round trip), at most 65 535, and at least one where the
// size is more than 0, so that no text is a style of no height.
uint16_t StyleTenths(double mm);

// What a text asks of a style: its size and the pen it is read in; `drawn`
// false for a text with no string, which claims its style all the same.
struct TextStyleRequest {
    StyleSize size;
    uint8_t pen = 0;
    bool drawn = true;
};

// The styles given: by request, the style number (1-60); by style, its size
// and pen (0: not taken); how many drawn texts show at another size and how
// many in another colour.
struct TextStylesGiven {
    std::vector<uint8_t> style;
    StyleSize sizes[61]{};
    uint8_t pens[61]{};
    int64_t otherSize = 0, otherColour = 0;
};

// The styles 1-60 given to the requests in their order, as the heading
// says: the first of each size and pen takes the next style while there
// are styles enough for all, so that a drawing of no more than sixty sizes
// and pens numbers its styles in the order the file first asks for them.
TextStylesGiven GiveTextStyles(std::span<const TextStyleRequest> requests);

} // namespace dxf

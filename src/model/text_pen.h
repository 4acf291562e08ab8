#pragma once
// The pen a text is written with where a file gives texts a pen of their
// own. A text shows in its style's colour; the pen that goes into the file
// is one of that colour, so that the text comes back in it.

#include "model/document_settings.h"
#include "model/rdata.h"

#include <cstdint>

// The pen of text style n: the first of pens 1 to lastPen of its colour,
// else 2.
inline uint16_t StylePen(const std::array<TColor, PenCount>& pens, const TRRmoziretu2& styles,
                         int n, int lastPen)
{
    if (n < 0 || n >= TextStyleCount)
        return 2;
    for (int k = 1; k <= lastPen && k < PenCount; ++k)
        if (pens[static_cast<size_t>(k)] == styles[static_cast<size_t>(n)].col)
            return static_cast<uint16_t>(k);
    return 2;
}

// A text's pen: its own where that pen has its style's colour (as every
// text read from a file has), else the first pen of the style's colour. A
// text made here carries its style's number where the pen stands.
inline uint16_t TextPen(const std::array<TColor, PenCount>& pens, const TRRmoziretu2& styles,
                        const Rdata& r, int lastPen)
{
    if (r.col <= lastPen && r.no < TextStyleCount && pens[r.col] == styles[r.no].col)
        return r.col;
    return StylePen(pens, styles, r.no, lastPen);
}

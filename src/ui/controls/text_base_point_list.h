#pragma once
// The base-point list of the text tools (a TCombopiBox: nine pictures, index
// = 3 x column + row, top to bottom) against the text base point M_kiten of
// the canvas (0 start of the base line, counted round the box to 8).

#include <array>
#include <cstdint>

namespace ui {

inline constexpr std::array<uint8_t, 9> TextBasePointsByListIndex = {7, 8, 0, 5, 6, 1, 4, 3, 2};

// M_kiten of a list index; an index out of 0-8 gives the start (0).
constexpr uint8_t TextBasePointOfListIndex(int index)
{
    return index >= 0 && index < 9 ? TextBasePointsByListIndex[static_cast<size_t>(index)] : 0;
}

// The list index of a base point; a number out of 0-8 gives the bottom left
// (index 2, the start of the base line).
constexpr int ListIndexOfTextBasePoint(int kiten)
{
    for (int i = 0; i < 9; ++i)
        if (TextBasePointsByListIndex[static_cast<size_t>(i)] == kiten)
            return i;
    return 2;
}

} // namespace ui

#pragma once
// Per-layer tables of a drawing. Layer groups and layers are both numbered
// 0-15; every table is indexed by group first.

#include <array>
#include <cstdint>

inline constexpr int GroupCount = 16;
inline constexpr int LayerCount = 16;

// Layer states.
inline constexpr uint8_t LayerHidden = 0;
inline constexpr uint8_t LayerDisplayOnly = 1;
inline constexpr uint8_t LayerEditable = 2;

// The state of each layer: 0 hidden, 1 display only, 2 editable.
using RRead_Check = std::array<std::array<uint8_t, 16>, 16>;

// Occupancy for the layer bar: 0 empty, 1 figures other than texts only,
// 2 texts only, 3 both; column 16 summarises the group.
using RRleyson = std::array<std::array<uint8_t, 17>, 16>;

// Counts per group and layer: [g][l][0] figures that are not texts (placed
// pictures included), [g][l][1] texts. Column 16 exists but stays 0.
using RKazu_Data = std::array<std::array<std::array<int32_t, 2>, 17>, 16>;

// The `sen_mozi` argument of the count operations.
inline constexpr uint8_t KazuSen = 1;  // a figure that is not a text
inline constexpr uint8_t KazuMozi = 2; // a text

// One scale per layer group.
using TRScale = std::array<double, 16>;

// The occupancy value of one layer from its counts.
constexpr uint8_t OccupancyOf(int32_t nonText, int32_t text)
{
    if (nonText > 0 && text == 0)
        return 1;
    if (nonText == 0 && text > 0)
        return 2;
    if (nonText > 0 && text > 0)
        return 3;
    return 0;
}

// RRead_Check with every layer at one state.
inline RRead_Check FilledReadCheck(uint8_t state)
{
    RRead_Check t;
    for (auto& row : t)
        row.fill(state);
    return t;
}

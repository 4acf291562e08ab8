#pragma once
// One of the five memories of the whole group and layer state that the
// fixed-view button's menu stores and recalls: what the layer bar shows, the
// effective states of the store, the write position and, when the view was
// fixed at the time, that view.

#include "model/layer_tables.h"

#include <QString>

#include <array>
#include <cstdint>

namespace ui {

struct GLMemorySlot {
    std::array<uint8_t, 16> LGCheck{}; // group states of the bar
    RRead_Check LCheck{};              // layer states of the bar
    RRead_Check Read_Check{};          // effective states of the store
    std::array<uint8_t, 16> FR_ban{};  // write layer of each group
    uint8_t WriteGrupe_No = 0;
    uint8_t WriteReiya_No = 0;
    bool ViewKept = false;
    double bairitu = 0, center_x = 0, center_y = 0, left_x = 0, left_y = 0, Right_x = 0,
           Right_y = 0;
};

inline constexpr int GLMemoryCount = 5;

// The short message over the canvas while the pointer is on the layer bar:
// in layer mode "(n) name" of the write group's layer `cell`, in group mode
// "[n] name 1/scale" of group `cell`; empty outside the cells 0-15.
QString LayerBarMessage(bool layerMode, int cell, int writeGroup, double groupScale);

} // namespace ui

#pragma once
// The finish schedule as a ruled table of line and text records in paper
// millimetres, its top-left corner at the origin and y growing downwards as
// negative values; the rooms follow each other row by row, a room that no
// longer fits starting a new frame on the next layer. Pure: the records go
// into a FigureBuffer of scale 1, which the dialog hands to the placing.

#include "members/figure_buffer.h"
#include "members/finish_schedule/finish_schedule_file.h"
#include "members/finish_schedule/finish_schedule_settings.h"

#include <array>

namespace members {

// The columns as the settings lay them out: widths 1-9 with the columns
// switched off at 0, column 10 the rest of the table's width (or, when the
// nine exceed it, their excess, reaching past the right frame line).
struct SiageColumns {
    std::array<double, 10> w{}; // widths
    std::array<double, 10> x{}; // left edges
    std::array<double, 10> c{}; // centres
};
SiageColumns SiageColumnLayout(const RSiageSettei& s);

// A room is blank when its room name ①, floor ① and wall ① are all empty.
bool SiageRoomBlank(const Rsiage& r);

// Siagehyo_Sakusei: the whole table; the titles of columns switched off
// are left out. After layer 15 each further frame stands the table's width
// and 10 mm to the right of the one before.
void Siagehyo_Sakusei(FigureBuffer& out, const SiageTable& rooms, const RSiageSettei& s,
                      const SiageTitles& titles);

// HyoziRecord_Sakusei: the texts of one room where a room's texts stand in
// the table, without frame, title row or rules, its top at y = 0, on
// `layer`; nothing for a blank room.
void HyoziRecord_Sakusei(FigureBuffer& out, const Rsiage& room, const RSiageSettei& s,
                         uint8_t layer);

} // namespace members

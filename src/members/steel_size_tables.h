#pragma once
// The standard steel sections of the steel member dialog and of the H-size
// picker: fixed tables of real-millimetre sizes, each row with the name the
// size lists show. The dialog hands a row's columns on to the member figure
// in column order; what each column means is the family's (the H-section's
// H, B, tw, tf, r; the tee's B, H, tw, tf, r; ...).
//
//     int row = list->currentIndex();              // -1 without a choice
//     const SteelSize s = SteelSizeRow(SteelTable::Hoso, row); // row 0
//     list->setCurrentIndex(row);

#include <QString>

#include <array>
#include <cstdint>

namespace members {

enum class SteelTable : uint8_t {
    Hoso,     // H, narrow flange ("細幅")
    Cyu,      // H, medium flange ("中幅")
    Hiro,     // H, wide flange ("広幅")
    Box,      // square and rectangular tube ("□形鋼")
    Maru,     // pipe ("○形鋼")
    C,        // lipped channel ("C形鋼")
    L,        // angle ("山形鋼")
    Mizo,     // channel ("溝形鋼")
    CT,       // cut tee ("CT形鋼")
    I,        // I-section ("I 形鋼")
    AtL,      // angle of unequal leg thicknesses ("厚山形鋼")
    KeiMizo,  // light channel ("軽溝形鋼")
    KeiL,     // light angle ("軽山形鋼")
    Keitetu,  // light-gauge stud ("軽鉄")
    // The size picker's three H series.
    PickerHoso,
    PickerCyu,
    PickerHiro,
};

// One row: its name and columns 0-5 (a five-column table leaves column 5 0).
struct SteelSize {
    QString name;
    std::array<double, 6> c{};
};

// The number of rows of a table.
int SteelRowCount(SteelTable t);
// Whether its rows have a sixth column (the channel, the I-section, the
// angle of unequal thicknesses).
bool SteelHasSixColumns(SteelTable t);
// Row `index` of the table; an index beyond the rows is taken as the last
// row and one below 0 as the first, and the row taken is written back.
SteelSize SteelSizeRow(SteelTable t, int& index);

} // namespace members

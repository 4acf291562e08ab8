#pragma once
// Settings files of the basic-settings dialog (".rop2"): the layout of
// version 100, written and read, and the older layout, read only. Both are
// little-endian streams without a length or a checksum, so a reader parses
// the whole stream into its own record and hands it over only when every
// count fitted the bytes that were there.

#include "model/document_settings.h"
#include "model/settings_record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>

namespace model {

inline constexpr int32_t BasicSettingsFileVersion = 100;
// The part of a version-100 file before the paint groups.
inline constexpr int BasicSettingsFixedBytes = 4914;

// The version-100 stream of a settings record. Of the pen tables only pens
// 1-10 are written; the point radii of pens 1-10 go to entries 0-9.
QByteArray WriteBasicSettingsFile(const Tsyoki_data& sd);

enum class BasicSettingsFileRead {
    Read,         // `sd` holds the file
    OtherVersion, // not version 100: nothing taken
    Damaged,      // shorter than its layout or a string count past its end
};

// Reads a version-100 stream into a zeroed record; `sd` changes only when
// the answer is Read. Font names keep at most 80 bytes of code page 932,
// cut between characters.
BasicSettingsFileRead ReadBasicSettingsFile(QByteArrayView bytes, Tsyoki_data& sd);

// A file of the older layout, part by part.
struct OlderBasicSettings {
    struct Row {
        int32_t width = 0, height = 0, spacing = 0;
    };
    std::array<Row, 10> rows{};              // style-table rows 1-10
    std::array<TColor, 10> styleColours{};   // screen colours of the shown styles
    std::array<TColor, 10> penColours{};     // screen colours of pens 1-10
    std::array<int32_t, 10> printWidths{};   // print widths of pens 1-10
    std::array<QString, 10> fontNames;       // screen fonts of the shown styles
    TColor background = 0;
    std::array<Rbetanuri, 16> fills{};       // without picture names
    int32_t textPrintMode = 0, linePrintMode = 0;
    std::array<float, 10> radii{};           // point radii of pens 1-10
    std::array<QString, 48> pictureNames;    // group * 3 + layer; read only with the fills
};

// Reads parts 1-9 and, when `withPictureNames`, part 10; `out` changes only
// when all of them were there.
bool ReadOlderBasicSettingsFile(QByteArrayView bytes, bool withPictureNames,
                                OlderBasicSettings& out);

} // namespace model

#pragma once
// The finish schedule's room records and its working file "siage.stc" in
// the program folder: the room shown when it was written, the 50 rooms of
// the table and the held room. A room keeps its storey, name, ceiling
// height and finishes as code page 932 short strings of fixed size, line
// by line (three lines for most columns).
//
// The reader takes whole records only: a file cut short gives the rooms it
// holds whole, a damaged length byte gives no more than its field holds.

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace members {

struct Rsiage {
    uint8_t retukazu = 0; // 1 when a third line of the room holds text
    uint8_t Outsuru = 0;  // kept as read
    QString Kai;          // storey
    std::array<QString, 3> Situmei; // room name
    QString TenzyouH;     // ceiling height
    std::array<QString, 3> Yuka;     // floor
    std::array<QString, 3> Habagi;   // skirting
    std::array<QString, 3> kosikabe; // dado
    std::array<QString, 3> kabe;     // wall
    std::array<QString, 3> Tenzyo;   // ceiling
    std::array<QString, 3> Mawarib;  // cornice
    std::array<QString, 3> Bikou;    // remarks
};

// The record's bytes and where its fields lie.
inline constexpr int RsiageBytes = 2478;
namespace rsiage_offset {
inline constexpr int retukazu = 0, Outsuru = 1, Kai = 2, Situmei = 13, TenzyouH = 196,
                     Yuka = 207, Habagi = 588, kosikabe = 771, kabe = 1152, Tenzyo = 1533,
                     Mawarib = 1914, Bikou = 2097;
} // namespace rsiage_offset
// The short strings: a length byte and at most this many bytes of text.
inline constexpr int SiageShortText = 10;  // storey and ceiling height
inline constexpr int SiageNameText = 60;   // room name, skirting, cornice
inline constexpr int SiageFinishText = 126; // floor, dado, wall, ceiling, remarks

// The rooms of the table.
inline constexpr int SiageRooms = 50;
// "siage.stc": the shown room (Int32), the rooms, the held room.
inline constexpr int SiageStcBytes = 4 + (SiageRooms + 1) * RsiageBytes;
inline constexpr const char* SiageStcName = "siage.stc";

// One record from its RsiageBytes bytes.
Rsiage ReadRsiage(const uint8_t* image);

struct SiageStc {
    std::optional<int32_t> shown;  // the room shown when written
    std::vector<Rsiage> rooms;     // at most SiageRooms, in file order
    std::optional<Rsiage> stock;   // the held room
};

// The contents of a "siage.stc" image, whole records only.
SiageStc ReadSiageStc(QByteArrayView bytes);

// "siage.stc" of `folder` read whole; none when the file is missing or
// cannot be read.
std::optional<SiageStc> ReadSiageStcFile(const QString& folder);

} // namespace members

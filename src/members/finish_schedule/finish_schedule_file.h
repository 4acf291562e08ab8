#pragma once
// The finish schedule's room records, its working file "siage.stc" in the
// program folder (the room shown when it was written, the 50 rooms of the
// table and the held room) and its finish data files ".sdt" (a mark and the
// 50 rooms). A room keeps its storey, name, ceiling height and finishes as
// code page 932 short strings of fixed size, line by line (three lines for
// most columns).
//
// The reader takes whole records only: a file cut short gives the rooms it
// holds whole, a damaged length byte gives no more than its field holds. A
// finish data file must hold all its rooms, or it is no finish data file.
// The writer stores each text as its field keeps it: cut before the first
// character that does not fit whole, zeros behind it.

#include <QByteArray>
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
using SiageTable = std::array<Rsiage, SiageRooms>;
// "siage.stc": the shown room (Int32), the rooms, the held room.
inline constexpr int SiageStcBytes = 4 + (SiageRooms + 1) * RsiageBytes;
inline constexpr const char* SiageStcName = "siage.stc";

// One record from its RsiageBytes bytes, and into them.
Rsiage ReadRsiage(const uint8_t* image);
void WriteRsiage(const Rsiage& r, uint8_t* image);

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

// The whole "siage.stc" image, and written into `folder` whole (a file that
// cannot be written leaves the one before as it was): false, with the
// system's reason in `error`, when it could not be written.
QByteArray SiageStcImage(int32_t shown, const SiageTable& rooms, const Rsiage& stock);
bool WriteSiageStcFile(const QString& folder, int32_t shown, const SiageTable& rooms,
                       const Rsiage& stock, QString* error = nullptr);

// A finish data file: the mark "Ry_siagedata" as a short string, an Int32
// (1 when written, ignored when read) and the rooms.
inline constexpr int SiageDataBytes = 13 + 4 + SiageRooms * RsiageBytes;
QByteArray SiageDataImage(const SiageTable& rooms);
// The rooms of a finish data file image; none when it does not begin with
// the mark or is too short to hold every room.
std::optional<SiageTable> ReadSiageData(QByteArrayView bytes);

} // namespace members

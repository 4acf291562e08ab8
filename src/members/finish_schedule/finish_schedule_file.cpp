/*
 * Converts room records to and from fixed 2478-byte images and builds two file formats on them.
 * ReadRsiage and WriteRsiage go through the same offsets and text limits, so a change to one must
 * be matched in the other. The working file may be cut short and then gives its leading whole
 * records, whereas a finish data file is taken with all its rooms or refused. Both image builders
 * share PutInt32 and PutRooms, which append to one growing byte array.
 */
#include "members/finish_schedule/finish_schedule_file.h"

#include "model/program_records.h"
#include "platform/byte_io.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>

namespace members {

namespace {

using namespace rsiage_offset;

// The fields follow each other without gaps.
static_assert(Situmei == Kai + SiageShortText + 1);
// Each text takes its limit plus a length byte: three names of 60 fill 3 * 61 = 183 bytes, so
// Situmei at 13 puts TenzyouH at 196.
static_assert(TenzyouH == Situmei + 3 * (SiageNameText + 1));
static_assert(Yuka == TenzyouH + SiageShortText + 1);
static_assert(Habagi == Yuka + 3 * (SiageFinishText + 1));
static_assert(kosikabe == Habagi + 3 * (SiageNameText + 1));
static_assert(kabe == kosikabe + 3 * (SiageFinishText + 1));
static_assert(Tenzyo == kabe + 3 * (SiageFinishText + 1));
static_assert(Mawarib == Tenzyo + 3 * (SiageFinishText + 1));
static_assert(Bikou == Mawarib + 3 * (SiageNameText + 1));
static_assert(RsiageBytes == Bikou + 3 * (SiageFinishText + 1));
// 4 + 51 * 2478 here and 13 + 4 + 50 * 2478 below, written out so that a changed constant stops
// the build instead of changing the file format.
static_assert(SiageStcBytes == 126382);
static_assert(SiageDataBytes == 123917);

constexpr char kSiageDataMark[] = "Ry_siagedata";
// Leaves out the terminating zero of the literal; the same number is the length byte in front of
// the mark.
constexpr int kSiageDataMarkBytes = 12;

QString Text(const uint8_t* image, int offset, int most)
{
    return model::ShortStringText(image + offset, most + 1);
}

std::array<QString, 3> Lines(const uint8_t* image, int offset, int most)
{
    std::array<QString, 3> lines;
    for (int k = 0; k < 3; ++k)
        lines[static_cast<size_t>(k)] = Text(image, offset + k * (most + 1), most);
    return lines;
}

void PutText(uint8_t* image, int offset, int most, const QString& text)
{
    model::SetShortString(image + offset, most + 1, text);
}

void PutLines(uint8_t* image, int offset, int most, const std::array<QString, 3>& lines)
{
    for (int k = 0; k < 3; ++k)
        PutText(image, offset + k * (most + 1), most, lines[static_cast<size_t>(k)]);
}

void PutInt32(QByteArray& out, int32_t v)
{
    // Lowest byte first, whatever the machine's own order: 1 becomes 01 00 00 00.
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
}

void PutRooms(QByteArray& out, const SiageTable& rooms)
{
    for (const Rsiage& r : rooms) {
        const qsizetype at = out.size();
        // The pointer is taken after the resize, which may move the data. The new bytes have no
        // set value until WriteRsiage fills them, so its fields must cover the record without a
        // gap.
        out.resize(at + RsiageBytes);
        WriteRsiage(r, reinterpret_cast<uint8_t*>(out.data() + at));
    }
}

} // namespace

void WriteRsiage(const Rsiage& r, uint8_t* image)
{
    image[retukazu] = r.retukazu;
    image[Outsuru] = r.Outsuru;
    PutText(image, Kai, SiageShortText, r.Kai);
    PutLines(image, Situmei, SiageNameText, r.Situmei);
    PutText(image, TenzyouH, SiageShortText, r.TenzyouH);
    PutLines(image, Yuka, SiageFinishText, r.Yuka);
    PutLines(image, Habagi, SiageNameText, r.Habagi);
    PutLines(image, kosikabe, SiageFinishText, r.kosikabe);
    PutLines(image, kabe, SiageFinishText, r.kabe);
    PutLines(image, Tenzyo, SiageFinishText, r.Tenzyo);
    PutLines(image, Mawarib, SiageNameText, r.Mawarib);
    PutLines(image, Bikou, SiageFinishText, r.Bikou);
}

Rsiage ReadRsiage(const uint8_t* image)
{
    Rsiage r;
    r.retukazu = image[retukazu];
    r.Outsuru = image[Outsuru];
    r.Kai = Text(image, Kai, SiageShortText);
    r.Situmei = Lines(image, Situmei, SiageNameText);
    r.TenzyouH = Text(image, TenzyouH, SiageShortText);
    r.Yuka = Lines(image, Yuka, SiageFinishText);
    r.Habagi = Lines(image, Habagi, SiageNameText);
    r.kosikabe = Lines(image, kosikabe, SiageFinishText);
    r.kabe = Lines(image, kabe, SiageFinishText);
    r.Tenzyo = Lines(image, Tenzyo, SiageFinishText);
    r.Mawarib = Lines(image, Mawarib, SiageNameText);
    r.Bikou = Lines(image, Bikou, SiageFinishText);
    return r;
}

SiageStc ReadSiageStc(QByteArrayView bytes)
{
    SiageStc stc;
    platform::ByteReader in(bytes);
    int32_t shown = 0;
    // With under four bytes everything stays unset, so a caller can tell a missing index from room
    // 0.
    if (!in.i32(shown))
        return stc;
    stc.shown = shown;
    const auto* base = reinterpret_cast<const uint8_t*>(bytes.data());
    // A file of 4 + 2 * 2478 + 100 bytes gives two rooms; the last 100 bytes are dropped.
    for (int k = 0; k < SiageRooms && in.remaining() >= RsiageBytes; ++k) {
        stc.rooms.push_back(ReadRsiage(base + in.pos()));
        in.skip(RsiageBytes);
    }
    // The held room has its place only behind all 50 rooms, so a shorter file never has its last
    // record taken for it.
    if (static_cast<int>(stc.rooms.size()) == SiageRooms && in.remaining() >= RsiageBytes)
        stc.stock = ReadRsiage(base + in.pos());
    return stc;
}

std::optional<SiageStc> ReadSiageStcFile(const QString& folder)
{
    QFile f(QDir(folder).filePath(QString::fromLatin1(SiageStcName)));
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // What lies beyond the file's layout is never used.
    const QByteArray bytes = f.read(SiageStcBytes);
    return ReadSiageStc(bytes);
}

QByteArray SiageStcImage(int32_t shown, const SiageTable& rooms, const Rsiage& stock)
{
    QByteArray out;
    out.reserve(SiageStcBytes);
    PutInt32(out, shown);
    PutRooms(out, rooms);
    const qsizetype at = out.size();
    out.resize(at + RsiageBytes);
    WriteRsiage(stock, reinterpret_cast<uint8_t*>(out.data() + at));
    return out;
}

bool WriteSiageStcFile(const QString& folder, int32_t shown, const SiageTable& rooms,
                       const Rsiage& stock, QString* error)
{
    return platform::TextFile::SaveBytes(QDir(folder).filePath(QString::fromLatin1(SiageStcName)),
                                         SiageStcImage(shown, rooms, stock), error);
}

QByteArray SiageDataImage(const SiageTable& rooms)
{
    QByteArray out;
    out.reserve(SiageDataBytes);
    out.append(static_cast<char>(kSiageDataMarkBytes));
    out.append(kSiageDataMark, kSiageDataMarkBytes);
    PutInt32(out, 1);
    PutRooms(out, rooms);
    return out;
}

std::optional<SiageTable> ReadSiageData(QByteArrayView bytes)
{
    // The size is tested first, so that the mark and every room can be read without further length
    // checks. Extra bytes at the end are accepted.
    if (bytes.size() < SiageDataBytes || static_cast<uint8_t>(bytes[0]) != kSiageDataMarkBytes ||
        bytes.sliced(1, kSiageDataMarkBytes) != QByteArrayView(kSiageDataMark, kSiageDataMarkBytes))
        return std::nullopt;
    const auto* base = reinterpret_cast<const uint8_t*>(bytes.data()) + 13 + 4;
    SiageTable rooms;
    for (int k = 0; k < SiageRooms; ++k)
        rooms[static_cast<size_t>(k)] = ReadRsiage(base + k * RsiageBytes);
    return rooms;
}

} // namespace members

#include "members/finish_schedule/finish_schedule_file.h"

#include "model/program_records.h"
#include "platform/byte_io.h"

#include <QDir>
#include <QFile>

namespace members {

namespace {

using namespace rsiage_offset;

// The fields follow each other without gaps.
static_assert(Situmei == Kai + SiageShortText + 1);
static_assert(TenzyouH == Situmei + 3 * (SiageNameText + 1));
static_assert(Yuka == TenzyouH + SiageShortText + 1);
static_assert(Habagi == Yuka + 3 * (SiageFinishText + 1));
static_assert(kosikabe == Habagi + 3 * (SiageNameText + 1));
static_assert(kabe == kosikabe + 3 * (SiageFinishText + 1));
static_assert(Tenzyo == kabe + 3 * (SiageFinishText + 1));
static_assert(Mawarib == Tenzyo + 3 * (SiageFinishText + 1));
static_assert(Bikou == Mawarib + 3 * (SiageNameText + 1));
static_assert(RsiageBytes == Bikou + 3 * (SiageFinishText + 1));
static_assert(SiageStcBytes == 126382);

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

} // namespace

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
    if (!in.i32(shown))
        return stc;
    stc.shown = shown;
    const auto* base = reinterpret_cast<const uint8_t*>(bytes.data());
    for (int k = 0; k < SiageRooms && in.remaining() >= RsiageBytes; ++k) {
        stc.rooms.push_back(ReadRsiage(base + in.pos()));
        in.skip(RsiageBytes);
    }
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

} // namespace members

/*
 * Converts between QString and fixed-size code page 932 fields, each a length byte followed by
 * text, and keeps layer and group names in one packed table of them. Storing a name cuts it to its
 * field and, where the field does not read back as the same text, keeps the whole name beside the
 * table. Reading compares the two, so bytes written straight into the table win over an outdated
 * whole name.
 */
#include "model/program_records.h"

#include "kernel/numbers.h"
#include "platform/cp932.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace model {

namespace {

bool IsCp932LeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// The first `maxBytes` bytes of a code page 932 text or fewer, ending on a
// character boundary.
QByteArray CutCp932(const QByteArray& bytes, int maxBytes)
{
    if (bytes.size() <= maxBytes)
        return bytes;
    int end = 0;
    while (end < maxBytes) {
        // With a limit of 8, seven single-byte characters followed by a double-byte one end at 7,
        // since 7 + 2 exceeds 8.
        const int step = IsCp932LeadByte(static_cast<uint8_t>(bytes[end])) ? 2 : 1;
        if (end + step > maxBytes)
            break;
        end += step;
    }
    return bytes.left(end);
}

void CheckIndex(int v, int limit)
{
    if (v < 0 || v >= limit)
        throw RangeError("layer or group index " + std::to_string(v) + " out of range");
}

} // namespace

ProgramRecords& ProgramWideRecords()
{
    static ProgramRecords records;
    return records;
}

QString ShortStringText(const uint8_t* image, int capacity)
{
    // The length byte comes from the image and may exceed the field: 200 in a 9-byte field still
    // reads only 8 bytes.
    const int len = std::min<int>(image[0], capacity - 1);
    return platform::FromCp932(
        QByteArrayView(reinterpret_cast<const char*>(image + 1), static_cast<qsizetype>(len)));
}

void SetShortString(uint8_t* image, int capacity, const QString& text)
{
    const QByteArray bytes = CutCp932(platform::ToCp932(text), capacity - 1);
    std::memset(image, 0, static_cast<size_t>(capacity));
    image[0] = static_cast<uint8_t>(bytes.size());
    std::memcpy(image + 1, bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString CutToCp932Bytes(const QString& text, int maxBytes)
{
    const QByteArray bytes = platform::ToCp932(text);
    // Even text that fits makes the round trip, so it compares equal to what a field gives back.
    if (bytes.size() <= maxBytes)
        return platform::FromCp932(bytes);
    return platform::FromCp932(CutCp932(bytes, maxBytes));
}

namespace {

// The whole name where the image holds it cut and still holds that cut (a
// name written into the image since is the image's), else the image's.
QString NameOf(const QString& whole, const uint8_t* image, int capacity)
{
    const QString held = ShortStringText(image, capacity);
    // With "ABCDEFGHIJ" kept and "ABCDEFGH" in the image, the whole name is returned; once the
    // image holds "XYZ", that is.
    if (!whole.isNull() && CutToCp932Bytes(whole, capacity - 1) == held)
        return whole;
    return held;
}

QString WholeIfCut(const QString& name, const uint8_t* image, int capacity)
{
    return ShortStringText(image, capacity) == name ? QString() : name;
}

} // namespace

QString LayerGroupNames::layerName(int group, int layer) const
{
    CheckIndex(group, 16);
    CheckIndex(layer, 16);
    // Group 2, layer 3 gives index 35, at byte 315 of the image.
    const int i = group * 16 + layer;
    return NameOf(longNames_[static_cast<size_t>(i)], image.data() + i * LayerNameBytes,
                  LayerNameBytes);
}

QString LayerGroupNames::groupName(int group) const
{
    CheckIndex(group, 16);
    return NameOf(longNames_[static_cast<size_t>(256 + group)],
                  image.data() + 256 * LayerNameBytes + group * GroupNameBytes, GroupNameBytes);
}

void LayerGroupNames::setLayerName(int group, int layer, const QString& name)
{
    // This call also checks the indices, which the unchecked array access after it relies on.
    keepLayerName(group, layer, name);
    longNames_[static_cast<size_t>(group * 16 + layer)] = QString();
}

void LayerGroupNames::setGroupName(int group, const QString& name)
{
    keepGroupName(group, name);
    longNames_[static_cast<size_t>(256 + group)] = QString();
}

void LayerGroupNames::keepLayerName(int group, int layer, const QString& name)
{
    CheckIndex(group, 16);
    CheckIndex(layer, 16);
    const int i = group * 16 + layer;
    uint8_t* at = image.data() + i * LayerNameBytes;
    SetShortString(at, LayerNameBytes, name);
    // Reads the image back, so the field must already be written.
    longNames_[static_cast<size_t>(i)] = WholeIfCut(name, at, LayerNameBytes);
}

void LayerGroupNames::keepGroupName(int group, const QString& name)
{
    CheckIndex(group, 16);
    uint8_t* at = image.data() + 256 * LayerNameBytes + group * GroupNameBytes;
    SetShortString(at, GroupNameBytes, name);
    longNames_[static_cast<size_t>(256 + group)] = WholeIfCut(name, at, GroupNameBytes);
}

} // namespace model

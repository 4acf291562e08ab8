#include "platform/metafile_header.h"

#include "platform/byte_io.h"

namespace platform {

namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr std::uint32_t kEnhancedSignature = 0x464D4520u; // " EMF"
constexpr std::size_t kPlaceableSize = 22;
constexpr std::size_t kWindowsHeaderSize = 18;

// The Windows metafile header proper: memory or disk file, nine words long,
// of one of the two versions.
bool readWindowsHeader(ByteReader& in, MetafileHeader& header)
{
    const std::uint16_t type = in.u16();
    const std::uint16_t words = in.u16();
    const std::uint16_t version = in.u16();
    in.u32(); // file size in words: not trusted, the records are bounded by the bytes
    const std::uint16_t objects = in.u16();
    in.u32(); // largest record
    in.u16(); // members, unused
    if (!in.ok() || (type != 1 && type != 2) || words != 9 ||
        (version != 0x0100 && version != 0x0300))
        return false;
    header.objectCount = objects;
    return true;
}

} // namespace

bool ReadMetafileHeader(QByteArrayView bytes, MetafileHeader& header)
{
    header = MetafileHeader();
    ByteReader in(bytes);
    const std::uint32_t key = in.u32();
    if (!in.ok())
        return false;
    if (key == kPlaceableKey) {
        in.u16(); // handle, zero in a file
        header.frameLeft = in.i16();
        header.frameTop = in.i16();
        header.frameRight = in.i16();
        header.frameBottom = in.i16();
        header.unitsPerInch = in.u16();
        in.u32(); // reserved
        const std::uint16_t checksum = in.u16();
        std::uint16_t sum = 0;
        ByteReader words(bytes);
        for (int k = 0; k < 10; ++k)
            sum ^= words.u16();
        header.placeableChecksumMatches = in.ok() && sum == checksum;
        ByteReader rest(bytes.sliced(std::min<qsizetype>(bytes.size(), kPlaceableSize)));
        if (!in.ok() || !readWindowsHeader(rest, header))
            return false;
        header.placeable = true;
        header.recordsStart = kPlaceableSize + kWindowsHeaderSize;
        return true;
    }
    if (key == 1) {
        // An enhanced metafile's header record, at least to the reference
        // device's size in millimetres.
        const std::uint32_t size = in.u32();
        header.boundsLeft = in.i32();
        header.boundsTop = in.i32();
        header.boundsRight = in.i32();
        header.boundsBottom = in.i32();
        header.frameLeft = in.i32();
        header.frameTop = in.i32();
        header.frameRight = in.i32();
        header.frameBottom = in.i32();
        const std::uint32_t signature = in.u32();
        in.u32(); // version
        in.u32(); // bytes
        in.u32(); // records
        header.objectCount = in.u16();
        in.u16(); // reserved
        in.u32(); // description length
        in.u32(); // description offset
        in.u32(); // palette entries
        header.devicePixelsX = in.i32();
        header.devicePixelsY = in.i32();
        header.deviceMillimetresX = in.i32();
        header.deviceMillimetresY = in.i32();
        if (!in.ok() || signature != kEnhancedSignature || size < 88 ||
            size > static_cast<std::size_t>(bytes.size()))
            return false;
        header.enhanced = true;
        header.unitsPerInch = 2540;
        header.recordsStart = 0;
        return true;
    }
    ByteReader plain(bytes);
    if (!readWindowsHeader(plain, header))
        return false;
    header.recordsStart = kWindowsHeaderSize;
    return true;
}

} // namespace platform

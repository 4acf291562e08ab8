/*
 * Keeps what figures carry from the files they were read from, each distinct value once, and moves
 * it to and from a block of bytes. A record holds only a number in `kept`: FigureKeptTable::intern
 * gives it out and `of` turns it back into values, 0 standing for nothing kept. The number has
 * meaning only with the table that gave it, so AdoptKeptEntries renumbers records that move to
 * another table. The block holds no such numbers: WriteKeptEntries puts down a full entry per
 * record, in record order, and ReadKeptEntries interns them anew.
 */
#include "model/figure_kept.h"

#include "platform/byte_io.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace model {

namespace {

// Lives as long as the program, so `of` can return a reference even for a number that has no
// entry.
const FigureKept kNothingKept{};

// The block's mark: no stock or figure file ends its texts with these bytes.
constexpr char kMark[4] = {'K', 'E', 'P', 'T'};
// The fewest bytes of an entry: its flags, the JWW head, the DXF colour; a
// JWW text's size and font follow where its flag says.
constexpr size_t kLeastEntryBytes = 1 + 2 + 2 + 2 + 4 + 1 + 1 + 4;
// The longest font or line-type name an entry holds, in UTF-16 units.
constexpr int32_t kMostFontUnits = 255;

void WriteName(platform::ByteWriter& w, const QString& name)
{
    // ReadName refuses a count above 255, so a longer name written whole would make the block
    // unreadable. The count is in UTF-16 units with no closing zero: a name of 5 units takes 2 +
    // 10 bytes.
    const QString kept = name.left(kMostFontUnits);
    w.u16(uint16_t(kept.size()));
    for (const QChar c : kept)
        w.u16(c.unicode());
}

bool ReadName(platform::ByteReader& rd, QString& name)
{
    uint16_t units = 0;
    return rd.u16(units) && units <= kMostFontUnits && rd.utf16Text(size_t(units) * 2, name);
}

// These bits are stored in files, so their values must stay. All eight are taken: a further flag
// needs another byte and a changed layout.
enum : uint8_t {
    kJwwHead = 1,
    kJwwWidth = 2,
    kDxfColour = 4,
    kDxfByLayer = 8,
    kJwwText = 16,
    kDxfText = 32,
    kDxfAligned = 64,
    kDxfLineType = 128,
    kKnownFlags = 255
};

// ReadEntry takes the same fields in the same order and widths; a change to one must be made in
// the other.
void WriteEntry(platform::ByteWriter& w, const FigureKept& k)
{
    w.u8(uint8_t((k.jwwHead ? kJwwHead : 0) | (k.jwwWidth ? kJwwWidth : 0) | (k.dxfColour ? kDxfColour : 0) |
                 (k.dxfByLayer ? kDxfByLayer : 0) | (k.jwwText ? kJwwText : 0) | (k.dxfText ? kDxfText : 0) |
                 (k.dxfAligned ? kDxfAligned : 0) | (!k.dxfLineType.isEmpty() ? kDxfLineType : 0)));
    w.u16(k.jwwPenStyle);
    w.u16(k.jwwPenColor);
    w.u16(k.jwwFlags);
    w.u32(k.jwwCurveGroup);
    w.u8(k.dxfColourNumber);
    w.u8(k.dxfPen);
    w.u32(k.dxfTrueColour);
    // What the text fields hold while the flag is off is not written, and reads back as the
    // defaults.
    if (k.jwwText) {
        w.u32(k.jwwKind);
        w.u16(k.jwwWidthWord);
        w.u8(k.jwwStyle);
        w.i32(k.jwwReadWidth);
        w.i32(k.jwwReadHeight);
        w.i32(k.jwwReadSpacing);
        w.f64(k.jwwSizeX);
        w.f64(k.jwwSizeY);
        w.f64(k.jwwSpacing);
        WriteName(w, k.jwwFont);
    }
    if (k.dxfText) {
        w.u8(k.dxfHorizontal);
        w.u8(k.dxfVertical);
        w.u8(k.dxfStyle);
        w.u16(k.dxfStyleHeight);
        w.f64(k.dxfHeight);
        w.f64(k.dxfWidthFactor);
        w.f64(k.dxfPointX);
        w.f64(k.dxfPointY);
        w.f64(k.dxfSlant);
    }
    if (!k.dxfLineType.isEmpty()) {
        WriteName(w, k.dxfLineType);
        w.u8(k.dxfLineTypeAs);
    }
}

// On false, `k` may be half filled and the reader stands inside the entry, so the caller must give
// up the whole block.
bool ReadEntry(platform::ByteReader& rd, FigureKept& k)
{
    uint8_t flags = 0;
    if (!rd.u8(flags) || (flags & ~kKnownFlags) != 0)
        return false;
    k.jwwHead = (flags & kJwwHead) != 0;
    k.jwwWidth = (flags & kJwwWidth) != 0;
    k.dxfColour = (flags & kDxfColour) != 0;
    k.dxfByLayer = (flags & kDxfByLayer) != 0;
    k.jwwText = (flags & kJwwText) != 0;
    k.dxfText = (flags & kDxfText) != 0;
    k.dxfAligned = (flags & kDxfAligned) != 0;
    if (!(rd.u16(k.jwwPenStyle) && rd.u16(k.jwwPenColor) && rd.u16(k.jwwFlags) && rd.u32(k.jwwCurveGroup) &&
          rd.u8(k.dxfColourNumber) && rd.u8(k.dxfPen) && rd.u32(k.dxfTrueColour)))
        return false;
    if (k.jwwText &&
        !(rd.u32(k.jwwKind) && rd.u16(k.jwwWidthWord) && rd.u8(k.jwwStyle) && rd.i32(k.jwwReadWidth) &&
          rd.i32(k.jwwReadHeight) && rd.i32(k.jwwReadSpacing) && rd.f64(k.jwwSizeX) && rd.f64(k.jwwSizeY) &&
          rd.f64(k.jwwSpacing) && ReadName(rd, k.jwwFont)))
        return false;
    if (k.dxfText &&
        !(rd.u8(k.dxfHorizontal) && rd.u8(k.dxfVertical) && rd.u8(k.dxfStyle) && rd.u16(k.dxfStyleHeight) &&
          rd.f64(k.dxfHeight) && rd.f64(k.dxfWidthFactor) && rd.f64(k.dxfPointX) && rd.f64(k.dxfPointY) &&
          rd.f64(k.dxfSlant)))
        return false;
    // A name the block says is there is one character at least.
    return (flags & kDxfLineType) == 0 ||
           (ReadName(rd, k.dxfLineType) && !k.dxfLineType.isEmpty() && rd.u8(k.dxfLineTypeAs));
}

} // namespace

// Equal entries must give equal digests, so a field may be left out at the cost of more
// collisions, but one that equality ignores may not be mixed in.
size_t FigureKeptTable::Hash::operator()(const FigureKept& k) const
{
    // Values equal as numbers hash alike: both zeros as one.
    const auto bits = [](double v) { return std::bit_cast<uint64_t>(v == 0 ? 0.0 : v); };
    uint64_t h = uint64_t(k.jwwHead) | uint64_t(k.jwwWidth) << 1 | uint64_t(k.dxfColour) << 2 |
                 uint64_t(k.dxfByLayer) << 3 | uint64_t(k.jwwPenStyle) << 8 | uint64_t(k.jwwPenColor) << 24 |
                 uint64_t(k.jwwFlags) << 40;
    h ^= (uint64_t(k.jwwCurveGroup) << 32 | k.dxfTrueColour) * 0x9E3779B97F4A7C15ull;
    h ^= uint64_t(k.dxfColourNumber) << 56 | uint64_t(k.dxfPen) << 48;
    if (k.jwwText) {
        h ^= (bits(k.jwwSizeX) * 31 + bits(k.jwwSizeY)) * 31 + bits(k.jwwSpacing);
        h ^= uint64_t(qHash(k.jwwFont)) << 1;
        h ^= (uint64_t(k.jwwKind) << 24 | uint64_t(k.jwwWidthWord) << 8 | k.jwwStyle) * 0xC2B2AE3D27D4EB4Full;
        // The step through uint32_t keeps a negative number from spreading its sign over the upper
        // 32 bits.
        h ^= (uint64_t(uint32_t(k.jwwReadWidth)) | uint64_t(uint32_t(k.jwwReadHeight)) << 21) ^
             uint64_t(uint32_t(k.jwwReadSpacing)) << 42;
    }
    if (k.dxfText) {
        h ^= (((bits(k.dxfHeight) * 31 + bits(k.dxfWidthFactor)) * 31 + bits(k.dxfPointX)) * 31 + bits(k.dxfPointY)) *
                 31 +
             bits(k.dxfSlant);
        h ^= uint64_t(k.dxfStyle) << 8 | uint64_t(k.dxfStyleHeight) << 16 | uint64_t(k.dxfHorizontal) << 32 |
             uint64_t(k.dxfVertical) << 40 | uint64_t(k.dxfAligned) << 48;
    }
    if (!k.dxfLineType.isEmpty())
        h ^= (uint64_t(qHash(k.dxfLineType)) << 8 | k.dxfLineTypeAs) * 0xD6E8FEB86659FD93ull;
    return std::hash<uint64_t>{}(h);
}

uint32_t FigureKeptTable::intern(const FigureKept& k)
{
    // A file's figures come in a few pens and kinds: the entry last asked
    // for under the same few bits of its digest is looked at before the
    // index.
    const uint64_t digest = Hash{}(k);
    // The shift leaves the top six bits, a slot from 0 to 63. The multiplication carries the low
    // bits up there, since std::hash may return an integer unchanged.
    Recent& recent = recent_[(digest * 0x9E3779B97F4A7C15ull) >> 58];
    // Different entries can share a digest, so the entry itself is compared too, after its number
    // is checked against the table's size.
    if (recent.ref != 0 && recent.ref <= entries_.size() && recent.digest == digest && entries_[recent.ref - 1] == k)
        return recent.ref;
    if (k.empty())
        return 0;
    // A number is the place in `entries_` plus one: the third distinct value gets 3 and lies at
    // index 2. A known value returns its earlier number and adds nothing, so `index_` and
    // `entries_` grow together.
    const auto [at, added] = index_.try_emplace(k, uint32_t(entries_.size() + 1));
    if (added)
        entries_.push_back(k);
    recent = {at->second, digest};
    return at->second;
}

const FigureKept& FigureKeptTable::of(uint32_t ref) const
{
    return ref >= 1 && ref <= entries_.size() ? entries_[ref - 1] : kNothingKept;
}

void AdoptKeptEntries(FigureKeptTable& to, const FigureKeptTable& from, std::span<Rdata> records)
{
    if (&to == &from)
        return;
    // The records must still carry numbers of `from`; a second call would look up the new numbers
    // in the wrong table.
    for (Rdata& d : records)
        d.kept = to.intern(from.of(d));
}

void WriteKeptEntries(platform::ByteWriter& w, std::span<const FigureKept> entries)
{
    // Records that keep no texts and no line type take 17 bytes each, so three of them make a
    // block of 4 + 4 + 51 = 59 bytes.
    w.bytes(kMark, sizeof kMark);
    w.i32(int32_t(entries.size()));
    for (const FigureKept& k : entries)
        WriteEntry(w, k);
}

bool ReadKeptEntries(platform::ByteReader& rd, FigureKeptTable& table, std::span<Rdata> records)
{
    // Without the block, the bytes of a record's head are another
    // program's, or of this one's before it kept its values apart.
    const auto none = [&records] {
        for (Rdata& d : records)
            d.kept = 0;
    };
    char mark[4] = {};
    int32_t n = 0;
    // A count other than that of the records also means no block, which rules out a negative one
    // before the cast below. The reader is not set back, so nothing after this point can be read
    // from it reliably.
    if (rd.remaining() < sizeof mark + sizeof n || !rd.bytes(mark, sizeof mark) ||
        std::memcmp(mark, kMark, sizeof mark) != 0 || !rd.i32(n) || n != int64_t(records.size())) {
        none();
        return true;
    }
    std::vector<FigureKept> read(records.size());
    // Dividing avoids an overflow in the product: with 50 bytes left, 50 / 17 = 2, too few for
    // three records.
    if (rd.remaining() / kLeastEntryBytes < size_t(n) ||
        !std::all_of(read.begin(), read.end(), [&rd](FigureKept& k) { return ReadEntry(rd, k); })) {
        none();
        return false;
    }
    // Interning waits until every entry has been read, so a damaged block leaves the table as it
    // was.
    for (size_t i = 0; i < records.size(); ++i)
        records[i].kept = table.intern(read[i]);
    return true;
}

// True while a text still has the style number it was read with and that style its height of then:
// read with style 3 at height 250, it turns false once the text's number changes or
// styles[3].takasa becomes 300.
bool KeepsReadTextStyle(const FigureKept& k, const Rdata& d, std::span<const Rmoziretu2> styles)
{
    return k.dxfText && d.ztyp == DrMozi && size_t(d.no) < styles.size() && k.dxfStyle == d.no &&
           k.dxfStyleHeight == styles[size_t(d.no)].takasa;
}

} // namespace model

/*
 * Turns a device-independent bitmap into a QImage and prepares such images for drawing. Both
 * decoders first parse the info into a DibLayout, then hand that layout and the pixel bytes to one
 * shared row decoder. The row decoder relies on what the parsing has checked (positive sizes, a
 * known depth, a full palette), so it must not run on a layout that was refused. The remaining
 * functions work on finished images: they cut out a part, scale by a constant alpha, or make one
 * colour transparent.
 */
#include "platform/metafile_bitmap.h"

#include "platform/byte_io.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kColourMasks = 3;

struct DibLayout {
    std::int64_t width = 0;
    std::int64_t height = 0; // positive
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = kUncompressed;
    std::uint32_t masks[3] = {0, 0, 0};
    // For depths up to 8 this holds 1 << bitCount entries, so an index read from a row cannot fall
    // outside it; deeper bitmaps leave it empty.
    std::vector<QRgb> palette;
    std::size_t infoSize = 0; // header, masks and colour table
};

// The info header, masks and colour table; false when damaged or of a kind
// not read. `packed`: the rows follow the info directly.
bool readDibLayout(QByteArrayView info, bool paletteIndices, bool packed, DibLayout& d)
{
    ByteReader in(info);
    const std::uint32_t headerSize = in.u32();
    bool core = false;
    std::uint32_t used = 0;
    // The short header has unsigned 16-bit sizes and no compression field, so such a bitmap stays
    // uncompressed and bottom first. Its colour table has three bytes an entry instead of four.
    if (headerSize == 12) {
        core = true;
        d.width = in.u16();
        d.height = in.u16();
        in.u16(); // planes
        d.bitCount = in.u16();
    } else if (headerSize >= 40) {
        d.width = in.i32();
        const std::int32_t h = in.i32();
        in.u16(); // planes
        d.bitCount = in.u16();
        d.compression = in.u32();
        in.u32(); // image size
        in.u32(); // resolution
        in.u32();
        used = in.u32();
        in.u32(); // important colours
        d.topDown = h < 0;
        // Widened before the negation: the lowest 32-bit value, -2147483648, has no positive
        // counterpart in 32 bits.
        d.height = h < 0 ? -std::int64_t(h) : h;
        if (headerSize >= 52) {
            // Later headers hold the masks themselves.
            d.masks[0] = in.u32();
            d.masks[1] = in.u32();
            d.masks[2] = in.u32();
        }
        // Seeking to the declared size passes over fields of longer headers that are not read
        // here, so the colour table is looked for where the header ends.
        if (!in.ok() || !in.seek(headerSize))
            return false;
        // With a shorter header the masks stand between it and the colour table. Reading them here
        // also counts them in infoSize.
        if (d.compression == kColourMasks && headerSize < 52) {
            d.masks[0] = in.u32();
            d.masks[1] = in.u32();
            d.masks[2] = in.u32();
        }
    } else {
        return false;
    }
    if (!in.ok() || d.width <= 0 || d.height <= 0)
        return false;
    if (d.compression != kUncompressed && d.compression != kColourMasks)
        return false;
    if (d.compression == kColourMasks && d.bitCount != 16 && d.bitCount != 32)
        return false;
    switch (d.bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return false;
    }
    // Both factors are positive and at most 2^31, so the 64-bit product cannot overflow.
    if (std::uint64_t(d.width) * std::uint64_t(d.height) > kMaxMetafileBitmapPixels)
        return false;
    if (d.bitCount <= 8) {
        if (paletteIndices)
            return false;
        const std::uint32_t full = 1u << d.bitCount;
        // A count of 0 means a full table. A 4-bit bitmap with 5 colours reads 5 entries and
        // leaves the other 11 black.
        const std::uint32_t n = (used == 0 || used > full) ? full : used;
        d.palette.assign(full, qRgb(0, 0, 0));
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint8_t b = in.u8(), g = in.u8(), r = in.u8();
            if (!core)
                in.u8();
            d.palette[i] = qRgb(r, g, b);
        }
        if (!in.ok())
            return false;
    } else if (used != 0 && packed) {
        // Deeper bitmaps may carry a colour table for palette devices; the
        // rows of a packed bitmap follow it.
        if (!in.skip(std::size_t(used) * 4))
            return false;
    }
    // For a packed bitmap this is where the rows begin.
    d.infoSize = in.pos();
    return true;
}

// One channel of a masked pixel, widened to eight bits.
int maskedChannel(std::uint32_t pixel, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    // Worked for mask 0x03E0: shift 5, top 0x1F, width 5, max 31. A field value of 16 becomes (16
    // * 255 + 15) / 31 = 132, and 31 becomes 255.
    const int shift = std::countr_zero(mask);
    const std::uint32_t top = mask >> shift;
    // Held to 31 because shifting a 32-bit one by 32 is undefined. Of a mask with gaps, only the
    // lowest run of ones is used.
    const int width = std::min(std::countr_one(top), 31);
    const std::uint32_t max = (1u << width) - 1;
    const std::uint32_t v = (pixel >> shift) & max;
    return int((std::uint64_t(v) * 255 + max / 2) / max);
}

// `alpha`: a 32-bit bitmap without masks keeps its top byte as the alpha of
// premultiplied pixels.
QImage decodeRows(const DibLayout& d, QByteArrayView bits, bool alpha)
{
    alpha = alpha && d.bitCount == 32 && d.compression == kUncompressed;
    // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4
    // gives 16 bytes.
    const std::uint64_t stride = ((std::uint64_t(d.width) * d.bitCount + 31) / 32) * 4;
    // Checked before the image is allocated; it also keeps the reads below within `bits`.
    if (stride * std::uint64_t(d.height) > std::uint64_t(bits.size()))
        return {};
    QImage image(int(d.width), int(d.height),
                 alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    std::uint32_t masks[3] = {d.masks[0], d.masks[1], d.masks[2]};
    if (d.compression != kColourMasks) {
        // Without masks of its own a 16-bit pixel has five bits a channel, with red highest.
        if (d.bitCount == 16) {
            masks[0] = 0x7C00;
            masks[1] = 0x03E0;
            masks[2] = 0x001F;
        } else {
            masks[0] = 0xFF0000;
            masks[1] = 0x00FF00;
            masks[2] = 0x0000FF;
        }
    }
    const auto* base = reinterpret_cast<const unsigned char*>(bits.data());
    for (std::int64_t row = 0; row < d.height; ++row) {
        const unsigned char* src = base + std::size_t(stride) * std::size_t(row);
        const int y = int(d.topDown ? row : d.height - 1 - row);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (std::int64_t x = 0; x < d.width; ++x) {
            QRgb c = 0;
            switch (d.bitCount) {
            case 1:
                // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
                c = d.palette[(src[x >> 3] >> (7 - (x & 7))) & 1];
                break;
            case 4:
                c = d.palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15];
                break;
            case 8:
                c = d.palette[src[x]];
                break;
            case 16: {
                const std::uint32_t p = LoadLittleEndian<std::uint16_t>(src + 2 * x);
                c = qRgb(maskedChannel(p, masks[0]), maskedChannel(p, masks[1]),
                         maskedChannel(p, masks[2]));
                break;
            }
            case 24:
                c = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                break;
            case 32: {
                const std::uint32_t p = LoadLittleEndian<std::uint32_t>(src + 4 * x);
                if (alpha) {
                    // Premultiplied: no channel may exceed the alpha.
                    const int a = int(p >> 24);
                    c = qRgba(std::min(int((p >> 16) & 0xFF), a), std::min(int((p >> 8) & 0xFF), a),
                              std::min(int(p & 0xFF), a), a);
                    break;
                }
                c = qRgb(maskedChannel(p, masks[0]), maskedChannel(p, masks[1]),
                         maskedChannel(p, masks[2]));
                break;
            }
            }
            out[x] = alpha ? c : 0xFF000000u | c;
        }
    }
    return image;
}

} // namespace

QImage DecodeDib(QByteArrayView info, QByteArrayView bits, bool paletteIndices, bool* bottomUp,
                 bool alpha)
{
    DibLayout d;
    if (!readDibLayout(info, paletteIndices, false, d))
        return {};
    // Written once the info is accepted, even if the rows then prove too short; a refused info
    // leaves the caller's value alone.
    if (bottomUp)
        *bottomUp = !d.topDown;
    return decodeRows(d, bits, alpha);
}

QImage DecodePackedDib(QByteArrayView packed, bool paletteIndices, bool* bottomUp)
{
    DibLayout d;
    if (!readDibLayout(packed, paletteIndices, true, d))
        return {};
    if (bottomUp)
        *bottomUp = !d.topDown;
    return decodeRows(d, packed.sliced(qsizetype(d.infoSize)), false);
}

QImage DibSourcePart(const QImage& image, bool bottomUp, int x, int y, int width, int height)
{
    if (image.isNull())
        return {};
    // In 64 bits: the fields come straight from the file.
    std::int64_t left = x, top = y;
    const std::int64_t w = width, h = height;
    if (bottomUp)
        top = std::int64_t(image.height()) - y - h;
    const std::int64_t right = std::min<std::int64_t>(left + w, image.width());
    const std::int64_t bottom = std::min<std::int64_t>(top + h, image.height());
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    if (w <= 0 || h <= 0 || left >= right || top >= bottom)
        return {};
    // The whole image is returned as it is, sharing its pixels instead of copying them.
    if (left == 0 && top == 0 && right == image.width() && bottom == image.height())
        return image;
    return image.copy(int(left), int(top), int(right - left), int(bottom - top));
}

QImage BlendedBitmap(const QImage& image, unsigned constantAlpha)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (constantAlpha >= 255)
        return out;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            // Rounds to nearest: 200 at alpha 128 gives 100. Colour and alpha go through the same
            // scaling, so no channel comes to exceed the alpha and the pixel stays premultiplied.
            auto scale = [&](int v) { return (v * int(constantAlpha) + 127) / 255; };
            line[x] = qRgba(scale(qRed(p)), scale(qGreen(p)), scale(qBlue(p)), scale(qAlpha(p)));
        }
    }
    return out;
}

QImage KeyedBitmap(const QImage& image, std::uint32_t key)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    // The key has red in its lowest byte, so 0x000000FF matches pure red. qRgb sets the alpha to
    // 255, and the comparison below forces the same on each pixel, so a pixel's own alpha does not
    // matter.
    const QRgb match = qRgb(int(key & 0xFF), int((key >> 8) & 0xFF), int((key >> 16) & 0xFF));
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] | 0xFF000000u) == match)
                line[x] = 0;
    }
    return out;
}

} // namespace platform

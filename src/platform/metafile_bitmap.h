#pragma once
// Device-independent bitmaps as metafile records carry them: an info header
// with its colour table, and the rows of pixels.

#include <QByteArrayView>
#include <QImage>

#include <cstddef>
#include <cstdint>

namespace platform {

// The largest bitmap decoded, in pixels; a record claiming more is skipped.
inline constexpr std::size_t kMaxMetafileBitmapPixels = std::size_t(1) << 25;

// Decodes a bitmap from its info (header and colour table, or colour masks)
// and its pixel rows. Uncompressed bitmaps of 1, 4, 8, 16, 24 and 32 bits a
// pixel are read, with colour masks for 16 and 32; a null image when the
// bitmap is damaged, compressed, or its colours index a palette
// (`paletteIndices`), which a player without palettes cannot resolve.
// `bottomUp` learns whether the rows were stored bottom first. `alpha`: a
// 32-bit bitmap without masks keeps its top byte as the alpha of
// premultiplied pixels (Format_ARGB32_Premultiplied).
QImage DecodeDib(QByteArrayView info, QByteArrayView bits, bool paletteIndices,
                 bool* bottomUp = nullptr, bool alpha = false);

// The same for a packed bitmap: the info directly followed by the rows.
QImage DecodePackedDib(QByteArrayView packed, bool paletteIndices, bool* bottomUp = nullptr);

// The part of a decoded bitmap a record names by its source origin and size,
// with the origin at the lower left for a bitmap stored bottom first (the
// stored first row). A size reaching past the bitmap is cut to it; a null
// image when nothing of the bitmap is left.
QImage DibSourcePart(const QImage& image, bool bottomUp, int x, int y, int width, int height);

// The bitmap with its alpha scaled by a constant alpha (0 .. 255), as an
// alpha blend draws it over what is there.
QImage BlendedBitmap(const QImage& image, unsigned constantAlpha);

// The bitmap with every pixel of `key` (0x00BBGGRR) transparent.
QImage KeyedBitmap(const QImage& image, std::uint32_t key);

} // namespace platform

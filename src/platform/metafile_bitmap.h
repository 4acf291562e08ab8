#pragma once
// Device-independent bitmaps as metafile records carry them: an info header
// with its colour table, and the rows of pixels.

#include <QByteArrayView>
#include <QImage>

#include <cstddef>

namespace platform {

// The largest bitmap decoded, in pixels; a record claiming more is skipped.
inline constexpr std::size_t kMaxMetafileBitmapPixels = std::size_t(1) << 25;

// Decodes a bitmap from its info (header and colour table, or colour masks)
// and its pixel rows. Uncompressed bitmaps of 1, 4, 8, 16, 24 and 32 bits a
// pixel are read, with colour masks for 16 and 32; a null image when the
// bitmap is damaged, compressed, or its colours index a palette
// (`paletteIndices`), which a player without palettes cannot resolve.
// `bottomUp` learns whether the rows were stored bottom first.
QImage DecodeDib(QByteArrayView info, QByteArrayView bits, bool paletteIndices,
                 bool* bottomUp = nullptr);

// The same for a packed bitmap: the info directly followed by the rows.
QImage DecodePackedDib(QByteArrayView packed, bool paletteIndices, bool* bottomUp = nullptr);

// The part of a decoded bitmap a record names by its source origin and size,
// with the origin at the lower left for a bitmap stored bottom first (the
// stored first row). A size reaching past the bitmap is cut to it; a null
// image when nothing of the bitmap is left.
QImage DibSourcePart(const QImage& image, bool bottomUp, int x, int y, int width, int height);

} // namespace platform

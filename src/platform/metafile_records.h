#pragma once
// The record loops of the two metafile formats. Each record is read within
// its own length; a record whose length or counts do not fit ends the
// playback there.

#include "platform/metafile_header.h"
#include "platform/metafile_playback.h"

#include <QByteArrayView>
#include <QPointF>

#include <cstddef>
#include <cstdint>

namespace platform::metafile {

// Fields both formats share: a bitmap whose colours index the palette, and
// a text whose rectangle is filled with the back colour first.
inline constexpr std::uint32_t kDibPaletteIndices = 1;
inline constexpr std::uint32_t kTextOpaque = 0x0002;

// Plays a Windows metafile's records from `start` (past its headers).
void PlayWindowsRecords(Playback& play, QByteArrayView bytes, std::size_t start);

// Plays an enhanced metafile's records, its header record first.
void PlayEnhancedRecords(Playback& play, QByteArrayView bytes);

// The colour a pattern brush gives a fill: its bitmap's mean colour.
TColor MeanColour(const QImage& image, TColor fallback);

} // namespace platform::metafile

#pragma once
// The headers of Windows metafiles and enhanced metafiles: what a player
// needs to find the records and the picture's frame.

#include <QByteArrayView>
#include <QPointF>

#include <cstddef>
#include <cstdint>

namespace platform {

struct MetafileHeader {
    bool enhanced = false;
    // A Windows metafile with the 22-byte placeable header before its own.
    bool placeable = false;
    // Whether the placeable header's checksum (the exclusive or of its first
    // ten words) matches them. The player plays the records whatever it says.
    bool placeableChecksumMatches = false;
    // Offset of the first record (an enhanced metafile's header is its first
    // record, at 0).
    std::size_t recordsStart = 0;
    // Size of the object table the records index.
    int objectCount = 0;

    // Placeable Windows metafile: the frame in logical units and the units
    // to the inch. Enhanced metafile: the frame in 0.01 mm and the bounds in
    // the reference device's pixels, both with their right and bottom edges
    // included; the reference device's size in pixels and in millimetres.
    std::int32_t frameLeft = 0, frameTop = 0, frameRight = 0, frameBottom = 0;
    int unitsPerInch = 0;
    std::int32_t boundsLeft = 0, boundsTop = 0, boundsRight = 0, boundsBottom = 0;
    std::int32_t devicePixelsX = 0, devicePixelsY = 0;
    std::int32_t deviceMillimetresX = 0, deviceMillimetresY = 0;
};

// Reads the header at the start of `bytes`; false when they are no metafile.
bool ReadMetafileHeader(QByteArrayView bytes, MetafileHeader& header);

namespace metafile {

// The window a plain Windows metafile sets up in its first records, from
// `start` (past its headers): its frame, when no placeable header gives one.
// False when it sets no extent.
bool FindWindowsWindow(QByteArrayView bytes, std::size_t start, QPointF& origin,
                       QPointF& extent);

} // namespace metafile

} // namespace platform

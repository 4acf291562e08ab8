#pragma once
// Reading JWK files, the older figure files beside JWS: one small figure
// of lines, circles and arcs, points and texts behind a 400-byte header, for
// the figure library's browser and for placing.
//
// The file is little-endian: 200 header bytes kept as they are, 200 bytes of
// a comma-separated header text (the record counts, a base point, a
// magnification, the size of the text pool and the scale), then the line,
// arc, point and text records and the pool of the texts' bytes, one
// zero-ended code page 932 string per text. Coordinates are singles in file
// units; divided by the scale they become the figure units of the elements.
//
// A file whose header text does not parse or whose records do not all lie
// inside it is refused whole with a reason; only the text pool may end early.

#include "exchange/library_figure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace jwk {

// Record sizes in the file.
inline constexpr int HeaderHalfSize = 200;
inline constexpr int HeaderSize = 2 * HeaderHalfSize;
inline constexpr int LineRecordSize = 22;
inline constexpr int ArcRecordSize = 32;
inline constexpr int PointRecordSize = 12;
inline constexpr int TextRecordSize = 24;

// The header of a JWK file.
struct JwkHeader {
    QByteArray buff1; // the first 200 bytes, not interpreted
    QByteArray buff2; // the 200 bytes of the header text
    int32_t Sen_kazu = 0, En_kazu = 0, Ten_kazu = 0, Mozi_kazu = 0;
    double za_x = 0, za_y = 0; // base point; kept, not used
    double Bairitu = 0;        // magnification; kept, not used
    int32_t allmozi = 0;       // bytes of the text pool
    double Scale_Bunbo = 1;    // a scale of (almost) 0 reads as 1
};

// A JWK figure read: the header, the figure and the number of elements
// (the four counts added up).
struct JwkFigure : exchange::LibraryFigure {
    JwkHeader header;
    int32_t All_Kazu = 0;
};

// Parses the header text of buff2 into the counts and values of `h`. False,
// with the reason in `reason`, when the text holds more than nine fields, a
// count that is missing, negative or no whole number, or a value that is no
// number; `h` is left as it was then.
bool Heder_Read(QByteArrayView buff2, JwkHeader& h, QString& reason);

// Reads a JWK file from its bytes. False, with the reason, for a file that is
// shorter than its header, whose header text does not parse, or whose
// records run past its end; `out` is left as it was then.
bool ReadJwkBytes(QByteArrayView bytes, JwkFigure& out, QString& reason);

// Reads the JWK file `filenamae` (see ReadJwkBytes); a file that cannot be
// read is refused too.
bool jwkopen(const QString& filenamae, JwkFigure& out, QString& reason);

} // namespace jwk

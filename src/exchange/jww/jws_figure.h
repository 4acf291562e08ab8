#pragma once
// Turning a JWS figure file into a library figure: its lines, points, arcs,
// texts, dimensions and solids, and its block insertions expanded to any
// depth, as elements relative to the file's base point, with the texts'
// styles, the group scales and the extent the figure covers.
//
// A file the reader refuses, or one holding a value no element can take (a
// layer or group above 255, a text kind above 60, a text size beyond what a
// style holds), is refused whole with a reason and nothing is loaded.

#include "exchange/jww/jws_file.h"
#include "exchange/library_figure.h"

#include <QByteArrayView>
#include <QString>

#include <cstddef>

namespace jws {

// A figure whose blocks would expand past this many elements is refused.
inline constexpr std::size_t MaxFigureElements = 1'000'000;

// Reads a JWS figure from its bytes into `out`: out.LAll_Data, out.JwkStrList2,
// out.MaeGrupe_Scale, out.MyMoziRetu (taken in as the caller's starting styles,
// adjusted by the texts), out.extent with its margin, out.Scale_Bunbo.
// False with the reason, `out` left as it was, for a file it refuses.
bool ReadJwsFigureBytes(QByteArrayView bytes, exchange::LibraryFigure& out, QString& reason);
// The same from the file `filenamae`; a file that cannot be read is refused too.
bool jwsopen(const QString& filenamae, exchange::LibraryFigure& out, QString& reason);

// The same from a document the JWS reader has read.
bool JwsFigureOf(const JwsDocument& doc, exchange::LibraryFigure& out, QString& reason);

} // namespace jws

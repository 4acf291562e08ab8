#pragma once
// Loading a JWW or JWS file whole and saving one in a single step.

#include "platform/piece_io.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// Reads the whole file; false when it is missing, not a regular file, too
// large to be a drawing, or cannot be read.
bool LoadJwFile(const QString& fileName, QByteArray& bytes);

// A file opened to be read a piece at a time.
class JwFileInput {
public:
    // False as LoadJwFile when the file is no drawing to be read.
    bool open(const QString& fileName);
    platform::PieceReader& reader() { return *reader_; }

private:
    QFile file_;
    std::optional<platform::PieceReader> reader_;
};

// Writes `bytes` to a temporary file beside the target and renames it over
// the target, so a failure leaves the previous file whole. On failure
// `reason` (when given) says why.
bool SaveJwFile(const QString& fileName, const QByteArray& bytes, QString* reason);

#pragma once
// Loading a JWW or JWS file whole and saving one in a single step.

#include <QByteArray>
#include <QString>

// Reads the whole file; false when it is missing, not a regular file, too
// large to be a drawing, or cannot be read.
bool LoadJwFile(const QString& fileName, QByteArray& bytes);

// Writes `bytes` to a temporary file beside the target and renames it over
// the target, so a failure leaves the previous file whole. On failure
// `reason` (when given) says why.
bool SaveJwFile(const QString& fileName, const QByteArray& bytes, QString* reason);

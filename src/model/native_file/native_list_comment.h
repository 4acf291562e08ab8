#pragma once
// The comment a file list shows beside a native drawing, read from the
// file's first bytes alone: the magic, the version and the comment strings.
// The drawing is not loaded and nothing of the program changes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace model {

// The first `maxBytes` bytes (fewer for a shorter file) of a regular file;
// false for anything else (a folder, a pipe, a device) or a read error.
bool ReadRegularFileHead(const QString& path, int64_t maxBytes, QByteArray& head);

namespace ryj {

// The most bytes the three leading strings can take: each a Word length and
// as many bytes.
inline constexpr int64_t ListHeaderBytes = 3 * (2 + 0xFFFF);

// The comment of a header, in the form the version gives it (code page 932
// up to 3.17, UTF-16 above, as the drawing reader reads it); empty when a
// length runs past the bytes given.
QString ListCommentOfHeader(QByteArrayView header);
// The comment of a native file; empty when it is no regular file, cannot be
// read or its header is damaged.
QString ListComment(const QString& path);

} // namespace ryj
} // namespace model

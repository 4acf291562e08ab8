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

// From the list's own rule: a version of 4.0 or more carries the comment
// as UTF-16, older ones as code page 932. (The drawing reader switches at
// another version; the list keeps its rule so that it shows what the file
// dialogs of older files always showed.)
inline constexpr double FirstWideListComment = 4.0;

// The comment of a header; empty when a length runs past the bytes given.
QString ListCommentOfHeader(QByteArrayView header);
// The comment of a native file; empty when it is no regular file, cannot be
// read or its header is damaged.
QString ListComment(const QString& path);

} // namespace ryj
} // namespace model

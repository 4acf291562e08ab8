/*
 * Gets a drawing's comment in three steps: the file's head is read into memory, three counted
 * strings are cut from it in order, and the third is decoded in the form the second, the version,
 * selects. The cut strings are views into the head, which must outlive them. A failed step yields
 * an empty text, just as an empty comment does.
 */
#include "model/native_file/native_list_comment.h"

#include "model/native_file/native_file_parse.h"
#include "model/native_file/ry_open_save.h"
#include "platform/byte_io.h"
#include "platform/cp932.h"

#include <QFile>

#include <limits>

namespace model {

bool ReadRegularFileHead(const QString& path, int64_t maxBytes, QByteArray& head)
{
    // No size limit applies to the file itself, since maxBytes only caps the read; checking before
    // the open matters because opening a pipe could block.
    if (maxBytes < 0 || !IsBoundedRegularFile(path, std::numeric_limits<int64_t>::max()))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = f.read(maxBytes);
    // An empty result may mean an empty file or a failed read; the error state tells them apart.
    if (f.error() != QFileDevice::NoError)
        return false;
    head = std::move(bytes);
    return true;
}

namespace ryj {

namespace {

// Word n, then n bytes, held in `bytes` only when all are there.
bool ReadCountedBytes(platform::ByteReader& r, QByteArrayView& bytes)
{
    uint16_t n = 0;
    if (!r.u16(n) || !r.need(n))
        return false;
    bytes = QByteArrayView(reinterpret_cast<const char*>(r.current()), n);
    return r.skip(n);
}

QString AnsiCommentText(QByteArrayView bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return platform::FromCp932(nul < 0 ? bytes : bytes.first(nul));
}

QString WideText(QByteArrayView bytes)
{
    QString s;
    // Low byte first: 41 00 42 00 00 00 gives "AB"; an odd last byte is ignored.
    for (qsizetype k = 0; k + 1 < bytes.size(); k += 2) {
        const auto unit = static_cast<char16_t>(static_cast<uint8_t>(bytes[k]) |
                                                (static_cast<uint8_t>(bytes[k + 1]) << 8));
        if (unit == 0)
            break;
        s.append(QChar(unit));
    }
    return s;
}

} // namespace

QString ListCommentOfHeader(QByteArrayView header)
{
    platform::ByteReader r(header);
    QByteArrayView magic, version, comment;
    if (!ReadCountedBytes(r, magic) || !ReadCountedBytes(r, version) ||
        !ReadCountedBytes(r, comment))
        return {};
    return VersionValue(AnsiCommentText(version)) <= LastAnsiText ? AnsiCommentText(comment)
                                                                  : WideText(comment);
}

QString ListComment(const QString& path)
{
    QByteArray head;
    if (!ReadRegularFileHead(path, ListHeaderBytes, head))
        return {};
    return ListCommentOfHeader(head);
}

} // namespace ryj
} // namespace model

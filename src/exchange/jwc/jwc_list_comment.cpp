/*
 * Reads at most the first 200 bytes of a drawing and cuts the comment from their decoded text,
 * with no signature check.
 */
#include "exchange/jwc/jwc_list_comment.h"

#include "exchange/jwc/jwc_data.h"
#include "model/native_file/native_list_comment.h"
#include "platform/cp932.h"

#include <QByteArray>

#include <algorithm>

namespace jwc {

namespace {
constexpr int CommentStart = 40; // 0-based: the 41st character
constexpr int CommentLength = 63;
} // namespace

QString ListCommentOfHeader(QByteArrayView head)
{
    // A head shorter than the area is taken whole, as first() must not pass the end.
    QByteArrayView area = head.first(std::min<qsizetype>(head.size(), HeaderAreaSize));
    const qsizetype nul = area.indexOf('\0');
    if (nul >= 0)
        area = area.first(nul);
    // Decoded before the cut, so both constants count characters, not bytes; 40 characters or
    // fewer give an empty comment.
    return platform::FromCp932(area).mid(CommentStart, CommentLength);
}

QString ListComment(const QString& path)
{
    QByteArray head;
    if (!model::ReadRegularFileHead(path, HeaderAreaSize, head))
        return {};
    return ListCommentOfHeader(head);
}

} // namespace jwc

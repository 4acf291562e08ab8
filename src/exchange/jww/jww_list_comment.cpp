#include "exchange/jww/jww_list_comment.h"

#include "exchange/jww/jww_archive.h"
#include "model/native_file/native_list_comment.h"
#include "platform/byte_io.h"
#include "platform/cp932.h"

#include <algorithm>

namespace {

// Signature, version, the longest length prefix and a memo of 64 K UTF-16
// units: more than any list shows.
constexpr int64_t kJwwListHeadBytes = 8 + 4 + 7 + 2 * 0x10000;

const QByteArray kJwwListSignature = QByteArrayLiteral("JwwData.");

} // namespace

QString JwwListComment(const QString& path)
{
    QByteArray head;
    if (!model::ReadRegularFileHead(path, kJwwListHeadBytes, head))
        return {};
    platform::ByteReader r(head);
    if (Jww_ReadFixedStr(r, std::min<size_t>(8, r.remaining())) != kJwwListSignature)
        return {};
    uint32_t version = 0;
    if (!r.u32(version))
        return {};
    if (version == 230 || version >= 300) {
        JwString memo;
        if (!Jww_ReadCString(r, memo))
            return {};
        return memo.text();
    }
    // The oldest files: a Word length, then the bytes. A version between
    // those is none that was ever written.
    if (version >= 230)
        return {};
    uint16_t n = 0;
    if (!r.u16(n) || r.remaining() < n)
        return {};
    QByteArray bytes(n, '\0');
    if (!r.bytes(bytes.data(), n))
        return {};
    return platform::FromCp932(bytes);
}

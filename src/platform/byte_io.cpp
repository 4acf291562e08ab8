/*
 * Supplies the text decoding behind the checked reads, and the writer's late 32-bit patch and
 * zero-terminated UTF-16 output. Both decoders rely on the caller having checked that n bytes are
 * there.
 */
#include "platform/byte_io.h"

#include "platform/cp932.h"

#include <cstring>
#include <stdexcept>

namespace platform {

void ByteWriter::patchU32(size_t offset, uint32_t v)
{
    if (offset + 4 > size())
        throw std::out_of_range("ByteWriter::patchU32 past the end");
    // Low byte first, matching put: 0x01020304 is stored as 04 03 02 01.
    for (size_t i = 0; i < 4; ++i)
        buf_[static_cast<qsizetype>(offset + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

QString Utf16TextAt(const unsigned char* p, size_t n)
{
    const size_t units = n / 2;
    size_t len = 0;
    // Both bytes must be zero to end the text, so 41 00 counts as a unit.
    while (len < units && (p[2 * len] | p[2 * len + 1]) != 0)
        ++len;
    QString t(static_cast<qsizetype>(len), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(t.data());
    for (size_t k = 0; k < len; ++k)
        d[k] = static_cast<char16_t>(p[2 * k] | (p[2 * k + 1] << 8));
    return t;
}

QString Cp932TextAt(const unsigned char* p, size_t n)
{
    const auto* text = reinterpret_cast<const char*>(p);
    const void* zero = std::memchr(text, 0, n);
    // Without a zero byte all n bytes are text.
    const size_t len = zero ? static_cast<size_t>(static_cast<const char*>(zero) - text) : n;
    return FromCp932(QByteArrayView(text, static_cast<qsizetype>(len)));
}

void WriteUtf16Text(ByteWriter& w, QStringView text)
{
    for (QChar c : text)
        w.u16(c.unicode());
    w.u16(0);
}

} // namespace platform

#include "platform/byte_io.h"

#include <stdexcept>

namespace platform {

void ByteWriter::patchU32(size_t offset, uint32_t v)
{
    if (offset + 4 > size())
        throw std::out_of_range("ByteWriter::patchU32 past the end");
    for (size_t i = 0; i < 4; ++i)
        buf_[static_cast<qsizetype>(offset + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

bool ReadUtf16Text(ByteReader& rd, size_t n, QString& out)
{
    if (!rd.need(n))
        return false;
    const unsigned char* p = rd.current();
    const size_t units = n / 2;
    size_t len = 0;
    while (len < units && (p[2 * len] | p[2 * len + 1]) != 0)
        ++len;
    QString t(static_cast<qsizetype>(len), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(t.data());
    for (size_t k = 0; k < len; ++k)
        d[k] = static_cast<char16_t>(p[2 * k] | (p[2 * k + 1] << 8));
    out = std::move(t);
    return rd.skip(n);
}

void WriteUtf16Text(ByteWriter& w, QStringView text)
{
    for (QChar c : text)
        w.u16(c.unicode());
    w.u16(0);
}

} // namespace platform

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

} // namespace platform

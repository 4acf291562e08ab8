// Figure records arrive in files and clipboard stocks: reading 104-byte
// images must stop cleanly at the end of the bytes and write back the same.
#include "model/rdata.h"
#include "platform/byte_io.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::ByteReader rd(data, size);
    Rdata r;
    while (model::ReadRdataImage(rd, r)) {
        platform::ByteWriter w;
        model::WriteRdataImage(w, r);
        if (w.size() != model::RdataImageSize)
            __builtin_trap();
    }
    return 0;
}

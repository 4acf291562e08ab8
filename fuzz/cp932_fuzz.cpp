// Text from files arrives as CP932 bytes of any quality: decoding must never
// read past the input, and what decodes must encode again.
#include "platform/cp932.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView in(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = platform::FromCp932(in);
    const QByteArray again = platform::ToCp932(text);
    if (platform::FromCp932(again) != text)
        __builtin_trap();
    return 0;
}

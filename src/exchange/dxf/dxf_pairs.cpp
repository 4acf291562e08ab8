#include "exchange/dxf/dxf_pairs.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace dxf {

[[gnu::noinline]] bool LongDecimal(uint64_t m, int decimals, bool negative, double& out)
{
    if constexpr (std::numeric_limits<long double>::digits != 64 ||
                  std::numeric_limits<long double>::radix != 2) {
        return false;
    } else {
        static constexpr auto powers = [] {
            std::array<long double, 20> p{};
            long double t = 1;
            for (long double& v : p) {
                v = t;
                t *= 10;
            }
            return p;
        }();
        if (decimals >= int(powers.size()))
            return false;
        const long double q = static_cast<long double>(m) / powers[size_t(decimals)];
        uint64_t significand = 0;
        std::memcpy(&significand, &q, sizeof significand);
        if ((significand & 0x7ff) == 0x400)
            return false;
        const double d = static_cast<double>(q);
        out = negative ? -d : d;
        return true;
    }
}

Numeric ReadNumber(QByteArrayView v, double& out)
{
    const char* b = v.data();
    const char* e = b + v.size();
    if (b < e && *b == '+')
        ++b;
    if (b == e)
        return Numeric::None;
    if (PlainDecimal(b, e, out))
        return Numeric::Finite;
    double d = 0;
    const auto r = std::from_chars(b, e, d, std::chars_format::general);
    if (r.ptr != e)
        return Numeric::None;
    if (r.ec == std::errc::result_out_of_range) {
        // Only the C library says whether it was too large or too small.
        static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
        const std::string digits(b, e);
        d = strtod_l(digits.c_str(), nullptr, c);
    } else if (r.ec != std::errc()) {
        return Numeric::None;
    }
    out = d;
    return std::isfinite(d) ? Numeric::Finite : Numeric::NotFinite;
}

// A value as a finite number, `fallback` for anything else.
double FiniteOr(QByteArrayView v, double fallback)
{
    double d = 0;
    return ReadNumber(v, d) == Numeric::Finite ? d : fallback;
}

// A binary DXF file starts with a sentinel of 22 bytes: a name of 7 letters,
// then these.
bool IsBinaryDxf(PassSource& source)
{
    static constexpr char kSentinelEnd[] = " Binary DXF\r\n\x1a";
    constexpr size_t kName = 7, kEnd = sizeof kSentinelEnd; // with its zero byte
    if (source.size() < kName + kEnd)
        return false;
    platform::PieceReader& head = source.pass(0, source.size());
    head.need(kName + kEnd);
    return head.available() >= kName + kEnd && std::memcmp(head.current() + kName, kSentinelEnd, kEnd) == 0;
}

} // namespace dxf

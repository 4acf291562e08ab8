#include "exchange/dxf/dxf_pairs.h"

#include <algorithm>
#include <array>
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

namespace {

// A number of a program that writes numbers in a locale of decimal commas
// ("2,5"): its one comma, at `comma`, read as the decimal point. Only a
// value that is no number otherwise comes here, so that the numbers of
// every other file cost nothing more.
[[gnu::noinline]] Numeric DecimalComma(const char* b, const char* e, const char* comma, double& out)
{
    std::array<char, 64> dotted{};
    const auto size = size_t(e - b);
    if (size >= dotted.size() || std::find(comma + 1, e, ',') != e || std::find(b, comma, '.') != comma)
        return Numeric::None;
    std::copy(b, e, dotted.begin());
    dotted[size_t(comma - b)] = '.';
    return ReadNumber(QByteArrayView(dotted.data(), qsizetype(size)), out);
}

} // namespace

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
        return r.ptr != b && *r.ptr == ',' ? DecimalComma(b, e, r.ptr, out) : Numeric::None;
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

#include "platform/cp932.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace platform {

namespace {

// One conversion descriptor per direction and thread, opened once: opening is
// far dearer than converting a short text.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        // iconv_open reports failure as -1, not null. Throwing here means the destructor does not
        // run, so the bad descriptor is never closed.
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    iconv_t get()
    {
        // The descriptor is reused from call to call, so state left by an earlier text must not
        // leak into the next.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr); // back to the initial state
        return cd_;
    }

private:
    iconv_t cd_;
};

Converter& encoder()
{
    // A descriptor carries conversion state, so two threads must not share one. It is opened on
    // the thread's first use and closed when the thread ends.
    thread_local Converter c("CP932", "UTF-16LE");
    return c;
}

Converter& decoder()
{
    thread_local Converter c("UTF-16LE", "CP932");
    return c;
}

char16_t standIn(char16_t c)
{
    switch (c) {
    case 0x2212: return 0xFF0D; // minus sign -> full-width hyphen-minus
    case 0x301C: return 0xFF5E; // wave dash -> full-width tilde
    case 0x2016: return 0x2225; // double vertical line -> parallel to
    case 0x2014: return 0x2015; // em dash -> horizontal bar
    case 0x00A2: return 0xFFE0; // cent sign
    case 0x00A3: return 0xFFE1; // pound sign
    case 0x00AC: return 0xFFE2; // not sign
    default: return IsDiameterMark(c) ? char16_t(0x03C6) : c;
    }
}

bool isAscii(QStringView s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

QByteArray ToCp932(QStringView s)
{
    if (isAscii(s))
        return s.toLatin1();
    QByteArray out;
    out.reserve(s.size() * 2);
    iconv_t cd = encoder().get();
    // One character (or surrogate pair) at a time through iconv would be slow;
    // convert runs and step over what fails.
    std::u16string text(s.utf16(), static_cast<size_t>(s.size()));
    for (auto& c : text)
        c = standIn(c);
    size_t i = 0;
    const size_t n = text.size();
    char buf[256];
    while (i < n) {
        char* in = reinterpret_cast<char*>(text.data() + i);
        size_t inLeft = (n - i) * 2;
        char* outp = buf;
        size_t outLeft = sizeof buf;
        const size_t r = iconv(cd, &in, &inLeft, &outp, &outLeft);
        out.append(buf, static_cast<qsizetype>(outp - buf));
        // inLeft counts bytes, i counts UTF-16 units: with n = 5 and 4 bytes left, i becomes 3.
        i = n - inLeft / 2;
        if (r == static_cast<size_t>(-1)) {
            // The buffer is full, which is no error: 200 two-byte characters come out as 128, then
            // 72.
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL: one unmappable character (a pair counts as one).
            out.append('?');
            const char16_t c = text[i];
            i += (c >= 0xD800 && c < 0xDC00 && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) ? 2 : 1;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

QString FromCp932(QByteArrayView bytes)
{
    bool ascii = true;
    for (char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return QString::fromLatin1(bytes);

    QString out;
    out.reserve(bytes.size());
    iconv_t cd = decoder().get();
    const char* data = bytes.data();
    const size_t n = static_cast<size_t>(bytes.size());
    size_t i = 0;
    char16_t buf[256];
    while (i < n) {
        char* in = const_cast<char*>(data + i);
        size_t inLeft = n - i;
        char* outp = reinterpret_cast<char*>(buf);
        size_t outLeft = sizeof buf;
        const size_t r = iconv(cd, &in, &inLeft, &outp, &outLeft);
        out.append(QStringView(buf, (reinterpret_cast<char16_t*>(outp) - buf)));
        i = n - inLeft;
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG)
                continue;
            // An invalid or truncated sequence: one "?" for its first byte.
            out.append(QLatin1Char('?'));
            // Only one byte is skipped, so the next is decoded afresh: 0x81 0x20 gives "?" and a
            // space.
            ++i;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

bool IsDiameterMark(char16_t c)
{
    return c == 0x03C6 || c == 0x2300 || c == 0x2205 || c == 0x00D8;
}

std::vector<char32_t> Cp932Replaced(QStringView s)
{
    std::vector<char32_t> lacking;
    if (isAscii(s))
        return lacking;
    const QByteArray whole = ToCp932(s);
    // The second byte of a CP932 pair is never below 0x40, so each 0x3F is a whole "?". Equal
    // counts therefore mean nothing was replaced, and the slow pass is spared.
    if (whole.count('?') == s.count(u'?'))
        return lacking;
    for (qsizetype i = 0; i < s.size();) {
        const qsizetype n = s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QStringView one = s.mid(i, n);
        i += n;
        if (one == u"?" || ToCp932(one) != "?")
            continue;
        const char32_t c = n == 2 ? QChar::surrogateToUcs4(one.at(0), one.at(1)) : one.at(0).unicode();
        if (std::find(lacking.begin(), lacking.end(), c) == lacking.end())
            lacking.push_back(c);
    }
    return lacking;
}

bool CanEncodeCp932(QStringView s)
{
    if (isAscii(s))
        return true;
    return FromCp932(ToCp932(s)) == s;
}

} // namespace platform

/*
 * Reads whole files into text and lines, and builds text files in memory before writing them out.
 * ReadLines chains the reading side: Load fetches the bytes through Open, Decode strips the mark
 * and converts, and SplitLines cuts the result. On the writing side, line and asciiLine append to
 * one 8-bit buffer, bytes() turns that buffer into the final encoding, and save passes the result
 * to SaveBytes. The functions that touch a file return false on failure and set the message only
 * when the caller gave a pointer for it.
 */
#include "platform/text_file.h"

#include "platform/cp932.h"
#include "platform/replacing_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <sys/stat.h>

#include <cstring>

namespace platform {

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

bool StartsWith(QByteArrayView bytes, const char* mark, qsizetype n)
{
    return bytes.size() >= n && QByteArrayView(bytes.data(), n) == QByteArrayView(mark, n);
}

// Checks a path before it is opened: it must exist, be a regular file and hold at most maxBytes (a
// file of exactly that size passes). stat follows symbolic links, so a link to a regular file is
// accepted. The type is tested before the file is opened because opening a pipe, for one, could
// block.
bool IsRegularFile(const QString& path, int64_t maxBytes, QString* error)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (error)
            *error = QStringLiteral("ファイルが見つかりません。");
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        if (error)
            *error = QStringLiteral("通常のファイルではありません。");
        return false;
    }
    if (st.st_size > maxBytes) {
        if (error)
            *error = QStringLiteral("ファイルが大きすぎます。");
        return false;
    }
    return true;
}

} // namespace

// A mark wins over what the caller named. No mark here is the start of another, so the order of
// the three tests does not affect the result. With Cp932 named and no mark, the bytes are not
// examined at all.
TextEncoding TextFile::Detect(QByteArrayView bytes, TextEncoding withoutMark,
                              qsizetype* markLength)
{
    qsizetype mark = 0;
    TextEncoding e = withoutMark;
    if (StartsWith(bytes, kUtf8Mark, 3)) {
        mark = 3;
        e = TextEncoding::Utf8Bom;
    } else if (StartsWith(bytes, "\xFF\xFE", 2)) {
        mark = 2;
        e = TextEncoding::Utf16Le;
    } else if (StartsWith(bytes, "\xFE\xFF", 2)) {
        mark = 2;
        e = TextEncoding::Utf16Be;
    } else if (withoutMark != TextEncoding::Cp932 && !IsValidUtf8(bytes)) {
        // For example 82 A0 with Utf8 named: 82 cannot begin a UTF-8 sequence, so the bytes are
        // taken as Cp932. Pure ASCII passes as UTF-8.
        e = TextEncoding::Cp932;
    } else if (withoutMark != TextEncoding::Cp932) {
        e = TextEncoding::Utf8;
    }
    if (markLength)
        *markLength = mark;
    return e;
}

QString TextFile::DecodeAs(QByteArrayView bytes, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Cp932:
        return FromCp932(bytes);
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: {
        // The file's mark is gone before the bytes come here, so a U+FEFF
        // at their start is the text's own first character, kept (a line
        // may well begin with one). Stateless: a sequence cut short at the
        // end becomes a replacement character instead of vanishing.
        QStringDecoder dec(encoding == TextEncoding::Utf16Le   ? QStringDecoder::Utf16LE
                           : encoding == TextEncoding::Utf16Be ? QStringDecoder::Utf16BE
                                                               : QStringDecoder::Utf8,
                           QStringConverter::Flag::ConvertInitialBom |
                               QStringConverter::Flag::Stateless);
        return dec(bytes);
    }
    }
    return {};
}

QString TextFile::Decode(QByteArrayView bytes, TextEncoding withoutMark, TextEncoding* used)
{
    qsizetype mark = 0;
    const TextEncoding e = Detect(bytes, withoutMark, &mark);
    if (used)
        *used = e;
    // The slice stays in range even for empty input, since mark is above zero only when that many
    // bytes were matched.
    return DecodeAs(bytes.sliced(mark), e);
}

bool TextFile::IsValidUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte sets how many bytes follow, the first bits of the code point, and the
        // smallest code point that needs this length.
        int follow = 0;
        uint32_t cp = 0;
        uint32_t least = 0;
        if ((c & 0xE0) == 0xC0) {
            follow = 1;
            cp = c & 0x1F;
            least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            follow = 2;
            cp = c & 0x0F;
            least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            follow = 3;
            cp = c & 0x07;
            least = 0x10000;
        } else {
            // A continuation byte (80 to BF) with no lead before it, or F8 and above.
            return false;
        }
        // Must come before the loop, which reads p[i + follow]; a sequence cut off by the end of
        // the input counts as invalid.
        if (n - i - 1 < follow)
            return false;
        for (int k = 1; k <= follow; ++k) {
            const unsigned char t = p[i + k];
            if ((t & 0xC0) != 0x80)
                return false;
            // Each byte adds six bits: E3 81 82 goes from 3 to 0xC1 to 0x3042.
            cp = (cp << 6) | (t & 0x3F);
        }
        // The bit patterns alone let these through: C0 80 gives 0, below its least of 0x80; ED A0
        // 80 gives the surrogate 0xD800; F4 90 80 80 gives 0x110000.
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += follow + 1;
    }
    return true;
}

// Empty lines inside the text are kept: "a\r\n\nb" gives "a", "" and "b", while "a\n" gives only
// "a" and an empty text gives no lines.
QStringList TextFile::SplitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start).toString());
        // Steps over the LF of a CR LF pair, which would otherwise end a second, empty line.
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.sliced(start).toString());
    return lines;
}

// Also works on undecoded Cp932, where the second byte of a character is 0x40 or above and so
// cannot be mistaken for CR or LF. The bytes must outlive the returned views.
std::vector<QByteArrayView> TextFile::SplitLines(QByteArrayView bytes)
{
    std::vector<QByteArrayView> lines;
    const char* p = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = p[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.emplace_back(p + start, i - start);
        if (c == '\r' && i + 1 < n && p[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.emplace_back(p + start, n - start);
    return lines;
}

// The file object passed in must not be open yet, as its name is set here. If the check of the
// path fails, it is left untouched.
bool TextFile::Open(const QString& path, QFile& file, QString* error, int64_t maxBytes)
{
    if (!IsRegularFile(path, maxBytes, error))
        return false;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool TextFile::Load(const QString& path, QByteArray& bytes, QString* error, int64_t maxBytes)
{
    QFile f;
    if (!Open(path, f, error, maxBytes))
        return false;
    QByteArray data = f.readAll();
    // readAll has no failure value of its own, so only error() tells a broken read from a short
    // file. The caller's bytes are replaced only after this test.
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = f.errorString();
        return false;
    }
    bytes = std::move(data);
    return true;
}

bool TextFile::ReadLines(const QString& path, QStringList& lines, TextEncoding withoutMark,
                         QString* error, TextEncoding* used)
{
    QByteArray bytes;
    if (!Load(path, bytes, error))
        return false;
    lines = SplitLines(Decode(bytes, withoutMark, used));
    return true;
}

TextFile::TextFile(TextEncoding encoding) : encoding_(encoding) {}

// Pure ASCII text is copied unit by unit without a converter, since its bytes are the same in
// Cp932 and UTF-8. One character of 0x80 or above sends the whole line through the conversion.
void TextFile::line(QStringView text)
{
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) {
        const qsizetype at = body_.size();
        body_.resize(at + text.size() + 2);
        char* out = body_.data() + at;
        for (QChar c : text)
            *out++ = static_cast<char>(c.unicode());
        out[0] = '\r';
        out[1] = '\n';
        return;
    } else {
        switch (encoding_) {
        case TextEncoding::Cp932:
            body_ += ToCp932(text);
            break;
        case TextEncoding::Utf8:
        case TextEncoding::Utf8Bom:
        case TextEncoding::Utf16Le: // converted as a whole by bytes()
        case TextEncoding::Utf16Be:
            body_ += text.toUtf8();
            break;
        }
    }
    body_ += "\r\n";
}

void TextFile::asciiLine(QByteArrayView text)
{
    // Straight into the buffer: the writers of long files put out millions
    // of short lines.
    const qsizetype at = body_.size();
    // Growing the buffer may move it, so text must not be a view into body_, and the write pointer
    // is taken only afterwards.
    body_.resize(at + text.size() + 2);
    char* out = body_.data() + at;
    // An empty view may hold a null pointer, which memcpy must not be given even for a length of
    // zero.
    if (!text.isEmpty())
        std::memcpy(out, text.data(), static_cast<size_t>(text.size()));
    out[text.size()] = '\r';
    out[text.size() + 1] = '\n';
}

// The mark is added only here, so size() counts the 8-bit body alone. One line "A" has a size() of
// 3, but as Utf16Le it comes out as FF FE 41 00 0D 00 0A 00, eight bytes.
QByteArray TextFile::bytes() const
{
    switch (encoding_) {
    case TextEncoding::Utf8Bom:
        return QByteArray(kUtf8Mark, 3) + body_;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: {
        // The body was built as 8-bit text; a UTF-16 file is its
        // conversion with the mark in front.
        const QString text = DecodeAs(body_, TextEncoding::Utf8);
        // Without a flag asking for it the encoder writes no mark, so the one put in front below
        // is the only one.
        QStringEncoder enc(encoding_ == TextEncoding::Utf16Le ? QStringEncoder::Utf16LE
                                                               : QStringEncoder::Utf16BE);
        return (encoding_ == TextEncoding::Utf16Le ? QByteArray("\xFF\xFE", 2)
                                                   : QByteArray("\xFE\xFF", 2)) +
               QByteArray(enc(text));
    }
    case TextEncoding::Cp932:
    case TextEncoding::Utf8:
        break;
    }
    return body_;
}

bool TextFile::save(const QString& path, QString* error) const
{
    return SaveBytes(path, bytes(), error);
}

bool TextFile::SaveBytes(const QString& path, QByteArrayView bytes, QString* error)
{
    ReplacingFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // A short write counts as a failure: the writing is cancelled and commit is never reached.
    if (f.write(bytes.data(), bytes.size()) != bytes.size()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

} // namespace platform

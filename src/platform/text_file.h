#pragma once
// The program's text files (exchange files, settings lists, drawing exchange
// formats): read whole and decoded, written whole.
//
// Reading: a byte-order mark decides the encoding (UTF-8, UTF-16 LE or BE);
// without one the caller names it: code page 932, or UTF-8 where the format
// allows it, in which case a file that is not valid UTF-8 is read as code
// page 932 after all. Lines end at CR LF, LF or CR.
//
// Writing: every line ends with CR LF; the text is encoded as the format
// names it; the file is built in memory and written through a temporary file
// in the same folder that replaces the target only when every byte is on
// disk, so a failed write leaves the previous file whole.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace platform {

enum class TextEncoding {
    Cp932,   // code page 932, no mark
    Utf8,    // UTF-8, no mark
    Utf8Bom, // UTF-8 with its byte-order mark
    Utf16Le, // UTF-16 little-endian with its mark
    Utf16Be, // UTF-16 big-endian with its mark
};

class TextFile {
public:
    // ---- Reading ----

    // The largest text file read: far beyond any drawing exchanged, small
    // enough that the whole file and its lines fit in memory.
    static constexpr int64_t MaxBytes = int64_t(1) << 30;

    // The encoding of `bytes`: the one its byte-order mark names (and the
    // mark's length in `markLength`), otherwise `withoutMark` (Cp932 or
    // Utf8; Utf8 becomes Cp932 when the bytes are not valid UTF-8).
    static TextEncoding Detect(QByteArrayView bytes, TextEncoding withoutMark,
                               qsizetype* markLength = nullptr);
    // The text of `bytes`, decoded as Detect says (the mark left out).
    static QString Decode(QByteArrayView bytes, TextEncoding withoutMark,
                          TextEncoding* used = nullptr);
    // Decodes bytes without a mark in one encoding: Cp932, or UTF-8 for the
    // other encodings.
    static QString DecodeAs(QByteArrayView bytes, TextEncoding encoding);
    // True when the bytes are well-formed UTF-8 (no overlong forms, no
    // surrogates, nothing above U+10FFFF).
    static bool IsValidUtf8(QByteArrayView bytes);

    // The lines of a text: split at CR LF, LF and CR; a line end at the very
    // end does not start another line.
    static QStringList SplitLines(QStringView text);
    // The same on bytes of an ASCII-compatible encoding; the views point
    // into `bytes`.
    static std::vector<QByteArrayView> SplitLines(QByteArrayView bytes);

    // The whole file; false (with the reason in `error`) when it is no
    // regular file of at most `maxBytes` bytes or cannot be read.
    static bool Load(const QString& path, QByteArray& bytes, QString* error = nullptr,
                     int64_t maxBytes = MaxBytes);
    // The same file opened for reading, to be read a piece at a time.
    static bool Open(const QString& path, QFile& file, QString* error = nullptr,
                     int64_t maxBytes = MaxBytes);
    // Load, Decode and SplitLines in one step.
    static bool ReadLines(const QString& path, QStringList& lines,
                          TextEncoding withoutMark = TextEncoding::Cp932,
                          QString* error = nullptr, TextEncoding* used = nullptr);

    // ---- Writing ----

    explicit TextFile(TextEncoding encoding = TextEncoding::Cp932);

    // Appends one line and its CR LF.
    void line(QStringView text);
    // Appends one line of ASCII bytes (numbers, keywords) and its CR LF.
    void asciiLine(QByteArrayView text);

    // The file as it will be written, byte-order mark included.
    QByteArray bytes() const;
    qsizetype size() const { return body_.size(); }
    void reserve(qsizetype n) { body_.reserve(n); }

    // Writes the file through a temporary file; false, with the reason in
    // `error`, when it could not be written (the previous file is whole).
    bool save(const QString& path, QString* error = nullptr) const;
    // The same for bytes built elsewhere.
    static bool SaveBytes(const QString& path, QByteArrayView bytes, QString* error = nullptr);

private:
    TextEncoding encoding_;
    QByteArray body_;
};

} // namespace platform

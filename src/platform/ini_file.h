#pragma once
// The settings files of the program folder, held in memory: read whole when
// the object is made, looked up and changed there, and written back whole
// with updateFile().
//
// Section and key names are compared without regard to case; of two equal
// keys in one section the first counts. Lines the program never set are
// written back exactly as they were read (comments, blank lines, spacing,
// line ends, and bytes that are not text in the file's encoding), so a file
// that was only read is rewritten byte for byte. Bytes that do not decode are
// seen as U+FFFD (UTF-8, UTF-16) or "?" (code page 932) by the lookups; a key
// line that is set keeps its key's bytes as read. An odd last byte of a
// UTF-16 file stays the last byte.
//
// Encoding: a byte-order mark decides (UTF-8, UTF-16 LE or BE); a file
// without one is code page 932. The file is written in the encoding it was
// read in, except that a code page 932 file that would lose a character of a
// new value is written as UTF-8 with a byte-order mark instead (every line is
// then converted, a byte that was not code page 932 as "?"). A new file is
// code page 932.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

class IniFile {
public:
    enum class Encoding { Cp932, Utf8Bom, Utf16LeBom, Utf16BeBom };

    // Reads the file; a missing or unreadable file gives an empty one.
    explicit IniFile(const QString& fileName);

    const QString& fileName() const { return fileName_; }
    Encoding encoding() const { return encoding_; }

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    // The value with blanks around it removed; `fallback` when the key is
    // missing.
    QString readString(const QString& section, const QString& key,
                       const QString& fallback = QString()) const;
    // The keys of a section in file order (first of duplicates only).
    QStringList readSection(const QString& section) const;
    QStringList sections() const;

    // Sets the value: the first line of the key is replaced in place; a new
    // key goes after the last key line of its section; a new section goes at
    // the end of the file. A section, key or value holding a line break (CR
    // or LF) would add lines of its own to the file, which the next read
    // takes as sections and keys: it is not written (the key keeps what it
    // had, or stays missing) and the answer is false.
    bool writeString(const QString& section, const QString& key, const QString& value);
    // Whether `value` written as a value reads back as it is: no line break
    // in it, and no blank or control character (up to U+0020) at either end,
    // which readString takes off. A writer whose value must come back whole
    // (a file name) leaves out one that would not.
    static bool KeepsAsWritten(const QString& value);
    void deleteKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);

    // Writes the whole file through a temporary file in the same folder,
    // renamed over the target. False when the file could not be written (the
    // old file is then left as it was).
    bool updateFile();
    // Why the last updateFile failed, in the system's words; empty after
    // one that did not.
    const QString& errorString() const { return error_; }

    // The bytes updateFile() would write.
    QByteArray toBytes() const;

private:
    struct Line {
        QString text;       // decoded line without its line end
        QByteArray raw;     // its bytes in the encoding read, without the line end
        QByteArray eol;     // the line end as read: "\r\n", "\n", "\r" or none
        bool rawValid = false; // `raw` holds the line (as read, or as set)
        uint8_t kind = 0;      // KindOther, KindHeader or KindKey
    };
    static constexpr uint8_t KindOther = 0, KindHeader = 1, KindKey = 2;
    static uint8_t KindOf(const QString& text);
    // Moves every indexed line number from `at` on by one (a line was
    // inserted there).
    void shiftIndex(int at);

    // Index of the line of a section header, or -1.
    int findSection(const QString& section) const;
    // The end (exclusive) of the section that starts at header line `start`.
    int sectionEnd(int start) const;
    // Index of the first line of the key in the section, or -1.
    int findKey(int sectionLine, const QString& key) const;
    void parse(const QByteArray& bytes);
    QByteArray newLineEnd() const;
    bool needsUtf8() const;

    // Where sections and keys lie (first of each, names in lower case),
    // rebuilt after lines were added or removed.
    struct Index {
        QHash<QString, int> sections;        // section -> header line
        QHash<QString, QHash<QString, int>> keys; // section -> key -> line
    };
    const Index& index() const;
    void invalidate() { indexValid_ = false; }

    QString fileName_;
    QString error_; // why the last updateFile failed
    Encoding encoding_ = Encoding::Cp932;
    std::vector<Line> lines_;
    // The odd last byte of a UTF-16 file, kept after everything else.
    QByteArray oddTail_;
    mutable Index index_;
    mutable bool indexValid_ = false;
};

// The section name of a header line ("[name]" with blanks allowed around),
// or a null string when the line is no header.
QString IniSectionName(const QString& line);
// Splits a key line at its first "=": key and value, each without the blanks
// around them. False for a comment (";" first), a blank line or a line
// without "=".
bool IniKeyValue(const QString& line, QString& key, QString& value);

} // namespace platform

// Text files: the encoding a mark or the caller decides, lines at every kind
// of line end, CR LF and the named encoding on writing, and files replaced
// whole or not at all.

#include "platform/cp932.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace text_file_test {

using platform::TextEncoding;
using platform::TextFile;

namespace {

QByteArray Utf16(const QString& s, bool little)
{
    QStringEncoder enc(little ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    return (little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF")) + QByteArray(enc(s));
}

} // namespace

// A mark in the bytes outranks the encoding the caller names. Without a mark the caller's choice
// holds, except that bytes which are not valid UTF-8 are read as code page 932 when UTF-8 was
// asked for. The reverse is not tried: UTF-8 bytes under a code page 932 request come out as code
// page 932 text.
TEST(TextFile, EncodingByMarkOrByTheCaller)
{
    const QString jp = QStringLiteral("平面図　ｱ");
    const struct {
        const char* what;
        QByteArray bytes;
        // What the caller passes to Decode; in the rows with a mark it differs from the encoding
        // expected, so that only the mark can lead to the right answer.
        TextEncoding withoutMark;
        TextEncoding used;
        // In the rows cut short, the two stray UTF-8 bytes E5 B9 give two U+FFFD, while the odd
        // last byte of UTF-16 gives one.
        QString text;
    } cases[] = {
        {"code page 932", platform::ToCp932(jp), TextEncoding::Cp932, TextEncoding::Cp932, jp},
        {"UTF-8 asked for", jp.toUtf8(), TextEncoding::Utf8, TextEncoding::Utf8, jp},
        {"UTF-8 asked for, code page 932 given", platform::ToCp932(jp), TextEncoding::Utf8,
         TextEncoding::Cp932, jp},
        {"UTF-8 bytes where code page 932 is the rule", jp.toUtf8(), TextEncoding::Cp932,
         TextEncoding::Cp932, platform::FromCp932(jp.toUtf8())},
        {"UTF-8 mark", QByteArray("\xEF\xBB\xBF") + jp.toUtf8(), TextEncoding::Cp932,
         TextEncoding::Utf8Bom, jp},
        {"UTF-16 LE mark", Utf16(jp, true), TextEncoding::Cp932, TextEncoding::Utf16Le, jp},
        {"UTF-16 BE mark", Utf16(jp, false), TextEncoding::Utf8, TextEncoding::Utf16Be, jp},
        // After the mark a U+FEFF is the text's own first character.
        {"UTF-8 mark, U+FEFF", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a"), TextEncoding::Cp932,
         TextEncoding::Utf8Bom, QStringLiteral(u"\uFEFFa")},
        {"UTF-16 LE mark, U+FEFF", Utf16(QStringLiteral(u"\uFEFFa"), true), TextEncoding::Cp932,
         TextEncoding::Utf16Le, QStringLiteral(u"\uFEFFa")},
        {"UTF-16 BE mark, U+FEFF", Utf16(QStringLiteral(u"\uFEFFa"), false), TextEncoding::Utf8,
         TextEncoding::Utf16Be, QStringLiteral(u"\uFEFFa")},
        // A sequence cut short at the end shows as a replacement character.
        {"UTF-8 mark, cut short", QByteArray("\xEF\xBB\xBF" "a\xE5\xB9"), TextEncoding::Cp932,
         TextEncoding::Utf8Bom, QStringLiteral(u"a\uFFFD\uFFFD")},
        {"UTF-16 LE mark, cut short", Utf16(QStringLiteral("a"), true) + "b", TextEncoding::Cp932,
         TextEncoding::Utf16Le, QStringLiteral(u"a\uFFFD")},
        {"ASCII", "abc", TextEncoding::Utf8, TextEncoding::Utf8, "abc"},
        {"nothing", "", TextEncoding::Cp932, TextEncoding::Cp932, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each row, so that a value reported for an earlier row cannot pass for this
        // one's.
        TextEncoding used{};
        EXPECT_EQ(TextFile::Decode(c.bytes, c.withoutMark, &used), c.text);
        EXPECT_EQ(used, c.used);
    }

    // The refused sequences are overlong forms (C0 AF, E0 80 AF), a surrogate (ED A0 80), a value
    // above U+10FFFF (F4 90 80 80), a character cut short, a continuation byte alone and a
    // five-byte form. A check of lead and continuation bytes alone would let several of them
    // through.
    const struct {
        const char* bytes;
        bool valid;
    } utf8[] = {
        {"plain", true},          {"\xC3\xA9", true},          {"\xE5\xB9\xB3", true},
        {"\xF0\x9F\x98\x80", true}, {"\xC0\xAF", false},        {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false},  {"\xF4\x90\x80\x80", false}, {"\xE5\xB9", false},
        {"\x80", false},          {"\xF8\x88\x80\x80\x80", false},
    };
    for (const auto& u : utf8)
        EXPECT_EQ(TextFile::IsValidUtf8(QByteArrayView(u.bytes)), u.valid) << u.bytes;
}

// CR LF counts as one line end, and a lone CR or LF as one each. A line end closes a line and does
// not open another, so "a\nb" and "a\r\nb\r\n" both give two lines, "\n" gives one empty line and
// "" gives none. In "a\r\r\n" the first CR ends "a" and the CR LF ends an empty line.
TEST(TextFile, LinesAtEveryLineEnd)
{
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb\n\nc", {"a", "", "b", "", "c"}},
        {"\n", {""}},
        {"", {}},
        {"a\r\r\n", {"a", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextFile::SplitLines(QString::fromLatin1(c.text)), c.lines);
        // The overload for bytes must split exactly as the one for strings does.
        QStringList fromBytes;
        for (QByteArrayView v : TextFile::SplitLines(QByteArrayView(c.text)))
            fromBytes << QString::fromLatin1(v);
        EXPECT_EQ(fromBytes, c.lines);
    }
}

// The same path is saved again and again, so each read also shows that the save before it replaced
// the old content instead of adding to it.
TEST(TextFile, WritesAndReplacesWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    {
        TextFile f(TextEncoding::Cp932);
        f.line(QStringLiteral("実線"));
        f.asciiLine("10");
        f.line(QStringLiteral("x😀y")); // not in code page 932
        // The emoji is two UTF-16 units in the QString but must become a single "?".
        EXPECT_EQ(f.bytes(), platform::ToCp932(QStringLiteral("実線")) + "\r\n10\r\nx?y\r\n");
        ASSERT_TRUE(f.save(path));
    }
    QStringList lines;
    TextEncoding used{};
    ASSERT_TRUE(TextFile::ReadLines(path, lines, TextEncoding::Cp932, nullptr, &used));
    // The CR LF after the last line adds no empty line on reading.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("実線"), "10", "x?y"}));
    EXPECT_EQ(used, TextEncoding::Cp932);

    for (TextEncoding e : {TextEncoding::Utf8, TextEncoding::Utf8Bom, TextEncoding::Utf16Le,
                           TextEncoding::Utf16Be}) {
        SCOPED_TRACE(int(e));
        TextFile f(e);
        f.line(QStringLiteral("x😀y"));
        f.asciiLine("1");
        ASSERT_TRUE(f.save(path));
        // UTF-8 is asked for because the file without a mark can be known only by the request; the
        // other three are known by their marks.
        ASSERT_TRUE(TextFile::ReadLines(path, lines, TextEncoding::Utf8, nullptr, &used));
        EXPECT_EQ(lines, (QStringList{QStringLiteral("x😀y"), "1"}));
        EXPECT_EQ(used, e);
    }
    // A first line starting with U+FEFF keeps it through a file with a mark
    // (without one, such a file could not tell it from a mark).
    for (TextEncoding e : {TextEncoding::Utf8Bom, TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        SCOPED_TRACE(int(e));
        TextFile f(e);
        f.line(QStringLiteral(u"\uFEFF 4"));
        // Only the mark at the start of the file is taken off, so a U+FEFF that opens a later line
        // stays as well.
        f.line(QStringLiteral(u"\uFEFF"));
        ASSERT_TRUE(f.save(path));
        // Code page 932 is asked for here, so the encoding reported can come only from the mark.
        ASSERT_TRUE(TextFile::ReadLines(path, lines, TextEncoding::Cp932, nullptr, &used));
        EXPECT_EQ(lines, (QStringList{QStringLiteral(u"\uFEFF 4"), QStringLiteral(u"\uFEFF")}));
        EXPECT_EQ(used, e);
    }

    // A failed write leaves what stood there; no temporary file stays.
    QFile::remove(path);
    ASSERT_TRUE(TextFile::SaveBytes(path, "previous"));
    // A folder now bears the name the next save wants, so no file can be put there. The save after
    // it fails because its parent folder does not exist, and SaveBytes does not make one.
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub.txt"));
    QString why;
    EXPECT_FALSE(TextFile::SaveBytes(dir.filePath("sub.txt"), "new", &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(TextFile::SaveBytes(dir.filePath("missing/out.txt"), "new", &why));
    QByteArray back;
    ASSERT_TRUE(TextFile::Load(path, back));
    EXPECT_EQ(back, "previous");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.txt"});
}

// Only regular files of a bounded size are read, so a pipe or a device
// never blocks the program.
TEST(TextFile, LoadsOnlyBoundedRegularFiles)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.txt");
    // Opening a pipe for reading normally waits for a writer, and none comes here: a Load that did
    // so would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Content that every refused Load below must leave as it was; it is compared after the last of
    // them.
    QByteArray bytes = "kept";
    QString why;
    EXPECT_FALSE(TextFile::Load(fifo, bytes, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(TextFile::Load(dir.path(), bytes));
    EXPECT_FALSE(TextFile::Load(dir.filePath("none.txt"), bytes));
    ASSERT_TRUE(TextFile::SaveBytes(dir.filePath("big.txt"), QByteArray(100, 'b')));
    // The bound is inclusive: a file of 100 bytes is refused at 99 and read at 100.
    EXPECT_FALSE(TextFile::Load(dir.filePath("big.txt"), bytes, nullptr, 99));
    EXPECT_EQ(bytes, "kept");
    EXPECT_TRUE(TextFile::Load(dir.filePath("big.txt"), bytes, nullptr, 100));
    EXPECT_EQ(bytes.size(), 100);
}

} // namespace text_file_test

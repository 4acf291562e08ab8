#include "platform/ini_file.h"

#include "platform/cp932.h"

#include <QByteArray>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ini_file_test {

namespace {

using platform::IniFile;

// A settings file as the program and its users leave it: code page 932 text
// with CR LF line ends, a comment, blank lines, blanks around "=", a
// duplicate key, a key before any section and no line end after the last
// line.
QByteArray Cp932Fixture()
{
    QByteArray b;
    b += "orphan=1\r\n";
    b += "[PenCol]\r\n";
    b += "Backcol=16777215\r\n";
    b += "File_path = C:\\";
    b += platform::ToCp932(u"図面");
    b += "\\\r\n";
    b += "; ";
    b += platform::ToCp932(u"ｺﾒﾝﾄ　全角");
    b += "\r\n";
    b += "PC1=255\r\n";
    b += "PC1=999\r\n";
    b += "\r\n";
    b += "[Fontname]\r\n";
    b += "FN1=";
    b += platform::ToCp932(u"ＭＳ ゴシック");
    b += "\r\n";
    b += "\r\n";
    b += "[KF_Names]\r\n";
    b += "F1=";
    b += platform::ToCp932(u"c:\\データ\\ｱ.ryj");
    return b;
}

struct IniFileTest : ::testing::Test {
    QTemporaryDir dir;
    QString path(const char* name = "rycad.ini") const { return dir.filePath(name); }

    void writeBytes(const QString& p, const QByteArray& bytes)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readBytes(const QString& p)
    {
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

TEST_F(IniFileTest, UnchangedCp932FileIsRewrittenByteForByte)
{
    const QByteArray original = Cp932Fixture();
    writeBytes(path(), original);
    IniFile ini(path());
    EXPECT_EQ(ini.encoding(), IniFile::Encoding::Cp932);
    // Setting values to what they already are is no change either.
    ini.writeString("pencol", "BACKCOL", "16777215");
    ini.writeString("Fontname", "FN1", QStringLiteral(u"ＭＳ ゴシック"));
    ASSERT_TRUE(ini.updateFile());
    EXPECT_EQ(readBytes(path()), original);
}

TEST_F(IniFileTest, NamesCompareWithoutCaseAndFirstDuplicateCounts)
{
    writeBytes(path(), Cp932Fixture());
    IniFile ini(path());
    EXPECT_EQ(ini.readString("PenCol", "backcol", "x"), "16777215");
    EXPECT_EQ(ini.readString("PENCOL", "File_Path"), QStringLiteral(u"C:\\図面\\"));
    EXPECT_EQ(ini.readString("pencol", "pc1"), "255");
    EXPECT_EQ(ini.readString("fontname", "fn1"), QStringLiteral(u"ＭＳ ゴシック"));
    EXPECT_EQ(ini.readString("PenCol", "missing", "dflt"), "dflt");
    EXPECT_EQ(ini.readString("nosection", "Backcol", "dflt"), "dflt");
    // A key before any section belongs to none; a comment is no key.
    EXPECT_FALSE(ini.valueExists("", "orphan"));
    EXPECT_EQ(ini.readSection("PenCol"), QStringList({"Backcol", "File_path", "PC1"}));
    EXPECT_TRUE(ini.sectionExists("kf_names"));

    // Writing replaces the first of the duplicates, in place.
    ini.writeString("pencol", "PC1", "7");
    EXPECT_EQ(ini.readString("PenCol", "PC1"), "7");
    const QByteArray out = ini.toBytes();
    EXPECT_TRUE(out.contains("PC1=7\r\nPC1=999\r\n"));
    EXPECT_FALSE(out.contains("PC1=255"));
}

TEST_F(IniFileTest, AWriterLeavesEverythingElseAsItWas)
{
    const QByteArray original = Cp932Fixture();
    writeBytes(path(), original);
    {
        IniFile ini(path());
        ini.writeString("PenCol", "Backcol", "0");    // existing key, other case kept
        ini.writeString("PenCol", "pw_typ", "1");     // new key: after the last key line
        ini.writeString("Backup", "Timer", "900000"); // new section: at the end
        ASSERT_TRUE(ini.updateFile());
    }
    const QByteArray after = readBytes(path());
    QByteArray expected = Cp932Fixture();
    expected.replace("Backcol=16777215", "Backcol=0");
    expected.replace("PC1=999\r\n", "PC1=999\r\npw_typ=1\r\n");
    expected += "\r\n[Backup]\r\nTimer=900000\r\n";
    EXPECT_EQ(after, expected);

    IniFile again(path());
    EXPECT_EQ(again.readString("Backup", "Timer"), "900000");
    EXPECT_EQ(again.readString("KF_Names", "F1"), QStringLiteral(u"c:\\データ\\ｱ.ryj"));
}

// Whatever a writer hands over, no value, key or section adds a line to the
// file: one holding CR or LF is not written, the key keeps what it had, and
// the file reads back with the sections and keys it had.
TEST_F(IniFileTest, AValueWithALineBreakAddsNoLine)
{
    const QByteArray original = Cp932Fixture();
    writeBytes(path(), original);
    {
        IniFile ini(path());
        EXPECT_FALSE(ini.writeString("KF_Names", "F1", "/w/plan\n[Injected]\nEvil=1\nx.jww"));
        EXPECT_FALSE(ini.writeString("KF_Names", "F9", "a\rb"));
        EXPECT_FALSE(ini.writeString("KF_Names", "F9\n[Injected]", "1"));
        EXPECT_FALSE(ini.writeString("Injected]\n[PenCol", "Evil", "1"));
        EXPECT_FALSE(ini.writeString("New", "Key", "1\r\n"));
        EXPECT_TRUE(ini.writeString("KF_Names", "F2", "a\tb=c;d[e]"));
        ASSERT_TRUE(ini.updateFile());
    }
    IniFile again(path());
    EXPECT_EQ(again.sections(), (QStringList{"PenCol", "Fontname", "KF_Names"}));
    EXPECT_FALSE(again.sectionExists("Injected"));
    EXPECT_FALSE(again.sectionExists("New"));
    EXPECT_EQ(again.readString("KF_Names", "F1"), QStringLiteral(u"c:\\データ\\ｱ.ryj"));
    EXPECT_FALSE(again.valueExists("KF_Names", "F9"));
    EXPECT_EQ(again.readString("KF_Names", "F2"), "a\tb=c;d[e]");
    EXPECT_EQ(readBytes(path()), original + "\r\nF2=a\tb=c;d[e]\r\n");

    EXPECT_TRUE(IniFile::KeepsAsWritten(QStringLiteral(u"/w/R&D 図面 (1).jww")));
    EXPECT_TRUE(IniFile::KeepsAsWritten(QStringLiteral(u"C:\\a\tb.jww")));
    EXPECT_FALSE(IniFile::KeepsAsWritten("/w/plan\nx.jww"));
    EXPECT_FALSE(IniFile::KeepsAsWritten("/w/plan\rx.jww"));
    EXPECT_FALSE(IniFile::KeepsAsWritten("/w/plan.jww "));
    EXPECT_FALSE(IniFile::KeepsAsWritten(" /w/plan.jww"));
}

TEST_F(IniFileTest, ValueOutsideCp932MakesTheFileUtf8AndSurvives)
{
    writeBytes(path(), Cp932Fixture());
    const QString wide = QStringLiteral(u"c:\\한국\\😀.ryj");
    {
        IniFile ini(path());
        ini.writeString("KF_Names", "F2", wide);
        ASSERT_TRUE(ini.updateFile());
        EXPECT_EQ(ini.encoding(), IniFile::Encoding::Utf8Bom);
    }
    const QByteArray bytes = readBytes(path());
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    IniFile again(path());
    EXPECT_EQ(again.encoding(), IniFile::Encoding::Utf8Bom);
    EXPECT_EQ(again.readString("KF_Names", "F2"), wide);
    EXPECT_EQ(again.readString("KF_Names", "F1"), QStringLiteral(u"c:\\データ\\ｱ.ryj"));
    EXPECT_EQ(again.readString("Fontname", "FN1"), QStringLiteral(u"ＭＳ ゴシック"));
    // And it stays UTF-8 when rewritten.
    ASSERT_TRUE(again.updateFile());
    EXPECT_EQ(readBytes(path()), bytes);
}

// A diameter mark goes into code page 932 as φ, which is no round trip: a
// value holding one makes the file UTF-8, and the mark comes back as it was.
TEST_F(IniFileTest, DiameterMarkMakesTheFileUtf8AndSurvives)
{
    for (const QString& mark : {QStringLiteral(u"\u2300"), QStringLiteral(u"\u2205"), QStringLiteral(u"\u00D8")}) {
        SCOPED_TRACE(mark.toStdString());
        writeBytes(path(), Cp932Fixture());
        const QString value = mark + QStringLiteral("2000");
        {
            IniFile ini(path());
            ini.writeString("Memo", "Size", value);
            ASSERT_TRUE(ini.updateFile());
            EXPECT_EQ(ini.encoding(), IniFile::Encoding::Utf8Bom);
        }
        EXPECT_TRUE(readBytes(path()).startsWith("\xEF\xBB\xBF"));
        IniFile again(path());
        EXPECT_EQ(again.readString("Memo", "Size"), value);
        EXPECT_EQ(again.readString("KF_Names", "F1"), QStringLiteral(u"c:\\データ\\ｱ.ryj"));
    }
}

TEST_F(IniFileTest, Utf16FileIsReadAndWrittenInUtf16)
{
    QStringEncoder enc(QStringEncoder::Utf16LE);
    QByteArray bytes("\xFF\xFE", 2);
    bytes += QByteArray(enc(QStringLiteral(u"[G_Name]\r\nGNo0=通り芯\r\n")));
    writeBytes(path(), bytes);
    IniFile ini(path());
    EXPECT_EQ(ini.encoding(), IniFile::Encoding::Utf16LeBom);
    EXPECT_EQ(ini.readString("g_name", "gno0"), QStringLiteral(u"通り芯"));
    ASSERT_TRUE(ini.updateFile());
    EXPECT_EQ(readBytes(path()), bytes);
    ini.writeString("G_Name", "GNo1", QStringLiteral(u"壁"));
    ASSERT_TRUE(ini.updateFile());
    IniFile again(path());
    EXPECT_EQ(again.readString("G_Name", "GNo1"), QStringLiteral(u"壁"));
    EXPECT_TRUE(readBytes(path()).startsWith("\xFF\xFE"));
}

TEST_F(IniFileTest, MissingFileIsEmptyAndCreatedOnUpdate)
{
    IniFile ini(path("new.ini"));
    EXPECT_TRUE(ini.sections().isEmpty());
    EXPECT_EQ(ini.readString("a", "b", "d"), "d");
    ini.writeString("Backup", "Timer", "60000");
    ini.writeString("Backup", "Other", QStringLiteral(u"ﾃｽﾄ"));
    ASSERT_TRUE(ini.updateFile());
    QByteArray expected = "[Backup]\r\nTimer=60000\r\nOther=";
    expected += platform::ToCp932(u"ﾃｽﾄ");
    expected += "\r\n";
    EXPECT_EQ(readBytes(path("new.ini")), expected);
}

TEST_F(IniFileTest, UnwritableTargetReportsFailureAndKeepsNothing)
{
    IniFile ini(dir.filePath("no/such/folder/x.ini"));
    ini.writeString("a", "b", "c");
    EXPECT_FALSE(ini.updateFile());
    EXPECT_FALSE(QFile::exists(dir.filePath("no/such/folder/x.ini")));
}

TEST_F(IniFileTest, DeleteKeyAndEraseSection)
{
    writeBytes(path(), Cp932Fixture());
    IniFile ini(path());
    ini.deleteKey("PenCol", "pc1"); // only the first of the duplicates
    EXPECT_EQ(ini.readString("PenCol", "PC1"), "999");
    ini.eraseSection("fontname");
    EXPECT_FALSE(ini.sectionExists("Fontname"));
    EXPECT_EQ(ini.readString("KF_Names", "F1"), QStringLiteral(u"c:\\データ\\ｱ.ryj"));
}

// Files that hold bytes which are not text in their encoding: a code page 932
// folder name or a stray byte in a UTF-8 file marked as such, a lone
// surrogate or an odd last byte in a UTF-16 file. One key is set elsewhere;
// every other line must come back byte for byte, its line end included.
struct ByteCase {
    const char* name;
    QByteArray before;
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

QByteArray U8(const char* s) { return QByteArray("\xEF\xBB\xBF", 3) + s; }

QByteArray Utf16(const char16_t* s, bool le)
{
    QStringEncoder enc(le ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    return enc(QStringView(s));
}
QByteArray Le(const char16_t* s) { return Utf16(s, true); }
QByteArray Be(const char16_t* s) { return Utf16(s, false); }
const QByteArray kLeBom("\xFF\xFE", 2);
const QByteArray kBeBom("\xFE\xFF", 2);
// A lone high surrogate, D800, as the two byte orders write it.
const QByteArray kLoneLe("\x00\xD8", 2);
const QByteArray kLoneBe("\xD8\x00", 2);

std::vector<ByteCase> ByteCases()
{
    // "図面" in code page 932: 0x90 0x7D 0x96 0xCA, not UTF-8.
    const QByteArray folder = platform::ToCp932(u"図面");
    return {
        {"Utf8Cp932FolderName",
         U8("[PenCol]\r\nFile_path=C:\\") + folder + "\\\r\n[Backup]\r\nTimer=1\r\n",
         "Backup", "Timer", "2",
         U8("[PenCol]\r\nFile_path=C:\\") + folder + "\\\r\n[Backup]\r\nTimer=2\r\n"},
        {"Utf8StrayByteInSectionName",
         U8("[G\x81_Name]\r\nGNo0=a\r\n[Backup]\r\nTimer=1\r\n"),
         "Backup", "Timer", "2",
         U8("[G\x81_Name]\r\nGNo0=a\r\n[Backup]\r\nTimer=2\r\n")},
        {"Utf8TruncatedLastLineWithoutLineEndLf",
         U8("[Backup]\nTimer=1\n; \xE3\x81"),
         "Backup", "Timer", "2",
         U8("[Backup]\nTimer=2\n; \xE3\x81")},
        {"Utf8SurrogateAndOverlongFormsCrOnly",
         U8("[A]\rx=\xED\xA0\x80\xC0\xAF\r[Backup]\rTimer=1\r"),
         "Backup", "Timer", "2",
         U8("[A]\rx=\xED\xA0\x80\xC0\xAF\r[Backup]\rTimer=2\r")},
        {"Utf8NewSectionAfterBadLastLine",
         U8("[A]\r\nx=\xFF"),
         "Backup", "Timer", "2",
         U8("[A]\r\nx=\xFF\r\n[Backup]\r\nTimer=2\r\n")},
        {"Utf8MarkInsideTheFile",
         U8("[A]\r\n\xEF\xBB\xBFx=1\r\n[Backup]\r\nTimer=1\r\n"),
         "Backup", "Timer", "2",
         U8("[A]\r\n\xEF\xBB\xBFx=1\r\n[Backup]\r\nTimer=2\r\n")},
        {"Utf16LeOnlyAnOddByte",
         kLeBom + "\x41",
         "Backup", "Timer", "2",
         kLeBom + Le(u"[Backup]\r\nTimer=2\r\n") + "\x41"},
        {"Utf16LeOddLastByte",
         kLeBom + Le(u"[Backup]\r\nTimer=1\r\n") + "\x41",
         "Backup", "Timer", "2",
         kLeBom + Le(u"[Backup]\r\nTimer=2\r\n") + "\x41"},
        {"Utf16LeOddByteStaysLastAfterANewSection",
         kLeBom + Le(u"[A]\r\nx=1") + "\x41",
         "Backup", "Timer", "2",
         kLeBom + Le(u"[A]\r\nx=1\r\n[Backup]\r\nTimer=2\r\n") + "\x41"},
        {"Utf16BeLoneSurrogateAndOddByte",
         kBeBom + Be(u"[A]\nx=") + kLoneBe + Be(u"\n[Backup]\nTimer=1") + "\x30",
         "Backup", "Timer", "2",
         kBeBom + Be(u"[A]\nx=") + kLoneBe + Be(u"\n[Backup]\nTimer=2") + "\x30"},
        {"Utf16LeLoneSurrogateInSectionName",
         kLeBom + Le(u"[G") + kLoneLe + Le(u"]\r\nGNo0=a\r\n[Backup]\r\nTimer=1\r\n"),
         "Backup", "Timer", "2",
         kLeBom + Le(u"[G") + kLoneLe + Le(u"]\r\nGNo0=a\r\n[Backup]\r\nTimer=2\r\n")},
        {"Cp932InvalidSequence",
         QByteArray("[A]\r\nx=\x81\r\n[Backup]\r\nTimer=1\r\n"),
         "Backup", "Timer", "2",
         QByteArray("[A]\r\nx=\x81\r\n[Backup]\r\nTimer=2\r\n")},
    };
}

TEST_F(IniFileTest, LinesThatDoNotDecodeAreWrittenBackByteForByte)
{
    for (const ByteCase& c : ByteCases()) {
        SCOPED_TRACE(c.name);
        const QString p = path(c.name);
        writeBytes(p, c.before);
        {
            IniFile ini(p);
            // Read-only use changes nothing.
            EXPECT_EQ(ini.toBytes(), c.before);
            ini.writeString(c.section, c.key, c.value);
            ASSERT_TRUE(ini.updateFile());
        }
        EXPECT_EQ(readBytes(p), c.after);
        IniFile again(p);
        EXPECT_EQ(again.readString(c.section, c.key), c.value);
    }
}

// Names with bytes that do not decode are found by the text they read as, and
// a key set there keeps its bytes.
TEST_F(IniFileTest, NamesWithBadBytesAreFoundAndKeptWhenTheirLinesAreSet)
{
    writeBytes(path(), U8("[G\x81_Name]\r\nk\xFF = old\r\nGNo0=a\r\n"));
    IniFile ini(path());
    const QString section = QStringLiteral(u"G\uFFFD_Name");
    EXPECT_EQ(ini.sections(), QStringList({section}));
    EXPECT_EQ(ini.readString(section, "gno0"), "a");
    EXPECT_EQ(ini.readSection(section), QStringList({QStringLiteral(u"k\uFFFD"), "GNo0"}));
    ini.writeString(section, QStringLiteral(u"K\uFFFD"), QStringLiteral(u"新"));
    ini.writeString(section, "GNo1", "b");
    EXPECT_EQ(ini.readString(section, QStringLiteral(u"k\uFFFD")), QStringLiteral(u"新"));
    ASSERT_TRUE(ini.updateFile());
    EXPECT_EQ(readBytes(path()),
              U8("[G\x81_Name]\r\nk\xFF=\xE6\x96\xB0\r\nGNo0=a\r\nGNo1=b\r\n"));

    // The same in a code page 932 file, where the bad byte reads as "?".
    writeBytes(path("cp.ini"), QByteArray("[A]\r\nk\x81=old\r\n"));
    IniFile cp(path("cp.ini"));
    EXPECT_EQ(cp.readString("A", "k?"), "old");
    cp.writeString("A", "k?", QStringLiteral(u"新"));
    ASSERT_TRUE(cp.updateFile());
    EXPECT_EQ(readBytes(path("cp.ini")), QByteArray("[A]\r\nk\x81=") + platform::ToCp932(u"新") + "\r\n");
}

TEST(IniLineTest, HeadersAndKeyLines)
{
    EXPECT_EQ(platform::IniSectionName("  [ dmenu ] "), "dmenu");
    EXPECT_TRUE(platform::IniSectionName("dmenu]").isNull());
    QString k, v;
    ASSERT_TRUE(platform::IniKeyValue(" a = b=c ", k, v));
    EXPECT_EQ(k, "a");
    EXPECT_EQ(v, "b=c");
    EXPECT_FALSE(platform::IniKeyValue(";a=b", k, v));
    EXPECT_FALSE(platform::IniKeyValue("novalue", k, v));
    // U+3000 is part of a value, not a blank around it.
    ASSERT_TRUE(platform::IniKeyValue(QStringLiteral(u"x=　y　"), k, v));
    EXPECT_EQ(v, QStringLiteral(u"　y　"));
}

} // namespace

} // namespace ini_file_test

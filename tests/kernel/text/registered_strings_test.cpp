/*
 * These tests drive a library of text groups through its whole life: bytes on disk become an
 * IniFile, loading turns that into groups in file order, edits are stored back, and groups travel
 * out to text files and in again. Loading also rewrites the keys held by the IniFile, so several
 * tests look at both the returned groups and the IniFile afterwards. Moving an entry, adding a
 * style suffix and choosing the menu items work on plain values and need no file. Each test that
 * needs files makes its own temporary folder, so no state passes between them.
 */
#include "kernel/text/registered_strings.h"
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace registered_strings_test {

using kernel::RegisteredStringGroup;

namespace {

// The local QFile closes on return, which flushes the bytes, so an IniFile built from the returned
// path finds the whole text. The check is an EXPECT because an ASSERT cannot be used in a function
// that returns a value.
QString WriteLibrary(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("list1.dat"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

TEST(RegisteredStrings, LoadsGroupsInFileOrderAndRenumbersTheirKeys)
{
    QTemporaryDir dir;
    // The names run against the alphabet, so sorting would show. Zeta has a gap in its keys (1, 3)
    // and Alpha has a key that is not a number (x), yet both come out as 1, 2.
    const QString path = WriteLibrary(dir, "[Zeta]\r\n1=Z1\r\n3=Z3\r\n[Alpha]\r\nx=A1\r\n2=A2\r\n");
    platform::IniFile ini(path);
    const auto groups = kernel::LoadRegisteredStrings(ini);
    const std::vector<RegisteredStringGroup> expected = {
        {QStringLiteral("Zeta"), {QStringLiteral("Z1"), QStringLiteral("Z3")}},
        {QStringLiteral("Alpha"), {QStringLiteral("A1"), QStringLiteral("A2")}},
    };
    EXPECT_EQ(groups, expected);
    // The load changes the keys in ini itself: 3=Z3 is now found under 2.
    EXPECT_EQ(ini.readSection(QStringLiteral("Zeta")), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(ini.readString(QStringLiteral("Zeta"), QStringLiteral("2")), QStringLiteral("Z3"));
    EXPECT_EQ(ini.readSection(QStringLiteral("Alpha")), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(ini.sections(), QStringList({QStringLiteral("Zeta"), QStringLiteral("Alpha")}));
    // The renumbered keys stand in list order, so a second reading agrees.
    EXPECT_EQ(kernel::LoadRegisteredStrings(ini), expected);

    // No file: no groups, and so the list menu offers nothing.
    platform::IniFile none(dir.filePath(QStringLiteral("missing.dat")));
    EXPECT_TRUE(kernel::LoadRegisteredStrings(none).empty());
    // With the first argument false, even a non-empty edit text does not offer add; with true, the
    // same kind of input does, as the menu test below shows.
    const auto m = kernel::RegisteredStringMenu(false, QStringLiteral("abc"), -1, QString());
    EXPECT_FALSE(m.add || m.change || m.remove);
}

TEST(RegisteredStrings, DeletingTheMiddleEntryLeavesKeysOneAndTwo)
{
    QTemporaryDir dir;
    platform::IniFile ini(WriteLibrary(dir, "[G]\r\n1=a\r\n2=b\r\n3=c\r\n"));
    auto groups = kernel::LoadRegisteredStrings(ini);
    // The list counts from 0 and the keys from 1, so index 1 is the entry b under key 2.
    groups[0].entries.removeAt(1);
    kernel::StoreRegisteredStringGroup(ini, groups[0]);
    EXPECT_EQ(ini.readSection(QStringLiteral("G")), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(ini.readString(QStringLiteral("G"), QStringLiteral("1")), QStringLiteral("a"));
    EXPECT_EQ(ini.readString(QStringLiteral("G"), QStringLiteral("2")), QStringLiteral("c"));
    // Storing must also drop the surplus key: c moves from 3 to 2, and an old 3=c left behind
    // would load as a second c.
    EXPECT_FALSE(ini.valueExists(QStringLiteral("G"), QStringLiteral("3")));
}

// A library edited by hand may repeat a key: its first line counts, and the
// renumbering leaves no second line behind to take a renumbered key's place.
TEST(RegisteredStrings, ARepeatedKeyIsRenumberedWithTheOthersInListOrder)
{
    QTemporaryDir dir;
    platform::IniFile ini(WriteLibrary(dir, "[G]\r\n2=a\r\n2=b\r\n5=c\r\n[H]\r\n1=d\r\n"));
    const auto groups = kernel::LoadRegisteredStrings(ini);
    ASSERT_EQ(groups.size(), 2u);
    // The second 2= line is skipped, so b never becomes an entry; a goes from key 2 to 1 and c
    // from 5 to 2.
    EXPECT_EQ(groups[0].entries, QStringList({QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(ini.readSection(QStringLiteral("G")), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(ini.readString(QStringLiteral("G"), QStringLiteral("1")), QStringLiteral("a"));
    EXPECT_EQ(ini.readString(QStringLiteral("G"), QStringLiteral("2")), QStringLiteral("c"));
    // Looking at the raw bytes finds a leftover 2=b line, which a lookup by key could hide behind
    // another line with the same key.
    EXPECT_FALSE(ini.toBytes().contains("=b"));
    EXPECT_EQ(kernel::LoadRegisteredStrings(ini), groups);
}

TEST(RegisteredStrings, DraggingMovesAnEntryBeforeTheOneItIsDroppedOn)
{
    struct MoveCase {
        int from;
        int onto;
        const char* result;
        bool moved;
    };
    // Both positions count from 0 in the list abc. Dragging 0 onto 2 takes a out, leaving bc, and
    // puts it before c: bac. Moving down thus lands one place short of the target's old index,
    // while moving up (2 onto 0) lands on it: cab.
    const MoveCase cases[] = {
        {0, 2, "bac", true},
        {2, 0, "cab", true},
        {1, 0, "bac", true},
        {1, 1, "abc", false},
        {0, 3, "abc", false}, // dropped below every entry
        {-1, 0, "abc", false},
    };
    for (const MoveCase& c : cases) {
        QStringList entries = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        // A refused move returns false and must leave the list as it was, which the next check
        // confirms.
        EXPECT_EQ(kernel::MoveRegisteredString(entries, c.from, c.onto), c.moved);
        EXPECT_EQ(entries.join(QString()), QString::fromLatin1(c.result)) << c.from << "->" << c.onto;
    }
}

TEST(RegisteredStrings, ExportThenImportGivesTheSameGroups)
{
    // The text mixes the three line endings, blanks around an entry and a heading, a # line and an
    // empty line. Entries ahead of the first %% heading go to a group called noname.
    const QString text = QStringLiteral("  first\r\n# a comment\r\n\r\nsecond\r\n%% 壁 \r\n仕上げ\n%%Empty\r\n%%Last\rz\r\n");
    const auto groups = kernel::ParseRegisteredStringsText(text);
    const std::vector<RegisteredStringGroup> expected = {
        {QStringLiteral("noname"), {QStringLiteral("first"), QStringLiteral("second")}},
        {QStringLiteral("壁"), {QStringLiteral("仕上げ")}},
        {QStringLiteral("Empty"), {}},
        {QStringLiteral("Last"), {QStringLiteral("z")}},
    };
    EXPECT_EQ(groups, expected);
    const QStringList lines = kernel::RegisteredStringsTextLines(groups);
    // Each group is written as its heading, its entries and an empty line; the parser skips empty
    // lines, so the separator does not come back as an entry.
    EXPECT_EQ(lines.mid(0, 4), QStringList({QStringLiteral("%%noname"), QStringLiteral("first"),
                                            QStringLiteral("second"), QString()}));
    EXPECT_EQ(kernel::ParseRegisteredStringsText(lines.join(u'\n')), groups);

    // An import replaces the whole library, in the imported order.
    QTemporaryDir dir;
    platform::IniFile ini(WriteLibrary(dir, "[Old]\r\n1=gone\r\n"));
    kernel::ReplaceRegisteredStrings(ini, groups);
    EXPECT_FALSE(ini.sectionExists(QStringLiteral("Old")));
    EXPECT_EQ(kernel::LoadRegisteredStrings(ini).size(), 3u); // the empty group leaves no section
    EXPECT_EQ(ini.readString(QStringLiteral("noname"), QStringLiteral("2")), QStringLiteral("second"));
}

TEST(RegisteredStrings, ExportFilesKeepCodePage932UnlessItCannotHoldTheText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.txt"));
    const std::vector<RegisteredStringGroup> plain = {
        {QStringLiteral("壁"), {QStringLiteral("仕上げ"), QStringLiteral("ｶﾅ")}}};
    ASSERT_TRUE(kernel::WriteRegisteredStringsFile(path, plain));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file is closed here because the same path is written again below, and because QFile
    // refuses to open while it is already open.
    f.close();
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.startsWith("%%\x95\xC7\r\n")); // 壁 in code page 932
    std::vector<RegisteredStringGroup> back;
    ASSERT_TRUE(kernel::ReadRegisteredStringsFile(path, back));
    EXPECT_EQ(back, plain);

    // A character code page 932 lacks: UTF-8 with its mark, read back whole.
    const std::vector<RegisteredStringGroup> wide = {{QStringLiteral("G"), {QStringLiteral("\U0001F600 \u00E9")}}};
    ASSERT_TRUE(kernel::WriteRegisteredStringsFile(path, wide));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("\xEF\xBB\xBF%%G\r\n"));
    f.close();
    ASSERT_TRUE(kernel::ReadRegisteredStringsFile(path, back));
    EXPECT_EQ(back, wide);

    QString error;
    // The error text is an optional last argument, left out in the calls above. At this point back
    // still holds the wide groups from the previous read.
    EXPECT_FALSE(kernel::ReadRegisteredStringsFile(dir.filePath(QStringLiteral("none.txt")), back, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(back, wide); // a failed read changes nothing
}

TEST(RegisteredStrings, StyleSuffixIsReplacedNotDoubled)
{
    // The comma in the size pair becomes a slash, so 50,50 and the four single values make six
    // fields after the ##.
    const QString once = kernel::WithTextStyleSuffix(QStringLiteral("ABC"), QStringLiteral("50,50"),
                                                     QStringLiteral("0"), QStringLiteral("0"),
                                                     QStringLiteral("0"), QStringLiteral("0"));
    EXPECT_EQ(once, QStringLiteral("ABC##50/50/0/0/0/0"));
    // The input already ends in a suffix, so the old one has to be cut off first; otherwise the
    // result would carry two ## parts.
    EXPECT_EQ(kernel::WithTextStyleSuffix(once, QStringLiteral("70,100"), QStringLiteral("2"),
                                          QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("5")),
              QStringLiteral("ABC##70/100/2/3/1/5"));
}

TEST(RegisteredStrings, ListMenuFollowsTheEditTextAndTheSelection)
{
    struct MenuCase {
        const char* edit;
        int selected;
        const char* selectedText;
        bool add, change, remove;
    };
    // Add needs an edit text that is not empty and differs from the selected entry. Change needs
    // the same and a selection as well, while remove needs just the selection. So x with x
    // selected offers remove alone, and x with no selection offers add alone.
    const MenuCase cases[] = {
        {"", -1, "", false, false, false},
        {"x", -1, "", true, false, false},
        {"x", 0, "y", true, true, true},
        {"x", 0, "x", false, false, true},
        {"", 1, "y", false, false, true},
    };
    for (const MenuCase& c : cases) {
        const auto m = kernel::RegisteredStringMenu(true, QString::fromLatin1(c.edit), c.selected,
                                                    QString::fromLatin1(c.selectedText));
        EXPECT_EQ(m.add, c.add) << c.edit << c.selected;
        EXPECT_EQ(m.change, c.change) << c.edit << c.selected;
        EXPECT_EQ(m.remove, c.remove) << c.edit << c.selected;
    }
}

} // namespace

} // namespace registered_strings_test

// The drawing kinds registered with the desktop: the MIME package, the
// program's desktop entry and the default, in a temporary pair of XDG
// folders.

#include "platform/file_associations.h"
#include "support/xdg_folders.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace file_associations_test {

namespace {

// A file that cannot be opened reads as an empty string, the same as an empty file, so a missing
// file shows up in the caller's checks of the text and not here.
QString ReadText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

void WriteText(const QString& path, const QString& text)
{
    // The parent folders are made first, since a test may write into an XDG folder that does not
    // exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A fatal assertion in a helper returns from the helper alone, which must therefore be void;
    // the calling test runs on. Opening for writing alone also empties a file that is already
    // there.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// The value of a key of the entry.
QString EntryValue(const QString& entry, const QString& key)
{
    // The first matching line of the whole text wins, whatever its group. The "=" joined to the
    // key keeps a longer key with the same beginning from matching. A missing key and a key
    // without a value both come back empty.
    for (const QString& line : entry.split(u'\n'))
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    return {};
}

// The command line of an entry's Exec value as a launcher reads it: the
// string escapes first, then the quoting of the arguments; "%%" is "%".
QStringList ExecArguments(const QString& value)
{
    // Two passes, in this order. The value "a\\"b" (quotes included, two backslashes) becomes
    // "a\"b" after the first; the second then takes the backslash and quote as a plain quote and
    // ends with the argument a"b.
    QString s;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar n = value[++i];
            s += n == u's' ? QChar(u' ') : n == u'n' ? QChar(u'\n') : n;
        } else {
            s += value[i];
        }
    }
    QStringList args;
    QString arg;
    // `any` remembers that a quote was opened, so that an argument written as "" counts although
    // its text is empty.
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (quoted) {
            // A backslash takes the next character as it is only within quotes; outside them it is
            // an ordinary character.
            if (c == u'\\' && i + 1 < s.size())
                arg += s[++i];
            else if (c == u'"')
                quoted = false;
            else
                arg += c;
        } else if (c == u'"') {
            quoted = any = true;
        } else if (c == u' ') {
            // Several spaces in a row give no empty arguments between them.
            if (any || !arg.isEmpty())
                args.push_back(arg);
            arg.clear();
            any = false;
        } else {
            arg += c;
        }
    }
    // The last argument has no space after it to push it out.
    if (any || !arg.isEmpty())
        args.push_back(arg);
    // Field codes come after the quoting is undone.
    for (QString& a : args)
        a.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return args;
}

// GoogleTest builds a new fixture object for each test, so the folders are made before the body
// and go after it; a test must do its own registering.
struct FileAssociations : ::testing::Test {
    testsupport::TemporaryXdgFolders xdg;
    QString package(const char* ext) const { return platform::FileKindPackagePath(ext); }
};

TEST_F(FileAssociations, ExecLineKeepsAnyProgramPathWhole)
{
    // A plain path, one with spaces, one with the characters that quoting and field codes treat
    // specially, and one outside ASCII.
    const QString paths[] = {
        QStringLiteral("/usr/bin/rycad"),
        QStringLiteral("/opt/My Tools/ry cad"),
        QStringLiteral("/opt/a\"b/$HOME/`x`/back\\slash/100%/rycad"),
        QStringLiteral("/opt/図面 ソフト/rycad"),
    };
    for (const QString& p : paths) {
        // What counts is the arguments a launcher ends up with, not the spelling of the line, so
        // the escaping may change as long as it reads back to the path and "%f".
        const QString line = platform::DesktopExecLine(p);
        EXPECT_EQ(ExecArguments(line), (QStringList{p, QStringLiteral("%f")})) << p.toStdString();
    }
    // A path with a line break would split the entry's line, and is answered with an empty string.
    EXPECT_TRUE(platform::DesktopExecLine(QStringLiteral("/opt/a\nb")).isEmpty());
}

TEST_F(FileAssociations, RegisteringWritesPackageEntryAndDefaultKeepingOtherLines)
{
    const QString list = platform::MimeAppsListPath();
    // Lines of other programs in two groups, so that the comparison further down shows both where
    // the new default goes and that nothing else moves.
    WriteText(list, QStringLiteral("[Default Applications]\ntext/plain=editor.desktop\n"
                                   "[Added Associations]\nimage/png=viewer.desktop;\n"));
    const QString program = QStringLiteral("/opt/Ry Tools/rycad");
    ASSERT_TRUE(platform::RegisterFileKind(program, QStringLiteral("ryj"),
                                           QStringLiteral("RYJ ファイル"), QImage()));

    const QString pkg = ReadText(package("ryj"));
    EXPECT_TRUE(pkg.contains(QStringLiteral("type=\"application/x-ryj\""))) << pkg.toStdString();
    EXPECT_TRUE(pkg.contains(QStringLiteral("pattern=\"*.ryj\"")));
    EXPECT_TRUE(pkg.contains(QStringLiteral("<comment>RYJ ファイル</comment>")));

    const QString entry = ReadText(platform::DesktopEntryPath());
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    // The program's path holds a space, so the raw value cannot be compared with it directly.
    EXPECT_EQ(ExecArguments(EntryValue(entry, QStringLiteral("Exec"))),
              (QStringList{program, QStringLiteral("%f")}));
    EXPECT_EQ(EntryValue(entry, QStringLiteral("MimeType")), QStringLiteral("application/x-ryj;"));
    EXPECT_TRUE(EntryValue(entry, QStringLiteral("Icon")).isEmpty()); // the program has none

    // The whole text is compared: the new default stands at the end of its own group, before the
    // next group's heading.
    EXPECT_EQ(ReadText(list), QStringLiteral("[Default Applications]\ntext/plain=editor.desktop\n"
                                             "application/x-ryj=rycad.desktop\n"
                                             "[Added Associations]\nimage/png=viewer.desktop;\n"));

    // The second kind joins the first, once however often it is registered.
    QImage icon(16, 16, QImage::Format_ARGB32);
    // A new QImage has undefined pixels until it is filled.
    icon.fill(Qt::red);
    ASSERT_TRUE(platform::RegisterFileKind(program, QStringLiteral("jwc"),
                                           QStringLiteral("JWC ファイル"), icon));
    ASSERT_TRUE(platform::RegisterFileKind(program, QStringLiteral("jwc"),
                                           QStringLiteral("JWC ファイル"), icon));
    const QString both = ReadText(platform::DesktopEntryPath());
    // Kinds stand in the order they were registered, and the repeated one appears once.
    EXPECT_EQ(EntryValue(both, QStringLiteral("MimeType")),
              QStringLiteral("application/x-ryj;application/x-jwc;"));
    EXPECT_EQ(EntryValue(both, QStringLiteral("Icon")), QStringLiteral("rycad"));
    EXPECT_TRUE(QFile::exists(xdg.path("data/icons/hicolor/48x48/apps/rycad.png")));
    EXPECT_TRUE(ReadText(package("jwc")).contains(QStringLiteral("pattern=\"*.jwc\"")));
    EXPECT_EQ(ReadText(list).count(QStringLiteral("application/x-jwc=rycad.desktop")), 1);
}

TEST_F(FileAssociations, UnregisteringDropsDefaultAndKindButKeepsThePackage)
{
    const QString program = QStringLiteral("/usr/bin/rycad");
    ASSERT_TRUE(platform::RegisterFileKind(program, "ryj", QStringLiteral("RYJ ファイル"), {}));
    ASSERT_TRUE(platform::RegisterFileKind(program, "jwc", QStringLiteral("JWC ファイル"), {}));
    ASSERT_TRUE(platform::UnregisterFileKind("ryj"));

    // The package describes the type itself, its name and pattern, and stays when the program
    // stops opening it.
    EXPECT_TRUE(QFile::exists(package("ryj")));
    const QString entry = ReadText(platform::DesktopEntryPath());
    EXPECT_EQ(EntryValue(entry, QStringLiteral("MimeType")), QStringLiteral("application/x-jwc;"));
    // Taking a kind out rewrites the MimeType value but must leave the command line as it was.
    EXPECT_EQ(ExecArguments(EntryValue(entry, QStringLiteral("Exec"))),
              (QStringList{program, QStringLiteral("%f")}));
    const QString list = ReadText(platform::MimeAppsListPath());
    EXPECT_FALSE(list.contains(QStringLiteral("application/x-ryj")));
    EXPECT_TRUE(list.contains(QStringLiteral("application/x-jwc=rycad.desktop")));

    // Another program's default is not ours to drop; nothing registered is
    // nothing to do.
    WriteText(platform::MimeAppsListPath(),
              QStringLiteral("[Default Applications]\napplication/x-jwc=other.desktop\n"));
    // The call succeeds and takes the kind out of this program's entry, while the default line
    // naming the other program stays.
    EXPECT_TRUE(platform::UnregisterFileKind("jwc"));
    EXPECT_TRUE(ReadText(platform::MimeAppsListPath()).contains(QStringLiteral("other.desktop")));
    EXPECT_EQ(EntryValue(ReadText(platform::DesktopEntryPath()), QStringLiteral("MimeType")),
              QString());
    // By now the entry has no kind left; a second call still reports success.
    EXPECT_TRUE(platform::UnregisterFileKind("jwc"));
}

TEST_F(FileAssociations, FolderThatCannotBeWrittenFails)
{
    // A file where the data folder should be stops every user, root too.
    WriteText(xdg.path("data"), QStringLiteral("x"));
    EXPECT_FALSE(platform::RegisterFileKind("/usr/bin/rycad", "ryj", QStringLiteral("RYJ"), {}));
    // The failure must leave no default behind that would point to an entry never written.
    EXPECT_FALSE(QFile::exists(platform::MimeAppsListPath()));
}

} // namespace

} // namespace file_associations_test

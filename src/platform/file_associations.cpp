/*
 * Registers and unregisters a drawing file kind by writing small text files in the user's XDG
 * folders. Registering writes the MIME package, then the desktop entry, then the default in
 * mimeapps.list, and stops at the first of these that fails, leaving the earlier ones in place.
 * Unregistering takes the kind out of the entry and the defaults independently, so a failure in
 * one does not hold up the other. Both find the kind by the name from FileKindMimeType, keep no
 * state between calls, and end by running the desktop's cache tools over the changed folders.
 */
#include "platform/file_associations.h"

#include "platform/ini_file.h"
#include "platform/text_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QXmlStreamWriter>

namespace platform {

namespace {

// Serves both as the entry's file name and as the value written to mimeapps.list, where
// UnregisterFileKind looks for it again; the two must stay the same.
constexpr char kEntryName[] = "rycad.desktop";
constexpr char kIconName[] = "rycad";
// Used for the theme folder's name as well as for the scaling, so the image fits the folder it is
// put in.
constexpr int kIconSize = 48;

QString XdgFolder(const char* variable, const char* fallback)
{
    const QString set = qEnvironmentVariable(variable);
    // The rules take only absolute paths; a relative one counts as unset.
    if (!set.isEmpty() && QDir::isAbsolutePath(set))
        return QDir::cleanPath(set);
    return QDir::homePath() + QLatin1Char('/') + QLatin1String(fallback);
}

QString DataHome() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

// Creates the missing folders first, since a new user account may have none of them; mkpath also
// succeeds when they exist.
bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && TextFile::SaveBytes(path, bytes);
}

QByteArray PackageText(const QString& extension, const QString& comment)
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("mime-info"));
    x.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    x.writeStartElement(QStringLiteral("mime-type"));
    x.writeAttribute(QStringLiteral("type"), FileKindMimeType(extension));
    x.writeTextElement(QStringLiteral("comment"), comment);
    // An empty element closes itself, so the two end calls below close mime-type and mime-info.
    x.writeEmptyElement(QStringLiteral("glob"));
    x.writeAttribute(QStringLiteral("pattern"), QStringLiteral("*.") + extension);
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

// The entry's lines, empty when it does not exist yet.
QStringList EntryLines()
{
    QFile f(DesktopEntryPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Blank lines are dropped here, so an entry that is read and written back comes out without
    // them.
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Accepts spaces before the equals sign, as in "MimeType = a;", and rejects longer keys such as
// "MimeTypes=", because the rest after the 8 letters must start with the sign.
bool IsMimeTypeLine(const QString& line)
{
    return line.startsWith(QLatin1String("MimeType")) &&
           line.mid(8).trimmed().startsWith(QLatin1Char('='));
}

QStringList MimeTypesOf(const QStringList& lines)
{
    for (const QString& line : lines)
        if (IsMimeTypeLine(line))
            return line.section(QLatin1Char('='), 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return {};
}

// Ends each kind with a semicolon, the last one too: a and b give "MimeType=a;b;", and an empty
// list gives "MimeType=".
QString MimeTypeLine(const QStringList& kinds)
{
    QString line = QStringLiteral("MimeType=");
    for (const QString& k : kinds)
        line += k.trimmed() + QLatin1Char(';');
    return line;
}

bool WriteEntryLines(const QStringList& lines)
{
    return WriteWhole(DesktopEntryPath(), (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

// The icon in the user's hicolor theme; false when it could not be written.
bool InstallIcon(const QImage& icon)
{
    // arg fills both places of %1, giving 48x48. It applies to the literal alone, so a percent
    // sign in the data folder's path is left untouched.
    const QString path = DataHome() + QStringLiteral("/icons/hicolor/%1x%1/apps/").arg(kIconSize) +
                         QLatin1String(kIconName) + QStringLiteral(".png");
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The aspect ratio is kept, so an icon of 96 by 48 is saved as 48 by 24.
    const QImage sized =
        icon.size() == QSize(kIconSize, kIconSize)
            ? icon
            : icon.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!sized.save(&buffer, "PNG"))
        return false;
    return WriteWhole(path, png);
}

// The desktop's cache tools, run without a shell when installed; their
// result does not count.
void RefreshCaches()
{
    const struct {
        const char* tool;
        QString folder;
    } tools[] = {{"update-mime-database", DataHome() + QStringLiteral("/mime")},
                 {"update-desktop-database", DataHome() + QStringLiteral("/applications")}};
    for (const auto& t : tools) {
        const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(t.tool));
        if (exe.isEmpty())
            continue;
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(exe, {t.folder});
        // Blocks the caller for at most 5 seconds until the tool starts and 30 until it ends; a
        // tool still running then is killed when the QProcess is destroyed.
        if (p.waitForStarted(5000))
            p.waitForFinished(30000);
    }
}

constexpr char kDefaults[] = "Default Applications";

} // namespace

QString FileKindMimeType(const QString& extension)
{
    return QStringLiteral("application/x-") + extension.toLower();
}

QString DesktopExecLine(const QString& programPath)
{
    if (programPath.contains(QLatin1Char('\n')) || programPath.contains(QLatin1Char('\r')))
        return {};
    // Inside the quotes of an argument these four take a backslash; a "%"
    // that is no field code is doubled.
    QString quoted;
    // The path /opt/a$b%c first becomes /opt/a\$b%%c and, after the doubling below, /opt/a\\$b%%c.
    // The doubling must come second, as it also has to cover the backslashes added here.
    for (const QChar c : programPath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += QLatin1Char('\\');
        else if (c == u'%')
            quoted += QLatin1Char('%');
        quoted += c;
    }
    // The value is a string of the entry, whose own escape doubles every
    // backslash again.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QStringLiteral("\" %f");
}

QString FileKindPackagePath(const QString& extension)
{
    return DataHome() + QStringLiteral("/mime/packages/rycad-") + extension.toLower() +
           QStringLiteral(".xml");
}

QString DesktopEntryPath()
{
    return DataHome() + QStringLiteral("/applications/") + QLatin1String(kEntryName);
}

QString MimeAppsListPath()
{
    return XdgFolder("XDG_CONFIG_HOME", ".config") + QStringLiteral("/mimeapps.list");
}

bool RegisterFileKind(const QString& programPath, const QString& extension, const QString& comment,
                      const QImage& icon)
{
    const QString exec = DesktopExecLine(programPath);
    if (exec.isEmpty() || extension.isEmpty())
        return false;
    const QString mime = FileKindMimeType(extension);
    if (!WriteWhole(FileKindPackagePath(extension), PackageText(extension, comment)))
        return false;

    // The old kinds are fetched before the entry is rebuilt, so kinds registered earlier survive;
    // the other lines of an existing entry are replaced.
    QStringList kinds = MimeTypesOf(EntryLines());
    if (!kinds.contains(mime))
        kinds.push_back(mime);
    // An icon that cannot be written does not fail the registration; the entry then has no Icon
    // line.
    const bool withIcon = !icon.isNull() && InstallIcon(icon);
    QStringList entry{QStringLiteral("[Desktop Entry]"), QStringLiteral("Type=Application"),
                      QStringLiteral("Name=RyCAD"), QStringLiteral("Exec=") + exec};
    if (withIcon)
        entry.push_back(QStringLiteral("Icon=") + QLatin1String(kIconName));
    entry << QStringLiteral("Terminal=false") << QStringLiteral("NoDisplay=true")
          << MimeTypeLine(kinds);
    if (!WriteEntryLines(entry))
        return false;

    IniFile list(MimeAppsListPath());
    list.writeString(QLatin1String(kDefaults), mime, QLatin1String(kEntryName));
    // The folder must exist before updateFile writes the list. Any earlier default of this kind
    // has been replaced by this program's entry.
    if (!QDir().mkpath(QFileInfo(list.fileName()).absolutePath()) || !list.updateFile())
        return false;
    // Runs last, because the tools build their caches from the files written above.
    RefreshCaches();
    return true;
}

bool UnregisterFileKind(const QString& extension)
{
    const QString mime = FileKindMimeType(extension);
    bool ok = true;
    bool changed = false;

    QStringList lines = EntryLines();
    QStringList kinds = MimeTypesOf(lines);
    // The entry is rewritten only when it listed the kind, so unregistering an unknown kind does
    // not touch or create it.
    if (kinds.removeAll(mime) > 0) {
        for (QString& line : lines)
            if (IsMimeTypeLine(line))
                line = MimeTypeLine(kinds);
        // The write stands before the && so that it runs whatever `ok` already holds.
        ok = WriteEntryLines(lines) && ok;
        changed = true;
    }

    IniFile list(MimeAppsListPath());
    const QString entry = QLatin1String(kEntryName);
    if (list.valueExists(QLatin1String(kDefaults), mime)) {
        QStringList programs = list.readString(QLatin1String(kDefaults), mime)
                                   .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : programs)
            p = p.trimmed();
        // The value may name several programs: "rycad.desktop;other.desktop" becomes
        // "other.desktop". When no program remains, the key is deleted instead of being left with
        // an empty value.
        if (programs.removeAll(entry) > 0) {
            if (programs.isEmpty())
                list.deleteKey(QLatin1String(kDefaults), mime);
            else
                list.writeString(QLatin1String(kDefaults), mime, programs.join(QLatin1Char(';')));
            ok = list.updateFile() && ok;
            changed = true;
        }
    }
    if (changed)
        RefreshCaches();
    return ok;
}

} // namespace platform

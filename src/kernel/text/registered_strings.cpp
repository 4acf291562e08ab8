/*
 * Moves groups of strings between three forms: ini sections, the list of groups in memory, and the
 * lines of a text file. An import reads a file, parses it into groups and can then replace the ini
 * content; an export turns the groups into lines and picks an encoding that holds them. Loading
 * and replacing both write through the same store routine, so the keys follow list order after
 * either one. The remaining functions touch no file: they reorder a list, build a style suffix and
 * work out menu states.
 */
#include "kernel/text/registered_strings.h"

#include "platform/cp932.h"
#include "platform/ini_file.h"
#include "platform/text_file.h"

#include <QRegularExpression>

namespace kernel {

namespace {

// List positions count from 0 and keys from 1, so index 0 is stored under "1".
QString RegisteredStringKey(int index) { return QString::number(index + 1); }

} // namespace

std::vector<RegisteredStringGroup> LoadRegisteredStrings(platform::IniFile& ini)
{
    std::vector<RegisteredStringGroup> groups;
    for (const QString& section : ini.sections()) {
        RegisteredStringGroup g{section, {}};
        for (const QString& key : ini.readSection(section))
            g.entries.append(ini.readString(section, key));
        // The store has to come before the move below, which gives the strings of `g` away. It
        // renumbers the section at once, so the keys 3, 7, 9 become 1, 2, 3.
        StoreRegisteredStringGroup(ini, g);
        groups.push_back(std::move(g));
    }
    return groups;
}

void StoreRegisteredStringGroup(platform::IniFile& ini, const RegisteredStringGroup& group)
{
    // Every key goes first: a key written in place would keep its old line
    // while the new ones follow, and the file would list them out of order.
    // A key the file repeats goes with every line of it, or its second line
    // would come to the fore and take the place of a renumbered key.
    for (const QString& key : ini.readSection(group.name))
        while (ini.valueExists(group.name, key))
            ini.deleteKey(group.name, key);
    for (int i = 0; i < group.entries.size(); ++i)
        ini.writeString(group.name, RegisteredStringKey(i), group.entries[i]);
}

void ReplaceRegisteredStrings(platform::IniFile& ini, const std::vector<RegisteredStringGroup>& groups)
{
    for (const QString& section : ini.sections())
        ini.eraseSection(section);
    for (const RegisteredStringGroup& g : groups)
        StoreRegisteredStringGroup(ini, g);
}

std::vector<RegisteredStringGroup> ParseRegisteredStringsText(const QString& text)
{
    std::vector<RegisteredStringGroup> groups;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& raw : lines) {
        // Trimming comes before the tests, so an indented "#" or "%%" line still counts as a
        // comment or a group line. Entries lose their outer blanks here too.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(QStringLiteral("%%"))) {
            // "%% Notes" gives the group "Notes"; a bare "%%" starts a group with an empty name.
            groups.push_back({line.mid(2).trimmed(), {}});
            continue;
        }
        if (groups.empty())
            groups.push_back({QStringLiteral("noname"), {}});
        groups.back().entries.append(line);
    }
    return groups;
}

QStringList RegisteredStringsTextLines(const std::vector<RegisteredStringGroup>& groups)
{
    QStringList lines;
    for (const RegisteredStringGroup& g : groups) {
        lines.append(QStringLiteral("%%") + g.name);
        lines.append(g.entries);
        lines.append(QString());
    }
    return lines;
}

bool ReadRegisteredStringsFile(const QString& path, std::vector<RegisteredStringGroup>& groups,
                               QString* error)
{
    QByteArray bytes;
    // A failed load returns before `groups` is assigned, so the caller keeps its old list.
    if (!platform::TextFile::Load(path, bytes, error))
        return false;
    groups = ParseRegisteredStringsText(platform::TextFile::Decode(bytes, platform::TextEncoding::Cp932));
    return true;
}

bool WriteRegisteredStringsFile(const QString& path, const std::vector<RegisteredStringGroup>& groups,
                                QString* error)
{
    const QStringList lines = RegisteredStringsTextLines(groups);
    // The encoding holds for the whole file: one character outside code page 932, in a group name
    // or an entry, switches all lines to UTF-8.
    bool cp932 = true;
    for (const QString& line : lines)
        cp932 = cp932 && platform::CanEncodeCp932(line);
    platform::TextFile file(cp932 ? platform::TextEncoding::Cp932 : platform::TextEncoding::Utf8Bom);
    for (const QString& line : lines)
        file.line(line);
    return file.save(path, error);
}

bool MoveRegisteredString(QStringList& entries, int from, int onto)
{
    const int n = static_cast<int>(entries.size());
    if (from < 0 || from >= n || onto < 0 || onto >= n || from == onto)
        return false;
    const QString moved = entries.takeAt(from);
    // Taking the entry out shifts the later ones down by one, hence the correction when moving
    // toward the end. With A B C D, moving 0 onto 2 inserts A at 1 and gives B A C D; moving 3
    // onto 1 needs no correction and gives A D B C.
    entries.insert(onto > from ? onto - 1 : onto, moved);
    return true;
}

QString WithTextStyleSuffix(const QString& text, const QString& widthHeight, const QString& space,
                            const QString& weight, const QString& slant, const QString& font)
{
    QString s = text;
    // The cut is made at the first "##", whatever follows it, so the new suffix never piles up
    // behind an old one.
    const qsizetype mark = s.indexOf(QStringLiteral("##"));
    if (mark >= 0)
        s.truncate(mark);
    QString wh = widthHeight;
    wh.replace(u',', u'/');
    return s + QStringLiteral("##") + wh + u'/' + space + u'/' + weight + u'/' + slant + u'/' + font;
}

RegisteredStringMenuState RegisteredStringMenu(bool hasGroups, const QString& editText,
                                               int selectedIndex, const QString& selectedText)
{
    RegisteredStringMenuState m;
    if (!hasGroups)
        return m;
    const bool selected = selectedIndex >= 0;
    // With "A" selected, the edit text "A" or an empty one enables remove alone, while "B" enables
    // all three. With nothing selected (a negative index), "B" enables add alone.
    m.add = !editText.isEmpty() && (!selected || selectedText != editText);
    m.remove = selected;
    m.change = m.add && selected;
    return m;
}

} // namespace kernel

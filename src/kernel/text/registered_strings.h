#pragma once
// The library of registered strings ("list1.dat" in the program folder):
// groups of often used strings, one ini section per group in tab order, each
// entry under its key 1, 2, 3 ... in list order. Also the plain text form the
// library is exported to and imported from: a "%%" line starts a group, every
// other non-empty line is an entry, "#" lines are comments.
//
// The routines work on the library in memory; when it is written back is the
// dialog's decision.

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {
class IniFile;
}

namespace kernel {

struct RegisteredStringGroup {
    QString name;
    QStringList entries;

    bool operator==(const RegisteredStringGroup&) const = default;
};

// The groups in file order, each with the values of its keys in file order.
// The keys are renumbered 1 .. n in `ini`, and keys beyond are dropped, so
// every later write by list position finds the entry it means.
std::vector<RegisteredStringGroup> LoadRegisteredStrings(platform::IniFile& ini);

// Writes a group back under the keys 1 .. n and removes any other key of
// its section (a deleted last entry leaves no key behind).
void StoreRegisteredStringGroup(platform::IniFile& ini, const RegisteredStringGroup& group);

// Empties `ini` and fills it with `groups` in order (an import).
void ReplaceRegisteredStrings(platform::IniFile& ini, const std::vector<RegisteredStringGroup>& groups);

// The groups of an imported text; entries before the first "%%" line go to
// the group "noname".
std::vector<RegisteredStringGroup> ParseRegisteredStringsText(const QString& text);
// The export form: each group as its "%%" line, its entries and one empty
// line.
QStringList RegisteredStringsTextLines(const std::vector<RegisteredStringGroup>& groups);

// Reads an import file whole: a byte-order mark decides its encoding, else
// code page 932. False, with the reason in `error`, when it cannot be read.
bool ReadRegisteredStringsFile(const QString& path, std::vector<RegisteredStringGroup>& groups,
                               QString* error = nullptr);
// Writes the export form through a temporary file, so a failed write leaves
// the previous file whole. Code page 932, or UTF-8 with a byte-order mark
// when code page 932 cannot hold every character (only this program reads
// the file back, and every reader here honours the mark).
bool WriteRegisteredStringsFile(const QString& path, const std::vector<RegisteredStringGroup>& groups,
                                QString* error = nullptr);

// Moves entry `from` to just before entry `onto` (a drag within the list).
// False, and nothing moved, when either index is out of range or equal.
bool MoveRegisteredString(QStringList& entries, int from, int onto);

// The per-text style suffix "##W/H/space/weight/slant/font" put on `text`,
// replacing a suffix it already carries. `widthHeight` is the "W,H" box.
QString WithTextStyleSuffix(const QString& text, const QString& widthHeight, const QString& space,
                            const QString& weight, const QString& slant, const QString& font);

// Which items of the list menu are enabled.
struct RegisteredStringMenuState {
    bool add = false;
    bool change = false;
    bool remove = false;
};
RegisteredStringMenuState RegisteredStringMenu(bool hasGroups, const QString& editText,
                                               int selectedIndex, const QString& selectedText);

} // namespace kernel

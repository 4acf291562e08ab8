// The registered strings: the first byte chooses the file the rest is, the
// library "list1.dat" (an ini file, even) or an import text (odd). A loaded
// library holds one group per section, each entry under its key 1 .. n in
// the file afterwards, and the file written back loads the same groups; an
// import text read, exported and read again gives the same groups (unless it
// holds a surrogate without its pair, which only UTF-16 can).
#include "kernel/text/registered_strings.h"
#include "platform/ini_file.h"
#include "require.h"
#include "scratch_file.h"

#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using fuzz::Require;
using kernel::RegisteredStringGroup;

void Library(const QString& folder, const char* bytes, size_t size)
{
    const QString file = folder + QStringLiteral("list1.dat");
    if (!fuzz::WriteWholeFile(file, bytes, size))
        return;
    platform::IniFile ini(file);
    const QStringList sections = ini.sections();
    const std::vector<RegisteredStringGroup> groups = kernel::LoadRegisteredStrings(ini);
    Require(groups.size() == size_t(sections.size()), "one group per section");
    for (size_t g = 0; g < groups.size(); ++g) {
        const RegisteredStringGroup& group = groups[g];
        Require(group.name == sections[qsizetype(g)], "groups in file order");
        const QStringList keys = ini.readSection(group.name);
        Require(keys.size() == group.entries.size(), "a key per entry");
        for (qsizetype i = 0; i < keys.size(); ++i) {
            Require(keys[i] == QString::number(i + 1), "the keys renumbered 1 .. n");
            Require(ini.readString(group.name, keys[i]) == group.entries[i],
                    "each entry under its key");
        }
    }
    const QByteArray written = ini.toBytes();
    const QString again = folder + QStringLiteral("list1_again.dat");
    if (!fuzz::WriteWholeFile(again, written.constData(), size_t(written.size())))
        return;
    platform::IniFile reread(again);
    Require(kernel::LoadRegisteredStrings(reread) == groups,
            "the library written back loads the same groups");
}

void Import(const QString& folder, const char* bytes, size_t size)
{
    const QString file = folder + QStringLiteral("import.txt");
    if (!fuzz::WriteWholeFile(file, bytes, size))
        return;
    std::vector<RegisteredStringGroup> groups;
    QString error;
    Require(kernel::ReadRegisteredStringsFile(file, groups, &error), "an import file reads");
    for (const RegisteredStringGroup& g : groups)
        for (const QString& e : g.entries)
            Require(!e.isEmpty() && e == e.trimmed(), "entries trimmed and not empty");
    const QString exported = folder + QStringLiteral("export.txt");
    Require(kernel::WriteRegisteredStringsFile(exported, groups, &error), "an export writes");
    std::vector<RegisteredStringGroup> again;
    Require(kernel::ReadRegisteredStringsFile(exported, again, &error), "the export reads");
    // A UTF-16 import may hold a surrogate without its pair, which no export
    // (code page 932 or UTF-8) can hold.
    const bool wellFormed = std::all_of(groups.begin(), groups.end(), [](const auto& g) {
        return g.name.isValidUtf16() &&
               std::all_of(g.entries.begin(), g.entries.end(),
                           [](const QString& e) { return e.isValidUtf16(); });
    });
    Require(again == groups || !wellFormed, "an export reads back as the groups exported");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QString folder = fuzz::ScratchFolder();
    if (folder.isEmpty())
        return 0;
    const char* rest = reinterpret_cast<const char*>(data + 1);
    if (data[0] % 2 == 0)
        Library(folder, rest, size - 1);
    else
        Import(folder, rest, size - 1);
    return 0;
}

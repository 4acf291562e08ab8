/*
 * Loads and saves the finish schedule's output settings, titles and word lists in two ini
 * sections, and turns the word lists into registration text and back. The byte, flag and list keys
 * stand in tables that reader and writer both walk, so the two sides stay in step when a table
 * changes. Settings and titles fall back to defaults while being read; word lists have none. The
 * functions keep no state between calls.
 */
#include "members/finish_schedule/finish_schedule_settings.h"

#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "kernel/token_strings.h"
#include "platform/ini_file.h"

#include <algorithm>

namespace members {

namespace {

const QString kSet = QStringLiteral("NSiage_set");
const QString kMei = QStringLiteral("NSiage_mei");

// Default widths of columns 1 to 9, 400 in all. The tenth has no entry and no key: the column
// layout gives it what is left, 130 of the default total of 530.
constexpr std::array<double, 9> kTitleWidths{10, 26, 22, 70, 50, 70, 70, 60, 22};
constexpr std::array<const char*, 4> kListKeys{"SituMei", "yuka", "Kabe", "Bikou"};

// The byte fields in the order the register writes them, with their
// defaults.
struct ByteKey {
    const char* key;
    // Names the field without an object, so that one loop can reach it through s.*k.field in both
    // reading and writing.
    uint8_t RSiageSettei::*field;
    int def;
};
constexpr std::array<ByteKey, 7> kByteKeys{{
    {"Gpencol", &RSiageSettei::Gpencol, 2},
    {"Tpencol", &RSiageSettei::Tpencol, 1},
    {"Npencol", &RSiageSettei::Npencol, 6},
    {"LayNo", &RSiageSettei::LayNo, 0},
    {"TMoziNo", &RSiageSettei::TMoziNo, 3},
    {"SMoziNo", &RSiageSettei::SMoziNo, 2},
    {"Gyokansensu", &RSiageSettei::Gyokansensu, 2},
}};
struct BoolKey {
    const char* key;
    bool RSiageSettei::*field;
};
constexpr std::array<BoolKey, 3> kBoolKeys{{
    {"Han_tenzyo", &RSiageSettei::Han_tenzyo},
    {"Han_Kabe", &RSiageSettei::Han_Kabe},
    {"Han_Mfuchi", &RSiageSettei::Han_Mfuchi},
}};

QString Key(const char* k) { return QString::fromLatin1(k); }

double Real(const platform::IniFile& ini, const QString& key, double def)
{
    return StrToFloatDef(ini.readString(kSet, key), def);
}

int32_t Int(const platform::IniFile& ini, const char* key, int32_t def)
{
    return StrToIntDef(ini.readString(kSet, Key(key)), def);
}

} // namespace

const SiageTitles& DefaultSiageTitles()
{
    // Built on the first call and kept until the program ends, so references into it stay valid,
    // as ReadSiageTitles needs.
    static const SiageTitles titles{
        QStringLiteral("階"),     QStringLiteral("室　名"), QStringLiteral("天井高"),
        QStringLiteral("床"),     QStringLiteral("巾　木"), QStringLiteral("腰　壁"),
        QStringLiteral("壁"),     QStringLiteral("天　井"), QStringLiteral("廻　縁"),
        QStringLiteral("備　考")};
    return titles;
}

void ReadSiageSettei(const platform::IniFile& ini, RSiageSettei& s)
{
    s.Zentai_w = Real(ini, QStringLiteral("Zentai_w"), 530);
    s.Zentai_H = Real(ini, QStringLiteral("Zentai_H"), 340);
    // The field's own value is the default here, so the caller must have set TitleH and Gyokan
    // beforehand.
    s.TitleH = Real(ini, QStringLiteral("TitleH"), s.TitleH);
    s.Gyokan = Real(ini, QStringLiteral("Gyokan"), s.Gyokan);
    for (size_t i = 0; i < kTitleWidths.size(); ++i)
        s.Title_w[i] = Real(ini, QStringLiteral("Title_w%1").arg(i), kTitleWidths[i]);
    // The clamp has to come before the cast: 300 becomes 255, where the bare cast would give 44.
    for (const ByteKey& k : kByteKeys)
        s.*k.field = static_cast<uint8_t>(std::clamp(Int(ini, k.key, k.def), 0, 255));
    // Flags are on by default, and a number other than 0 counts as on, not just the 1 that is
    // written.
    for (const BoolKey& k : kBoolKeys)
        s.*k.field = Int(ini, k.key, 1) != 0;
}

SiageTitles ReadSiageTitles(const platform::IniFile& ini)
{
    SiageTitles titles;
    for (size_t i = 0; i < titles.size(); ++i) {
        const QString& def = DefaultSiageTitles()[i];
        const QString t = ini.readString(kSet, QStringLiteral("M%1").arg(i + 1), def);
        // Catches a key that is present without text; a title saved empty therefore comes back as
        // its column's default.
        titles[i] = t.isEmpty() ? def : t;
    }
    return titles;
}

void WriteSiageSettei(platform::IniFile& ini, const RSiageSettei& s, const SiageTitles& titles)
{
    ini.writeString(kSet, QStringLiteral("Zentai_w"), FloatToStr(s.Zentai_w));
    ini.writeString(kSet, QStringLiteral("Zentai_H"), FloatToStr(s.Zentai_H));
    ini.writeString(kSet, QStringLiteral("TitleH"), FloatToStr(s.TitleH));
    ini.writeString(kSet, QStringLiteral("Gyokan"), FloatToStr(s.Gyokan));
    for (size_t i = 0; i < kTitleWidths.size(); ++i)
        ini.writeString(kSet, QStringLiteral("Title_w%1").arg(i), FloatToStr(s.Title_w[i]));
    for (const ByteKey& k : kByteKeys)
        ini.writeString(kSet, Key(k.key), QString::number(s.*k.field));
    for (const BoolKey& k : kBoolKeys)
        ini.writeString(kSet, Key(k.key), s.*k.field ? QStringLiteral("1") : QStringLiteral("0"));
    for (size_t i = 0; i < titles.size(); ++i)
        ini.writeString(kSet, QStringLiteral("M%1").arg(i + 1), titles[i]);
}

SiageWordLists ReadSiageWordLists(const platform::IniFile& ini)
{
    SiageWordLists lists;
    for (size_t n = 0; n < lists.size(); ++n) {
        QString rest = Trim(ini.readString(kMei, Key(kListKeys[n])));
        while (!rest.isEmpty()) {
            QString piece;
            TakeToken(rest, QStringLiteral(";"), piece);
            lists[n].append(Trim(piece));
        }
    }
    return lists;
}

void WriteSiageWordLists(platform::IniFile& ini, const SiageWordLists& lists)
{
    for (size_t n = 0; n < lists.size(); ++n) {
        // Empty lines are skipped, so the lines a, empty, b are saved as "a;b;". A list without
        // lines is still written, as an empty value that replaces the earlier one.
        QString value;
        for (const QString& line : lists[n])
            if (!line.isEmpty())
                value += line + u';';
        ini.writeString(kMei, Key(kListKeys[n]), value);
    }
}

namespace {

QString Marker(size_t n, const char* what) { return QStringLiteral("#<siage%1_%2>").arg(n + 1).arg(Key(what)); }

} // namespace

QStringList SiageRegistrationLines(const SiageWordLists& lists)
{
    QStringList out;
    for (size_t n = 0; n < lists.size(); ++n) {
        // Both markers are written even for an empty list, and empty lines are kept, unlike in the
        // ini value.
        out.append(Marker(n, "begin"));
        out.append(lists[n]);
        out.append(Marker(n, "end"));
    }
    return out;
}

SiageWordLists ReadSiageRegistration(const QStringList& lines)
{
    SiageWordLists lists;
    int current = -1;
    for (const QString& line : lines) {
        bool begins = false;
        for (size_t n = 0; n < lists.size() && !begins; ++n)
            if (line == Marker(n, "begin")) {
                // Nothing is cleared here, so a second begin marker of the same list goes on
                // adding to it.
                current = static_cast<int>(n);
                begins = true;
            }
        // The end marker does not reset current: lines after it still join the list until another
        // begin marker comes. The test for a negative current must precede the cast to an index.
        if (begins || current < 0 || line == Marker(static_cast<size_t>(current), "end"))
            continue;
        lists[static_cast<size_t>(current)].append(line);
    }
    return lists;
}

} // namespace members

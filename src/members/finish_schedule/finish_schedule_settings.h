#pragma once
// The finish schedule's settings and word lists: the output settings and
// column titles of section "NSiage_set" of the main settings file, the four
// registered word lists of section "NSiage_mei", and the registration text
// file that carries the lists between programs.

#include "model/main_settings_records.h"

#include <QString>
#include <QStringList>

#include <array>

namespace platform {
class IniFile;
}

namespace members {

// The ten column titles ("M1".."M10").
using SiageTitles = std::array<QString, 10>;
const SiageTitles& DefaultSiageTitles();

// The output settings of "NSiage_set" into `s`, with the defaults of a
// missing key; "TitleH" and "Gyokan" keep their values when missing. A
// whole number beyond a byte field's range is brought to its nearest end.
void ReadSiageSettei(const platform::IniFile& ini, RSiageSettei& s);
// The titles: a missing or empty title is its column's default.
SiageTitles ReadSiageTitles(const platform::IniFile& ini);
// The settings and then the titles, key by key in the order of the register.
void WriteSiageSettei(platform::IniFile& ini, const RSiageSettei& s, const SiageTitles& titles);

// The four lists: 1 room names and ceiling heights, 2 floors and skirtings,
// 3 wainscots, walls and ceilings, 4 cornices and remarks.
using SiageWordLists = std::array<QStringList, 4>;
// "NSiage_mei": each value the list's lines, each followed by ";".
SiageWordLists ReadSiageWordLists(const platform::IniFile& ini);
void WriteSiageWordLists(platform::IniFile& ini, const SiageWordLists& lists);

// The registration text: each list between "#<siageN_begin>" and
// "#<siageN_end>". Reading: a begin marker makes its list current; a line
// equal to the current list's own end marker is passed over; every other
// line, empty ones and other lists' end markers included, joins the current
// list; lines before the first begin marker are ignored.
QStringList SiageRegistrationLines(const SiageWordLists& lists);
SiageWordLists ReadSiageRegistration(const QStringList& lines);

} // namespace members

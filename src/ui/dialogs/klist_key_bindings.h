#pragma once
// The keys a member dialog keeps in its section of "K_List.ini", each bound
// to the control that shows it: read into the controls when the dialog
// opens, written from them in table order on OK.
//
//     const std::vector<KListKey> keys = {
//         {u"PL_de", box, KListKeyKind::Text, u"25"},
//         {u"Kiten", group, KListKeyKind::Group, u"0"},
//     };
//     ReadKListKeys(ini, section, keys);
//     WriteKListKeys(ini, section, keys); // then save the file once

#include <QObject>
#include <QString>

#include <vector>

namespace platform {
class IniFile;
}

namespace ui {

// How a key is kept: a list's item index (QComboBox), that index + 1 (the
// text style lists), a box's text (QComboBox or QLineEdit), a check box as
// 1 or 0, the tab shown (QTabWidget), a radio group's checked id
// (QButtonGroup), or a row of a grid (TCtrlGrid) as one line of comma text,
// the row title first.
enum class KListKeyKind { Index, Style, Text, Check, Page, Group, Row };

struct KListKey {
    const char16_t* key;
    QObject* control;
    KListKeyKind kind;
    const char16_t* def; // the value a missing key reads as
    int row = 0;         // the grid row of a Row key
};

// A number the control cannot show leaves a list or a group showing
// nothing, and a page control on the default's tab.
void ReadKListKeys(const platform::IniFile& ini, const QString& section,
                   const std::vector<KListKey>& keys);
void WriteKListKeys(platform::IniFile& ini, const QString& section,
                    const std::vector<KListKey>& keys);

} // namespace ui

#pragma once
// The main settings file: every section and key the program reads at
// start-up (and again for a new drawing), with its default and the field it
// sets, and the part of it the main window stores at shutdown.
//
// Keys, types, defaults and targets are one table that the reader and the
// writer share. Values are decimal text; Booleans are read as true for any
// non-zero integer and written as "1"/"0"; a missing key or a value that
// does not convert gives the default. An integer read into a smaller field
// is clamped to the field's range, never wrapped.

#include <QString>

#include <cstdint>
#include <vector>

class QAction;
class TcadBox;
struct RRandomSettei;
struct Tsyoki_data;

namespace platform {
class IniFile;
}

namespace ui {

class BoxHistoryStore;
struct MainWindowFields;

// What the reader fills and the writer stores.
struct MainSettingsTargets {
    TcadBox& box;
    MainWindowFields& win;
    BoxHistoryStore& boxes;
    // The main window's actions, whose secondary shortcuts "Key_Set"
    // replaces (empty until the window has its actions).
    std::vector<QAction*> actions;
};

// ini_data_read: applies the whole file; `_syoki` 0 leaves the window
// placement keys unread.
void ReadMainSettings(const platform::IniFile& ini, MainSettingsTargets& t, uint8_t _syoki);

// The display settings a preview canvas takes from the file before each
// preview: fonts, screen pen and text colours, text sizes, the paint settings
// and fill pictures of the layer groups, the picture switches, the pen widths
// of the set "PWNO" names, and the program-wide text pens of the JW sizes.
void ReadPreviewSettings(const platform::IniFile& ini, TcadBox& box);

// ini_data_write's keys, set into the file in the writer's order (the caller
// loads and writes the file, and only when the folder may be written).
void WriteMainSettings(platform::IniFile& ini, MainSettingsTargets& t);

// Sets every key of the table that lies in `section` from its field (for the
// dialogs that register a whole section: group scales, names, layer
// settings, text styles ...).
void WriteMainSettingsSection(platform::IniFile& ini, MainSettingsTargets& t,
                              const QString& section);

// The start-up settings the basic-settings dialog registers, taken from a
// settings record filled from the dialog rather than from the fields the
// table reads into: "全設定を初期設定に登録" (everything but the text
// styles, with the picture names of the record's fills) and
// "文字設定を初期設定に登録" (the 61 styles and the individual fonts of
// `sd.SMoziRetu` and `sd.kbFont`). Each key is written with the table's
// spelling and in the format of its kind, in the order the registration
// writes them.
void RegisterStartupSettings(platform::IniFile& ini, MainSettingsTargets& t,
                             const Tsyoki_data& sd);
void RegisterStartupTextStyles(platform::IniFile& ini, MainSettingsTargets& t,
                               const Tsyoki_data& sd);

// The tag of a main-window action (its command number), kept as the
// action's "tag" property; 0 when it has none.
int ActionTag(const QAction* action);
void SetActionTag(QAction* action, int tag);

// Applies a "Key_Set" section, when the file has one: every action loses its
// secondary shortcuts, then each line "any,tag,key,key,..." (fields trimmed,
// an empty field standing for "#") gives the actions of that tag all its keys
// up to the first "#".
void ApplyKeySet(const platform::IniFile& ini, const std::vector<QAction*>& actions);

// One random set of the section "Random_set": the keys of set `set` ("yure",
// "b_Min", "b_Max", "type" followed by the set and the pen row 0-9, "min_L"
// followed by the set) with their defaults; a stored 0 amplitude or count
// reads as its default. The writer sets the same keys.
RRandomSettei ReadRandomSet(const platform::IniFile& ini, int set);
void WriteRandomSet(platform::IniFile& ini, int set, const RRandomSettei& r);

// The key of "L_ColTypName" for a group and layer ("LCTNNo( 0, 0)") and of
// "Com_LGNo" for a command position ("Cm_LGNo( 0)").
QString LayerSettingKey(int group, int layer);
QString CommandPositionKey(int c);

} // namespace ui

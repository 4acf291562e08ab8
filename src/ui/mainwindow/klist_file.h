#pragma once
// "K_List.ini", the file of the calculators, member dialogs and table tools
// in the program folder. Each of those dialogs owns its sections; start-up
// reads only the area-table settings, which the area commands need before
// their dialog was ever opened.

#include <QString>

namespace ui {

inline constexpr char KListFileName[] = "K_List.ini";

// klist_ini_read: the area-table keys into RFirstData22, then the file is
// written back whole (a missing file is created empty). `exePath` ends with
// "/". False when the file could not be written.
bool klist_ini_read(const QString& exePath);

} // namespace ui

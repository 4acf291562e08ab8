#pragma once
// Writing a settings file of the program folder from a dialog: a file that
// cannot be written is told to the user, never passed over.

namespace platform {
class IniFile;
}

namespace ui {

// Saves the file whole; false, after a message naming it, when it could not.
bool SaveSettingsFile(platform::IniFile& ini);

} // namespace ui

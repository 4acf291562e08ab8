#pragma once
// The keys of the main window reach it before any of its controls.

namespace ui {

class KeyFilter;
class TFRycad1;

// Installs the window's key handling on the application (it lives as long
// as the window).
KeyFilter* InstallKeyFilter(TFRycad1& w);

} // namespace ui

#pragma once
// The main window's settings record `sd` and the state the main settings
// file produced: filled once after the file was read, and applied to the
// canvas (and the window and the program-wide records) before every drawing
// is opened and after the basic settings are confirmed.

class TcadBox;

namespace ui {

struct MainWindowFields;

// ini_load_set: `win.sd` from the window's pen widths, the canvas and the
// program-wide settings records.
void ini_load_set(MainWindowFields& win, const TcadBox& box);

// sd_cadbox_copy: `win.sd` into the canvas and the window; unless
// `_shelview`, also into the program-wide settings records.
void sd_cadbox_copy(MainWindowFields& win, TcadBox& _cadbox, bool _shelview);

} // namespace ui

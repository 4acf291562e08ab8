#pragma once
// Copying the main window's drawing settings into its canvas.

struct Tsyoki_data;
class TcadBox;

// The canvas takes the settings that concern drawing: widths of pens 1-10
// only, colours of every pen, text styles, fonts, fills, selection, grid and
// ring colours, wheel and key behaviour, picture handling. The background
// colour changes at once (the whole window is repainted).
void sd_cadbox_copy(const Tsyoki_data& sd, TcadBox& cadbox);

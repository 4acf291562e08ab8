#pragma once
// Copying the main window's drawing settings into its canvas.

struct Tsyoki_data;
class TcadBox;

// The canvas takes the settings that concern drawing: widths of pens 1-10
// only, colours of every pen, text styles, fonts, fills, selection, grid and
// ring colours, wheel and key behaviour, picture handling. The background
// colour changes at once (the whole window is repainted).
void sd_cadbox_copy(const Tsyoki_data& sd, TcadBox& cadbox);

// The look a preview canvas (the file browser's, the text dialogs') takes
// from the main canvas: per text style its colours, sizes, weight, slant and
// font names; pens 1-10's colours; the five per-text fonts; the background;
// the ring's colour and mode; the selection colours; the back end. Points
// are always shown on a preview.
void CopyPreviewLook(const TcadBox& from, TcadBox& to);

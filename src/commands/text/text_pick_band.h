#pragma once
// Which placed text lies under a point. A text is under the point when the
// point lies on its band: the visible part of its base line, moved to its
// left by a band height (TcadBox::MoziWaku_Hit). The commands differ only in
// the band height they give a text and in how they choose among the hits.
// Only texts of the draw list (those the view shows) on editable layers
// count; entries that name no figure are skipped.

#include "model/rdata.h"

#include <cstdint>

class TcadBox;

// The band heights, in millimetres.
enum class TextBand : uint8_t {
    Style,     // the style's height, for every text
    Character, // the height of one character step across the writing: a
               // suffix's height (its width for a vertical text), else the
               // style's height (its width for a vertical text)
    CharacterExact, // the same, a suffix's value taken with its fraction
};

double TextBandHeight(TcadBox& b, const Rdata& t, TextBand band);

// The text under (X, Y), -1 for none. `first` takes the first hit in
// draw-list order; otherwise the hit with the shortest base line, the first
// among equals.
int32_t TextUnderPoint(TcadBox& b, double X, double Y, TextBand band, bool first);

// The pick of the text-read modes: the text under the point, the nearest
// by the picker's rule where bands overlap. Its record (in the current pen
// and line type, unmarked) becomes SunPo.ZokuSeiData and its style the
// current one. False, nothing changed, when no text is there.
bool Moziyomu_Hit(TcadBox& b, double X, double Y);

// The text drawn once more over itself in copy mode: option 0 in its own
// colour, 2 in the selection colour. `gdiOnly` keeps to the GDI canvas
// when the canvas draws with Direct2D.
void DrawTextOver(TcadBox& b, const Rdata& t, int option, bool gdiOnly);

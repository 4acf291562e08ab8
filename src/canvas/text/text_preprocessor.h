#pragma once
// The text display preprocessor: turns one stored text into what the text
// drawers paint. It reads the per-text style suffix after "##" (wh_check),
// and prepares a text (inp): a text that is exactly a date, time or file-name
// placeholder is replaced, the inline codes ("^u" "^d" "^c" "^O" "^o" "^B"
// "^b") are taken out and remembered per character, a text ending in middle
// dots is spread over the length the dots gave it, a trailing shrink code
// "^1" .. "^9" narrows it, and the characters are laid out one by one as
// display runs, each anchored at the top-left corner of its cell on the base
// line turned by the text's angle.
//
// It draws nothing and keeps the results of the last text until the next
// call; the caller reads them right after the call. Each canvas owns two
// (MyMoziView for the texts that commands draw, MyMoziView2 for the redraw).

#include "canvas/command_object.h"
#include "model/text_style.h"

#include <QString>

#include <cstdint>
#include <vector>

class CommandRegistry;
class TcadBox;

// Run kinds (MoziType).
inline constexpr uint8_t MoziRunFull = 0;
inline constexpr uint8_t MoziRunSuper = 1;      // "^u": small, raised
inline constexpr uint8_t MoziRunSub = 2;        // "^d", "^c" after the first character
inline constexpr uint8_t MoziRunBack = 3;       // "^B": back over the previous character
inline constexpr uint8_t MoziRunBackPart = 4;   // "^b": back over part of it
inline constexpr uint8_t MoziRunFirstC = 5;     // "^c" on the first character
inline constexpr uint8_t MoziRunEnclosed = 10;  // "^O", "^o": three quarters, back over it

// One display run.
struct RMoziview_data {
    uint8_t MoziType = 0;
    QString MoziMei; // one character; empty for the entries past the last one
    double mx = 0;   // world anchor: the top-left corner of the character cell
    double my = 0;
};
using TMoziview_data = std::vector<RMoziview_data>;

class TMoziViewobj : public CommandObject {
public:
    TMoziViewobj() = default; // create
    void Cls() override { cls(); }

    Rmoziretu2 MoziRetu;          // the style of the last inp, sizes exchanged for vertical texts
    int32_t HenMozikazu = 0;      // length of the text before the suffix (UTF-16 units)
    QString Fullfilename;         // for "$F"
    QString filename;             // for "$f"
    double FMozi_bairitu = 0;     // width factor of the shrink code; 1 without one
    TMoziview_data FMoziv;        // the display runs of the last text
    bool FMoziwhKobetu = false;   // the last text carried a valid suffix
    double FMoziw = 0, FMozih = 0, FMoziAki = 0; // tenths of a millimetre
    uint8_t FMfutosa = 0, FMitalic = 0, FMfont = 0; // 0: not given
    QString FHenMozi;             // the text without its suffix

    void cls();
    void Filemei_Yomu(const QString& _fullname, const QString& _name);
    // Reads the suffix; true when it gives at least one usable value.
    bool wh_check(const QString& strsub, const Rmoziretu2& _MyMoziRetu);
    // Prepares `_str` (without its suffix) as a text at (_x, _y), turned by
    // _kakudo degrees, in the given style; y_t 32 is vertical writing.
    void inp(double _x, double _y, const QString& _str, double _kakudo,
             const Rmoziretu2& _MyMoziRetu, int32_t y_t);
};

namespace canvas {

// The canvas's two preprocessors. A canvas made without the text residents
// registered gets them on first use.
TMoziViewobj& MoziView(TcadBox& box);
TMoziViewobj& MoziView2(TcadBox& box);

// Registers the factories of MyMoziView and MyMoziView2.
void RegisterTextResidents(CommandRegistry& registry);

// The text a whole-text placeholder stands for at this moment, or the text
// itself when it is none. The file-name placeholders stay while their name is
// empty.
QString TextPlaceholderValue(const QString& text, const QString& fullFileName,
                             const QString& fileName);

} // namespace canvas

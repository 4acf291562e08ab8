#pragma once
// A text style of a drawing. Each drawing has 61 (styles 0-60).

#include "platform/tcolor.h"

#include <QString>

#include <array>
#include <cstdint>

struct Rmoziretu2 {
    TColor col = 0;   // screen colour
    TColor Pcol = 0;  // print colour
    TColor PBcol = 0; // print background colour
    uint16_t Haba = 0;   // character width, tenths of a paper millimetre
    uint16_t takasa = 0; // character height, tenths of a paper millimetre
    int16_t Pitch = 0;   // character spacing, tenths of a paper millimetre
    uint16_t Futosa = 0; // weight
    uint16_t itaric = 0; // italic flag
    uint8_t fontNo = 0;
    uint8_t mozi_ari = 0;
    QString fontname;  // screen font, at most 80 bytes in files
    QString Pfontname; // print font, at most 80 bytes in files

    friend bool operator==(const Rmoziretu2&, const Rmoziretu2&) = default;
};

inline constexpr int TextStyleCount = 61;
// What the drawing file and the clipboard stock keep of a style's font names:
// this many bytes of code page 932.
inline constexpr int StyleFontNameBytes = 80;
using TRRmoziretu2 = std::array<Rmoziretu2, TextStyleCount>;

// The per-text size suffix that gives a text the sizes of `style` wherever
// it goes: "##width/height/pitch/0/0/0" (weight, italic and font not given).
inline QString StyleSizeSuffix(const Rmoziretu2& style)
{
    return QStringLiteral("##%1/%2/%3/0/0/0").arg(style.Haba).arg(style.takasa).arg(style.Pitch);
}

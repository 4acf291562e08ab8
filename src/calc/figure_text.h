#pragma once
// The command language of the small explanatory figures of the calculators:
// one item per line, fields split at ",", the command first. "MO" fills the
// next text-style slot (the eleventh and later overwrite slot 10), "L2" is
// a line, "ST" a text, "RP" a point and "CC" a circle; other commands are
// ignored. World coordinates are millimetres, x right and y up.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace calc {

struct Rsen {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint8_t typ = 0, col = 0, lay = 0;
};

struct Renko {
    float x1 = 0, y1 = 0, r = 0;
    float henpei = 0, kaisikaku = 0, syurokaku = 0, katamuki = 0; // kept, not drawn
    uint8_t typ = 0, col = 0, lay = 0;
};

struct Rmozi {
    float x1 = 0, y1 = 0, kakudo = 0;
    QString s;
    uint8_t no = 0, lay = 0;
};

struct Rten {
    float x = 0, y = 0;
    uint8_t lay = 0, col = 0;
};

struct TextStyleSlot {
    uint8_t label = 0, col = 0;
    uint16_t width = 0, height = 0, spacing = 0; // 0.1 mm
};

struct FigureTextItems {
    std::array<TextStyleSlot, 10> MyMoziRetu{};
    int moCount = 0; // MO lines read
    std::vector<Rsen> _Lsen;
    std::vector<Renko> _Lenko;
    std::vector<Rmozi> _Lmozi;
    std::vector<Rten> _Lten;
};

// Appends the items of `lines` in order. A malformed line (a field that is
// no number or out of its range, too few or too many fields) ends the
// loading with false; the items before it stay, and `badLine` is its index.
bool ParseFigureText(const QStringList& lines, FigureTextItems& items, int* badLine = nullptr);

// The command lines of the RC beam section's figure, built into the program.
QStringList RcBeamFigureLines();

} // namespace calc

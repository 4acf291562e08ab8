#pragma once
// The bar-arrangement elevation of one member of a reinforced-concrete
// rigid frame, built into a figure buffer in real millimetres: a beam
// between two columns (x along the beam, 0 at mid-span; y up, 0 at
// mid-depth) or a column between two floors (y up along the column, 0 at
// mid-height; x across, 0 on its axis). Main bars are single lines along
// their axes, with cut-off ticks where the bar counts of neighbouring
// sections differ and, for a beam, the hooks that anchor them in the
// columns; then stirrups or hoops, web or middle bars, leaders with bar
// labels ("4-D22"), the member sign, the stirrup or hoop text and the Lo/4
// or centre lines. The concrete outline is not drawn.
//
// Every element kind has its pen and layer (RigidFrameStyles); lines are of
// line type 1 except the Lo/4 and centre lines (4).

#include <QString>

#include <array>
#include <cstdint>

class FigureBuffer;

// Pens are numbers 1-10, layers 0-15, styles text styles.
struct RigidFrameStyles {
    uint8_t SyuCol = 2, SyuLay = 0;     // main bars, their anchorages and middle bars
    uint8_t StCol = 1, StLay = 0;       // stirrups, hoops and web bars
    uint8_t HikisCol = 4, HikisLay = 0; // leader lines and their flags
    uint8_t HikitCol = 2, HikitLay = 0; // leader points
    uint8_t CutCol = 1, CutLay = 0;     // cut-off ticks
    uint8_t LoCol = 1, LoLay = 0;       // Lo/4 lines, the column's centre line
    uint8_t Mno = 3;                    // labels and the stirrup or hoop text
    uint8_t FgoMno = 4;                 // the member sign
    uint8_t MoziLay = 0;                // every text
};

// Rows of beam bars, in the order they are drawn.
enum BeamRow { Top1 = 0, Top2 = 1, Bottom1 = 2, Bottom2 = 3 };

struct BeamBars {
    double S = 6000;  // clear span
    double D = 600;   // depth
    double c = 40;    // cover
    int32_t d = 22;   // main bar diameter
    double d1 = 35;   // to the first stirrup, added to each half of the span
    double Bc = 600;  // column width
    double P = 250;   // stirrup pitch
    double e = 15;    // extension of a cut bar past the Lo/4 point, in diameters
    double L1 = 40, L2 = 35; // anchorage lengths, in diameters
    double k = 4;     // inner bend diameter, in diameters
    int32_t t = 1;    // anchorage type 0-6 (the items of "定着ﾀｲﾌﾟ")
    int32_t Nw = 1;   // web bars
    // Left end, centre and right end counts of each row (BeamRow).
    std::array<std::array<int32_t, 3>, 4> counts{};
    QString sign;         // the member sign
    QString stirrupText;  // "ST D13-@250"
};

struct ColumnBars {
    double S = 2400;  // clear height
    double W = 600;   // width
    double c = 40;    // cover
    int32_t d = 22;   // main bar diameter
    double d1 = 50;   // to the first hoop, added to each half of the height
    double P = 100;   // hoop pitch
    double e = 15;    // extension of a cut bar, in diameters
    int32_t nF = 3, nH = 3; // bars per face at the foot and the head
    int32_t mF = 1, mH = 1; // middle bars at the foot and the head (two bars each)
    bool spiral = false;
    QString sign;
    QString hoopText; // "HOOP D13-@100"
};

// The spaces between the stirrups or hoops of a drawn length `l` at the
// pitch `P`: Trunc(l / P), one more when the spacing would exceed the
// pitch, at least one. False for a pitch of 0 or less, or when more than
// kMaxDivisions stirrups or hoops would be drawn.
bool StirrupSpaces(double l, double P, int32_t& n);

// The beam's or column's elevation appended to `buf`; false, with nothing
// appended, when its stirrups or hoops cannot be drawn (StirrupSpaces).
bool Hari_Keisan(FigureBuffer& buf, const RigidFrameStyles& st, const BeamBars& b);
bool Hasira_Keisan(FigureBuffer& buf, const RigidFrameStyles& st, const ColumnBars& c);

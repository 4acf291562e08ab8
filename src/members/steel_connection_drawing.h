#pragma once
// The elevation of a steel beam-to-column connection of a box column with
// through plates, built into a figure buffer in real millimetres: the lower
// and upper column stubs, the top and bottom plates, the panel zone between
// them (tapered when the upper column is narrower), the beam stubs to the
// left (beam 1) and the right (beam 2), intermediate plates at the bottom
// flanges of shallower beams, scallops and, on request, member size labels
// and plate thickness labels with leaders.
//
// The frame: x to the right, y upward, the origin the base point of the
// placement; y = 0 is the top face of the top plate and of every beam's top
// flange. Beams 3 and 4 (the near-side and far-side beams across the view)
// are not drawn, but their depths and flanges count for the bottom plate,
// the plate thicknesses and the intermediate plates.
//
//     SteelConnection c;            // sizes, choices, styles
//     c.B = {400, 0}; c.t = {19, 0};
//     c.H = {600, 600, 0, 0}; c.tf = {19, 19, 0, 0};
//     ConnectionPlates plates;      // the thicknesses, kept by the dialog
//     if (!ConnectionSizesMissing(c))
//         Siguchi_Keisan(buf, c, 1, plates); // 1: calculate the plates first

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class FigureBuffer;

// Line type, pen and layer of each kind of figure; text styles 1-10.
struct SteelConnectionStyles {
    uint8_t Bstyp = 1, Bscol = 1, BsLey = 0;  // beams, plates, outer column faces, scallops
    uint8_t Hastyp = 2, Hascol = 1;           // inner column walls, intermediate plates (layer BsLey)
    uint8_t Histyp = 1, Hiscol = 1, HisLey = 0; // leader lines
    uint8_t Hitcol = 1;                       // the leader's start point (layer HisLey)
    uint8_t BstrNo = 3;                       // member labels
    uint8_t PLstrNO = 2;                      // plate labels
    uint8_t strLey = 0;                       // every text
};

// The six plate thicknesses: top, bottom and the intermediate plates at
// beams 1-4 (0: none).
struct ConnectionPlates {
    double PLU = 0, PLD = 0;
    std::array<double, 4> PLd{};
};

struct SteelConnection {
    std::array<double, 2> B{};          // lower and upper column width (upper 0: none)
    std::array<double, 2> t{12, 0};     // their wall thicknesses
    std::array<double, 4> H{};          // beam depths
    std::array<double, 4> tf{};         // beam flange thicknesses
    double z = 0;                       // the base line lies z left of the base point
    double e = 25;                      // plate projection beyond the column faces
    uint8_t Kiten = 0;                  // base line: 0 left face, 1 centre line, 2 right face
    uint8_t Houkou = 0;                 // upper column: 0 left faces flush, 1 centred, 2 right faces flush
    uint8_t Siboru = 0;                 // 0 taper the panel zone to the upper column, 1 keep it straight
    QString list;                       // the standard plate thicknesses, comma-separated
    bool scallops = true;               // the scallop box is not 0 (the radius is always 35)
    bool PLriyo = false;                // the top plate is at least `topMinimum`
    double topMinimum = 6;
    bool PLMout = false;                // plate thickness labels
    bool BMout = false;                 // member size labels
    // The size cells of the labels as typed: beam rows 1 and 2 (H, B, tw,
    // tf) and column rows 1 and 2 (B, D, t).
    std::array<std::array<QString, 4>, 2> beamCells;
    std::array<std::array<QString, 3>, 2> columnCells;
    SteelConnectionStyles styles;
};

// The standard list: the pieces between commas, trimmed, in the order
// typed; a piece that is no number (an empty one too) gives 0, a final
// comma adds nothing.
std::vector<double> StandardPlateList(const QString& text);

// The plate thicknesses from the beams' flanges: the top plate carries the
// thickest flange of all, the bottom plate the thickest of the deepest
// beams (depths within 0.01 of the largest); a shallower beam gets an
// intermediate plate, shared with a later beam less than 5 deeper or
// shallower, which then carries the thicker flange. Each need becomes the
// first listed thickness not below it (a need above the list stays).
ConnectionPlates PLatu_Keisan(std::array<double, 4> H, std::array<double, 4> tf,
                              const std::vector<double>& list);

// Too little to draw: no lower column width, or neither beam 1 nor beam 2
// has a depth (beams 3 and 4 never make a drawing on their own).
bool ConnectionSizesMissing(const SteelConnection& c);

// The drawing appended to `buf`; with KeisanHan 1 the plate thicknesses are
// calculated first. `plates` are the thicknesses drawn, and they come back
// as drawn (calculated, and the top plate raised by PLriyo). A line that
// should end on a panel-zone face it does not cross (a panel of no height)
// is left out.
void Siguchi_Keisan(FigureBuffer& buf, const SteelConnection& c, uint8_t KeisanHan,
                    ConnectionPlates& plates);

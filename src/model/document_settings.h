#pragma once
// The settings of a drawing that travel with it in the native file and the
// clipboard: papers, group scales, write layer, text styles, pen tables,
// fills, line-type patterns, grid. The canvas owns them (it derives from this
// record, so the fields keep their names on the canvas); the file readers and
// writers of the model layer fill and read them without knowing the canvas.

#include "platform/tcolor.h"
#include "kernel/geometry/points.h"
#include "model/command_params.h"
#include "model/file_inventory.h"
#include "model/text_style.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

// One paper size, millimetres.
struct Rpapa {
    double w = 0;
    double h = 0;
};
inline constexpr int PaperCount = 15;
using TRRpapa = std::array<Rpapa, PaperCount>;
using TRRG_Scale = std::array<double, 16>;

// Fill settings of one layer group; the fill code chooses among d, e and f.
struct Rbetanuri {
    TColor leiya_d = 0, leiya_e = 0, leiya_f = 0;
    TColor leiya_d2 = 0, leiya_e2 = 0, leiya_f2 = 0; // second colours of a gradient
    // Paint method of the group: 0 hollow (overlapping fills cancel), 1
    // overlay (a later fill covers an earlier one), 2 no paint.
    uint8_t ironuriTyp = 0;
    // Fill kind of each paint layer: 0 solid, 1 gradient over the region, 2
    // gradient over the paper, 3 tiled picture, 4-56 hatch pattern 1-53.
    uint8_t beta_gura_d = 0, beta_gura_e = 0, beta_gura_f = 0;
    // Direction of a gradient, transparency of a hatch, or tiling of a
    // picture, as the fill kind reads it.
    uint8_t Houkou_d = 0, Houkou_e = 0, Houkou_f = 0;
    QString Filepath_d, filepath_e, filepath_f; // picture file of a texture fill
};

// Five screen and five print font names, index 1-5 (index 0 unused).
struct RkobetuFont {
    std::array<QString, 6> fontname;
    std::array<QString, 6> Pfontname;
};

// A dash pattern of one line type: screen pixels or print millimetres.
using RSenpitch = std::array<int32_t, 4>;
using RprSenpitch = std::array<double, 4>;

inline constexpr int PenCount = 257; // pen numbers 0-256

// Where the figures of a drawing read from a DXF file lay in that file, so
// that a DXF save puts them back there and the file returned overlays the
// one received: a coordinate goes out as (paper × scale + origin) / unit, a
// length as paper × scale / unit. The default is the program's own
// placement, the paper's lower left corner at the file's origin.
struct DxfPlacement {
    double originX = 0, originY = 0; // millimetres
    double unit = 1;                 // millimetres per unit of the file
    int32_t insUnits = 0;            // the file's $INSUNITS code; 0: none to write
    bool operator==(const DxfPlacement&) const = default;
};

// A line type of a DXF file's table of dashes, gaps and dots alone, as the
// file defined it: its name, flags (70), description (3), pattern length
// (40) and elements (49: a dash > 0, a dot 0, a gap < 0), in the file's
// units at the file's $LTSCALE.
struct DxfLineTypeKept {
    QString name, description;
    int32_t flags = 0;
    double length = 0;
    std::vector<double> elements;
    bool operator==(const DxfLineTypeKept&) const = default;
};

// The settings of a DXF file's header that a DXF save gives back as they
// came, which the drawing does not model: the insertion base, in the file's
// units, the points' display mode and size, and the line types' scale (given
// back while the drawing is written at the scale it was read at, whose
// $LTSCALE the program would have written is `ownLtScale`); and the file's
// own line types, which its figures name (FigureKept). The default is the
// program's own header.
struct DxfHeaderKept {
    bool fromDxf = false;
    double insBaseX = 0, insBaseY = 0, insBaseZ = 0;
    int32_t pdMode = 32;
    double pdSize = 0;
    double ltScale = 1, ownLtScale = 1;
    std::vector<DxfLineTypeKept> lineTypes;
    bool operator==(const DxfHeaderKept&) const = default;
};

// What a drawing read from a DXF file keeps of that file's layers, so that a
// DXF save gives back what the partner sent: the figures of the layers it
// hid as well, each such layer switched off or frozen as it came (a layer
// hidden since is written switched off), locked while it is not editable
// here, in its colour. The default is the program's own drawing, whose
// hidden layers a save writes only when told to write every figure, and
// whose layers are all colour 7.
struct DxfLayersKept {
    bool fromDxf = false;
    // By layer group x 16 + layer: every entry of the file standing for the
    // layer was switched off (a negative colour), or frozen, or locked, or
    // not plotted (plot flag 0).
    std::array<bool, 256> off{}, frozen{}, locked{}, notPlotted{};
    // The colour number (1-255; 0 none) and true colour (0x00RRGGBB with
    // bit 24; 0 none) of the first entry standing for the layer.
    std::array<uint8_t, 256> colour{};
    std::array<uint32_t, 256> trueColour{};
    bool operator==(const DxfLayersKept&) const = default;
};

struct DocumentSettings {
    TRRpapa Fpapa{};          // paper sizes
    uint8_t FPapa_No = 0;     // current paper, 0-14
    uint8_t FMozi_No = 0;     // current text style, 0-60
    uint8_t FWriteGrupe_No = 0; // write layer group, 0-15
    uint8_t FWriteReiya_No = 0; // write layer, 0-15
    TRRG_Scale FGrupe_Scale{};  // scale denominator of each group (100 = 1:100)
    TRRG_Scale MaeGrupe_Scale{}; // group scales of data being pasted
    TRRmoziretu2 FMyMoziRetu{};  // text styles 0-60
    RkobetuFont kobetuFont;

    std::array<TColor, PenCount> Pen_color{};   // screen colour; [0] the background when saved
    std::array<TColor, PenCount> PrPen_color{}; // print colour
    std::array<TColor, PenCount> Prdot_color{}; // print colour of points
    std::array<float, PenCount> Pen_Tenkei{};   // point diameter
    std::array<uint8_t, PenCount> Pen_width{};  // line width

    std::array<Rbetanuri, 16> Betanuri{};

    // Dash patterns of line types, index 1-40 (index 0 unused).
    std::array<RSenpitch, 41> Senpitch{};
    std::array<RprSenpitch, 41> prSenpitch{};

    uint8_t FPrintSeniro = 0;
    uint8_t FPrintMoziiro = 0;
    uint8_t FGridview = 0;
    bool FGridType = false;
    bool Fjpgtobmp = false;
    uint8_t Fstock_no = 0;   // clipboard stock 0-2
    Tpointdbl Dstart{};      // base point of the copy data
    TColor Color = 0;        // background colour of the canvas

    RkoteiSun SunPo;         // command parameters (the file keeps the grid values)

    // Set by the open of a DXF file, back to the default by every other
    // open and by a new drawing; no file but a DXF file carries them.
    DxfPlacement FDxfPlacement{};
    DxfLayersKept FDxfLayers{};
    DxfHeaderKept FDxfHeader{};
    // The file the drawing came from and what it held that the drawing does
    // not hold as it came: set by every open, emptied by a new drawing; no
    // file carries it.
    model::DrawingSource FSource{};
};

#pragma once
// A boundary typed as a list of coordinates, turned into figures for the
// placing: its outline with a mark at every vertex and a cross at the
// centroid, or the table of the coordinate method (each side's area and
// first moments, their totals and the centroid). Pure computation on the
// cell texts as typed; the coordinate input dialog hands the result over.

#include "commands/text/clipboard_table_layout.h"
#include "model/text_style.h"

#include <QString>

#include <cstdint>
#include <vector>

// One row of the list: the X and Y cell texts as typed.
struct CoordinateRow {
    QString x;
    QString y;
};

// What the dialog's choices and the canvas give the output.
struct CoordinateOutputSettings {
    // The mark at every vertex: 0 a circle, 1 a point, 2 none.
    uint8_t mark = 0;
    // The circle's radius as the radius box holds it, paper millimetres.
    QString radius = QStringLiteral("0.5");
    // The unit of the coordinates: 0 metres, 1 millimetres.
    uint8_t unit = 0;
    // x read from the Y column and y from the X column.
    bool swapXY = false;
    // The write group's scale; a scale within 1e-7 of 0 divides by 1.
    double scale = 1;
    // Lines and points; the vertex circles.
    uint8_t SenPenTyp = 1, SenPencol = 1;
    uint8_t EnPenTyp = 1, EnPencol = 1;
    // The table's text style, also the pen of its texts.
    uint8_t KMozi_No = 1;
};

// Figure records in paper millimetres relative to the first point, and
// the strings their texts index (`s`).
using CoordinateFigures = PlacingFigures;

// Why the outline was not built.
enum class CoordinateRefusal : uint8_t {
    None,
    NotANumber, // a cell or the radius holds no number
    TooLarge,   // a figure beyond finite coordinates
};

// The outline of the rows from the first up to the first one whose X cell
// is empty: the cross at its centroid, the sides with the closing one, and
// the vertex marks. Refused, `out` left empty, when a cell of those rows or
// the radius of the circles holds no number (the text in `badText`), or
// when the numbers are too large for the paper.
CoordinateRefusal CoordinateOutlineFigures(const std::vector<CoordinateRow>& rows,
                                           const CoordinateOutputSettings& settings,
                                           CoordinateFigures& out, QString& badText);

// The area and centroid table of the rows from the first up to the first
// one whose two cells are both empty (a text that is no number counts as
// 0), in the style KMozi_No of `styles` (the canvas's), each number with
// its decimal point on its column's line.
void CoordinateAreaTable(const std::vector<CoordinateRow>& rows,
                         const CoordinateOutputSettings& settings, const TRRmoziretu2& styles,
                         CoordinateFigures& out);

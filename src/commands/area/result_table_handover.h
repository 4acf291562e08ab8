#pragma once
// How the area and quantity commands hand a result over: the result output
// begins one operation for undo, writes the figures its overlay shows, and
// gives its result table to the placement of held copy data (dtcopyMenseki),
// which places it once and into that same operation, so one undo takes back
// the figures and the placed table together.

#include "model/rdata.h"

#include <QStringList>

#include <cstdint>
#include <span>

class TcadBox;

// Begins the result output's operation. It opens at the first figure
// written or placed, so a result output that ends up changing nothing (no
// figures, the table never placed) leaves the previous operation undoable.
void BeginResultOutput(TcadBox& box);

// A line and a text of a result table, in the table's group and layer:
// the line of the type and pen given, the text horizontal, of line type and
// pen 1, its base point on (x, y) and not yet measured (its end point is
// the placement's).
Rdata TableLineRecord(uint8_t glp, uint8_t lay, double x1, double y1, double x2, double y2,
                      uint8_t typ = 1, uint8_t col = 1);
Rdata TableTextRecord(uint8_t glp, uint8_t lay, uint8_t style, int32_t s, double kakudo, double x,
                      double y);

// The pens a table keeps on the drawing.
enum class TablePen : uint8_t {
    Own,     // each record's own pen
    Current, // the current pen FPencol
};

// Gives the table (lines and texts about the origin, the texts' strings by
// their `s`) to the placement: it becomes the copy data with its strings,
// the placement starts from the origin unturned and unscaled (Dstart, Dold,
// b_x, b_y, H_kakudo, HeikoEncyoku), and the canvas enters dtcopyMenseki.
void HandResultTable(TcadBox& box, std::span<const Rdata> table, const QStringList& strings,
                     TablePen pen);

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

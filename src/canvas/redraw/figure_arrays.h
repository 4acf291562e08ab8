#pragma once
// The figure arrays of the previews drawn with the pen the caller set. The
// canvas's Rdata_Draw, Rdata_Draw2 and Rdata_Draw3 are PaintFigureArray.

#include <cstdint>
#include <span>

class TcadBox;
struct Rdata;

namespace platform {
class GdiCanvas;
}

namespace canvas {

// Plain: every line in the caller's type; Member: each record's own colour
// and type; LineSymbol: the line symbol's records, joined to the picked line.
enum class ArrayVariant { Plain, Member, LineSymbol };

// Paints the records in one pass with the view's conversion and clip worked
// out once.
void PaintFigureArray(TcadBox& box, std::span<const Rdata> records, uint8_t typ, uint8_t han,
                      ArrayVariant v);

// The same pass on `canvas` in place of the box's own, in the box's view and
// with the tools `canvas` holds: a second canvas over the same pixels draws
// its share of them.
void PaintFigureArrayOn(TcadBox& box, platform::GdiCanvas& canvas, std::span<const Rdata> records,
                        uint8_t typ, uint8_t han, ArrayVariant v);

// The same pixels, each record drawn through the canvas's own routines one
// by one: what the pass is held to.
void PaintFigureArrayPerRecord(TcadBox& box, std::span<const Rdata> records, uint8_t typ,
                               uint8_t han, ArrayVariant v);

} // namespace canvas

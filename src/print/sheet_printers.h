#pragma once
// The print set-up of the canvas and the sheet printers: the figures of the
// editable layers that reach the placed print frame, printed onto one sheet
// of a printer page with the printer primitives, together with the placed
// pictures and colour fills. A turned frame prints upright: every point is
// turned back about the frame's first corner by the frame angle first.
//
// Sheets: 0 the single sheet, 1 and 2 the sheets of a two-sheet frame, 1 to
// 4 those of a four-sheet frame (1 lower left, 2 lower right, 3 upper left,
// 4 upper right). A frame of sheets across and down prints its sheet in
// column ix, row iy (the placed frame is the top-left one) with
// PrintDrawit_misusitei, which tells whether nothing at all came onto it.

#include <array>
#include <cstdint>

class TcadBox;
namespace platform {
class GdiCanvas;
}

namespace print {

// The printer's resolution (pixels per inch), the printable page size in
// millimetres, the print scale and the printable height in pixels.
void PrintSet(TcadBox& box, double Dot_x, double Dot_y, double _width, double _height,
              double _Pbairitu, int32_t _HPixel);
void Printsize_hen(TcadBox& box, double _width, double _height);

// The widths of the printing pens: with the width set Pw_NO 0 each pen's own
// Pen_width; with set 1 or 2 `ppen_w`[pen] for pens 1-10 (entries 1-10 of
// the main window's width row) and Pen_width for the others.
struct PenWidths {
    uint8_t Pw_NO = 0;
    std::array<uint8_t, 11> ppen_w{}; // pens at 1-10
};

void PrintDrawit(TcadBox& box, platform::GdiCanvas& printCanvas, uint8_t bun_No,
                 const PenWidths& widths, bool _kage_on);

// True when nothing was drawn on the sheet: no line, arc, point or text
// reached it and no picture or fill was painted on it. An empty drawing
// gives false.
bool PrintDrawit_misusitei(TcadBox& box, platform::GdiCanvas& printCanvas, int32_t ix,
                           int32_t iy, const PenWidths& widths, bool _kage_on);

} // namespace print

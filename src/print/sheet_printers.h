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
//
// SheetRun prints the same sheet in slices, so that a long sheet leaves the
// event loop its turns: each Slice goes on where the last one stopped and
// draws exactly what the whole sheet would, in the same order. Between
// slices the canvas has its own frame corners back. It draws the print
// panel's picture output the same way, each figure as the metafile of the
// print range draws it (`TcadBox::DrawitMeta2`).

#include "canvas/slots/fill_slots.h"

#include <QDeadlineTimer>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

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

// One sheet printed in slices. The canvas, the printer canvas and the
// figure list must outlive it; the figure list may change between slices
// only by the loader of a continuous job, which runs between sheets.
class SheetRun {
public:
    // Sheet `bun_No` of a frame of one, two or four sheets.
    SheetRun(TcadBox& box, platform::GdiCanvas& printCanvas, uint8_t bun_No,
             const PenWidths& widths, bool kage_on);
    // The sheet in column ix, row iy of a frame of sheets across and down.
    SheetRun(TcadBox& box, platform::GdiCanvas& printCanvas, int32_t ix, int32_t iy,
             const PenWidths& widths, bool kage_on);
    // Print range `bun_No` as its metafile: the picture `TcadBox::DrawitMeta2`
    // draws on `pictureCanvas`.
    static std::unique_ptr<SheetRun> Metafile(TcadBox& box, platform::GdiCanvas& pictureCanvas,
                                              uint8_t bun_No, bool kage_on);
    ~SheetRun();
    SheetRun(const SheetRun&) = delete;
    SheetRun& operator=(const SheetRun&) = delete;

    // Takes up to `steps` steps (a picture pass, the fills, one figure
    // each), and after the first no more once `until` has passed; true
    // when the sheet is done.
    bool Slice(size_t steps, const QDeadlineTimer& until = QDeadlineTimer(QDeadlineTimer::Forever));
    bool Done() const;
    // How far the sheet has come, 0 to 1.
    double Share() const;
    // For a done sheet across and down: nothing at all came onto it.
    bool Empty() const;

private:
    enum class Kind { Numbered, AcrossDown, Metafile };
    enum class Phase;
    class Printer;
    SheetRun(TcadBox& box, platform::GdiCanvas& canvas, uint8_t bun_No, bool kage_on, Kind kind);

    TcadBox& box_;
    platform::GdiCanvas& canvas_;
    uint8_t bun_No_ = 0;
    PenWidths widths_;
    bool kage_on_ = false;
    Kind kind_;
    int32_t ix_ = 1, iy_ = 1;
    uint64_t drawingsBefore_ = 0;
    Phase phase_{};
    size_t at_ = 0;
    FillStepper fills_; // the fills' steps while they are composed
    int64_t count_ = 0;
};

} // namespace print

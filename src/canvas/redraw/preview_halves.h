#pragma once
// A member preview drawn by two cores at once. Its records are parted by the
// side of one line across the surface (a pixel column or row) that every
// pixel they can write lies on; the calling thread draws the first side on
// the box's canvas while a second core draws the other on a canvas of its
// own over the same pixels, and the records within reach of both are drawn
// after the two have ended. Exclusive-or commutes, so the pixels are those
// of the records drawn one by one in order as long as the two sides never
// write one pixel and every record draws with the tools it would have had
// in order. A preview is parted only where that holds whatever the order:
// each of its records draws with the pen's own colour (colour 0), a solid
// stroke of width 1 and a brush it sets itself, and leaves the pen so.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class TcadBox;
struct Rdata;

namespace canvas {

struct PreviewHalves {
    // The records [begin, end) of the preview.
    struct Run {
        uint32_t begin, end;
    };
    // Whether the preview was parted; when not, it is drawn in one pass.
    bool parted = false;
    // The line between the sides: the first pixel row (rows) or column of
    // side 1; side 0 lies wholly before it.
    bool rows = false;
    int line = 0;
    // Side 0, side 1, and the records within reach of both, in order.
    std::vector<Run> runs[3];
    size_t records[3] = {0, 0, 0};

    // What the parting was made for: the records, the line type and the
    // view and surface it was measured in.
    const Rdata* data = nullptr;
    size_t count = 0;
    uint8_t typ = 0;
    double scale = 0, leftX = 0, leftY = 0;
    int width = 0, height = 0;

    // Room kept between partings: each record's reach in pixels.
    std::vector<float> reach;
};

// Parts `records`, the member preview of line type `typ`, as the box's view
// shows it now. Reads nothing of the box but its view and text styles, so it
// runs beside a drawing on the box's canvas.
void PartPreview(const TcadBox& box, std::span<const Rdata> records, uint8_t typ,
                 PreviewHalves& out);

// Whether `halves` are those of `records` of type `typ` in the box's view, and
// the box's canvas is one the two cores can share: an image surface with no
// clip, an XOR pen of width 1 in the pen's colour, the kept XOR figures on.
// (A member preview is drawn on the box's GDI canvas whichever back end the
// drawing uses.)
bool HalvesFit(const TcadBox& box, std::span<const Rdata> records, uint8_t typ,
               const PreviewHalves& halves);

// Paints the member preview with the pen the caller set on the box's canvas
// (as PaintFigureArray does, ArrayVariant::Member): on two cores when the
// halves fit, in one pass otherwise.
void PaintPreviewHalves(TcadBox& box, std::span<const Rdata> records, uint8_t typ,
                        const PreviewHalves& halves);

} // namespace canvas

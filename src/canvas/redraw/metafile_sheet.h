#pragma once
// The print range of the picture output as `TcadBox::DrawitMeta2` draws it,
// a figure at a time, so that a long picture can go out in slices (the
// sheet printers' `print::SheetRun` drives them) and be exactly the picture
// the whole call draws. While a MetafileSheet lives the print frame stands
// on its sheet; it is written back when the sheet goes, so between two
// slices the canvas has its own frame.

#include <cstdint>

class TcadBox;
struct Rdata;
namespace platform {
class GdiCanvas;
}

namespace canvas::redraw {

class MetafileSheet {
public:
    MetafileSheet(TcadBox& box, platform::GdiCanvas& printCanvas, uint8_t bun_No, bool kage_on);
    ~MetafileSheet();
    MetafileSheet(const MetafileSheet&) = delete;
    MetafileSheet& operator=(const MetafileSheet&) = delete;

    // The first pass: the figure of an editable layer through its print
    // primitive (texts there unless their frames are shown).
    void Figure(const Rdata& rec);
    // The second pass while the texts' frames are shown: the text of an
    // editable layer, over every other figure.
    void Text(const Rdata& rec);

private:
    TcadBox& box_;
    platform::GdiCanvas& canvas_;
    uint8_t bun_No_;
    bool kage_on_;
    // The frame as the canvas had it, and the turn of the sheet's frame.
    double lx_, ly_, rx_, ry_;
    double h_ = 0, px_ = 0, py_ = 0;
};

} // namespace canvas::redraw

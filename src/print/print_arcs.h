#pragma once
// The printer arc primitives: circles, arcs, ellipses and elliptic arcs in
// world coordinates onto a printer page. The other line types than solid
// walk the dash pattern of the print line-type table along the arc sample
// by sample, about four samples to a printer pixel of arc. Arcd2Print marks
// the dash samples with pen dots (a zero-length stroke of a pen wider than
// one pixel paints one dot), for wider pens; Arcd2PrintDot sets single
// pixels, for one-pixel pens.
//
// On a page that takes curves (a printer's, GdiCanvas::TakesCurves) an arc
// goes as curve pieces within 0.02 printer pixels of the true arc, its
// points mapped as every point is but not cut to whole pixels: the solid
// one whole, a dash as the piece of the arc from its first sample to its
// last (a dash of one sample stays a pen dot or a pixel). Elsewhere (the
// print frame's metafile) the solid arc is a polyline of 101 points and a
// dash its marks.
//
// The dash step includes the print scale, so arcs dash like lines at every
// scale. Line types 0 and above 40 take the dash and gap of row 1. An arc
// that would take more than 10^8 samples (radii beyond any paper) prints
// solid. An arc whose printer pixels lie beyond the 32-bit range is left out.

#include <cstdint>

class TcadBox;
namespace platform {
class GdiCanvas;
}

namespace print {

// The solid arc; no frame test, `_typ` not read.
void ArcdPrint(TcadBox& box, double X1, double Y1, double r, double henpei, double s_kaku,
               double e_kaku, double katamuki, uint8_t _typ, platform::GdiCanvas& _canvas,
               uint8_t bun_No);

// False when the arc cannot reach the frame (nothing drawn).
bool Arcd2Print(TcadBox& box, double X1, double Y1, double r, double henpei, double s_kaku,
                double e_kaku, double katamuki, uint8_t _typ, platform::GdiCanvas& _canvas,
                uint8_t bun_No);
bool Arcd2PrintDot(TcadBox& box, double X1, double Y1, double r, double henpei, double s_kaku,
                   double e_kaku, double katamuki, uint8_t _typ, platform::GdiCanvas& _canvas,
                   uint8_t bun_No);

// The sweep of an arc in degrees: 360 when start and end agree.
double ArcSweep(double s_kaku, double e_kaku);

} // namespace print

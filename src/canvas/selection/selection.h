#pragma once
// The rectangle range of the selection and the two looks a figure is drawn
// in when its mark changes.

#include "kernel/geometry/points.h"
#include "model/figure_list.h"
#include "model/rdata.h"
#include "platform/tcolor.h"

#include <cstdint>

struct CanvasServices;
class TcadBox;
namespace platform {
class GdiCanvas;
class Direct2DCanvas;
} // namespace platform

namespace canvas {

// The range a rectangle selection tests figures against: the corners A (the
// first click), B, C (the second click) and D, the sides A-B along the range
// angle and B-C across it.
struct SelectionRange {
    Tpointdbl A{}, B{}, C{}, D{};
    double angle = 0;
    // False for a range without width or height (or with corners that are
    // not numbers): it takes nothing.
    bool valid = false;

    static SelectionRange Make(double X1, double Y1, double X2, double Y2, double zikukaku);
    // The segment P-Q lies inside (both ends), or with `partial` also
    // crosses at least one side.
    bool Takes(const TpointDblDbl& seg, bool partial) const;
    // The bounding window: smallest x, smallest y, largest x, largest y.
    void Window(double& x1, double& y1, double& x2, double& y2) const;
};

// A line more than 10 degrees off both axes (the band limits count as off).
bool IsDiagonalLine(const Rdata& line);

// The segments a figure is tested by: S2 is tried when S1 fails.
void SelectionTestSegments(const Rdata& f, bool partial, TpointDblDbl& S1, TpointDblDbl& S2);

// The pen of a look: solid, width 1, copy mode, in `colour`, on the GDI
// canvas or, when `d2` is given, on that Direct2D canvas.
void SetLookPen(TcadBox& box, platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2,
                TColor colour);

// A line or an arc record drawn with the look's pen in `colour` (the pen
// set as SetLookPen does), on the GDI canvas or on `d2` when it is given.
void DrawLineInLook(TcadBox& box, const Rdata& f, platform::GdiCanvas* gdi,
                    platform::Direct2DCanvas* d2, TColor colour);
void DrawArcInLook(TcadBox& box, const Rdata& f, platform::GdiCanvas* gdi,
                   platform::Direct2DCanvas* d2, TColor colour);

// A text drawn in its own look over its highlight keeps the highlight's
// colour where its smoothed letters let it through: the band of stored text
// `f` is marked for the next paint, which draws it from the background up.
void RepaintOwnTextBand(TcadBox& box, const Rdata& f);

// A text figure in its own look (its band repainted as above): on GDI
// through Mozi, or with
// `redrawRoutine` through the full redraw's MoziZukei; on Direct2D through
// MoziZukei2d.
void DrawOwnText(TcadBox& box, const Rdata& f, platform::GdiCanvas* gdi,
                 platform::Direct2DCanvas* d2, bool redrawRoutine);

// Fills the selected and own look of a figure (Zukei_Look).
void InstallSelectionServices(CanvasServices& services);

// Fills the ending of a pick's highlight (Zukei_Redraw).
void InstallEndingHighlight(CanvasServices& services);

} // namespace canvas

// Ends the highlight of figure Index that the running command picked: in
// the modes that highlight their picks it is drawn again in its own look
// (on a display-only layer in the display-only colour), its mark becomes 10
// (a line's Pflg 0) and FHaniAka_Cyu is cleared. Nothing happens in other
// modes, for an index outside the figure list or on a hidden layer.
void Zukei_Redraw(TcadBox& box, int32_t Index);

// Zukei_Redraw of the figure a kept pick holds (its index when picked and
// its serial), found again by its serial: what ran since the pick (an undo,
// an erase from the drag menu) may have moved it, and another figure may lie
// at its index. Nothing for no pick (an index below 0) or a figure gone.
void EndPickHighlight(TcadBox& box, int32_t index, FigureSerial serial);

// Narrows the selection to kind group _Syu: 0 lines and circles, 1 points,
// 2 texts, 3 everything (no change); above 3 no kind keeps its marks.
// Marked figures of editable layers outside the group get mark 10 (a line
// also Pflg 0) and are drawn at once in their own look. FHaniAka_Cyu, the
// mode and the journal are left as they are.
void Hani_Hantenkobetu(TcadBox& box, uint8_t _Syu);

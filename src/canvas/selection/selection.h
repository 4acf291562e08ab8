#pragma once
// The rectangle range of the selection and the two looks a figure is drawn
// in when its mark changes.

#include "kernel/geometry/points.h"
#include "model/rdata.h"

struct CanvasServices;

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

// Fills the selected and own look of a figure (Zukei_Look).
void InstallSelectionServices(CanvasServices& services);

} // namespace canvas

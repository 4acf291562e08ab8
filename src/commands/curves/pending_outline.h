#pragma once
// The pending outline of the modes that collect points in the canvas's
// point-sequence object (free curves, polygon ranges, the deformable figure,
// the point input of the external transformation): its redraw after a full
// repaint, the back button and the cancel. Each acts only in the modes that
// show such an outline and does nothing in the others.

#include "canvas/tcadbox.h"

#include <cmath>

void SupuLine_Redraw(TcadBox& box);
void SupuLine_Back(TcadBox& box);
void SupuLine_Esc(TcadBox& box);

// One world segment, clipped to the view, solid, with the pen as it is.
void OutlineSegment(TcadBox& box, Tpointdbl a, Tpointdbl b);
// The XOR pen of the rubber band in the pending colour.
void OutlineRubberPen(TcadBox& box);

// The figure a computed curve record becomes at a commit: the current line
// type, pen, write group and layer, with the record's geometry; the run
// mark of a line is the caller's.
Rdata CurveCommitFigure(const TcadBox& box, const Rdata& computed);

// Whether a clicked point repeats an earlier one of the same three-point
// input (within a tenth of a micrometre), which the curve commands refuse.
inline bool CurvePointSame(Tpointdbl a, Tpointdbl b)
{
    return std::fabs(a.x - b.x) < 0.0001 && std::fabs(a.y - b.y) < 0.0001;
}

// The button of a press in the curve modes: left or right, Shift and Ctrl
// making no difference; any other state leaves S_button as it was.
void CurveButton(TcadBox& box, ShiftState Shift);

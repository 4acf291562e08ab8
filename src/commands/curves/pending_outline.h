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

class TSupuLineobj;

// The last point of a chain that holds at least one.
Tpointdbl ChainLastPoint(const TSupuLineobj& p);
// The rubber band of a chain being entered (from its last point to the
// cursor) drawn once more while it is on the screen.
void OutlineBand(TcadBox& box);
// The move of a chain being entered: the drag menu's test first (a drag it
// takes erases the band and voids the click: true); then, with no button
// held and at most Shift or Ctrl, the prompt of the first point or the band
// moved to the cursor.
bool OutlineChainMove(TcadBox& box, ShiftState Shift, double X, double Y);
// A chain's next point q: the band from the last point goes, the one from q
// to the cursor is drawn for the next move to take off (when a band is on
// the screen), the side to q is drawn in the pending colour and q joins the
// chain.
void OutlineAddPoint(TcadBox& box, TSupuLineobj& p, Tpointdbl q);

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

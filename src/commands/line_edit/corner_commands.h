#pragma once
// The corner of two picked figures on the canvas: two lines, a line and a
// circle or arc, or two circles or arcs are cut or extended to where they
// meet, as one undoable operation.

#include "canvas/shift_state.h"
#include "canvas/tcadbox.h"

#include <QString>

#include <cstdint>

// The corner mode (dttreming): a left click picks the first figure (shown
// in the selection colour), a left click on another figure makes the
// corner and starts again. In the first step a right click cuts the
// figure under it in two at the click, and Shift+left cuts the lines that
// cross near the click at their intersection.
void Treming_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Treming_Move(TcadBox& box, ShiftState Shift, double X, double Y);
// Acts on the press stored by Down; its arguments are not read.
void Treming_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Joins the figures DelsenNo (picked at (X1, Y1)) and DelsenNo2 (picked at
// (X2, Y2)) at their corner, paints the change and leaves both indices at
// -100. When the result equals the figures nothing is replaced, so the
// previous operation stays undoable; the pick highlight is ended either way.
void Treming_Zikou(TcadBox& box, double X1, double Y1, double X2, double Y2);

namespace line_edit {

// How a two-figure corner mode (the corner, the chamfers) picks and joins.
struct CornerPicks {
    // The first figure, shown in the selection colour.
    bool (*first)(TcadBox& box, int32_t& No, double x, double y);
    // The figure a right click in the first step cuts at the click.
    bool (*cut)(TcadBox& box, int32_t& No, double x, double y);
    // The second figure, not highlighted.
    bool (*second)(TcadBox& box, int32_t& No, double x, double y);
    // Joins DelsenNo, picked at (X1, Y1), and DelsenNo2, picked at (X2, Y2).
    void (*join)(TcadBox& box, double X1, double Y1, double X2, double Y2);
    // FKomand_ichi after a join.
    int32_t position;
    // Shown when the first pick finds a figure, and when it finds none;
    // nothing is shown for an empty text.
    QString firstFound;
    QString firstMissed;
};

// The release of a two-figure corner mode, on the press CornerPress_Down
// stored. First step: a left click picks the first figure, a right click
// cuts the figure under it in a box of 0.8 mm of the screen round the
// click, Shift+left cuts the lines that cross near the click at their
// intersections. Second step: a left click on another figure joins the two
// and starts again; a first figure that went away in between starts again
// at once.
void CornerPicks_Up(TcadBox& box, const CornerPicks& picks);

} // namespace line_edit

#pragma once
// The partial delete: the stretch of one line or arc between two points is
// deleted, leaving the pieces on either side, as one operation that one
// undo takes back. The figure is the one a pick left in DelsenNo; no other
// figure bounds the stretch. The screen is updated at once, with no full
// redraw.
//
// A line loses the stretch between the feet of the two points on it (a foot
// beyond an end stops at that end). An arc, circle or ellipse loses the
// counter-clockwise sweep from the direction of the first point to that of
// the second, seen from its centre, a stretch running past one of its ends
// stopping there. Pieces shorter than 1e-6 are not kept; when what remains
// is the figure as it was, nothing changes and the previous operation stays
// undoable. Figures on layers that cannot be edited and figures of other
// kinds are left alone.

#include <cstdint>

class TcadBox;

// Flag 0: (X1, Y1) and (X2, Y2) are two points the user gave. Flag 1: they
// are two corners of a box round a click, and an arc loses the short sweep
// round the click between their directions whatever their order. Nothing
// happens while DelsenNo is negative; afterwards DelsenNo is -1000.
void Sen_Bubunkesi(TcadBox& box, uint8_t Flag, double X1, double Y1, double X2, double Y2);

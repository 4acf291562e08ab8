#pragma once
// The panel actions on a range selection: points, circles or the stock
// figure over the selected figures, and walls of two lines from the
// selected centre lines. Each runs once on the marks the range selection
// left, adds its results as one operation for undo, and leaves the previous
// operation undoable when it adds nothing.

#include <cstdint>

class TcadBox;

// Places points, circles or the clipboard stock at the places the point
// settings name on the selected lines and arcs of editable layers.
void Tenhaniziko(TcadBox& box);

// Turns the selected lines of editable layers into walls of two lines by
// the two-line settings, at the write group's scale; the centre lines stay.
// Ends the range selection (the canvas is left without a command).
void Wsenziko(TcadBox& box);

// Converts the selected points of editable layers into circles of the set
// radius and flattening, and by p_typ the selected circles into points at
// their centres (1), circles of the set radius (2) or circles grown by it
// (3). The sources are replaced by the results, marked 10, in one undo step;
// figures the type does not convert stay untouched.
void tentoen_hen(TcadBox& box, uint8_t p_typ);

#pragma once
// The panel actions on a range selection: points, circles or the stock
// figure over the selected figures, and walls of two lines from the
// selected centre lines. Each runs once on the marks the range selection
// left, adds its results as one operation for undo, and leaves the previous
// operation undoable when it adds nothing.

class TcadBox;

// Places points, circles or the clipboard stock at the places the point
// settings name on the selected lines and arcs of editable layers.
void Tenhaniziko(TcadBox& box);

// Turns the selected lines of editable layers into walls of two lines by
// the two-line settings, at the write group's scale; the centre lines stay.
// Ends the range selection (the canvas is left without a command).
void Wsenziko(TcadBox& box);

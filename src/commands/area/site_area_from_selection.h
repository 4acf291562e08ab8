#pragma once
// The site area of a boundary the user selected as lines ("自動": the
// outline alone, cut into triangles or listed by its corners; "半自動": the
// triangles drawn as lines), made ready for the result output.

class TcadBox;

// The selected lines and points of editable layers (a point of pen 6 marks
// the first corner) are taken and unmarked; `_typ` names what is made of
// them: 3 the corners for the coordinate method (mode dtSikichi4), 20 and
// 21 the outline cut into triangles by base and height or by Heron's formula
// (dtSikichi, dtSikichi2), 10 and 11 the drawn triangles the same two ways.
// The canvas's site area is filled with them, emptied first when there is
// one (it keeps its kind), and the mode is set; the result output then
// writes and places it. Any other `_typ` only takes the figures. An empty
// drawing changes nothing.
void sikichi_zayou_sakusei(TcadBox& box, int _typ);

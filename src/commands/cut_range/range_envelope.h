#pragma once
// Envelope processing of the lines at a range (包絡): the lines taken are
// handed to the envelope object, deleted, and its result lines added in
// their place. Only lines of editable layers that the view draws take part,
// and never a line whose attribute word is 0x9000.

class TcadBox;

// The lines inside or crossing the rectangle (x1, y1)-(x2, y2) on the axis
// angle kakudo; solid lines only unless zensen or FHorakuHan. At most 50
// lines: one more gives a message and no change. One undo step; a range
// without width or height, or without lines, changes nothing.
void Houraku_Hani(TcadBox& box, bool zensen, double x1, double y1, double x2, double y2,
                  double kakudo);

// The lines in the current pen (FPencol, FPentyp) that meet the bounding
// rectangle of the box with corner (x1, y1), opposite corner (x2, y2) before
// the turn, turned by kakudo about (x1, y1), widened by 0.001: the box's
// own sides included. At most 100 lines: one more gives a message and no
// change. Its deletions and additions join the undo step the box placement
// started; the changed lines are painted at once, nothing is invalidated.
void Houraku_Box(TcadBox& box, double x1, double y1, double x2, double y2, double kakudo);

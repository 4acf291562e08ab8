#pragma once
// The two passes over the figures inside a closed polygon range (the edges
// of MySpline after TakakuKeisan): marking and unmarking under the erase
// and selection filter, each changed figure drawn at once in its new look.

class TcadBox;

// Marks the figures of editable layers inside the polygon that the filter
// admits (with `partial` also those that only cross it). FHaniAka_Cyu is set
// when the pass marks something and never cleared by it: marks shown from an
// earlier range stay known to the cancel.
void Hanipg_Sentaku(TcadBox& box, bool partial);

// Takes the mark off the marked figures of editable layers inside the
// polygon that the filter admits. FHaniAka_Cyu is left alone.
void Hanipg_Kaijo(TcadBox& box, bool partial);

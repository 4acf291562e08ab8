#pragma once
// Undo of the last operation, and deleting the marked figures as one
// operation. The drawing keeps one operation: undo takes it back, a second
// undo repeats it, and so on.

class TcadBox;

// Takes the last operation back, or repeats it after an undo. Every running
// command is cancelled first, the mode kept: the figures move, so nothing a
// command holds (picked figures, pending previews, copy data) stays valid.
// Figures come back marked in the free move mode, unmarked in every other.
// In the continuous parallel-line modes the repeat counter steps back by
// one. The whole canvas is redrawn; the hatch-boundary modes hear of it.
// Returns whether a figure was taken out or put back (an empty journal, or
// one whose figures are gone, has nothing to take back); the caller says
// which to the user.
bool Undo2(TcadBox& box);

// Deletes every marked figure of an editable layer as one operation and
// redraws the whole canvas. `_Han` clears the shown-selection flag;
// `_Dcls` starts a new operation (an erase that deletes nothing leaves the
// previous one undoable). `sakugaHan` has no effect. Nothing happens on an
// empty drawing.
void Sakuzyo(TcadBox& box, bool _Han, bool sakugaHan, bool _Dcls);

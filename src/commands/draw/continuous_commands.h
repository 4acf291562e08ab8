#pragma once
// Continuous drawing (dtDrafRen): the canvas drives its continuous-draw object
// (TRenzokuSenobj) with the picked points. Every move recomputes the pending
// figure and redraws its XOR preview; every click after the first adds a
// point and tells the panel (WM_USER+100), which in single input commits at
// once. The finishing routines commit the figure, step it back, cancel it and
// redraw its preview after a full redraw.

#include "canvas/shift_state.h"

#include <cstdint>

class TcadBox;

void DrafRen_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void DrafRen_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void DrafRen_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Commits the pending figure. _Tan_ren: from continuous input, the rubber
// segment is dropped and the panel is told (WM_USER+103); otherwise every
// record is stored. zuhan 1 places a copy of the clipboard figure at every
// record's first point instead.
void DrafRen_Zikou(TcadBox& box, bool _Tan_ren, uint8_t zuhan);
// The commit of the drag-direction menu: the preview is painted over with the
// background first, whatever state it was in.
void DrafRen_ZikouDraggu(TcadBox& box, bool _Tan_ren);
// Takes the XOR preview off the screen (when it is on it), keeping the
// points: a panel does this before a menu or a change of draw type.
void DrafRen_PreviewOff(TcadBox& box);
// Drops the last point (a one-record preview stays as it is).
void DrafRen_Back(TcadBox& box);
// Drops every point: the next click starts a new figure.
void DrafRen_Back2(TcadBox& box);
// The cancel: erases the preview and empties the object; the caller resets
// the switches.
void DrafRen_Esc(TcadBox& box);
// Draws the preview again after a full redraw (in dtDrafRen, or whatever the
// mode with `flag`).
void DrafRen_Trace(TcadBox& box, bool flag);

#pragma once
// Placing copy data that is already held rather than taken from the
// selection: a result another command put into the copy data (dtcopyMenseki,
// placed once, then the command ends), the clipboard stock (dtCopyTazuMen)
// and a figure file's or a figure dialog's figures (dtCopyZukei), both placed
// again at every click. The copy data follows the cursor; a left click
// places it at the free point, a right click at a read point (Shift + right:
// a point on a line). Back-erase, range hatch and pitch copies apply as in
// the free copy, except in dtcopyMenseki, which always adds plainly into the
// operation of the command that produced the result.

#include "canvas/shift_state.h"
#include "model/rdata.h"
#include "model/tdrawinp.h"

#include <QStringList>

#include <cstdint>
#include <vector>

class TcadBox;

void CopyMenseki_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void CopyMenseki_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void CopyMenseki_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The rule every placement of held copy data shares: the copy at the shift
// (su_x, su_y) onto Kold, turned by the whole angle with no axis angle and
// the constraint taken along the paper's axes; a mirrored copy is not turned
// about the axis. Drawing it, adding it and the back-erase or range hatch
// under it all take this rule, so what is drawn, cut or clipped lies where
// the copy lands.
//
// The turn: the copy's own angle and the axis angle together.
double HeldCopyAngle(const TcadBox& box);
// Adds the copy (Copy_Mainadd; copyMove with sakugaKesu begins a new
// operation; hozyonasi leaves out line type 9).
void AddHeldCopy(TcadBox& box, double angle, bool copyMove, bool sakugaKesu, bool hozyonasi);
// Draws the copy where the add puts it, in its own colours (CopyData_Hyozi).
void DrawHeldCopy(TcadBox& box, double angle, bool hozyonasi);
model::CopyPlacement HeldCopyPlacement(const TcadBox& box, double angle);

// Hands figures a dialog built (paper millimetres about the base point, the
// texts' `s` indexing `strings`) to the placing: the running command is
// cancelled, the figures become the copy data with their own pens, the
// texts' end points follow the current styles, and the canvas waits in
// dtCopyZukei with the factors 1 and the layer rule `kakikomiLay` (1 the
// write group and layer, 2 the figures' own layers). The operation is begun
// here, so that what the clicks place is undone as the producer's.
void HeldFigures_Haichi(TcadBox& box, const std::vector<Rdata>& records,
                        const QStringList& strings, uint8_t kakikomiLay);

// What a figure dialog does as it opens: the running command is cancelled
// and the canvas waits in dtCopyZukei, with the factors 1 and no copy data,
// for the figures the dialog will hand over.
void AwaitHeldFigures(TcadBox& box);

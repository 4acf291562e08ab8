#pragma once
// The hand-back of a temporary point pick: the point a pick mode found goes
// to the command it interrupted as if the user had clicked it there with the
// left button, so the command goes on exactly as after a click of its own.

#include "canvas/shift_state.h"

class TcadBox;

// Feeds DNold to the command kept in FlgButonType. The caller has already
// set FButonType back to that command; (X, Y) is the release that ended the
// pick, which the commands that place at the cursor read. A family's own
// hand-back wins; a command without one and without a way to take the point
// drops it unchanged.
void TenSitei_Modosu(TcadBox& box, ShiftState Shift, double X, double Y);

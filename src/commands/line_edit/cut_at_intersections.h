#pragma once
// The intersection cut (dtSenkotensetu): a small square follows the cursor;
// a click (either button) cuts every line through a square round the click
// in two where it meets another of those lines. The cut lines are replaced
// by their pieces as one operation, the pieces shown in the selection
// colour until the next redraw; a click that cuts nothing changes nothing.
// Only lines drawn in the view on editable layers that the erase filter
// admits take part.

#include "canvas/shift_state.h"

#include <cstdint>

class TcadBox;

void Senkotensetu_Down(TcadBox& box, ShiftState Shift, double X, double Y);
// Moves the cursor square (no button held) and shows the prompt.
void Senkotensetu_Move(TcadBox& box, ShiftState Shift, double X, double Y);
// Cuts at the square's centre.
void Senkotensetu_Up(TcadBox& box, ShiftState Shift, double X, double Y);
// Takes the cursor square off the screen while it is shown; nothing in any
// other mode, so every cancel may call it.
void Senkotensetu_Esc(TcadBox& box);
// The cursor square drawn once more while it is on the screen.
void Senkotensetu_Band(TcadBox& box);

// The cut at (x, y). The side has no effect; the result is always false.
bool Senkotensetu_Zikou(TcadBox& box, uint8_t side, double x, double y);

// Marks (flg 1) the lines that the rectangle takes (both ends inside, or
// with `kousa` also crossing it) and that the erase filter admits (only
// slanted lines while its slanted-line switch is on); every other figure of
// the view on an editable layer loses its mark.
void KotenSen_Sentaku(TcadBox& box, uint8_t kousa, double rx1, double ry1, double rx2,
                      double ry2);

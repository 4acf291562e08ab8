#pragma once
// The erase command (dtSenDel): a right click erases the figure at the
// point (Shift+right: a text before a line); a left click picks a line or
// arc, and two more clicks give the ends of the stretch cut out of it (a
// left click takes the cursor, a right click reads a point). The command
// stays active after every erase or cut.

#include "canvas/shift_state.h"

class TcadBox;

void SenDel_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void SenDel_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void SenDel_Up(TcadBox& box, ShiftState Shift, double X, double Y);
// Back to waiting for a click; nothing while another mode runs.
void SenDel_Esc(TcadBox& box);

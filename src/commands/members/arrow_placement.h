#pragma once
// Placing arrowheads (mode dtYazirusikotei 130, the point panel's "矢印→"):
// a left click on a line or an arc puts the arrow at the figure's end
// nearer the click, pointing outwards along it; a right click reads a base
// point and a second click fixes the direction, the arrow pointing away
// from that second point. Each arrow is one undo step; the mode stays for
// the next. With "15度毎" the direction goes in steps of 15 degrees.
//
// The kind (SunPo.Buzaityp 110-112) and sizes (SunPo.SH, SB, Stw, paper mm,
// used as they are) come from the point panel. The member object is made by
// the first move (or by a click before any move) and freed by the mode's
// cancel (TakakuBuzai_Esc).

#include "canvas/shift_state.h"

class TcadBox;

void Yazirusikotei_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Yazirusikotei_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Yazirusikotei_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The direction SunPo.H_kakudo of an arrow pointing away from (x, y) as
// seen from Dstart: a point within 1e-4 of Dstart gives 180, and with
// Fyakakugoto 1 the direction goes to the nearest step of 15 degrees.
void YazirusiKakudo(TcadBox& box, double x, double y);

#pragma once
// The division commands on the canvas: two lines picked (display-only
// layers count), the space between them divided and the dividing lines
// appended as one undo step. Mode dtsenbunkatu divides into a number of
// equal or converging parts, mode dtsenbunkatupitch at a pitch; the two
// modes share their handlers, the routine chosen by the mode.
//
// A right click on the second line divides against the projection of the
// first line onto it, so that the division covers the stretch facing the
// first line.
//
// Each pick is kept as its index and its serial (DelsenNo with
// DelsenSerial, DelsenNo2 with DelsenSerial2): a deletion between the
// clicks (the drag rectangle hands back to the running command) starts the
// pair again instead of dividing against another figure.

#include <cstdint>

class TcadBox;
struct ShiftState;

// The Move of the commands that pick two lines: the drag menu's prelude
// (taking the move voids the coming release), else the step's prompt
// "1線目指示" or "2線目指示".
void TwoLinePrompt_Move(TcadBox& box, ShiftState Shift, double X, double Y);

void Senbunkatu_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Senbunkatu_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Senbunkatu_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The division by count between the two picks: SunPo.Bunkatu parts,
// converging by SunPo.SyusokuHiritu. With `flag` the second line is the
// projection of the first onto it. (st_x, st_y) and (Do_x, Do_y) are the
// click points that orient the two lines. A count above the program's
// bound adds nothing and says why in the status text.
void Senbunkatu_Zikou(TcadBox& box, bool flag, double st_x, double st_y, double Do_x,
                      double Do_y);

// The division at the pitch SunPo.BunPitch (a real length, brought to paper
// by the write group's scale) by the placing rule SunPo.Bunika_izyo;
// otherwise as Senbunkatu_Zikou.
void Senbunkatupitch_Add(TcadBox& box, bool projection, double st_x, double st_y, double Do_x,
                         double Do_y);

// The cancel of both modes: the picks that still name their figures are
// drawn in their own look and forgotten, so that the common cancel touches
// no figure a deletion moved into their places.
void Senbunkatu_Esc(TcadBox& box);

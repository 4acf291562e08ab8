#pragma once
// The regular polygon modes: by size (one click per polygon) and on a free
// circle (centre, then a point of the circle), and the cancel they share
// with the member previews.

#include "canvas/sbuttontype.h"

class TcadBox;
class TTakakukeiobj;

void takakukeikotei_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void takakukeikotei_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void takakukeikotei_Up(TcadBox& box, ShiftState Shift, double X, double Y);

void takakukeiFree_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void takakukeiFree_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void takakukeiFree_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Removes the preview of the running polygon or member mode from the
// screen and frees the member object; any other mode is left alone.
void TakakuBuzai_Esc(TcadBox& box);
// The rubber polygon of either polygon mode drawn once more while it is on
// the screen.
void Takakukei_Band(TcadBox& box);

// The paper size of a polygon: the size setting divided by the write group's scale.
double TakakuSize(const TcadBox& box);
// The tilt of the base side: the setting plus the axis angle, folded once.
double TakakuTilt(const TcadBox& box);

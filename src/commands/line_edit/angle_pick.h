#pragma once
// The angle pick (dtkakudo): a sub-command that reads a direction from the
// drawing into the angle setting SunPo.H_kakudo of the command it was
// entered from (dtcommand_Stock keeps that one in FlgButonType). A click on
// a line reads the line's direction, away from the end nearer the click (a
// right click the opposite way); a click on an arc reads the tangent leaving
// it at its nearer end; both are stored against the drawing's axis angle.
// Two snapped points (Shift+click, or the "2点間角度" drag entry) read the
// direction from the first to the second as it stands. A successful pick
// goes back to the kept command and tells its panel (WM_USER + 101).

class TcadBox;
struct ShiftState;

void Kakudo_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Kakudo_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Kakudo_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Reads the direction of the line or arc nearest (X, Y), turned by 180
// degrees with Reverse, into SunPo.H_kakudo: true when one was found. A
// full circle has no direction: it counts as found and leaves the angle.
bool Kakudo_Yomitori(TcadBox& box, bool Reverse, double X, double Y);

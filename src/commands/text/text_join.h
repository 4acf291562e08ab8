#pragma once
// The text join command. The first click picks the source: a left click
// joins before it (nearer its base point) or after it (nearer its end, or
// halfway), a right click inserts at the character boundary nearest the
// click. The second click picks the other text: left moves it into the
// source, right copies it. The joined text takes the source's place as one
// undo step.

#include "canvas/sbuttontype.h"

#include <QString>

#include <cstdint>

class TcadBox;

void RenKetuMozi_Down(TcadBox& b, ShiftState Shift, double X, double Y);
void RenKetuMozi_Move(TcadBox& b, ShiftState Shift, double X, double Y);
void RenKetuMozi_Up(TcadBox& b, ShiftState Shift, double X, double Y);
// The cancel: the source, wherever a change since its pick moved it, loses
// its mark and shows in its own colour again.
void RenKetuMozi_Esc(TcadBox& b);

// The first text under the point (the band of a character step for the
// before-or-after pick, of the style's height for the others). With
// `Highlight` its mark is toggled and the text redrawn to show it; without,
// its mark stays as it is.
bool RenKetuMozi_ZengoHit(TcadBox& b, int32_t& Index, bool Highlight, double X, double Y,
                          bool& After);
bool RenKetuMozi_Hit(TcadBox& b, int32_t& Index, bool Highlight, double X, double Y);
// The joined string before or after the source; the source (and, moving,
// the other text) removed as a new undo step, the source's record kept in
// Hiroi_Data. False, with nothing changed, when either index names no text.
bool Mozi_Renketu(TcadBox& b, int32_t Source, int32_t Other, bool Move, bool After,
                  QString& Joined);
// The other string inserted into the source at the boundary nearest
// (X, Y); empty, the source unmarked, when that boundary is before the
// first character or none is near.
void Mozi_Sounyu(TcadBox& b, int32_t Source, int32_t Other, double X, double Y, QString& Joined);

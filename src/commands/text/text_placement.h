#pragma once
// The text command (dtMozi, and dtMozi_caption for the editors' preview
// canvases): the pending text follows the cursor as an XOR frame and is
// written where the user clicks; with nothing pending a click picks a
// placed text, whose next click moves (left) or copies (right) it. Shift
// clicks on texts put their strings before or after the pending one.

#include "canvas/shift_state.h"

#include <cstdint>

class TcadBox;

void Mozi_Down(TcadBox& b, ShiftState Shift, double X, double Y);
void Mozi_Move(TcadBox& b, ShiftState Shift, double X, double Y);
// Works on the point of the press, not on its own.
void Mozi_Up(TcadBox& b, ShiftState Shift, double X, double Y);
// Esc: takes the preview frame away; the pending string and the picked
// text stay for the cancel chain to reset.
void MoziWaku_Kesi(TcadBox& b);
// The frame of the pending text drawn once more while it is on the screen.
void MoziWaku_Band(TcadBox& b);

// The picked text at DelMoziNo is still the one picked (its serial
// matches): a command run in between may have deleted or moved figures.
bool PickedTextStillThere(const TcadBox& b);

// Changing a picked text. Mozi_Okikae replaces the picked text by the
// pending one, its base line starting at SunPo.M_HD's start (`Zure` lets
// the base-point shifts apply); `Kiten` 1-8 keeps the old text's start,
// centre or end by the group of that base point. Nothing when no text is
// picked, in copy mode, or when the picked text is gone.
void Mozi_Okikae(TcadBox& b, bool Zure, uint8_t Kiten);
// Enter in the text panel: a text picked for moving takes the pending
// string where it stands; one picked for copying is let go and the pending
// string stays to be written.
void Mozi_idoEnter(TcadBox& b);
// The preview frame drawn again after the pending string, style or angle
// changed: the frame shown goes, the new one comes at the last cursor
// point. Nothing while no frame is shown.
void Mozi_Saisakuga(TcadBox& b);

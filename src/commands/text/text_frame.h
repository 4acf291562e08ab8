#pragma once
// The pending text of the text command on the canvas: its base line for a
// given point, its XOR preview frame at the cursor, and the frame figure
// (box, circle or ellipse) added round a placed text.

#include <cstdint>

class TcadBox;
class Tdrawinp;

// SunPo.M_HD := the base line of the pending string (SunPo.MoziRetu, in
// style FMozi_No, direction SunPo.y_t, angle SunPo.H_kakudo + Zikukaku) with
// its base point SunPo.M_kiten at (x, y); Mozid := its across size.
// `alignment` 1 or 2 lines it up with the text picked before
// (SunPo.ZokuSeiData); `M_zure` lets the base-point shifts apply.
void MoziWaku_Keisan(TcadBox& b, int alignment, bool M_zure, double x, double y);

// Draws the preview frame of the pending text with its base point at
// (x, y), in the canvas's pen as the caller set it (XOR), and keeps what it
// drew for MoziWaku_Again.
void MoziWaku_Sakuga(TcadBox& b, double x, double y);
// Draws the frame last drawn by MoziWaku_Sakuga once more, exactly: with
// the XOR pen this takes it away.
void MoziWaku_Again(TcadBox& b);
// Takes a shown preview frame away (P_Switch False) with the text
// command's XOR pen, and notes that none is shown.
void MoziWaku_Erase(TcadBox& b);
// The text command's XOR pen on the canvas, and back to copy.
void MoziXorPen(TcadBox& b);
void MoziCopyPen(TcadBox& b);

// Adds the frame figure `kind` (0 box, 1 circle, 2 ellipse) round the text
// with base line (x1, y1)-(x2, y2), across size d and angle `angle` to
// Draw, drawn at once in the current pen. The box's first line and the
// circle or ellipse start a new undo step. Nothing for another kind, and
// nothing for an ellipse of no length.
void MoziWaku_Kakutei(TcadBox& b, uint8_t kind, Tdrawinp& Draw, double x1, double y1, double x2,
                      double y2, double d, double angle);

#pragma once
// The print-frame command (dtprintsen): while no frame is placed, a rubber
// frame of the print size, scale, anchor and angle follows the cursor; a left
// click places it at the cursor, a right click at the snapped point under it
// (one that snaps nowhere places nothing and asks the host for the anchor
// picker through FMhan1); a right click on the placed frame releases it. The
// panel hears WM_USER + 111 when a frame is placed and WM_USER + 116 when it
// is released. The placed frame is kept in Pleft_x .. PRight_y and
// SunPo.pri_kakudo; a full redraw draws it again.

class TcadBox;
struct ShiftState;

void PrintSen_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void PrintSen_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void PrintSen_Up(TcadBox& box, ShiftState Shift, double X, double Y);
// The mode's cancel: the rubber frame or the placed frame leaves the screen
// (the placed frame's fields stay).
void PrintSen_Esc(TcadBox& box);
// The rubber frame drawn once more while it is on the screen.
void PrintSen_Band(TcadBox& box);

// The panel's range change: the frame on the screen, placed or following
// the pointer, leaves it and the command is back where no frame is placed;
// the next move shows the new rubber frame.
void Print_HaniHen(TcadBox& box);
// After a change of paper or of the quarter turn: a frame on the screen is
// drawn at the rubber angle and at the frame angle, and counts as placed;
// the panel calls Print_HaniHen next.
void Print_KaitenHen(TcadBox& box);
// The command taken up again after a drawing was opened under it (the
// opening leaves the canvas without a command): a frame that was placed
// stays placed, where it was; otherwise the next move shows the rubber
// frame. The caller repaints.
void Print_Resume(TcadBox& box, bool placed);
// The view zoomed out about its centre until the whole outline of the frame
// (all its sheets, at the print scale and angle) fits it with a margin; a
// view that holds it already stays. True when the view changed; the caller
// repaints.
bool Print_ViewFit(TcadBox& box);

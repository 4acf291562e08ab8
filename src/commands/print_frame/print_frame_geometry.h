#pragma once
// The print frame from one reference point: the rectangle of the drawing that
// one printed sheet covers. Its size is the printable page divided by the
// print scale (width and height exchanged for the quarter-turned print), its
// place around the reference point is the anchor kind, and it is turned
// counter-clockwise about the reference point by the frame angle.
//
// Anchor kinds run down the columns: k / 3 is the column (left, centre,
// right), k % 3 the row (top, middle, bottom) of the point the reference
// point stands for; 2 is the lower-left corner, 4 the centre.

#include <cstdint>

class TcadBox;

struct PrintFrameInputs {
    double Print_width = 0;  // printable page, paper millimetres
    double Print_Height = 0;
    double FPrintbairitu = 1; // print scale
    bool FPrintKaiten = false; // quarter-turned print
    uint8_t P_kiten = 4;       // anchor kind 0-8
    double pri_kakudo = 0;     // frame angle, degrees
};

// On entry (x1, y1) is the reference point; on return (x1, y1) is corner 1
// (the frame's lowest corner in its own axes, the page origin) and (x2, y2)
// corner 2. An anchor kind above 8 writes nothing.
void PrintWaku_Keisan(const PrintFrameInputs& in, double& x1, double& y1, double& x2, double& y2);

// The same from the canvas's print settings.
PrintFrameInputs PrintFrameInputsOf(const TcadBox& box);
void PrintWaku_Keisan(const TcadBox& box, double& x1, double& y1, double& x2, double& y2);

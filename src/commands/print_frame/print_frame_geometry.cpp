/*
 * Turns one reference point into two opposite corners of the print frame: the offsets are worked
 * out in the frame's own axes, then rotated about that point. The canvas overload first copies its
 * settings into a PrintFrameInputs, so the arithmetic itself needs no canvas.
 */
#include "commands/print_frame/print_frame_geometry.h"

#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"

#include <cmath>

void PrintWaku_Keisan(const PrintFrameInputs& in, double& x1, double& y1, double& x2, double& y2)
{
    const int k = in.P_kiten;
    if (k > 8)
        return;
    const double across = in.FPrintKaiten ? in.Print_Height : in.Print_width;
    const double down = in.FPrintKaiten ? in.Print_width : in.Print_Height;
    const double W = across / in.FPrintbairitu;
    const double H = down / in.FPrintbairitu;

    // Integer division and remainder are intended: k = 2 gives offsets 0 and 0, k = 4 gives -W/2
    // and -H/2, k = 6 gives -W and -H.
    const double s1 = -(k / 3) * W / 2;
    const double t1 = -(2 - k % 3) * H / 2;
    const double s2 = s1 + W;
    const double t2 = t1 + H;

    // One step into range only: 725 stays 365, which has the same sine and
    // cosine.
    double a = in.pri_kakudo;
    if (a >= 360)
        a -= 360;
    else if (a < 0)
        a += 360;
    const double r = a * kDegToRad;
    const double sn = std::sin(r), cs = std::cos(r);

    // Kept because x1 and y1 are overwritten before corner 2 is computed.
    const double x = x1, y = y1;
    x1 = x + (s1 * cs - t1 * sn);
    y1 = y + (s1 * sn + t1 * cs);
    x2 = x + (s2 * cs - t2 * sn);
    y2 = y + (s2 * sn + t2 * cs);
}

PrintFrameInputs PrintFrameInputsOf(const TcadBox& box)
{
    PrintFrameInputs in;
    in.Print_width = box.Print_width;
    in.Print_Height = box.Print_Height;
    in.FPrintbairitu = box.FPrintbairitu;
    in.FPrintKaiten = box.FPrintKaiten;
    in.P_kiten = box.SunPo.P_kiten;
    in.pri_kakudo = box.SunPo.pri_kakudo;
    return in;
}

void PrintWaku_Keisan(const TcadBox& box, double& x1, double& y1, double& x2, double& y2)
{
    PrintWaku_Keisan(PrintFrameInputsOf(box), x1, y1, x2, y2);
}

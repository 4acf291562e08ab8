#pragma once
// The view the canvas benchmarks draw on: an A0 sheet (1189 x 841) fitted
// to a buffer of w x h pixels, as a user sees a whole drawing.

#include "canvas/tcadbox.h"

inline void FitA0(TcadBox& b, int w, int h)
{
    b.Resize(w, h);
    b.FPapa_No = 0;
    const double sw = b.Fpapa[0].w, sh = b.Fpapa[0].h;
    b.Fbairitu = w / (b.mm * sw) * 0.98;
    b.left_x = -sw * 0.01;
    b.left_y = -sh * 0.05;
    b.Right_x = b.left_x + w / (b.mm * b.Fbairitu);
    b.Right_y = b.left_y + h / (b.mm * b.Fbairitu);
}

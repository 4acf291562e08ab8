#pragma once
// What the two-point drawing modes share: the right-click read at the
// cursor, the sum of a point and an offset, and the pens of a band and of a
// committed figure.

#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"

inline Tpointdbl Plus(Tpointdbl a, Tpointdbl b) { return {a.x + b.x, a.y + b.y}; }

// The right-click read at the cursor; false (x, y unchanged) when nothing is
// near.
inline bool ReadPoint(TcadBox& box, double& x, double& y)
{
    return box.services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0, box.services.prompt().GridData(box),
                                        box.FMyMoziRetu, false);
}

// The XOR pen of a band: `color` shows over the background.
inline void XorPen(TcadBox& box, TColor color, int width)
{
    auto& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmXor;
    pen.Style = platform::psSolid;
    pen.Width = width;
    pen.Color = box.XorPenColor(color);
}

inline void CopyPen(TcadBox& box, TColor color, int width = 1)
{
    auto& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmCopy;
    pen.Style = platform::psSolid;
    pen.Width = width;
    pen.Color = box.XorPenColor(color);
}

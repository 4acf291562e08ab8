#pragma once
// A canvas for the curve modes: the selection tests' canvas with the
// pending colour blue on screen, a current pen, and clicks in world
// coordinates.

#include "canvas/slots/snap_slots.h"

#include "commands/select/select_fixture.h"

#include <initializer_list>
#include <utility>

namespace curvetest {

inline constexpr QRgb kPending = 0x0000FFu; // FSentakucol2 0xFF0000 as a pixel

struct CurveFixture : selecttest::SelectFixture {
    void SetUp() override
    {
        SelectFixture::SetUp();
        box->FSentakucol2 = 0xFF0000;
        box->FPentyp = 1;
        box->FPencol = 2;
    }
    int px(double x) const { return box->WorldToPixelX(x); }
    int py(double y) const { return box->WorldToPixelY(y); }
    void move(double x, double y) { box->MouseMove(0, px(x), py(y)); }
    void click(double x, double y)
    {
        move(x, y);
        box->MouseDown(MouseButton::Left, ssLeft, px(x), py(y));
        box->MouseUp(MouseButton::Left, 0, px(x), py(y));
    }
    void clicks(std::initializer_list<std::pair<double, double>> pts)
    {
        for (auto [x, y] : pts)
            click(x, y);
    }
    QImage shot() const { return box->backBuffer.copy(); }
};

} // namespace curvetest

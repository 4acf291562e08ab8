#pragma once
// A canvas of the program for the area family's tests: the range selection
// tests' canvas (200 x 100 pixels at one pixel per millimetre, every family
// registered, notices recorded) at scale 1 with no cursor ring, text style 1
// of 3 mm characters as the current style, clicks given as world points
// through the canvas's own mouse dispatch, and a hash of the back buffer.

#include "commands/select/select_fixture.h"

#include <QCryptographicHash>

namespace areatest {

struct AreaFixture : selecttest::SelectFixture {
    void SetUp() override
    {
        SelectFixture::SetUp();
        box->FGrupe_Scale[0] = 1;
        box->FWriteGrupe_No = 0;
        box->FRing_han = 0;
        box->FMozi_No = 1;
        box->FMyMoziRetu[1].Haba = 30;
        box->FMyMoziRetu[1].takasa = 30;
        box->FMyMoziRetu[1].Pitch = 0;
        box->FMyMoziRetu[1].col = 0xFFFFFF;
    }
    int px(double x) const { return box->WorldToPixelX(x); }
    int py(double y) const { return box->WorldToPixelY(y); }
    // A move to the point, then a press and release there.
    void press(MouseButton b, uint32_t bits, double x, double y)
    {
        box->MouseMove(0, px(x), py(y));
        box->MouseDown(b, bits, px(x), py(y));
        box->MouseUp(b, 0, px(x), py(y));
    }
    void click(double x, double y) { press(MouseButton::Left, ssLeft, x, y); }
    void rightClick(double x, double y) { press(MouseButton::Right, ssRight, x, y); }
    int count() { return store().Fdata.Count(); }
    QByteArray bufferHash() const
    {
        const QImage& img = box->backBuffer;
        return QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()),
            QCryptographicHash::Sha256);
    }
};

} // namespace areatest

#pragma once
// The main window at 1000 x 700 with a white canvas of one pixel a
// millimetre and group 0 painting layer D red and E blue, for the tests of
// the colour fills as the window shows them.

#include "ui/mainwindow_status_fixture.h"

#include "support/canvas_view.h"

#include <QCoreApplication>
#include <QImage>
#include <QToolButton>

#include <gtest/gtest.h>

namespace colourfillstest {

inline constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;

struct ColourFillsWindowTest : mainwindow_test::WindowTest {
    void SetUp() override
    {
        WindowTest::SetUp();
        b->Color = 0xFFFFFF;
        for (Rbetanuri& s : b->Betanuri)
            s = Rbetanuri{};
        b->Betanuri[0].leiya_d = kRed;
        b->Betanuri[0].leiya_e = kBlue;
        w->resize(1000, 700);
        w->show();
        QCoreApplication::sendPostedEvents();
        ASSERT_GT(b->Height, 150);
        canvastest::SetView(*b, 1, 1, 0, 0); // one pixel a millimetre
    }

    void line(double x1, double y1, double x2, double y2, uint8_t lay)
    {
        Rdata d;
        d.ztyp = DrSen;
        d.typ = 1;
        d.col = 1;
        d.lay = lay;
        d.x1 = x1, d.y1 = y1, d.x2 = x2, d.y2 = y2;
        b->MyDraw1->data_add(d);
    }
    void rect(double x0, double y0, double x1, double y1, uint8_t lay = 13)
    {
        line(x0, y0, x1, y0, lay);
        line(x1, y0, x1, y1, lay);
        line(x1, y1, x0, y1, lay);
        line(x0, y1, x0, y0, lay);
    }
    // The paint button pressed (or released): rebuild and full repaint.
    void paint() { w->paintSpeedButton->click(); }
    QRgb at(double x, double y) const
    {
        return b->backBuffer.pixel(b->WorldToPixelX(x), b->WorldToPixelY(y)) & 0xFFFFFFu;
    }
    static QRgb rgb(TColor c) { return platform::TColorToRgb(c) & 0xFFFFFFu; }
    QRgb background() const { return rgb(b->Color); }
};

} // namespace colourfillstest

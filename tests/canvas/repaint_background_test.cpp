// The background of a repaint of part of the window: the full redraw's own,
// so a part that meets the window's edge keeps its piece of the grey border
// on either back end, and the figures under the part come back as they were.

#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "model/store_fixtures.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>

namespace repaint_background_test {

namespace {

constexpr QRgb kGrey = 0x808080u;

TEST(RepaintBackground, APartAtTheWindowsEdgeKeepsTheBorderOnBothBackEnds)
{
    EnsureGuiApp();
    for (bool direct2d : {false, true}) {
        SCOPED_TRACE(direct2d ? "Direct2D" : "GDI");
        CommandRegistry registry;
        CanvasServices services;
        services.redraw().Drawit = [](TcadBox& b, bool p, bool w) { return b.Drawit(p, w); };
        FakeCanvasHost host;
        TcadBox box(registry, services, &host);
        box.Resize(120, 80);
        canvastest::SetView(box, 1, 1, 0, 0);
        box.Color = 0x000000;
        box.FPapa_No = 4;
        box.Fpapa[4] = {0, 0}; // no paper frame over the border
        box.FDi2D_han = direct2d;
        box.FDi2Dsai_han = false;
        canvastest::DrawShown(box, {storetest::Line(5, 40, 115, 40), storetest::Line(60, 5, 60, 75)});
        box.Paint_original(false);
        const QImage full = box.backBuffer.copy();
        // The border's four sides, as the full redraw paints them.
        for (const QPoint p : {QPoint(30, 0), QPoint(30, 79), QPoint(0, 20), QPoint(119, 20)})
            EXPECT_EQ(full.pixel(p) & 0xFFFFFFu, kGrey) << p.x() << ", " << p.y();

        // Strips across the window, from edge to edge, over both lines.
        box.RepaintArea(QRegion(0, 35, 120, 10) + QRegion(55, 0, 10, 80), false);
        EXPECT_EQ(box.backBuffer, full);
    }
}

} // namespace

} // namespace repaint_background_test

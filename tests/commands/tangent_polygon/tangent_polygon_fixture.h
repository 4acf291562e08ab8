#pragma once
// The canvas the tangent and polygon mode tests share: 800 x 600 pixels, one
// pixel per millimetre about the origin, pens 1 (blue) and 2 (green), group
// 0 at scale 1, and the running mode's handlers driven directly.

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QImage>

#include <memory>
#include <vector>

class TangentPolygonCanvas : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(registry, services);
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->Resize(800, 600);
        box->All_Esc(false);
        box->Color = 0xFFFFFF;
        box->Pen_color[1] = 0x0000FF;
        box->Pen_color[2] = 0x00FF00;
        box->FPencol = 1;
        box->FPentyp = 1;
        box->FGrupe_Scale[0] = 1;
        box->FWriteGrupe_No = 0;
        box->FWriteReiya_No = 0;
        canvastest::SetView(*box, box->mm, 1, -100, -75);
        box->Paint_original(false);
    }

    std::vector<Rdata> figures()
    {
        return std::vector<Rdata>(box->MyDraw1->Fdata.begin(), box->MyDraw1->Fdata.end());
    }
    void down(double x, double y, ShiftState s = ssLeft)
    {
        registry.handlers(box->FButonType).Down(*box, s, x, y);
    }
    void up(double x, double y) { registry.handlers(box->FButonType).Up(*box, 0, x, y); }
    void move(double x, double y, ShiftState s = 0)
    {
        registry.handlers(box->FButonType).Move(*box, s, x, y);
    }
    void click(double x, double y, ShiftState s = ssLeft)
    {
        move(x, y);
        down(x, y, s);
        up(x, y);
    }
    // The canvas's picture, to tell whether a rubber figure left a trace.
    QByteArray screenHash() const
    {
        const QImage img = box->backBuffer.copy();
        return QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()),
            QCryptographicHash::Sha1);
    }

    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;
};

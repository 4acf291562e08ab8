#pragma once
// A canvas with every family, 200 by 100 pixels at one pixel per millimetre
// over the world (0, 0)-(200, 100), black, whose notices are recorded, and
// picture files written for the test in a folder of its own.

#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "model/picture.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"
#include "platform/notification_bus.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace picturetest {

class PicturesFixture : public ::testing::Test, protected canvastest::CanvasWithBus {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        ASSERT_TRUE(folder.isValid());
        register_all_families(registry, services);
        MakeCanvas([this](const QString&, int m) { posted.push_back(m - platform::WM_USER); });
        box->Fmessage_name = QStringLiteral("TFRycad1");
        box->Resize(200, 100);
        box->cadbox_width = 200;
        box->cadbox_height = 100;
        canvastest::SetView(*box, 1, 1, 0, 0);
        box->Color = 0x000000;
        box->backBuffer.fill(canvastest::kBlack);
        box->MyDraw1->FRead_Check = FilledReadCheck(LayerEditable);
        box->SunPo.FmP_x = 200;
        box->SunPo.TateyokoHi = 1;
    }
    void TearDown() override { FreeCanvas(); }

    // An image of w by h pixels in one colour, saved in `format`.
    QString writeImage(const QString& name, int w, int h, QColor colour, const char* format,
                       QImage::Format pixels = QImage::Format_RGB32)
    {
        QImage image(w, h, pixels);
        image.fill(colour);
        return writeImage(name, image, format);
    }
    QString writeImage(const QString& name, const QImage& image, const char* format)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, format)) << name.toStdString();
        return path;
    }

    // A picture placed straight into the store at the given corners.
    int place(const QString& file, double x1, double y1, double x2, double y2, uint8_t glp = 0,
              uint8_t lay = 0)
    {
        Tdrawinp& s = *box->MyDraw1;
        EXPECT_TRUE(s.BitMapdata_add(x1, y1, x2, y2, glp, lay, file, 0, box->Fjpgtobmp));
        return s.BitMap_Ban - 1;
    }
    RBitMapData& slot(int k) { return box->MyDraw1->MyBitMapData[static_cast<size_t>(k)]; }
    QRgb pixel(int x, int y) const { return box->backBuffer.pixel(x, y) & 0xFFFFFFu; }
    // The colour at the pixel of a world point.
    QRgb at(double x, double y) const
    {
        return pixel(box->WorldToPixelX(x), box->WorldToPixelY(y));
    }
    void flush() { bus->flush(); }

    QTemporaryDir folder;
    std::vector<int> posted;
    platform::MessageBoxRecorder boxes;
};

} // namespace picturetest

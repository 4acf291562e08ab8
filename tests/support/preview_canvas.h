#pragma once
// A small canvas box for comparing preview drawings: a surface of noise (any
// pixel an XOR drawing leaves wrong, or changes back wrongly, shows), a view
// at zoom fb from (originX, originY), pen 2 current with plain tools, and
// text styles whose frames run on screen from a thin bar to the outline.

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_services.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"
#include "support/noise_image.h"

#include <cstdint>
#include <cstring>
#include <iterator>

struct PreviewCanvas {
    static constexpr int kW = 240;
    static constexpr int kH = 160;

    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    TcadBox box{registry, services, &host};

    PreviewCanvas(double fb, uint32_t noiseSeed, double originX = -3.25, double originY = -2.5)
    {
        EnsureGuiApp();
        canvas::InstallTextServices(services);
        box.Resize(kW, kH);
        box.mm = 1;
        box.Fbairitu = fb;
        box.left_x = originX;
        box.left_y = originY;
        box.Right_x = box.left_x + kW / fb;
        box.Right_y = box.left_y + kH / fb;
        box.FPencol = 2;
        for (size_t i = 0; i < box.FMyMoziRetu.size(); ++i) {
            static constexpr double kSizes[] = {1, 4, 12, 30, 80, 200};
            box.FMyMoziRetu[i].takasa = kSizes[i % std::size(kSizes)] / fb;
            box.FMyMoziRetu[i].Haba = box.FMyMoziRetu[i].takasa;
        }
        const QImage noise = NoiseImage(kW, kH, noiseSeed);
        std::memcpy(box.backBuffer.bits(), noise.constBits(), size_t(noise.sizeInBytes()));
        box.FCanvas.Pen = platform::TPen{};
        box.FCanvas.Brush = platform::TBrush{};
    }
};

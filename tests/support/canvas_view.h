#pragma once
// The set-up the drawing tests share: a view from a lower left corner that
// covers the whole back buffer, a black buffer with a plain white pen and a
// clear brush, and the count of pixels drawn on it.

#include "canvas/tcadbox.h"

#include <QImage>

#include <initializer_list>

namespace canvastest {

inline constexpr QRgb kBlack = 0xFF000000u;

inline void SetView(TcadBox& box, double mm, double fb, double lx, double ly)
{
    box.mm = mm;
    box.Fbairitu = fb;
    box.left_x = lx;
    box.left_y = ly;
    box.Right_x = lx + box.Width / (mm * fb);
    box.Right_y = ly + box.Height / (mm * fb);
}

inline void ClearToBlack(TcadBox& box)
{
    box.backBuffer.fill(kBlack);
    box.FCanvas.Pen = platform::TPen{};
    box.FCanvas.Pen.Color = 0xFFFFFF;
    box.FCanvas.Brush = platform::TBrush{};
    box.FCanvas.Brush.Style = platform::bsClear;
}

// An earlier operation adds the figures, and the view's draw list takes
// them in (the picks walk that list).
inline void DrawShown(TcadBox& box, std::initializer_list<Rdata> figs)
{
    Tdrawinp& store = *box.MyDraw1;
    store.BeginOperation();
    for (const Rdata& r : figs)
        store.data_add(r);
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
}

inline int LitPixels(const TcadBox& box)
{
    int n = 0;
    for (int y = 0; y < box.backBuffer.height(); ++y)
        for (int x = 0; x < box.backBuffer.width(); ++x)
            n += box.backBuffer.pixel(x, y) != kBlack;
    return n;
}

// Whether the image shows the colour within a pixel of the world point.
inline bool ColourNear(const TcadBox& box, const QImage& img, double x, double y, TColor colour)
{
    const QRgb want = platform::TColorToRgb(colour) & 0xFFFFFFu;
    const int px = box.WorldToPixelX(x), py = box.WorldToPixelY(y);
    for (int v = py - 1; v <= py + 1; ++v)
        for (int u = px - 1; u <= px + 1; ++u)
            if (img.valid(u, v) && (img.pixel(u, v) & 0xFFFFFFu) == want)
                return true;
    return false;
}

} // namespace canvastest

// Placed raster pictures stretched into their world rectangle, on the screen
// and on a print sheet. Each first asks whether the picture can be seen in
// the window painted, so pictures outside it are never stretched.

#include "canvas/picture_visibility.h"
#include "canvas/tcadbox.h"
#include "kernel/numbers.h"

#include <cmath>
#include <optional>

namespace {

// GDI's coordinate range for stretching on paper.
constexpr int kPrintLimit = 32600;

bool WithinPrintLimit(int v) { return v >= -(kPrintLimit - 1) && v < kPrintLimit; }

// The picture's closed outline against the window.
int32_t Visibility(TZukeiHaninaiobj& test, double _x1, double _y1, double _x2, double _y2)
{
    test.Add(_x1, _y1);
    test.Add(_x2, _y1);
    test.Add(_x2, _y2);
    test.Add(_x1, _y2);
    test.Add(_x1, _y1);
    test.KeiSan(_x1, _y1, _x2, _y2);
    return test.BetuSakuga;
}

// The bitmap's pixels as they are, white included (its transparency is a
// property of the bitmap, which a raw copy of its pixels ignores).
QImage OpaquePixels(const QImage& bitmap)
{
    QImage opaque = bitmap.convertToFormat(QImage::Format_ARGB32);
    opaque.reinterpretAsFormat(QImage::Format_RGB32);
    return opaque;
}

} // namespace

std::optional<QRect> TcadBox::PrintPictureRect(double _x1, double _y1, double _x2, double _y2)
{
    double a = SunPo.pri_kakudo;
    if (a >= 360)
        a -= 360;
    else if (a < 0)
        a += 360;
    TZukeiHaninaiobj test(Pleft_x, Pleft_y, PRight_x, PRight_y, Width, Height, a);
    if (Visibility(test, _x1, _y1, _x2, _y2) == -1)
        return std::nullopt;
    // A corner beyond the printer's integer range is far beyond the limit
    // below too: the picture is left out like any other too large for paper.
    QPoint p1, p2;
    try {
        p1 = Print_Zahyo(_x1, _y1, 0);
        p2 = Print_Zahyo(_x2, _y2, 0);
    } catch (const RangeError&) {
        return std::nullopt;
    }
    const int left = p1.x(), top = p2.y(), right = p2.x(), bottom = p1.y();
    const double D = std::hypot(double(right) - left, double(bottom) - top);
    if (!WithinPrintLimit(left) || !WithinPrintLimit(top) || !WithinPrintLimit(right) ||
        !WithinPrintLimit(bottom) || !(D < kPrintLimit))
        return std::nullopt;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void TcadBox::StretchDrawdprint(double _x1, double _y1, double _x2, double _y2,
                                const QImage& Graphic, platform::GdiCanvas& _canvas,
                                uint8_t /*bun_No*/)
{
    const std::optional<QRect> r = PrintPictureRect(_x1, _y1, _x2, _y2);
    if (!r)
        return;
    const platform::TCopyMode kept = _canvas.CopyMode;
    switch (FBittukatyp) {
    case 1: _canvas.StretchDraw(r->left(), r->top(), r->right(), r->bottom(), Graphic); break;
    case 2:
        _canvas.CopyMode = platform::cmSrcAnd;
        _canvas.StretchDraw(r->left(), r->top(), r->right(), r->bottom(), OpaquePixels(Graphic));
        break;
    default:
        _canvas.CopyMode = platform::cmSrcCopy;
        _canvas.StretchDraw(r->left(), r->top(), r->right(), r->bottom(), OpaquePixels(Graphic));
        break;
    }
    _canvas.CopyMode = kept;
}

void TcadBox::StretchDrawdprintjpeg(double _x1, double _y1, double _x2, double _y2,
                                    const QImage& Graphic, platform::GdiCanvas& _canvas,
                                    uint8_t /*bun_No*/)
{
    if (const std::optional<QRect> r = PrintPictureRect(_x1, _y1, _x2, _y2))
        _canvas.StretchDraw(r->left(), r->top(), r->right(), r->bottom(), Graphic);
}

bool TcadBox::ScreenPictureShows(double _x1, double _y1, double _x2, double _y2) const
{
    TZukeiHaninaiobj test(left_x, left_y, Right_x, Right_y, 0, 0, 0);
    return Visibility(test, _x1, _y1, _x2, _y2) != -1;
}

void TcadBox::StretchDrawd(double _x1, double _y1, double _x2, double _y2, const QImage& Graphic,
                           platform::GdiCanvas& _canvas)
{
    if (ScreenPictureShows(_x1, _y1, _x2, _y2))
        _canvas.StretchDraw(WorldToPixelX(_x1), WorldToPixelY(_y2), WorldToPixelX(_x2),
                            WorldToPixelY(_y1), Graphic);
}

void TcadBox::StretchDrawd2d(double _x1, double _y1, double _x2, double _y2,
                             const QImage& Graphic, platform::Direct2DCanvas& _canvas)
{
    if (ScreenPictureShows(_x1, _y1, _x2, _y2))
        _canvas.StretchDraw(WorldToPixelX(_x1), WorldToPixelY(_y2), WorldToPixelX(_x2),
                            WorldToPixelY(_y1), Graphic);
}

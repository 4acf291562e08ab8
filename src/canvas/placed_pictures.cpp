// Placed raster pictures stretched into their world rectangle, on the screen
// and on a print sheet. Each first asks whether the picture can be seen in
// the window painted, so pictures outside it are never stretched.

#include "canvas/placed_pictures.h"

#include "canvas/picture_visibility.h"
#include "canvas/print_frame_turn.h"
#include "canvas/tcadbox.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "model/picture.h"
#include "platform/metafile_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// GDI's coordinate range for stretching on paper.
constexpr int kPrintLimit = 32600;

bool WithinPrintLimit(int v) { return v >= -(kPrintLimit - 1) && v < kPrintLimit; }

// The picture's closed outline (four corners in order) against the window,
// with the outline's bounding box.
int32_t Visibility(TZukeiHaninaiobj& test, const std::array<Tpointdbl, 4>& outline)
{
    double lx = outline[0].x, hx = lx, ly = outline[0].y, hy = ly;
    for (const Tpointdbl& q : outline) {
        test.Add(q.x, q.y);
        lx = std::min(lx, q.x);
        hx = std::max(hx, q.x);
        ly = std::min(ly, q.y);
        hy = std::max(hy, q.y);
    }
    test.Add(outline[0].x, outline[0].y);
    test.KeiSan(lx, ly, hx, hy);
    return test.BetuSakuga;
}

// The same for a picture's stored corners. A picture resized towards its
// lower left keeps its corners reversed: its bounding box is still the
// ordered rectangle, so it is classified the same either way.
int32_t Visibility(TZukeiHaninaiobj& test, double _x1, double _y1, double _x2, double _y2)
{
    return Visibility(test, {Tpointdbl{_x1, _y1}, {_x2, _y1}, {_x2, _y2}, {_x1, _y2}});
}

// The bitmap's pixels as they are, white included (its transparency is a
// property of the bitmap, which a raw copy of its pixels ignores). The
// store's bitmaps keep the colour of their transparent pixels, so the same
// pixels read without alpha are the opaque picture: no copy is made, and the
// result lives only as long as `bitmap`.
QImage OpaquePixels(const QImage& bitmap)
{
    if (bitmap.format() == QImage::Format_ARGB32 || bitmap.format() == QImage::Format_RGB32)
        return QImage(bitmap.constBits(), bitmap.width(), bitmap.height(),
                      bitmap.bytesPerLine(), QImage::Format_RGB32);
    QImage opaque = bitmap.convertToFormat(QImage::Format_ARGB32);
    opaque.reinterpretAsFormat(QImage::Format_RGB32);
    return opaque;
}

bool OnEditableLayer(const TcadBox& box, const RBitMapData& p)
{
    return p.glp <= 15 && p.lay <= 15 && box.MyDraw1->editable(p.glp, p.lay);
}

// The raster image a kind draws on the screen (and, for the kinds that
// keep their own transparency, on paper); kinds 1 and 20 show white as
// transparent only when the setting asks for it (the stored image keeps its
// transparency either way).
QImage ScreenImageOf(const TcadBox& box, const RBitMapData& p)
{
    switch (p.imageNo) {
    case PictureBmp:
    case PictureJpegBitmap:
        return (box.FBittukatyp == 1 || box.FBittukatyp == 2) ? p.MyBitMap
                                                                : OpaquePixels(p.MyBitMap);
    case PictureTiff: return p.MyBitMap;
    case PictureJpeg: return p.MyJpg;
    case PicturePng: return p.MyPNG;
    case PictureGif: return p.MyGif;
    default: return QImage();
    }
}

} // namespace

std::optional<PrintedPicture> TcadBox::PrintPicturePlace(double _x1, double _y1, double _x2,
                                                         double _y2)
{
    // Lower left, lower right, upper right, upper left: the outline's order.
    std::array<Tpointdbl, 4> q{Tpointdbl{_x1, _y1}, {_x2, _y1}, {_x2, _y2}, {_x1, _y2}};
    const canvas::PrintFrameTurn turn(*this);
    for (Tpointdbl& p : q)
        turn.point(p.x, p.y);
    double a = SunPo.pri_kakudo;
    if (a >= 360)
        a -= 360;
    else if (a < 0)
        a += 360;
    TZukeiHaninaiobj test(Pleft_x, Pleft_y, PRight_x, PRight_y, Width, Height, a);
    if (Visibility(test, q) == -1)
        return std::nullopt;
    // A corner beyond the printer's integer range is far beyond the limit
    // below too: the picture is left out like any other too large for paper.
    std::array<QPoint, 4> P;
    try {
        for (size_t k = 0; k < 4; ++k)
            P[k] = Print_Zahyo(q[k].x, q[k].y, 0);
    } catch (const RangeError&) {
        return std::nullopt;
    }
    for (const QPoint& p : P)
        if (!WithinPrintLimit(p.x()) || !WithinPrintLimit(p.y()))
            return std::nullopt;
    if (!(std::hypot(double(P[2].x()) - P[0].x(), double(P[2].y()) - P[0].y()) < kPrintLimit))
        return std::nullopt;
    return PrintedPicture{P[3], P[2], P[0]};
}

void TcadBox::StretchDrawdprint(double _x1, double _y1, double _x2, double _y2,
                                const QImage& Graphic, platform::GdiCanvas& _canvas,
                                uint8_t /*bun_No*/)
{
    const std::optional<PrintedPicture> r = PrintPicturePlace(_x1, _y1, _x2, _y2);
    if (!r)
        return;
    const platform::TCopyMode kept = _canvas.CopyMode;
    switch (FBittukatyp) {
    case 1: _canvas.PlgDraw(r->topLeft, r->topRight, r->bottomLeft, Graphic); break;
    case 2:
        _canvas.CopyMode = platform::cmSrcAnd;
        _canvas.PlgDraw(r->topLeft, r->topRight, r->bottomLeft, OpaquePixels(Graphic));
        break;
    default:
        _canvas.CopyMode = platform::cmSrcCopy;
        _canvas.PlgDraw(r->topLeft, r->topRight, r->bottomLeft, OpaquePixels(Graphic));
        break;
    }
    _canvas.CopyMode = kept;
}

void TcadBox::StretchDrawdprintjpeg(double _x1, double _y1, double _x2, double _y2,
                                    const QImage& Graphic, platform::GdiCanvas& _canvas,
                                    uint8_t /*bun_No*/)
{
    if (const std::optional<PrintedPicture> r = PrintPicturePlace(_x1, _y1, _x2, _y2))
        _canvas.PlgDraw(r->topLeft, r->topRight, r->bottomLeft, Graphic);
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

namespace canvas {

bool PictureKindDrawn(uint8_t imageNo)
{
    return (imageNo >= PictureBmp && imageNo <= PictureTiff) || imageNo == PictureJpegBitmap;
}

bool PictureInWindow(const RBitMapData& p, double wl, double wb, double wr, double wt)
{
    const double x1 = p.x1, y1 = p.y1, x2 = p.x2, y2 = p.y2;
    if ((x1 < wl && x2 < wl) || (x1 > wr && x2 > wr) || (y1 < wb && y2 < wb) ||
        (y1 > wt && y2 > wt))
        return false;
    if (SegCrossesRectStrict(x1, y1, x2, y1, wl, wb, wr, wt) ||
        SegCrossesRectStrict(x1, y2, x2, y2, wl, wb, wr, wt) ||
        SegCrossesRectStrict(x1, y1, x1, y2, wl, wb, wr, wt) ||
        SegCrossesRectStrict(x2, y1, x2, y2, wl, wb, wr, wt))
        return true;
    const double pl = std::min(x1, x2), pr = std::max(x1, x2);
    const double pb = std::min(y1, y2), pt = std::max(y1, y2);
    const bool cornerInWindow = x1 >= std::min(wl, wr) && x1 <= std::max(wl, wr) &&
                                y1 >= std::min(wb, wt) && y1 <= std::max(wb, wt);
    const bool windowInPicture = wl >= pl && wl <= pr && wb >= pb && wb <= pt;
    return cornerInWindow || windowInPicture;
}

void Picture_Draw(TcadBox& box, platform::GdiCanvas& canvas)
{
    const Tdrawinp& store = *box.MyDraw1;
    if (store.BitMap_Ban == 0 || box.FPrintKaiten)
        return;
    for (const RBitMapData& p : store.MyBitMapData) {
        if (!PictureKindDrawn(p.imageNo) || !OnEditableLayer(box, p))
            continue;
        if (!PictureInWindow(p, box.left_x, box.left_y, box.Right_x, box.Right_y))
            continue;
        TZukeiHaninaiobj test(box.left_x, box.left_y, box.Right_x, box.Right_y, 0, 0, 0);
        if (Visibility(test, p.x1, p.y1, p.x2, p.y2) == -1)
            continue;
        // The corners as stored: reversed ones mirror the picture, as on
        // paper. Pixels saturate, and the canvas stretches only the part
        // that reaches it, so a deep zoom neither wraps nor allocates.
        const int left = box.WorldToPixelX(p.x1), top = box.WorldToPixelY(p.y2);
        const int right = box.WorldToPixelX(p.x2), bottom = box.WorldToPixelY(p.y1);
        if (p.imageNo == PictureMeta) {
            if (p.MyMeta)
                platform::PlayMetafile(canvas, p.MyMeta->bytes(), left, top, right, bottom);
            continue;
        }
        const QImage image = ScreenImageOf(box, p);
        const platform::TCopyMode kept = canvas.CopyMode;
        canvas.CopyMode = platform::cmSrcCopy;
        canvas.StretchDraw(left, top, right, bottom, image);
        canvas.CopyMode = kept;
    }
}

bool Picture_ViewCheck(TcadBox& box)
{
    for (const RBitMapData& p : box.MyDraw1->MyBitMapData)
        if (PictureKindDrawn(p.imageNo) && OnEditableLayer(box, p) &&
            PictureInWindow(p, box.left_x, box.left_y, box.Right_x, box.Right_y))
            return true;
    return false;
}

void Picture_Print(TcadBox& box, platform::GdiCanvas& canvas, uint8_t bun_No)
{
    // The quick test needs the picture's sides along the frame's: in a
    // turned frame the outline's classification decides alone.
    const bool turned = PrintFrameTurn(box).on;
    for (const RBitMapData& p : box.MyDraw1->MyBitMapData) {
        if (!PictureKindDrawn(p.imageNo) || !OnEditableLayer(box, p))
            continue;
        if (!turned && !PictureInWindow(p, box.Pleft_x, box.Pleft_y, box.PRight_x, box.PRight_y))
            continue;
        switch (p.imageNo) {
        case PictureBmp:
        case PictureTiff:
        case PictureJpegBitmap:
            box.StretchDrawdprint(p.x1, p.y1, p.x2, p.y2, p.MyBitMap, canvas, bun_No);
            break;
        case PictureMeta:
            if (p.MyMeta)
                if (const std::optional<PrintedPicture> r =
                        box.PrintPicturePlace(p.x1, p.y1, p.x2, p.y2))
                    platform::PlayMetafile(canvas, p.MyMeta->bytes(), r->topLeft, r->topRight,
                                           r->bottomLeft);
            break;
        case PictureJpeg:
        case PicturePng:
        case PictureGif:
            box.StretchDrawdprintjpeg(p.x1, p.y1, p.x2, p.y2, ScreenImageOf(box, p), canvas,
                                      bun_No);
            break;
        default: break;
        }
    }
}

} // namespace canvas

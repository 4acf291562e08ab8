// Figure arrays: the pending result of a command drawn as a preview with the
// pen the caller set (an XOR pen, erased by drawing the same array again, or
// the copy pen of the final display), and the back-erase and range-hatch
// results stored and painted at once.
//
// The previews poll the mouse buttons to give up on long arrays, but never
// while the pen is in XOR mode: the erasing call would stop at another
// record than the drawing call did and leave part of the preview behind.

#include "canvas/slots/member_slots.h"
#include "canvas/slots/text_slots.h"
#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "platform/input_probe.h"

#include <algorithm>
#include <cmath>

namespace {

enum class Variant { Plain, Member, LineSymbol };

constexpr int kPreviewPollEvery = 20;

// Line type code of a preview line: the preview form of type t.
uint8_t PreviewType(uint8_t t) { return t <= 155 ? static_cast<uint8_t>(t + 100) : t; }

void PreviewLine(TcadBox& box, double x1, double y1, double x2, double y2, uint8_t t)
{
    double ox1, oy1, ox2, oy2;
    if (!SegClipRect(x1, y1, x2, y2, box.left_x, box.left_y, box.Right_x, box.Right_y, ox1, oy1,
                     ox2, oy2))
        return;
    box.SenTypeDraw(box.WorldToPixelX(ox1), box.WorldToPixelY(oy1), box.WorldToPixelX(ox2),
                    box.WorldToPixelY(oy2), PreviewType(t), box.FCanvas);
}

bool TooShort(const TcadBox& box, double x1, double y1, double x2, double y2)
{
    // The distance is never below either of its legs (the rounded square
    // root of a rounded square gives the leg back, and the sum only adds),
    // so a leg long enough answers as the distance would, without the root.
    if (std::fabs(x1 - x2) * box.Fbairitu >= 0.8 || std::fabs(y1 - y2) * box.Fbairitu >= 0.8)
        return false;
    return !(PointDistance(x1, y1, x2, y2) * box.Fbairitu >= 0.8);
}

TColor PenOf(const TcadBox& box, uint8_t col)
{
    return box.XorPenColor(box.Pen_color[col != 0 ? col : box.FPencol]);
}

void PaintArray(TcadBox& box, std::span<const Rdata> records, uint8_t _typ, uint8_t _han,
                Variant v)
{
    if (records.empty())
        return;
    platform::GdiCanvas& g = box.FCanvas;
    platform::InputProbe* probe = box.host ? box.host->inputProbe() : nullptr;
    const bool polls = v != Variant::LineSymbol && g.Pen.Mode != platform::pmXor;
    const Rdata* picked = v == Variant::LineSymbol ? box.services.member().SenkiData1(box) : nullptr;
    int counter = 0;
    int joined = 0;
    for (const Rdata& rec : records) {
        if (polls) {
            if (counter == kPreviewPollEvery) {
                const bool right = probe && probe->GetAsyncKeyState(platform::VK_RBUTTON) < 0;
                const bool left = probe && probe->GetAsyncKeyState(platform::VK_LBUTTON) < 0;
                counter = 0;
                if (right && left)
                    return;
            }
            ++counter;
        }
        switch (rec.ztyp) {
        case DrSen: {
            if (TooShort(box, rec.x1, rec.y1, rec.x2, rec.y2))
                break;
            if (v == Variant::Plain) {
                PreviewLine(box, rec.x1, rec.y1, rec.x2, rec.y2, _typ);
                break;
            }
            if (v == Variant::Member)
                g.Pen.Color = PenOf(box, rec.col);
            const uint8_t t = rec.typ != 0 ? rec.typ : _typ;
            if (v == Variant::LineSymbol && rec.typ == 0 && rec.col == 11 && picked) {
                const double sx = joined == 0 ? picked->x1 : picked->x2;
                const double sy = joined == 0 ? picked->y1 : picked->y2;
                PreviewLine(box, sx, sy, rec.x2, rec.y2, t);
                ++joined;
                break;
            }
            PreviewLine(box, rec.x1, rec.y1, rec.x2, rec.y2, t);
            break;
        }
        case Dren: {
            if (!(rec.r * box.Fbairitu >= 0.4))
                break;
            uint8_t t = _typ;
            if (rec.typ != 0) {
                if (v != Variant::LineSymbol)
                    g.Pen.Color = PenOf(box, rec.col);
                t = rec.typ;
            }
            box.Arcd2(rec.ex1, rec.ey1, rec.r, rec.henpei, rec.kaisikaku, rec.syurokaku,
                      rec.katamuki, t, g);
            break;
        }
        case DrMozi: {
            if (TooShort(box, rec.mx1, rec.my1, rec.mx2, rec.my2))
                break;
            if (!SegCrossesRect(rec.mx1, rec.my1, rec.mx2, rec.my2, box.left_x, box.left_y,
                                box.Right_x, box.Right_y))
                break;
            if (rec.no >= box.FMyMoziRetu.size())
                break;
            const double h = box.FMyMoziRetu[rec.no].takasa * 0.1;
            box.services.text().MoziWaku_Box(box, g, rec.mx1, rec.my1, rec.mx2, rec.my2, h, rec.kakudo,
                                      rec.y_t);
            break;
        }
        case DrTen: {
            if (!(box.Fbairitu >= 0.2))
                break;
            int code;
            if (v == Variant::LineSymbol)
                code = rec.col;
            else if (_han == 1)
                code = 200;
            else
                code = rec.col != 0 ? 220 : box.FPencol;
            box.Tend(rec.tx1, rec.ty1, static_cast<uint8_t>(code), g);
            if (v != Variant::LineSymbol)
                g.Pen.Color = box.XorPenColor(box.FSentakucol2);
            break;
        }
        default:
            break;
        }
    }
}

} // namespace

void TcadBox::Rdata_Draw(std::span<const Rdata> records, uint8_t _typ, uint8_t _han)
{
    PaintArray(*this, records, _typ, _han, Variant::Plain);
}

void TcadBox::Rdata_Draw2(std::span<const Rdata> records, uint8_t _typ, uint8_t _han)
{
    PaintArray(*this, records, _typ, _han, Variant::Member);
}

void TcadBox::Rdata_Draw3(std::span<const Rdata> records, uint8_t _typ)
{
    PaintArray(*this, records, _typ, 0, Variant::LineSymbol);
}

void TcadBox::Rdata_Draw2D(std::span<const Rdata> records)
{
    // The figures are stored whatever the back end can paint.
    const bool direct2d = FDi2D_han && platform::Direct2DCanvas::Supported();
    const bool paint = !FDi2D_han || direct2d;
    std::unique_ptr<platform::Direct2DCanvas> d2;
    if (direct2d) {
        d2 = std::make_unique<platform::Direct2DCanvas>(FCanvas);
        d2->AntialiasMode = FDi2Dsai_han ? platform::amPerPrimitive : platform::amAliased;
        d2->Pen.Mode = platform::pmCopy;
        d2->BeginDraw();
    }
    auto setPen = [&] {
        if (d2) {
            d2->Pen.Style = platform::psSolid;
            d2->Pen.Color = Pen_color[FPencol];
            d2->Pen.Width = 1;
        } else {
            FCanvas.Pen.Mode = platform::pmCopy;
            FCanvas.Pen.Style = platform::psSolid;
            FCanvas.Pen.Color = XorPenColor(Pen_color[FPencol]);
            FCanvas.Pen.Width = 1;
        }
    };
    bool added = false;
    for (const Rdata& rec : records) {
        const bool flag = !added;
        try {
            switch (rec.ztyp) {
            case DrSen: {
                SenData_Add2(*MyDraw1, rec.x1, rec.y1, rec.x2, rec.y2, rec.typ, rec.col, 0, 0, 0,
                             flag ? 1 : 0);
                added = true;
                if (!paint)
                    break;
                setPen();
                double ox1, oy1, ox2, oy2;
                if (!SegClipRect(rec.x1, rec.y1, rec.x2, rec.y2, left_x, left_y, Right_x, Right_y,
                                 ox1, oy1, ox2, oy2))
                    break;
                const int X1 = WorldToPixelX(ox1), Y1 = WorldToPixelY(oy1);
                const int X2 = WorldToPixelX(ox2), Y2 = WorldToPixelY(oy2);
                if (d2)
                    SenTypeDraw2d(X1, Y1, X2, Y2, FPentyp, *d2);
                else
                    SenTypeDraw(X1, Y1, X2, Y2, FPentyp, FCanvas);
                break;
            }
            case Dren:
                EnData_Add2(*MyDraw1, rec.ex1, rec.ey1, rec.r, rec.henpei, rec.kaisikaku,
                            rec.syurokaku, rec.katamuki, rec.typ, rec.col, rec.lay, flag ? 1 : 0);
                added = true;
                if (!paint)
                    break;
                setPen();
                if (d2)
                    Arcd2d(rec.ex1, rec.ey1, rec.r, rec.henpei, rec.kaisikaku, rec.syurokaku,
                           rec.katamuki, rec.typ, *d2);
                else
                    Arcd2(rec.ex1, rec.ey1, rec.r, rec.henpei, rec.kaisikaku, rec.syurokaku,
                          rec.katamuki, rec.typ, FCanvas);
                break;
            case DrTen:
                Ten_Add2(*MyDraw1, rec.tx1, rec.ty1, rec.col, rec.lay, flag ? 1 : 0);
                added = true;
                break;
            default:
                break;
            }
        } catch (const RangeError&) {
            // A record the drawing cannot hold (a layer beyond the tables)
            // is passed over; the others are stored.
        }
    }
    if (d2)
        d2->EndDraw();
}

// Figure arrays: the pending result of a command drawn as a preview with the
// pen the caller set (an XOR pen, erased by drawing the same array again, or
// the copy pen of the final display), and the back-erase and range-hatch
// results stored and painted at once.
//
// The previews poll the mouse buttons to give up on long arrays, but never
// while the pen is in XOR mode: the erasing call would stop at another
// record than the drawing call did and leave part of the preview behind.

#include "canvas/redraw/figure_arrays.h"

#include "canvas/shapes.h"
#include "canvas/slots/member_slots.h"
#include "canvas/slots/text_slots.h"
#include "canvas/tcadbox.h"
#include "canvas/view_pixels.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "model/passes/view_window.h"
#include "platform/input_probe.h"

#include <algorithm>
#include <cmath>

namespace {

using canvas::ArrayVariant;

constexpr int kPreviewPollEvery = 20;

// Line type code of a preview line: the preview form of type t.
uint8_t PreviewType(uint8_t t) { return t <= 155 ? static_cast<uint8_t>(t + 100) : t; }

// Whether the line drawing draws preview type t with the solid pen: the
// dotted forms (102, 103) and the dash forms (2-9, 104-109) walk a pattern.
bool SolidPreviewType(uint8_t t) { return !(t >= 2 && t <= 9) && !(t >= 102 && t <= 109); }

void PreviewLine(TcadBox& box, platform::GdiCanvas& g, double x1, double y1, double x2, double y2,
                 uint8_t t)
{
    double ox1, oy1, ox2, oy2;
    if (!SegClipRect(x1, y1, x2, y2, box.left_x, box.left_y, box.Right_x, box.Right_y, ox1, oy1,
                     ox2, oy2))
        return;
    box.SenTypeDraw(box.WorldToPixelX(ox1), box.WorldToPixelY(oy1), box.WorldToPixelX(ox2),
                    box.WorldToPixelY(oy2), PreviewType(t), g);
}

// A preview leaves out what is too short to see, but shows a line or a text
// of exactly the shortest length seen.
bool TooShort(const TcadBox& box, double x1, double y1, double x2, double y2)
{
    return model::SegmentTooShortToSee(x1, y1, x2, y2, box.Fbairitu, model::AtTheShortest::Seen);
}

TColor PenOf(const TcadBox& box, uint8_t col)
{
    return box.XorPenColor(box.Pen_color[col != 0 ? col : box.FPencol]);
}

// Paints the records of one array in order. paintRecord is the drawing of
// one record through the canvas's routines; paintInline gives the same
// pixels for the lines and circles a preview is mostly made of, with the
// view's conversion and clip worked out once for the array, and hands every
// other record to paintRecord.
class ArrayPainter {
public:
    ArrayPainter(TcadBox& box, platform::GdiCanvas& g, uint8_t typ, uint8_t han, ArrayVariant v)
        : box_(box), g_(g), typ_(typ), han_(han), v_(v),
          picked_(v == ArrayVariant::LineSymbol ? box.services.member().SenkiData1(box) : nullptr),
          view_{box.mm * box.Fbairitu, box.left_x, box.left_y, box.Height},
          inView_(box.left_x, box.left_y, box.Right_x, box.Right_y)
    {
    }

    template <bool Inline>
    void paintAll(std::span<const Rdata> records)
    {
        platform::InputProbe* probe = box_.host ? box_.host->inputProbe() : nullptr;
        const bool polls = v_ != ArrayVariant::LineSymbol && g_.Pen.Mode != platform::pmXor;
        int counter = 0;
        // The records a dozen ahead asked for while this one is drawn: a
        // preview's records (60 000 of 104 bytes) are met once a pass, and
        // the drawing otherwise waits for each.
        constexpr std::size_t kAhead = 12;
        const Rdata* const end = records.data() + records.size();
        for (const Rdata& rec : records) {
            if (std::size_t(end - &rec) > kAhead)
                __builtin_prefetch(&rec + kAhead, 0, 3);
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
            if constexpr (Inline)
                paintInline(rec);
            else
                paintRecord(rec);
        }
    }

private:
    void paintRecord(const Rdata& rec);
    void paintInline(const Rdata& rec);

    // The line type of a line; in a member's preview its own pen as well.
    uint8_t lineType(const Rdata& rec)
    {
        if (v_ == ArrayVariant::Plain)
            return typ_;
        if (v_ == ArrayVariant::Member)
            g_.Pen.Color = penOf(rec.col);
        return rec.typ != 0 ? rec.typ : typ_;
    }
    // The line type of a circle or arc: one of its own brings its pen,
    // but not in a line symbol.
    uint8_t arcType(const Rdata& rec)
    {
        if (rec.typ == 0)
            return typ_;
        if (v_ != ArrayVariant::LineSymbol)
            g_.Pen.Color = penOf(rec.col);
        return rec.typ;
    }
    // PenOf, kept for the last colour code while the pen mode stays (the
    // colour table does not change during a pass): a preview's records
    // mostly share one code.
    TColor penOf(uint8_t col)
    {
        if (col != penCol_ || g_.Pen.Mode != penMode_) {
            penCol_ = col;
            penMode_ = g_.Pen.Mode;
            penColour_ = PenOf(box_, col);
        }
        return penColour_;
    }

    void paintCircle(const Rdata& rec, uint8_t t);

    TcadBox& box_;
    platform::GdiCanvas& g_;
    const uint8_t typ_, han_;
    const ArrayVariant v_;
    const Rdata* const picked_;
    int joined_ = 0;
    const canvas::ViewPixels view_;
    const WellInsideRect inView_;
    // The view's bounds, as ArcMayShow orders them.
    const double viewX0_ = std::min(box_.left_x, box_.Right_x);
    const double viewX1_ = std::max(box_.left_x, box_.Right_x);
    const double viewY0_ = std::min(box_.left_y, box_.Right_y);
    const double viewY1_ = std::max(box_.left_y, box_.Right_y);
    int penCol_ = -1; // none yet
    platform::TPenMode penMode_ = platform::pmCopy;
    TColor penColour_ = 0;
    // The plan of the last whole circle drawn, by its size: all of PlanArc
    // but where the circle lies (ArcSpansPixels).
    struct CirclePlan {
        bool valid = false;
        double r = 0, s = 0, e = 0; // radius, start and end angle
        canvas::ArcPlan plan;
    } circle_;
};

void ArrayPainter::paintRecord(const Rdata& rec)
{
    TcadBox& box = box_;
    platform::GdiCanvas& g = g_;
    const ArrayVariant v = v_;
    switch (rec.ztyp) {
    case DrSen: {
        if (TooShort(box, rec.x1, rec.y1, rec.x2, rec.y2))
            break;
        const uint8_t t = lineType(rec);
        if (v == ArrayVariant::LineSymbol && rec.typ == 0 && rec.col == 11 && picked_) {
            const double sx = joined_ == 0 ? picked_->x1 : picked_->x2;
            const double sy = joined_ == 0 ? picked_->y1 : picked_->y2;
            PreviewLine(box, g, sx, sy, rec.x2, rec.y2, t);
            ++joined_;
            break;
        }
        PreviewLine(box, g, rec.x1, rec.y1, rec.x2, rec.y2, t);
        break;
    }
    case Dren: {
        if (!(rec.r * box.Fbairitu >= 0.4))
            break;
        const uint8_t t = arcType(rec);
        box.Arcd2(rec.ex1, rec.ey1, rec.r, rec.henpei, rec.kaisikaku, rec.syurokaku, rec.katamuki,
                  t, g);
        break;
    }
    case DrMozi: {
        if (TooShort(box, rec.mx1, rec.my1, rec.mx2, rec.my2))
            break;
        // SegCrossesRect, its first answer (the first end well inside)
        // without working out the view's bounds again.
        if (!inView_.contains(rec.mx1, rec.my1) &&
            !SegCrossesRect(rec.mx1, rec.my1, rec.mx2, rec.my2, box.left_x, box.left_y,
                            box.Right_x, box.Right_y))
            break;
        if (rec.no >= box.FMyMoziRetu.size())
            break;
        const double h = box.FMyMoziRetu[rec.no].takasa * 0.1;
        box.services.text().MoziWaku_Box(box, g, rec.mx1, rec.my1, rec.mx2, rec.my2, h,
                                         rec.kakudo, rec.y_t);
        break;
    }
    case DrTen: {
        if (!(box.Fbairitu >= 0.2))
            break;
        int code;
        if (v == ArrayVariant::LineSymbol)
            code = rec.col;
        else if (han_ == 1)
            code = 200;
        else
            code = rec.col != 0 ? 220 : box.FPencol;
        box.Tend(rec.tx1, rec.ty1, static_cast<uint8_t>(code), g);
        if (v != ArrayVariant::LineSymbol)
            g.Pen.Color = box.XorPenColor(box.FSentakucol2);
        break;
    }
    default:
        break;
    }
}

void ArrayPainter::paintInline(const Rdata& rec)
{
    if (v_ == ArrayVariant::LineSymbol) {
        paintRecord(rec);
        return;
    }
    TcadBox& box = box_;
    platform::GdiCanvas& g = g_;
    switch (rec.ztyp) {
    case DrSen: {
        // PreviewLine with the solid pen of SenTypeDraw, the clip's first
        // test (both ends well inside) and the conversion inline.
        if (TooShort(box, rec.x1, rec.y1, rec.x2, rec.y2))
            return;
        const uint8_t t = lineType(rec);
        const uint8_t pt = PreviewType(t);
        if (!SolidPreviewType(pt)) {
            PreviewLine(box, g, rec.x1, rec.y1, rec.x2, rec.y2, t);
            return;
        }
        double ox1 = rec.x1, oy1 = rec.y1, ox2 = rec.x2, oy2 = rec.y2;
        if (!(inView_.contains(ox1, oy1) && inView_.contains(ox2, oy2)) &&
            !SegClipRect(rec.x1, rec.y1, rec.x2, rec.y2, box.left_x, box.left_y, box.Right_x,
                         box.Right_y, ox1, oy1, ox2, oy2))
            return;
        g.Pen.Style = platform::psSolid;
        g.MoveTo(view_.x(ox1), view_.y(oy1));
        g.LineTo(view_.x(ox2), view_.y(oy2));
        return;
    }
    case Dren: {
        if (!(rec.r * box.Fbairitu >= 0.4))
            return;
        paintCircle(rec, arcType(rec));
        return;
    }
    default: // text frames and points
        paintRecord(rec);
        return;
    }
}

// Arcd2 up to the whole circle that goes to one ellipse; anything else is
// left to it. A circle of the size met last, lying across the view's middle,
// takes the answers its size and place give at once (ArcMayShow's first
// tests, the plan kept by size).
void ArrayPainter::paintCircle(const Rdata& rec, uint8_t t)
{
    TcadBox& box = box_;
    platform::GdiCanvas& g = g_;
    const double X = rec.ex1, Y = rec.ey1, r = rec.r;
    if (!canvas::WholeCircleShortcut(rec.henpei, rec.kaisikaku, rec.syurokaku, t)) {
        box.Arcd2(X, Y, r, rec.henpei, rec.kaisikaku, rec.syurokaku, rec.katamuki, t, g);
        return;
    }
    if (!AllFinite({X, Y, r, rec.henpei, rec.kaisikaku, rec.syurokaku, rec.katamuki}) ||
        canvas::IsUndrawnMark(X, Y))
        return;
    // (A whole circle of the shortcut is round: henpei is 1.)
    bool shows;
    if (canvas::ArcClearlySized(X, r)) {
        switch (canvas::ArcBoxAgainstView(viewX0_, viewY0_, viewX1_, viewY1_, X, Y, r)) {
        case canvas::ArcBoxAnswer::Hidden: shows = false; break;
        case canvas::ArcBoxAnswer::Shows: shows = true; break;
        default:
            shows = canvas::ArcMayShow(box, X, Y, r, rec.henpei, rec.kaisikaku, rec.syurokaku,
                                       rec.katamuki);
        }
    } else {
        shows = canvas::ArcMayShow(box, X, Y, r, rec.henpei, rec.kaisikaku, rec.syurokaku,
                                   rec.katamuki);
    }
    if (!shows)
        return;
    // The plan of a whole circle depends on its size, the view and, through
    // ArcSpansPixels alone, on where it lies; one that passes that test
    // keeps the plan of its size for the next.
    canvas::ArcPlan plan;
    if (circle_.valid && circle_.r == r && circle_.s == rec.kaisikaku &&
        circle_.e == rec.syurokaku) {
        if (canvas::ArcSpansPixels(view_.scale, view_.leftX, X, r))
            plan = circle_.plan;
    } else {
        plan = canvas::PlanArc(box, canvas::ArcDrawer::Gdi, X, r, rec.kaisikaku, rec.syurokaku);
        circle_ = {plan.draw, r, rec.kaisikaku, rec.syurokaku, plan};
    }
    if (!plan.draw)
        return;
    if (!plan.tryEllipse) {
        box.Arcd2(X, Y, r, rec.henpei, rec.kaisikaku, rec.syurokaku, rec.katamuki, t, g);
        return;
    }
    g.Brush.Style = platform::bsClear;
    g.Pen.Style = t == 1 ? platform::psSolid : platform::psDot;
    g.Ellipse(view_.x(X - r), view_.y(Y - r), view_.x(X + r), view_.y(Y + r));
}

} // namespace

namespace canvas {

void PaintFigureArray(TcadBox& box, std::span<const Rdata> records, uint8_t typ, uint8_t han,
                      ArrayVariant v)
{
    PaintFigureArrayOn(box, box.FCanvas, records, typ, han, v);
}

void PaintFigureArrayOn(TcadBox& box, platform::GdiCanvas& canvas, std::span<const Rdata> records,
                        uint8_t typ, uint8_t han, ArrayVariant v)
{
    if (records.empty())
        return;
    ArrayPainter(box, canvas, typ, han, v).paintAll<true>(records);
}

void PaintFigureArrayPerRecord(TcadBox& box, std::span<const Rdata> records, uint8_t typ,
                               uint8_t han, ArrayVariant v)
{
    if (records.empty())
        return;
    ArrayPainter(box, box.FCanvas, typ, han, v).paintAll<false>(records);
}

} // namespace canvas

void TcadBox::Rdata_Draw(std::span<const Rdata> records, uint8_t _typ, uint8_t _han)
{
    canvas::PaintFigureArray(*this, records, _typ, _han, canvas::ArrayVariant::Plain);
}

void TcadBox::Rdata_Draw2(std::span<const Rdata> records, uint8_t _typ, uint8_t _han)
{
    canvas::PaintFigureArray(*this, records, _typ, _han, canvas::ArrayVariant::Member);
}

void TcadBox::Rdata_Draw3(std::span<const Rdata> records, uint8_t _typ)
{
    canvas::PaintFigureArray(*this, records, _typ, 0, canvas::ArrayVariant::LineSymbol);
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

/*
 * Gives the figure under a click the current pen, line type or both, and repaints just that
 * figure. The press records the button, a move may hand the drag over to the menu, and the release
 * applies the change and forgets the button. ZokuseiRenHen_Zikou picks the figure, lets
 * ClickAttributeRule decide the new values, draws the change, and then replaces the record in the
 * store as one operation.
 */
#include "commands/text/click_attribute_change.h"

#include "canvas/canvas_services.h"
#include "canvas/redraw/full_redraw.h"
#include "canvas/shapes.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "snap/aperture_pick.h"

namespace {

void ClickPen(platform::TPen& pen, TColor colour, int width)
{
    pen.Style = platform::psSolid;
    pen.Color = colour;
    pen.Width = width;
}

// The old look taken off (XOR on GDI, the background on the second back
// end) and the new one drawn, without a full redraw.
void RedrawChanged(TcadBox& b, const Rdata& old, const Rdata& now, platform::Direct2DCanvas* d2)
{
    platform::GdiCanvas& g = b.FCanvas;
    switch (now.ztyp) {
    case DrSen:
        if (d2) {
            // The old line is covered with b.Color at width 3, wider than the line of width 1
            // drawn next, so that no rim of the old one remains.
            ClickPen(d2->Pen, b.Color, 3);
            b.SenTos2d(old.x1, old.y1, old.x2, old.y2, old.typ, *d2);
            ClickPen(d2->Pen, b.Pen_color[now.col], 1);
            b.SenTos2d(now.x1, now.y1, now.x2, now.y2, now.typ, *d2);
        } else {
            // The XOR pass needs the old colour, type and end points to cancel what is on the
            // screen. The mode has to return to copy before the new line, or that would be mixed
            // with the background too.
            g.Pen.Mode = platform::pmXor;
            ClickPen(g.Pen, b.XorPenColor(b.Pen_color[old.col]), 1);
            b.SenTos(old.x1, old.y1, old.x2, old.y2, old.typ, g);
            g.Pen.Mode = platform::pmCopy;
            ClickPen(g.Pen, b.Pen_color[now.col], 1);
            b.SenTos(now.x1, now.y1, now.x2, now.y2, now.typ, g);
        }
        break;
    case Dren: {
        if (d2) {
            ClickPen(d2->Pen, b.Color, 3);
            b.Arcd2d(old.ex1, old.ey1, old.r, old.henpei, old.kaisikaku, old.syurokaku,
                     old.katamuki, old.typ, *d2);
            ClickPen(d2->Pen, b.Pen_color[now.col], 1);
            b.Arcd2d(now.ex1, now.ey1, now.r, now.henpei, now.kaisikaku, now.syurokaku,
                     now.katamuki, now.typ, *d2);
            break;
        }
        // A circle under 0.4 at the current scale, or one that ArcMayShow rules out, is not drawn:
        // a radius of 0.1 at scale 2 gives 0.2. This affects the screen alone; the record is still
        // changed.
        const bool shown = now.r * b.Fbairitu >= 0.4 &&
                           canvas::ArcMayShow(b, now.ex1, now.ey1, now.r, now.henpei,
                                              now.kaisikaku, now.syurokaku, now.katamuki);
        if (!shown)
            break;
        g.Pen.Mode = platform::pmXor;
        ClickPen(g.Pen, b.XorPenColor(b.Pen_color[old.col]), 1);
        b.Arcd(old.ex1, old.ey1, old.r, old.henpei, old.kaisikaku, old.syurokaku, old.katamuki,
               old.typ, g);
        g.Pen.Mode = platform::pmCopy;
        ClickPen(g.Pen, b.Pen_color[now.col], 1);
        b.Arcd(now.ex1, now.ey1, now.r, now.henpei, now.kaisikaku, now.syurokaku, now.katamuki,
               now.typ, g);
        break;
    }
    // No step takes the old mark off: the new one goes to the same position and covers it.
    case DrTen:
        if (d2) {
            ClickPen(d2->Pen, b.Pen_color[now.col], 1);
            canvas::redraw::PointMark2d(b, *d2, now.tx1, now.ty1, now.col, true);
        } else {
            g.Pen.Mode = platform::pmCopy;
            g.Pen.Width = 1;
            b.Tend(now.tx1, now.ty1, now.col, g);
        }
        break;
    default:
        break;
    }
}

} // namespace

void ClickAttributeRule(bool Right, uint8_t zoku_kobeR, uint8_t pen, uint8_t type, uint8_t& col,
                        uint8_t& typ)
{
    // For a figure with pen 5 and type 1, and current pen 3 and type 2, the left button gives 3
    // and 2, the right one 5 and 2 when zoku_kobeR is 1, and 3 and 1 for any other value.
    if (!Right) {
        col = pen;
        typ = type;
    } else if (zoku_kobeR == 1) {
        typ = type;
    } else {
        col = pen;
    }
}

void ZokuseiRenHen_Down(TcadBox& b, ShiftState Shift, double X, double Y)
{
    const _M_button btn = DrawButton(Shift);
    // A call that carries no drawing button keeps the one recorded before.
    if (btn != _M_button::none)
        b.S_button = btn;
    if (b.S_button == _M_button::L || b.S_button == _M_button::R)
        b.Dstart = {X, Y};
}

void ZokuseiRenHen_Move(TcadBox& b, ShiftState Shift, double X, double Y)
{
    // Once the drag menu takes over, the button is forgotten, so the release that follows changes
    // nothing.
    if (b.DragMenu_Check(Shift, b.FButonType, X, Y)) {
        b.S_button = _M_button::none;
        return;
    }
    b.Msg(QStringLiteral(
        u"対象線･円･点指示 [左ｸﾘｯｸ:線色･線種変更　右ｸﾘｯｸ:右ｸﾘｯｸ処理内容に変更]"));
}

void ZokuseiRenHen_Up(TcadBox& b, ShiftState, double, double)
{
    if (b.S_button == _M_button::none)
        return;
    if (!ZokuseiRenHen_Zikou(b, b.S_button == _M_button::R, b.DNstart.x, b.DNstart.y))
        b.services.prompt().Gamen_Msg(b, QStringLiteral(u"図形がありません"), false);
    b.S_button = _M_button::none;
}

bool ZokuseiRenHen_Zikou(TcadBox& b, bool Right, double X, double Y)
{
    Tdrawinp& store = *b.MyDraw1;
    if (store.Fdata.empty())
        return false;
    snap::PickRules rules;
    rules.lines = true;
    rules.circles = true;
    rules.points = true;
    // The pick distance is divided by the scale, so it covers the same span on the screen at each
    // zoom: 4 drawing units at scale 1, 2 at scale 2.
    const auto hit = snap::PickFigure(store, X, Y, 4 / b.Fbairitu, rules);
    if (!hit)
        return false;
    const int32_t index = hit->index;
    // Copied by value, because the old look is still needed for the erasing while the new values
    // are set in the other copy.
    const Rdata old = store.Fdata[static_cast<size_t>(index)];
    Rdata now = old;
    ClickAttributeRule(Right, b.SunPo.zoku_kobeR, b.FPencol, b.FPentyp, now.col, now.typ);
    if (b.FDi2D_han) {
        b.FCanvas.Pen.Mode = platform::pmCopy;
        // A failed pass returns before the store is touched, so the figure keeps its attributes
        // and no undo step arises.
        if (!b.Direct2DPass([&](platform::Direct2DCanvas& d2) { RedrawChanged(b, old, now, &d2); }))
            return false;
    } else {
        RedrawChanged(b, old, now, nullptr);
    }
    now.flg = FlgNone;
    // Opened before both the deletion and the adding, so that one undo restores the old record.
    store.BeginOperation();
    store.data_del(index);
    store.cdata_add(now);
    store.sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
    return true;
}

#pragma once
// Small tests the line-editing commands share.

#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <cmath>
#include <cstdint>

namespace line_edit {

// A line whose direction, folded into [0, 180), lies within 0.1 degree of
// an axis. Such a line can be drawn over in place; a slanted one leaves its
// old pixels showing between the new ones and is painted out or left to a
// repaint of its region.
inline bool LineAlongAxis(const Rdata& f)
{
    double d = std::atan2(f.y2 - f.y1, f.x2 - f.x1) * kRadToDeg;
    if (d < 0)
        d += 180;
    if (d == 180)
        d = 0;
    return std::fabs(d) < 0.1 || std::fabs(d - 90) < 0.1 || std::fabs(d - 180) < 0.1;
}

// The two line records cover the same segment, in either direction.
inline bool SameSegment(const Rdata& a, const Rdata& b)
{
    return (a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2) ||
           (a.x1 == b.x2 && a.y1 == b.y2 && a.x2 == b.x1 && a.y2 == b.y1);
}

// The button of a press as the line-editing modes read it: the left or the
// right button alone, with Shift or with Ctrl. Any other press leaves
// S_button as it was.
inline void DecodeButton(TcadBox& box, ShiftState Shift)
{
    for (uint8_t mod : {uint8_t(0), uint8_t(ssShift), uint8_t(ssCtrl)}) {
        if (Shift.is(ssLeft | mod))
            box.S_button = _M_button::L;
        else if (Shift.is(ssRight | mod))
            box.S_button = _M_button::R;
    }
}

// The press of the two-pick corner commands (corner, chamfer): left and
// right alone or with Ctrl, either with Shift. A middle press or one with
// Alt is no input and sets none, so that its release repeats nothing. The
// first step keeps the point in Dstart and Dold, the second (left buttons
// only) in Dold.
inline void CornerPress_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (Shift.is(ssLeft) || Shift.is(ssLeft | ssCtrl))
        box.S_button = _M_button::L;
    else if (Shift.is(ssLeft | ssShift))
        box.S_button = _M_button::SL;
    else if (Shift.is(ssRight) || Shift.is(ssRight | ssCtrl))
        box.S_button = _M_button::R;
    else if (Shift.is(ssRight | ssShift))
        box.S_button = _M_button::SR;
    else {
        box.S_button = _M_button::none;
        return;
    }
    const _M_button b = box.S_button;
    if (box.FB_Switch == _Bswitch::_off)
        box.Dstart = box.Dold = {X, Y};
    else if (box.FB_Switch == _Bswitch::on1 && (b == _M_button::L || b == _M_button::SL))
        box.Dold = {X, Y};
}

// Calls fn(figure, index) for every figure of the view's draw list on an
// editable layer, in the list's order; entries that name no figure are
// passed over.
template <class Fn>
void ForEachEditableDrawn(Tdrawinp& store, Fn&& fn)
{
    const int32_t count = store.Fdata.Count();
    for (const Rsakuga& entry : store.FSakugaData) {
        const int32_t i = entry.DataBan;
        if (i < 0 || i >= count)
            continue;
        Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (f.glp > 15 || f.lay > 15 || !store.editable(f.glp, f.lay))
            continue;
        fn(f, i);
    }
}

// Paints a line or a circle/arc with a solid copy pen of the given colour,
// width and line type, on the GDI canvas or the Direct2D one.
inline void PaintEditedFigure(TcadBox& box, const Rdata& f, TColor color, int width, uint8_t typ,
                              platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2)
{
    platform::TPen& pen = d2 ? d2->Pen : gdi->Pen;
    pen.Mode = platform::pmCopy;
    pen.Style = platform::psSolid;
    pen.Color = color;
    pen.Width = width;
    if (f.ztyp == DrSen) {
        if (d2)
            box.SenTos2d(f.x1, f.y1, f.x2, f.y2, typ, *d2);
        else
            box.SenTos(f.x1, f.y1, f.x2, f.y2, typ, *gdi);
    } else if (f.ztyp == Dren) {
        if (d2)
            box.Arcd2d(f.ex1, f.ey1, f.r, f.henpei, f.kaisikaku, f.syurokaku, f.katamuki, typ, *d2);
        else
            box.Arcd2(f.ex1, f.ey1, f.r, f.henpei, f.kaisikaku, f.syurokaku, f.katamuki, typ, *gdi);
    }
    pen.Width = 1;
}

// Before an edit painted straight on the canvas: takes the cursor ring off
// the screen (kept hidden until the next move) and checks the back end.
// False when the canvas asks for Direct2D and it is not there: nothing may
// change then.
inline bool BeginDirectEdit(TcadBox& box)
{
    if (!box.Ring_NaiGai) {
        box.Ring_Draw();
        box.Ring_Switch = true;
    }
    if (box.FDi2D_han) {
        box.FCanvas.Pen.Mode = platform::pmCopy;
        if (!platform::Direct2DCanvas::Supported())
            return false;
    }
    return true;
}

// Runs paint(gdi, d2) once on the back end the canvas uses.
template <class Paint>
void OnEditCanvas(TcadBox& box, Paint&& paint)
{
    if (box.FDi2D_han)
        box.Direct2DPass([&](platform::Direct2DCanvas& d2) { paint(nullptr, &d2); });
    else
        paint(&box.FCanvas, nullptr);
}

} // namespace line_edit

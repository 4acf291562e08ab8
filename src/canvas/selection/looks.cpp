// The two looks of a figure whose selection mark changed: the selected look
// in the selection colour, and its own look in its own pen or text colours.
// One figure is drawn at once, with no full redraw; figures too small to be
// seen are left undrawn.

#include "canvas/canvas_services.h"
#include "canvas/redraw/full_redraw.h"
#include "canvas/selection/selection.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "canvas/text_appenders.h"
#include "model/passes/view_window.h"

#include <cstddef>
#include <span>

namespace canvas {

void RepaintOwnTextBand(TcadBox& box, const Rdata& f)
{
    // value() gives an empty string when f.s lies outside the list, so a text with a stale index
    // needs no check here.
    RepaintTextBand(box, f, box.MyDraw1->FStrList.value(f.s));
}

// Draws on d2 whenever it is given, so gdi may be null only when d2 is not. Mode, style, colour
// and width are all set, because the pen keeps whatever the previous drawing left in it.
void SetLookPen(TcadBox& box, platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2,
                TColor colour)
{
    if (d2) {
        d2->Pen.Mode = platform::pmCopy;
        d2->Pen.Style = platform::psSolid;
        d2->Pen.Color = colour;
        d2->Pen.Width = 1;
    } else {
        gdi->Pen.Mode = platform::pmCopy;
        gdi->Pen.Style = platform::psSolid;
        gdi->Pen.Color = box.XorPenColor(colour);
        gdi->Pen.Width = 1;
    }
}

void DrawLineInLook(TcadBox& box, const Rdata& f, platform::GdiCanvas* gdi,
                    platform::Direct2DCanvas* d2, TColor colour)
{
    SetLookPen(box, gdi, d2, colour);
    // Both paths clip to the view window; the GDI one also runs the crossing test of SenTos2
    // first. A line out of view leaves just the pen changed.
    if (d2)
        box.SenTos2d(f.x1, f.y1, f.x2, f.y2, f.typ, *d2);
    else
        box.SenTos2(f.x1, f.y1, f.x2, f.y2, f.typ, *gdi);
}

void DrawArcInLook(TcadBox& box, const Rdata& f, platform::GdiCanvas* gdi,
                   platform::Direct2DCanvas* d2, TColor colour)
{
    SetLookPen(box, gdi, d2, colour);
    if (d2)
        box.Arcd2d(f.ex1, f.ey1, f.r, f.henpei, f.kaisikaku, f.syurokaku, f.katamuki, f.typ, *d2);
    else
        box.Arcd2(f.ex1, f.ey1, f.r, f.henpei, f.kaisikaku, f.syurokaku, f.katamuki, f.typ, *gdi);
}

namespace {

void Look(TcadBox& box, std::span<const Rdata> figures, std::size_t index, bool selected,
          platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2)
{
    if ((!gdi && !d2) || index >= figures.size())
        return;
    const Rdata& f = figures[index];
    const double F = box.Fbairitu;
    // Read before the kind is known, so f.col must be a valid index into Pen_color for every
    // figure, also for a selected one.
    const TColor own = box.Pen_color[f.col];
    const TColor colour = selected ? box.FSentakucol : own;
    switch (f.ztyp) {
    case DrSen:
        // Leaving early here skips the drawing alone: the callers set or clear f.flg beforehand,
        // so an unseen figure still has its new mark.
        if (model::LineTooShortToSee(figures, index, F))
            return;
        DrawLineInLook(box, f, gdi, d2, colour);
        return;
    case DrMozi: {
        SetLookPen(box, gdi, d2, box.FSentakucol);
        const uint8_t ONhan = selected ? 2 : 0;
        if (d2)
            box.MoziZukei2d(f.mx1, f.my1, f.mx2, f.my2, f.kakudo, f.no, f.s, f.y_t, ONhan, *d2,
                            canvas::TextSlantOf(box, f));
        else
            box.Mozi(f.mx1, f.my1, f.mx2, f.my2, f.kakudo, f.no, f.s, f.y_t, ONhan, *gdi,
                     canvas::TextSlantOf(box, f));
        if (!selected)
            RepaintOwnTextBand(box, f);
        return;
    }
    case Dren:
        // The radius is scaled by the zoom factor: r = 2 at F = 0.1 gives 0.2 and is skipped, r =
        // 5 gives 0.5 and is drawn.
        if (f.r * F < 0.4)
            return;
        DrawArcInLook(box, f, gdi, d2, colour);
        return;
    case DrTen: {
        // A point has no size of its own, so the zoom factor alone decides: none is drawn at 0.1,
        // all are from 0.2 on.
        if (F < 0.2)
            return;
        // The filled marker takes the pen's colour before the marker's own
        // colour code is applied.
        SetLookPen(box, gdi, d2, colour);
        // The selected marker passes 100 in place of the point's own colour code; it fits the
        // uint8_t that Tend takes.
        const int code = selected ? 100 : f.col;
        if (d2)
            redraw::PointMark2d(box, *d2, f.tx1, f.ty1, code, true);
        else
            box.Tend(f.tx1, f.ty1, static_cast<uint8_t>(code), *gdi);
        return;
    }
    default:
        return;
    }
}

} // namespace

void InstallSelectionServices(CanvasServices& services)
{
    // Range marking and narrowing reach Look through this slot alone, so it has to be filled
    // before either runs.
    services.redraw().Zukei_Look = Look;
}

} // namespace canvas

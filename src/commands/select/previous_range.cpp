#include "commands/select/previous_range.h"

#include "canvas/canvas_services.h"
#include "canvas/redraw/full_redraw.h"
#include "canvas/selection/range_marking.h"
#include "canvas/selection/selection.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"

void Zukei_MarkRedraw(TcadBox& box, std::span<const Rdata> figures, std::size_t index,
                      bool selected, bool smallRules, platform::GdiCanvas* gdi,
                      platform::Direct2DCanvas* d2)
{
    if ((!gdi && !d2) || index >= figures.size())
        return;
    const Rdata& f = figures[index];
    // The canvas's own look already leaves out what is too small to see, and
    // a text has no size rule.
    if (smallRules || f.ztyp == DrMozi) {
        box.services.redraw().Zukei_Look(box, figures, index, selected, gdi, d2);
        return;
    }
    const TColor colour = selected ? box.FSentakucol : box.Pen_color[f.col];
    switch (f.ztyp) {
    case DrSen:
        canvas::DrawLineInLook(box, f, gdi, d2, colour);
        return;
    case Dren:
        // On GDI the arc keeps its view test and the least visible radius.
        canvas::DrawArcInLook(box, f, gdi, d2, colour);
        return;
    case DrTen: {
        // The filled marker of high zooms takes the pen's colour; the ring
        // the colour code, which for a marked point is the selection colour.
        canvas::SetLookPen(box, gdi, d2, colour);
        const int code = selected ? 100 : f.col;
        if (d2)
            canvas::redraw::PointMark2d(box, *d2, f.tx1, f.ty1, code, true);
        else
            box.Tend(f.tx1, f.ty1, static_cast<uint8_t>(code), *gdi);
        return;
    }
    default:
        return;
    }
}

void Zen_HaniGet(TcadBox& box)
{
    box.FHaniAka_Cyu = true;
    box.FCanvas.Pen.Mode = platform::pmCopy;
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.empty())
        return;
    // Every remembered figure, also those out of view: the next operation of
    // the panel works on all of them, and the drawing leaves out the unseen.
    range_select::OnDrawingBackEnd(box, [&](platform::GdiCanvas* gdi,
                                            platform::Direct2DCanvas* d2) {
        for (size_t i = 0; i < store.Fdata.size(); ++i) {
            Rdata& f = store.Fdata[i];
            if (f.flg != FlgWasMarked || f.glp > 15 || f.lay > 15 ||
                !store.editable(f.glp, f.lay))
                continue;
            switch (f.ztyp) {
            case DrSen:
                f.Pflg = 0;
                [[fallthrough]];
            case DrMozi:
            case Dren:
            case DrTen:
                f.flg = FlgMarked;
                Zukei_MarkRedraw(box, store.Fdata, i, true, true, gdi, d2);
                break;
            default:
                break;
            }
        }
    });
}

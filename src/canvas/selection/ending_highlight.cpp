// Ending the highlight of a figure a command picked: the figure is drawn
// again as a normal redraw shows it and loses its mark. Only the modes that
// highlight their picks do it, so the cancel and the commands may call it
// for every pick slot in any mode.

#include "canvas/redraw/full_redraw.h"
#include "canvas/selection/selection.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"

#include <algorithm>
#include <array>

namespace {

// The modes whose commands show their picked figures highlighted.
constexpr std::array<Sbuttontype, 17> kHighlightingModes = {
    dtSen, dtSenDel, dtMozi, dtMoziDel, dtSenSinsyuku, dttreming,
    dtSencyusin, dtSencyusin2, dtsenbunkatu, dtSunpochiHen, dtRenSunpoCyusin,
    dtRenSunpoCyusin2, dtiikatusin, dtiikatuBubun, dtsenbunkatupitch, dtMentori, dtMentori2,
};

// Redraws figure `index` in its own look and ends its mark; false when its
// layer is hidden (nothing changes then).
bool Redraw(TcadBox& box, int32_t index, platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2)
{
    Rdata& f = box.MyDraw1->Fdata[static_cast<size_t>(index)];
    if (f.glp > 15 || f.lay > 15)
        return false;
    const uint8_t state = box.MyDraw1->FRead_Check[f.glp][f.lay];
    if (state == LayerHidden)
        return false;
    const bool editable = state == LayerEditable;
    const TColor own = editable ? box.Pen_color[f.col] : box.FSentakucol3;
    // The mark goes before any visibility test: a figure out of view is
    // unmarked without being drawn.
    switch (f.ztyp) {
    case DrSen:
        f.flg = FlgWasMarked;
        f.Pflg = 0;
        canvas::SetLookPen(box, gdi, d2, own);
        if (d2)
            box.SenTos2d(f.x1, f.y1, f.x2, f.y2, f.typ, *d2);
        else
            box.SenTos(f.x1, f.y1, f.x2, f.y2, f.typ, *gdi);
        break;
    case DrTen:
        f.flg = FlgWasMarked;
        // The filled marker takes this colour; the outline the point's code.
        canvas::SetLookPen(box, gdi, d2, own);
        if (d2)
            canvas::redraw::PointMark2d(box, *d2, f.tx1, f.ty1, f.col, true);
        else
            box.Tend(f.tx1, f.ty1, f.col, *gdi);
        break;
    case DrMozi:
        f.flg = FlgWasMarked;
        canvas::DrawOwnText(box, f, gdi, d2, false);
        break;
    case Dren:
        f.flg = FlgWasMarked;
        canvas::DrawArcInLook(box, f, gdi, d2, own);
        break;
    default:
        break;
    }
    return true;
}

bool HighlightsPicks(Sbuttontype mode)
{
    return std::find(kHighlightingModes.begin(), kHighlightingModes.end(), mode) !=
           kHighlightingModes.end();
}

} // namespace

namespace canvas {

void DrawOwnText(TcadBox& box, const Rdata& f, platform::GdiCanvas* gdi,
                 platform::Direct2DCanvas* d2, bool redrawRoutine)
{
    if (d2) {
        d2->Pen.Width = 1;
        box.MoziZukei2d(f.mx1, f.my1, f.mx2, f.my2, f.kakudo, f.no, f.s, f.y_t, 0, *d2,
                        TextSlantOf(box, f));
        RepaintOwnTextBand(box, f);
        return;
    }
    gdi->Pen.Mode = platform::pmCopy;
    gdi->Pen.Width = 1;
    if (redrawRoutine)
        box.MoziZukei(f.mx1, f.my1, f.mx2, f.my2, f.kakudo, f.no, f.s, f.y_t, 0, *gdi,
                      TextSlantOf(box, f));
    else
        box.Mozi(f.mx1, f.my1, f.mx2, f.my2, f.kakudo, f.no, f.s, f.y_t, 0, *gdi,
                 TextSlantOf(box, f));
    RepaintOwnTextBand(box, f);
}

} // namespace canvas

void Zukei_Redraw(TcadBox& box, int32_t Index)
{
    if (!HighlightsPicks(box.FButonType))
        return;
    if (Index < 0 || Index >= box.MyDraw1->Fdata.Count())
        return;
    bool redrawn = false;
    if (box.FDi2D_han) {
        box.FCanvas.Pen.Mode = platform::pmCopy;
        if (!box.Direct2DPass(
                [&](platform::Direct2DCanvas& d2) { redrawn = Redraw(box, Index, nullptr, &d2); }))
            return;
    } else {
        redrawn = Redraw(box, Index, &box.FCanvas, nullptr);
    }
    if (redrawn)
        box.FHaniAka_Cyu = false;
}

void EndPickHighlight(TcadBox& box, int32_t index, FigureSerial serial)
{
    if (index < 0)
        return;
    const int64_t now = box.MyDraw1->Fdata.indexOfSerial(serial, index);
    if (now >= 0)
        box.services.redraw().Zukei_Redraw(box, static_cast<int32_t>(now));
}

namespace canvas {

void InstallEndingHighlight(CanvasServices& services)
{
    services.redraw().Zukei_Redraw = [](TcadBox& box, int index) { Zukei_Redraw(box, index); };
}

} // namespace canvas

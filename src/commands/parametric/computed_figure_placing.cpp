/*
 * Draws and stores the figure held in the copy data, with the drawing beneath it treated as
 * UnderPlacedFigure says. CopyHenkei_zikou is the entry for a figure placed straight from the
 * point input: it sets the position, opens the operation and then calls PlaceComputedFigure, which
 * opens none itself.
 */
#include "commands/parametric/computed_figure_placing.h"

#include "canvas/tcadbox.h"
#include "commands/copy/back_erase.h"
#include "commands/copy/copy_click_steps.h"
#include "commands/copy/held_copy_placing.h"
#include "commands/copy/range_hatch.h"
#include "model/tdrawinp.h"

void PlaceComputedFigure(TcadBox& box, double angle, UnderPlacedFigure under, bool hozyonasi)
{
    switch (under) {
    case UnderPlacedFigure::Nothing:
        DrawHeldCopy(box, angle, hozyonasi);
        AddHeldCopy(box, angle, true, false, hozyonasi);
        return;
    case UnderPlacedFigure::BackErase:
        DrawHeldCopy(box, angle, hozyonasi);
        // Cut before the add, while the figure's own lines are not yet among the lines of the
        // drawing.
        SenUrakesi_Zikou(box, HeldCopyPlacement(box, angle), true);
        AddHeldCopy(box, angle, true, false, hozyonasi);
        return;
    case UnderPlacedFigure::RangeHatch:
        if (box.FhatchHozi)
            UrakesiHachi_Zikou2(box, HeldCopyPlacement(box, angle), true);
        else
            UrakesiHachi_Zikou(box, HeldCopyPlacement(box, angle), true);
        return;
    }
}

void CopyHenkei_zikou(TcadBox& box)
{
    Tdrawinp& store = *box.MyDraw1;
    const RkoteiSun& S = box.SunPo;
    // The position has to be set before placing, which lands the figure's origin on Kold.
    box.Kold = {box.HenPo.Hpoint_x[0], box.HenPo.Hpoint_y[0]};
    box.su_x = box.Kold.x;
    box.su_y = box.Kold.y;
    store.BeginOperation();
    const double angle = HeldCopyAngle(box);
    const bool held = box.FButonType == dtCopyTazuMen || box.FButonType == dtCopyZukei;
    if (held && box.FSenUrakesi == 1)
        PlaceComputedFigure(box, angle, UnderPlacedFigure::BackErase, S.henzuura_Han);
    else if (held && box.FSenUrakesi == 2)
        PlaceComputedFigure(box, angle, UnderPlacedFigure::RangeHatch, false);
    else
        PlaceComputedFigure(box, angle, UnderPlacedFigure::Nothing, false);
    RebuildCopyDrawList(box);
    // Emptied last, because the placing works from the copy data.
    store.CopyData_cls();
}

/*
 * Judges single figures against the selection filter and runs a marking walk on one back end.
 * FilterAdmits tests the kind first, then the pen, line type or text. OnDrawingBackEnd hands the
 * walk exactly one non-null canvas.
 */
#include "canvas/selection/range_marking.h"

#include "canvas/tcadbox.h"

namespace range_select {

bool FilterAdmits(const TcadBox& box, const Rdata& f, bool textStyle)
{
    const TSyoukyoTyp& filter = box.SunPo.SyoukyoTyp;
    switch (f.ztyp) {
    case DrSen:
        return filter.test(SakSen) && box.SyoukyoCol_Check(f.col, f.typ);
    case Dren:
        return filter.test(SakEn) && box.SyoukyoCol_Check(f.col, f.typ);
    case DrMozi: {
        if (!filter.test(SakMozi) || (textStyle && !box.SyoukyoStyle_Check(f.no)))
            return false;
        const Tdrawinp& store = *box.MyDraw1;
        const QString text =
            f.s >= 0 && f.s < store.FStrList.size() ? store.FStrList[f.s] : QString();
        return box.SyoukyoMozi_Check(text);
    }
    case DrTen:
        return filter.test(SakTen);
    default:
        return false;
    }
}

void OnDrawingBackEnd(TcadBox& box, const DrawOnBackEnd& draw)
{
    box.FCanvas.Pen.Mode = platform::pmCopy;
    // Direct2DPass returns false only before calling draw, so the GDI fallback never runs the walk
    // a second time.
    if (!box.FDi2D_han ||
        !box.Direct2DPass([&](platform::Direct2DCanvas& d2) { draw(nullptr, &d2); }))
        draw(&box.FCanvas, nullptr);
}

} // namespace range_select

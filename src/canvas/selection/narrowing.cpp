// Narrowing the selection to one group of figure kinds before a command
// that works on that kind alone: marked figures of the other kinds lose
// their marks and are drawn again in their own look. Nothing gains a mark.

#include "canvas/selection/selection.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"

#include <algorithm>

namespace {

// Whether a marked figure of this kind keeps its mark under kind group
// `_Syu` (0 lines and circles, 1 points, 2 texts, 3 all; above 3 none of
// the four). Other kinds always keep theirs.
bool KeepsMark(ZuDrawType kind, uint8_t _Syu)
{
    switch (kind) {
    case DrSen:
    case Dren: return _Syu == 0 || _Syu == 3;
    case DrTen: return _Syu == 1 || _Syu == 3;
    case DrMozi: return _Syu == 2 || _Syu == 3;
    default: return true;
    }
}

void Narrow(TcadBox& box, uint8_t _Syu, platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2)
{
    Tdrawinp& store = *box.MyDraw1;
    const int32_t count = store.Fdata.Count();
    for (int32_t i = std::max(store.Fhihyo_count, 0); i < count; ++i) {
        Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (f.flg != FlgMarked || f.glp > 15 || f.lay > 15 || !store.editable(f.glp, f.lay))
            continue;
        if (KeepsMark(f.ztyp, _Syu))
            continue;
        f.flg = FlgWasMarked;
        if (f.ztyp == DrSen)
            f.Pflg = 0;
        // Texts go through the full redraw's own text drawing.
        if (f.ztyp == DrMozi)
            canvas::DrawOwnText(box, f, gdi, d2, true);
        else
            box.services.redraw().Zukei_Look(box, store.Fdata, static_cast<size_t>(i), false, gdi,
                                             d2);
    }
}

} // namespace

void Hani_Hantenkobetu(TcadBox& box, uint8_t _Syu)
{
    if (_Syu == 3)
        return;
    if (box.FDi2D_han) {
        box.FCanvas.Pen.Mode = platform::pmCopy;
        // Where Direct2D is chosen but missing nothing changes.
        box.Direct2DPass([&](platform::Direct2DCanvas& d2) { Narrow(box, _Syu, nullptr, &d2); });
        return;
    }
    Narrow(box, _Syu, &box.FCanvas, nullptr);
}

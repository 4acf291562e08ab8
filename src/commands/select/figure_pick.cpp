/*
 * Describes the wanted figures as pick rules, lets snap::PickFigure search, and turns its optional
 * result into a flag and an index.
 */
#include "commands/select/figure_pick.h"

#include "canvas/tcadbox.h"
#include "snap/aperture_pick.h"

bool Zukei_Hit(TcadBox& box, int32_t& Index, bool filter, double x, double y)
{
    Index = -1;
    // Written as a negation so that a NaN zoom is refused too, before the division below.
    if (box.MyDraw1->Fdata.empty() || !(box.Fbairitu > 0))
        return false;
    snap::PickRules rules;
    rules.lines = true;
    rules.circles = true;
    rules.texts = snap::PickTexts::BaseLine;
    rules.layers = snap::PickLayers::Shown;
    // The filter is for lines only.
    if (filter)
        rules.admit = [&box](const Rdata& f) {
            return f.ztyp != DrSen || box.SyoukyoCol_Check(f.col, f.typ);
        };
    const auto hit = snap::PickFigure(*box.MyDraw1, x, y, 4 / box.Fbairitu, rules);
    if (!hit)
        return false;
    Index = hit->index;
    return true;
}

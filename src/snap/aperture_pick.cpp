/*
 * Picks one figure in two passes, a filter and then a choice by distance. PickFigure walks
 * draw-list entries, and each one that clears the index, layer, kind and `admit` tests is added to
 * a THitSen with its index in Fdata. The choice runs after the whole walk, since it compares the
 * collected figures in the order they were added.
 */
#include "snap/aperture_pick.h"

#include "model/layer_tables.h"
#include "model/tdrawinp.h"
#include "snap/figure_picker.h"
#include "snap/snap_candidates.h"
#include "snap/snap_point.h"

namespace snap {

namespace {

bool LayerSeen(PickLayers layers, uint8_t state)
{
    switch (layers) {
    case PickLayers::Editable: return state == LayerEditable;
    case PickLayers::Shown: return state == LayerDisplayOnly || state == LayerEditable;
    case PickLayers::NotHidden: return state != LayerHidden;
    }
    return false;
}

// Whether the figure is of a kind the rules take and lies where their
// square test for that kind wants it.
bool NearByKind(const PickRules& rules, const Rdata& f, double x, double y, double a)
{
    switch (f.ztyp) {
    case DrSen: return rules.lines && FigureNearSquare(f, x, y, a);
    case Dren: return rules.circles && FigureNearSquare(f, x, y, a);
    case DrTen: return rules.points && FigureNearSquare(f, x, y, a);
    case DrMozi:
        switch (rules.texts) {
        case PickTexts::None: return false;
        case PickTexts::BaseLine: return SegNearSquare(f.mx1, f.my1, f.mx2, f.my2, x, y, a, false);
        case PickTexts::OwnTest: return true;
        }
        return false;
    default: return false;
    }
}

} // namespace

std::optional<PickedFigure> PickFigure(const Tdrawinp& store, double x, double y, double a,
                                       const PickRules& rules)
{
    if (store.Fdata.empty())
        return std::nullopt;
    THitSen picker(x, y, a);
    const int32_t count = store.Fdata.Count();
    auto offer = [&](const Rsakuga& entry) {
        const int32_t i = entry.DataBan;
        if (i < 0 || i >= count)
            return;
        const Rdata& f = store.Fdata[static_cast<size_t>(i)];
        // The bounds come first because `||` stops at the first true: a glp or lay of 16 never
        // indexes FRead_Check.
        if (f.glp > 15 || f.lay > 15 || !LayerSeen(rules.layers, store.FRead_Check[f.glp][f.lay]))
            return;
        // `admit` comes last, so it is asked only about kinds the rules take.
        if (!NearByKind(rules, f, x, y, a) || (rules.admit && !rules.admit(f)))
            return;
        if (f.ztyp == DrMozi && rules.texts == PickTexts::BaseLine) {
            // The base line lies where a line keeps its two ends.
            Rdata base = f;
            // Only the copy changes kind. As DrSen it ties with real lines by length, and
            // Sennomikeisancalc does not skip it; the index still leads to the text.
            base.ztyp = DrSen;
            picker.Add(base, i);
        } else {
            picker.Add(f, i);
        }
    };
    // Only the figures near the square can pass, unless a text's own test
    // reaches where the index does not look.
    const bool everyEntry = rules.texts == PickTexts::OwnTest;
    const TRsakuga near = everyEntry ? TRsakuga{} : NearSquareEntries(store, x, y, a);
    const TRsakuga& walk = everyEntry ? store.FSakugaData.entries() : near;
    if (rules.lastFirst)
        for (auto it = walk.rbegin(); it != walk.rend(); ++it)
            offer(*it);
    else
        for (const Rsakuga& entry : walk)
            offer(entry);

    // Passing the square is not enough: with a = 2, a point 1.8 off on both axes lies inside it,
    // but at distance 2.55 Senkeisancalc passes it over. Sennomikeisancalc limits the distance to
    // 2.5, whatever a is.
    if (rules.choice == PickChoice::LinesOnly)
        picker.Sennomikeisancalc();
    else
        picker.Senkeisancalc();
    if (!picker.Hitaru() || picker.HitpointKeka() < 0 || picker.HitpointKeka() >= count)
        return std::nullopt;
    return PickedFigure{picker.HitKeka(), picker.HitpointKeka()};
}

} // namespace snap

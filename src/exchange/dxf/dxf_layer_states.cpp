#include "exchange/dxf/dxf_layer_states.h"

#include <algorithm>
#include <array>

namespace dxf {

bool NotPlotted(const Rgaso& entry)
{
    return !entry.plotted || entry.GasoMei.compare(u"Defpoints", Qt::CaseInsensitive) == 0;
}

DxfLayersKept LayersKeptOf(const std::vector<Rgaso>& entries)
{
    DxfLayersKept kept;
    kept.fromDxf = true;
    std::array<bool, 256> named{};
    for (size_t n = 1; n < entries.size(); ++n) {
        const auto entry = int32_t(std::min<size_t>(n, 256));
        const auto i = size_t(TDXFin1::Gaso_Grupe(entry) * 16 + TDXFin1::Gaso_Reiya(entry));
        const Rgaso& e = entries[n];
        kept.off[i] = (!named[i] || kept.off[i]) && e.off;
        kept.frozen[i] = (!named[i] || kept.frozen[i]) && e.frozen;
        kept.locked[i] = (!named[i] || kept.locked[i]) && e.locked;
        // "Defpoints" is not plotted by its name, which goes back with it.
        const bool defpoints = e.GasoMei.compare(u"Defpoints", Qt::CaseInsensitive) == 0;
        kept.notPlotted[i] = (!named[i] || kept.notPlotted[i]) && !e.plotted && !defpoints;
        if (!named[i]) {
            kept.colour[i] = uint8_t(e.Gnum >= 1 && e.Gnum <= 255 ? e.Gnum : 0);
            kept.trueColour[i] = e.trueColour;
        }
        named[i] = true;
    }
    return kept;
}

RRead_Check LayerStatesOf(const std::vector<Rgaso>& entries, std::span<const Rdata> figures)
{
    // Each layer takes the most open state of the entries standing for it
    // (hidden, display only, editable): the state of an entry switched off
    // or frozen is hidden when `shownOnly`, and what its plot flag makes it
    // otherwise.
    const auto statesOf = [&entries](bool shownOnly) {
        RRead_Check states = FilledReadCheck(LayerEditable), named{};
        constexpr size_t kLastOwnEntry = 257; // entries past it share its layer
        for (size_t n = 1; n < entries.size(); ++n) {
            const auto entry = int32_t(std::min(n, kLastOwnEntry));
            const uint8_t g = TDXFin1::Gaso_Grupe(entry), l = TDXFin1::Gaso_Reiya(entry);
            const uint8_t own = shownOnly && entries[n].hidden            ? LayerHidden
                                : NotPlotted(entries[n]) || entries[n].locked ? LayerDisplayOnly
                                                                              : LayerEditable;
            states[g][l] = named[g][l] != 0 ? std::max(states[g][l], own) : own;
            named[g][l] = 1;
        }
        return states;
    };
    const RRead_Check states = statesOf(true);
    const bool anyShown = std::any_of(figures.begin(), figures.end(), [&states](const Rdata& d) {
        return d.glp < GroupCount && d.lay < LayerCount && states[d.glp][d.lay] != LayerHidden;
    });
    return anyShown ? states : statesOf(false);
}

} // namespace dxf

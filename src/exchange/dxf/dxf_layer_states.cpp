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
        kept.off[i] = (!named[i] || kept.off[i]) && entries[n].off;
        kept.frozen[i] = (!named[i] || kept.frozen[i]) && entries[n].frozen;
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
            const uint8_t own = shownOnly && entries[n].hidden ? LayerHidden
                                : NotPlotted(entries[n])       ? LayerDisplayOnly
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

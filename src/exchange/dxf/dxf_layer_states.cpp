#include "exchange/dxf/dxf_layer_states.h"

#include <algorithm>

namespace dxf {

RRead_Check LayerStatesOf(const std::vector<Rgaso>& entries, std::span<const Rdata> figures)
{
    // Whether an entry stands for the layer, and whether one that is shown
    // does.
    RRead_Check named{}, shown{};
    constexpr size_t kLastOwnEntry = 257; // entries past it share its layer
    for (size_t n = 1; n < entries.size(); ++n) {
        const auto entry = int32_t(std::min(n, kLastOwnEntry));
        const uint8_t g = TDXFin1::Gaso_Grupe(entry), l = TDXFin1::Gaso_Reiya(entry);
        named[g][l] = 1;
        if (!entries[n].hidden)
            shown[g][l] = 1;
    }
    RRead_Check states = FilledReadCheck(LayerEditable);
    for (size_t g = 0; g < states.size(); ++g)
        for (size_t l = 0; l < states[g].size(); ++l)
            if (named[g][l] != 0 && shown[g][l] == 0)
                states[g][l] = LayerHidden;
    const bool anyShown = std::any_of(figures.begin(), figures.end(), [&states](const Rdata& d) {
        return d.glp < GroupCount && d.lay < LayerCount && states[d.glp][d.lay] != LayerHidden;
    });
    return anyShown ? states : FilledReadCheck(LayerEditable);
}

} // namespace dxf

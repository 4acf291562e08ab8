#include "exchange/dxf/dxf_text_styles.h"

#include "kernel/numbers.h"

#include <QHash>

#include <cstdlib>
#include <limits>

namespace dxf {

namespace {

constexpr int kStyles = 60;

uint32_t SizeKey(StyleSize s) { return uint32_t(s.haba) << 16 | s.takasa; }
uint64_t ComboKey(StyleSize s, uint8_t pen) { return uint64_t(SizeKey(s)) << 8 | pen; }

} // namespace

uint16_t StyleTenths(double mm)
{
    const double t = RoundShownDecimal(mm * 10, 0);
    if (!(mm > 0))
        return 0;
    if (!(t >= 1))
        return 1;
    return t >= 65535 ? 65535 : static_cast<uint16_t>(t);
}

TextStylesGiven GiveTextStyles(std::span<const TextStyleRequest> requests)
{
    TextStylesGiven g;
    g.style.assign(requests.size(), 0);
    // The sizes and the sizes with their pens, each once, in the order the
    // requests first ask for them.
    QHash<uint64_t, int> comboIndex;
    QHash<uint32_t, int> sizeIndex;
    std::vector<StyleSize> sizes;
    for (const TextStyleRequest& r : requests) {
        comboIndex.insert(ComboKey(r.size, r.pen), 0);
        if (!sizeIndex.contains(SizeKey(r.size))) {
            sizeIndex.insert(SizeKey(r.size), int(sizes.size()));
            sizes.push_back(r.size);
        }
    }
    const bool enough = comboIndex.size() <= kStyles;
    // Where styles are short, the first sixty sizes each keep one; the
    // styles left over go to the first pens of a size after its first.
    const size_t sized = std::min<size_t>(sizes.size(), kStyles);
    int spare = enough ? kStyles : kStyles - int(sized);
    std::vector<int> styleOfSize(sizes.size(), 0);
    QHash<uint64_t, int> styleOfCombo;
    int next = 1;
    for (size_t i = 0; i < requests.size(); ++i) {
        const TextStyleRequest& r = requests[i];
        const uint64_t combo = ComboKey(r.size, r.pen);
        if (const auto found = styleOfCombo.constFind(combo); found != styleOfCombo.constEnd()) {
            g.style[i] = uint8_t(found.value());
            continue;
        }
        const int s = sizeIndex.value(SizeKey(r.size));
        int style = 0;
        if (size_t(s) < sized && styleOfSize[size_t(s)] == 0) {
            style = styleOfSize[size_t(s)] = next++;
        } else if (size_t(s) < sized && spare > 0 && !enough) {
            style = next++;
            --spare;
        } else if (enough) {
            style = next++;
        } else if (size_t(s) < sized) {
            // No style left for this pen: its size's, in that style's colour.
            g.style[i] = uint8_t(styleOfSize[size_t(s)]);
            g.otherColour += r.drawn ? 1 : 0;
            continue;
        } else {
            continue; // a size beyond the styles: below, once all are given
        }
        g.sizes[style] = r.size;
        g.pens[style] = r.pen;
        styleOfCombo.insert(combo, style);
        g.style[i] = uint8_t(style);
    }
    // The sizes beyond the styles take the style of the nearest size that
    // has one: nearest in height, then in width.
    for (size_t i = 0; i < requests.size(); ++i) {
        if (g.style[i] != 0)
            continue;
        const StyleSize want = requests[i].size;
        int best = 1;
        int64_t bestHeight = std::numeric_limits<int64_t>::max(), bestWidth = bestHeight;
        for (size_t s = 0; s < sized; ++s) {
            const int64_t dh = std::abs(int64_t(sizes[s].takasa) - want.takasa);
            const int64_t dw = std::abs(int64_t(sizes[s].haba) - want.haba);
            if (dh < bestHeight || (dh == bestHeight && dw < bestWidth)) {
                best = styleOfSize[s];
                bestHeight = dh;
                bestWidth = dw;
            }
        }
        g.style[i] = uint8_t(best);
        g.otherSize += requests[i].drawn ? 1 : 0;
    }
    return g;
}

} // namespace dxf

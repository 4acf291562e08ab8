#include "exchange/dxf/dxf_layer_names.h"

#include "exchange/dxf/dxf_conventions.h"
#include "exchange/dxf/dxf_reader.h"
#include "exchange/dxf/dxf_text.h"

#include <QSet>

#include <algorithm>

namespace dxf {

namespace {

constexpr qsizetype kLongestLayerName = 255;

} // namespace

LayerNameTable LayerNamesOf(const std::vector<Rgaso>& entries)
{
    LayerNameTable names;
    std::array<bool, 256> taken{};
    QSet<QString> seen;
    for (size_t n = 1; n < entries.size(); ++n) {
        const QString& name = entries[n].GasoMei;
        const bool repeated = seen.contains(name);
        seen.insert(name);
        const auto entry = int32_t(std::min<size_t>(n, 256));
        const int g = TDXFin1::Gaso_Grupe(entry), l = TDXFin1::Gaso_Reiya(entry);
        const auto i = size_t(g * 16 + l);
        if (taken[i])
            continue;
        taken[i] = true;
        if (!repeated && name != LayerName(g, l))
            names[i] = name;
    }
    return names;
}

bool IsDxfLayerName(QStringView name)
{
    if (name.isEmpty() || name.size() > kLongestLayerName || name.front().isSpace() || name.back().isSpace())
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"<>/\\\":;?*|,=`").contains(c);
    });
}

LayerNameTable WrittenLayerNames(const LayerNameTable& names)
{
    // The forms "g-l" are the fallbacks of their own layers only, and the
    // names compare folded, as a table's readers look them up.
    QSet<QString> forms, used;
    for (int i = 0; i < 256; ++i)
        forms.insert(LayerName(i / 16, i % 16));
    LayerNameTable written;
    for (int i = 0; i < 256; ++i) {
        const QString own = LayerName(i / 16, i % 16);
        const QString name = names[size_t(i)].trimmed();
        // A character code page 932 cannot hold goes out in the escape its
        // texts go out in, which readers decode in names too: the name's
        // own characters never hold a backslash, so an escape is always one.
        const bool takes = IsDxfLayerName(name) && EscapeForCp932(name).size() <= kLongestLayerName &&
                           !used.contains(name.toCaseFolded()) && (name == own || !forms.contains(name));
        written[size_t(i)] = takes ? name : own;
        used.insert(written[size_t(i)].toCaseFolded());
    }
    return written;
}

} // namespace dxf

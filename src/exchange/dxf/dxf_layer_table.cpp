#include "exchange/dxf/dxf_layer_table.h"

#include "exchange/dxf/dxf_conventions.h"
#include "exchange/dxf/dxf_pairs.h"
#include "exchange/dxf/dxf_text.h"

#include <limits>

namespace dxf {

void LayerEntryPair(Rgaso& entry, int code, QByteArrayView v, bool tableEntry,
                    const std::function<QString(QByteArrayView)>& text)
{
    switch (code) {
    case 2:
        entry.GasoMei = DecodeEscapes(text(v));
        break;
    case 62: {
        int c = 1;
        if (!Integer(v, c))
            c = 1;
        // A layer switched off keeps its colour as the number's absolute
        // value.
        if (c < 0) {
            entry.hidden = !tableEntry;
            c = c == std::numeric_limits<int>::min() ? 0 : -c;
        }
        entry.Gcol = Dxf_PenNo(c);
        entry.Gnum = c;
        break;
    }
    case 70:
        if (!tableEntry) {
            int flags = 0;
            if (Integer(v, flags) && (flags & 1) != 0)
                entry.hidden = entry.frozen = true;
        }
        break;
    case 6:
        entry.GTyp = SenSyu_No(text(v));
        break;
    case 290: {
        int plot = 1;
        entry.plotted = !Integer(v, plot) || plot != 0;
        break;
    }
    default:
        break;
    }
}

} // namespace dxf

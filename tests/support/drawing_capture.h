#pragma once
// What a user sees of a drawing, for the tests that compare a drawing before
// and after operations taken back and repeated: its figures in any order,
// each record without the journal's bookkeeping and the selection marks and,
// for a text, with its string; and the per-layer counts.

#include "model/tdrawinp.h"

#include <QRectF>

#include <algorithm>
#include <string>
#include <vector>

namespace test_support {

struct Drawing {
    std::vector<std::string> figures;
    RKazu_Data counts{};
    bool operator==(const Drawing&) const = default;
};

inline Drawing Capture(const Tdrawinp& store)
{
    Drawing d;
    for (const Rdata& f : store.Fdata) {
        Rdata r = f;
        r.flg = 0;
        r.Pflg = 0;
        r.UndoTyp = Btandoku;
        std::string key(reinterpret_cast<const char*>(&r), sizeof r);
        if (r.isText()) {
            r.Bs = 0;
            key.assign(reinterpret_cast<const char*>(&r), sizeof r);
            key += store.FStrList.value(r.s).toStdString();
        }
        d.figures.push_back(key);
    }
    std::sort(d.figures.begin(), d.figures.end());
    d.counts = store.Kazu_Data;
    return d;
}

// The rectangle the end points of the figures from `from` on span.
inline QRectF FiguresBounds(const Tdrawinp& store, int from = 0)
{
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (int i = from; i < store.Fdata.Count(); ++i) {
        const Rdata& r = store.Fdata[size_t(i)];
        x0 = std::min({x0, r.x1, r.x2});
        x1 = std::max({x1, r.x1, r.x2});
        y0 = std::min({y0, r.y1, r.y2});
        y1 = std::max({y1, r.y1, r.y2});
    }
    return QRectF(x0, y0, x1 - x0, y1 - y0);
}

} // namespace test_support

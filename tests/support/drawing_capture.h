#pragma once
// What a user sees of a drawing, for the tests that compare a drawing before
// and after operations taken back and repeated: its figures in any order,
// each record without the journal's bookkeeping and the selection marks and,
// for a text, with its string; and the per-layer counts.

#include "model/tdrawinp.h"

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

} // namespace test_support

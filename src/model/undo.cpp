#include "model/undo.h"

#include "model/tdrawinp.h"

#include <unordered_map>
#include <vector>

namespace {

// Solids are placed with the lines of their outline (a stock, a figure), so
// an undo takes them back with those lines.
bool TakesPartInUndo(ZuDrawType k)
{
    return k == DrSen || k == DrMozi || k == Dren || k == DrTen || k == Drsankaku;
}

// Finds figures by serial. The figure an entry names is normally the last of
// the list, which is tried first; otherwise one index of the whole list is
// built and kept up to date while the walk removes and adds figures.
class SerialFinder {
public:
    explicit SerialFinder(const FigureList& list) : list_(list) {}

    int64_t find(FigureSerial s)
    {
        if (s == NoFigureSerial || list_.empty())
            return -1;
        const int64_t last = static_cast<int64_t>(list_.size()) - 1;
        if (list_.serial(static_cast<size_t>(last)) == s)
            return last;
        if (!built_) {
            index_.reserve(list_.size());
            for (size_t k = 0; k < list_.size(); ++k)
                index_[list_.serial(k)] = static_cast<int64_t>(k);
            built_ = true;
        }
        const auto it = index_.find(s);
        return it == index_.end() ? -1 : it->second;
    }

    // Before list_.swapRemove(i).
    void removing(int64_t i)
    {
        if (!built_)
            return;
        const size_t last = list_.size() - 1;
        index_.erase(list_.serial(static_cast<size_t>(i)));
        if (static_cast<size_t>(i) != last)
            index_[list_.serial(last)] = i;
    }

    // After a figure was appended.
    void added()
    {
        if (built_)
            index_[list_.serial(list_.size() - 1)] = static_cast<int64_t>(list_.size()) - 1;
    }

private:
    const FigureList& list_;
    std::unordered_map<FigureSerial, int64_t> index_;
    bool built_ = false;
};

} // namespace

UndoResult UndoJournal(Tdrawinp& store, uint8_t reAddedFlg, const UndoHooks& hooks)
{
    UndoResult result;
    store.DropPendingOperation();
    FigureList& journal = store.FDdata;
    const int64_t n = static_cast<int64_t>(journal.size());

    SerialFinder finder(store.Fdata);
    std::vector<size_t> removed, readded, others;
    std::vector<bool> dropped(static_cast<size_t>(n), false);
    int64_t k = n - 1;
    for (; k >= 0; --k) {
        const size_t e = static_cast<size_t>(k);
        Rdata& E = journal[e];
        const bool core = TakesPartInUndo(E.ztyp);
        if (E.UndoTyp == BDel) {
            if (!core) {
                E.UndoTyp = BDcopy;
                others.push_back(e);
                continue;
            }
            const int64_t idx = finder.find(journal.serial(e));
            if (idx < 0) {
                // The figure this entry added is no longer in the drawing.
                dropped[e] = true;
                ++result.skipped;
                continue;
            }
            E.UndoTyp = BDcopy;
            if (hooks.beforeRemove)
                hooks.beforeRemove(static_cast<int32_t>(idx));
            finder.removing(idx);
            store.undodata_del(static_cast<int32_t>(idx));
            removed.push_back(e);
            ++result.removed;
        } else if (E.UndoTyp == BDcopy) {
            if (!core) {
                E.UndoTyp = BDel;
                others.push_back(e);
                continue;
            }
            Rdata W = E;
            W.flg = reAddedFlg;
            W.Pflg = 0;
            int32_t idx = -1;
            try {
                idx = store.undodata_add(W, journal.serial(e));
            } catch (const RangeError&) {
                // A text whose string is gone: skipped like an entry whose
                // figure is gone, never brought back with a wrong string.
                dropped[e] = true;
                ++result.skipped;
                continue;
            }
            E.UndoTyp = BDel;
            store.Kazu_purasu(W.glp, W.lay, W.isText() ? KazuMozi : KazuSen);
            finder.added();
            if (hooks.afterAdd)
                hooks.afterAdd(idx);
            readded.push_back(e);
            ++result.added;
        } else if (E.UndoTyp == BNO) {
            E.UndoTyp = BDNO;
            others.push_back(e);
            --k;
            break;
        } else {
            others.push_back(e);
        }
    }
    // Entries 0..k were not reached (a stop mark).

    const bool rewrite = !removed.empty() && !readded.empty();
    if (!rewrite && result.skipped == 0)
        return result;

    std::vector<size_t> order;
    order.reserve(static_cast<size_t>(n));
    if (rewrite) {
        for (int64_t u = 0; u <= k; ++u)
            order.push_back(static_cast<size_t>(u));
        order.insert(order.end(), removed.begin(), removed.end());
        order.insert(order.end(), readded.begin(), readded.end());
        order.insert(order.end(), others.begin(), others.end());
    } else {
        for (int64_t u = 0; u < n; ++u)
            if (!dropped[static_cast<size_t>(u)])
                order.push_back(static_cast<size_t>(u));
    }
    FigureList rebuilt;
    rebuilt.reserve(order.size());
    for (const size_t e : order)
        rebuilt.push_back(journal[e], journal.serial(e));
    journal = std::move(rebuilt);
    return result;
}

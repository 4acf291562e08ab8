// The list and mark passes of the store: listing editable or marked figures
// and the journal, taking the selection down, forgetting it, collecting the
// marked figures for deletion, and regrouping the list by kind.

#include "model/passes/pass_frame.h"
#include "model/tdrawinp.h"

#include "kernel/numbers.h"
#include "platform/message_box.h"

#include <QString>

#include <array>
#include <string>
#include <utility>

namespace {

using model::MaxPassParts;
using model::PassShape;
using model::PassSplit;

// One list pass over n elements: `keep(i)` decides each index; every part
// fills an array of its own, made room for on the calling thread (no task
// allocates), held on the part's stack while it grows (the parts' array
// headers lie side by side, and growing them in place would make the parts
// fight over the same cache lines) and handed back at its end; part 1's
// becomes `out`, the others are joined after the wait in part order. False (with no task started) when n is 0; else
// true when the joined list is not empty. `before` runs once the list is
// known not to be empty, before any part starts.
template <class Before, class Keep>
bool RunListPass(const PassShape& shape, int64_t n, TRsakuga& out, Before&& before, Keep&& keep)
{
    out.clear();
    if (n <= 0)
        return false;
    before();
    const PassSplit split = model::SplitPass(shape, n);
    std::array<TRsakuga, MaxPassParts> own;
    for (int p = 0; p < split.parts; ++p)
        own[p].reserve(static_cast<size_t>(split.partSize(p)));
    model::RunPassParts(split, [&](int part, int64_t first, int64_t last) {
        TRsakuga mine = std::move(own[part]);
        for (int64_t i = first; i <= last; ++i)
            if (keep(i))
                mine.push_back({static_cast<int32_t>(i)});
        own[part] = std::move(mine);
    });
    out = std::move(own[0]);
    for (int p = 1; p < split.parts; ++p)
        out.insert(out.end(), own[p].begin(), own[p].end());
    return !out.empty();
}

[[noreturn]] void ThrowLayerRange(const Rdata& r)
{
    throw RangeError("figure of group " + std::to_string(r.glp) + " layer " +
                     std::to_string(r.lay) + " out of range");
}

} // namespace

bool Tdrawinp::sakuga_hyozinomi()
{
    const Rdata* recs = Fdata.data();
    return RunListPass(
        model::pass_shape::sakuga_hyozinomi, static_cast<int64_t>(Fdata.size()), FSakugaDatah,
        [&] { FMRead_Check = FRead_Check; },
        [&](int64_t i) { return model::PassLayerState(FMRead_Check, recs[i]) == LayerEditable; });
}

bool Tdrawinp::sakuga_senseiri()
{
    const Rdata* recs = Fdata.data();
    return RunListPass(
        model::pass_shape::sakuga_senseiri, static_cast<int64_t>(Fdata.size()), FSakugaDatah,
        [&] { FMRead_Check = FRead_Check; },
        [&](int64_t i) {
            const Rdata& f = recs[i];
            return model::PassLayerState(FMRead_Check, f) == LayerEditable && f.flg == FlgMarked &&
                   f.ztyp == DrSen;
        });
}

bool Tdrawinp::all_akakesi()
{
    // Each part writes the marks of its own figures only.
    Rdata* recs = Fdata.data();
    return RunListPass(
        model::pass_shape::all_akakesi, static_cast<int64_t>(Fdata.size()), FSakugaDatah,
        [&] { FMRead_Check = FRead_Check; },
        [&](int64_t i) {
            Rdata& f = recs[i];
            if (f.flg == FlgNone || f.flg == FlgWasMarked)
                return false;
            if (model::PassLayerState(FMRead_Check, f) != LayerEditable) {
                f.flg = FlgWasMarked;
                return false;
            }
            switch (f.ztyp) {
            case DrSen:
                f.flg = FlgWasMarked;
                f.Pflg = 0;
                break;
            case DrMozi:
            case Dren:
            case DrTen:
                f.flg = FlgWasMarked;
                break;
            default:
                // Other kinds keep their mark, and are listed all the same.
                break;
            }
            return true;
        });
}

bool Tdrawinp::sakugaahan_undo()
{
    return RunListPass(
        model::pass_shape::sakugaahan_undo, static_cast<int64_t>(FDdata.size()), FSakugaDatadh,
        [] {}, [](int64_t) { return true; });
}

void Tdrawinp::Hanikioku_Cls()
{
    const int64_t n = static_cast<int64_t>(Fdata.size());
    if (n <= 0)
        return;
    Rdata* recs = Fdata.data();
    const PassSplit split = model::SplitPass(model::pass_shape::Hanikioku_Cls, n);
    model::RunPassParts(split, [&](int, int64_t first, int64_t last) {
        for (int64_t i = first; i <= last; ++i) {
            recs[i].flg = FlgNone;
            recs[i].Pflg = 0;
        }
    });
}

void Tdrawinp::data_sakuzyo3()
{
    // Collect the marked figures of editable layers, in ascending order,
    // taking their marks off as they go; then delete them from the last.
    TRsakuga collected;
    Rdata* recs = Fdata.data();
    RunListPass(
        model::pass_shape::data_sakuzyo3, static_cast<int64_t>(Fdata.size()), collected,
        [&] { FMRead_Check = FRead_Check; },
        [&](int64_t i) {
            Rdata& f = recs[i];
            if (model::PassLayerState(FMRead_Check, f) != LayerEditable || f.flg != FlgMarked)
                return false;
            f.flg = FlgNone;
            return true;
        });
    data_sakuzyo3_delete(collected);
}

void Tdrawinp::yoso_seiri()
{
    const int64_t n = static_cast<int64_t>(Fdata.size());
    if (n <= 0)
        return;

    // Per part and kind: the records, and the serials that name them.
    enum Kind { Solids, Lines, Circles, Points, Texts, KindCount };
    struct PartArrays {
        std::array<TRRdata, KindCount> recs;
        std::array<std::vector<FigureSerial>, KindCount> serials;
    };
    std::array<PartArrays, MaxPassParts> parts;
    const PassSplit split = model::SplitPass(model::pass_shape::yoso_seiri, n);
    const FigureList& list = Fdata;
    model::RunPassParts(split, [&](int part, int64_t first, int64_t last) {
        PartArrays mine;
        for (int64_t i = first; i <= last; ++i) {
            const Rdata& f = list[static_cast<size_t>(i)];
            int k;
            switch (f.ztyp) {
            case DrSen: k = Lines; break;
            case Dren: k = Circles; break;
            case DrTen: k = Points; break;
            case DrMozi: k = Texts; break;
            // The solids a file brought are its fills: lost here, they
            // would be lost from its next save as well.
            case Drsankaku: k = Solids; break;
            default: continue; // other kinds do not survive the regrouping
            }
            // A figure the counts cannot hold would stop the rebuild half
            // way; found here, it stops the pass with the list untouched.
            if (f.glp > 15 || f.lay > 15)
                ThrowLayerRange(f);
            mine.recs[k].push_back(f);
            mine.serials[k].push_back(list.serial(static_cast<size_t>(i)));
        }
        parts[part] = std::move(mine);
    });

    // Rebuild: solids (under the rest), lines, circles, points, texts, each
    // in the old order. The figures keep their serials.
    Fdata.clear();
    Kazu_Data = RKazu_Data{};
    for (int k = 0; k < KindCount; ++k) {
        for (int p = 0; p < split.parts; ++p) {
            const PartArrays& a = parts[p];
            for (size_t j = 0; j < a.recs[k].size(); ++j) {
                const Rdata& r = a.recs[k][j];
                Fdata.push_back(r, a.serials[k][j]);
                Kazu_purasu(r.glp, r.lay, r.isText() ? KazuMozi : KazuSen);
            }
        }
    }
    // The placed pictures count in their layers as well: without them a
    // layer holding only a picture would read as empty, and releasing the
    // picture later could not take its count back.
    FinishRegrouping();
}

// The candidates of a range selection: every figure on an editable layer that
// meets the window. The range commands decide inside or crossing themselves.

#include "model/passes/pass_frame.h"
#include "model/passes/view_window.h"
#include "model/tdrawinp.h"

#include <array>
#include <utility>

bool Tdrawinp::sakugaahan_hani(double left_x, double left_y, double Right_x, double Right_y,
                               double bairitu, bool Sai_seiri)
{
    (void)Sai_seiri;
    FSakugaDatah.clear();
    const int64_t n = static_cast<int64_t>(Fdata.size());
    if (n <= 0)
        return false;

    const model::PassSplit split = model::SplitPass(model::pass_shape::sakugaahan_hani, n);
    const model::WindowPassView view =
        model::WindowPassView::make(left_x, left_y, Right_x, Right_y, bairitu);
    FMRead_Check = FRead_Check;
    const RRead_Check& states = FMRead_Check;
    const Rdata* recs = Fdata.data();

    // Every part fills a list of its own, made room for here on the calling
    // thread (no task allocates), held on the part's stack while it grows and
    // handed back at its end; part 1's becomes the selection list, the
    // others are appended in part order.
    std::array<TRsakuga, model::MaxPassParts> own;
    for (int p = 0; p < split.parts; ++p)
        own[p].reserve(static_cast<size_t>(split.partSize(p)));
    model::RunPassParts(split, [&](int part, int64_t first, int64_t last) {
        TRsakuga mine = std::move(own[part]);
        const bool firstPart = part == 0;
        for (int64_t i = first; i <= last; ++i) {
            const Rdata& f = recs[i];
            if (model::WindowPassLayerState(states, f) != LayerEditable)
                continue;
            if (model::SelectionCollectsFigure(f, view, firstPart))
                mine.push_back({static_cast<int32_t>(i)});
        }
        own[part] = std::move(mine);
    });

    FSakugaDatah = std::move(own[0]);
    size_t total = FSakugaDatah.size();
    for (int p = 1; p < split.parts; ++p)
        total += own[p].size();
    FSakugaDatah.reserve(total);
    for (int p = 1; p < split.parts; ++p)
        FSakugaDatah.insert(FSakugaDatah.end(), own[p].begin(), own[p].end());
    return !FSakugaDatah.empty();
}

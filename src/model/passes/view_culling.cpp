// The draw list of a whole redraw: every figure on a visible layer that meets
// the view window and is large enough to show at the zoom (a short line by
// itself, or as a piece of a chain with the lines beside it in the list,
// which a part reads across its bounds: records are only read here).

#include "model/passes/pass_frame.h"
#include "model/passes/view_window.h"
#include "model/tdrawinp.h"

#include <array>
#include <span>
#include <utility>

bool Tdrawinp::sakugaahan_kei(double left_x, double left_y, double Right_x, double Right_y,
                              double bairitu, bool Sai_seiri)
{
    (void)Sai_seiri;
    FSakugaData.clear();
    const int64_t n = static_cast<int64_t>(Fdata.size());
    if (n <= 0)
        return true;

    const model::PassSplit split = model::SplitPass(model::pass_shape::sakugaahan_kei, n);
    const model::WindowPassView view =
        model::WindowPassView::make(left_x, left_y, Right_x, Right_y, bairitu);
    FMRead_Check = FRead_Check;
    const RRead_Check& states = FMRead_Check;
    const Rdata* recs = Fdata.data();
    const std::span<const Rdata> figures(recs, static_cast<size_t>(n));

    // Per part: the figures of display-only layers and those of editable
    // layers, each in index order.
    // Room for each part's whole range is made here, on the calling thread,
    // so that no task allocates: memory the pool threads took and the calling
    // thread gave back would be handed to the system and faulted in again on
    // every redraw.
    std::array<TRsakuga, model::MaxPassParts> gData;
    std::array<TRsakuga, model::MaxPassParts> sakugaData;
    for (int p = 0; p < split.parts; ++p) {
        gData[p].reserve(static_cast<size_t>(split.partSize(p)));
        sakugaData[p].reserve(static_cast<size_t>(split.partSize(p)));
    }
    model::RunPassParts(split, [&](int part, int64_t first, int64_t last) {
        // The part appends to lists held on its own stack and hands them
        // back at its end: the parts' list headers lie side by side, and
        // appending to them in place would make the parts fight over the
        // same cache lines.
        TRsakuga shown = std::move(gData[part]);
        TRsakuga editable = std::move(sakugaData[part]);
        for (int64_t i = first; i <= last; ++i) {
            const Rdata& f = recs[i];
            const uint8_t v = model::WindowPassLayerState(states, f);
            if (v != LayerDisplayOnly && v != LayerEditable)
                continue;
            if (!model::CullingListsFigure(figures, static_cast<size_t>(i), view))
                continue;
            (v == LayerDisplayOnly ? shown : editable).push_back({static_cast<int32_t>(i)});
        }
        gData[part] = std::move(shown);
        sakugaData[part] = std::move(editable);
    });

    // Display-only figures first, then the editable ones, so that the
    // editable figures are painted on top.
    size_t total = 0;
    for (int p = 0; p < split.parts; ++p)
        total += gData[p].size() + sakugaData[p].size();
    FSakugaData.reserve(total);
    for (int p = 0; p < split.parts; ++p)
        FSakugaData.append(gData[p]);
    for (int p = 0; p < split.parts; ++p)
        FSakugaData.append(sakugaData[p]);
    return FSakugaData.empty();
}

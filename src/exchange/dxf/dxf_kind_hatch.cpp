// HATCH, read by its own record (dxf_hatch): its fill as solids of three
// corners, its pattern as lines and points; what it could not draw is told.
// A definition's hatch is drawn once the sizes it is placed at are known.

#include "exchange/dxf/dxf_hatch.h"
#include "exchange/dxf/dxf_kinds.h"
#include "model/file_inventory.h"

namespace dxf {

namespace {

class HatchEntityReader final : public EntityReader {
public:
    void Start(EntityScan&) override
    {
        hatch_.Start();
        gradient_ = false;
    }
    bool Pair(EntityScan& s) override
    {
        switch (s.code) {
        case 8:
        case 62:
        case 6:
        case 67:
        case 30:
        case 210:
        case 220:
        case 230:
        // What every kind may carry beside: a weight, a transparency, a
        // line-type scale, a thickness.
        case 370:
        case 440:
        case 48:
        case 39:
            return false;
        case 450:
            // A gradient's two colours: the fill is drawn in one.
            gradient_ = s.integer(0) == 1;
            hatch_.Pair(s.code, s.number(0));
            return true;
        default:
            hatch_.Pair(s.code, s.number(0));
            return true;
        }
    }
    void Finish(EntityScan& s) override
    {
        FigureStage& st = s.stage;
        if (gradient_ && st.onModel())
            ++st.lacks.heldAs[int(model::Lack::GradientsAsSolids)];
        const KindAttributes& a = *st.attributes;
        const double tolerance = kHatchChordTolerance * st.leastScale();
        const Rdata solid = st.solidOf(a), line = st.record(DrSen, LineTypeInRange(a.typ), a.col),
                    point = st.record(DrTen, a.typ, a.col);
        // A definition's hatch in the world's plane waits for the sizes it
        // is placed at.
        if (st.intoBlock >= 0 && st.toPlan == nullptr) {
            st.blockFills.push_back({st.intoBlock, st.blocks[size_t(st.intoBlock)].items.size(), st.keptFigures++,
                                     hatch_, solid, line, point, a, tolerance});
            return;
        }
        const HatchFigures f = hatch_.Figures(tolerance, st.hatchesLeft, st.splineLinesLeft);
        st.hatchFigures(f, solid, line, point, [&](const Rdata& d) { st.stage(d); });
    }

private:
    HatchReader hatch_;
    bool gradient_ = false;
};

} // namespace

std::unique_ptr<EntityReader> MakeHatchReader() { return std::make_unique<HatchEntityReader>(); }

} // namespace dxf

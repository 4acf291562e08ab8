// HATCH, read by its own record (dxf_hatch): its fill as solids of three
// corners, its pattern as lines and points; what it could not draw is told.
// A definition's hatch is drawn once the sizes it is placed at are known.

#include "exchange/dxf/dxf_hatch.h"
#include "exchange/dxf/dxf_kinds.h"

namespace dxf {

namespace {

class HatchEntityReader final : public EntityReader {
public:
    void Start(EntityScan&) override { hatch_.Start(); }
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
            return false;
        default:
            hatch_.Pair(s.code, s.number(0));
            return true;
        }
    }
    void Finish(EntityScan& s) override
    {
        FigureStage& st = s.stage;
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
};

} // namespace

std::unique_ptr<EntityReader> MakeHatchReader() { return std::make_unique<HatchEntityReader>(); }

} // namespace dxf

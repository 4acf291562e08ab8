// HATCH, read by its own record (dxf_hatch): its fill as solids of three
// corners, its pattern as lines and points; what it could not draw is told.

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
        const HatchFigures f = hatch_.Figures(kHatchChordTolerance * st.leastScale());
        if (f.tooFine)
            ++st.notRead[HatchTooFineName()];
        if (f.noPattern)
            ++st.notRead[HatchNoPatternName()];
        if (f.tooComplex)
            ++st.notRead[HatchTooComplexName()];
        for (const kernel::Triangle& t : f.triangles)
            st.addSolidOf(a, {t.a, t.b, t.c, t.c});
        for (const HatchStroke& stroke : f.strokes) {
            if (!stroke.dot()) {
                st.addLine({stroke.x1, stroke.y1, 0}, {stroke.x2, stroke.y2, 0}, LineTypeInRange(a.typ), a.col);
                continue;
            }
            Rdata d = st.record(DrTen, a.typ, a.col);
            d.tx1 = stroke.x1;
            d.ty1 = stroke.y1;
            st.stage(d);
        }
    }

private:
    HatchReader hatch_;
};

} // namespace

std::unique_ptr<EntityReader> MakeHatchReader() { return std::make_unique<HatchEntityReader>(); }

} // namespace dxf

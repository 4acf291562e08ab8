// POINT: one point of the world's plan.

#include "exchange/dxf/dxf_kinds.h"

namespace dxf {

namespace {

class PointReader final : public EntityReader {
public:
    bool Pair(EntityScan& s) override
    {
        switch (s.code) {
        case 10: s.x = s.number(0); return true;
        case 20: s.y = s.number(0); return true;
        // Layer, colour and line type end here too: false leaves a pair to the scan, where true
        // would claim it and keep it from being read.
        default: return false;
        }
    }
    void Finish(EntityScan& s) override
    {
        const KindAttributes& a = *s.stage.attributes;
        // The line type goes in unchanged, as for a hatch's points; only lines pass it through
        // LineTypeInRange.
        Rdata d = s.stage.record(DrTen, a.typ, a.col);
        d.tx1 = s.x;
        d.ty1 = s.y;
        s.stage.stage(d);
    }
};

} // namespace

std::unique_ptr<EntityReader> MakePointReader() { return std::make_unique<PointReader>(); }

} // namespace dxf

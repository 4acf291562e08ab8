// CIRCLE and ARC: a centre, a radius and, for an arc, its start and end
// angles, in the plane of the entity.

#include "exchange/dxf/dxf_kinds.h"

namespace dxf {

namespace {

// Pair gathers the values in the scan's own fields, not in the reader, whose one member tells the
// two kinds apart; Finish then stages them as a single Dren record.
class CircleOrArcReader final : public EntityReader {
public:
    explicit CircleOrArcReader(bool arc) : arc_(arc) {}
    bool Pair(EntityScan& s) override
    {
        switch (s.code) {
        case 10: s.x = s.number(0); return true;
        case 20: s.y = s.number(0); return true;
        case 40: s.r = s.number(0); return true;
        // Claimed for a CIRCLE too, though its value is dropped: only codes outside this switch
        // are answered with false.
        case 50:
            if (arc_)
                s.start = s.number(0);
            return true;
        case 51:
            if (arc_)
                s.end = s.number(0);
            return true;
        default: return false;
        }
    }
    void Finish(EntityScan& s) override
    {
        const KindAttributes& a = *s.stage.attributes;
        Rdata d = s.stage.record(Dren, LineTypeInRange(a.typ), a.col);
        d.ex1 = s.x;
        d.ey1 = s.y;
        d.r = s.r;
        d.henpei = 1;
        d.katamuki = 0;
        // Angles pass on unconverted and unswapped: an ARC with 50 = 350 and 51 = 10 is staged as
        // 350 to 10, a CIRCLE as 0 to 0.
        d.kaisikaku = arc_ ? s.start : 0;
        d.syurokaku = arc_ ? s.end : 0;
        s.stage.stage(d);
    }

private:
    bool arc_;
};

} // namespace

std::unique_ptr<EntityReader> MakeCircleReader() { return std::make_unique<CircleOrArcReader>(false); }
std::unique_ptr<EntityReader> MakeArcReader() { return std::make_unique<CircleOrArcReader>(true); }

} // namespace dxf

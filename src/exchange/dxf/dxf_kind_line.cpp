// LINE: its two ends. The scan's loop reads the pairs of a run of lines in
// place and stages a line of the world's plane outside definitions itself;
// this reader takes the others.

#include "exchange/dxf/dxf_kinds.h"

namespace dxf {

namespace {

class LineReader final : public EntityReader {
public:
    bool Pair(EntityScan& s) override { return s.twoPointsPair(); }
    void Finish(EntityScan& s) override
    {
        const KindAttributes& a = *s.stage.attributes;
        s.stage.addLine({s.x, s.y, 0}, {s.x2, s.y2, 0}, LineTypeInRange(a.typ), a.col);
    }
};

} // namespace

std::unique_ptr<EntityReader> MakeLineReader() { return std::make_unique<LineReader>(); }

} // namespace dxf

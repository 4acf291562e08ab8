// LWPOLYLINE: its vertices (each pair of 10 and 20 one), the bulges of the
// segments that leave them and their widths, in the plane of the entity;
// segments with a width are bands of solids.

#include "exchange/dxf/dxf_kinds.h"

namespace dxf {

namespace {

class LwPolylineReader final : public EntityReader {
public:
    void Start(EntityScan&) override
    {
        vertices_.clear();
        flags_ = 0;
        widths_.Start();
    }
    bool Pair(EntityScan& s) override
    {
        switch (s.code) {
        case 38: s.elevation = s.number(0); return true;
        case 40:
        case 41: widths_.Own(s.code, s.number(0)); return true;
        case 43: widths_.Whole(s.code, s.number(0)); return true;
        case 10:
            s.x = s.number(0);
            vertices_.push_back({s.x, vertices_.empty() ? 0 : vertices_.back().y, 0});
            widths_.AddVertex();
            return true;
        case 20:
            s.y = s.number(0);
            if (vertices_.empty()) {
                vertices_.push_back({0, s.y, 0});
                widths_.AddVertex();
            } else {
                vertices_.back().y = s.y;
            }
            return true;
        case 42:
            // The bulge of the segment that leaves the vertex: the tangent of
            // a quarter of its included angle.
            if (!vertices_.empty())
                vertices_.back().bulge = s.number(0);
            return true;
        case 70: flags_ = s.integer(0); return true;
        default: return false;
        }
    }
    void Finish(EntityScan& s) override
    {
        FigureStage& st = s.stage;
        const KindAttributes& a = *st.attributes;
        const size_t n = vertices_.size();
        bands_.clear();
        for (size_t i = 1; i < n; ++i)
            st.segmentOrBand(vertices_[i - 1], vertices_[i], widths_, i - 1, a, bands_);
        if ((flags_ & 1) != 0 && n >= 2)
            st.segmentOrBand(vertices_[n - 1], vertices_[0], widths_, n - 1, a, bands_);
        const Rdata solid = bands_.empty() ? Rdata{} : st.solidOf(a);
        st.stageBands(bands_, {&solid, 1});
    }

private:
    std::vector<PolylinePoint> vertices_;
    int32_t flags_ = 0;
    PolylineWidths widths_;
    std::vector<BandSegment> bands_;
};

} // namespace

std::unique_ptr<EntityReader> MakeLwPolylineReader() { return std::make_unique<LwPolylineReader>(); }

} // namespace dxf

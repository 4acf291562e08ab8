// POLYLINE, its VERTEX records and the SEQEND that ends them: a 2-D
// polyline's segments in its plane (bands where they have widths), a 3-D
// polyline's and a mesh's in the world's. The polyline's layer, colour and
// line type hold for its vertices and its end, whose own are not read:
// writers copy the layer to them, not always the colour.

#include "exchange/dxf/dxf_kinds.h"

namespace dxf {

namespace {

bool IsAttributeCode(int code) { return code == 8 || code == 62 || code == 6; }

class PolylineReader final : public EntityReader {
public:
    void Start(EntityScan& s) override
    {
        EntitySequence& q = s.sequence;
        q.polylineFlags = 0;
        q.meshM = q.meshN = 0;
        // The bands of a polyline that no SEQEND ended (whether it closes
        // is not known) are told.
        if (!q.bands.empty())
            ++s.stage.notRead[PolylineWidthName()];
        q.widths.Start();
        q.bands.clear();
        q.solids.clear();
    }
    bool Pair(EntityScan& s) override
    {
        EntitySequence& q = s.sequence;
        switch (s.code) {
        case 70: q.polylineFlags = s.integer(0); return true;
        case 71: q.meshM = s.integer(0); return true;
        case 72: q.meshN = s.integer(0); return true;
        case 40:
        case 41: q.widths.Whole(s.code, s.number(0)); return true;
        default: return false;
        }
    }
    void Finish(EntityScan& s) override
    {
        EntitySequence& q = s.sequence;
        q.count = 0;
        q.closed = (q.polylineFlags & 1) != 0;
        q.of = EntitySequence::Of::Polyline;
        // A 3-D polyline's and a mesh's points are the world's.
        q.meshOpen = PolylineMesh::IsMesh(q.polylineFlags);
        if (q.meshOpen)
            q.mesh.Start(q.polylineFlags, q.meshM, q.meshN);
        q.polylineInPlane = (q.polylineFlags & (8 | 16 | 64)) == 0 && s.planeOf(q.polylinePlan);
    }
};

class VertexReader final : public EntityReader {
public:
    void Start(EntityScan& s) override
    {
        bulge_ = 0;
        flags_ = 0;
        faceIndex_ = {};
        s.sequence.widths.AddVertex();
    }
    bool Pair(EntityScan& s) override
    {
        switch (s.code) {
        case 40:
        case 41: s.sequence.widths.Own(s.code, s.number(0)); return true;
        case 70: flags_ = s.integer(0); return true;
        case 71:
        case 72:
        case 73:
        case 74: faceIndex_[size_t(s.code - 71)] = s.integer(0); return true;
        case 10: s.x = s.number(0); return true;
        case 20: s.y = s.number(0); return true;
        case 42: bulge_ = s.number(0); return true;
        default: return IsAttributeCode(s.code) && s.sequence.of == EntitySequence::Of::Polyline;
        }
    }
    void Finish(EntityScan& s) override
    {
        EntitySequence& q = s.sequence;
        FigureStage& st = s.stage;
        const KindAttributes& a = *st.attributes;
        if (q.meshOpen) {
            q.mesh.Record(s.x, s.y, flags_, faceIndex_, s.meshEdges);
            for (const MeshEdge& e : s.meshEdges)
                st.addLine({e.x1, e.y1, 0}, {e.x2, e.y2, 0}, a.typ, a.col);
            return;
        }
        st.toPlan = q.polylineInPlane ? &q.polylinePlan : nullptr;
        const PolylinePoint v{s.x, s.y, bulge_};
        if (q.count == 0)
            q.first = v;
        else if (st.segmentOrBand(q.previous, v, q.widths, size_t(q.count - 1), a, q.bands))
            q.solids.push_back(st.solidOf(a));
        q.previous = v;
        ++q.count;
        st.toPlan = nullptr;
    }

private:
    double bulge_ = 0;
    int32_t flags_ = 0;
    std::array<int32_t, 4> faceIndex_{};
};

// The end of a polyline's vertices, or of an insertion's attributes, which
// closes no run.
class SeqendReader final : public EntityReader {
public:
    bool Pair(EntityScan& s) override
    {
        switch (s.code) {
        case 10: s.x = s.number(0); return true;
        case 20: s.y = s.number(0); return true;
        default: return IsAttributeCode(s.code) && s.sequence.of == EntitySequence::Of::Polyline;
        }
    }
    void Finish(EntityScan& s) override
    {
        EntitySequence& q = s.sequence;
        FigureStage& st = s.stage;
        const KindAttributes& a = *st.attributes;
        const bool polyline = q.of == EntitySequence::Of::Polyline;
        st.toPlan = polyline && q.polylineInPlane ? &q.polylinePlan : nullptr;
        if (polyline) {
            q.meshOpen = q.polylineInPlane = false;
            if (q.closed && q.count >= 2 &&
                st.segmentOrBand(q.previous, q.first, q.widths, size_t(q.count - 1), a, q.bands))
                q.solids.push_back(st.solidOf(a));
            st.stageBands(q.bands, q.solids);
        }
        q.bands.clear();
        q.solids.clear();
        q.widths.Start();
        q.count = 0;
        q.of = EntitySequence::Of::None;
        st.toPlan = nullptr;
    }
};

} // namespace

std::unique_ptr<EntityReader> MakePolylineReader() { return std::make_unique<PolylineReader>(); }
std::unique_ptr<EntityReader> MakeVertexReader() { return std::make_unique<VertexReader>(); }
std::unique_ptr<EntityReader> MakeSeqendReader() { return std::make_unique<SeqendReader>(); }

} // namespace dxf

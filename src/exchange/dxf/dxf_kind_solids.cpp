// SOLID and TRACE, a filled triangle or quadrilateral (a TRACE is a SOLID's
// four corners under another name), and 3DFACE, the outline of its three
// or four corners without the edges its flags hide.

#include "exchange/dxf/dxf_kinds.h"

namespace dxf {

namespace {

class CornersReader final : public EntityReader {
public:
    explicit CornersReader(bool face) : face_(face) {}
    void Start(EntityScan&) override
    {
        fourth_ = false;
        faceFlags_ = 0;
    }
    bool Pair(EntityScan& s) override
    {
        if (s.twoPointsPair())
            return true;
        switch (s.code) {
        case 12: s.x3 = s.number(0); return true;
        case 22: s.y3 = s.number(0); return true;
        case 13:
        case 23:
            (s.code == 13 ? s.x4 : s.y4) = s.number(0);
            fourth_ = true;
            return true;
        case 70:
            if (face_)
                faceFlags_ = s.integer(0);
            return true;
        default: return false;
        }
    }
    void Finish(EntityScan& s) override
    {
        const KindAttributes& a = *s.stage.attributes;
        const std::array<Tpointdbl, 4> corners{Tpointdbl{s.x, s.y}, {s.x2, s.y2}, {s.x3, s.y3},
                                               fourth_ ? Tpointdbl{s.x4, s.y4} : Tpointdbl{s.x3, s.y3}};
        if (!face_) {
            s.stage.addSolidOf(a, corners);
            return;
        }
        FaceEdges(corners, faceFlags_, s.meshEdges);
        for (const MeshEdge& e : s.meshEdges)
            s.stage.addLine({e.x1, e.y1, 0}, {e.x2, e.y2, 0}, LineTypeInRange(a.typ), a.col);
    }

private:
    bool face_;
    // Without a fourth corner it is a triangle.
    bool fourth_ = false;
    int32_t faceFlags_ = 0; // 1, 2, 4, 8: edges 1 to 4 hidden
};

} // namespace

std::unique_ptr<EntityReader> MakeSolidReader() { return std::make_unique<CornersReader>(false); }
std::unique_ptr<EntityReader> MakeTraceReader() { return std::make_unique<CornersReader>(false); }
std::unique_ptr<EntityReader> MakeFaceReader() { return std::make_unique<CornersReader>(true); }

} // namespace dxf

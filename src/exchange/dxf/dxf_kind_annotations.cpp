// LEADER and MULTILEADER, read by their own records (dxf_leaders): a note's
// lines, curves and arrows, and a multileader's text as an MTEXT. A curve is
// drawn as a spline is, an arrow of a block as an insertion of it. A note
// that draws nothing, a block in place of its text, or an arrow whose block
// the file lacks, is told.

#include "exchange/dxf/dxf_kinds.h"
#include "exchange/dxf/dxf_leaders.h"

namespace dxf {

namespace {

bool IsCommonCode(int code) { return code == 8 || code == 62 || code == 6 || code == 67; }

// Its spline and points are the reader's, worked in for each curve.
void StageAnnotation(EntityScan& s, const AnnotationFigures& f, const char* name, SplineEntity& spline,
                     std::vector<Tpointdbl>& points)
{
    FigureStage& st = s.stage;
    const KindAttributes& a = *st.attributes;
    if ((f.lines.empty() && f.curves.empty() && !f.text) || f.blockLeftOut)
        ++st.notRead[QLatin1String(name)];
    if (f.arrowsWithoutBlocks > 0)
        st.notRead[QLatin1String(name)] += f.arrowsWithoutBlocks;
    for (const std::array<Tpointdbl, 2>& l : f.lines)
        st.addLine({l[0].x, l[0].y, 0}, {l[1].x, l[1].y, 0}, LineTypeInRange(a.typ), a.col);
    for (const AnnotationCurve& c : f.curves) {
        spline.Start();
        spline.Through(c.through, c.start, c.end);
        if (!st.addSpline(spline, a, name, points))
            ++st.notRead[QLatin1String(name)];
    }
    for (const std::array<Tpointdbl, 3>& t : f.arrows)
        st.addSolidOf(a, {t[0], t[1], t[2], t[2]});
    for (const BlockArrow& b : f.blockArrows) {
        Insertion ins;
        ins.block = b.block;
        ins.kind = name;
        ins.arrow = true;
        ins.x = b.tip.x;
        ins.y = b.tip.y;
        ins.sx = ins.sy = b.size;
        ins.rot = b.rotation;
        ins.gives = true;
        ins.attributes = a;
        ins.glp = GroupOfLayerEntry(st.layerIndex);
        ins.lay = LayerOfLayerEntry(st.layerIndex);
        st.addInsertion(ins);
    }
    if (f.text)
        StageNoteText(s, *f.text, a.col);
}

class LeaderReader final : public EntityReader {
public:
    void Start(EntityScan&) override { leader_.Start(); }
    bool Pair(EntityScan& s) override
    {
        if (IsCommonCode(s.code))
            return false;
        leader_.Pair(s.code, s.v, s.number(0));
        return true;
    }
    void Finish(EntityScan& s) override
    {
        StageAnnotation(s, leader_.Figures(s.dimensionStyles), "LEADER", spline_, points_);
    }

private:
    LeaderEntity leader_;
    SplineEntity spline_;
    std::vector<Tpointdbl> points_;
};

class MultiLeaderReader final : public EntityReader {
public:
    void Start(EntityScan&) override { multiLeader_.Start(); }
    bool Pair(EntityScan& s) override
    {
        if (IsCommonCode(s.code))
            return false;
        multiLeader_.Pair(s.code, s.v, s.number(0));
        return true;
    }
    void Finish(EntityScan& s) override
    {
        StageAnnotation(s, multiLeader_.Figures(s.dimensionStyles), "MULTILEADER", spline_, points_);
    }

private:
    MultiLeaderEntity multiLeader_;
    SplineEntity spline_;
    std::vector<Tpointdbl> points_;
};

} // namespace

std::unique_ptr<EntityReader> MakeLeaderReader() { return std::make_unique<LeaderReader>(); }
std::unique_ptr<EntityReader> MakeMultiLeaderReader() { return std::make_unique<MultiLeaderReader>(); }

} // namespace dxf

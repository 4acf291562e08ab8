// LEADER and MULTILEADER, read by their own records (dxf_leaders): a note's
// lines and arrows, and a multileader's text as an MTEXT. A note that draws
// nothing, or a block in place of its text, is told.

#include "exchange/dxf/dxf_kinds.h"
#include "exchange/dxf/dxf_leaders.h"

namespace dxf {

namespace {

bool IsCommonCode(int code) { return code == 8 || code == 62 || code == 6 || code == 67; }

void StageAnnotation(EntityScan& s, const AnnotationFigures& f, const char* name)
{
    FigureStage& st = s.stage;
    const KindAttributes& a = *st.attributes;
    if ((f.lines.empty() && !f.text) || f.blockLeftOut)
        ++st.notRead[QLatin1String(name)];
    for (const std::array<Tpointdbl, 2>& l : f.lines)
        st.addLine({l[0].x, l[0].y, 0}, {l[1].x, l[1].y, 0}, LineTypeInRange(a.typ), a.col);
    for (const std::array<Tpointdbl, 3>& t : f.arrows)
        st.addSolidOf(a, {t[0], t[1], t[2], t[2]});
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
        StageAnnotation(s, leader_.Figures(s.dimensionStyles.Arrow(leader_.Style())), "LEADER");
    }

private:
    LeaderEntity leader_;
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
    void Finish(EntityScan& s) override { StageAnnotation(s, multiLeader_.Figures(), "MULTILEADER"); }

private:
    MultiLeaderEntity multiLeader_;
};

} // namespace

std::unique_ptr<EntityReader> MakeLeaderReader() { return std::make_unique<LeaderReader>(); }
std::unique_ptr<EntityReader> MakeMultiLeaderReader() { return std::make_unique<MultiLeaderReader>(); }

} // namespace dxf

// BLOCK and ENDBLK, which open and close a definition, and INSERT and
// DIMENSION, which place one: an insertion's figures are drawn after the
// file is read (dxf_blocks), a dimension's at the origin, its points having
// only made its block. An insertion keeps its layer, colour and line type,
// which the figures of its block on layer "0" or BYBLOCK take. A block that
// stands for an external reference holds nothing of the other file: it is
// kept with its path, to be told; a layout's block with the record it
// belongs to, which names the layout.

#include "exchange/dxf/dxf_kinds.h"

#include "exchange/dxf/dxf_leaders.h"
#include "exchange/dxf/dxf_ocs.h"
#include "exchange/dxf/dxf_text.h"

namespace dxf {

namespace {

class BlockReader final : public EntityReader {
public:
    void Start(EntityScan&) override
    {
        name_.clear();
        path_.clear();
        baseX_ = baseY_ = 0;
        flags_ = 0;
        record_ = 0;
        inGroup_ = false;
    }
    bool Pair(EntityScan& s) override
    {
        switch (s.code) {
        case 2: name_ = s.v.toByteArray(); break;
        case 10: baseX_ = s.number(0); break;
        case 20: baseY_ = s.number(0); break;
        case 70: flags_ = s.integer(0); break;
        case 1: path_ = DecodeEscapes(s.text(s.v)); break;
        // The owner, the block's record; the handles of an application's
        // group ("102 {" ... "102 }") are none of it.
        case 102: inGroup_ = s.v.startsWith('{'); break;
        case 330:
            if (!inGroup_ && record_ == 0)
                record_ = HandleOf(s.v);
            break;
        default: break;
        }
        return true;
    }
    void Finish(EntityScan& s) override
    {
        FigureStage& st = s.stage;
        st.blocks.push_back(BlockDefinition{baseX_, baseY_, {}});
        st.blockNames.push_back(DecodeEscapes(s.text(name_)));
        st.intoBlock = static_cast<int32_t>(st.blocks.size() - 1);
        // A layout's block holds its sheet: what its figures lack is the
        // layout's, told as it.
        st.intoLayoutBlock = IsPaperSpaceBlock(name_) || name_.toUpper() == "*MODEL_SPACE";
        if (!st.blockByName.contains(name_))
            st.blockByName.insert(name_, st.intoBlock);
        // An external reference (flag 4), or an overlay of one (8).
        if ((flags_ & 12) != 0)
            st.externalBlocks.push_back({st.intoBlock, DecodeEscapes(s.text(name_)), path_});
        if (record_ != 0 && IsPaperSpaceBlock(name_))
            st.layoutNaming.recordOfBlock.insert(st.intoBlock, record_);
    }

private:
    QByteArray name_;
    QString path_;
    double baseX_ = 0, baseY_ = 0;
    int flags_ = 0;
    uint64_t record_ = 0;
    bool inGroup_ = false;
};

class EndBlkReader final : public EntityReader {
public:
    void Start(EntityScan& s) override
    {
        s.stage.intoBlock = -1;
        s.stage.intoLayoutBlock = false;
    }
    bool Pair(EntityScan&) override { return true; }
    void Finish(EntityScan&) override {}
};

enum class Placing { Insert, Dimension, Table };

class InsertionReader final : public EntityReader {
public:
    InsertionReader(Placing placing, const char* kind)
        : dimension_(placing == Placing::Dimension), table_(placing == Placing::Table), kind_(kind)
    {
    }
    void Start(EntityScan&) override
    {
        insertion_ = Insertion{};
        insertion_.dimension = dimension_;
        insertion_.kind = kind_;
        insertion_.gives = true;
        if (table_)
            reference_.Start();
    }
    bool Pair(EntityScan& s) override
    {
        if (table_) {
            if (s.code == 8 || s.code == 62 || s.code == 6 || s.code == 67)
                return false;
            reference_.Pair(s.code, s.v, s.number(0));
            return true;
        }
        if (s.code == 2) {
            insertion_.block = s.v.toByteArray();
            return true;
        }
        if (dimension_)
            return false;
        switch (s.code) {
        case 10: insertion_.x = s.number(0); return true;
        case 20: insertion_.y = s.number(0); return true;
        case 41: insertion_.sx = s.number(1); return true;
        case 42: insertion_.sy = s.number(1); return true;
        case 50: insertion_.rot = s.number(0); return true;
        case 70: insertion_.cols = s.integer(1); return true;
        case 71: insertion_.rows = s.integer(1); return true;
        case 44: insertion_.colGap = s.number(0); return true;
        case 45: insertion_.rowGap = s.number(0); return true;
        default: return false;
        }
    }
    void Finish(EntityScan& s) override
    {
        if (table_) {
            reference_.PlaceInto(insertion_);
            insertion_.gives = true;
        }
        PlanMap plane;
        if (!dimension_ && !table_ && s.hasNormal && PlanOfNormal(s.normalX, s.normalY, s.normalZ, plane)) {
            if (plane.mirror) {
                // Seen from below: x negated, the turn reversed, kept as the
                // insertion's own scales and turn.
                insertion_.x = -insertion_.x;
                insertion_.sx = -insertion_.sx;
                insertion_.rot = -insertion_.rot;
                insertion_.colGap = -insertion_.colGap;
            } else {
                insertion_.inPlane = true;
                insertion_.plane = plane;
                insertion_.z = s.elevation;
            }
        }
        FigureStage& st = s.stage;
        insertion_.attributes = *st.attributes;
        insertion_.glp = GroupOfLayerEntry(st.layerIndex);
        insertion_.lay = LayerOfLayerEntry(st.layerIndex);
        st.addInsertion(insertion_);
        s.sequence.of = EntitySequence::Of::Insert;
    }

private:
    bool dimension_, table_;
    const char* kind_;
    Insertion insertion_;
    TableReference reference_;
};

} // namespace

std::unique_ptr<EntityReader> MakeBlockReader() { return std::make_unique<BlockReader>(); }
std::unique_ptr<EntityReader> MakeEndBlkReader() { return std::make_unique<EndBlkReader>(); }
std::unique_ptr<EntityReader> MakeInsertReader() { return std::make_unique<InsertionReader>(Placing::Insert, "INSERT"); }
std::unique_ptr<EntityReader> MakeDimensionReader()
{
    return std::make_unique<InsertionReader>(Placing::Dimension, "DIMENSION");
}
std::unique_ptr<EntityReader> MakeArcDimensionReader()
{
    return std::make_unique<InsertionReader>(Placing::Dimension, "ARC_DIMENSION");
}
std::unique_ptr<EntityReader> MakeLargeRadialDimensionReader()
{
    return std::make_unique<InsertionReader>(Placing::Dimension, "LARGE_RADIAL_DIMENSION");
}
std::unique_ptr<EntityReader> MakeTableReader() { return std::make_unique<InsertionReader>(Placing::Table, "ACAD_TABLE"); }

} // namespace dxf

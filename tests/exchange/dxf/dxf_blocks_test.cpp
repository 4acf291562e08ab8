// What the insertions of a file's block definitions make and draw, asked
// again and again of one expansion, as the open asks it of every layout and
// then of the drawing: each answer is the one a fresh expansion gives, the
// counts worked by hand, whatever was asked before.

#include "exchange/dxf/dxf_blocks.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace dxf_blocks_test {

using namespace dxf;

namespace {

StagedItem Line()
{
    StagedItem it;
    it.d.ztyp = DrSen;
    return it;
}

// A text that only claims its style, which draws nothing.
StagedItem StyleClaim()
{
    StagedItem it;
    it.d.ztyp = DrMozi;
    it.d.s = -1;
    return it;
}

StagedItem Inserting(int32_t insert)
{
    StagedItem it;
    it.insert = insert;
    return it;
}

// A inserts B, and B inserts A, each beside a line of its own; C inserts
// two copies of B beside a style's claim, and three of D, which holds two
// lines. E inserts D ten million times over. Insertions 3 to 7 stand
// outside the definitions, one for each of them.
struct File {
    enum : int32_t { A, B, C, D, E };
    std::vector<BlockDefinition> defs{
        {0, 0, {Inserting(0), Line()}},
        {0, 0, {Inserting(1), Line()}},
        {0, 0, {Inserting(2), StyleClaim(), Inserting(8)}},
        {0, 0, {Line(), Line()}},
        {0, 0, {Inserting(9)}},
    };
    std::vector<Insertion> inserts = [] {
        std::vector<Insertion> ins(10);
        const int32_t draws[] = {B, A, B, A, B, C, D, E, D, D};
        for (size_t i = 0; i < ins.size(); ++i)
            ins[i].definition = draws[i];
        ins[2].cols = 2;
        ins[8].rows = 3;
        ins[9].cols = 10000;
        ins[9].rows = 1000;
        return ins;
    }();
};

} // namespace

// From outside, A makes its insertion, its insertion of B, B's insertion
// of A (A being expanded: made, not followed), B's line and its own line:
// 5, 2 of them drawn; B the same. C makes its insertion; for each of the
// two copies of B that insertion, B's insertion of A, A's insertion of B
// (not followed), A's line and B's line, 5 a copy; its claim; and for each
// of the three copies of D that insertion and D's 2 lines: 1 + 10 + 1 + 9
// = 21, of which 2 x 2 + 3 x 2 = 10 drawn. D makes 3, 2 drawn. E makes
// 3 x 10^7: beyond the limit.
TEST(BlockExpansionCount, EachAnswerIsAFreshExpansionsWhateverWasAskedBefore)
{
    const File f;
    struct Want {
        int32_t insert;
        std::optional<ExpansionCount> count;
    };
    const Want want[] = {{5, ExpansionCount{21, 10}},
                         {3, ExpansionCount{5, 2}},
                         {7, std::nullopt},
                         {4, ExpansionCount{5, 2}},
                         {6, ExpansionCount{3, 2}},
                         {5, ExpansionCount{21, 10}},
                         {7, std::nullopt},
                         {3, ExpansionCount{5, 2}}};
    model::FigureKeptTable kept;
    const BlockExpansion asked(f.defs, f.inserts, kept);
    for (const Want& w : want) {
        SCOPED_TRACE(testing::Message() << "insertion " << w.insert);
        const std::vector<StagedItem> top{Inserting(w.insert)};
        const BlockExpansion fresh(f.defs, f.inserts, kept);
        for (const BlockExpansion* e : {&asked, &fresh}) {
            const std::optional<ExpansionCount> got = e->Count(top);
            ASSERT_EQ(got.has_value(), w.count.has_value());
            if (got) {
                EXPECT_EQ(got->made, w.count->made);
                EXPECT_EQ(got->drawn, w.count->drawn);
            }
        }
        if (w.count) {
            int64_t figures = 0;
            asked.Walk(top, [&](const StagedItem& it, const Placement&) { figures += DrawsFigure(it.d) ? 1 : 0; });
            EXPECT_EQ(figures, w.count->drawn) << "the figures a walk visits";
        }
    }
}

} // namespace dxf_blocks_test

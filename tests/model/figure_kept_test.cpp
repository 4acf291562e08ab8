// The store's table of what figures keep of their files: each value once,
// whatever order and copies it is asked for in, and a number no entry has
// naming nothing.

#include "model/figure_kept.h"

#include <gtest/gtest.h>

#include <utility>

namespace figure_kept_test {

namespace {

model::FigureKept Pen(uint16_t pen)
{
    model::FigureKept k;
    k.jwwHead = true;
    k.jwwPenColor = pen;
    return k;
}

TEST(FigureKeptTable, EachValueIsOneEntryAndANumberNoEntryHasNamesNothing)
{
    model::FigureKeptTable t;
    EXPECT_EQ(t.intern({}), 0u) << "nothing kept names no entry";
    // More pens than the entries looked at first hold, asked for in turn.
    for (int round = 0; round < 3; ++round)
        for (uint16_t pen = 1; pen <= 100; ++pen)
            EXPECT_EQ(t.intern(Pen(pen)), pen);
    EXPECT_EQ(t.size(), 100u);

    // Sizes equal as numbers are one entry, the zeros of both signs too.
    model::FigureKept a = Pen(1), b = Pen(1);
    a.jwwText = b.jwwText = true;
    a.jwwSpacing = 0.0;
    b.jwwSpacing = -0.0;
    EXPECT_EQ(t.intern(a), t.intern(b));
    EXPECT_EQ(t.size(), 101u);

    Rdata d;
    for (const uint32_t none : {0u, 102u, 0xFFFFFFFFu}) {
        d.kept = none;
        EXPECT_TRUE(t.of(d).empty()) << none;
    }
    d.kept = 7;
    EXPECT_TRUE(t.of(d) == Pen(7));

    // A table moved from starts again; the one moved to keeps the numbers.
    model::FigureKeptTable moved = std::move(t);
    EXPECT_EQ(moved.intern(Pen(7)), 7u);
    t = model::FigureKeptTable{};
    EXPECT_EQ(t.intern(Pen(7)), 1u);
}

// Entries adopted from another table keep their values under this table's
// numbers; a record of none keeps none, and a table adopting its own
// entries changes nothing.
TEST(FigureKeptTable, AdoptedEntriesKeepTheirValues)
{
    model::FigureKeptTable from, to;
    to.intern(Pen(5));
    std::vector<Rdata> records(3);
    records[0].kept = from.intern(Pen(9));
    records[1].kept = from.intern(Pen(5));
    model::AdoptKeptEntries(to, from, records);
    EXPECT_TRUE(to.of(records[0]) == Pen(9));
    EXPECT_EQ(records[1].kept, 1u);
    EXPECT_EQ(records[2].kept, 0u);
    model::AdoptKeptEntries(to, to, records);
    EXPECT_TRUE(to.of(records[0]) == Pen(9));
}

} // namespace
} // namespace figure_kept_test

// The steel size tables: how many rows each holds, the rows' names as the
// size lists show them, and the lookup's bounds.

#include "members/steel_size_tables.h"

#include <gtest/gtest.h>

#include <QString>

namespace steel_size_tables_test {

namespace {

using members::SteelSize;
using members::SteelSizeRow;
using members::SteelTable;

// Each count is checked against SteelRowCount and then bounds the row loop, so a table that
// changes length needs its number changed here.
TEST(SteelSizeTables, RowsOfEveryTable)
{
    struct Case {
        SteelTable t;
        int rows;
        bool six;
    } const cases[] = {
        {SteelTable::Hoso, 22, false},    {SteelTable::Cyu, 19, false},   {SteelTable::Hiro, 20, false},
        {SteelTable::Box, 64, false},     {SteelTable::Maru, 111, false}, {SteelTable::C, 45, false},
        {SteelTable::L, 53, false},       {SteelTable::Mizo, 16, true},   {SteelTable::CT, 29, false},
        {SteelTable::I, 20, true},        {SteelTable::AtL, 7, true},     {SteelTable::KeiMizo, 40, false},
        {SteelTable::KeiL, 6, false},     {SteelTable::Keitetu, 5, false},
        {SteelTable::PickerHoso, 22, false}, {SteelTable::PickerCyu, 19, false},
        {SteelTable::PickerHiro, 20, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(members::SteelRowCount(c.t), c.rows) << int(c.t);
        EXPECT_EQ(members::SteelHasSixColumns(c.t), c.six) << int(c.t);
        // Every row is a size: its first two columns are above 0.
        for (int i = 0; i < c.rows; ++i) {
            // SteelSizeRow takes the index by reference and may correct it, so it gets a copy
            // instead of the loop counter. The copy coming back unchanged shows that a valid index
            // is left alone.
            int k = i;
            const SteelSize s = SteelSizeRow(c.t, k);
            EXPECT_EQ(k, i);
            EXPECT_GT(s.c[0], 0) << int(c.t) << " row " << i;
            EXPECT_GT(s.c[1], 0) << int(c.t) << " row " << i;
            EXPECT_FALSE(s.name.isEmpty());
            // Five-column tables must leave the sixth value at 0. For the six-column ones nothing
            // is asked of it here; NamesOfTheFamilies checks samples.
            if (!c.six) {
                EXPECT_EQ(s.c[5], 0) << int(c.t) << " row " << i;
            }
        }
    }
}

TEST(SteelSizeTables, AnIndexOutsideIsTakenAsTheNearestRowAndWrittenBack)
{
    int i = -1;
    SteelSize s = SteelSizeRow(SteelTable::Hoso, i);
    EXPECT_EQ(i, 0);
    // The comparison is exact, including the padding between the numbers and the trailing blanks.
    EXPECT_EQ(s.name, QStringLiteral("H- 100 X  50 X  5.0 X 7  "));
    EXPECT_EQ(s.c[4], 8) << "r returned, not shown";
    // One past the end of the 22 rows, the nearest wrong index, has to come back as 21.
    i = 22;
    s = SteelSizeRow(SteelTable::Hoso, i);
    EXPECT_EQ(i, 21);
    EXPECT_EQ(s.c[0], 606);
    // Far outside the 45 rows; only the corrected index matters, so the returned size is dropped.
    i = 500;
    SteelSizeRow(SteelTable::C, i);
    EXPECT_EQ(i, 44);
}

// One sample row per family pins the name's format together with the values behind it. The sixth
// value is non-zero only in the samples from six-column tables.
TEST(SteelSizeTables, NamesOfTheFamilies)
{
    struct Case {
        SteelTable t;
        int row;
        const char16_t* name;
        double c0, c1, c5;
    } const cases[] = {
        {SteelTable::Hoso, 9, u"H- 300 X 150 X  6.5 X 9  ", 300, 150, 0},
        {SteelTable::Box, 0, u"□-  50 X  50 X 2.3", 50, 50, 0},
        {SteelTable::Maru, 18, u"○- 101.6 X 3.2", 101.6, 3.2, 0},
        {SteelTable::C, 13, u"C- 100 X  50 X  20 X 2.3", 100, 50, 0},
        {SteelTable::L, 0, u"Ｌ- 25 X 25 X3.0", 25, 25, 0},
        {SteelTable::Mizo, 3, u"[ -150 X 75 X6.5 X10.0", 150, 75, 5},
        // The tee's depth first: B 60, H 62.5.
        {SteelTable::CT, 2, u"CT-  63 X  60 X  6.0 X 8  ", 60, 62.5, 0},
        {SteelTable::I, 0, u"I- 100 X  75 X  5.0 X  8.0", 100, 75, 3.5},
        {SteelTable::AtL, 0, u"Ｌ- 200 X  90 X   9 X  14", 200, 90, 7},
        {SteelTable::KeiMizo, 0, u"[- 40 X 40 X 15 X3.2", 40, 40, 0},
        {SteelTable::KeiL, 5, u"Ｌ- 75 X 30 X3.2", 75, 30, 0},
        {SteelTable::Keitetu, 1, u"[- 65 X 45", 65, 45, 0},
    };
    // The index goes through a local because the cases are const and the lookup needs something it
    // can write to.
    for (const Case& c : cases) {
        int i = c.row;
        const SteelSize s = SteelSizeRow(c.t, i);
        EXPECT_EQ(s.name, QString::fromUtf16(c.name)) << int(c.t);
        EXPECT_EQ(s.c[0], c.c0) << int(c.t);
        EXPECT_EQ(s.c[1], c.c1) << int(c.t);
        EXPECT_EQ(s.c[5], c.c5) << int(c.t);
    }
}

TEST(SteelSizeTables, ThePickersMediumSeriesDiffersInOneRow)
{
    for (int i = 0; i < 19; ++i) {
        int a = i, b = i;
        const SteelSize dialog = SteelSizeRow(SteelTable::Cyu, a);
        const SteelSize picker = SteelSizeRow(SteelTable::PickerCyu, b);
        // Comparing the equality with `i != 16` works both ways: the third values must match in 18
        // rows and must differ in row 16, so making the two tables identical fails as well.
        EXPECT_EQ(dialog.c[2] == picker.c[2], i != 16) << i;
    }
    // The same variable serves all three lookups, since 16 is in range and is not rewritten.
    int i = 16;
    EXPECT_EQ(SteelSizeRow(SteelTable::PickerCyu, i).c[2], 16);
    EXPECT_EQ(SteelSizeRow(SteelTable::Cyu, i).c[2], 15);
    EXPECT_EQ(SteelSizeRow(SteelTable::Cyu, i).c[4], 18);
}

} // namespace

} // namespace steel_size_tables_test

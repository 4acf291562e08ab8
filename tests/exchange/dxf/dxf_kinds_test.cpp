// The table of entity kinds refuses, when it is compiled, a row its readers
// could not work from: a keyword given twice, or a kind that shares the
// layer, colour and line type of a kind no row names.

#include "exchange/dxf/dxf_kinds.h"

#include <gtest/gtest.h>

#include <QByteArrayView>

#include <span>
#include <string_view>

namespace dxf_kinds_test {

namespace {

using dxf::KindRow;
using P = dxf::KindPlane;
using A = dxf::KindAttributesRead;

constexpr KindRow kPolylineRun[] = {
    {"POLYLINE", P::ItsOwnWay, A::Figure, false, "VERTEX", nullptr},
    {"VERTEX", P::World, A::Figure, true, "", nullptr},
    {"SEQEND", P::World, A::Figure, true, "VERTEX", nullptr},
};
// The end of the run names a kind that is not there.
constexpr KindRow kMisspelt[] = {
    {"POLYLINE", P::ItsOwnWay, A::Figure, false, "VERTEX", nullptr},
    {"VERTEX", P::World, A::Figure, true, "", nullptr},
    {"SEQEND", P::World, A::Figure, true, "VERTX", nullptr},
};
// The second VERTEX row would never be read.
constexpr KindRow kTwice[] = {
    {"VERTEX", P::World, A::Figure, true, "", nullptr},
    {"SEQEND", P::World, A::Figure, true, "VERTEX", nullptr},
    {"VERTEX", P::Own, A::Figure, true, "", nullptr},
};
// SEQEND would keep its attributes at VERTEX's row, which VERTEX does not
// use: the two would not share them.
constexpr KindRow kChained[] = {
    {"POLYLINE", P::ItsOwnWay, A::Figure, false, "", nullptr},
    {"VERTEX", P::World, A::Figure, true, "POLYLINE", nullptr},
    {"SEQEND", P::World, A::Figure, true, "VERTEX", nullptr},
};
constexpr KindRow kNoKeyword[] = {
    {"", P::World, A::Figure, true, "", nullptr},
};

static_assert(dxf::KindRowsHold(kPolylineRun));
static_assert(!dxf::KindRowsHold(kMisspelt));
static_assert(!dxf::KindRowsHold(kTwice));
static_assert(!dxf::KindRowsHold(kChained));
static_assert(!dxf::KindRowsHold(kNoKeyword));
static_assert(dxf::RowOfKeyword(kPolylineRun, "SEQEND") == 2);
static_assert(dxf::RowOfKeyword(kPolylineRun, "VERTX") == -1);

} // namespace

TEST(DxfKindRows, ATableWhoseKindSharesAnUnnamedKindsAttributesOrRepeatsAKeywordDoesNotHold)
{
    struct Case {
        const char* what;
        std::span<const KindRow> rows;
        bool holds;
    };
    const Case cases[] = {
        {"a polyline's run sharing its vertices' attributes", kPolylineRun, true},
        {"SEQEND sharing VERTX's", kMisspelt, false},
        {"VERTEX given twice", kTwice, false},
        {"SEQEND sharing the attributes of a kind that shares another's", kChained, false},
        {"a row of no keyword", kNoKeyword, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dxf::KindRowsHold(c.rows), c.holds) << c.what;
}

// The table the reader works from: every keyword finds its own row, and every
// kind keeps its attributes at a row of the scan's.
TEST(DxfKindRows, EveryKindOfTheReaderIsFoundByItsKeywordAndKeepsItsAttributesAtARow)
{
    const std::span<const KindRow> rows = dxf::EntityKinds();
    const dxf::KindReaders readers;
    ASSERT_EQ(readers.size(), rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        const std::string_view keyword = rows[k].keyword;
        EXPECT_EQ(dxf::KindOf(QByteArrayView(keyword.data(), qsizetype(keyword.size()))), int(k))
            << keyword;
        const int slot = readers.slotOf(int(k));
        ASSERT_GE(slot, 0) << keyword;
        ASSERT_LT(size_t(slot), rows.size()) << keyword;
        EXPECT_EQ(rows[size_t(slot)].keyword, rows[k].attributesOf.empty() ? keyword : rows[k].attributesOf);
    }
    EXPECT_EQ(rows[size_t(readers.slotOf(dxf::KindOf("SEQEND")))].keyword, "VERTEX");
}

} // namespace dxf_kinds_test

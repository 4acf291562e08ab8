// The columns of an MTEXT as its pairs give them, in its embedded object and
// in its XDATA, damaged ones too; and where its lines stand in them.

#include "exchange/dxf/dxf_mtext_columns.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <limits>
#include <vector>

namespace dxf_mtext_columns_test {

namespace {

constexpr int kOpen = std::numeric_limits<int>::max();

struct Pair {
    int code;
    const char* value;
};

// The columns of an MTEXT whose pairs after its text are `pairs`: those
// below 1000 its embedded object's, the others its XDATA.
dxf::MTextColumns ColumnsOf(const std::vector<Pair>& pairs)
{
    dxf::MTextColumnReader r;
    for (const Pair& p : pairs) {
        bool ok = false;
        const double n = QByteArray(p.value).toDouble(&ok);
        const double number = ok ? n : std::numeric_limits<double>::quiet_NaN();
        if (p.code >= 1000)
            r.xdataPair(p.code, p.value, number);
        else
            r.embeddedPair(p.code, number);
    }
    return r.columns();
}

} // namespace

// Static and dynamic columns in either place give their number (open for
// dynamic ones of an automatic height, whose number is 0) and the step of
// a width and a gutter; the heights that follow their count in the XDATA
// are no keys. No columns: type 0 or a kind the format does not know, a
// width of 0 or no number, a negative gutter or one that is no number, a
// step beyond the finite numbers; XDATA of another application, or outside
// the column information.
TEST(DxfMTextColumns, PairsGiveTheColumnsOrNone)
{
    const std::vector<Pair> xdataHeader = {{1001, "ACAD"}, {1000, "ACAD_MTEXT_COLUMN_INFO_BEGIN"}};
    const auto xdata = [&](std::vector<Pair> body, std::vector<Pair> head = {}) {
        std::vector<Pair> all = head.empty() ? xdataHeader : head;
        all.insert(all.end(), body.begin(), body.end());
        all.push_back({1000, "ACAD_MTEXT_COLUMN_INFO_END"});
        return all;
    };
    const std::vector<Pair> xdataStatic = {{1070, "75"}, {1070, "1"}, {1070, "76"}, {1070, "3"},
                                           {1070, "48"}, {1040, "40.0"}, {1070, "49"}, {1040, "5.0"}};
    const struct {
        const char* what;
        std::vector<Pair> pairs;
        int count;
        double step;
    } cases[] = {
        {"embedded, static", {{70, "1"}, {71, "1"}, {72, "3"}, {44, "40.0"}, {45, "5.0"}, {73, "0"}}, 3, 45},
        {"embedded, dynamic of heights", {{71, "2"}, {72, "2"}, {44, "40"}, {45, "5"}, {46, "20"}, {46, "0"}}, 2, 45},
        {"embedded, dynamic of an automatic height", {{71, "2"}, {72, "0"}, {44, "40"}, {45, "0"}}, kOpen, 40},
        {"embedded, no columns", {{71, "0"}, {72, "1"}, {44, "40"}, {45, "5"}}, 0, 0},
        {"embedded, unknown type", {{71, "3"}, {72, "2"}, {44, "40"}, {45, "5"}}, 0, 0},
        {"embedded, width 0", {{71, "1"}, {72, "2"}, {44, "0"}, {45, "5"}}, 0, 0},
        {"embedded, width no number", {{71, "1"}, {72, "2"}, {44, "nan"}, {45, "5"}}, 0, 0},
        {"embedded, no width", {{71, "1"}, {72, "2"}, {45, "5"}}, 0, 0},
        {"embedded, negative gutter", {{71, "1"}, {72, "2"}, {44, "40"}, {45, "-5"}}, 0, 0},
        {"embedded, endless step", {{71, "1"}, {72, "2"}, {44, "1e308"}, {45, "1e308"}}, 0, 0},
        {"embedded, count no whole number", {{71, "1"}, {72, "2.5"}, {44, "40"}, {45, "5"}}, kOpen, 45},
        {"XDATA, static", xdata(xdataStatic), 3, 45},
        {"XDATA, heights before the width",
         xdata({{1070, "75"}, {1070, "2"}, {1070, "76"}, {1070, "2"}, {1070, "50"}, {1070, "2"}, {1040, "48"},
                {1040, "49"}, {1070, "48"}, {1040, "40"}, {1070, "49"}, {1040, "5"}}),
         2, 45},
        {"XDATA, heights cut short",
         xdata({{1070, "75"}, {1070, "1"}, {1070, "50"}, {1070, "30000"}, {1040, "20"}, {1070, "48"}, {1040, "40"},
                {1070, "49"}, {1040, "5"}}),
         kOpen, 45},
        {"XDATA of another application", xdata(xdataStatic, {{1001, "OTHER"}, {1000, "ACAD_MTEXT_COLUMN_INFO_BEGIN"}}),
         0, 0},
        {"XDATA outside the column information",
         [&] {
             std::vector<Pair> p = {{1001, "ACAD"}, {1000, "ACAD_MTEXT_DEFINED_HEIGHT_BEGIN"}};
             p.insert(p.end(), xdataStatic.begin(), xdataStatic.end());
             return p;
         }(),
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const dxf::MTextColumns got = ColumnsOf(c.pairs);
        EXPECT_EQ(got.count, c.count);
        EXPECT_EQ(got.step, c.step);
    }
}

// The lines of three columns 45 apart, 2.5 high at the spacing factor 1.2:
// each line 5/3 * 2.5 * 1.2 = 5 below the one before it in its column, each
// column's first at the top; the block as deep as the first column.
TEST(DxfMTextColumns, LinesStandInTheirColumns)
{
    std::vector<dxf::MTextLine> lines = {
        {"a", 2.5, -1, 0}, {"b", 2.5, -1, 0}, {"c", 2.5, -1, 0}, {"d", 2.5, -1, 1}, {"e", 2.5, -1, 2}, {"f", 5, -1, 2},
    };
    const dxf::MTextLinePlaces p = dxf::PlaceMTextLines(lines, 1.2, 45);
    EXPECT_EQ(p.along, (std::vector<double>{0, 0, 0, 45, 90, 90}));
    const double want[] = {0, 5, 10, 0, 0, 10};
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_NEAR(p.down[i], want[i], 1e-12) << i;
    EXPECT_NEAR(p.below, 10, 1e-12);
}

} // namespace dxf_mtext_columns_test

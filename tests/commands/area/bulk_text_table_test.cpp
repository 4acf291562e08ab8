// The table of texts of the bulk text editor: rows, comment and empty lines,
// columns kept by empty cells, the row pitch from the style, the cell
// instructions with their column checks and cut decimals, long lines, the
// row limit, and the hand-over to the placement as one operation.

#include "area_fixture.h"
#include "commands/area/tabulation_commands.h"
#include "commands/area/tabulation_object.h"
#include "model/main_settings_records.h"
#include "platform/message_box.h"
#include "tabulation_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace bulk_text_table_test {

namespace {

// Says that columns after the current position can't be given and that the number is changed to
// the one just before it. The tests below compare the whole text, so any change of wording in the
// program has to be made here too.
const QString kLaterColumn =
    QStringLiteral(u"現位置から後は指定できません！番号を現位置から一つ前に変更します。");

// The layout reads its spacings from the global MemoSettei, so the records are reset before and
// after each test; otherwise one test's row pitch or decimals would leak into the next. The
// expected positions below rest on a row pitch of 5 and a column pitch of 20.
struct BulkTextTable : ::testing::Test {
    platform::MessageBoxRecorder boxes;
    void SetUp() override
    {
        model::ResetMainSettingsRecords();
        MemoSettei.memo_h = 5;
        MemoSettei.memo_xkan = 20;
        MemoSettei.memo_gyo = 500;
        MemoSettei.memo_keta = 3;
        MemoSettei.memo_kiten = 0;
    }
    void TearDown() override { model::ResetMainSettingsRecords(); }

    // Style 1 is 3 mm high, style 3 5 mm.
    static TKaberyouobj Table(const QStringList& lines, uint8_t style = 1)
    {
        TRRmoziretu2 styles = tabulation_test::Styles();
        styles[3] = styles[1];
        // takasa counts tenths of a millimetre, so 50 is the 5 mm that the row pitch test relies
        // on.
        styles[3].takasa = 50;
        TKaberyouobj o(3, 4, styles, style, 1, KaberyouIkkatu);
        o.HyouSakuZu(3, 4, lines);
        return o;
    }
    // Text, column and row of every record, with the spacings of the test.
    struct Cell {
        QString text;
        double x, y;
    };
    static std::vector<Cell> Cells(const TKaberyouobj& o)
    {
        std::vector<Cell> out;
        // A record holds only the index of its text; the string itself lies in HyouStrData.
        for (const Rdata& r : o.HyouData)
            out.push_back({o.HyouStrData.value(r.s), r.mx1, r.my1});
        return out;
    }
};

} // namespace

TEST_F(BulkTextTable, RowsCommentsEmptyLinesAndEmptyCells)
{
    const TKaberyouobj o = Table({QStringLiteral("10\t20\t$+ 1,2"), QStringLiteral("  # note"),
                                  QString(), QStringLiteral("\t"), QStringLiteral("a\t \tb")});
    const std::vector<Cell> cells = Cells(o);
    ASSERT_EQ(cells.size(), 5u);
    // Rows go down by 5. The comment line takes no row, while the empty line and the line with
    // only a tab take one each, so "a" lands in the fourth row at -15. The blank cell between "a"
    // and "b" makes no record but keeps its column, which puts "b" at 2 * 20 = 40.
    const Cell want[] = {{"10", 0, 0},  {"20", 20, 0},  {"30", 40, 0},
                         {"a", 0, -15}, {"b", 40, -15}};
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].text, want[i].text) << i;
        EXPECT_NEAR(cells[i].x, want[i].x, 1e-9) << i;
        EXPECT_NEAR(cells[i].y, want[i].y, 1e-9) << i;
    }
    for (const Rdata& r : o.HyouData) {
        EXPECT_EQ(r.ztyp, DrMozi);
        EXPECT_EQ(r.no, 1);
        EXPECT_EQ(r.glp, 3);
        EXPECT_EQ(r.lay, 4);
    }
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_TRUE(Table({}).HyouData.empty());
}

TEST_F(BulkTextTable, RowPitchFromTheStyleWhenTheSpacingIsNotPositiveAndTheAnchorApplies)
{
    MemoSettei.memo_h = -1;
    TKaberyouobj o = Table({QStringLiteral("a"), QStringLiteral("b")}, 3);
    ASSERT_EQ(o.HyouData.size(), 2u);
    // With the 5 mm style a spacing of -1 gives a pitch of 6, and 0 below gives exactly the text
    // height.
    EXPECT_NEAR(o.HyouData[0].my1 - o.HyouData[1].my1, 6, 1e-9);
    MemoSettei.memo_h = 0;
    o = Table({QStringLiteral("a"), QStringLiteral("b")}, 3);
    EXPECT_NEAR(o.HyouData[0].my1 - o.HyouData[1].my1, 5, 1e-9);
    // Anchored right-top, a text ends on its point and hangs below it.
    MemoSettei.memo_h = 5;
    MemoSettei.memo_kiten = 4;
    o = Table({QStringLiteral("abc")});
    EXPECT_NEAR(o.HyouData[0].mx2, 0, 1e-9);
    EXPECT_NEAR(o.HyouData[0].my1, -3, 1e-9);
}

TEST_F(BulkTextTable, CellInstructions)
{
    struct Case {
        const char16_t* cell;
        // Counted from 0, while the column numbers inside an instruction count from 1. A cell in
        // column 2 is thus the third one and may refer to 1 and 2 at most.
        int column;
        int keta;
        const char16_t* want;
        // One message for each bound that had to be corrected: in column 2, "$+,3,4" has both
        // bounds pulled back to 2, giving 20 and two messages.
        size_t messages;
    };
    // Columns 1 to 3 hold 10, 20 and 0; 2.998 and -2.998 in 4 and 5.
    const Case cases[] = {
        {u"$+ 1,2", 5, 3, u"30", 0},
        {u"$+,1,3", 5, 3, u"30", 0},
        {u"$* 1,2,0.5", 5, 3, u"100", 0},
        {u"$X,1,2", 5, 3, u"200", 0},
        {u"$x,1,1", 5, 3, u"10", 0},
        {u"$-,2,1", 5, 3, u"10", 0},
        {u"$/,1,2", 5, 3, u"0.5", 0},
        {u"$/,1,3", 5, 3, u"0", 0},        // by 0
        {u"$+,2,1", 5, 3, u"0", 0},        // to before from
        {u"$+,1,2,0", 5, 3, u"30", 0},     // factor 0 is 1
        {u"$+,1,2,x", 5, 3, u"30", 0},     // unread factor is 1
        {u"$?,1,2", 5, 3, u"0", 0},        // no such operator
        {u"$+,4,4", 5, 2, u"2.99", 0},     // cut, not rounded
        {u"$+,5,5", 5, 2, u"-2.99", 0},
        {u"$+,4,4", 5, 0, u"2", 0},
        {u"$+,-2,1", 5, 3, u"10", 0},      // below 1 counts as 1
        {u"$+,0,2", 5, 3, u"30", 0},
        {u"$/ 1,3", 2, 3, u"0.5", 1},      // to corrected to the column before
        {u"$+,3,4", 2, 3, u"20", 2},       // both corrected
        {u"$+,1,1", 0, 3, u"0", 2},        // nothing lies left of the first column
        {u"10", 5, 3, u"10", 0},
        {u" $+,1,2", 5, 3, u" $+,1,2", 0}, // not an instruction
    };
    for (const Case& c : cases) {
        boxes.clear();
        MemoSettei.memo_keta = static_cast<uint8_t>(c.keta);
        // Built anew for each case, so that no case depends on what an earlier one left in the
        // list.
        std::vector<double> values{10, 20, 0, 2.998, -2.998};
        EXPECT_EQ(TKaberyouobj::RetuKeisan(values, c.column, QString::fromUtf16(c.cell)),
                  QString::fromUtf16(c.want))
            << QString::fromUtf16(c.cell).toStdString() << " in " << c.column;
        ASSERT_EQ(boxes.boxes().size(), c.messages) << QString::fromUtf16(c.cell).toStdString();
        for (const auto& b : boxes.boxes())
            EXPECT_EQ(b.text, kLaterColumn);
    }
}

TEST_F(BulkTextTable, ALaterColumnIsToldAndTheColumnBeforeIsUsed)
{
    // The instruction stands in the third cell and names itself as the end of its range. The end
    // is pulled back to 2, and 6 / 3 gives 2.
    const TKaberyouobj o = Table({QStringLiteral("6\t3\t$/ 1,3")});
    EXPECT_EQ(tabulation_test::Texts(o), (QStringList{"6", "3", "2"}));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, kLaterColumn);
}

TEST_F(BulkTextTable, LongLinesLayOutAndTheRowLimitCountsCommentLines)
{
    QStringList cells;
    for (int i = 1; i <= 45; ++i)
        cells << QString::number(i);
    // The sum of 1 to 45 is 45 * 46 / 2 = 1035; its cell is the 46th, 45 column pitches from the
    // start.
    cells << QStringLiteral("$+,1,45");
    TKaberyouobj o = Table({cells.join(u'\t')});
    ASSERT_EQ(o.HyouData.size(), 46u);
    EXPECT_EQ(o.HyouStrData.last(), QStringLiteral("1035"));
    EXPECT_NEAR(o.HyouData.back().mx1, 45 * 20, 1e-9);

    // The limit is used up by "a", "#" and "b", so "c" and "d" are dropped although only two texts
    // were laid out.
    MemoSettei.memo_gyo = 3;
    o = Table({"a", "#", "b", "c", "d"});
    EXPECT_EQ(tabulation_test::Texts(o), (QStringList{"a", "b"}));
}

// The base SetUp has to run first, since the lines after it write through box. The angle of 30 and
// the b_x of 2 differ from the 0 and 1 expected after the hand-over, so the test passes only if
// the command resets them.
struct BulkTextTableCommand : areatest::AreaFixture {
    void SetUp() override
    {
        AreaFixture::SetUp();
        MemoSettei.memo_h = 5;
        MemoSettei.memo_xkan = 20;
        MemoSettei.memo_gyo = 500;
        MemoSettei.memo_moziNo = 2;
        box->FPencol = 6;
        box->SunPo.H_kakudo = 30;
        box->SunPo.b_x = 2;
    }
    void TearDown() override
    {
        model::ResetMainSettingsRecords();
        AreaFixture::TearDown();
    }
};

TEST_F(BulkTextTableCommand, TheTableGoesToThePlacementInItsStyleAndPenUnturned)
{
    ASSERT_TRUE(KaberyouHyou_Hozon(*box, KaberyouIkkatu, {"1\t2", "3"}));
    ASSERT_EQ(store().FCopydata.size(), 3u);
    EXPECT_EQ(store().FDDStrList, (QStringList{"1", "2", "3"}));
    // The style number comes from memo_moziNo and the pen from FPencol, both set in SetUp.
    for (const Rdata& r : store().FCopydata) {
        EXPECT_EQ(r.no, 2);
        EXPECT_EQ(r.col, 6);
    }
    EXPECT_EQ(box->FButonType, dtcopyMenseki);
    EXPECT_EQ(box->SunPo.H_kakudo, 0);
    EXPECT_EQ(box->SunPo.b_x, 1);
}

} // namespace bulk_text_table_test

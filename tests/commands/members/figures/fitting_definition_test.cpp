// Fittings built from definition texts: the text's lines, count line,
// separators and fields, the selection of a fitting, the separator's depth
// and frame width, and the rows of plan, section and elevation fittings, for
// placing and for previews.

#include "commands/members/figures/fitting_definition.h"

#include "model/main_settings_records.h"
#include "platform/text_file.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <cmath>
#include <vector>

namespace fitting_definition_test {

namespace {

// Every case starts from the program's initial settings: 1700 wide, 2000
// high, depth 70, frame width 35, fitting 2 of a plan.
class FittingDefinition : public ::testing::Test {
protected:
    void SetUp() override { RFirstData5 = RFirstData5Record{}; }
    void TearDown() override { RFirstData5 = RFirstData5Record{}; }
};

QStringList Fixture(const QString& name)
{
    QStringList lines;
    EXPECT_TRUE(platform::TextFile::ReadLines(test_support::TestData(QStringLiteral("fittings/") + name),
                                              lines));
    return lines;
}

// Fitting `number` of `text` in the view `view`, built for placing at 1:50.
TTateguHeiDanobj Place(const QStringList& text, uint8_t view, uint8_t number)
{
    RFirstData5.Tate_Type = view;
    RFirstData5.Taichi_ban = number;
    TTateguHeiDanobj b(50);
    b.HeimenKeisan(text);
    EXPECT_EQ(b.kazu, int32_t(b.TTateguData.size()));
    return b;
}

// The browser's preview of fitting `number`: 1:50, 800 mm wide.
TTateguHeiDanobj Preview(const QStringList& text, uint8_t view, uint8_t number)
{
    RFirstData5.Tate_Type = view;
    TTateguHeiDanobj b(50);
    b.HeimenKeisanview(text, number, 800);
    EXPECT_EQ(b.kazu, int32_t(b.TTateguData.size()));
    return b;
}

// A text of two fittings: title, count, then `rows` as written.
QStringList Text(const QStringList& rows)
{
    QStringList t{QStringLiteral("# test"), QStringLiteral("2")};
    t += rows;
    return t;
}

struct Line {
    double x1, y1, x2, y2;
};

void ExpectLine(const Rdata& r, Line l)
{
    ASSERT_EQ(r.ztyp, DrSen);
    EXPECT_DOUBLE_EQ(r.x1, l.x1);
    EXPECT_DOUBLE_EQ(r.y1, l.y1);
    EXPECT_DOUBLE_EQ(r.x2, l.x2);
    EXPECT_DOUBLE_EQ(r.y2, l.y2);
}

} // namespace

// ---- Plan and section rows ----

TEST_F(FittingDefinition, PlanRowsTakeThePitchTheJambRulesGridCodesAndSwingArcs)
{
    const TTateguHeiDanobj b = Place(Fixture(QStringLiteral("plan_fittings.dat")), 0, 1);
    EXPECT_EQ(b.TateguSousu(), 4);
    EXPECT_EQ(b.Bunkatukazu, 3);
    EXPECT_DOUBLE_EQ(b.BunkatuPitch, 17); // 1700 / 2 / 50
    EXPECT_FALSE(b.WakuMikomi_kotei);
    ASSERT_EQ(b.TTateguData.size(), 7u);
    const std::vector<Rdata>& d = b.TTateguData;

    // Near jamb: -22 stands for the frame width 35.
    ExpectLine(d[0], {-0.7, 0, -0.7, 1.4});
    EXPECT_EQ(d[0].col, 3);
    EXPECT_EQ(d[0].typ, 1);
    EXPECT_EQ(d[0].lay, 0);
    EXPECT_EQ(d[0].sflg2, Sflg2Generated);
    EXPECT_EQ(d[0].glp, 0);
    // Far jamb of a plan: 22 stands for +35.
    ExpectLine(d[1], {34.7, 0, 34.7, 1.4});
    // Grid codes 10002 and 10003: points 2 and 3, offsets as written.
    ExpectLine(d[2], {-22.0 / 50 + 17, 0, -22.0 / 50 + 34, 1.4});
    EXPECT_EQ(d[2].lay, 10); // field 9 "A"
    EXPECT_EQ(d[2].sflg2, Sflg2Generated);

    // E row of kind "03", 90 degrees: the arc from the direction of P2,
    // then P1-P2 and P1-P2'.
    ASSERT_EQ(d[3].ztyp, Dren);
    EXPECT_DOUBLE_EQ(d[3].ex1, 0);
    EXPECT_DOUBLE_EQ(d[3].ey1, 0);
    EXPECT_DOUBLE_EQ(d[3].r, 17);
    EXPECT_DOUBLE_EQ(d[3].kaisikaku, 0);
    EXPECT_DOUBLE_EQ(d[3].syurokaku, 90);
    EXPECT_DOUBLE_EQ(d[3].henpei, 1);
    EXPECT_DOUBLE_EQ(d[3].katamuki, 0);
    EXPECT_EQ(d[3].lay, 2); // field 9 "12"
    ExpectLine(d[4], {0, 0, 17, 0});
    EXPECT_EQ(d[4].lay, 2);
    EXPECT_EQ(d[4].sflg2, 0);
    ASSERT_EQ(d[5].ztyp, DrSen);
    EXPECT_NEAR(d[5].x2, 0, 1e-12);
    EXPECT_DOUBLE_EQ(d[5].y2, 17);
    // E row of kind "3": the kind digit is the second character, so 0: the
    // arc alone; field 9 "-5" is layer 0.
    ASSERT_EQ(d[6].ztyp, Dren);
    EXPECT_EQ(d[6].lay, 0);
}

TEST_F(FittingDefinition, ASectionKeepsTheFarJambOffsetsAsWritten)
{
    const TTateguHeiDanobj b = Place(Fixture(QStringLiteral("plan_fittings.dat")), 1, 1);
    ASSERT_EQ(b.TTateguData.size(), 7u);
    ExpectLine(b.TTateguData[0], {-0.7, 0, -0.7, 1.4}); // near jamb in both views
    ExpectLine(b.TTateguData[1], {34.44, 0, 34.44, 1.4});
}

TEST_F(FittingDefinition, AnSRowScalesDepthsAndJambOffsetsToTheSettings)
{
    RFirstData5.TaWakuHaba = 25;
    const TTateguHeiDanobj b = Place(Fixture(QStringLiteral("plan_fittings.dat")), 0, 2);
    EXPECT_TRUE(b.Kizyun_Sitei);
    EXPECT_DOUBLE_EQ(b.Y_Hiritu, 0.7);
    EXPECT_DOUBLE_EQ(b.W_Hiritu, 0.5);
    ASSERT_EQ(b.TTateguData.size(), 1u);
    ExpectLine(b.TTateguData[0], {-0.5, 0, -0.5, 1.4});
    EXPECT_EQ(b.TTateguData[0].col, 4);
    EXPECT_EQ(b.TTateguData[0].typ, 2);
    EXPECT_EQ(b.TTateguData[0].lay, 0); // "100": three characters
    EXPECT_EQ(b.TTateguData[0].sflg2, 0);
}

TEST_F(FittingDefinition, TheSeparatorsDepthAndFrameWidthOutweighAnSRowAndAreKeptForPlacing)
{
    const TTateguHeiDanobj b = Place(Fixture(QStringLiteral("plan_fittings.dat")), 0, 3);
    EXPECT_TRUE(b.WakuMikomi_kotei);
    EXPECT_FALSE(b.Kizyun_Sitei);
    EXPECT_DOUBLE_EQ(b.Y_Hiritu, 1);
    EXPECT_DOUBLE_EQ(b.W_Hiritu, 1);
    ASSERT_EQ(b.TTateguData.size(), 1u);
    ExpectLine(b.TTateguData[0], {-0.8, 0, -0.8, 1.4}); // -21 stands for -40
    // "0A" is neither a number nor a letter: emptied, layer 0 and marked.
    EXPECT_EQ(b.TTateguData[0].lay, 0);
    EXPECT_EQ(b.TTateguData[0].sflg2, Sflg2Generated);
    EXPECT_DOUBLE_EQ(RFirstData5.TaMikomi, 100);
    EXPECT_DOUBLE_EQ(RFirstData5.TaWakuHaba, 40);
}

TEST_F(FittingDefinition, APreviewKeepsTheSeparatorsSizesToItselfAndLeavesTheSettingsAlone)
{
    RFirstData5.TaMikomi = 55;
    RFirstData5.TaWakuHaba = 30;
    const RFirstData5Record before = RFirstData5;
    const TTateguHeiDanobj b = Preview(Fixture(QStringLiteral("plan_fittings.dat")), 0, 3);
    EXPECT_EQ(b.Meisyou(), QStringLiteral("開き戸"));
    EXPECT_TRUE(b.WakuMikomi_kotei);
    EXPECT_DOUBLE_EQ(b.yomuMikomi, 100);
    EXPECT_DOUBLE_EQ(b.yomuWaku, 40);
    // The preview reads no S row; the separator's frame width still counts.
    ASSERT_EQ(b.TTateguData.size(), 1u);
    ExpectLine(b.TTateguData[0], {-0.8, 0, -0.8, 1.4});
    EXPECT_DOUBLE_EQ(RFirstData5.TaMikomi, before.TaMikomi);
    EXPECT_DOUBLE_EQ(RFirstData5.TaWakuHaba, before.TaWakuHaba);
    EXPECT_EQ(RFirstData5.Taichi_ban, before.Taichi_ban);
    EXPECT_EQ(RFirstData5.TaFileHen, before.TaFileHen);
}

TEST_F(FittingDefinition, APreviewWithoutSeparatorSizesHasNoFrameWidthForTheJambs)
{
    const TTateguHeiDanobj b = Preview(Fixture(QStringLiteral("plan_fittings.dat")), 0, 1);
    EXPECT_EQ(b.ZenMeisyou(), QStringLiteral("平面建具 試験用"));
    EXPECT_EQ(b.Meisyou(), QStringLiteral("引違い"));
    EXPECT_EQ(b.TateguSousu(), 4);
    EXPECT_DOUBLE_EQ(b.BunkatuPitch, 8); // 800 / 2 / 50
    ASSERT_EQ(b.TTateguData.size(), 7u);
    ExpectLine(b.TTateguData[0], {0, 0, 0, 1.4});
    ExpectLine(b.TTateguData[1], {16, 0, 16, 1.4});
}

TEST_F(FittingDefinition, AnERowOfKindSevenAddsNothing)
{
    const TTateguHeiDanobj b = Place(Fixture(QStringLiteral("plan_fittings.dat")), 0, 4);
    EXPECT_EQ(b.Bunkatukazu, 2);
    EXPECT_EQ(b.kazu, 0);
    EXPECT_TRUE(b.TTateguData.empty());
}

TEST_F(FittingDefinition, ERowAnglesFoldIntoOneTurn)
{
    // P1 at the origin, P2 at (1, 1): d = 45.
    struct Case {
        const char* turn;
        double kaisi, syuro;
    } cases[] = {
        {"-90", 315, 45},
        {"-45", 360, 45}, // d + A = 0 gives 360
        {"30", 45, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        const QStringList text = Text({"990", "2 扉", QStringLiteral("1 2 0 0 -1650 50 1 1 0 E %1 02").arg(c.turn),
                                       "991"});
        const TTateguHeiDanobj b = Place(text, 0, 1);
        ASSERT_EQ(b.TTateguData.size(), 2u);
        const Rdata& arc = b.TTateguData[0];
        ASSERT_EQ(arc.ztyp, Dren);
        EXPECT_NEAR(arc.kaisikaku, c.kaisi, 1e-9);
        EXPECT_NEAR(arc.syurokaku, c.syuro, 1e-9);
        EXPECT_DOUBLE_EQ(arc.r, std::sqrt(2.0));
    }
    // At a full turn the second radius lies exactly along +x.
    const TTateguHeiDanobj b =
        Place(Text({"990", "2 扉", "1 2 0 0 -1650 50 1 1 0 E -45 05", "991"}), 0, 1);
    ASSERT_EQ(b.TTateguData.size(), 1u);
    EXPECT_DOUBLE_EQ(b.TTateguData[0].x2, std::sqrt(2.0));
    EXPECT_EQ(b.TTateguData[0].y2, 0);
}

TEST_F(FittingDefinition, AnSRowOfReferenceZeroReadsAsTheDefaultReference)
{
    const TTateguHeiDanobj b =
        Place(Text({"990", "2 扉", "S 0 0", "1 2 0 0 0 70", "991"}), 0, 1);
    EXPECT_DOUBLE_EQ(b.KizyunMikomi, 100);
    EXPECT_DOUBLE_EQ(b.Y_Hiritu, 0.7);
    ASSERT_EQ(b.TTateguData.size(), 1u);
    ExpectLine(b.TTateguData[0], {0, 0, 34, 0.98});
}

// ---- The text: lines, count line, separators, fields ----

TEST_F(FittingDefinition, CountLines)
{
    // Placing skips a count line that is no whole number and tries the next
    // line; a preview ends at it, and at a count below 2.
    struct Case {
        QStringList text;
        int32_t placedCount;
        size_t placedRecords;
    } cases[] = {
        {{"# t", "3 建具", "2", "990", "2 a", "1 2 0 0 0 70", "991"}, 2, 1},
        {{"1", "990", "2 a", "1 2 0 0 0 70", "991"}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.join(u'|').toStdString());
        const TTateguHeiDanobj placed = Place(c.text, 0, 1);
        EXPECT_EQ(placed.TateguSousu(), c.placedCount);
        EXPECT_EQ(placed.TTateguData.size(), c.placedRecords);
        const TTateguHeiDanobj preview = Preview(c.text, 0, 1);
        EXPECT_EQ(preview.TateguSousu(), -1);
        EXPECT_TRUE(preview.TTateguData.empty());
    }
}

TEST_F(FittingDefinition, AHashAnywhereMakesTheLineACommentButTheSeparatorsSizesStillCount)
{
    const QStringList text{"2", "990", "2 a", "1 2 0 0 0 70 1 1 0 # 枠", "1 2 0 0 0 35", "991 80 30 # 窓",
                           "1 2 0 0 0 10", "992", "2 b", "1 2 0 0 0 20", "993"};
    const TTateguHeiDanobj placed = Place(text, 0, 1);
    // The commented separator ends nothing: fitting 1 runs to "992", and
    // the commented row adds nothing.
    ASSERT_EQ(placed.TTateguData.size(), 2u);
    EXPECT_DOUBLE_EQ(placed.TTateguData[1].y2, 10.0 / 50);
    // Yet it is the second "99" line: fitting 1's depth and frame width.
    EXPECT_TRUE(placed.WakuMikomi_kotei);
    EXPECT_DOUBLE_EQ(RFirstData5.TaMikomi, 80);
    EXPECT_DOUBLE_EQ(RFirstData5.TaWakuHaba, 30);

    // The preview takes the first line with "#" as its title, even a row.
    const TTateguHeiDanobj preview = Preview(text, 0, 1);
    EXPECT_EQ(preview.ZenMeisyou(), QStringLiteral("2 0 0 0 70 1 1 0 # 枠"));
}

TEST_F(FittingDefinition, SeparatorsAndTheirSizes)
{
    // Tabs separate the fields of a row but not the sizes of a separator.
    const QStringList tabbed{"2", "990", "2 a", "1 2 0 0 0 70", "991\t70\t35", "2 b", "1 2 0 0 0 35", "992"};
    const TTateguHeiDanobj first = Place(tabbed, 0, 1);
    EXPECT_EQ(first.TTateguData.size(), 1u);
    EXPECT_FALSE(first.WakuMikomi_kotei);
    EXPECT_DOUBLE_EQ(first.yomuMikomi, 0);
    EXPECT_EQ(Place(tabbed, 0, 2).TTateguData.size(), 1u);

    const QStringList sized{"2", "990", "2 a", "1 2 0 0 0 70", "991 70 35", "2 b", "1 2 0 0 0 35",
                            "992 0 0"};
    RFirstData5.TaMikomi = 50;
    const TTateguHeiDanobj one = Place(sized, 0, 1);
    EXPECT_TRUE(one.WakuMikomi_kotei);
    EXPECT_DOUBLE_EQ(one.yomuMikomi, 70);
    EXPECT_DOUBLE_EQ(one.yomuWaku, 35);
    EXPECT_DOUBLE_EQ(RFirstData5.TaMikomi, 70);
    RFirstData5.TaMikomi = 50;
    const TTateguHeiDanobj two = Place(sized, 0, 2);
    EXPECT_FALSE(two.WakuMikomi_kotei);
    EXPECT_DOUBLE_EQ(RFirstData5.TaMikomi, 50);

    // A depth without a frame width keeps the frame width of the settings.
    RFirstData5.TaWakuHaba = 33;
    Place({"2", "990", "2 a", "991 90"}, 0, 1);
    EXPECT_DOUBLE_EQ(RFirstData5.TaMikomi, 90);
    EXPECT_DOUBLE_EQ(RFirstData5.TaWakuHaba, 33);

    // A fitting beyond the last builds nothing.
    EXPECT_TRUE(Place(sized, 0, 5).TTateguData.empty());
    EXPECT_TRUE(Preview(sized, 0, 5).TTateguData.empty());
}

TEST_F(FittingDefinition, NameRows)
{
    struct Case {
        const char* row;
        uint8_t view;
        bool preview;
        const char* name;
        int32_t points;
    } cases[] = {
        {"2 1.5", 0, false, "1.5", 2},           // no whole number
        {"2 1.5", 0, true, "1.5", 2},
        {"3 窓", 0, false, "", 3},               // the field test empties the name
        {"3 窓", 0, true, "窓", 3},
        {"3 腰窓 (上)", 0, true, "腰窓 (上)", 3}, // the rest of the line
        {"12 腰窓", 2, true, "腰窓", 12},
        {"4 -11", 0, false, "-11", 4},           // below -10
        {"4 A", 2, false, "A", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const QStringList text = Text({"990", c.row, "991"});
        const TTateguHeiDanobj b = c.preview ? Preview(text, c.view, 1) : Place(text, c.view, 1);
        EXPECT_EQ(b.Meisyou(), QString::fromUtf8(c.name));
        EXPECT_EQ(b.Bunkatukazu, c.points);
        EXPECT_TRUE(b.TTateguData.empty());
    }
    // "2 3" is a data row, not a name row.
    const TTateguHeiDanobj data = Place(Text({"990", "3 a", "2 3 0 0 0 70", "991"}), 0, 1);
    EXPECT_EQ(data.Bunkatukazu, 3);
    EXPECT_EQ(data.TTateguData.size(), 1u);
}

TEST_F(FittingDefinition, AFieldThatIsNeitherANumberNorALetterEndsItsRow)
{
    // The third field "A1": fields 3 to 12 empty, a line from grid point 1
    // to grid point 2 at depth 0.
    const TTateguHeiDanobj b = Place(Text({"990", "3 a", "1 2 A1 0 0 70 5 5 5", "991"}), 0, 1);
    ASSERT_EQ(b.TTateguData.size(), 1u);
    ExpectLine(b.TTateguData[0], {0, 0, 17, 0});
    EXPECT_EQ(b.TTateguData[0].col, 0);
    EXPECT_EQ(b.TTateguData[0].sflg2, Sflg2Generated);
    // A grid point that is no whole number adds nothing.
    EXPECT_TRUE(Place(Text({"990", "3 a", "1.5 2 0 0 0 70", "x 2", "991"}), 0, 1).TTateguData.empty());
}

TEST_F(FittingDefinition, TheLayerFieldGivesTheLayerAndTheLineAttribute)
{
    struct Case {
        const char* field;
        uint8_t lay;
        uint16_t sflg2;
    } cases[] = {
        {"", 0, Sflg2Generated},  {"A", 10, Sflg2Generated}, {"f", 15, Sflg2Generated},
        {"7", 7, Sflg2Generated}, {"12", 2, 0},              {"-5", 0, Sflg2Generated},
        {"100", 0, 0},            {"0A", 0, Sflg2Generated}, {"S", 0, Sflg2Generated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const QStringList text = Text({"990", "3 a", QStringLiteral("1 2 0 0 0 70 1 1 %1").arg(c.field), "991"});
        const TTateguHeiDanobj b = Place(text, 0, 1);
        ASSERT_EQ(b.TTateguData.size(), 1u);
        EXPECT_EQ(b.TTateguData[0].lay, c.lay);
        EXPECT_EQ(b.TTateguData[0].sflg2, c.sflg2);
    }
}

TEST_F(FittingDefinition, PensAndLineTypesOutsideAByteReadAsZero)
{
    const TTateguHeiDanobj b =
        Place(Text({"990", "3 a", "1 2 0 0 0 70 300 -1 0", "1 2 0 0 0 70 1 1 0 E 90 03", "991"}), 0, 1);
    ASSERT_EQ(b.TTateguData.size(), 4u);
    EXPECT_EQ(b.TTateguData[0].col, 0);
    EXPECT_EQ(b.TTateguData[0].typ, 0);
}

// ---- Elevation rows ----

TEST_F(FittingDefinition, ElevationRowsForPlacing)
{
    const QStringList text = Fixture(QStringLiteral("elevation_fittings.dat"));
    const TTateguHeiDanobj b = Place(text, 2, 1);
    EXPECT_EQ(b.Meisyou(), QString()); // emptied by the field test
    EXPECT_DOUBLE_EQ(b._Takasa, 2000);
    ASSERT_EQ(b.TTateguData.size(), 7u);
    const std::vector<Rdata>& d = b.TTateguData;
    // Heights at H 2000 in ten divisions.
    ExpectLine(d[0], {0, 300.0 / 50, 34, 200.0 / 50});
    EXPECT_EQ(d[0].sflg2, Sflg2Generated);
    ExpectLine(d[1], {0, 1030.0 / 50, 34, 1980.0 / 50});
    ExpectLine(d[2], {0, 2000.0 / 50, 34, 2050.0 / 50});

    // Arc of radius -0.5 and 10: half the height and 10 mm.
    ASSERT_EQ(d[3].ztyp, Dren);
    EXPECT_DOUBLE_EQ(d[3].ex1, 17);
    EXPECT_DOUBLE_EQ(d[3].ey1, 200.0 / 50);
    EXPECT_DOUBLE_EQ(d[3].r, 1010.0 / 50);
    EXPECT_DOUBLE_EQ(d[3].kaisikaku, 360);
    EXPECT_DOUBLE_EQ(d[3].syurokaku, 90);
    EXPECT_EQ(d[3].col, 2);

    // Text code 105, straight up; 1205, to the left and vertical.
    ASSERT_EQ(d[4].ztyp, DrMozi);
    EXPECT_DOUBLE_EQ(d[4].kakudo, 90);
    EXPECT_EQ(d[4].no, 5);
    EXPECT_EQ(d[4].y_t, 0);
    EXPECT_EQ(d[4].mflg1, 1);
    EXPECT_EQ(d[4].col, 0);
    EXPECT_EQ(d[4].s, 0);
    ASSERT_EQ(d[5].ztyp, DrMozi);
    EXPECT_DOUBLE_EQ(d[5].kakudo, 180);
    EXPECT_EQ(d[5].no, 5);
    EXPECT_EQ(d[5].y_t, YtVertical);
    EXPECT_EQ(d[5].s, 1);
    EXPECT_EQ(b.StrData(), (QStringList{"ABC\"", "縦書\""}));

    ASSERT_EQ(d[6].ztyp, DrTen);
    EXPECT_DOUBLE_EQ(d[6].tx1, 0);
    EXPECT_DOUBLE_EQ(d[6].ty1, 10);
    EXPECT_EQ(d[6].col, 5);
    EXPECT_EQ(d[6].typ, 1);

    // Fitting 2: four divisions.
    const TTateguHeiDanobj q = Place(text, 2, 2);
    EXPECT_EQ(q.RituYBunKazu, 4);
    ASSERT_EQ(q.TTateguData.size(), 2u);
    ExpectLine(q.TTateguData[0], {0, 1000.0 / 50, 34, 1600.0 / 50});
    ExpectLine(q.TTateguData[1], {0, 2000.0 / 50, 34, 0});
}

TEST_F(FittingDefinition, AnElevationPreviewIsAThousandWideAndHighWhateverTheWidth)
{
    RFirstData5.TaHaba = 3000;
    RFirstData5.TaTakasa = 2400;
    const TTateguHeiDanobj b = Preview(Fixture(QStringLiteral("elevation_fittings.dat")), 2, 1);
    EXPECT_EQ(b.Meisyou(), QStringLiteral("引違い窓"));
    EXPECT_EQ(b.ZenMeisyou(), QStringLiteral("立面建具 試験用"));
    EXPECT_DOUBLE_EQ(b._Takasa, 1000);
    EXPECT_DOUBLE_EQ(b.BunkatuPitch, 10); // 1000 / 2 / 50
    ASSERT_EQ(b.TTateguData.size(), 7u);
    ExpectLine(b.TTateguData[0], {0, 6, 20, 2});
    ExpectLine(b.TTateguData[2], {0, 20, 20, 21});
    EXPECT_DOUBLE_EQ(b.TTateguData[3].r, 510.0 / 50);
}

TEST_F(FittingDefinition, HeightCodes)
{
    struct Case {
        int32_t m;
        double c, height;
    } cases[] = {
        {0, 300, 300},   {0, 1000, 200},   {0, 5030, 1030},  {0, 9980, 1980},  {0, 10000, 2000},
        {0, 10050, 2050},
        // The edges of a band: up to 1500 is one tenth, beyond it two.
        {10, 1500, 700}, {10, 1500.5, -99.5}, {0, 500, 500}, {0, -40, -40},
        {4, 2000, 1000}, {4, 3600, 1600}, {4, 4000, 2000}, {1, 700, 1700},
        // A huge division count costs nothing: the band is computed.
        {2000000000, 7000, 7.0 * 2000 / 2000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m << " " << c.c);
        EXPECT_DOUBLE_EQ(TTateguHeiDanobj::Hiritu_Takasa(c.m, 2000, c.c), c.height);
    }
}

TEST_F(FittingDefinition, SRowsSetTheHeightDivisions)
{
    struct Case {
        const char* row;
        int32_t divisions;
    } cases[] = {{"S 4", 4}, {"s", 100}, {"S 2.5", 10}, {"S 窓", 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        for (bool preview : {false, true}) {
            const QStringList text = Text({"990", "2 a", c.row, "991"});
            const TTateguHeiDanobj b = preview ? Preview(text, 2, 1) : Place(text, 2, 1);
            EXPECT_EQ(b.RituYBunKazu, c.divisions);
        }
    }
}

TEST_F(FittingDefinition, TextCodes)
{
    struct Case {
        const char* code;
        int32_t d;
        bool vertical;
        int32_t style;
        uint8_t no, mflg1;
    } cases[] = {
        {"105", 1, false, 5, 5, 1},   {"1205", 1, true, 5, 5, 1}, {"50", 0, false, 2, 2, 0},
        {"199", 1, false, 99, 60, 1}, {"", 0, false, 2, 2, 0},    {"312", 3, false, 12, 12, 8},
        {"9060", 9, true, 60, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        int32_t d = -1, style = -1;
        bool vertical = false;
        TTateguHeiDanobj::MoziCode_Yomu(QString::fromUtf8(c.code), d, vertical, style);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(vertical, c.vertical);
        EXPECT_EQ(style, c.style);
        if (!*c.code)
            continue;
        const QStringList text =
            Text({"990", "2 a", QStringLiteral("1 1 0 0 0 0 10000 %1 0 \"T").arg(c.code), "991"});
        const TTateguHeiDanobj b = Place(text, 2, 1);
        ASSERT_EQ(b.TTateguData.size(), 1u);
        EXPECT_EQ(b.TTateguData[0].no, c.no);
        EXPECT_EQ(b.TTateguData[0].mflg1, c.mflg1);
    }
    const uint8_t flags[] = {0, 1, 2, 8, 6, 3, 7, 5, 4, 0};
    for (int d = 0; d < 10; ++d)
        EXPECT_EQ(TTateguHeiDanobj::Mflg_Henkan(d), flags[d]);
    EXPECT_EQ(TTateguHeiDanobj::Mflg_Henkan(10), 0);
}

TEST_F(FittingDefinition, ElevationRowsThatAddNothingAndTextsWithoutAQuote)
{
    const QStringList text = Text({"990", "2 a", "500 1 0 0 0 0 1 1 0", "700 2 0 0 0 0 1 1 0",
                                   "750 1 0 0 0 0 1 1 0", "1 0 0 0 0 0", "1 x", "1 1 0 0 0 0 10000 105 0 123",
                                   "1 1 0 0 0 0 10000 105 0 テキスト", "991"});
    const TTateguHeiDanobj b = Place(text, 2, 1);
    ASSERT_EQ(b.TTateguData.size(), 2u);
    EXPECT_EQ(b.StrData(), (QStringList{"23", ""}));
    EXPECT_EQ(b.TTateguData[1].s, 1);
}

TEST_F(FittingDefinition, ARowWhoseFigureWouldNotBeFiniteOrWhoseArcHasANegativeRadiusAddsNothing)
{
    // A depth of 1.7e308 times 70 / 1 is beyond the range of a double. The
    // rows after it still build.
    const TTateguHeiDanobj plan =
        Place(Text({"990", "2 a", "S 1 1", "1 2 0 0 0 1.7e308", "1 2 0 0 0 1", "991"}), 0, 1);
    ASSERT_EQ(plan.TTateguData.size(), 1u);
    EXPECT_DOUBLE_EQ(plan.TTateguData[0].y2, 70.0 / 50);

    // A radius of a hundredth of the height less 22 mm is negative at a
    // height of 2000: no arc.
    const TTateguHeiDanobj elevation =
        Place(Text({"990", "2 a", "1 1 0 0 0 90 1 1 0 E -0.01 -22", "1 1 0 0 0 90 1 1 0 E -0.01 -20",
                    "991"}),
              2, 1);
    ASSERT_EQ(elevation.TTateguData.size(), 1u);
    EXPECT_DOUBLE_EQ(elevation.TTateguData[0].r, 0);
}

} // namespace fitting_definition_test

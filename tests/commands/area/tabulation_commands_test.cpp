// The tabulation commands on a canvas of the program: the checks of the
// selection (ellipses, more than 2000 figures, nothing selected, layers
// shown only), the wall quantity's texts drawn at once and written as one
// operation with the placed table, the pens of the tables, and the hand-over
// of a table that replaces what the placement held.

#include "commands/area/tabulation_commands.h"

#include "area_fixture.h"
#include "commands/area/tabulation_object.h"
#include "commands/undo/undo_delete.h"
#include "model/main_settings_records.h"
#include "platform/message_box.h"
#include "support/drawing_capture.h"
#include "tabulation_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace tabulation_commands_test {

using selecttest::Line;

// The commands read the program-wide SakugaSettei, so the fixture keeps a copy and gives it back
// after each test. Message boxes go to a recorder, which lets a refusal be checked by its text.
struct TabulationCommands : areatest::AreaFixture {
    RSakugaSettei saved;
    platform::MessageBoxRecorder boxes;

    void SetUp() override
    {
        AreaFixture::SetUp();
        // The copy has to be taken before FirstStartSettings overwrites the settings, or TearDown
        // would restore the test's values.
        saved = SakugaSettei;
        tabulation_test::FirstStartSettings(SakugaSettei);
        // 40 mm on the paper are 4 m.
        box->FGrupe_Scale[0] = 100;
        // Pen 4 is none of the pens that results are written with (pen 1), so a record in the
        // current pen can be told from one that kept its own.
        box->FPencol = 4;
    }
    void TearDown() override
    {
        SakugaSettei = saved;
        AreaFixture::TearDown();
    }

    // The range selection of the area panel over the whole view.
    void selectAll()
    {
        // A successful tabulation leaves the button type at dtcopyMenseki, so it is set back here
        // before every range selection.
        box->FButonType = dtHani;
        box->Hani_Sentaku(-1, -1, 201, 101, 0, false);
    }
    int selected()
    {
        int n = 0;
        for (int i = 0; i < count(); ++i)
            n += fig(i).flg == FlgMarked;
        return n;
    }
    // QStringList::value gives an empty string for an index out of range, so a text with a bad
    // string index shows up as a failed comparison and not as a crash.
    QStringList textsFrom(int from)
    {
        QStringList out;
        for (int i = from; i < count(); ++i)
            if (fig(i).ztyp == DrMozi)
                out << store().FStrList.value(fig(i).s);
        return out;
    }
    // Every text of the copy data has its own string.
    void expectCopyStringsWhole()
    {
        for (const Rdata& r : store().FCopydata)
            if (r.ztyp == DrMozi) {
                // The index of a copied text counts in FDDStrList, the placement's own list, and
                // not in the drawing's FStrList.
                EXPECT_GE(r.s, 0);
                EXPECT_LT(r.s, store().FDDStrList.size());
            }
    }
};

TEST_F(TabulationCommands, ThreeWallsGiveSixTextsAtOnceAndOneUndoTakesThemWithTheTable)
{
    // At scale 100 the 40 mm are 4000 mm, which the first-start settings write in metres with two
    // decimals as 4.00.
    add(Line(20, 20, 60, 20));  // 4.00 m, X
    add(Line(20, 20, 20, 50));  // 3.00 m, Y
    add(Line(80, 20, 100, 20)); // 2.00 m, X
    const test_support::Drawing before = test_support::Capture(store());
    const int drawn = count();
    selectAll();
    ASSERT_EQ(selected(), 3);
    // The buffer starts out black so that the white pixels counted below can come only from what
    // the command draws.
    box->backBuffer.fill(canvastest::kBlack);

    ASSERT_TRUE(Kaberyou_Hozon(*box, KaberyouKabe));
    EXPECT_EQ(count(), drawn + 6);
    // A wall gives two texts, its length and then its multiplier, in the order the walls were
    // drawn. Three walls therefore give the six new figures.
    EXPECT_EQ(textsFrom(drawn), (QStringList{"4.00", "<1.0>", "3.00", "<1.0>", "2.00", "<1.0>"}));
    EXPECT_EQ(store().FDdata.Count(), 6) << "one operation";
    for (int i = drawn; i < count(); ++i) {
        // The texts keep pen 1 although the current pen is 4; only the table takes the current
        // pen.
        EXPECT_EQ(fig(i).col, 1);
        EXPECT_EQ(fig(i).typ, 1);
        EXPECT_EQ(fig(i).no, 1);
        EXPECT_EQ(fig(i).glp, 0);
    }
    // With two texts to a wall, offset 2 is the first text of the second wall, the vertical one.
    EXPECT_EQ(fig(drawn + 2).kakudo, 90) << "the Y wall's length reads upward";
    // Drawn at once, before any redraw, in their style's colour.
    int shown = 0;
    for (int y = 0; y < box->backBuffer.height(); ++y)
        for (int x = 0; x < box->backBuffer.width(); ++x)
            shown += (box->backBuffer.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
    EXPECT_GT(shown, 20);
    EXPECT_EQ(selected(), 0) << "the selection is taken down";

    // The table waits for its place, in the current pen.
    EXPECT_EQ(box->FButonType, dtcopyMenseki);
    ASSERT_FALSE(store().FCopydata.empty());
    for (const Rdata& r : store().FCopydata)
        EXPECT_EQ(r.col, 4);
    EXPECT_TRUE(store().FDDStrList.contains(u"Ｘ方向合計"_qs));
    // The X total is 4.00 + 2.00 at multiplier 1.0; the 3.00 of the vertical wall belongs to the Y
    // block.
    EXPECT_TRUE(store().FDDStrList.contains("6.00"));
    expectCopyStringsWhole();

    // The size is read before the click, so the expected count does not depend on what placing
    // does to the copy data.
    const int copies = static_cast<int>(store().FCopydata.size());
    click(150, 80);
    EXPECT_EQ(count(), drawn + 6 + copies) << "placed once";
    // The placed table joins the operation of the six texts. A single undo must therefore remove 6
    // + copies figures and still leave the three walls, which were drawn as earlier operations.
    Undo2(*box);
    EXPECT_EQ(test_support::Capture(store()), before) << "one undo takes the texts and the table";
}

TEST_F(TabulationCommands, EllipsesStopEveryKindAndChangeNothing)
{
    add(Line(20, 20, 60, 20));
    add(storetest::Text(store(), "12"));
    Rdata ellipse = storetest::Circle(100, 50, 10);
    ellipse.henpei = 0.5;
    add(ellipse);
    const test_support::Drawing before = test_support::Capture(store());
    const int journal = store().FDdata.Count();
    // The drawing holds a line and a text beside the ellipse, so kinds that work on lines and
    // kinds that work on texts both have something to tabulate. The refusal can then come only
    // from the ellipse.
    for (uint8_t kind : {0, 1, 2, 3, 6, 7, 8, 16}) {
        SCOPED_TRACE(int(kind));
        boxes.clear();
        // A refusal takes the selection down, so it has to be made anew for each kind.
        selectAll();
        EXPECT_FALSE(Kaberyou_Hozon(*box, kind));
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text,
                  u"楕円データーは計算ができません！\r\n\r\n楕円データーを非選択して再計算をしてください。"_qs);
        EXPECT_EQ(test_support::Capture(store()), before);
        EXPECT_EQ(store().FDdata.Count(), journal);
        // A refusal must not leave an operation open, or later changes could be joined to it.
        EXPECT_FALSE(store().OperationPending());
        EXPECT_TRUE(store().FCopydata.empty());
        EXPECT_EQ(selected(), 0) << "select again without it";
        EXPECT_EQ(box->FButonType, dtHani);
    }
    // A circle flattened by no more than 0.01 passes.
    fig(2).henpei = 0.995;
    selectAll();
    EXPECT_TRUE(Kaberyou_Hozon(*box, KaberyouSenEn));
}

TEST_F(TabulationCommands, TwoThousandSelectedFiguresAreTabulatedNotMore)
{
    // Twenty rows of a hundred lines, each 1 mm long with a gap of 0.5 mm. They reach from x 10 to
    // 159.5 and y 10 to 86, so the range selection takes them all.
    for (int i = 0; i < 2000; ++i)
        add(Line(10 + (i % 100) * 1.5, 10 + (i / 100) * 4, 11 + (i % 100) * 1.5,
                 10 + (i / 100) * 4));
    selectAll();
    ASSERT_EQ(selected(), 2000);
    EXPECT_TRUE(Kaberyou_Hozon(*box, KaberyouSenEn));
    EXPECT_TRUE(boxes.boxes().empty());
    // The length table has a fixed size: it has 138 records for 2000 lines, for one line and for
    // no figures at all.
    ASSERT_EQ(store().FCopydata.size(), 138u);
    EXPECT_EQ(store().FDDStrList.value(119), "200.0000") << "2000 lines of 0.1 m";

    box->All_Esc(false);
    add(Line(150, 95, 151, 95));
    // Counted after the extra line is added, so a difference later could come only from the
    // refused command.
    const int journal = store().FDdata.Count();
    selectAll();
    ASSERT_EQ(selected(), 2001);
    EXPECT_FALSE(Kaberyou_Hozon(*box, KaberyouSenEn));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text,
              u"計算不可能！\r\n\r\n選択線ﾃﾞ-ﾀ-総数を2000以下に変更してください。"_qs);
    EXPECT_EQ(selected(), 0);
    EXPECT_TRUE(store().FCopydata.empty());
    EXPECT_EQ(store().FDdata.Count(), journal);
}

TEST_F(TabulationCommands, MarkedFiguresOnLayersShownOnlyAreNotCounted)
{
    const int wall = add(Line(20, 20, 60, 20));
    Rdata shown = Line(20, 40, 60, 40);
    shown.lay = 1;
    const int other = add(shown);
    // Layer 1 of group 0 becomes shown only, which is the layer of the second line.
    store().FRead_Check[0][1] = 1;
    const int drawn = count();

    // Only the one on a layer shown only: nothing selected, no message.
    box->FButonType = dtHani;
    // The mark is set by hand, so the test does not depend on whether a range selection would take
    // a figure on such a layer.
    fig(other).flg = FlgMarked;
    EXPECT_FALSE(Kaberyou_Hozon(*box, KaberyouKabe));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(count(), drawn);

    fig(wall).flg = FlgMarked;
    ASSERT_TRUE(Kaberyou_Hozon(*box, KaberyouKabe));
    // Both lines are 40 mm long, so a wrongly counted second line would show as a second pair of
    // texts, not as another length.
    EXPECT_EQ(textsFrom(drawn), (QStringList{"4.00", "<1.0>"}));
}

TEST_F(TabulationCommands, NothingSelectedOrAnEmptyDrawingGivesFalseQuietly)
{
    box->FButonType = dtHani;
    EXPECT_FALSE(Kaberyou_Hozon(*box, KaberyouKabe)) << "an empty drawing";
    add(Line(20, 20, 60, 20));
    const int journal = store().FDdata.Count();
    EXPECT_FALSE(Kaberyou_Hozon(*box, KaberyouKabe));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(store().FDdata.Count(), journal);
    EXPECT_EQ(box->FButonType, dtHani);
}

TEST_F(TabulationCommands, TheLengthTableKeepsItsPensTheOthersTakeTheCurrentPen)
{
    add(Line(20, 20, 60, 20));
    add(storetest::Text(store(), "12.5"));
    selectAll();
    ASSERT_TRUE(Kaberyou_Hozon(*box, KaberyouSenEn));
    ASSERT_EQ(store().FCopydata.size(), 138u);
    std::vector<int> samplePens;
    for (const Rdata& r : store().FCopydata) {
        if (r.ztyp == DrMozi)
            EXPECT_EQ(r.col, 1);
        else
            samplePens.push_back(r.col);
    }
    // The 18 records that are not texts are eight of pen 2 and then one for each pen from 1 to 10.
    // The other 120 of the 138 records are texts.
    EXPECT_EQ(samplePens, (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                            10}));
    EXPECT_EQ(store().FDDStrList.value(11 * 10 + 9), "4.0000");

    box->All_Esc(false);
    selectAll();
    ASSERT_TRUE(Kaberyou_Hozon(*box, KaberyouSuuti));
    ASSERT_EQ(store().FCopydata.size(), 1u);
    EXPECT_EQ(store().FCopydata[0].col, 4);
    // The line is in the selection too but adds nothing to the sum of the numbers.
    EXPECT_EQ(store().FDDStrList, QStringList{"12.5000"});
}

TEST_F(TabulationCommands, ATableOnlyCommandLeavesTheLastOperationUndoableUntilPlaced)
{
    add(Line(20, 20, 60, 20));
    add(Line(20, 80, 60, 80)); // the last operation
    const int drawn = count();
    selectAll();
    // The selection holds no text to sum, yet the command succeeds and hands over a table. It
    // writes nothing to the drawing, so it must not start an operation that would displace the
    // last one.
    ASSERT_TRUE(Kaberyou_Hozon(*box, KaberyouSuuti));
    EXPECT_EQ(count(), drawn);
    box->All_Esc(false); // the placement cancelled
    Undo2(*box);
    EXPECT_EQ(count(), drawn - 1) << "undo still takes back the line";
}

TEST_F(TabulationCommands, TheLaunchersKindsWriteTheirResultsWithTwoPointsAsOneStep)
{
    // Loads 100 at (20, 20) and (30, 20); K10 across at (22, 20), (22, 30)
    // and upright at (20, 22), (30, 22): 10 mm on the paper are 1 m.
    const struct {
        const char* s;
        double x, y;
        bool upright;
    } plan[] = {{"100", 20, 20, false}, {"100", 30, 20, false}, {"K10", 22, 20, false},
                {"K10", 22, 30, false}, {"K10", 20, 22, true},  {"K10", 30, 22, true}};
    for (const auto& p : plan) {
        Rdata t = storetest::Text(store(), p.s);
        t.mx1 = p.x;
        t.my1 = p.y;
        // The angle is not set here, so the direction of the base line is what marks a value as
        // upright.
        t.mx2 = p.upright ? p.x : p.x + 5;
        t.my2 = p.upright ? p.y + 5 : p.y;
        add(t);
    }
    const int drawn = count();
    box->SunPo.HeikoEncyoku = 0; // what the launcher's "確定" sets
    selectAll();
    ASSERT_TRUE(Kaberyou_Hozon(*box, KaberyouHensin));
    EXPECT_TRUE(boxes.boxes().empty());
    // Ten texts and two points make the twelve new figures.
    ASSERT_EQ(count(), drawn + 12);
    const QStringList texts = textsFrom(drawn);
    ASSERT_EQ(texts.size(), 10);
    EXPECT_EQ(texts[0], u"重心"_qs);
    EXPECT_EQ(texts[1], u"剛心"_qs);
    // Both centres lie at x = 25. In y the loads lie at 20, while the K10 across at 20 and 30
    // balance at 25. The offset is thus in y alone, which raises the factor of the X direction and
    // leaves that of Y at 1.000.
    EXPECT_EQ(texts[9], u"X方向 Fe=1.500  Y方向 Fe=1.000"_qs);
    int points = 0;
    for (int i = drawn; i < count(); ++i)
        if (fig(i).ztyp == DrTen) {
            ++points;
            EXPECT_EQ(fig(i).x1, 25);
        }
    EXPECT_EQ(points, 2) << "the centres of gravity and of rigidity";
    EXPECT_TRUE(store().FCopydata.empty()) << "their table is not placed";
    // The mode changes to placement even with nothing to place, so it is left with All_Esc before
    // the undo.
    EXPECT_EQ(box->FButonType, dtcopyMenseki);
    box->All_Esc(false);
    Undo2(*box);
    EXPECT_EQ(count(), drawn) << "one undo takes the results and their points";
}

TEST_F(TabulationCommands, ARefusedCentreOfRigidityWritesNothing)
{
    add(storetest::Text(store(), "12"));
    add(Line(20, 80, 60, 80));
    const test_support::Drawing before = test_support::Capture(store());
    selectAll();
    // The command returns true although it refuses with a message, so true does not mean that
    // results were written.
    ASSERT_TRUE(Kaberyou_Hozon(*box, KaberyouHensin));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, u"両方向の水平剛性ﾃﾞｰﾀｰがありません。"_qs);
    EXPECT_EQ(test_support::Capture(store()), before);
    EXPECT_TRUE(store().FCopydata.empty());
    box->All_Esc(false);
    Undo2(*box);
    EXPECT_EQ(count(), 1) << "the line drawn last is still undoable";
}

TEST_F(TabulationCommands, TheLaunchersConfirmPlacesUnalignedOrReturnsToTheRange)
{
    add(storetest::Text(store(), "12"));
    for (bool hensinritu : {false, true}) {
        SCOPED_TRACE(hensinritu);
        // Starts at 1 so that the reset to 0 by the confirmation can be seen.
        box->SunPo.HeikoEncyoku = 1;
        selectAll();
        EXPECT_TRUE(KeisanKakutei(*box, hensinritu));
        EXPECT_EQ(box->SunPo.HeikoEncyoku, 0);
        EXPECT_EQ(box->FButonType, dtcopyMenseki);
        box->All_Esc(false);
    }
    // Nothing selected: back to the range selection, from the placement.
    box->FButonType = dtcopyMenseki;
    EXPECT_FALSE(KeisanKakutei(*box, true));
    EXPECT_EQ(box->FButonType, dtHani);
    // Only the centre of rigidity's refusal of a lone force was shown.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, u"両方向の水平剛性ﾃﾞｰﾀｰがありません。"_qs);
}

TEST_F(TabulationCommands, ASecondHandOverReplacesTheTableAndItsStrings)
{
    ASSERT_TRUE(KaberyouHyou_Hozon(*box, KaberyouSenEn, {}));
    ASSERT_EQ(store().FCopydata.size(), 138u);
    ASSERT_TRUE(KaberyouHyou_Hozon(*box, KaberyouSuuti, {}));
    ASSERT_EQ(store().FCopydata.size(), 1u);
    EXPECT_EQ(store().FDDStrList, QStringList{"0.0000"});
    // The string index starts again at 0, which fits only if the old table's strings were dropped
    // together with its records.
    EXPECT_EQ(store().FCopydata[0].s, 0);
    EXPECT_EQ(store().FCopydata[0].col, 4);
    EXPECT_EQ(box->FButonType, dtcopyMenseki);
    EXPECT_EQ(box->SunPo.b_x, 1);
    EXPECT_EQ(box->SunPo.H_kakudo, 0);

    // The wall quantity again after a return to the range selection.
    add(Line(20, 20, 60, 20));
    // The earlier table is still waiting for its place here; the range selection starts without
    // cancelling it first.
    selectAll();
    ASSERT_TRUE(Kaberyou_Hozon(*box, KaberyouKabe));
    const size_t first = store().FCopydata.size();
    Rdata pen2 = Line(20, 40, 40, 40);
    pen2.col = 2;
    add(pen2);
    selectAll();
    ASSERT_TRUE(Kaberyou_Hozon(*box, KaberyouKabe));
    // A value row is three texts and a rule. The texts written by the first run lie in the range
    // as well but add no row.
    EXPECT_EQ(store().FCopydata.size(), first + 4) << "one more value row, only this table";
    EXPECT_TRUE(store().FDDStrList.contains("3.00")) << "2.00 m at 1.5";
    expectCopyStringsWhole();
}

} // namespace tabulation_commands_test

// The linear dimension command driven through the canvas as a user drives
// it: the start and end lines, the measured points and their commits, the
// repaint and the cancel of the lines, the temporary dimension and the
// points that a point pick hands back.

#include "commands/dimension/linear_dimension_command.h"
#include "commands/pick/pick_hand_back.h"
#include "commands/undo/undo_delete.h"
#include "dimension_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace linear_dimension_command_test {

using namespace dimensiontest;

namespace {

// Fixture shared by the tests below. GoogleTest builds a new object for each test, so figures and
// settings changed by one test do not carry over to the next; rounds inside one test do share them
// and have to reset the command themselves.
class LinearDimensionCommand : public DimensionCanvas {
protected:
    void SetUp() override
    {
        DimensionCanvas::SetUp();
        // Three measured points at y = 10, their lines reaching y = 20.
        for (double x : {20.0, 50.0, 80.0})
            placeLine(x, 10, x, 20);
        // Its end at (60, 45) lies 0.25 from two click positions: the plain left end click at
        // (60.25, 45.25) has to ignore it, while the Shift+right click there has to read it.
        // Moving this line empties both checks of meaning.
        placeLine(60, 45, 70, 45);
        // The end at (10, 60) is the snap target up and to the left of the start point, for the
        // second Shift+right case.
        placeLine(10, 60, 10, 70);
        // The five figures placed so far are all lines, so this number serves both as the stored
        // total and as the number of DrSen entries to drop from the front of a list. A fixture
        // figure of another kind would break the second use.
        fixtureCount = count();
        box->FButonType = dtsunposen;
        box->Paint_original(false);
    }

    // Start line through the end of the first line (a left click snaps),
    // end line through a free point at y = 40.5.
    void startAndEndLines()
    {
        // The click lies 0.25 off the line's end at (20, 20) in both directions, so the start line
        // lands on y 20 and not on y 20.25.
        click(L, 20.25, 20.25);
        click(L, 35.25, 40.5);
        ASSERT_EQ(box->FB_Switch, _Bswitch::on2);
    }

    int32_t fixtureCount = 0;
};

// World y grows upwards and image rows downwards, at 4 pixels per unit on an image 300 pixels
// high: y 40.5 gives 300 - 162 = row 138.
int PixelRow(double y) { return 300 - static_cast<int>(std::floor(4 * y)); }
int PixelColumn(double x) { return static_cast<int>(std::floor(4 * x)); }

} // namespace

// Both lines run parallel to the angle H_kakudo through their clicked point and are cut at the
// view, 100 by 75 units: angle 0 gives x 0 to 100 at a fixed y, angle 90 gives y 0 to 75 at a
// fixed x.
TEST_F(LinearDimensionCommand, TheStartLineSnapsTheEndLineDoesNotAndBothSpanTheView)
{
    struct Case {
        double angle;
        Ends start, end;
    };
    const Case cases[] = {
        {0, {0, 20, 100, 20}, {0, 45.25, 100, 45.25}},
        {90, {20, 0, 20, 75}, {60.25, 0, 60.25, 75}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.angle);
        // The round before ended in on2, where a click is taken as a measured point, so the
        // command is cancelled before it is started again with the next angle.
        box->All_Esc(false);
        box->FButonType = dtsunposen;
        box->SunPo.H_kakudo = k.angle;
        box->Paint_original(false);
        // Emptied so that the marker check after the start click proves this round's snap and not
        // one left from the round before.
        box->SnapMarkerArea = QRegion();

        click(L, 20.25, 20.25);
        EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
        EXPECT_EQ(box->SunP1.x, 20) << "a left start click snaps";
        EXPECT_EQ(box->SunP1.y, 20);
        EXPECT_FALSE(box->SnapMarkerArea.isEmpty()) << "the snapped point is marked";
        EXPECT_EQ(EndsOf(box->Sun_sen1), k.start);

        click(L, 60.25, 45.25);
        EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
        EXPECT_EQ(box->SunP2.x, 60.25) << "a left end click never snaps";
        EXPECT_EQ(box->SunP2.y, 45.25);
        EXPECT_EQ(EndsOf(box->Sun_sen2), k.end);
        EXPECT_NE(SunpoviewOf(*box), nullptr);

        const QImage img = box->backBuffer;
        if (k.angle == 0) {
            // The row is 400 pixels wide. A solid line nearly fills it, hence 380, while a dashed
            // one leaves gaps and gets a much lower bound; the column bounds below follow the same
            // idea for 300 pixels.
            EXPECT_GT(colourInRow(img, PixelRow(20), kSilver), 90) << "dashed start line";
            EXPECT_GT(colourInRow(img, PixelRow(45.25), kGray), 380) << "solid end line";
        } else {
            EXPECT_GT(colourInColumn(img, PixelColumn(20), kSilver), 70);
            EXPECT_GT(colourInColumn(img, PixelColumn(60.25), kGray), 280);
        }
    }
}

// The start button picks the spacing, Su_kankaku1 after a left click and Su_kankaku after a right
// one, and the cursor's side of the start line picks the sign. From y 20 with spacing 14, a cursor
// at y 60 gives 34 and one at y 5 gives 6.
TEST_F(LinearDimensionCommand, ARightEndClickAwayFromSnapsTakesTheSpacingOfTheStartButton)
{
    struct Case {
        uint8_t startButton;
        double cursorY;
        double spacing1, spacing2; // Su_kankaku1, Su_kankaku
        bool taken;
        double endY;
    };
    // In the two refused cases the other spacing is not 0, which shows that it does not stand in
    // for the one the start button selects.
    const Case cases[] = {
        {L, 60, 14, 7, true, 34},  {L, 5, 14, 7, true, 6},  {R, 60, 14, 7, true, 27},
        {R, 5, 14, 7, true, 13},   {L, 60, 0, 7, false, 0}, {R, 60, 14, 0, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.startButton) + " at " + std::to_string(k.cursorY));
        box->All_Esc(false);
        box->FButonType = dtsunposen;
        box->SunPo.Su_kankaku1 = k.spacing1;
        box->SunPo.Su_kankaku = k.spacing2;
        click(k.startButton, 20.25, 20.25);
        ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
        click(R, 40, k.cursorY);
        if (!k.taken) {
            EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "a spacing of 0 leaves the click unused";
            EXPECT_EQ(SunpoviewOf(*box), nullptr);
            continue;
        }
        EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
        EXPECT_EQ(EndsOf(box->Sun_sen2), (Ends{0, k.endY, 100, k.endY}));
    }
}

// Here the spacing is measured from the snapped point, not from the start line: 45 + 7 = 52 in the
// first case and 60 - 7 = 53 in the second, although both points lie above the start line.
TEST_F(LinearDimensionCommand, ShiftRightOnASnapPointPutsTheEndLineTheSpacingAwayByDirection)
{
    struct Case {
        double x, y;  // near the snapped end point
        double endY;  // above it to the right of the start, below it up-left
    };
    const Case cases[] = {{60.25, 45.25, 52}, {10.25, 60.25, 53}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.endY);
        box->All_Esc(false);
        box->FButonType = dtsunposen;
        click(L, 20.25, 20.25);
        click(SR, k.x, k.y);
        ASSERT_EQ(box->FB_Switch, _Bswitch::on2);
        EXPECT_DOUBLE_EQ(box->Sun_sen2.y1, k.endY);
        EXPECT_DOUBLE_EQ(box->Sun_sen2.y2, k.endY);
    }
}

TEST_F(LinearDimensionCommand, RightClicksChainDimensionsEachOneUndoStep)
{
    startAndEndLines();
    click(R, 35, 60);
    EXPECT_EQ(count(), fixtureCount) << "a point away from every snap point is ignored";

    click(R, 20.25, 10.25);
    EXPECT_EQ(count(), fixtureCount) << "the first point of a chain commits nothing";
    click(R, 50.25, 10.25);
    // The first dimension stores six figures: two extensions, two points, the dimension line and
    // the value.
    ASSERT_EQ(count(), fixtureCount + 6);
    // Value, end point, extension, dimension line, start point, first
    // extension: from the newest piece back.
    std::vector<Rdata> lines = figuresOf(DrSen);
    // Drops the fixture's own lines, which come first in the list, so that the indexes below count
    // the new lines alone.
    lines.erase(lines.begin(), lines.begin() + fixtureCount);
    ASSERT_EQ(lines.size(), 3u);
    // The extension starts on the start line at y 20, not at the measured point at y 10, and ends
    // on the end line at y 40.5.
    EXPECT_EQ(EndsOf(lines[0]), (Ends{50, 20, 50, 40.5}));
    EXPECT_EQ(EndsOf(lines[1]), (Ends{20, 40.5, 50, 40.5}));
    EXPECT_EQ(EndsOf(lines[2]), (Ends{20, 20, 20, 40.5}));
    for (const Rdata& l : lines) {
        EXPECT_EQ(l.typ, 1);
        EXPECT_EQ(l.col, 1);
    }
    const std::vector<Rdata> points = figuresOf(DrTen);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].tx1, 50);
    EXPECT_EQ(points[1].tx1, 20);
    EXPECT_EQ(points[0].col, 2);
    std::vector<Rdata> texts = figuresOf(DrMozi);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(stringOf(texts[0]), "30");
    // The text is 2.5 wide, from 33.75 to 36.25, so its middle is 35, halfway between 20 and 50.
    EXPECT_DOUBLE_EQ(texts[0].mx1, 33.75) << "centred over the segment";
    EXPECT_DOUBLE_EQ(texts[0].my1, 41) << "Ataiaki above it";
    EXPECT_DOUBLE_EQ(texts[0].mx2, 36.25);
    EXPECT_EQ(texts[0].no, 3);
    EXPECT_EQ(texts[0].kakudo, 0);

    click(R, 80.25, 10.25);
    // Four figures and not six, because the point and the extension at x 50 already exist from the
    // dimension before.
    ASSERT_EQ(count(), fixtureCount + 10) << "the chain's next dimension: line, extension, point, value";
    texts = figuresOf(DrMozi);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(stringOf(texts[1]), "30");

    Undo2(*box);
    EXPECT_EQ(count(), fixtureCount + 6) << "undo takes the last dimension back alone";
}

// A left click moves the step to on3 to wait for the second point, and the commit returns it to
// on2, so the next dimension can start without new lines.
TEST_F(LinearDimensionCommand, ALeftMeasuredClickStartsOneDimensionTheNextClickEnds)
{
    startAndEndLines();
    click(L, 20.25, 10.25);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on3);
    EXPECT_EQ(count(), fixtureCount);
    click(L, 80.25, 10.25);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    ASSERT_EQ(count(), fixtureCount + 6);
    const std::vector<Rdata> texts = figuresOf(DrMozi);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(stringOf(texts[0]), "60");

    // The panel changes the value style while the mode runs: the values
    // after it take it; a style above the 61 styles counts as the last.
    box->SunPo.Spo_strNo = 200;
    // Called after the setting has changed and before the next clicks. The value committed later
    // gets style 60, the last when counting from 0, and the one already stored keeps 3.
    SunpoMoziHenko(*box);
    click(L, 20.25, 10.25);
    click(R, 50.25, 10.25);
    const std::vector<Rdata> after = figuresOf(DrMozi);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].no, 60);
    EXPECT_EQ(after[0].no, 3);
}

TEST_F(LinearDimensionCommand, ARepaintShowsBothLinesOnEitherBackEnd)
{
    startAndEndLines();
    for (bool direct2d : {false, true}) {
        SCOPED_TRACE(direct2d);
        box->FDi2D_han = direct2d;
        // The buffer is filled with a colour that neither line uses, so the silver and grey pixels
        // counted below must come from this repaint and not from the clicks.
        box->backBuffer.fill(0xFF102030u);
        box->Paint_original(false);
        const QImage img = box->backBuffer;
        EXPECT_GT(colourInRow(img, PixelRow(20), kSilver), 90);
        EXPECT_GT(colourInRow(img, PixelRow(40.5), kGray), 380);
    }
    // A dimension committed on the second back end is drawn there too.
    const int before = colourInColumn(box->backBuffer, PixelColumn(50), 0xFFFFFF);
    // The loop leaves FDi2D_han true, so these clicks draw on that back end. The new extension
    // from y 20 to 40.5 covers about 82 pixels of the column, hence the margin of 60 over the
    // count taken before.
    click(R, 20.25, 10.25);
    click(R, 50.25, 10.25);
    EXPECT_EQ(count(), fixtureCount + 6);
    EXPECT_GT(colourInColumn(box->backBuffer, PixelColumn(50), 0xFFFFFF), before + 60)
        << "the extension line";
}

TEST_F(LinearDimensionCommand, EscErasesTheLinesAndEveryFigureUnderThemComesBackWhole)
{
    // A figure crossing both lines, older than the 61 figures drawn last.
    store().cls();
    // Both clearing calls come before the figures are placed, so the picture holds just the
    // crossing line and the 70 short ones stored after it.
    store().cls2();
    placeLine(40, 5, 40, 70);
    for (int i = 0; i < 70; ++i)
        placeLine(85 + i % 10, 60 + i / 10, 85.5 + i % 10, 60 + i / 10);
    box->Paint_original(false);
    // A deep copy, so later drawing into the back buffer cannot alter the picture it is compared
    // with.
    const QImage before = box->backBuffer.copy();

    click(L, 30.25, 30.25);
    click(L, 45.25, 40.5);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on2);
    // Without this check the comparison after the cancel could pass even if the lines had never
    // been drawn.
    ASSERT_NE(box->backBuffer, before);

    box->All_Esc(false);
    EXPECT_EQ(EndsOf(box->Sun_sen1), (Ends{0, 0, 0, 0}));
    EXPECT_EQ(EndsOf(box->Sun_sen2), (Ends{0, 0, 0, 0}));
    EXPECT_EQ(box->Sunpoview, nullptr);
    c.Repaint();
    EXPECT_EQ(box->backBuffer, before);

    // Before the first click there is nothing to erase.
    box->FButonType = dtsunposen;
    // Emptied after the earlier cancel and repaint, so that an area reported below can come from
    // the second cancel alone.
    c.host.invalidated = QRegion();
    box->All_Esc(false);
    EXPECT_TRUE(c.host.invalidated.isEmpty());
}

TEST_F(LinearDimensionCommand, ATemporaryDimensionIsDrawnStoresNothingAndKeepsTheLastUndo)
{
    // Gives the undo list a known last entry. If the temporary dimension left an undo step of its
    // own, Undo2 would not bring the count down by this one line.
    placeLine(5, 70, 15, 70);
    const int32_t withPrevious = count();
    box->SunPo.damy = true;
    startAndEndLines();
    const int before = colourInRow(box->backBuffer, PixelRow(40.5), 0xFFFFFF);
    click(R, 20.25, 10.25);
    click(R, 50.25, 10.25);
    EXPECT_EQ(count(), withPrevious);
    // The dimension line from x 20 to 50 is 120 pixels long, so a gain of more than 100 shows that
    // it was drawn although the count has not changed.
    EXPECT_GT(colourInRow(box->backBuffer, PixelRow(40.5), 0xFFFFFF), before + 100)
        << "the dimension line is drawn";
    Undo2(*box);
    EXPECT_EQ(count(), withPrevious - 1) << "the line placed before is still undoable";
}

// The same hand-back call serves every step, and FB_Switch decides what the point means: start
// line, end line, measured point of a chain, or second point of a single dimension.
TEST_F(LinearDimensionCommand, APointHandedBackCountsAsAClickOfTheStep)
{
    auto handBack = [&](double x, double y) {
        box->FlgButonType = dtsunposen;
        box->FButonType = dtsunposen;
        box->DNold = {x, y};
        TenSitei_Modosu(*box, ShiftState(ssLeft), x, y);
    };
    handBack(20, 20);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_EQ(EndsOf(box->Sun_sen1), (Ends{0, 20, 100, 20}));
    EXPECT_GT(colourInRow(box->backBuffer, PixelRow(20), kSilver), 90);

    handBack(35, 40.5);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    EXPECT_EQ(EndsOf(box->Sun_sen2), (Ends{0, 40.5, 100, 40.5}));
    EXPECT_NE(SunpoviewOf(*box), nullptr);
    EXPECT_GT(colourInRow(box->backBuffer, PixelRow(40.5), kGray), 380);

    handBack(20, 10);
    EXPECT_EQ(count(), fixtureCount);
    handBack(50, 10);
    EXPECT_EQ(count(), fixtureCount + 6) << "the second measured point of the chain";
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);

    click(L, 20.25, 10.25);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on3);
    handBack(80, 10);
    // Six more figures, not the four of a chained one: the left click began a separate dimension
    // with its own start point and first extension, and its value is 80 - 20 = 60.
    EXPECT_EQ(count(), fixtureCount + 12) << "the second point of the single dimension";
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    EXPECT_EQ(stringOf(figuresOf(DrMozi).back()), "60");
}

TEST_F(LinearDimensionCommand, EachStepShowsItsPrompt)
{
    // The hint is read after a mouse move without a click, so asking for it leaves the step as it
    // was.
    auto prompt = [&] {
        c.Move(90, 70);
        return box->Hint;
    };
    EXPECT_EQ(prompt(), QStringLiteral(u"  寸法線開始点指示    [左クリック（自由）：右クリック（点読取り）]"));
    click(L, 20.25, 20.25);
    EXPECT_EQ(prompt(), QStringLiteral(u"  寸法線終了点指示    [左クリック（自由）：右クリック（点読取り）]"));
    click(L, 35.25, 40.5);
    const QString measured =
        QStringLiteral(u"  寸法点指示    [2点目以降-＞左クリック（個別）：右クリック（連続）]");
    EXPECT_EQ(prompt(), measured);
    click(L, 20.25, 10.25);
    // The step is now on3, yet the prompt is the one of on2, since both wait for a measured point.
    EXPECT_EQ(prompt(), measured);
}

} // namespace linear_dimension_command_test

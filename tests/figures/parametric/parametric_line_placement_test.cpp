// Parametric figures placed against lines, with the script run again at
// every pick as the figure panel does: the preview rules of the
// declarations along one line, the placement at the foot or at the crossing
// of two lines, the lines a figure replaces, the back-erase, range hatch
// and pitch copies under it, and the refusals.

#include "figures/parametric_placement_fixture.h"

#include "commands/undo/undo_delete.h"
#include "platform/message_box.h"

#include <QCryptographicHash>

namespace parametric_line_placement_test {

using namespace parametric_placement_test;

namespace {

// The declaration goes first and the figure's drawing lines follow it. Left at its default, the
// figure shows up in the tests as two lines from the placing point, 10 along x and 5 along y,
// which is where expectations such as {190, 50, 200, 50} and {190, 50, 190, 55} come from.
QStringList Script(const char* declaration, const QStringList& figure = kFigure)
{
    QStringList s{QString::fromUtf8(declaration)};
    s << figure;
    return s;
}

// Digests the image's raw bytes, so two results can be compared only for images of the same size
// and pixel format, as with one back buffer before and after a step. The view does not copy the
// pixels; the image only has to outlive the call.
QByteArray Hash(const QImage& img)
{
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()),
        QCryptographicHash::Md5);
}

// Zero maps to 0 and so matches neither 1 nor -1: a scale that collapsed to 0 fails the table
// below instead of passing as positive.
int Sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

} // namespace

// One pick serves all the looks of a case, and only moves follow it, so the looks run as a
// sequence on the same pending placement. Each one must give its own angle and scale signs
// whatever the look before it left behind.
TEST_F(Placing, PreviewAlongOneLineFollowsTheRuleOfTheDeclaration)
{
    struct Look {
        Tpointdbl cursor;
        double angle; // SunPo.H_kakudo
        int bx, by;   // the signs of the scales
    };
    // The second gsen_read1a case is the first with the line's ends swapped and expects the same
    // angles: the side is judged by the cursor's place on the drawing, not by the direction in
    // which the line was drawn.
    struct Case {
        const char* declaration;
        Ends line;
        std::vector<Look> looks;
    } const cases[] = {
        {"gsen_read1a", {20, 50, 180, 50}, {{{120, 60}, 0, 1, 1}, {{120, 40}, 180, 1, 1}}},
        {"gsen_read1a", {180, 50, 20, 50}, {{{120, 60}, 0, 1, 1}, {{120, 40}, 180, 1, 1}}},
        {"gsen_read1a", {100, 10, 100, 90}, {{{90, 50}, 90, 1, 1}, {{110, 50}, 270, 1, 1}}},
        {"gsen_read1b", {20, 50, 180, 50}, {{{70, 40}, 0, 1, 1}, {{130, 60}, 0, 1, 1}}},
        // Both scales flip where the foot passes the reference point (the
        // pick's foot, 100), and both are negative on it.
        {"gsen_read1c",
         {20, 50, 180, 50},
         {{{130, 60}, 0, 1, 1}, {{70, 60}, 0, -1, -1}, {{100, 60}, 0, -1, -1}, {{130, 40}, 0, 1, 1}}},
        // x by the side of the reference point, y by the side of the line.
        {"gsen_read1d",
         {20, 50, 180, 50},
         {{{130, 60}, 0, 1, 1}, {{130, 40}, 0, 1, -1}, {{70, 60}, 0, -1, 1}, {{70, 40}, 0, -1, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declaration);
        store().cls();
        drawing({Line(c.line[0], c.line[1], c.line[2], c.line[3])});
        choose(Script(c.declaration));
        ASSERT_EQ(box->FButonType, dtCopyHenkeiZukei);
        // The point lies on the line of each case, horizontal or vertical, and becomes the
        // reference point from which gsen_read1c and gsen_read1d take their signs.
        click(100, 50);
        ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
        ASSERT_EQ(store().FCopydata.size(), 2u) << "the figure computed for the line";
        for (const Look& l : c.looks) {
            SCOPED_TRACE(testing::Message() << l.cursor.x << "," << l.cursor.y);
            move(l.cursor.x, l.cursor.y);
            EXPECT_DOUBLE_EQ(S().H_kakudo, l.angle);
            EXPECT_EQ(Sign(S().b_x), l.bx);
            EXPECT_EQ(Sign(S().b_y), l.by);
            EXPECT_DOUBLE_EQ(box->HHkakudo, l.angle) << "previewed as it stands";
            // On the line, at the cursor's foot.
            const bool vertical = c.line[0] == c.line[2];
            // A foot keeps the line's own coordinate and takes the other from the cursor: (130,
            // 60) over the line y = 50 gives (130, 50), and (90, 50) beside the line x = 100 gives
            // (100, 50). This form holds only for horizontal and vertical lines, so a slanted case
            // would need a real projection here.
            EXPECT_DOUBLE_EQ(box->Dold.x, vertical ? c.line[0] : l.cursor.x);
            EXPECT_DOUBLE_EQ(box->Dold.y, vertical ? l.cursor.y : c.line[1]);
        }
    }
}

// Each line appears in both directions and must give one angle. Drawn from right to left, the
// horizontal line points to 180 degrees but is expected at 0; the vertical one drawn downward
// points to 270 and is expected at 90; the slanted one gives 30 for 210.
TEST_F(Placing, PickedLineGivesItsAngleFoldedIntoHalfATurn)
{
    const double c30 = 100 * std::cos(30 * kDegToRad);
    const struct {
        Ends line;
        double angle;
    } cases[] = {
        {{20, 50, 180, 50}, 0},          {{180, 50, 20, 50}, 0},
        {{100, 10, 100, 90}, 90},        {{100, 90, 100, 10}, 90},
        {{40, 20, 40 + c30, 70}, 30},    {{40 + c30, 70, 40, 20}, 30},
    };
    for (const auto& c : cases) {
        store().cls();
        drawing({Line(c.line[0], c.line[1], c.line[2], c.line[3])});
        choose(Script("gsen_read1b"));
        // Cleared after the script is chosen, so that the exact comparison below sees just what
        // the pick posts.
        posted.clear();
        click((c.line[0] + c.line[2]) / 2, (c.line[1] + c.line[3]) / 2);
        EXPECT_NEAR(S().H_kakudo, c.angle, 1e-9) << c.line[0] << "," << c.line[1];
        EXPECT_EQ(posted, std::vector<int>{parametric_notice::FirstLinePicked});
    }
}

TEST_F(Placing, AClickOffTheLinePlacesAtItsFootAlsoBeyondTheSegment)
{
    drawing({Line(20, 50, 180, 50)});
    choose(Script("gsen_read1a"));
    click(100, 50);
    posted.clear();
    // The cursor's foot is (190, 50), 10 past the end of the segment at x = 180. The foot is
    // therefore taken on the infinite line and not clamped to the segment. The cursor is above the
    // line, so the figure stands at 0 degrees.
    click(190, 70);
    EXPECT_TRUE(posted.empty()) << "the placement tells nothing";
    EXPECT_TRUE(holds({190, 50, 200, 50}));
    EXPECT_TRUE(holds({190, 50, 190, 55}));
    EXPECT_TRUE(holds({20, 50, 180, 50})) << "the line stays";
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off) << "back at the line step";
    EXPECT_EQ(box->FButonType, dtCopyHenkeiZukei) << "with the same script";
    EXPECT_EQ(box->P_Switch, true);
    EXPECT_DOUBLE_EQ(S().Fm_x, 190);
    EXPECT_DOUBLE_EQ(S().Fm_y, 50);

    // Below the line the figure is turned half round.
    click(60, 50);
    // Turned by 180 degrees about the foot (60, 50), the arm of 10 ends at x = 50 and the arm of 5
    // at y = 45. The tolerance is needed because the sine of 180 degrees is not exactly 0 in
    // floating point.
    click(60, 30);
    EXPECT_TRUE(holds({60, 50, 50, 50}, 1e-9));
    EXPECT_TRUE(holds({60, 50, 60, 45}, 1e-9));

    // The wall and two placements of two lines make five lines; taking back the last placement
    // leaves three.
    Undo2(*box);
    EXPECT_EQ(lines().size(), 3u) << "one undo takes one placement";
}

TEST_F(Placing, TheOffsetOfThePlacementIsKeptInRealAndPaperLength)
{
    // A group scale within 1e-7 of 0 takes each quotient by it as 1.
    const struct {
        // At scale 2 the foot's x of 190 on paper is kept as 380 in real length. The negative case
        // shows that the limit goes by magnitude, not by sign.
        double scale, real, paper;
    } cases[] = {{2, 380, 190}, {0, 190, 1}, {-1e-8, 190, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        store().cls();
        box->FGrupe_Scale[0] = c.scale;
        drawing({Line(20, 50, 180, 50)});
        choose(Script("gsen_read1b"));
        click(100, 50);
        click(190, 60);
        EXPECT_DOUBLE_EQ(S().Fm_x, c.real);
        EXPECT_DOUBLE_EQ(box->su_x2, c.paper);
        // A division by the zero scale would show up here as an infinity or a NaN. The y parts are
        // checked only for that, not for a value.
        EXPECT_TRUE(std::isfinite(S().Fm_y) && std::isfinite(box->su_y2));
    }
}

// The order matters for the second click: (50, 0) shifted by (7, 30) is (57, 30), whose foot is
// (57, 50). Taking the foot first and shifting afterwards would give (57, 80), off the line.
TEST_F(Placing, TheOffsetShiftsTheClickBeforeItsFootIsTaken)
{
    drawing({Line(20, 50, 180, 50)});
    box->FOfsetRen = true;
    S().ofs_x = 7;
    S().ofs_y = 30;
    choose(Script("gsen_read1b"));
    click(100, 50 - 30); // the offset brings the click onto the line
    ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_DOUBLE_EQ(box->Msold.x, 107);
    click(50, 0);
    EXPECT_TRUE(holds({57, 50, 67, 50}));
}

// The second line is there to show that only the picked one goes. Two lines plus the figure's two
// make four, or three where the declaration replaces the picked line.
TEST_F(Placing, DeclarationsThatReplaceTheLineDeleteItInTheSameOperation)
{
    const struct {
        const char* declaration;
        bool replaces;
    } cases[] = {{"gsen_readd1a", true},  {"gsen_readd1b", true}, {"gsen_readd1c", true},
                 {"gsen_readd1d", true},  {"gsen_read1a", false}, {"gsen_read1c", false},
                 {"gsen_read1d", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declaration);
        store().cls();
        drawing({Line(20, 50, 180, 50), Line(20, 80, 180, 80)});
        choose(Script(c.declaration));
        click(100, 50);
        click(130, 60);
        EXPECT_EQ(holds({20, 50, 180, 50}), !c.replaces);
        EXPECT_TRUE(holds({20, 80, 180, 80})) << "the other line stays";
        EXPECT_EQ(lines().size(), c.replaces ? 3u : 4u);
        // The deletion and the additions have to share one operation. Were they two, a single undo
        // would either leave the figure behind or fail to bring the line back, and one of the two
        // checks below would fail.
        Undo2(*box);
        EXPECT_TRUE(holds({20, 50, 180, 50})) << "one undo brings the line back";
        EXPECT_EQ(lines().size(), 2u) << "and takes the figure away";
    }
}

// The index kept from the pick is not enough to delete by: the entry is still in its slot, but its
// coordinates have changed since. All four lines must remain, the two drawn and the two of the
// figure.
TEST_F(Placing, ALineThatIsNoLongerThereIsNotDeleted)
{
    drawing({Line(20, 50, 180, 50), Line(20, 80, 180, 80)});
    choose(Script("gsen_readd1a"));
    click(100, 50);
    // The picked line moves before the placement (another command edits
    // it): the figure is placed, nothing else goes.
    Rdata& picked = store().Fdata[static_cast<size_t>(box->DelsenNo)];
    picked.y1 = picked.y2 = 52;
    store().Fdata.touched(static_cast<size_t>(box->DelsenNo));
    click(130, 60);
    EXPECT_EQ(lines().size(), 4u);
    // The foot comes from the line as it was picked, at y = 50, not from its new place at y = 52.
    EXPECT_TRUE(holds({130, 50, 140, 50}));
}

// The click is 40 away from the line, too far to pick it. The prompts are cleared after the script
// is chosen, so the one expected below comes from the click itself.
TEST_F(Placing, AMissedPickStaysAtTheLineStepSilently)
{
    drawing({Line(20, 50, 180, 50)});
    choose(Script("gsen_read1a"));
    prompts.clear();
    click(100, 90);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(box->DelsenNo, -100);
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(prompts, std::vector<QString>{QStringLiteral(u"線指示")}) << "only the step's prompt";

    // A right click that reads no point offers the panel's pop-up instead.
    press(100, 90, ssRight);
    // Looked at between press and release, because the press alone decides on the pop-up and drops
    // the button. The release that follows must then change nothing.
    EXPECT_EQ(box->FMhan1, 1);
    EXPECT_EQ(box->S_button, _M_button::none);
    release(100, 90);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
}

TEST_F(Placing, ARightClickReadsThePointThatPicksTheLine)
{
    drawing({Line(20, 50, 180, 50), Line(150, 50, 150, 70)});
    choose(Script("gsen_read1c"));
    // A value that neither line could give, so the 0 expected after the pick has to come from the
    // line and cannot be left over.
    S().H_kakudo = 77;
    // The line's end is read: the line, its angle and the reference point
    // come from the point read, as from a left click.
    click(21, 51, ssRight);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_DOUBLE_EQ(S().H_kakudo, 0);
    EXPECT_DOUBLE_EQ(box->Msold.x, 20);
    EXPECT_DOUBLE_EQ(box->Msold.y, 50);
    // The release after a read point places the figure there.
    click(151, 51, ssRight);
    // The click at (151, 51) reads the end of the second line, (150, 50), which also lies on the
    // first line. That is past the reference point at x = 20, so gsen_read1c keeps both scales
    // positive and the figure is not mirrored.
    EXPECT_TRUE(holds({150, 50, 160, 50}));
    EXPECT_TRUE(holds({150, 50, 150, 55}));
}

// The stretch from the start point (20, 50) to the foot (100, 50) is cut into 4 parts of 20, and
// copies land on the three inner division points, x = 40, 60 and 80. The line count rules out a
// further copy at either end.
TEST_F(Placing, APendingContinuousCopyPlacesCopiesAtThePitch)
{
    drawing({Line(20, 50, 180, 50)});
    choose(Script("gsen_read1a"));
    click(100, 50);
    move(100, 60);
    // The drag menu's point pick arms the continuous copy.
    box->P_Switch = true;
    box->RenzokucopyHan = true;
    // Start of the stretch to be divided. It is set after the pick and the move, right before the
    // press that uses it.
    box->Eold = {20, 50};
    S().Bun_typ = 1;
    S().Bunkazu = 4;
    press(100, 60);
    release(100, 60);
    EXPECT_FALSE(box->RenzokucopyHan);
    for (double x : {40.0, 60.0, 80.0})
        EXPECT_TRUE(holds({x, 50, x + 10, 50})) << x;
    EXPECT_EQ(lines().size(), 1u + 3 * 2);
    Undo2(*box);
    EXPECT_EQ(lines().size(), 1u) << "the copies are one operation";
}

// The hash is taken after the pick, so whatever the pick itself draws belongs to the expected
// screen. Since each move must remove the preview before it, pixels left over from any of the five
// positions would still show in the last comparison.
TEST_F(Placing, EachPreviewsEraseRestoresTheScreen)
{
    drawing({Line(20, 50, 180, 50)});
    for (const char* d : {"gsen_read1a", "gsen_read1c", "gsen_read1d", "gsen_read2"}) {
        SCOPED_TRACE(d);
        choose(Script(d));
        box->Paint_original(false);
        click(100, 50);
        const QByteArray before = Hash(box->backBuffer);
        for (Tpointdbl p : {Tpointdbl{130, 60}, {70, 40}, {100, 60}, {150, 30}, {60, 80}}) {
            move(p.x, p.y);
            EXPECT_NE(Hash(box->backBuffer), before) << "the preview shows";
        }
        box->All_Esc(false);
        EXPECT_EQ(Hash(box->backBuffer), before) << "the cancel takes it off";
    }
}

TEST_F(Placing, BetweenTwoLinesTheFigureLandsOnTheCrossingOfTheInfiniteLines)
{
    // The segments do not meet; their lines cross at (100, 50).
    drawing({Line(20, 50, 80, 50), Line(100, 60, 100, 90)});
    // The figure's length tells the angle it was computed with.
    choose(Script("gsen_read2", {"line:0:0:10+%sread_kakudo2:0:0:1:1:-1"}));
    ASSERT_EQ(box->FButonType, dtCopyHenkeiZukei2);
    click(50, 50);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_EQ(posted, std::vector<int>{parametric_notice::FirstLinePicked});
    move(60, 60);
    posted.clear();
    // The press posts, the release finds the figure computed for both lines.
    move(100, 70);
    press(100, 70);
    // The figure computed for the first line alone must not be placed, so the press discards it
    // and asks for a new one.
    EXPECT_TRUE(store().FCopydata.empty()) << "emptied for the panel";
    EXPECT_DOUBLE_EQ(box->Kold.x, 100);
    EXPECT_DOUBLE_EQ(box->Kold.y, 50);
    // What the window does before it hands over the release.
    bus->flush();
    EXPECT_EQ(posted, std::vector<int>{parametric_notice::SecondLinePicked});
    EXPECT_EQ(store().FCopydata.size(), 1u) << "the panel has computed the figure again";
    release(100, 70);
    // The first click at (50, 50) lies straight to the left of the crossing (100, 50), which is
    // the direction of 180 degrees.
    EXPECT_DOUBLE_EQ(S().sr, 180) << "from the crossing toward the reference point";
    EXPECT_NEAR(S().sr2, 0, 1e-12) << "perpendicular lines";
    // The script makes the length 10 plus the second angle. With that angle at 0 the line ends at
    // x = 110; a figure computed with another angle would have another length.
    EXPECT_TRUE(holds({100, 50, 110, 50}, 1e-9)) << "computed for the two lines";
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(box->FButonType, dtCopyHenkeiZukei2) << "the same script waits for its lines";
}

// The ray from the crossing (100, 50) toward the first click at (40, 50) points to 180 degrees. A
// second click at 135 degrees is 45 away from it, giving 90 - 45 = 45; one at 45 degrees is 135
// away, giving 90 - 135 = -45.
TEST_F(Placing, TheSecondAngleIsNinetyDegreesLessTheAngleOfTheTwoRays)
{
    const double d = 100 * std::cos(45 * kDegToRad);
    const struct {
        Ends second;
        Tpointdbl click;
        double sr2;
    } cases[] = {
        {{100, 10, 100, 90}, {100, 80}, 0},
        // The ray toward the second click 45 degrees from the ray toward
        // the reference point: less than a right angle.
        {{100, 50, 100 - d, 50 + d}, {100 - d / 2, 50 + d / 2}, 45},
        // 135 degrees between them: more than a right angle.
        {{100, 50, 100 + d, 50 + d}, {100 + d / 2, 50 + d / 2}, -45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sr2);
        store().cls();
        drawing({Line(20, 50, 180, 50), Line(c.second[0], c.second[1], c.second[2], c.second[3])});
        choose(Script("gsen_read2"));
        click(40, 50);
        click(c.click.x, c.click.y);
        EXPECT_NEAR(S().sr2, c.sr2, 1e-9);
        EXPECT_NEAR(box->Kold.x, 100, 1e-9);
        EXPECT_NEAR(box->Kold.y, 50, 1e-9);
    }
}

TEST_F(Placing, ParallelLinesAreRefusedWithTheirPrompt)
{
    drawing({Line(20, 50, 180, 50), Line(20, 70, 180, 70)});
    choose(Script("gsen_read2"));
    click(100, 50);
    move(100, 60);
    // Taken with the preview of the first line on screen, so the refusal is shown to neither erase
    // it nor draw over it.
    const QByteArray shown = Hash(box->backBuffer);
    posted.clear();
    prompts.clear();
    // The refusal happens at the press, before anything is posted, and it drops the button; that
    // is why the release further down goes by without effect.
    press(100, 70);
    EXPECT_EQ(prompts, std::vector<QString>{QStringLiteral(u"平行線です")});
    EXPECT_EQ(box->S_button, _M_button::none);
    EXPECT_EQ(box->DelsenNo2, -1);
    EXPECT_EQ(S().hzuData2.ztyp, Drno);
    EXPECT_EQ(Hash(box->backBuffer), shown) << "the preview stays";
    release(100, 70);
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "the second line is still asked for";
    EXPECT_EQ(lines().size(), 2u) << "nothing placed";

    // A press on nothing is refused without a word.
    prompts.clear();
    // The nearest line is 25 away, so no second line is found and there is nothing to call
    // parallel.
    press(100, 95);
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(box->S_button, _M_button::none);
}

// Of the values tried, 10 deletes the first line, 11 the second and 12 both; 13, 14 and 0 delete
// neither. The short third line, which takes no part in the pick, must survive each of them.
TEST_F(Placing, BetweenTwoLinesTheVariantsDeleteTheirLines)
{
    const struct {
        uint8_t variant;
        bool first, second;
    } cases[] = {{10, true, false}, {11, false, true}, {12, true, true},
                 {13, false, false}, {14, false, false}, {0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        store().cls();
        drawing({Line(20, 50, 180, 50), Line(100, 10, 100, 90), Line(20, 20, 40, 20)});
        choose(Script("gsen_read2"));
        // Set after the script is chosen and before the clicks, so that the value of the table is
        // the one in force at the placement.
        S().Henzu_sendel = c.variant;
        click(40, 50);
        click(100, 70);
        EXPECT_EQ(holds({20, 50, 180, 50}), !c.first);
        EXPECT_EQ(holds({100, 10, 100, 90}), !c.second);
        EXPECT_TRUE(holds({20, 20, 40, 20}));
        EXPECT_TRUE(holds({100, 50, 110, 50}));
        Undo2(*box);
        EXPECT_EQ(lines().size(), 3u) << "one undo gives the drawing back";
    }
}

// The first press is on the crossing itself, where a left click would have a line to pick. In the
// second step the right click does read the line's end at (100, 90), yet the step stays at the
// second line.
TEST_F(Placing, RightClicksBetweenTwoLinesPickNoLine)
{
    drawing({Line(20, 50, 180, 50), Line(100, 10, 100, 90)});
    choose(Script("gsen_read2"));
    press(100, 50, ssRight);
    EXPECT_EQ(box->S_button, _M_button::none);
    EXPECT_EQ(box->FMhan1, 1) << "the pop-up instead";
    release(100, 50);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);

    click(40, 50);
    click(100, 88, ssRight);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "a read point places nothing";
    EXPECT_EQ(lines().size(), 2u);
    EXPECT_DOUBLE_EQ(box->Eold.y, 90) << "the point read";
}

// With the panel's name changed nobody answers the notice of the pick, so the copy data stays
// empty. The declaration is a replacing one on purpose of the check: the line may be deleted only
// when there is a figure to take its place.
TEST_F(Placing, WithoutAPanelTheStepsAdvanceAndNothingIsPlaced)
{
    drawing({Line(20, 50, 180, 50), Line(100, 10, 100, 90)});
    choose(Script("gsen_readd1a"));
    box->Fmessage_name = QStringLiteral("FNO");
    click(40, 50);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_TRUE(store().FCopydata.empty());
    click(60, 60);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(lines().size(), 2u) << "no figure, and the line it would replace stays";
    EXPECT_TRUE(posted.empty());
}

// ---- Under the placed figure ----

// A 20 x 10 outline of back-erase lines (line type 2, pen 3) about the
// figure's origin, open at neither end.
const QStringList kOutline = {"line:0:-5:20:-5:0:3:2:-1", "line:20:-5:20:5:0:3:2:-1",
                              "line:20:5:0:5:0:3:2:-1", "line:0:5:0:-5:0:3:2:-1"};

// Sets the filter for back-erase lines to line type 2 and to bit 3 of the pen mask. The outline
// above and the square in the hatch test use type 2 and pen 3 to match it; change one and the
// others must follow.
struct UnderTheFigure : Placing {
    void SetUp() override
    {
        Placing::SetUp();
        S().UraSenDelsenTyp = 2;
        box->FSenUrakesicol = 1u << 3;
        box->FHorakuHanDel = false;
        S().BoxnaiHan = false;
    }
};

// Placed at the foot (100, 50), the outline covers x from 100 to 120 and y from 45 to 55. The wall
// from 20 to 180 is thus left as 20 to 100 and 120 to 180. The cut, the figure and any replaced
// line must all come back with one undo.
TEST_F(UnderTheFigure, BackEraseCutsTheWallAndAddsTheFigureInOneOperation)
{
    for (bool replaces : {false, true}) {
        SCOPED_TRACE(replaces);
        store().cls();
        drawing({Line(20, 50, 180, 50)});
        choose(Script(replaces ? "gsen_readd1a" : "gsen_read1a", kOutline));
        box->FSenUrakesi = 1; // the panel's "裏消"
        click(60, 50);
        click(100, 60);
        EXPECT_FALSE(holds({20, 50, 180, 50}));
        EXPECT_EQ(holds({20, 50, 100, 50}) && holds({120, 50, 180, 50}), !replaces)
            << "cut at the outline, or gone with the replacing figure";
        EXPECT_TRUE(holds({100, 45, 120, 45}));
        Undo2(*box);
        EXPECT_EQ(lines(), (std::vector<Ends>{{20, 50, 180, 50}})) << "one undo";
    }
}

TEST_F(UnderTheFigure, RangeHatchAddsOnlyTheHatchNotTheFigure)
{
    // A square of back-erase lines round the place, and a figure whose long
    // line runs out of it.
    drawing({Line(20, 50, 180, 50)});
    // The corner table repeats its first point at the end, so that side i can run from corner i to
    // i + 1 and the fourth side closes the square.
    Rdata sides[4];
    const double c[5][2] = {{90, 40}, {130, 40}, {130, 80}, {90, 80}, {90, 40}};
    for (int i = 0; i < 4; ++i) {
        sides[i] = Line(c[i][0], c[i][1], c[i + 1][0], c[i + 1][1]);
        sides[i].typ = 2;
        sides[i].col = 3;
    }
    drawing({sides[0], sides[1], sides[2], sides[3]});
    choose(Script("gsen_read1b", {"line:-50:10:90:10:0:1:1:-1"}));
    box->FSenUrakesi = 2;
    click(60, 50);
    // Counted just before the placement. The loop below relies on added lines following the
    // existing ones, so the entries from this index on are the hatch.
    const size_t before = lines().size();
    click(100, 60);
    EXPECT_FALSE(holds({50, 60, 190, 60})) << "the figure itself is not added";
    const std::vector<Ends> after = lines();
    ASSERT_GT(after.size(), before) << "the hatch is";
    for (size_t i = before; i < after.size(); ++i) {
        const Ends& e = after[i];
        // Entries 0 and 2 are the x values of the two ends. They must stay within the square, 90
        // to 130, whereas the figure's own line would run from 50 to 190.
        for (int k : {0, 2}) {
            EXPECT_GE(e[k], 90 - 1e-9);
            EXPECT_LE(e[k], 130 + 1e-9);
        }
    }
    Undo2(*box);
    EXPECT_EQ(lines().size(), before);
}

// The two limits end differently: at 300 lines only the back-erase is dropped and the figure still
// goes in, while at 20 000 the range hatch is refused and the drawing keeps its one line.
TEST_F(UnderTheFigure, LimitsOfTheCopyDataAreReported)
{
    platform::MessageBoxRecorder boxes;
    // A loop of n runs its body n + 1 times: 300 and 20 000 lines, each
    // just at its limit.
    const QStringList many300 = {"loop 299 do", "line:0:0:10:0:0:1:1:-1", "endloop"};
    drawing({Line(20, 50, 180, 50)});
    choose(Script("gsen_read1a", many300));
    box->FSenUrakesi = 1;
    click(60, 50);
    click(100, 60);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral(u"図形線総数300本以上は裏消は実行できません!"));
    // The wall, uncut, plus the 300 copied lines.
    EXPECT_EQ(lines().size(), 301u) << "the copy is added all the same";

    // Emptied so that the next count of one box means the second message alone.
    boxes.clear();
    store().cls();
    drawing({Line(20, 50, 180, 50)});
    const QStringList many20000 = {"loop 19999 do", "line:0:0:10:0:0:1:1:-1", "endloop"};
    choose(Script("gsen_read1a", many20000));
    box->FSenUrakesi = 2;
    click(60, 50);
    click(100, 60);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text,
              QStringLiteral(u"図形線総数20000本以上は範囲ﾊｯﾁは実行できません!"));
    EXPECT_EQ(box->Hint, QStringLiteral(u"  図形線総数20000本以上は裏消去できません!"));
    EXPECT_EQ(lines().size(), 1u) << "nothing added";
}

} // namespace parametric_line_placement_test

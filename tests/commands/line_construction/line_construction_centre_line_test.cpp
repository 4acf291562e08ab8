// The centre line between two references: crossing lines picked on either
// side, parallel and collinear pairs, a point with a line, two points, a
// point on its line and a line too short to have a foot.

#include "commands/line_construction/centre_line_command.h"
#include "commands/line_construction/centre_line_construction.h"
#include "commands/line_edit/line_pick.h"

#include "commands/line_edit/line_edit_fixture.h"
#include "canvas/shift_state.h"
#include "commands/undo/undo_delete.h"
#include "platform/message_box.h"
#include "commands/segment_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace line_construction_centre_line_test {

namespace {

constexpr double kR = 70.71067811865476; // 100 / sqrt(2)

struct CentreCase {
    const char* name;
    int32_t code;
    TpointDblDbl L1, L2;
    Tpointdbl P1, P2;
    TpointDblDbl want;
};

const TpointDblDbl kAcross{-10, 0, 10, 0};
const TpointDblDbl kUpright{0, -10, 0, 10};
const TpointDblDbl kUnused{};

const CentreCase kCentreCases[] = {
    {"crossing, second picked above: 45 degrees", 1, kAcross, kUpright, {5, 0.1}, {0.1, 5},
     {0, 0, kR, kR}},
    {"crossing, second picked below: 135 degrees", 1, kAcross, kUpright, {5, 0.1}, {0.1, -5},
     {0, 0, -kR, kR}},
    {"parallel pair: the middle, picks ignored", 1, {0, 0, 10, 0}, {3, 4, 8, 4}, {9, 9},
     {-7, 3}, {0, 2, 100, 2}},
    {"parallel pair running against each other", 1, {0, 0, 10, 0}, {8, 4, 3, 4}, {1, 0},
     {5, 4}, {0, 2, 100, 2}},
    {"point and line", 2, kUnused, {0, 0, 10, 0}, {3, 6}, {5, 0}, {3, 3, 103, 3}},
    {"line and point", 3, {0, 0, 0, 10}, kUnused, {0, 5}, {-8, 2}, {-4, 2, -4, 102}},
    {"point on the line: the line itself", 2, kUnused, {0, 0, 10, 10}, {4, 4}, {0, 0},
     {4, 4, 4 + kR, 4 + kR}},
    {"two points along x", 4, kUnused, kUnused, {0, 0}, {10, 0}, {5, 0, 5, 100}},
    {"two points along y", 4, kUnused, kUnused, {0, 0}, {0, 10}, {0, 5, 100, 5}},
    // A slanted line of length 1e-7 has no foot: it counts as its first end.
    {"first line without a foot becomes a point", 1, {0, 6, 1e-7, 6 + 1e-7}, {0, 0, 10, 0},
     {50, 50}, {5, 0}, {0, 3, 100, 3}},
    {"second line without a foot becomes a point", 1, {0, 0, 10, 0}, {0, 8, 1e-7, 8 + 1e-7},
     {2, 0}, {50, 50}, {0, 4, 100, 4}},
    {"both lines without a foot: two points", 1, {0, 0, 1e-7, 1e-7}, {10, 0, 10 + 1e-7, 1e-7},
     {3, 3}, {7, 7}, {5, 0, 5, 100}},
};

TEST(LineConstructionCentreLine, EachPairOfReferencesGivesItsCentreLine)
{
    for (const CentreCase& c : kCentreCases) {
        TpointDblDbl hit{-1, -1, -1, -1};
        EXPECT_EQ(CentreLineKeisan(c.code, c.L1, c.L2, c.P1.x, c.P1.y, c.P2.x, c.P2.y, hit),
                  CentreLineOutcome::Stored)
            << c.name;
        segment_checks::ExpectEndsFrom(std::vector<TpointDblDbl>{hit}, 0,
                                       std::vector<TpointDblDbl>{c.want}, c.name);
    }
}

TEST(LineConstructionCentreLine, CollinearLinesAreRefusedAndTheResultKept)
{
    struct {
        const char* name;
        TpointDblDbl L1, L2;
    } cases[] = {
        {"one straight line, apart", {0, 0, 10, 0}, {20, 0, 30, 0}},
        {"one straight line, the second reversed", {0, 0, 10, 10}, {30, 30, 20, 20}},
        {"sharing the first end along x", {0, 0, 10, 0}, {0, 0, -5, 0}},
    };
    for (const auto& c : cases) {
        TpointDblDbl hit{1, 2, 3, 4};
        EXPECT_EQ(CentreLineKeisan(1, c.L1, c.L2, 5, 0, 25, 0, hit),
                  CentreLineOutcome::Collinear)
            << c.name;
        EXPECT_EQ(hit.x1, 1) << c.name;
        EXPECT_EQ(hit.y1, 2) << c.name;
        EXPECT_EQ(hit.x2, 3) << c.name;
        EXPECT_EQ(hit.y2, 4) << c.name;
    }
}

TEST(LineConstructionCentreLine, SharedFirstEndOffTheAxesIsNotCollinear)
{
    // The test that tells collinear from parallel looks from the first end
    // of the first line to that of the second: when they coincide the pair
    // counts as parallel, and the centre line is the first line itself.
    TpointDblDbl hit{};
    ASSERT_EQ(CentreLineKeisan(1, {0, 0, 10, 10}, {0, 0, -5, -5}, 5, 5, -2, -2, hit),
              CentreLineOutcome::Stored);
    EXPECT_NEAR(hit.x1, 0, 1e-12);
    EXPECT_NEAR(hit.y1, 0, 1e-12);
    EXPECT_NEAR(hit.x2, kR, 1e-9);
    EXPECT_NEAR(hit.y2, kR, 1e-9);
}

TEST(LineConstructionCentreLine, NearlyParallelShortLinesCountAsParallel)
{
    // det about 1e-8 is within the tolerance: the middle parallel, not an
    // intersection somewhere far away.
    const double a = 1e-8;
    TpointDblDbl hit{};
    ASSERT_EQ(CentreLineKeisan(1, {0, 0, 1, 0}, {0, 2, std::cos(a), 2 + std::sin(a)}, 0.5, 0,
                               0.5, 2, hit),
              CentreLineOutcome::Stored);
    EXPECT_NEAR(hit.x1, 0, 1e-6);
    EXPECT_NEAR(hit.y1, 1, 1e-6);
    EXPECT_NEAR(hit.x2, 100, 1e-6);
}

} // namespace

// ---- Over the figures of a canvas ----

class CentreLineCanvas : public lineedittest::LineEditCanvas {
protected:
    // Two figures picked and highlighted as the command leaves them.
    void pickBoth(int32_t first, int32_t second)
    {
        box->DelsenNo = first;
        box->DelsenSerial = store().Fdata.serial(static_cast<size_t>(first));
        box->DelsenNo2 = second;
        box->DelsenSerial2 = store().Fdata.serial(static_cast<size_t>(second));
        store().Fdata[static_cast<size_t>(first)].flg = 1;
        store().Fdata[static_cast<size_t>(second)].flg = 1;
    }
    platform::MessageBoxRecorder boxes;
};

TEST_F(CentreLineCanvas, CollinearPickedLinesAreRefusedWithTheMessageAndUnmarked)
{
    draw({storetest::Line(0, 0, 10, 0), storetest::Line(20, 0, 30, 0)});
    pickBoth(0, 1);
    box->Hit_sen = {1, 2, 3, 4};
    EXPECT_FALSE(Sencyusin_Keisan(*box, 1, 5, 0, 25, 0));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("同一線上は計算できません！"));
    EXPECT_EQ(store().Fdata[0].flg, 0);
    EXPECT_EQ(store().Fdata[1].flg, 0);
    EXPECT_EQ(box->Hit_sen.x1, 1);
    EXPECT_EQ(box->Hit_sen.y2, 4);
}

TEST_F(CentreLineCanvas, PickedLinesGiveTheirCentreLineAndKeepTheirMarks)
{
    draw({storetest::Line(-10, 0, 10, 0), storetest::Line(0, -10, 0, 10)});
    pickBoth(0, 1);
    ASSERT_TRUE(Sencyusin_Keisan(*box, 1, 5, 0.1, 0.1, 5));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_NEAR(box->Hit_sen.x2, kR, 1e-9);
    EXPECT_NEAR(box->Hit_sen.y2, kR, 1e-9);
    EXPECT_EQ(store().Fdata[0].flg, 1);
    Sencyusin_Kaijo(*box);
    EXPECT_EQ(store().Fdata[0].flg, 0);
    EXPECT_EQ(store().Fdata[1].flg, 0);
}

TEST_F(CentreLineCanvas, AFigureGoneBetweenTheClicksIsNeitherReadNorUnmarked)
{
    // The second pick is removed and the last figure moves into its place:
    // the old index now names another figure, which must keep its mark.
    draw({storetest::Line(0, 0, 10, 0), storetest::Line(0, 5, 10, 5),
          storetest::Line(0, 9, 10, 9)});
    pickBoth(0, 1);
    store().Fdata.swapRemove(1);
    store().Fdata[1].flg = 1; // marked by someone else
    box->Hit_sen = {1, 2, 3, 4};
    EXPECT_FALSE(Sencyusin_Keisan(*box, 1, 5, 0, 5, 5));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(box->Hit_sen.x1, 1);
    EXPECT_EQ(store().Fdata[0].flg, 0);
    EXPECT_EQ(store().Fdata[1].flg, 1);

    // An index past the end of the list is no figure either.
    box->DelsenNo2 = 7;
    EXPECT_EQ(StillPicked(*box, box->DelsenNo2, box->DelsenSerial2), nullptr);
}

TEST_F(CentreLineCanvas, PointReferencesReadNoFigure)
{
    // Two read points: the indices of an earlier pair play no part.
    draw({storetest::Line(0, 0, 10, 0)});
    box->DelsenNo = 0;
    box->DelsenSerial = store().Fdata.serial(0);
    box->DelsenNo2 = -1;
    ASSERT_TRUE(Sencyusin_Keisan(*box, 4, 0, 0, 10, 0));
    EXPECT_NEAR(box->Hit_sen.x1, 5, 1e-12);
    EXPECT_NEAR(box->Hit_sen.y2, 100, 1e-9);
}

// ---- The command through its handlers ----

class CentreLineCommand : public CentreLineCanvas {
protected:
    void SetUp() override
    {
        CentreLineCanvas::SetUp();
        draw({storetest::Line(20, 20, 80, 20), storetest::Line(20, 60, 80, 60)});
        box->FButonType = dtSencyusin;
    }
    void click47(double x, double y, ShiftState s = ssLeft)
    {
        Sencyusin_Down(*box, s, x, y);
        Sencyusin_Up(*box, s, x, y);
    }
    void click48(double x, double y, ShiftState s = ssLeft)
    {
        Sencyusin2_Down(*box, s, x, y);
        Sencyusin2_Up(*box, s, x, y);
    }
};

TEST_F(CentreLineCommand, TwoLinesAndTwoClicksBeyondThemGiveOneProjectedSegment)
{
    click47(50, 20.5);
    EXPECT_EQ(store().Fdata[0].flg, 1);
    click47(50, 59.5);
    ASSERT_EQ(box->FButonType, dtSencyusin2);
    click48(0, 10);
    EXPECT_TRUE(box->S_Switch);
    click48(150, 90);
    ASSERT_EQ(store().Fdata.Count(), 3);
    const Rdata& seg = store().Fdata[2];
    EXPECT_NEAR(seg.x1, 0, 1e-9);
    EXPECT_NEAR(seg.y1, 40, 1e-9);
    EXPECT_NEAR(seg.x2, 150, 1e-9);
    EXPECT_NEAR(seg.y2, 40, 1e-9);
    EXPECT_EQ(box->FButonType, dtSencyusin);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(store().Fdata[0].flg, 0);
    EXPECT_EQ(store().Fdata[1].flg, 0);

    Undo2(*box);
    EXPECT_EQ(store().Fdata.Count(), 2) << "one undo takes the segment alone";
}

TEST_F(CentreLineCommand, MissesKeepTheStep)
{
    click47(150, 90);
    EXPECT_EQ(box->Hint.trimmed(), QStringLiteral(u"図形がありません"));
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    click47(50, 20.5);
    click47(150, 90);
    EXPECT_EQ(box->Hint.trimmed(), QStringLiteral(u"図形がありません"));
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_EQ(store().Fdata[0].flg, 1) << "the first reference stays marked";
    EXPECT_EQ(box->FButonType, dtSencyusin);
}

TEST_F(CentreLineCommand, ADeletionBetweenTheClicksStartsThePairAgain)
{
    click47(50, 20.5);
    store().Fdata.swapRemove(0); // the other line takes index 0
    click47(50, 59.5);
    EXPECT_EQ(box->FButonType, dtSencyusin);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(box->DelsenNo, -1);
    EXPECT_EQ(store().Fdata[0].flg, 0);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(CentreLineCommand, ReadPointsCountAsReferencesAndEndsProjectOntoTheCentreLine)
{
    click47(20.3, 20.2, ssRight);
    EXPECT_EQ(box->Hint.trimmed(), QStringLiteral(u"ﾋｯﾄ_1"));
    EXPECT_EQ(box->DelsenNo, -1) << "a point reference names no figure";
    click47(20.2, 20.1, ssRight);
    EXPECT_EQ(box->Hint.trimmed(), QStringLiteral(u"1点目と同一です"));
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    click47(50, 59.5);
    ASSERT_EQ(box->FButonType, dtSencyusin2);
    click48(80.2, 60.1, ssRight); // the end of the second line, read
    EXPECT_NEAR(box->Dstart.x, 80, 1e-9);
    EXPECT_NEAR(box->Dstart.y, 40, 1e-9);
    click48(0, 0);
    ASSERT_EQ(store().Fdata.Count(), 3);
    EXPECT_NEAR(store().Fdata[2].x1, 80, 1e-9);
    EXPECT_NEAR(store().Fdata[2].y1, 40, 1e-9);
    EXPECT_NEAR(store().Fdata[2].x2, 0, 1e-9);
    EXPECT_NEAR(store().Fdata[2].y2, 40, 1e-9);
}

TEST_F(CentreLineCommand, ARightClickOnNothingReadsNoPoint)
{
    click47(150, 90, ssRight);
    EXPECT_EQ(box->Hint.trimmed(), QStringLiteral(u"ﾋｯﾄできません"));
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
}

// ---- What the command leaves on the screen ----

class CentreLineScreen : public CentreLineCommand {
protected:
    void SetUp() override
    {
        CentreLineCommand::SetUp();
        box->Color = 0xFFFFFF;
        box->FSentakucol = 0x00FF00;
        box->Pen_color[1] = 0x0000FF;
        box->FPencol = 1;
        box->FPentyp = 1;
        box->FPenwidth = 1;
        box->Paint_original(false);
    }
    QImage screen() { return box->backBuffer.copy(); }
    QImage repainted()
    {
        box->Paint_original(false);
        return screen();
    }
    // Both lines picked and the start of the segment taken at x = 30.
    void startSegment()
    {
        click47(50, 20.5);
        click47(50, 59.5);
        ASSERT_EQ(box->FButonType, dtSencyusin2);
        click48(30, 35);
    }
};

TEST_F(CentreLineScreen, EscInTheEndStepLeavesTheScreenAsBefore)
{
    const QImage before = screen();
    startSegment();
    Sencyusin2_Move(*box, 0, 150, 45);
    ASSERT_NE(screen(), before) << "the rubber segment is shown";
    box->All_Esc(false);
    EXPECT_EQ(screen(), before);
    EXPECT_NE(store().Fdata[0].flg, 1);
    EXPECT_NE(store().Fdata[1].flg, 1);
    EXPECT_EQ(box->DelsenNo, -1);
}

TEST_F(CentreLineScreen, TheCommitWipesTheRubberWhereItWasDrawn)
{
    // The segment ends at a press short of where the rubber reached: the
    // rubber beyond it must go too.
    startSegment();
    Sencyusin2_Move(*box, 0, 150, 45);
    click48(90, 35);
    ASSERT_EQ(store().Fdata.Count(), 3);
    // The window repaints what the canvas invalidated (the references
    // leaving their highlight); everything else must already be right.
    const QImage after = screen();
    const QImage clean = repainted();
    int wrong = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (!host.invalidated.contains(QPoint(x, y)) && after.pixel(x, y) != clean.pixel(x, y))
                ++wrong;
    EXPECT_EQ(wrong, 0) << "pixels left from the rubber segment";
}

TEST_F(CentreLineScreen, APointHandedBackTakesTheStartAndThenCommits)
{
    click47(50, 20.5);
    click47(50, 59.5);
    const auto& handBack = registry.pickHandBack(dtSencyusin2);
    ASSERT_TRUE(handBack);
    handBack(*box, 30, 30);
    EXPECT_TRUE(box->S_Switch);
    EXPECT_NEAR(box->Dstart.y, 40, 1e-9) << "projected onto the centre line";
    handBack(*box, 70, 55);
    ASSERT_EQ(store().Fdata.Count(), 3);
    EXPECT_NEAR(store().Fdata[2].x1, 30, 1e-9);
    EXPECT_NEAR(store().Fdata[2].x2, 70, 1e-9);
    EXPECT_NEAR(store().Fdata[2].y2, 40, 1e-9);
    EXPECT_EQ(box->FButonType, dtSencyusin);
}

} // namespace line_construction_centre_line_test

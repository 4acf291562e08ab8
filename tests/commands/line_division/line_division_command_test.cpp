// Division between two picked lines, by count and by pitch, through the
// handlers the canvas calls: the picks, the projection of a right click,
// the thickness and scale, one undo step per division, the counts that add
// nothing, and a deletion between the clicks.

#include "commands/line_division/line_division_command.h"

#include "canvas/shift_state.h"
#include "commands/undo/undo_delete.h"
#include "commands/line_edit/line_edit_fixture.h"
#include "model/command_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace line_division_command_test {

// Plays picks through the press and release handlers of the division and reads the outcome from
// the store: figures added after a remembered index, the flg marks, the step in FB_Switch, and
// what an undo takes back. The first click marks a line and moves FB_Switch to on1; the second
// divides and puts it back to _off. The thickness setting lives outside box and is shared, so it
// is saved in SetUp and restored in TearDown; a thickness set by one test would otherwise reach
// later ones.
class LineDivisionCommand : public lineedittest::LineEditCanvas {
protected:
    void SetUp() override
    {
        LineEditCanvas::SetUp();
        savedAtumi = KomandSet2.Bun_atumi;
        KomandSet2.Bun_atumi = 0;
        box->FGrupe_Scale[0] = 100;
        box->SunPo.Bunkatu = 4;
        box->SunPo.SyusokuHiritu = 1;
    }
    void TearDown() override { KomandSet2.Bun_atumi = savedAtumi; }

    // A new canvas with an empty drawing, for the next case of a table.
    void freshCanvas()
    {
        // The old canvas goes first: a plain assignment would build the new one while the old one
        // was still alive on the same registry, services and host. Unlike SetUp, this sets neither
        // Bunkatu nor the group scale, so a case that depends on them must set them after the
        // call.
        box.reset();
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->Resize(200, 100);
        canvastest::SetView(*box, 1, 1, 0, 0);
        box->SunPo.SyoukyoTyp.set();
        box->SunPo.SyusokuHiritu = 1;
    }

    void click(double x, double y, ShiftState s = ssLeft)
    {
        Senbunkatu_Down(*box, s, x, y);
        Senbunkatu_Up(*box, s, x, y);
    }
    // The figures added after the first `before`.
    std::vector<TpointDblDbl> added(int32_t before)
    {
        // Counts on new figures being appended: an erase between taking the count and this call
        // would shift the range.
        std::vector<TpointDblDbl> out;
        for (int32_t i = before; i < store().Fdata.Count(); ++i) {
            const Rdata& r = store().Fdata[static_cast<size_t>(i)];
            out.push_back({r.x1, r.y1, r.x2, r.y2});
        }
        return out;
    }
    double savedAtumi = 0;
};

// One row: the drawing, two clicks, the settings and the outcome. want has to be listed by rising
// x1, then y1, because only the drawn lines are sorted before the comparison.
struct DivisionCase {
    const char* name;
    Sbuttontype mode;
    std::vector<Rdata> lines;
    Tpointdbl first, second;
    bool rightOnSecond;
    int bunkatu;      // parts (count mode)
    double pitch;     // real length (pitch mode)
    // Real lengths are divided by this to get paper lengths: 1000 at 50 is 20, 200 at 100 is 2.
    double scale;     // of the write group
    double atumi;     // thickness setting, real length
    std::vector<TpointDblDbl> want;
};

using storetest::Line;

// Two upright lines 100 apart, 10 long, at x = 20 and x = 120.
const std::vector<Rdata> kUprights = {Line(20, 20, 20, 30), Line(120, 20, 120, 30)};

const DivisionCase kDivisionCases[] = {
    {"into 4, both clicked near their lower ends", dtsenbunkatu, kUprights, {20, 20.5},
     {120, 20.5}, false, 4, 0, 100, 0,
     {{45, 20, 45, 30}, {70, 20, 70, 30}, {95, 20, 95, 30}}},
    {"into 4, the second clicked near its upper end: the crossing ends joined", dtsenbunkatu,
     kUprights, {20, 20.5}, {120, 29.5}, false, 4, 0, 100, 0,
     {{45, 22.5, 45, 27.5}, {70, 25, 70, 25}, {95, 27.5, 95, 22.5}}},
    {"right click at y = 22 on a long second line: its stretch facing the first", dtsenbunkatu,
     {Line(20, 20, 20, 30), Line(120, -30, 120, 220)}, {20, 20.5}, {120, 22}, true, 4, 0, 100,
     0, {{45, 20, 45, 30}, {70, 20, 70, 30}, {95, 20, 95, 30}}},
    {"right click at y = 80: the projection runs from its end nearer the click", dtsenbunkatu,
     {Line(20, 20, 20, 30), Line(120, -30, 220, -30), Line(120, -30, 120, 220)}, {20, 20.5},
     {120, 80}, true, 4, 0, 100, 0,
     {{45, 22.5, 45, 27.5}, {70, 25, 70, 25}, {95, 27.5, 95, 22.5}}},
    {"thickness 200 at scale 100: two lines 1 to either side of each division",
     dtsenbunkatu, kUprights, {20, 20.5}, {120, 20.5}, false, 4, 0, 100, 200,
     {{44.5, 20, 44.5, 30}, {46.5, 20, 46.5, 30}, {69, 20, 69, 30}, {71, 20, 71, 30},
      {93.5, 20, 93.5, 30}, {95.5, 20, 95.5, 30}}},
    {"pitch 1000 at scale 50 is 20 on paper", dtsenbunkatupitch, kUprights, {20, 20.5},
     {120, 20.5}, false, 0, 1000, 50, 0,
     {{40, 20, 40, 30}, {60, 20, 60, 30}, {80, 20, 80, 30}, {100, 20, 100, 30}}},
    {"a right click projects a slanted first line onto a slanted second", dtsenbunkatu,
     {Line(50, 20, 60, 20), Line(52, 25, 62, 27)}, {50.5, 20}, {52, 25}, true, 2, 0, 100, 0,
     {{49.557692, 22.211538, 59.365385, 23.173077}}},
};

TEST_F(LineDivisionCommand, EachDivisionAddsItsLinesAsOneUndoStep)
{
    for (const DivisionCase& c : kDivisionCases) {
        SCOPED_TRACE(c.name);
        freshCanvas();
        // Puts the reference lines in an undo step of their own, so that the single Undo2 below
        // takes back the division and leaves them.
        store().BeginOperation();
        for (const Rdata& r : c.lines)
            store().data_add(r);
        cull();
        const int32_t before = store().Fdata.Count();
        box->FButonType = c.mode;
        box->SunPo.Bunkatu = c.bunkatu;
        box->SunPo.BunPitch = c.pitch;
        box->SunPo.Bunika_izyo = 0;
        box->FGrupe_Scale[0] = c.scale;
        box->SunPo.SyusokuHiritu = 1;
        KomandSet2.Bun_atumi = c.atumi;
        box->FPencol = 3;
        click(c.first.x, c.first.y);
        // Stops here on a missed first pick: the second click would then count as the first, and
        // the later checks would mean nothing.
        ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
        click(c.second.x, c.second.y, c.rightOnSecond ? ssRight : ssLeft);
        EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
        EXPECT_EQ(box->FButonType, c.mode) << "the mode stays for the next division";

        std::vector<TpointDblDbl> got = added(before);
        ASSERT_EQ(got.size(), c.want.size());
        // A thick member's two lines come in an order of their own: compare
        // the lines sorted.
        auto byPlace = [](const TpointDblDbl& p, const TpointDblDbl& q) {
            return std::tie(p.x1, p.y1) < std::tie(q.x1, q.y1);
        };
        std::sort(got.begin(), got.end(), byPlace);
        for (size_t i = 0; i < got.size(); ++i) {
            // The slanted row is written to six decimals, hence a tolerance wider than rounding
            // alone needs.
            EXPECT_NEAR(got[i].x1, c.want[i].x1, 1e-5) << i;
            EXPECT_NEAR(got[i].y1, c.want[i].y1, 1e-5) << i;
            EXPECT_NEAR(got[i].x2, c.want[i].x2, 1e-5) << i;
            EXPECT_NEAR(got[i].y2, c.want[i].y2, 1e-5) << i;
            // Only the copy in got was sorted, so this figure need not be the one got[i] came
            // from. That does not matter, because each added line is expected to have the same
            // colour and mark.
            const Rdata& r = store().Fdata[static_cast<size_t>(before) + i];
            EXPECT_EQ(r.col, 3);
            EXPECT_EQ(r.flg, 0);
        }
        for (int32_t i = 0; i < before; ++i)
            EXPECT_NE(store().Fdata[static_cast<size_t>(i)].flg, 1) << "reference unmarked";
        EXPECT_TRUE(box->RingSakuYameSwitch);

        Undo2(*box);
        EXPECT_EQ(store().Fdata.Count(), before) << "one undo takes the whole division";
    }
}

TEST_F(LineDivisionCommand, TheScaleOfTheWriteGroupSetsThePitchAndNoScaleTakesOne)
{
    draw({kUprights[0], kUprights[1]});
    box->FButonType = dtsenbunkatupitch;
    box->SunPo.BunPitch = 1000;
    // Without a scale the paper pitch itself becomes 1, not 1000 / 1: a pitch of 1000 would not
    // fit in the gap of 100 and would add no line.
    box->FGrupe_Scale[0] = 0;
    click(20, 20.5);
    click(120, 20.5);
    // A pitch of 1 over 100 is 99 lines, the first at 1 from the first line.
    ASSERT_EQ(store().Fdata.Count(), 2 + 99);
    EXPECT_NEAR(store().Fdata[2].x1, 21, 1e-9);
}

// A division that adds nothing must not leave an empty undo step: the Undo2 after it has to take
// back the drawing of the two lines, down to 0 figures.
TEST_F(LineDivisionCommand, ADivisionThatAddsNothingKeepsThePreviousStepUndoable)
{
    struct {
        const char* name;
        Sbuttontype mode;
        int bunkatu;
        const char* status; // the status text after the division, or null
    } const cases[] = {
        {"one part has no dividing line", dtsenbunkatu, 1, nullptr},
        {"a count above the bound", dtsenbunkatu, 10001, "分割数は10000以下にしてください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshCanvas();
        draw({kUprights[0], kUprights[1]});
        box->FButonType = c.mode;
        box->SunPo.Bunkatu = c.bunkatu;
        box->Hint.clear();
        click(20, 20.5);
        click(120, 20.5);
        EXPECT_EQ(store().Fdata.Count(), 2);
        EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
        EXPECT_NE(store().Fdata[0].flg, 1);
        if (c.status) {
            EXPECT_EQ(box->Hint.trimmed(), QString::fromUtf8(c.status));
        }
        Undo2(*box);
        EXPECT_EQ(store().Fdata.Count(), 0) << "the drawing of the two lines is undone";
    }

    // A tiny pitch asks for more lines than the program draws.
    freshCanvas();
    draw({kUprights[0], kUprights[1]});
    box->FButonType = dtsenbunkatupitch;
    // At scale 1 this asks for 100 / 0.0001 = 1,000,000 parts, far over the bound of 10000.
    box->SunPo.BunPitch = 0.0001;
    box->FGrupe_Scale[0] = 1;
    click(20, 20.5);
    click(120, 20.5);
    EXPECT_EQ(store().Fdata.Count(), 2);
    EXPECT_EQ(box->Hint.trimmed(), QStringLiteral("分割数は10000以下にしてください。"));
}

TEST_F(LineDivisionCommand, AProjectionOntoALineWithoutLengthDividesNothing)
{
    // The picker passes over a line this short; the division still refuses
    // it when handed one.
    draw({Line(20, 20, 20, 30), Line(60, 50, 60 + 1e-7, 50 + 1e-7)});
    // Sets up by hand what two picks leave behind: the marks, and for each line its index together
    // with its serial.
    for (int32_t i : {0, 1})
        store().Fdata[static_cast<size_t>(i)].flg = 1;
    box->DelsenNo = 0;
    box->DelsenSerial = store().Fdata.serial(0);
    box->DelsenNo2 = 1;
    box->DelsenSerial2 = store().Fdata.serial(1);
    // The second line is about 1.4e-7 long, too short to give a direction to project onto. The
    // refusal still has to take both marks off and leave the journal alone.
    Senbunkatu_Zikou(*box, true, 20, 20.5, 60, 50);
    EXPECT_EQ(store().Fdata.Count(), 2);
    EXPECT_EQ(store().Fdata[0].flg, 0);
    EXPECT_EQ(store().Fdata[1].flg, 0);
    Undo2(*box);
    EXPECT_EQ(store().Fdata.Count(), 0) << "the journal of the drawing is kept";
}

TEST_F(LineDivisionCommand, PicksTakeShownLinesOnlyAndAMissKeepsTheStep)
{
    draw({Line(20, 20, 20, 30), Line(120, 20, 120, 30, 0, 1), Line(70, 50, 90, 50, 0, 2)});
    store().FRead_Check[0][1] = 1; // display only: still a reference
    store().FRead_Check[0][2] = 0; // hidden: never picked
    box->FButonType = dtsenbunkatu;

    click(80, 50);
    EXPECT_EQ(box->Hint.trimmed(), QStringLiteral(u"図形がありません"));
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(box->S_button, _M_button::none);

    click(20, 20.5);
    EXPECT_EQ(store().Fdata[0].flg, 1);
    // The same miss as the second click must not lose the first pick, or the next click would
    // start a new pair instead of dividing.
    click(80, 50);
    EXPECT_EQ(box->Hint.trimmed(), QStringLiteral(u"図形がありません"));
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_EQ(store().Fdata[0].flg, 1) << "the first line stays picked";

    click(120, 20.5);
    // Three figures drawn plus three dividing lines, from the Bunkatu of 4 set in SetUp.
    EXPECT_EQ(store().Fdata.Count(), 3 + 3);
}

TEST_F(LineDivisionCommand, ADeletionBetweenTheClicksStartsThePairAgain)
{
    draw({Line(20, 20, 20, 30), Line(120, 20, 120, 30), Line(70, 50, 90, 50)});
    box->FButonType = dtsenbunkatu;
    click(20, 20.5);
    // The pick still holds index 0, which now names another line with a mark of its own, so
    // neither index nor mark can tell that the picked line is gone; the serial can.
    store().Fdata.swapRemove(0); // the last line takes index 0
    store().Fdata[0].flg = 1;    // marked by someone else
    cull();
    click(120, 20.5);
    EXPECT_EQ(store().Fdata.Count(), 2) << "nothing divided";
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(box->DelsenNo, -1);
    EXPECT_EQ(store().Fdata[0].flg, 1) << "another figure keeps its mark";
}

TEST_F(LineDivisionCommand, ACancelAfterADeletionLeavesTheFigureThatTookThePlace)
{
    draw({Line(20, 20, 20, 30), Line(120, 20, 120, 30), Line(70, 50, 90, 50)});
    box->FButonType = dtsenbunkatu;
    click(20, 20.5);
    store().Fdata.swapRemove(0);
    store().Fdata[0].flg = 1; // marked by someone else
    box->All_Esc(false);
    EXPECT_EQ(store().Fdata[0].flg, 1);
    EXPECT_EQ(box->DelsenNo, -1);

    // Without a deletion the cancel ends the highlight.
    box->FButonType = dtsenbunkatu;
    // The mode had to be set again because the cancel ends it. Index 1 is still the line at x =
    // 120: taking out the first line moved only the last one.
    click(120, 20.5);
    ASSERT_EQ(store().Fdata[1].flg, 1);
    box->All_Esc(false);
    EXPECT_NE(store().Fdata[1].flg, 1);
}

TEST_F(LineDivisionCommand, MovesShowTheStepPrompt)
{
    draw({kUprights[0], kUprights[1]});
    box->FButonType = dtsenbunkatupitch;
    Senbunkatu_Move(*box, 0, 50, 50);
    EXPECT_EQ(box->Hint.trimmed(), QStringLiteral(u"1線目指示"));
    click(20, 20.5);
    Senbunkatu_Move(*box, 0, 50, 50);
    EXPECT_EQ(box->Hint.trimmed(), QStringLiteral(u"2線目指示"));
}

} // namespace line_division_command_test

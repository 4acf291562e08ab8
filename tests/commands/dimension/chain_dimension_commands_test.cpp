// The chain dimension commands driven through the canvas as a user drives
// them: the circumference and angle chains click by click, their commit from
// the panel, from the drag menu and by a change of command, the repaint of
// the preview and the panel's back; the diameter dimension with its pick.

#include "commands/dimension/chain_dimension_commands.h"
#include "commands/dimension/chain_dimension_object.h"
#include "commands/undo/undo_delete.h"
#include "dimension_fixture.h"
#include "model/command_settings.h"
#include "platform/notification_bus.h"

#include <gtest/gtest.h>

#include <vector>

namespace chain_dimension_commands_test {

using namespace dimensiontest;

namespace {

constexpr int kPending = platform::WM_USER + 100;   // 1124
constexpr int kCommitted = platform::WM_USER + 103; // 1127

class ChainCanvas : public DimensionCanvas {
protected:
    void SetUp() override
    {
        DimensionCanvas::SetUp();
        keptSubType = KomandSet1.RenSunpoKinou;
        box->Fmessage_name = QStringLiteral("TFrame14");
        hook = c.bus->installHook([this](const QString&, int m) { posted.push_back(m); });
        // The measured circle about (50, 35), two radial lines whose
        // crossings with the guide circles of radius 25 the measured points
        // snap to, and a line far from all of them.
        circleNo = placeCircle(50, 35, 15);
        placeLine(50, 35, 50, 65);
        placeLine(50, 35, 20, 35);
        placeLine(5, 70, 25, 70);
        fixtureCount = count();
        box->Paint_original(false);
    }
    void TearDown() override
    {
        hook.release();
        KomandSet1.RenSunpoKinou = keptSubType;
        DimensionCanvas::TearDown();
    }

    // As the panel starts a command: the running one cancelled, the mode
    // and the chain sub-type set.
    void start(Sbuttontype mode, uint8_t subType)
    {
        box->All_Esc(false);
        box->FButonType = mode;
        KomandSet1.RenSunpoKinou = subType;
        flush();
        posted.clear();
    }
    void flush() { c.bus->flush(); }
    void press(uint8_t shift, double x, double y)
    {
        click(shift, x, y);
        flush();
    }
    void move(double x, double y, uint8_t shift = 0)
    {
        box->MouseMove(ShiftState(shift), box->WorldToPixelX(x), box->WorldToPixelY(y));
        flush();
    }
    TRenSunpoSenobj* chain() { return RenSunpoSenOf(*box); }

    // The first click of the chain: the circle for the circumference, the
    // origin (the circle's centre, snapped) for the angle.
    void firstPick(Sbuttontype mode)
    {
        if (mode == dtRenSunpo)
            press(L, 65, 35);
        else
            press(R, 50.5, 35.5);
    }
    // Start and end radius of the extension lines (free points), then two
    // measured points, at 90 and 180 degrees, where the radial lines cross
    // the outer guide circle.
    void extensionAndTwoMeasures()
    {
        for (auto [x, y] : {std::pair{70.0, 35.0}, std::pair{75.0, 35.0}})
            press(L, x, y), move(x + 1, y + 9);
        press(R, 50.3, 59.6);
        move(30, 50);
        press(L, 25.4, 35.3);
        move(30, 30);
    }

    uint8_t keptSubType = 0;
    platform::NotificationBus::HookToken hook;
    std::vector<int> posted;
    int32_t circleNo = -1;
    int32_t fixtureCount = 0;
};

struct ChainMode {
    Sbuttontype mode;
    uint8_t subType;
};

class CircumferenceAndAngle : public ChainCanvas, public ::testing::WithParamInterface<ChainMode> {
protected:
    void SetUp() override
    {
        ChainCanvas::SetUp();
        start(GetParam().mode, GetParam().subType);
    }
    // The whole chain: the first pick and the four clicks after it.
    void buildChain()
    {
        firstPick(GetParam().mode);
        move(72, 40);
        extensionAndTwoMeasures();
        ASSERT_NE(chain(), nullptr);
        ASSERT_EQ(chain()->kazu, 5);
    }
};

std::string ModeName(const ::testing::TestParamInfo<ChainMode>& info)
{
    return info.param.mode == dtRenSunpo ? "Circumference" : "Angle";
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Modes, CircumferenceAndAngle,
                         ::testing::Values(ChainMode{dtRenSunpo, RenSunpoEnsyuTen},
                                           ChainMode{dtRenSunpokaku, RenSunpoKakudoTen}),
                         ModeName);

TEST_F(ChainCanvas, ALineDoesNotStartTheCircumferenceACircleDoes)
{
    start(dtRenSunpo, RenSunpoEnsyuTen);
    move(15, 60);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  測定対象円指示"));
    press(L, 15, 70.2);
    EXPECT_EQ(chain(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    press(R, 64.8, 35);
    ASSERT_NE(chain(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_EQ(chain()->kazu, 1);
    EXPECT_TRUE(chain()->HiroiData[1].RdataAri);
    EXPECT_FALSE(chain()->HiroiData[1].HidariMigi) << "a right click";
    EXPECT_EQ(chain()->HiroiData[1].HitRdata.ztyp, Dren);
    EXPECT_EQ(box->DelsenNo, circleNo);
    EXPECT_TRUE(posted.empty()) << "the circle pick posts nothing";
    move(72, 40);
    EXPECT_EQ(box->Hint,
              QStringLiteral(u"  引出線開始位置指示    [左クリック：（自由）  右クリック：（点読取り）]"));
}

TEST_P(CircumferenceAndAngle, EveryClickButTheFirstPostsAndThePicksAreTheClickedPoints)
{
    firstPick(GetParam().mode);
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    move(72, 40);
    extensionAndTwoMeasures();
    EXPECT_EQ(posted, std::vector<int>(4, kPending));
    EXPECT_EQ(box->FB_Switch, _Bswitch::on3) << "the step stays at the measured points";
    TRenSunpoSenobj* obj = chain();
    ASSERT_NE(obj, nullptr);
    ASSERT_EQ(obj->kazu, 5);
    // Free points as clicked; measured points where the snap put them.
    EXPECT_DOUBLE_EQ(obj->Sp_X[2], 70);
    EXPECT_DOUBLE_EQ(obj->Sp_X[3], 75);
    EXPECT_NEAR(obj->Sp_X[4], 50, 1e-9);
    EXPECT_NEAR(obj->Sp_Y[4], 60, 1e-9);
    EXPECT_NEAR(obj->Sp_X[5], 25, 1e-9);
    EXPECT_NEAR(obj->Sp_Y[5], 35, 1e-9);
    EXPECT_DOUBLE_EQ(box->Dold.x, obj->Sp_X[5]);
    EXPECT_DOUBLE_EQ(box->Dold.y, obj->Sp_Y[5]);
    // The circumference takes the figure under a measuring click; the angle
    // never does.
    EXPECT_EQ(obj->HiroiData[4].RdataAri, GetParam().mode == dtRenSunpo);
    EXPECT_FALSE(obj->HiroiData[2].RdataAri);
    EXPECT_EQ(obj->HiroiData[2].HitRdata.ztyp, DrTen);
}

TEST_F(ChainCanvas, TheOffsetModeShiftsSnappedAndFreePoints)
{
    box->FOfsetRen = true;
    box->SunPo.ofs_x = 2;
    box->SunPo.ofs_y = 1;
    start(dtRenSunpokaku, RenSunpoKakudoTen);
    press(R, 50.5, 35.5);
    move(72, 40);
    press(L, 70, 35);
    ASSERT_NE(chain(), nullptr);
    ASSERT_EQ(chain()->kazu, 2);
    EXPECT_DOUBLE_EQ(chain()->Sp_X[1], 52) << "the snapped origin";
    EXPECT_DOUBLE_EQ(chain()->Sp_Y[1], 36);
    EXPECT_DOUBLE_EQ(chain()->Sp_X[2], 72) << "a free point";
    EXPECT_DOUBLE_EQ(chain()->Sp_Y[2], 36);
}

TEST_P(CircumferenceAndAngle, AMeasuredPointWithNothingToSnapIsDropped)
{
    firstPick(GetParam().mode);
    move(72, 40);
    for (auto [x, y] : {std::pair{70.0, 35.0}, std::pair{75.0, 35.0}})
        press(L, x, y), move(x + 1, y + 9);
    posted.clear();
    press(L, 80, 68);
    EXPECT_EQ(chain()->kazu, 3);
    EXPECT_TRUE(posted.empty());
}

TEST_P(CircumferenceAndAngle, ThePanelsCommitStoresOneUndoStepAndPosts)
{
    buildChain();
    posted.clear();
    RenSunpo_Zikou(*box, true);
    flush();
    EXPECT_EQ(chain(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(posted, std::vector<int>{kCommitted});
    const int32_t stored = count() - fixtureCount;
    EXPECT_GT(stored, 0);
    for (int32_t i = fixtureCount; i < count(); ++i)
        EXPECT_NE(fig(i).typ, 9) << "no guide circle is stored";
    Undo2(*box);
    EXPECT_EQ(count(), fixtureCount) << "the chain is one undo step";
}

TEST_P(CircumferenceAndAngle, AnotherCommandStoresWhatIsBuiltButNotAChainOfOnePick)
{
    buildChain();
    start(dtsunposen, 0);
    EXPECT_EQ(chain(), nullptr);
    EXPECT_GT(count(), fixtureCount);

    const int32_t before = count();
    start(GetParam().mode, GetParam().subType);
    firstPick(GetParam().mode);
    move(72, 40);
    ASSERT_NE(chain(), nullptr);
    box->All_Esc(false);
    flush();
    EXPECT_EQ(count(), before) << "the first pick alone stores nothing, no guide circle";
    EXPECT_EQ(posted, std::vector<int>{kCommitted});
}

TEST_P(CircumferenceAndAngle, TheDragMenusCommitStoresAndRepaints)
{
    box->FDridoL1 = 30;
    box->FDridoL2 = 1000;
    buildChain();
    posted.clear();
    // A left drag of 40 pixels straight up: 確定.
    const int px = box->WorldToPixelX(40), py = box->WorldToPixelY(20);
    box->DNstart = box->PixelToWorld(px, py);
    box->MouseDown(MouseButton::Left, ShiftState(ssLeft), px, py);
    box->MouseMove(ShiftState(ssLeft), px, py - 40);
    box->MouseUp(MouseButton::Left, ShiftState(0), px, py - 40);
    flush();
    EXPECT_EQ(chain(), nullptr);
    EXPECT_GT(count(), fixtureCount);
    EXPECT_EQ(posted, std::vector<int>{kCommitted});
    // Repainted: the buffer is the drawing alone, no preview left in it.
    const QImage shown = box->backBuffer.copy();
    box->Paint_original(false);
    EXPECT_EQ(box->backBuffer, shown);
}

TEST_P(CircumferenceAndAngle, ARepaintShowsThePreviewAgainAndTheNextMoveErasesIt)
{
    buildChain();
    box->Paint_original(false); // no snap marker left over
    move(35, 55);
    const QImage withPreview = box->backBuffer.copy();
    box->Paint_original(false);
    EXPECT_FALSE(box->P_Switch);
    EXPECT_EQ(box->backBuffer, withPreview) << "the preview is back";
    move(30, 30);
    EXPECT_NE(box->backBuffer, withPreview);
    move(35, 55);
    EXPECT_EQ(box->backBuffer, withPreview) << "the old preview was erased, not left";
}

TEST_P(CircumferenceAndAngle, BackStepsThroughThePicksAndRestartsWhenNoneIsLeft)
{
    firstPick(GetParam().mode);
    move(72, 40);
    press(L, 70, 35);
    move(71, 44);
    press(L, 75, 35);
    move(76, 44);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on3);
    posted.clear();

    RenSunpo_Back(*box);
    flush();
    EXPECT_EQ(chain()->kazu, 2);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2) << "the step follows the picks";
    EXPECT_TRUE(posted.empty());
    ASSERT_EQ(chain()->SenData.size(), 1u) << "what two picks built: the first guide circle";

    // A preview of one record: nothing is removed, yet two picks tell the
    // panel.
    RenSunpo_Back(*box);
    flush();
    EXPECT_EQ(chain()->kazu, 2);
    EXPECT_EQ(posted, std::vector<int>{kCommitted});

    // With the cursor's circle back, two picks become one.
    move(71, 44);
    posted.clear();
    RenSunpo_Back(*box);
    flush();
    EXPECT_EQ(posted, std::vector<int>{kCommitted});
    ASSERT_NE(chain(), nullptr);
    EXPECT_EQ(chain()->kazu, 1);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);

    posted.clear();
    RenSunpo_Back(*box);
    flush();
    EXPECT_EQ(chain(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(posted, std::vector<int>{kCommitted});
    // And the command starts again at its first pick.
    firstPick(GetParam().mode);
    ASSERT_NE(chain(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
}

// ---- Diameter and radius ----

class Diameter : public ChainCanvas {
protected:
    void SetUp() override
    {
        ChainCanvas::SetUp();
        start(dtRenSunpoKei, RenSunpoChokkei);
    }
};

TEST_F(Diameter, TheSecondClickStoresAtOncePostingCommittedThenPending)
{
    move(80, 60);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  測定対象円指示"));
    press(L, 39.4, 24.4);
    ASSERT_NE(chain(), nullptr);
    EXPECT_TRUE(posted.empty());
    move(60, 45);
    EXPECT_EQ(box->Hint,
              QStringLiteral(u"  寸法位置指示    [左クリック：（自由）  右クリック：（点読取り）]"));
    press(L, 60, 45);
    EXPECT_EQ(chain(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(posted, (std::vector<int>{kCommitted, kPending}));
    EXPECT_GT(count(), fixtureCount);
    EXPECT_EQ(figuresOf(DrMozi).size(), 1u) << "the value is stored";
    Undo2(*box);
    EXPECT_EQ(count(), fixtureCount);
    // The next click starts a new dimension.
    press(L, 39.4, 24.4);
    EXPECT_NE(chain(), nullptr);
}

TEST_F(Diameter, ANearerLineBlocksThePick)
{
    // Clicks fall on whole pixels, a quarter millimetre apart.
    placeLine(65.4, 30, 65.4, 40);
    press(L, 65.25, 35);
    EXPECT_EQ(chain(), nullptr) << "the line is nearer";
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    press(L, 64.75, 35);
    EXPECT_NE(chain(), nullptr) << "the circle is nearer";
}

TEST_F(Diameter, ACircleOnADisplayOnlyLayerIsPickedOnAHiddenOneNot)
{
    placeCircle(80, 55, 8, 1, 5);
    for (auto [state, picked] : {std::pair{uint8_t(1), true}, std::pair{uint8_t(0), false}}) {
        SCOPED_TRACE(int(state));
        store().FRead_Check[0][5] = state;
        cull();
        start(dtRenSunpoKei, RenSunpoChokkei);
        press(L, 88, 55);
        EXPECT_EQ(chain() != nullptr, picked);
    }
}

TEST_F(Diameter, AnotherCommandAfterTheCirclePickStoresNothingAndLeavesNoPreview)
{
    press(L, 39.4, 24.4);
    const QImage beforeBand = box->backBuffer.copy();
    move(60, 45);
    ASSERT_NE(box->backBuffer, beforeBand);
    start(dtsunposen, 0);
    EXPECT_EQ(chain(), nullptr);
    EXPECT_EQ(count(), fixtureCount);
    EXPECT_EQ(box->backBuffer, beforeBand);

    // The panel's 確定 does the same.
    start(dtRenSunpoKei, RenSunpoHankei);
    press(L, 39.4, 24.4);
    move(60, 45);
    RenSunpo_Zikou(*box, true);
    flush();
    EXPECT_EQ(chain(), nullptr);
    EXPECT_EQ(count(), fixtureCount);
    EXPECT_EQ(box->backBuffer, beforeBand);
    EXPECT_EQ(posted, std::vector<int>{kCommitted});
}

TEST_F(Diameter, AnEllipseIsMeasured)
{
    placeCircle(80, 55, 10, 0.5);
    press(L, 90, 55);
    ASSERT_NE(chain(), nullptr);
    EXPECT_DOUBLE_EQ(chain()->HiroiData[1].HitRdata.henpei, 0.5);
    move(95, 60);
    press(L, 95, 60);
    EXPECT_GT(count(), fixtureCount + 1);
}

// ---- The routines outside their modes ----

TEST_F(ChainCanvas, TheRoutinesDoNothingWithoutAChainOrOutsideTheirModes)
{
    start(dtRenSunpo, RenSunpoEnsyuTen);
    press(L, 65, 35);
    move(72, 40);
    ASSERT_NE(chain(), nullptr);
    const QImage shown = box->backBuffer.copy();
    // The range offsets' mode: the commit leaves the chain alone, the
    // cancel erases and releases it without storing or posting.
    box->FButonType = dtFukusenHaniSen;
    RenSunpo_Zikou(*box, true);
    RenSunpo_ZikouDraggu(*box, true);
    flush();
    EXPECT_NE(chain(), nullptr);
    EXPECT_EQ(box->backBuffer, shown);
    RenSunpo_Esc(*box);
    flush();
    EXPECT_EQ(chain(), nullptr);
    EXPECT_EQ(count(), fixtureCount);
    EXPECT_TRUE(posted.empty());
    // Without a chain nothing happens at all.
    box->FButonType = dtRenSunpo;
    RenSunpo_Zikou(*box, true);
    RenSunpo_Back(*box);
    RenSunpo_Redraw(*box);
    flush();
    EXPECT_TRUE(posted.empty());
}

TEST_F(ChainCanvas, NothingIsPostedToFNOButTheCommitWorks)
{
    box->Fmessage_name = QStringLiteral("FNO");
    start(dtRenSunpoKei, RenSunpoChokkei);
    press(L, 39.4, 24.4);
    move(60, 45);
    press(L, 60, 45);
    EXPECT_TRUE(posted.empty());
    EXPECT_GT(count(), fixtureCount);
}

} // namespace chain_dimension_commands_test

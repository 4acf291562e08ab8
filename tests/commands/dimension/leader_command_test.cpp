// The leaders driven through the canvas as a user drives them: the leader
// line in two clicks (dtRenSunpoCyusin2), the two-point leader in four
// clicks and the text on a circle (sub-functions 3 and 1 of
// dtRenSunpoCyusin); what each click takes, what is stored, and that a
// stored leader holds no figure that shows nothing.

#include "commands/dimension/chain_dimension_commands.h"
#include "commands/dimension/chain_dimension_object.h"
#include "commands/undo/undo_delete.h"
#include "dimension_fixture.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace leader_command_test {

using namespace dimensiontest;

namespace {

class LeaderCanvas : public DimensionCanvas {
protected:
    void SetUp() override
    {
        DimensionCanvas::SetUp();
        kept1 = KomandSet1;
        keptLeader = RFirstData11;
        RFirstData11 = RFirstData11Record{};
        RFirstData11.HikiMoziNo = 3;
        RFirstData11.Hikidasi_L2 = 5;
        RFirstData11.HikiMozi = QStringLiteral("AB");
        box->FSentakucol = kSilver;
        box->FSentakucol2 = kGray;
        box->FPencol = 1;
        box->FPentyp = 1;
        hook = c.bus->installHook([this](const QString&, int n) { posted.push_back(n); });
    }
    void TearDown() override
    {
        hook.release();
        KomandSet1 = kept1;
        RFirstData11 = keptLeader;
        DimensionCanvas::TearDown();
    }

    // As the leader panel starts its commands: the running one cancelled,
    // the mode, the chain sub-type and the sub-function set.
    void startLeader()
    {
        box->All_Esc(false);
        box->FButonType = dtRenSunpoCyusin2;
        KomandSet1.RenSunpoKinou = RenSunpoHikidasi;
    }
    void startOnCentreMode(uint8_t subFunction, uint8_t subType)
    {
        box->All_Esc(false);
        box->FButonType = dtRenSunpoCyusin;
        box->SunPo.Ebunkatu_Typ = subFunction;
        KomandSet1.RenSunpoKinou = subType;
    }
    TRenSunpoSenobj* chain() { return RenSunpoSenOf(*box); }

    // Every stored figure from `from` on shows something: no line of no
    // length (none at the origin), no circle of radius 0.
    void expectNothingEmptyFrom(int32_t from)
    {
        for (int32_t i = from; i < count(); ++i) {
            SCOPED_TRACE(i);
            const Rdata& f = fig(i);
            if (f.ztyp == DrSen) {
                EXPECT_FALSE(f.x1 == f.x2 && f.y1 == f.y2);
                EXPECT_FALSE(f.x1 == 0 && f.y1 == 0);
                EXPECT_FALSE(f.x2 == 0 && f.y2 == 0);
            } else if (f.ztyp == Dren) {
                EXPECT_GT(f.r, 0);
            }
        }
    }
    int kindsFrom(int32_t from, uint8_t ztyp)
    {
        int n = 0;
        for (int32_t i = from; i < count(); ++i)
            n += fig(i).ztyp == ztyp;
        return n;
    }

    RKomandSet1 kept1;
    RFirstData11Record keptLeader;
    platform::NotificationBus::HookToken hook;
    std::vector<int> posted;
};

const QString kStartPrompt =
    QStringLiteral(u" 始点指示    [左クリック：（自由）  右クリック：（点読取り）]");
const QString kEndPrompt =
    QStringLiteral(u" 終点指示    [左クリック：（自由）  右クリック：（点読取り）]");

// ---- The leader line ----

TEST_F(LeaderCanvas, TwoLeftClicksStoreTheLeaderAtOnceAsOneUndoStep)
{
    startLeader();
    move(10, 10);
    EXPECT_EQ(status(), kStartPrompt);
    moveAndClick(L, 10, 10);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    ASSERT_NE(chain(), nullptr);
    move(30, 20);
    EXPECT_EQ(status(), kEndPrompt);
    move(35, 25);
    ASSERT_EQ(chain()->SenData.size(), 6u) << "the band from the second move on";
    EXPECT_EQ(count(), 0) << "nothing is stored before the end click";
    moveAndClick(L, 40, 30);

    ASSERT_EQ(count(), 3) << "the leader line, the shelf and the text";
    EXPECT_EQ(EndsOf(fig(0)), (Ends{10, 10, 40, 30}));
    EXPECT_EQ(EndsOf(fig(1)), (Ends{40, 30, 45, 30}));
    EXPECT_EQ(fig(0).col, box->FPencol);
    EXPECT_EQ(fig(2).ztyp, DrMozi);
    EXPECT_EQ(stringOf(fig(2)), QStringLiteral("AB"));
    EXPECT_EQ(chain(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(box->FButonType, dtRenSunpoCyusin2) << "ready for the next leader";
    EXPECT_TRUE(posted.empty()) << "the leader tells the panel nothing";

    // The whole canvas was redrawn: the band is gone, the leader shown.
    const QImage after = box->backBuffer.copy();
    box->Paint_original(false);
    EXPECT_EQ(box->backBuffer, after);
    move(60, 60);
    EXPECT_EQ(status(), kStartPrompt);

    Undo2(*box);
    EXPECT_EQ(count(), 0) << "the leader is one undo step";
}

// No stored leader holds a line of no length or a circle of radius 0,
// whatever its end mark and balloon.
TEST_F(LeaderCanvas, EveryMarkAndBalloonStoresOnlyWhatShows)
{
    struct Case {
        uint8_t mark;
        double balloon;
        int lines, circles, points;
    };
    RFirstData11.Hikidasi_r = 1;
    startLeader();
    for (const Case& k : {Case{0, 0, 2, 0, 0}, Case{1, 0, 4, 0, 0}, Case{2, 0, 3, 0, 0},
                          Case{3, 0, 2, 1, 0}, Case{4, 0, 2, 0, 1}, Case{0, 3, 2, 1, 0},
                          Case{3, 3, 2, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << "mark " << int(k.mark) << " balloon " << k.balloon);
        RFirstData11.Hikidasi_Type = k.mark;
        RFirstData11.Hikidasi_Brunr = k.balloon;
        const int32_t before = count();
        moveAndClick(L, 10, 10);
        move(35, 25);
        moveAndClick(L, 40, 30);
        EXPECT_EQ(kindsFrom(before, DrSen), k.lines);
        EXPECT_EQ(kindsFrom(before, Dren), k.circles);
        EXPECT_EQ(kindsFrom(before, DrTen), k.points);
        EXPECT_EQ(kindsFrom(before, DrMozi), 1);
        expectNothingEmptyFrom(before);
    }
}

// With branch lines in one (Hikidasi_Moichi 2) each text line but one has a
// branch of no length at the start point: none of them is stored.
TEST_F(LeaderCanvas, BranchesOfNoLengthAreNotStored)
{
    RFirstData11.HikiMozi = QStringLiteral("A..B..C");
    RFirstData11.Hikidasi_Moichi = 2;
    startLeader();
    moveAndClick(L, 10, 10);
    move(35, 25);
    moveAndClick(L, 40, 30);
    EXPECT_EQ(kindsFrom(0, DrSen), 2);
    EXPECT_EQ(kindsFrom(0, DrMozi), 3);
    expectNothingEmptyFrom(0);
}

// The first computation only prepares empty slots: a leader stored before
// any other (two clicks without a move between) stores none of them.
TEST_F(LeaderCanvas, TheSlotsPreparedAtFirstAreNotStored)
{
    startLeader();
    click(L, 10, 10);
    click(L, 40, 30);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(chain(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
}

TEST_F(LeaderCanvas, ShiftRightAtTheEndDoesNothing)
{
    placeLine(20, 50, 90, 50);
    startLeader();
    moveAndClick(L, 10, 10);
    move(30, 40);
    move(47, 50.2);
    const std::vector<Rdata> band = chain()->SenData;
    ASSERT_EQ(band.size(), 6u);
    click(SR, 47, 50.2);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    ASSERT_NE(chain(), nullptr);
    EXPECT_EQ(chain()->kazu, 1);
    EXPECT_EQ(EndsOf(chain()->SenData.at(0)), EndsOf(band.at(0))) << "the band stays";
    EXPECT_EQ(count(), 1) << "only the line placed";
}

TEST_F(LeaderCanvas, ACancelHalfwayStoresNothingAndLeavesNoPreview)
{
    placeLine(20, 50, 90, 50);
    box->Paint_original(false);
    const QImage before = box->backBuffer.copy();
    startLeader();
    moveAndClick(L, 10, 10);
    move(30, 20);
    move(40, 30);
    ASSERT_NE(box->backBuffer, before) << "the band is on the canvas";
    box->All_Esc(false);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(chain(), nullptr);
    EXPECT_EQ(box->backBuffer, before);
}

// A right start click reads a point on a line (not an end, not its middle)
// only with Shift or with Fsenzyohit set; a characteristic point always.
TEST_F(LeaderCanvas, ARightStartClickReadsAPointOnALineOnlyWithShiftOrTheSetting)
{
    placeLine(20, 50, 90, 50);
    box->Paint_original(false);
    struct Case {
        uint8_t shift;
        bool senzyohit;
        bool taken;
    };
    for (const Case& k : {Case{R, false, false}, Case{SR, false, true}, Case{R, true, true}}) {
        SCOPED_TRACE(testing::Message() << int(k.shift) << " " << k.senzyohit);
        startLeader();
        box->Fsenzyohit = k.senzyohit;
        moveAndClick(k.shift, 37, 50.3);
        EXPECT_EQ(box->FB_Switch, k.taken ? _Bswitch::on1 : _Bswitch::_off);
        ASSERT_EQ(chain() != nullptr, k.taken);
        if (k.taken) {
            EXPECT_NEAR(chain()->Sp_X[1], 37, 1e-9);
            EXPECT_NEAR(chain()->Sp_Y[1], 50, 1e-9) << "the foot on the line";
        }
    }
    box->Fsenzyohit = false;
    startLeader();
    moveAndClick(R, 20.2, 50.2);
    ASSERT_NE(chain(), nullptr) << "the line's end is read without either";
    EXPECT_EQ(chain()->Sp_X[1], 20);
    EXPECT_EQ(chain()->Sp_Y[1], 50);
}

// A right end click reads a characteristic point; one that reads nothing
// is no click.
TEST_F(LeaderCanvas, ARightEndClickReadsAPoint)
{
    placeLine(40, 30, 90, 30);
    startLeader();
    moveAndClick(L, 10, 10);
    move(30, 20);
    moveAndClick(R, 5, 60);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "nothing near: no end";
    move(40.3, 29.8);
    moveAndClick(R, 40.3, 29.8);
    ASSERT_EQ(count(), 4);
    EXPECT_EQ(EndsOf(fig(1)), (Ends{10, 10, 40, 30})) << "the leader ends on the line's end";
}

// ---- The two-point leader ----

class TwoPointLeaderCanvas : public LeaderCanvas {
protected:
    void SetUp() override
    {
        LeaderCanvas::SetUp();
        left = placeLine(20, 10, 20, 60);
        right = placeLine(40, 10, 40, 60);
        fixtureCount = count();
        box->Paint_original(false);
        RFirstData11.Hikidasi_kakudo = 0;
        RFirstData11.Hikidasi_Type2 = 1;
        RFirstData11.Hikidasi_sunType = 1;
    }
    // The arrow level at y 40, the text level at y 55: the leader runs on
    // x 20 and x 40 between them.
    void levels()
    {
        moveAndClick(L, 25, 40);
        move(26, 50);
        move(26, 52);
        ASSERT_NE(chain(), nullptr);
        ASSERT_EQ(chain()->SenData.size(), 8u) << "the leader follows the cursor";
        EXPECT_NEAR(chain()->SenData[0].y2, 52, 1e-9);
        moveAndClick(L, 26, 55);
    }
    void expectTheLeader()
    {
        ASSERT_EQ(count(), fixtureCount + 8) << "three lines, four wings, the value";
        auto near = [](const Ends& got, const Ends& want) {
            for (int k = 0; k < 4; ++k)
                if (std::fabs(got[k] - want[k]) > 1e-9)
                    return false;
            return true;
        };
        const Ends a = EndsOf(fig(fixtureCount)), b = EndsOf(fig(fixtureCount + 1));
        const Ends atLeft{20, 40, 20, 55}, atRight{40, 40, 40, 55};
        EXPECT_TRUE((near(a, atLeft) && near(b, atRight)) || (near(a, atRight) && near(b, atLeft)));
        const Rdata& join = fig(fixtureCount + 2);
        EXPECT_NEAR(join.y1, 55, 1e-9);
        EXPECT_NEAR(join.y2, 55, 1e-9);
        const Rdata& value = fig(count() - 1);
        EXPECT_EQ(value.ztyp, DrMozi);
        EXPECT_EQ(stringOf(value), QStringLiteral("20"));
        expectNothingEmptyFrom(fixtureCount);
    }

    int32_t left = -1, right = -1, fixtureCount = 0;
};

TEST_F(TwoPointLeaderCanvas, TwoLinesAndTwoClicksStoreTheLeaderAndEndTheHighlights)
{
    startOnCentreMode(3, RenSunpoHikidasi2ten);
    move(30, 30);
    EXPECT_EQ(status(), QStringLiteral(u"1点目: 線指示[左クリック]  点指示[右クリック]"));
    moveAndClick(L, 20, 30);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_EQ(fig(left).flg, 1);
    move(30, 35);
    EXPECT_EQ(status(), QStringLiteral(u"1点目: 線指示[左クリック]  点指示[右クリック]"))
        << "no prompt of its own once a reference is held";
    moveAndClick(L, 40, 30);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    EXPECT_EQ(fig(right).flg, 1);
    levels();

    expectTheLeader();
    EXPECT_EQ(chain(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(box->FButonType, dtRenSunpoCyusin);
    EXPECT_NE(fig(left).flg, 1) << "the highlights end with the commit";
    EXPECT_NE(fig(right).flg, 1);
    EXPECT_TRUE(posted.empty());
    Undo2(*box);
    EXPECT_EQ(count(), fixtureCount) << "one undo step";
}

TEST_F(TwoPointLeaderCanvas, TheSameLineTwiceIsRefused)
{
    startOnCentreMode(3, RenSunpoHikidasi2ten);
    moveAndClick(L, 20, 30);
    moveAndClick(L, 19.8, 50);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    ASSERT_NE(chain(), nullptr);
    EXPECT_EQ(chain()->kazu, 1);
    EXPECT_EQ(fig(left).flg, 1) << "still highlighted";
    moveAndClick(L, 30, 30);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1) << "a click on nothing takes nothing";
    EXPECT_EQ(box->DelsenNo2, -1);
}

TEST_F(TwoPointLeaderCanvas, TwoRightClicksBuildItFromTwoPoints)
{
    startOnCentreMode(3, RenSunpoHikidasi2ten);
    moveAndClick(R, 20.2, 10.2); // the left line's lower end
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_EQ(box->DelsenNo, -1) << "a point names no figure";
    moveAndClick(R, 39.8, 10.2);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    EXPECT_NE(fig(left).flg, 1) << "no highlight";
    EXPECT_NE(fig(right).flg, 1);
    ASSERT_NE(chain(), nullptr);
    EXPECT_FALSE(chain()->HiroiData[1].RdataAri);
    levels();
    expectTheLeader();
}

// The arrow settings that leave wing slots free store no line for them.
TEST_F(TwoPointLeaderCanvas, EachArrowSettingStoresOnlyItsWings)
{
    startOnCentreMode(3, RenSunpoHikidasi2ten);
    for (const auto& [arrows, wings] : {std::pair{0, 0}, {1, 4}, {2, 2}, {3, 2}}) {
        SCOPED_TRACE(arrows);
        RFirstData11.Hikidasi_Type2 = static_cast<uint8_t>(arrows);
        const int32_t before = count();
        moveAndClick(L, 20, 30);
        moveAndClick(L, 40, 30);
        moveAndClick(L, 25, 40);
        move(26, 50);
        moveAndClick(L, 26, 55);
        EXPECT_EQ(kindsFrom(before, DrSen), 3 + wings);
        EXPECT_EQ(kindsFrom(before, DrMozi), 1);
        expectNothingEmptyFrom(before);
    }
}

// ---- Text on a circle ----

TEST_F(LeaderCanvas, TextOnACircleInFourClicksStoresOneTextPerCharacter)
{
    const int32_t circle = placeCircle(50, 30, 15);
    box->Paint_original(false);
    RFirstData11.HikiMozi = QStringLiteral("ABC");
    startOnCentreMode(1, RenSunpoEnMozi);
    moveAndClick(L, 64.8, 30);
    EXPECT_EQ(fig(circle).flg, 1);
    moveAndClick(L, 65, 30);  // the start, on the +x ray
    moveAndClick(L, 65, 27);  // a pass point a little clockwise
    move(40, 40);
    ASSERT_EQ(chain()->SenData.size(), 3u);
    moveAndClick(L, 50, 10); // the end, straight down

    ASSERT_EQ(count(), 4);
    QStringList texts;
    for (int32_t i = 1; i < count(); ++i) {
        EXPECT_EQ(fig(i).ztyp, DrMozi);
        texts << stringOf(fig(i));
    }
    EXPECT_EQ(texts, (QStringList{"A", "B", "C"}));
    // Clockwise from 0° to 270°: "B" half way, at 315°, 2 beyond the circle.
    const Rdata& b = fig(2);
    EXPECT_NEAR((b.mx1 + b.mx2) / 2, 50 + 17 * std::cos(-std::numbers::pi / 4), 1e-9);
    EXPECT_NEAR((b.my1 + b.my2) / 2, 30 + 17 * std::sin(-std::numbers::pi / 4), 1e-9);
    EXPECT_EQ(chain(), nullptr);
    EXPECT_NE(fig(circle).flg, 1);
    Undo2(*box);
    EXPECT_EQ(count(), 1) << "one undo step";
}

} // namespace

} // namespace leader_command_test

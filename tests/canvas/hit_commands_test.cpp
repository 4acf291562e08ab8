/*
 * Checks what the canvas does when the mouse button is released on an entry offered during a drag.
 * The fixture wires a TcadBox to recording callbacks and a notification bus. The tests set the
 * state they care about, usually let Release stage a pending offer and pass it to HitCommand_Up,
 * then read back the box fields and the recorders. An outcome shows up as a number in
 * FKomand_ichi, a posted notification, a changed mode or toggle, or a service call. Box state and
 * recorders carry over between releases inside one test, so the order of its steps matters.
 */
#include "canvas/drag_menu.h"
#include "canvas/slots/copy_slots.h"
#include "canvas/slots/draw_slots.h"
#include "canvas/slots/pick_slots.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/ring_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "platform/notification_bus.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace hit_commands_test {

namespace {

struct HitCommandTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<platform::NotificationBus> ownBus;
    platform::NotificationBus::HookToken token;
    std::unique_ptr<TcadBox> box;
    // The recorders from here on are declared after box, so implicit destruction would end them
    // before it. TearDown resets box first, while the callbacks still have live vectors to write
    // to.
    std::vector<int> posted;
    std::vector<std::string> calls;
    std::vector<QString> prompts;
    std::optional<Tpointdbl> snapTo;       // where the press point snaps
    std::optional<TpointDblDbl> lineNear;  // the line near the press point
    std::optional<Tpointdbl> handedBack;

    void SetUp() override
    {
        EnsureGuiApp();
        ownBus = std::make_unique<platform::NotificationBus>();
        // Numbers are recorded relative to 1024: a notification of 1139 is stored as 115, which is
        // the form the expectations use.
        token = ownBus->installHook([this](const QString&, int n) { posted.push_back(n - 1024); });
        // Runs before the assignments below, so that the recording callbacks have the last word on
        // the slots they fill.
        InstallHitCommandServices(services);
        services.prompt().Gamen_Msg = [this](TcadBox&, const QString& t, bool) { prompts.push_back(t); };
        // Ignores the press position and answers from snapTo. With no value it reports no point
        // and leaves x and y as they came in.
        services.snap().SenTanZa = [this](Tdrawinp&, double& x, double& y, double, int,
                                   std::span<const Rdata>, std::span<const Rmoziretu2>, bool) {
            if (!snapTo)
                return false;
            x = snapTo->x;
            y = snapTo->y;
            return true;
        };
        // Overwrites l only when a line is configured, so a miss leaves the caller's value intact.
        services.pick().Sen_HitZahyo2 = [this](TcadBox&, TpointDblDbl& l, double, double) {
            if (lineNear)
                l = *lineNear;
            return lineNear.has_value();
        };
        services.pick().SenCyuTen_Up = [this](TcadBox&, double x, double y) { handedBack = Tpointdbl{x, y}; };
        services.copy().Copy_add = [this](Tdrawinp&, double, double) { calls.push_back("Copy_add"); };
        services.ring().Ring_Esc = [this](TcadBox&) { calls.push_back("Ring_Esc"); };
        services.draw().DrafRen_ZikouDraggu = [this](TcadBox&, bool t) {
            calls.push_back(t ? "DrafRen_ZikouDraggu(True)" : "DrafRen_ZikouDraggu(False)");
        };
        registry.setOverlay(OverlaySlot::DrafRen_Trace, [this](TcadBox&) { calls.push_back("DrafRen_Trace"); });
        box = std::make_unique<TcadBox>(registry, services, &host);
        // The box gets a plain pointer while ownBus keeps ownership, so the bus has to outlive the
        // box.
        box->bus = ownBus.get();
        box->Fmessage_name = QStringLiteral("TFRycad1");
    }

    // The canvas calls back into the recorders while it is destroyed.
    void TearDown() override { box.reset(); }

    // A release after a drag that offered `h` in `sector`.
    void Release(Sbuttontype h, uint8_t sector = 2, ShiftState shift = 0)
    {
        // Restages the whole offer on each call, because a handled release clears parts of it.
        // FKomand_ichi starts at 0, so a nonzero value afterwards must come from this release. The
        // flush comes last so that pending notifications reach posted before the caller checks it.
        box->HitButonType = h;
        box->Dra_ichi = sector;
        box->Hit_Hantei = true;
        box->Fcoman_kirikae = 1;
        box->FKomand_ichi = 0;
        box->HitCommand_Up(MouseButton::Left, shift, 0, 0);
        ownBus->flush();
    }
};

} // namespace

TEST_F(HitCommandTest, HostCommandNumbers)
{
    // Each kind maps to one number, but not the reverse: dtHachiten2 and dtHachiHyozi both give
    // 29.
    const std::pair<Sbuttontype, int> cases[] = {
        {dtMozi, 10},         {dtSenSinsyuku, 11},  {dtSenDel, 12},        {dttreming, 13},
        {dtDraf, 14},         {dtCopy, 15},         {dtIdoFree, 16},       {dtHaniDel, 17},
        {dtFukusen, 18},      {dtBoxSen, 19},       {dtEnKotei, 22},       {dtMentori, 23},
        {dtzokuseihyozi, 24}, {dtsunpoHyozi, 25},   {dtRenSunpoCyusin, 26}, {dtHaniParamet, 27},
        {dtMoziDel, 28},      {dtHachiten2, 29},    {dtHachiHyozi, 29},    {dtFileTazumen, 30},
        {dtundo, 32},         {dtSunpokiri, 33},    {dtHikidasisen, 36},   {dtSennakanuki, 37},
        {dtDsokutei, 39},     {dtDkeisan, 40},      {dtBuzaikotei2, 41},   {dttategu, 42},
        {dtZokuseiHen, 50},
    };
    for (auto [h, n] : cases) {
        // Set to a mode different from the offered kinds, so that an unwanted mode switch would be
        // noticed.
        box->FButonType = dtSen;
        Release(h);
        EXPECT_EQ(box->FKomand_ichi, n) << SbuttontypeNames[h].data();
        EXPECT_EQ(box->HitButonType, dtNo);
        EXPECT_EQ(box->FButonType, dtSen) << "the host starts the command";
        EXPECT_FALSE(box->Hit_Hantei);
        EXPECT_EQ(box->Fcoman_kirikae, 0);
    }
    // Nothing clears posted inside the loop, so this one check covers every row: these kinds
    // report through FKomand_ichi and not through the bus.
    EXPECT_TRUE(posted.empty());

    box->FRing_han = 1;
    box->Ring_Switch = false;
    Release(dtsunpoHyozi);
    EXPECT_TRUE(box->Ring_Switch);
    box->S_button = _M_button::L;
    Release(dtMoziDel);
    EXPECT_EQ(box->S_button, _M_button::none);
}

TEST_F(HitCommandTest, NothingRunsWithoutAPendingOffer)
{
    // Release cannot be used here because it sets Hit_Hantei. With the flag false the call must
    // return without consuming anything: the offered kind and Fcoman_kirikae keep their values as
    // well.
    box->HitButonType = dtCopy;
    box->Hit_Hantei = false;
    box->Fcoman_kirikae = 1;
    box->HitCommand_Up(MouseButton::Left, 0, 0, 0);
    EXPECT_EQ(box->FKomand_ichi, 0);
    EXPECT_EQ(box->HitButonType, dtCopy);
    EXPECT_EQ(box->Fcoman_kirikae, 1);
}

TEST_F(HitCommandTest, DirectionToggles)
{
    // The value cycles 0, 1, 2, 0. A value outside the cycle, such as 7, falls back to 0.
    const int mozi[][2] = {{0, 1}, {1, 2}, {2, 0}, {7, 0}};
    for (auto [from, to] : mozi) {
        box->SunPo.MHeikoEncyoku = from;
        Release(dtMozi, 0);
        EXPECT_EQ(box->SunPo.MHeikoEncyoku, to);
        EXPECT_EQ(box->FKomand_ichi, 0);
    }
    // Same cycle, but an out-of-range value is left alone here: 7 stays 7.
    const int copy[][2] = {{0, 1}, {1, 2}, {2, 0}, {7, 7}};
    for (auto [from, to] : copy) {
        box->SunPo.HeikoEncyoku = from;
        Release(dtCopyFree, 0);
        EXPECT_EQ(box->SunPo.HeikoEncyoku, to);
    }
    // Four releases from each table make eight notifications. The 7 to 7 case is among them, so
    // 115 is posted even when the value does not change.
    EXPECT_EQ(posted, std::vector<int>(8, 115));

    box->SunPo.HeikoEncyoku = 0;
    Release(dtCopyFree, 3);
    EXPECT_EQ(box->SunPo.HeikoEncyoku, 0);
    EXPECT_EQ(box->HitButonType, dtCopyFree) << "kept off the right-hand sector";

    // With this name the toggle still works but nothing is posted. MHeikoEncyoku goes to 1 because
    // the last row of the first table left it at 0.
    box->Fmessage_name = QStringLiteral("FNO");
    posted.clear();
    Release(dtMozi, 0);
    EXPECT_EQ(box->SunPo.MHeikoEncyoku, 1);
    EXPECT_TRUE(posted.empty());
}

TEST_F(HitCommandTest, NotificationRows)
{
    // kept is the value HitButonType must have after the release: dtNo where the offer is
    // consumed, the kind itself where it stays. The sector can also select the number, as
    // dtDrafRen gives 118 in sector 4 and 119 in sector 5.
    struct Case { Sbuttontype h; uint8_t sector; int n; Sbuttontype kept; };
    const Case cases[] = {
        {dtiikatufugo, 2, 115, dtNo}, {dtRenSunpoCyusin2, 0, 115, dtNo}, {dtCopy2, 4, 118, dtNo},
        {dtSokuteiMen2, 4, 118, dtNo}, {dtIdoFree2, 4, 118, dtIdoFree2}, {dtHani, 2, 111, dtNo},
        {dtHachiHani, 4, 111, dtNo},  {dtSokuteiMen, 2, 111, dtNo},   {dtSikichi, 2, 111, dtNo},
        {dtYuka, 2, 111, dtNo},       {dtKiritorisakuzyo, 2, 112, dtNo}, {dtHachiTen, 2, 100, dtNo},
        {dtkakutei, 2, 100, dtNo},    {dtDrafRen, 4, 118, dtDrafRen},  {dtDrafRen, 5, 119, dtDrafRen},
    };
    for (const Case& c : cases) {
        // Cleared per row so that the comparison proves exactly one notification for each release.
        posted.clear();
        Release(c.h, c.sector);
        EXPECT_EQ(posted, std::vector<int>{c.n}) << SbuttontypeNames[c.h].data();
        EXPECT_EQ(box->HitButonType, c.kept);
    }
}

TEST_F(HitCommandTest, CornerRadiusToggleRestoresAfterTwo)
{
    // HHEn_f_kaku holds the radius while it is switched off: 5 and 0 become 0 and 5, and the
    // second release brings the 5 back.
    box->SunPo.EnSets_r = 5;
    box->HHEn_f_kaku = 0;
    Release(dtDrafRen, 0);
    EXPECT_EQ(box->SunPo.EnSets_r, 0);
    EXPECT_EQ(box->HHEn_f_kaku, 5);
    Release(dtDrafRen, 0);
    EXPECT_EQ(box->SunPo.EnSets_r, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"DrafRen_Trace", "DrafRen_Trace"}));

    // With neither a radius nor a stored one there is nothing to restore, so the value stays 0.
    box->SunPo.EnSets_r = 0;
    box->HHEn_f_kaku = 0;
    Release(dtDrafRen, 0);
    EXPECT_EQ(box->SunPo.EnSets_r, 0);

    calls.clear();
    // Sector 2 traces as well, then starts the drag, in that order.
    Release(dtDrafRen, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"DrafRen_Trace", "DrafRen_ZikouDraggu(True)"}));
}

TEST_F(HitCommandTest, RangeCopyConfirmation)
{
    // With the right button the copy depends on a point near the press. Without one, nothing is
    // copied or posted, yet both button fields are still cleared.
    box->C_button = _M_button::R;
    box->S_button = _M_button::R;
    Release(dtHaniCopy);
    EXPECT_EQ(box->S_button, _M_button::none);
    EXPECT_TRUE(calls.empty()) << "no point near: no copy data";
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(box->C_button, _M_button::none);

    snapTo = Tpointdbl{12, 34};
    box->C_button = _M_button::R;
    // A leftover value, set so that the check for 0 below proves the reset.
    box->su_x = 3;
    Release(dtHaniMove);
    EXPECT_EQ(box->Dstart.x, 12);
    EXPECT_EQ(box->Dstart.y, 34);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_EQ(box->su_x, 0);
    EXPECT_TRUE(box->P_Switch);
    EXPECT_EQ(calls, std::vector<std::string>{"Copy_add"});
    EXPECT_EQ(posted, std::vector<int>{112});

    // Taking the point away again shows that the left button does not depend on it.
    snapTo.reset();
    calls.clear();
    box->C_button = _M_button::L;
    Release(dtHaniCopy);
    EXPECT_EQ(calls, std::vector<std::string>{"Copy_add"}) << "the left button always copies";
    EXPECT_EQ(box->C_button, _M_button::none);
}

TEST_F(HitCommandTest, TwoPointPicksNeedAPointNearThePress)
{
    // Without a point the pick fails: the prompt says so, S_button is cleared and the offered kind
    // is kept.
    box->FButonType = dtFukusen;
    box->S_button = _M_button::L;
    Release(dtFukusenten, 0);
    EXPECT_EQ(prompts.back(), QStringLiteral(u" 点なし "));
    EXPECT_EQ(box->S_button, _M_button::none);
    EXPECT_EQ(box->HitButonType, dtFukusenten);

    // With a point the mode becomes the offered kind, the point is stored in Dold, S_button moves
    // to SR and the prompt asks for the second point.
    snapTo = Tpointdbl{1, 2};
    box->FButonType = dtSen;
    Release(dtkakudo, 0);
    EXPECT_EQ(box->FButonType, dtkakudo);
    EXPECT_EQ(box->S_button, _M_button::SR);
    EXPECT_EQ(box->Dold.x, 1);
    EXPECT_EQ(prompts.back(), QStringLiteral(u"2点目指示"));
    EXPECT_EQ(box->HitButonType, dtNo);
}

TEST_F(HitCommandTest, PointPickMidpointAndSnap)
{
    // Both a line and a snap point are available, so Ctrl decides. With it the line's midpoint is
    // handed back: (0 + 10) / 2 = 5 and (0 + 20) / 2 = 10, not the snapped (7, 7).
    lineNear = TpointDblDbl{0, 0, 10, 20};
    snapTo = Tpointdbl{7, 7};
    box->FButonType = dtSen;
    Release(dthitsuru, 0, ssCtrl);
    EXPECT_EQ(box->FButonType, dtsencyuten);
    ASSERT_TRUE(handedBack);
    EXPECT_EQ(handedBack->x, 5);
    EXPECT_EQ(handedBack->y, 10);
    EXPECT_EQ(prompts.back(), QStringLiteral(u"中点"));

    handedBack.reset();
    box->FButonType = dtSen;
    Release(dthitsuru, 0);
    EXPECT_EQ(box->FButonType, dthitsuru) << "a snapped point wins without Ctrl";
    EXPECT_FALSE(handedBack);
    EXPECT_EQ(prompts.back(), QStringLiteral(u"2点間"));

    // With neither a point nor a line the mode is unchanged and the offer is kept.
    snapTo.reset();
    lineNear.reset();
    box->FButonType = dtSen;
    Release(dthitsuru, 0);
    EXPECT_EQ(box->FButonType, dtSen);
    EXPECT_EQ(box->HitButonType, dthitsuru);

    Release(dtNo, 0);
    EXPECT_EQ(box->FButonType, dtSen);
}

TEST_F(HitCommandTest, ModeSwitchesAndLineOrCrossing)
{
    Release(dtDraggu, 0);
    EXPECT_EQ(box->FButonType, dtDraggu);
    Release(dtzokusei, 6);
    EXPECT_EQ(box->FButonType, dtzokusei);
    EXPECT_EQ(box->S_button, _M_button::L);

    box->FButonType = dtSen;
    Release(dtSenzyouten2, 4);
    EXPECT_EQ(prompts.back(), QStringLiteral(u" 線なし  "));
    EXPECT_EQ(box->HitButonType, dtSenzyouten2);
    EXPECT_EQ(box->FButonType, dtSen);

    // Reports element 4 as hit wherever the press is, which is why five elements are added below.
    services.pick().Zukei_Hit = [](TcadBox&, int32_t& i, bool, double, double) {
        i = 4;
        return true;
    };
    for (int i = 0; i < 5; ++i)
        box->MyDraw1->Fdata.push_back(Rdata{});
    // The hit must land in PointPickNo and PointPickSerial, leaving this index at 2.
    box->DelsenNo = 2; // the running command's own pick
    Release(dtSenzyouten2, 4);
    EXPECT_EQ(box->FButonType, dtSenzyouten2);
    EXPECT_EQ(box->PointPickNo, 4);
    EXPECT_EQ(box->PointPickSerial, box->MyDraw1->Fdata.serial(4));
    EXPECT_EQ(box->DelsenNo, 2);

    // The switch to the end-point offsets waits for their command.
    box->FButonType = dtFukusen;
    box->FB_Switch = _Bswitch::on1;
    Release(dtFukuSenTanbu, 0);
    EXPECT_EQ(box->FButonType, dtFukusen);
    // Registering a handler for the kind is what lets the same release switch the mode.
    registry.setHandlers(dtFukuSenTanbu, {[](TcadBox&, ShiftState, double, double) {}});
    // Turned off first, so that on1 afterwards can only come from the switch.
    box->FB_Switch = _Bswitch::_off;
    Release(dtFukuSenTanbu, 0);
    EXPECT_EQ(box->FButonType, dtFukuSenTanbu);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
}

} // namespace hit_commands_test

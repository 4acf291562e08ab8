/*
 * Checks what a cancel, All_Esc, does to a TcadBox and which routines each mode runs for it. The
 * first test compares CancelRoutinesOf with a table written out by hand. The others fill every
 * cancel slot with a stub that logs its name, put a box into a state, call All_Esc and then read
 * the log for the order of calls and the fields for the reset. Picks are set as an index together
 * with the figure's serial, since the serial decides whether and where a highlight is ended.
 * Objects that count their own deaths show what a cancel frees and what it only empties.
 */
#include "canvas/slots/redraw_slots.h"
#include "canvas/slots/ring_slots.h"
#include "canvas/tcadbox.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace cancel_test {

namespace {

// The box under test is created in each test body, not here, so a test can fill the registry and
// the services before its box exists. The box is then destroyed before the registry, the services
// and the log its stubs write to.
struct CancelTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::vector<std::string> log;

    // Every stub appends to the one log, so the log gives the order across cancel routines, ring
    // and redraws, not just the fact that each ran.
    void recordAllSlots()
    {
        // Relies on the CancelSlot values running without a gap from 0 up to Count.
        for (int s = 0; s < static_cast<int>(CancelSlot::Count); ++s) {
            const auto slot = static_cast<CancelSlot>(s);
            // The slot is captured by value because it is local to one turn of the loop, while the
            // stub runs much later.
            registry.setCancel(slot, [this, slot](TcadBox&) { log.emplace_back(CancelSlotName(slot)); });
        }
        services.ring().Ring_Esc = [this](TcadBox&) { log.push_back("Ring_Esc"); };
        services.redraw().Zukei_Redraw = [this](TcadBox& b, int i) {
            // The mode is read when the redraw happens, so the entry also tells whether the mode
            // was still set at that moment.
            log.push_back("Zukei_Redraw " + std::to_string(i) + " in " +
                          std::string(SbuttontypeNames[b.FButonType]));
        };
    }
};

// Its counters belong to the test and are written even in the destructor, so they must be declared
// before the box that owns such an object.
struct Counted : CommandObject {
    int* cls;
    int* deaths;
    Counted(int* c, int* d) : cls(c), deaths(d) {}
    void Cls() override { ++*cls; }
    ~Counted() override { ++*deaths; }
};

} // namespace

TEST(CancelTable, MatchesTheCancelRowsOfTheCanvas)
{
    // The whole table, written out: 28 actions over 85 modes.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"dtSen", {"Sen_Esc"}},
        {"dtDraf", {"Draf_Esc"}},
        {"dtSenDel", {"SenDel_Esc"}},
        {"dtDraggu", {"Draggu_Esc"}},
        {"dtBox", {"Box_Esc"}}, {"dtBoxSen", {"Box_Esc"}}, {"dtBoxsunpo", {"Box_Esc"}},
        {"dtDrafRen", {"DrafRen_Esc"}},
        {"dtCopyFree", {"CopyFree_Esc", "Hani_Esc"}}, {"dtIdoFree", {"CopyFree_Esc", "Hani_Esc"}},
        {"dtcopyMenseki", {"CopyFree_Esc", "Hani_Esc"}}, {"dtkakutei", {"CopyFree_Esc", "Hani_Esc"}},
        {"dtCopyTazuMen", {"CopyFree_Esc", "Hani_Esc"}}, {"dtCopyZukei", {"CopyFree_Esc", "Hani_Esc"}},
        {"dtCopyHenkeiZukei", {"CopyFree_Esc", "Hani_Esc"}}, {"dtCopyHenkeiZukei2", {"CopyFree_Esc", "Hani_Esc"}},
        {"dtZukeiHozon", {"CopyFree_Esc", "Hani_Esc"}},
    };
    // The order inside a list matters: vectors compare element by element, so the same routines in
    // another order fail the test.
    const std::vector<std::string> hani = {"KiritoriHani_esc", "SupuLine_Esc", "Hani_Esc"};
    const std::vector<std::string> en = {"En_Saisakuga", "kyokusen3ten_Esc"};
    std::map<std::string, std::vector<std::string>> all = expected;
    for (const char* m : {"dtHani", "dtHanipg", "dtHanipgc", "dthanipgm", "dtHaniDel", "dtHaniCopy", "dtHaniMove",
                          "dtHaniGai", "dtHaniParamet", "dtKiritoriHani", "dtHaniCopyGai", "dtKiritorisakuzyo",
                          "dtHaniGaibu", "dtHachiHani"})
        all[m] = hani;
    for (const char* m : {"dtEnKotei", "dtEnkoKotei", "dtEnFree", "dtEnko", "dtEn3ten", "dthanEn", "dtkyokusen3ten",
                          "dtKakudoSokutei", "dtEnSeSen3ten", "dtEnSeSen3tenN", "dtEnSeSen3sen"})
        all[m] = en;
    // Assigns the list to each mode, replacing a row already there, so a mode named twice would
    // keep only its last list.
    auto one = [&](std::initializer_list<const char*> modes, std::vector<std::string> r) {
        for (const char* m : modes)
            all[m] = r;
    };
    one({"dtSenkotensetu"}, {"Senkotensetu_Esc"});
    one({"dtFukusen", "dtFukuSenTanbu"}, {"Fukusen_esc"});
    one({"dtFukuen"}, {"Fukuen_esc"});
    one({"dtwsen", "dtsinko"}, {"Wsen_esc"});
    one({"dtiikatusin", "dtiikatuBubun", "dtiikatufugo"}, {"iikatu_esc"});
    one({"dtSesentenSitei", "dtSesenKakuSitei"}, {"Sesen_Esc"});
    one({"dttakakukeikotei", "dttakakukeiFree", "dtBuzaikotei", "dtBuzaikotei2", "dtYazirusikotei", "dtSenkigo1"},
        {"TakakuBuzai_Esc"});
    one({"dthenkeizukei", "dtSupuLine"}, {"SupuLine_Esc"});
    one({"dtMozi", "dtMozi_caption", "dtSokuteiKeka"}, {"MoziWaku_Kesi"});
    one({"dtsunposen"}, {"Sunposen_esc"});
    one({"dtRenSunpo", "dtRenSunpokaku", "dtRenSunpoKei", "dtRenSunpoCyusin", "dtRenSunpoCyusin2",
         "dtFukusenHaniSen"},
        {"RenSunpo_Zikou", "RenSunpo_Esc"});
    // The same pair as the dtRenSunpo row, followed by one routine of its own.
    one({"dtRenKetuMozi"}, {"RenSunpo_Zikou", "RenSunpo_Esc", "RenKetuMozi_Esc"});
    one({"dtHachi2ten", "dtHachiTen", "dtHachitenHen"}, {"Hachiten_esc"});
    one({"dtSokuteiMen"}, {"SokuteiMen_esc"});
    one({"dtSikichi", "dtSikichi2", "dtSikichi3", "dtSikichi4"}, {"SikichiMen_esc"});
    one({"dtYuka"}, {"YukaMen_esc"});
    one({"dtprintsen"}, {"PrintSen_Esc"});
    one({"dttenGaibu", "dttenGaibuopt"}, {"tenGaibu_esc"});
    one({"dtSencyusin", "dtSencyusin2"}, {"Sencyusin_Esc"});
    one({"dtsenbunkatu", "dtsenbunkatupitch"}, {"Senbunkatu_Esc"});
    one({"dtNitenkan", "dtSenZyouTen", "dtEnZyouTen", "dthitsuru", "dtSenzyouten2"}, {"PointPick_Esc"});
    one({"dtpictureMove", "dtpictureKakudai"}, {"Picture_Esc"});

    std::map<std::string, std::vector<std::string>> actual;
    std::set<std::vector<std::string>> actions;
    for (int m = 0; m < SbuttontypeCount; ++m) {
        std::vector<std::string> names;
        for (CancelSlot s : CancelRoutinesOf(static_cast<Sbuttontype>(m)))
            names.emplace_back(CancelSlotName(s));
        // Modes without routines are left out on both sides, so a mode that gains a routine shows
        // up as an extra row in the comparison.
        if (!names.empty()) {
            actual[std::string(SbuttontypeNames[m])] = names;
            // The set holds each distinct list once: dtBox, dtBoxSen and dtBoxsunpo add three
            // modes but a single action.
            actions.insert(names);
        }
    }
    EXPECT_EQ(actual, all);
    EXPECT_EQ(actual.size(), 95u);
    EXPECT_EQ(actions.size(), 31u);
    EXPECT_TRUE(CancelRoutinesOf(dtNo).empty());
    EXPECT_TRUE(CancelRoutinesOf(static_cast<Sbuttontype>(200)).empty());
}

TEST_F(CancelTest, RunsTheModesRoutinesThenResetsEverything)
{
    recordAllSlots();
    TcadBox box(registry, services, &host);
    // Ten figures make 3 and 9 valid indexes, 9 being the last.
    for (int i = 0; i < 10; ++i)
        box.MyDraw1->Fdata.push_back(Rdata{});
    box.FButonType = dtRenSunpo;
    box.DelsenNo = 3;
    box.DelsenSerial = box.MyDraw1->Fdata.serial(3);
    // With the other picks off, exactly two redraws are expected, for 3 and 9.
    box.DelsenNo2 = box.DelsenNo3 = box.DelsenNo4 = -1;
    box.DelMoziNo = 9;
    box.DelMoziSerial = box.MyDraw1->Fdata.serial(9);
    // From here on the fields get values that differ from those expected after the cancel, so a
    // field the reset forgets is noticed. P_Switch goes the other way round: it is reset to true.
    box.S_Switch = true;
    box.P_Switch = false;
    box.FB_Switch = _Bswitch::on2;
    box.S_button = _M_button::R;
    box.FlgButonType = dtSen;
    box.HitButonType = dtBox;
    box.Dold = {5, 6};
    box.point_count = 2;
    box.SunPo.En_f_kaku = 30;
    box.SunPo.hzuData1.ztyp = DrSen;
    box.FSenUrakesi = 4;
    box.FHaniAka_Cyu = true;
    Rdata copy;
    box.MyDraw1->FCopydata.push_back(copy);
    box.MyDraw1->FDDStrList << "x";

    box.All_Esc(false);
    // The ring comes off first, then the mode's routines run, then the highlights are redrawn.
    // Both redraws still name dtRenSunpo, so the mode must be cleared only after them.
    EXPECT_EQ(log, (std::vector<std::string>{"Ring_Esc", "RenSunpo_Zikou", "RenSunpo_Esc",
                                             "Zukei_Redraw 3 in dtRenSunpo",
                                             "Zukei_Redraw 9 in dtRenSunpo"}));
    EXPECT_EQ(box.FButonType, dtNo);
    EXPECT_EQ(box.FlgButonType, dtNo);
    EXPECT_EQ(box.HitButonType, dtNo);
    EXPECT_FALSE(box.S_Switch);
    EXPECT_TRUE(box.P_Switch);
    EXPECT_EQ(box.FB_Switch, _Bswitch::_off);
    EXPECT_EQ(box.S_button, _M_button::none);
    EXPECT_EQ(box.Dold.x, 0);
    EXPECT_EQ(box.point_count, 0);
    EXPECT_EQ(box.DelsenNo, -1);
    EXPECT_EQ(box.DelMoziNo, -1);
    EXPECT_EQ(box.SunPo.En_f_kaku, 0);
    EXPECT_EQ(box.SunPo.hzuData1.ztyp, Drno);
    EXPECT_EQ(box.SunPo.hzuData2.ztyp, Drno);
    EXPECT_EQ(box.FSenUrakesi, 0);
    EXPECT_FALSE(box.FHaniAka_Cyu);
    EXPECT_TRUE(box.en_han1);
    EXPECT_EQ(box.MyDraw1->FCopydata.Count(), 0);
    EXPECT_TRUE(box.MyDraw1->FDDStrList.isEmpty());

    log.clear();
    box.All_Esc(false);
    // The mode is now dtNo and the picks are -1, so there is no routine to run and no figure to
    // redraw.
    EXPECT_EQ(log, (std::vector<std::string>{"Ring_Esc"})) << "a second cancel only takes the ring off";
    EXPECT_EQ(box.DelsenSerial, NoFigureSerial);
    EXPECT_EQ(box.DelMoziSerial, NoFigureSerial);
}

TEST_F(CancelTest, EndsThePicksHighlightWhereTheirFiguresAreNowAndSkipsTheGoneOnes)
{
    recordAllSlots();
    TcadBox box(registry, services, &host);
    FigureList& list = box.MyDraw1->Fdata;
    for (int i = 0; i < 6; ++i)
        list.push_back(Rdata{});
    // Picked at 1 and 2, then an erase of figure 1 moved the last figure
    // into its place: the first pick is gone, the second one is where it
    // was, and the text picked at 5 now stands at 1.
    box.DelsenNo = 1;
    box.DelsenSerial = list.serial(1);
    box.DelsenNo2 = 2;
    box.DelsenSerial2 = list.serial(2);
    box.DelMoziNo = 5;
    box.DelMoziSerial = list.serial(5);
    // Figures 0 to 5 become 0, 5, 2, 3, 4. The serial taken at 1 no longer exists, the one taken
    // at 2 is still at 2, and the one taken at 5 is found at 1, hence the redraws of 2 and then 1.
    list.swapRemove(1);
    // A pick without its serial finds nothing, whatever lies at its index.
    box.DelsenNo3 = 0;
    box.FButonType = dtNo;

    box.All_Esc(false);
    EXPECT_EQ(log, (std::vector<std::string>{"Ring_Esc", "Zukei_Redraw 2 in dtNo",
                                             "Zukei_Redraw 1 in dtNo"}));
}

TEST_F(CancelTest, KeepingTheModeRestartsTheCommand)
{
    recordAllSlots();
    TcadBox box(registry, services, &host);
    // Zero would not do as the empty value, because it is the index of the first figure.
    EXPECT_EQ(box.DelsenNo, -1) << "a new canvas highlights no figure";
    box.FButonType = dtSen;
    box.S_Switch = true;
    box.FlgButonType = dtkakudo;
    box.All_Esc(true);
    EXPECT_EQ(box.FButonType, dtSen);
    EXPECT_FALSE(box.S_Switch);
    EXPECT_EQ(box.FlgButonType, dtNo) << "a kept sub-command is forgotten";
    // Entry 0 is Ring_Esc, so the mode's own routine is the second one, and it runs even though
    // the mode is kept.
    EXPECT_EQ(log[1], "Sen_Esc");
}

TEST_F(CancelTest, HatchKeepingSparesTheBoundary)
{
    recordAllSlots();
    int cls = 0, deaths = 0;
    TcadBox box(registry, services, &host);
    box.FButonType = dtHachiTen;
    // While this is set, the cancel skips Hachiten_esc and leaves both MyHachiTen and FSenUrakesi
    // alone, but still frees Sunpoview, which accounts for the single death.
    box.FhatchHozi = true;
    box.FSenUrakesi = 3;
    box.MyHachiTen = std::make_unique<Counted>(&cls, &deaths);
    box.Sunpoview = std::make_unique<Counted>(&cls, &deaths);
    box.All_Esc(false);
    EXPECT_TRUE(box.MyHachiTen);
    EXPECT_FALSE(box.Sunpoview);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(box.FSenUrakesi, 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Hachiten_esc"), 0);

    // The mode is set again so that the second cancel starts from dtHachiTen whatever the first
    // one left. Without the flag the routine runs once and the second object dies.
    box.FButonType = dtHachiTen;
    box.FhatchHozi = false;
    box.All_Esc(false);
    EXPECT_FALSE(box.MyHachiTen);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Hachiten_esc"), 1);
}

TEST_F(CancelTest, ResidentObjectsAreEmptiedNotFreed)
{
    int cls = 0, deaths = 0;
    // The factories hold references to the local counters, so they may only be called while this
    // test body runs.
    registry.setResident(ResidentSlot::MySpline, [&](TcadBox&) { return std::make_unique<Counted>(&cls, &deaths); });
    registry.setResident(ResidentSlot::MyRenZokuSen, [&](TcadBox&) { return std::make_unique<Counted>(&cls, &deaths); });
    registry.setResident(ResidentSlot::MyTakakukei1, [&](TcadBox&) { return std::make_unique<Counted>(&cls, &deaths); });
    TcadBox box(registry, services, &host);
    box.All_Esc(false);
    // One Cls for each of the three residents. The deaths are read while the box is still alive,
    // before its own destruction can add to them.
    EXPECT_EQ(cls, 3);
    EXPECT_EQ(deaths, 0);
}

} // namespace cancel_test

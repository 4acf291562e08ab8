/*
 * Exercises TcadBox through its public state: the values it holds right after construction, its
 * scale helper, who owns its command objects, and how it clears, paints and re-sorts a drawing.
 * Each test builds a box on the fixture's registry, services and host, and hooks into it by
 * filling registry slots or replacing a service callback. Slots filled by the registry must be set
 * before the box is built, while plain fields are changed afterwards. Tests about destruction put
 * the box in an inner block so that its destructor has run before the counts are read.
 */
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "platform/message_box.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tcadbox_test {

namespace {

// GoogleTest makes a new fixture for each test, so factories, overlays and callbacks set in one
// never reach the next. The members also outlive any box declared in a test body.
struct CanvasFixture : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
};

// A command object that counts how often one was destroyed.
struct CountedObject : CommandObject {
    explicit CountedObject(int& deaths) : deaths_(deaths) {}
    // The override compiles only if CommandObject's destructor is virtual, so deletion through a
    // base pointer still gets counted.
    ~CountedObject() override { ++deaths_; }
    // Held by reference: the counter must be declared outside the block that owns the object.
    int& deaths_;
};

} // namespace

TEST_F(CanvasFixture, ConstructionDefaults)
{
    TcadBox box(registry, services, &host);
    EXPECT_EQ(box.FButonType, dtDraf) << "an owner that sets no mode leaves mode 0";
    EXPECT_EQ(box.FlgButonType, dtNo);
    EXPECT_EQ(box.HitButonType, dtNo);
    EXPECT_EQ(box.Fmessage_name, "FNO");
    EXPECT_EQ(box.Fpapa[3].w, 420);
    EXPECT_EQ(box.Fpapa[3].h, 298);
    for (int p : {5, 6, 7}) {
        EXPECT_EQ(box.Fpapa[p].w, 0);
        EXPECT_EQ(box.Fpapa[p].h, 0);
    }
    EXPECT_EQ(box.Fpapa[14].w, 100000);
    EXPECT_EQ(box.SunPo.P_kiten, 4);
    EXPECT_EQ(box.SunPo.BoxKiten_ichi, 4);
    EXPECT_EQ(box.SunPo.UraSenDelsenTyp, 1);
    EXPECT_TRUE(box.SunPo.BoxnaiHan);
    EXPECT_DOUBLE_EQ(box.SunPo.tentoen_r, 0.2);
    EXPECT_EQ(box.FMozi_No, 1);
    EXPECT_EQ(box.FPentyp, 1);
    EXPECT_EQ(box.FPencol, 1);
    EXPECT_DOUBLE_EQ(box.FPrintbairitu, 1.0);
    // 96 dots per inch over 25.4 mm per inch gives about 3.78 pixels per mm.
    EXPECT_NEAR(box.mm, 96 / 25.4, 1e-12);
    EXPECT_EQ(box.Ringold.x, -50000);
    // No picked figure is highlighted: a command must never take figure 0.
    for (int32_t i : {box.DelsenNo, box.DelsenNo2, box.DelsenNo3, box.DelsenNo4, box.DelMoziNo,
                      box.DelMoziNo2})
        EXPECT_EQ(i, -1);
    EXPECT_EQ(box.tate_s[0], u'\uFF1D');
    EXPECT_EQ(box.tate_s[7], u'\u3002');
    // ASSERT rather than EXPECT, because the next check dereferences the pointer.
    ASSERT_TRUE(box.MyDraw1);
    EXPECT_EQ(box.MyDraw1->FRead_Check[15][15], 2) << "every layer starts editable";
}

TEST_F(CanvasFixture, PenAndStyleTables)
{
    TcadBox box(registry, services, &host);
    EXPECT_EQ(box.Pen_color[0], 0x000000u) << "pen 0 is black";
    const TColor cycle[10] = {0xFFFF00, 0xFFFFFF, 0x00FF00, 0x00FFFF, 0xFF00FF,
                              0xFF0000, 0xFFFF00, 0xFFFF00, 0xFFFF00, 0xFFFF00};
    // The table is indexed by the last digit: pen 1 takes cycle[1], while pens 10 and 250 take
    // cycle[0]. ASSERT stops at the first wrong pen instead of reporting up to 250.
    for (int p = 1; p <= 250; ++p)
        ASSERT_EQ(box.Pen_color[p], cycle[p % 10]) << "pen " << p;
    for (int p = 251; p <= 256; ++p)
        EXPECT_EQ(box.Pen_color[p], 0xFFFFFFu);
    for (int p = 0; p <= 256; ++p) {
        ASSERT_EQ(box.PrPen_color[p], 0u);
        ASSERT_EQ(box.Pen_width[p], 1);
        ASSERT_FLOAT_EQ(box.Pen_Tenkei[p], 0.2f);
    }
    EXPECT_EQ(box.FMyMoziRetu[0].col, 0x808080u);
    EXPECT_EQ(box.FMyMoziRetu[8].takasa, 50);
    EXPECT_EQ(box.FMyMoziRetu[60].col, 0xFF0000u);
    EXPECT_EQ(box.FMyMoziRetu[60].Pitch, 5);
    EXPECT_EQ(box.FMyMoziRetu[2].Pitch, 2);
    EXPECT_EQ(box.FMyMoziRetu[30].PBcol, 0xFFFFFFu);
    // The first two letters are full-width characters; a plain ASCII "MS" would not compare equal.
    EXPECT_EQ(box.FMyMoziRetu[30].fontname, QString::fromUtf8("ＭＳ ゴシック"));
    EXPECT_EQ(box.Senpitch[5], (RSenpitch{16, 2, 0, 3}));
    EXPECT_EQ(box.Senpitch[35], (RSenpitch{16, 2, 0, 3})) << "blocks of ten repeat";
    EXPECT_EQ(box.prSenpitch[18], (RprSenpitch{16.0, 0.8, 0.8, 0.8}));
    EXPECT_EQ(box.FGrupe_Scale[0], 100);
    EXPECT_EQ(box.FGrupe_Scale[3], 30);
    EXPECT_EQ(box.FGrupe_Scale[15], 1);
    EXPECT_EQ(box.Betanuri[7].leiya_f, 0xC0C0C0u);
}

TEST_F(CanvasFixture, GrupeScalewari)
{
    TcadBox box(registry, services, &host);
    box.FWriteGrupe_No = 0;
    // The size is divided by the scale of the current write group: 5 / 100 = 0.05.
    EXPECT_DOUBLE_EQ(box.Grupe_Scalewari(5), 0.05);
    box.FGrupe_Scale[0] = 0;
    EXPECT_DOUBLE_EQ(box.Grupe_Scalewari(5), 1.0);
    // A scale this close to zero is handled like zero; dividing by it would give 1e8.
    box.FGrupe_Scale[0] = 5e-8;
    EXPECT_DOUBLE_EQ(box.Grupe_Scalewari(5), 1.0);
}

TEST_F(CanvasFixture, DestroyFreesEachCommandObjectOnce)
{
    int deaths = 0;
    {
        TcadBox box(registry, services, &host);
        // Twelve slots are filled, one counter for all: a leaked object would leave the count
        // below 12, a second deletion would push it above.
        for (auto* p : {&box.Sunpoview, &box.FukuEnview, &box.MyHachiTen, &box.MySokuteiMen,
                        &box.MySikichiMen, &box.MyYukaMen, &box.MyMoziSetuDan, &box.MySesenTenen,
                        &box.MySesenEnEn, &box.MyKakuSokutei, &box.MyBuzai, &box.MyRenSunpoSen})
            *p = std::make_unique<CountedObject>(deaths);
        box.FhatchHozi = true; // keeps MyHachiTen through the cancel; Destroy still frees it
    }
    EXPECT_EQ(deaths, 12);
}

TEST_F(CanvasFixture, ResidentObjectsComeFromTheRegistry)
{
    int created = 0, deaths = 0;
    // Registered ahead of the box, since the slot is expected to be filled as soon as construction
    // ends.
    registry.setResident(ResidentSlot::MySpline, [&](TcadBox&) {
        ++created;
        return std::make_unique<CountedObject>(deaths);
    });
    {
        TcadBox box(registry, services, &host);
        EXPECT_TRUE(box.MySpline);
        EXPECT_FALSE(box.MyGridobj) << "a slot nobody fills stays empty";
    }
    EXPECT_EQ(created, 1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(CanvasFixture, DataAllclearCancelsAndStartsANewDrawing)
{
    TcadBox box(registry, services, &host);
    box.Resize(800, 600);
    box.FButonType = dtSen;
    box.dai_kaisu = 3;
    box.Hani_kiokuAru = true;
    const double zoom = box.Fbairitu;
    // Kept only to compare addresses; it must not be dereferenced once the drawing has been
    // replaced.
    const Tdrawinp* before = box.MyDraw1.get();
    box.DataAllclear();
    EXPECT_EQ(box.FButonType, dtNo);
    EXPECT_EQ(box.dai_kaisu, 0);
    EXPECT_FALSE(box.Hani_kiokuAru);
    EXPECT_NE(box.MyDraw1.get(), before);
    EXPECT_EQ(box.Fbairitu, zoom) << "the view stays";
}

TEST_F(CanvasFixture, PaintOriginalRunsOverlaysInOrderOnlyAfterACompleteRedraw)
{
    std::vector<std::string> calls;
    // The inner lambda copies name and checkPSwitch, which end with the call to rec, but refers to
    // calls, which outlives it. The +P or -P suffix records P_Switch at the moment the overlay
    // runs.
    auto rec = [&](const char* name, bool checkPSwitch = false) {
        return [&calls, name, checkPSwitch](TcadBox& b) {
            calls.push_back(std::string(name) + (checkPSwitch ? (b.P_Switch ? "+P" : "-P") : ""));
        };
    };
    registry.setOverlay(OverlaySlot::KiritoriHani_View, rec("KiritoriHani_View"));
    registry.setOverlay(OverlaySlot::Hachiten_View, rec("Hachiten_View"));
    registry.setOverlay(OverlaySlot::SupuLine_Redraw, rec("SupuLine_Redraw", true));
    registry.setOverlay(OverlaySlot::DrafRen_Trace, rec("DrafRen_Trace", true));
    bool interrupt = false;
    // Stands in for the full redraw; true means interrupted. The flag is captured by reference, so
    // changing it later alters the next paint.
    services.redraw().Drawit = [&](TcadBox&, bool, bool) { return interrupt; };

    TcadBox box(registry, services, &host);
    // Starting from false shows when the switch turns on: SupuLine_Redraw still sees it off,
    // DrafRen_Trace sees it on. KiritoriHani_View is registered first yet runs last, so the order
    // does not come from registration.
    box.P_Switch = false;
    box.FRing_han = 1;
    EXPECT_FALSE(box.Paint_original(true));
    EXPECT_EQ(calls, (std::vector<std::string>{"Hachiten_View", "SupuLine_Redraw-P", "DrafRen_Trace+P",
                                               "KiritoriHani_View"}));
    EXPECT_TRUE(box.Ring_Switch);

    calls.clear();
    interrupt = true;
    box.P_Switch = false;
    box.Ring_Switch = false;
    box.FRing_han = 0;
    EXPECT_TRUE(box.Paint_original(true));
    EXPECT_TRUE(calls.empty()) << "no overlays after an interrupted redraw";
    // The switch is turned on even when the redraw is cut short and no overlay runs.
    EXPECT_TRUE(box.P_Switch);
    EXPECT_FALSE(box.Ring_Switch);
}

TEST_F(CanvasFixture, StoreServicesForwardToTheStore)
{
    TcadBox box(registry, services, &host);
    box.Resize(800, 600);
    Rdata text;
    text.ztyp = DrMozi;
    text.no = 5;
    text.mx1 = 10;
    text.my1 = 10;
    text.mx2 = 20;
    text.my2 = 10;
    // Index into FStrList, whose entry 0 is appended below before the record is added.
    text.s = 0;
    box.MyDraw1->FStrList << QStringLiteral("a");
    box.MyDraw1->data_add(text);
    std::array<int32_t, 61> counts{};
    box.MoziKazu(counts);
    // The count is kept per text style number, so the one text with no = 5 lands in entry 5.
    EXPECT_EQ(counts[5], 1);
    EXPECT_EQ(counts[4], 0);

    // A hidden layer's figure leaves the draw list after a regrouping.
    Rdata line;
    line.ztyp = DrSen;
    line.lay = 1;
    line.x1 = 1;
    line.y1 = 1;
    line.x2 = 100;
    line.y2 = 100;
    box.MyDraw1->data_add(line);
    // Indexed by group, then layer: 0 hides layer 1, which holds the line, while the text on layer
    // 0 stays visible.
    box.MyDraw1->FRead_Check[0][1] = 0;
    {
        platform::MessageBoxRecorder boxes;
        box.Data_sort(false);
    }
    // Two figures were added and one is hidden, which leaves the text alone in the draw list.
    EXPECT_EQ(box.MyDraw1->FSakugaData.size(), 1u);
}

} // namespace tcadbox_test

// The hatch commands on a canvas: the boundary clicked point by point (arcs
// followed), by rectangles and from a range; the base point; the overlay,
// back and cancel; and the commits with their undo step, Esc stop, refusal
// and the layers a range commit takes.

#include "canvas/slots/fill_slots.h"
#include "canvas/slots/snap_slots.h"
#include "commands/hatch/hatch_commands.h"
#include "commands/undo/undo_delete.h"
#include "platform/input_probe.h"
#include "platform/message_box.h"

#include "commands/select/select_fixture.h"

#include <cmath>

namespace hatch_commands_test {

using selecttest::kRed;
using storetest::Line;

struct HatchFixture : selecttest::SelectFixture {
    void SetUp() override
    {
        SelectFixture::SetUp();
        box->FPentyp = 1;
        box->FPencol = 2;
        box->FWriteGrupe_No = 0;
        box->FWriteReiya_No = 3;
        box->SunPo.H_kakudo = 0;
        box->SunPo.H_D1 = {10, 10};
        box->SunPo.Hatch_sun = true;
        box->SunPo.Bunkatu = 0;
        box->FButonType = dtHachiTen;
    }
    int px(double x) const { return box->WorldToPixelX(x); }
    int py(double y) const { return box->WorldToPixelY(y); }
    void press(MouseButton b, uint8_t bits, double x, double y)
    {
        box->MouseMove(0, px(x), py(y));
        box->MouseDown(b, bits, px(x), py(y));
        box->MouseUp(b, 0, px(x), py(y));
    }
    void click(double x, double y) { press(MouseButton::Left, ssLeft, x, y); }
    void rightClick(double x, double y) { press(MouseButton::Right, ssRight, x, y); }
    THachiTenobj* hatch() { return HachiTen(*box); }
    int count() { return store().Fdata.Count(); }
    // The lines stored from `from` on.
    std::vector<Rdata> added(int from)
    {
        std::vector<Rdata> out;
        for (int i = from; i < count(); ++i)
            out.push_back(fig(i));
        return out;
    }
    void rectangle(double x1, double y1, double x2, double y2)
    {
        box->FButonType = dtHachi2ten;
        click(x1, y1);
        click(x2, y2);
    }
};

TEST_F(HatchFixture, PointModeTellsThePanelOfEachPointButTheFirstAndFollowsArcs)
{
    // Points are read on a 10 mm grid, within 3 mm.
    services.snap().SenTanZa = [](Tdrawinp&, double& x, double& y, double, int,
                                  std::span<const Rdata>, std::span<const Rmoziretu2>, bool) {
        const double rx = std::round(x / 10) * 10, ry = std::round(y / 10) * 10;
        if (std::hypot(rx - x, ry - y) > 3)
            return false;
        x = rx;
        y = ry;
        return true;
    };
    click(80, 50);
    EXPECT_TRUE(flush().empty());
    ASSERT_NE(hatch(), nullptr);
    EXPECT_EQ(hatch()->ichi(), 1);

    // An arc: a left click on its middle follows it, silently; the next
    // point ends it.
    add(storetest::Circle(100, 50, 20));
    click(100, 70);
    EXPECT_TRUE(flush().empty());
    EXPECT_TRUE(hatch()->Entocyu);
    EXPECT_EQ(hatch()->ichi(), 52);
    click(150, 50);
    EXPECT_EQ(flush(), std::vector<int>{112});
    ASSERT_EQ(hatch()->ichi(), 103);
    EXPECT_NEAR(hatch()->MyhachiData().back().x, 120, 1e-9);
    EXPECT_NEAR(hatch()->MyhachiData().back().y, 50, 1e-9);
    // The followed arc is shown in the selection colour.
    EXPECT_EQ(at(100 + 20 * std::cos(M_PI / 4), 50 + 20 * std::sin(M_PI / 4)), kRed);

    // A line under a left click gives only the click point and loses its mark.
    const int line = add(Line(20, 20, 60, 20));
    fig(line).flg = FlgMarked;
    click(40, 20);
    EXPECT_EQ(flush(), std::vector<int>{112});
    EXPECT_EQ(fig(line).flg, FlgNone);
    EXPECT_EQ(hatch()->MyhachiData().back().x, 40);
    // A right click reads a point.
    rightClick(60.8, 20.6);
    EXPECT_EQ(flush(), std::vector<int>{112});
    EXPECT_EQ(hatch()->MyhachiData().back().x, 60);
    EXPECT_EQ(hatch()->MyhachiData().back().y, 20);
    // A right click that reads nothing, and Ctrl+clicks, add nothing.
    const int before = hatch()->ichi();
    rightClick(155, 95);
    press(MouseButton::Left, ssLeft | ssCtrl, 10, 90);
    EXPECT_EQ(hatch()->ichi(), before);
    EXPECT_TRUE(flush().empty());
}

TEST_F(HatchFixture, RectanglesFollowTheAxisAngle)
{
    rectangle(10, 10, 50, 40);
    EXPECT_EQ(flush(), std::vector<int>{112});
    ASSERT_NE(hatch(), nullptr);
    const std::vector<std::pair<double, double>> want{{10, 10}, {10, 40}, {50, 40}, {50, 10},
                                                      {10, 10}};
    ASSERT_EQ(hatch()->ichi(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(hatch()->MyhachiData()[i].x, want[i].first) << i;
        EXPECT_EQ(hatch()->MyhachiData()[i].y, want[i].second) << i;
    }
    EXPECT_FALSE(hatch()->MyhachiData()[4].tunagi);
    EXPECT_EQ(at(30, 40), kRed);

    // At 30 degrees: the corner along the turned x axis, the far corner,
    // the corner along the turned y axis.
    const std::array<Tpointdbl, 5> p = HatchRectanglePoints({0, 0}, {10, 0}, 30);
    EXPECT_NEAR(p[1].x, 7.5, 1e-9);
    EXPECT_NEAR(p[1].y, 10 * std::cos(M_PI / 6) * std::sin(M_PI / 6), 1e-9);
    EXPECT_EQ(p[2].x, 10);
    EXPECT_NEAR(p[3].x, 2.5, 1e-9);
    EXPECT_NEAR(p[3].y, -p[1].y, 1e-9);
    EXPECT_EQ(p[4].x, 0);

    box->SunPo.Zikukaku = 30;
    click(100, 20);
    click(140, 60);
    ASSERT_EQ(hatch()->ichi(), 10);
    const RHachiData& q1 = hatch()->MyhachiData()[6];
    EXPECT_NEAR(std::atan2(q1.y - 20, q1.x - 100) * 180 / M_PI, 30, 1e-9);
    EXPECT_EQ(hatch()->MyhachiData()[7].x, 140);
}

TEST_F(HatchFixture, TheBasePointComesFromAShiftClickOrTheBasePointMode)
{
    press(MouseButton::Left, ssLeft | ssShift, 30, 30);
    ASSERT_NE(hatch(), nullptr);
    EXPECT_EQ(hatch()->Fk_x, 30);
    EXPECT_EQ(hatch()->Fk_y, 30);
    EXPECT_EQ(hatch()->ichi(), 0);
    EXPECT_EQ(box->_MaeEnHitTyp, 1); // the red marker
    EXPECT_EQ(box->DDold.x, 30);
    EXPECT_TRUE(flush().empty());

    // The rectangle mode takes none before it has a boundary.
    box->MyHachiTen.reset();
    box->FButonType = dtHachi2ten;
    press(MouseButton::Left, ssLeft | ssShift, 30, 30);
    EXPECT_EQ(hatch(), nullptr);

    // The base-point mode, entered from the rectangle method, returns to points.
    box->FButonType = dtHachitenHen;
    click(70, 60);
    EXPECT_EQ(box->FButonType, dtHachiTen);
    ASSERT_NE(hatch(), nullptr);
    EXPECT_EQ(hatch()->Fk_x, 70);
    click(10, 10);
    EXPECT_EQ(hatch()->ichi(), 1);
}

TEST(HatchSettings, AngleAndSpacings)
{
    for (auto [given, want] : std::initializer_list<std::pair<double, double>>{
             {360, 0}, {370, 10}, {-90, 270}, {720, 360}, {-400, -40}, {45, 45}})
        EXPECT_EQ(HatchAngle(given), want) << given;
}

TEST_F(HatchFixture, RealSpacingsAreDividedByTheWriteGroupsScale)
{
    box->SunPo.H_D1 = {500, 200};
    box->FGrupe_Scale[0] = 100;
    box->SunPo.Hatch_sun = false;
    EXPECT_EQ(HatchPitches(*box).x, 5);
    EXPECT_EQ(HatchPitches(*box).y, 2);
    box->SunPo.Hatch_sun = true;
    EXPECT_EQ(HatchPitches(*box).x, 500);
    box->SunPo.Hatch_sun = false;
    box->FGrupe_Scale[0] = 0;
    EXPECT_EQ(HatchPitches(*box).x, 1);
}

TEST_F(HatchFixture, ACommitWritesOneUndoStepAndKeepsTheBoundary)
{
    rectangle(10, 10, 50, 40);
    const int start = count();
    Hachiten_keisan(*box);
    std::vector<Rdata> lines = added(start);
    ASSERT_EQ(lines.size(), 4u); // y = 10, 20, 30, 40
    for (const Rdata& l : lines) {
        EXPECT_EQ(l.ztyp, DrSen);
        EXPECT_EQ(l.lay, 3);
        EXPECT_EQ(l.col, 2);
        EXPECT_EQ(l.flg, 0);
        EXPECT_NEAR(std::min(l.x1, l.x2), 10, 1e-9);
        EXPECT_NEAR(std::max(l.x1, l.x2), 50, 1e-9);
    }
    EXPECT_EQ(at(30, 20), 0x00FF00u); // drawn at once in the pen's colour

    // Undo removes them and keeps the boundary for another commit.
    Undo2(*box);
    EXPECT_EQ(count(), start);
    ASSERT_NE(hatch(), nullptr);
    EXPECT_EQ(hatch()->ichi(), 5);
    EXPECT_EQ(flush(), (std::vector<int>{112, 117}));
    box->SunPo.H_kakudo = 90;
    Hachiten_keisan(*box);
    lines = added(start);
    ASSERT_EQ(lines.size(), 4u); // x = 19.99 ... 49.99, from the first corner's base point
    EXPECT_NEAR(lines[0].x1, lines[0].x2, 1e-9);

    // A second commit adds a second set; undo takes only that one.
    Hachiten_keisan(*box);
    EXPECT_EQ(count(), start + 8);
    Undo2(*box);
    EXPECT_EQ(count(), start + 4);
}

TEST_F(HatchFixture, EscStopsACommitAfterTwoThousandLinesAndOneUndoRemovesThem)
{
    platform::ScriptedInputProbe probe;
    host.probe = &probe;
    add(Line(150, 90, 160, 90));
    const int start = count();
    rectangle(10, 10, 50, 40);
    box->SunPo.H_D1 = {0.01, 0};
    probe.setDown(platform::VK_ESCAPE, true);
    Hachiten_keisan(*box);
    EXPECT_EQ(count(), start + 1999);
    EXPECT_NE(std::find(prompts.begin(), prompts.end(), QStringLiteral(u"中断")), prompts.end());
    probe.setDown(platform::VK_ESCAPE, false);
    Undo2(*box);
    EXPECT_EQ(count(), start);
    host.probe = nullptr;
}

TEST_F(HatchFixture, ACommitThatWritesNothingLeavesThePreviousStepUndoable)
{
    struct Case {
        const char* what;
        double pitch;
        bool message;
    };
    for (const Case c : {Case{"one edge, no area", 10, false}, Case{"pitch 0", 0, true},
                         Case{"a pitch too small", 1e-6, true}}) {
        SCOPED_TRACE(c.what);
        platform::MessageBoxRecorder boxes;
        add(Line(150, 90, 160, 90));
        const int before = count();
        box->FButonType = dtHachiTen;
        if (c.message)
            rectangle(10, 10, 50, 40);
        else {
            box->FButonType = dtHachiTen;
            click(10, 10);
            click(50, 10);
        }
        box->SunPo.H_D1 = {c.pitch, 0};
        Hachiten_keisan(*box);
        EXPECT_EQ(count(), before);
        ASSERT_EQ(boxes.boxes().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral(u"ピッチを上げて下さい。"));
        }
        Undo2(*box);
        EXPECT_EQ(count(), before - 1); // the line added before
        box->All_Esc(false);
    }
}

TEST_F(HatchFixture, RangeCommitTakesMarkedFiguresOnEditableLayersOnly)
{
    auto square = [&](double x, double y, uint8_t lay) {
        for (const Rdata& l : {Line(x, y, x + 30, y, 0, lay), Line(x + 30, y, x + 30, y + 30, 0, lay),
                               Line(x + 30, y + 30, x, y + 30, 0, lay), Line(x, y + 30, x, y, 0, lay)})
            fig(add(l)).flg = FlgMarked;
    };
    square(10, 10, 0);
    square(100, 10, 1);
    store().FRead_Check[0][1] = LayerDisplayOnly;
    const int start = count();
    box->FButonType = dtHachiHani;
    box->DDold = {0, 0};
    HachiHani_keisan(*box);
    const std::vector<Rdata> lines = added(start);
    ASSERT_EQ(lines.size(), 4u); // y = 10, 20, 30, 40 inside the editable square
    for (const Rdata& l : lines) {
        EXPECT_GE(std::min(l.x1, l.x2), 10);
        EXPECT_LE(std::max(l.x1, l.x2), 40);
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(fig(i).flg, FlgNone);
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(fig(i).flg, FlgMarked);
    EXPECT_EQ(hatch(), nullptr);

    // Nothing marked: nothing written, the previous step stays undoable.
    HachiHani_keisan(*box);
    EXPECT_EQ(count(), start + 4);
    Undo2(*box);
    EXPECT_EQ(count(), start);
}

TEST_F(HatchFixture, BackCancelAndTheKeptBoundary)
{
    rectangle(10, 10, 50, 40);
    rectangle(100, 10, 150, 40);
    ASSERT_EQ(hatch()->ichi(), 10);
    HachitenBack(*box);
    EXPECT_EQ(hatch()->ichi(), 5);
    EXPECT_EQ(at(125, 40), canvastest::kBlack & 0xFFFFFFu);
    EXPECT_EQ(at(30, 40), kRed); // redrawn after the repaint

    // Cancelling paints the boundary over and frees it.
    box->All_Esc(false);
    EXPECT_EQ(hatch(), nullptr);
    EXPECT_EQ(at(30, 40), 0u);

    // Kept: it survives a command change, shows in any mode, and goes when
    // the keep is released.
    box->FhatchHozi = true;
    rectangle(10, 10, 50, 40);
    box->All_Esc(false);
    box->FButonType = dtSenDel;
    ASSERT_NE(hatch(), nullptr);
    box->Paint_original(false);
    EXPECT_EQ(at(30, 40), kRed);
    box->FhatchHozi = false;
    box->services.fill().Hachiten_esc(*box, true);
    EXPECT_EQ(hatch(), nullptr);
    EXPECT_EQ(at(30, 40), 0u);

    // One vertex: back does nothing.
    box->FButonType = dtHachiTen;
    click(10, 10);
    HachitenBack(*box);
    EXPECT_EQ(hatch()->ichi(), 1);
}

} // namespace hatch_commands_test

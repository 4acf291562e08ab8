// The sine line mode on a canvas (two points, the band that follows the
// cursor, the commit as one undo step, the refusal of oversized patterns)
// and the conversion of marked lines to the hand-drawn look.

#include "commands/curves/sine_line_command.h"

#include "canvas/slots/curve_slots.h"
#include "commands/undo/undo_delete.h"
#include "kernel/geometry/points.h"
#include "platform/input_probe.h"
#include "platform/random.h"

#include "curve_fixture.h"
#include "sine_settings_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace sine_line_command_test {

using selecttest::Circle;
using selecttest::Line;
using sinetest::SineSettingsGuard;

struct SineCommand : curvetest::CurveFixture {
    SineSettingsGuard guard;

    void SetUp() override
    {
        CurveFixture::SetUp();
        box->All_Esc(false);
        box->FButonType = dtsinko;
        box->FGrupe_Scale[0] = 1;
        box->FWriteGrupe_No = 0;
        box->FWriteReiya_No = 0;
        box->Pen_color[2] = 0x00FF00;
        KomandSet2.Sinko_Typ = 0;
        KomandSet2.Sinko_Sinpuku = 20; // crest to trough
        KomandSet2.Sinko_Sycle = 100;
        KomandSet2.Sinko_Bunkatu = 4;
        RkoteiSun& sp = box->SunPo;
        // The band wider than the sine, so that a band left behind shows
        // where the pattern draws nothing.
        sp.Wsen_Kan1 = sp.Wsen_kan2 = 20;
        sp.H_kakudo = 0;
        sp.EnSets_r = 0;
        sp.b_x = 0;
        box->Paint_original(false);
    }

    // The Esc key: the cancel of the running mode, which stays.
    void esc()
    {
        box->All_Esc(true);
        ASSERT_EQ(box->FButonType, dtsinko);
    }
    std::vector<Rdata> figures() const
    {
        return std::vector<Rdata>(box->MyDraw1->Fdata.begin(), box->MyDraw1->Fdata.end());
    }
    void down(double x, double y, ShiftState s = ssLeft)
    {
        box->MouseDown(s.has(ssRight) ? MouseButton::Right : MouseButton::Left, s, px(x), py(y));
    }
    void up(double x, double y, MouseButton b = MouseButton::Left) { box->MouseUp(b, 0, px(x), py(y)); }
    // Whether any pixel of the row at world y, between x0 and x1, differs
    // from the same pixel of `ref`.
    bool rowDiffers(const QImage& ref, double y, double x0, double x1) const
    {
        for (int x = px(x0); x <= px(x1); ++x)
            if (box->backBuffer.pixel(x, py(y)) != ref.pixel(x, py(y)))
                return true;
        return false;
    }
};

TEST_F(SineCommand, TwoClicksStoreTheSineWithThePenAsOneUndoStep)
{
    add(Line(0, 5, 10, 5)); // the previous operation
    clicks({{50, 50}, {150, 50}});
    // Four pieces of the first cycle; the step past the end and the rest of
    // its cycle are shorter than 1e-4 and not stored.
    const std::vector<Rdata> f = figures();
    ASSERT_EQ(f.size(), 5u);
    const double want[][4] = {{50, 50, 75, 60}, {75, 60, 100, 50}, {100, 50, 125, 40}, {125, 40, 150, 50}};
    const uint16_t marks[] = {64, 128, 128, 128}; // by index in the result: its last is not stored
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Rdata& r = f[static_cast<size_t>(i + 1)];
        EXPECT_EQ(r.ztyp, DrSen);
        EXPECT_NEAR(r.x1, want[i][0], 1e-9);
        EXPECT_NEAR(r.y1, want[i][1], 1e-9);
        EXPECT_NEAR(r.x2, want[i][2], 1e-9);
        EXPECT_NEAR(r.y2, want[i][3], 1e-9);
        EXPECT_EQ(r.col, 2);
        EXPECT_EQ(r.typ, 1);
        EXPECT_EQ(r.glp, 0);
        EXPECT_EQ(r.lay, 0);
        EXPECT_EQ(r.sflg2, marks[i]);
    }
    EXPECT_FALSE(box->S_Switch);
    EXPECT_TRUE(box->P_Switch);
    EXPECT_EQ(at(75, 60), selecttest::kGreen) << "drawn at once in the pen's colour";
    EXPECT_EQ(box->FButonType, dtsinko) << "the next click starts a new line";

    Undo2(*box);
    ASSERT_EQ(figures().size(), 1u) << "one undo takes the whole sine";
    EXPECT_EQ(figures()[0].x2, 10);

    // Back and Esc cancel what runs; the sine keeps its sizes and draws the
    // same pieces again.
    esc();
    clicks({{50, 50}, {150, 50}});
    const std::vector<Rdata> again = figures();
    ASSERT_EQ(again.size(), 5u);
    for (size_t i = 1; i < again.size(); ++i) {
        EXPECT_EQ(again[i].x2, f[i].x2) << i;
        EXPECT_EQ(again[i].y2, f[i].y2) << i;
    }
}

TEST_F(SineCommand, InsulationStoresArcsAndConnectorsMarkedByIndex)
{
    KomandSet2.Sinko_Typ = 1;
    KomandoSettei.haba = 50;
    KomandoSettei.r_kei = 20;
    KomandoSettei.r_aki = 10;
    box->FGrupe_Scale[0] = 2; // sizes halve on the paper
    clicks({{20, 50}, {70, 50}});
    const std::vector<Rdata> f = figures();
    ASSERT_EQ(f.size(), 12u);
    for (size_t i = 0; i < f.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f[i].ztyp, i % 2 == 0 ? Dren : DrSen) << "element, connector, element, ...";
        EXPECT_EQ(f[i].col, 2);
        if (f[i].ztyp == Dren) {
            EXPECT_EQ(f[i].sflg2, 0);
            EXPECT_DOUBLE_EQ(f[i].r, 5);
        } else {
            EXPECT_EQ(f[i].sflg2, i == 11 ? 192 : 128);
        }
    }
    EXPECT_NEAR(f[0].ex1, 25, 1e-9);
    EXPECT_NEAR(f[0].ey1, 57.5, 1e-9);
    EXPECT_NEAR(f[2].ex1, 32.5, 1e-9);
    EXPECT_NEAR(f[2].ey1, 42.5, 1e-9);
    Undo2(*box);
    EXPECT_TRUE(figures().empty());
}

TEST_F(SineCommand, SizesAreRealLengthsOfTheWriteGroup)
{
    box->FGrupe_Scale[0] = 100;
    KomandSet2.Sinko_Sinpuku = 1000;
    KomandSet2.Sinko_Sycle = 2000;
    clicks({{50, 50}, {90, 50}});
    const std::vector<Rdata> f = figures();
    ASSERT_GE(f.size(), 8u);
    // Crest at +5, trough at -5: 10 from one to the other; a cycle is 20.
    const double ends[][2] = {{55, 55}, {60, 50}, {65, 45}, {70, 50}, {75, 55}, {80, 50}, {85, 45}, {90, 50}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(f[static_cast<size_t>(i)].x2, ends[i][0], 1e-9);
        EXPECT_NEAR(f[static_cast<size_t>(i)].y2, ends[i][1], 1e-9);
    }
}

TEST_F(SineCommand, TheBandFollowsAndEscLeavesTheScreenAsItWas)
{
    const QImage before = shot();
    click(50, 50);
    move(120, 50);
    EXPECT_TRUE(rowDiffers(before, 70, 60, 110)) << "the band's lines, 20 on either side";
    EXPECT_TRUE(rowDiffers(before, 30, 60, 110));
    move(130, 60);
    move(100, 40);
    esc();
    EXPECT_EQ(shot(), before);
    EXPECT_FALSE(box->S_Switch);

    // A repaint (a wheel zoom repaints too) takes the band away: the next
    // move draws it afresh and the cancel erases exactly that.
    click(50, 50);
    move(120, 50);
    box->Paint_original(false);
    const QImage repainted = shot();
    move(110, 45);
    esc();
    EXPECT_EQ(shot(), repainted);
}

TEST_F(SineCommand, ARightClickedEndAfterARepaintErasesNoBandThatIsGone)
{
    add(Line(0, 90, 150, 90)); // gives the end point to read at (150, 90)
    box->Paint_original(false);
    click(50, 90);
    move(140, 90);
    box->Paint_original(false);
    const QImage repainted = shot();
    // The end is read without a move in between.
    down(149, 90, ssRight);
    up(149, 90, MouseButton::Right);
    ASSERT_EQ(figures().size(), 5u) << "the sine is stored";
    EXPECT_FALSE(rowDiffers(repainted, 70, 60, 140)) << "no band drawn where none was";
}

TEST_F(SineCommand, ADragTheMenuTakesLeavesNoStaleBand)
{
    box->FDridoL1 = 30;
    box->FDridoL2 = 60;
    // A band of an earlier line lies in the fields, off the screen.
    box->Wsen_left = {20, 20, 180, 20};
    box->Wsen_right = {20, 80, 180, 80};
    const QImage before = shot();
    // Before the first point: the menu takes the drag; nothing is drawn.
    // The handlers are called as the dispatchers do while a button is held.
    const ModeHandlers& h = registry.handlers(dtsinko);
    h.Down(*box, ssLeft, 100, 50);
    box->DNstart = {100, 50};
    h.Move(*box, ssLeft, 135, 85);
    EXPECT_EQ(box->S_button, _M_button::none);
    // Back at the start before the release: the menu offers nothing.
    h.Move(*box, ssLeft, 101, 50);
    up(101, 50);
    EXPECT_FALSE(box->S_Switch) << "the release does nothing";
    EXPECT_EQ(shot(), before);
    ASSERT_EQ(box->FButonType, dtsinko);
    click(50, 50);
    move(120, 50);
    move(130, 55);
    esc();
    EXPECT_EQ(shot(), before) << "no stale band erased onto the screen";

    // With the band shown, the menu's drag keeps it; the cancel erases it.
    click(50, 50);
    move(120, 50);
    h.Down(*box, ssLeft, 120, 50);
    box->DNstart = {120, 50};
    h.Move(*box, ssLeft, 155, 85);
    EXPECT_EQ(box->S_button, _M_button::none);
    h.Up(*box, 0, 155, 85);
    EXPECT_TRUE(box->S_Switch) << "the second point is still asked";
    esc();
    EXPECT_EQ(shot(), before);
}

TEST_F(SineCommand, APatternOverTheCapIsRefusedWithAMessage)
{
    add(Line(0, 5, 10, 5));
    const QImage before = shot();
    KomandSet2.Sinko_Sycle = 1e-4; // four million pieces on a line of 100
    click(50, 50);
    move(150, 50);
    prompts.clear();
    click(150, 50);
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back(), QStringLiteral(u"作図する要素が多すぎます（100000以下にしてください）"));
    EXPECT_EQ(figures().size(), 1u);
    EXPECT_FALSE(box->S_Switch) << "back at the first point";
    EXPECT_EQ(shot(), before) << "the band is erased";
    Undo2(*box);
    EXPECT_TRUE(figures().empty()) << "the previous operation is still the one undone";
}

TEST_F(SineCommand, APatternOfOnlyTooShortPiecesKeepsThePreviousOperation)
{
    add(Line(0, 5, 10, 5));
    KomandSet2.Sinko_Sinpuku = 2e-5;
    KomandSet2.Sinko_Sycle = 1e-4;
    const ModeHandlers& h = registry.handlers(dtsinko);
    for (double x : {50.0, 50.00005}) {
        h.Down(*box, ssLeft, x, 50);
        h.Up(*box, 0, x, 50);
    }
    EXPECT_FALSE(box->S_Switch) << "committed";
    EXPECT_EQ(figures().size(), 1u) << "every piece under 1e-4 is dropped";
    Undo2(*box);
    EXPECT_TRUE(figures().empty()) << "the undo still takes the earlier line";
}

TEST_F(SineCommand, RightClicksOnNothingAreIgnoredInEitherStep)
{
    add(Line(0, 90, 150, 90));
    box->Paint_original(false);
    down(100, 30, ssRight);
    up(100, 30, MouseButton::Right);
    EXPECT_FALSE(box->S_Switch);
    click(50, 90);
    down(100, 30, ssRight);
    up(100, 30, MouseButton::Right);
    EXPECT_TRUE(box->S_Switch);
    EXPECT_EQ(figures().size(), 1u);
    // Shift with a left click is a plain click.
    down(150, 60, ssLeft | ssShift);
    up(150, 60);
    EXPECT_GT(figures().size(), 1u);
}

// ---- The hand-drawn conversion ----

struct HandDrawnConversion : SineCommand {
    platform::ScriptedInputProbe probe;

    void SetUp() override
    {
        SineCommand::SetUp();
        host.probe = &probe;
        platform::Random::Program().seed(58);
        sinetest::HandDrawnTable(4, 5);
    }
    void TearDown() override
    {
        host.probe = nullptr;
        SineCommand::TearDown();
    }
    int markedLine(double x1, double y1, double x2, double y2)
    {
        Rdata l = Line(x1, y1, x2, y2);
        l.col = 1;
        l.typ = 1;
        l.flg = FlgMarked;
        return add(l);
    }
    void run() { box->services.curve().All_RandomHen(*box); }
};

TEST_F(HandDrawnConversion, MarkedLinesBecomePiecesAndOneUndoBringsThemBack)
{
    add(Line(0, 5, 10, 5)); // unmarked: stays
    Rdata ring = Circle(100, 50, 10);
    ring.flg = FlgMarked;
    add(ring); // marked, but no line: stays
    const double ends[][4] = {{20, 20, 120, 20}, {20, 40, 20, 90}, {150, 80, 60, 60}};
    for (const auto& e : ends)
        markedLine(e[0], e[1], e[2], e[3]);
    run();
    std::vector<Rdata> pieces;
    for (const Rdata& f : figures())
        if (f.ztyp == DrSen && !(f.x1 == 0 && f.x2 == 10))
            pieces.push_back(f);
    EXPECT_GE(pieces.size(), 9u);
    EXPECT_LE(pieces.size(), 12u);
    // Each line's pieces chain from its first end to its second.
    size_t at = 0;
    for (const auto& e : ends) {
        ASSERT_LT(at, pieces.size());
        EXPECT_NEAR(pieces[at].x1, e[0], 1e-9);
        EXPECT_NEAR(pieces[at].y1, e[1], 1e-9);
        while (at + 1 < pieces.size() && pieces[at + 1].x1 == pieces[at].x2 &&
               pieces[at + 1].y1 == pieces[at].y2)
            ++at;
        EXPECT_NEAR(pieces[at].x2, e[2], 1e-6);
        EXPECT_NEAR(pieces[at].y2, e[3], 1e-6);
        ++at;
    }
    EXPECT_EQ(at, pieces.size());
    int circles = 0;
    for (const Rdata& f : figures())
        circles += f.ztyp == Dren;
    EXPECT_EQ(circles, 1) << "other marked figures are not the conversion's";
    EXPECT_EQ(prompts.back(), QStringLiteral(u"終了"));

    Undo2(*box);
    std::vector<Rdata> back;
    for (const Rdata& f : figures())
        if (f.ztyp == DrSen)
            back.push_back(f);
    ASSERT_EQ(back.size(), 4u);
    for (const auto& e : ends) {
        bool found = false;
        for (const Rdata& f : back)
            found = found || (f.x1 == e[0] && f.y1 == e[1] && f.x2 == e[2] && f.y2 == e[3]);
        EXPECT_TRUE(found) << e[0] << "," << e[1];
    }
}

TEST_F(HandDrawnConversion, NothingMarkedKeepsThePreviousOperationUndoable)
{
    add(Line(0, 5, 10, 5));
    add(Line(0, 50, 100, 50)); // one operation each; not marked
    run();
    EXPECT_EQ(figures().size(), 2u);
    Undo2(*box);
    ASSERT_EQ(figures().size(), 1u) << "the last addition is undone, not an empty conversion";
    EXPECT_EQ(figures()[0].x2, 10);
}

TEST_F(HandDrawnConversion, EscHeldStopsTheAdditionAtThe2000thPiece)
{
    sinetest::HandDrawnTable(201, 201); // 200 pieces a line
    for (int i = 0; i < 11; ++i)
        markedLine(10, 5 + 8 * i, 190, 5 + 8 * i);
    probe.setDown(platform::VK_ESCAPE, true);
    run();
    EXPECT_EQ(figures().size(), 1999u) << "the lines went, 1999 pieces came";
    ASSERT_GE(prompts.size(), 2u);
    EXPECT_EQ(prompts[prompts.size() - 2], QStringLiteral(u"中断"));
    EXPECT_EQ(prompts.back(), QStringLiteral(u"終了"));
    probe.setDown(platform::VK_ESCAPE, false);
    Undo2(*box);
    EXPECT_EQ(figures().size(), 11u) << "one undo reverts the stopped conversion";
}

} // namespace sine_line_command_test

/*
 * Drives the two modes that draw a single line, dtDraf and dtSen, and checks the stored figures,
 * the undo journal and the pixels of the back buffer. A line takes two clicks: the first sets
 * S_Switch, moves then draw a band, and the second click commits and clears S_Switch. P_Switch is
 * false while a band is on the screen, and S_button is what a press leaves for its release. The
 * tests call the registered handlers directly, so they must keep the order of press, release and
 * move themselves. The second fixture extends the first with the reference attributes that dtSen
 * gives its lines.
 */
#include "commands/draw/line_commands.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "commands/undo/undo_delete.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace draw_lines_test {

namespace {

class LineCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object must exist before the canvas is built and paints with Qt.
        EnsureGuiApp();
        // The handlers have to be registered before click and move look them up by mode.
        register_all_families(registry, services);
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->Resize(800, 600);
        box->All_Esc(false);
        box->Color = 0xFFFFFF;
        box->Pen_color[1] = 0x0000FF;
        box->Pen_color[2] = 0x00FF00;
        box->FPencol = 1;
        box->FPentyp = 1;
        box->FPenwidth = 1;
        // Group 0 is also the write group, so real sizes from the panel are divided by 100 in
        // these tests: 1000 becomes 10.
        box->FGrupe_Scale[0] = 100;
        box->FWriteGrupe_No = 0;
        box->FWriteReiya_No = 0;
        box->Paint_original(false);
    }

    Tdrawinp& store() { return *box->MyDraw1; }
    int32_t figures() { return store().Fdata.Count(); }
    // Call this only when a figure is stored: with an empty drawing the index 0 - 1 wraps round to
    // a huge size_t.
    const Rdata& lastFigure() { return store().Fdata[size_t(figures() - 1)]; }

    // A press and its release at world (x, y), through the mode's handlers.
    void click(double x, double y, ShiftState s = ssLeft)
    {
        // The handlers are looked up once, before the press, so the release goes to the same mode
        // even if the press changes FButonType.
        const ModeHandlers& h = registry.handlers(box->FButonType);
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(h.Down && h.Up);
        h.Down(*box, s, x, y);
        // The release carries no button in its state, so the handler depends on what the press
        // left in S_button.
        h.Up(*box, 0, x, y);
    }
    void move(double x, double y, ShiftState s = 0) { registry.handlers(box->FButonType).Move(*box, s, x, y); }

    // A point in the view, as a fraction of its width and height.
    Tpointdbl inView(double fx, double fy)
    {
        // Here fy = 0 is Right_y and fy = 1 is left_y. Tests that compare pixels take their points
        // from here, so that the band falls inside the buffer at any zoom.
        return {box->left_x + (box->Right_x - box->left_x) * fx,
                box->Right_y + (box->left_y - box->Right_y) * fy};
    }

    // Colour 2 by default, while the pen is 1, so a helper line can be told from one drawn with
    // the pen.
    Rdata line(double x1, double y1, double x2, double y2, uint8_t col = 2, uint8_t typ = 1)
    {
        Rdata r{};
        r.ztyp = DrSen;
        r.typ = typ;
        r.col = col;
        r.x1 = x1;
        r.y1 = y1;
        r.x2 = x2;
        r.y2 = y2;
        return r;
    }

    // Figures the snap can read.
    void addSnappable(const Rdata& r)
    {
        // Adding goes straight to the drawing, past the modes. The second call works with the
        // current view and scale and makes the new figure readable for a right click.
        store().data_add(r);
        store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y, box->Fbairitu,
                               false);
    }

    // The canvas is declared last of these four, so it is destroyed before the registry, services
    // and host it was built with.
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;
};

// ---- The drafter line ----

TEST_F(LineCommands, DrafterStepOf90LocksTheEndToTheAxes)
{
    box->FButonType = dtDraf;
    box->SunPo.EnSets_r = 90;
    // The end is the foot of the perpendicular on the nearest axis, not the clicked length turned
    // onto it: (10, 3) is 10.44 from the start, but the line is 10 long.
    struct Case {
        Tpointdbl click, want;
    } const cases[] = {{{10, 3}, {10, 0}}, {{3, 10}, {0, 10}}, {{-3, -10}, {0, -10}}};
    for (const Case& c : cases) {
        click(0, 0);
        click(c.click.x, c.click.y);
        ASSERT_GT(figures(), 0);
        const Rdata& f = lastFigure();
        EXPECT_NEAR(f.x1, 0, 1e-9);
        EXPECT_NEAR(f.y1, 0, 1e-9);
        EXPECT_NEAR(f.x2, c.want.x, 1e-9) << c.click.x << "," << c.click.y;
        EXPECT_NEAR(f.y2, c.want.y, 1e-9) << c.click.x << "," << c.click.y;
        EXPECT_FALSE(box->S_Switch) << "ready for the next first point";
        EXPECT_EQ(box->FButonType, dtDraf);
    }
    EXPECT_EQ(figures(), 3);
}

TEST_F(LineCommands, DrafterFixedLengthIsRealMillimetresOverTheGroupScale)
{
    box->FButonType = dtDraf;
    box->SunPo.EnSets_r = 15;
    box->SunPo.b_x = 1000; // at 1:100: 10 mm on paper
    click(1, 2);
    // The click gives only the direction. It lies 53.9 from the first point, yet the line is 10
    // long and ends near (10.66, 4.59).
    click(1 + 50, 2 + 20); // 21.8 degrees: nearest step 15
    const Rdata& f = lastFigure();
    EXPECT_NEAR(std::hypot(f.x2 - f.x1, f.y2 - f.y1), 10, 1e-9);
    EXPECT_NEAR(f.x2, 1 + 10 * std::cos(15 * kDegToRad), 1e-9);
    EXPECT_NEAR(f.y2, 2 + 10 * std::sin(15 * kDegToRad), 1e-9);
}

TEST_F(LineCommands, DrafterStepZeroTakesTheClicksWithTheOffsetWhateverTheLength)
{
    box->FButonType = dtDraf;
    box->SunPo.EnSets_r = 0;
    // With a step this would force a length of 50 on paper; with step 0 the line keeps its clicked
    // length of about 7.2.
    box->SunPo.b_x = 5000;
    box->FOfsetRen = true;
    box->SunPo.ofs_x = 200; // 2 mm at 1:100
    box->SunPo.ofs_y = 100;
    // Both clicks move by the same (-1, 2): (1, 1) becomes (0, 3) and (5, 7) becomes (4, 9).
    box->SunPo.Zikukaku = 90; // the offset turns with the axis: (-1, 2)
    click(1, 1);
    click(5, 7);
    const Rdata& f = lastFigure();
    EXPECT_NEAR(f.x1, 0, 1e-9);
    EXPECT_NEAR(f.y1, 3, 1e-9);
    EXPECT_NEAR(f.x2, 4, 1e-9);
    EXPECT_NEAR(f.y2, 9, 1e-9);
}

TEST_F(LineCommands, DrafterBaseAngleIsFoldedOnce)
{
    box->FButonType = dtDraf;
    box->SunPo.H_kakudo = 350;
    box->SunPo.Zikukaku = 20; // base 10
    // Steps count from the base, so the allowed directions are 10, 100, 190 and 280. The click at
    // (10, 3) points to 16.7 degrees and falls to 10.
    box->SunPo.EnSets_r = 90;
    click(0, 0);
    click(10, 3);
    const Rdata& f = lastFigure();
    EXPECT_NEAR(VectorAngleDeg(0, 0, f.x2, f.y2), 10, 1e-9);
}

TEST_F(LineCommands, DrafterButtonsDecodeAsLeftOrRightAndOthersTakeNoPoint)
{
    box->FButonType = dtDraf;
    // Shift and Ctrl do not change what a left press means: each pair of clicks still adds one
    // line.
    for (ShiftState s : {ShiftState(ssLeft), ShiftState(ssLeft | ssShift), ShiftState(ssLeft | ssCtrl)}) {
        const int32_t before = figures();
        click(0, 0, s);
        click(4, 4, s);
        EXPECT_EQ(figures(), before + 1) << int(s.bits);
    }
    // Alt held, or a double click: nothing taken, the release acts on nothing.
    for (ShiftState s : {ShiftState(ssLeft | ssAlt), ShiftState(ssRight | ssAlt),
                         ShiftState(ssLeft | ssDouble)}) {
        // A plain first click opens the line, so the odd press below is tried as its second point.
        click(0, 0);
        ASSERT_TRUE(box->S_Switch);
        const int32_t before = figures();
        click(9, 9, s);
        EXPECT_EQ(box->S_button, _M_button::none) << int(s.bits);
        EXPECT_EQ(figures(), before) << "an Alt press commits nothing";
        EXPECT_TRUE(box->S_Switch) << "still waiting for the second point";
        // Finishes the pending line with a plain click, so the next pass starts again at a first
        // point. This adds a figure, which is why the count is read anew in each pass.
        click(1, 1);
    }
    // In phase 0 such a press does not start a line from an old point.
    box->All_Esc(true);
    click(0, 0, ssLeft | ssAlt);
    EXPECT_FALSE(box->S_Switch);
}

TEST_F(LineCommands, EveryDrafterLineIsOneNewOperation)
{
    box->FButonType = dtDraf;
    click(0, 0);
    click(10, 0);
    ASSERT_EQ(store().FDdata.Count(), 1);
    click(0, 5);
    click(10, 5);
    ASSERT_EQ(store().FDdata.Count(), 1) << "the second line does not join the first";
    // The journal keeps just the latest operation: y1 = 5 shows that the second line replaced the
    // first. BDel marks an added figure, which undo takes away.
    EXPECT_EQ(store().FDdata[0].UndoTyp, BDel);
    EXPECT_DOUBLE_EQ(store().FDdata[0].y1, 5);
    const Rdata& f = lastFigure();
    EXPECT_EQ(f.col, 1);
    EXPECT_EQ(f.typ, 1);
}

TEST_F(LineCommands, OneUndoTakesBackOneLineAndTheNextBringsItBack)
{
    box->FButonType = dtDraf;
    click(0, 0);
    click(10, 0);
    click(0, 5);
    click(10, 5);
    ASSERT_EQ(figures(), 2);
    Undo2(*box);
    ASSERT_EQ(figures(), 1) << "only the last line goes";
    EXPECT_DOUBLE_EQ(lastFigure().y1, 0);
    EXPECT_EQ(box->FButonType, dtDraf) << "the command runs on";
    // With one operation in the journal, a second undo reverses the first undo instead of going
    // back to the earlier line.
    Undo2(*box);
    ASSERT_EQ(figures(), 2);
    EXPECT_DOUBLE_EQ(lastFigure().y1, 5);
}

TEST_F(LineCommands, DrafterRightClickReadsAPointOrIsIgnored)
{
    box->FButonType = dtDraf;
    addSnappable(line(10, 10, 100, 10));
    const int32_t before = figures();
    // The press is about 0.22 from the line's end at (10, 10), and the first point becomes exactly
    // that end.
    click(10.2, 10.1, ssRight);
    EXPECT_TRUE(box->S_Switch);
    EXPECT_DOUBLE_EQ(box->Dstart.x, 10);
    EXPECT_DOUBLE_EQ(box->Dstart.y, 10);
    // Nothing near: ignored, the phase does not advance to a commit.
    click(-500, -500, ssRight);
    // With S_button back at none the release finds nothing to commit, so the first point stays
    // valid for the next click.
    EXPECT_EQ(box->S_button, _M_button::none);
    EXPECT_EQ(figures(), before);
    click(99.9, 10.1, ssRight);
    ASSERT_EQ(figures(), before + 1);
    EXPECT_DOUBLE_EQ(lastFigure().x2, 100);
    EXPECT_DOUBLE_EQ(lastFigure().y2, 10);
}

TEST_F(LineCommands, DrafterBandFollowsTheCursorOnlyWithoutAButtonHeld)
{
    box->FButonType = dtDraf;
    const Tpointdbl a = inView(0.2, 0.5), b = inView(0.8, 0.5), c = inView(0.8, 0.2);
    click(a.x, a.y);
    // A deep copy of the pixels, which later painting into the back buffer cannot change.
    const QImage clean = box->backBuffer.copy();
    move(b.x, b.y);
    EXPECT_FALSE(box->P_Switch);
    EXPECT_NE(box->backBuffer, clean) << "the band is drawn";
    EXPECT_DOUBLE_EQ(box->Dold.x, b.x);
    // The button in the state stops the band here, so Dold must still hold b, the end of the band
    // on the screen.
    move(c.x, c.y, ssLeft);
    EXPECT_DOUBLE_EQ(box->Dold.x, b.x) << "a held button leaves the band";
    // Shift is a key and not a button, so the band follows again.
    move(a.x, a.y, ssShift);
    EXPECT_DOUBLE_EQ(box->Dold.x, a.x);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  2点目指示    [左クリック：（自由）  右クリック：（点読取り）]"));
}

TEST_F(LineCommands, APanDragDuringTheBandKeepsThePhaseAndCommitsNothing)
{
    box->FButonType = dtDraf;
    box->FDridoL1 = 30;
    box->FDridoL2 = 1000;
    const Tpointdbl a = inView(0.2, 0.5), b = inView(0.6, 0.5);
    click(a.x, a.y);
    move(b.x, b.y);
    ASSERT_FALSE(box->P_Switch);

    // The middle button dragged 100 pixels: the template pans.
    box->DNstart = b;
    // Press, move and release are called one by one, because click() releases where it pressed and
    // a drag needs a move in between.
    registry.handlers(dtDraf).Down(*box, ssMiddle, b.x, b.y);
    // The target is worked out in pixels and turned back into world units, so the drag is 100
    // pixels long at any zoom.
    const Tpointdbl c = box->PixelToWorld(box->WorldToPixelX(b.x) + 100, box->WorldToPixelY(b.y));
    move(c.x, c.y, ssMiddle);
    // If the flag stayed false, the next move would try to erase a band that the redraw has
    // already removed.
    EXPECT_TRUE(box->P_Switch) << "the redraw wiped the band";
    EXPECT_EQ(box->S_button, _M_button::none);
    registry.handlers(dtDraf).Up(*box, 0, c.x, c.y);
    EXPECT_TRUE(box->S_Switch) << "the phase is unchanged";
    EXPECT_EQ(figures(), 0);

    // The next move draws a fresh band, erasing nothing.
    const QImage afterPan = box->backBuffer.copy();
    move(b.x, b.y);
    EXPECT_FALSE(box->P_Switch);
    EXPECT_NE(box->backBuffer, afterPan);
}

// ---- The reference-attribute line ----

class SenLine : public LineCommands {
protected:
    void SetUp() override
    {
        // Must come first, since it creates the canvas that the lines below write to.
        LineCommands::SetUp();
        box->FButonType = dtSen;
        // Type 3, colour 2, group 4 and layer 5 all differ from the pen and write settings of the
        // base fixture, so a test can tell which source a line was drawn from.
        box->SunPo.ZokuSeiData = line(0, 0, 0, 0, 2, 3);
        box->SunPo.ZokuSeiData.glp = 4;
        box->SunPo.ZokuSeiData.lay = 5;
    }
};

TEST_F(SenLine, CancellingTheBandLeavesTheBufferAsItWas)
{
    const Tpointdbl a = inView(0.3, 0.3), b = inView(0.7, 0.6), c = inView(0.6, 0.8);
    const QImage clean = box->backBuffer.copy();
    click(a.x, a.y);
    move(b.x, b.y);
    // The second move has to erase the first band before it draws its own; any pixel left over
    // would fail the comparison below.
    move(c.x, c.y);
    EXPECT_NE(box->backBuffer, clean);
    box->All_Esc(true);
    EXPECT_EQ(box->backBuffer, clean);
    EXPECT_EQ(figures(), 0);
}

TEST_F(SenLine, CancellingTheDrafterBandLeavesTheBufferAsItWas)
{
    box->FButonType = dtDraf;
    const Tpointdbl a = inView(0.3, 0.3), b = inView(0.7, 0.6);
    const QImage clean = box->backBuffer.copy();
    click(a.x, a.y);
    move(b.x, b.y);
    EXPECT_NE(box->backBuffer, clean);
    box->All_Esc(true);
    EXPECT_EQ(box->backBuffer, clean);
    EXPECT_EQ(figures(), 0);
}

TEST_F(SenLine, AFreeLineTakesTheReferenceAttributesAndStaysInTheMode)
{
    // A negative index means that no line was handed over, so the commit only adds.
    box->DelsenNo4 = -1;
    addSnappable(line(50, 50, 60, 60));
    click(0, 0);
    click(7, 7);
    ASSERT_EQ(figures(), 2) << "nothing deleted";
    const Rdata& f = lastFigure();
    EXPECT_EQ(f.typ, 3);
    EXPECT_EQ(f.col, 2);
    EXPECT_EQ(f.glp, 4);
    EXPECT_EQ(f.lay, 5);
    EXPECT_EQ(store().FDdata.Count(), 1);
    EXPECT_EQ(box->FButonType, dtSen);
    // The commit resets the index to -10, so the next line cannot delete a figure through a stale
    // one.
    EXPECT_EQ(box->DelsenNo4, -10);
    EXPECT_FALSE(box->S_Switch);
}

TEST_F(SenLine, AHandedOverLineIsReplacedInOneOperation)
{
    addSnappable(line(50, 50, 60, 60));
    const Rdata old = line(0, 0, 10, 0, 2, 3);
    addSnappable(old);
    // As the line-stretch command hands it over: from its far end.
    box->SunPo.ZokuSeiData = old;
    // Index 1 is the second figure added, and the serial is read from the same place, so both name
    // the old line.
    box->DelsenNo4 = 1;
    box->DelsenSerial4 = store().Fdata.serial(1);
    // The start point and S_Switch are set by hand as if the first click had happened, so the
    // single click below is the second point.
    box->Dstart = box->Dold = {0, 0};
    box->S_Switch = true;
    click(20, 0);
    // Two figures before, one deleted and one added.
    ASSERT_EQ(figures(), 2);
    EXPECT_DOUBLE_EQ(lastFigure().x2, 20);
    ASSERT_EQ(store().FDdata.Count(), 2) << "deletion and new line: one undo step";
    // The deletion comes first in the journal and keeps the old geometry (x2 = 10), which undo
    // needs to restore it; the added line follows.
    EXPECT_EQ(store().FDdata[0].UndoTyp, BDcopy);
    EXPECT_DOUBLE_EQ(store().FDdata[0].x2, 10);
    EXPECT_EQ(store().FDdata[1].UndoTyp, BDel);
    EXPECT_DOUBLE_EQ(store().FDdata[1].x2, 20);
    // A replaced line sends the user back to the stretch mode, whereas a free line stays in dtSen.
    EXPECT_EQ(box->FButonType, dtSenSinsyuku);
    EXPECT_EQ(box->DelsenNo4, -10);
}

TEST_F(SenLine, AHandedOverIndexOutsideTheDrawingDeletesNothing)
{
    addSnappable(line(50, 50, 60, 60));
    // The drawing holds one figure, so index 0 is the only valid one; both the old figure and the
    // new line must remain.
    box->DelsenNo4 = 7;
    click(0, 0);
    click(5, 0);
    EXPECT_EQ(figures(), 2);
}

TEST_F(SenLine, ASecondPointReadAtTheFirstIsRefusedAndTheBandStays)
{
    addSnappable(line(10, 10, 100, 10));
    click(10.2, 10.1, ssRight);
    ASSERT_TRUE(box->S_Switch);
    move(inView(0.5, 0.5).x, inView(0.5, 0.5).y);
    ASSERT_FALSE(box->P_Switch);
    // This press reads the same end, (10, 10), as the first one did, which would give a line of no
    // length.
    click(10.1, 9.9, ssRight);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  1点目と同一です"));
    EXPECT_EQ(box->S_button, _M_button::none);
    EXPECT_TRUE(box->S_Switch);
    EXPECT_FALSE(box->P_Switch) << "the band is still on the screen";
    EXPECT_EQ(figures(), 1);
}

TEST_F(SenLine, ShiftRightReadsWhereTheBandMeetsAFigure)
{
    // Dividing by the scale keeps the gap between cursor and figure the same on the screen at any
    // zoom.
    const double step = 0.25 / box->Fbairitu; // well inside the aperture
    addSnappable(line(5 + step, -50, 5 + step, 50));
    click(-100, 0); // the band's own start lies far outside the aperture
    // The band now ends at (5, 0), just short of the figure, so the meeting point lies on its
    // extension.
    move(5, 0);
    click(5, 0.1, ssRight | ssShift);
    ASSERT_EQ(figures(), 2);
    EXPECT_NEAR(lastFigure().x2, 5 + step, 1e-9);
    // The y is 0 and not the 0.1 of the click, so the crossing is taken with the band as last
    // moved, not with a line to the press.
    EXPECT_NEAR(lastFigure().y2, 0, 1e-9);

    // In phase 0 it does nothing, and its release starts no line.
    click(5, 0.1, ssRight | ssShift);
    EXPECT_FALSE(box->S_Switch);
}

TEST_F(SenLine, ThePickHandBackCommitsWithTheBandErasedOnce)
{
    const Tpointdbl a = inView(0.3, 0.3), b = inView(0.7, 0.6), c = inView(0.5, 0.8);
    const QImage clean = box->backBuffer.copy();
    click(a.x, a.y);
    move(b.x, b.y);
    ASSERT_NE(box->backBuffer, clean);
    // The point arrives with no press and no move before it, so this path has to erase the band
    // from a to b by itself.
    registry.pickHandBack(dtSen)(*box, c.x, c.y);
    ASSERT_EQ(figures(), 1);
    EXPECT_DOUBLE_EQ(lastFigure().x2, c.x);

    // The band is gone: its middle shows the background again.
    const int px = box->WorldToPixelX((a.x + b.x) / 2), py = box->WorldToPixelY((a.y + b.y) / 2);
    // Only one pixel is compared, because the new line rightly changes the buffer. It runs from a
    // to c and does not touch the middle of the old band.
    EXPECT_EQ(box->backBuffer.pixel(px, py), clean.pixel(px, py));
    EXPECT_EQ(box->FButonType, dtSen);
}

} // namespace

} // namespace draw_lines_test

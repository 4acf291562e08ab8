// What the window shows after a command ends, is cancelled or steps back:
// once the window has repainted what the canvas marked, the picture equals a
// clean full redraw of the same drawing. A snap marker, an erase band over
// the window's frame or the outline, or a highlight's edge left behind shows
// as pixels that differ.

#include "canvas/selection/selection.h"
#include "canvas/slots/fill_slots.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "commands/dimension/chain_dimension_commands.h"
#include "commands/draw/continuous_commands.h"
#include "commands/draw/continuous_object.h"
#include "commands/dimension/chain_dimension_object.h"
#include "commands/hatch/hatch_commands.h"
#include "commands/dimension/dimension_fixture.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/store_fixtures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace screen_after_commands_test {

using namespace dimensiontest;

namespace {

// Where two pictures of one size differ within `area`: the count of pixels,
// how many of them lie on the window's outermost rows and columns (its grey
// frame), and the box round them; empty when they agree.
std::string Differences(const QImage& got, const QImage& want, const QRegion& area)
{
    int n = 0, onFrame = 0;
    QRect where;
    const int right = want.width() - 1, bottom = want.height() - 1;
    for (const QRect& r : area)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if ((got.pixel(x, y) & 0xFFFFFFu) != (want.pixel(x, y) & 0xFFFFFFu)) {
                    ++n;
                    onFrame += x == 0 || y == 0 || x == right || y == bottom;
                    where |= QRect(x, y, 1, 1);
                }
    if (n == 0)
        return {};
    std::ostringstream out;
    out << n << " pixels differ (" << onFrame << " on the window's frame), within x "
        << where.left() << ".." << where.right() << ", y " << where.top() << ".."
        << where.bottom();
    return out.str();
}

// The box where the step prompt is written (at pixel (10, 5)): a prompt
// stays there until the next one, as designed, so it is left out where a
// command writes one with its result.
const QRect kPromptCorner(10, 5, 120, 20);

// The canvas of the dimension tests on the back end the program starts
// with, the prompts through the canvas's services kept off the picture and
// a full redraw (the window's grey frame included) on the screen.
class ScreenAfter : public DimensionCanvas {
protected:
    void SetUp() override
    {
        DimensionCanvas::SetUp();
        c.services.prompt().Gamen_Msg = [](TcadBox&, const QString&, bool) {};
        box->FSentakucol = 0x0000FF;
        box->FSentakucol2 = 0x00FFFF;
        box->FPencol = 1;
        box->FPentyp = 1;
        box->FDi2D_han = false;
    }

    QRegion window() const { return QRegion(0, 0, box->Width, box->Height); }

    // The area the canvas marked is painted again, as the window does next;
    // then the picture equals a full redraw of the same drawing within `area`.
    void expectShowsTheDrawing(const QRegion& area)
    {
        c.Repaint();
        const QImage shown = box->backBuffer.copy();
        box->Paint_original(false);
        EXPECT_EQ(Differences(shown, box->backBuffer, area), "");
    }
    void expectShowsTheDrawing() { expectShowsTheDrawing(window()); }

    // A press, a drag by (dx, dy) pixels and the release with the left or
    // right button: the drag-direction command menu's gesture.
    void drag(uint8_t button, double x, double y, int dx, int dy)
    {
        const int px = box->WorldToPixelX(x), py = box->WorldToPixelY(y);
        const MouseButton b = button == R ? MouseButton::Right : MouseButton::Left;
        box->MouseMove(0, px, py);
        box->MouseDown(b, ShiftState(button), px, py);
        box->MouseMove(ShiftState(button), px + dx / 2, py + dy / 2);
        box->MouseMove(ShiftState(button), px + dx, py + dy);
        box->MouseUp(b, 0, px + dx, py + dy);
        c.bus->flush();
    }
    void rightDrag(double x, double y, int dx, int dy) { drag(R, x, y, dx, dy); }
};

// ---- The hatch ----

class HatchScreen : public ScreenAfter {
protected:
    void SetUp() override
    {
        ScreenAfter::SetUp();
        box->SunPo.H_kakudo = 45;
        box->SunPo.H_D1 = {5, 5};
        box->SunPo.Hatch_sun = true;
        box->SunPo.Bunkatu = 0;
        // A room's outline, the boundary the user hatches along.
        placeLine(20, 20, 60, 20);
        placeLine(60, 20, 60, 50);
        placeLine(60, 50, 20, 50);
        placeLine(20, 50, 20, 20);
    }
};

TEST_F(HatchScreen, TheBoundaryTakenOffLeavesTheOutlineAndItsMarkers)
{
    // The panel's 再選択 and the cancel of the command: both erase the
    // boundary, which lies on the outline it was read from.
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"再選択", [&] { box->services.fill().Hachiten_esc(*box, false); }},
        {"Esc", [&] { box->All_Esc(false); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        box->All_Esc(false);
        box->FButonType = dtHachi2ten;
        box->Paint_original(false);
        // The rectangle by its corners read off the outline, then 実行.
        moveAndClick(R, 20.25, 20.25);
        moveAndClick(R, 60.25, 50.25);
        ASSERT_NE(HachiTen(*box), nullptr);
        const int32_t before = count();
        Hachiten_keisan(*box);
        ASSERT_GT(count(), before) << "the hatch lines are written";
        end();
        EXPECT_EQ(HachiTen(*box), nullptr);
        expectShowsTheDrawing();
    }
}

// ---- The linear dimension ----

TEST_F(ScreenAfter, EscInTheDimensionLeavesTheFrameAndNoMarkerOfTheMeasuredPoints)
{
    // Three measured lines and a room's edge along which the start line
    // will run.
    for (double x : {20.0, 50.0, 80.0})
        placeLine(x, 10, x, 20);
    placeLine(20, 20, 80, 20);
    // Another edge for the zoomed-out view, where it lies near the bottom
    // of its pixel row.
    placeLine(85, 21.2, 95, 21.2);
    // The reference lines run across the view and over the window's frame:
    // level ones cross its left and right sides, upright ones its top and
    // bottom. Zoomed out, a drawing millimetre is less than a pixel.
    struct Case {
        const char* name;
        double angle;
        bool direct2d;
        double pixelsPerMm;
        Tpointdbl start, end, measured[3];
    };
    const Case cases[] = {
        {"level, GDI", 0, false, 4, {20.25, 20.25}, {35.25, 40.5},
         {{20.25, 10.25}, {50.25, 10.25}, {80.25, 10.25}}},
        {"upright, GDI", 90, false, 4, {20.25, 20.25}, {60.5, 35.25},
         {{20.25, 10.25}, {50.25, 20.25}, {80.25, 10.25}}},
        {"upright, Direct2D", 90, true, 4, {20.25, 20.25}, {60.5, 35.25},
         {{20.25, 10.25}, {50.25, 20.25}, {80.25, 10.25}}},
        {"level, zoomed out", 0, false, 0.8, {95.5, 21.5}, {35.5, 40.5},
         {{20.5, 10.5}, {50.5, 10.5}, {80.5, 10.5}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        box->All_Esc(false);
        canvastest::SetView(*box, 1, k.pixelsPerMm, 0, 0);
        cull();
        box->FButonType = dtsunposen;
        box->SunPo.H_kakudo = k.angle;
        box->FDi2D_han = k.direct2d;
        box->Paint_original(false);
        // Start line, end line, then the measured points read by right
        // clicks: every point read is marked.
        const int32_t before = count();
        moveAndClick(L, k.start.x, k.start.y);
        moveAndClick(L, k.end.x, k.end.y);
        for (const Tpointdbl& p : k.measured)
            moveAndClick(R, p.x, p.y);
        ASSERT_GT(count(), before) << "the dimensions are written";
        move(60, 60);
        box->All_Esc(false);
        expectShowsTheDrawing(window() - kPromptCorner);
    }
}

// ---- The circumference chain ----

class CircumferenceScreen : public ScreenAfter {
protected:
    void SetUp() override
    {
        ScreenAfter::SetUp();
        keptSubType = KomandSet1.RenSunpoKinou;
        // The measured circle about (50, 35) and two radial lines whose
        // crossings with the guide circle the measured points snap to.
        placeCircle(50, 35, 15);
        placeLine(50, 35, 50, 65);
        placeLine(50, 35, 20, 35);
        box->All_Esc(false);
        box->FButonType = dtRenSunpo;
        KomandSet1.RenSunpoKinou = RenSunpoEnsyuTen;
        box->Paint_original(false);
    }
    void TearDown() override
    {
        KomandSet1.RenSunpoKinou = keptSubType;
        ScreenAfter::TearDown();
    }
    // The circle (the circumference) or its centre (the angle), the start
    // and end radius of the extension lines, then two measured points read
    // by right clicks where the radial lines cross the outer guide circle.
    void buildChain(Sbuttontype mode)
    {
        if (mode == dtRenSunpo)
            click(R, 64.8, 35);
        else
            click(R, 50.5, 35.5);
        move(72, 40);
        for (auto [x, y] : {std::pair{70.0, 35.0}, std::pair{75.0, 35.0}}) {
            click(L, x, y);
            move(x + 1, y + 9);
        }
        click(R, 50.3, 59.6);
        move(30, 50);
        click(R, 25.4, 35.3);
        move(30, 30);
    }
    uint8_t keptSubType = 0;
};

TEST_F(CircumferenceScreen, TheCommitLeavesNoMarkerOfTheReadPoints)
{
    buildChain(dtRenSunpo);
    ASSERT_NE(RenSunpoSenOf(*box), nullptr);
    const QRegion marked = box->SnapMarkerArea;
    ASSERT_FALSE(marked.isEmpty());
    // 確定 of the panel. The chain's own display before it is stored is
    // its concern; here the places of the read points are compared.
    RenSunpo_Zikou(*box, true);
    c.bus->flush();
    EXPECT_EQ(RenSunpoSenOf(*box), nullptr);
    expectShowsTheDrawing(marked);
}

TEST_F(CircumferenceScreen, TheCommittedChainShowsInItsOwnPens)
{
    // The preview colour differs from every pen: a committed figure drawn
    // in it shows as a colour the drawing has not.
    box->FSentakucol2 = 0xFF00FF;
    struct Case {
        const char* name;
        Sbuttontype mode;
        uint8_t subType;
        bool direct2d;
        bool byPanel; // 確定 of the panel, else a switch to another command
    };
    const Case cases[] = {
        {"円周, 確定, GDI", dtRenSunpo, RenSunpoEnsyuTen, false, true},
        {"円周, 確定, Direct2D", dtRenSunpo, RenSunpoEnsyuTen, true, true},
        {"円周, another command", dtRenSunpo, RenSunpoEnsyuTen, false, false},
        {"角度, 確定", dtRenSunpokaku, RenSunpoKakudoTen, false, true},
        {"角度, another command, Direct2D", dtRenSunpokaku, RenSunpoKakudoTen, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        box->All_Esc(false);
        box->FDi2D_han = k.direct2d;
        box->FButonType = k.mode;
        KomandSet1.RenSunpoKinou = k.subType;
        box->Paint_original(false);
        const int32_t before = count();
        buildChain(k.mode);
        ASSERT_NE(RenSunpoSenOf(*box), nullptr);
        if (k.byPanel) {
            RenSunpo_Zikou(*box, true);
        } else {
            box->All_Esc(false);
            box->FButonType = dtSen;
        }
        c.bus->flush();
        EXPECT_EQ(RenSunpoSenOf(*box), nullptr);
        ASSERT_GT(count(), before) << "the chain is stored";
        expectShowsTheDrawing(window() - kPromptCorner);
    }
}

TEST_F(ScreenAfter, TheCommittedCentreLineShowsAsDrawn)
{
    struct KeptSettings {
        const RKomandSet1 one = KomandSet1;
        const RKomandSet2 two = KomandSet2;
        ~KeptSettings()
        {
            KomandSet1 = one;
            KomandSet2 = two;
        }
    } kept;
    KomandSet2.Cyusin_wariai = 0.5;
    KomandSet2.Zensu_han = false;
    KomandSet2.Bun_atumi = 0;
    KomandSet2.Bun_tansen = false;
    // The two references, and a line the centre line's band passes over.
    placeLine(10, 20, 90, 20);
    placeLine(10, 40, 90, 40);
    placeLine(50, 25, 50, 35);
    for (bool direct2d : {false, true}) {
        SCOPED_TRACE(direct2d ? "Direct2D" : "GDI");
        box->All_Esc(false);
        box->FDi2D_han = direct2d;
        box->FButonType = dtRenSunpoCyusin;
        box->SunPo.Ebunkatu_Typ = 0;
        KomandSet1.RenSunpoKinou = 6;
        box->Paint_original(false);
        const int32_t before = count();
        // Both lines, then the centre line's start and end.
        moveAndClick(L, 30, 20.3);
        moveAndClick(L, 50, 39.8);
        moveAndClick(L, 20, 33);
        move(60, 30);
        moveAndClick(L, 80, 27);
        ASSERT_EQ(count(), before + 1) << "the centre line is stored";
        expectShowsTheDrawing(window() - kPromptCorner);
    }
}

// ---- Continuous drawing ----

// The continuous command on the canvas, in single input unless a case says
// otherwise; the panel values it reads are kept and given back.
class ContinuousScreen : public ScreenAfter {
protected:
    void SetUp() override
    {
        ScreenAfter::SetUp();
        // The preview colour differs from every pen: a committed figure
        // drawn in it shows as a colour the drawing has not.
        box->FSentakucol2 = 0xFF00FF;
        KomandSet2.Ten_Pitch = {10, 10};
        KomandSet2.Ten_Tidori = false;
        KomandSet1.Bunkatu_su = 1;
        RcWakuSettei = {0, 3, 36};
    }
    void TearDown() override
    {
        KomandSet1 = one;
        KomandSet2 = two;
        RcWakuSettei = rc;
        ScreenAfter::TearDown();
    }
    // A drawing of one line, which the figures and their bands pass over,
    // and the command started on it.
    void start(uint8_t drawType, bool direct2d)
    {
        box->DataAllclear();
        placeLine(10, 35, 90, 35);
        box->FDi2D_han = direct2d;
        box->FButonType = dtDrafRen;
        KomandSet1.DrafRenTyp = drawType;
        box->Paint_original(false);
    }
    // Clicks at the points with the cursor moved on between them, as a hand
    // does; the panel in single input commits at the second.
    void clickThrough(std::initializer_list<Tpointdbl> points)
    {
        for (const Tpointdbl& p : points)
            moveAndClick(L, p.x, p.y);
    }
    const RKomandSet1 one = KomandSet1;
    const RKomandSet2 two = KomandSet2;
    const RRcWakuSettei rc = RcWakuSettei;
};

TEST_F(ContinuousScreen, TheCommittedFigureShowsInItsOwnPensAndTexts)
{
    struct Case {
        const char* name;
        uint8_t drawType;
        bool direct2d;
        std::function<void()> drawAndCommit;
    };
    // Single input: the panel commits on the second click's notice.
    const auto single = [this](Tpointdbl a, Tpointdbl b) {
        return [this, a, b] {
            clickThrough({a, b});
            DrafRen_Zikou(*box, false, 0);
        };
    };
    // Continuous input: three points, then the panel's 確定 with the cursor
    // away from the last one.
    const auto continuous = [this] {
        box->Ftanren_Han = true;
        clickThrough({{20, 20}, {60, 50}, {80, 20}});
        move(85, 45);
        DrafRen_Zikou(*box, true, 0);
        box->Ftanren_Han = false;
    };
    // The drag-direction menu's 確定 (an upward left drag) in continuous
    // input: the preview is painted over in the background colour, its
    // rubber segment to the cursor across the line included.
    const auto dragCommit = [this] {
        box->Ftanren_Han = true;
        clickThrough({{20, 20}, {60, 50}});
        move(70, 25);
        drag(L, 70, 25, 0, -40);
        box->Ftanren_Han = false;
    };
    const Case cases[] = {
        {"points between two points, GDI", 21, false, single({20, 20}, {60, 50})},
        {"points between two points, Direct2D", 21, true, single({20, 20}, {60, 50})},
        {"a column list with its labels, GDI", 14, false, single({2, 70}, {98, 10})},
        {"a column list with its labels, Direct2D", 14, true, single({2, 70}, {98, 10})},
        {"a polyline by 確定", 0, false, continuous},
        {"a polyline by the drag menu's 確定", 0, false, dragCommit},
        {"a polyline by the drag menu's 確定, Direct2D", 0, true, dragCommit},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        start(k.drawType, k.direct2d);
        // The list's sizes are real ones: at 1:100 it has room for its labels.
        box->FGrupe_Scale[0] = k.drawType == 14 ? 100 : 1;
        const int32_t before = count();
        k.drawAndCommit();
        if (HasFatalFailure())
            return;
        ASSERT_GT(count(), before) << "the figure is stored";
        ASSERT_TRUE(RenZokuSen(*box) == nullptr || RenZokuSen(*box)->kazu == 0)
            << "nothing is pending";
        expectShowsTheDrawing(window() - kPromptCorner);
    }
}

TEST_F(ContinuousScreen, AFigureOfManyPiecesMarksTheWholeWindowOnce)
{
    // A lattice of 51 by 38 points at 2 mm: so many places would make a
    // region of as many pieces, slower to build and to paint through than
    // the whole window.
    KomandSet2.Ten_Pitch = {2, 2};
    start(21, false);
    const int wholeBefore = c.host.invalidateAllCount;
    clickThrough({{0.5, 0.5}, {100.5, 74.5}});
    DrafRen_Zikou(*box, false, 0);
    ASSERT_GT(count(), 1900);
    EXPECT_EQ(c.host.invalidateAllCount, wholeBefore + 1);
    EXPECT_LT(c.host.invalidated.rectCount(), 10) << "no piece for each point";
}

// ---- A member placed ----

// A steel section of the member panel's sizes (an H-300x150x6.5x9, fillet
// radius 13), placed on a drawing of one line at `pixelsPerMm`.
class MemberScreen : public ScreenAfter {
protected:
    void start(uint8_t kind, double pixelsPerMm, bool direct2d, bool smooth)
    {
        box->All_Esc(false);
        box->DataAllclear();
        canvastest::SetView(*box, 1, pixelsPerMm, 0, 0);
        cull();
        centre = {box->Width / 2 / pixelsPerMm, box->Height / 2 / pixelsPerMm};
        placeLine(0, centre.y, 2 * centre.x, centre.y);
        RkoteiSun& s = box->SunPo;
        s.Buzaityp = kind;
        s.Buzaihyozityp = 0;
        s.H_kakudo = 0;
        s.SH = 300, s.SB = 150, s.Stw = 6.5, s.Stf = 9, s.sr = 13, s.sr2 = 0;
        box->FDi2D_han = direct2d;
        box->FDi2Dsai_han = smooth;
        box->FButonType = dtBuzaikotei;
        box->Paint_original(false);
    }
    Tpointdbl centre;
};

TEST_F(MemberScreen, ThePlacedMemberShowsAsDrawn)
{
    // Kinds whose outlines have arcs (an H section's fillets, a square
    // tube's rounded corners, a pipe), placed close up and in a plan's
    // overview, where the whole section spans a few pixels: its fillets are
    // less than half a pixel across and its flanges' ends less than one
    // pixel long, too small for a redraw to draw.
    const std::pair<const char*, uint8_t> kinds[] = {
        {"an H section", 0}, {"a square tube", 1}, {"a round pipe", 2}};
    struct BackEnd {
        const char* name;
        bool direct2d, smooth;
    };
    const BackEnd backEnds[] = {
        {"GDI", false, false}, {"Direct2D", true, false}, {"Direct2D smoothed", true, true}};
    for (const auto& [name, kind] : kinds)
        for (double pixelsPerMm : {0.02, 0.1, 1.0})
            for (const BackEnd& e : backEnds) {
                SCOPED_TRACE(name);
                SCOPED_TRACE(testing::Message() << pixelsPerMm << " pixels a millimetre");
                SCOPED_TRACE(e.name);
                start(kind, pixelsPerMm, e.direct2d, e.smooth);
                const int32_t before = count();
                move(centre.x - 20 / pixelsPerMm, centre.y - 15 / pixelsPerMm);
                move(centre.x - 2 / pixelsPerMm, centre.y - 1 / pixelsPerMm);
                moveAndClick(L, centre.x, centre.y);
                ASSERT_GT(count(), before) << "the member is stored";
                expectShowsTheDrawing(window() - kPromptCorner);
            }
}

// ---- A point read with 2点間 ----

class PointPickScreen : public ScreenAfter {
protected:
    void SetUp() override
    {
        ScreenAfter::SetUp();
        placeLine(20, 20, 60, 20);
        placeLine(60, 20, 60, 50);
        box->SunPo.EnSets_r = 0; // the band free in angle and length
        box->SunPo.tanido_kaku = 0;
        box->SunPo.ZokuSeiData.col = 1;
        box->SunPo.ZokuSeiData.typ = 1;
        box->All_Esc(false);
        box->FButonType = dtSen;
        box->Paint_original(false);
    }
};

TEST_F(PointPickScreen, EscAfterAPointReadLeavesNoMarker)
{
    // A line's band follows the cursor when the pick begins. Its first
    // point is read by a right click, or by the snapping press that
    // chooses 2点間 in the drag-direction menu.
    const std::pair<const char*, std::function<void()>> picks[] = {
        {"the action 2点間",
         [&] {
             box->dtcommand_Stock(dtNitenkan);
             moveAndClick(R, 60.25, 20.25);
             ASSERT_EQ(box->FButonType, dtNitenkan);
             ASSERT_EQ(box->FN_Switch, _Bswitch::on1);
         }},
        {"2点間 of the drag menu",
         [&] {
             rightDrag(60.25, 20.25, 40, 0);
             ASSERT_EQ(box->FButonType, dthitsuru);
         }},
    };
    for (const auto& [name, pick] : picks) {
        SCOPED_TRACE(name);
        box->All_Esc(false);
        box->FButonType = dtSen;
        box->Paint_original(false);
        moveAndClick(L, 30, 40);
        const QImage withoutBand = box->backBuffer.copy();
        move(40, 30);
        ASSERT_NE(box->backBuffer, withoutBand) << "the band follows the cursor";
        box->SnapMarkerArea = QRegion();
        pick();
        ASSERT_FALSE(box->SnapMarkerArea.isEmpty()) << "the point read is marked";
        box->All_Esc(false);
        expectShowsTheDrawing();
    }
}

// ---- Texts whose highlight ends ----

// A text of letters the screen smooths, and a line below it.
class TextScreen : public ScreenAfter {
protected:
    void SetUp() override
    {
        ScreenAfter::SetUp();
        Rmoziretu2& st = box->FMyMoziRetu[1];
        st.takasa = 80; // 8 mm
        st.Haba = 80;
        Rdata t = storetest::Text(store(), QStringLiteral("ABCDEF"));
        t.mx1 = 20;
        t.my1 = 30;
        t.mx2 = 70;
        t.my2 = 30;
        store().BeginOperation();
        text = store().data_add(t);
        placeLine(10, 10, 90, 10);
        cull();
        box->SunPo.SyoukyoTyp.set(); // a range takes every kind
    }
    // A fresh start in `mode` on the back end asked for.
    void start(Sbuttontype mode, bool direct2d)
    {
        box->All_Esc(false);
        box->FDi2D_han = direct2d;
        box->FButonType = mode;
        box->Paint_original(false);
    }
    // The range round the text and the line, in the move's range mode:
    // both are highlighted.
    void selectBoth()
    {
        box->FButonType = dtHaniMove;
        moveAndClick(L, 5, 5);
        moveAndClick(L, 95, 45);
    }
    bool highlighted() { return fig(text).flg == FlgMarked; }
    int32_t text = -1;
};

TEST_F(TextScreen, EscInTheMoveLeavesTheTextAsDrawn)
{
    for (bool direct2d : {false, true}) {
        SCOPED_TRACE(direct2d ? "Direct2D" : "GDI");
        start(dtHaniMove, direct2d);
        selectBoth();
        ASSERT_TRUE(box->FHaniAka_Cyu) << "the range holds figures";
        box->All_Esc(false);
        expectShowsTheDrawing();
    }
}

TEST_F(TextScreen, ATextWhoseHighlightEndsShowsAsDrawn)
{
    // Each way a user picks the text, or takes it into a selection, and
    // then ends its highlight with the text left where it is.
    struct Case {
        const char* name;
        std::function<void()> pickAndEnd;
    };
    // A click on the text picks it in `mode`; Esc ends the command.
    const auto pickThenEsc = [&](Sbuttontype mode) {
        return [this, mode] {
            box->SunPo.MoziRetu.clear(); // nothing pending to place
            box->FButonType = mode;
            moveAndClick(L, 30, 32);
            ASSERT_EQ(box->DelMoziNo, text);
            ASSERT_TRUE(highlighted());
            box->All_Esc(false);
        };
    };
    const Case cases[] = {
        {"文字: the text picked, then Esc", pickThenEsc(dtMozi)},
        {"寸法値変更: the value picked, then Esc", pickThenEsc(dtSunpochiHen)},
        {"複写: a right click takes the text, a second one gives it back",
         [&] {
             box->FButonType = dtHaniCopy;
             moveAndClick(R, 30, 32);
             ASSERT_TRUE(highlighted());
             moveAndClick(R, 30, 32);
         }},
        {"属性変更: the selection narrowed to lines",
         [&] {
             selectBoth();
             ASSERT_TRUE(highlighted());
             Hani_Hantenkobetu(*box, 0);
         }},
        {"多角形範囲: a polygon that takes the text off",
         [&] {
             selectBoth();
             ASSERT_TRUE(highlighted());
             box->FButonType = dtHanipg;
             // The second vertex with the right button: the polygon takes
             // off what it holds; the third one closes it.
             moveAndClick(L, 10, 25);
             moveAndClick(R, 90, 25);
             moveAndClick(R, 50, 80);
         }},
    };
    for (const Case& k : cases)
        for (bool direct2d : {false, true}) {
            SCOPED_TRACE(k.name);
            SCOPED_TRACE(direct2d ? "Direct2D" : "GDI");
            start(dtNo, direct2d);
            k.pickAndEnd();
            if (HasFatalFailure())
                return;
            EXPECT_FALSE(highlighted());
            expectShowsTheDrawing(window() - kPromptCorner);
        }
}

// The join of texts on the drawing of TextScreen, with a second text as the
// last figure: a deletion before it moves it to another index.
class JoinScreen : public TextScreen {
protected:
    // The drawing of TextScreen and the second text, made anew, and the
    // join started on it.
    void startAgain(bool direct2d)
    {
        box->DataAllclear();
        text = placeText(QStringLiteral("ABCDEF"), 20, 30, 70);
        placeLine(10, 10, 90, 10);
        xyz = store().Fdata.serial(size_t(placeText(QStringLiteral("XYZ"), 20, 50, 50)));
        start(dtRenKetuMozi, direct2d);
    }
    int32_t placeText(const QString& str, double x1, double y, double x2)
    {
        Rdata t = storetest::Text(store(), str);
        t.mx1 = x1;
        t.my1 = y;
        t.mx2 = x2;
        t.my2 = y;
        store().BeginOperation();
        const int32_t i = store().data_add(t);
        cull();
        return i;
    }
    Rdata& second() { return store().Fdata[size_t(store().Fdata.indexOfSerial(xyz))]; }
    // The line goes, the second text takes its place in the list, and the
    // window shows the drawing again.
    void moveTheSecondText()
    {
        store().BeginOperation();
        store().data_del(1);
        cull();
        box->Paint_original(false);
    }
    FigureSerial xyz = NoFigureSerial;
};

TEST_F(JoinScreen, TheSourceShowsAsItsMarkSays)
{
    struct Case {
        const char* name;
        std::function<void()> steps;
        bool firstMarked, secondMarked; // as the command leaves them
    };
    const Case cases[] = {
        {"a second click on the source: it stays the source",
         [&] {
             moveAndClick(L, 30, 32);
             ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
             moveAndClick(L, 30, 32);
             ASSERT_EQ(box->FB_Switch, _Bswitch::on1) << "the command waits";
         },
         true, false},
        {"the source moved under the command: the next click ends the step",
         [&] {
             moveAndClick(L, 25, 52);
             ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
             moveTheSecondText();
             moveAndClick(L, 30, 32);
             ASSERT_EQ(box->FB_Switch, _Bswitch::_off);
         },
         false, false},
        {"the source moved under the command, then Esc",
         [&] {
             moveAndClick(L, 25, 52);
             ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
             moveTheSecondText();
             box->All_Esc(true);
         },
         false, false},
        {"a text left marked, picked as the source: its mark goes",
         [&] {
             second().flg = FlgMarked;
             box->Paint_original(false);
             moveAndClick(L, 25, 52);
             ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
         },
         false, false},
    };
    for (const Case& k : cases)
        for (bool direct2d : {false, true}) {
            SCOPED_TRACE(k.name);
            SCOPED_TRACE(direct2d ? "Direct2D" : "GDI");
            startAgain(direct2d);
            k.steps();
            if (HasFatalFailure())
                return;
            EXPECT_EQ(highlighted(), k.firstMarked);
            EXPECT_EQ(second().flg == FlgMarked, k.secondMarked);
            expectShowsTheDrawing(window() - kPromptCorner);
        }
}

} // namespace

} // namespace screen_after_commands_test

// Placing member figures on a canvas: the preview that follows the cursor,
// the click that stores one copy as one undo step, the offset and angle the
// figure takes, the two-point copies, a right click that finds no point,
// the prompts of a stair that cannot be drawn, the sign lines collected on
// the first move, and the preview canvas of the fitting dialogs.

#include "commands/members/member_placement.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/notifications.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "commands/members/figures/member_figure_object.h"
#include "commands/register_all_families.h"
#include "commands/undo/undo_delete.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "platform/notification_bus.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>

#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace member_placement_test {

namespace {

using canvastest::kBlack;

// A canvas of 400 x 300 pixels, 2 pixels a millimetre, the view from
// (0, 0); group 0 at 1:100; pen 2 red, line type 1; every notice recorded.
class MemberPlacing : public ::testing::Test, protected canvastest::CanvasWithBus {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        Reset();
        register_all_families(registry, services);
        MakeCanvas([this](const QString&, int message) { posted.push_back(message - platform::WM_USER); });
        box->Fmessage_name = QStringLiteral("TFrame28");
        box->Resize(400, 300);
        canvastest::SetView(*box, 2, 1, 0, 0);
        canvastest::ClearToBlack(*box);
        box->FGrupe_Scale[0] = 100;
        box->Pen_color[2] = 0x0000FF;
        box->Pen_color[5] = 0x00FF00;
        box->FPencol = 2;
        box->FPentyp = 1;
        box->FButonType = dtBuzaikotei2;
        BuzaiSettei.BuzaiKiten = 2;
        hSection();
    }
    void TearDown() override
    {
        FreeCanvas();
        Reset();
    }
    static void Reset()
    {
        model::ResetCommandSettings();
        model::ResetMainSettingsRecords();
    }

    // The dialog's choice: an H-section 2000 x 1000 x 50 x 80, r 100 (real
    // mm): 20 x 10 mm on paper at 1:100.
    void hSection()
    {
        RkoteiSun& s = box->SunPo;
        s.Buzaityp = 0;
        s.Buzaihyozityp = 0;
        s.SH = 2000;
        s.SB = 1000;
        s.Stw = 50;
        s.Stf = 80;
        s.sr = 100;
        s.sr2 = 0;
    }
    void move(Tpointdbl p, ShiftState s = 0) { Buzaikotei_Move(*box, s, p.x, p.y); }
    void click(Tpointdbl p, ShiftState s = ssLeft)
    {
        Buzaikotei_Down(*box, s, p.x, p.y);
        Buzaikotei_Up(*box, 0, p.x, p.y);
        bus->flush();
    }
    std::vector<Rdata> figures() const
    {
        const auto& data = box->MyDraw1->Fdata;
        return std::vector<Rdata>(data.begin(), data.end());
    }
    TBuzaidanmenobj* member() const { return dynamic_cast<TBuzaidanmenobj*>(box->MyBuzai.get()); }
    QByteArray screenHash() const
    {
        const QImage img = box->backBuffer.copy();
        return QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()),
            QCryptographicHash::Sha1);
    }
    // Whether the pixel of the world point shows the colour (within a pixel).
    bool shows(double x, double y, TColor c) const
    {
        return canvastest::ColourNear(*box, box->backBuffer, x, y, c);
    }
    // A line of the drawing, on layer 0 of group 0.
    void drawLine(double x1, double y1, double x2, double y2, uint8_t flg = 0, uint8_t lay = 0)
    {
        Rdata r{};
        r.ztyp = DrSen;
        r.typ = 1;
        r.col = 1;
        r.lay = lay;
        r.flg = flg;
        r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
        canvastest::DrawShown(*box, {r});
    }

    std::vector<int> posted;
};

TEST_F(MemberPlacing, TheFirstMoveMakesTheMemberAndShowsItsPreview)
{
    const QByteArray blank = screenHash();
    EXPECT_EQ(box->MyBuzai, nullptr);
    move({50, 40});
    ASSERT_NE(member(), nullptr);
    EXPECT_EQ(member()->Scale, 100);
    ASSERT_EQ(member()->BuzaiData().size(), 16u);
    EXPECT_EQ(member()->BuzaiData()[0].x1, 50) << "the bottom-left corner on the cursor";
    EXPECT_TRUE(shows(54.75, 45, 0x0000FF)) << "the preview's web in the pen's colour";
    EXPECT_FALSE(shows(57, 45, 0x0000FF));
    EXPECT_FALSE(box->P_Switch);
    EXPECT_EQ(box->BFPencol, 2);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  複写位置指示    [左クリック：（自由）  右クリック：（点読取り）]"));
    EXPECT_TRUE(figures().empty()) << "a move stores nothing";

    // The next move takes it off where it was: drawn at one place only.
    move({120, 90});
    const QByteArray there = screenHash();
    box->All_Esc(false);
    EXPECT_EQ(screenHash(), blank) << "the cancel took the preview off";
    EXPECT_EQ(box->MyBuzai, nullptr);
    box->FButonType = dtBuzaikotei2;
    move({120, 90});
    EXPECT_EQ(screenHash(), there);

    // A pen and line type chosen while the preview shows: the cancel still
    // takes off the preview that was drawn.
    box->FPencol = 5;
    box->FPentyp = 3;
    box->All_Esc(false);
    EXPECT_EQ(screenHash(), blank);
    box->FPencol = 2;
    box->FPentyp = 1;
    box->FButonType = dtBuzaikotei2;
    move({120, 90});
    ASSERT_EQ(screenHash(), there);

    // While a click is pending the preview stays where it is.
    box->S_Switch = true;
    move({150, 90});
    EXPECT_EQ(screenHash(), there);
}

TEST_F(MemberPlacing, AClickStoresOneCopyShownAtOnceAsOneUndoStep)
{
    // Without a move first: the figure is stored at the click all the same.
    click({60, 50});
    std::vector<Rdata> f = figures();
    ASSERT_EQ(f.size(), 16u);
    EXPECT_EQ(f[0].x1, 60);
    EXPECT_EQ(f[0].y1, 50);
    for (const Rdata& r : f) {
        EXPECT_EQ(r.col, 2) << "the current pen";
        EXPECT_EQ(r.typ, 1);
        EXPECT_EQ(r.glp, 0);
    }
    EXPECT_TRUE(shows(64.75, 55, 0x0000FF)) << "drawn at once, not left to the next move";
    EXPECT_TRUE(box->P_Switch) << "no preview on the screen";

    // The next move draws a preview elsewhere and leaves the figure.
    move({140, 100});
    EXPECT_TRUE(shows(64.75, 55, 0x0000FF));
    click({140, 100});
    EXPECT_EQ(figures().size(), 32u);
    EXPECT_TRUE(shows(144.75, 105, 0x0000FF));

    Undo2(*box);
    EXPECT_EQ(figures().size(), 16u) << "one undo takes one copy";
    Undo2(*box);
    EXPECT_EQ(figures().size(), 32u) << "and gives it back";
}

TEST_F(MemberPlacing, TheOffsetTurnsWithTheAxisAndOnlyTheClickTakesIt)
{
    box->SunPo.ofs_x = 100; // 1 mm at 1:100
    box->SunPo.ofs_y = 0;
    box->SunPo.Zikukaku = 90;
    for (bool on : {true, false}) {
        box->FOfsetRen = on;
        Buzaikotei_Down(*box, ssLeft, 10, 10);
        EXPECT_NEAR(box->Dstart.x, 10, 1e-12) << on;
        EXPECT_NEAR(box->Dstart.y, on ? 11 : 10, 1e-12) << on;
        Buzaikotei_Up(*box, 0, 10, 10);
        const std::vector<Rdata> f = figures();
        ASSERT_GE(f.size(), 16u);
        // The anchored corner (line 1's start) lies on the offset point.
        EXPECT_NEAR(f[f.size() - 16].x1, 10, 1e-12) << on;
        EXPECT_NEAR(f[f.size() - 16].y1, on ? 11 : 10, 1e-12) << on;
    }
    box->FOfsetRen = true;
    move({30, 30});
    EXPECT_EQ(member()->px1, 30) << "the preview follows the bare cursor";
}

TEST_F(MemberPlacing, TheFigureTakesThePanelAngleAndTheAxisFoldedOnce)
{
    struct Case {
        double kakudo, zikukaku, angle;
    } const cases[] = {{350, 20, 10}, {-30, 0, 330}, {45, 0, 45}, {300, 60, 0}};
    for (const Case& c : cases) {
        box->SunPo.H_kakudo = c.kakudo;
        box->SunPo.Zikukaku = c.zikukaku;
        move({100, 80});
        EXPECT_NEAR(member()->katamuki, c.angle, 1e-12) << c.kakudo << " + " << c.zikukaku;
        EXPECT_NEAR(box->HHEn_katamuki, c.angle, 1e-12);
        EXPECT_NEAR(member()->BuzaiData()[12].katamuki, c.angle, 1e-12) << "the arcs' tilt";
    }
}

TEST_F(MemberPlacing, ARightClickReadsAPointAndOnEmptyPaperPlacesNothing)
{
    // Empty paper: nothing is placed, and the window is told to open the
    // panel's base points.
    Buzaikotei_Down(*box, ssRight, 50, 50);
    EXPECT_EQ(box->S_button, _M_button::none);
    EXPECT_EQ(box->FMhan1, 1);
    Buzaikotei_Up(*box, 0, 50, 50);
    EXPECT_TRUE(figures().empty());

    // A line's end: the figure's corner goes there.
    drawLine(70, 60, 120, 60);
    click({70.5, 60.5}, ssRight);
    EXPECT_EQ(box->FMhan1, 0);
    std::vector<Rdata> f = figures();
    ASSERT_EQ(f.size(), 1u + 16u);
    EXPECT_EQ(f[1].x1, 70);
    EXPECT_EQ(f[1].y1, 60);
    EXPECT_FALSE(box->PP_Switch);

    // Shift+right takes a point on the line.
    click({95, 60.4}, ShiftState(ssRight | ssShift));
    f = figures();
    ASSERT_EQ(f.size(), 1u + 32u);
    EXPECT_NEAR(f[17].y1, 60, 1e-9);
    EXPECT_NEAR(f[17].x1, 95, 1e-9);
}

TEST_F(MemberPlacing, APressOutsideTheButtonsDoesNothing)
{
    for (ShiftState s : {ShiftState(ssMiddle), ShiftState(ssLeft | ssAlt), ShiftState(ssLeft | ssRight)}) {
        box->S_button = _M_button::L;
        Buzaikotei_Down(*box, s, 10, 10);
        EXPECT_EQ(box->S_button, _M_button::none) << int(s.bits);
        Buzaikotei_Up(*box, 0, 10, 10);
    }
    EXPECT_TRUE(figures().empty());
}

TEST_F(MemberPlacing, TwoPointCopiesAreOneUndoStep)
{
    drawLine(0, 0, 1, 0); // an earlier operation
    box->SunPo.Bun_typ = 1;
    box->SunPo.Bunkazu = 4;
    box->SunPo.SenKaku_Han = true;
    box->RenzokucopyHan = true;
    box->Eold = {20, 20};
    box->Kold = {100, 20 + 80}; // 45 degrees
    box->S_button = _M_button::L;
    Buzaikotei_Up(*box, 0, 0, 0);
    const std::vector<Rdata> f = figures();
    ASSERT_EQ(f.size(), 1u + 3 * 16u) << "four parts, three copies between the points";
    EXPECT_NEAR(f[1 + 12].katamuki, 45, 1e-9) << "turned by the segment";
    EXPECT_FALSE(box->RenzokucopyHan);
    EXPECT_TRUE(box->P_Switch);
    Undo2(*box);
    EXPECT_EQ(figures().size(), 1u) << "all copies go with one undo";
}

TEST_F(MemberPlacing, ThePickOfTheSecondPointPlacesTheCopiesInTheSameRelease)
{
    drawLine(100, 50, 160, 50);
    box->SunPo.Bun_typ = 1;
    box->SunPo.Bunkazu = 2;
    // The right press that opened the drag menu's pick left its point.
    box->Eold = {20, 50};
    box->FlgButonType = dtBuzaikotei2;
    box->FButonType = dthitsuru;
    const int px = box->WorldToPixelX(100), py = box->WorldToPixelY(50);
    box->MouseDown(MouseButton::Left, ssLeft, px, py);
    box->MouseUp(MouseButton::Left, 0, px, py);
    EXPECT_EQ(box->FButonType, dtBuzaikotei2);
    // Halving the segment from the press to the picked point puts one copy
    // at its middle.
    const std::vector<Rdata> f = figures();
    ASSERT_EQ(f.size(), 1u + 16u);
    EXPECT_NEAR(f[1].x1, 60, 1e-9);
    EXPECT_NEAR(f[1].y1, 50, 1e-9);
}

TEST_F(MemberPlacing, APitchThatAsksForTooManyCopiesPlacesNone)
{
    box->SunPo.Bun_typ = 0;
    box->SunPo.BunPitch = 0.0001;
    box->SunPo.Bunika_izyo = 0;
    box->RenzokucopyHan = true;
    box->Eold = {0, 0};
    box->Kold = {100, 0};
    box->S_button = _M_button::L;
    Buzaikotei_Up(*box, 0, 0, 0);
    EXPECT_TRUE(figures().empty());
    EXPECT_EQ(box->Hint, QStringLiteral(u"  分割数が10000を超えるため複写できません"));
}

TEST_F(MemberPlacing, ANameIsRedrawnWholeFromZoom06)
{
    int redraws = 0;
    auto plain = services.redraw().Drawit;
    services.redraw().Drawit = [&](TcadBox& b, bool p, bool w) {
        ++redraws;
        return plain(b, p, w);
    };
    BuzaiSettei.BuzaiMeiHan = 1;
    BuzaiSettei.BuzaiMoziNo = 1;
    for (double zoom : {0.5, 0.6}) {
        canvastest::SetView(*box, 2, zoom, 0, 0);
        redraws = 0;
        move({50, 50});
        click({50, 50});
        EXPECT_EQ(redraws, zoom >= 0.6 ? 1 : 0) << zoom;
    }
    ASSERT_EQ(figures().size(), 2u);
    EXPECT_EQ(figures()[0].ztyp, DrMozi);
    EXPECT_EQ(box->MyDraw1->FStrList.value(figures()[0].s), QStringLiteral(u"Ｈ-2000×1000×50×80"));
}

TEST_F(MemberPlacing, AStairThatCannotBeDrawnSaysWhy)
{
    RkoteiSun& s = box->SunPo;
    s.Buzaityp = 21;
    s.SH = 0; // riser
    s.SB = 200;
    s.Stw = 1000;
    s.Stf = 1000;
    s.sr = 2.9;
    s.sr2 = 200;
    move({50, 50});
    EXPECT_EQ(box->Hint, QStringLiteral(u"  蹴上が0以下のため階段を作図できません"));
    click({50, 50});
    EXPECT_TRUE(figures().empty());
    s.SH = 200;
    move({60, 50});
    EXPECT_EQ(box->Hint, QStringLiteral(u"  複写位置指示    [左クリック：（自由）  右クリック：（点読取り）]"));
    click({60, 50});
    EXPECT_EQ(figures().size(), 17u);
}

TEST_F(MemberPlacing, AGroupOfScaleZeroGivesFiniteFigures)
{
    box->FGrupe_Scale[0] = 0;
    click({50, 50});
    ASSERT_EQ(figures().size(), 16u);
    for (const Rdata& r : figures())
        EXPECT_TRUE(std::isfinite(r.x1) && std::isfinite(r.y2) && std::isfinite(r.ex1));
}

TEST_F(MemberPlacing, ASignPostsItsNoticeAndTheSignLinesAreCollectedOnTheFirstMove)
{
    box->SunPo.Buzaityp = 90;
    click({10, 10});
    EXPECT_EQ(posted, std::vector<int>{canvas_notice::SwitchOrMemberOrPolygonStep});

    box->All_Esc(false);
    box->FButonType = dtBuzaikotei;
    box->SunPo.Buzaityp = 95;
    drawLine(0, 30, 50, 30, FlgMarked);
    drawLine(0, 10, 50, 10, FlgMarked);
    drawLine(0, 20, 50, 20); // not marked
    drawLine(0, 15, 50, 15, FlgMarked, 3);
    box->MyDraw1->FRead_Check[0][3] = 1; // display only
    box->FHaniAka_Cyu = true;
    box->Kold = {0, 0};
    move({5, 5});
    ASSERT_NE(member(), nullptr);
    ASSERT_EQ(member()->fugorensenData.size(), 2u);
    EXPECT_EQ(member()->fugorensenData[0].y1, 10);
    EXPECT_EQ(member()->fugorensenData[1].y1, 30);
    EXPECT_FALSE(box->FHaniAka_Cyu);
    EXPECT_NE(box->MyDraw1->Fdata[0].flg, FlgMarked) << "the marks are cleared";
}

TEST_F(MemberPlacing, GridSignPreviewsShowTheSamePixelsWhetherTheirFiguresAreKeptOrDrawnAnew)
{
    // The canvas lays an XOR figure met before from its first drawing's
    // pixels; the numbered signs of a batch are thousands of equal figures.
    // Every step of a few moves (and the wipe of each preview) must leave
    // the screen as drawing every figure anew leaves it.
    std::vector<QByteArray> shown[2];
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            TearDown();
            SetUp();
        }
        box->FCanvas.SetXorStampsEnabled(pass == 0);
        box->FButonType = dtBuzaikotei;
        box->SunPo.Buzaityp = 95;
        RFirstData5.Fugo_a_str = QStringLiteral("X1");
        RFirstData5.Fugo_Type = 2;
        // Texts small enough on screen that their frames are bars of the
        // two-pixel pen.
        box->FMyMoziRetu[3].Haba = 5;
        box->FMyMoziRetu[3].takasa = 5;
        for (int i = 0; i < 30; ++i)
            drawLine(4 + 6.5 * i, 0, 4 + 6.5 * i, 150, FlgMarked);
        for (int i = 0; i < 6; ++i)
            drawLine(0, 10 + 23 * i, 200, 10 + 23 * i, FlgMarked);
        box->Kold = {0, 0};
        for (Tpointdbl p : {Tpointdbl{40, 40}, {41, 43}, {90, 20}, {140, 120}, {40, 40}}) {
            move(p);
            shown[pass].push_back(screenHash());
        }
    }
    ASSERT_NE(shown[0][0], shown[0][2]) << "the signs follow the cursor";
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(shown[0].front(), shown[0].back()) << "back where it started";
}

// The records of a sign preview, field by field where they can differ.
std::vector<std::array<double, 8>> Fields(std::span<const Rdata> recs)
{
    std::vector<std::array<double, 8>> out;
    for (const Rdata& r : recs)
        out.push_back({double(r.ztyp), double(r.col), double(r.typ), r.x1, r.y1, r.x2, r.y2,
                       r.ztyp == Dren ? r.r : r.kakudo});
    return out;
}

TEST_F(MemberPlacing, ALargeGridSignPreviewBuiltBesideItsWipeLeavesWhatOneAfterTheOtherLeaves)
{
    // From a few thousand records the next preview of signs on lines is
    // built on a second core while the one shown is wiped. The screen of
    // every move must be the blank screen with that move's preview drawn
    // once, and its records those a first move to the same point builds.
    auto setUpSigns = [this] {
        box->FButonType = dtBuzaikotei;
        box->SunPo.Buzaityp = 95;
        RFirstData5.Fugo_a_str = QStringLiteral("X1");
        RFirstData5.Fugo_Type = 2;
        box->FMyMoziRetu[3].Haba = 5;
        box->FMyMoziRetu[3].takasa = 5;
        for (int i = 0; i < 320; ++i)
            drawLine(2 + 0.6 * i, 0, 2 + 0.6 * i, 150, FlgMarked);
        for (int i = 0; i < 80; ++i)
            drawLine(0, 5 + 1.8 * i, 200, 5 + 1.8 * i, FlgMarked);
        box->Kold = {0, 0};
    };
    const std::vector<Tpointdbl> points{{40, 40}, {41, 43}, {120, 90}, {41, 43}};
    std::vector<std::vector<std::array<double, 8>>> firstMoves;
    for (Tpointdbl p : points) {
        TearDown();
        SetUp();
        setUpSigns();
        move(p);
        ASSERT_NE(member(), nullptr);
        firstMoves.push_back(Fields(member()->BuzaiData()));
    }
    TearDown();
    SetUp();
    setUpSigns();
    const QImage blank = box->backBuffer.copy();
    std::vector<QByteArray> shown;
    for (size_t i = 0; i < points.size(); ++i) {
        move(points[i]);
        ASSERT_GE(member()->BuzaiData().size(), 2048u) << "large enough to be built beside";
        EXPECT_EQ(Fields(member()->BuzaiData()), firstMoves[i]) << "move " << i;
        shown.push_back(screenHash());
        EXPECT_NE(box->backBuffer, blank) << "move " << i;
    }
    EXPECT_NE(shown[1], shown[2]) << "the signs follow the cursor";
    EXPECT_EQ(shown[1], shown[3]);
    // The last preview drawn once more is gone, to the blank screen.
    member_steps::DrawPreview(*box, *member(), box->BFPencol, box->BFpentyp);
    EXPECT_EQ(box->backBuffer, blank);
}

TEST_F(MemberPlacing, ALargeGridSignPreviewDrawnOnTwoCoresLeavesThePixelsOfTheOneCoreDrawing)
{
    // The new preview of a large batch of signs is parted by the side of
    // one line across the screen and drawn on two cores, the signs within
    // reach of both afterwards. Every move, of either kind, with numbers or
    // without, ellipses, circles or squares, and a zoom at which the signs
    // are larger than the screen, must leave the screen of the blank one with that
    // move's records drawn once on one core: the one-core drawing of the
    // same records takes the preview off to the blank screen, and drawn once
    // more puts it back.
    struct Case {
        const char* name;
        uint8_t kind;
        const char* text;
        uint8_t type, corners;
        double zoom;
        bool gathered; // the lines all about the cursor
    };
    const Case cases[] = {
        {"ticked ellipses numbered", 95, "X1", 2, 0, 1, false},
        {"continuing, ticked ellipses numbered", 113, "X1", 2, 0, 1, false},
        {"ellipses without numbers", 95, "", 2, 0, 1, false},
        {"plain circles numbered", 95, "A1", 1, 0, 1, false},
        {"squares numbered", 113, "1", 1, 4, 1, false},
        {"signs larger than the screen", 95, "X1", 2, 0, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        box->FButonType = dtBuzaikotei;
        box->SunPo.Buzaityp = c.kind;
        RFirstData5.Fugo_a_str = QString::fromLatin1(c.text);
        RFirstData5.Fugo_Type = c.type;
        RFirstData5.Fugo_Takaku = c.corners;
        box->FMyMoziRetu[3].Haba = 5;
        box->FMyMoziRetu[3].takasa = 5;
        // Enough signs for a preview of two records a sign to be parted:
        // across the sheet, or for the zoomed view all about the cursor.
        const double x0 = c.gathered ? 36 : 2, dx = c.gathered ? 0.012 : 0.22;
        const double y0 = c.gathered ? 34 : 2, dy = c.gathered ? 0.06 : 0.97;
        for (int i = 0; i < 900; ++i)
            drawLine(x0 + dx * i, 0, x0 + dx * i, 150, FlgMarked);
        for (int i = 0; i < 150; ++i)
            drawLine(0, y0 + dy * i, 200, y0 + dy * i, FlgMarked);
        box->Kold = {0, 0};
        if (c.zoom != 1)
            canvastest::SetView(*box, 2, c.zoom, 38, 38);
        const QImage blank = box->backBuffer.copy();
        bool first = true;
        for (Tpointdbl p : {Tpointdbl{40, 40}, {41, 43}, {33, 36}, {44, 41}, {41, 43}}) {
            move(p);
            TBuzaidanmenobj& m = *member();
            ASSERT_GE(m.BuzaiData().size(), 2048u);
            if (std::exchange(first, false))
                continue; // the first move has nothing to wipe and draws on one core
            ASSERT_TRUE(m.FBuzaiHalves.parted) << "at " << p.x << "," << p.y;
            EXPECT_GT(m.FBuzaiHalves.records[0], 0u);
            EXPECT_GT(m.FBuzaiHalves.records[1], 0u);
            EXPECT_GT(m.FBuzaiHalves.records[2], 0u) << "signs across the line";
            ASSERT_NE(box->backBuffer, blank);
            member_steps::DrawPreview(*box, m.BuzaiData(), box->FPencol, box->FPentyp);
            ASSERT_EQ(box->backBuffer, blank) << "at " << p.x << "," << p.y;
            member_steps::DrawPreview(*box, m.BuzaiData(), box->FPencol, box->FPentyp);
        }
        // The pen and brush the drawing in order leaves.
        EXPECT_EQ(box->FCanvas.Pen.Mode, platform::pmCopy);
        EXPECT_EQ(box->FCanvas.Pen.Width, 1);
        EXPECT_EQ(box->FCanvas.Brush.Style, platform::bsClear);
    }
}

TEST_F(MemberPlacing, AGridSignPreviewInADottedPenIsDrawnOnOneCore)
{
    // A dotted line walks the box's pattern, which two cores cannot share:
    // the preview is not parted, and the moves stay exact.
    box->FButonType = dtBuzaikotei;
    box->SunPo.Buzaityp = 95;
    box->FPentyp = 3;
    RFirstData5.Fugo_a_str = QStringLiteral("X1");
    RFirstData5.Fugo_Type = 2;
    for (int i = 0; i < 320; ++i)
        drawLine(2 + 0.6 * i, 0, 2 + 0.6 * i, 150, FlgMarked);
    for (int i = 0; i < 80; ++i)
        drawLine(0, 5 + 1.8 * i, 200, 5 + 1.8 * i, FlgMarked);
    box->Kold = {0, 0};
    const QImage blank = box->backBuffer.copy();
    for (Tpointdbl p : {Tpointdbl{40, 40}, {41, 43}, {100, 75}}) {
        move(p);
        EXPECT_FALSE(member()->FBuzaiHalves.parted);
    }
    member_steps::DrawPreview(*box, *member(), box->BFPencol, box->BFpentyp);
    EXPECT_EQ(box->backBuffer, blank);
}

TEST_F(MemberPlacing, APartialRepaintKeepsThePreview)
{
    const QRegion all(0, 0, 400, 300);
    box->RepaintArea(all, false);
    const QByteArray blank = screenHash();
    move({50, 40});
    const QByteArray shown = screenHash();
    ASSERT_NE(shown, blank);
    box->RepaintArea(all, false);
    EXPECT_EQ(screenHash(), shown);
}

TEST_F(MemberPlacing, APlacedSwingDoorStoresItsArcLeafAndMarkOnTheFittingLayer)
{
    // A timber door 1800 wide at 1:100, turned a quarter: arc, leaf, mark.
    box->SunPo.Buzaityp = 65;
    box->SunPo.H_kakudo = 90;
    RFirstData15.H_Ley = 3;
    click({60, 50});
    const std::vector<Rdata> f = figures();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].ztyp, Dren);
    EXPECT_NEAR(f[0].ex1, 60, 1e-9);
    EXPECT_NEAR(f[0].ey1, 50, 1e-9);
    EXPECT_NEAR(f[0].r, 18, 1e-9);
    EXPECT_EQ(f[0].kaisikaku, 0.0);
    EXPECT_EQ(f[0].syurokaku, 90.0);
    EXPECT_EQ(f[0].katamuki, 90.0) << "the arc carries the angle";
    EXPECT_EQ(f[0].sflg2, 0);
    EXPECT_NEAR(f[1].x2, 60 - 18, 1e-9) << "the leaf turned with it";
    EXPECT_NEAR(f[1].y2, 50, 1e-9);
    for (const Rdata& r : f) {
        EXPECT_EQ(r.col, 3) << "the fitting pen, not the current one";
        EXPECT_EQ(r.lay, 3);
    }
    EXPECT_EQ(f[1].sflg2, 0x9000);
    EXPECT_EQ(f[2].sflg2, 0x9000);
    Undo2(*box);
    EXPECT_TRUE(figures().empty()) << "one undo takes the whole door";
}

TEST_F(MemberPlacing, TheFittingPreviewCanvasShowsOneFigureOnItsPaper)
{
    drawLine(0, 0, 10, 10);
    box->Fpapa[box->FPapa_No] = {420, 297};
    BuzaiTategukei(*box, 0, 12);
    const std::vector<Rdata> f = figures();
    ASSERT_EQ(f.size(), 16u) << "the drawing is replaced";
    EXPECT_EQ(f[0].x1, 210);
    EXPECT_EQ(f[0].y1, 148.5);
    EXPECT_EQ(box->MyBuzai, nullptr) << "the object is not kept";
    EXPECT_EQ(box->S_button, _M_button::none);
}

} // namespace

} // namespace member_placement_test

// The arrow placement and the batch grid-line sign range on a canvas: the
// arrow at a line's or arc's end, between two points with and without the
// 15-degree steps, the refusals the user sees; the range line's marks
// (ends count, parallels and display-only layers never, the filter for
// ranges only), the single toggles and the notice of a finished range.

#include "commands/members/arrow_placement.h"
#include "commands/members/grid_sign_range.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/notifications.h"
#include "canvas/slots/member_slots.h"
#include "canvas/slots/prompt_slots.h"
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

#include <QString>

#include <cmath>
#include <vector>

namespace sign_commands_test {

namespace {

// Drives the arrow and sign-range commands through the mouse, as a user would, and judges them by
// what they leave behind: the stored records, the prompts in `said` and the notices in `posted`.
// Both vectors only grow during a test, so a test that checks a later step clears them or looks at
// the last entry or the size.
class SignCommands : public ::testing::Test, protected canvastest::CanvasWithBus {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        // The settings records are global and the tests write to them (`RFirstData5`, for one), so
        // they are reset both before and after each test; otherwise one test's choices would carry
        // into the next.
        Reset();
        register_all_families(registry, services);
        // Set after the registration, so that nothing the families install there can replace this
        // recorder.
        services.prompt().Gamen_Msg = [this](TcadBox&, const QString& t, bool) { said.push_back(t); };
        // Notices are kept as offsets from `WM_USER`, the form in which the `canvas_notice`
        // constants are compared.
        MakeCanvas([this](const QString&, int message) { posted.push_back(message - platform::WM_USER); });
        // The receiver's name matters: with "FNO" here a finished range posts nothing, and the
        // tests that count notices would fail.
        box->Fmessage_name = QStringLiteral("TFrame32");
        box->Resize(400, 300);
        canvastest::SetView(*box, 2, 1, 0, 0);
        canvastest::ClearToBlack(*box);
        box->FGrupe_Scale[0] = 100;
        box->Pen_color[2] = 0x0000FF;
        box->FPencol = 2;
        box->FPentyp = 1;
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
    // Arms the arrow command afresh with its angle back at 0. The default kind 110 stores two
    // records an arrow, which `storedArrow` relies on; kind 112 stores four.
    void arrows(uint8_t kind = 110)
    {
        box->FButonType = dtYazirusikotei;
        box->SunPo.Buzaityp = kind;
        box->SunPo.SH = 10;
        box->SunPo.SB = 30;
        box->SunPo.Stw = 0;
        box->SunPo.H_kakudo = 0;
    }
    Rdata line(double x1, double y1, double x2, double y2, uint8_t col = 1, uint8_t lay = 0)
    {
        Rdata r{};
        r.ztyp = DrSen;
        r.typ = 1;
        r.col = col;
        r.lay = lay;
        r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
        return r;
    }
    std::vector<Rdata> figures() const
    {
        const auto& data = box->MyDraw1->Fdata;
        return std::vector<Rdata>(data.begin(), data.end());
    }
    // The arrows stored after the drawing's own `before` figures: where the
    // tip of the first side sits and which way the arrow points (from the
    // middle of its back corners to the tip).
    struct Arrow {
        double x, y, direction;
    };
    // Expects exactly two records after the first `before`: the two sides, each running from the
    // tip (x1, y1) to a back corner (x2, y2). The caller must raise `before` by 2 after each
    // arrow.
    Arrow storedArrow(size_t before) const
    {
        const std::vector<Rdata> f = figures();
        EXPECT_EQ(f.size(), before + 2);
        // An ASSERT cannot be used in a function that returns a value, so the size is tested again
        // here to keep the two reads below within the vector.
        if (f.size() < before + 2)
            return {};
        const Rdata& a = f[before];
        const Rdata& b = f[before + 1];
        const double mx = (a.x2 + b.x2) / 2, my = (a.y2 + b.y2) / 2;
        // `atan2` gives -180 to 180, and negative angles are moved up by 360: an arrow pointing
        // straight down comes out as -90 and is returned as 270.
        double d = std::atan2(a.y1 - my, a.x1 - mx) * 180 / M_PI;
        if (d < -1e-9)
            d += 360;
        // Rounding can leave a direction along 0 a hair below 0 or below 360. Both become 0, so
        // that a test can compare with 0 alone.
        if (std::fabs(d) < 1e-9 || std::fabs(d - 360) < 1e-9)
            d = 0;
        return {a.x1, a.y1, d};
    }
    std::vector<QString> said;
    std::vector<int> posted;
};

} // namespace

// The clicks lie 1 mm off the line, so the arrow has to move onto it. At x = 3 the start is nearer
// and the arrow points along 180, at x = 97 the end is nearer and it points along 0; x = 50 is a
// tie, which goes to the start.
TEST_F(SignCommands, ALeftClickPutsTheArrowAtTheNearerEndPointingOutwards)
{
    canvastest::DrawShown(*box, {line(0, 0, 100, 0)});
    struct Case {
        double x;
        double wantX, wantDirection;
    };
    const Case cases[] = {{3, 0, 180}, {97, 100, 0}, {50, 0, 180}};
    // Counts the drawing's own line, then grows by the two records of each arrow. After three
    // arrows it is 7, and the single undo must leave 5.
    size_t before = 1;
    for (const Case& c : cases) {
        arrows();
        Move(c.x, 1);
        Click(c.x, 1);
        const Arrow a = storedArrow(before);
        EXPECT_NEAR(a.x, c.wantX, 1e-9) << c.x;
        EXPECT_NEAR(a.y, 0, 1e-9) << c.x;
        EXPECT_NEAR(a.direction, c.wantDirection, 1e-9) << c.x;
        EXPECT_EQ(box->SunPo.H_kakudo, 0) << "the next preview points along 0";
        before += 2;
    }
    Undo2(*box);
    EXPECT_EQ(figures().size(), before - 2) << "one arrow is one undo step";
}

// The arc runs anticlockwise from (70, 50) to (50, 70). Outwards at its start is against that run,
// 90 + 180 = 270; at its end it is onward with the run, 180.
TEST_F(SignCommands, AnArrowOnAnArcPointsAlongItsTangentOutwards)
{
    Rdata arc{};
    arc.ztyp = Dren;
    arc.typ = 1;
    arc.col = 1;
    arc.ex1 = 50, arc.ey1 = 50, arc.r = 20, arc.kaisikaku = 0, arc.syurokaku = 90, arc.henpei = 1;
    canvastest::DrawShown(*box, {arc});
    arrows();
    Click(70, 51);
    Arrow a = storedArrow(1);
    EXPECT_NEAR(a.x, 70, 1e-9);
    EXPECT_NEAR(a.y, 50, 1e-9);
    EXPECT_NEAR(a.direction, 270, 1e-9);
    Click(51, 70);
    a = storedArrow(3);
    EXPECT_NEAR(a.x, 50, 1e-9);
    EXPECT_NEAR(a.y, 70, 1e-9);
    EXPECT_NEAR(a.direction, 180, 1e-9);
}

// The arrow's direction is the angle from the first point to the second plus 180. With steps on,
// that angle first goes to the nearest multiple of 15: 22 becomes 15 and gives 195, 22.5 goes up
// to 30 and gives 210, and 355 becomes 360 and gives 180 again. Without steps 22 gives 202.
TEST_F(SignCommands, TwoPointsGiveAnArrowPointingAwayFromTheSecond)
{
    canvastest::DrawShown(*box, {line(0, 0, 100, 0), line(20, -50, 20, 50)});
    struct Case {
        double x, y;  // the second point, seen from (20, 0)
        bool steps;
        double want;
    };
    const double r = 40;
    auto at = [&](double deg) { return Tpointdbl{20 + r * std::cos(deg * M_PI / 180), r * std::sin(deg * M_PI / 180)}; };
    const Case cases[] = {
        {10, 0, false, 0},
        {20.00001, 0.00001, false, 180}, // within 1e-4: along 180
        {at(22).x, at(22).y, true, 195},
        {at(22.5).x, at(22.5).y, true, 210},
        {at(355).x, at(355).y, true, 180},
        {at(22).x, at(22).y, false, 202},
    };
    size_t before = 2;
    for (const Case& c : cases) {
        arrows();
        box->Fyakakugoto = c.steps ? 1 : 0;
        Move(20.5, 0.5);
        Click(20.5, 0.5, ssRight); // reads the crossing (20, 0)
        // `S_Switch` is set between the two clicks, while the second point is awaited, and must be
        // off again once the arrow is stored; otherwise the next case's right click would not be a
        // first point.
        EXPECT_TRUE(box->S_Switch);
        Move(c.x, c.y);
        Click(c.x, c.y);
        const Arrow a = storedArrow(before);
        EXPECT_NEAR(a.x, 20, 1e-9);
        EXPECT_NEAR(a.y, 0, 1e-9);
        EXPECT_NEAR(a.direction, c.want, 1e-6) << c.x << "," << c.y;
        EXPECT_FALSE(box->S_Switch);
        before += 2;
    }
}

TEST_F(SignCommands, ArrowRefusalsReachTheScreenAndStoreNothing)
{
    arrows();
    Move(50, 50);
    Click(50, 50);
    // Comparing the whole vector also shows that the move over empty paper said nothing and that
    // the click spoke only once.
    EXPECT_EQ(said, std::vector<QString>{QStringLiteral(u"線・円弧が有りません")});
    Click(50, 50, ssRight);
    EXPECT_EQ(said.back(), QStringLiteral(u"点が有りません"));
    // A right click that finds no point must not leave the command waiting for a second one.
    EXPECT_FALSE(box->S_Switch);
    EXPECT_TRUE(figures().empty());
    // A middle press is no input: its release does nothing.
    canvastest::DrawShown(*box, {line(0, 0, 100, 0)});
    said.clear();
    // The same spot where a left click would place an arrow at the line's start, so a middle press
    // taken for a left one would show up as new records.
    Click(3, 1, ssMiddle);
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(figures().size(), 1u);
}

TEST_F(SignCommands, AClickBeforeAnyMoveStoresTheArrowAndTheCancelTakesThePreviewOff)
{
    canvastest::DrawShown(*box, {line(0, 0, 100, 0)});
    arrows(112);
    Click(97, 1);
    // One line of the drawing plus four of the arrow.
    EXPECT_EQ(figures().size(), 5u) << "the notched head's four lines";
    Move(150, 100);
    // `P_Switch` is false while a preview is on the screen, so the cancel below has one to take
    // off.
    EXPECT_FALSE(box->P_Switch);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  左ｸﾘｯｸ=線または円弧指示(ｸﾘｯｸ位置が端点に近い方に配置)/"
                                        u"右ｸﾘｯｸ=①点目-矢印基準点指示(点読取り)"));
    box->All_Esc(false);
    EXPECT_EQ(box->MyBuzai, nullptr);
}

// ---- The batch signs' range ----

class GridSignRange : public SignCommands {
protected:
    void SetUp() override
    {
        SignCommands::SetUp();
        box->FButonType = dtiikatufugo;
        // All filter bits on lets a range mark any line; a test clears a single bit to keep one
        // sort of line out.
        box->SunPo.SyoukyoTyp.set();
    }
    // The first click opens the range and the second closes it, which sets the marks and posts the
    // notice.
    void range(double x1, double y1, double x2, double y2)
    {
        Click(x1, y1);
        Move(x2, y2);
        Click(x2, y2);
    }
    // One entry for each record in storage order, 1 for marked, so the expected lists follow the
    // order in which a test draws its figures.
    std::vector<int> marks() const
    {
        std::vector<int> m;
        for (const Rdata& r : box->MyDraw1->Fdata)
            m.push_back(r.flg == FlgMarked);
        return m;
    }
};

TEST_F(GridSignRange, ARangeLineMarksTheLinesItCrossesAndPosts111)
{
    Rdata circle{};
    circle.ztyp = Dren;
    circle.ex1 = 50, circle.ey1 = 50, circle.r = 5, circle.henpei = 1;
    canvastest::DrawShown(*box, {line(10, 0, 10, 100), line(20, 0, 20, 50), line(30, 0, 30, 100),
                                 line(0, 50, 100, 50), line(40, 0, 40, 100, 1, 3), circle});
    box->MyDraw1->FRead_Check[0][3] = 1; // display only
    Move(0, 50);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  範囲開始点指示"));
    Click(0, 50);
    Move(60, 50);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  範囲終了点指示"));
    EXPECT_TRUE(posted.empty());
    Click(60, 50);
    // The end of (20, 0)-(20, 50) touched counts; the line lying on the range
    // is parallel; display-only layers and circles never.
    EXPECT_EQ(marks(), (std::vector<int>{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(posted, std::vector<int>{canvas_notice::AreaConfirmed});
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    EXPECT_TRUE(box->FHaniAka_Cyu);
    Move(70, 70);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  右クリックで個別選択・解除"));

    // A second range adds to the marks and posts again.
    canvastest::DrawShown(*box, {line(80, 0, 80, 100)});
    // This range crosses only the line at x = 80, the seventh record. The three earlier marks must
    // survive it.
    range(75, 20, 85, 20);
    EXPECT_EQ(marks(), (std::vector<int>{1, 1, 1, 0, 0, 0, 1}));
    EXPECT_EQ(posted.size(), 2u);
    box->All_Esc(false);
    EXPECT_EQ(marks(), (std::vector<int>(7, 0))) << "the cancel clears the marks";
}

// The range crosses the line, but the cleared bit for colour 3 keeps it unmarked. Right clicks
// pass over the filter and flip the mark each time: 1, 0, 1.
TEST_F(GridSignRange, TheFilterKeepsLinesFromRangesButNotFromRightClicks)
{
    canvastest::DrawShown(*box, {line(10, 0, 10, 100, 3)});
    box->SunPo.SyoukyoTyp.reset(SakLcol(3));
    range(0, 50, 60, 50);
    EXPECT_EQ(marks(), std::vector<int>{0});
    Click(11, 30, ssRight);
    EXPECT_EQ(marks(), std::vector<int>{1});
    Click(11, 30, ssRight);
    EXPECT_EQ(marks(), std::vector<int>{0});
    Click(11, 30, ssRight);
    EXPECT_EQ(marks(), std::vector<int>{1});
}

// A right click needs no range before it: it marks the line and brings the command to the same
// `on2` state a finished range does, but only a range posts. A click that hits no line leaves the
// marks alone.
TEST_F(GridSignRange, ARightClickFirstTogglesWithoutANotice)
{
    canvastest::DrawShown(*box, {line(10, 0, 10, 100)});
    Click(11, 30, ssRight);
    EXPECT_EQ(marks(), std::vector<int>{1});
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    EXPECT_TRUE(posted.empty());
    Click(200, 200, ssRight); // away from every line
    EXPECT_EQ(marks(), std::vector<int>{1});
}

TEST_F(GridSignRange, NoNoticeGoesToFNO)
{
    box->Fmessage_name = QStringLiteral("FNO");
    canvastest::DrawShown(*box, {line(10, 0, 10, 100)});
    range(0, 50, 60, 50);
    EXPECT_EQ(marks(), std::vector<int>{1});
    EXPECT_TRUE(posted.empty());
}

TEST_F(GridSignRange, ConfirmingPlacesNumberedSignsOnTheMarkedLines)
{
    // The fittings panel's batch signs (95) and the dimension panel's (113).
    for (uint8_t kind : {uint8_t(95), uint8_t(113)}) {
        box->DataAllclear();
        box->FButonType = dtiikatufugo;
        // The second pass starts where the first one's range and placement ended, so the range
        // state is put back for the first click to open a new range.
        box->FB_Switch = _Bswitch::_off;
        canvastest::DrawShown(*box, {line(10, 0, 10, 100), line(30, 0, 30, 100), line(50, 0, 50, 100)});
        RFirstData5.Fugo_a_str = QStringLiteral("1");
        range(0, 50, 60, 50);
        box->SunPo.Buzaityp = kind;
        // The command is switched directly, without `All_Esc`, since a cancel would clear the
        // marks the placement needs. The move then collects the marked lines and the click stores
        // their signs.
        box->FButonType = dtBuzaikotei;
        Move(20, 80);
        Click(20, 80);
        QStringList numbers;
        for (const Rdata& r : figures())
            if (r.ztyp == DrMozi)
                numbers.append(box->MyDraw1->FStrList[static_cast<size_t>(r.s)]);
        // Numbering starts from the text "1" set above and goes up by one for each marked line.
        EXPECT_EQ(numbers, (QStringList{"1", "2", "3"})) << int(kind);
        EXPECT_EQ(marks()[0], 0) << "the marks went with the collection";
        EXPECT_NE(services.member().SenkiData1(*box), nullptr);
        box->All_Esc(false);
    }
}

} // namespace sign_commands_test

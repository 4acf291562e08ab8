// The site-area commands on a canvas of the program: snapped clicks enter
// triangles and boundary points, the entries stay on screen, Back and the
// cancel, the result output into the drawing with its table placed as the
// same undo step, and the site area of a selected boundary.

#include "commands/area/site_area_commands.h"
#include "commands/area/site_area_from_selection.h"
#include "commands/area/site_area_object.h"
#include "commands/undo/undo_delete.h"
#include "platform/message_box.h"

#include "commands/select/select_fixture.h"
#include "site_area_fixture.h"
#include "support/drawing_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace site_area_commands_test {

using selecttest::Line;
using selecttest::SelectFixture;

constexpr QRgb kGreen = 0x00FF00u; // pens 1-3 on screen

// Drives the commands as a user would: a test adds lines, starts a mode, clicks at drawing
// coordinates that are turned into pixels, and then compares the site-area object, the pixels of
// the back buffer and the stored figures. SetUp fixes the settings that decide colours and line
// types, because the pixel checks depend on them.
struct SiteAreaCommands : SelectFixture {
    RFirstData22Record saved;
    std::vector<QString> shown; // what Gamen_Msg put on the screen

    void SetUp() override
    {
        SelectFixture::SetUp();
        // RFirstData22 is shared by the whole program, so its old value is kept here and put back
        // in TearDown; otherwise the changes would leak into later tests.
        saved = RFirstData22;
        RFirstData22 = sitearea_test::FirstStartSettings();
        RFirstData22.SYa_Typ = 1; // solid, so that every pixel of a line shows
        RFirstData22.SGen_Typ = 1;
        RFirstData22.Sikichi_tani = 0;
        box->FMyMoziRetu = sitearea_test::Styles();
        box->FMyMoziRetu[1].col = 0xFFFFFF; // texts in white, lines in green
        box->FMozi_No = 1;
        box->FPencol = 2;
        box->FPentyp = 1;
        box->FWriteGrupe_No = 0;
        box->FWriteReiya_No = 0;
        box->FGrupe_Scale.fill(1);
        // Collects the on-screen messages in shown, so that a refused click can be checked by its
        // text.
        services.prompt().Gamen_Msg = [this](TcadBox&, const QString& t, bool) {
            shown.push_back(t);
        };
    }
    void TearDown() override
    {
        RFirstData22 = saved;
        SelectFixture::TearDown();
    }

    // Cancels first, which drops the entries of an earlier mode, and sets the new mode after that.
    // The flush discards messages already waiting, so the next flush returns just what the test
    // caused.
    void start(Sbuttontype mode)
    {
        box->All_Esc(false);
        box->FButonType = mode;
        flush();
    }
    int px(double x) const { return box->WorldToPixelX(x); }
    int py(double y) const { return box->WorldToPixelY(y); }
    void move(double x, double y, ShiftState s = 0) { box->MouseMove(s, px(x), py(y)); }
    // Moves to the point before pressing, then presses and releases on the same pixel. Any button
    // other than the left gets the right button's state, so a middle click has to call the mouse
    // handlers directly.
    void click(double x, double y, MouseButton b = MouseButton::Left)
    {
        move(x, y);
        const ShiftState s = b == MouseButton::Left ? ssLeft : ssRight;
        box->MouseDown(b, s, px(x), py(y));
        box->MouseUp(b, 0, px(x), py(y));
    }
    // The triangle (20, 20), (60, 20), (40, 50) and its neighbour (100, 20),
    // (140, 20), (120, 40), as lines drawn before.
    void twoTriangles()
    {
        for (const Rdata& r : {Line(20, 20, 60, 20), Line(60, 20, 40, 50), Line(40, 50, 20, 20),
                               Line(100, 20, 140, 20), Line(140, 20, 120, 40),
                               Line(120, 40, 100, 20)})
            add(r);
        box->MyDraw1->sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y,
                                     box->Fbairitu, false);
    }
    TSikichiMenobj* site() { return SikichiMenOf(*box); }
    int count() { return store().Fdata.Count(); }
    int countOf(ZuDrawType kind)
    {
        int n = 0;
        for (int i = 0; i < count(); ++i)
            n += fig(i).ztyp == kind;
        return n;
    }
    // Returns the texts from figure `from` to the end, in stored order. Callers pass the count
    // taken before an output, which works because new figures are appended.
    QStringList textsOf(int from)
    {
        QStringList out;
        for (int i = from; i < count(); ++i)
            if (fig(i).ztyp == DrMozi)
                out << store().FStrList.at(fig(i).s);
        return out;
    }
    // Clears the recorded region afterwards, since the whole canvas has just been drawn.
    void repaintAll()
    {
        box->RepaintArea(QRegion(0, 0, box->Width, box->Height), true);
        host.invalidated = QRegion();
    }
};

TEST_F(SiteAreaCommands, SixSnappedClicksTwoTrianglesOnScreenThenIntoTheDrawing)
{
    twoTriangles();
    start(dtSikichi);
    move(30, 80);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  弦始点指示（1点目）　[左クリック:右クリック（点読取り）]"));
    // Clicks near the corners read the corners, with either button.
    click(21, 21);
    EXPECT_NE(site(), nullptr) << "made by the first release";
    move(30, 80);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  弦終点指示（2点目）　[左クリック:右クリック（点読取り）]"));
    // One point tells the panel nothing; the message comes with the second point, when the base is
    // known.
    EXPECT_TRUE(flush().empty());
    click(59, 21, MouseButton::Right);
    EXPECT_EQ(flush(), std::vector<int>{106}) << "the panel offers the result output";
    move(30, 80);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  矢点指示（3点目）　[左クリック：右クリック（点読取り）]"));
    click(40, 49);
    ASSERT_EQ(site()->Fichi, 1);
    // The base runs from x 20 to 60 and the tip is 30 above it. syoukei keeps the plain product 40
    // x 30 = 1200, twice the triangle's area; the halving waits for the total.
    EXPECT_EQ(site()->SikiData[0].Genstr.str, "40.00");
    EXPECT_EQ(site()->SikiData[0].Yastr[0].str, "30.00");
    EXPECT_EQ(site()->SikiData[0].syoukei, "1200.0000");
    // The height drops from (40, 50) to (40, 20), so this pixel lies on it and away from the three
    // drawn sides.
    EXPECT_EQ(at(40, 25), kGreen) << "the height is shown at once";
    click(100, 20);
    click(140, 20);
    EXPECT_EQ(flush(), std::vector<int>{106});
    click(120, 40);
    ASSERT_EQ(site()->Fichi, 2);
    EXPECT_EQ(site()->SikiData[1].Fugostr.str, "2");

    // The entries come back after every full redraw.
    box->backBuffer.fill(canvastest::kBlack);
    box->Paint_original(false);
    EXPECT_EQ(at(40, 25), kGreen);
    EXPECT_EQ(at(120, 22), kGreen);

    // Taken before the output, as the state that a single undo has to restore.
    const test_support::Drawing before = test_support::Capture(store());
    const int drawn = count();
    SikichiMen_Hozon(*box);
    EXPECT_EQ(site(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    // Per triangle its base, height, two texts, sign and ellipse.
    EXPECT_EQ(count(), drawn + 12);
    EXPECT_EQ(textsOf(drawn), (QStringList{QStringLiteral(u"40.00"), QStringLiteral(u"30.00"), QStringLiteral(u"1"), QStringLiteral(u"40.00"), QStringLiteral(u"20.00"), QStringLiteral(u"2")}));
    // The undo record holds one entry for each of the 12 figures.
    EXPECT_EQ(store().FDdata.Count(), 12) << "one operation";
    for (int i = drawn; i < count(); ++i) {
        EXPECT_EQ(fig(i).glp, 0);
        EXPECT_EQ(fig(i).flg, 0);
        if (fig(i).ztyp == Dren) {
            EXPECT_EQ(fig(i).henpei, 0.7);
        }
    }
    // The table waits in the copy data for its place.
    EXPECT_EQ(box->FButonType, dtcopyMenseki);
    EXPECT_FALSE(store().FCopydata.empty());
    // The products 1200 and 800 add up to 2000, and half of that is the area.
    EXPECT_TRUE(store().FDDStrList.contains(QStringLiteral("1000.0000"))) << "the site area";
    EXPECT_EQ(box->SunPo.b_x, 1);
    EXPECT_EQ(box->Dstart.x, 0);

    // Read before the click, because placing the table empties the copy data.
    const int copies = static_cast<int>(store().FCopydata.size());
    click(100, 90);
    EXPECT_EQ(count(), drawn + 12 + copies) << "placed once";
    EXPECT_TRUE(store().FCopydata.empty()) << "the placement ended";
    Undo2(*box);
    EXPECT_EQ(test_support::Capture(store()), before)
        << "one undo takes back the calculation and the table";
}

TEST_F(SiteAreaCommands, BackDropsTheLastTriangleFromScreenAndOutput)
{
    twoTriangles();
    start(dtSikichi2);
    // The points are the same six as in the base-and-height mode, but here three clicks give the
    // three sides.
    for (auto [x, y] : {std::pair{20.0, 20.0}, {60.0, 20.0}, {40.0, 50.0}, {100.0, 20.0},
                        {140.0, 20.0}, {120.0, 40.0}})
        click(x, y);
    ASSERT_EQ(site()->Fichi, 2);
    const double sideX = 135, sideY = 25; // on the second triangle's right side, off its text
    box->FDi2D_han = false;
    box->backBuffer.fill(canvastest::kBlack);
    // Only the overlay: the drawing's own lines are not drawn here.
    SikichiMen_View(*box);
    EXPECT_EQ(at(sideX, sideY), kGreen);

    SikichiMen_Back(*box);
    EXPECT_EQ(site()->Fichi, 1);
    // The overlay is drawn over whatever the buffer holds, so without this fill the dropped
    // triangle's old pixels would still be there.
    box->backBuffer.fill(canvastest::kBlack);
    SikichiMen_View(*box);
    EXPECT_NE(at(sideX, sideY), kGreen) << "the dropped triangle left the overlay";
    EXPECT_EQ(at(30, 20), kGreen);

    const int drawn = count();
    SikichiMen_Hozon(*box);
    // Three sides, three side texts, the sign and its ellipse of the first.
    EXPECT_EQ(count(), drawn + 8);
    EXPECT_FALSE(textsOf(drawn).contains(QStringLiteral("2")));
    for (int i = drawn; i < count(); ++i)
        if (fig(i).ztyp == DrSen) {
            // The first triangle ends at x = 60 and the second starts at 100, so a bound of 61
            // tells their sides apart.
            EXPECT_LT(std::max(fig(i).x1, fig(i).x2), 61);
        }
}

TEST_F(SiteAreaCommands, ClicksThatReadNoPointAreRefusedVisibly)
{
    twoTriangles();
    start(dtSikichi);
    // No line end is near (80, 80), so the click must leave no trace: no site-area object and no
    // step forward in the mode.
    click(80, 80);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(site(), nullptr);
    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral(u"点無し")});
    click(20, 20);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    // A middle click takes no point, and does not repeat the last one.
    box->MouseDown(MouseButton::Middle, ssMiddle, px(60), py(20));
    box->MouseUp(MouseButton::Middle, 0, px(60), py(20));
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_TRUE(flush().empty());
}

TEST_F(SiteAreaCommands, SectionOutputWritesNothingAndLeavesTheLastOperationUndoable)
{
    twoTriangles();
    start(dtSikichi3);
    click(20, 20);
    click(60, 20);
    click(40, 50);
    // This triangle has a level base and makes one entry; the sloping one in the next test makes
    // two.
    ASSERT_EQ(site()->DanseiData.size(), 1u);
    box->Pen_color[5] = 0x0000FF;
    box->backBuffer.fill(canvastest::kBlack);
    SikichiMen_View(*box);
    // The pixel (30, 35) is the middle of the side from (20, 20) to (40, 50). The drawing's own
    // lines were wiped by the fill, so light here comes from the overlay.
    EXPECT_NE(at(30, 35), canvastest::kBlack) << "the picked sides are shown";

    // The line drawn before is the last operation.
    store().BeginOperation();
    store().data_add(Line(10, 90, 50, 90));
    const int drawn = count();
    SikichiMen_Hozon(*box);
    EXPECT_EQ(count(), drawn) << "no figures";
    ASSERT_FALSE(store().FCopydata.empty());
    // Pen 2 is the one chosen in SetUp.
    for (const Rdata& r : store().FCopydata)
        EXPECT_EQ(r.col, 2) << "the table takes the current pen";
    // The output opened a placement but wrote no figures. If it left an empty operation behind,
    // the undo below would use itself up on that and the line would stay.
    box->All_Esc(false); // the placement cancelled
    Undo2(*box);
    EXPECT_EQ(count(), drawn - 1) << "undo still takes back the line";
}

TEST_F(SiteAreaCommands, ASplitSectionTriangleGoesWithOneBack)
{
    add(Line(20, 20, 80, 50));
    add(Line(80, 50, 40, 80));
    add(Line(40, 80, 20, 20));
    start(dtSikichi3);
    click(20, 20);
    click(80, 50);
    click(40, 80);
    // Three clicks gave two entries here, so Back has to remove both; dropping just the last would
    // leave half a triangle.
    ASSERT_EQ(site()->DanseiData.size(), 2u);
    SikichiMen_Back(*box);
    EXPECT_TRUE(site()->DanseiData.empty());
    // An exact zero is expected, so a remainder from rounding would fail.
    EXPECT_EQ(site()->DRui.A_total, 0);
}

TEST_F(SiteAreaCommands, BoundaryPointsWithTheirLabelsAndTable)
{
    for (const Rdata& r : {Line(20, 20, 60, 20), Line(60, 20, 60, 60), Line(60, 60, 20, 60),
                           Line(20, 60, 20, 20)})
        add(r);
    start(dtSikichi4);
    move(0, 0);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  ポイント指示　[左クリック:右クリック（点読取り）]"));
    click(20, 20);
    EXPECT_TRUE(flush().empty()) << "the first point tells nothing";
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    click(60, 20);
    EXPECT_EQ(flush(), std::vector<int>{106});
    click(60, 60, MouseButton::Right);
    click(20, 60);
    // Both messages arrive in one flush: from the second point on, each click reports once.
    EXPECT_EQ(flush(), (std::vector<int>{106, 106}));
    // Four clicks are enough; the boundary closes without clicking the first point again.
    ASSERT_EQ(site()->SikiZaData.size(), 4u);
    // The labels on their points, in their own overlay only.
    box->backBuffer.fill(canvastest::kBlack);
    SikichiMen_View(*box);
    EXPECT_EQ(canvastest::LitPixels(*box), 0) << "the triangle overlay keeps to its modes";
    SikichiZa_View(*box);
    EXPECT_GT(canvastest::LitPixels(*box), 0);

    const int drawn = count();
    SikichiMen_Hozon(*box);
    EXPECT_EQ(textsOf(drawn), (QStringList{QStringLiteral(u"Pt-1"), QStringLiteral(u"Pt-2"), QStringLiteral(u"Pt-3"), QStringLiteral(u"Pt-4")}));
    // The output adds the four labels and nothing else; the sides are not written again. The area,
    // 40 x 40 = 1600, appears in the table.
    EXPECT_EQ(count(), drawn + 4);
    EXPECT_TRUE(store().FDDStrList.contains(QStringLiteral("1600.0000")));
    EXPECT_EQ(box->FButonType, dtcopyMenseki);
}

TEST_F(SiteAreaCommands, CancelDropsTheEntriesFromTheScreen)
{
    twoTriangles();
    start(dtSikichi);
    click(20, 20);
    click(60, 20);
    click(40, 50);
    EXPECT_EQ(at(40, 25), kGreen);
    const int before = host.invalidateAllCount;
    box->All_Esc(false);
    EXPECT_EQ(site(), nullptr);
    // The cancel asks for one full repaint but does not draw, so the pixel is checked after
    // repaintAll.
    EXPECT_EQ(host.invalidateAllCount, before + 1);
    repaintAll();
    EXPECT_NE(at(40, 25), kGreen);
    // Back, the output and the cancel without a site area do nothing.
    SikichiMen_Back(*box);
    SikichiMen_Hozon(*box);
    // With no site area the output returns before it prepares a table.
    EXPECT_TRUE(store().FCopydata.empty());
}

TEST_F(SiteAreaCommands, ASelectedRectangleCutAutomatically)
{
    // 80 x 60: the diagonal 100 long, the heights 48.
    const int lines[] = {add(Line(20, 20, 100, 20)), add(Line(100, 20, 100, 80)),
                         add(Line(100, 80, 20, 80)), add(Line(20, 80, 20, 20))};
    for (int i : lines)
        fig(i).flg = FlgMarked;
    // A marked line on a layer shown only is not taken.
    const int shownOnly = add(Line(0, 0, 10, 90, 0, 3));
    fig(shownOnly).flg = FlgMarked;
    // Sets the check for group 0, layer 3, where the line above was put. Its mark must survive,
    // and its loose ends must not spoil the closed boundary.
    store().FRead_Check[0][3] = 1;
    box->FButonType = dtHani;

    // The number selects the method: 20 cuts into base-and-height triangles, while the tests below
    // use 21 for triangles by sides and 3 for corner coordinates.
    sikichi_zayou_sakusei(*box, 20);
    EXPECT_EQ(box->FButonType, dtSikichi);
    ASSERT_NE(site(), nullptr);
    EXPECT_EQ(site()->Fkyuseki_type, SikichiSansyaAuto);
    EXPECT_EQ(site()->SikiData.size(), 2u);
    for (int i : lines)
        EXPECT_EQ(fig(i).flg, FlgNone) << "taken and unmarked";
    EXPECT_EQ(fig(shownOnly).flg, FlgMarked);

    const int drawn = count();
    SikichiMen_Hozon(*box);
    // Gathers just the lines of the output, leaving out the texts, signs and ellipses.
    std::vector<Rdata> written;
    for (int i = drawn; i < count(); ++i)
        if (fig(i).ztyp == DrSen)
            written.push_back(fig(i));
    // The diagonal, the base of both triangles, once, and the two heights;
    // no side of the rectangle.
    ASSERT_EQ(written.size(), 3u);
    int diagonals = 0;
    for (const Rdata& l : written) {
        // Either diagonal spans 80 by 60, and the absolute values make its direction irrelevant,
        // so the test does not depend on which way the rectangle was cut.
        const bool diagonal = std::fabs(std::fabs(l.x1 - l.x2) - 80) < 1e-9 &&
                              std::fabs(std::fabs(l.y1 - l.y2) - 60) < 1e-9;
        diagonals += diagonal;
        if (!diagonal) {
            // Each half has an area of 80 x 60 / 2 = 2400, so its height over the base of 100 is 2
            // x 2400 / 100 = 48.
            EXPECT_NEAR(std::hypot(l.x1 - l.x2, l.y1 - l.y2), 48, 1e-9) << "a height";
        }
        EXPECT_FALSE(l.x1 == l.x2 && (l.x1 == 20 || l.x1 == 100));
        EXPECT_FALSE(l.y1 == l.y2 && (l.y1 == 20 || l.y1 == 80));
    }
    EXPECT_EQ(diagonals, 1);
    // Two products of 100 x 48 make 9600, and half of that equals 80 x 60.
    EXPECT_TRUE(store().FDDStrList.contains(QStringLiteral("4800.0000"))) << "the site area";
    EXPECT_TRUE(store().FStrList.contains(QStringLiteral("100.00")));
    EXPECT_TRUE(store().FStrList.contains(QStringLiteral("48.00")));
}

TEST_F(SiteAreaCommands, ASelectedRectangleByItsCornersFromThePointOfPen6)
{
    const int lines[] = {add(Line(20, 20, 80, 20)), add(Line(80, 20, 80, 60)),
                         add(Line(80, 60, 20, 60)), add(Line(20, 60, 20, 20))};
    // The point stands on the third corner in drawing order, so a count that simply began with the
    // first line would not pass.
    Rdata start6 = selecttest::Point(80, 60);
    start6.col = 6;
    const int point = add(start6);
    for (int i : {lines[0], lines[1], lines[2], lines[3], point})
        fig(i).flg = FlgMarked;
    const int text = addText(30, 30, 40, 30);
    fig(text).flg = FlgMarked;

    sikichi_zayou_sakusei(*box, 3);
    EXPECT_EQ(box->FButonType, dtSikichi4);
    ASSERT_EQ(site()->SikiZaData.size(), 4u);
    const Rmoziko& first = site()->SikiZaData[0].Fugostr;
    // The end of the first label holds the corner it belongs to, here the one under the point of
    // pen 6.
    EXPECT_EQ(first.mx2, 80);
    EXPECT_EQ(first.my2, 60);
    EXPECT_EQ(site()->Fstr_d.size(), 4u);
    EXPECT_EQ(fig(text).flg, FlgMarked) << "texts are not taken";

    const int drawn = count();
    SikichiMen_Hozon(*box);
    EXPECT_EQ(textsOf(drawn), (QStringList{QStringLiteral(u"Pt-1"), QStringLiteral(u"Pt-2"), QStringLiteral(u"Pt-3"), QStringLiteral(u"Pt-4")}));
    // The area is 60 x 40, whichever corner the count starts from.
    EXPECT_TRUE(store().FDDStrList.contains(QStringLiteral("2400.0000")));

    // Any other kind only takes the marks off; an empty drawing nothing.
    start(dtHani);
    fig(lines[0]).flg = FlgMarked;
    // Kind 7 makes no site area and leaves the mode alone, yet the mark is gone afterwards.
    sikichi_zayou_sakusei(*box, 7);
    EXPECT_EQ(fig(lines[0]).flg, FlgNone);
    EXPECT_EQ(box->FButonType, dtHani);
    EXPECT_EQ(site(), nullptr);
    store().cls();
    // With no figures at all even a valid kind changes neither the mode nor the object.
    sikichi_zayou_sakusei(*box, 20);
    EXPECT_EQ(box->FButonType, dtHani);
    EXPECT_EQ(site(), nullptr);
}

TEST_F(SiteAreaCommands, AnOpenBoundaryWarnsAndGivesAnEmptySiteArea)
{
    platform::MessageBoxRecorder boxes;
    // Three sides of a rectangle; the one on the left is missing, so two ends stay unconnected.
    for (const Rdata& r : {Line(20, 20, 80, 20), Line(80, 20, 80, 60), Line(80, 60, 20, 60)})
        fig(add(r)).flg = FlgMarked;
    sikichi_zayou_sakusei(*box, 21);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text,
              QStringLiteral(u"連結されていない線分があります!\r\n処理を中断します。"));
    // The mode changes and the object is made in spite of the warning, but it has no entries. The
    // output that follows must cope with that and write nothing.
    EXPECT_EQ(box->FButonType, dtSikichi2);
    ASSERT_NE(site(), nullptr);
    EXPECT_TRUE(site()->SikiData.empty());
    const int drawn = count();
    SikichiMen_Hozon(*box);
    EXPECT_EQ(count(), drawn);
    EXPECT_TRUE(store().FCopydata.empty()) << "a table without entries has no figures";
}

// A site of n sides on a circle of radius 100 mm, drawn in no order and
// some sides backwards, taken by "座標": its corners are put in order in
// step with the sides, and the table's area is the polygon's,
// n/2 R^2 sin(2 pi / n).
TEST_F(SiteAreaCommands, TheCornersOfABoundaryOfManySidesAreOrderedInStepWithTheSides)
{
    RFirstData22.Sikichi_hyouziketa = 4;
    constexpr double R = 100;
    // Clears the drawing and fills it with n marked sides. Neighbouring sides compute their shared
    // corner from the same expression, so those ends are equal; the last corner uses sin(2 pi),
    // which is not quite 0 in floating point, and meets the first side only within a tolerance.
    const auto boundary = [&](int n) {
        store().cls();
        std::vector<Rdata> sides;
        for (int k = 0; k < n; ++k) {
            const double a = 2 * M_PI * k / n, b = 2 * M_PI * (k + 1) / n;
            sides.push_back(Line(R * std::cos(a), R * std::sin(a), R * std::cos(b),
                                 R * std::sin(b)));
            // Turns around sides 1, 4, 7 and so on, so the ordering has to match either end of a
            // line.
            if (k % 3 == 1) {
                std::swap(sides.back().x1, sides.back().x2);
                std::swap(sides.back().y1, sides.back().y2);
            }
        }
        // The first side keeps its place and the others are mixed. The fixed seed gives the same
        // order on every run, which keeps the timings comparable.
        std::shuffle(sides.begin() + 1, sides.end(), std::mt19937(171));
        store().BeginOperation();
        for (Rdata& l : sides) {
            l.flg = FlgMarked;
            store().data_add(l);
        }
    };
    // Returns the shortest of five runs, since other load on the machine can only lengthen a run.
    // The cancel and the drawing of the boundary come before the clock starts, so the command
    // alone is timed.
    const auto ordering = [&](int n) {
        double best = 1e9;
        for (int run = 0; run < 5; ++run) {
            box->All_Esc(false);
            boundary(n);
            const auto t0 = std::chrono::steady_clock::now();
            sikichi_zayou_sakusei(*box, 3);
            best = std::min(best, std::chrono::duration<double>(
                                      std::chrono::steady_clock::now() - t0)
                                      .count());
        }
        return best;
    };
    const double few = ordering(4000);
    const double many = ordering(32000);
    // Eight times the sides: eight times the time in step with them, 64 with
    // their square; a busy machine's noise on the few stays below 24.
    EXPECT_LT(many, 24 * few) << "32 000 sides " << many << " s, 4 000 sides " << few << " s";

    // The timing says nothing about the result, so both sizes are built again and their corners
    // and area checked.
    for (int n : {4000, 32000}) {
        SCOPED_TRACE(n);
        box->All_Esc(false);
        boundary(n);
        sikichi_zayou_sakusei(*box, 3);
        ASSERT_NE(site(), nullptr);
        ASSERT_EQ(site()->SikiZaData.size(), static_cast<size_t>(n));
        // The total is worked out here, so Goukei is read after this call.
        site()->HyouzadataSaku();
        // For 4000 sides this is about 31415.91, just under the circle's 31415.93. The tolerance
        // of about 3 leaves room for rounded coordinates, while corners in a wrong order would
        // miss it by far.
        const double area = n / 2.0 * R * R * std::sin(2 * M_PI / n);
        EXPECT_NEAR(site()->Goukei.toDouble(), area, 1e-4 * area) << site()->Goukei.toStdString();
    }
}

} // namespace site_area_commands_test

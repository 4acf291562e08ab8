// Mirror move and mirror copy of the selection through the canvas: the axis
// from a picked line or two read points, the images of every kind for
// upright, level and slanted axes, what the commit leaves for the panel,
// and undo.

#include "commands/mirror/mirror_move_copy.h"
#include "commands/undo/undo_delete.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "kernel/numbers.h"
#include "model/store_fixtures.h"
#include "platform/notification_bus.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/drawing_capture.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <string>
#include <vector>

namespace mirror_move_copy_test {

namespace {

// Images are computed in floating point, so coordinates are compared to within this tolerance and
// not for equality.
constexpr double kTol = 1e-9;

// Each test gets a fresh canvas, draws its own figures after All_clear, calls startMirror and then
// clicks an axis. Unmarked figures serve as axes or bystanders, marked ones are the sources of the
// mirror.
class Mirror : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(c.registry, c.services);
        // Messages are stored less WM_USER, so a test can compare them directly with the
        // canvas_notice constants.
        c.MakeCanvas([this](const QString&, int message) {
            posted.push_back(message - platform::WM_USER);
        });
        box().Fmessage_name = QStringLiteral("TFrame10");
        box().Resize(400, 300);
        box().All_Esc(false);
        box().Color = 0x000000;
        box().FRing_han = 0;
        box().FGridview = 0;
        // Each pen gets a colour of its own, for example 0x4080CF for pen 4 and 0x50A0FF for pen
        // 5. None equals the black background or the green selection colour set below, so a pixel
        // tells whether a figure was drawn in its own pen or as selected.
        for (int p = 1; p <= 10; ++p)
            box().Pen_color[static_cast<size_t>(p)] = 0x102030 * static_cast<TColor>(p) + 0x0F;
        box().FSentakucol = 0x00FF00;
        box().FGrupe_Scale[0] = 1;
        box().SunPo.b_x = box().SunPo.b_y = 1;
        // 400 by 300 pixels at 4 pixels per unit show 100 by 75 units. The clicks of the tests
        // must stay inside this range.
        canvastest::SetView(box(), 4, 1, -20, -20); // x -20 .. 80, y -20 .. 55
        box().Paint_original(false);
    }
    void TearDown() override { c.FreeCanvas(); }

    TcadBox& box() { return *c.box; }
    Tdrawinp& store() { return *box().MyDraw1; }

    // The flag of the passed figure is overwritten on a local copy, so a test can reuse its Rdata,
    // and a flag set beforehand has no effect.
    int add(Rdata r, bool marked)
    {
        r.flg = marked ? FlgMarked : FlgNone;
        return store().data_add(r);
    }
    // Base and end are given by hand and not measured from the string, so the expected images are
    // plain numbers. The angle is in degrees and must agree with the direction from base to end,
    // as nothing here derives it.
    int addText(double bx, double by, double ex, double ey, double angle, bool marked)
    {
        Rdata t = storetest::Text(store(), QStringLiteral("通り"));
        t.mx1 = bx, t.my1 = by, t.mx2 = ex, t.my2 = ey, t.kakudo = angle;
        return add(t, marked);
    }
    // Figures reach the store through data_add, while the axis pick goes by the draw list. This is
    // therefore run after the figures are added and before the first click.
    void rebuild()
    {
        store().sakugaahan_kei(box().left_x, box().left_y, box().Right_x, box().Right_y,
                               box().Fbairitu, false);
    }

    // The copy and move workflow up to the mirror: the drawing as it stands
    // is one finished operation, the base point taken at (0, 0) in the free
    // mode, its preview shown at (25, 25), then the panel's 反転.
    void startMirror(bool copy)
    {
        store().Dcls();
        store().DropPendingOperation();
        rebuild();
        box().Paint_original(false);
        box().FButonType = copy ? dtCopyFree : dtIdoFree;
        box().FB_Switch = _Bswitch::_off;
        // P_Switch reads the other way round from what one expects: false while a preview stands
        // on the canvas, true when there is none. It starts true here so that the assertion below
        // proves that the move drew the preview.
        box().P_Switch = true;
        click(0, 0);
        move(25, 25);
        // A fatal assertion can stand only in a function that returns void, so startMirror cannot
        // hand back a result.
        ASSERT_FALSE(box().P_Switch) << "the copy preview is shown";
        // Only the button type changes. The step reached and the preview stay as the free mode
        // left them, and the mirror's first click starts from that state.
        box().FButonType = copy ? dtCopyHanten : dtIdoHanten;
        // Dropping what the base point and the preview may have posted leaves just the mirror's
        // own messages to compare.
        posted.clear();
    }

    void click(double x, double y, ShiftState s = ssLeft) { c.Click(x, y, s); }
    void move(double x, double y) { c.Move(x, y); }

    bool near(const QImage& img, double x, double y, TColor colour)
    {
        return canvastest::ColourNear(box(), img, x, y, colour);
    }

    // Needs at least one figure: with a count of 0 the index -1 would turn into a huge size_t. The
    // tests assert the count before they call this. After a commit that adds a single image, the
    // last figure is that image.
    const Rdata& last() { return store().Fdata[static_cast<size_t>(store().Fdata.Count() - 1)]; }
    int32_t count() { return store().Fdata.Count(); }

    canvastest::CanvasWithBus c;
    // Message numbers less WM_USER in order of arrival, emptied by startMirror.
    std::vector<int> posted;
};

// ---- The axis ----

TEST_F(Mirror, ALeftClickTakesTheFirstLineOfTheDrawListThatMeetsThePickSquare)
{
    // An upright and a level line both pass within 4 mm of the click; the
    // draw list, not the figure list, decides.
    struct Case {
        // The expected image is that of the marked point (2, 5). The upright axis x = 10 gives 2 *
        // 10 - 2 = 18 with y kept, the level axis y = 1 gives 2 * 1 - 5 = -3 with x kept, so the
        // image tells which line was taken.
        const char* name;
        bool reversed;
        double imageX, imageY;
    };
    const Case cases[] = {
        {"the upright line listed first", false, 18, 5},
        {"the level line listed first", true, 2, -3},
    };
    for (const Case& k : cases) {
        store().All_clear();
        add(storetest::Line(10, -10, 10, 40), false);
        add(storetest::Line(-10, 1, 30, 1), false);
        add(storetest::Point(2, 5), true);
        startMirror(true);
        // Entries are figure indices, so the level line, figure 1, now comes before the upright
        // one, figure 0. This has to follow startMirror, which rebuilds the list and would undo
        // the swap.
        if (k.reversed)
            store().FSakugaData = TRsakuga{{1}, {0}, {2}};
        // The click is 0.5 away from both lines, so distance cannot decide between them.
        click(10.5, 0.5);
        // Three figures and one image: the two unmarked lines are not copied.
        ASSERT_EQ(count(), 4) << k.name;
        EXPECT_NEAR(last().tx1, k.imageX, kTol) << k.name;
        EXPECT_NEAR(last().ty1, k.imageY, kTol) << k.name;
    }
}

TEST_F(Mirror, ArcsTextsPointsAndLinesOfDisplayOnlyLayersAreNoAxes)
{
    struct Case {
        const char* name;
        double x, y;
    };
    // Each click lies right on its figure, for example (30, 35) on the top of the circle about
    // (30, 30) with radius 5. A refusal is thus due to the kind or the layer and not to a miss.
    const Case cases[] = {
        {"an arc", 30, 35},      {"a text", 31, 10},        {"a point", 50, 10},
        {"a display-only line", 60, 30}, {"empty paper", 70, 45},
    };
    store().All_clear();
    add(storetest::Circle(30, 30, 5), false);
    addText(30, 10, 40, 10, 0, false);
    add(storetest::Point(50, 10), false);
    add(storetest::Line(55, 30, 65, 30, 1, 0), false);
    // The indices 1 and 0 are the last two arguments of the line added just above, which makes
    // that line display-only and leaves the others pickable.
    store().FRead_Check[1][0] = 1;
    add(storetest::Line(-15, -15, -15, 40), false); // the one axis there is
    add(storetest::Point(-10, 5), true);
    startMirror(true);
    // A refused pick must change nothing but the hint: the step stays on1, the mode stays the
    // mirror, no figure is added and the panel hears nothing. That is what lets the loop go on
    // without a new startMirror.
    for (const Case& k : cases) {
        box().Hint.clear();
        click(k.x, k.y);
        EXPECT_EQ(box().Hint, QStringLiteral(u"  線がありません！")) << k.name;
        EXPECT_EQ(box().FB_Switch, _Bswitch::on1) << k.name;
        EXPECT_EQ(box().FButonType, dtCopyHanten) << k.name;
        EXPECT_EQ(count(), 6) << k.name;
        EXPECT_TRUE(posted.empty()) << k.name;
    }
    // The command still waits for its axis and takes the line.
    click(-15, 0);
    // Six figures and the image of (-10, 5) about x = -15, whose x is 2 * -15 + 10 = -20.
    ASSERT_EQ(count(), 7);
    EXPECT_NEAR(last().tx1, -20, kTol);
}

TEST_F(Mirror, TwoReadPointsGiveTheAxisAndEqualPointsTheUprightThroughThem)
{
    struct Case {
        const char* name;
        double x2, y2;
        double imageX, imageY;
    };
    // The axis through (10, 20) and (20, 30) is y = x + 10, which takes (2, 5) to (5 - 10, 2 + 10)
    // = (-5, 12). Two equal points have no direction, so the upright x = 10 is used and gives (18,
    // 5).
    const Case cases[] = {
        {"through (10, 20) and (20, 30)", 20, 30, -5, 12},
        {"the same point twice", 10, 20, 18, 5},
    };
    for (const Case& k : cases) {
        store().All_clear();
        add(storetest::Point(10, 20), false);
        add(storetest::Point(20, 30), false);
        add(storetest::Point(2, 5), true);
        startMirror(true);
        // The click is off the point on purpose. Dold.x must come out as 10 and not 10.3, which
        // shows that the axis uses the point read and not the cursor.
        click(10.3, 19.8, ssRight);
        EXPECT_EQ(box().FB_Switch, _Bswitch::on2) << k.name;
        EXPECT_TRUE(box().P_Switch) << k.name << ": the copy preview went with the first point";
        EXPECT_NEAR(box().Dold.x, 10, kTol) << k.name;

        // In the second step a left click and a right click that reads
        // nothing do nothing.
        box().Hint.clear();
        click(20, 30);
        // (40, -10) is empty paper, so there is no point to read.
        click(40, -10, ssRight);
        EXPECT_EQ(box().FB_Switch, _Bswitch::on2) << k.name;
        EXPECT_EQ(count(), 3) << k.name;
        move(5, 5);
        EXPECT_EQ(box().Hint, QStringLiteral(u"  2点目指示[右クリック]")) << k.name;

        // Shift held with the right button still counts as a right click, unlike Alt in the test
        // of presses that are no click.
        click(k.x2 + 0.2, k.y2 - 0.3, ShiftState(ssRight | ssShift));
        ASSERT_EQ(count(), 4) << k.name;
        EXPECT_NEAR(last().tx1, k.imageX, kTol) << k.name;
        EXPECT_NEAR(last().ty1, k.imageY, kTol) << k.name;
    }
}

TEST_F(Mirror, ARightClickThatReadsNothingLeavesTheFirstStepAndItsPreview)
{
    store().All_clear();
    add(storetest::Point(2, 5), true);
    startMirror(false);
    // QImage::copy makes a deep copy, so later painting cannot change the picture used for the
    // comparison.
    const QImage shown = box().backBuffer.copy();
    click(40, -10, ssRight);
    EXPECT_EQ(box().FB_Switch, _Bswitch::on1);
    // False means that the preview is still up, and the unchanged back buffer confirms it pixel by
    // pixel.
    EXPECT_FALSE(box().P_Switch);
    EXPECT_EQ(box().backBuffer, shown);
    move(5, 5);
    EXPECT_EQ(box().Hint, QStringLiteral(u"  基準線指示[左クリック]　1点目指示「右クリック]"));
}

TEST_F(Mirror, APressWithBothButtonsOrAltIsNoClickAndCompletesNoAxis)
{
    // After the first axis point a press that is no plain click must not
    // complete the axis from what the earlier press left behind.
    store().All_clear();
    add(storetest::Point(10, 20), false);
    add(storetest::Point(2, 5), true);
    startMirror(true);
    click(10.3, 19.8, ssRight);
    ASSERT_EQ(box().FB_Switch, _Bswitch::on2);
    // Each press is made right on the readable point (10, 20), so only its buttons and keys can
    // keep it from counting. Were one accepted, the two equal points would give the upright axis
    // and the count would rise to 3.
    for (ShiftState s : {ShiftState(ssLeft | ssRight), ShiftState(ssRight | ssAlt),
                         ShiftState(ssMiddle)}) {
        click(10, 20, s);
        EXPECT_EQ(box().FB_Switch, _Bswitch::on2) << int(s.bits);
        EXPECT_EQ(count(), 2) << int(s.bits);
    }
}

// ---- The images ----

TEST_F(Mirror, EveryKindLandsOnItsImageForUprightLevelAndSlantedAxes)
{
    // One struct serves each kind of figure, and members that a kind does not use stay 0 in the
    // table and are not compared.
    struct Image {
        double a, b, c, d; // line ends; text base and end; point in (a, b)
        double angle;      // text angle; arc start
        double end, tilt;  // arc end and tilt
    };
    // The click must lie on the axis line away from the sources, as at (0, 40), (60, 0) and (40,
    // 40). Mirroring reverses the sense of rotation, so start and end of an arc change places:
    // about the upright axis 0 to 90 becomes 180 - 90 = 90 to 180 - 0 = 180, and a tilt of 30
    // becomes -30, kept as 330.
    struct Case {
        const char* name;
        Rdata axis;
        double clickX, clickY;
        // A text is not written backwards. About the upright axis the ends 1 and 5 map to -1 and
        // -5, and the base becomes -5, the image of the old end, so the angle stays 0. About the
        // 45 degree axis, round arcs take the turn in their start and end, while the ellipse takes
        // it in its tilt, 0 becoming 90.
        Image line, point, text, arc, tiltedArc, ellipse;
    };
    // Sources: the line (1, 1)-(3, 2), the point (2, 5) or (2, 0) on the
    // slanted axis, the text from (1, 0) to (5, 0) at 0 degrees (from (1, 1)
    // to (1, 5) at 90 for the level axis), the arc about (2, 3) of radius 1
    // from 0 to 90, the same with tilt 30, an untilted full ellipse of
    // flattening 0.5 about (4, 0) (for the level axis about (4, 3)).
    const Case cases[] = {
        {"upright", storetest::Line(0, 0, 0, 50), 0, 40,
         {-1, 1, -3, 2, 0, 0, 0}, {-2, 5, 0, 0, 0, 0, 0}, {-5, 0, -1, 0, 0, 0, 0},
         {-2, 3, 0, 0, 90, 180, 0}, {-2, 3, 0, 0, 90, 180, 330}, {-4, 0, 0, 0, 180, 180, 0}},
        {"level", storetest::Line(-10, 0, 75, 0), 60, 0,
         {1, -1, 3, -2, 0, 0, 0}, {2, -5, 0, 0, 0, 0, 0}, {1, -5, 1, -1, 90, 0, 0},
         {2, -3, 0, 0, 270, 0, 0}, {2, -3, 0, 0, 270, 0, 330}, {4, -3, 0, 0, 0, 0, 0}},
        {"slanted at 45 degrees", storetest::Line(-10, -10, 50, 50), 40, 40,
         {1, 1, 2, 3, 0, 0, 0}, {0, 2, 0, 0, 0, 0, 0}, {0, 5, 0, 1, 270, 0, 0},
         {3, 2, 0, 0, 0, 90, 0}, {3, 2, 0, 0, 0, 90, 330}, {0, 4, 0, 0, 0, 0, 90}},
    };
    for (const Case& k : cases) {
        const bool level = k.axis.y1 == k.axis.y2;
        const bool slanted = k.axis.x1 != k.axis.x2 && !level;
        store().All_clear();
        add(k.axis, false);
        add(storetest::Line(1, 1, 3, 2), true);
        // The point moves to (2, 0) for the slanted axis, which swaps x and y and so gives (0, 2).
        add(storetest::Point(2, slanted ? 0 : 5), true);
        if (level)
            addText(1, 1, 1, 5, 90, true);
        else
            addText(1, 0, 5, 0, 0, true);
        for (double tilt : {0.0, 30.0}) {
            Rdata arc = storetest::Circle(2, 3, 1);
            arc.kaisikaku = 0, arc.syurokaku = 90, arc.katamuki = tilt;
            add(arc, true);
        }
        // For the level axis the centre is raised to y = 3, since a centre on the axis would be
        // its own image and prove nothing.
        Rdata ellipse = storetest::Circle(4, level ? 3 : 0, 2);
        ellipse.henpei = 0.5;
        add(ellipse, true);
        startMirror(true);
        click(k.clickX, k.clickY);
        // One axis, six sources and six images.
        ASSERT_EQ(count(), 13) << k.name;
        // Figures 0 to 6 are the axis and the sources, so the images start at 7 and follow the
        // order in which the sources were added.
        const auto image = [&](int i) -> const Rdata& {
            return store().Fdata[static_cast<size_t>(7 + i)];
        };
        EXPECT_NEAR(image(0).x1, k.line.a, kTol) << k.name;
        EXPECT_NEAR(image(0).y1, k.line.b, kTol) << k.name;
        EXPECT_NEAR(image(0).x2, k.line.c, kTol) << k.name << ": the first end stays first";
        EXPECT_NEAR(image(0).y2, k.line.d, kTol) << k.name;
        EXPECT_NEAR(image(1).tx1, k.point.a, kTol) << k.name;
        EXPECT_NEAR(image(1).ty1, k.point.b, kTol) << k.name;
        EXPECT_NEAR(image(2).mx1, k.text.a, kTol) << k.name << ": text base";
        EXPECT_NEAR(image(2).my1, k.text.b, kTol) << k.name;
        EXPECT_NEAR(image(2).mx2, k.text.c, kTol) << k.name << ": text end";
        EXPECT_NEAR(image(2).my2, k.text.d, kTol) << k.name;
        EXPECT_NEAR(image(2).kakudo, k.text.angle, kTol) << k.name;
        // The image must reach the same string through its own index, whether or not that index is
        // shared with the source.
        EXPECT_EQ(store().FStrList.at(image(2).s), QStringLiteral("通り")) << k.name;
        for (int i : {3, 4, 5}) {
            const Image& want = i == 3 ? k.arc : i == 4 ? k.tiltedArc : k.ellipse;
            const std::string what = k.name + std::string(i == 3 ? ": arc" : i == 4 ? ": tilted arc" : ": ellipse");
            EXPECT_NEAR(image(i).ex1, want.a, kTol) << what;
            EXPECT_NEAR(image(i).ey1, want.b, kTol) << what;
            EXPECT_NEAR(image(i).kaisikaku, want.angle, 1e-9) << what;
            EXPECT_NEAR(image(i).syurokaku, want.end, 1e-9) << what;
            EXPECT_NEAR(image(i).katamuki, want.tilt, 1e-9) << what;
        }
        // Equal start and end stand for a full turn, so they are compared exactly. A rounding
        // difference between them would no longer mean a whole ellipse.
        EXPECT_EQ(image(5).kaisikaku, image(5).syurokaku) << k.name << ": a whole ellipse stays whole";
    }
}

TEST_F(Mirror, TheImagesShowAtCommitWhereTheRedrawDrawsThemOnBothBackEnds)
{
    for (const bool direct2d : {false, true}) {
        for (const bool copy : {true, false}) {
            SCOPED_TRACE(std::string(direct2d ? "Direct2D " : "GDI ") + (copy ? "copy" : "move"));
            box().FDi2D_han = direct2d;
            box().FDi2Dsai_han = false;
            store().All_clear();
            add(storetest::Line(40, -15, 40, 50), false);
            Rdata line = storetest::Line(5, 0, 30, 10);
            line.col = 4;
            add(line, true);
            Rdata arc = storetest::Circle(15, 30, 8);
            arc.kaisikaku = 10, arc.syurokaku = 200, arc.col = 5;
            add(arc, true);
            startMirror(copy);
            click(40, 45);
            // A copy adds two images to the three figures, a move puts the images in place of
            // their sources.
            ASSERT_EQ(count(), copy ? 5 : 3);
            // The first picture is what the commit itself painted, the second comes from a full
            // repaint. Testing both catches an image that appears only after the next redraw.
            const QImage drawn = box().backBuffer.copy();
            box().Paint_original(false);
            const QImage redrawn = box().backBuffer.copy();
            // The line's image (75, 0)-(50, 10) and the arc's about (65, 30).
            const TColor lineColour = copy ? box().Pen_color[4] : box().FSentakucol;
            // Copied images are unmarked and show in their own pen, moved ones stay marked and
            // show in the selection colour.
            const TColor arcColour = copy ? box().Pen_color[5] : box().FSentakucol;
            for (const QImage* img : {&drawn, &redrawn}) {
                EXPECT_TRUE(near(*img, 62.5, 5, lineColour)) << (img == &drawn ? "drawn" : "redrawn");
                // The source arc runs from 10 to 200 degrees with its middle at 105, which the
                // upright axis takes to 75. A point there is well clear of the arc's ends.
                const double t = (180 - 105) * kDegToRad; // the middle of the image
                EXPECT_TRUE(near(*img, 65 + 8 * std::cos(t), 30 + 8 * std::sin(t), arcColour))
                    << (img == &drawn ? "drawn" : "redrawn");
            }
        }
    }
    box().FDi2D_han = false;
}

// ---- The commit and undo ----

TEST_F(Mirror, TheCommitLeavesTheFreeModeTellsThePanelAndOneUndoTakesItBack)
{
    struct Case {
        const char* name;
        bool copy;
        const char* messageName;
    };
    // With the message name "FNO" there is no panel to tell, so the mirror must do its work and
    // post nothing.
    const Case cases[] = {
        {"copy", true, "TFrame10"},
        {"move", false, "TFrame10"},
        {"move without a panel", false, "FNO"},
    };
    for (const Case& k : cases) {
        box().Fmessage_name = QString::fromLatin1(k.messageName);
        store().All_clear();
        add(storetest::Line(10, -10, 10, 40), false);
        add(storetest::Line(1, 1, 3, 2), true);
        add(storetest::Point(2, 5), true);
        Rdata box3 = storetest::Line(0, 20, 4, 24);
        box3.ztyp = DrBox; // a kind the mirror has no image for
        add(box3, true);
        // Taken before startMirror and with the marks in place, so the undo has to bring back the
        // selection as well as the figures.
        const auto before = test_support::Capture(store());
        startMirror(k.copy);
        // The preview follows the cursor at (25, 25) from the base (0, 0).
        const auto previewShown = [&] {
            // The middle (2, 1.5) of the marked line, shifted by the cursor offset (25, 25), falls
            // on (27, 26.5). No figure or image of this drawing lies there, so a lit pixel can
            // only be the preview.
            const int px = box().WorldToPixelX(27), py = box().WorldToPixelY(26.5);
            // A block of 3 by 3 pixels allows for rounding in the line drawing.
            for (int v = py - 1; v <= py + 1; ++v)
                for (int u = px - 1; u <= px + 1; ++u)
                    if (box().backBuffer.pixel(u, v) != canvastest::kBlack)
                        return true;
            return false;
        };
        ASSERT_TRUE(previewShown()) << k.name;
        click(10, 35);
        EXPECT_FALSE(previewShown()) << k.name;
        EXPECT_EQ(box().FButonType, k.copy ? dtCopyFree : dtIdoFree) << k.name;
        EXPECT_EQ(box().FB_Switch, _Bswitch::_off) << k.name;
        EXPECT_TRUE(box().P_Switch) << k.name << ": the copy preview is gone";
        // The whole list is compared, so a second notice would fail as well as a missing one.
        EXPECT_EQ(posted, k.messageName == std::string("FNO")
                              ? std::vector<int>{}
                              : std::vector<int>{canvas_notice::MirrorOrChainDone})
            << k.name;
        // Sources and images as each mode leaves them; the kind without an
        // image stays, still marked, in both.
        int sources = 0, images = 0, boxes = 0;
        // Figures are told apart by their first x: sources have 1 and 2, and their images about x
        // = 10 have 20 - 1 = 19 and 20 - 2 = 18. The axis has 10 and falls in no group.
        for (const Rdata& f : store().Fdata) {
            if (f.ztyp == DrBox) {
                ++boxes;
                EXPECT_EQ(f.flg, FlgMarked) << k.name;
            } else if ((f.ztyp == DrSen && f.x1 == 1) || (f.ztyp == DrTen && f.tx1 == 2)) {
                ++sources;
            } else if ((f.ztyp == DrSen && f.x1 == 19) || (f.ztyp == DrTen && f.tx1 == 18)) {
                ++images;
                EXPECT_EQ(f.flg, k.copy ? FlgNone : FlgMarked) << k.name;
            }
        }
        EXPECT_EQ(sources, k.copy ? 2 : 0) << k.name;
        EXPECT_EQ(images, 2) << k.name;
        EXPECT_EQ(boxes, 1) << k.name;
        // DataBan is an index into Fdata. Counting entries, not figures, also shows that no image
        // is listed twice.
        int listed = 0;
        for (const Rsakuga& e : store().FSakugaData) {
            const Rdata& f = store().Fdata[static_cast<size_t>(e.DataBan)];
            listed += (f.ztyp == DrSen && f.x1 == 19) || (f.ztyp == DrTen && f.tx1 == 18);
        }
        EXPECT_EQ(listed, 2) << k.name << ": the images are in the draw list";

        // For a move the single undo has to remove the images and restore the sources together.
        Undo2(box());
        EXPECT_EQ(test_support::Capture(store()), before) << k.name << ": one undo";
    }
}

TEST_F(Mirror, AMirrorOfNothingKeepsThePreviousOperationUndoable)
{
    for (const bool copy : {true, false}) {
        store().All_clear();
        add(storetest::Line(10, -10, 10, 40), false);
        startMirror(copy);
        // The line added next belongs to an operation of its own, begun after startMirror had
        // closed the earlier drawing. Nothing is marked, so the mirror that follows has no source.
        store().BeginOperation(); // the operation before
        add(storetest::Line(-10, 30, -5, 30), false);
        click(10, 35);
        // The panel is told even though nothing was mirrored, so it can leave the mirror state.
        EXPECT_EQ(posted, std::vector<int>{canvas_notice::MirrorOrChainDone}) << copy;
        Undo2(box());
        // Two figures go down to one. Had the empty mirror opened an operation of its own, the
        // undo would have been spent on that and the count would still be 2.
        EXPECT_EQ(count(), 1) << copy << ": the line drawn before is taken back";
    }
}

} // namespace

} // namespace mirror_move_copy_test

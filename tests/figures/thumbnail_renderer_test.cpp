// The thumbnail renderer's model: what GL_Add keeps, the colour table, the
// default styles and papers, the two fits and the mapping to the cell's
// pixels, and the visibility tests every pass asks before it draws.

#include "figures/thumbnail_renderer.h"

#include "kernel/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace thumbnail_renderer_test {

namespace {

Rdata Line(double x1, double y1, double x2, double y2)
{
    Rdata r;
    r.ztyp = DrSen;
    r.typ = 1;
    r.col = 1;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

Rdata Circle(double cx, double cy, double radius, double s = 0, double e = 0, double henpei = 1)
{
    Rdata r;
    r.ztyp = Dren;
    r.typ = 1;
    r.col = 1;
    r.ex1 = cx;
    r.ey1 = cy;
    r.r = radius;
    r.kaisikaku = s;
    r.syurokaku = e;
    r.henpei = henpei;
    return r;
}

Rdata Text(double x1, double y1, double x2, double y2)
{
    Rdata r;
    r.ztyp = DrMozi;
    r.mx1 = x1;
    r.my1 = y1;
    r.mx2 = x2;
    r.my2 = y2;
    r.no = 2;
    return r;
}

Rdata Point(double x, double y)
{
    Rdata r;
    r.ztyp = DrTen;
    r.col = 1;
    r.tx1 = x;
    r.ty1 = y;
    return r;
}

TEST(ThumbnailRendererTest, CreateSetsItsOwnStylesPapersAndDashes)
{
    TZukeiDraw d(96);
    EXPECT_NEAR(d.mm, 96 / 25.4, 1e-12);
    EXPECT_EQ(d.FFPapa_No, 3);
    EXPECT_EQ(d.FMozi_No, 2);
    EXPECT_EQ(d.Sa_width, 640);
    EXPECT_EQ(d.Sa_Height, 480);
    EXPECT_EQ(d.All_Kazu, 0);
    EXPECT_EQ(d.bairitu, 0);
    const struct {
        int style;
        TColor col;
        int size, pitch;
    } styles[] = {{0, 0x808080, 20, 1}, {2, 0xFFFF00, 25, 2}, {5, 0x00FF00, 35, 5},
                  {9, 0xFF00FF, 50, 5}, {11, 0xFF0000, 60, 5}, {12, 0xFFFF00, 30, 2},
                  {60, 0xFFFF00, 30, 2}};
    for (const auto& c : styles) {
        const Rmoziretu2& st = d.MyMoziRetu2[static_cast<size_t>(c.style)];
        EXPECT_EQ(st.col, c.col) << c.style;
        EXPECT_EQ(st.Haba, c.size) << c.style;
        EXPECT_EQ(st.takasa, c.size) << c.style;
        EXPECT_EQ(st.Pitch, c.pitch) << c.style;
        EXPECT_EQ(st.Pcol, 0u);
        EXPECT_EQ(st.PBcol, 0xFFFFFFu);
        EXPECT_EQ(st.fontname, QStringLiteral("ＭＳ ゴシック"));
    }
    EXPECT_EQ(d.kobetuFont2.fontname[2], QStringLiteral("ＭＳ ゴシック"));
    // A3 is 298 high, A4 297 x 211; 5-7 have no size.
    EXPECT_EQ(d.papa[3].w, 420);
    EXPECT_EQ(d.papa[3].h, 298);
    EXPECT_EQ(d.papa[4].h, 211);
    EXPECT_EQ(d.papa[6].w, 0);
    EXPECT_EQ(d.papa[14].w, 100000);
    EXPECT_EQ(d.papa[14].h, 70732);
    EXPECT_EQ(d.Senpitch[3], (std::array<int32_t, 4>{16, 0, 0, 3})); // type 4
    EXPECT_EQ(d.Senpitch[7], (std::array<int32_t, 4>{40, 2, 2, 3})); // type 8
}

TEST(ThumbnailRendererTest, GL_AddKeepsWhatIsLargeEnoughToShow)
{
    const struct {
        const char* what;
        Rdata rec;
        bool kept;
    } cases[] = {
        {"line of 20", Line(0, 0, 20, 0), true},
        {"line of 19.99", Line(0, 0, 19.99, 0), false},
        {"slanted line of 20", Line(1, 1, 13, 17), true},
        {"circle of radius 7.1", Circle(5, 5, 7.1), true},
        {"circle of radius 7", Circle(5, 5, 7), false},
        {"small arc of radius 7.1", Circle(5, 5, 7.1, 10, 12), true},
        {"small arc of radius 7", Circle(5, 5, 7, 10, 12), false},
        {"flat ellipse of radius 7.1", Circle(5, 5, 7.1, 0, 0, 0.1), true},
        {"text with a base line of 20", Text(0, 0, 0, 20), true},
        {"text with a base line of 19", Text(0, 0, 19, 0), false},
        {"point", Point(3, 3), false},
    };
    for (const auto& c : cases) {
        TZukeiDraw d;
        d.GL_Add(c.rec);
        EXPECT_EQ(d.All_Kazu, c.kept ? 1 : 0) << c.what;
        EXPECT_EQ(d.Zukei_Data.size(), c.kept ? 1u : 0u) << c.what;
        EXPECT_TRUE(d.JwkStrList.isEmpty()) << c.what;
    }
    Rdata box = Line(0, 0, 100, 100);
    box.ztyp = DrBox;
    TZukeiDraw d;
    d.GL_Add(box);
    EXPECT_EQ(d.All_Kazu, 0);

    // Add replaces everything and empties the texts.
    d.JwkStrList << QStringLiteral("x");
    d.Add(std::vector<Rdata>{Line(0, 0, 1, 1), Point(1, 1)});
    EXPECT_EQ(d.All_Kazu, 2);
    EXPECT_TRUE(d.JwkStrList.isEmpty());
    d.Add({});
    EXPECT_EQ(d.All_Kazu, 0);
}

TEST(ThumbnailRendererTest, IrocopyTurnsBlackWhiteAndKeepsPenElevenRed)
{
    std::array<TColor, PenCount> given{};
    given[0] = 0x123456;
    given[1] = 0;        // black
    given[2] = 0x00FF00; // green
    given[11] = 0x00FF00;
    given[256] = 0xABCDEF;
    TZukeiDraw d;
    d.irocopy(given);
    EXPECT_EQ(d.Pen_color[0], 0xFFFFFFu); // entry 0 is never read
    EXPECT_EQ(d.Pen_color[1], 0xFFFFFFu);
    EXPECT_EQ(d.Pen_color[2], 0x00FF00u);
    EXPECT_EQ(d.Pen_color[11], 0x0000FFu);
    EXPECT_EQ(d.Pen_color[256], 0xABCDEFu);

    // A short table fills what it has; a longer one than the pens is refused
    // before anything is copied.
    TZukeiDraw e;
    e.irocopy(std::vector<TColor>{5, 6, 0});
    EXPECT_EQ(e.Pen_color[1], 6u);
    EXPECT_EQ(e.Pen_color[2], 0xFFFFFFu);
    EXPECT_EQ(e.Pen_color[3], 0u);
    TZukeiDraw f;
    EXPECT_THROW(f.irocopy(std::vector<TColor>(258, 7)), RangeError);
    EXPECT_EQ(f.Pen_color[1], 0u);
}

TEST(ThumbnailRendererTest, BaiKeiFitsThePaperCentredInTheCell)
{
    TZukeiDraw d(96);
    d.bai_kei(0.98);
    const double cellW = 640 / (96 / 25.4), cellH = 480 / (96 / 25.4);
    EXPECT_NEAR(d.bairitu, 0.98 * cellW / 420, 1e-12);
    EXPECT_NEAR(d.bairitu, 0.395, 0.001);
    EXPECT_NEAR(d.cadbox_width, cellW, 1e-12);
    // A3 is wider than the cell relative to its height: equal margins left
    // and right, and above and below.
    EXPECT_NEAR(d.Left_x + d.Right_x, 420, 1e-9);
    EXPECT_NEAR(d.Left_y + d.Right_y, 298, 1e-9);
    EXPECT_NEAR((d.Right_y - d.Left_y) * d.bairitu, cellH, 1e-9);
    EXPECT_EQ(d.center_x, 210);
    EXPECT_EQ(d.center_y, 149);
    // The bottom of the view window is the bottom edge of the cell.
    d.Zu_Rect = QRect(30, 40, 640, 480);
    EXPECT_EQ(d.Gamen_y(d.Left_y), 40 + 480);
    EXPECT_EQ(d.Gamen_x(d.Left_x), 30);

    // A cell wider than the paper's proportion fits by the height.
    d.Sa_width = 1000;
    d.Sa_Height = 200;
    d.bai_kei(1);
    EXPECT_NEAR(d.bairitu, 200 / (96 / 25.4) / 298, 1e-12);
    EXPECT_NEAR(d.Left_y, 0, 1e-9);
    EXPECT_NEAR(d.Left_x + d.Right_x, 420, 1e-9);

    // Papers without a size, and numbers past the table, show A3.
    for (int paper : {5, 6, 7, 15, 255}) {
        TZukeiDraw e(96);
        e.FFPapa_No = static_cast<uint8_t>(paper);
        e.bai_kei(0.98);
        EXPECT_NEAR(e.bairitu, 0.98 * cellW / 420, 1e-12) << paper;
        EXPECT_TRUE(std::isfinite(e.Left_x)) << paper;
    }
}

TEST(ThumbnailRendererTest, LdbaiKeisanFitsABoxCappedAndIgnoresAThinOne)
{
    TZukeiDraw d(96);
    d.bai_kei(0.98);
    const double before = d.bairitu, left = d.Left_x;
    d.Ldbai_keisan(0, 10, 0.0005, 0);
    EXPECT_EQ(d.bairitu, before);
    EXPECT_EQ(d.Left_x, left);
    d.Ldbai_keisan(0, 0.1, 0.1, 0); // min(1693.3, 1270.0) is above the cap
    EXPECT_EQ(d.bairitu, 1000);
    EXPECT_NEAR(d.center_x, 0.05, 1e-12);
    EXPECT_NEAR(d.center_y, 0.05, 1e-12);

    // A box touches the cell on its tighter side.
    d.Ldbai_keisan(0, 100, 200, 0);
    const double cellW = 640 / (96 / 25.4), cellH = 480 / (96 / 25.4);
    EXPECT_NEAR(d.bairitu, std::min(cellW / 200, cellH / 100), 1e-12);
    EXPECT_NEAR(d.Right_x - d.Left_x, 200, 1e-9);
    // Never fitted before: the zoom is set all the same.
    TZukeiDraw e(96);
    e.Ldbai_keisan(0, 100, 200, 0);
    EXPECT_NEAR(e.bairitu, std::min(cellW / 200, cellH / 100), 1e-12);
}

TEST(ThumbnailRendererTest, MappingTruncatesAndHoldsFarPointsInRange)
{
    TZukeiDraw d(25.4); // one pixel per millimetre
    d.bairitu = 1;
    d.Left_x = 0;
    d.Left_y = 0;
    d.Sa_Height = 100;
    d.Zu_Rect = QRect(10, 20, 200, 100);
    EXPECT_EQ(d.Gamen_x(5.9), 15);
    EXPECT_EQ(d.Gamen_x(-0.5), 10);
    EXPECT_EQ(d.Gamen_y(30.2), 20 + 69);
    EXPECT_EQ(d.Gamen_x(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(d.Gamen_x(-1e300), std::numeric_limits<int>::min() + 10);
    EXPECT_EQ(d.Gamen_y(std::nan("")), 20);
}

// ---- Visibility ----

struct VisibilityTest : ::testing::Test {
    TZukeiDraw d;
    void SetUp() override
    {
        d.Left_x = 0;
        d.Left_y = 0;
        d.Right_x = 100;
        d.Right_y = 50;
    }
};

TEST_F(VisibilityTest, SegmentsAndPoints)
{
    const struct {
        const char* what;
        double x1, y1, x2, y2;
        bool shows;
    } segments[] = {
        {"one end inside", 50, 25, 5000, 9000, true},
        {"through, both ends outside", -10, 25, 110, 25, true},
        {"beside the window", -10, 60, 110, 60, false},
        {"diagonal missing a corner", 90, 70, 120, 40, false},
        {"wholly inside", 10, 10, 20, 20, true},
    };
    for (const auto& c : segments)
        EXPECT_EQ(d.SegmentShows(c.x1, c.y1, c.x2, c.y2), c.shows) << c.what;
    EXPECT_TRUE(d.PointShows(100, 50));
    EXPECT_TRUE(d.PointShows(0, 25));
    EXPECT_FALSE(d.PointShows(100.0001, 25));
    // A reversed window reads the same.
    std::swap(d.Left_x, d.Right_x);
    EXPECT_TRUE(d.PointShows(100, 50));
}

TEST_F(VisibilityTest, CirclesArcsAndEllipses)
{
    const struct {
        const char* what;
        Rdata en;
        bool drawn;
    } cases[] = {
        {"radius of nothing", Circle(50, 25, 0.000005), false},
        {"centred, smaller than half the width (step 3)", Circle(50, 25, 40), true},
        {"square misses the window", Circle(50, 200, 100), false},
        {"small against the window (step 4)", Circle(-20, 25, 30), true},
        {"window inside the circle", Circle(50, 25, 1000), false},
        {"ring through the window", Circle(50, 1025, 1000), true},
        {"ring far beside the window", Circle(50, -1000.5, 1000), false},
        // An arc of 5 degrees whose chord misses the window, though its
        // circle crosses it.
        {"5-degree arc, chord outside", Circle(50, 1025, 1000, 100, 105), false},
        {"5-degree arc, chord inside", Circle(50, -975, 1000, 87.5, 92.5), true},
        // From 10 to 5 is 355 degrees: judged as its full circle.
        {"355-degree arc", Circle(50, 1025, 1000, 10, 5), true},
        {"ellipse whose point faces the window", Circle(50, 1025, 1000, 0, 0, 0.5), false},
        {"ellipse ring through the window", Circle(50, 525, 1000, 0, 0, 0.5), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(d.EnHyozi_Hantei(c.en), c.drawn) << c.what;
}

} // namespace

} // namespace thumbnail_renderer_test

#include "canvas/tcadbox.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace invalidation_test {

namespace {

// A 640 x 480 window with one pixel per drawing millimetre at Fbairitu 1:
// px = floor(x), py = 480 - floor(y).
struct InvalidationTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;

    void SetUp() override
    {
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->Resize(640, 480);
        setView(1.0);
        host.invalidated = QRegion();
    }

    void setView(double bairitu)
    {
        box->mm = 1;
        box->Fbairitu = bairitu;
        box->left_x = 0;
        box->left_y = 0;
        box->Right_x = 640 / bairitu;
        box->Right_y = 480 / bairitu;
    }

    // The region of a world polygon as the view maps it (5 vertices, winding).
    QRegion Expected(const std::vector<std::pair<double, double>>& world) const
    {
        QPolygon p;
        for (const auto& [x, y] : world)
            p << QPoint(box->WorldToPixelX(x), box->WorldToPixelY(y));
        p << p.front();
        return QRegion(p, Qt::WindingFill);
    }

    QRegion take()
    {
        QRegion r = host.invalidated;
        host.invalidated = QRegion();
        return r;
    }
};

} // namespace

TEST_F(InvalidationTest, HaniSaisakugaMarksThePixelRectangleOfTheVisiblePiece)
{
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        QRegion expected;
    };
    const Case cases[] = {
        {"lower-left and upper-right", 10, 10, 50, 40, QRegion(10, 440, 40, 30)},
        {"upper-left and lower-right", 10, 40, 50, 10, QRegion(10, 440, 40, 30)},
        {"upper-right and lower-left", 50, 40, 10, 10, QRegion(10, 440, 40, 30)},
        // The box overlaps the view but its diagonal x + y = -50 misses it.
        {"diagonal misses the view", -100, 50, 50, -100, QRegion()},
        // Cut where the diagonal leaves the view: y = 10 + 70 * 630 / 690.
        {"one corner outside", 10, 10, 700, 80, QRegion(10, 407, 630, 63)},
        // Both outside, the diagonal crosses the bottom at x = 3.92 and the
        // right edge at y = 456.9.
        {"both corners outside", -10, -10, 700, 500, QRegion(3, 24, 637, 456)},
        {"same pixel column", 20.2, 10, 20.7, 40, QRegion()},
        {"same pixel row", 10, 30.1, 50, 30.9, QRegion()},
        {"wholly outside", 700, 10, 800, 40, QRegion()},
    };
    for (const Case& c : cases) {
        box->Hani_Saisakuga(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(take(), c.expected) << c.what;
    }
    EXPECT_FALSE(box->RingSakuYameSwitch) << "left to the callers";
}

TEST_F(InvalidationTest, VisiblePieceKeepsTheDirectionOfAVerticalTextRunningDown)
{
    // From above the view to below it: the crossings come bottom first.
    double x1 = 100, y1 = 600, x2 = 100, y2 = -100;
    ASSERT_TRUE(box->Sen_GamenKiritori(x1, y1, x2, y2, 0, 0, 640, 480, 32));
    EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), std::vector<double>({100, 480, 100, 0}));
    x1 = 100, y1 = 600, x2 = 100, y2 = -100;
    ASSERT_TRUE(box->Sen_GamenKiritori(x1, y1, x2, y2, 0, 0, 640, 480, 0));
    EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), std::vector<double>({100, 0, 100, 480}))
        << "without vertical writing the first crossing comes first";

    // A point on the left edge does not count as inside; one just after it does.
    x1 = 0, y1 = 10, x2 = 0, y2 = 20;
    EXPECT_FALSE(box->Sen_GamenKiritori(x1, y1, x2, y2, 0, 0, 640, 480, 0));
    x1 = 0.5, y1 = 10, x2 = 700, y2 = 10;
    ASSERT_TRUE(box->Sen_GamenKiritori(x1, y1, x2, y2, 0, 0, 640, 480, 0));
    EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), std::vector<double>({0.5, 10, 640, 10}));

    // Not visible leaves the ends alone.
    x1 = 700, y1 = 10, x2 = 800, y2 = 10;
    EXPECT_FALSE(box->Sen_GamenKiritori(x1, y1, x2, y2, 0, 0, 640, 480, 0));
    EXPECT_EQ(x1, 700);
    EXPECT_EQ(x2, 800);
}

TEST_F(InvalidationTest, TextBoxAxisCasesCarryAOneMillimetreMargin)
{
    box->MoziHani_Saisakuga(10, 10, 40, 10, 3, 0);
    const QRegion flat = Expected({{9, 9}, {41, 9}, {41, 14}, {9, 14}});
    EXPECT_EQ(take(), flat);
    EXPECT_TRUE(box->RingSakuYameSwitch);

    // 0.005 degrees is still the axis case.
    box->MoziHani_Saisakuga(10, 10, 40, 10 + 30 * std::tan(0.005 * M_PI / 180), 3, 0);
    EXPECT_EQ(take(), flat);

    // A line: no height, a band from -1 to +1.
    box->MoziHani_Saisakuga(10, 10, 40, 10, 0, 0);
    EXPECT_EQ(take(), Expected({{9, 9}, {41, 9}, {41, 11}, {9, 11}}));

    // At 90 degrees the box lies on the -x side.
    box->MoziHani_Saisakuga(100, 10, 100, 40, 3, 0);
    EXPECT_EQ(take(), Expected({{101, 9}, {101, 41}, {96, 41}, {96, 9}}));

    // A vertical text running straight down through the view keeps its box
    // on the +x side of the clipped baseline; not vertical writing, it flips.
    box->MoziHani_Saisakuga(100, 600, 100, -100, 3, 32);
    EXPECT_EQ(take(), Expected({{99, 481}, {99, -1.1}, {104, -1.1}, {104, 481}}));
    box->MoziHani_Saisakuga(100, 600, 100, -100, 3, 0);
    EXPECT_EQ(take(), Expected({{101, -1.1}, {101, 481}, {96, 481}, {96, -1.1}}));

    // A base point left of the view starts at the widened left edge (-0.1).
    box->MoziHani_Saisakuga(-50, 100, 100, 100, 3, 0);
    EXPECT_EQ(take(), Expected({{-1.1, 99}, {101, 99}, {101, 104}, {-1.1, 104}}));
}

TEST_F(InvalidationTest, SlantedTextBoxReachesFourScreenMillimetresAndAFifthOfTheSize)
{
    setView(2.0); // d = 4 / 2 = 2 drawing millimetres
    box->Mozid = 10;
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    const double x1 = 20, y1 = 20, x2 = 20 + 60 * c, y2 = 20 + 60 * s;
    const double takasa = 3, d = 2;
    const double ex = x2 + 2 * c, ey = y2 + 2 * s; // pushed on by Mozid / 5
    auto at = [&](double bx, double by, double along, double across) {
        return std::pair<double, double>{bx + along * c - across * s, by + along * s + across * c};
    };
    box->MoziHani_Saisakuga(x1, y1, x2, y2, takasa, 0);
    EXPECT_EQ(take(), Expected({at(ex, ey, d, -d), at(ex, ey, d, takasa + d),
                                at(x1, y1, -d, takasa + d), at(x1, y1, -d, -d)}));

    // A slanted piece shorter than 1e-4 with nothing to push it on: nothing.
    box->Mozid = 0;
    box->RingSakuYameSwitch = false;
    box->MoziHani_Saisakuga(20, 20, 20 + 5e-5, 20 + 5e-5, 3, 0);
    EXPECT_TRUE(take().isEmpty());
    EXPECT_FALSE(box->RingSakuYameSwitch);
}

TEST_F(InvalidationTest, LineBandReachesDAndOneToEitherSide)
{
    // Horizontal, left to right: from d + 1 below to d + 1 above (d = 4).
    box->SenHani_Saisakuga(10, 10, 40, 10);
    EXPECT_EQ(take(), Expected({{9, 5}, {41, 5}, {41, 15}, {9, 15}}));
    EXPECT_TRUE(box->RingSakuYameSwitch);

    // Right to left the same band.
    box->SenHani_Saisakuga(40, 20, 10, 20);
    EXPECT_EQ(take(), Expected({{41, 25}, {9, 25}, {9, 15}, {41, 15}}));

    // Upright and down: d + 1 to the left and to the right.
    box->SenHani_Saisakuga(30, 10, 30, 40);
    EXPECT_EQ(take(), Expected({{35, 9}, {35, 41}, {25, 41}, {25, 9}}));
    box->SenHani_Saisakuga(30, 40, 30, 10);
    EXPECT_EQ(take(), Expected({{25, 41}, {25, 9}, {35, 9}, {35, 41}}));

    // Slanted at 30 degrees: d on both sides and beyond both ends.
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6), d = 4;
    const double x1 = 20, y1 = 20, x2 = 20 + 60 * c, y2 = 20 + 60 * s;
    auto at = [&](double bx, double by, double along, double across) {
        return std::pair<double, double>{bx + along * c - across * s, by + along * s + across * c};
    };
    box->SenHani_Saisakuga(x1, y1, x2, y2);
    EXPECT_EQ(take(), Expected({at(x2, y2, d, -d), at(x2, y2, d, d), at(x1, y1, -d, d),
                                at(x1, y1, -d, -d)}));

    // Cut to the exact view: the band of a line running out on the right ends
    // one millimetre past the view's edge.
    box->SenHani_Saisakuga(600, 10, 900, 10);
    EXPECT_EQ(take(), Expected({{599, 5}, {641, 5}, {641, 15}, {599, 15}}));

    // At Fbairitu 2, d is 2 drawing millimetres.
    setView(2.0);
    box->SenHani_Saisakuga(10, 10, 40, 10);
    EXPECT_EQ(take(), Expected({{9, 7}, {41, 7}, {41, 13}, {9, 13}}));

    // Zoomed out to a quarter of a pixel a millimetre, the band still takes
    // in the two rows of a pen two pixels wide on both sides of the line.
    setView(0.25);
    box->SenHani_Saisakuga(100, 400, 1000, 400);
    const QRegion zoomedOut = take();
    const int row = box->WorldToPixelY(400);
    EXPECT_TRUE(zoomedOut.contains(QRect(25, row - 2, 200, 5)));

    // Outside the view: nothing at all.
    box->RingSakuYameSwitch = false;
    box->SenHani_Saisakuga(-100, -100, -50, -60);
    EXPECT_TRUE(take().isEmpty());
    EXPECT_FALSE(box->RingSakuYameSwitch);
}

TEST_F(InvalidationTest, AHugeBoxIsMarkedOnlyAroundTheWindow)
{
    // The pixel polygon reaches far beyond the 32-bit range; the window part
    // is still marked, and nothing is allocated for the far side.
    box->MoziHani_Saisakuga(10, 10, 40, 10, 1e15, 0);
    const QRegion r = take();
    EXPECT_TRUE(r.contains(QRect(9, 0, 32, 471)));
    EXPECT_FALSE(r.contains(QPoint(50, 100)));
    EXPECT_GE(r.boundingRect().top(), -64);

    // Pushed on past any pixel range: the box still covers the line's way
    // through the window, (300, 300) on the line, and stays off (300, 250).
    box->Mozid = 1e300;
    box->MoziHani_Saisakuga(10, 10, 40, 40, 3, 0);
    const QRegion pushed = take();
    EXPECT_TRUE(pushed.contains(QPoint(300, 180)));
    EXPECT_FALSE(pushed.contains(QPoint(300, 230)));

    // Not a number anywhere: nothing, and no crash.
    box->MoziHani_Saisakuga(NAN, 10, 40, 10, 3, 0);
    box->SenHani_Saisakuga(10, NAN, 40, 10);
    box->Hani_Saisakuga(10, 10, INFINITY, 40);
    EXPECT_TRUE(take().isEmpty());
}

TEST_F(InvalidationTest, WithoutAWindowNothingIsMarked)
{
    box->host = nullptr;
    box->Hani_Saisakuga(10, 10, 50, 40);
    box->SenHani_Saisakuga(10, 10, 40, 10);
    EXPECT_TRUE(box->RingSakuYameSwitch);
    EXPECT_TRUE(host.invalidated.isEmpty());
}

} // namespace invalidation_test

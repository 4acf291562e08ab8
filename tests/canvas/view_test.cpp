/*
 * Drives a TcadBox through fitting, zooming, panning, centring, fixing and text search, and checks
 * the resulting scale and edges. Three views are kept apart: the current one in Fbairitu and the
 * edges, a stored one in the Me2 fields and a fixed one in the H fields. A zoom updates all three,
 * a pan only the current one, and a forced fit leaves the fixed one alone. Expected scales are
 * derived from the box's own cadbox sizes and mm, so they do not depend on the screen's
 * resolution.
 */
#include "canvas/slots/picture_slots.h"
#include "canvas/tcadbox.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <cmath>

namespace view_test {

namespace {

struct ViewTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;
    bool pictureInView = false;

    void SetUp() override
    {
        // The slot reads the flag when it is called, so a test can switch the picture on and off
        // between zooms.
        services.picture().Picture_ViewCheck = [this](TcadBox&) { return pictureInView; };
        box = std::make_unique<TcadBox>(registry, services, &host);
        // The paper must be chosen before Resize, because Resize fits the view to it.
        box->FPapa_No = 3;
        box->Resize(800, 600);
    }
};

} // namespace

TEST_F(ViewTest, PixelsAndWorldBothWays)
{
    const Tpointdbl p = box->PixelToWorld(0, box->Height);
    EXPECT_DOUBLE_EQ(p.x, box->left_x);
    EXPECT_DOUBLE_EQ(p.y, box->left_y);
    EXPECT_EQ(box->WorldToPixelX(box->left_x), 0);
    EXPECT_EQ(box->WorldToPixelY(box->left_y), box->Height);
    const double onePixel = 1 / (box->mm * box->Fbairitu);
    EXPECT_EQ(box->WorldToPixelX(box->left_x - 0.3 * onePixel), -1) << "floor, not truncation";
    EXPECT_EQ(box->WorldToPixelX(1e300), INT32_MAX);
    // Pixel rows grow downwards, so a point far below the view saturates at the maximum as well.
    EXPECT_EQ(box->WorldToPixelY(-1e300), INT32_MAX);
    // A zero scale is replaced by 1e-6 instead of being divided by, so one pixel to the right is
    // 1e6 units away.
    box->Fbairitu = 0;
    const Tpointdbl q = box->PixelToWorld(1, box->Height);
    EXPECT_DOUBLE_EQ(q.x, box->left_x + 1 / 1e-6);
}

TEST_F(ViewTest, FitChoosesTheLimitingSideAndCorrectsEmptyPapers)
{
    // A3 (420 x 298) in an 800 x 600 window: 420/298 > 800/600, fitted by width.
    EXPECT_NEAR(box->Fbairitu, box->cadbox_width / 420 * 0.98, 1e-12);
    EXPECT_DOUBLE_EQ(box->center_x, 210);
    EXPECT_DOUBLE_EQ(box->center_y, 149);
    EXPECT_NEAR(box->Right_x - box->left_x, box->cadbox_width / box->Fbairitu, 1e-9);

    box->Resize(300, 600); // portrait: still by width
    EXPECT_NEAR(box->Fbairitu, box->cadbox_width / 420 * 0.98, 1e-12);
    box->Fpapa[3] = {300, 300};
    // 800/300 exceeds 600/300, so the height is the tighter limit and sets the scale.
    box->Resize(800, 600); // a square paper in a landscape window: by height
    EXPECT_NEAR(box->Fbairitu, box->cadbox_height / 300 * 0.98, 1e-12);

    box->FPapa_No = 6;
    box->bai_kei(0.98, false);
    EXPECT_EQ(box->FPapa_No, 13);
    // A paper without size is passed over: the fit moves from 2 to 3, as it moved from 6 to 13
    // above.
    box->Fpapa[2] = {0, 0};
    box->FPapa_No = 2;
    box->bai_kei(0.98, false);
    EXPECT_EQ(box->FPapa_No, 3);
}

TEST_F(ViewTest, ZoomIgnoresDegenerateRectanglesAndCapsWithPictures)
{
    const double zoom = box->Fbairitu;
    const double slot = box->Me2_Left_x;
    // One width is too small and the other too large. Both calls must leave the view and the
    // stored slot untouched.
    box->Hani_Zoom(0, 10, 0.00005, 0);
    box->Hani_Zoom(0, 10, 200000, 0);
    EXPECT_EQ(box->Fbairitu, zoom);
    EXPECT_EQ(box->Me2_Left_x, slot);

    box->Hani_Zoom(10, 10.001, 10.001, 10);
    EXPECT_EQ(box->Fbairitu, 1e5);
    // Going back to the fitted scale first makes sure that the 12 below comes from the second
    // zoom, which repeats the first with a picture in view.
    box->bai_kei(0.98, false);
    pictureInView = true;
    box->Hani_Zoom(10, 10.001, 10.001, 10);
    EXPECT_EQ(box->Fbairitu, 12);

    pictureInView = false;
    box->Hani_Zoom(100, 200, 300, 50);
    EXPECT_DOUBLE_EQ(box->center_x, 200);
    EXPECT_DOUBLE_EQ(box->center_y, 125);
    EXPECT_EQ(box->Me2_Left_x, box->left_x) << "a zoom stores the view";
    EXPECT_EQ(box->H_bairitu, box->Fbairitu) << "and copies it into the fixed view";
}

TEST_F(ViewTest, PanDoesNotStoreCentreDoes)
{
    const double slot = box->Me2_Left_x;
    box->dai_kaisu = 2;
    box->View_Pan(10, 0);
    EXPECT_EQ(box->Me2_Left_x, slot);
    EXPECT_EQ(box->dai_kaisu, 0);
    box->View_Center(box->center_x + 100, box->center_y);
    // The pan shifts the edge by 10, but centring on a point 100 away shifts it by only 80, so the
    // view goes four fifths of the way.
    EXPECT_NEAR(box->left_x, slot + 10 + 80, 1e-9);
    EXPECT_EQ(box->Me2_Left_x, box->left_x);
}

TEST_F(ViewTest, FixedViewSurvivesResizeButNotAForcedFit)
{
    // Scale 2, centre (50, 60) and edges 0, 10, 100 and 110 go in as the fixed view, which a later
    // Resize must show again.
    box->Ldbai_koteioutput(2.0, 50, 60, 0, 10, 100, 110);
    box->Resize(1000, 700);
    EXPECT_EQ(box->Fbairitu, 2.0);
    EXPECT_EQ(box->left_x, 0);
    EXPECT_EQ(box->Right_y, 110);
    EXPECT_NEAR(box->cadbox_width, 1000 / box->mm, 1e-9) << "the size follows the window even when fixed";
    box->bai_kei(0.98, true);
    EXPECT_NE(box->Fbairitu, 2.0);
    EXPECT_EQ(box->H_bairitu, 2.0) << "a forced fit leaves the fixed view";
}

TEST_F(ViewTest, FixingAfterAFitShowsTheFittedView)
{
    box->Hani_Zoom(100, 200, 300, 50);
    // This fit runs before the view is fixed, so it has to refresh the fixed copy too. Otherwise
    // the Resize below would bring back the zoomed scale.
    box->bai_kei(0.98, false);
    const double fitted = box->Fbairitu;
    box->FView_hani_Kotei = true;
    box->Resize(810, 600);
    EXPECT_EQ(box->Fbairitu, fitted);
}

TEST_F(ViewTest, TextSearchProposesAViewPerMatch)
{
    Rdata t;
    t.ztyp = DrMozi;
    t.mx1 = 100;
    t.my1 = 100;
    t.mx2 = 102;
    t.my2 = 100;
    t.s = 0;
    box->MyDraw1->FStrList << QStringLiteral(" A ");
    box->MyDraw1->Fdata.push_back(t);
    Rdata hidden = t;
    hidden.lay = 1;
    box->MyDraw1->Fdata.push_back(hidden);
    // State 0 hides layer 1, so the second record must not produce a match although its string is
    // the same.
    box->MyDraw1->FRead_Check[0][1] = 0;

    QStringList list{"keep"};
    box->TextKensaku_input(QString(), list, 40, 0);
    EXPECT_EQ(list, QStringList{"keep"}) << "an empty search leaves the list";

    box->TextKensaku_input("A", list, 40, 0);
    ASSERT_EQ(list.size(), 1);
    const QStringList f = list[0].split(',');
    ASSERT_EQ(f.size(), 7);
    const double s = f[0].toDouble();
    // The text is 2 long, and 40 times that gives the 80 across. Its height is 0, so 0.011 stands
    // in for it, which also puts the proposed centre at 100 + 0.011 / 2.
    EXPECT_EQ(s, std::min(box->cadbox_width / 80, box->cadbox_height / 0.011)) << "read back exactly";
    EXPECT_NEAR(f[1].toDouble(), 101, 1e-9);
    EXPECT_NEAR(f[2].toDouble(), 100.0055, 1e-9);

    box->TextKensaku_input("B", list, 40, 1);
    // A search without a match clears the list, unlike the empty search above.
    EXPECT_TRUE(list.isEmpty());
    box->TextKensaku_input("x", list, 40, 2);
    EXPECT_EQ(list.size(), 1) << "any other kind takes every visible text";
}

} // namespace view_test
